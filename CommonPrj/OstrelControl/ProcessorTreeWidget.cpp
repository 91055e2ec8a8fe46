/*
 * Shows groups, senders and inputs in a three-column tree under one lasting root and lets the user
 * select, rename and drag them. InsertNode and RemoveAllNode fill and empty it and carry the
 * sender counts along. Selection changes and the disable flags run through OnItemSelChanged, which
 * sends out what the tool bar may offer. A rename starts in slotRename and ends in CloseEditor,
 * tied together by m_pEditItem. A drag packs item addresses in performDlag; dropEvent checks them
 * with ItemOfHandle, moves the items with MoveUnder and reports through DragDrop.
 */
#include "ProcessorTreeWidget.h"

#include <QAbstractItemDelegate>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "CustomFont.h"
#include "ProcessorTreeWidgetItem.h"
#include "StyleSheetDefine.h"

namespace {
bool IsSender(const CProcessorTreeWidgetItem* item) {
    return item && item->GetNodeType() == EnProcessorNode;
}
bool IsEditable(const CProcessorTreeWidgetItem* item) {
    return item &&
           (item->GetNodeType() == EnProcessorNode || item->GetNodeType() == EnProcessorGroupNode);
}

// The name editor opens on senders and groups and on a video processor's
// inputs, whose renaming the control page offers.
bool IsRenamable(const CProcessorTreeWidgetItem* item) {
    return IsEditable(item) || (item && item->GetNodeType() == EnSignalNode);
}
}  // namespace

CProcessorTreeWidget::CProcessorTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    qRegisterMetaType<SDragData>("SDragData");
    qRegisterMetaType<STreeControlShow>("STreeControlShow");
    // Name, marks (lock, warning or an input's limited-to-full mark) and the
    // sender number or an input's crop mark. The name starts at 204 pixels,
    // then takes what the two fixed columns leave.
    setColumnCount(3);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    // The font's default minimum is wider than the mark column.
    header()->setMinimumSectionSize(16);
    header()->resizeSection(0, 204);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(1, QHeaderView::Fixed);
    header()->setSectionResizeMode(2, QHeaderView::Fixed);
    header()->resizeSection(1, 26);
    header()->resizeSection(2, 38);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Clicks and keys open no editor; slotRename opens it through editItem.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setStyleSheet(GetFontStyleSheet(g_treeWidgetStyle, "QTreeWidget", 12) + g_scrollBarVer +
                  g_scrollBarHor);
    // SetLanguage writes to m_pRoot, so the root must exist first.
    InitTreeItems();
    SetLanguage();
    // A selection change brings no isV or page, so those of the last call are used again.
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            [this] { OnItemSelChanged(m_bIsV, m_page); });
    // The delegate commits the text before it signals the close, so CloseEditor already finds the
    // new text in the item.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            &CProcessorTreeWidget::CloseEditor);
}

void CProcessorTreeWidget::InitTreeItems() {
    SNodeInfo root;
    root.nodeType = EnAllProcessorNode;
    root.nodeIndex = -1;
    m_pRoot = new CProcessorTreeWidgetItem(root, this);
    m_pRoot->setExpanded(true);
}

void CProcessorTreeWidget::SetLanguage() {
    m_pRoot->setNodeName(tr("所有主控"));
}

CProcessorTreeWidgetItem* CProcessorTreeWidget::InsertNode(const SNodeInfo& info,
                                                           CProcessorTreeWidgetItem* parent) {
    if (!parent) parent = m_pRoot;
    auto* item = new CProcessorTreeWidgetItem(info, parent);
    item->SetShowIP(m_bShowIP);
    item->UpdateDisplayText();
    if (info.nodeType == EnProcessorNode) {
        parent->SetSenderCount(parent->GetSenderCount() + 1);
        parent->UpdateDisplayText();
        // A sender directly under the root is counted once, above. With 5 senders in all and 2 in
        // a group, adding one to that group gives 3 and 6.
        if (parent != m_pRoot) {
            m_pRoot->SetSenderCount(m_pRoot->GetSenderCount() + 1);
            m_pRoot->UpdateDisplayText();
        }
    }
    if (info.nodeType == EnProcessorGroupNode) ++m_nGroupCount;
    return item;
}

