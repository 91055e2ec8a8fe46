#include "DeviceSetIO.h"

#include "CmdAnalysis.h"
#include "DeviceChainIO.h"
#include "DeviceObjectFactory.h"
#include "DeviceRecord.h"
#include "ResultCode.h"

CDeviceSetIO::CDeviceSetIO(SCreateSetInfo& info)
    : m_createIPAddr(info.pChainIO ? info.pChainIO->GetIPAddr() : 0),
      m_pCmdAnalysis(GetDeviceObjectFactory()->CreateCmdAnalysis(info)) {}

CDeviceSetIO::~CDeviceSetIO() {
    delete m_pCmdAnalysis;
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

void DeleteReturnInfos(std::vector<SReturnInfo*>& outcomes) {
    for (auto* o : outcomes) {
        if (!o) continue;
        delete[] o->pData;
        delete o;
    }
    outcomes.clear();
}
