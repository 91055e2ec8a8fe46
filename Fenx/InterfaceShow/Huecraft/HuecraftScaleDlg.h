#pragma once
// A ruler of the colour-adjustment view in canvas pixels, for the view's
// current zoom and scroll position.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "HuecraftExport.h"

class QPixmap;

class HUECRAFT_EXPORT CHuecraftScaleDlg : public QWidget {
    Q_OBJECT
public:
    explicit CHuecraftScaleDlg(QWidget* parent);
    ~CHuecraftScaleDlg() override;

    void SetVertical(bool vertical) { m_bVertical = vertical; }
    void SetLeftTopEdge(int edge) { m_nLeftTopEdge = edge; }
    void RefreshWindow();
    void DrawScale(bool vertical);
    // Canvas pixels between two ticks at a scale (screen pixels per canvas
    // pixel): the first of 1, 2, 5, 10, 20, 50, ... at least 6 pixels apart.
    static int TickUnit(float scale);
    const QPixmap* GetPixmap() const { return m_pPixmap; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap* m_pPixmap = nullptr;
    QRect m_rcDraw;
    QColor m_colorScale{149, 149, 149};
    float m_fScale = 1.0f;
    QPoint m_ptStart;
    int m_nLeftTopEdge = 0;
    int m_nMinSpace = 6;
    bool m_bVertical = false;
};
