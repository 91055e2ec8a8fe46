/*
 * Times a scan in which every segment shows one upper and one lower field, using the gray table
 * picked once in the constructor. GetMaxTimeInTranAndShow is the core: the frame time and both
 * searches add close time, scan count and theadTime to its sum. The searches vary one input, OE
 * width or length, and compare the frame time with the refresh period.
 */
#include "ScanCalculatorEx_5124.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ScanGrayTables.h"
#include "ScanSearch.h"

namespace {

void Put(uint8_t* p, int field, uint32_t time) {
    p[0] = static_cast<uint8_t>(field);
    p[1] = static_cast<uint8_t>(time >> 16);
    p[2] = static_cast<uint8_t>(time >> 8);
    p[3] = static_cast<uint8_t>(time);
}

constexpr int kMaxSegments = (2048 - 20) / 12;

}  // namespace

// The table pointer refers to static storage and is not owned. It is null for an unsupported pair,
// which the methods reading it check.
CScanCalculatorEx_5124::CScanCalculatorEx_5124(int segment, int grayBits)
    : m_pMBI5124Gray(Get5124GrayTable(segment, grayBits)),
      m_nSegment(segment),
      m_nGrayBits(grayBits) {}

// Keeps the three-record segment layout, with the middle record zeroed because these rows have no
// padding piece.
void CScanCalculatorEx_5124::FieldTable(SScanTableEx_5124* t, int scale) {
    if (t == nullptr || m_pMBI5124Gray == nullptr || m_nSegment > kMaxSegments) return;
    for (int s = 0; s < m_nSegment; ++s) {
        const int* r = m_pMBI5124Gray + 4 * s;
        uint8_t* p = t->data + 20 + 12 * s;
        Put(p, r[0], static_cast<uint32_t>(r[1] * scale));
        Put(p + 4, 0, 0);
        Put(p + 8, r[2], static_cast<uint32_t>(r[3] * scale));
    }
    t->data[7] = static_cast<uint8_t>(m_nSegment >> 8);
    t->data[8] = static_cast<uint8_t>(m_nSegment);
}

// A piece normally takes at least one shift time. With tran 1000, g 4000 and h 500 the overlap
// gives 3000 + 500 + 1000 = 4500, where separate pieces would take 4000 + 1000 = 5000.
float CScanCalculatorEx_5124::GetMaxTimeInTranAndShow(float tran, float unit) {
    if (m_pMBI5124Gray == nullptr) return 0;
    float sum = 0;
    for (int s = 0; s < m_nSegment; ++s) {
        const float g = m_pMBI5124Gray[4 * s + 1] * unit;
        const float h = m_pMBI5124Gray[4 * s + 3] * unit;
        // A long first piece lets the next shift overlap it.
        if (g > tran && g - tran > h)
            sum += std::max(tran, g - tran) + h + tran;
        else
            sum += std::max(tran, g) + std::max(tran, h);
    }
    return sum;
}

float CScanCalculatorEx_5124::FromSegmentToFrameTime(float unit, int len, int sclk, float closeTime,
                                                     int scan) {
    const float tran = static_cast<float>(static_cast<long long>(sclk) * len * 8);
    return scan * (m_nSegment * closeTime + GetMaxTimeInTranAndShow(tran, unit)) + theadTime;
}

// A refresh of 0 or less counts as 60. The search's upper bound is a 60 Hz period divided by
// 2^bits, about 254 ns for 16 bits.
float CScanCalculatorEx_5124::GetMaxMinOEFromSegmentAndRefresh(int refresh, float closeTime,
                                                               int scan, int len, int sclk) {
    const float P = static_cast<float>(1e9 / (refresh <= 0 ? 60 : refresh));
    const float tran = static_cast<float>(static_cast<long long>(len) * sclk * 8);
    const float top = static_cast<float>(16666667.0 / std::pow(2.0, m_nGrayBits));
    const float result = HalveToOEWidth(top, P, [&](float mid) {
        return (GetMaxTimeInTranAndShow(tran, mid) + m_nSegment * closeTime) * scan + theadTime;
    });
    return std::floor(result / 8) * 8;
}

int CScanCalculatorEx_5124::GetMaxLengthFromSegmentAndRefresh(float refresh, int sclk,
                                                              float closeTime, int scan) {
    const float P = refresh <= 0 ? 16666667.0f : static_cast<float>(1e9 / refresh);
    return HalveToLongestLength([&](int x) {
        const float tran = static_cast<float>(static_cast<long long>(x) * sclk * 8);
        const float T =
            (GetMaxTimeInTranAndShow(tran, 8) + m_nSegment * closeTime) * scan + theadTime;
        // Strict, so a frame exactly as long as the period does not fit.
        return P > T;
    });
}
