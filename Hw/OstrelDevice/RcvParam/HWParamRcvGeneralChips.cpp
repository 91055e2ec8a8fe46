// Chip types and names, row decoders, family forwarders, chip-library images and bindings.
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
#include "LEDSysConfigDir.h"
#include "SM16389ChipCustomPlus.h"
#include "SM16509ChipCustomPlus.h"
#include "ICN2055Custom.h"
#include "XmSerialChipData.h"
#include "RCVMultiModuleDataManager.h"
#include "ImageCrc32.h"
#include "ShapeModuleManager.h"

#include "HWParamRcvGeneralDetail.h"

namespace {

// Process-wide chip-type table; InitChipName may rename entries while the
// engine is set up.
SChipTypeName g_clipTypeNameTable[CHWParamRcvGeneral::kChipTypeCount] = {
    {0, L"Conventional chip"},
    {1, L"Conventional serial(RGB)"},
    {2, L"Conventional serial(R8G8B8)"},
    {3, L"Conventional serial(R16G16B16)"},
    {9, L"SUM2017"},
    {85, L"SUM2017T"},
    {177, L"SUM2017TD"},
    {12, L"SUM2019"},
    {163, L"SUM2117"},
    {14, L"Single & Double Color"},
    {15, L"Auto Test"},
    {240, L"Intelligent Setting"},
    {44, L"MBI5030"},
    {8, L"MBI5034"},
    {16, L"MBI5041/5042"},
    {46, L"MBI5041B/5045"},
    {82, L"MBI5043"},
    {83, L"MBI5049"},
    {17, L"MBI5050"},
    {18, L"MBI5051"},
    {65, L"MBI5051B"},
    {27, L"MBI5052"},
    {28, L"MBI5053"},
    {31, L"MBI5040"},
    {52, L"MBI5151"},
    {42, L"MBI5152"},
    {47, L"MBI5153"},
    {258, L"MBI5155"},
    {6, L"MBI5124"},
    {13, L"MBI5124N"},
    {164, L"MBI5125"},
    {165, L"MBI5125N"},
    {4, L"MBI5166"},
    {208, L"MBI5251"},
    {212, L"MBI5252"},
    {233, L"MBI5252B"},
    {200, L"MBI5253"},
    {234, L"MBI5253B"},
    {218, L"MBI5254"},
    {228, L"MBI5264"},
    {5, L"MBI5266"},
    {121, L"MBI5268"},
    {131, L"MBI5353"},
    {197, L"MBI5353B"},
    {223, L"MBI5353C/5354"},
    {199, L"MBI5359"},
    {224, L"MBI5754"},
    {210, L"MBI5759"},
    {205, L"MBI5850"},
    {273, L"MBI5850B"},
    {39, L"MBI6023"},
    {40, L"MBI6024"},
    {41, L"MBI6030"},
    {124, L"MBI6328"},
    {81, L"MBIA043"},
    {78, L"ICN2038"},
    {162, L"ICN2038S"},
    {168, L"ICN2038SN"},
    {174, L"ICN2045"},
    {175, L"ICN2045N"},
    {133, L"ICN2053"},
    {193, L"ICN2055"},
    {194, L"ICN2065"},
    {74, L"ICN2069"},
    {214, L"ICN2076"},
    {201, L"ICN2200"},
    {181, L"ICND2046"},
    {185, L"ICND2047"},
    {192, L"ICND2100"},
    {204, L"ICND2112"},
    {246, L"ICND2150"},
    {241, L"ICND2153"},
    {207, L"ICND2163"},
    {249, L"ICND2210"},
    {22, L"SCL8032"},
    {21, L"SCL8060A2"},
    {23, L"SCL8060A7"},
    {59, L"SCL8061A3"},
    {26, L"SCL8080"},
    {58, L"SCL8080A2"},
    {53, L"SCL8080A3"},
    {61, L"SCL8080B2"},
    {219, L"SCL8080B3S"},
    {220, L"SCL8080B6S"},
    {215, L"SCL8081"},
    {260, L"SCL8081B"},
    {190, L"LS9806"},
    {96, L"LS9901"},
    {97, L"LS9903"},
    {98, L"LS9904"},
    {154, L"LS9917"},
    {149, L"LS9918"},
    {153, L"LS9919"},
    {155, L"LS9920"},
    {156, L"LS9926"},
    {159, L"LS9928"},
    {150, L"LS9929"},
    {101, L"LS9929C"},
    {152, L"LS9930"},
    {100, L"LS9931"},
    {157, L"LS9935"},
    {158, L"LS9935B"},
    {99, L"LS9936"},
    {148, L"LS9960"},
    {151, L"LS9961"},
    {146, L"SC6616"},
    {147, L"SC6618"},
    {144, L"SC6660"},
    {160, L"SM16017"},
    {169, L"SM16017N"},
    {29, L"SM16136"},
    {138, L"SM16159"},
    {222, L"SM16169S"},
    {180, L"SM16188"},
    {161, L"SM16207"},
    {170, L"SM16207N"},
    {183, L"SM16218N"},
    {173, L"SM16227"},
    {171, L"SM16237S"},
    {172, L"SM16237N"},
    {178, L"SM16237DS"},
    {198, L"SM16259"},
    {221, L"SM16359"},
    {86, L"SM16369S"},
    {253, L"SM16380"},
    {118, L"SM16388"},
    {187, L"SM16389"},
    {272, L"SM16509/SM16389SF"},
    {264, L"SM16803"},
    {211, L"SM16813P/SCICT2023"},
    {80, L"SUM2028"},
    {30, L"SUM2030"},
    {55, L"SUM2031"},
    {43, L"SUM2032"},
    {45, L"SUM2032D131"},
    {242, L"SUM2032D141"},
    {129, L"SUM2033"},
    {135, L"SUM2035"},
    {130, L"SUM2130"},
    {132, L"SUM2131"},
    {136, L"SUM2135"},
    {186, L"FM6047"},
    {62, L"FM6124/6125"},
    {179, L"FM6126"},
    {184, L"FM6127"},
    {120, L"FM6128"},
    {259, L"FM6129"},
    {196, L"FM6153/6253"},
    {63, L"FM6182"},
    {244, L"FM6353"},
    {247, L"FM6356"},
    {235, L"FM6356B"},
    {250, L"FM6363"},
    {225, L"FM6555"},
    {248, L"FM6565/FM6569"},
    {262, L"FM6565CE"},
    {182, L"F6648"},
    {216, L"A5055"},
    {245, L"APE5054"},
    {263, L"AXS6018"},
    {92, L"C12020"},
    {265, L"CFD435A"},
    {261, L"CFD455A"},
    {119, L"CFD555A"},
    {276, L"CFD135A"},
    {238, L"CS2017"},
    {239, L"CS2017N"},
    {230, L"CS2033"},
    {206, L"CNS7153"},
    {226, L"CNS7253"},
    {266, L"CNS7263"},
    {188, L"D2618"},
    {117, L"D8027"},
    {32, L"DM413"},
    {95, L"DP5125"},
    {167, L"DP5220X"},
    {229, L"DP5525"},
    {87, L"DP3246"},
    {271, L"DP3246N"},
    {116, L"DP3263"},
    {88, L"DP3264"},
    {115, L"DP3265"},
    {123, L"GS8208"},
    {91, L"GW6803"},
    {122, L"GW6808"},
    {209, L"HBS1920/1923"},
    {213, L"HBS1510E"},
    {237, L"HX5031"},
    {217, L"HX8055"},
    {71, L"HX8864"},
    {34, L"LPD6803"},
    {51, L"LPD8806"},
    {189, L"MT1868"},
    {60, L"P9813"},
    {256, L"RT5965"},
    {257, L"RT5967"},
    {231, L"RT7920"},
    {70, L"SK9810"},
    {270, L"SK9813"},
    {90, L"TLC5929"},
    {137, L"TLC5946"},
    {79, L"TLC5971"},
    {232, L"TLC6983"},
    {35, L"TLS3001"},
    {68, L"TM1804"},
    {33, L"TM1812"},
    {69, L"TM1826"},
    {93, L"TM1905"},
    {142, L"TM1916"},
    {268, L"TM2908"},
    {94, L"TX1812"},
    {125, L"TX1816ZC"},
    {72, L"UCS1903"},
    {141, L"UCS1903B"},
    {73, L"UCS1912"},
    {143, L"UCS5603A"},
    {140, L"UCS8903"},
    {134, L"UCS9812"},
    {243, L"VOD5153AP"},
    {252, L"VOD5153GP"},
    {251, L"VOD5264GP"},
    {267, L"WDL3600A"},
    {76, L"WS2801"},
    {113, L"WS2812B"},
    {67, L"WS2813"},
    {66, L"WS2816"},
    {114, L"XM11202G"},
    {269, L"XM10480G"},
    {48, L"MY9221"},
    {50, L"MY9231"},
    {89, L"MY9235"},
    {19, L"MY9262"},
    {25, L"MY9266"},
    {57, L"MY9266B"},
    {20, L"MY9268"},
    {24, L"MY9269"},
    {49, L"MY9291"},
    {54, L"MY9366"},
    {139, L"MY9373"},
    {64, L"MY9376"},
    {203, L"MY9748"},
    {191, L"MY9758"},
    {11, L"MY9862"},
    {176, L"MY9866"},
    {10, L"MY9868"},
};

}  // namespace

