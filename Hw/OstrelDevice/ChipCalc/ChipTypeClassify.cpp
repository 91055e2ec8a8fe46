/*
 * Turns numeric chip codes into yes/no traits, small type numbers, channel counts and scan limits
 * by matching them against hard-coded lists. A query usually fetches the current code from the
 * parameter object through Chip(), or the extended code through ChipEx(), and hands it to In(),
 * which does the matching. Some answers also depend on flags, custom bytes or library handles held
 * by that same parameter object, while a few methods take the code as an argument instead. Lists
 * overlap on purpose of nothing stricter than their own question, so one code can satisfy several
 * series predicates. Where a method tests several lists in turn, the first match decides, and
 * codes found nowhere get that method's default.
 */
#include "ChipTypeClassify.h"

#include <bitset>
#include <cassert>
#include <initializer_list>

#include "HWParamRcvGeneral.h"

namespace {

// A code or an inclusive range of codes.
struct R {
    // Both constructors are implicit so that lists can mix single codes and ranges. Brace depth
    // matters: {9, 11} passed to In() means the two codes 9 and 11, while {{9, 11}} means the
    // single range 9 through 11.
    int lo, hi;
    constexpr R(int v) : lo(v), hi(v) {}
    constexpr R(int a, int b) : lo(a), hi(b) {}
};

// Linear scan with both bounds inclusive. An empty set, or a range whose lo exceeds its hi,
// matches nothing. Overlapping entries do no harm, because the first hit ends the search.
bool In(int code, std::initializer_list<R> set) {
    for (const R& r : set)
        if (code >= r.lo && code <= r.hi) return true;
    return false;
}

// Chips whose gray levels come from their own gray clock.
const std::initializer_list<R> kPwm = {
    {16, 31},   {42, 47},  {52, 55},   {57, 59},   64,         65,         71,         {80, 83},
    86,         {96, 101}, 114,        116,        117,        119,        122,        124,
    {129, 133}, 137,       139,        {144, 159}, 187,        {190, 191}, {193, 194}, {196, 207},
    210,        214,       215,        218,        {221, 224}, {226, 229}, 232,        242,
    249,        253,       {256, 258}, 260,        261,        269,        272,        273};

}  // namespace

// Static, so there is one value for all CHWParamRcvGeneral objects; the two free functions below
// read and write that shared value.
int CHWParamRcvGeneral::m_customID = 0;

void g_SetCustomID(int id) {
    CHWParamRcvGeneral::m_customID = id;
}

int g_GetCustomID() {
    return CHWParamRcvGeneral::m_customID;
}

// Stores the pointer as given and reads through it on later queries, so the parameter object must
// be non-null and must outlive this classifier. The assert disappears in builds that define
// NDEBUG, so callers have to keep this rule themselves.
CChipTypeClassify::CChipTypeClassify(CHWParamRcvGeneral* pParamRevGeneral)
    : m_pParam(pParamRevGeneral) {
    assert(pParamRevGeneral && "pParamRevGeneral");
}

// The code is fetched anew on each call and narrowed to a signed 16-bit value, so a stored 0xFFFF
// comes out as -1. Queries must therefore cope with negative codes; the lists hold none, so In()
// answers false for them.
int CChipTypeClassify::Chip() const {
    return static_cast<int16_t>(m_pParam->GetChipType());
}

// Same narrowing as Chip(), applied to the extended type. Several queries let this value override
// or refine the answer found for the plain code.
int CChipTypeClassify::ChipEx() const {
    return static_cast<int16_t>(m_pParam->GetChipTypeEx());
}

// ---- single-chip and small-set predicates --------------------------------

