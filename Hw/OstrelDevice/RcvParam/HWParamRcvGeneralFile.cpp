// Load and save: the basic record, the parameter file image, the flash and EEPROM images.
#include "HWParamRcvGeneral.h"

#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <new>
#include <map>
#include <set>
#include <vector>

#include <zlib.h>

#include "ChipCurrentCalculator.h"
#include "ChipLibFrame.h"
#include "ChipParamCalculator.h"
#include "AXS6018Lib.h"
#include "ChipTypeClassify.h"
#include "MultiOneModuleTypeInfo.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "RcvParamPacks.h"
#include "ScanCalculator.h"
#include "SendAndSaveRcvParam.h"
#include "ScanCalculatorEx.h"
#include "ScanCalculatorEx_5124.h"
#include "GammaTableCalculator.h"
#include "OneRefreshTimeCalculator.h"
#include "ReplaceFile.h"
#include "LEDSysConfigDir.h"
#include "SM16389ChipCustomPlus.h"
#include "SM16509ChipCustomPlus.h"
#include "ICN2055Custom.h"
#include "XmSerialChipData.h"
#include "RCVMultiModuleDataManager.h"
#include "ImageCrc32.h"
#include "ShapeModuleManager.h"

#include "HWParamRcvGeneralDetail.h"

// ======================================================================
// Basic record of the parameter image
// ======================================================================

SRcvParamBasic::SRcvParamBasic() {
    // Every field gets a default first, because SImageBlocks::Read copies a record block over a
    // fresh object. A block shorter than 768 bytes therefore keeps these values for the fields it
    // does not reach, and the bytes nobody sets stay 0.
    std::memset(data, 0, sizeof(data));
    uint8_t* p = data;
    // The record is itself a block: length 768, version 10, type 1. BuildBody copies all 768 bytes
    // over the head that Begin wrote, so these four bytes have to stay a valid block head.
    PutU16(p, 768);
    p[2] = 0x0A;
    p[3] = 1;
    const uint8_t head[8] = {32, 32, 1, 0, 0, 0, 0, 0};
    std::memcpy(p + 4, head, 8);
    PutU16(p + 12, 2);
    PutF32(p + 32, 2.2f);
    p[36] = 8;
    PutU16(p + 37, 8);
    p[39] = 12;
    PutU16(p + 40, 1);
    p[44] = p[45] = p[46] = 255;
    p[47] = 0;
    p[48] = 1;
    p[49] = 2;
    p[50] = 3;
    p[51] = 1;
    p[52] = 50;
    p[53] = 20;
    p[54] = p[55] = p[56] = p[57] = 43;
    PutF32(p + 87, 60.0f);
    // Identity entries 16 to 63 of the data swap table, one byte each at offsets 126 to 173.
    // FillBasicRecord overwrites them with the configuration's table.
    for (int i = 16; i < 64; ++i) p[126 + i - 16] = static_cast<uint8_t>(i);
    PutF32(p + 178, 8.0f);
    PutF32(p + 220, 1.0f);
    p[247] = 100;
    for (int i = 0; i < 96; ++i) p[280 + i] = static_cast<uint8_t>(i);
    p[380] = 16;
    // Offsets 383 and 398 carry the HDR peak and shift of the active depth, while 400/404, 408/412
    // and 512/516 carry those of 8, 10 and 12 bits.
    PutU32(p + 383, 1000);
    PutU16(p + 390, 25);
    PutU16(p + 392, 125);
    PutU16(p + 394, 125);
    PutU16(p + 396, 62);
    p[398] = 64;
    PutU32(p + 400, 1000);
    p[404] = 16;
    PutU32(p + 408, 1000);
    p[412] = 64;
    for (int i = 64; i < 128; ++i) p[414 + i - 64] = static_cast<uint8_t>(i);
    PutU32(p + 512, 1000);
    PutU16(p + 516, 256);
    p[586] = 20;
    p[588] = 20;
    // FillBasicRecord does not touch these eight bytes, so a saved record carries them exactly as
    // set here.
    const uint8_t fixed[8] = {0x13, 0x27, 0x3A, 0x00, 0x00, 0x88, 0x10, 0x98};
    std::memcpy(p + 603, fixed, 8);
    p[621] = p[624] = p[625] = 1;
}

// Writes the configuration into the record at fixed byte offsets. ApplyRecord reads the same
// offsets back, so an offset, a bit or an inversion changed here must be changed there too. Bytes
// not written here keep the constructor's value.
void CHWParamRcvGeneral::FillBasicRecord(SRcvParamBasic& rec) {
    uint8_t* p = rec.data;
    const bool video10 = m_videoDepthCode == 2;
    const bool video12 = m_videoDepthCode == 4;
    // The active HDR set is the 10-bit one only for depth code 2. Depth code 4 (12 bits) falls to
    // the 8-bit set here, and its own set is stored separately at 387, 399, 512, 516 and in
    // flags2.
    const SHdrParam& hdrActive = video10 ? m_hdrParam10 : m_hdrParam8;

    RefreshModuleHeadCopy();
    std::memcpy(p + 4, m_moduleHeadCopy, 8);
    PutU16(p + 12, m_paramVersion);
    std::memcpy(p + 14, m_headReserved, 14);

    // The lowest bits come from m_basicFlags0, which ApplyRecord fills with bits 0 to 2 of this
    // word. The rest is ORed on top, each switch in a bit of its own.
    uint32_t flags = m_basicFlags0;
    flags |= (m_basicSwitch1 ? 1u : 0u) << 1;
    flags |= (m_bCalibrationEnabled[0] ? 1u : 0u) << 3;
    flags |= (m_bCalibrationEnabled[1] ? 1u : 0u) << 4;
    flags |= (m_basicSwitch5 ? 1u : 0u) << 5;
    flags |= (m_bSpecialModule ? 1u : 0u) << 6;
    flags |= (m_basicSwitch7 ? 1u : 0u) << 7;
    // Bits 8 and 9 are written as 0 whatever m_basicFlags0 holds.
    flags &= ~((1u << 8) | (1u << 9));
    flags |= (m_basicSwitch10 ? 1u : 0u) << 10;
    flags |= (m_basicSwitch11 ? 1u : 0u) << 11;
    flags |= (m_bCustomScanTable ? 1u : 0u) << 12;
    // Bit 13 repeats the separate-gamma switch of the active depth. ApplyRecord uses it for both
    // depths when the version is below 10, and reads bits 24 and 26 from version 10 on.
    flags |= ((video10 ? m_bSeparate10 : m_bSeparate8) ? 1u : 0u) << 13;
    flags |= (m_basicSwitch14 ? 1u : 0u) << 14;
    flags |= (m_basicSwitch15 ? 1u : 0u) << 15;
    flags |= (m_basicSwitch16 ? 1u : 0u) << 16;
    flags |= (m_bHighRefresh ? 1u : 0u) << 17;
    // Bit 18 stands for depth code 2 and bit 31 for depth code 4. With neither set ApplyRecord
    // gives code 0, and with both set bit 18 wins because it is tested first.
    flags |= (video10 ? 1u : 0u) << 18;
    // Stored inverted: the bit is set when the switch is 0. The load turns it back into 0 or 1, so
    // a switch value such as 3 returns as 1.
    flags |= (m_basicSwitch19 == 0 ? 1u : 0u) << 19;
    // Bits 20 and 23 are inverted too, so a record with zero bits here means that both displays
    // are on.
    flags |= (!IsShowWhenSendCmd() ? 1u : 0u) << 20;
    flags |= (m_bCustomModulePos ? 1u : 0u) << 21;
    flags |= (m_basicSwitch22 ? 1u : 0u) << 22;
    flags |= (!IsShowRcvLights() ? 1u : 0u) << 23;
    flags |= (m_bSeparate8 ? 1u : 0u) << 24;
    flags |= (hdrActive.flagA ? 1u : 0u) << 25;
    flags |= (m_bSeparate10 ? 1u : 0u) << 26;
    flags |= (m_hdrParam8.flagA ? 1u : 0u) << 28;
    flags |= (m_hdrParam10.flagA ? 1u : 0u) << 29;
    flags |= (m_bCustomVoidLine ? 1u : 0u) << 30;
    flags |= (video12 ? 1u : 0u) << 31;
    PutU32(p + 28, flags);

    PutF32(p + 32, m_gamma);
    p[36] = m_scanMode;
    PutU16(p + 37, GetSerialClockFrequency());
    p[39] = static_cast<uint8_t>(GetGrayLevel());
    PutU16(p + 40, m_lightInc);
    PutU16(p + 42, m_extraBlank);
    p[44] = m_basicByteA;
    p[45] = m_basicByteB;
    p[46] = m_basicByteC;
    p[47] = static_cast<uint8_t>(m_colorSource[3]);
    p[48] = static_cast<uint8_t>(m_colorSource[0]);
    p[49] = static_cast<uint8_t>(m_colorSource[1]);
    p[50] = static_cast<uint8_t>(m_colorSource[2]);
    p[51] = static_cast<uint8_t>(m_basicValueC);
    p[52] = m_refreshParam;
    p[53] = m_gclock;
    p[54] = GetRedCurrent();
    p[55] = GetGreenCurrent();
    p[56] = GetBlueCurrent();
    p[57] = GetVirtualRedCurrent();
    const uint16_t chip = GetChipType();
    const uint16_t chipEx = GetChipTypeEx();
    p[58] = static_cast<uint8_t>(chip);
    p[59] = m_serialType;
    PutU16(p + 60, m_basicWord1);
    PutU16(p + 62, m_basicWord2);
    p[64] = static_cast<uint8_t>(m_lineDir);
    // The low nibble is the method and the high nibble a refresh multiple. Outside double-buffer
    // scan the high nibble is replaced by m_refreshMultiple: method 0x52 with multiple 3 is stored
    // as 0x32. The clearing just below therefore only shows for double-buffer scan. Byte 233 holds
    // the multiple in full.
    uint8_t method = m_scanMethod;
    if (IsPWMChip() || (method & 0x0F) == 0) method &= 0x0F;
    if (!IsDoubleBufScan())
        method = static_cast<uint8_t>((method & 0x0F) | (m_refreshMultiple << 4));
    p[65] = method;
    p[66] = m_splitFlags;
    p[67] = m_scanFlags;
    p[68] = 0;
    PutU16(p + 69, m_dataSwapWord);
    p[71] = m_scanFlags2;
    p[72] = m_outputMode;
    p[73] = m_grayCompensation[0];
    p[74] = m_grayCompensation[1];
    p[75] = p[76] = 0;
    PutU16(p + 77, m_serialClockHalf);
    PutU16(p + 79, m_serialClockCopy);
    p[81] = m_basicByteE;
    p[82] = m_outputFlags;
    p[83] = m_basicByteD;
    // Bit 0 of the decoding chip byte doubles as the 8 ns OE switch. ApplyRecord takes the byte
    // back whole, and ApplyTables tests that bit when it works out the minimum OE time of a record
    // of version 5 or below.
    p[84] = static_cast<uint8_t>(m_decodingChip | (Is8nsOeEnable() ? 1 : 0));
    uint8_t edited = 0;
    edited |= m_bUseEdited12 ? 0x08 : 0;
    edited |= m_bUseEdited10 ? 0x04 : 0;
    edited |= m_bUseEdited8 ? 0x02 : 0;
    // Bit 0 repeats the edited flag of the active depth for 8 and 10 bits. In 12-bit mode it stays
    // 0, and only bit 3 tells that the 12-bit table is edited.
    if ((video10 && m_bUseEdited10) || (!video10 && !video12 && m_bUseEdited8)) edited |= 0x01;
    p[85] = edited;
    p[86] = static_cast<uint8_t>(m_specialModuleType);
    // A rate of 0 counts as not set and is stored as 60 Hz. ApplyRecord makes the same
    // replacement, and extends it to negative and non-finite values.
    PutF32(p + 87, m_frameRate == 0.0f ? 60.0f : m_frameRate);
    p[91] = static_cast<uint8_t>(m_groupWidth);
    p[92] = static_cast<uint8_t>(m_groupHeight);
    p[93] = static_cast<uint8_t>(HR_GetHighRefreshStyle());
    // The 224-byte swap table lies in four pieces: entries 0-15 at 94, 16-63 at 126, 64-127 at 414
    // and 128-223 at 280. The 16 chip register bytes sit between the first two pieces at 110.
    std::memcpy(p + 94, m_dataSwap, 16);
    std::memcpy(p + 110, m_chipCustom.data, 16);
    std::memcpy(p + 126, m_dataSwap + 16, 48);
    PutF32(p + 174, m_refreshRate);
    PutF32(p + 178, m_minOE);
    p[182] = static_cast<uint8_t>(m_scanStyle);
    p[183] = static_cast<uint8_t>(m_hubType);
    for (int i = 0; i < 3; ++i) PutF32(p + 184 + 4 * i, m_closeTimeSplit[i]);
    PutU16(p + 196, m_maxWidth);
    PutU16(p + 198, m_maxHeight);
    std::memcpy(p + 200, m_chipControl.data, 20);
    PutF32(p + 220, m_frameRateScale);
    std::memcpy(p + 224, m_forHwTest.data, 4);
    std::memcpy(p + 228, m_chipCustomEx.data, 4);
    p[232] = static_cast<uint8_t>(m_basicValueA);
    p[233] = m_refreshMultiple;
    // Four values share this byte: bit 0 is switch 14, bit 1 the inverted switch 19, bits 2-4
    // m_basicByteH and bits 5-7 m_basicByteG. With H = 5, G = 3 and both low bits clear it is 20 +
    // 96 = 116. Only three bits of H and G survive a save.
    p[234] = static_cast<uint8_t>((m_basicSwitch14 ? 1 : 0) | (m_basicSwitch19 == 0 ? 2 : 0) |
                                  ((m_basicByteH & 7) << 2) | ((m_basicByteG & 7) << 5));
    p[235] = m_sumChipCurrent;
    p[236] = m_decodingChipOption;
    p[237] = static_cast<uint8_t>(chipEx);
    std::memcpy(p + 238, m_chipGlobalConfig.data, 6);
    p[244] = m_startVoidLine;
    p[245] = m_voidLine;
    p[246] = m_voidLineSpacing;
    p[247] = static_cast<uint8_t>(m_icn2053BrightLevel);
    p[248] = m_bDecoder7258 ? 1 : 0;
    p[249] = 0;
    // Bit 7 is set in every record written here, and the load keeps only bit 0.
    p[250] = static_cast<uint8_t>(0x80 | (m_voidLineFlag & 1));
    p[251] = m_decoderSel[0] ? 1 : 0;
    p[252] = m_decoderSel[1] ? 1 : 0;
    // The value is reduced to 0 or 1, so a value of 5 comes back as 1 after a save and a load.
    p[253] = m_rgbSelValue != 0 ? 1 : 0;
    p[254] = m_decoderSel[2] ? 1 : 0;
    // Decoder variant: the first set selector of 16, 15, 14, 13, 11, 12, 10,
    // 9, 8, 7 gives 11 down to 2; otherwise selector 6.
    static const int kOrder[10] = {16, 15, 14, 13, 11, 12, 10, 9, 8, 7};
    uint8_t variant = m_decoderSel[5] ? 1 : 0;
    // Only one of these ten selectors survives a save: the first one set, in the order of kOrder.
    // Its numbers count from 1, hence the - 1. Selector 13 stands at i = 3 and gives 11 - 3 = 8,
    // which ApplyRecord maps back through kOrder[11 - 8] to index 12.
    for (int i = 0; i < 10; ++i) {
        if (m_decoderSel[kOrder[i] - 1]) {
            variant = static_cast<uint8_t>(11 - i);
            break;
        }
    }
    p[255] = variant;
    p[256] = m_eepromByte;
    for (int i = 0; i < 4; ++i) p[257 + i] = static_cast<uint8_t>(m_eepromParamA[i]);
    p[261] = m_eepromFlag;
    for (int i = 0; i < 4; ++i) {
        PutU16(p + 262 + 2 * i, static_cast<uint16_t>(m_eepromParamB[i]));
        PutU16(p + 270 + 2 * i, static_cast<uint16_t>(m_eepromParamC[i]));
    }
    PutU16(p + 278, static_cast<uint16_t>(m_eepromWord));
    std::memcpy(p + 280, m_dataSwap + 128, 96);
    p[376] = m_decoderSel[3] ? 1 : 0;
    p[377] = m_decoderSel[4] ? 1 : 0;
    p[378] = static_cast<uint8_t>(m_basicValueB);
    // Where the chip does not support the normal scan method the byte keeps the constructor's 0.
    if (IsSupportNormalScanMethod()) p[379] = m_bNormalScanMethod ? 1 : 0;
    p[380] = m_refreshMultipleNormal;
    p[381] = m_autoDataResetTime;
    // Bit 1 belongs to m_hdrSwitch. ApplyRecord masks it out of m_hdrByte again, so that a switch
    // turned off later is not kept on by the byte.
    p[382] = static_cast<uint8_t>(m_hdrByte | (m_hdrSwitch ? 2 : 0));
    PutU32(p + 383, hdrActive.peak);
    // Bits 1 and 2 are the 8-bit and 10-bit flags, bit 0 repeats the active set, and the 12-bit
    // value takes bit 3 upwards. The parts do not overlap, so adding them equals ORing them. Byte
    // 399 is built the same way from flagC.
    p[387] = static_cast<uint8_t>((m_hdrParam12.flagB << 3) + (m_hdrParam10.flagB ? 4 : 0) +
                                  (m_hdrParam8.flagB ? 2 : 0) + (hdrActive.flagB ? 1 : 0));
    // Each edited HDR or HLG table has its own bit. The 12-bit HLG flag sets two bits, and the
    // load accepts either of them. Bit 0 repeats the active depth, which is what ApplyRecord reads
    // for versions below 10. Byte 389 has the same layout for the separate switches.
    uint8_t hdrEdited = 0;
    hdrEdited |= m_bHlgEdited12 ? 0xC0 : 0;
    hdrEdited |= m_bHlgEdited10 ? 0x10 : 0;
    hdrEdited |= m_bHlgEdited8 ? 0x08 : 0;
    hdrEdited |= m_bHdrEdited12 ? 0x20 : 0;
    hdrEdited |= m_bHdrEdited10 ? 0x04 : 0;
    hdrEdited |= m_bHdrEdited8 ? 0x02 : 0;
    hdrEdited |= (video10 ? m_bHdrEdited10 : m_bHdrEdited8) ? 0x01 : 0;
    p[388] = hdrEdited;
    uint8_t hdrSep = 0;
    hdrSep |= m_bHlgSeparate12 ? 0xC0 : 0;
    hdrSep |= m_bHlgSeparate10 ? 0x10 : 0;
    hdrSep |= m_bHlgSeparate8 ? 0x08 : 0;
    hdrSep |= m_bHdrSeparate12 ? 0x20 : 0;
    hdrSep |= m_bHdrSeparate10 ? 0x04 : 0;
    hdrSep |= m_bHdrSeparate8 ? 0x02 : 0;
    hdrSep |= (video10 ? m_bHdrSeparate10 : m_bHdrSeparate8) ? 0x01 : 0;
    p[389] = hdrSep;
    PutU16(p + 390, GetCloseTimeEnable4051());
    PutU16(p + 392, GetCloseTimeSwitch());
    PutU16(p + 394, GetCloseTimeDisable4051());
    PutU16(p + 396, GetCloseTimeEnd());
    p[398] = static_cast<uint8_t>(hdrActive.shift);
    p[399] = static_cast<uint8_t>((m_hdrParam12.flagC << 3) + (m_hdrParam10.flagC ? 4 : 0) +
                                  (m_hdrParam8.flagC ? 2 : 0) + (hdrActive.flagC ? 1 : 0));
    PutU32(p + 400, m_hdrParam8.peak);
    p[404] = static_cast<uint8_t>(m_hdrParam8.shift);
    p[405] = m_decodingChipOption2;
    p[406] = 0;
    p[407] = m_bIncreaseRefresh ? 1 : 0;
    PutU32(p + 408, m_hdrParam10.peak);
    p[412] = static_cast<uint8_t>(m_hdrParam10.shift);
    // The flag takes bit 0 and m_imageByte4 the upper seven bits, so the flag has to be 0 or 1 and
    // a byte value above 127 loses its top bit.
    p[413] = static_cast<uint8_t>((m_imageByte4 << 1) | m_sc6618MultiFlag);
    std::memcpy(p + 414, m_dataSwap + 64, 64);
    p[478] = m_inputFrameRateIndex;
    // 24 to 31 is 0x18 with any low three bits, so the test also holds when bit 0 carries the 8 ns
    // switch. For other decoding chips bits 0 and 6 of flags2 are written as 0, even if the
    // members are set.
    const bool kind18 = m_decodingChip >= 24 && m_decodingChip <= 31;
    uint32_t flags2 = 0;
    flags2 |= (kind18 && m_bIsICND2019) ? 1u : 0u;
    flags2 |= (m_imageByte5 ? 1u : 0u) << 1;
    flags2 |= (m_gammaCalcMethod == 2 ? 1u : 0u) << 3;
    flags2 |= (m_gammaCalcMethod == 1 ? 1u : 0u) << 4;
    flags2 |= (m_bUsePS ? 1u : 0u) << 5;
    flags2 |= ((kind18 && m_bIsVOD5958) ? 1u : 0u) << 6;
    flags2 |= (m_bSeparate12 ? 1u : 0u) << 7;
    flags2 |= (m_hdrParam12.flagA ? 1u : 0u) << 8;
    flags2 |= (m_basicByteF ? 1u : 0u) << 9;
    flags2 |= ((chip == 116 && (GetLockRefresh() & 1)) ? 1u : 0u) << 10;
    flags2 |= (GetIsAdjustFrameRate() ? 1u : 0u) << 11;
    flags2 |= (m_chipFlag2 ? 1u : 0u) << 12;
    PutU32(p + 479, flags2);
    PutU16(p + 483, m_hx8864GammaReserve);
    for (int i = 0; i < 3; ++i) {
        // One word per colour: the maximum in the low 24 bits and the start in the top 8. A
        // maximum of 4095 with a start of 16 gives 0x10000FFF. Larger values are cut to those
        // widths, and ApplyRecord unpacks them as non-negative numbers.
        const uint32_t v = (static_cast<uint32_t>(m_showDefaultMaxGamma[i]) & 0x00FFFFFFu) |
                           (static_cast<uint32_t>(m_showDefaultStartGamma[i]) << 24);
        PutU32(p + 485 + 4 * i, v);
    }
    p[497] = m_imageByte2;
    PutU16(p + 498, m_gclkRatioA);
    PutU16(p + 500, m_gclkRatioB);
    PutU32(p + 502, m_bGclkRatio ? 1u : 0u);
    p[506] = m_gclkRatioMode;
    p[507] = m_independentPhase;
    PutF32(p + 508, m_scanScaleRatio);
    PutU32(p + 512, m_hdrParam12.peak);
    PutU16(p + 516, m_hdrParam12.shift);
    p[518] = m_toneMapping;
    p[519] = 0;
    // The high bytes of both chip types lie far from the low ones at 58 and 237. Type 263 (0x0107)
    // is stored as 7 at 58 and 1 at 520. Code that reads the type from a record has to join the
    // two.
    p[520] = static_cast<uint8_t>(chip >> 8);
    p[521] = static_cast<uint8_t>(chipEx >> 8);
    std::memcpy(p + 522, m_ls9736CustomEx.data, 64);
    p[586] = m_shiftTime;
    // Bytes 587-767 are fixed content set by the record's constructor.
}

