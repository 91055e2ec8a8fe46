// Firmware, font and logo upgrades of a video processor's boards. The fast
// protocol streams the image in 1 KiB packets and follows the boards'
// upgrade status bits; the slow protocol (fonts and logos) writes 256-byte
// pages. Packets are paced by fixed pauses, not acknowledged.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "DeviceManager.h"
#include "HwProcessorInfo.h"
#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"
#include "ResultCode.h"

namespace {
constexpr int kOpFast = 0x9F;
constexpr int kOpSlow = 0x06;
constexpr size_t kUpgradeHead = 15;
constexpr uint32_t kFastChunk = 1024;
constexpr uint32_t kSlowChunk = 256;
constexpr unsigned int kPacketPauseMs = 6;
constexpr unsigned int kShortPollMs = 10;
constexpr unsigned int kLongPollMs = 300;
constexpr int kLongPollRounds = 133;
constexpr int kMaxBoards = 64;

constexpr uint32_t kNoImage = 0xE0830004u;
constexpr uint32_t kFailWrite = 0xE0830600u;
constexpr uint32_t kFailStart = 0xE0830601u;
constexpr uint32_t kFailFontData = 0xE0830602u;
constexpr uint32_t kFailFinish = 0xE0830603u;
constexpr uint32_t kFailData = 0xE0830605u;
constexpr uint32_t kFailOffline = 0xE0830606u;

// The status kinds the fast upgrade waits for, in its order.
constexpr int kTookImage = 0;  // status bit 3
constexpr int kWritten = 3;    // status bit 1
constexpr int kFinished = 1;   // status bit 2
constexpr int kVerified = 2;   // status bit 0

void PutLe16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void PutLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

std::vector<uint8_t> UpgradeHead(const SUpgradeMark& mark, uint8_t kind, size_t total,
                                 uint16_t childLen, uint8_t child) {
    std::vector<uint8_t> p(total, 0);
    PutLe16(&p[0], uint32_t(mark.slotNum));
    p[2] = uint8_t(mark.boardType);
    p[3] = uint8_t(mark.boardIndex);
    p[6] = kind;
    p[7] = uint8_t(mark.programIndex);
    PutLe16(&p[12], childLen);
    p[14] = child;
    return p;
}

SUpgradeMark MarkOf(const SVFirmwareUpgrade& r) {
    SUpgradeMark m;
    if (r.boardCount < 2) {
        m.slotNum = int32_t(r.boards[0].slotNum);
        m.boardIndex = int32_t(r.boards[0].boardIndex);
    } else {
        m.slotNum = 0xFFFF;
        m.boardIndex = 0xFF;
    }
    m.boardType = int32_t(r.boardType);
    m.programIndex = int32_t(r.programIndex);
    m.bFPGA = int32_t(r.bFPGA);
    return m;
}

void CopyToWatcher(SVFirmwareUpgrade& r) {
    if (!r.pWatcher) return;
    r.pWatcher->boardType = r.boardType;
    r.pWatcher->bFPGA = r.bFPGA;
    r.pWatcher->programIndex = r.programIndex;
}

IVUpgradeCallback* CallbackOf(const SVFirmwareUpgrade& r) {
    return r.pWatcher ? r.pWatcher->pCallback : nullptr;
}

// The elapsed-time estimate of a run and what it reports: the progress
// record moves by whole hundredths, the callback by whole seconds.
class CUpgradeClock {
public:
    CUpgradeClock(uint64_t totalMs, IVUpgradeCallback* callback)
        : m_total(totalMs ? totalMs : 1), m_callback(callback) {}
    void Add(uint64_t ms, bool post) { Set(m_elapsed + ms, post); }
    void Set(uint64_t ms, bool post) {
        m_elapsed = ms;
        const double f = std::min(1.0, double(m_elapsed) / double(m_total));
        if (post && f - m_posted >= 0.01) {
            m_posted = f;
            CDeviceManager::getInstance()->SetCurrentProgressValue(enTfUpgrade, float(f));
        }
        if (m_callback && m_elapsed >= m_told + 1000) {
            m_told = m_elapsed;
            m_callback->OnElapsed(uint32_t(m_elapsed));
        }
    }
    uint64_t Elapsed() const { return m_elapsed; }

private:
    uint64_t m_total;
    IVUpgradeCallback* m_callback;
    uint64_t m_elapsed = 0;
    uint64_t m_told = 0;
    double m_posted = 0;
};

// A request that cannot be sent is refused before its first frame.
uint32_t CheckRequest(const SVFirmwareUpgrade& r) {
    if (!r.pData) return kNoImage;
    if (r.dataLength < 0 || r.boardCount < 1 || r.boardCount > kMaxBoards) return RC_BAD_ARGUMENT;
    return RC_OK;
}
}  // namespace

