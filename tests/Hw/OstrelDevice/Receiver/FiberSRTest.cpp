// Fibre converters on the ports of a simulated Z sender: detection, the
// packet counters, the upgrade state and the firmware upgrade in both forms,
// every packet and answer written from the layouts; CRC values from zlib.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "FiberSROP.h"
#include "ProgressWatcher.h"
#include "ReceiverTestUtil.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

// A fibre packet: D4, param1, the length at 9-10, target, param2, the kind.
std::string FiberPacket(uint8_t kind, uint8_t target, uint8_t p1, uint8_t p2, size_t size) {
    std::string p(size, '\0');
    p[0] = char(0xD4);
    p[1] = char(p1);
    p.replace(9, 2, Be16(unsigned(size)));
    p[11] = char(target);
    p[12] = char(p2);
    p[16] = char(kind);
    return p;
}
// An upgrade step: kind 6, the operation, the sector (big-endian), the page.
std::string Step(uint8_t op, unsigned sector, uint8_t page, const std::string& data = "") {
    std::string p = FiberPacket(6, 0x0B, 0x0A, 0x0C, 278);
    p[17] = char(op);
    p.replace(18, 2, Be16(sector));
    p[20] = char(page);
    p.replace(22, data.size(), data);
    return p;
}
std::string Write(unsigned port, const std::string& packet) {
    return ZFrame(0, port, 2, 0, packet);
}

std::string Pattern(size_t n, unsigned a, unsigned b) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = char((i * a + b) & 0xFF);
    return s;
}

// Fails the n-th single-target write and passes everything else on.
class CFailingIO final : public CDeviceSetIO {
public:
    CFailingIO(SCreateSetInfo& info, CDeviceSetIO* inner, int failAt)
        : CDeviceSetIO(info), m_inner(inner), m_failAt(failAt) {}
    uint32_t SendData(unsigned int sender, unsigned int op, unsigned char arg, int port,
                      unsigned char flag, unsigned char* payload, unsigned int len) override {
        if (++m_writes == m_failAt) return RC_SEND_FAILED;
        return m_inner->SendData(sender, op, arg, port, flag, payload, len);
    }

private:
    CDeviceSetIO* m_inner;
    int m_failAt;
    int m_writes = 0;
};

// The fibre operations with their waits recorded instead of slept.
struct CQuickFiberSROP : CFiberSROP {
    CQuickFiberSROP(SRcvSet& s, CDeviceSetIO* io)
        : CFiberSROP(s.set->GetDeviceOP()->GetProcessorOP(), s.set->GetDeviceInfoHolder(), io) {
        m_sleep = [this](unsigned ms) {
            slept.push_back(ms);
            values.push_back(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfUpgrade));
        };
    }
    std::vector<unsigned> slept;
    std::vector<float> values;
};

bool WaitFinished(EnThreadFuncType type) {
    for (int i = 0; i < 1000; ++i) {
        if (CDeviceManager::getInstance()->GetCurrentProgressbFinish(type)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

struct Fibres : CProcessorFixture {
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        StartSim(sim);
        link.reset(new CDeviceChainIOUDP(Ip("127.0.40.22"), 9099));
        s.reset(new SRcvSet(enSenderZ, enCnntUDPCascade, link.get()));
        s->AddZ(0, 4, 0xF);
        ASSERT_NE(Op(), nullptr);
    }
    void TearDown() override {
        if (s) {
            EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(1000)));
            for (const auto& u : sim.Unexpected()) ADD_FAILURE() << "unexpected " << u;
        }
        s.reset();
        link.reset();
        CProcessorFixture::TearDown();
    }
    IFiberSROP* Op() { return s->set->GetDeviceOP()->GetFiberSROP(); }
    SUpgradeFiber Upgrade(const std::string& image, std::vector<uint32_t>& ports,
                          uint32_t address) {
        SUpgradeFiber u;
        u.target = 0x0B;
        u.param1 = 0x0A;
        u.param2 = 0x0C;
        u.pData = reinterpret_cast<const unsigned char*>(image.data());
        u.length = uint32_t(image.size());
        u.pPorts = ports.data();
        u.portCount = int(ports.size());
        u.address = address;
        return u;
    }
    CDeviceSimulator sim{"127.0.40.22", 9099, 0};
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<SRcvSet> s;
};

