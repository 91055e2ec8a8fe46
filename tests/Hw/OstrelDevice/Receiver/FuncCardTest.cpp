// Function cards behind simulated S and Z senders: detection, the relay
// timing and names, the setters, the factory reset and the FPGA upgrade,
// with every request and answer written from the packet and frame layouts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "FuncCardInfo.h"
#include "FuncCardOP.h"
#include "ProgressWatcher.h"
#include "ReceiverTestUtil.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

// The head of an S receiver frame carrying a packet of n bytes.
std::string FrameHead(unsigned sender, unsigned port, unsigned n) {
    return std::string{char(0xCD), char(sender), char(port)} + Be16(n + 9);
}

// A function-card request of `size` bytes: code, zeros, the card at byte 4.
std::string Request(uint8_t code, unsigned card, size_t size, const std::string& tail = "") {
    std::string p(size, '\0');
    p[0] = char(code);
    p[3] = char(card >> 8);
    p[4] = char(card);
    p.replace(5, tail.size(), tail);
    return p;
}
std::string DetectPacket(unsigned card) {
    return Request(0xF1, card, 512);
}
// A parameter packet: FA 00 00, the card, the sub-type, 3 zeros, the payload.
std::string LatticePacket(unsigned card, uint8_t subType, const std::string& payload) {
    std::string p = Request(0xFA, card, std::max<size_t>(128, payload.size() + 9));
    p[5] = char(subType);
    p.replace(9, payload.size(), payload);
    return p;
}
// A flash packet: F7 00 00, the card, op, 0, the page (big-endian), sub-address.
std::string FlashPacket(unsigned card, uint8_t op, unsigned page, uint8_t sub,
                        const std::string& data = "") {
    std::string p = Request(0xF7, card, data.size() >= 247 ? data.size() + 10 : 256);
    p[5] = char(op);
    p[7] = char(page >> 8);
    p[8] = char(page);
    p[9] = char(sub);
    p.replace(10, data.size(), data);
    return p;
}

// An answer frame F: destination, the card's source address (11 22 33 ..),
// then the answer packet from F[12]; `size` bytes, zeros elsewhere.
std::string Frame(uint8_t command, size_t size) {
    std::string f(size, '\0');
    f.replace(6, 6, Hex("11 22 33 44 55 66"));
    f[12] = char(command);
    return f;
}
// An S reply: the 4-byte head, then F.
std::string SReply(const std::string& f) {
    return Hex("EE 00 00 00") + f;
}
// What a sender relays when no card answers: no card address.
std::string NoCard(uint8_t command) {
    std::string f(40, '\0');
    f[12] = char(command);
    return SReply(f);
}

// A new-kind detect answer with values at the bytes the record copies.
std::string NewKindFrame(uint8_t status) {
    std::string f = Frame(0xF2, 300);
    f[13] = 0x04;
    f[17] = 0x21;
    f[18] = 0x43;
    f[20] = 0x34;
    f[21] = 0x12;
    f[22] = 0x77;
    f[23] = 0x51;  // sensors: low nibble, bit 4, bit 6
    f[24] = 0x03;
    f.replace(28, 6, Hex("1A 0C 1F 17 3B 2A"));  // 2026-12-31 23:59:42
    f[53] = 0x02;
    f[54] = 0x01;
    f[55] = 0x04;
    f[56] = 0x03;
    f[57] = 0x01;
    f[58] = 0x2F;
    f[59] = 0x55;
    f[70] = 0x00;
    f[72] = 3;
    f[73] = 9;
    f.replace(76, 10, Hex("A0 A1 A2 A3 A4 A5 A6 A7 A8 A9"));
    f[102] = 0x4F;
    f[103] = status;
    for (int i = 0; i < 7; ++i) {
        f[size_t(106 + 5 * i)] = char(0x10 + i);
        f[size_t(108 + 5 * i)] = char(0x20 + i);
        f[size_t(109 + 5 * i)] = char(0x30 + i);
        f[size_t(110 + 5 * i)] = 0x01;
    }
    for (int i = 0; i < 128; ++i) f[size_t(166 + i)] = char(i);
    return f;
}
std::string OldKindFrame(uint8_t status) {
    std::string f = Frame(0xF2, 320);
    f[13] = 0x01;
    f[18] = 0x05;
    f[19] = 0x06;
    f[21] = 0xCD;
    f[22] = 0xAB;
    f[23] = 0x44;
    f[25] = 0x01;
    f[61] = 0x7F;
    f[105] = 0x1F;
    f[106] = status;
    for (int i = 0; i < 128; ++i) f[size_t(177 + i)] = char(0x80 + i);
    return f;
}

struct SKey {
    uint32_t sender;
    uint8_t port;
    uint32_t card;
    bool operator==(const SKey& o) const {
        return sender == o.sender && port == o.port && card == o.card;
    }
};

