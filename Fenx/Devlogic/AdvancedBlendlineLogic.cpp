/*
 * Converts soft-edge codes to brightness factors and back, and moves rectangles of such codes
 * between the program and one receiving card. Reads and writes both refresh the device pointers
 * through UpdateInterface, adjust the rectangle to an even left column, then go to the demo data
 * or to Transfer. Transfer cuts the rectangle with Bands and issues one request per band, stopping
 * at the first failure. Rectangles are inclusive on all four sides and their codes lie row by row
 * without gaps, so a buffer holds width times height bytes.
 */
#include "AdvancedBlendlineLogic.h"
#include "DeviceSetUse.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "CaliLogicCommon.h"
#include "ConfigData.h"
#include "DemoReceiverData.h"
#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "HwReceiverParamDefine.h"
#include "IDeviceManager.h"
#include "IReceiverOP.h"
#include "Port.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "TileSet.h"

using calilogic::IsDemo;

namespace {

// The size a request aims at, not a hard limit: a row wider than this still goes out as one
// request.
constexpr int kBandCodes = 1024;

}  // namespace

CAdvancedBlendlineLogic::CAdvancedBlendlineLogic()
    : m_pRefreshContext(std::make_unique<QObject>()),
      m_sleep([](int ms) { QThread::msleep(unsigned(ms)); }) {
    // moveToThread has to be called from the thread the object lives in, which holds here because
    // it was created just above. Without an application object it stays in the creating thread.
    if (QCoreApplication* app = QCoreApplication::instance())
        m_pRefreshContext->moveToThread(app->thread());
}

// The code is an offset from 128 in steps of 1/256: 1 gives 129/256, about 0.504, and 254 gives
// 382/256, about 1.492. By the formula 255 would give 383/256, so it is caught beforehand.
float CAdvancedBlendlineLogic::GetFloatBlendlineValue(unsigned char code) {
    if (code == 0) return 0.0f;
    if (code == 128 || code == 255) return 1.0f;
    return (float(code) + 128.0f) / 256.0f;
}

unsigned char CAdvancedBlendlineLogic::GetByteBlendlineValue(float v) {
    if (!(v >= 1.1920929e-7f)) return 0;  // also NaN
    if (v < 0.5038999f) return 1;
    if (v > 0.9999999f && v < 1.0000001f) return 128;
    if (v > 1.4919999f) return 254;
    const float t = v * 256.0f - 128.0f;
    return static_cast<unsigned char>(int(t >= 0.0f ? t + 0.5f : t - 0.5f) & 0xFF);
}

// Scales in factors, not in codes: 128 raised by 10 percent is 1.1 and becomes 154, lowered by 10
// percent it is 0.9 and becomes 102. A code of 0 has factor 0 and could never grow by scaling, so
// a raise lifts it to 1 first.
unsigned char CAdvancedBlendlineLogic::SoftValueModify(float percent, unsigned char code) {
    if (code == 0) return percent > 0.01f ? 1 : 0;
    return GetByteBlendlineValue((1.0f + percent / 100.0f) * GetFloatBlendlineValue(code));
}

// Zero, negative and NaN values give 0; the rest are clamped before rounding, so 0.1 becomes 1 and
// 2.0 becomes 254.
unsigned char CAdvancedBlendlineLogic::DemoSeamCode(float value) {
    if (!(value >= 1.1920929e-7f)) return 0;
    const double v = std::min(std::max(double(value), 129.0 / 256.0), 382.0 / 256.0);
    const double t = v * 256.0 - 128.0;
    const int code = int(t >= 0.0 ? t + 0.5 : t - 0.5);
    return code == 255 ? 128 : static_cast<unsigned char>(code & 0xFF);
}

std::vector<SBlendlineBand> CAdvancedBlendlineLogic::Bands(int top, int width, int height) {
    std::vector<SBlendlineBand> out;
    if (width <= 0 || height <= 0) return out;
    const int64_t n = int64_t(width) * height;
    const int bottom = top + height - 1;
    // A single row goes whole: a row is never split.
    if (n <= kBandCodes || height == 1) {
        out.push_back({top, bottom, 0});
        return out;
    }
    // Up to two bands' worth is halved by rows: 64 x 30 from row 0 gives rows 0-14 at offset 0 and
    // rows 15-29 at offset 960. The height is at least 2 here, so neither half is empty.
    if (n <= 2 * kBandCodes) {
        const int half = height / 2;
        out.push_back({top, top + half - 1, 0});
        out.push_back({top + half, bottom, size_t(half) * size_t(width)});
        return out;
    }
    // B is the number of codes per band and stays a multiple of the width. 128 x 64 divides evenly
    // into 8 bands of 1024; 60 x 40 is 2400 codes, and 2400 / 3 = 800 is cut down to 780, which is
    // 13 rows.
    const int64_t k = n / kBandCodes;
    int64_t B;
    if (n % kBandCodes == 0 && (n / k) % width == 0)
        B = n / k;
    else
        B = (n / (k + 1)) / width * width;
    // Rows wider than a band go one row per request.
    if (B < width) B = width;
    const int64_t rows = B / width;
    // The last band takes what is left: for 60 x 40 from row 0 the fourth band is row 39 alone, at
    // offset 2340.
    for (int64_t i = 0; i * B < n; ++i) {
        const int first = int(top + i * rows);
        const int last = int(std::min<int64_t>(first + rows - 1, bottom));
        out.push_back({first, last, size_t(i * B)});
    }
    return out;
}

