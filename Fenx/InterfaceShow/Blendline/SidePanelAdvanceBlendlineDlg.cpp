/*
 * Builds the advanced soft-edge panel and keeps its controls in step with the shared logic and
 * runtime objects. The constructor creates the widgets, then wires them to ActionSlots, where a
 * number tells the controls apart. RefreshWindow copies the current state into the controls and
 * first discards the screen information when the chosen processors have changed. GetScreenInfo is
 * what earns that information back: it detects the cards, derives one correction state for all of
 * them and checks the project's layout against the hardware. Until it has succeeded, the
 * correction, switch and mode controls stay disabled.
 */
#include "SidePanelAdvanceBlendlineDlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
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
#include "CustomProgressbar.h"
#include "CustomScrollArea.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "Port.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace blendline;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
constexpr uint32_t kNoDeviceType = 0xE083122A;
constexpr uint32_t kNoProcessor = 0xE0831222;
// File-wide rather than a member, so the view is fitted after the first successful detection of
// the program run and not again, even if the panel is destroyed and created anew.
bool s_firstFit = true;

// The adjust buttons share one row of a 230-wide panel: a narrow padding and
// each at least as wide as its label, so that none is cut off.
void CompactAdjustButton(QPushButton* b) {
    b->setStyleSheet(
        GetFontStyleSheet(g_pushButtonStyle + "QPushButton{padding:2px 1px;}", "QPushButton", 12));
    // Applies the style sheet now instead of at the first show. Otherwise sizeHint could still be
    // measured with the previous font and padding, and the minimum width would not fit the label.
    b->ensurePolished();
    b->setMinimumWidth(b->sizeHint().width());
}
}  // namespace

CSidePanelAdvanceBlendlineDlg::CSidePanelAdvanceBlendlineDlg(QWidget* parent) : QWidget(parent) {
    // Creation has to come first because SetConnection connects the widgets it makes. It also
    // keeps value signals raised during the setup from reaching ActionSlots.
    InitControl();
    SetConnection();
}

CSidePanelAdvanceBlendlineDlg::~CSidePanelAdvanceBlendlineDlg() = default;

