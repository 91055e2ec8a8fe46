/*
 * Shows the setting tabs that suit the selected sender and announces, through ShowSettingWidget,
 * which page to open. A click records the tab and starts the underline's slide, and the page is
 * announced when that slide finishes. A refresh works without a slide: UpdateLabelBtn shows or
 * hides the tabs by what the sender supports and announces the page itself. While m_bIdle is false
 * the animation moves the underline; while it is true, painting puts it in place.
 */
#include "ControlToolBar.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPropertyAnimation>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomToolButton.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
constexpr int kTabCount = 7;
enum ETab {
    kGeneral = 0,
    kHDR = 1,
    kAdvColor = 2,
    kArtNet = 3,
    k3D = 4,
    kFrameRemap = 5,
    kAdvance = 6
};

// The key is the stem of both icon names, so "hdr" loads hdr_Normal.svg and hdr_Down.svg.
// QT_TRANSLATE_NOOP only marks a text; InitControl translates it at run time under the same
// context.
struct STab {
    const char* key;
    const char* text;
    bool translated;
};
// Rows must stand in ETab order, because InitControl appends the buttons row by row and the class
// then indexes m_buttons with ETab values.
const STab kTabs[kTabCount] = {
    {"general", QT_TRANSLATE_NOOP("CControlToolBar", "常规"), true},
    {"hdr", "HDR", false},
    {"gover", QT_TRANSLATE_NOOP("CControlToolBar", "高级颜色设置"), true},
    {"net", "Art-Net", false},
    {"3d", "3D", false},
    {"FRP", QT_TRANSLATE_NOOP("CControlToolBar", "场景融合"), true},
    {"advance", QT_TRANSLATE_NOOP("CControlToolBar", "高级"), true},
};

CModuleDataControl* Data() {
    return CModuleDataControl::m_pInstance;
}
}  // namespace

CControlToolBar::CControlToolBar(QWidget* parent) : QWidget(parent) {
    SetBackground(this, QColor(42, 42, 42));
    InitControl();
    InitStyle();
    SetControlRect();
    setConnection();
    UpdateProcessorText();
}

void CControlToolBar::InitControl() {
    m_pUnderline = new CCustomLabel(this);
    m_pAnimation = new QPropertyAnimation(m_pUnderline, "geometry", this);
    const QString style = GetFontStyleSheet(
        "QToolButton{border:none; background-color: transparent;}QToolButton:checked{color:white; "
        "background-color:transparent;}",
        "QToolButton", 12);
    for (int i = 0; i < kTabCount; ++i) {
        const QString key = kTabs[i].key;
        const QString text = kTabs[i].translated
                                 ? QCoreApplication::translate("CControlToolBar", kTabs[i].text)
                                 : QString(kTabs[i].text);
        auto* button = new CCustomToolButton(this, ":/ToolBar/ItemIcon/" + key + "_Normal.svg",
                                             ":/ToolBar/ItemIcon/" + key + "_Down.svg", text);
        button->setStyleSheet(style);
        button->setCheckable(true);
        QFont font = button->font();
        font.setFamily(GetFontFamily());
        button->setFont(font);
        button->setFixedHeight(38);
        m_buttons << button;
    }
    m_buttons[kGeneral]->setChecked(true);
    m_pCurButton = m_buttons[kGeneral];
    m_pProcessorLabel = new CCustomLabel(this);
    m_pProcessorLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 13));
    m_pProcessorLabel->setContentsMargins(15, 0, 15, 0);
    m_pProcessorLabel->setAlignment(Qt::AlignCenter);
    m_pProcessorLabel->hide();
}

void CControlToolBar::InitStyle() {
    m_pUnderline->setStyleSheet("QLabel{background: rgba(62,146,239,1); border-radius:1px;}");
    m_pAnimation->setDuration(300);
    m_pAnimation->setEasingCurve(QEasingCurve::OutBack);
    // The underline was created before the buttons, and later siblings stack above earlier ones,
    // so it has to be raised to lie on top.
    m_pUnderline->raise();
}

void CControlToolBar::SetControlRect() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(30);
    row->addStretch();
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (CCustomToolButton* b : m_buttons) {
        row->addWidget(b);
        group->addButton(b);
    }
    row->addStretch();
    row->addWidget(m_pProcessorLabel);
    m_pUnderline->setFixedHeight(2);
}

void CControlToolBar::setConnection() {
    for (int i = 0; i < m_buttons.size(); ++i)
        connect(m_buttons[i], &QToolButton::clicked, this, [this, i] { TabClicked(i); });
    connect(m_pAnimation, &QPropertyAnimation::finished, this, &CControlToolBar::SlideEnded);
}

