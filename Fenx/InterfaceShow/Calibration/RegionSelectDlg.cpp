/*
 * Builds one dialog in three forms from the same four number fields, hiding the pair a form
 * doesn't need. The screen size is read first because the label and the field ranges depend on it;
 * the controls are then created, styled, connected and laid out in that order. Once connected,
 * each text change, typed or set by code, runs through KeepOnScreen, so the setters are limited in
 * the same way as the user. The getters read the fields afresh and store the result in the
 * members.
 */
#include "RegionSelectDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "CalibrationGlobal.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "ICaliBlendlineLogic.h"
#include "StyleSheetDefine.h"

using namespace calibration;

namespace {
// Indexes into m_spins. The caption of a field sits one higher in m_labels, where 0 is the screen
// size line.
enum { kX = 0, kY = 1, kW = 2, kH = 3 };
}  // namespace

// Without the blendline logic the label shows 0 x 0 and both limits stay 1, so the fields can hold
// nothing but 1.
CRegionSelectDlg::CRegionSelectDlg(bool startPoint, bool region, QWidget* parent, bool block)
    : CCustomDialog(parent, false), m_bStartPoint(startPoint), m_bRegion(region), m_bBlock(block) {
    if (g_pCaliBlendlineLogic) {
        m_screen =
            QSize(g_pCaliBlendlineLogic->GetScrnWidth(), g_pCaliBlendlineLogic->GetScrnHeight());
        // The fields keep a range of at least one point; the label shows
        // the screen as the logic has it.
        m_nWidth = qMax(1, m_screen.width());
        m_nHeight = qMax(1, m_screen.height());
    }
    setFocusPolicy(Qt::ClickFocus);
    // InitControl fills the lists that the other three index. The first values are set before
    // InitConnection, so they don't set off KeepOnScreen.
    InitControl();
    InitControlStyle();
    InitConnection();
    SetControlRect();
}

QString CRegionSelectDlg::GetControlStr(int index, enControlType type) {
    if (type == enLabel) {
        switch (index) {
            case 0:
                return tr("屏幕大小: %1 x %2");
            case 1:
                return "X";
            case 2:
                return "Y";
            case 3:
                return tr("宽");
            case 4:
                return tr("高");
            default:
                return {};
        }
    }
    if (type == enPushButton) {
        if (index == 0) return tr("确定");
        if (index == 1) return tr("取消");
    }
    return {};
}

void CRegionSelectDlg::InitControl() {
    for (int i = 0; i < 5; ++i) m_labels << new CCustomLabel(this);
    m_labels[0]->setText(GetControlStr(0, enLabel).arg(m_screen.width()).arg(m_screen.height()));
    for (int i = 1; i < 5; ++i) {
        m_labels[i]->setText(GetControlStr(i, enLabel));
        m_labels[i]->setFixedSize(40, 24);
    }
    for (int i = 0; i < 4; ++i) {
        auto* spin = new CCustomSpinBox(0, this);
        spin->setFixedSize(60, 24);
        m_spins << spin;
    }
    m_pButtonBar = new CCustomLabel(this);
    m_pButtonBar->setFixedHeight(38);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(GetControlStr(i, enPushButton), m_pButtonBar);
        b->setFixedSize(70, 24);
        m_buttons << b;
    }
}

void CRegionSelectDlg::InitControlStyle() {
    // The block flag wins over the region flag, and the start point title is what remains.
    setWindowTitle(m_bBlock ? tr("分块设置") : (m_bRegion ? tr("区域信息") : tr("起点位置")));
    setFixedSize(300, m_bRegion ? 160 : 125);
    m_spins[kX]->SetMinMax(1, m_nWidth);
    m_spins[kY]->SetMinMax(1, m_nHeight);
    m_spins[kW]->SetMinMax(1, m_nWidth);
    m_spins[kH]->SetMinMax(1, m_nHeight);
    for (CCustomSpinBox* s : m_spins) s->setValue(1);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (CCustomLabel* l : m_labels) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(label);
    }
    m_pButtonBar->setStyleSheet("QLabel{background:rgb(40,40,40);border:0px;}");
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : m_buttons) b->setStyleSheet(button);
    // Hidden fields still count in KeepOnScreen. They stay at 1 unless a setter changes them, so a
    // lone X may run up to the full width and a lone block width may fill the screen.
    if (m_bBlock) {
        for (int i : {1, 2}) m_labels[i]->hide();
        m_spins[kX]->hide();
        m_spins[kY]->hide();
    } else if (m_bStartPoint) {
        for (int i : {3, 4}) m_labels[i]->hide();
        m_spins[kW]->hide();
        m_spins[kH]->hide();
    }
}

