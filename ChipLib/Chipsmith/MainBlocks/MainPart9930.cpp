// Main control-register blocks of the 9930 (its version-5 family included)
// and of the 9961.
#include "MainPart.h"
#include "MainPartWords.h"

using namespace mainpart;

namespace {

struct SQuantities {
    int f1, f2, m, g, h, l, b, q;
};

// H divides the total lines by 16 / 2^charge mode in 9739 modes 7 and 10.
int Lines() {
    const int mode = m_n9739Mode;
    const double d = (mode == 7 || mode == 10) ? 16.0 / std::pow(2.0, m_nRowChargeMode) : 8.0;
    return CeilDiv(m_nTotalLine, d);
}

SQuantities Quantities9930(int totalSubframes, int scanNum, int fix0Len, int fix1Len,
                           bool withRepeats, int scanFactor) {
    const ntmodext& r = Chosen().mode;
    SQuantities s{};
    s.f1 = FIXOEADDR + fix0Len;
    s.f2 = s.f1 + fix1Len;
    s.m = Div(totalSubframes, m_DefaultPara.nRepeatNum);
    s.g = m_nShiftLen / 16;
    s.h = Lines();
    s.l = Max(s.h + 1, s.g / 2 + 1);
    const int groups = (withRepeats ? r.nRepeat : 1) * r.nLowSlots * r.nGroups;
    s.b = scanFactor * scanNum * (r.nHighBits + r.nMidBits + groups);
    s.q = static_cast<int>(static_cast<double>(s.b) / 15.0);
    return s;
}

// The count words of B: q - 1 groups of 15 and the rest.
void CountWords(int k, const SQuantities& s) {
    Put(k, K(s.q - 1, 29));
    Put(k + 1, A(15, TXADDR + 1));
    Put(k + 2, 1147);
    Put(k + 3, A(s.b - 15 * s.q, TXADDR + 1));
}

// Layouts 1 and 2 of the version-5 family (9739 modes 10, 11 and 2).
void PortLayout(const SQuantities& s, int scanNum, int fix0Len, bool mode2) {
    const ntmodext& r = Chosen().mode;
    Put(0, A(fix0Len - 1, FIXOEADDR));
    Put(1, K(m_DefaultPara.nRepeatNum - 1, 13));
    Put(2, K(6 * (s.m - 1), 9));
    Put(3, K(scanNum - 1, 5));
    Put(4, A(r.nHighBits + 8, s.f1));
    Put(5, K(FLEXOEADDR, 1));
    Put(6, 2311);
    Put(7, A(1, s.f2));
    Put(8, K(FLEXOEADDR + 3, 1));
    Put(9, 2311);
    Put(10, A(3, s.f2 + 2));
    Put(11, A(8, s.f1));
    Put(12, A(r.nHighBits, s.f2 - 32));
    Put(13, K(FLEXOEADDR + 1, 1));
    Put(14, 2311);
    Put(15, A(1, s.f2));
    Put(16, 783);
    Fill(17, 19, 1487);
    Put(20, K(FLEXOEADDR + 4, 1));
    Put(21, 2311);
    Put(22, A(3, s.f2 + 2));
    Put(23, A(8, s.f1));
    Put(24, A(r.nHighBits, s.f2 - 48));
    Put(25, K(FLEXOEADDR + 2, 1));
    Put(26, 2311);
    Put(27, A(1, s.f2));
    Put(28, K(FLEXOEADDR + 5, 1));
    Put(29, 2311);
    Put(30, A(3, s.f2 + 2));
    Put(31, 719);
    Fill(32, 33, 1487);
    Put(34, 1995);
    Put(35, 6291);
    Put(36, 1307);
    Put(37, A(1, s.f1 + 2));
    Put(38, A(6, s.f1 + 1));
    Put(39, kEmpty);
    if (mode2) {
        Put(40, 7193);
        Put(41, K(Max(s.g - 17, 0), 21));
        Put(42, K(LS9929ADDR, 17));
        Put(43, 8807);
        Put(44, 1131);
        Put(45, 533);
        Put(46, 2663);
        Put(47, K(LS9737ADDR, 17));
        Put(48, 2647);
        Put(49, K(LS9737ADDR + 20, 17));
        Put(50, 2647);
        Put(51, K(LS9737ADDR + 40, 17));
        Put(52, 2647);
        Put(53, K(LS9929ADDR, 17));
        Put(54, 1579);
        Put(55, 9139);
        Put(56, 7193);
        Put(57, 143);
        Fill(58, 60, kEmpty);
    } else {
        Put(40, K(LS9929ADDR, 17));
        Put(41, 7193);
        Put(42, K(s.l - 1, 21));
        Put(43, 17223);
        Put(44, 1131);
        Put(45, 8435);
        Put(46, K(FLEXOEADDR - 2 * s.h, 25));
        Put(47, 149);
        Put(48, K(8 * (s.l - s.h) - 4, 17));
        Put(49, A(4, FIXOEADDR - 4));
        Put(50, 4195);
        Put(51, K(2 * s.h - 1, 17));
        Put(52, A(1, FIXOEADDR - 4));
        Fill(53, 55, 2887);
        Put(56, 1315);
        Put(57, static_cast<uint16_t>((static_cast<uint32_t>(s.h) << 11) | 51));
        Put(58, 1707);
        Put(59, A(4, FIXOEADDR - 4));
        Put(60, 79);
    }
    Fill(61, 62, kEmpty);
    Put(63, A(1, TXADDR));
    CountWords(64, s);
    Fill(68, 75, kEmpty);
    Put(76, A(31, IP_ADDR));
    Put(77, A(17, IP_ADDR + 31));
    Fill(78, 79, kEmpty);
    Put(80, mode2 ? S(Max(s.g / 2, 17), 5) : S(2 * s.l - 1, 5));
    Fill(81, 96, S(s.g - 1, 6));
}

// Layouts 3 and 4 of the version-5 family (9739 modes 6 to 8, and the rest).
void LineLayout(const SQuantities& s, int scanNum, int fix0Len, bool rowModes) {
    const ntmodext& r = Chosen().mode;
    Put(0, A(fix0Len - 1, FIXOEADDR));
    Put(1, K(m_DefaultPara.nRepeatNum - 1, 13));
    Put(2, K(4 * (s.m - 1), 9));
    Put(3, K(scanNum - 1, 5));
    Put(4, A(r.nHighBits + 8, s.f1));
    Put(5, K(FLEXOEADDR, 1));
    Put(6, 2311);
    Put(7, A(1, s.f2));
    Put(8, K(FLEXOEADDR + 1, 1));
    Put(9, 6407);
    Put(10, A(1, s.f2 + 4));
    Put(11, 1483);
    Put(12, 4691);
    Put(13, 1755);
    if (rowModes || m_n9739Mode == 1) {
        Put(14, A(1, s.f1 + 2));
        Put(15, A(6, s.f1 + 1));
    } else {
        // A fixed word, not one of the region bases.
        Put(14, A(4, 413));
        Put(15, A(3, 413));
    }
    Fill(16, 30, kEmpty);
    if (rowModes) {
        Put(31, K(LS9929ADDR, 17));
        Put(32, 7193);
        Put(33, K(s.l - 1, 21));
        Put(34, 17223);
        Put(35, 1131);
        Put(36, 8435);
        Put(37, K(FLEXOEADDR - 2 * s.h, 25));
        Put(38, 149);
        Put(39, K(8 * (s.l - s.h) - 4, 17));
        Put(40, A(4, FIXOEADDR - 4));
        Put(41, 4195);
        Put(42, K(2 * s.h - 1, 17));
        Put(43, A(3, FIXOEADDR - 4));
        Put(44, 2887);
        Put(45, 1187);
        Put(46, static_cast<uint16_t>((static_cast<uint32_t>(s.h) << 11) | 51));
        Put(47, 1579);
        Put(48, A(4, FIXOEADDR - 4));
        Put(49, 79);
        Fill(50, 62, kEmpty);
        Put(63, A(1, TXADDR));
        CountWords(64, s);
        Put(80, S(2 * s.l - 1, 5));
    } else {
        const int y = nSclk_mode == 0 ? 8 : 17;
        const int v = CeilDiv(CeilDiv(m_nTotalLine, 8.0) * 6 + 8, 16.0);
        int w = Max(s.g, y);
        if (m_n9739Mode == 15) w = Max(w, v);
        Put(31, 3737);
        Put(32, K(LS9929ADDR, 17));
        Put(33, K(w - y, 21));
        Put(34, 9031);
        Put(35, 1131);
        Put(36, K(y - 1, 21));
        Put(37, 6983);
        Put(38, K(LS9737ADDR, 17));
        Put(39, 2759);
        Put(40, K(LS9929ADDR, 17));
        Put(41, 1323);
        Put(42, 4723);
        Put(43, 1295);
        Fill(44, 55, kEmpty);
        Put(56, A(1, TXADDR));
        CountWords(57, s);
        Fill(61, 67, kEmpty);
        Put(80, S(w, 5));
    }
    Fill(68, 75, kEmpty);
    Put(76, A(31, IP_ADDR));
    Put(77, A(17, IP_ADDR + 31));
    Fill(78, 79, kEmpty);
    Fill(81, 96, S(s.g - 1, 6));
}

}  // namespace

