#pragma once
// A ruler along the top (horizontal) or left side (vertical) of a
// video-source canvas: canvas coordinates at the current zoom and scroll,
// and an arrow mark per reference line that can be selected and dragged. A
// vertical ruler carries the horizontal lines, so its line flag is its
// vertical flag.
#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cstdint>

#include "FeedstageExport.h"

class QPixmap;

class FEEDSTAGE_EXPORT CFeedstageScaleDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kThickness = 14;

    explicit CFeedstageScaleDlg(QWidget* parent = nullptr);
    ~CFeedstageScaleDlg() override;

    void SetVertical(bool vertical);
    bool IsVertical() const { return m_bVertical; }
    void RefreshWindow();
    void SetLeftTopEdge(uint16_t edge) { m_nLeftTopEdge = edge; }
    void SetShowSplitLine(bool show) { m_bShowSplitLine = show; }
    void SetSplitLinePos(const QList<int>& positions) { m_listSplitLinePos = positions; }
    QList<int> SplitLinePos() const { return m_listSplitLinePos; }
    void CleartSelectSplitPos() { m_nSelectPos = -1; }
    int SelectPos() const { return m_nSelectPos; }
    void DrawScale();
    // The drawn strip, as it is copied to the screen.
    const QPixmap& Buffer() const { return *m_pPixmap; }
    QList<QRect> MarkRects() const { return m_listSplitLineRect; }

    // Smallest step of the 1-2-5 series whose ticks lie minSpace screen
    // pixels apart or more at the scale.
    static int TickStep(float scale, int minSpace);

signals:
    void SplitLineSelect(int senderIndex, bool bHori, int pos);
    void OpenSplitLineRightMenu(QPoint globalPos, bool bHori, int index);
    void MoveSplitLine(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int ScreenPos(int canvasPos) const;

    QPixmap* m_pPixmap = nullptr;
    QRect m_rcDraw;
    QColor m_colorScale{149, 149, 149};
    float m_fScaling = 1.0f;
    QPoint m_ptViewStart{0, 0};
    uint16_t m_nLeftTopEdge = 0;
    uint16_t m_nMinScaleSpace = 6;
    bool m_bShowSplitLine = true;
    bool m_bVertical = false;
    QList<QRect> m_listSplitLineRect;
    QList<int> m_listSplitLinePos;
    int m_nPressIndex = -1;
    int m_nPressPos = -1;
    int m_nSelectPos = -1;
    QPoint m_ptPress{0, 0};
};
