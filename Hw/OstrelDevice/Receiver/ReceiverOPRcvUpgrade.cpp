// Upgrade-state detection and the quick and slow program upgrades of the
// receiving cards (long operations on the upgrade record).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "ControlPackBuilderHelper.h"
#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "HwReceiverUpgrade.h"
#include "ProgressWatcher.h"
#include "QuickDetectManForUpdate.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kQuickDetect = 0x807E;
constexpr uint32_t kUpgradeDetect = 0x8082;
constexpr uint32_t kNetRecord = 2048;
constexpr uint32_t kAnswer = 64;
// The quick upgrade's readiness check has a card record behind the first
// 1024 detection slots only.
constexpr int kReadySlots = 1024;
constexpr uint32_t kNotAllReady = RC_REPLY_CHECK1;
// A card's program read back after a slow upgrade is not the image.
constexpr uint32_t kProgramDiffers = 0xE0830037u;
// Reads of one block of a card's program before its bytes count as differing.
constexpr int kCompareAttempts = 3;

uint32_t Ceil(uint64_t n, uint32_t unit) {
    return uint32_t((n + unit - 1) / unit);
}

}  // namespace

// ---- upgrade-state detection --------------------------------------------------------

void CReceiverOP::ReadUpgradeDetectAnswer(const unsigned char* answer, uint32_t length,
                                          uint32_t sender, int port, int index,
                                          SRcvUpgradeDetectInfo& info) {
    unsigned char a[27] = {};
    if (answer) std::memcpy(a, answer, std::min<uint32_t>(length, sizeof a));
    info = SRcvUpgradeDetectInfo{};
    info.nSender = int32_t(sender);
    info.nPort = port;
    info.nRcvIndex = index;
    info.bValid = (a[0] >> 1) & 1;
    info.abyInfo[0] = a[16];
    info.abyInfo[1] = a[17];
    for (int b = 0; b < 4; ++b) info.abFlag[b] = (a[18] >> b) & 1;
    info.byInfo19 = a[19];
    for (int w = 0; w < 3; ++w) info.awInfo[w] = uint16_t(a[21 + 2 * w] | (a[22 + 2 * w] << 8));
}

int CReceiverOP::ReadUpgradeDetectRecords(const unsigned char* reply, uint32_t replyLen,
                                          uint32_t sender, int port, SRcvUpgradeDetectInfo* infos,
                                          int capacity) {
    if (!reply || !infos || capacity <= 0) return 0;
    const int n = int(std::min<uint32_t>(uint32_t(capacity), replyLen / kNetRecord));
    for (int i = 0; i < n; ++i) {
        const unsigned char* record = reply + size_t(i) * kNetRecord;
        // A card without its answer bit is handed back as that card, not
        // answered; none of its other bytes are taken.
        if (!(record[13] & 0x02)) {
            ReadUpgradeDetectAnswer(nullptr, 0, sender, port, i, infos[i]);
            continue;
        }
        ReadUpgradeDetectAnswer(record + 13, kNetRecord - 13, sender, port, i, infos[i]);
    }
    return n;
}

