/*
 * Packs a fixed gray table into the 12-byte segments of a scan table and works out scan timing.
 * The methods that take a table read back the records and segment count that FieldTable stored, so
 * the table has to be filled before they are called. The frame time and OE estimates fill a
 * scratch table of their own instead. theadTime is shared by the timing methods and counts once
 * per frame.
 */
#include "ScanCalculatorEx.h"

#include <cmath>
#include <algorithm>
#include <cstdint>

#include "ScanGrayTables.h"

namespace {

uint32_t Time24(const uint8_t* p) {
    return (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void Put(uint8_t* p, int field, uint32_t time) {
    p[0] = static_cast<uint8_t>(field);
    p[1] = static_cast<uint8_t>(time >> 16);
    p[2] = static_cast<uint8_t>(time >> 8);
    p[3] = static_cast<uint8_t>(time);
}

int SegmentCount(const SScanTableEx* t) {
    return (t->data[7] << 8) | t->data[8];
}

bool HasRecords(const SScanTableEx* t) {
    return (t->data[9] & 7) == 1;
}

// Records fit from byte 20 up to the end of the table.
constexpr int kMaxSegments = (2048 - 20) / 12;

}  // namespace

// Each row of six ints becomes three records: upper field, padding stored as field 0, lower field;
// column 2 is not read. A record holds 24 bits of time, so weight times scale must stay below
// 16777216. Without a gray table nothing is written, not even the segment count.
void CScanCalculatorEx::FieldTable(SScanTableEx* t, int segment, int grayBits, float scale) {
    const int* g = Get9868GrayTable(segment, grayBits);
    if (t == nullptr || g == nullptr || segment > kMaxSegments) return;
    for (int s = 0; s < segment; ++s) {
        const int* r = g + 6 * s;
        uint8_t* p = t->data + 20 + 12 * s;
        Put(p, r[0], static_cast<uint32_t>(static_cast<int>(r[3] * scale)));
        Put(p + 4, 0, static_cast<uint32_t>(static_cast<int>(r[5] * scale)));
        Put(p + 8, r[1], static_cast<uint32_t>(static_cast<int>(r[4] * scale)));
    }
    t->data[7] = static_cast<uint8_t>(segment >> 8);
    t->data[8] = static_cast<uint8_t>(segment);
    if (HasRecords(t)) {
        t->data[13] = 0x00;
        t->data[14] = 0x01;
    }
}

// The first segment can stand for the others because 9868 rows are padded to equal length: 16
// segments, 12 bits and scale 1 give 256 + 16 + 1 = 273.
int CScanCalculatorEx::Get_cfd_Time(SScanTableEx* t) {
    if (t == nullptr || !HasRecords(t) || SegmentCount(t) == 0) return 0;
    return static_cast<int>(Time24(t->data + 20) + Time24(t->data + 24) + Time24(t->data + 28));
}

int CScanCalculatorEx::GetT1Time(SScanTableEx* t, int refresh, int scan, int closeTime, bool) {
    if (t == nullptr || !HasRecords(t) || refresh <= 0) return 0;
    const int N = SegmentCount(t);
    if (N == 0) return 0;
    // The low five bits of byte 12 are the records per segment; the cap of 507 keeps the sum
    // inside the table.
    const int entries = std::min((t->data[12] & 31) * N, (2048 - 20) / 4);
    double S = 0;
    for (int i = 0; i < entries; ++i) S += Time24(t->data + 20 + 4 * i);
    S *= 8;
    const double x = (1e9 / refresh - theadTime - scan * (static_cast<double>(closeTime) * N + S)) /
                     (static_cast<double>(scan) * N + 1) * 0.125;
    return static_cast<int>(x);
}

int CScanCalculatorEx::GetOneSwitchTime(SScanTableEx* t, int, int, int) {
    if (t == nullptr || !HasRecords(t)) return 0;
    int v = (t->data[13] << 8) | t->data[14];
    if (SegmentCount(t) != 0) v += Get_cfd_Time(t);
    return v;
}

float CScanCalculatorEx::FromSegmentToFrameTime(int segment, int grayBits, float minOE,
                                                float closeTime, int scan) {
    SScanTableEx work;
    work.PresetHead();
    FieldTable(&work, segment, grayBits, std::round(minOE / 8));
    double S = 0;
    // Repeats FieldTable's own test, since an early return there leaves no records to add up.
    if (Get9868GrayTable(segment, grayBits) != nullptr && segment <= kMaxSegments)
        for (int i = 0; i < 3 * segment; ++i) S += Time24(work.data + 20 + 4 * i);
    S *= 0.1;
    return static_cast<float>(scan * 8 * (closeTime * segment + (S + segment)) + theadTime);
}

float CScanCalculatorEx::GetMaxMinOEFromSegmentAndRefresh(int refresh, int segment, int grayBits,
                                                          float closeTime, int scan, bool exact) {
    SScanTableEx work;
    work.PresetHead();
    FieldTable(&work, segment, grayBits, 1);
    long long W = 0;
    if (Get9868GrayTable(segment, grayBits) != nullptr && segment <= kMaxSegments)
        for (int i = 0; i < 3 * segment; ++i) W += Time24(work.data + 20 + 4 * i);
    if (refresh == 0) return 8;
    if (segment <= 0 || W / segment == 0) return 0;
    // In single precision: the truncation below depends on it.
    const float f = (1e9f / static_cast<float>(refresh) - theadTime) /
                    static_cast<float>(segment * scan * 2 + 1);
    // With 60 Hz, 16 segments, 12 bits, scan 32, closeTime 0 and the default theadTime, f is cut
    // to 15772, so y is (31544 - 8) / 273, about 115.5; without exact it becomes 112.
    const float y = (2 * static_cast<float>(static_cast<int>(f)) - (closeTime * 8 + 8)) /
                    static_cast<float>(W / segment);
    if (exact) return y;
    return static_cast<float>(static_cast<int>(y * 0.125f) * 8);
}

// Rounds down to a multiple of 8, so 15772 gives 15768. A period shorter than theadTime gives 0.
int CScanCalculatorEx::GetTlatTime(float refresh, int segment, int scan) {
    if (refresh < 0.0001f) return 0;
    const double x = (1e9 / refresh - theadTime) / (static_cast<double>(segment) * scan * 2 + 1);
    if (x < 0) return 0;
    return static_cast<int>(x) / 8 * 8;
}
