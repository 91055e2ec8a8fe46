#pragma once
// The colour curves' plot: four tone curves (luminance, red, green, blue)
// of the selected input, each 2 to 20 adjust points joined by cubic Bezier
// segments. Each curve becomes a correction table against the diagonal,
// sized by the sender's colour depth, and the points are kept in the
// sender's project record.
#include <QList>
#include <QPointF>
#include <QWidget>
#include <cstdint>

#include "ControlExport.h"

class CCustomLabel;
class CCustomProgressbar;
class CSender;
class QSlider;

enum enYRGBType { enY = 0, enR = 1, enG = 2, enB = 3 };

class CONTROL_EXPORT CColorCurveView : public QWidget {
    Q_OBJECT
public:
    explicit CColorCurveView(QWidget* parent);

    void RefreshWindow();
    void SetCurSelectCurve(int curve);
    void SetLocked(bool linked);
    void SetToAllSignals(bool on);
    void ResetColorCurve(bool all);
    // The first refused send, 0 when every send was taken.
    uint32_t SaveColorCurveParam(CCustomProgressbar* bar, bool save, int toAll, int allSenders);

    static uint32_t SetFloatToDWord(float value, unsigned char integerBits,
                                    unsigned char fractionBits, unsigned char depth);
    // The table of one curve as it would be sent, for the page's owner.
    QList<uint32_t> DeltaTable(int curve) const;

    int CurSelectCurve() const { return m_nCurCurve; }
    int SelectedPoint() const { return m_nSelPoint; }
    bool IsLocked() const { return m_bLocked; }
    bool IsToAllSignals() const { return m_bToAll; }
    int SenderIndex() const { return m_nSenderIndex; }
    const QList<QPointF>& AdjustPoints(int curve) const { return m_adjust[curve]; }
    const QList<QPointF>& ControlPoints(int curve) const { return m_control[curve]; }
    const QList<QPointF>& LinePoints(int curve) const { return m_line[curve]; }
    QRectF PlotRect() const { return {m_x0, m_y0, m_w, m_h}; }
    static int ChannelCode(int curve);

    bool AddAdjustPoint(const QPoint& pos);
    bool DeleteAdustPoint(const QPoint& pos);
    bool movePoint(const QPoint& pos);

signals:
    void SelectedLineChanged(int curve);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CSender* Sender() const;
    void EnsureBuilt();
    void DefaultPoints(QList<QPointF>& out) const;
    void UpdateLineData(int curve);
    void GetControlPoint(QPointF p0, QPointF p1, QPointF p2, QList<QPointF>& out,
                         int position) const;
    void GetBesizerLine(QPointF p0, QPointF c1, QPointF c2, QPointF p3, QList<QPointF>& out) const;
    static void GetLinePoint(QPointF a, QPointF b, QList<QPointF>& out);
    static bool IsSamePoint(QPointF a, QPointF b);
    static bool IsAdjcentPoint(QPointF a, QPointF b);
    uint32_t SetDelta(int curve, unsigned char save, bool toAll, bool allSenders);
    uint32_t SetAdjPoint(bool toAll, bool allSenders);
    void CopyCurrentToOthers();
    void MakeCurrent(int curve);
    static bool Hit(QPointF a, QPointF b);

    void DrawGridLines(class QPainter& p);
    void DrawRefrenceLine(QPainter& p);
    void DrawCurve(QPainter& p, int curve);
    void DrawBesizerLine(QPainter& p, int curve);
    void DrawPoint(QPainter& p, int curve);
    void DrawCoordinate(QPainter& p, QPointF point);

    CCustomLabel* m_pLabel = nullptr;
    QSlider* m_pSlider = nullptr;
    double m_x0 = 8;
    double m_y0 = 8;
    double m_w = 0;
    double m_h = 0;
    float m_fSmooth = 0.4f;
    int m_nCurCurve = 0;
    int m_nSelPoint = -1;
    bool m_bLocked = false;
    bool m_bToAll = false;
    bool m_bFirstPaint = true;
    int m_nSenderIndex = 0;
    // Index 4 is the reference diagonal.
    QList<QPointF> m_adjust[5];
    QList<QPointF> m_control[5];
    QList<QPointF> m_line[5];
    QList<QPointF> m_referenceLine;
};
