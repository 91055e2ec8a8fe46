#include "FuncCardOP.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include "ControlPackBuilderHelper.h"
#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "FuncCardInfo.h"
#include "ProcessorOP.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kRelayToPort = 0x807F;
constexpr uint32_t kDetectAnswer = 0xFFF2;
constexpr uint32_t kTimingAnswer = 0xFFF4;
constexpr uint32_t kFlashAnswer = 0xFFF8;
constexpr int kCardsPerPort = 64;
constexpr uint32_t kTimingAt = 27;     // the timing and name blocks in the answer frame
constexpr uint32_t kFlashDataAt = 15;  // the data of a flash read in the answer frame
constexpr uint32_t kPage = 256;

bool AllSenders(uint32_t s) {
    return s == 0xFFFFFFFFu || s == 0xFFFFu;
}
bool AllCards(uint32_t c) {
    return c == 0xFFFFFFFFu || c == 0xFFFFu;
}
void PutLe16(unsigned char* p, unsigned v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
uint8_t At(const unsigned char* p, uint32_t n, uint32_t i) {
    return i < n ? p[i] : 0;
}
bool Marked(const unsigned char* p, uint32_t n, uint32_t at) {
    return At(p, n, at) == 0x11 && At(p, n, at + 1) == 0x22 && At(p, n, at + 2) == 0x33;
}
bool LengthField(const unsigned char* p, uint32_t n, uint32_t at) {
    return n > at + 1 && uint32_t(p[at] | (p[at + 1] << 8)) == n;
}

}  // namespace

CFuncCardOP::CFuncCardOP(IProcessorOP* processorOP, CDeviceInfo* deviceInfo,
                         CDeviceSetIO* deviceSetIO)
    : m_sleep([](unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }),
      m_pDeviceSetIO(deviceSetIO),
      m_pDeviceInfo(deviceInfo),
      m_pProcessorOP(processorOP),
      m_pProcessorInfo(deviceInfo ? deviceInfo->GetProcessorInfo() : nullptr),
      m_pFuncCardInfo(deviceInfo ? deviceInfo->GetFuncCardInfo() : nullptr) {}

CFuncCardOP::~CFuncCardOP() {
    m_thread.Join();
}

int CFuncCardOP::PrcClass() const {
    return m_pDeviceInfo ? int(m_pDeviceInfo->GetPrcClass()) : 0;
}

void CFuncCardOP::Pause(unsigned ms) {
    if (auto* op = dynamic_cast<CProcessorOP*>(m_pProcessorOP)) {
        op->DoSleep(ms);
        return;
    }
    m_sleep(ms);
}

// ---- replies --------------------------------------------------------------------------

bool CFuncCardOP::LocateAnswer(int prcClass, EnAnswer kind, const unsigned char* reply,
                               uint32_t length, uint32_t* offset, bool* unknownClass) {
    *offset = 0;
    *unknownClass = false;
    if (!reply) length = 0;
    switch (prcClass) {
        case enSenderS:
            *offset = 4;
            return length > 0 && Marked(reply, length, 10);
        case enSenderZ:
            *offset = 4;
            return LengthField(reply, length, 2) && Marked(reply, length, 10);
        case enProcessorV:
            *offset = 9;
            return LengthField(reply, length, 3) && Marked(reply, length, 15);
        case enNetCard:
            if (kind == EnAnswer::Name) return Marked(reply, length, 6);
            return length > 0;
        default:
            if (kind == EnAnswer::Timing) *unknownClass = true;
            return kind == EnAnswer::Detect;
    }
}

uint32_t CFuncCardOP::ReadCard(uint32_t sender, uint8_t port, unsigned op, unsigned timeoutMs,
                               unsigned char* packet, uint32_t length, unsigned char* reply,
                               unsigned& replyLen) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    std::memset(reply, 0, replyLen);
    return m_pDeviceSetIO->SendReceiveData(sender, op, 0, port, 0, packet, length, timeoutMs, reply,
                                           replyLen);
}

