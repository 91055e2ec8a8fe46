#include "ProcessorVObjectFactory.h"

#include "CmdAnalysisProtocolV.h"
#include "DeviceRecord.h"
#include "DeviceInfo.h"
#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"

CCmdAnalysis* CProcessorVObjectFactory::CreateCmdAnalysis(SCreateSetInfo& info) {
    if (info.prcClass == enProcessorV) return new CCmdAnalysisProtocolV(info);
    return m_next->CreateCmdAnalysis(info);
}

IProcessorInfo* CProcessorVObjectFactory::CreateProcessorInfo(SCreateSetInfo& info) {
    if (info.prcClass == enProcessorV) return new CProcessorVInfo(info);
    return m_next->CreateProcessorInfo(info);
}

IProcessorOP* CProcessorVObjectFactory::CreateProcessorOP(CDeviceInfo* info, CDeviceSetIO* io) {
    if (info && int(info->GetPrcClass()) == enProcessorV) return new CProcessorVOP(info, io);
    return m_next->CreateProcessorOP(info, io);
}

IDeviceObjectFactory* ProcessorVObjectFactory() {
    static CProcessorVObjectFactory factory(GetDeviceObjectFactory());
    return &factory;
}

namespace {
// Installed after the receiver factory and before the sender families'
// factory is made, which takes the one in place as the one it hands on to.
struct SInstall {
    SInstall() {
        IDeviceObjectFactory* f = ProcessorVObjectFactory();
        if (GetDeviceObjectFactory() != f) SetDeviceObjectFactory(f);
    }
};
#if defined(__GNUC__)
__attribute__((init_priority(61000)))
#endif
const SInstall s_install;
}  // namespace
