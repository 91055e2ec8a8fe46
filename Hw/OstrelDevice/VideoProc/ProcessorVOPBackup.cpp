// Hot backup, input grouping and the fibre outputs' video loop: sent in
// every case, a demo processor included.
#include <cstring>
#include <vector>

#include "HwProcessorInfo.h"
#include "ProcessorVOP.h"
#include "ProcessorVSettingWire.h"
#include "ResultCode.h"

using ProcessorVWire::PutLe16;
using ProcessorVWire::PutVideoMark;

namespace {
// Returned when a record's list and its count do not fit the frame: a grouping list shorter than
// its count, or more than 255 loop sources.
constexpr uint32_t kCount = 0xE0830000u;
constexpr int kOpHotBackup = 0x6A;
constexpr int kOpGrouping = 0x66;
constexpr int kOpFiberLoop = 0xB36;
constexpr size_t kMaxLoopSources = 255;  // the count travels as one byte

// Fills the first five bytes, which both fibre loop commands share. Byte 5 is left to the caller:
// the switch in one command, the number of sources in the other.
void PutBoard(uint8_t* p, const SBoardMark& board, int fibre) {
    PutLe16(p, board.slotNum);
    p[2] = uint8_t(board.boardType);
    p[3] = uint8_t(board.boardIndex);
    p[4] = uint8_t(fibre);
}

// A grouping entry is not the 6-byte video mark of the other commands: it
// carries no board index, and the cut number follows the source.
void PutGroupingEntry(uint8_t* e, const sVideoMark& m) {
    PutLe16(e, uint16_t(m.slotNum));
    e[2] = uint8_t(m.boardType);
    e[3] = uint8_t(m.sourceType);
    e[4] = uint8_t(m.sourceIndex);
    e[5] = uint8_t(m.cutID);
}
}  // namespace

uint32_t CProcessorVOP::SetInputVideoHotBackupEnable(unsigned int id,
                                                     SVHotBackupGlobalEnable param) {
    // Bytes without an initialiser are zero, so seven zero bytes follow the switch.
    uint8_t p[8] = {uint8_t(param.bEnable ? 1 : 0)};
    return DoTransmitSetParam(id, kOpHotBackup, 3, p, sizeof p);
}

uint32_t CProcessorVOP::SetInputVideoSingleHotBackupEnable(unsigned int id,
                                                           SVHotBackupSingleEnable param) {
    uint8_t p[9] = {uint8_t(param.pairIndex), uint8_t(param.bEnable ? 1 : 0)};
    return DoTransmitSetParam(id, kOpHotBackup, 2, p, sizeof p);
}

uint32_t CProcessorVOP::SetInputVideoHotBackupRelation(unsigned int id, SVHotBackupRelation param) {
    uint8_t p[16] = {uint8_t(param.pairIndex), uint8_t(param.bEnable)};
    // The two six-byte marks take bytes 4 to 9 and 10 to 15, which fills the frame exactly; bytes
    // 2 and 3 stay zero.
    PutVideoMark(p + 4, param.mainVideo);
    PutVideoMark(p + 10, param.backupVideo);
    return DoTransmitSetParam(id, kOpHotBackup, 4, p, sizeof p);
}

uint32_t CProcessorVOP::SetInputVideoGrouping(unsigned int id, const SInputVideoGrouping& param) {
    // Entries are read for the record's count: the list must hold them.
    if (param.interfaces.size() < param.count) return kCount;
    // A head of 27 bytes and 24 more for each entry, so two entries make 75 bytes. The zero fill
    // covers the gaps, such as bytes 2 to 6 of the head.
    std::vector<uint8_t> p(27 + 24 * size_t(param.count), 0);
    p[0] = param.number;
    p[1] = param.count;
    std::memcpy(&p[7], param.block3, sizeof param.block3);
    PutLe16(&p[23], param.value1);
    PutLe16(&p[25], param.value2);
    for (size_t i = 0; i < param.count; ++i) {
        const SGroupingInterface& in = param.interfaces[i];
        // Entry 1 starts at byte 51. The mark takes the first six bytes of an entry, two stay
        // zero, and the block follows from byte 8.
        uint8_t* e = &p[27 + 24 * i];
        PutGroupingEntry(e, in.mark);
        std::memcpy(e + 8, in.block, sizeof in.block);
    }
    return DoTransmitSetParam(id, kOpGrouping, 3, p.data(), static_cast<unsigned short>(p.size()));
}

uint32_t CProcessorVOP::SetFiberVideoLoopEnable(unsigned int id, SBoardMark board, int fibre,
                                                bool enable) {
    uint8_t p[8] = {};
    PutBoard(p, board, fibre);
    p[5] = enable ? 1 : 0;
    return DoTransmitSetParam(id, kOpFiberLoop, 1, p, sizeof p);
}

uint32_t CProcessorVOP::SetFiberVideoLoopSelectInfo(unsigned int id, SBoardMark board, int fibre,
                                                    std::vector<sVideoMark>& sources) {
    // Tested before the count is narrowed, since 256 sources would go out as a count of 0. At the
    // limit of 255 the frame has 2048 bytes.
    if (sources.size() > kMaxLoopSources) return kCount;
    std::vector<uint8_t> p(8 + 8 * sources.size(), 0);
    PutBoard(p.data(), board, fibre);
    p[5] = uint8_t(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        uint8_t* e = &p[8 + 8 * i];
        PutVideoMark(e, sources[i]);
        // The mark ends at byte 5, so the flag for a nonzero source type has byte 6 to itself;
        // byte 7 stays zero.
        e[6] = sources[i].sourceType != 0 ? 1 : 0;
    }
    return DoTransmitSetParam(id, kOpFiberLoop, 2, p.data(), static_cast<unsigned short>(p.size()));
}
