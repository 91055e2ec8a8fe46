// The original (unscaled) layer rectangles and the joint offsets, read from
// the cached records.
#include <algorithm>

#include "FeedstageLogic.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"

namespace {

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

constexpr int kVLayers = 64;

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
    if (!Src().IsProcessorV() || !out) return false;
    const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
    if (!v || v->groups.empty()) return false;
    const SVScreenGroupInfo& g = v->groups.front();
    for (int i = 0; i < kVLayers; ++i) out[i] = OriginalOf(g.layers[i]);
    return true;
}

// The Z record keeps no original rectangles: a Z sender answers false.
bool CFeedstageLogic::GetOriginalLayerInfo(int index, int layer, SHwSenderOriginalLayer& out) {
    if (!Src().IsProcessorV() || layer < 0 || layer >= kVLayers) return false;
    const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
    const SVScreenGroupInfo* g = v ? v->CurGroup() : nullptr;
    if (!g) return false;
    out = OriginalOf(g->layers[layer]);
    return true;
}

// The first joined input (DVI 80/81 or SDI 96/97) laid out as a two-by-two
// joint of its picture.
bool CFeedstageLogic::GetSenderJointOffsetData(int index, SHwSenderJointOffset& offset) {
    if (Src().IsProcessorV()) return false;
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    if (!z) return false;
    const SZJointGroup* block = nullptr;
    for (const SZJointGroup& j : z->jointGroups)
        if (j.jointIndex == 80 || j.jointIndex == 81 || j.jointIndex == 96 || j.jointIndex == 97) {
            block = &j;
            break;
        }
    if (!block) return false;
    offset = SHwSenderJointOffset();
    offset.inputCode = block->jointIndex;
    offset.totalWidth = block->jointX;
    offset.partCount = uint8_t(std::min<int>(block->itemCount, 4));
    SSenderVideoAndClipInfo cut;
    GetCutInfo(index, block->jointIndex, cut);
    offset.pictureWidth = cut.signalWidth;
    offset.pictureHeight = cut.signalHeight;
    const uint16_t w = uint16_t(cut.signalWidth / 2), h = uint16_t(cut.signalHeight / 2);
    for (int i = 0; i < offset.partCount; ++i) {
        auto& p = offset.parts[i];
        p.number = block->items[i].item0;
        p.enabled = block->items[i].item1;
        p.word = block->items[i].words[0];
        p.x = p.x2 = uint16_t((i % 2) * w);
        p.y = p.y2 = uint16_t((i / 2) * h);
        p.width = w;
        p.height = h;
    }
    return true;
}