// ---- detection -----------------------------------------------------------------------

uint32_t CFuncCardOP::DetectPortFuncCardInfo(uint32_t sender, uint8_t port) {
    if (!m_pProcessorInfo || m_pProcessorInfo->GetProcessorCount() <= 0) {
        if (m_pDeviceInfo) m_pDeviceInfo->DeleteAllFunCardInfo();
        return RC_OK;
    }
    return Scan(sender, port, 0xFFFFFFFFu, false);
}

uint32_t CFuncCardOP::DetectOneFuncCardInfo(uint32_t sender, uint8_t port, int card,
                                            SDetectOneFcParam&) {
    if (!m_pProcessorInfo || m_pProcessorInfo->GetProcessorCount() <= 0) {
        if (m_pDeviceInfo) m_pDeviceInfo->DeleteAllFunCardInfo();
        return RC_OK;
    }
    return Scan(sender, port, uint32_t(card), true);
}

uint32_t CFuncCardOP::Scan(uint32_t sender, uint8_t port, uint32_t card, bool one) {
    uint32_t last = RC_OK;
    const int n = m_pProcessorInfo->GetProcessorCount();
    for (int j = 0; j < n; ++j) {
        const uint32_t id = m_pProcessorInfo->GetIDByIndex(j);
        if (!AllSenders(sender) && id != sender) continue;
        const int ports = m_pProcessorInfo->GetPortCountByIndex(j, true);
        for (int p = 0; p < ports && p < 256; ++p) {
            if (port != 255 && p != port) continue;
            if (one && !m_pProcessorInfo->IsPortConnectRcvsByIndex(j, p)) continue;
            last = ScanPort(id, uint8_t(p), card, one);
        }
    }
    return last;
}

uint32_t CFuncCardOP::ScanPort(uint32_t id, uint8_t port, uint32_t card, bool one) {
    auto* store = dynamic_cast<CFuncCardInfo*>(m_pFuncCardInfo);
    std::vector<unsigned char> reply(4096);
    uint32_t rc = RC_OK;
    for (int i = 0; i < kCardsPerPort; ++i) {
        if (!AllCards(card) && uint32_t(i) != card) continue;
        if (m_pFuncCardInfo && m_pFuncCardInfo->GetFuncCardCount() > kCardsPerPort) {
            if (one) break;
            continue;
        }
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        rc = BuildDetectFunCardEx(&len, &packet, i);
        if (rc != RC_OK) break;
        unsigned replyLen = unsigned(reply.size());
        rc = ReadCard(id, port, kDetectAnswer, 500, packet, len, reply.data(), replyLen);
        delete[] packet;
        if (rc != RC_OK) break;
        uint32_t at = 0;
        bool unknown = false;
        if (!LocateAnswer(PrcClass(), EnAnswer::Detect, reply.data(), replyLen, &at, &unknown) ||
            replyLen < at) {
            rc = RC_OK;
            continue;
        }
        auto* info = new SNewFuncCardInfo;
        CFuncCardInfo::InitFromDetectBack(reply.data() + at, replyLen - at, id, port, uint32_t(i),
                                          *info);
        const bool newKind = info->isNewKind != 0;
        if (store)
            store->AddFunCardInfo(info);
        else
            delete info;
        // One card of the old kinds per port.
        if (!newKind) break;
    }
    return rc;
}

