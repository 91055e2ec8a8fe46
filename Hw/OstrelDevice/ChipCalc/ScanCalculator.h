#pragma once
// Field tables (which pieces of each gray field fall into which segment
// slots), their OE times and frame time, and the card scan tables built from
// them. The calculator keeps no state; every call works on the caller's
// buffers.
#include <cstdint>

#include "ScanTable.h"

struct SGraySegment {
    int32_t segCount;         // pieces of the field, 0 for an unused field
    int32_t bHasCurGray[32];  // 1 where a piece of the field is shown
    int32_t oeTime[32];       // OE time of the piece in each slot, ns
};

struct SGraySegTable {
    int32_t grayCount;  // fields, 1 to 16
    int32_t segment;    // 1, 2, 4, 8, 16 or 32
    SGraySegment graySegment[16];
};

class CScanCalculator {
public:
    static constexpr int kMaxEntries = 230;

    CScanCalculator() = default;
    ~CScanCalculator() = default;

    bool InitFieldTableSegment(unsigned int flags, int segment, int grayCount, float tranTime,
                               float minOE, void* pGraySegTable);
    bool InitFieldTableSegmentOldStyle(unsigned int flags, int segment, int grayCount,
                                       float tranTime, float minOE, void* pGraySegTable);
    bool InitFieldTable1Segment(unsigned int style, int grayCount, float tranTime, float minOE,
                                void* pGraySegTable);
    bool InitFieldTable2Segment(unsigned int style, int grayCount, float tranTime, float minOE,
                                void* pGraySegTable);
    bool InitFieldTable4Segment(unsigned int style, int grayCount, float tranTime, float minOE,
                                void* pGraySegTable);
    bool InitFieldTable8Segment(unsigned int style, int grayCount, float tranTime, float minOE,
                                void* pGraySegTable);
    bool InitFieldTable16Segment(unsigned int style, int grayCount, float tranTime, float minOE,
                                 void* pGraySegTable);
    bool InitFieldTable32Segment(unsigned int style, int grayCount, float tranTime, float minOE,
                                 void* pGraySegTable);
    bool FieldTableToScanTable(SScanTable* out, void* pGraySegTable);

    // More-bright layouts: the top fields cut into about as many pieces as
    // their time holds shift times, the pieces spread evenly over the slots.
    bool InitFieldTableSegmentMoreBright(unsigned int style, int segment, int grayCount,
                                         float tranTime, float minOE, void* pGraySegTable);
    bool InitFieldTable4SegmentMoreBright(int* pSplitSegment, unsigned int style, int grayCount,
                                          float tranTime, float minOE, void* pGraySegTable);
    bool InitFieldTable8SegmentMoreBright(int* pSplitSegment, unsigned int style, int grayCount,
                                          float tranTime, float minOE, void* pGraySegTable);
    bool InitFieldTable16SegmentMoreBright(int* pSplitSegment, unsigned int style, int grayCount,
                                           float tranTime, float minOE, void* pGraySegTable);
    bool DoCut(int* P, int limit, int grayCount, int budget);
    // Every field's flags below the segment count add up to its remainder;
    // false (and an assertion in debug builds) when not.
    bool AssertCount(void* pGraySegTable);

    // Timing; times in ns. A serial clock of 0 or less (no shift time) makes
    // every frame "does not fit" (1e10) and every count 0.
    float CalTranTime(int len, int sclk);
    float CalOneBaseFreshCanUseTime(int refresh, int len, int, int, bool, int segment);
    float CalOneBaseFreshNeedTimeMin(int grayLevel, float minOE, float closeTime, int scan, int len,
                                     int sclk);
    int GetMaxBaseFrame(int grayLevel, float minOE, float closeTime, int scan, int len, int sclk);
    int CalOneFreshMaxField(int refresh, int len, int sclk, int q, int, bool, int segment);
    int GetMaxSplitSegment(int grayLevel, float minOE, int len, int sclk);
    float FromSegmentToFrameTime(int segment, int grayLevel, float minOE, int len, int sclk,
                                 float closeTime, int scan, int flags, void* pGraySegTable);
    // The OE times and the frame time of a built field table (shift time
    // tran); 1e10 when a field's flagged slots below the segment count are
    // not its remainder.
    float FrameTimeOfFieldTable(int segment, int grayLevel, float minOE, float tran, int sclk,
                                float closeTime, int scan, void* pGraySegTable);
    int GetMaxLengthFromSegmentAndRefresh(int refresh, int segment, int flags, int grayLevel,
                                          int sclk, float closeTime, int scan, bool);
    float GetMaxMinOEFromSegmentAndRefresh(int refresh, int segment, int flags, int grayLevel,
                                           int len, int sclk, float closeTime, int scan, bool);

    // Chip-specific tables.
    int GetTotalOECount(int segment);
    double GetOneOETime(int refresh, int segment, int scan, int len, bool flag, float sclk,
                        float closeTime, float ratio);
    bool GetEachGrayOETime(int* values, int refresh, int segment, int scan, int len, bool flag,
                           float sclk, float closeTime, float ratio);
    double GetShowTime(int refresh, int segment, int scan, int len, bool flag, float sclk,
                       float closeTime, float ratio);
    double GetTlatTime(int refresh, int segment, int scan, int len, bool flag, float sclk,
                       float closeTime, float ratio);
    bool CalFM6128ScanTable(SScanTable* out, int refresh, int segment, int scan, int len, bool flag,
                            float sclk, float closeTime, float ratio);
    bool GetLowGrayIndex(int segment, int group, unsigned char& first, unsigned char& second);
    bool CalDP3263ScanTable(SScanTable* out, int segment, int lowGrayLevel);
    bool CalDP3263ScanTable32Segment(SScanTable* out, int segment, int lowGrayLevel);
    bool CalDP3263ScanTable50Segment(SScanTable* out, int segment, int lowGrayLevel);
    bool CalDP3263ScanTable64Segment(SScanTable* out, int segment, int lowGrayLevel);
    bool CalD8027ScanTable(SScanTable* out, bool flag, int grayLevel);
    bool CalAXS6018ScanTable(SScanTable* out, int segments, int count, int* first, int* second);
};
