#pragma once
// A simulated S sender with the calibration transfer bound to it; pauses
// recorded and a clock that moves only by them, so long waits take no time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../Receiver/ReceiverTestUtil.h"
#include "CaliDataIO.h"
#include "ProcessorOP.h"
#include "ProcessorSDefine.h"
#include "TestEnv.h"

namespace fenxtest {

// An SDRAM packet: 26 little-endian, card, operation, kind bytes, length.
inline std::string SdramPacket(unsigned rcv, uint8_t op, uint8_t kind6, uint8_t kind7,
                               uint32_t length, int selector = -1) {
    std::string p(128, '\0');
    p[0] = 0x1A;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(op);
    p[6] = char(kind6);
    p[7] = char(kind7);
    for (int i = 0; i < 4; ++i) p[10 + i] = char(length >> (24 - 8 * i));
    if (selector >= 0) p[14] = char(selector);
    return p;
}
// An SDRAM data packet: 1038 bytes, 24-bit address, length, data.
inline std::string SdramData(unsigned rcv, uint32_t address, const std::string& data) {
    std::string p(1038, '\0');
    p[0] = 0x1A;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = 1;
    p[7] = char(address >> 16);
    p[8] = char(address >> 8);
    p[9] = char(address);
    const uint32_t n = uint32_t(data.size());
    for (int i = 0; i < 4; ++i) p[10 + i] = char(n >> (24 - 8 * i));
    p.replace(14, data.size(), data);
    return p;
}
// A read-quickly request: 26 little-endian, card, selector, 1, 6, length, address.
inline std::string QuickRequest(unsigned rcv, uint8_t selector, uint32_t address, uint32_t length,
                                uint8_t b = 1, uint8_t c = 6, unsigned module = 0) {
    std::string p(128, '\0');
    p[8] = char(module >> 8);
    p[9] = char(module);
    p[0] = 0x1A;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(selector);
    p[6] = char(b);
    p[7] = char(c);
    for (int i = 0; i < 4; ++i) {
        p[10 + i] = char(length >> (24 - 8 * i));
        p[14 + i] = char(address >> (24 - 8 * i));
    }
    return p;
}
// One S-family quick-read reply frame: a 19-byte head, then 1 KiB of data.
inline std::string QuickFrame(const std::string& data) {
    std::string f = Hex("EE") + std::string(18, '\0') + data;
    f.resize(19 + 1024, '\0');
    return f;
}

// A module packet: 0F, card, operation, the two address bytes, the sector
// (not in write enable 0x34 and disable 0x33), page data from byte 12.
inline std::string ModulePacket(unsigned rcv, uint8_t op, uint8_t a1, uint8_t a2,
                                uint8_t sector = 0, const std::string& data = "") {
    std::string p(std::max<size_t>(128, data.size() + 12), '\0');
    p[0] = 0x0F;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(op);
    p[7] = char(a1);
    p[8] = char(a2);
    if (op != 0x34 && op != 0x33) p[9] = char(sector);
    p.replace(12, data.size(), data);
    return p;
}

// The cards of a port reload their coefficients.
inline std::string Reload() {
    std::string p(128, '\0');
    p[0] = 0x06;
    p[3] = p[4] = char(0xFF);
    p[5] = 0x66;
    return p;
}

// A module flash read of 1 KiB from a page.
inline std::string ModuleReadPacket(unsigned rcv, uint8_t a1, uint8_t a2, unsigned page) {
    std::string p(128, '\0');
    p[0] = 0x0F;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = 0x44;
    p[6] = 1;
    p[7] = char(a1);
    p[8] = char(a2);
    p[9] = char(page >> 8);
    p[10] = char(page);
    return p;
}

// A module memory reply: two non-zero status bytes, then the data.
inline std::string ModuleReply(const std::string& data) {
    return ReadReply(0x09, Hex("01 01") + data);
}

inline std::string HexOf(const std::string& s) {
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s.substr(0, 40)) {
        out += d[c >> 4];
        out += d[c & 15];
        out += ' ';
    }
    return out;
}

struct CaliSim : CProcessorFixture {
    explicit CaliSim(const char* ip) : sim(ip, 9099, 0), ip(ip) {}
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        StartSim(sim);
        link.reset(new CDeviceChainIOUDP(nettest::Ip(ip), 9099));
        s.reset(new SRcvSet(enSenderS, enCnntUDPCascade, link.get()));
        s->AddS(0, 2);
        ASSERT_NE(s->Op(), nullptr);
        auto* op = dynamic_cast<CProcessorOP*>(s->set->GetDeviceOP()->GetProcessorOP());
        io.reset(new CCaliDataIO(s->Op(), op, dynamic_cast<CDeviceInfo*>(s->set->GetDeviceInfo()),
                                 s->set->GetDeviceSetIO()));
        io->SetSleep([this](unsigned ms) {
            slept.push_back(ms);
            now += ms;
        });
        io->SetClock([this] { return now; });
        io->SetDetect([this](uint32_t, int port) {
            detected.push_back(port);
            for (SRcvCardInfo* c : savedCards) c->caliSaveFinished |= 0x02;
            return 0u;
        });
        ASSERT_EQ(io->ChangeSendCard(0), 0u);
    }
    void TearDown() override {
        if (s) {
            EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
            for (const std::string& u : sim.Unexpected()) ADD_FAILURE() << "unexpected " << u;
        }
        io.reset();
        s.reset();
        link.reset();
        CProcessorFixture::TearDown();
    }
    SRcvCardInfo* AddCard(int port, int index, int w, int h, int32_t type = 20, uint8_t capA = 0,
                          uint8_t capB = 0) {
        auto* c = new SRcvCardInfo;
        c->portIndex = port;
        c->rcvIndex = index;
        c->cardType = uint32_t(type);
        c->areaWidth = w;
        c->areaHeight = h;
        c->caliCapA = capA;
        c->caliCapB = capB;
        s->Store()->AddRcvInfo(c);
        return c;
    }
    // The sender tells it takes the quick (SDRAM) transfer.
    void QuickSender() { s->SInfo()->GetSenderSInfoByIndex(0)->featureFlags |= 0x20; }
    CDeviceSimulator sim;
    const char* ip;
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<SRcvSet> s;
    std::unique_ptr<CCaliDataIO> io;
    std::vector<unsigned> slept;
    std::vector<int> detected;
    std::vector<SRcvCardInfo*> savedCards;  // cards the detection reports saved
    uint64_t now = 1000;
};

inline S9FloatCoef NeutralFloat() {
    S9FloatCoef n{};
    n.coef[0] = n.coef[4] = n.coef[8] = 1.0f;
    return n;
}

}  // namespace fenxtest
