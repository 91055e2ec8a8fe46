/*
 * Builds a row of buttons, separators, zoom box and sender label, and on every refresh sets their
 * state again from the project, the runtime data and the monitor logic. A click reaches
 * ActionSlots with the button's position, the same number that picks its tip and its icon. A start
 * steps a progress bar up to 94 before it asks the logic to monitor, and a later refresh takes the
 * bar on to 99 and deletes it. Both loops run events while they pause, so they hold the page and
 * the bar by guarded pointers and look at them again after each pause. The stepping flag keeps a
 * refresh away from a bar the start is still moving.
 */
#include "MonitorToolBarDlg.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "DesignBackground.h"
#include "IMonitorLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataMonitoring.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "TileSet.h"

using namespace monitoring;

namespace {
// Percentages offered by the zoom menu. DoScale divides the chosen one by 100, so 25 becomes a
// view scale of 0.25.
constexpr int kZoomSteps[] = {25, 50, 75, 100, 150, 200, 250};

struct SButton {
    // Source text only; SetToolTipText translates it when the tip is set.
    const char* tip;
    // Resource folder without the leading colon; GetStyleSheet adds the colon and the picture name
    // of each state.
    const char* folder;
};
// The row number is the button number used all over this class: the cases of ActionSlots, the
// checkable pair 4 and 5, the start and stop buttons 1 and 2, and the separator positions. Moving
// a row means changing all of these together.
const SButton kButtons[CMonitorToolBarDlg::kButtonCount] = {
    {QT_TRANSLATE_NOOP("CMonitorToolBarDlg", "监控设置"), "/ToolBar/Setting"},
    {QT_TRANSLATE_NOOP("CMonitorToolBarDlg", "启动监控"), "/ToolBar/Start"},
    {QT_TRANSLATE_NOOP("CMonitorToolBarDlg", "停止监控"), "/ToolBar/Stop"},
    {QT_TRANSLATE_NOOP("CMonitorToolBarDlg", "监控日志"), "/ToolBar/Log"},
    {QT_TRANSLATE_NOOP("CMonitorToolBarDlg", "正常"), "/ToolBar/Normal"},
    {QT_TRANSLATE_NOOP("CMonitorToolBarDlg", "视图移动"), "/ToolBar/Hand"},
    {QT_TRANSLATE_NOOP("CMonitorToolBarDlg", "适应窗口"), "/ToolBar/AdaptWnd"},
};

// Whether any sender of the project has a cabinet on one of its ports: the
// receiving cards monitoring watches are those of the cabinets.
bool ProjectHasCabinet() {
    if (!g_pProjectData) return false;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* sender = g_pProjectData->GetSender(i);
        // Made anew for each sender, so cabinets read for one cannot count for the next.
        CTileSet tiles;
        if (sender && sender->GetTileSet(tiles) && tiles.GetCount() > 0) return true;
    }
    return false;
}

}  // namespace

// InitControl has to come first: SetControlState indexes the button and separator lists and writes
// to the zoom box and the label without checking that they exist.
CMonitorToolBarDlg::CMonitorToolBarDlg(QWidget* parent) : QWidget(parent) {
    monitoring::SetBackground(this, QColor(40, 40, 40));
    InitControl();
    SetControlState();
}

// arg() replaces each %1 with the folder, so index 1 gives ":/ToolBar/Start/Normal.svg" and
// ":/ToolBar/Start/Disable.svg". The order of the rules matters: checked stands after hover, so a
// checked button keeps its blue while the mouse is over it. An index outside the table gives an
// empty sheet.
QString CMonitorToolBarDlg::GetStyleSheet(int index) const {
    if (index < 0 || index >= kButtonCount) return QString();
    const QString folder = kButtons[index].folder;
    return QString(
               "QToolButton{border-image:url(:%1/Normal.svg);background:transparent;color:white;"
               "border:none;border-radius:3px;}"
               "QToolButton:disabled{border-image:url(:%1/Disable.svg);}"
               "QToolButton:hover{background-color:rgb(82,82,82);}"
               "QToolButton:checked{background-color:rgb(49,114,196);}")
        .arg(folder);
}

