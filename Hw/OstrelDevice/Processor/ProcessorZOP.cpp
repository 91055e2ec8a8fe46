/*
 * Turns typed settings into command frames for the Z-family senders and fills the list of sender
 * records from their detection answers. Most setters lay their fields into a zeroed payload of
 * fixed length, which SendSetting passes to SendData. The time, the ending date and the lock go
 * through SendProtectedBlock instead, which adds a checksum and encryption when the first
 * addressed sender supports it. Detection probes the senders, compares their type with the set's
 * and hands each new record to the CProcessorZInfo list, which owns it from then on.
 */
#include "ProcessorZOP.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceSetIO.h"
#include "ProcessorKey.h"
#include "ProcessorZInfo.h"
#include "ResultCode.h"

namespace {
// Returned by the chain detection alone, where a wrong type ends the walk; on a star network a
// sender of another type is skipped and counted under kSomeNotSenders.
constexpr uint32_t kTypeMismatch = 0xE083122Au;
constexpr uint32_t kNoSenderAnswered = 0xE0831222u;
constexpr uint32_t kSomeNotSenders = 0xE0831238u;
constexpr uint32_t kQueryNotSent = 0xE0830031u;
constexpr uint32_t kBadEdid = RC_NULL_OUTPUT;  // no EDID, or not 128 or 256 bytes
constexpr unsigned char kPresetItem = 19;      // the presets' names and mask

// A zeroed payload of fixed length filled at byte offsets. Writes that would
// reach past the end are cut at the end, so no caller-given count can size
// a copy past the payload.
class CPayload {
public:
    // The length is fixed here and the bytes start at zero, so an offset that no setter writes
    // goes out as 0. The setters below rely on this for the gaps in their layouts.
    explicit CPayload(size_t len) : m_bytes(len, 0) {}
    // Keeps the low 8 bits of the value and drops a write past the end. The wider writers are all
    // built on it, so they get the same bound byte by byte: Le16 at the last offset writes its low
    // byte only. Each writer returns the payload itself so that calls can be chained.
    CPayload& U8(size_t at, unsigned v) {
        if (at < m_bytes.size()) m_bytes[at] = static_cast<unsigned char>(v);
        return *this;
    }
    CPayload& Le16(size_t at, unsigned v) { return U8(at, v).U8(at + 1, v >> 8); }
    CPayload& Be16(size_t at, unsigned v) { return U8(at, v >> 8).U8(at + 1, v); }
    CPayload& Le32(size_t at, uint32_t v) { return Le16(at, v & 0xFFFF).Le16(at + 2, v >> 16); }
    // High byte first, the reverse of Le32: 0x01020304 goes out as 01 02 03 04 here and as 04 03
    // 02 01 there. Few layouts use this order, so check the neighbouring fields before choosing
    // one.
    CPayload& Be32(size_t at, uint32_t v) { return Be16(at, v >> 16).Be16(at + 2, v & 0xFFFF); }
    CPayload& Le64(size_t at, uint64_t v) {
        return Le32(at, uint32_t(v)).Le32(at + 4, uint32_t(v >> 32));
    }
    // A null source or an offset at or past the end copies nothing and leaves the zeros in place.
    // The offset test must come first: without it the subtraction below would wrap around to a
    // huge size.
    CPayload& Bytes(size_t at, const void* from, size_t n) {
        if (!from || at >= m_bytes.size()) return *this;
        n = std::min(n, m_bytes.size() - at);
        std::memcpy(&m_bytes[at], from, n);
        return *this;
    }
    std::vector<unsigned char>& Vec() { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};
}  // namespace

CProcessorZOP::CProcessorZOP(CDeviceInfo* info, CDeviceSetIO* io)
    : CProcessorOP(info, io), m_pAES(new CAES) {
    // The key is set once and serves each later protected block, so SendProtectedBlock needs no
    // key step of its own.
    m_pAES->SetKey(GetProcessorKey().c_str());
}

CProcessorZOP::~CProcessorZOP() {
    // A running upgrade still uses this object.
    m_thread.Join();
    // The cipher belongs to this object alone and goes after the join, when no upgrade can still
    // reach it.
    delete m_pAES;
}

CProcessorZInfo* CProcessorZOP::ZInfo() {
    // Gives null when the pointer is null or the object behind it is of another class, so callers
    // test the result before they use it.
    return dynamic_cast<CProcessorZInfo*>(m_pProcessorZInfo);
}

// Used where the card records can no longer be trusted to match the senders: when the caller asks
// for a clean start, or when a detection fails before the senders are known. DeleteInvalidCardInfo
// is the milder step after a detection that ran through.
void CProcessorZOP::DeleteAllCardInfo() {
    m_pDeviceInfo->DeleteAllRcvInfo();
    m_pDeviceInfo->DeleteAllFunCardInfo();
    m_pDeviceInfo->DeleteAllModuleInfo();
    m_pDeviceInfo->DeleteAllModuleMonitorInfo();
}

void CProcessorZOP::DeleteInvalidCardInfo() {
    m_pDeviceInfo->DeleteInvalidRcvInfo();
    m_pDeviceInfo->DeleteInvalidFunCardInfo();
    m_pDeviceInfo->DeleteInvalidModuleInfo();
    m_pDeviceInfo->DeleteInvalidModuleMonitorInfo();
}

void CProcessorZOP::DoSleep(unsigned int ms) {
    // A pause of nothing: no command for the senders (the calibration
    // writes ask for it before every page once six cards or more share it).
    if (ms == 0) return;
    const int cnnt = m_pDeviceInfo ? int(m_pDeviceInfo->GetPrcSetCnntType()) : -1;
    if ((cnnt == enCnntTCPCascade || cnnt == enCnntTCPStarNet) && m_pDeviceSetIO) {
        // The senders behind a TCP link pause themselves.
        std::vector<unsigned int> all{0xFFFFFFFFu};
        std::vector<SReturnInfo*> outcomes;
        // Low byte first: 1000 ms is 0x03E8 and goes out as E8 03. Two bytes carry at most 65535
        // ms, so keep longer pauses out of this path. The call returns once the command is sent,
        // without waiting on this side.
        unsigned char pause[2] = {static_cast<unsigned char>(ms),
                                  static_cast<unsigned char>(ms >> 8)};
        m_pDeviceSetIO->SendData(all, 0x8004, 0, 0xFF, 0x01, pause, 2, outcomes);
        DeleteReturnInfos(outcomes);
        return;
    }
    // On the other connections the pause is taken here, so the calling thread is blocked for the
    // whole time.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t CProcessorZOP::DetectAllProcessor(SZDetectPrcParam& param) {
    CProcessorZInfo* senders = ZInfo();
    if (!m_pDeviceInfo || !m_pDeviceSetIO || !senders) return RC_BAD_ARGUMENT;
    // What only the item queries after the detection carry (presets, port
    // groups and the like) is kept from the records before, found by ID, as
    // a single detection keeps it: an item answer lost then leaves the
    // values last read, not none.
    std::vector<SNewSenderCardInfo> before;
    // Copies the records by value and ends at the first index without one. This has to happen
    // before DeleteAllSenderInfo below empties the list, since pointers into it would not outlive
    // that call.
    for (int k = 0; const SNewSenderCardInfo* r = senders->GetSenderZInfoByIndex(k); ++k)
        before.push_back(*r);
    // Matches on ID and type together, so a sender of another type that now answers under an old
    // ID does not inherit foreign values. The caller must set senderID on the new record first, or
    // the search compares the wrong ID. Without a match the record stays as the answer filled it.
    const auto keepSpecific = [&before](SNewSenderCardInfo* record) {
        for (const SNewSenderCardInfo& old : before)
            if (old.senderID == record->senderID && old.senderType == record->senderType) {
                CProcessorZInfo::CopyNewSenderSpecifyInfo(record, &old);
                return;
            }
    };
    m_pDeviceInfo->DeleteAllSenderInfo();
    if (param.bClearCardInfo) DeleteAllCardInfo();
    const uint32_t setType = m_pDeviceInfo->GetPrcType();
    // An all-zero query asks for the general information; DetectOneProcessor puts the number of a
    // specific item in the first byte instead.
    unsigned char query[kProbePayload] = {};
    const int cnnt = m_pDeviceInfo->GetPrcSetCnntType();

    if (cnnt == enCnntUSB || cnnt == enCnntTCPCascade || cnnt == enCnntUDPCascade) {
        // A play box is probed once, at position 0. For the other sets the walk covers positions 0
        // to 254 at most and normally ends earlier, at the sender that reports the end of the
        // chain.
        const unsigned highest = m_pDeviceInfo->GetPrcSubClass() == enPrcSubPlayBox ? 1 : 255;
        std::vector<unsigned char> reply(kReplySize);
        bool mismatch = false;
        for (unsigned i = 0; i < highest; ++i) {
            // The buffer is reused for each position, so it is cleared to keep bytes of the
            // previous sender out of a shorter answer. The length is reset as well, because the
            // call takes the room available and gives back the size received.
            std::fill(reply.begin(), reply.end(), 0);
            unsigned int len = kReplySize;
            const uint32_t rc = m_pDeviceSetIO->SendReceiveData(
                i, 0x8000, 0, 0, 0x02, query, kProbePayload, kProbeTimeoutMs, reply.data(), len);
            // A failed probe ends the whole detection with its code. Senders found at earlier
            // positions stay in the list, but the card records are dropped, unless that was done
            // at the start.
            if (rc != RC_OK) {
                if (!param.bClearCardInfo) DeleteAllCardInfo();
                return rc;
            }
            std::unique_ptr<SNewSenderCardInfo> record(new SNewSenderCardInfo{});
            CProcessorZInfo::InitFromDetectBack(reply.data(), len, record.get());
            // The record starts zeroed and a malformed answer leaves it so, which means such an
            // answer is compared as type 0. A mismatch stops the walk but still passes through the
            // clean-up below; senders already added are kept.
            if (record->senderType != setType) {
                mismatch = true;
                break;
            }
            // In a chain the position is the ID. It is set before keepSpecific, which searches by
            // it.
            record->senderID = i;
            keepSpecific(record.get());
            // Read before the release: afterwards the list owns the record and this function
            // should not touch it.
            const bool last = record->chainEnd;
            senders->AddNewSenderInfo(record.release());
            if (last) break;
        }
        if (!param.bClearCardInfo) DeleteInvalidCardInfo();
        return mismatch ? kTypeMismatch : RC_OK;
    }
    if (cnnt != enCnntTCPStarNet && cnnt != enCnntUDPStarNet) return 1;

    // One query goes to all senders at once, since on a star network the IDs are addresses that
    // cannot be counted up from 0. Each sender that answers gives its own entry in the outcomes.
    std::vector<unsigned int> all{0xFFFFFFFFu};
    std::vector<SReturnInfo*> outcomes;
    if (!m_pDeviceSetIO->SendReceiveData(all, 0x8000, 0, 0, 0x02, query, kProbePayload,
                                         kProbeTimeoutMs, outcomes)) {
        // The outcomes are owned here and must be freed on this early return as well as at the
        // end.
        DeleteReturnInfos(outcomes);
        if (!param.bClearCardInfo) DeleteAllCardInfo();
        return kQueryNotSent;
    }
    size_t accepted = 0;
    for (const SReturnInfo* o : outcomes) {
        // Failed, empty or null outcomes are passed over without a record. They still count in
        // outcomes.size(), so one of them is enough to turn the result into kSomeNotSenders.
        if (!o || o->nRet != 0 || o->nDataLen == 0 || !o->pData) continue;
        std::unique_ptr<SNewSenderCardInfo> record(new SNewSenderCardInfo{});
        CProcessorZInfo::InitFromDetectBack(o->pData, o->nDataLen, record.get());
        if (record->senderType != setType) continue;
        record->senderID = o->nDevice;
        keepSpecific(record.get());
        senders->AddNewSenderInfo(record.release());
        ++accepted;
    }
    // With no outcomes at all the result is kNoSenderAnswered; with 3 outcomes and 2 accepted it
    // is kSomeNotSenders, though both accepted senders are in the list; with 3 of 3 it is RC_OK.
    // It is worked out before the outcomes are freed on the next line.
    const uint32_t rc = outcomes.empty()             ? kNoSenderAnswered
                        : accepted < outcomes.size() ? kSomeNotSenders
                                                     : RC_OK;
    DeleteReturnInfos(outcomes);
    if (!param.bClearCardInfo) DeleteInvalidCardInfo();
    return rc;
}

uint32_t CProcessorZOP::DetectOneProcessor(unsigned int id, SZDetectSpecialInfo& info) {
    CProcessorZInfo* senders = ZInfo();
    if (!m_pDeviceInfo || !m_pDeviceSetIO || !senders) return RC_BAD_ARGUMENT;
    unsigned char query[kProbePayload] = {};
    // The first byte selects what the sender reports, and 0 asks for the general information. That
    // value also decides below whether an existing record is updated or a new one takes its place.
    query[0] = info.nSpecifyType;
    query[1] = info.nSpecifyParam;
    std::vector<unsigned char> reply(kReplySize, 0);
    unsigned int len = kReplySize;
    const uint32_t rc = m_pDeviceSetIO->SendReceiveData(
        id, 0x8000, 0, 0, 0x02, query, kProbePayload, kProbeTimeoutMs, reply.data(), len);
    // A specific item only adds fields to a record, so the sender must have been detected before.
    // If there is no record, a failed transfer reports its own code and a good one gives
    // RC_NO_OBJECT.
    if (info.nSpecifyType != 0) {
        SNewSenderCardInfo* existing = senders->GetSenderZInfoByID(id);
        if (!existing) return rc != RC_OK ? rc : RC_NO_OBJECT;
        // The answer is parsed only after a good transfer; otherwise the record keeps the values
        // read earlier and the transfer's code is returned.
        const uint32_t read =
            rc != RC_OK ? rc : senders->InitNewSenderSpecifyInfo(reply.data(), len, existing);
        // The presets kept from an earlier read may lack one saved since:
        // the logic keeps its own then.
        if (info.nSpecifyType == kPresetItem) existing->presetsUnread = read != RC_OK;
        return read;
    }
    if (rc != RC_OK) return rc;
    std::unique_ptr<SNewSenderCardInfo> record(new SNewSenderCardInfo{});
    uint32_t result = CProcessorZInfo::InitFromDetectBack(reply.data(), len, record.get());
    // Comes before anything is removed, so an answer of the wrong type leaves the old record and
    // its receivers as they were.
    if (record->senderType != m_pDeviceInfo->GetPrcType()) return RC_REPLY_CHECK1;
    // The old record is found by its ID: on a star network IDs are
    // addresses, not positions in the list.
    if (const SNewSenderCardInfo* old = senders->GetSenderZInfoByID(id))
        result = CProcessorZInfo::CopyNewSenderSpecifyInfo(record.get(), old);
    // The specific fields have been copied over by now, which matters because the old record
    // belongs to the list and must not be used after this call. The receiver records found under
    // the same ID go with it, while those of other senders are not addressed.
    senders->DeleteSenderInfo(id);
    if (m_pReceiverInfo) m_pReceiverInfo->DeleteRcvInfoByID(id, -1, -1);
    record->senderID = id;
    senders->AddNewSenderInfo(record.release());
    return result;
}

// Changes the caller's block in place, so after an encrypted send it no longer holds the plain
// fields. The last byte must be left free for the checksum, and the length should be a multiple of
// 16, the AES block size; the callers pass 16 or 32. When the conditions for encryption fail, the
// block goes out plain, without a checksum.
uint32_t CProcessorZOP::SendProtectedBlock(unsigned int op, unsigned char* block, unsigned int len,
                                           unsigned int* ids, int count) {
    CProcessorZInfo* senders = ZInfo();
    // Only the first ID is asked, and its answer decides the form for all addressed senders.
    // Senders with and without encryption therefore belong in separate calls.
    const bool encrypt =
        block && len >= 16 && ids && count >= 1 && senders && senders->IsSupportEncrpt(ids[0]);
    if (!encrypt) return SendData(op, block, len, ids, count, 1);
    // The checksum is stored before the encryption so that it is covered by it. The final
    // argument, 9 here and 1 for plain blocks, is what differs between the two sends.
    block[len - 1] = CalcCheckSums(block, int(len));
    m_pAES->Aes(block, len);
    return SendData(op, block, len, ids, count, 9);
}

uint32_t CProcessorZOP::SetTime(unsigned int* ids, int count, SZTime& param) {
    // Seven bytes are used, yet the block has 16: a shorter one would go out unencrypted, and byte
    // 15 has to stay free for the checksum. The year goes low byte first, so 2024, which is
    // 0x07E8, becomes E8 07.
    unsigned char block[16] = {};
    block[0] = static_cast<unsigned char>(param.year);
    block[1] = static_cast<unsigned char>(param.year >> 8);
    block[2] = param.month;
    block[3] = param.day;
    block[4] = param.hour;
    block[5] = param.minute;
    block[6] = param.second;
    return SendProtectedBlock(0x8035, block, sizeof block, ids, count);
}

uint32_t CProcessorZOP::SetEndingDate(unsigned int* ids, int count, SZEndingDate& param) {
    // The same start as the block of SetTime, with the year in two bytes, then month and day, and
    // 16 bytes long for the same reason. Bytes 4 to 14 go out as zero.
    unsigned char block[16] = {};
    block[0] = static_cast<unsigned char>(param.year);
    block[1] = static_cast<unsigned char>(param.year >> 8);
    block[2] = param.month;
    block[3] = param.day;
    return SendProtectedBlock(0x804F, block, sizeof block, ids, count);
}

uint32_t CProcessorZOP::SetPrcEncryptFlag(unsigned int* ids, int count, SZPrcEncryptFlag& param) {
    // Two cipher blocks: the flag at 0, the text from 1, the value at 16 to 19 and the checksum,
    // if one is added, at 31.
    unsigned char block[32] = {};
    block[0] = param.bLock ? 1 : 0;
    std::memcpy(block + 1, param.lockText, sizeof param.lockText);
    // Low byte first: 0x11223344 is stored as 44 33 22 11 at offsets 16 to 19. It is written after
    // the text, so these four bytes belong to the value.
    for (int k = 0; k < 4; ++k)
        block[16 + k] = static_cast<unsigned char>(param.lockValue >> (8 * k));
    const uint32_t rc = SendProtectedBlock(0x8050, block, sizeof block, ids, count);
    // The lock text does not stay on the stack.
    volatile unsigned char* wipe = block;
    for (size_t k = 0; k < sizeof block; ++k) wipe[k] = 0;
    return rc;
}

// The shared way out for the plain settings. An empty payload is sent as a null pointer with
// length 0, which ResetFactory uses for a command without data.
uint32_t CProcessorZOP::SendSetting(unsigned int op, std::vector<unsigned char>& payload,
                                    unsigned int* ids, int count) {
    return SendData(op, payload.empty() ? nullptr : payload.data(), unsigned(payload.size()), ids,
                    count, 1);
}

// Answered without sending: the flash operations, the rotation and the
// played files have no frames of their own on these senders.
uint32_t CProcessorZOP::FlashOperation(unsigned int, SZFlashOPParam&) {
    return RC_OK;
}
uint32_t CProcessorZOP::SetRotateParam(unsigned int, int, SZPrcRotateParam&) {
    return RC_OK;
}
uint32_t CProcessorZOP::DetectPrcRotateParam(unsigned int, int, SZPrcRotateParam&) {
    return RC_OK;
}
uint32_t CProcessorZOP::SetPlayFileClear(unsigned int*, int) {
    return RC_OK;
}
uint32_t CProcessorZOP::SetPlayFileEnable(unsigned int*, int, SZPlayFileEnable&) {
    return RC_OK;
}
uint32_t CProcessorZOP::SetPlayFileSource(unsigned int*, int, SZPlayFileSource&) {
    return RC_OK;
}
uint32_t CProcessorZOP::SetPlayFileSwitch(unsigned int*, int, SZPlayFileSwitch&) {
    return RC_OK;
}
uint32_t CProcessorZOP::SetPlayFileMode(unsigned int*, int, SZPlayFileMode&) {
    return RC_OK;
}
uint32_t CProcessorZOP::SetPlayOrPause(unsigned int*, int, SZPlayOrPause&) {
    return RC_OK;
}

// ---- Picture and colour ----

#define ZSEND(op, payload) SendSetting(op, (payload).Vec(), ids, count)

// The setters from here on share one pattern. ZSEND takes the names ids and count from the method
// around it, so a new setter must call its parameters the same. The payload is a temporary that
// lives until the full return expression is done, and so for the whole send.
uint32_t CProcessorZOP::SetBrightness(unsigned int* ids, int count, SZBrightnessParam& param) {
    return ZSEND(0x800A, CPayload(4).Le32(0, param.brightness));
}

uint32_t CProcessorZOP::SetRGBBrightness(unsigned int* ids, int count, SZRGBBrightness& param) {
    return ZSEND(0x8012, CPayload(12).Le32(0, param.red).Le32(4, param.green).Le32(8, param.blue));
}

uint32_t CProcessorZOP::SetColorTemp(unsigned int* ids, int count, SZColorTempParam& param) {
    return ZSEND(0x8010, CPayload(2).Le16(0, param.colorTemp));
}

uint32_t CProcessorZOP::SetColorTemperatureFlag(unsigned int* ids, int count,
                                                SZColorTemperatureFlag& param) {
    return ZSEND(0x8011, CPayload(1).U8(0, param.flag));
}

uint32_t CProcessorZOP::SetBetterGrayEnable(unsigned int* ids, int count,
                                            SZBetterGrayEnable& param) {
    // The sender takes 3 for on, not 1, so the flag cannot be passed through as it stands.
    return ZSEND(0x8045, CPayload(1).U8(0, param.enable ? 3 : 0));
}

uint32_t CProcessorZOP::SetHDRStatusMode(unsigned int* ids, int count, SZHDRStatusMode& param) {
    return ZSEND(0x8029, CPayload(1).U8(0, param.mode));
}

uint32_t CProcessorZOP::SetHDRDynamicCaliEnable(unsigned int* ids, int count,
                                                SZHDRDynamicCaliEnable& param) {
    return ZSEND(0x802B, CPayload(1).U8(0, param.enable));
}

uint32_t CProcessorZOP::SetColorSpaceMode(unsigned int* ids, int count, SZColorSpaceMode& param) {
    return ZSEND(0x802C, CPayload(1).U8(0, param.mode));
}

uint32_t CProcessorZOP::SetCustomOutputColorSpace(unsigned int* ids, int count,
                                                  SZCustomOutputColorSpace& param) {
    return ZSEND(0x802F, CPayload(32).Bytes(0, param.data, sizeof param.data));
}

uint32_t CProcessorZOP::SetScreenColorSpace(unsigned int* ids, int count,
                                            SZScreenColorSpace& param) {
    return ZSEND(0x802D, CPayload(1).U8(0, param.colorSpace));
}

uint32_t CProcessorZOP::SetScreenColorSpaceBright(unsigned int* ids, int count,
                                                  SZScreenColorSpaceBright& param) {
    return ZSEND(0x802E, CPayload(2).Le16(0, param.brightness));
}

uint32_t CProcessorZOP::SetPreciseColorManagementEnable(unsigned int* ids, int count,
                                                        SZPreciseColorMgrEnable& param) {
    return ZSEND(0x802A, CPayload(1).U8(0, param.enable));
}

uint32_t CProcessorZOP::SetAfterCaliScreenColorBright(unsigned int* ids, int count,
                                                      SZAfterCaliScreenColorBright& param) {
    // One selector byte, then the colour block from 1, then a 4-byte value at 33 that fills the
    // payload to its end at 37. SetBeforeCaliScreenColorBright has the same layout under its own
    // command, so the two should change together.
    return ZSEND(0x8030, CPayload(37)
                             .U8(0, param.selector)
                             .Bytes(1, param.colorBlock, sizeof param.colorBlock)
                             .Le32(33, param.value));
}

uint32_t CProcessorZOP::SetBeforeCaliScreenColorBright(unsigned int* ids, int count,
                                                       SZBeforeCaliScreenColorBright& param) {
    return ZSEND(0x8031, CPayload(37)
                             .U8(0, param.selector)
                             .Bytes(1, param.colorBlock, sizeof param.colorBlock)
                             .Le32(33, param.value));
}

uint32_t CProcessorZOP::SetPictureAdjust(unsigned int* ids, int count, SZPictureAdjust& param) {
    CPayload p(17);
    p.U8(0, param.selector);
    // The selector takes one byte, so the 4-byte values sit unaligned at 1, 5, 9 and 13 and end at
    // 17, the payload size. Writing by byte offset avoids the padding a struct would bring.
    for (int k = 0; k < 4; ++k) p.Le32(1 + 4 * size_t(k), param.values[k]);
    return ZSEND(0x804D, p);
}

uint32_t CProcessorZOP::SetVideoBalanceSetting(unsigned int* ids, int count,
                                               SZVideoBalanceSetting& param) {
    return ZSEND(0x8042, CPayload(4).Bytes(0, param.data, sizeof param.data));
}

uint32_t CProcessorZOP::SetVideoGrayscaleRange(unsigned int* ids, int count,
                                               SZVideoGrayscaleRange& param) {
    return ZSEND(0x8043, CPayload(2).Bytes(0, param.data, sizeof param.data));
}

uint32_t CProcessorZOP::SetPortBrightInfo(unsigned int* ids, int count, SZPortBrightParam& param) {
    return ZSEND(0x800C, CPayload(256).Bytes(0, param.table, sizeof param.table));
}

uint32_t CProcessorZOP::SetCameraCorrect(unsigned int* ids, int count,
                                         SZCameraCorrectParam& param) {
    CPayload p(28);
    p.U8(0, param.selector);
    // Six 16-bit values fill 1 to 12, so the byte field starts at 13 and has 15 bytes of room up
    // to the end at 28.
    for (int k = 0; k < 6; ++k) p.Le16(1 + 2 * size_t(k), param.values[k]);
    p.Bytes(13, param.bytes, sizeof param.bytes);
    return ZSEND(0x8023, p);
}

uint32_t CProcessorZOP::SetSeamColorEnable(unsigned int* ids, int count, SZSeamColorEnable& param) {
    // Three bytes of each colour: its top byte never goes out.
    CPayload p(11);
    p.U8(0, param.enable).Le16(1, param.value1).Le16(3, param.value2);
    // The two colours are filled side by side, low byte first: a color1 of 0x00112233 puts 33 22
    // 11 at 5 to 7, and color2 goes to 8 to 10 in the same way.
    for (int k = 0; k < 3; ++k) {
        p.U8(5 + size_t(k), param.color1 >> (8 * k));
        p.U8(8 + size_t(k), param.color2 >> (8 * k));
    }
    return ZSEND(0x8024, p);
}

uint32_t CProcessorZOP::SetSeamCrosshairsCoordinate(unsigned int* ids, int count,
                                                    SZSeamCrosshairsCoordinate& param) {
    CPayload p(14);
    p.U8(0, param.selector).Le16(1, param.value).U8(3, param.byte);
    // Five 16-bit coordinates at 4, 6, 8, 10 and 12 fill the payload exactly to 14.
    for (int k = 0; k < 5; ++k) p.Le16(4 + 2 * size_t(k), param.coords[k]);
    return ZSEND(0x8025, p);
}

uint32_t CProcessorZOP::SetColorCubeEnable(unsigned int* ids, int count, SZColorCubeEnable& param) {
    // The four colour cube setters share command 0x806A and are told apart by byte 0, from 1 to 4.
    // Their data starts at 8; byte 1 holds a selector where there is one, and the bytes between
    // stay zero.
    return ZSEND(0x806A, CPayload(9).U8(0, 1).U8(8, param.enable));
}

uint32_t CProcessorZOP::SetColorCubeGamma(unsigned int* ids, int count, SZColorCubeGamma& param) {
    return ZSEND(0x806A, CPayload(10).U8(0, 2).U8(1, param.selector).Le16(8, param.gamma));
}

uint32_t CProcessorZOP::SetColorCubeData(unsigned int* ids, int count, SZColorCubeData& param) {
    return ZSEND(
        0x806A,
        CPayload(92).U8(0, 3).U8(1, param.selector).Bytes(8, param.cube, sizeof param.cube));
}

uint32_t CProcessorZOP::SetColorCubeSThreshold(unsigned int* ids, int count,
                                               SZColorCubeSThreshold& param) {
    return ZSEND(0x806A, CPayload(9).U8(0, 4).U8(1, param.selector).U8(8, param.threshold));
}

uint32_t CProcessorZOP::SetColorCurveEnable(unsigned int* ids, int count,
                                            SZColorCurveEnable& param) {
    // Command 0x806B is divided like the colour cube's: byte 0 runs from 1 to 4 for switch, bit
    // width, points and table, so a changed number here would be read as another of these
    // settings.
    return ZSEND(0x806B, CPayload(9).U8(0, 1).U8(8, param.enable));
}

uint32_t CProcessorZOP::SetColorCurveBitWidth(unsigned int* ids, int count,
                                              SZColorCurveBitWidth& param) {
    return ZSEND(0x806B, CPayload(9).U8(0, 2).U8(8, param.bitWidth));
}

uint32_t CProcessorZOP::SetColorCurveAdjustPoint(unsigned int* ids, int count,
                                                 SZColorCurveAdjustPoint& param) {
    // The record holds 22 points and the payload room for 22: a larger
    // count sends 22 and says so in the count byte.
    const int n = std::max(0, std::min(param.count, SZColorCurveAdjustPoint::kMaxPoints));
    CPayload p(100);
    p.U8(0, 3).U8(1, param.curve).U8(8, param.selector).U8(9, unsigned(n));
    for (int k = 0; k < n; ++k) {
        // Each point takes 4 bytes, x then y: point 2 has x at 18 and y at 20, and point 21, the
        // last possible, ends at 97. The mask keeps the low 16 bits, so a coordinate of -1 goes
        // out as 0xFFFF.
        p.Le16(10 + 4 * size_t(k), uint32_t(param.points[k].x) & 0xFFFF);
        p.Le16(12 + 4 * size_t(k), uint32_t(param.points[k].y) & 0xFFFF);
    }
    return ZSEND(0x806B, p);
}

uint32_t CProcessorZOP::SetColorCurveTable(unsigned int* ids, int count, SZColorCurveTable& param) {
    return ZSEND(0x806B, CPayload(1038)
                             .U8(0, 4)
                             .U8(1, param.curve)
                             .U8(8, param.byte8)
                             .U8(12, param.byte12)
                             .U8(13, param.byte13)
                             .Bytes(14, param.table, sizeof param.table));
}

uint32_t CProcessorZOP::Set3DLUTClear(unsigned int* ids, int count, int value) {
    // The six 3D LUT setters share command 0x806C, with byte 0 from 1 to 6 naming the operation
    // and byte 1 holding the selector. Data, where there is any, starts at 8.
    return ZSEND(0x806C, CPayload(8).U8(0, 1).U8(1, unsigned(value) & 0xFF));
}

uint32_t CProcessorZOP::Set3DLUTEnable(unsigned int* ids, int count, SZ3DLUTEnable& param) {
    return ZSEND(0x806C, CPayload(9).U8(0, 2).U8(1, param.selector).U8(8, param.enable));
}

uint32_t CProcessorZOP::Set3DLUTStrength(unsigned int* ids, int count, SZ3DLUTStrength& param) {
    return ZSEND(0x806C, CPayload(10).U8(0, 3).U8(1, param.selector).Le16(8, param.strength));
}

uint32_t CProcessorZOP::Set3DLUTBitWidth(unsigned int* ids, int count, SZ3DLUTBitWidth& param) {
    return ZSEND(0x806C, CPayload(9).U8(0, 4).U8(1, param.selector).U8(8, param.bitWidth));
}

uint32_t CProcessorZOP::Set3DLUTName(unsigned int* ids, int count, SZ3DLUTName& param) {
    // The length is held between 0 and the size of the name field, so a wrong count cannot read
    // past the record. The payload is 264 bytes whatever the length, and a shorter name is
    // followed by zeros.
    const int n = std::max(0, std::min(param.nameLen, int(sizeof param.name)));
    return ZSEND(0x806C,
                 CPayload(264).U8(0, 5).U8(1, param.selector).Bytes(8, param.name, size_t(n)));
}

uint32_t CProcessorZOP::Set3DLUTData(unsigned int* ids, int count, SZ3DLUTData& param) {
    // One packet of the table: byte 13 carries its packet value and the entries follow from 14,
    // with room for 918 bytes. This method sends the single packet it is given, so the caller has
    // to step through the table.
    return ZSEND(0x806C, CPayload(932)
                             .U8(0, 6)
                             .U8(1, param.selector & 0xFF)
                             .U8(8, param.control & 0xFF)
                             .U8(13, param.packet & 0xFF)
                             .Bytes(14, param.entries, sizeof param.entries));
}

uint32_t CProcessorZOP::SetDynamicBrightnessEnable(unsigned int* ids, int count,
                                                   SZDynamicBrightnessEnable& param) {
    // The three dynamic brightness setters share command 0x8095 and a length of 5; byte 0 is 5 for
    // the switch, 4 for sharpening and 3 for the coefficient. The switch is brought to 0 or 1.
    return ZSEND(0x8095, CPayload(5).U8(0, 5).U8(1, param.enable ? 1 : 0));
}

uint32_t CProcessorZOP::SetDynamicBrightnessSharpen(unsigned int* ids, int count,
                                                    SZDynamicBrightnessSharpen& param) {
    return ZSEND(0x8095, CPayload(5).U8(0, 4).Bytes(1, param.data, sizeof param.data));
}

uint32_t CProcessorZOP::SetDynamicBrightnessAdjCoef(unsigned int* ids, int count,
                                                    SZDynamicBrightnessAdjCoef& param) {
    return ZSEND(0x8095, CPayload(5).U8(0, 3).Bytes(1, param.coef, sizeof param.coef));
}

// ---- Layers, 3D and timing ----

uint32_t CProcessorZOP::SetLayerInputSignal(unsigned int* ids, int count,
                                            SZLayerInputSignalParam& param) {
    return ZSEND(0x8016, CPayload(2).U8(0, param.layer).U8(1, param.inputSignal));
}

uint32_t CProcessorZOP::SetLayerAlphaParam(unsigned int* ids, int count, SZLayerAlphaParam& param) {
    // The 4-byte alpha follows the layer byte directly, at the odd offset 1.
    return ZSEND(0x8018, CPayload(5).U8(0, param.layer).Le32(1, param.alpha));
}

uint32_t CProcessorZOP::SetLayerPostionSizeParam(unsigned int* ids, int count,
                                                 SZLayerPostionSizeParam& param) {
    return ZSEND(0x801B, CPayload(10)
                             .U8(0, param.layer)
                             .U8(1, param.selector)
                             .Le16(2, param.x)
                             .Le16(4, param.y)
                             .Le16(6, param.width)
                             .Le16(8, param.height));
}

uint32_t CProcessorZOP::SetLayerZoomAndSize(unsigned int* ids, int count,
                                            SZLayerZoomAndSize& param) {
    return ZSEND(0x801A, CPayload(6)
                             .U8(0, param.layer)
                             .U8(1, param.selector)
                             .Le16(2, param.value1)
                             .Le16(4, param.value2));
}

uint32_t CProcessorZOP::SetLayerOriPostionSize(unsigned int* ids, int count,
                                               SZLayerOriPostionSize& param) {
    // Unlike the position and size command above, this one has no selector byte, so its 16-bit
    // fields start at 1 and the frame is 9 bytes long instead of 10.
    return ZSEND(0x801C, CPayload(9)
                             .U8(0, param.layer)
                             .Le16(1, param.x)
                             .Le16(3, param.y)
                             .Le16(5, param.width)
                             .Le16(7, param.height));
}

uint32_t CProcessorZOP::SetVideoInputClipInfo(unsigned int* ids, int count,
                                              SZVideoInputClipInfo& param) {
    return ZSEND(0x8041, CPayload(10)
                             .U8(0, param.input)
                             .U8(1, param.selector)
                             .Le16(2, param.x)
                             .Le16(4, param.y)
                             .Le16(6, param.width)
                             .Le16(8, param.height));
}

uint32_t CProcessorZOP::SetVideoJointOffset(unsigned int* ids, int count,
                                            SZVideoJointOffset& param) {
    // The layout in which the senders report their joint groups.
    CPayload p(73);
    p.U8(0, param.jointIndex).Le16(4, param.jointX).Le16(6, param.jointY).U8(8, param.itemCount);
    for (size_t k = 0; k < 4; ++k) {
        // Each item takes 16 bytes: two lead bytes, two zeros and six 16-bit values. Item 1 starts
        // at 25 with its values from 29, and item 3 ends at 73, the payload size. All four items
        // go out, whatever itemCount says.
        const size_t at = 9 + 16 * k;
        p.U8(at, param.items[k].lead[0]).U8(at + 1, param.items[k].lead[1]);
        for (size_t v = 0; v < 6; ++v) p.Le16(at + 4 + 2 * v, param.items[k].values[v]);
    }
    return ZSEND(0x8044, p);
}

uint32_t CProcessorZOP::SetBackgroundSizeParam(unsigned int* ids, int count,
                                               SZBackgroundSizeParam& param) {
    return ZSEND(0x801D, CPayload(4).Le16(0, param.width).Le16(2, param.height));
}

uint32_t CProcessorZOP::SetSplitLineVisible(unsigned int* ids, int count,
                                            SZSplitLineVisible& param) {
    return ZSEND(0x801F, CPayload(1).U8(0, param.visible));
}

uint32_t CProcessorZOP::SetSplitLinePosition(unsigned int* ids, int count,
                                             SZSplitLinePosition& param) {
    // The lead is placed first and the positions from 2 on; they are copied as they lie in memory,
    // so their byte order is the record's.
    return ZSEND(0x801E, CPayload(66)
                             .Bytes(0, param.lead, sizeof param.lead)
                             .Bytes(2, param.positions, sizeof param.positions));
}

uint32_t CProcessorZOP::SetFadingEnable(unsigned int* ids, int count, SZFadingEnable& param) {
    return ZSEND(0x8020, CPayload(1).U8(0, param.enable));
}

uint32_t CProcessorZOP::SetFadingTime(unsigned int* ids, int count, SZFadingTime& param) {
    return ZSEND(0x8021, CPayload(2).Le16(0, param.time));
}

uint32_t CProcessorZOP::SetLayoutFromProcessor(unsigned int* ids, int count,
                                               SZLayoutFromPrcParam& param) {
    return ZSEND(0x8047, CPayload(1).U8(0, param.fromProcessor));
}

uint32_t CProcessorZOP::SetComplexLayout(unsigned int* ids, int count, SZComplexLayout& param) {
    // The header value is little-endian, the entries big-endian; all 128
    // entries go out whether used or not.
    CPayload p(1288);
    // Bytes 5 to 7 stay zero, so the entries start at 8. Each has five 16-bit values in 10 bytes:
    // value 2 of entry 1 is at 8 + 10 + 4 = 22, and 8 + 128 * 10 gives the payload size of 1288.
    p.U8(0, param.selector[0]).U8(1, param.selector[1]).U8(2, param.selector[2]);
    p.Le16(3, param.value);
    for (size_t e = 0; e < 128; ++e)
        for (size_t v = 0; v < 5; ++v) p.Be16(8 + 10 * e + 2 * v, param.entries[e][v]);
    return ZSEND(0x8033, p);
}

uint32_t CProcessorZOP::SetRotateEnable(unsigned int* ids, int count, SZRotateEnable& param) {
    return ZSEND(0x8055, CPayload(1).U8(0, param.enable));
}

uint32_t CProcessorZOP::Set3DEnable(unsigned int* ids, int count, SZ3DEnableParam& param) {
    return ZSEND(0x8036, CPayload(1).U8(0, param.enable));
}

uint32_t CProcessorZOP::Set3DOutputOrder(unsigned int* ids, int count, SZ3DOutputOrder& param) {
    return ZSEND(0x8038, CPayload(5).U8(0, param.selector).Le32(1, param.order));
}

uint32_t CProcessorZOP::Set3DInputPosition(unsigned int* ids, int count, SZ3DInputPosition& param) {
    return ZSEND(0x8037,
                 CPayload(5).U8(0, param.selector).Le16(1, param.value1).Le16(3, param.value2));
}

uint32_t CProcessorZOP::Set3DRightInputSignal(unsigned int* ids, int count,
                                              SZ3DRightInputSignal& param) {
    return ZSEND(0x8039, CPayload(8).Bytes(0, param.data, sizeof param.data));
}

uint32_t CProcessorZOP::SetEnableSwitch3DEyes(unsigned int* ids, int count, SZSwitch3DEyes& param) {
    return ZSEND(0x807D, CPayload(1).U8(0, param.enable));
}

uint32_t CProcessorZOP::SetVerticalSyncFrequency(unsigned int* ids, int count,
                                                 SZVerticalSyncFrequency& param) {
    // The flag is merged into the mode byte as bit 1: mode 1 with the flag set goes out as 3. A
    // mode that already has this bit keeps it when the flag is 0, so callers who want it off must
    // clear it in the mode too.
    const unsigned mode = param.mode | (param.flag != 0 ? 0x02u : 0u);
    return ZSEND(0x803A, CPayload(2).U8(0, param.selector).U8(1, mode));
}

uint32_t CProcessorZOP::SetVerticalSyncTime(unsigned int* ids, int count,
                                            SZVerticalSyncTime& param) {
    return ZSEND(0x803B, CPayload(4).Le32(0, param.time));
}

uint32_t CProcessorZOP::SetInsideVsyncFreq(unsigned int* ids, int count, SZInsideVsyncFreq& param) {
    return ZSEND(0x8078, CPayload(4).Le32(0, param.frameRate));
}

uint32_t CProcessorZOP::SetSyncSignalSource(unsigned int* ids, int count,
                                            SZSyncSignalSource& param) {
    return ZSEND(0x804B, CPayload(1).U8(0, param.source));
}

uint32_t CProcessorZOP::SetZeroDelayEnable(unsigned int* ids, int count, SZZeroDelayEnable& param) {
    return ZSEND(0x8046, CPayload(1).U8(0, param.enable));
}

uint32_t CProcessorZOP::SetTestMode(unsigned int* ids, int count, SZTestModeParam& param) {
    // Three 16-bit values stand at the odd offsets 1, 3 and 5, between the mode byte and the tail
    // byte at 7.
    return ZSEND(0x8027, CPayload(8)
                             .U8(0, param.mode)
                             .Le16(1, param.values[0])
                             .Le16(3, param.values[1])
                             .Le16(5, param.values[2])
                             .U8(7, param.tail));
}

uint32_t CProcessorZOP::SetTestModeFPS(unsigned int* ids, int count, SZTestModeFPS& param) {
    return ZSEND(0x8028, CPayload(1).U8(0, param.fps));
}

uint32_t CProcessorZOP::SetFrequencyEnable(unsigned int* ids, int count, SZFrequencyEnable& param) {
    // Nine setters share command 0x806D, and byte 0, from 1 to 9, tells which one a frame is for.
    // The length differs with the operation, from 2 to 10 bytes.
    return ZSEND(0x806D, CPayload(2).U8(0, 1).U8(1, param.enable));
}

uint32_t CProcessorZOP::SetFrequencySetting(unsigned int* ids, int count,
                                            SZFrequencySetting& param) {
    return ZSEND(0x806D, CPayload(2).U8(0, 2).U8(1, param.setting));
}

uint32_t CProcessorZOP::SetFrequencyCount(unsigned int* ids, int count, SZFrequencyCount& param) {
    return ZSEND(0x806D, CPayload(2).U8(0, 3).U8(1, param.count));
}

uint32_t CProcessorZOP::SetFrameRemappingEnable(unsigned int* ids, int count,
                                                SZFrameRemappingEnable& param) {
    return ZSEND(0x806D, CPayload(2).U8(0, 4).U8(1, param.enable));
}

uint32_t CProcessorZOP::SetFrameRemappingCount(unsigned int* ids, int count,
                                               SZFrameRemappingCount& param) {
    return ZSEND(0x806D, CPayload(2).U8(0, 5).U8(1, param.count));
}

uint32_t CProcessorZOP::SetFrameRemappingSetting(unsigned int* ids, int count,
                                                 SZFrameRemappingSetting& param) {
    return ZSEND(0x806D, CPayload(3).U8(0, 6).U8(1, param.frame).U8(2, param.setting));
}

uint32_t CProcessorZOP::SetFrameRemappingPureColor(unsigned int* ids, int count,
                                                   SZFrameRemappingPureColor& param) {
    // The colour parts are cut to their low 16 bits, so a value of 0x10000 would go out as 0;
    // callers keep them at or below 65535.
    return ZSEND(0x806D, CPayload(8)
                             .U8(0, 7)
                             .U8(1, param.frame)
                             .Le16(2, param.red & 0xFFFF)
                             .Le16(4, param.green & 0xFFFF)
                             .Le16(6, param.blue & 0xFFFF));
}

uint32_t CProcessorZOP::SetFrameRemappingVideoPos(unsigned int* ids, int count,
                                                  SZFrameRemappingVideoPos& param) {
    return ZSEND(0x806D,
                 CPayload(10).U8(0, 8).U8(1, param.frame).Le32(2, param.pos1).Le32(6, param.pos2));
}

uint32_t CProcessorZOP::SetFixFrame(unsigned int* ids, int count, SZFixFrame& param) {
    // The frame value takes four bytes straight after the operation number, so this form has no
    // byte for a frame index as the remapping ones have.
    return ZSEND(0x806D, CPayload(5).U8(0, 9).Le32(1, param.frame));
}

uint32_t CProcessorZOP::SetVirtualPix(unsigned int* ids, int count, SZVirtualPix& param) {
    // Command 0x8087 serves two setters: byte 0 is 1 for the mode and 2 for the offset bits.
    return ZSEND(0x8087, CPayload(3).U8(0, 1).U8(1, param.mode).U8(2, param.second));
}

uint32_t CProcessorZOP::SetVirtualPixOffset(unsigned int* ids, int count,
                                            SZVirtualPixOffset& param) {
    // Only the exact value 1 sets a bit: first 1 and second 1 give 3, while first 2 and second 1
    // give 2.
    const unsigned bits = (param.first == 1 ? 1u : 0u) | (param.second == 1 ? 2u : 0u);
    return ZSEND(0x8087, CPayload(9).U8(0, 2).U8(1, bits));
}

// ---- Outputs, inputs, presets and network ----

uint32_t CProcessorZOP::SetAllPortOutputEnable(unsigned int* ids, int count,
                                               SZAllPortOutputEnable& param) {
    return ZSEND(0x8040, CPayload(1).U8(0, param.enable));
}

uint32_t CProcessorZOP::SetPortOutputDisable(unsigned int* ids, int count,
                                             SZPortOutputDisable& param) {
    // The 64-bit mask goes out low byte first, so bit 9 of it is bit 1 of the second byte.
    // SetPortBackupFlags sends its flags in the same form.
    return ZSEND(0x803F, CPayload(8).Le64(0, param.portMask));
}

uint32_t CProcessorZOP::SetFiberOrPortOutput(unsigned int* ids, int count,
                                             SZFiberOrPortOutput& param) {
    return ZSEND(0x805E, CPayload(1).U8(0, param.output));
}

uint32_t CProcessorZOP::SetPortOutputColorDepth(unsigned int* ids, int count,
                                                SZPortOutputColorDepth& param) {
    return ZSEND(0x8034, CPayload(1).U8(0, param.depth));
}

uint32_t CProcessorZOP::SetOnePortArea(unsigned int* ids, int count, SZOnePortAreaInfo& param) {
    return ZSEND(0x803E, CPayload(9)
                             .U8(0, param.port)
                             .Le16(1, param.x)
                             .Le16(3, param.y)
                             .Le16(5, param.width)
                             .Le16(7, param.height));
}

uint32_t CProcessorZOP::SetAllPortAreas(unsigned int* ids, int count, SZAllPortAreasInfo& param) {
    CPayload p(8 * kZPortCount);
    // Areas are placed by index, 8 bytes each: area 3 has x at 24, y at 26, width at 28 and height
    // at 30. The frame covers all ports, so the caller must fill in the areas it does not mean to
    // change as well.
    for (size_t k = 0; k < size_t(kZPortCount); ++k) {
        const SZPortArea& a = param.areas[k];
        p.Le16(8 * k, a.x).Le16(8 * k + 2, a.y).Le16(8 * k + 4, a.width).Le16(8 * k + 6, a.height);
    }
    return ZSEND(0x8005, p);
}

uint32_t CProcessorZOP::SetPortBackupFlags(unsigned int* ids, int count, SZPortBackupFlags& param) {
    return ZSEND(0x8022, CPayload(8).Le64(0, param.flags));
}

uint32_t CProcessorZOP::SetPortGroupInfo(unsigned int* ids, int count, SZPortGroupInfo& param) {
    // The record holds each group's mask first; the senders take its data
    // first.
    CPayload p(641);
    p.U8(0, param.groupCount);
    for (size_t g = 0; g < 16; ++g) {
        // A group takes 40 bytes, its data first and its mask 32 bytes later: group 1 starts at 41
        // with the mask at 73, and 1 + 16 * 40 gives 641. All 16 groups are sent, and groupCount
        // goes ahead of them in byte 0.
        const size_t at = 1 + 40 * g;
        p.Bytes(at, param.groups[g].data, sizeof param.groups[g].data);
        p.Bytes(at + 32, param.groups[g].portMask, sizeof param.groups[g].portMask);
    }
    return ZSEND(0x804E, p);
}

uint32_t CProcessorZOP::SetOutputPortConfig(unsigned int* ids, int count, SZPortConfig& param) {
    return ZSEND(0x807B, CPayload(1).U8(0, param.config));
}

uint32_t CProcessorZOP::SetDPBitErrorClear(unsigned int* ids, int count, SZBitErrorClear& param) {
    return ZSEND(0x807C, CPayload(1).U8(0, param.clear));
}

uint32_t CProcessorZOP::SetLowlatencyBoard(unsigned int* ids, int count, SZLowLatencyBoard& param) {
    return ZSEND(0x8086, CPayload(1).U8(0, param.board));
}

uint32_t CProcessorZOP::SetInputAutoSwitch(unsigned int* ids, int count, SZInputAutoSwitch& param) {
    // The lowest bit is inverted on the way out: a value of 1 is sent as 0, and 0 as 1. The other
    // bits pass unchanged, so code that compares a sent byte with the parameter has to turn the
    // bit back.
    return ZSEND(0x8061, CPayload(1).U8(0, param.value ^ 0x01u));
}

uint32_t CProcessorZOP::SetInputAudioSwitch(unsigned int* ids, int count,
                                            SZInputAudioSwitch& param) {
    return ZSEND(0x806E, CPayload(1).U8(0, param.input));
}

uint32_t CProcessorZOP::SetHDMIDPSwitch(unsigned int* ids, int count, SZHDMIDPSwitch& param) {
    return ZSEND(0x8017, CPayload(1).U8(0, param.select));
}

uint32_t CProcessorZOP::SetGostravinRelayStatus(unsigned int* ids, int count,
                                                SZGostravinRelayStatus& param) {
    return ZSEND(0x8079, CPayload(1).U8(0, param.state));
}

uint32_t CProcessorZOP::SetFeedstageBackupStyle(unsigned int* ids, int count,
                                                SZVideoBackupStyle& param) {
    CPayload p(21);
    // Bytes 1 and 2 stay zero and the value stands at 3. The table follows row by row from 5: row
    // 2, column 1 is at 5 + 8 + 1 = 14, and the last cell at 20 fills the 21 bytes.
    p.U8(0, param.style).Le16(3, param.value);
    for (size_t r = 0; r < 4; ++r)
        for (size_t c = 0; c < 4; ++c) p.U8(5 + 4 * r + c, param.table[r][c] & 0xFF);
    return ZSEND(0x807A, p);
}

uint32_t CProcessorZOP::SetPrcAudioParam(unsigned int* ids, int count, SZPrcAudioParam& param) {
    // Only bytes 0 and 2 are filled; the other 18 of the 20 go out as zero.
    return ZSEND(0x806F, CPayload(20).U8(0, param.first).U8(2, param.second));
}

uint32_t CProcessorZOP::SetPrcPictureEnable(unsigned int* ids, int count,
                                            SZPrcPictureEnable& param) {
    return ZSEND(0x8070, CPayload(1).U8(0, param.enable));
}

uint32_t CProcessorZOP::SetSavePresetParam(unsigned int* ids, int count, SZPresetParam& param) {
    return ZSEND(0x805A, CPayload(1).U8(0, param.preset));
}

uint32_t CProcessorZOP::SetLoadPresetParam(unsigned int* ids, int count, SZPresetParam& param) {
    return ZSEND(0x805B, CPayload(1).U8(0, param.preset));
}

uint32_t CProcessorZOP::SetPresetParamName(unsigned int* ids, int count, SZPresetParamName& param) {
    // The name has the 48 bytes from 1 to 48; a shorter field would leave zeros behind it.
    return ZSEND(0x805C, CPayload(49).U8(0, param.preset).Bytes(1, param.name, sizeof param.name));
}

uint32_t CProcessorZOP::SetPresetFeedstage(unsigned int* ids, int count, SZPresetFeedstage& param) {
    return ZSEND(0x8048, CPayload(2).Bytes(0, param.data, sizeof param.data));
}

uint32_t CProcessorZOP::SetTakeFeedstageSwitch(unsigned int* ids, int count) {
    // The command has no parameters but is sent with one zero byte, as SetCmdBatchFinished does;
    // ResetFactory is the one that sends no data at all.
    return ZSEND(0x8049, CPayload(1));
}

uint32_t CProcessorZOP::SetCmdBatchFinished(unsigned int* ids, int count) {
    return ZSEND(0x8026, CPayload(1));
}

uint32_t CProcessorZOP::SetIPAddr(unsigned int* ids, int count, SZIPAddrParam& param) {
    // Addresses in network order, then the devices' UDP port.
    return ZSEND(0x804C, CPayload(32)
                             .U8(0, param.mode & 0xFF)
                             .Be32(1, param.ip)
                             .Be32(5, param.mask)
                             .Be32(9, param.gateway)
                             .Le16(13, 9099));
}

uint32_t CProcessorZOP::SetArtnetParam(unsigned int* ids, int count, SZArtnetParam& param) {
    CPayload p(29);
    p.Le16(0, param.nArtNetAddress).U8(2, param.nChannelEnables);
    // The order of this list is the order in the frame, so moving an entry would give its settings
    // to another channel.
    const SZArtnetChannel* channels[] = {&param.brightness, &param.red, &param.green, &param.blue,
                                         &param.colorTemp};
    for (size_t k = 0; k < 5; ++k) {
        // Four bytes for each channel: the start in two, then max before min. Red, at index 1,
        // stands at 7 to 10. The last channel ends at 22, bytes 23 to 26 stay zero, and the test
        // mode start follows at 27.
        const size_t at = 3 + 4 * k;
        p.Le16(at, channels[k]->start).U8(at + 2, channels[k]->max).U8(at + 3, channels[k]->min);
    }
    p.Le16(27, param.testModeStart);
    return ZSEND(0x803D, p);
}

uint32_t CProcessorZOP::SetWifiInfo(unsigned int* ids, int count, SZWifiInfo& param) {
    // The text has the 48 bytes between the lead byte and the tail at 49. The tail is written
    // last, so a longer text could not replace it.
    return ZSEND(
        0x8071,
        CPayload(50).U8(0, param.lead).Bytes(1, param.text, sizeof param.text).U8(49, param.tail));
}

// ---- Identity, clock, lock and EDID ----

uint32_t CProcessorZOP::SaveSettings(unsigned int* ids, int count, SZSaveSettingsParam& param) {
    // Two flags share one byte: flag1 is bit 0 and flag2 is bit 1, so both together give 3.
    return ZSEND(0x8032, CPayload(1).U8(0, (param.flag1 ? 1u : 0u) | (param.flag2 ? 2u : 0u)));
}

uint32_t CProcessorZOP::ResetFactory(unsigned int* ids, int count) {
    return ZSEND(0x805D, CPayload(0));
}

uint32_t CProcessorZOP::SetScreenShowOnOrOff(unsigned int* ids, int count,
                                             SZScreenShowOnOrOff& param) {
    return ZSEND(0x8007, CPayload(1).U8(0, param.shown));
}

uint32_t CProcessorZOP::SetScreenLocked(unsigned int* ids, int count, SZScreenLocked& param) {
    return ZSEND(0x8006, CPayload(1).U8(0, param.locked));
}

uint32_t CProcessorZOP::SetName(unsigned int* ids, int count, SZPrcName& param) {
    // The name field is copied whole, with any bytes behind its closing zero, and cut at 64;
    // callers should clear the field before they fill it.
    return ZSEND(0x8051, CPayload(64).Bytes(0, param.name, sizeof param.name));
}

uint32_t CProcessorZOP::SetSerialNumber(unsigned int* ids, int count, SZSerialNumber& param) {
    return ZSEND(0x8052, CPayload(32).Bytes(0, param.serial, sizeof param.serial));
}

uint32_t CProcessorZOP::SetIsShowProductType(unsigned int* ids, int count,
                                             SZShowProductType& param) {
    return ZSEND(0x8054, CPayload(1).U8(0, param.show));
}

uint32_t CProcessorZOP::SetCustomProductType(unsigned int* ids, int count,
                                             SZCustomProductTypeParam& param) {
    return ZSEND(0x8053, CPayload(16).Bytes(0, param.productType, sizeof param.productType));
}

uint32_t CProcessorZOP::SetEDIDParam(unsigned int* ids, int count, SZEDIDParam& param) {
    unsigned rates = 0;
    // Rate k sets bit k + 1, so bit 0 stays clear: rates 0 and 2 together give 0x02 | 0x08 = 0x0A.
    for (unsigned k = 0; k < 6; ++k)
        if (param.rates[k]) rates |= 1u << (k + 1);
    unsigned mode = param.mode;
    // Bit 3 has the opposite sense of the parameter: it is set when the format is not the standard
    // one. It and bit 4 are added to the given mode, so the mode itself should leave both free.
    if (!param.standardFormat) mode |= 0x08;
    if (param.last) mode |= 0x10;
    return ZSEND(0x8008, CPayload(28)
                             .U8(0, param.inputIndex)
                             .U8(1, param.kind)
                             .Le16(2, param.width)
                             .Le16(4, param.height)
                             .U8(6, rates)
                             .U8(7, mode));
}

uint32_t CProcessorZOP::SetEDIDWithExData(unsigned int* ids, int count, SZEDIDWithExData& param) {
    // Checked before any byte is read: the descriptor below reaches to byte 61, and the copy takes
    // nEDIDLen bytes. Anything but one or two blocks of 128 is refused without sending.
    if (!param.pEDID || (param.nEDIDLen != 128 && param.nEDIDLen != 256)) return kBadEdid;
    const uint8_t* e = param.pEDID;
    // The first detailed timing descriptor of the base block.
    const uint32_t clock = e[54] | (uint32_t(e[55]) << 8);  // 10 kHz units
    // The low 8 bits of each size have their own byte, and two sizes share a byte for their upper
    // 4 bits. For 1920 active pixels, byte 56 is 0x80 and the upper half of byte 58 is 7, which
    // gives 0x780.
    const uint32_t hActive = e[56] | (uint32_t(e[58] >> 4) << 8);
    const uint32_t hBlank = e[57] | (uint32_t(e[58] & 0x0F) << 8);
    const uint32_t vActive = e[59] | (uint32_t(e[61] >> 4) << 8);
    const uint32_t vBlank = e[60] | (uint32_t(e[61] & 0x0F) << 8);
    const uint32_t totals = (hActive + hBlank) * (vActive + vBlank);
    // The refresh rate is the pixel clock divided by the pixels of a full frame, blanking
    // included. For 1920 by 1080 with totals of 2200 and 1125, a clock of 14850 gives 148500000 /
    // 2475000 = 60. The product is formed in 64 bits because a 16-bit clock times 10000 can exceed
    // 32. An empty descriptor would divide by zero, so it counts as 60. The fraction is dropped.
    const uint32_t rate = totals ? uint32_t(uint64_t(clock) * 10000u / totals) : 60u;
    // The first bytes repeat the rate and the active size from the descriptor, and byte 6 tells
    // whether a second block follows. The EDID itself starts at 32, so 256 bytes fill the payload
    // exactly to 288, while 128 bytes leave the rest zero.
    return ZSEND(0x8009, CPayload(288)
                             .U8(0, param.input)
                             .U8(1, rate & 0xFF)
                             .U8(2, e[56])
                             .U8(3, e[58] >> 4)
                             .U8(4, e[59])
                             .U8(5, e[61] >> 4)
                             .U8(6, param.nEDIDLen == 256 ? 1 : 0)
                             .Bytes(32, e, param.nEDIDLen));
}

#undef ZSEND
