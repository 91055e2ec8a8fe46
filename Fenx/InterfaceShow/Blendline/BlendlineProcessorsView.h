#pragma once
// Multi-processor view of the soft-edge page: every processor of the tree's
// selection as one tile at its place on the whole screen; Ctrl with the
// wheel zooms, Shift with the wheel scrolls sideways, view-move mode pans.
#include <QGraphicsView>

#include "BlendlineExport.h"

class QGraphicsScene;

class BLENDLINE_EXPORT CBlendlineProcessorsView : public QGraphicsView {
    Q_OBJECT
public:
    explicit CBlendlineProcessorsView(QWidget* parent);

    void RefreshWindow();
    QGraphicsScene* GetScene() const { return m_pScene; }
    float GetScale() const { return float(transform().m11()); }
    // True while a zoom of the wheel runs, before its scale is stored.
    bool IsZooming() const { return m_bZooming; }

public slots:
    void ScrollMoved();
    void ItemChanged() {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitView();
    void Zoom(double factor, const QPoint& at);

    QGraphicsScene* m_pScene = nullptr;
    bool m_bZooming = false;
};
