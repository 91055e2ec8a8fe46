#pragma once
// A 3D eye's input as the devices mark it and as the project keeps it.
#include "HwProcessorVInfo.h"
#include "HwVideoMark.h"
#include "SenderParam.h"

inline SLayerSignal LayerSignalOf(const sVideoMark& m) {
    SLayerSignal r;
    r.slotNumber = m.slotNum;
    r.boardType = m.boardType;
    r.boardIndex = m.boardIndex;
    r.sourceIndex = m.sourceIndex;
    r.sourceType = m.sourceType;
    r.sourceTypeIndex = m.sourecTypeIndex;
    return r;
}

inline void MarkFromLayerSignal(const SLayerSignal& r, sVideoMark& m) {
    m.slotNum = r.slotNumber;
    m.boardType = r.boardType;
    m.boardIndex = r.boardIndex;
    m.sourceIndex = r.sourceIndex;
    m.sourceType = r.sourceType;
    m.sourecTypeIndex = r.sourceTypeIndex;
}

// A processor's left-eye inputs are the inputs of its current group's first
// four layers; a layer the group does not have gives none.
inline void LeftEyesOfLayers(const SScreenGroupVInfo& g, SLayerSignal (&left)[4]) {
    for (int k = 0; k < 4; ++k) {
        left[k] = SLayerSignal();
        if (k >= g.layerCount) continue;
        const SVLayerEntry& l = g.layers[k];
        left[k].slotNumber = l.slotNumber;
        left[k].boardType = l.boardType;
        left[k].boardIndex = l.boardIndex;
        left[k].sourceIndex = l.sourceIndex;
        left[k].sourceType = l.inputNumber;
    }
}