void CProcessorTreeWidget::RemoveAllNode() {
    // The editor is closed and its item forgotten before the items are deleted; otherwise
    // m_pEditItem would point at freed memory.
    if (m_pEditItem) {
        closePersistentEditor(m_pEditItem, 0);
        m_pEditItem = nullptr;
    }
    // takeChildren hands over ownership, so the nodes are deleted here, with their own children.
    // Pointers from InsertNode are invalid afterwards; the root stays.
    qDeleteAll(m_pRoot->takeChildren());
    m_pRoot->SetSenderCount(0);
    m_nGroupCount = 0;
    m_pRoot->UpdateDisplayText();
}

// Overwrites the totals that InsertNode keeps; the groups' own counts are not touched, and later
// inserts count on from these numbers.
void CProcessorTreeWidget::SetNodeCount(int senders, int groups) {
    m_pRoot->SetSenderCount(senders);
    m_nGroupCount = groups;
    m_pRoot->UpdateDisplayText();
}

void CProcessorTreeWidget::SetShowIP(bool show) {
    // Kept for InsertNode, so nodes added later follow the same setting.
    m_bShowIP = show;
    for (CProcessorTreeWidgetItem* item : AllNodes()) {
        item->SetShowIP(show);
        item->UpdateDisplayText();
    }
}

void CProcessorTreeWidget::SetColVisible(int column, bool visible) {
    setColumnHidden(column, !visible);
}

