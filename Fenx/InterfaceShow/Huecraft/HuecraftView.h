#pragma once
// The cabinet view of the colour-adjustment page: the connected cabinets of
// the online senders selected on the page, selection by click, rubber band,
// Control+A and double click (same batch), zoom with Control+wheel, scroll
// with the wheel or, in hand mode, by dragging. Zoom and scroll position
// live in the design background so that rulers and tool bar follow them.
#include <QGraphicsView>
#include <QImage>

#include "HuecraftExport.h"

class CSender;
class QGraphicsScene;

class HUECRAFT_EXPORT CHuecraftView : public QGraphicsView {
    Q_OBJECT
public:
    explicit CHuecraftView(QWidget* parent);
    ~CHuecraftView() override;

    void DrawWholeView();
    void DrawProcessor(CSender* sender);
    // Writes each read-back card's cabinet its gamut status and show colour.
    void UpdateTileColorAndStatus();
    QGraphicsScene* GetScene() const { return m_pScene; }

public slots:
    void ItemChanged();
    void ScrollMoved();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool ReadOnly() const;
    bool HandMode() const;
    bool HasScreenInfo() const;

    QImage m_imgWaterMark;
    bool m_bDrawing = false;
    QPointF m_ptPress;
    QRectF m_rcRubber;
    bool m_bRubberShown = false;
    bool m_bRubberActive = false;
    QGraphicsScene* m_pScene = nullptr;
};