bool CChipTypeClassify::Is1812_1804Type() {
    return In(Chip(), {33, 68, 69, 142, 268});
}
bool CChipTypeClassify::IsICN2055Series() {
    return In(Chip(), {193, 194, 214});
}
bool CChipTypeClassify::IsICN2053Series() {
    // Shares 206 and 226 with IsCNS7153Type() and 207 with IsICND2163Type(). A caller that
    // branches on several of these must put the narrower test first, or it will never be reached
    // for the shared codes.
    return In(Chip(), {133, 206, 207, 226});
}
bool CChipTypeClassify::IsICN2076Series() {
    return Chip() == 214;
}
bool CChipTypeClassify::IsICN2200Series() {
    return In(Chip(), {201, 249});
}
bool CChipTypeClassify::IsICND2112Type() {
    return Chip() == 204;
}
bool CChipTypeClassify::IsICND2163Type() {
    return Chip() == 207;
}
bool CChipTypeClassify::IsCNS7153Type() {
    return In(Chip(), {206, 217, 226});
}
bool CChipTypeClassify::IsMBI5264Series() {
    return Chip() == 228;
}
bool CChipTypeClassify::IsMBI5850Series() {
    return In(Chip(), {205, 273});
}
bool CChipTypeClassify::IsMBI5125Series() {
    return In(Chip(), {164, 165});
}
bool CChipTypeClassify::IsMBI5253Series() {
    // Also covers 197, the sole code of IsMBI5353BSeries(), and 228, the sole code of
    // IsMBI5264Series(); a true result does not rule those out.
    return In(Chip(), {131, 197, 200, 210, 218, 228});
}
bool CChipTypeClassify::IsMBI5254Series() {
    return In(Chip(), {218, 223, 228});
}
bool CChipTypeClassify::IsMBI5353BSeries() {
    return Chip() == 197;
}
bool CChipTypeClassify::IsDP5525Series() {
    return Chip() == 229;
}
bool CChipTypeClassify::IsDP3263Series() {
    return Chip() == 116;
}
bool CChipTypeClassify::IsSM16389Series() {
    return In(Chip(), {187, 272});
}
bool CChipTypeClassify::IsSM16259Series() {
    return In(Chip(), {86, 198, 221, 222, 253});
}
bool CChipTypeClassify::IsSM16159Series() {
    return In(Chip(), {47, 129, 132, 196});
}
bool CChipTypeClassify::IsSM16188PSeries() {
    return Chip() == 180;
}
bool CChipTypeClassify::IsSM16803Series() {
    return Chip() == 264;
}
bool CChipTypeClassify::IsSM16813PSeries() {
    return In(Chip(), {67, 211});
}
bool CChipTypeClassify::IsTLC6983Series() {
    return Chip() == 232;
}
bool CChipTypeClassify::IsTLC5971Series() {
    return Chip() == 79;
}
bool CChipTypeClassify::IsHX8864Series() {
    return Chip() == 71;
}
bool CChipTypeClassify::IsUCSChipSerail() {
    return In(Chip(), {72, 73, 134, 140, 141, 143});
}
bool CChipTypeClassify::IsSC6660SeriesChip() {
    return In(Chip(), {144, 148});
}
bool CChipTypeClassify::IsSC6618SeriesChip() {
    return In(Chip(), {145, 146});
}
bool CChipTypeClassify::IsSC6618MultiChip() {
    // Has no code in common with IsSC6660SeriesChip() or IsSC6618SeriesChip().
    // GetGrayLevelCalType() asks all three in turn, and a code placed in two of them would be
    // decided by the order there.
    return In(Chip(), {{96, 101}, 147, {149, 159}, 190});
}
bool CChipTypeClassify::IsShixinReducedChip() {
    return In(Chip(), {100, 101, 150, 151, 152, 156, 159, 190});
}
bool CChipTypeClassify::IsLS9929Series() {
    return In(Chip(), {99, 100, 101, 150, 152, 156, 157, 158, 159});
}
bool CChipTypeClassify::IsLS9929Type() {
    return In(Chip(), {100, 150, 159});
}
bool CChipTypeClassify::IsLS9935Type() {
    // Overlaps IsLS9929Type() on 100 and 159, so the two types are not mutually exclusive.
    return In(Chip(), {{96, 100}, {157, 159}});
}
bool CChipTypeClassify::IsLS9917Series() {
    return In(Chip(), {153, 154, 155});
}
bool CChipTypeClassify::IsLS9960Type() {
    return Chip() == 148;
}
bool CChipTypeClassify::IsLS9961Type() {
    return In(Chip(), {151, 190});
}
bool CChipTypeClassify::IsSCL8060Chip() {
    return In(Chip(), {21, 22, 23, 26, 53, 58, 59});
}
bool CChipTypeClassify::IsSCL8080Series() {
    return In(Chip(), {26, 53, 58, 215});
}
bool CChipTypeClassify::IsSUM2028Series() {
    return Chip() == 80;
}
bool CChipTypeClassify::IsSUM2033Series() {
    return Chip() == 129;
}
bool CChipTypeClassify::IsSUM2131Series() {
    return Chip() == 132;
}
bool CChipTypeClassify::IsMY9748Series() {
    return Chip() == 203;
}
bool CChipTypeClassify::IsMY9758Series() {
    return Chip() == 191;
}
bool CChipTypeClassify::IsFM6128Series() {
    return Chip() == 120;
}
bool CChipTypeClassify::IsHBS1910Series() {
    return In(Chip(), {142, 209, 213, 274});
}
bool CChipTypeClassify::IsDM413Series() {
    return In(Chip(), {32, 38});
}
bool CChipTypeClassify::IsCFD555ASeries() {
    return Chip() == 119;
}
bool CChipTypeClassify::IsD8027Series() {
    return Chip() == 117;
}
bool CChipTypeClassify::IsGW6808Series() {
    return Chip() == 122;
}
bool CChipTypeClassify::IsXM11202GSeries() {
    return In(Chip(), {114, 269});
}
bool CChipTypeClassify::IsTM2908Series() {
    return Chip() == 268;
}
bool CChipTypeClassify::IsAXS6018Series() {
    return Chip() == 263;
}
bool CChipTypeClassify::IsNormalChipSerail() {
    // The double braces make this the range 1 through 3, so code 2 matches. With single braces
    // only 1 and 3 would.
    return In(Chip(), {{1, 3}});
}
bool CChipTypeClassify::IsNormalChipInclueSerail() {
    return In(Chip(), {{0, 15}, 90});
}
bool CChipTypeClassify::IsNeedDestroyWndWhenUpdate() {
    // Two separate codes, not a range: 10 does not match.
    return In(Chip(), {9, 11});
}
bool CChipTypeClassify::IsNeedDropGrayWhenCalGammaTable() {
    return In(Chip(), {16, 46, 80, 82, 83});
}
bool CChipTypeClassify::IsSoftSyncPWMChip() {
    return In(Chip(), {16, 19, 80, 83});
}
bool CChipTypeClassify::IsSpecialNotPWMType() {
    // None of these codes is in kPwm, so IsPWMChip() is false for each of them. Adding one there
    // would make the two answers contradict each other.
    return In(Chip(), {10, 87, 162, 192, 238});
}
bool CChipTypeClassify::IsSupportNormalScanMethod() {
    return In(Chip(), {4, 5, 6, 10, 11, 78, 160, 161, 164, 171});
}
bool CChipTypeClassify::IsNeedExChangeReg3() {
    // Each of these codes is also in the list of IsNeedExChangeReg2(), so a chip that needs
    // register 3 exchanged needs register 2 exchanged as well. Keep the two lists in step when
    // adding a code here.
    return In(Chip(), {47, 65, 131, 133, 196, 197, 198, 207});
}
bool CChipTypeClassify::IsNeedExChangeReg2() {
    return In(Chip(), {11,  19,  30,  42,  43,  44,  45,  47,  52,  54,  55,  64,  65,  129, 130,
                       131, 132, 133, 137, 139, 163, 171, 176, 177, 178, 196, 197, 198, 207, 242});
}
bool CChipTypeClassify::IsLampDclkSeries() {
    return In(Chip(), {48, 89, 91, 92, 93, 94, 237, 274});
}
bool CChipTypeClassify::IsNormalChip() {
    // Holds for any code, so it cannot be used to tell chips apart.
    return true;
}

