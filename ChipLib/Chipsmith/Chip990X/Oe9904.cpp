// OE table, gamma table and 16-to-16 data of the 9904, and the shift-clock
// divider limits of the 990X family.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NumberFormats.h"
#include "Oe990xRecords.h"
#include "OeSteps.h"
#include "SafeTextFile.h"
#include "sc9904.h"

// CalcOeSc9904 fills this work block and the result below it, and each run overwrites the last.
// GetGammaStartandStep reads the result, so two calculations must not run at once.
oe990x::sc9935_oecalc_blk m_sc990xoeclacblk;
oe990x::sc9935_16t16 data_990x_16t16;

namespace {

// Eight unit slots, then 2 .. 56.
struct SWeights9904 {
    int w[63];
    SWeights9904() {
        // Slot 8 has weight 2 and slot 62 weight 56. All 63 weights together come to 1603.
        for (int j = 0; j < 63; ++j) w[j] = j < 8 ? 1 : j - 6;
    }
};
const SWeights9904 kOes9904;

// Low slots that share the subframe map.
constexpr int kLowSlots = 10;

}  // namespace

// Takes the weights in order until the total is used up, then repeats that row for each frame. A
// total of 13 gives eight ones, 2 and 3, so ten slots; 14 adds an eleventh slot of width 1 and
// reports it as the remainder.
void Calc9935OeTble_new_v1_test_for_9904(int* table, const int* /*weights*/, int, int frameCount,
                                         int oeTotal, int, int, int* slotCount, int* one, int* sum,
                                         int* remainder) {
    if (one != nullptr) *one = 1;
    int row[63];
    int n = 0;
    int remaining = oeTotal;
    for (int j = 0; j < 63; ++j) {
        if (kOes9904.w[j] > remaining) {
            row[n++] = remaining;
            if (remainder != nullptr) *remainder = remaining;
            break;
        }
        row[n++] = kOes9904.w[j];
        remaining -= kOes9904.w[j];
        // Without this stop an exact fit would go on to add a slot of width 0.
        if (remaining <= 0) break;
    }
    if (slotCount != nullptr) *slotCount = n;
    const int frames = frameCount < 0 ? 0 : (frameCount > kOeMaxFrames ? kOeMaxFrames : frameCount);
    int total = 0;
    for (int f = 0; f < frames; ++f)
        for (int s = 0; s < n; ++s) {
            // Rows are packed by the slot count n, not by the 63 possible slots; every reader must
            // index with f * n + s.
            if (table != nullptr) table[f * n + s] = row[s];
            total += row[s];
        }
    if (sum != nullptr) *sum = total;
}

void Calc9935OeR0_all_new_v1_test_for_9904(oe990x::sc9935_oecalc_blk* work,
                                           oe990x::sc9935_16t16* result, int keepGamma,
                                           int /*second*/) {
    if (work == nullptr || result == nullptr) return;
    auto& w = *work;
    auto& r = *result;
    const int frames = w.frameCount;
    oesteps::GammaLevels(w, keepGamma, r.startCode, r.stepCode, w.gammaCurve);

    int n = 0;
    int sum = 0;
    int one = 0;
    // Stays -1 when the row ends on a whole weight, as the table function then leaves it alone.
    int remainder = -1;
    Calc9935OeTble_new_v1_test_for_9904(w.oeTable, nullptr, 0, frames, w.oeTotal, 0, 0, &n, &one,
                                        &sum, &remainder);
    w.slotCount = n;
    // A row used up by whole weights ends on a whole slot: its width counts.
    w.lastSlot = (remainder >= 0 ? remainder : (n > 0 ? w.oeTable[n - 1] : 0)) - 1;
    // Counts the slots after the eight unit ones: a total of 14 has eleven slots and gives 3.
    w.extraSlots = n - 8;

    const int grayMax = 65535 >> w.grayShift;
    // The summed widths become a divisor below, so an empty sum is replaced.
    const int64_t sigma = sum < 1 ? grayMax : sum;
    // Worked out in 64 bits, since a start of 32768 times 65536 already exceeds an int. A start of
    // 1 with a sum of 64000 gives 1 + 1 = 2.
    r.startCode = static_cast<int32_t>(int64_t{w.gammaStart} * 65536 / sigma + 1);
    r.stepCode = static_cast<int32_t>(int64_t{w.gammaStep} * 65536 / sigma + 1);

    // The copy is what output_oetbl prints.
    for (int i = 0; i < frames * n; ++i) r.oeTableCopy[i] = w.oeTable[i];
    oesteps::SlotSpans(w, n, frames, grayMax, static_cast<double>(sigma));
    oesteps::GammaTable(w, r.gammaTable);
    oesteps::Shares(w, n, kLowSlots - 1, false);

    r.gammamax = oesteps::Trunc(65535.0 * w.brightness, 0.0, 2147483647.0);
    r.start = w.gammaStart;
    r.step = w.gammaStep;
    r.rshift = 0;
}

