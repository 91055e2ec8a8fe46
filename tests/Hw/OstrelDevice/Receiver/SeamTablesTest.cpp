// Seam coefficients, the cards' CRC check and the flash tables (gamma
// mapping, current-brightness, DAC, FCCL, colour gamut) through a simulated
// S sender; packets and pages written from their layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "HWParamRcvGeneral.h"
#include "HwReceiverParamDefine.h"
#include "ParamOpsFixture.h"
#include "ProgressWatcher.h"

using namespace fenxtest;

namespace {

struct SeamTables : CParamOpsFixture {
    SeamTables() : CParamOpsFixture("127.0.45.4") {}
    void AddCard(int port, int rcv, int width, int height) {
        auto* r = new SRcvCardInfo;
        r->portIndex = port;
        r->rcvIndex = rcv;
        r->areaWidth = width;
        r->areaHeight = height;
        s->Store()->AddRcvInfo(r);
    }
};

// A seam packet: 0x58, receiver, operation, left, top, width, height, the
// data, 4 zeros.
std::string Seam(unsigned rcv, uint8_t op, unsigned l, unsigned t, unsigned w, unsigned h,
                 const std::string& data = "") {
    return Hex("58 00 00") + Be16(rcv) + std::string(1, char(op)) + Be16(l) + Be16(t) + Be16(w) +
           Be16(h) + data + std::string(4, '\0');
}

TEST(SeamCoefficients, BytesFromFactorsClampedAndWrittenBack) {
    CReceiverOP op(nullptr, nullptr, nullptr);
    struct Case {
        float in;
        uint8_t byte;
        float back;  // what the array holds afterwards
    } const cases[] = {
        {1.0f, 128, 1.0f},
        {0.5f, 1, 0.50390625f},
        {2.0f, 254, 1.4921875f},
        {0.0f, 0, 0.0f},
        {-1.0f, 0, -1.0f},
        {1e-9f, 0, 1e-9f},
        {1.001953125f, 129, 1.001953125f},  // 128.5 rounds away from zero
        {1.00390625f, 129, 1.00390625f},
        {1.1920929e-7f, 1, 0.50390625f},  // 2^-23 itself is corrected
    };
    std::vector<float> coef;
    for (const Case& c : cases) coef.push_back(c.in);
    std::vector<uint8_t> bytes(coef.size(), 0x5A);
    ASSERT_EQ(op.DeseamCoefConvert(coef.data(), bytes.data(), int(coef.size())), RC_OK);
    for (size_t i = 0; i < coef.size(); ++i) {
        EXPECT_EQ(int(bytes[i]), int(cases[i].byte)) << cases[i].in;
        EXPECT_EQ(coef[i], cases[i].back) << cases[i].in;
    }
    EXPECT_EQ(op.DeseamCoefConvert(nullptr, bytes.data(), 1), RC_NULL_OUTPUT);
    EXPECT_EQ(op.DeseamCoefConvert(coef.data(), bytes.data(), -1), RC_NULL_OUTPUT);
    EXPECT_EQ(op.DeseamCoefConvert(coef.data(), bytes.data(), 0), RC_OK);
}

TEST(SeamCoefficients, BlockGeometry) {
    CReceiverOP op(nullptr, nullptr, nullptr);
    struct Case {
        int w, h;
        int bw, cols, bh, rows;
    } const cases[] = {
        {100, 10, 100, 1, 10, 1}, {1, 600, 2, 1, 512, 2},    {2048, 3, 1024, 2, 1, 3},
        {2049, 1, 684, 3, 1, 1},  {256, 101, 256, 1, 4, 26}, {1920, 2, 960, 2, 1, 2},
    };
    for (const Case& c : cases) {
        int bw = 0, cols = 0, bh = 0, rows = 0;
        ASSERT_EQ(op.GetDeseamCoefBlockInfo(c.w, c.h, bw, cols, bh, rows), RC_OK);
        EXPECT_EQ(bw, c.bw) << c.w;
        EXPECT_EQ(cols, c.cols) << c.w;
        EXPECT_EQ(bh, c.bh) << c.w;
        EXPECT_EQ(rows, c.rows) << c.w << " x " << c.h;
    }
    int a, b, c, d;
    EXPECT_EQ(op.GetDeseamCoefBlockInfo(-1, 5, a, b, c, d), RC_NULL_OUTPUT);
}

TEST_F(SeamTables, FloatSendCutsTheCardIntoBlocks) {
    // A card of 300 x 5: half 150, one column of 300, blocks of 3 lines, two
    // block rows; the second block's last line lies below the card.
    AddCard(1, 2, 300, 5);
    std::vector<float> coef(300 * 5);
    for (size_t i = 0; i < coef.size(); ++i) coef[i] = (i % 2) ? 1.0f : 2.0f;
    std::string rows;
    for (int i = 0; i < 300; ++i) rows += char(i % 2 ? 128 : 254);
    sim.ExpectUdp(F(Seam(2, 0x85, 0, 0, 300, 3, rows + rows + rows)));
    sim.ExpectUdp(F(Seam(2, 0x85, 0, 3, 300, 3, rows + rows + std::string(300, '\0'))));
    SProgressWatcherEx2 watcher;
    watcher.rangeBegin = 10;
    watcher.rangeEnd = 50;
    SSeamCoefFloatData p;
    p.pCoef = coef.data();
    p.count = int(coef.size());
    p.pWatcher = &watcher;
    ASSERT_EQ(Op()->SendSeamCoefData(0, 1, 2, p), RC_OK) << "a worker";
    ASSERT_TRUE(WaitFinished(enTfSeamCoef));
    EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfSeamCoef), RC_OK);
    EXPECT_FLOAT_EQ(Mgr()->GetCurrentProgressValue(enTfSeamCoef), 0.5f);
    EXPECT_EQ(coef[0], 1.4921875f) << "clamped value written back";
    EXPECT_EQ(SleptMs(), 2 * 100 + 350);

    // One card at a time; a card the store does not know is refused.
    p.pWatcher = nullptr;
    EXPECT_EQ(Op()->SendSeamCoefData(0, 1, -1, p), RC_NO_FIELD);
    EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfSeamCoef), RC_NO_FIELD);
    EXPECT_TRUE(Mgr()->GetCurrentProgressbFinish(enTfSeamCoef));
    EXPECT_EQ(Op()->SendSeamCoefData(0, 1, 9, p), RC_BAD_ARGUMENT);
    EXPECT_EQ(Op()->SendSeamCoefData(0, -1, 2, p), RC_NO_FIELD) << "every port";
}