// Writes into an existing slot of m_listSectionLabel, since operator[] does not grow a QList;
// InitControl therefore fills the list with null entries before the first call. The returned label
// doubles as the parent on which the section's own layout is placed.
QWidget* CSidePanelAdvanceBlendlineDlg::AddSection(int index, const QString& title,
                                                   QVBoxLayout* column) {
    auto* label = new CCustomLabel(title, m_pContent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(GetFontStyleSheet(g_labelFrameStyle, "QLabel", 12));
    m_listSectionLabel[index] = label;
    column->addWidget(label);
    return label;
}

void CSidePanelAdvanceBlendlineDlg::InitControl() {
    for (int i = 0; i < SectionCount; ++i) m_listSectionLabel << nullptr;
    m_pScroll = new CCustomScrollArea(this);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setWidgetResizable(true);
    m_pContent = new QWidget(m_pScroll);
    QPalette pal = m_pContent->palette();
    pal.setColor(QPalette::Window, QColor(42, 42, 42));
    m_pContent->setPalette(pal);
    m_pContent->setAutoFillBackground(true);
    m_pColumn = new QVBoxLayout(m_pContent);
    m_pColumn->setContentsMargins(10, 10, 10, 0);
    m_pColumn->setSpacing(6);

    // The position of a text is the button's index, and SetConnection passes that index to
    // ActionSlots as the action number. Inserting a text in the middle would renumber the actions
    // as well as the ranges 1 to 6 and 7 to 11 used below.
    const QStringList texts = {
        tr("获取屏幕信息"), tr("开启"), tr("关闭"), tr("单层修缝"), tr("多层修缝"), tr("正常模式"),
        tr("修缝模式"),     "0",        "-0.4%",    "-1%",          "+1%",          "+0.4%",
        tr("保存系数")};
    for (int i = 0; i < ButtonCount; ++i) {
        auto* b = new QPushButton(texts[i], m_pContent);
        b->setFixedHeight(24);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
        // Buttons 1 to 6 form three either-or pairs: correction on or off, single or multiple
        // layers, normal or seam mode. The others are plain push buttons.
        b->setCheckable(i >= 1 && i <= 6);
        m_listButton << b;
    }
    const QStringList infos = {tr("未知"), tr("修缝"), tr("宽"), tr("高")};
    for (const QString& t : infos) {
        auto* l = new CCustomLabel(t, m_pContent);
        l->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        m_listInfoLabel << l;
    }
    m_pCorrectMenu = new QMenu(this);
    m_pLayerMenu = new QMenu(this);
    m_pResetMenu = new QMenu(this);
    for (int i = 0; i < ComboCount; ++i) {
        auto* c = new CCustomComboBox(m_pContent);
        c->setFixedHeight(24);
        c->setStyleSheet(GetFontStyleSheet(g_comboxToolStyle, "QPushButton", 12));
        m_listComboBox << c;
    }
    m_listComboBox[0]->setText(tr("修改设置"));
    m_listComboBox[0]->SetMenu(m_pCorrectMenu, false, false, false);
    m_listComboBox[0]->SetMenuBtnShow(false);
    m_listComboBox[1]->SetMenu(m_pLayerMenu, false, false, false);

    m_pSlider = new QSlider(Qt::Horizontal, m_pContent);
    m_pSlider->setRange(0, 100);
    m_pSlider->setStyleSheet(g_sliderHor);
    const SModuleBoxes boxes = MakeModuleBoxes(m_pContent, tr("显示模块"));
    m_pBrightBox = boxes.bright;
    m_pModuleCheck = boxes.module;
    m_pWidthBox = boxes.width;
    m_pHeightBox = boxes.height;
    m_pResetButton = new QToolButton(m_pContent);
    m_pResetButton->setFixedHeight(24);
    m_pResetButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pResetButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_pResetButton->setMenu(m_pResetMenu);
    m_pResetButton->setStyleSheet(GetFontStyleSheet(g_comboxToolStyle, "QToolButton", 12));
    m_pResetButton->setText(tr("重置"));
    // The filter lets eventFilter refit the drop-down menu while the pointer moves over the
    // button.
    m_pResetButton->installEventFilter(this);

    // QButtonGroup is exclusive by default, so checking one button of a pair unchecks its partner
    // without further code.
    auto* on = new QButtonGroup(this);
    on->addButton(m_listButton[1]);
    on->addButton(m_listButton[2]);
    auto* levels = new QButtonGroup(this);
    levels->addButton(m_listButton[3]);
    levels->addButton(m_listButton[4]);
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_listButton[5]);
    modes->addButton(m_listButton[6]);

    // Sections, each a framed label holding its row of controls.
    auto inner = [](QWidget* section, bool vertical, int top) -> QBoxLayout* {
        // The layout lies on the framed label itself, so the top margin has to keep the controls
        // clear of the title text: 26 or 30 for titled sections, 8 for the two without a title.
        QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(section))
                                 : static_cast<QBoxLayout*>(new QHBoxLayout(section));
        l->setContentsMargins(10, top, 10, 10);
        l->setSpacing(6);
        return l;
    };
    QWidget* s0 = AddSection(0, QString(), m_pColumn);
    inner(s0, true, 8)->addWidget(m_listButton[0]);
    QWidget* s1 = AddSection(1, tr("校正设置"), m_pColumn);
    QBoxLayout* l1 = inner(s1, true, 26);
    l1->addWidget(m_listInfoLabel[0]);
    l1->addWidget(m_listComboBox[0]);
    QWidget* s2 = AddSection(2, tr("箱体状态"), m_pColumn);
    QBoxLayout* l2 = inner(s2, false, 30);
    l2->addWidget(m_listInfoLabel[1]);
    l2->addWidget(m_listButton[1]);
    l2->addWidget(m_listButton[2]);
    QWidget* s3 = AddSection(3, tr("修缝设置"), m_pColumn);
    QBoxLayout* l3 = inner(s3, true, 30);
    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(m_listButton[3]);
    levelRow->addWidget(m_listButton[4]);
    l3->addLayout(levelRow);
    l3->addWidget(m_listComboBox[1]);
    QWidget* s4 = AddSection(4, tr("显示"), m_pColumn);
    QBoxLayout* l4 = inner(s4, false, 30);
    l4->addWidget(m_listButton[5]);
    l4->addWidget(m_listButton[6]);
    QWidget* s5 = AddSection(5, tr("调节亮度"), m_pColumn);
    QBoxLayout* l5 = inner(s5, false, 30);
    l5->addWidget(m_pSlider);
    l5->addWidget(m_pBrightBox);
    QWidget* s6 = AddSection(6, tr("模块大小"), m_pColumn);
    QBoxLayout* l6 = inner(s6, true, 30);
    l6->addWidget(m_pModuleCheck);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setContentsMargins(0, 0, 0, 0);
    sizeRow->setSpacing(0);
    sizeRow->addWidget(m_listInfoLabel[2]);
    sizeRow->addSpacing(10);
    sizeRow->addWidget(m_pWidthBox);
    sizeRow->addStretch();
    sizeRow->addWidget(m_listInfoLabel[3]);
    sizeRow->addSpacing(10);
    sizeRow->addWidget(m_pHeightBox);
    l6->addLayout(sizeRow);
    QWidget* s7 = AddSection(7, tr("调整"), m_pColumn);
    QBoxLayout* l7 = inner(s7, true, 30);
    auto* adjustRow = new QHBoxLayout;
    adjustRow->setSpacing(5);
    for (int i = 7; i <= 11; ++i) {
        CompactAdjustButton(m_listButton[i]);
        // Stretch 0 keeps the "0" button near its minimum width, and the four step buttons share
        // what remains of the row equally.
        adjustRow->addWidget(m_listButton[i], i == 7 ? 0 : 1);
    }
    l7->addLayout(adjustRow);
    l7->addWidget(m_pResetButton);
    QWidget* s8 = AddSection(8, QString(), m_pColumn);
    inner(s8, true, 8)->addWidget(m_listButton[12]);
    // One fixed height per section, in index order. A control added to a section needs a larger
    // entry here, because the frame does not grow with its contents.
    const int heights[SectionCount] = {40, 87, 65, 100, 65, 65, 85, 90, 40};
    for (int i = 0; i < SectionCount; ++i) m_listSectionLabel[i]->setFixedHeight(heights[i]);
    m_pColumn->addStretch();
    // Comes after the layout has been set up, as QScrollArea requires of its widget; the scroll
    // area owns the content from here on.
    m_pScroll->setWidget(m_pContent);
}

