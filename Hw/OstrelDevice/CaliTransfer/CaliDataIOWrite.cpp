// Writing coefficients straight into the flash of the receiving cards.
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
constexpr uint32_t kNoCard = 0xE0830041;
constexpr uint32_t kTooLarge = 0xE0831028;
constexpr uint32_t kCancelled = 0xE0831021;
constexpr int kPage = 256;
constexpr int kSector = 0x10000;
constexpr int kBright8Limit = 0xC0000;
constexpr int kChroma8DirectLimit = 0x80000;
constexpr int k14BitLimit = 0x100000;
constexpr int k14BitSecondLimit = 0xC0000;
constexpr uint32_t kNoPage14Bit = 0x80000008;

// Nearest of w / 257, halves away from zero.
uint8_t Near257(uint16_t w) {
    return uint8_t((2u * w + 257u) / 514u);
}

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// 64 KiB sector of the 8-bit brightness area holding 64 KiB block u.
uint8_t Bright8Sector(int u) {
    return uint8_t(u < 4 ? 3 + u : u < 8 ? 16 + u : 41 + u);
}

// Marker in byte 3 of the first pixels of 8-bit brightness data.
uint8_t Bright8Marker(int pos, uint8_t lineDir) {
    switch (pos) {
        case 0:
        case 1:
        case 4:
        case 5:
            return 0x80;
        case 2:
            return 0x40;
        case 3:
            return uint8_t(lineDir << 6);
        default:
            return 0;
    }
}

// min(nearest of w / 257, 63): an off-diagonal weight in six bits.
uint8_t Six(uint16_t w) {
    return std::min<uint8_t>(Near257(w), 63);
}

// Marker in bits 6-7 of byte 3 of the first pixels of 8-bit chroma data.
uint8_t Chroma8Marker(int pos, uint8_t lineDir) {
    switch (pos) {
        case 0:
        case 1:
        case 4:
        case 5:
            return 0xC0;
        case 2:
            return 0x40;
        case 3:
            return uint8_t(lineDir << 6);
        default:
            return 0;
    }
}

}  // namespace

uint32_t CCaliDataIO::WriteCoefToRcvEx(SProgressWatcherEx2* watcher, int count, int* ports,
                                       int* cards, bool chroma, bool signedForm, uint8_t slot,
                                       bool option) {
    m_pProgressWatcher = watcher;
    if (watcher && count > 0 && ports && cards)
        watcher->opParam = (uint32_t(ports[0]) << 16) | (uint32_t(cards[0]) & 0xFFFF);
    m_progressTotal = 0;
    m_progressDone = 0;
    const uint32_t rc = DoWriteCoefToRcv(count, ports, cards, chroma, signedForm, slot, option);
    m_rcvInfos.clear();
    ClearChromaCCoefData();
    return rc;
}

uint32_t CCaliDataIO::WriteCoefToRcv(SProgressWatcherEx2* watcher, int port, int card, bool chroma,
                                     bool signedForm, uint8_t slot) {
    BeginWatch(watcher, port, card);
    if (const uint32_t rc = SelectPortCard(port, card)) return rc;
    std::vector<SRcvCardInfo*> found;
    if (m_pReceiverInfo) m_pReceiverInfo->GetRcvInfosByID(m_senderID, port, card, found);
    std::vector<int> ports, cards;
    for (const SRcvCardInfo* c : found)
        if (c) {
            ports.push_back(c->portIndex);
            cards.push_back(c->rcvIndex);
        }
    const uint32_t rc = DoWriteCoefToRcv(int(ports.size()), ports.data(), cards.data(), chroma,
                                         signedForm, slot, false);
    m_rcvInfos.clear();
    ClearChromaCCoefData();
    return rc;
}

uint32_t CCaliDataIO::DoWriteCoefToRcv(int count, int* ports, int* cards, bool chroma,
                                       bool signedForm, uint8_t slot, bool option) {
    m_ccpData.Clear();
    m_chcpData.Clear();
    m_rcvInfos.clear();
    m_portList.clear();
    if (count > 0 && (!ports || !cards)) return kBadArgument;
    for (int i = 0; i < count && m_pReceiverInfo; ++i) {
        std::vector<SRcvCardInfo*> found;
        m_pReceiverInfo->GetRcvInfosByID(m_senderID, ports[i], cards[i], found);
        for (SRcvCardInfo* c : found)
            if (c) m_rcvInfos.push_back(c);
        m_portList.push_back(ports[i]);
    }
    m_portList.sort();
    m_portList.unique();
    if (m_rcvInfos.empty()) return kNoCard;
    const bool sdram = IsSupportSDRAM();
    if (IsSupport14BitCorrect()) {
        // 14-bit cards take only the SDRAM road.
        if (!sdram) return kBadArgument;
        uint32_t rc = AddDataForWriteToRcv14Bit(chroma, false);
        if (rc) return rc;
        rc = CalTimeForWriteToRcv14Bit(chroma, sdram);
        if (rc) return rc;
        return WriteCoefToRcvTransfer14Bit(chroma, sdram, signedForm, slot, option);
    }
    uint32_t rc = AddDataForWriteToRcv(chroma, false);
    if (rc) return rc;
    rc = CalTimeForWriteToRcv(chroma, sdram);
    if (rc) return rc;
    return WriteCoefToRcvTransfer(chroma, sdram);
}

