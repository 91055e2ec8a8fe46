#pragma once
// Records shared by the chip configuration library: the operating point, the
// scan-mode records and the rows of the scan-mode result table.
#include <cstdint>

// Current operating point.
struct DefaultPara {
    int32_t nRefreshRate;
    int32_t nStartRefreshRate;
    int32_t nGrayMax;
    int32_t nBrightUtilization;
    int32_t nHighBitsNum;
    int32_t nSubFrameNum;
    int32_t nRepeatNum;
    int32_t nLineClocks;
    int32_t nBitsVariant;
    int32_t nRealHighBitsNum;
};

struct ntmodext;

// OE routine of a scan mode: segment length, minimum pulse, fix value, R0
// scale, the OE table to fill (three colour planes of nSub x nT widths), the
// mode and an optional slot order of nT columns.
typedef int (*OeCalcFn)(int nSegLen, int nMinPulse, int nFix, double dR0Scale, int32_t* pOeTbl,
                        ntmodext* pMode, int32_t* pSlotOrder);

// Scan-mode record of the 9929, 9930 and 9961 tables. A frame of nSub
// sub-frames is nGroups groups of nHighBits + nMidBits + nLowSlots.
struct ntmodext {
    int32_t nMode;
    double* pWeights;  // the 16 bit weights the OE routine reports, or null
    int32_t nT;        // slots per sub-frame
    int32_t nT2;
    int32_t nRefreshSub;  // sub-frames of the refresh figure
    int32_t nSub;
    const int32_t* pBitTbl;  // nSub rows of slot bits
    const int32_t* pShiftTbl;
    int32_t nScanMin;
    int32_t nScanMax;
    int32_t nRepeat;
    int32_t nHighBits;
    int32_t nMidBits;
    int32_t nLowSlots;
    int32_t nGroups;
    OeCalcFn pOeCalc;
    OeCalcFn pOeCalc3lv;
    int32_t nY2;
    const int32_t (*pTestGamma)[256];
    const int32_t (*pTestGamma16t16)[256];
    const int32_t* pLowCode;
    int32_t nLowCode;
    const int32_t* pLowTbl;
    int32_t nLowTbl;
    const int32_t* pRepHi;
    const int32_t* pRepHiJian;
};

// Scan-mode record of the 9919 and 9917 table.
struct ntmode9919rec {
    int32_t nModeId;
    int32_t tNumber9919;
    int32_t t16Count9919;  // slots per T, the effective high-bits count
    int32_t subframeCount9919;
    int32_t refreshMultiple9919;
    int32_t lineUnitsA9919;
    int32_t lineUnitsB9919;
    int32_t lineStep9919;
    int32_t groupCount9919;
    const uint16_t* pCodeTable;
    void (*pfnSegmentation)();
};

// Scan-mode record of the 9935 family.
struct ntmode9935rec {
    int32_t nModeId;
    int32_t nConst64;
    int32_t nConst60;
    int32_t tNumber9935;
    int32_t nConst16;  // 16 in every record: the effective high-bits count
    int32_t subframeCount9935;
    int32_t refreshMultiple9935;
    int32_t bitCount9935;  // low-bit count, as the scan count sets it
    int32_t* pShiftTable;
    const uint16_t* pBaseOe;
    const uint16_t* pFirstFrameOe;
    const uint16_t* pR0Oe;
    const uint16_t* pGamma8;
    const uint16_t* pGammaHdr;
};

// Scan-mode record of the 9931 and 9928 tables.
struct ntmode9931rec {
    int32_t nModeId;
    int32_t nVariant9931;
    int32_t tWeight9931;  // the high-bits count: 4, 8, 16, 29 or 30
    int32_t subframeCount9931;
    int32_t subframeCount9931b;
    int32_t nZero;
    const int32_t* pShiftTable;
    int32_t nMinScan;
    int32_t nMaxScan;
    int32_t nMaxScanOpen;
    int32_t refreshMultiple9931;
    int32_t tSteps9931;  // T count minus 1
    int32_t lineUnitsB9931;
    int32_t nOne9931;
    int32_t nHalfSubframes;
    void (*pfnOe)();
    const uint16_t* pTestGamma;
    const uint16_t* pR0Code;
    int32_t nR0Count;
    const uint16_t* pHR0Code;
    int32_t n64;
    const void* pExtData;
    const double* pOeK;
    int32_t n16;
};