uint32_t CProcessorVOP::DoUpgradeSlow(unsigned int id, int child, SUpgradeMark& mark,
                                      uint32_t address, uint32_t length, const uint8_t* data,
                                      uint32_t value) {
    const uint8_t kind = mark.bFPGA ? 3 : 2;
    std::vector<uint8_t> p;
    switch (child) {
        case enSlowUpgradeOpen:
            p = UpgradeHead(mark, kind, 23, 0, uint8_t(child));
            PutLe32(&p[15], address);
            PutLe32(&p[19], length);
            break;
        case enSlowUpgradeData:
            if (length > 0xFFFFu - 23 || (length && !data)) return RC_BAD_ARGUMENT;
            p = UpgradeHead(mark, kind, 23 + size_t(length), 0, uint8_t(child));
            PutLe32(&p[15], address);
            PutLe32(&p[19], length);
            if (length) std::memcpy(&p[23], data, length);
            break;
        case enSlowUpgradeClose:
            p = UpgradeHead(mark, kind, 27, 0, uint8_t(child));
            PutLe32(&p[15], address);
            PutLe32(&p[19], length);
            PutLe32(&p[23], value);
            break;
        default:
            return RC_BAD_ARGUMENT;
    }
    return DoTransmitSetParam(id, kOpSlow, p.data(), uint16_t(p.size()));
}

uint32_t CProcessorVOP::DoUpgradeFast(unsigned int id, int child, SUpgradeMark& mark,
                                      uint32_t offset, uint32_t address, uint32_t length,
                                      const uint8_t* data, uint32_t value) {
    std::vector<uint8_t> p;
    switch (child) {
        case enFastUpgradeStart:
            p = UpgradeHead(mark, 3, 28, 13, uint8_t(child));
            PutLe32(&p[19], address);
            PutLe32(&p[24], length);
            break;
        case enFastUpgradeData: {
            p = UpgradeHead(mark, 3, 1049, 1034, uint8_t(child));
            PutLe32(&p[15], offset);
            PutLe32(&p[19], kFastChunk);
            const uint32_t n = std::min(length, kFastChunk);
            if (n && data) std::memcpy(&p[25], data, n);
            break;
        }
        case enFastUpgradeWrite:
            p = UpgradeHead(mark, 3, 31, 16, uint8_t(child));
            PutLe32(&p[15], offset);
            PutLe32(&p[21], address);
            PutLe32(&p[27], length);
            break;
        case enFastUpgradeFinish:
            p = UpgradeHead(mark, 3, 31, 16, uint8_t(child));
            PutLe32(&p[19], address);
            PutLe32(&p[23], length);
            PutLe32(&p[27], value);
            break;
        case enFastUpgradeNone:
            return 1;
        default: {
            uint8_t none = 0;
            return DoTransmitSetParam(id, kOpFast, &none, 0);
        }
    }
    return DoTransmitSetParam(id, kOpFast, p.data(), uint16_t(p.size()));
}

bool CProcessorVOP::CheckDeviceIsOnline(unsigned int id) {
    return DetectProcessorBasicInfo(id) == RC_OK;
}

bool CProcessorVOP::CheckUpgradeStatus(unsigned int id, int slot, uint32_t bFPGA,
                                       uint32_t programIndex, int kind) {
    if (DetectVersionInfo(id, slot) != RC_OK) return false;
    CProcessorVInfo* service = Service();
    if (!service) return true;
    const SVersionInfo* v = bFPGA ? service->GetFPGAVersionInfo(id, slot, int(programIndex))
                                  : service->GetARMVersionInfo(id, slot, int(programIndex));
    if (!v) return false;
    switch (kind) {
        case 0:
            return v->bStatus3;
        case 1:
            return v->bStatus2;
        case 2:
            return v->bStatus0;
        case 3:
            return v->bStatus1;
        default:
            return false;
    }
}

