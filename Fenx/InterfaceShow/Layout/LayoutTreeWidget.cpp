/*
 * Shows the project as a tree and keeps three things in step: the rows, the selected node held in
 * the runtime data, and the project's current sender and port. UpdateTree rebuilds the rows from
 * the project and restores the stored selection, while ItemChange goes the other way and turns the
 * selected row into the current sender, port and sub page. m_bUpdating separates the two
 * directions: while it is set, selection and expand signals raised by the code itself are ignored.
 * Port rows are painted by a delegate whose box rectangles are also the click targets, so painting
 * and mouse handling have to use the same constants.
 */
#include "LayoutTreeWidget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ConfigData.h"
#include "IMonitorLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "MD5.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "PageDetect.h"
#include "Port.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "ShortCutkeyOPLayout.h"

using namespace layout;

namespace {

// Does nothing while no label window is registered, so callers need not check for it.
void Refresh(uint32_t mask, bool layoutRefresh = false) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, false, layoutRefresh);
}

// The cast is unchecked, so every item put into this tree has to be a CProcessorTreeWidgetItem.
// Null passes through as null.
CProcessorTreeWidgetItem* Item(QTreeWidgetItem* item) {
    return static_cast<CProcessorTreeWidgetItem*>(item);
}

bool IsPort(const CProcessorTreeWidgetItem* item) {
    return item && item->GetNodeType() == EnPortNode;
}

// The sender index of a port item's parent, or -1.
int ParentSender(const CProcessorTreeWidgetItem* item) {
    // A null item, a top-level item and an item whose parent is not a sender all give -1, so
    // callers can test for a negative result instead of checking the parent themselves.
    const auto* parent = item ? Item(item->parent()) : nullptr;
    return parent && parent->GetNodeType() == EnProcessorNode ? parent->GetNodeIndex() : -1;
}

// Port rows: the colour mark before the name, the lock box in column 1 and
// the add box in column 2. Other rows are drawn as the widget library draws
// them.
class CPortRowDelegate : public QStyledItemDelegate {
public:
    explicit CPortRowDelegate(CLayoutTreeWidget* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The library's width is kept but the height is fixed, because the mark and box rectangles
        // are constants: the box ends at y 23 and has to fit the row height of 28.
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(LAYOUT_TREE_ROW_HEIGHT);
        return s;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const CProcessorTreeWidgetItem* item = m_tree->ItemOfIndex(index);
        if (!IsPort(item)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QRect r = option.rect;
        const QPoint at = r.topLeft();
        // The highlight is filled here for the cell, since the selected state is taken off the
        // text option below and the style then draws no highlight of its own.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(r, option.palette.brush(QPalette::Highlight));
        if (index.column() == 0) {
            QStyleOptionViewItem text(option);
            initStyleOption(&text, index);
            // The mark's right edge is 17, so the text starts 22 pixels from the cell's left edge
            // and does not run under the mark.
            text.rect.setLeft(r.left() + LAYOUT_TREE_COLOUR_MARK.right() + 5);
            text.icon = QIcon();
            text.features &= ~QStyleOptionViewItem::HasDecoration;
            text.backgroundBrush = QBrush();
            text.state &= ~QStyle::State_Selected;
            text.palette.setColor(QPalette::Text, QColor(220, 220, 220));
            option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &text, painter,
                                                option.widget);
            QColor mark = item->GetNodeInfo().portColor;
            // Port colours may carry transparency, as the defaults set by DefaultPortColours do
            // with alpha 204. The mark is painted opaque so that it does not blend with the row
            // background.
            mark.setAlpha(255);
            painter->fillRect(LAYOUT_TREE_COLOUR_MARK.translated(at), mark);
            return;
        }
        const QRect box = LAYOUT_TREE_BOX.translated(at);
        painter->save();
        painter->setPen(QColor(160, 160, 160));
        // A one pixel pen draws a rectangle's right and bottom lines just outside its size. Taking
        // one off both keeps the outline on the 18 by 18 pixels that react to a click.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        // Only one of the two boxes is filled for a port: a locked port has the square in column 1
        // and an empty box in column 2, an unlocked one has the plus in column 2. This matches
        // mouseReleaseEvent, which ignores the add box of a locked port.
        if (index.column() == 1 && item->getNodeLock()) {
            painter->fillRect(box.adjusted(4, 4, -4, -4), QColor(230, 180, 40));
        } else if (index.column() == 2 && !item->getNodeLock()) {
            const QPoint c = box.center();
            painter->drawLine(c.x() - 4, c.y(), c.x() + 4, c.y());
            painter->drawLine(c.x(), c.y() - 4, c.x(), c.y() + 4);
        }
        painter->restore();
    }

private:
    CLayoutTreeWidget* m_tree;
};

}  // namespace

