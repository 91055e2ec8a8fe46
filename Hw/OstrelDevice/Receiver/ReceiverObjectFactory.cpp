#include "ReceiverObjectFactory.h"

#include "FiberSRInfo.h"
#include "FiberSROP.h"
#include "FuncCardInfo.h"
#include "FuncCardOP.h"
#include "RcvLayoutManager.h"
#include "RcvParamManager.h"
#include "ReceiverInfo.h"
#include "ReceiverOP.h"

IReceiverInfo* CReceiverObjectFactory::CreateReceiverInfo() {
    return new CReceiverInfo;
}

SOpObject<IReceiverOP, IReceiverUpgrade> CReceiverObjectFactory::CreateReceiverOP(
    IProcessorOP* prc, CDeviceInfo* info, CDeviceSetIO* io) {
    auto* op = new CReceiverOP(prc, info, io);
    return {op, op};
}

IFuncCardInfo* CReceiverObjectFactory::CreateFuncCardInfo() {
    return new CFuncCardInfo;
}

IFiberSRInfo* CReceiverObjectFactory::CreateFiberSRInfo() {
    return new CFiberSRInfo;
}

SOpObject<IFuncCardOP, IFuncCardUpgrade> CReceiverObjectFactory::CreateFuncCardOP(
    IProcessorOP* prc, CDeviceInfo* info, CDeviceSetIO* io) {
    auto* op = new CFuncCardOP(prc, info, io);
    return {op, op};
}

SOpObject<IFiberSROP, IFiberSRUpgrade> CReceiverObjectFactory::CreateFiberSROP(IProcessorOP* prc,
                                                                               CDeviceInfo* info,
                                                                               CDeviceSetIO* io) {
    auto* op = new CFiberSROP(prc, info, io);
    return {op, op};
}

IDeviceObjectFactory* ReceiverObjectFactory() {
    static CReceiverObjectFactory factory(GetDeviceObjectFactory());
    return &factory;
}

namespace {
// Installed before the sender families' factory is made (that one takes the
// factory in place as the one it hands on to), whatever order the engine's
// objects are initialised in otherwise.
struct SInstall {
    SInstall() {
        IDeviceObjectFactory* f = ReceiverObjectFactory();
        if (GetDeviceObjectFactory() != f) SetDeviceObjectFactory(f);
    }
};
#if defined(__GNUC__)
__attribute__((init_priority(60000)))
#endif
const SInstall s_install;
}  // namespace

IRcvParamManager* CReceiverObjectFactory::CreateRcvParamManager(IDeviceManager* manager) {
    return new CRcvParamManager(manager);
}

IRcvLayoutManager* CReceiverObjectFactory::CreateRcvLayoutManager(IDeviceManager* manager) {
    return new CRcvLayoutManager(manager);
}
