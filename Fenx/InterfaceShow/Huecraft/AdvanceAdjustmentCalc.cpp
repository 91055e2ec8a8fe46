/*
 * Derives the real gamut from a card's original gamut and its coefficients, and keeps the sets,
 * coefficients, locks and label texts in step as values are edited. Loading a card fills the
 * original set first, then the real set, then the target as a copy of the real one. A table edit
 * changes one set, rebuilds its RGB or CMY twin and then calls the virtual display steps, which a
 * derived dialog fills in. Each primary set and its CMY form must be updated together, because
 * either may be the source of the next conversion.
 */
#include "AdvanceAdjustmentCalc.h"

#include <QCoreApplication>
#include <QPointF>
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "CCT2ColorCoord.h"
#include "CalcChromaRatio.h"
#include "GamutCoef.h"
#include "GamutMapping.h"
#include "HuecraftGlobal.h"
#include "IColorBrightLogic.h"
#include "IReceiverLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

namespace {

CPointEx<float> Xy(const CLxy& set, int c) {
    return set.GetLxy(c).m_coord;
}

// A luminance cut toward zero, held to the range of int: a value read from a
// file may lie beyond it, where the conversion is undefined.
int WholeLuminance(float v) {
    // Written as a negated comparison so that NaN lands here too: NaN fails v < 0 and gives 0,
    // while -3e9 gives INT_MIN.
    if (!(v > -2147483648.0f)) return v < 0 ? INT_MIN : 0;
    if (!(v < 2147483647.0f)) return INT_MAX;
    return int(v);
}

// The standard gamut of a radio (2 to 8), null for the others.
const gamutmap::SStandardGamut* StandardOfRadio(int radio) {
    return gamutmap::StandardGamut(radio - 2);
}

}  // namespace

// Both arrays start as a 3 by 3 identity followed by a tenth value, which is 0 for the card and 1
// for the new coefficients.
CAdvanceAdjustmentCalc::CAdvanceAdjustmentCalc() {
    const float neutral[10] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::copy(neutral, neutral + 10, m_fCardCoef);
    std::copy(neutral, neutral + 10, m_fNewCoef);
    m_fNewCoef[9] = 1.0f;
}

// If either pointer is null, the stored original set and its CMY form stay as they are and
// identity coefficients are used, so the real set is still defined.
void CAdvanceAdjustmentCalc::SetOriAndCoff(const CLxy* ori, const float* cardCoef) {
    if (ori != nullptr && cardCoef != nullptr) {
        m_lxyOri = *ori;
        CalRGBWorCMYBrightVal(&m_lxyOri, &m_lxyOriCMY, true);
        std::copy(cardCoef, cardCoef + 10, m_fCardCoef);
    } else {
        const float neutral[10] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
        std::copy(neutral, neutral + 10, m_fCardCoef);
    }
    std::copy(m_fCardCoef, m_fCardCoef + 10, m_fNewCoef);
    m_fNewCoef[9] = 1.0f;
    // Only the nine matrix values go into the calculation; the tenth is left out.
    S9FloatCoef k;
    for (int i = 0; i < 9; ++i) k[i] = m_fCardCoef[i];
    G_CalcDstInfo(&m_lxyOri, &k, &m_lxyReal);
    // The target starts equal to the real set, so this copy must follow G_CalcDstInfo and precede
    // the CMY conversions.
    m_lxyDest = m_lxyReal;
    CalRGBWorCMYBrightVal(&m_lxyDest, &m_lxyDestCMY, true);
    CalRGBWorCMYBrightVal(&m_lxyReal, &m_lxyRealCMY, true);
}