// ======================================================================
// Parameter file image
// ======================================================================

namespace {

// Kind identifiers in GUID byte order.
const uint8_t kTagBasic[16] = {0xCB, 0x3A, 0x3F, 0x21, 0x52, 0x07, 0x3D, 0x45,
                               0xA8, 0xD6, 0x08, 0x43, 0x5F, 0x7A, 0x6C, 0xD5};
const uint8_t kTagBasicEx[16] = {0x20, 0x20, 0x19, 0xBE, 0x74, 0x23, 0x43, 0x45,
                                 0xB1, 0xC7, 0x93, 0x03, 0x9B, 0x83, 0xAE, 0xAB};
// SaveToBuffer writes kTagBasic for a plain body and kTagBasicEx for a compressed one. This third
// tag is accepted by LoadHeadFromBuffer and handled like kTagBasic, with a plain body from offset
// 20.
const uint8_t kTagRcvFile[16] = {0x8B, 0x2D, 0xA6, 0x43, 0xE9, 0xCB, 0xE2, 0x43,
                                 0x9B, 0xB4, 0xE7, 0xA3, 0xB3, 0xE6, 0xC3, 0x0D};

// Compared with the length GetFileLength works out, not with the finished image. For an ordinary
// chip with no optional blocks that length is 21240 plus 3 per pixel: a 32 x 32 module gives 24312
// and stays plain, a 64 x 64 one gives 33528 and is compressed.
constexpr uint32_t kCompressAbove = 28673;
// Not a limit that refuses a save: SaveToBuffer only sets m_bParamOverLoad when the finished
// image, after any compression, is larger than this.
constexpr uint32_t kOverLoad = 159732;
// Largest body an image may announce: every block at its largest, with a
// generous margin; a compressed header that claims more is refused.
constexpr uint32_t kMaxBody = 16u << 20;

// The image's little-endian readers are the shared ones.
constexpr uint16_t (*GetU16)(const uint8_t*) = rcvpack::GetLE16;
constexpr uint32_t (*GetU32)(const uint8_t*) = rcvpack::GetLE32;
// Copies the bit pattern unchanged, so NaN and infinity from an image come through and the callers
// have to check for them.
float GetF32(const uint8_t* p) {
    const uint32_t v = GetU32(p);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

// Appends blocks to a byte vector.
class CBlockWriter {
public:
    // The writer only refers to the vector, which has to outlive it.
    explicit CBlockWriter(std::vector<uint8_t>& out) : m_out(out) {}
    // Starts a block of total length len (head included); returns its content.
    uint8_t* Begin(uint32_t len, uint8_t type, uint8_t version = 10) {
        const std::size_t at = m_out.size();
        // New bytes are zeroed, so gaps that a caller leaves in a block are stored as 0. The
        // resize may move the storage: a pointer from an earlier Begin must not be used after the
        // next one.
        m_out.resize(at + len, 0);
        uint8_t* b = m_out.data() + at;
        // The head has only 16 bits for the length. A longer block wraps, 70000 becoming 4464, so
        // blocks that can grow that large carry a 32-bit length in their content as well.
        PutU16(b, static_cast<uint16_t>(len));
        b[2] = version;
        b[3] = type;
        return b;
    }

private:
    std::vector<uint8_t>& m_out;
};

}  // namespace

// Adds up the blocks BuildBody will write under the same conditions, plus 24 bytes of file head
// and checksum (16 + 4 + 4). SaveToBuffer demands this much room in advance, so a block added to
// BuildBody has to be counted here too. The 774 are the record (768) and the head of the pixel
// block (6).
uint32_t CHWParamRcvGeneral::GetFileLength(bool withFileHeader) {
    // The area is reduced to 16 bits here and in BuildBody alike; the two must use the same
    // number. Widening to 32 bits first keeps the product of two 16-bit sides from overflowing an
    // int.
    const uint32_t e = static_cast<uint16_t>(uint32_t{m_moduleWidth} * m_moduleHeight);
    const int video = GetVideoSoureBit();
    uint32_t n = (withFileHeader ? 24 : 0) + 774;
    if (m_voidPointMode != 0) n += 4112;
    n += e < 16384 ? 3 * e : 49152;
    if (video == 4)
        n += 36868 * ((IsUseModifiedGamma12bit() ? 1 : 0) + (m_bHdrEdited12 ? 1 : 0) +
                      (m_bHlgEdited12 ? 1 : 0));
    if (video == 2 || video == 4)
        n += 9220 * ((IsUseModifiedGamma10bit() ? 1 : 0) + (m_bHdrEdited10 ? 1 : 0) +
                     (m_bHlgEdited10 ? 1 : 0));
    n += 2308 *
         ((IsUseModifiedGamma8bit() ? 1 : 0) + (m_bHlgEdited8 ? 1 : 0) + (m_bHdrEdited8 ? 1 : 0));
    if (m_bCustomScanTable) n += 1028;
    if (IsSC6660SeriesChip() || IsSC6618SeriesChip())
        n += 2052;
    else if (IsLS9935Type())
        n += 4100;
    else if (IsSC6618MultiChip())
        n += 2052;
    if (IsSC6618MultiChip()) n += 8197;
    if (m_bCustomModulePos && m_customModulePosCount > 0)
        n += 10 * std::min<uint32_t>(m_customModulePosCount, 64) + 12;
    // The cabinet block takes 36 bytes; custom ID 25 adds block 0x82 with 68, which makes 104.
    n += m_customID == 25 ? 104 : 36;
    // 297 is the sum of the fixed blocks 0x83 (14), 0x89 (14), 0x86 (9) and 0x8A (260). A
    // multi-register chip adds block 0x84 with another 260.
    n += IsMultiRegisterChip() ? 557 : 297;
    if (IsSupportNewColorExchange() && IsHasColorExchange()) n += 286;
    // 7553 covers the void-line block (4100), the remap block (2595), the cabinet layout block
    // (274) and the 8-bit control points (584); 10-bit video adds 584 more. 12556 is two gamma
    // calibration tables of 6148 and the geometry block of 260.
    n += (video == 2 ? 8137 : 7553) + 12556;
    if (IsXM11202GSeries()) n += 3 * static_cast<uint32_t>(m_xm11202gRegData->data.size()) + 8;
    if (m_chipFlag2) n += 4109;
    if (m_cabinetKind == 1 && m_pMultiModule)
        n += static_cast<uint32_t>(m_pMultiModule->GetMulti_ModuleInfoBufLen()) + 84;
    else if (m_cabinetKind == 2 && m_pShapeModule)
        n += static_cast<uint32_t>(m_pShapeModule->GetNeedBlockLen()) + 45;
    return n;
}

// Tells whether block 0x84 holds the plus registers in the exchanged colour order. BuildBody and
// ApplyRecord both ask it, so a save and a load decide alike as long as the chip type and colour
// sources are the same.
bool CHWParamRcvGeneral::IsIcn2055PlusInCardOrder() {
    return IsSupportNewColorExchange() && IsHasColorExchange() && IsICN2055Series() &&
           !IsICN2076Series();
}

// Changes the 180 bytes in place. BuildBody passes the copy inside the image and ApplyRecord a
// local copy, so the configuration's own registers are not altered by the exchange.
void CHWParamRcvGeneral::ExchangeIcn2055Plus(uint8_t* plus) {
    // The exchange works on the register-plus pack, whose bytes 4-183 are
    // these 180 bytes.
    SChipCustomPlusParamPack pack{};
    std::memcpy(pack.data + 4, plus, 180);
    CSendAndSaveRcvParam packs(this);
    packs.ExchangeICN2055RegWhenColorChanged(&pack);
    packs.ExchangeICN2055RegWhenColorChangedEx(&pack);
    std::memcpy(plus, pack.data + 4, 180);
}

// Moves three big-endian register words of the record, at 124, 228 and 230, between configuration
// order and card order. It reads m_serialType, m_colorSource and the chip type from this object,
// so on a load these must have been taken from the record first. For other chips or serial types
// the record is left alone.
void CHWParamRcvGeneral::ExchangeThirdRegWhenLoadAndSaveFile(SRcvParamBasic& record, bool load) {
    if (!CChipTypeClassify(this).IsNeedExChangeReg3() || m_serialType != 0) return;
    uint8_t* r = record.data;
    uint8_t* where[4] = {nullptr, r + 124, r + 228, r + 230};  // positions 1, 2, 3
    uint16_t value[4] = {0, static_cast<uint16_t>(Be16(where[1])),
                         static_cast<uint16_t>(Be16(where[2])),
                         static_cast<uint16_t>(Be16(where[3]))};
    // Source 0 means position 3, source 1 position 2 and source 2 position 1. Sources 0, 1, 2 give
    // 3, 2, 1, so a save moves the word at 124 to 230, the one at 230 to 124, and leaves 228.
    // Source 3 gives position 0, which is skipped.
    int p[3];
    for (int k = 0; k < 3; ++k) p[k] = 3 - m_colorSource[k];
    if (!load) {
        // A to p(0), B to p(1), C to p(2), all read before writing.
        for (int k = 0; k < 3; ++k)
            if (p[k] >= 1 && p[k] <= 3) PutBE16(where[p[k]], value[k + 1]);
    } else {
        // The reverse of the branch above: word k + 1 is fetched from the position where the save
        // put it. Because the values were read before, overlapping moves do not disturb each
        // other.
        for (int k = 0; k < 3; ++k)
            if (p[k] >= 1 && p[k] <= 3) PutBE16(where[k + 1], value[p[k]]);
    }
}

// Clamps record bytes 207 to 209, which are bytes 7 to 9 of the chip control block at 200, into
// the range for the chip. For chip 193 a 5 becomes 20 and a 230 becomes 200. It has to run before
// ApplyRecord copies that block, and takes the chip from the record instead of from the members.
void CHWParamRcvGeneral::MakeCurrentOfDeadPixcelValid(SRcvParamBasic& record) {
    uint8_t* r = record.data;
    const int chip = r[58] | (r[520] << 8);
    const int chipEx = r[237] | (r[521] << 8);
    int lo, hi;
    if (chip == 193 || chip == 194) {
        lo = 20;
        hi = 200;
    } else if (chip == 116) {
        lo = 25;
        hi = 255;
    } else if (chip == 229) {
        if (chipEx == 115 || chipEx == 88) {
            lo = 25;
            hi = 255;
        } else {
            lo = 17;
            hi = 254;
        }
    } else {
        return;
    }
    for (int i = 207; i <= 209; ++i)
        r[i] = static_cast<uint8_t>(std::max(lo, std::min<int>(hi, r[i])));
}

// Appends the blocks one after another. The loader finds them by type, so optional ones are simply
// left out. Only a shaped-module save can fail here; the body is then incomplete and SaveToBuffer
// drops it.
uint32_t CHWParamRcvGeneral::BuildBody(std::vector<uint8_t>& body) {
    CBlockWriter w(body);
    RefreshModuleHeadCopy();
    HR_GetHighRefreshStyle();
    SRcvParamBasic rec;
    FillBasicRecord(rec);
    // The reader takes a multi-module cabinet's kind from this byte; without
    // it such a configuration would reload as an ordinary one.
    rec.data[589] = m_cabinetKind == 1 ? 1 : 0;
    // Works on the local record, so the configuration keeps its own register order while the image
    // gets the card's.
    ExchangeThirdRegWhenLoadAndSaveFile(rec, false);
    std::memcpy(w.Begin(768, 0x01), rec.data, 768);

    const int video = GetVideoSoureBit();
    if (m_voidPointMode != 0) {
        uint8_t* b = w.Begin(4112, 0x04);
        PutU32(b + 4, m_voidPointMode);
        PutU32(b + 8, m_voidPointParam[0]);
        PutU32(b + 12, m_voidPointParam[1]);
        std::memcpy(b + 16, m_voidPointMap, 4096);
    }
    // Writes a table as one block; size is that of the content, and the four bytes of head are
    // added here.
    auto table = [&w](uint8_t type, const uint8_t* t, uint32_t size) {
        std::memcpy(w.Begin(size + 4, type) + 4, t, size);
    };
    // Tables of 12 bits are saved only for 12-bit video and those of 10 bits for 10-bit and 12-bit
    // video, while the record's edited flags are written in each mode. On loading, a flag without
    // its block makes ApplyTables use the calculated table.
    if (video == 4) {
        if (m_bHdrEdited12) table(0x97, m_pHdr12Edit, kGamma12Size);
        if (m_bHlgEdited12) table(0x98, m_pHlg12Edit, kGamma12Size);
        if (IsUseModifiedGamma12bit()) table(0x96, m_pGamma12Edit, kGamma12Size);
    }
    if (video == 2 || video == 4) {
        if (m_bHdrEdited10) table(0x87, m_pHdr10Edit, kGamma10Size);
        if (m_bHlgEdited10) table(0x93, m_pHlg10Edit, kGamma10Size);
        if (IsUseModifiedGamma10bit()) table(0x0A, m_pGamma10Edit, kGamma10Size);
    }
    if (m_bHdrEdited8) table(0x88, m_pHdr8Edit, kGamma8Size);
    if (m_bHlgEdited8) table(0x94, m_pHlg8Edit, kGamma8Size);
    if (IsUseModifiedGamma8bit()) {
        // The first 384 three-byte entries are split: bytes 0 and 1 go in pairs to 0-767 and byte
        // 2 goes to 768-1151. Entry 1 (t[3], t[4], t[5]) lands at c[2], c[3] and c[769]. The
        // second half of the table is copied as it is. ApplyTables reverses this.
        uint8_t* c = w.Begin(2308, 0x08) + 4;
        const uint8_t* t = m_pGamma8Edit;
        for (int i = 0; i < 384; ++i) {
            c[2 * i] = t[3 * i];
            c[2 * i + 1] = t[3 * i + 1];
            c[768 + i] = t[3 * i + 2];
        }
        std::memcpy(c + 1152, t + 1152, 1152);
    }
    {
        uint8_t* c = w.Begin(4100, 0x8D) + 4;
        // The two middle quarters change places. Doing so twice restores the order, which is why
        // ApplyTables uses the same list.
        static const int kOrder[4] = {0, 2, 1, 3};
        for (int q = 0; q < 4; ++q)
            std::memcpy(c + 1024 * q, m_pVoidLineData + 1024 * kOrder[q], 1024);
    }
    table(0x91, m_pGammaCaliGray, 6144);
    table(0x95, m_pGammaCaliDelta, 6144);
    {
        // The content is 2576 bytes from 4, 8 from 2580 and 3 from 2592. Bytes 2588 to 2591 stay
        // 0.
        uint8_t* b = w.Begin(2595, 0x8E);
        std::memcpy(b + 4, m_pRemapBlock, 2576);
        std::memcpy(b + 2580, m_remapHead, 8);
        std::memcpy(b + 2592, m_pRemapTail, 3);
    }
    if (m_bCustomScanTable) table(0x10, m_customScanTable.data, 1024);
    if (m_bCustomModulePos && m_customModulePosCount > 0) {
        const uint32_t n = std::min<uint32_t>(m_customModulePosCount, 64);
        uint8_t* b = w.Begin(12 + 10 * n, 0x81);
        b[4] = static_cast<uint8_t>(n);
        std::memcpy(b + 12, m_customModulePos, 10 * n);
    }
    {
        // This block is written even for a module with no pixels, since Read refuses a body
        // without type 0x03. Each pixel takes three bytes: a 16-bit position and the scan line.
        const uint32_t e = static_cast<uint16_t>(uint32_t{m_moduleWidth} * m_moduleHeight);
        const uint32_t n = std::min<uint32_t>(e, kPixelSequenceCount);
        uint8_t* b = w.Begin(6 + 3 * n, 0x03);
        PutU16(b + 4, static_cast<uint16_t>(n));
        for (uint32_t i = 0; i < n; ++i) {
            PutU16(b + 6 + 3 * i, m_pixelSequence[i].pos);
            b[6 + 3 * i + 2] = m_pixelSequence[i].scanLine;
        }
    }
    {
        uint8_t* b = w.Begin(36, 0x07);
        // Copying starts at byte 2, so version and type in the head come from the stored block and
        // only the length comes from Begin.
        std::memcpy(b + 2, m_cabinetInfoBlock + 2, 34);
    }
    // At most one of these four blocks is written: the chip type and an existing library object
    // must both match. Without the library object the block is missing, and the image is then
    // shorter than GetFileLength said.
    if (m_pSC6660Lib && IsSC6660SeriesChip()) {
        m_pSC6660Lib->GetConfigBuffer(w.Begin(2052, 0x05) + 4, 2048);
    } else if (m_pSC6618Lib && IsSC6618SeriesChip()) {
        m_pSC6618Lib->GetConfigBuffer6618(w.Begin(2052, 0x06) + 4, 2048);
    } else if (m_pSC6618MultiLib && IsLS9935Type()) {
        m_pSC6618MultiLib->GetConfigBuffer6618Multi(w.Begin(4100, 0x8B) + 4, 4096);
    } else if (m_pSC6618MultiLib && IsSC6618MultiChip()) {
        m_pSC6618MultiLib->GetConfigBuffer6618Multi(w.Begin(2052, 0x09) + 4, 2048);
    }
    if (m_pSC6618MultiLib && IsSC6618MultiChip()) {
        // The library reports the lengths of up to four parts and their
        // number; the image is their sum, and this block keeps what follows
        // the first part (the part the block before it holds).
        int lengths[4] = {};
        int count = 0;
        m_pSC6618MultiLib->GetGenParamBufLen6618Multi(4, lengths, &count);
        // Negative lengths count as 0 and the sum is capped at 1 MiB before it is used to
        // allocate. The wide type keeps the addition itself from overflowing.
        long long sum = 0;
        for (int i = 0; i < std::min(count, 4); ++i) sum += lengths[i] > 0 ? lengths[i] : 0;
        const int total = static_cast<int>(std::min<long long>(sum, 1 << 20));
        const int start = lengths[0];
        std::vector<uint8_t> all(static_cast<std::size_t>(total) + 1, 0);
        if (total > 0) m_pSC6618MultiLib->GetConfigBuffer6618Multi(all.data(), total);
        uint8_t* c = w.Begin(8197, 0x85) + 4;
        // For parts of 2048 and 8192 bytes the total is 10240 and the start 2048, so 8192 bytes
        // are copied and the last of the block's 8193 stays 0. If there is nothing after the first
        // part, the block is written as zeros.
        if (start >= 0 && start < total)
            std::memcpy(c, all.data() + start,
                        static_cast<std::size_t>(std::min(total - start, 8193)));
    }
    if (IsXM11202GSeries()) {
        const auto& list = m_xm11202gRegData->data;
        const uint32_t m = static_cast<uint32_t>(std::min<std::size_t>(list.size(), 21843));
        uint8_t* b = w.Begin(8 + 3 * m, 0xD1);
        PutU16(b + 6, static_cast<uint16_t>(m));
        for (uint32_t i = 0; i < m; ++i) {
            PutU16(b + 8 + 3 * i, m_xm11202gRegData->GetRegAddr(static_cast<int>(i)));
            b[8 + 3 * i + 2] = m_xm11202gRegData->GetRegValue(static_cast<int>(i));
        }
    }
    if (m_chipFlag2) {
        uint8_t* b = w.Begin(4109, 0xD3);
        // Byte 1 of the chip block is not stored, so the content after it moves: bytes 2-9 go to
        // 5-12 and the 4096 bytes from 10 go to 13. ApplyTables uses the same offsets in reverse.
        b[4] = m_pChipBlock[0];
        for (int k = 0; k < 4; ++k) {
            b[5 + 2 * k] = m_pChipBlock[2 + 2 * k];
            b[6 + 2 * k] = m_pChipBlock[3 + 2 * k];
        }
        std::memcpy(b + 13, m_pChipBlock + 10, 4096);
    }
    if (m_cabinetKind == 1 && m_pMultiModule) {
        const uint32_t d = static_cast<uint32_t>(m_pMultiModule->GetMulti_ModuleInfoBufLen());
        uint8_t* b = w.Begin(84 + d, 0xD5);
        // The 32-bit size of the module data. Read relies on this field alone, because 84 + d may
        // not fit the head's 16 bits.
        PutU32(b + 4, d);
        PutU16(b + 8, static_cast<uint16_t>(m_pMultiModule->GetModuleTypeInfoCount()));
        // The count of the records the block holds, so that it loads again.
        PutU16(b + 10, static_cast<uint16_t>(m_pMultiModule->GetInitedModuleRectInfoCount()));
        b[12] = m_cabinetRotation;
        PutU16(b + 13, static_cast<uint16_t>(m_cabinetA));
        b[15] = static_cast<uint8_t>(m_cabinetB);
        if (d > 0) m_pMultiModule->SaveMulti_ModuleInfoToBlock(b + 84);
    } else if (m_cabinetKind == 2 && m_pShapeModule) {
        // The block carries the configuration's rotation in its header.
        m_pShapeModule->SetCabinetRotationAngle(m_cabinetRotation);
        // The manager writes into a buffer of its own first, so a failure adds no half-filled
        // block to the body. Its output is then copied over the head from Begin too, so length,
        // version and type are the ones the manager wrote.
        int len = m_pShapeModule->GetNeedBlockLen();
        std::vector<uint8_t> own(static_cast<std::size_t>(len), 0);
        const uint32_t rc = m_pShapeModule->SaveBufToBuffer(own.data(), len);
        if (rc != 0) return rc;
        std::memcpy(w.Begin(static_cast<uint32_t>(len), 0xD0), own.data(),
                    static_cast<std::size_t>(len));
    }
    if (m_customID == 25) {
        uint8_t* b = w.Begin(68, 0x82);
        std::memcpy(b + 4, m_eepromBlockA, 12);
    }
    std::memcpy(w.Begin(14, 0x83) + 4, m_eepromBlockB, 9);
    std::memcpy(w.Begin(14, 0x89) + 4, m_eepromBlockC, 9);
    w.Begin(9, 0x86)[4] = m_switchStatus;
    {
        uint8_t* b = w.Begin(260, 0x8A);
        PutU32(b + 4, m_eepromWord2);
        PutU16(b + 8, m_eepromHalf);
        b[10] = m_eepromByteA;
        b[11] = m_eepromByteB;
        PutU16(b + 12, m_eepromWordB);
        b[14] = m_imageByte1;
        b[15] = GetAdjustBaseDACParam();
        b[16] = m_imageByte6;
        b[17] = m_imageByte3;
        b[18] = GetAdjustPercentDACParam();
        // The sizes with void lines are written for the image only. On loading, ApplyTables does
        // not read them but works them out again from the void-line data and the card size.
        PutU16(b + 20, m_maxHeightWithVoid);
        PutU16(b + 22, m_maxWidthWithVoid);
        b[26] = m_bGammaCalibration;
        b[27] = m_screenShake;
        b[32] = m_eepromFloats.lead;
        for (int i = 0; i < 6; ++i) {
            // Fractions of 65535; a value outside 0..1 saturates, NaN gives 0.
            const float v = m_eepromFloats[i] * 65535.0f;
            // The fraction is cut, not rounded: 0.75 gives 49151 and 0.35 gives 22937, the numbers
            // the loader uses as its defaults.
            PutU16(b + 33 + 2 * i, !(v > 0.0f)     ? 0
                                   : v >= 65535.0f ? 65535
                                                   : static_cast<uint16_t>(v));
        }
        b[45] = m_eepromByteD;
        const uint16_t tail[4] = {89, 127, 191, 229};
        for (int i = 0; i < 4; ++i) PutU16(b + 63 + 2 * i, tail[i]);
    }
    if (IsMultiRegisterChip()) {
        // The content is 180 bytes of plus registers followed by 76 of decode parameters, filling
        // the block exactly. The exchange comes after the copy and changes the image only.
        uint8_t* b = w.Begin(260, 0x84);
        std::memcpy(b + 4, m_chipCustomPlus.data, 180);
        std::memcpy(b + 184, m_pDecodeParam->data, 76);
        if (IsIcn2055PlusInCardOrder()) ExchangeIcn2055Plus(b + 4);
    }
    if (IsSupportNewColorExchange() && IsHasColorExchange()) {
        // Holds the registers in the configuration's own order, next to the exchanged ones in the
        // record and in block 0x84. When this block is present ApplyRecord takes it and does no
        // exchange. Its content ends at byte 210, and the rest stays 0.
        uint8_t* b = w.Begin(286, 0x8C, 0);
        std::memcpy(b + 4, GetChipCustom().data, 16);
        std::memcpy(b + 20, GetChipCustomEX().data, 4);
        std::memcpy(b + 24, GetChipGrobalConfig().data, 6);
        std::memcpy(b + 30, GetChipCustomPlus().data, 180);
    }
    {
        // The key has 50 bytes and the file name 100. A text that fills its field has no
        // terminator, so the loader measures it with a bounded length. At most 100 positions are
        // written.
        uint8_t* b = w.Begin(274, 0xCD);
        b[4] = m_bRcvsInCabinet ? 1 : 0;
        b[5] = m_rcvsInCabinetCols;
        b[6] = m_rcvsInCabinetRows;
        std::memcpy(b + 7, m_rcvsInCabinetKey.data(),
                    std::min<std::size_t>(50, m_rcvsInCabinetKey.size()));
        std::memcpy(b + 57, m_rcvsInCabinetFile.data(),
                    std::min<std::size_t>(100, m_rcvsInCabinetFile.size()));
        const int n = std::min(100, m_rcvsInCabinetCols * m_rcvsInCabinetRows);
        std::memcpy(b + 157, m_rcvsInCabinetPos, static_cast<std::size_t>(n));
        std::memcpy(b + 257, m_rcvsInCabinetRect, 16);
        b[273] = m_rcvsInCabinetIndex;
    }
    // Content of 516 bytes in a block of 584, the rest being 0. The 10-bit points are saved for
    // 10-bit video only; a load without their block sets the counts to 0.
    std::memcpy(w.Begin(584, 0x8F, 0) + 4, m_gammaCtrlPt8, 516);
    if (video == 2) std::memcpy(w.Begin(584, 0x92, 0) + 4, m_gammaCtrlPt10, 516);
    {
        uint8_t* b = w.Begin(260, 0xCA);
        // The module geometry in full 16-bit fields. The record has only one byte for some of
        // them, the width and height among them, so a width of 320 can be restored only from this
        // block. ApplyRecord prefers it when it is there.
        const uint16_t geo[6] = {m_moduleWidth,    m_moduleHeight,    m_scanGroupFlag,
                                 m_voidPointCount, m_moduleVoidCount, m_moduleSideFlags};
        for (int i = 0; i < 6; ++i) PutU16(b + 4 + 2 * i, geo[i]);
    }
    return 0;
}

// On entry length is the room in buffer, on success the size of the image; on failure both are
// left as they were. Without a file header the result is the bare body with no tag and no
// checksum, which LoadBufFromBuffer takes and LoadFromBuffer refuses.
uint32_t CHWParamRcvGeneral::SaveToBuffer(uint8_t* buffer, int& length, bool withFileHeader) {
    const uint32_t need = GetFileLength(withFileHeader);
    // The room is checked against the uncompressed length, even where the compressed image would
    // turn out smaller.
    if (!buffer || length < 0 || static_cast<uint32_t>(length) < need) return 0xE083101Au;
    std::vector<uint8_t> body;
    body.reserve(need);
    const uint32_t built = BuildBody(body);
    if (built != 0) return built;
    std::vector<uint8_t> image;
    if (!withFileHeader) {
        image = body;
    } else if (need < kCompressAbove) {
        image.resize(20);
        std::memcpy(image.data(), kTagBasic, 16);
        PutU32(image.data() + 16, 4);
        image.insert(image.end(), body.begin(), body.end());
    } else {
        // compressBound gives the largest size zlib can need for this input, so the output buffer
        // does not limit the compression.
        uLongf c = compressBound(static_cast<uLong>(body.size()));
        std::vector<uint8_t> z(c);
        if (compress(z.data(), &c, body.data(), static_cast<uLong>(body.size())) != Z_OK)
            return 0x80000008u;
        // 36 is the 32-byte header plus the 4-byte checksum appended below.
        if (static_cast<uint64_t>(length) < c + 36) return 0xE0830004u;
        image.resize(32);
        std::memcpy(image.data(), kTagBasicEx, 16);
        PutU32(image.data() + 16, 4);
        // Both sizes are stored because the loader needs them: the compressed one must match the
        // image length exactly, and the original one gives the size of the buffer to unpack into.
        PutU32(image.data() + 20, static_cast<uint32_t>(c));
        PutU32(image.data() + 24, static_cast<uint32_t>(body.size()));
        image.insert(image.end(), z.begin(), z.begin() + static_cast<std::ptrdiff_t>(c));
    }
    if (withFileHeader) {
        // The checksum covers everything before it, header included, so it has to be worked out
        // after the sizes are in place and appended last.
        const uint32_t crc = ImageCrc32(image.data(), image.size());
        uint8_t t[4];
        PutU32(t, crc);
        image.insert(image.end(), t, t + 4);
    }
    if (image.size() > static_cast<std::size_t>(length)) return 0xE0830004u;
    std::memcpy(buffer, image.data(), image.size());
    length = static_cast<int>(image.size());
    m_bParamOverLoad = image.size() > kOverLoad;
    return 0;
}

uint32_t CHWParamRcvGeneral::SaveToFile(const char* path) {
    if (!path || !*path) return 0xE0830012u;
    // The extra 64 bytes leave room for the longer header and for the little that compression can
    // add to data it cannot shrink. SaveToBuffer then sets len to the true size, and only that
    // much is written.
    int len = static_cast<int>(GetFileLength(true)) + 64;
    std::vector<uint8_t> image(static_cast<std::size_t>(len));
    const uint32_t rc = SaveToBuffer(image.data(), len, true);
    if (rc != 0) return rc;
    // A failed save keeps the old file (see ReplaceFile).
    if (!rcvfile::ReplaceFile(path, image.data(), static_cast<std::size_t>(len)))
        return 0xE0830012u;
    return 0;
}

// Reads the whole file into memory and hands it to LoadFromBuffer with the chip libraries enabled.
// Each early return closes the file first, and nothing in the configuration has been changed by
// then.
uint32_t CHWParamRcvGeneral::LoadFromFile(const char* path) {
    if (!path) return 0xE0830012u;
    FILE* f = std::fopen(path, "rb");
    if (!f) return 0xE0830012u;
    if (std::fseek(f, 0, SEEK_END) != 0) {
        std::fclose(f);
        return 0xE0830012u;
    }
    const long size = std::ftell(f);
    if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return 0xE0830012u;
    }
    // 25 bytes is the plain head of 20, the checksum of 4 and at least one byte of body.
    if (size < 25) {
        std::fclose(f);
        return 0xE0830010u;
    }
    // Checked before the allocation, so a huge file is refused without reserving memory for it.
    if (static_cast<unsigned long>(size) > kMaxBody + 64) {
        std::fclose(f);
        return 0xE0830010u;
    }
    std::vector<uint8_t> data(static_cast<std::size_t>(size));
    const std::size_t got = std::fread(data.data(), 1, data.size(), f);
    std::fclose(f);
    if (got != data.size()) return 0xE0830012u;
    return LoadFromBuffer(data.data(), static_cast<uint32_t>(data.size()), false);
}

