// Tables in the cards' flash: the gamma mapping, the current-brightness
// tables, the DAC parameters, the FCCL data and the original colour-gamut
// values; gamma tables and brightness parameters sent for immediate use.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ControlPackBuilderHelper.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "HWParamRcvGeneral.h"
#include "HwReceiverParamDefine.h"
#include "ProgressWatcher.h"
#include "RcvParamPacks.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "SendAndSaveRcvParam.h"

namespace {

constexpr uint8_t kGammaFirstSector = 105;
constexpr int kGammaMappingLen = 65536 * 2 * 3;
constexpr uint8_t kTableSector = 0x93;
constexpr int kAreaLen = 4096;   // one 4 KB block
constexpr int kFcclLen = 65536;  // sector 0x1C
const uint8_t kBrightGuid[16] = {0x73, 0x8E, 0x49, 0xA3, 0xA6, 0x4D, 0x43, 0x4F,
                                 0xBD, 0xB4, 0x73, 0x20, 0xFD, 0xDF, 0xA9, 0x5C};

}  // namespace

uint64_t CReceiverOP::ReadGammaTableMapping(uint32_t sender, int port, int receiver,
                                            SGammaTableMapping& param) {
    if (param.needLen <= 0) return 1;
    if (!param.pData) return RC_NULL_OUTPUT;
    uint8_t sector = kGammaFirstSector, page = 0;
    for (int done = 0; done < param.needLen; done += 1024) {
        const uint32_t n = uint32_t(std::min(1024, param.needLen - done));
        const uint64_t rc =
            ReadFlashToBuffer(sender, port, receiver, sector, page, n, param.pData + done);
        if (rc != RC_OK) return rc;
        if (page == 252) {
            page = 0;
            ++sector;
        } else {
            page = uint8_t(page + 4);
        }
    }
    return RC_OK;
}

uint64_t CReceiverOP::WriteGammaTableMapping(uint32_t sender, int port, int receiver,
                                             SGammaTableMapping& param) {
    // Only a whole mapping is written: the sectors are erased first.
    if (param.needLen != kGammaMappingLen) return RC_BAD_ARGUMENT;
    if (!param.pData) return RC_NULL_OUTPUT;
    for (int s = 0; s < 6; ++s) {
        const uint64_t rc = ClearFlashSector(sender, uint16_t(port), uint16_t(receiver),
                                             uint8_t(kGammaFirstSector + s));
        if (rc != RC_OK) return rc;
        ParamPause(1000, false);
    }
    for (int p = 0; p < kGammaMappingLen / 256; ++p) {
        const uint64_t rc =
            Write256BytesToFlashEx(sender, port, receiver, uint8_t(kGammaFirstSector + p / 256),
                                   uint8_t(p % 256), param.pData + 256 * p);
        if (rc != RC_OK) return rc;
        ParamPause(15, false);
    }
    SEepromParamSwitch sw;
    sw.value = param.paramSwitch;
    WriteEepromParamSwitch(sender, port, receiver, sw);
    SLocalParamInfo reload;
    reload.flags = 1;
    return ReLoadLocalParam(sender, port, receiver, reload);
}

uint64_t CReceiverOP::SetRealTimeGammaTable(uint32_t sender, int port, int,
                                            SRealTimeGammaTableParam& param) {
    CHWParamRcvGeneral* g = param.pRcvGeneral;
    if (!g) return RC_NULL_OUTPUT;
    std::vector<SGamaTablePackEx> packs;
    CSendAndSaveRcvParam builder(g);
    if (g->GetVideoSoureBit() == 2) {
        std::vector<SGamaTablePackEx> tenBit(8);
        for (auto& p : tenBit) p.data[0] = 0x76;
        builder.Get10BitGamaTablePack(tenBit.data());
        packs.insert(packs.end(), tenBit.begin(), tenBit.end());
    }
    std::vector<SGamaTablePackEx> eightBit(3);
    for (auto& p : eightBit) p.data[0] = 0x76;
    builder.Get8bitGamaTablePack(eightBit.data());
    const uint16_t chip = g->GetChipType();
    const bool all = chip == 26 || chip == 53 || chip == 58 || chip == 215;
    packs.insert(packs.end(), eightBit.begin(), eightBit.begin() + (all ? 3 : 1));
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    // Every pack is sent; the first failure is what the caller learns.
    uint64_t first = RC_OK;
    for (SGamaTablePackEx& p : packs) {
        const uint64_t rc = m_pDeviceSetIO->SendData(sender, 0x807F, 2, std::min(port, 255), 0,
                                                     p.data, uint32_t(sizeof p.data));
        if (first == RC_OK) first = rc;
    }
    return first;
}