uint32_t CCaliDataIO::WriteCoefToRcvTransfer(bool chroma, bool sdram) {
    if (chroma) return sdram ? WriteChromaCoefBySDRAM(false) : WriteChromaCoefToRcv();
    return sdram ? WriteBrightnessCoefBySDRAM(false) : WriteBrightnessCoefToRcv();
}

uint32_t CCaliDataIO::AddDataForWriteToRcv(bool chroma, bool) {
    const bool sdram = IsSupportSDRAM();
    int first = 0, second = 0;
    GetSupportCalibrationLen(first, second);
    const int skip = chroma ? 0x40000 : ONE_RCV_COEF_PIXEL_MAX_COUNT;
    for (const SRcvCardInfo* c : m_rcvInfos) {
        if (!c || c->areaWidth <= 0 || c->areaHeight <= 0) continue;
        const int64_t pixels = int64_t(c->areaWidth) * c->areaHeight;
        if (pixels > skip) continue;
        // A card beyond what the area holds would be written only in part.
        // The direct chroma areas meet beyond 0x80000 bytes (the first
        // area's ninth 64 KiB block lies on the second area's fifth).
        if (chroma ? pixels > first / 4 || (!sdram && pixels * 4 > kChroma8DirectLimit)
                   : pixels * 4 > (sdram ? first : kBright8Limit))
            return kTooLarge;
        const SPortArea area = m_pProcessorInfo
                                   ? m_pProcessorInfo->GetPortArea(m_senderID, c->portIndex)
                                   : SPortArea{};
        SRect r;
        r.left = int64_t(area.x) + c->areaLeft + m_offsetX;
        r.top = int64_t(area.y) + c->areaTop + m_offsetY;
        r.right = r.left + c->areaWidth;
        r.bottom = r.top + c->areaHeight;
        m_ccpData.AddRcvCCCoef(c->portIndex, c->rcvIndex, r, int32_t(pixels * 4), false);
        if (chroma)
            m_chcpData.AddRcvCCCoef(c->portIndex, c->rcvIndex, r, int32_t(pixels * 4), false);
    }
    return 0;
}

uint32_t CCaliDataIO::CalTimeForWriteToRcv(bool chroma, bool sdram) {
    m_progressDone = 0;
    if (sdram) {
        m_progressTotal = IsSupport8BitCalibrationEx() ? 800.0f : 100.0f;
        return 0;
    }
    int first = 0, second = 0;
    GetSupportCalibrationLen(first, second);
    const int n = m_ccpData.GetCount();
    m_packetSleepMs = std::max(0, 6 - n);
    const int p = n * m_packetTimeMs + m_packetSleepMs;
    SRect ignored;
    const int l1 = std::min(first, m_ccpData.GetMaxValidLen(ignored));
    const int ports = int(m_portList.size());
    if (!chroma) {
        m_progressTotal = float(CeilDiv(l1, kPage)) * p +
                          float(CeilDiv(l1, kSector)) * m_rcvWaitMs + 10.0f * ports;
        return 0;
    }
    const int l2 = std::min(second, m_chcpData.GetMaxValidLen(ignored));
    if (CeilDiv(l1, kPage) == 0) return kBadArgument;
    m_progressTotal = float(CeilDiv(l1, kPage) + CeilDiv(l2, kPage)) * p +
                      float(CeilDiv(l1, kSector) + CeilDiv(l2, kSector)) * m_rcvWaitMs +
                      10.0f * ports;
    return 0;
}

uint32_t CCaliDataIO::GetRcvBrightCaliDataFromCaliBuf(SWriteData& out, S3WordCoef* scratch,
                                                      SRect rect, bool moduleMarks) {
    if (!out.pFirstArea || !scratch || !m_pCaliCoef) return kNoCoefSet;
    const int w = int(rect.right - rect.left);
    const int h = int(rect.bottom - rect.top);
    if (w <= 0 || h <= 0) return 0;
    const uint32_t rc = m_pCaliCoef->GetParam(int(rect.left), int(rect.top), w, h, scratch);
    if (rc) return rc;
    uint8_t* d = out.pFirstArea;
    for (int i = 0; i < w * h; ++i, d += 4) {
        const S3WordCoef& c = scratch[i];
        d[0] = Near257(c.coef[2]);
        d[1] = Near257(c.coef[1]);
        d[2] = Near257(c.coef[0]);
        d[3] = Bright8Marker(MarkerPos(i, w, moduleMarks), m_moduleLineDir);
    }
    return 0;
}

