// Scan modes kept for the timing: the rows of the result table.
#include <algorithm>
#include <array>
#include <vector>

#include "DecoderFixture.h"
#include "RefreshRate.h"

namespace {

TEST_F(DecoderTest, WorkedExampleOfThe9929) {
    // Mode 0: 5 T, 80 slots, 4 times per field, 4 + 4 + 2 slots per group.
    Start(4, 3);
    // S = 60e6 / (4 x 16 x 60 x 80) = 195.3125, B = 61.85: 100 does not fit.
    calcRefreshRate(100, 16, 60.0, 3.0, g_dT1, g_dT2, 60);
    for (int r = 0; r < m_nResultNum; ++r) EXPECT_NE(m_ResultTable[r].mode.nMode, 0);
    // S = 390.625, B = 123.70 at scan 8: kept first, 390.625 x 0.95 = 371.09.
    ASSERT_GT(calcRefreshRate(100, 8, 60.0, 3.0, g_dT1, g_dT2, 60), 0);
    const ScanModeResult& r = m_ResultTable[0];
    EXPECT_EQ(r.mode.nMode, 0);
    EXPECT_EQ(r.nRefreshRate, 19200);
    EXPECT_EQ(r.nFrameRate, 240);
    EXPECT_EQ(r.nFrameMultiple, 4);
    EXPECT_EQ(r.nSlotClocks, 371);
    EXPECT_NEAR(r.dSlotClocks, 371.09375, 1e-9);
    EXPECT_EQ(r.nUtilization, 95);
}

TEST_F(DecoderTest, The9918FamilyRows) {
    Start(2);
    m_dDeltaK = 0.5;
    // 60 MHz, shift 64, divider 2, scan 8, 60 Hz.
    const int n = calcRefreshRate(64, 8, 60.0, 2.0, 12.0, 0.0, 60);
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; ++i) {
        const ScanModeResult& r = m_ResultTable[i];
        const int t = r.nTCount;
        EXPECT_TRUE((t >= 2 && t <= 8) || t == 13) << t;
        EXPECT_EQ(r.nFrameRate % 60, 0);
        EXPECT_LE(r.nGrayMax, 65535);
        EXPECT_EQ(r.nUtilization, 70);
    }
    // Mode 0, 3 T with 12 sub-frames: R = 60e6 / (8 x 3 x 76 x 2) / 12
    // = 1370.6 frames, 1320 of them whole multiples of 60.
    const ScanModeResult& r = m_ResultTable[0];
    EXPECT_EQ(r.nModeId, 0);
    EXPECT_EQ(r.nFrameRate, 1320);
    EXPECT_EQ(r.nFrameMultiple, 22);
    EXPECT_EQ(r.nRefreshRate, 1320 * 12);
    EXPECT_EQ(r.nSlotClocks, 3 * 76 * 2);
    EXPECT_EQ(r.nGrayMax, 12 * 3 * 64 * 2);
    EXPECT_NEAR(r.dDeltaKRatio, 60e6 / (8.0 * 228 * 2) / 12 / 1320 * 0.5, 1e-12);
}

TEST_F(DecoderTest, The9919SevenSubframeModeIsTimedAsOne) {
    // Mode 17: 2 T, 7 sub-frames; at scan 64 and shift 1000 only a mode timed
    // over one sub-frame fits: S = 60e6 / (64 x 60) = 15625, B = 14375, while
    // 8 sub-frames leave B = 1796.
    for (int chip : {7, 9, 11}) {
        Start(chip);
        const int n = calcRefreshRate(1000, 64, 60.0, 1.0, g_dT1, g_dT2, 60);
        ASSERT_EQ(n, 1) << chip;
        EXPECT_EQ(m_ResultTable[0].mode9919.nModeId, 17);
        EXPECT_EQ(m_ResultTable[0].nRefreshRate, 60 * 7);
        EXPECT_EQ(m_ResultTable[0].nUtilization, 92);
    }
}

// Rows of the 9930 family's tables for the tests: the built-in ones are chip
// data not carried yet. Mode, T, second T, refresh sub-frames, timing slots,
// scan range, multiple, segments, groups, Y2.
constexpr ntmodext Mode(int id, int t, int t2, int slots, int mult, int y2) {
    return ntmodext{id,      nullptr, t,       t2, slots,   slots,      nullptr, nullptr, 1,
                    64,      mult,    4,       4,  2,       slots / 10, nullptr, nullptr, y2,
                    nullptr, nullptr, nullptr, 0,  nullptr, 0,          nullptr, nullptr};
}

