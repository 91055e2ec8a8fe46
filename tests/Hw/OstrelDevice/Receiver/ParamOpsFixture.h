#pragma once
// A set with one S sender of two ports on a simulated sender, for the
// parameter, EEPROM, table, seam and factory operations; the operations'
// pauses are counted instead of waited. Packets are written from their
// byte layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "ReceiverTestUtil.h"
#include "ResultCode.h"
#include "SocketPlatform.h"
#include "TestEnv.h"

namespace fenxtest {

inline std::atomic<long>& SleptMs() {
    static std::atomic<long> slept{0};
    return slept;
}

// A receiving-card flash packet with the count last, as the parameter
// operations mostly leave it 0.
inline std::string FlashPacket(uint8_t code, unsigned rcv, uint8_t op, uint8_t high, uint8_t low,
                               const std::string& data = "", uint8_t count = 0) {
    return CardFlash(code, rcv, op, count, high, low, data);
}

// An EEPROM packet: 0x19, receiver, operation, address and length
// big-endian, the data from byte 14 and 4 zeros; at least 128 bytes.
inline std::string EepromPacket(unsigned rcv, uint8_t op, unsigned address, unsigned length,
                                const std::string& data = "") {
    std::string p(std::max<size_t>(128, 14 + length + 4), '\0');
    p[0] = 0x19;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(op);
    p.replace(6, 4, Be16(address >> 16) + Be16(address & 0xFFFF));
    p.replace(10, 4, Be16(length >> 16) + Be16(length & 0xFFFF));
    p.replace(14, data.size(), data);
    return p;
}

// The reload request of flags 1 (keep the first reload byte clear).
inline std::string Reload(unsigned rcv, const std::string& bytes = "00 01 01 00 00") {
    return FlashPacket(0x06, rcv, 0x77, 0, 0, Hex(bytes));
}

// Hands the device manager one S sender of type 7 on a UDP link to the
// address, as a discovery would.
inline void ApplyOneSSender(const char* ip, EnPrcSetCnntType type = enCnntUDPCascade) {
    const unsigned addr = unsigned(CSocketPlatform::Inet_aton(ip));
    SDeviceInfo* d = SDeviceInfo::NewZeroed();
    d->cnntType = type;
    d->ipAddr = addr;
    d->prcClass = enSenderS;
    d->prcType = 7;
    d->pChainIO = new CDeviceChainIOUDP(addr, 9099);
    std::vector<SDeviceInfo*> records{d};
    CDeviceManager::getInstance()->ApplyDiscoveredRecords(records);
}

struct CParamOpsFixture : CProcessorFixture {
    explicit CParamOpsFixture(const char* ip) : m_ip(ip), sim(ip, 9099, 0) {}
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        SleptMs() = 0;
        CReceiverOP::s_paramSleep = [](unsigned ms) { SleptMs() += long(ms); };
        StartSim(sim);
        link.reset(new CDeviceChainIOUDP(nettest::Ip(m_ip), 9099));
        s.reset(new SRcvSet(enSenderS, enCnntUDPCascade, link.get()));
        s->AddS(0, 2);
        ASSERT_NE(s->Op(), nullptr);
    }
    void TearDown() override {
        if (s && strict) {
            EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
            EXPECT_TRUE(sim.Unexpected().empty()) << sim.Unexpected().front().substr(0, 80);
        }
        s.reset();
        link.reset();
        CReceiverOP::s_paramSleep = nullptr;
        CProcessorFixture::TearDown();
    }
    CReceiverOP* Op() { return s->Op(); }
    // Frames of sender 0, port 1.
    static std::string F(const std::string& packet) { return SFrame(0, 1, packet); }
    // A page written to one card is read back: the 1 KB read at the page,
    // answered with the page and what follows it in the card's flash.
    void ExpectPageWrite(unsigned rcv, uint8_t high, uint8_t low, const std::string& page,
                         char after = '\0') {
        sim.ExpectUdp(F(FlashPacket(high >= 8 ? 0x26 : 0x06, rcv, 0x85, high, low, page)));
        sim.ExpectUdp(
            F(FlashPacket(high >= 8 || high < 3 ? 0x26 : 0x06, rcv, 0x44, high, low, "", 1)),
            {MemoryReply(page + std::string(768, after))});
    }
    size_t Received() {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return sim.Received().size();
    }
    static CDeviceManager* Mgr() { return CDeviceManager::getInstance(); }
    static bool WaitFinished(EnThreadFuncType type) {
        for (int i = 0; i < 500; ++i) {
            if (Mgr()->GetCurrentProgressbFinish(type)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    const char* m_ip;
    bool strict = true;  // every datagram must have been expected
    CDeviceSimulator sim;
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<SRcvSet> s;
};

}  // namespace fenxtest
