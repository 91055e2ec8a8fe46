/*
 * Builds a foldable side panel for the current sender and keeps its vsync, signal, window, fade
 * and opacity controls in step with the logic objects. GetSidePanelInfo fills m_info, and that one
 * snapshot decides which groups are shown and whether the signal grid must be rebuilt. Values flow
 * from the logic into the widgets through the Update methods, and user edits flow back through the
 * handlers connected in SetControlConnect and ConnectFadeControls. Because the same widgets serve
 * both directions, the code tells its own writes from the user's by blocked signals or
 * m_bFadeWriting. Construction must create the widgets first, fill them next and connect them
 * last.
 */
#include "FeedstageSidePanelDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "ConfigData.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomScrollArea.h"
#include "CustomSpinBox.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// Sender type codes compared with Model(). They choose which fade controls are used and when
// opacity is shown; any other code falls into the general branch with one slider and one spin box.
constexpr uint32_t kUlvestra = 0x20009;
constexpr uint32_t kRostavelPro = 0x2000A;
constexpr uint32_t kYallorin = 0x20017;

// Two positions count as the same input when these five fields agree. IsSignalSelInfoEqual hands
// this to SameGrid as the comparison for signalPos.
bool SamePos(const SSignalPosInfo& a, const SSignalPosInfo& b) {
    return a.slotNum == b.slotNum && a.boardType == b.boardType && a.boardIndex == b.boardIndex &&
           a.sourceType == b.sourceType && a.sourceIndex == b.sourceIndex;
}

// Compares nested lists cell by cell with the given test. Rows may have different lengths, so each
// row's size is checked before its cells are indexed: rows of 2 and 3 cells against rows of 2 and
// 2 stop at the second row with false. Two empty grids are equal.
template <class T, class Eq>
bool SameGrid(const QList<QList<T>>& a, const QList<QList<T>>& b, Eq eq) {
    if (a.size() != b.size()) return false;
    for (int r = 0; r < a.size(); ++r) {
        if (a[r].size() != b[r].size()) return false;
        for (int c = 0; c < a[r].size(); ++c)
            if (!eq(a[r][c], b[r][c])) return false;
    }
    return true;
}

// Internal VSync rates: shown text and millihertz.
const struct {
    const char* text;
    // A whole number, so that a rate can be matched and ticked by exact comparison, which a float
    // of 23.976 would not allow reliably.
    unsigned value;
} kRates[] = {{"23.976Hz", 23976}, {"24Hz", 24000},  {"25Hz", 25000},    {"29.97Hz", 29970},
              {"30Hz", 30000},     {"50Hz", 50000},  {"59.94Hz", 59940}, {"60Hz", 60000},
              {"100Hz", 100000},   {"120Hz", 120000}};

// Matches exactly and does not round to the nearest rate: 24000 gives "24Hz", 24001 gives an empty
// string. SetVSyncLockValue takes the empty string as a sign to leave the box's text alone.
QString RateText(uint32_t value) {
    // Older firmware reports the truncated 29969 and 59939.
    if (value == 29969) return "29.97Hz";
    if (value == 59939) return "59.94Hz";
    for (const auto& r : kRates)
        if (r.value == value) return r.text;
    return QString();
}

// A free function has no tr() of its own, so it names the panel's translation context. This way
// the text of a box, such as "1.5s" for 1.5, goes through the same translation entry as the menu
// entries made in SetControlConnect.
QString Seconds(float t) {
    return QCoreApplication::translate("CFeedstageSidePanelDlg", "%1s")
        .arg(QString::number(double(t), 'f', 1));
}

QString LabelStyle(int px = 12) {
    return GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", px);
}

CCustomLabel* NewLabel(const QString& text, QWidget* parent, Qt::Alignment align) {
    auto* l = new CCustomLabel(text, parent);
    l->setStyleSheet(LabelStyle());
    l->setAlignment(align);
    return l;
}
}  // namespace

// The style strings come before InitControl because NewGroup and the slider helper read them while
// building. The Update calls come before SetControlConnect, so the first values are written while
// the handlers that send them on are not yet connected. m_bWhole is held true throughout to keep
// Trace quiet about the single steps.
CFeedstageSidePanelDlg::CFeedstageSidePanelDlg(QWidget* parent) : QWidget(parent) {
    setObjectName("FeedstageSidePanel");
    setFixedWidth(kWidth);
    m_groupStyleA =
        "QGroupBox{border:1px solid rgb(68,68,68); margin-top:0ex;color:white;}"
        "QGroupBox::title{background-color: transparent; subcontrol-origin:margin; "
        "subcontrol-position: top left; padding:7 7px;}";
    m_groupStyleB =
        "QGroupBox{border:1px solid rgb(68,68,68); margin-top:0ex;color:white;}"
        "QGroupBox::title{background-color: transparent; subcontrol-origin:margin; "
        "subcontrol-position: top left; padding-top:13 13px; padding-left:25 25;}";
    m_cellLabelStyle =
        "QLabel{background:rgb(46,46,46); border-right:2px ridge #282828; border-radius: 0px; "
        "color:white;}";
    m_sliderStyle =
        "QSlider::groove:horizontal{height:6px; border-radius:3px;"
        "background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(0,0,0), stop:0.6 white, "
        "stop:1 white);}"
        "QSlider::handle:horizontal{width:12px; margin:-3px 0; border-radius:6px; "
        "background:rgb(200,200,200);}"
        "QSlider::handle:horizontal:pressed{width:8px; border-radius:6px; "
        "background:rgb(120,120,120); border:2px solid rgb(200,200,200);}"
        "QSlider::add-page:horizontal{background:rgb(6,6,6); border-bottom:2px solid "
        "rgb(50,50,50);}"
        "QSlider::groove:horizontal:disabled{background:rgb(120,120,120);}"
        "QSlider::handle:horizontal:disabled{width:14px; background:rgb(180,180,180);}";
    m_bWhole = true;
    GetOnlineAndReadOnlyStatus();
    if (g_pFeedstageLogic && Sender() >= 0) g_pFeedstageLogic->GetSidePanelInfo(Sender(), m_info);
    InitControl();
    InitControlStatus();
    UpdateVSyncLockArea();
    UpdateFadeTransArea();
    UpdateControlVisible();
    SetControlConnect();
    m_bWhole = false;
}

