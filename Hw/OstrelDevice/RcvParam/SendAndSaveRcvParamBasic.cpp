/*
 * Fills the basic parameter pack byte by byte from the configuration. GetBasicParam drives the
 * work: it lays down the general fields, copies the chip's register records into the pack, patches
 * them for scan count, gray depth and clock, and adds a checksum near the end. The order is part
 * of the result, since later steps read bytes that earlier ones wrote (10, 33, 41 and 57, for
 * example) and others overwrite them. State lives in two places: the pack, and the configuration,
 * whose chip control and, for certain chips, register records change too. Most two-byte values are
 * stored high byte first, but a few are low byte first.
 */
#include "SendAndSaveRcvParam.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <vector>

#include "ChipCustom.h"
#include "ChipTypeClassify.h"
#include "HWParamRcvGeneral.h"
#include "ICN2055Custom.h"
#include "ICN2076CustomPlus.h"
#include "ChipCurrentCalculator.h"
#include "RCVMultiModuleDataManager.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "ShapeModuleManager.h"
#include "XmSerialChipData.h"
#include "PackBytes.h"
#include "ResultCode.h"

using namespace rcvpack;

// ====================================================================

// Basic parameter pack

// ====================================================================

void CSendAndSaveRcvParam::GetBasicCmdNumber(SBasicParamPack* pack) {
    if (pack == nullptr) return;
    CHWParamRcvGeneral& g = *m_pParam;
    uint8_t* d = pack->data;
    const int chip = g.GetChipType();
    const int chipEx = g.GetChipTypeEx();
    // Describes what one chip replaces. A negative byte value or a null pointer means the pack's
    // byte is left alone, which is why the defaults are -1 and null and not 0.
    struct SCmd {
        int b217, b218;
        const uint8_t* run;  // bytes 174 on
        int runLength;
        int b226;
        const uint8_t* tail;  // bytes 228 on
        int tailLength;
    };
    // The lengths given below must match these tables, since memcpy relies on them. The longest
    // run, six bytes, covers 174 to 179 and stops right before the data groups at 180; the longest
    // tail, three bytes, covers 228 to 230 and stops before the word at 231.
    static const uint8_t r5359[] = {0x0B, 0x0C};
    static const uint8_t r5254[] = {0x21, 0x20, 0x2B, 0x2C, 0x2D, 0x2E};
    static const uint8_t t5254[] = {0x2F};
    static const uint8_t r5353c[] = {0x0B, 0x2B};
    static const uint8_t r5754[] = {0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C};
    static const uint8_t t5754[] = {0x1D, 0x1E, 0x1F};
    static const uint8_t r5525[] = {0x05, 0x05, 0x05, 0x05, 0x05, 0x05};
    SCmd c = {-1, -1, nullptr, 0, -1, nullptr, 0};
    // The first match wins, so the test for chip 200 with extended type 208 has to stand before
    // the plain test for 200; swapped, the narrower case would never be reached.
    if (chip == 199 || chip == 210)
        c = {0x09, 0x0A, r5359, 2, -1, nullptr, 0};
    else if (chip == 200 && chipEx == 208)
        c = {0x21, 0x20, nullptr, 0, -1, nullptr, 0};
    else if (chip == 200)
        c = {0x0F, -1, nullptr, 0, -1, nullptr, 0};
    else if (chip == 218)
        c = {0x0F, 0x06, r5254, 6, -1, t5254, 1};
    else if (chip == 223)
        c = {0x09, 0x0A, r5353c, 2, 0x2A, nullptr, 0};
    else if (chip == 224 || chip == 228)
        c = {0x0F, 0x06, r5754, 6, -1, t5754, 3};
    else if (chip == 229 || chip == 116)
        c = {0x05, 0x05, r5525, 6, -1, nullptr, 0};
    else if (chip == 253 || chip == 86)
        c = {0x0F, 0x0B, nullptr, 0, -1, nullptr, 0};
    else if (chip == 119)
        c = {0x0C, 0x16, nullptr, 0, -1, nullptr, 0};
    // Chips without an entry skip these writes and keep what GetBasicParam put there, such as the
    // auto data reset time in byte 217.
    if (c.b217 >= 0) d[217] = static_cast<uint8_t>(c.b217);
    if (c.b218 >= 0) d[218] = static_cast<uint8_t>(c.b218);
    if (c.run) std::memcpy(d + 174, c.run, c.runLength);
    if (c.b226 >= 0) d[226] = static_cast<uint8_t>(c.b226);
    if (c.tail) std::memcpy(d + 228, c.tail, c.tailLength);
    // Chips outside this list lose bit 3 of the byte and keep the other seven, so 0x0F becomes
    // 0x07.
    if (!OneOf(chip, {129, 132, 178, 47, 180, 202, 184, 187, 272, 229, 88, 227, 122, 116}))
        d[216] = static_cast<uint8_t>(d[216] & ~0x08);
}

