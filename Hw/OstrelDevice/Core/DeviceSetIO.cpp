#include "DeviceSetIO.h"

#include <algorithm>

#include "CmdAnalysis.h"
#include "DeviceChainIO.h"
#include "DeviceObjectFactory.h"
#include "DeviceRecord.h"
#include "ResultCode.h"
#include "SendCmdReceiveData.h"

CDeviceSetIO::CDeviceSetIO(SCreateSetInfo& info)
    : m_createIPAddr(info.pChainIO ? info.pChainIO->GetIPAddr() : 0),
      m_pCmdAnalysis(GetDeviceObjectFactory()->CreateCmdAnalysis(info)) {}

CDeviceSetIO::~CDeviceSetIO() {
    delete m_pCmdAnalysis;
}

uint64_t CDeviceSetIO::ConnectionGeneration() {
    std::vector<CDeviceChainIO*> links;
    if (!GetChainIOInfo(links)) return 0;
    uint64_t sum = 0;
    for (CDeviceChainIO* l : links)
        if (l) sum += l->GetConnectionGeneration();
    return sum;
}

uint32_t CDeviceSetIO::SendData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                                unsigned char*, unsigned int) {
    return RC_NOT_OFFERED;
}

uint32_t CDeviceSetIO::SendData(std::vector<unsigned int>&, unsigned int, unsigned char, int,
                                unsigned char, unsigned char*, unsigned int,
                                std::vector<SReturnInfo*>&) {
    return 0;
}

uint32_t CDeviceSetIO::SendReceiveData(unsigned int, unsigned int, unsigned char, int,
                                       unsigned char, unsigned char*, unsigned int, unsigned int,
                                       unsigned char*, unsigned int&) {
    return RC_NOT_OFFERED;
}

uint32_t CDeviceSetIO::SendReceiveData(std::vector<unsigned int>&, unsigned int, unsigned char, int,
                                       unsigned char, unsigned char*, unsigned int, unsigned int,
                                       std::vector<SReturnInfo*>&) {
    return 0;
}

uint32_t CDeviceSetIO::SendDataToAll(unsigned int op, unsigned char arg, int port,
                                     unsigned char flag, unsigned char* payload, unsigned int len) {
    std::vector<unsigned int> all{0xFFFFFFFFu};
    std::vector<SReturnInfo*> outcomes;
    SendData(all, op, arg, port, flag, payload, len, outcomes);
    const uint32_t rc = outcomes.empty() ? RC_BAD_ARGUMENT : uint32_t(outcomes[0]->nRet);
    DeleteReturnInfos(outcomes);
    return rc;
}

unsigned int CDeviceSetIO::CopyReply(CSendCmdReceiveData& record, unsigned char* reply,
                                     unsigned int replyLen, bool* pCut) {
    *pCut = false;
    if (!reply) return 0;
    const unsigned limit = std::min<unsigned>(replyLen, 0x7FFFFFFFu);
    *pCut = record.GetAllReceiveDataLen() > limit;
    return record.GetAllReceiveData(reply, int(limit));
}

void DeleteReturnInfos(std::vector<SReturnInfo*>& outcomes) {
    for (auto* o : outcomes) {
        if (!o) continue;
        delete[] o->pData;
        delete o;
    }
    outcomes.clear();
}
