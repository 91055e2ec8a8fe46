// The flash of the modules behind the receiving cards: writing on and off,
// sector erase, read-back, page writes, the program upgrade, the CRC, switch
// and maintenance commands, and the module labels.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ControlPackBuilderHelper.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "HwReceiverModule.h"
#include "ModuleAddressSet.h"
#include "ProgressWatcher.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kReadCardMemory = 0xFF09;
constexpr unsigned kReplyData = 15;
constexpr uint64_t kNothingDone = 1;

}  // namespace

// ---- module writing and flash -------------------------------------------------------

uint64_t CReceiverOP::SetWriteModuleEnable(uint32_t sender, int port, int receiver, uint8_t group,
                                           uint8_t module, bool enable) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc =
        BuildModuleWritable(&len, &packet, uint16_t(receiver), enable, group, module);
    return SendBuilt(rc, sender, port, packet, len, 2);
}

uint64_t CReceiverOP::SendEnableModuleWritable(uint32_t sender, uint8_t port, uint16_t receiver,
                                               uint8_t group, uint8_t module, bool enable) {
    return SetWriteModuleEnable(sender, port, receiver, group, module, enable);
}

uint64_t CReceiverOP::ModuleClearFlashSector(uint32_t sender, int port, int receiver, uint8_t group,
                                             uint8_t module, uint8_t sector) {
    uint64_t rc = SetWriteModuleEnable(sender, port, receiver, group, module, true);
    if (rc != RC_OK) return rc;
    UpgradeWait(30);
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t built = BuildModuleFlashOperation(&len, &packet, uint16_t(receiver), group,
                                                     module, 0x23, sector, 0, 0, nullptr, 0);
    rc = SendBuilt(built, sender, port, packet, len, 2);
    if (rc != RC_OK) return rc;
    UpgradeWait(50);
    return SetWriteModuleEnable(sender, port, receiver, group, module, false);
}

uint64_t CReceiverOP::ModuleReadFlashToBuffer(uint32_t sender, int port, int receiver,
                                              uint8_t group, uint8_t module, uint8_t addrHigh,
                                              uint8_t addrLow, unsigned char* buffer, int length,
                                              uint8_t code) {
    if (length <= 0) return kNothingDone;
    if (!buffer) return RC_NULL_OUTPUT;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    // A failed read leaves zeros, never stale bytes.
    std::memset(buffer, 0, size_t(length));
    const uint32_t total = uint32_t(length);
    uint16_t page = uint16_t((addrHigh << 8) | addrLow);
    std::vector<unsigned char> reply(2048);
    for (uint32_t k = 0; k * 1024 < total; ++k, page = uint16_t(page + 4)) {
        UpgradeWait(1);
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        uint32_t rc =
            BuildModuleFlashOperationEx(&len, &packet, uint16_t(receiver), code, group, module,
                                        0x44, uint8_t(page >> 8), uint8_t(page), 1, nullptr, 0);
        if (rc != RC_OK) return rc;
        std::fill(reply.begin(), reply.end(), 0);
        unsigned got = unsigned(reply.size());
        rc = m_pDeviceSetIO->SendReceiveData(sender, kReadCardMemory, 0, port, 0, packet, len, 500,
                                             reply.data(), got);
        delete[] packet;
        if (rc != RC_OK) return rc;
        const uint32_t n = std::min<uint32_t>(total - k * 1024, 1024);
        if (got < kReplyData + n) return RC_REPLY_CHECK3;
        std::memcpy(buffer + size_t(k) * 1024, reply.data() + kReplyData, n);
    }
    return RC_OK;
}

