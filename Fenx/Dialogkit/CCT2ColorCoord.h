#pragma once
// Colour temperature and CIE 1931 chromaticity, 4000 K to 25000 K: the CIE
// daylight locus one way, the correlated temperature by interpolation in a
// table of daylight-locus points in the CIE 1960 uv plane the other way.
#include <QPointF>
#include <QVector>

#include "DialogkitExport.h"

struct sCIE1931 {
    float urd = 0.0f;  // mired, 1e6 / T
    int cct = 0;       // kelvin
    double x = 0.0;
    double y = 0.0;
    double u = 0.0;
    double v = 0.0;
};

// Open interval of McCamy's n = (x - 0.3320) / (0.1858 - y).
struct SFloatArea {
    float low = 0.0f;
    float high = 0.0f;
};

class DIALOGKIT_EXPORT CCCT2ColorCoord {
public:
    CCCT2ColorCoord();

    bool CCTtoColorCoord(float T, QPointF* xy, bool bPrecise) const;
    static bool isCCTInRange(float T);
    // Writes *T whenever the point has a temperature at all.
    bool TriangAlgCalcRelativeCCT(QPointF xy, float* T, bool bPrecise) const;
    bool isCoordInArea(const QPointF& xy) const;
    static void ColorCoordXYtoUV(QPointF xy, QPointF* uv);
    bool SearchNearestTwoPoint(QPointF uv, sCIE1931* two) const;
    float TriangCalUrd(QPointF uv, sCIE1931* two) const;

    void CalcColorGamut();
    bool AreaSolve(float T);
    void CalDivArea(QVector<float>& roots, float T) const;
    static float Solvef(float n, float T);
    bool SolveCrest();
    bool isSearchNewArea(int i, float T) const;
    static void SearchNewArea(float start, float step, float* out, float T);
    static float Solveff(float n);
    static float CalcUrd(int T);
    void ColorCoordTables();

    const QVector<SFloatArea>& Areas() const { return m_vecAreas; }
    const QVector<sCIE1931>& Table() const { return m_sColorCoordTables; }

private:
    static void Daylight(double T, float& x, float& y);

    QVector<sCIE1931> m_sColorCoordTables;
    QVector<float> m_vecCrest;
    QVector<float> m_vecBracket;
    QVector<SFloatArea> m_vecAreas;
};