TEST_F(SeamTables, TheLastBlockColumnStopsAtTheCardsEdge) {
    // 2049 x 2: three columns of 684, one line each; the last column holds
    // 2049 - 1368 = 681 bytes of its line and 3 zeros.
    AddCard(1, 3, 2049, 2);
    std::vector<float> coef(2049 * 2, 1.0f);
    std::fill(coef.begin() + 2049, coef.end(), 2.0f);
    for (unsigned i = 0; i < 2; ++i) {
        const char b = char(i == 0 ? 128 : 254);
        for (unsigned j = 0; j < 3; ++j) {
            std::string data(j < 2 ? 684 : 681, b);
            data.resize(684, '\0');
            sim.ExpectUdp(F(Seam(3, 0x85, 684 * j, i, 684, 1, data)));
        }
    }
    SSeamCoefFloatData p;
    p.pCoef = coef.data();
    p.count = int(coef.size());
    EXPECT_EQ(Op()->SendSeamCoefData(0, 1, 3, p), RC_OK);
    EXPECT_EQ(SleptMs(), 6 * 100 + 350);
}

TEST_F(SeamTables, ByteRectanglesReadBackAndCommands) {
    SSeamCoefByteData b;
    b.rect.left = 16;
    b.rect.top = 0;
    b.rect.right = 32;
    b.rect.bottom = 16;
    std::vector<uint8_t> data(256);
    for (int i = 0; i < 256; ++i) data[size_t(i)] = uint8_t(i);
    b.pData = data.data();
    b.bStore = false;
    sim.ExpectUdp(F(Seam(7, 0x66, 16, 0, 16, 16, std::string(data.begin(), data.end()))));
    EXPECT_EQ(Op()->SendSeamCoefData(0, 1, 7, b), RC_OK);

    // A reply of 100 data bytes for a 16 x 16 rectangle: 100 are copied. Its
    // answer packet begins with the command number 0x59.
    std::string payload(100, '\0');
    for (int i = 0; i < 100; ++i) payload[size_t(i)] = char(0xA0 + i % 16);
    sim.ExpectUdp(F(Seam(7, 0x44, 16, 0, 16, 16)),
                  {Hex("EE 00 00 00") + std::string(12, '\0') + Hex("59 01 01") + payload});
    std::vector<uint8_t> back(256, 0x11);
    b.pData = back.data();
    EXPECT_EQ(Op()->ReadbackSeamCoefData(0, 1, 7, b), RC_OK);
    EXPECT_EQ(std::string(back.begin(), back.begin() + 100), payload);
    EXPECT_EQ(back[100], 0x11);

    // Both status bytes must be set: with byte 14 clear nothing is copied.
    sim.ExpectUdp(F(Seam(7, 0x44, 16, 0, 16, 16)),
                  {Hex("EE 00 00 00") + std::string(12, '\0') + Hex("59 01 00") + payload});
    std::fill(back.begin(), back.end(), 0x11);
    EXPECT_EQ(Op()->ReadbackSeamCoefData(0, 1, 7, b), RC_OK);
    EXPECT_EQ(back[0], 0x11);

    sim.ExpectUdp(F(Seam(7, 0x44, 16, 0, 16, 16)), {});
    EXPECT_EQ(Op()->ReadbackSeamCoefData(0, 1, 7, b), RC_GENERAL_FAILURE) << "no reply";

    sim.ExpectUdp(F(Seam(0xFFFF, 0x23, 0, 0, 0, 0)));
    sim.ExpectUdp(F(Seam(0xFFFF, 0x77, 0, 0, 0, 0)));
    sim.ExpectUdp(F(Hex("58 00 00 00 03 74 09 01") + std::string(12, '\0')));
    EXPECT_EQ(Op()->ReSetSeamData(0, 1, -1), RC_OK);
    EXPECT_EQ(Op()->LoadSeamData(0, 1, -1), RC_OK);
    SSeamCoefManualData m;
    m.value = 9;
    m.flag = 1;
    EXPECT_EQ(Op()->LoadSeamDataByManualSwitch(0, 1, 3, m), RC_OK);
}

