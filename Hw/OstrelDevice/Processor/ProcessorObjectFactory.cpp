#include "ProcessorObjectFactory.h"

#include "CmdAnalysisProtocolNic.h"
#include "CmdAnalysisProtocolS.h"
#include "CmdAnalysisProtocolSPlayBox.h"
#include "CmdAnalysisProtocolZ.h"
#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "ProcessorNicInfo.h"
#include "ProcessorNicOP.h"
#include "ProcessorSInfo.h"
#include "ProcessorSOP.h"

CCmdAnalysis* CProcessorObjectFactory::CreateCmdAnalysis(SCreateSetInfo& info) {
    switch (info.prcClass) {
        case enSenderS:
            if (info.prcSubClass == enPrcSubPlayBox) return new CCmdAnalysisProtocolSPlayBox(info);
            return new CCmdAnalysisProtocolS(info);
        case enSenderZ:
            return new CCmdAnalysisProtocolZ(info);
        case enNetCard:
            return new CCmdAnalysisProtocolNic(info);
        default:
            return m_next->CreateCmdAnalysis(info);
    }
}

IProcessorInfo* CProcessorObjectFactory::CreateProcessorInfo(SCreateSetInfo& info) {
    switch (info.prcClass) {
        case enSenderS:
            return new CProcessorSInfo(info);
        case enNetCard:
            return new CProcessorNicInfo(info);
        default:
            return m_next->CreateProcessorInfo(info);
    }
}

IProcessorOP* CProcessorObjectFactory::CreateProcessorOP(CDeviceInfo* info, CDeviceSetIO* io) {
    switch (info ? int(info->GetPrcClass()) : 0) {
        case enSenderS:
            return new CProcessorSOP(info, io);
        case enNetCard:
            return new CProcessorNicOP(info, io);
        default:
            return m_next->CreateProcessorOP(info, io);
    }
}

uint32_t CProcessorDetectBackDecoder::GetSenderTypeS(const unsigned char* reply) {
    if (!reply) return 0;
    SSenderCardInfo record;
    CProcessorSInfo::InitFromDetectBack(reply, &record);
    return record.senderType;
}

void CProcessorDetectBackDecoder::DecodeSenderZ(const unsigned char*, unsigned int,
                                                uint32_t* senderType, bool* starNetCapable) {
    // The Z answer is not read here yet: no type, and the link kind kept.
    if (senderType) *senderType = 0;
    if (starNetCapable) *starNetCapable = true;
}

void InstallProcessorFamilies() {
    static CProcessorDetectBackDecoder decoder;
    SetDetectBackDecoder(&decoder);
    // Made on the first call, when the load of the library makes it: the
    // factory then in place is the engine's default one.
    static CProcessorObjectFactory factory(GetDeviceObjectFactory());
    SetDeviceObjectFactory(&factory);
}

namespace {
// The engine's sender families are ready as soon as the library is loaded.
const bool s_installed = (InstallProcessorFamilies(), true);
}  // namespace
