// The side panel's value adjustments: reset, fine tune, typed values and
// the module size.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

#include "CalibrationGlobal.h"
#include "CalibrationSiderPanelDlg.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "ModuleDataCalibration.h"
#include "Port.h"
#include "ProjectData.h"
#include "ResetCoefDlg.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace calibration;

namespace {
// Tolerates a missing label, so callers need no check of their own.
void Refresh(uint32_t mask, bool relayed) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, relayed, false);
}

// Without a calibration instance the answer is 1, so the panel then acts as it does when editing
// by receiving card.
int EditMode() {
    return CModuleDataCalibration::m_instance ? CModuleDataCalibration::m_instance->m_nEditMode : 1;
}

// Every card a tile holds, keyed for the modified list.
void MarkTile(const CTile* tile, int sender) {
    // A negative first index cannot form a card key, so such a tile is left out.
    if (tile->GetBeginRcvCnnt() < 0) return;
    // A tile that begins at card 4 and holds three cards marks 4, 5 and 6; a single-card tile
    // marks only 4.
    const int n = tile->IsMultiRcvTile() ? tile->GetMultiRcvsCount() : 1;
    for (int k = 0; k < n; ++k)
        g_pCaliBlendlineLogic->AddModifiedRcv(
            CaliCardKey(sender, tile->GetPortIndex(), tile->GetBeginRcvCnnt() + k));
}
}  // namespace

// Needs tool button 0 to exist already. With MenuButtonPopup a click on the button runs the
// default action, and the arrow beside it opens the menu of values.
void CCalibrationSiderPanelDlg::ResetBtnPopMenu() {
    m_pResetAction = new QAction(tr("重置"), this);
    // -1 is not below the limit DealResetCoefAct() tests for, so it reaches ResetData() unchanged
    // and no value dialog appears.
    connect(m_pResetAction, &QAction::triggered, this, [this] { DealResetCoefAct(-1); });
    QToolButton* button = GetToolButton(0);
    button->setDefaultAction(m_pResetAction);
    m_pResetMenu = new QMenu(this);
    m_pResetMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    // tr() is called on a variable below, which lupdate cannot follow, so each text is marked
    // here. The context must match the class name or the lookup fails.
    static const struct {
        const char* text;
        float value;
    } kEntries[] = {
        {QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "重置为 1.00"), 1.0f},
        {QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "重置为 0.85"), 0.85f},
        {QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "重置为 0.80"), 0.80f},
        {QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "重置为 0.75"), 0.75f},
        {QT_TRANSLATE_NOOP("CCalibrationSiderPanelDlg", "重置为 0.70"), 0.70f},
    };
    for (const auto& e : kEntries) {
        const float v = e.value;
        connect(m_pResetMenu->addAction(tr(e.text)), &QAction::triggered, this,
                [this, v] { DealResetCoefAct(v); });
    }
    m_pResetMenu->addSeparator();
    // -2 is below -1, which makes DealResetCoefAct() ask for the value.
    connect(m_pResetMenu->addAction(tr("自定义...")), &QAction::triggered, this,
            [this] { DealResetCoefAct(-2); });
    button->setMenu(m_pResetMenu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
}

void CCalibrationSiderPanelDlg::FineTunnPopMenu() {
    m_pFineMenu = new QMenu(this);
    // The order is significant: the position becomes m_nFineStep, from which DoCoefReduceMagnify()
    // computes the operation. Inserting or moving an entry changes what the later ones do unless
    // EOperation changes with it.
    for (const char* step : {"0.02", "0.01", "0.005", "5%", "2%", "1%", "1/63", "1/255"})
        m_pFineMenu->addAction(step);
    GetCombo(0)->SetMenu(m_pFineMenu, true, true, true);
    GetCombo(0)->SetCurrentIndex(m_nFineStep, false);
    connect(GetCombo(0), &CCustomComboBox::Activated, this, [this](int i) { m_nFineStep = i; });
}

