/*
 * Supplies the gray tables for the segment and bit counts the chips support, and null for other
 * pairs. One pair per chip type has a handwritten table; the rest are built on first request by
 * spreading the upper and lower fields over the rows, then kept in a cache. Callers get a plain
 * pointer and must know the row width: six ints for 9868, four for 5124.
 */
#include "ScanGrayTables.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// MY9868, 16 segments, 12 bits.
const int segment16_12bit[16 * 6] = {
    11, 0, 10, 256, 1, 16, 10, 6, 11, 256, 16, 1, 11, 3, 9, 256, 4, 13, 9, 5, 11, 256, 16, 1,
    11, 2, 10, 256, 2, 15, 10, 6, 11, 256, 16, 1, 11, 4, 8, 256, 8, 9,  8, 7, 11, 128, 64, 81,
    11, 1, 10, 256, 2, 15, 10, 6, 11, 256, 16, 1, 11, 3, 9, 256, 4, 13, 9, 5, 11, 256, 16, 1,
    11, 2, 10, 256, 2, 15, 10, 6, 11, 256, 16, 1, 11, 4, 8, 256, 8, 9,  8, 7, 11, 128, 64, 81,
};

// MBI5124, 16 bits, 16 segments.
const int segment16bit_16x[16 * 4] = {
    15, 16384, 0, 0, 11, 1024, 4, 8,  13, 4096, 2, 2, 9, 256, 6, 32,
    14, 8192,  1, 1, 10, 512,  5, 16, 12, 2048, 3, 4, 8, 128, 7, 64,
    15, 16384, 0, 1, 11, 1024, 4, 8,  13, 4096, 2, 2, 9, 256, 6, 32,
    14, 8192,  1, 1, 10, 512,  5, 16, 12, 2048, 3, 4, 8, 128, 7, 64,
};

// The other tables follow one rule: every row shows one of the upper half of
// the fields and one of the lower half, taken in turn, each field's 2^field
// split into as many pieces as it has rows.
struct SPieces {
    std::vector<int> field, weight;
};

// Fields are dealt out from the highest down, and the first rows of a field take the remainder, so
// its pieces add up to exactly 2^field. With 20 rows for fields 6 to 11, field 9 gets three rows:
// 171, 171 and 170. A field with a smaller weight than its row count gets some pieces of 0. The
// divisor n is at least 1, as the current row is counted in it.
SPieces Spread(int firstField, int fieldCount, int rows) {
    SPieces p;
    std::vector<int> uses(static_cast<size_t>(fieldCount), 0);
    for (int r = 0; r < rows; ++r) ++uses[static_cast<size_t>(r % fieldCount)];
    std::vector<int> given(static_cast<size_t>(fieldCount), 0);
    for (int r = 0; r < rows; ++r) {
        const int k = r % fieldCount;
        const int f = firstField + fieldCount - 1 - k;
        const int n = uses[static_cast<size_t>(k)];
        const int total = 1 << f;
        const int piece = total / n + (given[static_cast<size_t>(k)] < total % n ? 1 : 0);
        ++given[static_cast<size_t>(k)];
        p.field.push_back(f);
        p.weight.push_back(piece);
    }
    return p;
}

std::vector<int> Make5124(int segment, int bits) {
    const int low = bits / 2, high = bits - low;
    const SPieces hi = Spread(low, high, segment), lo = Spread(0, low, segment);
    std::vector<int> t;
    for (int r = 0; r < segment; ++r) {
        t.push_back(hi.field[r]);
        t.push_back(hi.weight[r]);
        t.push_back(lo.field[r]);
        t.push_back(lo.weight[r]);
    }
    return t;
}

// An odd bit count gives the extra field to the upper half. The padding is at least 1: for 20
// segments and 12 bits the longest row is 512 + 8 = 520, so it gets 1, while the next row, 256 +
// 4, gets 261.
std::vector<int> Make9868(int segment, int bits) {
    const int low = bits / 2, high = bits - low;
    const SPieces hi = Spread(low, high, segment), lo = Spread(0, low, segment);
    int most = 0;
    for (int r = 0; r < segment; ++r) most = std::max(most, hi.weight[r] + lo.weight[r]);
    std::vector<int> t;
    for (int r = 0; r < segment; ++r) {
        // The third piece pads every row to the same length.
        t.insert(t.end(), {hi.field[r], lo.field[r], hi.field[r], hi.weight[r], lo.weight[r],
                           most + 1 - hi.weight[r] - lo.weight[r]});
    }
    return t;
}

// The largest count, 160, ends at byte 20 + 160 * 12 = 1940, within the 2048-byte scan table.
bool Has9868(int segment, int bits) {
    static const int kSegs[] = {16, 20, 24, 28, 32, 36, 40, 44, 48, 64, 80, 128, 160};
    return bits >= 12 && bits <= 16 &&
           std::find(std::begin(kSegs), std::end(kSegs), segment) != std::end(kSegs);
}

bool Has5124(int segment, int bits) {
    static const int kSegs[] = {16, 32, 48, 64, 96, 128, 160};
    return bits >= 12 && bits <= 16 &&
           std::find(std::begin(kSegs), std::end(kSegs), segment) != std::end(kSegs);
}

// One lock serves both caches, since s_lock is shared by every call. The returned pointer stays
// valid after the lock is released because map nodes do not move and a filled vector is not
// changed again. If make throws, the entry stays empty and the next call builds it anew.
const int* Built(std::map<std::pair<int, int>, std::vector<int>>& cache, int segment, int bits,
                 std::vector<int> (*make)(int, int)) {
    static std::mutex s_lock;
    std::lock_guard<std::mutex> lock(s_lock);
    auto& v = cache[{segment, bits}];
    if (v.empty()) v = make(segment, bits);
    return v.data();
}

}  // namespace

const int* Get9868GrayTable(int segment, int grayBits) {
    if (!Has9868(segment, grayBits)) return nullptr;
    if (segment == 16 && grayBits == 12) return segment16_12bit;
    static std::map<std::pair<int, int>, std::vector<int>> s_tables;
    return Built(s_tables, segment, grayBits, Make9868);
}

const int* Get5124GrayTable(int segment, int grayBits) {
    if (!Has5124(segment, grayBits)) return nullptr;
    // Tested before the cache, so the handwritten table wins over the built one for this pair.
    if (segment == 16 && grayBits == 16) return segment16bit_16x;
    static std::map<std::pair<int, int>, std::vector<int>> s_tables;
    return Built(s_tables, segment, grayBits, Make5124);
}
