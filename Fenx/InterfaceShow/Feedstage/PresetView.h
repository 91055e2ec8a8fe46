#pragma once
// The grid of previews on the preset page: one per online selected sender,
// each its canvas with the layers of the chosen scene (video processors) or
// its present layers, with its name beneath.
#include <QGraphicsView>
#include <QList>

#include "FeedstageExport.h"
#include "ModuleDataFeedstage.h"

class QGraphicsScene;

class FEEDSTAGE_EXPORT CPresetView : public QGraphicsView {
    Q_OBJECT
public:
    explicit CPresetView(QWidget* parent = nullptr);
    void RefreshWindow();
    void GetLayerInfos(QList<QList<SLocalLayerInfo>>& out);
    void DrawPresetItems();
    void DrawSenderText();
    void AutoSelectItem();
    void ScrollMoved();
    int ColumnCount() const { return m_nColumns; }
    int RowCount() const { return m_nRows; }

signals:
    void selectPresetItem();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Rebuild();
    void ReadSenders();

    QGraphicsScene* m_pScene;
    int m_nSelected = -1;
    QList<int> m_senders;
    QList<QList<SLocalLayerInfo>> m_layers;
    int m_nColumns = 1;
    int m_nRows = 0;
    int m_nItems = 0;
    QPoint m_startPt{-1, -1};
};
