// Layer changes of video processors, the canvas (output) size, and fitting
// layers to a new canvas.
#include <algorithm>
#include <utility>
#include <vector>

#include "FeedstageLogic.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "IDeviceObjects.h"
#include "ProcessorZDefine.h"
#include "FeedstageDefine.h"

namespace {

// Returned for a null request, for a source that is not a V processor, and when a delete finds no
// cached group to update.
constexpr uint32_t kClassNotServed = 0x80000008u;
constexpr uint32_t kOffline = 0xE0830000u;
// Passed as a layerIndex, this makes DeleteProcessorInputLayer clear the cached group instead of
// shifting one entry out.
constexpr int kAllLayers = 255;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

// The current screen group of the processor's cached record.
SScreenGroupVInfo* CurrentGroup(int index) {
    // Null when the source is not a V processor or has no record. The const_cast lets callers edit
    // the cache in place; the setters below look the group up after the device call, so they hold
    // no pointer across it.
    SProcessorVInfo* v = Src().IsProcessorV() ? Src().VRecord(Src().SenderId(index)) : nullptr;
    return v ? const_cast<SScreenGroupVInfo*>(v->CurGroup()) : nullptr;
}

// The bound is the array size, not layerCount, so the entry just past the last layer can be
// reached. SetProcessorInputLayer needs that to add a layer.
SVLayerEntry* LayerOf(int index, int layer) {
    SScreenGroupVInfo* g = CurrentGroup(index);
    return g && layer >= 0 && layer < kVMaxGroupLayers ? &g->layers[layer] : nullptr;
}

// The layers showing a signal, as a detection counts them.
void Recount(SScreenGroupVInfo& g) {
    // Clamping keeps the scan inside the array if layerCount is negative or too large. Entries
    // past layerCount are not counted, even with bShow set.
    const int n = std::max(0, std::min(g.layerCount, kVMaxGroupLayers));
    g.validLayerCount = uint8_t(
        std::count_if(g.layers, g.layers + n, [](const SVLayerEntry& l) { return l.bShow != 0; }));
}

// The last row or column a layer reaches inside a canvas of n pixels.
int Clipped(int start, int length, int n) {
    // Yields the length left inside the canvas: start 1800, length 400, n 1920 gives min(2199,
    // 1919) - 1800 + 1 = 120. A start of 2000 gives -80, so callers must expect negative results.
    // A negative start is not trimmed.
    return std::min(start + length - 1, n - 1) - start + 1;
}

}  // namespace

// The device is asked first, and a nonzero result returns before the cache is touched. inputNumber
// is not part of the request; it is just recorded in the cached entry, cut to 8 bits.
uint32_t CFeedstageLogic::SetProcessorInputLayer(int index, int inputNumber,
                                                 SVSetInputLayerFeedstage* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    const uint32_t rc = RunInputSteps(
        index, {[&](IProcessorVOP& op, unsigned id) { return op.SetInputLayerFeedstage(id, *r); }},
        false);
    if (rc) return rc;
    if (SVLayerEntry* l = LayerOf(index, r->layerIndex)) {
        l->layerIndex = r->layerIndex;
        l->slotNumber = r->slotNum;
        l->sourceIndex = r->videoIndex;
        l->inputNumber = uint8_t(inputNumber);
        // The processor opens the layer after its last one for a source set
        // there: the record counts it as the next detection would.
        SScreenGroupVInfo* g = CurrentGroup(index);
        // With layerCount 2, setting layer 2 makes it 3, while setting layer 1 leaves it alone.
        // LayerOf has already bounded the index, so the count cannot pass kVMaxGroupLayers here.
        if (g->layerCount == r->layerIndex) ++g->layerCount;
    }
    return 0;
}

uint32_t CFeedstageLogic::SetProcessorInputLayerCoordinate(int index,
                                                           SVSetInputLayerCoordinate* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    const uint32_t rc = RunInputSteps(
        index, {[&](IProcessorVOP& op, unsigned id) { return op.SetInputLayerCoordinate(id, *r); }},
        false);
    if (rc) return rc;
    if (SVLayerEntry* l = LayerOf(index, r->layerIndex)) {
        l->bShow = r->layerFlag0 ? 1 : 0;
        l->bLocked = r->layerFlag1 ? 1 : 0;
        l->bKeepWH = r->layerFlag2 ? 1 : 0;
        l->alpha = r->layerValue2;
        l->x = r->window.x;
        l->y = r->window.y;
        l->width = r->window.width;
        l->height = r->window.height;
        // bShow may have just changed, so the count of shown layers has to be rebuilt.
        Recount(*CurrentGroup(index));
    }
    return 0;
}

