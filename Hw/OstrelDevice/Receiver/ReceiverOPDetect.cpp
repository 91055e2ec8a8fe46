// Receiver detection: the batched quick detection of all cards of a port,
// the detection of one card, faulty pixels and the read-back of the images
// a card stores.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "BPCoordinateCaler.h"
#include "ControlPackBuilderHelper.h"
#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "HWParamReceiver.h"
#include "ProcessorInfo.h"
#include "ProgressWatcher.h"
#include "QuickDetectMan.h"
#include "ReceiverInfo.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kQuickDetect = 0x807E;
constexpr uint32_t kDetectOne = 0xFF08;
constexpr uint32_t kPixelResults = 0xFF0D;
constexpr uint32_t kAllSenders = 0xFFFFFFFFu;
// Must stay at 32 or more, the least room GetParamUnitSet accepts.
constexpr int kMaxUnits = 64;
// Twice the 1024 cards a port may hold, so that an overlong star reply is still read whole and can
// be recognised as too long.
constexpr int kMaxAnswers = 2048;
// In bytes: 65536 / 64 gives 1024 records.
constexpr unsigned kBatchReply = 65536;
// The cards a port may hold: as many records as the batch reply carries.
constexpr int kPortCards = int(kBatchReply / 64);
constexpr int kMaxPixelRecords = 480;
// Also the starting result of the batch mode, so a run that meets no connected port ends with it.
constexpr uint64_t kNoDetection = 1;
// A reply that cannot be read as one record per card.
constexpr uint64_t kMisplacedRecords = 0xE0831241;

// Both spellings mean all senders here. DoReadPixelDetectInfo compares with kAllSenders alone, so
// 0xFFFF is an ordinary ID there.
bool AllSenders(uint32_t s) {
    return s == kAllSenders || s == 0xFFFF;
}
// 255 is the 8-bit form of -1, so a port numbered 255 cannot be asked for by itself.
bool AllPorts(int p) {
    return p == -1 || p == 255;
}

// A card reports its own position behind the port at 84-85 of its block
// (big-endian), when the quick detection asks for those bytes.
constexpr int32_t kPositionAddress = 84;
constexpr int32_t kRecordBytes = 64;
// The bytes of the selected units follow one another from this offset in the record.
constexpr int32_t kRecordData = 9;

// Adds up the unit lengths in selection order to find where the position bytes land in a record.
bool RecordsCarryPosition(const CQuickDetectMan& man) {
    int32_t at = kRecordData;
    for (const SDetectParamUnit& u : man.SelectedUnits()) {
        // Both bytes must lie inside the record. With 40 bytes of units before it the position
        // starts at 49 and fits; with 54 it starts at 63 and would end at 65, past the 64.
        if (u.address == kPositionAddress && u.length >= 2) return at + 2 <= kRecordBytes;
        at += u.length;
    }
    return false;
}

// The records to keep of one reply, each with its card's place: its slot,
// less the repeats dropped before it (a record without answer still holds a
// place). Cards that number themselves tell a record repeated (a device or
// path that sent it twice) from the next card's: a record equal to the one
// kept before it is dropped, and every record kept must stand at its own
// place, or the reply mixes in another's records (a late answer's, one cut
// short) and false refuses it rather than count cards that may not be
// there. Records without numbers are all kept as they came: a repeat cannot
// be told from a second card of the same kind, and the count is checked
// against the cards the project places.
bool KeepRecords(const unsigned char* reply, int records, const bool* valid,
                 const std::vector<SDetectAnswer>& answers, bool withPosition,
                 std::vector<std::pair<int, int>>* keep) {
    // Reads the rebuilt card image, not the raw record, so the address is the card's own. Bytes 1
    // and 2 give 258.
    auto position = [&](int k) {
        const unsigned char* image = answers[size_t(k)].data;
        return int(image[kPositionAddress]) << 8 | image[kPositionAddress + 1];
    };
    bool numbered = false;
    // One nonzero position is enough to treat the whole reply as numbered. A lone card at place 0
    // reports 0 and leaves the reply unnumbered, which makes no difference to its place.
    for (int k = 0; withPosition && k < records; ++k)
        numbered = numbered || (valid[size_t(k)] && position(k) != 0);
    int repeats = 0;
    for (int k = 0; k < records; ++k) {
        if (!valid[size_t(k)]) continue;
        // Compares all 64 raw bytes with the last record kept, not with the slot just before, so a
        // run of three equal records shrinks to one.
        if (numbered && !keep->empty() &&
            std::memcmp(reply + size_t(k) * kRecordBytes,
                        reply + size_t(keep->back().first) * kRecordBytes,
                        size_t(kRecordBytes)) == 0) {
            ++repeats;
            continue;
        }
        // With slots A, B, B, C the pairs kept are (0,0), (1,1) and (3,2). A slot without answer
        // does not raise repeats: if slot 1 is empty, the card in slot 2 keeps place 2.
        keep->emplace_back(k, k - repeats);
    }
    // Runs after the repeats are gone, since a place is right only once they are subtracted. On
    // false the list is already filled, so the caller must not use it.
    if (numbered)
        for (const auto& kept : *keep)
            if (position(kept.first) != kept.second) return false;
    return true;
}