uint32_t CFuncCardOP::DetectOneFuncTimingInfo(uint32_t sender, uint8_t port, int card, int group) {
    if (uint32_t(card) > 0xFFFF || group < 0 || group > 4) return RC_NULL_OUTPUT;
    SNewFuncCardInfo* info = m_pFuncCardInfo
                                 ? m_pFuncCardInfo->GetFuncCardInfoByIndex(int(sender), port, card)
                                 : nullptr;
    if (!info) return RC_BAD_ARGUMENT;
    std::memset(info->relayTimings, 0, sizeof info->relayTimings);
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildDetectFunCardTimingEx(&len, &packet, card, 0, uint8_t(group));
    if (rc != RC_OK) return rc;
    std::vector<unsigned char> reply(2048);
    unsigned replyLen = unsigned(reply.size());
    rc = ReadCard(sender, port, kTimingAnswer, 60, packet, len, reply.data(), replyLen);
    delete[] packet;
    if (rc != RC_OK) return rc;
    uint32_t at = 0;
    bool unknown = false;
    if (LocateAnswer(PrcClass(), EnAnswer::Timing, reply.data(), replyLen, &at, &unknown) &&
        replyLen > at + kTimingAt)
        CFuncCardInfo::InitFcmTimingDetectBack(reply.data() + at + kTimingAt,
                                               replyLen - at - kTimingAt, *info);
    return unknown ? RC_REPLY_CHECK1 : RC_OK;
}

uint32_t CFuncCardOP::DetectOneFuncNameInfo(uint32_t sender, uint8_t port, int card) {
    if (uint32_t(card) > 0xFFFF) return RC_NULL_OUTPUT;
    SNewFuncCardInfo* info = m_pFuncCardInfo
                                 ? m_pFuncCardInfo->GetFuncCardInfoByIndex(int(sender), port, card)
                                 : nullptr;
    if (!info) return RC_BAD_ARGUMENT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildDetectFunCardName(&len, &packet, card);
    if (rc != RC_OK) return rc;
    std::vector<unsigned char> reply(2048);
    unsigned replyLen = unsigned(reply.size());
    rc = ReadCard(sender, port, kTimingAnswer, 60, packet, len, reply.data(), replyLen);
    delete[] packet;
    if (rc != RC_OK) return rc;
    uint32_t at = 0;
    bool unknown = false;
    if (LocateAnswer(PrcClass(), EnAnswer::Name, reply.data(), replyLen, &at, &unknown) &&
        replyLen > at + kTimingAt)
        CFuncCardInfo::InitFcmNameDetectBack(reply.data() + at + kTimingAt,
                                             replyLen - at - kTimingAt, *info);
    return RC_OK;
}

// ---- setters -------------------------------------------------------------------------

uint32_t CFuncCardOP::SendLattice(uint32_t sender, uint8_t port, int card, uint8_t subType,
                                  const unsigned char* payload, int length) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildLatticeFunCardPack(&len, &packet, subType, payload, length, card);
    if (rc != RC_OK) return rc;
    const uint32_t sent = m_pDeviceSetIO ? m_pDeviceSetIO->SendData(sender, kRelayToPort, subType,
                                                                    port, 2, packet, len)
                                         : RC_BAD_ARGUMENT;
    delete[] packet;
    return sent;
}

uint32_t CFuncCardOP::SetRelayManually(uint32_t sender, uint8_t port, int card,
                                       SSetRelayManuallyParam& param) {
    return SendLattice(sender, port, card, 1, param.bytes, int(sizeof param.bytes));
}

uint32_t CFuncCardOP::SetBrightCurveParam(uint32_t sender, uint8_t port, int card,
                                          SBrightCurveParam& param) {
    return SendLattice(sender, port, card, 2, param.bytes, int(sizeof param.bytes));
}

uint32_t CFuncCardOP::SetRelayAutoCtrlCondition(uint32_t sender, uint8_t port, int card,
                                                SRelayAutoCtrlInfo& param) {
    unsigned char payload[64] = {};
    payload[0] = param.head[0];
    payload[1] = param.head[1];
    for (int i = 0; i < 7; ++i) {
        unsigned char* e = payload + 4 + 5 * i;
        e[0] = param.relays[i].first;
        e[2] = param.relays[i].second;
        PutLe16(e + 3, param.relays[i].value);
    }
    return SendLattice(sender, port, card, 3, payload, int(sizeof payload));
}

uint32_t CFuncCardOP::SaveFuncCardParam(uint32_t sender, uint8_t port, int card,
                                        SSaveFuncCardParam& param) {
    return SendLattice(sender, port, card, 4, &param.group, 1);
}

