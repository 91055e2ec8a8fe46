/*
 * Owns a byte array and replaces it when its size changes; old bytes are not carried over, and an
 * equal size reuses the array. Copies are deep and go through SetBuffer.
 */
#include "Buffer.h"

#include <cstring>
#include <new>

CBuffer::CBuffer(int32_t size) {
    Resize(size);
}

CBuffer::CBuffer(const CBuffer& other) {
    SetBuffer(other.m_pData, other.m_size);
}

CBuffer& CBuffer::operator=(const CBuffer& other) {
    if (this != &other) SetBuffer(other.m_pData, other.m_size);
    return *this;
}

CBuffer::~CBuffer() {
    delete[] m_pData;
}

void CBuffer::Resize(int32_t size) {
    delete[] m_pData;
    m_pData = nullptr;
    m_size = size;
    if (size > 0) {
        m_pData = new (std::nothrow) uint8_t[size_t(size)];
        // A failed allocation leaves an empty buffer, never a size without bytes.
        if (m_pData == nullptr) m_size = 0;
    }
}

// The source must not point into this buffer: a new size frees the old bytes before the copy. A
// null source still resizes but copies nothing.
void CBuffer::SetBuffer(const void* source, int32_t size) {
    if (size != m_size || (size > 0 && m_pData == nullptr)) Resize(size);
    if (m_size > 0 && m_pData != nullptr && source != nullptr)
        std::memcpy(m_pData, source, size_t(m_size));
}

void CBuffer::SetBufSize(int32_t size) {
    if (size != m_size) Resize(size);
}

CBuffer& CBuffer::ZeroMem() {
    if (m_pData != nullptr && m_size > 0) std::memset(m_pData, 0, size_t(m_size));
    return *this;
}
