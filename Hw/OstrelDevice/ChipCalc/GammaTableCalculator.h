#pragma once
// Gamma tables of one receiving-card configuration: the card's 24-bit table
// format and layouts, the maximum values, the system's own curves (standard,
// HDR and HLG) and the tables of the chip vendors' gamma algorithms. The
// calculator borrows the configuration for one query and keeps no state.
#include <cstdint>
#include <functional>
#include <string>

class CHWParamRcvGeneral;

class CGammaTableCalculator {
public:
    explicit CGammaTableCalculator(CHWParamRcvGeneral* pParam);
    ~CGammaTableCalculator() = default;

    // Forgets the tables the process remembers, so that the next call of
    // each kind computes its table (for measuring the computation).
    static void ForgetRememberedTables();

    // Table format and conversions.
    void GetOneGammaData(uint8_t* table, uint32_t value, int index);
    void ExchangeGammaData(uint8_t* table, int a, int b);
    void GammaConversion(uint8_t* table, int* values, int grayBits, int tableBits, bool allColours);
    void GammaConversionEx(int* values, uint8_t* table, int grayBits, int tableBits);
    int GetIndexFromSeperateGrid(int tableBits, int index, int colour, int kind);

    // Maximum values and curve selection.
    bool IsUseOstrelGammaTable();
    bool IsUseDefaultGammaMaxValue();
    void GetSpecialChipMaxGamma(double& maxGray);
    void GetMaxGammaValue(double& maxGray, uint32_t& maxCode);
    void ResetShowDefaultMaxGamma();

    // Standard tables.
    void CalGamaTable();
    void Cal10BitGamaTable();
    void Cal12BitGamaTable();
    void Trans8BitTo10BitGamaTable();
    void Trans8BitTo12BitGamaTable();

    // HDR and HLG tables.
    void CalHDR8bitGamaTable();
    void CalHDR10bitGamaTable();
    void CalHDR12bitGamaTable();
    void CalHLG8bitGamaTable();
    void CalHLG10bitGamaTable();
    void CalHLG12bitGamaTable();
    uint8_t SetDefaultShiftGrayScale8bit();
    uint8_t SetDefaultShiftGrayScale10bit();
    uint16_t SetDefaultShiftGrayScale12bit();
    double GetCompensationValue(int maxGray, int peak, int index, int span, int weight);

    // Tables of the ICN, FM, CNS and HX8864 gamma algorithms.
    void CalGammaTableForICN2053();
    void Cal10bitGammaTableForICN2053();
    void Cal12bitGammaTableForICN2053();
    void CalGammaTableForICN2055();
    void Cal10bitGammaTableForICN2055();
    void Cal12bitGammaTableForICN2055();
    void CalGammaTableForICN2112();
    void Cal10bitGammaTableForICN2112();
    void Cal12bitGammaTableForICN2112();
    void CalGammaTableForFM6565();
    void CalGammaTableForCNSChip();
    void CalGammaTableForHX8864();
    int GetICN2053MaxGammaValue();
    int GetICN2055MaxGammaValue();
    int GetFM6565MaxGammaValue();
    int GetICN2112MaxGammaValue();
    int GetCNSMaxGammaValue();
    int GetHX8864MaxGammaValue();
    bool IsHasCNS7153GammaTableFile(std::string& path);

    // Tables of the chip configuration libraries.
    void CalGammaTableForSC6660();
    void CalGammaTableForSC6618();
    void CalGammaTableForSC6618Multi();
    void CalGammaTableForSC6660(float gamma, uint8_t* out);
    void CalGammaTableForSC6618(float gamma, uint8_t* out);
    void CalGammaTableForSC6618Multi(float gamma, uint8_t* out);
    void CalGammaTableForAXS6018();
    int GetShiXinMaxGammaValue();
    int GetAXS6018MaxGammaValue();

private:
    enum EnStore { enCountStore, enClampFirstStore, enGrayStore, enPlainStore };

    void StandardCurve(int bits, bool plainMaximum = false);
    void HdrTable(int bits);
    void HlgTable(int bits);
    uint8_t* Table(int bits);
    uint8_t* HdrBuffer(int bits);
    uint8_t* HlgBuffer(int bits);
    int CurveType();
    int ShakeBits(bool* on = nullptr);
    void Replicate(uint8_t* table, int bits);
    uint32_t GrayDrop(uint32_t v, int g);
    void StoreCounts(const int* counts, int bits, EnStore store);
    // The chip library gave nothing: the card keeps a visible picture.
    void FallBackToStandard(int bits, const char* what, bool libraryMissing);
    void LibCountsTable(int bits, const char* what, EnStore store,
                        const std::function<void(int*)>& fill);
    int ICN2053Counts(int* counts, int bits, bool forMax);
    int ICN2055Counts(int* counts, int bits, bool forMax);
    int ICN2112Counts(int* counts, int bits);
    void ICN2053Table(int bits);
    void ICN2055Table(int bits);
    void ICN2112Table(int bits);
    enum EnShiXin { enSC6660, enSC6618, enSC6618Multi };
    // Fills 256 counts from the library; false when the binding is absent or
    // its library is not loaded.
    bool ShiXinCounts(EnShiXin kind, double gamma, bool withShake, int* counts, bool* pCalled,
                      int* pResult);
    void ShiXinTable(EnShiXin kind);
    void ShiXinPreview(EnShiXin kind, float gamma, uint8_t* out);
    bool AXS6018Counts(int counts[3][256]);

    CHWParamRcvGeneral* m_pParam;
};
