/*
 * Builds a scrolling column of sections for the current port's wiring, selection, cabinet size,
 * rotation, saving and load, and turns clicks and edits into operations on them. The signals
 * connected in InitControl end in ActionSlots, whose numeric type picks the operation.
 * RefreshWindow works the other way: it reads project, runtime and sender state and fills the
 * widgets in a normal, a backup or a no-sender view. Both directions share m_bBusy, which is set
 * during a refresh so that ActionSlots ignores signals caused by the refresh itself.
 */
#include "ConnectionSidePanelDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomLoadpercent.h"
#include "CustomMessageBox.h"
#include "CustomScrollArea.h"
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "NetPortAreaDlg.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "ShortCutkeyOPLayout.h"
#include "StyleSheetDefine.h"
#include "Tile.h"

using namespace layout;

namespace {
CSender* CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
}

// Without configuration or runtime data the page counts as unlocked.
bool PageLocked() {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

// Tells whether the current sender can be reached; a missing project or sender logic counts as
// offline.
bool CurOnline() {
    return g_pSenderLogic && g_pProjectData &&
           g_pSenderLogic->IsSenderOnline(g_pProjectData->GetCurSenderIndex());
}

QLabel* NewLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    return label;
}

QLineEdit* NewField(const QString& text, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setReadOnly(true);
    field->setFixedSize(60, 24);
    // The gray rule is appended last, so it wins over a text colour that the shared style sets
    // with the same selector.
    field->setStyleSheet(GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12) +
                         "QLineEdit{color:gray;}");
    return field;
}

// Sets a value without the box's own signals acting as an edit.
void SetQuiet(CCustomSpinBox* box, double value) {
    // Nothing is blocked here. The quiet comes from m_bBusy, which RefreshWindow holds while it
    // fills the boxes; with the flag clear, a changed value would run through ActionSlots like a
    // typed one.
    if (box) box->setValue(value);
}
}  // namespace

CConnectionSidePanelDlg::CConnectionSidePanelDlg(QWidget* parent) : QWidget(parent) {
    InitControl();
    // The shortcut object keeps a raw pointer to this panel, which the destructor has to take
    // back.
    if (CModuleOperation::m_pInstance)
        CModuleOperation::m_pInstance->GetShortCutkeyOP()->m_pMenuParent = this;
}

CConnectionSidePanelDlg::~CConnectionSidePanelDlg() {
    CShortCutkeyOPLayout* op =
        CModuleOperation::m_pInstance ? CModuleOperation::m_pInstance->GetShortCutkeyOP() : nullptr;
    // Cleared only if it still names this panel, so that another widget registered in the meantime
    // keeps its place.
    if (op && op->m_pMenuParent == this) op->m_pMenuParent = nullptr;
}

// Creates a section of fixed height on m_pContent, which must exist already. The title is placed
// by hand at the top left, so a caller that adds a layout has to leave a top margin for it, 20 or
// 25 pixels in the titled sections with a grid or row.
QFrame* CConnectionSidePanelDlg::NewFrame(const QString& title, int height) {
    auto* frame = new QFrame(m_pContent);
    frame->setFixedHeight(height);
    frame->setStyleSheet(GetFontStyleSheet(g_widgetFrameStyle, "QFrame", 12));
    if (!title.isEmpty()) {
        auto* label = NewLabel(title, frame);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->move(6, 2);
        // Outside the frame's layout: sized to its text, or a long title
        // is cut at the default width.
        label->adjustSize();
    }
    return frame;
}

// Creates the box on m_pContent. Adding it to a section's layout afterwards makes that section its
// parent, so it is then shown, hidden and disabled together with the section.
CCustomSpinBox* CConnectionSidePanelDlg::NewSpin(double min, double max, int decimals) {
    auto* box = new CCustomSpinBox(decimals, m_pContent);
    box->setFixedSize(60, 24);
    box->SetMinMax(min, max);
    return box;
}

