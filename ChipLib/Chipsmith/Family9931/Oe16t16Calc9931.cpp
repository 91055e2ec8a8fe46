// 16-to-16 calculator of the 9931 (and the 9928): the chain of the mode's
// routines over the work area, and its results in the parameter image.
#include <cmath>

#include "DisplaySettings.h"
#include "Frame9935.h"
#include "Oe9929Family.h"
#include "OeArray.h"
#include "Sc9931Chain.h"
#include "configDLL6619.h"

namespace {

using namespace frame9935;

int Trunc(double v) {
    return static_cast<int>(v);
}

double MaxGray() {
    if (m_nGammaBits > 0 && m_nGammaBits <= 8) return std::ldexp(65535.0 + 1, m_nGammaBits) - 1;
    return 65535.0;
}

void GammaStartStep(double gray) {
    const double s = extdata.gamma_start;
    // A step below -1 would divide by zero or turn the range over.
    const double t1 = extdata.gamma_step + 1.0 > 0.0 ? extdata.gamma_step + 1.0 : 1.0;
    if (m_nIfNot65535Align == 0) {
        gGammaStart = Trunc(s + 1.0);
        gGammaStep = Trunc(t1);
        return;
    }
    gGammaStart = Trunc(Trunc(s + 1.0) / t1 + 0.99);
    gGammaStep = 1;
    extdata.gray_max_i = Trunc(gray / t1);
    extdata.gamma_start_i = gGammaStart;
    extdata.gamma_step_i = gGammaStep;
}

void OeWords(const ntmode9931rec& mode, int n, int m) {
    const int32_t* t = extdata.oe_copy;
    const int greenBit = 15 - mode.tSteps9931;
    const bool late = m_n9928 == 0 && (m_n9739Mode == 6 || m_n9739Mode == 7 || m_n9739Mode == 8);
    for (int i = 0; i < n; ++i) {
        const int r = n - 1 - i;
        for (int q = 0; q < m; ++q) {
            if (q == 0) {
                const double e = extdata.row_bit[r] == greenBit ? m_dErrorSet0G : m_dErrorSet0R;
                const double v = static_cast<double>(m_nPulse + t[r * m]) + e;
                PutOe(1027 + 8 * i, Limited(Trunc(v)), true);
            } else if (q <= 2) {
                PutOe(1027 + 8 * i + q, Limited(t[r * m + q]), true);
            } else if (i == 0) {
                PutOe((late ? 518 : 514) + q, Limited(t[q]), true);
            }
        }
    }
    for (int j = 0; j < 64; ++j)
        for (int word : {1025 + 8 * j, 1026 + 8 * j}) {
            uint16_t v = 0;
            GetBit16(word, 3, 15, &v, false, false);
            const int low = PulseSum();
            SetBit16(word, 3, 15, static_cast<uint16_t>((v > low ? v : low) & 0x1FFF), false,
                     false);
        }
}

void Tables() {
    for (int k = 0; k < 1024; ++k) {
        usMain[2048 + k] = static_cast<uint16_t>(extdata.dm_out_a[k]);
        usMain[3072 + k] = static_cast<uint16_t>(extdata.dm_out_b[k]);
        const auto v = static_cast<uint32_t>(extdata.dm_out_c[k]);
        usMain[4096 + 2 * k] = static_cast<uint16_t>(v);
        usMain[4097 + 2 * k] = static_cast<uint16_t>(v >> 16);
    }
}

void Defaults(const ScanModeResult& row, int m, int n, int variant) {
    DefaultPara& p = m_DefaultPara;
    p.nRefreshRate = row.nRefreshRate;
    p.nStartRefreshRate = row.nFrameRate;
    p.nGrayMax = row.nGrayMax;
    p.nBrightUtilization = row.nUtilization;
    p.nHighBitsNum = m;
    p.nSubFrameNum = n;
    p.nRepeatNum = row.nFrameMultiple;
    p.nLineClocks = row.nSlotClocks;
    p.nBitsVariant = variant;
    usMain[1001] = static_cast<uint16_t>(m_nGammaStart);
    usMain[1002] = static_cast<uint16_t>(m_nGammaMax);
    usMain[1004] = static_cast<uint16_t>(row.nFrameRate);
    usMain[1005] = static_cast<uint16_t>((m + 100 * variant) | (n << 8));
    SetBit16(1006, 0, 7, static_cast<uint16_t>((p.nRepeatNum - 1) & 0xFF), false, false);
}

}  // namespace

void oe_16t16_calc_for_9931(int modeIndex) {
    // A row it cannot use leaves the image as it was: the dispatch says so
    // rather than send the words of an earlier mode.
    ScanModeResult* row = DefaultRow();
    if (row == nullptr) {
        m_nOeTablesRefused = 1;
        return;
    }
    const ntmode9931rec& mode = row->mode9931;
    const int m = mode.tWeight9931;
    const int n = mode.subframeCount9931;
    // The work area holds 64 sub-frames of the OE table's 4096 entries.
    if (m < 1 || n < 1 || n > 64 || m * n > 4096) {
        m_nOeTablesRefused = 1;
        return;
    }
    extdata.align = m_nIfNot65535Align;
    oecalcpara rec{&mode,     LineWidth(*row), m_nMinPulse, m_nPulse,   m_dR0Scale,
                   double(n), m_dGammaPara,    MaxGray(),   testoetable};
    const errsc9931 err{{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}};
    const auto oe = reinterpret_cast<OeRoutine9931>(mode.pfnOe);
    oecalcpara* p = oe != nullptr ? oe(&rec) : nullptr;
    p = CalcTestDataSc9931(p, &err);
    p = Calc16t16Sc9931(p);
    p = Calc16t16Sc9931_format_dm(p);
    Check16t16Sc9931(p);
    GammaStartStep(rec.gray_max);
    OeWords(mode, n, m);
    Tables();
    if (modeIndex != -1) Defaults(*row, m, n, mode.nVariant9931);
    WriteScanText(mode.nHalfSubframes + mode.tSteps9931, mode.pShiftTable);
}

int Get9931AlignMaxGray() {
    // Before the first calculation the range is the aligned one.
    return extdata.gray_max_i > 0 ? extdata.gray_max_i : 65535;
}
