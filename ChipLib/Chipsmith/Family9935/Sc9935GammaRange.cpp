// Gamma range and 16-to-16 data of the 9935's older layout: a segment table
// per 64 (or 128) levels naming the OE column and the place in it, a width
// table of column widths, and a code per gray index from the R0 counts.
#include <algorithm>

#include "NumberFormats.h"
#include "Sc9935bCore.h"
#include "sc9935.h"

namespace {

// A null output is skipped, so a caller can leave out results it does not need.
void Store(int* out, int v) {
    if (out != nullptr) *out = v;
}

// Shared tail of the gamma ranges: the shift that fits the sum in 16 bits.
void Range(long long sum, int startBase, int stepBase, int* grayMax, int* gammaStart,
           int* gammaStep, int* grayShift) {
    // The loop stops at the smallest shift that brings the sum to 65535 or less: 200000 gives
    // 100000, then 50000, so k is 2. Start and step take the same shift to stay on the gray
    // maximum's scale.
    int k = 0;
    while ((sum >> k) > 0xFFFF) ++k;
    Store(grayMax, static_cast<int>(sum >> k));
    const int start = startBase >> k;
    const int step = stepBase >> k;
    // A small base can be shifted away, as 3 >> 2 is 0; it is then stored as 1 so that neither
    // value becomes zero.
    Store(gammaStart, start <= 0 ? 1 : start);
    Store(gammaStep, step <= 0 ? 1 : step);
    Store(grayShift, k);
}

long long TableSum(const int* tbl, int cols, int rows) {
    long long sum = 0;
    for (int i = 0; i < cols * rows; ++i) sum += tbl[i];
    return sum;
}

// V2 and Oldest step by startBase while the others use pulseUnit, NewV1 has 512 segments in place
// of 1024, and Oldest puts plain line indexes into the codes where the others go through the line
// order.
enum class Layout { V3, NewV1, V2, Oldest };

int Calc(Layout layout, const int* tbl, const int* r0, int cols, int rows, int startBase,
         int pulseUnit, int* seg, int* width, int* code, uint8_t* order, uint8_t* pos, int* grayMax,
         int* gammaStart, int* gammaStep, int* grayShift) {
    if (tbl == nullptr || r0 == nullptr) return kSc9935NullRecord;
    // Two columns are the least because tbl[1], the first row's second width, serves as a divisor
    // below; 64 rows fill the line order tables.
    if (cols < 2 || rows < 1 || rows > 64 || cols * rows > 64 * 64) return kSc9935Refused;
    // 1023/1024 of the sum, in 64 bits: a sum past 2,099,202 would overflow 32.
    const long long sum = TableSum(tbl, cols, rows) * 1023 / 1024;
    int gmax = 0, start = 0, step = 0, shift = 0;
    Range(sum, startBase, layout == Layout::V2 || layout == Layout::Oldest ? startBase : pulseUnit,
          &gmax, &start, &step, &shift);
    const int unit = layout == Layout::V2 || layout == Layout::Oldest ? startBase : pulseUnit;

    // The codes first: a refused one leaves every table as it was.
    int codes[256];
    // Without a line order, layouts other than Oldest cannot name a line, so the code table is
    // then left untouched.
    const bool withCodes = code != nullptr && (layout == Layout::Oldest || order != nullptr);
    // The short line-order table keeps the caller's entries past the lines.
    char orderTbl[64] = {0}, posTbl[64] = {0};
    for (int i = 0; i < 64; ++i) {
        if (order != nullptr) orderTbl[i] = static_cast<char>(order[i]);
        if (pos != nullptr) posTbl[i] = static_cast<char>(pos[i]);
    }
    creat6to6table(orderTbl, posTbl, rows);
    if (withCodes) {
        for (int g = 0; g < 256; ++g) {
            int t = g, p = 0;
            while (p < rows && r0[p] <= t) t -= r0[p++];
            if (p < rows) {
                codes[g] = t * 64 + (layout == Layout::Oldest
                                         ? (p & 63)
                                         : static_cast<unsigned char>(orderTbl[p & 63]));
                continue;
            }
            if (tbl[1] == 0) return kSc9935Refused;
            // Past the last R0 count the rest falls in the second column, whose line width is
            // taken from tbl[1]: unit 4, t = 10 and width 8 give q = 5.
            const long long q = static_cast<long long>(unit) * t / tbl[1];
            if (layout == Layout::Oldest) {
                codes[g] = static_cast<int>(256 + q);
                continue;
            }
            // line_order holds 64 slots.
            if (q < 0 || q > 63) return kSc9935Refused;
            codes[g] = 256 + static_cast<unsigned char>(orderTbl[q]);
        }
    }

    // Nothing refuses from here on, so the caller's tables are written from this point.
    if (order != nullptr) {
        for (int i = 0; i < 64; ++i) {
            order[i] = static_cast<uint8_t>(orderTbl[i]);
            if (pos != nullptr) pos[i] = static_cast<uint8_t>(posTbl[i]);
        }
    }
    if (seg != nullptr && width != nullptr) {
        const int columns = std::min(cols, 64);
        long long colsum[64];
        for (int c = 0; c < columns; ++c) {
            colsum[c] = 0;
            for (int i = 0; i < rows; ++i) colsum[c] += tbl[i * cols + c];
        }
        const int entries = layout == Layout::NewV1 ? 512 : 1024;
        const int extra = layout == Layout::NewV1 ? 7 : 6;
        for (int i = 0; i < entries; ++i) {
            // Entry i stands for level i * 64, or i * 128 in NewV1, brought back to the unshifted
            // scale of the column sums: with shift 2, entry 10 of V3 is 2560.
            long long t = static_cast<long long>(i) << (shift + extra);
            int p = 0;
            while (p < columns && colsum[p] <= t) t -= colsum[p++];
            // The column goes above bit 12 as p + 3, or 0 for the first, and the rest returns to
            // the shifted scale. Column sums 1000 and 3000 with t = 2560 and shift 2 leave 1560 in
            // column 1: (4 << 12) + 390.
            seg[i] = (p == 0 ? 0 : (p + 3) << 12) + static_cast<int>((t >> shift) & 0xFFF);
            // The low byte is this column's width and the high byte the next one's, so the last
            // column repeats its own. Multiplying by 257 repeats a byte: 4 * 257 is 0x0404.
            if (p == 0)
                width[i] = static_cast<int>(static_cast<long long>(unit) * 257);
            else if (p < cols - 1)
                width[i] = (tbl[p] & 0xFF) +
                           static_cast<int>((static_cast<unsigned>(tbl[p + 1]) << 8) & 0xFFFF);
            else
                width[i] = (tbl[cols - 1] & 0xFF) * 257;
        }
    }
    if (withCodes) std::copy(codes, codes + 256, code);
    Store(grayMax, gmax);
    Store(gammaStart, start);
    Store(gammaStep, step);
    Store(grayShift, shift);
    return kSc9935Ok;
}

// Each pair packs as first * 64 + second, so 5 and 3 become 323; bits past the 16th are dropped.
void Trans(uint16_t* out, const int32_t* pairs, int count) {
    if (out == nullptr || pairs == nullptr) return;
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<uint16_t>(pairs[2 * i] * 64 + pairs[2 * i + 1]);
}

}  // namespace