CLayoutTreeWidget::CLayoutTreeWidget(QWidget* parent) : CProcessorTreeWidget(parent) {
    setMouseTracking(true);
    // The columns have to exist before the header calls below, which address sections 1 and 2 by
    // index.
    setColumnCount(3);
    header()->setSectionResizeMode(1, QHeaderView::Fixed);
    header()->setSectionResizeMode(2, QHeaderView::Fixed);
    header()->resizeSection(1, LAYOUT_TREE_BOX_COLUMN_WIDTH);
    header()->resizeSection(2, LAYOUT_TREE_BOX_COLUMN_WIDTH);
    // The base ends a rename on its first delegate's closeEditor: the port
    // row delegate passes the signal on, or no rename would ever finish.
    QAbstractItemDelegate* base = itemDelegate();
    auto* rows = new CPortRowDelegate(this);
    // The view does not delete the delegate it had, so the one read above stays alive and can
    // still receive the signal.
    setItemDelegate(rows);
    connect(rows, &QAbstractItemDelegate::closeEditor, base, &QAbstractItemDelegate::closeEditor);
    // Both signals go to one slot, which reads the new state from the item itself.
    connect(this, &QTreeWidget::itemExpanded, this, &CLayoutTreeWidget::UpdateExpandState);
    connect(this, &QTreeWidget::itemCollapsed, this, &CLayoutTreeWidget::UpdateExpandState);
}

