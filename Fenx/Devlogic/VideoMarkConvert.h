#pragma once
// A 3D eye's input as the devices mark it and as the project keeps it.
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
