/*
 * Holds the chart's state: the table of chroma groups, the background slots and the mapping
 * between xy and pixels. SetSize derives margins, scale and the pixel outline of the locus, which
 * ToPixel, ToChroma and InLocusPixels then read, so it has to run before they give useful results.
 * Groups are heap copies owned by the table, and the painting code reads and partly writes them
 * through the same pointers. Points are tested against the locus either in xy through InLocus or
 * in widget pixels through InLocusPixels.
 */
#include "ChromaticityDlgWnd.h"

#include <algorithm>
#include <cmath>

#include "CCT2ColorCoord.h"
#include "ChromaGamutInterpolation.h"
#include "ChromaGamutThread.h"
#include "EvenOdd.h"

// The three arrays are read at the same index to form one colour: index 5 gives (165, 42, 42).
const uint8_t CChromaticityDlgWnd::g_colorRed[9] = {255, 0, 0, 255, 0, 165, 255, 255, 138};
const uint8_t CChromaticityDlgWnd::g_colorGreen[9] = {0, 255, 0, 255, 255, 42, 0, 153, 43};
const uint8_t CChromaticityDlgWnd::g_colorBlue[9] = {0, 0, 255, 0, 255, 42, 255, 0, 226};

CChromaticityDlgWnd::CChromaticityDlgWnd(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    m_pInterpolation = new CChromaGamutInterpolation;
    m_pCCT = new CCCT2ColorCoord;
    m_pThread = new CChromaGamutThread(this);
    m_pThread->SetChromaticityDlgWnd(this);
    // RunOver is emitted on the worker thread, but this object is the context, so the lambda runs
    // on the GUI thread, where waiting for the worker cannot block the worker itself.
    connect(m_pThread, &CChromaGamutThread::RunOver, this, [this]() {
        m_pThread->quit();
        m_pThread->wait();
    });
    const int n = m_pInterpolation->GetQPointFData()->size();
    // SetSize writes these arrays by locus index without resizing them, so their length must match
    // the hull's from here on.
    m_locusPixels.fill(QPointF(0, 0), n);
    m_locusPixX.fill(0.0f, n);
    m_locusPixY.fill(0.0f, n);
}

CChromaticityDlgWnd::~CChromaticityDlgWnd() {
    delete m_pInterpolation;
    delete m_pCCT;
    ReleaseChromaData();
    // The thread is missing here because it is a child of this widget, and Qt deletes it with its
    // parent.
    for (SWndBitmap& slot : m_slots) delete slot.pImage;
    delete m_wndBitmap.pImage;
}

SChromaGroupInfo CChromaticityDlgWnd::GamutGroup(const CPointEx<float> (&points)[4],
                                                 const QColor& line, int penStyle, bool editable,
                                                 bool markers, bool white, const QString& name) {
    SChromaGroupInfo info;
    for (int c = 0; c < 4; ++c) info.SetPoint(c, points[c]);
    info.bRedEditable = info.bGreenEditable = info.bBlueEditable = info.bWhiteEditable = editable;
    info.cRed = uint8_t(line.red());
    info.cGreen = uint8_t(line.green());
    info.cBlue = uint8_t(line.blue());
    info.nPenStyle = penStyle;
    info.fLineWidth = 1;
    // Marks the colour as the group's own, so that drawing does not replace it with a palette
    // entry.
    info.bCustomColor = true;
    info.bVisible = true;
    info.bShowRed = info.bShowGreen = info.bShowBlue = markers;
    info.bShowWhite = white;
    info.bRGBMode = true;
    info.bShowNote = true;
    info.strNote = name;
    return info;
}

bool CChromaticityDlgWnd::AddChromaGroupByIndex(int index, SChromaGroupInfo info) {
    // An index already in use is refused rather than overwritten, which would leak the stored
    // group.
    if (index < 0 || m_groups.contains(index)) return false;
    info.nIndex = index;
    m_groups.insert(index, new SChromaGroupInfo(info));
    return true;
}

bool CChromaticityDlgWnd::RemoveChromaGroupByIndex(int index) {
    if (index < 0 || !m_groups.contains(index)) return false;
    // Pointers obtained earlier from GetChromaGroupByIndex for this index dangle after this.
    delete m_groups.take(index);
    return true;
}

SChromaGroupInfo* CChromaticityDlgWnd::GetChromaGroupByIndex(int index) {
    if (index < 0) return nullptr;
    return m_groups.value(index, nullptr);
}

