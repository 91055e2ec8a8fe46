// The gamut computation of the dialog, over the shared gamut mapping.
#include <QCoreApplication>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "CCT2ColorCoord.h"
#include "CalcChromaRatio.h"
#include "ColorGamutAdjustDlg.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "GamutCoef.h"
#include "GamutMapping.h"
#include "StyleSheetDefine.h"

namespace {
// Marked for translation only; the text is turned into the user's language by tr() where
// CalculateCoef shows it.
const char* const kOutside = QT_TRANSLATE_NOOP(
    "CColorGamutAdjustDlg", "实际色域三角形超出原始色域三角形，无法计算调整系数。");
}  // namespace

// The secondary colours are not worked out on demand, so a method that changes an RGBW set has to
// call this afterwards with toCMY true, or the matching CMY set keeps its old points.
void CColorGamutAdjustDlg::CalRGBWorCMYBrightVal(CLxy* rgbw, CLxy* cmyw, bool toCMY) {
    gamutmap::CalRGBWorCMY(rgbw, cmyw, toCMY);
}

// True tests the target triangle, false the real one, both against the original. DoTarGamutChanged
// asks for the first, the apply button for the second.
bool CColorGamutAdjustDlg::IsOutOriTriangle(bool target) {
    return gamutmap::IsOutOfTriangle(m_oriRGBW, target ? m_destRGBW : m_realRGBW);
}

void CColorGamutAdjustDlg::DoAdjustmentValue() {
    // A target a hair from the original red is that red, not a point of the
    // far edge.
    gamutmap::ClampIntoTriangle(m_oriRGBW, m_destRGBW, m_realRGBW, true);
}

// Only x and y go into the real set. Its luminances stay until CalculateCoef, which is not called
// here, derives them from new coefficients.
void CColorGamutAdjustDlg::DoTarGamutChanged(bool withWhite) {
    if (IsOutOriTriangle(true)) {
        DoAdjustmentValue();
    } else {
        // The loop stops before index 3, because white follows the target only when withWhite asks
        // for it.
        for (int c = 0; c < 3; ++c) m_realRGBW.Setxy(c, m_destRGBW.GetLxy(c).m_coord);
    }
    // White is copied as it stands, even when the three primaries had to be clamped.
    if (withWhite) m_realRGBW.Setxy(3, m_destRGBW.m_w.m_coord);
    CalRGBWorCMYBrightVal(&m_realRGBW, &m_realCMY, true);
}

void CColorGamutAdjustDlg::SetStandardGamut(int index) {
    const gamutmap::SStandardGamut* s = gamutmap::StandardGamut(index);
    // An index without a preset leaves the whole target as it was.
    if (s == nullptr) return;
    m_destRGBW.Setxy(0, s->rx, s->ry, true);
    m_destRGBW.Setxy(1, s->gx, s->gy, true);
    m_destRGBW.Setxy(2, s->bx, s->by, true);
    m_destRGBW.Setxy(3, s->wx, s->wy, true);
    // Each secondary point is the midpoint of its two primaries: a green x of 0.30 and a blue x of
    // 0.15 give a cyan x of 0.225. No luminance takes part in this.
    m_destCMY.Setxy(0, (s->gx + s->bx) * 0.5f, (s->gy + s->by) * 0.5f, true);
    m_destCMY.Setxy(1, (s->bx + s->rx) * 0.5f, (s->by + s->ry) * 0.5f, true);
    m_destCMY.Setxy(2, (s->gx + s->rx) * 0.5f, (s->gy + s->ry) * 0.5f, true);
    // The fourth slot of a CMY set holds the white point, the same one as in the RGBW set.
    m_destCMY.Setxy(3, s->wx, s->wy, true);
}

bool CColorGamutAdjustDlg::CheckCoefValue(const float* coef) {
    static const char* const kTooLarge[3] = {
        QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "r分量过大。"),
        QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "g分量过大。"),
        QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "b分量过大。")};
    // The result is the index of the failing column, or a negative number when all pass, and it
    // picks the message directly.
    const int bad = gamutmap::FailingColumn(coef);
    // Passing coefficients set an empty text, which removes the warning of an earlier failure.
    SetWarning(bad >= 0 ? tr(kTooLarge[bad]) : QString());
    return bad < 0;
}

void CColorGamutAdjustDlg::CalculateCoef() {
    // The result is built in a local array, so when the mapping or the check fails the current
    // coefficients and the edits keep their last good values.
    float e[9];
    if (gamutmap::MappingCoef(m_oriRGBW, m_realRGBW, e) != gamutmap::kCoefOk) {
        SetWarning(tr(kOutside));
        return;
    }
    if (!CheckCoefValue(e)) return;
    // Nine values are copied; the tenth, the enable value, is left alone.
    std::copy(e, e + 9, m_curCoef);
    float shown[9];
    // The edits get a cut copy, while m_curCoef takes the values as computed.
    for (int i = 0; i < 9; ++i) shown[i] = gamutmap::Cut(e[i], 10000.0f);
    SetCoefEditVal(shown);
    // A later white luminance edit scales from what these coefficients give.
    RealLuminancesFromCoef();
}