// Tests the type byte. Everything from 17 up counts, which includes the 33 and 136 handled in
// NormaliseDetectBlock.
bool IsNewGeneration(int t) {
    return t == 7 || t == 8 || t == 9 || t == 10 || t == 13 || t >= 17;
}
// Widens each byte before shifting, so a top byte of 128 or more does not run into the sign bit of
// an int. Bytes 0, 4, 0, 0 give 1024.
uint32_t Le32(const unsigned char* b) {
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

// Units of the card fields per use type, in the order they are asked for.
struct SUseUnits {
    // Compared with the integer value of RcvInfoUseType.
    int type;
    std::vector<int> units;
};
// GetParamUnitSet copies a whole row after checking only for room for 32 units. The longest row
// now has 25; one beyond 32 could overrun the caller's array.
const SUseUnits kUseUnits[] = {
    {1,
     {0, 1, 8, 34, 2, 6, 23, 24, 38, 45, 39, 46, 48, 49, 35, 11, 52, 13, 14, 15, 10, 53, 60, 61}},
    {2, {0,  1,  8,  34, 2,  6,  23, 24, 38, 45, 39, 46, 48,
         49, 35, 11, 52, 13, 14, 15, 53, 58, 59, 10, 22}},
    {4, {0, 1, 8, 34, 2, 6, 24, 46, 35, 11, 13, 29, 3, 26, 27, 31, 28, 10, 60, 62}},
    {5, {0, 1, 8, 34, 2, 6, 23, 24, 38, 45, 39, 46, 48, 49, 35, 11, 52, 13, 14, 15, 21, 9, 10, 53}},
    {8, {0, 1, 8, 34, 2, 6, 23, 24, 38, 45, 39, 46, 48, 49, 35, 11, 52, 10, 53, 54}},
    {9, {0, 1, 8, 34, 2, 23, 24, 38, 45, 39, 46, 48, 49, 35, 11, 52, 13, 9, 10, 53, 32}},
    {10,
     {0, 1, 2, 8, 6, 10, 11, 13, 24, 32, 34, 39, 43, 45, 46, 48, 50, 51, 52, 58, 62, 59, 22, 36}},
    {11, {0, 1, 2, 8, 3, 10, 11, 13, 24, 26, 27, 28, 29, 31, 32, 34, 35, 46, 60, 62, 66, 67, 68}},
    {20, {0, 1, 8, 2, 3, 4, 6, 41, 43, 46, 39, 50, 23, 26, 27, 28, 29, 40, 11, 31, 48, 54}},
    {21, {1, 9, 8, 5, 12, 30, 38, 45, 51, 32, 33, 34, 35, 36, 37, 47, 10, 44}},
    {22, {0, 24, 1, 8, 34, 6, 2, 3, 11, 26, 43, 56, 57, 58}},
    {23, {0, 1, 8, 34, 2, 6, 23, 24, 38, 45, 39, 46, 48, 49, 35, 11, 52, 13, 15}},
    {24,
     {0, 1, 2, 8, 6, 10, 11, 13, 24, 32, 34, 39, 43, 45, 20, 48, 50, 51, 52, 58, 62, 59, 22, 36}},
};

}  // namespace

// ---- reply readers ------------------------------------------------------------------

void CReceiverOP::NormaliseDetectBlock(const unsigned char* reply, uint32_t replyLen, int receiver,
                                       unsigned char block[276]) {
    // Cleared first, so that a short reply leaves zeros behind its data and an unusable one gives
    // an all-zero block.
    std::memset(block, 0, 276);
    if (!reply || replyLen <= 13) return;
    // The card's block starts at byte 13 of the reply. A reply of 100 bytes fills 87 bytes of the
    // block and leaves 189 at zero.
    std::memcpy(block, reply + 13, std::min<uint32_t>(276, replyLen - 13));
    unsigned char* b = block;
    // The older card's fields lie beyond the 276 bytes copied, so they are read from the reply
    // itself; a byte past its end counts as 0.
    auto replyByte = [&](uint32_t at) -> unsigned char { return at < replyLen ? reply[at] : 0; };
    // Must come before t is read, as the choices below depend on the corrected type.
    if ((b[133] & 0x08) && b[1] == 4) b[1] = 7;
    int t = b[1];
    if (_Is5AClass(uint8_t(t))) {
        int valid = 276;
        // Type 4 at version 13.19 or 13.20 has a fixed length, which takes precedence over a
        // length stated in the block.
        if (t == 4 && b[2] == 13 && (b[3] == 19 || b[3] == 20)) {
            valid = 134;
        } else if (b[0] & 0x04) {
            // Big-endian: bytes 1 and 0 state 256. When a larger value is ignored, all 276 bytes
            // stay valid.
            const int stated = (b[62] << 8) | b[63];
            if (stated <= 275) valid = stated;  // a larger value is ignored
        } else {
            valid = IsNewGeneration(t) ? 130 : 102;
        }
        // Has to precede the tests on bytes 109, 110 and 125: with a valid length of 102 they then
        // read as 0 rather than as leftover data.
        std::memset(b + valid, 0, size_t(276 - valid));
    }
    // Holds from 2.95 upwards: 2 and 95 pass, 2 and 94 do not, 3 and 0 do.
    if (IsNewGeneration(t) && (b[109] > 2 || (b[109] == 2 && b[110] >= 95))) {
        // The two cases exclude each other, so a 136 turned into 8 is not carried on to 33.
        if (t == 8)
            t = 33;
        else if (t == 136 && !(b[125] & 0x01))
            t = 8;
        b[1] = uint8_t(t);
    }
    // The class is asked again because t may have changed above. A first byte of 0xFF goes to the
    // other branch whatever the type.
    if (_Is5AClass(uint8_t(t)) && b[0] != 0xFF) {
        if (b[109] != 0 && b[2] == 9 && (b[3] == 50 || b[3] == 52) && t == 4) b[1] = 8;
    } else if (receiver == 0) {
        // Only the first card of a port is read in the old layout; for any other receiver the
        // block stays as it is.
        std::memset(b + 30, 0, 8);
        if (b[0] == 0xFF) {
            // An older card: its version and type sit further on.
            b[2] = replyByte(1050);
            b[3] = replyByte(1051);
            // Kinds 1 to 3 become the type; any other value gives type 0.
            const unsigned char kind = replyByte(1048);
            b[1] = (kind >= 1 && kind <= 3) ? kind : 0;
        } else {
            b[1] = 1;
            // The first byte holds the version as two 4-bit halves: 0x35 gives 3 and 5. It is
            // saved before the fields are written.
            const unsigned char v = b[0];
            b[2] = uint8_t(v >> 4);
            b[3] = uint8_t(v & 0x0F);
        }
    }
}