// Checks tag, checksum and sizes without reading the body. length is the image size on entry. For
// a compressed image it leaves as the unpacked size plus 32; otherwise it is unchanged. compressed
// is set only once the checksum has matched.
uint32_t CHWParamRcvGeneral::LoadHeadFromBuffer(const uint8_t* buffer, uint32_t& length,
                                                bool& compressed) {
    if (!buffer || length < 24) return 0xE0830010u;
    const bool basic = std::memcmp(buffer, kTagBasic, 16) == 0;
    const bool ex = std::memcmp(buffer, kTagBasicEx, 16) == 0;
    const bool rcv = std::memcmp(buffer, kTagRcvFile, 16) == 0;
    if (!basic && !ex && !rcv) return 0xE0830010u;
    // The last four bytes hold the checksum of all those before them. The minimum of 24 tested
    // above keeps length - 4 from wrapping.
    if (ImageCrc32(buffer, length - 4) != GetU32(buffer + length - 4)) return 0xE0830015u;
    compressed = ex;
    if (ex) {
        // The stored sizes must agree with the image: C bytes of stream
        // between the 32-byte header and the checksum, and a plausible U.
        if (length < 36) return 0xE0830010u;
        const uint32_t c = GetU32(buffer + 20);
        const uint32_t u = GetU32(buffer + 24);
        // An image of 10036 bytes must announce exactly 10000 of stream. A body of 0 or of more
        // than kMaxBody is refused before LoadFromBuffer allocates for it.
        if (c != length - 36 || u == 0 || u > kMaxBody) return 0xE0830010u;
        length = u + 32;
    }
    return 0;
}

