// FCCL data sent to receiving cards for immediate use, without saving:
// into their SDRAM with an order to take it into use, or as row packs.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CaliDataIO.h"
#include "ColorCorrectCoef.h"
#include "DeviceSetIO.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"
#include "ProgressWatcher.h"
#include "SendControl.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kNoCoefSet = 0xE0830001;
constexpr uint32_t kNoCardFound = 0xE0831221;
constexpr uint32_t kNoPackCard = 0xE0830037;
constexpr uint32_t kSomeFailed = 0xE0831025;
constexpr uint32_t kAllFailed = 0x80000008;
constexpr uint32_t kCancelled = 0xE0831021;

uint8_t R257(uint16_t w) {
    return uint8_t(std::floor(float(w) / 257.0f + 0.49999997f));
}

uint8_t Six(uint16_t w) {
    return std::min<uint8_t>(R257(w), 63);
}

}  // namespace

void CCaliDataIO::ChromaPackPixel(const S9WordCoef& p, uint8_t* d) {
    const uint16_t* w = p.coef;
    d[0] = R257(w[8]);
    d[1] = R257(w[4]);
    d[2] = R257(w[0]);
    d[3] = R257(w[1]) & 0x3F;
    const uint32_t v = uint32_t(Six(w[7])) | uint32_t(Six(w[6])) << 6 | uint32_t(Six(w[5])) << 12 |
                       uint32_t(Six(w[3])) << 18 | uint32_t(Six(w[2])) << 24;
    for (int k = 0; k < 4; ++k) d[4 + k] = uint8_t(v >> (8 * k));
}

uint32_t CCaliDataIO::GetSendFCCLDataFromCaliBuf(unsigned char* out, S3WordCoef* work, int x, int y,
                                                 int width, int height) {
    if (!out || !work) return kNoCoefSet;
    if (!m_pCaliCoef) return kNoCoefSet;
    if (width <= 0 || height <= 0 || int64_t(width) * height > ONE_RCV_COEF_PIXEL_MAX_COUNT)
        return kBadArgument;
    if (!m_bCutAtCardPos) x = y = 0;
    const uint32_t rc = m_pCaliCoef->GetParam(x, y, width, height, work);
    if (rc) return rc;
    for (int i = 0; i < width * height; ++i) {
        uint8_t* d = out + size_t(i) * 4;
        for (int k = 0; k < 3; ++k)
            d[k] = GetChipCaliByteData(float(work[i].coef[2 - k]) / 65535.0f);
        d[3] = 0;
    }
    return 0;
}

uint32_t CCaliDataIO::GetCoefDataPacks(std::vector<CSendControl*>& packs,
                                       const unsigned char* pixels, int senderID, int port, int,
                                       int x, int y, int width, int rows, bool chroma) {
    const int e = chroma ? 8 : 3, f = chroma ? 186 : 497;
    std::vector<unsigned char> pack(2048);
    auto add = [&](int row, int column, int count, const unsigned char* data) {
        std::fill(pack.begin(), pack.end(), 0);
        pack[0] = chroma ? 0x57 : 0x51;
        pack[1] = uint8_t(row >> 8);
        pack[2] = uint8_t(row);
        pack[3] = uint8_t(column >> 8);
        pack[4] = uint8_t(column);
        pack[5] = uint8_t(count >> 8);
        pack[6] = uint8_t(count);
        std::copy_n(data, size_t(count) * size_t(e), pack.begin() + 9);
        auto* p = new CSendControl(pack.data(), unsigned(9 + f * e));
        p->m_nSenderIndex = uint32_t(senderID);
        p->m_nPort = uint8_t(port);
        packs.push_back(p);
    };
    for (int i = 0; i < rows; ++i) {
        const unsigned char* row = pixels + size_t(i) * size_t(width) * size_t(e);
        int c = x, m = width, sent = 0;
        while (m >= f) {
            add(y + i, c, f, row + size_t(sent) * size_t(e));
            c += f;
            m -= f;
            sent += f;
        }
        add(y + i, c, m, row + size_t(sent) * size_t(e));
    }
    return 0;
}

