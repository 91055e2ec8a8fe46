// The page's own copy of the layers and the layer operations that queue
// their changes for the device.
#include <QThread>

#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"

using namespace feedstage;

namespace {
constexpr uint32_t kYallorin = 0x20017;
// Fewer canvas pixels than this right of or below a layer's corner and the
// layer is removed.
constexpr int kMinVisible = 64;

bool Matches(const SLocalLayerInfo& r, int layer) {
    return r.layerIndex == layer;
}

SSendLayerSignal SignalRecord(int sender, int layer, const SSignalPosInfo& s) {
    SSendLayerSignal r;
    r.sender = sender;
    r.layer = layer;
    r.slotNum = s.slotNum;
    r.boardType = s.boardType;
    r.boardIndex = s.boardIndex;
    r.sourceIndex = s.sourceIndex;
    r.sourceType = s.sourceType;
    return r;
}

// Removes the first record of a layer index (none: nothing).
void RemoveFirst(QList<SLocalLayerInfo>* list, int layer) {
    if (!list) return;
    for (int i = 0; i < list->size(); ++i)
        if (Matches(list->at(i), layer)) {
            list->removeAt(i);
            return;
        }
}

bool OnInterfaceThread(const QObject* o) {
    return QThread::currentThread() == o->thread();
}
}  // namespace

// Looks the sender up without creating an entry, so null tells the setters that the sender has no
// list yet. The pointer leads into the map itself: do not keep it across a removal of the entry.
QList<SLocalLayerInfo>* CModuleDataFeedstage::Layers(int sender) {
    auto it = m_mapLocalLayer.find(sender);
    return it == m_mapLocalLayer.end() ? nullptr : &it.value();
}

const QList<SLocalLayerInfo>* CModuleDataFeedstage::Layers(int sender) const {
    auto it = m_mapLocalLayer.constFind(sender);
    return it == m_mapLocalLayer.constEnd() ? nullptr : &it.value();
}

// Hands out a copy, so a change has to go back through one of the setters. An unknown sender or
// layer gives a default record, with nothing to tell the caller that it was missing.
SLocalLayerInfo CModuleDataFeedstage::GetLocalLayerInfo(int sender, int layer) const {
    const QList<SLocalLayerInfo>* list = Layers(sender);
    if (!list || layer == -1) return {};
    for (const SLocalLayerInfo& r : *list)
        if (Matches(r, layer)) return r;
    return {};
}

// Updates the signal or creates the layer. A source type of 0 is ignored, so this cannot be used
// to clear a signal; the delete operations queue an empty signal instead.
void CModuleDataFeedstage::SetLocalLayerSignalType(int sender, int layer, SSignalPosInfo signal) {
    if (signal.sourceType == 0) return;
    QList<SLocalLayerInfo>& list = m_mapLocalLayer[sender];
    bool found = false;
    for (SLocalLayerInfo& r : list)
        if (Matches(r, layer)) {
            r.SetSignal(signal);
            found = true;
        }
    if (found) return;
    SLocalLayerInfo r;
    r.layerIndex = layer;
    r.SetSignal(signal);
    // The size is not known yet. It must not be 0, since GetLocalLayerCount stops at a zero size;
    // -1 keeps the new layer counted until SetLocalLayerPosition fills it in.
    r.x = r.y = r.width = r.height = -1;
    list.append(r);
}

// A zero width or height means removal. Otherwise a record is created only if the sender has no
// list at all; in an existing list an unknown layer is left out, which is why callers that may add
// a layer set its signal first.
void CModuleDataFeedstage::SetLocalLayerPosition(int sender, int layer, QRect rect) {
    QList<SLocalLayerInfo>* list = Layers(sender);
    if (rect.width() == 0 || rect.height() == 0) {
        RemoveFirst(list, layer);
        return;
    }
    if (!list) {
        SLocalLayerInfo r;
        r.layerIndex = layer;
        r.sourceType = 1;
        r.x = rect.left();
        r.y = rect.top();
        r.width = rect.width();
        r.height = rect.height();
        m_mapLocalLayer[sender].append(r);
        return;
    }
    for (SLocalLayerInfo& r : *list)
        if (Matches(r, layer)) {
            r.x = rect.left();
            r.y = rect.top();
            r.width = rect.width();
            r.height = rect.height();
        }
}

