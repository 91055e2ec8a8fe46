// OE table, gamma table and 16-to-16 data of the DU9832.
#include "NumberFormats.h"
#include "Oe990xRecords.h"
#include "OeSteps.h"
#include "configDLL6619.h"

// Turns an OE total, a frame count and gamma settings into the slot table and gray codes of the
// DU9832. CalcOeDu9832 checks the input, fills the shared work block and then runs three steps in
// a fixed order: CalcOeR0_all_for_du9832 builds the slot table, du9832_16t16_calc turns it into
// codes, and format_dm_data_new_uni_v2_du9832 packs those into image words. Each step reads what
// the one before left in the work block or the result. The scan count picks one of two code
// layouts, carried by lowScan and unitSlots together.
du9832_oecalc_blk m_du9832oeclacblk;
du9832_16t16 data_du9832_16t16;

namespace {

// The step between weights doubles after every four entries, and the 32 add up to 5514. They must
// stay ascending, because BuildTable ends a row at the first weight too big for what remains.
const int oes_du9832[32] = {1,   2,   3,   4,   5,   7,   9,   11,  13,  17,  21,
                            25,  29,  37,  45,  53,  61,  77,  93,  109, 125, 157,
                            189, 221, 253, 317, 381, 445, 509, 637, 765, 893};
int oes_du9832all[64];
int g_nCombined = 0;

// The largest total a row of unitSlots unit slots and the 32 weights holds
// when that combined table is shorter than the 63 entries a row may walk;
// a full table simply ends the walk.
int LargestTotal(int unitSlots) {
    // 8 unit slots make 40 entries, so the limit is 8 + 5514 = 5522; 32 make 64, which fills the
    // table.
    if (unitSlots + 32 >= 63) return 2147483647;
    int sum = unitSlots;
    for (int w : oes_du9832) sum += w;
    return sum;
}

}  // namespace

// Refills one shared scratch table, so its content holds only until the next call. With 32 unit
// slots just 31 weights fit and the 893 drops out.
int calc_oes(int unitSlots, int /*unused*/) {
    int u = unitSlots < 0 ? 0 : (unitSlots > 63 ? 63 : unitSlots);
    int n = 0;
    for (; n < u; ++n) oes_du9832all[n] = 1;
    for (int j = 0; j < 32 && n < 63; ++j) oes_du9832all[n++] = oes_du9832[j];
    g_nCombined = n;
    return n;
}

