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
#include "ProcessorZInfo.h"
#include "ProcessorZOP.h"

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
        case enSenderZ:
            return new CProcessorZInfo(info);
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
        case enSenderZ:
            return new CProcessorZOP(info, io);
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

void CProcessorDetectBackDecoder::DecodeSenderZ(const unsigned char* payload, unsigned int len,
                                                uint32_t* senderType, bool* starNetCapable) {
    // A malformed answer leaves the record zero: no type, no star network.
    SNewSenderCardInfo record{};
    CProcessorZInfo::InitFromDetectBack(payload, len, &record);
    if (senderType) *senderType = record.senderType;
    if (starNetCapable) *starNetCapable = record.supportsNetControl;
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
