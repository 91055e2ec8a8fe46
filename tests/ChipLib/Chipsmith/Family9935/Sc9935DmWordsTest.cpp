// DM words of the 16-to-16 tables, the checks and the gamma look-ups.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "configDLL6619.h"
#include "sc9935.h"

namespace {

// The jian-mode tables of the supplemented OE/R0 example.
std::unique_ptr<sc9935_16t16> JianTables() {
    auto b = std::make_unique<sc9935_oecalc_blk>();
    auto r = std::make_unique<sc9935_16t16>();
    b->line_num = 32;
    b->oe_max_num = 32;
    b->first_oe = 10;
    b->oe_total = 1180;
    b->base_oe = 4;
    b->min_oe = 20;
    b->oe_unit = 2.0;
    b->gamma = 2.2;
    b->sup_limit = 8;
    m_n16to16Mode = 1;
    init_9935_diff_delta(b.get());
    EXPECT_EQ(Calc9935OeR0_all_new_v1_sup_v2_test(b.get(), r.get(), 0, 0), kSc9935Ok);
    EXPECT_EQ(sc9935_16t16_calc_new_v2_sup_test(b.get(), r.get()), kSc9935Ok);
    m_n16to16Mode = 0;
    return r;
}

TEST(Sc9935DmWords, FineCodePairPacking) {
    auto r = std::make_unique<sc9935_16t16>();
    r->time_code[5] = 0x3FF;
    r->time_code[517] = 0x155;
    r->line_order[5] = 0x2A;
    r->line_order[63] = 0x3F;
    r->time_code[100] = 1;
    ASSERT_EQ(format_dm_data_new_uni_v2(r.get()), kSc9935Ok);
    EXPECT_EQ(r->dm_time_code[10], 0x53FF);
    EXPECT_EQ(r->dm_time_code[11], 0x15 | (0x2A << 8));
    EXPECT_EQ(r->dm_time_code[201], 0x3F << 8);  // e 100: line_order 63
    ASSERT_EQ(format_dm_data_new_v1(r.get()), kSc9935Ok);
    EXPECT_EQ(r->dm_time_code[201], r->line_order[100 % 64] << 8);
    EXPECT_EQ(format_dm_data_new_uni_9936(nullptr), kSc9935NullRecord);
}

// The older format packs a step word and a segment word into four words:
// X = 0xABCD + (3 << 16), Y = 0x7A5F3 >> 2 = 0x1E97C.
TEST(Sc9935DmWords, OlderFormatQuadWords) {
    auto r = std::make_unique<sc9935_16t16>();
    r->seg_scale[3] = 0xABCD;
    r->seg_code[3] = 0x7A5F3;
    r->seg_scale[255] = 77;
    r->seg_scale[256] = 88;
    for (int& v : r->dm_seg_scale) v = -1;
    ASSERT_EQ(format_dm_data_new_v1(r.get()), kSc9935Ok);
    const std::vector<int> quad(r->dm_seg_code + 12, r->dm_seg_code + 16);
    EXPECT_EQ(quad, (std::vector<int>{0xABCD, 3, 0xE97C, 1}));
    EXPECT_EQ(r->dm_seg_scale[255], 77);
    EXPECT_EQ(r->dm_seg_scale[256], -1);
}

// Words 2048 to 6143 of the image as the entries copy them, read back.
TEST(Sc9935DmWords, ImageBlocksDecodeBackToTheTables) {
    auto r = JianTables();
    for (int& v : r->dm_seg_scale) v = -1;
    ASSERT_EQ(format_dm_data_new_uni_v2(r.get()), kSc9935Ok);
    std::vector<uint16_t> image(32768, 0);
    for (int w = 0; w < 1024; ++w) {
        image[2048 + w] = static_cast<uint16_t>(r->dm_time_code[w]);
        image[3072 + w] = static_cast<uint16_t>(r->dm_seg_scale[w]);
        image[4096 + w] = static_cast<uint16_t>(r->dm_seg_code[w]);
    }
    for (int e = 0; e < 512; ++e) {
        const int lo = image[2048 + 2 * e], hi = image[2048 + 2 * e + 1];
        EXPECT_EQ(lo & 0xFFF, r->time_code[e]) << e;
        EXPECT_EQ((lo >> 12) | ((hi & 0xFF) << 4), r->time_code[e + 512]) << e;
        EXPECT_EQ(hi >> 8, r->line_order[e < 63 ? e : 63]) << e;
        EXPECT_EQ(image[4096 + 2 * e] | (image[4096 + 2 * e + 1] << 16), r->seg_code[e]) << e;
    }
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 64; ++k) EXPECT_EQ(image[3072 + 64 * c + k], r->seg_scale[k]);
    EXPECT_EQ(r->dm_seg_scale[192], -1);  // the rest is not written