bool CLayoutTreeWidget::PageLocked() const {
    // With either pointer missing the page counts as unlocked. The lock asked about is that of the
    // current interface, which InsertAllNode sets to the layout page before it builds any row.
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

bool CLayoutTreeWidget::Monitoring() const {
    return g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
}

void CLayoutTreeWidget::UpdateTree() {
    setUpdatesEnabled(false);
    // Clearing, selecting and expanding during the rebuild raise the same signals as the user
    // does. The flag makes ItemChange and UpdateExpandState return at once, or a half-built tree
    // would be written back as the user's choice.
    m_bUpdating = true;
    RemoveAllNode();
    clearSelection();
    SetDragEnabled(!Monitoring());
    InsertAllNode();
    m_bUpdating = false;
    setUpdatesEnabled(true);
    // This has to follow the reset of m_bUpdating, or it would return without effect. It passes
    // false because the selection was just restored from the stored node, which therefore needs no
    // writing back.
    ItemChange(false);
}

// Adds one sender row and its port rows under parent, or at the top level when parent is null. It
// dereferences the project, the runtime data and the sender unchecked, so InsertAllNode tests both
// pointers and passes only indexes below the sender count.
CProcessorTreeWidgetItem* CLayoutTreeWidget::InsertSender(int sender,
                                                          CProcessorTreeWidgetItem* parent) {
    const SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
    CSender* s = g_pProjectData->GetSender(sender);
    ISenderLogic* logic = g_pSenderLogic;
    SNodeInfo info;
    info.nodeName = logic ? logic->GetShowSenderName(sender, false) : s->GetSenderName();
    info.nodeType = EnProcessorNode;
    info.nodeIndex = sender;
    info.bOnline = logic && logic->IsSenderOnline(sender);
    info.bBackup = g_pProjectData->IsSenderBackupDest(sender, nullptr);
    CProcessorTreeWidgetItem* item = InsertNode(info, parent);
    if (sel.nodeType == EnProcessorNode && sel.nodeSenderIndex == sender) item->setSelected(true);
    item->setExpanded(g_pRuntimeData->GetProcessorExpand(sender));

    // A sender of one of these two types that also passes the matching test gets no port rows, and
    // its item is returned without children. Without sender logic the type stays 0 and the ports
    // are listed.
    const uint32_t type = logic ? logic->GetSenderTypeValue(sender) : 0;
    if (logic && ((type == SENDER_TYPE_YALLORIN && logic->IsSenderToFiber(sender)) ||
                  (type == SENDER_TYPE_YARROWIN && logic->IsOutboardMixed(sender))))
        return item;
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    const bool locked = PageLocked();
    // The loop is bounded by the sender's own port count and by the fixed number of slots,
    // whichever is smaller.
    for (int p = 0; p < s->GetPortCount() && p < SENDER_PORT_SLOTS; ++p) {
        CPort* port = s->GetPort(p);
        SNodeInfo pi;
        // The shown number starts at 1 while nodeIndex starts at 0: the third port reads 3 and is
        // stored as 2.
        pi.nodeName = tr("输出口 %1").arg(p + 1);
        pi.nodeType = EnPortNode;
        pi.nodeIndex = p;
        pi.bOnline = true;
        pi.bBackup = data->IsPortBackupDest(sender, p);
        // A locked page shows its ports as locked whatever their own flag says, which also removes
        // the plus from the add box.
        pi.bLock = port->IsFlagLock() || locked;
        QString tip;
        pi.bWarning = data->GetIsResetBackupPort(sender, p, tip);
        pi.tipText = tip;
        pi.portColor = port->m_portColor;
        // A backup port is shown in the colour of the port it mirrors. If that sender or port
        // cannot be found, the port's own colour set above remains.
        if (pi.bBackup) {
            int srcSender = -1, srcPort = -1;
            bool dest = false;
            g_pProjectData->MatchSrcBackup(sender, p, srcSender, srcPort, dest);
            CSender* src = g_pProjectData->GetSender(srcSender);
            if (src && src->GetPort(srcPort)) pi.portColor = src->GetPort(srcPort)->m_portColor;
        }
        CProcessorTreeWidgetItem* portItem = InsertNode(pi, item);
        // A selected port opens its sender so that the row can be seen. UpdateExpandState is
        // blocked during the rebuild, so the open state is stored by hand here.
        if (sel.nodeType == EnPortNode && sel.nodeSenderIndex == sender && sel.nodePortIndex == p) {
            portItem->setSelected(true);
            item->setExpanded(true);
            g_pRuntimeData->SetProcessorExpand(sender, true);
        }
    }
    return item;
}

void CLayoutTreeWidget::InsertAllNode() {
    if (!g_pProjectData || !g_pRuntimeData) return;
    // This comes before any PageLocked call below, because the lock is looked up for the current
    // interface.
    g_pRuntimeData->SetCurInterfaceDlg(enLayoutDesignDlg);
    const SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
    const int senders = g_pProjectData->GetSenderCount();
    SetNodeCount(0, 0);
    SenderGroupArray groups;
    g_pProjectData->GetAllSenderGroup(groups);
    int groupCount = 0;
    for (int i = 0; i < groups.size(); ++i) {
        const SSenderGroupInfo& g = groups[i];
        // An entry without an ID gets no row but still uses up its index. nodeIndex is thus the
        // position in the project's array, as GetSenderGroupID expects, while groupCount counts
        // only the rows shown.
        if (g.groupID.isNull()) continue;
        SNodeInfo info;
        info.nodeName = g.groupName;
        info.nodeType = EnProcessorGroupNode;
        info.nodeIndex = i;
        info.bOnline = true;
        CProcessorTreeWidgetItem* item = InsertNode(info, nullptr);
        ++groupCount;
        if (sel.nodeType == EnProcessorGroupNode && sel.nodeGroupIndex == i)
            item->setSelected(true);
        item->setExpanded(g.bExpand);
        for (int j = 0; j < senders; ++j) {
            // Senders are scanned in project order for each group, so the rows inside a group keep
            // that order.
            const QUuid id = g_pProjectData->GetGroupIDBySenderIndex(j);
            if (!id.isNull() && id == g.groupID) InsertSender(j, item);
        }
        item->UpdateDisplayText();
    }
    for (int j = 0; j < senders; ++j) {
        // Senders without a group follow after the groups, at the top level.
        if (g_pProjectData->GetGroupIDBySenderIndex(j).isNull()) InsertSender(j, nullptr);
    }
    SetNodeCount(senders, groupCount);
    SetShowIP(g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk());

    QList<QTreeWidgetItem*> selected = selectedItems();
    // The stored node may match no row, for example after its sender was deleted. Selecting the
    // root then guarantees that first() and last() below have an item.
    if (selected.isEmpty()) {
        GetRootNode()->setSelected(true);
        selected = selectedItems();
    }
    scrollToItem(selected.first());
    // NoUpdate moves the current item without touching the selection just restored.
    setCurrentItem(selected.last(), 0, QItemSelectionModel::NoUpdate);

    const bool locked = PageLocked();
    // Renaming is offered only when the page is unlocked and the sender logic supports it for this
    // one sender, whose answer is used for the whole tree.
    const int first = g_pSenderLogic ? g_pSenderLogic->GetFirstONScIndex() : 0;
    SetDisableAdd(g_pProjectData->GetDemoModeEnable() || locked, false, enInterfaceCount);
    SetRenameDisable(locked || !(g_pSenderLogic && g_pSenderLogic->IsSupportSenderRename(first)),
                     false, enInterfaceCount);
    SetDeleteDisable(locked, false, enInterfaceCount);
}

// Makes the selected row's sender and port current and brings the matching sub page up. bRefresh
// also stores the node as the selected one and forces a redraw; without it a redraw happens only
// when the sub page changed.
void CLayoutTreeWidget::ItemChange(bool bRefresh) {
    if (m_bUpdating || !g_pProjectData || !g_pRuntimeData) return;
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // With nothing selected, the first sender and its first port become current, and the stored
    // node is left alone.
    if (selected.isEmpty()) {
        g_pProjectData->SetCurrentSender(0);
        if (CSender* s = g_pProjectData->GetCurrentSender()) s->SetRecentPortIndex(0);
        return;
    }
    SSenderViewState* view = CModuleDataLayout::m_instance->GetSenderViewState();
    // A multiple selection has no single sender, so the current sender, port and stored node stay
    // as they were and only the sub page is set and redrawn.
    if (selected.size() > 1) {
        g_pRuntimeData->SetDesignSubDlg(view->m_eSubView);
        Refresh(0x25C01, true);
        return;
    }
    const CProcessorTreeWidgetItem* item = Item(selected.first());
    // The stored node is the starting point, so the index fields that the chosen case does not
    // write keep their earlier values.
    SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
    int s = 0, p = 0;
    bool senderLevel = true;
    sel.nodeType = static_cast<PrcTreeNodeType>(item->GetNodeType());
    sel.nodeSignalIndex = -1;
    switch (item->GetNodeType()) {
        case EnAllProcessorNode:
        case EnProcessorGroupNode:
            // The root and groups stand for no single sender: s and p become -1, and senderLevel
            // sends the page away from the single-sender layout.
            s = p = -1;
            senderLevel = false;
            sel.nodeGroupIndex = item->GetNodeIndex();
            break;
        case EnProcessorNode:
            s = item->GetNodeIndex();
            p = -1;
            sel.nodeSenderIndex = s;
            break;
        case EnPortNode:
            s = ParentSender(item);
            // A port row without a sender above it changes nothing at all.
            if (s < 0) return;
            p = item->GetNodeIndex();
            sel.nodeSenderIndex = s;
            sel.nodePortIndex = p;
            break;
        default:
            break;
    }
    if (bRefresh) g_pRuntimeData->SetCurSelectNode(sel);

    bool switched = false;
    const EDesignSubDlg sub = g_pRuntimeData->GetDesignSubDlg();
    if (senderLevel) {
        // A pinned sub page stays open when a sender or port is chosen; otherwise the
        // single-sender layout replaces it.
        if (!view->m_bPinned && sub != enSingleSenderLayout)
            switched = g_pRuntimeData->SetDesignSubDlg(enSingleSenderLayout);
    } else if (sub == enSingleSenderLayout) {
        // Leaving the single-sender layout first releases a running demarcate operation, before
        // the sub page changes.
        if (g_pRuntimeData->GetSpecialOpType() == eSot_Demarcate && g_pReceiverLogic)
            g_pReceiverLogic->EepromDemarcateRelease(false, 0, 0);
        switched = g_pRuntimeData->SetDesignSubDlg(enSenderTypeInfo);
    }
    if (s >= 0) ChangeEepromSort(s, p);
    if (item->GetNodeType() == EnProcessorNode || item->GetNodeType() == EnPortNode) {
        CSender* cur = g_pProjectData->GetCurrentSender();
        // This compares the new port with the one still current, so it has to run before
        // SetCurrentSender and SetRecentPortIndex below. Going from port 2 to port 3 drops the
        // tile selection, unless the current sender reports a selection over several ports.
        if (cur && p != g_pProjectData->GetCurPortIndex() && !cur->IsSelectMultiPortTile(-1))
            g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
    }
    g_pProjectData->SetCurrentSender(s);
    // For a sender row p is -1, which records that the sender as a whole is chosen and not one of
    // its ports.
    if (CSender* cur = g_pProjectData->GetCurrentSender()) cur->SetRecentPortIndex(p);
    if (switched || bRefresh) Refresh(0x25C01, switched);
}

// Moves a running sort to another sender and port; it never starts one. While monitoring, with the
// sort off or with the target sender offline, the running state is left as it is.
void CLayoutTreeWidget::ChangeEepromSort(int sender, int port) {
    if (Monitoring() || !g_pRuntimeData || !g_pReceiverLogic) return;
    int sortSender = 0, sortPort = 0;
    bool on = false;
    g_pRuntimeData->GetEepromSort(sortSender, sortPort, on);
    if (!on || !g_pSenderLogic || !g_pSenderLogic->IsSenderOnline(sender)) return;
    // The old sort is released before the new one is enabled, and only after the checks above have
    // passed, so a refused move does not end it.
    g_pReceiverLogic->EepromSortRelease();
    g_pReceiverLogic->EepromSortEnable(sender, port, true, this);
}

// Moves the selection from code to a port of the sender that holds the first selected row, or with
// a negative portIndex from a port to its sender. An index beyond the port rows changes nothing.
// The current sender and port are not set here, so a caller that needs them changed has to do it.
void CLayoutTreeWidget::ChangeSelNode(int portIndex) {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || !g_pRuntimeData) return;
    CProcessorTreeWidgetItem* item = Item(selected.first());
    // With the flag set ItemChange ignores the selection signals, so the stored node and the sort
    // are updated by hand in each branch. There is no return before the flag is reset, and none
    // may be added without resetting it.
    m_bUpdating = true;
    SNodeSelect sel = g_pRuntimeData->GetCurSelectNode();
    if (item->GetNodeType() == EnPortNode) {
        CProcessorTreeWidgetItem* sender = Item(item->parent());
        // A result of 0 or more also proves that the parent pointer above is not null, so it is
        // used only inside this check.
        const int s = ParentSender(item);
        if (s >= 0) {
            if (portIndex < 0) {
                clearSelection();
                sender->setSelected(true);
                sel.nodeType = EnProcessorNode;
                sel.nodeSenderIndex = s;
                g_pRuntimeData->SetCurSelectNode(sel);
                ChangeEepromSort(s, -1);
            } else if (portIndex < sender->childCount()) {
                clearSelection();
                sender->child(portIndex)->setSelected(true);
                sel.nodeType = EnPortNode;
                sel.nodeSenderIndex = s;
                sel.nodePortIndex = portIndex;
                g_pRuntimeData->SetCurSelectNode(sel);
                ChangeEepromSort(s, portIndex);
            }
        }
    } else if (item->GetNodeType() == EnProcessorNode && portIndex >= 0 &&
               portIndex < item->childCount()) {
        const int s = item->GetNodeIndex();
        clearSelection();
        item->child(portIndex)->setSelected(true);
        item->setExpanded(true);
        sel.nodeType = EnPortNode;
        sel.nodeSenderIndex = s;
        sel.nodePortIndex = portIndex;
        g_pRuntimeData->SetCurSelectNode(sel);
        // The expand signal was ignored because of the flag, so the open state is stored here.
        g_pRuntimeData->SetProcessorExpand(s, true);
        ChangeEepromSort(s, portIndex);
    }
    m_bUpdating = false;
}