uint32_t CHWParamRcvGeneral::LoadFromBuffer(const uint8_t* buffer, uint32_t length,
                                            bool skipChipLibrary) {
    uint32_t reported = length;
    bool compressed = false;
    const uint32_t rc = LoadHeadFromBuffer(buffer, reported, compressed);
    if (rc != 0) return rc;
    if (compressed) {
        const uint32_t c = GetU32(buffer + 20);
        const uint32_t u = GetU32(buffer + 24);
        std::vector<uint8_t> body(u);
        uLongf out = u;
        // The unpacked size must equal the announced one, as the body is then read up to u bytes.
        if (uncompress(body.data(), &out, buffer + 32, c) != Z_OK || out != u) return 0xE0830010u;
        return LoadBufFromBuffer(body.data(), u, skipChipLibrary);
    }
    // The length passed on still includes the checksum. That does no harm, because Read stops as
    // soon as four bytes or fewer remain.
    return LoadBufFromBuffer(buffer + 20, length - 20, skipChipLibrary);
}

// The blocks of an image body, read and checked before anything is applied.
// A block is looked at where it lies in the body; one that is short, comes
// twice or is changed on the way is copied over its default content.
struct CHWParamRcvGeneral::SImageBlocks {
    // Only a pointer into the body, so the body has to stay in memory until ApplyBlocks has
    // finished.
    struct SView {
        const uint8_t* p = nullptr;
        uint32_t len = 0;
        explicit operator bool() const { return p != nullptr; }
    };
    // Starts with the constructor's defaults, which show through where the image's record is
    // short.
    SRcvParamBasic record;
    uint8_t version = 10;
    // present is set for each type that was read, unknown ones included. seen is set only for a
    // kept block that was long enough to be used where it lies, and own is filled once a copy was
    // needed.
    bool present[256] = {};
    const uint8_t* seen[256] = {};
    std::vector<uint8_t> own[256];
    SView pixels, positions, xm, legacy;
    std::vector<SView> cabinets;  // multi-module and shaped blocks, in order
    uint8_t shapeRotation = 0;
    // These cabinet values come from the last multi-module block read; without one, the rotation
    // is 0 and both numbers are 1.
    uint8_t cabRotation = 0;
    uint32_t cabA = 1, cabB = 1;

    bool Has(uint8_t type) const { return present[type]; }
    // The block as the loader reads it: at least its kept size.
    const uint8_t* Block(uint8_t type) const;
    // A copy of the block that may be changed.
    uint8_t* Own(uint8_t type);
    uint32_t Read(const uint8_t* body, uint32_t length);

private:
    void Keep(uint8_t type, const uint8_t* b, uint32_t l);
};

