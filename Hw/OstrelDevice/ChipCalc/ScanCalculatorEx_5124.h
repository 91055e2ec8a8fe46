#pragma once
// Segment tables of the MBI5124-type scan: two fields per segment from a
// fixed gray table; frame time, largest minimum OE and card scan length.
#include "ScanTable.h"

class CScanCalculatorEx_5124 {
public:
    // A pair without a gray table leaves the calculator without rows: its
    // tables stay empty and its times count no rows.
    CScanCalculatorEx_5124(int segment, int grayBits);
    ~CScanCalculatorEx_5124() = default;

    void FieldTable(SScanTableEx_5124* t, int scale);
    float FromSegmentToFrameTime(float unit, int len, int sclk, float closeTime, int scan);
    float GetMaxTimeInTranAndShow(float tran, float unit);
    float GetMaxMinOEFromSegmentAndRefresh(int refresh, float closeTime, int scan, int len,
                                           int sclk);
    int GetMaxLengthFromSegmentAndRefresh(float refresh, int sclk, float closeTime, int scan);

private:
    const int* m_pMBI5124Gray;
    int m_nSegment;
    int m_nGrayBits;
    float theadTime = 700000.0f;
};
