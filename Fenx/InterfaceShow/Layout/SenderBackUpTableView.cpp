/*
 * Shows the main and backup slots kept by the module data and turns mouse drags into changes of
 * those slots. The model is only a picture of that data: a successful drop changes the module data
 * first, then UpdateTableView rebuilds every item and SelectCell restores the selection. With more
 * than one sender the cells are senders that can be dragged; otherwise they are the ports of
 * sender 0, which cannot. Row 0 is the header, so table row r stands for slot r - 1 throughout.
 */
#include "SenderBackUpTableView.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>

#include "ConfigData.h"
#include "CustomFont.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "LayoutTreeDlg.h"
#include "LayoutTreeWidget.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderBackUpDelegate.h"

using namespace layout;

namespace {
constexpr int kRowHeight = 32;
constexpr int kTableWidth = 601;

int SenderCount() {
    return g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
}

void MarkChanged(bool changed) {
    if (g_pRuntimeData) g_pRuntimeData->SetBackupInfoChange(changed);
}

// Callers use the pointer without a null check, so the module data must exist before the table is
// constructed and for as long as it is used.
CModuleDataLayout* Data() {
    return CModuleDataLayout::m_instance;
}
}  // namespace

CSenderBackUpTableView::CSenderBackUpTableView(QWidget* parent)
    : QTableView(parent), m_pModel(new QStandardItemModel(this)) {
    setModel(m_pModel);
    setItemDelegate(new CSenderBackUpDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setDefaultSectionSize(300);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Header makes the table as tall as its rows, so it has nothing to scroll. Blocking the bars'
    // signals also keeps a changed bar value from moving the cells; scrolling is left to whoever
    // receives ScrollUp and ScrollDown.
    horizontalScrollBar()->blockSignals(true);
    verticalScrollBar()->blockSignals(true);
    setMaximumWidth(kTableWidth);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    viewport()->setAcceptDrops(true);
    setMouseTracking(true);
    m_style =
        "QHeaderView::section,QTableCornerButton::section{background:transparent;}"
        "QTableView{color:white;background:rgb(78,78,78);outline:none;"
        "border:1px solid rgb(20,20,20);border-bottom:none;border-right:none;"
        "gridline-color:rgb(20,20,20);}"
        "QTableView:disabled{color:rgb(150,150,150);}";
    setStyleSheet(GetFontStyleSheet(m_style, "QTableView", 14));
    // Must precede the first fill, which reads its slots from the module data.
    Data()->DetectAddMBSender();
    UpdateTableView();
}

// Without sender logic the answer is false, which leaves the ports paired as even and odd.
bool CSenderBackUpTableView::FixedBackup() {
    if (!g_pSenderLogic) return false;
    const int reference = g_pSenderLogic->GetFirstONScIndex();
    return g_pSenderLogic->IsSupportFixedBackUp(int(g_pSenderLogic->GetSenderTypeValue(reference)),
                                                0);
}

// Works on the visible part only, so it also fits a widget that is partly scrolled out of sight.
// With visible rows 0 to 399, y above 367 gives 1 and y below 32 gives -1. The bottom is tested
// first and wins where a low strip makes both zones overlap.
int CSenderBackUpTableView::EdgeScroll(const QWidget* widget, int y) {
    const QRect r = widget->visibleRegion().boundingRect();
    if (y > r.bottom() - 32) return 1;
    if (y < r.top() + 32) return -1;
    return 0;
}

bool CSenderBackUpTableView::CarriesSender(const QMimeData* mime) {
    return mime && (mime->hasFormat(CProcessorTreeWidget::DragMimeType()) ||
                    mime->hasFormat(DragMimeType()));
}

// The count includes the header row: 4 rows make the table 128 pixels high. Both callers start
// from a cleared model, so the column count has to be set again here.
void CSenderBackUpTableView::Header(int rows) {
    m_pModel->setRowCount(rows);
    m_pModel->setColumnCount(2);
    const char* titles[2] = {QT_TRANSLATE_NOOP("CSenderBackUpTableView", "主"),
                             QT_TRANSLATE_NOOP("CSenderBackUpTableView", "备")};
    for (int c = 0; c < 2; ++c) {
        auto* item = new QStandardItem(tr(titles[c]));
        // Without flags the header cells can be neither selected nor dragged.
        item->setFlags(Qt::NoItemFlags);
        m_pModel->setItem(0, c, item);
    }
    setFixedSize(kTableWidth, kRowHeight * rows);
}

void CSenderBackUpTableView::UpdateTableView() {
    setEnabled(!IsPageLocked());
    // Clearing also drops the selection and makes earlier model indexes stale, so callers that
    // want a cell selected must select it afterwards.
    m_pModel->clear();
    if (SenderCount() > 1) {
        UpdateSender();
    } else {
        UpdatePort();
    }
    if (parentWidget()) parentWidget()->setMinimumHeight(height() + 50);
}

void CSenderBackUpTableView::UpdateSender() {
    const int n = SenderCount();
    // Two senders share a row and an odd one gets its own: 5 senders give 3 slot rows plus the
    // header.
    Header((n + 1) / 2 + 1);
    setCurrentIndex(QModelIndex());
    for (int c = 0; c < 2; ++c) {
        for (int r = 1; r < m_pModel->rowCount(); ++r) {
            const int s = Data()->GetMBSenderIndex(c == 0, r - 1);
            // A free slot gets no item at all. mousePressEvent relies on that to refuse a drag,
            // and the delegate to draw no icon.
            if (s == -1) continue;
            const bool online = g_pSenderLogic && g_pSenderLogic->IsSenderOnline(s);
            // Offline adds 2 and being a backup adds 1, so an offline backup sender becomes 4.
            const int code =
                (online ? 1 : 3) + (g_pProjectData->IsSenderBackupDest(s, nullptr) ? 1 : 0);
            auto* item = new QStandardItem(g_pProjectData->GetShowSenderName(s, true));
            item->setData(code, BACKUP_STATE_ROLE);
            m_pModel->setItem(r, c, item);
        }
    }
}

void CSenderBackUpTableView::UpdatePort() {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(0) : nullptr;
    const int reference = g_pSenderLogic ? g_pSenderLogic->GetFirstONScIndex() : -1;
    if (!s || !g_pProjectData->GetSender(reference)) {
        Header(1);
        return;
    }
    const bool fixed = FixedBackup();
    const int p = qMin(s->GetPortCount(), SENDER_PORT_SLOTS);
    QList<int> lists[2];
    for (int k = 0; k < p; ++k) {
        // With fixed backups both columns list every port, so each row shows a port beside itself.
        // Otherwise even indexes go left and odd ones right: of 5 ports, 0, 2 and 4 stand on the
        // left, 1 and 3 on the right, and the last right cell stays empty.
        if (fixed || k % 2 == 0) lists[0] << k;
        if (fixed || k % 2 == 1) lists[1] << k;
    }
    Header(fixed ? p + 1 : (p + 1) / 2 + 1);
    for (int c = 0; c < 2; ++c) {
        for (int r = 1; r <= lists[c].size() && r < m_pModel->rowCount(); ++r) {
            const int k = lists[c][r - 1];
            const CPort* port = s->GetPort(k);
            QColor colour = port->m_portColor;
            int code = 5;
            if (fixed) {
                code = c == 0 ? 5 : 6;
            } else if (port->m_bBackupDest) {
                code = 6;
                const int source = port->m_backupSrcPortIndex;
                // A backup port takes the colour of its source, so the pair can be recognised. A
                // source index outside the listed ports leaves the port its own colour.
                if (source >= 0 && source < p) colour = s->GetPort(source)->m_portColor;
            }
            auto* item = new QStandardItem(tr("输出口 %1").arg(k + 1));
            item->setData(code, BACKUP_STATE_ROLE);
            item->setData(colour, Qt::DecorationRole);
            m_pModel->setItem(r, c, item);
        }
    }
}

void CSenderBackUpTableView::SelectCell(int row, int column) {
    const QModelIndex index = m_pModel->index(row, column);
    clearSelection();
    setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    // Emitted by hand because the mouse handlers here bypass the base class, which would normally
    // send it. The backup view updates its buttons on this signal, also after a drop.
    emit clicked(index);
}

void CSenderBackUpTableView::mousePressEvent(QMouseEvent* event) {
    // A single sender with fixed port backups offers nothing to choose, so its cells do not react
    // to presses.
    if ((FixedBackup() && SenderCount() < 2) || event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || index.row() == 0) return;
    // item(), not itemFromIndex(): the latter makes an item for an empty
    // cell, which would then arm a drag of nobody.
    if (!m_pModel->item(index.row(), index.column())) {
        m_bDragArmed = false;
        return;
    }
    m_bDragArmed = true;
    m_pressPos = event->pos();
    SelectCell(index.row(), index.column());
}

// Selection and the clicked signal are already done at the press, so the release has no work left.
void CSenderBackUpTableView::mouseReleaseEvent(QMouseEvent*) {}

void CSenderBackUpTableView::mouseMoveEvent(QMouseEvent* event) {
    // The base handler is not called, so this is the one place where a mouse move starts a drag.
    // The distance threshold keeps a slightly shaky click from becoming one.
    if ((event->buttons() & Qt::LeftButton) && m_bDragArmed &&
        (event->pos() - m_pressPos).manhattanLength() > QApplication::startDragDistance())
        DoBeginDrag();
}

void CSenderBackUpTableView::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event is passed on to the parent widget.
    event->ignore();
}