// Unpacks a big-endian count at bytes 13-14, followed by records of three bytes. Returns how many
// were written; 0 also stands for bad arguments or a reply too short for the count.
int CReceiverOP::DecodePixelReply(const unsigned char* reply, uint32_t replyLen, SPixelRecord* out,
                                  int capacity) {
    if (!reply || !out || replyLen < 15 || capacity <= 0) return 0;
    int n = (reply[13] << 8) | reply[14];
    // The stated count is not relied on alone: records, output room and bytes received each limit
    // it. A reply of 2044 bytes has room for 676 records, so 480 is the tighter limit there.
    n = std::min({n, kMaxPixelRecords, capacity, int((replyLen - 15) / 3)});
    for (int i = 0; i < n; ++i) {
        const unsigned char* r = reply + 15 + 3 * i;
        // The 24 bits split into 5 for a, 5 for b, 2 for colour and 12 for c. Bytes 0x0A 0x51 0x23
        // give a = 1, b = 9, colour = 1 and c = 291.
        out[i].a = r[0] >> 3;
        out[i].b = ((r[0] & 7) << 2) | (r[1] >> 6);
        out[i].c = ((r[1] & 15) << 8) | r[2];
        out[i].colour = (r[1] >> 4) & 3;
    }
    return n;
}

// Reads the little-endian length at the start of a stored image, behind the six mark bytes if it
// is marked. Only a marked image can be recognised as absent; otherwise whatever four bytes are
// there count as the length.
bool CReceiverOP::ReadStoredImageLength(const unsigned char* firstKB, bool marked,
                                        uint32_t* length) {
    static const unsigned char kMark[6] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    if (!firstKB || !length) return false;
    if (marked && std::memcmp(firstKB, kMark, sizeof kMark) != 0) return false;
    *length = Le32(firstKB + (marked ? 6 : 0));
    return true;
}

// ---- read-backs ---------------------------------------------------------------------

uint64_t CReceiverOP::ReadStoredImage(uint32_t sender, int port, int receiver, uint8_t addrHigh,
                                      uint8_t addrLow, bool marked, unsigned char* buffer,
                                      uint32_t* pLength, uint32_t tooSmall) {
    // *pLength is the buffer size on entry and the image length on success. An error return leaves
    // it unchanged.
    if (!buffer || !pLength) return RC_NULL_OUTPUT;
    const uint64_t capacity = *pLength;
    // The first KB goes to a buffer of our own: the caller's may be smaller.
    unsigned char first[1024] = {};
    uint64_t rc = ReadFlashToBuffer(sender, port, receiver, addrHigh, addrLow, 1024, first);
    if (rc != RC_OK) return rc;
    uint32_t length = 0;
    // No mark means no image is stored. That is a success with length 0, so callers must look at
    // the length as well as the result.
    if (!ReadStoredImageLength(first, marked, &length)) {
        *pLength = 0;
        return RC_OK;
    }
    const uint32_t head = marked ? 10 : 4;
    const uint32_t inFirst = 1024 - head;
    // A longer image asks for room for its head too, though the head is not copied. Marked,
    // inFirst is 1014: a length of 1014 needs 1014 bytes, a length of 1015 needs 1025. The 64-bit
    // sum keeps a huge stored length from wrapping past the check.
    const uint64_t need = length > inFirst ? uint64_t(length) + head : uint64_t(length);
    if (capacity < need) return tooSmall;
    std::memcpy(buffer, first + head, std::min(length, inFirst));
    if (length > inFirst) {
        // Four address steps cover the 1024 bytes already read, so one step is 256 bytes. Adding
        // to the joined value carries over: 7 and 128 become 7 and 132, while 7 and 254 would
        // become 8 and 2.
        const uint16_t page = uint16_t(((addrHigh << 8) | addrLow) + 4);
        // Continues directly behind the bytes copied from the first KB, so the caller gets the
        // image in one piece without its head.
        rc = ReadFlashToBuffer(sender, port, receiver, uint8_t(page >> 8), uint8_t(page),
                               length - inFirst, buffer + inFirst);
        if (rc != RC_OK) return rc;
    }
    *pLength = length;
    return RC_OK;
}

uint64_t CReceiverOP::ReadbackRcvLayoutMapping(uint32_t sender, int port, int receiver,
                                               SRcvLayoutMappingParam& param) {
    // The one read-back here with a mark, so it can report an empty place as length 0. Too small a
    // buffer gives RC_GENERAL_FAILURE, where the parameter images give RC_NULL_OUTPUT.
    return ReadStoredImage(sender, port, receiver, 29, 0, true, param.pBuffer, param.pLength,
                           RC_GENERAL_FAILURE);
}