// Chooses the chip code. The extended type is tested before the chip type, so a variant can be
// sent under a different code from its chip type. A chip type that does not fit one byte puts 254
// in byte 31 and the number in bytes 235 and 236, high byte first: 300 (0x12C) gives 254, 1 and
// 44.
void CSendAndSaveRcvParam::ResetChipType(SBasicParamPack* pack) {
    if (pack == nullptr) return;
    CHWParamRcvGeneral& g = *m_pParam;
    uint8_t* d = pack->data;
    const int chip = g.GetChipType();
    const int ex = g.GetChipTypeEx();
    uint8_t b31, b235 = 0, b236 = 0;
    if (OneOf(ex, {63, 66, 70, 113, 121, 181, 185, 186, 189})) {
        b31 = static_cast<uint8_t>(ex);
    } else if (ex == 88 || ex == 115) {
        b31 = 88;
    } else if (ex == 118) {
        b31 = 253;
    } else if (ex == 235 || ex == 247) {
        b31 = 247;
    } else if (ex == 250 || ex == 252) {
        b31 = 250;
    } else if (OneOf(ex, {260, 262, 266, 271})) {
        // These four extended types use the two-byte form whatever the chip type is: 266 is 0x10A,
        // so it gives 254, 1 and 10.
        b31 = 254;
        b235 = 1;
        b236 = ex == 260 ? 4 : ex == 262 ? 6 : ex == 266 ? 10 : 15;
    } else if (chip == 242 || chip == 45) {
        b31 = 43;
    } else if (chip < 256) {
        b31 = static_cast<uint8_t>(chip);
    } else {
        b31 = 254;
        b235 = static_cast<uint8_t>(chip >> 8);
        b236 = static_cast<uint8_t>(chip & 0xFF);
    }
    // Has to follow the chain, because the normal scan method overrides whatever code was picked
    // and clears all three bytes.
    if (g.IsSupportNormalScanMethod() && g.m_bNormalScanMethod) b31 = b235 = b236 = 0;
    d[31] = b31;
    d[235] = b235;
    d[236] = b236;
}

