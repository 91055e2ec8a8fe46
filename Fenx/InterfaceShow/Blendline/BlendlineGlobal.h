#pragma once
// The soft-edge library's copies of the host, the data singletons and the
// logic interfaces, filled by the entry; their own namespace keeps them apart
// from the other libraries' globals of the same names. The seams let
// unattended runs replace the waits, menus and dialogs.
#include <QPoint>
#include <QSet>
#include <QSize>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "BlendlineExport.h"
#include "PageLinkTypes.h"

class CImportExportPrcSelectDlg;
class CCustomProgressbar;
class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
class QToolButton;
class QMenu;
class QWidget;

namespace blendline {
extern BLENDLINE_EXPORT IQuarvelindLabel* g_pIQuarvelindLabel;
extern BLENDLINE_EXPORT CProjectData* g_pProjectData;
extern BLENDLINE_EXPORT CConstantData* g_pConstantData;
extern BLENDLINE_EXPORT CConfigData* g_pConfigData;
extern BLENDLINE_EXPORT CRuntimeData* g_pRuntimeData;
extern BLENDLINE_EXPORT CMonitorData* g_pMonitorData;
extern BLENDLINE_EXPORT ISenderLogic* g_pSenderLogic;
extern BLENDLINE_EXPORT IReceiverLogic* g_pReceiverLogic;
extern BLENDLINE_EXPORT IFeedstageLogic* g_pFeedstageLogic;
extern BLENDLINE_EXPORT ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern BLENDLINE_EXPORT IAdvancedBlendlineLogic* g_pAdvancedBlendlineLogic;
extern BLENDLINE_EXPORT IColorBrightLogic* g_pColorBrightLogic;
extern BLENDLINE_EXPORT IMonitorLogic* g_pMonitorLogic;

// Asks the host to refresh; nothing without a host.
BLENDLINE_EXPORT void HostRefresh(uint32_t mask, bool partial = false, bool relayed = false,
                                  bool layout = false);

// Pause of the given milliseconds with the event loop running.
using WaitFn = std::function<void(int ms)>;
BLENDLINE_EXPORT void SetWaitFn(WaitFn fn);
BLENDLINE_EXPORT void Wait(int ms);

// Runs a pop-up menu at a position and answers the action chosen (or null);
// a chosen action is triggered.
using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& pos)>;
BLENDLINE_EXPORT void SetMenuRunner(MenuRunner fn);
BLENDLINE_EXPORT QAction* RunMenu(QMenu* menu, const QPoint& pos);

// Told each part the page refreshes, in order ("tree", "side", "view",
// "scale", "toolbar"); unattended runs check the routing with it.
using RefreshTrace = std::function<void(const char* part)>;
BLENDLINE_EXPORT void SetRefreshTrace(RefreshTrace fn);
BLENDLINE_EXPORT void TraceRefresh(const char* part);

// The custom add dialog: answers whether it was accepted, with the number of
// processors and of output ports chosen.
using AddProcessorRunner = std::function<bool(QWidget* parent, int& count, int& ports)>;
BLENDLINE_EXPORT void SetAddProcessorRunner(AddProcessorRunner fn);
BLENDLINE_EXPORT bool RunAddProcessor(QWidget* parent, int& count, int& ports);

// The address dialog for processors added under specified addresses:
// arguments as it takes them; answers whether it was accepted.
using IPOfflineRunner =
    std::function<bool(int number, int count, bool add, bool stored, QWidget* parent)>;
BLENDLINE_EXPORT void SetIPOfflineRunner(IPOfflineRunner fn);
BLENDLINE_EXPORT bool RunIPOffline(int number, int count, bool add, bool stored, QWidget* parent);

// The layers of a video processor's output, from the video-source logic
// unless a test installs a source of its own.
struct SLayerSource {
    std::function<int(int sender)> count;
    std::function<bool(int sender, int layer, QSize& size)> info;
};
BLENDLINE_EXPORT void SetLayerSource(SLayerSource source);
BLENDLINE_EXPORT int GetLayerCount(int sender);
BLENDLINE_EXPORT bool GetLayerSize(int sender, int layer, QSize& size);

