/*
 * Shows the stored preset scenes of one sender in a dialog where they can be renamed, deleted,
 * loaded or cycled on a timer, beside a drawing of the selected scene's windows. LoadData copies
 * the processor's scenes and cycle settings into a sheet object, which the dialog shares with the
 * tree, the preview and the detection thread; SetControlStatus then rebuilds the rows and buttons
 * from that sheet, so it has to run second. Handlers change the sheet, send the matching command
 * and, where rows or modes change, run that pair again. During a cycle the thread's signal moves
 * the selection to the scene now playing.
 */
#include "PresetSceneManagerDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCodec>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "BesideBar.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomLayerItem.h"
#include "CustomMessageBox.h"
#include "CustomPresetItem.h"
#include "CustomProgressbar.h"
#include "CustomSpinBoxEx.h"
#include "FeedstageData.h"
#include "FeedstageDefine.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PageDetect.h"
#include "ProcessorVDefine.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "SceneCallSheetData.h"
#include "SceneCycleDetectThread.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// Column 0 keeps the row's index in the sheet under this role; column 2 keeps the check state last
// counted in m_nChecked.
constexpr int kRowRole = Qt::UserRole + 1;
constexpr uint32_t kGeneralFailure = 0x80000008;
// Counted in bytes of the local encoding while the user types, so where a character takes two
// bytes, 48 of them fill the limit.
constexpr int kMaxNameLocalBytes = 96;
const char* const kLoadIcon = ":/Feedstage/PresetView/load.svg";
const char* const kLoadingIcon = ":/Feedstage/PresetView/loading.svg";
const char* const kChecked = ":/Feedstage/CheckBoxSelect/checkbox_Checked.svg";
const char* const kUnchecked = ":/Feedstage/CheckBoxSelect/checkbox_Unchecked.svg";

// The preset view's sender wins; a negative one, or no module, falls back to the project's current
// sender. The result can still be negative. Nothing caches it, so a call made after the choice
// changes already works on the new sender.
int DialogSender() {
    int s = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetPresetViewSelSender() : -1;
    if (s < 0 && g_pProjectData) s = g_pProjectData->GetCurSenderIndex();
    return s;
}

// The name is the icon folder, so "Cycle" gives :/Feedstage/PresetManager/Cycle/Normal.svg. The
// checked rule is added last because the later of two equally specific style rules wins: a checked
// button keeps its blue under the mouse.
QString ToolStyle(const QString& name, bool checkable) {
    const QString base = ":/Feedstage/PresetManager/" + name;
    QString style =
        "QToolButton:enabled{background:transparent; image:url(" + base +
        "/Normal.svg); border:0px; border-radius:3px;}QToolButton:disabled{background:transparent; "
        "image:url(" +
        base + "/Disable.svg); border:0px;}QToolButton:hover{background:rgb(82,82,82);}";
    if (checkable) style += "QToolButton:checked{background:rgb(49,114,196);}";
    return style;
}
}  // namespace

// ---------------------------------------------------------------- tree

CCustomTreeWidget::CCustomTreeWidget(CSceneCallSheetData* sheet, QWidget* parent)
    : QTreeWidget(parent), m_pSheet(sheet) {
    // Without tracking, move events arrive only while a button is held, and the hover state would
    // be stale when a click comes.
    setMouseTracking(true);
}

// The base class handler is not called, so its own move handling, such as selecting by dragging,
// does not run.
void CCustomTreeWidget::mouseMoveEvent(QMouseEvent* event) {
    HoverAt(event->pos(), event->modifiers());
}

// Works out whether the mouse is on the icon in column 2 and swaps that row's icon as the mouse
// enters or leaves it. It is left as it was while a cycle runs or when exactly Shift or Ctrl is
// held.
void CCustomTreeWidget::HoverAt(const QPoint& pos, Qt::KeyboardModifiers mods) {
    if (mods == Qt::ShiftModifier || mods == Qt::ControlModifier) return;
    if (m_pSheet && m_pSheet->GetIsCycleOn()) return;
    QTreeWidgetItem* item = itemAt(pos);
    // Off the rows the last one is used, so its icon can be set back; the itemAt() test below
    // keeps onPic false in that case.
    if (!item) item = m_pLast;
    bool onPic = false;
    if (item) {
        const QRect row = visualItemRect(item);
        // The hit area is 24 by 24 pixels, starting 2 right of the column. With column widths 75
        // and 215 the column starts at 290, so x from 292 to 315 counts.
        const int x0 = header()->sectionPosition(2) + 2;
        onPic = pos.x() >= x0 && pos.x() <= x0 + 23 && pos.y() >= row.top() &&
                pos.y() <= row.top() + 23 && itemAt(pos) == item;
    }
    const bool cycleMode = m_pSheet && m_pSheet->GetIsCycleMode();
    // In cycle mode the column shows check boxes, which must not be replaced by load icons. The
    // position is still recorded below, because clicks on check boxes are tested against it too.
    if (!cycleMode) {
        if (m_pLast && (m_pLast != item || !onPic)) m_pLast->setIcon(2, QIcon(kLoadIcon));
        if (item && onPic) item->setIcon(2, QIcon(kLoadingIcon));
    }
    m_bAtPic = onPic;
    m_pLast = item;
}

