#pragma once
// Side-panel overview of the by-point editing: the whole screen scaled to
// the widget, the part the table shows and the selection; dragging the
// shown part moves the table.
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include "CalibrationExport.h"

class QPainter;

class CALIBRATION_EXPORT CByPointEditPreviewDlg : public QWidget {
    Q_OBJECT
public:
    explicit CByPointEditPreviewDlg(QWidget* parent = nullptr);
    void RefreshWindow();
    void ReCalculatePos();
    void SetActivePos();
    void SetSelectRect();
    void Draw(QPainter& painter);

    float Scale() const { return m_fScale; }
    QRectF ImageRect() const { return m_rcImage; }
    QRectF ActiveRect() const { return m_rcActive; }
    QRectF SelectionRect() const { return m_rcSelect; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ReadSizes();

    float m_fScale = 1.0f;
    int m_nScreenWidth = 0;
    int m_nScreenHeight = 0;
    int m_nPageRows = 0;
    int m_nPageCols = 0;
    QRectF m_rcImage;
    QRectF m_rcSelect;
    QRectF m_rcActive;
    bool m_bDragging = false;
    QPointF m_ptPress;
    QRectF m_rcPress;
};
