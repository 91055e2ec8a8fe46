#include "CalibrationData.h"

#include <algorithm>
#include <cmath>
#include <QVector>
#include <new>

#include "ColorCorrectData.h"
#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "IDeviceManager.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"

namespace {

constexpr uint32_t RC_SENDER_MISSING = 0xE0831222u;
constexpr int kMaxSide = 65535;  // the sets take their size as 16-bit values

S9WordCoef DiagonalWords(uint16_t level) {
    S9WordCoef m{};
    m.coef[0] = m.coef[4] = m.coef[8] = level;
    return m;
}

}  // namespace

CCalibrationData::CCalibrationData() : m_pColorCorrectData(new CColorCorrectData) {}

CCalibrationData::~CCalibrationData() {
    delete m_pColorCorrectData;
    delete[] m_pCopyBuf;
}

CColorCorrectCoef* CCalibrationData::GetColorCorrectCoef() {
    if (m_bChroma) return &m_chromaCoef;
    return &m_brightCoef;
}

int CCalibrationData::GetWidth() {
    return GetColorCorrectCoef()->GetWidth();
}

int CCalibrationData::GetHeight() {
    return GetColorCorrectCoef()->GetHeight();
}

uint32_t CCalibrationData::Init(int width, int height, bool seam) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return RC_NULL_OUTPUT;
    m_width = width;
    m_height = height;
    uint32_t rc = m_chromaCoef.AllocateCaliBuf(uint16_t(width), uint16_t(height));
    if (rc == RC_OK) rc = m_brightCoef.AllocateCaliBuf(uint16_t(width), uint16_t(height));
    if (rc == RC_OK && seam && !m_deseamCoef.ChangeWidthHeight(width, height))
        rc = RC_GENERAL_FAILURE;
    if (rc != RC_OK) {
        // Give back what was had: a half-sized set is no working data.
        m_chromaCoef.AllocateCaliBuf(0, 0);
        m_brightCoef.AllocateCaliBuf(0, 0);
        m_width = m_height = 0;
        return rc;
    }
    m_pColorCorrectData->m_scrnWidth = width;
    m_pColorCorrectData->m_scrnHeight = height;
    m_pColorCorrectData->Init();
    UpdateColorDatas();
    return RC_OK;
}

void CCalibrationData::UpdateColorDatas() {
    m_pColorCorrectData->m_curScanWndComponent = m_showColor;
    uint32_t argb = 0xFF000000u;
    if (m_showColor >= 0 && m_showColor <= 2)
        argb = 0xFFD03535u;
    else if (m_showColor >= 3 && m_showColor <= 5)
        argb = 0xFF56AD68u;
    else if (m_showColor >= 6 && m_showColor <= 8)
        argb = 0xFF5674ADu;
    m_pColorCorrectData->m_backColor = QColor::fromRgba(argb);
}

void CCalibrationData::SetChroma(bool chroma) {
    if (chroma == m_bChroma) return;
    m_showColor = 0;
    m_bChroma = chroma;
    UpdateColorDatas();
}

void CCalibrationData::SetShowColor(int index) {
    if (index < 0 || index == m_showColor) return;
    m_showColor = index;
    UpdateColorDatas();
}

void CCalibrationData::ResetData(float value) {
    const uint16_t level = (value < 0.0f || std::isnan(value))
                               ? uint16_t(0xFFFF)
                               : uint16_t(std::min(value, 1.0f) * 65535.0f);
    const int w = GetWidth(), h = GetHeight();
    if (w > 0 && h > 0) {
        if (m_bChroma) {
            m_chromaCoef.SetParam(0, 0, w, h, DiagonalWords(level), nullptr);
        } else {
            const S3WordCoef all{{level, level, level}};
            m_brightCoef.SetParam(0, 0, w, h, all);
        }
    }
    UpdateColorDatas();
}

bool CCalibrationData::SetValue(float value, EOperation op) {
    const QRect r = m_pColorCorrectData->m_rectSel;
    if (r.left() < 0 || r.top() < 0 || r.width() <= 0 || r.height() <= 0) return false;
    GetColorCorrectCoef()->AdjustComponentValue(m_showColor, r.left(), r.top(), r.width(),
                                                r.height(), value, op, nullptr);
    m_bDataModified = true;
    return true;
}

bool CCalibrationData::SetValue(float value, const QRect& r, EOperation op) {
    if (r.left() > r.right() || r.top() > r.bottom()) return false;
    GetColorCorrectCoef()->AdjustComponentValue(m_showColor, r.left(), r.top(), r.width(),
                                                r.height(), value, op, nullptr);
    m_bDataModified = true;
    return true;
}

