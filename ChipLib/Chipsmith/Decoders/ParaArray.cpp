// The OE calculation's inputs: kept for the OE table builders, and the scan
// modes they allow summarised one record per result row.
#include "ParaArray.h"

#include <cstring>

#include "ScanModes.h"
#include "configDLL6619.h"

paraInput g_parin;

namespace {

void TAndSubframes(const ScanModeResult& row, int32_t& t, int32_t& sub) {
    switch (nchipID) {
        case 20:
            t = row.mode9931.tWeight9931;
            sub = row.mode9931.subframeCount9931;
            break;
        // The chips of the ntmodext tables: their own record, not the 9931
        // area, which only the 9931 walk fills.
        case 4:
        case 5:
        case 6:
        case 10:
            t = row.mode.nT;
            sub = row.mode.nSub;
            break;
        case 7:
        case 9:
        case 11:
            t = row.mode9919.tNumber9919;
            sub = row.mode9919.subframeCount9919;
            break;
        case 8:
        case 12:
        case 17:
            t = row.mode9935.tNumber9935;
            sub = row.mode9935.subframeCount9935;
            break;
        default:
            t = row.nTCount;
            sub = row.nSubframes;
            break;
    }
}

}  // namespace

int GetParaArray(paraInput* input, int* /*spare*/, ParaArray* array, int* count) {
    if (input == nullptr || array == nullptr || count == nullptr) return 7;
    g_parin.nFieldFrequence = input->nFieldFrequence;
    // The 9918 builder reads the clock from here too.
    g_parin.nSysClock = input->nSysClock;
    g_parin.nShiftLen = input->nShiftLen;
    g_parin.nScan = input->nScan;
    g_parin.dDivider = input->dDivider;
    g_parin.dT1 = input->dT1;
    g_parin.dT2 = input->dT2;
    g_parin.nErrorR = input->nErrorR;
    g_parin.nErrorG = input->nErrorG;
    g_parin.nErrorB = input->nErrorB;
    std::memcpy(g_parin.nFurther, input->nFurther, sizeof(g_parin.nFurther));

    const int n =
        calcRefreshRate(input->nShiftLen, input->nScan, static_cast<double>(input->nSysClock),
                        input->dDivider, input->dT1, input->dT2, input->nFieldFrequence);
    for (int i = 0; i < n && i < kResultRows; ++i) {
        const ScanModeResult& row = m_ResultTable[i];
        ParaArray& a = array[i];
        a.nRefreshRate = row.nRefreshRate;
        a.nFrameRate = row.nFrameRate;
        a.nGrayMax = row.nGrayMax;
        a.nUtilization = row.nUtilization;
        TAndSubframes(row, a.nTCount, a.nSubframes);
        a.nConst1 = 1;
        a.nGrayMax2 = row.nGrayMax;
        a.nFrameMultiple = row.nFrameMultiple;
    }
    *count = n;
    return 0;
}