TEST_F(SeamTables, CrcPacketsHoldAtMostThirteenRanges) {
    std::vector<uint32_t> ranges;
    for (uint32_t i = 0; i < 14; ++i) ranges.push_back(0x10000u * i), ranges.push_back(0x100 + i);
    SClearRcvCrcFlagParam c;
    c.packetCode = 0x06;
    c.crc = 0x11223344;
    c.bExecute = false;
    c.bOption = false;
    c.rangeCount = 14;
    c.pRanges = ranges.data();
    EXPECT_EQ(Op()->ClearRcvCrcFlag(0, 1, 2, c), RC_BAD_ARGUMENT) << "14 ranges do not fit";
    c.rangeCount = 13;
    std::string p(128, '\0');
    p.replace(0, 6, Hex("06 00 00 00 02 82"));
    p.replace(11, 6, Hex("44 33 22 11 01 0D"));
    for (int i = 0; i < 13; ++i)
        p.replace(size_t(17 + 8 * i), 8,
                  Be16(unsigned(i)) + Be16(0) + Be16(0) + Be16(0x100 + unsigned(i)));
    sim.ExpectUdp(F(p));
    EXPECT_EQ(Op()->ClearRcvCrcFlag(0, 1, 2, c), RC_OK);
    EXPECT_EQ(SleptMs(), 0) << "no pause without execution";

    SExecuteRcvCrcCheckParam e;
    e.packetCode = 0x06;
    e.bOption = true;
    std::string q(128, '\0');
    q.replace(0, 6, Hex("06 00 00 00 02 81"));
    sim.ExpectUdp(F(q));
    EXPECT_EQ(Op()->ExecutRcvCrcCheck(0, 1, 2, e), RC_OK);
}

