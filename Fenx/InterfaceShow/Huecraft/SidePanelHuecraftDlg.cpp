/*
 * Builds the scrolling side panel of the colour page and keeps its controls in step with the
 * selected senders and cabinets, the page lock and whether the screen information has been read.
 * RefreshWindow is the centre: it takes over the tree's senders, stores the state of the selection
 * in member flags, and has the Update methods and its own code enable, show and label the controls
 * from them. The slots change shared state or open a dialog, and they return at once while
 * m_bRefreshing is set, so that a refresh can't trigger them.
 */
#include "SidePanelHuecraftDlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include "AdvanceAdjustmentDlg.h"
#include "BatchAdjustmentDlg.h"
#include "ColorBrightLogic.h"
#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomScrollArea.h"
#include "CustomSwitchButton.h"
#include "HuecraftGlobal.h"
#include "IColorBrightLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "Lxy.h"
#include "ModuleDataHuecraft.h"
#include "OriginalValueDlg.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SimpleAdjustmentDlg.h"
#include "StyleSheetDefine.h"

using namespace huecraft;

namespace {
// Sender selection and lock are kept per page; the original-value dialog reads the selection under
// this same key.
constexpr EInterfaceDlg kPage = enColorBrightDlg;
// The senders of the last panel, by identity, for a panel built again.
QList<QUuid> s_keptSenders;

// The position is the colour number used for the button id, the icon list and m_nTestColor, so the
// lists must keep the same order; UpdateTestMode relies on 5, 6 and 7 being cyan, magenta and
// yellow.
const char* const kTestTips[8] = {QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "正常"),
                                  QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "红"),
                                  QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "绿"),
                                  QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "蓝"),
                                  QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "白"),
                                  QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "青"),
                                  QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "品红"),
                                  QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "黄")};
const char* const kTestIcons[8] = {"normal.svg", "red.svg",  "green.svg",   "blue.svg",
                                   "white.svg",  "cyan.svg", "magenta.svg", "yellow.svg"};

// The icon name is joined into the image url in the middle of the style. The checked border
// applies only while the button is enabled, so a disabled panel shows no active colour.
QString TestButtonStyle(const char* icon) {
    return QString(
               "QToolButton{background:rgb(90,90,90); "
               "image:url(:/Control/GeneralSet/TestMode/") +
           icon +
           ");  border:2px solid rgb(32,32,32); border-radius:2px;}"
           "QToolButton:hover{border:2px solid rgb(116,116,116); border-radius:2px;}"
           "QToolButton:pressed{border:2px solid rgb(153,153,153); border-radius:2px;}"
           "QToolButton:checked:enabled{border:3px solid rgb(153,153,153); border-radius:2px;}"
           "QToolButton:disabled{border:2px solid rgb(40,40,40); border-radius:2px;}"
           "QToolTip{color:rgb(255,255,255);}";
}
}  // namespace

CSidePanelHuecraftDlg::CSidePanelHuecraftDlg(QWidget* parent) : QWidget(parent) {
    // A panel built again (after a language switch) while the screen
    // information holds starts from the senders the last panel had: the
    // tree giving the same ones then is no change of selection, which would
    // mark the screen information, shared by every page, as not read.
    if (g_pRuntimeData && g_pRuntimeData->IsGotScreenInfo() && g_pProjectData) {
        QList<int> kept;
        for (const QUuid& id : s_keptSenders) {
            const int i = g_pProjectData->GetScIndexByID(id);
            // A sender that no longer exists ends the loop and leaves kept short. With three
            // remembered and the second one gone, kept has one entry, the sizes differ, and the
            // panel starts with no senders instead of a partial list.
            if (i < 0) break;
            kept << i;
        }
        if (kept.size() == s_keptSenders.size()) m_listSelSender = kept;
    }
    InitControl();
    SetConnect();
}