// ---- extended chip type alone -------------------------------------------

bool CChipTypeClassify::IsFM6356Series() {
    // Looks at the extended type only; the plain code has no influence on this or the next three
    // predicates.
    return In(ChipEx(), {235, 247});
}
bool CChipTypeClassify::IsFM6363Series() {
    return In(ChipEx(), {250, 252});
}
bool CChipTypeClassify::IsFM6565Series() {
    return In(ChipEx(), {248, 251, 262});
}
bool CChipTypeClassify::IsSM16388Series() {
    return ChipEx() == 118;
}

// ---- PWM family ---------------------------------------------------------

bool CChipTypeClassify::IsPWMChip() {
    // Asked dozens of times for every gamma table: the codes in use are
    // looked up.
    constexpr int kCodes = 512;
    // Built once, on the first call, and shared by all instances; the language guarantees that
    // concurrent first calls initialise it only once.
    static const std::bitset<kCodes> kTable = [] {
        std::bitset<kCodes> t;
        // Each slot is filled by the same In() scan that the fallback below uses, so table and
        // list cannot disagree. To change the family, edit kPwm alone.
        for (int c = 0; c < kCodes; ++c) t[static_cast<std::size_t>(c)] = In(c, kPwm);
        return t;
    }();
    const int c = Chip();
    // The range check must come before the lookup: a negative code cast to size_t would index far
    // past the 512 bits. Codes outside 0 to 511 are scanned in the list instead, so the answer
    // stays right even if kPwm grows beyond the table.
    return c >= 0 && c < kCodes ? kTable[static_cast<std::size_t>(c)] : In(c, kPwm);
}

