// Main block of the 9931, which the 9928 shares.
#include "FirstLines.h"
#include "MainPartBlocks.h"
#include "MainPartWords.h"

using namespace mainpart;

// Builds words 0 to 196 of the program in the chip image from the global settings, the chosen
// result row and the call's scan and sub-frame counts. All quantities are worked out first; the
// words then fork at 122 to 140 between modes 6, 7 and 8 and the remaining modes. The loop lengths
// computed at the top feed both that fork and word 180, so those places have to change together.
int GenMainPart9931(MAIN_PART_ARGS) {
    (void)tNum, (void)reserved, (void)fix0Len, (void)fix1Len, (void)fix2Len, (void)fix3Len,
        (void)fix4Len, (void)fixLenSum, (void)totalSubframes2;
    const ntmode9931rec& r = Chosen().mode9931;
    const int mode = m_n9739Mode;
    const bool layout1 = mode == 6 || mode == 7 || mode == 8;
    const bool own = m_n9928 == 0;
    const int e1 = FIXOEADDR + OE_FIX0LEN;
    const int e2 = e1 + OE_FIX1LEN;
    const int m = Div(totalSubframes, m_DefaultPara.nRepeatNum);
    const int g = m_nShiftLen / 16;
    const double d = mode == 7 ? 16.0 / std::pow(2.0, m_nRowChargeMode) : 8.0;
    const int h = CeilDiv(m_nTotalLine, d);
    // The floor of h + 1 keeps 8 * (l - h) - 4 in word 130 at 4 or more. With h = 8 and g = 8, l
    // is Max(9, 5) = 9.
    const int l = Max(h + 1, g / 2 + 1);
    const int v = CeilDiv(CeilDiv(m_nTotalLine, 8.0) * 6.0 + 8.0, 16.0);
    int x = Max(g + 1, 18);
    // Can matter only above 352 lines: 353 lines make 45 groups, 45 * 6 + 8 = 278, v = 18, so x
    // rises from its floor of 18 to at least 19.
    if (mode == 15) x = Max(x, v + 1);
    const int b = (m / 2 + r.tSteps9931) * scanNum;
    // b is split by 15 for words 171 and 174: b = 112 gives q = 7, so K receives 6 and the
    // remainder is 112 - 105 = 7.
    const int q = static_cast<int>(static_cast<double>(b) / 15.0);

    int oeNum = 7;
    if (layout1 && own) {
        int oeMode = 0;
        Get9931OENum(&oeNum, &oeMode);
        SetBit16(41, 0, 3, static_cast<uint16_t>(oeMode), false, false);
    }
    Put(0, A(OE_FIX0LEN - 1, FIXOEADDR));
    Put(1, K(m_DefaultPara.nRepeatNum - 1, 13));
    Put(2, K(8 * (m - 1), 9));
    Put(3, K(scanNum - 1, 5));
    Put(4, A(layout1 ? oeNum : 7, e1));
    Put(5, 0x8001);
    Put(6, 0x3107);
    // The chip's own block points at a fixed word, not at a region.
    Put(7, A(r.tWeight9931 - 3, layout1 && own ? 521 : e2));
    Put(8, A(1, e1 - 1));
    Put(9, 0x054B);
    Put(10, 0x21D3);
    Put(11, 0x065B);
    Put(12, A(layout1 || mode == 1 ? 7 : 1, e1));
    Fill(13, 121, kEmpty);
    // Has to follow the Fill, which would otherwise overwrite word 13.
    if (!layout1 && mode != 1) Put(13, A(r.tSteps9931, 574));
    if (layout1) {
        Put(122, K(LS9929ADDR, 17));
        Put(123, 0x1C19);
        Put(124, K(l - 1, 21));
        Put(125, 0x4347);
        Put(126, 0x046B);
        Put(127, 0x20F3);
        Put(128, K(LS9737ADDR + 8 * h, 25));
        Put(129, 0x0095);
        Put(130, K(8 * (l - h) - 4, 17));
        Put(131, A(4, FIXOEADDR - 4));
        Put(132, 0x1063);
        Put(133, K(2 * h - 1, 17));
        Put(134, A(3, FIXOEADDR - 4));
        Put(135, 0x0B47);
        Put(136, 0x04A3);
        Put(137, static_cast<uint16_t>((static_cast<uint32_t>(h) << 11) | 51u));
        Put(138, 0x062B);
        Put(139, A(4, FIXOEADDR - 4));
        Put(140, 0x004F);
    } else {
        Put(122, 0x1C11);
        Put(123, K(LS9929ADDR, 25));
        Put(124, K(x - 18, 21));
        Put(125, 0x2347);
        Put(126, 0x046B);
        Put(127, 0x0215);
        Put(128, 0x1B47);
        Put(129, K(LS9737ADDR, 25));
        Put(130, 0x0B57);
        Put(131, K(LS9929ADDR, 25));
        Put(132, 0x052B);
        Put(133, 0x2263);
        Put(134, 0x050F);
        Fill(135, 140, kEmpty);
    }
    Fill(141, 169, kEmpty);
    Put(170, A(1, TXADDR));
    Put(171, K(q - 1, 29));
    Put(172, A(15, TXADDR + 1));
    Put(173, 0x047B);
    Put(174, A(b - 15 * q, TXADDR + 1));
    Fill(175, 176, kEmpty);
    Put(177, A(31, IP_ADDR));
    Put(178, A(17, IP_ADDR + 31));
    Put(179, kEmpty);
    Put(180, layout1 ? S(2 * l - 1, 5) : S(x - 1, 5));
    Fill(181, 196, S(g - 1, 6));
    return 0;
}
