/*
 * Holds the page's link pointers and its single widget, and creates that widget on the first
 * Statusboard_Init call. Init stores the host, fills the links and makes the widget after them;
 * when the widget is destroyed, a handler clears it together with the config and sender links, so
 * a later call starts afresh. Waits, menus, file dialogs and the address dialog go through
 * replaceable runners, with the real action as the fallback while none is installed.
 */
#include "StatusboardGlobal.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>

#include "Devlogic.h"
#include "FenxData.h"
#include "PageEntry.h"
#include "SetIPOfflineDlg.h"
#include "IQuarvelindLabel.h"
#include "Statusboard.h"

namespace statusboard {
IQuarvelindLabel* g_pIQuarvelindLabel = nullptr;
CProjectManagement* g_pProjectManagement = nullptr;
CProjectData* g_pProjectData = nullptr;
CConstantData* g_pConstantData = nullptr;
CConfigData* g_pConfigData = nullptr;
CRuntimeData* g_pRuntimeData = nullptr;
CMonitorData* g_pMonitorData = nullptr;
ISenderLogic* g_pSenderLogic = nullptr;
IReceiverLogic* g_pReceiverLogic = nullptr;
IFeedstageLogic* g_pFeedstageLogic = nullptr;
ICaliBlendlineLogic* g_pCaliBlendlineLogic = nullptr;
IAdvancedBlendlineLogic* g_pAdvancedBlendlineLogic = nullptr;
IColorBrightLogic* g_pColorBrightLogic = nullptr;
IMonitorLogic* g_pMonitorLogic = nullptr;

namespace {
CStatusboard* s_pModule = nullptr;
WaitFn s_wait;
MenuRunner s_menu;
OpenFileRunner s_open;
SaveFileRunner s_save;
IPEditRunner s_ipEdit;
}  // namespace

void SetWaitFn(WaitFn fn) {
    s_wait = std::move(fn);
}

// An installed function replaces the pause completely, so no events are pumped unless it does so
// itself.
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

// Both runners are replaced together; passing an empty function for one brings its real dialog
// back.
void SetFileRunners(OpenFileRunner open, SaveFileRunner save) {
    s_open = std::move(open);
    s_save = std::move(save);
}

QStringList RunOpenFiles(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) {
    if (s_open) return s_open(parent, title, dir, filter);
    return QFileDialog::getOpenFileNames(parent, title, dir, filter);
}

QString RunSaveFile(QWidget* parent, const QString& title, const QString& proposed,
                    const QString& filter) {
    if (s_save) return s_save(parent, title, proposed, filter);
    return QFileDialog::getSaveFileName(parent, title, proposed, filter);
}

void SetIPEditRunner(IPEditRunner fn) {
    s_ipEdit = std::move(fn);
}

int RunIPEdit(int index, int mode, bool adding, bool specified, QWidget* parent) {
    if (s_ipEdit) return s_ipEdit(index, mode, adding, specified, parent);
    // The shared address dialog checks, stores and saves the list itself.
    CSetIPOfflineDlg dialog(index, mode, adding, specified, parent);
    return dialog.exec();
}

// Each flag records that the link was null on entry, so the destructor clears just what this
// object set. With g_pConfigData already bound and g_pSenderLogic null, m_config is false and
// m_sender true, and the config link outlives the object.
CSettingsBinding::CSettingsBinding() : m_config(!g_pConfigData), m_sender(!g_pSenderLogic) {
    if (m_config) g_pConfigData = GetConfigData();
    if (m_sender) g_pSenderLogic = GetHwSenderLogic();
}

CSettingsBinding::~CSettingsBinding() {
    if (m_config) g_pConfigData = nullptr;
    if (m_sender) g_pSenderLogic = nullptr;
}

QString DottedWord(unsigned word) {
    return QString("%1.%2.%3.%4")
        .arg(word & 0xFF)
        .arg((word >> 8) & 0xFF)
        .arg((word >> 16) & 0xFF)
        .arg((word >> 24) & 0xFF);
}
}  // namespace statusboard

using namespace statusboard;

bool Statusboard_Init(IQuarvelindLabel* host, IFenxLabel** out) {
    if (!host || !out) return false;
    g_pIQuarvelindLabel = host;
    // A repeated call hands out the same widget; the host pointer is renewed, but the other links
    // are not filled again.
    if (s_pModule) {
        *out = s_pModule;
        return true;
    }
    g_pProjectManagement = GetProjectManagement();
    pageentry::FillLinks({g_pProjectData, g_pConstantData, g_pConfigData, g_pRuntimeData,
                          g_pMonitorData, g_pSenderLogic, g_pReceiverLogic, g_pFeedstageLogic,
                          g_pCaliBlendlineLogic, g_pAdvancedBlendlineLogic, g_pColorBrightLogic,
                          g_pMonitorLogic});
    s_pModule = new CStatusboard(host->GetParentWnd());
    // The host deletes the widget at shutdown and then releases the data and
    // logic libraries; a later entry makes a new one and binds them again.
    QObject::connect(s_pModule, &QObject::destroyed, [] {
        // The links point into libraries that are released next; null here lets CSettingsBinding
        // see them as unbound and fetch new ones.
        s_pModule = nullptr;
        g_pConfigData = nullptr;
        g_pSenderLogic = nullptr;
    });
    *out = s_pModule;
    return true;
}
