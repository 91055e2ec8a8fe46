/*
 * Gathers the pack and image builders behind one class whose single data member is a pointer to
 * the configuration. No result is cached, so two calls can give different bytes if the
 * configuration changed between them. For the basic pack, GetBasicParam is the way in: it fills
 * most fields itself and calls the smaller methods of that group in a fixed order, because several
 * of them overwrite bytes written earlier. The configuration is also a channel between calls,
 * since GetBasicParam stores changed register records in it.
 */
#pragma once
// Turns one receiving-card configuration into the packs and the flash and
// EEPROM images that receiving cards take. Built on a borrowed configuration
// for one build; every operation reads the configuration at the time of the
// call (and a few write back what the card needs, as noted).
#include <cstdint>

#include "OstrelDeviceExport.h"
#include "RcvParamPacks.h"

// Forward declarations are enough, as both classes appear here only through pointers; a source
// file that calls their members has to include the full definitions.
class CHWParamRcvGeneral;
class CDataRemappingManager;

// A copy of an object shares the same configuration as the first. Calls that share one should not
// overlap: GetBasicParam resets the chip control record and puts the kept bytes back a few
// statements later, so a reader in between would see the defaults.
class OSTRELDEVICE_EXPORT CSendAndSaveRcvParam {
public:
    // The constructor is explicit so that a bare configuration pointer is not converted to a
    // builder silently. The configuration must outlive the object.
    explicit CSendAndSaveRcvParam(CHWParamRcvGeneral* param);
    // Releases nothing; whoever created the configuration still owns it.
    ~CSendAndSaveRcvParam() = default;

    // ---- basic parameter pack -------------------------------------------
    // The caller zeroes the pack and presets bytes 0 (5), 10 (1) and 30 (128).
    // Resets the configuration's chip control record and, for some chips,
    // writes the scan count into its register records.
    uint32_t GetBasicParam(SBasicParamPack* pack);
    // Has to run after bytes 216 and 217 hold their general values: for some chips it replaces
    // 217, and for chips outside a fixed list it clears one bit of 216.
    void GetBasicCmdNumber(SBasicParamPack* pack);
    // Writes bytes 31, 235 and 236 as a unit. GetBasicParam calls it once the checksum is stored,
    // so the checksum is computed from what those bytes held before.
    void ResetChipType(SBasicParamPack* pack);
    // Returns RC_OK after a reversal, RC_NO_FIELD when the chip series or the line direction calls
    // for none, and RC_NULL_OUTPUT for a null pack. A second call on the same pack would undo the
    // first, so it must run once per fill.
    uint32_t ExchangeDataGroup(SBasicParamPack* pack);
    // Does not test whether temporary data is switched on; the caller checks m_bTempData first.
    void ReSetTempData(SBasicParamPack* pack);
    void SetGCLKRatioParam(SBasicParamPack* pack);
    void SetIndependentPhase(SBasicParamPack* pack);
    // Shares bytes 46 and 231 to 234 with SetShapeParam, so whichever of the two writes last
    // decides them.
    void SetT_AntiRouteParam(SBasicParamPack* pack);
    void SetShapeParam(SBasicParamPack* pack);

    // ---- colour-order register exchange ---------------------------------
    void ExchangeChipRegisterWhenColorChangedEx(SBasicParamPack* pack);
    void ExchangeAPE5054RegWhenColorChanged(SBasicParamPack* pack);
    void ExchangeChipRegisterWhenColorChanged(SBasicParamPack* pack);
    // Overload picked by the pack type. A literal nullptr argument would be ambiguous between the
    // two, so pass a typed pointer.
    void ExchangeChipRegisterWhenColorChanged(SChipCustomPlusParamPack* pack);
    void ExchangeDP5525RegWhenColorChangedEx(SChipCustomPlusParamPack* pack);
    void ExchangeICN2055RegWhenColorChangedEx(SChipCustomPlusParamPack* pack);
    void ExchangeChipRegisterWhenColorChangedEx(SChipCustomPlusParamPack* pack);
    void ExchangeMBI5359RegWhenColorChangedEx(SChipCustomPlusParamPack* pack);
    void ExchangeMBI5850BRegWhenColorChangedEx(SChipCustomPlusParamPack* pack);
    void ExchangeICN2055RegWhenColorChanged(SChipCustomPlusParamPack* pack);

