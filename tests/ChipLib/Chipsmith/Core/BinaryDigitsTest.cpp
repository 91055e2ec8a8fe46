// Register words written and read as strings of binary digits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "configDLL6619.h"

namespace {

TEST(BinaryDigits, FieldsAreWrittenMostSignificantFirstAndLimited) {
    // Values that do not fit are limited to the field's range, not cut to their low bits: 20 in
    // four digits gives 1111, not 0100, and -3 gives zeros.
    const struct {
        int value, width;
        const char* text;
    } cases[] = {{5, 4, "0101"},
                 {20, 4, "1111"},
                 {-3, 2, "00"},
                 {0, 3, "000"},
                 {1, 16, "0000000000000001"},
                 {0x40000000, 30, "111111111111111111111111111111"},
                 {0x7FFFFFFF, 33, "001111111111111111111111111111111"}};
    for (const auto& c : cases) {
        char buf[40];
        // The filler makes the string comparison fail unless the terminator comes right after the
        // last digit.
        std::memset(buf, 'x', sizeof(buf));
        EXPECT_EQ(Dec2BinLinux(buf, c.value, c.width), 0);
        EXPECT_EQ(std::string(buf), c.text) << c.value << "/" << c.width;
    }
    // The 9931 form writes the field alone, in front of what stands.
    char buf[8] = "0000";
    // Only index 2 changes; a terminator after the digit would cut the text to 001.
    Dec2BinLinux9931(buf + 2, 1, 1);
    EXPECT_STREQ(buf, "0010");
    Dec2BinLinux9931(buf, 3, 0);
    EXPECT_STREQ(buf, "0010");
    // Width 0 still writes the terminator here, which empties the text.
    Dec2BinLinux(buf, 3, 0);
    EXPECT_EQ(buf[0], '\0');
}

TEST(BinaryDigits, TextIsReadBackAsItsWord) {
    EXPECT_EQ(BinToDecUShortLinux("1000000000000001"), 0x8001);
    // The x counts as a one in this reader, giving bits 15 and 14.
    EXPECT_EQ(BinToDecUShortLinux("1x00000000000000"), 0xC000);
    EXPECT_EQ(BinToDecUShortLinuxNum("10000000001", 11), 1025);
    // The count takes digits from the front: 101 is 5, whereas the last three, 011, would be 3.
    EXPECT_EQ(BinToDecUShortLinuxNum("1011", 3), 5);
    EXPECT_EQ(BinToDecUShortLinuxNum("1011", 0), 0);
    // Of 20 characters only the last 16 count.
    EXPECT_EQ(BinToDecUShortLinuxNum("11110000000000000001", 20), 0x0001);
    // Here the two leading x add nothing: 128 + 1.
    EXPECT_EQ(BinToDecLinux("xx10000001"), 129);
    for (int v : {0, 1, 0x8001, 0x1234, 0xFFFF}) {
        char buf[17];
        Dec2BinLinux(buf, v, 16);
        EXPECT_EQ(BinToDecUShortLinux(buf), v) << v;
    }
}

}  // namespace
