#include "DesignBackground.h"

#include <cmath>

#include "FenxData.h"
#include "RuntimeData.h"

namespace {
int RoundHalfAway(float v) {
    return static_cast<int>(v >= 0 ? v + 0.5f : v - 0.5f);
}

// The 48 wheel steps.
float ZoomStep(int i) {
    if (i < 10) return 0.010f + 0.005f * i;
    if (i < 15) return 0.05f + 0.01f * (i - 10);
    if (i < 20) return 0.10f + 0.02f * (i - 15);
    if (i < 26) return 0.20f + 0.05f * (i - 20);
    if (i < 31) return 0.5f + 0.1f * (i - 26);
    if (i < 36) return 1.0f + 0.2f * (i - 31);
    if (i < 42) return 2.0f + 0.5f * (i - 36);
    return 5.0f + (i - 42);
}
const int kZoomSteps = 48;

struct SPage {
    EInterfaceDlg dlg = enDeviceInfoDlg;
    EDesignSubDlg design = enSingleSenderLayout;
    EFeedstageSubDlg feed = enSingleSenderView;
    ESubViewDlg cali = enSingleProcessorView;
    ESubViewDlg blend = enSingleProcessorView;
};

SPage CurrentPage() {
    SPage p;
    const CRuntimeData* rt = GetRuntimeData();
    if (!rt) return p;
    p.dlg = rt->GetCurInterfaceDlg();
    p.design = rt->GetDesignSubDlg();
    p.feed = rt->GetFeedstageSubDlg();
    p.cali = rt->GetCalibrationSubDlg();
    p.blend = rt->GetBlendlineSubDlg();
    return p;
}
}  // namespace

void SBackgroundData::ResetViewScaling() {
    for (SViewScaling& v : viewScaling) {
        v.bInited = false;
        v.scaling = 1.0f;
        v.startPt = QPoint(0, 0);
    }
}

bool SBackgroundData::operator==(const SBackgroundData& o) const {
    for (int i = 0; i < DESIGN_VIEW_COUNT; ++i) {
        if (!(viewScaling[i] == o.viewScaling[i])) return false;
    }
    return gridSize == o.gridSize && senderIndex == o.senderIndex && portIndex == o.portIndex;
}

CDesignBackground::CDesignBackground() {
    m_backgroundData.SetToDefault();
    m_backgroundRecordData.SetToDefault();
}

CDesignBackground::CDesignBackground(const CDesignBackground& other)
    : m_backgroundData(other.m_backgroundData),
      m_backgroundRecordData(other.m_backgroundRecordData) {}

CDesignBackground& CDesignBackground::operator=(const CDesignBackground& other) {
    m_backgroundData = other.m_backgroundData;
    m_backgroundRecordData = other.m_backgroundRecordData;
    return *this;
}

int CDesignBackground::GetCurScalingIndex() const {
    const SPage p = CurrentPage();
    switch (p.dlg) {
        case enLayoutDesignDlg:
            return p.design == enMultiSendersLayout ? 1 : 0;
        case enBlendlineDlg:
            return p.blend == enMultiProcessorsView ? 3 : 2;
        case enFeedstageDlg:
            switch (p.feed) {
                case enSingleSenderView:
                    return 4;
                case enSenderPresetView:
                    return 5;
                case enSignalOutputSetView:
                    return 6;
                case enCutSetDlgView:
                    return 11;
                default:
                    return 0;
            }
        case enCalibrationDlg:
            return p.cali == enMultiProcessorsView ? 8 : 7;
        case enColorBrightDlg:
            return 9;
        case enMonitorDlg:
            return 10;
        default:
            return 0;
    }
}

QSize CDesignBackground::GetBackgroundMaxSize() const {
    const SPage p = CurrentPage();
    if ((p.dlg == enLayoutDesignDlg && p.design == enMultiSendersLayout) ||
        (p.dlg == enCalibrationDlg && p.cali == enMultiProcessorsView) ||
        (p.dlg == enBlendlineDlg && p.blend == enMultiProcessorsView))
        return QSize(131072, 16384);
    return QSize(32768, 16384);
}