float CCalibrationData::GetValue(int x, int y, int component) {
    if (component < 0) component = m_showColor;
    if (component > 8) return 0.0f;
    uint16_t word;
    if (m_bChroma)
        word = m_chromaCoef.GetParam(x, y, 0).coef[component];
    else
        word = m_brightCoef.GetParam(x, y).coef[component % 3];
    return float(word / 65535.0);
}

void CCalibrationData::SetParam(int x, int y, S9WordCoef value) {
    GetColorCorrectCoef()->SetParam(x, y, value);
}

S9WordCoef CCalibrationData::GetParam(int x, int y, int third) {
    return GetColorCorrectCoef()->GetParam(x, y, third);
}

void CCalibrationData::GetParamComponent(int component, int x, int y, int width, int height,
                                         float* out) {
    GetColorCorrectCoef()->GetParamComponent(component, x, y, width, height, out);
}

void CCalibrationData::SetParam(S9FloatCoef* m, float k) {
    if (m == nullptr) return;
    for (float& e : m->coef) e *= k;
    for (int i = 0; i < 9; ++i) {
        const float v = m->coef[i];
        if (!(v > 1.0f)) continue;
        const int c = i % 3;
        for (int r = 0; r < 3; ++r) m->coef[c + 3 * r] /= v;
    }
    for (int c = 0; c < 3; ++c) {
        const float sum = m->coef[c] + m->coef[c + 3] + m->coef[c + 6];
        if (sum > 1.0f)
            for (int r = 0; r < 3; ++r) m->coef[c + 3 * r] /= sum;
    }
}

bool CCalibrationData::IsCanCopyRegion() const {
    const QRect r = m_pColorCorrectData->m_rectSel;
    return r.left() >= 0 && r.top() >= 0 && r.width() > 0 && r.height() > 0;
}

