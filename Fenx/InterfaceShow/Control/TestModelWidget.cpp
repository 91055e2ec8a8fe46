/*
 * Shows a grid of exclusive pattern buttons and a custom colour with three value boxes, and sends
 * each choice to the target senders. User input travels from a button or box through the connected
 * handlers to the sender logic. RefreshWindow goes the other way: it reads the state of one sender
 * and puts it into the controls without sending it back. The button index, the table row and the
 * pattern's enum value have to be the same number for both directions to agree.
 */
#include "TestModelWidget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomSpinBox.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// The enum values serve as indices, so the custom pattern has to stay the last one: the loops up
// to kCustom cover just the fixed patterns.
constexpr int kPatterns = E_TEST_MODE_Custom + 1;
constexpr int kCustom = E_TEST_MODE_Custom;

// Button i shows pattern i.
struct SPattern {
    EnPrcZTestMode mode;
    const char* tip;
    const char* icon;
};
// Row i must hold the mode whose value is i. A click sends the mode of row i, while RefreshWindow
// lights the button whose index is the reported mode. The tips are only marked for translation
// here; InitControl translates them when it creates the buttons. The custom row has no icon
// because UpdateCustomerBtn fills its button with the colour itself.
const SPattern kPatternTable[kPatterns] = {
    {E_TEST_MODE_Cancel, QT_TRANSLATE_NOOP("CTestModelWidget", "正常显示"), "normal"},
    {E_TEST_MODE_Red, QT_TRANSLATE_NOOP("CTestModelWidget", "红"), "red"},
    {E_TEST_MODE_Green, QT_TRANSLATE_NOOP("CTestModelWidget", "绿"), "green"},
    {E_TEST_MODE_Blue, QT_TRANSLATE_NOOP("CTestModelWidget", "蓝"), "blue"},
    {E_TEST_MODE_White, QT_TRANSLATE_NOOP("CTestModelWidget", "白"), "white"},
    {E_TEST_MODE_VertLine, QT_TRANSLATE_NOOP("CTestModelWidget", "水平移动竖条"), "h_moveLine"},
    {E_TEST_MODE_HoriLine, QT_TRANSLATE_NOOP("CTestModelWidget", "垂直移动横条"), "v_moveLine"},
    {E_TEST_MODE_LeftDiagonal, QT_TRANSLATE_NOOP("CTestModelWidget", "垂直移动左斜条"),
     "left_moveLine"},
    {E_TEST_MODE_RightDiagonal, QT_TRANSLATE_NOOP("CTestModelWidget", "垂直移动右斜条"),
     "right_moveLine"},
    {E_TEST_MODE_DownWhite, QT_TRANSLATE_NOOP("CTestModelWidget", "下移白方格"), "down_moveGrid"},
    {E_TEST_MODE_ShadowRed, QT_TRANSLATE_NOOP("CTestModelWidget", "渐变红"), "gradientRed"},
    {E_TEST_MODE_ShadowGreen, QT_TRANSLATE_NOOP("CTestModelWidget", "渐变绿"), "gradientGreen"},
    {E_TEST_MODE_ShadowBlue, QT_TRANSLATE_NOOP("CTestModelWidget", "渐变蓝"), "gradientBlue"},
    {E_TEST_MODE_ShadowWhite, QT_TRANSLATE_NOOP("CTestModelWidget", "渐变白"), "gradientWhite"},
    {E_TEST_MODE_Black, QT_TRANSLATE_NOOP("CTestModelWidget", "黑"), "black"},
    {E_TEST_MODE_Custom, QT_TRANSLATE_NOOP("CTestModelWidget", "自定义"), nullptr},
};

// Fixed part of the custom button's style; UpdateCustomerBtn puts the rule with the current colour
// in front of it.
const char kCustomRules[] =
    "QToolButton{border:4px solid rgb(116,116,116); border-radius:5px;}"
    "QToolButton:pressed{padding:0px;}"
    "QToolButton:checked:enabled{padding:0px; border:4px solid rgb(0,162,255);}"
    "QToolButton:disabled{border:none;}";

// The instance has to exist before a click or a refresh, since the callers use the result
// directly.
CModuleDataControl* Data() {
    return CModuleDataControl::m_pInstance;
}
}  // namespace