TEST_F(Fibres, DetectionFillsTheCallersRecord) {
    // R, the answer as the caller reads it: the block from R[13], 8 at R[28].
    std::string r(310, '\0');
    r[12] = char(0xD4);
    r.replace(23, 3, Hex("01 02 03"));
    r[28] = 8;
    r[29] = 0x29;
    r.replace(30, 2, Hex("30 31"));
    r.replace(32, 3, Hex("01 02 03"));
    r.replace(35, 3, Hex("00 10 00"));
    r.replace(38, 2, Hex("00 20"));
    r[40] = 0x05;
    r[41] = 0x41;
    r[42] = 0x04;
    r[43] = 0x00;
    r.replace(44, 264, Pattern(264, 3, 1));
    r.replace(308, 2, Hex("12 34"));
    // The head the link strips: EE, 0, the frame's length (little-endian).
    const std::string reply = Hex("EE 00") + Le16(4 + 310) + r;
    const std::string request = ZFrame(0, 3, 0, 1, FiberPacket(7, 0x21, 0x22, 0x23, 44));
    sim.ExpectUdp(request, {reply});
    SFiberSRDetectInfo info;
    SDetectFiberSRParam p;
    p.target = 0x21;
    p.param1 = 0x22;
    p.param2 = 0x23;
    p.pInfo = &info;
    ASSERT_EQ(Op()->DetectPortFiberSR(0, 3, p), RC_OK);
    EXPECT_EQ(std::string(info.headBytes, info.headBytes + 3), Hex("01 02 03"));
    EXPECT_EQ(info.answerKind, 8);
    EXPECT_EQ(info.stateByte, 0x29);
    EXPECT_EQ(std::string(info.versionBytes, info.versionBytes + 2), Hex("30 31"));
    EXPECT_EQ(info.valueA, 0x04010203u);
    EXPECT_EQ(info.valueB, 0x1000u);
    EXPECT_EQ(info.valueSum, 0x1020u);
    EXPECT_EQ(std::string(info.linkFlags, info.linkFlags + 3), Hex("01 00 01"));
    EXPECT_EQ(info.linkByte, 0x41);
    EXPECT_EQ(std::string(info.detail, info.detail + 264), Pattern(264, 3, 1));
    EXPECT_EQ(info.tailWord, 0x1234);

    std::string other = reply;
    other[4 + 28] = 7;
    sim.ExpectUdp(request, {other});
    EXPECT_EQ(Op()->DetectPortFiberSR(0, 3, p), RC_GENERAL_FAILURE) << "byte 28 must be 8";
    p.pInfo = nullptr;
    EXPECT_EQ(Op()->DetectPortFiberSR(0, 3, p), RC_NULL_OUTPUT);
}

TEST_F(Fibres, CountersAndUpgradeState) {
    sim.ExpectUdp(Write(2, FiberPacket(9, 5, 6, 7, 44)));
    SClearFiberPacketCount clear{5, 6, 7};
    EXPECT_EQ(Op()->ClearFiberPacketCount(0, 2, clear), RC_OK);

    sim.ExpectUdp(Write(1, FiberPacket(3, 0, 0x31, 0x32, 44)));
    sim.ExpectUdp(Write(3, FiberPacket(3, 0, 0x31, 0x32, 44)));
    std::vector<uint32_t> ports{1, 3};
    SUpgradeFiberState state;
    state.state = 3;
    state.param1 = 0x31;
    state.param2 = 0x32;
    state.pPorts = ports.data();
    state.portCount = 2;
    EXPECT_EQ(Op()->UpgradeFiberState(0, state), RC_OK);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    const size_t sent = sim.Received().size();
    state.portCount = 0;
    EXPECT_EQ(Op()->UpgradeFiberState(0, state), RC_OK) << "no port, nothing written";
    state.state = 10;
    state.portCount = 2;
    EXPECT_EQ(Op()->UpgradeFiberState(0, state), RC_NOT_OFFERED) << "the maker's block is absent";
    EXPECT_EQ(sim.Received().size(), sent);
}

// A state write lost on the first of three ports: the others still get
// it, and the result says the state did not reach every converter.
TEST_F(Fibres, UpgradeStateFailsWhenOnePortWriteFails) {
    sim.ExpectUdp(Write(2, FiberPacket(4, 0, 1, 2, 44)));
    sim.ExpectUdp(Write(3, FiberPacket(4, 0, 1, 2, 44)));
    CFailingIO io(s->create, s->set->GetDeviceSetIO(), 1);
    CQuickFiberSROP op(*s, &io);
    std::vector<uint32_t> ports{1, 2, 3};
    SUpgradeFiberState state;
    state.state = 4;
    state.param1 = 1;
    state.param2 = 2;
    state.pPorts = ports.data();
    state.portCount = 3;
    EXPECT_EQ(op.UpgradeFiberState(0, state), RC_GENERAL_FAILURE);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_EQ(sim.Received().size(), 2u);
}

