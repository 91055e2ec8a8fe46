// Firmware upgrades of an S-family sender: images written page by page into
// its SPI or FPGA flash, the quick FPGA upgrade that the card stores itself,
// the player card's FPGA, the microcontroller check page, and the CRC flags
// and pack version that close an upgrade. The long ones report through the
// upgrade record (16).
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "ProcessorSInfo.h"
#include "ProcessorSOP.h"
#include "ResultCode.h"

namespace {

constexpr unsigned kPage = 256;
constexpr unsigned kSector = 0x10000;
constexpr unsigned kBlock = 1024;
constexpr unsigned kLatticeFrame = 263;
constexpr unsigned char kDone = 3;
constexpr uint32_t kFlashNotDone = 0xE0831502u;

void RealSleep(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Publish(double done, double total) {
    if (total <= 0) return;
    CDeviceManager::getInstance()->SetCurrentProgressValue(
        enTfUpgrade, float(std::min(1.0, std::max(0.0, done / total))));
}

unsigned Chunks(unsigned len, unsigned chunk) {
    return len / chunk + (len % chunk ? 1 : 0);
}

void PutLE32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

void PutBE24(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 16);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v);
}

uint32_t Crc32(const unsigned char* data, size_t length) {
    return length ? uint32_t(crc32_z(0, data, length)) : 0;  // IEEE 802.3, as zlib
}

void SetStatus(SSQuickUpgrade& q, uint16_t status) {
    for (int i = 0; q.pStatus && i < q.count; ++i) q.pStatus[i].wStatus = status;
}

}  // namespace

void (*CProcessorSOP::s_upgradeSleep)(unsigned) = RealSleep;

// Frames -----------------------------------------------------------------------

std::vector<unsigned char> CProcessorSOP::QuickFrame(unsigned int id, unsigned char subCommand,
                                                     unsigned int len) {
    std::vector<unsigned char> f(len, 0);
    f[0] = 0x9F;
    f[1] = PlainAddress(id);
    f[3] = static_cast<unsigned char>(len >> 8);
    f[4] = static_cast<unsigned char>(len);
    f[5] = subCommand;
    return f;
}

uint32_t CProcessorSOP::QuickUpgradeErase(unsigned int id, unsigned int length) {
    std::vector<unsigned char> f = QuickFrame(id, 1, 16);
    f[7] = 4;
    PutLE32(&f[11], length);
    return SendDirect(id, 0x8089, f);
}

uint32_t CProcessorSOP::QuickUpgradeWrite(unsigned int id, unsigned int offset,
                                          const unsigned char* block, unsigned int length) {
    std::vector<unsigned char> f = QuickFrame(id, 2, 1040);
    PutLE32(&f[7], offset);
    PutLE32(&f[11], length);
    if (block) std::memcpy(&f[15], block, std::min(length, kBlock));
    return SendDirect(id, 0x808A, f);
}

uint32_t CProcessorSOP::QuickUpgradeSave(unsigned int id, unsigned int length) {
    std::vector<unsigned char> f = QuickFrame(id, 3, 16);
    f[7] = 4;
    PutLE32(&f[11], length);
    return SendDirect(id, 0x808B, f);
}

uint32_t CProcessorSOP::QuickUpgradeCalCRC(unsigned int id, const unsigned char* data,
                                           unsigned int length) {
    std::vector<unsigned char> f = QuickFrame(id, 7, 20);
    f[7] = 4;
    PutLE32(&f[11], length);
    PutLE32(&f[15], data ? Crc32(data, length) : 0);
    return SendDirect(id, 0x808C, f);
}

uint32_t CProcessorSOP::QuickUpgradeRead(unsigned int id, unsigned int value, unsigned char* buffer,
                                         unsigned int length) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    if (!buffer || length == 0) return RC_NULL_OUTPUT;
    std::vector<unsigned char> f = QuickFrame(id, 6, 17);
    f[7] = 4;
    f[9] = static_cast<unsigned char>(value);
    f[10] = static_cast<unsigned char>(value >> 8);
    f[11] = static_cast<unsigned char>(value >> 16);
    PutLE32(&f[12], length);
    unsigned int got = length;
    return m_pDeviceSetIO->SendReceiveData(id, 0x8088, 0, 0, 0, f.data(), unsigned(f.size()), 500,
                                           buffer, got);
}

