#pragma once
// Zoom and scroll state of the twelve design views, and the conversion from
// canvas pixels to view pixels.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include "DesignBackScalingRecord.h"
#include "FenxDataExport.h"

constexpr int DESIGN_VIEW_COUNT = 12;

struct SViewScaling {
    bool bInited = false;
    float scaling = 1.0f;
    QPoint startPt{0, 0};
    QRect clientRt{0, 0, 1920, 1080};
    bool operator==(const SViewScaling& o) const {
        return bInited == o.bInited && scaling == o.scaling && startPt == o.startPt &&
               clientRt == o.clientRt;
    }
};

struct SBackgroundData {
    SViewScaling viewScaling[DESIGN_VIEW_COUNT];
    QSize gridSize{64, 64};
    int senderIndex = -1;
    int portIndex = -1;

    void SetToDefault() { *this = SBackgroundData(); }
    void ResetViewScaling();
    bool operator==(const SBackgroundData& o) const;
};

class FENXDATA_EXPORT CDesignBackground {
public:
    CDesignBackground();
    CDesignBackground(const CDesignBackground& other);
    CDesignBackground& operator=(const CDesignBackground& other);
    virtual ~CDesignBackground() = default;

    int GetCurScalingIndex() const;
    QSize GetBackgroundMaxSize() const;
    void ResetViewScaling() { m_backgroundData.ResetViewScaling(); }
    float GetViewScaling(bool* inited) const;
    QPoint GetViewStartPt(bool* inited) const;
    bool SetViewStartPt(QPoint point, bool, QSize);
    QRect GetClientRect() const { return Cur().clientRt; }
    void SetClientRect(int index, QRect rect);
    void SetLockLeftTopScaling(bool on) { m_bLockLeftTopScaling = on; }
    bool GetLockLeftTopScaling();

    bool SetViewScaling(float scaling, QPoint anchor);
    bool MouseScalingModify(bool zoomIn, QPoint anchor);
    bool SetAdaptiveScaling(QSize client, QSize content, int margin);
    bool NewProSetAdeptScaling(QSize content, int margin);
    bool ViewScalingValid(float& scaling) const;
    bool ViewStartPtValid(QPoint& point, float scaling) const;
    QPoint GetFixPointerStart(float scaling, QPoint anchor) const;

    bool WholePixelToViewPixel(QPoint p, QPoint* out) const;
    bool WholePixelToViewPixel(QPointF p, QPointF* out) const;
    bool WholePixelToViewPixel(QRect r, QRect* out) const;
    bool WholePixelToViewPixel(int v, int* out) const;

    const CDesignBackScalingRecord& GetScalingRecord() const { return m_designBackScalingRecord; }

private:
    SViewScaling& Cur() { return m_backgroundData.viewScaling[GetCurScalingIndex()]; }
    const SViewScaling& Cur() const { return m_backgroundData.viewScaling[GetCurScalingIndex()]; }
    float LowerBound() const;
    // First fitting factor from 1.00 down to 0.02, or a negative value.
    static float FitFactor(QSize client, QSize content, int margin);

    CDesignBackScalingRecord m_designBackScalingRecord;
    SBackgroundData m_backgroundData;
    SBackgroundData m_backgroundRecordData;
    bool m_bLockLeftTopScaling = false;
};
