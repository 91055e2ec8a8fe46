// The level decode behind the 16-to-16 tables: a high segment's line index
// must name one of the 64 slots of line_order.
#include <gtest/gtest.h>

#include <memory>

#include "Sc9935bCore.h"

namespace {

TEST(Sc9935bDecode, LineIndexOutsideTheSlotTableIsRefused) {
    auto res = std::make_unique<sc9935_16t16>();
    for (int i = 0; i < 64; ++i) res->line_order[i] = static_cast<uint8_t>(i);
    res->line_num = 64;
    res->seg_code[0] = 5 << 12;  // field 5, value 0: a = the level's low 7 bits
    res->seg_scale[5] = 1;       // divisor 1
    int code = -1;
    // Without a bound, t = 64 would read one past line_order.
    EXPECT_FALSE(Sc9935bDecode(res.get(), 64, 2, Sc9935bHighBound::None, &code));
    EXPECT_EQ(code, -1);
    ASSERT_TRUE(Sc9935bDecode(res.get(), 63, 2, Sc9935bHighBound::None, &code));
    EXPECT_EQ(code, 5 * 64 + 63);
    // The bounded look-up replaces it by 63.
    ASSERT_TRUE(Sc9935bDecode(res.get(), 64, 2, Sc9935bHighBound::Clamp63, &code));
    EXPECT_EQ(code, 5 * 64 + 63);
    res->line_num = 10;
    ASSERT_TRUE(Sc9935bDecode(res.get(), 10, 2, Sc9935bHighBound::Clamp63, &code));
    EXPECT_EQ(code, 5 * 64 + 63);
    ASSERT_TRUE(Sc9935bDecode(res.get(), 9, 2, Sc9935bHighBound::Clamp63, &code));
    EXPECT_EQ(code, 5 * 64 + 9);
}

TEST(Sc9935bDecode, LowSegmentsReadTheTimeAxis) {
    auto res = std::make_unique<sc9935_16t16>();
    for (int t = 0; t < 1024; ++t) res->time_code[t] = 1000 + t;
    res->seg_code[0] = 0;
    res->seg_scale[0] = 1;
    int code = 0;
    ASSERT_TRUE(Sc9935bDecode(res.get(), 100, 1, Sc9935bHighBound::None, &code));
    EXPECT_EQ(code, 1100);
    // A position past the axis reads its last point; a zero mantissa divides by 1.
    res->seg_code[400] = 4095;  // 511 << 7, field 0
    res->seg_scale[0] = 0;
    ASSERT_TRUE(Sc9935bDecode(res.get(), 400 * 128, 1, Sc9935bHighBound::None, &code));
    EXPECT_EQ(code, 1000 + 1023);
    // Levels are taken in 0..65535.
    ASSERT_TRUE(Sc9935bDecode(res.get(), -5, 1, Sc9935bHighBound::None, &code));
    EXPECT_EQ(code, 1000);
}

}  // namespace
