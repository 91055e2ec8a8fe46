#pragma once
// The layout page's tree of the project: the all-senders node, sender
// groups, senders and their output ports with a colour mark, a lock box and
// an add box per port. Selecting a node makes its sender and port current.
#include <QFuture>
#include <QList>
#include <QVariant>
#include <atomic>
#include <cstdint>

#include "LayoutExport.h"
#include "ProcessorTreeWidget.h"

class CProcessorTreeWidgetItem;
class QMenu;

// The indicator-lamp task: switches the lamps of every receiving card of the
// tree's lamp sender and sets the tree's task state; always 0.
LAYOUT_EXPORT unsigned int DetectLEDThread(void* tree);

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
    // Whether an online sender (-1: any) has a custom-size cabinet on a port
    // (-1: any).
    static bool HasCustomTile(int sender, int port);
    // The lamp task's state: 0 never run, 1 running, 2 succeeded, 3 failed.
    uint8_t LedTaskState() const { return m_ledTaskState.load(); }

public slots:
    void AddTile();
    bool LockPort();
    void DetectProcessor();
    void ItemChange(bool bRefresh);
    void UpdateExpandState(QTreeWidgetItem* pItem);
    void DragDropSlots(QVariant data);
    void RightMenuSlots(int nID, int subType);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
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

    // Menu blocks and the actions of the tree's commands.
    QMenu* BuildMenu(CProcessorTreeWidgetItem* item, bool* passOn);
    void AddSenderEntries(QMenu* menu, int room, bool withTwo);
    void AddCabinetParamMenu(QMenu* menu);
    // The entries the module operations' backup menus added from `from` on.
    void NoteBackupEntries(QMenu* menu, int from);
    void AddGroup();
    void AddSenders(int subType);
    void Rename();
    void DeleteSenders();
    void DeleteGroup(CProcessorTreeWidgetItem* item);
    void SwitchLeds(bool on);
    void LedTaskEnded();
    void SaveCabinetParams(int sender, int port);
    void CancelBackup();
    void DefaultPortColours();
    void AddCabinetsOfType(int subType);
    void Inform(const QString& text);

    friend unsigned int DetectLEDThread(void* tree);

    bool m_bUpdating = false;
    std::atomic<uint8_t> m_ledTaskState{0};
    bool m_bLedTaskOn = false;
    int m_ledTaskSender = -1;
    // The backup entries of the menu being run, and whether one has fired.
    QList<QAction*> m_backupEntries;
    bool m_bBackupFired = false;
    // The lamp task's future, waited for before the tree goes, and whether
    // its result is still to be told.
    QFuture<unsigned int> m_ledTask;
    bool m_bLedResultPending = false;

public:
    ~CLayoutTreeWidget() override;
};