// Copies port colours from the project to existing rows without a rebuild. It acts only when the
// first selected row is a port, and it reads the current sender, which has to be the sender above
// that row. A negative portIndex recolours all of that sender's ports.
void CLayoutTreeWidget::UpdateOneNode(int portIndex) {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || !g_pProjectData) return;
    CProcessorTreeWidgetItem* item = Item(selected.first());
    CSender* s = g_pProjectData->GetCurrentSender();
    if (!IsPort(item) || !s) return;
    QTreeWidgetItem* sender = item->parent();
    if (!sender) return;
    auto colourOf = [s](int port) {
        return s->GetPort(port) ? s->GetPort(port)->m_portColor : QColor();
    };
    if (portIndex < 0) {
        for (int i = 0; i < sender->childCount(); ++i) {
            CProcessorTreeWidgetItem* child = Item(sender->child(i));
            if (s->GetPort(child->GetNodeIndex()))
                child->setPortColor(colourOf(child->GetNodeIndex()));
        }
        return;
    }
    if (!s->GetPort(portIndex)) return;
    const QColor colour = colourOf(portIndex);
    // The colour goes to the selected row, so a portIndex of 0 or more has to be the index of that
    // row.
    item->setPortColor(colour);
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        const CPort* p = s->GetPort(i);
        // A port that mirrors this one shows the same colour. The search ends at the first mirror
        // found.
        if (!p->m_bBackupDest || p->m_backupSrcPortIndex != portIndex) continue;
        if (i != 0 && i != portIndex && i < sender->childCount())
            Item(sender->child(i))->setPortColor(colour);
        break;
    }
}