void CSenderBackUpTableView::DoBeginDrag() {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() != 1) return;
    const QModelIndex index = selected.first();
    const int code = index.data(BACKUP_STATE_ROLE).toInt();
    // Ports are shown in this table but cannot be rearranged by dragging.
    if (code == 5 || code == 6) return;
    const int s = Data()->GetMBSenderIndex(index.column() == 0, index.row() - 1);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(s);
    auto* mime = new QMimeData;
    mime->setData(DragMimeType(), bytes);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap(":/TreeCtr/drag.png")
                        .scaled(13, 13, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // Returns only when the drag has ended. A drop on this table rebuilds the model in the
    // meantime, so the index taken above must not be used after this call.
    drag->exec(Qt::MoveAction);
}

void CSenderBackUpTableView::dragEnterEvent(QDragEnterEvent* event) {
    // Accepts any drag, since Qt sends move events only after an accepted enter; dragMoveEvent
    // then filters by format.
    event->accept();
}

void CSenderBackUpTableView::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
}

void CSenderBackUpTableView::dragMoveEvent(QDragMoveEvent* event) {
    if (!CarriesSender(event->mimeData())) {
        event->ignore();
        return;
    }
    QTableView::dragMoveEvent(event);
    // The base handler may have ignored the event by its own rules for the model, so accepting has
    // to come after it.
    event->accept();
    viewport()->update();
    const int edge = EdgeScroll(this, event->pos().y());
    if (edge > 0) emit ScrollDown();
    if (edge < 0) emit ScrollUp();
}

