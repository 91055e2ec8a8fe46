#pragma once
// The calibration page's tree of sender groups and senders: what is
// selected here decides the current sender, the single or whole-screen view
// and the senders the side panel works on.
#include <QList>
#include <QVariant>

#include "CalibrationExport.h"
#include "ProcessorTreeView.h"

class QAction;
class QMenu;
class QTreeWidgetItem;
class CProcessorTreeWidgetItem;

class CALIBRATION_EXPORT CCalibrationTreeView : public CProcessorTreeView {
    Q_OBJECT
public:
    enum EAction {
        ActRename = 0,
        ActDelete,
        ActAddGroup,
        ActAddOne,
        ActAddTwo,
        ActAddCustom,
        ActScreenInfo,
        ActCount
    };

    explicit CCalibrationTreeView(QWidget* parent = nullptr);
    ~CCalibrationTreeView() override;

    void RefreshWindow();
    // Senders of the selected nodes in selection order, repeats kept; false
    // (list untouched) when nothing is selected.
    bool GetSelSenderArray(QList<int>& senders, int& onlineCount);
    static QString GetActionStr(int id);

    QMenu* GetMenu() const { return m_pMenu; }
    QAction* GetAction(int id) const { return m_actions.value(id); }
    // Fills the context menu for the selection (the tree widget shows it).
    void SetRightBtnMenu();
    void DealRenameNode();
    void DealDeleteNode();
    void DealAddGroup();
    void DealAdd(int count);
    void DragDropSlots(QVariant data);
    void Slot_DetectSender();
    void ItemSelectionChange();

signals:
    void GetScreenInfoSignal();

private:
    void InitContol();
    void SetConnection();
    void UpdateTreeView();
    void DealAction(int id);
    void InsertSender(int index, CProcessorTreeWidgetItem* parent, const struct SNodeSelect& cur,
                      bool& selected);
    void RenumberPictures(const QList<int>& deleted, int countBefore);

    QList<QAction*> m_actions;
    QMenu* m_pMenu = nullptr;
    bool m_bRefreshing = false;
};
