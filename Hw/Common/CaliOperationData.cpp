/*
 * Fills the table of adjustment steps that Get reads, one row per step and one column per old
 * value. The constructor allocates and fills it at once, so lookups need no further setup.
 */
#include "CaliOperationData.h"

#include <cstddef>

namespace {
// Rounds half away from zero. The constant is the largest double below 0.5: adding 0.5 itself
// would carry an input just under 0.5 up to 1.
int RoundD(double v) {
    return int(v < 0 ? v - 0.49999999999999994 : v + 0.49999999999999994);
}
int RoundF(float v) {
    return int(v < 0 ? v - 0.49999997f : v + 0.49999997f);
}
}  // namespace

// A count of zero or less allocates no elements, and InitData then returns before writing.
CCaliOperationData::CCaliOperationData(int count)
    : m_pData(new int32_t[size_t(count > 0 ? count : 0) * operationCount]()), m_count(count) {
    InitData();
}

CCaliOperationData::~CCaliOperationData() {
    delete[] m_pData;
}

void CCaliOperationData::InitData() {
    if (m_count <= 0) return;
    // Percent and fraction steps are shares of the full range, not of the old value. With a count
    // of 65,536, adding 1 percent turns 1000 into 1655, while multiplying by 1.01 gives 1010.
    const double a = double(m_count - 1);
    const float af = float(a);
    const float f = 0.015873017f * af;
    const float e = af * 0.003921569f;
    const double d28 = 0.03571428571428571, d70 = 0.014285714285714287,
                 d140 = 0.0071428571428571435, d280 = 0.0035714285714285718,
                 d700 = 0.0014285714285714286, d1400 = 0.0007142857142857143;
    for (int v = 0; v < m_count; ++v) {
        const double b = double(v);
        const float g = float(v);
        // The order must match EOperation, whose values index these rows. Results may leave the
        // range: 0 minus 2 percent of 65,535 is stored as -1311, so users of Get must clamp.
        const int row[operationCount] = {
            v,
            RoundD(b + 0.02 * a),
            RoundD(b + 0.01 * a),
            RoundD(b + 0.005 * a),
            RoundD(b * 1.05),
            RoundD(b * 1.02),
            RoundD(b * 1.01),
            RoundF(g + f),
            RoundF(g + e),
            RoundD(b - 0.02 * a),
            RoundD(b - 0.01 * a),
            RoundD(b - 0.005 * a),
            RoundD(b * 0.95),
            RoundD(b * 0.98),
            RoundD(b * 0.99),
            RoundF(g - f),
            RoundF(g - e),
            RoundD(b + a * d28),
            RoundD(b + a * d70),
            RoundD(b + a * d140),
            RoundD(b + a * d280),
            RoundD(b + a * d700),
            RoundD(b + a * d1400),
            RoundD(b - a * d28),
            RoundD(b - a * d70),
            RoundD(b - a * d140),
            RoundD(b - a * d280),
            RoundD(b - a * d700),
            RoundD(b - a * d1400),
            RoundD(b + 0.025 * a),
            RoundD(b - 0.025 * a),
        };
        for (int k = 0; k < operationCount; ++k)
            m_pData[size_t(k) * size_t(m_count) + size_t(v)] = row[k];
    }
}
