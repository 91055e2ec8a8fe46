// Seam coefficients of whole senders: the sender blocks of the
// seam-coefficient file and the writing of a sender's image into its cards.
#include <QPoint>
#include <vector>

#include "AdvancedBlendlineLogic.h"
#include "DeviceSetUse.h"
#include "CaliBlendlineLogic.h"
#include "CaliLogicCommon.h"
#include "DemoReceiverData.h"
#include "DevlogicGlobal.h"
#include "HwReceiverInfo.h"
#include "HwReceiverParamDefine.h"
#include "ICustomProgressbar.h"
#include "IDeviceManager.h"
#include "IReceiverOP.h"
#include "ProjectData.h"
#include "ReceiverData.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "SeamCoefFile.h"
#include "SenderLogic.h"

using calilogic::CardInfo;
using calilogic::IsDemo;
using calilogic::RcvCount;

namespace {

constexpr uint32_t RC_NO_RECEIVER = 0xE0831221u;
// Upper limit of tries for one card, after which the whole import stops.
constexpr int kWriteAttempts = 5;

QString ImportFailed() {
    return QObject::tr("导入失败。1、请确认接收卡是否支持修缝；2、检查设备是否连接正常！");
}

QString ExportFailed() {
    return QObject::tr("导出失败！1、请确认接收卡是否支持修缝；2、检查设备是否连接正常！");
}

constexpr int kReadTries = 3;
// Upper limit of codes in one read, except that a single row is never split, however wide it is.
constexpr int kCodesPerRead = 1024;

// Whether a card's seam codes are read back: the support bit of its record,
// or else its model (some models take seam codes without the bit). The demo
// cards answer for themselves.
bool TakesSeamCodes(int sender, int port, int rcv, const SRcvCardInfo& card) {
    if (IsDemo())
        return g_pReceiverLogic && g_pReceiverLogic->IsSupportBlendline(sender, port, rcv);
    return g_pReceiverData &&
           g_pReceiverData->GetRcvInfoIsSupport(calilogic::SenderId(sender), port, rcv,
                                                uint8_t(card.cardType), true);
}

}  // namespace

// Checks the arguments, then hands the reader the sender's present card count and bound along with
// the buffer. Sender numbers run from 0 to kMaxSender inclusive, and n is the buffer's length in
// floats.
uint32_t CAdvancedBlendlineLogic::ReadSenderSeamCoefFromFile(const QString& path, int sender,
                                                             float* image, int n) {
    if (path.isEmpty() || sender < 0 || sender > CSeamCoefFile::kMaxSender || image == nullptr ||
        n < 0)
        return RC_NULL_OUTPUT;
    // Port -1 asks for the count over the whole sender.
    const int receivers = RcvCount(sender, -1);
    if (receivers < 1) return RC_NO_RECEIVER;
    // Without the sender logic this is a default rectangle with width and height 0.
    const QRect bound = g_pSenderLogic ? g_pSenderLogic->GetSenderBound(sender) : QRect();
    return CSeamCoefFile::ReadSender(path, sender, receivers, bound, image, n);
}

uint32_t CAdvancedBlendlineLogic::SaveSenderSeamCoefToFile(const QString& path, int sender,
                                                           float* image, int n, QWidget*) {
    if (sender < 0 || sender > CSeamCoefFile::kMaxSender || image == nullptr || n < 0)
        return RC_NULL_OUTPUT;
    const int receivers = RcvCount(sender, -1);
    if (receivers < 1) return RC_NO_RECEIVER;
    const QRect bound = g_pSenderLogic ? g_pSenderLogic->GetSenderBound(sender) : QRect();
    // The head records the same card count and bound that ReadSenderSeamCoefFromFile passes when
    // reading, so the two sides must keep using the same sources.
    SSeamCoefBlockHead head;
    head.sender = sender;
    head.receivers = receivers;
    head.left = bound.left();
    head.top = bound.top();
    head.width = bound.width();
    head.height = bound.height();
    return CSeamCoefFile::AppendSender(path, head, image, n);
}