// Reverses the order of the first n data groups. The 64 entries lie in three separate pieces of
// the pack, so they are joined in logical order (bytes 100, 84, 180), reversed and split again.
// With n = 32, entry 0 at byte 100 trades places with entry 31 at byte 99, and the entries from
// byte 180 on stay put. The groups must already be in the pack.
uint32_t CSendAndSaveRcvParam::ExchangeDataGroup(SBasicParamPack* pack) {
    if (pack == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    const uint32_t dir = g.GetLineDir();
    if (!g.IsSM16188PSeries() || (dir != 2 && dir != 3)) return RC_NO_FIELD;
    uint8_t* d = pack->data;
    uint8_t groups[64];
    std::memcpy(groups, d + 100, 16);
    std::memcpy(groups + 16, d + 84, 16);
    std::memcpy(groups + 32, d + 180, 32);
    // The clamp to 0..64 keeps the reversal inside the array whatever count is reported; a count
    // of 0 or 1 leaves the order unchanged.
    const int n = std::min(std::max(g.GetOutputCountEx(), 0), 64);
    std::reverse(groups, groups + n);
    std::memcpy(d + 100, groups, 16);
    std::memcpy(d + 84, groups + 16, 16);
    std::memcpy(d + 180, groups + 32, 32);
    return RC_OK;
}

// Packs two 11-bit ratios and two flags into three bytes. Byte 248 holds the mode in bit 0, the
// switch in bit 1, the top three bits of A in bits 2-4 and those of B in bits 5-7; the low bytes
// follow. A = 0x2A5 adds 2 << 2 = 8 to byte 248 and puts 0xA5 in byte 249.
void CSendAndSaveRcvParam::SetGCLKRatioParam(SBasicParamPack* pack) {
    if (pack == nullptr) return;
    CHWParamRcvGeneral& g = *m_pParam;
    uint8_t* d = pack->data;
    d[248] = static_cast<uint8_t>((g.m_gclkRatioMode & 1) | (g.m_bGclkRatio ? 2 : 0) |
                                  (((g.m_gclkRatioA >> 8) & 7) << 2) |
                                  (((g.m_gclkRatioB >> 8) & 7) << 5));
    d[249] = static_cast<uint8_t>(g.m_gclkRatioA & 0xFF);
    d[250] = static_cast<uint8_t>(g.m_gclkRatioB & 0xFF);
}

void CSendAndSaveRcvParam::SetIndependentPhase(SBasicParamPack* pack) {
    if (pack == nullptr) return;
    pack->data[251] = m_pParam->m_independentPhase;
}

void CSendAndSaveRcvParam::SetT_AntiRouteParam(SBasicParamPack* pack) {
    if (pack == nullptr) return;
    CHWParamRcvGeneral& g = *m_pParam;
    // Without multi-module data the group count and both words keep the values they already have.
    if (g.m_pMultiModule == nullptr) return;
    uint8_t* d = pack->data;
    d[46] = static_cast<uint8_t>(g.m_pMultiModule->GetEffectiveGroupCount());
    PutBE16(d + 231, static_cast<uint32_t>(g.m_pMultiModule->GetMaxPsc_Full()));
    PutBE16(d + 233, static_cast<uint32_t>(g.m_pMultiModule->GetMaxPsc_Max()));
}

void CSendAndSaveRcvParam::SetShapeParam(SBasicParamPack* pack) {
    if (pack == nullptr) return;
    CHWParamRcvGeneral& g = *m_pParam;
    // Both tests are needed: the cabinet kind selects the feature, and the pointer is dereferenced
    // below.
    if (g.m_cabinetKind != 2 || g.m_pShapeModule == nullptr) return;
    uint8_t* d = pack->data;
    PutBE16(d + 231, static_cast<uint32_t>(g.m_pShapeModule->GetPscFullMax()));
    PutBE16(d + 233, static_cast<uint32_t>(g.m_pShapeModule->GetPscMaxMax()));
    d[46] = static_cast<uint8_t>(g.m_pShapeModule->GetValidGroupNumber());
}

void CSendAndSaveRcvParam::ReSetTempData(SBasicParamPack* pack) {
    if (pack == nullptr) return;
    CHWParamRcvGeneral& g = *m_pParam;
    // The per-segment values are taken as stored and not derived again from the module count, so
    // the temporary set has to be consistent in itself.
    uint8_t* d = pack->data;
    PutBE16(d + 48, g.m_tempSerialClockHalf);
    PutBE16(d + 35, g.m_tempVoidPointCount);
    PutBE16(d + 17, g.m_tempCardScanLen);
    PutBE16(d + 61, g.m_tempSegmentScanLen);
    d[10] = g.m_tempModuleCount;
    d[41] = g.m_tempModulesPerSegment;
    PutBE16(d + 15, g.m_tempOneScanLen);
    d[11] = static_cast<uint8_t>(g.m_tempScanMode);
}

// Builds the pack in the numbered steps below. A null pack trips the assertion where assertions
// are enabled and otherwise returns RC_NULL_OUTPUT, which is the only failure result. Moving a
// step past another can change the bytes sent, even when both look independent.
uint32_t CSendAndSaveRcvParam::GetBasicParam(SBasicParamPack* pack) {
    assert(pack && "pBasicParam");
    if (pack == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    CChipTypeClassify cls(m_pParam);
    uint8_t* d = pack->data;
    const int chip = g.GetChipType();
    const int chipEx = g.GetChipTypeEx();
    const int S = g.m_scanMode;
    const uint32_t dir = g.GetLineDir();
    const bool vertical = dir == 2 || dir == 3;

    // 1. Gamma code, module size, and the plain settings.
    d[4] = static_cast<uint8_t>(GammaCode(g.m_gamma, true) | 0x80);
    d[5] = g.m_basicByteA;
    d[6] = g.m_basicByteB;
    d[7] = g.m_basicByteC;
    const int rawW = g.m_moduleWidth;
    const int rawH = g.m_moduleHeight;
    int w = rawW, h = rawH;
    // Void lines come off one side only: bit 0 of the side flags selects the width, otherwise the
    // height. A width of 64 with 4 void columns becomes 60. A size that falls to zero or below is
    // raised to 1.
    if ((g.m_moduleVoidCount & 0xFFFF) != 0) {
        if (g.m_moduleSideFlags & 1)
            w -= g.m_moduleVoidCount;
        else
            h -= g.m_moduleVoidCount;
    }
    if (w <= 0) w = 1;
    if (h <= 0) h = 1;
    // Directions 2 and 3 swap the two sizes: a 64 x 32 module gives 32, 64 normally and 64, 32 for
    // those two. Byte 8 is read again in step 8 as a factor of the output data width.
    d[8] = static_cast<uint8_t>((vertical ? w : h) & 0xFF);
    d[9] = static_cast<uint8_t>((vertical ? h : w) & 0xFF);
    d[10] = g.GetModuleCountInLineDir();
    d[11] = static_cast<uint8_t>(S);
    uint8_t gray = static_cast<uint8_t>(g.GetGrayLevel());
    // The order of these overrides matters: chip 92 is tested last, so it gets 8 even if the
    // classifier asks for 16. G below carries the final value into the register patches of step 9.
    if (cls.IsNeed16BitGrayWhenSend()) gray = 16;
    if (chip == 92) gray = 8;
    d[12] = gray;
    const int G = gray;
    const uint16_t freq = g.GetSerialClockFrequency();
    PutBE16(d + 13, freq);
    PutBE16(d + 15, g.GetOneScanLen());
    PutBE16(d + 17, g.GetCardScanLen());
    // Entry 1 takes precedence, so 0x99 is sent when both calibration switches are on.
    d[21] = g.m_bCalibrationEnabled[1] ? 0x99 : g.m_bCalibrationEnabled[0] ? 0x77 : 0;
    d[22] = g.m_basicSwitch1 ? 1 : 0;
    d[23] = g.m_basicFlags0;
    if (cls.IsHighRefreshValid()) {
        // The stored value counts eighths. A value of 3 gives 0.375, which rounds to 0 and is
        // raised to 1, so that a short time is not sent as zero.
        long oe = RoundHalfAway(g.m_minOE * 0.125f);
        if (oe == 0) oe = 1;
        PutBE16(d + 24, static_cast<uint32_t>(oe));
    } else {
        PutBE16(d + 24, g.m_lightInc);
    }
    d[28] = static_cast<uint8_t>((g.m_scanGroupFlag != 1 ? 1 : 0) | (g.m_imageByte5 << 1));
    d[29] = static_cast<uint8_t>(g.m_basicValueC & 0xFF);
    d[32] = g.m_serialType;
    // For chip 180 the flip exchanges 0 with 1 and 2 with 3. It stays within each pair, so the
    // width-or-height choice that step 7 makes from this byte is not affected.
    d[33] = static_cast<uint8_t>(chip == 180 ? dir ^ 1u : dir);
    d[34] = static_cast<uint8_t>((g.m_basicSwitch14 ? 1 : 0) | (g.m_basicSwitch19 == 0 ? 2 : 0) |
                                 ((g.m_basicByteH & 7) << 2) | ((g.m_basicByteG & 7) << 5));
    PutBE16(d + 35, g.GetVoidPointCount());
    d[38] = static_cast<uint8_t>(g.m_scanMethod & 0x0F);
    d[39] = g.m_splitFlags;
    d[40] = g.m_scanFlags;
    d[42] = g.m_scanFlags2;
    d[43] = static_cast<uint8_t>(g.m_outputMode | (g.m_outputFlags & 1));
    d[56] = g.m_basicByteE;
    d[57] = static_cast<uint8_t>(g.m_outputFlags | (g.GetOutPutModel() >= 2 ? 1 : 0));
    d[59] = g.m_decodingChip;
    d[70] = static_cast<uint8_t>(g.m_groupWidth & 0xFF);
    d[71] = static_cast<uint8_t>(g.m_groupHeight & 0xFF);
    d[72] = g.m_basicSwitch10 ? 1 : 0;
    d[73] = g.m_basicSwitch11 ? 1 : 0;
    d[74] = g.GetModuleInputCount();
    PutLE16(d + 132, g.m_basicWord1);
    PutLE16(d + 134, g.m_basicWord2);
    PutBE16(d + 140, g.GetMaxWidth());
    PutBE16(d + 142, g.GetMaxHeight());
    d[144] = 1;
    d[145] = g.m_decodingChipOption;
    d[216] = g.GetSumChipCurrent();
    d[217] = g.GetAutoDataResetTime();
    d[219] = g.m_decodingChipOption2;
    d[227] = g.GetLockRefresh();
    d[52] = g.GetRedCurrent();
    d[53] = g.GetGreenCurrent();
    d[54] = g.GetBlueCurrent();
    d[55] = g.GetVirtualRedCurrent();

    // 2. Command numbers.
    GetBasicCmdNumber(pack);

    // 3. Close time and its parts.
    {
        // Splits the total T into four whole parts. A and E are fractions of T, B is a fraction of
        // what remains, and D takes the rest, so truncation loses nothing. With T = 101 and
        // fractions 0.25, 0.25 and 0.5, A and E are 25, B is 25 (half of 51, cut) and D is 26.
        const uint16_t T = g.GetRcvtCloseTime();
        const int A = static_cast<int>(T * g.m_closeTimeSplit[0]);
        const int E = static_cast<int>(T * g.m_closeTimeSplit[1]);
        const int B = static_cast<int>(((T - A - E) & 0xFFFF) * g.m_closeTimeSplit[2]);
        const int D = T - A - E - B;
        PutBE16(d + 26, T);
        PutBE16(d + 76, static_cast<uint32_t>(A));
        PutBE16(d + 78, static_cast<uint32_t>(B));
        PutBE16(d + 80, static_cast<uint32_t>(D));
        PutBE16(d + 82, static_cast<uint32_t>(E));
        // Replaces only the total in byte 26; the four parts stay those computed from the plain T.
        if (cls.IsMBI5264Series() || cls.IsMBI5754SeriesDLLMode())
            PutBE16(d + 26, g.GetRcvtCloseTimeBySpecialMethod(T));
        // These chips take each part from its own setting, so the computed split is overwritten
        // while the total in byte 26 remains.
        if (chip == 203 || g.IsHasSL9739() || g.IsHasSL9737() || g.IsHasSL9736() ||
            g.IsHasSL9735()) {
            PutBE16(d + 76, g.GetCloseTimeEnable4051());
            PutBE16(d + 78, g.GetCloseTimeSwitch());
            PutBE16(d + 80, g.GetCloseTimeDisable4051());
            PutBE16(d + 82, g.GetCloseTimeEnd());
        }
    }

    // 4. Register copies.
    {
        // From here on the pack holds its own register copies: 16 bytes at 116, 4 at 212 and 6 at
        // 220. Index n of the first record is pack byte 116 + n. Later patches to the pack do not
        // reach the configuration unless a case stores them there.
        const SChipCustom custom = g.GetChipCustom();
        std::memcpy(d + 116, custom.data, 16);
        const SChipCustomEX ex = g.GetChipCustomEX();
        std::memcpy(d + 212, ex.data, 4);
        const SChipGrobalConfig global = g.GetChipGrobalConfig();
        std::memcpy(d + 220, global.data, 6);
    }

    // 5. Chip control: reset to the chip's defaults, keep the user's bytes.
    {
        // The snapshot must be taken before the reset, which would otherwise discard the user's
        // bytes.
        const SChipControl kept = g.GetChipControl();
        g.ResetChipControl();
        SChipControl now = g.GetChipControl();
        bool restore = false;
        // Copies chosen bytes from the snapshot over the defaults and marks the record for
        // storing. The tests below are independent, so their effects add up: chip 139 keeps bytes
        // 7 and 8 and also gets byte 16 recomputed.
        auto keep = [&](std::initializer_list<int> bytes) {
            for (int b : bytes) now[b] = kept[b];
            restore = true;
        };
        if (OneOf(chip, {253, 65, 203, 178})) keep({7});
        if (chip == 191) keep({6});
        if (chip == 42) keep({7, 16, 17, 18, 19});
        if (OneOf(chip, {47, 196, 202, 227})) keep({7, 9});
        if (OneOf(chip, {131, 197, 200, 210})) keep({7, 8, 9});
        if (OneOf(chip, {223, 218, 224})) keep({7, 8, 9, 14});
        if (OneOf(chip, {25, 57, 20, 24, 54, 139, 64, 137})) {
            now[16] = g.IsShowWhenSendCmd() ? 1 : 0;
            restore = true;
        }
        // Both chips are also in the list just above, so restore is already set and these two
        // bytes do get stored.
        if (chip == 54 || chip == 64) {
            now[6] = 5;
            now[17] = 0x20;
        }
        if (OneOf(chip, {139, 64, 43, 45, 242})) keep({7, 8});
        if (OneOf(chip, {162, 168, 192, 163, 177, 164, 165})) keep({9});
        // Comes after the keep lists on purpose: for these types bytes 7 and 8 are computed from
        // the current gray and the minimum OE, and replace anything kept.
        if (cls.IsSpecialNotPWMType()) {
            now[7] = static_cast<uint8_t>(g.GetCurGray() & 0x0F);
            now[8] = static_cast<uint8_t>(RoundHalfAway(g.m_minOE * 0.125f) & 0xFF);
            restore = true;
        }
        if (g.IsHasFM7261()) keep({19});
        if (chip == 182) keep({16, 17, 18});
        if (restore) g.SetChipControl(now);
        // Read back from the configuration, so the pack carries the stored record whether or not
        // anything was restored.
        const SChipControl control = g.GetChipControl();
        std::memcpy(d + 149, control.data, 20);
    }

    // 6. ICN2055 scan cycles, chip numbers, FM6353 register bits.
    if (cls.IsICN2055Series()) {
        const SChipCustomPlus plus = g.GetChipCustomPlus();
        int level, count;
        if (cls.IsICN2076Series()) {
            SICN2076CustomPlus p(plus);
            level = p.GetScanCycleLevel();
            count = plus[7] * S;
        } else {
            SICN2055Custom p(plus);
            // One level serves all three register groups, so the largest of them is used.
            level = std::max({p.CalcScanCycleLevel(49, 21, 53, 45),
                              p.CalcScanCycleLevel(50, 22, 54, 46),
                              p.CalcScanCycleLevel(51, 23, 55, 47)});
            // Only the low seven bits count. With plus[5] = 0x87 and a scan count of 32 this gives
            // (7 + 1) * 32 - 1 = 255.
            count = ((plus[5] & 0x7F) + 1) * S - 1;
        }
        // Has to follow steps 2 and 5. The level at 174 replaces the first two bytes of any
        // command run, and 159 to 162 lie inside the chip control copy made just before.
        PutBE16(d + 172, static_cast<uint32_t>(count));
        PutBE16(d + 174, static_cast<uint32_t>(level));
        PutBE16(d + 159, static_cast<uint32_t>(level));
        PutBE16(d + 161, static_cast<uint32_t>(level));
        // Stores the clock as 15 bits and keeps bit 7 of byte 116: a frequency of 0x1234 puts 0x34
        // here and 0x12 in the low bits of byte 116.
        d[117] = static_cast<uint8_t>(freq & 0xFF);
        d[116] = static_cast<uint8_t>((d[116] & 0x80) | ((freq >> 8) & 0x7F));
    } else if (OneOf(chip, {209, 142, 213, 192, 211, 67, 54, 82, 92, 91, 237, 93, 94, 231, 89, 120,
                            263, 123, 274})) {
        // Uses the same two bytes as the scan-cycle count above, but low byte first; the else
        // branch ensures that only one of them is written.
        PutLE16(d + 172, g.GetChipNumber());
    }
    // Byte 119 decides for all three: it is 0xC0 or more only when bits 6 and 7 are both set. The
    // pair then becomes 2 in each byte, so 0xC5 turns into 0x85.
    if (chipEx == 244 && d[119] >= 0xC0)
        for (int b : {119, 121, 123}) SetBits(d[b], 6, 7, 2);

    // 7. Segments.
    const int seg = std::max(g.GetSplitSegment(), 1);
    d[41] = static_cast<uint8_t>(d[10] / seg);
    PutBE16(d + 61, static_cast<uint32_t>(g.GetCardScanLen() / seg));
    {
        // Directions 0 and 1 measure along the width, the others along the height, in each case
        // through the method that accounts for void columns or rows.
        const int len = d[33] <= 1 ? g.GetMaxWidthByVoidCol(g.GetMaxWidth())
                                   : g.GetMaxHeightByVoidRow(g.GetMaxHeight());
        PutBE16(d + 63, static_cast<uint32_t>(len / seg));
    }
    // Needs byte 41 from just above. Both the sum and the product are kept to 8 bits: a sum of 300
    // becomes 44, times 2 modules is 88, and 88 / 40 rounded up is 3.
    if (chip == 26) {
        const unsigned sum = (g.GetOneScanLen() + d[36]) & 0xFF;
        const unsigned product = (sum * d[41]) & 0xFF;
        d[65] = static_cast<uint8_t>(CeilDiv(product, 40));
    }

    // 8. Data width of one output.
    {
        const int mode = g.m_outputMode & 0x0F;
        const int f = d[57];
        // Later tests win, so the order runs from narrow to wide. Output flags of 13 first select
        // 32 through the odd bit and then 64. With byte 8 = 16, a width of 32 and 2 segments, the
        // stored value is 16 * 16 = 256.
        int width = (mode == 1 || (f & 1) || (f >= 4 && f <= 11)) ? 32 : 16;
        if (d[43] == 3 || (f & 0xFE) == 12) width = 64;
        if (mode == 5 || (f & 0xFE) == 14) width = 128;
        PutBE16(d + 146, static_cast<uint32_t>(d[8] * ((width / seg) & 0xFF)));
        const SForHwTest test = g.GetForHwTest();
        std::memcpy(d + 136, test.data, 4);
    }

    // 9. The chip's scan field from the scan count.
    {
        const uint8_t v1 = static_cast<uint8_t>(S - 1);  // 8-bit: S = 0 gives 255
        // Clamps the scan count to 1..n and returns it less one, so s(16) gives 15 for a count of
        // 20 and 0 for a count of 0. Cases that use v1 mask the value instead, which makes large
        // counts wrap around.
        auto s = [&](int n) { return std::min(std::max(S, 1), n) - 1; };
        // Writes one field into three bytes that lie two apart: first = 118 reaches 118, 120 and
        // 122, and first = 119 reaches 119, 121 and 123.
        auto each = [&](int first, int lo, int hi, unsigned v) {
            for (int k = 0; k < 3; ++k) SetBits(d[first + 2 * k], lo, hi, v);
        };
        // Stores a 15-bit clock and leaves bit 7 of byte 116 as it was.
        auto clockBytes = [&](unsigned f) {
            d[117] = static_cast<uint8_t>(f & 0xFF);
            SetBits(d[116], 0, 6, (f >> 8) & 0x7F);
        };
        // Changes the record in the configuration and not the pack's copy, then returns it so that
        // the caller can test its other bytes. A scan count of 64 gives v1 = 63, stored as 3 in
        // bits 6-7 of the odd bytes and 15 in bits 0-3 of the even ones.
        auto patchConfigLike119 = [&]() {
            SChipCustom c = g.GetChipCustom();
            for (int b : {3, 5, 7}) SetBits(c[b], 6, 7, v1 & 3);
            for (int b : {2, 4, 6}) SetBits(c[b], 0, 3, (v1 >> 2) & 15);
            g.SetChipCustom(c);
            return c;
        };
        switch (chip) {
            case 17:
                each(118, 0, 2, s(8));
                each(118, 4, 4, G == 14);
                break;
            case 18:
            case 27:
            case 28:
                each(118, 0, 4, chip == 18 ? s(8) : chip == 27 ? s(16) : s(32));
                each(119, 7, 7, G == 14);
                break;
            case 20: {
                static const unsigned map[4] = {0, 1, 3, 2};
                // s(8) can reach 7 while the table has four entries, so larger values must be
                // caught before indexing. Scan counts 1 to 4 give the codes 0, 1, 3 and 2.
                const int v = s(8);
                uint8_t b = static_cast<uint8_t>(d[118] & 0x03);
                SetBits(b, 2, 3, v >= 4 ? 3 : map[v]);
                d[118] = d[120] = d[122] = b;
                break;
            }
            case 21:
            case 23:
                SetBits(d[118], 0, 2, s(8));
                SetBits(d[118], 4, 4, G == 14);
                break;
            case 24:
            case 57:
                each(118, 2, 5, chip == 24 ? s(8) : s(16));
                break;
            case 25:
                each(118, 2, 5, s(16));
                each(119, 7, 7, 1);
                break;
            case 26:
            case 58:
                // The scan count itself, not less one, is split across two bytes: 6 puts 2 in bits
                // 6-7 of byte 128 and 1 in bits 0-1 of byte 127.
                SetBits(d[128], 6, 7, S & 3);
                SetBits(d[127], 0, 1, (S >> 2) & 3);
                break;
            case 30:
            case 130:
                // The field crosses a byte boundary, so each byte pair is handled as one word,
                // high byte first. Bits 7-10 take the scan count less one and bits 13-15 take 16 -
                // G, or 6 when G is outside 11..16. A count of 8 with G = 14 sets 7 << 7 and 2 <<
                // 13.
                for (int k = 0; k < 3; ++k) {
                    uint8_t* p = d + 118 + 2 * k;
                    unsigned word = (p[0] << 8) | p[1];
                    word = (word & ~(0xFu << 7)) | (static_cast<unsigned>(s(16)) << 7);
                    const unsigned top = (G >= 11 && G <= 16) ? 16 - G : 6;
                    word = (word & ~(0x7u << 13)) | ((top & 7) << 13);
                    PutBE16(p, word);
                }
                break;
            case 31:
                each(118, 7, 7, G == 16);
                break;
            case 42:
            case 52:
                if (chip == 42)
                    each(118, 0, 3, s(16));
                else
                    each(118, 0, 2, s(8));
                each(119, 7, 7, G == 14);
                break;
            case 43:
            case 45:
            case 242:
            case 55:
                // The low two bits of v1 go to the odd bytes and the higher ones to the even
                // bytes: a count of 22 gives 21, stored as 1 and 5. Chip 55 has room for only two
                // high bits.
                each(119, 6, 7, v1 & 3);
                if (chip == 55)
                    each(118, 0, 1, (v1 >> 2) & 3);
                else
                    each(118, 0, 2, (v1 >> 2) & 7);
                // Negating and masking yields 16 - G for depths 9 to 16, so 14 gives 2 and 16
                // gives 0.
                each(118, 5, 7, static_cast<unsigned>(-G) & 7);
                break;
            case 44:
                each(118, 5, 5, G == 12);
                break;
            case 47:
                each(118, 0, 4, s(32));
                // The bit has opposite senses: extended type 258 sets it when G is 14, the others
                // when G is not 14, and type 138 leaves it untouched.
                if (chipEx != 138) each(119, 7, 7, (chipEx == 258) == (G == 14));
                break;
            case 48: {
                // A gray depth without a code leaves the field as stored. The whole byte is then
                // copied to the other two, not just the field.
                const int v = G == 8 ? 0 : G == 12 ? 1 : G == 14 ? 2 : G == 16 ? 3 : -1;
                if (v >= 0) SetBits(d[118], 0, 1, static_cast<unsigned>(v));
                d[120] = d[122] = d[118];
                break;
            }
            case 49: {
                const int v = G == 8 ? 3 : G == 12 ? 2 : G == 14 ? 1 : G == 16 ? 0 : -1;
                if (v >= 0) SetBits(d[119], 3, 4, static_cast<unsigned>(v));
                d[121] = d[123] = d[119];
                break;
            }
            case 54:
            case 64:
                each(124, 2, 5, s(16));
                break;
            case 59:
                SetBits(d[118], 4, 4, G == 14);
                break;
            case 65:
            case 206:
                each(118, 0, 4, s(32));
                break;
            case 71:
            case 187:
            case 229:
            case 272: {
                // The scan count goes into the configuration's record. Step 10 reads that record
                // again, so it works with the new count.
                SChipCustomPlus plus = g.GetChipCustomPlus();
                for (int b : {1, 2, 3}) SetBits(plus[b], 0, 5, v1 & 63);
                g.SetChipCustomPlus(plus);
                clockBytes(freq);
                break;
            }
            case 86:
            case 221:
                // A six-bit value is split: its lowest bit goes to bit 7 of the odd bytes and the
                // other five to the even bytes, so a count of 64 gives 1 and 31.
                each(118, 0, 4, (v1 >> 1) & 31);
                each(119, 7, 7, v1 & 1);
                break;
            case 114:
            case 269: {
                CXM11202GRegData regs = g.GetXM11202GRegData();
                regs.SetScanNum(static_cast<unsigned char>(S));
                g.SetXM11202GRegData(regs);
                break;
            }
            case 119:
            case 261: {
                const SChipCustom c = patchConfigLike119();
                if (chip == 119 || (c[9] & 0x08)) {
                    if (chip == 119) {
                        const SChipGrobalConfig gc = g.GetChipGrobalConfig();
                        // The clock is divided by a ratio taken from the global record. Both terms
                        // have one added, so neither can be zero. Fields of 7 and 1 give 8 / 2 =
                        // 4, and a frequency of 400 is sent as 100.
                        const uint32_t word = GetLE32(gc.data);
                        const double div = static_cast<double>(((word >> 8) & 63) + 1) /
                                           static_cast<double>((word & 3) + 1);
                        clockBytes(static_cast<unsigned>(RoundHalfAway(freq / div)));
                    } else {
                        d[117] = static_cast<uint8_t>(freq & 0xFF);
                        d[116] = static_cast<uint8_t>((freq >> 8) & 0x7F);
                    }
                }
                break;
            }
            case 129:
            case 132:
                if (chip == 129 && (chipEx == 230 || chipEx == 265)) {
                    // These two extended types stop at 32, so a count of 40 is sent as 31; the
                    // other branch takes the low five bits of v1.
                    const unsigned v = static_cast<unsigned>(std::min(S, 32) - 1) & 0xFF;
                    each(118, 0, 2, (v >> 2) & 7);
                    each(119, 6, 7, v & 3);
                } else {
                    each(119, 6, 7, v1 & 3);
                    each(118, 0, 2, (v1 >> 2) & 7);
                }
                break;
            case 131:
            case 197: {
                // Here the field lies in the global record's copy. A count of 20 gives 19, stored
                // as 3 in the top of byte 221 and 2 in the bottom of byte 220.
                const unsigned v = static_cast<unsigned>(s(32));
                SetBits(d[221], 5, 7, v & 7);
                SetBits(d[220], 0, 1, v >> 3);
                SetBits(d[220], 4, 5, static_cast<unsigned>(-G) & 3);
                break;
            }
            case 133:
                each(118, 0, 4, s(32));
                SetBits(d[119], 4, 5, 3);
                break;
            case 139:
                each(124, 2, 6, v1 & 31);
                break;
            case 171:
            case 172:
            case 178: {
                // Stores the clamped count itself, not less one. The 16 patched bytes are then
                // saved in the configuration, which also carries over any earlier change to this
                // part of the pack.
                each(124, 1, 6, static_cast<unsigned>(std::min(std::max(S, 1), 32)));
                SChipCustom c;
                std::memcpy(c.data, d + 116, 16);
                g.SetChipCustom(c);
                break;
            }
            case 184:
                for (int b : {130, 212, 214}) {
                    if (chipEx == 186)
                        SetBits(d[b], 0, 5, S & 63);
                    else
                        SetBits(d[b], 0, 4, S & 31);
                }
                break;
            case 196:
                each(118, 0, 4, s(32));
                each(119, 7, 7, G != 14);
                break;
            case 198:
            case 228:
                each(118, 0, 4, v1 & 31);
                break;
            case 200:
                each(118, 0, 4, v1 & 31);
                each(119, 7, 7, G == 13);
                if (chipEx == 208) {
                    // Follows the general writes so that its values win: bits 0-2 are limited to
                    // 7, and bits 6-7 replace the single gray bit.
                    each(118, 0, 2, S < 8 ? (v1 & 7) : 7);
                    each(119, 6, 7, static_cast<unsigned>(-G) & 3);
                }
                break;
            case 205:
            case 273: {
                SChipCustomPlus plus = g.GetChipCustomPlus();
                SetBits(plus[chip == 205 ? 0 : 4], 0, 4, v1 & 31);
                g.SetChipCustomPlus(plus);
                break;
            }
            case 207:
                // The first branch masks the count to six bits. The other holds it between 32 and
                // 63: a count of 16 gives 32, 40 gives 39 and 100 gives 63.
                if (chipEx == 250 || chipEx == 252)
                    each(118, 0, 5, v1 & 63);
                else
                    each(118, 0, 5, S <= 32 ? 32 : S <= 64 ? static_cast<unsigned>(S - 1) : 63);
                SetBits(d[119], 4, 5, 3);
                break;
            case 218: {
                // The two extended types stop at their maximum where the mask would wrap: for type
                // 234 a count of 40 gives 31 and not 7, and for type 233 a count of 20 gives 15.
                unsigned v = v1 & 31;
                if (chipEx == 234 && S > 32)
                    v = 31;
                else if (chipEx == 233 && S > 16)
                    v = 15;
                each(118, 0, 4, v);
                each(119, 7, 7, G == 13);
                break;
            }
            case 222:
                each(118, 0, 3, v1 & 15);
                break;
            case 224:
                each(118, 0, 4, v1 & 31);
                // The two low bits of 16 - G are sent apart, the lower one here and the upper one
                // in bit 6 of bytes 124, 126 and 128. G = 14 gives 0 and 1.
                each(119, 7, 7, static_cast<unsigned>(16 - G) & 1);
                each(124, 6, 6, (static_cast<unsigned>(-G) >> 1) & 1);
                break;
            case 226:
                if (chipEx == 266)
                    each(118, 0, 5, static_cast<unsigned>(std::min(std::max(S, 1), 64) - 1));
                else
                    each(118, 0, 4, s(32));
                break;
            case 232: {
                SChipCustom c = g.GetChipCustom();
                SetBits(c[5], 0, 4, static_cast<unsigned>(std::min(S, 32) - 1) & 31);
                g.SetChipCustom(c);
                break;
            }
            case 253: {
                const unsigned v = static_cast<unsigned>(std::min(S, 64) - 1) & 0xFF;
                each(118, 0, 4, (v >> 1) & 31);
                each(119, 7, 7, v & 1);
                break;
            }
            case 117:
                d[117] = static_cast<uint8_t>(freq & 0xFF);
                d[116] = static_cast<uint8_t>((freq >> 8) & 0x7F);
                break;
            default:
                break;
        }
    }

    // 10. Clock counts from the pack's register copies; colour registers.
    {
        // Takes the records from the pack, because after steps 4 to 9 they can differ from the
        // configuration. The control record is passed on for updating and copied back afterwards,
        // so this step must follow the scan patches.
        SChipControl control;
        std::memcpy(control.data, d + 149, 20);
        SChipCustom custom;
        std::memcpy(custom.data, d + 116, 16);
        SChipGrobalConfig global;
        std::memcpy(global.data, d + 220, 6);
        g.SetGclkNumsOfChipControlByChipCustom(control, custom, global, g.GetChipCustomPlus(),
                                               chip);
        std::memcpy(d + 149, control.data, 20);
        // Comes after every register patch above, so that the exchange works on final values.
        if (cls.IsSupportColorChange() && cls.IsSupportNewColorExchange())
            ExchangeChipRegisterWhenColorChangedEx(pack);
    }

    // 11. Module setting, data groups and the late fields.
    d[148] = g.GetSpMoudleSetting();
    d[60] = static_cast<uint8_t>((g.m_basicByteF ? 4 : 0) +
                                 (g_GetCustomID() == 13 && g.m_basicSwitch22 ? 2 : 0));
    // The 64 swap entries are laid out in three pieces, the first 16 at byte 100 and the next 16
    // at 84. ExchangeDataGroup joins them in this same order, so the two must change together.
    std::memcpy(d + 100, g.m_dataSwap, 16);
    std::memcpy(d + 84, g.m_dataSwap + 16, 16);
    std::memcpy(d + 180, g.m_dataSwap + 32, 32);
    ExchangeDataGroup(pack);
    d[44] = g.m_grayCompensation[0];
    d[45] = g.m_grayCompensation[1];
    PutBE16(d + 13, freq);
    // This chip derives both clock words from the frequency as one third and two thirds, cut to
    // whole numbers: 100 gives 33 and 66. Others take the stored values.
    if (chip == 125) {
        PutBE16(d + 48, freq / 3u);
        PutBE16(d + 50, 2u * freq / 3u);
    } else {
        PutBE16(d + 48, g.m_serialClockHalf);
        PutBE16(d + 50, g.m_serialClockCopy);
    }
    SetGCLKRatioParam(pack);
    SetIndependentPhase(pack);
    {
        // Byte 19 combines bits 8 and 9 of both raw module sizes with a version code. Sizes of 320
        // and 160 with version 1 give 1 << 6, 0 << 4 and the code 3, so 0x43. Versions of 4 and
        // above get code 0.
        static const uint8_t versionMap[4] = {2, 3, 0, 1};
        const int low = g.m_paramVersion & 0x0F;
        const uint8_t nibble = low < 4 ? versionMap[low] : 0;
        const int dim8 = vertical ? rawW : rawH;
        const int dim9 = vertical ? rawH : rawW;
        d[19] = static_cast<uint8_t>((((dim8 >> 8) & 3) << 6) | (((dim9 >> 8) & 3) << 4) | nibble);
    }
    d[254] = g.GetIsIncreaseRefresh() ? 2 : 0;
    d[20] = g.GetColorSwap();
    d[169] = static_cast<uint8_t>(g.m_paramVersion >> 8);
    d[75] = static_cast<uint8_t>(g.GetHubType());

    // 12. HLG scale factors.
    if (g.m_hdrSwitch) {
        const int m8 = g.GetGammaMaxValue_HLG(8);
        const int mv = g.GetGammaMaxValue_HLG(g.GetVideoSoureBit() == 2 ? 10 : 8);
        // Gives 256 / m as a fraction of 65535, cut to a whole number: m = 256 gives 65535 and m =
        // 1024 gives 16383. A maximum of 0 returns 0 and avoids the division.
        auto scale = [](int m) {
            return m == 0
                       ? 0u
                       : static_cast<uint32_t>(static_cast<int64_t>(256.0 / m * 65535.0)) & 0xFFFFu;
        };
        PutBE16(d + 240, scale(m8));
        PutBE16(d + 242, scale(mv));
    }

    // 13. Multi-module and shaped cabinets.
    SetT_AntiRouteParam(pack);
    // Runs second, so for a shaped cabinet its values replace the multi-module ones in the shared
    // bytes.
    SetShapeParam(pack);

    // 14. Checksum over bytes 4-255, then the chip code it does not cover.
    PutLE32(d + 256, StandardCrc32(d + 4, 252));
    // The sum covers 252 bytes and is stored low byte first. Calling this any earlier would bring
    // the chip code into the sum and change it.
    ResetChipType(pack);

    // 15. Temporary values replace their fields, after the checksum.
    if (g.m_bTempData) ReSetTempData(pack);
    return RC_OK;
}
