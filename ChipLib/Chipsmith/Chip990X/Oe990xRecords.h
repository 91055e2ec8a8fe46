#pragma once
// OE work and result records of the 990X family (9904, 9904N, 9904NF) and of
// the DU9832, and the calculations over them. The 990X pair shares its names
// with the 9935 family's records but not their fields, so it lives in a
// namespace of its own.
#include <cstdint>

#include "ChipsmithExport.h"

constexpr int kOeMaxFrames = 64;
constexpr int kOeMaxSlots = 64;
constexpr int kOeCells = kOeMaxFrames * kOeMaxSlots;

namespace oe990x {

struct sc9935_oecalc_blk {
    double gammaCurve[256];
    double gammaTarget[256];
    double gammaDelta[256];
    int32_t levelSum[256];
    int32_t levelStep[256];
    int32_t grayShift;
    double slotScaled[kOeCells];
    double slotSpan[kOeMaxSlots];
    int32_t slotShare[kOeMaxSlots];
    int32_t oeTable[kOeCells];
    int32_t frameCount;
    int32_t oeTotal;
    int32_t gammaStart;
    int32_t gammaStep;
    double brightness;
    double gamma;
    int32_t lastSlot;
    int32_t extraSlots;
    int32_t slotCount;
    int32_t levelCodeCopy[256];
    int32_t maxSlot;    // 9904N: slots per row - 1
    int32_t lastWidth;  // 9904N: width of the last slot - 1
};

struct sc9935_16t16 {
    int32_t gammamax;
    int32_t start;
    int32_t step;
    int32_t startCode;
    int32_t stepCode;
    int32_t rshift;
    int32_t lshiftR0;
    int32_t minpuls;
    int32_t oeTableCopy[kOeCells];
    int32_t grayCode512[512];
    int32_t slotWeight15[kOeMaxSlots];
    int32_t subframeMap[1024];
    int32_t imageMap[1024];
    int32_t imageWeights[1024];
    int32_t imageGrayCode[1024];
    char frameOrder[64];
    char framePosition[64];
    int32_t levelCode[256];
    int32_t gammaTable[256];
    int32_t indexCode[3072];
    int32_t errCodeR[256], errCodeG[256], errCodeB[256];
    int32_t errGrayR[256], errGrayG[256], errGrayB[256];
};

}  // namespace oe990x

struct du9832_oecalc_blk {
    double gammaTarget[256];
    double gammaDelta[256];
    int32_t levelSum[256];
    int32_t levelStep[256];
    int32_t grayShift;
    double slotScaled[kOeCells];
    double slotSpan[kOeMaxSlots];
    int32_t slotShare[kOeMaxSlots];
    int32_t oeTable[kOeCells];
    int32_t frameCount;
    int32_t oeTotal;
    int32_t gammaStart;
    int32_t gammaStep;
    double brightness;
    double gamma;
    int32_t slotCount;
    int32_t unitSlots;
    int32_t lowScan;
};

struct du9832_16t16 {
    int32_t grayCode512[512];
    int32_t slotWeight15[kOeMaxSlots];
    int32_t subframeMap[1024];
    int32_t imageMap[1024];
    int32_t imageWeights[1024];
    int32_t imageGrayCode[1024];
    char frameOrder[64];
    char framePosition[64];
    int32_t levelCode[256];
    int32_t gammaTable[256];
    int32_t indexCode[3072];
};

CHIPSMITH_EXPORT extern oe990x::sc9935_oecalc_blk m_sc990xoeclacblk;
CHIPSMITH_EXPORT extern oe990x::sc9935_16t16 data_990x_16t16;
CHIPSMITH_EXPORT extern du9832_oecalc_blk m_du9832oeclacblk;
CHIPSMITH_EXPORT extern du9832_16t16 data_du9832_16t16;

// The calculations return 0, or 6 when the frame count lies outside 1..64 or
// the OE total gives a row their tables cannot hold; the image is then left
// unchanged.
extern "C" {
CHIPSMITH_EXPORT int CalcOeSc9904(uint16_t* image, int oeTotal, int frameCount, double gamma,
                                  double brightness, int gammaStart, int gammaStep);
CHIPSMITH_EXPORT int CalcOeSc9904n(uint16_t* image, int oeTotal, int frameCount, double gamma,
                                   double brightness, int gammaStart, int gammaStep);
CHIPSMITH_EXPORT int CalcOeSc9904nf(uint16_t* image, int oeTotal, int frameCount, double gamma,
                                    double brightness, int gammaStart, int gammaStep);
CHIPSMITH_EXPORT int CalcOeDu9832(uint16_t* image, int oeTotal, int frameCount, double gamma,
                                  double brightness, int gammaStart, int gammaStep);

CHIPSMITH_EXPORT void GetGammaStartandStep(int* start, int* step);
// Largest shift-clock divider of the 9904 and of chip 16; 0 for a field
// frequency of 0 or below.
CHIPSMITH_EXPORT int CalcFrqDiv(int shiftLen, int systemClock, double fieldFrequency);
CHIPSMITH_EXPORT int CalcFrqDiv9904(int shiftLen, int systemClock, double fieldFrequency);

// Level codes (mode 0) or raised gray levels (other modes) per colour, 768
// entries, from the last 9904N calculation; -1 without a table.
CHIPSMITH_EXPORT int GetErrFixGamma9904n(int* table, int mode, double errorR, double errorG,
                                         double errorB);
CHIPSMITH_EXPORT int GetErrFixGamma9904nf(int* table, int mode, double errorR, double errorG,
                                          double errorB);
CHIPSMITH_EXPORT int create_du9832_oetable(void* file);
}

