#include "FiberSROP.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <zlib.h>

#include "ControlPackBuilderHelper.h"
#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kRelayToPort = 0x807F;
constexpr uint32_t kFiberAnswer = 0xFFD4;
constexpr uint8_t kDetect = 7;
constexpr uint8_t kUpgradeStep = 6;
constexpr uint8_t kClearCount = 9;
constexpr uint8_t kErase = 0x32;
constexpr uint8_t kWritePage = 0x86;
constexpr uint8_t kFinish = 0x87;

struct SBytes {
    const unsigned char* p;
    uint32_t n;
    uint8_t operator[](uint32_t i) const { return (p && i < n) ? p[i] : 0; }
    uint32_t Be16(uint32_t i) const { return (uint32_t((*this)[i]) << 8) | (*this)[i + 1]; }
};

// The upgrade as it runs: the caller's record with its port list copied.
struct SJob {
    SUpgradeFiber param;
    std::vector<uint32_t> ports;
};

SJob JobOf(const SUpgradeFiber& p) {
    SJob j{p, {}};
    if (p.pPorts && p.portCount > 0) j.ports.assign(p.pPorts, p.pPorts + p.portCount);
    j.param.pPorts = j.ports.empty() ? nullptr : j.ports.data();
    return j;
}

}  // namespace

CFiberSROP::CFiberSROP(IProcessorOP* processorOP, CDeviceInfo* deviceInfo,
                       CDeviceSetIO* deviceSetIO)
    : m_sleep([](unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }),
      m_pDeviceSetIO(deviceSetIO),
      m_pDeviceInfo(deviceInfo),
      m_pProcessorOP(processorOP),
      m_pProcessorInfo(deviceInfo ? deviceInfo->GetProcessorInfo() : nullptr),
      m_pFuncCardInfo(deviceInfo ? deviceInfo->GetFuncCardInfo() : nullptr) {}

CFiberSROP::~CFiberSROP() {
    m_thread.Join();
}

uint32_t CFiberSROP::Write(uint32_t sender, uint32_t port, unsigned char* packet, uint32_t length) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    return m_pDeviceSetIO->SendData(sender, kRelayToPort, 0, int(port), 2, packet, length);
}

bool CFiberSROP::ReadDetectAnswer(const unsigned char* reply, uint32_t length,
                                  SFiberSRDetectInfo& info) {
    const SBytes r{reply, length};
    std::memset(&info, 0, sizeof info);
    if (r[28] != 8) return false;
    info.headBytes[0] = r[23];
    info.headBytes[1] = r[24];
    info.headBytes[2] = r[25];
    info.answerKind = 8;
    info.stateByte = r[29];
    info.versionBytes[0] = r[30];
    info.versionBytes[1] = r[31];
    info.valueA =
        (uint32_t(r[42]) << 24) | (uint32_t(r[32]) << 16) | (uint32_t(r[33]) << 8) | r[34];
    info.valueB =
        (uint32_t(r[43]) << 24) | (uint32_t(r[35]) << 16) | (uint32_t(r[36]) << 8) | r[37];
    info.valueSum = info.valueB + r.Be16(38);
    for (int i = 0; i < 3; ++i) info.linkFlags[i] = (r[40] >> i) & 1;
    info.linkByte = r[41];
    for (uint32_t i = 0; i < sizeof info.detail; ++i) info.detail[i] = r[44 + i];
    info.tailWord = uint16_t(r.Be16(308));
    return true;
}

uint32_t CFiberSROP::DetectPortFiberSR(uint32_t sender, int port, SDetectFiberSRParam& param) {
    if (!param.pInfo) return RC_NULL_OUTPUT;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildFiberPack(&len, &packet, kDetect, param.target, 0, 0, 0, param.param1,
                                 param.param2, nullptr);
    if (rc != RC_OK) return rc;
    std::vector<unsigned char> reply(2048, 0);
    unsigned replyLen = unsigned(reply.size());
    rc = m_pDeviceSetIO->SendReceiveData(sender, kFiberAnswer, 0, port, 0, packet, len, 500,
                                         reply.data(), replyLen);
    delete[] packet;
    if (rc != RC_OK) return rc;
    return ReadDetectAnswer(reply.data(), replyLen, *param.pInfo) ? RC_OK : RC_GENERAL_FAILURE;
}

uint32_t CFiberSROP::ClearFiberPacketCount(uint32_t sender, int port,
                                           SClearFiberPacketCount& param) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildFiberPack(&len, &packet, kClearCount, param.target, 0, 0, 0, param.param1,
                                 param.param2, nullptr);
    if (rc != RC_OK) return rc;
    rc = Write(sender, uint32_t(port), packet, len);
    delete[] packet;
    return rc;
}