TEST_F(SeamTables, CrcFlagClearedWithExecutionWaitsForTheCard) {
    // Execution set: byte 5 = 0x81, option true gives byte 15 = 0; one
    // range; 200 ms pause after a good send. The check itself never pauses.
    const uint32_t range[2] = {0x00012345, 0x00000400};
    SClearRcvCrcFlagParam c;
    c.packetCode = 0x26;
    c.crc = 0xA1B2C3D4;
    c.bExecute = true;
    c.bOption = true;
    c.rangeCount = 1;
    c.pRanges = range;
    std::string p(128, '\0');
    p.replace(0, 6, Hex("26 00 00 00 05 81"));
    p.replace(11, 14, Hex("D4 C3 B2 A1 00 01 00 01 23 45 00 00 04 00"));
    sim.ExpectUdp(F(p));
    EXPECT_EQ(Op()->ClearRcvCrcFlag(0, 1, 5, c), RC_OK);
    EXPECT_EQ(SleptMs(), 200);

    SExecuteRcvCrcCheckParam e;
    e.packetCode = 0x26;
    e.crc = 0xA1B2C3D4;
    e.bOption = false;
    e.rangeCount = 1;
    e.pRanges = range;
    p[15] = 1;
    sim.ExpectUdp(F(p));
    EXPECT_EQ(Op()->ExecutRcvCrcCheck(0, 1, 5, e), RC_OK);
    EXPECT_EQ(SleptMs(), 200) << "no pause after the check";
}

TEST_F(SeamTables, GammaMappingReadInOneKBRequests) {
    // 393216 bytes: 384 requests, pages 0, 4, ..., 252 of sectors 105 to 110.
    std::vector<uint8_t> data(393216, 0);
    int n = 0;
    for (unsigned sector = 105; sector <= 110; ++sector)
        for (unsigned page = 0; page <= 252; page += 4, ++n)
            sim.ExpectUdp(F(FlashPacket(0x26, 3, 0x44, uint8_t(sector), uint8_t(page), "", 1)),
                          {MemoryReply(std::string(1024, char(n)))});
    SGammaTableMapping g;
    g.pData = data.data();
    g.needLen = int(data.size());
    ASSERT_EQ(Op()->ReadGammaTableMapping(0, 1, 3, g), RC_OK);
    EXPECT_EQ(n, 384);
    EXPECT_EQ(data[0], 0);
    EXPECT_EQ(data[1024 * 64], 64) << "the first KB of sector 106";
    EXPECT_EQ(data.back(), uint8_t(383));

    // 1500 bytes: the second request fills only the 476 still missing.
    std::fill(data.begin(), data.end(), 0x77);
    sim.ExpectUdp(F(FlashPacket(0x26, 3, 0x44, 105, 0, "", 1)),
                  {MemoryReply(std::string(1024, '\x01'))});
    sim.ExpectUdp(F(FlashPacket(0x26, 3, 0x44, 105, 4, "", 1)),
                  {MemoryReply(std::string(1024, '\x02'))});
    g.needLen = 1500;
    ASSERT_EQ(Op()->ReadGammaTableMapping(0, 1, 3, g), RC_OK);
    EXPECT_EQ(data[1499], 0x02);
    EXPECT_EQ(data[1500], 0x77) << "nothing past the bytes asked for";

    g.needLen = 0;
    EXPECT_EQ(Op()->ReadGammaTableMapping(0, 1, 3, g), 1u);
    g.needLen = 393215;  // only a whole mapping is written
    EXPECT_EQ(Op()->WriteGammaTableMapping(0, 1, 3, g), RC_BAD_ARGUMENT);
}

