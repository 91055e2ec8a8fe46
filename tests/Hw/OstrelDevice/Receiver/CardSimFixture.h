#pragma once
// What the flash, module and upgrade tests of the receiving cards share:
// patterned bytes, counted pauses and a fixture with one simulated S sender
// of two ports on a UDP cascade.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "ReceiverTestUtil.h"
#include "TestEnv.h"

namespace fenxtest {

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
