#pragma once
// How the video-source logic reads the Z-family record the engine keeps.
// Each sub-board entry is a board record at its own position: its type, its
// input count and its input numbers; the same entries' types are the board
// descriptors of senders without typed boards. Bit 20 of the first status
// word (the record's newBoardProtocol) marks boards that carry HDMI and DP
// on one switched pair; the inputs the sender lists are the ones in use.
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
// Stored board records in use (the engine keeps four at most).
inline int BoardCount(const SNewSenderCardInfo& z) {
    return std::min<int>(z.subBoardCount, kBoards);
}
// The reported count, which may name more records than are stored.
inline int ReportedBoardCount(const SNewSenderCardInfo& z) {
    return z.subBoardCount;
}
inline SBoard Board(const SNewSenderCardInfo& z, int i) {
    SBoard b;
    if (i < 0 || i >= kBoards) return b;
    const SZSubBoard& s = z.subBoards[i];
    b.slot = uint16_t(i);
    b.type = s.boardType;
    b.inputCount = s.boardSignal;
    std::copy(std::begin(s.boardInputs), std::end(s.boardInputs), b.inputNumbers);
    return b;
}
inline int OldBoardCount(const SNewSenderCardInfo& z) {
    return BoardCount(z);
}
inline uint16_t OldBoardType(const SNewSenderCardInfo& z, int d) {
    return d >= 0 && d < kBoards ? z.subBoards[d].boardType : 0;
}
inline bool HdmiDpBoard(const SNewSenderCardInfo& z) {
    return z.newBoardProtocol;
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
inline const SZInput* SignalEntry(const SNewSenderCardInfo& z, int c) {
    for (int k = 0; k < kInputs; ++k)
        if (InputNumber(z, k) == c && (InputStatus(z, k) & 1)) return &z.inputs[k];
    return nullptr;
}
// A signal is present on input number c.
inline bool HasSignal(const SNewSenderCardInfo& z, uint8_t c) {
    return c != 0 && SignalEntry(z, c) != nullptr;
}

}  // namespace ZRec
