#pragma once
// The colour-adjustment library's copies of the host, the data singletons and
// the logic interfaces, filled by the entry. Their own namespace keeps them
// apart from the other libraries' globals of the same names; the tests put
// fakes in their place. The seams let unattended runs answer the menus,
// file dialogs and the shared sender dialogs.
#include <QLabel>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

#include "CustomFont.h"
#include "HuecraftExport.h"
#include "PageLinkTypes.h"

class CHuecraft;
class CModuleDataHuecraft;
class QAction;
class QDialog;
class QMenu;
class QWidget;

namespace huecraft {
extern HUECRAFT_EXPORT IQuarvelindLabel* g_pIQuarvelindLabel;
extern HUECRAFT_EXPORT CHuecraft* g_pLabelHuecraft;
extern HUECRAFT_EXPORT CModuleDataHuecraft* g_pModuleDataHuecraft;
extern HUECRAFT_EXPORT CProjectData* g_pProjectData;
extern HUECRAFT_EXPORT CConstantData* g_pConstantData;
extern HUECRAFT_EXPORT CConfigData* g_pConfigData;
extern HUECRAFT_EXPORT CRuntimeData* g_pRuntimeData;
extern HUECRAFT_EXPORT CMonitorData* g_pMonitorData;
extern HUECRAFT_EXPORT ISenderLogic* g_pSenderLogic;
extern HUECRAFT_EXPORT IReceiverLogic* g_pReceiverLogic;
extern HUECRAFT_EXPORT IFeedstageLogic* g_pFeedstageLogic;
extern HUECRAFT_EXPORT ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern HUECRAFT_EXPORT IAdvancedBlendlineLogic* g_pAdvBlendlineLogic;
extern HUECRAFT_EXPORT IColorBrightLogic* g_pColorBrightLogic;
extern HUECRAFT_EXPORT IMonitorLogic* g_pMonitorLogic;

// Runs a pop-up menu at a position and answers the action chosen (or null);
// a runner's choice is triggered as a click would.
using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& pos)>;
HUECRAFT_EXPORT void SetMenuRunner(MenuRunner fn);
HUECRAFT_EXPORT QAction* RunMenu(QMenu* menu, const QPoint& pos);

// File dialogs: the open dialog answers the selected files (empty when not
// accepted), the save dialog the chosen name (empty on cancel).
using OpenFileRunner = std::function<QStringList(QWidget* parent, const QString& title,
                                                 const QString& dir, const QString& filter)>;
using SaveFileRunner = std::function<QString(QWidget* parent, const QString& title,
                                             const QString& proposed, const QString& filter)>;
HUECRAFT_EXPORT void SetFileRunners(OpenFileRunner open, SaveFileRunner save);
HUECRAFT_EXPORT QStringList RunOpenFiles(QWidget* parent, const QString& title, const QString& dir,
                                         const QString& filter);
HUECRAFT_EXPORT QString RunSaveFile(QWidget* parent, const QString& title, const QString& proposed,
                                    const QString& filter);

// The shared add-senders dialogs. The custom dialog answers whether it was
// accepted with the count and port count chosen; the address dialog whether
// it was accepted. Without a runner the shared dialogs themselves run.
using AddSendersRunner = std::function<bool(QWidget* parent, int& count, int& ports)>;
using IPOfflineRunner = std::function<bool(int first, int count, QWidget* parent)>;
HUECRAFT_EXPORT void SetAddSendersRunners(AddSendersRunner custom, IPOfflineRunner ip);
HUECRAFT_EXPORT bool RunCustomAdd(QWidget* parent, int& count, int& ports);
HUECRAFT_EXPORT bool RunIPOffline(int first, int count, QWidget* parent);

// The names of the panes in the order their refreshes ran, so that the
// routing of the host's masks can be read back; cleared by the reader.
HUECRAFT_EXPORT void TracePane(const char* pane);
HUECRAFT_EXPORT QStringList& PaneTrace();

using ::FitWidth;  // the shared measure of a control's text
// How much wider a label shows its text than its Chinese source text
// would be (0 in the Chinese interface): what a tight layout must add.
HUECRAFT_EXPORT int TextGrowth(QLabel* label, const char* source);

// The result texts of the page: information box with the page's buttons.
HUECRAFT_EXPORT void Inform(QWidget* parent, const QString& text);

// Runs a modal dialog; a runner answers for it in unattended runs (null
// restores exec).
using DialogRunner = std::function<int(QDialog* dialog)>;
HUECRAFT_EXPORT void SetDialogRunner(DialogRunner fn);
HUECRAFT_EXPORT int RunDialog(QDialog* dialog);

// The short pauses that pace the page's device work; a hook replaces the
// wall clock in unattended runs (null restores it).
using PauseHook = std::function<void(int ms)>;
HUECRAFT_EXPORT void SetPauseHook(PauseHook hook);
HUECRAFT_EXPORT void Pause(int ms);
}  // namespace huecraft
