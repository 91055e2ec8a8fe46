// Nuvalo 16-to-16 tables of the new 16-to-16 mode: per 128th input level the
// high code and the remainder below its test point, per high code the step of
// one combination entry, and the low-bit combination per brightness step.
#include "NumberFormats.h"
#include "TestData9929.h"

namespace {

using frame16t16::Trunc;

// The 64-point limit matches the 64 entries of point_step, and 18 bits is the widest low part the
// file entry points ask for. At that width, a run without a candidate list makes Combination try
// 2^18 codes for each weight set.
constexpr int kMaxPoints = 64;
constexpr int kMaxBits = 18;
// Weight sums are filed by their whole part, so only sums from 0 up to but not including 8192 find
// a bucket.
constexpr int kBuckets = 8192;

// Best code per whole-number weight sum, then the combination table sampled
// at 1024 equal steps of the total weight.
void Combination(const double* W, int bits, const int32_t* lowCodes, int lowCount,
                 int32_t* bucketCode, double* bucketSum, int32_t* tableCode, double* tableSum,
                 double& step) {
    // The caller must have set every bucketCode to -1 before this call, because -1 is what marks a
    // bucket as empty below.
    double total = 0.0;
    for (int k = 0; k < bits; ++k) total += W[k];
    // Files a code under the whole part of its weight sum. The smallest sum in a bucket wins and a
    // tie keeps the earlier code: sums 5.7 and 5.2 both belong to bucket 5, and the code for 5.2
    // stays.
    auto offer = [&](int32_t u) {
        double s = 0.0;
        for (int k = 0; k < bits; ++k)
            if ((static_cast<uint32_t>(u) >> k) & 1u) {
                // A code that uses a bit with a zero or negative weight is dropped whole. The
                // negated comparison also catches a NaN weight.
                if (!(W[k] > 0)) return;
                s += W[k];
            }
        if (!(s >= 0.0) || s >= kBuckets) return;
        const int b = static_cast<int>(s);
        if (bucketCode[b] == -1 || s < bucketSum[b]) {
            bucketCode[b] = u;
            bucketSum[b] = s;
        }
    };
    // A candidate list restricts the search to its codes, and a count of 0 tries every code of the
    // given width. A positive count with a null list, or a negative count, offers nothing, so the
    // buckets then all become code 0 with sum 0.
    if (lowCount > 0 && lowCodes != nullptr) {
        for (int i = 0; i < lowCount; ++i) offer(lowCodes[i]);
    } else if (lowCount == 0) {
        for (int32_t u = 0; u < (1 << bits); ++u) offer(u);
    }
    // An empty bucket takes over the nearest filled bucket below it. If only buckets 0 and 5 are
    // filled, buckets 1 to 4 repeat bucket 0 and those from 6 up repeat bucket 5.
    int32_t lastCode = 0;
    double lastSum = 0.0;
    for (int b = 0; b < kBuckets; ++b) {
        if (bucketCode[b] == -1) {
            bucketCode[b] = lastCode;
            bucketSum[b] = lastSum;
        } else {
            lastCode = bucketCode[b];
            lastSum = bucketSum[b];
        }
    }
    // A total weight of 2048 gives a step of 2, so entry 3 reads bucket 6. With no weight at all
    // the step becomes 1, which keeps it usable as a step size.
    step = total / 1024;
    if (step == 0.0) step = 1.0;
    for (int d = 0; d < 1024; ++d) {
        int b = Trunc(d * step);
        // A total weight above 8192 would carry the last entries past the buckets, so they read
        // bucket 8191 instead.
        b = b < 0 ? 0 : (b >= kBuckets ? kBuckets - 1 : b);
        tableCode[d] = bucketCode[b];
        tableSum[d] = bucketSum[b];
    }
}

// Works for one colour in a fixed order: reset the tables, derive both weight sets, place the
// points on the 65536 levels, fill the gaps, sample every 128th level, then build both combination
// tables and assign their steps. Arguments are checked before anything is written, so a refusal
// leaves the buffers untouched.
int Core(new16t16tmp* work, int n, const double* levels, const int32_t* codes, int bits,
         const double* w1Source, const double* w2Source, double* W1, double* W2,
         int32_t* level_hicode, double* level_level, int32_t* sample_hicode, int32_t* sample_rest,
         double* sample_step, int32_t* bucket1_code, double* bucket1_sum, int32_t* bucket2_code,
         double* bucket2_sum, int32_t* table1_code, double* table1_sum, int32_t* table2_code,
         double* table2_sum, const int32_t* lowCodes, int lowCount) {
    if (work == nullptr) return -1;
    if (n < 0 || n > kMaxPoints || bits < 1 || bits > kMaxBits) return k16t16Refused;
    if ((n > 0 && (levels == nullptr || codes == nullptr)) || w1Source == nullptr ||
        w2Source == nullptr || W1 == nullptr || W2 == nullptr || level_hicode == nullptr ||
        level_level == nullptr || sample_hicode == nullptr || sample_rest == nullptr ||
        sample_step == nullptr || bucket1_code == nullptr || bucket1_sum == nullptr ||
        bucket2_code == nullptr || bucket2_sum == nullptr || table1_code == nullptr ||
        table1_sum == nullptr || table2_code == nullptr || table2_sum == nullptr)
        return k16t16Refused;
    work->point_count = n;
    for (int i = 0; i < n; ++i) {
        work->point_codes[i] = codes[i];
        work->point_levels[i] = levels[i];
    }
    int32_t* level_point = work->level_point;
    // The -1 in level_hicode marks a level no point has claimed; both the duplicate test and the
    // gap filling rely on it.
    for (int v = 0; v < 65536; ++v) {
        level_hicode[v] = -1;
        level_point[v] = -1;
        level_level[v] = -1.0;
    }
    for (int s = 0; s < 512; ++s) {
        sample_hicode[s] = -1;
        sample_rest[s] = 0;
    }
    // The buffers are reused from call to call, so without this reset the sums of an earlier run
    // would compete with the new ones in Combination.
    for (int b = 0; b < kBuckets; ++b) {
        bucket1_code[b] = bucket2_code[b] = -1;
        bucket1_sum[b] = bucket2_sum[b] = -1.0;
    }
    for (int k = 0; k < bits; ++k) {
        W1[k] = w1Source[k];
        // The second weights are differences from entry 0, so w2Source must hold bits + 1 values.
        // With a base of 100, a reading of 130 gives weight 30 and one of 90 gives 0, and
        // Combination then refuses codes using that bit.
        const double d = w2Source[k + 1] - w2Source[0];
        W2[k] = d < 0 ? 0.0 : d;
        // The rounded weights keep the 16 bits the older file routines read.
        if (k < 16) {
            r0_w1[k] = Trunc(W1[k] + 0.5);
            r0_w2[k] = Trunc(W2[k] + 0.5);
        }
    }
    for (int i = 0; i < n; ++i) {
        // Truncated toward zero: a level just below 0 lands on level 0.
        if (!(levels[i] > -1.0) || levels[i] >= 65536.0) continue;
        const int L = static_cast<int>(levels[i]);
        // When two points fall on the same whole level, the first one in the list keeps it.
        if (level_hicode[L] != -1) continue;
        // The bits above the low part form the high code: with 10 low bits, code 3077 is 3 * 1024
        // + 5 and gives high code 3.
        level_hicode[L] = codes[i] >> bits;
        level_level[L] = levels[i];
        level_point[L] = i;
    }
    // Levels without a point inherit the nearest point below. Those under the lowest point get
    // high code 0, level 0 and point 0.
    int32_t lastHi = 0;
    double lastLevel = 0.0;
    int32_t lastPoint = 0;
    for (int v = 0; v < 65536; ++v) {
        if (level_hicode[v] == -1) {
            level_hicode[v] = lastHi;
            level_level[v] = lastLevel;
            level_point[v] = lastPoint;
        } else {
            lastHi = level_hicode[v];
            lastLevel = level_level[v];
            lastPoint = level_point[v];
        }
    }
    for (int s = 0; s < 512; ++s) {
        const int V = 128 * s;
        sample_hicode[s] = level_hicode[V];
        // The remainder is the distance from the sampled level down to its point: sample 2 stands
        // for level 256, and with its nearest point at 200 the remainder is 56.
        sample_rest[s] = Trunc(V - level_level[V]);
        work->sample_point[s] = level_point[V];
        work->sample_rest_f12[s] = int_2_floate12(sample_rest[s]);
    }
    double step1 = 1.0;
    double step2 = 1.0;
    Combination(W1, bits, lowCodes, lowCount, bucket1_code, bucket1_sum, table1_code, table1_sum,
                step1);
    Combination(W2, bits, lowCodes, lowCount, bucket2_code, bucket2_sum, table2_code, table2_sum,
                step2);
    // Point 0 works with the step of the first weight set and all later points with that of the
    // second.
    work->point_step[0] = step1;
    for (int i = 1; i < 64; ++i) work->point_step[i] = step2;
    for (int s = 0; s < 512; ++s) {
        const int p = work->sample_point[s];
        sample_step[s] = work->point_step[p < 0 ? 0 : (p > 63 ? 63 : p)];
    }
    for (int s = 0; s < 512; ++s) {
        const int h = sample_hicode[s];
        // Samples run upwards, so when several share a high code the highest one decides its step.
        // High codes outside 0 to 63 get no entry.
        if (h >= 0 && h <= 63) work->hicode_step_f15[h] = double_2_floate15(sample_step[s]);
    }
    return 0;
}

// Hands the buffers of the work area to the core as separate arguments, so the results of a run
// are found in w afterwards and last until the next run.
int RunCore(bool chip9919, new16t16tmp& w, int n, const double* levels, const int32_t* codes,
            int bits, const double* w1Source, const double* w2Source, const int32_t* lowCodes,
            int lowCount) {
    auto core = chip9919 ? calc_16T16_9919_Nuvalo : calc_16T16_9929_Nuvalo;
    return core(&w, n, levels, codes, bits, w1Source, w2Source, w.w1, w.w2, w.level_hicode,
                w.level_level, w.sample_hicode, w.sample_rest, w.sample_step, w.bucket1_code,
                w.bucket1_sum, w.bucket2_code, w.bucket2_sum, w.table1_code, w.table1_sum,
                w.table2_code, w.table2_sum, w.nuvalo_spare, lowCodes, lowCount);
}

// Keeps the low 16 bits. Going through an unsigned type makes negative values well defined: -1
// becomes 0xFFFF.
uint16_t Word(long long v) {
    return static_cast<uint16_t>(static_cast<uint64_t>(v) & 0xFFFFu);
}

// Runs the core once per colour on the same work area, so each colour's results must be copied out
// before the next run. Finishing all three colours returns -1; a refusal or a nonzero core result
// returns earlier, possibly after some steps were already written.
int File(bool chip9919, int bits, const testdataoff* L, double* red, double* green, double* blue,
         const int32_t* codes, uint16_t* combination, uint16_t* steps, uint16_t* levels,
         const int32_t* lowCodes, int lowCount) {
    if (L == nullptr || red == nullptr || green == nullptr || blue == nullptr || codes == nullptr ||
        combination == nullptr || steps == nullptr || levels == nullptr)
        return k16t16Refused;
    const int n = L->nSteps;
    // The three windows must lie within 256 entries; the on-top window is one longer than the bit
    // window because its first entry is the base value.
    auto inside = [](int start, int count) { return start >= 0 && start + count <= 256; };
    if (n < 0 || n > kMaxPoints || !inside(L->nStepStart, n) || !inside(L->nBitStart, bits) ||
        !inside(L->nOnTopStart, bits + 1))
        return k16t16Refused;
    scaler_2_65535_simple(L, red);
    scaler_2_65535_simple(L, green);
    scaler_2_65535_simple(L, blue);
    new16t16tmp& w = new16t16tmpmem_2;
    // Both weight sources point into the red data for all three runs, so only the levels differ
    // between colours.
    const double* w1Source = red + L->nBitStart;
    const double* w2Source = red + L->nOnTopStart;
    const int32_t* stepCodes = codes + L->nStepStart;
    double* colours[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c) {
        const int rc = RunCore(chip9919, w, n, colours[c] + L->nStepStart, stepCodes, bits,
                               w1Source, w2Source, lowCodes, lowCount);
        if (rc != 0) return rc;
        // The combination and level tables are taken from the first run only; the later runs
        // contribute just their steps.
        if (c == 0) {
            for (int s = 0; s < 512; ++s) {
                // The high code sits from bit 12 upwards and the converted remainder is added
                // below it. High code 20 with a converted remainder of 5 gives 0x14005, stored low
                // word first as 0x4005 and 1.
                const long long v =
                    static_cast<long long>(w.sample_hicode[s]) * 4096 + w.sample_rest_f12[s];
                levels[2 * s] = Word(v);
                levels[2 * s + 1] = Word(v >> 16);
                // An 18-bit code doesn't fit a 16-bit word, so its two lowest bits are cut:
                // 0x3FFFF becomes 0xFFFF. The two halves of the table are interleaved, entry s
                // beside entry 512 + s.
                const int shift = bits > 16 ? 2 : 0;
                combination[2 * s] = Word(w.table1_code[s] >> shift);
                combination[2 * s + 1] = Word(w.table1_code[512 + s] >> shift);
            }
        }
        for (int h = 0; h < 64; ++h) steps[64 * c + h] = Word(w.hicode_step_f15[h]);
    }
    // The fourth block of 64 steps repeats the third colour, so steps must have room for 256
    // words.
    for (int h = 0; h < 64; ++h) steps[192 + h] = steps[128 + h];
    return -1;
}

}  // namespace

