// The exact colour page's edits, checks and sends, and its import, export,
// save and measurement.
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <cmath>

#include "ChromaGamutInterpolation.h"
#include "ChromaticityDlgWnd.h"
#include "ConstantData.h"
#include "ControlGlobal.h"
#include "CustomBrightDlg.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomTableView.h"
#include "ExactColorWidget.h"
#include "IChromameterDlg.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "Polygon.h"
#include "SenderLogicDefine.h"
#include "StyleSheetDefine.h"
#include "Tintoria.h"

using namespace control;

namespace {
// OnChangeWndPosition accepts moves from this chart group alone; a move reported for another group
// is dropped with accepted left false.
const int kOutputGroup = 0x200;
// Half a unit of the fourth decimal: an edit closer than this to the stored value counts as no
// edit.
const float kNoChange = 0.00005f;
const float kSamePoint = 0.0001f;

// Red, green, blue and white x, y of the standard gamuts in menu order,
// with the transform code the sender stores for each.
struct SStandard {
    float xy[8];
    // This is not the menu index: entry 0 carries 2 and entry 7 carries 0, so conversions go
    // through TransSelModeIndex and GetHdrTransModeIndex.
    int trans;
};
const SStandard kStandards[8] = {
    {{0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f, 0.3127f, 0.329f}, 2},       // sRGB
    {{0.64f, 0.33f, 0.21f, 0.71f, 0.15f, 0.06f, 0.3127f, 0.329f}, 3},       // Adobe RGB
    {{0.60f, 0.33f, 0.148f, 0.60f, 0.15f, 0.16f, 0.3127f, 0.329f}, 4},      // PAL
    {{0.67f, 0.33f, 0.21f, 0.71f, 0.14f, 0.08f, 0.31f, 0.316f}, 5},         // NTSC
    {{0.64f, 0.33f, 0.29f, 0.60f, 0.15f, 0.06f, 0.3127f, 0.329f}, 6},       // Rec.601
    {{0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f, 0.3127f, 0.329f}, 1},       // Rec.709
    {{0.708f, 0.292f, 0.17f, 0.797f, 0.131f, 0.046f, 0.3127f, 0.329f}, 7},  // Rec.2020
    {{0.68f, 0.32f, 0.265f, 0.69f, 0.15f, 0.06f, 0.3127f, 0.329f}, 0},      // DCI-P3
};

// The function-local static is built on first use, so a factory can be set at any point of
// start-up. While it is empty, AutoMeasure falls back to CreateMeasureDlg.
CExactColorWidget::MeasureDlgFactory& Factory() {
    static CExactColorWidget::MeasureDlgFactory factory;
    return factory;
}

// Both axes must agree within the tolerance, which absorbs float rounding when a point is stored
// and read back.
bool Same(const SChromCoordinate& a, const SChromCoordinate& b) {
    return std::fabs(a.m_x - b.m_x) < kSamePoint && std::fabs(a.m_y - b.m_y) < kSamePoint;
}
}  // namespace

void CExactColorWidget::SetMeasureDlgFactory(MeasureDlgFactory factory) {
    Factory() = std::move(factory);
}

// Turns a menu index into the sender's transform code. An index outside 0 to 7 is treated as entry
// 0 and gives 2.
int CExactColorWidget::TransSelModeIndex(int index) {
    if (index < 0 || index >= 8) index = 0;
    return kStandards[index].trans;
}

// Inverse of TransSelModeIndex, so the two tables must change together: index 2 gives code 4, and
// code 4 gives index 2 here. The unsigned cast turns a negative code into a huge number, so one
// comparison rejects both ends and yields 0. The text is cleared in every case.
int CExactColorWidget::GetHdrTransModeIndex(int code, QString& text) {
    static const int kIndex[8] = {7, 5, 0, 1, 2, 3, 4, 6};
    text = QString();
    return unsigned(code) <= 7 ? kIndex[code] : 0;
}

