// The cipher of the protected blocks and the key setting it is keyed with;
// ciphertexts from FIPS-197 appendix C.1 and from the openssl command.
#include <gtest/gtest.h>

#include "AES.h"
#include "DeviceSimulator.h"
#include "ProcessorKey.h"

using fenxtest::Hex;
using fenxtest::ToHex;

namespace {

TEST(AES, KnownVectorsAndRoundTrip) {
    CAES key;
    key.SetKey("9081726354091827");
    // openssl enc -aes-128-ecb -K <hex of the 16 digits> -nopad
    std::string data = "0123456789abcdef0123456789ABCDEF";
    key.Aes(reinterpret_cast<unsigned char*>(&data[0]), 32);
    EXPECT_EQ(ToHex(data), ToHex(Hex("80b6aea69dcfccb56d6093fdf02d5029"
                                     "b738af951f985ca7def88f1a918c8e7a")));
    key.DeAes(reinterpret_cast<unsigned char*>(&data[0]), 32);
    EXPECT_EQ(data, "0123456789abcdef0123456789ABCDEF");

    // A trailing part of less than a block is left alone.
    std::string odd = "0123456789abcdefXYZ";
    key.Aes(reinterpret_cast<unsigned char*>(&odd[0]), unsigned(odd.size()));
    EXPECT_EQ(odd.substr(16), "XYZ");
    EXPECT_EQ(ToHex(odd.substr(0, 16)), ToHex(Hex("80b6aea69dcfccb56d6093fdf02d5029")));
}

TEST(AES, Fips197AppendixB) {
    // The appendix C.1 key holds a zero byte, which a key text cannot
    // carry; the appendix B example has none.
    CAES aes;
    const std::string key = Hex("2B 7E 15 16 28 AE D2 A6 AB F7 15 88 09 CF 4F 3C");
    aes.SetKey(key.c_str());
    std::string block = Hex("32 43 F6 A8 88 5A 30 8D 31 31 98 A2 E0 37 07 34");
    aes.Aes(reinterpret_cast<unsigned char*>(&block[0]), 16);
    EXPECT_EQ(ToHex(block), "39 25 84 1D 02 DC 09 FB DC 11 85 97 19 6A 0B 32");
}

TEST(ProcessorKey, DefaultAndOnlySixteenDigits) {
    SetProcessorKey(nullptr);
    EXPECT_EQ(GetProcessorKey(), "9081726354091827");
    SetProcessorKey("1234567890123456");
    EXPECT_EQ(GetProcessorKey(), "1234567890123456");
    for (const char* bad : {"123", "12345678901234567", "12345678901234ab", ""}) {
        SetProcessorKey("1234567890123456");
        SetProcessorKey(bad);
        EXPECT_EQ(GetProcessorKey(), "9081726354091827") << bad;
    }
}

}  // namespace