float CDesignBackground::GetViewScaling(bool* inited) const {
    if (inited) *inited = Cur().bInited;
    return Cur().scaling;
}

QPoint CDesignBackground::GetViewStartPt(bool* inited) const {
    if (inited) *inited = Cur().bInited;
    return Cur().startPt;
}

bool CDesignBackground::SetViewStartPt(QPoint point, bool, QSize) {
    const QPoint p(qMax(0, point.x()), qMax(0, point.y()));
    SViewScaling& v = Cur();
    if (v.startPt == p) return false;
    v.startPt = p;
    m_designBackScalingRecord.ScalingRecordClear();
    return true;
}

void CDesignBackground::SetClientRect(int index, QRect rect) {
    if (index < 0 || index >= DESIGN_VIEW_COUNT) return;
    m_backgroundData.viewScaling[index].clientRt = rect;
}

bool CDesignBackground::GetLockLeftTopScaling() {
    const bool on = m_bLockLeftTopScaling;
    m_bLockLeftTopScaling = false;
    return on;
}

float CDesignBackground::LowerBound() const {
    const QRect c = Cur().clientRt;
    const QSize max = GetBackgroundMaxSize();
    const float cw = static_cast<float>(c.right() - c.left() + 1);
    const float ch = static_cast<float>(c.bottom() - c.top() + 1);
    return qMax(cw / max.width(), ch / max.height());
}

bool CDesignBackground::ViewScalingValid(float& scaling) const {
    const float m = LowerBound();
    if (scaling < m - 0.0001f) {
        scaling = m;
        return false;
    }
    return true;
}

// Brings one coordinate of the view start back into 0..max; true when it moved.
static bool ClampCoordinate(int& value, int max) {
    if (value > max) {
        value = max;
        return true;
    }
    if (value < 0) {
        value = 0;
        return true;
    }
    return false;
}

bool CDesignBackground::ViewStartPtValid(QPoint& point, float scaling) const {
    if (scaling <= 0) return false;
    const QRect c = Cur().clientRt;
    const QSize max = GetBackgroundMaxSize();
    const int maxX = max.width() - static_cast<int>((c.right() - c.left() + 1) / scaling);
    const int maxY = max.height() - static_cast<int>((c.bottom() - c.top() + 1) / scaling);
    const bool changedX = ClampCoordinate(point.rx(), maxX);
    const bool changedY = ClampCoordinate(point.ry(), maxY);
    return changedX || changedY;
}