TEST_F(Fibres, UpgradeOfAShortImageAcrossASectorBoundary) {
    // 257 bytes from 0x2FF00: pages at sector 2 page 0xFF and sector 3
    // page 0; the second holds one image byte and 255 zeros.
    // Regression: sector 3 was written without being erased.
    const std::string image = Pattern(257, 7, 1);
    std::string last = image.substr(256);
    last.resize(256, '\0');
    sim.ExpectUdp(Write(2, Step(0x32, 2, 0)));
    sim.ExpectUdp(Write(2, Step(0x32, 3, 0)));
    sim.ExpectUdp(Write(2, Step(0x86, 2, 0xFF, image.substr(0, 256))));
    sim.ExpectUdp(Write(2, Step(0x86, 3, 0x00, last)));
    // zlib.crc32 of the image: 0x7C070818.
    sim.ExpectUdp(Write(2, Step(0x87, 2, 0, Hex("00 01 01 18 08 07 7C 00"))));
    CQuickFiberSROP op(*s, s->set->GetDeviceSetIO());
    std::vector<uint32_t> ports{2, 3};
    SUpgradeFiber u = Upgrade(image, ports, 0x2FF00);
    ASSERT_EQ(op.UpgradeFiber(0, u), RC_OK);
    std::vector<unsigned> expected(17 + 10, 300);
    expected.push_back(15);
    expected.push_back(15);
    expected.insert(expected.end(), 80, 200);
    EXPECT_EQ(op.slept, expected) << "5.1 s after the first erase, 3 s after the second, 16 s "
                                     "after the finish";
    CDeviceManager* m = CDeviceManager::getInstance();
    EXPECT_TRUE(m->GetCurrentProgressbFinish(enTfUpgrade));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfUpgrade), RC_OK);
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfUpgrade), 0.8f + 0.2f * 200 * 79 / 16000);

    SUpgradeFiber empty = Upgrade("", ports, 0);
    EXPECT_EQ(op.UpgradeFiber(0, empty), RC_CANNOT_SERVE) << "no image";
    SUpgradeFiber noPort = Upgrade(image, ports, 0);
    noPort.portCount = 0;
    EXPECT_EQ(op.UpgradeFiber(0, noPort), RC_NULL_OUTPUT);
}

TEST_F(Fibres, UpgradeOfOneSectorOnAWorkerThread) {
    const std::string image = Pattern(65536, 13, 5);
    sim.ExpectUdp(Write(1, Step(0x32, 0x10, 0)));
    for (unsigned p = 0; p < 256; ++p)
        sim.ExpectUdp(Write(1, Step(0x86, 0x10, uint8_t(p), image.substr(p * 256, 256))));
    // zlib.crc32: 0xAC6C4C96.
    sim.ExpectUdp(Write(1, Step(0x87, 0x10, 0, Hex("01 00 00 96 4C 6C AC 00"))));
    CQuickFiberSROP op(*s, s->set->GetDeviceSetIO());
    std::vector<uint32_t> ports{1};
    SUpgradeFiber u = Upgrade(image, ports, 0x100000);
    SProgressWatcherEx2 watcher;
    u.pWatcher = &watcher;

    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetCurrentProgressStart(enTfUpgrade);
    EXPECT_EQ(op.UpgradeFiber(0, u), RC_BUSY) << "another upgrade holds the record";
    m->SetCurrentProgressbFinish(enTfUpgrade, true);

    ASSERT_EQ(op.UpgradeFiber(0, u), RC_OK) << "started on a worker";
    ports[0] = 3;  // the caller's list may change once the call returned
    ASSERT_TRUE(WaitFinished(enTfUpgrade));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfUpgrade), RC_OK);
    // Every 20th page sets the value after its pause: read at the next one.
    ASSERT_EQ(op.values.size(), 17u + 256 + 80);
    EXPECT_FLOAT_EQ(op.values[17], 0.f);
    EXPECT_FLOAT_EQ(op.values[18], 0.3f);
    EXPECT_FLOAT_EQ(op.values[17 + 240], float(0.3 + 0.5 * 220 / 256));
    EXPECT_FLOAT_EQ(op.values[17 + 241], float(0.3 + 0.5 * 240 / 256));
}

