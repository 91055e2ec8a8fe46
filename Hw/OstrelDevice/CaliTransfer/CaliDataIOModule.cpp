// Writing coefficients into the flash of the modules behind the cards:
// through the cards' SDRAM when every card and the sender take it, else
// module by module, page by page through the card.
#include <algorithm>
#include <map>
#include <vector>

#include "CaliDataIO.h"
#include "ControlPackBuilderHelper.h"
#include "DeviceSetIO.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"
#include "ProgressWatcher.h"
#include "ReceiverOP.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kNoCard = 0xE0830041;
constexpr uint32_t kNoModule = 0xE0831224;
constexpr uint32_t kCancelled = 0xE0831021;
constexpr int kRegionLimit = 0x20000;
constexpr uint32_t kSkipped = 1;  // a module that is not a candidate
constexpr int kPage = 256;
constexpr int kSector = 0x10000;

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

void CCaliDataIO::DefaultModuleRecords(uint32_t sender, int port, int card,
                                       std::vector<SModuleCard>& out) {
    // The module states the receiver operations detected: the card's area in
    // its port area and each module's group and number, its bit in the
    // card's answer and its place inside the card.
    std::vector<SRcvModuleStateInfo*> found;
    if (m_pReceiverInfo) m_pReceiverInfo->GetRcvModuleInfosByID(sender, port, card, found);
    for (const SRcvModuleStateInfo* r : found) {
        if (!r) continue;
        SModuleCard c;
        c.sender = r->nSenderID;
        c.port = int(r->nPortID);
        c.card = int(r->nRcvIndex);
        c.rect = SRect{r->rcArea[0], r->rcArea[1], r->rcArea[2], r->rcArea[3]};
        for (const SModuleStateInfo* m : r->vecModules) {
            if (!m) continue;
            SModuleEntry e;
            e.first = m->byGroup;
            e.second = m->byModule;
            e.present = m->bFlagged != 0;
            e.rect = SRect{m->rcModule[0], m->rcModule[1], m->rcModule[2], m->rcModule[3]};
            c.modules.push_back(e);
        }
        out.push_back(std::move(c));
    }
}

