#pragma once
// Right part of the page: the receiving cards behind the sender, fibre or
// port chosen in the tree, with a filter to failed cables and a menu that
// resets the cables' error counters.
#include <QModelIndex>
#include <QTreeView>

#include "ReceiverListModel.h"
#include "StatusboardExport.h"

class CReceiverHeaderView;

class STATUSBOARD_EXPORT CReceiverListView : public QTreeView {
    Q_OBJECT
public:
    explicit CReceiverListView(QWidget* parent);

    void InsertReceiverData(const QModelIndex& treeIndex);
    static void CalRowColCount(int ports, int& groups, int& perGroup);

    const ReceiverData& Data() const { return m_data; }
    CReceiverListModel* Model() const { return m_pModel; }
    CReceiverHeaderView* HeaderView() const { return m_pHeader; }

public slots:
    void UpdateReceiverData(QModelIndex treeIndex);
    void HideAllRow(bool onlyFailed);

signals:
    void DoDetectedReceiver(bool resetCableStatus);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void InitStyle();
    void InitModel();
    void Refilter(int oldRows);

    CReceiverHeaderView* m_pHeader = nullptr;
    CReceiverListModel* m_pModel = nullptr;
    ReceiverData m_data;
    int m_nType = 0;
    bool m_bOnlyFailed = false;
    int m_nCurSender = 0;
};
