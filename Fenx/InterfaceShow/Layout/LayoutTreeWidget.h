#pragma once
// The layout page's tree of the project: the all-senders node, sender
// groups, senders and their output ports with a colour mark, a lock box and
// an add box per port. Selecting a node makes its sender and port current.
#include <QVariant>

#include "LayoutExport.h"
#include "ProcessorTreeWidget.h"

class CProcessorTreeWidgetItem;

// Row height and the click targets of a port row, in item coordinates.
constexpr int LAYOUT_TREE_ROW_HEIGHT = 28;
constexpr int LAYOUT_TREE_BOX_COLUMN_WIDTH = 30;
const QRect LAYOUT_TREE_COLOUR_MARK(QPoint(2, 6), QPoint(17, 21));
const QRect LAYOUT_TREE_BOX(QPoint(6, 6), QPoint(23, 23));

class LAYOUT_EXPORT CLayoutTreeWidget : public CProcessorTreeWidget {
    Q_OBJECT
public:
    explicit CLayoutTreeWidget(QWidget* parent);

    void UpdateTree();
    void ChangeSelNode(int portIndex);
    void ChangeEepromSort(int sender, int port);
    void UpdateOneNode(int portIndex);
    bool GetSelSenderArray(QList<int>& out) const;
    // The port item of a sender, or null.
    CProcessorTreeWidgetItem* PortItem(int sender, int port) const;
    CProcessorTreeWidgetItem* SenderItem(int sender) const;
    CProcessorTreeWidgetItem* ItemOfIndex(const QModelIndex& index) const;
    // The viewport rectangle of an item's cell; item coordinates start at
    // its top-left corner.
    QRect CellRect(QTreeWidgetItem* item, int column) const;

public slots:
    void AddTile();
    bool LockPort();
    void DetectProcessor();
    void ItemChange(bool bRefresh);
    void UpdateExpandState(QTreeWidgetItem* pItem);
    void DragDropSlots(QVariant data);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void InsertAllNode();
    CProcessorTreeWidgetItem* InsertSender(int sender, CProcessorTreeWidgetItem* parent);
    bool PageLocked() const;
    bool Monitoring() const;

    bool m_bUpdating = false;
};
