/*
 * Holds the module's shared pointers and puts each dialog, menu and wait behind a function that
 * can be redirected. A setter stores a replacement, and the matching run function prefers it over
 * the real dialog or sleep. The page code calls these functions instead of opening dialogs itself,
 * so a replacement reaches all those calls at once.
 */
#include "HuecraftGlobal.h"

#include <QFileDialog>
#include <QMenu>
#include <QThread>
#include <QWidget>

#include "CustomMessageBox.h"
#include "PageEntry.h"
#include "SetIPOfflineDlg.h"

namespace huecraft {
// These start as null and the page code tests several of them before use. The page's destructor
// sets g_pLabelHuecraft back to null.
IQuarvelindLabel* g_pIQuarvelindLabel = nullptr;
CHuecraft* g_pLabelHuecraft = nullptr;
CModuleDataHuecraft* g_pModuleDataHuecraft = nullptr;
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
// While one of these is unset, the real menu, dialog or sleep is used.
MenuRunner s_menu;
OpenFileRunner s_open;
SaveFileRunner s_save;
AddSendersRunner s_custom;
IPOfflineRunner s_ip;
PauseHook s_pause;
DialogRunner s_dialog;
}  // namespace

void SetMenuRunner(MenuRunner fn) {
    s_menu = std::move(fn);
}

QAction* RunMenu(QMenu* menu, const QPoint& pos) {
    return pageentry::RunTriggeredMenu(s_menu, menu, pos);
}

void SetFileRunners(OpenFileRunner open, SaveFileRunner save) {
    s_open = std::move(open);
    s_save = std::move(save);
}

// A cancelled dialog gives an empty list, so callers must test for that before taking the first
// name. The real dialog lets the user pick one existing file.
QStringList RunOpenFiles(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) {
    if (s_open) return s_open(parent, title, dir, filter);
    QFileDialog dialog(parent, title, dir, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

// An empty string means cancelled. The extension is left to the caller, as DoExportLXY does.
QString RunSaveFile(QWidget* parent, const QString& title, const QString& proposed,
                    const QString& filter) {
    if (s_save) return s_save(parent, title, proposed, filter);
    return QFileDialog::getSaveFileName(parent, title, proposed, filter);
}

void SetAddSendersRunners(AddSendersRunner custom, IPOfflineRunner ip) {
    s_custom = std::move(custom);
    s_ip = std::move(ip);
}

bool RunCustomAdd(QWidget* parent, int& count, int& ports) {
    if (s_custom) return s_custom(parent, count, ports);
    return pageentry::RunAddProcessorDlg(parent, count, ports);
}

bool RunIPOffline(int first, int count, QWidget* parent) {
    if (s_ip) return s_ip(first, count, parent);
    CSetIPOfflineDlg dialog(first, count, true, false, parent);
    return dialog.exec() == QDialog::Accepted;
}

void TracePane(const char* pane) {
    PaneTrace() << pane;
}

// The list is created on first use and shared by all callers. The reference lets them read or
// clear it; TracePane only adds to it.
QStringList& PaneTrace() {
    static QStringList s_trace;
    return s_trace;
}

void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, 2147483647);
}
void SetDialogRunner(DialogRunner fn) {
    s_dialog = std::move(fn);
}

// Tells how many pixels wider the label's present text is than the source text in the same font:
// 80 against 60 gives 20, while 50 against 60 gives 0.
int TextGrowth(QLabel* label, const char* source) {
    if (!label || !source) return 0;
    // A style sheet may set the font, and it is applied only on polishing; measuring earlier could
    // use the wrong font.
    label->ensurePolished();
    const QFontMetrics fm = label->fontMetrics();
    return qMax(
        0, fm.horizontalAdvance(label->text()) - fm.horizontalAdvance(QString::fromUtf8(source)));
}

// The dialog stays the caller's; it is not deleted here.
int RunDialog(QDialog* dialog) {
    if (s_dialog) return s_dialog(dialog);
    return dialog->exec();
}

void SetPauseHook(PauseHook hook) {
    s_pause = std::move(hook);
}

// Without a hook this blocks the calling thread for the whole time. The value must not be
// negative, since the unsigned cast would turn it into a huge wait.
void Pause(int ms) {
    if (s_pause) {
        s_pause(ms);
        return;
    }
    QThread::msleep(ulong(ms));
}
}  // namespace huecraft
