#pragma once
// OE and 16-to-16 calculation of the 9919 and 9917: scan-mode rows with their
// bit tables, OE widths per bit, the segmentation of every slot into pieces,
// the flattened OE and bit tables, the light model and the float 16-to-16
// method.
#include <cstdint>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"
#include "NeighbourServices.h"

// One segmented slot: one to three pieces, each showing one gray bit.
struct Deconstrct9919 {
    int32_t nPieces;
    int32_t nBit1, nBit2, nBit3;  // 16 = none
    int32_t nCol1, nCol2, nCol3;  // bit-table column of each piece; 16 = none
    int32_t nWidth1, nWidth2, nWidth3;
    int32_t nNextBit;  // the bit the following slot begins with
};

// Segmentation routine of a scan mode: records, OE widths per bit (out),
// segment length, T, sub-frames, bit table, flag (not read), minimum pulse,
// ratio.
typedef void (*OeSeg9919Fn)(Deconstrct9919* out, int32_t* oe, int segLen, int nT, int nSub,
                            const int32_t* bitTbl, int flag, int minPulse, double ratio);

// A scan-mode row of the 9919 with its bit table and segmentation routine.
struct ntmode9919ext {
    int32_t nMode;
    int32_t nT;
    int32_t nPieces;  // pieces per sub-frame after segmentation
    int32_t nSub;
    int32_t nMul;
    int32_t nCtl1, nCtl2, nCtl3, nCtl4;
    int32_t nZero;
    const int32_t* pBitTbl;  // nSub rows of nT bits
    OeSeg9919Fn pOeSeg;
};

// Slot descriptor of the table-driven segmentation engine.
struct oeapartdes {
    uint32_t nKind;     // pieces, 1..3
    uint32_t bBalance;  // 1 balance, 0 fill
    int32_t nCol;       // column whose bit the next slot begins with
    int32_t nCol2;      // column of the second piece; 16 = none (restarts the sum)
};

constexpr int kToe9919Records = 2048;
constexpr int kOe9919Entries = 4096;
// Failure of the float method: no light at all, so no scale to 65535.
constexpr int k9919NoLight = -2;