// ---------------------------------------------------------------- preview

CPresetManagerPreView::CPresetManagerPreView(QWidget* parent, CSceneCallSheetData* sheet)
    : QGraphicsView(parent), m_pScene(new QGraphicsScene(this)), m_pSheet(sheet) {
    m_pScene->setBackgroundBrush(QColor(17, 17, 17));
    setScene(m_pScene);
}

// Refills m_windows with the selected scene's windows. The old ones go first and the canvas size
// is set before the early returns, so with no scene selected the preview is an empty canvas, not
// the previous scene.
void CPresetManagerPreView::GetDataFromVs() {
    m_windows.ClearWndData();
    const int s = DialogSender();
    const QSize canvas = PresetCanvasSize(s);
    // Both sides must be positive or both are replaced: 1920x0 becomes 3840x2160, not 1920x2160.
    const int w = canvas.width() > 0 && canvas.height() > 0 ? canvas.width() : 3840;
    const int h = canvas.width() > 0 && canvas.height() > 0 ? canvas.height() : 2160;
    m_windows.SetCanvasSize(w, h);
    if (!m_pSheet || !g_pFeedstageLogic) return;
    const int index = m_pSheet->GetSelSceneIndex();
    if (index < 0 || index > 127) return;
    SSenderOutVideoInfo table[64];
    g_pFeedstageLogic->GetPresetSceneLayer(s, m_pSheet->GetSelSceneNumber(), table);
    for (const SSenderOutVideoInfo& r : table) {
        // The table has a fixed 64 entries; one without width or height holds nothing to draw.
        if (r.width == 0 || r.height == 0) continue;
        CSceneCallPreviewWndCellData* cell = m_windows.PushBackWndData();
        SSignalPosInfo pos;
        pos.slotNum = r.slotNumber;
        pos.boardIndex = r.boardIndex;
        pos.sourceType = r.inputNumber;
        pos.sourceIndex = r.sourceIndex;
        cell->m_name = g_pFeedstageLogic->GetInputSignalTypeString(s, pos, false);
        cell->m_boardSeq =
            g_pFeedstageLogic->TranBoardPhyToSeq(s, r.slotNumber, r.boardIndex, r.inputNumber);
        cell->m_sourceByte = r.inputNumber;
        cell->m_firstId = r.slotNumber;
        cell->m_secondId = r.boardIndex;
        cell->SetWndCRect(QRect(r.x, r.y, r.width, r.height));
    }
}

// Redraws everything from a new read. clear() deletes the old items, so no pointer to one may be
// kept across this call.
void CPresetManagerPreView::UpdateItems() {
    m_pScene->clear();
    GetDataFromVs();
    int w = 0, h = 0;
    m_windows.GetCanvasSize(w, h);
    if (w <= 0 || h <= 0) {
        w = 3840;
        h = 2160;
    }
    m_pScene->setSceneRect(0, 0, w, h);
    // The smaller ratio makes the whole canvas fit 440 by 344. For 3840x2160 the ratios are about
    // 0.115 and 0.159; 0.115 is taken and the canvas shows as 440 by 247.5.
    const float f = std::min(440.0f / w, 344.0f / h);
    setTransform(QTransform::fromScale(f, f));
    m_pScene->addRect(0, 0, w, h, QPen(QColor(70, 70, 70)), QBrush(QColor(70, 70, 70)));
    const int s = DialogSender();
    for (int i = 0; i < m_windows.GetWndCount(); ++i) {
        const CSceneCallPreviewWndCellData* cell = m_windows.GetWndData(i);
        if (!cell) continue;
        auto* item = new CCustomLayerItem();
        // A stored scene's window is no live layer: the live layer of the
        // same index says nothing of its delay.
        item->m_bShowLowDelay = false;
        item->SetShowRect(cell->GetWndCRect(), f);
        item->setZValue(300);
        item->setSelected(false);
        item->setData(1, s);
        item->setData(3, i);
        item->setData(4, cell->m_sourceByte);
        item->setData(5, cell->m_firstId & 0xFF);
        item->setData(7, cell->m_secondId & 0xFF);
        item->setData(9, false);
        item->setData(10, false);
        item->setData(13, 0);
        item->setData(17, false);
        // Hovering, moving and selecting are off because this view only displays: a window dragged
        // here would change nothing in the stored scene.
        item->setAcceptHoverEvents(false);
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        item->setFlag(QGraphicsItem::ItemIsPanel, false);
        item->SetScaling(f);
        item->SetIsMax(false, QRect());
        m_pScene->addItem(item);
    }
}

// ---------------------------------------------------------------- dialog

CPresetSceneManagerDlg::CPresetSceneManagerDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("预置场景管理"));
    setFixedSize(960, 505);
    // The order of these calls matters. LoadData hands the sheet to the thread and may start it,
    // so the thread must exist; InitControl passes the sheet to the tree and the preview, so
    // LoadData must have made it; SetControlStatus fills the widgets InitControl made.
    m_pThread = new CSceneCycleDetectThread(this);
    LoadData();
    InitControl();
    InitControlConnect();
    SetControlStatus();
}

CPresetSceneManagerDlg::~CPresetSceneManagerDlg() {
    // The thread works on the sheet, which is a member and is destroyed before the thread, a child
    // object. It has to be stopped while the sheet still exists.
    StopThread();
}