// With max set, rect is the geometry to come back to and the current position stays as it is;
// without it, rect becomes the current position. Moving the layer on the device is up to the
// caller.
void CModuleDataFeedstage::SetLocalLayerToMax(int sender, int layer, bool max, QRect rect) {
    QList<SLocalLayerInfo>* list = Layers(sender);
    if (!list) return;
    for (SLocalLayerInfo& r : *list)
        if (Matches(r, layer)) {
            r.bMax = max;
            if (max) {
                r.preMaxX = rect.left();
                r.preMaxY = rect.top();
                r.preMaxWidth = rect.width();
                r.preMaxHeight = rect.height();
            } else {
                r.x = rect.left();
                r.y = rect.top();
                r.width = rect.width();
                r.height = rect.height();
            }
            return;
        }
}

void CModuleDataFeedstage::SetLocalLayerAspectRatio(int sender, int layer, bool keep) {
    QList<SLocalLayerInfo>* list = Layers(sender);
    if (!list) return;
    for (SLocalLayerInfo& r : *list)
        if (Matches(r, layer)) {
            r.bKeepWH = keep;
            return;
        }
}

void CModuleDataFeedstage::SetLocalLayerAlpha(int sender, int layer, float transparency) {
    QList<SLocalLayerInfo>* list = Layers(sender);
    if (!list) return;
    bool found = false;
    for (SLocalLayerInfo& r : *list)
        if (Matches(r, layer)) {
            r.transparency = transparency;
            found = true;
        }
    // A layer missing from an existing list is added here, with the transparency as its only known
    // value besides the index.
    if (found) return;
    SLocalLayerInfo r;
    r.layerIndex = layer;
    r.transparency = transparency;
    list->append(r);
}

void CModuleDataFeedstage::SetLocalLayerLocked(int sender, int layer, bool locked) {
    QList<SLocalLayerInfo>* list = Layers(sender);
    if (!list) return;
    for (SLocalLayerInfo& r : *list)
        if (Matches(r, layer)) r.bLocked = locked;
}

// The three setters make sure that a record exists, then the whole record is overwritten so that
// flags and saved rectangles come along too. The signal goes first because it can create the
// record that the position step looks for.
void CModuleDataFeedstage::SetLocalLayerInfo(int sender, int layer, SLocalLayerInfo& info) {
    if (layer < 0) return;
    SetLocalLayerSignalType(sender, layer, info.Signal());
    SetLocalLayerPosition(sender, layer, info.Rect());
    SetLocalLayerAlpha(sender, layer, info.transparency);
    QList<SLocalLayerInfo>* list = Layers(sender);
    if (!list) return;
    for (SLocalLayerInfo& r : *list)
        if (Matches(r, layer)) {
            r = info;
            // The info may come from another layer, as when InsertLocalLayer and DeleteLocalLayer
            // shift records, so its own index must not survive the copy.
            r.layerIndex = layer;
            return;
        }
}

// Counts only up to the first record of zero size, in list order: widths 100, 0, 200 give 1. The
// loops over layer indexes take their bound from here, so records behind such a gap are not
// visited.
int CModuleDataFeedstage::GetLocalLayerCount(int sender) const {
    const QList<SLocalLayerInfo>* list = Layers(sender);
    if (!list) return 0;
    int n = 0;
    for (const SLocalLayerInfo& r : *list) {
        if (r.width == 0 || r.height == 0) break;
        ++n;
    }
    return n;
}

bool CModuleDataFeedstage::IsTopLayer(int sender, int layer) const {
    const QList<SLocalLayerInfo>* list = Layers(sender);
    if (!list) return false;
    // Goes by the highest layer index and not by list position, so the order of the records does
    // not matter.
    int top = -1;
    for (const SLocalLayerInfo& r : *list) top = qMax(top, r.layerIndex);
    return layer == top;
}