int CCaliDataIO::MarkerPos(int i, int width, bool moduleMarks) const {
    if (!moduleMarks || !m_pReceiverInfo) return i;
    // The module size is that of the first module of the first record.
    const SRcvModuleStateInfo* rec = m_pReceiverInfo->GetRcvModuleStateInfo(0);
    if (!rec || rec->vecModules.empty() || !rec->vecModules[0]) return i;
    const int64_t* m = rec->vecModules[0]->rcModule;
    const int64_t modW = m[2] - m[0], modH = m[3] - m[1];
    if (modW <= 0 || modH <= 0 || width <= 0) return i;
    const int64_t inBand = int64_t(i) % (modH * width);
    return inBand < width ? int(inBand % modW) : -1;
}

uint32_t CCaliDataIO::GetRcvChromaCaliDataFromCaliBuf(SWriteData& out, S9WordCoef* scratch,
                                                      SRect rect, bool moduleMarks) {
    if (!out.pFirstArea || !out.pSecondArea || !scratch || !m_pCaliCoef) return kNoCoefSet;
    const int w = int(rect.right - rect.left);
    const int h = int(rect.bottom - rect.top);
    if (w <= 0 || h <= 0) return 0;
    const uint32_t rc = m_pCaliCoef->GetParam(int(rect.left), int(rect.top), w, h, scratch);
    if (rc) return rc;
    uint8_t* a = out.pFirstArea;
    uint8_t* b = out.pSecondArea;
    for (int i = 0; i < w * h; ++i, a += 4, b += 4) {
        const uint16_t* c = scratch[i].coef;
        a[0] = Near257(c[8]);
        a[1] = Near257(c[4]);
        a[2] = Near257(c[0]);
        a[3] = uint8_t(Six(c[1]) | Chroma8Marker(MarkerPos(i, w, moduleMarks), m_moduleLineDir));
        const uint32_t v = uint32_t(Six(c[7])) | uint32_t(Six(c[6])) << 6 |
                           uint32_t(Six(c[5])) << 12 | uint32_t(Six(c[3])) << 18 |
                           uint32_t(Six(c[2])) << 24;
        b[0] = uint8_t(v);
        b[1] = uint8_t(v >> 8);
        b[2] = uint8_t(v >> 16);
        b[3] = uint8_t(v >> 24);
    }
    return 0;
}