// ======================================================================
// Chip-type table and names
// ======================================================================

int CHWParamRcvGeneral::GetChipTypeCount() {
    return kChipTypeCount;
}

// The index is a row position, not a chip code. The result points into the process-wide table, so
// a write through it is seen by every later name lookup. An index out of range gives null.
SChipTypeName* CHWParamRcvGeneral::GetChipType(int index) {
    if (index < 0 || index >= kChipTypeCount) return nullptr;
    return &g_clipTypeNameTable[index];
}

// Turns a chip code into its row by a linear search, because codes are neither sorted nor equal to
// their position: code 9 sits in row 4. An unknown code gives -1, which callers must test before
// they index the table.
int CHWParamRcvGeneral::FindClipType(int code) {
    for (int i = 0; i < kChipTypeCount; ++i)
        if (g_clipTypeNameTable[i].code == code) return i;
    return -1;
}

// The whole name must match, case included. A row that covers two chips is found only by its joint
// text: "MBI5041/5042" is found, "MBI5041" alone gives -1. After InitChipName has renamed a row,
// only the new text matches.
int CHWParamRcvGeneral::FindChipName(const wchar_t* name) {
    if (!name) return -1;
    for (int i = 0; i < kChipTypeCount; ++i)
        if (std::wcscmp(g_clipTypeNameTable[i].name, name) == 0) return i;
    return -1;
}

// Takes a row position, as GetChipType does, not a chip code. A bad index or a null name leaves
// the table as it was. The table has no lock, so renaming belongs to setup, before other threads
// read names.
void CHWParamRcvGeneral::InitChipName(int index, const wchar_t* name) {
    if (index < 0 || index >= kChipTypeCount || !name) return;
    wchar_t* dst = g_clipTypeNameTable[index].name;
    // wcsncpy writes no terminator when the source has 63 characters or more, so the last slot is
    // set by hand on the next lines. Longer names are cut to 63 characters.
    std::wcsncpy(dst, name, 63);
    dst[63] = L'\0';
}

std::string CHWParamRcvGeneral::ws2s(const std::wstring& text) {
    // Converts under the user's locale for this thread only: worker threads
    // run at the same time, so the process-wide locale is left alone.
    locale_t loc = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    // The first call fails when the environment names a locale that is not installed. The UTF-8
    // fallback still lets names outside ASCII be converted. If this fails too, the thread's
    // current locale is used as it stands.
    if (loc == static_cast<locale_t>(0))
        loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    locale_t previous = static_cast<locale_t>(0);
    // uselocale returns the locale the thread had before, which is kept so that it can be put back
    // after the loop.
    if (loc != static_cast<locale_t>(0)) previous = uselocale(loc);
    std::string out;
    std::mbstate_t state{};
    char buf[16];
    for (wchar_t wc : text) {
        const std::size_t n = std::wcrtomb(buf, wc, &state);
        // A character the locale cannot express becomes a question mark instead of ending the
        // conversion. The shift state is unspecified after such an error, so it is reset before
        // the next character.
        if (n == static_cast<std::size_t>(-1)) {
            out.push_back('?');
            state = std::mbstate_t{};
        } else {
            out.append(buf, n);
        }
    }
    if (loc != static_cast<locale_t>(0)) {
        // The old locale goes back first, because freeing a locale that a thread still uses is
        // undefined.
        uselocale(previous);
        freelocale(loc);
    }
    return out;
}

// A nonzero m_chipTypeEx takes precedence over m_chipType; zero there means that no extended type
// is set. A code without a table row gives an empty string.
std::wstring CHWParamRcvGeneral::GetChipTypeName() {
    const int code = m_chipTypeEx ? m_chipTypeEx : m_chipType;
    const int index = FindClipType(code);
    if (index < 0) return std::wstring();
    return std::wstring(g_clipTypeNameTable[index].name);
}

// A null target or a negative length is refused with 0xE0830000 before any conversion. A length of
// 0 passes this test and is left to CopyName.
uint32_t CHWParamRcvGeneral::GetShowChipTypeName(char* dst, int len) {
    if (!dst || len < 0) return 0xE0830000u;
    return CopyName(ws2s(GetChipTypeName()), dst, len);
}