// The PWM family minus exceptions: 16 gives true, 71 is a PWM chip but gives false, and 120 fails
// at the first test. A code newly added to kPwm gets true here unless it is also listed as an
// exception.
bool CChipTypeClassify::IsHasGCLKRatioSetting() {
    if (!IsPWMChip()) return false;
    return !In(Chip(), {71, 187, 193, 194, 205, 214, 228, 229, 232, 272, 273});
}

bool CChipTypeClassify::IsSupportColorChange() {
    // The listed codes are additions from outside the PWM family; PWM chips need no entry here.
    return IsPWMChip() || In(Chip(), {120, 162, 179, 184, 209, 211, 213, 274, 275});
}

bool CChipTypeClassify::IsSupportNewColorExchange() {
    // A list of exclusions, so a code it does not mention, including 0 or a newly introduced one,
    // counts as supported.
    return !In(Chip(), {21, 22, 23, 26, 29, 53, 58, 59, 191, 202, 203, 210, 215, 232});
}

// ---- lamp chips ---------------------------------------------------------

bool CChipTypeClassify::IsLampChip() {
    return In(Chip(), {33,  34,  35,  39,  40,  41,  48,  49,  50,  51,  60,  67,  68,  69,
                       72,  73,  76,  77,  79,  89,  91,  92,  93,  94,  123, 125, 134, 140,
                       141, 142, 143, 209, 211, 213, 231, 237, 264, 267, 268, 270, 274, 275});
}

bool CChipTypeClassify::IsFixationSerialFrequency() {
    // Each of these codes also appears in IsLampChip(), but nothing ties the two lists together. A
    // new lamp chip has to be entered in both if it belongs to both.
    return In(Chip(), {33, 67, 68, 69, 72, 73, 134, 140, 141, 142, 143, 209, 211, 213, 231, 264,
                       267, 268, 274});
}

// ---- multi-register chips -----------------------------------------------

bool CChipTypeClassify::IsMultiRegisterChip() {
    CHWParamRcvGeneral* p = m_pParam;
    // The flags of the parameter object are enough on their own: when one is set, the result is
    // true whatever the chip code is. The code list is consulted only when all of them are clear.
    if (p->IsHasSL9735() || p->IsHasSL9736() || p->IsHasSL9737() || p->IsHasFM7261()) return true;
    if (p->IsHasSL9739() || p->IsHasTC7239() || p->IsHasMBI5988()) return true;
    // These two go to the parameter object's methods, not to the methods of the same name in this
    // class.
    if (p->IsFM6363Series() || p->IsFM6356Series()) return true;
    return In(Chip(), {71,  86,  114, 116, 117, 119, 120, 122, 124, 133, 187, 191,
                       193, 194, 199, 200, 201, 205, 210, 214, 215, 218, 223, 224,
                       227, 228, 229, 232, 249, 253, 257, 263, 267, 272, 273});
}

bool CChipTypeClassify::IsMultiRegisterDecodingChip() {
    // The same flag makes IsMultiRegisterChip() true, so a decoding chip is also reported as a
    // multi-register chip.
    return m_pParam->IsHasSL9736();
}

// ---- serial and data format ---------------------------------------------

bool CChipTypeClassify::IsSerialChipEx() {
    // The meaning of m_serialType depends on the code. Codes 4 to 15 test bits 4 to 6, while codes
    // above 15, and negative ones, test bit 0. With m_serialType 0x10, chip 5 is serial and chip
    // 16 is not; with 0x01 it is the other way round. Code 0 is never serial and 1 to 3 always
    // are, so neither looks at the byte.
    const int c = Chip();
    const uint8_t serial = m_pParam->m_serialType;
    if (c == 0) return false;
    if (c >= 1 && c <= 3) return true;
    if (c >= 4 && c <= 15) return (serial & 0x70) != 0;
    return (serial & 0x01) != 0;
}

bool CChipTypeClassify::IsNeed16BitGrayWhenSend() {
    if (In(Chip(), {133, 206, 226, 193, 194, 214, 203, 229, 207})) return true;
    // The extended type can force 16-bit sending for a plain code that is in neither list: 129
    // alone gives false, but 129 with extended type 230 gives true.
    if (In(ChipEx(), {230, 265})) return true;
    return In(Chip(), {94, 71, 124, 187, 114, 269, 272});
}

// ---- scan-mode predicates -----------------------------------------------

bool CChipTypeClassify::IsHighRefreshValid() {
    const int c = Chip();
    if (In(c, {87, 90, 120, 238, 239, 259, 276})) return true;
    // 187 is cut out of the range by hand; it is a PWM code and appears in none of the other tests
    // here, so it ends up false.
    if (c >= 160 && c <= 190 && c != 187) return true;
    // For the low codes the answer depends on the scan setting: zero from GetScanMethod_Low()
    // means not valid, anything else means valid.
    if (c >= 0 && c <= 15) return m_pParam->GetScanMethod_Low() != 0;
    return false;
}

