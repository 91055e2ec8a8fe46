#pragma once
// Parameter packs and flash and EEPROM images that receiving cards take.
// Byte records, sent unchanged as the payload of receiver packets: byte 0
// the pack kind (set by the caller, who zeroes the pack first), bytes 1-2 0,
// byte 3 the index within its set; values big-endian unless noted.
// Flash images are a data area followed by a directory of 16-bit
// little-endian values ending in a page count.
#include <cstdint>

#include "RcvParamTypes.h"

#pragma pack(push, 1)

template <unsigned N>
struct SPackBytes {
    uint8_t data[N];
    static constexpr unsigned Size() { return N; }
};

// Flash image: a data area of D bytes and a directory of E 16-bit values.
template <unsigned D, unsigned E>
struct SFlashImage {
    uint8_t data[D];
    uint16_t dir[E];
    static constexpr unsigned DataSize() { return D; }
};

struct SBasicParamPack : SPackBytes<260> {};              // kind 5, index 0
struct SGamaTablePackEx : SPackBytes<1159> {};            // kind 118
struct SGammaCalibrationGrayPack : SPackBytes<1029> {};   // kind 123
struct SGammaCalibrationDeltaPack : SPackBytes<1029> {};  // kind 127
struct SScanTablePack : SPackBytes<1028> {};              // kind 24
struct SVoidPointPack : SPackBytes<1028> {};              // kind 16
struct SVoidLineInfoPack : SPackBytes<1036> {};           // kind 31
struct SAntiVoidLineInfoPack : SPackBytes<1036> {};       // kind 50
struct SPixelSequencePack : SPackBytes<772> {};           // kind 3
struct SModulePosPack : SPackBytes<773> {};               // kind 23
struct SDataRemappingTablePack : SPackBytes<1054> {};     // kind 65
struct ST_AntiRounteTablePack : SPackBytes<789> {};       // kind 55
struct SDataSwapEx2ParamPack : SPackBytes<260> {};        // kind 5, index 2
struct SChipCustomPlusParamPack : SPackBytes<260> {};     // kind 5, index 1
struct SSC6660ParamPack : SPackBytes<1029> {};            // kind 28
struct SSC6618ParamPack : SPackBytes<1029> {};            // kind 28
struct SSC6618MultiParamPack : SPackBytes<1029> {};       // kind 28
struct SXM11202GMultiParamPack : SPackBytes<1028> {};     // kind 28
struct SEepromCmdPack : SPackBytes<270> {};               // kind 27
struct SRcvParamBufForEeprom : SPackBytes<124> {};        // little-endian record

// Head of the gamma tables as the card stores it.
struct GammaTableHeadInfo {
    uint8_t data[16];
};

// Main parameter image: 65536 data bytes, 13 entries (offset, length) and
// the page total at 65588.
struct SRcvParamBufForSPIFlash : SFlashImage<65536, 27> {};
// Extension images of the parameter file image: entry offset, length, pages.
struct SRcvParamBackupExBufForSPIFlash : SFlashImage<65536, 3> {};
// Gamma images: four entries and the page count at 65552.
struct SRcvGammaTableBufForSPIFlash : SFlashImage<65536, 9> {};
struct SRcvHLGInterpolationBufForSPIFlash : SFlashImage<65536, 3> {};
struct SRcvGammaCaliBufForSPIFlash : SFlashImage<65536, 5> {};
struct SRcvXM11202GParamBufForSPIFlash : SFlashImage<65536, 2> {};
struct SRcvDataRemappingSheetBufForSPIFlash : SFlashImage<65536, 2> {};
struct SRcvAntiPixelSequenceBufForSPIFlash : SFlashImage<65536, 2> {};
struct SRcvMultiModuleParamBufForSPIFlash : SFlashImage<65536, 3> {};
struct SRcvSC6660ParamBufForSPIFlash : SFlashImage<65536, 2> {};
struct SRcvSC6618ParamBufForSPIFlash : SFlashImage<16384, 2> {};
struct SRcvSC6618MultiParamBufForSPIFlash : SFlashImage<16384, 2> {};
struct SRcvRouteTableExBufForSPIFlash : SFlashImage<65536, 3> {};

#pragma pack(pop)

static_assert(sizeof(SBasicParamPack) == 260, "basic pack");
static_assert(sizeof(SGamaTablePackEx) == 1159, "gamma pack");
static_assert(sizeof(SModulePosPack) == 773, "module-position pack");
static_assert(sizeof(ST_AntiRounteTablePack) == 789, "route pack");
static_assert(sizeof(SEepromCmdPack) == 270, "EEPROM command");
static_assert(sizeof(SRcvParamBufForSPIFlash) == 65590, "main flash image");
static_assert(sizeof(SRcvParamBackupExBufForSPIFlash) == 65542, "extension image");
static_assert(sizeof(SRcvGammaTableBufForSPIFlash) == 65554, "gamma image");
static_assert(sizeof(SRcvSC6618ParamBufForSPIFlash) == 16388, "SC6618 image");