CFeedstageSidePanelDlg::~CFeedstageSidePanelDlg() {
    // The base destructor hides the panel, which takes the focus from a size
    // box and finishes its edit: by then this object is only a QWidget.
    for (CCustomSpinBox* box : m_pWndBox) {
        if (!box) continue;
        // Cuts the connections that have this panel as receiver and leaves the box's other
        // connections alone. The inner line edit is a sender of its own, so it needs its own
        // disconnect below.
        box->disconnect(this);
        if (auto* edit = box->findChild<QLineEdit*>()) edit->disconnect(this);
    }
}

// Gives -1 when there is no project data, so callers that need a real sender test for 0 or more.
int CFeedstageSidePanelDlg::Sender() const {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

// Gives 0 without sender logic, which equals none of the three type codes and so leads to the
// general branches.
uint32_t CFeedstageSidePanelDlg::Model() const {
    return g_pSenderLogic ? g_pSenderLogic->GetSenderTypeValue(Sender()) : 0;
}

// Read-only is worked out only for an online sender; offline, m_bReadOnly keeps its last value.
// Code that must also be disabled offline has to test m_bOnline as well, as SetVSyncLockValue
// does.
void CFeedstageSidePanelDlg::GetOnlineAndReadOnlyStatus() {
    const int s = Sender();
    if (s >= 0 && g_pSenderLogic && g_pSenderLogic->IsSenderOnline(s)) {
        m_bReadOnly = g_pConfigData && g_pRuntimeData &&
                      g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
        m_bOnline = true;
    } else {
        m_bOnline = false;
    }
}

// Appends the group to the main layout at once, so the order of the calls is the order of the
// groups from top to bottom. m_pContent and m_pMainLayout must already exist.
QGroupBox* CFeedstageSidePanelDlg::NewGroup(const QString& title, const QString& style) {
    auto* g = new QGroupBox(title, m_pContent);
    g->setStyleSheet(GetFontStyleSheet(style, "QGroupBox", 12));
    m_pMainLayout->addWidget(g);
    return g;
}

void CFeedstageSidePanelDlg::InitControl() {
    m_pScroll = new CCustomScrollArea(this);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setStyleSheet("QScrollArea{background:transparent;border:none;}");
    m_pScroll->setWidgetResizable(true);
    m_pContent = new QWidget;
    FillBackground(m_pContent, QColor(42, 42, 42));
    m_pMainLayout = new QVBoxLayout(m_pContent);
    m_pMainLayout->setContentsMargins(8, 0, 8, 0);
    m_pMainLayout->setSpacing(10);
    // Keeps the content at least as wide as the unfolded panel less its left and right margins of
    // 8 each.
    m_pMainLayout->addStrut(kWidth - 16);

    m_pExpand = new QToolButton(m_pContent);
    m_pExpand->setFixedSize(18, 16);
    m_pExpand->setToolTip(tr("展开侧面板"));
    m_pExpand->setStyleSheet(GetBtnStyleSheet(-1, "/Feedstage/SidePanel/Fold", true, false, false));
    m_pMainLayout->addWidget(m_pExpand);
    m_pFoldBar = new CCustomLabel(m_pContent);
    m_pFoldBar->setFixedHeight(16);
    auto* foldLayout = new QHBoxLayout(m_pFoldBar);
    foldLayout->setContentsMargins(0, 0, 0, 0);
    m_pCollapse = new QToolButton(m_pFoldBar);
    m_pCollapse->setFixedSize(18, 16);
    m_pCollapse->setToolTip(tr("收缩侧面板"));
    m_pCollapse->setStyleSheet(
        GetBtnStyleSheet(-1, "/Feedstage/SidePanel/Expand", true, false, false));
    foldLayout->addWidget(m_pCollapse, 0, Qt::AlignLeft);
    m_pMainLayout->addWidget(m_pFoldBar);

    InitVSyncGroup();

    m_pSignalGroup = NewGroup(tr("信号选择"), m_groupStyleA);
    m_pSignalGrid = new QGridLayout(m_pSignalGroup);
    m_pButtonGroup = new QButtonGroup(this);
    UpdateSignalSelArea();

    InitFadeGroups();
    InitWndGroup();
    // A filler as high as the desktop takes up the free height below the groups and keeps them
    // packed at the top. Its Preferred policy lets it shrink, so it does not force scrolling by
    // itself.
    m_pMainLayout->addSpacerItem(new QSpacerItem(kWidth, QApplication::desktop()->height(),
                                                 QSizePolicy::Preferred, QSizePolicy::Preferred));
    // Comes last because a scroll area wants the widget's layout in place first. From here on the
    // scroll area owns m_pContent, which was created without a parent.
    m_pScroll->setWidget(m_pContent);
}

void CFeedstageSidePanelDlg::InitVSyncGroup() {
    m_pVSyncGroup = NewGroup(tr("视频同步锁相"), m_groupStyleA);
    auto* grid = new QGridLayout(m_pVSyncGroup);
    grid->setSpacing(5);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 6);
    grid->setColumnStretch(2, 5);
    grid->setContentsMargins(8, 30, 8, 10);
    auto* lockLabel =
        NewLabel(tr("锁相源") + " ", m_pVSyncGroup, Qt::AlignRight | Qt::AlignVCenter);
    lockLabel->setFixedSize(90, 26);
    m_pLockBox = new CCustomComboBox(m_pVSyncGroup);
    m_pLockBox->setFixedSize(120, 26);
    m_pCurLock = new CCustomLabel(m_pVSyncGroup);
    m_pCurLock->setFixedSize(190, 26);
    m_pCurLock->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pCurLock->setStyleSheet(GetFontStyleSheet(g_labelWarnStyle, "QLabel", 13));
    m_pRateLabel =
        NewLabel(tr("内部VSync帧率") + " ", m_pVSyncGroup, Qt::AlignRight | Qt::AlignVCenter);
    m_pRateLabel->setFixedSize(90, 26);
    m_pRateBox = new CCustomComboBox(m_pVSyncGroup);
    m_pRateBox->setFixedSize(120, 26);
    // No detection answer carries the rate: what is shown is the project's
    // (the box's own tip shows a text cut short).
    m_pRateLabel->setToolTip(tr("设备不报告内部VSync帧率，显示的是工程中保存的值。"));
    // Both labels take the width of the longer text, 90 at least.
    const int labelWidth = qMax(FitWidth(lockLabel, 90), FitWidth(m_pRateLabel, 90));
    lockLabel->setFixedWidth(labelWidth);
    m_pRateLabel->setFixedWidth(labelWidth);
    grid->addWidget(lockLabel, 0, 0);
    grid->addWidget(m_pLockBox, 0, 1);
    grid->addWidget(m_pCurLock, 0, 2);
    grid->addWidget(m_pRateLabel, 1, 0);
    grid->addWidget(m_pRateBox, 1, 1);
    // The menus are created once and left empty; UpdateVSyncLockArea clears and refills these same
    // objects. The triggered connections made in SetControlConnect therefore survive every refill.
    m_pLockMenu = new QMenu(this);
    m_pRateMenu = new QMenu(this);
}