bool CChipTypeClassify::IsDoubleBufScan() {
    // Must come first. GetChipTypeExPosition() pairs extended type 271 with plain code 87, which
    // is in the list below and could otherwise give true.
    if (ChipEx() == 271) return false;
    // Code 276 is decided by bit 2 of its custom byte alone, and the sense is inverted: a clear
    // bit means double buffering. It has to be handled before the scan-method test, which does not
    // apply to it.
    if (Chip() == 276) return (m_pParam->m_chipCustom[2] & 0x04) == 0;
    // For the remaining codes, being in the list is not enough: the low scan method must be
    // exactly 2 and the normal scan method must be off.
    if (m_pParam->GetScanMethod_Low() != 2 || m_pParam->m_bNormalScanMethod) return false;
    return In(Chip(),
              {10, 11, 87, 162, 163, 171, 176, 177, 178, 179, 182, 183, 184, 188, 192, 238, 259});
}

bool CChipTypeClassify::IsMBI5124Scan() {
    return !m_pParam->m_bNormalScanMethod && In(Chip(), {4, 5, 6, 164});
}

bool CChipTypeClassify::IsMBI5754SeriesDLLMode() {
    // Compares the two lowest bits as a number, so 0x06 qualifies (6 & 3 is 2) and 0x03 does not.
    // Testing bit 1 alone would wrongly accept 0x03.
    return Chip() == 224 && (m_pParam->m_chipCustomPlus[0] & 0x03) == 2;
}

// ---- queries with an argument and user-interface hints --------------------

bool CChipTypeClassify::IsSuppotNotFullColor(int chipType) {
    // Judges the code passed in, not the current chip. The list holds the exceptions, so an
    // unlisted or out-of-range code yields true.
    return !In(chipType, {4,
                          5,
                          6,
                          10,
                          11,
                          13,
                          78,
                          90,
                          120,
                          {160, 164},
                          167,
                          {169, 171},
                          173,
                          {176, 179},
                          {182, 184},
                          192,
                          259});
}

bool CChipTypeClassify::IsShowChipParamButton() {
    const int c = Chip();
    const int ex = ChipEx();
    // Also turns away negative codes. The upper bound has to move when codes from 277 upward are
    // to show the button.
    if (c <= 3 || c >= 277) return false;
    // Here the extended type takes the button away from a plain code that would have it: 11 alone
    // gives true, 11 with extended type 161 gives false. The same extended types lead to 6, 11 and
    // 13 in GetChipTypeExPosition().
    if ((c == 6 || c == 13) && In(ex, {160, 169, 170})) return false;
    if (c == 11 && In(ex, {161, 167})) return false;
    if (In(c, {14,         15,  29,  32,  {34, 41},   50,  51,  56,         {60, 63},
               66,         67,  69,  70,  {72, 78},   84,  85,  88,         {93, 95},
               {102, 113}, 115, 118, 121, {126, 128}, 135, 136, 138,        140,
               141,        160, 161, 166, 167,        169, 170, 174,        175,
               181,        185, 186, 189, 195,        208, 212, 216,        217,
               219,        220, 225, 230, {233, 236}, 240, 241, {243, 248}, {250, 252},
               254,        255, 262, 265, 266,        270, 271}))
        return false;
    return true;
}