uint32_t CReceiverOP::WriteTablePages(uint32_t sender, int port, int receiver, uint8_t sector,
                                      uint8_t firstPage, const uint8_t* data, int length,
                                      unsigned pause) {
    const int pages = (length + 255) / 256;
    for (int p = 0; p < pages; ++p) {
        uint8_t page[256] = {};
        std::memcpy(page, data + 256 * p, size_t(std::min(256, length - 256 * p)));
        const uint64_t rc =
            Write256BytesToFlashEx(sender, port, receiver, uint8_t(sector + (firstPage + p) / 256),
                                   uint8_t((firstPage + p) % 256), page);
        if (rc != RC_OK) return uint32_t(rc);
        ParamPause(pause, false);
    }
    return RC_OK;
}

uint64_t CReceiverOP::WriteCurrentBrightTable(uint32_t sender, int port, int receiver,
                                              SCurrentBrightTable& param) {
    if (param.len < 0 || param.len > kAreaLen) return RC_BAD_ARGUMENT;
    if (param.len > 0 && !param.pData) return RC_NULL_OUTPUT;
    const uint8_t first = param.bFirstArea ? 0x20 : 0x30;
    uint64_t rc = ClearFlashSector4KBEx(sender, port, receiver, kTableSector, first);
    if (rc != RC_OK) return rc;
    ParamPause(200, false);
    rc = WriteTablePages(sender, port, receiver, kTableSector, first, param.pData, param.len, 15);
    if (rc != RC_OK) return rc;
    ParamPause(350, false);
    SLocalParamInfo reload;
    reload.flags = 1;
    ReLoadLocalParam(sender, port, receiver, reload);
    ParamPause(200, false);
    return RC_OK;
}

uint64_t CReceiverOP::ReadCurrentBrightTable(uint32_t sender, int port, int receiver,
                                             SCurrentBrightTable& param) {
    // Always the first area, whichever the record names.
    if (param.len < 0 || param.len > kAreaLen) return RC_BAD_ARGUMENT;
    return ReadFlashToBuffer(sender, port, receiver, kTableSector, 0x20, uint32_t(param.len),
                             param.pData);
}

uint64_t CReceiverOP::SendCurrentBrightParam(uint32_t sender, int port, int,
                                             SCurrentBrightParam& param) {
    std::vector<unsigned char> packet(260, 0);
    packet[0] = 0x2F;
    std::memcpy(&packet[6], param.value64, 8);
    std::memcpy(&packet[14], &param.value16, 2);
    return SendPacket(sender, port, packet.data(), uint32_t(packet.size()));
}

uint64_t CReceiverOP::SaveRcvDactoFlash(uint32_t sender, int port, int receiver,
                                        SRcvDacParam& param) {
    if (param.len < 0 || param.len > kAreaLen) return RC_BAD_ARGUMENT;
    if (param.len > 0 && !param.pData) return RC_NULL_OUTPUT;
    uint64_t rc = ClearFlashSector4KBEx(sender, port, receiver, kTableSector, 0x10);
    if (rc != RC_OK) return rc;
    ParamPause(200, false);
    rc = WriteTablePages(sender, port, receiver, kTableSector, 0x10, param.pData, param.len, 15);
    if (rc != RC_OK) return rc;
    SLocalParamInfo reload;
    reload.flags = 1;
    rc = ReLoadLocalParam(sender, port, receiver, reload);
    if (rc == RC_OK) ParamPause(200, false);
    return rc;
}

