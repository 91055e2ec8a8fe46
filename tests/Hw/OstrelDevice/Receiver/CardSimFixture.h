#pragma once
// What the flash, module and upgrade tests of the receiving cards share: the
// flash packet to a card, a card's memory-read reply, patterned bytes, and a
// fixture with one simulated S sender of two ports on a UDP cascade.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "ReceiverTestUtil.h"
#include "TestEnv.h"

namespace fenxtest {

// A card flash packet: code, receiver at bytes 3-4, operation, count,
// address high and low, data from byte 10; 128 bytes at the least.
inline std::string CardFlash(uint8_t code, unsigned rcv, uint8_t op, uint8_t count, uint8_t high,
                             uint8_t low, const std::string& data = "") {
    std::string p(std::max<size_t>(128, data.size() + 10), '\0');
    p[0] = char(code);
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(op);
    p[6] = char(count);
    p[7] = char(high);
    p[8] = char(low);
    p.replace(10, data.size(), data);
    return p;
}

// A memory-read reply: the data from byte 15 once the head is stripped.
inline std::string MemoryReply(const std::string& data) {
    return ReadReply(0x09, std::string(2, '\0') + data);
}

inline std::string Pattern(size_t n, unsigned mul, unsigned add) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = char((i * mul + add) & 0xFF);
    return s;
}

// The receiver operations' pauses, counted instead of slept.
inline std::atomic<unsigned> g_slept{0};
inline void CountSleep(unsigned ms) {
    g_slept += ms;
}

// While it lives the receiver pauses are counted in g_slept, from 0.
class CCountedSleeps {
public:
    CCountedSleeps() : m_saved(CReceiverOP::s_upgradeSleep) {
        g_slept = 0;
        CReceiverOP::s_upgradeSleep = CountSleep;
    }
    ~CCountedSleeps() { CReceiverOP::s_upgradeSleep = m_saved; }
    CCountedSleeps(const CCountedSleeps&) = delete;
    CCountedSleeps& operator=(const CCountedSleeps&) = delete;

private:
    void (*m_saved)(unsigned);
};

// Sender 0 with two ports behind a simulated S sender at ip; with
// countSleeps the receiver pauses are counted in g_slept instead of slept.
class CCardSimFixture : public CProcessorFixture {
protected:
    CCardSimFixture(const char* ip, bool countSleeps)
        : sim(ip, 9099, 0), m_ip(ip), m_countSleeps(countSleeps) {}
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        StartSim(sim);
        link.reset(new CDeviceChainIOUDP(nettest::Ip(m_ip), 9099));
        s.reset(new SRcvSet(enSenderS, enCnntUDPCascade, link.get()));
        s->AddS(0, 2);
        ASSERT_NE(s->Op(), nullptr);
        if (m_countSleeps) m_sleeps.reset(new CCountedSleeps);
    }
    void TearDown() override {
        if (s) {
            EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
            for (const std::string& u : sim.Unexpected()) ADD_FAILURE() << u;
        }
        s.reset();
        link.reset();
        m_sleeps.reset();
        CProcessorFixture::TearDown();
    }
    CDeviceSimulator sim;
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<SRcvSet> s;

private:
    const char* m_ip;
    bool m_countSleeps;
    std::unique_ptr<CCountedSleeps> m_sleeps;
};

}  // namespace fenxtest