extern "C" {

// The unnamed pointer only fills its place in the signature that RunCore uses for both chips;
// nothing is written through it.
int calc_16T16_9929_Nuvalo(new16t16tmp* work, int n, const double* levels, const int32_t* codes,
                           int bits, const double* w1Source, const double* w2Source, double* w1,
                           double* w2, int32_t* level_hicode, double* level_level,
                           int32_t* sample_hicode, int32_t* sample_rest, double* sample_step,
                           int32_t* bucket1_code, double* bucket1_sum, int32_t* bucket2_code,
                           double* bucket2_sum, int32_t* table1_code, double* table1_sum,
                           int32_t* table2_code, double* table2_sum, int32_t*,
                           const int32_t* lowCodes, int lowCount) {
    return Core(work, n, levels, codes, bits, w1Source, w2Source, w1, w2, level_hicode, level_level,
                sample_hicode, sample_rest, sample_step, bucket1_code, bucket1_sum, bucket2_code,
                bucket2_sum, table1_code, table1_sum, table2_code, table2_sum, lowCodes, lowCount);
}

int calc_16T16_9919_Nuvalo(new16t16tmp* work, int n, const double* levels, const int32_t* codes,
                           int bits, const double* w1Source, const double* w2Source, double* w1,
                           double* w2, int32_t* level_hicode, double* level_level,
                           int32_t* sample_hicode, int32_t* sample_rest, double* sample_step,
                           int32_t* bucket1_code, double* bucket1_sum, int32_t* bucket2_code,
                           double* bucket2_sum, int32_t* table1_code, double* table1_sum,
                           int32_t* table2_code, double* table2_sum, int32_t*,
                           const int32_t* lowCodes, int lowCount) {
    return Core(work, n, levels, codes, bits, w1Source, w2Source, w1, w2, level_hicode, level_level,
                sample_hicode, sample_rest, sample_step, bucket1_code, bucket1_sum, bucket2_code,
                bucket2_sum, table1_code, table1_sum, table2_code, table2_sum, lowCodes, lowCount);
}

// Uses 10 low bits, so the on-top window must hold 11 entries. The unnamed integer has no effect.
int calc_16t16_file_Nuvalo_v1(const testdataoff* window, int, double* red, double* green,
                              double* blue, const int32_t* codes, uint16_t* combination,
                              uint16_t* steps, uint16_t* levels, const int32_t* lowCodes,
                              int lowCount) {
    return File(false, 10, window, red, green, blue, codes, combination, steps, levels, lowCodes,
                lowCount);
}

int calc_16t16_file_Nuvalo_9919_v1(const testdataoff* window, int, double* red, double* green,
                                   double* blue, const int32_t* codes, uint16_t* combination,
                                   uint16_t* steps, uint16_t* levels, const int32_t* lowCodes,
                                   int lowCount) {
    return File(true, 10, window, red, green, blue, codes, combination, steps, levels, lowCodes,
                lowCount);
}

// Same path with 18 low bits: the on-top window needs 19 entries, high codes start at bit 18 and
// the combination words lose their two lowest bits.
int calc_16t24_file_Nuvalo_v1(const testdataoff* window, int, double* red, double* green,
                              double* blue, const int32_t* codes, uint16_t* combination,
                              uint16_t* steps, uint16_t* levels, const int32_t* lowCodes,
                              int lowCount) {
    return File(false, 18, window, red, green, blue, codes, combination, steps, levels, lowCodes,
                lowCount);
}

}  // extern "C"