// Applies to what the page edits: the pixel selection by point, the
// selected cards or modules by receiving card.
void CCalibrationSiderPanelDlg::ApplyToSelection(float value, EOperation op) {
    // Not checked for null here; DoCoefReduceMagnify() and DealLineEdits() test it before calling,
    // and a new caller must do the same.
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (EditMode() == 1) {
        if (cali->GetSelType() == 1) {
            SetCoefValueForSelModule(value, op);
        } else if (cali->GetSelType() == 0) {
            SetCoefValueForSelTile(value, op);
        }
    } else {
        // No rectangle is passed, since the logic object holds the pixel selection itself.
        cali->SetValue(value, op);
    }
}

void CCalibrationSiderPanelDlg::DoCoefReduceMagnify(bool lower) {
    if (!g_pCaliBlendlineLogic) return;
    // Op 0 is left for setting a typed value, so raising uses 1 to 8 and lowering 9 to 16. The
    // third entry, "0.005", has step 2 and gives op 3 to raise and 11 to lower.
    const auto op = static_cast<EOperation>(m_nFineStep + 1 + (lower ? 8 : 0));
    ApplyToSelection(0, op);
    g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
    if (EditMode() == 0) {
        Refresh(0x4800, false);
    } else {
        // The card and module setters have already asked for 0xA0000; this mask repeats it and
        // adds 0x800.
        Refresh(0xA0800, true);
    }
}

void CCalibrationSiderPanelDlg::SetCoefValueForSelTile(float value, EOperation op) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || cali->GetSelType() != 0 || !g_pProjectData) return;
    CSender* sender = g_pProjectData->GetCurrentSender();
    if (!sender) return;
    const int s = g_pProjectData->GetCurSenderIndex();
    for (int p = 0; p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        if (!port) break;
        // Filled anew for each port, because card indexes start again at 0 on every port and the
        // key needs both numbers.
        CTileSet numbered;
        port->m_portProject.GetTileSet()->GetTileSetNumberedNormalization(numbered);
        for (int c = 0; c < numbered.GetRcvCount(); ++c) {
            const CTile* t = numbered.GetTileByRcvCnnt(c);
            if (!t) continue;
            // Position of the card inside its tile: for a tile beginning at card 4, card 6 gives
            // 2. Selection and rectangle are looked up by this position, so a tile with several
            // cards can be changed in part.
            const int k = c - t->GetBeginRcvCnnt();
            if (!t->IsRcvSelected(k)) continue;
            cali->SetValue(value, t->GetMultiRcvRect(k), op);
            cali->AddModifiedRcv(CaliCardKey(s, p, c));
        }
    }
    // Done once after all ports, so a large selection does not cause a refresh for each card.
    cali->NormalBlendlineFlagAdd(2);
    Refresh(0xA0000, true);
}

void CCalibrationSiderPanelDlg::SetCoefValueForSelModule(float value, EOperation op) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || cali->GetSelType() != 1 || !g_pProjectData) return;
    QList<QRect>* rects = cali->GetModuleRectArray();
    if (!rects || rects->isEmpty()) return;
    CSender* sender = g_pProjectData->GetCurrentSender();
    const int s = g_pProjectData->GetCurSenderIndex();
    CTileSet all;
    // Without a current sender the values are still written; only the filling of the tile set is
    // skipped.
    if (sender) sender->GetTileSet(all);
    for (const QRect& r : *rects) {
        // Rectangles that are empty or start at a negative position are passed over, and the rest
        // are still handled.
        if (r.left() < 0 || r.top() < 0 || r.width() <= 0 || r.height() <= 0) continue;
        cali->SetValue(value, r, op);
        // QRect::right() is left plus width minus 1, so a module at x 64 with width 64 spans 64 to
        // 127 and has its centre at 95. The first tile containing the centre is taken as the
        // module's owner, and all its cards are marked.
        const QPoint centre((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
        for (int i = 0; i < all.GetCount(); ++i) {
            if (!all.GetTile(i)->GetBound().contains(centre)) continue;
            MarkTile(all.GetTile(i), s);
            break;
        }
    }
    cali->NormalBlendlineFlagAdd(2);
    Refresh(0xA0000, true);
}

void CCalibrationSiderPanelDlg::DealResetCoefAct(float v) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pProjectData) return;
    if (v < -1) {
        CResetCoefDlg dlg(true, this);
        dlg.SetValue(0.85f);
        // Leaving the dialog in another way ends here, before any coefficient is touched.
        if (dlg.exec() != 1) return;
        v = dlg.GetValue();
    }
    // Asked on every path, also after a value was entered in the dialog, because the reset does
    // not stop at the selection.
    if (CCustomMessageBox::information(this, tr("是否需要重置全部的校正系数？"), CMB_OKCancel,
                                       CMB_Ok, 0x7FFFFFFF) != CMB_Ok)
        return;
    cali->ResetData(v);
    if (CSender* sender = g_pProjectData->GetCurrentSender()) {
        CTileSet all;
        sender->GetTileSet(all);
        const int s = g_pProjectData->GetCurSenderIndex();
        // Marks the cards of every tile of the current sender, whatever is selected.
        for (int i = 0; i < all.GetCount(); ++i) MarkTile(all.GetTile(i), s);
    }
    cali->NormalBlendlineFlagAdd(2);
    Refresh(0xA4800, true);
}