// n = 8 in every row; 4 groups at 40 slots.
const ntmodext kBC[] = {Mode(160, 5, 5, 40, 1, 0), Mode(170, 6, 5, 40, 1, 1),
                        Mode(218, 0, 0, 0, 0, 0)};
const ntmodext k9933[] = {Mode(150, 5, 5, 40, 1, 0), Mode(218, 0, 0, 0, 0, 0)};

// 120 modes of 40 slots, all fitting the same timing.
std::vector<ntmodext> Many9929() {
    std::vector<ntmodext> t;
    for (int id = 0; id < 120; ++id) t.push_back(Mode(id, 5, 5, 40, 1, 0));
    t.push_back(Mode(134, 0, 0, 0, 0, 0));
    return t;
}

const ntmodext* g_9929 = nullptr;

const ntmodext* Synthetic(const ntmodext* builtIn) {
    if (builtIn == ntMode9929_BC) return kBC;
    if (builtIn == ntMode9933) return k9933;
    if (builtIn == ntMode9929) return g_9929;
    return nullptr;
}

class FamilyTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        g_9929 = nullptr;
        SetScanModeTableHook(Synthetic);
        nSclk_mode = 0;
        m_nJianModeNuvalo = 0;
    }
    void TearDown() override {
        SetScanModeTableHook(nullptr);
        g_9929 = nullptr;
        DecoderTest::TearDown();
    }
    static int RowId(const ScanModeResult& r) {
        switch (nchipID) {
            case 20:
                return r.mode9931.nModeId;
            case 7:
            case 9:
            case 11:
                return r.mode9919.nModeId;
            case 8:
            case 12:
            case 17:
                return r.mode9935.nModeId;
            case 4:
            case 5:
            case 6:
            case 10:
                return r.mode.nMode;
            default:
                return r.nModeId;
        }
    }
};

struct SFamilyCase {
    const char* what;
    int chip, version, rowMode, is9933, sclkMode;
    int shift, scan;
    double sysClock, divider;
    int fieldFreq;
    std::vector<int> ids;       // kept rows in order
    int onlyRefresh;            // when non-zero, only the rows with this refresh rate
    std::array<int, 4> levels;  // level flags of every row, {-1} unchecked
    int special;                // m_nSpecial afterwards, -1 unchecked
    int firstRefresh;           // refresh rate of row 0, 0 unchecked
};

constexpr std::array<int, 4> kAny = {-1, 0, 0, 0};
constexpr std::array<int, 4> kL0 = {1, 0, 0, 0};
constexpr std::array<int, 4> kL2 = {0, 0, 1, 0};
constexpr std::array<int, 4> kL3 = {0, 0, 0, 1};

