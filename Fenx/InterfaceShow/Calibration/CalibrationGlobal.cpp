/*
 * Holds the page's global pointers and puts one replaceable step in front of each modal dialog and
 * menu it opens. Each Run function hands its call to the installed std::function, or to the Qt
 * dialog or menu when that is empty, so passing an empty function brings the real one back. The
 * runners are plain statics without a lock.
 */
#include "CalibrationGlobal.h"

#include <QFileDialog>
#include <QGraphicsView>
#include <QScrollBar>

#include "DesignBackground.h"
#include "RuntimeData.h"
#include "Tintoria.h"
#include <QMenu>

namespace calibration {
// Null until set from outside, so users test the pointer first, as RestoreStoredView does with
// g_pRuntimeData.
IQuarvelindLabel* g_pIQuarvelindLabel = nullptr;
CCalibration* g_pLabelCalibration = nullptr;
CRuntimeData* g_pRuntimeData = nullptr;
CProjectData* g_pProjectData = nullptr;
CConstantData* g_pConstantData = nullptr;
CConfigData* g_pConfigData = nullptr;
CModuleDataCalibration* g_pModuleDataCalibration = nullptr;
ISenderLogic* g_pSenderLogic = nullptr;
IReceiverLogic* g_pReceiverLogic = nullptr;
IFeedstageLogic* g_pFeedstageLogic = nullptr;
ICaliBlendlineLogic* g_pCaliBlendlineLogic = nullptr;
IAdvancedBlendlineLogic* g_pAdvBlendlineLogic = nullptr;
IColorBrightLogic* g_pColorBrightLogic = nullptr;
IMonitorLogic* g_pMonitorLogic = nullptr;
CShortCutkeyOPCalibration* g_pInterfaceOperation = nullptr;
double g_interfaceZoomRate = 1.0;

namespace {
OpenRunner s_open;
SaveRunner s_save;
OpenRunner s_folder;
MenuRunner s_menu;
MeasureDlgFactory s_measure;
}  // namespace

void SetMeasureDlgFactory(MeasureDlgFactory fn) {
    s_measure = std::move(fn);
}

// A result of 0 from CreateMeasureDlg counts as success; with any other value the pointer is
// dropped and null returned.
IChromameterDlg* CreateMeasureDialog(QWidget* parent) {
    if (s_measure) return s_measure(parent);
    IChromameterDlg* dlg = nullptr;
    return CreateMeasureDlg(&dlg, parent) == 0 ? dlg : nullptr;
}

void RestoreStoredView(QGraphicsView* view) {
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (!bg || !view) return;
    const float target = bg->GetViewScaling(nullptr);
    // Read before the zoom: the zoom moves the scroll bars, whose handlers
    // would store that position over the one to restore.
    const QPoint start = bg->GetViewStartPt(nullptr);
    // scale() multiplies the present zoom, so the stored one is reached by a ratio: stored 2.0 on
    // a canvas at 0.5 gives a factor of 4.
    const qreal now = view->transform().m11();
    if (target > 0 && now > 0) view->scale(target / now, target / now);
    bg->SetViewScaling(float(view->transform().m11()), QPoint(-1, -1));
    // Set after the zoom, because zooming changes the scroll bars' ranges and setValue clamps to
    // the range of the moment.
    view->horizontalScrollBar()->setValue(start.x());
    view->verticalScrollBar()->setValue(start.y());
}

void SetMenuRunner(MenuRunner fn) {
    s_menu = std::move(fn);
}

QAction* RunMenu(QMenu* menu, const QPoint& pos) {
    if (s_menu) return s_menu(menu, pos);
    return menu->exec(pos);
}

// Replaces all three at once; a runner left empty falls back to its Qt dialog.
void SetFileRunners(OpenRunner open, SaveRunner save, OpenRunner folder) {
    s_open = std::move(open);
    s_save = std::move(save);
    s_folder = std::move(folder);
}

QString RunOpenFile(QWidget* parent, const QString& title, const QString& dir,
                    const QString& filter) {
    if (s_open) return s_open(parent, title, dir, filter);
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString RunSaveFile(QWidget* parent, const QString& title, const QString& proposed,
                    const QString& filter, QString* selected) {
    if (s_save) return s_save(parent, title, proposed, filter, selected);
    return QFileDialog::getSaveFileName(parent, title, proposed, filter, selected);
}

QString RunExistingFolder(QWidget* parent, const QString& title, const QString& dir) {
    // The folder runner shares the open runner's signature, so it gets an empty filter.
    if (s_folder) return s_folder(parent, title, dir, QString());
    return QFileDialog::getExistingDirectory(parent, title, dir, QFileDialog::ShowDirsOnly);
}
}  // namespace calibration
