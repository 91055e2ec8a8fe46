/*
 * Turns reply blocks from a video processor into calls on the model of that processor. Analyze
 * picks the member for a reply kind; the member opens the block through Open, which checks the
 * header and finds the model, then hands its records to one of the walk templates or reads them
 * itself. The walks test that the records fit the block before the first setter runs, then look up
 * the board or screen group that a record names and pass it a copy. Setters run record by record
 * with no rollback, so a failure halfway leaves the earlier records in the model.
 */
#include "ProcessorVAnalyzer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "HwProcessorInfo.h"
#include "ProcessorVInfo.h"
#include "ResultCode.h"

using ProcessorVWire::Le16;
using ProcessorVWire::Le32;
using ProcessorVWire::VideoMarkAt;

namespace {

// Returned when the sizes or counts stated in a reply do not agree with its block length, or when
// a record is smaller than its reader needs. Failures met later, such as an unknown board, use the
// RC_ codes instead.
constexpr uint32_t kRecordDoesNotFit = 0xE0810123u;

// A checked reply: its bytes, the block length (the bound of every record)
// and a zero-filled copy of its 32-byte head.
struct SReply {
    // Points into the caller's buffer and is not a copy, so an SReply must not outlive the call
    // that opened it.
    const uint8_t* data = nullptr;
    // The caller's buffer length. It can exceed blockLen, since the header check accepts bytes
    // behind the stated block; Whole copies by this length, while Holds tests against blockLen.
    int length = 0;
    // Read from a 16-bit field but kept in 64 bits, so that the sums and products in Holds and
    // ListFits are computed wide and cannot wrap for the counts and sizes used here.
    uint64_t blockLen = 0;
    // Fields behind the end of a short block read as zero here. A block of 12 bytes, for example,
    // gives Count8() == 0, where reading data[12] would go past the block.
    uint8_t head[32] = {};
    // Not null once Open has returned RC_OK, which is why the walks and members use it without a
    // test.
    CHwProcessorInfo* model = nullptr;