namespace {

// The size of the zero default. Own copies KeptSize bytes out of it, so it must not be smaller
// than the largest entry of kSizes: 4 bytes of head and a 12-bit table of 36864.
constexpr std::size_t kLargestKeptBlock = 36868;

// Size a kept block is read at (0 for the blocks read by their own rules
// and for unknown ones).
std::size_t KeptSize(uint8_t type) {
    // A type missing from this list gets size 0 and Keep drops it without an error. A new block
    // type therefore needs an entry here, or handling of its own in Read. The sizes include the
    // four bytes of head.
    static const struct {
        uint8_t type;
        uint16_t size;
    } kSizes[] = {{0x97, 36868}, {0x98, 36868}, {0x96, 36868}, {0x87, 9220}, {0x93, 9220},
                  {0x0A, 9220},  {0x88, 2308},  {0x94, 2308},  {0x08, 2308}, {0x04, 4112},
                  {0x8E, 2595},  {0x8A, 260},   {0x07, 36},    {0x8D, 4100}, {0x91, 6148},
                  {0x95, 6148},  {0x10, 1028},  {0x05, 2052},  {0x06, 2052}, {0x8B, 4100},
                  {0x09, 2052},  {0x85, 8197},  {0xD3, 4109},  {0x82, 68},   {0x83, 14},
                  {0x89, 14},    {0x86, 9},     {0x84, 260},   {0x8C, 286},  {0xCD, 274},
                  {0x8F, 584},   {0x92, 584},   {0xCA, 260}};
    for (const auto& k : kSizes)
        if (k.type == type) return k.size;
    return 0;
}

// What a kept block holds when the image leaves it out.
struct SBlockDefaults {
    uint8_t zero[kLargestKeptBlock] = {};
    uint8_t b04[4112] = {};
    uint8_t b8e[2595] = {};
    uint8_t b8a[260] = {};
    uint8_t b07[36] = {};
    // Only the blocks whose defaults are not all zero are filled in. Their values are placed at
    // the offsets ApplyTables reads, so a missing block goes through the same code as a present
    // one.
    SBlockDefaults() {
        PutU32(b04 + 8, 7);
        PutU32(b04 + 12, 1);
        b8e[2592] = b8e[2593] = b8e[2594] = 20;
        PutU16(b8a + 8, 50);
        b8a[10] = 31;
        // 49151 and 22937 are 0.75 and 0.35 in units of 1/65535, as BuildBody would store them.
        const uint16_t floats[6] = {49151, 49151, 49151, 22937, 22937, 22937};
        for (int i = 0; i < 6; ++i) PutU16(b8a + 33 + 2 * i, floats[i]);
        // This default alone carries a block head, because ApplyTables copies all 36 bytes of the
        // cabinet block, head included.
        PutU16(b07, 36);
        b07[2] = 0x0A;
        b07[3] = 7;
    }
};

// The defaults are built once and shared by all loads. The result is const; whoever needs to
// change a block goes through Own.
const uint8_t* DefaultBlock(uint8_t type) {
    static const SBlockDefaults d;
    switch (type) {
        case 0x04:
            return d.b04;
        case 0x8E:
            return d.b8e;
        case 0x8A:
            return d.b8a;
        case 0x07:
            return d.b07;
        default:
            return d.zero;
    }
}

}  // namespace

// Looks for the changed copy first, then the block inside the body, then the default, so the
// result is never null. Ask Has when it matters whether the image really held the block.
const uint8_t* CHWParamRcvGeneral::SImageBlocks::Block(uint8_t type) const {
    if (!own[type].empty()) return own[type].data();
    return seen[type] ? seen[type] : DefaultBlock(type);
}

// Copies on first use, from the body or from the default, and returns the same copy afterwards,
// which Block then prefers too. Meant for types listed in KeptSize; for others the copy would be
// empty.
uint8_t* CHWParamRcvGeneral::SImageBlocks::Own(uint8_t type) {
    std::vector<uint8_t>& v = own[type];
    if (v.empty()) {
        const uint8_t* from = Block(type);
        v.assign(from, from + KeptSize(type));
    }
    return v.data();
}

void CHWParamRcvGeneral::SImageBlocks::Keep(uint8_t type, const uint8_t* b, uint32_t l) {
    const std::size_t size = KeptSize(type);
    if (size == 0) return;
    std::vector<uint8_t>& v = own[type];
    if (type == 0x08) {
        // Read afresh each time, with its real length kept.
        v.assign(size, 0);
        std::memcpy(v.data(), b, std::min<std::size_t>(l, size));
        // The real length goes into the head, as ApplyTables recognises the shorter layouts of the
        // 8-bit table by it.
        PutU16(v.data(), static_cast<uint16_t>(l));
        return;
    }
    // The usual case costs no copy: a first block of at least full size is used where it lies.
    if (v.empty() && !seen[type] && l >= size) {
        seen[type] = b;
        return;
    }
    // A short or repeated block overwrites only the bytes it has. If a 260-byte block is followed
    // by one of 20 bytes of the same type, bytes 0-19 come from the second and the rest from the
    // first.
    std::memcpy(Own(type), b, std::min<std::size_t>(l, size));
}

// Walks the body block by block, filling this object without touching the configuration. Each
// length and record count is checked here, so the apply step can loop over the records without
// further bounds tests. A refused body may leave the object partly filled.
uint32_t CHWParamRcvGeneral::SImageBlocks::Read(const uint8_t* body, uint32_t length) {
    uint32_t at = 0;
    if (length <= 4) return 0xE0830013u;
    while (length - at > 4) {
        const uint8_t* b = body + at;
        const uint32_t remain = length - at;
        uint32_t l = GetU16(b);
        const uint8_t type = b[3];
        const bool ownLength = type == 0xD5 || type == 0xD0;
        // A length below 4 could not even cover the head and, at 0, would keep the loop in place
        // for ever. One beyond the remainder would read past the body.
        if (!ownLength && (l < 4 || l > remain)) return 0xE0830013u;
        if (ownLength) {
            // These carry a 32-bit length of their own, which alone counts:
            // the 16-bit one of a large multi-module block wraps (84 + d
            // modulo 65536) and may read as anything, 0 included.
            if (remain < 16) return 0xE0830013u;
            const uint32_t big = type == 0xD5 ? GetU32(b + 4) + 84 : GetU32(b + 4);
            // The last test catches a size that wraps when 84 is added: 0xFFFFFFC0 + 84 gives 20,
            // which would pass the first two tests.
            if (big < 16 || big > remain || (type == 0xD5 && GetU32(b + 4) > remain))
                return 0xE0830013u;
            l = big;
            if (type == 0xD5) {
                cabRotation = b[12];
                cabA = GetU16(b + 13);
                cabB = b[15];
            } else if (l > 41) {
                shapeRotation = b[41];
            }
            cabinets.push_back(SView{b, l});
        } else if (type == 0x01) {
            version = b[2];
            std::memcpy(record.data, b, std::min<uint32_t>(l, 768));
        } else if (type == 0x03) {
            // A count of 100 needs 6 + 300 bytes. Of repeated blocks of this type the last one
            // counts, whereas cabinet blocks are collected in order.
            if (l < 6 || 6u + 3u * GetU16(b + 4) > l) return 0xE0830013u;
            pixels = SView{b, l};
        } else if (type == 0x81) {
            if (l < 12 || 12u + 10u * b[4] > l) return 0xE0830013u;
            positions = SView{b, l};
        } else if (type == 0xD1) {
            if (l < 8 || 8u + 3u * GetU16(b + 6) > l) return 0xE0830013u;
            xm = SView{b, l};
        } else if (type == 0x02) {
            if (l < 17 || 17u + 13u * GetU16(b + 5) > l) return 0xE0830013u;
            legacy = SView{b, l};
        } else {
            Keep(type, b, l);
        }
        present[type] = true;
        at += l;
    }
    // Only the record and the pixel sequence are compulsory. ApplyBlocks reads the pixel view
    // without asking whether it exists.
    if (!present[0x03] || !present[0x01]) return 0xE0830013u;
    return 0;
}

uint32_t CHWParamRcvGeneral::LoadBufFromBuffer(const uint8_t* body, uint32_t length,
                                               bool skipChipLibrary) {
    if (!body) return 0xE0830013u;
    // Everything that can refuse the image is checked before the first
    // setting changes, so that a failed load leaves this configuration
    // exactly as it was.
    SImageBlocks blocks;
    const uint32_t rc = blocks.Read(body, length);
    if (rc != 0) return rc;
    // Without a card size the legacy block must give one (see ApplyRecord).
    const uint8_t* r = blocks.record.data;
    // m_cabinetKind is still the value from before the load. ApplyRecord makes the same test
    // before it takes the new kind from the record, so both see the same value and must be kept
    // alike.
    if (m_cabinetKind == 0 && (GetU16(r + 196) == 0 || GetU16(r + 198) == 0) && !blocks.legacy)
        return 0x80000008u;
    // A minimum OE time beyond kMaxMinOE nanoseconds is no setting: the
    // refresh work would take times of 2^15 of it past any int.
    if (blocks.version > 5 && std::isfinite(GetF32(r + 178)) && GetF32(r + 178) > kMaxMinOE)
        return 0xE0830013u;
    // A module block the multi-module model would refuse fails the load
    // here, rather than leaving an empty model behind a success.
    if (m_pMultiModule) {
        for (const SImageBlocks::SView& v : blocks.cabinets) {
            const uint32_t d = v.p[3] == 0xD5 ? GetU32(v.p + 4) : 0;
            if (d == 0) continue;
            // A trial load into a throwaway object: it shows whether the data is accepted while
            // the real model stays untouched. An empty block is skipped here and again in
            // ApplyBlocks.
            CRCVMultiModuleDataManager probe;
            const uint32_t refused = probe.LoadMulti_ModuleInfoFromBlock(
                v.p + 84, GetU16(v.p + 8), GetU16(v.p + 10), static_cast<int>(d));
            if (refused != 0) return refused;
        }
    }
    // Likewise a shaped-module block its manager would refuse.
    for (const SImageBlocks::SView& v : blocks.cabinets) {
        if (v.p[3] != 0xD0 || v.len <= 8) continue;
        CShapeModuleManager probe;
        const uint32_t refused = probe.LoadBufFromBuffer(v.p, v.p[8], static_cast<int>(v.len));
        if (refused != 0) return refused;
    }

    // The load works without the bindings it was given: those it creates
    // replace ours, the others stay.
    CSC6660Lib* sc6660 = m_pSC6660Lib;
    CSC6618Lib* sc6618 = m_pSC6618Lib;
    CSC6618MultiLib* sc6618Multi = m_pSC6618MultiLib;
    CAXS6018Lib* axs6018 = m_pAXS6018Lib;
    // With the members at null, a pointer that is set after ApplyBlocks must be a library this
    // load created.
    m_pSC6660Lib = nullptr;
    m_pSC6618Lib = nullptr;
    m_pSC6618MultiLib = nullptr;
    m_pAXS6018Lib = nullptr;
    // Settles the ownership of the four libraries when the function ends, also if it ends by an
    // exception. Where the load made a new object the old one is deleted, otherwise the old
    // pointer is put back.
    struct SRestore {
        CHWParamRcvGeneral& p;
        CSC6660Lib* a;
        CSC6618Lib* b;
        CSC6618MultiLib* c;
        CAXS6018Lib* d;
        ~SRestore() {
            auto back = [](auto*& now, auto* before) {
                if (now)
                    delete before;
                else
                    now = before;
            };
            back(p.m_pSC6660Lib, a);
            back(p.m_pSC6618Lib, b);
            back(p.m_pSC6618MultiLib, c);
            back(p.m_pAXS6018Lib, d);
        }
    } restore{*this, sc6660, sc6618, sc6618Multi, axs6018};
    ApplyBlocks(blocks, skipChipLibrary);
    // Runs after ApplyBlocks, since both the cabinet kind and the module types come from the
    // image. The separate type object takes over the first type of the model.
    if (m_cabinetKind == 1 && m_pMultiModule && m_pMultiModuleType) {
        CMultiOneModuleTypeInfo* first = m_pMultiModule->QueryModuleTypeInfoByIndex(0);
        if (first) m_pMultiModule->CopyMultiModuleTypeInfo(m_pMultiModuleType, first);
    }
    return 0;
}

// The order of the steps matters. ApplyRecord sets the chip type, flags and sizes, and
// ApplyTables, the XM11202G registers and the cabinet part depend on them. The function reports no
// failure, so whatever can be refused must be checked by LoadBufFromBuffer.
void CHWParamRcvGeneral::ApplyBlocks(SImageBlocks& blocks, bool skipChipLibrary) {
    // Both models are emptied even when the image has no cabinet block, so modules of the previous
    // configuration do not remain.
    if (m_pMultiModule) m_pMultiModule->DeleteAllModuleInfo();
    if (m_pShapeModule) m_pShapeModule->DeleteAllShapeData();
    for (const SImageBlocks::SView& v : blocks.cabinets) {
        const uint8_t* b = v.p;
        if (b[3] == 0xD5) {
            const uint32_t d = GetU32(b + 4);
            if (m_pMultiModule && d > 0) {
                std::vector<uint8_t> copy(b + 84, b + 84 + d);
                m_pMultiModule->LoadMulti_ModuleInfoFromBlock(copy.data(), GetU16(b + 8),
                                                              GetU16(b + 10), static_cast<int>(d));
            }
        } else if (m_pShapeModule && v.len > 8) {
            // Checked by the load before anything changed (see LoadBufFromBuffer).
            m_pShapeModule->LoadBufFromBuffer(b, b[8], static_cast<int>(v.len));
        }
    }

    const SRcvParamBasic& rec = blocks.record;
    const int recordChip = rec.data[58] | (rec.data[520] << 8);
    if (!skipChipLibrary) {
        auto newLib = [this](auto* lib) {
            // An object whose library did not load is kept all the same, and m_bChipLibFresh is
            // cleared to note it.
            if (!lib->IsLoaded()) m_bChipLibFresh = false;
            return lib;
        };
        if (blocks.Has(0x05)) {
            delete m_pSC6660Lib;
            m_pSC6660Lib = newLib(new CSC6660Lib());
            m_pSC6660Lib->iniSC6660DLL((recordChip & 0xFF) == 148 ? 2 : 0);
            m_pSC6660Lib->LoadConfigBuffer(blocks.Own(0x05) + 4, 2048);
        }
        if (blocks.Has(0x06)) {
            delete m_pSC6618Lib;
            m_pSC6618Lib = newLib(new CSC6618Lib());
            m_pSC6618Lib->initSC6618DLL(recordChip & 0xFF);
            m_pSC6618Lib->LoadConfigBuffer6618(blocks.Own(0x06) + 4, 2048);
        }
        // The multi library takes its parameters as one buffer: the first part from block 0x8B or
        // 0x09 and the rest from 0x85. For the LS9935 chips that is 4096 + 8192 = 12288 bytes; for
        // the others 2048 + 8193, with zeros behind.
        if (blocks.Has(0x85) && (blocks.Has(0x8B) || blocks.Has(0x09))) {
            std::vector<uint8_t> buffer(12288, 0);
            const bool ls9935 =
                (recordChip >= 96 && recordChip <= 100) || (recordChip >= 157 && recordChip <= 159);
            if (ls9935) {
                std::memcpy(buffer.data(), blocks.Block(0x8B) + 4, 4096);
                std::memcpy(buffer.data() + 4096, blocks.Block(0x85) + 4, 8192);
            } else {
                std::memcpy(buffer.data(), blocks.Block(0x09) + 4, 2048);
                std::memcpy(buffer.data() + 2048, blocks.Block(0x85) + 4, 8193);
            }
            // The scan mode and chip type are set ahead of time here, because ApplyRecord, which
            // sets them for every image, runs only after the library is created. A scan mode of 0
            // is raised to 1 as it is there.
            SetScanMode(std::max<uint8_t>(rec.data[36], 1));
            m_chipType = static_cast<uint16_t>(recordChip);
            CreateConfigSC6618MultiLib(buffer.data(), recordChip, 12288);
        } else if (blocks.Has(0x8B) || blocks.Has(0x09)) {
            const bool big = blocks.Has(0x8B);
            SetScanMode(std::max<uint8_t>(rec.data[36], 1));
            m_chipType = static_cast<uint16_t>(recordChip);
            CreateConfigSC6618MultiLib(blocks.Own(big ? 0x8B : 0x09) + 4, recordChip,
                                       big ? 4096 : 2048);
        }
    }

    // Gamma control points.
    if (blocks.Has(0x8F))
        std::memcpy(m_gammaCtrlPt8, blocks.Block(0x8F) + 4, 516);
    else
        for (auto& c : m_gammaCtrlPt8) c.count = 0;
    if (blocks.Has(0x92))
        std::memcpy(m_gammaCtrlPt10, blocks.Block(0x92) + 4, 516);
    else
        for (auto& c : m_gammaCtrlPt10) c.count = 0;

    ApplyRecord(blocks, skipChipLibrary);

    // Pixel sequence.
    {
        const uint8_t* px = blocks.pixels.p;
        // Read has checked that the block holds as many entries as it announces; the cap protects
        // the array. Entries past n are not touched here.
        const uint32_t n = std::min<uint32_t>(GetU16(px + 4), kPixelSequenceCount);
        for (uint32_t i = 0; i < n; ++i) {
            const uint8_t* e = px + 6 + 3 * i;
            m_pixelSequence[i].pos = GetU16(e);
            m_pixelSequence[i].scanLine = e[2];
        }
    }
    ApplyTables(blocks);
    if (blocks.positions) {
        const uint8_t* b = blocks.positions.p;
        // The count is a byte and could say 255, but the table is written with at most 64
        // positions of 10 bytes.
        const uint32_t n = std::min<uint32_t>(b[4], 64);
        m_customModulePosCount = n;
        std::memcpy(m_customModulePos, b + 12, 10 * n);
    }
    // The chip test uses the type ApplyRecord has just set, so registers in an image for another
    // chip are ignored.
    if (IsXM11202GSeries() && blocks.xm) {
        CXM11202GRegData regs;
        regs.chipType = GetChipType();
        const uint32_t m = GetU16(blocks.xm.p + 6);
        for (uint32_t i = 0; i < m; ++i) {
            const uint8_t* e = blocks.xm.p + 8 + 3 * i;
            SXM11202GRegBase r{};
            r.regAddr = GetU16(e);
            r.regValue = e[2];
            regs.AddData(r);
        }
        regs.regCount = static_cast<int32_t>(m);
        SetXM11202GRegData(regs);
    }
    if (m_cabinetKind == 1) {
        // m_cabinetKind is now the image's. The two numbers and the rotation are set before the
        // cabinet information is reset, and the group and channel counts passed on are those of
        // the newly loaded configuration.
        m_cabinetA = blocks.cabA;
        m_cabinetB = blocks.cabB;
        m_cabinetRotation = blocks.cabRotation;
        ResetMulti_CabinetInfo();
        if (m_pMultiModule) {
            m_pMultiModule->SetDataGroupCount(GetOutputCountEx());
            m_pMultiModule->SetChipChannals(GetChipChannals());
        }
    } else if (m_cabinetKind == 2 && m_pShapeModule) {
        // The serial setting is on for odd serial types from 16 up: 17 counts, 16 and 15 do not.
        m_pShapeModule->SetIsSerails(m_serialType >= 16 && (m_serialType & 1));
        m_pShapeModule->SetScanNum(m_scanMode);
        m_pShapeModule->SetChannalNum(GetChipChannals());
        m_pShapeModule->SetSendType(m_gclkRatioMode);
        m_pShapeModule->SetCabinetRotationAngle(blocks.shapeRotation);
        m_cabinetRotation = blocks.shapeRotation;
    }
}

