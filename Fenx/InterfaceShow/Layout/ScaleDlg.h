#pragma once
// Ruler along the top or left edge of the canvas, graduated in canvas
// pixels for the view's scale and scroll position.
#include <QPixmap>
#include <QWidget>

#include "LayoutExport.h"

// Thickness of a ruler strip in pixels.
constexpr int LAYOUT_RULER_THICKNESS = 14;

class LAYOUT_EXPORT CScaleDlg : public QWidget {
    Q_OBJECT
public:
    explicit CScaleDlg(QWidget* parent);

    void SetVertical(bool vertical);
    void RefreshWindow();
    void SetLeftTopEdge(int edge) { m_edge = edge; }
    void DrawScale(bool vertical);
    const QPixmap& GetPixmap() const { return m_pixmap; }
    // Canvas pixels between ticks: 1 from scale 6 up, else the smallest of
    // the 1-2-5 series from 2 that is at least 6 view pixels long.
    static int TickStep(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ReadView();
    void SetDrawRect();

    QPixmap m_pixmap;
    QRect m_drawRect;
    QColor m_lineColor{149, 149, 149};
    double m_scale = 1.0;
    QPoint m_start;
    int m_edge = 0;
    bool m_bVertical = false;
};