int CPresetSceneManagerDlg::Sender() const {
    return DialogSender();
}

// Goes into the cycle records as their group index; 0 when there is no logic object.
int CPresetSceneManagerDlg::Group() const {
    return g_pFeedstageLogic ? g_pFeedstageLogic->GetCurScreenGroupIndex(Sender()) : 0;
}

// Called after a command has been sent, to close the output for this one sender. The call takes an
// array of senders, hence the local variable and the count of 1.
void CPresetSceneManagerDlg::Finish() {
    if (!g_pFeedstageLogic) return;
    int s = Sender();
    g_pFeedstageLogic->SetOutputFinish(&s, 1, true);
}

// Speaks up for this one result code; other codes pass without a message. The sender is shown
// counting from one, so index 0 reads as 1.
void CPresetSceneManagerDlg::TellUnconfirmed(uint32_t rc) {
    if (rc == RC_SAVE_UNCONFIRMED)
        CCustomMessageBox::information(
            this, tr("写入后主控%1没有应答，无法确认已保存。").arg(Sender() + 1));
}

// The cycle settings get no reply and go out on every step: the processor
// is asked once the user's change has ended, and a silence is told once.
void CPresetSceneManagerDlg::ConfirmChange() {
    // Cleared before asking: a message box can take the focus from the interval field, which ends
    // its editing and would lead here a second time.
    m_bIntervalUnconfirmed = false;
    if (g_pFeedstageLogic) TellUnconfirmed(g_pFeedstageLogic->ConfirmProcessorAnswers(Sender()));
}

void CPresetSceneManagerDlg::StartThread() {
    // Does nothing when already running, so LoadData and SetControlStatus may both ask for the
    // thread in the same refresh.
    if (!m_pThread->isRunning()) m_pThread->Begin();
}

void CPresetSceneManagerDlg::StopThread() {
    if (m_pThread && m_pThread->isRunning()) m_pThread->Stop();
}

void CPresetSceneManagerDlg::LoadData() {
    // Made once and afterwards only cleared. The thread, the tree and the preview keep the raw
    // pointer, so replacing the object would leave them with a dangling one.
    if (!m_pSheet) {
        m_pSheet.reset(new CSceneCallSheetData);
        m_pThread->InitData(m_pSheet.get());
    }
    const int s = Sender();
    if (g_pSenderLogic)
        DetectSpecialBesideBar(g_pSenderLogic, s, static_cast<EnPrcVDetectFlag>(10), -1, this);
    m_pSheet->Clear();
    m_pSheet->SetIsSupportSceneCycle(g_pSenderLogic && g_pSenderLogic->IsSupportSceneCycle(s));
    if (!g_pFeedstageLogic) return;
    std::vector<int> numbers;
    const int count = g_pFeedstageLogic->GetPresetSceneCount(s, numbers);
    // More than 128 scenes adds no rows and also skips the cycle settings below.
    if (count > 128) return;
    for (size_t i = 0; i < numbers.size() && int(i) < count; ++i) {
        // Numbers without a valid preset are skipped, so a row is not a scene number: from 1, 2, 3
        // with 2 invalid, rows 0 and 1 hold 1 and 3. Commands must therefore look the number up by
        // row.
        if (!g_pFeedstageLogic->IsPresetValid(s, numbers[i])) continue;
        SSceneSheetCellData row;
        row.number = numbers[i];
        if (g_pSenderLogic)
            row.name = g_pSenderLogic->GetSenderPresetName(s, numbers[i], false, int(i));
        m_pSheet->AddOneSceneData(row);
    }
    SVSceneCycleInfo cycle = {};
    g_pFeedstageLogic->GetSceneCycleInfo(s, cycle);
    m_pSheet->SetIsCycleMode(cycle.bSceneMode);
    m_pSheet->SetIsCycleOn(cycle.bCycleOn);
    if (cycle.bCycleOn) StartThread();
    m_pSheet->SetSceneCycleTime(static_cast<int>(cycle.interval));
    // Reads at most 128 list entries whatever count is reported; 200 gives 128.
    const int listed = std::min<int>(static_cast<int>(cycle.listCount), 128);
    for (int k = 0; k < listed; ++k) m_pSheet->SetCycleCheckEnable(cycle.list[k]);
}