void CMonitorToolBarDlg::SetToolTipText(QToolButton* button, int index) {
    if (!button || index < 0 || index >= kButtonCount) return;
    // The start button explains why it is disabled. SetControlState calls this on each pass, so
    // the usual tip returns once no sender is in fibre mode.
    if (index == 1 && AnySenderToFiber()) {
        button->setToolTip(tr("有主控开启了光纤收发器模式，无法启动监控"));
        return;
    }
    button->setToolTip(tr(kButtons[index].tip));
}

void CMonitorToolBarDlg::InitControl() {
    auto* row = new QHBoxLayout(this);
    row->setSpacing(5);
    row->setAlignment(Qt::AlignCenter);
    row->setContentsMargins(1, 3, 0, 3);

    auto* left = new CCustomLabel(this);
    left->setFixedSize(15, 30);
    left->setEnabled(false);
    left->setStyleSheet("QLabel{border-image:url(:/ToolBar/LeftImage/Normal.png);}");
    row->addWidget(left);

    // Holds only buttons 4 and 5, the two mouse modes, so checking one releases the other.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < kButtonCount; ++i) {
        auto* button = new QToolButton(this);
        button->setFixedSize(30, 30);
        button->setStyleSheet(GetStyleSheet(i));
        SetToolTipText(button, i);
        SetShortCutKey(button, i);
        if (i == 4 || i == 5) {
            button->setCheckable(true);
            group->addButton(button);
        }
        // The index is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(button, &QToolButton::clicked, this, [this, i] { ActionSlots(i); });
        m_buttons << button;
        row->addWidget(button);
        // Lines follow buttons 0, 2, 3 and 5, which makes them separators 0 to 3. SetControlState
        // hides numbers 2 and 3 along with the view tools and depends on this order.
        if (i == 0 || i == 2 || i == 3 || i == 5) {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::VLine);
            line->setStyleSheet(
                "QFrame{color:rgb(200,200,200);background:transparent;margin:3px;}");
            m_separators << line;
            row->addWidget(line);
        }
    }
    // An exclusive group starts with nothing checked, so the normal mode is checked by hand.
    m_buttons[4]->setChecked(true);

    m_pZoom = new CCustomComboBox(this);
    m_pZoom->setFixedSize(80, 26);
    m_pZoom->setToolTip(tr("缩放（Command+鼠标滚轮）"));
    auto* menu = new QMenu(m_pZoom);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    for (int step : kZoomSteps) menu->addAction(QString("%1%").arg(step));
    m_pZoom->SetMenu(menu, true, false, false);
    // The handler ignores which action was chosen; DoScale reads the percentage from the text of
    // the zoom box.
    connect(menu, &QMenu::triggered, this, [this] { DoScale(); });
    row->addWidget(m_pZoom);
    // Takes up the free width and so pushes the sender label to the right end.
    row->addStretch();

    m_pSender = new CCustomLabel(this);
    m_pSender->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 13));
    m_pSender->setContentsMargins(15, 0, 15, 0);
    m_pSender->setAlignment(Qt::AlignCenter);
    m_pSender->hide();
    row->addWidget(m_pSender);
}

// One sender in fibre mode is enough to block a start. Without a project or a sender logic the
// answer is no.
bool CMonitorToolBarDlg::AnySenderToFiber() const {
    if (!g_pProjectData || !g_pSenderLogic) return false;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
        if (g_pSenderLogic->IsSenderToFiber(i)) return true;
    return false;
}

