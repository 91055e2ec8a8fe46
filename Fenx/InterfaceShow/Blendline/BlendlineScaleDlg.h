#pragma once
// Ruler along the top (horizontal) or the left (vertical) edge of the seam
// view: screen-pixel ticks for the current zoom and scroll position, the
// guide line while the mouse moves over it, and a click that picks the whole
// seam line under it.
#include <QPixmap>
#include <QWidget>

#include "BlendlineExport.h"

class BLENDLINE_EXPORT CBlendlineScaleDlg : public QWidget {
    Q_OBJECT
public:
    explicit CBlendlineScaleDlg(QWidget* parent);

    void SetVertical(bool vertical);
    void SetLeftTopEdge(int offset) { m_startOffset = offset; }
    void RefreshWindow();

    // The tick step for a scale: 1, 2, 5, 10, 20, 50, ... until ticks are
    // at least the minimum spacing apart.
    static int TickStep(float scaling);
    const QPixmap& GetPixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FitDrawingRect();
    void DrawScale();
    void RepaintView();

    QPixmap m_pixmap;
    QRect m_drawRect;
    QColor m_penColor{149, 149, 149};
    float m_scaling = 1.0f;
    QPoint m_startPt{0, 0};
    int m_startOffset = 0;
    int m_minSpacing = 6;
    bool m_bVertical = false;
};