void CRegionSelectDlg::InitConnection() {
    // A correction made in KeepOnScreen changes the text and so comes back here once more; the
    // limit then holds and the chain ends.
    for (int i = 0; i < 4; ++i)
        connect(m_spins[i], &QDoubleSpinBox::textChanged, this, [this, i] { KeepOnScreen(i); });
    connect(m_buttons[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(m_buttons[1], &QPushButton::clicked, this, &QDialog::reject);
}

void CRegionSelectDlg::SetControlRect() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);
    column->addSpacing(10);
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_labels[0]);
    top->addStretch();
    column->addLayout(top);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    // Each logical column takes two grid columns, the caption at col * 2 and its field right after
    // it.
    auto cell = [&](int row, int col, int label, int spin) {
        grid->addWidget(m_labels[label], row, col * 2);
        grid->addWidget(m_spins[spin], row, col * 2 + 1);
    };
    if (m_bRegion) {
        cell(0, 0, 1, kX);
        cell(0, 1, 3, kW);
        cell(1, 0, 2, kY);
        cell(1, 1, 4, kH);
    } else if (m_bBlock) {
        cell(0, 0, 3, kW);
        cell(0, 1, 4, kH);
    } else {
        cell(0, 0, 1, kX);
        cell(0, 1, 2, kY);
    }
    column->addLayout(grid);
    auto* bar = new QHBoxLayout(m_pButtonBar);
    bar->setContentsMargins(3, 3, 3, 3);
    bar->addWidget(m_buttons[0]);
    bar->addWidget(m_buttons[1]);
    column->addWidget(m_pButtonBar);
}

// The spin box holds a double; the cast drops any fraction.
int CRegionSelectDlg::Field(int index) const {
    return static_cast<int>(m_spins[index]->value());
}

void CRegionSelectDlg::SetField(int index, int value) {
    m_spins[index]->setValue(value);
}

// X + width - 1 stays within the screen width, Y + height - 1 within its
// height; the field just typed gives way.
void CRegionSelectDlg::KeepOnScreen(int field) {
    switch (field) {
        case kX:
            // With a width of 1920 and W at 100, X may reach 1821, as 1821 + 100 - 1 = 1920. W
            // never exceeds m_nWidth, so the limit never falls below 1.
            if (Field(kX) > m_nWidth + 1 - Field(kW)) SetField(kX, m_nWidth + 1 - Field(kW));
            break;
        case kY:
            if (Field(kY) > m_nHeight + 1 - Field(kH)) SetField(kY, m_nHeight + 1 - Field(kH));
            break;
        case kW:
            if (Field(kW) > m_nWidth + 1 - Field(kX)) SetField(kW, m_nWidth + 1 - Field(kX));
            break;
        case kH:
            if (Field(kH) > m_nHeight + 1 - Field(kY)) SetField(kH, m_nHeight + 1 - Field(kY));
            break;
        default:
            break;
    }
}

void CRegionSelectDlg::SetStartPt(int x, int y) {
    m_ptStart = QPoint(x, y);
    SetField(kX, x);
    SetField(kY, y);
}

QPoint CRegionSelectDlg::GetStartPt() {
    m_ptStart = QPoint(Field(kX), Field(kY));
    return m_ptStart;
}

// X and Y go in first, while a fresh dialog still has width and height at 1, so the position isn't
// cut; the size then gives way to the position. Near the right edge of a 1920 screen, X 1901 with
// width 50 ends as width 20.
void CRegionSelectDlg::SetSelRect(QRect rect) {
    m_rcRegion = rect;
    SetField(kX, rect.left());
    SetField(kY, rect.top());
    SetField(kW, rect.right() - rect.left() + 1);
    SetField(kH, rect.bottom() - rect.top() + 1);
}

// Both corners are inclusive: X 11 and width 5 give left 11 and right 15.
QRect CRegionSelectDlg::GetSelectRegion() {
    const int x = Field(kX), y = Field(kY);
    m_rcRegion = QRect(QPoint(x, y), QPoint(x + Field(kW) - 1, y + Field(kH) - 1));
    return m_rcRegion;
}

// The stored rectangle keeps its top left corner and only its far edges move.
void CRegionSelectDlg::SetBlockSize(QSize size) {
    m_rcRegion.setRight(m_rcRegion.left() + size.width() - 1);
    m_rcRegion.setBottom(m_rcRegion.top() + size.height() - 1);
    SetField(kW, size.width());
    SetField(kH, size.height());
}

// GetSelectRegion is called for its side effect of bringing m_rcRegion up to date with the fields.
QSize CRegionSelectDlg::GetBlockSize() {
    GetSelectRegion();
    return QSize(Field(kW), Field(kH));
}