int CModuleDataFeedstage::FindLocalLayerBySigType(int sender, unsigned char type) const {
    const int n = GetLocalLayerCount(sender);
    for (int i = 0; i < n; ++i) {
        const SLocalLayerInfo r = GetLocalLayerInfo(sender, i);
        if (r.sourceType == type && r.width != 0 && r.height != 0) return r.layerIndex;
    }
    return -1;
}

// Shifts the layers from the top down so that none is overwritten before it has been copied: with
// three layers and an insert at 1, 2 goes to 3, then 1 to 2, and info lands on 1. The new layer
// becomes the selected one. Only the local copy changes; nothing is queued.
void CModuleDataFeedstage::InsertLocalLayer(int sender, int layer, SLocalLayerInfo& info) {
    if (layer < 0) return;
    for (int d = GetLocalLayerCount(sender); d > layer; --d) {
        SLocalLayerInfo below = GetLocalLayerInfo(sender, d - 1);
        SetLocalLayerInfo(sender, d, below);
    }
    SetLocalLayerInfo(sender, layer, info);
    SetCurSelectLayer(sender, layer);
}

void CModuleDataFeedstage::DeleteLocalLayer(int sender, int layer, bool select) {
    const SLocalLayerInfo rec = GetLocalLayerInfo(sender, layer);
    QList<SLocalLayerInfo>* list = Layers(sender);
    // A record without a size takes no part in the shifting: it is just dropped, and the selection
    // stays.
    if (rec.width == 0 || rec.height == 0) {
        RemoveFirst(list, layer);
        return;
    }
    if (layer < 0 || !list) return;
    const int n = GetLocalLayerCount(sender);
    // Closes the hole from below, each layer taking over the one above: deleting 1 of four copies
    // 2 to 1 and 3 to 2. The former top layer is then there twice, and the removal after the loop
    // takes away its last copy.
    for (int k = layer; k <= n - 2; ++k) {
        SLocalLayerInfo above = GetLocalLayerInfo(sender, k + 1);
        SetLocalLayerInfo(sender, k, above);
    }
    if (n - 1 >= 0 && n - 1 < list->size()) list->removeAt(n - 1);
    if (!select) return;
    const int left = GetLocalLayerCount(sender);
    // The selection moves to the new top layer, whichever one was deleted, or to -1 when none is
    // left.
    SetCurSelectLayer(sender, left > 0 ? left - 1 : -1);
    if (!g_pRuntimeData) return;
    SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    // A selected signal node follows the selection and takes the signal of the last remaining
    // layer; other node types are left alone.
    if (node.nodeType != EnSignalNode || list->isEmpty()) return;
    const SLocalLayerInfo& last = list->last();
    node.nodeSignalInfo.slotNum = last.slotNum;
    node.nodeSignalInfo.boardType = last.boardType;
    node.nodeSignalInfo.boardIndex = last.boardIndex;
    node.nodeSignalInfo.sourceType = last.sourceType;
    node.nodeSignalInfo.sourceIndex = last.sourceIndex;
    g_pRuntimeData->SetCurSelectNode(node);
}

void CModuleDataFeedstage::DeleteAllLocalLayer(int sender) {
    // Going from the top down leaves nothing to shift in each step. The clear afterwards removes
    // records that the count did not reach because of a gap.
    for (int k = GetLocalLayerCount(sender) - 1; k >= 0; --k) DeleteLocalLayer(sender, k, true);
    if (QList<SLocalLayerInfo>* list = Layers(sender)) list->clear();
    SetCurSelectLayer(sender, -1);
}

// The selection is stored under the sender's id, unlike the layer lists, which are stored under
// its index. An unknown sender or one without a selection gives -1.
int CModuleDataFeedstage::GetCurSelectLayer(int sender) const {
    const CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!s) return -1;
    return m_mapCurLayer.value(s->GetId(), -1);
}

void CModuleDataFeedstage::SetCurSelectLayer(int sender, int layer) {
    const CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (s) m_mapCurLayer[s->GetId()] = layer;
}