void CAdvanceAdjustmentCalc::GetOriAndCoff() {
    using namespace huecraft;
    // With any of the four interfaces missing, the search is skipped and the neutral state at the
    // end is taken.
    if (g_pProjectData && g_pRuntimeData && g_pReceiverLogic && g_pColorBrightLogic) {
        for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
            CSender* sender = g_pProjectData->GetSender(i);
            if (!sender || !g_pRuntimeData->IsSenderSelected(enColorBrightDlg, i)) continue;
            CTileSet all, selected;
            sender->GetTileSet(all);
            all.GetSelTileSet(selected, enColorBrightDlg);
            for (int t = 0; t < selected.GetCount(); ++t) {
                const CTile* tile = selected.GetTile(t);
                if (!tile) continue;
                const int port = tile->GetPortIndex();
                const int first = tile->GetBeginRcvCnnt();
                // A tile can cover a run of receivers: with first 4 and a count of 3 it tests 4, 5
                // and 6.
                for (int rcv = first; rcv < first + tile->GetMultiRcvsCount(); ++rcv) {
                    if (!g_pReceiverLogic->IsRcvSupportGamut(i, port, rcv)) continue;
                    // Both buffers start from the present state, so they hold defined values even
                    // where a read below writes nothing.
                    CLxy ori = m_lxyOri;
                    float coef[10];
                    std::copy(m_fCardCoef, m_fCardCoef + 10, coef);
                    g_pColorBrightLogic->GetBrightRGB(i, port, rcv, &ori);
                    g_pColorBrightLogic->GetCoeff(i, port, rcv, coef);
                    SetOriAndCoff(&ori, coef);
                    // The first match decides; further selected cards are not looked at.
                    return;
                }
            }
        }
    }
    SetOriAndCoff(nullptr, nullptr);
}

void CAdvanceAdjustmentCalc::CalRGBWorCMYBrightVal(CLxy* rgbw, CLxy* cmyw, bool toCMY) {
    gamutmap::CalRGBWorCMY(rgbw, cmyw, toCMY);
}

// Tests the target set when the flag is true and the real set when it is false, each against the
// original.
bool CAdvanceAdjustmentCalc::IsOutOriTriangle(bool target) {
    return gamutmap::IsOutOfTriangle(m_lxyOri, target ? m_lxyDest : m_lxyReal);
}

void CAdvanceAdjustmentCalc::DoAdjustmentValue() {
    gamutmap::ClampIntoTriangle(m_lxyOri, m_lxyDest, m_lxyReal);
}

// Clears the warning first, so a passing check also removes an old message. Null fails without any
// text. FailingColumn gives the index of the bad column or a negative number: 1 picks the message
// for g.
bool CAdvanceAdjustmentCalc::CheckCoefValue(const float* coef) {
    m_strCoefWarn.clear();
    if (coef == nullptr) return false;
    const char* const names[3] = {QT_TRANSLATE_NOOP("CAdvanceAdjustmentDlg", "r分量过大。"),
                                  QT_TRANSLATE_NOOP("CAdvanceAdjustmentDlg", "g分量过大。"),
                                  QT_TRANSLATE_NOOP("CAdvanceAdjustmentDlg", "b分量过大。")};
    const int bad = gamutmap::FailingColumn(coef);
    if (bad >= 0) m_strCoefWarn = QCoreApplication::translate("CAdvanceAdjustmentDlg", names[bad]);
    return bad < 0;
}

// m_fNewCoef changes only after both the mapping and the column check have passed; a failure
// leaves it alone and sets a warning text. The boxes receive a shortened copy while the full
// values stay in m_fNewCoef, whose tenth value is not touched.
void CAdvanceAdjustmentCalc::CalculateCoef() {
    float e[9];
    if (gamutmap::MappingCoef(m_lxyOri, m_lxyReal, e) != gamutmap::kCoefOk) {
        m_strCoefWarn = QCoreApplication::translate(
            "CAdvanceAdjustmentDlg", "实际色域三角形超出原始色域三角形，无法计算调整系数。");
        return;
    }
    if (!CheckCoefValue(e)) return;
    std::copy(e, e + 9, m_fNewCoef);
    float shown[9];
    for (int i = 0; i < 9; ++i) shown[i] = gamutmap::Cut(e[i], 10000.0f);
    SetCoefEditVal(shown);
}

