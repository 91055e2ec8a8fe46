// Firmware upgrades and flash operations of a Z-family sender: the program
// upgrade page by page, the quick FPGA upgrade that the sender programs
// itself, the FPGA read-back, the flag word of a finished ARM upgrade, the
// serial player of the Ullivern model and the erasure of the whole flash.
// The long ones report through the upgrade record (16).
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "ProcessorZInfo.h"
#include "ProcessorZOP.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"

namespace {

constexpr unsigned kPage = 256;
constexpr unsigned kSector = 0x10000;
constexpr unsigned kBlock = 1024;
constexpr uint32_t kPrepareAddress = 0x08004000u;

void RealSleep(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

unsigned Chunks(uint32_t len, unsigned chunk) {
    return unsigned(len / chunk + (len % chunk ? 1 : 0));
}

void PutLE32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

bool IsAll(unsigned int id) {
    return id == 0xFFFFFFFFu || id == 0xFFFFu;
}

// The target whose sector 0x22 prepares an upgrade of a target; 0 for the
// targets that need no preparation.
bool PreparationTarget(uint8_t target, uint8_t& prepare) {
    static const uint8_t table[][2] = {{1, 0},   {3, 2},   {10, 11}, {14, 15}, {32, 33},
                                       {34, 35}, {36, 37}, {48, 49}, {50, 51}, {52, 53}};
    for (const auto& row : table) {
        if (row[0] == target) {
            prepare = row[1];
            return true;
        }
    }
    return false;
}

// Counts, in one sender record, the entries of the erased program that
// report done and those that do not.
void CountErased(const SNewSenderCardInfo& r, uint8_t target, unsigned& done, unsigned& notDone) {
    if (target == 1 || target == 3) {
        const unsigned type = target == 1 ? 0 : 0xA0;
        for (unsigned i = 0; i < std::min<unsigned>(r.programCount, 16); ++i) {
            if (r.programs[i].programType != type) continue;
            if (r.programs[i].programStatus & 0x20)
                ++done;
            else
                ++notDone;
        }
        return;
    }
    const unsigned type = target == 0xC0 || target == 0xC1 ? target : 0;
    const unsigned sub = target == 5 ? 1 : 0;
    for (unsigned i = 0; i < std::min<unsigned>(r.extProgramCount, 16); ++i) {
        const SZExtProgramEntry& e = r.extPrograms[i];
        if (e.extType != type || e.extSub != sub) continue;
        if (e.extStatus & 0x20)
            ++done;
        else
            ++notDone;
    }
}

// Whether one of the record's extended programs of the target type reports
// the given status bit (and, when asked, is the main entry, sub 0).
bool ExtProgramReports(const SNewSenderCardInfo& r, uint8_t target, uint8_t bit, bool subZero) {
    for (unsigned i = 0; i < std::min<unsigned>(r.extProgramCount, 16); ++i) {
        const SZExtProgramEntry& e = r.extPrograms[i];
        if (e.extType == target && (!subZero || e.extSub == 0) && (e.extStatus & bit)) return true;
    }
    return false;
}

// A quick FPGA payload (command byte 0x9F): target, step, two words.
std::vector<unsigned char> QuickPayload(uint8_t target, uint8_t step, uint32_t word5,
                                        uint32_t word9, size_t len) {
    std::vector<unsigned char> p(len, 0);
    p[0] = target;
    p[3] = step;
    PutLE32(&p[5], word5);
    PutLE32(&p[9], word9);
    return p;
}

}  // namespace

void (*CProcessorZOP::s_upgradeSleep)(unsigned) = RealSleep;

void CProcessorZOP::PublishElapsed(double elapsed, double total) {
    if (total <= 0) return;
    CDeviceManager::getInstance()->SetCurrentProgressValue(
        enTfUpgrade, float(std::min(1.0, std::max(0.0, elapsed / total))));
}

// Flash commands ------------------------------------------------------------------

uint32_t CProcessorZOP::SendFlash(unsigned int id, unsigned int op, uint8_t flags,
                                  std::vector<unsigned char>& payload) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    return m_pDeviceSetIO->SendData(id, op, 0, 0, flags, payload.data(), unsigned(payload.size()));
}

