#pragma once
// One receiving-card packet ready to send: a fixed 12-byte head, then the
// payload.
#include <cstdint>

class CSendControl {
public:
    CSendControl(const unsigned char* payload, unsigned int len);
    virtual ~CSendControl();
    CSendControl(const CSendControl&) = delete;
    CSendControl& operator=(const CSendControl&) = delete;

    unsigned char* GetBufAddress() { return m_pBuf; }
    unsigned int GetBufferLen() const { return m_nBufLen; }

    unsigned char* m_pBuf;
    unsigned int m_nBufLen;
    uint8_t m_nPort;
    uint32_t m_nSenderIndex;

    static constexpr unsigned int kHeadLen = 12;
};