// Builds the sections from top to bottom, once. Those put in m_normalItems and m_backupItems are
// switched by RefreshWindow as two opposite groups, so a new section has to join one of the lists
// or it stays visible in both views.
void CConnectionSidePanelDlg::InitControl() {
    m_pScroll = new CCustomScrollArea(this);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    m_pScroll->horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    m_pScroll->setStyleSheet("QScrollArea{background:transparent;border:none;}");
    m_pScroll->setWidgetResizable(true);
    // Created without a parent; setWidget below passes ownership to the scroll area. Because the
    // area resizes its widget, the content follows the panel's width and needs no horizontal bar.
    m_pContent = new QWidget;
    QPalette pal = m_pContent->palette();
    pal.setColor(QPalette::Window, QColor(42, 42, 42));
    m_pContent->setPalette(pal);
    m_pContent->setAutoFillBackground(true);
    m_pScroll->setWidget(m_pContent);
    auto* column = new QVBoxLayout(m_pContent);
    column->setContentsMargins(10, 10, 10, 0);
    column->setSpacing(6);

    // 1: read back.
    m_pReadBack = new QToolButton(m_pContent);
    m_pReadBack->setFixedHeight(24);
    // Disabled while the page is locked, and showing it, as the save button.
    m_pReadBack->setStyleSheet(GetFontStyleSheet(
        g_comboxToolStyle +
            "QToolButton:disabled{color:rgb(110,110,110);background:rgb(48,48,48);}",
        "QToolButton", 12));
    auto* readMenu = new QMenu(m_pReadBack);
    readMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    // This action is the face of the button and is not an entry of the popup menu, so enabling the
    // menu's actions does not reach it. Its parameter 0 is handled like 1, the current sender; 2
    // stands for the entry that reads back everything.
    QAction* readDefault = new QAction(tr("回读连接关系"), m_pReadBack);
    QAction* readCurrent = readMenu->addAction(tr("当前主控箱体"));
    m_pReadBackAll = readMenu->addAction(tr("所有箱体"));
    m_pReadBack->setMenu(readMenu);
    m_pReadBack->setPopupMode(QToolButton::MenuButtonPopup);
    m_pReadBack->setDefaultAction(readDefault);
    connect(readDefault, &QAction::triggered, this, [this] { ActionSlots(0, 0); });
    connect(readCurrent, &QAction::triggered, this, [this] { ActionSlots(0, 1); });
    connect(m_pReadBackAll, &QAction::triggered, this, [this] { ActionSlots(0, 2); });
    column->addWidget(m_pReadBack);
    m_normalItems << m_pReadBack;

    // 2: the eight numbering patterns.
    m_pTopologyFrame = NewFrame(tr("布线拓扑"), 80);
    auto* grid = new QGridLayout(m_pTopologyFrame);
    grid->setContentsMargins(0, 20, 0, 10);
    // Two rows of four. For i = 5 the button sits in row 1, column 1, takes its pictures from
    // folder 06 and sends pattern 5, so the folder number is one above the pattern.
    for (int i = 0; i < 8; ++i) {
        auto* b = new QToolButton(m_pTopologyFrame);
        b->setFixedSize(24, 24);
        b->setStyleSheet(g_iconToolStyle +
                         QString("QToolButton:enabled{image:url(:/Layout/AutoNumber/0%1/"
                                 "Normal.svg);color:white;}QToolButton:disabled{image:url(:/"
                                 "Layout/AutoNumber/0%2/Disable.svg);color:white;}")
                             .arg(i + 1)
                             .arg(i + 1));
        connect(b, &QToolButton::clicked, this, [this, i] { ActionSlots(2, i); });
        grid->addWidget(b, i / 4, i % 4);
        m_topology << b;
    }
    column->addWidget(m_pTopologyFrame);
    m_normalItems << m_pTopologyFrame;

    // 3: OSD numbering and real-time connection.
    QFrame* switches = NewFrame(QString(), 65);
    auto* switchGrid = new QGridLayout(switches);
    m_pOsd = new CCustomSwitchButton(switches);
    m_pRealTime = new CCustomSwitchButton(switches);
    QLabel* osdLabel = NewLabel(tr("OSD(标序)"), switches);
    QLabel* realLabel = NewLabel(tr("实时连接关系"), switches);
    osdLabel->setFixedHeight(19);
    realLabel->setFixedHeight(19);
    switchGrid->addWidget(osdLabel, 0, 0);
    switchGrid->addWidget(m_pOsd, 0, 1);
    switchGrid->addWidget(realLabel, 1, 0);
    switchGrid->addWidget(m_pRealTime, 1, 1);
    // The signal is only a request. ActionSlots carries out the change and then sets the switch
    // with setOpen.
    connect(m_pOsd, &CCustomSwitchButton::checked, this, [this] { ActionSlots(11); });
    connect(m_pRealTime, &CCustomSwitchButton::checked, this, [this] { ActionSlots(12); });
    column->addWidget(switches);
    m_normalItems << switches;

    // 4: the selection.
    QFrame* selection = NewFrame(tr("选择信息"), 120);
    auto* selGrid = new QGridLayout(selection);
    // Four columns in the panel's fixed width: narrow edges and gaps leave
    // room for the English labels.
    selGrid->setContentsMargins(6, 25, 6, 5);
    selGrid->setVerticalSpacing(10);
    selGrid->setHorizontalSpacing(4);
    m_pCountLabel = NewLabel(tr("选择的箱体数量"), selection);
    m_pCount = NewField(QString(), selection);
    m_pColumnsLabel = NewLabel(tr("列"), selection);
    m_pRowsLabel = NewLabel(tr("行"), selection);
    m_pColumns = NewSpin(0, 1024);
    m_pRows = NewSpin(0, 1024);
    m_pX = NewSpin(0, 32768);
    m_pY = NewSpin(0, 16384);
    m_pWidth = NewField("256", selection);
    m_pHeight = NewField("256", selection);
    selGrid->addWidget(m_pCountLabel, 0, 0, 1, 2);
    selGrid->addWidget(m_pCount, 0, 2, 1, 2);
    selGrid->addWidget(m_pColumnsLabel, 0, 0);
    selGrid->addWidget(m_pColumns, 0, 1);
    selGrid->addWidget(m_pRowsLabel, 0, 2);
    selGrid->addWidget(m_pRows, 0, 3);
    // Row 0 holds one pair at a time: the count until a selection shows
    // its columns and rows.
    ShowSelectionCount(true);
    selGrid->addWidget(NewLabel("X", selection), 1, 0);
    selGrid->addWidget(m_pX, 1, 1);
    selGrid->addWidget(NewLabel(tr("宽"), selection), 1, 2);
    selGrid->addWidget(m_pWidth, 1, 3);
    selGrid->addWidget(NewLabel("Y", selection), 2, 0);
    selGrid->addWidget(m_pY, 2, 1);
    selGrid->addWidget(NewLabel(tr("高"), selection), 2, 2);
    selGrid->addWidget(m_pHeight, 2, 3);
    // The numbers must match the cases of ActionSlots. textChanged comes with each change of the
    // text, typed or set by code, and so a handler sees half-typed numbers too.
    const QPair<CCustomSpinBox*, int> edits[] = {
        {m_pColumns, 15}, {m_pRows, 16}, {m_pX, 17}, {m_pY, 18}};
    for (const auto& e : edits) {
        const int type = e.second;
        connect(e.first, &QDoubleSpinBox::textChanged, this, [this, type] { ActionSlots(type); });
    }
    column->addWidget(selection);
    m_normalItems << selection;

    // 5: cabinet size.
    QFrame* size = NewFrame(tr("箱体尺寸"), 60);
    auto* sizeRow = new QHBoxLayout(size);
    sizeRow->setContentsMargins(10, 25, 10, 5);
    m_pTileWidth = NewSpin(8, 1024);
    m_pTileHeight = NewSpin(8, 1024);
    // Set before the signals are connected, so the starting values do not arrive as edits.
    m_pTileWidth->setValue(256);
    m_pTileHeight->setValue(256);
    sizeRow->addWidget(NewLabel(tr("宽"), size));
    sizeRow->addWidget(m_pTileWidth);
    sizeRow->addWidget(NewLabel(tr("高"), size));
    sizeRow->addWidget(m_pTileHeight);
    connect(m_pTileWidth, &QDoubleSpinBox::textChanged, this, [this] { ActionSlots(22); });
    connect(m_pTileHeight, &QDoubleSpinBox::textChanged, this, [this] { ActionSlots(23); });
    column->addWidget(size);
    m_normalItems << size;

    // 6: rotation centre and angle, shown in rotation mode.
    m_pRotateFrame = NewFrame(tr("旋转中心和角度"), 90);
    auto* rotGrid = new QGridLayout(m_pRotateFrame);
    rotGrid->setContentsMargins(10, 25, 10, 5);
    m_pCentreX = NewSpin(0, 32768, 1);
    m_pCentreY = NewSpin(0, 16384, 1);
    m_pAngle = NewSpin(0, 360, 1);
    m_pAngle->setSuffix("°");
    rotGrid->addWidget(NewLabel("X", m_pRotateFrame), 0, 0);
    rotGrid->addWidget(m_pCentreX, 0, 1);
    rotGrid->addWidget(NewLabel("Y", m_pRotateFrame), 0, 2);
    rotGrid->addWidget(m_pCentreY, 0, 3);
    rotGrid->addWidget(NewLabel(tr("角度"), m_pRotateFrame), 1, 0);
    rotGrid->addWidget(m_pAngle, 1, 1);
    connect(m_pCentreX, &QDoubleSpinBox::textChanged, this, [this] { ActionSlots(25); });
    connect(m_pCentreY, &QDoubleSpinBox::textChanged, this, [this] { ActionSlots(26); });
    connect(m_pAngle, &QDoubleSpinBox::textChanged, this, [this] { ActionSlots(27); });
    m_pRotateFrame->hide();
    column->addWidget(m_pRotateFrame);

    // 7: connection from the sender and saving.
    m_pConnectionFrame = NewFrame(tr("连接关系"), 85);
    auto* connGrid = new QGridLayout(m_pConnectionFrame);
    connGrid->setContentsMargins(10, 25, 10, 10);
    // The label and the switch take a row of their own, which RefreshConnection hides when the
    // sender has no such feature, lowering the frame from 85 to 65.
    m_pFromSenderLabel = NewLabel(tr("来自主控"), m_pConnectionFrame);
    m_pFromSender = new CCustomSwitchButton(m_pConnectionFrame);
    connGrid->addWidget(m_pFromSenderLabel, 0, 0);
    connGrid->addWidget(m_pFromSender, 0, 1);
    connect(m_pFromSender, &CCustomSwitchButton::checked, this, [this] { ActionSlots(28); });
    m_pSave = new QToolButton(m_pConnectionFrame);
    m_pSave->setFixedHeight(24);
    // A face of its own: the frame's style would reach it and show an
    // enabled button as a disabled one, and a disabled one as enabled.
    m_pSave->setStyleSheet(GetFontStyleSheet(
        g_comboxToolStyle +
            "QToolButton:disabled{color:rgb(110,110,110);background:rgb(48,48,48);}",
        "QToolButton", 12));
    auto* saveMenu = new QMenu(m_pSave);
    saveMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    QAction* saveDefault = new QAction(tr("保存连接关系"), m_pSave);
    QAction* saveCurrent = saveMenu->addAction(tr("当前主控和箱体"));
    m_pSaveAll = saveMenu->addAction(tr("所有主控和箱体"));
    m_pSave->setMenu(saveMenu);
    m_pSave->setPopupMode(QToolButton::MenuButtonPopup);
    m_pSave->setDefaultAction(saveDefault);
    connect(saveDefault, &QAction::triggered, this, [this] { ActionSlots(29, 0); });
    connect(saveCurrent, &QAction::triggered, this, [this] { ActionSlots(29, 1); });
    connect(m_pSaveAll, &QAction::triggered, this, [this] { ActionSlots(29, 2); });
    connGrid->addWidget(m_pSave, 1, 0, 1, 2);
    column->addWidget(m_pConnectionFrame);
    m_normalItems << m_pConnectionFrame;

    // 8: the port loads.
    QFrame* load = NewFrame(tr("输出口带载(%)"), 170);
    auto* loadColumn = new QVBoxLayout(load);
    loadColumn->setContentsMargins(10, 5, 10, 5);
    auto* loadTop = new QHBoxLayout;
    auto* empty = NewLabel(QString(), load);
    empty->setFixedHeight(24);
    loadTop->addWidget(empty);
    loadTop->addStretch();
    m_pSettings = new QToolButton(load);
    m_pSettings->setFixedSize(24, 24);
    m_pSettings->setStyleSheet(
        "QToolButton{image:url(:/ToolBar/Setting/Normal.svg);background:transparent;}");
    loadTop->addWidget(m_pSettings);
    loadColumn->addLayout(loadTop);
    m_pLoad = new CCustomLoadpercent(load);
    loadColumn->addWidget(m_pLoad);
    // The button and a double click on the load display open the same port area dialog.
    connect(m_pSettings, &QToolButton::clicked, this, [this] { ActionSlots(31); });
    connect(m_pLoad, &CCustomLoadpercent::DBClick, this, [this] { ActionSlots(31); });
    column->addWidget(load);
    m_normalItems << load;

    // 9 to 11: the backup section of a backup destination port.
    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pCancelBackup = new QPushButton(tr("取消备份"), m_pContent);
    m_pCancelBackup->setFixedHeight(24);
    m_pCancelBackup->setStyleSheet(buttonStyle);
    connect(m_pCancelBackup, &QPushButton::clicked, this, [this] { ActionSlots(32); });
    column->addWidget(m_pCancelBackup);
    m_pSourceFrame = NewFrame(tr("源主控"), 60);
    // findChild returns the title only because NewFrame has made it and no other label exists in
    // the frame yet. This has to stay ahead of the creation of m_pSourceLabel.
    m_pSourceTitle = m_pSourceFrame->findChild<QLabel*>();
    auto* sourceGrid = new QGridLayout(m_pSourceFrame);
    sourceGrid->setContentsMargins(10, 25, 10, 10);
    sourceGrid->setColumnStretch(0, 1);
    sourceGrid->setColumnStretch(1, 5);
    m_pSourceLabel = NewLabel(tr("源主控"), m_pSourceFrame);
    m_pSourceField = NewField("1", m_pSourceFrame);
    sourceGrid->addWidget(m_pSourceLabel, 0, 0);
    sourceGrid->addWidget(m_pSourceField, 0, 1);
    column->addWidget(m_pSourceFrame);
    m_pSaveBackup = new QPushButton(tr("保存所有主控"), m_pContent);
    m_pSaveBackup->setFixedHeight(24);
    m_pSaveBackup->setStyleSheet(buttonStyle);
    connect(m_pSaveBackup, &QPushButton::clicked, this, [this] { ActionSlots(34); });
    column->addWidget(m_pSaveBackup);
    // Hidden from the start, until a refresh finds that the current port is a backup destination.
    for (QWidget* w :
         {static_cast<QWidget*>(m_pCancelBackup), static_cast<QWidget*>(m_pSourceFrame),
          static_cast<QWidget*>(m_pSaveBackup)}) {
        m_backupItems << w;
        w->hide();
    }
    // Takes the height left over, so the sections stay together at the top when others are hidden.
    column->addStretch();
}