uint32_t CProcessorVOP::StartUpgrade(SVFirmwareUpgrade& param, CLongOperation::Body body) {
    const bool thread = param.bBackground || param.pWatcher;
    return m_upgradeThread.Run(enTfUpgrade, thread, std::move(body));
}

uint32_t CProcessorVOP::FirmWareUpgradeSlow(unsigned int id, SVFirmwareUpgrade& param) {
    const uint32_t bad = CheckRequest(param);
    if (bad != RC_OK) return bad;
    // The record always says the slow transfer did not happen; the caller
    // on this thread learns a failed send's own code.
    auto sent = std::make_shared<uint32_t>(RC_OK);
    SVFirmwareUpgrade* r = &param;
    const uint32_t rc = StartUpgrade(param, [this, id, r, sent] {
        *sent = DoFirmWareUpgradeSlow(id, *r);
        return kFailStart;
    });
    return rc == kFailStart ? *sent : rc;
}

uint32_t CProcessorVOP::FirmWareUpgradeFast(unsigned int id, SVFirmwareUpgrade& param) {
    const uint32_t bad = CheckRequest(param);
    if (bad != RC_OK) return bad;
    SVFirmwareUpgrade* r = &param;
    return StartUpgrade(param, [this, id, r] { return DoFirmWareUpgradeFast(id, *r); });
}

uint32_t CProcessorVOP::UpgradeFontOrLogo(unsigned int id, SVFirmwareUpgrade& param) {
    const uint32_t bad = CheckRequest(param);
    if (bad != RC_OK) return bad;
    auto sent = std::make_shared<uint32_t>(RC_OK);
    SVFirmwareUpgrade* r = &param;
    const uint32_t rc = StartUpgrade(param, [this, id, r, sent] {
        bool dataFailed = false;
        *sent = FontOrLogo(id, *r, &dataFailed);
        // The record tells a lost data packet apart from a lost opening.
        return dataFailed ? kFailFontData : *sent;
    });
    return rc == kFailFontData ? *sent : rc;
}

uint32_t CProcessorVOP::DoFirmWareUpgradeSlow(unsigned int id, SVFirmwareUpgrade& param) {
    CopyToWatcher(param);
    SUpgradeMark mark = MarkOf(param);
    const uint32_t rc =
        DoUpgradeSlow(id, enSlowUpgradeOpen, mark, param.startAddress, 0, nullptr, 0);
    return rc != RC_OK ? rc : kFailStart;
}

uint32_t CProcessorVOP::DoUpgradeFontOrLogo(unsigned int id, SVFirmwareUpgrade& param) {
    return FontOrLogo(id, param, nullptr);
}

uint32_t CProcessorVOP::FontOrLogo(unsigned int id, SVFirmwareUpgrade& param, bool* dataFailed) {
    CopyToWatcher(param);
    if (CheckRequest(param) != RC_OK) return RC_BAD_ARGUMENT;
    IVUpgradeCallback* callback = CallbackOf(param);
    const bool reporting = param.bBackground || callback;
    SUpgradeMark mark = MarkOf(param);
    const uint32_t len = uint32_t(param.dataLength);
    const uint32_t chunks = (len + kSlowChunk - 1) / kSlowChunk;
    CUpgradeClock clock(uint64_t(chunks) * kPacketPauseMs, callback);

    uint32_t rc = DoUpgradeSlow(id, enSlowUpgradeOpen, mark, param.startAddress, 0, nullptr, 0);
    if (rc != RC_OK) return rc;
    uint8_t chunk[kSlowChunk];
    for (uint32_t k = 0; k < chunks; ++k) {
        const uint32_t at = k * kSlowChunk;
        const uint32_t n = std::min(kSlowChunk, len - at);
        std::memset(chunk, 0, sizeof chunk);
        std::memcpy(chunk, param.pData + at, n);
        rc = DoUpgradeSlow(id, enSlowUpgradeData, mark, param.startAddress + at, kSlowChunk, chunk,
                           0);
        if (rc != RC_OK) {
            if (dataFailed) *dataFailed = true;
            return rc;
        }
        m_sleeper(kPacketPauseMs);
        clock.Add(kPacketPauseMs, reporting);
    }
    return RC_OK;
}