// Scan-mode record of the 9918 family's table.
struct ntmode9918rec {
    int32_t nModeId;
    int32_t nTCount;
    int32_t nSubframes;
    const int32_t* pCodeTable;  // 512 entries: bit of position K of sub-frame g at g x T + K
};

// One row of the scan-mode result table.
struct ScanModeResult {
    int32_t nRefreshRate;
    int32_t nFrameRate;  // start refresh rate: frame multiple x field frequency
    double dDeltaKRatio;
    int32_t nGrayMax;
    int32_t nUtilization;
    int32_t nFrameMultiple;
    int32_t nSlotClocks;
    double dSlotClocks;
    int32_t nModeId;
    int32_t nTCount;
    int32_t nSubframes;
    int32_t nReserved[3];
    ntmodext mode;
    ntmode9919rec mode9919;
    ntmode9935rec mode9935;
    ntmode9931rec mode9931;
    int32_t nLevelFlag[4];
};

enum tagRGBSeq : int32_t { RGB = 0, BGR, RBG, GRB, GBR, BRG };

// Colour calibration coefficients: three groups of red, green, blue.
struct Calidata {
    uint16_t coef[9];
};

// Gains of the 990X chips: red, green, blue.
struct Cali990x {
    uint8_t gain[3];
};

// Timing inputs of one OE calculation.
struct paraInput {
    int32_t nFieldFrequence;
    int32_t nSysClock;  // MHz
    int32_t nShiftLen;
    int32_t nScan;
    double dDivider;
    double dT1;
    double dT2;
    int32_t nReserved;
    int32_t nErrorR;  // error values of the 9918 family
    int32_t nErrorG;
    int32_t nErrorB;
    int32_t nFurther[13];
};

// Summary of one kept scan mode.
struct ParaArray {
    int32_t nRefreshRate;
    int32_t nFrameRate;
    int32_t nGrayMax;
    int32_t nUtilization;
    int32_t nTCount;
    int32_t nSubframes;
    int32_t nConst1;
    int32_t nGrayMax2;
    int32_t nFrameMultiple;
    int32_t nReserved[3];
};

// One slot of a 9918-family sub-frame: at most two OE pulses, A and B.
struct OeSlot {
    int32_t nKind;     // 0 one pulse; 2 or 3 two pulses
    int32_t nBitA;     // bit shown by pulse A
    int32_t nBitB;     // bit shown by pulse B; 16 without one
    int32_t nPosA;     // position of bit A in the sub-frame's row of the bit table
    int32_t nPosB;     // 16 without pulse B
    int32_t nWidthA;   // clock cycles
    int32_t nWidthB;   // 0 without pulse B
    int32_t nLoadBit;  // bit plane loaded while the slot runs
};

// Work record of the weighted OE table builder of the 9918 family. Widths and
// times are clock cycles of the system clock.
struct Para {
    int32_t nShiftLen;          // shift clocks of one slot
    double dFreqDiv;            // clock cycles per shift clock
    const double* pBaseWeight;  // 16 base weights, bit 0 first
    int32_t nBitCount[16];      // slots of the frame showing bit b
    int32_t nGapOne;            // dead cycles of a one-pulse slot
    int32_t nGapFill;           // dead cycles of the fill widths
    int32_t nGapSplit;          // dead cycles of the split widths
    double dGapAvg;             // dead cycles per slot in the sub-frame budget
    int32_t nModeRow;           // row of m_ResultTable whose mode is built
    int32_t nLastTrim;          // taken off the pulses of the last-position bit
    int32_t nOeCorr;            // error compensation of the colour weighed, per slot
    OeSlot slots[512];          // slot k of sub-frame g at g x T + k
    double dWeight[16];         // bit weights; entry i belongs to bit 15 - i
    uint32_t uOeTable[4096];    // OE table of the 9929-family calculators
};
