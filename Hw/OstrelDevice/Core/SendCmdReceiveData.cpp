#include "SendCmdReceiveData.h"

#include <cstring>

#include "ResultCode.h"

using Guard = std::lock_guard<std::mutex>;

CSendCmdReceiveData::CSendCmdReceiveData() : m_prcSubClass(enPrcSubNormal), m_prcType(0) {
    SetToDefault();
}

CSendCmdReceiveData::~CSendCmdReceiveData() {
    Guard g(m_mutex);
    ClearLocked();
}

void CSendCmdReceiveData::ClearLocked() {
    m_sendData.clear();
    for (auto* b : m_receiveDatas) delete b;
    m_receiveDatas.clear();
    for (auto* c : m_checkDatas) delete c;
    m_checkDatas.clear();
}

void CSendCmdReceiveData::SetToDefault() {
    Guard g(m_mutex);
    ClearLocked();
    m_bHasRetData = false;
    m_unpackType = 0;
    m_retHRESULT = RC_GENERAL_FAILURE;
    m_bNeedFrameCountLength = false;
    m_nNeedFrameCount = 0;
    m_nNeedFrameLength = 0;
    m_nTimeOut = 500;
    m_opType = enOpDetect;
    m_prcClass = enSenderS;
    m_bHasAnsFrame = false;
    m_nAnsFrameLen = 1024;
}

void CSendCmdReceiveData::SetSendData(const unsigned char* data, unsigned int len) {
    Guard g(m_mutex);
    m_sendData.clear();
    if (data && len) m_sendData.assign(data, data + len);
}

unsigned char* CSendCmdReceiveData::GetSendData() {
    Guard g(m_mutex);
    return m_sendData.empty() ? nullptr : m_sendData.data();
}

unsigned int CSendCmdReceiveData::GetSendDataLen() {
    Guard g(m_mutex);
    return static_cast<unsigned int>(m_sendData.size());
}

void CSendCmdReceiveData::SetHasRetData(bool has) {
    Guard g(m_mutex);
    m_bHasRetData = has;
}
bool CSendCmdReceiveData::HasRetData() {
    Guard g(m_mutex);
    return m_bHasRetData;
}
void CSendCmdReceiveData::SetOpType(EnOperator op) {
    Guard g(m_mutex);
    m_opType = op;
}
EnOperator CSendCmdReceiveData::GetOpType() {
    Guard g(m_mutex);
    return m_opType;
}
void CSendCmdReceiveData::SetPrcClass(EnPrcClass c) {
    Guard g(m_mutex);
    m_prcClass = c;
}
EnPrcClass CSendCmdReceiveData::GetPrcClass() {
    Guard g(m_mutex);
    return m_prcClass;
}
void CSendCmdReceiveData::SetPrcSubClass(EnPrcSubClass c) {
    Guard g(m_mutex);
    m_prcSubClass = c;
}
EnPrcSubClass CSendCmdReceiveData::GetPrcSubClass() {
    Guard g(m_mutex);
    return m_prcSubClass;
}
void CSendCmdReceiveData::SetPrcType(uint8_t t) {
    Guard g(m_mutex);
    m_prcType = t;
}
uint8_t CSendCmdReceiveData::GetPrcType() {
    Guard g(m_mutex);
    return m_prcType;
}
void CSendCmdReceiveData::SetHasAnsFrame(bool has, int len) {
    Guard g(m_mutex);
    m_bHasAnsFrame = has;
    m_nAnsFrameLen = len;
}
bool CSendCmdReceiveData::GetHasAnsFrame() {
    Guard g(m_mutex);
    return m_bHasAnsFrame;
}
int CSendCmdReceiveData::GetAnsFrameLen() {
    Guard g(m_mutex);
    return m_nAnsFrameLen;
}
void CSendCmdReceiveData::SetUnpackType(EnUnpackType t) {
    Guard g(m_mutex);
    m_unpackType = t;
}
EnUnpackType CSendCmdReceiveData::GetUnpackType() {
    Guard g(m_mutex);
    return m_unpackType;
}
void CSendCmdReceiveData::AddCheckData(const SCheckData& check) {
    Guard g(m_mutex);
    m_checkDatas.push_back(new SCheckData(check));
}
void CSendCmdReceiveData::GetCheckDatas(std::vector<SCheckData*>& out) {
    Guard g(m_mutex);
    out = m_checkDatas;
}
void CSendCmdReceiveData::AddNeedFrameCountLength(int count, int length) {
    Guard g(m_mutex);
    m_bNeedFrameCountLength = true;
    m_nNeedFrameCount = count;
    m_nNeedFrameLength = length;
}
bool CSendCmdReceiveData::GetFrameCountLength(int& count, int& length) {
    Guard g(m_mutex);
    if (m_bNeedFrameCountLength) {
        count = m_nNeedFrameCount;
        length = m_nNeedFrameLength;
    }
    return m_bNeedFrameCountLength;
}
void CSendCmdReceiveData::SetRetHRESULT(uint64_t rc) {
    Guard g(m_mutex);
    m_retHRESULT = rc;
}
uint64_t CSendCmdReceiveData::GetRetHRESULT() {
    Guard g(m_mutex);
    return m_retHRESULT;
}
void CSendCmdReceiveData::SetTimeOut(unsigned int ms) {
    Guard g(m_mutex);
    m_nTimeOut = ms;
}
unsigned int CSendCmdReceiveData::GetTimeOut() {
    Guard g(m_mutex);
    return m_nTimeOut;
}