void CCaliDataIO::AddModuleAddress(uint8_t first, uint8_t second) {
    if (first > 31 || second > 7) return;
    const auto key = std::make_pair(first, second);
    if (std::find(m_moduleAddrSet.begin(), m_moduleAddrSet.end(), key) == m_moduleAddrSet.end())
        m_moduleAddrSet.push_back(key);
    // Walk order: second byte from 7 down to 0, within it the first byte up.
    std::sort(m_moduleAddrSet.begin(), m_moduleAddrSet.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
}

void CCaliDataIO::ModuleListOf(int port, int card, std::vector<int>& ports, std::vector<int>& cards,
                               std::vector<uint16_t>& modules) {
    std::vector<SModuleCard> found;
    m_moduleRecords(m_senderID, port, card, found);
    for (const SModuleCard& c : found)
        for (const SModuleEntry& m : c.modules) {
            ports.push_back(c.port);
            cards.push_back(c.card);
            modules.push_back(uint16_t(m.first << 8 | m.second));
        }
}

uint32_t CCaliDataIO::WriteCoefToMoudle(SProgressWatcherEx2* watcher, int port, int card,
                                        bool chroma, bool signedForm, uint8_t slot) {
    BeginWatch(watcher, port, card);
    if (const uint32_t rc = SelectPortCard(port, card)) return rc;
    std::vector<int> ports, rcvs;
    std::vector<uint16_t> modules;
    ModuleListOf(port, card, ports, rcvs, modules);
    const uint32_t rc = DoWriteCoefToMoudle(int(ports.size()), ports.data(), rcvs.data(),
                                            modules.data(), chroma, signedForm, slot);
    ClearChromaCCoefData();
    return rc;
}

uint32_t CCaliDataIO::WriteCoefToMoudleEx(SProgressWatcherEx2* watcher, int count, int* ports,
                                          int* cards, uint16_t* modules, bool chroma,
                                          bool signedForm, uint8_t slot) {
    BeginWatch(watcher, count, ports, cards);
    const uint32_t rc = DoWriteCoefToMoudle(count, ports, cards, modules, chroma, signedForm, slot);
    ClearChromaCCoefData();
    return rc;
}

uint32_t CCaliDataIO::TakeModuleCards(int count, const int* ports, const int* cards,
                                      const uint16_t* modules) {
    m_moduleAddrSet.clear();
    ClearChromaCCoefData();
    m_rcvInfos.clear();
    m_portList.clear();
    if (count > 0 && (!ports || !cards || !modules)) return kBadArgument;
    uint32_t last = 0xFFFFFFFFu;
    for (int i = 0; i < count && m_pReceiverInfo; ++i) {
        const uint32_t key = (uint32_t(ports[i]) << 16) | (uint32_t(cards[i]) & 0xFFFF);
        if (key == last) continue;
        last = key;
        SRcvCardInfo* c = m_pReceiverInfo->GetRcvInfoByID(m_senderID, ports[i], cards[i]);
        if (!c) continue;
        m_rcvInfos.push_back(c);
        m_portList.push_back(ports[i]);
    }
    m_portList.sort();
    m_portList.unique();
    if (m_rcvInfos.empty()) return kNoCard;
    return 0;
}

uint32_t CCaliDataIO::DoWriteCoefToMoudle(int count, int* ports, int* cards, uint16_t* modules,
                                          bool chroma, bool signedForm, uint8_t slot) {
    if (const uint32_t rc = TakeModuleCards(count, ports, cards, modules)) return rc;
    const bool sdram = IsSupportSDRAM();
    // The caller may hand a byte in the watcher to learn that the cards take the data.
    if (sdram && m_pProgressWatcher && m_pProgressWatcher->pReserved)
        *static_cast<uint8_t*>(m_pProgressWatcher->pReserved) = 1;
    const bool fourteen = IsSupport14BitCorrect();
    uint32_t rc;
    if (sdram)
        rc = fourteen ? AddDataForWriteToRcv14Bit(chroma, false)
                      : AddDataForWriteToRcv(chroma, false);
    else
        rc = fourteen ? AddDataForWriteToMoudle14Bit(chroma, count, ports, cards, modules)
                      : AddDataForWriteToMoudle(chroma, count, ports, cards, modules);
    if (rc) return rc;
    rc = CalTimeForWriteToMoudle(chroma, sdram);
    if (rc) return rc;
    if (sdram)
        rc = fourteen ? (chroma ? WriteNewChromaCoefBySDRAM14Bit(true, slot, false)
                                : WriteBrightnessCoefBySDRAM14Bit(true, signedForm, slot, false))
                      : (chroma ? WriteChromaCoefBySDRAM(true) : WriteBrightnessCoefBySDRAM(true));
    else
        rc = ModuleWriter(chroma, fourteen);
    if (!rc) m_moduleAddrSet.clear();
    return rc;
}

uint32_t CCaliDataIO::AddModuleItem(const SModuleCard& c, const SModuleEntry& m, bool chroma,
                                    bool fourteen, bool sixteen) {
    const int64_t cw = c.rect.right - c.rect.left, ch = c.rect.bottom - c.rect.top;
    if (!m.present) return kSkipped;
    const int64_t w = m.rect.right - m.rect.left, h = m.rect.bottom - m.rect.top;
    if (m.rect.left < 0 || m.rect.top < 0 || w < 1 || h < 1 || m.rect.right > cw ||
        m.rect.bottom > ch || w * h > 0x80000)
        return kSkipped;
    // A module whose image does not fit one region cannot be written
    // whole: refused rather than cut short.
    const size_t image = ModuleImageLength(int(w), int(h), fourteen);
    SPortArea area =
        m_pProcessorInfo ? m_pProcessorInfo->GetPortArea(m_senderID, c.port) : SPortArea{};
    SRect r;
    r.left = m.rect.left + c.rect.left + area.x + m_offsetX;
    r.top = m.rect.top + c.rect.top + area.y + m_offsetY;
    r.right = r.left + w;
    r.bottom = r.top + h;
    const int64_t points = w * h;
    // 8-bit brightness items count 8 bytes a point when the cards take 16-bit FCCL data.
    const int64_t len = fourteen || chroma || !sixteen ? int64_t(image) : 4 * h + points * 8;
    // An address the set cannot hold would never be enabled or written:
    // refused, not counted as written.
    const bool ok = c.card <= 2047 && image <= size_t(kRegionLimit) && len <= kRegionLimit &&
                    (fourteen || chroma || points <= (sixteen ? 0x40000 : 0x8000)) &&
                    m.first <= 31 && m.second <= 7;
    if (!ok) return kBadArgument;
    if (fourteen) {
        m_ccpData.AddMoudleCCCoef14Bit(c.port, c.card, m.first, m.second, r, int32_t(len));
        if (chroma)
            m_chcpData.AddMoudleCCCoef14Bit(c.port, c.card, m.first, m.second, r, int32_t(len));
    } else {
        m_ccpData.AddMoudleCCCoef(c.port, c.card, m.first, m.second, r, int32_t(len));
        if (chroma) m_chcpData.AddMoudleCCCoef(c.port, c.card, m.first, m.second, r, int32_t(len));
    }
    AddModuleAddress(m.first, m.second);
    m_portList.push_back(c.port);
    return 0;
}

namespace {

bool CardRectUsable(const CCaliDataIO::SModuleCard& c) {
    const int64_t cw = c.rect.right - c.rect.left, ch = c.rect.bottom - c.rect.top;
    return c.rect.left >= 0 && c.rect.top >= 0 && cw >= 1 && ch >= 1 && !c.modules.empty();
}

}  // namespace

uint32_t CCaliDataIO::AddDataForWriteToMoudle(bool chroma, int count, int* ports, int* cards,
                                              uint16_t* modules) {
    return AddModuleItems(chroma, false, count, ports, cards, modules);
}

uint32_t CCaliDataIO::AddDataForWriteToMoudle14Bit(bool chroma, int count, int* ports, int* cards,
                                                   uint16_t* modules) {
    return AddModuleItems(chroma, true, count, ports, cards, modules);
}

uint32_t CCaliDataIO::AddModuleItems(bool chroma, bool fourteen, int count, int* ports, int* cards,
                                     uint16_t* modules) {
    if (count > 0 && (!ports || !cards || !modules)) return kBadArgument;
    m_portList.clear();
    bool refused = false;
    int added = 0;
    const bool sixteen = IsSupport16BitFCCLData();
    for (int i = 0; i < count; ++i) {
        std::vector<SModuleCard> found;
        m_moduleRecords(m_senderID, ports[i], cards[i], found);
        if (found.empty() || !CardRectUsable(found[0])) continue;
        const SModuleCard& c = found[0];
        for (const SModuleEntry& m : c.modules) {
            if (uint16_t(m.first << 8 | m.second) != modules[i]) continue;
            const uint32_t rc = AddModuleItem(c, m, chroma, fourteen, sixteen);
            if (rc == kSkipped) continue;
            // A refused module refuses the whole write wherever it stands in
            // the list: writing the others and answering 0 would hide it.
            if (rc)
                refused = true;
            else
                ++added;
        }
    }
    m_portList.sort();
    m_portList.unique();
    if (!added) return kNoModule;
    return refused ? kBadArgument : 0;
}

uint32_t CCaliDataIO::AddDataForWriteToOneMoudle(bool chroma, bool fourteen, int port, int card,
                                                 uint16_t module) {
    m_portList.clear();
    std::vector<SModuleCard> found;
    m_moduleRecords(m_senderID, port, card, found);
    if (found.empty() || !CardRectUsable(found[0])) return kNoModule;
    const bool sixteen = IsSupport16BitFCCLData();
    for (const SModuleEntry& m : found[0].modules) {
        if (uint16_t(m.first << 8 | m.second) != module) continue;
        const uint32_t rc = AddModuleItem(found[0], m, chroma, fourteen, sixteen);
        if (rc == kSkipped) continue;
        // The first module that passes is the one written; a refused one ends the search.
        return rc ? kNoModule : 0;
    }
    return kNoModule;
}

uint32_t CCaliDataIO::WriteCoefToOneMoudle(SProgressWatcherEx2* watcher, int port, int card,
                                           uint16_t module, bool chroma) {
    BeginWatch(watcher, port, card);
    const uint32_t rc = DoWriteCoefToOneMoudle(port, card, module, chroma);
    ClearChromaCCoefData();
    return rc;
}

uint32_t CCaliDataIO::DoWriteCoefToOneMoudle(int port, int card, uint16_t module, bool chroma) {
    m_moduleAddrSet.clear();
    ClearChromaCCoefData();
    m_rcvInfos.clear();
    SRcvCardInfo* c =
        m_pReceiverInfo ? m_pReceiverInfo->GetRcvInfoByID(m_senderID, port, card) : nullptr;
    // Without the card there is no form to choose and no card to write through.
    if (!c) return kNoCard;
    m_rcvInfos.push_back(c);
    const bool fourteen = IsSupport14BitCorrect();
    uint32_t rc = AddDataForWriteToOneMoudle(chroma, fourteen, port, card, module);
    if (rc) return rc;
    rc = CalTimeForWriteToMoudle(chroma, false);
    if (rc) return rc;
    rc = ModuleWriter(chroma, fourteen);
    if (rc) return rc;
    m_moduleAddrSet.clear();
    return 0;
}

uint32_t CCaliDataIO::AddPreparedModuleItem(int port, int card, uint8_t first, int second,
                                            int height, const SRect& rect, int size, bool chroma,
                                            bool fourteen) {
    // size is width x height x 18 as the caller capped it; points = size / 18.
    if (card > 2047 || size <= 0) return kBadArgument;
    if ((fourteen && size > 294929) || (!fourteen && chroma && size > 589841)) return kBadArgument;
    const int64_t points = size / 18;
    int64_t len = 0;
    if (fourteen) {
        len = 4 * int64_t(height) + points * 8;
    } else if (chroma) {
        len = 4 * (int64_t(height) + points);
    } else {
        const bool sixteen = IsSupport16BitFCCLData();
        if (points > (sixteen ? 0x40000 : 0x8000)) return kBadArgument;
        len = 4 * int64_t(height) + points * (sixteen ? 8 : 4);
    }
    if (height < 0 || len > INT32_MAX) return kBadArgument;
    if (fourteen) {
        m_ccpData.AddMoudleCCCoef14Bit(port, card, first, second, rect, int32_t(len));
        if (chroma) m_chcpData.AddMoudleCCCoef14Bit(port, card, first, second, rect, int32_t(len));
    } else {
        m_ccpData.AddMoudleCCCoef(port, card, first, second, rect, int32_t(len));
        if (chroma) m_chcpData.AddMoudleCCCoef(port, card, first, second, rect, int32_t(len));
    }
    return 0;
}

uint32_t CCaliDataIO::AddMoudleChromaCCoef16(int port, int card, unsigned char first, int second,
                                             int, int height, SRect rect, int size) {
    return AddPreparedModuleItem(port, card, first, second, height, rect, size, true, false);
}

uint32_t CCaliDataIO::AddMoudleCCCoef16(int port, int card, unsigned char first, int second, int,
                                        int height, SRect rect, int size) {
    return AddPreparedModuleItem(port, card, first, second, height, rect, size, false, false);
}

uint32_t CCaliDataIO::AddMoudleChromaCCoef14Bit(int port, int card, unsigned char first, int second,
                                                int, int height, SRect rect, int size) {
    return AddPreparedModuleItem(port, card, first, second, height, rect, size, true, true);
}

uint32_t CCaliDataIO::AddMoudleCCCoef14Bit(int port, int card, unsigned char first, int second, int,
                                           int height, SRect rect, int size) {
    return AddPreparedModuleItem(port, card, first, second, height, rect, size, false, true);
}

uint32_t CCaliDataIO::WriteCoefToRcvCardMoudleTransfer(bool chroma, bool sdram) {
    if (sdram) return chroma ? WriteChromaCoefBySDRAM(true) : WriteBrightnessCoefBySDRAM(true);
    return ModuleWriter(chroma, false);
}

uint32_t CCaliDataIO::WriteCoefToRcvCardMoudleTransfer14Bit(bool chroma, bool sdram,
                                                            bool signedForm, uint8_t slot) {
    if (sdram)
        return chroma ? WriteNewChromaCoefBySDRAM14Bit(true, slot, false)
                      : WriteBrightnessCoefBySDRAM14Bit(true, signedForm, slot, false);
    return ModuleWriter(chroma, true);
}

uint32_t CCaliDataIO::ModuleWriter(bool chroma, bool fourteen) {
    if (fourteen)
        return chroma ? WriteChromaCCoefToRcvCardMoudle14Bit()
                      : WriteBrightnessCoefToRcvCardMoudle14Bit();
    return chroma ? WriteChromaCCoefToRcvCardMoudle() : WriteBrightnessCoefToRcvCardMoudle();
}

uint32_t CCaliDataIO::WriteBrightnessCoefToRcvCardMoudle() {
    return WriteModuleRegions(false, false);
}

uint32_t CCaliDataIO::WriteChromaCCoefToRcvCardMoudle() {
    return WriteModuleRegions(true, false);
}

uint32_t CCaliDataIO::WriteBrightnessCoefToRcvCardMoudle14Bit() {
    return WriteModuleRegions(false, true);
}

uint32_t CCaliDataIO::WriteChromaCCoefToRcvCardMoudle14Bit() {
    return WriteModuleRegions(true, true);
}

uint32_t CCaliDataIO::SendEnableModuleWritable(unsigned sender, unsigned char port,
                                               unsigned short card, unsigned char first,
                                               unsigned char second, bool enable) {
    if (!m_pDeviceSetIO) return kBadArgument;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = BuildModuleWritable(&len, &packet, card, enable, first, second);
    if (rc) return rc;
    rc = m_pDeviceSetIO->SendData(sender, 0x807F, 0, port, 0, packet, len);
    delete[] packet;
    return rc;
}

uint32_t CCaliDataIO::CalTimeForWriteToMoudle(bool chroma, bool sdram) {
    m_progressTotal = m_progressDone = 0;
    if (sdram) {
        m_progressTotal = 100;
        return 0;
    }
    if (m_ccpData.GetCount() < 1) return kBadArgument;
    const int n = m_ccpData.GetCount() * int(m_moduleAddrSet.size());
    SRect r;
    const int l1 = std::min(m_ccpData.GetMaxValidLen16(r), kRegionLimit);
    float total = float(CeilDiv(l1, kSector)) * float(m_moduleWaitMs) +
                  float(n) * float(m_packetTimeMs) * float(CeilDiv(l1, kPage));
    if (chroma) {
        const int l2 = std::min(m_chcpData.GetMaxValidLen16(r), 0x28000);
        if (CeilDiv(l2, kPage) == 0) return kBadArgument;
        total += float(CeilDiv(l2, kSector)) * float(m_moduleWaitMs) +
                 float(n) * float(m_packetTimeMs) * float(CeilDiv(l2, kPage));
    }
    m_progressTotal =
        total + 2.0f * float(n) * float(m_moduleSleepMs) + 10.0f * float(m_portList.size());
    return 0;
}

uint32_t CCaliDataIO::SendModulePacket(uint8_t port, uint16_t card, uint8_t first, uint8_t second,
                                       int op, uint8_t sector, uint8_t page, const uint8_t* data) {
    if (!m_pDeviceSetIO) return kBadArgument;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc = op < 0
                      ? BuildModuleWritable(&len, &packet, card, op == -1, first, second)
                      : BuildModuleFlashOperation(&len, &packet, card, first, second, uint8_t(op),
                                                  sector, page, 0, data, data ? kPage : 0);
    if (rc) return rc;
    rc = m_pDeviceSetIO->SendData(m_senderID, 0x807F, 0, port, 0, packet, len);
    delete[] packet;
    return rc;
}

uint32_t CCaliDataIO::WriteModuleRegions(bool chroma, bool fourteen, const SFcclModule* fccl) {
    if (m_ccpData.GetCount() < 1 || (chroma && m_chcpData.GetCount() != m_ccpData.GetCount()))
        return kBadArgument;
    SRect r;
    const int len1 = std::min(m_ccpData.GetMaxValidLen16(r), fccl ? fccl->limit : kRegionLimit);
    const int len2 = chroma ? std::min(m_chcpData.GetMaxValidLen16(r), kRegionLimit) : 0;
    if (CeilDiv(len1, kPage) == 0 || (chroma && CeilDiv(len2, kPage) == 0)) return kBadArgument;
    // 14-bit writers pause locally, the 8-bit ones through the processor.
    auto pause = [this, fourteen](unsigned ms) { fourteen ? m_wait(ms) : m_sleep(ms); };
    struct STarget {
        SCCCoefDataItem* item;
        ItemMoudleData* module;
        std::vector<uint8_t> first, second;
    };
    std::vector<STarget> targets;  // in the address set's order
    for (const auto& a : m_moduleAddrSet)
        for (int i = 0; i < m_ccpData.GetCount(); ++i) {
            SCCCoefDataItem* item = m_ccpData.GetItem(i);
            ItemMoudleData* m = item ? item->FindModuleData(a.first, a.second) : nullptr;
            if (m) targets.push_back({item, m, {}, {}});
        }

    auto enable = [&](bool on) {
        uint32_t rc = 0;
        for (const STarget& t : targets) {
            if (!fourteen) pause(unsigned(m_moduleSleepMs));
            m_progressDone += float(m_moduleSleepMs);
            NotifyProgress(false);
            const uint32_t one =
                SendModulePacket(t.item->m_port, t.item->m_rcvIndex, t.module->m_addrHigh,
                                 t.module->m_addrLow, on ? -1 : -2, 0, 0, nullptr);
            if (fourteen) pause(unsigned(m_moduleSleepMs));
            if (one) {
                rc = one;
                if (on && !chroma) return rc;
            }
        }
        return rc;
    };
    // Modules are write-disabled again on every way out once enabling began.
    auto disable = [&](uint32_t rc) {
        pause(25);
        const uint32_t off = enable(false);
        return rc ? rc : off;
    };
    uint32_t rc = enable(true);
    if (rc && !chroma) return disable(rc);
    pause(25);

    // The images of every module, cut once.
    for (STarget& t : targets) {
        const int64_t w = t.module->m_rect.right - t.module->m_rect.left;
        const int64_t h = t.module->m_rect.bottom - t.module->m_rect.top;
        const size_t image = ModuleImageLength(int(w), int(h), fourteen);
        // Whole pages of the longest image: the filler past this module's own image is zero.
        t.first.assign(std::max<size_t>(image, size_t(CeilDiv(len1, kPage)) * kPage), 0);
        if (chroma)
            t.second.assign(std::max<size_t>(image, size_t(CeilDiv(len2, kPage)) * kPage), 0);
        SWriteData out;
        out.pFirstArea = t.first.data();
        out.pSecondArea = chroma ? t.second.data() : nullptr;
        if (fccl) {
            std::vector<uint8_t> image2;
            rc = fccl->cut(t.module->m_rect, image2);
            std::copy_n(image2.begin(), std::min(image2.size(), t.first.size()), t.first.begin());
        } else if (chroma) {
            S9WordCoef neutral{};
            neutral.coef[0] = neutral.coef[4] = neutral.coef[8] = 0xFFFF;
            std::vector<S9WordCoef> work(size_t(w * h), neutral);
            rc = CutModuleImage(true, fourteen, out, work.data(), t.module->m_rect);
        } else {
            std::vector<S3WordCoef> work(size_t(w * h), S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
            rc = CutModuleImage(false, fourteen, out, work.data(), t.module->m_rect);
        }
        if (rc) return disable(rc);
    }

    std::map<std::pair<SCCCoefDataItem*, uint8_t>, uint64_t> lastPage;
    auto region = [&](bool second, uint8_t firstSector, int len) -> uint32_t {
        const int pages = CeilDiv(len, kPage), sectors = CeilDiv(len, kSector);
        for (int s = 0; s < sectors; ++s) {
            for (const STarget& t : targets) {
                const uint32_t one = SendModulePacket(t.item->m_port, t.item->m_rcvIndex,
                                                      t.module->m_addrHigh, t.module->m_addrLow,
                                                      0x23, uint8_t(firstSector + s), 0, nullptr);
                if (one) return one;
                m_progressDone += float(m_moduleStepTimeMs);
                NotifyProgress(false);
            }
            for (int waited = 0; waited < m_moduleWaitMs; waited += 200) {
                m_sleep(200);
                m_progressDone += 200;
                NotifyProgress(false);
            }
        }
        if (IsNeedCancel()) return kCancelled;
        const int packetMs =
            second && !fourteen && !m_bCheckSenderQuick ? m_shortPacketTimeMs : m_packetTimeMs;
        for (int p = 0; p < pages; ++p)
            for (const STarget& t : targets) {
                // At least 30 ms between pages to modules of one card and first address byte.
                uint64_t& last = lastPage[{t.item, t.module->m_addrHigh}];
                const uint64_t now = m_clock();
                if (last && now - last < 30) pause(unsigned(30 - (now - last)));
                last = m_clock();
                const std::vector<uint8_t>& image = second ? t.second : t.first;
                pause(unsigned(packetMs));
                m_progressDone += float(packetMs);
                NotifyProgress(false);
                const uint32_t one =
                    SendModulePacket(t.item->m_port, t.item->m_rcvIndex, t.module->m_addrHigh,
                                     t.module->m_addrLow, 0x85, uint8_t(firstSector + p / 256),
                                     uint8_t(p % 256), image.data() + size_t(p) * kPage);
                if (one) return one;
                if (IsNeedCancel()) return kCancelled;
            }
        return 0;
    };
    rc = region(false,
                fccl       ? fccl->firstSector
                : fourteen ? kModule14BitFirstSector
                           : kModule8BitFirstSector,
                len1);
    if (!rc && chroma) {
        if (!fourteen) pause(20);
        rc = region(true, fourteen ? kModule14BitSecondSector : kModule8BitSecondSector, len2);
    }
    if (rc) return disable(rc);
    // A failed write disable stops nothing: the cards still reload, and its
    // code is the result only when no port reloads.
    uint32_t reload = disable(0);
    pause(20);
    for (int port : m_portList) {
        pause(10);
        m_progressDone += 10;
        NotifyProgress(false);
        reload =
            m_pReceiverOP
                ? uint32_t(m_pReceiverOP->ReloadRcvBrightCaliCoef(m_senderID, uint8_t(port), false))
                : kBadArgument;
        if (reload && !chroma) return reload;
    }
    return reload;
}
