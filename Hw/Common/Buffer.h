#pragma once
// An owned byte array with its size: the engine's scratch buffer.
#include <cstdint>

class CBuffer {
public:
    explicit CBuffer(int32_t size = 0);
    CBuffer(const CBuffer& other);
    CBuffer& operator=(const CBuffer& other);
    ~CBuffer();

    // Resizes when the size differs, then copies size bytes from source.
    void SetBuffer(const void* source, int32_t size);
    // Resizes only when the size differs; new contents are undefined.
    void SetBufSize(int32_t size);
    CBuffer& ZeroMem();

    uint8_t* Data() { return m_pData; }
    const uint8_t* Data() const { return m_pData; }
    int32_t Size() const { return m_size; }

    uint8_t* m_pData = nullptr;
    int32_t m_size = 0;

private:
    void Resize(int32_t size);
};