    // Version 3 copies the sample codes instead.
    for (int w = 0; w < 1024; ++w) {
        image[2048 + w] = static_cast<uint16_t>(r->dm_idx_code[w]);
        image[3072 + w] = static_cast<uint16_t>(r->dm_idx_code_2[w]);
        image[4096 + 2 * w] = static_cast<uint16_t>(r->dm_idx_code_3[w] & 0xFFFF);
        image[4096 + 2 * w + 1] = static_cast<uint16_t>(r->dm_idx_code_3[w] >> 16);
    }
    for (int e = 0; e < 512; ++e) {
        EXPECT_EQ(image[2048 + 2 * e], r->idx_code[e]);
        EXPECT_EQ(image[2048 + 2 * e + 1], r->idx_code[e + 512]);
    }
    for (int e = 0; e < 1024; ++e) {
        EXPECT_EQ(image[3072 + e], r->idx_code[1024 + e]);
        EXPECT_EQ(image[4096 + 2 * e] | (image[4096 + 2 * e + 1] << 16), r->idx_code[2048 + e]);
    }

    ASSERT_EQ(format_dm_data_new_uni_9936(r.get()), kSc9935Ok);
    for (int k = 0; k < 512; ++k) EXPECT_EQ(r->dm_seg_scale[k], r->seg_scale[k]);
}

TEST(Sc9935DmWords, JianCheckAgreesWithTheGrayCodes) {
    auto r = JianTables();
    ASSERT_EQ(check9935_16t16_new_v2(r.get()), kSc9935Ok);
    for (int g = 1; g <= 255; ++g) EXPECT_EQ(r->check_code[r->gray_value[g]], r->gray_code[g]) << g;
    EXPECT_EQ(r->check_time[4000], 0);
    uint16_t out[256];
    ASSERT_EQ(FindGammaFrom16t16Code_new_v1(out, r.get()), kSc9935Ok);
    EXPECT_EQ(out[7], r->gray_code[7]);
    // The old look-up reads the check, held to the gray maximum.
    uint16_t levels[256] = {0};
    levels[0] = 1000;
    r->gammamax = 500;
    ASSERT_EQ(FindGammaFrom16t16Code_old(levels, r.get()), kSc9935Ok);
    EXPECT_EQ(levels[0], r->check_code[500]);
}

// A line index past line_num - 1 reads slot 63: two lines, segment 4 with a
// step of 1, level 130 is position 2.
TEST(Sc9935DmWords, JianCheckLineIndexPastTheLines) {
    auto r = std::make_unique<sc9935_16t16>();
    r->line_num = 2;
    r->line_order[1] = 3;
    r->line_order[2] = 5;
    r->line_order[63] = 9;
    r->seg_code[1] = 4 << 12;
    r->seg_scale[4] = 1;
    ASSERT_EQ(check9935_16t16_new_v2(r.get()), kSc9935Ok);
    EXPECT_EQ(r->check_code[129], 4 * 64 + 3);
    EXPECT_EQ(r->check_code[130], 4 * 64 + 9);
}

TEST(Sc9935DmWords, JianCheckFinePositionsPastTheTable) {
    auto r = std::make_unique<sc9935_16t16>();
    r->time_code[0] = 7;
    r->time_code[1023] = 9;
    r->seg_scale[0] = 512 + (13 << 10);  // 2^13 / 512: 16 positions per level
    ASSERT_EQ(check9935_16t16_new_v2(r.get()), kSc9935Ok);
    EXPECT_EQ(r->check_code[64], 7);  // position 1024 wraps to 0, not to 1023
    EXPECT_EQ(r->check_code[63], 0);
    // 32 per level: position 2048 still lies past the table after the wrap.
    r->seg_scale[0] = 512 + (14 << 10);
    EXPECT_EQ(check9935_16t16_new_v2(r.get()), kSc9935Refused);
}

// The older layout: two lines of 4, 10, 20, 30, R0 counts 1 and 4, unit 2.
std::unique_ptr<sc9935_16t16> OlderTables() {
    auto r = std::make_unique<sc9935_16t16>();
    const int row[4] = {4, 10, 20, 30};
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 4; ++c) r->oe_tbl[i * 4 + c] = row[c];
    const int r0[2] = {1, 4};
    EXPECT_EQ(Calc16t16For9935_v3(r->oe_tbl, r0, nullptr, 4, 2, 0, 0, 6, 2, r->seg_code,
                                  r->seg_scale, r->time_code, r->line_order, r->line_pos,
                                  &r->gammamax, &r->start, &r->step, &r->rshift),
              kSc9935Ok);
    r->line_num = 2;
    r->sub_num = 4;
    r->minpuls = 2;
    return r;
}

TEST(Sc9935DmWords, GammaLookUpInTheOlderTables) {
    auto r = OlderTables();
    // 0 and 10 in the first column (10 / 2 = fine code 5); 64 is 36 into
    // column 2 (width 20, two lines: line 1); 127 runs past column 2's two
    // widths into column 3; 200 is held to the gray maximum 127.
    uint16_t levels[256] = {0, 10, 64, 127, 200};
    ASSERT_EQ(FindGammaFrom16t16Code(levels, r.get()), kSc9935Ok);
    EXPECT_EQ(levels[0], 0);
    EXPECT_EQ(levels[1], 256);
    EXPECT_EQ(levels[2], 5 * 64 + 32);
    EXPECT_EQ(levels[3], 6 * 64 + 32);
    EXPECT_EQ(levels[4], 6 * 64 + 32);
}