// Names the row decoder from one of two sources. With m_scanGroupFlag set, the selector array
// decides; otherwise the upper five bits of m_decodingChip do, helped by the option byte and the
// two flags that split family 0x18. The order of the tests matters, since several conditions can
// hold at once.
std::string CHWParamRcvGeneral::GetDecodingTypeName() {
    static const char* const kSelectorNames[16] = {"LS9739 yang",
                                                   "LS9739 yin",
                                                   "LS9736 yang",
                                                   "LS9737 yang",
                                                   "LS9735 yang",
                                                   "ICN2018 yang",
                                                   "LS9737 yin",
                                                   "LS9736 yin",
                                                   "ICN2013 yang",
                                                   "SM5266",
                                                   "",
                                                   "D7266",
                                                   "DP32019",
                                                   "DP32020",
                                                   "SM5368",
                                                   "HX6158H"};
    if (m_scanGroupFlag != 0) {
        // This flag outranks all selectors.
        if (m_bDecoder7258) return "7258";
        // The lowest set selector wins: with 3 and 5 both set, the result is "LS9737 yang". With
        // none set, the name falls back to "138".
        for (int i = 0; i < 16; ++i) {
            if (i == 10) continue;  // selector 11 has no name
            if (m_decoderSel[i]) return kSelectorNames[i];
        }
        return "138";
    }
    // The low three bits are not part of the family and would spoil the comparisons below, so they
    // are masked off.
    const uint8_t k = m_decodingChip & 0xF8;
    const bool plainIcn2018 = k == 0x18 && !m_bIsICND2019 && !m_bIsVOD5958;
    // Bit 0 of the option byte means "595" only while no decoder family is chosen. The families
    // reuse the low option bits for their own settings: SetIsMBI5981Enabled with type 2 stores 1
    // there, which must not be read as a 595.
    if ((m_decodingChipOption & 1) && k != 0x10 && !plainIcn2018 && !IsHasSL9739() &&
        IsNotHasOtherDecodingChip())
        return "595";
    // Bit 2 is tested before the families, so 0x0C gives this name and not "SM5266". Family 0x98
    // is exempt because SetIsGM5018Enabled stores 0x9C, which has bit 2 set as part of its own
    // value.
    if (k != 0x98 && (m_decodingChip & 0x04)) return "DM5953/5958";
    if (k == 0x08) return "SM5266";
    if (k == 0x10) return "ICN2013";
    if (plainIcn2018) return "ICN2018";
    if (k == 0x30) return "LS9737";
    if (k == 0x38) return "FM7261";
    if (IsHasSL9739()) return "LS9739";
    switch (k) {
        case 0xA0:
            return "TC6960";
        case 0xA8:
            return "MBI5988";
        case 0x50:
            return "MBI5981";
        case 0x58:
            return "DP32019";
        case 0x60:
            return "DP32020";
        case 0x68:
            return "SM5368";
        case 0x70:
            return "D7266";
        case 0x48:
            return "HX6158H";
        case 0x28:
            return "SM5366";
        // Three chips share family 0x18. The plain ICN2018 has already returned above, so one of
        // the two flags is set here, and ICND2019 is tested first.
        case 0x18:
            if (m_bIsICND2019) return "ICND2019";
            if (m_bIsVOD5958) return "VOD5958";
            break;
        default:
            break;
    }
    return "no decoding";
}

uint32_t CHWParamRcvGeneral::GetShowDecodingTypeName(char* dst, int len) {
    if (!dst || len < 0) return 0xE0830000u;
    return CopyName(GetDecodingTypeName(), dst, len);
}

// Builds a comma-separated list in the order of the codes. Codes arrive as bytes, so chips
// numbered above 255 cannot be listed this way. Codes without a table row are skipped, and a null
// array gives an empty string.
std::string CHWParamRcvGeneral::GetSupportChipNames(const uint8_t* codes, int count) {
    std::string result;
    if (!codes) return result;
    bool serialSeen = false;
    for (int i = 0; i < count; ++i) {
        const int c = codes[i];
        const int index = FindClipType(c);
        if (index < 0) continue;
        std::wstring name = g_clipTypeNameTable[index].name;
        // The conventional serial codes share one entry in the list.
        if (c >= 1 && c <= 3) {
            // Codes 1 to 3 differ only in the suffix removed below, so after the first of them the
            // others would repeat the same text.
            if (serialSeen) continue;
            serialSeen = true;
            // Cuts the colour format from the name: "Conventional serial(RGB)" becomes
            // "Conventional serial". The row text is copied first, so the shared table keeps its
            // full name.
            for (const wchar_t* part : {L"(RGB)", L"(R8G8B8)", L"(R16G16B16)"}) {
                const std::size_t at = name.find(part);
                if (at != std::wstring::npos) name.erase(at, std::wcslen(part));
            }
        }
        if (i > 0) result += ",";
        result += ws2s(name);
    }
    return result;
}

// Divides the scan length of one split segment by n, a divisor chosen by chip type. Types without
// a divisor give 0. All divisions drop the remainder.
uint16_t CHWParamRcvGeneral::GetChipNumber() {
    const int chip = static_cast<int16_t>(m_chipType);
    int n = 0;
    switch (chip) {
        case 54:
        case 120:
        case 202:
        case 227:
        case 263:
            n = 16;
            break;
        case 67:
        case 89:
        case 91:
        case 92:
        case 93:
        case 94:
        case 123:
        case 142:
        case 209:
        case 211:
        case 213:
        case 231:
        case 237:
        case 274:
            n = 3;
            break;
        case 192:
            n = 6;
            break;
        case 205:
        case 273:
            n = 4;
            break;
        default:
            break;
    }
    // The extended type is checked after the switch, so 82 sets 16 whatever the base type chose.
    if (m_chipTypeEx == 82) n = 16;
    // Leaves before the divisions below, which would otherwise divide by zero.
    if (n == 0) return 0;
    const int len = GetCardScanLen();
    const int split = GetSplitSegment();
    // These two types skip the serial factor of 3 and are capped at 31. With a length of 96 and
    // one segment the result is 96 / 4 = 24; a length of 512 would give 128 and returns 31.
    if (chip == 205 || chip == 273) {
        const int v = len / split / n;
        return static_cast<uint16_t>(v >= 32 ? 31 : v);
    }
    const bool serial = (m_serialType & 1) || IsSerialChipEx();
    // The length is divided by the segments before it is multiplied by 3, so the remainder is lost
    // first: 128 with 3 segments gives 42 * 3 = 126, not 128.
    const int d = serial ? len / split * 3 : len / split;
    return static_cast<uint16_t>(d / n);
}

// Stores the type in the form GetSerialType reads back: bit 0 marks a serial chip and the upper
// four bits hold the type. Types 0 to 3 become 0x00, 0x11, 0x21 and 0x31. Other values are stored
// unpacked, so they must already have this layout.
uint8_t CHWParamRcvGeneral::SetSerialType(int type) {
    // Bytes 0 to 3 of 0x31211100 for the types 0 to 3, else the low byte.
    m_serialType = type >= 0 && type <= 3 ? static_cast<uint8_t>(0x31211100u >> (8 * type))
                                          : static_cast<uint8_t>(type);
    return m_serialType;
}

// Undoes the packing of SetSerialType: 0x21 has bit 0 set and gives 2. With bit 0 clear the result
// is 0, whatever the upper bits hold.
uint8_t CHWParamRcvGeneral::GetSerialType() {
    return (m_serialType & 1) ? static_cast<uint8_t>(m_serialType >> 4) : 0;
}

// ======================================================================
// Row decoder
// ======================================================================

void CHWParamRcvGeneral::SetDecoderKind(bool on, uint8_t kind) {
    // Replaces the decoder family in the upper five bits and keeps the low three: 0x13 with kind
    // 0x08 becomes 0x0B. Only one family can be held at a time. Switching off clears whichever
    // family is stored, not just the caller's, so when changing decoders make the "off" calls
    // before the "on" call.
    m_decodingChip = static_cast<uint8_t>((m_decodingChip & 0x07) | (on ? kind : 0));
}

void CHWParamRcvGeneral::SetIsSM5266Enabled(bool on) {
    SetDecoderKind(on, 0x08);
}

// Packs type into bits 2 and 3 and mode into bits 0 and 1 of the option byte, keeping the upper
// four. Types 1 to 3 are stored as 0 to 2, and values out of range become 3. Type 2 with mode 1
// gives 0x05 in the low half. Switching off leaves the options alone.
void CHWParamRcvGeneral::SetIsICN2013Enabled(bool on, int type, int mode) {
    SetDecoderKind(on, 0x10);
    if (!on) return;
    const int t = (type >= 1 && type <= 3) ? type - 1 : 3;
    const int m = (mode >= 0 && mode <= 2) ? mode : 3;
    m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xF0) | (t << 2) | m);
}