// Widths are set by hand from the panel's width. The 20 is the column's left and right margin; the
// save button also loses its frame's two margins of 10 and the border. A panel 250 wide gives 230
// for reading back and 208 for saving. qMax keeps a very narrow panel from asking for a negative
// width.
void CConnectionSidePanelDlg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pScroll->setGeometry(rect());
    m_pReadBack->setFixedWidth(qMax(0, width() - 20));
    m_pReadBack->menu()->setMinimumWidth(qMax(0, width() - 20));
    // The frame's one-pixel border on each side takes two more pixels.
    m_pSave->setFixedWidth(qMax(0, width() - 42));
    m_pSave->menu()->setMinimumWidth(qMax(0, width() - 40));
}

void CConnectionSidePanelDlg::Inform(const QString& text) {
    CCustomMessageBox::information(this, text, CMB_Ok, CMB_Ok, 0x7FFFFFFF);
}

// Brings the panel up to date. With partial set, only X, Y and the port loads are renewed, unless
// the port is shown as a backup destination, which gets the full refresh regardless.
void CConnectionSidePanelDlg::RefreshWindow(bool partial) {
    m_refresh.Mark(0, partial);
    // A refresh requested while another runs is dropped, not queued, though it has been marked
    // above. Each return after the flag is set must clear it, or later refreshes and edits would
    // be ignored.
    if (m_bBusy) return;
    m_bBusy = true;
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    CSender* s = CurSender();
    bool backup = data && data->IsCurPortBackupDest();
    // With the processor node selected, a port backed up from within the same sender is still
    // shown in the normal view. If its source is another sender, the backup view stays.
    if (backup && g_pRuntimeData && s &&
        g_pRuntimeData->GetCurSelectNode().nodeType == EnProcessorNode && s->GetCurPort() &&
        s->GetCurPort()->m_backupSrcSenderId == s->GetId())
        backup = false;
    if (!s || !s->GetCurPort()) {
        // A project without senders (a new one): nothing of the closed
        // project's sender stays on the panel.
        ShowNoSender();
        m_bBusy = false;
        return;
    }
    // Visibility, enabled states, counts and sizes keep what the last full refresh gave them.
    if (partial && !backup) {
        unsigned int count = 0;
        QPoint pos;
        QRect r;
        data->GetSelTilesetInfo(count, pos, r);
        SetQuiet(m_pX, pos.x());
        SetQuiet(m_pY, pos.y());
        UpdatePercent();
        m_bBusy = false;
        return;
    }
    for (QWidget* w : m_normalItems) w->setVisible(!backup);
    for (QWidget* w : m_backupItems) w->setVisible(backup);
    m_pRotateFrame->setVisible(!backup && g_pRuntimeData &&
                               g_pRuntimeData->GetSpecialOpType() == eSot_Rotate);
    if (backup)
        RefreshConnectionBackup();
    else
        RefreshConnection();
    m_bBusy = false;
}