// Needs the OE table, slot count, shares and gamma table left by the previous step. It maps
// positions to slot and frame, then uses that map to code the 256 gamma levels.
void sc9935_16t16_calc_new_v2_test_for_9904(oe990x::sc9935_oecalc_blk* work,
                                            oe990x::sc9935_16t16* result) {
    if (work == nullptr || result == nullptr) return;
    auto& w = *work;
    auto& r = *result;
    const int frames = w.frameCount;
    const int n = w.slotCount;
    creat6to6table(r.frameOrder, r.framePosition, frames);

    // 13 is the width of ten whole low slots, 8 + 2 + 3. The scaling brings the low slots of all
    // frames to this sum, at most 832 for 64 frames, within the map's 1024 positions.
    const double a = 13.0 * frames;
    double b = 0.0;
    for (int f = 0; f < frames; ++f)
        for (int s = 0; s < kLowSlots; ++s) b += w.oeTable[f * n + s];
    for (int i = 0; i < frames * n; ++i) w.slotScaled[i] = w.oeTable[i] * a / b;

    // -1 marks a free position. The first start to land on a position keeps it, and the loop after
    // this one fills the gaps with the entry before them.
    for (int& e : r.subframeMap) e = -1;
    double p = 0.0;
    for (int s = 0; s < kLowSlots; ++s)
        for (int f = 0; f < frames; ++f) {
            // Moves on by the width of the slot just passed: the same slot in the previous frame
            // or, at frame 0, the previous slot in the last frame.
            if (s != 0 || f != 0)
                p += f > 0 ? w.slotScaled[(f - 1) * n + s] : w.slotScaled[(frames - 1) * n + s - 1];
            const int at = static_cast<int>(p);
            if (at <= 1023 && r.subframeMap[at] == -1)
                r.subframeMap[at] = s * 64 + static_cast<unsigned char>(r.frameOrder[f]);
        }
    int last = 0;
    for (int& e : r.subframeMap) {
        if (e == -1)
            e = last;
        else
            last = e;
    }

    for (int g = 0; g < 512; ++g) {
        int rest = 0;
        const int slot = oesteps::SlotOfShare(w, n, g, rest);
        // The slot number sits above twelve bits of packed value. Low slots carry slot 0 and the
        // full gray value, because all ten share one map measured from zero.
        r.grayCode512[g] =
            slot < kLowSlots ? int_2_floate12(g * 128) : slot * 4096 + int_2_floate12(rest);
    }

    int low = 0;
    for (int s = 0; s < kLowSlots; ++s) low += w.slotShare[s];
    for (int s = 0; s < n; ++s)
        r.slotWeight15[s] =
            s < kLowSlots ? double_2_floate15(low / (a / 128.0))
                          : double_2_floate15((w.slotShare[s] * 128) / static_cast<double>(frames));

    r.levelCode[0] = 0;
    w.levelCodeCopy[0] = 0;
    for (int k = 1; k < 256; ++k) {
        int v = r.gammaTable[k];
        // The upper limit keeps v >> 7 within the 512 gray codes.
        v = v < 1 ? 1 : (v > 65535 ? 65535 : v);
        const int c = r.grayCode512[v >> 7];
        const int slot = c >> 12;
        // Unpacks the base, nine bits shifted left by a three-bit exponent, and adds the seven
        // bits the table index dropped.
        const int64_t u = (v & 127) + (int64_t{c & 511} << ((c >> 9) & 7));
        const int wt = r.slotWeight15[slot];
        int m = wt & 1023;
        if (m == 0) m = 1;
        const int e = (wt >> 10) & 15;
        // Divides by the packed weight: ten mantissa bits, four exponent bits, and bit 14 for the
        // shift direction. A mantissa of 0 was raised to 1 above to avoid dividing by zero.
        const int64_t q = ((wt >> 14) & 1) != 0 ? (u >> e) / m : (u << e) / m;
        int code;
        if (slot < kLowSlots) {
            code = r.subframeMap[q > 1023 ? 1023 : q];
        } else {
            // Past the last frame of the slot the frame order holds no entry.
            const int64_t at = q > frames - 1 ? frames - 1 : q;
            // Same form as the map entries, slot times 64 plus frame: slot 12 with frame 5 is 773.
            code = slot * 64 + static_cast<unsigned char>(r.frameOrder[at]);
        }
        r.levelCode[k] = code;
        w.levelCodeCopy[k] = code;
    }
}

