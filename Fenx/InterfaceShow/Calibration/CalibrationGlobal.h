#pragma once
// The calibration library's copies of the host, the data singletons, the
// module data and the logic interfaces, in their own namespace so that they
// never stand in for the other libraries' globals of the same names; the
// tests put fakes in their place.
#include <QString>
#include <functional>

#include "CalibrationExport.h"
#include "PageLinkTypes.h"

class CCalibration;
class CModuleDataCalibration;
class CShortCutkeyOPCalibration;
class QWidget;
class QAction;
class QMenu;
class QPoint;
class QGraphicsView;
class IChromameterDlg;

namespace calibration {
extern CALIBRATION_EXPORT IQuarvelindLabel* g_pIQuarvelindLabel;
extern CALIBRATION_EXPORT CCalibration* g_pLabelCalibration;
extern CALIBRATION_EXPORT CRuntimeData* g_pRuntimeData;
extern CALIBRATION_EXPORT CProjectData* g_pProjectData;
extern CALIBRATION_EXPORT CConstantData* g_pConstantData;
extern CALIBRATION_EXPORT CConfigData* g_pConfigData;
extern CALIBRATION_EXPORT CModuleDataCalibration* g_pModuleDataCalibration;
extern CALIBRATION_EXPORT ISenderLogic* g_pSenderLogic;
extern CALIBRATION_EXPORT IReceiverLogic* g_pReceiverLogic;
extern CALIBRATION_EXPORT IFeedstageLogic* g_pFeedstageLogic;
extern CALIBRATION_EXPORT ICaliBlendlineLogic* g_pCaliBlendlineLogic;
extern CALIBRATION_EXPORT IAdvancedBlendlineLogic* g_pAdvBlendlineLogic;
extern CALIBRATION_EXPORT IColorBrightLogic* g_pColorBrightLogic;
extern CALIBRATION_EXPORT IMonitorLogic* g_pMonitorLogic;
extern CALIBRATION_EXPORT CShortCutkeyOPCalibration* g_pInterfaceOperation;
extern CALIBRATION_EXPORT double g_interfaceZoomRate;

// The file dialogs of the page: open one file, save one file (the filter
// chosen comes back through selected), and an existing folder. An empty
// answer is a cancel. Unattended runs install their own.
using OpenRunner = std::function<QString(QWidget* parent, const QString& title, const QString& dir,
                                         const QString& filter)>;
using SaveRunner =
    std::function<QString(QWidget* parent, const QString& title, const QString& proposed,
                          const QString& filter, QString* selected)>;
CALIBRATION_EXPORT void SetFileRunners(OpenRunner open, SaveRunner save, OpenRunner folder);
CALIBRATION_EXPORT QString RunOpenFile(QWidget* parent, const QString& title, const QString& dir,
                                       const QString& filter);
CALIBRATION_EXPORT QString RunSaveFile(QWidget* parent, const QString& title,
                                       const QString& proposed, const QString& filter,
                                       QString* selected);
CALIBRATION_EXPORT QString RunExistingFolder(QWidget* parent, const QString& title,
                                             const QString& dir);

// Gives a canvas the zoom and scroll position the design background keeps
// for the page, and stores the zoom the canvas then has.
CALIBRATION_EXPORT void RestoreStoredView(QGraphicsView* view);

// Runs a pop-up menu at a global position and answers the action chosen.
using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& pos)>;
CALIBRATION_EXPORT void SetMenuRunner(MenuRunner fn);
CALIBRATION_EXPORT QAction* RunMenu(QMenu* menu, const QPoint& pos);

// Makes the colour meter's measuring dialog (null when none can be made);
// the caller deletes it. Unattended runs install a scripted one.
using MeasureDlgFactory = std::function<IChromameterDlg*(QWidget* parent)>;
CALIBRATION_EXPORT void SetMeasureDlgFactory(MeasureDlgFactory fn);
CALIBRATION_EXPORT IChromameterDlg* CreateMeasureDialog(QWidget* parent);
}  // namespace calibration
