#pragma once
// 16-to-16 data of the 9929 family: where the test codes and their light lie,
// the work records and tables the calculations share, the light model, the
// scalers, the gamma table and the calculations that turn test light into
// chip codes per 16-bit level.
#include <cstdint>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"

// A calculation that cannot scale its light (the step lights it divides by
// add up to 0) or gets no table to work on. Nothing is written then.
constexpr int k16t16Refused = -2;

// Where the groups of test codes lie in a test-code table and its light array.
struct testdataoff {
    int32_t nStepBits;  // log2(nSteps) + 1
    int32_t nSteps;
    int32_t nLowBits;  // step entries are k << nLowBits
    int32_t nStepStart;
    int32_t nBitStart;    // 16 single-bit entries
    int32_t nOnTopStart;  // base, then base + (1 << b)
    int32_t nEnd;
};

// Work record of the 16-to-16 calculations (two instances).
struct new16t16tmp {
    // Gamma codes of the check table or of the DM words.
    double gamma_curve[256];
    int32_t gamma_level[256];
    int32_t gamma_code[256];
    int32_t gamma_hicode[256];
    double gamma_value;
    int32_t gamma_start;
    int32_t gamma_step;
    // Nuvalo data.
    double w1[18];
    double w2[18];
    int32_t level_hicode[65536];
    double level_level[65536];
    int32_t level_point[65536];
    double point_levels[256];
    int32_t point_codes[512];
    int32_t point_count;
    int32_t sample_hicode[512];
    int32_t sample_point[512];
    int32_t sample_rest[512];
    int32_t sample_rest_f12[512];
    double sample_step[512];
    double point_step[64];
    int32_t hicode_step_f15[64];
    int32_t bucket1_code[8192];
    double bucket1_sum[8192];
    int32_t bucket2_code[8192];
    double bucket2_sum[8192];
    int32_t table1_code[1024];
    double table1_sum[1024];
    int32_t table2_code[1024];
    double table2_sum[1024];
    int32_t nuvalo_spare[1024];
    // Three-level method.
    int32_t nUnused[65536];
    int32_t nLevelCode[65536];
    double dLevelLight[65536];
    int32_t nHiCode[256];
    int32_t nHiRest[256];
    int32_t nMidCodeAlone[2048];
    double dMidLightAlone[2048];
    int32_t nMidTblAlone[128];
    int32_t nMidRestAlone[128];
    int32_t nMidCodeOnTop[2048];
    double dMidLightOnTop[2048];
    int32_t nMidTblOnTop[128];
    int32_t nMidRestOnTop[128];
    int32_t nLowCodeAlone[256];
    double dLowLightAlone[256];
    int32_t nLowCodeOnTop[256];
    double dLowLightOnTop[256];
    int32_t nSpare18a[18];
    int32_t nSpare18b[18];
    // Check table: chip code per 16-bit level; the gamma codes of the jian
    // path read it as their level-code table.
    int32_t nCheck[65536];
    // Float method.
    double dBitWeight[16];
    int32_t nDmSample[3072];
    int32_t nDmWordsA[1024];
    int32_t nDmWordsB[1024];
    int32_t nDmWordsC[1024];
    int32_t nFreeLevel[65536];
    int32_t nFreeGap[65536];
    int32_t nFreeCount;
    int32_t bNotAligned;
    int32_t nGammaStart;
    int32_t nGammaStep;
    int32_t nGammaMax;
    int32_t nGammaStartNA;
    int32_t nGammaStepNA;
    int32_t nGammaMaxNA;
};

// First words of the 16-to-16 tables in the parameter image.
constexpr int k16t16LowWords = 1024;
constexpr int k16t16MidWords = 2048;
constexpr int k16t16HighWords = 3072;
constexpr int k16t16EndWords = 5120;