CTestModelWidget::CTestModelWidget(QWidget* parent)
    : CBaseWidget(":/Control/GeneralSet/test.svg", tr("测试模式"), parent, false) {
    InitControl();
    SetControlRect();
    SetConnection();
}

void CTestModelWidget::InitControl() {
    QWidget* content = GetContent();
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    for (int i = 0; i < kPatterns; ++i) {
        auto* b = new QToolButton(content);
        b->setCheckable(true);
        b->setFixedSize(50, 50);
        b->setToolTip(tr(kPatternTable[i].tip));
        if (kPatternTable[i].icon)
            b->setStyleSheet(
                QString("QToolButton{qproperty-icon:url(:/Control/GeneralSet/TestMode/%1.svg); "
                        "background:rgb(90,90,90); border:4px solid rgb(116,116,116); "
                        "border-radius:5px;}"
                        "QToolButton:hover{background:rgb(153,153,153);}"
                        "QToolButton:pressed{background:rgb(153,153,153);}"
                        "QToolButton:checked:enabled{border:4px solid rgb(0,162,255); "
                        "background:rgb(183,183,183); padding:0px;}"
                        "QToolButton:disabled{border:none;}")
                    .arg(kPatternTable[i].icon));
        // The group makes the buttons exclusive, the custom one included, and the id is the
        // pattern's index.
        m_pGroup->addButton(b, i);
        m_buttons << b;
    }
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (const char* name : {"R", "G", "B"}) {
        auto* l = new QLabel(name, content);
        l->setFixedWidth(12);
        l->setStyleSheet(label);
        m_labels << l;
        auto* box = new CCustomSpinBox(0, content);
        box->setFixedWidth(50);
        // The range of one colour channel; RefreshWindow limits a sender's reply to the same
        // range.
        box->SetMinMax(0, 255);
        m_boxes << box;
    }
}

