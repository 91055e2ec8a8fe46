#pragma once
// A 128-byte EDID 1.3 base block as the sending devices present it to the
// video source, with the CVT timing helpers that fill its first detailed
// timing.
#include <cstdint>

#include "OstrelDeviceExport.h"

// Blanking of one mode, 12 bytes in this order.
struct tagSBlankTiming {
    uint16_t hBlank;       // pixels
    uint16_t hFrontPorch;  // pixels
    uint16_t hSyncWidth;   // pixels
    uint16_t vBlank;       // lines
    uint8_t vFrontPorch;   // lines
    uint8_t vSyncWidth;    // lines
    uint8_t kind;          // 1 reduced blanking, 2 standard CVT
    uint8_t reserved;
};
static_assert(sizeof(tagSBlankTiming) == 12, "blanking record is 12 bytes");

// Request of CEDIDRaw::CalculateTiming.
struct tagSCalTimingIn {
    int32_t width;
    int32_t height;
    float refresh;  // Hz
    int32_t interlaced;
    int32_t reducedBlanking;
    int32_t margins;
};

class OSTRELDEVICE_EXPORT CEDIDRaw {
public:
    enum { EDID_BLOCK_SIZE = 128, TIMING_ROWS = 13, TIMING_COLUMNS = 11 };

    CEDIDRaw();
    ~CEDIDRaw() = default;

    // Writes the default block over the bytes it covers; byte 127 is left at
    // 0x80 until a timing operation or CalSumCheck sets the checksum.
    void Init1p3VersionEdidBaseBlock(int width, int height);
    void CalSumCheck();

    // Sets *row to the fixed timing of the mode; leaves it when none matches.
    void MatchTimingID(int width, int height, int refresh, int* row);
    void CalCVTtiming(int width, int height, float refresh, int interlaced, int reducedBlanking,
                      int margins, tagSBlankTiming* out);
    void StoreFirstDetailTiming(int width, int height, float refresh, tagSBlankTiming* timing);
    void CalFirstDetailTimingByCvt(int width, int height, float refresh);
    void CalculateFirstDetailTiming(int width, int height, float refresh);
    void ChangeWH(int width, int height, float refresh);
    void CalculateTiming(tagSCalTimingIn request, tagSBlankTiming* out);

    int CalculateHBackPorch(int blank, int frontPorch, int syncWidth);
    int CalculateVBackPorch(int blank, int frontPorch, int syncWidth);
    float CalculatePixelFreq(int hActive, int hBlank, int vActive, int vBlank, float refresh);
    bool IsReslutionOk(int width, int height, float refresh);
    float CalReslutionPixelFreq(int width, int height, float refresh, int standardBlanking);

    const uint8_t* GetData() const { return m_data; }
    uint8_t* GetData() { return m_data; }

    // The fixed timings: active width, H blank, H front porch, H sync, H
    // border, active height, V blank, V front porch, V sync, V border,
    // polarity (bit 0 horizontal positive, bit 1 vertical positive).
    static const uint16_t timingData[TIMING_ROWS][TIMING_COLUMNS];

private:
    // Blanking of a mode: the fixed timing when one matches, else CVT.
    void ModeBlanking(int width, int height, float refresh, int standardBlanking, int* hBlank,
                      int* vBlank);

    uint8_t m_data[EDID_BLOCK_SIZE];
};