struct FuncCards : CProcessorFixture {
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        StartSim(sim);
        link.reset(new CDeviceChainIOUDP(Ip("127.0.40.21"), 9099));
        s.reset(new SRcvSet(enSenderS, enCnntUDPCascade, link.get()));
        s->AddS(1, 3);
        s->AddS(3, 3);
        ASSERT_NE(Op(), nullptr);
        ASSERT_NE(Store(), nullptr);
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
    IFuncCardOP* Op() { return s->set->GetDeviceOP()->GetFuncCardOP(); }
    CFuncCardInfo* Store() {
        return dynamic_cast<CFuncCardInfo*>(s->set->GetDeviceInfo()->GetFuncCardInfo());
    }
    std::vector<SKey> Keys() {
        std::vector<SKey> v;
        for (int i = 0; i < Store()->GetFuncCardCount(); ++i) {
            const SNewFuncCardInfo* r = Store()->GetFuncCardInfo(i);
            v.push_back({r->senderID, r->port, r->cardIndex});
        }
        return v;
    }
    void AddCard(uint32_t sender, uint8_t port, uint32_t card) {
        auto* r = new SNewFuncCardInfo{};
        r->senderID = sender;
        r->port = port;
        r->cardIndex = card;
        Store()->AddFunCardInfo(r);
    }
    CDeviceSimulator sim{"127.0.40.21", 9099, 0};
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<SRcvSet> s;
};

TEST_F(FuncCards, PortDetectionScansEveryIndexAndStopsAtAnOldCard) {
    // Port 2 of sender 1: new-kind cards at 0 and 1, none further.
    sim.ExpectUdp(SFrame(1, 2, DetectPacket(0)), {SReply(NewKindFrame(0x11))});
    sim.ExpectUdp(SFrame(1, 2, DetectPacket(1)), {SReply(NewKindFrame(0x12))});
    for (unsigned i = 2; i < 64; ++i) sim.ExpectUdp(SFrame(1, 2, DetectPacket(i)), {NoCard(0xF2)});
    EXPECT_EQ(Op()->DetectPortFuncCardInfo(1, 2), RC_OK);
    EXPECT_EQ(Keys(), (std::vector<SKey>{{1, 2, 0}, {1, 2, 1}}));

    const SNewFuncCardInfo& r = *Store()->GetFuncCardInfo(1);
    EXPECT_EQ(r.isNewKind, 1);
    EXPECT_EQ(r.hasClock, 1);
    EXPECT_EQ(r.statusByte, 0x12);
    EXPECT_EQ(r.versionBytes[0], 0x21);
    EXPECT_EQ(r.versionBytes[1], 0x43);
    EXPECT_EQ(r.typeWord, 0x1234);
    EXPECT_EQ(r.typeByte, 0x77);
    EXPECT_EQ(std::string(r.sensorFlags, r.sensorFlags + 4), Hex("01 01 00 01"));
    EXPECT_EQ(r.optionFlag, 1);
    EXPECT_EQ(r.clockYear, 2026);
    EXPECT_EQ(std::string(r.clockMonthToSecond, r.clockMonthToSecond + 5), Hex("0C 1F 17 3B 2A"));
    EXPECT_EQ(r.enableFlags[0], 0);
    EXPECT_EQ(r.enableFlags[1], 1);
    EXPECT_EQ(r.lightMode, 3);
    EXPECT_EQ(r.lightParam, 9);
    // Mode 3: F[84], F[76..80], F[81], F[82], F[85], 0x0F, 0x55.
    EXPECT_EQ(std::string(r.lightValues, r.lightValues + 11),
              Hex("A8 A0 A1 A2 A3 A4 A5 A6 A9 0F 55"));
    EXPECT_EQ(r.lightWords[0], 0x0304);
    EXPECT_EQ(r.lightWords[1], 0x0102);
    EXPECT_EQ(std::string(r.relayStates, r.relayStates + 7), Hex("01 00 01 00 01 00 01"));
    EXPECT_EQ(std::string(r.relayGroupFlags, r.relayGroupFlags + 4), Hex("01 00 00 01"));
    EXPECT_EQ(std::string(r.timingGroupFlags, r.timingGroupFlags + 4), Hex("01 00 01 01"));
    EXPECT_EQ(r.relayAutoCtrl.head[0], 0x4F);
    EXPECT_EQ(r.relayAutoCtrl.head[1], 0x12);
    EXPECT_EQ(r.relayAutoCtrl.relays[6].first, 0x16);
    EXPECT_EQ(r.relayAutoCtrl.relays[6].second, 0x26);
    EXPECT_EQ(r.relayAutoCtrl.relays[6].value, 0x0136);
    EXPECT_EQ(r.extraBlock[0], 0);
    EXPECT_EQ(r.extraBlock[127], 127);
    EXPECT_EQ(r.rawBlock[0], 0) << "the new kind carries no raw block";

    // Sender 3, port 0: an old card at index 0 ends the port's scan.
    sim.ExpectUdp(SFrame(3, 0, DetectPacket(0)), {SReply(OldKindFrame(0x33))});
    EXPECT_EQ(Op()->DetectPortFuncCardInfo(3, 0), RC_OK);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_EQ(Keys(), (std::vector<SKey>{{1, 2, 0}, {1, 2, 1}, {3, 0, 0}}));
    const SNewFuncCardInfo& o = *Store()->GetFuncCardInfoByIndex(3, 0, 0);
    EXPECT_EQ(o.isNewKind, 0);
    EXPECT_EQ(o.statusByte, 0x33);
    EXPECT_EQ(o.typeWord, 0xABCD);
    EXPECT_EQ(o.typeByte, 0x44);
    EXPECT_EQ(o.optionFlag, 1);
    EXPECT_EQ(std::string(o.relayStates, o.relayStates + 7), std::string(7, '\1'));
    EXPECT_EQ(std::string(o.relayGroupFlags, o.relayGroupFlags + 4), Hex("01 01 00 00"));
    EXPECT_EQ(o.rawBlock[0], 0x01) << "F[13] on";
    EXPECT_EQ(o.rawBlock[93], 0x33) << "F[106]";
    EXPECT_EQ(o.extraBlock[127], 0xFF);

    // Detecting it again replaces its record and leaves the others.
    sim.ExpectUdp(SFrame(3, 0, DetectPacket(0)), {SReply(OldKindFrame(0x44))});
    EXPECT_EQ(Op()->DetectPortFuncCardInfo(3, 0), RC_OK);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_EQ(Keys(), (std::vector<SKey>{{1, 2, 0}, {1, 2, 1}, {3, 0, 0}}));
    EXPECT_EQ(Store()->GetFuncCardInfoByIndex(3, -1, -1)->statusByte, 0x44);
    EXPECT_EQ(Store()->GetFuncCardInfoByIndex(-1, -1, 1)->port, 2);
}