// Handles the senders one after another: read the file's image, then send it to the cards. The
// first failure ends the import, and senders already written keep their new coefficients.
// Blendline mode is left even when the list turns out to be empty.
uint32_t CAdvancedBlendlineLogic::ReadCoefFromFileToRcv(const QString& path, int* senders,
                                                        int count, QString& message,
                                                        ICustomProgressbar* bar) {
    // The import writes the cards itself: the send task must not reach
    // them meanwhile.
    if (IsEnterBlendlineMode()) {
        BlendlineRelease(false);
        SetEnterBlendlineMode(false);
    }
    if (count < 1 || senders == nullptr) return RC_OK;
    for (int i = 0; i < count; ++i) {
        const int sender = senders[i];
        const QRect bound = g_pSenderLogic ? g_pSenderLogic->GetSenderBound(sender) : QRect();
        // A sender without a usable area is passed over silently and does not count as a failure.
        if (bound.left() < 0 || bound.top() < 0 || bound.width() <= 0 || bound.height() <= 0)
            continue;
        // One float per pixel, row by row over the bound; 1920 by 1080 needs 2073600. A pixel the
        // reader does not fill goes out as 1.0.
        std::vector<float> image(size_t(bound.width()) * size_t(bound.height()), 1.0f);
        const int n = int(image.size());
        uint32_t rc = ReadSenderSeamCoefFromFile(path, sender, image.data(), n);
        if (rc == CSeamCoefFile::kRcNoBlock) {
            // Senders are numbered from 1 in messages, so index 0 appears as 1.
            message = QObject::tr("文件没有主控%1的数据！").arg(sender + 1);
            return rc;
        }
        if (rc == CSeamCoefFile::kRcMismatch) {
            message = QObject::tr("主控%1的数据不匹配！").arg(sender + 1);
            return rc;
        }
        if (rc != RC_OK) return rc;
        rc = SendSeamCoefBySender(sender, count, image.data(), n, message, bar);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// Cuts each card's region out of the sender's image and writes it, to the demo store or to the
// device. Cards without a record, without blendline support or with an empty area are skipped. The
// first card that fails ends the run, and cards written before it stay written.
uint32_t CAdvancedBlendlineLogic::SendSeamCoefBySender(int sender, int count, float* image, int n,
                                                       QString& message, ICustomProgressbar* bar) {
    if (sender < 0 || sender > CSeamCoefFile::kMaxSender || image == nullptr || n < 0)
        return RC_NULL_OUTPUT;
    // Zero ports without the sender logic, so the check below also protects the later uses of that
    // pointer.
    const int ports = g_pSenderLogic ? g_pSenderLogic->GetPortCount(sender) : 0;
    const int total = RcvCount(sender, -1);
    if (count == 0 || total < 1 || ports < 1) return RC_GENERAL_FAILURE;
    const QRect bound = g_pSenderLogic->GetSenderBound(sender);
    const int bw = bound.width(), bh = bound.height();
    SProgressWatcherEx2* watcher = bar ? bar->GetProgressWatcher() : nullptr;
    const int s0 = sender * 100 / count, s1 = (sender * 100 + 100) / count;
    int written = 0, k = 0;
    for (int p = 0; p < ports; ++p)
        for (int r = 0; r < RcvCount(sender, p); ++r) {
            const SRcvCardInfo* card = CardInfo(sender, p, r);
            if (card == nullptr || !g_pReceiverLogic->IsSupportBlendline(sender, p, r)) continue;
            // The card's place in the same coordinates as the bound. With a port offset of 300, an
            // area left of 64 and a bound left of 100, the card begins at image column 264.
            const QPoint at =
                g_pSenderLogic->GetPortOffset(sender, p) + QPoint(card->areaLeft, card->areaTop);
            const int w = card->areaWidth, h = card->areaHeight;
            if (w <= 0 || h <= 0) continue;
            // The card's region cut out of the image; rows outside stay 1.0.
            std::vector<float> values(size_t(w) * size_t(h), 1.0f);
            for (int y = 0; y < h; ++y) {
                const int iy = at.y() + y - bound.top(), ix = at.x() - bound.left();
                // A row is copied whole or not at all: a card reaching past the left or right edge
                // of the image keeps 1.0 for all its rows. In an image 1920 wide, a card 128 wide
                // fits up to column 1792.
                if (iy < 0 || iy >= bh || ix < 0 || ix + w > bw) continue;
                const size_t from = size_t(iy) * size_t(bw) + size_t(ix);
                // The buffer length comes from the caller and may be shorter than the bound, so
                // the end of the row is checked against it as well.
                if (from + size_t(w) > size_t(n)) continue;
                std::copy_n(image + from, w, values.begin() + ptrdiff_t(size_t(y) * size_t(w)));
            }
            uint32_t rc;
            // The demo store takes byte codes, not floats, and a rectangle relative to the card's
            // own corner.
            if (IsDemo()) {
                std::vector<uint8_t> codes(values.size());
                for (size_t i = 0; i < values.size(); ++i) codes[i] = DemoSeamCode(values[i]);
                rc = g_pDemoReceiverData ? g_pDemoReceiverData->SetSeamCorrectToRcv(
                                               sender, p, r, QRect(0, 0, w, h), codes.data())
                                         : RC_GENERAL_FAILURE;
            } else {
                if (watcher != nullptr) {
                    // Gives this card its share of the sender's range. With a range of 25 to 50
                    // and five cards, the card with k = 2 runs from 35 to 40.
                    watcher->rangeBegin = s0 + (s1 - s0) * k / total;
                    watcher->rangeEnd = s0 + (s1 - s0) * (k + 1) / total;
                }
                // Starting from a failure lets the loop run at least once; the first success ends
                // it.
                rc = RC_GENERAL_FAILURE;
                for (int a = 0; a < kWriteAttempts && rc != RC_OK; ++a) {
                    rc = WriteDeseamCoefToRcv(sender, card->portIndex, card->rcvIndex,
                                              values.data(), int(values.size()), false, bar);
                    m_sleep(5);
                }
            }
            if (rc != RC_OK) {
                message = ImportFailed();
                return RC_GENERAL_FAILURE;
            }
            ++written;
            ++k;
        }
    // A sender on which every card was skipped counts as a failure, not as an empty success.
    return written > 0 ? RC_OK : RC_GENERAL_FAILURE;
}

// Initializes the calibration, starts the transfer and, when there is a bar, waits for it to end.
// Without a bar it returns right after the send call with that call's code.
uint32_t CAdvancedBlendlineLogic::WriteDeseamCoefToRcv(int sender, int port, int rcv, float* values,
                                                       int n, bool, ICustomProgressbar* bar) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface() || m_pRcvOP == nullptr) return RC_BAD_ARGUMENT;
    const uint32_t id = calilogic::SenderId(sender);
    const bool chroma = g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->GetChroma();
    uint32_t rc = uint32_t(m_pRcvOP->CaliInit(id, 1, 1, chroma));
    if (rc != RC_OK) return rc;
    SSeamCoefFloatData d;
    // Points into the caller's buffer without copying it, so the values must stay alive while the
    // transfer uses them.
    d.pCoef = values;
    d.count = n;
    d.pWatcher = bar ? bar->GetProgressWatcher() : nullptr;
    rc = uint32_t(m_pRcvOP->SendSeamCoefData(id, port, rcv, d));
    if (bar == nullptr || rc != RC_OK || m_pManager == nullptr) return rc;
    // The send call's success is not yet the outcome, so the manager is polled until it reports
    // the end. Its progress is a fraction: 0.42 shows as 42.
    while (!m_pManager->GetCurrentProgressbFinish(enTfSeamCoef)) {
        const float v = m_pManager->GetCurrentProgressValue(enTfSeamCoef) * 100.0f;
        // Only a larger value is shown, so the bar does not run backwards.
        if (v > float(bar->GetValue())) bar->SetRangeValue(int(v));
        m_sleep(10);
    }
    bar->SetRangeValue(100);
    // The result of the finished transfer replaces the code of the send call.
    return uint32_t(m_pManager->GetCurrentProgressOpRet(enTfSeamCoef));
}