// Debug dump of the last 9904 calculation; written only while the
// environment variable CHIPSMITH_DEBUG is set (not empty, not "0"), and its
// note file goes into the user's cache folder. 0 when nothing was written.
CHIPSMITH_EXPORT int output_oetbl(const char* path, const oe990x::sc9935_oecalc_blk* work,
                                  const oe990x::sc9935_16t16* result);

CHIPSMITH_EXPORT void Calc9935OeTble_new_v1_test_for_9904(int* table, const int* weights, int,
                                                          int frameCount, int oeTotal, int, int,
                                                          int* slotCount, int* one, int* sum,
                                                          int* remainder);
CHIPSMITH_EXPORT void Calc9935OeR0_all_new_v1_test_for_9904(oe990x::sc9935_oecalc_blk* work,
                                                            oe990x::sc9935_16t16* result,
                                                            int keepGamma, int second);
CHIPSMITH_EXPORT void sc9935_16t16_calc_new_v2_test_for_9904(oe990x::sc9935_oecalc_blk* work,
                                                             oe990x::sc9935_16t16* result);
CHIPSMITH_EXPORT void format_dm_data_new_uni_v2_0x(oe990x::sc9935_16t16* result);

CHIPSMITH_EXPORT int Fix9904nGammaByErr(oe990x::sc9935_16t16* result, double errorR, double errorG,
                                        double errorB);
CHIPSMITH_EXPORT int Fix9904nfGammaByErr(oe990x::sc9935_16t16* result, double errorR, double errorG,
                                         double errorB);

CHIPSMITH_EXPORT int calc_oes(int unitSlots, int unused);

CHIPSMITH_EXPORT void CalcOeTble_for_du9832(int* table, const int* weights, int entries,
                                            int frameCount, int oeTotal, int, int, int* slotCount,
                                            int* one, int* sum, int* remainder, int unitSlots, int);
CHIPSMITH_EXPORT void CalcOeR0_all_for_du9832(du9832_oecalc_blk* work, du9832_16t16* result,
                                              int keepGamma, int keepWeights);
CHIPSMITH_EXPORT void du9832_16t16_calc(du9832_oecalc_blk* work, du9832_16t16* result);
CHIPSMITH_EXPORT void du9832_16t16_calc_mode0(du9832_oecalc_blk* work, du9832_16t16* result);
CHIPSMITH_EXPORT void du9832_16t16_calc_mode1(du9832_oecalc_blk* work, du9832_16t16* result);
CHIPSMITH_EXPORT void format_dm_data_new_uni_v2_du9832(du9832_16t16* result);

// One 9904N (or 9904NF) frame row: the remainder is the width of the last
// slot whenever the row ends on a partial slot or runs past the weights.
CHIPSMITH_EXPORT void Calc9935OeTble_new_v1_test_for_9904n(int* table, const int* weights, int,
                                                           int frameCount, int oeTotal, int, int,
                                                           int* slotCount, int* one, int* sum,
                                                           int* remainder);
CHIPSMITH_EXPORT void Calc9935OeTble_new_v1_test_for_9904nf(int* table, const int* weights, int,
                                                            int frameCount, int oeTotal, int, int,
                                                            int* slotCount, int* one, int* sum,
                                                            int* remainder);
CHIPSMITH_EXPORT void Calc9935OeR0_all_new_v1_test_for_9904n(oe990x::sc9935_oecalc_blk* work,
                                                             oe990x::sc9935_16t16* result,
                                                             int keepGamma, int keepWeights);
CHIPSMITH_EXPORT void Calc9935OeR0_all_new_v1_test_for_9904nf(oe990x::sc9935_oecalc_blk* work,
                                                              oe990x::sc9935_16t16* result,
                                                              int keepGamma, int keepWeights);
CHIPSMITH_EXPORT void sc9935_16t16_calc_new_v2_test_for_9904n(oe990x::sc9935_oecalc_blk* work,
                                                              oe990x::sc9935_16t16* result);
CHIPSMITH_EXPORT void sc9935_16t16_calc_new_v2_test_for_9904nf(oe990x::sc9935_oecalc_blk* work,
                                                               oe990x::sc9935_16t16* result);