// A width byte of 0 would divide by zero: the levels stay as they are.
TEST(Sc9935DmWords, GammaLookUpRefusesAZeroWidth) {
    auto r = OlderTables();
    r->seg_scale[0] = 256 * 257;
    uint16_t levels[256] = {0, 10};
    EXPECT_EQ(FindGammaFrom16t16Code(levels, r.get()), kSc9935Refused);
    EXPECT_EQ(levels[1], 10);
    r = OlderTables();
    r->oe_tbl[2] = 0;
    levels[0] = 64;
    EXPECT_EQ(FindGammaFrom16t16Code(levels, r.get()), kSc9935Refused);
    EXPECT_EQ(FindGammaFrom16t16Code(nullptr, r.get()), kSc9935NullRecord);
}

TEST(Sc9935DmWords, OlderChecksCodesAndTimes) {
    const struct {
        int (*fn)(sc9935_16t16*);
        int level, code, time;
    } cases[] = {
        {check9935_16t16, 1, 0, 0},
        {check9935_16t16, 2, 32, 31 * 4 + 4},  // line part 32 as the line itself
        {check9935_16t16, 10, 256, 8},
        {check9935_16t16, 64, 5 * 64 + 1, 28 + 20},  // 64 widths per column
        {check9935_16t16_v2, 2, 32, 4},              // line_pos 32 is line 1
        {check9935_16t16_v2, 64, 5 * 64 + 32, 28 + 20},
        {check9935_16t16_v2, 127, 6 * 64 + 32, 68 + 30},
    };
    for (const auto& c : cases) {
        auto r = OlderTables();
        ASSERT_EQ(c.fn(r.get()), kSc9935Ok);
        EXPECT_EQ(r->check_code[c.level], c.code) << c.level;
        EXPECT_EQ(r->check_time[c.level], c.time) << c.level;
    }
    auto r = OlderTables();
    r->minpuls = 0;
    EXPECT_EQ(check9935_16t16(r.get()), kSc9935Refused);
    EXPECT_EQ(check9935_16t16_v2(nullptr), kSc9935NullRecord);
}

// Column edges of the older decodes, gray shift 0. Segment 5 (width 20)
// with an offset: the plain check moves on after 64 widths (1280), the
// others after line_num = 2 widths (40). Level 0 of segment 0 lies past the
// 256 fine codes.
TEST(Sc9935DmWords, OlderDecodesAtTheColumnEdges) {
    auto r = OlderTables();
    r->rshift = 0;
    r->minpuls = 1;
    r->seg_code[0] = 0xFFF;
    r->time_code[255] = 11;
    r->time_code[256] = 12;
    r->seg_code[1] = (5 << 12) | 1270;
    ASSERT_EQ(check9935_16t16(r.get()), kSc9935Ok);
    EXPECT_EQ(r->check_code[0], 11);
    EXPECT_EQ(r->check_code[64], 5 * 64 + 63);  // 1270 / 20
    EXPECT_EQ(r->check_code[74], 6 * 64);       // 1280: next column, line 0

    r = OlderTables();
    r->rshift = 0;
    r->seg_code[1] = (5 << 12) | 40;
    ASSERT_EQ(check9935_16t16_v2(r.get()), kSc9935Ok);
    EXPECT_EQ(r->check_code[64], 6 * 64 + r->line_order[0]);

    r = OlderTables();
    r->rshift = 0;
    r->gammamax = 65535;
    r->seg_code[0] = 0xFFF;
    r->seg_scale[0] = 1;
    r->time_code[255] = 11;
    r->time_code[254] = 12;
    r->seg_code[1] = (5 << 12) | 40;
    uint16_t levels[256] = {0, 64};
    ASSERT_EQ(FindGammaFrom16t16Code(levels, r.get()), kSc9935Ok);
    EXPECT_EQ(levels[0], 11);
    EXPECT_EQ(levels[1], 6 * 64 + r->line_order[0]);
}

// The width-pair layout: segment 5 with a pair of 20 (low) and 30 (high),
// gray shift 7; level 128 is (4096 + 1024) >> 7 = 40, two lines of 20: the
// next column. Segment 3 past the 1024 fine codes reads the last.
TEST(Sc9935DmWords, WidthPairCheckAtTheColumnEdge) {
    auto r = std::make_unique<sc9935_16t16>();
    r->line_num = 2;
    r->sub_num = 4;
    const int row[4] = {4, 10, 20, 30};
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 4; ++c) r->oe_tbl[i * 4 + c] = row[c];
    r->line_order[1] = 32;
    r->rshift = 7;
    r->seg_scale[0] = 1;
    r->seg_code[1] = (5 << 12) | 1024;
    r->seg_scale[1] = 30 * 256 + 20;
    r->seg_code[2] = 0x3FFF;
    r->time_code[1023] = 11;
    r->time_code[1022] = 12;
    ASSERT_EQ(check9935_16t16_new_v1(r.get()), kSc9935Ok);
    EXPECT_EQ(r->check_code[128], 6 * 64);
    EXPECT_EQ(r->check_code[256], 11);
}

}  // namespace