// Shared by the three chips of family 0x18. The low three bits hold the type, with 5 standing for
// every value outside the accepted set, and bit 3 is the inverse of b. For b false and type 6 the
// low half is 0x0E; the upper half is kept.
static uint8_t Icn2018Option(uint8_t option, bool b, int type) {
    const int m = ((type >= 0 && type <= 4) || type == 6 || type == 7) ? type : 5;
    return static_cast<uint8_t>((option & 0xF0) | (b ? 0 : 0x08) | m);
}

// Family 0x18 alone does not tell the three chips apart, so both flags must be cleared for the
// plain ICN2018. When switched off the flags keep their values, which does no harm because the
// IsHas queries test the family as well.
void CHWParamRcvGeneral::SetIsICN2018Enabled(bool on, bool b, int type) {
    SetDecoderKind(on, 0x18);
    if (!on) return;
    m_bIsICND2019 = false;
    m_bIsVOD5958 = false;
    m_decodingChipOption = Icn2018Option(m_decodingChipOption, b, type);
}

// Same family and option layout as ICN2018; only the flags differ. At most one of them may be set,
// so the other is cleared here.
void CHWParamRcvGeneral::SetIsICND2019Enabled(bool on, bool b, int type) {
    SetDecoderKind(on, 0x18);
    if (!on) return;
    m_bIsICND2019 = true;
    m_bIsVOD5958 = false;
    m_decodingChipOption = Icn2018Option(m_decodingChipOption, b, type);
}

// The counterpart of SetIsICND2019Enabled with the two flags swapped.
void CHWParamRcvGeneral::SetIsVOD5958Enabled(bool on, bool b, int type) {
    SetDecoderKind(on, 0x18);
    if (!on) return;
    m_bIsICND2019 = false;
    m_bIsVOD5958 = true;
    m_decodingChipOption = Icn2018Option(m_decodingChipOption, b, type);
}

// The two forms fill separate fields of the option byte: direct writes bits 0 to 2, the other form
// bits 3 and 4. One call therefore does not disturb what the other stored.
void CHWParamRcvGeneral::SetIsSL9739Enabled(bool on, bool direct, int type) {
    SetDecoderKind(on, 0x20);
    if (!on) return;
    if (direct) {
        m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xF8) |
                                                    ((type >= 0 && type < 8) ? type : 0));
    } else {
        // Types 0, 2 and 3 are stored as 0, 2 and 3 in bits 3 and 4; any other type counts as 1.
        const int v = type == 0 ? 0 : type == 2 ? 0x10 : type == 3 ? 0x18 : 0x08;
        m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & ~0x18) | v);
    }
}

// Selects the same family as SetIsSL9739Enabled but writes the second option byte, replacing it
// whole. Bits 0 to 3 of v stay in place, bit 4 moves to bit 7 and the rest is dropped: 0x13
// becomes 0x83.
void CHWParamRcvGeneral::SetIsSL9739EnabledEx(bool on, uint8_t v) {
    SetDecoderKind(on, 0x20);
    if (!on) return;
    m_decodingChipOption2 = static_cast<uint8_t>((v & 0x0F) | ((v & 0x10) ? 0x80 : 0));
}

// Packs b into bit 0, a into bit 1 and c - 1 from bit 2 on, keeping the top two bits. With b true,
// a 1 and c 3 the low six bits are 1 + 2 + 8 = 0x0B. The fields stay apart only while a is 0 or 1
// and c is 1 to 16.
void CHWParamRcvGeneral::SetIsSM5366Enabled(bool on, bool b, uint8_t a, uint8_t c) {
    SetDecoderKind(on, 0x28);
    if (!on) return;
    m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xC0) | (a << 1) |
                                                (b ? 1 : 0) | (static_cast<unsigned>(c - 1) << 2));
}

void CHWParamRcvGeneral::SetIsSL9737Enabled(bool on, uint8_t*) {
    SetDecoderKind(on, 0x30);
}
void CHWParamRcvGeneral::SetIsFM7261Enabled(bool on, uint8_t*) {
    SetDecoderKind(on, 0x38);
}

// Turns the type into the five-bit number that GetHX6158BKTime reads. Types 1 to 8 count down from
// 15 to 8 with b set and from 23 to 16 without it; other types give 10. Type 3 with b stores 13,
// which that method reports as 13 * 40 + 40 = 560.
void CHWParamRcvGeneral::SetIsHX6158HEnabled(bool on, bool b, uint8_t type) {
    SetDecoderKind(on, 0x48);
    if (!on) return;
    int v = 10;
    if (type >= 1 && type <= 8) {
        v = b ? 16 - type : 24 - type;
        if (b && type == 6) v = 10;
    }
    m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xE0) + v);
}

// Types 1 to 3 are stored as 0 to 2 in the low two bits, and everything else as 3. The other
// option bits are kept.
void CHWParamRcvGeneral::SetIsMBI5981Enabled(bool on, uint8_t type) {
    SetDecoderKind(on, 0x50);
    if (!on) return;
    const int v = (type >= 1 && type <= 3) ? type - 1 : 3;
    m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xFC) | v);
}

// Puts a in bit 3 and b in the bits below it: a 1 with b 5 gives 0x0D. The values are not masked,
// so a must be 0 or 1 and b at most 7 to stay in the low half.
void CHWParamRcvGeneral::SetIsDP32019Enabled(bool on, uint8_t a, uint8_t b) {
    SetDecoderKind(on, 0x58);
    if (on)
        m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xF0) | (a << 3) | b);
}

// Same option layout and limits as SetIsDP32019Enabled; only the family differs.
void CHWParamRcvGeneral::SetIsDP32020Enabled(bool on, uint8_t a, uint8_t b) {
    SetDecoderKind(on, 0x60);
    if (on)
        m_decodingChipOption = static_cast<uint8_t>((m_decodingChipOption & 0xF0) | (a << 3) | b);
}

// Unlike most setters here, this one replaces the whole option byte, so nothing stored there
// earlier survives. The count is kept as a - 1 from bit 2 on: 4 gives 0x0C.
void CHWParamRcvGeneral::SetIsSM5368Enabled(bool on, uint8_t a) {
    SetDecoderKind(on, 0x68);
    // A count of 0 wraps as the byte does (a shifted −1 is undefined).
    if (on) m_decodingChipOption = static_cast<uint8_t>(static_cast<unsigned>(a - 1) << 2);
}

// The argument becomes the whole option byte, with no bits kept from before.
void CHWParamRcvGeneral::SetIsD7266Enabled(bool on, uint8_t a) {
    SetDecoderKind(on, 0x70);
    if (on) m_decodingChipOption = a;
}

void CHWParamRcvGeneral::SetIsTC7239Enabled(bool on) {
    SetDecoderKind(on, 0x78);
}
void CHWParamRcvGeneral::SetIsSL9736Enabled(bool on, uint8_t*) {
    SetDecoderKind(on, 0x80);
}
void CHWParamRcvGeneral::SetIsSL9735Enabled(bool on) {
    SetDecoderKind(on, 0x90);
}

// Does not use SetDecoderKind, because this chip needs bit 2 set together with family 0x98. Only
// the low two bits are carried over: 0x01 becomes 0x9D.
void CHWParamRcvGeneral::SetIsGM5018Enabled(bool on) {
    if (on)
        m_decodingChip = static_cast<uint8_t>((m_decodingChip & 0x03) | 0x9C);
    else
        m_decodingChip &= 0x07;
}