TEST_F(FamilyTest, RowsKeptPerFamily) {
    // 9930 rows at 60 MHz, divider 2, 60 Hz, scan 16: S = 1562.5, B = 742.19;
    // main test below 2152, level 0 below 742, level 2 in 787..1409, level 3
    // above 1669. Scan 49: 2 x 8 x 49 = 784; scan 50: 800, past 792.
    const std::vector<int> ids0to11 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const std::vector<int> ids9935 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18};
    const std::vector<int> ids9918 = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                      14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 32, 38, 39, 40};
    const SFamilyCase cases[] = {
        {"9933 on chip 6", 6, 0, 0, 1, 0, 100, 16, 60, 2, 60, {150}, 0, kL0, -1, 2400},
        {"9929_BC on chip 6, Y2 kept",
         6,
         0,
         0,
         0,
         0,
         100,
         16,
         60,
         2,
         60,
         {160, 170},
         0,
         kL0,
         -1,
         2400},
        {"chip 6 level 2", 6, 0, 0, 0, 0, 1000, 16, 60, 2, 60, {160, 170}, 0, kL2, -1, 0},
        {"chip 6 level 3", 6, 0, 0, 0, 0, 2000, 16, 60, 2, 60, {160, 170}, 0, kL3, -1, 0},
        {"chip 6 between levels", 6, 0, 0, 0, 0, 760, 16, 60, 2, 60, {}, 0, kAny, -1, 0},
        {"chip 6 past the main test", 6, 0, 0, 0, 0, 2200, 16, 60, 2, 60, {}, 0, kAny, -1, 0},
        {"chip 6 scan 50 within 1024",
         6,
         0,
         0,
         0,
         0,
         100,
         50,
         60,
         2,
         60,
         {160, 170},
         0,
         kL0,
         -1,
         0},
        {"v8 level 0", 4, 8, 0, 0, 0, 100, 16, 60, 2, 60, {160}, 0, kL0, -1, 0},
        {"v8 no level 2", 4, 8, 0, 0, 0, 1000, 16, 60, 2, 60, {}, 0, kAny, -1, 0},
        {"v8 no level 3", 10, 8, 0, 0, 0, 2000, 16, 60, 2, 60, {}, 0, kAny, -1, 0},
        {"v8 scan 49 within 792", 4, 8, 0, 0, 0, 100, 49, 60, 2, 60, {160}, 0, kL0, -1, 0},
        {"v8 scan 50 past 792", 4, 8, 0, 0, 0, 100, 50, 60, 2, 60, {}, 0, kAny, -1, 0},
        // Tripled scan 48: 2 x 8 x 48 = 768, 40 x 6 words, B = 247.4.
        {"v8 Y2 in mode 2", 4, 8, 2, 0, 0, 100, 16, 60, 2, 60, {160, 170}, 0, kL0, -1, 0},
        {"v8 Y2 in mode 10", 4, 8, 10, 0, 0, 100, 16, 60, 2, 60, {160, 170}, 0, kL0, -1, 0},
        {"v8 Y2 in mode 11", 10, 8, 11, 0, 0, 100, 16, 60, 2, 60, {160, 170}, 0, kL0, -1, 0},
        {"v8 no Y2 in mode 9", 10, 8, 9, 0, 0, 100, 16, 60, 2, 60, {160}, 0, kL0, -1, 0},
        // 9935 at 100 MHz, divider 1, scan 4, shift 16: every timing fits.
        {"9935 v8", 8, 8, 0, 0, 0, 16, 4, 100, 1, 60, ids0to11, 0, kAny, -1, 3840},
        {"9935B v0", 12, 0, 0, 0, 0, 16, 4, 100, 1, 60, ids0to11, 0, kAny, -1, 0},
        {"9936 v8", 17, 8, 0, 0, 0, 16, 4, 100, 1, 60, ids0to11, 0, kAny, -1, 0},
        {"9935 v9", 8, 9, 0, 0, 0, 16, 4, 100, 1, 60, ids9935, 0, kAny, -1, 0},
        {"9936 v10", 17, 10, 0, 0, 0, 16, 4, 100, 1, 60, ids9935, 0, kAny, -1, 0},
        // Scan 64, shift 1000, 50 Hz: only the 7-sub-frame mode, timed as one.
        {"9919 seven", 7, 0, 0, 0, 0, 1000, 64, 60, 1, 50, {17}, 0, kAny, 0, 350},
        {"9920 seven", 11, 0, 0, 0, 0, 1000, 64, 60, 1, 50, {17}, 0, kAny, 0, 350},
        // 9929 v3 at 60 MHz, 60 Hz, divider 5: shift 256 needs S > 1347.4, so
        // 22, 20 and 7 slots at scan 32; mode 104 (5 T, 50 slots) only when special.
        {"9929 special 2",
         4,
         3,
         0,
         0,
         1,
         256,
         32,
         60,
         5,
         60,
         {104, 128, 129, 133},
         0,
         kAny,
         2,
         3000},
        {"9929 no special without sclk mode",
         4,
         3,
         0,
         0,
         0,
         256,
         32,
         60,
         5,
         60,
         {128, 129, 133},
         0,
         kAny,
         0,
         0},
        // Scan 40, shift 160: S > 842.1; the 6 T 66-slot rows 77 and 78, not Y2 76.
        {"9929 special 1",
         4,
         3,
         0,
         0,
         1,
         160,
         40,
         60,
         5,
         60,
         {77, 78, 128, 129, 133},
         0,
         kAny,
         1,
         3960},
        // Scan 8, shift 16, divider 1: 64 x 60 Hz in table order, 84 before 83.
        {"9929 shared refresh", 4, 3, 0, 0, 0, 16, 8, 60, 1, 60, {84, 83, 86}, 3840, kAny, 0, 0},
        // 200 MHz, shift 16, scan 1: every mode fits but the T filter.
        {"9918 T filter", 2, 0, 0, 0, 0, 16, 1, 200, 1, 60, ids9918, 0, kAny, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.chip, c.version);
        m_n9739Mode = c.rowMode;
        m_n9933 = c.is9933;
        nSclk_mode = c.sclkMode;
        m_nSpecial = -7;
        const int n =
            calcRefreshRate(c.shift, c.scan, c.sysClock, c.divider, 12.0, 0.0, c.fieldFreq);
        EXPECT_EQ(n, m_nResultNum);
        std::vector<int> ids;
        for (int r = 0; r < n; ++r) {
            if (c.onlyRefresh != 0 && m_ResultTable[r].nRefreshRate != c.onlyRefresh) continue;
            ids.push_back(RowId(m_ResultTable[r]));
            if (c.levels[0] >= 0) {
                for (int k : {0, 2, 3}) EXPECT_EQ(m_ResultTable[r].nLevelFlag[k], c.levels[k]);
            }
        }
        EXPECT_EQ(ids, c.ids);
        if (c.special >= 0) {
            EXPECT_EQ(m_nSpecial, c.special);
        }
        if (c.firstRefresh != 0 && n > 0) {
            EXPECT_EQ(m_ResultTable[0].nRefreshRate, c.firstRefresh);
        }
    }
}