// Lists the sender indexes the selection covers; the first selected row decides how. True can come
// with an empty list, as for a group without senders. False means no selection, no project or a
// port row without a sender.
bool CLayoutTreeWidget::GetSelSenderArray(QList<int>& out) const {
    out.clear();
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || !g_pProjectData) return false;
    const CProcessorTreeWidgetItem* first = Item(selected.first());
    switch (first->GetNodeType()) {
        case EnAllProcessorNode:
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) out << i;
            return true;
        case EnProcessorGroupNode: {
            const QUuid group = g_pProjectData->GetSenderGroupID(first->GetNodeIndex());
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
                // Ungrouped senders carry a null ID too. Without the null test, a group whose ID
                // cannot be found would collect all of them.
                if (!group.isNull() && g_pProjectData->GetGroupIDBySenderIndex(i) == group)
                    out << i;
            }
            return true;
        }
        case EnProcessorNode:
            for (QTreeWidgetItem* it : selected) {
                // Rows of other kinds in a mixed selection are left out.
                if (Item(it)->GetNodeType() == EnProcessorNode) out << Item(it)->GetNodeIndex();
            }
            return true;
        case EnPortNode: {
            const int s = ParentSender(first);
            if (s < 0) return false;
            out << s;
            return true;
        }
        default:
            return true;
    }
}

