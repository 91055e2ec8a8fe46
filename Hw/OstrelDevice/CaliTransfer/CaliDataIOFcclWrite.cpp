// FCCL data of the current set into the flash of receiving cards: through
// the cards' SDRAM, or sector by sector and page by page, then a reload.
#include <algorithm>
#include <vector>

#include "CaliDataIO.h"
#include "ColorCorrectCoef.h"
#include "ControlPackBuilderHelper.h"
#include "DeviceSetIO.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"
#include "ProgressWatcher.h"
#include "ReceiverOP.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kNoCoefSet = 0xE0830001;
constexpr uint32_t kNotSaved = 0xE0830034;
constexpr uint32_t kNoCardFound = 0xE0831221;
constexpr uint32_t kCancelled = 0xE0831021;
constexpr int kPage = 256;

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

int CCaliDataIO::FcclBytesPerPixel(bool moduleLayout) {
    // Chip bytes are 3 a pixel whatever the cards take; the module image
    // adds its marker byte.
    if (m_fcclChip && !m_fcclChroma) return moduleLayout ? 4 : 3;
    return IsSupport16BitFCCLData() ? 8 : moduleLayout ? 4 : 3;
}

uint32_t CCaliDataIO::WriteFCCLToRcv(SProgressWatcherEx2* watcher, int port, int card, bool chroma,
                                     bool chip) {
    BeginWatch(watcher, port, card);
    const uint32_t rc = DoWriteFCCLDataToRcv(port, card, chroma, chip);
    m_rcvInfos.clear();
    return rc;
}

uint32_t CCaliDataIO::DoWriteFCCLDataToRcv(int port, int card, bool chroma, bool chip) {
    m_portIndex = port;
    m_rcvIndex = card;
    if (port > 254)
        port = m_portIndex = 255;
    else if (port < 0 || port >= m_portCount)
        return kBadArgument;
    m_rcvInfos.clear();
    if (m_pReceiverInfo) m_pReceiverInfo->GetRcvInfosByID(m_senderID, port, card, m_rcvInfos);
    m_rcvInfos.erase(std::remove(m_rcvInfos.begin(), m_rcvInfos.end(), nullptr), m_rcvInfos.end());
    if (m_rcvInfos.empty()) return kNoCardFound;
    m_portList.clear();
    for (const SRcvCardInfo* c : m_rcvInfos) m_portList.push_back(c->portIndex);
    m_portList.sort();
    m_portList.unique();
    m_fcclChip = chip;
    m_fcclChroma = chroma;
    // A card that cannot take its data is refused before anything is sent,
    // not left out of a write that reports success.
    if (const uint32_t rc = AddFCCLDataForWriteToRcv(false, false)) return rc;
    if (IsSupportSDRAM()) return WriteFCCLToRcvBySDRAM(chroma, chip);
    return DoWriteFCCLDataToRcv(chroma, chip);
}

uint32_t CCaliDataIO::AddFCCLDataForWriteToRcv(bool, bool moduleLayout) {
    m_ccpData.Clear();
    const int bpp = FcclBytesPerPixel(moduleLayout);
    uint32_t rc = 0;
    for (const SRcvCardInfo* c : m_rcvInfos) {
        // A card left without an item gets no data: the caller hears of it.
        if (!c || c->areaWidth <= 0 || c->areaHeight <= 0 ||
            int64_t(c->areaWidth) * c->areaHeight > ONE_RCV_COEF_PIXEL_MAX_COUNT) {
            rc = kBadArgument;
            continue;
        }
        m_ccpData.AddRcvCCCoef(c->portIndex, c->rcvIndex, CardRect(*c),
                               c->areaWidth * c->areaHeight * bpp, false);
    }
    return rc;
}

SRect CCaliDataIO::CardRect(const SRcvCardInfo& c) {
    const SPortArea area =
        m_pProcessorInfo ? m_pProcessorInfo->GetPortArea(m_senderID, c.portIndex) : SPortArea{};
    SRect r;
    r.left = int64_t(area.x) + c.areaLeft + m_offsetX;
    r.top = int64_t(area.y) + c.areaTop + m_offsetY;
    r.right = r.left + c.areaWidth;
    r.bottom = r.top + c.areaHeight;
    return r;
}