int GenMainPart9930_v5(MAIN_PART_ARGS) {
    (void)tNum, (void)reserved, (void)fix2Len, (void)fix3Len, (void)fix4Len, (void)fixLenSum,
        (void)totalSubframes2;
    const int mode = m_n9739Mode;
    const bool port = mode == 10 || mode == 11 || mode == 2;
    const SQuantities s =
        Quantities9930(totalSubframes, scanNum, fix0Len, fix1Len, true, port ? 3 : 1);
    if (port)
        PortLayout(s, scanNum, fix0Len, mode == 2);
    else
        LineLayout(s, scanNum, fix0Len, mode == 6 || mode == 7 || mode == 8);
    return 0;
}

int GenMainPart9930(MAIN_PART_ARGS) {
    (void)tNum, (void)reserved, (void)fix3Len, (void)fix4Len, (void)fixLenSum,
        (void)totalSubframes2;
    const ntmodext& r = Chosen().mode;
    const SQuantities s = Quantities9930(totalSubframes, scanNum, fix0Len, fix1Len, false, 1);
    const int mode = m_n9739Mode;
    if (mode == 6 || mode == 7 || mode == 8) {
        Put(0, K(FLEXOEADDR, 1));
        Put(1, A(11, FIXOEADDR));
        Put(2, K(m_DefaultPara.nRepeatNum - 1, 13));
        Put(3, K(s.m - 1, 9));
        Put(4, K(scanNum - 1, 5));
        Put(5, A(r.nHighBits + 8, s.f1));
        Put(6, 2311);
        Put(7, A(fix2Len, s.f2));
        Put(8, 1227);
        Put(9, 1363);
        Put(10, 1499);
        Put(11, A(1, s.f2 + 4));
        Put(12, A(3, s.f1 + 1));
        Fill(13, 15, kEmpty);
        Put(16, K(LS9929ADDR, 17));
        Put(17, 5145);
        Put(18, K(s.l - 1, 21));
        Put(19, 17223);
        Put(20, 1131);
        Put(21, 8435);
        Put(22, K(FLEXOEADDR - 2 * s.h, 25));
        Put(23, 149);
        Put(24, K(8 * (s.l - s.h) - 4, 17));
        Put(25, A(4, LS9929ADDR + 128));
        Put(26, 4195);
        Put(27, K(2 * s.h - 1, 17));
        Put(28, A(3, LS9929ADDR + 128));
        Put(29, 2887);
        Put(30, 1187);
        Put(31, static_cast<uint16_t>((static_cast<uint32_t>(s.h) << 11) | 51));
        Put(32, 1579);
        Put(33, A(1, LS9929ADDR + 128));
        Put(34, 79);
        Fill(35, 37, kEmpty);
        Put(38, A(1, TXADDR));
        CountWords(39, s);
        Fill(43, 45, kEmpty);
        Put(46, A(31, IP_ADDR));
        Put(47, A(17, IP_ADDR + 31));
        Fill(48, 50, kEmpty);
        Put(51, S(2 * s.l - 1, 5));
        Fill(52, 83, S(s.g - 1, 6));
        return 0;
    }
    const bool wide = m_nShiftLen > 207;
    Put(0, K(FLEXOEADDR, 1));
    Put(1, K(m_DefaultPara.nRepeatNum - 1, 13));
    Put(2, A(fix0Len, FIXOEADDR));
    Put(3, K(s.m - 1, 9));
    Put(4, K(scanNum - 1, 5));
    Put(5, A(r.nHighBits + 8, s.f1));
    Put(6, 2311);
    Put(7, A(fix2Len, s.f2));
    Put(8, 1227);
    Put(9, 1363);
    Put(10, 1499);
    Put(11, A(1, s.f1));
    Fill(12, 15, kEmpty);
    Put(16, 2713);
    Put(17, wide ? K(4 * s.g, 21) : 1557);
    Put(18, K(LS9929ADDR, 17));
    Put(19, 6983);
    Put(20, K(LS9929ADDR + 3, 17));
    Put(21, 2759);
    Put(22, 4395);
    Put(23, 4531);
    Put(24, A(1, FIXOEADDR - 4));
    Put(25, 79);
    Put(26, kEmpty);
    Put(27, A(1, TXADDR));
    CountWords(28, s);
    Put(32, kEmpty);
    Put(33, A(31, IP_ADDR));
    Put(34, A(17, IP_ADDR + 31));
    Put(35, kEmpty);
    Put(36, wide ? S(s.g, 5) : 101);
    Fill(37, 56, S(s.g - 1, 6));
    Put(57, 5);
    Put(58, 113);
    return 0;
}

