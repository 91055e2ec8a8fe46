// The OE dispatch of every chip and the 9935B latch table.
#include "OeArray.h"

#include <cstring>

#include "ChipFamilies.h"
#include "ChipWideSettings.h"
#include "ExplainData.h"
#include "FixOE.h"
#include "Oe16t16Calc9918.h"
#include "Oe9929Family.h"
#include "ParaArray.h"
#include "Sc9919.h"
#include "SettingAccessors.h"
#include "sc9935b.h"
#include "sc9935c.h"
#include "WeightedOe9918.h"
#include "configDLL6619.h"

// Holds 0 or 2. The 9936 run clears it and the 9935B run sets it afresh; the other routes do not
// touch it here.
int usepuredelta_ = 0;
// Cleared at the start of each dispatch and read after the calculation. Any value but 0 there
// means the tables must not be used.
int m_nOeTablesRefused = 0;

namespace {

// Tested in this order; the last row serves every other identifier the
// library decodes.
struct Route {
    // Unused places hold -1. They match nothing, because OeDispatchFor turns away negative
    // identifiers first.
    int ids[5];
    int versions[2];  // -1: any version
    OeDispatchRow row;
};

// The row for chip 8 with versions 9 and 10 must stay above the one for any version, or it would
// never be reached.
constexpr Route kRoutes[] = {
    {{20, -1, -1, -1, -1}, {-1, -1}, {OeCalc::k9931, false, true}},
    {{17, -1, -1, -1, -1}, {-1, -1}, {OeCalc::k9936, true, true}},
    {{12, -1, -1, -1, -1}, {-1, -1}, {OeCalc::k9935B, true, true}},
    {{8, -1, -1, -1, -1}, {9, 10}, {OeCalc::k9935v9, true, true}},
    {{8, -1, -1, -1, -1}, {-1, -1}, {OeCalc::k9935, false, false}},
    {{7, 11, 9, -1, -1}, {-1, -1}, {OeCalc::k9919, false, false}},
    {{4, 10, 5, 6, 13}, {-1, -1}, {OeCalc::k9929, false, true}},
};
constexpr OeDispatchRow k9918Row{OeCalc::k9918, false, false};

// The 990X family keeps its own tables; no chip carries an identifier past
// the DU9832's.
bool Known(int id) {
    return id >= 0 && id <= 22 && !Is990X(id);
}

bool Has(const int* values, int n, int v) {
    for (int i = 0; i < n; ++i)
        if (values[i] == v) return true;
    return false;
}

// Refills the shared parameter record before every calculation, so no slot values carry over from
// the previous call.
void PrepareParameters() {
    std::memset(m_par.slots, 0, sizeof(m_par.slots));
    m_par.pBaseWeight = m_dBaseWeight_16_16;
    m_par.nShiftLen = g_parin.nShiftLen;
    m_par.dFreqDiv = g_parin.dDivider;
    m_par.nGapOne = 16;
    m_par.nGapFill = 24;
    m_par.nGapSplit = 24;
    m_par.dGapAvg = 20.0;
    m_par.nModeRow = m_nDefaultIndex;
    m_par.nLastTrim = 0;
}

// Fills the block first and then writes it to the image; the second step reads what the first
// left.
void Latch(const int* steps, int fix, int r0) {
    get_latch_tbl_from_ram(&m_sc9935oeclacblk, steps, r0, m_nPulse - 1);
    set_latch_tbl_to_pm(&m_sc9935oeclacblk, fix, r0);
}

void Run9936(int index, OeSlot* work, int* count, uint32_t* t32, uint16_t* t16,
             unsigned char* bytes) {
    usepuredelta_ = 0;
    modeparaforsc9935b* p = &sc9935bmodep;
    // The parameter call comes first because the fix value, the recorded mode and the choice of
    // calculation are all taken from the record it is given.
    getparabyminoe_sc9935c_v3(m_nMinPulse, Set9935Table(), m_nPulse, m_nLowPulse, p);
    SetFixValue(p->mode, static_cast<double>(p->r0_scale));
    get_input_firstline(&m_sc9935oeclacblk);
    m_nLs9935CMode = p->mode;
    if (p->mode == 0)
        oe_16t16_calc_for_9935C_mode_0(index, work, count, t32, t16, bytes, p);
    else if (p->mode == 1)
        oe_16t16_calc_for_9935c_x2(index, work, count, t32, t16, bytes, p);
    else
        oe_16t16_calc_for_9935c_x4(index, work, count, t32, t16, bytes, p);
}

void Run9935B(int index, OeSlot* work, int* count, uint32_t* t32, uint16_t* t16,
              unsigned char* bytes) {
    int a = 0, pad = 0, c = 0;
    // The pure delta way needs both a successful GetMPad and bit 1 of the pad value.
    usepuredelta_ = (GetMPad(&a, &pad, &c) == 0 && (pad & 2) != 0) ? 2 : 0;
    // The values as they stood before this call's update feed the latch fill.
    int fix = 2;
    double r0 = 3.0;
    // Must stay ahead of SetFixValue below, which replaces these values. The latch fills in cases
    // 1 and 2 use the old pair.
    GetFixValue(&fix, &r0);
    modeparaforsc9935b* p = &sc9935bmodep;
    if (usepuredelta_ == 2)
        getparabyminoe_delta_2_fix(m_nMinPulse, Set9935Table(), m_nPulse, m_nLowPulse, p);
    else
        getparabyminoe(m_nMinPulse, Set9935Table(), m_nPulse, m_nLowPulse, p);
    SetFixValue(p->mode, static_cast<double>(p->r0_scale));
    get_latch_tbl_from_file(&m_sc9935oeclacblk, p->mode, p->r0_scale);
    set_latch_tbl_to_pm(&m_sc9935oeclacblk, p->mode, p->r0_scale);
    get_input_firstline(&m_sc9935oeclacblk);
    const int r0i = static_cast<int>(r0);
    int steps[16] = {};
    // The choice follows m_nLs9935BMode, not the mode in the parameter record.
    switch (m_nLs9935BMode) {
        case 0:
            oe_16t16_calc_for_9935b(index, work, count, t32, t16, bytes, p);
            break;
        case 1:
            if (usepuredelta_ == 2) {
                for (int i = 1; i < 16; ++i) steps[i] = r0i - 2;
                Latch(steps, fix, r0i);
            }
            oe_16t16_calc_for_9935b_ma_x2(index, work, count, t32, t16, bytes, p);
            break;
        case 2:
            if (usepuredelta_ == 2) {
                for (int i = 1; i < 16; ++i) steps[i] = 1;
                Latch(steps, fix, r0i);
            }
            oe_16t16_calc_for_9935b_ma_x4(index, work, count, t32, t16, bytes, p);
            break;
        default:
            // No calculation serves the mode: no tables for it.
            m_nOeTablesRefused = 1;
            break;
    }
}

}  // namespace