uint64_t CReceiverOP::QuickDetectRcvUpgrade(uint32_t sender, int port,
                                            SQuickDetectRcvUpgradeParam& param) {
    if (!m_pDeviceSetIO || !m_pDeviceInfo) return RC_BAD_ARGUMENT;
    if (!param.pInfos && param.nCount > 0) return RC_NULL_OUTPUT;
    const int capacity = std::max(0, param.nCount);
    if (m_pDeviceInfo->GetPrcClass() == enNetCard) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        uint32_t rc = BuildQucikDetectRcvCardEx(&len, &packet, 9, param.abySelector, 2);
        if (rc != RC_OK) return rc;
        std::vector<unsigned char> reply(512 * 1024, 0);
        unsigned got = unsigned(reply.size());
        rc = m_pDeviceSetIO->SendReceiveData(sender, kUpgradeDetect, 0, port, 0, packet, len, 600,
                                             reply.data(), got);
        delete[] packet;
        if (rc != RC_OK) return rc;
        param.nCount = ReadUpgradeDetectRecords(reply.data(), std::min<uint32_t>(got, reply.size()),
                                                sender, port, param.pInfos, capacity);
        return RC_OK;
    }
    UpgradeWait(10);
    CQuickDetectManForUpdate man(m_pDeviceInfo);
    SSDetectPack pack{};
    int32_t wire = 0;
    if (!man.GetBatchDectecParck(&pack, &wire, true, nullptr, 0, param.abySelector, 2) ||
        pack.data[7] > 55)
        return RC_NULL_OUTPUT;
    pack.data[5] = uint8_t(port);
    std::vector<unsigned char> reply(64 * 1024, 0);
    unsigned got = unsigned(reply.size());
    uint32_t rc = m_pDeviceSetIO->SendReceiveData(sender, kQuickDetect, 0, port, 2, pack.data,
                                                  unsigned(wire), 300, reply.data(), got);
    if (rc != RC_OK) return rc;
    got = std::min<unsigned>(got, unsigned(reply.size()));
    const int records = int(got / kAnswer);
    const size_t slots = size_t(std::max(records, 1));
    std::vector<SDetectAnswerForUpdate> answers(slots);
    std::unique_ptr<bool[]> valid(new bool[slots]());
    int32_t decoded = 0;
    rc = man.BuildAnswerByBuff(reply.data(), int32_t(got), answers.data(), &decoded, valid.get());
    if (rc != RC_OK) return rc;
    param.nCount = std::min(capacity, records);
    // A slot whose record was no answer is that card, failed.
    for (int i = 0; i < param.nCount; ++i)
        if (valid[size_t(i)])
            ReadUpgradeDetectAnswer(answers[size_t(i)].data, sizeof answers[size_t(i)].data, sender,
                                    port, i, param.pInfos[i]);
        else
            ReadUpgradeDetectAnswer(nullptr, 0, sender, port, i, param.pInfos[i]);
    return RC_OK;
}

// ---- quick upgrade ------------------------------------------------------------------

uint64_t CReceiverOP::QuickUpgradeRcv(uint32_t sender, int port, int receiver,
                                      SQuickUpgradeRcvParam& param) {
    return RunLong(enTfUpgrade, param.pWatcher,
                   [=, &param] { return DoQuickUpgradeRcv(sender, port, receiver, param); });
}

namespace {

// Packets of the SDRAM transfer, all sent with no reply asked.
struct SSdramSend {
    CReceiverOP* op;
    uint16_t receiver;
    int32_t type;
    uint64_t Command(uint32_t sender, uint8_t port, uint8_t sub, uint32_t length) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        const uint32_t rc = BuildSDRAMOperation(&len, &packet, receiver, sub, type, 0, nullptr,
                                                int32_t(length), 0, false, false);
        if (rc != RC_OK) return rc;
        const uint64_t sent =
            op->GetDeviceSetIO()->SendData(sender, 0x807F, 0, port, 0, packet, len);
        delete[] packet;
        return sent;
    }
    uint64_t Chunk(uint32_t sender, uint8_t port, uint32_t offset, const unsigned char* data,
                   uint32_t n) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        const uint32_t rc = BuildSDRAMOperation(&len, &packet, receiver, 1, type, offset, data,
                                                int32_t(n), 0, false, false);
        if (rc != RC_OK) return rc;
        const uint64_t sent =
            op->GetDeviceSetIO()->SendData(sender, 0x807F, 0, port, 0, packet, len);
        delete[] packet;
        return sent;
    }
};

}  // namespace

uint64_t CReceiverOP::DoQuickUpgradeRcvBackup(uint32_t sender, uint8_t port, uint16_t receiver,
                                              uint32_t flags, const unsigned char* data,
                                              uint32_t length, int progressOffset,
                                              int progressTotal) {
    if (!m_pDeviceSetIO || !data || length > 0x7FFFFFFFu) return RC_BAD_ARGUMENT;
    SSdramSend s{this, receiver, (flags & 2) ? 11 : 5};
    uint64_t rc = s.Command(sender, port, 5, length);
    if (rc != RC_OK) return rc;
    UpgradeWait(1);
    rc = SdramWriteAll(sender, port, receiver, flags, data, length, progressOffset, progressTotal);
    if (rc != RC_OK) return rc;
    UpgradeWait(1);
    rc = s.Command(sender, port, 3, length);
    UpgradeWait(1);
    return rc;
}

uint64_t CReceiverOP::DoQuickUpgradeRcvNoBackup(uint32_t sender, uint8_t port, uint16_t receiver,
                                                uint32_t flags, const unsigned char* data,
                                                uint32_t length, int progressOffset,
                                                int progressTotal) {
    if (!m_pDeviceSetIO || !data || length > 0x7FFFFFFFu) return RC_BAD_ARGUMENT;
    SSdramSend s{this, receiver, (flags & 2) ? 11 : 5};
    uint64_t rc =
        SdramWriteAll(sender, port, receiver, flags, data, length, progressOffset, progressTotal);
    if (rc != RC_OK) return rc;
    UpgradeWait(1);
    rc = s.Command(sender, port, 5, length);
    if (rc != RC_OK) return rc;
    UpgradeWait(1);
    rc = s.Command(sender, port, 3, length);
    UpgradeWait(1);
    return rc;
}