uint32_t CFiberSROP::UpgradeFiberState(uint32_t sender, SUpgradeFiberState& param) {
    // The blocks of states 10 and 11 are the converter maker's; without
    // them the state is not sent at all rather than with a wrong block.
    if (param.state == 10 || param.state == 11) return RC_NOT_OFFERED;
    if (param.portCount > 0 && !param.pPorts) return RC_NULL_OUTPUT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc =
        BuildFiberPack(&len, &packet, param.state, 0, 0, 0, 0, param.param1, param.param2, nullptr);
    if (rc != RC_OK) return rc;
    bool failed = false;
    for (int i = 0; i < param.portCount; ++i)
        if (Write(sender, param.pPorts[i], packet, len) != RC_OK) failed = true;
    delete[] packet;
    return failed ? RC_GENERAL_FAILURE : RC_OK;
}

void CFiberSROP::FinishBlock(const unsigned char* image, uint32_t length, unsigned char out[8]) {
    out[0] = uint8_t(length >> 16);
    out[1] = uint8_t(length >> 8);
    out[2] = uint8_t(length);
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB less one a call; the length is 32-bit anyway.
    if (image && length) crc = crc32(crc, image, uInt(length));
    for (int i = 0; i < 4; ++i) out[3 + i] = uint8_t(crc >> (8 * i));
    out[7] = 0;
}

uint32_t CFiberSROP::UpgradeFiber(uint32_t sender, SUpgradeFiber& param) {
    auto job = std::make_shared<SJob>(JobOf(param));
    return m_thread.Run(enTfUpgrade, param.pWatcher != nullptr,
                        [this, sender, job] { return DoUpgradeFiber(sender, job->param); });
}

uint32_t CFiberSROP::UpgradeFiberFix(uint32_t sender, SUpgradeFiber& param) {
    auto job = std::make_shared<SJob>(JobOf(param));
    return m_thread.Run(enTfUpgrade, param.pWatcher != nullptr,
                        [this, sender, job] { return DoUpgradeFiberFix(sender, job->param); });
}

uint32_t CFiberSROP::DoUpgradeFiber(uint32_t sender, SUpgradeFiber& param) {
    return Upgrade(sender, param, false);
}

uint32_t CFiberSROP::DoUpgradeFiberFix(uint32_t sender, SUpgradeFiber& param) {
    return Upgrade(sender, param, true);
}

uint32_t CFiberSROP::Upgrade(uint32_t sender, SUpgradeFiber& p, bool fix) {
    if (!p.pData || p.length == 0) return RC_CANNOT_SERVE;
    if (!p.pPorts || p.portCount < 1) return RC_NULL_OUTPUT;
    CDeviceManager* m = CDeviceManager::getInstance();
    auto progress = [m](double v) { m->SetCurrentProgressValue(enTfUpgrade, float(v)); };
    // One step: the normal form writes to the first port, the fix form to
    // every port, a failed write failing the step once all were tried.
    auto step = [&](uint8_t operation, uint32_t sector, uint8_t page,
                    const unsigned char* data) -> uint32_t {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        uint32_t rc = BuildFiberPack(&len, &packet, kUpgradeStep, p.target, operation,
                                     uint16_t(sector), page, p.param1, p.param2, data);
        if (rc != RC_OK) return rc;
        if (!fix) {
            rc = Write(sender, p.pPorts[0], packet, len);
        } else {
            for (int i = 0; i < p.portCount; ++i)
                if (Write(sender, p.pPorts[i], packet, len) != RC_OK) rc = RC_GENERAL_FAILURE;
        }
        delete[] packet;
        return rc;
    };

    const uint32_t pages = uint32_t((uint64_t(p.length) + 255) / 256);
    // Every sector a page lands in is erased, also when the image starts
    // inside a sector: a page written over unerased flash is corrupt.
    const uint64_t end = uint64_t(p.address) + uint64_t(pages) * 256 - 1;
    const uint32_t sectors = uint32_t((end >> 16) - (p.address >> 16) + 1);
    for (uint32_t s = 0; s < sectors; ++s) {
        const uint32_t rc = step(kErase, p.address / 65536 + s, 0, nullptr);
        if (rc != RC_OK) return rc;
        const int sleeps = fix ? (s == 0 ? 10 : 4) : (s == 0 ? 17 : 10);
        for (int i = 0; i < sleeps; ++i) {
            m_sleep(300);
            progress(s * 0.3 / sectors);
        }
    }
    for (uint32_t k = 0; k < pages; ++k) {
        unsigned char page[256] = {};
        const uint32_t at = k * 256;
        std::memcpy(page, p.pData + at, std::min<uint32_t>(256, p.length - at));
        const uint32_t where = p.address + at;
        const uint32_t rc = step(kWritePage, where / 65536, uint8_t((where / 256) % 256), page);
        if (rc != RC_OK) return rc;
        m_sleep(15);
        if (k % 20 == 0) progress(0.3 + 0.5 * k / pages);
    }
    unsigned char finish[8];
    FinishBlock(p.pData, p.length, finish);
    const uint32_t rc = step(kFinish, p.address / 65536, 0, finish);
    if (rc != RC_OK) return rc;
    for (int k = 0; k < 80; ++k) {
        m_sleep(200);
        progress(0.8 + 0.2 * (200.0 * k) / 16000.0);
    }
    return RC_OK;
}
