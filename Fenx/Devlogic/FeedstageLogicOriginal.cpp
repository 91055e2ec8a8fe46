// The original (unscaled) layer rectangles, read from the cached records.
#include "FeedstageLogic.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "ProcessorZDefine.h"

namespace {

// Reads the unscaled layer rectangles from the cached records, as a whole array for a processor or
// one layer at a time for either record kind.
CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

constexpr int kVLayers = 64;

// Narrows the record's values to the 16 bits of the output fields.
SHwSenderOriginalLayer OriginalOf(const SVLayerEntry& l) {
    SHwSenderOriginalLayer o;
    o.x = uint16_t(l.oriX);
    o.y = uint16_t(l.oriY);
    o.width = uint16_t(l.oriWidth);
    o.height = uint16_t(l.oriHeight);
    return o;
}

}  // namespace

// Screen group 0 holds the original rectangles, whatever group is current.
bool CFeedstageLogic::GetProcessorOriLayerInfo(int index, SHwSenderOriginalLayer* out) {
    FEEDSTAGE_LOGIC_GUARD;
    // The out array needs 64 entries, since all of them are written, including those of unused
    // layers.
    if (!Src().IsProcessorV() || !out) return false;
    const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
    // The empty test must precede front(), which is undefined on an empty vector.
    if (!v || v->groups.empty()) return false;
    const SScreenGroupVInfo& g = v->groups.front();
    for (int i = 0; i < kVLayers; ++i) out[i] = OriginalOf(g.layers[i]);
    return true;
}

bool CFeedstageLogic::GetOriginalLayerInfo(int index, int layer, SHwSenderOriginalLayer& out) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV()) {
        const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
        // A Z record is bounded at 32 layers, a V record at 64.
        if (!z || layer < 0 || layer >= 32) return false;
        const SZOriginalLayer& o = z->originalLayers[layer];
        out.x = o.x;
        out.y = o.y;
        out.width = o.width;
        out.height = o.height;
        return true;
    }
    if (layer < 0 || layer >= kVLayers) return false;
    const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
    // Takes the rectangle from the current group, unlike the array reader above, and fails when
    // there is none.
    const SScreenGroupVInfo* g = v ? v->CurGroup() : nullptr;
    if (!g) return false;
    out = OriginalOf(g->layers[layer]);
    return true;
}