uint64_t CReceiverOP::SdramWriteAll(uint32_t sender, uint8_t port, uint16_t receiver,
                                    uint32_t flags, const unsigned char* data, uint32_t length,
                                    int progressOffset, int progressTotal) {
    SSdramSend s{this, receiver, (flags & 2) ? 11 : 5};
    const uint32_t kbs = Ceil(length, 1024);
    for (uint32_t k = 0; k < kbs; ++k) {
        const uint64_t rc = s.Chunk(sender, port, k * 1024, data + size_t(k) * 1024,
                                    std::min<uint32_t>(1024, length - k * 1024));
        if (rc != RC_OK) return rc;
        UpgradeWait(3);
        if ((k + 1) % 100 == 0 && progressTotal > 0)
            Publish(enTfUpgrade, m_pUpgradeWatcher,
                    std::min(1.0, (progressOffset + 3.0 * (k + 1)) / progressTotal));
    }
    return RC_OK;
}

uint64_t CReceiverOP::DoQuickUpgradeRcv(uint32_t sender, int port, int receiver,
                                        SQuickUpgradeRcvParam& param) {
    if (!param.pData || param.nLength == 0) return RC_CANNOT_SERVE;
    if (!m_pDeviceSetIO || !m_pReceiverInfo || param.nLength > 0x7FFFFFFFu) return RC_BAD_ARGUMENT;
    if (param.nItemCount > 0 && !param.pItems) return RC_BAD_ARGUMENT;
    const int items = std::max(0, param.nItemCount);
    const bool allCards = uint16_t(receiver) == 0xFFFF;
    // An item whose slot has no card record could never report ready.
    for (int i = 0; i < items; ++i) {
        const int slot = allCards ? param.pItems[i].wIndex : param.pItems[i].wRcvIndex;
        if (slot >= kReadySlots) return RC_BAD_ARGUMENT;
    }
    m_pUpgradeWatcher = param.pWatcher;
    const uint32_t length = param.nLength;
    const int total = param.nProgressTotal;
    const double perPort = 3.0 * Ceil(length, 1024);
    auto write = [&](uint8_t p, double offset) {
        return param.bBackup
                   ? DoQuickUpgradeRcvBackup(sender, p, uint16_t(receiver), param.nFlags,
                                             param.pData, length, int(offset), total)
                   : DoQuickUpgradeRcvNoBackup(sender, p, uint16_t(receiver), param.nFlags,
                                               param.pData, length, int(offset), total);
    };
    double units = 0;
    // Without items no port is named: nothing is written and no card can
    // report ready.
    if (!param.bOnePort && items == 0) return kNotAllReady;
    if (param.bOnePort) {
        const uint64_t rc = write(uint8_t(std::min(port, 255)), 0);
        if (rc != RC_OK) return rc;
        units = perPort;
    } else {
        // Each run of consecutive items on one port is written once.
        for (int i = 0; i < items;) {
            const uint8_t p = param.pItems[i].byPort;
            const uint64_t rc = write(p, units);
            if (rc != RC_OK) return rc;
            units += perPort;
            while (i < items && param.pItems[i].byPort == p) ++i;
        }
    }
    auto publish = [&] {
        if (total > 0) Publish(enTfUpgrade, param.pWatcher, std::min(1.0, units / total));
    };

    // The cards program their own flash; they say so in their detection.
    const uint32_t wait = Ceil(length, 65536) * 500 + Ceil(length, 256) * 3;
    std::unique_ptr<SQuickDetectRcvsParam> detect(new SQuickDetectRcvsParam);
    bool done = false;
    uint32_t elapsed = 0;
    while (elapsed + 10 <= wait && !done) {
        UpgradeWait(10);
        elapsed += 10;
        units += 10;
        if (elapsed % 500 == 0) publish();
        if (elapsed % 1000 != 0) continue;
        *detect = SQuickDetectRcvsParam{};
        detect->useType = RcvInfoUseType(1);
        detect->pWatcher = nullptr;
        if (QuickDetectReceivers(sender, port == 255 ? -1 : port, *detect) != RC_OK) continue;
        done = items > 0;
        for (int i = 0; i < items && done; ++i) {
            const int slot = allCards ? param.pItems[i].wIndex : param.pItems[i].wRcvIndex;
            const SRcvCardInfo* card = slot < detect->count ? detect->rcvInfos[slot] : nullptr;
            done = card && (card->info128 & 0x02);
        }
    }
    const double rest = double(wait - elapsed);
    for (int i = 0; i < 30; ++i) {
        if (total > 0 && std::lround(100.0 * (units + rest / 30 + 100) / total) > 100) break;
        UpgradeWait(100);
        units += rest / 30 + 100;
        publish();
    }
    return done ? RC_OK : kNotAllReady;
}

