// OE table versions of the 9935: entry 0 of a row is the line's R0 width,
// the other entries are shared by all rows and grow geometrically from the
// first width until they fill the row's budget. The versions differ in the
// clock divider, the smallest entry count, the rounding and a cap of 63.
#include <algorithm>
#include <climits>

#include "NumberFormats.h"
#include "Sc9935bCore.h"
#include "sc9935.h"

namespace {

// Builds OE width tables in row-major order, one row per scan line. Geometric does the work for
// five of the public routines, which differ just in the Version they hand it: it checks the
// arguments, scales the budget by a divider, picks the entry count, searches for a growth ratio
// and writes the rows. Calc9935OeTble takes another path: it stretches the widths of a finished
// table above a threshold by the factor from CalcOescaler and moves the rows to bit-reversed
// positions. A refused or null call returns before any output is written.
enum class Divider { None, ByClass, ByClassAndUnit };

// The entry points below fill this by position, so reordering the fields silently changes the
// table versions.
struct Version {
    Divider divider;
    int smallest;  // fewest entries per row
    bool offset;   // large frames truncate with an offset instead of rounding
    // Limits the stored width; the unrounded series behind it keeps growing.
    bool cap63;
};

int CeilDiv(int a, int b) {
    return a / b + (a % b != 0 ? 1 : 0);
}

int Geometric(const Version& v, int* dst, const int* r0List, int oeMaxNum, int lineNum, int oeTotal,
              int firstOe, int r0Unit, int* outSubNum, int* outDiv, int* outSum) {
    if (dst == nullptr || r0List == nullptr || outSubNum == nullptr) return kSc9935NullRecord;
    if (v.divider != Divider::None && outDiv == nullptr) return kSc9935NullRecord;
    if (lineNum < 1 || lineNum > 64 || oeTotal < 0 || oeTotal > kSc9935MaxCount || r0Unit < 0)
        return kSc9935Refused;

    int div = 1;
    // The divider brings a large budget down to the class size. With ByClass, 32 entries and a
    // budget of 2500, t is 2.5, div becomes 3 and the budget 833. An exact 2000 also gives 3,
    // because t + 1 is truncated.
    if (v.divider != Divider::None) {
        double t = 0.0;
        const bool byUnit = v.divider == Divider::ByClassAndUnit;
        if (oeMaxNum == 16 && byUnit) t = oeTotal / 512.0;
        if (oeMaxNum == 32) t = oeTotal / (byUnit ? 1024.0 : 1000.0);
        if (oeMaxNum == 64) t = oeTotal / (byUnit ? 2048.0 : 2000.0);
        if (t > 1.0) div = static_cast<int>(t + 1.0);
        // A unit still above 16 after division replaces the divider by a larger one: r0Unit 40
        // with div 1 gives t = 2.5 and div 3, and the unit becomes 14.
        if (byUnit && r0Unit / div > 16) {
            t = r0Unit / 16.0;
            if (t > 1.0) div = static_cast<int>(t + 1.0);
        }
        oeTotal /= div;
        if (byUnit) {
            // Widths round up so that a positive width cannot become 0, while the budget above
            // rounds down.
            firstOe = CeilDiv(firstOe, div);
            r0Unit = CeilDiv(r0Unit, div);
        }
    }
    // The first width divides the budget; the rows hold at most 64 entries.
    if (firstOe < 1) return kSc9935Refused;
    // Row 1's R0 width stands for all rows here, so r0List needs two entries even for one line.
    // Rows with another R0 factor add up to a different total.
    const long long budget = oeTotal - static_cast<long long>(r0Unit) * r0List[1];
    // With 32 entries, a budget of 900 and a first width of 30, the quotient 30 is cut to 29. A
    // small budget is lifted to the version's minimum, and the ratio search then settles near 1.
    int subNum = static_cast<int>(std::min<long long>(oeMaxNum - 3, budget / firstOe));
    if (subNum < v.smallest) subNum = v.smallest;
    if (subNum > 64 || lineNum * subNum > 64 * 64) return kSc9935Refused;
    if (outDiv != nullptr) *outDiv = div;
    *outSubNum = subNum;

    // Budgets up to the count limit times 64 lines pass the 32-bit range.
    const long long frame = static_cast<long long>(oeTotal) * lineNum;
    double offset = 0.0, rounding = 0.5;
    // In this range the offset takes the place of the rounding half: a frame of 49152 gives (49152
    // - 32768) / 16384 = 1.0, added before each multiplication.
    if (v.offset && frame > 0x7FFF && frame <= 65999) {
        offset = (frame - 32768) / 16384.0;
        rounding = 0.0;
    }
    double w[64];
    int e[64];
    double lo = 1.0, hi = 1.6;
    // Bisection works because the total does not fall as the ratio rises. The widths of the last
    // trial stay in e and are what gets written, so no final pass follows the loop.
    for (int it = 0; it < 32; ++it) {
        const double r = (lo + hi) / 2;
        w[0] = w[1] = firstOe;
        e[0] = e[1] = firstOe;
        long long total = firstOe;
        for (int k = 2; k < subNum; ++k) {
            // The next width grows from the unrounded one, so rounding errors do not build up:
            // from 10 at ratio 1.2 the series is 12, 14.4, 17.28 and the stored widths are 12, 14,
            // 17.
            w[k] = (w[k - 1] + offset) * r;
            e[k] = Sc9935ToInt(w[k] + rounding);
            if (v.cap63 && e[k] > 63) e[k] = 63;
            total += e[k];
        }
        if (budget > total)
            lo = r;
        else
            hi = r;
    }
    long long sum = 0;
    for (int i = 0; i < lineNum; ++i) {
        const long long first = static_cast<long long>(r0List[i]) * r0Unit;
        dst[i * subNum] =
            static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, first)));
        for (int k = 1; k < subNum; ++k) dst[i * subNum + k] = e[k];
        for (int k = 0; k < subNum; ++k) sum += dst[i * subNum + k];
    }
    if (outSum != nullptr)
        *outSum = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, sum)));
    return kSc9935Ok;
}

}  // namespace