void CFeedstageSidePanelDlg::InitFadeGroups() {
    // Time sliders run from 0 to 30 in tenths of a second, matching the 0 to 3 s of the spin boxes
    // beside them. The opacity slider runs from 0 to 100 and counts in percent.
    auto slider = [this](QWidget* parent, int w, int max) {
        auto* s = new QSlider(Qt::Horizontal, parent);
        s->setFixedSize(w, 18);
        s->setRange(0, max);
        s->setSingleStep(1);
        s->setStyleSheet(m_sliderStyle);
        return s;
    };
    auto seconds = [](QWidget* parent) {
        auto* b = new CCustomSpinBox(1, parent);
        b->setFixedSize(60, 24);
        b->SetMinMax(0, 3);
        b->setSingleStep(0.1);
        b->setSuffix("s");
        b->setEnabled(true);
        return b;
    };
    m_pFadeTimeGroup = NewGroup(tr("淡入淡出时间"), m_groupStyleB);
    auto* row = new QHBoxLayout(m_pFadeTimeGroup);
    row->setSpacing(12);
    row->setContentsMargins(8, 10, 8, 10);
    row->addStretch();
    m_pFadeSlider = slider(m_pFadeTimeGroup, 240, 30);
    m_pFadeSpin = seconds(m_pFadeTimeGroup);
    // This box shares the row with the slider and spin box but is the alternative to them:
    // UpdateFadeTransArea shows either the box or the pair, depending on the sender type.
    m_pFadeBox = new CCustomComboBox(m_pFadeTimeGroup);
    m_pFadeBox->setFixedSize(240, 18);
    row->addWidget(m_pFadeSlider);
    row->addWidget(m_pFadeSpin);
    row->addWidget(m_pFadeBox);

    auto frame = [this](QGroupBox* g) {
        auto* v = new QVBoxLayout(g);
        v->setContentsMargins(8, 10, 80, 10);
        v->setSpacing(8);
        return v;
    };
    auto line = [](QVBoxLayout* v) {
        auto* h = new QHBoxLayout;
        h->setSpacing(10);
        // The stretch goes in first and takes the free width, pushing the label and controls added
        // after it to the right.
        h->addStretch();
        v->addLayout(h);
        return h;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    m_pFadeGroup = NewGroup(QString(), m_groupStyleB);
    QVBoxLayout* fade = frame(m_pFadeGroup);
    m_pFadeCheck = new QCheckBox(tr("淡入淡出"), m_pFadeGroup);
    m_pFadeCheck->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    fade->addWidget(m_pFadeCheck);
    QHBoxLayout* h = line(fade);
    h->addWidget(NewLabel(tr("时长"), m_pFadeGroup, right));
    m_pDurationBox = new CCustomComboBox(m_pFadeGroup);
    m_pDurationBox->setFixedSize(240, 18);
    h->addWidget(m_pDurationBox);
    h = line(fade);
    h->addWidget(NewLabel(tr("自定义"), m_pFadeGroup, right));
    m_pDurationSlider = slider(m_pFadeGroup, 170, 30);
    m_pDurationSpin = seconds(m_pFadeGroup);
    h->addWidget(m_pDurationSlider);
    h->addWidget(m_pDurationSpin);

    m_pBlackGroup = NewGroup(QString(), m_groupStyleB);
    QVBoxLayout* black = frame(m_pBlackGroup);
    h = line(black);
    h->addWidget(NewLabel(tr("渐黑时长"), m_pBlackGroup, right));
    m_pBlackBox = new CCustomComboBox(m_pBlackGroup);
    m_pBlackBox->setFixedSize(240, 18);
    h->addWidget(m_pBlackBox);
    h = line(black);
    h->addWidget(NewLabel(tr("自定义"), m_pBlackGroup, right));
    m_pBlackSlider = slider(m_pBlackGroup, 170, 30);
    m_pBlackSpin = seconds(m_pBlackGroup);
    h->addWidget(m_pBlackSlider);
    h->addWidget(m_pBlackSpin);

    m_pOpacityGroup = NewGroup(tr("子画面不透明度"), m_groupStyleB);
    row = new QHBoxLayout(m_pOpacityGroup);
    row->setSpacing(12);
    row->setContentsMargins(8, 10, 8, 10);
    row->addStretch();
    m_pOpacitySlider = slider(m_pOpacityGroup, 240, 100);
    m_pOpacitySpin = new CCustomSpinBox(0, m_pOpacityGroup);
    m_pOpacitySpin->setFixedSize(60, 24);
    m_pOpacitySpin->SetMinMax(0, 100);
    m_pOpacitySpin->setSingleStep(1);
    m_pOpacitySpin->setSuffix("%");
    row->addWidget(m_pOpacitySlider);
    row->addWidget(m_pOpacitySpin);
}

// Starts from the "nothing selected" state. The groups hidden here come back through
// UpdateControlVisible once m_info asks for them, so this must run before it.
void CFeedstageSidePanelDlg::InitControlStatus() {
    for (QWidget* w : std::initializer_list<QWidget*>{m_pExpand, m_pVSyncGroup, m_pCurLock,
                                                      m_pSignalGroup, m_pFadeTimeGroup,
                                                      m_pFadeGroup, m_pBlackGroup, m_pOpacityGroup})
        w->hide();
    m_pWndTitle->setText(tr("没有选择窗口"));
    for (CCustomSpinBox* b : m_pWndBox) b->setEnabled(false);
    m_pKeepAspect->setEnabled(false);
    m_pOneToOne->setEnabled(false);
    m_pWarning->hide();
}

// Only the refresh the page asks for is named, not the steps of a full one.
void CFeedstageSidePanelDlg::Trace(const char* area) const {
    if (!m_bWhole) TraceRefresh(area);
}

// Traces one name for the whole refresh, then raises m_bWhole so that the Trace calls inside the
// steps stay silent.
void CFeedstageSidePanelDlg::RefreshWindow() {
    TraceRefresh("side panel");
    m_bWhole = true;
    RefreshWhole();
    m_bWhole = false;
}

void CFeedstageSidePanelDlg::RefreshWhole() {
    const SNodeSelect node = g_pRuntimeData ? g_pRuntimeData->GetCurSelectNode() : SNodeSelect();
    // These nodes stand for more than one processor, so the panel is hidden and nothing is read;
    // m_info keeps the last contents until a refresh with another node.
    if (node.nodeType == EnAllProcessorNode || node.nodeType == EnProcessorGroupNode) {
        hide();
        return;
    }
    show();
    GetOnlineAndReadOnlyStatus();
    // A copy of the old snapshot is needed because GetSidePanelInfo fills m_info in place. Without
    // feedstage logic m_info does not change, the comparison finds both equal and the grid is only
    // refreshed.
    const SVSSidePanelInfo before = m_info;
    if (g_pFeedstageLogic) g_pFeedstageLogic->GetSidePanelInfo(Sender(), m_info);
    if (IsSignalSelInfoEqual(before, m_info)) {
        RefreshSignalArea();
    } else {
        // The old cells must leave the layout before UpdateSignalSelArea fills the same grid
        // again.
        DeleteAllitemsOfLayout(m_pSignalGrid);
        UpdateSignalSelArea();
    }
    UpdateDirectOutputList();
    UpdateSignalSelHDMIDPMenuSel();
    UpdateSignalSelBtnStatus();
    UpdateFadeTransArea();
    UpdateVSyncLockArea();
    RefreshWndInfoArea();
    // While folded, visibility is left as it is. Unfolding calls UpdateControlVisible, which then
    // works from the m_info stored here.
    if (!m_bFolded) UpdateControlVisible();
}

void CFeedstageSidePanelDlg::RefreshOthersWnd() {
    Trace("side panel others");
    SetVSyncLockValue();
}

// Applies the fold state and the show flags of m_info. Folded, it leaves just the expand button of
// the controls handled here and returns before the flags are looked at.
void CFeedstageSidePanelDlg::UpdateControlVisible() {
    if (m_bFolded) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 m_pCollapse, m_pFoldBar, m_pVSyncGroup, m_pSignalGroup, m_pWndGroup,
                 m_pFadeTimeGroup, m_pFadeGroup, m_pBlackGroup, m_pOpacityGroup})
            w->hide();
        m_pExpand->show();
        return;
    }
    // A rebuild asked for by SetWndFoldExpand is done here once; the flag is cleared first, so
    // later calls do not repeat it.
    if (m_bRebuildSignalArea) {
        m_bRebuildSignalArea = false;
        DeleteAllitemsOfLayout(m_pSignalGrid);
        UpdateSignalSelArea();
    }
    m_pFoldBar->show();
    m_pCollapse->show();
    m_pExpand->hide();
    const SVSSidePanelInfo& i = m_info;
    m_pVSyncGroup->setVisible(i.bShowVSyncLock);
    // This line only ever hides the label. Showing it is left to SetVSyncLockValue, which knows
    // whether there is a differing lock source to report.
    if (!(i.bShowVSyncLock && i.bShowLockSource)) m_pCurLock->hide();
    m_pRateLabel->setVisible(i.bShowVSyncLock && i.bShowInnerVSyncRate);
    m_pRateBox->setVisible(i.bShowVSyncLock && i.bShowInnerVSyncRate);
    m_pSignalGroup->setVisible(i.nSignalCount != 0);
    m_pWndGroup->show();
    m_pFadeTimeGroup->setVisible(i.bShowFadeTime);
    m_pFadeGroup->setVisible(i.bShowFade);
    m_pBlackGroup->setVisible(i.bShowFadeToBlack);
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    const int s = Sender();
    // For kYallorin a layer must be selected (index 0 or above). For other types there must be
    // more than one local layer: a count of 1 hides the group, 2 shows it if the flag allows.
    bool opacity = false;
    if (Model() == kYallorin)
        opacity = i.bShowOpacity && md && md->GetCurSelectLayer(s) >= 0;
    else
        opacity = i.bShowOpacity && md && md->GetLocalLayerCount(s) > 1;
    m_pOpacityGroup->setVisible(opacity);
    if (m_pDirectBtn) m_pDirectBtn->setVisible(i.bShowDirectOutput);
}