// Empties the normal view. It relies on the caller holding m_bBusy, since the zeros written to X
// and Y would otherwise count as moving cabinets. The widgets disabled at the end stay so until
// RefreshConnection runs for a sender again.
void CConnectionSidePanelDlg::ShowNoSender() {
    for (QWidget* w : m_normalItems) w->setVisible(true);
    for (QWidget* w : m_backupItems) w->setVisible(false);
    int layout = 0, shown = 0;
    // Zero ports give layout 0 with four bars, each then set to 0.
    PercentLayout(0, layout, shown);
    m_pLoad->SetPortCount(layout, shown);
    for (int i = 0; i < shown; ++i) m_pLoad->SetLoadValue(i, 0);
    m_pLoad->update();
    m_pCount->setText("0");
    ShowSelectionCount(true);
    SetQuiet(m_pX, 0);
    SetQuiet(m_pY, 0);
    m_pWidth->setText("0");
    m_pHeight->setText("0");
    for (QWidget* w : std::initializer_list<QWidget*>{m_pWidth, m_pHeight, m_pX, m_pY, m_pColumns,
                                                      m_pRows, m_pReadBack})
        w->setEnabled(false);
}

// Fills the backup section and decides how far its save button reaches. m_bBackupSaveAll is
// cleared first, so an early return leaves the narrower choice; ActionSlots reads it in case 34.
void CConnectionSidePanelDlg::RefreshConnectionBackup() {
    m_bBackupSaveAll = false;
    CSender* s = CurSender();
    const CPort* port = s ? s->GetCurPort() : nullptr;
    if (!port || !g_pProjectData) return;
    if (port->m_backupSrcSenderId != s->GetId()) {
        // The port mirrors another sender: saving must reach that one too.
        m_bBackupSaveAll = true;
        m_pSourceTitle->setText(tr("源主控"));
        m_pSourceLabel->setText(tr("源主控"));
        m_pSaveBackup->setText(tr("保存所有主控"));
        m_pSourceField->setText(
            QString::number(g_pProjectData->GetScIndexByID(port->m_backupSrcSenderId) + 1));
    } else {
        m_pSourceTitle->setText(tr("源输出口"));
        m_pSourceLabel->setText(tr("源输出口"));
        m_pSaveBackup->setText(tr("保存当前主控"));
        // Indexes count from 0 and the display from 1: source port index 2 is shown as 3.
        m_pSourceField->setText(QString::number(port->m_backupSrcPortIndex + 1));
    }
    // The title is outside the layout and its text may just have changed in length, so it is sized
    // again.
    m_pSourceTitle->adjustSize();
    m_pCancelBackup->setEnabled(!PageLocked());
    m_pSaveBackup->setEnabled(!PageLocked());
}