// Normally the sender's own canvas. For a bypassed kYallorin sender with exactly one layer on the
// device, the size of that layer counts instead. An unknown sender gives an invalid size, which
// callers test with isValid().
QSize CModuleDataFeedstage::GetEffectiveCanvasSize(int sender) const {
    const CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!s) return {};
    QSize canvas = s->GetCanvasSize();
    if (g_pSenderLogic && g_pFeedstageLogic &&
        g_pSenderLogic->GetSenderTypeValue(sender) == kYallorin &&
        g_pSenderLogic->IsSenderByPass(sender) && g_pFeedstageLogic->GetLayerCount(sender) == 1) {
        SHwSenderLayer l;
        if (g_pFeedstageLogic->GetLayerInfo(sender, 0, l)) canvas = QSize(l.width, l.height);
    }
    return canvas;
}

// ---- operations that also queue

void CModuleDataFeedstage::QueueLayerSignal(int sender, int layer, const SSignalPosInfo& signal) {
    Append(SDataToSend::Make(SDataToSend::kLayerSignal, SignalRecord(sender, layer, signal)));
}

// Changes the local copy first and then queues the same rectangle, together with the lock and
// ratio flags read back from the record. A zero-sized rect removes the local layer and still goes
// out, which is how the delete operations clear an index on the device. A throttled call that
// comes too early does nothing at all, neither locally nor in the queue.
void CModuleDataFeedstage::SetLayerPosition(int sender, int layer, QRect rect, bool throttle) {
    if (throttle) {
        // One stamp serves all senders and layers, and only throttled calls look at it or renew
        // it. The subtraction is unsigned, so a clock that has gone back lets the call through: 10
        // minus 86399990 wraps to 4208567316, far above 51.
        if (static_cast<uint32_t>(MsecsOfDay()) - static_cast<uint32_t>(m_positionStamp) < 51)
            return;
        m_positionStamp = MsecsOfDay();
    }
    SetLocalLayerPosition(sender, layer, rect);
    const SLocalLayerInfo rec = GetLocalLayerInfo(sender, layer);
    SSendLayerPos p;
    p.sender = sender;
    p.layer = layer;
    p.x = rect.left();
    p.y = rect.top();
    p.width = rect.width();
    p.height = rect.height();
    p.locked = rec.bLocked;
    p.keepWH = rec.bKeepWH;
    Append(SDataToSend::Make(SDataToSend::kLayerPos, p));
}

// The local setter ignores a source type of 0, but the signal is queued all the same.
void CModuleDataFeedstage::SetLayerSignalType(int sender, int layer, SSignalPosInfo signal) {
    SetLocalLayerSignalType(sender, layer, signal);
    QueueLayerSignal(sender, layer, signal);
}

void CModuleDataFeedstage::SetLayerAlpha(int sender, int layer, float transparency) {
    SetLocalLayerAlpha(sender, layer, transparency);
    // The page keeps transparency and the device takes opacity: 0.25 here is sent as 0.75.
    // UpdateSenderLayerInfos turns it back the same way.
    float opacity = 1.0f - transparency;
    // Only the Yallorin blends its bottom layer.
    if (layer == 0 && (!g_pSenderLogic || g_pSenderLogic->GetSenderTypeValue(sender) != kYallorin))
        opacity = 1.0f;
    Append(SDataToSend::Make(SDataToSend::kLayerAlpha, SSendLayerAlpha{sender, layer, opacity}));
}

void CModuleDataFeedstage::SetLayerAspectRatio(int sender, int layer, bool keep) {
    SetLocalLayerAspectRatio(sender, layer, keep);
    if (keep && g_pFeedstageLogic) {
        const QRect r = g_pFeedstageLogic->GetKeepRatioWHRect(
            sender, layer, GetLocalLayerInfo(sender, layer).Rect(), enKeepTopLeft);
        SetLayerPosition(sender, layer, r, true);
    }
    // The throttled call above may have been dropped, so the record is read again and queued in
    // any case; otherwise the new flag might not reach the device.
    const SLocalLayerInfo rec = GetLocalLayerInfo(sender, layer);
    SSendLayerPos p{sender, layer, rec.x, rec.y, rec.width, rec.height, rec.bLocked, rec.bKeepWH};
    Append(SDataToSend::Make(SDataToSend::kLayerPos, p));
}