uint32_t CProcessorVOP::DoFirmWareUpgradeFast(unsigned int id, SVFirmwareUpgrade& param) {
    CopyToWatcher(param);
    if (CheckRequest(param) != RC_OK) return RC_BAD_ARGUMENT;
    IVUpgradeCallback* callback = CallbackOf(param);
    const bool reporting = param.bBackground || callback;
    const bool early = callback != nullptr;
    SUpgradeMark mark = MarkOf(param);
    const uint32_t len = uint32_t(param.dataLength);
    const uint32_t packets = (len + kFastChunk - 1) / kFastChunk;
    const int64_t fullBudget = int64_t(len / 65536) * 4000 + 4000;
    const uint32_t writePause = ((3 * (len / 256) + 3) / 10 + 1) * 10;
    // The status-bit-2 wait is counted at its longest.
    CUpgradeClock clock(uint64_t(packets) * kPacketPauseMs + uint64_t(fullBudget) + writePause +
                            uint64_t(kLongPollRounds) * kLongPollMs,
                        callback);
    const int boards = std::min(param.boardCount, kMaxBoards);
    auto anyBoard = [&](int kind) {
        for (int b = 0; b < boards; ++b)
            if (CheckUpgradeStatus(id, int(param.boards[b].slotNum), param.bFPGA,
                                   param.programIndex, kind))
                return true;
        return false;
    };

    if (DoUpgradeFast(id, enFastUpgradeStart, mark, 0, param.startAddress, len, nullptr, 0) !=
        RC_OK)
        return kFailStart;
    for (uint32_t k = 0; k < packets; ++k) {
        const uint32_t at = k * kFastChunk;
        if (DoUpgradeFast(id, enFastUpgradeData, mark, at, 0, std::min(kFastChunk, len - at),
                          param.pData + at, 0) != RC_OK)
            return kFailData;
        m_sleeper(kPacketPauseMs);
        clock.Add(kPacketPauseMs, early);
    }

    const int64_t budget = fullBudget - int64_t(clock.Elapsed());
    if (budget < -9) return kFailStart;
    const int64_t polls = budget / 10 + 1;
    bool took = false;
    for (int64_t i = 0; i < polls && !took; ++i) {
        took = anyBoard(kTookImage);
        if (took) break;
        m_sleeper(kShortPollMs);
        clock.Add(kShortPollMs, early);
    }
    if (!took) return kFailStart;

    clock.Set(uint64_t(fullBudget), early);
    if (DoUpgradeFast(id, enFastUpgradeWrite, mark, 0, param.startAddress, len, nullptr, 0) !=
        RC_OK)
        return kFailWrite;
    for (uint32_t waited = 0; waited < writePause; waited += kShortPollMs) {
        m_sleeper(kShortPollMs);
        clock.Add(kShortPollMs, early);
    }
    if (!anyBoard(kWritten)) return kFailWrite;

    if (DoUpgradeFast(id, enFastUpgradeFinish, mark, 0, param.startAddress, len, nullptr,
                      param.verifyValue) != RC_OK)
        return kFailFinish;
    bool finished = false;
    for (int round = 0; round < kLongPollRounds; ++round) {
        if (anyBoard(kFinished)) {
            finished = true;
            break;
        }
        if (!CheckDeviceIsOnline(id)) return kFailOffline;
        m_sleeper(kLongPollMs);
        clock.Add(kLongPollMs, reporting);
    }
    if (!finished || !anyBoard(kVerified)) return kFailFinish;

    if (reporting) CDeviceManager::getInstance()->SetCurrentProgressValue(enTfUpgrade, 1.0f);
    if (callback) {
        callback->OnElapsed(0);
        for (int b = 0; b < boards; ++b) {
            const uint32_t slot = param.boards[b].slotNum;
            const bool ok =
                CheckUpgradeStatus(id, int(slot), param.bFPGA, param.programIndex, kVerified);
            callback->OnBoardResult(slot, param.boardType, param.bFPGA, param.programIndex,
                                    ok ? RC_OK : kFailFinish, 0);
        }
    }
    return RC_OK;
}