TEST_F(FuncCards, TheShortOldKindAndTheDetectionOfOneCard) {
    // Only the given index is tried, on every port with cards (all ports of
    // an S sender count as such).
    sim.ExpectUdp(SFrame(1, 0, DetectPacket(5)), {NoCard(0xF2)});
    sim.ExpectUdp(SFrame(1, 1, DetectPacket(5)), {SReply(NewKindFrame(0x01))});
    sim.ExpectUdp(SFrame(1, 2, DetectPacket(5)), {NoCard(0xF2)});
    SDetectOneFcParam none;
    EXPECT_EQ(Op()->DetectOneFuncCardInfo(1, 255, 5, none), RC_OK);
    ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_EQ(Keys(), (std::vector<SKey>{{1, 1, 5}}));

    std::string f = Frame(0xF2, 800);
    f[554] = 0x5A;
    f[783] = 0x01;
    f[784] = 0x02;
    f[785] = 0x03;
    f[788] = 0x99;
    SNewFuncCardInfo r;
    CFuncCardInfo::InitFromDetectBack(reinterpret_cast<const unsigned char*>(f.data()),
                                      uint32_t(f.size()), 9, 4, 6, r);
    EXPECT_EQ(r.isShortKind, 1);
    EXPECT_EQ(r.statusByte, 1);
    EXPECT_EQ(r.versionBytes[0], 1);
    EXPECT_EQ(r.versionBytes[1], 2);
    EXPECT_EQ(r.typeWord, 0x99);
    EXPECT_EQ(r.typeByte, 0x5A);
    EXPECT_EQ(std::string(r.relayStates, r.relayStates + 7), Hex("01 01 00 00 00 00 00"));
    EXPECT_EQ(r.senderID, 9u);
    EXPECT_EQ(r.port, 4);
    EXPECT_EQ(r.cardIndex, 6u);
    // A cut answer reads its missing bytes as zeros.
    CFuncCardInfo::InitFromDetectBack(reinterpret_cast<const unsigned char*>(f.data()), 600, 9, 4,
                                      6, r);
    EXPECT_EQ(r.typeWord, 0);
    EXPECT_EQ(r.typeByte, 0x5A);
}

TEST_F(FuncCards, AFullListSendsNothingAndAFailedReadEndsThePort) {
    for (uint32_t i = 0; i < 65; ++i) AddCard(7, 1, i);
    EXPECT_EQ(Op()->DetectPortFuncCardInfo(1, 0), RC_OK);
    EXPECT_EQ(sim.Received().size(), 0u) << "65 records: nothing further is sent";
    Store()->DeleteFunCardInfo(7, 0xFF, 0xFFFF);
    EXPECT_EQ(Store()->GetFuncCardCount(), 0);

    sim.ExpectUdp(SFrame(1, 0, DetectPacket(0)), {});
    EXPECT_EQ(Op()->DetectPortFuncCardInfo(1, 0), RC_NO_REPLY);
    EXPECT_EQ(sim.Received().size(), 1u) << "the scan of the port ended";
}

TEST_F(FuncCards, StoreDeletionMatchesEveryValueOfTheWildcards) {
    AddCard(1, 0, 0);
    AddCard(1, 1, 0);
    AddCard(2, 0, 5);
    AddCard(2, 1, 5);
    EXPECT_FALSE(Store()->DeleteFunCardInfo(1, 2, 0));
    EXPECT_TRUE(Store()->DeleteFunCardInfo(0xFFFF, 0, 0xFFFFFFFFu));
    EXPECT_EQ(Keys(), (std::vector<SKey>{{1, 1, 0}, {2, 1, 5}}));
    EXPECT_TRUE(Store()->DeleteFunCardInfo(2, 0xFFFFFFFFu, 5));
    EXPECT_EQ(Keys(), (std::vector<SKey>{{1, 1, 0}}));
    EXPECT_FALSE(Store()->AddFunCardInfo(nullptr));
    EXPECT_EQ(Store()->GetFuncCardInfo(1), nullptr);
    EXPECT_EQ(Store()->GetFuncCardInfo(-1), nullptr);
}