bool CAdvancedBlendlineLogic::NormalDisplay() {
    // Only the user-interface thread looks at the settings; the send task
    // goes by what was read there last.
    const QCoreApplication* app = QCoreApplication::instance();
    const bool gui = app == nullptr || QThread::currentThread() == app->thread();
    if (gui && !m_normalPin && g_pConfigData != nullptr)
        m_bNormalDisplay = g_pConfigData->IsShowNormalBlendline();
    return m_bNormalDisplay;
}

// Fetches the device pointers afresh, so call it before each use of m_pRcvOP. In demo mode it
// succeeds without touching them, which is why callers must test IsDemo before going through a
// pointer.
bool CAdvancedBlendlineLogic::UpdateInterface() {
    if (IsDemo()) return true;
    IDeviceManager* manager = DevlogicDeviceManager();
    m_pManager = manager;
    // Cleared before the manager is checked, so that a failed call does not leave these two
    // pointing at an earlier device set.
    m_pRcvOP = nullptr;
    m_pRcvInfo = nullptr;
    if (manager == nullptr) return false;
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    IDeviceOP* op = set ? set->GetDeviceOP() : nullptr;
    IDeviceInfo* info = set ? set->GetDeviceInfo() : nullptr;
    m_pRcvInfo = info ? info->GetReceiverInfo() : nullptr;
    m_pRcvOP = op ? op->GetReceiverOP() : nullptr;
    IProcessorOP* prc = op ? op->GetProcessorOP() : nullptr;
    m_prcClass = set ? int(set->GetPrcClass()) : 0;
    m_pSOP = prc ? prc->GetProcessorSOP() : nullptr;
    m_pZOP = prc ? prc->GetProcessorZOP() : nullptr;
    m_pVOP = prc ? prc->GetProcessorVOP() : nullptr;
    if (prc == nullptr || m_pRcvInfo == nullptr) return false;
    // Each family is served through its own operations; other sets have none.
    const bool family = (m_prcClass == enSenderS && m_pSOP != nullptr) ||
                        (m_prcClass == enSenderZ && m_pZOP != nullptr) ||
                        (m_prcClass == enProcessorV && m_pVOP != nullptr);
    return family && m_pRcvOP != nullptr;
}

bool CAdvancedBlendlineLogic::GetRcvRelativeRectFromWhole(int sender, int port, int rcv,
                                                          QRect whole, QRect& out, bool even) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    CPort* p = s ? s->GetPort(port) : nullptr;
    if (p == nullptr) return false;
    const QRect r = p->m_portProject.GetTileSet()->GetRectByRcvCnntIndex(rcv);
    if (r.isNull()) return false;
    const QSize o = CRuntimeData::PageOffset(g_pRuntimeData, enBlendlineDlg, s);
    // whole has exclusive right and bottom.
    out.setCoords(whole.left() - r.left() - o.width(), whole.top() - r.top() - o.height(),
                  whole.right() - r.left() - o.width() - 1,
                  whole.bottom() - r.top() - o.height() - 1);
    // The rectangle must lie wholly on this card; nothing is clipped. out has already been
    // overwritten when this returns false.
    if (out.left() < 0 || out.top() < 0 || out.right() >= r.width() || out.bottom() >= r.height())
        return false;
    // Widens to an even left and an even width: columns 3-6 become 2-7. As this follows the range
    // test, the right edge can end one column past a card of odd width.
    if (even) {
        if (out.left() % 2 != 0) out.setLeft(out.left() - 1);
        if ((out.right() + 1 - out.left()) % 2 != 0) out.setRight(out.right() + 1);
    }
    return true;
}