// Touches just the ori fields of the cached entry. Position and bShow stay as they were, so no
// recount is needed.
uint32_t CFeedstageLogic::SetProcessorInputLayerOriCoordinate(
    int index, SVSetInputLayerOriginalCoordinate* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    const uint32_t rc = RunInputSteps(index, {[&](IProcessorVOP& op, unsigned id) {
                                          return op.SetInputLayerOriginalCoordinate(id, *r);
                                      }},
                                      false);
    if (rc) return rc;
    if (SVLayerEntry* l = LayerOf(index, r->layerIndex)) {
        l->oriX = r->original.x;
        l->oriY = r->original.y;
        l->oriWidth = r->original.width;
        l->oriHeight = r->original.height;
    }
    return 0;
}

uint32_t CFeedstageLogic::DeleteProcessorInputLayer(int index, SVDeleteLayer* r) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!r) return kClassNotServed;
    const uint32_t rc = RunInputSteps(
        index, {[&](IProcessorVOP& op, unsigned id) { return op.DeleteInputLayer(id, *r); }},
        false);
    if (rc) return rc;
    SScreenGroupVInfo* g = CurrentGroup(index);
    // The processor has already accepted the deletion here, so this error does not mean that the
    // layer is still there.
    if (!g) return kClassNotServed;
    int self = index;
    SetOutputFinish(&self, 1, true);
    const int layer = r->layerIndex;
    // An empty group stays empty rather than counting below zero.
    g->layerCount = std::max(0, std::min(g->layerCount, kVMaxGroupLayers) - 1);
    if (layer == kAllLayers) {
        std::fill(std::begin(g->layers), std::end(g->layers), SVLayerEntry{});
        g->layerCount = 0;
    } else if (layer >= 0 && layer < kVMaxGroupLayers) {
        // Deleting layer 1 moves entry 2 to 1, 3 to 2 and so on. For the last slot the range is
        // empty and nothing moves.
        std::move(g->layers + layer + 1, std::end(g->layers), g->layers + layer);
        // The shift leaves the old last entry in place, so it is blanked to avoid a duplicate.
        g->layers[kVMaxGroupLayers - 1] = SVLayerEntry{};
    }
    // Shifted entries still carry their old index: the former layer 2 now sits in slot 1 and must
    // say 1.
    for (int k = 0; k < g->layerCount; ++k) g->layers[k].layerIndex = k;
    // Must follow the layerCount update, because the recount looks no further than that count.
    Recount(*g);
    return 0;
}

uint32_t CFeedstageLogic::DeleteAllSignalLayers(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return kClassNotServed;
    bool ok = true;
    const int group = GetCurScreenGroupIndex(index);
    // Runs from the top down because a deletion shifts later layers down. Going upwards, deleting
    // 0 would turn layer 1 into 0 and the next step would skip it.
    for (int layer = GetLayerCount(index) - 1; layer >= 0; --layer) {
        SVDeleteLayer r;
        r.groupIndex = group;  // the group whose layers are counted and cleared
        r.layerIndex = layer;
        // The call stands before "&& ok" so that a failed layer does not stop the remaining ones
        // from being tried.
        ok = DeleteProcessorInputLayer(index, &r) == 0 && ok;
    }
    return ok ? 0 : kClassNotServed;
}

uint32_t CFeedstageLogic::DeleteOtherLayerKeepMainLayer(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) return kClassNotServed;
    const int group = GetCurScreenGroupIndex(index);
    for (int n = GetLayerCount(index); n > 1;) {
        SVDeleteLayer r;
        r.groupIndex = group;
        r.layerIndex = n - 1;
        DeleteProcessorInputLayer(index, &r);
        // Progress is judged by the count read again, not by the deletion's result, which is
        // dropped.
        const int left = GetLayerCount(index);
        if (left >= n) break;  // the layer stays: stop rather than ask forever
        n = left;
    }
    // Also reached after the early break, so a return of 0 tells that layer 0 was resized, not
    // that the others are gone.
    return SetMainLayerSizeToSignalSize(index);
}