uint64_t CReceiverOP::ModuleWrite256BytesToFlash(uint32_t sender, int port, int receiver,
                                                 uint8_t group, uint8_t module, uint8_t addrHigh,
                                                 uint8_t addrLow, const unsigned char* data,
                                                 int length, uint8_t code) {
    if (!data) return RC_NULL_OUTPUT;
    if (length != 256) return kNothingDone;
    auto flash = [&](uint8_t operation, const unsigned char* bytes) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        const uint32_t rc =
            BuildModuleFlashOperationEx(&len, &packet, uint16_t(receiver), code, group, module,
                                        operation, addrHigh, addrLow, 0, bytes, bytes ? 256 : 0);
        return SendBuilt(rc, sender, port, packet, len, 2);
    };
    uint64_t rc = SetWriteModuleEnable(sender, port, receiver, group, module, true);
    if (rc != RC_OK) return rc;
    UpgradeWait(30);
    // The page's sector is erased first; the module takes about 3 s.
    rc = flash(0x23, nullptr);
    if (rc != RC_OK) return rc;
    UpgradeWait(50);
    for (int i = 0; i < 15; ++i) UpgradeWait(200);
    rc = flash(0x85, data);
    if (rc != RC_OK) return rc;
    UpgradeWait(50);
    return SetWriteModuleEnable(sender, port, receiver, group, module, false);
}

// ---- module program upgrade ---------------------------------------------------------

uint64_t CReceiverOP::UpgradeModule(uint32_t sender, int port, int receiver, uint8_t group,
                                    uint8_t module, SUpgradeModuleProgramParam& param) {
    return RunLong(enTfUpgrade, param.pWatcher, [=, &param] {
        return DoUpgradeModule(sender, port, receiver, group, module, param);
    });
}

uint64_t CReceiverOP::DoUpgradeModule(uint32_t sender, int port, int receiver, uint8_t group,
                                      uint8_t module, SUpgradeModuleProgramParam& param) {
    if (!param.pData || param.nLength == 0) return RC_CANNOT_SERVE;
    const uint32_t length = param.nLength;
    const uint32_t pages = (length + 255) / 256;
    if (uint64_t(param.nStartAddress) + uint64_t(pages) * 256 > 0x1000000u) return RC_BAD_ARGUMENT;
    // Every sector the pages reach is erased.
    const uint32_t first = param.nStartAddress >> 16;
    const uint32_t sectors = ((param.nStartAddress + pages * 256 - 1) >> 16) - first + 1;
    const double total = 100.0 * pages + 3000.0 * sectors + 2000.0;
    double units = 0;
    auto publish = [&] { Publish(enTfUpgrade, param.pWatcher, std::min(1.0, units / total)); };
    auto flash = [&](uint8_t operation, uint8_t b9, uint8_t b10, const unsigned char* data,
                     int32_t n) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        const uint32_t rc =
            BuildModuleFlashOperationEx(&len, &packet, uint16_t(receiver), param.byCommand, group,
                                        module, operation, b9, b10, 0, data, n);
        return SendBuilt(rc, sender, port, packet, len, 2);
    };

    uint64_t rc = SetWriteModuleEnable(sender, port, receiver, group, module, true);
    if (rc != RC_OK) return rc;
    UpgradeWait(100);
    for (uint32_t i = 0; i < sectors; ++i) {
        // The upgrade's erase carries 0xFF after the sector.
        rc = flash(0x23, uint8_t((first + i) & 0xFF), 0xFF, nullptr, 0);
        if (rc != RC_OK) return rc;
        const int steps = i == 0 ? 25 : 15;
        for (int t = 0; t < steps; ++t) {
            UpgradeWait(200);
            units += 200;
            publish();
        }
    }
    for (uint32_t p = 0; p < pages; ++p) {
        const uint32_t a = param.nStartAddress + 256 * p;
        const int32_t n = int32_t(std::min<uint32_t>(256, length - 256 * p));
        UpgradeWait(100);
        rc = flash(0x85, uint8_t(a >> 16), uint8_t(a >> 8), param.pData + size_t(p) * 256, n);
        if (rc != RC_OK) return rc;
        units += 100;
        if (p % 5 == 0) publish();
    }
    rc = SetWriteModuleEnable(sender, port, receiver, group, module, false);
    UpgradeWait(100);
    return rc;
}

// ---- module commands ----------------------------------------------------------------