// Creates the widgets with fixed indexes into the member lists; the slots and Update methods
// address frames and buttons by these numbers, so a new one in the middle would shift the others.
void CSidePanelHuecraftDlg::InitControl() {
    m_pScrollArea = new CCustomScrollArea(this);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    m_pScrollArea->horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    m_pScrollArea->verticalScrollBar()->setFixedWidth(10);
    m_pScrollArea->horizontalScrollBar()->setFixedHeight(10);
    m_pScrollArea->setStyleSheet("QScrollArea{background:transparent;border:none;}");
    m_pScrollArea->setWidgetResizable(true);

    // Created without a parent; the scroll area takes ownership through setWidget at the end, once
    // the layout is filled.
    m_pContentWidget = new QWidget;
    m_pContentWidget->setObjectName("sidePanelContent");
    m_pContentWidget->setStyleSheet("QWidget#sidePanelContent{background:rgb(42,42,42);}");
    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    m_pContentLayout->setContentsMargins(10, 10, 10, 0);
    m_pContentLayout->setSpacing(6);
    // Keeps the column at least as wide as the panel less the two side margins of 10.
    m_pContentLayout->addStrut(qMax(0, width() - 20));

    static const char* const kTitles[5] = {
        nullptr, QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "屏幕显示"), nullptr,
        QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "原始颜色和亮度"),
        QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "调整")};
    // Heights for the state in which the original values are unknown. Frames 1, 3 and 4 are
    // resized later as their contents change.
    static const int kHeights[5] = {44, 100, 40, 70, 96};
    const QString frameStyle = GetFontStyleSheet(g_labelFrameStyle, "CCustomLabel", 12);
    for (int i = 0; i < 5; ++i) {
        auto* frame = new CCustomLabel(m_pContentWidget);
        frame->setStyleSheet(frameStyle);
        frame->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        if (kTitles[i]) frame->setText(tr(kTitles[i]));
        frame->setFixedHeight(kHeights[i]);
        m_listFrame << frame;
        m_pContentLayout->addWidget(frame);
    }
    m_pContentLayout->addStretch();

    static const char* const kPushTexts[5] = {
        QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "获取屏幕信息"),
        QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "简单调整..."),
        QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "高级调整..."),
        QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "多批次调整..."),
        QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "选择同批次")};
    const QString pushStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (int i = 0; i < 5; ++i) {
        // Button 0 belongs to the read-back frame, the other four to the adjustment frame.
        auto* b = new QPushButton(tr(kPushTexts[i]), m_listFrame[i == 0 ? 0 : 4]);
        b->setStyleSheet(pushStyle);
        b->setFixedHeight(24);
        m_listPushButton << b;
    }

    // Frame 0: the read-back.
    auto* read = new QVBoxLayout(m_listFrame[0]);
    read->setContentsMargins(10, 10, 10, 10);
    read->addWidget(m_listPushButton[0]);

    // Frame 1: the test colours, placed by UpdateTestMode.
    m_pTestLayout = new QGridLayout(m_listFrame[1]);
    m_pTestLayout->setContentsMargins(10, 30, 10, 10);
    auto* group = new QButtonGroup(this);
    // With an exclusive group, checking one colour releases the previous one, and the checked
    // button can't be released by clicking it.
    group->setExclusive(true);
    for (int i = 0; i < 8; ++i) {
        auto* t = new QToolButton(m_listFrame[1]);
        t->setFixedSize(24, 24);
        t->setCheckable(true);
        t->setToolTip(tr(kTestTips[i]));
        t->setStyleSheet(TestButtonStyle(kTestIcons[i]));
        group->addButton(t, i);
        m_listTestButton << t;
        m_pTestLayout->addWidget(t, i / 4, i % 4);
    }

    // Frame 2: the adjustment switch.
    auto* sw = new QHBoxLayout(m_listFrame[2]);
    sw->setContentsMargins(10, 8, 10, 8);
    sw->setSpacing(5);
    m_pEnableSwitch = new CCustomSwitchButton(m_listFrame[2]);
    // A press on the disabled switch still reaches the filter.
    m_pEnableSwitch->installEventFilter(this);
    sw->addWidget(m_pEnableSwitch);
    auto* swLabel = new CCustomLabel(tr("启用调整"), m_listFrame[2]);
    swLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "CCustomLabel", 12));
    sw->addWidget(swLabel);
    sw->addStretch();

    // Frame 3: the original values.
    auto* ori = new QGridLayout(m_listFrame[3]);
    ori->setContentsMargins(10, 26, 10, 10);
    ori->setVerticalSpacing(10);
    const QString radioStyle = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    static const char* const kRadios[2] = {QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "未知"),
                                           QT_TRANSLATE_NOOP("CSidePanelHuecraftDlg", "已知")};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(tr(kRadios[i]), m_listFrame[3]);
        r->setStyleSheet(radioStyle);
        r->setFixedHeight(24);
        m_listRadioButton << r;
        ori->addWidget(r, 0, i);
    }
    const QString toolStyle = GetFontStyleSheet(g_comboxToolStyle, "QToolButton", 12);
    m_pOriginalButton = new QToolButton(m_listFrame[3]);
    m_pOriginalButton->setStyleSheet(toolStyle);
    m_pOriginalButton->setFixedHeight(24);
    auto* oriAction = new QAction(this);
    // The default action makes a click on the button's face open the dialog, apart from the preset
    // menu at its arrow. Setting it also replaces the button's text with the action's empty one,
    // so the text has to be set afterwards.
    m_pOriginalButton->setDefaultAction(oriAction);
    m_pOriginalButton->setText(
        ElideText(tr("原始颜色和亮度..."), 150, m_pOriginalButton, Qt::ElideRight));
    // Belongs to the panel, not to the button, because UpdateOriginal detaches it when there are
    // no valid presets and attaches it again later.
    m_pPresetMenu = new QMenu(this);
    m_pPresetMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    ori->addWidget(m_pOriginalButton, 1, 0, 1, 2);

    // Frame 4: the adjustments and the reset.
    auto* adj = new QVBoxLayout(m_listFrame[4]);
    adj->setContentsMargins(10, 30, 10, 10);
    adj->setSpacing(6);
    for (int i = 1; i < 5; ++i) adj->addWidget(m_listPushButton[i]);
    m_pResetButton = new QToolButton(m_listFrame[4]);
    m_pResetButton->setStyleSheet(toolStyle);
    m_pResetButton->setFixedHeight(24);
    m_pResetButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* resetMenu = new QMenu(m_pResetButton);
    resetMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    QAction* resetSel = resetMenu->addAction(tr("重置选择箱体"));
    resetSel->setShortcut(QKeySequence());
    QAction* resetAll = resetMenu->addAction(tr("重置所有箱体"));
    resetAll->setShortcut(QKeySequence());
    m_pResetButton->setMenu(resetMenu);
    auto* resetDefault = new QAction(tr("重置"), this);
    m_pResetButton->setDefaultAction(resetDefault);
    adj->addWidget(m_pResetButton);

    connect(oriAction, &QAction::triggered, this, [this] { OtherSlots(1, 0); });
    connect(resetDefault, &QAction::triggered, this, [this] { OtherSlots(2, 0); });
    connect(resetSel, &QAction::triggered, this, [this] { OtherSlots(2, 1); });
    connect(resetAll, &QAction::triggered, this, [this] { OtherSlots(2, 2); });

    m_pScrollArea->setWidget(m_pContentWidget);
}