uint32_t CProcessorSOP::ClearSenderARMCRCFlags(unsigned int id, SSClearARMCRCFlags& param) {
    std::vector<unsigned char> f = {0x9A, PlainAddress(id), 0, 0x10, param.mode};
    f.push_back(static_cast<unsigned char>(param.crc >> 24));
    f.push_back(static_cast<unsigned char>(param.crc >> 16));
    f.push_back(static_cast<unsigned char>(param.crc >> 8));
    f.push_back(static_cast<unsigned char>(param.crc));
    f.resize(16, 0);
    PutBE24(&f[9], param.address);
    PutBE24(&f[12], param.length);
    return SendDirect(id, 0x808D, f);
}

uint32_t CProcessorSOP::StoreUpgradePackVersion(unsigned int id, SSSaveUpgradeVersion& param) {
    std::vector<unsigned char> f = {0x9B,
                                    PlainAddress(id),
                                    0,
                                    0x07,
                                    static_cast<unsigned char>(param.version1),
                                    static_cast<unsigned char>(param.version2),
                                    0};
    return SendDirect(id, 0x808E, f);
}

uint32_t CProcessorSOP::LatticeClearCRCFlags(unsigned int id, unsigned int address,
                                             unsigned int length, unsigned int crc) {
    std::vector<unsigned char> f(kLatticeFrame, 0);
    f[0] = 0xAF;
    f[1] = 0x87;
    f[2] = id == 0xFFFFFFFFu ? 0xFF : PlainAddress(id);
    PutBE24(&f[3], address);
    PutBE24(&f[6], length);
    PutLE32(&f[9], crc);
    return SendDirect(id, 0x8093, f);
}

uint32_t CProcessorSOP::ClearSenderLatticeCRCFlags(unsigned int id, SSClearLatticeCRCFlags& param) {
    uint32_t rc = LatticeClearCRCFlags(id, param.address, param.length, param.crc);
    if (rc != RC_OK) return rc;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    std::vector<unsigned char> reply(2048, 0);
    unsigned int len = unsigned(reply.size());
    rc = m_pDeviceSetIO->SendReceiveData(0, 0x8000, 0, 0, 0, nullptr, 0, 200, reply.data(), len);
    if (rc != RC_OK) return rc;
    return len >= 2 && (reply[1] & 0x0F) == kDone ? RC_OK : kFlashNotDone;
}

// Starting ---------------------------------------------------------------------

uint32_t CProcessorSOP::RunUpgrade(bool bThread, CLongOperation::Body body) {
    return m_thread.Run(enTfUpgrade, bThread, std::move(body));
}

SSenderCardInfo* CProcessorSOP::UpgradeRecord(unsigned int id) {
    CProcessorSInfo* senders = SInfo();
    if (!senders) return nullptr;
    return senders->GetSenderSInfoByIndex(CDeviceSetIO::IsAllSenders(id) ? 0 : int(id));
}

uint32_t CProcessorSOP::Upgrade(unsigned int id, SSUpgrade& param) {
    SSWriteFlash w;
    w.address = param.address;
    w.pData = param.pData;
    w.length = param.length;
    w.bExtAddr = param.bExtAddr;
    w.bFront = param.bFront;
    w.pWatcher = param.pWatcher;
    return RunUpgrade(param.bBackground || param.pWatcher,
                      [this, id, w] { return DoUpgrade(id, w); });
}

uint32_t CProcessorSOP::UpgradeFPGA(unsigned int id, SSUpgrade& param) {
    // The FPGA image goes where the card says its FPGA flash starts.
    const SSenderCardInfo* record = UpgradeRecord(id);
    if (!record) return RC_GENERAL_FAILURE;
    SSWriteFlash w;
    w.address = record->fpgaFlashAddress;
    w.pData = param.pData;
    w.length = param.length;
    w.bExtAddr = param.bExtAddr;
    w.bFront = param.bFront;
    w.pWatcher = param.pWatcher;
    return RunUpgrade(param.bBackground || param.pWatcher,
                      [this, id, w] { return DoUpgradeFPGA(id, w); });
}

uint32_t CProcessorSOP::QuickUpgradeFpga(unsigned int id, SSQuickUpgrade& param) {
    return RunUpgrade(param.bBackground || param.pWatcher,
                      [this, id, &param] { return DoQuickUpgradeFpga(id, param); });
}

uint32_t CProcessorSOP::QuickReadbackFpga(unsigned int id, SSQuickUpgrade& param) {
    unsigned char* buffer = param.pData;
    const unsigned int length = param.length > 0 ? unsigned(param.length) : 0;
    return RunUpgrade(param.bBackground || param.pWatcher, [this, id, buffer, length] {
        return QuickUpgradeRead(id, 750000, buffer, length);
    });
}

