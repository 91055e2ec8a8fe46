// What the edits, drags, radios, switches and buttons of the advanced
// adjustment dialog do to its gamuts and coefficients.
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <algorithm>
#include <QRadioButton>
#include <QStandardItemModel>

#include "AdvanceAdjustmentDlg.h"
#include "ChromaticityDlgWnd.h"
#include "ConfigData.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomSwitchButton.h"
#include "CustomTableView.h"
#include "GamutCoef.h"
#include "HuecraftGlobal.h"

using namespace huecraft;

// Only the flags are dropped: no gamut point moves and no switch widget is told, so callers
// refresh the display themselves.
void CAdvanceAdjustmentDlg::ClearLocks() {
    for (bool& lock : m_bLock) lock = false;
}

// The real gamut the new coefficients give, in both forms.
void CAdvanceAdjustmentDlg::RealFromCoef() {
    // Only the nine matrix values take part, although the copies and saves of m_fNewCoef carry
    // ten.
    S9FloatCoef k;
    for (int i = 0; i < 9; ++i) k[i] = m_fNewCoef[i];
    G_CalcDstInfo(&m_lxyOri, &k, &m_lxyReal);
    // The last argument gives the direction. It is true after the RGB set has changed, so that the
    // CMY set follows, and false after the CMY set has changed. Passing the wrong one would lose
    // the new points.
    CalRGBWorCMYBrightVal(&m_lxyReal, &m_lxyRealCMY, true);
}

// Takes a snapshot of all three gamuts when an edit starts in the target or the real table, so the
// points from before the edit are still at hand once the typed value arrives.
void CAdvanceAdjustmentDlg::TableEditBefore() {
    for (int c = 0; c < 4; ++c) {
        m_ptOriBeforeEdit[c] = m_lxyOri.GetLxy(c).m_coord;
        m_ptDestBeforeEdit[c] = m_lxyDest.GetLxy(c).m_coord;
        m_ptRealBeforeEdit[c] = m_lxyReal.GetLxy(c).m_coord;
    }
    m_ptDestWhiteBeforeEdit = m_lxyDest.GetLxy(3).m_coord;
    m_ptRealWhiteBeforeEdit = m_lxyReal.GetLxy(3).m_coord;
}

// The kind is 1 for the target table and 2 for the real table, as wired in SetControlConnect. The
// coefficients are recalculated in every case but one: an accepted value in row 1 of the real
// table.
void CAdvanceAdjustmentDlg::TableModifyKillFocus(int kind, QModelIndex cell, float value) {
    if (ChangeRGBWCMYValue(kind, cell.row(), cell.column(), value)) {
        CaculateWhiteColorTmp();
        CalculatePercent();
        // A moved point also gives new coefficients, as a drag does; a typed
        // white luminance has already scaled them.
        if (kind == 1 || cell.row() != 1) CalculateCoef();
    } else {
        CalculateCoef();
    }
    if (kind == 1)
        SetDestTableData();
    else
        SetRealTableData();
    ShowLabels();
}

void CAdvanceAdjustmentDlg::ChangeWndPosition(int key, int point, bool& handled) {
    // Only points 0 to 3 of chart group 256 are taken. On an early return handled keeps the value
    // the sender gave it.
    if (key != 256 || point < 0 || point > 3 || !m_pChromaWnd) return;
    SChromaGroupInfo* group = m_pChromaWnd->GetChromaGroupByIndex(key);
    if (!group) return;
    const CPointEx<float> p = group->Point(point);
    // The dragged point belongs to the set of the current mode, so that set is written first and
    // the other one is derived from it.
    if (m_bRGBMode) {
        m_lxyReal.Setxy(point, SChromCoordinate(p.m_x, p.m_y));
        CalRGBWorCMYBrightVal(&m_lxyReal, &m_lxyRealCMY, true);
    } else {
        m_lxyRealCMY.Setxy(point, SChromCoordinate(p.m_x, p.m_y));
        CalRGBWorCMYBrightVal(&m_lxyReal, &m_lxyRealCMY, false);
    }
    m_nCurIndex = -1;
    CheckBLockRGBWCMY();
    RefreshCIEWnd(false, false);
    SetRealTableData();
    SetDestTableData();
    CaculateWhiteColorTmp();
    CalculatePercent();
    CalculateCoef();
    ShowLabels();
    handled = true;
}