uint32_t CCaliDataIO::SendFCCLDataToRcv(SProgressWatcherEx2* watcher, bool chroma, uint8_t port,
                                        uint16_t card, bool sdram) {
    BeginWatch(watcher, port, card);
    const uint32_t rc =
        sdram ? DoSendSDRAMDataToRcv(port, card, chroma) : DoSendFCCLDataToRcv(port, card, chroma);
    m_rcvInfos.clear();
    return rc;
}

uint32_t CCaliDataIO::TakeSendCards(uint8_t port, uint16_t card) {
    m_portIndex = port;
    m_rcvIndex = card;
    if (port != 255 && port >= m_portCount) return kBadArgument;
    m_rcvInfos.clear();
    if (m_pReceiverInfo)
        m_pReceiverInfo->GetRcvInfosByID(m_senderID, port, card == 0xFFFF ? -1 : card, m_rcvInfos);
    m_rcvInfos.erase(std::remove(m_rcvInfos.begin(), m_rcvInfos.end(), nullptr), m_rcvInfos.end());
    m_portList.clear();
    for (const SRcvCardInfo* c : m_rcvInfos) m_portList.push_back(c->portIndex);
    m_portList.sort();
    m_portList.unique();
    return 0;
}

uint32_t CCaliDataIO::DoSendSDRAMDataToRcv(uint8_t port, uint16_t card, bool chroma) {
    uint32_t rc = TakeSendCards(port, card);
    if (rc) return rc;
    if (m_rcvInfos.empty()) return kNoCardFound;
    m_progressTotal = 100;
    const float total = m_progressTotal;
    int length = 0;
    for (const SRcvCardInfo* c : m_rcvInfos) {
        if (c->areaLeft < 0 || c->areaTop < 0 || c->areaWidth < 1 || c->areaHeight < 1 ||
            int64_t(c->areaWidth) * c->areaHeight > ONE_RCV_COEF_PIXEL_MAX_COUNT)
            return kBadArgument;
        length = std::max(length, c->areaWidth * c->areaHeight * 4);
    }
    // The cards' SDRAM form of live chroma FCCL data is not known here: not sent
    // rather than sent in a form the cards would misread.
    if (chroma) return kBadArgument;
    const int chunks = (length + 1023) / 1024;
    std::vector<uint8_t> data;
    for (const SRcvCardInfo* c : m_rcvInfos) {
        const int bytes = c->areaWidth * c->areaHeight * 4;
        data.assign(size_t(bytes), 0);
        const SRect r = CardRect(*c);
        std::vector<S3WordCoef> work(size_t(c->areaWidth) * size_t(c->areaHeight));
        rc = GetSendFCCLDataFromCaliBuf(data.data(), work.data(), int(r.left), int(r.top),
                                        c->areaWidth, c->areaHeight);
        if (rc) return rc;
        for (int k = 0; k < chunks; ++k) {
            const int n = std::min(bytes - 1024 * k, 1024);
            if (n > 0) {
                m_sleep(5);
                rc = SendSDRAM(uint8_t(c->portIndex), uint16_t(c->rcvIndex), 1, 0,
                               uint32_t(1024 * k), data.data() + size_t(1024) * size_t(k), n, 0,
                               false, false);
                if (rc) return rc;
            }
            m_progressDone += total * 0.7f / float(chunks);
            NotifyProgress(false);
        }
    }
    m_progressDone = total * 0.8f;
    NotifyProgress(false);
    m_sleep(2);
    for (const SRcvCardInfo* c : m_rcvInfos) {
        rc = SendSDRAM(uint8_t(c->portIndex), uint16_t(c->rcvIndex), 10, 0, 0, nullptr,
                       c->areaWidth * c->areaHeight * 4, 0, false, false);
        if (rc) return rc;
        m_progressDone += total * 0.2f / float(m_rcvInfos.size());
        NotifyProgress(false);
    }
    m_progressDone = total;
    return 0;
}