void CTestModelWidget::SetControlRect() {
    auto* column = new QVBoxLayout(GetContent());
    column->setSpacing(8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(0, 0, 0, 0);
    // Five buttons a row: pattern 7 goes to row 1, column 2. The custom button is left out and
    // gets a line of its own with the boxes.
    for (int i = 0; i < kCustom; ++i) grid->addWidget(m_buttons[i], i / 5, i % 5);
    auto* custom = new QHBoxLayout;
    custom->setSpacing(0);
    custom->setContentsMargins(0, 0, 0, 0);
    custom->addWidget(m_buttons[kCustom]);
    custom->addStretch();
    for (int c = 0; c < 3; ++c) {
        if (c > 0) custom->addSpacing(24);
        custom->addWidget(m_labels[c]);
        custom->addWidget(m_boxes[c]);
    }
    column->addLayout(grid);
    column->addLayout(custom);
}

// The buttons use clicked, which setChecked does not emit, so RefreshWindow can light a button
// without sending a pattern.
void CTestModelWidget::SetConnection() {
    for (int i = 0; i < kCustom; ++i)
        connect(m_buttons[i], &QToolButton::clicked, this, [this, i](bool checked) {
            // A click on the button that is already lit still arrives as checked, so the pattern
            // is sent again.
            if (!checked || !g_pSenderLogic) return;
            // The exclusive group has already moved the check mark, so the boxes are switched off
            // here when the custom pattern is left.
            CheckSpinBoxStatus();
            QVector<int> targets;
            const int count = Data()->GetSendTargets(targets);
            // A negative count is passed on with a null list; otherwise the list holds the
            // targets.
            g_pSenderLogic->SetTestMode(count < 0 ? nullptr : targets.data(), count,
                                        kPatternTable[i].mode, true);
        });
    connect(m_buttons[kCustom], &QToolButton::clicked, this, [this](bool checked) {
        if (!checked) return;
        CheckSpinBoxStatus();
        SendCustom();
    });
    // Each edit of a box recolours the button and sends all three channels, as the sender call
    // takes the whole colour.
    for (CCustomSpinBox* box : m_boxes)
        connect(box, &QDoubleSpinBox::textChanged, this, [this] {
            UpdateCustomerBtn(int(m_boxes[0]->value()), int(m_boxes[1]->value()),
                              int(m_boxes[2]->value()));
            SendCustom();
        });
}

void CTestModelWidget::SendCustom() {
    if (!g_pSenderLogic) return;
    QVector<int> targets;
    const int count = Data()->GetSendTargets(targets);
    g_pSenderLogic->SetCustomTestRGB(count < 0 ? nullptr : targets.data(), count,
                                     int(m_boxes[0]->value()), int(m_boxes[1]->value()),
                                     int(m_boxes[2]->value()), false);
}

void CTestModelWidget::ShowCustomControls(bool show) {
    m_buttons[kCustom]->setVisible(show);
    for (QLabel* l : m_labels) l->setVisible(show);
    for (CCustomSpinBox* b : m_boxes) b->setVisible(show);
}

// Puts a colour on the custom button and into the boxes; 255, 0, 128 gives the rule "background:
// rgb(255, 0, 128);". It sends nothing itself, so both the edit handler and RefreshWindow can use
// it.
void CTestModelWidget::UpdateCustomerBtn(int red, int green, int blue) {
    const QString style =
        QString("QToolButton{background: rgb(%1, %2, %3);}").arg(red).arg(green).arg(blue) +
        kCustomRules;
    const int values[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c) {
        // Without the block, setValue would emit textChanged, whose handler calls this method
        // again and sends a colour that is only half written. The former state is put back instead
        // of a plain false, in case the box was blocked already.
        const bool blocked = m_boxes[c]->blockSignals(true);
        m_boxes[c]->setValue(values[c]);
        m_boxes[c]->blockSignals(blocked);
    }
    QToolButton* b = m_buttons[kCustom];
    b->setStyleSheet(style);
    b->style()->unpolish(b);
    b->style()->polish(b);
}

// The boxes can be edited only while the custom pattern is the chosen one. Call it after the check
// mark has moved.
void CTestModelWidget::CheckSpinBoxStatus() {
    const bool on = m_buttons[kCustom]->isChecked();
    for (CCustomSpinBox* b : m_boxes) b->setEnabled(on);
}

int CTestModelWidget::ButtonSide(int w) {
    if (w < 350) return 40;
    if (w < 430) return (w - 100) / 5;
    return 50;
}

void CTestModelWidget::resizeEvent(QResizeEvent* event) {
    CBaseWidget::resizeEvent(event);
    const int side = ButtonSide(GetContent()->width());
    for (QToolButton* b : m_buttons) {
        b->setFixedSize(side, side);
        // The icon leaves five pixels on each side for the border: a 50 pixel button gets a 40
        // pixel icon.
        b->setIconSize(QSize(side - 10, side - 10));
    }
}

void CTestModelWidget::RefreshWindow() {
    const bool editable = Data()->IsEditable();
    setVisible(Data()->IsShowTestModeWidget());
    // isVisible is also false while a parent is hidden, so no sender is asked for its state until
    // the panel can be seen.
    if (!isVisible()) return;
    for (QWidget* w : findChildren<QWidget*>()) w->setEnabled(editable);
    // Stays -1 without sender logic, so an index of 0 or more below also proves that
    // g_pSenderLogic is set.
    int index = -1;
    if (g_pSenderLogic) {
        // With the node for all processors selected, the first online sender comes from the sender
        // logic instead of from the selection.
        if (g_pRuntimeData && g_pRuntimeData->GetCurSelectNode().nodeType == EnAllProcessorNode)
            index = g_pSenderLogic->GetFirstONScIndex();
        else
            index = Data()->GetSelFirstOnScIndex();
    }
    const int mode = index >= 0 ? g_pSenderLogic->GetTestmode(index) : int(E_TEST_MODE_Cancel);
    const bool custom = index >= 0 && g_pSenderLogic->IsSupportCustomTestPatterns(index);
    ShowCustomControls(custom);
    // A mode outside the table leaves the button lit that was lit before.
    if (mode >= 0 && mode < kPatterns) m_buttons[mode]->setChecked(true);
    if (!custom) return;
    // Zeroed first, so a call that fills nothing in shows black instead of random values.
    SHwCustomerRGB rgb{};
    g_pSenderLogic->GetCustomTestRGB(index, rgb);
    // A sender's reply may hold anything; the boxes take 0 to 255.
    UpdateCustomerBtn(int(qMin(rgb.red, 255u)), int(qMin(rgb.green, 255u)),
                      int(qMin(rgb.blue, 255u)));
    // Runs last because the loop above enabled all children and the check mark may have moved
    // since.
    CheckSpinBoxStatus();
}
