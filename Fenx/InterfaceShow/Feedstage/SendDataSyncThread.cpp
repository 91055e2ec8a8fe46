/*
 * Sends queued changes to the logic layer from one thread. The queue itself lives in
 * g_pModuleDataFeedstage; run takes an item, Dispatch picks the call by item type and device
 * class, and with nothing queued the thread sleeps on m_wait. m_mutex guards only this sleep and
 * wake, so an append has to be followed by ContinueThread. BeginThread and StopThread bracket the
 * run and keep the queue's running mark in step with it.
 */
#include "SendDataSyncThread.h"

#include <QMutexLocker>

#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"

using namespace feedstage;

CSendDataSyncThread::CSendDataSyncThread(QObject* parent) : QThread(parent) {}

CSendDataSyncThread::~CSendDataSyncThread() {
    StopThread();
}

void CSendDataSyncThread::BeginThread() {
    m_bStop = false;
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetSendWorkerRunning(true);
    start(QThread::InheritPriority);
}

void CSendDataSyncThread::ContinueThread() {
    // Holding the mutex means the worker is either already waiting or has yet to make its last
    // look at the queue, so the wake-up can't fall in between.
    QMutexLocker lock(&m_mutex);
    m_wait.wakeAll();
}

// The flag is set before the worker is woken; the worker then sends what is left in the queue and
// returns. The running mark is cleared only after the thread has ended.
void CSendDataSyncThread::StopThread() {
    m_bStop = true;
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->RemoveAllData(0);
    {
        // Released before wait(): the worker needs this mutex to come out of its own wait, and
        // holding it here would block both for good.
        QMutexLocker lock(&m_mutex);
        m_wait.wakeAll();
    }
    wait();
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetSendWorkerRunning(false);
}

void CSendDataSyncThread::run() {
    for (;;) {
        SDataToSend item;
        if (g_pModuleDataFeedstage && g_pModuleDataFeedstage->GetDataToSend(item)) {
            Dispatch(item);
            g_pModuleDataFeedstage->DoneWithData();
            if (!g_pModuleDataFeedstage->IsHasDataToSend()) emit Drained();
            continue;
        }
        QMutexLocker lock(&m_mutex);
        // Tested again under the mutex: an append or a stop between the empty
        // look and the wait signals only while holding it.
        if (g_pModuleDataFeedstage && g_pModuleDataFeedstage->IsHasDataToSend()) continue;
        // Checked only once the queue is empty, so an item still queued at a stop is sent before
        // the thread ends.
        if (m_bStop) return;
        m_wait.wait(&m_mutex);
    }
}

namespace {
// The corner form of QRect includes its end point: x 10 and width 100 give a right edge of 109.
QRect Inclusive(int x, int y, int w, int h) {
    return QRect(QPoint(x, y), QPoint(x + w - 1, y + h - 1));
}

// Takes a removed layer's entry out of the right-eye inputs of the 3D
// settings; the entries above move down and the last is cleared.
void RemoveRightEye(int sender, int layer) {
    SHwSender3D settings;
    if (!g_pSenderLogic->GetSender3DInfo(sender, settings)) return;
    // With layer 2, entries 3 to 7 move to 2 to 6 and entry 7 is cleared.
    for (int j = qMax(layer, 0); j < 7; ++j)
        settings.rightEyeInputNumber[j] = settings.rightEyeInputNumber[j + 1];
    settings.rightEyeInputNumber[7] = sVideoMark{};
    g_pSenderLogic->SetSender3DInfo(sender, settings, false);
}
// A processor layer's position, size, flags and opacity in one record.
void SendCoordinate(int sender, int layer, bool locked, bool keepWH, float opacity,
                    const SVRect32& window) {
    SVSetInputLayerCoordinate c;
    c.groupIndex = g_pFeedstageLogic->GetCurScreenGroupIndex(sender);
    c.layerIndex = layer;
    c.layerFlag0 = true;
    c.layerFlag1 = locked;
    c.layerFlag2 = keepWH;
    c.layerValue1 = 0;
    // Opacity 0.5 goes out as 5000; the fraction is cut, and an opacity of 6.5536 or more would
    // not fit the 16 bits.
    c.layerValue2 = static_cast<uint16_t>(opacity * 10000.0f);
    c.window = window;
    g_pFeedstageLogic->SetProcessorInputLayerCoordinate(sender, &c);
}
}  // namespace

