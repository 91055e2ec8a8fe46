#pragma once
// Interactive plot of up to four gamma curves (RGB, red, green, blue), each
// defined by control points in the unit square and held as 2048 samples for
// the whole range and 2048 for the first quarter. Every change is reported
// through CurveOperatingSignal.
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <vector>

#include "LayoutExport.h"

enum EGammalineShow {
    enGammaLineRGB = 1,
    enGammaLineR = 2,
    enGammaLineG = 4,
    enGammaLineB = 8,
};

class LAYOUT_EXPORT CGammaCurveWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSamples = 2048;
    static constexpr int kMaxPoints = 16;
    static constexpr float kMinGap = 0.0125f;

    explicit CGammaCurveWnd(QWidget* parent = nullptr);

    void SetMouseState(int mode) { m_nMouseState = mode; }
    int GetMouseState() const { return m_nMouseState; }
    void SetLineShowState(int mask) { m_nShowMask = mask; }
    int GetLineShowState() const { return m_nShowMask; }
    void SetShowDetail(bool on) { m_bShowDetail = on; }
    bool IsShowDetail() const { return m_bShowDetail; }
    bool IsShowCtrlPoint() const { return m_nCurPoint >= 0; }
    bool IsCanAddCtrlPoint() const;
    bool IsCanDelCtrlPoint() const;

    // Null for a value that is not one curve.
    QList<QPointF>* GetCtrlPtArray(EGammalineShow curve);
    double* GetGammaPoint(EGammalineShow curve);
    double* GetGammaPointDetail(EGammalineShow curve);

    void GetCurCtrlLineAndPt(int* curve, int* point, QPointF* position) const;
    void SetCurCtrlLineAndPt(int curve, int point);
    void CaculateCtrlPoint(EGammalineShow curve);
    // False when the points give no curve (too few, not increasing, not
    // spanning 0 to 1): the samples keep their last good values.
    bool CaculateGammaPoint(EGammalineShow curve, int count, bool standard, float gamma);
    void InitialWndData(int mask, bool standard, float gamma);
    bool AddCtrlPt(QPointF point);
    bool DeleteCtrlPt(int index);

    void TransformPt(QPoint pixel, QPointF& out) const;
    void HitTest(QPoint pixel, bool testPoints, bool testCurves, int& point, int& curve) const;
    bool HitLine(EGammalineShow curve, const QRectF& box) const;
    static QColor GetCtrlColor(EGammalineShow curve);

    void Draw();
    void RefreshDrawRect();
    QRect FrameRect() const { return m_frameRect; }
    QRect PlotRect() const { return m_plotRect; }

signals:
    void CurveOperatingSignal(int what);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static int Slot(int curve);
    void DrawCoordinateSystem(QPainter& painter);
    void DrawStandardGammaLine(QPainter& painter, float gamma);
    void DrawReferenceLine(QPainter& painter);
    void DrawGammaShowLine(QPainter& painter);
    void DrawGammaLine(QPainter& painter, EGammalineShow curve);
    void DrawControlPoint(QPainter& painter);
    void ApplyModeCursor();
    // Recalculates the current curve after an edit of its points; an edit
    // that gives no curve is undone.
    bool Recalculate(const QList<QPointF>& before, int pointBefore);
    double XMax() const { return m_bShowDetail ? 0.25 : 1.0; }
    double YMax() const { return m_bShowDetail ? 0.05 : 1.0; }

    QPixmap m_pixmap;
    bool m_bDragging = false;
    QRect m_frameRect;
    QRect m_plotRect;
    bool m_bShowDetail = false;
    QPen m_gridPen;
    QPen m_referencePen;
    int m_nMouseState = 0;
    int m_nCurPoint = 0;
    int m_nShowMask = enGammaLineRGB;
    int m_nCurCurve = 0;
    QList<QPointF> m_points[4];
    std::vector<double> m_samples[4];
    std::vector<double> m_detail[4];
    int m_nCtrlCount = -1;
    std::vector<double> m_ctrlX;
    std::vector<double> m_ctrlY;
    int m_nCalculations = 0;
};