void CSendCmdReceiveData::AddReceiveData(const SReceiveData* block) {
    if (!block) return;
    AddReceiveData(block->data, block->nLen);
}

void CSendCmdReceiveData::AddReceiveData(const unsigned char* data, unsigned int len) {
    if (!data && len) return;
    if (len > 65536) len = 65536;
    Guard g(m_mutex);
    m_receiveDatas.push_back(new std::vector<unsigned char>(data, data + len));
}

int CSendCmdReceiveData::GetReceiveFrameCount() {
    Guard g(m_mutex);
    return static_cast<int>(m_receiveDatas.size());
}

unsigned int CSendCmdReceiveData::GetAllReceiveDataLen() {
    Guard g(m_mutex);
    unsigned int total = 0;
    for (auto* b : m_receiveDatas) total += static_cast<unsigned int>(b->size());
    return total;
}

unsigned int CSendCmdReceiveData::GetReceiveDataLen(int index) {
    Guard g(m_mutex);
    if (index < 0 || size_t(index) >= m_receiveDatas.size()) return 0;
    return static_cast<unsigned int>(m_receiveDatas[size_t(index)]->size());
}

unsigned char* CSendCmdReceiveData::GetReceiveData(int index) {
    Guard g(m_mutex);
    if (index < 0 || size_t(index) >= m_receiveDatas.size()) return nullptr;
    // An empty block is still a block: null means past the end only.
    static unsigned char s_empty[1];
    auto* b = m_receiveDatas[size_t(index)];
    return b->empty() ? s_empty : b->data();
}

unsigned int CSendCmdReceiveData::GetAllReceiveData(unsigned char* buffer, int limit) {
    if (!buffer) return 0;
    Guard g(m_mutex);
    unsigned int copied = 0;
    for (auto* b : m_receiveDatas) {
        const unsigned int n = static_cast<unsigned int>(b->size());
        if (limit >= 0 && copied + n > static_cast<unsigned int>(limit)) {
            const unsigned int part = static_cast<unsigned int>(limit) - copied;
            if (part) std::memcpy(buffer + copied, b->data(), part);
            return static_cast<unsigned int>(limit);
        }
        if (n) std::memcpy(buffer + copied, b->data(), n);
        copied += n;
    }
    return copied;
}

void CSendCmdReceiveData::DeleteReceiveData(int index) {
    Guard g(m_mutex);
    if (index < 0 || size_t(index) >= m_receiveDatas.size()) return;
    delete m_receiveDatas[size_t(index)];
    m_receiveDatas.erase(m_receiveDatas.begin() + index);
}

bool CSendCmdReceiveData::RemoveFront(unsigned int n) {
    Guard g(m_mutex);
    if (m_receiveDatas.empty()) return false;
    auto* b = m_receiveDatas.front();
    // A block shorter than the header is left alone and reported.
    if (b->size() < n) return false;
    b->erase(b->begin(), b->begin() + n);
    return true;
}

bool CSendCmdReceiveData::RemoveFront4Byte() {
    return RemoveFront(4);
}
bool CSendCmdReceiveData::RemoveFront8Byte() {
    return RemoveFront(8);
}
bool CSendCmdReceiveData::RemoveFront9Byte() {
    return RemoveFront(9);
}