// Finds the factor that, applied to the excess over the threshold, brings the table to rows *
// rowTotal. For 10 and 30, one row of 50 and threshold 20, s is 40 and e is 30, so the factor is
// 2; 30 becomes 40 and the row sums to 50. With nothing above the threshold the quotient is not
// finite, but Calc9935OeTble then never applies it.
double CalcOescaler(const int* values, int cols, int rows, int rowTotal, int threshold) {
    if (values == nullptr) return 1.0;
    double s = 0.0, e = 0.0;
    for (int i = 0; i < cols * rows; ++i) {
        s += values[i];
        e += values[i] < threshold ? values[i] : threshold;
    }
    return (static_cast<double>(rows) * rowTotal - s) / (s - e) + 1.0;
}

int Calc9935OeTble(int* dst, const int* src, int cols, int rows, int size, int threshold) {
    if (dst == nullptr || src == nullptr) return kSc9935NullRecord;
    if (cols < 1 || rows < 1 || rows > 64 || cols > 64) return kSc9935Refused;
    const double factor = CalcOescaler(src, cols, rows, size, threshold);
    for (int i = 0; i < rows; ++i) {
        // Bit-reversed row positions stay below size, or below 64 when size
        // is no power of two.
        const int at = BitsReorder(i, size);
        // Rows land out of order, so src and dst must not overlap, and dst needs room up to the
        // highest reordered position, not just for rows rows.
        for (int j = 0; j < cols; ++j) {
            const int v = src[i * cols + j];
            dst[at * cols + j] =
                v > threshold ? Sc9935ToInt(threshold + (v - threshold) * factor) : v;
        }
    }
    return kSc9935Ok;
}

int Calc9935OeTble_v2(int* dst, const int* r0List, int oeMaxNum, int lineNum, int oeTotal,
                      int firstOe, int r0Unit, int* outSubNum) {
    return Geometric({Divider::None, 8, false, false}, dst, r0List, oeMaxNum, lineNum, oeTotal,
                     firstOe, r0Unit, outSubNum, nullptr, nullptr);
}

int Calc9935OeTble_v3(int* dst, const int* r0List, int oeMaxNum, int lineNum, int oeTotal,
                      int firstOe, int r0Unit, int* outSubNum) {
    return Geometric({Divider::None, 12, true, true}, dst, r0List, oeMaxNum, lineNum, oeTotal,
                     firstOe, r0Unit, outSubNum, nullptr, nullptr);
}

// Unlike v2 and v3 this needs outDiv: the widths are in divided units and mean nothing without it.
int Calc9935OeTble_v4_pm_v7(int* dst, const int* r0List, int oeMaxNum, int lineNum, int oeTotal,
                            int firstOe, int r0Unit, int* outSubNum, int* outDiv) {
    return Geometric({Divider::ByClass, 12, true, false}, dst, r0List, oeMaxNum, lineNum, oeTotal,
                     firstOe, r0Unit, outSubNum, outDiv, nullptr);
}

int Calc9935OeTble_v4(int* dst, const int* r0List, int oeMaxNum, int lineNum, int oeTotal,
                      int firstOe, int r0Unit, int* outSubNum, int* outDiv) {
    return Geometric({Divider::ByClassAndUnit, 12, true, true}, dst, r0List, oeMaxNum, lineNum,
                     oeTotal, firstOe, r0Unit, outSubNum, outDiv, nullptr);
}

int Calc9935OeTble_new_v1(int* dst, const int* r0List, int oeMaxNum, int lineNum, int oeTotal,
                          int firstOe, int r0Unit, int* outSubNum, int* outDiv, int* outSum) {
    const int status = Geometric({Divider::None, 12, true, false}, dst, r0List, oeMaxNum, lineNum,
                                 oeTotal, firstOe, r0Unit, outSubNum, nullptr, outSum);
    // No divider is applied in this version, so success reports 1; outDiv and outSum may both be
    // null.
    if (status == kSc9935Ok && outDiv != nullptr) *outDiv = 1;
    return status;
}
