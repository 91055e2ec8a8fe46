#pragma once
// Core state and entries of the multi-chip configuration library. All state is
// process-global and unguarded: one configuration per process, and callers
// serialise their calls.
#include <cstdint>
#include <string>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"

constexpr int kImageWords = 32768;
constexpr int kResultRows = 100;
constexpr int kModulePathSize = 1025;

extern "C" {

// Images.
CHIPSMITH_EXPORT extern uint16_t usMain[kImageWords];
CHIPSMITH_EXPORT extern uint16_t usMainOri[kImageWords];
CHIPSMITH_EXPORT extern uint32_t uData[kImageWords];

// Life cycle and chip.
CHIPSMITH_EXPORT extern unsigned char bIni;
CHIPSMITH_EXPORT extern unsigned char bLoad;
CHIPSMITH_EXPORT extern int32_t nchipID;
CHIPSMITH_EXPORT extern int32_t m_n9812;
CHIPSMITH_EXPORT extern int32_t m_n9806;
CHIPSMITH_EXPORT extern int32_t m_n9928;
CHIPSMITH_EXPORT extern int32_t m_n9929c;
CHIPSMITH_EXPORT extern int32_t m_n9933;
CHIPSMITH_EXPORT extern int32_t m_nVersionID;
CHIPSMITH_EXPORT extern int32_t m_n9739Mode;
CHIPSMITH_EXPORT extern int32_t m_nCurrentBrightness;
CHIPSMITH_EXPORT extern int32_t nHighBitsMode;
CHIPSMITH_EXPORT extern int32_t nStartRefreshMode;
CHIPSMITH_EXPORT extern char m_strModulePath[kModulePathSize];

// Region starts of the image and the fixed-OE lengths.
CHIPSMITH_EXPORT extern int32_t IP_ADDR;
CHIPSMITH_EXPORT extern int32_t PROGRAMADDR;
CHIPSMITH_EXPORT extern int32_t TXADDR;
CHIPSMITH_EXPORT extern int32_t LS9929ADDR;
CHIPSMITH_EXPORT extern int32_t LS9737ADDR;
CHIPSMITH_EXPORT extern int32_t FIXOEADDR;
CHIPSMITH_EXPORT extern int32_t FLEXOEADDR;
CHIPSMITH_EXPORT extern int32_t OE_FIX0LEN, OE_FIX1LEN, OE_FIX2LEN, OE_FIX3LEN, OE_FIX4LEN;
CHIPSMITH_EXPORT extern int32_t OE_FIX5LEN, OE_FIX6LEN, OE_FIX7LEN, OE_FIX8LEN, OE_FIX9LEN;
CHIPSMITH_EXPORT extern int32_t gMaxLineOffset;
CHIPSMITH_EXPORT extern int32_t m_nControlCardId;
CHIPSMITH_EXPORT extern int32_t m_rgbSeq;

// Operating points.
CHIPSMITH_EXPORT extern ScanModeResult m_ResultTable[kResultRows];
CHIPSMITH_EXPORT extern int32_t m_nResultNum;
CHIPSMITH_EXPORT extern int32_t m_nDefaultIndex;
CHIPSMITH_EXPORT extern int32_t m_nSpecial;
CHIPSMITH_EXPORT extern DefaultPara m_DefaultPara;
CHIPSMITH_EXPORT extern int32_t new_shift_tbl[256];

// Settings read by the core's routines.
CHIPSMITH_EXPORT extern int32_t m_n9930cFactor;
CHIPSMITH_EXPORT extern int32_t m_n9736CFlag;
CHIPSMITH_EXPORT extern int32_t m_nStartColor2;
CHIPSMITH_EXPORT extern int32_t m_nStartColor3;
CHIPSMITH_EXPORT extern int32_t m_nStartScan0, m_nStartScan1, m_nStartScan2, m_nStartScan3;
CHIPSMITH_EXPORT extern int32_t m_n3DPara;
CHIPSMITH_EXPORT extern int32_t Tsclk;
CHIPSMITH_EXPORT extern int32_t m_nFieldFrequence;
// Three colours of the largest scan mode (8 slots x 96 rows).
CHIPSMITH_EXPORT extern int32_t oefixarrayOld[2304];
CHIPSMITH_EXPORT extern int32_t oefixarrayCur[2304];

// Settings decoded from the image and kept for the accessors and generators.
CHIPSMITH_EXPORT extern int32_t m_n9737cyang, m_nGammaBits, m_n9930cTag, m_nGammaParaEnable,
    m_nCustomGammaFlag, nCustom;
CHIPSMITH_EXPORT extern int32_t m_nRDataPhase, m_nGDataPhase, m_nBDataPhase, m_nTotalLine,
    m_nRowChargeMode, m_nPulse;
CHIPSMITH_EXPORT extern int32_t m_nLowPulse, m_nScan, m_nICNum, m_nUnitNum, m_n16to16Mode,
    m_n32Port;
CHIPSMITH_EXPORT extern int32_t m_nRowBankingModeR, m_nRowBankingModeG, m_nRowBankingModeB,
    m_nRowPullVoltageR, m_nRowPullVoltageG, m_nRowPullVoltageB;
CHIPSMITH_EXPORT extern int32_t m_nRowPullVoltageCutR, m_nRowPullVoltageCutG, m_nRowPullVoltageCutB,
    m_nStartColor0, m_nStartColor1, m_nRowBankVoltageR;
CHIPSMITH_EXPORT extern int32_t m_nRowBankVoltageG, m_nRowBankVoltageB, m_nBugMode,
    m_nColBankingSwitch, m_nColBankingTime, m_nRowDownTime;
CHIPSMITH_EXPORT extern int32_t m_nColReleaseTime, m_nColBankingWaitingTime, m_nClockPhase,
    m_nMinPulse, m_nGammaStart, m_nGammaMax;
CHIPSMITH_EXPORT extern int32_t m_nGammaStep, m_nBrightBF, m_nDeltaN, nSclk_mode, frequence,
    m_nCurrentR;
CHIPSMITH_EXPORT extern int32_t m_nCurrentG, m_nCurrentB, m_nShiftLen, m_nJianModeNuvalo,
    m_n16to16Version, m_nSetIPFlag, m_nBackParaNum;
CHIPSMITH_EXPORT extern int32_t m_nSelfPlatForm, m_nJianMode, m_nIPVersion, m_n9931ModeSel,
    m_nRstCurr, m_nEnSet1Off;
CHIPSMITH_EXPORT extern int32_t m_nNoTopEn, m_nEpSelVR, m_nEpSelVG, m_nEpSelVB, m_nLs9935BMode,
    m_nFixValue;
CHIPSMITH_EXPORT extern int32_t m_nSet9935Value, m_nSet9935Value_59, m_nSet9935Value_57, m_n481Mode,
    m_nNew9919, m_n9930SetValue0;
CHIPSMITH_EXPORT extern int32_t m_n9930SetValue1, m_n9930SetValue2, m_nRR, m_nRG, m_nRB,
    m_nIfNot65535Align;
CHIPSMITH_EXPORT extern int32_t ifgonggong, m_nTestMode, LXY9918, m_nScanShiftTime, m_n595mode,
    m_nOEEndTime;
CHIPSMITH_EXPORT extern int32_t m_nOEBeginTimeR, m_nOEBeginTimeG, m_nOEBeginTimeB, m_nFirstLineR,
    m_nFirstLineG, m_nFirstLineB;
CHIPSMITH_EXPORT extern int32_t m_nInterFaceBufferSize, m_nRowBankingVoltagePoint, m_n16to16Offset,
    m_nBlackTime, m_nHighEnable, m_n16to16DirectMode;
CHIPSMITH_EXPORT extern int32_t m_nPOpen;
CHIPSMITH_EXPORT extern double m_dGammaPara, m_dGammPara, m_dErrorSet0R, m_dErrorSet1R,
    m_dErrorSet2R, m_dErrorSet0G;
CHIPSMITH_EXPORT extern double m_dErrorSet1G, m_dErrorSet2G, m_dErrorSet0B, m_dErrorSet1B,
    m_dErrorSet2B, m_dDeltaK;
CHIPSMITH_EXPORT extern double dFrequence, m_dR0Scale, r0modify;
// Register settings of the DU9832.
CHIPSMITH_EXPORT extern int32_t EP_OE_L, EP_OE_H, DISMODE, N0_INI0, N1_INI0_END, N20_INI0;
CHIPSMITH_EXPORT extern int32_t N3_INI0, N4_INI0, N6_INI0, N7_INI0, NFLOOR, P_OPEN;
CHIPSMITH_EXPORT extern int32_t N2_TOPEN_0, VSEL_OT, N1_INI0_0, N1_INI0_2, N1_INI0_3, N1_INI0_4;
CHIPSMITH_EXPORT extern int32_t N1_INI0_5, N_NOEDIS_0, EN_PWOFF, VER, EP_SCANINSIDE, NON_1;
CHIPSMITH_EXPORT extern int32_t CURRW1_R, CURRW1_G, CURRW1_B, CURRW2_R, CURRW2_G, CURRW2_B;
CHIPSMITH_EXPORT extern int32_t SEL_VDS_R, SEL_VDS_G, SEL_VDS_B, M_CUP_R, M_CUP_G, M_CUP_B;
CHIPSMITH_EXPORT extern int32_t VC4_R, VC4_G, VC4_B, VC5_R, VC5_G, VC5_B;
CHIPSMITH_EXPORT extern int32_t VC6_R, VC6_G, VC6_B, VC8_R, VC8_G, VC8_B;
CHIPSMITH_EXPORT extern int32_t VC9_R, VC9_G, VC9_B, VR1_R, VR1_G, VR1_B;
CHIPSMITH_EXPORT extern int32_t VR2_R, VR2_G, VR2_B, VR3_R, VR3_G, VR3_B;
CHIPSMITH_EXPORT extern int32_t VR7_R, VR7_G, VR7_B, VR10_R, VR10_G, VR10_B;
CHIPSMITH_EXPORT extern int32_t VR11_R, VR11_G, VR11_B, VR12_R, VR12_G, VR12_B;
CHIPSMITH_EXPORT extern int32_t V_DET_OPEN_R, V_DET_OPEN_G, V_DET_OPEN_B, V_DET_SHOT_R,
    V_DET_SHOT_G, V_DET_SHOT_B;
CHIPSMITH_EXPORT extern int32_t M_CDN_R, M_CDN_G, M_CDN_B, P_BLSHUT_C_R, P_BLSHUT_C_G, P_BLSHUT_C_B;
CHIPSMITH_EXPORT extern int32_t P_BLSHUT_R_R, P_BLSHUT_R_G, P_BLSHUT_R_B;

// Column-banking code tables: entry i is the code of the count i.
CHIPSMITH_EXPORT extern const int32_t pt4[16];
CHIPSMITH_EXPORT extern const int32_t pt5[32];

CHIPSMITH_EXPORT extern int32_t m_nDMLoadMode;
CHIPSMITH_EXPORT extern int32_t m_nLittleErrorMode;
// Path of the scan text dump; empty switches the dumps off.
CHIPSMITH_EXPORT extern char m_strScanTxtPath[kModulePathSize];

// Parameter image load, copy-out and segment lengths.
CHIPSMITH_EXPORT int loadConfigBuffer6619(unsigned char* buffer, int length);
CHIPSMITH_EXPORT int getConfigBuffer6619(unsigned char* buffer, int length);
CHIPSMITH_EXPORT int GetGenParamBufLen6619(int count, int* lengths, int* segmentCount);
CHIPSMITH_EXPORT int get(int index);
CHIPSMITH_EXPORT int getLen(int value);

// Clock phase and 16-to-16 version.
CHIPSMITH_EXPORT int GetClockPhase6619(int* phase);
CHIPSMITH_EXPORT int SetClockPhase6619(int phase);
CHIPSMITH_EXPORT int Get16to16VersionList(double* list, int* count);
CHIPSMITH_EXPORT int Get16to16Version(int* version);
CHIPSMITH_EXPORT int Set16to16Version(int version);
// Applies a start refresh rate to the row in force.
CHIPSMITH_EXPORT int SetStartRefreshRateInternal(int rate);

// Start and end of a configuration.
CHIPSMITH_EXPORT int iniDLL6619(int chipID);
CHIPSMITH_EXPORT int uniniDLL6619(int unused);
CHIPSMITH_EXPORT void GetCurrentDir();
CHIPSMITH_EXPORT void SetDefaultValue();

// Bit fields of the image.
CHIPSMITH_EXPORT void GetBit16(int addr, int startBit, int endBit, uint16_t* value, bool shift,
                               bool doubled);
CHIPSMITH_EXPORT void SetBit16(int addr, int startBit, int endBit, uint16_t value, bool shift,
                               bool doubled);
CHIPSMITH_EXPORT void SetBit16Direct(int addr, int startBit, int endBit, uint16_t value);
CHIPSMITH_EXPORT void SetBit(uint32_t& word, int startBit, int endBit, int set);
CHIPSMITH_EXPORT uint16_t GetDoubleValue(uint16_t value);
CHIPSMITH_EXPORT uint16_t GetDivideValue(uint16_t value);
CHIPSMITH_EXPORT void GetExchangeSeq(uint16_t red, uint16_t green, uint16_t blue, uint16_t* first,
                                     uint16_t* second, uint16_t* third);
CHIPSMITH_EXPORT void GetExchangeSeqDouble(double red, double green, double blue, double* first,
                                           double* second, double* third);
CHIPSMITH_EXPORT void GetExchangeSeqGet(uint16_t first, uint16_t second, uint16_t third,
                                        uint16_t* red, uint16_t* green, uint16_t* blue);
CHIPSMITH_EXPORT int32_t* get_shift_table(const ntmodext* mode, const int32_t* pick);

// Row-decoder start scans.
CHIPSMITH_EXPORT void get9736yinStartScan(int force);

// Colour calibration in the 990X form.
CHIPSMITH_EXPORT void Calitransto990x(const Calidata* source, Calidata* target, Cali990x* gains);

// Neighbouring routines the core calls.
CHIPSMITH_EXPORT int init_yinmode2_data();
CHIPSMITH_EXPORT double calcBlackShift();
CHIPSMITH_EXPORT int Set9930Mode(int factor);
}