// ---- slow upgrade -------------------------------------------------------------------

uint64_t CReceiverOP::SlowUpgradeRcv(uint32_t sender, int port, int receiver,
                                     SSlowUpgradeRcvParam& param) {
    return RunLong(enTfUpgrade, param.pWatcher,
                   [=, &param] { return DoSlowUpgradeRcv(sender, port, receiver, param); });
}

uint64_t CReceiverOP::DoSlowUpgradeRcv(uint32_t sender, int port, int receiver,
                                       SSlowUpgradeRcvParam& param) {
    if (!param.pData || param.nLength == 0) return RC_CANNOT_SERVE;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    const int items = std::max(0, param.nItemCount);
    if (items > 0 && !param.pItems) return RC_BAD_ARGUMENT;
    const uint32_t length = param.nLength;
    const uint32_t pages = Ceil(length, 256);
    // Every sector and page must have an address.
    if (uint64_t(param.nStartAddress) + uint64_t(pages) * 256 > 0x1000000u) return RC_BAD_ARGUMENT;
    // Every sector the pages reach is erased, also when the image starts
    // inside a sector.
    const uint32_t firstSector = param.nStartAddress >> 16;
    const uint32_t sectors = ((param.nStartAddress + pages * 256 - 1) >> 16) - firstSector + 1;

    char model[64] = {};
    const bool paced =
        m_pProcessorInfo && m_pProcessorInfo->GetPlayBoxType(model, sizeof model) &&
        (std::strcmp(model, "hennaris") == 0 || std::strcmp(model, "pestrovel") == 0);
    const uint16_t rcv = uint16_t(receiver);
    const bool onePacket = param.bAllAtOnce || rcv != 0xFFFF || paced || items == 0;
    const bool second = (param.nMode & 3) == 3;
    const uint8_t eraseOp = second ? 0x64 : 0x23;
    const uint8_t writeOp = second ? 0x62 : 0x85;
    const uint8_t code = second ? 0x26 : uint8_t(param.nCommand);
    const double total = param.nProgressTotal > 0 ? param.nProgressTotal : 1.0;
    double units = 0;
    auto publish = [&] { Publish(enTfUpgrade, param.pWatcher, std::min(1.0, units / total)); };
    auto send = [&](uint8_t p, uint16_t r, uint8_t op, uint8_t b7, uint8_t b8,
                    const unsigned char* data) -> uint64_t {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        const uint32_t rc = BuildRcvCardFlashOperationEx(&len, &packet, r, code, op, b7, b8, 0,
                                                         data, data ? 256 : 0);
        if (rc != RC_OK) return rc;
        const uint64_t sent = m_pDeviceSetIO->SendData(sender, 0x807F, 0, p, 0, packet, len);
        delete[] packet;
        return sent;
    };

    uint64_t rc = SendEnableHwProgramWritable(sender, uint8_t(port), rcv, true);
    if (rc != RC_OK) return rc;
    UpgradeWait(30);
    // A failed send still closes the flash again.
    auto fail = [&](uint64_t code2) {
        SendEnableHwProgramWritable(sender, uint8_t(port), rcv, false);
        return code2;
    };

    const uint32_t perItemUnits = onePacket ? 3 : 3 * uint32_t(items);
    for (uint32_t s = 0; s < sectors; ++s) {
        const uint8_t sec = uint8_t((firstSector + s) & 0xFF);
        if (onePacket) {
            rc = send(uint8_t(port), rcv, eraseOp, sec, 0, nullptr);
            if (rc != RC_OK) return fail(rc);
        } else {
            for (int i = 0; i < items; ++i) {
                rc = send(param.pItems[i].byPort, param.pItems[i].wRcvIndex, eraseOp, sec, 0,
                          nullptr);
                if (rc != RC_OK) return fail(rc);
            }
        }
        units += perItemUnits;
        int wait = onePacket ? 3000 : std::max(0, 3000 - 3 * items);
        if (s == 0) wait += 2000;
        for (int t = 0; t < wait;) {
            const int step = std::min(100, wait - t);
            UpgradeWait(unsigned(step));
            t += step;
            units += step;
            if (t % 1000 == 0) publish();
        }
    }

    const double e = (rcv == 0xFFFF && !param.bAllAtOnce && 3 * items > 3000) ? 3.0 * items : 3000;
    units = e * sectors + 2000;
    const bool z = m_pDeviceInfo && m_pDeviceInfo->GetPrcClass() == enSenderZ;
    const unsigned between = (z && !paced) ? 35 : 100;
    for (uint32_t p = 0; p < pages; ++p) {
        const uint32_t a = param.nStartAddress + 256 * p;
        unsigned char page[256] = {};
        std::memcpy(page, param.pData + size_t(p) * 256, std::min<uint32_t>(256, length - p * 256));
        const uint8_t hi = uint8_t(a >> 16), lo = uint8_t(a >> 8);
        if (onePacket) {
            if (paced) UpgradeWait(15);
            rc = send(uint8_t(port), rcv, writeOp, hi, lo, page);
            if (rc != RC_OK) return fail(rc);
            units += 15;
        } else {
            for (int i = 0; i < items; ++i) {
                rc = send(param.pItems[i].byPort, param.pItems[i].wRcvIndex, writeOp, hi, lo, page);
                if (rc != RC_OK) return fail(rc);
                UpgradeWait(1);
                units += 3;
                if ((i + 1) % 10 == 0) publish();
            }
            if (3 * items <= 14) {
                UpgradeWait(unsigned(15 - 3 * items));
                units += 15 - 3 * items;
            }
        }
        if (p % 20 == 0) publish();
        UpgradeWait(between);
    }
    SendEnableHwProgramWritable(sender, uint8_t(port), rcv, false);
    UpgradeWait(30);

    // The writes get no answer: a lost page shows only in the flash. Every
    // card that can be read alone is read back and compared with the image;
    // the items tell the caller which cards to upgrade again.
    if (rcv != 0xFFFF)
        return CompareCardProgram(sender, uint8_t(port), rcv, code, param.nStartAddress,
                                  param.pData, length);
    uint64_t result = RC_OK;
    for (int i = 0; i < items; ++i) {
        SRcvUpgradeItem& item = param.pItems[i];
        const uint64_t same = CompareCardProgram(sender, item.byPort, item.wRcvIndex, code,
                                                 param.nStartAddress, param.pData, length);
        item.wStatus = same == RC_OK ? 12 : 5;
        if (same != RC_OK) result = kProgramDiffers;
    }
    return result;
}