// Reads each suitable card in blocks of rows, turns the codes into floats and places them in the
// sender's image. Pixels not covered by a card that was read keep what the caller put there. A bar
// is required, because its watcher supplies the range to fill.
uint32_t CAdvancedBlendlineLogic::ReadSeamCoefFromRcvBySender(int sender, float* image, int n,
                                                              QString& message,
                                                              ICustomProgressbar* bar) {
    if (sender < 0 || sender > CSeamCoefFile::kMaxSender || image == nullptr || n < 0 ||
        bar == nullptr)
        return RC_NULL_OUTPUT;
    const int ports = g_pSenderLogic ? g_pSenderLogic->GetPortCount(sender) : 0;
    if (ports < 1) return RC_GENERAL_FAILURE;
    const QRect bound = g_pSenderLogic->GetSenderBound(sender);
    const int bw = bound.width(), bh = bound.height();
    SProgressWatcherEx2* watcher = bar->GetProgressWatcher();
    const int lower = watcher ? watcher->rangeBegin : 0;
    const int upper = watcher ? watcher->rangeEnd : 100;
    bool anyRead = false;
    for (int p = 0; p < ports; ++p) {
        // Splits the caller's range evenly over the ports: of 0 to 100 with four ports, port 1
        // gets 25 to 50. Its card 2 of 5 then starts at 35.
        const int from = lower + (upper - lower) * p / ports;
        const int to = lower + (upper - lower) * (p + 1) / ports;
        const int receivers = RcvCount(sender, p);
        if (receivers < 1) {
            bar->SetValue(to);
            continue;
        }
        for (int r = 0; r < receivers; ++r) {
            bar->SetValue(from + (to - from) * r / receivers);
            const SRcvCardInfo* card = CardInfo(sender, p, r);
            if (card == nullptr || !TakesSeamCodes(sender, p, r, *card)) continue;
            const int w = card->areaWidth, h = card->areaHeight;
            if (h <= 0 || w <= 0) {
                // Nothing to read: an error only before any card was read.
                if (anyRead) continue;
                message = ExportFailed();
                return RC_GENERAL_FAILURE;
            }
            // Reads use an even width, so 127 becomes 128 and 128 stays. The extra column lives
            // only in the code buffer and is not copied to the image.
            const int even = w + (w & 1);
            // A width of 128 gives 8 rows per read. A width of 2000 would give 0, and the loop
            // over the rows would never advance, hence the minimum of 1.
            const int rowsPerRead = std::max(1, kCodesPerRead / even);
            std::vector<uint8_t> codes(size_t(even) * size_t(h), 0);
            for (int top = 0; top < h; top += rowsPerRead) {
                // The last row is inclusive, as setCoords expects. With h = 20 and 8 rows per read
                // the blocks are 0 to 7, 8 to 15 and 16 to 19.
                const int bottom = std::min(top + rowsPerRead, h) - 1;
                QRect chunk;
                chunk.setCoords(0, top, even - 1, bottom);
                uint32_t rc = RC_GENERAL_FAILURE;
                for (int t = 0; t < kReadTries && rc != RC_OK; ++t) {
                    rc = ReadBlendlineFromRcv(sender, p, r, chunk,
                                              codes.data() + size_t(top) * size_t(even));
                    m_sleep(5);
                }
                // Ends the whole export with the device's code; message stays as it was, and the
                // image may already hold cards read earlier.
                if (rc != RC_OK) return rc;
            }
            // Into the image at the card's place in the sender's bound.
            const QPoint at =
                g_pSenderLogic->GetPortOffset(sender, p) + QPoint(card->areaLeft, card->areaTop);
            for (int y = 0; y < h; ++y) {
                const int iy = at.y() + y - bound.top();
                if (iy < 0 || iy >= bh) continue;
                for (int x = 0; x < w; ++x) {
                    const int ix = at.x() + x - bound.left();
                    // Clipping here goes pixel by pixel, so a card partly outside the bound still
                    // delivers its visible part, unlike the whole-row rule when sending.
                    if (ix < 0 || ix >= bw) continue;
                    const size_t i = size_t(iy) * size_t(bw) + size_t(ix);
                    if (i >= size_t(n)) continue;
                    // The row stride is the even width, not w: for w = 127, row 2 and column 5 lie
                    // at 2 * 128 + 5 = 261.
                    image[i] = GetFloatBlendlineValue(codes[size_t(y) * size_t(even) + size_t(x)]);
                }
            }
            anyRead = true;
        }
    }
    return RC_OK;
}
