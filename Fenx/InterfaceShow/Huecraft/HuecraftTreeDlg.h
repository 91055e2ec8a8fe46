#pragma once
// Left panel of the colour-adjustment page: the project's sender groups and
// senders, the page's selection, and the tree's commands (groups, adding,
// renaming and deleting senders, detection, reading the screen back).
#include <QList>
#include <QVariant>

#include "HuecraftExport.h"
#include "ProcessorTreeView.h"

class CProcessorTreeWidgetItem;
class QMenu;
class QTreeWidgetItem;

class HUECRAFT_EXPORT CHuecraftTreeDlg : public CProcessorTreeView {
    Q_OBJECT
public:
    explicit CHuecraftTreeDlg(QWidget* parent);
    ~CHuecraftTreeDlg() override;

    void RefreshWindow();
    bool GetSelSenderArray(QList<int>& list);
    // The context menu as it would open now (null when none opens); its
    // entries call the commands. Owned by the tree widget.
    QMenu* BuildContextMenu();

signals:
    void GotInfoSignal();

public slots:
    void DetectProcessor();
    void ItemChange();
    void UpdateExpandState(QTreeWidgetItem* pItem);
    void DragDropSlots(QVariant data);
    void ContextMenuEvent();
    void RightMenuSlots(int nID, int subType);

private:
    CProcessorTreeWidgetItem* FirstSelected() const;
    QList<CProcessorTreeWidgetItem*> Selected() const;
    bool PageLocked() const;
    bool DemoMode() const;
    bool RenameSupported() const;
    void AddGroup();
    void AddSenders(int subType);
    void Rename();
    void DeleteSenders();
    void DeleteGroup(CProcessorTreeWidgetItem* item);

    bool m_bRefreshing = false;
};