bool CAdvanceAdjustmentCalc::FineAdjustWhite(int oldWhite) {
    if (!gamutmap::FineAdjustWhite(m_fNewCoef, m_lxyReal, oldWhite)) return false;
    SetCoefEditVal(m_fNewCoef);
    return true;
}

// Applies one table edit; kind 1 is the target table, kind 2 the real one. It returns false for a
// bad position, a value that hardly differs or a refused change. In RGB mode columns 1 to 3 are
// red, green and blue and higher ones white. In CMY mode 4 to 6 address the CMY set, so column 5
// becomes colour 1 of that set.
bool CAdvanceAdjustmentCalc::ChangeRGBWCMYValue(int kind, int row, int column, float value) {
    if ((kind != 1 && kind != 2) || column < 1) return false;
    CLxy* rgb = kind == 1 ? &m_lxyDest : &m_lxyReal;
    CLxy* cmy = kind == 1 ? &m_lxyDestCMY : &m_lxyRealCMY;
    CLxy* set = rgb;
    int colour;
    bool cmyEdited = false;
    if (m_bRGBMode) {
        colour = column <= 3 ? column - 1 : 3;
    } else if (column <= 3) {
        colour = column - 1;
    } else if (column <= 6) {
        colour = column - 4;
        set = cmy;
        cmyEdited = true;
    } else {
        colour = 3;
    }
    // Must be set before the chart refresh below, which uses it to tell which point was edited.
    m_nCurIndex = colour;
    // v is a copy and field points into it, so the set itself changes only through SetLxy.
    SLxy v = set->GetLxy(colour);
    float* field;
    if (kind == 1) {
        // The target table has no luminance row: row 1 is x and row 2 is y. In the real table
        // these are rows 2 and 3, below luminance.
        if (row != 1 && row != 2) return false;
        field = row == 1 ? &v.m_coord.rx() : &v.m_coord.ry();
    } else {
        if (row < 1 || row > 3) return false;
        field = row == 1 ? &v.m_lumi : row == 2 ? &v.m_coord.rx() : &v.m_coord.ry();
    }
    // Less than half a step of the fourth decimal counts as no edit: entering 0.3127 over a stored
    // 0.31273 differs by 0.00003 and is ignored.
    if (std::fabs(*field - value) < 5e-5f) return false;
    // Read before the assignment, because field may point at this very luminance.
    const int oldL = WholeLuminance(v.m_lumi);
    *field = value;
    if (set->SetLxy(colour, v) != 0) return false;
    if (kind == 1 || row != 1) {
        // The edited form is the source and the other is rebuilt from it; the wrong direction
        // would overwrite the edit.
        if (cmyEdited)
            CalRGBWorCMYBrightVal(rgb, cmy, false);
        else
            CalRGBWorCMYBrightVal(rgb, cmy, true);
        if (kind == 1) {
            // The chart refresh lets the real set follow the target, so the locks are compared
            // only afterwards, when that set is final.
            OnMatchStyle(MatchStyle());
            RefreshCIEWnd(true, false);
            CheckBLockRGBWCMY();
        } else {
            CheckBLockRGBWCMY();
            RefreshCIEWnd(false, false);
        }
        return true;
    }
    // A luminance edit goes through the coefficients: they are adjusted from the old white value,
    // and the real set is then computed again from them.
    if (!FineAdjustWhite(oldL)) return false;
    S9FloatCoef k;
    for (int i = 0; i < 9; ++i) k[i] = m_fNewCoef[i];
    G_CalcDstInfo(&m_lxyOri, &k, &m_lxyReal);
    CalRGBWorCMYBrightVal(&m_lxyReal, &m_lxyRealCMY, true);
    return true;
}

// Locks must be settled before the redraw, since the real table also shows their switches.
void CAdvanceAdjustmentCalc::CheckBLockRGBWCMY() {
    gamutmap::ClearMovedLocks(m_bLock, m_lxyOri, m_lxyReal, m_lxyOriCMY, m_lxyRealCMY);
    SetRealTableData();
}