uint64_t CReceiverOP::ReadRcvDacFromFlash(uint32_t sender, int port, int receiver,
                                          SRcvDacParam& param) {
    if (param.len < 0 || param.len > kAreaLen) return RC_BAD_ARGUMENT;
    return ReadFlashToBuffer(sender, port, receiver, kTableSector, 0x10, uint32_t(param.len),
                             param.pData);
}

uint64_t CReceiverOP::SaveRcvFCCLtoFlash(uint32_t sender, int port, int receiver,
                                         SRcvFCCLParam& param) {
    return RunLong(enTfRcvFCCLToFlash, param.pWatcher, [this, sender, port, receiver, &param] {
        return DoSaveRcvFCCLtoFlash(sender, port, receiver, param);
    });
}

uint64_t CReceiverOP::DoSaveRcvFCCLtoFlash(uint32_t sender, int port, int receiver,
                                           SRcvFCCLParam& param) {
    if (param.len < 0 || param.len > kFcclLen) return RC_BAD_ARGUMENT;
    if (param.len > 0 && !param.pData) return RC_NULL_OUTPUT;
    const int pages = (param.len + 255) / 256;
    const int total = 100 * pages + 3100;
    auto publish = [&param, total](int t) {
        if (!param.pWatcher) return;
        const int l = param.pWatcher->rangeBegin, u = param.pWatcher->rangeEnd;
        CDeviceManager::getInstance()->SetCurrentProgressValue(
            enTfRcvFCCLToFlash, float(l + (u - l) * t / total) / 100.0f);
    };
    ClearFlashSector(sender, uint16_t(port), uint16_t(receiver), 0x1C);
    int t = 0;
    for (int i = 0; i < 30; ++i) {
        ParamPause(100, false);
        publish(t += 100);
    }
    uint64_t rc = RC_OK;
    for (int p = 0; p < pages; ++p) {
        uint8_t page[256] = {};
        std::memcpy(page, param.pData + 256 * p, size_t(std::min(256, param.len - 256 * p)));
        rc = Write256BytesToFlashEx(sender, port, receiver, uint8_t(0x1C + p / 256),
                                    uint8_t(p % 256), page);
        if (rc != RC_OK) break;
        ParamPause(100, false);
        publish(t += 100);
    }
    SLocalParamInfo reload;
    reload.flags = 16;
    const uint64_t loaded = ReLoadLocalParam(sender, port, receiver, reload);
    if (loaded == RC_OK) {
        ParamPause(100, false);
        publish(t + 100);
    }
    return rc != RC_OK ? rc : loaded;
}

uint64_t CReceiverOP::SendColourGamutOriginal(uint32_t sender, int port, int receiver,
                                              SColourGamutOriginal& param) {
    const uint64_t rc = ClearFlashSector4KBEx(sender, port, receiver, kTableSector, 0);
    if (rc != RC_OK) return rc;
    uint8_t page[256];
    std::memset(page, 0xFF, sizeof page);
    std::memcpy(page, kBrightGuid, 16);
    std::memcpy(page + 68, reinterpret_cast<const uint8_t*>(&param) + 8, 48);
    return Write256BytesToFlashEx(sender, port, receiver, kTableSector, 0, page);
}

uint64_t CReceiverOP::ReadbackColourGamutOriginal(uint32_t sender, int port, int receiver,
                                                  SColourGamutOriginal& param) {
    std::vector<uint8_t> page(1024, 0);
    const uint64_t rc =
        ReadFlashToBuffer(sender, port, receiver, kTableSector, 0, 1024, page.data());
    if (rc != RC_OK) return rc;
    if (std::memcmp(page.data(), kBrightGuid, 16) != 0) return RC_WRONG_KIND;
    std::memcpy(reinterpret_cast<uint8_t*>(&param) + 8, page.data() + 68, 36);
    return RC_OK;
}