bool CChipTypeClassify::IsNeedMovePopupDlg(int dialog) {
    const int c = Chip();
    const int ex = ChipEx();
    // Each dialog number below is tied to the codes that own it, and the answer is true when the
    // current chip is not among them. For dialog 24, chip 207 gives false and chip 16 gives true.
    auto notOwner = [c](std::initializer_list<R> owners) { return !In(c, owners); };
    switch (dialog) {
        case 22:
        case 25:
        case 32:
        case 51:
            // These dialogs have no owning chip, so the answer is true whatever the current code
            // is.
            return true;
        case 11:
            return notOwner({65});
        case 12:
            return notOwner({47, 196});
        case 18:
            return notOwner({80});
        case 20:
            return notOwner({129});
        case 21:
            return notOwner({132});
        case 23:
            return notOwner({131, 197});
        case 24:
            return notOwner({133, 207});
        case 26:
            return notOwner({162});
        case 28:
            return notOwner({193});
        case 31:
            return notOwner({179});
        case 34:
            return notOwner({203});
        case 35:
            return notOwner({194});
        case 36:
            return notOwner({200});
        case 37:
            return notOwner({206});
        case 38:
            return notOwner({210});
        case 39:
            return notOwner({218});
        case 41:
            return notOwner({223});
        case 42:
            return notOwner({184});
        case 43:
            return notOwner({224});
        case 44:
            // Ownership can come from either code here: plain 226 or extended 266 is enough to
            // leave the dialog alone.
            return !(c == 226 || ex == 266);
        case 46:
            return notOwner({227});
        case 47:
            return notOwner({228});
        case 48:
            return notOwner({205});
        case 49:
            return notOwner({229});
        case 50:
            return notOwner({87});
        case 52:
            return notOwner({71});
        case 53:
            return notOwner({191});
        case 54:
            return notOwner({232});
        case 55:
            return notOwner({238});
        case 57:
            return notOwner({119});
        case 58:
            return notOwner({120});
        case 59:
            return notOwner({116});
        case 60:
            return notOwner({256});
        case 61:
            return notOwner({261});
        case 65:
            return notOwner({263});
        case 114:
            return notOwner({273});
        default:
            // A dialog number without a case is not moved; a new chip dialog needs its own entry
            // above.
            return false;
    }
}

// ---- code-valued queries --------------------------------------------------

int CChipTypeClassify::GetChipRegisterType() {
    const int c = Chip();
    const int ex = ChipEx();
    if (In(c, {142, 143, 183})) return 1;
    // Extended type 63 raises the result from 2 to 3 for any code in this list, so 11 gives 2
    // alone and 3 together with 63.
    if (In(c, {6, 11, 13, 22, 90, 188, 192, 276})) return ex == 63 ? 3 : 2;
    if (In(c, {87, 162, 168, 171, 172, 178, 179, 182, 204, 222, 238, 239, 261})) return 3;
    // Extended type 258 works the other way and lowers 4 to 3, for example for code 47.
    if (In(c, {47, 65, 81, 129, 136, 138, 196, 203})) return ex == 258 ? 3 : 4;
    if (In(c, {86, 131, 197, 198, 221, 245, 253})) return 5;
    if (In(c, {116, 117, 120, 122, 187, 193, 194, 201, 207, 214, 223, 229, 249, 272})) return 6;
    if (In(c, {119, 210})) return 7;
    if (c == 133) return 8;
    if (c == 9) return 9;
    if (c == 85) return 10;
    if (c == 202) return 11;
    return 0;
}

int CChipTypeClassify::GetGrayLevelCalType() {
    CHWParamRcvGeneral* p = m_pParam;
    // Results 0 to 2 need both a matching series and an available library handle. Without the
    // handle, code 144 falls through to the switch, which has no case for it, and ends at 19, or
    // at 16 when the extended type is 118.
    if (IsSC6660SeriesChip() && p->GetSC6660Lib()) return 0;
    if (IsSC6618SeriesChip() && p->GetSC6618Lib()) return 1;
    if (IsSC6618MultiChip() && p->GetSC6618MultiLib()) return 2;
    // Tested before the plain code, so extended type 118 gives 16 even for a chip that has its own
    // case, such as 71.
    if (ChipEx() == 118) return 16;
    switch (Chip()) {
        case 53:
            return 8;
        case 71:
            return 14;
        case 114:
        case 269:
            return 18;
        case 122:
            return 17;
        case 129:
        case 132:
            return 13;
        case 133:
        case 206:
        case 226:
            return 3;
        case 187:
        case 272:
            return 12;
        case 191:
            return 15;
        case 193:
        case 194:
            return 5;
        case 201:
        case 249:
            return 6;
        case 203:
        case 215:
            return 10;
        case 207:
            return 4;
        case 214:
            return 7;
        case 229:
            return 11;
        default:
            return 19;
    }
}

int CChipTypeClassify::GetChipSerialType() {
    const int c = Chip();
    if (c == 1) return 1;
    if (c == 2) return 2;
    if (In(c, {3, 131, 197, 199})) return 3;
    return 0;
}

int CChipTypeClassify::GetChipChannals() {
    const int c = Chip();
    if (In(c, {67, 270})) return 1;
    if (In(c, {32, 34, 35, 41, 50, 60, 68, 72, 76, 89, 93, 140, 141, 142, 209, 211, 231, 237}))
        return 3;
    if (c == 49) return 4;
    if (In(c, {51, 192, 204})) return 6;
    if (c == 180) return 8;
    if (In(c, {33, 39, 40, 48, 69, 73, 134, 205})) return 12;
    if (In(c, {176, 188})) return 18;
    if (In(c, {201, 249})) return 24;
    if (In(c, {26, 53, 58})) return 40;
    if (In(c, {182, 203, 245})) return 48;
    // Default for unlisted codes, so an unknown chip is treated as having 16 channels rather than
    // being reported as an error.
    return 16;
}

