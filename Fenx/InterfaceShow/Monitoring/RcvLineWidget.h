#pragma once
// Transparent overlay with the chain between consecutive receiving cards
// of the hovered port: direction arrows and break marks.
#include <QWidget>

#include "MonitoringExport.h"

class MONITORING_EXPORT CRcvLineWidget : public QWidget {
    Q_OBJECT
public:
    explicit CRcvLineWidget(QWidget* parent);

    void DrawLine();
    void ClearPainter();
    bool IsDrawing() const { return m_bDraw; }

    // Link positions k (between card k - 1 and card k) marked broken for
    // the hovered path of n connected cards.
    static QList<int> BreakPositions(int connected);
    // The two arrow strokes' ends at the midpoint m, pointing away from a.
    static QPair<QPoint, QPoint> ArrowEnds(const QPoint& a, const QPoint& m);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bDraw = false;
};