uint64_t CReceiverOP::ReadbackRcvBasicParam(uint32_t sender, int port, int receiver,
                                            SRcvParamInfo& param) {
    return ReadStoredImage(sender, port, receiver, 7, 128, false, param.pBuffer, param.pLength,
                           RC_NULL_OUTPUT);
}

uint64_t CReceiverOP::ReadbackRcvBasicParamExtendOne(uint32_t sender, int port, int receiver,
                                                     SRcvParamInfo& param) {
    return ReadStoredImage(sender, port, receiver, 214, 0, false, param.pBuffer, param.pLength,
                           RC_NULL_OUTPUT);
}

uint64_t CReceiverOP::ReadbackRcvBasicParamExtendTwo(uint32_t sender, int port, int receiver,
                                                     SRcvParamInfo& param) {
    return ReadStoredImage(sender, port, receiver, 28, 0, false, param.pBuffer, param.pLength,
                           RC_NULL_OUTPUT);
}

// ---- detection of one card ----------------------------------------------------------

uint64_t CReceiverOP::GetParamUnitSet(RcvInfoUseType type, int* units, int* count) {
    if (!units || !count) return RC_NULL_OUTPUT;
    for (const SUseUnits& u : kUseUnits) {
        if (u.type != int(type)) continue;
        // count carries the caller's room in and the number of units out. Less than 32 is refused
        // even when the row itself would fit.
        if (*count < 32) return RC_NULL_OUTPUT;
        std::copy(u.units.begin(), u.units.end(), units);
        *count = int(u.units.size());
        return RC_OK;
    }
    // No row for this use type; type 3, for example, ends here.
    return 1;
}

uint64_t CReceiverOP::DetectOneRcvInfo(uint32_t sender, int port, int receiver,
                                       SDetectOneRcvParam& param) {
    if (!m_pDeviceSetIO || !m_pReceiverInfo) return RC_BAD_ARGUMENT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildDetectRcvCard(&len, &packet, uint16_t(receiver));
    if (rc != RC_OK) return rc;
    std::vector<unsigned char> reply(2048, 0);
    // Goes in as the room in the buffer and is read below as the length received.
    unsigned replyLen = unsigned(reply.size());
    rc = m_pDeviceSetIO->SendReceiveData(sender, kDetectOne, 0, port, 0, packet, len, 600,
                                         reply.data(), replyLen);
    // Freed before the result is examined, so a failed exchange does not leak the packet.
    delete[] packet;
    if (rc != RC_OK) return rc;
    // Without the card's type byte there is no card to record.
    if (replyLen <= 14) return RC_REPLY_CHECK3;
    unsigned char block[CReceiverInfo::kBlockLen];
    NormaliseDetectBlock(reply.data(), replyLen, receiver, block);
    auto* info = new SRcvCardInfo;
    CReceiverInfo::InitRcvBuf08Ex(block, info);
    // Sender, port and receiver are set from the request after the block has been read, so the
    // card is stored where it was asked for.
    info->senderID = sender;
    info->portIndex = port;
    info->rcvIndex = receiver;
    // The caller gets a pointer only to a card that the list accepted; a refused one shows as null
    // together with RC_BAD_ARGUMENT.
    param.pRcvInfo = m_pReceiverInfo->AddRcvInfo(info) ? info : nullptr;
    return param.pRcvInfo ? RC_OK : RC_BAD_ARGUMENT;
}

// ---- quick detection ----------------------------------------------------------------

uint64_t CReceiverOP::QuickDetectReceivers(uint32_t sender, int port,
                                           SQuickDetectRcvsParam& param) {
    // Only the numbers are copied. param is referenced, so it must live until the worker has
    // finished.
    return RunLong(enTfQuickDetectRcv, param.pWatcher, [this, sender, port, &param] {
        return DoQuickDetectReceivers(sender, port, param);
    });
}

uint64_t CReceiverOP::DoQuickDetectReceivers(uint32_t sender, int port,
                                             SQuickDetectRcvsParam& param) {
    if (!m_pDeviceInfo || !m_pProcessorInfo || !m_pReceiverInfo || !m_pDeviceSetIO)
        return RC_BAD_ARGUMENT;
    // Without processors the cards stored earlier belong to nothing, so they are dropped before a
    // mode is chosen.
    if (m_pProcessorInfo->GetProcessorCount() == 0) m_pReceiverInfo->DeleteAllRcvInfo();
    // The mode decides what sender means below: a position among the processors in the batch and
    // one-by-one modes, an ID in the star mode.
    switch (int(m_pDeviceInfo->GetPrcSetCnntType())) {
        case enCnntUSB:
        case enCnntTCPCascade:
        case enCnntUDPCascade:
            return DetectBatchMode(sender, port, param);
        case enCnntTCPStarNet:
        case enCnntUDPStarNet:
            return DetectStarMode(sender, port, param);
        case enCnntUSBSpecial:
            return DetectOneByOneMode(sender, port, param);
        default:
            return kNoDetection;
    }
}

