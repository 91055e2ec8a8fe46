#include "DeviceObjectFactory.h"

#include <atomic>

#include "CmdAnalysis.h"
#include "DeviceRecord.h"

namespace {

// Stand-ins until the family areas supply their objects: they hold nothing
// and pack nothing, so a set built on them answers every send with the
// packer's refusal instead of crashing.
class CEmptyPacker final : public CCmdAnalysis {
public:
    using CCmdAnalysis::CCmdAnalysis;
    bool CommandPack(unsigned int, unsigned char, unsigned int*, int, int, unsigned char,
                     unsigned short, unsigned char*, unsigned int, CSendCmdReceiveData*) override {
        return false;
    }
    bool UnpackFrameHeader(CSendCmdReceiveData*) override { return false; }
};

// An S view that knows no sender.
class CEmptySInfo final : public IProcessorSInfo {
public:
    SSenderCardInfo* GetSenderSInfoByIndex(int) override { return nullptr; }
    SSenderCardInfo* GetSenderSInfoByID(unsigned int) override { return nullptr; }
    int GetProcessorCount() override { return 0; }
    bool GetSenderTypeName(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeVersionDesp(unsigned int, char*, int&) override { return false; }
    bool IsEnableBetterGray(unsigned int) override { return false; }
    int GetRealTimeBright(unsigned int) override { return 0; }
    float GetBrightness(unsigned int) override { return 0.0f; }
    bool IsColorTempEnabled(unsigned int) override { return false; }
    int GetColorTempture(unsigned int) override { return 0; }
    SSenderTypeVersion GetSenderTypeVersion(unsigned int) override { return {}; }
    double GetPortUsePercent(unsigned int, int, int) override { return 0.0; }
    bool IsLayoutMapFromProcessor(unsigned int) override { return false; }
    SPortArea GetPortArea(unsigned int, int) override { return {}; }
    bool IsScreenLocked(unsigned int) override { return false; }
};
class CEmptyZInfo final : public IProcessorZInfo {
public:
    SNewSenderCardInfo* GetSenderZInfoByIndex(int) override { return nullptr; }
    SNewSenderCardInfo* GetSenderZInfoByID(unsigned int) override { return nullptr; }
    int GetProcessorCount() override { return 0; }
    int GetPortCountByIndex(int) override { return 0; }
    bool IsPortConnectRcvsByIndex(int, int) override { return false; }
    bool IsPortConnectRcvsByID(unsigned int, int) override { return false; }
    bool GetSenderName(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeName(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeNameCString(unsigned int, uint8_t, char*, int&) override { return false; }
    bool GetSenderTypeVersionDesp(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeVersionDespNoSenderName(unsigned int, char*, int&) override { return false; }
    bool IsSupportDP(unsigned int) override { return false; }
    uint8_t GetRealTimeBright(unsigned int) override { return 0; }
    bool IsColorTempEnabled(unsigned int) override { return false; }
    int GetColorTempture(unsigned int) override { return 0; }
    int GetTestMode(unsigned int) override { return 0; }
    double GetPortUsePercent(unsigned int, int, int) override { return 0.0; }
    bool IsLayoutMapFromProcessor(unsigned int) override { return false; }
    SPortArea GetPortArea(unsigned int, int) override { return {}; }
    bool IsScreenLocked(unsigned int) override { return false; }
    bool IsEnableBetterGray(unsigned int) override { return false; }
};
class CEmptyVInfo final : public IProcessorVInfo {
public:
    bool GetProcessVInfoByIndex(int, SProcessorVInfo*, int) override { return false; }
    bool GetProcessVInfoByID(unsigned int, SProcessorVInfo*, int) override { return false; }
    SProcessorVInfo* GetProcessVInfoByID(unsigned int) override { return nullptr; }
    int GetProcessorCount() override { return 0; }
    uint8_t GetCurrentGroupIndex(unsigned int) override { return 0; }
    bool IsLayoutMapFromProcessor(unsigned int) override { return false; }
    double GetPortUsePercent(unsigned int, int, int) override { return 0.0; }
    int GetPortCountByIndex(int, bool) override { return 0; }
    bool IsPortConnectRcvsByIndex(int, int) override { return false; }
};

class CEmptyProcessorInfo final : public IProcessorInfo {
public:
    explicit CEmptyProcessorInfo(int prcClass) : m_class(prcClass) {}
    IProcessorSInfo* GetProcessorSInfo() override { return m_class == 1 ? &m_s : nullptr; }
    IProcessorZInfo* GetProcessorZInfo() override { return m_class == 2 ? &m_z : nullptr; }
    IProcessorVInfo* GetProcessorVInfo() override { return m_class == 4 ? &m_v : nullptr; }
    void DeleteAllProcessorInfo() override {}
    bool IsConnectedByIndex(int) override { return false; }
    bool IsConnectedByID(unsigned int) override { return false; }
    bool IsLayoutMapFromProcessor(unsigned int) override { return false; }
    int GetProcessorCount() override { return 0; }
    int GetMaxPortCount() override { return 0; }
    int GetPortCountByIndex(int, bool) override { return 0; }
    int GetPortCountByID(unsigned int) override { return 0; }
    bool IsPortConnectRcvsByIndex(int, int) override { return false; }
    double GetPortUsePercent(unsigned int, int, int) override { return 0.0; }
    bool GetSenderTypeName(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeVersionDesp(unsigned int, char*, int&) override { return false; }
    SPortArea GetPortArea(unsigned int, int) override { return {}; }
    bool GetPlayboxIsUSBConnected() override { return false; }
    bool GetPlayBoxSerial(char*, int) override { return false; }
    bool GetPlayBoxIPAddr(char*, int) override { return false; }
    bool GetPlayBoxType(char*, int) override { return false; }
    bool GetPlayBoxName(char*, int) override { return false; }
    bool GetPlayBoxVersion(char*, int) override { return false; }
    unsigned int GetPlayBoxVersion() override { return 0; }
    int GetPlayBoxPortCount() override { return 0; }
    int GetIndexByID(unsigned int) override { return 0; }
    unsigned int GetIDByIndex(int) override { return 0; }
    bool IsPortConnectRcvsByID(unsigned int, int) override { return false; }

private:
    int m_class;
    CEmptySInfo m_s;
    CEmptyZInfo m_z;
    CEmptyVInfo m_v;
};

// The face answers every slot as a store that holds nothing.
class CEmptyReceiverInfo final : public IReceiverInfo {};

// Both faces answer every slot as a store that holds nothing.
class CEmptyFuncCardInfo final : public IFuncCardInfo {};

class CEmptyFiberSRInfo final : public IFiberSRInfo {};

class CEmptyProcessorOP final : public IProcessorOP {
public:
    IProcessorSOP* GetProcessorSOP() override { return nullptr; }
    IProcessorSUpgrade* GetProcessorSUpgrade() override { return nullptr; }
    IProcessorZOP* GetProcessorZOP() override { return nullptr; }
    IProcessorZUpgrade* GetProcessorZUpgrade() override { return nullptr; }
    IProcessorVOP* GetProcessorVOP() override { return nullptr; }
    IProcessorVUpgrade* GetProcessorVUpgrade() override { return nullptr; }
    uint32_t DetectAllProcessorNormal(bool) override { return 0xE0830002u; }
    uint32_t DetectOneProcessorNormal(unsigned int) override { return 0xE0830002u; }
};

template <typename TOp, typename TUp>
class CEmptyOp final : public TOp, public TUp {};

class CDefaultFactory final : public IDeviceObjectFactory {
public:
    CCmdAnalysis* CreateCmdAnalysis(SCreateSetInfo& info) override {
        return IsServedPrcClass(info.prcClass) ? new CEmptyPacker(info) : nullptr;
    }
    IProcessorInfo* CreateProcessorInfo(SCreateSetInfo& info) override {
        return IsServedPrcClass(info.prcClass) ? new CEmptyProcessorInfo(info.prcClass) : nullptr;
    }
    IReceiverInfo* CreateReceiverInfo() override { return new CEmptyReceiverInfo; }
    IFuncCardInfo* CreateFuncCardInfo() override { return new CEmptyFuncCardInfo; }
    IFiberSRInfo* CreateFiberSRInfo() override { return new CEmptyFiberSRInfo; }
    IProcessorOP* CreateProcessorOP(CDeviceInfo*, CDeviceSetIO*) override {
        return new CEmptyProcessorOP;
    }
    SOpObject<IReceiverOP, IReceiverUpgrade> CreateReceiverOP(IProcessorOP*, CDeviceInfo*,
                                                              CDeviceSetIO*) override {
        auto* o = new CEmptyOp<IReceiverOP, IReceiverUpgrade>;
        return {o, o};
    }
    SOpObject<IFuncCardOP, IFuncCardUpgrade> CreateFuncCardOP(IProcessorOP*, CDeviceInfo*,
                                                              CDeviceSetIO*) override {
        auto* o = new CEmptyOp<IFuncCardOP, IFuncCardUpgrade>;
        return {o, o};
    }
    SOpObject<IFiberSROP, IFiberSRUpgrade> CreateFiberSROP(IProcessorOP*, CDeviceInfo*,
                                                           CDeviceSetIO*) override {
        auto* o = new CEmptyOp<IFiberSROP, IFiberSRUpgrade>;
        return {o, o};
    }
    IRcvParamManager* CreateRcvParamManager(IDeviceManager*) override { return nullptr; }
    IRcvLayoutManager* CreateRcvLayoutManager(IDeviceManager*) override { return nullptr; }
};

CDefaultFactory s_default;
std::atomic<IDeviceObjectFactory*> s_factory{nullptr};

}  // namespace

IDeviceObjectFactory* GetDeviceObjectFactory() {
    IDeviceObjectFactory* f = s_factory.load();
    return f ? f : &s_default;
}

IDeviceObjectFactory* SetDeviceObjectFactory(IDeviceObjectFactory* factory) {
    IDeviceObjectFactory* prev = s_factory.exchange(factory);
    return prev ? prev : &s_default;
}