void CFeedstageSidePanelDlg::SetWndFoldExpand(bool fold) {
    m_bFolded = fold;
    if (fold) {
        setFixedWidth(kFoldedWidth);
        m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    } else {
        // The request must be set before the UpdateControlVisible call below, which carries it out
        // in its unfolded branch.
        m_bRebuildSignalArea = true;
        setFixedWidth(kWidth);
        m_pMainLayout->setContentsMargins(8, 0, 8, 0);
    }
    UpdateControlVisible();
}

void CFeedstageSidePanelDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The groups used below are created after the scroll area, within the constructor, so this one
    // check stands for them as well.
    if (!m_pScroll) return;
    m_pScroll->setGeometry(rect());
    m_pScroll->setFixedHeight(height());
    // Takes off the two margins of 8. The lower bound matters for a narrow folded panel: a width
    // of 10 would otherwise give -6, which is no valid widget width.
    const int w = qMax(0, width() - 16);
    for (QWidget* g :
         std::initializer_list<QWidget*>{m_pFoldBar, m_pVSyncGroup, m_pSignalGroup, m_pWndGroup})
        g->setFixedWidth(w);
}

// Rebuilds the menus, ticks the configured entries and leaves the visible texts to
// SetVSyncLockValue. If the group is not shown at all, the menus keep their old entries.
void CFeedstageSidePanelDlg::UpdateVSyncLockArea() {
    Trace("side panel vsync");
    if (!m_info.bShowVSyncLock) return;
    const int s = Sender();
    IFeedstageLogic* fl = g_pFeedstageLogic;
    m_pLockMenu->clear();
    if (!m_bOnline || !fl) {
        SetVSyncLockValue();  // empty, disabled boxes
        return;
    }
    // The count is limited to 0 to 32 before it is used as an index range for genLockInputs; a
    // negative count gives an empty menu.
    const int count = qBound(0, m_info.genLockInputCount, 32);
    for (int i = 0; i < count; ++i) {
        const int code = m_info.genLockInputs[i];
        SSignalPosInfo pos;
        pos.sourceType = code;
        // The first entry gets the automatic text by its position; the others get their names from
        // the logic. The code is stored as a number from 0 to 255, the form in which
        // OnGenLockComboBoxSelect sends it on.
        QAction* a = m_pLockMenu->addAction(i == 0 ? tr("自动锁相")
                                                   : fl->GetInputSignalTypeString(s, pos, false));
        a->setData(int(uint8_t(code)));
        a->setCheckable(true);
    }
    m_pLockMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    m_pLockBox->SetMenu(m_pLockMenu, true, true, true);
    if (m_info.bShowInnerVSyncRate) {
        m_pRateMenu->clear();
        for (const auto& r : kRates) {
            QAction* a = m_pRateMenu->addAction(r.text);
            a->setData(r.value);
            a->setCheckable(true);
        }
        m_pRateMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
        m_pRateBox->SetMenu(m_pRateMenu, true, true, true);
    }
    const int configured = fl->GetGenLockInputNumber(s);
    for (QAction* a : m_pLockMenu->actions()) a->setChecked(a->data().toInt() == configured);
    // Without sender logic the rate is 0, which matches no entry, so none is ticked.
    const unsigned rate = g_pSenderLogic ? g_pSenderLogic->GetInternalVsyncFreq(s) : 0;
    for (QAction* a : m_pRateMenu->actions()) a->setChecked(a->data().toUInt() == rate);
    SetVSyncLockValue();
}

