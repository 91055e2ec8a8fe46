#pragma once
// Left part of the page: the senders of the current device set with their
// fibre outputs and output ports, their addresses, models, inputs and states.
#include <QModelIndex>
#include <QTreeView>
#include <QVector>

#include "SenderTreeDefine.h"
#include "StatusboardExport.h"

class CReceiverHeaderView;
class CSenderDataModel;

class STATUSBOARD_EXPORT CSenderInfoTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit CSenderInfoTreeView(QWidget* parent);
    ~CSenderInfoTreeView() override;

    void UpdateData();
    void UpdateHeader();
    void LoadSenderData(int sender, QVector<SSenderNode*>& list);
    void LoadFiberData(int sender, int fibre, QVector<SFiberNode*>& list, bool fixed,
                       bool portGroup);
    void LoadPortData(int sender, int unused, int port, QVector<SPortNode*>& list, bool backupPair);
    void UpdateModel();
    void UpdateProExpand(const QModelIndex& index, bool expanded);

    CSenderDataModel* Model() const { return m_pModel; }
    CReceiverHeaderView* HeaderView() const { return m_pHeader; }
    const QVector<SSenderNode*>& Nodes() const { return m_senders; }

signals:
    void InitModelIndex(QModelIndex index);
    void currentIndexChanged(QModelIndex index);

protected slots:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Narrows the name column so that the last column's title stays in view.
    void FitNameColumn();
    void InitStyle();
    void ClearNodes();
    void ReadFlags(uint32_t word);

    CSenderDataModel* m_pModel = nullptr;
    bool m_bShowInput = false;
    bool m_bNetwork = false;
    int m_nFirstType = 0;
    bool m_bIPList = false;
    CReceiverHeaderView* m_pHeader = nullptr;
    QVector<SSenderNode*> m_senders;
    bool m_bFirstSizing = true;
    int m_nNameWidth = 0;     // the name column's first width
    int m_nFittedWidth = -1;  // the width FitNameColumn last gave it
};

// The row grid below the last row, as both views of the page draw it.
void PaintRowGrid(QWidget* viewport, const QRect& visible);