uint32_t CProcessorSOP::UpgradePlayerFPGA(unsigned int id, SSQuickUpgrade& param) {
    return RunUpgrade(param.bBackground || param.pWatcher,
                      [this, id, &param] { return DoUpgradePlayerFPGA(id, param); });
}

// Workers ----------------------------------------------------------------------

uint32_t CProcessorSOP::DoUpgrade(unsigned int id, SSWriteFlash param) {
    const unsigned int target = id == 255 ? 0xFFFFFFFFu : id;
    if (param.length == 0) {
        s_upgradeSleep(1000);
        return RC_GENERAL_FAILURE;
    }
    // Refused before the erase, so the firmware in the flash stays.
    if (!param.pData) return RC_CANNOT_SERVE;
    const unsigned sectors = Chunks(param.length, kSector);
    const unsigned pages = Chunks(param.length, kPage);
    const double total = sectors + pages;
    for (unsigned i = 0; i < sectors; ++i) {
        const uint32_t rc = param.bFront
                                ? FrontSpiFlashOpErase64K(target, param.address, i, param.bExtAddr)
                                : MainSpiFlashOpErase64K(target, param.address, i, param.bExtAddr);
        if (rc != RC_OK) return rc;
        s_upgradeSleep(param.bFront ? 50 : 1000);
        Publish(i, total);
    }
    for (unsigned j = 0; j < pages; ++j) {
        if (param.bFront) s_upgradeSleep(100);
        unsigned char page[kPage] = {};
        std::memcpy(page, param.pData + size_t(j) * kPage,
                    std::min(param.length - j * kPage, kPage));
        const uint32_t rc =
            param.bFront
                ? FrontSpiFlashOpWrite(target, param.address, j, param.bExtAddr, page, kPage)
                : MainSpiFlashOpWrite(target, param.address, j, param.bExtAddr, page, kPage);
        if (rc != RC_OK) return rc;
        Publish(sectors + j, total);
    }
    s_upgradeSleep(1000);
    return RC_OK;
}

uint32_t CProcessorSOP::DoUpgradeFPGA(unsigned int id, SSWriteFlash param) {
    const unsigned int target = id == 255 ? 0xFFFFFFFFu : id;
    if (param.length == 0) {
        s_upgradeSleep(1000);
        return RC_GENERAL_FAILURE;
    }
    if (!param.pData) return RC_CANNOT_SERVE;
    const unsigned sectors = Chunks(param.length, kSector);
    const unsigned pages = Chunks(param.length, kPage);
    const double total = sectors + pages;
    for (unsigned i = 0; i < sectors; ++i) {
        const uint32_t rc = LatticeErase64K(target, param.address, i);
        if (rc != RC_OK) return rc;
        s_upgradeSleep(1000);
        Publish(i, total);
    }
    for (unsigned j = 0; j < pages; ++j) {
        unsigned char page[kPage] = {};
        std::memcpy(page, param.pData + size_t(j) * kPage,
                    std::min(param.length - j * kPage, kPage));
        const uint32_t rc = LatticeWrite(target, param.address, j, page, kPage);
        if (rc != RC_OK) return rc;
        s_upgradeSleep(20);
        Publish(sectors + j, total);
    }
    return RC_OK;
}