void CSidePanelAdvanceBlendlineDlg::SetConnection() {
    // pressed fires before a checkable button toggles, so during ActionSlots the checked state is
    // still the old one. It is also not emitted by setChecked, which lets the refresh methods set
    // these buttons without starting an action.
    for (int i = 0; i < ButtonCount; ++i)
        connect(m_listButton[i], &QPushButton::pressed, this, [this, i] { ActionSlots(i); });
    // Slider and box share the brightness action but stay distinguishable: each slider change
    // sends 500, letting go of the slider sends 501 with subtype 1, and a change in the box sends
    // 501 with subtype 0.
    connect(m_pSlider, &QSlider::valueChanged, this, [this] { ActionSlots(500); });
    connect(m_pSlider, &QSlider::sliderReleased, this, [this] { ActionSlots(501, 1); });
    connect(m_pBrightBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { ActionSlots(501); });
    connect(m_pModuleCheck, &QCheckBox::stateChanged, this, [this] { ActionSlots(502); });
    connect(m_pWidthBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { ActionSlots(503); });
    connect(m_pHeightBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { ActionSlots(504); });
}

void CSidePanelAdvanceBlendlineDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The scroll area is in no layout of the panel, so it must be sized by hand here to keep
    // filling it.
    m_pScroll->setGeometry(0, 0, width(), height());
}

bool CSidePanelAdvanceBlendlineDlg::eventFilter(QObject* watched, QEvent* event) {
    // Only reacts to the hover and does not consume it; the event still goes on to the button
    // through the base class result.
    if (watched == m_pResetButton && event->type() == QEvent::HoverMove)
        FitMenuToButton(m_pResetButton);
    return QWidget::eventFilter(watched, event);
}