// Takes the tab number as target: 1 fills m_quick, 2 fills m_standard, and other values store
// nothing. An index out of range uses entry 0. The result is false only when there is no
// interpolator, so true does not tell that a set was changed.
bool CExactColorWidget::CacleStandardColorGamutRGBW(int target, int index) {
    if (index < 0 || index >= 8) index = 0;
    if (!m_pInterp) return false;
    const CPolygon locus(*m_pInterp->GetQPointFData());
    QPointF points[4];
    for (int i = 0; i < 4; ++i) {
        points[i] = QPointF(kStandards[index].xy[2 * i], kStandards[index].xy[2 * i + 1]);
        // Wide primaries such as those of Rec.2020 lie on the spectral locus itself, and a polygon
        // of finitely many points can leave them just outside. Such a point is replaced by the one
        // GetPointCloser writes back.
        if (!m_pInterp->IsPointInCIEPolygon(points[i])) locus.GetPointCloser(&points[i]);
    }
    if (target == 1) {
        // Only x and y are replaced, each colour keeps its own luminance, and the copy is stored
        // only if it passes the check.
        CLxy copy = m_quick;
        for (int i = 0; i < 4; ++i)
            copy.SetLxy(i, copy.GetLxy(i).m_lumi, float(points[i].x()), float(points[i].y()));
        if (CheckColorGamutIsLegal(&copy)) m_quick = copy;
    } else if (target == 2) {
        for (int i = 0; i < 4; ++i)
            m_standard.SetCoordinate(i, float(points[i].x()), float(points[i].y()));
    }
    return true;
}

// Tests the entries 0 to 2, that is red, green and blue: each must lie inside the CIE polygon and
// have a luminance of at most 99999. Without an interpolator nothing can be judged, so the answer
// is false.
bool CExactColorWidget::CheckColorGamutIsLegal(CLxy* lxy) {
    if (!m_pInterp || !lxy) return false;
    for (int i = 0; i < 3; ++i) {
        const SLxy& c = lxy->GetLxy(i);
        if (!m_pInterp->IsPointInCIEPolygon(QPointF(c.m_coord.m_x, c.m_coord.m_y))) return false;
        if (c.m_lumi > 99999.0f) return false;
    }
    return true;
}

// Same polygon test for a space, which has no luminance to limit.
bool CExactColorWidget::CheckColorGamutIsLegal(const CColorSpace& space) {
    if (!m_pInterp) return false;
    for (int i = 0; i < 3; ++i) {
        float x = 0, y = 0;
        space.GetCoordinate(i, x, y);
        if (!m_pInterp->IsPointInCIEPolygon(QPointF(x, y))) return false;
    }
    return true;
}

// Packs luminance, x and y for each colour in the order red, green, blue, white, so green's x (i =
// 1) lands in values[4] and white fills 9 to 11. The caller must still set bKnown.
void CExactColorWidget::GetSendProtocolData(CLxy& lxy, SHwSrcBrightAndClr& record) {
    for (int i = 0; i < 4; ++i) {
        const SLxy& c = lxy.GetLxy(i);
        record.values[3 * i] = c.m_lumi;
        record.values[3 * i + 1] = c.m_coord.m_x;
        record.values[3 * i + 2] = c.m_coord.m_y;
    }
}

// Packs x, y pairs without luminance: blue (i = 2) goes to values[4] and values[5].
void CExactColorWidget::GetHDRCSSendData(SHwHDRClrSpace& record) {
    for (int i = 0; i < 4; ++i)
        m_custom.GetCoordinate(i, record.values[2 * i], record.values[2 * i + 1]);
}

// Entry point for a finished cell edit. The tab decides which editor takes the value, and the
// chart is redrawn only if it was stored; the form status is set after a refused edit as well.
void CExactColorWidget::AccColorMngModifyKillFocus(QModelIndex index, float value) {
    const bool stored = m_nTab == 2 ? SetColorGamutRGBW(index.row(), index.column(), value)
                                    : ChangeRGBWValue(index.row(), index.column(), value);
    if (stored) RefreshCIEWnd();
    SetAccColorMngFormStatus(true);
}

