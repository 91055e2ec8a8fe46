#pragma once
// Records every OE calculation of the 9935 family runs over: the work block,
// the result record the per-chip entries copy into the parameter image, and
// the mode parameters found from the minimum OE width. One instance of each
// lives for the life of the library; calculations are not reentrant.
#include <cstdint>

#include "ChipsmithExport.h"

// Status of the 9935-family calculators: 0, a null record, or a record or
// argument outside the bounds the tables are built for (nothing written).
constexpr int kSc9935Ok = 0;
constexpr int kSc9935NullRecord = -1;
constexpr int kSc9935Refused = 6;

// Work block. Per-line tables are [64 x 64], row-major: entry (m, j) at
// m * sub_num + j. Widths and times in OE clocks unless stated.
struct sc9935_oecalc_blk {
    double gray_time_copy[256];
    double gray_time[256];  // target OE time of gray level k, then its scaled count
    double gray_time_step[256];
    int32_t gray_cnt[256];       // cumulative integer OE count of level k
    int32_t gray_cnt_step[256];  // level 1: the minimum count
    int32_t gray_cnt_distinct[256];
    int32_t gray_cnt_distinct_num;
    int32_t gray_shift;  // 16 minus the bit length of the frame's OE count
    int32_t line_first_oe[64];
    double line_first_weight[64];
    int32_t line_second_oe[64];
    int32_t line_third_oe[64];
    int32_t line_fourth_oe[64];
    double sub_time[64 * 64];  // on the 16-to-16 time axis
    double sub_time_scale;     // time-axis units per clock
    double sub_weight_sum[64];
    double sub_weight_total;
    double sub_share[64];       // 512 * weight / total
    int32_t sub_share_int[64];  // rounded, adjusted to sum 512
    int32_t oe_tbl[64 * 64];
    int32_t latch_line[64];     // latched R0 subfields per line
    int32_t latch_line_num;     // leading lines the latch table applies to; 0 none
    int32_t latch_cfg_a;        // 4 bits in the image
    int32_t latch_cfg_b;        // 3 bits in the image
    double sub_valid[64 * 64];  // 1.0 counts towards the gray scale, 0.0 latched
    double line_extra[64];      // added to sub_valid, the sum capped at 1.0
    int32_t first_line_r[64];
    int32_t first_line_g[64];
    int32_t first_line_b[64];
    int32_t diff_delta[64];
    int32_t sup_limit;
    double oe_weight[64 * 64];  // full * width / OE sum
    double weight_scale;        // 65535 * oe_unit / OE sum
    int32_t oe_max_num;         // subfield bound: 16, 32 or 64
    int32_t line_num;           // scan lines, at most 64
    int32_t oe_total;           // OE budget of one line
    int32_t first_oe;
    int32_t base_oe;  // width of the equal low subfields
    int32_t low_pulse;
    int32_t pulse;
    int32_t min_oe;  // OE width of gray level 1
    double oe_unit;  // clocks per OE count
    double gamma;
    int32_t r0_scale;  // size of the R0 group
    int32_t sub_num;   // subfields per line, chosen by the OE table routine
    int32_t share_num;
    double max_weight;
    int32_t weight_unscaled;
    int32_t gray_code[256];
    int32_t r0_mod_class;
    int32_t not_65535_align;
};

// Result record.
struct sc9935_16t16 {
    int32_t gammamax;
    int32_t start;
    int32_t step;
    int32_t low_limit;
    int32_t low_step;
    int32_t rshift;
    int32_t minpuls;
    int32_t sub_num;
    int32_t line_num;
    int32_t oe_div;  // (int)oe_unit, at least 1
    int32_t time_step_scale;
    int32_t oe_tbl[64 * 64];
    int32_t seg_code[1024];
    int32_t code_scale[1024];
    int32_t seg_scale[1024];  // floate15 divisors by segment field
    int32_t level_code[8192];
    int32_t time_code[1024];  // OE code of each point of the R0 time axis
    int32_t idx_code[3072];   // code of the level idx_to_int19(k)
    int32_t dm_idx_code[1024];
    int32_t dm_idx_code_2[1024];
    int32_t dm_idx_code_3[1024];
    int32_t dm_time_code[1024];
    int32_t dm_seg_scale[1024];
    int32_t dm_seg_code[1024];
    uint8_t line_order[64];  // 6-bit slot of each line
    uint8_t line_pos[64];
    uint8_t reorder_src[64];
    uint8_t reorder_dst[64];
    int32_t check_code[65536];
    int32_t check_time[65536];
    int32_t gray_code[256];
    int32_t gray_value[256];  // 16-bit value of each gray level
    int32_t comp_flag;
    double comp_gamma;
    double comp_time_num;
    double comp_level_num;
    double comp_knee;
};

// Mode parameters of the 9935B and 9935C searches.
struct modeparaforsc9935b {
    int32_t minoe_req;  // minimum OE width asked for, in clocks
    int32_t pulse_min;  // larger of pulse and low pulse
    int32_t oe_first;   // width of the lowest subfield
    double oe_unit;     // clocks per OE count
    int32_t r0_rest_width;
    int32_t r0_rest;
    int32_t r0_rest_cnt;
    int32_t mode;  // 0 mode b, 1 mode a factor 2, 2 mode a factor 4
    int32_t r0_scale;
    int32_t r0_cnt;
    int32_t delta_sel;  // 9935C only
};

extern "C" {
CHIPSMITH_EXPORT extern sc9935_oecalc_blk m_sc9935oeclacblk;
CHIPSMITH_EXPORT extern sc9935_16t16 data_9935_16t16;
CHIPSMITH_EXPORT extern modeparaforsc9935b sc9935bmodep;
}