uint32_t CProcessorZOP::FlashOpErase(unsigned int id, uint8_t target, uint8_t sub, uint32_t address,
                                     uint8_t flags, uint32_t length) {
    std::vector<unsigned char> p(10, 0);
    p[0] = target;
    p[1] = sub;
    PutLE32(&p[2], address);
    PutLE32(&p[6], sub == 0x26 ? length : 0);
    return SendFlash(id, 0x8056, flags, p);
}

uint32_t CProcessorZOP::FlashOpWrite(unsigned int id, uint8_t target, uint8_t sub, uint32_t address,
                                     const unsigned char* data, uint32_t length, uint8_t flags) {
    if (length && !data) return RC_BAD_ARGUMENT;
    // The frame holds 2048 bytes with its 16-byte head.
    if (length > 2048 - 16 - 10) return RC_BAD_ARGUMENT;
    std::vector<unsigned char> p(10 + size_t(length), 0);
    p[0] = target;
    p[1] = sub;
    PutLE32(&p[2], address);
    PutLE32(&p[6], length);
    if (length) std::memcpy(&p[10], data, length);
    return SendFlash(id, 0x8057, flags, p);
}

uint32_t CProcessorZOP::FlashOpRead(unsigned int id, uint8_t target, uint8_t sub, uint32_t address,
                                    unsigned char* buffer, unsigned int& length) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    if (!buffer) return RC_NULL_OUTPUT;
    unsigned char p[10] = {target, sub};
    PutLE32(&p[2], address);
    return m_pDeviceSetIO->SendReceiveData(id, 0x8058, 0, 0, 0x02, p, sizeof p, 300, buffer,
                                           length);
}

uint32_t CProcessorZOP::FlashOpCheck(unsigned int id, uint8_t target, uint8_t sub, uint32_t first,
                                     uint32_t second, uint32_t third, uint8_t flags) {
    std::vector<unsigned char> p(14, 0);
    p[0] = target;
    p[1] = sub;
    PutLE32(&p[2], first);
    PutLE32(&p[6], second);
    PutLE32(&p[10], third);
    return SendFlash(id, 0x8059, flags, p);
}

uint32_t CProcessorZOP::ClearSenderAllFlash(unsigned int id) {
    // The packer fills the last four bytes with the frame's CRC-32.
    std::vector<unsigned char> p(14, 0);
    p[0] = 1;
    p[1] = 0x25;
    return SendFlash(id, 0x8094, 0x02, p);
}

// The erase wait -------------------------------------------------------------------

bool CProcessorZOP::WaitErase(void*, uint16_t id, int total, int& elapsed, unsigned int sectors,
                              uint8_t target, bool, bool, bool, unsigned int senderCount,
                              bool requireAll) {
    if (sectors == 0) return false;
    for (unsigned i = 0; i < sectors; ++i) {
        s_upgradeSleep(600);
        elapsed += 600;
        PublishElapsed(elapsed, total);
    }
    const int64_t limit = int64_t(sectors) * 2000;
    int64_t counter = int64_t(sectors) * 600;
    while (counter < limit) {
        SZDetectPrcParam detect;
        detect.bClearCardInfo = true;
        if (DetectAllProcessor(detect) != RC_OK) return false;
        s_upgradeSleep(1000);
        CProcessorZInfo* senders = ZInfo();
        unsigned done = 0;
        unsigned notDone = 0;
        for (unsigned i = 0; i < senderCount; ++i) {
            const SNewSenderCardInfo* r = nullptr;
            if (senders)
                r = id == 0xFFFF ? senders->GetSenderZInfoByIndex(int(i))
                                 : senders->GetSenderZInfoByID(id);
            // A sender that did not answer has not finished either.
            if (!r)
                ++notDone;
            else
                CountErased(*r, target, done, notDone);
        }
        // Every pass counts against the budget, so a sender that reports no
        // matching entry cannot keep the wait going for ever.
        const unsigned charged = std::max(notDone, 1u);
        elapsed += int(1000 * notDone);
        counter += int64_t(1000) * charged;
        PublishElapsed(elapsed, total);
        if (done == senderCount || (done > 0 && elapsed >= limit && !requireAll)) {
            elapsed = int(limit);
            PublishElapsed(elapsed, total);
            return true;
        }
    }
    return false;
}