// Turns one reply into stored cards. stored is the next free index in param.rcvInfos and runs on
// over several calls; found, if given, counts the cards accepted by the list.
uint64_t CReceiverOP::StoreAnswers(uint32_t sender, int port, const unsigned char* reply,
                                   uint32_t replyLen, SQuickDetectRcvsParam& param, int& stored,
                                   int* found) {
    CQuickDetectMan man(m_pDeviceInfo);
    // The manager's selection must be that of the pack the cards answered.
    int units[kMaxUnits] = {};
    int unitCount = kMaxUnits;
    if (GetParamUnitSet(param.useType, units, &unitCount) != RC_OK) return RC_OK;
    SSDetectPack pack{};
    int32_t wire = 0;
    // The pack is not sent from here. The call is made so that man selects the units by which
    // BuildAnswerByBuff and RecordsCarryPosition read the reply.
    if (!man.GetBatchDectecParck(&pack, &wire, units, unitCount)) return RC_OK;
    std::vector<SDetectAnswer> answers(kMaxAnswers);
    // A plain bool array, because vector<bool> packs its values and cannot supply the bool pointer
    // needed here.
    std::unique_ptr<bool[]> valid(new bool[kMaxAnswers]());
    int32_t count = 0;
    const uint32_t len = std::min<uint32_t>(replyLen, uint32_t(kMaxAnswers) * 64);
    // No card records (a port without cards answers only the last, empty one).
    if (man.BuildAnswerByBuff(reply, int32_t(len), answers.data(), &count, valid.get()) != RC_OK)
        return RC_OK;
    std::vector<std::pair<int, int>> keep;
    // Refuses the reply before any card is added, so a mixed-up one stores nothing. The division
    // drops an incomplete last record: 200 bytes count as 3.
    if (!KeepRecords(reply, int(len / 64), valid.get(), answers, RecordsCarryPosition(man), &keep))
        return kMisplacedRecords;
    // A whole reply longer than a port holds (the star mode's): a part of
    // its chain is not the chain.
    if (int(keep.size()) > kPortCards) return NoteLongChain(sender, port);
    for (const auto& kept : keep) {
        auto* info = new SRcvCardInfo;
        CReceiverInfo::InitRcvBuf08Ex(answers[size_t(kept.first)].data, info);
        info->senderID = sender;
        info->portIndex = port;
        // The place, not the slot: after a dropped repeat the card in slot 3 is stored as receiver
        // 2.
        info->rcvIndex = kept.second;
        if (!m_pReceiverInfo->AddRcvInfo(info)) continue;
        if (found) ++*found;
        // Cards beyond either limit stay in the list and in found; they are only left out of the
        // caller's array.
        if (stored < param.count && stored < kQuickDetectRcvInfoCapacity)
            param.rcvInfos[stored++] = info;
    }
    return RC_OK;
}

uint64_t CReceiverOP::BatchExchange(uint32_t sender, int port, const int* units, int unitCount,
                                    unsigned timeoutMs, bool setPortByte,
                                    SQuickDetectRcvsParam& param, int& stored, int* found) {
    CQuickDetectMan man(m_pDeviceInfo);
    SSDetectPack pack{};
    int32_t wire = 0;
    if (!man.GetBatchDectecParck(&pack, &wire, units, unitCount)) return RC_NULL_OUTPUT;
    std::vector<unsigned char> packet(4096, 0);
    std::memcpy(packet.data(), pack.data, sizeof pack.data);
    // The batch mode writes the port into the packet as well; the star mode leaves that byte as
    // the pack has it.
    if (setPortByte) packet[5] = uint8_t(port);
    // A port's cards and the record without answer that ends them (the
    // star network's answer carries it): a full port is not cut.
    std::vector<unsigned char> reply(kBatchReply + 64, 0);
    unsigned replyLen = unsigned(reply.size());
    const uint32_t rc =
        m_pDeviceSetIO->SendReceiveData(sender, kQuickDetect, 0, port, 2, packet.data(),
                                        unsigned(wire), timeoutMs, reply.data(), replyLen);
    // The buffer holds as many records as a port may have cards: the rest
    // of a longer chain was cut off.
    if (rc == RC_REPLY_CUT) return NoteLongChain(sender, port);
    if (rc != RC_OK) return rc;
    return StoreAnswers(sender, port, reply.data(), replyLen, param, stored, found);
}

// Remembers the port and returns the code for the caller to pass on. The key uses the sender as
// given: a position from the batch mode, an ID from the star mode. IsPortChainTooLong must be
// asked with the same kind of number.
uint64_t CReceiverOP::NoteLongChain(uint32_t sender, int port) {
    const std::lock_guard<std::mutex> g(m_longChainsMutex);
    m_longChains.emplace(sender, port);
    return RC_PORT_CHAIN_TOO_LONG;
}

// With all set, sender and port are ignored; otherwise port -1 drops every port of that sender.
// The modes call this before asking again, so a shortened chain does not stay marked.
void CReceiverOP::ForgetLongChains(uint32_t sender, int port, bool all) {
    const std::lock_guard<std::mutex> g(m_longChainsMutex);
    for (auto it = m_longChains.begin(); it != m_longChains.end();) {
        const bool drop = all || (it->first == sender && (port == -1 || it->second == port));
        // erase returns the following entry; advancing an erased iterator would be invalid.
        it = drop ? m_longChains.erase(it) : std::next(it);
    }
}

bool CReceiverOP::IsPortChainTooLong(uint32_t sender, int port) {
    const std::lock_guard<std::mutex> g(m_longChainsMutex);
    return m_longChains.count({sender, port}) != 0;
}

