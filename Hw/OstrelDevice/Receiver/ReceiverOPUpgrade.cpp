// Program read-back, second-controller firmware and fonts of the receiving
// cards (the long operations on the upgrade record).
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "ControlPackBuilderHelper.h"
#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "HwReceiverUpgrade.h"
#include "ProgressWatcher.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kReadProgram = 0x8080;
constexpr uint32_t kTrailerMismatch = 0xE0830037u;
// Reads of one block of the slow read-back before it fails.
constexpr int kReadBackAttempts = 3;

void RealSleep(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t Crc32(const unsigned char* data, size_t length) {
    return uint32_t(crc32_z(0, data, length));  // IEEE 802.3, as zlib computes it
}

void SetStatus(SRcvUpgradeItem* items, int count, uint16_t status) {
    for (int i = 0; items && i < count; ++i) items[i].wStatus = status;
}

}  // namespace

void (*CReceiverOP::s_upgradeSleep)(unsigned) = RealSleep;

uint32_t CReceiverOP::CheckProgramTrailer(const unsigned char* data, uint32_t length) {
    const uint32_t l = length & ~0xFFu;
    if (!data || l < 5 || data[l - 5] != 1) return RC_OK;
    const uint32_t stored = (uint32_t(data[l - 4]) << 24) | (uint32_t(data[l - 3]) << 16) |
                            (uint32_t(data[l - 2]) << 8) | data[l - 1];
    if (Crc32(data, l - 4) == stored) return RC_OK;
    if (length % 256 == 0 && Crc32(data, l - 5) == stored) return RC_OK;
    return kTrailerMismatch;
}

// ---- program read-back --------------------------------------------------------------

uint64_t CReceiverOP::QuickReadRcvProgram(uint32_t sender, int port, int receiver,
                                          SQuickReadRcvUpgradeProgramParam& param) {
    return RunLong(enTfUpgrade, param.pWatcher,
                   [=, &param] { return DoQuickReadRcvProgram(sender, port, receiver, param); });
}

uint64_t CReceiverOP::DoQuickReadRcvProgram(uint32_t sender, int port, int receiver,
                                            SQuickReadRcvUpgradeProgramParam& param) {
    if (!param.pData) return RC_BAD_ARGUMENT;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    const uint32_t wanted = param.nLength & ~0x3FFu;
    param.nLength = wanted;
    const uint32_t address =
        (((param.nStartAddress >> 16) & 0xFF) << 16) | ((param.nStartAddress >> 8) & 0xFF);
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    uint32_t rc =
        BuildReadQuicklyPack(&len, &packet, uint16_t(receiver), 6, 1, 6, address, wanted, 0, false);
    if (rc != RC_OK) return rc;
    std::vector<unsigned char> reply(std::max<uint32_t>(wanted, 1), 0);
    unsigned got = wanted;
    rc = m_pDeviceSetIO->SendReceiveData(sender, kReadProgram, 0, port, 2, packet, len, 500,
                                         reply.data(), got);
    delete[] packet;
    if (rc != RC_OK) {
        param.nLength = 0;
        return rc;
    }
    param.nLength = std::min<uint32_t>(got, wanted);
    std::memcpy(param.pData, reply.data(), param.nLength);
    Publish(enTfUpgrade, param.pWatcher, 1.0);
    return CheckProgramTrailer(param.pData, param.nLength);
}

uint64_t CReceiverOP::SlowReadRcvProgram(uint32_t sender, int port, int receiver,
                                         SSlowReadRcvUpgradeProgramParam& param) {
    IProgressNotify* notify = param.pWatcher ? param.pWatcher->pNotify : nullptr;
    if (!param.pData || !notify) return RC_BAD_ARGUMENT;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    const uint32_t kind = param.pWatcher->opKind, id = param.pWatcher->opParam;
    s_upgradeSleep(10);
    notify->OnStart(kind, id);
    const uint32_t kbs = uint32_t((uint64_t(param.nLength) + 1023) / 1024);
    uint32_t page = param.nStartAddress / 256;
    std::vector<unsigned char> reply(2048);
    uint64_t rc = RC_OK;
    for (uint32_t k = 0; k < kbs; ++k, page += 4) {
        notify->OnProgress(kind, id, 0, std::min(1.0f, float(k) / float(kbs)));
        s_upgradeSleep(1);
        const uint32_t n = std::min<uint32_t>(param.nLength - k * 1024, 1024);
        // A reply lost or cut on the way says nothing about the card: the
        // block is read again, as the upgrade's verification does.
        for (int attempt = 0; attempt < kReadBackAttempts; ++attempt) {
            if (attempt) s_upgradeSleep(1);
            uint32_t len = 0;
            unsigned char* packet = nullptr;
            rc = BuildRcvCardFlashOperationEx(&len, &packet, uint16_t(receiver), param.byCommand,
                                              0x44, uint8_t(page >> 8), uint8_t(page), 1, nullptr,
                                              0);
            if (rc != RC_OK) break;
            std::fill(reply.begin(), reply.end(), 0);
            unsigned got = unsigned(reply.size());
            rc = m_pDeviceSetIO->SendReceiveData(sender, 0xFF09, 0, port, 0, packet, len, 1000,
                                                 reply.data(), got);
            delete[] packet;
            // A short reply must not pass its zeros off as program bytes.
            if (rc == RC_OK && got < 15 + n) rc = RC_REPLY_CHECK3;
            if (rc == RC_OK) break;
        }
        if (rc != RC_OK) break;
        std::memcpy(param.pData + size_t(k) * 1024, reply.data() + 15, n);
    }
    if (rc == RC_OK) rc = CheckProgramTrailer(param.pData, param.nLength);
    notify->OnFinish(kind, id, rc, 0, 0);
    return rc;
}