void CModuleDataFeedstage::SetLayerToLocked(int sender, int layer, bool locked) {
    // The flag has to be stored first: it travels with the position, and SetLayerPosition reads it
    // from the record.
    SetLocalLayerLocked(sender, layer, locked);
    SetLayerPosition(sender, layer, GetLocalLayerInfo(sender, layer).Rect(), true);
}

// Acts only on a change of state. A second maximize would otherwise save the full canvas as the
// rectangle to come back to.
void CModuleDataFeedstage::SetLayerToMax(int sender, int layer, bool max) {
    const QSize canvas = GetEffectiveCanvasSize(sender);
    if (!canvas.isValid()) return;
    const SLocalLayerInfo rec = GetLocalLayerInfo(sender, layer);
    if (max && !rec.bMax) {
        SetLocalLayerToMax(sender, layer, true, rec.Rect());
        SetLayerPosition(sender, layer, QRect(QPoint(0, 0), canvas), false);
    } else if (!max && rec.bMax) {
        // This sets the current geometry to zero for a moment, so the restore works from rec, the
        // copy taken before, and the position must follow at once.
        SetLocalLayerToMax(sender, layer, false, QRect());
        int w = rec.preMaxWidth, h = rec.preMaxHeight;
        // The canvas may have become smaller since the layer was maximized: from x 1500 with width
        // 800 on a canvas of 1920, the width is cut to 420.
        if (rec.preMaxX + w > canvas.width()) w = canvas.width() - rec.preMaxX;
        if (rec.preMaxY + h > canvas.height()) h = canvas.height() - rec.preMaxY;
        SetLayerPosition(sender, layer, QRect(rec.preMaxX, rec.preMaxY, w, h), false);
    }
}

// Queues the signal and position of each counted layer again and returns their number. The
// positions go unthrottled, since with throttling the layers after the first would be dropped.
int CModuleDataFeedstage::SendAllLayerData(int sender) {
    const int n = GetLocalLayerCount(sender);
    for (int k = 0; k < n; ++k) {
        const SLocalLayerInfo rec = GetLocalLayerInfo(sender, k);
        SetLocalLayerSignalType(sender, k, rec.Signal());
        QueueLayerSignal(sender, k, rec.Signal());
        SetLayerPosition(sender, k, rec.Rect(), false);
    }
    return n;
}

// Removes the layer from the local copy, then tells the device in the way its class needs. An
// index outside the counted layers is ignored.
void CModuleDataFeedstage::DeleteOneLayer(int sender, int layer) {
    if (layer < 0 || layer >= GetLocalLayerCount(sender)) return;
    DeleteLocalLayer(sender, layer, true);
    if (!g_pSenderLogic) return;
    if (g_pSenderLogic->IsSenderZ()) {
        // A Z-class sender takes its layers again from the shifted copy and
        // loses the old top index.
        const int n = GetLocalLayerCount(sender);
        for (int k = 0; k < n; ++k) {
            const SLocalLayerInfo rec = GetLocalLayerInfo(sender, k);
            QueueLayerSignal(sender, k, rec.Signal());
            SetLayerPosition(sender, k, rec.Rect(), false);
        }
        // After the deletion n equals the old top index: with three layers and 0 deleted, 0 and 1
        // have been sent again and 2 is cleared here.
        QueueLayerSignal(sender, n, SSignalPosInfo{});
        SetLayerPosition(sender, n, QRect(), false);
        RunLater(this, 1000, [] {
            // The globals are tested again because this runs a second later, and the current
            // sender is read at that time too.
            if (g_pSenderLogic && g_pProjectData)
                DetectOneBesideBar(g_pSenderLogic, g_pProjectData->GetCurSenderIndex(), nullptr);
            HostRefresh(0x800);
        });
    } else if (g_pSenderLogic->IsProcessorV()) {
        QueueLayerSignal(sender, layer, SSignalPosInfo{});
    }
}