// Row 1 is red, so row 2 with column 3 edits green's y; columns 1 to 3 are luminance, x and y. The
// edit is made on a copy, which replaces the tab's set only after passing the check, so a refused
// value leaves the set untouched. Nothing is sent to the sender here.
bool CExactColorWidget::ChangeRGBWValue(int row, int column, float value) {
    CLxy copy = m_nTab == 0 ? m_before : m_after;
    const int colour = row - 1;
    if (colour < 0 || colour > 3 || column < 1 || column > 3) return false;
    SLxy c = copy.GetLxy(colour);
    float& field = column == 1 ? c.m_lumi : column == 2 ? c.m_coord.m_x : c.m_coord.m_y;
    // Leaving 0.3300 in a cell over a stored 0.33004 is a difference of 0.00004, so it is no edit
    // and the finer stored value survives.
    if (std::fabs(value - field) < kNoChange) return false;
    field = value;
    copy.SetLxy(colour, c.m_lumi, c.m_coord.m_x, c.m_coord.m_y);
    // White is recalculated before the check and the store, so the set kept by the page already
    // has it.
    copy.CalWhiteLxy();
    if (!CheckColorGamutIsLegal(&copy)) return false;
    (m_nTab == 0 ? m_before : m_after) = copy;
    return true;
}

// Edits one coordinate of the custom space. Columns 2 and 3 are x and y; column 1 is refused
// because a space holds no luminance. Row 3 with column 2 edits blue's x.
bool CExactColorWidget::SetColorGamutRGBW(int row, int column, float value) {
    SChromCoordinate points[4];
    for (int i = 0; i < 4; ++i) m_custom.GetCoordinate(i, points[i]);
    if (row < 1 || row > 4 || column < 2 || column > 3) return false;
    SChromCoordinate& p = points[row - 1];
    float& field = column == 2 ? p.m_x : p.m_y;
    if (std::fabs(value - field) < kNoChange) return false;
    field = value;
    if (!m_pInterp || value > 9999.0f) return false;
    // One changed coordinate is judged together with the other three points: all four must lie in
    // the polygon, and then white must lie within the red, green, blue triangle.
    for (const SChromCoordinate& q : points)
        if (!m_pInterp->IsPointInCIEPolygon(QPointF(q.m_x, q.m_y))) return false;
    CColorSpace copy = m_custom;
    copy.m_r = points[0], copy.m_g = points[1], copy.m_b = points[2], copy.m_w = points[3];
    if (!copy.IsWhiteInRGB()) return false;
    m_custom = copy;
    return true;
}

// The dragged counterpart of SetColorGamutRGBW: it moves a whole point, on the output tab only,
// and keeps m_custom unchanged unless each test passes.
bool CExactColorWidget::SetColorGamutRGBW4XY(int point, SChromCoordinate position) {
    if (m_nTab != 2 || !m_pInterp || point < 0 || point > 3) return false;
    CColorSpace copy = m_custom;
    copy.SetCoordinate(point, position);
    SChromCoordinate stored;
    // The point is read back to learn whether SetCoordinate took it; a stored value 0.0001 or more
    // away on either axis means that it did not.
    copy.GetCoordinate(point, stored);
    if (!Same(stored, position)) return false;  // not a chromaticity at all
    if (!m_pInterp->IsPointInCIEPolygon(QPointF(position.m_x, position.m_y))) return false;
    if (!copy.IsWhiteInRGB()) return false;
    m_custom = copy;
    return true;
}