// Compares the configured lock source with the current one and shows the current one only when
// they differ. Enabling comes before the null check, so the boxes follow the online and read-only
// state even without logic objects.
void CFeedstageSidePanelDlg::SetVSyncLockValue() {
    const int s = Sender();
    IFeedstageLogic* fl = g_pFeedstageLogic;
    ISenderLogic* sl = g_pSenderLogic;
    m_pLockBox->setEnabled(!m_bReadOnly && m_bOnline);
    m_pRateBox->setEnabled(!m_bReadOnly && m_bOnline);
    if (!fl || !sl) return;
    // Both sides are brought to uint8_t so that the comparison below works on the same range of
    // codes.
    const uint8_t configured = uint8_t(fl->GetGenLockInputNumber(s));
    const uint8_t current = sl->GetCurVSyncLock(s);
    auto name = [&](uint8_t code) {
        SSignalPosInfo pos;
        pos.sourceType = code;
        return fl->GetInputSignalTypeString(s, pos, false);
    };
    if (configured == current) {
        m_pCurLock->setText(" ");
        m_pCurLock->setVisible(m_info.bShowLockSource && m_info.bShowVSyncLock);
    } else {
        m_pCurLock->setText(tr("当前锁相源：%1").arg(current == 0 ? tr("不锁相") : name(current)));
        if (m_info.bShowLockSource) m_pCurLock->setVisible(true);
    }
    // Codes 0 and 128 have fixed texts here and the rest are named by the logic. A current code of
    // 0 means something else than a configured 0: "not locked" above, "automatic" here.
    if (!m_bOnline)
        m_pLockBox->setText(QString());
    else if (configured == 0)
        m_pLockBox->setText(tr("自动锁相"));
    else if (configured == 128)
        m_pLockBox->setText(tr("同步信号"));
    else
        m_pLockBox->setText(name(configured));
    if (!m_bOnline) {
        m_pRateBox->setText(QString());
    } else {
        const QString text = RateText(sl->GetInternalVsyncFreq(s));
        // A rate that RateText does not know leaves the previous text in place.
        if (!text.isEmpty()) m_pRateBox->setText(text);
    }
}