// The value dialog of a seam reset (preset shown first): answers whether it
// was accepted, with the value chosen.
using ResetCoefRunner = std::function<bool(QWidget* parent, float& value)>;
BLENDLINE_EXPORT void SetResetCoefRunner(ResetCoefRunner fn);
BLENDLINE_EXPORT bool RunResetCoef(QWidget* parent, float& value);

// The open (save false) or save file dialog: answers the path chosen, or an
// empty one; selected receives the filter chosen when not null.
using FileDialogRunner =
    std::function<QString(QWidget* parent, bool save, const QString& caption, const QString& dir,
                          const QString& filter, QString* selected)>;
BLENDLINE_EXPORT void SetFileDialogRunner(FileDialogRunner fn);
BLENDLINE_EXPORT QString RunFileDialog(QWidget* parent, bool save, const QString& caption,
                                       const QString& dir, const QString& filter,
                                       QString* selected = nullptr);
// Runs the processor selection dialog; answers its result code.
using PrcSelectRunner = std::function<int(CImportExportPrcSelectDlg& dialog)>;
BLENDLINE_EXPORT void SetPrcSelectRunner(PrcSelectRunner fn);
BLENDLINE_EXPORT int RunPrcSelect(CImportExportPrcSelectDlg& dialog);

// Whether a result code of the logic layer is a failure (negative).
BLENDLINE_EXPORT bool IsFailure(uint32_t rc);
// Walks the bar through a sub-range in steps, pausing after each.
BLENDLINE_EXPORT void WalkProgress(CCustomProgressbar* bar, int low, int high, int steps, int ms);
// The module grid the user typed: leaves line-section selection, sets the
// size, drops the seam selection and refreshes the view and tool bar.
BLENDLINE_EXPORT void ApplyModuleGrid(QSize size);
// The module grid of a screen: 64 x 64, or half the processor's first
// connected cabinet; answers the size the editor then holds.
BLENDLINE_EXPORT QSize SetDefaultModuleSize(int sender);
// Keeps a tool button's menu exactly as wide as the button.
BLENDLINE_EXPORT void FitMenuToButton(QToolButton* button);
// The brightness box, the module check and the module size boxes of both
// side panels, made on parent.
struct SModuleBoxes {
    QDoubleSpinBox* bright;
    QCheckBox* module;
    QSpinBox* width;
    QSpinBox* height;
};
BLENDLINE_EXPORT SModuleBoxes MakeModuleBoxes(QWidget* parent, const QString& moduleText);

// Correction kind of a receiving card's calibration type: 1 brightness
// (0x77), 2 chroma (0x99), 0 anything else.
BLENDLINE_EXPORT int CalibrationKind(int type);
// Whether a calibration type is one the cards report for a known state.
BLENDLINE_EXPORT bool IsKnownCalibrationType(int type);
// The calibration types the processor's cards answer (no answer left out).
BLENDLINE_EXPORT QSet<int> CalibrationTypes(int sender);
// Whether some port of the project's processor holds a cabinet.
BLENDLINE_EXPORT bool SenderHasCabinet(int sender);
// The processor's name, or "Processor N" (1-based) when it has none.
BLENDLINE_EXPORT QString ProcessorLabel(int sender);
// The project's connected cabinets of every port of an online processor
// against its detected cards: 0 they match, 1 a port is missing or a card's
// control area (moved by the port offset) differs, 2 a port's card count
// differs.
BLENDLINE_EXPORT int CheckPortAreas(int sender);
// The 1-based ports of a processor with fixed backup whose backup port
// answers with receiving cards.
BLENDLINE_EXPORT QStringList BackupFaultPorts(int sender);
// "name(output port 1,3)" per faulty processor, joined by commas.
BLENDLINE_EXPORT QString BackupFaultText(const QList<QPair<int, QStringList>>& faults);
}  // namespace blendline