// Fills the normal view from the current sender, port and selection. It is meant to run inside
// RefreshWindow, whose m_bBusy keeps the values written here from acting as edits.
void CConnectionSidePanelDlg::RefreshConnection() {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    CSender* s = CurSender();
    if (!data || !s || !g_pRuntimeData) return;
    CPort* port = data->GetCurPort();
    const bool locked = PageLocked();
    const bool online = CurOnline();
    // Counts the senders online now. Reading back all cabinets is offered from two of them on and
    // not with rotation enabled; saving all, further down, goes by the number of senders whether
    // online or not.
    int onlineCount = 0;
    if (g_pSenderLogic)
        for (int i = 0; i < g_pSenderLogic->GetSenderCount(); ++i)
            if (g_pSenderLogic->IsSenderOnline(i)) ++onlineCount;
    const bool rotate = g_pConfigData && g_pConfigData->IsEnableRotate();
    m_pReadBackAll->setVisible(!rotate && onlineCount >= 2);
    // The default action too: the button takes its state from it again at
    // the action's next change.
    m_pReadBack->defaultAction()->setEnabled(!locked);
    m_pReadBack->setEnabled(!locked);
    for (QAction* a : m_pReadBack->menu()->actions()) a->setEnabled(!locked);
    m_pTopologyFrame->setEnabled(data->IsAutoConnectionEnable() && !locked);

    const bool portNode = g_pRuntimeData->GetCurSelectNode().nodeType == EnPortNode;
    m_pOsd->setEnable(portNode && online && !locked);
    int osdSender = 0, osdPort = 0;
    bool osdOn = false;
    g_pRuntimeData->GetEepromSort(osdSender, osdPort, osdOn);
    // Reached when the switch is unusable and no monitoring runs. The numbering is released on an
    // online sender, then turned on again if a processor node is selected and the stored flag is
    // on. That second call uses the stored sender and port, not the current ones.
    if (!(portNode && online && !locked) && !(g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()) &&
        g_pReceiverLogic) {
        if (online) g_pReceiverLogic->EepromSortRelease();
        if (g_pRuntimeData->GetCurSelectNode().nodeType == EnProcessorNode && osdOn)
            g_pReceiverLogic->EepromSortEnable(osdSender, osdPort, true, this);
    }
    m_pOsd->setOpen(osdOn, false);
    m_pRealTime->setOpen(g_pConfigData && g_pConfigData->IsSendAfterMofifyEnable(), false);
    m_pRealTime->setEnable(!locked);

    unsigned int count = 0;
    QPoint pos;
    QRect rect;
    // While new cabinets are being dragged in, the figures come from the drag and not from the
    // selection. Dragging 3 × 2 cabinets of 256 × 128 gives a count of 6 and an area of 768 × 256.
    if (g_pRuntimeData->GetAddTileDrageValid()) {
        SMD5 type;
        QSize size, tiles;
        QPoint press, current;
        BYTE connection = 0;
        g_pRuntimeData->GetAddTileDrageInfo(type, size, press, current, tiles, connection);
        count = uint(tiles.width() * tiles.height());
        g_pRuntimeData->GetAddTileDrageStartPt(pos);
        rect = QRect(pos, QSize(tiles.width() * size.width(), tiles.height() * size.height()));
        m_pX->setEnabled(false);
        m_pY->setEnabled(false);
    } else {
        data->GetSelTilesetInfo(count, pos, rect);
        EOpDirection direction = eod_inValid;
        QSize blocks;
        // Both a direction and a changing count are needed; otherwise the figures of the selection
        // stand as they are.
        if (g_pRuntimeData->GetDragDirection(&direction) &&
            g_pRuntimeData->GetCabinetCountChanging(&blocks)) {
            // The count being dragged: the block grows from the corner or
            // edge opposite the handle held.
            CTileSet onPort;
            if (port) port->m_portProject.GetTileSet()->GetSelTileSet(onPort, enLayoutDesignDlg);
            if (onPort.GetCount() == 0) return;
            const CTile* first = onPort.GetTile(0);
            // The block's area is reckoned from the first selected cabinet, so it assumes that the
            // others have the same size.
            count = uint(qMax(0, blocks.width() * blocks.height()));
            const QSize size(blocks.width() * first->GetWidth(),
                             blocks.height() * first->GetHeight());
            QPoint corner;
            // The one-pixel terms are there because QRect's right and bottom are the last pixels
            // inside. A 200 × 200 block at 100, 100 ends at 299, 299; pulled at the left top to
            // 300 × 200, its new corner is 0, 100 and its end stays at 299, 299.
            switch (direction) {
                case eod_LeftTop:
                    corner = rect.bottomRight() - QPoint(size.width() - 1, size.height() - 1);
                    break;
                case eod_Top:
                case eod_RightTop:
                    corner = QPoint(rect.left(), rect.bottom() - size.height() + 1);
                    break;
                case eod_Left:
                case eod_LeftBottom:
                    corner = QPoint(rect.right() - size.width() + 1, rect.top());
                    break;
                case eod_Right:
                case eod_Bottom:
                case eod_RightBottom:
                    corner = rect.topLeft();
                    break;
                default:
                    break;
            }
            // The position moves by the same offset as the rectangle's corner, so any difference
            // between the two is kept. This has to come before rect is replaced.
            pos += corner - rect.topLeft();
            rect = QRect(corner, size);
        }
    }
    m_pCount->setText(QString::number(count));
    SetQuiet(m_pX, pos.x());
    SetQuiet(m_pY, pos.y());
    const int w = rect.isValid() ? rect.width() : 0, h = rect.isValid() ? rect.height() : 0;
    m_pWidth->setText(QString::number(w));
    m_pHeight->setText(QString::number(h));
    m_pWidth->setEnabled(w > 0);
    m_pHeight->setEnabled(w > 0);
    // A locked page is read-only: its fields no more move cabinets than the
    // canvas does.
    const bool editable = count != 0 && !locked && data->IsSelTileSizeModifyEnable();
    for (CCustomSpinBox* b : {m_pX, m_pY, m_pColumns, m_pRows}) b->setEnabled(editable);
    // Must follow the width and height fields, because the columns and rows are calculated from
    // their texts.
    UpdateSelTileRowColCnt(false, -1, -1);

    QSize tileSize;
    bool same = false;
    data->GetSelTileInfo(tileSize, same);
    // The size can be edited only if each selected cabinet is of the custom type, they share one
    // size and rotation is not enabled. The selection is taken from the whole sender here, so a
    // cabinet on another port can rule it out.
    bool custom = w > 0 && !rotate;
    CTileSet all, selected;
    s->GetTileSet(all);
    all.GetSelTileSet(selected, enLayoutDesignDlg);
    for (int i = 0; i < selected.GetCount() && custom; ++i)
        custom = selected.GetTile(i)->GetType() == MD5_CUSTOM;
    const bool sizeEdit = !locked && data->IsSelTileSizeModifyEnable() && same && custom;
    // The range is set before the value. When editing is off the minimum drops to 0, so that a
    // size of 0 can be shown; with a minimum of 8 the box would raise it to 8.
    for (CCustomSpinBox* b : {m_pTileWidth, m_pTileHeight}) {
        b->setEnabled(sizeEdit);
        b->SetMinMax(sizeEdit ? 8 : 0, 1024);
    }
    SetQuiet(m_pTileWidth, tileSize.width());
    SetQuiet(m_pTileHeight, tileSize.height());
    // Rotation needs a selection on an unlocked port and page, and none of it may be a cabinet
    // that IsSelectMultiPortTile reports.
    const bool rotatable = port && !port->IsFlagLock() && !locked &&
                           !s->IsSelectMultiPortTile(-1) && selected.GetCount() > 0;
    for (CCustomSpinBox* b : {m_pCentreX, m_pCentreY, m_pAngle}) b->setEnabled(rotatable);
    if (g_pRuntimeData->GetSpecialOpType() == eSot_Rotate) {
        SRotateParam param;
        double angle = 0;
        g_pRuntimeData->GetCurRotateParam(&param, &angle);
        // Negative centres are shown as 0. An angle outside 0 to below 360 also becomes 0: 359.5
        // is shown as it is, 360 and -10 as 0.
        SetQuiet(m_pCentreX, qMax(0.0, param.m_Center.x()));
        SetQuiet(m_pCentreY, qMax(0.0, param.m_Center.y()));
        SetQuiet(m_pAngle, param.m_Angle < 360 ? qMax(0.0, param.m_Angle) : 0.0);
    }

    const int index = g_pProjectData->GetCurSenderIndex();
    const bool fromSender =
        online && g_pSenderLogic && g_pSenderLogic->IsSupportSendRcvLayOut(index);
    m_pFromSenderLabel->setVisible(fromSender);
    m_pFromSender->setVisible(fromSender);
    m_pFromSender->setEnable(!locked);
    // Asked only of a sender that supports the feature; otherwise the hidden switch keeps its last
    // state.
    if (fromSender) m_pFromSender->setOpen(g_pSenderLogic->IsConnectionFromSender(index), false);
    m_pConnectionFrame->setFixedHeight(fromSender ? 85 : 65);
    m_pSaveAll->setVisible(g_pSenderLogic && g_pSenderLogic->GetSenderCount() >= 2);
    for (QAction* a : m_pSave->menu()->actions()) a->setEnabled(!locked);
    m_pSave->defaultAction()->setEnabled(!locked);
    UpdatePercent();
}

