#include "MonitoringGlobal.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPalette>
#include <QWidget>
#include <regex>

#include "IQuarvelindLabel.h"
#include "MonitorSettingDlg.h"
#include "PageEntry.h"
#include "QueryLogDlg.h"
#include "SenderParam.h"
#include "SetIPOfflineDlg.h"
#include "SignalSetDlg.h"
#include "VideoInputSetDlg.h"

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
SignalSetDlgRunner s_signalSet;
VideoInputSetDlgRunner s_videoInputSet;
}  // namespace

void SetSignalSetDlgRunner(SignalSetDlgRunner fn) {
    s_signalSet = std::move(fn);
}

bool RunSignalSetDlg(int sender, QWidget* parent, QString& format, const SSignalPosInfo& input) {
    if (s_signalSet) return s_signalSet(sender, parent, format, input);
    CSignalSetDlg dlg(sender, parent, format, input);
    if (dlg.exec() != QDialog::Accepted) return false;
    format = dlg.GetSetFormat();
    return true;
}

void SetVideoInputSetDlgRunner(VideoInputSetDlgRunner fn) {
    s_videoInputSet = std::move(fn);
}

void RunVideoInputSetDlg(QWidget* parent) {
    if (s_videoInputSet) {
        s_videoInputSet(parent);
        return;
    }
    CVideoInputSetDlg dlg(parent);
    dlg.exec();
}

bool IsOffset20Model(uint32_t t) {
    return t == 35 || t == 44 || t == 59 || t == 68;
}

QString MakeFormatText(int width, int height, double hz) {
    return QString("%1x%2@%3Hz").arg(width).arg(height).arg(hz, 0, 'f', 3);
}

int ParseFormatText(const QString& text, int& width, int& height, double& hz) {
    width = height = 0;
    hz = 0;
    const int x = text.indexOf('x');
    if (x < 0) return 0;
    width = text.left(x).toInt();
    const QString rest = text.mid(x + 1);
    const int at = rest.indexOf('@');
    if (at < 0) return 1;
    // An interlaced signal marks its height with an "i".
    height = rest.left(rest.contains('i') ? qMax(0, at - 1) : at).toInt();
    const int unit = rest.indexOf("Hz", at + 1);
    if (unit < 0) return 2;
    hz = rest.mid(at + 1, unit - at - 1).toDouble();
    return 3;
}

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
    pageentry::PumpEvents(ms);
}

void SetMenuRunner(MenuRunner fn) {
    s_menu = std::move(fn);
}

QAction* RunMenu(QMenu* menu, const QPoint& pos) {
    return pageentry::RunTriggeredMenu(s_menu, menu, pos);
}

void SetAddProcessorRunner(AddProcessorRunner fn) {
    s_addProcessor = std::move(fn);
}

bool RunAddProcessor(QWidget* parent, int& count, int& ports) {
    if (s_addProcessor) return s_addProcessor(parent, count, ports);
    return pageentry::RunAddProcessorDlg(parent, count, ports);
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
    static const std::regex kMail("([0-9A-Za-z\\-_\\.]+)@([0-9a-z]+\\.[a-z]{2,3}(\\.[a-z]{2})?)",
                                  std::regex::ECMAScript);
    const QByteArray bytes = text.toUtf8();
    return std::regex_match(bytes.constData(), bytes.constData() + bytes.size(), kMail);
}

uint64_t NextRefreshStamp() {
    static uint64_t s_stamp = 0;
    return ++s_stamp;
}
}  // namespace monitoring
