// FCCL data of the current brightness set into the flash of the modules
// behind the cards: module by module, or through the cards' SDRAM.
#include <algorithm>
#include <cmath>
#include <vector>
#include <zlib.h>

#include "CaliDataIO.h"
#include "ColorCorrectCoef.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"
#include "ProgressWatcher.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kNoCoefSet = 0xE0830001;
constexpr uint32_t kNoCard = 0xE0830041;
constexpr uint32_t kNoModule = 0xE0831224;

uint8_t Marker(int c, bool wide, bool bandMarks, uint8_t lineDir) {
    switch (c) {
        case 2:
            return 0x40;
        case 3:
            return wide && !bandMarks ? 0x80 : uint8_t(lineDir << 6);
        case 0:
        case 1:
        case 4:
        case 5:
            return 0x80;
        default:
            return 0;
    }
}

}  // namespace

uint32_t CCaliDataIO::GetFCCLCaliDataFromCaliBuf(SWriteData& image, S3WordCoef* work,
                                                 bool moduleSize, bool noCrc, bool chip,
                                                 SRect rect) {
    if (!image.pFirstArea || !work || !m_pCaliCoef) return kNoCoefSet;
    // The module size is that of the first module of the first module record,
    // as for the coefficient cuts.
    int mw = 0, mh = 0;
    if (moduleSize && m_pReceiverInfo) {
        const SRcvModuleStateInfo* first = m_pReceiverInfo->GetRcvModuleStateInfo(0);
        if (first && !first->vecModules.empty() && first->vecModules[0]) {
            const int64_t* m = first->vecModules[0]->rcModule;
            mw = int(std::clamp<int64_t>(m[2] - m[0], 0, 0xFFFF));
            mh = int(std::clamp<int64_t>(m[3] - m[1], 0, 0xFFFF));
        }
    }
    const bool bands = mw > 0 && mh > 0;
    const int w = int(rect.right - rect.left), h = int(rect.bottom - rect.top);
    if (w <= 0 || h <= 0) return 0;
    const uint32_t rc = m_pCaliCoef->GetParam(int(rect.left), int(rect.top), w, h, work);
    if (rc) return rc;
    const bool wide = IsSupport16BitFCCLData() && !chip;
    const size_t bpp = wide ? 8 : 4;
    const size_t row = size_t(w) * bpp + (noCrc ? 0 : 4);
    for (int y = 0; y < h; ++y) {
        uint8_t* line = image.pFirstArea + size_t(y) * row;
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = work[size_t(y) * size_t(w) + size_t(x)].coef;
            uint8_t* d = line + size_t(x) * bpp;
            const uint16_t bgr[3] = {c[2], c[1], c[0]};
            if (wide) {
                for (int k = 0; k < 3; ++k) {
                    d[2 * k] = uint8_t(bgr[k] >> 8);
                    d[2 * k + 1] = uint8_t(bgr[k]);
                }
                d[6] = 0;
            } else {
                for (int k = 0; k < 3; ++k)
                    d[k] = chip ? GetChipCaliByteData(float(bgr[k]) / 65535.0f)
                                : uint8_t(std::floor(float(bgr[k]) / 1040.238f + 0.49999997f));
            }
            int pos = -1;
            if (bands) {
                if (y % mh == 0 && x % mw <= 5) pos = x % mw;
            } else if (size_t(y) * size_t(w) + size_t(x) <= 5) {
                pos = y * w + x;
            }
            d[bpp - 1] = pos < 0 ? 0 : Marker(pos, wide, bands, m_moduleLineDir);
        }
        if (!noCrc) {
            const size_t n = size_t(w) * bpp;
            const uint32_t crc = uint32_t(crc32(0L, line, uInt(n)));
            for (int k = 0; k < 4; ++k) line[n + size_t(k)] = uint8_t(crc >> (8 * k));
        }
    }
    return 0;
}

uint32_t CCaliDataIO::WriteFCCLToMoudleEx(SProgressWatcherEx2* watcher, int count, int* ports,
                                          int* cards, uint16_t* modules, bool chroma, bool chip) {
    BeginWatch(watcher, count, ports, cards);
    return DoWriteFCCLToMoudle(count, ports, cards, modules, chroma, chip);
}

uint32_t CCaliDataIO::WriteFCCLToMoudle(SProgressWatcherEx2* watcher, int port, int card,
                                        bool chroma) {
    BeginWatch(watcher, port, card);
    if (const uint32_t rc = SelectPortCard(port, card)) return rc;
    std::vector<int> ps, cs;
    std::vector<uint16_t> ms;
    ModuleListOf(port, card, ps, cs, ms);
    return DoWriteFCCLToMoudle(int(ps.size()), ps.data(), cs.data(), ms.data(), chroma, false);
}