uint64_t CReceiverOP::DetectBatchMode(uint32_t sender, int port, SQuickDetectRcvsParam& param) {
    const int n = m_pProcessorInfo->GetProcessorCount();
    if (n < 1) {
        param.count = 0;
        return kNoDetection;
    }
    const bool playBox = m_pDeviceInfo->GetPrcSubClass() == enPrcSubPlayBox;
    // A play box has one port count for all positions; otherwise each processor gives its own.
    auto portsOf = [&](int p) {
        return playBox ? m_pProcessorInfo->GetPlayBoxPortCount()
                       : m_pProcessorInfo->GetPortCountByIndex(p, true);
    };
    auto visits = [&](int p, int i) {
        return (AllSenders(sender) || uint32_t(p) == sender) && (AllPorts(port) || i == port);
    };
    int withCards = 0;
    // Counts the connected ports to be visited, as the divisor for the progress below. The
    // division is reached only for a connected port, the kind counted here.
    for (int p = 0; p < n; ++p)
        for (int i = 0; i < portsOf(p); ++i)
            if (visits(p, i) && m_pProcessorInfo->IsPortConnectRcvsByIndex(p, i)) ++withCards;

    int units[kMaxUnits] = {};
    int unitCount = kMaxUnits;
    const uint64_t unitRc = GetParamUnitSet(param.useType, units, &unitCount);
    uint64_t rc = kNoDetection, failed = RC_OK;
    int stored = 0, found = 0, done = 0;
    for (int p = 0; p < n; ++p) {
        for (int i = 0; i < portsOf(p); ++i) {
            if (!visits(p, i)) continue;
            // Done before the connection test, so that a port that no longer has cards also loses
            // its old records.
            m_pReceiverInfo->DeleteRcvInfoByIndex(uint32_t(p), i, -1);
            ForgetLongChains(uint32_t(p), i, false);
            if (!m_pProcessorInfo->IsPortConnectRcvsByIndex(p, i)) continue;
            // An unknown use type is not returned at once: old records are still removed and
            // progress still runs, and each connected port then yields unitRc.
            rc = unitRc != RC_OK ? unitRc
                                 : BatchExchange(uint32_t(p), i, units, unitCount, 600, true, param,
                                                 stored, &found);
            // A port that failed has cards not counted: told, whatever the
            // ports after it gave; a chain too long first, as the ports
            // it names are kept apart.
            if (rc != RC_OK && failed != RC_PORT_CHAIN_TOO_LONG) failed = rc;
            ++done;
            Publish(enTfQuickDetectRcv, param.pWatcher, double(done) / withCards);
        }
    }
    // Written only after the loop, because until now count is the room in rcvInfos that
    // StoreAnswers checks. It may end up larger than the number of entries filled.
    param.count = found;
    // If nothing failed, rc is RC_OK from the last port asked, or still kNoDetection when no port
    // was connected.
    return failed != RC_OK ? failed : rc;
}

// For one sender it asks port after port through BatchExchange; for all senders it sends one
// request per port to many IDs at once. Unlike the batch mode it leaves param.count as the caller
// set it.
uint64_t CReceiverOP::DetectStarMode(uint32_t sender, int port, SQuickDetectRcvsParam& param) {
    int units[kMaxUnits] = {};
    int unitCount = kMaxUnits;
    const uint64_t unitRc = GetParamUnitSet(param.useType, units, &unitCount);
    // The port count of the first processor is applied to every sender.
    const int ports = m_pProcessorInfo->GetPortCountByIndex(0, true);
    int stored = 0;
    if (!AllSenders(sender)) {
        m_pReceiverInfo->DeleteRcvInfoByIndex(sender, AllPorts(port) ? -1 : port, -1);
        ForgetLongChains(sender, AllPorts(port) ? -1 : port, false);
        // Starting from unitRc makes an unknown use type the result without any exchange. With a
        // known type and no connected port the result is RC_OK, where the batch mode gives
        // kNoDetection.
        uint64_t rc = unitRc, failed = RC_OK;
        for (int i = 0; i < ports; ++i) {
            // Published before the ports are filtered, so the progress reaches 1 even when a
            // single port is asked.
            Publish(enTfQuickDetectRcv, param.pWatcher, double(i + 1) / ports);
            if (unitRc != RC_OK || !(AllPorts(port) || i == port)) continue;
            if (!m_pProcessorInfo->IsPortConnectRcvsByID(sender, i)) continue;
            rc = BatchExchange(sender, i, units, unitCount, 60, false, param, stored, nullptr);
            if (rc != RC_OK && failed != RC_PORT_CHAIN_TOO_LONG) failed = rc;
        }
        return failed != RC_OK ? failed : rc;
    }
    m_pReceiverInfo->DeleteAllRcvInfo();
    // all is set, so the 0 and -1 have no effect.
    ForgetLongChains(0, -1, true);
    if (unitRc != RC_OK) return unitRc;
    // One pack serves all ports, as the port is given to SendReceiveData and not written into the
    // packet.
    CQuickDetectMan man(m_pDeviceInfo);
    SSDetectPack pack{};
    int32_t wire = 0;
    if (!man.GetBatchDectecParck(&pack, &wire, units, unitCount)) return RC_NULL_OUTPUT;
    std::vector<unsigned char> packet(4096, 0);
    std::memcpy(packet.data(), pack.data, sizeof pack.data);
    const int n = m_pProcessorInfo->GetProcessorCount();
    uint64_t refused = RC_OK;
    for (int i = 0; i < ports; ++i) {
        if (!(AllPorts(port) || i == port)) continue;
        Publish(enTfQuickDetectRcv, param.pWatcher, double(i + 1) / ports);
        std::vector<unsigned int> ids;
        for (int p = 0; p < n; ++p)
            if (m_pProcessorInfo->IsPortConnectRcvsByIndex(p, i))
                ids.push_back(m_pProcessorInfo->GetIDByIndex(p));
        // Without this a port nobody uses would be sent out with an empty list of IDs.
        if (ids.empty()) continue;
        std::vector<SReturnInfo*> outcomes;
        m_pDeviceSetIO->SendReceiveData(ids, kQuickDetect, 0, i, 2, packet.data(), unsigned(wire),
                                        60, outcomes);
        // A sender whose port has cards and that gave no answer has cards
        // not counted: told, as a reply refused, whatever the others gave.
        if (outcomes.size() < ids.size() && refused != RC_PORT_CHAIN_TOO_LONG)
            refused = RC_NO_REPLY;
        for (const SReturnInfo* o : outcomes) {
            if (!o) continue;
            // One sender's failure is noted and the others' answers are still stored. A chain too
            // long, once noted, is not replaced by a later failure.
            if (o->nRet != 0) {
                if (refused != RC_PORT_CHAIN_TOO_LONG) refused = o->nRet;
                continue;
            }
            // An answer without data means no cards on that port and is not an error.
            if (!o->nDataLen || !o->pData) continue;
            const uint64_t rc =
                StoreAnswers(o->nDevice, i, o->pData, o->nDataLen, param, stored, nullptr);
            if (rc != RC_OK && refused != RC_PORT_CHAIN_TOO_LONG) refused = rc;
        }
        // Must follow the loop, since StoreAnswers reads pData out of these entries.
        DeleteReturnInfos(outcomes);
    }
    return refused;
}