TEST_F(FuncCards, RelayTimingAndNamesRead) {
    AddCard(1, 2, 4);
    // Group 1 asks with code 0x10; the answer's block at F[27] picks table
    // 1 by bit 4 of its first byte.
    std::string f = Frame(0xF4, 27 + 176);
    std::string block(176, '\0');
    block[0] = 0x10;
    block[1] = 0x0A;
    block[2] = 0x0B;
    for (int k = 0; k < 10; ++k)
        for (int j = 0; j < 16; ++j) block[size_t(16 + 16 * k + j)] = char(k * 16 + j);
    f.replace(27, 176, block);
    sim.ExpectUdp(SFrame(1, 2, Request(0xF3, 4, 128, Hex("00 10"))), {SReply(f)});
    ASSERT_EQ(Op()->DetectOneFuncTimingInfo(1, 2, 4, 1), RC_OK);
    const SNewFuncCardInfo* r = Store()->GetFuncCardInfoByIndex(1, 2, 4);
    const SRelayTimingCtrlSet& t = r->relayTimings[1];
    EXPECT_EQ(std::string(t.head, t.head + 3), Hex("10 0A 0B"));
    // Entry 2: block bytes 48-50, 52-54, 56-61.
    EXPECT_EQ(std::string(t.entries[2], t.entries[2] + 12),
              Hex("20 21 22 24 25 26 28 29 2A 2B 2C 2D"));
    EXPECT_EQ(r->relayTimings[0].head[0], 0) << "the other tables stay zero";

    // Names: F3 .. 01; the names are bytes 4 to 451 of the block at F[27].
    std::string g = Frame(0xF4, 27 + 452);
    for (int i = 0; i < 452; ++i) g[size_t(27 + i)] = char(i * 3);
    sim.ExpectUdp(SFrame(1, 2, Request(0xF3, 4, 21, Hex("01"))), {SReply(g)});
    ASSERT_EQ(Op()->DetectOneFuncNameInfo(1, 2, 4), RC_OK);
    EXPECT_EQ(r->relayNames.bytes[0], uint8_t(4 * 3));
    EXPECT_EQ(r->relayNames.bytes[447], uint8_t(451 * 3));

    // An answer that is no card's leaves the tables zero; the read is no failure.
    sim.ExpectUdp(SFrame(1, 2, Request(0xF3, 4, 128, Hex("00 0F"))), {NoCard(0xF4)});
    EXPECT_EQ(Op()->DetectOneFuncTimingInfo(1, 2, 4, 0), RC_OK);
    EXPECT_EQ(r->relayTimings[1].head[0], 0);

    EXPECT_EQ(Op()->DetectOneFuncTimingInfo(1, 2, 4, 5), RC_NULL_OUTPUT);
    EXPECT_EQ(Op()->DetectOneFuncTimingInfo(1, 2, 4, 4), RC_NULL_OUTPUT) << "the builder refuses";
    EXPECT_EQ(Op()->DetectOneFuncTimingInfo(1, 2, 0x10000, 0), RC_NULL_OUTPUT);
    EXPECT_EQ(Op()->DetectOneFuncTimingInfo(1, 2, 9, 0), RC_BAD_ARGUMENT) << "no such card";
    EXPECT_EQ(Op()->DetectOneFuncNameInfo(1, 1, 4), RC_BAD_ARGUMENT);
}

TEST_F(FuncCards, SettersSendTheirPayloads) {
    SSetRelayManuallyParam manual{{1, 2, 3}};
    SSaveFuncCardParam save{8};
    SFuncCardTime clock{0, 26, 12, 19, 10, 30, 5, 6};
    SRelayAutoCtrlInfo relays{};
    relays.head[0] = 0xA1;
    relays.head[1] = 0xA2;
    for (int i = 0; i < 7; ++i) relays.relays[i] = {uint8_t(i + 1), uint8_t(0x40 + i), 0x0258};
    SRelayTimingCtrlSet timing{};
    timing.head[0] = 15;
    timing.head[2] = 7;
    for (int j = 0; j < 12; ++j) timing.entries[9][j] = uint8_t(0xB0 + j);
    SRelayNameInfo names{};
    names.bytes[0] = 'R';
    names.bytes[447] = 'z';
    SBrightCurveParam curve{};
    curve.bytes[1039] = 0x5C;
    SLuxmeterTableParam lux{};
    lux.bytes[0] = 0xAA;

    std::string autoPayload = Hex("A1 A2 00 00");
    for (int i = 0; i < 7; ++i)
        autoPayload += std::string{char(i + 1), '\0', char(0x40 + i)} + Le16(0x0258);
    autoPayload.resize(64, '\0');
    std::string timingPayload(176, '\0');
    timingPayload[0] = 15;
    timingPayload[2] = 7;
    timingPayload.replace(160, 16, Hex("B0 B1 B2 00 B3 B4 B5 00 B6 B7 B8 B9 BA BB 00 00"));
    std::string namePayload(452, '\0');
    namePayload[4] = 'R';
    namePayload[451] = 'z';
    std::string curvePayload(1040, '\0');
    curvePayload[1039] = 0x5C;
    std::string luxPayload(544, '\0');
    luxPayload[0] = char(0xAA);

    const std::vector<std::pair<uint8_t, std::string>> rows = {
        {1, Hex("01 02 03")}, {4, Hex("08")},     {5, Hex("00 1A 0C 13 0A 1E 05 06")},
        {3, autoPayload},     {6, timingPayload}, {7, namePayload},
        {2, curvePayload},    {8, luxPayload}};
    for (const auto& row : rows)
        sim.ExpectUdp(SFrame(3, 1, LatticePacket(0x102, row.first, row.second)));
    EXPECT_EQ(Op()->SetRelayManually(3, 1, 0x102, manual), RC_OK);
    EXPECT_EQ(Op()->SaveFuncCardParam(3, 1, 0x102, save), RC_OK);
    EXPECT_EQ(Op()->SetFuncCardTime(3, 1, 0x102, clock), RC_OK);
    EXPECT_EQ(Op()->SetRelayAutoCtrlCondition(3, 1, 0x102, relays), RC_OK);
    EXPECT_EQ(Op()->SetRelayTimingCtrlCmd(3, 1, 0x102, timing), RC_OK);
    EXPECT_EQ(Op()->SetRelayNameInfo(3, 1, 0x102, names), RC_OK);
    EXPECT_EQ(Op()->SetBrightCurveParam(3, 1, 0x102, curve), RC_OK);
    EXPECT_EQ(Op()->SetLuxmeterTable(3, 1, 0x102, lux), RC_OK);
}