void CAdvanceAdjustmentCalc::CaculateWhiteColorTmp() {
    const CCCT2ColorCoord converter;
    float cct = 0;
    converter.TriangAlgCalcRelativeCCT(
        QPointF(m_lxyReal.m_w.m_coord.x(), m_lxyReal.m_w.m_coord.y()), &cct, false);
    // cct starts at 0 and the comparison is negated, so a missing result, a value below 1 and NaN
    // all lead to the warning.
    if (!(cct >= 1.0f)) {
        m_strWhiteTemp = QCoreApplication::translate("CAdvanceAdjustmentDlg", "白点色温超限！");
        m_bWhiteTempWarn = true;
    } else {
        m_strWhiteTemp =
            QCoreApplication::translate("CAdvanceAdjustmentDlg", "白点色温：%1").arg(int(cct));
        m_bWhiteTempWarn = false;
    }
}

// The three primaries, without white, are scaled to whole millionths, so 0.3127 becomes 312700.
// The share comes back as a fraction: 0.85 is shown as 85%, with at most six significant digits.
void CAdvanceAdjustmentCalc::CalculatePercent() {
    const auto scaled = [](const CLxy& set) {
        std::vector<CPointEx<float> > t;
        for (int c = 0; c < 3; ++c) {
            const CPointEx<float> p = Xy(set, c);
            t.emplace_back(std::round(p.x() * 1000000.0f), std::round(p.y() * 1000000.0f));
        }
        return t;
    };
    std::vector<CPointEx<float> > real = scaled(m_lxyReal), target = scaled(m_lxyDest);
    float share = 0;
    CCalcChromaRatio().CalcChromaRatio(real, target, share);
    m_strPercent = QCoreApplication::translate("CAdvanceAdjustmentDlg", "目标色域占比：%1%")
                       .arg(double(share * 100.0f), 0, 'g', 6);
}

// Sets coordinates only, not luminances; a radio without a standard leaves the target as it is.
// The primaries and white are cut at a scale of 1000, but the CMY points are midpoints of the
// uncut primaries: green (0.30, 0.60) and blue (0.15, 0.06) give cyan (0.225, 0.33).
void CAdvanceAdjustmentCalc::SetStandardGamut(int radio) {
    const gamutmap::SStandardGamut* s = StandardOfRadio(radio);
    if (s == nullptr) return;
    using gamutmap::Cut;
    const float k = 1000.0f;
    m_lxyDest.Setxy(0, SChromCoordinate(Cut(s->rx, k), Cut(s->ry, k)));
    m_lxyDest.Setxy(1, SChromCoordinate(Cut(s->gx, k), Cut(s->gy, k)));
    m_lxyDest.Setxy(2, SChromCoordinate(Cut(s->bx, k), Cut(s->by, k)));
    m_lxyDest.Setxy(3, SChromCoordinate(Cut(s->wx, k), Cut(s->wy, k)));
    m_lxyDestCMY.Setxy(0, SChromCoordinate((s->gx + s->bx) * 0.5f, (s->gy + s->by) * 0.5f));
    m_lxyDestCMY.Setxy(1, SChromCoordinate((s->bx + s->rx) * 0.5f, (s->by + s->ry) * 0.5f));
    m_lxyDestCMY.Setxy(2, SChromCoordinate((s->gx + s->rx) * 0.5f, (s->gy + s->ry) * 0.5f));
    m_lxyDestCMY.Setxy(3, SChromCoordinate(Cut(s->wx, k), Cut(s->wy, k)));
}

// The first matching standard wins; index 3 gives radio 5.
int CAdvanceAdjustmentCalc::MatchStyle() const {
    for (int i = 0; i < gamutmap::kStandardGamuts; ++i)
        if (gamutmap::MatchesStandard(m_lxyDest, i)) return i + 2;
    return kCustomGamut;
}