// Asks each port for card 0, 1, 2 and so on until one does not answer. That silence is the normal
// end of a port, so the result tells only whether any card was found.
uint64_t CReceiverOP::DetectOneByOneMode(uint32_t sender, int port, SQuickDetectRcvsParam& param) {
    const int n = m_pProcessorInfo->GetProcessorCount();
    int first = 0, last = n - 1;
    if (AllSenders(sender)) {
        m_pReceiverInfo->DeleteAllRcvInfo();
    } else {
        if (sender >= uint32_t(n)) return RC_NULL_OUTPUT;
        first = last = int(sender);
        const int ports = m_pProcessorInfo->GetPortCountByIndex(first, false);
        // Besides -1 and 255 this mode takes 0xFFFF for all ports; the loop below repeats the same
        // test.
        if (!(AllPorts(port) || port == 0xFFFF) && port >= ports) return RC_NULL_OUTPUT;
    }
    int stored = 0;
    bool any = false;
    for (int p = first; p <= last; ++p) {
        // Each sender is walked from its port 0 with its own port count.
        const int ports = m_pProcessorInfo->GetPortCountByIndex(p, false);
        for (int i = 0; i < ports; ++i) {
            if (!(AllPorts(port) || port == 0xFFFF || i == port)) continue;
            m_pReceiverInfo->DeleteRcvInfoByIndex(uint32_t(p), i, -1);
            // Stops at 65534, so 0xFFFF is never sent as a card's number.
            for (int r = 0; r < 65535; ++r) {
                SDetectOneRcvParam one;
                // The first card that fails ends the port, and cards behind a gap are not asked. A
                // card the list refuses ends it too.
                if (DetectOneRcvInfo(uint32_t(p), i, r, one) != RC_OK || !one.pRcvInfo) break;
                any = true;
                if (stored < param.count && stored < kQuickDetectRcvInfoCapacity)
                    param.rcvInfos[stored++] = one.pRcvInfo;
            }
        }
    }
    return any ? RC_OK : kNoDetection;
}

// ---- faulty pixels ------------------------------------------------------------------

uint64_t CReceiverOP::ReadPixelDetectInfo(uint32_t sender, int port, int receiver,
                                          SPixelDetectInfoParam& param) {
    return RunLong(enTfPixelDetect, param.pWatcher, [this, sender, port, receiver, &param] {
        return DoReadPixelDetectInfo(sender, port, receiver, param);
    });
}