uint32_t CCaliDataIO::CutFccl(const SRect& r, bool chroma, bool chip, std::vector<uint8_t>& out) {
    const int w = int(r.right - r.left), h = int(r.bottom - r.top);
    if (chroma) {
        S9WordCoef neutral{};
        neutral.coef[0] = neutral.coef[4] = neutral.coef[8] = 0xFFFF;
        std::vector<S9WordCoef> work(size_t(w) * size_t(h), neutral);
        return GetFCCLChromaCaliDataFromCaliBuf(out.data(), work.data(), int(r.left), int(r.top), w,
                                                h);
    }
    std::vector<S3WordCoef> work(size_t(w) * size_t(h), S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
    return GetFCCLBrightCaliDataFromCaliBuf(out.data(), work.data(), int(r.left), int(r.top), w, h,
                                            chip);
}

uint32_t CCaliDataIO::DoWriteFCCLDataToRcv(bool chroma, bool chip) {
    const bool sixteen = IsSupport16BitFCCLData();
    const int limit = sixteen ? 0x200000 : 0xC0000;
    if (m_rcvInfos.empty()) return kNoCardFound;
    if (!m_pCaliCoef) return kNoCoefSet;
    if (!m_pReceiverOP) return kBadArgument;
    const int bpp = FcclBytesPerPixel(false);
    int length = 0;
    for (const SRcvCardInfo* c : m_rcvInfos) {
        if (!c || c->areaLeft < 0 || c->areaTop < 0 || c->areaWidth < 1 || c->areaHeight < 1)
            return kBadArgument;
        const int64_t data = int64_t(c->areaWidth) * c->areaHeight * bpp;
        if (data > limit) return kBadArgument;
        length = std::max(length, int(data));
    }
    const int n = int(m_rcvInfos.size());
    const int pages = CeilDiv(length, kPage), sectors = CeilDiv(length, 0x10000);
    m_packetSleepMs = std::max(0, 6 - n);
    m_progressDone = 0;
    m_progressTotal = float(pages * (m_packetTimeMs * n + m_packetSleepMs) + sectors * 6000 +
                            int(m_portList.size()) * 10);
    const int first = sixteen ? 181 : 16;
    for (int s = 0; s < sectors; ++s) {
        for (const SRcvCardInfo* c : m_rcvInfos) {
            const uint32_t rc = uint32_t(m_pReceiverOP->ClearFlashSector(
                m_senderID, uint16_t(c->portIndex), uint16_t(c->rcvIndex), uint8_t(first + s)));
            if (rc) return rc;
        }
        for (int i = 0; i < 20; ++i) {
            m_sleep(300);
            m_progressDone += 300;
            NotifyProgress(false);
        }
    }
    if (IsNeedCancel()) return kCancelled;
    std::vector<uint8_t> page(kPage, 0), data;
    for (const SRcvCardInfo* c : m_rcvInfos) {
        data.assign(size_t(c->areaWidth) * size_t(c->areaHeight) * size_t(bpp), 0);
        uint32_t rc = CutFccl(CardRect(*c), chroma, chip, data);
        if (rc) return rc;
        for (int p = 0; p < pages && size_t(p) * kPage < data.size(); ++p) {
            const size_t n256 = std::min<size_t>(kPage, data.size() - size_t(p) * kPage);
            std::copy_n(data.begin() + long(p) * kPage, n256, page.begin());
            rc = uint32_t(m_pReceiverOP->Write256BytesToFlashEx(
                m_senderID, c->portIndex, c->rcvIndex, uint8_t(first + p / 256), uint8_t(p % 256),
                page.data()));
            if (rc) return rc;
            m_sleep(5);
            m_progressDone += float(m_packetTimeMs);
            NotifyProgress(false);
            if (IsNeedCancel()) return kCancelled;
        }
    }
    // Every port is reloaded; the first refusal is the answer, a later
    // port's success does not hide it.
    uint32_t rc = 0;
    for (int port : m_portList) {
        m_sleep(10);
        m_progressDone += 10;
        NotifyProgress(false);
        SLocalParamInfo info;
        info.flags = 16;
        const uint32_t one = uint32_t(m_pReceiverOP->ReLoadLocalParam(m_senderID, port, -1, info));
        if (!rc) rc = one;
    }
    return rc;
}

uint32_t CCaliDataIO::DoWriteFCCLDataToOneRcv(int position, bool chroma) {
    if (position < 0 || size_t(position) >= m_rcvInfos.size() || !m_rcvInfos[size_t(position)])
        return kBadArgument;
    if (!m_pCaliCoef) return kNoCoefSet;
    if (!m_pReceiverOP) return kBadArgument;
    const SRcvCardInfo& c = *m_rcvInfos[size_t(position)];
    const SPortArea area =
        m_pProcessorInfo ? m_pProcessorInfo->GetPortArea(m_senderID, c.portIndex) : SPortArea{};
    const int64_t x = int64_t(area.x) + c.areaLeft, y = int64_t(area.y) + c.areaTop;
    const int64_t setW = m_pCaliCoef->GetWidth(), setH = m_pCaliCoef->GetHeight();
    if (x < 0 || y < 0 || x >= setW || y >= setH) return kBadArgument;
    const int width = int(std::min<int64_t>(c.areaWidth, setW - x));
    const int height = int(std::min<int64_t>(c.areaHeight, setH - y));
    if (width <= 0 || height <= 0) return kBadArgument;
    // The cutters give 8 bytes a pixel when every card takes 16-bit data.
    const size_t bpp = IsSupport16BitFCCLData() ? 8 : 3;
    std::vector<uint8_t> image(size_t(width) * size_t(height) * bpp, 0);
    const int pages = CeilDiv(int(image.size()), kPage);
    // Sectors 16 to 18 only: an image beyond them is refused before a page
    // goes out, not left written in part.
    if (16 + (pages - 1) / 256 > 18) return kBadArgument;
    // One cut of the whole rectangle lays the rows as bands of 16 rows would.
    uint32_t cut;
    if (chroma) {
        S9WordCoef neutral{};
        neutral.coef[0] = neutral.coef[4] = neutral.coef[8] = 0xFFFF;
        std::vector<S9WordCoef> work(size_t(width) * size_t(height), neutral);
        cut = GetFCCLChromaCaliDataFromCaliBuf(image.data(), work.data(), int(x), int(y), width,
                                               height);
    } else {
        std::vector<S3WordCoef> work(size_t(width) * size_t(height),
                                     S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
        cut = GetFCCLBrightCaliDataFromCaliBuf(image.data(), work.data(), int(x), int(y), width,
                                               height, false);
    }
    if (cut) return cut;
    std::vector<uint8_t> page(kPage, 0);
    for (int p = 0; p < pages; ++p) {
        const size_t at = size_t(p) * kPage;
        std::fill(page.begin(), page.end(), 0);
        std::copy_n(image.begin() + long(at), std::min<size_t>(kPage, image.size() - at),
                    page.begin());
        m_sleep(20);
        const uint32_t rc = uint32_t(m_pReceiverOP->Write256BytesToFlashEx(
            c.senderID, c.portIndex, c.rcvIndex, uint8_t(16 + p / 256), uint8_t(p % 256),
            page.data()));
        m_progressDone += float(16 * width);
        NotifyProgress(false);
        if (rc) return rc;
    }
    return 0;
}

uint32_t CCaliDataIO::WriteFCCLToRcvBySDRAM(bool chroma, bool chip) {
    const int limit = IsSupport16BitFCCLData() ? 0x200000 : 0xC0000;
    m_progressTotal = 100;
    const float total = m_progressTotal;
    SRect largest;
    if (m_ccpData.GetCount() < 1) return kBadArgument;
    const int length = std::min(limit, m_ccpData.GetMaxValidLen(largest));
    const int chunks = CeilDiv(length, 1024);
    if (chunks <= 0) return kBadArgument;
    if (!m_pCaliCoef) return kNoCoefSet;
    const uint64_t delay = uint64_t(CeilDiv(length, 0x10000)) * 1000;
    // A card with more data than it takes is refused before anything is
    // sent, as on the direct road, not skipped in a write that succeeds.
    std::vector<SCCCoefDataItem*> items;
    for (int j = 0; j < m_ccpData.GetCount(); ++j) {
        SCCCoefDataItem* item = m_ccpData.GetItem(j);
        if (!item) continue;
        if (item->m_validLen > limit) return kBadArgument;
        items.push_back(item);
    }
    std::vector<bool> saved(items.size(), false);
    uint64_t a = 0, b = 0;
    std::vector<uint8_t> data;
    for (size_t j = 0; j < items.size(); ++j) {
        const SCCCoefDataItem* item = items[j];
        uint32_t rc = SendSDRAM(item->m_port, item->m_rcvIndex, 5, 6, 0, nullptr, item->m_validLen,
                                0, false, false);
        if (rc) return rc;
        if (j == 0) a = m_clock();
        if (j + 1 == items.size()) b = m_clock();
        m_progressDone += total * 0.1f / float(items.size());
        NotifyProgress(false);
        data.assign(size_t(item->m_validLen), 0);
        rc = CutFccl(item->m_rect, chroma, chip, data);
        if (rc) return rc;
        for (int k = 0; k < chunks; ++k) {
            const int n = std::min(item->m_validLen - 1024 * k, 1024);
            if (n > 0) {
                m_sleep(5);
                rc = SendSDRAM(item->m_port, item->m_rcvIndex, 1, 0, uint32_t(1024 * k),
                               data.data() + size_t(1024) * size_t(k), n, 0, false, false);
                if (rc) return rc;
            }
            m_progressDone += total * 0.7f / float(chunks);
            NotifyProgress(false);
        }
        m_progressDone = total * 0.8f;
        NotifyProgress(false);
        if (m_clock() - a > delay) {
            const auto it = std::find(saved.begin(), saved.end(), false);
            if (it != saved.end()) {
                const SCCCoefDataItem* old = items[size_t(it - saved.begin())];
                m_sleep(2);
                rc = SendSDRAM(old->m_port, old->m_rcvIndex, 3, 6, 0, nullptr, old->m_validLen, 0,
                               false, false);
                if (rc) return rc;
                *it = true;
            }
        }
    }
    const float t = float(std::max<uint64_t>(1, (m_clock() - b) * 1000));
    while (m_clock() - b < delay + 1000) {
        m_wait(200);
        m_progressDone += total * 0.7f * 20000.0f / t;
        NotifyProgress(false);
    }
    for (size_t j = 0; j < items.size(); ++j) {
        if (saved[j]) continue;
        const uint32_t rc = SendSDRAM(items[j]->m_port, items[j]->m_rcvIndex, 3, 6, 0, nullptr,
                                      items[j]->m_validLen, 0, false, false);
        if (rc) return rc;
    }
    m_progressDone = total * 0.7f;
    return ReadSaveFCCLFinishedFlagBySDRAM(0);
}

uint32_t CCaliDataIO::ReadSaveFCCLFinishedFlagBySDRAM(int) {
    const uint64_t t0 = m_clock();
    uint32_t rc = kNotSaved;
    while (m_clock() - t0 <= 43199) {
        for (int i = 0; i < 5; ++i) {
            m_wait(200);
            m_progressDone += float(int(m_progressTotal - m_progressDone + 0.49999997f)) * 0.2f;
            NotifyProgress(false);
        }
        if (IsSaveFCCLFinishedBySDRAM()) {
            rc = 0;
            break;
        }
        m_progressDone += (m_progressTotal - m_progressDone) * 0.5f;
        NotifyProgress(false);
    }
    m_progressDone = m_progressTotal;
    NotifyProgress(false);
    return rc;
}

bool CCaliDataIO::IsSaveFCCLFinishedBySDRAM() {
    return IsSaveFinishedBySDRAM(false, nullptr);
}