int CalcGammaMaxStartStep_v3(const int* oeTbl, const int*, const int*, int cols, int rows, int, int,
                             int startBase, int stepBase, int* grayMax, int* gammaStart,
                             int* gammaStep, int* grayShift) {
    if (oeTbl == nullptr) return kSc9935NullRecord;
    // Zero columns or rows are accepted and give a gray maximum of 0.
    if (cols < 0 || rows < 0) return kSc9935Refused;
    Range(TableSum(oeTbl, cols, rows) * 1023 / 1024, startBase, stepBase, grayMax, gammaStart,
          gammaStep, grayShift);
    return kSc9935Ok;
}

int CalcGammaMaxStartStep_v2(const int* oeTbl, const int*, const int*, int cols, int rows, int, int,
                             int startBase, int* grayMax, int* gammaStart, int* gammaStep,
                             int* grayShift) {
    if (oeTbl == nullptr) return kSc9935NullRecord;
    if (cols < 0 || rows < 0) return kSc9935Refused;
    Range(TableSum(oeTbl, cols, rows) * 1023 / 1024, startBase, startBase, grayMax, gammaStart,
          gammaStep, grayShift);
    return kSc9935Ok;
}

// Unlike the later versions, this one builds the OE table itself. dst gets cols entries per row,
// the R0 width first, while src holds cols - 1 per row. Rows land at their BitsReorder place, and
// the sum is taken without the 1023/1024 factor.
int CalcGammaMaxStartStep(int* dst, const int* r0Tbl, const int* src, int cols, int rows, int size,
                          int threshold, int r0Unit, int* grayMax, int* gammaStart, int* gammaStep,
                          int* grayShift) {
    if (dst == nullptr || r0Tbl == nullptr || src == nullptr) return kSc9935NullRecord;
    if (cols < 1 || cols > 64 || rows < 1 || rows > 64) return kSc9935Refused;
    const double x = CalcOescaler(src, cols, rows, size, threshold);
    for (int i = 0; i < rows; ++i) {
        const int r = BitsReorder(i, size);
        dst[r * cols] = r0Tbl[i] * r0Unit;
        for (int j = 1; j < cols; ++j) {
            const int v = src[(cols - 1) * i + j - 1];
            // Just the part above the threshold is scaled: threshold 20, value 100 and factor 0.5
            // give 60.
            dst[r * cols + j] = v > threshold ? Sc9935ToInt(threshold + (v - threshold) * x) : v;
        }
    }
    Range(TableSum(dst, cols, rows), r0Unit, r0Unit, grayMax, gammaStart, gammaStep, grayShift);
    return kSc9935Ok;
}

