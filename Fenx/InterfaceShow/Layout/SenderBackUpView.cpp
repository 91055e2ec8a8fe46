/*
 * Places the backup table, a hint and a floating bar of five buttons on one page and carries out
 * the button actions. Delete, clear and autofill edit the module data's slots, reset cancels the
 * port backups of sender 0, and apply hands the relationship to the module operation. Edits set
 * the changed flag in the runtime data and a successful apply resets it. After an action the table
 * is rebuilt before the buttons are updated, because their state depends on the table's current
 * cell.
 */
#include "SenderBackUpView.h"

#include <QDragMoveEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomImageButton.h"
#include "CustomLabel.h"
#include "IQuarvelindLabel.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SenderBackUpTableView.h"
#include "StyleSheetDefine.h"

using namespace layout;

namespace {
constexpr int kFrameWidth = 250;
constexpr int kFrameHeight = 35;

int SenderCount() {
    return g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
}

void MarkChanged(bool changed) {
    if (g_pRuntimeData) g_pRuntimeData->SetBackupInfoChange(changed);
}
}  // namespace

// The order matters: the widgets must exist before they are styled, laid out and connected.
CSenderBackUpView::CSenderBackUpView(QWidget* parent) : QWidget(parent) {
    InitControl();
    InitControlStyle();
    SetControlRect();
    SetConnection();
}

// The button number is shared by this switch, the image list, SetControlStatus and DoDealBtn, so a
// new order has to be made in all four.
QString CSenderBackUpView::GetToolButtonTipText(int button) {
    switch (button) {
        case 0:
            return tr("删除");
        case 1:
            return tr("清空");
        case 2:
            return tr("自动填充");
        case 3:
            return tr("重置");
        case 4:
            return tr("应用");
        default:
            return QString();
    }
}

void CSenderBackUpView::InitControl() {
    m_pTable = new CSenderBackUpTableView(this);
    m_pHint = new CCustomLabel(
        tr("请锁定备份视图后将需要设置主备关系的主控拖入表格内相应位置(支持表格内拖动与交换)"),
        this);
    m_pToolFrame = new CCustomLabel(this);
    const char* images[5] = {"BackupView/Delete", "BackupView/Clear", "BackupView/Autofill",
                             "ToolBar/Reset", "ToolBar/Apply"};
    for (int i = 0; i < 5; ++i) {
        m_pButtons[i] = new CCustomImageButton(images[i], m_pToolFrame);
        m_pButtons[i]->setFixedSize(30, 30);
        m_pButtons[i]->setToolTip(GetToolButtonTipText(i));
    }
}

void CSenderBackUpView::InitControlStyle() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(18, 18, 18));
    setPalette(p);
    setMouseTracking(true);
    setAcceptDrops(true);
    m_pHint->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 13));
    m_pHint->setWordWrap(true);
    // Lets mouse events over the hint reach the page beneath it.
    m_pHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pToolFrame->setStyleSheet(
        "QLabel{background:rgb(49,114,196);border:0px; border-top-left-radius:10px; "
        "border-top-right-radius:10px;}");
    m_pToolFrame->setFixedWidth(kFrameWidth);
}

void CSenderBackUpView::SetControlRect() {
    auto* main = new QVBoxLayout(this);
    main->setAlignment(Qt::AlignCenter);
    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(m_pHint);
    hintRow->addStretch();
    main->addLayout(hintRow);
    main->addStretch();
    auto* tableRow = new QHBoxLayout;
    tableRow->addStretch();
    tableRow->addWidget(m_pTable);
    tableRow->addStretch();
    main->addLayout(tableRow);
    main->addSpacing(35);
    main->addStretch();
    // The button bar belongs to no layout and can overlap the table, so the table is put below it
    // in the stacking order.
    m_pTable->lower();

    auto* buttons = new QHBoxLayout(m_pToolFrame);
    buttons->setAlignment(Qt::AlignCenter);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    for (int i = 0; i < 3; ++i) buttons->addWidget(m_pButtons[i]);
    auto* line = new QFrame(m_pToolFrame);
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet("QFrame{color:rgb(200,200,200); background:transparent; margin:3px;}");
    buttons->addWidget(line);
    buttons->addWidget(m_pButtons[3]);
    buttons->addWidget(m_pButtons[4]);
}

void CSenderBackUpView::SetConnection() {
    for (int i = 0; i < 5; ++i)
        connect(m_pButtons[i], &QToolButton::clicked, this, [this, i] { DoDealBtn(i); });
    // Also runs after a drop, as the table emits clicked itself when it selects the dropped cell.
    connect(m_pTable, &QTableView::clicked, this, [this] { SetControlStatus(); });
    connect(m_pTable, &CSenderBackUpTableView::ScrollUp, this, &CSenderBackUpView::ScrollUp);
    connect(m_pTable, &CSenderBackUpTableView::ScrollDown, this, &CSenderBackUpView::ScrollDown);
}