void CPresetSceneManagerDlg::InitControl() {
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    // The position here is the index in m_tools that the other methods rely on: 0 rename, 1
    // delete, 2 delete all, 3 cycle. Only the last can stay pressed, as it shows a mode.
    const char* names[4] = {"Rename", "Delete", "Clean", "Cycle"};
    const QString tips[4] = {tr("重命名"), tr("删除选中"), tr("删除全部"), tr("场景轮巡")};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setFixedSize(30, 30);
        b->setCheckable(i == 3);
        b->setStyleSheet(GetFontStyleSheet(ToolStyle(names[i], i == 3), "QToolButton", 12));
        b->setToolTip(tips[i]);
        m_tools << b;
    }
    m_pSelectAll = new QCheckBox(tr("全选"), this);
    m_pSelectAll->setFixedSize(70, 30);
    m_pSelectAll->setTristate(false);
    m_pSelectAll->setStyleSheet(GetFontStyleSheet(
        "QCheckBox{color:white; background:rgb(40, 40, 40);}"
        "QCheckBox::indicator:unchecked{image:url(:/Feedstage/CheckBox/checkbox_Unchecked.svg);}"
        "QCheckBox::indicator:unchecked:hover{image:url(:/Feedstage/CheckBox/"
        "checkbox_Unchecked_Hover.svg);}"
        "QCheckBox::indicator:checked{image:url(:/Feedstage/CheckBox/checkbox_Checked.svg);}"
        "QCheckBox::indicator:checked:disabled{image:url(:/Feedstage/CheckBox/"
        "checkbox_Checked_Disable.svg);}"
        "QCheckBox::indicator:indeterminate{image:url(:/Feedstage/CheckBox/checkbox_Partial.svg);}"
        "QCheckBox::indicator:indeterminate:disabled{image:url(:/Feedstage/CheckBox/"
        "checkbox_Partial_Disable.svg);}"
        "QCheckBox::indicator:unchecked:disabled{image:url(:/Feedstage/CheckBox/"
        "checkbox_Unchecked_Disable.svg);}",
        "QCheckBox", 12));
    const QString headerStyle = GetFontStyleSheet(
        "QLabel{background:rgb(67,68,71); border-width: 0px;color:white}", "QLabel", 14);
    const QString headerTexts[3] = {"  " + tr("序号"), tr("名称"), tr("加载")};
    for (int i = 0; i < 3; ++i) {
        m_pHeaders[i] = new CCustomLabel(headerTexts[i], this);
        m_pHeaders[i]->setFixedHeight(24);
        m_pHeaders[i]->setStyleSheet(headerStyle);
    }
    m_pTree = new CCustomTreeWidget(m_pSheet.get(), this);
    m_pTree->setFixedHeight(365);
    m_pTree->setColumnCount(3);
    m_pTree->setColumnWidth(0, 75);
    m_pTree->setColumnWidth(1, 215);
    m_pTree->setColumnWidth(2, 50);
    // The visible header is the row of labels in m_pHeaders, whose third text changes with the
    // mode. The hidden one still sets the column widths and gives HoverAt the position of column
    // 2.
    m_pTree->setHeaderHidden(true);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTree->setIconSize(QSize(17, 17));
    m_pTree->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_pTree->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_pTree->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_pTree->header()->setStretchLastSection(false);
    m_pTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTree->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    m_pTree->setIndentation(0);
    m_pTree->setStyleSheet(GetFontStyleSheet(
        "QTreeWidget{background:black; color:white; border:0px;}QTreeWidget::item{height:26px;}"
        "QTreeWidget::item:hover{background:rgba(32, 64, 128, "
        "128);}QTreeWidget::item:selected{background:rgb(32, "
        "64, 128);}QLineEdit{background:white; color:black;}",
        "QTreeWidget", 12));
    auto* previewLabel = new QLabel(tr("预览"), this);
    previewLabel->setFixedHeight(24);
    previewLabel->setStyleSheet(labelStyle);
    m_pPreview = new CPresetManagerPreView(this, m_pSheet.get());

    auto* intervalLabel = new QLabel(tr("轮巡间隔"), this);
    intervalLabel->setStyleSheet(labelStyle);
    // Two fields of equal size share one place: this read-only one outside cycle mode, the spin
    // box inside it. SetControlStatus picks which is shown.
    m_pIntervalShow = new QLineEdit(this);
    m_pIntervalShow->setFixedSize(70, 24);
    m_pIntervalShow->setReadOnly(true);
    m_pIntervalShow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pIntervalShow->setStyleSheet(GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12));
    m_pInterval = new CCustomSpinBoxEx(this);
    m_pInterval->setFixedSize(70, 24);
    // Set before the signals are connected: raising the minimum can change the value, and a
    // connected ValueChange would send that to the processor.
    m_pInterval->setRange(10, 65535);
    m_pInterval->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* unit = new QLabel(tr("秒"), this);
    unit->setFixedSize(40, 24);
    unit->setStyleSheet(labelStyle);
    m_pStart = new QPushButton(tr("开始"), this);
    m_pStart->setFixedSize(120, 24);
    m_pStart->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    auto* message = new CCustomLabel(QString(), this);
    message->setStyleSheet(labelStyle);

    auto* top = new QWidget(this);
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Buttons sit in the even columns, button 3 in column 6, with 15 wide gaps between them. The
    // first three columns, 30 + 15 + 30 = 75, carry the first header above the tree's 75 wide
    // column 0.
    const int colStretch[11] = {30, 15, 30, 15, 30, 15, 30, 130, 50, 12, 560};
    for (int c = 0; c < 11; ++c) grid->setColumnStretch(c, colStretch[c]);
    const int rowStretch[4] = {30, 5, 24, 396};
    for (int r = 0; r < 4; ++r) grid->setRowStretch(r, rowStretch[r]);
    for (int i = 0; i < 4; ++i) grid->addWidget(m_tools[i], 0, 2 * i);
    grid->addWidget(m_pSelectAll, 0, 8);
    grid->addWidget(previewLabel, 0, 10);
    grid->addWidget(m_pHeaders[0], 2, 0, 1, 3);
    grid->addWidget(m_pHeaders[1], 2, 3, 1, 5);
    grid->addWidget(m_pHeaders[2], 2, 8);
    grid->addWidget(m_pTree, 3, 0, 1, 9);
    grid->addWidget(m_pPreview, 2, 10, 2, 1);
    m_pBottom = new QWidget(this);
    auto* bottom = new QHBoxLayout(m_pBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    bottom->addWidget(intervalLabel);
    bottom->addSpacing(5);
    bottom->addWidget(m_pIntervalShow);
    bottom->addWidget(m_pInterval);
    bottom->addSpacing(5);
    bottom->addWidget(unit);
    bottom->addWidget(m_pStart);
    bottom->addSpacing(20);
    bottom->addWidget(message);
    bottom->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(20);
    outer->addWidget(top);
    outer->addWidget(m_pBottom);
    // Without cycle support the mode button and the whole interval row are hidden. This is settled
    // here once; SetControlStatus does not revisit it.
    const bool cycle = m_pSheet->GetIsSupportSceneCycle();
    m_tools[3]->setVisible(cycle);
    m_pBottom->setVisible(cycle);
}