namespace {

template <class Param>
uint32_t BuildModuleCrc(uint32_t* len, unsigned char** packet, int receiver, uint8_t group,
                        uint8_t module, bool run, const Param& param) {
    return BuildEnableCalcModuleCrc(len, packet, uint16_t(receiver), group, module, param.byCommand,
                                    run, param.bRangeFlag, param.byCount, param.pRanges,
                                    param.nCrc);
}

}  // namespace

uint64_t CReceiverOP::ExecuteModuleCrcCheck(uint32_t sender, int port, int receiver, uint8_t group,
                                            uint8_t module, SExecuteModuleCrcCheckParam& param) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildModuleCrc(&len, &packet, receiver, group, module, true, param);
    return SendBuilt(rc, sender, port, packet, len, 0);
}

uint64_t CReceiverOP::ClearModuleCrcFlag(uint32_t sender, int port, int receiver, uint8_t group,
                                         uint8_t module, SClearModuleCrcFlagParam& param) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildModuleCrc(&len, &packet, receiver, group, module, false, param);
    return SendBuilt(rc, sender, port, packet, len, 0);
}

uint64_t CReceiverOP::SendModuleSwitchParam(uint32_t sender, int port, int receiver,
                                            SModuleSwitchParam& param) {
    unsigned char packet[13] = {};
    packet[0] = 0x61;
    packet[3] = uint8_t(uint16_t(receiver) >> 8);
    packet[4] = uint8_t(receiver);
    packet[7] = param.bySwitch;
    packet[8] = param.byMode;
    uint64_t rc = SendPacket(sender, port, packet, sizeof packet, 2);
    if (rc != RC_OK || param.byMode != 1) return rc;
    UpgradeWait(100);
    SLocalParamInfo reload;
    reload.flags = 3;
    rc = ReLoadLocalParam(sender, port, receiver, reload);
    UpgradeWait(100);
    const uint64_t bright = ReloadRcvBrightCaliCoef(sender, uint8_t(port), false);
    UpgradeWait(100);
    reload.flags = 16;
    const uint64_t last = ReLoadLocalParam(sender, port, receiver, reload);
    // The first failure of the three reloads is the one reported.
    return rc != RC_OK ? rc : bright != RC_OK ? bright : last;
}

uint64_t CReceiverOP::SendModuleMainTainParam(uint32_t sender, int port, int receiver,
                                              SModuleMainTainParam& param) {
    unsigned char packet[88] = {};
    packet[0] = 0x80;
    packet[3] = uint8_t(uint16_t(receiver) >> 8);
    packet[4] = uint8_t(receiver);
    packet[6] = param.byValue0;
    packet[7] = param.byValue1;
    return SendPacket(sender, port, packet, sizeof packet, 2);
}

// ---- module labels ------------------------------------------------------------------

namespace {

// The labels of one card, in the order they came.
struct SRcvModuleLableItem {
    int32_t nSender;
    int32_t nRcvIndex;
    int32_t nPort;
    std::vector<SModuleLable*> moudleLables;
    SModuleLable* FindModuleData(const SModuleAddress& a) const {
        for (SModuleLable* l : moudleLables)
            if (l->address.nGroup == a.nGroup && l->address.nModule == a.nModule) return l;
        return nullptr;
    }
};

struct SLabelWalk {
    CModuleAddressSet set;
    std::vector<SRcvModuleLableItem> items;

    SLabelWalk(SModuleLable* labels, int count) {
        for (int i = 0; i < count; ++i) {
            SModuleLable& l = labels[i];
            set.AddAddress(l.address);
            // Cards are told apart by sender too: labels of two senders
            // never share an item, and none is passed over.
            auto it = std::find_if(items.begin(), items.end(), [&](const SRcvModuleLableItem& c) {
                return c.nSender == l.nSender && c.nRcvIndex == l.nRcvIndex && c.nPort == l.nPort;
            });
            if (it == items.end()) {
                items.push_back({l.nSender, l.nRcvIndex, l.nPort, {}});
                it = items.end() - 1;
            }
            it->moudleLables.push_back(&l);
        }
    }
    // Runs step on each label at each address, address by address; a step
    // returning false ends the walk. atAddress(k) runs before the k-th address.
    template <class Step, class AtAddress>
    void Each(Step step, AtAddress atAddress) {
        SModuleAddress a;
        if (!set.FindFirst(1)) return;
        int k = 0;
        bool more = true;
        while (more) {
            more = set.FindNext(a);
            atAddress(++k);
            for (const SRcvModuleLableItem& item : items)
                if (SModuleLable* l = item.FindModuleData(a))
                    if (!step(item, *l)) return;
        }
    }
    template <class Step>
    void Each(Step step) {
        Each(step, [](int) {});
    }
};

}  // namespace

