// Configuration streams of the 9931 and the DU9832: one long serial word per
// colour, cut into registers and stored lane by lane.
#include <cmath>

#include "RegisterWords.h"
#include "configDLL6619.h"

using namespace regwords;

namespace {

// A bit stream filled from bit 0 upward; every field saturates to its width.
template <int Bits>
class CStream {
public:
    void Add(int width, int value) {
        const int top = (1 << width) - 1;
        const int v = value < 0 ? 0 : (value > top ? top : value);
        for (int i = 0; i < width && m_used < Bits; ++i, ++m_used) m_bits[m_used] = (v >> i) & 1;
    }
    int Register(int first, int width) const {
        int v = 0;
        for (int i = 0; i < width && first + i < Bits; ++i) v |= m_bits[first + i] << i;
        return v;
    }
    int Used() const { return m_used; }

private:
    int m_bits[Bits] = {};
    int m_used = 0;
};

int Bit(int value, int n) {
    return (value >> n) & 1;
}

// Settings of one colour of the 9931.
struct SColour9931 {
    int openDetect, blSel, mCup, selVds, current, shut, currentFirst, currentNotFirst, r, epSelV,
        preCurrent, blSel1;
};

SColour9931 Colour9931(int c) {
    if (c == 0)
        return {m_nOpenDetectParaR,
                m_nBlSelR,
                m_nMCupR,
                m_nSelVdsR,
                m_nCurrentR,
                m_nShutR,
                m_nCurrentFirstLineR,
                m_nCurrentNotFirstLineR,
                m_nRR,
                m_nEpSelVR,
                m_nPreCurrentR,
                m_nBLSel1R};
    if (c == 1)
        return {m_nOpenDetectParaG,
                m_nBlSelG,
                m_nMCupG,
                m_nSelVdsG,
                m_nCurrentG,
                m_nShutG,
                m_nCurrentFirstLineG,
                m_nCurrentNotFirstLineG,
                m_nRG,
                m_nEpSelVG,
                m_nPreCurrentG,
                m_nBLSel1G};
    return {m_nOpenDetectParaB,
            m_nBlSelB,
            m_nMCupB,
            m_nSelVdsB,
            m_nCurrentB,
            m_nShutB,
            m_nCurrentFirstLineB,
            m_nCurrentNotFirstLineB,
            m_nRB,
            m_nEpSelVB,
            m_nPreCurrentB,
            m_nBLSel1B};
}

int Q(int x) {
    return bit_convert(x, 3, 1);
}

constexpr int kStream9931 = 165;

CStream<kStream9931> Stream9931(const SColour9931& x, int l) {
    const DefaultPara& d = m_DefaultPara;
    const int scan = m_nScan;
    const int a = static_cast<int>((l + 2.5) * scan + 0.5);
    const int b = (l + 3) * scan;
    const int p = m_nPOpen != 0 ? scan : 0;
    const int h = d.nSubFrameNum * d.nRepeatNum / 2;
    const int w = (h - 1) * scan;
    const int rem = a != 0 ? w % a : 0;
    const int m = rem == 0 ? a : rem;
    const int s = m_nShiftLen / 16 - 1;
    const int z = Pt5(x.shut);
    const int t = d.nHighBitsNum;
    CStream<kStream9931> st;
    st.Add(8, 170);
    st.Add(8, 170);
    st.Add(3, s >> 3);
    st.Add(3, t & 7);
    st.Add(6, scan - 1);
    st.Add(3, s & 7);
    st.Add(2, (t >> 3) & 3);
    st.Add(9, a + p - m);
    st.Add(1, Bit(x.openDetect, 1));
    st.Add(1, Bit(x.blSel, 1));
    st.Add(9, a + p - 1);
    st.Add(1, Bit(x.openDetect, 0));
    st.Add(1, x.mCup);
    st.Add(9, b + p + m - 1);
    st.Add(1, Bit(x.blSel, 0));
    st.Add(1, m_nRxMode >> 2);
    st.Add(9, b + p);
    st.Add(2, (x.blSel >> 2) & 3);
    st.Add(9, b + a + p - 1);
    st.Add(2, x.selVds);
    st.Add(7, Q(x.current));
    st.Add(1, m_nLowPower);
    st.Add(2, z >> 3);
    st.Add(1, Bit(z, 1));
    st.Add(7, Q(x.currentFirst));
    st.Add(1, Bit(m_nRxMode, 1));
    st.Add(1, m_nPOpen >> 1);
    st.Add(1, Bit(z, 2));
    st.Add(1, Bit(z, 0));
    st.Add(7, Q(x.currentNotFirst));
    st.Add(2, getRisistance(x.r));
    st.Add(1, Bit(m_nRxMode, 0));
    st.Add(1, m_nNoTopEn);
    st.Add(1, Bit(m_nPOpen, 0));
    st.Add(6, h - l - 3);
    st.Add(1, x.epSelV);
    st.Add(1, m_nRstCurr);
    st.Add(1, m_nEnSet1Off);
    st.Add(1, d.nBitsVariant >> 1);
    st.Add(11, m_nChipVersion | 8 | ((Q(x.preCurrent) >> 1) << 4) | (Bit(x.openDetect, 2) << 10));
    st.Add(11, (x.blSel1 << 7) | Q(x.current));
    st.Add(11, 0);
    return st;
}

// Colour (0 red, 1 green, 2 blue) of each lane per order.
constexpr int kLaneColour[6][3] = {
    {0, 1, 2}, {2, 1, 0}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1},
};

constexpr int kStream9832 = 216;

struct SColour9832 {
    int currw1, currw2, selVds, mCup, vc4, vc5, vc6, vc8, vc9, vr1, vr2, vr3, vr7, vr10, vr11, vr12,
        detOpen, detShot, mCdn, blShutC, blShutR;
};