// The machine's time zone, set for one test.
struct SZone {
    explicit SZone(const char* tz) {
        const char* old = std::getenv("TZ");
        had = old != nullptr;
        if (had) before = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~SZone() {
        if (had)
            setenv("TZ", before.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    bool had = false;
    std::string before;
};

TEST_F(FuncCards, FactoryResetWritesTheDefaultsWithTheChinaClock) {
    // The card's clock is UTC+8 in whatever zone the computer is set to
    // (POSIX zones count west as positive).
    const struct {
        const char* tz;
        int offsetSeconds;
    } zones[] = {{"FNX-05:30", 28800}, {"FNX+03", 28800}, {"FNX-08", 28800}};
    for (const auto& z : zones) {
        SZone zone(z.tz);
        sim.ExpectUdp(FrameHead(0, 1, 128) + Hex("FA 00 00 00 02 05 00 00 00 00"), {}, true);
        std::string relays = Hex("00 01 00 00");
        for (int i = 0; i < 7; ++i) relays += Hex("00 00 3C") + Le16(600);
        relays.resize(64, '\0');
        sim.ExpectUdp(SFrame(0, 1, LatticePacket(2, 3, relays)));
        sim.ExpectUdp(SFrame(0, 1, LatticePacket(2, 4, Hex("02"))));
        std::string timing(176, '\0');
        timing[0] = 15;
        sim.ExpectUdp(SFrame(0, 1, LatticePacket(2, 6, timing)));
        sim.ExpectUdp(SFrame(0, 1, LatticePacket(2, 4, Hex("08"))));
        // The curve: values 9830, 10010, 10190 .. 55704 and their 0.4 powers
        // 30684, 30907 .. 61410 (worked by hand from the defaults).
        sim.ExpectUdp(FrameHead(0, 1, 1049) + Hex("FA 00 00 00 02 02 00 00 00") +
                          Hex("00 00 00 0F 00 00 00 32 32 00 64 00 00 00 0F 55") + Le16(9830) +
                          Le16(10010) + Le16(10190),
                      {}, true);
        std::string lux = Hex("AA CC") + std::string(30, '\0');
        for (int i = 0; i < 256; ++i) lux += Le16(unsigned(180 * i));
        sim.ExpectUdp(SFrame(0, 1, LatticePacket(2, 8, lux)));
        sim.ExpectUdp(SFrame(0, 1, LatticePacket(2, 4, Hex("01"))));
        sim.ExpectUdp(SFrame(0, 1, LatticePacket(2, 7, std::string(452, '\0'))));

        const size_t before = sim.Received().size();
        const std::time_t t0 = std::time(nullptr);
        SResetFactoryParam param;
        ASSERT_EQ(Op()->ResetFactory(0, 1, 2, param), RC_OK);
        const std::time_t t1 = std::time(nullptr);
        ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(1000)));
        const auto got = sim.Received();
        ASSERT_EQ(got.size(), before + 9);

        // The clock, read back as UTC+8.
        const std::string& c = got[before].bytes;
        ASSERT_GE(c.size(), 5u + 9 + 8);
        std::tm tm{};
        tm.tm_year = uint8_t(c[15]) + 100;
        tm.tm_mon = uint8_t(c[16]) - 1;
        tm.tm_mday = uint8_t(c[17]);
        tm.tm_hour = uint8_t(c[18]);
        tm.tm_min = uint8_t(c[19]);
        tm.tm_sec = uint8_t(c[20]);
        const std::time_t asUtc = timegm(&tm);
        EXPECT_GE(asUtc - z.offsetSeconds, t0) << z.tz;
        EXPECT_LE(asUtc - z.offsetSeconds, t1) << z.tz;
        std::tm wd{};
        gmtime_r(&asUtc, &wd);
        EXPECT_EQ(uint8_t(c[21]), wd.tm_wday == 0 ? 7 : wd.tm_wday) << "Monday 1 .. Sunday 7";

        const std::string& curve = got[before + 5].bytes;
        ASSERT_EQ(curve.size(), 5u + 9 + 1040 + 4);
        auto le16 = [&](size_t at) {
            return unsigned(uint8_t(curve[at])) | (unsigned(uint8_t(curve[at + 1])) << 8);
        };
        EXPECT_EQ(le16(14 + 16 + 2 * 255), 55704u);
        EXPECT_EQ(le16(14 + 528), 30684u);
        EXPECT_EQ(le16(14 + 528 + 2), 30907u);
        EXPECT_EQ(le16(14 + 528 + 2 * 255), 61410u);
    }
}

// The function-card operations with their waits taken away or held.
struct CQuickFuncCardOP : CFuncCardOP {
    explicit CQuickFuncCardOP(SRcvSet& s)
        : CFuncCardOP(s.set->GetDeviceOP()->GetProcessorOP(), s.set->GetDeviceInfoHolder(),
                      s.set->GetDeviceSetIO()) {
        m_sleep = [this](unsigned ms) {
            if (hold) {
                hold->wait();
                hold = nullptr;
            }
            slept.push_back(ms);
            values.push_back(CDeviceManager::getInstance()->GetCurrentProgressValue(type));
        };
    }
    std::shared_future<void>* hold = nullptr;
    EnThreadFuncType type = enTfFuncCardReset;
    std::vector<unsigned> slept;
    std::vector<float> values;
};

bool WaitFinished(EnThreadFuncType type) {
    for (int i = 0; i < 500; ++i) {
        if (CDeviceManager::getInstance()->GetCurrentProgressbFinish(type)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(FuncCards, FactoryResetWithAWatcherRunsOnItsRecord) {
    for (int i = 0; i < 9; ++i) sim.ExpectUdp(Hex("CD 00 00"), {}, true);
    CQuickFuncCardOP op(*s);
    std::promise<void> release;
    std::shared_future<void> held = release.get_future().share();
    op.hold = &held;
    SProgressWatcherEx2 watcher;
    watcher.rangeBegin = 20;
    watcher.rangeEnd = 60;
    SResetFactoryParam param;
    param.pWatcher = &watcher;
    ASSERT_EQ(op.ResetFactory(0, 0, 0, param), RC_OK) << "started on a worker";
    EXPECT_EQ(op.ResetFactory(0, 0, 0, param), RC_BUSY);
    release.set_value();
    ASSERT_TRUE(WaitFinished(enTfFuncCardReset));
    CDeviceManager* m = CDeviceManager::getInstance();
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfFuncCardReset), RC_OK);
    ASSERT_EQ(op.slept.size(), 100u) << "steps 0 to 9900 by 100";
    EXPECT_EQ(op.slept[0], 100u);
    EXPECT_FLOAT_EQ(op.values[0], 0.2f);
    EXPECT_FLOAT_EQ(op.values[25], (20 + 40 * 0.25f) / 100);
    EXPECT_FLOAT_EQ(op.values[99], (20 + 40 * 0.99f) / 100);
}

TEST_F(FuncCards, FpgaUpgradeErasesBlocksAndWritesPages) {
    std::string image(70000, '\0');
    for (size_t i = 0; i < image.size(); ++i) image[i] = char((i * 11 + 3) & 0xFF);
    sim.ExpectUdp(SFrame(1, 2, FlashPacket(6, 0x23, 0x0100, 0)));
    sim.ExpectUdp(SFrame(1, 2, FlashPacket(6, 0x23, 0x0200, 0)));
    for (unsigned k = 0; k < 274; ++k) {
        std::string page = image.substr(k * 256, 256);
        page.resize(256, '\0');  // the last holds 112 image bytes and 144 zeros
        sim.ExpectUdp(SFrame(1, 2, FlashPacket(6, 0x85, 0x0100 + k, 0x00, page)));
    }
    CQuickFuncCardOP op(*s);
    op.type = enTfFlashTransfer;
    SFuncCardUpgrade u;
    u.pData = reinterpret_cast<unsigned char*>(&image[0]);
    u.length = int32_t(image.size());
    u.address = 0x0100;
    ASSERT_EQ(op.UpgradeFPGA(1, 2, 6, u), RC_OK);
    ASSERT_EQ(op.slept.size(), 60u) << "30 pauses of 100 ms per block";
    // Each value is read at the next pause: the first block stays at 0.
    for (int i = 1; i <= 30; ++i) EXPECT_FLOAT_EQ(op.values[size_t(i)], 0.f) << i;
    EXPECT_FLOAT_EQ(op.values[59], float(28 * 0.3 / 30 * 1 / 2));
    EXPECT_FLOAT_EQ(CDeviceManager::getInstance()->GetCurrentProgressValue(enTfFlashTransfer),
                    float(0.3 + 0.7 * 273 / 274));

    SFuncCardUpgrade bad;
    EXPECT_EQ(op.UpgradeFPGA(1, 2, 6, bad), RC_BAD_ARGUMENT) << "no image";
    bad.pData = u.pData;
    bad.address = -1;
    bad.subAddress = -1;
    EXPECT_EQ(op.UpgradeFPGA(1, 2, 6, bad), RC_NULL_OUTPUT);
    bad.address = 0;
    EXPECT_EQ(op.UpgradeFPGA(1, 2, -2, bad), RC_NULL_OUTPUT);
    EXPECT_EQ(op.UpgradeFPGA(1, 2, 6, bad), RC_OK) << "no length: nothing sent";
}

// A flash read answer: F8, two bytes, then the data from F[15].
std::string FlashReply(const std::string& data) {
    std::string f = Frame(0xF8, 15);
    return SReply(f + data);
}

TEST_F(FuncCards, VerificationPassesForACorrectImageAndFailsOnADifference) {
    std::string image(300, '\0');
    for (size_t i = 0; i < image.size(); ++i) image[i] = char(i * 5 + 1);
    std::string second = image.substr(256);
    second.resize(256, '\0');
    // Operation 11: the FPGA area from page 0x1F00; read 0x44, one page a request.
    sim.ExpectUdp(SFrame(1, 0, FlashPacket(2, 0x44, 0x1F00, 0)),
                  {FlashReply(image.substr(0, 256))});
    sim.ExpectUdp(SFrame(1, 0, FlashPacket(2, 0x44, 0x1F01, 0)), {FlashReply(second)});
    SFuncCardUpgrade u;
    u.pData = reinterpret_cast<unsigned char*>(&image[0]);
    u.length = 300;
    u.operation = 11;
    u.address = 0x55;
    u.subAddress = 3;
    EXPECT_EQ(Op()->VerifyFunFpga(1, 0, 2, u), RC_OK);
    EXPECT_EQ(u.operation, 0x44);
    EXPECT_EQ(u.address, 0x1F00);
    EXPECT_EQ(u.subAddress, 0);

    std::string changed = second;
    changed[43] = char(changed[43] ^ 1);
    sim.ExpectUdp(SFrame(1, 0, FlashPacket(2, 0x44, 0x1F00, 0)),
                  {FlashReply(image.substr(0, 256))});
    sim.ExpectUdp(SFrame(1, 0, FlashPacket(2, 0x44, 0x1F01, 0)), {FlashReply(changed)});
    EXPECT_EQ(Op()->VerifyFunFpga(1, 0, 2, u), RC_GENERAL_FAILURE);

    // A read that stops short is a failure, not zeros passed off as flash.
    sim.ExpectUdp(SFrame(1, 0, FlashPacket(2, 0x44, 0x1F00, 0)),
                  {FlashReply(image.substr(0, 200))});
    EXPECT_EQ(Op()->VerifyFunFpga(1, 0, 2, u), RC_REPLY_CHECK3);

    SFuncCardUpgrade arm;
    EXPECT_EQ(Op()->UpgradeArm(1, 0, 2, arm), RC_BAD_ARGUMENT);
    arm.length = 10;
    EXPECT_EQ(Op()->UpgradeArm(1, 0, 2, arm), RC_NULL_OUTPUT);
    arm.operation = 0x85;
    EXPECT_EQ(Op()->FlashOp(1, 0, 2, arm), RC_NULL_OUTPUT) << "only reads are served";
}

TEST_F(CProcessorFixture, FuncCardsOfAZSenderAnswerWithTheirLengthInTheHead) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.40.23", 9099, 0);
    StartSim(sim);
    // A Z reply: EE, 0, its length (little-endian), then F; without the
    // card's address it marks no card.
    const std::string f = NewKindFrame(0x21);
    std::string good = Hex("EE 00") + Le16(unsigned(f.size()) + 4) + f;
    std::string bad = good;
    bad.replace(4 + 6, 3, std::string(3, '\0'));
    sim.ExpectUdp(ZFrame(0, 1, 0, 1, DetectPacket(3)), {good});
    sim.ExpectUdp(ZFrame(0, 1, 0, 1, DetectPacket(4)), {bad});
    CDeviceChainIOUDP link(Ip("127.0.40.23"), 9099);
    SRcvSet s(enSenderZ, enCnntUDPCascade, &link);
    s.AddZ(0, 2, 0x2);  // cards on port 1 only
    IFuncCardOP* op = s.set->GetDeviceOP()->GetFuncCardOP();
    ASSERT_NE(op, nullptr);
    SDetectOneFcParam none;
    EXPECT_EQ(op->DetectOneFuncCardInfo(0, 255, 3, none), RC_OK);
    EXPECT_EQ(op->DetectOneFuncCardInfo(0, 255, 4, none), RC_OK);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    for (const auto& u : sim.Unexpected()) ADD_FAILURE() << "unexpected " << u;
    IFuncCardInfo* store = s.set->GetDeviceInfo()->GetFuncCardInfo();
    ASSERT_EQ(store->GetFuncCardCount(), 1);
    EXPECT_EQ(store->GetFuncCardInfo(0)->cardIndex, 3u);
    EXPECT_EQ(store->GetFuncCardInfo(0)->statusByte, 0x21);
}

// The whole default curve, worked with python3 in single and in double
// precision (both agree): v(i) = round(179.89804 i + 9830) and
// round(65535 (v / 65535)^0.4); sums and values where a coarser slope
// would round differently (152, 201).
TEST(FuncCardDefaults, BrightCurveAndLuxmeterTable) {
    SBrightCurveParam curve;
    std::memset(&curve, 0xA5, sizeof curve);
    CFuncCardOP::DefaultBrightCurve(curve);
    const std::string head(reinterpret_cast<const char*>(curve.bytes), 16);
    EXPECT_EQ(head, Hex("00 00 00 0F 00 00 00 32 32 00 64 00 00 00 0F 55"));
    auto word = [&](size_t at) { return unsigned(curve.bytes[at] | (curve.bytes[at + 1] << 8)); };
    unsigned long sumV = 0, sumG = 0;
    for (size_t i = 0; i < 256; ++i) {
        sumV += word(16 + 2 * i);
        sumG += word(528 + 2 * i);
    }
    EXPECT_EQ(sumV, 8388352u);
    EXPECT_EQ(sumG, 12430664u);
    const struct {
        size_t i;
        unsigned v, g;
    } spots[] = {{0, 9830, 30684},    {1, 10010, 30907},   {100, 27820, 46519}, {152, 37175, 52238},
                 {201, 45990, 56879}, {254, 55524, 61330}, {255, 55704, 61410}};
    for (const auto& sp : spots) {
        EXPECT_EQ(word(16 + 2 * sp.i), sp.v) << sp.i;
        EXPECT_EQ(word(528 + 2 * sp.i), sp.g) << sp.i;
    }
    SLuxmeterTableParam lux;
    std::memset(&lux, 0xA5, sizeof lux);
    CFuncCardOP::DefaultLuxmeterTable(lux);
    std::string want = Hex("AA CC") + std::string(30, '\0');
    for (int i = 0; i < 256; ++i) want += Le16(unsigned(180 * i));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(lux.bytes), sizeof lux.bytes), want);
}