bool CColorGamutAdjustDlg::FineAdjustWhite(int reference) {
    // On failure the edits are not touched and the caller learns of it by false. The reference is
    // the luminance before the edit, since the real set already holds the new one.
    if (!gamutmap::FineAdjustWhite(m_curCoef, m_realRGBW, reference)) return false;
    SetCoefEditVal(m_curCoef);
    return true;
}

void CColorGamutAdjustDlg::RealFromCoef(const float* coef) {
    S9FloatCoef k;
    for (int i = 0; i < 9; ++i) k[i] = coef[i];
    // This overwrites the real RGBW set but not its CMY set, so each caller runs
    // CalRGBWorCMYBrightVal next.
    G_CalcDstInfo(&m_oriRGBW, &k, &m_realRGBW);
}

void CColorGamutAdjustDlg::RealLuminancesFromCoef() {
    S9FloatCoef k;
    for (int i = 0; i < 9; ++i) k[i] = m_curCoef[i];
    // The calculation works on a copy, because it would otherwise replace the x and y the user
    // chose along with the luminances.
    CLxy given = m_realRGBW;
    G_CalcDstInfo(&m_oriRGBW, &k, &given);
    for (int c = 0; c < 4; ++c) m_realRGBW.SetL(c, given.GetLxy(c).m_lumi);
    CalRGBWorCMYBrightVal(&m_realRGBW, &m_realCMY, true);
}

void CColorGamutAdjustDlg::TransBXYFromOriAndCoef(bool fromRead) {
    RealFromCoef(fromRead ? m_readCoef : m_curCoef);
    // With the read coefficients the target is set to the same colours as the real set, so both
    // triangles start out equal. With the current ones the target stays as chosen.
    if (fromRead) {
        m_destRGBW = m_realRGBW;
        CalRGBWorCMYBrightVal(&m_destRGBW, &m_destCMY, true);
    }
    CalRGBWorCMYBrightVal(&m_realRGBW, &m_realCMY, true);
}

bool CColorGamutAdjustDlg::ChangeRGBWCMYValue(int table, int row, int column, float value) {
    if (table < 0 || table > 2 || column < 1) return false;
    // Columns 1 to 3 are red, green and blue, and any later column is white: column 2 gives colour
    // 1, column 4 gives colour 3.
    const int colour = column <= 3 ? column - 1 : 3;
    m_nEditIndex = colour;
    CLxy* set = table == 0 ? &m_oriRGBW : table == 1 ? &m_destRGBW : &m_realRGBW;
    SLxy v = set->GetLxy(colour);
    float* field = nullptr;
    // The target table has no luminance row, so its x and y stand in rows 1 and 2. In the other
    // two tables row 1 is the luminance and x and y follow in rows 2 and 3.
    if (table == 1) {
        if (row != 1 && row != 2) return false;
        field = row == 1 ? &v.m_coord.rx() : &v.m_coord.ry();
    } else {
        if (row < 1 || row > 3) return false;
        field = row == 1 ? &v.m_lumi : row == 2 ? &v.m_coord.rx() : &v.m_coord.ry();
    }
    // A chromaticity without both of its values (a fresh dialog's zeros)
    // takes the typed one as a half that waits for the other: x alone has
    // no y to be valid with, and (0, y) lies off the chart.
    const bool chroma = field != &v.m_lumi;
    SPendingPoint& pending = m_pending[table][colour];
    // A waiting half takes the place of the stored point before the new value is written. With x
    // 0.64 typed first, (0.64, 0) waits; typing y 0.33 then completes it to (0.64, 0.33).
    if (chroma) PendingPoint(table, colour, &v.m_coord);
    // A difference below 0.00005 counts as no edit, so leaving a cell unchanged starts no
    // recalculation.
    if (std::fabs(*field - value) < 5e-5f) return false;
    // Read before the set is changed, because FineAdjustWhite needs the old luminance; the
    // fraction is dropped, so 120.7 becomes 120.
    const int previous = int(set->GetLxy(colour).m_lumi);
    *field = value;
    if (chroma) {
        const bool empty =
            !IsValidChromaticity(set->GetLxy(colour).m_coord.x(), set->GetLxy(colour).m_coord.y());
        if (empty && (v.m_coord.x() <= 0.0f || v.m_coord.y() <= 0.0f)) {
            pending = {v.m_coord, true};
            m_nEditIndex = -1;
            return false;
        }
        pending.active = false;
    }
    // A value the set refuses is not stored; the rest follows all the same.
    // A chromaticity is stored without its luminance, which may still be
    // the fresh dialog's 0.
    if (chroma)
        set->Setxy(colour, v.m_coord.x(), v.m_coord.y(), true);
    else
        set->SetLxy(colour, v);
    if (table == 1) {
        CalRGBWorCMYBrightVal(&m_destRGBW, &m_destCMY, true);
        MatchStyle();
        RefreshCIEWnd(true);
        CheckBLockRGBWCMY();
    } else if (table == 2 && row == 1) {
        // A typed luminance of the real set is met by adjusting the coefficients. The set is then
        // computed again from them, so the stored luminance is what they give and may differ from
        // the typed one.
        if (!FineAdjustWhite(previous)) return false;
        RealFromCoef(m_curCoef);
        CalRGBWorCMYBrightVal(&m_realRGBW, &m_realCMY, true);
        return true;
    } else if (table == 2) {
        // The secondary colours must be current before the locks are checked, because the check
        // compares them too.
        CalRGBWorCMYBrightVal(&m_realRGBW, &m_realCMY, true);
        CheckBLockRGBWCMY();
        RefreshCIEWnd(false);
    } else {
        m_oriRGBW.CalWhiteLxy();
        CalRGBWorCMYBrightVal(&m_oriRGBW, &m_oriCMY, true);
        MatchStyle();
        CheckBLockRGBWCMY();
        RefreshCIEWnd(false);
    }
    CalculateWhiteColorTmp();
    m_nEditIndex = -1;
    return true;
}