TEST_F(FamilyTest, SlotFactorOfTheOpenVersionsIsThatOfVersions0And2) {
    // Mode 0 (5 T, 80 slots, x4) at the worked example's scan 8 fits, but with
    // 968 - 400 = 568 words left the factor 2 x 4 gives 640 words: too many.
    struct SVersion {
        int version, rowMode;
        bool listed;
    };
    const SVersion cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, false},
                              {5, 0, false}, {7, 0, false}, {3, 0, true},
                              {4, 0, true},  {5, 7, true},  {2, 8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " mode " << c.rowMode);
        Start(4, c.version);
        m_n9739Mode = c.rowMode;
        FLEXOEADDR = 400;
        const int n = calcRefreshRate(100, 8, 60.0, 3.0, g_dT1, g_dT2, 60);
        bool listed = false;
        for (int r = 0; r < n; ++r) listed = listed || m_ResultTable[r].mode.nMode == 0;
        EXPECT_EQ(listed, c.listed);
    }
}

TEST_F(FamilyTest, AWalkStopsAtTheHundredRows) {
    const std::vector<ntmodext> many = Many9929();
    g_9929 = many.data();
    Start(4, 3);
    // 40 slots at scan 8: S = 3125, B = 2968.75; shift 100 fits every row.
    EXPECT_EQ(calcRefreshRate(100, 8, 60.0, 1.0, g_dT1, g_dT2, 60), kResultRows);
    EXPECT_EQ(m_nResultNum, kResultRows);
    EXPECT_EQ(m_ResultTable[kResultRows - 1].mode.nMode, kResultRows - 1);
}

const ntmodext* g_custom = nullptr;

const ntmodext* Custom(const ntmodext* builtIn) {
    if (builtIn == ntMode9929_BC || builtIn == ntMode9961_ori) return g_custom;
    return nullptr;
}

std::vector<int> Ids(int n) {
    std::vector<int> ids;
    for (int r = 0; r < n; ++r) {
        const ScanModeResult& row = m_ResultTable[r];
        switch (nchipID) {
            case 20:
                ids.push_back(row.mode9931.nModeId);
                break;
            case 7:
            case 9:
            case 11:
                ids.push_back(row.mode9919.nModeId);
                break;
            case 8:
            case 12:
            case 17:
                ids.push_back(row.mode9935.nModeId);
                break;
            case 4:
            case 5:
            case 6:
            case 10:
                ids.push_back(row.mode.nMode);
                break;
            default:
                ids.push_back(row.nModeId);
        }
    }
    return ids;
}

