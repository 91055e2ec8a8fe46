#pragma once
// How the video-source logic reads the Z-family record the engine keeps:
// the boards of the current protocol (newInputBoards, none on a sender of
// the old protocol), the old protocol's board descriptors (the sub-board
// types), the HDMI/DP switch flag and the inputs in use.
#include <algorithm>
#include <cstdint>

#include "ProcessorZDefine.h"

namespace ZRec {

constexpr int kInputs = 32;
constexpr int kBoards = 4;

struct SBoard {
    uint16_t slot = 0;
    uint16_t type = 0;
    uint8_t inputCount = 0;
    uint8_t inputNumbers[9] = {};
};

inline uint8_t InputNumber(const SNewSenderCardInfo& z, int k) {
    return k >= 0 && k < kInputs ? z.inputs[k].inputBoard : 0;
}
inline uint8_t InputStatus(const SNewSenderCardInfo& z, int k) {
    return k >= 0 && k < kInputs ? z.inputs[k].inputValid : 0;
}
// Stored board records of the current protocol (the engine keeps four at most).
inline int BoardCount(const SNewSenderCardInfo& z) {
    return std::min<int>(z.newBoardCount, kBoards);
}
// The reported count, which may name more records than are stored.
inline int ReportedBoardCount(const SNewSenderCardInfo& z) {
    return z.newBoardCount;
}
inline SBoard Board(const SNewSenderCardInfo& z, int i) {
    SBoard b;
    if (i < 0 || i >= kBoards) return b;
    const SZNewInputBoard& s = z.newInputBoards[i];
    b.slot = s.boardSlot;
    b.type = s.boardType;
    b.inputCount = s.inputCount;
    std::copy(std::begin(s.inputNumbers), std::end(s.inputNumbers), b.inputNumbers);
    return b;
}
// Board descriptors of the old protocol.
inline int OldBoardCount(const SNewSenderCardInfo& z) {
    return std::min<int>(z.subBoardCount, kBoards);
}
inline uint16_t OldBoardType(const SNewSenderCardInfo& z, int d) {
    return d >= 0 && d < OldBoardCount(z) ? z.subBoards[d].boardType : 0;
}
inline bool HdmiDpBoard(const SNewSenderCardInfo& z) {
    return z.bHdmiDpBoard != 0;
}
// The input numbers in use, as the sender lists them.
inline int ActiveInputCount(const SNewSenderCardInfo& z) {
    return std::min<int>(z.activeInputCount, kInputs);
}
inline bool IsActive(const SNewSenderCardInfo& z, int c) {
    for (int k = 0; k < ActiveInputCount(z); ++k)
        if (z.activeInputs[k] == c) return true;
    return false;
}
inline bool NewMainBoard(const SNewSenderCardInfo& z) {
    return z.newMainBoard;
}
inline bool NIn1Board(const SNewSenderCardInfo& z) {
    return z.supportsNIn1Board;
}
inline bool ThreeDEnabled(const SNewSenderCardInfo& z) {
    return z.mode3D != 0;
}
// The first entry of input number c that shows a signal.
inline const SSenderVideoInfo* SignalEntry(const SNewSenderCardInfo& z, int c) {
    for (int k = 0; k < kInputs; ++k)
        if (InputNumber(z, k) == c && (InputStatus(z, k) & 1)) return &z.inputs[k];
    return nullptr;
}
// A signal is present on input number c.
inline bool HasSignal(const SNewSenderCardInfo& z, uint8_t c) {
    return c != 0 && SignalEntry(z, c) != nullptr;
}

}  // namespace ZRec