// Sends the choice, waits, runs the detection and only then redraws, because SetVSyncLockValue
// reads the configured and the current source again and shows any difference between them.
void CFeedstageSidePanelDlg::OnGenLockComboBoxSelect(QAction* action) {
    if (m_pLockMenu->actions().isEmpty() || !action || !g_pFeedstageLogic) return;
    const int s = Sender();
    g_pFeedstageLogic->RealParamSetSyncSource(uint8_t(action->data().toInt()), true, s);
    SleepMs(5);
    if (g_pSenderLogic) DetectAllBesideBar(g_pSenderLogic, true, this);
    SetVSyncLockValue();
}

void CFeedstageSidePanelDlg::OnVSyncComboBoxSelect(QAction* action) {
    if (m_pRateMenu->actions().isEmpty() || !action || !g_pFeedstageLogic) return;
    // The entry's own rate: its text read as a float would lose the last
    // millihertz of 23.976, 29.97 and 59.94.
    g_pFeedstageLogic->SetInternalVsyncFreq(action->data().toUInt(), true, Sender());
    SetVSyncLockValue();
}

// Fills the fade controls for the sender's type, then the opacity controls. Times are handled in
// seconds, while the stored fading time is divided by 1000 first: 1500 becomes 1.5.
void CFeedstageSidePanelDlg::UpdateFadeTransArea() {
    const int s = Sender();
    IFeedstageLogic* fl = g_pFeedstageLogic;
    ISenderLogic* sl = g_pSenderLogic;
    if (fl && sl) {
        // The setValue calls below run the spin box handlers of ConnectFadeControls. This flag
        // lets those handlers keep slider and box together but stops them from sending the value
        // back as if the user had edited it.
        m_bFadeWriting = true;
        const float t = float(fl->GetSenderFadingTime(s)) / 1000.0f;
        const uint32_t code = Model();
        const bool edit = !m_bReadOnly;
        if (code == kUlvestra || code == kRostavelPro) {
            m_pFadeBox->setText(Seconds(t));
            m_pFadeSlider->hide();
            m_pFadeSpin->hide();
            m_pFadeBox->show();
            m_pFadeBox->setEnabled(edit);
        } else if (code == kYallorin) {
            const bool on = fl->GetSenderFadeEnable(s);
            {
                // Without the blocker a changed tick would run the toggled handler, which writes
                // the state, waits 100 ms and enters this method again.
                const QSignalBlocker block(m_pFadeCheck);
                m_pFadeCheck->setChecked(on);
            }
            m_pFadeCheck->setEnabled(edit);
            const int n = int(t * 10.0f);
            // A time is fixed if it is a multiple of half a second. 1.5 s gives n = 15 and the box
            // shows it; 1.2 s gives 12, remainder 2, so it is custom and the slider and spin box
            // are enabled. 0 counts as custom because the duration menu starts at 0.5.
            const bool custom = n == 0 || n % 5 != 0;
            m_pDurationBox->setText(custom ? tr("自定义") : Seconds(t));
            m_pDurationSlider->setValue(n);
            m_pDurationSpin->setValue(double(t));
            m_pDurationBox->setEnabled(on && edit);
            m_pDurationSlider->setEnabled(on && edit && custom);
            m_pDurationSpin->setEnabled(on && edit && custom);
        } else {
            m_pFadeSlider->setValue(int(t * 10.0f));
            m_pFadeSpin->setValue(double(t));
            m_pFadeSlider->show();
            m_pFadeSpin->show();
            m_pFadeSlider->setEnabled(edit);
            m_pFadeSpin->setEnabled(edit);
            m_pFadeBox->hide();
        }
        if (code == kYallorin) {
            const float b = sl->GetBlackFadeTime(s);
            const int m = int(b * 10.0f);
            // Unlike the duration above, 0 is a fixed choice here, since the black fade menu has
            // an entry for it.
            const bool custom = m % 5 != 0;
            m_pBlackBox->setText(custom ? tr("自定义") : Seconds(b));
            m_pBlackSlider->setValue(m);
            m_pBlackSpin->setValue(double(b));
            m_pBlackBox->setEnabled(edit);
            m_pBlackSlider->setEnabled(custom && edit);
            m_pBlackSpin->setEnabled(custom && edit);
        }
        m_bFadeWriting = false;
    }
    // The opacity controls follow the sub-picture layers.
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int count = md->GetLocalLayerCount(s);
    const int sel = md->GetCurSelectLayer(s);
    // Picks the layer whose opacity is shown: index 1 under the even-layer limit with two or more
    // layers, otherwise the selected layer for kYallorin. If neither applies, -1 leaves the shown
    // value unchanged.
    int from = -1;
    if (fl && fl->IsLayerEvenLimit(s) && count >= 2)
        from = 1;
    else if (Model() == kYallorin && sel >= 0)
        from = sel;
    if (from >= 0) {
        const int v = int(md->GetLocalLayerInfo(s, from).transparency * 100.0f);
        // Both controls are set directly with their signals blocked, so filling them in is not
        // taken for an edit. A transparency of 0.5 is shown as 50.
        const QSignalBlocker a(m_pOpacitySlider), b(m_pOpacitySpin);
        m_pOpacitySlider->setValue(v);
        m_pOpacitySpin->setValue(v);
    }
    m_pOpacitySlider->setEnabled(!m_bReadOnly);
    if (m_pDirectBtn) m_pDirectBtn->setEnabled(!m_bReadOnly);
}