TEST_F(SeamTables, CurrentBrightTableInTheSecondArea) {
    std::vector<uint8_t> table(300);
    for (int i = 0; i < 300; ++i) table[size_t(i)] = uint8_t(i + 1);
    sim.ExpectUdp(F(FlashPacket(0x26, 4, 0xED, 0x93, 0x30)));
    ExpectPageWrite(4, 0x93, 0x30, std::string(table.begin(), table.begin() + 256));
    ExpectPageWrite(4, 0x93, 0x31,
                    std::string(table.begin() + 256, table.end()) + std::string(212, '\0'));
    sim.ExpectUdp(F(Reload(4)));
    SCurrentBrightTable t;
    t.pData = table.data();
    t.len = 300;
    t.bFirstArea = false;
    EXPECT_EQ(Op()->WriteCurrentBrightTable(0, 1, 4, t), RC_OK);
    EXPECT_EQ(SleptMs(), 200 + 2 * 15 + 350 + 200);
    t.len = 4097;
    EXPECT_EQ(Op()->WriteCurrentBrightTable(0, 1, 4, t), RC_BAD_ARGUMENT) << "one 4 KB block";

    // The read takes the first area whatever the record says.
    sim.ExpectUdp(F(FlashPacket(0x26, 4, 0x44, 0x93, 0x20, "", 1)),
                  {MemoryReply(std::string(1024, '\x42'))});
    std::vector<uint8_t> back(300, 0);
    t.pData = back.data();
    t.len = 300;
    EXPECT_EQ(Op()->ReadCurrentBrightTable(0, 1, 4, t), RC_OK);
    EXPECT_EQ(back[299], 0x42);
}

// The brightness reload goes to every card of the port with the flag as
// its one data byte; the DAC read takes its own area; the bare table write
// erases and writes the chosen area and reloads nothing.
TEST_F(SeamTables, BrightnessReloadDacReadAndTheBareCurrentBrightWrite) {
    sim.ExpectUdp(F(FlashPacket(0x06, 0xFFFF, 0x66, 0, 0, Hex("01"))));
    EXPECT_EQ(Op()->ReloadRcvBrightCaliCoef(0, 1, true), RC_OK);
    sim.ExpectUdp(F(FlashPacket(0x06, 0xFFFF, 0x66, 0, 0, Hex("00"))));
    EXPECT_EQ(Op()->ReloadRcvBrightCaliCoef(0, 1, false), RC_OK);

    std::string stored(1024, '\0');
    for (size_t i = 0; i < stored.size(); ++i) stored[i] = char(i * 7 + 3);
    sim.ExpectUdp(F(FlashPacket(0x26, 4, 0x44, 0x93, 0x10, "", 1)), {MemoryReply(stored)});
    std::vector<uint8_t> dac(300, 0);
    SRcvDacParam d;
    d.pData = dac.data();
    d.len = 300;
    EXPECT_EQ(Op()->ReadRcvDacFromFlash(0, 1, 4, d), RC_OK);
    EXPECT_EQ(std::string(dac.begin(), dac.end()), stored.substr(0, 300));

    std::vector<uint8_t> table(260);
    for (size_t i = 0; i < table.size(); ++i) table[i] = uint8_t(0xA0 + i);
    sim.ExpectUdp(F(FlashPacket(0x26, 4, 0xED, 0x93, 0x20)));
    ExpectPageWrite(4, 0x93, 0x20, std::string(table.begin(), table.begin() + 256));
    ExpectPageWrite(4, 0x93, 0x21,
                    std::string(table.begin() + 256, table.end()) + std::string(252, '\0'));
    EXPECT_EQ(Op()->WriteCurrentBrightParam(0, 1, 4, table.data(), 260, true), RC_OK);
    // Nothing is written beyond the 4 KB block, and no data means erase only.
    EXPECT_EQ(Op()->WriteCurrentBrightParam(0, 1, 4, table.data(), 4097, false), RC_BAD_ARGUMENT);
    sim.ExpectUdp(F(FlashPacket(0x26, 4, 0xED, 0x93, 0x30)));
    EXPECT_EQ(Op()->WriteCurrentBrightParam(0, 1, 4, nullptr, 0, false), RC_OK);
    EXPECT_EQ(Received(), 2u + 1u + 1u + 2u + 2u + 1u);
}