uint64_t CReceiverOP::SendModuleLabel(SModuleLable* labels, int count, SModuleLableOPParam& param) {
    return RunLong(enTfModuleLabel, param.pWatcher,
                   [=, &param] { return DoSendModuleLabel(labels, count, param); });
}

uint64_t CReceiverOP::ClearModuleLabel(SModuleLable* labels, int count,
                                       SModuleLableOPParam& param) {
    return RunLong(enTfModuleLabel, param.pWatcher,
                   [=, &param] { return DoClearModuleLabel(labels, count, param); });
}

uint64_t CReceiverOP::DoModuleLabels(SModuleLable* labels, int count, SModuleLableOPParam& param,
                                     bool write) {
    if (!labels) return RC_NULL_OUTPUT;
    SLabelWalk walk(labels, std::max(0, count));
    const int addresses = walk.set.GetAddressCount();
    uint64_t result = kNothingDone;
    bool sent = false;
    // The first failure is the result; later commands still run, so that
    // the modules are closed for writing again.
    auto note = [&](uint64_t rc) {
        if (!sent || (result == RC_OK && rc != RC_OK)) result = rc;
        sent = true;
        return rc == RC_OK;
    };
    auto progress = [&](int k) {
        if (addresses > 0) Publish(enTfModuleLabel, param.pWatcher, double(k) / addresses);
    };
    auto enable = [&](bool on, bool endOnFailure) {
        return [&, on, endOnFailure](const SRcvModuleLableItem& item, SModuleLable& l) {
            UpgradeWait(20);
            const bool ok = note(SetWriteModuleEnable(uint32_t(l.nSender), l.nPort, item.nRcvIndex,
                                                      uint8_t(l.address.nGroup),
                                                      uint8_t(l.address.nModule), on));
            return ok || !endOnFailure;
        };
    };
    auto flash = [&](SModuleLable& l, uint8_t operation, uint8_t b10, const unsigned char* data,
                     unsigned pause) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        const uint32_t built = BuildModuleFlashOperation(
            &len, &packet, uint16_t(l.nRcvIndex), uint8_t(l.address.nGroup),
            uint8_t(l.address.nModule), operation, 0, b10, 0, data, data ? 256 : 0);
        UpgradeWait(pause);
        return note(SendBuilt(built, uint32_t(l.nSender), l.nPort, packet, len, 2));
    };

    if (write)
        walk.Each(enable(true, false));
    else
        walk.Each(enable(true, true), progress);
    UpgradeWait(25);
    walk.Each([&](const SRcvModuleLableItem&, SModuleLable& l) {
        return flash(l, 0x23, 0, nullptr, 50);
    });
    for (int i = 0; i < 15; ++i) UpgradeWait(200);
    if (write) {
        for (uint8_t page = 0; page < 2; ++page)
            walk.Each(
                [&](const SRcvModuleLableItem&, SModuleLable& l) {
                    return flash(l, 0x85, page, l.abyLabel + 256 * page, 20);
                },
                progress);
    }
    walk.Each(enable(false, !write));
    UpgradeWait(20);
    return result;
}

uint64_t CReceiverOP::DoSendModuleLabel(SModuleLable* labels, int count,
                                        SModuleLableOPParam& param) {
    return DoModuleLabels(labels, count, param, true);
}

uint64_t CReceiverOP::DoClearModuleLabel(SModuleLable* labels, int count,
                                         SModuleLableOPParam& param) {
    return DoModuleLabels(labels, count, param, false);
}
