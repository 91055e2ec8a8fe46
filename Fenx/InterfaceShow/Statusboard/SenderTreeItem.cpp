/*
 * Builds the item tree and translates a column number into a field of the node record behind the
 * row. The kind set together with the node decides which record type the untyped pointer is cast
 * to.
 */
#include "SenderTreeItem.h"

#include "SenderTreeDefine.h"

CSenderTreeItem::CSenderTreeItem(CSenderTreeItem* parent) : m_pParent(parent) {}

CSenderTreeItem::~CSenderTreeItem() {
    removeChild();
}

void CSenderTreeItem::addChild(CSenderTreeItem* child) {
    // Takes the row before appending, so the first child gets 0. Rows stay right because children
    // are never removed singly.
    child->m_nRow = m_children.size();
    child->m_pParent = this;
    m_children.append(child);
}

void CSenderTreeItem::removeChild() {
    // Each child's destructor clears its own children, so the whole subtree goes and pointers to
    // its items dangle. The node records are left alone.
    qDeleteAll(m_children);
    m_children.clear();
}

QVariant CSenderTreeItem::data(int column) const {
    if (!m_pNode) return QVariant();
    if (m_nKind == kSender) {
        const auto* s = static_cast<const SSenderNode*>(m_pNode);
        switch (column) {
            case 0:
                return s->strName;
            case 1:
                // Wrapped as a custom type, which has no string form; TipStr therefore reads the
                // address from the node itself.
                return QVariant::fromValue(s->ipState);
            case 2:
                return s->strModel;
            case 3:
                return s->strInput;
            case 4:
                return s->strState;
            default:
                return QVariant();
        }
    }
    if (m_nKind == kFiber) {
        const auto* f = static_cast<const SFiberNode*>(m_pNode);
        if (column == 0) return f->strName;
        if (column == 4) return QVariant::fromValue(f->state);
    } else if (m_nKind == kPort) {
        const auto* p = static_cast<const SPortNode*>(m_pNode);
        if (column == 0) return p->strName;
        if (column == 4) return QVariant::fromValue(p->state);
    }
    return QVariant();
}

QString CSenderTreeItem::TipStr(int column) const {
    if (m_nKind == kSender && column == 1 && m_pNode)
        return static_cast<const SSenderNode*>(m_pNode)->ipState.strIP;
    return data(column).toString();
}

// Just a sender's state text can be written; other kinds and columns are ignored without notice.
void CSenderTreeItem::setData(const QVariant& value, int column) {
    if (m_nKind == kSender && column == 4 && m_pNode)
        static_cast<SSenderNode*>(m_pNode)->strState = value.toString();
}