void CPresetSceneManagerDlg::InitControlConnect() {
    connect(m_tools[0], &QToolButton::clicked, this, &CPresetSceneManagerDlg::RenameSelectItem);
    connect(m_tools[1], &QToolButton::clicked, this, &CPresetSceneManagerDlg::DeleteSelectItem);
    connect(m_tools[2], &QToolButton::clicked, this, &CPresetSceneManagerDlg::DeleteAllItems);
    connect(m_tools[3], &QToolButton::clicked, this, &CPresetSceneManagerDlg::EnterCycleState);
    // Uses clicked, which a state set from code does not emit. UpdateSelectAllState can therefore
    // show a new state without checking or clearing the rows.
    connect(m_pSelectAll, &QCheckBox::clicked, this, &CPresetSceneManagerDlg::SetAllSelected);
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!m_pSheet->GetIsCycleMode() && !m_pSheet->GetIsCycleOn()) RenameSelectItem();
    });
    connect(m_pTree, &QTreeWidget::itemClicked, this, &CPresetSceneManagerDlg::ItemClicked);
    connect(m_pTree, &QTreeWidget::itemSelectionChanged, this,
            &CPresetSceneManagerDlg::ItemSelectChanged);
    connect(m_pTree, &QTreeWidget::itemChanged, this, &CPresetSceneManagerDlg::ItemDataChanged);
    connect(m_pInterval, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CPresetSceneManagerDlg::ValueChange);
    // Fires on Enter or when the field loses focus. The flag keeps a visit that changed nothing
    // from querying the processor.
    connect(m_pInterval, &QSpinBox::editingFinished, this, [this] {
        if (m_bIntervalUnconfirmed) ConfirmChange();
    });
    connect(m_pStart, &QPushButton::clicked, this, &CPresetSceneManagerDlg::ExchangeCycle);
    // Queued, so the slot runs in the dialog's own thread; it touches widgets, which may not be
    // used from another one.
    connect(m_pThread, &CSceneCycleDetectThread::DataRefreshed, this,
            &CPresetSceneManagerDlg::UpdateSheetSelectStatus, Qt::QueuedConnection);
}

// Draws column 2 from the sheet. In cycle mode m_nChecked moves only by the difference from the
// state stored in the item: a newly checked row adds 1, and a second call for it adds 0.
void CPresetSceneManagerDlg::SetItemStatus(QTreeWidgetItem* item, int row) {
    if (!item) return;
    const bool checked = m_pSheet->GetOneSceneData(row).cycleCheck;
    if (m_pSheet->GetIsCycleMode()) {
        const bool was = item->data(2, kRowRole).toBool();
        item->setIcon(2, QIcon(checked ? kChecked : kUnchecked));
        if (checked != was) m_nChecked += checked ? 1 : -1;
        item->setData(2, kRowRole, checked);
    } else {
        item->setIcon(2, QIcon(kLoadIcon));
        item->setToolTip(2, tr("加载预置"));
    }
}

void CPresetSceneManagerDlg::UpdateSelectAllState() {
    const int count = m_pSheet->GetSceneCount();
    // Zero is tested first, so an empty list shows unchecked although 0 also equals its count. Of
    // five rows, three checked gives the partial state and five the checked one.
    m_pSelectAll->setCheckState(m_nChecked == 0      ? Qt::Unchecked
                                : m_nChecked < count ? Qt::PartiallyChecked
                                                     : Qt::Checked);
    // A cycle needs two scenes. This only switches the button off; switching it on is left to the
    // callers.
    if (m_nChecked < 2) m_pStart->setEnabled(false);
}