void CAdvanceAdjustmentDlg::EditSlots(int index) {
    // valueChanged fires for values set by code as well as for typed ones. Without these flags,
    // filling the nine boxes would run this slot on a half-filled set.
    if (m_bRefreshing || m_bSettingCoefEdits || index < 0 || index > 8) return;
    // The value is stored before it is checked, so a rejected one stays in m_fNewCoef and the
    // labels are shown for it, while the real gamut, the table and the chart keep their last
    // accepted state.
    m_fNewCoef[index] = float(m_listCoefEdit[index]->value());
    const bool accepted = CheckCoefValue(m_fNewCoef);
    ShowLabels();
    if (!accepted) return;
    RealFromCoef();
    CheckBLockRGBWCMY();
    SetRealTableData();
    RefreshCIEWnd(false, false);
    CalculatePercent();
    ShowLabels();
}

// Radios 0 and 1 switch between the RGB and CMY modes, 2 to 8 load a standard gamut as the target,
// and 9 works on the target as it stands.
void CAdvanceAdjustmentDlg::RadioSlots(int index) {
    if (m_bRefreshing || index < 0 || index > 9) return;
    if (index < 2) {
        const bool rgb = index == 0;
        // A click on a radio that is already checked still emits clicked, and it must not clear
        // the locks or recalculate anything.
        if (rgb == m_bRGBMode) return;
        m_bRGBMode = rgb;
        ClearLocks();
        if (g_pConfigData) g_pConfigData->SetEnableGamutRGB(rgb);
        RefreshControl();
        // RGB mode refreshes the chart three times, with m_nCurIndex at 0, 1 and 2, and leaves it
        // at 2. CMY mode refreshes once with the index as it was.
        if (rgb) {
            for (int c = 0; c < 2; ++c) {
                m_nCurIndex = c;
                RefreshCIEWnd(false, false);
            }
            m_nCurIndex = 2;
        }
        RefreshCIEWnd(false, false);
        CalculateCoef();
        SetCoefEditVal(m_fNewCoef);
        ShowLabels();
        return;
    }
    if (!m_listRadioBtn[index]->isChecked()) return;
    if (index <= 8) SetStandardGamut(index);
    DoTarGamutChanged(true);
    CheckBLockRGBWCMY();
    CaculateWhiteColorTmp();
    CalculatePercent();
    CalculateCoef();
    ClearLocks();
    // The real points set by DoTarGamutChanged are replaced here by the ones the new coefficients
    // give, so the table and the chart agree with the coefficients. This has to follow
    // CalculateCoef.
    RealFromCoef();
    RefreshCIEWnd(false, false);
    SetDestTableData();
    SetRealTableData();
    ShowLabels();
}

void CAdvanceAdjustmentDlg::DoTarGamutChanged(bool withWhite) {
    // Primaries outside the original triangle cannot be mixed from the card's own colours, so
    // DoAdjustmentValue deals with them. Otherwise the three target points are copied unchanged.
    if (IsOutOriTriangle(true)) {
        DoAdjustmentValue();
    } else {
        for (int c = 0; c < 3; ++c) m_lxyReal.Setxy(c, m_lxyDest.GetLxy(c).m_coord);
    }
    if (withWhite) m_lxyReal.Setxy(3, m_lxyDest.GetLxy(3).m_coord);
    CalRGBWorCMYBrightVal(&m_lxyReal, &m_lxyRealCMY, true);
}