uint32_t CFuncCardOP::SetFuncCardTime(uint32_t sender, uint8_t port, int card,
                                      SFuncCardTime& param) {
    const unsigned char payload[8] = {param.reserved, param.year,   param.month,  param.day,
                                      param.hour,     param.minute, param.second, param.weekday};
    return SendLattice(sender, port, card, 5, payload, int(sizeof payload));
}

uint32_t CFuncCardOP::SetRelayTimingCtrlCmd(uint32_t sender, uint8_t port, int card,
                                            SRelayTimingCtrlSet& param) {
    unsigned char payload[176] = {};
    std::memcpy(payload, param.head, 3);
    for (int k = 0; k < 10; ++k) {
        unsigned char* e = payload + 16 + 16 * k;
        const uint8_t* s = param.entries[k];
        std::memcpy(e, s, 3);
        std::memcpy(e + 4, s + 3, 3);
        std::memcpy(e + 8, s + 6, 6);
    }
    return SendLattice(sender, port, card, 6, payload, int(sizeof payload));
}

uint32_t CFuncCardOP::SetRelayNameInfo(uint32_t sender, uint8_t port, int card,
                                       SRelayNameInfo& param) {
    unsigned char payload[452] = {};
    std::memcpy(payload + 4, param.bytes, sizeof param.bytes);
    return SendLattice(sender, port, card, 7, payload, int(sizeof payload));
}

uint32_t CFuncCardOP::SetLuxmeterTable(uint32_t sender, uint8_t port, int card,
                                       SLuxmeterTableParam& param) {
    return SendLattice(sender, port, card, 8, param.bytes, int(sizeof param.bytes));
}

// ---- factory reset -------------------------------------------------------------------

void CFuncCardOP::DefaultBrightCurve(SBrightCurveParam& curve) {
    unsigned char* b = curve.bytes;
    std::memset(b, 0, sizeof curve.bytes);
    b[3] = 0x0F;
    PutLe16(b + 6, 0x3200);
    b[8] = 50;
    b[10] = 100;
    PutLe16(b + 14, 0x550F);
    for (int i = 0; i < 256; ++i) {
        // Single precision, halves away from zero, as the card's own tables.
        const float v = std::round(179.89804f * float(i) + 9830.0f);
        const float g = std::round(65535.0f * std::pow(v / 65535.0f, 0.4f));
        PutLe16(b + 16 + 2 * i, unsigned(v));
        PutLe16(b + 528 + 2 * i, unsigned(g));
    }
}

void CFuncCardOP::DefaultLuxmeterTable(SLuxmeterTableParam& table) {
    unsigned char* b = table.bytes;
    std::memset(b, 0, sizeof table.bytes);
    b[0] = 0xAA;
    b[1] = 0xCC;
    for (int i = 0; i < 256; ++i) PutLe16(b + 32 + 2 * i, unsigned(180 * i));
}

SFuncCardTime CFuncCardOP::CardClockTime(int64_t unixSeconds) {
    // The cards keep China time whatever the computer's zone.
    const std::time_t t = std::time_t(unixSeconds + 8 * 3600);
    std::tm tm{};
    gmtime_r(&t, &tm);
    SFuncCardTime c{};
    c.year = uint8_t(tm.tm_year + 1900 - 2000);
    c.month = uint8_t(tm.tm_mon + 1);
    c.day = uint8_t(tm.tm_mday);
    c.hour = uint8_t(tm.tm_hour);
    c.minute = uint8_t(tm.tm_min);
    c.second = uint8_t(tm.tm_sec);
    // Monday 1 to Sunday 7, as the sending cards count their own clock.
    c.weekday = uint8_t(tm.tm_wday == 0 ? 7 : tm.tm_wday);
    return c;
}