// Get yields null for a type the item does not hold, so at most one branch runs. Z is tested
// before V, and a sender of neither class gets nothing from the position, signal and opacity
// branches.
void CSendDataSyncThread::Dispatch(const SDataToSend& item) {
    if (!g_pSenderLogic || !g_pFeedstageLogic) return;
    const bool z = g_pSenderLogic->IsSenderZ();
    const bool v = !z && g_pSenderLogic->IsProcessorV();
    if (const auto* p = item.Get<SSendLayerPos>()) {
        if (z) {
            // A size of 0 by 0 is treated as a removed layer, whose right-eye entry has to go as
            // well.
            if (p->width == 0 && p->height == 0) RemoveRightEye(p->sender, p->layer);
            // Locked adds 2 and keepWH adds 4, so both together give 6.
            const unsigned char flags = (p->locked ? 2 : 0) | (p->keepWH ? 4 : 0);
            g_pFeedstageLogic->SetLayerPositionSize(
                p->sender, p->layer, Inclusive(p->x, p->y, p->width, p->height), flags, false);
        } else if (v) {
            // The record also carries the opacity, which the item lacks; it is read from the layer
            // so that a move leaves it as it was. If the layer can't be read, nothing is sent.
            SHwSenderLayer layer;
            if (!g_pFeedstageLogic->GetLayerInfo(p->sender, p->layer, layer)) return;
            SendCoordinate(p->sender, p->layer, p->locked, p->keepWH, layer.alpha,
                           SVRect32{p->x, p->y, p->width, p->height});
        }
    } else if (const auto* p = item.Get<SSendLayerSignal>()) {
        if (z) {
            g_pFeedstageLogic->SetLayerInput(p->sender, p->layer, p->sourceType, false);
        } else if (v && p->sourceType != 0) {
            // The logic changes the current group's cache: the device is told the same group.
            SVSetInputLayerFeedstage in;
            in.groupIndex = g_pFeedstageLogic->GetCurScreenGroupIndex(p->sender);
            in.layerIndex = p->layer;
            in.slotNum = p->slotNum;
            in.videoIndex = p->sourceIndex;
            g_pFeedstageLogic->SetProcessorInputLayer(p->sender, p->sourceType, &in);
        } else if (v) {
            // Source type 0 reaches this branch: on this class the layer is deleted instead of
            // being given an input.
            SVDeleteLayer del;
            del.groupIndex = g_pFeedstageLogic->GetCurScreenGroupIndex(p->sender);
            del.layerIndex = p->layer;
            g_pFeedstageLogic->DeleteProcessorInputLayer(p->sender, &del);
        }
    } else if (const auto* p = item.Get<SSendLayerAlpha>()) {
        if (z) {
            g_pFeedstageLogic->SetLayerAlpha(p->sender, p->layer, p->opacity, false);
        } else if (v) {
            // The reverse of the position case: the opacity is new, while rectangle and flags come
            // from the layer.
            SHwSenderLayer layer;
            if (!g_pFeedstageLogic->GetLayerInfo(p->sender, p->layer, layer)) return;
            SendCoordinate(p->sender, p->layer, layer.bLocked, layer.bKeepWH, p->opacity,
                           SVRect32{layer.x, layer.y, layer.width, layer.height});
        }
    } else if (const auto* p = item.Get<SSendFinish>()) {
        // From here on the call is the same for every class: a set of
        // neither class still saves, fades and tells the page to redraw.
        int senders[1] = {p->sender};
        g_pFeedstageLogic->SetOutputFinish(senders, 1, true);
        // Emitted on the worker thread; with Qt's default connection type a receiver living in
        // another thread gets it through its event loop.
        emit OpFinished(p->refreshMask);
    } else if (const auto* p = item.Get<SSendCut>()) {
        SSenderVideoAndClipInfo crop = p->crop;
        if (v)
            g_pFeedstageLogic->SetInputVideoClip(p->sender, crop.slotNum, crop.sourceIndex, crop);
        else
            g_pFeedstageLogic->SetSenderCut(p->sender, crop);
    } else if (const auto* p = item.Get<SSendPictureAdj>()) {
        int senders[1] = {p->sender};
        g_pSenderLogic->SetPictureAdj(senders, 1, p->adjust, false);
    } else if (const auto* p = item.Get<SSendFadeEnable>()) {
        g_pFeedstageLogic->SetFadingEnable(p->sender, p->enable, true);
    } else if (const auto* p = item.Get<SSendFadeTime>()) {
        // With alsoEnable, 0 seconds switches fading off, while 0.5 switches it on and is then
        // sent as 500 ms.
        if (p->alsoEnable)
            g_pFeedstageLogic->SetFadingEnable(p->sender, p->seconds > 0.001f, false);
        g_pFeedstageLogic->SetFadingTime(p->sender, static_cast<int>(p->seconds * 1000.0f), true);
    } else if (const auto* p = item.Get<SSendBlackFadeTime>()) {
        int senders[1] = {p->sender};
        g_pSenderLogic->SetBlackFadeTime(senders, 1, static_cast<int>(p->seconds * 1000.0f));
    } else if (const auto* p = item.Get<SSendSaveParam>()) {
        g_pSenderLogic->SaveParamToSender(p->sender);
    }
}