// Reads and converts the results of one card. out must have room for kMaxPixelRecords entries, as
// no size is passed and nothing here checks it.
uint64_t CReceiverOP::DoReadOneRcvPixelDetectInfo2(uint16_t sender, uint8_t port, uint16_t receiver,
                                                   uint8_t mode, SPiexInfo* out, int* count,
                                                   CHWParamRcvGeneral* params) {
    if (!out || !count) return RC_NULL_OUTPUT;
    *count = 0;
    if (!m_pReceiverInfo || !m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    // The card's area comes from its stored record, so it must have been detected before.
    const SRcvCardInfo* card = m_pReceiverInfo->GetRcvInfoByIndex(sender, port, receiver);
    if (!card) return RC_GENERAL_FAILURE;
    SRect area;
    if (auto* info = dynamic_cast<CProcessorInfo*>(m_pProcessorInfo))
        info->GetPortAreaByID(sender, port, area);
    // Moves a point from the card's own coordinates to the port's offset: area.left 128, areaLeft
    // 64 and x 10 give 202.
    const int64_t ox = area.left + card->areaLeft, oy = area.top + card->areaTop;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    // Uses 2 where DoReadPixelDetectInfo sends 1 first: that one starts the detection, this one
    // fetches its results.
    uint32_t rc = BuildDetectPixelInfoEx(&len, &packet, receiver, 2, mode);
    if (rc != RC_OK) return rc;
    std::vector<unsigned char> reply(2048, 0);
    unsigned replyLen = unsigned(reply.size());
    rc = m_pDeviceSetIO->SendReceiveData(sender, kPixelResults, 0, port, 0, packet, len, 2000,
                                         reply.data(), replyLen);
    delete[] packet;
    if (rc != RC_OK) return rc;
    // This reply keeps its 4-byte head; the answer's offsets count after it.
    if (replyLen < 4) return RC_REPLY_CHECK3;
    SPixelRecord records[kMaxPixelRecords];
    const int n = DecodePixelReply(reply.data() + 4, replyLen - 4, records, kMaxPixelRecords);
    CBPCoordinateCaler calc(params);
    calc.Init(card->areaWidth, card->areaHeight);
    for (int i = 0; i < n; ++i) {
        const tagPOINT pt = calc.CalOneDPCoordinate(records[i].a, records[i].b, records[i].c);
        // A record without a coordinate is skipped, so *count can be smaller than n and out has no
        // gaps.
        if (pt.x == -1 || pt.y == -1) continue;
        out[*count] = SPiexInfo{
            uint8_t(sender),           port, receiver, uint16_t(pt.x + ox), uint16_t(pt.y + oy),
            uint8_t(records[i].colour)};
        ++*count;
    }
    return RC_OK;
}

// Starts the detection, waits, lists the cards, then collects their pixels into param. Progress
// covers the wait in its first half and the cards in its second.
uint64_t CReceiverOP::DoReadPixelDetectInfo(uint32_t sender, int port, int receiver,
                                            SPixelDetectInfoParam& param) {
    if (!m_pProcessorInfo || !m_pReceiverInfo) return RC_BAD_ARGUMENT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t built = BuildDetectPixelInfoEx(&len, &packet, uint16_t(receiver), 1, param.mode);
    uint64_t rc = SendBuilt(built, sender, port, packet, len);
    if (rc != RC_OK) return rc;
    const SProgressWatcherEx2* w = param.pWatcher;
    // Waits 3 seconds in all, 30 times 100 ms, and publishes from 0 up to about 0.48.
    for (int j = 0; j < 30; ++j) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Publish(enTfPixelDetect, w, j * 0.5 / 30);
    }
    struct SCard {
        int position, port, receiver;
    };
    std::vector<SCard> cards;
    const int n = m_pProcessorInfo->GetProcessorCount();
    for (int p = 0; p < n; ++p) {
        // sender is compared as an ID here, but the card list keeps the position p, which the
        // later reads take.
        if (sender != kAllSenders && m_pProcessorInfo->GetIDByIndex(p) != sender) continue;
        for (int i = 0; i < m_pProcessorInfo->GetPortCountByIndex(p, false); ++i) {
            if (port != -1 && i != port) continue;
            // A given receiver is listed on every matching port without looking at the store. For
            // -1 only stored cards are listed, so detection must have run before.
            if (receiver != -1) {
                cards.push_back({p, i, receiver});
                continue;
            }
            std::vector<SRcvCardInfo*> stored;
            m_pReceiverInfo->GetRcvInfosByIndex(uint32_t(p), i, -1, stored);
            for (const SRcvCardInfo* r : stored) cards.push_back({p, i, r->rcvIndex});
        }
    }
    if (cards.empty()) return RC_OK;
    // total is the room in pPixels on entry and becomes the number written. A negative value
    // counts as no room.
    const int capacity = std::max(0, param.total);
    param.total = 0;
    std::vector<unsigned char> image(32768, 0);
    uint32_t imageLen = uint32_t(image.size());
    SRcvParamInfo read{image.data(), &imageLen};
    // Only the first card's parameters are read; the coordinates of all the cards are worked out
    // from them.
    rc = ReadbackRcvBasicParam(uint32_t(cards[0].position), cards[0].port, cards[0].receiver, read);
    if (rc != RC_OK) return rc;
    std::unique_ptr<CHWParamReceiver> params(new CHWParamReceiver);
    rc = params->LoadFromBuffer(image.data(), imageLen, 1);
    if (rc != RC_OK) return rc;
    double fraction = 0.5;
    int remaining = capacity;
    for (const SCard& c : cards) {
        std::vector<SPiexInfo> found(kMaxPixelRecords);
        int got = 0;
        uint64_t last = RC_OK;
        // Up to four tries. The callee sets got back to 0 each time, so a repeated try does not
        // add to the last one.
        for (int attempt = 0; attempt < 4; ++attempt) {
            last = DoReadOneRcvPixelDetectInfo2(uint16_t(c.position), uint8_t(c.port),
                                                uint16_t(c.receiver), param.mode, found.data(),
                                                &got, &params->m_general);
            if (last == RC_OK) break;
        }
        // When the room is used up take is 0, but the remaining cards are still read, so their
        // errors still show.
        const int take = std::min(remaining, got);
        if (take > 0 && param.pPixels) {
            std::copy(found.begin(), found.begin() + take, param.pPixels + param.total);
            param.total += take;
            remaining -= take;
        }
        // The cards share the second half equally: with 4 cards each adds 0.125, ending at 1.
        fraction += 1.0 / (2.0 * double(cards.size()));
        Publish(enTfPixelDetect, w, fraction);
        // Comes after the copy, so pixels of the cards before the failed one stay in param; the
        // cards after it are not read.
        if (last != RC_OK) return last;
    }
    return RC_OK;
}