void CSenderBackUpView::RefreshWindow() {
    // The rebuild clears the current cell, so it must come first; the status then disables the
    // delete button.
    m_pTable->UpdateTableView();
    SetControlStatus();
}

void CSenderBackUpView::SetControlStatus() {
    const int n = SenderCount();
    const bool locked = IsPageLocked();
    m_pHint->setVisible(n > 1);
    // With three senders and the page unlocked, buttons 0 to 2 and 4 are enabled and 3 is not;
    // with one sender only 3 and 4 are. A locked page disables all five.
    for (int i = 0; i < 3; ++i) m_pButtons[i]->setEnabled(n > 1 && !locked);
    m_pButtons[3]->setEnabled(n < 2 && !locked);
    m_pButtons[4]->setEnabled(!locked);
    // Has to follow the loop, which enables the button without looking at the table.
    if (!m_pTable->currentIndex().isValid()) m_pButtons[0]->setEnabled(false);
    // Fixed port backups with a single sender leave nothing to edit, so the whole bar disappears.
    m_pToolFrame->setVisible(!(CSenderBackUpTableView::FixedBackup() && n <= 1));
}

void CSenderBackUpView::DoDealBtn(int button) {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    CModuleOperation* op = CModuleOperation::m_pInstance;
    switch (button) {
        case 0: {
            const QModelIndexList selected = m_pTable->selectionModel()->selectedIndexes();
            if (!selected.isEmpty()) {
                const QModelIndex cell = selected.first();
                const int s = data->GetMBSenderIndex(cell.column() == 0, cell.row() - 1);
                // An empty slot can be selected by no press, but a negative index is still
                // filtered out, so the flag is set only for a real removal.
                if (s >= 0) {
                    data->DeleteMBSender(s);
                    MarkChanged(true);
                }
            }
            break;
        }
        case 1:
            data->ClearAllSender();
            MarkChanged(true);
            break;
        case 2:
            data->AutoSetMBSender();
            MarkChanged(true);
            break;
        case 3:
            // Leaves without rebuilding the table; reset applies to port backups, which are shown
            // only for a single sender.
            if (SenderCount() > 1) return;
            if (op->CancelAllPortBackup(0)) MarkChanged(true);
            if (g_pIQuarvelindLabel)
                g_pIQuarvelindLabel->RefreshWindow(0x14000, false, false, false);
            break;
        case 4:
            // If applying fails, the changed flag stays as it was and the edits still count as not
            // applied.
            if (op->ApplyBackupRelationship()) {
                MarkChanged(false);
                if (g_pIQuarvelindLabel)
                    g_pIQuarvelindLabel->RefreshWindow(0x14000, false, false, false);
            }
            break;
        default:
            return;
    }
    m_pTable->UpdateTableView();
    SetControlStatus();
}

void CSenderBackUpView::wheelEvent(QWheelEvent* event) {
    // Passes the wheel on to the parent, as the table does, so it works the same over both.
    event->ignore();
}

void CSenderBackUpView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Keeps the bar at the lower edge of the visible part while the page is scrolled. With a
    // visible width of 800 and bottom 599 it goes to x 275, y 564. Setting the same geometry again
    // moves nothing, so painting does not keep triggering itself.
    const QRect visible = visibleRegion().boundingRect();
    m_pToolFrame->setGeometry((visible.width() - kFrameWidth) / 2, visible.bottom() - kFrameHeight,
                              kFrameWidth, kFrameHeight);
}

void CSenderBackUpView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pHint->setFixedWidth(width() - 30);
}

void CSenderBackUpView::dragEnterEvent(QDragEnterEvent* event) {
    event->accept();
}

void CSenderBackUpView::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
}

void CSenderBackUpView::dragMoveEvent(QDragMoveEvent* event) {
    // Applies the table's own filter, so a sender dragged through the area around the table can
    // still scroll the page near its edges.
    if (!CSenderBackUpTableView::CarriesSender(event->mimeData())) {
        event->ignore();
        return;
    }
    event->accept();
    const int edge = CSenderBackUpTableView::EdgeScroll(this, event->pos().y());
    if (edge > 0) emit ScrollDown();
    if (edge < 0) emit ScrollUp();
}

// Only the table takes senders; one released beside it changes nothing.
void CSenderBackUpView::dropEvent(QDropEvent*) {}
