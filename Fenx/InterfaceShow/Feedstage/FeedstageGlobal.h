#pragma once
// The page library's copies of the host, the data singletons and the logic
// interfaces, filled by the entry. Their own namespace keeps them apart from
// the main program's copies of the same names. The seams let unattended runs
// replace the clock, the delayed calls and the menus.
#include <QPoint>
#include <cstdint>
#include <functional>

#include "CustomFont.h"
#include "FeedstageExport.h"
#include "PageLinkTypes.h"

class CModuleDataFeedstage;
class IFenxLabel;
class QAction;
class QDialog;
class QMenu;
class QObject;
class QColor;
class QString;
class QWidget;
class QSize;
struct SSignalPosInfo;
struct SHwSenderLayer;

namespace feedstage {
extern FEEDSTAGE_EXPORT IQuarvelindLabel* g_pIQuarvelindLabel;
extern FEEDSTAGE_EXPORT CProjectData* g_pProjectData;
extern FEEDSTAGE_EXPORT CConstantData* g_pConstantData;
extern FEEDSTAGE_EXPORT CConfigData* g_pConfigData;
extern FEEDSTAGE_EXPORT CRuntimeData* g_pRuntimeData;
extern FEEDSTAGE_EXPORT CMonitorData* g_pMonitorData;
extern FEEDSTAGE_EXPORT ISenderLogic* g_pSenderLogic;
extern FEEDSTAGE_EXPORT IReceiverLogic* g_pReceiverLogic;
extern FEEDSTAGE_EXPORT IFeedstageLogic* g_pFeedstageLogic;
extern FEEDSTAGE_EXPORT ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern FEEDSTAGE_EXPORT IAdvancedBlendlineLogic* g_pAdvancedBlendlineLogic;
extern FEEDSTAGE_EXPORT IColorBrightLogic* g_pColorBrightLogic;
extern FEEDSTAGE_EXPORT IMonitorLogic* g_pMonitorLogic;
extern FEEDSTAGE_EXPORT IFenxLabel* g_pLabelFeedstage;

// Local time of day in milliseconds, 0 when the clock gives no valid time.
using ClockFn = std::function<int64_t()>;
FEEDSTAGE_EXPORT void SetClockFn(ClockFn fn);
FEEDSTAGE_EXPORT int64_t MsecsOfDay();

// Sleeps the calling thread; unattended runs count the steps instead.
using SleepFn = std::function<void(int ms)>;
FEEDSTAGE_EXPORT void SetSleepFn(SleepFn fn);
FEEDSTAGE_EXPORT void SleepMs(int ms);

// Runs a call once, ms milliseconds later, on the thread of ctx (dropped
// when ctx is gone).
using LaterFn = std::function<void(QObject* ctx, int ms, std::function<void()> call)>;
FEEDSTAGE_EXPORT void SetLaterFn(LaterFn fn);
FEEDSTAGE_EXPORT void RunLater(QObject* ctx, int ms, std::function<void()> call);

// Runs a pop-up menu at a position and answers the action chosen (or null).
using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& pos)>;
FEEDSTAGE_EXPORT void SetMenuRunner(MenuRunner fn);
FEEDSTAGE_EXPORT QAction* RunMenu(QMenu* menu, const QPoint& pos);

// Runs a modal dialog and answers its result.
using DialogRunner = std::function<int(QDialog* dialog)>;
FEEDSTAGE_EXPORT void SetDialogRunner(DialogRunner fn);
FEEDSTAGE_EXPORT int RunDialog(QDialog* dialog);

// Names each refresh an area of the page runs, in order, for unattended
// checks of the routing; nothing without a listener.
using RefreshTrace = std::function<void(const QString& area)>;
FEEDSTAGE_EXPORT void SetRefreshTrace(RefreshTrace fn);
FEEDSTAGE_EXPORT void TraceRefresh(const QString& area);

// Fills a pane's background with one colour.
FEEDSTAGE_EXPORT void FillBackground(QWidget* pane, const QColor& color);

// The input of a device layer as the logic addresses inputs (board type 0).
FEEDSTAGE_EXPORT SSignalPosInfo LayerInputPosition(const SHwSenderLayer& layer);

// An input's own size: its cut, else the detected signal, else its EDID,
// else 0 by 0. A cut of width 0 with a height is answered as it is.
FEEDSTAGE_EXPORT QSize NativeInputSize(int sender, const SSignalPosInfo& pos);

// The host's refresh with the three flags false; nothing without a host.
FEEDSTAGE_EXPORT void HostRefresh(uint32_t mask);

// Loads preset number on sender s beside a bar over owner: the load waits
// for the devices to settle. Answers the load's code; owner may be gone
// afterwards, so the caller checks its own pointer.
FEEDSTAGE_EXPORT uint32_t LoadPresetBesideBar(QWidget* owner, int s, int number);

// After sender s's canvas became w x h: the layers and split lines outside
// it are taken in, the first layerCount layers (all, counted afterwards,
// when negative) marked as filling it or not, and the page refreshed.
FEEDSTAGE_EXPORT void FitLayersToCanvas(int s, int w, int h, int layerCount = -1);

using ::FitWidth;  // the shared measure of a control's text

// The project's current sender, fetched anew; -1 without a project.
FEEDSTAGE_EXPORT int CurrentSenderIndex();

// Whether two input positions agree in all five fields.
FEEDSTAGE_EXPORT bool SamePosition(const SSignalPosInfo& a, const SSignalPosInfo& b);
}  // namespace feedstage
