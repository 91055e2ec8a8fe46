#include "SendControl.h"

#include <cstring>

static const unsigned char kHead[CSendControl::kHeadLen] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66,
                                                            0x22, 0x22, 0x33, 0x44, 0x55, 0x66};

CSendControl::CSendControl(const unsigned char* payload, unsigned int len)
    : m_pBuf(nullptr), m_nBufLen(0), m_nPort(255), m_nSenderIndex(0) {
    if (!payload) len = 0;
    m_nBufLen = len + kHeadLen;
    m_pBuf = new unsigned char[m_nBufLen];
    std::memcpy(m_pBuf, kHead, kHeadLen);
    if (len) std::memcpy(m_pBuf + kHeadLen, payload, len);
}

CSendControl::~CSendControl() {
    delete[] m_pBuf;
}