// Returns null for an unknown chip or a negative version. Chip 8 at version 10 takes the 9935v9
// row, at version 7 the plain 9935 row; a known chip without a row gets the 9918's. The pointer
// refers to a constant table and stays valid.
const OeDispatchRow* OeDispatchFor(int chipId, int version) {
    if (!Known(chipId) || version < 0) return nullptr;
    for (const Route& r : kRoutes) {
        if (!Has(r.ids, 5, chipId)) continue;
        if (r.versions[0] != -1 && !Has(r.versions, 2, version)) continue;
        return &r.row;
    }
    return &k9918Row;
}

// Returns 0 when done, 1 when the chip has no route and 7 when the tables were refused. The
// parameters and the 16-to-16 settings are set before the calculation is chosen.
int GetOEArray(int modeIndex, OeSlot* work, int* count, uint32_t* table32, uint16_t* table16,
               unsigned char* bytes) {
    const OeDispatchRow* row = OeDispatchFor(nchipID, m_nVersionID);
    if (row == nullptr) return 1;
    PrepareParameters();
    SetNew16to16(m_nJianModeNuvalo);
    SetJianMode(m_nJianMode);
    Set16to16Version(m_n16to16Version);

    const int i = modeIndex;
    m_nOeTablesRefused = 0;
    switch (row->calc) {
        case OeCalc::k9931:
            oe_16t16_calc_for_9931(i);
            break;
        case OeCalc::k9936:
            Run9936(i, work, count, table32, table16, bytes);
            break;
        case OeCalc::k9935B:
            Run9935B(i, work, count, table32, table16, bytes);
            break;
        case OeCalc::k9935v9:
            get_input_firstline(&m_sc9935oeclacblk);
            oe_16t16_calc_for_9935v9(i, work, count, table32, table16, bytes);
            break;
        case OeCalc::k9935:
            oe_16t16_calc_for_9935(i, work, count, table32, table16, bytes);
            break;
        case OeCalc::k9919:
            oe_16t16_calc_for_9919(i, work, count, table32, table16, bytes);
            break;
        case OeCalc::k9929:
            oe_16t16_calc_for_9929_9926_9961_9930(i, work, count, table32, table16, bytes);
            break;
        case OeCalc::k9918:
            oe_16t16_calc_for_9918(i, work, count, table32, table16, bytes);
            break;
    }
    // Tables that were refused are not there to build an image from: the
    // words of an earlier calculation would go out as if they were these.
    // Without any scan mode there is nothing to compute: the image goes out
    // as it stands.
    if (m_nOeTablesRefused != 0 && m_nResultNum > 0) return 7;
    // Both steps change words already in the image, so they come after the calculation. Set4Oe
    // writes the pulse bits, and CheckFixOE then sets flags and may raise pulses that are too
    // short.
    if (row->set4Oe) Set4Oe();
    if (row->calc == OeCalc::k9935B) clac_hdr_2084_gamma();
    if (row->checkFixOE) CheckFixOE();
    return 0;
}