bool CSidePanelAdvanceBlendlineDlg::IsLocked() const {
    // Counts as unlocked while the configuration or runtime object does not exist yet.
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

// Keeps the order of m_listProcessor, which makes the first entry a stable choice for
// WorkingProcessor.
QList<int> CSidePanelAdvanceBlendlineDlg::OnlineChosen() const {
    QList<int> out;
    for (int s : m_listProcessor)
        if (g_pSenderLogic->IsSenderOnline(s)) out << s;
    return out;
}

bool CSidePanelAdvanceBlendlineDlg::IsUsable() const {
    return g_pRuntimeData->IsGotScreenInfo() && !IsLocked() && !OnlineChosen().isEmpty();
}

int CSidePanelAdvanceBlendlineDlg::WorkingProcessor() const {
    const QList<int> online = OnlineChosen();
    // With none of the chosen processors online it falls back to the project's current one, so the
    // result need not be online or even chosen.
    return online.isEmpty() ? g_pProjectData->GetCurSenderIndex() : online.first();
}

// Takes the choice from the tree, mirrors it into the runtime selection and invalidates everything
// read for the previous choice. Without the module data object the choice is empty, which also
// clears the selection.
void CSidePanelAdvanceBlendlineDlg::UpdateSelectedProcessors() {
    QList<int> list;
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->GetSelSenderArray(list);
    g_pRuntimeData->SetAllDisselected(enBlendlineDlg);
    for (int s : list) g_pRuntimeData->SetSenderSelected(enBlendlineDlg, s);
    // The lists are compared with their order, so the same processors in another order count as a
    // change too. An unchanged choice keeps the screen information, which is what allows
    // RefreshWindow to call this each time.
    if (list == m_listProcessor) return;
    m_listProcessor = list;
    g_pCaliBlendlineLogic->CurLineToNull();
    g_pReceiverLogic->SetBlendlineEnable(false);
    g_pRuntimeData->SetGotScreenInfo(false);
}

// Copies logic state into the controls and never reads the controls themselves. The processor
// choice is updated first because that may drop the screen information on which the enabling below
// depends.
void CSidePanelAdvanceBlendlineDlg::RefreshWindow() {
    if (!g_pRuntimeData || !g_pSenderLogic || !g_pReceiverLogic || !g_pCaliBlendlineLogic ||
        !g_pAdvancedBlendlineLogic)
        return;
    // Marks the value changes below as coming from the program: setValue, setRange and the check
    // box's setChecked can emit the signals that lead straight back into ActionSlots.
    m_bUpdating = true;
    UpdateSelectedProcessors();
    const bool got = g_pRuntimeData->IsGotScreenInfo();
    const bool locked = IsLocked();
    const bool anyOnline = !OnlineChosen().isEmpty();
    const bool usable = got && !locked && anyOnline;
    bool seam = g_pAdvancedBlendlineLogic->IsEnterBlendlineMode();
    const bool seamOn = g_pReceiverLogic->GetBlendlineEnable();
    // Seam mode cannot outlast the screen information or the last online processor, while a locked
    // interface alone does not end it. The mode is read again after the release, so the rest of
    // the refresh follows what the logic reports.
    if (seam && (!got || !anyOnline)) {
        g_pAdvancedBlendlineLogic->BlendlineRelease(false);
        seam = g_pAdvancedBlendlineLogic->IsEnterBlendlineMode();
    }
    const bool byCabinet = g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
    // Outside seam mode there is nothing to adjust, so a leftover selection of cabinets or seams
    // is dropped. The host is refreshed only if something really was deselected.
    if (!seam) {
        bool changed = false;
        if (byCabinet)
            changed = g_pRuntimeData->CancelAllSelectForBlendline(enBlendlineDlg);
        else if (g_pCaliBlendlineLogic->CurLineGetLine())
            changed = g_pCaliBlendlineLogic->CancelAllSel(true);
        if (changed) HostRefresh(0x4000);
        m_listButton[5]->setChecked(usable);
        m_listButton[6]->setChecked(false);
    } else {
        m_listButton[6]->setChecked(usable);
        m_listButton[5]->setChecked(false);
    }
    m_listButton[0]->setEnabled(!locked);
    m_listInfoLabel[0]->setEnabled(usable);
    m_listComboBox[0]->setEnabled(usable);
    for (int i : {1, 2, 5, 6}) m_listButton[i]->setEnabled(usable);
    m_listButton[1]->setChecked(usable && seamOn);
    m_listButton[2]->setChecked(usable && !seamOn);
    RefreshCorrectState();

    if (g_pAdvancedBlendlineLogic->IsSupportMultiSeam()) {
        // The range is set before the value, because a value outside the current range is clamped:
        // 200 set while the range still ended at 100 would show as 100. Multi-seam brightness runs
        // from 0 to 255 for the current level, otherwise it is a percentage of the working
        // processor.
        m_pSlider->setRange(0, 255);
        m_pBrightBox->setRange(0, 255);
        m_pBrightBox->setSuffix(QString());
        const int v = g_pAdvancedBlendlineLogic->GetMultiSeamBright(
            g_pAdvancedBlendlineLogic->GetMultiSeamCurLevel());
        m_pSlider->setValue(v);
        m_pBrightBox->setValue(v);
    } else {
        m_pSlider->setRange(0, 100);
        m_pBrightBox->setRange(0, 100);
        m_pBrightBox->setSuffix("%");
        const int v = g_pSenderLogic->GetSenderBrightness(WorkingProcessor());
        m_pSlider->setValue(v);
        m_pBrightBox->setValue(v);
    }
    m_pSlider->setEnabled(seam);
    m_pBrightBox->setEnabled(seam);

    // The module grid matters only when seams are picked; with selection by cabinet the whole
    // section disappears.
    m_listSectionLabel[6]->setVisible(!byCabinet);
    const bool moduleMode = g_pCaliBlendlineLogic->IsModuleMode();
    m_pModuleCheck->setChecked(moduleMode);
    const QSize size = g_pCaliBlendlineLogic->GetModuleSize(nullptr);
    m_pWidthBox->setValue(size.width());
    m_pHeightBox->setValue(size.height());
    m_pModuleCheck->setEnabled(seam);
    m_pWidthBox->setEnabled(seam && moduleMode);
    m_pHeightBox->setEnabled(seam && moduleMode);

    RefreshResetMenu();
    m_listButton[12]->setEnabled(seam);
    // Can be lowered before RefreshMultiSeam, since that method only sets checked states and texts
    // of buttons that are connected through pressed.
    m_bUpdating = false;
    m_listSectionLabel[3]->setEnabled(usable);
    RefreshMultiSeam();
}

// Shows the state found by GetScreenInfo and rebuilds the correction menu to match, with the
// active choice ticked. State 0 reads as "not enabled" only while PC simulation is off; with
// simulation on it is shown as unknown.
void CSidePanelAdvanceBlendlineDlg::RefreshCorrectState() {
    CCustomLabel* text = m_listInfoLabel[0];
    QString shown;
    switch (m_nCorrectState) {
        case 0:
            shown = g_pCaliBlendlineLogic->IsEnablePCSimulate() ? tr("未知") : tr("不启用校正");
            break;
        case 1:
            shown = m_bCoefFromModule ? tr("亮度校正（来自模组）") : tr("亮度校正（来自接收卡）");
            break;
        case 2:
            shown = m_bCoefFromModule ? tr("色度校正（来自模组）") : tr("色度校正（来自接收卡）");
            break;
        case 3:
            shown = tr("校正状态不一致");
            break;
        default:
            shown = tr("未知");
            break;
    }
    text->setText(shown);
    text->setStyleSheet(GetFontStyleSheet(
        m_nCorrectState == 3 ? g_labelWarnStyle : g_labelNoFrameStyle, "QLabel", 12));
    // Without a processor or a receiving card the menu keeps its earlier entries; only the text
    // above has been updated.
    if (g_pSenderLogic->GetSenderCount() < 1 || g_pReceiverLogic->GetRcvCount(-1, -1) < 1) return;
    // For states 1 and 2 the menu number is twice the state, plus one if the coefficients come
    // from the module: chroma correction from the module gives 2 * 2 + 1 = 5. It stays 0, which
    // ticks no entry, for mixed or unknown states.
    int checked = 0;
    if (m_nCorrectState == 0 && !g_pCaliBlendlineLogic->IsEnablePCSimulate()) checked = 1;
    if (m_nCorrectState == 1) checked = m_bCoefFromModule ? 3 : 2;
    if (m_nCorrectState == 2) checked = m_bCoefFromModule ? 5 : 4;
    m_pCorrectMenu->clear();
    struct SItem {
        const char* text;
        int n;
    };
    QList<SItem> items = {{QT_TR_NOOP("不启用校正"), 1},
                          {QT_TR_NOOP("启用亮度校正（来自接收卡）"), 2},
                          {QT_TR_NOOP("启用色度校正（来自接收卡）"), 4}};
    if (g_pCaliBlendlineLogic->IsMoudleValid())
        items << SItem{QT_TR_NOOP("启用亮度校正（来自模组）"), 3}
              << SItem{QT_TR_NOOP("启用色度校正（来自模组）"), 5};
    // The literals are only marked with QT_TR_NOOP; tr translates them here, so each rebuild uses
    // the language installed at that moment.
    for (const SItem& item : items) {
        QAction* a = m_pCorrectMenu->addAction(tr(item.text));
        a->setCheckable(true);
        a->setChecked(item.n == checked);
        const int n = item.n;
        connect(a, &QAction::triggered, this, [this, n] { ActionSlots(100, n); });
    }
    m_pCorrectMenu->setMinimumWidth(m_listComboBox[0]->width());
}

// Rebuilds the layer menu and shows the section only where multiple seams are supported. Unlike
// the other menus its entries do not pass through ActionSlots but load the layer directly.
void CSidePanelAdvanceBlendlineDlg::RefreshMultiSeam() {
    if (!g_pAdvancedBlendlineLogic->IsSupportMultiSeam()) {
        m_listSectionLabel[3]->hide();
        return;
    }
    m_listSectionLabel[3]->show();
    const bool multi = g_pAdvancedBlendlineLogic->IsMultiSeamEnable();
    m_listButton[3]->setChecked(!multi);
    m_listButton[4]->setChecked(multi);
    m_pLayerMenu->clear();
    const int count = g_pAdvancedBlendlineLogic->GetLevelSeamCount();
    for (int n = 1; n <= count; ++n) {
        const QString text = tr("层级%1").arg(n);
        QAction* a = m_pLayerMenu->addAction(text);
        connect(a, &QAction::triggered, this, [this, n, text] {
            // Layers are shown from 1 but stored from 0, so the entry for layer 3 loads index 2.
            // On failure the text and the panel stay as they were.
            const uint32_t rc = g_pAdvancedBlendlineLogic->LoadSeamDataByManualSwitch(
                g_pProjectData->GetCurSenderIndex(), n - 1);
            if (IsFailure(rc)) return;
            m_listComboBox[1]->setText(text);
            // Stays last, because the refresh rebuilds this menu and clear() deletes the action
            // whose signal is being handled.
            RefreshWindow();
        });
    }
    const int level = g_pAdvancedBlendlineLogic->GetMultiSeamCurLevel();
    // A level outside 0 to count - 1 means that no layer is active, and a prompt to choose one
    // appears instead. With four layers, level 2 shows as layer 3 and level 4 gives the prompt.
    m_listComboBox[1]->setText(level >= 0 && level < count ? tr("层级%1").arg(level + 1)
                                                           : tr("请选择层级"));
}

// Enables the adjust buttons and offers only the resets that fit the selection. The subtypes sent
// with action 505 are 0 for the button itself, 1 for selected cabinets, 2 for the selected seam, 3
// for all seams and 4 for the edges of selected cabinets.
void CSidePanelAdvanceBlendlineDlg::RefreshResetMenu() {
    const bool seam = g_pAdvancedBlendlineLogic->IsEnterBlendlineMode();
    const bool byCabinet = g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
    const bool hasLine = g_pCaliBlendlineLogic->CurLineGetLine() != nullptr;
    const bool hasCabinet = GetSelectedCabinetCount() > 0;
    const bool selected = byCabinet ? hasCabinet : hasLine;
    for (int i = 7; i <= 11; ++i) m_listButton[i]->setEnabled(seam && selected);
    m_pResetMenu->clear();
    auto add = [this](const QString& text, int sub) {
        QAction* a = m_pResetMenu->addAction(text);
        connect(a, &QAction::triggered, this, [this, sub] { ActionSlots(505, sub); });
    };
    if (!byCabinet && hasLine) {
        add(tr("重置选中缝隙"), 2);
        m_pResetMenu->addSeparator();
    }
    if (byCabinet && g_pRuntimeData->IsTileSelectedForBlendline(enBlendlineDlg)) {
        add(tr("重置选中箱体边缘"), 4);
        add(tr("重置选中箱体"), 1);
        m_pResetMenu->addSeparator();
    }
    add(tr("重置所有缝隙"), 3);
    // A new default action is made on every refresh and belongs to the button, so the previous one
    // has to be removed or they would pile up.
    QAction* own = new QAction(tr("重置"), m_pResetButton);
    connect(own, &QAction::triggered, this, [this] { ActionSlots(505, 0); });
    QAction* old = m_pResetButton->defaultAction();
    m_pResetButton->setDefaultAction(own);
    m_pResetButton->setMenu(m_pResetMenu);
    // Deferred deletion, so that an old action still delivering its triggered signal is not
    // destroyed in the middle of it.
    if (old && old != own) old->deleteLater();
    // Must follow setDefaultAction, which copies the enabled state of the new action onto the
    // button and would undo an earlier setting.
    m_pResetButton->setEnabled(seam);
}

// Counts cabinets only on selected processors, and only those wired to a port: a selected cabinet
// with a negative connection index does not enable the adjust buttons. A missing processor
// contributes nothing.
int CSidePanelAdvanceBlendlineDlg::GetSelectedCabinetCount() const {
    int n = 0;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        if (!g_pRuntimeData->IsSenderSelected(enBlendlineDlg, s)) continue;
        CSender* sender = g_pProjectData->GetSender(s);
        for (int p = 0; sender && p < sender->GetPortCount(); ++p) {
            const CTileSet* set = sender->GetPort(p)->m_portProject.GetTileSet();
            for (int t = 0; t < set->GetCount(); ++t) {
                CTile* tile = set->GetTile(t);
                if (tile && tile->GetConnectionIndex() >= 0 && tile->IsSelected(enBlendlineDlg))
                    ++n;
            }
        }
    }
    return n;
}

