/*
 * Shows one of four colour pages beside a column of exclusive buttons. A button's place in
 * m_buttons, its id in the group and the index of its page in m_pages are the same number, and
 * that is how a click finds its page in DealLabelBtn. Only page 0 is made at construction;
 * RefreshWindow asks the module data which other items are offered, makes their pages on demand,
 * and picks the page to show. It ends by having SetControlRect rebuild the whole layout, since the
 * set of pages may have grown.
 */
#include "AdvColorAdjWidget.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>

#include "3DLUT.h"
#include "AdvColorItemBtn.h"
#include "ColorCube.h"
#include "ColorCurve.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "ExactColorWidget.h"
#include "ModuleDataControl.h"

namespace {
const QString kIconDir = ":/Control/AdvColorAdj/";
}  // namespace

CAdvColorAdjWidget::CAdvColorAdjWidget(QWidget* parent) : CBaseWidget(parent) {
    setFixedSize(1160, 650);
    // Corners 12 pixels round: the rectangle from (12, 12) to (23, 23).
    setBackGroundColor(QColor("#262626"), 0, QRect(QPoint(12, 12), QPoint(23, 23)));
    setStyleSheet("*{outline:0px;}");
    InitControl();
    connect(m_pGroup, &QButtonGroup::idClicked, this, &CAdvColorAdjWidget::DealLabelBtn);
}

void CAdvColorAdjWidget::InitControl() {
    struct SItem {
        QString text;
        const char* icon;
    };
    // The position in this table becomes the group id and the page index. RefreshWindow addresses
    // items 1, 2 and 3 by number, so a new order here needs the same change there.
    const SItem items[4] = {{tr("精确颜色管理"), "ExactColor.svg"},
                            {tr("颜色魔方"), "ColorCube.svg"},
                            {tr("颜色曲线"), "ColorCurve.svg"},
                            {"3D LUT", "3DLUT.svg"}};
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        auto* b = new CAdvColorItemBtn(items[i].text, kIconDir + items[i].icon, this);
        m_pGroup->addButton(b, i);
        m_buttons << b;
    }
    // The list gets all four places now, with null for pages not made yet. Code that walks m_pages
    // therefore has to test each entry.
    m_pages << GetWidget(0) << nullptr << nullptr << nullptr;
    // A programmatic check does not emit idClicked, so this selects the first item without running
    // DealLabelBtn.
    m_buttons[0]->setChecked(true);
    m_pTitle = new CCustomLabel(tr("高级颜色设置"), this);
    m_pTitle->setStyleSheet(
        GetFontStyleSheet("QLabel{background:transparent; color: white;}", "QLabel", 18));
}

void CAdvColorAdjWidget::SetConnection() {
    connect(m_pGroup, &QButtonGroup::idClicked, this, &CAdvColorAdjWidget::DealLabelBtn);
}

CBaseWidget* CAdvColorAdjWidget::GetWidget(int index) {
    return index == 0 ? new CExactColorWidget(this) : nullptr;
}

// Hides the other pages before the chosen one is refreshed. An index outside the list hides them
// all and refreshes nothing.
void CAdvColorAdjWidget::DealLabelBtn(int index) {
    for (int i = 0; i < m_pages.size(); ++i)
        if (m_pages[i]) m_pages[i]->setVisible(i == index);
    if (index >= 0 && index < m_pages.size() && m_pages[index]) m_pages[index]->RefreshWindow();
}

// Orientation 2 gives a vertical line, any other value a horizontal one. The object name is what
// SetControlRect searches for when it clears old lines, so the two must agree. The line is two
// pixels thick because it is drawn as two one-pixel borders, one black and one #303030.
QFrame* CAdvColorAdjWidget::GetOneLine(int orientation, int length) {
    auto* line = new QFrame(GetContent());
    line->setObjectName("Line");
    line->raise();
    if (orientation == 2) {
        line->setFrameShape(QFrame::VLine);
        line->setFixedWidth(2);
        line->setFixedHeight(length);
        line->setStyleSheet(
            "QFrame{background:transparent; border:0px; border-right:1px solid "
            "#303030; border-left: 1px solid  black;}");
    } else {
        line->setFrameShape(QFrame::HLine);
        line->setFixedHeight(2);
        line->setFixedWidth(length);
        line->setStyleSheet(
            "QFrame{background:transparent; border:0px; border-bottom:1px solid "
            "#303030; border-top: 1px solid  black;}");
    }
    return line;
}

void CAdvColorAdjWidget::RefreshWindow() {
    // Without module data the three optional items count as not offered, which leaves the exact
    // colour item.
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    const bool lut = data && data->IsShow3DLUTButton();
    const bool cube = data && data->IsShowColorCubeLabel();
    const bool curve = data && data->IsShowColorCurveLabel();
    m_buttons[3]->setVisible(lut);
    m_buttons[1]->setVisible(cube);
    m_buttons[2]->setVisible(curve);
    if (lut && !m_pages[3]) m_pages[3] = new C3DLUT(this);
    if (cube && !m_pages[1]) m_pages[1] = new CColorCube(this);
    if (curve && !m_pages[2]) m_pages[2] = new CColorCurve(this);
    for (int i = 0; i < 4; ++i) {
        if (m_buttons[i]->isChecked() && !m_buttons[i]->isVisible()) {
            // The group is exclusive, so checking item 0 unchecks the hidden one. No second item
            // can be checked, hence the break.
            m_buttons[0]->setChecked(true);
            break;
        }
    }
    for (int i = 0; i < 4; ++i) {
        // A page that was made earlier stays in the list when its item is no longer offered; it is
        // only hidden here.
        if (!m_pages[i]) continue;
        const bool show = m_buttons[i]->isChecked() && m_buttons[i]->isVisible();
        m_pages[i]->setVisible(show);
        if (show) m_pages[i]->RefreshWindow();
    }
    SetControlRect();
}

void CAdvColorAdjWidget::SetControlRect() {
    // GetOneLine makes a new line at each rebuild, so without this the old ones would pile up.
    for (QFrame* line : findChildren<QFrame*>("Line")) {
        line->hide();
        delete line;
    }
    // A widget takes only one layout, so the old one has to go before the new one is made.
    // Deleting a layout leaves the widgets it arranged alive.
    delete layout();
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addStretch();
    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->addSpacing(20);
    column->addWidget(m_pTitle, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    // The title is as wide as the column may have to be (English runs longer).
    m_pTitle->ensurePolished();
    // The 190 is the normal button width already contained in the page's 1160. If the widest
    // button or title needs 230, the page becomes 1160 + 230 - 190 = 1200 wide.
    int columnWidth = qMax(190, m_pTitle->sizeHint().width());
    for (CAdvColorItemBtn* b : m_buttons) {
        column->addWidget(b);
        columnWidth = qMax(columnWidth, b->width());
    }
    column->addStretch();
    // The page grows by what a wider button column needs.
    setFixedWidth(1160 + columnWidth - 190);
    box->addLayout(column);
    box->addStretch();
    box->addWidget(GetOneLine(2, 650));
    box->addSpacing(-1);
    for (CBaseWidget* page : m_pages)
        if (page) box->addWidget(page);
}