QObject* CSenderBackUpTableView::DropSource(const QDropEvent* event) const {
    return event->source();
}

bool CSenderBackUpTableView::ReadSenderInfo(const QByteArray& bytes, int& sender) {
    QDataStream stream(bytes);
    qint32 s = -1;
    stream >> s;
    // Data shorter than four bytes fails the status test. On failure the caller's variable keeps
    // its value.
    if (stream.status() != QDataStream::Ok || s < 0) return false;
    sender = s;
    return true;
}

bool CSenderBackUpTableView::ReadLastNode(const QByteArray& bytes, quint64& handle) {
    QDataStream stream(bytes);
    bool any = false;
    while (!stream.atEnd()) {
        quint64 h = 0;
        stream >> h;
        // An incomplete tail ends the loop but keeps the handles read before it: 20 bytes hold two
        // handles of 8, and the second is returned.
        if (stream.status() != QDataStream::Ok) break;
        handle = h;
        any = true;
    }
    return any;
}

// A node handle is only a number: it counts only when it names a sender
// node of the page's own tree.
int CSenderBackUpTableView::TreeSender(const QByteArray& bytes) const {
    CLayoutTreeDlg* dlg = Data()->GetTreeDlg();
    quint64 last = 0;
    if (!dlg || !ReadLastNode(bytes, last)) return -1;
    for (CProcessorTreeWidgetItem* item : dlg->GetTreeWidget()->AllNodes()) {
        if (quint64(quintptr(item)) == last && item->GetNodeType() == EnProcessorNode)
            return item->GetNodeIndex();
    }
    return -1;
}

void CSenderBackUpTableView::dropEvent(QDropEvent* event) {
    const QModelIndex at = indexAt(event->pos());
    // Copied as plain numbers because the rebuild after a change makes the index stale. A drop
    // outside the cells gives -1 for both, which the tests below refuse.
    const int row = at.isValid() ? at.row() : -1, column = at.isValid() ? at.column() : -1;
    const QMimeData* mime = event->mimeData();
    CModuleDataLayout* data = Data();
    CLayoutTreeDlg* tree = data->GetTreeDlg();
    if (mime->hasFormat(CProcessorTreeWidget::DragMimeType()) && tree &&
        DropSource(event) == tree->GetTreeWidget()) {
        const int s = TreeSender(mime->data(CProcessorTreeWidget::DragMimeType()));
        // An occupied cell refuses the sender, which keeps its place.
        if (row >= 1 && column >= 0 && s >= 0 && data->GetMBSenderIndex(column == 0, row - 1) < 0) {
            // Removed from its old slot first, so that a sender already in the table does not
            // occupy two.
            if (data->GetSenderIndexInMB(s)) data->DeleteMBSender(s);
            if (data->SetMBSender(column, row - 1, s)) {
                UpdateTableView();
                SelectCell(row, column);
                // Tells the drag source that no move took place; Qt's item views remove the
                // dragged rows after a completed move.
                event->setDropAction(Qt::IgnoreAction);
            }
        }
    } else if (mime->hasFormat(DragMimeType()) && row >= 1 && column >= 0) {
        int s = -1;
        const int t = data->GetMBSenderIndex(column == 0, row - 1);
        bool done = false;
        // Only a sender the table holds can be dragged inside it.
        if (ReadSenderInfo(mime->data(DragMimeType()), s) && data->GetSenderIndexInMB(s)) {
            // A free target slot moves the sender there; an occupied one makes the two senders
            // change places.
            if (t < 0) {
                data->DeleteMBSender(s);
                done = data->SetMBSender(column, row - 1, s);
            } else {
                done = data->ExchangeSender(s, t);
            }
        }
        if (done) {
            UpdateTableView();
            SelectCell(row, column);
        }
    }
    MarkChanged(true);
    event->setAccepted(false);
}