extern "C" {

// Layouts of the test codes: 128, 64, 32, 16 and 8 steps, then an empty row.
CHIPSMITH_EXPORT extern const testdataoff testdatainfo[6];

CHIPSMITH_EXPORT extern new16t16tmp new16t16tmpmem;
CHIPSMITH_EXPORT extern new16t16tmp new16t16tmpmem_2;

CHIPSMITH_EXPORT extern double m_dInputR[256], m_dInputG[256], m_dInputB[256];
CHIPSMITH_EXPORT extern int32_t oetbl[2048];
CHIPSMITH_EXPORT extern int32_t grayoetbl[2048];
CHIPSMITH_EXPORT extern double graydata[65536];
CHIPSMITH_EXPORT extern int32_t t_16t16[100000];
CHIPSMITH_EXPORT extern double t_tbl_16t16_delta[100000];
// Gray value -> level whose code the gamma-code-by-delta routines report;
// nothing fills it, so it reads level 0 until a caller does.
CHIPSMITH_EXPORT extern int32_t gammatbl[256];

// Results of the versioned calculations (one colour, the last one run).
CHIPSMITH_EXPORT extern int32_t index16t16[65536];
CHIPSMITH_EXPORT extern double testvalue[65536];
CHIPSMITH_EXPORT extern int32_t lowindex[65536], lowindex2[65536];
CHIPSMITH_EXPORT extern double lowvalue[65536], lowvalue2[65536];
CHIPSMITH_EXPORT extern int32_t htbl[128], h_left[128];
CHIPSMITH_EXPORT extern int32_t ltbl1[1024], ltbl2[1024];
CHIPSMITH_EXPORT extern double r0_value1[1024], r0_value2[1024];
CHIPSMITH_EXPORT extern int32_t r0_w1[16], r0_w2[16];
CHIPSMITH_EXPORT extern int32_t tbl_16t162[65536];
CHIPSMITH_EXPORT extern int32_t tbl_16t16[65536];

// Gamma table: rises by the first step, then at least by the minimum step,
// and stays at the cap once there.
CHIPSMITH_EXPORT void create_gamma_tbl(int firstStep, int minStep, int cap, uint16_t* table,
                                       double gamma);

// Light of `count` codes by the light model, from the OE table given or the
// record's routine.
CHIPSMITH_EXPORT int calc_light_by_model_v1(ntmodext* mode, int segLen, int minPulse, int fix,
                                            double r0Scale, double e0, double e1, double e2,
                                            const int32_t* codes, int count, double* light,
                                            const int32_t* oeTable);
CHIPSMITH_EXPORT int calc_light_by_model_v1_jian(ntmodext* mode, int segLen, int minPulse, int fix,
                                                 double r0Scale, double e0, double e1, double e2,
                                                 const int32_t* codes, int count, double* light,
                                                 const int32_t* oeTable);
CHIPSMITH_EXPORT int calc_light_by_model_v3_jian(ntmodext* mode, int segLen, int minPulse, int fix,
                                                 double r0Scale, double e0, double e1, double e2,
                                                 const int32_t* codes, int count, double* light,
                                                 const int32_t* oeTable, int codeWidth);

CHIPSMITH_EXPORT void scaler_2_65535_simple(const testdataoff* layout, double* light);
CHIPSMITH_EXPORT void scaler_2_65535(const ntmodext* mode, const testdataoff* layout, double* light,
                                     int count, int kind);
CHIPSMITH_EXPORT int32_t* get16t16checktbl();

// Float method and nearest-code calculations.
CHIPSMITH_EXPORT int calc_16T16_9929_float(ntmodext* mode, new16t16tmp* work, int segLen,
                                           int minPulse, int fix, double r0Scale, double e0,
                                           double e1, double e2, int32_t* codes, double* fractions,
                                           int lowLimit, const int32_t* oeTable);
CHIPSMITH_EXPORT int calc_16T16_9929_new_v2_2(ntmodext* mode, int segLen, int minPulse, int fix,
                                              double r0Scale, double e0, double e1, double e2,
                                              int32_t* codes, double* fractions, int lowLimit);
CHIPSMITH_EXPORT int calc_16T16_9929_new_v2_2_jian(ntmodext* mode, int segLen, int minPulse,
                                                   int fix, double r0Scale, double e0, double e1,
                                                   double e2, int32_t* codes, double* fractions,
                                                   int lowLimit);
CHIPSMITH_EXPORT int calc_9929_gamma_code_by_delta(ntmodext* mode, int segLen, int fix,
                                                   int minPulse, double e0, double e1, double e2,
                                                   double gamma, int gammaStart, int gammaStep,
                                                   double r0Scale, int gammaMax, int lowLimit,
                                                   const int32_t* testCodes, int32_t* gammaCodes,
                                                   double* light, const int32_t* oeTable);
CHIPSMITH_EXPORT int calc_9929_gamma_code_by_delta_jian(
    ntmodext* mode, int segLen, int fix, int minPulse, double e0, double e1, double e2,
    double gamma, int gammaStart, int gammaStep, double r0Scale, int gammaMax, int lowLimit,
    const int32_t* testCodes, int32_t* gammaCodes, double* light, const int32_t* oeTable);
CHIPSMITH_EXPORT int calc_9961_gamma_code_by_delta_jian_Nuvalo(
    ntmodext* mode, int segLen, int fix, int minPulse, double e0, double e1, double e2,
    double gamma, int gammaStart, int gammaStep, double r0Scale, int gammaMax, int lowLimit,
    const int32_t* testCodes, int32_t* gammaCodes, double* light, const int32_t* oeTable);
CHIPSMITH_EXPORT int calc_9929_new_through_pass_8bits_low_tbl(const ntmodext* mode,
                                                              const double* light, int32_t* table);

// Three-level method. The work arrays come in the record's order.
CHIPSMITH_EXPORT int calc_16T16_9929_3lv_v1(
    int nSteps, double* Y, const int32_t* T, int M, int N, double* A, double* B, int32_t* unused,
    int32_t* nLevelCode, double* dLevelLight, int32_t* nHiCode, int32_t* nHiRest,
    int32_t* nMidCodeAlone, double* dMidLightAlone, int32_t* nMidTblAlone, int32_t* nMidRestAlone,
    int32_t* nMidCodeOnTop, double* dMidLightOnTop, int32_t* nMidTblOnTop, int32_t* nMidRestOnTop,
    int32_t* nLowCodeAlone, double* dLowLightAlone, int32_t* nLowCodeOnTop, double* dLowLightOnTop,
    int32_t* spareA, int32_t* spareB, int32_t* nCheck, const int32_t* list, int listCount);
CHIPSMITH_EXPORT int calc_16T16_9929_3lv_v1_hibits_bypass(
    int nSteps, double* Y, int M, int N, double* A, double* B, int32_t* unused, int32_t* nLevelCode,
    double* dLevelLight, int32_t* nHiCode, int32_t* nHiRest, int32_t* nMidCodeAlone,
    double* dMidLightAlone, int32_t* nMidTblAlone, int32_t* nMidRestAlone, int32_t* nMidCodeOnTop,
    double* dMidLightOnTop, int32_t* nMidTblOnTop, int32_t* nMidRestOnTop, int32_t* nLowCodeAlone,
    double* dLowLightAlone, int32_t* nLowCodeOnTop, double* dLowLightOnTop, int32_t* spareA,
    int32_t* spareB, int32_t* nCheck, const int32_t* list, int listCount);
CHIPSMITH_EXPORT int calc_16T16_9919_3lv_v1(
    int nSteps, double* Y, int M, int N, double* A, double* B, int32_t* unused, int32_t* nLevelCode,
    double* dLevelLight, int32_t* nHiCode, int32_t* nHiRest, int32_t* nMidCodeAlone,
    double* dMidLightAlone, int32_t* nMidTblAlone, int32_t* nMidRestAlone, int32_t* nMidCodeOnTop,
    double* dMidLightOnTop, int32_t* nMidTblOnTop, int32_t* nMidRestOnTop, int32_t* nLowCodeAlone,
    double* dLowLightAlone, int32_t* nLowCodeOnTop, double* dLowLightOnTop, int32_t* spareA,
    int32_t* spareB, int32_t* nCheck);
CHIPSMITH_EXPORT int calc_16t16_3lv_file_v1(const testdataoff* layout, int t, double* red,
                                            double* green, double* blue, const int32_t* codes,
                                            uint16_t* low, uint16_t* mid, uint16_t* high,
                                            const int32_t* list, int listCount);
CHIPSMITH_EXPORT int calc_16t16_3lv_file_v1_hibits_bypass(const testdataoff* layout, int t,
                                                          double* red, double* green, double* blue,
                                                          uint16_t* low, uint16_t* mid,
                                                          uint16_t* high, const int32_t* list,
                                                          int listCount);
CHIPSMITH_EXPORT int calc_sc9919_16t16_3lv_file_v1(const testdataoff* layout, int t, double* red,
                                                   double* green, double* blue, uint16_t* low,
                                                   uint16_t* mid, uint16_t* high);

// Versioned calculations: one colour into the module tables.
CHIPSMITH_EXPORT int calc_16T16_9929_v6(int nSteps, double* Y, const int32_t* T, int nLowBits,
                                        double* A, double* B, int32_t* unused, int32_t* htbl,
                                        int32_t* h_left, int32_t* ltbl1, double* r0_value1,
                                        int32_t* ltbl2, double* r0_value2, int32_t* r0_w1,
                                        int32_t* r0_w2, int32_t* tbl_16t162, int t, double x,
                                        const int32_t* list, int listCount);
CHIPSMITH_EXPORT int calc_16T16_9929_v6_hibits_bypass(
    int nSteps, double* Y, int nLowBits, double* A, double* B, int32_t* unused, int32_t* htbl,
    int32_t* h_left, int32_t* ltbl1, double* r0_value1, int32_t* ltbl2, double* r0_value2,
    int32_t* r0_w1, int32_t* r0_w2, int32_t* tbl_16t162, int t, double x, const int32_t* list,
    int listCount);
CHIPSMITH_EXPORT int calc_16T16_9929_v5(int nSteps, double* Y, int nLowBits, double* A, double* B,
                                        int32_t* unused, int32_t* htbl, int32_t* h_left,
                                        int32_t* ltbl1, double* r0_value1, int32_t* ltbl2,
                                        double* r0_value2, int32_t* r0_w1, int32_t* r0_w2,
                                        int32_t* tbl_16t162, int t, double x);
CHIPSMITH_EXPORT int calc_16T16_9929_v4(int nSteps, double* Y, int nLowBits, double* A, double* B,
                                        int32_t* unused, int32_t* htbl, int32_t* h_left,
                                        int32_t* ltbl1, double* r0_value1, int32_t* ltbl2,
                                        double* r0_value2, int32_t* r0_w1, int32_t* r0_w2,
                                        int32_t* tbl_16t162, int t);
CHIPSMITH_EXPORT int calc_16T16_9929_v4_freecode(int nSteps, double* Y, const int32_t* T,
                                                 int nLowBits, double* A, double* B,
                                                 int32_t* unused, int32_t* htbl, int32_t* h_left,
                                                 int32_t* ltbl1, double* r0_value1, int32_t* ltbl2,
                                                 double* r0_value2, int32_t* r0_w1, int32_t* r0_w2,
                                                 int32_t* tbl_16t162, int t);
CHIPSMITH_EXPORT int calc_16T16_9929_v3(int nSteps, double* Y, int nLowBits, double* A, double* B,
                                        int32_t* full, int32_t* htbl, int32_t* h_left,
                                        int32_t* ltbl1, double* r0_value1, int32_t* ltbl2,
                                        double* r0_value2, int32_t* r0_w1, int32_t* r0_w2,
                                        int32_t* tbl_16t162);
CHIPSMITH_EXPORT int calc_16T16_9929_v2_2(int nSteps, double* Y, int nLowBits, double* A, double* B,
                                          int32_t* full, int mask, int nCheckBits);

// File entries of the versions: low tables P1 and P2, high table P3, bit
// lights P4.
CHIPSMITH_EXPORT int calc_16t16_file_v4(const testdataoff* layout, int t, double* red,
                                        double* green, double* blue, const int32_t* codes,
                                        double xR, double xG, double xB, uint16_t* P1, uint16_t* P2,
                                        uint16_t* P3, uint16_t* P4, const int32_t* list,
                                        int listCount);
CHIPSMITH_EXPORT int calc_16t16_file_v4_hibits_bypass(const testdataoff* layout, int t, double* red,
                                                      double* green, double* blue, uint16_t* P1,
                                                      double xR, double xG, double xB, uint16_t* P2,
                                                      uint16_t* P3, uint16_t* P4,
                                                      const int32_t* list, int listCount);
CHIPSMITH_EXPORT int calc_16t16_file_v3(const testdataoff* layout, int t, double* red,
                                        double* green, double* blue, uint16_t* P1, double xR,
                                        double xG, double xB, uint16_t* P2, uint16_t* P3,
                                        uint16_t* P4);
CHIPSMITH_EXPORT int calc_16t16_file_v2(const testdataoff* layout, int t, double* red,
                                        double* green, double* blue, uint16_t* P1, uint16_t* P2,
                                        uint16_t* P3, uint16_t* P4);
CHIPSMITH_EXPORT int calc_16t16_file_v2_freecode(const testdataoff* layout, int t, double* red,
                                                 double* green, double* blue, const int32_t* codes,
                                                 uint16_t* P1, uint16_t* P2, uint16_t* P3,
                                                 uint16_t* P4);
CHIPSMITH_EXPORT int calc_16t16_file_v2_right_shift_1(const testdataoff* layout, int t, double* red,
                                                      double* green, double* blue, uint16_t* P1,
                                                      uint16_t* P2, uint16_t* P3, uint16_t* P4);
CHIPSMITH_EXPORT int calc_16t16_file(const testdataoff* layout, double* red, double* green,
                                     double* blue, uint16_t* low, uint16_t* high,
                                     uint16_t* bitLights);
}

