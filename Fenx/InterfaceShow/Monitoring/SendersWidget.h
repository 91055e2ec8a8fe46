#pragma once
// The overview of the whole system or a sender group: a scrollable grid of
// cards, one per sender, each a miniature of its canvas with the cabinets
// coloured by their monitoring state and the sender's name below.
#include <QGraphicsView>
#include <QList>

#include "MonitoringExport.h"

class MONITORING_EXPORT CSendersWidget : public QGraphicsView {
    Q_OBJECT
public:
    static constexpr int kCellWidth = 230;
    static constexpr int kCellHeight = 186;

    explicit CSendersWidget(QWidget* parent);

    void RefreshWindow();

    QGraphicsScene* Scene() const { return m_pScene; }
    const QList<int>& SenderList() const { return m_senderList; }
    int RowCount() const { return m_rowCount; }
    int ColumnCount() const { return m_columnCount; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControlStyle();
    void ReloadDrawData();
    bool UpdateGrid();
    void Redraw();
    void DrawSenderItem();
    void DrawSenderText();

    QGraphicsScene* m_pScene = nullptr;
    QList<int> m_senderList;
    int m_rowCount = 0;
    int m_columnCount = 0;
};