void CPresetSceneManagerDlg::SetControlStatus() {
    // Clearing and refilling the tree would otherwise run ItemDataChanged and ItemSelectChanged on
    // half-built rows.
    const QSignalBlocker block(m_pTree);
    const int count = m_pSheet->GetSceneCount();
    m_nChecked = 0;
    for (int i = 0; i < 3; ++i) m_tools[i]->setEnabled(count != 0);
    // With fewer than two scenes there is nothing to alternate between, so cycle mode cannot be
    // entered.
    m_tools[3]->setEnabled(count >= 2);
    m_pIntervalShow->show();
    m_pInterval->hide();
    const bool cycleMode = m_pSheet->GetIsCycleMode();
    if (!m_tools[3]->isEnabled()) {
        m_pStart->setEnabled(false);
    } else {
        m_tools[3]->setChecked(cycleMode);
        if (cycleMode) {
            m_pIntervalShow->hide();
            m_pInterval->show();
            m_pStart->setEnabled(true);
            m_pHeaders[2]->setText(tr("轮巡"));
            for (int i = 0; i < 3; ++i) m_tools[i]->setEnabled(false);
        } else {
            m_pStart->setEnabled(false);
            m_pHeaders[2]->setText(tr("加载"));
        }
    }
    m_pIntervalShow->setText(QString::number(m_pSheet->GetCycleSpaceTime()));
    {
        // Keeps a stored value from being sent back as if the user had typed it. A stored 5 is
        // shown as 10, the minimum; ValueChange would see 10 differ from 5 and send it.
        const QSignalBlocker blockInterval(m_pInterval);
        m_pInterval->setValue(m_pSheet->GetCycleSpaceTime());
    }
    m_pTree->clear();
    m_items.clear();
    // clear() deleted the rows, so the item list and the tree's hover record have to go with them:
    // HoverAt sets icons through the row it remembers.
    m_pTree->ClearRecord();
    m_pSelectAll->setVisible(cycleMode);
    for (int row = 0; row < count; ++row) {
        const SSceneSheetCellData d = m_pSheet->GetOneSceneData(row);
        auto* item = new QTreeWidgetItem(m_pTree);
        item->setData(0, kRowRole, row);
        item->setText(0, QString::number(row + 1));
        item->setText(1, d.name);
        item->setToolTip(1, d.name);
        // Starts as false, matching m_nChecked at 0, so that SetItemStatus counts a checked row
        // once.
        item->setData(2, kRowRole, false);
        SetItemStatus(item, row);
        m_items << item;
    }
    const int sel = m_nSelected < 0 ? 0 : m_nSelected;
    if (sel < m_items.size()) m_items[sel]->setSelected(true);
    UpdateSelectAllState();
    const bool running = m_pSheet->GetIsCycleOn();
    if (running) StartThread();
    m_pStart->setText(running ? tr("停止") : tr("开始"));
    m_pSelectAll->setEnabled(!running);
    // The tree's signals are blocked here, so the selection made above does not redraw the preview
    // by itself.
    m_pPreview->UpdateItems();
}

void CPresetSceneManagerDlg::RenameSelectItem() {
    const QList<QTreeWidgetItem*> selected = m_pTree->selectedItems();
    if (selected.isEmpty()) return;
    QTreeWidgetItem* item = selected.first();
    {
        const QSignalBlocker block(m_pTree);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // The last text within the byte limit, which the editor falls back to when an edit goes over
    // it.
    m_strAccepted = item->text(1);
    m_pTree->editItem(item, 1);
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->setStyleSheet(GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12));
        connect(edit, &QLineEdit::textChanged, edit, [this, edit](const QString& text) {
            if (text.toLocal8Bit().size() <= kMaxNameLocalBytes) {
                m_strAccepted = text;
                return;
            }
            const int cursor = edit->cursorPosition();
            // Puts the cursor back where it was before the rejected input. Typing one character
            // into 50 leaves the cursor at, say, 20 with 51 characters: 20 + 50 - 51 = 19.
            const int back = cursor + m_strAccepted.size() - text.size();
            // setText would otherwise run this handler again from within itself.
            const QSignalBlocker block(edit);
            edit->setText(m_strAccepted);
            edit->setCursorPosition(std::max(0, back));
        });
    }
}

// Takes over a finished edit of the name column. An empty name restores the old one, and an
// unchanged name sends nothing.
void CPresetSceneManagerDlg::ItemDataChanged(QTreeWidgetItem* item, int column) {
    if (m_pSheet->GetIsCycleOn() || column != 1 || !item) return;
    const int row = item->data(0, kRowRole).toInt();
    const QString name = item->text(1);
    const QString old = m_pSheet->GetOneSceneName(row);
    // The text and tooltip set below are item changes too and would call this method again.
    const QSignalBlocker block(m_pTree);
    if (name.isEmpty()) {
        item->setText(1, old);
        item->setToolTip(1, old);
        return;
    }
    if (name == old) return;
    item->setToolTip(1, name);
    m_pSheet->UpdateOneSceneName(m_nSelected, name);
    // The processor keeps 64 GBK bytes; the cut ends where a character ends.
    char field[64];
    CFeedstageData::ToDeviceName(name, field, sizeof field);
    if (g_pFeedstageLogic)
        TellUnconfirmed(g_pFeedstageLogic->RenamePresetParamName(
            Sender(), m_pSheet->GetOneSceneNumber(row), field, false));
}

void CPresetSceneManagerDlg::ItemSelectChanged() {
    // While a cycle runs the selection follows the playing scene, set by UpdateSheetSelectStatus,
    // and not the user.
    if (m_pSheet->GetIsCycleOn()) return;
    const QList<QTreeWidgetItem*> selected = m_pTree->selectedItems();
    if (selected.isEmpty()) return;
    const int row = selected.first()->data(0, kRowRole).toInt();
    if (row == m_nSelected) return;
    m_nSelected = row;
    // Must come before the redraw, since the preview takes the scene from the sheet and not from
    // the tree.
    m_pSheet->SetSelSceneIndex(row);
    m_pPreview->UpdateItems();
}