int Calc16t16For9935_v3(const int* oeTbl, const int* r0Tbl, const int*, int cols, int rows, int,
                        int, int startBase, int pulseUnit, int* segTbl, int* widthTbl, int* codeTbl,
                        uint8_t* lineOrder, uint8_t* linePos, int* grayMax, int* gammaStart,
                        int* gammaStep, int* grayShift) {
    return Calc(Layout::V3, oeTbl, r0Tbl, cols, rows, startBase, pulseUnit, segTbl, widthTbl,
                codeTbl, lineOrder, linePos, grayMax, gammaStart, gammaStep, grayShift);
}

int Calc16t16For9935_new_v1(const int* oeTbl, const int* r0Tbl, const int*, int cols, int rows, int,
                            int, int startBase, int pulseUnit, int* segTbl, int* widthTbl,
                            int* codeTbl, uint8_t* lineOrder, uint8_t* linePos, int* grayMax,
                            int* gammaStart, int* gammaStep, int* grayShift) {
    return Calc(Layout::NewV1, oeTbl, r0Tbl, cols, rows, startBase, pulseUnit, segTbl, widthTbl,
                codeTbl, lineOrder, linePos, grayMax, gammaStart, gammaStep, grayShift);
}

int Calc16t16For9935_v2(const int* oeTbl, const int* r0Tbl, const int*, int cols, int rows, int,
                        int, int startBase, int* segTbl, int* widthTbl, int* codeTbl,
                        uint8_t* lineOrder, uint8_t* linePos, int* grayMax, int* gammaStart,
                        int* gammaStep, int* grayShift) {
    return Calc(Layout::V2, oeTbl, r0Tbl, cols, rows, startBase, startBase, segTbl, widthTbl,
                codeTbl, lineOrder, linePos, grayMax, gammaStart, gammaStep, grayShift);
}

// No line order is passed, which the Oldest layout allows because its codes carry the line index
// itself.
int Calc16t16For9935(const int* oeTbl, const int* r0Tbl, const int*, int cols, int rows, int, int,
                     int startBase, int* segTbl, int* widthTbl, int* codeTbl, int* grayMax,
                     int* gammaStart, int* gammaStep, int* grayShift) {
    return Calc(Layout::Oldest, oeTbl, r0Tbl, cols, rows, startBase, startBase, segTbl, widthTbl,
                codeTbl, nullptr, nullptr, grayMax, gammaStart, gammaStep, grayShift);
}

void TransGammaSdr(uint16_t* out, const int32_t* pairs) {
    Trans(out, pairs, 256);
}

// Reads 2048 values from pairs, two for each of the 1024 outputs.
void TransGammaHdr(uint16_t* out, const int32_t* pairs) {
    Trans(out, pairs, 1024);
}