    // ---- gamma packs ------------------------------------------------------
    uint8_t* Get8bitGamaTablePack(SGamaTablePackEx* packs);
    uint8_t* Get10BitGamaTablePack(SGamaTablePackEx* packs);
    uint8_t* Get12BitGamaTablePack(SGamaTablePackEx* packs);
    uint8_t* GetHDR8bitGamaTablePack(SGamaTablePackEx* packs, bool hlg);
    uint8_t* GetHDR10bitGamaTablePack(SGamaTablePackEx* packs, bool hlg);
    uint8_t* GetHDR12bitGamaTablePack(SGamaTablePackEx* packs, bool hlg);
    void CalGammaTableAfterCompensation(uint8_t* table, int size);
    void GetGammaTable(uint32_t* out);
    uint16_t GetRGBGammaTableIndex(uint16_t level, int colour);
    uint32_t GetGammaTableHeadInfo(GammaTableHeadInfo* head);
    uint32_t HLGGammaInterpolationTable(uint8_t* out, uint32_t& length);
    uint32_t GetGammaCalibrationGrayPack(SGammaCalibrationGrayPack* packs);
    uint32_t GetGammaCalibrationDeltaPack(SGammaCalibrationDeltaPack* packs);

    // ---- scan, void, pixel-order and module-position packs ----------------
    uint32_t GetScanTable(SScanTablePack* pack);
    uint32_t GetScanTable(SScanTablePack* packs, int* count);
    uint32_t GetVoidTablePack(SVoidPointPack* pack);
    uint32_t GetVoidLineInfoPacks(SVoidLineInfoPack* packs, unsigned* count);
    uint32_t GetAntiVoidLineInfoPacks(SAntiVoidLineInfoPack* packs, unsigned* count);
    uint32_t GetPixelSequencePacks(SPixelSequencePack* packs, unsigned* count);
    void ExchangePixelSequence(SPixelSequence* table);
    SPixelSequence* GetPixelSequenceEx(int i, SPixelSequence* table);
    uint32_t GetAntiPixelSequencePack(SAntiPixelSequencePack* packs, int* count);
    void SetAntiPixelPackInfo(int a, int b, SPixelSequence* entry, SAntiPixelSequencePack* packs);
    uint32_t GetModulePosPack(SModulePosPack* pack);

    // ---- remapping, route, data-swap and chip-register packs --------------
    uint32_t GetDataRemappingSheetPack(SDataRemappingTablePack* packs, int* count, int size);
    void InitDataRemappingSize(CDataRemappingManager* manager, int size);
    uint32_t GetMulti_ModuleRoutePack(ST_AntiRounteTablePack* packs, int* count, int limit);
    uint32_t GetGetMultiPixelOffsetPack(ST_AntiRounteTablePack* packs, int* count, int limit);
    uint32_t GetGetMultiScanOffsetPack(ST_AntiRounteTablePack* packs, int* count, int limit);
    uint32_t GetGetMultiGroupOffsetPack(ST_AntiRounteTablePack* packs, int* count, int limit);
    uint32_t GetRoutePixelOffsetData(int route, uint8_t* out, int length);
    uint32_t GetDataSwapEx2ParamPack(SDataSwapEx2ParamPack* pack);
    void CalDeseamCorrectData(uint16_t x1, uint16_t x2, float y1, float y2, uint16_t& offset,
                              uint32_t& slope);
    uint32_t GetChipCustomPlusParamPack(SChipCustomPlusParamPack* pack);