CProcessorTreeWidgetItem* CLayoutTreeWidget::ItemOfIndex(const QModelIndex& index) const {
    return Item(itemFromIndex(index));
}

QRect CLayoutTreeWidget::CellRect(QTreeWidgetItem* item, int column) const {
    return visualRect(indexFromItem(item, column));
}

CProcessorTreeWidgetItem* CLayoutTreeWidget::SenderItem(int sender) const {
    for (CProcessorTreeWidgetItem* item : AllNodes()) {
        // The type has to be tested as well, since ports and groups use the same small index
        // numbers.
        if (item->GetNodeType() == EnProcessorNode && item->GetNodeIndex() == sender) return item;
    }
    return nullptr;
}

CProcessorTreeWidgetItem* CLayoutTreeWidget::PortItem(int sender, int port) const {
    CProcessorTreeWidgetItem* s = SenderItem(sender);
    if (!s) return nullptr;
    for (int i = 0; i < s->childCount(); ++i) {
        // Matches the stored port index and not the row position. A sender that was given no port
        // rows yields null.
        if (Item(s->child(i))->GetNodeIndex() == port) return Item(s->child(i));
    }
    return nullptr;
}

void CLayoutTreeWidget::UpdateExpandState(QTreeWidgetItem* pItem) {
    if (m_bUpdating || !pItem || !g_pRuntimeData || !g_pProjectData) return;
    const CProcessorTreeWidgetItem* item = Item(pItem);
    if (item->GetNodeType() == EnProcessorNode) {
        g_pRuntimeData->SetProcessorExpand(item->GetNodeIndex(), pItem->isExpanded());
    } else if (item->GetNodeType() == EnProcessorGroupNode) {
        // A group's state is stored under its ID, which is looked up from the row's index.
        g_pProjectData->SetGroupExpand(g_pProjectData->GetSenderGroupID(item->GetNodeIndex()),
                                       pItem->isExpanded());
    }
}

