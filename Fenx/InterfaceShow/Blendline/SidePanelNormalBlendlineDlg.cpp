/*
 * Builds a scrolling column of control groups and keeps their texts, menus and enabled states in
 * step with the shared data. The constructor takes over saved state, creates the controls and then
 * connects them; the destructor stores the state for the next panel. Each connected signal ends in
 * ActionSlots with an action number and a variant. RefreshWindow chooses the single or multi view,
 * and both use RefreshCorrectState for the calibration label and menu. What is enabled depends
 * mainly on the screen reading, seam mode, the lock and whether tiles are present.
 */
#include "SidePanelNormalBlendlineDlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "BlendlineGlobal.h"
#include "ConfigData.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomScrollArea.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace blendline;

namespace {

// The adjust buttons share one row of a 230-wide panel: a narrow padding and
// each at least as wide as its label, so that none is cut off.
void CompactAdjustButton(QPushButton* b) {
    b->setStyleSheet(
        GetFontStyleSheet(g_pushButtonStyle + "QPushButton{padding:2px 1px;}", "QPushButton", 12));
    // The size hint depends on the style sheet, which Qt applies on polishing. Without this call
    // the width could be measured with the old font and padding.
    b->ensurePolished();
    b->setMinimumWidth(b->sizeHint().width());
}

}  // namespace

CSidePanelNormalBlendlineDlg::CSidePanelNormalBlendlineDlg(QWidget* parent) : QWidget(parent) {
    if (g_pProjectData) m_pCurSender = g_pProjectData->GetCurrentSender();
    // A panel built again while the screen's reading still holds takes the
    // reading the last panel made of it.
    if (g_pModuleDataBlendline && g_pRuntimeData && g_pRuntimeData->IsGotScreenInfo() &&
        m_pCurSender && g_pModuleDataBlendline->m_normalPanel.sender == m_pCurSender) {
        // The state is taken over only if the reading still holds and the saved sender is the
        // current one; otherwise the members keep their initial values.
        const CModuleDataBlendline::SNormalPanelState& k = g_pModuleDataBlendline->m_normalPanel;
        m_bModuleMode = k.moduleMode;
        m_nCorrectState = k.correctState;
        m_nLowGreyState = k.lowGreyState;
        m_bCoefFromModule = k.coefFromModule;
        m_bProtectModuleCoef = k.protectModuleCoef;
        m_bSameAcrossSenders = k.sameAcrossSenders;
        m_bHasTiles = k.hasTiles;
    }
    // Connecting comes last because it needs the created controls, and because ranges and values
    // set during creation then raise no actions.
    InitControl();
    InitConnect();
}

CSidePanelNormalBlendlineDlg::~CSidePanelNormalBlendlineDlg() {
    if (!g_pModuleDataBlendline) return;
    // The values are assigned by position, so their order has to match the fields of
    // SNormalPanelState. The sender pointer serves as the key that the constructor compares.
    g_pModuleDataBlendline->m_normalPanel = {
        m_pCurSender,      m_bModuleMode,        m_nCorrectState,      m_nLowGreyState,
        m_bCoefFromModule, m_bProtectModuleCoef, m_bSameAcrossSenders, m_bHasTiles};
}

