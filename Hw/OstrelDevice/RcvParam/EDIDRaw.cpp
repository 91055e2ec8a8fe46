/*
 * Builds a 128-byte EDID base block in m_data and computes the blanking of video modes. ChangeWH
 * runs the whole path: default block and name, CVT timing, then StoreFirstDetailTiming, which
 * packs the 18 bytes from offset 54 and ends with the checksum. The mode checks go through
 * ModeBlanking instead, which prefers a row of timingData and turns to CalCVTtiming when no fixed
 * mode matches. Code that edits the bytes through GetData must call CalSumCheck afterwards.
 */
#include "EDIDRaw.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Float to int with truncation toward zero; values a division by a zero
// refresh rate can give (infinity, NaN) become 0 instead of undefined casts.
int64_t TruncToInt(float v) {
    if (!std::isfinite(v)) return 0;
    // The limits lie just inside the 64-bit range (2^63 is about 9.22e18), because casting a float
    // beyond that range is undefined.
    if (v >= 9.2e18f) return std::numeric_limits<int64_t>::max();
    if (v <= -9.2e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// Going through 64 bits makes the narrowing well defined: the value wraps modulo 65536, so 70000
// becomes 4464.
uint16_t ToU16(float v) {
    return static_cast<uint16_t>(TruncToInt(v));
}

// Offsets other code relies on: the first detailed timing starts at 54, the name descriptor at 90
// with its text at 95, and the checksum is byte 127.
const uint8_t kDefaultBlock[128] = {
    // header, manufacturer, product, serial
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x7B, 0xDE, 0x00, 0x00, 0x01, 0x01, 0x01, 0x01,
    // week, year 2017, version 1.3, digital input, no size, gamma 2.2, features
    0x00, 0x1B, 0x01, 0x03, 0x81, 0x00, 0x00, 0x78, 0x0A,
    // chromaticity
    0xC0, 0x01, 0xAF, 0x50, 0x30, 0xB6, 0x23, 0x0D, 0x50, 0x54,
    // established timings: 800 x 600 at 60 Hz
    0x01, 0x00, 0x00,
    // standard timings, all unused
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    // first detailed timing: 1280 x 1024 at 60 Hz
    0x64, 0x2A, 0x00, 0x98, 0x51, 0x00, 0x2A, 0x40, 0x30, 0x70, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x1E,
    // serial-number descriptor "000"
    0x00, 0x00, 0x00, 0xFF, 0x00, '0', '0', '0', 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
    0x20, 0x20,
    // name descriptor head; the 13 name bytes are written from the size
    0x00, 0x00, 0x00, 0xFC, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // range limits: 23-120 Hz, 30-153 kHz, 170 MHz
    0x00, 0x00, 0x00, 0xFD, 0x00, 0x17, 0x78, 0x1E, 0x99, 0x11, 0x00, 0x0A, 0x20, 0x20, 0x20, 0x20,
    0x20, 0x20,
    // no extensions, checksum placeholder
    0x00, 0x80};

constexpr int kNameOffset = 95;
constexpr int kNameLength = 13;

// The row is an index into timingData, whose order differs from this list: 800 x 600 at 120 Hz
// uses the last row, 12. Insert new timings behind the existing rows or renumber here.
struct SFixedMode {
    int width;
    int height;
    int refreshA;
    int refreshB;  // 0: only refreshA
    int row;
};

// Tried in this order; at 50 Hz the 60 Hz timing is used.
const SFixedMode kFixedModes[] = {
    {800, 600, 60, 0, 0},     {800, 600, 120, 0, 12},  {1024, 768, 60, 50, 1},
    {1280, 960, 60, 50, 2},   {1280, 1024, 60, 50, 3}, {1366, 768, 60, 50, 4},
    {1440, 900, 60, 50, 6},   {1400, 1050, 60, 50, 5}, {1600, 900, 60, 50, 7},
    {1680, 1050, 60, 50, 8},  {1920, 1080, 60, 50, 9}, {1920, 1200, 60, 50, 10},
    {2048, 1152, 60, 50, 11},
};

}  // namespace

// ModeBlanking reads just columns 1 and 6, the two blankings. For 1920 x 1080 they give (1920 +
// 280) * (1080 + 45) * 60 = 148.5 MHz.
const uint16_t CEDIDRaw::timingData[TIMING_ROWS][TIMING_COLUMNS] = {
    {800, 256, 40, 128, 0, 600, 28, 1, 4, 0, 3},    {1024, 320, 24, 136, 0, 768, 38, 3, 6, 0, 0},
    {1280, 520, 96, 112, 0, 960, 40, 1, 3, 0, 3},   {1280, 408, 48, 112, 0, 1024, 42, 1, 3, 0, 3},
    {1366, 426, 70, 143, 0, 768, 30, 3, 3, 0, 3},   {1400, 464, 88, 144, 0, 1050, 39, 3, 4, 0, 2},
    {1440, 464, 80, 152, 0, 900, 34, 3, 6, 0, 2},   {1600, 200, 24, 80, 0, 900, 100, 1, 3, 0, 3},
    {1680, 560, 104, 176, 0, 1050, 39, 3, 6, 0, 2}, {1920, 280, 88, 44, 0, 1080, 45, 4, 5, 0, 3},
    {1920, 160, 48, 32, 0, 1200, 35, 3, 6, 0, 1},   {2048, 202, 26, 80, 0, 1152, 48, 1, 3, 0, 3},
    {800, 160, 48, 32, 0, 600, 36, 3, 4, 0, 1},
};

CEDIDRaw::CEDIDRaw() {
    std::memset(m_data, 0, sizeof(m_data));
}

void CEDIDRaw::Init1p3VersionEdidBaseBlock(int width, int height) {
    // Everything but the name field comes from the default block; bytes of
    // the name field behind the text keep their value.
    std::memcpy(m_data, kDefaultBlock, kNameOffset);
    std::memcpy(m_data + kNameOffset + kNameLength, kDefaultBlock + kNameOffset + kNameLength,
                sizeof(m_data) - kNameOffset - kNameLength);
    char name[64];
    // The width is padded to five characters, so 1920 x 1080 gives "LED 1920X1080", exactly the 13
    // bytes of the field. snprintf returns the full text length, hence the cut below; the
    // terminator is not copied.
    int n = std::snprintf(name, sizeof(name), "LED%5dX%d", width, height);
    if (n < 0) n = 0;
    if (n > kNameLength) n = kNameLength;
    std::memcpy(m_data + kNameOffset, name, static_cast<size_t>(n));
}

// Makes all 128 bytes sum to 0 modulo 256. If the first 127 end in 0x34 (52), the last byte
// becomes 204; the outer mask turns 256 into 0 when they already sum to 0.
void CEDIDRaw::CalSumCheck() {
    unsigned sum = 0;
    for (int i = 0; i < EDID_BLOCK_SIZE - 1; ++i) sum += m_data[i];
    m_data[EDID_BLOCK_SIZE - 1] = static_cast<uint8_t>((256u - (sum & 0xFFu)) & 0xFFu);
}

// Since *row stays untouched without a match, the caller must preset it to a value no row has, as
// ModeBlanking does with -1.
void CEDIDRaw::MatchTimingID(int width, int height, int refresh, int* row) {
    if (row == nullptr) return;
    for (const SFixedMode& m : kFixedModes) {
        if (m.width != width || m.height != height) continue;
        if (refresh == m.refreshA || (m.refreshB != 0 && refresh == m.refreshB)) {
            *row = m.row;
            return;
        }
    }
}

void CEDIDRaw::CalCVTtiming(int width, int height, float refresh, int interlaced,
                            int reducedBlanking, int margins, tagSBlankTiming* out) {
    if (out == nullptr) return;
    // Widths count in cells of 8 pixels and are rounded up: 1366 is calculated as 1368.
    const float hr = std::floor((static_cast<float>(width) + 7.0f) / 8.0f) * 8.0f;
    float v = static_cast<float>(height);

    // Vertical sync width from the aspect ratio.
    float vSync = 10.0f;
    // Exact float comparison works because both sides are whole multiples of 8. For 1280 x 1024
    // the first three ratios give 1360, 1816 and 1632, and 5:4 gives 1280, so the sync is 7 lines.
    // This needs the full frame height, so it must stay ahead of the interlaced halving.
    if (hr == std::floor(v * 4.0f / 3.0f / 8.0f) * 8.0f)
        vSync = 4.0f;
    else if (hr == std::floor(v * 16.0f / 9.0f / 8.0f) * 8.0f)
        vSync = 5.0f;
    else if (hr == std::floor(v * 16.0f / 10.0f / 8.0f) * 8.0f)
        vSync = 6.0f;
    else if (hr == std::floor(v * 5.0f / 4.0f / 8.0f) * 8.0f)
        vSync = 7.0f;
    else if (hr == std::floor(v * 15.0f / 9.0f / 8.0f) * 8.0f)
        vSync = 7.0f;

    const float ml = margins ? std::floor(hr * 1.8f / 100.0f / 8.0f) * 8.0f : 0.0f;
    if (interlaced) v = std::floor(v / 2.0f);
    const float mt = margins ? std::floor(0.018f * v) : 0.0f;

    float hBlank, hFront, hSync, vBlank;
    uint8_t kind;
    if (reducedBlanking) {
        // Line time in microseconds once 460 of them are set aside for vertical blanking. 1920 x
        // 1080 at 60 Hz gives about 15.006, so 460 / 15.006 rounds up to 31 blank lines.
        const float period = (1000000.0f / refresh - 460.0f) / (v + 2.0f * mt);
        vBlank = std::floor(460.0f / period) + 1.0f;
        // Room for 3 front porch lines, the sync and at least 6 back porch lines.
        if (vBlank < 3.0f + vSync + 6.0f) vBlank = 3.0f + vSync + 6.0f;
        hBlank = 160.0f;
        hSync = 32.0f;
        hFront = 48.0f;
        kind = 1;
    } else {
        const float active = hr + 2.0f * ml;
        // Line time in microseconds after taking 550 for sync and back porch. 1920 x 1080 at 60 Hz
        // gives about 14.88, hence 37 lines of sync and back porch and 40 blank lines with the
        // front porch.
        const float period = (1.0f / refresh - 0.00055f) /
                             (v + 2.0f * mt + 3.0f + (interlaced ? 0.5f : 0.0f)) * 1000000.0f;
        float syncAndBack = std::floor(550.0f / period) + 1.0f;
        if (syncAndBack < vSync + 3.0f) syncAndBack = vSync + 3.0f;
        vBlank = syncAndBack + 3.0f;
        // Percentage of the line spent blanking, at least 20. In the same example it is about
        // 25.5, giving 656 blank pixels, a sync of 200 and a front porch of 656 - 328 - 200 = 128.
        float duty = 30.0f - 300.0f * period / 1000.0f;
        if (duty < 20.0f) duty = 20.0f;
        hBlank = std::floor(active * duty / (100.0f - duty) / 16.0f) * 16.0f;
        hSync = std::floor((active + hBlank) * 0.08f / 8.0f) * 8.0f;
        hFront = hBlank - hBlank / 2.0f - hSync;
        kind = 2;
    }
    out->hBlank = ToU16(hBlank);
    out->hFrontPorch = ToU16(hFront);
    out->hSyncWidth = ToU16(hSync);
    out->vBlank = ToU16(vBlank);
    out->vFrontPorch = 3;
    out->vSyncWidth = static_cast<uint8_t>(TruncToInt(vSync));
    out->kind = kind;
}

void CEDIDRaw::StoreFirstDetailTiming(int width, int height, float refresh,
                                      tagSBlankTiming* timing) {
    if (timing == nullptr) return;
    const int hb = timing->hBlank;
    const int vb = timing->vBlank;
    const int hfp = timing->hFrontPorch;
    const int hs = timing->hSyncWidth;
    const int vfp = timing->vFrontPorch;
    const int vs = timing->vSyncWidth;

    const int64_t pixels = (static_cast<int64_t>(width) + hb) * (static_cast<int64_t>(height) + vb);
    // The descriptor counts the clock in 10 kHz steps in two bytes, low byte first, so it holds up
    // to 655.35 MHz. For 1920 x 1080 at 60 Hz with reduced blanking, 2080 * 1111 * 60 gives 13865,
    // stored as 0x29, 0x36.
    const int64_t clock = TruncToInt(static_cast<float>(pixels) * refresh) / 10000;
    uint8_t* d = m_data + 54;
    d[0] = static_cast<uint8_t>(clock & 0xFF);
    d[1] = static_cast<uint8_t>((clock >> 8) & 0xFF);
    d[2] = static_cast<uint8_t>(width & 0xFF);
    d[3] = static_cast<uint8_t>(hb & 0xFF);
    // Sizes and blankings are 12-bit: low bytes on their own, the two upper nibbles sharing a
    // byte. Width 1920 (0x780) with blanking 160 (0xA0) gives 0x80, 0xA0, 0x70. Values must stay
    // below 4096.
    d[4] = static_cast<uint8_t>((((width >> 8) & 0x0F) << 4) | ((hb >> 8) & 0x0F));
    d[5] = static_cast<uint8_t>(height & 0xFF);
    d[6] = static_cast<uint8_t>(vb & 0xFF);
    d[7] = static_cast<uint8_t>((((height >> 8) & 0x0F) << 4) | ((vb >> 8) & 0x0F));
    d[8] = static_cast<uint8_t>(hfp & 0xFF);
    d[9] = static_cast<uint8_t>(hs & 0xFF);
    d[10] = static_cast<uint8_t>(((vfp & 0x0F) << 4) | (vs & 0x0F));
    // Horizontal porch and sync have 10 bits, the vertical ones 6; their upper bits are gathered
    // in this byte.
    d[11] = static_cast<uint8_t>((((hfp >> 8) & 0x03) << 6) | (((hs >> 8) & 0x03) << 4) |
                                 (((vfp >> 4) & 0x03) << 2) | ((vs >> 4) & 0x03));
    std::memset(d + 12, 0, 5);
    // 0x18 means digital separate sync. Reduced blanking (kind 1) sets the positive horizontal
    // sync bit, giving 0x1A; standard CVT (kind 2) sets the vertical one, giving 0x1C.
    d[17] = static_cast<uint8_t>(0x18 | (timing->kind << 1));
    CalSumCheck();
}

void CEDIDRaw::CalFirstDetailTimingByCvt(int width, int height, float refresh) {
    tagSBlankTiming t = {};
    CalCVTtiming(width, height, refresh, 0, 1, 0, &t);
    StoreFirstDetailTiming(width, height, refresh, &t);
}

void CEDIDRaw::CalculateFirstDetailTiming(int width, int height, float refresh) {
    CalFirstDetailTimingByCvt(width, height, refresh);
}

// Clearing first matters for short names: 800 x 600 fills 12 of the 13 name bytes, and the last
// would otherwise keep an older character.
void CEDIDRaw::ChangeWH(int width, int height, float refresh) {
    std::memset(m_data, 0, sizeof(m_data));
    Init1p3VersionEdidBaseBlock(width, height);
    CalFirstDetailTimingByCvt(width, height, refresh);
}

void CEDIDRaw::CalculateTiming(tagSCalTimingIn request, tagSBlankTiming* out) {
    if (out == nullptr) return;
    tagSBlankTiming t = {};
    CalCVTtiming(request.width, request.height, request.refresh, request.interlaced,
                 request.reducedBlanking, request.margins, &t);
    t.reserved = 0;
    *out = t;
}

// The back porch is what porch and sync leave of the blanking, e.g. 656 - 128 - 200 = 328.
int CEDIDRaw::CalculateHBackPorch(int blank, int frontPorch, int syncWidth) {
    return blank - frontPorch - syncWidth;
}

int CEDIDRaw::CalculateVBackPorch(int blank, int frontPorch, int syncWidth) {
    return blank - frontPorch - syncWidth;
}

float CEDIDRaw::CalculatePixelFreq(int hActive, int hBlank, int vActive, int vBlank,
                                   float refresh) {
    const float h = static_cast<float>(hActive) + static_cast<float>(hBlank);
    const float v = static_cast<float>(vActive) + static_cast<float>(vBlank);
    return h * v * refresh / 1000000.0f;
}

// On a fixed mode standardBlanking has no effect. The refresh is truncated before matching, so
// 59.94 Hz looks for 59, finds no row and takes CVT.
void CEDIDRaw::ModeBlanking(int width, int height, float refresh, int standardBlanking, int* hBlank,
                            int* vBlank) {
    int row = -1;
    MatchTimingID(width, height, static_cast<int>(TruncToInt(refresh)), &row);
    if (row >= 0) {
        *hBlank = timingData[row][1];
        *vBlank = timingData[row][6];
        return;
    }
    tagSBlankTiming t = {};
    // A standardBlanking of 0 asks for reduced blanking, so the flag is inverted here.
    CalCVTtiming(width, height, refresh, 0, standardBlanking == 0 ? 1 : 0, 0, &t);
    *hBlank = t.hBlank;
    *vBlank = t.vBlank;
}

bool CEDIDRaw::IsReslutionOk(int width, int height, float refresh) {
    int hb = 0, vb = 0;
    ModeBlanking(width, height, refresh, 0, &hb, &vb);
    const int64_t pixels = (static_cast<int64_t>(width) + hb) * (static_cast<int64_t>(height) + vb);
    // The limit is 160 MHz inclusive. At 60 Hz, 1920 x 1200 needs 2080 * 1235 * 60 = 154.1 MHz and
    // passes; 2048 x 1152 needs 162 MHz and is refused.
    return TruncToInt(static_cast<float>(pixels) * refresh) < 160000001;
}

// Gives Hz, whereas CalculatePixelFreq gives MHz.
float CEDIDRaw::CalReslutionPixelFreq(int width, int height, float refresh, int standardBlanking) {
    int hb = 0, vb = 0;
    ModeBlanking(width, height, refresh, standardBlanking, &hb, &vb);
    return (static_cast<float>(width) + static_cast<float>(hb)) *
           (static_cast<float>(height) + static_cast<float>(vb)) * refresh;
}