// Answers a point dragged in the chart. The group already holds the new position when this runs,
// so it is read from there and offered to the custom space; accepted tells the caller the outcome.
void CExactColorWidget::OnChangeWndPosition(int group, int point, bool& accepted) {
    accepted = false;
    SChromaGroupInfo* info = m_pChart ? m_pChart->GetChromaGroupByIndex(group) : nullptr;
    if (group != kOutputGroup || !info) return;
    const CPointEx<float> moved = info->Point(point);
    if (point >= 0 && point <= 3 &&
        SetColorGamutRGBW4XY(point, SChromCoordinate(moved.m_x, moved.m_y))) {
        RefreshCIEWnd();
        SetAccColorMngFormStatus(true);
        m_pChart->update();
        accepted = true;
        return;
    }
    // A refused move goes back to where the stored space has the point;
    // taking the chart's points would keep the refused one.
    SChromCoordinate old;
    if (point >= 0 && point <= 3) m_custom.GetCoordinate(point, old);
    m_pChart->SetNearstPoint(QPointF(old.m_x, old.m_y));
    // All four points are written back from m_custom, so the chart's group and the stored space
    // agree again before the redraw.
    for (int i = 0; i < 4; ++i) {
        float x = 0, y = 0;
        m_custom.GetCoordinate(i, x, y);
        info->SetPoint(i, CPointEx<float>(x, y));
    }
    RefreshCIEWnd();
    SetAccColorMngFormStatus(true);
    m_pChart->update();
}

// Applies the choice of the current tab and sends it at once. On tabs 0 and 1 the id travels as
// bKnown together with the whole colour set; on the output tab it selects a colour space mode. Id
// 1 is the choice with editable values on all tabs.
void CExactColorWidget::DealRadioBtnClicked(int id) {
    if (!g_pSenderLogic) return;
    SHwSrcBrightAndClr record;
    if (m_nTab == 0) {
        m_nBeforeFlag = id;
        GetSendProtocolData(m_before, record);
        record.bKnown = uint8_t(id);
        g_pSenderLogic->SetColorBrightCalibrationPre(m_nSender, &record, true);
        SetAccColorMngFormStatus(m_nBeforeFlag == 1);
    } else if (m_nTab == 1) {
        m_nAfterFlag = id;
        GetSendProtocolData(m_after, record);
        record.bKnown = uint8_t(id);
        g_pSenderLogic->SetScreenBrightAndColor(m_nSender, &record, true);
        m_pSelRow->setEnabled(id == 2);
        SetAccColorMngFormStatus(id == 1);
        if (id == 2) {
            // Choosing the standard entry also sends the transform code and brightness the sender
            // logic currently reports. A code above 7 has no entry in the table and is replaced by
            // 0.
            const uint8_t code = g_pSenderLogic->GetHDRColorTranslate(m_nSender);
            g_pSenderLogic->SetHDRColorSpaceTransMode(m_nSender, code < 8 ? code : 0, true);
            g_pSenderLogic->SetHDRColorSpaceBrightValue(
                m_nSender, g_pSenderLogic->GetHDRSrceenBright(m_nSender), true);
        }
    } else {
        m_nOutputChoice = id;
        if (id == 2) {
            // Modes 1 to 8 are menu indexes plus one, so PAL at index 2 is mode 3. If no standard
            // was remembered, mode 1, the sRGB entry, is used.
            const int mode = m_nLastStandard >= 1 && m_nLastStandard <= 8 ? m_nLastStandard : 1;
            g_pSenderLogic->SetHDRColorSpaceMode(m_nSender, uint8_t(mode), true);
            SetAccColorMngFormStatus(false);
            m_radios[2]->setChecked(true);
            m_pSelRow->setEnabled(true);
        } else if (id == 1) {
            // Mode 15 is the one sent along with the custom space here, in ImportSpace and in
            // Save; the coordinates follow in a separate call.
            g_pSenderLogic->SetHDRColorSpaceMode(m_nSender, 15, true);
            SHwHDRClrSpace space;
            GetHDRCSSendData(space);
            g_pSenderLogic->SetHDRCustomClrSpaceTrans(m_nSender, &space, true);
            SetAccColorMngFormStatus(true);
            m_radios[1]->setChecked(true);
            m_pSelRow->setEnabled(false);
        } else {
            g_pSenderLogic->SetHDRColorSpaceMode(m_nSender, 0, true);
            SetAccColorMngFormStatus(false);
            m_radios[0]->setChecked(true);
            m_pSelRow->setEnabled(false);
        }
    }
    // Import, export, save and measurement work on the editable values, so they are available for
    // id 1 alone.
    for (QPushButton* b : m_actions) b->setEnabled(id == 1);
    RefreshCIEWnd();
}

