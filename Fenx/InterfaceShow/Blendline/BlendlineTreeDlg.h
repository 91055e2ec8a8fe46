#pragma once
// Left-hand tree of the soft-edge page: the project's processors in their
// groups under the root. Its selection decides between the single- and the
// multi-processor view; processors move between groups by drag and drop;
// the context menu and the tool bar add, rename and delete processors and
// groups and ask for the screen information.
#include <QList>
#include <QMetaObject>
#include <QVariant>

#include "BlendlineExport.h"
#include "ProcessorTreeView.h"

class QTreeWidgetItem;
class CProcessorTreeWidgetItem;

class BLENDLINE_EXPORT CBlendlineTreeDlg : public CProcessorTreeView {
    Q_OBJECT
public:
    explicit CBlendlineTreeDlg(QWidget* parent);
    ~CBlendlineTreeDlg() override;

    void SetConnection();
    void RefreshWindow();
    // The processor indexes the selection stands for: a group's processors,
    // the selected processors, or all for the root.
    bool GetSelSenderArray(QList<int>& out);

signals:
    void GotInfoSignal();

public slots:
    void DetectProcessor();
    void ItemChange(bool bRefresh = true);
    void UpdateExpandState(QTreeWidgetItem* pItem);
    void DragDropSlots(QVariant data);
    void ContextMenuEvent();
    void RightMenuSlots(int nID, int subType = -1);

private:
    void UpdateTreeView();
    CProcessorTreeWidgetItem* InsertProcessor(int index, CProcessorTreeWidgetItem* parent,
                                              bool select);
    bool RenameAllowed() const;
    QList<CProcessorTreeWidgetItem*> Selected() const;
    void AddGroup(const QList<CProcessorTreeWidgetItem*>& selected);
    void AddProcessors(CProcessorTreeWidgetItem* node, int subType);
    void Rename(const QList<CProcessorTreeWidgetItem*>& selected);
    void DeleteProcessors(const QList<CProcessorTreeWidgetItem*>& selected);
    void DeleteGroup(CProcessorTreeWidgetItem* node);
    void GetScreenInfo();
    // Moves the remaining processors' background pictures to their new numbers.
    static void RenumberPictures(int countBefore, const QList<int>& deleted);

    bool m_bRefreshing = false;
    QMetaObject::Connection m_renameConnection;
};
