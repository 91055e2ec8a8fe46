// Row-decoder tables of the 9832: a count-down of the shift length and the
// paired row addresses of three lanes.
#include <vector>

#include "RowDecoder.h"
#include "configDLL6619.h"

namespace {

int Clamp(int v, int low, int high) {
    return v < low ? low : (v > high ? high : v);
}

}  // namespace

void Gen9739_9832() {
    const int scan = m_nScan;
    const int half = scan / 2;
    // Below two lines there is no pair to repeat.
    if (half < 1) return;
    // The words run in their order up to the settings words; those past it
    // are left out (a long shift length repeats the lane table that far), so
    // every word written is the table's and the settings stay.
    const int64_t limit = rowdecoder::kRegionLimit;
    auto fits = [limit](int64_t addr) { return addr >= 0 && addr < limit; };
    const int64_t shift = m_nShiftLen;
    for (int64_t i = 0; i < shift && LS9737ADDR + 3 * i < limit; ++i)
        for (int j = 0; j < 3; ++j)
            if (fits(LS9737ADDR + 3 * i + j))
                usMain[LS9737ADDR + 3 * i + j] = static_cast<uint16_t>(shift - i + 7);

    const int starts[3] = {m_nStartScan0, m_nStartScan1, m_nStartScan2};
    const bool yang = m_nStartScan3 == 1;
    const int p = half + scan % 2;
    const int64_t repeats = shift / half > 1 ? shift / half : 1;
    std::vector<uint16_t> lane(static_cast<size_t>(3 * p));
    for (int c = 0; c < 3; ++c) {
        int s = yang ? Clamp(starts[c], 0, scan - 1) : Clamp(scan - 1 - starts[c], 0, scan - 1);
        for (int j = 0; j < half; ++j) {
            int next = 0;
            if (yang) {
                next = s - 1 < 0 ? s - 1 + scan : s - 1;
            } else {
                next = (s + 1) % scan;
            }
            lane[static_cast<size_t>(3 * j + c)] = static_cast<uint16_t>(((s % scan) << 4) | next);
            if (yang) {
                s -= 2;
                if (s < 0) s += scan;
            } else {
                s += 2;
                if (s >= scan) s -= scan;
            }
        }
        if (scan % 2 != 0)
            lane[static_cast<size_t>(3 * half + c)] = static_cast<uint16_t>((s % scan) << 4);
    }
    for (int64_t r = 0; r < repeats && FIXOEADDR + 3 * r * p < limit; ++r)
        for (int t = 0; t < 3 * p; ++t)
            if (fits(FIXOEADDR + 3 * r * p + t))
                usMain[FIXOEADDR + 3 * r * p + t] = lane[static_cast<size_t>(t)];
}