int CChipTypeClassify::GetChipDataSendType() {
    const int c = Chip();
    // Static, so the array behind the list lives as long as the list itself and is not rebuilt on
    // each call.
    static const std::initializer_list<R> kType1 = {
        {16, 19},   {21, 23}, {26, 31},   {42, 47},   52,  53,  55,         58,  59,  65,
        71,         74,       {80, 83},   86,         118, 122, {129, 133}, 135, 138, 187,
        193,        194,      {196, 200}, {205, 208}, 210, 212, 214,        215, 217, 218,
        {221, 224}, 226,      228,        229,        232, 233, 234,        242, 245, 253};
    if (In(c, kType1)) {
        const int ex = ChipEx();
        // The extended type matters only for codes in the first list: 129 gives 1, but 129 with
        // extended type 230 gives 2.
        return (ex == 230 || ex == 87) ? 2 : 1;
    }
    if (In(c, {{0, 6}, {8, 13}, 20,  24,         25,         32,  39,  40,  41,  48,         49,
               50,     54,      57,  60,         64,         89,  90,  137, 139, {162, 165}, 167,
               168,    171,     172, {174, 179}, {181, 185}, 188, 191, 203, 238, 239}))
        return 2;
    if (In(c, {33,  34,  35,  51,  67,  68,  69,  72,  73,  76,  91,  92,  93,  94,  125, 127,
               134, 140, 141, 142, 143, 180, 189, 192, 201, 204, 209, 211, 231, 237, 249, 270}))
        return 3;
    return 0;
}

// Works in three steps whose order matters: the plain code picks a limit (64 if unlisted), the
// extended type may replace it, and the decoder settings cap the outcome last.
int CChipTypeClassify::GetChipMaxScanMode() {
    const int c = Chip();
    int result = 64;
    if (In(c,
           {16,  19,  22,  29,       {31, 35}, {39, 41}, 44,  46,  {48, 51}, 60,         {67, 69},
            72,  73,  76,  {80, 83}, {89, 94}, 125,      127, 134, 137,      {140, 143}, 182,
            188, 189, 192, 204,      209,      211,      231, 237, 270,      290,        291}))
        result = 1;
    else if (c == 180)
        result = 4;
    else if (In(c, {17, 18, 20, 21, 23, 24, 52, 65, 122, 208}))
        result = 8;
    else if (In(c, {{25, 27}, 30, 42, {53, 55}, 57, 58, 64, 130, 212, 222, 233}))
        result = 16;
    else if (In(c, {28,  43,  45,  47,  129, 131, 133, 138, 191, 193, {196, 200},
                    203, 205, 206, 210, 214, 217, 221, 226, 234, 242}))
        result = 32;
    else if (c == 215)
        result = 40;
    else if (c == 269)
        result = 80;
    else if (c == 87)
        result = 128;

    const int ex = ChipEx();
    // Replaces the limit outright, whatever the plain code gave: 121 sets 128 and 63 sets 1.
    if (ex == 121)
        result = 128;
    else if (ex == 63)
        result = 1;

    CHWParamRcvGeneral* p = m_pParam;
    // Comes last so that it also catches values raised by the extended type. Code 87 starts at 128
    // and drops to 32 when m_wDecoderMode is 1, while a limit of 8 stays at 8.
    if ((p->IsHasSM5266() || p->IsHasICN2013() || p->m_bDecoder7258 || p->m_wDecoderMode == 1) &&
        result > 32)
        result = 32;
    return result;
}

int CChipTypeClassify::GetISSpecialParamSetType() {
    const int c = Chip();
    // -1 means no special set. Since 0 is a real set type, callers must compare with -1 and not
    // test for zero.
    if (c < 4 || c > 276) return -1;
    if (In(c, {10, 78, 87, 120, 162, 168, 179, 182, 184, 192, 238, 239, 276})) return 0;
    if (In(c, {116, 193, 194, 214, 219, 220, 229})) return 1;
    if (c == 22) return 2;
    if (In(c, {16, 46, 82, 83})) return 3;
    if (In(c, {129, 132})) return 4;
    if (In(c, {4, 5})) return 5;
    if (c == 33) return 6;
    if (In(c, {6, 164})) return 7;
    return -1;
}

