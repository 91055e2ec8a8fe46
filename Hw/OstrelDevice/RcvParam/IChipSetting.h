/*
 * Lets chip-specific code read and change a receiving-card configuration without knowing the class
 * behind it. Every operation is pure virtual and the interface has no data, so state, calculation
 * and range checks belong to the implementing class. Calls cover chip identity, drive currents,
 * gamma, timing and refresh, the custom chip records, and access to chip library objects. None of
 * the methods is const, so even a caller that only reads needs a non-const pointer.
 */
#pragma once
// The view of a receiving-card configuration that chip-library bindings and
// calculators hold. The slot order is fixed: other libraries call through it.
#include <cstdint>
#include <string>

#include "ChipCustom.h"

// Forward declarations are enough here because these types appear only as pointers, references or
// return types of pure virtual functions. Code that uses CXM11202GRegData by value, or looks
// inside any of them, must include the full definition.
class CSC6660Lib;
class CSC6618Lib;
class CSC6618MultiLib;
class CAXS6018Lib;
class CXM11202GRegData;
struct structParamAxs6018;

// Inserting, removing or reordering a method shifts every later slot, and a library built against
// the old order would then call the wrong function. No name is overloaded, and that is worth
// keeping, since some compilers group overloads together in the table instead of following
// declaration order.
class IChipSetting {
public:
    virtual uint16_t GetChipType() = 0;
    virtual uint16_t GetChipTypeEx() = 0;
    virtual void FromChipSetModified() = 0;
    // Has the same parameters as SetNeedSendParam further down but is a separate slot, so an
    // implementation must define both.
    virtual void FromChipSetNeedSendParam(unsigned mask, bool set) = 0;
    // Reports through its bool whether the call succeeded, unlike most setters here, which return
    // nothing.
    virtual bool FromChipSetSckFrequency(uint16_t code) = 0;
    virtual uint16_t FromChipGetSckFrequency() = 0;
    virtual uint8_t FromChipGetScanMode() = 0;
    virtual void SetGrayLevel(uint8_t gray) = 0;
    // Besides the returned int, the float pointer gives the implementation a place to write a
    // second result.
    virtual int CalRefreshFreqForAccurate(float* efficiency) = 0;
    virtual void SetCurGray(int gray) = 0;
    virtual int GetCurGray() = 0;
    virtual void SetGClock(uint8_t gclock) = 0;
    virtual bool IsShowWhenSendCmd() = 0;
    virtual void SetIsShowWhenSendCmd(bool show) = 0;
    // The custom records travel by value: changing a returned record does nothing to the
    // configuration until it is passed back through the matching setter.
    virtual SChipCustom GetChipCustom() = 0;
    virtual void SetChipCustom(const SChipCustom& custom) = 0;
    virtual SChipCustomEX GetChipCustomEX() = 0;
    virtual void SetChipCustomEX(const SChipCustomEX& custom) = 0;
    virtual SChipCustomPlus GetChipCustomPlus() = 0;
    virtual void SetChipCustomPlus(const SChipCustomPlus& custom) = 0;
    virtual SChipGrobalConfig GetChipGrobalConfig() = 0;
    virtual void SetChipGrobalConfig(const SChipGrobalConfig& config) = 0;
    virtual SChipCustom5th GetChipCustom5th() = 0;
    virtual void SetChipCustom5th(const SChipCustom5th& custom) = 0;
    virtual SChipControl GetChipControl() = 0;
    virtual void SetChipControl(const SChipControl& control) = 0;
    virtual void ResetChipControl() = 0;
    virtual uint8_t GetMaxCurrent() = 0;
    virtual uint8_t GetMinCurrent() = 0;
    virtual uint8_t GetDefaultCurrent() = 0;
    virtual uint8_t GetRedCurrent() = 0;
    virtual uint8_t GetGreenCurrent() = 0;
    virtual uint8_t GetBlueCurrent() = 0;
    virtual uint8_t GetVirtualRedCurrent() = 0;
    // The percent calls work in float while the plain ones use an 8-bit code, so the two forms are
    // not interchangeable.
    virtual float GetRedCurrentByPercent() = 0;
    virtual float GetGreenCurrentByPercent() = 0;
    virtual float GetBlueCurrentByPercent() = 0;
    // The three colour setters return a 32-bit result, whereas the percent forms and
    // SetVirtualRedCurrent return nothing.
    virtual uint32_t SetRedCurrent(uint8_t code) = 0;
    virtual uint32_t SetGreenCurrent(uint8_t code) = 0;
    virtual uint32_t SetBlueCurrent(uint8_t code) = 0;
    virtual void SetRedCurrentByPercent(float percent) = 0;
    virtual void SetGreenCurrentByPercent(float percent) = 0;
    virtual void SetBlueCurrentByPercent(float percent) = 0;
    virtual void SetVirtualRedCurrent(uint8_t code) = 0;
    // Despite the prefix it takes no value; it returns an 8-bit one.
    virtual uint8_t SetDefaultCurrent() = 0;
    virtual uint8_t GetSumChipCurrent() = 0;
    virtual void SetSumChipCurrent(uint8_t value) = 0;
    virtual uint8_t GetLockRefresh() = 0;
    virtual void SetLockRefresh(uint8_t value) = 0;
    virtual uint8_t GetAutoDataResetTime() = 0;
    virtual void SetAutoDataResetTime(uint8_t value) = 0;
    virtual void FromChipCalGamaTable() = 0;
    // The library getters return raw pointers, and the type says nothing about ownership or
    // lifetime; the implementing class decides both.
    virtual CSC6660Lib* GetSC6660Lib() = 0;
    virtual void GenSC6660ParamToBuf() = 0;
    virtual void SetNeedSendParam(unsigned mask, bool set) = 0;
    virtual void SetModified(bool modified) = 0;
    virtual void ResetSwapData() = 0;
    virtual CSC6618Lib* GetSC6618Lib() = 0;
    virtual void GenSC6618ParamToBuf() = 0;
    virtual CSC6618MultiLib* GetSC6618MultiLib() = 0;
    virtual void GenSC6618MultiParamToBuf() = 0;
    virtual void CalScanTable() = 0;
    virtual uint8_t GetRgbSelValue() = 0;
    virtual void SetRgbSelValue(uint8_t value) = 0;
    virtual CAXS6018Lib* GetAXS6018Lib() = 0;
    // The caller supplies the structure, and its full definition is needed to create one.
    virtual void GetAXS6018Param(structParamAxs6018* param) = 0;
    virtual int GetICN2053BrightLevel() = 0;
    virtual void SetICN2053BrightLevel(int level) = 0;
    virtual bool IsUseModifiedGamma8bit() = 0;
    virtual void SetUseModifiedGamma8bit(bool use) = 0;
    virtual void SetUseSeparateGamma8bit(bool separate) = 0;
    virtual bool IsUseModifiedGamma10bit() = 0;
    virtual bool IsUseModifiedGamma12bit() = 0;
    virtual void SetUseModifiedGamma10bit(bool use) = 0;
    virtual void SetUseSeparateGamma10bit(bool separate) = 0;
    virtual uint16_t GetCloseTimeEnable4051() = 0;
    virtual void SetCloseTimeEnable4051(uint16_t t) = 0;
    virtual uint16_t GetCloseTimeSwitch() = 0;
    virtual void SetCloseTimeSwitch(uint16_t t) = 0;
    virtual uint16_t GetCloseTimeDisable4051() = 0;
    virtual void SetCloseTimeDisable4051(uint16_t t) = 0;
    virtual uint16_t GetCloseTimeEnd() = 0;
    virtual void SetCloseTimeEnd(uint16_t t) = 0;
    // A std::wstring returned by value crosses the library boundary, so both sides need compatible
    // compilers and runtime libraries.
    virtual std::wstring GetChipTypeName() = 0;
    virtual bool IsHasSL9739() = 0;
    virtual uint16_t GetRcvCardScanLen() = 0;
    virtual uint16_t GetRcvtCloseTime() = 0;
    virtual void SetIsIncreaseRefresh(bool increase) = 0;
    virtual bool GetIsIncreaseRefresh() = 0;
    virtual bool IsHasColorExchange() = 0;
    virtual int GetDclkNumberLeft() = 0;
    virtual int GetBlankTime() = 0;
    virtual uint8_t GetAdjustBaseDACParam() = 0;
    virtual void SetAdjustBaseDACParam(uint8_t value) = 0;
    virtual uint8_t GetAdjustPercentDACParam() = 0;
    virtual void SetAdjustPercentDACParam(uint8_t value) = 0;
    virtual int GetChipRegisterType() = 0;
    virtual SForHwTest GetForHwTest() = 0;
    virtual void SetForHwTest(const SForHwTest& test) = 0;
    virtual void SetInPutFrameRateIndex(uint8_t index) = 0;
    virtual uint8_t GetInPutFrameRateIndex() = 0;
    virtual uint8_t GetVideoSoureBit() = 0;
    virtual uint16_t GetIHX8864GammaReserve() = 0;
    virtual void SetIHX8864GammaReserve(uint16_t value) = 0;
    virtual float GetScanScaleRatio() = 0;
    virtual void SetScanScaleRatio(float ratio) = 0;
    // Both results come back through references, so the caller must pass two int variables.
    virtual void GetMBI5264ScrambleAndGclk(int& scramble, int& gclk) = 0;
    virtual bool IsShowTimeEnoughToDisplay() = 0;
    virtual bool IsShowTimeEnoughToDisplayMBI5754() = 0;
    // Returned by value, so edits to the result must be handed to SetXM11202GRegData to reach the
    // configuration.
    virtual CXM11202GRegData GetXM11202GRegData() = 0;
    virtual void SetXM11202GRegData(const CXM11202GRegData& data) = 0;
    virtual uint8_t GetShiftTime() = 0;
    virtual void SetShiftTime(uint8_t value) = 0;
    virtual float HR_GetMaxMinOEFromSegmentAndRefresh() = 0;
    // The last slot. A method added after it leaves the existing slots in place, though every
    // implementing class must still define it.
    virtual void HR_SetMinOE(float minOE) = 0;

protected:
    // Protected and non-virtual: holders cannot delete the configuration through this interface,
    // and the destructor takes no slot in the table. Whoever owns the concrete object must destroy
    // it.
    ~IChipSetting() = default;
};