// ---- second-controller firmware -----------------------------------------------------

uint64_t CReceiverOP::UpgradeOtherRcvFirmware(uint32_t sender, int port, int receiver,
                                              SOtherRcvFirmwareUpgradeParam& param) {
    return RunLong(enTfUpgrade, param.pWatcher, [=, &param] {
        return DoUpgradeOtherRcvFirmware(sender, port, receiver, param);
    });
}

uint64_t CReceiverOP::DoUpgradeOtherRcvFirmware(uint32_t sender, int port, int receiver,
                                                SOtherRcvFirmwareUpgradeParam& param) {
    if (!param.pData) return RC_BAD_ARGUMENT;
    // One 64 KB sector holds the image.
    if (param.nLength > 65536) return RC_BAD_ARGUMENT;
    const uint32_t kind = param.nKind;
    const bool k96to98 = kind >= 96 && kind <= 98;
    const uint8_t sector = uint8_t(param.nStartAddress >> 16);
    const uint32_t pages = (param.nLength + 255) / 256;
    const double total = 150.0 * pages + 21000.0;
    auto publish = [&](double units) {
        Publish(enTfUpgrade, param.pWatcher, std::min(1.0, units / total));
    };

    const uint8_t erase = k96to98 ? 0x30 : kind == 99 ? 0x40 : 0x50;
    uint64_t rc = ClearOtherRcvFirmwareFlashSector64KB(sender, port, receiver, sector, erase);
    if (rc != RC_OK) {
        // The failure is returned, not only stored: a caller on its own
        // thread would otherwise take it for success.
        SetStatus(param.pItems, param.nItemCount, 3);
        return rc;
    }
    for (int i = 1; i <= 40; ++i) {
        s_upgradeSleep(150);
        publish(150.0 * i);
    }
    s_upgradeSleep(1);

    const uint8_t write = (kind == 92 || kind == 100) ? 0x52
                          : k96to98                   ? 0x32
                          : kind == 99                ? 0x42
                                                      : 0;
    for (uint32_t i = 0; i < pages; ++i) {
        unsigned char page[256] = {};
        std::memcpy(page, param.pData + size_t(i) * 256,
                    std::min<uint32_t>(256, param.nLength - i * 256));
        rc = Write256BytesToOtherRcvFirmwareFlash(sender, port, receiver, sector, uint8_t(i), page,
                                                  write);
        if (rc != RC_OK) {
            SetStatus(param.pItems, param.nItemCount, 4);
            return rc;
        }
        s_upgradeSleep(150);
        publish(6150.0 + 150.0 * i);
    }

    // Kind 97 skips its four head bytes and so covers four bytes fewer: the
    // check never reads past the image.
    const uint32_t skip = (kind == 97) ? std::min<uint32_t>(4, param.nLength) : 0;
    const uint32_t crc = Crc32(param.pData + skip, param.nLength - skip);
    const int command = (kind == 92 || kind == 100) ? 0x53 : k96to98 ? 0x33 : kind == 99 ? 0x43 : 0;
    const uint32_t range[2] = {param.nStartAddress, param.nLength};
    rc = EnableCalcRcvLcdCrcByHw(sender, port, receiver, command, 0, 1, range, crc);
    const double base = 6150.0 + 150.0 * pages;
    for (int i = 1; i <= 150; ++i) {
        s_upgradeSleep(100);
        publish(base + (total - base) * i / 150.0);
    }
    if (kind == 99) SetStatus(param.pItems, param.nItemCount, 14);
    return rc;
}

// ---- font into the card's flash -----------------------------------------------------

uint64_t CReceiverOP::WriteFontToRcv(uint32_t sender, int port, int receiver,
                                     SWriteFontToRcvParam& param) {
    return RunLong(enTfUpgrade, param.pWatcher,
                   [=, &param] { return DoWriteFontToRcv(sender, port, receiver, param); });
}

