#pragma once
// The print library's copies of the host, the data singletons and the logic
// interfaces, filled by every call of the entry. Their own namespace keeps
// them apart from the other libraries' globals of the same names. The seams
// let unattended runs replace the waits, the printer, the modal dialog and
// the file dialogs.
#include <QString>
#include <functional>

#include "PageLinkTypes.h"
#include "QuillmereExport.h"

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QPrinter;
class QWidget;

namespace quillmere {
extern QUILLMERE_EXPORT IQuarvelindLabel* g_pIQuarvelindLabel;
extern QUILLMERE_EXPORT CProjectData* g_pProjectData;
extern QUILLMERE_EXPORT CConstantData* g_pConstantData;
extern QUILLMERE_EXPORT CConfigData* g_pConfigData;
extern QUILLMERE_EXPORT CRuntimeData* g_pRuntimeData;
extern QUILLMERE_EXPORT CMonitorData* g_pMonitorData;
extern QUILLMERE_EXPORT ISenderLogic* g_pSenderLogic;
extern QUILLMERE_EXPORT IReceiverLogic* g_pReceiverLogic;
extern QUILLMERE_EXPORT IFeedstageLogic* g_pFeedstageLogic;
extern QUILLMERE_EXPORT ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern QUILLMERE_EXPORT IAdvancedBlendlineLogic* g_pAdvBlendlineLogic;
extern QUILLMERE_EXPORT IColorBrightLogic* g_pColorBrightLogic;
extern QUILLMERE_EXPORT IMonitorLogic* g_pMonitorLogic;

// Pause of the GUI thread while the printer is prepared.
using SleepFn = std::function<void(int ms)>;
QUILLMERE_EXPORT void SetSleepFn(SleepFn fn);
QUILLMERE_EXPORT void Sleep(int ms);

// Makes the printer on the preparation thread; null means none could be made.
using PrinterFactory = std::function<QPrinter*()>;
QUILLMERE_EXPORT void SetPrinterFactory(PrinterFactory fn);
QUILLMERE_EXPORT PrinterFactory GetPrinterFactory();

// Runs a dialog modally and answers its result.
using DialogRunner = std::function<int(QDialog* dialog)>;
QUILLMERE_EXPORT void SetDialogRunner(DialogRunner fn);
QUILLMERE_EXPORT int RunDialog(QDialog* dialog);

// Runs a menu at a global position and answers the action chosen (or null);
// the chosen action is triggered.
using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& pos)>;
QUILLMERE_EXPORT void SetMenuRunner(MenuRunner fn);
QUILLMERE_EXPORT QAction* RunMenu(QMenu* menu, const QPoint& pos);

// File dialogs of the picture output: a file to save (the proposed path and
// the filter given) and a folder; an empty answer is a cancel.
using SaveFileRunner =
    std::function<QString(const QString& caption, const QString& proposed, const QString& filter)>;
using FolderRunner = std::function<QString(const QString& caption, const QString& dir)>;
QUILLMERE_EXPORT void SetFileRunners(SaveFileRunner save, FolderRunner folder);
QUILLMERE_EXPORT QString RunSaveFile(const QString& caption, const QString& proposed,
                                     const QString& filter);
QUILLMERE_EXPORT QString RunFolder(const QString& caption, const QString& dir);
}  // namespace quillmere