uint32_t CCaliDataIO::DoSendFCCLDataToRcv(uint8_t port, uint16_t card, bool chroma) {
    const uint32_t rc0 = TakeSendCards(port, card);
    if (rc0) return rc0;
    if (m_rcvInfos.empty()) return kNoPackCard;
    for (const SRcvCardInfo* c : m_rcvInfos)
        m_progressTotal += float(int64_t(c->areaWidth) * c->areaHeight);
    int good = 0;
    for (size_t k = 0; k < m_rcvInfos.size(); ++k) {
        const uint32_t rc = DoSendFCCLDataToOneRcv(int(k), chroma);
        if (rc == kCancelled) return rc;
        if (!rc) ++good;
        const SRcvCardInfo* c = m_rcvInfos[k];
        if (c)
            m_progressDone = float(int64_t(m_progressDone)) + float(c->areaWidth * c->areaHeight);
        NotifyProgress(false);
        if (IsNeedCancel()) return kCancelled;
    }
    if (good == int(m_rcvInfos.size())) return 0;
    return good ? kSomeFailed : kAllFailed;
}

uint32_t CCaliDataIO::DoSendFCCLDataToOneRcv(int position, bool chroma) {
    if (position < 0 || size_t(position) >= m_rcvInfos.size()) return kBadArgument;
    if (!m_pCaliCoef || !m_pDeviceSetIO) return kNoCoefSet;
    const SRcvCardInfo* c = m_rcvInfos[size_t(position)];
    if (!c) return kBadArgument;
    const SPortArea area =
        m_pProcessorInfo ? m_pProcessorInfo->GetPortArea(m_senderID, c->portIndex) : SPortArea{};
    int x = int(area.x) + c->areaLeft, y = int(area.y) + c->areaTop;
    const int sw = int(m_pCaliCoef->GetWidth()), sh = int(m_pCaliCoef->GetHeight());
    if (x < 0 || y < 0 || x >= sw || y >= sh) return kBadArgument;
    const int width = std::min(c->areaWidth, sw - x), height = std::min(c->areaHeight, sh - y);
    if (width <= 0 || height <= 0) return kBadArgument;
    if (!m_bCutAtCardPos) x = y = 0;
    // The band image holds exactly the bytes a pack pixel carries.
    const int e = chroma ? 8 : 3;
    std::vector<uint8_t> band(size_t(16) * size_t(width) * size_t(e));
    for (int b = 0; 16 * b < height; ++b) {
        const int rows = std::min(16, height - 16 * b);
        std::fill(band.begin(), band.end(), 0);
        uint32_t rc;
        if (chroma) {
            std::vector<S9WordCoef> work(size_t(rows) * size_t(width));
            rc = m_pCaliCoef->GetParam(x, y + 16 * b, width, rows, work.data());
            for (size_t i = 0; !rc && i < work.size(); ++i)
                ChromaPackPixel(work[i], band.data() + i * 8);
        } else {
            std::vector<S3WordCoef> work(size_t(rows) * size_t(width));
            rc = m_pCaliCoef->GetParam(x, y + 16 * b, width, rows, work.data());
            for (size_t i = 0; !rc && i < work.size(); ++i) {
                const uint16_t* w = work[i].coef;
                uint8_t* d = band.data() + i * 3;
                for (int k = 0; k < 3; ++k) {
                    const uint16_t v = w[2 - k];
                    d[k] = m_bFcclSet ? std::min<uint8_t>(uint8_t(v & 0xFF), 63)
                                      : uint8_t(std::floor(float(v) / 1040.238f + 0.49999997f));
                }
            }
        }
        if (rc) return rc;
        std::vector<CSendControl*> packs;
        GetCoefDataPacks(packs, band.data(), int(c->senderID), c->portIndex, 0, c->areaLeft,
                         c->areaTop + 16 * b, width, rows, chroma);
        for (CSendControl* p : packs) {
            if (!rc) {
                rc = m_pDeviceSetIO->SendData(p->m_nSenderIndex, 0x807F, 0, p->m_nPort, 0,
                                              p->GetBufAddress() + CSendControl::kHeadLen,
                                              p->GetBufferLen() - CSendControl::kHeadLen);
                if (!rc && IsNeedCancel()) rc = kCancelled;
            }
            delete p;
        }
        if (rc) return rc;
    }
    return 0;
}