void CSidePanelAdvanceBlendlineDlg::GotInfoSlots() {
    GetScreenInfo();
}

// Leaves seam mode, detects the cards and modules of the chosen processors, works out a common
// correction state and checks the layout. The screen information is marked as present only when
// that check passes and there is at least one cabinet.
void CSidePanelAdvanceBlendlineDlg::GetScreenInfo() {
    g_pAdvancedBlendlineLogic->BlendlineRelease(false);
    g_pAdvancedBlendlineLogic->SetEnterBlendlineMode(false);
    UpdateSelectedProcessors();
    if (m_listProcessor.isEmpty()) {
        CCustomMessageBox::information(this, tr("请选择主控。"), CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    if (m_listProcessor.size() == 1 && !g_pSenderLogic->IsSenderOnline(m_listProcessor.first())) {
        CCustomMessageBox::information(this, tr("没有探测到指定的主控。"), CMB_Ok, CMB_Ok,
                                       kNoAutoClose);
        return;
    }
    // Blocked while the detection runs. Every way out from here on has to enable the button again.
    m_listButton[0]->setEnabled(false);
    auto* bar = new CCustomProgressbar(this);
    bar->setLabelText(tr("探测中..."));
    // All chosen processors must be online: a single missing one ends the detection before any
    // card is queried. The bar is removed first so that it does not stand behind the message.
    for (int s : m_listProcessor) {
        if (g_pSenderLogic->IsSenderOnline(s)) continue;
        bar->End();
        delete bar;
        CCustomMessageBox::information(this, tr("没有探测到主控%1。").arg(s + 1), CMB_Ok, CMB_Ok,
                                       kNoAutoClose);
        g_pRuntimeData->SetGotScreenInfo(false);
        m_listButton[0]->setEnabled(true);
        HostRefresh(0x4800, false, true);
        return;
    }
    bar->SetRange(0, 50);
    const uint32_t r = g_pReceiverLogic->DetectPortReceiver(-1, -1, bar);
    // The ports of a chain too long keep no card: named, and nothing is
    // compared or read back over the wall.
    if (r == RC_PORT_CHAIN_TOO_LONG) {
        bar->End();
        delete bar;
        CCustomMessageBox::information(this, g_pReceiverLogic->GetLongChainText(), CMB_Ok, CMB_Ok,
                                       kNoAutoClose);
        g_pRuntimeData->SetGotScreenInfo(false);
        m_listButton[0]->setEnabled(true);
        HostRefresh(0x4800, false, true);
        return;
    }
    ReadSeamEnableFromRcv();
    // Port detection fills the first half of the bar, module detection the second.
    bar->SetRange(50, 100);
    const QList<int> online = OnlineChosen();
    bool moduleRead = false;
    for (int s : online) {
        const int ports = g_pSenderLogic->GetPortCount(s);
        for (int p = 0; p < ports && !moduleRead; ++p) {
            if (g_pReceiverLogic->GetRcvCount(s, p) <= 0) continue;
            // One successful module read is enough, so the search stops at the first port that
            // answers; ports without cards are skipped.
            moduleRead = !IsFailure(g_pReceiverLogic->DetectModule(s, p, bar));
        }
        if (moduleRead) break;
    }
    bar->End();
    delete bar;

    // Stays -1, shown as unknown, if the detection failed or there is no card to ask.
    m_nCorrectState = -1;
    if (!IsFailure(r)) {
        bool first = true;
        bool stop = false;
        for (int s : online) {
            const int ports = g_pSenderLogic->GetPortCount(s);
            for (int p = 0; p < ports && !stop; ++p) {
                const int cards = g_pReceiverLogic->GetRcvCount(s, p);
                for (int k = 0; k < cards && !stop; ++k) {
                    // The first card sets the state and the source of the coefficients, the others
                    // are only compared with its state. Kinds 1, 1, 2 give 1 after two cards and
                    // 3, meaning inconsistent, at the third, where the search ends.
                    const int kind = CalibrationKind(g_pReceiverLogic->GetCalibrateType(s, p, k));
                    if (first) {
                        m_nCorrectState = kind;
                        g_pReceiverLogic->GetRcvCoefSource(s, p, k);
                        m_bCoefFromModule = g_pReceiverLogic->IsCoefFromModule();
                        first = false;
                    } else if (kind != m_nCorrectState) {
                        m_nCorrectState = 3;
                        stop = true;
                    }
                }
            }
            if (stop) break;
        }
    }

    bool hasCabinets = false;
    for (int s : online) hasCabinets = hasCabinets || SenderHasCabinet(s);
    int withCards = -1;
    for (int s : online)
        if (g_pReceiverLogic->GetRcvCount(s, -1) != 0) {
            withCards = s;
            break;
        }
    bool passed = false;
    if (withCards >= 0) {
        // Connections are read back only if none of the processors has a cabinet in the project,
        // so a layout already drawn for any of them is not touched by this step.
        if (!hasCabinets)
            for (int s : online) g_pReceiverLogic->ReadbackConnection(s, -1, this);
        QString text;
        const int res = CheckScreenLayout(text);
        passed = res == 0;
        if (res == 2)
            CCustomMessageBox::information(
                this, tr("箱体和接收卡数量不一致，请到布局界面回读或者重新设计连接关系。"), CMB_Ok,
                CMB_Ok, kNoAutoClose);
        else if (res == 3)
            CCustomMessageBox::information(this, tr("%1的环路备份出现异常，请修复。").arg(text),
                                           CMB_Ok, CMB_Ok, kNoAutoClose);
        else if (res != 0)
            CCustomMessageBox::information(this,
                                           tr("连接关系不一致，请到布局页面回读或保存连接关系。"),
                                           CMB_Ok, CMB_Ok, kNoAutoClose);
    } else {
        CCustomMessageBox::information(this,
                                       r == kNoProcessor ? tr("没有探测到指定的主控。")
                                                         : tr("当前选择的主控中没有探测到接收卡。"),
                                       CMB_Ok, CMB_Ok, kNoAutoClose);
    }
    // A read-back may have given the project its first cabinets.
    hasCabinets = false;
    for (int s : online) hasCabinets = hasCabinets || SenderHasCabinet(s);
    if (passed && hasCabinets) {
        g_pRuntimeData->SetGotScreenInfo(true);
        if (s_firstFit && g_pModuleDataBlendline) {
            s_firstFit = false;
            g_pModuleDataBlendline->AdaptiveScaling();
        }
    }
    // The multi-seam brightness switch is read from one processor only, so it is skipped when
    // several are chosen.
    if (m_listProcessor.size() == 1) {
        Wait(5);
        g_pAdvancedBlendlineLogic->ReadMultiSeamBrightSwitch(m_listProcessor.first());
    }
    g_pAdvancedBlendlineLogic->GetMultiSeamInfoFormRcvInfo();
    m_listButton[0]->setEnabled(true);
    HostRefresh(0x14800, false, true);
}

// Returns 0 if project and hardware agree, 1 for differing processors or ports, 2 for cabinets on
// an offline processor and 3 for loop backup faults, with text naming the ports. Other values can
// come from CheckPortAreas and are passed on.
int CSidePanelAdvanceBlendlineDlg::CheckScreenLayout(QString& text) {
    QList<int> chosen;
    for (int s = 0; s < g_pProjectData->GetSenderCount() && s < 255; ++s)
        if (g_pRuntimeData->IsSenderSelected(enBlendlineDlg, s)) chosen << s;
    QList<QPair<int, QStringList>> faults;
    for (int s : chosen) {
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender) return 1;
        if (!g_pSenderLogic->IsSenderOnline(s)) {
            // An offline processor is a mismatch only if the project has cabinets on it; an empty
            // one is left out of the comparison.
            if (SenderHasCabinet(s)) return 2;
            continue;
        }
        if (g_pSenderLogic->GetPortCount(s) != sender->GetPortCount()) return 1;
        for (int p = 0; p < sender->GetPortCount(); ++p)
            if (!sender->GetPort(p)) return 1;
        const QStringList ports = BackupFaultPorts(s);
        if (!ports.isEmpty()) faults << qMakePair(s, ports);
    }
    // Backup faults are collected over all processors so that one message names them together, and
    // they are reported ahead of any port area difference. A result of 1 or 2 in the loop above
    // still goes first.
    if (!faults.isEmpty()) {
        text = BackupFaultText(faults);
        return 3;
    }
    for (int s : chosen) {
        if (!g_pSenderLogic->IsSenderOnline(s)) continue;
        const int res = CheckPortAreas(s);
        if (res != 0) return res;
    }
    return 0;
}

// Hands back the button code of the message box as a number, so it has to be compared with the
// CMB_ codes and not tested as true or false.
int CSidePanelAdvanceBlendlineDlg::AskForLockPort() {
    return int(CCustomMessageBox::question(this, tr("存在输出口锁定，是否要覆盖锁定输出口？"),
                                           CMB_YesNo, CMB_Cancel));
}
