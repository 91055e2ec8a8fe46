#pragma once
// Operations on the fibre converters on a set's output ports: detection,
// clearing the packet counters, the upgrade state and the firmware upgrade
// (normal, and the fix form that repeats every packet to a list of ports).
#include <cstdint>
#include <functional>

#include "IDeviceObjects.h"
#include "LongOperation.h"
#include "OstrelDeviceExport.h"

class CDeviceInfo;
class CDeviceSetIO;

class OSTRELDEVICE_EXPORT CFiberSROP : public IFiberSROP, public IFiberSRUpgrade {
public:
    CFiberSROP(IProcessorOP* processorOP, CDeviceInfo* deviceInfo, CDeviceSetIO* deviceSetIO);
    CFiberSROP(const CFiberSROP&) = delete;
    CFiberSROP& operator=(const CFiberSROP&) = delete;

    uint32_t DetectPortFiberSR(uint32_t sender, int port, SDetectFiberSRParam& param) override;
    uint32_t ClearFiberPacketCount(uint32_t sender, int port,
                                   SClearFiberPacketCount& param) override;
    // Joins a running upgrade.
    ~CFiberSROP() override;
    uint32_t UpgradeFiberState(uint32_t sender, SUpgradeFiberState& param) override;
    // On progress record 16; with a watcher and no record running they run
    // on a worker thread and return 0 at once.
    uint32_t UpgradeFiber(uint32_t sender, SUpgradeFiber& param) override;
    uint32_t UpgradeFiberFix(uint32_t sender, SUpgradeFiber& param) override;
    virtual uint32_t DoUpgradeFiber(uint32_t sender, SUpgradeFiber& param);
    virtual uint32_t DoUpgradeFiberFix(uint32_t sender, SUpgradeFiber& param);

    // Reads a detect reply (as received); false when byte 28 is not 8.
    // Bytes past `length` read as zero.
    static bool ReadDetectAnswer(const unsigned char* reply, uint32_t length,
                                 SFiberSRDetectInfo& info);
    // The 8-byte finish block: 24-bit length (big-endian), CRC-32 of the
    // image (little-endian), 0.
    static void FinishBlock(const unsigned char* image, uint32_t length, unsigned char out[8]);

protected:
    // How the upgrades wait for the converter's flash; the default sleeps.
    std::function<void(unsigned)> m_sleep;

private:
    uint32_t Upgrade(uint32_t sender, SUpgradeFiber& param, bool fix);
    uint32_t Write(uint32_t sender, uint32_t port, unsigned char* packet, uint32_t length);

    CDeviceSetIO* m_pDeviceSetIO;
    CDeviceInfo* m_pDeviceInfo;
    IProcessorOP* m_pProcessorOP;
    IProcessorInfo* m_pProcessorInfo;
    IFuncCardInfo* m_pFuncCardInfo;
    CLongOperation m_thread;
};