void CCalibrationSiderPanelDlg::DealLineEdits(int i) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    if (i == 0 || i == 1) {
        // Modules picked under the old size no longer fit the new grid, so their selection is
        // dropped first. Editing either box applies width and height together.
        cali->CancelAllModuleSel();
        cali->SetModuleSize(QSize(int(GetSpin(0)->value()), int(GetSpin(1)->value())), 1);
        cali->CancelAllSel(true);
        Refresh(0x5000, false);
        return;
    }
    // Returns for a nested call made while the guard is set, and for a cleared box, which holds no
    // number to apply.
    if (i != 2 || m_nCoefGuard != 0 || GetSpin(2)->text().isEmpty()) return;
    const float v = float(GetSpin(2)->value());
    if (v > 1.0001f) {
        m_nCoefGuard = 2;
        GetSpin(2)->setValue(1.0);
    }
    if (EditMode() == 1) {
        ApplyToSelection(v, static_cast<EOperation>(0));
    } else {
        cali->SetValue(v, static_cast<EOperation>(0));
        // Marking and refreshing need a real selection rectangle; without one the call ends after
        // SetValue().
        const QRect sel = cali->GetRectSel();
        if (sel.left() >= 0 && sel.top() >= 0 && sel.width() > 0 && sel.height() > 0) {
            AddModifiedTile(sel);
            cali->NormalBlendlineFlagAdd(2);
            Refresh(0x80000, false);
            Refresh(0x4000, false);
        }
    }
    m_nCoefGuard = 0;
}

void CCalibrationSiderPanelDlg::AddModifiedTile(QRect r) {
    if (!g_pProjectData || !g_pCaliBlendlineLogic) return;
    CSender* sender = g_pProjectData->GetCurrentSender();
    if (!sender) return;
    const int s = g_pProjectData->GetCurSenderIndex();
    for (int p = 0; p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        if (!port) break;
        const CTileSet* tiles = port->m_portProject.GetTileSet();
        for (int c = 0; c < tiles->GetRcvCount(); ++c) {
            if (!tiles->GetRectByRcvCnntIndex(c).intersects(r)) continue;
            g_pCaliBlendlineLogic->AddModifiedRcv(CaliCardKey(s, p, c));
            return;
        }
    }
}

void CCalibrationSiderPanelDlg::ResetModuleSize() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || cali->IsMoudleValid()) return;
    // Set first as a fallback, so a size exists even when there is no sender or no port has a
    // suitable tile. A size that is already valid never gets this far.
    cali->SetModuleSize(QSize(64, 64), 0);
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    for (int p = 0; sender && p < sender->GetPortCount(); ++p) {
        CPort* port = sender->GetPort(p);
        if (!port) break;
        const CTile* t = port->m_portProject.GetTileSet()->GetTileByConnection(0);
        // A port without such a tile is skipped, while a null port ends the search.
        if (!t) continue;
        // Half the tile in each direction, rounded down: a 128 by 256 tile gives modules of 64 by
        // 128. The first tile found decides, and later ports are not looked at.
        cali->SetModuleSize(QSize(t->GetWidth() / 2, t->GetHeight() / 2), 0);
        return;
    }
}
