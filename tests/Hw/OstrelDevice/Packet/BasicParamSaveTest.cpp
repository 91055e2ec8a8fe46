// The save of a configuration: flash items page by page, the main image by
// its segments, the EEPROM items, the reload, the shaped-module SDRAM
// transfers, and the whole send-and-save sequence over a loopback link.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BasicParamSendAndWriter.h"
#include "DeviceChainIOUDP.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "DeviceSetIO.h"
#include "DeviceSimulator.h"
#include "EngineFixture.h"
#include "FakeDeviceObjects.h"
#include "HWParamRcvGeneral.h"
#include "HwRcvSendParam.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "SendControl.h"
#include "ShapeModuleManager.h"
#include "SenderLinkFixture.h"
#include "SocketPlatform.h"
#include "TestEnv.h"

namespace {

using fenxtest::Hex;
using fenxtest::ToHex;

class CTestWriter : public CBasicParamSendAndWriter {
public:
    explicit CTestWriter(CReceiverOP* op) : CBasicParamSendAndWriter(op) {
        // Pauses are counted, not slept, so the tests run quickly; the
        // writer's clock moves with them (and with what a test adds).
        m_sleep = [this](int ms) {
            slept += ms;
            now += uint64_t(ms);
        };
        m_nowMs = [this] { return now; };
    }
    using CBasicParamSendAndWriter::ApplyAddress;
    using CBasicParamSendAndWriter::m_elapsedTime;
    using CBasicParamSendAndWriter::m_opKind;
    using CBasicParamSendAndWriter::m_pEepromBuf;
    using CBasicParamSendAndWriter::m_pGammaTableBuf;
    using CBasicParamSendAndWriter::m_pNotify;
    using CBasicParamSendAndWriter::m_pRcvGeneral;
    using CBasicParamSendAndWriter::m_pRcvParamBuf;
    using CBasicParamSendAndWriter::m_pRouteTableExBuf;
    using CBasicParamSendAndWriter::m_pSC6618ParamBuf;
    using CBasicParamSendAndWriter::m_rcvIndexList;
    using CBasicParamSendAndWriter::m_totalTime;
    long slept = 0;
    uint64_t now = 1000;
};

void SetLe16(void* base, unsigned offset, unsigned v) {
    auto* p = static_cast<uint8_t*>(base) + offset;
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

// A receiving-card flash packet: code 6, or 38 from sector 8 on.
std::string Flash(uint16_t rcv, uint8_t op, uint8_t sector, uint8_t page,
                  const std::string& data = "") {
    std::string p(std::max<size_t>(128, data.size() + 10), '\0');
    p[0] = char(sector >= 8 ? 0x26 : 0x06);
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(op);
    p[7] = char(sector);
    p[8] = char(page);
    p.replace(10, data.size(), data);
    return p;
}

// An EEPROM packet: code 0x19, address and length high byte first.
std::string Eeprom(uint16_t rcv, uint8_t op, uint32_t address, const std::string& data) {
    std::string p(std::max<size_t>(128, data.size() + 18), '\0');
    p[0] = 0x19;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(op);
    for (int i = 0; i < 4; ++i) {
        p[size_t(6 + i)] = char(address >> (24 - 8 * i));
        p[size_t(10 + i)] = char(uint32_t(data.size()) >> (24 - 8 * i));
    }
    p.replace(14, data.size(), data);
    return p;
}

std::string Page(const uint8_t* image, unsigned page) {
    return std::string(reinterpret_cast<const char*>(image) + 256 * page, 256);
}

// Records what is sent; fails the packets whose operation byte is given.
class CRecordingIO : public CDeviceSetIO {
public:
    explicit CRecordingIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                      unsigned char* payload, unsigned int len) override {
        sent.emplace_back(reinterpret_cast<char*>(payload), len);
        if (onSend) onSend();
        const bool rcv = failRcv < 0 || (len > 4 && (payload[3] << 8 | payload[4]) == failRcv);
        return len > 5 && payload[5] == failOp && rcv ? RC_NOT_CONNECTED : RC_OK;
    }
    int failOp = -1;
    int failRcv = -1;  // only this receiver's packets fail; -1 every one
    std::function<void()> onSend;
    std::vector<std::string> sent;
};

struct ItemTest : fenxtest::CEngineFixture {
    SCreateSetInfo setInfo;
    CRecordingIO io{setInfo};
    CReceiverOP op{nullptr, nullptr, &io};
    CHWParamRcvGeneral g;
    CTestWriter w{&op};
    void SetUp() override {
        fenxtest::CEngineFixture::SetUp();
        w.m_pRcvGeneral = &g;
        for (int i = 0; i < 65536; ++i) w.m_pGammaTableBuf->data[i] = uint8_t(i * 13 + i / 256);
    }
    void TearDown() override {
        CHWParamRcvGeneral::m_customID = 0;
        fenxtest::CEngineFixture::TearDown();
    }
    void ExpectSent(const std::vector<std::string>& want) {
        ASSERT_EQ(io.sent.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(io.sent[i], want[i])
                << "packet " << i << ": " << ToHex(io.sent[i].substr(0, 12)) << " want "
                << ToHex(want[i].substr(0, 12));
    }
};

// ---- flash items ---------------------------------------------------------------

TEST_F(ItemTest, FlashItemBroadcastAndPerReceiver) {
    const uint8_t* img = w.m_pGammaTableBuf->data;
    SetLe16(w.m_pGammaTableBuf, 65552, 24);
    w.m_rcvIndexList = {0xFFFF};
    ASSERT_EQ(w.DoWriteGammaTable(), RC_OK);
    std::vector<std::string> want{Flash(0xFFFF, 0x23, 9, 0)};
    for (unsigned p = 0; p < 24; ++p)
        want.push_back(Flash(0xFFFF, 0x85, 9, uint8_t(p), Page(img, p)));
    ExpectSent(want);
    EXPECT_FLOAT_EQ(w.m_elapsedTime, 3000 + 24 * 10);
    EXPECT_FLOAT_EQ(w.GetTimeForGammaTable(), w.m_elapsedTime) << "the estimate counts the same";

    io.sent.clear();
    w.m_elapsedTime = 0;
    w.m_rcvIndexList = {3, 5};
    SetLe16(w.m_pGammaTableBuf, 65552, 2);
    ASSERT_EQ(w.DoWriteGammaTable(), RC_OK);
    ExpectSent({Flash(3, 0x23, 9, 0), Flash(5, 0x23, 9, 0), Flash(3, 0x85, 9, 0, Page(img, 0)),
                Flash(5, 0x85, 9, 0, Page(img, 0)), Flash(3, 0x85, 9, 1, Page(img, 1)),
                Flash(5, 0x85, 9, 1, Page(img, 1))});
    EXPECT_FLOAT_EQ(w.m_elapsedTime, 2 * 5 + 3000 + 2 * (2 * 5 + 10));
    EXPECT_FLOAT_EQ(w.GetTimeForGammaTable(), w.m_elapsedTime);
}

TEST_F(ItemTest, EmptyOversizedAndFailedItems) {
    struct {
        const char* name;
        std::vector<int32_t> list;
        int failOp;
        uint16_t gammaPages;
        uint32_t rc;
        size_t packets;
    } const cases[] = {
        {"empty gamma image still erases", {0xFFFF}, -1, 0, RC_OK, 1},
        {"empty receiver list", {}, -1, 4, RC_NULL_OUTPUT, 0},
        {"more pages than the sector", {0xFFFF}, -1, 257, RC_CANNOT_SERVE, 0},
        {"failed erase", {0xFFFF}, 0x23, 4, RC_NOT_CONNECTED, 1},
        {"failed page", {3, 5}, 0x85, 4, RC_NOT_CONNECTED, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        io.sent.clear();
        io.failOp = c.failOp;
        w.m_rcvIndexList = c.list;
        SetLe16(w.m_pGammaTableBuf, 65552, c.gammaPages);
        EXPECT_EQ(w.DoWriteGammaTable(), c.rc);
        EXPECT_EQ(io.sent.size(), c.packets);
    }
    io.failOp = -1;
    io.sent.clear();
    w.m_rcvIndexList = {0xFFFF};
    SetLe16(w.m_pRouteTableExBuf, 65540, 0);
    EXPECT_EQ(w.DoWriteRouteTableEx(), RC_OK);
    SetLe16(w.m_pSC6618ParamBuf, 16386, 65);  // a 16 KiB image holds 64 pages
    EXPECT_EQ(w.DoWriteSC6618Param(), RC_CANNOT_SERVE);
    EXPECT_TRUE(io.sent.empty()) << "an empty route table is skipped, a long image refused";
}

TEST_F(ItemTest, MainImageFollowsItsSegments) {
    // Segments 1-6 of the standard table; the rest empty.
    const unsigned seg[13][2] = {{0x0000, 0x100}, {0x0100, 0x400}, {0x0500, 0x100},
                                 {0x0900, 0x100}, {0x0600, 0x300}, {0x0A00, 0x200}};
    for (int s = 0; s < 13; ++s) {
        SetLe16(w.m_pRcvParamBuf, 65536 + 4 * s, seg[s][0]);
        SetLe16(w.m_pRcvParamBuf, 65538 + 4 * s, seg[s][1]);
    }
    for (int i = 0; i < 65536; ++i) w.m_pRcvParamBuf->data[i] = uint8_t(i / 256 + i);
    w.m_rcvIndexList = {0xFFFF};
    ASSERT_EQ(w.DoWriteToRcvForSeparate(), RC_OK);
    std::vector<std::string> want{Flash(0xFFFF, 0x23, 7, 0)};
    for (unsigned p : {0, 1, 2, 3, 4, 5, 9, 6, 7, 8, 10, 11})
        want.push_back(Flash(0xFFFF, 0x85, 7, uint8_t(p), Page(w.m_pRcvParamBuf->data, p)));
    ExpectSent(want);

    io.sent.clear();
    SetLe16(w.m_pRcvParamBuf, 65536 + 4 * 12, 0xFF00);
    SetLe16(w.m_pRcvParamBuf, 65538 + 4 * 12, 0x200);
    EXPECT_EQ(w.DoWriteToRcvForSeparate(), RC_CANNOT_SERVE) << "a segment past the sector";
    EXPECT_TRUE(io.sent.empty());
}

// ---- EEPROM items and reloads ------------------------------------------------------

TEST_F(ItemTest, EepromItems) {
    uint8_t* m = w.m_pEepromBuf->data;
    for (int i = 0; i < 122; ++i) m[i] = uint8_t(i);
    SetLe16(m, 122, 6);
    g.m_eepromWord2 = 1;  // the seam switch travels with the source item
    auto bytes = [&](std::initializer_list<int> idx) {
        std::string s;
        for (int i : idx) s.push_back(char(i < 0 ? 0 : m[i]));
        return s;
    };
    const std::string pairs =
        bytes({101, 100, 103, 102, 105, 104, 107, 106, 109, 108, 111, 110, 113, 112, 115, 114});
    const std::string last = bytes({66, 67, 68, 69, 70, 71, 72, 73, 74, 76, 77, 78, 79, 80,
                                    81, 82, 83, 84, 85, 86, 87, 89, 90, 91, 92, 93, -1, 94});
    auto items = [&](uint16_t r, bool broadcast, bool custom25) {
        std::vector<std::string> v{
            Eeprom(r, 0x86, 77,
                   broadcast ? bytes({27, 28, 29, 30, 33, 32, 35, 34, 36, 37, 38, 39, 40})
                             : bytes({-1, -1, -1, 30, 33, 32, 35, 34, 36, 37, 38, 39, 40})),
            Eeprom(r, 0x86, 85, bytes({36, 37, 38, 39, 40})),
            Eeprom(r, 0x86, 111, bytes({42})),
            Eeprom(r, 0x86, 113, bytes({120})),
            Eeprom(r, 0x86, 125, bytes({95})),
            Eeprom(r, 0x86, 126, bytes({96, 99, 98})),
            Eeprom(r, 0x86, 178, bytes({75})),
            Eeprom(r, 0x86, 179, bytes({116, 117, 118, 119})),
        };
        if (custom25)
            v.push_back(
                Eeprom(r, 0x86, 193, bytes({54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65})));
        v.push_back(Eeprom(r, 0x86, 206, pairs));
        v.push_back(Eeprom(r, 0x86, 226, last));
        v.push_back(Eeprom(r, 0x87, 0, ""));
        return v;
    };

    w.m_rcvIndexList = {0xFFFF};
    ASSERT_EQ(w.DoWriteToRcvEeprom(), RC_OK);
    ExpectSent({Eeprom(0xFFFF, 0x85, 64, bytes({19, 20, 21, 22, 23, 24})),
                Eeprom(0xFFFF, 0x85, 75, bytes({25, 88}))});
    EXPECT_FLOAT_EQ(w.m_elapsedTime, 140.0f);
    io.sent.clear();
    w.m_elapsedTime = 0;
    ASSERT_EQ(w.DoWriteToRcvEepromEx(), RC_OK);
    ExpectSent(items(0xFFFF, true, false));
    EXPECT_FLOAT_EQ(w.m_elapsedTime, 1000.0f) << "ten writes of 100 ms";

    io.sent.clear();
    CHWParamRcvGeneral::m_customID = 25;
    w.m_rcvIndexList = {3, 5};
    ASSERT_EQ(w.DoWriteToRcvEepromEx(), RC_OK);
    std::vector<std::string> want = items(3, false, true);
    const std::vector<std::string> five = items(5, false, true);
    want.insert(want.end(), five.begin(), five.end());
    ExpectSent(want);

    // A card that does not save is reported, and the next one still saves.
    io.sent.clear();
    io.failOp = 0x87;
    EXPECT_EQ(w.DoWriteToRcvEepromEx(), RC_NOT_CONNECTED);
    EXPECT_EQ(io.sent.size(), want.size());
    // Regression: only the last card's save decided the result, so a first
    // card that did not save was reported as stored.
    io.sent.clear();
    io.failRcv = 3;
    EXPECT_EQ(w.DoWriteToRcvEepromEx(), RC_NOT_CONNECTED);
    EXPECT_EQ(io.sent.size(), want.size());
    io.failRcv = -1;
    io.failOp = 0x86;
    io.sent.clear();
    EXPECT_EQ(w.DoWriteToRcvEepromEx(), RC_NOT_CONNECTED);
    EXPECT_EQ(io.sent.size(), 1u);
    io.failOp = -1;
    // The block ends before the length field at byte 122: 103 bytes fit.
    w.m_rcvIndexList = {0xFFFF};
    SetLe16(m, 122, 103);
    io.sent.clear();
    EXPECT_EQ(w.DoWriteToRcvEeprom(), RC_OK);
    ASSERT_EQ(io.sent.size(), 2u);
    EXPECT_EQ(io.sent[0],
              Eeprom(0xFFFF, 0x85, 64, std::string(reinterpret_cast<char*>(m) + 19, 103)));
    SetLe16(m, 122, 104);
    EXPECT_EQ(w.DoWriteToRcvEeprom(), RC_CANNOT_SERVE) << "a block over the length field";
    SetLe16(m, 122, 200);
    EXPECT_EQ(w.DoWriteToRcvEeprom(), RC_CANNOT_SERVE) << "a block past the image";
}

// The save items of a plain configuration to every card, in the counted
// pauses worked from the sequence: gamma erase 3000 + 10, main image erase
// 3000 + 10, the calibration pause 10, the empty route table 0 + 10, EEPROM
// 140 + 10, its ten further writes 1000 + 10 + 350, the reload 100. The
// brightness coefficients are reloaded (an uncounted 100 ms) for a
// calibration status 0x99 or 0x77 or the low-brightness switch 1.
TEST_F(ItemTest, SaveItemsPausesAndCoefficientReload) {
    struct {
        const char* name;
        uint8_t status, lowBright;
        bool reload;
    } const cases[] = {
        {"status 0x99", 0x99, 0, true},    {"status 0x77", 0x77, 0, true},
        {"status 0x98", 0x98, 0, false},   {"low-brightness switch", 0, 1, true},
        {"low-brightness 2", 0, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestWriter s{&op};
        s.m_pRcvGeneral = &g;
        s.m_opKind = 3;
        s.m_rcvIndexList = {0xFFFF};
        s.m_pEepromBuf->data[19] = c.status;
        s.m_pEepromBuf->data[95] = c.lowBright;
        SetLe16(s.m_pEepromBuf, 122, 6);
        io.sent.clear();
        ASSERT_EQ(s.SaveBasicParam(), RC_OK);
        EXPECT_FLOAT_EQ(s.m_elapsedTime, 7650.0f);
        EXPECT_EQ(s.slept, 7650 + (c.reload ? 100 : 0));
        const std::string coef = Flash(0xFFFF, 0x66, 0, 0, std::string(1, '\0'));
        EXPECT_EQ(std::count(io.sent.begin(), io.sent.end(), coef), c.reload ? 1 : 0);
    }
}

TEST_F(ItemTest, ReloadAndOverload) {
    const std::string reload3 = Flash(0xFFFF, 0x77, 0, 0, Hex("00 00 01 00 00"));
    w.m_rcvIndexList = {-1};
    EXPECT_EQ(w.DoLoadParam(3), RC_OK);
    w.m_rcvIndexList = {3, 5};
    EXPECT_EQ(w.DoLoadParam(16), RC_OK);
    w.m_rcvIndexList = {};
    EXPECT_EQ(w.DoLoadParam(0x80), RC_OK);
    ExpectSent({reload3, Flash(3, 0x77, 0, 0, Hex("01 01 01 00 01")),
                Flash(5, 0x77, 0, 0, Hex("01 01 01 00 01"))});
    EXPECT_FLOAT_EQ(w.m_elapsedTime, 100 + (5 + 5 + 100) + 100);

    struct CNotify : IProgressNotify {
        void OnStart(uint32_t, uint32_t) override {}
        void OnProgress(uint32_t, uint32_t, int, float) override {}
        uint32_t OnEvent(uint32_t kind, uint32_t, int event, int, int, int) override {
            seen = event;
            return kind == 3 ? 5 : 0;
        }
        void OnFinish(uint32_t, uint32_t, uint64_t, int, int) override {}
        int seen = 0;
    } notify;
    g.m_bParamOverLoad = true;
    EXPECT_EQ(w.CheckParamOverLoad(), RC_OK) << "no notification object";
    w.m_pNotify = &notify;
    w.m_opKind = 3;
    EXPECT_EQ(w.CheckParamOverLoad(), 5u);
    EXPECT_EQ(notify.seen, 10);
    g.m_bParamOverLoad = false;
    EXPECT_EQ(w.CheckParamOverLoad(), RC_OK);
}

// ---- shaped-module SDRAM transfers --------------------------------------------------

std::string Sdram(uint16_t rcv, uint8_t selector, uint8_t b6, uint8_t b7, uint32_t address,
                  uint32_t length, const std::string& data = "") {
    std::string p(selector == 1 ? 1038 : 128, '\0');
    p[0] = 0x1A;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = char(selector);
    p[6] = char(b6);
    p[7] = char(b7);
    if (selector == 1) {
        p[7] = char(address >> 16);
        p[8] = char(address >> 8);
        p[9] = char(address);
    }
    for (int i = 0; i < 4; ++i) p[size_t(10 + i)] = char(length >> (24 - 8 * i));
    p.replace(14, data.size(), data);
    return p;
}

TEST_F(ItemTest, ShapedTablesThroughSdram) {
    std::string table(1025, '\0');
    for (size_t i = 0; i < table.size(); ++i) table[i] = char(i * 3);
    SRcvShapeModuleParam p;
    p.data = reinterpret_cast<const uint8_t*>(table.data());
    p.length = 1025;
    p.baseAddress = 0x400000;
    p.chained = 1;
    p.realTime = 1;
    ASSERT_EQ(w.SendShapeModuleParamBySDRAM(p), RC_OK) << "serial pixels: no closing";
    p.baseAddress = 0x800000;
    p.pinTable = 1;
    ASSERT_EQ(w.SendShapeModuleParamBySDRAM(p), RC_OK) << "pins close with type 14";
    ExpectSent({Sdram(0xFFFF, 1, 0, 0, 0x400000, 1024, table.substr(0, 1024)),
                Sdram(0xFFFF, 1, 0, 0, 0x400400, 1, table.substr(1024)),
                Sdram(0xFFFF, 1, 0, 0, 0x800000, 1024, table.substr(0, 1024)),
                Sdram(0xFFFF, 1, 0, 0, 0x800400, 1, table.substr(1024)),
                Sdram(0xFFFF, 3, 7, 1, 0, 1025)});

    // A save, broadcast: opened, loaded and closed once, no earlier than one
    // block time and a second after the opening.
    io.sent.clear();
    w.m_rcvIndexList = {0xFFFF};
    p.baseAddress = 0x400000;
    p.pinTable = 0;
    p.realTime = 0;
    ASSERT_EQ(w.SaveShapeModuleParamBySDRAM(p), RC_OK);
    EXPECT_EQ(w.slept, 2000) << "one block time and a second, in 200 ms checks";
    ExpectSent({Sdram(0xFFFF, 5, 15, 0, 0, 1025),
                Sdram(0xFFFF, 1, 0, 0, 0x400000, 1024, table.substr(0, 1024)),
                Sdram(0xFFFF, 1, 0, 0, 0x400400, 1, table.substr(1024)),
                Sdram(0xFFFF, 3, 15, 0, 0, 1025)});
    w.m_rcvIndexList = {};
    EXPECT_EQ(w.SaveShapeModuleParamBySDRAM(p), RC_NULL_OUTPUT);
    p.length = 0;
    EXPECT_EQ(w.SendShapeModuleParamBySDRAM(p), RC_OK);

    struct {
        std::vector<int32_t> list;
        int32_t max;
    } const lists[] = {{{3, 7, 5}, 7}, {{}, 0}, {{-4}, 0}};
    for (const auto& l : lists) {
        w.m_rcvIndexList = l.list;
        EXPECT_EQ(w.GetMaxRcvIndex(), l.max);
    }
}

// A save of a 70000-byte table to four cards: b = 2, so W = 2 s. Each packet
// takes 10 ms on the writer's clock; a card is 1 opening and 69 chunks, 700
// ms. Card 3 is opened at 1000 (its timer starts at 1010); after card 7's
// chunks (3100) more than W has passed, so card 3 is closed; after card 9's
// (3810) card 5 is. Cards 7 and 9 wait until W + 1 s after card 9 was opened
// (3120 + 3000), checked every 200 ms from 3820: closed at 6220 and 6230.
TEST_F(ItemTest, ShapedSaveClosesCardsAsTheirBlockTimeRunsOut) {
    std::string table(70000, '\0');
    for (size_t i = 0; i < table.size(); ++i) table[i] = char(i * 5 + 1);
    SRcvShapeModuleParam p;
    p.data = reinterpret_cast<const uint8_t*>(table.data());
    p.length = int32_t(table.size());
    p.baseAddress = 0x400000;
    std::vector<uint64_t> at;
    io.onSend = [&] {
        at.push_back(w.now);
        w.now += 10;
    };
    w.m_rcvIndexList = {3, 5, 7, 9};
    ASSERT_EQ(w.SaveShapeModuleParamBySDRAM(p), RC_OK);
    io.onSend = nullptr;
    // Opening, chunks and closing by receiver, in the order sent.
    std::string order;
    std::vector<uint64_t> closings;
    for (size_t i = 0; i < io.sent.size(); ++i) {
        const std::string& s = io.sent[i];
        const int rcv = uint8_t(s[3]) << 8 | uint8_t(s[4]);
        if (s[5] == 1) continue;
        order += (s[5] == 5 ? "O" : "C") + std::to_string(rcv) + " ";
        if (s[5] == 3) closings.push_back(at[i]);
    }
    EXPECT_EQ(order, "O3 O5 O7 C3 O9 C5 C7 C9 ");
    EXPECT_EQ(io.sent.size(), 4u * 70u + 4u);
    ASSERT_EQ(closings.size(), 4u);
    EXPECT_EQ(closings, (std::vector<uint64_t>{3100, 3810, 6220, 6230}));
    EXPECT_EQ(w.slept, 12 * 200);

    // The block count divides by 65535: a broadcast save of 65535 bytes
    // waits 1 + 1 s, of 65536 bytes 2 + 1 s.
    for (const auto& c : {std::pair<int32_t, long>{65535, 2000}, {65536, 3000}}) {
        CTestWriter b{&op};
        b.m_rcvIndexList = {0xFFFF};
        p.length = c.first;
        ASSERT_EQ(b.SaveShapeModuleParamBySDRAM(p), RC_OK);
        EXPECT_EQ(b.slept, c.second) << c.first;
    }
}

// The tables the real-time transfer sends are the model's own: a serial
// cabinet of one 2 x 1 module at x 10 (pins 0-2 on its first pixel, 3-5 on
// the second) sends its 6-byte pixel table unclosed, then its 32-byte pin
// table closed with type 14; a parallel one its pixel table, closed with 13.
TEST_F(ItemTest, ShapedTablesOfTheModel) {
    CShapeModuleSerialManager& s = *g.m_pShapeModule->GetShapeModuleSerialManager();
    s.SetScanNum(1);
    CShapeModuleSerailOneRouteInfo r;
    r.SetTypeIndex(1);
    r.SetWidth(2);
    r.SetHeight(1);
    r.SetScan(1);
    r.SetPscFull(6);
    r.SetPscMax(2);
    r.CreateRouteInfo();
    r.GetPixelSequence()[0] = {0, 0, 0, 0};
    r.GetPixelSequence()[1] = {0, 1, 1, 0};
    for (uint16_t k = 0; k < 6; ++k)
        r.GetPinPositionInfo()[k] = {0, uint16_t(k / 3), k, uint16_t(k % 3), k, 0};
    s.GetShapeModuleSerailAllRouteInfo()->AddRouteInfo(&r);
    CShapeModuleSerailOneRectInfo m;
    m.SetTypeIndex(1);
    m.SetXOffset(10);
    m.SetGroupIndex(1);
    m.SetIndexInGroup(1);
    m.SetPscFull(6);
    m.SetPscMax(2);
    s.GetShapeModuleSerailAllRectInfo()->AddRectInfo(&m);
    ASSERT_EQ(s.ShapeModuleDataConversion(), RC_OK);
    g.m_serialType = 0x11;
    // A save estimates one second per table of up to 65535 bytes.
    EXPECT_FLOAT_EQ(w.GetTimeForSaveShapeModuleParam(), 2000.0f);
    ASSERT_EQ(w.DoSendShapeModuleParam(), RC_OK);
    const std::string pins =
        Hex("00 00 40 01 80 02 00 03 40 04 80 05 C0 06 C0 07 C0 08 C0 09 "
            "C0 0A C0 0B C0 0C C0 0D C0 0E C0 0F");
    ExpectSent({Sdram(0xFFFF, 1, 0, 0, 0x400000, 6, Hex("00 50 00 00 58 00")),
                Sdram(0xFFFF, 1, 0, 0, 0x800000, 32, pins), Sdram(0xFFFF, 3, 7, 1, 0, 32)});

    io.sent.clear();
    g.m_serialType = 0;
    CShapeModuleParallelManager& p = *g.m_pShapeModule->GetShapeModuleParallelManager();
    p.SetScanNum(1);
    CShapeModuleParallelOneRouteInfo pr;
    pr.SetTypeIndex(1);
    pr.SetWidth(1);
    pr.SetHeight(1);
    pr.SetScan(1);
    pr.SetPsc(16);
    pr.CreateRouteInfo();
    pr.GetPixelSequence()[0] = {0, 0, 0, 0};
    pr.GetVoidFlag()[0] = 0;
    p.GetShapeModuleParallelAllRouteInfo()->AddRouteInfo(&pr);
    CShapeModuleParallelOneRectInfo pm;
    pm.SetTypeIndex(1);
    pm.SetXOffset(3);
    pm.SetYOffset(5);
    pm.SetGroupIndex(1);
    pm.SetPsc(16);
    p.GetShapeModuleParallelAllRectInfo()->AddRectInfo(&pm);
    ASSERT_EQ(p.ShapeModuleDataConversion(), RC_OK);
    EXPECT_FLOAT_EQ(w.GetTimeForSaveShapeModuleParam(), 1000.0f);
    ASSERT_EQ(w.DoSendShapeModuleParam(), RC_OK);
    std::string pixels = Hex("00 18 05");
    for (int k = 1; k < 16; ++k) pixels += Hex("FF FF FF");
    ExpectSent({Sdram(0xFFFF, 1, 0, 0, 0x400000, 48, pixels), Sdram(0xFFFF, 3, 15, 1, 0, 48)});
}

// ---- the whole sequence over a loopback link --------------------------------------

struct SequenceTest : fenxtest::CSenderLinkFixture {
    SequenceTest() : CSenderLinkFixture("127.0.36.2") {}
};

// Code, operation and sector of a flash or EEPROM packet, or the pack kind.
std::string Tag(const std::string& p) {
    char buf[32];
    const auto b = [&](size_t i) { return unsigned(uint8_t(p[i])); };
    if (b(0) == 0x06 || b(0) == 0x26)
        std::snprintf(buf, sizeof buf, "F%02X.%02X", b(5), b(7));
    else if (b(0) == 0x19)
        std::snprintf(buf, sizeof buf, "E%02X", b(5));
    else
        std::snprintf(buf, sizeof buf, "K%02X", b(0));
    return buf;
}

// Runs folded: "F23.09 F85.09x48".
std::string Runs(const std::vector<std::string>& packets) {
    std::string s, last;
    int n = 0;
    auto flush = [&] {
        if (!n) return;
        s += last + (n > 1 ? "x" + std::to_string(n) : "") + " ";
    };
    for (const auto& p : packets) {
        const std::string t = Tag(p);
        if (n && t == last) {
            ++n;
            continue;
        }
        flush();
        last = t;
        n = 1;
    }
    flush();
    if (!s.empty()) s.pop_back();
    return s;
}

// A save's watcher over the whole range.
SProgressWatcherEx2 SaveWatcher() {
    SProgressWatcherEx2 watcher;
    watcher.opKind = 3;
    watcher.rangeBegin = 0;
    watcher.rangeEnd = 100;
    return watcher;
}

TEST_F(SequenceTest, BroadcastSaveOfOnePort) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    StartSimulator();
    SProgressWatcherEx2 watcher = SaveWatcher();
    CTestWriter w(op.get());
    const int32_t all[] = {0xFFFF};
    ASSERT_EQ(w.SendOrSave(&g, &watcher, 0, 1, all, 1, false), RC_OK);
    // The last datagrams are unanswered: wait until the simulator has them.
    ASSERT_TRUE(sim->Sync());
    std::vector<std::string> got;
    for (const auto& r : sim->Received()) got.push_back(r.bytes);
    const std::string runs = Runs(got);
    // The block into both areas, the real-time packs, gamma into sector 9,
    // the main image into sector 7, the EEPROM write-and-save pair, ten
    // EEPROM writes and the save, then the reload with flags 3.
    const std::string head = "FED.93 F85.93x11 FED.93 F85.93x11 K05 K10 K03";
    EXPECT_EQ(runs.substr(0, head.size()), head) << runs;
    // As many pages as the images the configuration made hold.
    const auto* gamma = reinterpret_cast<const uint8_t*>(w.m_pGammaTableBuf);
    const auto* main = reinterpret_cast<const uint8_t*>(w.m_pRcvParamBuf) + 65536;
    unsigned mainPages = 0;
    for (int s = 0; s < 13; ++s) mainPages += (main[4 * s + 2] | main[4 * s + 3] << 8) / 256;
    const std::string items = " F23.09 F85.09x" + std::to_string(gamma[65552] | gamma[65553] << 8) +
                              " F23.07 F85.07x" + std::to_string(mainPages) + " E85x2";
    EXPECT_NE(runs.find(items), std::string::npos) << runs;
    const std::string end = " E85x2 E86x10 E87 F77.00";
    ASSERT_GE(runs.size(), end.size());
    EXPECT_EQ(runs.substr(runs.size() - end.size()), end) << runs;
    EXPECT_EQ(uint8_t(got[0][8]), 0x20) << "the save writes the first area first";
    EXPECT_EQ(uint8_t(got[12][8]), 0x30);
    EXPECT_EQ(got.back(), Flash(0xFFFF, 0x77, 0, 0, Hex("00 00 01 00 00")));
    EXPECT_FLOAT_EQ(m->GetCurrentProgressValue(enTfBasicParam), 1.0f);
    EXPECT_FLOAT_EQ(w.m_elapsedTime, w.m_totalTime);
}

// A broadcast save on its worker takes no cancel through the manager: it
// runs to its end, the EEPROM save and the reload included, since a stop
// between flash pages would leave a sector erased and half written.
TEST_F(SequenceTest, ARunningSaveTakesNoCancelAndRunsToItsEnd) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    StartSimulator();
    SProgressWatcherEx2 watcher = SaveWatcher();
    SSendSaveBasicParam param;
    param.pRcvGeneral = &g;
    param.bThread = true;
    param.pWatcher = &watcher;
    int all[] = {0xFFFF};
    ASSERT_EQ(op->SendOrSaveBasicParam(0, 1, all, 1, param), RC_OK);
    EXPECT_FALSE(m->CancelCurrentProgressOp(enTfBasicParam));
    EXPECT_FALSE(m->GetCurrentProgressOpbCancel(enTfBasicParam));
    // Bounded only against a save that never ends.
    for (int i = 0; i < 60000 && !m->GetCurrentProgressbFinish(enTfBasicParam); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(m->GetCurrentProgressbFinish(enTfBasicParam));
    EXPECT_EQ(m->GetCurrentProgressOpRet(enTfBasicParam), RC_OK);
    ASSERT_TRUE(sim->Sync());
    std::vector<std::string> got;
    for (const auto& r : sim->Received()) got.push_back(r.bytes);
    const std::string runs = Runs(got);
    const std::string end = " E87 F77.00";
    ASSERT_GE(runs.size(), end.size());
    EXPECT_EQ(runs.substr(runs.size() - end.size()), end) << runs;
}

TEST_F(SequenceTest, SaveToChosenCardsSkipsPacksAndAFailureEndsIt) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SProgressWatcherEx2 watcher;
    watcher.opKind = 3;
    {
        SCOPED_TRACE("a list that stayed empty ends at the first flash item");
        CTestWriter w(op.get());
        EXPECT_EQ(w.SendOrSave(&g, &watcher, 2, 1, nullptr, 3, false), RC_NULL_OUTPUT);
    }
    {
        SCOPED_TRACE("a set without a link reports its failure, not a save");
        SCreateSetInfo info;
        CDeviceSetIO dead(info);
        CReceiverOP deadOp(nullptr, nullptr, &dead);
        CTestWriter w(&deadOp);
        const int32_t cards[] = {3, 5};
        EXPECT_EQ(w.SendOrSave(&g, &watcher, 2, 1, cards, 2, false), RC_NOT_OFFERED);
    }
}

}  // namespace
