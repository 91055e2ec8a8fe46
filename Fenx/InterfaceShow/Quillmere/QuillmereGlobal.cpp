/*
 * Keeps the library's shared pointers and the replaceable functions behind its waits, printer
 * creation, menus and modal dialogs. A replacement is used once it has been set, and setting an
 * empty function brings the default back. Only the printer factory is locked; the other
 * replacements are read and written without a lock, so they should be set before another thread
 * can use them.
 */
#include "QuillmereGlobal.h"
#include "PageEntry.h"

#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QPrinter>
#include <QThread>
#include <mutex>

namespace quillmere {
IQuarvelindLabel* g_pIQuarvelindLabel = nullptr;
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
SleepFn s_sleep;
// The factory is copied by each preparation thread, so it is guarded.
std::mutex s_factoryLock;
PrinterFactory s_factory;
DialogRunner s_dialog;
MenuRunner s_menu;
SaveFileRunner s_save;
FolderRunner s_folder;
}  // namespace

void SetSleepFn(SleepFn fn) {
    s_sleep = std::move(fn);
}

void Sleep(int ms) {
    if (s_sleep) {
        s_sleep(ms);
        return;
    }
    // The cast makes a negative ms a very long wait, so callers must pass zero or more.
    QThread::msleep(static_cast<unsigned long>(ms));
}

void SetPrinterFactory(PrinterFactory fn) {
    std::lock_guard<std::mutex> guard(s_factoryLock);
    s_factory = std::move(fn);
}

// Hands out a copy, so the caller runs the factory after the lock is released and a slow printer
// does not hold up the setter. The result is never empty; nothing here keeps or deletes the
// printer it makes.
PrinterFactory GetPrinterFactory() {
    std::lock_guard<std::mutex> guard(s_factoryLock);
    if (s_factory) return s_factory;
    return [] { return new QPrinter(QPrinter::ScreenResolution); };
}

void SetDialogRunner(DialogRunner fn) {
    s_dialog = std::move(fn);
}

int RunDialog(QDialog* dialog) {
    return s_dialog ? s_dialog(dialog) : dialog->exec();
}

void SetMenuRunner(MenuRunner fn) {
    s_menu = std::move(fn);
}

QAction* RunMenu(QMenu* menu, const QPoint& pos) {
    return pageentry::RunTriggeredMenu(s_menu, menu, pos);
}

void SetFileRunners(SaveFileRunner save, FolderRunner folder) {
    s_save = std::move(save);
    s_folder = std::move(folder);
}

QString RunSaveFile(const QString& caption, const QString& proposed, const QString& filter) {
    if (s_save) return s_save(caption, proposed, filter);
    return QFileDialog::getSaveFileName(nullptr, caption, proposed, filter);
}

QString RunFolder(const QString& caption, const QString& dir) {
    if (s_folder) return s_folder(caption, dir);
    return QFileDialog::getExistingDirectory(nullptr, caption, dir, QFileDialog::ShowDirsOnly);
}
}  // namespace quillmere
