#pragma once
// The page library's copies of the host, the data singletons and the logic
// interfaces, filled by the entry. Their own namespace keeps them apart from
// the main program's copies of the same names. The seams let unattended runs
// replace the waits, menus and file dialogs.
#include <QPoint>
#include <QString>
#include <functional>

#include "PageLinkTypes.h"
#include "StatusboardExport.h"

class CProjectManagement;
class QAction;
class QMenu;
class QWidget;

namespace statusboard {
extern STATUSBOARD_EXPORT IQuarvelindLabel* g_pIQuarvelindLabel;
extern STATUSBOARD_EXPORT CProjectManagement* g_pProjectManagement;
extern STATUSBOARD_EXPORT CProjectData* g_pProjectData;
extern STATUSBOARD_EXPORT CConstantData* g_pConstantData;
extern STATUSBOARD_EXPORT CConfigData* g_pConfigData;
extern STATUSBOARD_EXPORT CRuntimeData* g_pRuntimeData;
extern STATUSBOARD_EXPORT CMonitorData* g_pMonitorData;
extern STATUSBOARD_EXPORT ISenderLogic* g_pSenderLogic;
extern STATUSBOARD_EXPORT IReceiverLogic* g_pReceiverLogic;
extern STATUSBOARD_EXPORT IFeedstageLogic* g_pFeedstageLogic;
extern STATUSBOARD_EXPORT ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern STATUSBOARD_EXPORT IAdvancedBlendlineLogic* g_pAdvancedBlendlineLogic;
extern STATUSBOARD_EXPORT IColorBrightLogic* g_pColorBrightLogic;
extern STATUSBOARD_EXPORT IMonitorLogic* g_pMonitorLogic;

// Pause of the given milliseconds with the event loop running.
using WaitFn = std::function<void(int ms)>;
STATUSBOARD_EXPORT void SetWaitFn(WaitFn fn);
STATUSBOARD_EXPORT void Wait(int ms);

// Runs a pop-up menu at a position and answers the action chosen (or null).
using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& pos)>;
STATUSBOARD_EXPORT void SetMenuRunner(MenuRunner fn);
STATUSBOARD_EXPORT QAction* RunMenu(QMenu* menu, const QPoint& pos);

// File dialogs: open (several names allowed back) and save.
using OpenFileRunner = std::function<QStringList(QWidget* parent, const QString& title,
                                                 const QString& dir, const QString& filter)>;
using SaveFileRunner = std::function<QString(QWidget* parent, const QString& title,
                                             const QString& proposed, const QString& filter)>;
STATUSBOARD_EXPORT void SetFileRunners(OpenFileRunner open, SaveFileRunner save);
STATUSBOARD_EXPORT QStringList RunOpenFiles(QWidget* parent, const QString& title,
                                            const QString& dir, const QString& filter);
STATUSBOARD_EXPORT QString RunSaveFile(QWidget* parent, const QString& title,
                                       const QString& proposed, const QString& filter);

// The shared address dialog (add one, add a batch, modify): arguments as it
// takes them; answers its exec result. Without a runner installed (tests
// install one) the shared dialog itself is run.
using IPEditRunner =
    std::function<int(int index, int mode, bool adding, bool specified, QWidget* parent)>;
STATUSBOARD_EXPORT void SetIPEditRunner(IPEditRunner fn);
STATUSBOARD_EXPORT int RunIPEdit(int index, int mode, bool adding, bool specified, QWidget* parent);

// Dotted text of an address word whose lowest byte is the first octet.
STATUSBOARD_EXPORT QString DottedWord(unsigned word);
// While it lives, the settings and the sender logic that are not bound point
// at those of the running data and logic libraries; it unbinds them again.
// The IP list dialog also opens from the program's settings, where the page
// may never have been entered.
class STATUSBOARD_EXPORT CSettingsBinding {
public:
    CSettingsBinding();
    ~CSettingsBinding();
    CSettingsBinding(const CSettingsBinding&) = delete;
    CSettingsBinding& operator=(const CSettingsBinding&) = delete;

private:
    bool m_config;
    bool m_sender;
};
}  // namespace statusboard