void CFuncCardOP::ProgressSteps(const SProgressWatcherEx2* watcher, int from, int to) {
    if (!watcher) return;
    const double l = watcher->rangeBegin, u = watcher->rangeEnd;
    for (int n = from; n <= to; n += 100) {
        CDeviceManager::getInstance()->SetCurrentProgressValue(
            enTfFuncCardReset, float((l + (u - l) * n / 10000.0) / 100.0));
        m_sleep(100);
    }
}

uint32_t CFuncCardOP::ResetFactory(uint32_t sender, uint8_t port, int card,
                                   SResetFactoryParam& param) {
    SResetFactoryParam copy = param;
    return m_thread.Run(enTfFuncCardReset, param.pWatcher != nullptr,
                        [this, sender, port, card, copy]() mutable {
                            return DoResetFactory(sender, port, card, copy);
                        });
}

uint32_t CFuncCardOP::DoResetFactory(uint32_t sender, uint8_t port, int card,
                                     SResetFactoryParam& param) {
    const SProgressWatcherEx2* watcher = param.pWatcher;
    SFuncCardTime clock = CardClockTime(int64_t(std::time(nullptr)));
    if (SetFuncCardTime(sender, port, card, clock) == RC_OK) {
        SRelayAutoCtrlInfo relays{};
        relays.head[1] = 1;
        for (auto& r : relays.relays) r = {0, 60, 600};
        if (SetRelayAutoCtrlCondition(sender, port, card, relays) == RC_OK) {
            SSaveFuncCardParam save{2};
            SaveFuncCardParam(sender, port, card, save);
        }
    }
    ProgressSteps(watcher, 0, 2400);
    SRelayTimingCtrlSet timing{};
    timing.head[0] = 15;
    if (SetRelayTimingCtrlCmd(sender, port, card, timing) == RC_OK) {
        SSaveFuncCardParam save{8};
        SaveFuncCardParam(sender, port, card, save);
    }
    ProgressSteps(watcher, 2500, 4900);
    SBrightCurveParam curve;
    DefaultBrightCurve(curve);
    if (SetBrightCurveParam(sender, port, card, curve) == RC_OK) {
        SLuxmeterTableParam table;
        DefaultLuxmeterTable(table);
        SetLuxmeterTable(sender, port, card, table);
        SSaveFuncCardParam save{1};
        SaveFuncCardParam(sender, port, card, save);
    }
    ProgressSteps(watcher, 5000, 7400);
    SRelayNameInfo names{};
    const uint32_t rc = SetRelayNameInfo(sender, port, card, names);
    ProgressSteps(watcher, 7500, 9900);
    return rc;
}

// ---- flash and upgrades --------------------------------------------------------------

uint32_t CFuncCardOP::FlashOp(uint32_t sender, uint8_t port, int card, SFuncCardUpgrade& u) {
    if (u.operation != 0x44) return RC_NULL_OUTPUT;
    if (card < 0 || card > 0xFFFF || u.address < 0 || u.subAddress < 0) return RC_NULL_OUTPUT;
    if (u.length < 1) return RC_OK;
    if (!u.pData) return RC_BAD_ARGUMENT;
    std::memset(u.pData, 0, size_t(u.length));
    std::vector<unsigned char> reply(2048);
    const uint32_t pages = (uint32_t(u.length) + kPage - 1) / kPage;
    for (uint32_t k = 0; k < pages; ++k) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        uint32_t rc = BuildNewFunCardFlashOperationEx(&len, &packet, uint16_t(card), 0x44,
                                                      uint16_t(uint32_t(u.address) + k),
                                                      uint8_t(u.subAddress), nullptr, 0, 0);
        if (rc != RC_OK) return rc;
        unsigned replyLen = unsigned(reply.size());
        rc = ReadCard(sender, port, kFlashAnswer, 500, packet, len, reply.data(), replyLen);
        delete[] packet;
        if (rc != RC_OK) return rc;
        uint32_t at = 0;
        bool unknown = false;
        if (!LocateAnswer(PrcClass(), EnAnswer::Timing, reply.data(), replyLen, &at, &unknown))
            return RC_REPLY_CHECK1;
        const uint32_t n = std::min<uint32_t>(kPage, uint32_t(u.length) - k * kPage);
        // A reply that stops short must not pass its zeros off as flash data.
        if (replyLen < at + kFlashDataAt + n) return RC_REPLY_CHECK3;
        std::memcpy(u.pData + k * kPage, reply.data() + at + kFlashDataAt, n);
    }
    return RC_OK;
}

