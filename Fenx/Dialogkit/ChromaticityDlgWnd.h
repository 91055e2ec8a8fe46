#pragma once
// The CIE 1931 xy chromaticity chart: the visible-colour region with its
// outline, a grid, the daylight locus and any number of chroma groups whose
// points can be dragged under the visible-region and white-point rules.
#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRect>
#include <QVector>
#include <QWidget>

#include "ChromaGroupInfo.h"
#include "DialogkitExport.h"
#include "PointEx.h"

class CChromaGamutInterpolation;
class CCCT2ColorCoord;
class CChromaGamutThread;
class QPainter;

// One background slot.
struct SWndBitmap {
    int nType = -1;
    int nWidth = 0;
    int nHeight = 0;
    QImage* pImage = nullptr;  // owned; null until rendered
    bool bRendered = false;
};

class DIALOGKIT_EXPORT CChromaticityDlgWnd : public QWidget {
    Q_OBJECT
public:
    explicit CChromaticityDlgWnd(QWidget* parent = nullptr);
    ~CChromaticityDlgWnd() override;

    // Group table, keyed by non-negative indexes in ascending order.
    bool AddChromaGroupByIndex(int index, SChromaGroupInfo info);
    // A visible, named gamut triangle through points 0 to 2 with white point
    // 3, drawn in its own colour; editable makes all four points draggable,
    // markers shows the primaries' points and white the white point's.
    static SChromaGroupInfo GamutGroup(const CPointEx<float> (&points)[4], const QColor& line,
                                       int penStyle, bool editable, bool markers, bool white,
                                       const QString& name);
    bool RemoveChromaGroupByIndex(int index);
    SChromaGroupInfo* GetChromaGroupByIndex(int index);
    bool SetChromaGroupByIndex(int index, SChromaGroupInfo info);
    void ReleaseChromaData();

    void SetWndType(int type);
    // Slots 0 to 4 store the size and render at once; -1 renders the
    // widget-size image.
    void SetWndData(int type, int width, int height);
    void SetBackgroundColor(const QColor& color);
    void SetGridLineAlpha(int alpha);
    // Width and height above 100; smaller sizes are ignored.
    void SetSize(int width, int height);
    void SetNearstPoint(QPointF xy);

    // Constrained moves and checks; results in the stored nearest point
    // unless an output is given.
    bool GetCIEIntersection(const QList<CPointEx<float> >& polygon, CPointEx<float> a,
                            CPointEx<float> b, CPointEx<float>& out);
    bool GetNearestPoint(CPointEx<float> white, CPointEx<float> moved, CPointEx<float> other1,
                         CPointEx<float> other2);
    bool GetNearestPoint2(CPointEx<float> white, CPointEx<float> moved, CPointEx<float> other1,
                          CPointEx<float> other2, CPointEx<float>& out);
    bool GetWhiteIntersection(SChromaGroupInfo* group, CPointEx<float> white);
    bool GetFeasibleRegionNearstPoint(QList<CPointEx<float> >& region, CPointEx<float>& point);
    bool GetFeasibleRegionNearstPoint2(QList<CPointEx<float> >& region, CPointEx<float>& point);
    bool IsPointInRegion(SChromaGroupInfo* group, int index);
    bool ReCalRGB(SChromaGroupInfo* group, int index);
    bool ReCalCMY(SChromaGroupInfo* group);

    // Renders background type 0 to 4 or -1.
    void GetChromaticityBmp(int type);
    // Coverage of group 512 by group 768 in percent, or -1.
    int CalcRatio();

    // Overlay geometry: chromaticity to pixel and back.
    QPointF ToPixel(const CPointEx<float>& xy) const;
    CPointEx<float> ToChroma(const QPointF& pixel) const;
    float XMargin() const { return m_fXMargin; }
    float YMargin() const { return m_fYMargin; }
    float Scale() const { return m_fScale; }
    const QVector<QPointF>& LocusPixels() const { return m_locusPixels; }
    const QImage* SlotImage(int type) const;
    QPointF NearestPoint() const { return m_nearestPoint; }
    int CurrentGroupIndex() const { return m_nCurGroup; }
    int CurrentPointIndex() const { return m_nCurPoint; }
    // Legend entries in drawing order.
    QStringList LegendTexts();

    float m_fLegendScale = 1.0f;

    // The palette of groups without a colour of their own.
    static const uint8_t g_colorRed[9];
    static const uint8_t g_colorGreen[9];
    static const uint8_t g_colorBlue[9];

signals:
    void OnPositionChangeSignal(int group, int point, bool& accepted);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw(QPainter& painter);
    void DrawBorder(QPainter& painter);
    void DrawHexCoorDialog(QPainter& painter);
    void DrawTipsString(QPainter& painter);
    void DrawCrossLine(QPainter& painter);
    void DrawCCTLine(QPainter& painter);
    void DrawCCTLineString(QPainter& painter, float unused, QPointF position, int temperature);
    void DrawChromTriangle(QPainter& painter);
    void DrawChromNote(QPainter& painter);
    bool HitTest(const QPoint& position, int& group, int& point) const;
    bool LimitToRegion(QList<CPointEx<float> >& region, CPointEx<float>& point, bool fromCentre);
    void CalcCurrentPoint(const QPointF& position, SChromaGroupInfo* group);
    bool InLocusPixels(float px, float py) const;
    bool InLocus(const CPointEx<float>& xy) const;
    const QList<CPointEx<float> >& Locus();

    int m_nWndType = -1;
    int m_nWidth = 0;
    int m_nHeight = 0;
    QRect m_rcDraw;
    float m_fXMargin = 25;
    float m_fYMargin = 25;
    float m_fScale = 500;
    QColor m_bkColor = QColor(50, 50, 50);
    int m_nGridAlpha = 120;
    int m_nCurGroup = -1;
    int m_nCurPoint = -1;
    bool m_bDraggable = true;
    bool m_bPressed = false;
    bool m_bDragging = false;
    QPoint m_mousePos;
    QPointF m_nearestPoint;
    bool m_bWndBmpPending = true;
    QVector<QPointF> m_locusPixels;
    QVector<float> m_locusPixX, m_locusPixY;
    CChromaGamutInterpolation* m_pInterpolation = nullptr;
    CCCT2ColorCoord* m_pCCT = nullptr;
    CChromaGamutThread* m_pThread = nullptr;
    QMap<int, SChromaGroupInfo*> m_groups;
    SWndBitmap m_slots[5];
    SWndBitmap m_wndBitmap;
};