// Handles a pick from the standard gamut menu, whose actions carry the table index as data. The
// cached points are refreshed before the chart is redrawn, and only then is the choice sent.
void CExactColorWidget::DealColorSpaceEdit(QAction* action) {
    if (!g_pSenderLogic || !action) return;
    const int index = action->data().toInt();
    CacleStandardColorGamutRGBW(m_nTab, index);
    RefreshCIEWnd();
    if (m_nTab == 2) {
        // Remembered so that DealRadioBtnClicked can return to this standard after another choice
        // was active.
        m_nLastStandard = index + 1;
        g_pSenderLogic->SetHDRColorSpaceMode(m_nSender, uint8_t(index + 1), true);
    } else if (m_nTab == 1) {
        SHwSrcBrightAndClr record;
        GetSendProtocolData(m_after, record);
        // The set goes out with flag 2, the standard choice, and the gamut itself follows as a
        // transform code: index 2 sends 4.
        record.bKnown = 2;
        g_pSenderLogic->SetScreenBrightAndColor(m_nSender, &record, true);
        g_pSenderLogic->SetHDRColorSpaceTransMode(m_nSender, uint8_t(TransSelModeIndex(index)),
                                                  true);
    }
}

// Takes the position of the chosen entry in the luminance menu. A missing menu or a position past
// its end gives a null action, and nothing changes.
void CExactColorWidget::DealBrightnessEdit(int position) {
    if (!g_pSenderLogic) return;
    QMenu* menu = m_pLumBox->findChild<QMenu*>("LuminanceMenu");
    QAction* action = menu ? menu->actions().value(position) : nullptr;
    if (!action) return;
    int value = action->data().toInt();
    // Data of -1 marks the custom entry, which asks for a number. The dialog starts from the value
    // on show, and cancelling keeps that value, which is then sent again.
    if (value == -1) {
        const int shown = m_pLumBox->text().toInt();
        CCustomBrightDlg dialog(this);
        dialog.SetValue(shown);
        value = RunDialog(&dialog) == QDialog::Accepted ? dialog.GetValue() : shown;
    }
    m_pLumBox->setText(QString::number(value));
    g_pSenderLogic->SetHDRColorSpaceBrightValue(m_nSender, uint16_t(value), true);
    RefreshWindow();
}

// Shows the note when the target white is brighter than the white measured before calibration. It
// needs both features enabled and the earlier values flagged as known. With 600 before, a target
// of 800 shows the note and exactly 600 does not. The output tab leaves the note as it is.
void CExactColorWidget::CheckWhiteBright() {
    if (!g_pSenderLogic) return;
    const bool white = m_nTab == 0 || m_nTab == 1;
    if (!g_pSenderLogic->IsExactColorEnable(m_nSender) ||
        !g_pSenderLogic->IsHDRDynamicCalibrationEnable(m_nSender)) {
        if (white) m_pNote->hide();
        return;
    }
    const bool beforeKnown = g_pSenderLogic->GetCalibrationPreKnowFlag(m_nSender) != 0;
    const float beforeWhite = m_before.GetLxy(3).m_lumi;
    const int flag = g_pSenderLogic->GetRGBWKnownFlagAfterCali(m_nSender);
    // Flag 2 takes the target from the luminance box, flag 1 from white in the after set; with any
    // other flag there is nothing to compare and the note is hidden.
    bool warn = false;
    if (flag == 2)
        warn = beforeKnown && float(m_pLumBox->text().toInt()) > beforeWhite;
    else if (flag == 1)
        warn = beforeKnown && m_after.GetLxy(3).m_lumi > beforeWhite;
    if (white) m_pNote->setVisible(warn);
}

