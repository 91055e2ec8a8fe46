/*
 * Items own their child items but merely borrow the node records, which must outlive any use of
 * data(), TipStr() or setData(). A new item has no node and yields empty values until SetNode() is
 * called.
 */
#pragma once
// One row of the sender tree's model; points at its node record.
#include <QList>
#include <QString>
#include <QVariant>

#include "StatusboardExport.h"

class STATUSBOARD_EXPORT CSenderTreeItem {
public:
    enum EKind { kRoot = -1, kSender = 0, kFiber = 1, kPort = 2 };

    // Stores the parent pointer alone; addChild() is what enters the item in the parent's list and
    // sets its row.
    explicit CSenderTreeItem(CSenderTreeItem* parent = nullptr);
    ~CSenderTreeItem();
    CSenderTreeItem(const CSenderTreeItem&) = delete;
    CSenderTreeItem& operator=(const CSenderTreeItem&) = delete;

    void addChild(CSenderTreeItem* child);
    void removeChild();
    QVariant data(int column) const;
    QString TipStr(int column) const;
    void setData(const QVariant& value, int column);

    // value() gives null for a row out of range.
    CSenderTreeItem* child(int row) const { return m_children.value(row); }
    int childCount() const { return m_children.size(); }
    CSenderTreeItem* parentItem() const { return m_pParent; }
    int row() const { return m_nRow; }
    int kind() const { return m_nKind; }
    // The kind must match the node's real type, since later casts rely on it unchecked.
    void SetNode(int kind, void* node) {
        m_nKind = kind;
        m_pNode = node;
    }
    void* node() const { return m_pNode; }

private:
    QList<CSenderTreeItem*> m_children;
    CSenderTreeItem* m_pParent = nullptr;
    int m_nKind = kRoot;
    void* m_pNode = nullptr;
    int m_nRow = -1;
};