bool CCalibrationData::CopyCoef() {
    delete[] m_pCopyBuf;
    m_pCopyBuf = nullptr;
    m_copySource = m_pColorCorrectData->m_rectSel;
    if (m_copySource.left() > m_copySource.right() || m_copySource.top() > m_copySource.bottom())
        return false;
    const size_t n = size_t(m_copySource.width()) * size_t(m_copySource.height());
    // The selection names pixels of the set: one larger than the whole set
    // is refused before any memory is sized by it.
    const size_t setSize = size_t(std::max(GetWidth(), 0)) * size_t(std::max(GetHeight(), 0));
    if (n > setSize) {
        m_copySource = QRect();
        return false;
    }
    m_pCopyBuf = new (std::nothrow) S9FloatCoef[n];
    if (m_pCopyBuf == nullptr) {
        // Too large to hold: nothing is left pending to paste.
        m_copySource = QRect();
        return false;
    }
    const S9FloatCoef identity{{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    std::fill(m_pCopyBuf, m_pCopyBuf + n, identity);
    m_bCopyInPlace = true;
    return true;
}

bool CCalibrationData::IsCanPastetoRegion() const {
    return m_copySource.left() <= m_copySource.right() &&
           m_copySource.top() <= m_copySource.bottom();
}

bool CCalibrationData::PasteCoef(int x, int y, QRect* out) {
    const QRect& s = m_copySource;
    if (x < 0 || y < 0 || s.left() < 0 || s.top() < 0 || s.width() <= 0 || s.height() <= 0)
        return false;
    const int w = GetWidth(), h = GetHeight();
    // A destination that starts off the set would name no pixel.
    if (x >= w || y >= h) return false;
    QRect dst;
    dst.setCoords(x, y, std::min(x + s.width() - 1, w - 1), std::min(y + s.height() - 1, h - 1));
    if (out != nullptr) *out = dst;
    CColorCorrectCoef* set = GetColorCorrectCoef();
    const int dw = dst.width(), dh = dst.height();
    if (y == s.top() && x > s.left())
        set->CopyParamAreaFromFrontFromRight(x, y, s.left(), s.top(), dw, dh);
    else if (y == s.top() && x < s.left())
        set->CopyParamAreaFromFront(x, y, s.left(), s.top(), dw, dh);
    else if (y > s.top())
        set->CopyParamAreaFromBack(x, y, s.left(), s.top(), dw, dh);
    else if (y < s.top())
        set->CopyParamAreaFromFront(x, y, s.left(), s.top(), dw, dh);
    m_bDataModified = true;
    m_pColorCorrectData->m_rectSel = dst;
    return true;
}

void CCalibrationData::ClearCopiedCoef() {
    m_copySource = QRect();
    delete[] m_pCopyBuf;
    m_pCopyBuf = nullptr;
}

void CCalibrationData::ApplySeamData() {
    CColorCorrectCoef* set = GetColorCorrectCoef();
    if (m_deseamCoef.GetWidth() != set->GetWidth() || m_deseamCoef.GetHeight() != set->GetHeight())
        return;
    set->ApplySeamDataToBuf(m_deseamCoef.GetBuf(0, 0), &m_deseamCoef);
}

void CCalibrationData::SetDeseamCoefValue(float value, const QRect& r, int op) {
    if (op < 0 || op > 4 || r.left() > r.right() || r.top() > r.bottom()) return;
    const int l = r.left(), t = r.top(), w = r.width(), h = r.height();
    switch (op) {
        case 0:
            m_deseamCoef.Add(value, l, t, w, h);
            break;
        case 1:
            m_deseamCoef.Sub(value, l, t, w, h);
            break;
        case 2:
            m_deseamCoef.Multi(value, l, t, w, h);
            break;
        case 3:
            m_deseamCoef.Divide(value, l, t, w, h);
            break;
        default:
            m_deseamCoef.Set(value, l, t, w, h);
            break;
    }
}

bool CCalibrationData::GetAreaSeamCoef(int x, int y, int width, int height, float* out) {
    if (out == nullptr || width <= 0 || height <= 0 || x < 0 || y < 0) return false;
    m_deseamCoef.GetAreaParam(x, y, width, height, out);
    return true;
}

bool CCalibrationData::SetAreaSeamCoef(int x, int y, int width, int height, const float* values) {
    if (values == nullptr || width <= 0 || height <= 0 || x < 0 || y < 0) return false;
    m_deseamCoef.Set(x, y, width, height, values);
    return true;
}

uint32_t CCalibrationData::ResetSeamDataToValue(int senderIndex, float value) {
    CSender* sender = g_pProjectData ? g_pProjectData->GetSender(senderIndex) : nullptr;
    if (sender == nullptr) return RC_SENDER_MISSING;
    if (!g_pProjectData->GetDemoModeEnable()) {
        IDeviceManager* manager = DevlogicDeviceManager();
        IReceiverOP* rcvOP = nullptr;
        if (manager != nullptr) {
            CDeviceManagerLock lock(manager);
            IDeviceSet* set = manager->GetCurDeviceSet();
            IDeviceOP* op = set ? set->GetDeviceOP() : nullptr;
            rcvOP = op ? op->GetReceiverOP() : nullptr;
        }
        if (rcvOP != nullptr && g_pRuntimeData != nullptr)
            rcvOP->SetCaliPrcID(g_pRuntimeData->GetSenderIDbyIndex(senderIndex, false));
    }
    const QRect bound = sender->GetBound();
    const uint32_t rc = Init(bound.right() + 1, bound.bottom() + 1, true);
    if (rc != RC_OK) return rc;
    const int w = GetWidth(), h = GetHeight();
    const S9FloatCoef m{{value, 0, 0, 0, value, 0, 0, 0, value}};
    QVector<S9FloatCoef> row(w, m);
    for (int y = 0; y < h; ++y) GetColorCorrectCoef()->SetParam(0, y, w, 1, row.data());
    return RC_OK;
}

void CCalibrationData::ClearModifiedRcv(uint32_t id) {
    if (id == 0xFFFFFFFFu)
        m_modifiedRcvs.clear();
    else
        m_modifiedRcvs.removeAll(id);
}

int CCalibrationData::GetNewPos(int a, int p, int c, int q) {
    const int E = p + a, T = q + c;
    int r = p;
    if (p <= q && T > E)
        r = a > c ? p + (T - E) + 1 : q - 1;
    else if (q < p && T <= E)
        r = a > c ? q - 1 : p + (T - E) + 1;
    return std::max(r, 1);
}

QRect CCalibrationData::GetRcvModuleRectByIndex(int index) const {
    return index >= 0 && index < m_rcvModuleRects.size() ? m_rcvModuleRects.at(index) : QRect();
}

bool CCalibrationData::GetRcvModuleFlagByIndex(int index) const {
    return index >= 0 && index < m_rcvModuleFlags.size() && m_rcvModuleFlags.at(index);
}

void CCalibrationData::ClearModuleFlag() {
    m_rcvModuleFlags.clear();
    m_rcvModuleAddrs.clear();
}

uint16_t CCalibrationData::GetModuleIndex(int index) const {
    return index >= 0 && index < m_rcvModuleAddrs.size() ? m_rcvModuleAddrs.at(index) : 0;
}

void CCalibrationData::CancelAllModuleSel() {
    m_moduleRects.clear();
    m_selectedModules.clear();
}

void CCalibrationData::CancelAllModuleReadBack() {
    m_readBackModules.clear();
    m_readBackModuleRects.clear();
}