// Starting -------------------------------------------------------------------------

uint32_t CProcessorZOP::UpgradeVersionProgram(unsigned int id, SZUpgradeParam& param) {
    return m_thread.Run(enTfUpgrade, param.bThread || param.pWatcher,
                        [this, id, &param] { return DoUpgradeVersionProgram(id, param); });
}

uint32_t CProcessorZOP::QuickUpgradeFPGA(unsigned int id, SZQuickUpgradeFPGAParam& param) {
    return m_thread.Run(enTfUpgrade, param.bThread || param.pWatcher,
                        [this, id, &param] { return DoQuickUpgradeFPGA(id, param); });
}

uint32_t CProcessorZOP::ReadFPGAProgram(unsigned int id, SZReadFPGAProgramParam& param) {
    return m_thread.Run(enTfUpgrade, param.bThread || param.pWatcher,
                        [this, id, &param] { return DoReadFPGAProgram(id, param); });
}

// Workers --------------------------------------------------------------------------

uint32_t CProcessorZOP::DoUpgradeVersionProgram(unsigned int id, SZUpgradeParam& param) {
    // Refused before the preparation and the erase, so the program in the
    // flash stays when there is nothing to write in its place.
    if (!param.pData || param.nDataLen == 0) return RC_CANNOT_SERVE;
    const uint8_t target = param.nTarget;
    const bool fast = param.bFastWrite;
    const bool whole = fast && param.bWholeErase;
    const unsigned sectors = Chunks(param.nDataLen, kSector);
    const unsigned pages = Chunks(param.nDataLen, kPage);
    const int total = param.nTotalTime;
    const int eraseTime = int(sectors) * (target == 3 ? 1550 : whole ? 2000 : 1000);
    const int writeTime = fast          ? int(pages) * 3 + 17
                          : target == 3 ? int(pages) * (param.bConfirm ? 9 : 50)
                                        : int(pages) * 20;
    const unsigned step = target == 3 ? 30 : 20;
    int elapsed = 0;
    auto wait = [&](unsigned ms) {
        s_upgradeSleep(ms);
        elapsed += int(ms);
        PublishElapsed(elapsed, total);
    };

    uint8_t prepare = 0;
    if (PreparationTarget(target, prepare)) {
        const uint32_t rc = FlashOpErase(id, prepare, 0x22, kPrepareAddress, 0x02, 0);
        if (rc != RC_OK) return rc;
        for (int i = 0; i < 50; ++i) wait(step);
    }

    const uint16_t waitId = IsAll(id) ? 0xFFFF : uint16_t(id);
    if (whole) {
        uint32_t rc = FlashOpErase(id, target, 0x26, param.nFlashAddr, 0x12, param.nDataLen);
        if (rc != RC_OK) return rc;
        if (!WaitErase(nullptr, waitId, total, elapsed, sectors, target, false, false, false,
                       param.nSenderCount, true)) {
            elapsed = 0;
            rc = FlashOpErase(id, target, 0x26, param.nFlashAddr, 0x12, param.nDataLen);
            if (rc != RC_OK) return rc;
            if (!WaitErase(nullptr, waitId, total, elapsed, sectors, target, false, false, false,
                           param.nSenderCount, false))
                return RC_GENERAL_FAILURE;
        }
    } else {
        for (unsigned k = 0; k < sectors; ++k) {
            if (target == 3) wait(50);
            const uint32_t rc =
                FlashOpErase(id, target, 0x24, param.nFlashAddr + k * kSector, 0x12, 0);
            if (rc != RC_OK) return rc;
            for (int i = 0; i < 50; ++i) wait(step);
        }
    }

    elapsed = eraseTime;
    const unsigned pagePause = target == 3 ? (param.bConfirm ? 9 : 50) : 20;
    for (unsigned j = 0; j < pages; ++j) {
        unsigned char page[kPage] = {};
        std::memcpy(page, param.pData + size_t(j) * kPage,
                    std::min<uint32_t>(param.nDataLen - j * kPage, kPage));
        const uint32_t rc =
            FlashOpWrite(id, target, 0x85, param.nFlashAddr + kPage * j, page, kPage, 0x12);
        if (rc != RC_OK) return rc;
        if (!fast) {
            wait(pagePause);
        } else if (j == 0) {
            wait(20);
        } else {
            elapsed += 3;  // counted, not waited: the sender keeps up
            PublishElapsed(elapsed, total);
        }
    }

    elapsed = eraseTime + writeTime;
    uint32_t rc =
        FlashOpCheck(id, target, 0x04, param.nFlashAddr, param.nDataLen, param.nCheckValue, 0x12);
    if (rc != RC_OK) return rc;
    if (!(fast && target == 16))
        for (int i = 0; i < 20; ++i) wait(300);
    if (!param.bConfirm) return RC_OK;
    return FlashOpCheck(id, target, 0x05, param.nFlashAddr, param.nDataLen, param.nCheckValue,
                        0x0A);
}