// Creates the controls as children of the content widget or the panel, so Qt deletes them with it.
// The index in each list matters: other methods address groups, buttons, labels and combos by
// number.
void CSidePanelNormalBlendlineDlg::InitControl() {
    m_pScroll = new CCustomScrollArea(this);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setWidgetResizable(true);
    m_pContent = new QWidget(m_pScroll);
    QPalette pal = m_pContent->palette();
    pal.setColor(QPalette::Window, QColor(42, 42, 42));
    m_pContent->setPalette(pal);
    m_pContent->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(m_pContent);
    column->setContentsMargins(10, 10, 10, 0);
    column->setSpacing(6);

    const QStringList titles = {QString(),      tr("校正设置"), tr("校正系数"), tr("显示"),
                                tr("调节亮度"), tr("模块大小"), tr("调整"),     QString()};
    // One fixed height per group, in the order of the titles. The second, 87, is only a start
    // value: RefreshCorrectState raises it to 107 when the low grey line shows.
    const int heights[GroupCount] = {40, 87, 65, 65, 65, 85, 90, 40};
    for (int i = 0; i < GroupCount; ++i) {
        auto* g = new CCustomLabel(titles[i], m_pContent);
        g->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        g->setStyleSheet(GetFontStyleSheet(g_labelFrameStyle, "QLabel", 12));
        g->setFixedHeight(heights[i]);
        m_listGroup << g;
        column->addWidget(g);
    }
    // The stretch takes up spare height, so the groups stay together at the top.
    column->addStretch();
    // The position in this list is also the action number that InitConnect sends, so reordering
    // the texts would change what the buttons do.
    const QStringList buttons = {
        tr("获取屏幕信息"), tr("正常模式"), tr("修缝模式"), "0", "-0.4%", "-1%", "+1%", "+0.4%"};
    for (int i = 0; i < ButtonCount; ++i) {
        auto* b = new QPushButton(buttons[i], m_pContent);
        b->setFixedHeight(24);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
        m_listButton << b;
    }
    m_listButton[1]->setCheckable(true);
    m_listButton[2]->setCheckable(true);
    // The filter lets eventFilter explain a click on a disabled button. Button 0 is left out, as
    // it does not wait for an earlier step.
    for (int i = 1; i < ButtonCount; ++i) m_listButton[i]->installEventFilter(this);
    // A button group is exclusive by default, so checking one mode button unchecks the other.
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_listButton[1]);
    modes->addButton(m_listButton[2]);
    const QStringList labels = {tr("未知"), tr("低灰校正"), tr("宽"), tr("高")};
    for (int i = 0; i < LabelCount; ++i) {
        auto* l = new CCustomLabel(labels[i], m_pContent);
        l->setAlignment(i >= 2 ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignCenter);
        l->setFixedHeight(24);
        l->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        m_listLabel << l;
    }
    const QStringList combos = {tr("修改设置"), tr("回读"), tr("保存系数"), tr("重置为")};
    for (int i = 0; i < ComboCount; ++i) {
        auto* c = new CCustomComboBox(m_pContent);
        c->setFixedHeight(24);
        c->setText(combos[i]);
        c->setStyleSheet(GetFontStyleSheet(g_comboxToolStyle, "QPushButton", 12));
        auto* menu = new QMenu(this);
        c->SetMenu(menu, false, false, false);
        c->SetMenuBtnShow(false);
        m_listCombo << c;
        m_listMenu << menu;
    }
    QMenu* resetTo = m_listMenu[3];
    const QList<QPair<QString, int>> factors = {{tr("重置为0.85"), 85},
                                                {tr("重置为0.80"), 80},
                                                {tr("重置为0.75"), 75},
                                                {tr("重置为0.70"), 70}};
    for (const auto& f : factors) {
        // Copied so that the lambda holds its own number; the loop reference is gone by the time
        // the entry is chosen.
        const int sub = f.second;
        connect(resetTo->addAction(f.first), &QAction::triggered, this,
                [this, sub] { ActionSlots(103, sub); });
    }
    resetTo->addSeparator();
    // The custom entry sends -1, which cannot be mixed up with the factors 70 to 85 sent by the
    // fixed entries.
    connect(resetTo->addAction(tr("自定义...")), &QAction::triggered, this,
            [this] { ActionSlots(103, -1); });

    m_pSlider = new QSlider(Qt::Horizontal, m_pContent);
    m_pSlider->setRange(0, 100);
    m_pSlider->setFixedHeight(26);
    m_pSlider->setStyleSheet(g_sliderHor);
    const SModuleBoxes boxes = MakeModuleBoxes(m_pContent, tr("显示模块"));
    m_pBrightBox = boxes.bright;
    m_pModuleCheck = boxes.module;
    m_pWidthBox = boxes.width;
    m_pHeightBox = boxes.height;
    m_pResetMenu = new QMenu(this);
    m_pResetMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    m_pResetButton = new QToolButton(m_pContent);
    m_pResetButton->setFixedHeight(24);
    m_pResetButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pResetButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_pResetButton->setMenu(m_pResetMenu);
    m_pResetButton->setText(tr("重置"));
    m_pResetButton->setStyleSheet(GetFontStyleSheet(g_comboxToolStyle, "QToolButton", 12));
    // Watched for hover moves, on which eventFilter fits the menu to the button.
    m_pResetButton->installEventFilter(this);

    // Giving the group to the layout's constructor installs the layout on it. The top margin
    // leaves room for the title the group label draws itself: 26 or 30 for titled groups, 8 for
    // the two without a title.
    auto box = [](QWidget* group, bool vertical, int top, int bottom) -> QBoxLayout* {
        QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(group))
                                 : static_cast<QBoxLayout*>(new QHBoxLayout(group));
        l->setContentsMargins(10, top, 10, bottom);
        return l;
    };
    box(m_listGroup[0], true, 8, 8)->addWidget(m_listButton[0]);
    QBoxLayout* l1 = box(m_listGroup[1], true, 26, 10);
    l1->addWidget(m_listLabel[0]);
    l1->addWidget(m_listLabel[1]);
    l1->addWidget(m_listCombo[0]);
    QBoxLayout* l2 = box(m_listGroup[2], false, 30, 10);
    l2->addWidget(m_listCombo[1]);
    l2->addWidget(m_listCombo[3]);
    QBoxLayout* l3 = box(m_listGroup[3], false, 30, 10);
    l3->addWidget(m_listButton[1]);
    l3->addWidget(m_listButton[2]);
    QBoxLayout* l4 = box(m_listGroup[4], false, 30, 10);
    l4->addWidget(m_pSlider);
    l4->addWidget(m_pBrightBox);
    QBoxLayout* l5 = box(m_listGroup[5], true, 30, 10);
    l5->addWidget(m_pModuleCheck);
    // Created without a parent; addLayout below hands it to the column of the group.
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setContentsMargins(0, 0, 0, 0);
    sizeRow->setSpacing(0);
    sizeRow->addWidget(m_listLabel[2]);
    sizeRow->addSpacing(10);
    sizeRow->addWidget(m_pWidthBox);
    sizeRow->addStretch();
    sizeRow->addWidget(m_listLabel[3]);
    sizeRow->addSpacing(10);
    sizeRow->addWidget(m_pHeightBox);
    l5->addLayout(sizeRow);
    QBoxLayout* l6 = box(m_listGroup[6], true, 30, 10);
    auto* steps = new QHBoxLayout;
    steps->setSpacing(5);
    for (int i = 3; i <= 7; ++i) {
        CompactAdjustButton(m_listButton[i]);
        // The "0" button has stretch 0 and keeps close to its own width, while the four percentage
        // buttons share the rest of the row.
        steps->addWidget(m_listButton[i], i == 3 ? 0 : 1);
    }
    l6->addLayout(steps);
    l6->addSpacing(10);
    l6->addWidget(m_pResetButton);
    box(m_listGroup[7], true, 8, 8)->addWidget(m_listCombo[2]);
    // Hidden until RefreshCorrectState finds low grey calibration supported and switched on.
    m_listLabel[1]->hide();
    // Set last, when the content already has its layout. The scroll area takes ownership of the
    // widget.
    m_pScroll->setWidget(m_pContent);
}

