#pragma once
// A grid of coefficient records of one form, kept in the chunked buffer with
// 262,144 records per chunk.
#include <algorithm>
#include <cstring>

#include "CaliOperation.h"
#include "MassiveBuf.h"

template <typename T>
class CCaliCoefBuf : public CMassiveBuf {
public:
    explicit CCaliCoefBuf(uint32_t blockSize = ONE_BLOCK_COEF_PIXEL_COUNT * sizeof(T))
        : CMassiveBuf(blockSize) {}

    void ReleaseCoef() {
        Release();
        m_coefWidth = 0;
        m_coefHeight = 0;
    }

    // Storage for width x height records; refuses empty sizes and sizes of
    // 4 GiB or more, leaving no storage and the size as it was.
    bool AllocateCoef(int width, int height) {
        if (width <= 0 || height <= 0) {
            Release();
            return false;
        }
        const uint64_t bytes = uint64_t(width) * uint64_t(height) * sizeof(T);
        if (bytes > 0xFFFFFFFFull) {
            Release();
            return false;
        }
        if (!Allocate(uint32_t(bytes))) return false;
        m_coefWidth = width;
        m_coefHeight = height;
        return true;
    }

    // Gives decoded storage its grid size; the caller has checked that the
    // storage holds width x height records.
    void SetCoefSize(int width, int height) {
        m_coefWidth = width;
        m_coefHeight = height;
    }

    bool NotEmpty() const { return m_totalSize > 0; }
    int GetCoefWidth() const { return m_coefWidth; }
    int GetCoefHeight() const { return m_coefHeight; }

    // Record number p; the caller keeps p below width x height.
    T* Record(uint32_t p) { return reinterpret_cast<T*>(m_ppBufs[p >> 18]->lpBuf) + (p & 0x3FFFF); }
    const T* Record(uint32_t p) const {
        return reinterpret_cast<const T*>(m_ppBufs[p >> 18]->lpBuf) + (p & 0x3FFFF);
    }
    T* Record(int i, int j) { return Record(uint32_t(i) + uint32_t(j) * uint32_t(m_coefWidth)); }
    const T* Record(int i, int j) const {
        return Record(uint32_t(i) + uint32_t(j) * uint32_t(m_coefWidth));
    }

    // Fills this buffer from the area of the source starting at (x, y);
    // width and height are the source's size.
    bool ImportFrom(const CCaliCoefBuf<T>* source, int x, int y, int width, int height) {
        if (source == nullptr || x < 0 || y < 0 || width < 1 || height < 1) return false;
        if (!NotEmpty() || !source->NotEmpty()) return false;
        if (x == 0 && y == 0 && width == m_coefWidth && height == m_coefHeight &&
            source->GetTotalSize() == GetTotalSize()) {
            const int w = m_coefWidth, h = m_coefHeight;
            CopyFrom(*source);
            m_coefWidth = NotEmpty() ? w : 0;
            m_coefHeight = NotEmpty() ? h : 0;
            return true;
        }
        const uint64_t count = uint64_t(width) * uint64_t(height);
        if (count * sizeof(T) > uint64_t(source->GetTotalSize())) return false;
        const int cols = std::min(x + width, m_coefWidth);
        const int rows = std::min(y + height, m_coefHeight);
        for (int i = 0; i < cols; ++i)
            for (int j = 0; j < rows; ++j) {
                const uint64_t s = uint64_t(x + i) + uint64_t(y + j) * uint64_t(width);
                if (s >= count) return false;
                *Record(i, j) = *source->Record(uint32_t(s));
            }
        return true;
    }

    // Places an array of width x height records (row after row) at (x, y).
    bool ImportFrom(const T* records, int x, int y, int width, int height) {
        if (records == nullptr || x < 0 || y < 0 || width <= 0 || height <= 0) return false;
        if (!NotEmpty()) return false;
        if (x == 0 && y == 0 && width == m_coefWidth && height == m_coefHeight)
            return CopyFrom(0, records, uint32_t(GetTotalSize()));
        const int cols = std::min(x + width, m_coefWidth);
        const int rows = std::min(y + height, m_coefHeight);
        for (int i = x; i < cols; ++i)
            for (int j = y; j < rows; ++j)
                *Record(i, j) = records[size_t(i - x) + size_t(j - y) * size_t(width)];
        return true;
    }

protected:
    int m_coefWidth = 0;
    int m_coefHeight = 0;
};