uint32_t CProcessorZOP::DoQuickUpgradeFPGA(unsigned int id, SZQuickUpgradeFPGAParam& param) {
    if (!param.pData || param.nDataLen == 0) return RC_CANNOT_SERVE;
    const uint8_t target = param.nTarget;
    const uint32_t len = param.nDataLen;
    const bool all = IsAll(id);
    const unsigned sectors = Chunks(len, kSector);
    const unsigned blocks = Chunks(len, kBlock);
    const double programBudget = double(sectors) * 500 + double(blocks) * 3;
    const double total = programBudget + double(blocks) * (all ? 9 : 3) + 18000;
    double elapsed = 0;
    auto wait = [&](unsigned ms) {
        s_upgradeSleep(ms);
        elapsed += ms;
        PublishElapsed(elapsed, total);
    };
    const int listed = param.pSenderItems ? std::max(param.nSenderItemCount, 0) : 0;
    // How many listed senders report what is looked for, by a new detection.
    auto reporting = [&](uint8_t bit, bool subZero) {
        SZDetectPrcParam detect;
        detect.bClearCardInfo = true;
        DetectAllProcessor(detect);
        CProcessorZInfo* senders = ZInfo();
        int count = 0;
        for (int i = 0; senders && i < listed; ++i) {
            const SNewSenderCardInfo* r =
                senders->GetSenderZInfoByIndex(int(param.pSenderItems[i].wPosition));
            if (r && ExtProgramReports(*r, target, bit, subZero)) ++count;
        }
        return count;
    };

    std::vector<unsigned char> p = QuickPayload(target, 1, 4, len, 14);
    uint32_t rc = SendFlash(id, 0x8089, 0x00, p);
    if (rc != RC_OK) return rc;
    for (int i = 0; i < 10; ++i) wait(200);

    for (unsigned k = 0; k < blocks; ++k) {
        std::vector<unsigned char> w = QuickPayload(target, 2, k * kBlock, kBlock, 1038);
        // The sender takes whole blocks; an erased flash reads 0xFF.
        std::fill(w.begin() + 13, w.begin() + 13 + kBlock, 0xFF);
        const size_t n = std::min<size_t>(len - size_t(k) * kBlock, kBlock);
        std::memcpy(&w[13], param.pData + size_t(k) * kBlock, n);
        rc = SendFlash(id, 0x808A, 0x02, w);
        if (rc != RC_OK) return rc;
        wait(all ? 6 : 3);
    }
    for (int i = 0; i < 10; ++i) wait(200);

    p = QuickPayload(target, 3, 4, len, 14);
    rc = SendFlash(id, 0x808B, 0x02, p);
    if (rc != RC_OK) return rc;
    for (int i = 0; i < 10; ++i) wait(200);

    for (unsigned poll = 0; double(poll) * 100 < programBudget; ++poll) {
        if (poll % 10 == 0 && listed > 0 && reporting(0x02, true) == listed) break;
        wait(100);
    }

    p = QuickPayload(target, 7, 4, len, 18);
    PutLE32(&p[13], uint32_t(crc32_z(0, param.pData, len)));
    rc = SendFlash(id, 0x808C, 0x02, p);
    if (rc != RC_OK) return rc;
    for (int i = 0; i < 20; ++i) wait(100);

    int running = 0;
    for (unsigned poll = 0; poll < 120; ++poll) {
        if (poll % 10 == 0) {
            running = reporting(0x01, false);
            if (listed > 0 && running == listed) break;
        }
        wait(100);
    }
    const double from = elapsed;
    for (int s = 1; s <= 20; ++s) {
        s_upgradeSleep(50);
        PublishElapsed(from + (total - from) * s / 20, total);
    }
    return running > 0 ? RC_OK : 1;
}

