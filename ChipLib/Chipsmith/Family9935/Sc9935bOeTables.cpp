// OE tables of the 9935B: every line is its first width, the fixed widths of
// the R0 group, then widths growing by one ratio, found by bisection, until
// the line's OE budget is filled. The variants differ in the subfield count,
// the starting widths and the search.
#include <algorithm>
#include <climits>

#include "Sc9935bCore.h"
#include "sc9935b.h"

namespace {

bool IsV1(Sc9935bTable k) {
    return k == Sc9935bTable::X2V1 || k == Sc9935bTable::X4V1;
}

bool IsLatch(Sc9935bTable k) {
    return k == Sc9935bTable::X2V2Latch || k == Sc9935bTable::X4V2Latch;
}

bool IsX4(Sc9935bTable k) {
    return k == Sc9935bTable::X4V1 || k == Sc9935bTable::X4V2 || k == Sc9935bTable::X4V2Latch;
}

// Starting widths of subfields 0..max(R, 3) - 1; the growth starts at max(R, 2).
void InitialWidths(Sc9935bTable kind, int f, int r, int b, double* w) {
    for (int j = 0; j < 64; ++j) w[j] = 0.0;
    const int top = std::min(std::max(r, 3), 64);
    for (int j = 2; j < top; ++j) w[j] = b;
    w[0] = f;
    if (IsV1(kind)) {
        w[1] = b;
    } else if (kind == Sc9935bTable::ModeB) {
        w[1] = f;
    } else if (IsX4(kind)) {
        // Factor 4 keeps F in subfield 1 only for an R0 group of 3.
        w[1] = r == 3 ? f : b;
    } else {
        w[1] = r > 1 ? f : b;
    }
}

}  // namespace

int Sc9935bTableCount(Sc9935bTable kind, int nmax, int total, int r, int base) {
    if (base < 1) return -1;
    const int q = (total - base) / base;
    const int held = IsX4(kind) ? 3 * r : r;
    int n;
    if (IsV1(kind)) {
        n = std::min(nmax - 1 - held, q);
        n = std::min(n, 60 - held);
        n = std::max(n, 12);
    } else if (kind == Sc9935bTable::ModeB) {
        n = std::min(nmax - 1, q);
        n = std::min(n, 62);
    } else {
        n = std::min(nmax - held, q);
        n = std::min(n, 62 - held);
    }
    return n;
}

int Sc9935bCheckTable(Sc9935bTable kind, int nmax, int lines, int total, int r, int base) {
    if (lines < 1 || lines > 64 || r < 0 || base < 1 || total < 1) return kSc9935Refused;
    if (static_cast<long long>(lines) * total > kSc9935MaxCount) return kSc9935Refused;
    if (r > 63) return kSc9935Refused;
    const int n = Sc9935bTableCount(kind, nmax, total, r, base);
    // The R0 group lies inside the line's subfields.
    if (n < 1 || n > 64 || r >= n) return kSc9935Refused;
    return kSc9935Ok;
}