// Buttons and radio buttons are connected by clicked, which setChecked doesn't emit, so showing a
// state in a refresh doesn't act as a user's choice.
void CSidePanelHuecraftDlg::SetConnect() {
    for (int i = 0; i < m_listPushButton.size(); ++i)
        connect(m_listPushButton[i], &QPushButton::clicked, this,
                [this, i] { PushButtonSlots(i); });
    for (int i = 0; i < m_listTestButton.size(); ++i)
        connect(m_listTestButton[i], &QToolButton::clicked, this,
                [this, i] { ToolButtonSlots(i); });
    for (int i = 0; i < m_listRadioButton.size(); ++i)
        connect(m_listRadioButton[i], &QRadioButton::clicked, this,
                [this, i] { RadioButtonSlots(i); });
    connect(m_pEnableSwitch, &CCustomSwitchButton::checked, this, [this] { OtherSlots(0); });
}

void CSidePanelHuecraftDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pScrollArea->setGeometry(rect());
    m_pScrollArea->setFixedHeight(height());
    // Takes off 10 on each side for the content margins and 10 on each side for the frame's: a
    // panel 240 wide gives buttons of 200. The menus follow so that they're no narrower than their
    // buttons.
    const int w = qMax(0, width() - 40);
    m_pResetButton->setFixedWidth(w);
    m_pOriginalButton->setFixedWidth(w);
    if (m_pResetButton->menu()) m_pResetButton->menu()->setMinimumWidth(w);
    if (m_pOriginalButton->menu()) m_pOriginalButton->menu()->setMinimumWidth(w);
}

void CSidePanelHuecraftDlg::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