uint32_t CFuncCardOP::UpgradeArm(uint32_t, uint8_t, int, SFuncCardUpgrade& u) {
    if (!u.pData && u.length < 1) return RC_BAD_ARGUMENT;
    return RC_NULL_OUTPUT;
}

uint32_t CFuncCardOP::UpgradeFPGA(uint32_t sender, uint8_t port, int card, SFuncCardUpgrade& u) {
    if (!u.pData) return RC_BAD_ARGUMENT;
    if ((u.address < 0 && u.subAddress < 0) || card < -1) return RC_NULL_OUTPUT;
    if (u.length < 1) return RC_OK;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    CDeviceManager* m = CDeviceManager::getInstance();
    const uint32_t length = uint32_t(u.length);
    const uint16_t rcv = uint16_t(card);
    auto write = [&](unsigned char* packet, uint32_t len) {
        const uint32_t rc = m_pDeviceSetIO->SendData(sender, kRelayToPort, 0, port, 2, packet, len);
        delete[] packet;
        return rc;
    };
    const uint32_t blocks = (length + 65535) / 65536;
    for (uint32_t b = 0; b < blocks; ++b) {
        const int64_t byte = int64_t(u.address) * 256 + u.subAddress + int64_t(b) * 65536;
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        uint32_t rc = BuildNewFunCardFlashOperationEx(&len, &packet, rcv, 0x23,
                                                      uint16_t(byte / 256), 0, nullptr, 0, 0);
        if (rc != RC_OK) return rc;
        rc = write(packet, len);
        if (rc != RC_OK) return rc;
        for (int s = 0; s < 30; ++s) {
            m_sleep(100);
            m->SetCurrentProgressValue(enTfFlashTransfer, float(s * 0.3 / 30 * b / blocks));
        }
    }
    const uint32_t pages = (length + kPage - 1) / kPage;
    for (uint32_t k = 0; k < pages; ++k) {
        Pause(15);
        unsigned char page[kPage] = {};
        std::memcpy(page, u.pData + k * kPage, std::min<uint32_t>(kPage, length - k * kPage));
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        uint32_t rc = BuildNewFunCardFlashOperationEx(&len, &packet, rcv, 0x85,
                                                      uint16_t(uint32_t(u.address) + k),
                                                      uint8_t(u.subAddress), page, kPage, 0);
        if (rc != RC_OK) return rc;
        rc = write(packet, len);
        if (rc != RC_OK) return rc;
        m->SetCurrentProgressValue(enTfFlashTransfer, float(0.3 + 0.7 * k / pages));
    }
    return RC_OK;
}

uint32_t CFuncCardOP::VerifyFunFpga(uint32_t sender, uint8_t port, int card, SFuncCardUpgrade& u) {
    if (u.operation == 11) {
        u.address = 0x1F00;
        u.subAddress = 0;
    }
    u.operation = 0x44;
    if (!u.pData) return RC_BAD_ARGUMENT;
    if (u.length < 1) return RC_OK;
    if (u.length > 0x7FFFFF00) return RC_NULL_OUTPUT;
    const size_t rounded = (size_t(u.length) + kPage - 1) / kPage * kPage;
    std::vector<unsigned char> back(rounded, 0);
    SFuncCardUpgrade read = u;
    read.pData = back.data();
    read.length = int32_t(rounded);
    const uint32_t rc = FlashOp(sender, port, card, read);
    if (rc != RC_OK) return rc;
    return std::memcmp(back.data(), u.pData, size_t(u.length)) == 0 ? RC_OK : RC_GENERAL_FAILURE;
}
