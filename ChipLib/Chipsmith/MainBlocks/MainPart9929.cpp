// Main control-register blocks of the 9929: the port-mode layouts, the control
// card 3 layout and the default layouts of versions 3, 4 and the others.
#include "MainPart.h"
#include "MainPartWords.h"

using namespace mainpart;

namespace {

void IpFields(int on, int groups) {
    SetBit16(IP_ADDR + 13, 7, 7, static_cast<uint16_t>(on), false, false);
    SetBit16(IP_ADDR + 13, 8, 11, static_cast<uint16_t>(groups), false, false);
}

// The pair of rate words at r and r + 1; the special rates run the groups
// themselves.
void RateWords(int r, int x, int q, int factor, int totalSubframes, int scanNum) {
    const ntmodext& m = Chosen().mode;
    const int rate = Chosen().nRefreshRate;
    const int n = m.nHighBits + m.nMidBits + m.nLowSlots * m.nGroups;
    if (m_nSpecial != 0 && (rate == 2400 || rate == 3000 || rate == 3960)) {
        Put(r, K(factor * n * scanNum - 1, 29));
        Put(r + 1, A(1, TXADDR + x));
        IpFields(1, m.nGroups + 1);
        return;
    }
    IpFields(0, 0);
    Put(r, K(WideDiv(static_cast<long long>(factor) * totalSubframes * scanNum, q) - 1, 29));
    Put(r + 1, A(q, TXADDR + x));
}

int G() {
    return m_nShiftLen / 16;
}

int LinesPerCharge(int withChargeMode) {
    const double d = m_n9739Mode == withChargeMode ? 16.0 / std::pow(2.0, m_nRowChargeMode) : 8.0;
    return CeilDiv(m_nTotalLine, d);
}

// P: sub-frames per group and repetition.
int PerGroup(int totalSubframes) {
    const ntmodext& m = Chosen().mode;
    return Div(Div(totalSubframes, m.nGroups), m.nRepeat);
}

int Repeats() {
    return m_DefaultPara.nRepeatNum;
}

int Sclk(int on, int off) {
    return nSclk_mode != 0 ? on : off;
}

// 9739 modes 6, 7 and 8.
void Layout1(int totalSubframes, int scanNum, int fix0Len, int fix3Len, int f1, int f3) {
    const int g = G();
    const int h = LinesPerCharge(7);
    const int l = Max(h + 1, m_nShiftLen / 32 + 1);
    Put(0, K(FLEXOEADDR, 1));
    Put(1, A(fix0Len, FIXOEADDR));
    Put(2, K(Repeats() - 1, 13));
    Put(3, K(Div(totalSubframes, Repeats()) - 1, 9));
    Put(4, K(scanNum - 1, 5));
    Put(5, A(m_DefaultPara.nHighBitsNum + 7, f1));
    Put(6, 2311);
    Put(7, A(fix3Len, f3));
    Put(8, 1227);
    Put(9, 1363);
    Put(10, 1499);
    Put(11, A(1, f3 + 4));
    Put(12, 15070);
    Fill(13, 15, kEmpty);
    Put(16, K(LS9929ADDR, 17));
    Put(17, 7193);
    Put(18, K(l - 1, 21));
    Put(19, 17223);
    Put(20, 1131);
    Put(21, 8435);
    Put(22, K(FLEXOEADDR - 8 * h, 25));
    Put(23, K(8 * (l - h) - 4, 17));
    Put(24, A(1, LS9929ADDR + 128));
    Put(25, 4195);
    Put(26, K(8 * (h - 1), 17));
    Put(27, 17223);
    Put(28, 8291);
    Put(29, static_cast<uint16_t>((static_cast<uint32_t>(h) << 12) | 51));
    Put(30, static_cast<uint16_t>((static_cast<uint32_t>(h) << 12) | 499));
    Put(31, A(1, TXADDR));
    RateWords(32, 1, Chosen().mode.nGroups, 1, totalSubframes, scanNum);
    Put(34, 1147);
    Put(35, kEmpty);
    Put(36, 63496);
    Put(37, 34886);
    Put(38, kEmpty);
    Put(39, S(2 * l - 1, 5));
    Fill(40, 61, S(g - 1, 6));
}

// 9739 modes 10 and 11: no rate words, word IP_ADDR + 13 left alone.
void Layout2(int totalSubframes, int scanNum, int fix0Len, int f1, int f2, int f3, int f4) {
    const ntmodext& m = Chosen().mode;
    const int g = G();
    const int h = LinesPerCharge(10);
    const int l = Max(h + 1, g / 2 + 1);
    const int mm = Div(totalSubframes, Repeats());
    Put(0, A(fix0Len, FIXOEADDR));
    Put(1, K(Repeats() - 1, 13));
    Put(2, K(totalSubframes - 1, 9));
    Put(3, K(scanNum - 1, 5));
    Put(4, K(FLEXOEADDR + 2 * mm, 1));
    Put(5, A(m.nHighBits + 8, f1));
    Put(6, 2311);
    Put(7, K(FLEXOEADDR + mm, 1));
    Put(8, A(m.nHighBits + 13, f2));
    Put(9, 2311);
    Put(10, K(FLEXOEADDR, 1));
    Put(11, A(m.nHighBits + 13, f3));
    Put(12, 2311);
    Put(13, A(5, f4));
    Put(14, 1675);
    Put(15, 1811);
    Put(16, 1947);
    Put(17, A(1, f4 + 4));
    Put(18, A(7, f3 + 1));
    Fill(19, 21, kEmpty);
    Put(22, K(LS9929ADDR, 17));
    Put(23, K(FIXOEADDR - LS9929ADDR - 8, 25));
    Put(24, K(l - 1, 21));
    Put(25, 17223);
    Put(26, 1131);
    Put(27, 8435);
    Put(28, K(LS9737ADDR + 32 * h, 25));
    Put(29, K(8 * (l - h) - 4, 17));
    Put(30, A(1, LS9929ADDR + 128));
    Put(31, 4195);
    Put(32, K(8 * (h - 1), 17));
    Put(33, 17223);
    Put(34, 8291);
    Put(35, static_cast<uint16_t>((static_cast<uint32_t>(h) << 13) | 435));
    Fill(36, 38, kEmpty);
    Put(39, A(1, TXADDR));
    Put(40, K(Div(3 * scanNum * totalSubframes, m.nGroups) - 1, 29));
    Put(41, A(m.nGroups, TXADDR + 1));
    Put(42, 1147);
    Fill(43, 45, kEmpty);
    Put(46, A(31, IP_ADDR));
    Put(47, A(17, IP_ADDR + 31));
    Fill(48, 50, kEmpty);
    Put(51, S(2 * l - 1, 5));
    Fill(52, 83, S(g - 1, 6));
}

// 9739 mode 2.
void Layout3(int totalSubframes, int scanNum, int fix0Len, int fix1Len, int fix2Len, int fix3Len,
             int fix4Len, int f1, int f2, int f3, int f4) {
    const ntmodext& m = Chosen().mode;
    const int g = G();
    Put(0, A(fix0Len, FIXOEADDR));
    Put(1, K(totalSubframes - 1, 9));
    Put(2, K(scanNum - 1, 5));
    Put(3, K(FLEXOEADDR + 2 * totalSubframes, 1));
    Put(4, A(m.nHighBits + fix1Len - 8, f1));
    Put(5, 2311);
    Put(6, A(m.nHighBits + fix2Len - 8, f2));
    Put(7, K(FLEXOEADDR + totalSubframes, 1));
    Put(8, 2311);
    Put(9, A(m.nHighBits + fix3Len - 8, f3));
    Put(10, K(FLEXOEADDR, 1));
    Put(11, 2311);
    Put(12, A(fix4Len, f4));
    Put(13, 1675);
    Put(14, 1811);
    Put(15, A(1, f1));
    Put(16, kEmpty);
    Put(17, K(LS9929ADDR, 17));
    Put(18, K(LS9737ADDR - LS9929ADDR - 4, 25));
    Put(19, K(g, 21));
    Put(20, 9031);
    Put(21, 1131);
    Put(22, A(Sclk(16, 8), LS9737ADDR));
    Put(23, 4403);
    Put(24, 399);
    Put(25, kEmpty);
    Put(26, A(1, TXADDR));
    RateWords(27, 1, PerGroup(totalSubframes), 3, totalSubframes, scanNum);
    Put(29, 1147);
    Put(30, A(1, TXADDR + 33));
    Put(31, A(1, TXADDR + 34));
    Put(32, kEmpty);
    Put(33, 63496);
    Put(34, 34886);
    Put(35, kEmpty);
    Put(36, S(g, 5));
    Fill(37, 68, S(g - 1, 6));
    Put(69, static_cast<uint16_t>(Sclk(77, 45)));
    Put(70, static_cast<uint16_t>(Sclk(41, 9)));
}

// Control card 3.
void Layout4(int totalSubframes, int scanNum, int fix4Len, int f1, int f2, int f4) {
    const ntmodext& m = Chosen().mode;
    const int g = G();
    Put(0, K(FLEXOEADDR, 1));
    Put(1, K(Repeats() - 1, 13));
    Put(2, A(4, FIXOEADDR));
    Put(3, A(4, FIXOEADDR + 4));
    Put(4, A(7, FIXOEADDR + 3));
    Put(5, K(totalSubframes - 1, 9));
    Put(6, K(scanNum - 1, 5));
    Put(7, A(m.nHighBits + 8, f2));
    Put(8, 2311);
    Put(9, A(fix4Len, f4));
    Put(10, 1227);
    Put(11, 1363);
    Put(12, A(1, f1));
    Fill(13, 15, kEmpty);
    Put(16, K(LS9737ADDR - 12, 17));
    Put(17, 281);
    Put(18, K(g, 21));
    Put(19, 9031);
    Put(20, 1131);
    Put(21, 9031);
    Put(22, 4403);
    Put(23, A(Sclk(16, 8), LS9737ADDR));
    Put(24, 12771);
    Put(25, A(1, LS9737ADDR - 4));
    Put(26, 79);
    Fill(27, 28, kEmpty);
    Fill(29, 31, A(2, TXADDR));
    RateWords(32, 2, PerGroup(totalSubframes), 1, totalSubframes, scanNum);
    Put(34, 1147);
    Put(35, A(1, TXADDR + 22));
    Put(36, A(1, TXADDR + 23));
    Fill(37, 39, kEmpty);
    Put(40, 63496);
    Put(41, 34886);
    Put(42, kEmpty);
    Put(43, S(g, 5));
    Put(44, 5);
    Fill(45, 64, S(g - 1, 6));
    Put(65, static_cast<uint16_t>(Sclk(5, 45)));
    Put(66, static_cast<uint16_t>(Sclk(113, 9)));
}

// The default of versions other than 3 and 4.
void Layout5(int totalSubframes, int totalSubframes2, int scanNum, int fix0Len, int fix3Len,
             int fix4Len, int f1, int f2, int f3, int f4) {
    const int g = G();
    const int t = m_DefaultPara.nHighBitsNum;
    Put(0, K(FLEXOEADDR, 1));
    Put(1, K(FLEXOEADDR + totalSubframes, 13));
    Put(2, A(fix0Len, FIXOEADDR));
    Put(3,
        K(WideDiv((static_cast<long long>(totalSubframes) - 1) * totalSubframes2, totalSubframes),
          9));
    Put(4, K(scanNum - 1, 5));
    Put(5, A(t + 7, f1));
    Put(6, 2359);
    Put(7, A(fix3Len, f3));
    Put(8, K(scanNum - 2, 5));
    Put(9, A(t + 7, f2));
    Put(10, 2311);
    Put(11, A(fix4Len, f4));
    Put(12, 1227);
    Put(13, 1619);
    Put(14, A(1, f1));
    Put(15, kEmpty);
    Put(16, K(LS9929ADDR, 17));
    Put(17, 2201);
    Put(18, K(g, 21));
    Put(19, 9031);
    Put(20, 1131);
    Put(21, A(Sclk(16, 8), LS9737ADDR));
    Put(22, 4403);
    Put(23, 399);
    Put(24, kEmpty);
    Put(25, A(1, TXADDR));
    RateWords(26, 1, PerGroup(totalSubframes), 1, totalSubframes, scanNum);
    Put(28, 1147);
    Put(29, A(1, TXADDR + 21));
    Put(30, A(1, TXADDR + 22));
    Put(31, kEmpty);
    Put(32, 63496);
    Put(33, 34886);
    Put(34, kEmpty);
    Put(35, S(g, 5));
    Fill(36, 55, S(g - 1, 6));
    Put(56, static_cast<uint16_t>(Sclk(77, 45)));
    Put(57, static_cast<uint16_t>(Sclk(41, 9)));
}

// The default of version 4, which also sets image word 1.
void Layout4Default(int totalSubframes, int scanNum, int fix0Len, int fix2Len, int f1, int f2) {
    const int g = G();
    usMain[1] = 16466;
    const int h = CeilDiv(m_nTotalLine, 16.0);
    const int l = Max(h + 1, g / 2 + 1);
    const int v = Max((nSclk_mode + 1) * l, CeilDiv((nSclk_mode + 1) * 15 * 9, 16.0));
    Put(0, K(FLEXOEADDR, 1));
    Put(1, K(Repeats() - 1, 13));
    Put(2, A(fix0Len, FIXOEADDR));
    Put(3, K(Div(totalSubframes, Repeats()) - 1, 9));
    Put(4, K(scanNum - 1, 5));
    Put(5, A(m_DefaultPara.nHighBitsNum + 7, f1));
    Put(6, 2311);
    Put(7, A(fix2Len, f2));
    Put(8, 1227);
    Put(9, 1363);
    Put(10, 1499);
    if (m_n9739Mode == 1) {
        Put(11, 2636);
        Put(12, A(6, f1 + 1));
    } else {
        Put(11, 8772);
        Put(12, 6724);
    }
    Put(13, kEmpty);
    Put(14, 2201);
    Put(15, K(v - 1, 21));
    Put(16, K(LS9929ADDR, 17));
    Put(17, 6983);
    Put(18, K(LS9737ADDR, 17));
    Put(19, 2759);
    Put(20, 1323);
    Put(21, 4531);
    Put(22, A(8, LS9737ADDR - 8));
    Put(23, 399);
    Put(24, kEmpty);
    Put(25, A(1, TXADDR));
    RateWords(26, 1, PerGroup(totalSubframes), 1, totalSubframes, scanNum);
    Put(28, 1147);
    Fill(29, 31, kEmpty);
    Put(32, 63496);
    Put(33, 34886);
    Put(34, kEmpty);
    Put(35, S(v - 1, 5));
    Fill(36, 55, S(g - 1, 6));
    Put(56, 5);
    Put(57, 113);
}

// Version 3 in 9739 mode 6: no word IP_ADDR + 13.
void Layout3Mode6(int totalSubframes, int scanNum, int fix0Len, int fix2Len, int f1, int f2) {
    const ntmodext& m = Chosen().mode;
    const int g = G();
    const int h = CeilDiv(m_nTotalLine, 8.0);
    const int l = Max(h, g / 2) + 1;
    const int y = static_cast<int>(static_cast<double>(scanNum * totalSubframes) / 15.0);
    const int z = totalSubframes * scanNum - 15 * (y - 1);
    Put(0, K(FLEXOEADDR, 1));
    Put(1, A(fix0Len, FIXOEADDR));
    Put(2, K(Repeats() - 1, 13));
    Put(3, K(Div(totalSubframes, Repeats()) - 1, 9));
    Put(4, K(scanNum - 1, 5));
    Put(5, A(m.nHighBits + 8, f1));
    Put(6, 2311);
    Put(7, A(fix2Len, f2));
    Put(8, 1227);
    Put(9, 1363);
    Put(10, 1499);
    Put(11, A(1, f2 + 4));
    Put(12, A(3, f1 + 1));
    Fill(13, 15, kEmpty);
    Put(16, K(LS9929ADDR, 17));
    Put(17, 5145);
    Put(18, K(l - 1, 21));
    Put(19, 17223);
    Put(20, 1131);
    Put(21, 8435);
    Put(22, K(FLEXOEADDR - 2 * h, 25));
    Put(23, 149);
    Put(24, K(8 * (l - h) - 4, 17));
    Put(25, A(4, LS9929ADDR + 128));
    Put(26, 4195);
    Put(27, K(2 * h - 1, 17));
    Put(28, A(3, LS9929ADDR + 128));
    Put(29, 2887);
    Put(30, 1187);
    Put(31, static_cast<uint16_t>((static_cast<uint32_t>(h) << 11) | 51));
    Put(32, 1579);
    Put(33, A(1, LS9929ADDR + 128));
    Put(34, 79);
    Fill(35, 37, kEmpty);
    Put(38, A(1, TXADDR));
    Put(39, K(y - 2, 29));
    Put(40, A(15, TXADDR + 1));
    Put(41, 1147);
    Put(42, A(z, TXADDR + 1));
    Fill(43, 45, kEmpty);
    Put(46, A(31, IP_ADDR));
    Put(47, A(17, IP_ADDR + 31));
    Fill(48, 50, kEmpty);
    Put(51, S(2 * l - 1, 5));
    Fill(52, 83, S(g - 1, 6));
}

// Version 3 in every other 9739 mode.
void Layout3Default(int scanNum, int fix0Len, int fix2Len, int totalSubframes, int f1, int f2) {
    const ntmodext& m = Chosen().mode;
    const int g = G();
    const int n = m.nHighBits + m.nMidBits + m.nLowSlots * m.nGroups;
    const int y = static_cast<int>(static_cast<double>(scanNum * n) / 15.0);
    const int z = n * scanNum - 15 * (y - 1);
    const bool wide = m_nShiftLen > 207;
    Put(0, K(FLEXOEADDR, 1));
    Put(1, K(Repeats() - 1, 13));
    Put(2, A(fix0Len, FIXOEADDR));
    Put(3, K(Div(totalSubframes, Repeats()) - 1, 9));
    Put(4, K(scanNum - 1, 5));
    Put(5, A(m.nHighBits + 8, f1));
    Put(6, 2311);
    Put(7, A(fix2Len, f2));
    Put(8, 1227);
    Put(9, 1363);
    Put(10, 1499);
    Put(11, A(1, f1));
    Fill(12, 15, kEmpty);
    Put(16, 2713);
    Put(17, wide ? K(4 * g, 21) : 1557);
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
    Put(28, K(y - 2, 29));
    Put(29, A(15, TXADDR + 1));
    Put(30, 1147);
    Put(31, A(z, TXADDR + 1));
    Put(32, kEmpty);
    Put(33, A(31, IP_ADDR));
    Put(34, A(17, IP_ADDR + 31));
    Put(35, kEmpty);
    Put(36, wide ? S(g, 5) : 101);
    Fill(37, 56, S(g - 1, 6));
    Put(57, 5);
    Put(58, 113);
    IpFields(1, m.nGroups + 1);
}

// Layouts 1 to 4, which versions 4 and the others share; false for the
// default layout.
bool SharedLayout(int totalSubframes, int scanNum, int fix0Len, int fix1Len, int fix2Len,
                  int fix3Len, int fix4Len) {
    const int f1 = FIXOEADDR + fix0Len;
    const int f2 = f1 + fix1Len;
    const int f3 = f2 + fix2Len;
    const int f4 = f3 + fix3Len;
    const int mode = m_n9739Mode;
    if (mode == 6 || mode == 7 || mode == 8)
        Layout1(totalSubframes, scanNum, fix0Len, fix3Len, f1, f3);
    else if (mode == 10 || mode == 11)
        Layout2(totalSubframes, scanNum, fix0Len, f1, f2, f3, f4);
    else if (mode == 2)
        Layout3(totalSubframes, scanNum, fix0Len, fix1Len, fix2Len, fix3Len, fix4Len, f1, f2, f3,
                f4);
    else if (m_nControlCardId == 3)
        Layout4(totalSubframes, scanNum, fix4Len, f1, f2, f4);
    else
        return false;
    return true;
}

}  // namespace