void CProcessorTreeWidget::SetDragEnabled(bool enabled) {
    // The drag and drop handlers test this flag themselves, besides the view's own settings.
    m_bDragEnabled = enabled;
    setDragEnabled(enabled);
    setAcceptDrops(enabled);
    viewport()->setAcceptDrops(enabled);
    setDropIndicatorShown(enabled);
    setDragDropMode(enabled ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
}

// Like the four setters below, stores its flag and sends a new status at once; isV and page also
// replace the remembered ones.
void CProcessorTreeWidget::SetDisableAdd(bool disable, bool isV, EInterfaceDlg page) {
    m_bAddDisabled = disable;
    OnItemSelChanged(isV, page);
}

void CProcessorTreeWidget::SetRenameDisable(bool disable, bool isV, EInterfaceDlg page) {
    m_bRenameDisabled = disable;
    OnItemSelChanged(isV, page);
}

void CProcessorTreeWidget::SetDeleteDisable(bool disable, bool isV, EInterfaceDlg page) {
    m_bDeleteDisabled = disable;
    OnItemSelChanged(isV, page);
}

void CProcessorTreeWidget::SetEDIDDisable(bool disable, bool isV, EInterfaceDlg page) {
    m_bEdidDisabled = disable;
    OnItemSelChanged(isV, page);
}

void CProcessorTreeWidget::SetSignalCutDisable(bool disable, bool isV, EInterfaceDlg page) {
    m_bSignalCutDisabled = disable;
    OnItemSelChanged(isV, page);
}

// Senders and groups only: the root, ports and inputs are left out even when selected.
QList<CProcessorTreeWidgetItem*> CProcessorTreeWidget::SelectedNodes() const {
    QList<CProcessorTreeWidgetItem*> out;
    for (QTreeWidgetItem* i : selectedItems()) {
        auto* item = static_cast<CProcessorTreeWidgetItem*>(i);
        if (IsEditable(item)) out.append(item);
    }
    return out;
}

QList<CProcessorTreeWidgetItem*> CProcessorTreeWidget::AllNodes() const {
    QList<CProcessorTreeWidgetItem*> out;
    // Walks the whole tree, root included. The iterator wants a non-const tree, hence the
    // const_cast. The static_cast holds because the items made here are all
    // CProcessorTreeWidgetItem; a plain QTreeWidgetItem must not be added.
    for (QTreeWidgetItemIterator it(const_cast<CProcessorTreeWidget*>(this)); *it; ++it)
        out.append(static_cast<CProcessorTreeWidgetItem*>(*it));
    return out;
}

// Rename needs exactly one sender or group selected; delete at least one;
// crop and EDID exactly one input node that offers them.
void CProcessorTreeWidget::OnItemSelChanged(bool isV, EInterfaceDlg page) {
    m_bIsV = isV;
    m_page = page;
    // The two lists count differently: with one group and one port selected, this one holds 1 and
    // rename stays on, while the full one holds 2 and crop and EDID go off.
    const auto selected = SelectedNodes();
    const QList<QTreeWidgetItem*> all = selectedItems();
    // Stays at its defaults, which support neither crop nor EDID, unless a single input is
    // selected.
    SNodeInfo input;
    if (all.size() == 1) {
        const auto* item = static_cast<CProcessorTreeWidgetItem*>(all.first());
        if (item->GetNodeType() == EnSignalNode) input = item->GetNodeInfo();
    }
    STreeControlShow status;
    status.bAddEnable = !m_bAddDisabled;
    status.bRenameEnable = !m_bRenameDisabled && selected.size() == 1;
    status.bDeleteEnable = !m_bDeleteDisabled && !selected.isEmpty();
    status.bSignalCutEnable = !m_bSignalCutDisabled && input.bSupportCut;
    status.bEdidEnable = !m_bEdidDisabled && input.bSupportEdid;
    emit SetToolBarControl(QVariant::fromValue(status));
}

void CProcessorTreeWidget::slotRename() {
    // Takes the current item, not the selection; with no current item the pointer is null and
    // IsRenamable refuses it.
    auto* item = static_cast<CProcessorTreeWidgetItem*>(currentItem());
    if (!IsRenamable(item) || m_bRenameDisabled) return;
    if (m_pEditItem) closePersistentEditor(m_pEditItem, 0);
    m_pEditItem = item;
    m_editOldName = item->GetNodeName();
    // Editable only while the rename runs; CloseEditor takes the flag away again.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // The plain name replaces whatever the column shows, so the editor opens with it and a
    // cancelled edit leaves the old name for CloseEditor to read.
    item->setText(0, m_editOldName);
    editItem(item, 0);
}

// The edited text becomes the node's name; an empty text keeps the old one.
void CProcessorTreeWidget::CloseEditor() {
    CProcessorTreeWidgetItem* item = m_pEditItem;
    // Cleared before anything else, so a further close signal finds no item and returns.
    m_pEditItem = nullptr;
    if (!item) return;
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // " A " becomes "A"; blanks alone count as empty and bring back the old name. closeEditSignal
    // follows in both cases, also after a cancelled edit.
    const QString name = item->text(0).trimmed();
    item->setNodeName(name.isEmpty() ? m_editOldName : name);
    emit closeEditSignal();
}

void CProcessorTreeWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Emitted before the menu is tested, so a directly connected receiver can still fill it for
    // this click.
    emit OpenMenu(event);
    if (m_pMenu && !m_pMenu->isEmpty()) m_pMenu->exec(event->globalPos());
}

void CProcessorTreeWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // These keys skip the base view, so Ctrl+A does not select all and a plain A starts no search
    // by letter. Ignoring the event passes it on to the parent widget.
    if ((event->modifiers() & Qt::ControlModifier) || key == Qt::Key_A || key == Qt::Key_Return ||
        key == Qt::Key_F2) {
        event->ignore();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// Replaces the base drag, which would remove the dragged rows itself after a move; here dropEvent
// does the moving.
void CProcessorTreeWidget::startDrag(Qt::DropActions) {
    performDlag();
}

void CProcessorTreeWidget::performDlag() {
    const auto selected = selectedItems();
    // Only the first selected item must be a sender; others of a mixed selection are sorted out on
    // the drop.
    if (!m_bDragEnabled || selected.isEmpty() ||
        !IsSender(static_cast<CProcessorTreeWidgetItem*>(selected.first())))
        return;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Eight bytes per item, so three items make 24. The addresses mean something only inside this
    // process and this tree.
    for (QTreeWidgetItem* item : selected) stream << quint64(quintptr(item));
    auto* mime = new QMimeData;
    mime->setData(DragMimeType(), bytes);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QIcon(":/TreeCtr/drag.svg").pixmap(13, 13));
    // Blocks until the drag ends, so dropEvent runs within this call.
    drag->exec(Qt::MoveAction);
}