namespace {

// One frame row from the combined weights, repeated over the frames. The
// remainder is what a partial slot takes, or what is left when the walk
// ends on the last entry or runs through all of them; otherwise untouched.
void BuildTable(int* table, int frames, int total, int unitSlots, int& slots, int& sum,
                int* remainder = nullptr) {
    const int count = calc_oes(unitSlots, 0);
    int row[63];
    int n = 0;
    int remaining = total;
    int j = 0;
    for (; j < count; ++j) {
        // For a total of 20 and 8 unit slots, eight 1s leave 12, the weights 1, 2, 3 and 4 leave
        // 2, and 5 is too big: the thirteenth and last slot takes 2.
        if (oes_du9832all[j] > remaining) {
            row[n++] = remaining;
            if (remainder != nullptr) *remainder = remaining;
            break;
        }
        row[n++] = oes_du9832all[j];
        remaining -= oes_du9832all[j];
        // An exact fit closes the row without a slot of width 0. Unless it falls on the last
        // entry, remainder is not written, so the caller must preset it.
        if (remaining <= 0) break;
    }
    if (remainder != nullptr && j >= count - 1) *remainder = remaining;
    slots = n;
    sum = 0;
    for (int f = 0; f < frames; ++f)
        for (int s = 0; s < n; ++s) {
            // Frames are packed at the row's own length, so a reader must step by the slot count
            // returned here.
            table[f * n + s] = row[s];
            sum += row[s];
        }
}

// Code of a scaled gray value v: the unit slots first, then the weighted ones.
int CodeOf(const du9832_oecalc_blk& w, int64_t v) {
    const int frames = w.frameCount;
    const int u = w.unitSlots;
    const int weighted = w.slotCount - u;
    auto width = [&w, u](int j) { return w.oeTable[u + j]; };
    if (w.lowScan == 0) {
        if (v < int64_t{frames} * u) return static_cast<int>((v % u) + (v / u) * 8);
        v -= int64_t{frames} * u;
        int j = 0;
        while (j < 16 && j < weighted - 1 && int64_t{frames} * width(j) <= v) {
            v -= int64_t{frames} * width(j);
            ++j;
        }
        // With 64 frames, 8 unit slots and v = 600, the unit slots take 512 and the first weight
        // 64. The 24 left in the slot of width 2 give 12 >> 1 = 6, so the code is 6 + 32 + 512 =
        // 550.
        return static_cast<int>(((v / width(j)) >> 1) + j * 32 + 512);
    }
    if (v < int64_t{frames} * u) {
        const int64_t m = v % u;
        // The slot is split, m / 8 from bit 17 and m % 8 from bit 6, above the frame in the low
        // six bits. With 32 unit slots v = 50 is slot 18 of frame 1: 2 * 131072 + 2 * 64 + 1 =
        // 262273. Weighted codes set bit 9 as well.
        return static_cast<int>((m / 8) * 131072 + (m % 8) * 64 + ((v / u) & 63));
    }
    v -= int64_t{frames} * u;
    int j = 0;
    while (j < 63 && j < weighted - 1 && int64_t{frames} * width(j) <= v) {
        v -= int64_t{frames} * width(j);
        ++j;
    }
    return static_cast<int>(((v / width(j)) & 63) + ((j / 8) & 7) * 131072 + (j % 8) * 64 + 512);
}

void Modes(du9832_oecalc_blk& w, du9832_16t16& r) {
    oesteps::DuFrameSteps(w, r, w.unitSlots);
    const int cells = w.frameCount * w.slotCount;
    int64_t a = 0;
    // The last cell is left out, so full scale (65535) maps one cell short of the table's sum. The
    // 64-bit sum also keeps v * a below from overflowing int.
    for (int i = 0; i < cells - 1; ++i) a += w.oeTable[i];
    r.levelCode[0] = 0;
    for (int k = 1; k < 256; ++k) {
        int v = r.gammaTable[k];
        v = v < 1 ? 1 : (v > 65535 ? 65535 : v);
        r.levelCode[k] = CodeOf(w, v * a / 65535);
    }
    for (int i = 0; i < 3072; ++i) {
        int v = idx_to_int19(i);
        if (v > getsysgammamax()) v = getsysgammamax();
        r.indexCode[i] = CodeOf(w, v * a / 65535);
    }
}

}  // namespace

void CalcOeTble_for_du9832(int* table, const int* /*weights*/, int /*entries*/, int frameCount,
                           int oeTotal, int, int, int* slotCount, int* one, int* sum,
                           int* remainder, int unitSlots, int) {
    int n = 0;
    int total = 0;
    int dummy[kOeCells];
    const int frames = frameCount < 0 ? 0 : (frameCount > kOeMaxFrames ? kOeMaxFrames : frameCount);
    // Without a table the cells go to a local buffer, so a caller can ask for the counts alone.
    BuildTable(table != nullptr ? table : dummy, frames, oeTotal, unitSlots, n, total, remainder);
    if (slotCount != nullptr) *slotCount = n;
    if (one != nullptr) *one = 1;
    if (sum != nullptr) *sum = total;
}

void CalcOeR0_all_for_du9832(du9832_oecalc_blk* work, du9832_16t16* result, int keepGamma,
                             int /*keepWeights*/) {
    if (work == nullptr || result == nullptr) return;
    const int u = work->unitSlots;
    oesteps::DuLevelsAndShares(*work, *result, keepGamma,
                               [u](int frames, int total, int32_t* table, int& n, int& sum) {
                                   BuildTable(table, frames, total, u, n, sum);
                               });
}

