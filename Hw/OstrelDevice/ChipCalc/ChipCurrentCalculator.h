#pragma once
// Driver-chip output currents: where each chip keeps its red, green and blue
// current field in the register blocks, its limits, its percentage law, the
// card's current step table and the register descriptors of the field.
#include <cstdint>

#include "ChipCustom.h"
#include "OstrelDeviceExport.h"

class CHWParamRcvGeneral;

class OSTRELDEVICE_EXPORT CChipCurrentCalculator {
public:
    explicit CChipCurrentCalculator(CHWParamRcvGeneral* pParamRcvGeneral);
    ~CChipCurrentCalculator();

    uint8_t GetMaxCurrent();
    uint8_t GetMinCurrent();
    uint8_t GetDefaultCurrent();
    uint8_t GetRedCurrent();
    uint8_t GetGreenCurrent();
    uint8_t GetBlueCurrent();
    uint32_t SetRedCurrent(uint8_t value);
    uint32_t SetGreenCurrent(uint8_t value);
    uint32_t SetBlueCurrent(uint8_t value);
    void DropCurrent(SChipCustom& custom);

    float GetRedCurrentByPercent();
    float GetGreenCurrentByPercent();
    float GetBlueCurrentByPercent();
    void SetRedCurrentByPercent(float percent);
    void SetGreenCurrentByPercent(float percent);
    void SetBlueCurrentByPercent(float percent);
    void GetCurrentPercent(float* red, float* green, float* blue);
    void SetCurrentByPercent(float red, float green, float blue);
    void GetCurrentByPercent(float percent, uint8_t* value);
    void GetPercentByCurrent(float* percent, uint8_t value);

    uint32_t GetCurrentSegmentBuf(uint8_t* buffer, uint32_t length);
    void GetCurrentBorder(uint16_t& lower, uint16_t& upper);
    uint32_t GetCurrentPosInReg(uint8_t& reg, uint8_t& lowBit, uint8_t& highBit);
    void GetCurrentAddressNew(uint8_t* pairs);
    uint8_t GetCurrentFrameNum();

private:
    uint8_t GetCurrent(int colour);
    uint32_t SetCurrent(int colour, uint8_t value);
    float GetCurrentByPercentOf(int colour);
    void SetCurrentByPercentOf(int colour, float percent);

    CHWParamRcvGeneral* m_pParamRcvGeneral;
};