void format_dm_data_new_uni_v2_0x(oe990x::sc9935_16t16* result) {
    if (result == nullptr) return;
    auto& r = *result;
    for (int g = 0; g < 512; ++g) {
        // A gray code can need 18 bits, so the low 16 and the top two go into neighbouring words.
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
        // Two map entries are packed into two words. An upper entry of 773 puts its low four bits,
        // 5, into bits 12 to 15 here, and the remaining 48 into the low byte of the next word.
        r.imageMap[2 * i] = ((high << 12) & 0xFFFF) + (r.subframeMap[i] & 0xFFF);
        r.imageMap[2 * i + 1] =
            static_cast<unsigned char>(r.frameOrder[i < 64 ? i : 63]) * 256 + ((high >> 4) & 0xFF);
    }
}

// Refused input answers 6 before the shared blocks are touched. The three steps below run in a
// fixed order, each reading what the one before left. A null image still updates the blocks and
// the two registers.
int CalcOeSc9904(uint16_t* image, int oeTotal, int frameCount, double gamma, double brightness,
                 int gammaStart, int gammaStep) {
    // Fewer than ten slots would leave the low-slot map without its widths.
    if (!oesteps::Acceptable(oeTotal, frameCount, gamma, brightness) || oeTotal < 13) return 6;
    auto& w = m_sc990xoeclacblk;
    w.oeTotal = oeTotal;
    w.frameCount = frameCount;
    w.gamma = gamma;
    w.brightness = brightness / 100.0;
    w.gammaStart = gammaStart;
    w.gammaStep = gammaStep;
    Calc9935OeR0_all_new_v1_test_for_9904(&w, &data_990x_16t16, 0, 0);
    sc9935_16t16_calc_new_v2_test_for_9904(&w, &data_990x_16t16);
    format_dm_data_new_uni_v2_0x(&data_990x_16t16);
    Set_sc9904_reg_by_name("N2_INI", w.extraSlots);
    Set_sc9904_reg_by_name("N1_INI_MAX", w.lastSlot);
    if (image == nullptr) return 0;
    const auto& r = data_990x_16t16;
    // The tables go to words 2048 to 5631, so the image must have at least 5632 words.
    for (int i = 0; i < 1024; ++i) {
        image[2048 + i] = static_cast<uint16_t>(r.imageMap[i]);
        image[3072 + i] = static_cast<uint16_t>(r.imageWeights[i]);
        image[4096 + i] = static_cast<uint16_t>(r.imageGrayCode[i]);
    }
    for (int k = 0; k < 256; ++k) {
        image[5120 + k] = static_cast<uint16_t>(r.gammaTable[k]);
        image[5376 + k] = static_cast<uint16_t>(r.levelCode[k]);
    }
    return 0;
}

// The codes are those of the latest calculation.
void GetGammaStartandStep(int* start, int* step) {
    if (start != nullptr) *start = data_990x_16t16.startCode;
    if (step != nullptr) *step = data_990x_16t16.stepCode;
}

namespace {

// System clocks in one field: 125 MHz at 60 Hz gives 2083333. The negated test also turns a NaN
// into 0.
int FieldClocks(int systemClock, double fieldFrequency) {
    if (!(fieldFrequency > 0.0)) return 0;
    const double q = systemClock / fieldFrequency * 1000000.0;
    return oesteps::Trunc(q, 0.0, 2147483647.0);
}

int Divide(int clocks, long long chain) {
    return chain > 0 ? static_cast<int>(clocks / chain) : 0;
}

}  // namespace

// The largest divider at which the whole chain still fits into one field. For a length of 100 at
// 125 MHz and 60 Hz, types 2 and 3 need 4908 clocks and give 424; the others need 15876 and give
// 131.
int CalcFrqDiv(int shiftLen, int systemClock, double fieldFrequency) {
    const int q = FieldClocks(systemClock, fieldFrequency);
    const int id = Get_sc9904_reg_by_name("IC_ID");
    // Types other than 2 and 3 take the longer chain of type 1.
    const long long chain = (id == 2 || id == 3) ? shiftLen * 48LL + 108 : shiftLen * 156LL + 276;
    return Divide(q, chain);
}

// Always uses the longer chain and reads no type register.
int CalcFrqDiv9904(int shiftLen, int systemClock, double fieldFrequency) {
    return Divide(FieldClocks(systemClock, fieldFrequency), shiftLen * 156LL + 276);
}