int GenMainPart9961_v6(MAIN_PART_ARGS) {
    (void)tNum, (void)reserved, (void)fix2Len, (void)fix3Len, (void)fix4Len, (void)fixLenSum,
        (void)totalSubframes2;
    const ntmodext& r = Chosen().mode;
    const int f1 = FIXOEADDR + fix0Len;
    const int f2 = f1 + fix1Len;
    const int m = Div(totalSubframes, m_DefaultPara.nRepeatNum);
    const int u = m_nICNum * m_nUnitNum;
    SQuantities s{};
    s.b = scanNum * totalSubframes;
    s.q = s.b / 15;
    Put(0, A(fix0Len, FIXOEADDR));
    Put(1, K(m_DefaultPara.nRepeatNum - 1, 13));
    Put(2, K(4 * (m - 1), 9));
    Put(3, K(scanNum - 1, 5));
    Put(4, A(r.nHighBits + 8, f1));
    Put(5, K(FLEXOEADDR, 1));
    Put(6, 2311);
    Put(7, A(1, f2));
    Put(8, K(FLEXOEADDR + 1, 1));
    Put(9, 6407);
    Put(10, A(1, f2 + 4));
    Put(11, 1483);
    Put(12, 4691);
    Put(13, 1755);
    Put(14, A(1, f1 + 2));
    Put(15, A(6, f1 + 1));
    Fill(16, 18, kEmpty);
    Put(19, K(LS9929ADDR, 17));
    Put(20, 2585);
    Put(21, K(u, 21));
    Put(22, 9031);
    Put(23, 1131);
    Put(24, 4339);
    for (int k = 0; k < 3; ++k) {
        const int o = 10 * k;
        Put(25 + o, A(4, FIXOEADDR - 4));
        Put(26 + o, K(LS9737ADDR + k * m_nICNum, 17));
        Put(27 + o, K(m_nUnitNum - 1, 21));
        Put(28 + o, K(m_nICNum - 1, 25));
        Fill(29 + o, 31 + o, 2887);
        Put(32 + o, A(1, FIXOEADDR - 1));
        Put(33 + o, 1331);
        Put(34 + o, 1451);
    }
    Put(55, A(4, FIXOEADDR - 4));
    Put(56, 79);
    Fill(57, 59, kEmpty);
    Put(60, A(1, TXADDR));
    CountWords(61, s);
    Fill(65, 66, kEmpty);
    Put(67, A(31, IP_ADDR));
    Put(68, A(17, IP_ADDR + 31));
    Put(69, kEmpty);
    Put(70, S(u, 5));
    Fill(71, 86, S(u - 1, 6));
    return 0;
}