// Bounds of the 9930 family rules on one-mode tables (n = 8, 40 slots, 4
// groups unless said): at 60 MHz, divider 2, 60 Hz, scan 16 S = 1562.5 and
// B = 742.19, so the main test reads shift < int(2.9 B) = 2152 and level 3
// shift > int(2.25 B) = 1669. With 20 slots (2 groups) B = 1484.4 and the
// main test is below 4304; with multiple 2 B = 371.1, main below 1076.
TEST_F(FamilyTest, The9930FamilyBounds) {
    struct Case {
        const char* what;
        ntmodext mode;
        int rowMode, flexoe, shift;
        bool listed;
        std::array<int, 4> levels;
    } const cases[] = {
        {"last shift of the main test", Mode(160, 5, 5, 40, 1, 0), 0, 308, 2151, true, kL3},
        {"first shift past it", Mode(160, 5, 5, 40, 1, 0), 0, 308, 2152, false, kAny},
        {"160 words below 963 - 803", Mode(160, 5, 5, 40, 1, 0), 0, 802, 100, true, kL0},
        {"160 words at 963 - 803", Mode(160, 5, 5, 40, 1, 0), 0, 803, 100, false, kAny},
        {"six words a slot when tripled", Mode(160, 5, 5, 40, 1, 0), 2, 763, 100, false, kAny},
        {"four words a slot", Mode(160, 5, 5, 40, 1, 0), 0, 763, 100, true, kL0},
        {"level 3 needs three groups", Mode(160, 5, 5, 20, 1, 0), 0, 308, 4000, false, kAny},
        {"level 3 needs multiple 1", Mode(160, 5, 5, 40, 2, 0), 0, 308, 1000, false, kAny},
        {"216 past the main test", Mode(216, 5, 5, 40, 1, 0), 0, 308, 2200, true, kL2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ntmodext table[] = {c.mode, Mode(218, 0, 0, 0, 0, 0)};
        g_custom = table;
        SetScanModeTableHook(Custom);
        Start(6, 0);
        m_n9739Mode = c.rowMode;
        m_n9933 = 0;
        FLEXOEADDR = c.flexoe;
        const int n = calcRefreshRate(c.shift, 16, 60.0, 2.0, 12.0, 0.0, 60);
        ASSERT_EQ(n, c.listed ? 1 : 0);
        if (n == 1 && c.levels[0] >= 0) {
            for (int k : {0, 2, 3}) EXPECT_EQ(m_ResultTable[0].nLevelFlag[k], c.levels[k]) << k;
        }
    }
    SetScanModeTableHook(Synthetic);
}

// The new 16-to-16 mode of the 9930 at an R0 scale of 4.0 keeps the eight
// listed modes only.
TEST_F(FamilyTest, The9930NewModeKeepsItsEightModes) {
    const ntmodext table[] = {Mode(200, 5, 5, 40, 1, 0), Mode(217, 5, 5, 40, 1, 0),
                              Mode(218, 0, 0, 0, 0, 0)};
    g_custom = table;
    SetScanModeTableHook(Custom);
    Start(6, 0);
    m_n9933 = 0;
    m_nJianModeNuvalo = 1;
    usMain[1015] = 400;
    usMain[1019] = 0;
    EXPECT_EQ(Ids(calcRefreshRate(100, 16, 60.0, 2.0, 12.0, 0.0, 60)), (std::vector<int>{217}));
    usMain[1015] = 399;
    EXPECT_EQ(Ids(calcRefreshRate(100, 16, 60.0, 2.0, 12.0, 0.0, 60)),
              (std::vector<int>{200, 217}));
    SetScanModeTableHook(Synthetic);
}

// The 9961 on a one-mode table: 40 slots below 968 - FLEXOEADDR, and at
// most 396 segment lines (n = 8: scan 49 in, 50 out).
TEST_F(FamilyTest, The9961Bounds) {
    const ntmodext table[] = {Mode(10, 5, 5, 40, 1, 0), Mode(134, 0, 0, 0, 0, 0)};
    g_custom = table;
    SetScanModeTableHook(Custom);
    struct Case {
        int flexoe, scan, rows;
    } const cases[] = {{927, 16, 1}, {928, 16, 0}, {308, 49, 1}, {308, 50, 0}};
    for (const Case& c : cases) {
        Start(5, 0);
        FLEXOEADDR = c.flexoe;
        EXPECT_EQ(calcRefreshRate(16, c.scan, 200.0, 1.0, 12.0, 0.0, 60), c.rows)
            << c.flexoe << " " << c.scan;
    }
    SetScanModeTableHook(Synthetic);
}

// The 9931: mode 0 (3 T, 12 sub-frames, multiple 1) at 60 MHz, divider 2,
// scan 8, 60 Hz has S = 10416.7, B = 4947.9 and admits shift lengths below
// int(B x 12 / (2 + 6)) = 7421; the 4 T modes 13 and 14 reach scan 46, 41
// with open detection on.
TEST_F(FamilyTest, The9931Bounds) {
    Start(20, 0);
    m_nPOpen = 0;
    EXPECT_EQ(Ids(calcRefreshRate(7420, 8, 60.0, 2.0, 12.0, 0.0, 60)), (std::vector<int>{0}));
    EXPECT_EQ(calcRefreshRate(7421, 8, 60.0, 2.0, 12.0, 0.0, 60), 0);
    const std::vector<int> ids = Ids(calcRefreshRate(16, 46, 200.0, 1.0, 12.0, 0.0, 60));
    EXPECT_NE(std::find(ids.begin(), ids.end(), 13), ids.end());
    m_nPOpen = 2;
    const std::vector<int> open = Ids(calcRefreshRate(16, 46, 200.0, 1.0, 12.0, 0.0, 60));
    EXPECT_EQ(std::find(open.begin(), open.end(), 13), open.end());
    EXPECT_EQ(std::find(open.begin(), open.end(), 14), open.end());
    EXPECT_EQ(open.size() + 2, ids.size());
}

// The 9935 above version 8 needs 256 clocks a slot: at 100 MHz, scan 64,
// 60 Hz the 64-sub-frame modes of multiple 2 to 4 have 203 or fewer.
TEST_F(FamilyTest, The9935SlotsOf256Clocks) {
    Start(8, 9);
    EXPECT_EQ(Ids(calcRefreshRate(16, 64, 100.0, 1.0, 12.0, 0.0, 60)),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// The 9919 family: version 12 leaves 924 - FLEXOEADDR sub-frames, the others
// 930 - FLEXOEADDR; with FLEXOEADDR 890 the 36-sub-frame mode 0 fits only
// the second.
// Chip 11 offers the 9919 modes of more than 6 T, and those timed over one
// sub-frame: at 200 MHz, scan 1, shift 16 every mode fits, and of the table
// (multiple 1: IDs 0-12, 14-17; 2 to 4: 19-33, 34-48, 49-63 without the
// twelfth; 5: 64-73 without 70; 6 to 8: 74-80, 81-87, 88-94 without the
// fourth) the 7/18, 10/12, 8/8 and 13/8 modes and 2/7 are kept; none of the
// five 6/24 modes.
TEST_F(FamilyTest, The9920TakesMoreThanSixT) {
    Start(11, 0);
    const std::vector<int> want = {11, 14, 15, 16, 17, 29, 31, 32, 33, 44, 46,
                                   47, 48, 59, 61, 62, 63, 69, 71, 72, 73, 76,
                                   78, 79, 80, 83, 85, 86, 87, 90, 92, 93, 94};
    EXPECT_EQ(Ids(calcRefreshRate(16, 1, 200.0, 1.0, 12.0, 0.0, 60)), want);
}

TEST_F(FamilyTest, The9919SubframeLimitOfVersion12) {
    for (int version : {0, 12}) {
        Start(9, version);
        FLEXOEADDR = 890;
        const std::vector<int> ids = Ids(calcRefreshRate(16, 1, 200.0, 1.0, 12.0, 0.0, 60));
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids[0] == 0, version == 0) << version;
    }
}

// The level limits of the 9930 at 200 MHz, divider 1, 60 Hz, one mode of 40
// slots (4 groups, n = 8 unless said): each level is off when 2 x n x scan
// exceeds the smaller of 1152 - 2 x k x scan and 1024, or when the groups
// are fewer than k; level 2 lies strictly between int(1.06 B) and int(B x
// (2 - 1 / (n + 2))) at multiple 1. B = 0.95 x 200e6 / (mult x scan x 60 x
// slots): 1319.44 at scan 60, 1413.69 at 56, 1388.89 at 57, 1364.94 at 58,
// 4947.92 at 16 (20 slots: 9895.83; multiple 2: 2473.96).
TEST_F(FamilyTest, The9930LevelLimits) {
    struct Case {
        const char* what;
        int high, slots, mult, scan, shift;
        bool listed;
        std::array<int, 4> levels;
    } const cases[] = {
        {"n 9, scan 60: 1080 words past 1024 for level 0", 5, 40, 1, 60, 100, false, kAny},
        {"n 9, scan 56: 1008 words", 5, 40, 1, 56, 100, true, kL0},
        {"scan 57: 912 words within 1152 - 228 for level 2", 4, 40, 1, 57, 2000, true, kL2},
        {"scan 58: 928 words past 1152 - 232", 4, 40, 1, 58, 2000, false, kAny},
        {"two groups allow level 2", 4, 20, 1, 16, 15000, true, kL2},
        {"int(1.06 B) = 5244 itself is not level 2", 4, 40, 1, 16, 5244, false, kAny},
        {"5245 is", 4, 40, 1, 16, 5245, true, kL2},
        {"level 2 needs multiple 1", 4, 40, 2, 16, 3000, false, kAny},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ntmodext mode = Mode(160, 5, 5, c.slots, c.mult, 0);
        mode.nHighBits = c.high;
        const ntmodext table[] = {mode, Mode(218, 0, 0, 0, 0, 0)};
        g_custom = table;
        SetScanModeTableHook(Custom);
        Start(6, 0);
        m_n9739Mode = 0;
        m_n9933 = 0;
        FLEXOEADDR = 308;
        const int n = calcRefreshRate(c.shift, c.scan, 200.0, 1.0, 12.0, 0.0, 60);
        ASSERT_EQ(n, c.listed ? 1 : 0);
        if (n == 1 && c.levels[0] >= 0) {
            for (int k : {0, 2, 3}) EXPECT_EQ(m_ResultTable[0].nLevelFlag[k], c.levels[k]) << k;
        }
    }
    SetScanModeTableHook(Synthetic);
}

// The 9929 in the tripled row-decoder modes counts three times the scan
// against the scan range and the slots against the OE words, and skips a
// second T count of 9 in mode 2 (and in mode 0 up to version 2). Mode 1:
// 5 T, 40 slots, scan up to 30; mode 2: second T count 9. 200 MHz, divider
// 1, 60 Hz, shift 100: the timing fits throughout.
TEST_F(FamilyTest, The9929TripledModesAndHighSecondT) {
    ntmodext narrow = Mode(1, 5, 5, 40, 1, 0);
    narrow.nScanMax = 30;
    const ntmodext table[] = {narrow, Mode(2, 9, 9, 40, 1, 0), Mode(134, 0, 0, 0, 0, 0)};
    g_9929 = table;
    struct Case {
        const char* what;
        int version, rowMode, scan, flexoe;
        std::vector<int> ids;
    } const cases[] = {
        {"mode 0, version 3", 3, 0, 10, 308, {1, 2}},
        {"mode 0, version 2 skips the second T of 9", 2, 0, 10, 308, {1}},
        {"mode 2: scan 30 in range, second T of 9 skipped", 3, 2, 10, 308, {1}},
        {"mode 2: scan 33 past 30", 3, 2, 11, 308, {}},
        {"mode 10 keeps the second T of 9", 3, 10, 10, 308, {1, 2}},
        {"mode 2: 3 x 40 slots within 968 - 848", 3, 2, 10, 848, {1}},
        {"mode 2: 3 x 40 slots past 968 - 849", 3, 2, 10, 849, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(4, c.version);
        m_n9739Mode = c.rowMode;
        FLEXOEADDR = c.flexoe;
        EXPECT_EQ(Ids(calcRefreshRate(100, c.scan, 200.0, 1.0, 12.0, 0.0, 60)), c.ids);
    }
}

// The 9935 in a tripled row-decoder mode times three times the scan: at 100
// MHz, scan 22, 60 Hz the modes of multiple 2 to 4 keep 256 clocks a slot
// only at scan 22 itself (S = 100e6 / (m x 22 x 60 x 64) = 591.9 / m), not
// at 66 (197.3 / m).
TEST_F(FamilyTest, The9935TripledScan) {
    Start(8, 9);
    m_n9739Mode = 0;
    EXPECT_EQ(Ids(calcRefreshRate(16, 22, 100.0, 1.0, 12.0, 0.0, 60)),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18}));
    m_n9739Mode = 10;
    EXPECT_EQ(Ids(calcRefreshRate(16, 22, 100.0, 1.0, 12.0, 0.0, 60)),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// The 9919's sub-frame count must lie below the limit less FLEXOEADDR: the
// 36 sub-frames of mode 0 fit 930 - 893 = 37, not 930 - 894 = 36.
TEST_F(FamilyTest, The9919SubframeLimitIsExclusive) {
    for (int flexoe : {893, 894}) {
        Start(9, 0);
        FLEXOEADDR = flexoe;
        const std::vector<int> ids = Ids(calcRefreshRate(16, 1, 200.0, 1.0, 12.0, 0.0, 60));
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids[0] == 0, flexoe == 893) << flexoe;
    }
}

// The 9931 walks its table up to the terminator 18, so the small-OE mode 17
// is offered; the 9928 (initialised as chip 13) walks its own three modes in
// their order. 200 MHz, divider 1, 60 Hz, scan 8, shift 16 fit them all.
TEST_F(FamilyTest, The9931And9928Tables) {
    Start(20, 0);
    EXPECT_EQ(Ids(calcRefreshRate(16, 8, 200.0, 1.0, 12.0, 0.0, 60)),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 12, 13, 14, 15, 16, 17}));
    Start(13, 0);
    ASSERT_EQ(nchipID, 20);
    EXPECT_EQ(Ids(calcRefreshRate(16, 8, 200.0, 1.0, 12.0, 0.0, 60)),
              (std::vector<int>{0, 17, 16}));
}