void du9832_16t16_calc_mode0(du9832_oecalc_blk* work, du9832_16t16* result) {
    if (work == nullptr || result == nullptr) return;
    work->lowScan = 0;
    Modes(*work, *result);
}

void du9832_16t16_calc_mode1(du9832_oecalc_blk* work, du9832_16t16* result) {
    if (work == nullptr || result == nullptr) return;
    work->lowScan = 1;
    Modes(*work, *result);
}

void du9832_16t16_calc(du9832_oecalc_blk* work, du9832_16t16* result) {
    if (work == nullptr || result == nullptr) return;
    if (work->lowScan == 0)
        du9832_16t16_calc_mode0(work, result);
    else
        du9832_16t16_calc_mode1(work, result);
}

void format_dm_data_new_uni_v2_du9832(du9832_16t16* result) {
    if (result == nullptr) return;
    auto& r = *result;
    for (int g = 0; g < 512; ++g) {
        r.imageGrayCode[2 * g] = r.grayCode512[g] & 0xFFFF;
        r.imageGrayCode[2 * g + 1] = (r.grayCode512[g] >> 16) & 3;
    }
    for (int s = 0; s < 64; ++s) {
        r.imageWeights[s] = r.slotWeight15[s];
        r.imageWeights[64 + s] = r.slotWeight15[s];
        r.imageWeights[128 + s] = r.slotWeight15[s];
    }
    for (int i = 0; i < 512; ++i) {
        const int high = r.subframeMap[512 + i];
        // A map value 0x123 with high = 0x45 gives 0x5123 here; the next word takes the 4 below
        // the frame order, so order 7 gives 0x0704.
        r.imageMap[2 * i] = (high & 0xF) * 4096 + (r.subframeMap[i] & 0xFFF);
        r.imageMap[2 * i + 1] =
            static_cast<unsigned char>(r.frameOrder[i < 64 ? i : 63]) * 256 + ((high >> 4) & 0xFF);
    }
}

int CalcOeDu9832(uint16_t* image, int oeTotal, int frameCount, double gamma, double brightness,
                 int gammaStart, int gammaStep) {
    if (!oesteps::Acceptable(oeTotal, frameCount, gamma, brightness)) return 6;
    // This threshold and the one for lowScan below must stay the same, since CodeOf's two layouts
    // go with 8 and 32 unit slots.
    const int unitSlots = m_nScan > 8 ? 8 : 32;
    // Beyond the combined weights the walk would have no entries; a row of
    // fewer than 32 slots has no subframe map.
    if (oeTotal > LargestTotal(unitSlots)) return 6;
    int slots = 0;
    int sum = 0;
    int probe[kOeCells];
    BuildTable(probe, 1, oeTotal, unitSlots, slots, sum);
    // With 8 unit slots a row needs 24 weighted ones, so oeTotal must be at least 1102: the unit
    // slots and the first 23 weights use up 1101. The work block is filled only after this check.
    if (slots < 32) return 6;

    auto& w = m_du9832oeclacblk;
    w.oeTotal = oeTotal;
    w.frameCount = frameCount;
    w.gamma = gamma;
    w.brightness = brightness / 100.0;
    w.gammaStart = gammaStart;
    w.gammaStep = gammaStep;
    w.unitSlots = unitSlots;
    w.lowScan = m_nScan <= 8 ? 1 : 0;
    CalcOeR0_all_for_du9832(&w, &data_du9832_16t16, 0, 0);
    du9832_16t16_calc(&w, &data_du9832_16t16);
    format_dm_data_new_uni_v2_du9832(&data_du9832_16t16);
    if (image != nullptr) oesteps::CopyBlocks(data_du9832_16t16, image);
    return 0;
}

int create_du9832_oetable(void* /*file*/) {
    return 0;
}