// Routes every control to ActionSlots. The buttons use pressed, so their action starts on mouse
// down and not on release.
void CSidePanelNormalBlendlineDlg::InitConnect() {
    for (int i = 0; i < ButtonCount; ++i)
        connect(m_listButton[i], &QPushButton::pressed, this, [this, i] { ActionSlots(i, 0); });
    // These valueChanged signals also fire when code sets a value, which is why RefreshSingleView
    // raises m_bUpdating around its changes. Releasing the slider sends 501 with variant 1, a
    // typed or stepped box value sends it with 0.
    connect(m_pSlider, &QSlider::valueChanged, this, [this] { ActionSlots(500, 0); });
    connect(m_pSlider, &QSlider::sliderReleased, this, [this] { ActionSlots(501, 1); });
    connect(m_pBrightBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { ActionSlots(501, 0); });
    connect(m_pModuleCheck, &QCheckBox::stateChanged, this, [this] { ActionSlots(502, 0); });
    connect(m_pWidthBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { ActionSlots(503, 0); });
    connect(m_pHeightBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { ActionSlots(504, 0); });
}

void CSidePanelNormalBlendlineDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pScroll->setGeometry(0, 0, width(), height());
    m_pScroll->setFixedHeight(height());
    // The column's strut: never narrower than the panel less its margins.
    m_pContent->setMinimumWidth(qMax(0, width() - 20));
}

