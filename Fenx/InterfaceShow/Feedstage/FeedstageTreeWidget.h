#pragma once
// The video-source page's tree: all senders, sender groups, senders and the
// inputs of each online sender, rebuilt whole on every refresh. Pressing a
// node picks the sender and the sub-page; an input dragged out over the
// right edge becomes a new layer on the canvas.
#include <QList>
#include <QPoint>
#include <QVariant>

#include "FeedstageDefine.h"
#include "FeedstageExport.h"
#include "ProcessorTreeWidget.h"

class CProcessorTreeWidgetItem;

class FEEDSTAGE_EXPORT CFeedstageTreeWidget : public CProcessorTreeWidget {
    Q_OBJECT
public:
    // Item data of column 0 holding the resource path of an input's icon.
    static constexpr int kIconPathRole = Qt::UserRole + 100;
    // Longest name in the local 8-bit encoding.
    static constexpr int kMaxNameBytes = 96;
    // Dialogs of the tree's menu that open through OpenDialog.
    enum ETreeDialog {
        enDlgSignalCut = 0,
        enDlgST2110Info,
        enDlgEdid,
        enDlgMosaic,
        enDlgSyncSignal,
        enDlgOutputSet,
        enDlgHotBackup,
    };

    static constexpr uint32_t kModelUlvestra = 0x20009;
    static constexpr uint32_t kModelYallorin = 0x20017;

    explicit CFeedstageTreeWidget(QWidget* parent = nullptr);
    ~CFeedstageTreeWidget() override;

    // Every item of the tree is a processor-tree item; -1 is no item's kind.
    static CProcessorTreeWidgetItem* TreeItem(QTreeWidgetItem* item);
    static int NodeKind(const QTreeWidgetItem* item);

    void UpdateTree();
    void RefreshWindow();
    void UpdateView();
    void UpdateSelScIndexArray();
    bool IsReduceToFullEnable(int sender, const SSignalPosInfo& pos);
    bool IsSupportReduceToFull(int sender, int sourceType);
    void GetSelSenderArray(QList<int>& list) const;
    void GetAllSenderArray(QList<int>& list) const;
    void GetGroupSenderArray(QList<int>& list, int groupIndex) const;

    CProcessorTreeWidgetItem* CurItem() const { return m_pCurItem; }
    const QList<int>& SelScIndexArray() const { return m_selScIndexArray; }
    const SSignalPosInfo& DragSignal() const { return m_dragSignal; }
    int DetectPending() const { return m_nDetectPending; }

public slots:
    void OnItemPressed(QTreeWidgetItem* item, int column = 0);
    void UpdateExpandState(QTreeWidgetItem* pItem);
    void ActiveDetectTimer();
    void SelectLayerChanged();
    void DragDropSlots(QVariant data);
    void RightMenuSlots(int type, int count);
    void Rename();
    // Opens the name editor on the one selected group, sender or input.
    void slotRename();
    void OnRenameFinished();
    void Delete();
    void DetectProcessor();
    void SlotBalanceSet();
    // The tool bar's crop and EDID: the one selected input of an online sender.
    void SlotSignalCut();
    void SlotEDID();
    // The menu's dialogs of the current sender and its selected input.
    void SlotHotBackup();
    void SlotShowST2110Info();
    void SlotOutputSet();
    void SlotMosaic();
    void SyncSignal();
    void SetReduceToFull(bool bFull);
    void SlotImportParam(bool bAll);
    void SlotExportParam(bool bAll);
    // The one way the menu opens the dialogs of crop, network information,
    // signal formats, mosaic, synchronisation, output mode and backup.
    void SlotOpenDialog(int dialog);

signals:
    void UpdateMainView();
    void UpdateSidePanel();
    void AddNewLayer();
    // Asked for by SlotOpenDialog; the sender and input are the tree's
    // current sender and DragSignal.
    void OpenDialog(int dialog);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // After the crop dialog: its record to the device, the page refreshed.
    void FinishCrop(int sender, const SSignalPosInfo& input, const SSenderVideoAndClipInfo& record);
    // The crop and EDID buttons: the one selected input of an online sender.
    void OpenDialogOfSelectedInput(int dialog);
    struct SSenderBuild;
    void InsertSender(int sender, CProcessorTreeWidgetItem* parent, bool grouped);
    void InsertInputs(int sender, CProcessorTreeWidgetItem* senderItem, bool grouped);
    void Restore(CProcessorTreeWidgetItem* item);
    bool PageLocked() const;
    bool SenderOnline(int sender) const;
    int CurSender() const;
    void AddSenders(int count, CProcessorTreeWidgetItem* first);
    void AddGroup(const QList<QTreeWidgetItem*>& selected);
    void DeleteSenders(const QList<QTreeWidgetItem*>& selected);
    void DeleteGroup(CProcessorTreeWidgetItem* group);
    void DropLayer(const QPoint& local);
    void EndDrag();
    void OnEditorClosed();
    void HookEditors(const QString& start);

    QPoint m_ptDragStart;
    bool m_bDragAddLayer = false;
    bool m_bCanAddLayer = false;
    bool m_bSignalPressed = false;
    bool m_bReleaseArmed = true;
    bool m_bCursorPushed = false;
    CProcessorTreeWidgetItem* m_pCurItem = nullptr;
    bool m_bRefreshing = false;
    QList<int> m_selScIndexArray;
    SSignalPosInfo m_dragSignal{};
    int m_nDetectPending = 0;
    // The signal type of the pressed node under a quad-link node: the four
    // share one list position, so this tells them apart after a rebuild.
    int m_nSelSubSignalType = -1;
    // The item whose name editor is open and its starting text.
    CProcessorTreeWidgetItem* m_pRenameItem = nullptr;
    QString m_renameStart;
};
