// Sending-card parameter image and the EDID block with its CVT timings.
// Expected bytes are worked by hand from the image layout; timings are
// compared with the outside tools edid-decode and cvt.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "EDIDRaw.h"
#include "HWParamSendingCard.h"
#include "ResultCode.h"
#include "TestEnv.h"

namespace {

std::vector<uint8_t> Hex(const char* text) {
    std::vector<uint8_t> out;
    unsigned v;
    int n;
    while (std::sscanf(text, " %2x%n", &v, &n) == 1) {
        out.push_back(static_cast<uint8_t>(v));
        text += n;
    }
    return out;
}

std::vector<uint8_t> Bytes(const uint8_t* p, size_t n) {
    return std::vector<uint8_t>(p, p + n);
}

// Default image worked from the layout: identifier, version 1, outputs 0
// and 1 stacked 1280 x 512, big packet, 60 Hz, end-time weekday 1, no fibre.
const char* kDefaultImage =
    "ED F9 EB 38 0E 21 2D 45 A0 81 6C 09 2D D1 46 44 01 00 00 00"
    " 00 00 00 02 00 00 00 05 00 02 00 02 00 00 00 05"
    " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    " 01 00 00 3C 00 00 00 00 00 00 00 00 00 00 00 00"
    " 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00"
    " 00 01 00 00 00";

TEST(SendingCardImage, DefaultObjectSavesTheHandWorkedImage) {
    CHWParamSendingCard card;
    std::vector<uint8_t> buf(1024, 0);
    ASSERT_EQ(card.GetNeedSaveBufLen(), 105);
    ASSERT_EQ(card.SaveToBuffer(buf.data(), 1024), RC_OK);
    EXPECT_EQ(Bytes(buf.data(), 105), Hex(kDefaultImage));
    EXPECT_EQ(buf[105], 0);  // nothing written behind the image
}

TEST(SendingCardImage, EveryFieldLandsAtItsOffsetAndLoadsBack) {
    CHWParamSendingCard card;
    for (int i = 0; i < 6; ++i)
        card.SetOutputRect(i, SUSCAreaInfo{uint16_t(0x0102 + i), uint16_t(0x0304 + i),
                                           uint16_t(0x0506 + i), uint16_t(0x0708 + i)});
    card.SetBigPack(false);
    card.SetSplit(7);
    card.SetIsAutoBrighte(9);
    card.SetFrameRate(50);
    card.SetRealParamFlags(0x11);
    card.SetSavedBright(0x22);
    SUColorTempInfo ct = {{0xA1, 0xA2, 0xA3, 0xA4}, 0xB1B2};
    card.SetColorTempture(ct);
    card.SetResolution(1920, 1080);
    card.SetIsHasEndTime(1);
    SUBCDDateTime t;
    const uint8_t tb[8] = {0, 0x26, 0x12, 0x19, 0x23, 0x59, 0x58, 6};
    std::memcpy(t.bytes, tb, 8);
    card.SetEndTime(t);
    card.SetZeroDelay(1);
    card.SetTenBitFlag(2);
    card.SetbHDCP(true);
    card.Set3D(true);
    card.SetInputType(0x33);
    card.SetSyncMethod(2);
    card.SetAudioInfo(0x44);
    card.SetBrightColorFromSC(false);
    card.SetWorkMode(0x55);
    card.SetIsUseOpticFibere(true);
    card.SetSendRcvLayOut(true);
    card.SetPortBackup(0x0F);
    card.SetSyncSource(0x66);

    std::vector<uint8_t> buf(105, 0);
    ASSERT_EQ(card.SaveToBuffer(buf.data(), 105), RC_OK);
    // Output 5 (the last area) and the fields from 68 on, little-endian.
    EXPECT_EQ(Bytes(&buf[60], 8), Hex("07 01 09 03 0B 05 0D 07"));
    EXPECT_EQ(Bytes(&buf[68], 37),
              Hex("00 01 01 32 11 22 A1 A2 A3 A4 B2 B1 80 07 38 04 01"
                  " 00 26 12 19 23 59 58 06 01 02 05 33 03 44 03 55 02 01 0F 66"));

    CHWParamSendingCard back;
    back.SetGrayRange(true);
    back.GetEdid().ChangeWH(800, 600, 60);
    const std::vector<uint8_t> edidBefore = Bytes(back.GetEdid().GetData(), 128);
    ASSERT_EQ(back.LoadFromBuffer(buf.data(), 105), RC_OK);
    std::vector<uint8_t> again(105, 0);
    ASSERT_EQ(back.SaveToBuffer(again.data(), 105), RC_OK);
    EXPECT_EQ(again, buf);
    // Members outside the image keep their values.
    EXPECT_TRUE(back.GetGrayRange());
    EXPECT_EQ(Bytes(back.GetEdid().GetData(), 128), edidBefore);
}

TEST(SendingCardImage, BadBuffersGiveTheirCodesAndChangeNothing) {
    CHWParamSendingCard src;
    src.SetFrameRate(75);
    std::vector<uint8_t> good(105, 0);
    ASSERT_EQ(src.SaveToBuffer(good.data(), 105), RC_OK);

    // A short save buffer is refused untouched.
    std::vector<uint8_t> small(104, 0xCC);
    EXPECT_EQ(src.SaveToBuffer(small.data(), 104), RC_NULL_OUTPUT);
    EXPECT_EQ(small, std::vector<uint8_t>(104, 0xCC));
    EXPECT_EQ(src.SaveToBuffer(nullptr, 105), RC_NULL_OUTPUT);

    std::vector<uint8_t> wrongTag = good;
    wrongTag[15] ^= 1;
    std::vector<uint8_t> version2 = good;
    version2[16] = 2;
    std::vector<uint8_t> versionHigh = good;
    versionHigh[19] = 1;  // the version is 32 bits wide
    struct {
        const char* name;
        uint8_t* data;
        int len;
        uint32_t rc;
    } cases[] = {
        {"null", nullptr, 105, RC_NULL_OUTPUT},
        {"header cut", good.data(), 19, RC_NULL_OUTPUT},
        {"negative length", good.data(), -1, RC_NULL_OUTPUT},
        {"wrong identifier", wrongTag.data(), 105, RC_WRONG_KIND},
        {"version 2", version2.data(), 105, RC_BAD_VERSION},
        {"version above 16 bits", versionHigh.data(), 105, RC_BAD_VERSION},
        {"body cut after the header checks", good.data(), 104, RC_NULL_OUTPUT},
    };
    for (const auto& c : cases) {
        CHWParamSendingCard dst;
        EXPECT_EQ(dst.LoadFromBuffer(c.data, c.len), c.rc) << c.name;
        EXPECT_EQ(dst.GetFrameRate(), 60) << c.name;
    }
}

TEST(SendingCardAccessors, ConvertingSettersStoreTheCardsCodes) {
    CHWParamSendingCard card;
    // Sync method: bits 0-1 only, other bits kept; unknown methods refused.
    std::vector<uint8_t> img(105);
    card.SetSyncMethod(0);
    ASSERT_EQ(card.SaveToBuffer(img.data(), 105), RC_OK);
    img[97] = 0xF0;
    ASSERT_EQ(card.LoadFromBuffer(img.data(), 105), RC_OK);
    EXPECT_FALSE(card.SetSyncMethod(3));
    EXPECT_EQ(card.GetSyncMethod(), 0xF0);
    EXPECT_TRUE(card.SetSyncMethod(2));
    EXPECT_EQ(card.GetSyncMethod(), 0xF3);
    EXPECT_TRUE(card.SetSyncMethod(1));
    EXPECT_EQ(card.GetSyncMethod(), 0xF1);
    EXPECT_TRUE(card.SetSyncMethod(0));
    EXPECT_EQ(card.GetSyncMethod(), 0xF0);

    card.SetIsUseOpticFibere(false);
    EXPECT_EQ(card.GetOpticFibereFlags(), 1);
    card.SetIsUseOpticFibere(true);
    EXPECT_EQ(card.GetOpticFibereFlags(), 2);
    card.SetBrightColorFromSC(false);
    EXPECT_EQ(card.GetBrightColorFrom(), 3);
    card.SetBrightColorFromSC(true);
    EXPECT_EQ(card.GetBrightColorFrom(), 0);

    // Switch bits keep the bits they do not own.
    img[95] = 0xF8;
    ASSERT_EQ(card.LoadFromBuffer(img.data(), 105), RC_OK);
    card.SetbHDCP(true);
    card.SetAdaptiveBri(true);
    card.Set3D(true);
    EXPECT_EQ(card.GetbHDCPArea(), 0xFF);
    card.SetAdaptiveBri(false);
    EXPECT_EQ(card.GetbHDCPArea(), 0xFD);

    card.SetSplit(200);
    EXPECT_EQ(card.GetSplit(), 1);
    card.SetIsAutoBrighte(0);
    EXPECT_EQ(card.IsAutoBright(), 0);

    // Indexes outside 0-5 touch nothing.
    const SUSCAreaInfo before = card.GetOutputRect(5);
    card.SetOutputRect(6, SUSCAreaInfo{1, 2, 3, 4});
    card.SetOutputRect(-1, SUSCAreaInfo{1, 2, 3, 4});
    const SUSCAreaInfo after = card.GetOutputRect(5);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    const SUSCAreaInfo out = card.GetOutputRect(6);
    EXPECT_EQ(out.width, 0);
}

TEST(SendingCardCopy, CopyCarriesTheEdidBlock) {
    CHWParamSendingCard a;
    a.GetEdid().ChangeWH(1920, 1080, 60);
    a.SetGrayRange(true);
    CHWParamSendingCard b(a);
    EXPECT_EQ(std::memcmp(a.GetEdid().GetData(), b.GetEdid().GetData(), 128), 0);
    EXPECT_TRUE(b.GetGrayRange());
    CHWParamSendingCard c;
    c = a;
    c = c;
    EXPECT_EQ(std::memcmp(a.GetEdid().GetData(), c.GetEdid().GetData(), 128), 0);
}

// ---------------------------------------------------------------- EDID

unsigned Sum(const uint8_t* p) {
    unsigned s = 0;
    for (int i = 0; i < 128; ++i) s += p[i];
    return s;
}

TEST(EdidBlock, DefaultBlockMatchesTheFixedLayout) {
    CEDIDRaw e;
    e.Init1p3VersionEdidBaseBlock(1280, 1024);
    const uint8_t* d = e.GetData();
    EXPECT_EQ(Bytes(d, 54), Hex("00 FF FF FF FF FF FF 00 7B DE 00 00 01 01 01 01 00 1B 01 03 81"
                                " 00 00 78 0A C0 01 AF 50 30 B6 23 0D 50 54 01 00 00"
                                " 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01"));
    EXPECT_EQ(Bytes(d + 54, 18), Hex("64 2A 00 98 51 00 2A 40 30 70 13 00 00 00 00 00 00 1E"));
    EXPECT_EQ(Bytes(d + 72, 18), Hex("00 00 00 FF 00 30 30 30 0A 20 20 20 20 20 20 20 20 20"));
    EXPECT_EQ(Bytes(d + 90, 18), Hex("00 00 00 FC 00 4C 45 44 20 31 32 38 30 58 31 30 32 34"));
    EXPECT_EQ(Bytes(d + 108, 20),
              Hex("00 00 00 FD 00 17 78 1E 99 11 00 0A 20 20 20 20 20 20 00 80"));
}

TEST(EdidBlock, NameFieldNeverSpillsAndKeepsItsTail) {
    CEDIDRaw e;
    std::memset(e.GetData(), 0xEE, 128);
    e.Init1p3VersionEdidBaseBlock(800, 600);  // "LED  800X600", 12 bytes
    EXPECT_EQ(Bytes(e.GetData() + 95, 13), Hex("4C 45 44 20 20 38 30 30 58 36 30 30 EE"));
    e.Init1p3VersionEdidBaseBlock(123456, -1234567);  // longer than the field
    EXPECT_EQ(Bytes(e.GetData() + 95, 13), Hex("4C 45 44 31 32 33 34 35 36 58 2D 31 32"));
    EXPECT_EQ(e.GetData()[108], 0x00);  // the next descriptor starts intact
    EXPECT_EQ(e.GetData()[111], 0xFD);
}

TEST(EdidBlock, ChangeWhStoresTheReducedBlankingTiming) {
    struct {
        int w, h;
        const char* dtd;
    } cases[] = {
        // 1440 x 1054 x 60 = 91.0656 MHz -> 9106; V blank 30, sync 7 (5:4).
        {1280, 1024, "92 23 00 A0 50 00 1E 40 30 20 37 00 00 00 00 00 00 1A"},
        // 2080 x 1111 x 60 = 138.6528 MHz -> 13865; V blank 31, sync 5 (16:9).
        {1920, 1080, "29 36 80 A0 70 38 1F 40 30 20 35 00 00 00 00 00 00 1A"},
    };
    for (const auto& c : cases) {
        CEDIDRaw e;
        e.ChangeWH(c.w, c.h, 60.0f);
        EXPECT_EQ(Bytes(e.GetData() + 54, 18), Hex(c.dtd)) << c.w;
        EXPECT_EQ(Sum(e.GetData()) % 256, 0u) << c.w;
    }
}

TEST(EdidBlock, StandardTimingAndTheFixedTable) {
    CEDIDRaw e;
    tagSBlankTiming t;
    std::memset(&t, 0xAB, sizeof t);
    e.CalculateTiming(tagSCalTimingIn{1920, 1080, 60.0f, 0, 0, 0}, &t);
    EXPECT_EQ(t.hBlank, 656);
    EXPECT_EQ(t.hFrontPorch, 128);
    EXPECT_EQ(t.hSyncWidth, 200);
    EXPECT_EQ(t.vBlank, 40);
    EXPECT_EQ(t.vFrontPorch, 3);
    EXPECT_EQ(t.vSyncWidth, 5);
    EXPECT_EQ(t.kind, 2);
    EXPECT_EQ(t.reserved, 0);

    // Storing a standard timing marks the polarities 1C.
    e.StoreFirstDetailTiming(1920, 1080, 60.0f, &t);
    EXPECT_EQ(e.GetData()[71], 0x1C);
    EXPECT_EQ(Sum(e.GetData()) % 256, 0u);

    struct {
        int w, h, refresh, row;
    } match[] = {
        {800, 600, 60, 0},    {800, 600, 120, 12},  {800, 600, 50, -1},   {1024, 768, 50, 1},
        {1024, 768, 60, 1},   {1400, 1050, 60, 5},  {1440, 900, 50, 6},   {1920, 1080, 59, -1},
        {1920, 1200, 60, 10}, {2048, 1152, 50, 11}, {1280, 1024, 75, -1}, {1280, 720, 60, -1},
    };
    for (const auto& m : match) {
        int row = -1;
        e.MatchTimingID(m.w, m.h, m.refresh, &row);
        EXPECT_EQ(row, m.row) << m.w << "x" << m.h << "@" << m.refresh;
    }

    // Row 9: 2200 x 1125 x 60 = 148.5 MHz, accepted; 1920 x 1200 at 75 Hz
    // takes CVT reduced blanking (2080 x 1243 x 75 = 193.9 MHz), refused.
    EXPECT_TRUE(e.IsReslutionOk(1920, 1080, 60.0f));
    EXPECT_FALSE(e.IsReslutionOk(1920, 1200, 75.0f));
    EXPECT_FLOAT_EQ(e.CalReslutionPixelFreq(1920, 1080, 60.0f, 0), 148500000.0f);
    EXPECT_FLOAT_EQ(e.CalReslutionPixelFreq(1920, 1200, 75.0f, 0), 193908000.0f);
    // Standard form of an unmatched mode: 1920 x 1080 at 61 Hz.
    tagSBlankTiming s = {};
    e.CalCVTtiming(1920, 1080, 61.0f, 0, 0, 0, &s);
    EXPECT_FLOAT_EQ(e.CalReslutionPixelFreq(1920, 1080, 61.0f, 1),
                    (1920.0f + s.hBlank) * (1080.0f + s.vBlank) * 61.0f);
    EXPECT_FLOAT_EQ(e.CalculatePixelFreq(1920, 280, 1080, 45, 60.0f), 148.5f);
    EXPECT_EQ(e.CalculateHBackPorch(160, 48, 32), 80);
    EXPECT_EQ(e.CalculateVBackPorch(30, 3, 7), 20);
}

// The lower limits of the CVT formulas, worked with python3 and matching
// cvt: reduced blanking keeps at least 3 + sync + 6 blank lines (cvt -r 64 48
// 60: 61 lines in all), standard blanking keeps a duty cycle of at least 20 %
// (cvt 640 480 30: 800 pixels, 492 lines in all).
TEST(EdidBlock, CvtLowerLimits) {
    CEDIDRaw e;
    tagSBlankTiming t = {};
    e.CalCVTtiming(64, 48, 60.0f, 0, 1, 0, &t);
    EXPECT_EQ(t.vBlank, 13);  // 460 / P + 1 is only 2
    EXPECT_EQ(t.vSyncWidth, 4);
    EXPECT_EQ(t.hBlank, 160);

    e.CalCVTtiming(640, 480, 30.0f, 0, 0, 0, &t);
    EXPECT_EQ(t.hBlank, 160);  // D = 9.6 % raised to 20 %: 640 x 20 / 80
    EXPECT_EQ(t.hSyncWidth, 64);
    EXPECT_EQ(t.hFrontPorch, 16);
    EXPECT_EQ(t.vBlank, 12);
    EXPECT_EQ(t.kind, 2);
}

// Two branches worked by hand from the formulas: a 15:9 mode takes sync
// width 7 (1280 x 768: P = 21.1024 us, 460 / P + 1 = 22 lines), and an
// interlaced standard mode counts half a line more in its period (1280 x 990:
// 495 lines a field, P = 32.331 us, 550 / P = 17.012, so 18 + 3 blank lines;
// without the half line 550 / P is 16.995).
TEST(EdidBlock, FifteenToNineAndInterlacedStandardTimings) {
    CEDIDRaw e;
    tagSBlankTiming t = {};
    e.CalCVTtiming(1280, 768, 60.0f, 0, 1, 0, &t);
    EXPECT_EQ(t.vSyncWidth, 7);
    EXPECT_EQ(t.vBlank, 22);
    EXPECT_EQ(t.kind, 1);

    e.CalCVTtiming(1280, 990, 60.0f, 1, 0, 0, &t);
    EXPECT_EQ(t.vSyncWidth, 10);
    EXPECT_EQ(t.vBlank, 21);
    EXPECT_EQ(t.hBlank, 320);
    EXPECT_EQ(t.hSyncWidth, 128);
    EXPECT_EQ(t.hFrontPorch, 32);
    EXPECT_EQ(t.kind, 2);
}

// The 160 MHz limit around an unmatched mode: 1920 x 1200 with reduced
// blanking (36 blank lines) is 2080 x 1236 x 62 = 159.39456 MHz, accepted,
// and at 63 Hz 161.96544 MHz, refused.
TEST(EdidBlock, PixelClockLimitIs160MHz) {
    CEDIDRaw e;
    EXPECT_TRUE(e.IsReslutionOk(1920, 1200, 62.0f));
    EXPECT_FALSE(e.IsReslutionOk(1920, 1200, 63.0f));
    EXPECT_FLOAT_EQ(e.CalReslutionPixelFreq(1920, 1200, 62.0f, 0), 159394560.0f);
}

// The high bits of the porches and sync widths share byte 65.
TEST(EdidBlock, DetailedTimingPacksTheHighBits) {
    CEDIDRaw e;
    tagSBlankTiming t = {};
    t.hBlank = 0x3A0;
    t.hFrontPorch = 0x2FF;  // bits 8-9: 2
    t.hSyncWidth = 0x1FE;   // bits 8-9: 1
    t.vBlank = 0x123;
    t.vFrontPorch = 0x25;  // bits 4-5: 2
    t.vSyncWidth = 0x13;   // bits 4-5: 1
    t.kind = 1;
    e.StoreFirstDetailTiming(0x234, 0x345, 0.0f, &t);
    const uint8_t* d = e.GetData();
    EXPECT_EQ(Bytes(d + 54, 18), Hex("00 00 34 A0 23 45 23 31 FF FE 53 99 00 00 00 00 00 1A"));
    EXPECT_EQ(Sum(d) % 256, 0u);
}

TEST(EdidBlock, ZeroRefreshGivesNoUndefinedConversion) {
    CEDIDRaw e;
    e.ChangeWH(1280, 1024, 0.0f);  // regression: a division by zero fed an int cast
    EXPECT_EQ(Sum(e.GetData()) % 256, 0u);
}

// One mode line of cvt: active, sync start, sync end, total per direction.
struct SModeLine {
    int h[4];
    int v[4];
};

bool RunCvt(const std::string& args, SModeLine* m) {
    std::string out;
    if (fenxtest::RunCommand("cvt " + args + " 2>&1", &out) != 0) return false;
    std::smatch g;
    const std::regex re(
        "Modeline \"[^\"]*\"\\s+[0-9.]+\\s+(\\d+) (\\d+) (\\d+) (\\d+)\\s+(\\d+) (\\d+) (\\d+) "
        "(\\d+)");
    if (!std::regex_search(out, g, re)) return false;
    for (int i = 0; i < 4; ++i) {
        m->h[i] = std::stoi(g[1 + i]);
        m->v[i] = std::stoi(g[5 + i]);
    }
    return true;
}

// Front porch, sync and back porch per direction, as edid-decode prints a
// timing.
struct SPorches {
    int h[3];
    int v[3];
};

bool ParsePorches(const std::string& text, SPorches* p) {
    std::smatch g;
    const std::regex re(
        "Hfront\\s+(\\d+) Hsync\\s+(\\d+) Hback\\s+(\\d+)[^\\n]*\\n\\s+"
        "Vfront\\s+(\\d+) Vsync\\s+(\\d+) Vback\\s+(\\d+)");
    if (!std::regex_search(text, g, re)) return false;
    for (int i = 0; i < 3; ++i) {
        p->h[i] = std::stoi(g[1 + i]);
        p->v[i] = std::stoi(g[4 + i]);
    }
    return true;
}

void ExpectBlanking(const tagSBlankTiming& t, const SPorches& p, const std::string& what) {
    EXPECT_EQ(t.hFrontPorch, p.h[0]) << what;
    EXPECT_EQ(t.hSyncWidth, p.h[1]) << what;
    EXPECT_EQ(t.hBlank, p.h[0] + p.h[1] + p.h[2]) << what;
    EXPECT_EQ(t.vFrontPorch, p.v[0]) << what;
    EXPECT_EQ(t.vSyncWidth, p.v[1]) << what;
    EXPECT_EQ(t.vBlank, p.v[0] + p.v[1] + p.v[2]) << what;
}

TEST(EdidCvt, ReducedBlankingEqualsTheCvtProgram) {
    FENX_REQUIRE_TOOL("cvt", "xcvt");
    struct {
        int w, h, refresh;
    } modes[] = {
        {1280, 1024, 60},  {1920, 1080, 60}, {800, 600, 60},   {1024, 768, 120}, {2560, 1440, 60},
        {1920, 1200, 120}, {1280, 720, 60},  {1600, 1200, 60}, {3840, 2160, 60}, {640, 480, 120},
    };
    CEDIDRaw e;
    for (const auto& m : modes) {
        SModeLine cvt;
        const std::string args = "-r " + std::to_string(m.w) + " " + std::to_string(m.h) + " " +
                                 std::to_string(m.refresh);
        ASSERT_TRUE(RunCvt(args, &cvt)) << args;
        tagSBlankTiming t = {};
        e.CalculateTiming(tagSCalTimingIn{m.w, m.h, float(m.refresh), 0, 1, 0}, &t);
        const SPorches p = {{cvt.h[1] - cvt.h[0], cvt.h[2] - cvt.h[1], cvt.h[3] - cvt.h[2]},
                            {cvt.v[1] - cvt.v[0], cvt.v[2] - cvt.v[1], cvt.v[3] - cvt.v[2]}};
        ExpectBlanking(t, p, args);
        EXPECT_EQ(t.kind, 1) << args;
    }
}

// The cvt program floors the sync width of standard timings differently
// from the CVT formula; edid-decode's CVT calculator follows the formula, and
// also gives the interlaced and the margin (overscan) forms.
TEST(EdidCvt, BlankingEqualsEdidDecodesCalculator) {
    FENX_REQUIRE_TOOL("edid-decode", "edid-decode");
    struct {
        int w, h, refresh;
        int interlaced, reduced, margins;
    } modes[] = {
        {1920, 1080, 60, 0, 0, 0}, {1280, 1024, 75, 0, 0, 0}, {1024, 768, 50, 0, 0, 0},
        {800, 600, 60, 0, 0, 0},   {2560, 1600, 60, 0, 0, 0}, {1280, 720, 85, 0, 0, 0},
        {1366, 768, 60, 0, 0, 0},  {640, 480, 72, 0, 0, 0},   {1920, 1080, 60, 1, 0, 0},
        {1280, 1024, 60, 0, 0, 1}, {1920, 1080, 60, 1, 1, 0}, {1024, 768, 60, 0, 0, 1},
    };
    CEDIDRaw e;
    for (const auto& m : modes) {
        std::string args = "w=" + std::to_string(m.w) + ",h=" + std::to_string(m.h) +
                           ",fps=" + std::to_string(m.refresh);
        if (m.reduced) args += ",rb=1";
        if (m.interlaced) args += ",interlaced";
        if (m.margins) args += ",overscan";
        std::string out;
        ASSERT_EQ(fenxtest::RunCommand("edid-decode --cvt " + args + " 2>&1", &out), 0);
        SPorches p;
        ASSERT_TRUE(ParsePorches(out, &p)) << out;
        tagSBlankTiming t = {};
        e.CalculateTiming(
            tagSCalTimingIn{m.w, m.h, float(m.refresh), m.interlaced, m.reduced, m.margins}, &t);
        if (m.w % 8 != 0) {
            // edid-decode keeps the width it was given; CVT rounds it up
            // to whole cells for the blanking, which shows in the porches.
            EXPECT_EQ(t.vBlank, p.v[0] + p.v[1] + p.v[2]) << args;
            continue;
        }
        ExpectBlanking(t, p, args);
        EXPECT_EQ(t.kind, m.reduced ? 1 : 2) << args;
    }
}

TEST(EdidCvt, DescriptorKeepsAWidthThatIsNoMultipleOfEight) {
    CEDIDRaw e;
    e.ChangeWH(1366, 768, 60.0f);
    const uint8_t* d = e.GetData();
    EXPECT_EQ(d[56], 0x56);  // 1366 = 0x556
    EXPECT_EQ(d[58] >> 4, 0x5);
    EXPECT_EQ(d[57], 160);  // reduced blanking from the rounded 1368
    EXPECT_EQ(d[60], 22);   // vertical blanking, sync 10 (no standard ratio)
    EXPECT_EQ(d[64] & 0x0F, 10);
}

TEST(EdidCvt, EdidDecodeReadsTheBlockAndItsTiming) {
    FENX_REQUIRE_TOOL("edid-decode", "edid-decode");
    struct {
        int w, h;
    } sizes[] = {{1280, 1024}, {1920, 1080}, {1600, 1200}, {1680, 1050}};  // 13-byte names
    for (const auto& s : sizes) {
        CEDIDRaw e;
        e.ChangeWH(s.w, s.h, 60.0f);
        const std::string path = fenxtest::HomeDir() + "/edid.bin";
        ASSERT_TRUE(fenxtest::WriteFile(
            path, std::string(reinterpret_cast<const char*>(e.GetData()), 128)));
        std::string out;
        ASSERT_EQ(fenxtest::RunCommand("edid-decode " + path + " 2>&1", &out), 0);
        SCOPED_TRACE(out);
        EXPECT_NE(out.find("EDID Structure Version & Revision: 1.3"), std::string::npos);
        // The conformance check finds one fault only: the fixed manufacturer
        // bytes 7B DE, which the sending devices have always reported.
        std::string check;
        fenxtest::RunCommand("edid-decode -c " + path + " 2>&1", &check);
        std::vector<std::string> faults;
        const size_t at = check.find("Failures:");
        ASSERT_NE(at, std::string::npos) << check;
        size_t pos = check.find('\n', at);
        while (pos != std::string::npos && pos + 1 < check.size()) {
            const size_t next = check.find('\n', pos + 1);
            const std::string line = check.substr(pos + 1, next - pos - 1);
            pos = next;
            if (line.rfind("EDID conformity", 0) == 0) break;
            if (line.empty() || line.rfind("Block 0", 0) == 0) continue;
            faults.push_back(line);
        }
        EXPECT_EQ(faults, std::vector<std::string>{
                              "  Vendor & Product Identification: Manufacturer name field "
                              "contains garbage."});
        EXPECT_EQ(check.find("Warnings:"), std::string::npos) << check;

        // Its detailed timing equals cvt -r for the same size.
        SModeLine cvt;
        ASSERT_TRUE(RunCvt("-r " + std::to_string(s.w) + " " + std::to_string(s.h) + " 60", &cvt));
        std::smatch g;
        const std::regex dtd(
            "DTD 1:\\s+(\\d+)x(\\d+)[^\\n]*\\n\\s+Hfront\\s+(\\d+) Hsync\\s+(\\d+) "
            "Hback\\s+(\\d+) Hpol P\\s*\\n\\s+Vfront\\s+(\\d+) Vsync\\s+(\\d+) "
            "Vback\\s+(\\d+) Vpol N");
        ASSERT_TRUE(std::regex_search(out, g, dtd));
        EXPECT_EQ(std::stoi(g[1]), s.w);
        EXPECT_EQ(std::stoi(g[2]), s.h);
        EXPECT_EQ(std::stoi(g[3]), cvt.h[1] - cvt.h[0]);
        EXPECT_EQ(std::stoi(g[4]), cvt.h[2] - cvt.h[1]);
        EXPECT_EQ(std::stoi(g[5]), cvt.h[3] - cvt.h[2]);
        EXPECT_EQ(std::stoi(g[6]), cvt.v[1] - cvt.v[0]);
        EXPECT_EQ(std::stoi(g[7]), cvt.v[2] - cvt.v[1]);
        EXPECT_EQ(std::stoi(g[8]), cvt.v[3] - cvt.v[2]);
    }
}

}  // namespace

// The detailed timing keeps 12 bits of the width and of the height:
// edid-decode reads 4095 x 2160 back, and a width of 4096 as 0, which is
// why the sender EDID dialog stops at 4095.
TEST(EdidCvt, EdidDecodeReadsTheWidestSizeTheBlockHolds) {
    FENX_REQUIRE_TOOL("edid-decode", "edid-decode");
    const struct {
        int w;
        const char* read;
    } cases[] = {{4095, "4095x2160"}, {4096, "0x2160"}};
    for (const auto& c : cases) {
        CEDIDRaw e;
        e.ChangeWH(c.w, 2160, 60.0f);
        const std::string path = fenxtest::HomeDir() + "/edid.bin";
        ASSERT_TRUE(fenxtest::WriteFile(
            path, std::string(reinterpret_cast<const char*>(e.GetData()), 128)));
        std::string out;
        ASSERT_EQ(fenxtest::RunCommand("edid-decode " + path + " 2>&1", &out), 0);
        const std::regex dtd("DTD 1:\\s+(\\d+x\\d+)");
        std::smatch g;
        ASSERT_TRUE(std::regex_search(out, g, dtd)) << out;
        EXPECT_EQ(g[1].str(), c.read) << out;
    }
}