// Shows either the selection count or its columns and rows. With fromEdit the given numbers are
// shown; without it they are ignored and worked out from the width and height fields. The layout
// module must exist, as it is used without a test.
void CConnectionSidePanelDlg::UpdateSelTileRowColCnt(bool fromEdit, int rows, int columns) {
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    CSender* s = CurSender();
    const bool rotate = g_pConfigData && g_pConfigData->IsEnableRotate();
    const bool multiPort = s && s->IsSelectMultiPortTile(-1);
    // Columns and rows make no sense for these selections or may not be changed, so the plain
    // count is shown instead. The check for a changeable count applies to edits only.
    if (rotate || PageLocked() || multiPort ||
        (fromEdit && port && !port->m_portProject.SelTileCountModifyEnable())) {
        ShowSelectionCount(true);
        if (rotate && port) {
            CTileSet selected;
            port->m_portProject.GetTileSet()->GetSelTileSet(selected, enLayoutDesignDlg);
            // With rotation and a single cabinet the number is hidden while its label stays.
            if (selected.GetCount() == 1) m_pCount->hide();
        }
        return;
    }
    ShowSelectionCount(false);
    if (fromEdit) {
        SetQuiet(m_pRows, rows);
        SetQuiet(m_pColumns, columns);
        return;
    }
    QSize size;
    bool same = false;
    CModuleDataLayout::m_instance->GetSelTileInfo(size, same);
    const int cw = size.width(), ch = size.height();
    // Whole divisions: a width field of 1024 with cabinets 256 wide gives 4 columns. A cabinet
    // size of 0 gives 0 and avoids dividing by zero.
    SetQuiet(m_pColumns, cw > 0 ? m_pWidth->text().toInt() / cw : 0);
    SetQuiet(m_pRows, ch > 0 ? m_pHeight->text().toInt() / ch : 0);
}