// Bit 7 of the option byte is kept and the rest rebuilt: b goes to bit 6, a to bits 3 to 5 and a
// type code to the low three bits. Type 3, a 2 and b 1 give 64 + 16 + 4 = 0x54. The parts are not
// masked, so a must be at most 7 and b at most 1.
void CHWParamRcvGeneral::SetIsTC6960Enabled(bool on, uint8_t type, uint8_t a, uint8_t b) {
    SetDecoderKind(on, 0xA0);
    if (!on) return;
    int v = (b << 6) | (a << 3) | (m_decodingChipOption & 0x80);
    static const int kAdd[5] = {0, 1, 2, 4, 7};
    // Types 1 to 4 add 1, 2, 4 and 7. Any other type adds nothing and leaves the low three bits at
    // 0.
    if (type >= 1 && type <= 4) v += kAdd[type];
    m_decodingChipOption = static_cast<uint8_t>(v);
}

// This setting goes to the decode parameter block instead of the option byte, and only the lowest
// bit of a counts. The block is touched only when switching on, and must exist by then.
void CHWParamRcvGeneral::SetIsMBI5988Enabled(bool on, uint8_t a) {
    SetDecoderKind(on, 0xA8);
    if (on) SetBit((*m_pDecodeParam)[2], 7, (a & 1) != 0);
}

// Like the queries below, this compares only the upper five bits, so the low three bits kept by
// SetDecoderKind do not affect the answer. Since one byte holds one family, setting another
// decoder makes this false.
bool CHWParamRcvGeneral::IsHasSM5266() {
    return (m_decodingChip & 0xF8) == 0x08;
}
bool CHWParamRcvGeneral::IsHasICN2013() {
    return (m_decodingChip & 0xF8) == 0x10;
}
// Both flags must be clear, since ICND2019 and VOD5958 store the same family value.
bool CHWParamRcvGeneral::IsHasICN2018() {
    return (m_decodingChip & 0xF8) == 0x18 && !m_bIsICND2019 && !m_bIsVOD5958;
}
bool CHWParamRcvGeneral::IsHasICND2019() {
    return (m_decodingChip & 0xF8) == 0x18 && m_bIsICND2019;
}
bool CHWParamRcvGeneral::IsHasVOD5958() {
    return (m_decodingChip & 0xF8) == 0x18 && m_bIsVOD5958;
}
bool CHWParamRcvGeneral::IsHasSL9739() {
    return (m_decodingChip & 0xF8) == 0x20;
}
bool CHWParamRcvGeneral::IsHasSM5366() {
    return (m_decodingChip & 0xF8) == 0x28;
}
bool CHWParamRcvGeneral::IsHasSL9737() {
    return (m_decodingChip & 0xF8) == 0x30;
}
bool CHWParamRcvGeneral::IsHasFM7261() {
    return (m_decodingChip & 0xF8) == 0x38;
}
bool CHWParamRcvGeneral::IsHasHX6158H() {
    return (m_decodingChip & 0xF8) == 0x48;
}
bool CHWParamRcvGeneral::IsHasMBI5981() {
    return (m_decodingChip & 0xF8) == 0x50;
}
bool CHWParamRcvGeneral::IsHasDP32019() {
    return (m_decodingChip & 0xF8) == 0x58;
}
bool CHWParamRcvGeneral::IsHasDP32020() {
    return (m_decodingChip & 0xF8) == 0x60;
}
bool CHWParamRcvGeneral::IsHasSM5368() {
    return (m_decodingChip & 0xF8) == 0x68;
}
bool CHWParamRcvGeneral::IsHasD7266() {
    return (m_decodingChip & 0xF8) == 0x70;
}
// The range is family 0x78 with any value in the low three bits, the same test as the masks above.
bool CHWParamRcvGeneral::IsHasTC7239() {
    return m_decodingChip >= 0x78 && m_decodingChip <= 0x7F;
}
bool CHWParamRcvGeneral::IsHasSL9736() {
    return m_decodingChip >= 0x80 && m_decodingChip <= 0x87;
}
bool CHWParamRcvGeneral::IsHasSL9735() {
    return (m_decodingChip & 0xF8) == 0x90;
}
// Also true for the stored 0x9C, as the mask removes bit 2.
bool CHWParamRcvGeneral::IsHasGM5018() {
    return (m_decodingChip & 0xF8) == 0x98;
}
bool CHWParamRcvGeneral::IsHasTC6960() {
    return (m_decodingChip & 0xF8) == 0xA0;
}
bool CHWParamRcvGeneral::IsHasMBI5988() {
    return (m_decodingChip & 0xF8) == 0xA8;
}

// Lists the family values that none of the setters above writes: 0x00 for no decoder, the gaps
// 0x40 and 0x88, and everything from 0xB0 up. A new family that takes one of these values must be
// removed from this test, or GetDecodingTypeName may report it as "595".
bool CHWParamRcvGeneral::IsNotHasOtherDecodingChip() {
    const uint8_t k = m_decodingChip & 0xF8;
    return k == 0x00 || k == 0x40 || k == 0x88 || k >= 0xB0;
}

// Covers the four families 0x20, 0x30, 0x80 and 0x90, which the setters for SL9739, SL9737, SL9736
// and SL9735 store.
bool CHWParamRcvGeneral::IsLS973xSerialDecodingChip() {
    const uint8_t k = m_decodingChip & 0xF8;
    return IsHasSL9739() || k == 0x30 || k == 0x80 || k == 0x90;
}

// The low five option bits count steps of 40, starting at 40: 0 gives 40, the setter's default of
// 10 gives 440 and 31 gives 1280. A result of 0 can therefore only mean that another decoder is
// set.
uint32_t CHWParamRcvGeneral::GetHX6158BKTime() {
    if (!IsHasHX6158H()) return 0;
    return (m_decodingChipOption & 0x1F) * 40u + 40u;
}

// ======================================================================
// Family forwarders
// ======================================================================

#define FENX_FORWARD(ret, name)           \
    ret CHWParamRcvGeneral::name() {      \
        CChipTypeClassify classify(this); \
        return classify.name();           \
    }

