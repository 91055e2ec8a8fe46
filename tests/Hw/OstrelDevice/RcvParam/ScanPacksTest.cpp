// Scan-table packs: which table goes out and in how many 1024-byte packs.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"

namespace {

// Configures a receiving card for each case, asks CSendAndSaveRcvParam::GetScanTable for its packs
// and checks which table was chosen and how it was cut. ExpectedTable builds the reference from
// the same CHWParamRcvGeneral, so the test proves the choice and the cut, not the table's
// contents. Chip, flags and custom bytes must therefore be set before ExpectedTable runs. Payload
// starts at byte 4 of a pack, and byte 3 holds the pack index.
struct SScanCase {
    const char* name;
    int chip;
    bool highRefresh, custom;
    int count;
};

// The 2048 bytes of the table the configuration gives for the case.
std::vector<uint8_t> ExpectedTable(CHWParamRcvGeneral& g, const SScanCase& c) {
    std::vector<uint8_t> out(2048, 0);
    // The order of these branches is the precedence under test: high refresh beats a custom table,
    // which beats the chip's own form. Chip 162 with a custom table thus expects the custom bytes,
    // not the extended table.
    if (c.highRefresh) {
        SScanTable t{};
        t.Clear();
        g.CalScanTalbeForCalibration(t, g.m_frameRateScale);
        std::memcpy(out.data(), t.data, 2048);
    } else if (c.custom) {
        std::memcpy(out.data(), g.GetCustomScanTable()->data, 2048);
    } else if (c.chip == 162) {
        SScanTableEx t{};
        t.PresetHead();
        g.CalScanTalbe(t);
        std::memcpy(out.data(), t.data, 2048);
    } else if (c.chip == 164) {
        SScanTableEx_5124 t{};
        t.PresetHead();
        g.CalScanTalbe(t);
        std::memcpy(out.data(), t.data, 2048);
    } else {
        SScanTable t{};
        t.Clear();
        g.CalScanTalbe(t);
        std::memcpy(out.data(), t.data, 2048);
    }
    return out;
}

TEST(ScanTablePacks, SourceAndPackCountByChip) {
    const SScanCase cases[] = {
        {"ordinary chip: one pack", 17, false, false, 1},
        {"FM6128: two packs of one table", 120, false, false, 2},
        {"custom table of an FM6128: two packs", 120, false, true, 2},
        {"custom table of another chip: one pack", 17, false, true, 1},
        {"double buffer: the extended table in two packs", 162, false, false, 2},
        {"MBI5124 scanning: two packs", 164, false, false, 2},
        {"high refresh: the calibration table alone", 162, true, false, 1},
        {"LS9917: two packs of one table", 153, false, false, 2},
        {"custom table of an LS9917: one pack", 153, false, true, 1},
        {"DP3263: two packs of one table", 116, false, false, 2},
        {"custom table of a DP3263: two packs", 116, false, true, 2},
        {"custom table wins over the double buffer: one pack", 162, false, true, 1},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral g;
        g.SetChipType(static_cast<uint16_t>(c.chip));
        g.m_scanMethod = 2;
        g.m_bHighRefresh = c.highRefresh;
        if (c.chip == 116) {
            // A DP3263 table exists for 32 segments and a low gray level of 1.
            g.SetSumChipCurrent(32);
            g.m_chipCustomPlus.data[25] = 0x02;
        }
        if (c.custom) {
            g.m_bCustomScanTable = true;
            // Neighbouring bytes differ, so a payload shifted by one byte fails the comparison.
            // The value wraps at 256: i = 51 gives 258, stored as 2.
            for (int i = 0; i < 2048; ++i)
                g.GetCustomScanTable()->data[i] = static_cast<uint8_t>(i * 5 + 3);
        }
        const std::vector<uint8_t> table = ExpectedTable(g, c);
        CSendAndSaveRcvParam packs(&g);
        SScanTablePack p[2];
        // Zeroing both packs lets the one-pack cases tell an untouched second pack from a written
        // one.
        std::memset(p, 0, sizeof p);
        p[0].data[0] = p[1].data[0] = 24;
        int count = 0;
        ASSERT_EQ(packs.GetScanTable(p, &count), RC_OK) << c.name;
        EXPECT_EQ(count, c.count) << c.name;
        EXPECT_EQ(std::memcmp(p[0].data + 4, table.data(), 1024), 0) << c.name;
        EXPECT_EQ(p[0].data[3], 0) << c.name;
        if (c.count == 2) {
            EXPECT_EQ(p[1].data[3], 1) << c.name;
            EXPECT_EQ(std::memcmp(p[1].data + 4, table.data() + 1024, 1024), 0) << c.name;
        } else {
            EXPECT_EQ(p[1].data[3], 0) << c.name;
            // Byte 100 is payload offset 96. For a custom table, a stray second pack would put
            // table byte 1120 here, 5603 modulo 256 = 227, and not 0.
            EXPECT_EQ(p[1].data[100], 0) << c.name;
        }

        // The one-pack form takes the first 1024 bytes of the same choice,
        // except that it knows no double-buffer form.
        if (c.chip != 162 && c.chip != 164) {
            SScanTablePack one;
            std::memset(one.data, 0, sizeof one.data);
            ASSERT_EQ(packs.GetScanTable(&one), RC_OK);
            EXPECT_EQ(std::memcmp(one.data + 4, table.data(), 1024), 0) << c.name;
        }
    }
}

}  // namespace