// Explains a left press on the disabled switch. The press is consumed even if there is no text to
// show; with the switch enabled, or during a refresh, it goes on as usual.
bool CSidePanelHuecraftDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pEnableSwitch && event->type() == QEvent::MouseButtonPress &&
        !m_pEnableSwitch->isEnabled() && !m_bRefreshing &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QString text = WhySwitchIsOff();
        if (!text.isEmpty()) Inform(this, text);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Tests the same conditions that UpdateEnableAdjustmen uses to enable the switch, in the order in
// which the user can meet them: read the screen, select cabinets, leave out unsupported ones. The
// first unmet one is reported. An empty text means that there is nothing to say.
QString CSidePanelHuecraftDlg::WhySwitchIsOff() const {
    // The lock speaks for itself on the page's lock button.
    if (g_pConfigData && g_pConfigData->IsInterfaceLocked(kPage)) return QString();
    if (!g_pRuntimeData || !g_pRuntimeData->IsGotScreenInfo())
        return tr("请先点击“获取屏幕信息”，再启用调整。");
    if (!m_bTileSelected) return tr("请先在视图中选择要调整的箱体（Ctrl+A 全选），再启用调整。");
    if (m_bAdjUnsupported) return tr("选择的箱体中有接收卡不支持色域调整，请只选择支持的箱体。");
    return QString();
}

// True when the screen information has been read and the page isn't locked. Without configuration
// data the page counts as unlocked; without runtime data it isn't ready.
bool CSidePanelHuecraftDlg::Ready() {
    if (!g_pRuntimeData || !g_pRuntimeData->IsGotScreenInfo()) return false;
    return !(g_pConfigData && g_pConfigData->IsInterfaceLocked(kPage));
}

// Without the module's page state the original values count as unknown.
bool CSidePanelHuecraftDlg::Known() {
    return g_pModuleDataHuecraft && g_pModuleDataHuecraft->m_bOriginalKnown;
}

// Takes the tree's selection over into the panel and the shared runtime data. A real change also
// discards the screen information, since that was read for the former senders: going from senders
// 0 and 1 to sender 1 requires a new read.
void CSidePanelHuecraftDlg::UpdateSelectProcessors() {
    QList<int> list;
    if (g_pModuleDataHuecraft) g_pModuleDataHuecraft->GetSelSenderArray(list);
    // An unchanged list leaves everything alone, so that repeated refreshes don't discard the
    // screen information.
    if (list == m_listSelSender) return;
    // A page that had no senders yet (its first panel) takes the ones the
    // tree gives without a change of selection: the reading another page
    // took of the screen stands. An empty selection cleared it already.
    const bool changed = !m_listSelSender.isEmpty() || !s_keptSenders.isEmpty();
    // Both lists are overwritten from here on, so whether this counts as a change has to be
    // settled before.
    m_listSelSender = list;
    // Identities are remembered along with the indexes because an index can point to another
    // sender once the list of senders changes.
    s_keptSenders.clear();
    if (g_pProjectData)
        for (int i : list)
            if (const CSender* s = g_pProjectData->GetSender(i)) s_keptSenders << s->GetId();
    if (!g_pRuntimeData) return;
    // Cleared first, so that senders dropped from the selection don't stay marked for this page.
    g_pRuntimeData->SetAllDisselected(kPage);
    if (changed) g_pRuntimeData->SetGotScreenInfo(false);
    for (int s : m_listSelSender) g_pRuntimeData->SetSenderSelected(kPage, s);
}

// One online sender is enough. An empty selection gives false, upon which RefreshWindow discards
// the screen information.
bool CSidePanelHuecraftDlg::SelectedOnline() const {
    if (!g_pSenderLogic) return false;
    for (int s : m_listSelSender) {
        if (g_pSenderLogic->IsSenderOnline(s)) return true;
    }
    return false;
}