uint32_t CAdvancedBlendlineLogic::Transfer(int sender, int port, int rcv, const QRect& rect,
                                           unsigned char* data, bool read, bool send) {
    const uint32_t id = calilogic::SenderId(sender);
    const int w = rect.right() - rect.left() + 1, h = rect.bottom() - rect.top() + 1;
    for (const SBlendlineBand& b : Bands(rect.top(), w, h)) {
        SSeamCoefByteData d;
        // SRect takes exclusive right and bottom, hence the added ones.
        d.rect = SRect{rect.left(), b.top, int64_t(rect.right()) + 1, int64_t(b.bottom) + 1};
        d.pData = data + b.offset;
        d.bStore = send;
        const uint64_t rc = read ? m_pRcvOP->ReadbackSeamCoefData(id, port, rcv, d)
                                 : m_pRcvOP->SendSeamCoefData(id, port, rcv, d);
        // Bands sent before the failing one are not taken back.
        if (rc != RC_OK) return uint32_t(rc);
    }
    return RC_OK;
}

uint32_t CAdvancedBlendlineLogic::ReadBlendlineFromRcv(int sender, int port, int rcv, QRect rect,
                                                       unsigned char* data) {
    const int width = rect.right() - rect.left() + 1;
    if (width % 2 != 0 || data == nullptr) return RC_NULL_OUTPUT;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    const int height = rect.bottom() - rect.top() + 1;
    if (width <= 0 || height <= 0) return RC_OK;
    const bool odd = rect.left() % 2 != 0;
    QRect asked = rect;
    std::vector<unsigned char> scratch;
    unsigned char* into = data;
    // An odd left, say columns 3-6, is asked as 2-7. The wider rows go to a scratch buffer, since
    // the caller's array has no room for them.
    if (odd) {
        // The card is asked from an even column: one more on each side.
        asked.setCoords(rect.left() - 1, rect.top(), rect.right() + 1, rect.bottom());
        scratch.assign(size_t(width + 2) * size_t(height), 128);
        into = scratch.data();
    }
    uint32_t rc;
    if (IsDemo())
        rc = g_pDemoReceiverData
                 ? g_pDemoReceiverData->ReadSeamCorrectFromRcv(sender, port, rcv, asked, into)
                 : RC_GENERAL_FAILURE;
    else
        rc = Transfer(sender, port, rcv, asked, into, true, false);
    // Drops the extra column on each side of every row. This also runs after a failed read, so the
    // caller's array is then overwritten with whatever the scratch holds, 128 where nothing
    // arrived.
    if (odd)
        for (int y = 0; y < height; ++y)
            std::memcpy(data + size_t(y) * size_t(width),
                        scratch.data() + size_t(y) * size_t(width + 2) + 1, size_t(width));
    return rc;
}

// Works in the caller's buffer: with an odd left the codes are moved in place, so the array no
// longer matches the caller's rectangle afterwards. send only sets the bStore flag of the
// requests.
uint32_t CAdvancedBlendlineLogic::WriteRect(int sender, int port, int rcv, QRect rect,
                                            unsigned char* data, bool send) {
    const int width = rect.right() - rect.left() + 1;
    if (width % 2 != 0 || data == nullptr) return RC_NULL_OUTPUT;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    const int height = rect.bottom() - rect.top() + 1;
    if (width <= 0 || height <= 0) return RC_OK;
    if (rect.left() % 2 != 0) {
        // Columns 3-6 shrink to 4-5, and the rows are packed from four codes to two. Going forward
        // is fine, because each write lands before the codes still to be read.
        if (width == 4) {
            // Only the two middle columns are written.
            for (int y = 0; y < height; ++y) {
                data[size_t(y) * 2] = data[size_t(y) * 4 + 1];
                data[size_t(y) * 2 + 1] = data[size_t(y) * 4 + 2];
            }
            rect.setCoords(rect.left() + 1, rect.top(), rect.right() - 1, rect.bottom());
        } else {
            // Columns 3-8 become 4-9: each row moves one code to the left, the code of column 3 is
            // dropped and column 9 gets the neutral 128.
            for (int y = 0; y < height; ++y) {
                unsigned char* row = data + size_t(y) * size_t(width);
                std::memmove(row, row + 1, size_t(width - 1));
                row[width - 1] = 128;
            }
            rect.translate(1, 0);
        }
    }
    if (IsDemo())
        return g_pDemoReceiverData
                   ? g_pDemoReceiverData->SetSeamCorrectToRcv(sender, port, rcv, rect, data)
                   : RC_GENERAL_FAILURE;
    return Transfer(sender, port, rcv, rect, data, false, send);
}

uint32_t CAdvancedBlendlineLogic::SendBlendlineToRcv(int sender, int port, int rcv, QRect rect,
                                                     unsigned char* data) {
    return WriteRect(sender, port, rcv, rect, data, true);
}

uint32_t CAdvancedBlendlineLogic::SaveBlendlineToRcv(int sender, int port, int rcv, QRect rect,
                                                     unsigned char* data) {
    return WriteRect(sender, port, rcv, rect, data, false);
}
