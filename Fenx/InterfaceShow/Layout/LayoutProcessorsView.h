#pragma once
// The multi-sender plane: one rectangle per sender with cabinets on a plane
// of 131072 by 16384 canvas pixels; dragging a rectangle moves that
// sender's canvas relative to the others.
#include <QGraphicsView>

#include "LayoutExport.h"

class LAYOUT_EXPORT CLayoutProcessorsView : public QGraphicsView {
    Q_OBJECT
public:
    explicit CLayoutProcessorsView(QWidget* parent);
    void RefreshWindow();
    // Rebuilds the plane's items from the project.
    void AutoAddItem();
    void SetViewDragMode();
    void ScrollMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether a press or double-click goes to the standard handling.
    bool PressAllowed(QMouseEvent* event) const;
};