bool CChromaticityDlgWnd::SetChromaGroupByIndex(int index, SChromaGroupInfo info) {
    if (index < 0) return false;
    SChromaGroupInfo* stored = m_groups.value(index, nullptr);
    if (stored == nullptr) return AddChromaGroupByIndex(index, info);
    // The stored object is overwritten in place, so pointers to it stay valid; the key wins over
    // whatever index the caller left in info.
    info.nIndex = index;
    *stored = info;
    return true;
}

void CChromaticityDlgWnd::ReleaseChromaData() {
    qDeleteAll(m_groups);
    m_groups.clear();
}

void CChromaticityDlgWnd::SetWndType(int type) {
    m_nWndType = type;
}

void CChromaticityDlgWnd::SetWndData(int type, int width, int height) {
    if (type >= 0 && type < 5) {
        m_slots[type].nType = type;
        m_slots[type].nWidth = width;
        m_slots[type].nHeight = height;
    }
    GetChromaticityBmp(type);
}

void CChromaticityDlgWnd::SetBackgroundColor(const QColor& color) {
    m_bkColor = color;
    update();
}

void CChromaticityDlgWnd::SetGridLineAlpha(int alpha) {
    m_nGridAlpha = std::clamp(alpha, 0, 255);
}

void CChromaticityDlgWnd::SetSize(int width, int height) {
    if (width <= 100 || height <= 100) return;
    m_nWidth = width;
    m_nHeight = height;
    // The corners of a QRect are inclusive, so width - 1 and height - 1 give exactly width by
    // height pixels.
    m_rcDraw = QRect(QPoint(0, 0), QPoint(width - 1, height - 1));
    m_fXMargin = width / 30.0f + 10;
    m_fYMargin = height / 30.0f + 10;
    m_fScale = std::min((height - 2 * m_fYMargin) / 0.8f, (width - 2 * m_fXMargin) / 0.9f);
    const QVector<QPointF>& locus = *m_pInterpolation->GetQPointFData();
    for (int i = 0; i < locus.size(); ++i) {
        const QPointF p = ToPixel(
            CPointEx<float>(static_cast<float>(locus[i].x()), static_cast<float>(locus[i].y())));
        m_locusPixels[i] = p;
        m_locusPixX[i] = static_cast<float>(p.x());
        m_locusPixY[i] = static_cast<float>(p.y());
    }
}

void CChromaticityDlgWnd::SetNearstPoint(QPointF xy) {
    m_nearestPoint = xy;
}

QPointF CChromaticityDlgWnd::ToPixel(const CPointEx<float>& xy) const {
    // Pixel y grows downwards while chroma y grows upwards, hence the subtraction. With height
    // 600, margins of 30 and scale 600, (0.5, 0.5) lands on (330, 270); ToChroma is the inverse
    // and has to change together with this.
    return QPointF(m_fXMargin + xy.m_x * m_fScale, m_nHeight - m_fYMargin - xy.m_y * m_fScale);
}

CPointEx<float> CChromaticityDlgWnd::ToChroma(const QPointF& pixel) const {
    return CPointEx<float>(static_cast<float>((pixel.x() - m_fXMargin) / m_fScale),
                           static_cast<float>((m_nHeight - m_fYMargin - pixel.y()) / m_fScale));
}

const QImage* CChromaticityDlgWnd::SlotImage(int type) const {
    // The image stays owned by the slot and is deleted when GetChromaticityBmp next runs for that
    // type, so the pointer must not be kept.
    if (type >= 0 && type < 5) return m_slots[type].pImage;
    if (type == -1) return m_wndBitmap.pImage;
    return nullptr;
}

bool CChromaticityDlgWnd::InLocusPixels(float px, float py) const {
    const int n = m_locusPixX.size();
    for (int i = 0; i < n; ++i)
        if (std::fabs(px - m_locusPixX[i]) < 0.0001f && std::fabs(py - m_locusPixY[i]) < 0.0001f)
            return true;
    const float* xs = m_locusPixX.constData();
    const float* ys = m_locusPixY.constData();
    return EvenOddInside(
        n, [xs](int i) { return xs[i]; }, [ys](int i) { return ys[i]; }, px, py);
}

bool CChromaticityDlgWnd::InLocus(const CPointEx<float>& xy) const {
    return m_pInterpolation->IsPointInCIEPolygon(QPointF(xy.m_x, xy.m_y));
}

const QList<CPointEx<float> >& CChromaticityDlgWnd::Locus() {
    return m_pInterpolation->GetData();
}
