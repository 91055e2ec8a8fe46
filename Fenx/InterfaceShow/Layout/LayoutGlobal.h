#pragma once
// The layout library's copies of the host, the data singletons and the logic
// interfaces. They live in their own namespace so that they never stand in
// for the other libraries' globals of the same names; the tests put fakes in
// their place.
#include <QString>
#include <QStringList>
#include <functional>

#include "LayoutExport.h"
#include "PageLinkTypes.h"

class CLayout;
class QWidget;
class QAction;
class QMenu;
class QPoint;

namespace layout {
extern LAYOUT_EXPORT IQuarvelindLabel* g_pIQuarvelindLabel;
extern LAYOUT_EXPORT CLayout* g_pLabelLayout;
extern LAYOUT_EXPORT CProjectData* g_pProjectData;
extern LAYOUT_EXPORT CConstantData* g_pConstantData;
extern LAYOUT_EXPORT CConfigData* g_pConfigData;
extern LAYOUT_EXPORT CRuntimeData* g_pRuntimeData;
extern LAYOUT_EXPORT CMonitorData* g_pMonitorData;
extern LAYOUT_EXPORT ISenderLogic* g_pSenderLogic;
extern LAYOUT_EXPORT IReceiverLogic* g_pReceiverLogic;
extern LAYOUT_EXPORT IFeedstageLogic* g_pFeedstageLogic;
extern LAYOUT_EXPORT ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern LAYOUT_EXPORT IAdvancedBlendlineLogic* g_pAdvBlendlineLogic;
extern LAYOUT_EXPORT IColorBrightLogic* g_pColorBrightLogic;
extern LAYOUT_EXPORT IMonitorLogic* g_pMonitorLogic;

// File dialogs (open one file, save one file): arguments as QFileDialog takes
// them; an empty answer is a cancel. Unattended runs install their own.
using FileRunner = std::function<QString(QWidget* parent, const QString& title, const QString& dir,
                                         const QString& filter)>;
LAYOUT_EXPORT void SetFileRunners(FileRunner open, FileRunner save);
LAYOUT_EXPORT QString RunOpenFile(QWidget* parent, const QString& title, const QString& dir,
                                  const QString& filter);
LAYOUT_EXPORT QString RunSaveFile(QWidget* parent, const QString& title, const QString& dir,
                                  const QString& filter);
// Several files to open, and an existing folder (empty: cancelled).
using FilesRunner = std::function<QStringList(QWidget* parent, const QString& title,
                                              const QString& dir, const QString& filter)>;
LAYOUT_EXPORT void SetFolderRunners(FilesRunner files, FileRunner folder);
LAYOUT_EXPORT QStringList RunOpenFiles(QWidget* parent, const QString& title, const QString& dir,
                                       const QString& filter);
LAYOUT_EXPORT QString RunExistingFolder(QWidget* parent, const QString& title, const QString& dir);

// Runs a pop-up menu at a position and answers the action chosen (or null).
using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& pos)>;
LAYOUT_EXPORT void SetMenuRunner(MenuRunner fn);
LAYOUT_EXPORT QAction* RunMenu(QMenu* menu, const QPoint& pos);

// Waits the milliseconds with the event loop running (a plain sleep off the
// GUI thread); tests install a clock that only records them.
using WaitFn = std::function<void(int ms)>;
LAYOUT_EXPORT void SetWaitFn(WaitFn fn);
LAYOUT_EXPORT void Wait(int ms);
// Runs work on a worker thread while the calling thread's event loop keeps
// running (user input held back), and returns once the work is done. Work
// reaches widgets only through queued calls.
LAYOUT_EXPORT void RunOffGui(const std::function<void()>& work);

// The shared add-senders dialogs: the custom dialog answers whether it was
// accepted with the count and port count chosen, the offline address dialog
// whether it was accepted. Without runners the dialogs themselves run.
using AddSendersRunner = std::function<bool(QWidget* parent, int& count, int& ports)>;
using IPOfflineRunner = std::function<bool(int first, int count, QWidget* parent)>;
LAYOUT_EXPORT void SetAddSendersRunners(AddSendersRunner custom, IPOfflineRunner ip);
LAYOUT_EXPORT bool RunCustomAdd(QWidget* parent, int& count, int& ports);
LAYOUT_EXPORT bool RunIPOffline(int first, int count, QWidget* parent);
// Whether the page shown now is locked against edits.
LAYOUT_EXPORT bool IsPageLocked();
}  // namespace layout