// The counterpart of FillBasicRecord. The order counts in several places: the colour exchange
// needs the chip and colour members, the repairs to record bytes must precede the copies made from
// them, and derived values come after the registers.
void CHWParamRcvGeneral::ApplyRecord(const SImageBlocks& blocks, bool skipChipLibrary) {
    const uint8_t version = blocks.version;
    // A working copy, as old layouts are filled in and registers exchanged inside it. ApplyTables
    // later reads the unchanged original from blocks.
    SRcvParamBasic record = blocks.record;
    uint8_t* r = record.data;
    // Older record layouts.
    if (version <= 2)
        for (int i = 0; i < 16; ++i) r[94 + i] = static_cast<uint8_t>(i);
    // The version tests add up: a version 2 record passes all three, a version 4 record only the
    // last. Here swap entries 16 to 31 are set to identity, and entries 0 to 15 just above.
    if (version <= 3)
        for (int i = 0; i < 16; ++i) r[126 + i] = static_cast<uint8_t>(16 + i);
    if (version <= 5) {
        PutF32(r + 174, 60.0f);
        PutF32(r + 184, 0.25f);
        PutF32(r + 188, 0.25f);
        PutF32(r + 192, 0.5f);
    }

    std::memcpy(m_moduleHeadCopy, r + 4, 8);
    // Block 0xCA has 16 bits for each field. Without it the values come from the narrower bytes of
    // the record's head.
    if (blocks.Has(0xCA)) {
        const uint8_t* g = blocks.Block(0xCA) + 4;
        m_moduleWidth = GetU16(g);
        m_moduleHeight = GetU16(g + 2);
        m_scanGroupFlag = GetU16(g + 4);
        m_voidPointCount = GetU16(g + 6);
        m_moduleVoidCount = GetU16(g + 8);
        m_moduleSideFlags = GetU16(g + 10);
    } else {
        m_moduleWidth = r[4];
        m_moduleHeight = r[5];
        m_scanGroupFlag = r[6];
        m_voidPointCount = GetU16(r + 7);
        m_moduleVoidCount = r[9];
        m_moduleSideFlags = GetU16(r + 10);
    }
    m_paramVersion = GetU16(r + 12);
    std::memcpy(m_headReserved, r + 14, 14);

    const uint32_t flags = GetU32(r + 28);
    const uint32_t flags2 = GetU32(r + 479);
    const bool v10 = version >= 10;
    auto bit = [](uint32_t w, int b) { return ((w >> b) & 1u) != 0; };
    m_basicFlags0 = static_cast<uint8_t>(flags & 0x07);
    m_basicSwitch1 = bit(flags, 1);
    m_bCalibrationEnabled[0] = bit(flags, 3);
    m_bCalibrationEnabled[1] = bit(flags, 4);
    m_basicSwitch5 = bit(flags, 5);
    m_bSpecialModule = bit(flags, 6);
    m_basicSwitch7 = bit(flags, 7);
    m_basicSwitch10 = bit(flags, 10);
    m_basicSwitch11 = bit(flags, 11);
    m_bCustomScanTable = bit(flags, 12);
    m_basicSwitch14 = bit(flags, 14);
    m_basicSwitch15 = bit(flags, 15);
    m_basicSwitch16 = bit(flags, 16);
    m_bHighRefresh = bit(flags, 17);
    m_basicSwitch19 = bit(flags, 19) ? 0 : 1;
    SetIsShowWhenSendCmd(!bit(flags, 20));
    m_bCustomModulePos = bit(flags, 21);
    m_basicSwitch22 = bit(flags, 22);
    SetIsShowRcvLights(!bit(flags, 23));
    m_videoDepthCode = bit(flags, 18) ? 2 : bit(flags, 31) ? 4 : 0;
    m_bCustomVoidLine = bit(flags, 30);
    // From version 10 on each depth has its own bit; before that, bit 13 served both. The edited
    // flags below follow the same scheme, with bit 0 of byte 85 as the shared one.
    SetUseSeparateGamma8bit(v10 ? bit(flags, 24) : bit(flags, 13));
    SetUseSeparateGamma10bit(v10 ? bit(flags, 26) : bit(flags, 13));
    SetUseSeparateGamma12bit(bit(flags2, 7));
    const uint8_t edited = r[85];
    SetUseModifiedGamma12bit(edited & 0x08);
    SetUseModifiedGamma8bit(v10 ? (edited & 0x02) : (edited & 0x01));
    SetUseModifiedGamma10bit(v10 ? (edited & 0x04) : (edited & 0x01));
    const uint8_t e388 = r[388], e389 = r[389], b387 = r[387], b399 = r[399];
    if (v10) {
        m_bHlgEdited12 = (e388 & 0xC0) != 0;
        m_bHlgEdited10 = e388 & 0x10;
        m_bHlgEdited8 = e388 & 0x08;
        m_bHdrEdited12 = e388 & 0x20;
        m_bHdrEdited10 = e388 & 0x04;
        m_bHdrEdited8 = e388 & 0x02;
        m_bHlgSeparate12 = (e389 & 0xC0) != 0;
        m_bHlgSeparate10 = e389 & 0x10;
        m_bHlgSeparate8 = e389 & 0x08;
        m_bHdrSeparate12 = e389 & 0x20;
        m_bHdrSeparate10 = e389 & 0x04;
        m_bHdrSeparate8 = e389 & 0x02;
        m_hdrParam12.flagB = static_cast<uint8_t>(b387 >> 3);
        m_hdrParam10.flagB = (b387 >> 2) & 1;
        m_hdrParam8.flagB = (b387 >> 1) & 1;
        m_hdrParam12.flagC = static_cast<uint8_t>(b399 >> 3);
        m_hdrParam10.flagC = (b399 >> 2) & 1;
        m_hdrParam8.flagC = (b399 >> 1) & 1;
        m_hdrParam8.peak = GetU32(r + 400);
        m_hdrParam8.shift = r[404];
        m_hdrParam10.peak = GetU32(r + 408);
        m_hdrParam10.shift = r[412];
    } else {
        // Versions below 10 describe only the active depth, so its values are given to the 8-bit
        // and the 10-bit set alike.
        m_bHdrEdited8 = m_bHdrEdited10 = e388 & 1;
        m_bHdrSeparate8 = m_bHdrSeparate10 = e389 & 1;
        m_hdrParam8.flagB = m_hdrParam10.flagB = b387 & 1;
        m_hdrParam8.flagC = m_hdrParam10.flagC = b399 & 1;
        m_hdrParam8.peak = m_hdrParam10.peak = GetU32(r + 383);
        m_hdrParam8.shift = m_hdrParam10.shift = r[398];
    }
    m_hdrParam8.flagA = bit(flags, 28);
    m_hdrParam10.flagA = bit(flags, 29);
    m_hdrParam12.flagA = bit(flags2, 8);
    m_hdrParam12.peak = GetU32(r + 512);
    m_hdrParam12.shift = GetU16(r + 516);
    m_hdrByte = r[382] & ~0x02;
    m_hdrSwitch = (r[382] >> 1) & 1;
    m_toneMapping = r[518];

    // No curve can be computed from a gamma that is no number: the default.
    m_gamma = GetF32(r + 32);
    if (!std::isfinite(m_gamma)) m_gamma = 2.8f;
    m_scanMode = std::max<uint8_t>(r[36], 1);  // a scan count of 0 would divide by zero
    m_serialClock = std::max<uint16_t>(GetU16(r + 37), 1);
    m_grayLevel = r[39];
    m_lightInc = GetU16(r + 40);
    m_extraBlank = GetU16(r + 42);
    m_basicByteA = r[44];
    m_basicByteB = r[45];
    m_basicByteC = r[46];
    m_colorSource[3] = r[47];
    m_colorSource[0] = r[48];
    m_colorSource[1] = r[49];
    m_colorSource[2] = r[50];
    m_basicValueC = r[51];
    m_refreshParam = r[52];
    m_gclock = r[53];
    m_redCurrent = r[54];
    m_greenCurrent = r[55];
    m_blueCurrent = r[56];
    m_virtualRedCurrent = r[57];
    m_chipType = static_cast<uint16_t>(r[58] | (r[520] << 8));
    m_chipTypeEx = static_cast<uint16_t>(r[237] | (r[521] << 8));
    m_serialType = r[59];
    m_basicWord1 = GetU16(r + 60);
    m_basicWord2 = GetU16(r + 62);
    m_lineDir = r[64];
    m_scanMethod = r[65];
    m_splitFlags = r[66];
    m_scanFlags = r[67];
    m_dataSwapWord = GetU16(r + 69);
    m_scanFlags2 = r[71];
    m_outputMode = r[72];
    m_grayCompensation[0] = r[73];
    m_grayCompensation[1] = r[74];
    m_serialClockHalf = GetU16(r + 77);
    m_serialClockCopy = GetU16(r + 79);
    m_basicByteE = r[81];
    m_outputFlags = r[82];
    m_basicByteD = r[83];
    m_decodingChip = r[84];
    m_specialModuleType = r[86];
    m_frameRate = GetF32(r + 87);
    // The negated comparison also catches NaN, which fails every comparison; infinity needs the
    // separate test.
    if (!(m_frameRate > 0.0f) || !std::isfinite(m_frameRate)) m_frameRate = 60.0f;
    m_groupWidth = r[91];
    m_groupHeight = r[92];
    // Bit 0x20 of the style is not taken over from the image, and bit 0x10 is set further down
    // from byte 379.
    m_highRefreshStyle = r[93] & ~0x20u;
    m_maxWidth = GetU16(r + 196);
    m_maxHeight = GetU16(r + 198);
    m_frameRateScale = GetF32(r + 220);
    std::memcpy(m_forHwTest.data, r + 224, 4);
    m_basicValueA = r[232];
    m_refreshMultiple = r[233];
    // The switch is stored twice, here and in flag bit 14, and either one turns it on. This relies
    // on the member having been set from the flags above.
    m_basicSwitch14 = (r[234] & 1) != 0 || m_basicSwitch14;
    m_basicByteH = (r[234] >> 2) & 7;
    m_basicByteG = (r[234] >> 5) & 7;
    m_sumChipCurrent = r[235];
    m_decodingChipOption = r[236];
    m_startVoidLine = r[244];
    m_voidLine = r[245];
    m_voidLineSpacing = r[246];
    m_icn2053BrightLevel = r[247];
    m_bDecoder7258 = r[248] != 0;
    m_voidLineFlag = r[250] & 1;
    // Cleared first, since the variant byte below sets one selector at most and would leave
    // earlier ones standing.
    std::fill(std::begin(m_decoderSel), std::end(m_decoderSel), false);
    m_decoderSel[0] = r[251] != 0;
    m_decoderSel[1] = r[252] != 0;
    m_rgbSelValue = r[253];
    m_decoderSel[2] = r[254] != 0;
    static const int kOrder[10] = {16, 15, 14, 13, 11, 12, 10, 9, 8, 7};
    // Reverses the search in FillBasicRecord: variant 8 picks kOrder[3] = 13 and sets index 12.
    // Variant 0 and values above 11 set none of these selectors.
    if (r[255] >= 2 && r[255] <= 11)
        m_decoderSel[kOrder[11 - r[255]] - 1] = true;
    else if (r[255] == 1)
        m_decoderSel[5] = true;
    m_decoderSel[3] = r[376] != 0;
    m_decoderSel[4] = r[377] != 0;
    m_eepromByte = r[256];
    for (int i = 0; i < 4; ++i) {
        m_eepromParamA[i] = r[257 + i];
        m_eepromParamB[i] = GetU16(r + 262 + 2 * i);
        m_eepromParamC[i] = GetU16(r + 270 + 2 * i);
    }
    m_eepromFlag = r[261];
    m_eepromWord = GetU16(r + 278);
    m_basicValueB = r[378];
    m_autoDataResetTime = r[381];
    m_decodingChipOption2 = r[405];
    m_bIncreaseRefresh = r[407] != 0;
    m_imageByte4 = r[413] >> 1;
    m_sc6618MultiFlag = r[413] & 1;
    m_inputFrameRateIndex = r[478];
    m_bIsICND2019 = flags2 & 1;
    m_imageByte5 = (flags2 >> 1) & 1;
    m_bUsePS = bit(flags2, 5);
    m_bIsVOD5958 = bit(flags2, 6);
    m_basicByteF = (flags2 >> 9) & 1;
    m_chipFlag2 = (flags2 >> 12) & 1;
    m_hx8864GammaReserve = GetU16(r + 483);
    for (int i = 0; i < 3; ++i) {
        const uint32_t v = GetU32(r + 485 + 4 * i);
        m_showDefaultMaxGamma[i] = static_cast<int32_t>(v & 0x00FFFFFF);
        m_showDefaultStartGamma[i] = static_cast<int32_t>(v >> 24);
    }
    m_imageByte2 = r[497];
    m_gclkRatioA = GetU16(r + 498);
    m_gclkRatioB = GetU16(r + 500);
    m_bGclkRatio = GetU32(r + 502) != 0;
    m_gclkRatioMode = r[506];
    m_independentPhase = r[507];
    std::memcpy(m_ls9736CustomEx.data, r + 522, 64);

    // Module sides and clocks of 0 would divide by zero later on.
    if (m_moduleWidth == 0) m_moduleWidth = 1;
    if (m_moduleHeight == 0) m_moduleHeight = 1;

    CalGamaTable();
    if (m_chipType == 263) RecreateAXS6018Lib();
    m_gammaCalcMethod = bit(flags2, 3) ? 2 : 0;
    ResetGammaCalcMethod();
    // Only bit 0 of the lock setting comes from the image, and only for chip 116; the other bits
    // are kept.
    if (m_chipType == 116)
        SetLockRefresh(static_cast<uint8_t>((GetLockRefresh() & ~1) | (bit(flags2, 10) ? 1 : 0)));
    SetAdjustFrameRate(bit(flags2, 11));
    if (IsSupportNormalScanMethod()) {
        const bool normal = r[379] != 0;
        m_bNormalScanMethod = normal;
        if (normal)
            m_highRefreshStyle |= 0x10;
        else
            m_highRefreshStyle &= ~0x10u;
    } else {
        m_bNormalScanMethod = false;
    }
    // When both bytes are 0 the multiple is taken as 15.
    m_refreshMultipleNormal = (r[379] == 0 && r[380] == 0) ? 15 : r[380];
    if (IsDoubleBufScan() || IsMBI5124Scan()) {
        // The reference picks the multiple that is in use, so that the other one keeps the value
        // from the image. In these scan modes the one in use is raised to at least 15.
        uint8_t& inUse = m_bNormalScanMethod ? m_refreshMultipleNormal : m_refreshMultiple;
        if (inUse <= 14) inUse = 15;
    }
    // When the chip libraries are skipped, a chip that depends on one is replaced by type 0. The
    // code below then treats the configuration as having that chip.
    if (skipChipLibrary && (IsSC6660SeriesChip() || IsSC6618SeriesChip() || IsSC6618MultiChip()))
        m_chipType = 0;
    if (m_chipType == 129 || m_chipType == 55) m_basicValueA = m_basicValueB = 0;
    if (CChipTypeClassify(this).IsSpecialNotPWMType()) m_curGray = r[207] & 0x0F;
    // The loader has refused an image without a card size and without this
    // block.
    if (m_cabinetKind == 0 && (m_maxWidth == 0 || m_maxHeight == 0) && blocks.legacy) {
        // Entries are 13 bytes each from offset 17, those with bit 2 set in their first byte being
        // skipped. Width and height are taken separately, so entries of 128 x 64 and 64 x 256 give
        // a card of 128 x 256.
        const uint8_t* legacy = blocks.legacy.p;
        const int k = GetU16(legacy + 5);
        int w = m_maxWidth, h = m_maxHeight;
        for (int i = 0; i < k; ++i) {
            const uint8_t* e = legacy + 17 + 13 * i;
            if (e[0] & 4) continue;
            w = std::max<int>(w, GetU16(e + 7));
            h = std::max<int>(h, GetU16(e + 9));
        }
        m_maxWidth = static_cast<uint16_t>(w);
        m_maxHeight = static_cast<uint16_t>(h);
    }
    // A PWM chip needs bit 7 in the first register byte. If it is missing, the word is rebuilt
    // from the serial clock, high byte first: 300 (0x012C) gives 0x81 and 0x2C. This must precede
    // the copy from r + 110 below.
    if (IsPWMChip() && !(r[110] & 0x80)) {
        const uint16_t f = GetSerialClockFrequency();
        r[110] = static_cast<uint8_t>(0x80 | ((f >> 8) & 0x7F));
        r[111] = static_cast<uint8_t>(f);
    }
    // Chip registers.
    SChipCustom custom{};
    SChipCustomEX ex{};
    SChipGrobalConfig global{};
    // All 256 bytes come from block 0x84, so that the image alone decides
    // them and not what this configuration held before.
    SChipCustomPlus plus{};
    // The 256 bytes are 180 of registers and 76 of decode parameters. Block 0x8C, if present,
    // replaces only the first 180.
    std::memcpy(plus.data, blocks.Block(0x84) + 4, 256);
    if (blocks.Has(0x8C)) {
        const uint8_t* c = blocks.Block(0x8C);
        std::memcpy(custom.data, c + 4, 16);
        std::memcpy(ex.data, c + 20, 4);
        std::memcpy(global.data, c + 24, 6);
        std::memcpy(plus.data, c + 30, 180);
    } else {
        // Without the block the registers are in the card's colour order,
        // unless the writer marked them otherwise.
        if ((r[406] & 1) == 0 && IsSupportNewColorExchange() && IsHasColorExchange()) {
            // Both exchanges change the local copies, so they have to come before the registers
            // are taken from the record below.
            ExchangeThirdRegWhenLoadAndSaveFile(record, true);
            if (IsIcn2055PlusInCardOrder()) ExchangeIcn2055Plus(plus.data);
        }
        std::memcpy(custom.data, r + 110, 16);
        std::memcpy(ex.data, r + 228, 4);
        std::memcpy(global.data, r + 238, 6);
    }
    SetChipCustom(custom);
    SetChipCustomEX(ex);
    SetChipGrobalConfig(global);
    SetChipCustomPlus(plus);
    std::memcpy(m_pDecodeParam->data, blocks.Block(0x84) + 184, 76);
    // Must come before the control block is copied from r + 200, because the clamped bytes lie
    // inside it.
    MakeCurrentOfDeadPixcelValid(record);
    SChipControl control{};
    std::memcpy(control.data, r + 200, 20);
    SetChipControl(control);
    // Derived from the chip's registers, so it follows once custom, global, plus and control
    // registers are all set.
    SetGclkNumsOfChipControlByChipCustom(m_chipControl, m_chipCustom, m_chipGlobalConfig,
                                         m_chipCustomPlus, m_chipType);
    // Refresh and minimum OE are converted to integers by the timing work:
    // a value that is not a number or negative takes the default, a huge one
    // the largest float an int holds.
    auto timing = [](float v, float fallback) {
        // A rate of -1 or NaN becomes 60 and one of 1e12 becomes 2147483520, which still converts
        // to an int.
        if (!std::isfinite(v) || v < 0.0f) return fallback;
        return std::min(v, static_cast<float>(kMaxRefreshRate));
    };
    m_refreshRate = timing(GetF32(r + 174), 60.0f);
    HR_SetMinOE(timing(GetF32(r + 178), 40.0f));
    m_scanStyle = r[182];
    // Above 32 scans the style is reset to 0 whatever it was; from 17 to 32 only style 2 is.
    if (m_scanMode > 32 || (m_scanMode > 16 && m_scanStyle == 2)) m_scanStyle = 0;
    m_hubType = r[183];
    float split[3];
    // The argument order decides what NaN becomes: std::min returns its first argument when the
    // comparison fails, so NaN turns into 1 and stays in range.
    for (int i = 0; i < 3; ++i) split[i] = std::max(0.0f, std::min(1.0f, GetF32(r + 184 + 4 * i)));
    // The first two shares must fit into the whole. With 0.7 and 0.6 both are set back to 0.25,
    // while the third is kept.
    if (split[0] + split[1] > 1.0f) split[0] = split[1] = 0.25f;
    std::memcpy(m_closeTimeSplit, split, sizeof(split));
    bool swapOk = true;
    // Valid entries are 0 to 128 and 255. The 16 bytes at 94 and the first 16 at 126 decide for
    // the whole table: one bad entry resets all of it.
    for (int i = 0; i < 16; ++i) {
        const uint8_t a = r[94 + i], b = r[126 + i];
        if (!((a <= 128 || a == 255) && (b <= 128 || b == 255))) swapOk = false;
    }
    if (swapOk) {
        std::memcpy(m_dataSwap, r + 94, 16);
        std::memcpy(m_dataSwap + 16, r + 126, 48);
        std::memcpy(m_dataSwap + 64, r + 414, 64);
        std::memcpy(m_dataSwap + 128, r + 280, 96);
    } else {
        ResetSwapData();
    }
    // Held between 0.1 and 5. By the same argument order as for the time shares, a NaN ends up as
    // 5.
    SetScanScaleRatio(std::max(0.1f, std::min(5.0f, GetF32(r + 508))));
    const uint8_t shift = r[586];
    // Chip 228 accepts 20 to 80 here and gets 20 for anything else; other chips take the byte as
    // it is.
    SetShiftTime((m_chipType == 228 && (shift < 20 || shift > 80)) ? 20 : shift);
    // A shaped-module block decides the kind by itself. Otherwise byte 589 does, which BuildBody
    // sets to 1 for a multi-module cabinet.
    m_cabinetKind = blocks.Has(0xD0) ? 2u : r[589];
    if (m_chipType == 16 && version <= 6) {
        // For chip 16, records up to version 6 get register words made from the colour currents,
        // capped at 63. A current of 43 (0x2B) gives 0xB000 | 0x02 | 0x84 = 0xB086. Version 6
        // keeps its first word, which is examined below. It runs after SetChipCustom, which would
        // overwrite the words.
        for (int i = (version == 6 ? 1 : 0); i < 3; ++i) {
            const unsigned c = std::min<unsigned>(r[54 + i], 63);
            m_chipCustom.SetWord(1 + i, static_cast<uint16_t>((c << 12) | (c >> 4) | 0x84));
        }
        if (version == 6) {
            uint16_t w0 = m_chipCustom.Word(1);
            if ((w0 & 0x84) != 0x84) {
                // The marker bits 0x84 are added, then the two bytes change places: 0x1200 becomes
                // 0x1284 and then 0x8412.
                w0 = static_cast<uint16_t>(w0 | 0x84);
                w0 = static_cast<uint16_t>((w0 << 8) | (w0 >> 8));
                m_chipCustom.SetWord(1, w0);
            }
        }
    }
    // Close times of 0 are raised to 1.
    auto nz = [](uint16_t v) { return static_cast<uint16_t>(v == 0 ? 1 : v); };
    SetCloseTimeEnable4051(nz(GetU16(r + 390)));
    SetCloseTimeSwitch(nz(GetU16(r + 392)));
    SetCloseTimeDisable4051(nz(GetU16(r + 394)));
    SetCloseTimeEnd(nz(GetU16(r + 396)));
    SetGrayLevel(m_grayLevel);
    // In the normal scan method the setter is given one level more than the record holds, 13 for a
    // stored 12.
    if (IsSupportNormalScanMethod() && m_bNormalScanMethod)
        SetGrayLevel(static_cast<uint8_t>(r[39] + 1));
    ResetShowDefaultMaxGamma();
}