TEST_F(Fibres, FixUpgradeRepeatsEveryPacketToEachPort) {
    // Two sectors: erase waits of 3 s and 1.2 s; every step to ports 0 and 2.
    const std::string image = "123456789" + std::string(65536, '\x5A');
    std::vector<std::string> steps = {Step(0x32, 0, 0), Step(0x32, 1, 0)};
    for (unsigned p = 0; p < 257; ++p) {
        std::string page = image.substr(p * 256, 256);
        page.resize(256, '\0');
        steps.push_back(Step(0x86, p / 256, uint8_t(p % 256), page));
    }
    for (const auto& st : steps) {
        sim.ExpectUdp(Write(0, st));
        sim.ExpectUdp(Write(2, st));
    }
    CQuickFiberSROP op(*s, s->set->GetDeviceSetIO());
    std::vector<uint32_t> ports{0, 2};
    SUpgradeFiber u = Upgrade(image, ports, 0);
    // The finish block: the length 0x010009 and zlib.crc32 0x5F52C72C.
    sim.ExpectUdp(Write(0, Step(0x87, 0, 0, Hex("01 00 09 2C C7 52 5F 00"))));
    sim.ExpectUdp(Write(2, Step(0x87, 0, 0, Hex("01 00 09 2C C7 52 5F 00"))));
    ASSERT_EQ(op.UpgradeFiberFix(0, u), RC_OK);
    std::vector<unsigned> erase(10, 300);
    erase.insert(erase.end(), 4, 300);
    EXPECT_EQ(std::vector<unsigned>(op.slept.begin(), op.slept.begin() + 14), erase);
    EXPECT_EQ(op.slept.size(), 14u + 257 + 80);
    // Each value is read at the next pause: 1 x 0.3 / 2 through the second
    // erase, 0.3 + 0.5 x 20 / 257 after page 20.
    EXPECT_FLOAT_EQ(op.values[11], 0.15f);
    EXPECT_FLOAT_EQ(op.values[14 + 21], float(0.3 + 0.5 * 20 / 257));

    // The nine-byte image 123456789 ends with CRC 0xCBF43926, low byte first.
    const std::string nine = "123456789";
    sim.ExpectUdp(Write(0, Step(0x32, 0, 0)));
    sim.ExpectUdp(Write(2, Step(0x32, 0, 0)));
    std::string page = nine;
    page.resize(256, '\0');
    sim.ExpectUdp(Write(0, Step(0x86, 0, 0, page)));
    sim.ExpectUdp(Write(2, Step(0x86, 0, 0, page)));
    sim.ExpectUdp(Write(0, Step(0x87, 0, 0, Hex("00 00 09 26 39 F4 CB 00"))));
    sim.ExpectUdp(Write(2, Step(0x87, 0, 0, Hex("00 00 09 26 39 F4 CB 00"))));
    SUpgradeFiber n = Upgrade(nine, ports, 0);
    EXPECT_EQ(op.DoUpgradeFiberFix(0, n), RC_OK);
}

TEST_F(Fibres, AFailedPortWriteFailsTheFixStepAfterTheOtherPorts) {
    // The second write of the first erase fails: the third port still gets
    // the erase, then the upgrade ends.
    sim.ExpectUdp(Write(0, Step(0x32, 0, 0)));
    sim.ExpectUdp(Write(3, Step(0x32, 0, 0)));
    CFailingIO io(s->create, s->set->GetDeviceSetIO(), 2);
    CQuickFiberSROP op(*s, &io);
    const std::string image = Pattern(300, 1, 0);
    std::vector<uint32_t> ports{0, 1, 3};
    SUpgradeFiber u = Upgrade(image, ports, 0);
    EXPECT_EQ(op.UpgradeFiberFix(0, u), RC_GENERAL_FAILURE);
    // Every frame sent so far has been handled, unexpected ones too.
    EXPECT_TRUE(sim.Sync());
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_EQ(sim.Received().size(), 2u);
    EXPECT_TRUE(op.slept.empty());
    // The normal form stops at its own first failure with the link's code.
    CFailingIO first(s->create, s->set->GetDeviceSetIO(), 1);
    CQuickFiberSROP normal(*s, &first);
    EXPECT_EQ(normal.UpgradeFiber(0, u), RC_SEND_FAILED);
    EXPECT_EQ(CDeviceManager::getInstance()->GetCurrentProgressOpRet(enTfUpgrade), RC_SEND_FAILED);
}

}  // namespace
