#include "RcvParamManager.h"

#include <vector>

#include "HWParamRcvGeneral.h"
#include "IDeviceManager.h"
#include "ResultCode.h"

CRcvParamManager::CRcvParamManager(IDeviceManager* owner)
    : m_pDeviceManager(owner), m_pRcvParam(new CHWParamRcvGeneral()) {}

CRcvParamManager::~CRcvParamManager() = default;

uint32_t CRcvParamManager::InitRcvParamByFile(const char* path) {
    if (!path) return RC_BAD_ARGUMENT;
    return m_pRcvParam->LoadFromFile(path);
}

uint32_t CRcvParamManager::InitRcvParamByRead(unsigned int sender, int port, int receiver) {
    if (int(sender) == -1 || port == -1 || receiver == -1) return RC_NULL_OUTPUT;
    IReceiverOP* op = m_pDeviceManager ? m_pDeviceManager->GetReceiverOP() : nullptr;
    if (!op) return RC_BAD_ARGUMENT;
    SDetectOneRcvParam detect;
    if (op->DetectOneRcvInfo(sender, port, receiver, detect) != RC_OK || !detect.pRcvInfo)
        return 0xE0831221u;
    std::vector<unsigned char> buffer(32768, 0);
    uint32_t length = uint32_t(buffer.size());
    SRcvParamInfo read;
    read.pBuffer = buffer.data();
    read.pLength = &length;
    const uint64_t rc = op->ReadbackRcvBasicParam(sender, port, receiver, read);
    if (rc != RC_OK) return uint32_t(rc);
    if (length > buffer.size()) return RC_REPLY_CHECK1;
    return m_pRcvParam->LoadFromBuffer(buffer.data(), length, false);
}

uint32_t CRcvParamManager::SaveRcvParamToFile(char* path) {
    if (!path) return RC_BAD_ARGUMENT;
    return m_pRcvParam->SaveToFile(path);
}

uint32_t CRcvParamManager::GetRcvParam_ChipType(char* buffer, int size) {
    return m_pRcvParam->GetShowChipTypeName(buffer, size);
}

uint32_t CRcvParamManager::GetRcvParam_DecodingType(char* buffer, int size) {
    return m_pRcvParam->GetShowDecodingTypeName(buffer, size);
}

int CRcvParamManager::GetRcvParam_ScanCount() {
    return int(uint8_t(m_pRcvParam->m_scanMode));
}

int CRcvParamManager::GetRcvParam_Width() {
    return int(m_pRcvParam->GetMaxWidth());
}

int CRcvParamManager::GetRcvParam_Height() {
    return int(m_pRcvParam->GetMaxHeight());
}

double CRcvParamManager::GetRcvParam_Dclk() {
    double mhz = 0;
    m_pRcvParam->GetShowDclk(mhz);
    return mhz;
}

int CRcvParamManager::GetRcvParam_Refresh() {
    return m_pRcvParam->GetShowRefreshFreq();
}

int CRcvParamManager::GetRcvParam_GrayValue() {
    return m_pRcvParam->GetShowGrayValue();
}

float CRcvParamManager::GetRcvParam_Brightness() {
    return m_pRcvParam->GetShowBrightEffic();
}