// Buttons are numbered in the order import, export, save, measure, the same order as m_actions.
void CExactColorWidget::DealSaveImportExportCM(int button) {
    switch (button) {
        case 0:
            if (m_nTab == 2)
                ImportSpace();
            else
                ImportSet();
            break;
        case 1:
            Export();
            break;
        case 2:
            Save();
            break;
        case 3:
            // Disabled for the whole measurement so that a second one cannot be started from the
            // button while the first runs.
            m_actions[3]->setEnabled(false);
            AutoMeasure();
            m_actions[3]->setEnabled(true);
            break;
        default:
            break;
    }
}

// Serves tabs 0 and 1. The file is read into a local set and checked first, so a failed import
// leaves both the page and the sender as they were; after success the set is sent with flag 1.
void CExactColorWidget::ImportSet() {
    if (!g_pIQuarvelindLabel || !g_pSenderLogic) return;
    QMenu menu(m_actions[0]);
    menu.setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    CLxy lxy;
    if (!g_pIQuarvelindLabel->DoImportLXY(&menu, &lxy)) return;
    if (!CheckColorGamutIsLegal(&lxy)) {
        Inform(this, tr("导入失败。"));
        return;
    }
    (m_nTab == 1 ? m_after : m_before) = lxy;
    SHwSrcBrightAndClr record;
    GetSendProtocolData(lxy, record);
    record.bKnown = 1;
    if (m_nTab == 1)
        g_pSenderLogic->SetScreenBrightAndColor(m_nSender, &record, true);
    else
        g_pSenderLogic->SetColorBrightCalibrationPre(m_nSender, &record, true);
    SetAccColorMngFormStatus(true);
    RefreshCIEWnd();
    CheckWhiteBright();
    Inform(this, tr("导入成功。"));
}

void CExactColorWidget::ImportSpace() {
    if (!g_pIQuarvelindLabel || !g_pSenderLogic) return;
    QPushButton* button = m_actions[0];
    // The menu is a child of the button and could be destroyed with it while it runs; the guarded
    // pointer then reads null and the later deleteLater is skipped.
    QPointer<QMenu> menu = new QMenu(button);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    CColorSpace space;
    g_pIQuarvelindLabel->DoImportColorSpace(menu, &space);
    menu->setMinimumWidth(200);
    // The geometry is relative to the button's parent, so the lower left corner is mapped through
    // the parent; a button without one maps its own height instead.
    const QRect r = button->geometry();
    const QPoint at = button->parentWidget()
                          ? button->parentWidget()->mapToGlobal(QPoint(r.left(), r.bottom()))
                          : button->mapToGlobal(QPoint(0, r.height()));
    QAction* chosen = RunMenu(menu, at);
    // A chosen entry counts only if it is checked, which is taken as the sign that the space was
    // filled. Otherwise the import ends without a message.
    const bool read = chosen && chosen->isChecked();
    if (menu) menu->deleteLater();
    if (!read) return;
    if (!CheckColorGamutIsLegal(space)) {
        CCustomMessageBox::information(this, tr("导入失败。"), CMB_Cancel, CMB_Ok, 0x7FFFFFFF);
        return;
    }
    m_custom = space;
    SHwHDRClrSpace record;
    GetHDRCSSendData(record);
    g_pSenderLogic->SetHDRColorSpaceMode(m_nSender, 15, true);
    g_pSenderLogic->SetHDRCustomClrSpaceTrans(m_nSender, &record, true);
    SetAccColorMngFormStatus(true);
    RefreshCIEWnd();
    Inform(this, tr("导入成功。"));
}

void CExactColorWidget::Export() {
    const bool set = m_nTab != 2;
    const QString folder = CConstantData::GetGamutDir() + (set ? "/LXY/" : "/ColorSpace/");
    // Creates missing parent folders too and succeeds when the folder is already there.
    QDir().mkpath(folder);
    const QString path =
        RunFileDialog(this, true, tr("导出"), folder + (set ? "new.lxy" : "new.xy"),
                      set ? "Parameter(*.lxy)" : "Parameter(*.xy)");
    // An empty path means the dialog was cancelled, which is no failure and gets no message.
    if (path.isEmpty()) return;
    uint32_t rc = 0;
    if (set) {
        const CLxy copy = m_nTab == 0 ? m_before : m_after;
        rc = copy.SaveToFile(path.toStdWString());
    } else {
        const CColorSpace copy = m_custom;
        rc = copy.SaveToFile(path.toStdWString());
    }
    Inform(this, rc == 0 ? tr("导出成功。") : tr("导出失败。"));
}