SColour9832 Colour9832(int c) {
    if (c == 0)
        return {CURRW1_R, CURRW2_R,     SEL_VDS_R,   M_CUP_R, VC4_R,        VC5_R,
                VC6_R,    VC8_R,        VC9_R,       VR1_R,   VR2_R,        VR3_R,
                VR7_R,    VR10_R,       VR11_R,      VR12_R,  V_DET_OPEN_R, V_DET_SHOT_R,
                M_CDN_R,  P_BLSHUT_C_R, P_BLSHUT_R_R};
    if (c == 1)
        return {CURRW1_G, CURRW2_G,     SEL_VDS_G,   M_CUP_G, VC4_G,        VC5_G,
                VC6_G,    VC8_G,        VC9_G,       VR1_G,   VR2_G,        VR3_G,
                VR7_G,    VR10_G,       VR11_G,      VR12_G,  V_DET_OPEN_G, V_DET_SHOT_G,
                M_CDN_G,  P_BLSHUT_C_G, P_BLSHUT_R_G};
    return {CURRW1_B, CURRW2_B, SEL_VDS_B,    M_CUP_B,      VC4_B,   VC5_B,        VC6_B,
            VC8_B,    VC9_B,    VR1_B,        VR2_B,        VR3_B,   VR7_B,        VR10_B,
            VR11_B,   VR12_B,   V_DET_OPEN_B, V_DET_SHOT_B, M_CDN_B, P_BLSHUT_C_B, P_BLSHUT_R_B};
}

CStream<kStream9832> Stream9832(const SColour9832& x) {
    CStream<kStream9832> st;
    st.Add(8, EP_OE_L);
    st.Add(8, EP_OE_H);
    st.Add(2, DISMODE);
    st.Add(3, N0_INI0);
    st.Add(10, N1_INI0_END);
    st.Add(6, N20_INI0);
    st.Add(1, N3_INI0);
    st.Add(4, N4_INI0);
    st.Add(10, N6_INI0);
    st.Add(1, N7_INI0);
    st.Add(6, NFLOOR);
    st.Add(9, x.currw1);
    st.Add(9, x.currw2);
    st.Add(2, x.selVds);
    st.Add(1, x.mCup);
    for (int v :
         {x.vc4, x.vc5, x.vc6, x.vc8, x.vc9, x.vr1, x.vr2, x.vr3, x.vr7, x.vr10, x.vr11, x.vr12})
        st.Add(6, v);
    st.Add(1, P_OPEN);
    st.Add(1, N2_TOPEN_0);
    st.Add(3, x.detOpen);
    st.Add(3, x.detShot);
    st.Add(2, VSEL_OT);
    st.Add(1, x.mCdn);
    st.Add(7, x.blShutC);
    for (int v : {N1_INI0_0, N1_INI0_2, N1_INI0_3, N1_INI0_4, N1_INI0_5}) st.Add(4, v);
    st.Add(6, N_NOEDIS_0);
    st.Add(7, x.blShutR);
    st.Add(1, N2_TOPEN_1);
    st.Add(1, EN_PWOFF);
    st.Add(2, VER);
    st.Add(1, EP_SCANINSIDE);
    st.Add(8, NON_1);
    return st;
}

}  // namespace

int getRisistance(int resistance) {
    if (resistance > 7999) return 0;
    if (resistance >= 4000) return 1;
    if (resistance >= 2000) return 2;
    return 3;
}

int bit_convert(int value, int start, int count) {
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < count; ++i) v ^= 1u << (static_cast<uint32_t>(start + i) & 31u);
    return static_cast<int>(v);
}

int Gen9929Para9931() {
    const ntmode9931rec& mode = Chosen().mode9931;
    // The tables hold 2 to 5 steps; a record outside them stays in reach of
    // the stream's fields.
    const int steps = mode.tSteps9931 < 0 ? 0 : (mode.tSteps9931 > 15 ? 15 : mode.tSteps9931);
    const int l = steps - 2;
    const int variant = m_DefaultPara.nBitsVariant & 1;
    m_nRxMode = variant == 1 ? l + 4 : l;
    Put(41, 6, 6, variant);

    CStream<kStream9931> streams[3] = {Stream9931(Colour9931(0), l), Stream9931(Colour9931(1), l),
                                       Stream9931(Colour9931(2), l)};
    const int* lanes = kLaneColour[Order()];
    const int base = LS9929ADDR;
    for (int r = 1; r <= 15; ++r)
        for (int k = 0; k < 3; ++k) {
            const int value = streams[lanes[k]].Register(11 * (r - 1), 11) | (r << 11);
            Store(base + 8 * (r - 1) + k, value);
            Store(base + 8 * (r - 1) + 4 + k, value);
        }

    if (Modes678()) {
        const int s7 = (m_n9739Mode == 8 && m_nScan > 7) ? 7 : m_nScan - 1;
        if (m_n9736CFlag != 0) {
            Put(base + 103, 0, 5, s7, true);
        } else {
            for (int w : {15, 143, 167, 191, 215}) Put(base + w, 0, 5, s7, true);
        }
    }
    return 0;
}

int Gen9929Para9832() {
    const CStream<kStream9832> streams[3] = {Stream9832(Colour9832(0)), Stream9832(Colour9832(1)),
                                             Stream9832(Colour9832(2))};
    const int base = LS9929ADDR;
    for (int i = 0; i < 24; ++i)
        for (int k = 0; k < 3; ++k) {
            const int v = streams[k].Register(9 * i, 9);
            Store(base + 3 * i + k, v == 0 ? 512 : v);
        }
    return 0;
}