// The 9919, 9961 and 9929 branches set the special-mode code (0 outside the
// 9929's two timings); the 9930, 9935, 9931 and 9918 branches keep it.
TEST_F(FamilyTest, SpecialModeCodeByBranch) {
    for (int chip : {7, 5, 4, 6, 8, 20, 1}) {
        Start(chip, 0);
        m_n9739Mode = 0;
        m_nSpecial = 2;
        calcRefreshRate(16, 8, 200.0, 1.0, 12.0, 0.0, 60);
        const bool sets = chip == 7 || chip == 5 || chip == 4;
        EXPECT_EQ(m_nSpecial, sets ? 0 : 2) << chip;
    }
}

// The 9926 takes no mode with a second T count of 9 or more, the 9929 does
// (version 3, row-decoder mode 0, generous timing).
TEST_F(FamilyTest, The9926SkipsTheHighSecondTCounts) {
    SetScanModeTableHook(nullptr);
    Start(4, 3);
    const std::vector<int> all = Ids(calcRefreshRate(16, 8, 200.0, 1.0, 12.0, 0.0, 60));
    std::vector<int> high;
    for (int r = 0; r < m_nResultNum; ++r)
        if (m_ResultTable[r].mode.nT2 >= 9) high.push_back(m_ResultTable[r].mode.nMode);
    ASSERT_FALSE(high.empty());
    Start(10, 3);
    const std::vector<int> ids = Ids(calcRefreshRate(16, 8, 200.0, 1.0, 12.0, 0.0, 60));
    EXPECT_EQ(ids.size() + high.size(), all.size());
    for (int id : high) EXPECT_EQ(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    SetScanModeTableHook(Synthetic);
}

// The 9918 family with a row overhead dT2 = 2: mode 0 (3 T, 12 sub-frames)
// at 200 MHz, shift 1000, divider 1, scan 1 has R = 200e6 / (3 x 1012 + 2)
// / 12 = 5486.1, frame rate 91 x 60 = 5460 and (3 + 2) x 1012 = 5060 slot
// clocks; mode 3 (3 T, 32 sub-frames) would have 96000 grey steps, held to
// 65535.
TEST_F(FamilyTest, The9918RowOverheadAndGreyCap) {
    Start(2, 0);
    const int n = calcRefreshRate(1000, 1, 200.0, 1.0, 12.0, 2.0, 60);
    ASSERT_GE(n, 4);
    ASSERT_EQ(m_ResultTable[0].nModeId, 0);
    EXPECT_EQ(m_ResultTable[0].nFrameRate, 5460);
    EXPECT_EQ(m_ResultTable[0].nSlotClocks, 5060);
    EXPECT_EQ(m_ResultTable[0].nGrayMax, 36000);
    ASSERT_EQ(m_ResultTable[3].nModeId, 3);
    EXPECT_EQ(m_ResultTable[3].nGrayMax, 65535);
}

}  // namespace