// Each forwarder builds a short-lived classifier on this object, so the answer follows the current
// fields and nothing is cached here between calls. The macro fits only methods without arguments
// that have the same name in both classes; those with arguments are written out below.
FENX_FORWARD(bool, IsCNS7153Type)
FENX_FORWARD(bool, IsNormalChipInclueSerail)
FENX_FORWARD(bool, IsSerialChipEx)
FENX_FORWARD(int, GetISSpecialParamSetType)
FENX_FORWARD(bool, IsFM6128Series)
FENX_FORWARD(bool, IsMultiRegisterChip)
FENX_FORWARD(bool, IsMultiRegisterDecodingChip)
FENX_FORWARD(bool, IsLampChip)
FENX_FORWARD(bool, IsShixinReducedChip)
FENX_FORWARD(bool, IsFixationSerialFrequency)
FENX_FORWARD(bool, Is1812_1804Type)
FENX_FORWARD(bool, IsUCSChipSerail)
FENX_FORWARD(bool, IsNormalChip)
FENX_FORWARD(bool, IsNormalChipSerail)
FENX_FORWARD(bool, IsSCL8060Chip)
FENX_FORWARD(bool, IsSupportColorChange)
FENX_FORWARD(bool, IsSupportNewColorExchange)
FENX_FORWARD(bool, IsMBI5254Series)
FENX_FORWARD(bool, IsMBI5264Series)
FENX_FORWARD(bool, IsMBI5754SeriesDLLMode)
FENX_FORWARD(bool, IsTM2908Series)
FENX_FORWARD(bool, IsFM6356Series)
FENX_FORWARD(bool, IsFM6363Series)
FENX_FORWARD(bool, IsLS9935Type)
FENX_FORWARD(bool, IsICN2053Series)
FENX_FORWARD(bool, IsLS9917Series)
FENX_FORWARD(bool, IsDP3263Series)
FENX_FORWARD(bool, IsD8027Series)
FENX_FORWARD(bool, IsGW6808Series)
FENX_FORWARD(bool, IsICN2055Series)
FENX_FORWARD(bool, IsICN2076Series)
FENX_FORWARD(bool, IsDP5525Series)
FENX_FORWARD(bool, IsHX8864Series)
FENX_FORWARD(bool, IsSM16389Series)
FENX_FORWARD(bool, IsSM16388Series)
FENX_FORWARD(bool, IsLS9929Series)
FENX_FORWARD(bool, IsLS9961Type)
FENX_FORWARD(bool, IsICND2112Type)
FENX_FORWARD(bool, IsICN2200Series)
FENX_FORWARD(bool, IsFM6565Series)
FENX_FORWARD(bool, IsShowChipParamButton)
FENX_FORWARD(bool, IsDM413Series)
FENX_FORWARD(bool, IsHBS1910Series)
FENX_FORWARD(bool, IsLS9929Type)
FENX_FORWARD(bool, IsLS9960Type)
FENX_FORWARD(bool, IsMBI5125Series)
FENX_FORWARD(bool, IsSM16813PSeries)
FENX_FORWARD(bool, IsTLC5971Series)
FENX_FORWARD(bool, IsMBI5353BSeries)
FENX_FORWARD(bool, IsSM16188PSeries)
FENX_FORWARD(bool, IsSUM2028Series)
FENX_FORWARD(bool, IsMY9748Series)
FENX_FORWARD(bool, IsMY9758Series)
FENX_FORWARD(bool, IsMBI5253Series)
FENX_FORWARD(bool, IsSCL8080Series)
FENX_FORWARD(bool, IsSUM2033Series)
FENX_FORWARD(bool, IsSUM2131Series)
FENX_FORWARD(bool, IsSM16259Series)
FENX_FORWARD(bool, IsSM16159Series)
FENX_FORWARD(bool, IsTLC6983Series)
FENX_FORWARD(bool, IsSM16803Series)
FENX_FORWARD(bool, IsICND2163Type)
FENX_FORWARD(bool, IsNeedDestroyWndWhenUpdate)
FENX_FORWARD(bool, IsMBI5850Series)
FENX_FORWARD(bool, IsCFD555ASeries)
FENX_FORWARD(bool, IsNeedDropGrayWhenCalGammaTable)
FENX_FORWARD(int, GetChipDataSendType)
FENX_FORWARD(bool, IsPWMChip)
FENX_FORWARD(bool, IsSupportNormalScanMethod)
FENX_FORWARD(bool, IsDoubleBufScan)
FENX_FORWARD(bool, IsMBI5124Scan)
FENX_FORWARD(bool, IsSC6660SeriesChip)
FENX_FORWARD(bool, IsSC6618SeriesChip)
FENX_FORWARD(bool, IsSC6618MultiChip)
FENX_FORWARD(bool, IsAXS6018Series)
FENX_FORWARD(bool, IsXM11202GSeries)
FENX_FORWARD(bool, IsHighRefreshValid)
FENX_FORWARD(int, GetGrayLevelCalType)
FENX_FORWARD(int, GetChipChannals)
FENX_FORWARD(int, GetChipMaxScanMode)
FENX_FORWARD(int, GetChipRegisterType)
FENX_FORWARD(bool, IsSoftSyncPWMChip)
FENX_FORWARD(bool, IsSpecialNotPWMType)
FENX_FORWARD(bool, IsHasGCLKRatioSetting)
FENX_FORWARD(bool, IsNeed16BitGrayWhenSend)
FENX_FORWARD(bool, IsLampDclkSeries)
FENX_FORWARD(int, GetChipSerialType)
FENX_FORWARD(bool, IsNeedExChangeReg2)
FENX_FORWARD(bool, IsNeedExChangeReg3)
FENX_FORWARD(int, GetDoubleBufRegCount)
#undef FENX_FORWARD

int CHWParamRcvGeneral::GetIndexFromSeperateGrid(int bits, int value, int colour, int mode) {
    return CGammaTableCalculator(this).GetIndexFromSeperateGrid(bits, value, colour, mode);
}

bool CHWParamRcvGeneral::IsNeedMovePopupDlg(int dialog) {
    CChipTypeClassify classify(this);
    return classify.IsNeedMovePopupDlg(dialog);
}

bool CHWParamRcvGeneral::IsSuppotNotFullColor(int chipType) {
    CChipTypeClassify classify(this);
    return classify.IsSuppotNotFullColor(chipType);
}

// position is handed on by reference, so the classifier can give the caller a second result beside
// the return value.
int CHWParamRcvGeneral::GetChipTypeExPosition(int chipTypeEx, int& position) {
    CChipTypeClassify classify(this);
    return classify.GetChipTypeExPosition(chipTypeEx, position);
}

int CHWParamRcvGeneral::GetChipBaseType(int chipType) {
    CChipTypeClassify classify(this);
    return classify.GetChipBaseType(chipType);
}

// An alias: the answer is the same as for IsPWMChip, so a change there changes this as well.
bool CHWParamRcvGeneral::IsUseSelfGCK() {
    return IsPWMChip();
}

int CHWParamRcvGeneral::GetElseLuminanceLevelDec() {
    CChipTypeClassify classify(this);
    return classify.IsSoftSyncPWMChip() ? 10 : 0;
}

// ======================================================================
// Chip-library parameter images
// ======================================================================

namespace {

// Sums the section lengths a library reports, bounded by the buffer.
int SumSections(const int* lengths, int count, int capacity) {
    // The count and the lengths come from a library, so neither is taken as given. The count is
    // held between 0 and the size of the caller's array, which keeps the loop inside it, and
    // lengths of zero or less are left out: 100, -1 and 50 add up to 150.
    long total = 0;
    if (count < 0) count = 0;
    if (count > capacity) count = capacity;
    for (int i = 0; i < count; ++i)
        if (lengths[i] > 0) total += lengths[i];
    // The sum is later passed as the number of bytes to write, so it must not exceed the image
    // buffer.
    if (total > CHWParamRcvGeneral::kChipLibBufSize) total = CHWParamRcvGeneral::kChipLibBufSize;
    return static_cast<int>(total);
}

}  // namespace

// Asks the library for its section lengths, then has it write the image into the shared buffer
// with their sum as the size. Without a library the method returns early and the buffer keeps its
// previous image.
void CHWParamRcvGeneral::GenSC6660ParamToBuf() {
    if (!m_pSC6660Lib) return;
    int lengths[5] = {};
    int count = 0;
    m_pSC6660Lib->GetGenParamBufLen(5, lengths, &count);
    // Cleared just before the fill, so that a shorter image is not followed by the tail of an
    // earlier one. All chip libraries here share this buffer, and each call replaces what another
    // left.
    m_pChipLibBuf.Clear();
    m_pSC6660Lib->GetGenParamToBuf(m_pChipLibBuf, SumSections(lengths, count, 5));
}

// Same steps as GenSC6660ParamToBuf, with room for four section lengths instead of five.
void CHWParamRcvGeneral::GenSC6618ParamToBuf() {
    if (!m_pSC6618Lib) return;
    int lengths[4] = {};
    int count = 0;
    m_pSC6618Lib->GetGenParamBufLen6618(4, lengths, &count);
    m_pChipLibBuf.Clear();
    m_pSC6618Lib->GetGenParamToBuf6618(m_pChipLibBuf, SumSections(lengths, count, 4));
}

