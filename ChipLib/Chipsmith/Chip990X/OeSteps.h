#pragma once
// Steps the 9904, 9904N and DU9832 OE calculations share: the gamma levels,
// the slot spans, the gamma table and the shares of 512. Written over any
// record with the shared field names.
#include <cmath>
#include <cstdint>

#include "NumberFormats.h"

namespace oesteps {

// Step codes beyond this would overflow the level sums.
constexpr int64_t kLargestStep = int64_t{1} << 22;

inline int32_t Trunc(double v, double low, double high) {
    if (!(v >= low)) return static_cast<int32_t>(low);
    if (v > high) return static_cast<int32_t>(high);
    return static_cast<int32_t>(v);
}

// Arguments the records can hold: frames 1..64, a positive total, a finite
// positive gamma and a brightness of 0..255 %.
inline bool Acceptable(int oeTotal, int frameCount, double gamma, double percent) {
    return frameCount >= 1 && frameCount <= 64 && oeTotal >= 1 && std::isfinite(gamma) &&
           gamma > 0.0 && std::isfinite(percent) && percent >= 0.0 && percent <= 255.0;
}

// Gamma curve, level steps and sums, gray shift; the first step codes go into
// startCode and stepCode.
template <typename Work>
void GammaLevels(Work& w, int keepGamma, int32_t& startCode, int32_t& stepCode,
                 double* curve = nullptr) {
    const double x = static_cast<double>(w.frameCount) * static_cast<double>(w.oeTotal);
    startCode = Trunc(w.gammaStart * 65536.0 / x + 1.0, 1.0, kLargestStep);
    stepCode = Trunc(w.gammaStep * 65536.0 / x + 1.0, 1.0, kLargestStep);
    int bits = 1;
    double v = x;
    for (int i = 0; i < 24 && v > 1.0; ++i) {
        v /= 2.0;
        ++bits;
    }
    if (bits > 16) bits = 16;
    w.grayShift = 16 - bits;
    w.gammaTarget[0] = 0.0;
    w.gammaDelta[0] = 0.0;
    w.levelStep[0] = 0;
    w.levelSum[0] = 0;
    if (curve != nullptr) curve[0] = 0.0;
    if (keepGamma == 0) {
        const double c = 255.0 * std::pow(w.gammaStart / 65535.0 * w.brightness, 1.0 / w.gamma);
        const int c0 = Trunc(c, 0.0, 255.0);
        for (int k = 1; k < 256; ++k)
            w.gammaTarget[k] = 65535.0 * w.brightness * std::pow((c0 + k) / (c0 + 255.0), w.gamma);
    }
    for (int k = 1; k < 256; ++k) {
        if (curve != nullptr) curve[k] = w.gammaTarget[k];
        w.gammaDelta[k] = w.gammaTarget[k] - w.gammaTarget[k - 1];
        if (k == 1)
            w.levelStep[k] = startCode;
        else if (w.gammaDelta[k] < stepCode)
            w.levelStep[k] = stepCode;
        else
            w.levelStep[k] = Trunc(w.gammaDelta[k], 0.0, kLargestStep);
        w.levelSum[k] = w.levelSum[k - 1] + w.levelStep[k];
    }
}

// Per slot the width scaled to the gray maximum, summed over the frames.
template <typename Work>
void SlotSpans(Work& w, int slots, int frames, double grayMax, double sum) {
    for (int s = 0; s < kOeMaxSlots; ++s) w.slotSpan[s] = 0.0;
    for (int f = 0; f < frames; ++f)
        for (int s = 0; s < slots; ++s) w.slotSpan[s] += grayMax * w.oeTable[f * slots + s] / sum;
}

template <typename Work>
void GammaTable(const Work& w, int32_t* table) {
    const double last = w.levelSum[255];
    for (int k = 0; k < 256; ++k) {
        const double v = last > 0 ? w.levelSum[k] * 65535.0 * w.brightness / last + 0.5 : 0.0;
        table[k] = Trunc(v, 0.0, 65535.0);
    }
}

// Shares of 512: the slots up to carrySlot go together into carrySlot, the
// others by their span (at least 1 when atLeastOne); then balanced from the
// last slot down, never touching slots 0 and 1.
template <typename Work>
void Shares(Work& w, int slots, int carrySlot, bool atLeastOne) {
    double total = 0.0;
    for (int s = 0; s < slots; ++s) total += w.slotSpan[s];
    double running = 0.0;
    for (int s = 0; s < slots; ++s) {
        const double m = total > 0.0 ? 512.0 * w.slotSpan[s] / total : 0.0;
        running += m;
        if (s < carrySlot) {
            w.slotShare[s] = 0;
        } else if (s == carrySlot) {
            w.slotShare[s] = static_cast<int32_t>(running + 0.5);
        } else {
            w.slotShare[s] = static_cast<int32_t>(m + 0.5);
            if (atLeastOne && w.slotShare[s] == 0) w.slotShare[s] = 1;
        }
    }
    int d = 512;
    for (int s = 0; s < slots; ++s) d -= w.slotShare[s];
    if (slots < 3) return;
    int s = slots - 1;
    for (; d != 0; d += d > 0 ? -1 : 1) {
        w.slotShare[s] += d > 0 ? 1 : -1;
        if (--s < 2) s = slots - 1;
    }
}

// Slot of a gray step g of 512 and the rest within it; slot 0 when none.
template <typename Work>
int SlotOfShare(const Work& w, int slots, int g, int& rest) {
    int x = g;
    for (int s = 0; s < slots; ++s) {
        if (x < w.slotShare[s]) {
            rest = x * 128;
            return s;
        }
        x -= w.slotShare[s];
    }
    rest = 0;
    return 0;
}

// Steps 1 to 9 of the DU9832 OE calculation over any walk: gamma levels, the
// row built by walk (frames, total, table, slot count out, sum out), spans,
// gamma table and shares. False when the walk gives a row shorter than 32.
template <typename Work, typename Result, typename Walk>
bool DuLevelsAndShares(Work& w, Result& r, int keepGamma, Walk walk) {
    int32_t first = 0;
    int32_t minimum = 0;
    GammaLevels(w, keepGamma, first, minimum);
    int n = 0;
    int sum = 0;
    walk(w.frameCount, w.oeTotal, w.oeTable, n, sum);
    w.slotCount = n;
    if (n < 32) return false;
    const int grayMax = 65535 >> w.grayShift;
    const double sigma = sum < 1 ? grayMax : sum;
    SlotSpans(w, n, w.frameCount, grayMax, sigma);
    GammaTable(w, r.gammaTable);
    Shares(w, n, 31, true);
    return true;
}

// Steps 1 to 5 of the DU9832 16-to-16 calculation: frame order, scaled widths,
// subframe map of the first 32 slots, gray codes and slot weights.
template <typename Work, typename Result>
void DuFrameSteps(Work& w, Result& r, int unitSlots) {
    const int frames = w.frameCount;
    const int n = w.slotCount;
    creat6to6table(r.frameOrder, r.framePosition, frames);
    double t32 = 0.0;
    for (int f = 0; f < frames; ++f)
        for (int s = 0; s < 32; ++s) t32 += w.oeTable[f * n + s];
    for (int i = 0; i < frames * n; ++i) w.slotScaled[i] = w.oeTable[i] * 1024.0 / t32;
    // Where each frame's first 32 slots begin.
    double frameStart[kOeMaxFrames];
    double at = 0.0;
    for (int f = 0; f < frames; ++f) {
        frameStart[f] = at;
        for (int s = 0; s < 32; ++s) at += w.slotScaled[f * n + s];
    }
    for (int& e : r.subframeMap) e = -1;
    for (int b = 0; b < 32; ++b) {
        double within = 0.0;
        for (int s = 0; s < b; ++s) within += w.slotScaled[s];
        for (int f = 0; f < frames; ++f) {
            const double p = frameStart[f] + within;
            if (p < 1024.0 && r.subframeMap[static_cast<int>(p)] == -1)
                r.subframeMap[static_cast<int>(p)] =
                    b * 64 + static_cast<unsigned char>(r.frameOrder[f]);
        }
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
        const int slot = SlotOfShare(w, n, g, rest);
        r.grayCode512[g] =
            slot < unitSlots ? int_2_floate12(g * 128) : slot * 4096 + int_2_floate12(rest);
    }
    int low = 0;
    for (int s = 0; s < unitSlots && s < n; ++s) low += w.slotShare[s];
    for (int s = 0; s < n; ++s)
        r.slotWeight15[s] =
            s < unitSlots ? double_2_floate15(low / 8.0)
                          : double_2_floate15((w.slotShare[s] * 128) / static_cast<double>(frames));
}

// Copies the five image blocks of a DU9832-style result: the packed map,
// weights and gray codes, the gamma table and the level codes.
template <typename Result>
void CopyBlocks(const Result& r, uint16_t* image) {
    for (int i = 0; i < 1024; ++i) {
        image[2048 + i] = static_cast<uint16_t>(r.imageMap[i]);
        image[3072 + i] = static_cast<uint16_t>(r.imageWeights[i]);
        image[4096 + i] = static_cast<uint16_t>(r.imageGrayCode[i]);
    }
    for (int k = 0; k < 256; ++k) {
        image[5120 + k] = static_cast<uint16_t>(r.gammaTable[k]);
        image[5376 + k] = static_cast<uint16_t>(r.levelCode[k]);
    }
}

}  // namespace oesteps