    // ---- chip-library packs -----------------------------------------------
    uint32_t GetSC6660ParamPack(SSC6660ParamPack* packs);
    uint32_t GetSC6618ParamPack(SSC6618ParamPack* packs);
    uint32_t GetSC6618MultiParamPack(SSC6618MultiParamPack* packs);
    uint32_t GetXM11202GMultiParamPack(SXM11202GMultiParamPack* packs, int* count);

    // ---- flash and EEPROM images ------------------------------------------
    uint32_t GetRcvParamBufForSPIFlash(SRcvParamBufForSPIFlash* image);
    uint32_t GetRcvParamBackupExOneBufForSPIFlash(SRcvParamBackupExBufForSPIFlash* image);
    uint32_t GetRcvParamBackupExTwoBufForSPIFlash(SRcvParamBackupExBufForSPIFlash* image);
    uint32_t GetRcvParamBufForEeprom(SRcvParamBufForEeprom* record);
    uint32_t GetEepromPacks(SEepromCmdPack* packs, unsigned* count);
    uint32_t GetRcvGammaTableBufForSPIFlash(SRcvGammaTableBufForSPIFlash* image, bool unused);
    uint32_t GetRcvHDRGammaTableBufForSPIFlash(SRcvGammaTableBufForSPIFlash* image, bool unused);
    uint32_t GetRcvHLG12BitGammaTableBufForSPIFlash(SRcvGammaTableBufForSPIFlash* image,
                                                    bool unused);
    uint32_t GetRcvHLGInterpolationBufForSPIFlash(SRcvHLGInterpolationBufForSPIFlash* image,
                                                  bool unused);
    uint32_t GetRcvGammaCaliBufForSPIFlash(SRcvGammaCaliBufForSPIFlash* image);
    uint32_t GetRcvXM11202GParamBufForSPIFlash(SRcvXM11202GParamBufForSPIFlash* image);
    uint32_t GetRcvDataRemappingSheetBufForSPIFlash(SRcvDataRemappingSheetBufForSPIFlash* image,
                                                    int size);
    uint32_t GetRcvAntiPixelSequenceBufForSPIFlash(SRcvAntiPixelSequenceBufForSPIFlash* image);
    uint32_t GetRcvMulti_ModuleRouteBufForSPIFlash(SRcvMultiModuleParamBufForSPIFlash* image);
    uint32_t GetRcvMultiHeadBufForSPIFlash(SRcvMultiModuleParamBufForSPIFlash* image, int offset);
    uint32_t GetRcvMultiPixelOffsetBufForSPIFlash(SRcvMultiModuleParamBufForSPIFlash* image,
                                                  int offset);
    uint32_t GetRcvMultiScanOffsetBufForSPIFlash(SRcvMultiModuleParamBufForSPIFlash* image,
                                                 int offset);
    uint32_t GetRcvMultiGroupOffsetBufForSPIFlash(SRcvMultiModuleParamBufForSPIFlash* image,
                                                  int offset);
    uint32_t GetRcvSC6660ParamBufForSPIFlash(SRcvSC6660ParamBufForSPIFlash* image);
    uint32_t GetRcvSC6618ParamBufForSPIFlash(SRcvSC6618ParamBufForSPIFlash* image);
    uint32_t GetRcvSC6618MultiParamBufForSPIFlash(SRcvSC6618MultiParamBufForSPIFlash* image);
    uint32_t GetRcvRouteTableExBufForSPIFlash(SRcvRouteTableExBufForSPIFlash* image);

    // Standard CRC-32 (zlib's) with its table built at each call.
    static uint32_t StandardCrc32(const uint8_t* data, unsigned length);

private:
    // Borrowed, never deleted here. It must not be null, because the basic pack methods
    // dereference it as soon as the pack pointer has been checked.
    CHWParamRcvGeneral* m_pParam;
};