// Creates the fixed-time menus and connects the controls. It runs once, at the end of
// construction; a second call would connect everything twice and send each edit twice.
void CFeedstageSidePanelDlg::SetControlConnect() {
    auto list = [this](bool fromZero, bool custom) {
        auto* menu = new QMenu(this);
        // Steps of half a second up to 6 * 0.5 = 3.0, the upper end of the spin boxes. Starting at
        // k = 1 leaves out the 0.0 entry.
        for (int k = fromZero ? 0 : 1; k <= 6; ++k) {
            const float v = float(k) * 0.5f;
            QAction* a = menu->addAction(tr("%1s").arg(QString::number(double(v), 'f', 1)));
            a->setData(v);
            a->setCheckable(true);
        }
        // The custom entry carries no data on purpose: fixedOrCustom recognises it by its invalid
        // data.
        if (custom) menu->addAction(tr("自定义"))->setCheckable(true);
        menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
        return menu;
    };
    m_pFadeMenu = list(true, false);
    m_pDurationMenu = list(false, true);
    m_pBlackMenu = list(true, true);
    m_pFadeBox->SetMenu(m_pFadeMenu, true, false, false);
    m_pDurationBox->SetMenu(m_pDurationMenu, true, false, false);
    m_pBlackBox->SetMenu(m_pBlackMenu, true, false, false);

    connect(m_pCollapse, &QToolButton::clicked, this, [this] { SetWndFoldExpand(true); });
    connect(m_pExpand, &QToolButton::clicked, this, [this] { SetWndFoldExpand(false); });
    connect(m_pLockMenu, &QMenu::triggered, this, &CFeedstageSidePanelDlg::OnGenLockComboBoxSelect);
    connect(m_pRateMenu, &QMenu::triggered, this, &CFeedstageSidePanelDlg::OnVSyncComboBoxSelect);
    ConnectFadeControls();
    ConnectWndControls();
}