uint32_t CCaliDataIO::DoWriteFCCLToMoudle(int count, int* ports, int* cards, uint16_t* modules,
                                          bool chroma, bool chip) {
    if (const uint32_t rc = TakeModuleCards(count, ports, cards, modules)) return rc;
    const bool sdram = IsSupportSDRAM();
    m_fcclChip = chip;
    m_fcclChroma = false;
    uint32_t rc;
    if (sdram) {
        // Tells the caller that the cards' SDRAM road was taken.
        if (m_pProgressWatcher && m_pProgressWatcher->pReserved)
            *static_cast<uint8_t*>(m_pProgressWatcher->pReserved) = 1;
        rc = AddFCCLDataForWriteToRcv(false, true);
        if (rc) return rc;
    } else {
        rc = AddFCCLDataForWriteToMoudle(count, ports, cards, modules);
        if (rc) return rc;
    }
    rc = CalTimeForWriteToMoudle(chroma, sdram);
    if (rc) return rc;
    rc = sdram ? WriteFCCLBySDRAM(true, chip) : DoWriteFCCLDataToRcvMoudle(chip);
    m_moduleAddrSet.clear();
    return rc;
}

uint32_t CCaliDataIO::WriteFCCLBySDRAM(bool module, bool chip) {
    const bool sixteen = IsSupport16BitFCCLData() && !chip;
    SFcclStream stream;
    stream.limit = sixteen ? 0x200000 : 0x100000;
    stream.cut = [this, module, chip](const SCCCoefDataItem& item, std::vector<uint8_t>& out) {
        out.assign(size_t(std::max(item.m_validLen, 0)), 0);
        const int64_t px =
            (item.m_rect.right - item.m_rect.left) * (item.m_rect.bottom - item.m_rect.top);
        std::vector<S3WordCoef> work(size_t(std::max<int64_t>(px, 0)));
        SWriteData wd;
        wd.pFirstArea = out.data();
        return out.empty()
                   ? 0
                   : GetFCCLCaliDataFromCaliBuf(wd, work.data(), module, true, chip, item.m_rect);
    };
    return WithModulesWritable(module, [&] { return Stream8Bit(false, module, &stream); });
}

uint32_t CCaliDataIO::DoWriteFCCLDataToRcvMoudle(bool chip) {
    const bool sixteen = IsSupport16BitFCCLData() && !chip;
    SFcclModule road;
    road.limit = sixteen ? 0x200000 : 0x100000;
    road.firstSector = sixteen ? 181 : 34;
    road.cut = [this, chip, sixteen](const SRect& r, std::vector<uint8_t>& out) {
        const int64_t w = r.right - r.left, h = r.bottom - r.top;
        out.assign(size_t(h) * (size_t(w) * (sixteen ? 8 : 4) + 4), 0);
        std::vector<S3WordCoef> work(size_t(w * h));
        SWriteData wd;
        wd.pFirstArea = out.data();
        return GetFCCLCaliDataFromCaliBuf(wd, work.data(), true, false, chip, r);
    };
    return WriteModuleRegions(false, false, &road);
}

uint32_t CCaliDataIO::AddFCCLDataForWriteToMoudle(int count, int* ports, int* cards,
                                                  uint16_t* modules) {
    const bool sixteen = IsSupport16BitFCCLData() && !m_fcclChip;
    const int64_t limit = sixteen ? 0x200000 : 0x6E000;
    m_portList.clear();
    bool refused = false;
    int added = 0;
    for (int i = 0; i < count; ++i) {
        SModuleCard c;
        if (!ModuleRecordOf(ports[i], cards[i], c)) continue;
        const int64_t cw = c.rect.right - c.rect.left, ch = c.rect.bottom - c.rect.top;
        if (c.rect.left < 0 || c.rect.top < 0 || cw < 1 || ch < 1 || c.modules.empty()) continue;
        for (const SModuleEntry& m : c.modules) {
            if (uint16_t(m.first << 8 | m.second) != modules[i] || !m.present) continue;
            const int64_t w = m.rect.right - m.rect.left, h = m.rect.bottom - m.rect.top;
            if (m.rect.left < 0 || m.rect.top < 0 || w < 1 || h < 1 || m.rect.right > cw ||
                m.rect.bottom > ch || w * h > 0x80000)
                continue;
            const int64_t pixels = std::min(limit, w * h * 18) / 18;
            // An address the set cannot hold would never be enabled or written:
            // refused like a module that is too large, not reported as written.
            const bool ok = c.card <= 2047 && pixels > 0 && pixels >= w * h &&
                            pixels <= (sixteen ? 0x40000 : 0x8000) && m.first <= 31 &&
                            m.second <= 7;
            // A refused module refuses the whole write, wherever it stands in
            // the list: reporting the others as written would hide it.
            if (!ok) {
                refused = true;
                continue;
            }
            const SPortArea area =
                m_pProcessorInfo ? m_pProcessorInfo->GetPortArea(m_senderID, c.port) : SPortArea{};
            SRect r;
            r.left = m.rect.left + c.rect.left + area.x + m_offsetX;
            r.top = m.rect.top + c.rect.top + area.y + m_offsetY;
            r.right = r.left + w;
            r.bottom = r.top + h;
            m_ccpData.AddMoudleCCCoef(c.port, c.card, m.first, m.second, r,
                                      int32_t(h * 4 + pixels * (sixteen ? 8 : 4)));
            AddModuleAddress(m.first, m.second);
            m_portList.push_back(c.port);
            ++added;
        }
    }
    m_portList.sort();
    m_portList.unique();
    if (!added) return kNoModule;
    return refused ? kBadArgument : 0;
}