uint32_t CProcessorZOP::DoReadFPGAProgram(unsigned int id, SZReadFPGAProgramParam& param) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    const uint32_t wanted = param.nDataLen;
    param.nDataLen = 0;
    if (!param.pData || wanted == 0) return RC_NULL_OUTPUT;
    unsigned char p[15] = {param.nTarget, 0, 0, 6, 0, 4, 0, 0xB0, 0x71, 0x0B};
    PutLE32(&p[10], wanted);
    unsigned int got = wanted;
    const uint32_t rc =
        m_pDeviceSetIO->SendReceiveData(id, 0x8088, 0, 0, 0x02, p, sizeof p, 500, param.pData, got);
    if (rc == RC_OK) param.nDataLen = got;
    return rc;
}

// Synchronous operations -----------------------------------------------------------

uint32_t CProcessorZOP::SetARMUpgradeSucceedFlag(unsigned int id,
                                                 SZSetArmUpgradeSucceedParam& param) {
    uint32_t rc = FlashOpErase(id, param.nTarget, 0x22, param.nFlashAddr, 0x02, 0);
    if (rc != RC_OK) return rc;
    auto report = [&param] {
        IProgressNotify* notify = param.pWatcher ? param.pWatcher->pNotify : nullptr;
        if (!notify || param.nTotalTime <= 0) return;
        notify->OnProgress(param.pWatcher->opKind, param.pWatcher->opParam, 0,
                           std::min(1.0f, float(param.nElapsed) / float(param.nTotalTime)));
    };
    report();
    for (int i = 0; i < 5; ++i) {
        s_upgradeSleep(300);
        param.nElapsed += 300;
        if (i < 4) report();
    }
    const unsigned char flag[4] = {0x77, 0, 0, 0};
    return FlashOpWrite(id, param.nTarget, 0x86, param.nFlashAddr, flag, 4, 0x02);
}

uint32_t CProcessorZOP::UpgradeUllivernSerialPlayer(uint16_t id,
                                                    SZUpgradeUllivernPlayerParam param) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    const unsigned int target = id == 0xFFFF ? 0xFFFFFFFFu : id;
    if (param.nMode == 2 || param.nMode == 3)
        return m_pDeviceSetIO->SendData(target, 0x8084, 0, 0, 0x02, nullptr, 0);
    std::vector<unsigned char> p(1, static_cast<unsigned char>(param.nMode));
    if (param.nMode != 1 && param.nMode != -1) {
        p.push_back(0);
        unsigned n = 0;
        for (const SZUllivernPlayerItem& e : param.items) {
            if (!e.bInUse) continue;
            p.insert(p.end(), e.bytes, e.bytes + 4);
            ++n;
        }
        // The count travels in one byte: more entries would be announced
        // as fewer than were sent.
        if (n > 255) return RC_BAD_ARGUMENT;
        p[1] = static_cast<unsigned char>(n);
    }
    return m_pDeviceSetIO->SendData(target, 0x8083, 0, 0, 0x02, p.data(), unsigned(p.size()));
}
