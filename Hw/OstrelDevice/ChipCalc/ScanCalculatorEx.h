#pragma once
// Segment tables of the double-buffer scan chips (MY9868 and kin): every
// segment shows a long and a short field from a fixed gray table, with the
// table weights times a scale as OE times.
#include "ScanTable.h"

class CScanCalculatorEx {
public:
    CScanCalculatorEx() = default;
    ~CScanCalculatorEx() = default;

    float GetTheadTime() const { return theadTime; }
    void SetTheadTime(float t) { theadTime = t; }

    void FieldTable(SScanTableEx* t, int segment, int grayBits, float scale);
    int Get_cfd_Time(SScanTableEx* t);
    int GetT1Time(SScanTableEx* t, int refresh, int scan, int closeTime, bool);
    int GetOneSwitchTime(SScanTableEx* t, int, int, int);
    float FromSegmentToFrameTime(int segment, int grayBits, float minOE, float closeTime, int scan);
    // A pair without a gray table has no weights to divide by: 0.
    float GetMaxMinOEFromSegmentAndRefresh(int refresh, int segment, int grayBits, float closeTime,
                                           int scan, bool exact);
    int GetTlatTime(float refresh, int segment, int scan);

private:
    float theadTime = 500000.0f;
};