// Colour order given explicitly.
CHIPSMITH_EXPORT void GetExchangeSeq(tagRGBSeq order, uint16_t red, uint16_t green, uint16_t blue,
                                     uint16_t* first, uint16_t* second, uint16_t* third);

// Register words as text: fields of '0' and '1' characters, most significant
// first. A value is limited to 0..2^width - 1; Dec2BinLinux ends the field
// with a zero character, Dec2BinLinux9931 writes the field alone.
CHIPSMITH_EXPORT int Dec2BinLinux(char* dest, int value, int width);
CHIPSMITH_EXPORT int Dec2BinLinux9931(char* dest, int value, int width);
// Any character other than '0' counts as a one; only the last 16 of at most
// 23 characters reach the result.
CHIPSMITH_EXPORT uint16_t BinToDecUShortLinux(const char* source);
CHIPSMITH_EXPORT uint16_t BinToDecUShortLinuxNum(const char* source, int count);
// The last eight characters of a zero-terminated string.
CHIPSMITH_EXPORT uint8_t BinToDecLinux(const char* source);

// Full path of a side file in the executable's folder; false, and no path,
// while that folder is unknown, so nothing is opened from the working directory.
CHIPSMITH_EXPORT bool ModuleFilePath(const char* name, std::string& path);

// Stores the executable's folder, ending in "/", in path; leaves path as it
// was when the link cannot be read or is 1024 bytes or longer.
void ReadExecutableFolder(char (&path)[kModulePathSize]);

