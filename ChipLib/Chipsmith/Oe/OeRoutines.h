#pragma once
// OE routines of the 9929-frame scan modes, the selectors that prepare a
// mode's bit table before its routine runs, and the OE back-up.
#include <cstdint>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"

// Result of an OE routine that refuses its record (no bit 15, no bit rarer
// than the high bits, a bit count the widths would be divided by that is 0,
// a reduction to one high bit, a missing table or routine). The OE table is
// left as it was.
constexpr int kOeRefused = -1;

// Work record of calc_Bit_tbl_by_shift_tbl.
struct calc_bits_tbl {
    int32_t high_bits[16];
    int32_t high_count;
    int32_t mid_bits[16];
    int32_t mid_count;
    int32_t spare_bits[128];
    int32_t low_count;
    int32_t group_count;
    int32_t last_period_bits[1024];
    int32_t sequence_length;
};

extern "C" {

// Bit weights shared by every built-in scan-mode row: 16, or 24 for the
// 22-bit modes.
CHIPSMITH_EXPORT extern double m_extdata[24];
// Pre-OE widths of red, green and blue that the Y2 routines put in slot 0.
CHIPSMITH_EXPORT extern int32_t preoeR, preoeG, preoeB;

// Bit table the selectors build, its work record and the OE back-up.
CHIPSMITH_EXPORT extern int32_t calcbittable[4096];
CHIPSMITH_EXPORT extern calc_bits_tbl calc_bits_tbl_data;
CHIPSMITH_EXPORT extern int32_t sc9929_bak_oetbl[8192];

CHIPSMITH_EXPORT extern const int32_t T5_60_BC_O_SHIFT_Nuvalo[20];
CHIPSMITH_EXPORT extern const int32_t T5_60_22B_SHIFTTBL[60];
CHIPSMITH_EXPORT extern const int32_t T5_80_22B_SHIFTTBL[80];
CHIPSMITH_EXPORT extern const int32_t T5_80_22B_SHIFTTBL_s[80];

// Generic routines.
CHIPSMITH_EXPORT int oecalc_nt_m(int, int, int, double, int32_t*, ntmodext*, int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_lv3(int, int, int, double, int32_t*, ntmodext*, int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_dn(int, int, int, double, int32_t*, ntmodext*, int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_dn_3lv(int, int, int, double, int32_t*, ntmodext*, int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_Y2(int, int, int, double, int32_t*, ntmodext*, int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_Y2_3lv(int, int, int, double, int32_t*, ntmodext*, int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_flickeringless(int, int, int, double, int32_t*, ntmodext*,
                                                int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_lv3_flickeringless(int, int, int, double, int32_t*, ntmodext*,
                                                    int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_v10_34_33(int, int, int, double, int32_t*, ntmodext*, int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_lv3_v10_34_33(int, int, int, double, int32_t*, ntmodext*,
                                               int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_lv3_Nuvalo(int, int, int, double, int32_t*, ntmodext*, int32_t*);

// Fixed-pattern routines. The selecting entries pick one by the R0 scale.
#define CHIPSMITH_OE(name) \
    CHIPSMITH_EXPORT int name(int, int, int, double, int32_t*, ntmodext*, int32_t*)
CHIPSMITH_OE(oecalc_4t_48);
CHIPSMITH_OE(oecalc_4t_48_lv3);
CHIPSMITH_OE(oecalc_4t_64);
CHIPSMITH_OE(oecalc_4t_64_lv3);
CHIPSMITH_OE(oecalc_5t_60);
CHIPSMITH_OE(oecalc_5t_60_lv3);
CHIPSMITH_OE(oecalc_4t_48__);
CHIPSMITH_OE(oecalc_5t_60__);
CHIPSMITH_OE(oecalc_5t_60_lv3__);
CHIPSMITH_OE(oecalc_4t_64__);
CHIPSMITH_OE(oecalc_4t_64_lv3__);
CHIPSMITH_OE(oecalc_5t_60_dn_);
CHIPSMITH_OE(oecalc_5t_60_dn_v2_);
CHIPSMITH_OE(oecalc_5t_60_dn_v2_new);
CHIPSMITH_OE(oecalc_5t_60_dn_v3_1111);
CHIPSMITH_OE(oecalc_4t_64_dn_);
CHIPSMITH_OE(oecalc_6t_66_dn);
CHIPSMITH_OE(oecalc_7t_60_dn);
CHIPSMITH_OE(oecalc_8t_65_dn);
CHIPSMITH_OE(oecalc_8t_72_Y2);
CHIPSMITH_OE(oecalc_8t_m);
CHIPSMITH_OE(oecalc_8t_m_3lv);
CHIPSMITH_OE(oecalc_4t_7);
CHIPSMITH_OE(oecalc_4t_normal);
CHIPSMITH_OE(oecalc_same_R0);
CHIPSMITH_OE(oecalc_9t_28);
CHIPSMITH_OE(oecalc_9t_28_3lv);
CHIPSMITH_OE(oecalc_12t_32);
CHIPSMITH_OE(oecalc_8t_72_b);
CHIPSMITH_OE(oecalc_8t_52_yin2);

// Nuvalo routines of the new 16-to-16 mode and the 22-bit 9961 routine; the
// 22-bit routines write 24 weights.
CHIPSMITH_OE(oecalc_5t_60_Nuvalo);
CHIPSMITH_OE(oecalc_3t_56_Nuvalo);
CHIPSMITH_OE(oecalc_4t_56_Nuvalo);
CHIPSMITH_OE(oecalc_5t_60_22B_);

// Selection: each builds the mode's bit table into calcbittable; the Nuvalo
// ones first pick the three-level routine (and shift table) by mode and R0
// scale. A record whose layout the bit table cannot hold is left with a null
// bit table.
CHIPSMITH_EXPORT void sc9929setoecalc(ntmodext* mode, double r0Scale);
CHIPSMITH_EXPORT void sc9929setoecalcjian(ntmodext* mode, double r0Scale);
CHIPSMITH_EXPORT void sc9929setoecalcjianNuvalo(ntmodext* mode, double r0Scale);
CHIPSMITH_EXPORT void sc9961setoecalcjianNuvalo(ntmodext* mode, double r0Scale);
CHIPSMITH_EXPORT void calc_Bit_tbl_by_shift_tbl(const int32_t* shift, int32_t* bits, int high,
                                                int mid, int low, int groups, int compact,
                                                calc_bits_tbl* work);

// OE back-up: 0, or -1 (nothing copied) for a null table, periods outside
// 2..16, no sub-frame, colours outside 1..3 or more than the back-up holds.
CHIPSMITH_EXPORT int bak_oetbl(int32_t* values, int periods, int subframes, int colours);
CHIPSMITH_EXPORT int32_t* get_bakoetbl();

// OE step of the 9929-frame dispatcher: segment length from the usable clock
// count, fix value and R0 scale from the image, selection, then the mode's
// normal or three-level routine; plane 0 is capped at 8191. Returns the
// routine's result, or kOeRefused when the mode, its routine or its bit
// table is missing or the OE table (tableLen entries) is too short.
CHIPSMITH_EXPORT int sc9929calcoe(ntmodext* mode, double usableClocks, int32_t* oeTable,
                                  int tableLen);
}

CHIPSMITH_EXPORT int calc9929modebyshift(ntmodext* mode);

// Routines exported under their typed names.
CHIPSMITH_EXPORT int oecalc_nt_m_T_1(int, int, int, double, int32_t*, ntmodext*, int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_lv3_T_1(int, int, int, double, int32_t*, ntmodext*, int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_v10_35_35(int, int, int, double, int32_t*, ntmodext*, int32_t*);
CHIPSMITH_EXPORT int oecalc_nt_m_lv3_flickeringless_Nuvalo(int, int, int, double, int32_t*,
                                                           ntmodext*, int32_t*);
CHIPSMITH_OE(oecalc_5t_80_22B_);
CHIPSMITH_OE(oecalc_5t_80_22B_s);

#undef CHIPSMITH_OE
