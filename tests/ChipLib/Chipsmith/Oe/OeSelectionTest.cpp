// Selection of a scan mode's OE routine and bit table, the OE back-up and
// the OE step of the dispatcher.
#include <algorithm>
#include <cstring>

#include "OeFixture.h"
#include "ScanModes.h"

namespace {

const ntmodext& Row(const ntmodext* table, int id, int end) {
    const ntmodext* p = table;
    while (p->nMode != id && p->nMode != end) ++p;
    EXPECT_EQ(p->nMode, id);
    return *p;
}

ntmodext Record(int id, int high, int mid, int low, int groups, const int32_t* shift) {
    ntmodext m{};
    m.nMode = id;
    m.nT = high + 1;
    m.nSub = (high + mid + low) * groups;
    m.nHighBits = high;
    m.nMidBits = mid;
    m.nLowSlots = low;
    m.nGroups = groups;
    m.pShiftTbl = shift;
    return m;
}

TEST_F(OeTest, BitTableOfThe22BitMode) {
    ntmodext m = Record(93, 4, 4, 2, 6, T5_60_22B_SHIFTTBL);
    EXPECT_EQ(calc9929modebyshift(&m), 0);
    std::memset(calcbittable, 0xff, sizeof(calcbittable));
    calc_Bit_tbl_by_shift_tbl(m.pShiftTbl, calcbittable, 4, 4, 2, 6, 0, &calc_bits_tbl_data);
    const int last[12] = {7, 9, 19, 18, 19, 17, 19, 18, 19, 16, 15, 11};
    for (int r = 0; r < 12; ++r) {
        const int32_t* row = calcbittable + r * 5;
        EXPECT_EQ(row[0], 22);
        EXPECT_EQ(row[1], 20);
        EXPECT_EQ(row[2], 21);
        EXPECT_EQ(row[3], 23);
        EXPECT_EQ(row[4], last[r]) << "row " << r;
    }
    EXPECT_EQ(calcbittable[60 * 5], -1) << "60 rows of 5";
    EXPECT_EQ(calc_bits_tbl_data.sequence_length, 60);
    EXPECT_EQ(calc_bits_tbl_data.high_count, 4);
    EXPECT_EQ(calc_bits_tbl_data.mid_bits[3], 16);

    // The 9961 selection picks the 22-bit routine and its table for mode 93.
    ntmodext other = Record(93, 4, 4, 2, 6, nullptr);
    other.pOeCalc3lv = oecalc_nt_m_lv3;
    sc9961setoecalcjianNuvalo(&other, 1.0);
    EXPECT_EQ(other.pShiftTbl, T5_60_22B_SHIFTTBL);
    EXPECT_EQ(other.pOeCalc3lv, &oecalc_5t_60_22B_);
    EXPECT_EQ(other.pBitTbl, calcbittable);
    EXPECT_EQ(calcbittable[4], 7);
}

TEST_F(OeTest, CompactAndRepeatedLayoutsGiveOneBitTable) {
    // The Nuvalo 5 T compact table spelled out block by block.
    const int32_t pairs[6][2] = {{0, 1}, {4, 7}, {6, 7}, {2, 3}, {5, 7}, {6, 7}};
    int32_t repeated[60];
    for (int k = 0; k < 6; ++k) {
        const int32_t head[8] = {14, 12, 13, 15, 11, 10, 9, 8};
        std::copy(head, head + 8, repeated + 10 * k);
        repeated[10 * k + 8] = pairs[k][0];
        repeated[10 * k + 9] = pairs[k][1];
    }
    ntmodext compact = Record(175, 4, 4, 2, 6, T5_60_BC_O_SHIFT_Nuvalo);
    ntmodext spread = Record(175, 4, 4, 2, 6, repeated);
    EXPECT_EQ(calc9929modebyshift(&compact), 1);
    EXPECT_EQ(calc9929modebyshift(&spread), 0);
    sc9929setoecalc(&compact, 1.0);
    const std::vector<int32_t> fromCompact(calcbittable, calcbittable + 300);
    sc9929setoecalc(&spread, 1.0);
    EXPECT_EQ(std::vector<int32_t>(calcbittable, calcbittable + 300), fromCompact);
    for (int r = 0; r < 60; ++r) {
        EXPECT_EQ(calcbittable[r * 5], 14);
        EXPECT_EQ(calcbittable[r * 5 + 3], 15);
    }
    // One group is never compact; nor is a missing record.
    ntmodext single = Record(1, 4, 4, 2, 1, T5_60_BC_O_SHIFT_Nuvalo);
    EXPECT_EQ(calc9929modebyshift(&single), 0);
    EXPECT_EQ(calc9929modebyshift(nullptr), 0);

    // Middle bits with three of them count from one below the lowest.
    const int32_t shift[8] = {15, 14, 13, 12, 11, 10, 3, 2};
    calc_Bit_tbl_by_shift_tbl(shift, calcbittable, 3, 3, 2, 1, 0, &calc_bits_tbl_data);
    const int last[8] = {2, 3, 12, 11, 12, 10, 12, 11};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(calcbittable[r * 4 + 3], last[r]) << r;
}

TEST_F(OeTest, BitTableLayoutsItCannotHoldAreRefused) {
    int32_t shift[64] = {};
    struct SLayout {
        const char* name;
        int high, mid, low, groups;
    };
    const SLayout bad[] = {
        {"16 high and middle bits", 12, 4, 1, 1},
        {"no middle bit", 4, 0, 2, 4},
        {"more than 1024 sub-frames", 3, 3, 2, 129},
        {"more than 4096 entries", 7, 4, 2, 50},
    };
    for (const auto& c : bad) {
        std::memset(calcbittable, 0x7f, sizeof(calcbittable));
        calc_Bit_tbl_by_shift_tbl(shift, calcbittable, c.high, c.mid, c.low, c.groups, 1,
                                  &calc_bits_tbl_data);
        EXPECT_EQ(calcbittable[0], 0x7f7f7f7f) << c.name;
        ntmodext m = Record(1, c.high, c.mid, c.low, c.groups, shift);
        m.pBitTbl = calcbittable;
        sc9929setoecalc(&m, 1.0);
        EXPECT_EQ(m.pBitTbl, nullptr) << c.name << ": the OE routine then refuses it";
    }
    ntmodext end = Row(ntMode9929, 134, 134);
    sc9929setoecalcjian(&end, 1.0);
    EXPECT_EQ(end.pBitTbl, nullptr);
    sc9929setoecalc(nullptr, 1.0);
    sc9929setoecalcjianNuvalo(nullptr, 5.0);
    sc9961setoecalcjianNuvalo(nullptr, 1.0);
}

TEST_F(OeTest, NuvaloSelectionByModeAndR0Scale) {
    struct SPick {
        int id;
        double r0;
        OeCalcFn expected;
        bool nuvaloShift;
        bool keep = false;  // the record's own routine stays
    };
    const SPick picks[] = {
        {175, 4.0, oecalc_nt_m_lv3_Nuvalo, false}, {169, 4.0, oecalc_nt_m_lv3_Nuvalo, false},
        {179, 4.0, oecalc_nt_m_lv3_Nuvalo, false}, {178, 5.0, oecalc_nt_m_lv3_Nuvalo, false},
        {175, 3.99, oecalc_5t_60_Nuvalo, true},    {169, 1.0, oecalc_5t_60_Nuvalo, true},
        {179, 1.0, oecalc_3t_56_Nuvalo, false},    {178, 1.0, oecalc_4t_56_Nuvalo, false},
        {170, 1.0, nullptr, false, true},          {84, 3.0, nullptr, false, true},
        {0, 1.0, oecalc_nt_m_lv3_Nuvalo, false},   {170, 4.0, oecalc_nt_m_lv3_Nuvalo, false},
    };
    int32_t own[60];
    std::copy(T5_60_22B_SHIFTTBL, T5_60_22B_SHIFTTBL + 60, own);
    for (int i = 0; i < 60; ++i) own[i] -= 8;  // bits 14..15 high, a plain 16-bit table
    for (const auto& p : picks) {
        ntmodext m = Record(p.id, 4, 4, 2, 6, own);
        m.pOeCalc3lv = oecalc_nt_m_dn_3lv;
        sc9929setoecalcjianNuvalo(&m, p.r0);
        EXPECT_EQ(m.pOeCalc3lv, p.keep ? oecalc_nt_m_dn_3lv : p.expected) << p.id << " at " << p.r0;
        EXPECT_EQ(m.pShiftTbl, p.nuvaloShift ? T5_60_BC_O_SHIFT_Nuvalo : own) << p.id;
        EXPECT_EQ(m.pBitTbl, calcbittable) << p.id;
        EXPECT_EQ(calcbittable[0], 14) << p.id;
        EXPECT_EQ(calcbittable[4], p.nuvaloShift ? 7 : own[59]) << p.id;
    }
}

TEST_F(OeTest, BackUpOfTheOeTable) {
    std::vector<int32_t> values(8192);
    for (int i = 0; i < 8192; ++i) values[i] = i + 1;
    std::fill(sc9929_bak_oetbl, sc9929_bak_oetbl + 8192, -3);
    struct SBak {
        int periods, subframes, colours, rc;
    };
    const SBak refused[] = {{1, 60, 3, -1}, {17, 60, 3, -1}, {5, 0, 3, -1},
                            {5, 60, 0, -1}, {5, 60, 4, -1},  {16, 200, 3, -1}};
    for (const auto& c : refused) {
        EXPECT_EQ(bak_oetbl(values.data(), c.periods, c.subframes, c.colours), c.rc)
            << c.periods << " " << c.subframes << " " << c.colours;
        EXPECT_EQ(sc9929_bak_oetbl[0], -3);
    }
    EXPECT_EQ(bak_oetbl(nullptr, 5, 60, 3), -1);
    EXPECT_EQ(bak_oetbl(values.data(), 5, 60, 3), 0);
    EXPECT_EQ(get_bakoetbl(), sc9929_bak_oetbl);
    EXPECT_EQ(get_bakoetbl()[0], 1);
    EXPECT_EQ(get_bakoetbl()[899], 900);
    EXPECT_EQ(get_bakoetbl()[900], -3);
    // The largest table the back-up holds: 16 x 170 x 3 = 8160 entries.
    EXPECT_EQ(bak_oetbl(values.data(), 16, 170, 3), 0);
    EXPECT_EQ(get_bakoetbl()[8159], 8160);
    EXPECT_EQ(get_bakoetbl()[8160], -3);
}

// Records the arguments an OE routine was called with.
struct SCall {
    int calls = 0, seg = 0, minPulse = 0, fix = 0;
    double x = 0;
    int32_t* table = nullptr;
    ntmodext* mode = nullptr;
    int32_t* order = reinterpret_cast<int32_t*>(1);
    int result = 0;
};
SCall g_normal, g_three;

int Spy(SCall& c, int seg, int minPulse, int fix, double x, int32_t* table, ntmodext* mode,
        int32_t* order) {
    c = {c.calls + 1, seg, minPulse, fix, x, table, mode, order, c.result};
    if (c.result != 0) return c.result;
    for (int i = 0; i < 3 * mode->nSub * mode->nT; ++i) table[i] = 9000;
    return 0;
}
int SpyNormal(int a, int b, int c, double d, int32_t* e, ntmodext* f, int32_t* g) {
    return Spy(g_normal, a, b, c, d, e, f, g);
}
int SpyThree(int a, int b, int c, double d, int32_t* e, ntmodext* f, int32_t* g) {
    return Spy(g_three, a, b, c, d, e, f, g);
}

TEST_F(OeTest, DispatcherCallsTheRoutineTheModeNames) {
    struct SStep {
        const char* name;
        int nT, nT2, jian, nuvalo;
        double clocks, deltaK;
        uint16_t word1015, word1019;
        int seg, fix;
        double x;
    };
    const SStep steps[] = {
        {"normal path", 5, 5, 0, 0, 16000, 0.99996, 130, 3, 15998, 3, 1.3},
        {"jian path", 5, 5, 1, 0, 1000, 1.0, 250, 19, 1000, 19, 2.5},
        {"Nuvalo jian path", 5, 5, 1, 1, 1000, 1.0, 99, 20, 1000, 0, 1.0},
        {"no second T: 16382", 5, 5, 0, 0, 20000, 1.0, 100, 0, 16382, 0, 1.0},
        {"one less: up to 32764", 5, 4, 0, 0, 40000, 1.0, 100, 0, 32764, 0, 1.0},
        {"one less, below the cap", 5, 4, 0, 0, 30000, 1.0, 100, 0, 30000, 0, 1.0},
        {"four less: up to 65528", 5, 1, 0, 0, 70000, 1.0, 100, 0, 65528, 0, 1.0},
        {"two less: unchanged", 5, 3, 0, 0, 70000, 1.0, 100, 0, 70000, 0, 1.0},
    };
    for (const auto& c : steps) {
        SetUp();
        g_normal = g_three = SCall{};
        m_nPulse = 6;
        m_nMinPulse = 9;
        m_nJianMode = c.jian;
        m_nJianModeNuvalo = c.nuvalo;
        m_dDeltaK = c.deltaK;
        usMain[1015] = c.word1015;
        usMain[1019] = c.word1019;
        ntmodext m = Row(ntMode9929, 6, 134);  // 5 T, 60 sub-frames
        m.nT = c.nT;
        m.nT2 = c.nT2;
        m.pOeCalc = SpyNormal;
        m.pOeCalc3lv = SpyThree;
        m.nMode = 170;  // keeps its own routine on the Nuvalo path
        ASSERT_EQ(sc9929calcoe(&m, c.clocks, table.data(), 8192), 0) << c.name;
        const SCall& call = c.jian ? g_three : g_normal;
        EXPECT_EQ((c.jian ? g_normal : g_three).calls, 0) << c.name;
        EXPECT_EQ(call.calls, 1) << c.name;
        EXPECT_EQ(call.seg, c.seg) << c.name;
        EXPECT_EQ(call.minPulse, 15) << c.name;
        EXPECT_EQ(call.fix, c.fix) << c.name;
        EXPECT_DOUBLE_EQ(call.x, c.x) << c.name;
        EXPECT_EQ(call.table, table.data()) << c.name;
        EXPECT_EQ(call.mode, &m) << c.name;
        EXPECT_EQ(call.order, nullptr) << c.name;
        EXPECT_EQ(m.pBitTbl, calcbittable) << c.name;
        // Plane 0 is capped at 8191, the others are not.
        EXPECT_EQ(table[0], 8191) << c.name;
        EXPECT_EQ(table[60 * 5 - 1], 8191) << c.name;
        EXPECT_EQ(table[60 * 5], 9000) << c.name;
    }

    // A real routine through the table: mode 6 with the worked inputs.
    SetUp();
    usMain[1015] = 130;
    usMain[1019] = 3;
    m_nMinPulse = 15;
    ntmodext m = Row(ntMode9929, 6, 134);
    ASSERT_EQ(sc9929calcoe(&m, 1000, table.data(), 8192), 0);
    std::vector<int32_t> direct(8192, -7);
    ntmodext copy = Row(ntMode9929, 6, 134);
    sc9929setoecalc(&copy, 1.3);
    oecalc_nt_m(1000, 20, 3, 1.3, direct.data(), &copy, nullptr);
    EXPECT_EQ(direct, table);
}

TEST_F(OeTest, DispatcherPassesRefusalsOn) {
    ntmodext m = Row(ntMode9929, 6, 134);
    m.pOeCalc = SpyNormal;
    g_normal = SCall{};
    g_normal.result = kOeRefused;
    EXPECT_EQ(sc9929calcoe(&m, 100000, table.data(), 8192), kOeRefused);
    EXPECT_EQ(g_normal.calls, 1);
    EXPECT_EQ(table[0], -7) << "nothing capped after a failure";

    g_normal = SCall{};
    EXPECT_EQ(sc9929calcoe(&m, 1000, table.data(), 3 * 60 * 5 - 1), kOeRefused) << "short table";
    EXPECT_EQ(sc9929calcoe(&m, 1000, nullptr, 8192), kOeRefused);
    EXPECT_EQ(sc9929calcoe(nullptr, 1000, table.data(), 8192), kOeRefused);
    EXPECT_EQ(g_normal.calls, 0);
    m.pOeCalc = nullptr;
    EXPECT_EQ(sc9929calcoe(&m, 1000, table.data(), 8192), kOeRefused) << "no routine";
    ntmodext end = Row(ntMode9929, 134, 134);
    EXPECT_EQ(sc9929calcoe(&end, 1000, table.data(), 8192), kOeRefused) << "end row";
    // A record outside the routine's domain: the failure reaches the caller.
    WorkedCase();
    std::replace(bits.begin(), bits.end(), 15, 3);
    int32_t shift[60];
    for (int i = 0; i < 60; ++i) shift[i] = i % 10 == 0 ? 3 : 15 - i % 10;  // no bit 15
    mode.pShiftTbl = shift;
    mode.nHighBits = 4;
    mode.nMidBits = 4;
    mode.nLowSlots = 2;
    mode.nGroups = 6;
    mode.nSub = 60;
    mode.pOeCalc = oecalc_nt_m;
    EXPECT_EQ(sc9929calcoe(&mode, 1000, table.data(), 8192), kOeRefused);
}

}  // namespace