void CModuleDataFeedstage::DeleteAllLayer(int sender) {
    if (g_pSenderLogic && g_pSenderLogic->IsSenderZ()) {
        // The count is taken before the loop because the empty rectangle also removes each local
        // record, so the list shrinks on the way.
        const int n = GetLocalLayerCount(sender);
        for (int k = 0; k < n; ++k) {
            QueueLayerSignal(sender, k, SSignalPosInfo{});
            SetLayerPosition(sender, k, QRect(), false);
        }
        SHwSender3D settings;
        if (g_pSenderLogic->GetSender3DInfo(sender, settings)) {
            for (sVideoMark& m : settings.rightEyeInputNumber) m = sVideoMark{};
            g_pSenderLogic->SetSender3DInfo(sender, settings, true);
        }
    } else if (g_pSenderLogic && g_pSenderLogic->IsProcessorV()) {
        DeleteAllLocalLayer(sender);
        if (g_pFeedstageLogic) {
            SVDeleteLayer all;
            all.groupIndex = g_pFeedstageLogic->GetCurScreenGroupIndex(sender);
            all.layerIndex = 255;
            g_pFeedstageLogic->DeleteProcessorInputLayer(sender, &all);
        }
    }
    SetCurSelectLayer(sender, -1);
}

// Works in two passes: layers with too little left on the canvas are deleted, then those reaching
// over the right or bottom edge are trimmed. The changes are queued as well. Returns whether any
// layer was changed.
bool CModuleDataFeedstage::DealOutOfCanvasLayer(int sender) {
    const QSize canvas = GetEffectiveCanvasSize(sender);
    if (!canvas.isValid()) return false;
    const int W = canvas.width(), H = canvas.height();
    bool changed = false;
    int i = 0;
    while (i < GetLocalLayerCount(sender)) {
        const SLocalLayerInfo rec = GetLocalLayerInfo(sender, i);
        // On a canvas 1920 wide a layer at x 1856 has 64 pixels and stays, while one at 1857 has
        // 63 and goes.
        if (W - rec.x < kMinVisible || H - rec.y < kMinVisible) {
            const int before = GetLocalLayerCount(sender);
            DeleteOneLayer(sender, i);
            changed = true;
            // The later layers have moved down; a list with a gap at i may
            // not shrink, and is then passed over.
            if (GetLocalLayerCount(sender) < before) continue;
        }
        ++i;
    }
    const int n = GetLocalLayerCount(sender);
    for (int k = 0; k < n; ++k) {
        const SLocalLayerInfo rec = GetLocalLayerInfo(sender, k);
        if (rec.x + rec.width <= W && rec.y + rec.height <= H) continue;
        // Only the size is cut, the corner stays: x 1800 with width 300 on 1920 becomes width 120.
        // Deleting first matters, since a corner beyond the edge would give a size of zero or
        // less.
        const int w = qMin(rec.width, W - rec.x), h = qMin(rec.height, H - rec.y);
        SetLayerPosition(sender, k, QRect(rec.x, rec.y, w, h), false);
        changed = true;
    }
    return changed;
}

// ---- reload from the logic layer