extern "C" {

CHIPSMITH_EXPORT extern const int32_t BaseWeight9919_[16];
CHIPSMITH_EXPORT extern const int32_t BaseWeight9919_Nuvalo[16];
CHIPSMITH_EXPORT extern int32_t BaseWeight9919[16];
CHIPSMITH_EXPORT extern const int32_t OenumOfT[16][16];
CHIPSMITH_EXPORT extern const int32_t test_gamma_9919[256];
CHIPSMITH_EXPORT extern const int32_t test_gamma_7T_9919[256];

CHIPSMITH_EXPORT extern const int32_t T2_36_TABLE_9919[512], T2_33_TABLE_9919[512],
    T2_30_TABLE_9919[512], T3_28_TABLE_9919[512], T2_28_TABLE_9919[512], T5_24_TABLE_9919[512],
    T6_24_TABLE_9919[512], T3_21_TABLE_9919[512], T2_21_TABLE_9919[512], T4_18_TABLE_9919[512],
    T3_18_TABLE_9919[512], T7_18_TABLE_9919[512], T3_14_TABLE_9919[512], T10_12_TABLE_9919[512],
    T8_8_TABLE_9919[512], T13_8_TABLE_9919[512], T2_7_TABLE_9919[512], T2_1_TABLE_9919[512];

CHIPSMITH_EXPORT extern const oeapartdes Sc9919ApartDes6T[6], Sc9919ApartDes7T[7],
    Sc9919ApartDes8T[8], Sc9919ApartDes9T[9], Sc9919ApartDes10T[10], Sc9919ApartDes13T[13];

// Work tables of the last segmentation and flattening.
CHIPSMITH_EXPORT extern Deconstrct9919 Toe9919[kToe9919Records];
CHIPSMITH_EXPORT extern int32_t tmpoetbl[kOe9919Entries];
CHIPSMITH_EXPORT extern int32_t OeTtbl[kOe9919Entries];
CHIPSMITH_EXPORT extern int32_t BitTtbl[kOe9919Entries];
CHIPSMITH_EXPORT extern int32_t GrayOeTbl[kOe9919Entries];
CHIPSMITH_EXPORT extern int32_t gGammaStart;
CHIPSMITH_EXPORT extern int32_t gGammaStep;

CHIPSMITH_EXPORT int32_t* calcBaseWeight9919(double ratio);
CHIPSMITH_EXPORT void OeCalc9919(int32_t* oe, const int32_t* weights, int segLen, int nT, int nSub,
                                 const int32_t* bitTbl, int flag, int minOe);
// Gamma start and step from the widths; a start or step whose light entries
// lie past bit 15 reads them as 0, and no light at all gives 0 and 0.
CHIPSMITH_EXPORT void OeStartStepCalc9919(int32_t* oe, int segLen, int nT, int nSub,
                                          const int32_t* bitTbl, int flag, double ratio, int minOe,
                                          int offset, int* start, int* step);

CHIPSMITH_EXPORT void OeSegmentation2T9919(Deconstrct9919*, int32_t*, int, int, int, const int32_t*,
                                           int, int, double);
CHIPSMITH_EXPORT void OeSegmentation2T9919_oneFrm(Deconstrct9919*, int32_t*, int, int, int,
                                                  const int32_t*, int, int, double);
CHIPSMITH_EXPORT void OeSegmentation3T9919(Deconstrct9919*, int32_t*, int, int, int, const int32_t*,
                                           int, int, double);
CHIPSMITH_EXPORT void OeSegmentation4T9919(Deconstrct9919*, int32_t*, int, int, int, const int32_t*,
                                           int, int, double);
CHIPSMITH_EXPORT void OeSegmentation5T9919(Deconstrct9919*, int32_t*, int, int, int, const int32_t*,
                                           int, int, double);
CHIPSMITH_EXPORT void OeSegmentation9T9919Engine(Deconstrct9919* out, int32_t* oe, int segLen,
                                                 int nT, int nSub, const int32_t* bitTbl, int flag,
                                                 int minPulse, const oeapartdes* des, double ratio);
CHIPSMITH_EXPORT void OeSegmentation6T9919(Deconstrct9919*, int32_t*, int, int, int, const int32_t*,
                                           int, int, double);
CHIPSMITH_EXPORT void OeSegmentation7T9919(Deconstrct9919*, int32_t*, int, int, int, const int32_t*,
                                           int, int, double);
CHIPSMITH_EXPORT void OeSegmentation8T9919(Deconstrct9919*, int32_t*, int, int, int, const int32_t*,
                                           int, int, double);
CHIPSMITH_EXPORT void OeSegmentation9T9919(Deconstrct9919*, int32_t*, int, int, int, const int32_t*,
                                           int, int, double);
CHIPSMITH_EXPORT void OeSegmentation10T9919(Deconstrct9919*, int32_t*, int, int, int,
                                            const int32_t*, int, int, double);
CHIPSMITH_EXPORT void OeSegmentation13T9919(Deconstrct9919*, int32_t*, int, int, int,
                                            const int32_t*, int, int, double);

// Flattens nSub x nT records into widths and bits, piece after piece.
CHIPSMITH_EXPORT void GetOeTblBitTbl(const Deconstrct9919* records, int nT, int nSub,
                                     int32_t* widths, int32_t* bits);
CHIPSMITH_EXPORT int calc_light_by_model_v1_9919(ntmode9919ext* row, int segLen, int minPulse,
                                                 int fix, double ratio, double e0, double e1,
                                                 double e2, const int32_t* codes, int count,
                                                 double* light);
// -1 when done; k9919NoLight, with the level tables and words untouched,
// when the codes give no light.
CHIPSMITH_EXPORT int calc_16T16_9919_float(ntmode9919ext* row, new16t16tmp* rec, int segLen,
                                           int minPulse, int fix, double ratio, double e0,
                                           double e1, double e2, int32_t* code, double* frac,
                                           int limit);
CHIPSMITH_EXPORT void Test9919OeCalc();

// The OE and 16-to-16 tables of the 9919 and 9917 for the row in force; an
// index of -1 leaves the default parameters alone. The other arguments are
// not read.
CHIPSMITH_EXPORT void oe_16t16_calc_for_9919(int index, OeSlot* work, int* count, uint32_t* high,
                                             uint16_t* middle, uint8_t* low);
}

// The row of ntMode9919 with its bit table and routine; pBitTbl is null for a
// row whose pattern has none.
CHIPSMITH_EXPORT ntmode9919ext Sc9919ExtRow(const ntmode9919rec& row);
// Gamma start of 2 or less becomes 2; the step is a third of the start, at least 1.
CHIPSMITH_EXPORT void Sc9919GammaStartStep(int* start, int* step);
