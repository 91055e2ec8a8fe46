#include <gtest/gtest.h>

#include <cstdint>

#include "HWParamRcvGeneralDetail.h"

// A rate computed as an int near 2^31 becomes the float member: a plain
// conversion of 60 * (INT_MAX / 60) rounds up to exactly 2^31, which no int
// holds when the member is converted back.
TEST(ParamImage, RatesNearTheIntLimitStayConvertible) {
    struct SCase {
        int64_t hz;
        float stored;
    } cases[] = {
        {2147483647, 2147483520.0f},
        {60 * int64_t(2147483647 / 60), 2147483520.0f},
        {2147483520, 2147483520.0f},
        {2147483519, 2147483520.0f},  // the nearest float, still below 2^31
        {-2147483648LL, -2147483520.0f},
        {60, 60.0f},
        {0, 0.0f},
    };
    for (const SCase& c : cases) {
        const float f = StoredRefreshRate(c.hz);
        EXPECT_EQ(f, c.stored) << c.hz;
        EXPECT_LT(double(f), 2147483648.0) << c.hz;
        EXPECT_EQ(static_cast<int64_t>(static_cast<int>(f)), static_cast<int64_t>(f)) << c.hz;
    }
    EXPECT_EQ(static_cast<double>(static_cast<float>(60 * (2147483647 / 60))), 2147483648.0)
        << "the plain conversion this guards against";
}