uint32_t CFeedstageLogic::SetMainLayerSizeToSignalSize(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    SHwSenderLayer main;
    if (!Src().IsProcessorV() || GetLayerCount(index) < 1 || !GetLayerInfo(index, 0, main))
        return kClassNotServed;
    SSignalPosInfo pos;
    pos.slotNum = main.slotNumber;
    pos.boardIndex = main.boardIndex;
    pos.sourceType = main.inputNumber;
    pos.sourceIndex = main.sourceIndex;
    const QSize size = GetInputSignalAddToLayerSize(index, pos);
    SVSetInputLayerCoordinate r;
    r.groupIndex = GetCurScreenGroupIndex(index);
    r.layerIndex = 0;
    // Layer 0 is shown even if it was hidden before. The setter overwrites the flags and alpha
    // together, so the lock, keep-size and alpha values are carried over from the current layer.
    r.layerFlag0 = true;
    r.layerFlag1 = main.bLocked != 0;
    r.layerFlag2 = main.bKeepWH != 0;
    // The request takes alpha as an integer scaled by 10000: 0.5 goes out as 5000, and any
    // remaining fraction is cut off.
    r.layerValue2 = uint16_t(main.alpha * 10000.0f);
    r.window.width = size.width();
    r.window.height = size.height();
    return SetProcessorInputLayerCoordinate(index, &r);
}

// Returns 1 if the sender is offline and otherwise 0; failures of single layers are not reported.
// Layers are cropped at the right and bottom edges, not scaled or moved.
int CFeedstageLogic::SetLayerByCanvas(int index, QSize canvas, bool deleteOutside, bool finish) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderOnline(index)) return 1;
    const int W = canvas.width(), H = canvas.height();
    if (Src().IsProcessorV()) {
        const int group = GetCurScreenGroupIndex(index);
        SSenderOutVideoInfo layers[kVMaxGroupLayers];
        GetProcessorLayerInfo(index, layers);
        // Works on the snapshot from the highest index down, so deleting layer k shifts just those
        // already handled and the lower indexes stay valid.
        for (int k = kVMaxGroupLayers - 1; k >= 0; --k) {
            const SSenderOutVideoInfo& l = layers[k];
            if (!l.width || !l.height) continue;
            const int w = Clipped(l.x, l.width, W), h = Clipped(l.y, l.height, H);
            // Both sides need at least 64 pixels left. On a canvas 1920 wide, a layer at x 1880
            // keeps 40 and fails; one starting beyond the edge gives a negative length and fails
            // too.
            if (w >= 64 && h >= 64) {
                SVSetInputLayerFeedstage input;
                input.groupIndex = group;
                input.layerIndex = k;
                input.slotNum = l.slotNumber;
                input.videoIndex = l.sourceIndex;
                // The source goes first because this call can raise the cached layerCount, and the
                // recount in the coordinate call looks only within that count.
                SetProcessorInputLayer(index, l.inputNumber, &input);
                SVSetInputLayerCoordinate at;
                at.groupIndex = group;
                at.layerIndex = k;
                at.layerFlag0 = true;
                at.layerFlag1 = l.bLocked != 0;
                at.layerFlag2 = l.bKeepWH != 0;
                at.layerValue2 = uint16_t(l.alpha * 10000.0f);
                at.window = SVRect32{l.x, l.y, w, h};
                SetProcessorInputLayerCoordinate(index, &at);
                SVSetInputLayerOriginalCoordinate ori;
                ori.groupIndex = group;
                ori.layerIndex = k;
                // The original window is set to the cropped one, so both agree afterwards.
                ori.original = at.window;
                SetProcessorInputLayerOriCoordinate(index, &ori);
            } else if (deleteOutside) {
                SVDeleteLayer r;
                r.groupIndex = group;
                r.layerIndex = k;
                DeleteProcessorInputLayer(index, &r);
                // Waits 50 ms after each deletion before going on to the next layer.
                Free([] { Src().SleepMicroseconds(50000); });
            }
        }
    } else if (Src().IsSenderZ()) {
        // Read every layer first: freeing one ends the count there, and the
        // layers behind it would no longer be read.
        std::vector<std::pair<int, SHwSenderLayer>> read;
        for (int k = 0, n = GetLayerCount(index); k < n; ++k) {
            SHwSenderLayer l;
            if (GetLayerInfo(index, k, l)) read.emplace_back(k, l);
        }
        for (const auto& [k, l] : read) {
            const int x = l.x, y = l.y;
            const int w = Clipped(x, l.width, W), h = Clipped(y, l.height, H);
            // Qt's QRect includes both corners, so (0,0) to (-1,-1) is 0 by 0: the rect that frees
            // a layer. The same rule puts the -1 in the corner below. deleteOutside is not
            // consulted on this path.
            QRect rect(QPoint(0, 0), QPoint(-1, -1));
            if (x < W && y < H && w >= 64 && h >= 64)
                rect = QRect(QPoint(x, y), QPoint(x + w - 1, y + h - 1));
            SetLayerPositionSize(index, k, rect, 0, true);
        }
    }
    if (finish) {
        int self = index;
        SetOutputFinish(&self, 1, true);
    }
    return 0;
}