QPoint CDesignBackground::GetFixPointerStart(float scaling, QPoint anchor) const {
    const SViewScaling& v = Cur();
    const float cur = v.scaling;
    const float x = v.startPt.x() + anchor.x() / cur - anchor.x() / scaling;
    const float y = v.startPt.y() + anchor.y() / cur - anchor.y() / scaling;
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

bool CDesignBackground::SetViewScaling(float s, QPoint anchor) {
    const SPage p = CurrentPage();
    if (p.dlg == enLayoutDesignDlg && (p.design == enSenderTypeInfo || p.design == enBackupSenders))
        return false;
    if (p.dlg == enFeedstageDlg && p.feed != enSingleSenderView && p.feed != enCutSetDlgView &&
        p.feed != enSignalOutputSetView)
        return false;
    SViewScaling& v = Cur();
    v.bInited = true;
    if (v.scaling - 0.00001f <= s && s <= v.scaling + 0.00001f) return false;
    const float m = LowerBound();
    if (s < m - 0.0001f) s = m;
    if (s <= 0) return false;  // only with an empty client rectangle; would divide by zero
    if (anchor.x() < 0 || anchor.y() < 0) {
        v.scaling = s;
        ViewStartPtValid(v.startPt, s);
        m_designBackScalingRecord.ScalingRecordClear();
        return true;
    }
    const float old = v.scaling;
    const QPoint fixed = GetFixPointerStart(s, anchor);
    if (s > old) {
        QPoint start;
        if (!m_designBackScalingRecord.ScalingRecordGet(s, start)) start = fixed;
        v.scaling = s;
        v.startPt = start;
        ViewStartPtValid(v.startPt, s);
        return true;
    }
    if (s < old) {
        QPoint n = fixed;
        const bool clamped = ViewStartPtValid(n, s);
        if (clamped) m_designBackScalingRecord.ScalingRecordAdd(old, v.startPt);
        v.scaling = s;
        v.startPt = n;
        return true;
    }
    return true;
}

bool CDesignBackground::MouseScalingModify(bool zoomIn, QPoint anchor) {
    const float cur = Cur().scaling;
    float step = -1;
    if (zoomIn) {
        for (int i = 0; i < kZoomSteps; ++i) {
            if (ZoomStep(i) > cur + 0.001f) {
                step = ZoomStep(i);
                break;
            }
        }
    } else {
        for (int i = 0; i + 1 < kZoomSteps; ++i) {
            if (ZoomStep(i + 1) > cur - 0.001f) {
                step = ZoomStep(i);
                break;
            }
        }
    }
    if (step < 0) return false;
    SetViewScaling(step, anchor);
    return true;
}

float CDesignBackground::FitFactor(QSize client, QSize content, int margin) {
    for (int k = 100; k >= 2; --k) {
        const float f = k / 100.0f;
        if (client.width() / f > margin / f + content.width() &&
            client.height() / f > margin / f + content.height())
            return f;
    }
    return -1;
}

bool CDesignBackground::SetAdaptiveScaling(QSize client, QSize content, int margin) {
    const float f = FitFactor(client, content, margin);
    if (f < 0) return false;
    SetViewScaling(f, QPoint(-1, -1));
    m_designBackScalingRecord.ScalingRecordClear();
    return true;
}

bool CDesignBackground::NewProSetAdeptScaling(QSize content, int margin) {
    CRuntimeData* rt = GetRuntimeData();
    if (!rt) return false;
    const EInterfaceDlg page = rt->GetCurInterfaceDlg();
    const EDesignSubDlg sub = rt->GetDesignSubDlg();
    rt->SetDesignSubDlg(enSingleSenderLayout);
    for (int i = 0; i < enInterfaceCount; ++i) {
        rt->SetCurInterfaceDlg(static_cast<EInterfaceDlg>(i));
        const QRect c = Cur().clientRt;
        const float f =
            FitFactor(QSize(c.right() - c.left() + 1, c.bottom() - c.top() + 1), content, margin);
        if (f > 0) {
            SetViewScaling(f, QPoint(-1, -1));
            m_designBackScalingRecord.ScalingRecordClear();
        }
    }
    rt->SetCurInterfaceDlg(page);
    rt->SetDesignSubDlg(sub);
    return true;
}

bool CDesignBackground::WholePixelToViewPixel(QPoint p, QPoint* out) const {
    if (!out) return true;
    const SViewScaling& v = Cur();
    out->setX(RoundHalfAway(static_cast<float>(p.x() - v.startPt.x()) * v.scaling));
    out->setY(RoundHalfAway(static_cast<float>(p.y() - v.startPt.y()) * v.scaling));
    return true;
}

bool CDesignBackground::WholePixelToViewPixel(QPointF p, QPointF* out) const {
    if (!out) return true;
    const SViewScaling& v = Cur();
    *out = QPointF((p.x() - v.startPt.x()) * static_cast<double>(v.scaling),
                   (p.y() - v.startPt.y()) * static_cast<double>(v.scaling));
    return true;
}

bool CDesignBackground::WholePixelToViewPixel(QRect r, QRect* out) const {
    if (!out) return true;
    QPoint lt, rb;
    WholePixelToViewPixel(r.topLeft(), &lt);
    WholePixelToViewPixel(r.bottomRight(), &rb);
    *out = QRect(lt, rb);
    return true;
}

bool CDesignBackground::WholePixelToViewPixel(int v, int* out) const {
    if (out) *out = RoundHalfAway(static_cast<float>(v) * Cur().scaling);
    return true;
}