int GenMainPart9961(MAIN_PART_ARGS) {
    (void)tNum, (void)reserved, (void)fix3Len, (void)fix4Len, (void)fixLenSum,
        (void)totalSubframes2;
    const ntmodext& r = Chosen().mode;
    const int f1 = FIXOEADDR + fix0Len;
    const int f2 = f1 + fix1Len;
    const int m = Div(totalSubframes, m_DefaultPara.nRepeatNum);
    const int u = m_nICNum * m_nUnitNum;
    const int b = scanNum * totalSubframes;
    Put(0, A(fix0Len, FIXOEADDR));
    Put(1, K(FLEXOEADDR, 1));
    Put(2, K(m_DefaultPara.nRepeatNum - 1, 13));
    Put(3, K(m - 1, 9));
    Put(4, K(scanNum - 1, 5));
    Put(5, A(r.nHighBits + 8, f1));
    Put(6, 2311);
    Put(7, A(fix2Len, f2));
    Put(8, 1227);
    Put(9, 1363);
    Put(10, 1499);
    Put(11, A(1, f1 + 2));
    Put(12, A(6, f1 + 1));
    Put(13, kEmpty);
    Put(14, K(LS9929ADDR, 17));
    Put(15, 2581);
    Put(16, K(u, 25));
    Put(17, 8903);
    Put(18, 1139);
    Put(19, 4331);
    Put(20, A(1, LS9737ADDR + 4 * m_nICNum));
    Put(21, K(LS9737ADDR, 17));
    Put(22, K(m_nUnitNum - 1, 21));
    Put(23, K(4 * (m_nICNum - 1), 25));
    Put(24, 9031);
    Put(25, 4211);
    Put(26, 1259);
    Put(27, 463);
    Put(28, kEmpty);
    Put(29, A(1, TXADDR));
    Put(30, K(Div(b, r.nGroups) - 1, 29));
    Put(31, A(r.nGroups, TXADDR + 1));
    Put(32, 1147);
    Fill(33, 35, kEmpty);
    Put(36, A(31, IP_ADDR));
    Put(37, A(17, IP_ADDR + 31));
    Put(38, kEmpty);
    Put(39, S(u, 5));
    Fill(40, 61, S(u - 1, 6));
    return 0;
}