int CChipTypeClassify::GetDoubleBufRegCount() {
    // Depends on the chip code alone. A nonzero count does not mean that IsDoubleBufScan() is
    // true, since that also needs the matching scan settings.
    const int c = Chip();
    if (c == 162 || c == 238) return 2;
    if (c == 184) return 3;
    return 0;
}

int CChipTypeClassify::GetChipBaseType(int chipType) {
    // The unsigned cast turns negative codes into huge values, so one comparison rejects both
    // ends: -1 and 276 return -1, while 275 passes. In-range codes missing from the lists below
    // also end at -1.
    if (static_cast<unsigned>(chipType) > 275u) return -1;
    const int c = chipType;
    if (In(c, {{4, 6}, 8,        13,  {16, 18}, 27,  28,  31,  {36, 42}, 44,  46,  47,  52,
               65,     {81, 83}, 121, 124,      131, 164, 165, 197,      199, 200, 205, 208,
               210,    212,      218, 223,      224, 228, 233, 234,      258, 273, 275}))
        return 0;
    if (In(c, {74,
               78,
               133,
               162,
               168,
               174,
               175,
               181,
               185,
               {192, 194},
               201,
               204,
               207,
               214,
               241,
               246,
               249}))
        return 1;
    if (In(c, {{21, 23}, 26, 53, 58, 59, 61, 215, 219, 220, 260})) return 2;
    if (In(c, {7, 9, 12, 30, 43, 45, 55, 80, 85, 129, 130, 132, 135, 136, 163, 177, 242})) return 3;
    if (In(c, {{96, 101}, {144, 159}, 190})) return 4;
    if (In(c, {29,
               86,
               118,
               138,
               160,
               161,
               {169, 173},
               178,
               180,
               183,
               187,
               198,
               211,
               221,
               222,
               253,
               264,
               272}))
        return 5;
    if (In(c, {10, 11, 19, 20, 24, 25, {48, 50}, 54, 57, 64, 89, 139, 176, 191, 203})) return 6;
    if (In(c, {62, 63, 120, 179, 182, 184, 186, 196, 225, 235, 244, 247, 248, 250, 259, 262}))
        return 7;
    if (In(c, {206, 226, 266})) return 8;
    if (In(c, {71, 217, 237})) return 9;
    if (In(c, {87, 88, 95, 115, 116, 167, 229, 271})) return 10;
    if (In(c, {33, 68, 69, 93, 142, 268})) return 11;
    if (In(c, {72, 73, 134, 140, 141, 143})) return 12;
    // A range through the double braces, so 0, 1, 2 and 3 all give 14.
    if (In(c, {{0, 3}})) return 14;
    if (In(c, {14, 15, 240})) return 15;
    return -1;
}

// Translates an extended code into a plain one and has FindClipType() look up its position. The
// result goes out twice, through the reference and as the return value. Without a match, position
// is left untouched and returned as it came in, so the caller must set it to a meaningful default
// first.
int CChipTypeClassify::GetChipTypeExPosition(int chipTypeEx, int& position) {
    // Has to stay a plain aggregate. Initialised directly inside the static kMap, the arrays
    // behind from live as long as the map; passing the lists through a constructor would leave
    // from pointing at arrays already gone.
    struct Pair {
        std::initializer_list<R> from;
        int to;
    };
    // Left are extended codes, right the plain code they share: 258 leads to 47 and 230 to 129.
    // Entries such as {66, 113} are two single codes, not a range.
    static const Pair kMap[] = {
        {{61, 219, 220}, 53},
        {{62, 78, 95}, 10},
        {{63, 161, 167, 173}, 11},
        {{66, 113}, 67},
        {{70}, 211},
        {{74, 248, 251, 262}, 194},
        {{82}, 46},
        {{85}, 9},
        {{88, 115}, 229},
        {{118}, 86},
        {{121}, 228},
        {{135, 230, 265}, 129},
        {{136}, 132},
        {{138, 212, 258}, 47},
        {{160}, 6},
        {{169, 170}, 13},
        {{174, 181, 185}, 162},
        {{175}, 168},
        {{186}, 184},
        {{189}, 91},
        {{208}, 200},
        {{216, 217, 235, 241, 244, 246, 247}, 133},
        {{225}, 193},
        {{233, 234}, 218},
        {{243, 250, 252}, 207},
        {{260}, 215},
        {{266}, 226},
        {{271}, 87},
    };
    // The first row containing the code wins, so a code entered in two rows would only ever use
    // the earlier one.
    for (const Pair& p : kMap) {
        if (In(chipTypeEx, p.from)) {
            position = CHWParamRcvGeneral::FindClipType(p.to);
            return position;
        }
    }
    return position;
}