uint32_t CFeedstageLogic::SetOutPutSize(int index, int width, int height, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    const bool demo = Src().IsDemo();
    // A demo source skips UpdateInterface. The index is checked before it is used to ask for the
    // online state.
    if ((!demo && !UpdateInterface()) || index < 0 || !Src().IsSenderOnline(index)) return kOffline;
    unsigned int id = Src().SenderId(index);
    if (Src().IsProcessorV()) return SetGroupCanvas(index, width, height, save, false);
    if (!Src().IsSenderZ()) return 0;
    SNewSenderCardInfo* z = Src().ZRecord(id);
    if (!z) return kOffline;
    if (!demo) {
        if (!m_pProcessorZOP) return kOffline;
        SZBackgroundSizeParam r;
        // The request and the cached record take 16-bit sizes, so width and height must lie within
        // 0 to 65535; 65536 would become 0.
        r.width = uint16_t(width);
        r.height = uint16_t(height);
        if (const uint32_t rc =
                Call(m_pProcessorZOP, &IProcessorZOP::SetBackgroundSizeParam, &id, 1, r))
            return rc;
    }
    // A failed save does not stop the cache update, since the new size has already been set; its
    // code is still returned.
    const uint32_t rc = save ? Free([&] { return Src().SaveParamToSenders(&id, 1); }) : 0;
    // The record is looked up again after the calls rather than trusting the earlier pointer.
    if ((z = Src().ZRecord(id))) {
        z->canvasWidth = uint16_t(width);
        z->canvasHeight = uint16_t(height);
    }
    return rc;
}

uint32_t CFeedstageLogic::SetOutPutOriginalSize(int index, int width, int height, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    const bool demo = Src().IsDemo();
    if ((!demo && !UpdateInterface()) || index < 0 || !Src().IsSenderOnline(index)) return kOffline;
    // A source that is not a V processor gets kOffline from here, as there is no Z path for the
    // original size.
    return SetGroupCanvas(index, width, height, save, true);
}

// Does not check the online state itself; both callers do so first. In demo mode the device calls
// and the save are skipped and just the cache changes.
uint32_t CFeedstageLogic::SetGroupCanvas(int index, int width, int height, bool save,
                                         bool original) {
    FEEDSTAGE_LOGIC_GUARD;
    SProcessorVInfo* v = Src().IsProcessorV() ? Src().VRecord(Src().SenderId(index)) : nullptr;
    if (!v) return kOffline;
    unsigned int id = Src().SenderId(index);
    uint32_t rc = 0;
    if (!Src().IsDemo()) {
        if (!m_pProcessorVOP) return kOffline;
        SVSetGroupCanvas r;
        r.groupIndex = v->curGroupIndex;
        r.canvasWidth = width;
        r.canvasHeight = height;
        if (original) {
            SVSetGroupOriginalCanvas o;
            // Copies the shared base fields into the derived request and leaves its own fields as
            // constructed.
            static_cast<SVSetGroupCanvas&>(o) = r;
            rc = Call(m_pProcessorVOP, &IProcessorVOP::SetScreenGroupOriginalCanvas, id, o);
        } else {
            rc = Call(m_pProcessorVOP, &IProcessorVOP::SetScreenGroupCanvas, id, r);
        }
        if (rc) return rc;
        if (save) {
            // Sent before the save; its result is dropped, so rc reflects the save alone.
            Call(m_pProcessorVOP, &IProcessorVOP::SetBatchOperation, id);
            rc = Free([&] { return Src().SaveParamToSenders(&id, 1); });
        }
    }
    // No reply carries the original canvas: the cache keeps what was set.
    v = Src().IsProcessorV() ? Src().VRecord(id) : nullptr;
    // Reached even when the save failed, because the canvas call itself succeeded.
    if (SScreenGroupVInfo* g = v ? const_cast<SScreenGroupVInfo*>(v->CurGroup()) : nullptr) {
        (original ? g->originalCanvasWidth : g->canvasWidth) = width;
        (original ? g->originalCanvasHeight : g->canvasHeight) = height;
    }
    return rc;
}
