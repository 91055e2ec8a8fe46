/*
 * Holds the page library's shared pointers to the host, the project data and the logic interfaces,
 * with small helpers built on them. The clock, sleep, delayed call, menu, dialog and refresh trace
 * each go through a replaceable function kept behind a setter; with none set, the clock, sleep,
 * delayed call and dialog fall back to Qt. The pointers start as null, so the helpers test the one
 * they need and answer a fallback. Two larger helpers load a preset beside a progress bar and
 * bring layers back inside a changed canvas.
 */
#include "FeedstageGlobal.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QSize>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include "BesideBar.h"
#include "CustomProgressbar.h"
#include "ICaliBlendlineLogic.h"
#include "IFeedstageLogic.h"
#include "IQuarvelindLabel.h"
#include "ModuleDataFeedstage.h"
#include "PageEntry.h"
#include "ProjectData.h"
#include "SenderParam.h"

namespace feedstage {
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
IAdvancedBlendlineLogic* g_pAdvancedBlendlineLogic = nullptr;
IColorBrightLogic* g_pColorBrightLogic = nullptr;
IMonitorLogic* g_pMonitorLogic = nullptr;
IFenxLabel* g_pLabelFeedstage = nullptr;

namespace {
// Function-local so that the library's static initialisation (the module
// data reads the clock while it is built) finds them constructed.
ClockFn& Clock() {
    static ClockFn fn;
    return fn;
}
SleepFn& Sleeper() {
    static SleepFn fn;
    return fn;
}
LaterFn& Later() {
    static LaterFn fn;
    return fn;
}
MenuRunner& Menu() {
    static MenuRunner fn;
    return fn;
}
DialogRunner& Dialogs() {
    static DialogRunner fn;
    return fn;
}
RefreshTrace& Trace() {
    static RefreshTrace fn;
    return fn;
}
}  // namespace

void SetClockFn(ClockFn fn) {
    Clock() = std::move(fn);
}

int64_t MsecsOfDay() {
    if (Clock()) return Clock()();
    const QTime now = QTime::currentTime();
    return now.isValid() ? now.msecsSinceStartOfDay() : 0;
}

void SetSleepFn(SleepFn fn) {
    Sleeper() = std::move(fn);
}

void SleepMs(int ms) {
    if (Sleeper()) {
        Sleeper()(ms);
        return;
    }
    // Needs ms of 0 or more: the cast to unsigned long would turn a negative value into a very
    // long sleep.
    QThread::msleep(static_cast<unsigned long>(ms));
}

void SetLaterFn(LaterFn fn) {
    Later() = std::move(fn);
}

void RunLater(QObject* ctx, int ms, std::function<void()> call) {
    if (Later()) {
        Later()(ctx, ms, std::move(call));
        return;
    }
    QTimer::singleShot(ms, ctx, std::move(call));
}

void SetMenuRunner(MenuRunner fn) {
    Menu() = std::move(fn);
}

QAction* RunMenu(QMenu* menu, const QPoint& pos) {
    return pageentry::RunTriggeredMenu(Menu(), menu, pos);
}

void SetDialogRunner(DialogRunner fn) {
    Dialogs() = std::move(fn);
}

int RunDialog(QDialog* dialog) {
    return Dialogs() ? Dialogs()(dialog) : dialog->exec();
}

void SetRefreshTrace(RefreshTrace fn) {
    Trace() = std::move(fn);
}

void TraceRefresh(const QString& area) {
    if (Trace()) Trace()(area);
}

void FillBackground(QWidget* pane, const QColor& color) {
    QPalette pal = pane->palette();
    pal.setColor(QPalette::All, QPalette::Window, color);
    pane->setPalette(pal);
    pane->setAutoFillBackground(true);
}

SSignalPosInfo LayerInputPosition(const SHwSenderLayer& layer) {
    SSignalPosInfo pos;
    pos.slotNum = layer.slotNumber;
    pos.boardType = 0;
    pos.boardIndex = layer.boardIndex;
    // The layer's inputNumber goes into sourceType here, and SamePosition later compares it under
    // that name.
    pos.sourceType = layer.inputNumber;
    pos.sourceIndex = layer.sourceIndex;
    return pos;
}

QSize NativeInputSize(int sender, const SSignalPosInfo& pos) {
    if (!g_pFeedstageLogic) return QSize(0, 0);
    const QSize cut = g_pFeedstageLogic->GetInputSignalCutSize(sender, pos);
    // One non-zero side is enough to accept the cut; a cut of 0 by 0 counts as none and moves on
    // to the signal.
    if (cut.width() != 0 || cut.height() != 0) return cut;
    SHwSenderVideoInfo video{};
    SHwEdidInfo edid{};
    // The timing counts as a detected signal when the call succeeds and the lowest status bit is
    // set; otherwise the EDID is asked.
    if (g_pFeedstageLogic->GetInputSignalInfo(sender, pos, video) && (video.statusFlags & 1))
        return QSize(video.timing[3], video.timing[4]);
    if (g_pFeedstageLogic->GetInputSignalEDIDInfo(sender, pos, edid))
        return QSize(edid.width, edid.height);
    return QSize(0, 0);
}

void HostRefresh(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, false);
}

int CurrentSenderIndex() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

bool SamePosition(const SSignalPosInfo& a, const SSignalPosInfo& b) {
    return a.slotNum == b.slotNum && a.boardType == b.boardType && a.boardIndex == b.boardIndex &&
           a.sourceType == b.sourceType && a.sourceIndex == b.sourceIndex;
}
uint32_t LoadPresetBesideBar(QWidget* owner, int s, int number) {
    if (!g_pFeedstageLogic) return 0x80000008;
    uint32_t rc = 0;
    // The bar can be destroyed while the load runs, for instance along with its owner. The guarded
    // pointer then turns null and the clean-up below is skipped.
    const QPointer<CCustomProgressbar> bar = new CCustomProgressbar(owner, false);
    bar->setLabelText(QCoreApplication::translate("CPresetLoad", "加载预置..."));
    // The lambda writes rc and reads s and number by reference, so the load has to be over before
    // this function returns.
    RunBesideBar(bar, [&](const std::function<void(int)>& report) {
        report(0);
        rc = g_pFeedstageLogic->LoadPresetParam(&s, 1, &number);
        return true;
    });
    if (bar) {
        bar->End();
        delete bar.data();
    }
    return rc;
}

void FitLayersToCanvas(int s, int w, int h, int layerCount) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    const bool layers = md && md->DealOutOfCanvasLayer(s);
    const bool lines = md && md->DealOutOfCanvasSplitLine(s);
    if (md) {
        const int n = layerCount < 0 ? md->GetLocalLayerCount(s) : layerCount;
        for (int i = 0; i < n; ++i) {
            const SLocalLayerInfo r = md->GetLocalLayerInfo(s, i);
            // Both sides must reach the canvas; the position plays no part. On a 1920 x 1080
            // canvas a 1920 x 1080 layer is marked, a 1920 x 1000 one is not.
            md->SetLayerToMax(s, i, r.width >= w && r.height >= h);
        }
    }
    // If layers were taken in but no split line was, the change is finished as a layer operation.
    // In the other cases the host refreshes directly. A true layers flag also proves that md is
    // not null.
    if (layers && !lines) {
        md->AddInnerRefresh(0x9E);
        md->FinishOperation(s, 0x100, true, 0, true);
    } else {
        HostRefresh(0xD000);
    }
    if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
    HostRefresh(0x80000);
}

}  // namespace feedstage
