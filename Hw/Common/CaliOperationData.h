#pragma once
// The adjustment steps precomputed for every old 16-bit value, so that a
// step costs one lookup per point.
#include <cstddef>
#include <cstdint>

class CCaliOperationData {
public:
    static constexpr int operationCount = 31;

    explicit CCaliOperationData(int count);
    CCaliOperationData(const CCaliOperationData&) = delete;
    CCaliOperationData& operator=(const CCaliOperationData&) = delete;
    virtual ~CCaliOperationData();

    void InitData();
    int GetCount() const { return m_count; }
    // New value of old value v under step k, unclamped; the caller keeps
    // k below operationCount and v below the count.
    int Get(int k, int v) const { return m_pData[size_t(k) * size_t(m_count) + size_t(v)]; }

private:
    int32_t* m_pData;
    int m_count;
};
