#pragma once
// Makes the family objects a device set owns: the packer, the processor,
// receiving-card, function-card and fibre-converter objects. The families'
// own areas provide the real objects through this factory; until they do,
// the default factory gives empty objects and packers that pack nothing.
#include "IDeviceObjects.h"

struct SCreateSetInfo;
class CCmdAnalysis;
class CDeviceInfo;
class CDeviceSetIO;

template <typename TOp, typename TUpgrade>
struct SOpObject {
    TOp* op = nullptr;            // owner; deleted through its virtual destructor
    TUpgrade* upgrade = nullptr;  // face of the same object
};

class IDeviceObjectFactory {
public:
    // Null for a class without a packer.
    virtual CCmdAnalysis* CreateCmdAnalysis(SCreateSetInfo& info) = 0;
    // Null for a class the engine cannot serve.
    virtual IProcessorInfo* CreateProcessorInfo(SCreateSetInfo& info) = 0;
    virtual IReceiverInfo* CreateReceiverInfo() = 0;
    virtual IFuncCardInfo* CreateFuncCardInfo() = 0;
    virtual IFiberSRInfo* CreateFiberSRInfo() = 0;
    virtual IProcessorOP* CreateProcessorOP(CDeviceInfo* info, CDeviceSetIO* io) = 0;
    virtual SOpObject<IReceiverOP, IReceiverUpgrade> CreateReceiverOP(IProcessorOP* prc,
                                                                      CDeviceInfo* info,
                                                                      CDeviceSetIO* io) = 0;
    virtual SOpObject<IFuncCardOP, IFuncCardUpgrade> CreateFuncCardOP(IProcessorOP* prc,
                                                                      CDeviceInfo* info,
                                                                      CDeviceSetIO* io) = 0;
    virtual SOpObject<IFiberSROP, IFiberSRUpgrade> CreateFiberSROP(IProcessorOP* prc,
                                                                   CDeviceInfo* info,
                                                                   CDeviceSetIO* io) = 0;
    // The receiver parameter and layout managers; null until their area
    // provides them.
    virtual IRcvParamManager* CreateRcvParamManager(class IDeviceManager* manager) = 0;
    virtual IRcvLayoutManager* CreateRcvLayoutManager(class IDeviceManager* manager) = 0;

protected:
    ~IDeviceObjectFactory() = default;
};

IDeviceObjectFactory* GetDeviceObjectFactory();
// Installs a factory (null restores the default); returns the previous one.
IDeviceObjectFactory* SetDeviceObjectFactory(IDeviceObjectFactory* factory);