    // The 32-bit size of one record as the reply states it. It is unchecked input: each reader
    // compares it with its own minimum or limit before relying on it.
    uint32_t RecordSize() const { return Le32(head + 8); }
    // Shares byte 12 with Count16. Replies that use this form may keep something else in byte 13:
    // the group count reply has its current group index there, and the scene name reply starts its
    // own 16-bit count there. Reading those with Count16 would mix the two values.
    uint8_t Count8() const { return head[12]; }
    // For replies whose count takes both bytes 12 and 13; the flag some of them carry then follows
    // in byte 14.
    uint16_t Count16() const { return Le16(head + 12); }
    // Whether [at, at + n) lies inside the block.
    bool Holds(uint64_t at, uint64_t n) const { return at + n <= blockLen; }
};

// Fills r in a fixed order: the header check comes first because the reads of bytes 6 and 7 and
// the copy of the head rely on a non-null block of at least 8 bytes. A well-formed reply for a
// processor the service does not know still fails, with RC_BAD_ARGUMENT.
uint32_t Open(CProcessorVInfo* service, uint8_t kind, unsigned int id, const uint8_t* data,
              int length, SReply& r) {
    const uint32_t rc = CProcessorVAnalyzer::CheckReadDataHeader(kind, data, length);
    if (rc != RC_OK) return rc;
    r.data = data;
    r.length = length;
    r.blockLen = Le16(data + 6);
    // Copies no more than the block holds; the rest of head stays zero from its initializer. A
    // 20-byte block fills head[0] to head[19] and leaves the last 12 bytes zero.
    std::memcpy(r.head, data, size_t(std::min<uint64_t>(r.blockLen, 32)));
    // A null service takes the same path as an unknown id: model becomes null and the next line
    // reports it.
    r.model = service ? service->GetProcessorInfo(id) : nullptr;
    return r.model ? RC_OK : RC_BAD_ARGUMENT;
}

// The whole block is the record: the first min(length, size) bytes.
template <typename R>
R Whole(const SReply& r) {
    // Used for replies without a record list. The record starts at byte 0, so its layout includes
    // the block header, unlike list records, which start at byte 32.
    R rec;
    rec.Assign(r.data, size_t(r.length));
    return rec;
}

// Records of a list shape: count records at a fixed step from byte 32,
// each copy bytes long; false when the last one does not fit the block.
bool ListFits(const SReply& r, uint64_t count, uint64_t step, uint64_t copy) {
    // The last record needs only its copied bytes, not a full step. With 3 records, a step of 80
    // and a copy of 72, the last starts at 32 + 2 * 80 = 192 and the block must reach 264, not
    // 272. A zero count is answered first because count - 1 would wrap.
    return count == 0 || r.Holds(32 + (count - 1) * step, copy);
}

// The board shape: the record's first u16 names the board.
template <typename R, typename Setter>
uint32_t BoardWalk(const SReply& r, uint32_t minSize, uint32_t copyCap, Setter set) {
    // The device states the record size, so records may be longer than the part known here: copy
    // is cut to copyCap while the walk still steps by the full size. With a size of 80 and a cap
    // of 72, records start at 32, 112 and 192, and the last 8 bytes of each are passed over. A
    // size below minSize is refused before anything is applied.
    const uint32_t size = r.RecordSize();
    if (size < minSize) return kRecordDoesNotFit;
    const uint32_t copy = std::min<uint32_t>(size, copyCap);
    const uint16_t count = r.Count16();
    // Covers the whole list at once, so the loop below can read without further bounds tests. A
    // count of zero passes and the walk ends with RC_OK.
    if (!ListFits(r, count, size, copy)) return kRecordDoesNotFit;
    for (uint32_t i = 0; i < count; ++i) {
        R rec;
        rec.Assign(r.data + 32 + uint64_t(i) * size, copy);
        // The board is looked up anew for each record, so one reply may mix records of several
        // boards.
        CBoardInfo* board = r.model->GetBoardInfo(Le16(rec.bytes));
        // An unknown board stops the walk with an error, whereas GroupWalk treats an unknown group
        // as success unless told otherwise.
        if (!board) return RC_BAD_ARGUMENT;
        const uint32_t rc = set(*board, rec);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// How a group-shape record is copied and stepped over.
enum EnGroupStep { kStepBySize, kStepByCopy, kStepFixed64 };

// The group shape: the record's first byte names the screen group.
template <typename R, typename Setter>
uint32_t GroupWalk(const SReply& r, uint32_t minSize, uint32_t copyCap, EnGroupStep how, Setter set,
                   uint32_t missingGroup = RC_OK) {
    // Some group replies pass a minSize of 0, so a short or zero size gets past the next line and
    // only the fit test below limits them.
    const uint32_t size = r.RecordSize();
    if (size < minSize) return kRecordDoesNotFit;
    // kStepFixed64 ignores the stated size for both copy and step; the fit test then works with
    // 64-byte records.
    const uint32_t copy = how == kStepFixed64 ? 64 : std::min<uint32_t>(size, copyCap);
    // With a stated size of 20 and a cap of 14, kStepByCopy places the records 14 bytes apart and
    // kStepBySize 20 bytes apart, though both copy 14. Choosing the wrong mode misreads the second
    // record and those behind it, while the first still looks right.
    const uint32_t step = how == kStepFixed64 ? 64 : (how == kStepByCopy ? copy : size);
    const uint8_t count = r.Count8();
    if (!ListFits(r, count, step, copy)) return kRecordDoesNotFit;
    for (uint32_t i = 0; i < count; ++i) {
        R rec;
        rec.Assign(r.data + 32 + uint64_t(i) * step, copy);
        // The group number is taken from the copy, so a record has to keep it in its first byte to
        // use this walk.
        CScreenGroupInfo* group = r.model->GetGroupInfo(rec.bytes[0]);
        // By default an unknown group ends the walk quietly and the records behind it are not
        // applied, even when their groups exist. The scene cycle reply passes RC_BAD_ARGUMENT
        // here, so there the caller does see the failure.
        if (!group) return missingGroup;
        const uint32_t rc = set(*group, rec);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// The ports shape: a packed array of records for the board of the first.
template <typename R, typename Setter>
uint32_t PortsWalk(const SReply& r, uint32_t count, Setter set) {
    // The stated size only has to reach R::kSize; the records are read R::kSize apart whatever it
    // says. An empty list is refused here, while BoardWalk and GroupWalk accept one.
    if (r.RecordSize() < R::kSize || count == 0 || !r.Holds(32, uint64_t(count) * R::kSize))
        return kRecordDoesNotFit;
    // The setter takes the list as one pointer and count, so the records are gathered into one
    // array before the call.
    std::vector<R> records(count);
    for (uint32_t i = 0; i < count; ++i)
        records[i].Assign(r.data + 32 + uint64_t(i) * R::kSize, R::kSize);
    // Only the first record's board number is looked up; the rest are handed to that same board.
    // The access to records[0] relies on the zero count refused above.
    CBoardInfo* board = r.model->GetBoardInfo(Le16(records[0].bytes));
    // A board that is unknown or has no network port object is no error: the reply is dropped and
    // RC_OK returned.
    if (!board || !board->GetOutputNetPortInfo()) return RC_OK;
    return set(*board->GetOutputNetPortInfo(), records);
}

// Variable records: a head of headSize bytes whose byte countAt counts the
// entries of entrySize bytes behind it (at most maxEntries of them taken
// for the step when maxEntries is set). Offsets of every record, or false
// when one does not fit the block.
bool VariableOffsets(const SReply& r, uint32_t records, uint32_t headSize, uint32_t countAt,
                     uint32_t entrySize, std::vector<uint64_t>& at, uint32_t maxEntries = 0,
                     bool countIs16 = false) {
    // Record lengths differ, so a position is known only after the count in the record before it
    // has been read. With an 8-byte head and 2-byte entries, a first record of 3 entries takes 8 +
    // 3 * 2 = 14 bytes and the second starts at 46.
    uint64_t off = 32;
    for (uint32_t i = 0; i < records; ++i) {
        // The head must be inside the block before its count can be read, and the whole record is
        // tested again once the count is known.
        if (!r.Holds(off, headSize)) return false;
        uint32_t n = countIs16 ? Le16(r.data + off + countAt) : r.data[off + countAt];
        // The limit shortens the step as well as the copy, so entries above it are taken as absent
        // from the block. Callers that read the count again must apply the same limit, or their
        // lengths part from the offsets found here.
        if (maxEntries) n = std::min(n, maxEntries);
        if (!r.Holds(off, headSize + uint64_t(n) * entrySize)) return false;
        // On a later failure at keeps the offsets found so far; callers drop the list when false
        // comes back.
        at.push_back(off);
        off += headSize + uint64_t(n) * entrySize;
    }
    return true;
}

// Does no bounds test: the caller must have shown that n * R::kSize bytes lie behind from. With n
// == 0 it returns an empty list and reads nothing.
template <typename R>
std::vector<R> Entries(const uint8_t* from, uint32_t n) {
    std::vector<R> list(n);
    for (uint32_t i = 0; i < n; ++i) list[i].Assign(from + uint64_t(i) * R::kSize, R::kSize);
    return list;
}

// Variable records of one screen group each (the record's first byte):
// the 3D, signal-backup and scene-count records. A missing group ends the
// walk with success.
template <typename R, typename Setter>
uint32_t GroupVariableWalk(const SReply& r, uint32_t headSize, uint32_t countAt, uint32_t entrySize,
                           uint32_t maxEntries, bool countIs16, Setter set) {
    // All offsets are worked out before the first setter call, so a reply whose last record is cut
    // off changes nothing in the model.
    std::vector<uint64_t> at;
    if (!VariableOffsets(r, r.Count8(), headSize, countAt, entrySize, at, maxEntries, countIs16))
        return kRecordDoesNotFit;
    for (uint64_t off : at) {
        // Reads the count again because VariableOffsets returns positions only. The same width and
        // limit apply as there, which keeps this copy inside the range already tested.
        uint32_t n = countIs16 ? Le16(r.data + off + countAt) : r.data[off + countAt];
        if (maxEntries) n = std::min(n, maxEntries);
        R rec;
        // Head and entries are copied as one run of bytes, since the setter takes the record
        // whole. The copied head keeps the count as the device stated it, even where maxEntries
        // cut the number of entries copied.
        rec.Assign(r.data + off, headSize + size_t(n) * entrySize);
        CScreenGroupInfo* group = r.model->GetGroupInfo(rec.bytes[0]);
        if (!group) return RC_OK;
        const uint32_t rc = set(*group, rec);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// A board head naming its slot and counting the entries behind it (the
// temperature and error-rate records): the head goes to setHead, the
// entries to setEntries; a record without entries ends the walk.
template <typename Head, typename Entry, typename SetHead, typename SetEntries>
uint32_t BoardHeadWalk(const SReply& r, uint32_t headSize, uint32_t slotAt, uint32_t countAt,
                       SetHead setHead, SetEntries setEntries) {
    // The entry size comes from Entry::kSize here, so the record type must match the layout on the
    // wire: a wrong kSize shifts the offset of each record behind a non-empty one.
    std::vector<uint64_t> at;
    if (!VariableOffsets(r, r.Count8(), headSize, countAt, Entry::kSize, at))
        return kRecordDoesNotFit;
    for (uint64_t off : at) {
        Head head;
        head.Assign(r.data + off, headSize);
        CBoardInfo* board = r.model->GetBoardInfo(Le16(head.bytes + slotAt));
        if (!board) return RC_BAD_ARGUMENT;
        // The head is stored before the entries, so a setEntries call can count on the board
        // having this record's head already.
        uint32_t rc = setHead(*board, head);
        if (rc != RC_OK) return rc;
        const uint8_t n = head.bytes[countAt];
        // The head of this record has been applied by now; records behind it are left unread, and
        // the walk still reports success.
        if (n == 0) return RC_OK;
        const auto entries = Entries<Entry>(r.data + off + headSize, n);
        rc = setEntries(*board, entries.data(), n);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

}  // namespace

// Tests the part common to all replies: the block length in bytes 6 and 7 and the kind in byte 4.
// Size faults give RC_REPLY_CHECK3 and are found before the kind is compared, which gives
// RC_REPLY_CHECK2. The stated length may be shorter than the buffer: with a length of 64, a stated
// 40 passes and a stated 70 fails.
uint32_t CProcessorVAnalyzer::CheckReadDataHeader(uint8_t kind, const unsigned char* block,
                                                  int length) {
    if (!block) return RC_BAD_ARGUMENT;
    // Also catches zero and negative lengths, and makes the reads of bytes 4 to 7 below stay
    // inside the buffer.
    if (length < 8) return RC_REPLY_CHECK3;
    const int stated = Le16(block + 6);
    if (stated < 8 || stated > length) return RC_REPLY_CHECK3;
    if (block[4] != kind) return RC_REPLY_CHECK2;
    return RC_OK;
}

// Opens the reply at the top of a member: declares r in the member's scope and returns at once on
// failure. It uses the names id, block and length as the member declares them, so those parameters
// cannot be renamed alone. The inner braces keep open out of the member's scope.
#define FENX_OPEN(kind)                                                        \
    SReply r;                                                                  \
    {                                                                          \
        const uint32_t open = Open(m_pDeviceInfo, kind, id, block, length, r); \
        if (open != RC_OK) return open;                                        \
    }

// ------------------------------------------------ processor-level records

#define FENX_WHOLE(Member, kind, Record, target, Setter)                              \
    uint32_t CProcessorVAnalyzer::Member(unsigned int id, const unsigned char* block, \
                                         int length) {                                \
        FENX_OPEN(kind)                                                               \
        r.model->target.Setter(Whole<Record>(r));                                     \
        return RC_OK;                                                                 \
    }
// These replies are one record each and have no list to walk. The generated members do not look at
// what the setter returns: after a good header they report RC_OK. A setter whose result matters
// needs its own member, as AnalyzeEncryptInfo has.
FENX_WHOLE(AnalyzeProcessorSimpleInfo, 101, SAnswerProcessorSimpleInfo, m_regularInfo,
           SetProcessorSimpleInfo)
FENX_WHOLE(AnalyzeProcessorBasicInfo, 96, SAnswerProcessorBasicInfo, m_regularInfo,
           SetProcessorBasicInfo)
FENX_WHOLE(AnalyzeProcessorNetInfo, 97, SAnswerProcessorNetInfo, m_regularInfo, SetProcessorNetInfo)
FENX_WHOLE(AnalyzeVSyncInfo, 102, SAnswerVSyncInfo, m_regularInfo, SetVSynvInfo)
FENX_WHOLE(AnalyzeAudioParamInfo, 113, SVSHAudioInfo, m_regularInfo, SetAudioInfo)
FENX_WHOLE(AnalyzeCustomProductTypeInfo, 126, SVSHCustomProductTypeInfo, m_regularInfo,
           SetCustomProductTypeInfo)
FENX_WHOLE(AnalyzeFrequencyFrameInfo, 108, SAnswerFrequencyFrameMultiInfo, m_regularInfo,
           SetFrequencyFrameInfo)
FENX_WHOLE(AnalyzeOthreInfo, 103, SAnswerOtherInfo, m_otherInfo, SetProcessorOtherInfo)
#undef FENX_WHOLE

uint32_t CProcessorVAnalyzer::AnalyzeEncryptInfo(unsigned int id, const unsigned char* block,
                                                 int length) {
    FENX_OPEN(104)
    // A lock block that fails its sum is reported, not taken as read.
    return r.model->m_regularInfo.SetEncryptInfo(Whole<SAnswerEncryptInfo>(r));
}

// Takes one exact size only: the buffer length, not just the stated block length, must be 30, and
// any other gives RC_GENERAL_FAILURE with the model untouched.
uint32_t CProcessorVAnalyzer::AnalyzePreviewVideoInfo(unsigned int id, const unsigned char* block,
                                                      int length) {
    FENX_OPEN(107)
    if (length != 30) return RC_GENERAL_FAILURE;
    r.model->m_regularInfo.SetPreviewVideoInfo(Whole<SAnswerPreviewVideoInfo>(r));
    return RC_OK;
}

// Accepts 1 to 16 groups of exactly 72 bytes; a full reply therefore needs 32 + 16 * 72 = 1184
// bytes.
uint32_t CProcessorVAnalyzer::AnalyzePortGroupInfo(unsigned int id, const unsigned char* block,
                                                   int length) {
    FENX_OPEN(105)
    const uint16_t count = r.Count16();
    if (length <= 32 || count < 1 || count > 16 || r.RecordSize() != 72) return RC_GENERAL_FAILURE;
    // The test above looks at the buffer length, this one at the stated block length, and it must
    // come before Entries, which does not check bounds.
    if (!r.Holds(32, uint64_t(count) * 72)) return kRecordDoesNotFit;
    const auto groups = Entries<SAnswerPortGroupOneInfo>(r.data + 32, count);
    // The enable flag lies in byte 14 of the head, right behind the 16-bit count. Any nonzero
    // value turns it on, and it is set before the groups are handed over.
    r.model->m_regularInfo.SetPortGroupEnable(r.head[14] != 0);
    r.model->m_regularInfo.SetPortGroupInfo(groups.data(), count);
    return RC_OK;
}

uint32_t CProcessorVAnalyzer::AnalyzeErrorCodeInfo(unsigned int id, const unsigned char* block,
                                                   int length) {
    FENX_OPEN(225)
    return RC_OK;
}

// ----------------------------------------------------------- board shape

#define FENX_BOARD(Member, kind, Record, minSize, copyCap, Setter)                                \
    uint32_t CProcessorVAnalyzer::Member(unsigned int id, const unsigned char* block,             \
                                         int length) {                                            \
        FENX_OPEN(kind)                                                                           \
        return BoardWalk<Record>(r, minSize, copyCap,                                             \
                                 [](CBoardInfo& b, const Record& rec) { return b.Setter(rec); }); \
    }
// The two numbers are the smallest record accepted and the most bytes copied. Where they are
// equal, the layout is fixed and a longer record loses its tail. The colour curve (32 and 348) and
// 3D LUT (32 and 268) records vary in length: a curve record of 100 bytes is copied whole, while
// one of 400 is cut to 348 and still stepped over by 400.
FENX_BOARD(AnalyzeInpuVideoNameInfo, 1, SInputVideoNamePackage, 72, 72, SetInputVideoName)
FENX_BOARD(AnalyzeInputVideoSignalInfo, 2, SInputVideoSignalPackage, 28, 28, SetInputVideoSignal)
FENX_BOARD(AnalyzeInputVideoClipInfo, 3, SInputVideoClipPackage, 20, 20, SetInputVideoClip)
FENX_BOARD(AnalyzeInputVideoEDIDInfo, 4, SInputVideoEDIDPackage, 272, 272, SetInputVideoEDID)
FENX_BOARD(AnalyzeInputVideoSubtitleInfo, 5, SInputVideoSubtitlePackage, 158, 158,
           SetInputVideoSubtitle)
FENX_BOARD(AnalyzeInputVideoLogoInfo, 6, SInputVideoLogoPackage, 16, 16,
           SetInputVideoLogoCoordinate)
FENX_BOARD(AnalyzeInputVideoColorInfo, 7, SInputVideoColorPackage, 32, 32, SetInputVideoColor)
FENX_BOARD(AnalyzeInputVideoBalancedInfo, 8, SInputVideoBalancePackage, 12, 12,
           SetInputVideoBalanced)
FENX_BOARD(AnalyzeInputVideo14WayColorInfo, 9, SInputVideo14WayColorPackage, 100, 100,
           SetInputVideo14WayColor)
FENX_BOARD(AnalyzeInputVideoColorCurveInfo, 10, SInputVideoColorCurvePackage, 32, 348,
           SetInputVideoColorCurve)
FENX_BOARD(AnalyzeInputVideo3DLUTInfo, 11, SInputVideo3DLUTPackage, 32, 268, SetInputVieo3DLUT)
FENX_BOARD(AnalyzeOutputVideoSignalInfo, 144, SOutputVideoSignalPackage, 16, 16,
           SetOutputVideoSignal)
FENX_BOARD(AnalyzeOutputVideoNameInfo, 145, SOutputVideoNamePackage, 72, 72, SetOutputVideoName)
#undef FENX_BOARD

// ----------------------------------------------------------- group shape

#define FENX_GROUP(Member, kind, Record, minSize, copyCap, step, Setter, missing)           \
    uint32_t CProcessorVAnalyzer::Member(unsigned int id, const unsigned char* block,       \
                                         int length) {                                      \
        FENX_OPEN(kind)                                                                     \
        return GroupWalk<Record>(                                                           \
            r, minSize, copyCap, step,                                                      \
            [](CScreenGroupInfo& g, const Record& rec) { return g.Setter(rec); }, missing); \
    }
FENX_GROUP(AnalyzeScreenStateInfo, 75, SScreenStateInfoPackage, 0, 14, kStepByCopy,
           SetScreenStateInfo, RC_OK)
FENX_GROUP(AnalyzeScreenGroupNameInfo, 56, SGroupNamePackage, 68, 68, kStepBySize,
           SetScreenGroupName, RC_OK)
FENX_GROUP(AnalyzeScreenGroupEDIDInfo, 57, SGroupEDIDPackage, 269, 269, kStepBySize,
           SetScreenGroupEDID, RC_OK)
FENX_GROUP(AnalyzeScreenGroupSubtitleInfo, 59, SGroupSubtitlePackage, 1114, 1114, kStepBySize,
           SetScreenGroupSubtitle, RC_OK)
FENX_GROUP(AnalyzeScreenGroupLogoInfo, 60, SScreenGroupLogoPackage, 6, 6, kStepBySize,
           SetScreenGroupLogo, RC_OK)
FENX_GROUP(AnalyzeScreenGroupColorInfo, 61, SGroupColorPackage, 29, 29, kStepBySize,
           SetScreenGroupColor, RC_OK)
FENX_GROUP(AnalyzeScreenGroupExactColorInfo, 62, SGroupExactColorPackage, 144, 144, kStepBySize,
           SetScreenGroupExactColor, RC_OK)
FENX_GROUP(AnalyzeScreenGroupHdrInfo, 63, SGroupHdrPackage, 3, 3, kStepBySize, SetScreenGroupHdr,
           RC_OK)
FENX_GROUP(AnalyzeScreenGroupLayerInfo, 58, SGroupLayerPackage, 52, 52, kStepBySize,
           SetScreenGroupLayerInfo, RC_OK)
FENX_GROUP(AnalyzeScreenGroupSpliceInfo, 55, SGroupSplicePackage, 0, 16, kStepBySize,
           SetScreenGroupOutputSplice, RC_OK)
FENX_GROUP(AnalyzeScreenGroupOutputNameInfo, 48, SGroupOutputNamePackage, 68, 68, kStepBySize,
           SetScreenGroupOutputName, RC_OK)
FENX_GROUP(AnalyzeScreenGroupOutputCoordinateInfo, 49, SGroupOutputCoordinatePackage, 24, 24,
           kStepBySize, SetScreenGroupOutputCoordinate, RC_OK)
FENX_GROUP(AnalyzeScreenGroupCuttingLineInfo, 73, SGroupCuttingLinePackage, 136, 136, kStepBySize,
           SetScreenGroupCuttingLineInfo, RC_OK)
FENX_GROUP(AnalyzeScreenGroupVideoOutSpiltLineInfo, 77, SVSHGroupVideoOutSpiltLinePackage, 136, 136,
           kStepBySize, SetScreenGroupVideoOutSpiltLineInfo, RC_OK)
FENX_GROUP(AnalyzeFilePathInfo, 80, SVSHGroupFilePathInfoPackage, 264, 264, kStepBySize,
           SetFilePathInfo, RC_OK)
FENX_GROUP(AnalyzeSendPicProgress, 81, SVSHGroupPicSendProgressPackage, 16, 16, kStepBySize,
           SetPicSendProgress, RC_OK)
FENX_GROUP(AnalyzeScreenGroupOtherInfo, 87, SVSHScreenGroupOtherPackage, 0, 64, kStepFixed64,
           SetScreenGroupOtherInfo, RC_OK)
FENX_GROUP(AnalyzeSceneCycleInfo, 76, SVSHSceneCycleContent, 32, 272, kStepBySize,
           SetSceneCycleInfo, RC_BAD_ARGUMENT)
#undef FENX_GROUP

// ----------------------------------------------------------- ports shape

#define FENX_PORTS(Member, kind, Record, count, Setter)                                    \
    uint32_t CProcessorVAnalyzer::Member(unsigned int id, const unsigned char* block,      \
                                         int length) {                                     \
        FENX_OPEN(kind)                                                                    \
        return PortsWalk<Record>(r, r.count(),                                             \
                                 [](COutputNetPortInfo& p, const std::vector<Record>& v) { \
                                     return p.Setter(v.data(), int(v.size()));             \
                                 });                                                       \
    }
FENX_PORTS(AnalyzeFiberPortBasicInfo, 160, SFiberPortStatusPackage, Count16, SetFiberPortInfo)
FENX_PORTS(AnalyzeNetPortBasicInfo, 161, SNetPortBasicInfoPackage, Count16, SetNetPortBasicInfo)
FENX_PORTS(AnalyzeNetPortControlArea, 162, SNetPortControlAreaPackage, Count8,
           SetNetPortControlArea)
#undef FENX_PORTS

// --------------------------------------------------------- special shapes

uint32_t CProcessorVAnalyzer::AnalyzeBoardCountInfo(unsigned int id, const unsigned char* block,
                                                    int length) {
    FENX_OPEN(98)
    const uint8_t count = r.Count8();
    if (count == 0) {
        // An empty reply is still passed on, as a null list with count 0, so the model learns that
        // no boards were reported.
        r.model->SetBoardProtocolMark(nullptr, 0);
    } else {
        // Copy and step are the same here, at most 12 bytes, so the fit test can use count * step
        // directly.
        const uint32_t step = std::min<uint32_t>(r.RecordSize(), 12);
        if (!r.Holds(32, uint64_t(count) * step)) return kRecordDoesNotFit;
        std::vector<SBoardCountPackage> records(count);
        for (uint32_t i = 0; i < count; ++i) records[i].Assign(r.data + 32 + i * step, step);
        r.model->SetBoardProtocolMark(records.data(), count);
    }
    // Must follow SetBoardProtocolMark, as the model compares what it has just been given. The
    // board objects are rebuilt only on a change; a repeated reply with the same boards leaves
    // them and their contents in place.
    if (r.model->IsBoardCountChanged()) r.model->CreatBoardInfoObjectEx();
    return RC_OK;
}

// Shared by the input and the output board replies, which differ only in kind. Each record has an
// 8-byte head with its entry count in byte 1, followed by 2 bytes for each entry.
static uint32_t BoardSources(const SReply& r) {
    std::vector<uint64_t> at;
    if (!VariableOffsets(r, r.Count8(), 8, 1, 2, at)) return kRecordDoesNotFit;
    for (uint64_t off : at) {
        SFeedstageCountPackage rec;
        std::memcpy(rec.head, r.data + off, 8);
        // A board without videos is an error here and ends the walk; boards in front of it have
        // already been created.
        if (rec.VideoCount() == 0) return RC_GENERAL_FAILURE;
        // The fit test counted entries by byte 1 of the head and this copy counts them by
        // VideoCount(), so both must read the same field for the copy to stay inside the block.
        rec.entries.assign(r.data + off + 8, r.data + off + 8 + 2 * rec.VideoCount());
        const uint32_t rc = r.model->CreateFeedstageInfoObject(rec);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// Kind 99 for input boards. The direction is not passed on: BoardSources hands over the record
// alone, and the model has to tell the boards apart from that.
uint32_t CProcessorVAnalyzer::AnalyzeInputBoardSourceInfo(unsigned int id,
                                                          const unsigned char* block, int length) {
    FENX_OPEN(99)
    return BoardSources(r);
}

uint32_t CProcessorVAnalyzer::AnalyzeOutputBoardSourceInfo(unsigned int id,
                                                           const unsigned char* block, int length) {
    FENX_OPEN(100)
    return BoardSources(r);
}

// Records have a 32-byte head, with the slot in byte 2 and the entry count in byte 6, and 32-byte
// entries. A record with two entries takes 32 + 2 * 32 = 96 bytes.
uint32_t CProcessorVAnalyzer::AnalyzeVersionInfo(unsigned int id, const unsigned char* block,
                                                 int length) {
    FENX_OPEN(240)
    if (r.RecordSize() < 32) return kRecordDoesNotFit;
    std::vector<uint64_t> at;
    if (!VariableOffsets(r, r.Count8(), 32, 6, 32, at)) return kRecordDoesNotFit;
    // Each record states its head length in its first 16 bits. This separate pass checks them all
    // before the first board is changed; in one loop with the setters, a bad second record would
    // leave the first applied.
    for (uint64_t off : at)
        if (Le16(r.data + off) != 32) return kRecordDoesNotFit;
    for (uint64_t off : at) {
        const uint8_t n = r.data[off + 6];
        // A record without versions fails the reply, unlike in BoardHeadWalk, where it ends the
        // walk with RC_OK.
        if (n == 0) return RC_GENERAL_FAILURE;
        CBoardInfo* board = r.model->GetBoardInfo(Le16(r.data + off + 2));
        if (!board) return RC_BAD_ARGUMENT;
        const auto entries = Entries<SProgramVersionPackage>(r.data + off + 32, n);
        const uint32_t rc = board->SetVersionInfo(entries.data(), n);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// Runs the offset scan here only to check the head lengths of all records; BoardHeadWalk then
// scans again for itself. The entry size of 16 given here must equal SSChipInfoPackage::kSize, or
// the two scans would place the records differently.
uint32_t CProcessorVAnalyzer::AnalyzeChipTemperatureInfo(unsigned int id,
                                                         const unsigned char* block, int length) {
    FENX_OPEN(241)
    if (r.RecordSize() < 16) return kRecordDoesNotFit;
    std::vector<uint64_t> at;
    if (!VariableOffsets(r, r.Count8(), 32, 6, 16, at)) return kRecordDoesNotFit;
    for (uint64_t off : at)
        if (Le16(r.data + off) < 32) return kRecordDoesNotFit;
    return BoardHeadWalk<SBoardBasicInfoPackage, SSChipInfoPackage>(
        r, 32, 2, 6,
        [](CBoardInfo& b, const SBoardBasicInfoPackage& h) { return b.SetBoardBasicInfo(h); },
        [](CBoardInfo& b, const SSChipInfoPackage* e, int n) { return b.SetChipInfo(e, n); });
}

// Here the slot comes first in the 24-byte head and the entry count is its last byte, 23, directly
// before the entries.
uint32_t CProcessorVAnalyzer::AnalyzeBoardErrorRateInfo(unsigned int id, const unsigned char* block,
                                                        int length) {
    FENX_OPEN(242)
    if (r.RecordSize() < 14) return kRecordDoesNotFit;
    return BoardHeadWalk<SBoardErrorRateBoardInfoHeader, SBoardErrorRateInfoPackage>(
        r, 24, 0, 23,
        [](CBoardInfo& b, const SBoardErrorRateBoardInfoHeader& h) {
            return b.SetBoardSerdesCount(h);
        },
        [](CBoardInfo& b, const SBoardErrorRateInfoPackage* e, int n) {
            return b.SetBoardErrorRateInfo(e, n);
        });
}

// The count is the last byte of the 47-byte head, so the 20-byte entries start at an odd offset.
// With 2 entries a record is 47 + 2 * 20 = 87 bytes and is copied whole, head and entries
// together.
uint32_t CProcessorVAnalyzer::AnalyzeBoardNetworkCommunicationInfo(unsigned int id,
                                                                   const unsigned char* block,
                                                                   int length) {
    FENX_OPEN(243)
    std::vector<uint64_t> at;
    if (!VariableOffsets(r, r.Count8(), 47, 46, 20, at)) return kRecordDoesNotFit;
    for (uint64_t off : at) {
        const uint8_t n = r.data[off + 46];
        // Stops with an error at the first record without entries; the records before it stay
        // applied.
        if (n == 0) return RC_GENERAL_FAILURE;
        SBoardNetworkCommunicationPackage rec;
        rec.Assign(r.data + off, 47 + 20 * size_t(n));
        CBoardInfo* board = r.model->GetBoardInfo(Le16(rec.bytes + 2));
        if (!board) return RC_BAD_ARGUMENT;
        const uint32_t rc = board->SetBoardNetworkCommunicationInfo(rec);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// Records have an 8-byte head, with the board in its first 16 bits and the entry count in byte 6,
// then 8 bytes for each entry.
uint32_t CProcessorVAnalyzer::AnalyzeFiberPortVideoLoop(unsigned int id, const unsigned char* block,
                                                        int length) {
    FENX_OPEN(164)
    std::vector<uint64_t> at;
    if (!VariableOffsets(r, r.Count16(), 8, 6, 8, at)) return kRecordDoesNotFit;
    for (uint64_t off : at) {
        SFiberVideoLoopInfoPackage head;
        head.Assign(r.data + off, 8);
        CBoardInfo* board = r.model->GetBoardInfo(Le16(head.bytes));
        // Skips just this record and goes on, so one missing board does not hide the loops of the
        // others. Most walks above would stop here.
        if (!board || !board->GetOutputNetPortInfo()) continue;
        const auto sources = Entries<SFiberOutputVideoInfoPackage>(r.data + off + 8, head.bytes[6]);
        board->GetOutputNetPortInfo()->SetFiberVideoLoop(head, sources.data(), head.bytes[6]);
    }
    return RC_OK;
}

// The index list holds one byte for each group from byte 32 on. A processor with no groups at all
// is treated as a failure, and the model keeps what it had.
uint32_t CProcessorVAnalyzer::AnalyzeScreenGroupCountInfo(unsigned int id,
                                                          const unsigned char* block, int length) {
    FENX_OPEN(74)
    const uint8_t count = r.Count8();
    if (count == 0) return RC_GENERAL_FAILURE;
    SScreenGroupIndexInfo info;
    info.count = count;
    info.currentGroupIndex = r.head[13];
    info.hasArray = true;
    // Filled with zeros first because the list is optional: with a stated record size of 0 the
    // reply carries only the count, and the model still gets count indexes, each 0.
    info.groupIndexes.assign(count, 0);
    if (r.RecordSize() != 0) {
        if (!r.Holds(32, count)) return kRecordDoesNotFit;
        std::memcpy(info.groupIndexes.data(), r.data + 32, count);
    }
    return r.model->SetScreenGroupCountInfo(info);
}

// A record is a 17-byte head, whose last byte is the count, and 10-byte entries. A stated count of
// 12 is taken as 8, so the record is 17 + 8 * 10 = 97 bytes and the next one starts at 32 + 97 =
// 129.
uint32_t CProcessorVAnalyzer::AnalyzeScreenGroup3DInfo(unsigned int id, const unsigned char* block,
                                                       int length) {
    FENX_OPEN(83)
    // More than 8 entries: the 8 the model holds, for the copy and the step.
    return GroupVariableWalk<SVSH3DInfoPackage>(
        r, 17, 16, 10, 8, false, [](CScreenGroupInfo& g, const SVSH3DInfoPackage& rec) {
            return g.SetScreenGroup3DInfo(rec);
        });
}

// The count is byte 4, the last of a 5-byte head, and entries are 6 bytes: 3 entries make a record
// of 23. The 0 for maxEntries means no limit, so the setter may receive up to 255 entries.
uint32_t CProcessorVAnalyzer::AnalyzeScreenGroupSignalBackUp(unsigned int id,
                                                             const unsigned char* block,
                                                             int length) {
    FENX_OPEN(84)
    return GroupVariableWalk<SVSHSignalBackUpPackage>(
        r, 5, 4, 6, 0, false, [](CScreenGroupInfo& g, const SVSHSignalBackUpPackage& rec) {
            return g.SetScreenGroupBackUp(rec);
        });
}

// The one user of the 16-bit count, which lies in bytes 1 and 2 of a 3-byte head right behind the
// group number. With 300 entries of 2 bytes a record is 603 bytes long.
uint32_t CProcessorVAnalyzer::AnalyzePresetSceneCountInfo(unsigned int id,
                                                          const unsigned char* block, int length) {
    FENX_OPEN(70)
    return GroupVariableWalk<SPresetSceneCountPackage>(
        r, 3, 1, 2, 0, true, [](CScreenGroupInfo& g, const SPresetSceneCountPackage& rec) {
            return g.SetPresetSceneCount(rec);
        });
}

// Differs from GroupWalk in that the group stands once in the head, at byte 12, and all names
// belong to it; the 16-bit count follows at byte 13.
uint32_t CProcessorVAnalyzer::AnalyzePresetSceneNameInfo(unsigned int id,
                                                         const unsigned char* block, int length) {
    FENX_OPEN(71)
    const uint16_t count = Le16(r.head + 13);
    // Tested before the record size, so a group without scenes is a success even if the reply
    // states no usable size.
    if (count == 0) return RC_OK;
    const uint32_t size = r.RecordSize();
    if (size < 70) return kRecordDoesNotFit;
    // Copies 70 bytes of each record but steps by the stated size, so longer records are accepted.
    if (!ListFits(r, count, size, 70)) return kRecordDoesNotFit;
    CScreenGroupInfo* group = r.model->GetGroupInfo(r.head[12]);
    if (!group) return RC_OK;
    for (uint32_t i = 0; i < count; ++i) {
        SPresetSceneNamePackage rec;
        rec.Assign(r.data + 32 + uint64_t(i) * size, 70);
        const uint32_t rc = group->SetScreenGroupSceneName(rec);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// The head names one scene, at byte 24, and its layer count, at byte 26; the records are the
// layers. The layer objects have to be created before SetGroupSceneLayer fills them, so the group
// is looked up once from the first record ahead of the loop.
uint32_t CProcessorVAnalyzer::AnalyzePresetScenePreviewInfo(unsigned int id,
                                                            const unsigned char* block,
                                                            int length) {
    FENX_OPEN(72)
    const uint32_t size = Le16(r.head + 8);
    if (size < 32) return kRecordDoesNotFit;
    const int scene = Le16(r.head + 24);
    const uint8_t layers = r.head[26];
    // The extra Holds is for a scene without layers: ListFits accepts a count of 0 at once, yet
    // byte 32 is read next to find the group.
    if (!ListFits(r, layers, size, 32) || !r.Holds(32, 1)) return kRecordDoesNotFit;
    CScreenGroupInfo* first = r.model->GetGroupInfo(r.data[32]);
    if (!first) return RC_OK;
    // Runs for a layer count of 0 too, so the model is told about an empty scene.
    uint32_t rc = first->CreateSceneLayerObject(scene, layers);
    if (rc != RC_OK) return rc;
    for (uint32_t i = 0; i < layers; ++i) {
        SSceneContentPackage rec;
        rec.Assign(r.data + 32 + uint64_t(i) * size, 32);
        // Each layer names its own group again; an unknown one ends the loop with RC_OK and leaves
        // the remaining layers unfilled.
        CScreenGroupInfo* group = r.model->GetGroupInfo(rec.bytes[0]);
        if (!group) return RC_OK;
        rc = group->SetGroupSceneLayer(rec, scene);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// Rebuilds the whole grouping list from records with a 60-byte head, the interface count in byte
// 33, and 24-byte interface entries. One grouping with 2 interfaces takes 60 + 2 * 24 = 108 bytes.
uint32_t CProcessorVAnalyzer::AnalyzeInputVideoGrouping(unsigned int id, const unsigned char* block,
                                                        int length) {
    FENX_OPEN(122)
    std::vector<uint64_t> at;
    if (!VariableOffsets(r, r.Count8(), 60, 33, 24, at)) return kRecordDoesNotFit;
    std::vector<SInputVideoGrouping>& list = *r.model->GetVideoGrouping();
    // Cleared only after the offsets have been checked, so a reply that does not fit leaves the
    // old list standing. A valid reply with no records empties it.
    list.clear();
    for (uint64_t off : at) {
        const uint8_t* h = r.data + off;
        SInputVideoGrouping g;
        g.number = h[0];
        std::memcpy(g.block1, h + 1, 16);
        std::memcpy(g.block2, h + 17, 16);
        g.count = h[33];
        std::memcpy(g.block3, h + 40, 16);
        g.value1 = Le16(h + 56);
        g.value2 = Le16(h + 58);
        // Needs no bounds test: g.count is the same byte 33 by which VariableOffsets measured the
        // record.
        for (uint32_t i = 0; i < g.count; ++i) {
            const uint8_t* e = h + 60 + 24 * i;
            SGroupingInterface in;
            // The grouping entry's own layout: slot, board type, source
            // type, source index, cut number; no board index.
            in.mark.slotNum = Le16(e);
            in.mark.boardType = e[2];
            in.mark.sourceType = e[3];
            in.mark.sourceIndex = e[4];
            in.mark.cutID = e[5];
            std::memcpy(in.block, e + 8, 16);
            g.interfaces.push_back(in);
        }
        list.push_back(g);
    }
    return RC_OK;
}

// Replaces the same list as AnalyzeInputVideoGrouping, but with the numbers alone. Handled after a
// full grouping reply, it drops the interfaces and blocks read there, so the order of the two
// replies matters.
uint32_t CProcessorVAnalyzer::AnalyzeInputVideoGroupingCount(unsigned int id,
                                                             const unsigned char* block,
                                                             int length) {
    FENX_OPEN(130)
    const uint8_t count = r.Count8();
    // The numbers are single bytes from byte 16 on, inside the 32 bytes that other replies use as
    // head, so this test and the loop below start at 16 and not at 32.
    if (!r.Holds(16, count)) return kRecordDoesNotFit;
    std::vector<SInputVideoGrouping>& list = *r.model->GetVideoGrouping();
    list.clear();
    for (uint32_t i = 0; i < count; ++i) {
        SInputVideoGrouping g;
        g.number = r.data[16 + i];
        list.push_back(g);
    }
    return RC_OK;
}

// Pairs are read 16 bytes apart whatever larger size the reply states; a smaller one is refused.
// Nothing in the model changes until both tests have passed.
uint32_t CProcessorVAnalyzer::AnalyzeInputVideoBackup(unsigned int id, const unsigned char* block,
                                                      int length) {
    FENX_OPEN(139)
    const uint16_t count = r.Count16();
    if (r.RecordSize() < 16 || !ListFits(r, count, 16, 16)) return kRecordDoesNotFit;
    SInputVideoHotBackup& backup = *r.model->GetVideoHotBackup();
    backup.bEnabled = r.head[14] != 0;
    // Kept equal to the number of pairs, as the loop below adds exactly count of them to the
    // cleared list.
    backup.pairCount = count;
    backup.pairs.clear();
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* p = r.data + 32 + 16 * i;
        SInputVideoBackupPair pair;
        pair.number = p[0];
        pair.bOn = p[1] != 0;
        // The two marks lie 6 bytes apart, at bytes 4 and 10 of the 16-byte record.
        pair.first = VideoMarkAt(p + 4);
        pair.second = VideoMarkAt(p + 10);
        backup.pairs.push_back(pair);
    }
    return RC_OK;
}

#undef FENX_OPEN

// The member found tests the kind again through its own FENX_OPEN number. A new reply kind
// therefore needs the same number in both places: if they differ, each such reply ends in
// RC_REPLY_CHECK2.
uint32_t CProcessorVAnalyzer::Analyze(uint8_t kind, unsigned int id, const unsigned char* block,
                                      int length) {
    using Member = uint32_t (CProcessorVAnalyzer::*)(unsigned int, const unsigned char*, int);
    // Built once and shared by all calls. It holds member pointers and no object state, so the
    // call below supplies this.
    static const struct {
        uint8_t kind;
        Member member;
    } kMembers[] = {
        {1, &CProcessorVAnalyzer::AnalyzeInpuVideoNameInfo},
        {2, &CProcessorVAnalyzer::AnalyzeInputVideoSignalInfo},
        {3, &CProcessorVAnalyzer::AnalyzeInputVideoClipInfo},
        {4, &CProcessorVAnalyzer::AnalyzeInputVideoEDIDInfo},
        {5, &CProcessorVAnalyzer::AnalyzeInputVideoSubtitleInfo},
        {6, &CProcessorVAnalyzer::AnalyzeInputVideoLogoInfo},
        {7, &CProcessorVAnalyzer::AnalyzeInputVideoColorInfo},
        {8, &CProcessorVAnalyzer::AnalyzeInputVideoBalancedInfo},
        {9, &CProcessorVAnalyzer::AnalyzeInputVideo14WayColorInfo},
        {10, &CProcessorVAnalyzer::AnalyzeInputVideoColorCurveInfo},
        {11, &CProcessorVAnalyzer::AnalyzeInputVideo3DLUTInfo},
        {48, &CProcessorVAnalyzer::AnalyzeScreenGroupOutputNameInfo},
        {49, &CProcessorVAnalyzer::AnalyzeScreenGroupOutputCoordinateInfo},
        {55, &CProcessorVAnalyzer::AnalyzeScreenGroupSpliceInfo},
        {56, &CProcessorVAnalyzer::AnalyzeScreenGroupNameInfo},
        {57, &CProcessorVAnalyzer::AnalyzeScreenGroupEDIDInfo},
        {58, &CProcessorVAnalyzer::AnalyzeScreenGroupLayerInfo},
        {59, &CProcessorVAnalyzer::AnalyzeScreenGroupSubtitleInfo},
        {60, &CProcessorVAnalyzer::AnalyzeScreenGroupLogoInfo},
        {61, &CProcessorVAnalyzer::AnalyzeScreenGroupColorInfo},
        {62, &CProcessorVAnalyzer::AnalyzeScreenGroupExactColorInfo},
        {63, &CProcessorVAnalyzer::AnalyzeScreenGroupHdrInfo},
        {70, &CProcessorVAnalyzer::AnalyzePresetSceneCountInfo},
        {71, &CProcessorVAnalyzer::AnalyzePresetSceneNameInfo},
        {72, &CProcessorVAnalyzer::AnalyzePresetScenePreviewInfo},
        {73, &CProcessorVAnalyzer::AnalyzeScreenGroupCuttingLineInfo},
        {74, &CProcessorVAnalyzer::AnalyzeScreenGroupCountInfo},
        {75, &CProcessorVAnalyzer::AnalyzeScreenStateInfo},
        {76, &CProcessorVAnalyzer::AnalyzeSceneCycleInfo},
        {77, &CProcessorVAnalyzer::AnalyzeScreenGroupVideoOutSpiltLineInfo},
        {80, &CProcessorVAnalyzer::AnalyzeFilePathInfo},
        {81, &CProcessorVAnalyzer::AnalyzeSendPicProgress},
        {83, &CProcessorVAnalyzer::AnalyzeScreenGroup3DInfo},
        {84, &CProcessorVAnalyzer::AnalyzeScreenGroupSignalBackUp},
        {87, &CProcessorVAnalyzer::AnalyzeScreenGroupOtherInfo},
        {96, &CProcessorVAnalyzer::AnalyzeProcessorBasicInfo},
        {97, &CProcessorVAnalyzer::AnalyzeProcessorNetInfo},
        {98, &CProcessorVAnalyzer::AnalyzeBoardCountInfo},
        {99, &CProcessorVAnalyzer::AnalyzeInputBoardSourceInfo},
        {100, &CProcessorVAnalyzer::AnalyzeOutputBoardSourceInfo},
        {101, &CProcessorVAnalyzer::AnalyzeProcessorSimpleInfo},
        {102, &CProcessorVAnalyzer::AnalyzeVSyncInfo},
        {103, &CProcessorVAnalyzer::AnalyzeOthreInfo},
        {104, &CProcessorVAnalyzer::AnalyzeEncryptInfo},
        {105, &CProcessorVAnalyzer::AnalyzePortGroupInfo},
        {107, &CProcessorVAnalyzer::AnalyzePreviewVideoInfo},
        {108, &CProcessorVAnalyzer::AnalyzeFrequencyFrameInfo},
        {113, &CProcessorVAnalyzer::AnalyzeAudioParamInfo},
        {122, &CProcessorVAnalyzer::AnalyzeInputVideoGrouping},
        {126, &CProcessorVAnalyzer::AnalyzeCustomProductTypeInfo},
        {130, &CProcessorVAnalyzer::AnalyzeInputVideoGroupingCount},
        {139, &CProcessorVAnalyzer::AnalyzeInputVideoBackup},
        {144, &CProcessorVAnalyzer::AnalyzeOutputVideoSignalInfo},
        {145, &CProcessorVAnalyzer::AnalyzeOutputVideoNameInfo},
        {160, &CProcessorVAnalyzer::AnalyzeFiberPortBasicInfo},
        {161, &CProcessorVAnalyzer::AnalyzeNetPortBasicInfo},
        {162, &CProcessorVAnalyzer::AnalyzeNetPortControlArea},
        {164, &CProcessorVAnalyzer::AnalyzeFiberPortVideoLoop},
        {225, &CProcessorVAnalyzer::AnalyzeErrorCodeInfo},
        {240, &CProcessorVAnalyzer::AnalyzeVersionInfo},
        {241, &CProcessorVAnalyzer::AnalyzeChipTemperatureInfo},
        {242, &CProcessorVAnalyzer::AnalyzeBoardErrorRateInfo},
        {243, &CProcessorVAnalyzer::AnalyzeBoardNetworkCommunicationInfo},
    };
    // Searched from the top and stopped at the first match, so a second entry for the same kind
    // would never be reached. The order of the entries has no other effect.
    for (const auto& m : kMembers)
        if (m.kind == kind) return (this->*m.member)(id, block, length);
    // A kind without an entry is refused before the block is looked at, so even a null block gives
    // this same code.
    return RC_BAD_ARGUMENT;
}