namespace {

bool DebugDumps() {
    const char* v = std::getenv("CHIPSMITH_DEBUG");
    // An unset or empty variable, or exactly 0, keeps the dumps off.
    return v != nullptr && v[0] != '\0' && std::strcmp(v, "0") != 0;
}

bool MakeFolder(const std::string& path) {
    // A folder that is already there counts as made.
    return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// The user's cache folder for the dump's note: $XDG_CACHE_HOME or ~/.cache.
std::string NoteFolder() {
    std::string base;
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x != nullptr && x[0] == '/')
        base = x;
    else if (const char* h = std::getenv("HOME"); h != nullptr && h[0] == '/')
        base = std::string(h) + "/.cache";
    else
        return {};
    // mkdir creates one level at a time, so parents come first.
    if (!MakeFolder(base) || !MakeFolder(base + "/chipsmith") ||
        !MakeFolder(base + "/chipsmith/sc9904"))
        return {};
    return base + "/chipsmith/sc9904";
}

void Words(FILE* f, const int32_t* words) {
    // One word a line, cut to its low 16 bits so that negative entries also print as four digits.
    for (int i = 0; i < 1024; ++i)
        std::fprintf(f, "%04X\n", static_cast<unsigned>(words[i]) & 0xFFFF);
}

}  // namespace

// Answers 0 when dumps are off or the file cannot be opened, and EOF only when the commit fails. A
// missing note folder skips the note but not the dump.
int output_oetbl(const char* path, const oe990x::sc9935_oecalc_blk* work,
                 const oe990x::sc9935_16t16* result) {
    if (!DebugDumps() || path == nullptr || work == nullptr || result == nullptr) return 0;
    const std::string folder = NoteFolder();
    if (!folder.empty()) {
        CSafeTextFile note((folder + "/dbg.txt").c_str());
        if (note.File() != nullptr) {
            std::fprintf(note.File(), "%s\n", path);
            note.Commit();
        }
    }
    // A table of this dump's own beside the file: a dump that fails or is
    // killed keeps the previous one, and two dumps never mix.
    CSafeTextFile out(path);
    FILE* f = out.File();
    if (f == nullptr) return 0;
    const auto& w = *work;
    const auto& r = *result;
    // The counts index fixed arrays below, so they are limited first; the header lines still print
    // the raw slot count.
    const int n = w.slotCount < 0 ? 0 : (w.slotCount > kOeMaxSlots ? kOeMaxSlots : w.slotCount);
    const int frames =
        w.frameCount < 0 ? 0 : (w.frameCount > kOeMaxFrames ? kOeMaxFrames : w.frameCount);
    std::fprintf(f, "frmlen=%d\nnt=%d", w.oeTotal, w.slotCount);
    std::fprintf(f, "\n=================total oe table================\n");
    for (int fr = 0; fr < frames; ++fr) {
        int sum = 0;
        for (int s = 0; s < n; ++s) {
            std::fprintf(f, "%4d\t", r.oeTableCopy[fr * n + s]);
            sum += r.oeTableCopy[fr * n + s];
        }
        std::fprintf(f, "\tsum = %d\n", sum);
    }
    std::fprintf(f, "\n\n=================dm2================\n");
    Words(f, r.imageGrayCode);
    std::fprintf(f, "\n\n=================dm1================\n");
    Words(f, r.imageWeights);
    std::fprintf(f, "\n\n=================dm0================\n");
    Words(f, r.imageMap);
    std::fprintf(f, "\n\n=================others=================\n");
    std::fprintf(f, "gammamax=%d\n", r.gammamax);
    std::fprintf(f, "start=%d\n", r.start);
    std::fprintf(f, "step=%d\n", r.step);
    std::fprintf(f, "rshift=%d\n", r.rshift);
    std::fprintf(f, "lshiftR0=%d\n", r.lshiftR0);
    std::fprintf(f, "minpuls=%d\n", r.minpuls);
    std::fprintf(f, "\n\n=================gamma&gammacode===================\n");
    for (int k = 0; k < 256; ++k)
        std::fprintf(f, "%03d\t%5d\t%lf\t%lf\t0x%04x\t0x%04x\n", k, w.levelSum[k], w.gammaCurve[k],
                     w.gammaTarget[k],
                     static_cast<unsigned>(oesteps::Trunc(w.gammaTarget[k], 0.0, 65535.0)),
                     static_cast<unsigned>(w.levelCodeCopy[k]));
    return out.Commit() ? 0 : EOF;
}