// Safe to repeat, since it derives each state from current data. Without project or runtime data
// the controls keep the state they had.
void CMonitorToolBarDlg::SetControlState() {
    if (!g_pProjectData || !g_pRuntimeData) return;
    QString name;
    if (g_pSenderLogic)
        name = g_pSenderLogic->GetSenderTypeName(g_pSenderLogic->GetFirstONScIndex(), false);
    // The mark is added even to an empty name, so in demo mode the label shows without a known
    // model.
    if (g_pProjectData->GetDemoModeEnable()) name += tr(" (演示)");
    m_pSender->setText(name);
    m_pSender->setVisible(!name.isEmpty());

    const bool monitoring = g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
    const bool fibre = AnySenderToFiber();
    SetToolTipText(m_buttons[1], 1);
    // Start and stop are never enabled together. With fibre mode on and no monitoring running,
    // both are off.
    m_buttons[1]->setEnabled(!fibre && !monitoring);
    m_buttons[2]->setEnabled(monitoring);

    float scale = 1.0f;
    if (CDesignBackground* back = g_pRuntimeData->GetDesignBackground())
        scale = back->GetViewScaling(nullptr);
    // The cast drops the fraction: a scale of 0.756 shows as 75%. Without a design background the
    // 1.0 set above shows as 100%.
    m_pZoom->setText(QString("%1%").arg(int(scale * 100)));

    // Mouse modes, fit and zoom appear only while a single sender is the selected node and the
    // current rendering is not ert_Feedstage.
    const bool viewTools =
        CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().rendType != ert_Feedstage &&
        g_pRuntimeData->GetCurSelectNode().nodeType == EnProcessorNode;
    for (int i : {4, 5, 6}) m_buttons[i]->setVisible(viewTools);
    m_pZoom->setVisible(viewTools);
    m_separators[2]->setVisible(viewTools);
    m_separators[3]->setVisible(viewTools);

    const bool normal = g_pRuntimeData->GetSpecialOpType() == eSot_Normal;
    // Any operation other than the normal one checks button 5. setChecked does not emit clicked,
    // so this does not run ActionSlots and write the mode back.
    m_buttons[normal ? 4 : 5]->setChecked(true);
}

// Null before a start, and again as soon as RefreshWindow has taken the bar over to finish it.
CCustomProgressbar* CMonitorToolBarDlg::GetStartProgress() const {
    return m_pStartProgress.data();
}

void CMonitorToolBarDlg::RefreshWindow() {
    ++m_refreshCount;
    m_refreshStamp = NextRefreshStamp();
    SetControlState();
    // While a start still steps its bar the bar is the start's: the refresh
    // after the first cycle finishes it.
    if (!m_pStartProgress || m_bStartStepping) return;
    // The pauses run events: a refresh arriving in one finds no bar held,
    // and the page may go in one, taking the bar with it.
    const QPointer<CMonitorToolBarDlg> self(this);
    const QPointer<CCustomProgressbar> progress = m_pStartProgress;
    m_pStartProgress = nullptr;
    // Goes on from the 94 at which the start loop stopped.
    for (int v = 95; v <= 99; ++v) {
        Wait(1);
        if (!self || !progress) return;
        progress->SetValue(v);
        // Setting the value may run events as well, so both are checked again before the next step
        // or End() uses them.
        if (!self || !progress) return;
    }
    progress->End();
    // The guard is null if the bar went during End(), and deleting null does nothing. No member is
    // touched from here on, so the page may be gone too.
    delete progress.data();
}

// Numbers 0 to 6 are the buttons; 7 applies the zoom text and has no button. Other numbers do
// nothing.
void CMonitorToolBarDlg::ActionSlots(int nID) {
    switch (nID) {
        case 0:
            RunSettings();
            break;
        case 1:
            StartMonitoring();
            break;
        case 2:
            if (g_pMonitorLogic) g_pMonitorLogic->MonitorStop();
            HostRefresh(0xFFFFFFFF);
            break;
        case 3:
            RunLogDlg(this);
            break;
        case 4:
            if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
            break;
        case 5:
            if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_ViewMove);
            break;
        case 6:
            emit ViewAdpterWnd();
            break;
        case 7:
            DoScale();
            break;
        default:
            break;
    }
}

