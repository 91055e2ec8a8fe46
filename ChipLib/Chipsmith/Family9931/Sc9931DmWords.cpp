// 9931 DM words: the tables packed into the words the chip decodes, the
// output words of the 16-to-16 map, and the decoding of every input back
// from the DM words with the light of the gamma codes.
#include "Frame16t16.h"
#include "NumberFormats.h"
#include "Sc9931Chain.h"

namespace {

using frame16t16::Trunc;

// Packs the finished low, high and step tables into the bit fields the chip decodes, then decodes
// them again. Calc16t16Sc9931_format_dm reads the tables from the work record, so the 16-to-16
// step has to run before it. Verify16t16Sc9931 compares the words with those tables, while
// Check16t16Sc9931 decodes all 65536 inputs into chk and sums the light of the gamma codes, using
// the oe_copy and row_bit left by the OE routine.
sc9931_oecalc_blk* Work(const oecalcpara* rec) {
    return static_cast<sc9931_oecalc_blk*>(const_cast<void*>(rec->mode->pExtData));
}

bool Usable(const oecalcpara* rec) {
    return rec != nullptr && rec->mode != nullptr && rec->mode->pExtData != nullptr;
}

// s = e - 2: the low code sits left-aligned in a 14-bit field.
int Shift(const oecalcpara* rec) {
    // A low code has 16 - e bits, so a shift by e - 2 brings it to 14: with e 4, 12 bits move up
    // by 2.
    const int s = rec->mode->tSteps9931 - 2;
    return s < 0 ? 0 : (s > 13 ? 13 : s);
}

// Folds a low level onto 1024 entries in steps of 1, 2, 4 and 8, the inverse of Compress on the
// table side: 768 gives 512, 1792 gives 768 and 3839 gives 1023, the last entry.
int Compressed(int v) {
    if (v < 256) return v;
    if (v < 768) return 256 + (v - 256) / 2;
    if (v < 1792) return 512 + (v - 768) / 4;
    return 768 + (v - 1792) / 8;
}

// Low level of input x from its DM words, at most `cap`.
int LowLevel(const sc9931_oecalc_blk& w, int x, int cap) {
    const int j = x >> 7;
    const int hw = w.dm_hi[j];
    // The low 9 bits are the offset mantissa and the 3 above them its shift; x & 0x7F adds the
    // place inside the 128-wide block.
    const long long base = (static_cast<long long>(hw & 0x1FF) << ((hw & 0xFFF) >> 9)) + (x & 0x7F);
    const int d = w.dm_step[j];
    const int m = d & 0x3FF;
    const int k = (d >> 10) & 15;
    // Every step word the formatting writes has a mantissa; a zero one
    // decodes to the top level rather than dividing by it.
    long long v = cap;
    // Bit 14 picks the direction of the exponent: clear means a step of m / 2^k, set means m *
    // 2^k. With m 512 and k 9 the step is 1, so a base of 300 gives level 300.
    if (m != 0) v = ((d >> 14) & 1) == 0 ? (base << k) / m : (base >> k) / m;
    return static_cast<int>(v < 0 ? 0 : (v > cap ? cap : v));
}

int LowWord(const sc9931_oecalc_blk& w, int i) {
    return i < 512 ? w.dm_low[2 * i] : w.dm_low[2 * (i - 512) + 1];
}

oecalcpara* Check(oecalcpara* rec, bool split) {
    if (!Usable(rec)) return nullptr;
    sc9931_oecalc_blk& w = *Work(rec);
    const int s = Shift(rec);
    for (int x = 0; x < 65536; ++x) {
        const int hi = w.dm_hi[x >> 7] >> 12;
        int low = 0;
        if (!split) {
            low = LowWord(w, Compressed(LowLevel(w, x, 3839)));
        } else if (hi == 0) {
            low = LowWord(w, Compressed(LowLevel(w, x, 3199)));
        } else {
            // Entry 960 + level of the compressed table: its upper half sits in the odd words,
            // hence 448 = 960 - 512. The 3199 cap above folds to 943, so plain low levels stay
            // clear of these entries.
            low = w.dm_low[2 * (448 + LowLevel(w, x, 63)) + 1];
        }
        // Dropping s bits gives the plain code: with e 4, high 3 and low code 5 stored as 20,
        // (49152 + 20) >> 2 is 12293, or 3 * 4096 + 5.
        w.chk[x] = static_cast<int32_t>((static_cast<long long>(hi) * 16384 + low) >> s);
    }
    return rec;
}

oecalcpara* GammaGray(oecalcpara* rec, bool split) {
    if (rec == nullptr || rec->mode == nullptr) return nullptr;
    if (rec->mode->pExtData == nullptr) return rec;
    sc9931_oecalc_blk& w = *Work(rec);
    const modeparaforsc9931* m = rec->mode;
    const int R = m->subframeCount9931, K = m->tWeight9931, L = m->n16 - m->tSteps9931;
    if (R < 1 || R > 256 || K < 2 || R * K > 4096 || L < 1 || L > 31) return nullptr;
    for (int v = 0; v < 256; ++v) {
        const int32_t x = w.gamma_code[v];
        const int hp = x >> L;
        double sum = 0;
        for (int r = 0; r < R; ++r) {
            // A row whose bit is -1 reads bit 31, which is clear in a 16-bit code, so it adds no
            // low light.
            const int b = w.row_bit[r] >= 0 && w.row_bit[r] < 32 ? w.row_bit[r] : 31;
            const bool lit = ((static_cast<uint32_t>(x) >> b) & 1u) != 0;
            for (int c = 0; c < K; ++c) {
                const int32_t oe = w.oe_copy[r * K + c];
                if (!split) {
                    if ((c == 0 && lit) || (c >= 1 && c <= hp)) sum += oe;
                } else if (c < hp || (c == hp && lit)) {
                    sum += oe;
                }
            }
        }
        w.gamma_gray[v] = sum;
    }
    return rec;
}

}  // namespace