// Fills the tables and the remaining blocks, and needs the flags, chip type, scan mode and sizes
// that ApplyRecord has set. Most blocks go through Block, so a missing one brings its default
// instead of leaving the old setting in place.
void CHWParamRcvGeneral::ApplyTables(SImageBlocks& blocks) {
    const uint8_t version = blocks.version;
    const uint8_t recordGray = blocks.record.data[39];
    auto allZero = [](const uint8_t* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            if (p[i]) return false;
        return true;
    };
    // Fills an edited table if its flag is on. A block that is missing or holds only zeros counts
    // as no table, and the calculated one is copied instead.
    auto edited = [&](bool on, uint8_t type, uint8_t* dst, const uint8_t* calc, std::size_t n) {
        if (!on) return;
        if (blocks.Has(type) && !allZero(blocks.Block(type) + 4, n))
            std::memcpy(dst, blocks.Block(type) + 4, n);
        else
            std::memcpy(dst, calc, n);
    };
    // Recomputing the HDR tables resets the shifted gray scales; the values
    // the image carries are kept.
    const SHdrParam hdr8 = m_hdrParam8, hdr10 = m_hdrParam10, hdr12 = m_hdrParam12;
    // Every reader of the calculated normal tables of 12 and 10 bits, and of
    // the HDR and HLG tables of every depth, works them out again first
    // (Get12bitGammaTable, GetCal12bitGamaTable, GetHDR12bitGammaTable and
    // the like): the read needs them only for an edited table the image
    // lacks, and they were most of its cost.
    auto lacks = [&](bool on, uint8_t type, std::size_t n) {
        // Has to make the same test as edited above. If the two differed, edited could copy a
        // calculated table that was not worked out for this configuration.
        return on && !(blocks.Has(type) && !allZero(blocks.Block(type) + 4, n));
    };
    if (lacks(IsUseModifiedGamma12bit(), 0x96, kGamma12Size)) Cal12BitGamaTable();
    if (lacks(m_bHdrEdited12, 0x97, kGamma12Size)) CalHDR12bitGamaTable();
    if (lacks(m_bHlgEdited12, 0x98, kGamma12Size)) CalHLG12bitGamaTable();
    edited(IsUseModifiedGamma12bit(), 0x96, m_pGamma12Edit, m_pGamma12, kGamma12Size);
    edited(m_bHdrEdited12, 0x97, m_pHdr12Edit, m_pHdr12, kGamma12Size);
    edited(m_bHlgEdited12, 0x98, m_pHlg12Edit, m_pHlg12, kGamma12Size);
    if (lacks(IsUseModifiedGamma10bit(), 0x0A, kGamma10Size)) Cal10BitGamaTable();
    if (lacks(m_bHdrEdited10, 0x87, kGamma10Size)) CalHDR10bitGamaTable();
    if (lacks(m_bHlgEdited10, 0x93, kGamma10Size)) CalHLG10bitGamaTable();
    edited(IsUseModifiedGamma10bit(), 0x0A, m_pGamma10Edit, m_pGamma10, kGamma10Size);
    edited(m_bHdrEdited10, 0x87, m_pHdr10Edit, m_pHdr10, kGamma10Size);
    edited(m_bHlgEdited10, 0x93, m_pHlg10Edit, m_pHlg10, kGamma10Size);
    CalGamaTable();
    if (lacks(m_bHdrEdited8, 0x88, kGamma8Size)) CalHDR8bitGamaTable();
    if (lacks(m_bHlgEdited8, 0x94, kGamma8Size)) CalHLG8bitGamaTable();
    // Put back after the last recalculation, for the reason given where the copies were taken.
    m_hdrParam8 = hdr8;
    m_hdrParam10 = hdr10;
    m_hdrParam12 = hdr12;
    if (IsUseModifiedGamma8bit()) {
        if (blocks.Has(0x08)) {
            uint8_t* b = blocks.Own(0x08);
            const uint32_t l = GetU16(b);
            uint8_t* c = b + 4;
            uint8_t* t = m_pGamma8Edit;
            // A table of up to 767 bytes lacks its last part: pairs 256-319 and 320-383 are both
            // filled from pairs 0-63.
            if (l <= 771) {
                std::memcpy(c + 512, c, 128);
                std::memcpy(c + 640, c, 128);
            }
            // The third bytes start at 768 and end at 1151, so only a block of 1156 bytes or more
            // has them all. Shorter ones get 0 there.
            if (l <= 1155) {
                for (int i = 0; i < 384; ++i) {
                    t[3 * i] = c[2 * i];
                    t[3 * i + 1] = c[2 * i + 1];
                    t[3 * i + 2] = 0;
                }
            } else {
                for (int i = 0; i < 384; ++i) {
                    t[3 * i] = c[2 * i];
                    t[3 * i + 1] = c[2 * i + 1];
                    t[3 * i + 2] = c[768 + i];
                }
                std::memcpy(t + 1152, c + 1152, 1152);
            }
            // Without a full second half, that half is built from the first: entries 64 to 255
            // (576 bytes from 192) are written twice, at 1152 and at 1728, which fills it up to
            // 2304.
            if (l < 2308) {
                std::memcpy(t + 1152, t + 192, 576);
                std::memcpy(t + 1728, t + 192, 576);
            }
            if (allZero(t, kGamma8Size)) std::memcpy(t, m_pGamma8, kGamma8Size);
        } else {
            std::memcpy(m_pGamma8Edit, m_pGamma8, kGamma8Size);
        }
    }
    edited(m_bHdrEdited8, 0x88, m_pHdr8Edit, m_pHdr8, kGamma8Size);
    edited(m_bHlgEdited8, 0x94, m_pHlg8Edit, m_pHlg8, kGamma8Size);
    if (blocks.Has(0x10)) std::memcpy(m_customScanTable.data, blocks.Block(0x10) + 4, 1024);
    {
        const uint8_t* b = blocks.Block(0x8E);
        std::memcpy(m_pRemapBlock, b + 4, 2576);
        std::memcpy(m_remapHead, b + 2580, 8);
        // A stored 0 is replaced by 20, the same value the default block has.
        for (int i = 0; i < 3; ++i) m_pRemapTail[i] = b[2592 + i] ? b[2592 + i] : 20;
    }
    {
        const uint8_t* b = blocks.Block(0xCD);
        m_bRcvsInCabinet = b[4] != 0;
        m_rcvsInCabinetCols = b[5];
        m_rcvsInCabinetRows = b[6];
        // The field has no terminator when the key takes all 50 bytes, so the search for one stops
        // there.
        m_rcvsInCabinetKey.assign(reinterpret_cast<const char*>(b + 7),
                                  strnlen(reinterpret_cast<const char*>(b + 7), 50));
        m_rcvsInCabinetFile.assign(reinterpret_cast<const char*>(b + 57),
                                   strnlen(reinterpret_cast<const char*>(b + 57), 100));
        // All that the writer stored (cols x rows, at most the table): keeping
        // only the first 10 lost the later positions on every reload.
        std::memset(m_rcvsInCabinetPos, 0, sizeof(m_rcvsInCabinetPos));
        std::memcpy(m_rcvsInCabinetPos, b + 157,
                    static_cast<std::size_t>(std::min(kRcvsInCabinetPosSize,
                                                      m_rcvsInCabinetCols * m_rcvsInCabinetRows)));
        std::memcpy(m_rcvsInCabinetRect, b + 257, 16);
        m_rcvsInCabinetIndex = b[273];
    }
    // A count of 0 means no scan register table is set yet; it then gets the plain order 0, 1, 2
    // and so on, for at most 32 entries.
    if (m_scanRegCount == 0) {
        m_scanRegCount = m_scanMode;
        for (int i = 0; i < m_scanMode && i < 32; ++i) m_scanRegTable[i] = static_cast<uint8_t>(i);
    }
    // A reference, so the corrections below reach the multiple that the scan method really uses.
    uint8_t& inUse = (m_bNormalScanMethod && IsSupportNormalScanMethod()) ? m_refreshMultipleNormal
                                                                          : m_refreshMultiple;
    if (version <= 5) {
        // The older records held an exponent; 2^m beyond 16 is capped, and
        // a large m must not overflow on the way.
        const int m = inUse;
        // An exponent of 3 gives 7, and from 4 on the result is 15.
        inUse = static_cast<uint8_t>(m >= 4 ? 15 : (1 << m) - 1);
        // With a light increment of 5 the time is 40 if bit 0 of the decoding chip is set.
        // Otherwise it is also multiplied by the serial clock, 320 for a clock of 8.
        const float oe = (m_decodingChip & 1) ? 8.0f * m_lightInc
                                              : 8.0f * m_lightInc * GetSerialClockFrequency();
        HR_SetMinOE(oe);
        m_refreshRate = StoredRefreshRate(HR_GetMaxBaseRefreshForMulti(SaturatedInt(oe)));
    }
    // Puts the configuration into normal scan. The frequency is taken first, while the loaded
    // method and multiple still stand, and is cut down to a multiple of 60, so 1000 becomes 960.
    // The minimum OE time is worked out last, from the new settings.
    auto normalCase = [&]() {
        const int r = CalRefreshFreq(nullptr);
        m_scanMethod = static_cast<uint8_t>((m_scanMethod & 0xF0) | 2);
        inUse = 0;
        m_refreshRate = StoredRefreshRate(60 * int64_t(r / 60));
        HR_SetMinOE(HR_GetMaxMinOEFromSegmentAndRefresh());
    };
    if (IsHighRefreshValid()) {
        // The record's level: the gamma calculation may already have put
        // the chip's default into the member.
        if (!IsGrayLevelSupportted(recordGray)) {
            // Only for a grey level the chip does not support. A difference below 0.1 is taken as
            // equal, so the loaded time is not replaced by a nearly identical one.
            const float m = HR_GetMaxMinOEFromSegmentAndRefresh();
            if (std::fabs(m - m_minOE) >= 0.1f) HR_SetMinOE(m);
        }
    } else if (IsNormalChipInclueSerail()) {
        normalCase();
    }
    if (blocks.Has(0x82) && m_customID == 25)
        std::memcpy(m_eepromBlockA, blocks.Block(0x82) + 4, 12);
    std::memcpy(m_eepromBlockB, blocks.Block(0x83) + 4, 9);
    std::memcpy(m_eepromBlockC, blocks.Block(0x89) + 4, 9);
    m_switchStatus = blocks.Block(0x86)[4];
    {
        const uint8_t* b = blocks.Block(0x8A);
        m_eepromWord2 = GetU32(b + 4);
        m_eepromHalf = GetU16(b + 8);
        m_eepromByteA = b[10];
        m_eepromByteB = b[11];
        m_eepromWordB = GetU16(b + 12);
        m_imageByte1 = b[14];
        m_adjustBaseDAC = b[15];
        m_imageByte6 = b[16];
        m_imageByte3 = b[17];
        m_adjustPercentDAC = b[18];
        m_bGammaCalibration = b[26];
        m_screenShake = b[27];
        m_eepromFloats.lead = b[32];
        uint16_t v[6];
        for (int i = 0; i < 6; ++i) v[i] = GetU16(b + 33 + 2 * i);
        // The first three values are paired with the last three, and the first of a pair must not
        // be the smaller. 20000 with 30000 is therefore set back to 49151 and 22937, about 0.75
        // and 0.35.
        for (int i = 0; i < 3; ++i)
            if (v[i] < v[i + 3]) {
                v[i] = 49151;
                v[i + 3] = 22937;
            }
        for (int i = 0; i < 6; ++i) m_eepromFloats[i] = v[i] / 65535.0f;
        m_eepromByteD = b[45];
    }
    {
        const uint8_t* c = blocks.Block(0x8D) + 4;
        static const int kOrder[4] = {0, 2, 1, 3};
        for (int q = 0; q < 4; ++q)
            std::memcpy(m_pVoidLineData + 1024 * kOrder[q], c + 1024 * q, 1024);
        // Each half never falls: every entry is the largest so far.
        for (int half = 0; half < 2; ++half) {
            // Entries 3, 5, 4, 7 become 3, 5, 5, 7. The last entry of a half is then its largest,
            // and the sizes below use it as the total for that direction.
            uint8_t* v = m_pVoidLineData.get() + half * 2048;
            uint8_t top = v[0];
            for (int k = 1; k < 2048; ++k) v[k] = top = std::max(top, v[k]);
        }
        // The first half belongs to the height and the second to the width. The card size must
        // already be final, including the one ApplyRecord may have taken from the legacy block.
        m_maxHeightWithVoid = static_cast<uint16_t>(m_pVoidLineData[2047] + m_maxHeight);
        m_maxWidthWithVoid = static_cast<uint16_t>(m_pVoidLineData[4095] + m_maxWidth);
    }
    std::memcpy(m_pGammaCaliGray, blocks.Block(0x91) + 4, 6144);
    std::memcpy(m_pGammaCaliDelta, blocks.Block(0x95) + 4, 6144);
    std::memcpy(m_cabinetInfoBlock, blocks.Block(0x07), 36);
    // For a parameter version whose low byte is below 2, a multiple still other than 0 also leads
    // to normal scan, even if the high-refresh branch was taken above.
    if ((m_paramVersion & 0xFF) < 2 && inUse != 0) normalCase();
    // Method 1 is used with PWM chips only. For others the low nibble becomes 2 and the high
    // nibble stays, so 0x31 turns into 0x32.
    if (!IsPWMChip() && (m_scanMethod & 0x0F) == 1)
        m_scanMethod = static_cast<uint8_t>((m_scanMethod & 0xF0) | 2);
    // Without its block the table is the block's default, not what an
    // earlier configuration held.
    if (m_chipFlag2) {
        const uint8_t* b = blocks.Block(0xD3);
        // Byte 1 of the chip block is not in the image and is left as it is.
        m_pChipBlock[0] = b[4];
        for (int k = 0; k < 4; ++k) {
            m_pChipBlock[2 + 2 * k] = b[5 + 2 * k];
            m_pChipBlock[3 + 2 * k] = b[6 + 2 * k];
        }
        std::memcpy(m_pChipBlock + 10, b + 13, 4096);
    }
    if (blocks.Has(0x04)) {
        const uint8_t* b = blocks.Block(0x04);
        m_voidPointMode = GetU32(b + 4);
        m_voidPointParam[0] = GetU32(b + 8);
        m_voidPointParam[1] = GetU32(b + 12);
        std::memcpy(m_voidPointMap, b + 16, 4096);
    } else {
        // Without the block the mode is off, and the two parameters take the same 7 and 1 that a
        // short block would be filled up with.
        m_voidPointMode = 0;
        m_voidPointParam[0] = 7;
        m_voidPointParam[1] = 1;
        m_voidPointMap.Clear();
    }
}