int GenMainPart9929(MAIN_PART_ARGS) {
    (void)tNum, (void)reserved, (void)fixLenSum;
    if (SharedLayout(totalSubframes, scanNum, fix0Len, fix1Len, fix2Len, fix3Len, fix4Len))
        return 0;
    const int f1 = FIXOEADDR + fix0Len;
    const int f2 = f1 + fix1Len;
    const int f3 = f2 + fix2Len;
    const int f4 = f3 + fix3Len;
    Layout5(totalSubframes, totalSubframes2, scanNum, fix0Len, fix3Len, fix4Len, f1, f2, f3, f4);
    return 0;
}

int GenMainPart9929_v4(MAIN_PART_ARGS) {
    (void)tNum, (void)reserved, (void)fixLenSum, (void)totalSubframes2;
    if (SharedLayout(totalSubframes, scanNum, fix0Len, fix1Len, fix2Len, fix3Len, fix4Len))
        return 0;
    const int f1 = FIXOEADDR + fix0Len;
    Layout4Default(totalSubframes, scanNum, fix0Len, fix2Len, f1, f1 + fix1Len);
    return 0;
}

int GenMainPart9929_v3(MAIN_PART_ARGS) {
    (void)tNum, (void)reserved, (void)fixLenSum, (void)totalSubframes2, (void)fix3Len,
        (void)fix4Len;
    const int f1 = FIXOEADDR + fix0Len;
    const int f2 = f1 + fix1Len;
    if (m_n9739Mode == 6)
        Layout3Mode6(totalSubframes, scanNum, fix0Len, fix2Len, f1, f2);
    else
        Layout3Default(scanNum, fix0Len, fix2Len, totalSubframes, f1, f2);
    return 0;
}