void CSidePanelHuecraftDlg::RefreshWindow() {
    TracePane("side panel");
    // Set for the whole method, because changing the switch and buttons below must not run the
    // slots.
    m_bRefreshing = true;
    // Comes first because this and the online test below can withdraw the screen information,
    // which Ready reads. Asked earlier, Ready could enable controls for a read that no longer
    // counts.
    UpdateSelectProcessors();
    if (!SelectedOnline() && g_pRuntimeData) g_pRuntimeData->SetGotScreenInfo(false);
    const bool locked = g_pConfigData && g_pConfigData->IsInterfaceLocked(kPage);
    const bool ready = Ready();
    const bool known = Known();
    // Reset before the queries so that without the logic object the panel shows nothing selected
    // instead of the state of an earlier refresh. The Update methods and WhySwitchIsOff read these
    // flags, so they must be filled before those run.
    m_bTileSelected = false;
    m_bAdjOn = m_bAdjOff = m_bAdjUnsupported = false;
    m_bOneBatch = false;
    if (g_pColorBrightLogic) {
        m_bTileSelected = g_pColorBrightLogic->HasTileSelected();
        g_pColorBrightLogic->GetSelectedRecvEnableAdjStaus(m_bAdjOn, m_bAdjOff, m_bAdjUnsupported);
        m_bOneBatch = g_pColorBrightLogic->AllSelectedInOneBatch();
    }
    // Depends on the lock alone, since this button is the way to become ready in the first place.
    m_listPushButton[0]->setEnabled(!locked);
    UpdateTestMode();
    UpdateEnableAdjustmen();
    UpdateOriginal();
    // Buttons of 24 with gaps of 6 and margins of 30 + 10: with known values five buttons need 5 *
    // 24 + 4 * 6 + 40 = 184, otherwise two need 94.
    m_listFrame[4]->setFixedHeight(known ? 186 : 96);

    // Both flags can be set at once when the selection is mixed, so "on" alone isn't enough: one
    // cabinet with adjustment off blocks the adjustment dialogs.
    const bool adjustable = ready && m_bAdjOn && !m_bAdjOff;
    m_listPushButton[1]->setEnabled(adjustable && m_bOneBatch);
    m_listPushButton[2]->setEnabled(adjustable && m_bOneBatch);
    m_listPushButton[1]->setVisible(true);
    for (int i = 2; i < 5; ++i) m_listPushButton[i]->setVisible(known);
    // The last text that applies is the one shown.
    QString tip;
    if (!m_bTileSelected) tip = tr("请先选择箱体");
    if (!m_bOneBatch) tip = tr("选择的箱体非同一批次");
    // The enabled state outranks the batch text: cabinets of two batches, some with adjustment
    // off, get the text about adjustment being partly off.
    if (!m_bAdjOn)
        tip = tr("箱体未启用调整");
    else if (m_bAdjOff)
        tip = tr("部分箱体未启用调整");
    m_listPushButton[1]->setToolTip(tip);
    m_listPushButton[2]->setToolTip(tip);

    // The counterpart of buttons 1 and 2: those need a single batch and this one needs several, so
    // they're never available together.
    m_listPushButton[3]->setEnabled(adjustable && !m_bOneBatch);
    m_listPushButton[3]->setToolTip(!m_bTileSelected ? tr("请先选择箱体")
                                    : m_bOneBatch ? tr("选择的箱体中只有一个批次信息")
                                                  : QString());
    // Only changes the selection, so it doesn't ask for adjustment to be enabled. It does need a
    // single batch as its starting point.
    m_listPushButton[4]->setEnabled(ready && m_bTileSelected && m_bOneBatch);
    m_listPushButton[4]->setToolTip(m_bOneBatch ? QString() : tr("选择的箱体非同一批次"));
    m_pResetButton->setEnabled(ready && m_bTileSelected);
    m_bRefreshing = false;
}

