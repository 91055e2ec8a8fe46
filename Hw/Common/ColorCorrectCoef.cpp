/*
 * Holds what the coefficient sets have in common: gamma tables, conversion to a displayed scale,
 * and progress reports. The constructor fills both tables for gamma 2.8 and gives them to the
 * CGamma object; SetGamma and MakeInvertGammaTable hand them over again. NotifyProgress reports
 * nothing until SetpWatcherInfo has stored a callback object.
 */
#include "ColorCorrectCoef.h"

#include <algorithm>
#include <cmath>

#include "Gamma.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"

namespace {
float RoundHalfAway(float v) {
    return v < 0 ? std::ceil(v - 0.5f) : std::floor(v + 0.5f);
}
}  // namespace

CColorCorrectCoef::CColorCorrectCoef()
    : m_pGamma(new CGamma),
      m_pWatcher(nullptr),
      m_uWatcherArg0(0),
      m_uWatcherArg1(0),
      m_bPcCorrectDone(false),
      m_ucShowRangeType(0),
      m_pGammaTable(new float[256]()),
      m_pInvertGammaTable(new int32_t[65537]()) {
    // The tables must be filled before SetGammaTable receives them below.
    InitGammaTable();
    m_pGamma->InitWithGamma(2.8f);
    m_pGamma->SetGammaTable(m_pGammaTable, m_pInvertGammaTable);
}

CColorCorrectCoef::~CColorCorrectCoef() {
    delete m_pGamma;
    delete[] m_pGammaTable;
    delete[] m_pInvertGammaTable;
}

S3WordCoef CColorCorrectCoef::GetParam(int, int) {
    return S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}};
}

S9WordCoef CColorCorrectCoef::GetParam(int, int, int) {
    return S9WordCoef{{0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF}};
}

void CColorCorrectCoef::InitGammaTable() {
    const double g = double(2.8f);
    for (int i = 0; i < 256; ++i) m_pGammaTable[i] = float(std::pow(i / 255.0, g));
    const double h = double(float(1.0 / 2.8));
    for (int i = 0; i < 65536; ++i) {
        const float t = float(std::pow(i / 65536.0, h) * 255.0);
        // For i = 32768 the power is about 0.781, times 255 about 199.1, so the entry is 199.
        m_pInvertGammaTable[i] = int(RoundHalfAway(t));
    }
    m_pInvertGammaTable[65536] = 255;
}

uint32_t CColorCorrectCoef::SetGamma(float gamma) {
    m_pGamma->InitWithGamma(gamma);
    return m_pGamma->SetGammaTable(m_pGammaTable, m_pInvertGammaTable);
}

uint32_t CColorCorrectCoef::MakeInvertGammaTable() {
    const float step = 1.0f / 65536.0f;
    for (int i = 0; i <= 65536; ++i) {
        const float a = float(i) * step;
        for (int k = 0; k < 255; ++k) {
            const float lo = m_pGammaTable[k], hi = m_pGammaTable[k + 1];
            if (lo <= a && a <= hi) {
                // Picks the nearer neighbour, the upper one on a tie. An input that lies between
                // no two neighbours keeps its old entry.
                m_pInvertGammaTable[i] = a >= (lo + hi) / 2.0f ? k + 1 : k;
                break;
            }
        }
    }
    return m_pGamma->SetGammaTable(m_pGammaTable, m_pInvertGammaTable);
}

float CColorCorrectCoef::RangePostiveConversion(float v) const {
    if (m_ucShowRangeType == 2) {
        // Each step of 0.025 becomes a quarter: 0.5 is 20 steps and shows as 5.
        const float s = RoundHalfAway(v / 0.025f) * 0.25f;
        return std::min(std::max(s, 0.0f), 10.0f);
    }
    if (m_ucShowRangeType == 1) return std::min(std::max(v * 14.0f - 7.0f, -7.0f), 7.0f);
    return v;
}

float CColorCorrectCoef::RangeReverseConversion(float s) const {
    if (m_ucShowRangeType == 2) {
        const float v = RoundHalfAway(s * 4.0f) * 0.025f;
        return std::min(std::max(v, 0.0f), 1.0f);
    }
    if (m_ucShowRangeType == 1) return std::min(std::max((s + 7.0f) / 14.0f, 0.0f), 1.0f);
    return s;
}

void CColorCorrectCoef::SetpWatcherInfo(SProgressWatcherEx2* watcher) {
    // Null keeps the callback stored earlier rather than clearing it.
    if (watcher == nullptr) return;
    m_pWatcher = watcher->pNotify;
    m_uWatcherArg0 = watcher->opKind;
    m_uWatcherArg1 = watcher->opParam;
}

uint32_t CColorCorrectCoef::NotifyProgress(float progress, bool checkCancel) {
    if (m_pWatcher == nullptr) return RC_OK;
    // A non-zero answer of the event callback asks the operation to stop.
    if (checkCancel && m_pWatcher->OnEvent(m_uWatcherArg0, m_uWatcherArg1, 0, 0, 0, 0) != 0) {
        // The finish is sent here, so a caller that gets RC_CALI_CANCELLED has nothing left to
        // report.
        m_pWatcher->OnFinish(m_uWatcherArg0, m_uWatcherArg1, RC_GENERAL_FAILURE, 0, 0);
        return RC_CALI_CANCELLED;
    }
    m_pWatcher->OnProgress(m_uWatcherArg0, m_uWatcherArg1, 0, progress);
    return RC_OK;
}