// Sets the IP version before it asks for the mode, and reduces the answer to 0 or 1 in
// m_sc6618MultiFlag. It does not test the library pointer, so the caller must have made sure that
// one exists.
void CHWParamRcvGeneral::TakeSC6618MultiJianMode() {
    int version2 = 0;
    m_pSC6618MultiLib->SetIPVersion(static_cast<int>(m_sc6618MultiId), &version2);
    int mode = 0;
    m_pSC6618MultiLib->GetJianMode(&mode);
    m_sc6618MultiFlag = mode != 0 ? 1 : 0;
}

void CHWParamRcvGeneral::GenSC6618MultiParamToBuf() {
    if (!m_pSC6618MultiLib) return;
    // Passes the current version to the library and refreshes the flag before the lengths are
    // asked for, so the image is built under that version.
    TakeSC6618MultiJianMode();
    int lengths[4] = {};
    int count = 0;
    m_pSC6618MultiLib->GetGenParamBufLen6618Multi(4, lengths, &count);
    m_pChipLibBuf.Clear();
    m_pSC6618MultiLib->GetGenParamToBuf6618Multi(m_pChipLibBuf, SumSections(lengths, count, 4));
}

// Fills the parameter block from the object's fields and the custom bytes of the chip. Frame rate
// and base clock are fixed values here. A null block is ignored.
void CHWParamRcvGeneral::GetAXS6018Param(structParamAxs6018* param) {
    if (!param) return;
    const uint8_t* p = m_chipCustomPlus.data;
    param->fFrameRate = 60.0f;
    param->nBaseClock = 125000000;
    uint16_t d = m_serialClock;
    // Makes the divider odd by lowering even values by one: 8 becomes 7, while 7 stays.
    if ((d & 1) == 0) d = static_cast<uint16_t>(d - 1);
    param->nClockDivider = d;
    param->nScanCount = m_scanMode;
    param->nGrayLevel = m_grayLevel;
    param->nCustomPlus9 = p[9];
    param->nCustomPlus8 = p[8];
    param->nCustomPlus6 = p[6];
    param->nCustomPlus1 = p[1];
    param->nCustomPlus5Bit0 = p[5] & 1;
    param->nCustomPlus3 = p[3];
    // The register array is optional, but if given it must hold 14 entries. Each is read high byte
    // first from bytes 13 to 40: 0x12 and 0x34 in bytes 13 and 14 give 0x1234 for register 0, and
    // bytes 39 and 40 give register 13.
    if (param->pRegisters)
        for (int k = 0; k < 14; ++k) param->pRegisters[k] = (p[13 + 2 * k] << 8) | p[14 + 2 * k];
}

uint8_t CHWParamRcvGeneral::XmGrayBit() {
    return m_xm11202gRegData->GetGrayBit();
}

// ======================================================================
// Chip-library bindings
// ======================================================================

std::string CHWParamRcvGeneral::ChipLibFilePath(const std::string& name) {
    // Vendor files are handed over by absolute path from the program's
    // folder, never relative to whatever the working directory is.
    std::string dir = GetProgramDir();
    // Without a program folder the current directory is made absolute instead. The slash is added
    // here because the file name is appended directly.
    if (dir.empty()) {
        char buf[4096];
        if (getcwd(buf, sizeof buf)) dir = std::string(buf) + "/";
    }
    return dir + name;
}

// Always replaces the current library, so pointers to the old one must not be kept. The result is
// true even if the library could not be loaded; that shows only in m_bChipLibFresh, which is
// cleared in that case and not set again here.
bool CHWParamRcvGeneral::CreateBasicSC6660Lib(int mode) {
    delete m_pSC6660Lib;
    // Set to null before the allocation, so that an exception from new does not leave a pointer to
    // the deleted object.
    m_pSC6660Lib = nullptr;
    m_sc6660Flag = 0;
    m_pSC6660Lib = new CSC6660Lib();
    if (!m_pSC6660Lib->IsLoaded()) m_bChipLibFresh = false;
    // The library is initialised with the mode first and then given the file chosen for that same
    // mode.
    m_pSC6660Lib->iniSC6660DLL(mode);
    m_pSC6660Lib->LoadBasicSC6660Buffer(ChipLibFilePath(BasicSC6660FileName(mode)).c_str());
    // Stays 0 until the basic file has been passed to the library. CreateConfigSC6660Lib does not
    // touch this flag.
    m_sc6660Flag = 1;
    return true;
}

// Mode 2 decides before m_sc6660Param is looked at, so mode 2 with a parameter of 5 still gives
// the v6 file. Parameters other than 5 and 6 get the general file.
std::string CHWParamRcvGeneral::BasicSC6660FileName(int mode) {
    if (mode == 2 || m_sc6660Param == 6) return "pm_6660_v6_4x16.dat";
    if (m_sc6660Param == 5) return "pm_6660_v5_4x16.dat";
    return "pm_out.dat";
}

// Unlike CreateBasicSC6660Lib, this keeps an existing library, and then data is not loaded into
// it. To apply a new configuration, the old library has to be removed first.
bool CHWParamRcvGeneral::CreateConfigSC6660Lib(uint8_t* data, int length, int mode) {
    if (m_pSC6660Lib) return true;
    m_pSC6660Lib = new CSC6660Lib();
    if (!m_pSC6660Lib->IsLoaded()) m_bChipLibFresh = false;
    m_pSC6660Lib->iniSC6660DLL(mode);
    m_pSC6660Lib->LoadConfigBuffer(data, length);
    return true;
}

// Builds nothing: with recreate set it drops the current library, otherwise it changes nothing.
// While the pointer is null, GenSC6618ParamToBuf returns without writing; CreateConfigSC6618Lib is
// what makes a new library.
bool CHWParamRcvGeneral::CreateBasicSC6618Lib(int, bool recreate) {
    if (recreate) {
        delete m_pSC6618Lib;
        m_pSC6618Lib = nullptr;
    }
    return true;
}

// Replaces the library on every call and loads data into the new one. The chip type stands between
// the data and its length, and as both are integers the compiler will not notice if they are
// swapped.
bool CHWParamRcvGeneral::CreateConfigSC6618Lib(uint8_t* data, int chipType, int length) {
    delete m_pSC6618Lib;
    m_pSC6618Lib = nullptr;
    m_pSC6618Lib = new CSC6618Lib();
    if (!m_pSC6618Lib->IsLoaded()) m_bChipLibFresh = false;
    m_pSC6618Lib->initSC6618DLL(chipType);
    m_pSC6618Lib->LoadConfigBuffer6618(data, length);
    return true;
}

