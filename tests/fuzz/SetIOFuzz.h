#pragma once
// Stand-ins for a set's IO that the reply targets share: sends succeed, and
// requests are answered from the input, either the same bytes to every
// request or a run of replies handed out one per request.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DeviceSetIO.h"
#include "ResultCode.h"

namespace fenxfuzz {

// Every request gets the input, cut to the caller's buffer.
class CSameReplyIO final : public CDeviceSetIO {
public:
    CSameReplyIO(SCreateSetInfo& info, const uint8_t* data, size_t size)
        : CDeviceSetIO(info), m_data(data), m_size(size) {}
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char, unsigned char*,
                      unsigned int) override {
        return RC_OK;
    }
    uint32_t SendReceiveData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                             unsigned char*, unsigned int, unsigned int, unsigned char* reply,
                             unsigned int& replyLen) override {
        const size_t n = std::min<size_t>(replyLen, m_size);
        if (n) std::memcpy(reply, m_data, n);
        replyLen = unsigned(n);
        return RC_OK;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
};

// The input is a run of replies, each a little-endian 16-bit length and its
// bytes; past the end a request gets no reply, a longer one is cut.
class CReplayIO final : public CDeviceSetIO {
public:
    CReplayIO(SCreateSetInfo& info, const uint8_t* data, size_t size)
        : CDeviceSetIO(info), m_data(data), m_size(size) {}
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char, unsigned char*,
                      unsigned int) override {
        return RC_OK;
    }
    uint32_t SendReceiveData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                             unsigned char*, unsigned int, unsigned int, unsigned char* reply,
                             unsigned int& replyLen) override {
        if (m_at + 2 > m_size) return RC_NO_REPLY;
        size_t n = size_t(m_data[m_at]) | (size_t(m_data[m_at + 1]) << 8);
        m_at += 2;
        n = std::min(n, m_size - m_at);
        const size_t copied = std::min<size_t>(n, replyLen);
        if (copied) std::memcpy(reply, m_data + m_at, copied);
        m_at += n;
        replyLen = unsigned(copied);
        return copied < n ? RC_REPLY_CUT : RC_OK;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

inline void NoSleep(unsigned) {}

}  // namespace fenxfuzz