void CConnectionSidePanelDlg::ShowSelectionCount(bool count) {
    m_pCountLabel->setVisible(count);
    m_pCount->setVisible(count);
    for (QWidget* w : QList<QWidget*>{m_pColumnsLabel, m_pColumns, m_pRowsLabel, m_pRows})
        w->setVisible(!count);
}

// Turns a port count into the load display's layout number and its number of bars; both outputs
// are always set. 16 ports give layout 2 with 16 bars and 24 give layout 9 with 24. A count up to
// 20 that is not in the table, such as 1, keeps layout 0 with four bars.
void CConnectionSidePanelDlg::PercentLayout(int n, int& layout, int& shown) {
    struct SEntry {
        int ports, layout, shown;
    };
    static const SEntry table[] = {{2, 1, 2},   {4, 0, 4},   {6, 3, 6},   {8, 5, 8},
                                   {10, 6, 10}, {12, 7, 12}, {16, 2, 16}, {20, 8, 20}};
    layout = 0;
    shown = 4;
    if (n > 20) {
        layout = 9;
        shown = n;
        return;
    }
    for (const SEntry& e : table)
        if (e.ports == n) {
            layout = e.layout;
            shown = e.shown;
        }
}

// Renews the load display for the current sender. The layout is set before the values, since it
// decides how many bars are filled.
void CConnectionSidePanelDlg::UpdatePercent() {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    if (!data || !g_pProjectData) return;
    m_pSettings->setVisible(CurOnline());
    int layout = 0, shown = 4;
    PercentLayout(data->GetPortCount(g_pProjectData->GetCurSenderIndex()), layout, shown);
    m_pLoad->SetPortCount(layout, shown);
    data->GetLoadPercent(nullptr, -1, -1);
    const unsigned char* loads = data->GetLoadTable();
    // The second limit is the length of the load table: above 20 ports the number of bars follows
    // the port count and could pass its end.
    for (int i = 0; i < shown && i < LAYOUT_PORT_SLOTS; ++i) m_pLoad->SetLoadValue(i, loads[i]);
    m_pLoad->update();
}

// Collects the current sender's port areas and signal settings for the port area dialog. Does
// nothing on a locked page or while the sender is offline.
void CConnectionSidePanelDlg::SetPortControlArea() {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    CSender* s = CurSender();
    const int index = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    if (PageLocked() || !CurOnline() || index < 0 || !s || !data || !g_pSenderLogic) return;
    SNetPortAreaData record;
    record.senderIndex = index;
    record.senderName = g_pProjectData->GetSenderName(index);
    // Bounded at both ends, because the count also limits the loop that writes into the record's
    // fixed slots.
    record.portCount = qBound(0, data->GetPortCount(index), NET_PORT_AREA_SLOTS);
    for (int i = 0; i < record.portCount; ++i)
        record.portAreas[i] = g_pSenderLogic->GetPortArea(index, i);
    if (g_pSenderLogic->IsSenderZ() && g_pSenderLogic->IsZeroDelayEnable(index))
        record.lowDelayWidth = int(g_pSenderLogic->GetLowDelayWidth(index));
    // Only the low byte of the project field is the rate.
    record.signalFreq = s->GetSignalFreq() & 0xFF;
    record.colorDepth = s->GetColorDepth();
    record.enable3D = s->Get3DEnable();
    // The dialog works on a pointer to the local record, which is valid because exec returns
    // before the record goes out of scope.
    CNetPortAreaDlg dlg(&record, this);
    dlg.exec();
}

// Numbers the cabinets of each port touched by the selection in one of the eight patterns, 0 to 7.
// A selection over several ports is handled port by port, but sent, recorded for undo and redrawn
// once.
void CConnectionSidePanelDlg::AutoConnection(int pattern) {
    QList<int> ports;
    CModuleDataLayout::m_instance->GetSelectTilePortIndex(ports);
    if (ports.isEmpty() || !CModuleOperation::m_pInstance) return;
    bool any = false;
    CSender* s = CurSender();
    for (int port : ports) {
        if (CModuleOperation::m_pInstance->AutoConnection(port, EnAutoNumberType(pattern), false))
            any = true;
        if (s && s->GetPort(port))
            s->GetPort(port)->m_portProject.GetTileSet()->TileSetNormalization();
    }
    // Sent after the loop, when the ports are finished, and only if at least one was numbered.
    if (any && g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
    if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
        g_pRuntimeData->GetUndoRedoInfo()->AddOneStep(
            CSenderRecordItem::Operation_Type_Connection_Auto);
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, false, false);
}

// ActionSlots calls this for edits of columns, rows, position, cabinet size and angle; moving the
// rotation centre is not counted there.
void CConnectionSidePanelDlg::OnEdit() {
    ++m_editCount;
}

