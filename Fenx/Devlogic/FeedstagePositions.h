#pragma once
// An input's position as the pages name it and as the processor marks it:
// the same five fields, the mark's two further ones zero.
#include "HwVideoMark.h"
#include "SenderParam.h"

inline SSignalPosInfo PosOfMark(const sVideoMark& m) {
    SSignalPosInfo p;
    p.slotNum = m.slotNum;
    p.boardType = m.boardType;
    p.boardIndex = m.boardIndex;
    p.sourceType = m.sourceType;
    p.sourceIndex = m.sourceIndex;
    return p;
}

inline sVideoMark MarkOfPos(const SSignalPosInfo& p) {
    sVideoMark m;
    m.slotNum = p.slotNum;
    m.boardType = p.boardType;
    m.boardIndex = p.boardIndex;
    m.sourceType = p.sourceType;
    m.sourceIndex = p.sourceIndex;
    return m;
}
