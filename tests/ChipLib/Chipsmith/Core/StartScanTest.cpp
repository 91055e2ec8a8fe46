// Start scans of the row decoders and the column-banking code tables.
#include "ChipsmithFixture.h"

namespace {

struct SScanCase {
    const char* name;
    int chip, version, mode, colour3, force;
    int first;          // first of the five read words
    int stride;         // words between them
    uint16_t words[5];  // as stored in the image
    int expected[4];
};

TEST_F(ChipsmithTest, StartScansOfTheRowDecoderWords) {
    // 9929 v0: words 20 + j + 1 times 8 from the region start - 1, doubled.
    // Read values 0x32, 0x04, 0x23, 0x04, 0x13 give the digits 2 3, 1 3, 2 1, 3 1.
    const uint16_t doubled[5] = {0x0F0C, 0x0030, 0x0C0F, 0x0030, 0x030F};
    const SScanCase cases[] = {
        {"9929 zeros", 4, 0, 6, 0, 0, 293, 8, {0, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"9929 zeros inverted", 4, 0, 6, 1, 0, 293, 8, {0, 0, 0, 0, 0}, {55, 55, 55, 55}},
        {"9929 forced", 4, 0, 6, 1, 1, 293, 8, {0, 0, 0, 0, 0}, {23, 23, 32, 32}},
        {"9929 digits",
         4,
         0,
         11,
         0,
         0,
         293,
         8,
         {doubled[0], doubled[1], doubled[2], doubled[3], doubled[4]},
         {23, 13, 21, 31}},
        {"9929 digits inverted",
         4,
         0,
         6,
         1,
         0,
         293,
         8,
         {doubled[0], doubled[1], doubled[2], doubled[3], doubled[4]},
         {32, 42, 34, 24}},
        // The 9935 reads plainly from word 10 + j + 1 times 4 and inverts while
        // the colour bit is clear.
        {"9935 zeros", 8, 9, 6, 0, 0, 169, 4, {0, 0, 0, 0, 0}, {55, 55, 55, 55}},
        {"9935 digits", 8, 9, 11, 1, 0, 169, 4, {0x21, 0, 0, 0, 0}, {12, 0, 0, 0}},
        {"9935 digits inverted", 8, 9, 11, 0, 0, 169, 4, {0x21, 0, 0, 0, 0}, {43, 55, 55, 55}},
        // The 9917 reads plainly from word 9 + j + 1 times 4, the 9936 from
        // 18 + j + 1 times 4; both keep the plain form while the bit is set.
        {"9917 digits", 9, 0, 6, 1, 0, 165, 4, {0x21, 0, 0, 0, 0}, {12, 0, 0, 0}},
        {"9936 digits inverted", 17, 0, 6, 0, 0, 201, 4, {0x21, 0, 0, 0, 0}, {43, 55, 55, 55}},
        {"9935B digits", 12, 0, 11, 1, 0, 201, 4, {0x21, 0, 0, 0, 0}, {12, 0, 0, 0}},
        // The 9931 reads doubled from word 18 + j + 1 times 8.
        {"9931 digits", 20, 0, 6, 0, 0, 277, 8, {0x0F0C, 0, 0, 0, 0}, {23, 0, 0, 0}},
        {"9930 without the C flag", 6, 0, 6, 0, 0, 205, 8, {0x0F0C, 0, 0, 0, 0}, {23, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Start(c.chip, c.version);
        m_n9739Mode = c.mode;
        m_nStartColor3 = c.colour3;
        std::memset(usMain, 0, sizeof(usMain));
        for (int j = 0; j < 5; ++j) usMain[c.first + j * c.stride] = c.words[j];
        get9736yinStartScan(c.force);
        EXPECT_EQ(m_nStartScan0, c.expected[0]) << c.name;
        EXPECT_EQ(m_nStartScan1, c.expected[1]) << c.name;
        EXPECT_EQ(m_nStartScan2, c.expected[2]) << c.name;
        EXPECT_EQ(m_nStartScan3, c.expected[3]) << c.name;
    }
    // The C flag moves the 9930's words to 18 + j + 1 times 8.
    Start(6, 0);
    m_n9739Mode = 6;
    m_nStartColor3 = 0;
    m_n9736CFlag = 1;
    std::memset(usMain, 0, sizeof(usMain));
    usMain[277] = 0x0F0C;
    usMain[205] = 0x030F;
    get9736yinStartScan(0);
    EXPECT_EQ(m_nStartScan0, 23);
}

TEST_F(ChipsmithTest, StartScansOfWords996And997) {
    Start(4, 0);
    m_n9739Mode = 0;
    get9736yinStartScan(1);
    EXPECT_EQ(m_nStartScan0, 16);
    EXPECT_EQ(m_nStartScan1, 16);
    EXPECT_EQ(m_nStartScan2, 16);
    EXPECT_EQ(m_nStartScan3, 0);
    usMain[997] = 0x0305;
    usMain[996] = 0x0700;
    get9736yinStartScan(0);
    EXPECT_EQ(m_nStartScan0, 5);
    EXPECT_EQ(m_nStartScan1, 3);
    EXPECT_EQ(m_nStartScan2, 16);
    EXPECT_EQ(m_nStartScan3, 7);
}

// One step of a counter that shifts left within n bits and enters
// NOT(bit n-1 XOR bit tap) at bit 0.
int Step(int x, int n, int tap) {
    const int in = ~((x >> (n - 1)) ^ (x >> tap)) & 1;
    return ((x << 1) & ((1 << n) - 1)) | in;
}

TEST_F(ChipsmithTest, CodeTablesFollowTheirShiftRegisters) {
    const struct {
        const int32_t* table;
        int bits, tap;
    } tables[] = {{pt4, 4, 2}, {pt5, 5, 2}};
    for (const auto& t : tables) {
        const int last = (1 << t.bits) - 1;
        EXPECT_EQ(t.table[0], 0);
        EXPECT_EQ(t.table[last], last);
        bool seen[32] = {};
        for (int i = 0; i <= last; ++i) {
            EXPECT_FALSE(seen[t.table[i]]) << t.bits << " bits, entry " << i;
            seen[t.table[i]] = true;
            // i steps from entry i reach 0.
            if (i > 0 && i < last) {
                EXPECT_EQ(Step(t.table[i], t.bits, t.tap), t.table[i - 1]) << i;
            }
        }
    }
    // A stored code's time is the index of its entry.
    auto timeOf = [](int code) {
        for (int i = 0; i < 32; ++i)
            if (pt5[i] == code) return i;
        return -1;
    };
    EXPECT_EQ(timeOf(31), 31);
    EXPECT_EQ(timeOf(16), 1);
    EXPECT_EQ(timeOf(0), 0);
}

}  // namespace