bool CColorGamutAdjustDlg::PendingPoint(int table, int colour, SChromCoordinate* out) const {
    if (table < 0 || table > 2 || colour < 0 || colour > 3) return false;
    const SPendingPoint& pending = m_pending[table][colour];
    // The set is chosen by the same table numbers as in ChangeRGBWCMYValue. When the result is
    // false, out is not written.
    const CLxy& set = table == 0 ? m_oriRGBW : table == 1 ? m_destRGBW : m_realRGBW;
    const SChromCoordinate& stored = set.GetLxy(colour).m_coord;
    // A point set since (an import, a preset, the coefficients) ends the wait.
    if (!pending.active || IsValidChromaticity(stored.x(), stored.y())) return false;
    if (out) *out = pending.xy;
    return true;
}

void CColorGamutAdjustDlg::CheckBLockRGBWCMY() {
    gamutmap::ClearMovedLocks(m_bLock, m_oriRGBW, m_realRGBW, m_oriCMY, m_realCMY);
    // The real table is filled here as well, so the callers need not do it after a lock has been
    // cleared.
    SetRealTableData();
}

void CColorGamutAdjustDlg::CalculateWhiteColorTmp() {
    const CCCT2ColorCoord converter;
    float t = 0;
    const SChromCoordinate& w = m_realRGBW.m_w.m_coord;
    converter.TriangAlgCalcRelativeCCT(QPointF(double(w.x()), double(w.y())), &t, false);
    // A result that is not finite becomes 0 and so falls into the warning below. Other values lose
    // their fraction: 6503.8 is shown as 6503.
    const int cct = std::isfinite(t) ? int(t) : 0;
    CCustomLabel* label = GetLabel(0);
    if (label == nullptr) return;
    if (cct <= 0) {
        label->setStyleSheet(GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));
        label->setText(tr("白点色温超限！"));
    } else {
        label->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        label->setText(tr("白点色温：%1").arg(cct));
    }
}

void CColorGamutAdjustDlg::CalculatePercent() {
    const auto scaled = [](const CLxy& set) {
        std::vector<CPointEx<float> > t;
        for (int c = 0; c < 3; ++c) {
            const SChromCoordinate& p = set.GetLxy(c).m_coord;
            // Both triangles are enlarged by the same factor, which leaves the ratio of their
            // areas unchanged: an x of 0.64 becomes 640000.
            t.emplace_back(p.x() * 1000000.0f, p.y() * 1000000.0f);
        }
        return t;
    };
    std::vector<CPointEx<float> > real = scaled(m_realRGBW), target = scaled(m_destRGBW);
    float ratio = 0;
    CCalcChromaRatio().CalcChromaRatio(real, target, ratio);
    // Triangles without area (no colours yet) cover nothing rather than NaN.
    if (!std::isfinite(ratio)) ratio = 0;
    // The ratio is a fraction, so 0.5 is shown as 50%.
    if (CCustomLabel* label = GetLabel(1))
        label->setText(tr("目标色域占比：%1%").arg(QString::number(double(ratio * 100.0f))));
}