// Arranges the colour buttons for what the sender supports and checks the one that matches its
// current test mode.
void CSidePanelHuecraftDlg::UpdateTestMode() {
    CCustomLabel* frame = m_listFrame[1];
    if (!g_pSenderLogic || !g_pProjectData) return;
    // The first selected sender decides whether the frame is shown. With no sender selected the
    // frame stays visible, its buttons disabled as long as the panel isn't ready.
    if (!m_listSelSender.isEmpty() && !g_pSenderLogic->IsSupportTestMode(m_listSelSender.first())) {
        frame->hide();
        return;
    }
    frame->show();
    const bool cmy = g_pSenderLogic->IsSupportTestPatternCMY(g_pProjectData->GetCurSenderIndex());
    frame->setFixedHeight(cmy ? 100 : 70);
    // Emptied before each arrangement, as buttons 5 to 7 aren't placed again in the short form and
    // would otherwise keep their old cells.
    for (QToolButton* t : m_listTestButton) m_pTestLayout->removeWidget(t);
    // With the three mixed colours there are two rows of four, so button 6 goes to row 1, column
    // 2. Without them the first five share one row and the rest are hidden.
    for (int i = 0; i < m_listTestButton.size(); ++i) {
        if (cmy)
            m_pTestLayout->addWidget(m_listTestButton[i], i / 4, i % 4);
        else if (i < 5)
            m_pTestLayout->addWidget(m_listTestButton[i], 0, i);
        if (i >= 5) m_listTestButton[i]->setVisible(cmy);
    }

    const int count = g_pProjectData->GetSenderCount();
    for (int s = 0; g_pRuntimeData && s < count; ++s) {
        // The first sender selected for this page supplies the colour and ends the loop. If there
        // is none, m_nTestColor keeps its value.
        if (!g_pRuntimeData->IsSenderSelected(kPage, s)) continue;
        const int mode = g_pSenderLogic->GetTestmode(s);
        // Zero, the normal picture, is also the result for modes that have no button.
        int colour = 0;
        // In mode 15 the colour has to be read separately. Only the exact mixtures count: 0, 255,
        // 255 selects button 5, while 0, 254, 255 stays at 0.
        if (mode == 15) {
            SHwCustomerRGB rgb{};
            if (g_pSenderLogic->GetCustomTestRGB(s, rgb)) {
                if (rgb.red == 0 && rgb.green == 255 && rgb.blue == 255) colour = 5;
                if (rgb.red == 255 && rgb.green == 0 && rgb.blue == 255) colour = 6;
                if (rgb.red == 255 && rgb.green == 255 && rgb.blue == 0) colour = 7;
            }
        } else if (mode >= 0 && mode <= 4) {
            colour = mode;
        }
        m_nTestColor = colour;
        break;
    }
    const bool ready = Ready();
    for (int i = 0; i < m_listTestButton.size(); ++i) {
        m_listTestButton[i]->setEnabled(ready);
        // The group ignores unchecking its checked button, but checking the new one releases it,
        // so the loop ends with just the button of m_nTestColor checked.
        m_listTestButton[i]->setChecked(i == m_nTestColor);
    }
}

// Shows the switch as on only if adjustment is on for the whole selection. A mixed selection
// appears as off, and the tool tip tells it apart from one that is off throughout.
void CSidePanelHuecraftDlg::UpdateEnableAdjustmen() {
    m_pEnableSwitch->setEnable(m_bTileSelected && Ready() && !m_bAdjUnsupported);
    // Cleared first, because the fully enabled case sets no text and would keep the one from an
    // earlier selection.
    m_pEnableSwitch->setToolTip(QString());
    if (!m_bTileSelected) {
        m_pEnableSwitch->setOpen(false, true);
        m_pEnableSwitch->setToolTip(tr("请先选择箱体"));
    } else if (m_bAdjOn && !m_bAdjOff) {
        m_pEnableSwitch->setOpen(true, true);
    } else if (m_bAdjOn && m_bAdjOff) {
        m_pEnableSwitch->setOpen(false, true);
        m_pEnableSwitch->setToolTip(tr("部分箱体未启用调整"));
    } else if (m_bAdjOff) {
        m_pEnableSwitch->setOpen(false, true);
        m_pEnableSwitch->setToolTip(tr("箱体未启用调整"));
    }
}