// Light mode other than 3: F[76] to F[83], a zero, then F[84] and F[85].
TEST(FuncCardAnswers, LightValuesOfAnotherLightMode) {
    std::string f(320, '\0');
    f[13] = 0x04;
    f[72] = 1;
    for (int i = 0; i < 10; ++i) f[size_t(76 + i)] = char(0xA0 + i);
    SNewFuncCardInfo r{};
    CFuncCardInfo::InitFromDetectBack(reinterpret_cast<const unsigned char*>(f.data()),
                                      uint32_t(f.size()), 1, 2, 3, r);
    EXPECT_EQ(r.lightMode, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.lightValues), 11),
              Hex("A0 A1 A2 A3 A4 A5 A6 A7 00 A8 A9"));
}

// Every read answers with a marked frame whose timing block would select
// table 0.
class CMarkedReplyIO final : public CDeviceSetIO {
public:
    explicit CMarkedReplyIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    uint32_t SendData(unsigned, unsigned, unsigned char, int, unsigned char, unsigned char*,
                      unsigned) override {
        return RC_OK;
    }
    uint32_t SendReceiveData(unsigned, unsigned, unsigned char, int, unsigned char, unsigned char*,
                             unsigned, unsigned, unsigned char* reply,
                             unsigned& replyLen) override {
        std::string r(600, '\x0F');
        r.replace(10, 3, "\x11\x22\x33");
        r.replace(6, 3, "\x11\x22\x33");
        replyLen = unsigned(std::min<size_t>(replyLen, r.size()));
        std::memcpy(reply, r.data(), replyLen);
        ++reads;
        return RC_OK;
    }
    int reads = 0;
};

