/*
 * Turns the configuration behind m_pParam into the byte packs, EEPROM commands and flash images of
 * a receiving card. Pack getters write only the bytes they own into buffers the caller has zeroed,
 * and report through RC_ codes. GetGammaTable supplies the gamma values for the data-swap pack and
 * the EEPROM record, and GetEepromPacks first builds that record and then cuts its commands from
 * it. Chip-library data is asked for in two steps, block lengths and then bytes, before it is cut
 * into packs of 1024 bytes or laid into flash slots of 4096. Colour exchanges work in place, so
 * they must follow the copying of the registers into the pack.
 */
#include "SendAndSaveRcvParam.h"

#include <zlib.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <vector>

#include "ChipCustom.h"
#include "ChipTypeClassify.h"
#include "HWParamRcvGeneral.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "XmSerialChipData.h"
#include "PackBytes.h"
#include "ResultCode.h"

using namespace rcvpack;

// The pointer is stored without a check and the getters use it without testing it, so the
// configuration must exist for as long as this object is in use.
CSendAndSaveRcvParam::CSendAndSaveRcvParam(CHWParamRcvGeneral* param) : m_pParam(param) {}

// Not interchangeable with ImageCrc32: here the register is inverted on the way in and out, there
// it starts at 0 and stays as it is. The ASCII digits 1 to 9 give 0xCBF43926 here.
uint32_t CSendAndSaveRcvParam::StandardCrc32(const uint8_t* data, unsigned length) {
    // The standard CRC-32 (zlib's).
    if (length == 0) return 0;
    return static_cast<uint32_t>(crc32(0ul, data, length));
}

// ====================================================================

// Colour-order register exchange

// ====================================================================

void CSendAndSaveRcvParam::ExchangeChipRegisterWhenColorChangedEx(SBasicParamPack* pack) {
    // Chip 245 keeps its colour fields as scattered bits, so it leaves for its own routine before
    // the two-byte registers below are touched.
    if (pack == nullptr) return;
    if (m_pParam->GetChipType() == 245) {
        ExchangeAPE5054RegWhenColorChanged(pack);
        return;
    }
    // Each row is one register: the offsets of its red, green and blue halfwords. The third row is
    // not contiguous, since green and blue sit at 212 and 214.
    static const int regs[4][3] = {
        {118, 120, 122}, {124, 126, 128}, {130, 212, 214}, {220, 222, 224}};
    // Pull mode. With sources {0, 1, 2} red names code 0, which is blue, and blue names code 2,
    // which is red, so bytes 118-119 and 122-123 change places and green stays. Sources {2, 1, 0}
    // move nothing.
    for (const auto& r : regs) MoveRuns(pack->data, m_pParam->m_colorSource, false, r, 2);
}

// Works by push: a colour's old field goes to the colour it names. Push and pull agree when two
// colours swap but differ in a rotation: with sources {1, 0, 2} push sends red to green, green to
// blue and blue to red, while pull runs the other way round.
void CSendAndSaveRcvParam::ExchangeAPE5054RegWhenColorChanged(SBasicParamPack* pack) {
    if (pack == nullptr) return;
    uint8_t* d = pack->data;
    const int32_t* src = m_pParam->m_colorSource;
    // The 2-bit field of each colour.
    struct SBitField {
        int byte, lo;
    };
    static const SBitField two[3] = {{125, 0}, {126, 6}, {126, 4}};
    // Green and blue share byte 126, so MoveFields must read all three fields before it writes
    // one, and SetBits must keep the neighbouring bits.
    MoveFields(
        src, true, [&](int c) { return static_cast<uint32_t>((d[two[c].byte] >> two[c].lo) & 3); },
        [&](int c, uint32_t v) { SetBits(d[two[c].byte], two[c].lo, two[c].lo + 1, v); });
    // The 9-bit field, spread over the little-endian word at 212-215.
    static const int bits[3][9] = {{0, 1, 2, 10, 11, 12, 13, 14, 15},
                                   {23, 8, 9, 17, 18, 19, 20, 21, 22},
                                   {30, 31, 16, 24, 25, 26, 27, 28, 29}};
    // The word is loaded once, edited by both lambdas through the captured w, and stored after the
    // move. The three rows of the table cover 27 of its bits; bits 3-7 belong to no colour and
    // pass through unchanged.
    uint32_t w = GetLE32(d + 212);
    MoveFields(
        src, true,
        [&](int c) {
            // Gathers the scattered bits into a plain 9-bit value: bit k comes from word bit
            // bits[c][k]. Green's bit 0, for example, is word bit 23, the top bit of byte 214.
            uint32_t v = 0;
            for (int k = 0; k < 9; ++k) v |= ((w >> bits[c][k]) & 1u) << k;
            return v;
        },
        [&](int c, uint32_t v) {
            // Each target bit is cleared before it is set, because w still holds the bit of the
            // colour that was there before.
            for (int k = 0; k < 9; ++k) {
                w &= ~(1u << bits[c][k]);
                w |= ((v >> k) & 1u) << bits[c][k];
            }
        });
    PutLE32(d + 212, w);
}

void CSendAndSaveRcvParam::ExchangeChipRegisterWhenColorChanged(SBasicParamPack* pack) {
    if (pack == nullptr) return;
    // The classifier decides from the chip configuration whether this exchange applies and which
    // registers take part; the first one moves whenever the exchange is supported.
    CChipTypeClassify cls(m_pParam);
    if (!cls.IsSupportNewColorExchange()) return;
    // A non-zero serial type reverses the direction of the move, which shows only when all three
    // colours rotate.
    const bool push = m_pParam->m_serialType != 0;
    static const int reg1[3] = {118, 120, 122}, reg2[3] = {124, 126, 128},
                     reg3[3] = {130, 212, 214};
    MoveRuns(pack->data, m_pParam->m_colorSource, push, reg1, 2);
    if (cls.IsNeedExChangeReg2()) MoveRuns(pack->data, m_pParam->m_colorSource, push, reg2, 2);
    if (cls.IsNeedExChangeReg3()) MoveRuns(pack->data, m_pParam->m_colorSource, push, reg3, 2);
}

