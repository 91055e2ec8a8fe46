#pragma once
// The per-board reply records of the video processors as they arrive: the
// output port, output video, board and version records. Fields are read by
// position, so the records are kept as bytes of their wire size.
#include <cstdint>
#include <vector>

#include "ProcessorVDefine.h"
#include "ProcessorVReplies.h"

namespace ProcessorVWire {

// The 6-byte wire form of a video mark (slot u16, board type, board index,
// source type, source index) into the first five fields of a mark; the
// source-type index and cut ID stay as they are.
inline void FillVideoMark(sVideoMark& m, const uint8_t* b) {
    m.slotNum = Le16(b);
    m.boardType = b[2];
    m.boardIndex = b[3];
    m.sourceType = b[4];
    m.sourceIndex = b[5];
}

inline sVideoMark VideoMarkAt(const uint8_t* b) {
    sVideoMark m;
    FillVideoMark(m, b);
    return m;
}

// The custom timing of an EDID setting's record (input or screen group)
// into a model record with fields of the same names.
template <typename To, typename From>
void TakeCustomTiming(To& to, const From& r) {
    to.hFrontPorch = r.hFrontPorch;
    to.vFrontPorch = r.vFrontPorch;
    to.hSyncWidth = r.hSyncWidth;
    to.vSyncWidth = r.vSyncWidth;
    to.hSyncPol = uint32_t(r.hSyncPolarity);
    to.vSyncPol = uint32_t(r.vSyncPolarity);
    to.hBackPorch = r.hBackPorch;
    to.vBackPorch = r.vBackPorch;
    to.hTotal = r.hTotal;
    to.vTotal = r.vTotal;
    to.pixelFreq = r.pixelFrequency;
}

}  // namespace ProcessorVWire

struct SNetPortBasicInfoPackage : SProcessorVReplyRecord<12> {};
struct SNetPortControlAreaPackage : SProcessorVReplyRecord<24> {};
struct SFiberPortStatusPackage : SProcessorVReplyRecord<12> {};
struct SFiberVideoLoopInfoPackage : SProcessorVReplyRecord<8> {};
struct SFiberOutputVideoInfoPackage : SProcessorVReplyRecord<8> {};
struct SOutputVideoSignalPackage : SProcessorVReplyRecord<16> {};
struct SOutputVideoNamePackage : SProcessorVReplyRecord<72> {};
struct SBoardBasicInfoPackage : SProcessorVReplyRecord<32> {};
struct SSChipInfoPackage : SProcessorVReplyRecord<16> {};
struct SBoardErrorRateBoardInfoHeader : SProcessorVReplyRecord<24> {};
struct SBoardErrorRateInfoPackage : SProcessorVReplyRecord<14> {};

// One board of the network-communication reply: the 47-byte head and the
// first two link records of 20 bytes (the only ones read).
struct SBoardNetworkCommunicationPackage : SProcessorVReplyRecord<47 + 2 * 20> {};

// One video-source count record: the board type it applies to (byte 0),
// the number of videos or ports (byte 1) and two bytes per entry.
struct SFeedstageCountPackage {
    uint8_t head[8] = {};
    std::vector<uint8_t> entries;

    uint8_t BoardType() const { return head[0]; }
    uint8_t VideoCount() const { return head[1]; }
    // The entries there are bytes for, at most the stated count.
    int EntryCount() const {
        const size_t held = entries.size() / 2;
        return int(held < head[1] ? held : head[1]);
    }
    uint8_t SourceType(int i) const { return entries[size_t(2 * i)]; }
    uint8_t SourceIndex(int i) const { return entries[size_t(2 * i + 1)]; }
};