uint64_t CReceiverOP::CompareCardProgram(uint32_t sender, uint8_t port, uint16_t receiver,
                                         uint8_t code, uint32_t startAddress,
                                         const unsigned char* data, uint32_t length) {
    uint32_t page = startAddress / 256;
    std::vector<unsigned char> reply(2048);
    for (uint32_t done = 0; done < length; done += 1024, page += 4) {
        const uint32_t n = std::min<uint32_t>(length - done, 1024);
        // A reply lost or cut on the way says nothing about the card, and
        // a stray reply of another read differs once only: each block is
        // read again a few times, and only a card that never gave the
        // image's bytes back has failed.
        uint64_t outcome = RC_OK;
        bool same = false;
        for (int attempt = 0; attempt < kCompareAttempts && !same; ++attempt) {
            s_upgradeSleep(1);
            uint32_t len = 0;
            unsigned char* packet = nullptr;
            const uint32_t built =
                BuildRcvCardFlashOperationEx(&len, &packet, receiver, code, 0x44,
                                             uint8_t(page >> 8), uint8_t(page), 1, nullptr, 0);
            if (built != RC_OK) return built;
            std::fill(reply.begin(), reply.end(), 0);
            unsigned got = unsigned(reply.size());
            const uint64_t rc = m_pDeviceSetIO->SendReceiveData(sender, 0xFF09, 0, port, 0, packet,
                                                                len, 1000, reply.data(), got);
            delete[] packet;
            if (rc != RC_OK || got < 15 + n) {
                // A whole reply that differed stays the verdict.
                if (outcome == RC_OK) outcome = rc != RC_OK ? rc : uint64_t(kProgramDiffers);
                continue;
            }
            same = std::memcmp(reply.data() + 15, data + done, n) == 0;
            if (!same) outcome = kProgramDiffers;
        }
        if (!same) return outcome;
    }
    return RC_OK;
}