void CPresetSceneManagerDlg::SendCycleList() {
    if (!g_pFeedstageLogic) return;
    SVSceneCycleNumber record;
    record.groupIndex = Group();
    // The complete list of checked scenes goes out, not the one change, so the sheet has to be
    // updated before this call.
    record.count = m_pSheet->GetCycleNumber(record.scenes, 128);
    if (g_pFeedstageLogic->SceneCycleNumber(Sender(), &record) == 0) Finish();
}

void CPresetSceneManagerDlg::ItemClicked(QTreeWidgetItem* item, int column) {
    // A click beside the icon merely selects the row; only one on the icon toggles or loads.
    if (column != 2 || !item || !m_pTree->MouseAtColumn2Pic()) return;
    const int row = item->data(0, kRowRole).toInt();
    if (m_pSheet->GetIsCycleMode()) {
        item->setToolTip(2, QString());
        if (m_pSheet->GetIsCycleOn()) {
            item->setToolTip(2, tr("请先停止轮巡。"));
            return;
        }
        // The sheet changes first, because both the list sent and the icon drawn are read from it.
        m_pSheet->ChangeCycleCheck(row);
        SendCycleList();
        ConfirmChange();
        SetItemStatus(item, row);
        int checked = 0;
        // Stops at three, since all that matters is whether two or more are checked.
        for (int i = 0; i < m_pSheet->GetSceneCount() && checked < 3; ++i)
            checked += m_pSheet->GetOneSceneData(i).cycleCheck;
        m_pStart->setEnabled(checked >= 2);
        UpdateSelectAllState();
        if (checked >= 2) m_pStart->setEnabled(true);
        return;
    }
    if (!g_pFeedstageLogic) return;
    // Sender and number are copied before the progress bar runs events: a refresh in that time may
    // rebuild the rows, after which item is no longer valid.
    int s = Sender();
    int number = m_pSheet->GetOneSceneNumber(row);
    // The load waits for the devices to settle: it runs beside a bar.
    const QPointer<CPresetSceneManagerDlg> self(this);
    const uint32_t rc = LoadPresetBesideBar(this, s, number);
    // The dialog may have been destroyed while the bar ran; from there on no member may be
    // touched.
    if (!self) return;
    if (rc != 0) {
        // The code is padded to eight hex digits, so 5 shows as 0x00000005.
        CCustomMessageBox::information(
            this, tr("加载预置失败（错误码0x%1）。").arg(rc, 8, 16, QChar('0')));
        return;
    }
    CCustomMessageBox::information(this, tr("加载成功。"));
    if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(s)) {
        // The load changed the sender's layers: they are detected again first, and then the stored
        // layer data is updated from that. An offline sender is skipped.
        DetectOneBesideBar(g_pSenderLogic, s, this);
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->UpdateSenderLayerInfos(s);
    }
    HostRefresh(0x4000);
}

void CPresetSceneManagerDlg::SetAllSelected(bool checked) {
    // Showing the partial state turns QCheckBox's tristate on, so a click on the unchecked box can
    // land on partial, which reports checked as true. This settles it on one of the two full
    // states.
    m_pSelectAll->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    for (int row = 0; row < m_pSheet->GetSceneCount(); ++row) {
        m_pSheet->ChangeCycleSelectAll(row, checked);
        SendCycleList();
        // value() gives null for a row without an item, which SetItemStatus ignores.
        SetItemStatus(m_items.value(row), row);
    }
    // One question after the whole pass, so a silent processor is reported once and not for every
    // row.
    ConfirmChange();
    m_pStart->setEnabled(m_nChecked >= 2);
}

void CPresetSceneManagerDlg::DeleteSelectItem() {
    if (m_nSelected == -1 || m_pTree->selectedItems().isEmpty()) return;
    if (CCustomMessageBox::question(this, tr("是否删除预置场景%1？").arg(m_nSelected + 1),
                                    CMB_YesNo) != CMB_Yes)
        return;
    if (g_pFeedstageLogic) {
        const uint32_t rc = g_pFeedstageLogic->DeletePresetScene(
            Sender(), m_pSheet->GetOneSceneNumber(m_nSelected), true);
        // Done before the message, which would otherwise hold the output open until the user
        // closes it.
        Finish();
        TellUnconfirmed(rc);
    }
    m_pSheet->DelOneSceneData(m_nSelected);
    // Moves to the row above: deleting row 3 selects row 2, and deleting row 0 stays at 0.
    m_nSelected = m_nSelected > 0 ? m_nSelected - 1 : 0;
    LoadData();
    SetControlStatus();
    // SetControlStatus drew the preview with the index the sheet held at that moment, so the new
    // index is set and the preview drawn again.
    m_pSheet->SetSelSceneIndex(m_nSelected);
    m_pPreview->UpdateItems();
}