// Toggles the lock of the project's current port, not of a given row, and returns the state read
// back afterwards, so the result is what now holds and not what was asked for. On a locked page or
// a backup port it changes nothing and returns false.
bool CLayoutTreeWidget::LockPort() {
    CModuleOperation::m_pInstance->LoadPort();
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    if (PageLocked() || data->IsCurPortBackupDest() || !g_pProjectData) return false;
    const int port = g_pProjectData->GetCurPortIndex();
    CModuleOperation::m_pInstance->SetCurSenderPortLocked(port, !data->IsCurSenderPortLocked(port));
    return data->IsCurSenderPortLocked(port);
}

void CLayoutTreeWidget::AddTile() {
    if (PageLocked() || !g_pProjectData || !g_pRuntimeData) return;
    // The running state is cleared before adding: demarcation is released, the tile selection is
    // dropped and the special operation returns to normal, except for rotation, which is kept.
    if (g_pReceiverLogic) g_pReceiverLogic->EepromDemarcateRelease(false, 0, 0);
    g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
    if (g_pRuntimeData->GetSpecialOpType() != eSot_Rotate)
        g_pRuntimeData->SetSpecialOpType(eSot_Normal);
    Refresh(0x1000);
    // The add-cabinet menu at the pointer, as the tool bar's add command.
    if (CModuleOperation::m_pInstance)
        CModuleOperation::m_pInstance->GetShortCutkeyOP()->ToolBarOperation(eTbo_AddCabinet, -1, -1,
                                                                            0);
}