uint64_t CReceiverOP::DoWriteFontToRcv(uint32_t sender, int port, int,
                                       SWriteFontToRcvParam& param) {
    // The last item is the card read back: no item, nothing to verify.
    if (param.nItemCount <= 0 || !param.pItems) return RC_BAD_ARGUMENT;
    if (!param.pData || param.nLength <= 0) return RC_BAD_ARGUMENT;
    const uint32_t length = uint32_t(param.nLength);
    const uint32_t sectors = (length + 65535) / 65536;
    const uint32_t pages = (length + 255) / 256;
    const uint32_t kbs = (length + 1023) / 1024;
    // Pages past sector 0xFF have no address.
    if (0x30 + (pages - 1) / 256 > 0xFF) return RC_BAD_ARGUMENT;
    const bool tcp = m_pDeviceInfo && m_pDeviceInfo->GetPrcSetCnntType() == enCnntTCPCascade;
    const unsigned pause = tcp ? 35 : 15;
    const double total = 6000.0 * sectors + double(pause) * pages + 50.0 * kbs;
    double units = 0;
    auto publish = [&] { Publish(enTfUpgrade, param.pWatcher, std::min(1.0, units / total)); };

    SetStatus(param.pItems, param.nItemCount, 0);
    for (uint32_t s = 0; s < sectors; ++s) {
        const uint64_t rc = ClearFlashSector(sender, uint16_t(port), 0xFFFF, uint8_t(0x30 + s));
        if (rc != RC_OK) {
            SetStatus(param.pItems, param.nItemCount, 3);
            return rc;
        }
        for (int i = 0; i < 60; ++i) {
            s_upgradeSleep(100);
            units += 100;
            publish();
        }
    }
    for (uint32_t p = 0; p < pages; ++p) {
        unsigned char page[256] = {};
        std::memcpy(page, param.pData + size_t(p) * 256, std::min<uint32_t>(256, length - p * 256));
        const uint64_t rc = Write256BytesToFlashEx(sender, port, 0xFFFF, uint8_t(0x30 + p / 256),
                                                   uint8_t(p % 256), page);
        if (rc != RC_OK) {
            SetStatus(param.pItems, param.nItemCount, 4);
            return rc;
        }
        s_upgradeSleep(pause);
        units += pause;
        publish();
    }
    s_upgradeSleep(1);

    const SRcvUpgradeItem& last = param.pItems[param.nItemCount - 1];
    const int readPort = port == 255 ? last.byPort : port;
    std::vector<unsigned char> back(size_t(kbs) * 1024, 0);
    uint64_t rc = RC_OK;
    for (uint32_t k = 0; k < kbs; ++k) {
        const uint32_t p = k * 4;
        rc = ReadFlashToBuffer(sender, readPort, last.wRcvIndex, uint8_t(0x30 + p / 256),
                               uint8_t(p % 256), 1024, back.data() + size_t(k) * 1024);
        units += 50;
        publish();
        // A failed KB is not hidden by a later good one.
        if (rc != RC_OK) break;
    }
    if (rc != RC_OK) {
        SetStatus(param.pItems, param.nItemCount, 5);
        return rc;
    }
    if (std::memcmp(back.data(), param.pData, length) != 0) {
        SetStatus(param.pItems, param.nItemCount, 5);
        return RC_GENERAL_FAILURE;
    }
    SetStatus(param.pItems, param.nItemCount, 12);
    return RC_OK;
}

// ---- pictures -----------------------------------------------------------------------

uint64_t CReceiverOP::ShowPictureToScreen(uint32_t sender, int port, int receiver,
                                          SPreviewPictureParam& param) {
    return RunLong(enTfPicture, param.pWatcher,
                   [=, &param] { return DoShowPictureToScreen(sender, port, receiver, param); });
}

uint64_t CReceiverOP::DoShowPictureToScreen(uint32_t sender, int port, int receiver,
                                            SPreviewPictureParam& param) {
    const unsigned char zeros[64] = {};
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t built =
        BuilRcvManualPack(&len, &packet, uint16_t(receiver), 1, param.byPictureIndex, 0, zeros, 64);
    if (built != RC_OK) return built;
    const uint64_t rc = SendPacket(sender, port, packet, len, 2);
    delete[] packet;
    for (int i = 1; i <= 5; ++i) {
        s_upgradeSleep(200);
        Publish(enTfPicture, param.pWatcher, 0.2 * i);
    }
    return rc;
}

void CReceiverOP::UpgradeWait(unsigned ms) {
    if (s_upgradeSleep != RealSleep) {
        s_upgradeSleep(ms);
        return;
    }
    Pause(ms);
}

// ---- font or logo into the second controller ----------------------------------------