namespace frame16t16 {

// Nearest-code rule over Z levels: a candidate goes to level trunc(L); the
// level keeps the smallest fraction (the first of equal ones). keepLight
// stores L, else the fraction. Fill() then hands empty levels the pair below.
struct Nearest {
    int32_t* code;
    double* kept;
    int size;
    bool keepLight;
    void Reset() const;
    // False when the candidate is not placed (not finite or out of range).
    bool Offer(int32_t c, double light) const;
    // Calls onOwn(level) for every level that got a code of its own.
    template <typename F>
    void Fill(F onOwn) const {
        int32_t lastCode = 0;
        double lastKept = 0.0;
        for (int v = 0; v < size; ++v) {
            if (code[v] == -1) {
                code[v] = lastCode;
                kept[v] = lastKept;
            } else {
                lastCode = code[v];
                lastKept = kept[v];
                onOwn(v);
            }
        }
    }
    void Fill() const {
        Fill([](int) {});
    }
};

// Truncation that stays defined for every double (NaN gives 0).
int Trunc(double v);

// A layout whose groups lie inside the 256 entries: at least two steps, at
// most 128, and `bits` single-bit and bits + 1 on-top entries.
bool LayoutFits(const testdataoff* layout, int bits);
// The sum the scaling versions divide by, and whether it may be divided by.
bool ScaleSum(const double* Y, int nSteps, double& sum);

// nT x nSub slots of a record, 0 when it has none or more than oetbl holds.
int Slots(const ntmodext* mode);
// Bit of every slot (nT per sub-frame); -1 for slots the bit table lacks.
void SlotBits(const ntmodext* mode, int32_t* bits);
// oetbl from the table given (its first plane), or from the routine.
bool LoadOe(ntmodext* mode, OeCalcFn routine, int segLen, int minPulse, int fix, double r0Scale,
            const int32_t* oeTable);

}  // namespace frame16t16