void CLayoutTreeWidget::DetectProcessor() {
    static bool bDoing = false;
    // A second call that arrives while the first is still running, for example through events
    // handled during detection, returns at once. The flag is static and so shared by all trees,
    // and it has to be cleared on every way out.
    if (bDoing) return;
    bDoing = true;
    if (Monitoring()) {
        g_pMonitorLogic->MonitorRefresh();
    } else if (g_pSenderLogic) {
        DetectAllBesideBar(g_pSenderLogic, false, this);
        Refresh(0xFFFFFFFF);
    }
    bDoing = false;
}

void CLayoutTreeWidget::DragDropSlots(QVariant data) {
    if (!data.canConvert<SDragData>() || !g_pProjectData) return;
    const SDragData d = data.value<SDragData>();
    if (d.dragIndex.isEmpty() ||
        (d.destType != EnAllProcessorNode && d.destType != EnProcessorGroupNode))
        return;
    // Dropping on the root gives a null ID, which takes the senders out of their group. Only the
    // project is changed here; no rows are moved.
    const QUuid group =
        d.destType == EnAllProcessorNode ? QUuid() : g_pProjectData->GetSenderGroupID(d.destIndex);
    for (int sender : d.dragIndex) {
        CSender* s = g_pProjectData->GetSender(sender);
        if (!s) continue;
        s->m_groupId = group;
        Refresh(0x4000);
    }
}

void CLayoutTreeWidget::mouseReleaseEvent(QMouseEvent* event) {
    // The base class handles the click first. LockPort below works on the current port, so the
    // clicked row has to have become current by then.
    CProcessorTreeWidget::mouseReleaseEvent(event);
    if (PageLocked()) return;
    const QPoint pos = event->localPos().toPoint();
    CProcessorTreeWidgetItem* item = Item(itemAt(pos));
    // Backup ports have no working boxes, since neither their lock nor their cabinets are set from
    // their own row.
    if (!IsPort(item) || item->getNodeBackup()) return;
    const int column = columnAt(pos.x());
    // Subtracting the cell's corner gives the coordinates the delegate paints in. In a cell at
    // (200, 56) a click at (210, 70) becomes (10, 14) and hits the box, while (203, 70) becomes
    // (3, 14) and misses it.
    const QPoint local = pos - CellRect(item, column).topLeft();
    if (!LAYOUT_TREE_BOX.contains(local)) return;
    if (column == 1) {
        item->setNodeLock(LockPort());
        Refresh(0x5800);
    } else if (column == 2 && !item->getNodeLock()) {
        CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
        // Makes sure that the cabinet is added to the port whose box was clicked.
        if (s && s->GetRecentPortIndex() != item->GetNodeIndex())
            s->SetRecentPortIndex(item->GetNodeIndex());
        AddTile();
        item->UpdateItemShow();
    }
}

void CLayoutTreeWidget::keyPressEvent(QKeyEvent* event) {
    // The call in the condition does the work, and its result tells whether Escape was used up
    // here. If not, the key goes on to the base class.
    if (event->key() == Qt::Key_Escape && g_pRuntimeData &&
        g_pRuntimeData->SetAddTileDrageValid(false, MD5_NULL, QSize(0, 0))) {
        Refresh(0x4000);
        event->accept();
        return;
    }
    CProcessorTreeWidget::keyPressEvent(event);
}

void CLayoutTreeWidget::dragEnterEvent(QDragEnterEvent* event) {
    // UpdateTree switches dragging off only when it rebuilds the tree. This check, repeated for
    // move and drop, also covers monitoring that starts later or in the middle of a drag.
    if (Monitoring()) {
        event->ignore();
        return;
    }
    CProcessorTreeWidget::dragEnterEvent(event);
}

void CLayoutTreeWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (Monitoring()) {
        event->ignore();
        return;
    }
    CProcessorTreeWidget::dragMoveEvent(event);
}

void CLayoutTreeWidget::dropEvent(QDropEvent* event) {
    if (Monitoring()) {
        event->ignore();
        return;
    }
    CProcessorTreeWidget::dropEvent(event);
}