// Single entry for the panel's signals. The type is the number given in InitControl's connections;
// param is the pattern or the menu entry and has a meaning only for types 0, 2 and 29. Signals
// that arrive during a refresh end here.
void CConnectionSidePanelDlg::ActionSlots(int type, int param) {
    if (m_bBusy || !g_pProjectData) return;
    switch (type) {
        case 0:
            if (PageLocked()) break;
            activateWindow();
            if (param == 0 || param == 1) {
                const int current = g_pProjectData->GetCurSenderIndex();
                // With rotation enabled, a sender that can store a project offers to load that
                // project in place of the connection. Declining ends the action too, without
                // reading the connection.
                if (g_pConfigData && g_pConfigData->IsEnableRotate() && g_pSenderLogic &&
                    g_pSenderLogic->IsSupportSaveProject(current)) {
                    if (CCustomMessageBox::question(
                            this, tr("当前主控不支持回读连接关系，是否需要从主控回读工程文件？"),
                            CMB_YesNo, CMB_Cancel) == CMB_Yes &&
                        g_pIQuarvelindLabel) {
                        g_pIQuarvelindLabel->ProjectLoadFromCard(current);
                        g_pIQuarvelindLabel->RefreshWindow(0xFFFFFFFF, false, true, false);
                    }
                    return;
                }
                ReadBackRcvConnection(current, -1);
            } else {
                ReadBackRcvConnection(-1, -1);
            }
            break;
        case 2:
            AutoConnection(param);
            break;
        case 11: {
            int sender = 0, port = 0;
            bool on = false;
            if (!g_pRuntimeData || !g_pReceiverLogic) break;
            g_pRuntimeData->GetEepromSort(sender, port, on);
            // The wanted state is the opposite of the stored one. The switch moves only if the
            // call succeeds, so after a failure it still shows the old state.
            if (g_pReceiverLogic->EepromSortEnable(g_pProjectData->GetCurSenderIndex(),
                                                   g_pProjectData->GetCurPortIndex(), !on, this))
                m_pOsd->setOpen(!on, false);
            break;
        }
        case 12: {
            if (!g_pConfigData) break;
            const bool was = g_pConfigData->IsSendAfterMofifyEnable();
            g_pConfigData->SetSendAfterMofify(!was);
            // Read back from the configuration, so the switch shows what was really stored.
            m_pRealTime->setOpen(g_pConfigData->IsSendAfterMofifyEnable(), false);
            if (!was) {
                const int sender = g_pProjectData->GetCurSenderIndex();
                const int port = g_pProjectData->GetCurPortIndex();
                // When the option is turned on, the connection is sent with no sender current,
                // then the earlier choice is restored. Sender and port have to be saved first, and
                // the port is set again on its sender once that is current.
                g_pProjectData->SetCurrentSender(-1);
                if (g_pReceiverLogic) g_pReceiverLogic->RealConnectionEnable(true);
                g_pProjectData->SetCurrentSender(sender);
                if (CSender* s = CurSender()) s->SetRecentPortIndex(port);
            }
            break;
        }
        case 15:
        case 16:
            if (PageLocked()) break;
            OnEdit();
            OnEnChangeEditSelectedRowCol();
            break;
        case 17:
        case 18:
            if (PageLocked()) break;
            OnEdit();
            OnEnChangeEditSelectedXY();
            break;
        case 22:
        case 23:
            // No page lock test is made for the size and rotation boxes, since RefreshConnection
            // disables them on a locked page.
            if (m_bSizing) break;
            OnEdit();
            OnEnChangeEditTileWidthHeight();
            break;
        case 25:
        case 26:
            OnEnChangeEidtRotateCenterXY();
            break;
        case 27:
            OnEdit();
            OnEnChangeEidtAngle();
            break;
        case 28: {
            if (!g_pSenderLogic) break;
            // The switch has not moved yet when its signal arrives, so isOpen gives the old state
            // and its opposite is what gets set.
            const bool on = m_pFromSender->isOpen();
            g_pSenderLogic->SetConnectFromSender(g_pProjectData->GetCurSenderIndex(), !on, true);
            m_pFromSender->setOpen(!on, false);
            break;
        }
        case 29:
            // The button's face and the menu's first entry do the same and pass 1; only the entry
            // for all senders passes 2. The button is disabled meanwhile, so a second click cannot
            // start another save.
            if (param == 0 || param == 1) {
                m_pSave->setEnabled(false);
                SaveConnection(1);
                m_pSave->setEnabled(true);
            } else {
                SaveConnection(2);
            }
            if (g_pIQuarvelindLabel)
                g_pIQuarvelindLabel->RefreshWindow(0xFFFFFFFF, false, false, false);
            break;
        case 31:
            SetPortControlArea();
            break;
        case 32:
            if (CModuleOperation::m_pInstance) CModuleOperation::m_pInstance->CancelBackup();
            // The port may have stopped being a backup destination, so the windows are refreshed
            // to let the panel change its view.
            if (g_pIQuarvelindLabel)
                g_pIQuarvelindLabel->RefreshWindow(0xFFFFFFFF, false, true, false);
            break;
        case 34:
            m_pSaveBackup->setEnabled(false);
            // The flag comes from the last RefreshConnectionBackup: 2 if the source is another
            // sender, 1 if it is a port of this one.
            SaveConnection(m_bBackupSaveAll ? 2 : 1);
            m_pSaveBackup->setEnabled(true);
            break;
        default:
            break;
    }
}

// Returns the code of the button pressed, so a caller has to compare it with CMB_Yes and not test
// it as true or false.
int CConnectionSidePanelDlg::AskForLockPort() {
    return CCustomMessageBox::question(this, tr("存在输出口锁定，是否要覆盖锁定输出口？"),
                                       CMB_YesNo, CMB_Cancel);
}