void CModuleDataFeedstage::UpdateSenderLayerInfos(int sender) {
    // Brings the local copy in line with the device: layers are overwritten one by one, surplus
    // ones deleted, and the result fitted to the canvas. Without a valid canvas the local copy is
    // left as it was.
    if (sender < 0) return;
    if (!OnInterfaceThread(this)) {
        // The preset loader reloads from its worker: the local copy belongs
        // to the interface thread, so the reload runs there.
        QMetaObject::invokeMethod(
            this, [this, sender] { UpdateSenderLayerInfos(sender); }, Qt::QueuedConnection);
        return;
    }
    // A window added or moved on the page and still on its way to the
    // device would be taken back until the record has it.
    if (IsSendingData()) {
        m_heldReloads.insert(sender);
        return;
    }
    const QSize canvas = GetEffectiveCanvasSize(sender);
    if (!canvas.isValid() || !g_pFeedstageLogic) return;
    const int n = g_pFeedstageLogic->GetLayerCount(sender);
    for (int i = 0; i < n; ++i) {
        SHwSenderLayer l;
        if (!g_pFeedstageLogic->GetLayerInfo(sender, i, l)) continue;
        // Must be read before the setters below, which overwrite the maximized and lock state
        // needed further down.
        const SLocalLayerInfo old = GetLocalLayerInfo(sender, i);
        SSignalPosInfo sig;
        sig.slotNum = l.slotNumber;
        sig.boardType = 0;
        sig.boardIndex = l.boardIndex;
        sig.sourceType = l.inputNumber;
        sig.sourceIndex = l.sourceIndex;
        SetLocalLayerSignalType(sender, i, sig);
        const QRect device(l.x, l.y, l.width, l.height);
        SetLocalLayerPosition(sender, i, device);
        // A layer stays maximized only while the device still shows it at canvas size; its saved
        // rectangle is handed in again because the call rewrites it. Otherwise the flag is
        // dropped.
        if (old.bMax && QSize(l.width, l.height) == canvas)
            SetLocalLayerToMax(sender, i, true,
                               QRect(old.preMaxX, old.preMaxY, old.preMaxWidth, old.preMaxHeight));
        else
            SetLocalLayerToMax(sender, i, false, device);
        SetLocalLayerAlpha(sender, i, 1.0f - l.alpha);
        // A device that does not report a valid lock state leaves the local one in force.
        SetLocalLayerLocked(sender, i, l.bLockValid ? l.bLocked : old.bLocked);
        SetLocalLayerAspectRatio(sender, i, l.bKeepWH);
    }
    // Deletes at the same index again and again, since the layers above move down: with five local
    // and three on the device, index 3 is deleted twice.
    for (int count = GetLocalLayerCount(sender); count > qMax(n, 0);) {
        DeleteLocalLayer(sender, qMax(n, 0), true);
        const int after = GetLocalLayerCount(sender);
        if (after >= count) break;  // a gap at n: nothing more to take away
        count = after;
    }
    DealOutOfCanvasLayer(sender);
    if (g_pSenderLogic && g_pSenderLogic->IsSupportSplitLine(sender)) {
        SHwSenderSpiltLineData lines;
        g_pFeedstageLogic->GetSplitLineInfo(sender, lines);
        // The counts come from the device: never past the record's room.
        lines.horiCount = qMin<uint16_t>(lines.horiCount, SPLIT_LINE_SLOTS);
        lines.vertCount = qMin<uint16_t>(lines.vertCount, SPLIT_LINE_SLOTS);
        m_mapSplitLine[sender] = QList<SHwSenderSpiltLineData>{lines};
        // One empty selection per valid group, so a line selected before the reload is no longer
        // selected.
        QList<SSelectSplitLineInfo> sel;
        for (int g = g_pSenderLogic->GetValidGroupCount(sender); g > 0; --g)
            sel << SSelectSplitLineInfo{};
        m_mapSelectSplitLine[sender] = sel;
        DealOutOfCanvasSplitLine(sender);
    }
}

void CModuleDataFeedstage::UpdateAllSendersLayerInfos() {
    if (!OnInterfaceThread(this)) {
        QMetaObject::invokeMethod(
            this, [this] { UpdateAllSendersLayerInfos(); }, Qt::QueuedConnection);
        return;
    }
    const int count = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    for (int s = 0; s < count; ++s) UpdateSenderLayerInfos(s);
    // Drops entries of senders that no longer exist: with a count of 2, keys 0 and 1 stay. erase()
    // returns the next iterator, so the walk goes on without touching the erased one.
    auto prune = [count](auto& map) {
        for (auto it = map.begin(); it != map.end();)
            it = it.key() >= count ? map.erase(it) : std::next(it);
    };
    prune(m_mapLocalLayer);
    prune(m_mapSplitLine);
    prune(m_mapSelectSplitLine);
}