// A set of an unknown processor class: the timing read is refused with
// 0xE0830034 after its exchange and leaves the tables zero; the name read
// takes no answer and is no failure.
TEST(FuncCardReads, AnUnknownProcessorClassTakesNoTimingOrNames) {
    SCreateSetInfo create;
    create.prcClass = enPrcUnknown;
    CDeviceInfo info(create);
    CMarkedReplyIO io(create);
    CFuncCardOP op(nullptr, &info, &io);
    auto* store = dynamic_cast<CFuncCardInfo*>(info.GetFuncCardInfo());
    ASSERT_NE(store, nullptr);
    auto* r = new SNewFuncCardInfo{};
    r->senderID = 0;
    r->port = 0;
    r->cardIndex = 2;
    std::memset(r->relayTimings, 0x77, sizeof r->relayTimings);
    store->AddFunCardInfo(r);
    EXPECT_EQ(op.DetectOneFuncTimingInfo(0, 0, 2, 0), 0xE0830034u);
    EXPECT_EQ(io.reads, 1);
    for (const auto& t : r->relayTimings) EXPECT_EQ(t.head[0], 0);
    EXPECT_EQ(op.DetectOneFuncNameInfo(0, 0, 2), RC_OK);
    EXPECT_EQ(r->relayNames.bytes[0], 0);
}

