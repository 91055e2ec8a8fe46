#pragma once
// What the page libraries' entries and seams share: filling their own copies
// of the data singletons and logic interfaces, the default wait, a menu
// whose choice is triggered, and the add-processor dialog.
#include <functional>

#include "DialogkitExport.h"
#include "PageLinkTypes.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace pageentry {

// A page library's copies, each in its own namespace.
struct SLinks {
    CProjectData*& project;
    CConstantData*& constants;
    CConfigData*& config;
    CRuntimeData*& runtime;
    CMonitorData*& monitor;
    ISenderLogic*& sender;
    IReceiverLogic*& receiver;
    IFeedstageLogic*& feedstage;
    ICaliBlendlineLogic*& caliBlendline;
    IAdvancedBlendlineLogic*& advancedBlendline;
    IColorBrightLogic*& colorBright;
    IMonitorLogic*& monitorLogic;
};

// Fills the copies from the data and logic libraries' entries.
DIALOGKIT_EXPORT void FillLinks(const SLinks& links);

// Lets the events run for ms milliseconds.
DIALOGKIT_EXPORT void PumpEvents(int ms);

// The menu at pos, or the seam's choice in its place where a seam is set;
// the chosen action is triggered.
DIALOGKIT_EXPORT QAction* RunTriggeredMenu(
    const std::function<QAction*(QMenu* menu, const QPoint& pos)>& seam, QMenu* menu,
    const QPoint& pos);

// The add-processor dialog: false when cancelled, else the count and ports.
DIALOGKIT_EXPORT bool RunAddProcessorDlg(QWidget* parent, int& count, int& ports);

}  // namespace pageentry
