#pragma once
// The 990X family's configuration interface (chips 14, 15: 9904; 16: 9904N
// and 9904NF): its own image, its load and copy-out, the decoding of the
// image into settings, bit fields, colour orders and raw word access.
#include <cstdint>

#include "ChipsmithExport.h"
#include "ChipsmithTypes.h"
#include "configDLL6619.h"

extern "C" {
CHIPSMITH_EXPORT extern uint16_t usMain0x[kImageWords];
CHIPSMITH_EXPORT extern unsigned char bIni0x;
CHIPSMITH_EXPORT extern unsigned char bLoad0x;
CHIPSMITH_EXPORT extern int32_t nchipID0x;
CHIPSMITH_EXPORT extern char m_strModulePath0x[kModulePathSize];

// Decoded settings.
CHIPSMITH_EXPORT extern int32_t START_LINE, IP_ADDR_0X, m_nVersionID0x, if9904nf,
    m_n16to16Version0x, m_rgbSeq0x, m_nCustomGammaFlag0x;
CHIPSMITH_EXPORT extern int32_t Tsclk0x, m_nFieldFrequence0x, m_nBrightBF0x, m_nMinPulse0x;
CHIPSMITH_EXPORT extern double m_dDeltaK0x, m_dR0Scale0x, m_dGammaPara0x;
CHIPSMITH_EXPORT extern int32_t m_nFixValue0x, m_nGammaStep0x, m_nGammaMax0x, m_nGammaStart0x;
CHIPSMITH_EXPORT extern double m_dErrorSet0R0x, m_dErrorSet1R0x, m_dErrorSet2R0x;
CHIPSMITH_EXPORT extern double m_dErrorSet0G0x, m_dErrorSet1G0x, m_dErrorSet2G0x;
CHIPSMITH_EXPORT extern double m_dErrorSet0B0x, m_dErrorSet1B0x, m_dErrorSet2B0x;
CHIPSMITH_EXPORT extern int32_t m_n3DPara0x, m_nICNumPer0x, m_nFrameNum, frequence0x;
CHIPSMITH_EXPORT extern double dFrequence0x;
CHIPSMITH_EXPORT extern int32_t m_nShiftLen0x, m_nClockPhase0x;
CHIPSMITH_EXPORT extern int32_t m_nCurrentR0x, m_nCurrentG0x, m_nCurrentB0x;
CHIPSMITH_EXPORT extern int32_t m_nPreCurrentR0x, m_nPreCurrentG0x, m_nPreCurrentB0x;
CHIPSMITH_EXPORT extern int32_t m_n16to16Mode0x, m_nGearCurrent, m_nIPVersion0x, m_nControlCardId0x;

// Header words of the 9904 image.
CHIPSMITH_EXPORT extern const int SOFT_FLAG_LINE, COL_ID_LINE, ROW_ID_LINE, PM_VERSION_LINE,
    SEG0_LINE;

CHIPSMITH_EXPORT int iniDLL990X(int chipID);
CHIPSMITH_EXPORT int uniniDLL990X(int unused);

// 6 for a null buffer or a length of 0 or below, 7 above 32768 bytes or for
// an image whose settings or register block would lie outside it (or, on the
// 9904, that ends before its chip byte), 1 when byte 18 is not the chip
// (chip 16 exempt); 0 after the image replaced the old one and was decoded.
// Every refusal leaves the image and the flags as they were.
CHIPSMITH_EXPORT int loadConfigBuffe990X(unsigned char* buffer, int length);
// 3 not initialised, 5 not loaded, 7 for a null buffer or a length outside
// 1..32768; 0 after length / 2 words were copied out, low byte first.
CHIPSMITH_EXPORT int getConfigBuffer990X(unsigned short* buffer, int length);
// 0, or 7 when the image's settings or register block would lie outside it
// (nothing is decoded then).
CHIPSMITH_EXPORT int ExplainData0x();

// Bit fields of the image; words outside it are neither read nor written.
CHIPSMITH_EXPORT void GetBit160x(int word, int low, int high, unsigned short* value);
CHIPSMITH_EXPORT void SetBit160x(int word, int low, int high, unsigned short value);
CHIPSMITH_EXPORT void GetExchangeSeq0x(unsigned short red, unsigned short green,
                                       unsigned short blue, unsigned short* first,
                                       unsigned short* second, unsigned short* third);
CHIPSMITH_EXPORT void GetExchangeSeqGet0x(unsigned short first, unsigned short second,
                                          unsigned short third, unsigned short* red,
                                          unsigned short* green, unsigned short* blue);
CHIPSMITH_EXPORT void GetExchangeSeq10x(tagRGBSeq order, unsigned short red, unsigned short green,
                                        unsigned short blue, unsigned short* first,
                                        unsigned short* second, unsigned short* third);

// Raw words 0..2047; a write that would move the settings or register block
// out of the image is refused with 7 and undone.
CHIPSMITH_EXPORT int WriteLine990X(int word, int value);
CHIPSMITH_EXPORT int ReadLine990X(int word, int* value);
}