// Picks the exchange by chip type; a type in none of the lists leaves the pack as it is. The
// routines called test the chip type again, so a type added here must be added there too, or
// nothing moves.
void CSendAndSaveRcvParam::ExchangeChipRegisterWhenColorChanged(SChipCustomPlusParamPack* pack) {
    if (pack == nullptr) return;
    const int chip = m_pParam->GetChipType();
    if (OneOf(chip, {71, 116, 187, 229, 272}))
        ExchangeDP5525RegWhenColorChangedEx(pack);
    else if (OneOf(chip, {193, 194}))
        ExchangeICN2055RegWhenColorChangedEx(pack);
    else if (OneOf(chip, {120, 124, 200, 218, 224, 228, 253}))
        ExchangeChipRegisterWhenColorChangedEx(pack);
    else if (OneOf(chip, {199, 210}))
        ExchangeMBI5359RegWhenColorChangedEx(pack);
    else if (chip == 273)
        ExchangeMBI5850BRegWhenColorChangedEx(pack);
}

void CSendAndSaveRcvParam::ExchangeDP5525RegWhenColorChangedEx(SChipCustomPlusParamPack* pack) {
    if (pack == nullptr) return;
    int n;
    // The chip type fixes how many four-byte records carry colour bytes; bytes behind the last
    // record are left alone.
    switch (m_pParam->GetChipType()) {
        case 71:
            n = 15;
            break;
        case 116:
            n = 7;
            break;
        case 187:
        case 272:
            n = 32;
            break;
        case 229:
            n = 13;
            break;
        default:
            return;
    }
    // Records start at byte 4, the first byte behind the pack head. With 32 records they end at
    // byte 131, and byte 0 of each record keeps its place.
    MoveRecords(pack->data, m_pParam->m_colorSource, 4, n);
}

void CSendAndSaveRcvParam::ExchangeICN2055RegWhenColorChangedEx(SChipCustomPlusParamPack* pack) {
    if (pack == nullptr) return;
    if (!OneOf(m_pParam->GetChipType(), {193, 194})) return;
    // 45 records of 4 bytes are the 180 bytes at 4-183, the whole block copied from the chip's
    // custom parameters. The decode parameters from byte 184 on are not touched.
    MoveRecords(pack->data, m_pParam->m_colorSource, 4, 45);
}

void CSendAndSaveRcvParam::ExchangeChipRegisterWhenColorChangedEx(SChipCustomPlusParamPack* pack) {
    if (pack == nullptr) return;
    const int chip = m_pParam->GetChipType();
    int n;
    // Offset of three further one-byte fields, red, green and blue in turn; -1 means the chip has
    // none.
    int single = -1;
    switch (chip) {
        case 120:
            n = 18;
            single = 112;
            break;
        case 124:
            n = 16;
            single = 100;
            break;
        case 228:
            n = 16;
            break;
        case 200:
            // For chip 200 the extended type decides whether a third register exists.
            n = m_pParam->GetChipTypeEx() == 208 ? 3 : 2;
            break;
        case 218:
        case 224:
            n = 4;
            break;
        case 253:
            n = 3;
            break;
        default:
            return;
    }
    // Registers take 6 bytes each from byte 4 on. For chip 120 that is 18 x 6 = 108 bytes up to
    // byte 111, so its single bytes follow directly at 112; for chip 124 the 16 registers end at
    // 99 and the single bytes start at 100.
    MoveRegisters(pack->data, m_pParam->m_colorSource, 4, n);
    if (single >= 0) {
        const int off[3] = {single, single + 1, single + 2};
        MoveRuns(pack->data, m_pParam->m_colorSource, false, off, 1);
    }
}

// The blocks are 12 bytes per colour and adjoin: 22-33, 34-45 and 46-57. They are pushed, unlike
// the records and registers of the other chips in this pack.
void CSendAndSaveRcvParam::ExchangeMBI5359RegWhenColorChangedEx(SChipCustomPlusParamPack* pack) {
    if (pack == nullptr || !OneOf(m_pParam->GetChipType(), {199, 210})) return;
    static const int off[3] = {22, 34, 46};
    MoveBlocks(pack->data, m_pParam->m_colorSource, true, off, 12);
}

// Same start as for the MBI5359, but with blocks of 10 bytes at 22-31, 32-41 and 42-51, and moved
// by pull.
void CSendAndSaveRcvParam::ExchangeMBI5850BRegWhenColorChangedEx(SChipCustomPlusParamPack* pack) {
    if (pack == nullptr || m_pParam->GetChipType() != 273) return;
    static const int off[3] = {22, 32, 42};
    MoveBlocks(pack->data, m_pParam->m_colorSource, false, off, 10);
}

// Bytes 109-111 are also the colour bytes of record 26, counted from 0, in
// ExchangeICN2055RegWhenColorChangedEx. Running both on one pack would move them twice, and a swap
// would then cancel itself.
void CSendAndSaveRcvParam::ExchangeICN2055RegWhenColorChanged(SChipCustomPlusParamPack* pack) {
    if (pack == nullptr) return;
    static const int off[3] = {109, 110, 111};
    MoveRuns(pack->data, m_pParam->m_colorSource, false, off, 1);
}

// ====================================================================

// Data-swap and chip-register packs

// ====================================================================

void CSendAndSaveRcvParam::CalDeseamCorrectData(uint16_t x1, uint16_t x2, float y1, float y2,
                                                uint16_t& offset, uint32_t& slope) {
    // Codes the straight line through (x1, y1) and (x2, y2) as offset and slope in fixed point.
    // Equal x values would divide by zero, so such a segment is flat at y1.
    const float k =
        x1 == x2 ? 0.0f
                 : (y1 - y2) / static_cast<float>(static_cast<int>(x1) - static_cast<int>(x2));
    const float c = y1 - static_cast<float>(x1) * k;
    // Only values below this small negative limit count as negative, so rounding noise around zero
    // does not set the sign.
    const float eps = -1.1920929e-7f;

    const float ac = std::fabs(c);
    const float ci = std::floor(ac);
    // Offset magnitude: 7 integer bits above 8 fraction bits, the fraction truncated. An offset of
    // 1.5 gives 256 + 128 = 0x0180.
    uint32_t oc =
        ((static_cast<uint32_t>(ci) & 127u) << 8) + static_cast<uint32_t>((ac - ci) * 256.0f);
    oc &= 0xFFFF;
    // Negative offsets become the two's complement of the magnitude, so -1.5 is 0x10000 - 0x0180 =
    // 0xFE80. A magnitude that truncated to 0 stays 0 instead of turning into a lone sign bit.
    if (c < eps && oc != 0) oc = ((0x10000u - oc) & 0xFFFF) | 0x8000u;
    offset = static_cast<uint16_t>(oc);

    const float ak = std::fabs(k);
    const float ki = std::floor(ak);
    // Slope magnitude: 2 integer bits above 29 fraction bits, 536870912 being 2 to the 29th. A
    // slope of 0.5 gives 0x10000000, and -0.5 becomes 0xF0000000 below.
    uint32_t sc = ((static_cast<uint32_t>(ki) & 3u) << 29) +
                  static_cast<uint32_t>(static_cast<double>(ak - ki) * 536870912.0);
    if (k < eps && sc != 0) sc = (0u - sc) | 0x80000000u;
    slope = sc;
}