TEST_F(SeamTables, RealTimeGammaPacksByDepthAndChip) {
    struct Case {
        const char* what;
        uint8_t depth;
        uint16_t chip;
        int packs;
    } const cases[] = {{"10-bit source, chip 53", 2, 53, 11}, {"8-bit source, chip 1", 0, 1, 1},
                       {"8-bit source, chip 26", 0, 26, 3},   {"8-bit source, chip 58", 0, 58, 3},
                       {"8-bit source, chip 215", 0, 215, 3}, {"10-bit source, chip 1", 2, 1, 9}};
    size_t before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CHWParamRcvGeneral g;
        g.m_videoDepthCode = c.depth;
        g.SetChipType(c.chip);
        for (int i = 0; i < c.packs; ++i)
            sim.ExpectUdp(Hex("CD 00 01") + Be16(1159 + 9) + Hex("76"), {}, true);
        SRealTimeGammaTableParam p;
        p.pRcvGeneral = &g;
        EXPECT_EQ(Op()->SetRealTimeGammaTable(0, 1, 5, p), RC_OK);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
        EXPECT_EQ(Received(), before + size_t(c.packs));
        before += size_t(c.packs);
    }
}

TEST_F(SeamTables, FcclSavePacedWithProgress) {
    std::vector<uint8_t> fccl(1000);
    for (int i = 0; i < 1000; ++i) fccl[size_t(i)] = uint8_t(i * 5);
    sim.ExpectUdp(F(FlashPacket(0x26, 1, 0x23, 0x1C, 0)));
    for (int p = 0; p < 4; ++p) {
        std::string page(fccl.begin() + 256 * p, fccl.begin() + std::min(1000, 256 * (p + 1)));
        page.resize(256, '\0');
        ExpectPageWrite(1, 0x1C, uint8_t(p), page);
    }
    sim.ExpectUdp(F(Reload(1, "01 01 01 00 01")));
    SProgressWatcherEx2 watcher;
    SRcvFCCLParam f;
    f.pWatcher = &watcher;
    f.pData = fccl.data();
    f.len = 1000;
    ASSERT_EQ(Op()->SaveRcvFCCLtoFlash(0, 1, 1, f), RC_OK);
    ASSERT_TRUE(WaitFinished(enTfRcvFCCLToFlash));
    EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfRcvFCCLToFlash), RC_OK);
    EXPECT_FLOAT_EQ(Mgr()->GetCurrentProgressValue(enTfRcvFCCLToFlash), 1.0f);
    EXPECT_EQ(SleptMs(), 3000 + 4 * 100 + 100);
}

TEST_F(SeamTables, FcclPageThatFailsEndsTheWritingButTheCardStillReloads) {
    std::vector<uint8_t> fccl(600, 0x3C);
    const std::string page(256, '\x3C');
    sim.ExpectUdp(F(FlashPacket(0x26, 1, 0x23, 0x1C, 0)));
    ExpectPageWrite(1, 0x1C, 0, page);
    // The second page reads back erased: it did not reach the flash.
    sim.ExpectUdp(F(FlashPacket(0x26, 1, 0x85, 0x1C, 1, page)));
    sim.ExpectUdp(F(FlashPacket(0x26, 1, 0x44, 0x1C, 1, "", 1)),
                  {MemoryReply(std::string(1024, char(0xFF)))});
    sim.ExpectUdp(F(Reload(1, "01 01 01 00 01")));
    SRcvFCCLParam f;
    f.pData = fccl.data();
    f.len = 600;  // no watcher: on the caller's thread
    const uint64_t rc = Op()->SaveRcvFCCLtoFlash(0, 1, 1, f);
    EXPECT_NE(rc, RC_OK);
    EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfRcvFCCLToFlash), rc) << "the page's code";
    EXPECT_EQ(SleptMs(), 3000 + 100 + 100) << "no third page";
    f.len = 65537;
    EXPECT_EQ(Op()->SaveRcvFCCLtoFlash(0, 1, 1, f), RC_BAD_ARGUMENT) << "sector 0x1C holds 64 KB";
}

