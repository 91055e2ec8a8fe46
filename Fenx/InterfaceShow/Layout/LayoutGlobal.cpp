/*
 * Holds the pointers through which the layout page reaches its host, data and logic, and wraps
 * file dialogs, menus and waits in functions that can be replaced. Each of these calls the
 * installed runner if there is one and otherwise the real thing, so installing an empty runner
 * brings the default back. RunOffGui and Wait work as a pair: a job on the worker thread can call
 * Wait, which sleeps there while the caller's event loop goes on. Nothing here takes a lock, so
 * runners are to be set before a worker can read them.
 */
#include "LayoutGlobal.h"

#include "PageEntry.h"
#include "SetIPOfflineDlg.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMenu>
#include <QThread>
#include <QUrl>

#include "ConfigData.h"
#include "RuntimeData.h"

namespace layout {
IQuarvelindLabel* g_pIQuarvelindLabel = nullptr;
CLayout* g_pLabelLayout = nullptr;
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
FileRunner s_openRunner;
FileRunner s_saveRunner;
MenuRunner s_menuRunner;
FilesRunner s_filesRunner;
FileRunner s_folderRunner;
WaitFn s_wait;
}  // namespace

void SetFileRunners(FileRunner open, FileRunner save) {
    s_openRunner = std::move(open);
    s_saveRunner = std::move(save);
}

QString RunOpenFile(QWidget* parent, const QString& title, const QString& dir,
                    const QString& filter) {
    if (s_openRunner) return s_openRunner(parent, title, dir, filter);
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString RunSaveFile(QWidget* parent, const QString& title, const QString& dir,
                    const QString& filter) {
    if (s_saveRunner) return s_saveRunner(parent, title, dir, filter);
    return QFileDialog::getSaveFileName(parent, title, dir, filter);
}

void SetFolderRunners(FilesRunner files, FileRunner folder) {
    s_filesRunner = std::move(files);
    s_folderRunner = std::move(folder);
}

QStringList RunOpenFiles(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) {
    if (s_filesRunner) return s_filesRunner(parent, title, dir, filter);
    return QFileDialog::getOpenFileNames(parent, title, dir, filter);
}

QString RunExistingFolder(QWidget* parent, const QString& title, const QString& dir) {
    // A folder has no name filter, so the shared FileRunner signature gets an empty one.
    if (s_folderRunner) return s_folderRunner(parent, title, dir, QString());
    return QFileDialog::getExistingDirectoryUrl(parent, title, QUrl::fromLocalFile(dir),
                                                QFileDialog::ShowDirsOnly)
        .path(QUrl::FullyDecoded);
}

void SetMenuRunner(MenuRunner fn) {
    s_menuRunner = std::move(fn);
}

QAction* RunMenu(QMenu* menu, const QPoint& pos) {
    if (s_menuRunner) return s_menuRunner(menu, pos);
    return menu->exec(pos);
}

void SetWaitFn(WaitFn fn) {
    s_wait = std::move(fn);
}

void Wait(int ms) {
    // An installed function wins on any thread, so it may be called from the worker of RunOffGui
    // as well.
    if (s_wait) {
        s_wait(ms);
        return;
    }
    if (QThread::currentThread() != qApp->thread()) {
        // msleep takes an unsigned count: without the clamp, -5 would turn into an extremely long
        // sleep.
        QThread::msleep(ulong(qMax(0, ms)));
        return;
    }
    pageentry::PumpEvents(ms);
}

void RunOffGui(const std::function<void()>& work) {
    QEventLoop loop;
    QThread* worker = QThread::create(work);
    // Queued: a worker that ends before exec still ends the loop.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    // Timers, paints and queued calls still run in here, so the caller can be re-entered before
    // this returns.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished is emitted while the thread is still winding down, and deleting a running QThread
    // aborts the program.
    worker->wait();
    delete worker;
}

namespace {
AddSendersRunner s_customAdd;
IPOfflineRunner s_ipOffline;
}  // namespace

void SetAddSendersRunners(AddSendersRunner custom, IPOfflineRunner ip) {
    s_customAdd = std::move(custom);
    s_ipOffline = std::move(ip);
}

bool RunCustomAdd(QWidget* parent, int& count, int& ports) {
    if (s_customAdd) return s_customAdd(parent, count, ports);
    return pageentry::RunAddProcessorDlg(parent, count, ports);
}

bool RunIPOffline(int first, int count, QWidget* parent) {
    if (s_ipOffline) return s_ipOffline(first, count, parent);
    CSetIPOfflineDlg dialog(first, count, true, false, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool IsPageLocked() {
    // Before both singletons are bound, the page counts as unlocked.
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}
}  // namespace layout

#include "PaneRefresh.h"

void SPaneRefresh::Mark(uint32_t refreshMask, bool refreshFlag) {
    // One counter serves all panes, so serials give the order of marks across them, while count
    // belongs to one pane. Marking A, B, A leaves A with count 2 and serial 3, B with count 1 and
    // serial 2. The increment is not atomic: mark from one thread.
    static uint64_t s_serial = 0;
    ++count;
    serial = ++s_serial;
    mask = refreshMask;
    flag = refreshFlag;
}