// The dialog works on a copy. Only if that differs from the stored settings are the logic, the
// undo record and the host told, so closing the dialog unchanged has no effect.
void CMonitorToolBarDlg::RunSettings() {
    if (!g_pMonitorData) return;
    CMonitorInterfaceData current;
    g_pMonitorData->GetInterfaceData(current);
    CMonitorInterfaceData edited = current;
    RunSettingDlg(this, edited);
    if (!(edited != current)) return;
    if (g_pMonitorLogic) g_pMonitorLogic->UpdateInterfaceData(edited);
    if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
        g_pRuntimeData->GetUndoRedoInfo()->PrjModify();
    HostRefresh(0x400);
}

// The questions come before the bar, so a refusal leaves nothing to undo.
void CMonitorToolBarDlg::StartMonitoring() {
    // A start already stepping its bar is not begun again from inside it.
    if (m_bStartStepping) return;
    // A project with nothing to watch says which step is missing: without a
    // sender nothing is watched at all, without cabinets no receiving card.
    if (g_pProjectData && g_pProjectData->GetSenderCount() == 0) {
        CCustomMessageBox::information(
            this, tr("工程中没有主控，没有可监控的设备。请先在“设备信息”页面探测设备。"), CMB_Ok,
            CMB_Ok, 0x7FFFFFFF);
        return;
    }
    if (g_pProjectData && !ProjectHasCabinet()) {
        const QString text =
            tr("工程中没有箱体，监控只能查看主控，不能查看接收卡。请先在“布局”页面放置箱体并保存连"
               "接关系。是否仍然启动监控？");
        if (CCustomMessageBox::question(this, text, CMB_YesNo, CMB_Cancel) != CMB_Yes) return;
    }
    if (g_pProjectData && g_pSenderLogic) {
        for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
            if (!g_pSenderLogic->IsPortDisable(i, -1)) continue;
            const StandardButton answer = CCustomMessageBox::question(
                this, tr("检测到主控的输出口被禁用，将影响到监控功能，是否继续？"), CMB_YesNo,
                CMB_Cancel);
            if (answer != CMB_Yes) return;
            // One question covers the whole project: the first sender with disabled outputs asks,
            // and the rest are not looked at.
            break;
        }
    }
    // A bar from an earlier start may still wait for its refresh; it is removed so that two never
    // stand together.
    delete m_pStartProgress.data();
    const QPointer<CMonitorToolBarDlg> self(this);
    m_pStartProgress = new CCustomProgressbar(this, false);
    m_pStartProgress->setLabelText(tr("探测中..."));
    m_pStartProgress->SetRange(0, 100);
    // The pauses and the bar's steps run events: refreshes leave the bar to
    // this loop, and a page that goes ends it without a start.
    m_bStartStepping = true;
    // Leaves 95 to 99 for the refresh that finishes the bar.
    for (int v = 0; v <= 94; ++v) {
        Wait(1);
        if (!self) return;
        // Only the bar is gone and the page still stands: the stepping ends early, but monitoring
        // is started all the same.
        if (!m_pStartProgress) break;
        m_pStartProgress->SetValue(v);
        if (!self) return;
    }
    // Cleared before MonitorStart, because a refresh that still finds the flag set leaves the bar
    // standing.
    m_bStartStepping = false;
    if (g_pMonitorLogic) g_pMonitorLogic->MonitorStart();
}

// Takes the number before the percent sign, so "150%" gives 150 and a scale of 1.5. Text without
// the sign is read whole.
void CMonitorToolBarDlg::DoScale() {
    const QString text = m_pZoom->text();
    const int cut = text.indexOf('%');
    const int percent = (cut < 0 ? text : text.left(cut)).trimmed().toInt();
    if (g_pRuntimeData && g_pRuntimeData->GetDesignBackground())
        g_pRuntimeData->GetDesignBackground()->SetViewScaling(percent / 100.0f, QPoint(-1, -1));
    HostRefresh(0xD000);
}