uint32_t CSendAndSaveRcvParam::GetDataSwapEx2ParamPack(SDataSwapEx2ParamPack* pack) {
    assert(pack && "pDataSwapEx2ParamPack");
    if (pack == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    uint8_t* d = pack->data;
    std::memcpy(d + 4, g.m_dataSwap + 64, 64);
    std::memcpy(d + 68, g.m_ls9736CustomEx.data, 64);

    // The gain mode is laid out as four little-endian bytes: the lowest is the segment count used
    // below, the next three are gamma table indexes. Without a colour gain object the indexes are
    // 0 and the gains 1.0.
    uint8_t gain[16] = {};
    float gains[3] = {1.0f, 1.0f, 1.0f};
    if (g.m_pColorGain.get() != nullptr) {
        PutLE32(gain, g.m_pColorGain->mode);
        std::memcpy(gains, g.m_pColorGain->gain, sizeof gains);
    }
    const int n = gain[0];
    d[228] = static_cast<uint8_t>(n);
    std::vector<uint32_t> values(768);
    GetGammaTable(values.data());
    uint16_t v[3];
    // An index is one byte, so it reaches only the first 256 of the 768 table entries. The gamma
    // values found become the x positions where the segments meet.
    for (int i = 0; i < 3; ++i) v[i] = static_cast<uint16_t>(values[gain[1 + i]] & 0xFFFF);
    PutBE16(d + 230, v[0]);
    PutBE16(d + 233, v[1]);
    PutBE16(d + 236, v[2]);

    // The end gain of a segment is the next segment's start gain only if that segment is in use;
    // otherwise the line ends at 1.0.
    const float g2 = n >= 2 ? gains[1] : 1.0f;
    const float g3 = n == 3 ? gains[2] : 1.0f;
    struct {
        uint16_t x1, x2;
        float y1, y2;
    } seg[3] = {{0, v[0], gains[0], g2}, {v[0], v[1], gains[1], g3}, {v[1], v[2], gains[2], 1.0f}};
    // Each segment takes 6 bytes, offset then slope, which fills 238-255. With all gains at 1.0
    // the lines are flat and each is coded as offset 0x0100 and slope 0.
    for (int i = 0; i < 3; ++i) {
        uint16_t off;
        uint32_t k;
        CalDeseamCorrectData(seg[i].x1, seg[i].x2, seg[i].y1, seg[i].y2, off, k);
        PutBE16(d + 238 + 6 * i, off);
        PutBE32(d + 240 + 6 * i, k);
    }
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetChipCustomPlusParamPack(SChipCustomPlusParamPack* pack) {
    assert(pack && "pChipCustomPlusParamPack");
    if (pack == nullptr) return RC_NULL_OUTPUT;
    // The two copies fill the pack exactly: 180 bytes at 4-183 and 76 at 184-259. Without decode
    // parameters the second part keeps the caller's zeros.
    const SChipCustomPlus plus = m_pParam->GetChipCustomPlus();
    std::memcpy(pack->data + 4, plus.data, 180);
    if (m_pParam->m_pDecodeParam.get() != nullptr)
        std::memcpy(pack->data + 184, m_pParam->m_pDecodeParam->data, 76);
    // Must come after the copies, since it rearranges the registers inside the pack. The
    // configuration itself keeps its colour order.
    ExchangeChipRegisterWhenColorChanged(pack);
    return RC_OK;
}

// ====================================================================

// Gamma packs

// ====================================================================

uint16_t CSendAndSaveRcvParam::GetRGBGammaTableIndex(uint16_t level, int colour) {
    // Colours count from 1 here: 1 red, 2 green, 3 blue. Red fills entries 0-255; the first 64
    // levels of green and of blue follow at 256 and 320, and their remaining 192 levels at 384 and
    // 576. Level 100 is therefore entry 420 for green and 612 for blue.
    if (colour == 2) return static_cast<uint16_t>(level < 64 ? level + 256 : level + 320);
    if (colour == 3) return static_cast<uint16_t>(level < 64 ? level + 320 : level + 512);
    return level;
}

// Fills 768 values, so out must have room for that many. If no table is present they become 0 and
// callers still read defined values.
void CSendAndSaveRcvParam::GetGammaTable(uint32_t* out) {
    if (out == nullptr) return;
    CHWParamRcvGeneral& g = *m_pParam;
    const uint8_t* table = g.IsUseModifiedGamma8bit() ? g.m_pGamma8Edit : g.GetGamaTable();
    if (table == nullptr) {
        std::fill(out, out + 768, 0u);
        return;
    }
    // The normal scan method counts as one gray level more when the depth on show is looked up.
    int level = g.GetGrayLevel();
    if (g.IsSupportNormalScanMethod()) level += g.m_bNormalScanMethod ? 1 : 0;
    const bool full = g.GetShowGrayLevel(level) == 24;
    for (int i = 0; i < 768; ++i) {
        // Entries are 24-bit, high byte first. Unless 24 bits are shown the low byte is dropped,
        // so 0x123456 becomes 0x1234.
        const uint32_t v = Get24(table + 3 * i);
        out[i] = full ? v : v >> 8;
    }
}

uint32_t CSendAndSaveRcvParam::GetGammaTableHeadInfo(GammaTableHeadInfo* head) {
    if (head == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    // The digit is truncated here, as in the EEPROM record: a gamma of 2.5 codes as 2 x 16 + 5 =
    // 0x25. Bytes 3 and 5-15 are not written and stay as the caller left them.
    head->data[0] = GammaCode(g.m_gamma, false);
    head->data[1] = g.m_basicSwitch15 ? 1 : 0;
    const uint8_t depth = g.GetVideoSoureBit();
    head->data[2] = depth == 4 ? 2 : depth == 2 ? 1 : 0;
    // The edited flag belongs to the table of the current source depth: code 4 asks about the
    // 12-bit table, code 2 about the 10-bit one and other codes about the 8-bit one.
    const bool edited = depth == 4   ? g.IsUseModifiedGamma12bit()
                        : depth == 2 ? g.IsUseModifiedGamma10bit()
                                     : g.IsUseModifiedGamma8bit();
    head->data[4] = edited ? 1 : 0;
    return RC_OK;
}

// Writes 32 curves of 1024 big-endian values, 65536 bytes in all, without a bounds check, so out
// must be that large. The length is added to, not set: the caller has to start it at 0.
uint32_t CSendAndSaveRcvParam::HLGGammaInterpolationTable(uint8_t* out, uint32_t& length) {
    if (out == nullptr) return RC_GENERAL_FAILURE;
    uint8_t* p = out;
    for (int i = 0; i < 32; ++i) {
        // The exponent grows with the peak luminance. Curve 7 has a peak of 1000, where the
        // logarithm is 0 and the exponent 0.2; its middle entry, j = 512, comes to 57052.
        const double e = 0.42 * std::log10(HlgPeak(i) / 1000.0) + 1.2 - 1.0;
        for (int j = 0; j < 1024; ++j) {
            uint32_t v = 0;
            // Curve 0 is left at zero. Its peak of 300 would give an exponent of about -0.02, and
            // zero raised to a negative power is infinite, which has no integer value.
            if (i > 0) v = static_cast<uint32_t>(std::pow(j / 1024.0, e) * 65536.0);
            PutBE16(p, v > 0xFFFF ? 0xFFFF : v);
            p += 2;
            length += 2;
        }
    }
    return RC_OK;
}

// Needs room for six packs, which carry the 6144-byte table in pieces of 1024 from byte 5 to the
// end of each pack. Without a table the packs are still numbered and the call still succeeds.
uint32_t CSendAndSaveRcvParam::GetGammaCalibrationGrayPack(SGammaCalibrationGrayPack* packs) {
    assert(packs && "pGammaCalibrationPack");
    if (packs == nullptr) return RC_NULL_OUTPUT;
    for (int i = 0; i < 6; ++i) {
        packs[i].data[3] = static_cast<uint8_t>(i);
        if (m_pParam->m_pGammaCaliGray != nullptr)
            std::memcpy(packs[i].data + 5, m_pParam->m_pGammaCaliGray + 1024 * i, 1024);
    }
    return RC_OK;
}

// Cut exactly like the gray packs, but from the delta table; the pack kind set by the caller tells
// the two sets apart.
uint32_t CSendAndSaveRcvParam::GetGammaCalibrationDeltaPack(SGammaCalibrationDeltaPack* packs) {
    assert(packs && "pGammaCalibrationPack");
    if (packs == nullptr) return RC_NULL_OUTPUT;
    for (int i = 0; i < 6; ++i) {
        packs[i].data[3] = static_cast<uint8_t>(i);
        if (m_pParam->m_pGammaCaliDelta != nullptr)
            std::memcpy(packs[i].data + 5, m_pParam->m_pGammaCaliDelta + 1024 * i, 1024);
    }
    return RC_OK;
}

// ====================================================================

// Chip-library packs

// ====================================================================

namespace {

// The generated image of a chip library with its block lengths; the buffer

// is zero-padded to at least minSize so that fixed cuts never read past it.

struct SLibImage {
    // Room for the largest block count asked for, the five of the SC6660. A block count passed as
    // maxBlocks must not exceed it.
    int lengths[5] = {0, 0, 0, 0, 0};
    int blocks = 0;
    std::vector<uint8_t> data;
};

// Far beyond what any pack set or image carries (at most 20480 bytes).
constexpr long kLibImageLimit = 65536;

// False, with nothing asked of the generator, when the reported lengths add
// up to more than kLibImageLimit: such a report is refused rather than
// allocated and cut.
template <class Len, class Gen>

bool FetchLibImage(SLibImage& img, int maxBlocks, size_t minSize, Len len, Gen gen) {
    // The lengths must be known before the bytes can be asked for. The count is then limited to
    // 0..maxBlocks, since later loops index the lengths with it, and a negative length counts as
    // 0.
    len(maxBlocks, img.lengths, &img.blocks);
    if (img.blocks < 0) img.blocks = 0;
    if (img.blocks > maxBlocks) img.blocks = maxBlocks;
    long total = 0;
    for (int i = 0; i < img.blocks; ++i) total += std::max(img.lengths[i], 0);
    if (total > kLibImageLimit) {
        img.blocks = 0;
        return false;
    }
    // The 1024 zero bytes behind the data let the last part of a block be read as a full kilobyte.
    // A total of 0 succeeds without calling the generator and leaves only zeros.
    img.data.assign(std::max<size_t>(static_cast<size_t>(total), minSize) + 1024, 0);
    // A library that could not build its image must not have it sent.
    if (total > 0 && !gen(img.data.data(), static_cast<int>(total))) {
        img.blocks = 0;
        return false;
    }
    return true;
}

// Blocks lie end to end, so a block starts at the sum of the lengths before it: lengths 2048 and
// 4096 put block 2 at 6144. An index past the last block gives the end of the data.
size_t BlockOffset(const SLibImage& img, int j) {
    size_t at = 0;
    for (int i = 0; i < j && i < img.blocks; ++i)
        at += static_cast<size_t>(std::max(img.lengths[i], 0));
    return at;
}

// Packs of fixed part counts per block; block 0 always from image byte 0.

template <class Pack>

void CutFixed(const SLibImage& img, const int* parts, int blockCount, Pack* packs) {
    // The pack index k runs on across blocks, while bytes 3 and 4 restart as block and part
    // numbers. The caller's array must hold the sum of all part counts.
    int k = 0;
    for (int j = 0; j < blockCount; ++j) {
        const size_t start = j == 0 ? 0 : BlockOffset(img, j);
        for (int p = 0; p < parts[j]; ++p, ++k) {
            uint8_t* d = packs[k].data;
            d[3] = static_cast<uint8_t>(j);
            d[4] = static_cast<uint8_t>(p);
            const size_t from = start + 1024u * p;
            // A part starting beyond the data copies nothing and leaves its pack zero; one that
            // crosses the end copies only what is there.
            const size_t n =
                from < img.data.size() ? std::min<size_t>(1024, img.data.size() - from) : 0;
            if (n) std::memcpy(d + 5, img.data.data() + from, n);
        }
    }
}

}  // namespace

// Fills 16 packs, 2 + 4 + 4 + 2 + 4 parts for five blocks.
uint32_t CSendAndSaveRcvParam::GetSC6660ParamPack(SSC6660ParamPack* packs) {
    CSC6660Lib* lib = m_pParam->GetSC6660Lib();
    if (packs == nullptr || lib == nullptr) return RC_NULL_OUTPUT;
    // An absent library would give all-zero packs.
    if (!lib->IsLoaded()) return RC_GENERAL_FAILURE;
    SLibImage img;
    if (!FetchLibImage(
            img, 5, 0, [&](int m, int* l, int* c) { lib->GetGenParamBufLen(m, l, c); },
            [&](uint8_t* b, int n) {
                lib->GetGenParamToBuf(b, n);
                return true;
            }))
        return RC_CANNOT_SERVE;
    // The part counts are fixed while the lengths come from the library, so the data is extended
    // with zeros far enough for four full parts starting at its end.
    img.data.resize(std::max<size_t>(img.data.size(), BlockOffset(img, 5) + 4096 + 1024), 0);
    static const int parts[5] = {2, 4, 4, 2, 4};
    CutFixed(img, parts, 5, packs);
    return RC_OK;
}

// Fills 8 packs, two for each of four blocks, by the same steps as the SC6660 set.
uint32_t CSendAndSaveRcvParam::GetSC6618ParamPack(SSC6618ParamPack* packs) {
    CSC6618Lib* lib = m_pParam->GetSC6618Lib();
    if (packs == nullptr || lib == nullptr) return RC_NULL_OUTPUT;
    // An absent library would give all-zero packs.
    if (!lib->IsLoaded()) return RC_GENERAL_FAILURE;
    SLibImage img;
    if (!FetchLibImage(
            img, 4, 0, [&](int m, int* l, int* c) { lib->GetGenParamBufLen6618(m, l, c); },
            [&](uint8_t* b, int n) {
                lib->GetGenParamToBuf6618(b, n);
                return true;
            }))
        return RC_CANNOT_SERVE;
    // Two parts per block here, so 2048 bytes behind the end are enough, plus the usual spare
    // kilobyte.
    img.data.resize(std::max<size_t>(img.data.size(), BlockOffset(img, 4) + 2048 + 1024), 0);
    static const int parts[4] = {2, 2, 2, 2};
    CutFixed(img, parts, 4, packs);
    return RC_OK;
}

namespace {

// Tells the multi-chip library the variant and takes its mode flag back.

void PrepareMultiLib(CHWParamRcvGeneral& g, CSC6618MultiLib* lib) {
    // The library requires the variable, but the value it hands back is not used. The variant is
    // set before the lengths and bytes are requested, so that they belong to it.
    int version2 = 0;
    lib->SetIPVersion(static_cast<int>(g.m_sc6618MultiId), &version2);
    int mode = 0;
    lib->GetJianMode(&mode);
    // Stored as 0 or 1 in the configuration itself, so building packs or the image of this library
    // also changes the configuration.
    g.m_sc6618MultiFlag = mode != 0 ? 1 : 0;
}

}  // namespace

uint32_t CSendAndSaveRcvParam::GetSC6618MultiParamPack(SSC6618MultiParamPack* packs) {
    CSC6618MultiLib* lib = m_pParam->GetSC6618MultiLib();
    if (packs == nullptr || lib == nullptr) return RC_NULL_OUTPUT;
    // An absent library would give all-zero packs.
    if (!lib->IsLoaded()) return RC_GENERAL_FAILURE;
    PrepareMultiLib(*m_pParam, lib);
    SLibImage img;
    if (!FetchLibImage(
            img, 4, 0, [&](int m, int* l, int* c) { lib->GetGenParamBufLen6618Multi(m, l, c); },
            [&](uint8_t* b, int n) { return lib->GetGenParamToBuf6618Multi(b, n) == 0; }))
        return RC_CANNOT_SERVE;
    // The caller's set holds 16 packs; blocks beyond it are not cut.
    int k = 0;
    // Here the part count follows the reported length instead of a fixed table: a block of 3072
    // bytes gives parts 0, 1 and 2.
    for (int j = 0; j < img.blocks && k < 16; ++j) {
        const size_t start = BlockOffset(img, j);
        const int parts = std::max(img.lengths[j], 0) / 1024;
        for (int p = 0; p < parts && k < 16; ++p, ++k) {
            uint8_t* d = packs[k].data;
            d[3] = static_cast<uint8_t>(j);
            d[4] = static_cast<uint8_t>(p);
            std::memcpy(d + 5, img.data.data() + start + 1024u * p, 1024);
        }
    }
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetXM11202GMultiParamPack(SXM11202GMultiParamPack* packs,
                                                         int* count) {
    if (packs == nullptr || count == nullptr) return RC_NULL_OUTPUT;
    // One copy serves both the count and the bytes. The list is read as raw bytes, which relies on
    // each register being three bytes without padding.
    const CXM11202GRegData regs = m_pParam->GetXM11202GRegData();
    const unsigned records = static_cast<unsigned>(regs.data.size());
    const unsigned bytes = records * 3;
    // The caller's set holds 64 packs; a longer list is cut there and
    // reported, not sent short as if whole.
    const unsigned needed = CeilDiv(bytes, 1020);
    const unsigned n = std::min(needed, 64u);
    const uint8_t* list = reinterpret_cast<const uint8_t*>(regs.data.data());
    // A pack holds 1020 bytes, which is 340 whole registers, so none is split. For 1000 registers,
    // 3000 bytes go into three packs and the last one carries 960. An empty list gives a count of
    // 0 and RC_OK.
    for (unsigned i = 0; i < n; ++i) {
        uint8_t* d = packs[i].data;
        d[3] = static_cast<uint8_t>(i);
        d[4] = static_cast<uint8_t>(n);
        d[5] = 0;
        PutBE16(d + 6, records);
        const unsigned from = 1020 * i;
        std::memcpy(d + 8, list + from, std::min(1020u, bytes - from));
    }
    *count = static_cast<int>(n);
    return needed > n ? RC_CANNOT_SERVE : RC_OK;
}

// ====================================================================

// EEPROM record and commands

// ====================================================================

namespace {

struct SEepromGamma {
    uint16_t at[3];  // red, green, blue at one set of levels
};

// Keeps the low 16 bits of the value; an index outside the table reads as 0 instead of running
// past the vector.
uint16_t GammaAt(const std::vector<uint32_t>& values, unsigned index) {
    return index < values.size() ? static_cast<uint16_t>(values[index] & 0xFFFF) : 0;
}

}  // namespace

// Expects a zeroed record: several bytes, among them 26, 31, 41 and 120, are never written here,
// and others only under a condition.
uint32_t CSendAndSaveRcvParam::GetRcvParamBufForEeprom(SRcvParamBufForEeprom* record) {
    if (record == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    uint8_t* d = record->data;
    // The offsets do not follow the index order of either array: element 3 of the first goes to 2
    // and element 2 of the second to 4.
    PutLE16(d + 0, g.m_eepromParamB[0]);
    PutLE16(d + 6, g.m_eepromParamB[1]);
    PutLE16(d + 8, g.m_eepromParamB[2]);
    PutLE16(d + 2, g.m_eepromParamB[3]);
    PutLE16(d + 10, g.m_eepromParamC[0]);
    PutLE16(d + 12, g.m_eepromParamC[1]);
    PutLE16(d + 4, g.m_eepromParamC[2]);
    PutLE16(d + 14, g.m_eepromParamC[3]);
    PutLE16(d + 16, g.m_eepromWord);
    d[18] = g.m_eepromFlag;
    // The second calibration switch wins: with both on the byte is 0x99, with the first alone
    // 0x77.
    d[19] = g.m_bCalibrationEnabled[1] ? 0x99 : g.m_bCalibrationEnabled[0] ? 0x77 : 0;
    d[20] = static_cast<uint8_t>(g.m_basicValueC & 0xFF);
    d[21] = g.m_basicByteE;
    d[22] = g.m_basicByteA;
    d[23] = g.m_basicByteB;
    d[24] = g.m_basicByteC;
    d[25] = g.m_basicSwitch10 ? 1 : 0;
    d[27] = GammaCode(g.m_gamma, false);
    d[28] = d[29] = 0;
    d[30] = g.m_imageByte1;
    PutLE16(d + 32, g.m_maxHeightWithVoid);
    PutLE16(d + 34, g.m_maxWidthWithVoid);
    d[36] = g.GetVoidLineFlag();
    d[37] = g.GetStartVoidLine();
    d[38] = g.GetVoidLine();
    d[39] = g.GetVoidLineSpacing();
    d[40] = g.IsShowRcvLights() ? 0 : 1;
    // The whole byte, as its write command sends it: the enable code is 2.
    d[42] = g.m_bGammaCalibration;
    d[43] = g.m_eepromByte;
    for (int i = 0; i < 4; ++i) d[44 + i] = static_cast<uint8_t>(g.m_eepromParamA[i] & 0xFF);
    if (g_GetCustomID() == 25) std::memcpy(d + 54, g.m_eepromBlockA, 12);

    std::vector<uint32_t> values(768);
    GetGammaTable(values.data());
    // Replaces three little-endian levels, red, green and blue, by their gamma values. A green
    // level of 100 is looked up at entry 420 of the table.
    auto atLevels = [&](const uint8_t* block, uint8_t* out) {
        for (int c = 0; c < 3; ++c) {
            const uint16_t level = static_cast<uint16_t>(block[2 * c] | (block[2 * c + 1] << 8));
            PutLE16(out + 2 * c, GammaAt(values, GetRGBGammaTableIndex(level, c + 1)));
        }
    };
    // Each of these two blocks becomes 9 bytes, three looked-up values and three bytes copied as
    // they are. GetEepromPacks copies them as runs of 9 from 66 and 76, so the offsets must stay
    // in step.
    atLevels(g.m_eepromBlockB, d + 66);
    d[72] = g.m_eepromBlockB[6];
    d[73] = g.m_eepromBlockB[7];
    d[74] = g.m_eepromBlockB[8];
    d[75] = g.m_switchStatus;
    atLevels(g.m_eepromBlockC, d + 76);
    d[82] = g.m_eepromBlockC[6];
    d[83] = g.m_eepromBlockC[7];
    d[84] = g.m_eepromBlockC[8];
    PutLE16(d + 85, g.m_eepromHalf);
    d[87] = g.m_eepromByteA;
    if (g.m_eepromWord2 & 1) d[88] = g.m_eepromByteB;
    PutLE16(d + 89, g.m_eepromWordB);
    {
        // The percentage is a signed byte and is pushed half a unit away from zero before scaling.
        // A base of 200 with 10 percent gives 200 x 10.5 / 100 = 21; with -10 percent it gives
        // -21, stored as 235.
        const int p = static_cast<int8_t>(g.GetAdjustPercentDACParam());
        const double f = p < 0 ? p - 0.5 : p + 0.5;
        d[91] = static_cast<uint8_t>(static_cast<int>(g.GetAdjustBaseDACParam() * f / 100.0));
    }
    d[92] = g.m_imageByte6;
    d[93] = g.m_imageByte3;
    d[94] = g.m_screenShake;
    d[95] = g.m_eepromByteD;
    d[96] = g.m_eepromFloats.lead;
    uint16_t six[6];
    for (int i = 0; i < 6; ++i) {
        // A negative, huge or not-a-number fraction names no level of the
        // table (its value is 0); the conversion itself must not overflow.
        const double t = std::trunc(static_cast<double>(g.m_eepromFloats[i] * 255.0f));
        const uint16_t level = t >= 0.0 && t <= 65535.0 ? static_cast<uint16_t>(t) : 0xFFFF;
        // Entries 0-2 are red, green and blue at the first set of levels, 3-5 at the second. A
        // fraction of 0.5 gives 127.5, truncated to level 127, which for green is entry 447.
        six[i] = GammaAt(values, GetRGBGammaTableIndex(level, i % 3 + 1));
        PutLE16(d + 98 + 2 * i, six[i]);
    }
    // The gain is the reciprocal of the distance between a colour's two values, scaled by 65535:
    // 3000 and 1000 give 65535 / 2000 = 32. Equal values give 0 instead of a division by zero.
    for (int c = 0; c < 3; ++c) {
        const uint16_t diff = static_cast<uint16_t>(six[c] - six[c + 3]);
        PutLE16(d + 110 + 2 * c, diff == 0 ? 0 : 65535u / diff);
    }
    const CXM11202GRegData regs = g.GetXM11202GRegData();
    d[116] = regs.GetChipLowBrightCaliSwitch();
    d[117] = regs.GetRedColorUniformity();
    d[118] = regs.GetGreenColorUniformity();
    d[119] = regs.GetBlueColorUniformity();
    PutLE16(d + 122, 6);
    return RC_OK;
}

// Produces 13 commands, or 14 for custom ID 25, and the caller's array must have room for them; no
// limit is checked here.
uint32_t CSendAndSaveRcvParam::GetEepromPacks(SEepromCmdPack* packs, unsigned* count) {
    assert(packs && count && "pEepromPack && pPackCount");
    if (packs == nullptr || count == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    // Zeroed first because the record getter leaves gaps, and byte 120 is one that is sent below.
    SRcvParamBufForEeprom rec{};
    GetRcvParamBufForEeprom(&rec);
    const uint8_t* r = rec.data;
    unsigned n = 0;
    // Takes the next pack and writes the EEPROM address at 6 and the byte count at 10, both
    // big-endian, then the bytes from 14 on.
    auto command = [&](uint32_t address, std::initializer_list<uint8_t> bytes) {
        uint8_t* d = packs[n++].data;
        PutBE32(d + 6, address);
        PutBE32(d + 10, static_cast<uint32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), d + 14);
    };
    auto u8 = [](uint32_t v) { return static_cast<uint8_t>(v & 0xFF); };
    command(0x41,
            {u8(g.m_basicValueC), g.m_basicByteE, g.m_basicByteA, g.m_basicByteB, g.m_basicByteC});
    // Same condition as byte 88 of the record. Without it the command is one byte long, so the
    // byte at 0x4C is not written.
    if (g.m_eepromWord2 & 1)
        command(0x4B, {u8(g.m_basicSwitch10), g.m_eepromByteB});
    else
        command(0x4B, {u8(g.m_basicSwitch10)});
    // The digit is rounded here but truncated in the record: a gamma of 2.27 is sent as 0x23,
    // while the record holds 0x22. Do not replace this by the record's byte.
    command(0x4D, {GammaCode(g.m_gamma, true), 0, 0, r[30]});
    // Sent high byte first, although the record holds the same two numbers low byte first.
    command(0x51, {u8(g.m_maxHeightWithVoid >> 8), u8(g.m_maxHeightWithVoid),
                   u8(g.m_maxWidthWithVoid >> 8), u8(g.m_maxWidthWithVoid)});
    command(0x55, {g.GetVoidLineFlag(), g.GetStartVoidLine(), g.GetVoidLine(),
                   g.GetVoidLineSpacing(), u8(g.IsShowRcvLights() ? 0 : 1)});
    command(0x6F, {u8(g.m_bGammaCalibration)});
    command(0x71, {r[120]});
    command(0x7D, {r[95]});
    // Carries the lead byte and the first red value, high byte first. The other five values follow
    // in the command for 0xCE.
    command(0x7E, {r[96], r[99], r[98]});
    command(0xB2, {g.m_switchStatus});
    command(0xB3, {r[116], r[117], r[118], r[119]});
    // The same test guards bytes 54-65 of the record; without that ID the command is left out and
    // the later ones move up one pack.
    if (g_GetCustomID() == 25) {
        uint8_t* d = packs[n++].data;
        PutBE32(d + 6, 0xC1);
        PutBE32(d + 10, 12);
        std::memcpy(d + 14, g.m_eepromBlockA, 12);
    }
    {
        // Green 1, blue 1, red 2, green 2, blue 2, then the three gains,
        // high byte first.
        uint8_t* d = packs[n++].data;
        PutBE32(d + 6, 0xCE);
        PutBE32(d + 10, 16);
        const int from[8] = {100, 102, 104, 106, 108, 110, 112, 114};
        // Swaps the bytes of each value, since the record keeps them low byte first.
        for (int i = 0; i < 8; ++i) {
            d[14 + 2 * i] = r[from[i] + 1];
            d[15 + 2 * i] = r[from[i]];
        }
    }
    {
        // Put together by hand because it mixes runs of the record with single fields. Unlike the
        // command before it, the 16-bit values keep the record's low byte first.
        uint8_t* d = packs[n++].data;
        PutBE32(d + 6, 0xE2);
        PutBE32(d + 10, 28);
        uint8_t* p = d + 14;
        std::memcpy(p, r + 66, 9);
        std::memcpy(p + 9, r + 76, 9);
        PutLE16(p + 18, g.m_eepromHalf);
        p[20] = g.m_eepromByteA;
        p[21] = r[89];
        p[22] = r[90];
        p[23] = r[91];
        p[24] = r[92];
        p[25] = r[93];
        p[26] = 0;
        p[27] = g.m_screenShake;
    }
    *count = n;
    return RC_OK;
}

// ====================================================================
// Flash images of the chip libraries and of fixed tables
// ====================================================================

uint32_t CSendAndSaveRcvParam::GetRcvHLGInterpolationBufForSPIFlash(
    SRcvHLGInterpolationBufForSPIFlash* image, bool) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    // Only the data area is cleared, and of the directory only the page count is written; its
    // other bytes stay as the caller left them.
    std::memset(image->data, 0, sizeof image->data);
    uint32_t length = 0;
    const uint32_t rc = HLGGammaInterpolationTable(image->data, length);
    // The 65536 bytes of curves make 256 pages of 256 bytes.
    SetDir(image, 65540, CeilDiv(length, 256));
    return rc;
}

uint32_t CSendAndSaveRcvParam::GetRcvGammaCaliBufForSPIFlash(SRcvGammaCaliBufForSPIFlash* image) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    // A table that is absent leaves its area zero, while the directory still lists it at full
    // length.
    std::memset(image->data, 0, sizeof image->data);
    if (g.m_pGammaCaliGray) std::memcpy(image->data, g.m_pGammaCaliGray, 6144);
    if (g.m_pGammaCaliDelta) std::memcpy(image->data + 32768, g.m_pGammaCaliDelta, 6144);
    // Length comes before offset in each pair. The page count runs to the end of the second table:
    // (32768 + 6144) / 256 = 152.
    SetDir(image, 65536, 6144);
    SetDir(image, 65538, 0);
    SetDir(image, 65540, 6144);
    SetDir(image, 65542, 32768);
    SetDir(image, 65544, 152);
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvXM11202GParamBufForSPIFlash(
    SRcvXM11202GParamBufForSPIFlash* image) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    const CXM11202GRegData regs = m_pParam->GetXM11202GRegData();
    // The data area holds 21844 registers behind its 4-byte head.
    const unsigned records = std::min<unsigned>(static_cast<unsigned>(regs.data.size()), 21844);
    // At the limit this is 65532 bytes, which with the head fills the data area exactly and still
    // fits the 16-bit length entry.
    const unsigned L = records * 3;
    image->data[0] = image->data[1] = 0;
    PutBE16(image->data + 2, records);
    if (L) std::memcpy(image->data + 4, regs.data.data(), L);
    SetDir(image, 65536, L);
    // The 4-byte head counts towards the pages but not the length: 1000 registers give a length of
    // 3000 and 12 pages. A list that was cut still leaves a complete image behind, but the result
    // code reports it.
    SetDir(image, 65538, CeilDiv(L + 4, 256));
    return regs.data.size() > records ? RC_CANNOT_SERVE : RC_OK;
}

namespace {

// Spreads the library's end-to-end blocks over slots of 4096 bytes, with zeros behind a short
// block. After a failure the area may be empty or partly filled, so the image must be used only on
// RC_OK.
template <class Lib, class Len, class Gen>

uint32_t LibraryImage(uint8_t* data, int slots, Lib* lib, Len len, Gen gen) {
    std::memset(data, 0, 4096u * slots);
    SLibImage img;
    if (!FetchLibImage(img, slots, 0, len, gen)) return RC_CANNOT_SERVE;
    // Source and target advance differently: with lengths 2048 and 4096 the second block is read
    // from 2048 but written to 4096.
    size_t at = 0;
    for (int i = 0; i < img.blocks; ++i) {
        const size_t n = static_cast<size_t>(std::max(img.lengths[i], 0));
        // A block longer than its slot does not fit the card's layout.
        if (n > 4096) return RC_CANNOT_SERVE;
        std::memcpy(data + 4096 * i, img.data.data() + at, n);
        at += n;
    }
    (void)lib;
    return RC_OK;
}

}  // namespace

uint32_t CSendAndSaveRcvParam::GetRcvSC6660ParamBufForSPIFlash(
    SRcvSC6660ParamBufForSPIFlash* image) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    CSC6660Lib* lib = m_pParam->GetSC6660Lib();
    if (lib == nullptr) return RC_NULL_OUTPUT;
    if (!lib->IsLoaded()) return RC_GENERAL_FAILURE;
    const uint32_t rc = LibraryImage(
        image->data, 5, lib, [&](int m, int* l, int* c) { lib->GetGenParamBufLen(m, l, c); },
        [&](uint8_t* b, int n) {
            lib->GetGenParamToBuf(b, n);
            return true;
        });
    if (rc != RC_OK) return rc;
    // Written only after the blocks are in place. Five slots of 4096 are 20480 bytes, or 80 pages,
    // whatever lengths the library reported.
    SetDir(image, 65536, 20480);
    SetDir(image, 65538, 80);
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvSC6618ParamBufForSPIFlash(
    SRcvSC6618ParamBufForSPIFlash* image) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    CSC6618Lib* lib = m_pParam->GetSC6618Lib();
    if (lib == nullptr) return RC_NULL_OUTPUT;
    if (!lib->IsLoaded()) return RC_GENERAL_FAILURE;
    const uint32_t rc = LibraryImage(
        image->data, 4, lib, [&](int m, int* l, int* c) { lib->GetGenParamBufLen6618(m, l, c); },
        [&](uint8_t* b, int n) {
            lib->GetGenParamToBuf6618(b, n);
            return true;
        });
    if (rc != RC_OK) return rc;
    // This image is smaller: its data area ends at 16384, so the directory starts there and not at
    // 65536. The value 16384 is also the length of the four slots, which make 64 pages.
    SetDir(image, 16384, 16384);
    SetDir(image, 16386, 64);
    return RC_OK;
}

uint32_t CSendAndSaveRcvParam::GetRcvSC6618MultiParamBufForSPIFlash(
    SRcvSC6618MultiParamBufForSPIFlash* image) {
    if (image == nullptr) return RC_NULL_OUTPUT;
    CSC6618MultiLib* lib = m_pParam->GetSC6618MultiLib();
    if (lib == nullptr) return RC_NULL_OUTPUT;
    if (!lib->IsLoaded()) return RC_GENERAL_FAILURE;
    // Must precede LibraryImage, as for the packs, so that lengths and data are produced for the
    // configured variant.
    PrepareMultiLib(*m_pParam, lib);
    const uint32_t rc = LibraryImage(
        image->data, 4, lib,
        [&](int m, int* l, int* c) { lib->GetGenParamBufLen6618Multi(m, l, c); },
        [&](uint8_t* b, int n) { return lib->GetGenParamToBuf6618Multi(b, n) == 0; });
    // This library's generator reports success as 0. Any other result comes back as
    // RC_CANNOT_SERVE, and the directory is then not written.
    if (rc != RC_OK) return rc;
    SetDir(image, 16384, 16384);
    SetDir(image, 16386, 64);
    return RC_OK;
}