TEST(FuncCardAnswers, AcceptedByTheRulesOfEachProcessorClass) {
    std::string z =
        Hex("EE 00 14 00") + std::string(6, '\0') + Hex("11 22 33") + std::string(7, '\0');
    std::string v = Hex("00 00 00 14 00") + std::string(10, '\0') + Hex("11 22 33") + Hex("00 00");
    std::string nic = std::string(6, '\0') + Hex("11 22 33") + std::string(3, '\0');
    std::string s = Hex("EE 00 00 00") + std::string(6, '\0') + Hex("11 22 33");
    using A = CFuncCardOP::EnAnswer;
    const struct {
        int cls;
        A kind;
        std::string reply;
        bool accepted, unknown;
        uint32_t offset;
    } rows[] = {
        {1, A::Detect, s, true, false, 4},
        {1, A::Detect, s.substr(0, 12), false, false, 4},
        {2, A::Timing, z, true, false, 4},
        {2, A::Timing, z + "x", false, false, 4},  // the length field disagrees
        {4, A::Name, v, true, false, 9},
        {16, A::Detect, "x", true, false, 0},
        {16, A::Name, "x", false, false, 0},
        {16, A::Name, nic, true, false, 0},
        {16, A::Timing, "", false, false, 0},
        {0, A::Detect, "", true, false, 0},
        {0, A::Timing, s, false, true, 0},
        {0, A::Name, s, false, false, 0},
    };
    for (const auto& r : rows) {
        uint32_t at = 99;
        bool unknown = true;
        EXPECT_EQ(CFuncCardOP::LocateAnswer(r.cls, r.kind,
                                            reinterpret_cast<const unsigned char*>(r.reply.data()),
                                            uint32_t(r.reply.size()), &at, &unknown),
                  r.accepted)
            << r.cls << " " << int(r.kind) << " " << ToHex(r.reply);
        EXPECT_EQ(unknown, r.unknown) << r.cls;
        EXPECT_EQ(at, r.offset) << r.cls;
    }
}

}  // namespace
