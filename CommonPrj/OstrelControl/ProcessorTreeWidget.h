#pragma once
// The processor tree: one root node for all senders, with groups, senders
// and their sub-nodes below it; in-place renaming, drag and drop of senders
// and the tool-bar enables for the selection.
#include <QTreeWidget>
#include <QVariant>

#include "InterfaceEnumDefine.h"
#include "OstrelControlExport.h"
#include "ProcessorTreeDefine.h"

class CProcessorTreeWidgetItem;
class QMenu;

class OSTRELCONTROL_EXPORT CProcessorTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit CProcessorTreeWidget(QWidget* parent = nullptr);

    // Appends the node as the parent's last child (null parent: the root).
    // A sender node adds 1 to its parent's count and to the root's.
    CProcessorTreeWidgetItem* InsertNode(const SNodeInfo& info, CProcessorTreeWidgetItem* parent);
    // Removes every node below the root; the root stays.
    void RemoveAllNode();
    void SetNodeCount(int senders, int groups);
    int GetGroupCount() const { return m_nGroupCount; }
    void SetShowIP(bool show);
    bool IsShowIP() const { return m_bShowIP; }
    CProcessorTreeWidgetItem* GetRootNode() const { return m_pRoot; }
    void SetColVisible(int column, bool visible);
    void SetRightBtnMenu(QMenu* menu) { m_pMenu = menu; }
    void SetDragEnabled(bool enabled);
    bool IsDragEnabledForSenders() const { return m_bDragEnabled; }
    void SetDisableAdd(bool disable, bool isV, EInterfaceDlg page);
    void SetRenameDisable(bool disable, bool isV, EInterfaceDlg page);
    void SetDeleteDisable(bool disable, bool isV, EInterfaceDlg page);
    // Crop and EDID of the one selected input node, when it offers them.
    void SetEDIDDisable(bool disable, bool isV, EInterfaceDlg page);
    void SetSignalCutDisable(bool disable, bool isV, EInterfaceDlg page);
    // The selected sender and group items.
    QList<CProcessorTreeWidgetItem*> SelectedNodes() const;
    // Every item of the tree, root first, in display order.
    QList<CProcessorTreeWidgetItem*> AllNodes() const;
    void SetLanguage();

    // Mime format of a drag of tree nodes: a data stream of 64-bit handles.
    static const char* DragMimeType() { return "Item Data"; }

public slots:
    // Opens the name editor on the current sender or group node.
    void slotRename();
    // Tells the tool bar what the selection allows: SetToolBarControl with
    // an STreeControlShow.
    void OnItemSelChanged(bool isV, EInterfaceDlg page);

signals:
    void closeEditSignal();
    void DragDrop(QVariant data);
    void SetToolBarControl(QVariant status);
    void OpenMenu(QContextMenuEvent* event);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Ctrl combinations, A, Return and F2 do nothing here: no select-all,
    // no jump to a node by its first letter, and F2 stays the tool bar's.
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Drags the selected nodes when the first is a sender node.
    void performDlag();

protected:
    // Creates the root node.
    void InitTreeItems();

private:
    void CloseEditor();
    CProcessorTreeWidgetItem* DropTarget(const QPoint& pos) const;
    CProcessorTreeWidgetItem* ItemOfHandle(quint64 handle) const;
    void MoveUnder(CProcessorTreeWidgetItem* item, CProcessorTreeWidgetItem* target);

    CProcessorTreeWidgetItem* m_pRoot = nullptr;
    CProcessorTreeWidgetItem* m_pEditItem = nullptr;
    QString m_editOldName;
    QMenu* m_pMenu = nullptr;
    int m_nGroupCount = 0;
    bool m_bShowIP = false;
    bool m_bDragEnabled = false;
    bool m_bAddDisabled = false;
    bool m_bRenameDisabled = false;
    bool m_bDeleteDisabled = false;
    bool m_bEdidDisabled = false;
    bool m_bSignalCutDisabled = false;
    // The processor kind and page of the last flag change, reused when only
    // the selection changes.
    bool m_bIsV = false;
    EInterfaceDlg m_page = enInterfaceCount;
};