void get_latch_tbl_from_ram(sc9935_oecalc_blk* blk, const int* steps, int, int pulse) {
    if (blk == nullptr || steps == nullptr) return;
    for (double& d : blk->line_extra) d = 0.0;
    blk->latch_line_num = 64;
    for (int i = 0; i < 64; ++i) blk->latch_line[i] = steps[i < 15 ? i : 14];
    blk->latch_cfg_a = 0;
    blk->latch_cfg_b = pulse;
}

void get_latch_tbl_from_file(sc9935_oecalc_blk* blk, int, int) {
    if (blk == nullptr) return;
    for (double& d : blk->line_extra) d = 0.0;
}

void set_latch_tbl_to_pm(sc9935_oecalc_blk* blk, int mode, int r0Scale) {
    if (blk == nullptr) return;
    const auto put = [](int word, int low, int high, int v) {
        SetBit16(word, low, high, static_cast<uint16_t>(v), false, false);
    };
    // The fields are cleared before the line count is tested, so a block without latch lines
    // leaves zeros, not an earlier table.
    put(47, 12, 15, 0);
    for (int w = 48; w <= 51; ++w) put(w, 0, 15, 0);
    if (blk->latch_line_num <= 0) return;
    // Mode 0 stores r0 itself and the other modes one less: r0 of 5 gives 5 or 4. The lines below
    // are limited to r0 - 1 in every mode.
    put(47, 12, 15, mode == 0 ? r0Scale : r0Scale - 1);
    for (int i = 1; i <= 14; ++i) {
        const int v = blk->latch_line[i] < r0Scale - 1 ? blk->latch_line[i] : r0Scale - 1;
        const int low = 4 * ((i - 1) % 4);
        put(48 + (i - 1) / 4, low, low + 3, v);
    }
    put(51, 8, 11, blk->latch_cfg_a);
    put(51, 12, 14, blk->latch_cfg_b);
}

// Gives all 64 entries of a colour the same value. The runs call it before their calculation,
// which is handed no first-line values of its own.
void get_input_firstline(sc9935_oecalc_blk* blk) {
    if (blk == nullptr) return;
    for (int i = 0; i < 64; ++i) {
        blk->first_line_r[i] = m_nFirstLineR;
        blk->first_line_g[i] = m_nFirstLineG;
        blk->first_line_b[i] = m_nFirstLineB;
    }
}

// Writes bits 3 to 15 of four fixed words, so the three low bits of each keep their flags.
void Set4Oe() {
    const uint16_t w = static_cast<uint16_t>(m_nPulse + m_nLowPulse);
    for (int word : {446, 471, 472, 479}) SetBit16Direct(word, 3, 15, w);
}

void clac_hdr_2084_gamma() {}