// Spans the middle half of the button and ends one pixel above its last row. For a button at x
// 100, y 0, 80 wide and 38 high, with height 2, left is 120, right 159, top 35 and bottom 36.
QRect CControlToolBar::UnderlineRect(const QRect& button, int height) {
    const int x = button.x();
    const int w = button.width();
    const int b = button.top() + button.height() - 1;
    const int left = x + w / 4;
    const int right = x + w / 4 + w / 2 - 1;
    const int bottom = b - 1;
    const int top = bottom - (height - 1);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void CControlToolBar::TabClicked(int tab) {
    m_nCurTab = tab;
    m_pCurButton = m_buttons[tab];
    // The sum equals the left edge UnderlineRect gives, so clicking the tab that is already
    // underlined starts no slide and announces no page.
    if (m_pUnderline->x() != m_pCurButton->x() + m_pCurButton->width() / 4) UpdateIdentifyLabel();
}

void CControlToolBar::UpdateIdentifyLabel() {
    // Cleared first so that a repaint during the slide does not snap the underline to its goal.
    // The slide starts from the present geometry, so a click in mid-slide carries on from there.
    m_bIdle = false;
    m_pAnimation->stop();
    m_pAnimation->setStartValue(m_pUnderline->geometry());
    m_pAnimation->setEndValue(UnderlineRect(m_pCurButton->geometry(), m_pUnderline->height()));
    m_pAnimation->start();
}

void CControlToolBar::SlideEnded() {
    m_bIdle = true;
    emit ShowSettingWidget(m_nCurTab);
    if (m_nCurTab == kGeneral) Data()->RefreshGeneralSetView();
    if (m_nCurTab == k3D) Data()->Refresh3DView();
}

void CControlToolBar::PlaceUnderline() {
    if (m_pCurButton)
        m_pUnderline->setGeometry(UnderlineRect(m_pCurButton->geometry(), m_pUnderline->height()));
}

void CControlToolBar::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Showing or hiding tabs makes the layout move the buttons later, without a resize of the tool
    // bar, so the underline is put back under the current button at each idle repaint.
    if (m_bIdle) PlaceUnderline();
}

void CControlToolBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceUnderline();
}

void CControlToolBar::RefreshWindow() {
    UpdateLabelBtn();
    UpdateProcessorText();
    update();
}

// setChecked does not emit clicked, so no slide starts here and the caller has to emit
// ShowSettingWidget itself.
void CControlToolBar::MakeCurrent(int tab) {
    m_nCurTab = tab;
    m_pCurButton = m_buttons[tab];
    m_pCurButton->setChecked(true);
}

// Tabs appear only when the selection counts exactly one online sender and no input is selected.
// Otherwise the general tab is made current but hidden with its underline, and its page is
// announced.
void CControlToolBar::UpdateLabelBtn() {
    int online = 0;
    Data()->GetSelSenderArray(m_selection, online);
    m_buttons[kGeneral]->show();
    m_pUnderline->show();
    for (int i = 1; i < kTabCount; ++i) m_buttons[i]->hide();
    const bool input = g_pRuntimeData && g_pRuntimeData->GetSelInputIndex() >= 0;
    if (online != 1 || input || !g_pSenderLogic) {
        MakeCurrent(kGeneral);
        m_buttons[kGeneral]->hide();
        m_pUnderline->hide();
        emit ShowSettingWidget(kGeneral);
        return;
    }
    for (int index : m_selection) {
        if (!g_pSenderLogic->IsSenderOnline(index)) continue;
        if (g_pSenderLogic->IsSupportExactColor(index)) m_buttons[kAdvColor]->show();
        if (g_pSenderLogic->IsSupportNew3D(index)) m_buttons[k3D]->show();
        const bool dmx = g_pSenderLogic->IsSupportDMX(index);
        if (g_pSenderLogic->IsSupportArtnet(index) || dmx) {
            m_buttons[kArtNet]->show();
            m_buttons[kArtNet]->SetText(dmx ? "DMX" : "Art-Net");
        }
        if (g_pSenderLogic->IsSupportHDR(index))
            m_buttons[kHDR]->setVisible(Data()->HDRLabelSelect() != HDR_LABEL_NONE);
        if (g_pSenderLogic->IsSupportFrameRemapping(index)) {
            Data()->RefreshFrameRemmaping();
            m_buttons[kFrameRemap]->show();
        }
        m_buttons[kAdvance]->show();
        Data()->RefreshAdvanceView();
    }
    // isHidden reports the button's own hide state, even while the tool bar is not on screen. A
    // current tab that survived is kept; one that the new sender lacks gives way to the general
    // tab.
    if (!m_pCurButton->isHidden()) {
        if (m_nCurTab != kGeneral) emit ShowSettingWidget(m_nCurTab);
        return;
    }
    MakeCurrent(kGeneral);
    emit ShowSettingWidget(kGeneral);
}

void CControlToolBar::UpdateProcessorText() {
    QString text;
    if (g_pSenderLogic)
        text = g_pSenderLogic->GetSenderTypeName(g_pSenderLogic->GetFirstONScIndex(), false);
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable())
        text += QCoreApplication::translate("CControlToolBar", " (演示)");
    m_pProcessorLabel->setText(text);
    m_pProcessorLabel->setVisible(!text.isEmpty());
}
