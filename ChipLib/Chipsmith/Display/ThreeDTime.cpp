// 3D time. A field lasts 1 / field frequency; the rows need a shifting time
// of scan x shift length x the mode's sub-frame ratio / 0.9025 x sub-frames
// shift clocks. What is left, up to 5000 us, is the largest 3D time.
#include "ThreeDTime.h"

#include <cmath>

#include "NeighbourServices.h"
#include "configDLL6619.h"

int32_t m_n3DMax = 5000;

namespace {

bool Has3D(int id) {
    return id == 4 || id == 10 || id == 6 || id == 13 || id == 20;
}

// Sub-frame ratio of the mode in force; 1 where the record has no sub-frames.
double SubframeRatio() {
    const ScanModeResult& row =
        m_ResultTable[(m_nDefaultIndex >= 0 && m_nDefaultIndex < kResultRows) ? m_nDefaultIndex
                                                                              : 0];
    if (nchipID == 20) {
        const ntmode9931rec& m = row.mode9931;
        if (m.subframeCount9931b == 0) return 1.0;
        return static_cast<double>(m.tSteps9931 + m.nHalfSubframes) / m.subframeCount9931b;
    }
    const ntmodext& m = row.mode;
    const int high = m.nHighBits, mid = m.nMidBits, low = m.nLowSlots;
    double d = 0;
    if (m_n9930cFactor == 2) {
        d = 2.0 * (high + mid) + low;
        return d == 0 ? 1.0 : (high + mid + low) / d;
    }
    if (m_n9930cFactor == 3) {
        d = 3.0 * (high + mid) + 2.0 * low;
        return d == 0 ? 1.0 : 2.0 * (high + mid + low) / d;
    }
    return 1.0;
}

// Largest 3D time in whole microseconds, 0 to 5000; 0 where the timing
// leaves no time or has no clock.
int Largest() {
    const double q = m_nShiftLen * SubframeRatio() / 0.9025 * m_DefaultPara.nSubFrameNum;
    if (Tsclk <= 0 || dFrequence <= 0 || m_nFieldFrequence <= 0) return 0;
    const double t = m_nScan * q / (Tsclk * 1000000.0 / dFrequence);
    const double us = (1.0 / m_nFieldFrequence - t) * 1000000.0;
    if (!(us > 0)) return 0;
    return us > 5000 ? 5000 : static_cast<int>(us);
}

}  // namespace

void GetDefault3DPara() {
    if (!Has3D(nchipID)) return;
    const int largest = Largest();
    m_n3DPara = static_cast<int>(largest * 0.9);
    nCustom = 0;
    calcBlackShift();
    m_n3DMax = largest;
    usMain[968] = static_cast<uint16_t>(m_n3DPara);
    SetBit16(1017, 13, 13, 0, false, false);
}

int Set3DPara(int time) {
    const int id = nchipID;
    if (id == 14 || id == 15 || id == 16) return Set3DPara990X(time);
    if (bIni != 1) return 3;
    // Below -1 there is no time to set; word 968 holds none.
    if (time < -1) return 6;
    m_n16to16DirectMode = 0;
    if (!Has3D(id)) return 0;
    if (time == -1) {
        if (nCustom == 1) return 0;
        GetDefault3DPara();
    } else {
        if (time > m_n3DMax) time = m_n3DMax;
        m_n3DPara = time;
        nCustom = time != 0 ? 1 : 0;
        SetBit16(1017, 13, 13, static_cast<uint16_t>(nCustom), false, false);
        calcBlackShift();
    }
    calcBlack();
    usMain[968] = static_cast<uint16_t>(m_n3DPara);
    return 0;
}

int Get3DPara(int* time, int* largest) {
    const int id = nchipID;
    if (id == 14 || id == 15 || id == 16) return Get3DPara990X(time, largest);
    if (bIni != 1) return 3;
    if (!Has3D(id)) return 0;
    if (time != nullptr) *time = m_n3DPara;
    if (largest != nullptr) *largest = m_n3DMax;
    return 0;
}
