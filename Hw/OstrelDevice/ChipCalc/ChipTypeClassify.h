#pragma once
// Chip families of a receiving-card configuration: every answer is a pure
// function of its chip type code (a few also read the extended code and one
// or two settings). Built on a borrowed configuration for one question.
#include "OstrelDeviceExport.h"

class CHWParamRcvGeneral;

class OSTRELDEVICE_EXPORT CChipTypeClassify {
public:
    explicit CChipTypeClassify(CHWParamRcvGeneral* pParamRevGeneral);
    ~CChipTypeClassify() = default;

    // Single-chip and small-set predicates.
    bool Is1812_1804Type();
    bool IsICN2055Series();
    bool IsICN2053Series();
    bool IsICN2076Series();
    bool IsICN2200Series();
    bool IsICND2112Type();
    bool IsICND2163Type();
    bool IsCNS7153Type();
    bool IsMBI5264Series();
    bool IsMBI5850Series();
    bool IsMBI5125Series();
    bool IsMBI5253Series();
    bool IsMBI5254Series();
    bool IsMBI5353BSeries();
    bool IsDP5525Series();
    bool IsDP3263Series();
    bool IsSM16389Series();
    bool IsSM16259Series();
    bool IsSM16159Series();
    bool IsSM16188PSeries();
    bool IsSM16803Series();
    bool IsSM16813PSeries();
    bool IsTLC6983Series();
    bool IsTLC5971Series();
    bool IsHX8864Series();
    bool IsUCSChipSerail();
    bool IsSC6660SeriesChip();
    bool IsSC6618SeriesChip();
    bool IsSC6618MultiChip();
    bool IsShixinReducedChip();
    bool IsLS9929Series();
    bool IsLS9929Type();
    bool IsLS9935Type();
    bool IsLS9917Series();
    bool IsLS9960Type();
    bool IsLS9961Type();
    bool IsSCL8060Chip();
    bool IsSCL8080Series();
    bool IsSUM2028Series();
    bool IsSUM2033Series();
    bool IsSUM2131Series();
    bool IsMY9748Series();
    bool IsMY9758Series();
    bool IsFM6128Series();
    bool IsHBS1910Series();
    bool IsDM413Series();
    bool IsCFD555ASeries();
    bool IsD8027Series();
    bool IsGW6808Series();
    bool IsXM11202GSeries();
    bool IsTM2908Series();
    bool IsAXS6018Series();
    bool IsNormalChipSerail();
    bool IsNormalChipInclueSerail();
    bool IsNeedDestroyWndWhenUpdate();
    bool IsNeedDropGrayWhenCalGammaTable();
    bool IsSoftSyncPWMChip();
    bool IsSpecialNotPWMType();
    bool IsSupportNormalScanMethod();
    bool IsNeedExChangeReg3();
    bool IsNeedExChangeReg2();
    bool IsLampDclkSeries();
    bool IsNormalChip();

    // Predicates on the extended chip type alone.
    bool IsFM6356Series();
    bool IsFM6363Series();
    bool IsFM6565Series();
    bool IsSM16388Series();

    // PWM family and the sets built on it.
    bool IsPWMChip();
    bool IsHasGCLKRatioSetting();
    bool IsSupportColorChange();
    bool IsSupportNewColorExchange();

    // Lamp (serial cascaded) chips.
    bool IsLampChip();
    bool IsFixationSerialFrequency();

    // Multi-register chips.
    bool IsMultiRegisterChip();
    bool IsMultiRegisterDecodingChip();

    // Serial and data format.
    bool IsSerialChipEx();
    bool IsNeed16BitGrayWhenSend();

    // Scan-mode predicates (these also read settings of the configuration).
    bool IsHighRefreshValid();
    bool IsDoubleBufScan();
    bool IsMBI5124Scan();
    bool IsMBI5754SeriesDLLMode();

    // Queries with an argument and user-interface hints.
    bool IsSuppotNotFullColor(int chipType);
    bool IsShowChipParamButton();
    bool IsNeedMovePopupDlg(int dialog);

    // Code-valued queries.
    int GetChipRegisterType();
    int GetGrayLevelCalType();
    int GetChipSerialType();
    int GetChipChannals();
    int GetChipDataSendType();
    int GetChipMaxScanMode();
    int GetISSpecialParamSetType();
    int GetDoubleBufRegCount();
    int GetChipBaseType(int chipType);
    int GetChipTypeExPosition(int chipTypeEx, int& position);

private:
    int Chip() const;    // chip type code read as signed 16-bit
    int ChipEx() const;  // extended chip type code read as signed 16-bit
    CHWParamRcvGeneral* m_pParam;
};

// Process-wide customer-variant number (0 until set).
OSTRELDEVICE_EXPORT void g_SetCustomID(int id);
OSTRELDEVICE_EXPORT int g_GetCustomID();