void CPresetSceneManagerDlg::DeleteAllItems() {
    if (CCustomMessageBox::question(this, tr("是否删除所有预置场景？"), CMB_YesNo) != CMB_Yes)
        return;
    if (g_pFeedstageLogic) {
        // In place of a scene number, -1 asks for all of them to be deleted.
        const uint32_t rc = g_pFeedstageLogic->DeletePresetScene(Sender(), -1, true);
        Finish();
        TellUnconfirmed(rc);
    }
    m_pSheet->Clear();
    // No row is chosen now; SetControlStatus treats a negative value as row 0 if any rows come
    // back.
    m_nSelected = -1;
    LoadData();
    SetControlStatus();
}

void CPresetSceneManagerDlg::EnterCycleState() {
    // A running cycle is stopped here and on the processor before the mode changes. No
    // confirmation is asked for at this point, as the one after the mode switch covers both
    // commands.
    if (m_pSheet->GetIsCycleMode() && m_pSheet->GetIsCycleOn()) {
        m_pSheet->SetIsCycleOn(false);
        StopThread();
        SVSceneCycleOnOff off;
        off.groupIndex = Group();
        off.enable = 0;
        if (g_pFeedstageLogic) {
            g_pFeedstageLogic->SceneCycleOnOff(Sender(), &off);
            Finish();
        }
    }
    // The new mode comes from the sheet, not from the button's pressed state. The reload at the
    // end sets the button to what the processor reports.
    m_pSheet->SetIsCycleMode(!m_pSheet->GetIsCycleMode());
    m_pTree->setEnabled(true);
    SVSwitchSceneMode mode;
    mode.groupIndex = Group();
    mode.mode = m_pSheet->GetIsCycleMode() ? 1 : 0;
    if (g_pFeedstageLogic) {
        g_pFeedstageLogic->SwitchSceneMode(Sender(), &mode);
        Finish();
        ConfirmChange();
    }
    m_pSelectAll->setEnabled(true);
    LoadData();
    SetControlStatus();
}

void CPresetSceneManagerDlg::ExchangeCycle() {
    const bool on = !m_pSheet->GetIsCycleOn();
    m_pSheet->SetIsCycleOn(on);
    SVSceneCycleOnOff record;
    record.groupIndex = Group();
    record.enable = on ? 1 : 0;
    if (g_pFeedstageLogic) {
        g_pFeedstageLogic->SceneCycleOnOff(Sender(), &record);
        Finish();
        ConfirmChange();
    }
    m_pStart->setText(on ? tr("停止") : tr("开始"));
    // Checks stay fixed during a cycle: this box is locked, and ItemClicked answers with a hint to
    // stop first.
    m_pSelectAll->setEnabled(!on);
    if (!on) {
        if (g_pSenderLogic) DetectOneBesideBar(g_pSenderLogic, Sender(), this);
    } else {
        StartThread();
    }
}

void CPresetSceneManagerDlg::ValueChange(int value) {
    // Setting the clamped value below emits valueChanged again; the flag ends that inner call at
    // once.
    if (m_bChanging) return;
    m_bChanging = true;
    const int clamped = std::clamp(value, 10, 65536);
    if (clamped != value) m_pInterval->setValue(clamped);
    // A value equal to the stored one sends nothing and leaves the thread running undisturbed.
    if (clamped != m_pSheet->GetCycleSpaceTime()) {
        m_pSheet->SetSceneCycleTime(clamped);
        SVSceneCycleSpacing record;
        record.groupIndex = Group();
        record.spacing = clamped;
        if (g_pFeedstageLogic && g_pFeedstageLogic->SceneCycleSpacing(Sender(), &record) == 0)
            Finish();
        // Asked when the editing ends, not at every step.
        m_bIntervalUnconfirmed = true;
        // The next sleep must use the new interval.
        if (m_pThread->isRunning()) {
            StopThread();
            StartThread();
        }
    }
    m_bChanging = false;
}

void CPresetSceneManagerDlg::UpdateSheetSelectStatus() {
    // Runs on each signal from the thread. This one failure code means the sender is gone and
    // closes the dialog; other results continue with the selection.
    if (g_pSenderLogic &&
        DetectSpecialBesideBar(g_pSenderLogic, Sender(), static_cast<EnPrcVDetectFlag>(11), -1,
                               this) == kGeneralFailure) {
        CCustomMessageBox::information(this, tr("当前主控不存在。"));
        done(1);
        return;
    }
    const int current = m_pSheet->GetCurCycleNumber();
    const QSignalBlocker block(m_pTree);
    for (int row = 0; row < m_items.size(); ++row) {
        // Compares scene numbers, not rows, as the two differ once invalid scenes are skipped. If
        // no row matches, the tree ends up without a selection and m_nSelected keeps its last
        // value.
        const bool here = m_pSheet->GetOneSceneNumber(row) == current;
        m_items[row]->setSelected(here);
        if (here) {
            m_nSelected = row;
            m_pSheet->SetSelSceneIndex(row);
            m_pTree->scrollToItem(m_items[row]);
            m_pPreview->UpdateItems();
        }
    }
}

void CPresetSceneManagerDlg::closeEvent(QCloseEvent* event) {
    // The window can close while an interval change is still waiting for its confirmation, so the
    // question is asked here at the latest.
    if (m_bIntervalUnconfirmed) ConfirmChange();
    // The host is refreshed on closing unless a cycle is still running.
    if (!m_pSheet->GetIsCycleOn()) HostRefresh(0x4000);
    CCustomDialog::closeEvent(event);
}