// The sliders send nothing themselves. A slider sets its spin box, and the spin box handler is the
// place that sends: dragging to 15 sets 1.5, which is sent once as 1.5 seconds.
void CFeedstageSidePanelDlg::ConnectFadeControls() {
    // Reads the global pointer anew on each signal instead of capturing its value, which is why
    // each handler tests it for null.
    auto md = [] { return g_pModuleDataFeedstage; };
    auto tenths = [](CCustomSpinBox* box, QSlider* s) {
        connect(s, &QSlider::valueChanged, box, [box](int v) { box->setValue(v / 10.0); });
    };
    tenths(m_pFadeSpin, m_pFadeSlider);
    tenths(m_pDurationSpin, m_pDurationSlider);
    tenths(m_pBlackSpin, m_pBlackSlider);
    // Moves the slider after a change in the spin box. Its signals are blocked so that the move
    // does not go back through the tenths connection and set the box again: 1.5 typed in puts the
    // slider at 15 and ends there.
    auto follow = [](QSlider* s, double x) {
        const QSignalBlocker block(s);
        s->setValue(int(x * 10.0));
    };
    connect(m_pFadeSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this, md, follow](double x) {
                follow(m_pFadeSlider, x);
                if (!m_bFadeWriting && md()) md()->SetFadeTime(Sender(), float(x), true);
            });
    connect(m_pFadeMenu, &QMenu::triggered, this, [this, md](QAction* a) {
        if (md()) md()->SetFadeTime(Sender(), a->data().toFloat(), true);
    });
    connect(m_pFadeCheck, &QCheckBox::toggled, this, [this, md](bool on) {
        if (!md()) return;
        md()->SetFadeEnable(Sender(), on);
        SleepMs(100);
        // Reads the state back after the write and the wait, so the tick and the enabled duration
        // controls follow what the logic reports rather than the click alone.
        UpdateFadeTransArea();
    });
    connect(m_pDurationSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this, md, follow](double x) {
                follow(m_pDurationSlider, x);
                if (!m_bFadeWriting && md()) md()->SetFadeTime(Sender(), float(x), false);
            });
    // Makes the handler for a menu with fixed times and a custom entry. Custom only unlocks the
    // slider and spin box and sends nothing until one of them changes; a fixed time locks them and
    // is sent at once. The pointers and the send function are captured by value because the
    // handler runs after this method has returned.
    auto fixedOrCustom = [this](QSlider* s, CCustomSpinBox* b, std::function<void(float)> send) {
        return [s, b, send](QAction* a) {
            if (!a->data().isValid()) {
                s->setEnabled(true);
                b->setEnabled(true);
                return;
            }
            const float v = a->data().toFloat();
            s->setEnabled(false);
            b->setEnabled(false);
            {
                // With both signals blocked, showing the new time does not trigger the spin box
                // handler, so the value goes out once, through send below.
                const QSignalBlocker x(s), y(b);
                s->setValue(int(v * 10.0f));
                b->setValue(double(v));
            }
            send(v);
        };
    };
    connect(m_pDurationMenu, &QMenu::triggered, this,
            fixedOrCustom(m_pDurationSlider, m_pDurationSpin, [this, md](float v) {
                if (md()) md()->SetFadeTime(Sender(), v, false);
            }));
    connect(m_pBlackSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this, md, follow](double x) {
                follow(m_pBlackSlider, x);
                if (!m_bFadeWriting && md()) md()->SetBlackFadeTime(Sender(), float(x));
            });
    connect(m_pBlackMenu, &QMenu::triggered, this,
            fixedOrCustom(m_pBlackSlider, m_pBlackSpin, [this, md](float v) {
                if (md()) md()->SetBlackFadeTime(Sender(), v);
            }));
}

// Decides whether RefreshWhole can keep the grid's widgets. It compares just what shapes the grid
// and its cells; show flags and lock inputs are left out because UpdateControlVisible and
// UpdateVSyncLockArea apply them without a rebuild.
bool CFeedstageSidePanelDlg::IsSignalSelInfoEqual(const SVSSidePanelInfo& a,
                                                  const SVSSidePanelInfo& b) {
    auto same = [](const auto& x, const auto& y) { return x == y; };
    return a.bSingleBoard == b.bSingleBoard && a.nRowCount == b.nRowCount &&
           SameGrid(a.signalPos, b.signalPos, SamePos) && SameGrid(a.drawType, b.drawType, same) &&
           SameGrid(a.signalText, b.signalText, same) && a.nSignalCount == b.nSignalCount &&
           a.nCellCount == b.nCellCount;
}