uint32_t CCaliDataIO::Cut8Bit(bool chroma, const SCCCoefDataItem& item, std::vector<uint8_t>& first,
                              std::vector<uint8_t>& second, bool moduleMarks) {
    if (!m_pCaliCoef) return kNoCoefSet;
    const int64_t pixels =
        (item.m_rect.right - item.m_rect.left) * (item.m_rect.bottom - item.m_rect.top);
    if (pixels <= 0) {
        first.clear();
        second.clear();
        return 0;
    }
    first.assign(size_t(pixels) * 4, 0);
    SWriteData wd;
    wd.pFirstArea = first.data();
    if (!chroma) {
        std::vector<S3WordCoef> scratch(size_t(pixels), S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
        return GetRcvBrightCaliDataFromCaliBuf(wd, scratch.data(), item.m_rect, moduleMarks);
    }
    second.assign(size_t(pixels) * 4, 0);
    wd.pSecondArea = second.data();
    S9WordCoef neutral{};
    neutral.coef[0] = neutral.coef[4] = neutral.coef[8] = 0xFFFF;
    std::vector<S9WordCoef> scratch(size_t(pixels), neutral);
    return GetRcvChromaCaliDataFromCaliBuf(wd, scratch.data(), item.m_rect, moduleMarks);
}

template <class SectorOf>
uint32_t CCaliDataIO::WriteAreaPages(CCCCoefData& items, bool chroma, bool secondArea, int limit,
                                     SectorOf sectorOf, bool fourteenBit, bool erase) {
    const int n = items.GetCount();
    SRect largest;
    const int len = std::min(items.GetMaxValidLen(largest), limit);
    const int pages = CeilDiv(len, kPage);
    if (n < 1 || pages == 0) return fourteenBit ? kNoPage14Bit : kBadArgument;
    if (!m_pCaliCoef) return kNoCoefSet;
    if (!m_pDeviceSetIO) return kBadArgument;

    // Pages written over old data would keep stale bits: every area is
    // erased before its pages go in.
    const int sectors = CeilDiv(len, kSector);
    for (int u = 0; u < sectors; ++u) {
        for (int i = 0; i < n && erase; ++i) {
            const SCCCoefDataItem* item = items.GetItem(i);
            const uint32_t rc =
                SendFlash(item->m_port, item->m_rcvIndex, 0x23, sectorOf(u << 8), 0, nullptr);
            if (rc) return rc;
        }
        for (int waited = 0; waited < m_rcvWaitMs; waited += 200) {
            m_sleep(200);
            m_progressDone += 200;
            NotifyProgress(false);
        }
    }
    if (IsNeedCancel()) return kCancelled;

    // Whole pages: the last page of a short area goes out zero-padded.
    std::vector<uint8_t> area(size_t(pages) * kPage, 0);
    std::vector<uint8_t> first, second;
    for (int i = 0; i < n; ++i) {
        const SCCCoefDataItem* item = items.GetItem(i);
        uint32_t rc = fourteenBit ? Cut14Bit(chroma, false, *item, first, second, false)
                                  : Cut8Bit(chroma, *item, first, second, false);
        if (rc) return rc;
        const std::vector<uint8_t>& card = secondArea ? second : first;
        std::fill(area.begin(), area.end(), 0);
        std::copy_n(card.begin(), std::min(card.size(), size_t(len)), area.begin());
        for (int k = 0; k < pages; ++k) {
            m_sleep(unsigned(m_packetSleepMs));
            rc = SendFlash(item->m_port, item->m_rcvIndex, 0x85, sectorOf(k), uint8_t(k & 0xFF),
                           area.data() + size_t(k) * kPage);
            if (rc) return rc;
            m_progressDone += float(m_packetTimeMs);
            NotifyProgress(false);
            if (IsNeedCancel()) return kCancelled;
        }
    }
    return 0;
}

uint32_t CCaliDataIO::SendFlash(uint8_t port, uint16_t card, uint8_t op, uint8_t sector,
                                uint8_t page, const uint8_t* data) {
    uint32_t plen = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildRcvCardFlashOperation(&plen, &packet, card, op, sector, page, 0, data,
                                             data ? kPage : 0);
    if (rc) return rc;
    rc = m_pDeviceSetIO->SendData(m_senderID, 0x807F, 0, port, 0, packet, plen);
    delete[] packet;
    return rc;
}

uint32_t CCaliDataIO::ReloadPorts() {
    uint32_t rc = 0;
    for (int port : m_portList) {
        m_sleep(10);
        m_progressDone += 10;
        NotifyProgress(false);
        rc =
            m_pReceiverOP
                ? uint32_t(m_pReceiverOP->ReloadRcvBrightCaliCoef(m_senderID, uint8_t(port), false))
                : kBadArgument;
    }
    return rc;
}

uint32_t CCaliDataIO::WriteBrightnessCoefToRcv() {
    const uint32_t rc = WriteAreaPages(
        m_ccpData, false, false, kBright8Limit, [](int k) { return Bright8Sector(k >> 8); }, false,
        true);
    return rc ? rc : ReloadPorts();
}

uint32_t CCaliDataIO::WriteChromaCoefToRcv() {
    uint32_t rc = WriteAreaPages(
        m_ccpData, true, false, kChroma8DirectLimit,
        [](int k) {
            const int u = k >> 8;
            return uint8_t(u < 2 ? 3 + u : u < 4 ? 22 + u : 45 + u);
        },
        false, true);
    if (rc) return rc;
    rc = WriteAreaPages(
        m_chcpData, true, true, kChroma8DirectLimit,
        [](int k) {
            const int u = k >> 8;
            return uint8_t(u < 2 ? 5 + u : u < 4 ? 24 + u : 49 + u);
        },
        false, true);
    return rc ? rc : ReloadPorts();
}

// The 14-bit areas lie in one run of sectors each, from sector 64 (and 111
// for the second chroma area).
uint32_t CCaliDataIO::WriteBrightnessCoefToRcv14Bit() {
    const uint32_t rc = WriteAreaPages(
        m_ccpData, false, false, k14BitLimit, [](int k) { return uint8_t(64 + (k >> 8)); }, true,
        true);
    return rc ? rc : ReloadPorts();
}

uint32_t CCaliDataIO::WriteChromaCoefToRcv14Bit() {
    uint32_t rc = WriteAreaPages(
        m_ccpData, true, false, k14BitLimit, [](int k) { return uint8_t(64 + (k >> 8)); }, true,
        true);
    if (rc) return rc;
    rc = WriteAreaPages(
        m_chcpData, true, true, k14BitSecondLimit, [](int k) { return uint8_t(111 + (k >> 8)); },
        true, true);
    return rc ? rc : ReloadPorts();
}