// Picks the parameter file from the chip type and the row decoder selectors. Several selectors can
// be set at once, so the order of the tests decides which variant is used.
std::string CHWParamRcvGeneral::BasicSC6618MultiFileName(int chipType, bool version2) {
    const bool a = m_decoderSel[2] || m_decoderSel[3] || m_decoderSel[4];
    const bool b = m_decoderSel[6] || m_decoderSel[7];
    const bool y = m_decoderSel[1];
    // One chip with its plain file and up to three variants. A null variant means there is none
    // for that decoder group, and the search goes on to the next group and finally to base.
    struct SRow {
        int chip;
        const char* base;
        const char* a;
        const char* b;
        const char* y;
    };
    static const SRow kRows[] = {
        {96, "pm_9901.dat", nullptr, nullptr, nullptr},
        {97, "pm_9903.dat", nullptr, nullptr, nullptr},
        {98, "pm_9904.dat", nullptr, nullptr, nullptr},
        {99, "pm_9936.dat", "pm_9936_973x.dat", "pm_9936_9737yin.dat", "pm_9936_yin.dat"},
        {100, "pm_9931.dat", "pm_9931_973x.dat", nullptr, nullptr},
        {101, "pm_9929c.dat", "pm_9929c_973x.dat", "pm_9929c_9737yin.dat", "pm_9929c_yin.dat"},
        {149, "pm_9918.dat", nullptr, nullptr, nullptr},
        {151, "pm_9961.dat", nullptr, nullptr, nullptr},
        {152, "pm_9930.dat", "pm_9930_973x.dat", "pm_9930_9737yin.dat", "pm_9930_yin.dat"},
        {153, "pm_9919.dat", "pm_9919_973x.dat", nullptr, nullptr},
        {154, "pm_9917.dat", "pm_9917_973x.dat", nullptr, nullptr},
        {155, "pm_9920.dat", "pm_9920_973x.dat", nullptr, nullptr},
        {156, "pm_9926.dat", "pm_9926_973x.dat", nullptr, nullptr},
        {157, "pm_9935.dat", "pm_9935_973x.dat", "pm_9935_9737yin.dat", "pm_9935_yin.dat"},
        {158, "pm_9935b.dat", "pm_9935b_973x.dat", "pm_9935b_9737yin.dat", "pm_9935b_yin.dat"},
        {159, "pm_9928.dat", "pm_9928_973x.dat", nullptr, nullptr},
        {190, "pm_9806.dat", nullptr, nullptr, nullptr},
    };
    // Handled apart from the table because two of its files also depend on the library version and
    // because y is tested first. With selectors 1 and 6 set this chip gets the "_yin" file, while
    // chip 99 gets "_9737yin".
    if (chipType == 150) {
        if (y) return "pm_9929_yin.dat";
        if (a) return version2 ? "pm_9929_973x_v2.dat" : "pm_9929_973x.dat";
        // Tested before b, so selector 5 together with 6 or 7 still gives the plain file.
        if (m_decoderSel[5]) return "pm_9929.dat";
        if (b) return version2 ? "pm_9929_9737yin_v2.dat" : "pm_9929_9737yin.dat";
        return "pm_9929.dat";
    }
    for (const SRow& r : kRows) {
        if (r.chip != chipType) continue;
        // The groups are tried in the order a, b, y. Chip 100 has only the a variant, so with
        // selector 6 alone it ends at its base file.
        if (a && r.a) return r.a;
        if (b && r.b) return r.b;
        if (y && r.y) return r.y;
        return r.base;
    }
    return "pm_6618Multi.dat";
}

// The size follows the chip type held by this object, not the one passed to
// CreateBasicSC6618MultiLib, so the object's type should be set before that call.
int CHWParamRcvGeneral::BasicSC6618MultiSize() {
    return IsLS9935Type() ? 4096 : 2048;
}

// Either refreshes the existing library or builds a new one from the basic file. On the refresh
// path chipType is not used, so changing the chip needs recreate set.
bool CHWParamRcvGeneral::CreateBasicSC6618MultiLib(int chipType, bool recreate) {
    const int z = BasicSC6618MultiSize();
    if (m_pSC6618MultiLib && !recreate) {
        std::vector<uint8_t> buffer(static_cast<std::size_t>(z), 0);
        // Reads the configuration out of the library and loads the same bytes back, so the
        // settings survive the refresh. Both calls must use the same size.
        m_pSC6618MultiLib->GetConfigBuffer6618Multi(buffer.data(), z);
        m_pSC6618MultiLib->LoadConfigBuffer6618Multi(buffer.data(), z);
        m_pSC6618MultiLib->SetControlCardID(2);
        return true;
    }
    delete m_pSC6618MultiLib;
    m_pSC6618MultiLib = nullptr;
    m_pSC6618MultiLib = new CSC6618MultiLib();
    if (!m_pSC6618MultiLib->IsLoaded()) m_bChipLibFresh = false;
    m_pSC6618MultiLib->initSC6618MultiDLL(chipType);
    int version2 = 0;
    // Has to come before the file name is built, because version2 selects between the two forms of
    // some chip 150 files.
    m_pSC6618MultiLib->SetIPVersion(static_cast<int>(m_sc6618MultiId), &version2);
    const std::string path = ChipLibFilePath(BasicSC6618MultiFileName(chipType, version2 != 0));
    m_pSC6618MultiLib->LoadBasicSC6618MultiBuffer(path.c_str(), z);
    if (IsSC6618MultiChip()) {
        m_pSC6618MultiLib->SetControlCardID(2);
        int phase = 0, rowPhase = 0;
        // The phases, and the delta read below, stay in local variables, so none of these queries
        // changes a field of this object.
        m_pSC6618MultiLib->GetDefaultPhase9929(&phase);
        m_pSC6618MultiLib->GetDefaultRowPhase9929(&rowPhase);
    }
    double deltaK = 0;
    m_pSC6618MultiLib->GetDefaultDeltaK9929(&deltaK);
    return true;
}

// Replaces the library, loads the given configuration and then brings the library in line with
// this object: scan count first, then the gamma table, the mode flag and the scan table. As with
// the other creators, a library that failed to load shows only in m_bChipLibFresh.
bool CHWParamRcvGeneral::CreateConfigSC6618MultiLib(uint8_t* data, int chipType, int length) {
    delete m_pSC6618MultiLib;
    m_pSC6618MultiLib = nullptr;
    m_pSC6618MultiLib = new CSC6618MultiLib();
    if (!m_pSC6618MultiLib->IsLoaded()) m_bChipLibFresh = false;
    m_pSC6618MultiLib->initSC6618MultiDLL(chipType);
    m_pSC6618MultiLib->LoadConfigBuffer6618Multi(data, length);
    m_pSC6618MultiLib->SetControlCardID(2);
    m_pSC6618MultiLib->SetScanNum6618Multi(m_scanMode);
    // Comes after the library pointer, configuration and scan count are in place, since the
    // calculation is made for this library.
    CGammaTableCalculator(this).CalGammaTableForSC6618Multi();
    TakeSC6618MultiJianMode();
    int lengths[4] = {};
    int count = 0;
    m_pSC6618MultiLib->GetGenParamBufLen6618Multi(4, lengths, &count);
    const int size = SumSections(lengths, count, 4);
    // The image goes to a scratch buffer and is dropped, so m_pChipLibBuf keeps its content;
    // GenSC6618MultiParamToBuf is what fills that one. The scratch buffer has the full size that
    // SumSections caps at, so the requested size fits.
    std::vector<uint8_t> temp(static_cast<std::size_t>(kChipLibBufSize), 0);
    m_pSC6618MultiLib->GetGenParamToBuf6618Multi(temp.data(), size);
    CalScanTable();
    int f1 = 0, f2 = 0, f3 = 0;
    m_pSC6618MultiLib->GetFirstLine9929(&f1, &f2, &f3);
    int index = 0;
    double value = 0;
    // A return of 0 counts as success. Only then is the value written back to the library, so the
    // initial zeros are not stored after a failed read.
    if (m_pSC6618MultiLib->GetFixValue(&index, &value) == 0)
        m_pSC6618MultiLib->SetFixValue(index, value);
    return true;
}

// Rebuilds the library on every call, even if one exists, and reports true in all cases.
bool CHWParamRcvGeneral::CreateAXS6018Lib() {
    RecreateAXS6018Lib();
    return true;
}