// Only the root and groups take a drop; a sender gives null even when it lies inside a group. The
// position is in viewport coordinates, as itemAt expects.
CProcessorTreeWidgetItem* CProcessorTreeWidget::DropTarget(const QPoint& pos) const {
    auto* item = static_cast<CProcessorTreeWidgetItem*>(itemAt(pos));
    if (!item) return nullptr;
    const int kind = item->GetNodeType();
    return kind == EnAllProcessorNode || kind == EnProcessorGroupNode ? item : nullptr;
}

// A handle from a drop is only a number: it counts only when it names one of
// this tree's own sender items.
CProcessorTreeWidgetItem* CProcessorTreeWidget::ItemOfHandle(quint64 handle) const {
    // Compares addresses and never turns the handle back into a pointer, so a stale or foreign
    // number is not followed.
    for (CProcessorTreeWidgetItem* item : AllNodes())
        if (quint64(quintptr(item)) == handle && IsSender(item)) return item;
    return nullptr;
}

void CProcessorTreeWidget::dragEnterEvent(QDragEnterEvent* event) {
    // Takes only drags that started in this very tree.
    if (m_bDragEnabled && event->source() == this && event->mimeData()->hasFormat(DragMimeType()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CProcessorTreeWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (m_bDragEnabled && DropTarget(event->pos()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CProcessorTreeWidget::MoveUnder(CProcessorTreeWidgetItem* item,
                                     CProcessorTreeWidgetItem* target) {
    auto* from = static_cast<CProcessorTreeWidgetItem*>(item->parent());
    // An item already under the target keeps its place, and no count changes.
    if (!from || from == target) return;
    // Must be detached first: insertChild does not take an item that still has a parent. The
    // root's count is left alone in both steps, since a move keeps the total.
    from->takeChild(from->indexOfChild(item));
    if (from != m_pRoot) {
        from->SetSenderCount(from->GetSenderCount() - 1);
        from->UpdateDisplayText();
    }
    // The moved sender goes before the first sender of a higher index, so
    // the senders stay in project order.
    int at = target->childCount();
    // Moving index 5 among 1, 4, 7 stops at 7 and gives 1, 4, 5, 7. Groups are passed over, equal
    // indexes stay in front, and with no higher sender the item goes last.
    for (int i = 0; i < target->childCount(); ++i) {
        const auto* c = static_cast<CProcessorTreeWidgetItem*>(target->child(i));
        if (IsSender(c) && c->GetNodeIndex() > item->GetNodeIndex()) {
            at = i;
            break;
        }
    }
    target->insertChild(at, item);
    if (target != m_pRoot) {
        target->SetSenderCount(target->GetSenderCount() + 1);
        target->UpdateDisplayText();
    }
}

void CProcessorTreeWidget::dropEvent(QDropEvent* event) {
    CProcessorTreeWidgetItem* target = DropTarget(event->pos());
    if (!m_bDragEnabled || !target) {
        event->ignore();
        return;
    }
    QByteArray bytes = event->mimeData()->data(DragMimeType());
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    SDragData data;
    QList<CProcessorTreeWidgetItem*> moved;
    // All handles are read before anything moves, so the lookups work on an unchanged tree. A
    // cut-off last handle ends the loop.
    while (!stream.atEnd()) {
        quint64 handle = 0;
        stream >> handle;
        if (stream.status() != QDataStream::Ok) break;
        CProcessorTreeWidgetItem* item = ItemOfHandle(handle);
        // Repeated handles count once: 3, 3, 5 moves two items and lists two indexes.
        if (!item || moved.contains(item)) continue;
        moved.append(item);
        data.dragIndex.append(item->GetNodeIndex());
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // With no valid sender the drop is accepted, but the selection stays and no DragDrop is sent.
    if (moved.isEmpty()) return;
    for (CProcessorTreeWidgetItem* item : moved) MoveUnder(item, target);
    target->setExpanded(true);
    // Leaves just the target selected; the selection signals refresh the tool bar on the way.
    clearSelection();
    setCurrentItem(target);
    target->setSelected(true);
    data.destType = target->GetNodeType();
    data.destIndex = target->GetNodeIndex();
    // Sent last, so receivers find the tree already in its new order.
    emit DragDrop(QVariant::fromValue(data));
}