uint32_t CProcessorSOP::DoQuickUpgradeFpga(unsigned int id, SSQuickUpgrade& param) {
    if (!param.pData || param.length <= 0) return RC_CANNOT_SERVE;
    const unsigned length = unsigned(param.length);
    const unsigned blocks = Chunks(length, kBlock);
    const unsigned units = Chunks(length, kSector);
    std::vector<unsigned char> image(size_t(blocks) * kBlock, 0);
    std::memcpy(image.data(), param.pData, length);
    const double total = double(units) * 500 + double(blocks) * 6 + 12000;
    double c = 0;

    uint32_t rc = QuickUpgradeErase(id, length);
    if (rc != RC_OK) return rc;
    s_upgradeSleep(1);
    for (unsigned k = 0; k < blocks; ++k) {
        rc = QuickUpgradeWrite(id, k * kBlock, &image[size_t(k) * kBlock], kBlock);
        if (rc != RC_OK) return rc;
        c += 3;
        Publish(c, total);
        s_upgradeSleep(1);
    }
    rc = QuickUpgradeSave(id, length);
    if (rc != RC_OK) return rc;
    s_upgradeSleep(1);

    // How many of the first count senders report a flag; detection rebuilds
    // the list, so it is read afresh each time.
    auto reporting = [this, &param](uint8_t SSenderCardInfo::*flag) {
        DetectAllProcessorNormal(true);
        CProcessorSInfo* senders = SInfo();
        int sum = 0;
        for (int i = 0; senders && i < param.count; ++i) {
            const SSenderCardInfo* r = senders->GetSenderSInfoByIndex(i);
            if (!r) break;
            sum += r->*flag ? 1 : 0;
        }
        return sum > 0 && sum == param.count;
    };

    const double budget = double(units) * 500 + double(blocks) * 3;
    if (budget <= 0) return RC_GENERAL_FAILURE;
    bool stored = false;
    for (unsigned t = 0; t < budget && !stored; t += 100) {
        s_upgradeSleep(100);
        c += 100;
        Publish(c, total);
        if (t % 1000 == 0) stored = reporting(&SSenderCardInfo::bImageStored);
    }
    if (!stored) return RC_GENERAL_FAILURE;
    const double waitEnd = double(blocks) * 3 + budget;
    const double from = c;
    for (int s = 1; s <= 20; ++s) {
        s_upgradeSleep(100);
        c = from + (waitEnd - from) * s / 20;
        Publish(c, total);
    }
    QuickUpgradeCalCRC(id, image.data(), unsigned(image.size()));
    rc = RC_GENERAL_FAILURE;
    for (unsigned t = 0; t < 12000; t += 100) {
        s_upgradeSleep(100);
        c += 100;
        Publish(c, total);
        if (t % 1000 == 0 && reporting(&SSenderCardInfo::bImageVerified)) {
            rc = RC_OK;
            break;
        }
    }
    const double last = c;
    for (int s = 1; s <= 20; ++s) {
        s_upgradeSleep(100);
        Publish(last + (total - last) * s / 20, total);
    }
    return rc;
}

uint32_t CProcessorSOP::DoUpgradePlayerFPGA(unsigned int id, SSQuickUpgrade& param) {
    CProcessorSInfo* senders = SInfo();
    const SSenderCardInfo* record = senders ? senders->GetSenderSInfoByIndex(0) : nullptr;
    if (!record) return RC_GENERAL_FAILURE;
    const unsigned address = record->fpgaFlashAddress;
    if (int64_t(record->fpgaImageSizeHigh) + record->fpgaImageSizeLow != int64_t(param.length))
        SetStatus(param, 10);
    if (!param.pData || param.length <= 0) return RC_CANNOT_SERVE;
    const unsigned length = unsigned(param.length);
    const unsigned pages = Chunks(length, kPage);
    const unsigned sectors = Chunks(length, kSector);
    std::vector<unsigned char> image(size_t(pages) * kPage, 0);
    std::memcpy(image.data(), param.pData, length);
    const double total = double(sectors) * 1000 + double(pages) * 50 + 3000;
    double c = 0;
    for (unsigned i = 0; i < sectors; ++i) {
        const uint32_t rc = LatticeErase64K(id, address, i);
        if (rc != RC_OK) {
            SetStatus(param, 3);
            return rc;
        }
        c += 1000;
        Publish(c, total);
    }
    for (unsigned j = 0; j < pages; ++j) {
        const uint32_t rc = LatticeWrite(id, address, j, &image[size_t(j) * kPage], kPage);
        if (rc != RC_OK) {
            SetStatus(param, 4);
            return rc;
        }
        c += 50;
        Publish(c, total);
    }
    s_upgradeSleep(100);
    SSClearLatticeCRCFlags flags;
    flags.crc = Crc32(image.data(), image.size());
    flags.address = address;
    flags.length = unsigned(image.size());
    const uint32_t kept = ClearSenderLatticeCRCFlags(id, flags);
    for (int k = 1; k <= 10; ++k) {
        s_upgradeSleep(300);
        c += 300;
        Publish(k < 10 ? c : total, total);
    }
    return kept;
}

uint32_t CProcessorSOP::UpgradeVerifyArm(unsigned int id, SSUpgrade& param) {
    unsigned char page[kPage] = {};
    page[0] = 0x77;
    if (param.bFront) {
        const uint32_t rc = FrontArmFlashOpErase64K(id, param.address);
        if (rc != RC_OK) return rc;
        s_upgradeSleep(1500);
        return FrontArmFlashOpWrite(id, param.address, page, kPage);
    }
    const uint32_t rc = MainArmFlashOpErase16K(id, param.address);
    if (rc != RC_OK) return rc;
    s_upgradeSleep(100);
    return MainArmFlashOpWrite(id, param.address, page, kPage);
}