TEST_F(SeamTables, ColourGamutPageWithItsSignature) {
    const std::string guid = Hex("73 8E 49 A3 A6 4D 43 4F BD B4 73 20 FD DF A9 5C");
    SColourGamutOriginal g;
    for (int i = 0; i < 12; ++i) g.values[i] = 0x01010101u * uint32_t(i + 1);
    std::string values(reinterpret_cast<const char*>(g.values), 48);
    std::string page = guid + std::string(52, char(0xFF)) + values + std::string(140, char(0xFF));
    sim.ExpectUdp(F(FlashPacket(0x26, 2, 0xED, 0x93, 0)));
    ExpectPageWrite(2, 0x93, 0, page, char(0xFF));
    EXPECT_EQ(Op()->SendColourGamutOriginal(0, 1, 2, g), RC_OK);

    std::string stored = page + std::string(768, char(0xFF));
    sim.ExpectUdp(F(FlashPacket(0x26, 2, 0x44, 0x93, 0, "", 1)), {MemoryReply(stored)});
    SColourGamutOriginal r;
    r.values[9] = 0xCAFE;
    ASSERT_EQ(Op()->ReadbackColourGamutOriginal(0, 1, 2, r), RC_OK);
    EXPECT_EQ(r.values[0], 0x01010101u);
    EXPECT_EQ(r.values[8], 0x09090909u);
    EXPECT_EQ(r.values[9], 0xCAFEu) << "record bytes 44 to 55 keep their values";

    // An erased page has no signature.
    sim.ExpectUdp(F(FlashPacket(0x26, 2, 0x44, 0x93, 0, "", 1)),
                  {MemoryReply(std::string(1024, char(0xFF)))});
    EXPECT_EQ(Op()->ReadbackColourGamutOriginal(0, 1, 2, r), RC_WRONG_KIND);
}

TEST_F(SeamTables, GammaMappingWrittenAsThreeTablesOfPages) {
    std::vector<uint8_t> data(393216);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i / 256 + i % 7);
    for (unsigned sector = 105; sector <= 110; ++sector)
        sim.ExpectUdp(F(FlashPacket(0x26, 3, 0x23, uint8_t(sector), 0)));
    // 1536 pages from sector 105, page 0; the page wraps into the next sector.
    for (size_t p = 0; p < 1536; ++p)
        ExpectPageWrite(
            3, uint8_t(105 + p / 256), uint8_t(p % 256),
            std::string(data.begin() + long(256 * p), data.begin() + long(256 * (p + 1))));
    sim.ExpectUdp(F(EepromPacket(3, 0x85, 178, 1, Hex("02"))));
    sim.ExpectUdp(F(Reload(3)));
    SGammaTableMapping g;
    g.pData = data.data();
    g.needLen = int(data.size());
    g.paramSwitch = 2;
    EXPECT_EQ(Op()->WriteGammaTableMapping(0, 1, 3, g), RC_OK);
    EXPECT_EQ(SleptMs(), 6 * 1000 + 1536 * 15);
}

TEST_F(SeamTables, DacParametersAndTheCurrentBrightnessPacket) {
    std::vector<uint8_t> dac(20);
    for (int i = 0; i < 20; ++i) dac[size_t(i)] = uint8_t(0xD0 + i);
    sim.ExpectUdp(F(FlashPacket(0x26, 1, 0xED, 0x93, 0x10)));
    ExpectPageWrite(1, 0x93, 0x10, std::string(dac.begin(), dac.end()) + std::string(236, '\0'));
    sim.ExpectUdp(F(Reload(1)));
    SRcvDacParam d;
    d.pData = dac.data();
    d.len = 20;
    EXPECT_EQ(Op()->SaveRcvDactoFlash(0, 1, 1, d), RC_OK);
    EXPECT_EQ(SleptMs(), 200 + 15 + 200);
    d.len = 4097;
    EXPECT_EQ(Op()->SaveRcvDactoFlash(0, 1, 1, d), RC_BAD_ARGUMENT) << "one 4 KB block";

    // No receiver index: every card of the port takes it.
    SCurrentBrightParam b;
    for (int i = 0; i < 8; ++i) b.value64[i] = uint8_t(i + 1);
    b.value16 = 0xA1B2;
    sim.ExpectUdp(
        F(Hex("2F 00 00 00 00 00 01 02 03 04 05 06 07 08 B2 A1") + std::string(244, '\0')));
    EXPECT_EQ(Op()->SendCurrentBrightParam(0, 1, 6, b), RC_OK);
}

}  // namespace
