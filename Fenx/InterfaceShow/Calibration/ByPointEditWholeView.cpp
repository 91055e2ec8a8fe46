/*
 * Puts nine component buttons above the by-point table and keeps both in step with the logic
 * object. A click stores the component in the logic first and then refreshes the table, which
 * reads its values from there. Refreshes from outside go the other way: the buttons and the
 * table's selection are set from the logic's state. Hiding the page drops the selection on both
 * sides.
 */
#include "ByPointEditWholeView.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ByPointEditViewDlg.h"
#include "CalibrationGlobal.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"

using namespace calibration;

namespace {
// The position is the button id, group * 3 + place: id 5 is "Gb" and takes colour 5 / 3 = 1. The
// ids 0, 4 and 8 are the ones kept without chroma.
const char* const kTexts[9] = {"Rr", "Rg", "Rb", "Gr", "Gg", "Gb", "Br", "Bg", "Bb"};
const char* const kColours[3] = {"rgb(205,35,35)", "rgb(86,173,104)", "rgb(86,116,173)"};
}  // namespace

CByPointEditWholeView::CByPointEditWholeView(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(17, 17, 17));
    setPalette(pal);
    // Without this the widget would not paint the palette's window brush.
    setAutoFillBackground(true);
    InitControl();
    SetControlRect();
    // idClicked answers clicks only, so the setChecked call in UpdateControlStatus does not come
    // back as a new choice.
    connect(m_pGroup, &QButtonGroup::idClicked, this, &CByPointEditWholeView::ButtonClicked);
    connect(this, &CByPointEditWholeView::SignalSelRegion, m_pTable,
            &CByPointEditViewDlg::SetSelRegion);
}

void CByPointEditWholeView::InitControl() {
    m_pTable = new CByPointEditViewDlg(this);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    for (int i = 0; i < 9; ++i) {
        auto* b = new QPushButton(kTexts[i], this);
        b->setCheckable(true);
        b->setFixedSize(50, 20);
        const QString c = kColours[i / 3];
        b->setStyleSheet(
            "QPushButton{color:white;background:transparent; border-radius:4px; border:1px "
            "solid rgb(100, 100, 100);}QPushButton:hover{border:1px solid "
            "white;}QPushButton:pressed{background:" +
            c + "; }QPushButton:checked{background:" + c + "; border-color:rgb(150, 150, 150); }");
        m_pGroup->addButton(b, i);
        m_listButtons << b;
    }
}

void CByPointEditWholeView::SetControlRect() {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < 9; ++i) {
        row->addWidget(m_listButtons[i]);
        if (i % 3 == 2) row->addSpacing(5);
    }
    row->addStretch();
    column->addLayout(row);
    column->addWidget(m_pTable);
}

void CByPointEditWholeView::ButtonClicked(int id) {
    if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->SetShowColor(id);
    m_pTable->RefreshWindow();
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x20800, false, false, false);
}

// Without chroma just the buttons 0, 4 and 8 remain, renamed R, G and B. All buttons are set by
// the first loop, then those three are shown in either case.
void CByPointEditWholeView::UpdateControlStatus() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    const bool chroma = cali && cali->GetChroma();
    for (int i = 0; i < 9; ++i) m_listButtons[i]->setVisible(chroma);
    const char* rgb[3] = {"R", "G", "B"};
    for (int k = 0; k < 3; ++k) {
        m_listButtons[k * 4]->setText(chroma ? kTexts[k * 4] : rgb[k]);
        m_listButtons[k * 4]->show();
    }
    // value() gives null for an id outside the list, and then the checked button stays as it is.
    if (QPushButton* b = m_listButtons.value(cali ? cali->GetShowColor() : 0)) b->setChecked(true);
}

void CByPointEditWholeView::RefreshWindow(bool) {
    ++m_nRefreshes;
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (cali) {
        const QRect r = cali->GetRectSel();
        // QRect corners are inclusive, so an empty rectangle has right < left. The table must then
        // drop its selection as well.
        if (r.left() > r.right() || r.top() > r.bottom()) m_pTable->clearSelection();
    }
    UpdateControlStatus();
    m_pTable->RefreshWindow();
}

void CByPointEditWholeView::hideEvent(QHideEvent* event) {
    m_pTable->clearSelection();
    // Clearing the table reports an empty rectangle only if something was selected there; this
    // call covers the other case.
    if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->SetSelRectEmpty();
    QWidget::hideEvent(event);
}