// Page Up and Page Down step the module brightness and are consumed; if there is no module data
// they reach the base class.
void CSidePanelNormalBlendlineDlg::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) &&
        g_pModuleDataBlendline) {
        g_pModuleDataBlendline->m_moduleOperation.StepBrightness(event->key() == Qt::Key_PageUp);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Filters run before the widget handles an event, so a press on a disabled button can still be
// seen here even though the button itself would ignore it.
bool CSidePanelNormalBlendlineDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pResetButton && event->type() == QEvent::HoverMove)
        FitMenuToButton(m_pResetButton);
    // A click on a grey seam tool says what it waits for.
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && !button->isEnabled() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        m_listButton.indexOf(button) >= 1 && !m_seamToolsWait.isEmpty()) {
        // Shown only for a left click on buttons 1 to 7 and when a reason is known. Returning true
        // ends the event, so it goes no further.
        CCustomMessageBox::information(this, m_seamToolsWait, CMB_Ok, CMB_Ok, 0x7FFFFFFF);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// If the configuration or runtime data is absent, the page counts as unlocked.
bool CSidePanelNormalBlendlineDlg::IsLocked() const {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

// Any sub dialog other than the single processor view counts as multi. The runtime data must
// exist, which RefreshWindow checks before calling.
bool CSidePanelNormalBlendlineDlg::IsMulti() const {
    return g_pRuntimeData->GetBlendlineSubDlg() != enSingleProcessorView;
}

// Returns the index of the current sender. If the sender has changed, the old screen reading is
// marked invalid, because it belonged to the previous one.
int CSidePanelNormalBlendlineDlg::UpdateCurSender() {
    CSender* cur = g_pProjectData->GetCurrentSender();
    if (cur != m_pCurSender) {
        m_pCurSender = cur;
        g_pRuntimeData->SetGotScreenInfo(false);
    }
    return g_pProjectData->GetCurSenderIndex();
}

int CSidePanelNormalBlendlineDlg::AskForLockPort() {
    return int(CCustomMessageBox::question(this, tr("存在输出口锁定，是否要覆盖锁定输出口？"),
                                           CMB_YesNo, CMB_Cancel));
}

// Redraws the panel from the shared data. Groups 0 and 1 stay visible in both views, the others
// belong to the single view, and module size is hidden as well while whole cabinets are being
// selected.
void CSidePanelNormalBlendlineDlg::RefreshWindow() {
    if (!g_pRuntimeData || !g_pProjectData || !g_pSenderLogic || !g_pReceiverLogic ||
        !g_pCaliBlendlineLogic || !g_pAdvancedBlendlineLogic)
        return;
    const bool multi = IsMulti();
    const bool byCabinet = g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
    for (int i : {2, 3, 4, 6, 7}) m_listGroup[i]->setVisible(!multi);
    m_listGroup[5]->setVisible(!multi && !byCabinet);
    if (multi)
        RefreshMultiView();
    else
        RefreshSingleView();
    update();
}

// The multi view has only the read button and the calibration settings; the latter need a screen
// reading.
void CSidePanelNormalBlendlineDlg::RefreshMultiView() {
    m_listButton[0]->setEnabled(!IsLocked());
    const bool got = g_pRuntimeData->IsGotScreenInfo();
    m_listLabel[0]->setEnabled(got);
    m_listCombo[0]->setEnabled(got);
    m_listLabel[1]->setEnabled(got);
    RefreshCorrectState();
}

// Works out what is possible from the reading, seam mode, lock and demo mode, then applies it to
// the controls. m_bUpdating stays set to the end, as most of the setters below can raise change
// signals.
void CSidePanelNormalBlendlineDlg::RefreshSingleView() {
    m_bUpdating = true;
    // Has to come before the reading is queried, since a changed sender clears it.
    const int idx = UpdateCurSender();
    const bool got = g_pRuntimeData->IsGotScreenInfo();
    const bool seam = g_pAdvancedBlendlineLogic->IsEnterBlendlineMode();
    const bool demo = g_pProjectData->GetDemoModeEnable();
    const bool locked = IsLocked();
    // active means seam mode with a valid reading and an online sender, and it opens the seam
    // tools. Reading back also needs demo mode off, while reset and change need only an unlocked
    // page.
    bool active = false, readBack = false, reset = false, change = false;
    if (got && seam) {
        if (g_pSenderLogic->IsSenderOnline(idx)) {
            active = true;
            readBack = !(demo || locked);
            reset = change = !locked;
        } else {
            // Seam mode cannot go on with the sender offline, so it is released and all four flags
            // stay false.
            g_pAdvancedBlendlineLogic->BlendlineRelease(false);
        }
    } else if (got) {
        readBack = !(demo || locked);
        reset = change = !locked;
    } else {
        // Without a reading no tiles are known, which also greys both mode buttons below.
        m_bHasTiles = false;
        if (seam) g_pAdvancedBlendlineLogic->BlendlineRelease(false);
    }
    const bool byCabinet = g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
    // Outside active seam mode no selection may remain. The host is redrawn only if something was
    // really cancelled, so a plain refresh does not cause another redraw.
    if (!active) {
        if (byCabinet) {
            if (g_pRuntimeData->CancelAllSelectForBlendline(enBlendlineDlg)) HostRefresh(0x4000);
        } else if (g_pCaliBlendlineLogic->CurLineGetLine() &&
                   g_pCaliBlendlineLogic->CancelAllSel(true)) {
            HostRefresh(0x4000);
        }
    }
    // Hands the remembered module mode to the logic, before the check box reads it back from
    // there. A false value is not passed on.
    if (m_bModuleMode && !byCabinet) g_pCaliBlendlineLogic->SetModuleMode(true);
    m_listButton[0]->setEnabled(!locked);
    m_listLabel[0]->setEnabled(change);
    m_listCombo[0]->setEnabled(change);
    m_listLabel[1]->setEnabled(change);
    RefreshCorrectState();
    const bool online = g_pSenderLogic->IsSenderOnline(idx);
    m_listCombo[1]->setEnabled(readBack && online);
    m_listCombo[3]->setEnabled(reset && online);
    RebuildReadSaveMenus();
    m_listButton[1]->setEnabled(m_bHasTiles);
    m_listButton[2]->setEnabled(m_bHasTiles);
    // With tiles present exactly one of the two conditions is true, so the checked button shows
    // whether seam mode is active.
    m_listButton[1]->setChecked(m_bHasTiles && !active);
    m_listButton[2]->setChecked(m_bHasTiles && active);
    const int brightness = g_pSenderLogic->GetSenderBrightness(idx);
    m_pSlider->setValue(brightness);
    m_pBrightBox->setValue(brightness);
    m_pSlider->setEnabled(active);
    m_pBrightBox->setEnabled(active);
    const bool moduleMode = g_pCaliBlendlineLogic->IsModuleMode();
    m_pModuleCheck->setChecked(moduleMode);
    const QSize size = g_pCaliBlendlineLogic->GetModuleSize(nullptr);
    m_pWidthBox->setValue(size.width());
    m_pHeightBox->setValue(size.height());
    m_pModuleCheck->setEnabled(active);
    // The size can be edited only while modules are shown; the check box itself needs just active
    // seam mode.
    m_pWidthBox->setEnabled(active && moduleMode);
    m_pHeightBox->setEnabled(active && moduleMode);
    const bool line = g_pCaliBlendlineLogic->CurLineGetLine() != nullptr;
    for (int i = 3; i <= 7; ++i) m_listButton[i]->setEnabled(active && line);
    RebuildResetMenu(active);
    m_listCombo[2]->setEnabled(active);
    // Overrides the states set above, so it has to follow them: with no sender or on a locked
    // page, buttons 1 to 7 are all disabled.
    if (g_pSenderLogic->GetSenderCount() < 1 || locked)
        for (int i = 1; i <= 7; ++i) m_listButton[i]->setEnabled(false);
    // The grey seam tools say which step they wait for.
    m_seamToolsWait = WhySeamToolsWait(got, demo, locked, active, line);
    // Runs after the last change to the enabled states, so that a usable button gets an empty tip.
    // eventFilter shows the same text on a click.
    for (int i = 1; i <= 7; ++i)
        m_listButton[i]->setToolTip(m_listButton[i]->isEnabled() ? QString() : m_seamToolsWait);
    m_bUpdating = false;
}

// The step the grey seam tools wait for; none on a locked page, whose strip
// says so.
QString CSidePanelNormalBlendlineDlg::WhySeamToolsWait(bool got, bool demo, bool locked,
                                                       bool active, bool line) const {
    if (locked) return QString();
    // The tests follow the order of the work, so the user hears the earliest missing step. With a
    // reading but no tiles the answer is about coefficients, even though seam mode is missing too.
    if (!got) return tr("请先点击“获取屏幕信息”。");
    if (!m_bHasTiles)
        return demo ? tr("演示模式下请先用“重置为”重置校正系数，再进入修缝模式。")
                    : tr("请先回读校正系数，或用“重置为”重置校正系数，再进入修缝模式。");
    if (!active || !line) return tr("请先进入修缝模式，并在视图中点击要调整的缝隙。");
    return QString();
}

// Builds the menu anew, because its entries depend on what is selected now. Clearing it deletes
// the actions it owns, and their connections go with them.
void CSidePanelNormalBlendlineDlg::RebuildResetMenu(bool active) {
    m_pResetMenu->clear();
    auto add = [this](const QString& text, int sub) {
        connect(m_pResetMenu->addAction(text), &QAction::triggered, this,
                [this, sub] { ActionSlots(505, sub); });
    };
    const bool byCabinet = g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
    // The entry for a selected cabinet or seam appears only if there is such a selection, so at
    // most one of the two stands above the entry for all seams.
    if (byCabinet && g_pRuntimeData->IsTileSelectedForBlendline(enBlendlineDlg)) {
        add(tr("重置选中箱体"), 1);
        m_pResetMenu->addSeparator();
    }
    if (!byCabinet && g_pCaliBlendlineLogic->CurLineGetLine()) {
        add(tr("重置选中缝隙"), 2);
        m_pResetMenu->addSeparator();
    }
    add(tr("重置所有缝隙"), 3);
    // The default action is what a click on the button itself runs; variant 0 stands for that
    // click, apart from the menu entries.
    auto* own = new QAction(tr("重置"), this);
    connect(own, &QAction::triggered, this, [this] { ActionSlots(505, 0); });
    QAction* old = m_pResetButton->defaultAction();
    m_pResetButton->setDefaultAction(own);
    m_pResetButton->setMenu(m_pResetMenu);
    m_pResetButton->setPopupMode(QToolButton::MenuButtonPopup);
    // Deleted later and not at once, since this refresh may have been started by that very action.
    // The null test covers the first call, when there is no default action yet.
    if (old) old->deleteLater();
    // Must follow setDefaultAction, which copies the enabled state of the action to the button.
    m_pResetButton->setEnabled(active);
}

// Fills the read and save menus. Action 101 reads and 102 saves; variant 0 means receiver and 1
// module, and adding 2 selects low grey, so 3 is low grey with the module.
void CSidePanelNormalBlendlineDlg::RebuildReadSaveMenus() {
    // Low grey entries need support for it and are left out in chroma mode.
    const bool lowGrey =
        g_pCaliBlendlineLogic->IsSupportLowBrightCali() && !g_pCaliBlendlineLogic->GetChroma();
    const bool moduleOk = g_pCaliBlendlineLogic->IsMoudleValid();
    QMenu* read = m_listMenu[1];
    QMenu* save = m_listMenu[2];
    read->clear();
    save->clear();
    auto add = [this](QMenu* menu, const QString& text, int nID, int sub) {
        connect(menu->addAction(text), &QAction::triggered, this,
                [this, nID, sub] { ActionSlots(nID, sub); });
    };
    auto readRcv = [&] {
        add(read, tr("从接收卡回读校正系数"), 101, 0);
        if (lowGrey) add(read, tr("从接收卡回读低灰校正系数"), 101, 2);
    };
    auto readModule = [&] {
        add(read, tr("从模组回读校正系数"), 101, 1);
        if (lowGrey) add(read, tr("从模组回读低灰校正系数"), 101, 3);
    };
    auto saveRcv = [&] {
        add(save, tr("保存校正系数到接收卡"), 102, 0);
        if (lowGrey) add(save, tr("保存低灰校正系数到接收卡"), 102, 2);
    };
    auto saveModule = [&] {
        add(save, tr("保存校正系数到模组"), 102, 1);
        if (lowGrey) add(save, tr("保存低灰校正系数到模组"), 102, 3);
    };
    // The source now in use comes first in the menus. Module entries need a valid module, and
    // module saving is also left out while its coefficients are protected; reading stays possible.
    if (m_bCoefFromModule) {
        if (moduleOk) {
            readModule();
            read->addSeparator();
        }
        readRcv();
        if (m_bProtectModuleCoef) {
            saveRcv();
        } else {
            if (moduleOk) {
                saveModule();
                save->addSeparator();
            }
            saveRcv();
        }
    } else {
        readRcv();
        if (moduleOk) {
            read->addSeparator();
            readModule();
        }
        saveRcv();
        save->addSeparator();
        if (moduleOk && !m_bProtectModuleCoef) saveModule();
    }
}

// Shows the calibration state in the label and rebuilds the menu that changes it. State 0 is off,
// 1 brightness, 2 chroma and 3 a mixed state; any other value reads as unknown. State 0 is shown
// as unknown too while PC simulation is on.
void CSidePanelNormalBlendlineDlg::RefreshCorrectState() {
    CCustomLabel* text = m_listLabel[0];
    const bool pcSim = g_pCaliBlendlineLogic->IsEnablePCSimulate();
    switch (m_nCorrectState) {
        case 0:
            text->setText(pcSim ? tr("未知") : tr("不启用校正"));
            break;
        case 1:
            text->setText(m_bCoefFromModule ? tr("亮度校正（来自模组）")
                                            : tr("亮度校正（来自接收卡）"));
            break;
        case 2:
            text->setText(m_bCoefFromModule ? tr("色度校正（来自模组）")
                                            : tr("色度校正（来自接收卡）"));
            break;
        case 3:
            text->setText(tr("校正状态不一致"));
            break;
        default:
            text->setText(tr("未知"));
            break;
    }
    text->setStyleSheet(GetFontStyleSheet(
        m_nCorrectState == 3 ? g_labelWarnStyle : g_labelNoFrameStyle, "QLabel", 12));
    // With no sender or receiver only the label is updated; the menu and the group height stay as
    // they were.
    if (g_pSenderLogic->GetSenderCount() <= 0 || g_pReceiverLogic->GetRcvCount(-1, -1) <= 0) return;
    // The number of the entry to tick. Menu entries carry 1 to 5, so the 6, 8 and 9 used for
    // unknown and mixed states match none and leave the menu without a tick, as does 0.
    int checked = 0;
    switch (m_nCorrectState) {
        case 0:
            checked = pcSim ? 6 : 1;
            break;
        case 1:
            checked = m_bCoefFromModule ? 3 : 2;
            break;
        case 2:
            checked = m_bCoefFromModule ? 5 : 4;
            break;
        case 3:
            checked = m_bCoefFromModule ? 9 : 8;
            break;
        default:
            break;
    }
    const bool multi = IsMulti();
    bool moduleOk = g_pCaliBlendlineLogic->IsMoudleValid();
    if (multi && moduleOk && g_pModuleDataBlendline) {
        QList<int> senders;
        g_pModuleDataBlendline->GetSelSenderArray(senders);
        // In the multi view one selected sender without a valid module is enough to drop the
        // module entries for all of them.
        for (int s : senders) moduleOk = moduleOk && g_pReceiverLogic->FindValidModule(s, -1);
    }
    QMenu* menu = m_listMenu[0];
    menu->clear();
    // sub is what the entry sends, number is what checked is compared with. The switches that are
    // not part of this choice pass -1, which never matches, and their tick is set by hand
    // afterwards.
    auto add = [this, menu, checked](const QString& label, int sub, int number) {
        QAction* a = menu->addAction(label);
        a->setCheckable(true);
        a->setChecked(checked == number);
        connect(a, &QAction::triggered, this, [this, sub] { ActionSlots(100, sub); });
        return a;
    };
    add(tr("不启用校正"), 1, 1);
    add(tr("启用亮度校正（来自接收卡）"), 2, 2);
    add(tr("启用色度校正（来自接收卡）"), 4, 4);
    if (moduleOk) {
        add(tr("启用亮度校正（来自模组）"), 3, 3);
        add(tr("启用色度校正（来自模组）"), 5, 5);
    }
    // Protection is offered in the single view only, and also when the coefficients came from a
    // module that is no longer reported as valid.
    if (!multi && (g_pCaliBlendlineLogic->IsMoudleValid() || m_bCoefFromModule)) {
        QAction* a = add(tr("禁止修改模组校正系数"), 10, -1);
        a->setChecked(m_bProtectModuleCoef);
    }
    const bool chroma = g_pCaliBlendlineLogic->GetChroma();
    const bool lowGrey = g_pCaliBlendlineLogic->IsSupportLowBrightCali();
    if (!chroma && lowGrey) {
        menu->addSeparator();
        QAction* a = add(tr("启用低灰校正"), 7, -1);
        a->setChecked(m_nLowGreyState == 2);
    }
    const bool showLow = !chroma && m_nLowGreyState == 2 && lowGrey;
    // The extra 20 pixels make room for the low grey label, which is shown under the same
    // condition.
    m_listGroup[1]->setFixedHeight(showLow ? 107 : 87);
    m_listLabel[1]->setVisible(showLow);
    // Keeps the menu from being narrower than the button it opens from.
    menu->setMinimumWidth(m_listCombo[0]->width());
}
