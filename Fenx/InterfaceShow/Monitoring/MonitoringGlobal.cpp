#include "MonitoringGlobal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPalette>
#include <QWidget>
#include <QThread>
#include <regex>

#include "CustomAddProcessorDlg.h"
#include "IQuarvelindLabel.h"
#include "MonitorSettingDlg.h"
#include "QueryLogDlg.h"
#include "SetIPOfflineDlg.h"

namespace monitoring {
IQuarvelindLabel* g_pIQuarvelindLabel = nullptr;
IFenxLabel* g_pLabelMonitoring = nullptr;
CProjectData* g_pProjectData = nullptr;
CConstantData* g_pConstantData = nullptr;
CConfigData* g_pConfigData = nullptr;
CRuntimeData* g_pRuntimeData = nullptr;
CMonitorData* g_pMonitorData = nullptr;
ISenderLogic* g_pSenderLogic = nullptr;
IReceiverLogic* g_pReceiverLogic = nullptr;
IFeedstageLogic* g_pFeedstageLogic = nullptr;
ICaliBlendlineLogic* g_pCaliBlendlineLogic = nullptr;
IAdvancedBlendlineLogic* g_pAdvBlendlineLogic = nullptr;
IColorBrightLogic* g_pColorBrightLogic = nullptr;
IMonitorLogic* g_pMonitorLogic = nullptr;

namespace {
WaitFn s_wait;
MenuRunner s_menu;
AddProcessorRunner s_addProcessor;
SetIPOfflineRunner s_setIPOffline;
SettingDlgRunner s_setting;
LogDlgRunner s_log;
SmtpPrepareFn s_smtpPrepare;
}  // namespace

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setBrush(QPalette::All, QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void HostRefresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, false);
}

void SetWaitFn(WaitFn fn) {
    s_wait = std::move(fn);
}

void Wait(int ms) {
    if (s_wait) {
        s_wait(ms);
        return;
    }
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
        QThread::msleep(1);
    }
}

void SetMenuRunner(MenuRunner fn) {
    s_menu = std::move(fn);
}

QAction* RunMenu(QMenu* menu, const QPoint& pos) {
    if (!s_menu) return menu->exec(pos);
    QAction* chosen = s_menu(menu, pos);
    if (chosen) chosen->trigger();
    return chosen;
}

void SetAddProcessorRunner(AddProcessorRunner fn) {
    s_addProcessor = std::move(fn);
}

bool RunAddProcessor(QWidget* parent, int& count, int& ports) {
    if (s_addProcessor) return s_addProcessor(parent, count, ports);
    CCustomAddProcessorDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    count = dialog.m_addCount;
    ports = dialog.m_portCount;
    return true;
}

void SetSetIPOfflineRunner(SetIPOfflineRunner fn) {
    s_setIPOffline = std::move(fn);
}

bool RunSetIPOffline(int first, int count, QWidget* parent) {
    if (s_setIPOffline) return s_setIPOffline(first, count, parent);
    CSetIPOfflineDlg dialog(first, count, true, false, parent);
    return dialog.exec() == QDialog::Accepted;
}

void SetSettingDlgRunner(SettingDlgRunner fn) {
    s_setting = std::move(fn);
}

void RunSettingDlg(QWidget* parent, CMonitorInterfaceData& out) {
    if (s_setting) {
        s_setting(parent, out);
        return;
    }
    CMonitorSettingDlg dialog(parent);
    dialog.exec();
    out = dialog.GetInterfaceData();
}

void SetLogDlgRunner(LogDlgRunner fn) {
    s_log = std::move(fn);
}

void RunLogDlg(QWidget* parent) {
    if (s_log) {
        s_log(parent);
        return;
    }
    CQueryLogDlg dialog(parent);
    dialog.exec();
}

void SetSmtpPrepare(SmtpPrepareFn fn) {
    s_smtpPrepare = std::move(fn);
}

void PrepareSmtp(SmtpClient& client) {
    if (s_smtpPrepare) s_smtpPrepare(client);
}

bool IsMailAddressLegal(const QString& text) {
    static const std::regex kAddress(R"(([0-9A-Za-z\-_\.]+)@([0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?))",
                                     std::regex::ECMAScript);
    const QByteArray bytes = text.toUtf8();
    return std::regex_match(bytes.constData(), bytes.constData() + bytes.size(), kAddress);
}

uint64_t NextRefreshStamp() {
    static uint64_t s_stamp = 0;
    return ++s_stamp;
}
}  // namespace monitoring