// Sends the values held by the page for the current tab, with the radio choice as flag on tabs 0
// and 1, and reports success when the sender logic returns 0.
void CExactColorWidget::Save() {
    if (!g_pSenderLogic) return;
    uint32_t rc = 0;
    if (m_nTab == 2) {
        g_pSenderLogic->SetHDRColorSpaceMode(m_nSender, 15, true);
        SHwHDRClrSpace record;
        GetHDRCSSendData(record);
        rc = g_pSenderLogic->SetHDRCustomClrSpaceTrans(m_nSender, &record, true);
    } else {
        CLxy copy = m_nTab == 0 ? m_before : m_after;
        SHwSrcBrightAndClr record;
        GetSendProtocolData(copy, record);
        record.bKnown = uint8_t(m_nTab == 0 ? m_nBeforeFlag : m_nAfterFlag);
        rc = m_nTab == 0 ? g_pSenderLogic->SetColorBrightCalibrationPre(m_nSender, &record, true)
                         : g_pSenderLogic->SetScreenBrightAndColor(m_nSender, &record, true);
    }
    Inform(this, rc == 0 ? tr("保存成功。") : tr("保存失败。"));
}

// Runs the measuring dialog and takes its result into the set of tab 0 or 1. The test mode is read
// before anything else because SenderScrColor changes it during the measurement, and it is
// restored on both ways out.
void CExactColorWidget::AutoMeasure() {
    if (!g_pSenderLogic) return;
    const int testMode = g_pSenderLogic->GetTestmode(m_nSender);
    IChromameterDlg* dlg = nullptr;
    const uint32_t rc = Factory() ? Factory()(&dlg, this) : CreateMeasureDlg(&dlg, this);
    if (rc != 0 || !dlg) {
        g_pSenderLogic->SetTestModeForMeasureGamut(m_nSender, testMode, 0);
        return;
    }
    dlg->SetRepeatTimes(5);
    dlg->SetColorMode(enMesureColorRGB);
    // The leading 1 is what Qt's SLOT macro puts before a slot signature; without it a
    // string-based connection is refused. The text must match SenderScrColor(QColor) exactly.
    dlg->ConnectToScrColorSignal(this, "1SenderScrColor(QColor)");
    dlg->ShowMeasureDlg();
    CLxy measured;
    // Status 3 and a result of 0 are both required, so an aborted measurement leaves the set
    // alone. The output tab holds no luminances and takes nothing.
    if (dlg->GetMeasureStatus() == 3 && dlg->GetMesureDataAutoCalced(&measured) == 0 &&
        m_nTab != 2) {
        (m_nTab == 1 ? m_after : m_before) = measured;
        SetAccColorMngFormStatus(true);
        RefreshCIEWnd();
    }
    g_pSenderLogic->SetTestModeForMeasureGamut(m_nSender, testMode, 0);
    // The dialog is owned here and is freed only after the last use of its results.
    delete dlg;
}

// Puts the colour requested by the measuring dialog on the screen as a test mode: pure green (0,
// 255, 0) sends 2 and black sends 0. The last argument is 1 while measuring and 0 when AutoMeasure
// restores the old mode.
void CExactColorWidget::SenderScrColor(QColor colour) {
    if (!g_pSenderLogic) return;
    const int code = colour.red() == 255     ? 1
                     : colour.green() == 255 ? 2
                     : colour.blue() == 255  ? 3
                                             : 0;
    g_pSenderLogic->SetTestModeForMeasureGamut(m_nSender, code, 1);
}