void CAdvanceAdjustmentDlg::SwitchButtonSlots(int index) {
    if (m_bRefreshing || index < 0 || index > 6) return;
    // Lock 3 is white and sits between the RGB locks 0 to 2 and the CMY locks 4 to 6, while white
    // is the last switch. For example, switch 4 maps to lock 5 and works on CMY point 1.
    static const int kLockOfSwitch[7] = {0, 1, 2, 4, 5, 6, 3};
    bool& lock = m_bLock[kLockOfSwitch[index]];
    lock = !lock;
    // Switching a lock off leaves the point where it is and only refreshes the table.
    if (!lock) {
        SetRealTableData();
        return;
    }
    if (index == 6) {
        // White is common to both sets, so it is written to each directly and no conversion is
        // needed.
        m_lxyReal.Setxy(3, m_lxyOri.GetLxy(3).m_coord);
        m_lxyRealCMY.Setxy(3, m_lxyOri.GetLxy(3).m_coord);
        m_listSwitchBtn[6]->setOpen(true, true);
        CalculateCoef();
        SetRealTableData();
        ShowLabels();
        return;
    }
    if (index < 3) {
        m_lxyReal.Setxy(index, m_lxyOri.GetLxy(index).m_coord);
        CalRGBWorCMYBrightVal(&m_lxyReal, &m_lxyRealCMY, true);
    } else {
        m_lxyRealCMY.Setxy(index - 3, m_lxyOriCMY.GetLxy(index - 3).m_coord);
        CalRGBWorCMYBrightVal(&m_lxyReal, &m_lxyRealCMY, false);
    }
    RefreshCIEWnd(false, true);
    CaculateWhiteColorTmp();
    CalculatePercent();
    CalculateCoef();
    SetRealTableData();
    ShowLabels();
}

void CAdvanceAdjustmentDlg::PushButtonSlots(int index) {
    if (m_bRefreshing) return;
    switch (index) {
        case 0:
            if (DoImportRealXY()) {
                ClearLocks();
                SetRealTableData();
            }
            break;
        case 1:
            DoExportRealXY();
            break;
        case 2:
            ImportCoef();
            break;
        case 3:
            // ExportCoef returns AMT_NO_FILE when the file dialog is cancelled, so success is
            // announced only for zero.
            if (ExportCoef() == 0)
                Inform(this, QCoreApplication::translate("CAdvanceAdjustmentDlg", "导出成功。"));
            break;
        case 4:
            SetCoefEditVal(m_fCardCoef);
            // All ten values are copied after the boxes are filled, so m_fNewCoef ends up with the
            // card's exact values and not with what the boxes may have rounded.
            std::copy(m_fCardCoef, m_fCardCoef + 10, m_fNewCoef);
            CheckCoefValue(m_fNewCoef);
            RealFromCoef();
            ClearLocks();
            CaculateWhiteColorTmp();
            CalculatePercent();
            RefreshCIEWnd(false, false);
            SetRealTableData();
            ShowLabels();
            break;
        default:
            break;
    }
}

void CAdvanceAdjustmentDlg::ToolButtonSlots(int button, int action) {
    if (m_bRefreshing || button != 0) return;
    // Action 2 saves to all capable cards. Any other action, including the default 0, saves to the
    // selected ones.
    SaveCoef(action == 2);
}

void CAdvanceAdjustmentDlg::SetControlConnect() {
    connect(m_pTableDest, &CCustomTableView::EditEnding, this,
            [this](QModelIndex cell, float value) { TableModifyKillFocus(1, cell, value); });
    connect(m_pTableReal, &CCustomTableView::EditEnding, this,
            [this](QModelIndex cell, float value) { TableModifyKillFocus(2, cell, value); });
    connect(m_pTableDest, &CCustomTableView::EditBefore, this,
            &CAdvanceAdjustmentDlg::TableEditBefore);
    connect(m_pTableReal, &CCustomTableView::EditBefore, this,
            &CAdvanceAdjustmentDlg::TableEditBefore);
    // The slot answers through the handled reference, so it has to run before the emit returns. A
    // queued call could not pass the answer back.
    connect(m_pChromaWnd, &CChromaticityDlgWnd::OnPositionChangeSignal, this,
            &CAdvanceAdjustmentDlg::ChangeWndPosition, Qt::DirectConnection);
    for (int i = 0; i < m_listCoefEdit.size(); ++i)
        connect(m_listCoefEdit[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, i] { EditSlots(i); });
    for (int i = 0; i < m_listRadioBtn.size(); ++i)
        connect(m_listRadioBtn[i], &QRadioButton::clicked, this, [this, i] { RadioSlots(i); });
    for (int i = 0; i < m_listPushBtn.size(); ++i)
        connect(m_listPushBtn[i], &QPushButton::clicked, this, [this, i] { PushButtonSlots(i); });
    for (int i = 0; i < m_listSwitchBtn.size(); ++i)
        connect(m_listSwitchBtn[i], &CCustomSwitchButton::checked, this,
                [this, i] { SwitchButtonSlots(i); });
}