uint64_t CReceiverOP::WriteFontOrLogoToRcvLcd(uint32_t sender, int port, int receiver,
                                              SWriteFontOrLogoToRcvLcdParam& param) {
    return RunLong(enTfUpgrade, param.pWatcher, [=, &param] {
        return DoWriteFontOrLogoToRcvLcd(sender, port, receiver, param);
    });
}

uint64_t CReceiverOP::DoWriteFontOrLogoToRcvLcd(uint32_t sender, int port, int receiver,
                                                SWriteFontOrLogoToRcvLcdParam& param) {
    if (!param.pData || param.nLength <= 0) return RC_GENERAL_FAILURE;
    if (param.nItemCount > 0 && !param.pItems) return RC_BAD_ARGUMENT;
    const int items = std::max(0, param.nItemCount);
    for (int i = 0; i < items; ++i) param.pItems[i].wIndex = uint16_t(i);
    const bool font = param.bFont != 0;
    const uint32_t length = uint32_t(param.nLength);
    const uint32_t first = font ? 2 : 9;
    const uint32_t sectors = (length + 65535) / 65536;
    // Sectors past 0xFF have no address.
    if (first + sectors - 1 > 0xFF) return RC_BAD_ARGUMENT;
    const double total = 6000.0 * sectors + 150.0 * ((length + 255) / 256);
    double units = 0;
    auto publish = [&] { Publish(enTfUpgrade, param.pWatcher, std::min(1.0, units / total)); };
    std::vector<unsigned char> buffer(65536);
    for (uint32_t s = 0; s < sectors; ++s) {
        const uint8_t sector = uint8_t(first + s);
        uint64_t rc = ClearOtherRcvFirmwareFlashSector64KB(sender, port, receiver, sector, 0x40);
        if (rc != RC_OK) {
            SetStatus(param.pItems, items, 3);
            return rc;
        }
        for (int i = 0; i < 20; ++i) {
            UpgradeWait(300);
            units += 300;
            publish();
        }
        const uint32_t slice = std::min<uint32_t>(length - s * 65536, 65536);
        std::fill(buffer.begin(), buffer.end(), 0);
        std::memcpy(buffer.data(), param.pData + size_t(s) * 65536, slice);
        // A logo ends with one blank page when it does not fill its sector.
        uint32_t pages = (slice + 255) / 256;
        if (!font && slice < 65536) ++pages;
        for (uint32_t p = 0; p < pages; ++p) {
            rc = Write256BytesToOtherRcvFirmwareFlash(sender, port, receiver, sector, uint8_t(p),
                                                      buffer.data() + size_t(p) * 256, 0x42);
            if (rc != RC_OK) {
                SetStatus(param.pItems, items, 4);
                return rc;
            }
            UpgradeWait(150);
            units += 150;
            publish();
        }
    }
    SetStatus(param.pItems, items, 12);
    return RC_OK;
}

// ---- store the picture in the cards' flash ------------------------------------------

uint64_t CReceiverOP::SavePictureToReceiver(uint32_t sender, int port, int receiver,
                                            SPictureSaveParamEx& param) {
    return RunLong(enTfPicture, param.pWatcher,
                   [=, &param] { return DoSavePictureToReceiver(sender, port, receiver, param); });
}

uint64_t CReceiverOP::DoSavePictureToReceiver(uint32_t sender, int port, int receiver,
                                              SPictureSaveParamEx& param) {
    if (param.nWidth <= 0 || param.nHeight <= 0) return RC_BAD_ARGUMENT;
    const uint64_t bytes = 4ull * uint64_t(param.nWidth) * uint64_t(param.nHeight);
    if (bytes > 0x7FFFFFFFu) return RC_BAD_ARGUMENT;
    const uint64_t sectors = (bytes + 65535) / 65536, pages = (bytes + 255) / 256;
    const uint64_t total = 1000 * sectors + 3 * pages;
    const unsigned char zero = 0;
    auto command = [&](uint8_t sub) -> uint64_t {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        const uint32_t rc = BuildSDRAMOperation(&len, &packet, uint16_t(receiver), sub, 7, 0, &zero,
                                                int32_t(bytes), 0, false, false);
        return SendBuilt(rc, sender, port, packet, len, 0);
    };
    uint64_t elapsed = 0;
    auto waitUntil = [&](uint64_t until) {
        while (elapsed < until) {
            UpgradeWait(200);
            elapsed += 200;
            Publish(enTfPicture, param.pWatcher, std::min(1.0, double(elapsed) / double(total)));
        }
    };
    uint64_t rc = command(5);
    if (rc != RC_OK) return rc;
    waitUntil(1000 * sectors);
    rc = command(3);
    if (rc != RC_OK) return rc;
    waitUntil(total);
    return RC_OK;
}