extern "C" {
// Settings of the 9931's configuration stream, per colour and shared.
CHIPSMITH_EXPORT extern int32_t m_nOpenDetectParaR, m_nOpenDetectParaG, m_nOpenDetectParaB;
CHIPSMITH_EXPORT extern int32_t m_nBlSelR, m_nBlSelG, m_nBlSelB, m_nMCupR, m_nMCupG, m_nMCupB;
CHIPSMITH_EXPORT extern int32_t m_nSelVdsR, m_nSelVdsG, m_nSelVdsB, m_nShutR, m_nShutG, m_nShutB;
CHIPSMITH_EXPORT extern int32_t m_nCurrentFirstLineR, m_nCurrentFirstLineG, m_nCurrentFirstLineB;
CHIPSMITH_EXPORT extern int32_t m_nCurrentNotFirstLineR, m_nCurrentNotFirstLineG,
    m_nCurrentNotFirstLineB;
CHIPSMITH_EXPORT extern int32_t m_nPreCurrentR, m_nPreCurrentG, m_nPreCurrentB;
CHIPSMITH_EXPORT extern int32_t m_nBLSel1R, m_nBLSel1G, m_nBLSel1B;
CHIPSMITH_EXPORT extern int32_t m_nLowPower, m_nRxMode, m_nChipVersion;
// The DU9832's second top-open setting.
CHIPSMITH_EXPORT extern int32_t N2_TOPEN_1;
}
