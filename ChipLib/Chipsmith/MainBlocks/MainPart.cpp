// The main-block dispatcher: the chip's block routine, then the timing
// fields its scan-mode family shares.
#include "MainPart.h"

#include <cmath>

#include "MainPartBlocks.h"
#include "MainPartWords.h"
#include "RowTimings.h"

using namespace mainpart;

namespace {

// Writes the main control block for the current chip in two stages. Choose turns the chip id, the
// version and, for two ids, a bit of m_nStartColor2 into a block routine and a group. GenMainPart
// runs the routine, then lets the group's function write the timing fields. Those functions read
// the record Chosen() returns, so the scan mode has to be selected beforehand. Values too wide for
// one bit range are split over two addresses, low bits first.
typedef int (*BlockFn)(MAIN_PART_ARGS);

enum class EGroup {
    None,
    ModeTable,
    ModeTable9930,
    ModeTable9929,
    Group9919,
    Group9917,
    Group9935,
    Group9935NoTiming,
    Group9931
};

void Field(int addr, int low, int high, int value) {
    SetBit16(addr, low, high, static_cast<uint16_t>(value), false, false);
}

// A four-bit field: refresh multiple x group count reaches 32 in some modes.
int Nibble(int v) {
    return v < 0 ? 0 : (v > 15 ? 15 : v);
}

// A product of 4 gives 5 and 3. A product of 32 gives 33 and 31, both held at 15, since 33 cut to
// four bits would read as 1.
void Repeats(int product) {
    Field(17, 8, 11, Nibble(product + 1));
    Field(19, 9, 12, Nibble(product - 1));
}

void Nuvalo() {
    Field(IP_ADDR + 10, 5, 5, m_n16to16Mode & 1);
    Field(IP_ADDR + 10, 4, 4, 0);
}

// The low two bits go first: 13 (binary 1101) is stored as 1 and 3. Nuvalo writes the same bits 4
// and 5 of IP_ADDR + 10, so a caller uses one or the other.
void TCount(int t) {
    Field(IP_ADDR + 8, 0, 1, t & 3);
    Field(IP_ADDR + 10, 4, 5, (t >> 2) & 3);
}

void ModeTableGroup(EGroup g) {
    const ntmodext& m = Chosen().mode;
    Field(IP_ADDR + 12, 3, 6, m.nHighBits + m.nMidBits - 1);
    Field(IP_ADDR + 12, 7, 7, m.nLowSlots - 1);
    Field(IP_ADDR + 4, 14, 15, (m.nT + 3) & 3);
    Field(IP_ADDR + 5, 0, 2, ((m.nT + 3) >> 2) & 7);
    if (m_n16to16Mode == 1) {
        // Id 10 shares the 9929 group but takes the T count even with both jian flags set; within
        // that group just id 4 gets the Nuvalo bits.
        const bool nuvalo = m_nJianMode == 1 && m_nJianModeNuvalo == 1 &&
                            (g != EGroup::ModeTable9929 || nchipID == 4);
        if (nuvalo)
            Nuvalo();
        else
            TCount(m.nT2);
    }
    if (g == EGroup::ModeTable9930) Field(IP_ADDR + 13, 7, 7, 1);
    Repeats(m.nRepeat * m.nGroups);
}

void Group9919(bool form9919) {
    const ntmode9919rec& m = Chosen().mode9919;
    Field(IP_ADDR + 12, 3, 6, m.lineUnitsA9919 + m.lineUnitsB9919 - 1);
    Field(IP_ADDR + 12, 7, 7, m.lineStep9919 - 1);
    // A tNumber9919 of 4 and a t16Count9919 of 8 give 9 + 8 + 12 = 29, which the 9917 form stores
    // as 1 and 7. The 9919 form adds OE_FIX4LEN first. A tNumber9919 of 2 bypasses this sum in
    // both forms.
    const int steps = 3 * (m.tNumber9919 - 1) + m.t16Count9919 + 12;
    int t;
    if (form9919)
        t = OE_FIX4LEN + (m.tNumber9919 == 2 ? 19 : steps);
    else
        t = m.tNumber9919 == 2 ? 17 : steps;
    Field(IP_ADDR + 4, 14, 15, t & 3);
    Field(IP_ADDR + 5, 0, 4, (t >> 2) & 31);
    if (m_n16to16Mode == 1) {
        if (form9919 && m_nJianModeNuvalo == 1)
            Nuvalo();
        else
            TCount(m.t16Count9919);
    }
    Repeats(m.refreshMultiple9919 * m.groupCount9919);
}

void Group9935(bool timing) {
    const ntmode9935rec& m = Chosen().mode9935;
    Field(IP_ADDR + 4, 14, 15, (m.tNumber9935 - 2) & 3);
    Field(IP_ADDR + 5, 0, 4, ((m.tNumber9935 - 2) >> 2) & 31);
    // The product is taken before the integer division: 3 x 6 gives 18 / 4 - 1 = 3. A product of
    // 256 gives 63, the most six bits hold.
    Field(45, 10, 15, m.refreshMultiple9935 * m.subframeCount9935 / 4 - 1);
    if (timing) {
        Field(17, 8, 11, 5);
        Field(19, 9, 12, 3);
    }
}

void Group9931(int totalSubframes) {
    const ntmode9931rec& m = Chosen().mode9931;
    // tWeight9931 - 1 is spread over three ranges: 14 gives 13, so q is 5, stored as 1 and 1, and
    // the quotient 1 goes to bits 1 and 2 of address 9.
    const int q = (m.tWeight9931 - 1) % 8;
    Field(8, 14, 15, q & 3);
    Field(9, 0, 0, q >> 2);
    Field(9, 1, 2, static_cast<int>((m.tWeight9931 - 1) / 8.0));
    Field(9, 5, 6, m.tSteps9931 - 2);
    const int h = static_cast<int>(std::ceil(m_nScan / 2.0));
    Field(42, 14, 15, h & 3);
    Field(43, 0, 6, h >> 2);
    Field(43, 7, 15, static_cast<int>(std::ceil((m.tSteps9931 + 0.5) * m_nScan)));
    Field(45, 10, 15, m.refreshMultiple9931 * m.subframeCount9931 / 2 - m.tSteps9931 - 2);
    Field(IP_ADDR + 12, 3, 6, m.tSteps9931 + m.lineUnitsB9931 - 1);
    Field(IP_ADDR + 10, 5, 5, m_n16to16Mode & 1);
    Field(IP_ADDR + 10, 4, 4, 0);
    const int mode = m_n9739Mode;
    const int d = (m_n9928 == 0 && (mode == 6 || mode == 7 || mode == 8)) ? 516 : 512;
    SetBit16Direct(d, 1, 1, m.tSteps9931 > 2 ? 1 : 0);
    SetBit16Direct(d + 1, 1, 1, m.tSteps9931 > 3 ? 1 : 0);
    SetBit16Direct(d + 2, 1, 1, m.tSteps9931 > 4 ? 1 : 0);
    Set16to16ModeInternal(1 - m_n16to16Mode);
    // The divisor is a double so that a partial share rounds up: 64 subframes and 3 steps give
    // 12.8, then 13, and 12 is stored.
    const int v = static_cast<int>(std::ceil(totalSubframes / (m.tSteps9931 + 2.0)) - 1.0);
    Field(19, 9, 12, v <= 15 ? (v < 0 ? 0 : v) : 15);
}

// The chip's routine and its group, first match.
void Choose(BlockFn& fn, EGroup& group) {
    const int id = nchipID, ver = m_nVersionID;
    fn = nullptr;
    group = EGroup::None;
    // The order of the tests matters: ids 4 and 10 with version 8 must be caught here, before the
    // general branch for those ids at the end, and id 6 with version 5 before plain id 6.
    if ((id == 6 && ver == 5) || ((id == 4 || id == 10) && ver == 8)) {
        fn = GenMainPart9930_v5;
        group = EGroup::ModeTable9930;
    } else if (id == 6) {
        fn = GenMainPart9930;
        group = EGroup::ModeTable9930;
    } else if (id == 20) {
        fn = GenMainPart9931;
        group = EGroup::Group9931;
    } else if (id == 12 || id == 17) {
        fn = (m_nStartColor2 & 2) != 0 ? GenMainPart9936_New : GenMainPart9935B;
        group = EGroup::Group9935;
    } else if (id == 8) {
        if (ver == 10) {
            fn = GenMainPart9935_v10;
            group = EGroup::Group9935;
        } else if (ver == 9) {
            fn = GenMainPart9935_v9_new;
            group = EGroup::Group9935;
        } else if (ver == 7) {
            fn = GenMainPart9935_v7;
            group = EGroup::Group9935NoTiming;
        } else {
            fn = GenMainPart9935;
        }
    } else if (id == 9) {
        fn = GenMainPart9917;
        group = EGroup::Group9917;
    } else if (id == 7 || id == 11) {
        fn = GenMainPart9919;
        group = EGroup::Group9919;
    } else if (id == 5) {
        fn = ver == 6 ? GenMainPart9961_v6 : GenMainPart9961;
        group = EGroup::ModeTable;
    } else if (id == 4 || id == 10) {
        fn = ver == 3 ? GenMainPart9929_v3 : (ver == 4 ? GenMainPart9929_v4 : GenMainPart9929);
        group = EGroup::ModeTable9929;
    }
}

}  // namespace

int GenMainPart(MAIN_PART_ARGS) {
    Field(19, 8, 8, (m_nStartColor3 >> 1) & 1);
    BlockFn fn;
    EGroup group;
    Choose(fn, group);
    // A chip without a routine also has group None, so it ends with just the bit at address 19
    // written. The routine's own result is dropped; the return value is 0 either way.
    if (fn != nullptr)
        fn(tNum, totalSubframes, reserved, scanNum, fix0Len, fix1Len, fix2Len, fix3Len, fix4Len,
           fixLenSum, totalSubframes2);
    switch (group) {
        case EGroup::ModeTable:
        case EGroup::ModeTable9930:
        case EGroup::ModeTable9929:
            ModeTableGroup(group);
            break;
        case EGroup::Group9919:
            Group9919(true);
            break;
        case EGroup::Group9917:
            Group9919(false);
            break;
        case EGroup::Group9935:
            Group9935(true);
            break;
        case EGroup::Group9935NoTiming:
            Group9935(false);
            break;
        case EGroup::Group9931:
            Group9931(totalSubframes);
            break;
        case EGroup::None:
            break;
    }
    return 0;
}