extern "C" {

oecalcpara* Calc16t16Sc9931_format_dm(oecalcpara* rec) {
    if (!Usable(rec)) return nullptr;
    sc9931_oecalc_blk& w = *Work(rec);
    const int mode = rec->mode->nVariant9931;
    if (mode == 0 || mode == 1) {
        const int s = Shift(rec);
        for (int j = 0; j < 512; ++j) {
            w.dm_low[2 * j] = static_cast<int32_t>(static_cast<uint32_t>(w.low_table_cmp[j]) << s);
            w.dm_low[2 * j + 1] =
                static_cast<int32_t>(static_cast<uint32_t>(w.low_table_cmp[512 + j]) << s);
            w.dm_step[j] = double_2_floate15(w.hi_step[j]);
            // The offset fills the lower 12 bits and the high index starts at bit 12, the layout
            // LowLevel and Check take apart.
            w.dm_hi[j] = int_2_floate12(Trunc(w.hi_offset[j])) + w.hi_index[j] * 4096;
        }
    }
    for (int j = 0; j < 512; ++j) {
        w.dm_out_a[2 * j] = w.map16[j];
        w.dm_out_a[2 * j + 1] = w.map16[512 + j];
    }
    for (int j = 0; j < 1024; ++j) {
        w.dm_out_b[j] = w.map16[1024 + j];
        w.dm_out_c[j] = w.map16[2048 + j];
    }
    return rec;
}

oecalcpara* Check16t16Sc9931_m0(oecalcpara* rec) {
    return Check(rec, false);
}

oecalcpara* Check16t16Sc9931_m1(oecalcpara* rec) {
    return Check(rec, true);
}

oecalcpara* CalcgammagraySc9931_m0(oecalcpara* rec) {
    return GammaGray(rec, false);
}

oecalcpara* CalcgammagraySc9931_m1(oecalcpara* rec) {
    return GammaGray(rec, true);
}

// Rebuilds each word from its table and stops at the first difference, so the tables must stay
// unchanged between formatting and this call.
int Verify16t16Sc9931(const oecalcpara* rec) {
    if (!Usable(rec)) return kSc9931NothingToCheck;
    const sc9931_oecalc_blk& w = *Work(rec);
    const int s = Shift(rec);
    for (int j = 0; j < 512; ++j) {
        const uint32_t a = static_cast<uint32_t>(w.low_table_cmp[j]) << s;
        const uint32_t b = static_cast<uint32_t>(w.low_table_cmp[512 + j]) << s;
        if (static_cast<uint32_t>(w.dm_low[2 * j]) != a ||
            static_cast<uint32_t>(w.dm_low[2 * j + 1]) != b)
            return kSc9931DmMismatch;
        if (w.dm_step[j] != double_2_floate15(w.hi_step[j])) return kSc9931DmMismatch;
        if ((w.dm_hi[j] >> 12) != w.hi_index[j] ||
            (w.dm_hi[j] & 0xFFF) != int_2_floate12(Trunc(w.hi_offset[j])))
            return kSc9931DmMismatch;
    }
    return kSc9931Consistent;
}

oecalcpara* Check16t16Sc9931(oecalcpara* rec) {
    if (rec == nullptr || rec->mode == nullptr) return nullptr;
    oecalcpara* result = nullptr;
    if (rec->mode->nVariant9931 == 0) {
        result = Check16t16Sc9931_m0(rec);
        CalcgammagraySc9931_m0(rec);
    } else if (rec->mode->nVariant9931 == 1) {
        result = Check16t16Sc9931_m1(rec);
        CalcgammagraySc9931_m1(rec);
    }
    return result;
}

}  // extern "C"