int Sc9935bOeTable(Sc9935bTable kind, int* table, const int* first, const int* second, int nmax,
                   int lines, int total, int firstWidth, int r, int base, int* n, int* divider,
                   int* sum) {
    if (table == nullptr || first == nullptr || n == nullptr || divider == nullptr)
        return kSc9935NullRecord;
    if (IsLatch(kind) && second == nullptr) return kSc9935NullRecord;
    const int status = Sc9935bCheckTable(kind, nmax, lines, total, r, base);
    if (status != kSc9935Ok) return status;

    *divider = 1;
    const int rem = total - base;
    const int count = Sc9935bTableCount(kind, nmax, total, r, base);
    *n = count;
    const int grow = std::max(r, 2);

    double w[64];
    int iw[64];
    if (IsV1(kind)) {
        double lo = 1.0, hi = 1.6;
        for (int it = 0; it < 32; ++it) {
            InitialWidths(kind, firstWidth, r, base, w);
            for (int j = 0; j < 64; ++j) iw[j] = Sc9935ToInt(w[j] + 0.5);
            const double ratio = (lo + hi) / 2;
            // The check sum counts iw[1] and the grown widths; the fixed
            // widths iw[2..R-1] are left out of it, as the chip data has it.
            long long s = iw[1];
            for (int j = grow; j < count; ++j) {
                w[j] = w[j - 1] * ratio;
                iw[j] = Sc9935ToInt(w[j] + 0.5);
                s += iw[j];
            }
            if (rem > s)
                lo = ratio;
            else
                hi = ratio;
        }
    } else {
        double lo = 1.0, hi = 3.0;
        for (int it = 0; it < 64; ++it) {
            InitialWidths(kind, firstWidth, r, base, w);
            for (int j = 0; j < 64; ++j) iw[j] = Sc9935ToInt(w[j]);
            const double ratio = (lo + hi) / 2;
            // Integer widths follow the running real sum, so the rounding
            // error never adds up to a count.
            double s = static_cast<double>(iw[2]) * (r - 1);
            long long integral = static_cast<long long>(iw[2]) * (r - 1);
            for (int j = grow; j < count; ++j) {
                w[j] = w[j - 1] * ratio;
                s += w[j];
                iw[j] = Sc9935ToInt(s - static_cast<double>(integral));
                integral += iw[j];
            }
            if (s >= rem)
                hi = ratio;
            else
                lo = ratio;
        }
    }

    long long total64 = 0;
    const int from = IsLatch(kind) ? 2 : 1;
    for (int m = 0; m < lines; ++m) {
        int* row = table + m * count;
        row[0] = first[m];
        if (IsLatch(kind)) row[1] = second[m];
        for (int j = from; j < count; ++j) row[j] = iw[j];
        for (int j = 0; j < count; ++j) total64 += row[j];
    }
    if (sum != nullptr)
        *sum =
            static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, total64)));
    return kSc9935Ok;
}

int Calc9935bOeTble_mode_a_x2(int* table, const int* first, int nmax, int lines, int total,
                              int firstWidth, int r, int base, int* n, int* divider, int* sum) {
    return Sc9935bOeTable(Sc9935bTable::X2V1, table, first, nullptr, nmax, lines, total, firstWidth,
                          r, base, n, divider, sum);
}

int Calc9935bOeTble_mode_a_x2_v2(int* table, const int* first, int nmax, int lines, int total,
                                 int firstWidth, int r, int base, int* n, int* divider, int* sum) {
    return Sc9935bOeTable(Sc9935bTable::X2V2, table, first, nullptr, nmax, lines, total, firstWidth,
                          r, base, n, divider, sum);
}

int Calc9935bOeTble_mode_a_x2_v2_latch(int* table, const int* first, const int* second, int nmax,
                                       int lines, int total, int firstWidth, int r, int base,
                                       int* n, int* divider, int* sum) {
    return Sc9935bOeTable(Sc9935bTable::X2V2Latch, table, first, second, nmax, lines, total,
                          firstWidth, r, base, n, divider, sum);
}

int Calc9935bOeTble_mode_b(int* table, const int* first, int nmax, int lines, int total,
                           int firstWidth, int r, int base, int* n, int* divider, int* sum) {
    return Sc9935bOeTable(Sc9935bTable::ModeB, table, first, nullptr, nmax, lines, total,
                          firstWidth, r, base, n, divider, sum);
}

int Calc9935bOeTble_mode_a_x4(int* table, const int* first, int nmax, int lines, int total,
                              int firstWidth, int r, int base, int* n, int* divider, int* sum) {
    return Sc9935bOeTable(Sc9935bTable::X4V1, table, first, nullptr, nmax, lines, total, firstWidth,
                          r, base, n, divider, sum);
}

int Calc9935bOeTble_mode_a_x4_v2(int* table, const int* first, int nmax, int lines, int total,
                                 int firstWidth, int r, int base, int* n, int* divider, int* sum) {
    return Sc9935bOeTable(Sc9935bTable::X4V2, table, first, nullptr, nmax, lines, total, firstWidth,
                          r, base, n, divider, sum);
}

int Calc9935bOeTble_mode_a_x4_v2_latch(int* table, const int* first, const int* second, int nmax,
                                       int lines, int total, int firstWidth, int r, int base,
                                       int* n, int* divider, int* sum) {
    return Sc9935bOeTable(Sc9935bTable::X4V2Latch, table, first, second, nmax, lines, total,
                          firstWidth, r, base, n, divider, sum);
}
