#pragma once
// How the video-processor model and its operations name a board, an input
// or an output: the board class, the stored board-count record, the board's
// identity, the 4-byte coordinate that frames carry and the video mark.
#include <cstdint>

#include "HwSenderInfo.h"

enum enumBoardClass : int32_t {
    enBoardClass1 = 1,  // boards without video objects
    enBoardClass2 = 2,
    enBoardClass3 = 3,
    enBoardClassInput = 4,   // owns input videos
    enBoardClassOutput = 5,  // owns output videos and output ports
    enBoardClassAll = 7,     // selector only: every board
};

// A class value for which boards get a board object.
inline bool IsBoardClassBuilt(int32_t boardClass) {
    return boardClass >= enBoardClass1 && boardClass <= enBoardClassOutput;
}

// Whether a query selector names a board of this class: 7 every board of a
// class other than 0, 0 and 6 none.
inline bool BoardClassSelects(int32_t selector, int32_t boardClass) {
    if (selector == enBoardClassAll) return boardClass != 0;
    if (selector == 0 || selector == 6) return false;
    return selector == boardClass;
}

// One record of the board-count reply as stored.
struct SBoardProtocolIndex {
    enumBoardClass boardClass = enumBoardClass(0);
    uint32_t boardType = 0;
    uint32_t boardIndex = 0;
    bool bValid = false;
    uint32_t slotNum = 0;
};

inline bool operator==(const SBoardProtocolIndex& a, const SBoardProtocolIndex& b) {
    return a.boardClass == b.boardClass && a.boardType == b.boardType &&
           a.boardIndex == b.boardIndex && a.bValid == b.bValid && a.slotNum == b.slotNum;
}
inline bool operator!=(const SBoardProtocolIndex& a, const SBoardProtocolIndex& b) {
    return !(a == b);
}

// The identity of one board object; classIndex counts the boards of its
// class from 0 in slot-list order.
struct SBoardMark {
    enumBoardClass boardClass = enumBoardClass(0);
    uint32_t boardType = 0;
    uint32_t boardIndex = 0;
    bool bValid = false;
    uint32_t slotNum = 0;
    uint32_t classIndex = 0;
};

inline bool operator==(const SBoardMark& a, const SBoardMark& b) {
    return a.boardClass == b.boardClass && a.boardType == b.boardType &&
           a.boardIndex == b.boardIndex && a.bValid == b.bValid && a.slotNum == b.slotNum &&
           a.classIndex == b.classIndex;
}
inline bool operator!=(const SBoardMark& a, const SBoardMark& b) {
    return !(a == b);
}

// The board as a frame names it, copied into frames as it stands.
#pragma pack(push, 1)
struct SBoardProtocolCoordinate {
    uint16_t slotNum = 0;
    uint8_t boardType = 0;
    uint8_t boardIndex = 0;
};
#pragma pack(pop)
static_assert(sizeof(SBoardProtocolCoordinate) == 4, "a board coordinate is 4 bytes on the wire");

inline bool operator==(const SBoardProtocolCoordinate& a, const SBoardProtocolCoordinate& b) {
    return a.slotNum == b.slotNum && a.boardType == b.boardType && a.boardIndex == b.boardIndex;
}
inline bool operator!=(const SBoardProtocolCoordinate& a, const SBoardProtocolCoordinate& b) {
    return !(a == b);
}

// The coordinate of a board: its slot, type and index cut to their wire widths.
inline SBoardProtocolCoordinate CoordinateOf(const SBoardMark& mark) {
    SBoardProtocolCoordinate c;
    c.slotNum = static_cast<uint16_t>(mark.slotNum);
    c.boardType = static_cast<uint8_t>(mark.boardType);
    c.boardIndex = static_cast<uint8_t>(mark.boardIndex);
    return c;
}

// A video of a board: the board's slot, type and index, the source fields zero.
inline sVideoMark VideoMarkOf(const SBoardMark& mark) {
    sVideoMark v;
    v.slotNum = static_cast<int32_t>(mark.slotNum);
    v.boardType = static_cast<int32_t>(mark.boardType);
    v.boardIndex = static_cast<int32_t>(mark.boardIndex);
    return v;
}

inline bool operator==(const sVideoMark& a, const sVideoMark& b) {
    return a.slotNum == b.slotNum && a.boardType == b.boardType && a.boardIndex == b.boardIndex &&
           a.sourceType == b.sourceType && a.sourceIndex == b.sourceIndex &&
           a.sourecTypeIndex == b.sourecTypeIndex && a.cutID == b.cutID;
}
inline bool operator!=(const sVideoMark& a, const sVideoMark& b) {
    return !(a == b);
}

// How deep a detection of video processors reads (callers zero the record
// before filling it): mode 0 basic information, 1 and 3 a little more on a
// cascade, 2 and any other value everything.
struct SVDetectPrcParam {
    int32_t detectMode = 0;
    // Drop every receiving-card, function-card and module record first;
    // otherwise only the records that are no longer valid, afterwards.
    bool bClearRcvInfo = false;
};