// Shows whether the original values are known and, if they are, offers the button with a menu of
// the valid presets.
void CSidePanelHuecraftDlg::UpdateOriginal() {
    const bool ready = Ready();
    const bool known = Known();
    for (QRadioButton* r : m_listRadioButton) r->setEnabled(m_bTileSelected && ready);
    // The two radio buttons share a parent and exclude each other. Unchecking the checked one has
    // no effect by itself; checking the other is what moves the mark, and so both lines are
    // needed.
    m_listRadioButton[0]->setChecked(!known);
    m_listRadioButton[1]->setChecked(known);
    m_pOriginalButton->setEnabled(ready && m_bTileSelected);
    m_pOriginalButton->setVisible(known);
    // With margins of 26 + 10, the radio row alone needs 60; the button below adds a gap of 10 and
    // its 24, which makes 94.
    m_listFrame[3]->setFixedHeight(known ? 100 : 70);
    if (!known) return;
    QList<int> valid;
    for (int n = 0; g_pColorBrightLogic && n < 4; ++n) {
        CLxy* preset = g_pColorBrightLogic->GetDefaultValue(n);
        // Stored as menu numbers, one above the index: if presets 0 and 2 are valid, the list
        // holds 1 and 3. IsValid returns 0 for a usable set.
        if (preset && preset->IsValid() == 0) valid << n + 1;
    }
    if (valid.isEmpty()) {
        // With nothing to offer, the menu is detached and the mode changed, so the button opens
        // the dialog without an arrow beside it.
        m_pOriginalButton->setMenu(nullptr);
        m_pOriginalButton->setPopupMode(QToolButton::DelayedPopup);
        return;
    }
    // Refilled on each refresh. Clearing deletes the old actions and their connections, so entries
    // don't pile up.
    m_pPresetMenu->clear();
    for (int n : valid) {
        QAction* a = m_pPresetMenu->addAction(tr("设置为“原始值%1”").arg(n));
        a->setShortcut(QKeySequence());
        connect(a, &QAction::triggered, this, [this, n] {
            if (m_bRefreshing || !g_pColorBrightLogic) return;
            // The preset is fetched when the entry is chosen, not when the menu is built, and n
            // goes back to an index: entry 3 reads preset 2.
            SetPresetOriginalValue(g_pColorBrightLogic->GetDefaultValue(n - 1));
        });
    }
    // The resize handler reaches only a menu that is attached at the time, so the width is set
    // again here with the same deduction of 40.
    m_pPresetMenu->setMinimumWidth(qMax(0, width() - 40));
    m_pOriginalButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_pOriginalButton->setMenu(m_pPresetMenu);
}

// Index 1 means known. The choice is kept in the module's page state, and the refresh reads it
// back to show or hide the controls that depend on it.
void CSidePanelHuecraftDlg::RadioButtonSlots(int index) {
    if (m_bRefreshing || index < 0 || index > 1) return;
    if (g_pModuleDataHuecraft) g_pModuleDataHuecraft->m_bOriginalKnown = index == 1;
    RefreshWindow();
}

void CSidePanelHuecraftDlg::PushButtonSlots(int index) {
    if (m_bRefreshing) return;
    switch (index) {
        case 0:
            DoGetScreenInfo();
            break;
        case 1: {
            // The dialog starts with the panel's test colour and may change it, so the value is
            // taken back after it closes. Otherwise the panel and the next dialog would go on with
            // the old colour.
            CSimpleAdjustmentDlg dialog(m_nTestColor, this);
            RunDialog(&dialog);
            m_nTestColor = dialog.GetColorSelect();
            if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, true, false);
            break;
        }
        case 2: {
            CAdvanceAdjustmentDlg dialog(this);
            RunDialog(&dialog);
            if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, true, false);
            break;
        }
        case 3: {
            CBatchAdjustmentDlg dialog(this);
            RunDialog(&dialog);
            if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, true, false);
            break;
        }
        case 4:
            // The selection is changed in the logic object first; the refresh call after it lets
            // the display follow.
            if (g_pColorBrightLogic) g_pColorBrightLogic->SelectSameBatch();
            if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, true, false);
            break;
        default:
            break;
    }
}

// Kind 0 is the switch, 1 the original values and 2 the reset. For kind 1, value 0 opens the
// dialog and 1 to 4 apply a preset; for kind 2, value 2 means all cabinets.
void CSidePanelHuecraftDlg::OtherSlots(int kind, int value) {
    if (m_bRefreshing) return;
    if (kind == 0) {
        ToggleSwitch();
    } else if (kind == 1) {
        if (value == 0) {
            COriginalValueDlg dialog(this);
            RunDialog(&dialog);
            if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4800, false, true, false);
        } else if (value >= 1 && value <= 4 && g_pColorBrightLogic)
            SetPresetOriginalValue(g_pColorBrightLogic->GetDefaultValue(value - 1));
    } else if (kind == 2) {
        // Any answer other than yes, closing the box included, leaves the coefficients alone.
        if (CCustomMessageBox::question(this, tr("确认重置调整系数吗？"), CMB_YesNo, CMB_Cancel) !=
            CMB_Yes)
            return;
        // The button's face sends 0 and the first menu entry 1; both reset only the selected
        // cabinets.
        Inform(this, ResetCoef(value == 2) ? tr("重置成功。") : tr("重置失败。"));
    }
}

// Starts the same read as push button 0, for callers other than the button.
void CSidePanelHuecraftDlg::GotInfoSlots() {
    DoGetScreenInfo();
}