// ======================================================================
// Flash and EEPROM images: each is built by a pack builder on this object
// ======================================================================

uint32_t CHWParamRcvGeneral::GetRcvParamBufForSPIFlash(SRcvParamBufForSPIFlash* image) {
    // The builder lives only for this call and works on this configuration. The caller supplies
    // the image to fill and gets the builder's result code unchanged; the methods below follow the
    // same pattern.
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvParamBufForSPIFlash(image);
}

// The extra backup comes in two images of the same type; this one asks the builder for the first,
// the next method for the second.
uint32_t CHWParamRcvGeneral::GetRcvParamBackupExOneBufForSPIFlash(
    SRcvParamBackupExBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvParamBackupExOneBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvParamBackupExTwoBufForSPIFlash(
    SRcvParamBackupExBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvParamBackupExTwoBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvParamBufForEeprom(SRcvParamBufForEeprom* record) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvParamBufForEeprom(record);
}

// Despite its name the flag is handed on to the builder, here and in the HDR and HLG methods
// below.
uint32_t CHWParamRcvGeneral::GetRcvGammaTableBufForSPIFlash(SRcvGammaTableBufForSPIFlash* image,
                                                            bool unused) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvGammaTableBufForSPIFlash(image, unused);
}

uint32_t CHWParamRcvGeneral::GetRcvHDRGammaTableBufForSPIFlash(SRcvGammaTableBufForSPIFlash* image,
                                                               bool unused) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvHDRGammaTableBufForSPIFlash(image, unused);
}

uint32_t CHWParamRcvGeneral::GetRcvHLG12BitGammaTableBufForSPIFlash(
    SRcvGammaTableBufForSPIFlash* image, bool unused) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvHLG12BitGammaTableBufForSPIFlash(image, unused);
}

uint32_t CHWParamRcvGeneral::GetRcvHLGInterpolationBufForSPIFlash(
    SRcvHLGInterpolationBufForSPIFlash* image, bool unused) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvHLGInterpolationBufForSPIFlash(image, unused);
}

uint32_t CHWParamRcvGeneral::GetRcvGammaCaliBufForSPIFlash(SRcvGammaCaliBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvGammaCaliBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvXM11202GParamBufForSPIFlash(
    SRcvXM11202GParamBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvXM11202GParamBufForSPIFlash(image);
}

// Besides the image, the caller's size goes to the builder unchecked by this method.
uint32_t CHWParamRcvGeneral::GetRcvDataRemappingSheetBufForSPIFlash(
    SRcvDataRemappingSheetBufForSPIFlash* image, int size) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvDataRemappingSheetBufForSPIFlash(image, size);
}

uint32_t CHWParamRcvGeneral::GetRcvAntiPixelSequenceBufForSPIFlash(
    SRcvAntiPixelSequenceBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvAntiPixelSequenceBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvMulti_ModuleRouteBufForSPIFlash(
    SRcvMultiModuleParamBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvMulti_ModuleRouteBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvSC6660ParamBufForSPIFlash(SRcvSC6660ParamBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvSC6660ParamBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvSC6618ParamBufForSPIFlash(SRcvSC6618ParamBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvSC6618ParamBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvSC6618MultiParamBufForSPIFlash(
    SRcvSC6618MultiParamBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvSC6618MultiParamBufForSPIFlash(image);
}

uint32_t CHWParamRcvGeneral::GetRcvRouteTableExBufForSPIFlash(
    SRcvRouteTableExBufForSPIFlash* image) {
    CSendAndSaveRcvParam builder(this);
    return builder.GetRcvRouteTableExBufForSPIFlash(image);
}
