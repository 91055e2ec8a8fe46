// Loading and copying out the parameter image, its segment lengths, the
// 16-to-16 version and the clock phase.
#include <vector>

#include "DecoderFixture.h"

namespace {

// A 16-bit image: head, control card 2, word 2 marked, chip byte as given.
std::vector<unsigned char> Image16(int length, int chipByte, unsigned char b0 = 0x44,
                                   unsigned char b1 = 0x80) {
    // The buffer is exactly as long as the image, but at least one byte, so that data() points at
    // real storage even for the empty case.
    std::vector<unsigned char> v(static_cast<size_t>(length > 0 ? length : 1), 0);
    auto put = [&v](size_t i, unsigned char b) {
        // Bytes beyond the end are dropped, which lets a 2035-byte image come out without its chip
        // byte at offset 2035.
        if (i < v.size()) v[i] = b;
    };
    put(0, b0);
    put(1, b1);
    put(4, 0x34);
    put(5, 0x12);
    // This is the low byte of word 981; its low four bits hold the control card, so 0x12 gives
    // card 2.
    put(1962, 0x12);
    put(2035, static_cast<unsigned char>(chipByte));
    return v;
}

struct SLoad {
    const char* name;
    int chip, length, chipByte;
    unsigned char b0, b1;
    int rc;  // -1: loaded, any decoder result
};

// A refused image must leave the library as it was. Word 2, bLoad and the control card are
// therefore given other values than the image carries, and all three are checked after each load.
TEST_F(DecoderTest, LoadChecksLengthHeadAndChip) {
    const SLoad cases[] = {
        {"full length", 4, 32768, 0, 0x44, 0x80, -1},
        {"one byte over", 4, 32769, 0, 0x44, 0x80, 7},
        {"empty", 4, 0, 0, 0x44, 0x80, 7},
        {"without the chip byte", 4, 2035, 0, 0x44, 0x80, 7},
        {"just the chip byte", 4, 2036, 0, 0x44, 0x80, -1},
        {"bad head", 4, 4096, 0, 0x45, 0x80, 7},
        {"bad head, second byte", 4, 4096, 0, 0x44, 0x81, 7},
        {"DU9832 without head", 22, 4096, 0, 0x00, 0x00, -1},
        {"own chip", 4, 4096, 4, 0x44, 0x80, -1},
        {"own chip, high bits set", 4, 4096, 0xE4, 0x44, 0x80, -1},
        {"9961 takes 18", 5, 4096, 18, 0x44, 0x80, -1},
        {"9961 takes 19", 5, 4096, 19, 0x44, 0x80, -1},
        {"9931 takes 13", 20, 4096, 13, 0x44, 0x80, -1},
        {"9930 takes 21", 6, 4096, 21, 0x44, 0x80, -1},
        {"9930 takes 23", 6, 4096, 23, 0x44, 0x80, -1},
        {"9929 refuses 5", 4, 4096, 5, 0x44, 0x80, 1},
        {"9961 refuses 21", 5, 4096, 21, 0x44, 0x80, 1},
        {"9931 refuses 18", 20, 4096, 18, 0x44, 0x80, 1},
        {"9930 refuses 13", 6, 4096, 13, 0x44, 0x80, 1},
    };
    for (const auto& c : cases) {
        // Called by hand because the framework runs it once per test, while each case here needs
        // the fixture's starting values.
        SetUp();
        iniDLL6619(c.chip);
        bLoad = 0;
        usMain[2] = 0x5678;
        m_nControlCardId = 9;
        auto image = Image16(c.length, c.chipByte, c.b0, c.b1);
        const int rc = loadConfigBuffer6619(image.data(), c.length);
        if (c.rc < 0) {
            // The load also runs the decoder, whose result is not the subject here. Only 1, the
            // refusal of a foreign chip, is excluded, and the copied word and the flags prove the
            // load.
            EXPECT_NE(rc, 1) << c.name;
            EXPECT_EQ(usMain[2], 0x1234) << c.name;
            EXPECT_EQ(bLoad, 1) << c.name;
            EXPECT_EQ(m_nControlCardId, 2) << c.name;
        } else {
            EXPECT_EQ(rc, c.rc) << c.name;
            EXPECT_EQ(usMain[2], 0x5678) << c.name;
            EXPECT_EQ(bLoad, 0) << c.name;
            EXPECT_EQ(m_nControlCardId, 9) << c.name;
        }
    }

    // The 32-bit image takes whole words up to 65536 bytes.
    for (int length : {65536, 65537, 0, 7}) {
        SetUp();
        iniDLL6619(2);
        bLoad = 0;
        // The buffer has 65537 bytes whatever length is passed, so even the oversized request has
        // real memory behind it.
        std::vector<unsigned char> image(65537, 0);
        image[4] = 0x78;
        image[7] = 0x12;
        image[65532] = 9;
        const int rc = loadConfigBuffer6619(image.data(), length);
        const bool loads = length > 0 && length <= 65536;
        EXPECT_EQ(bLoad, loads ? 1 : 0) << length;
        if (!loads) {
            EXPECT_EQ(rc, 7);
        }
        // Word 1 needs bytes 4 to 7 and so a length of at least 8. With 7 bytes the load succeeds
        // but takes word 0 only.
        EXPECT_EQ(uData[1], loads && length >= 8 ? 0x12000078u : 0u) << length;
        EXPECT_EQ(uData[16383], length == 65536 ? 9u : 0u) << length;
    }

    // Word 64 of a 32-bit image naming a chip of the 16-bit image (4 to 7)
    // is refused before anything is copied; 0 to 3 load.
    for (int named = 0; named < 8; ++named) {
        SetUp();
        iniDLL6619(2);
        bLoad = 0;
        uData[1] = 0x5A5A;
        std::vector<unsigned char> image(4096, 0);
        image[4] = 0x78;
        // Byte 256 is the low byte of word 64. Bits 3-7 are set to show that they take no part in
        // the choice of the chip.
        image[256] = static_cast<unsigned char>(0xF8 | named);  // word 64, bits 0-2
        const int rc = loadConfigBuffer6619(image.data(), 4096);
        if (named >= 4) {
            EXPECT_EQ(rc, 1) << named;
            EXPECT_EQ(bLoad, 0) << named;
            EXPECT_EQ(uData[1], 0x5A5Au) << named;
        } else {
            EXPECT_EQ(bLoad, 1) << named;
            EXPECT_EQ(uData[1], 0x78u) << named;
        }
        // A loaded image switches the library to the chip it names, 0 to 3; after a refusal chip 2
        // from the start call remains.
        EXPECT_EQ(nchipID, named < 4 ? named : 2) << named;
    }
    // The decoder never takes such a value from an image already in place.
    SetUp();
    iniDLL6619(2);
    bLoad = 1;
    uData[64] = 6;
    ExplainData();
    EXPECT_EQ(nchipID, 2);

    // Not started.
    SetUp();
    iniDLL6619(4);
    bIni = 0;
    auto image = Image16(4096, 0);
    EXPECT_EQ(loadConfigBuffer6619(image.data(), 4096), 3);
}

TEST_F(DecoderTest, LoadKeepsTheImageAsLoaded) {
    iniDLL6619(4);
    // The two lengths lie on either side of the switch: m_nDMLoadMode is set from 8192 bytes on.
    for (int length : {8191, 8192}) {
        auto image = Image16(length, 0);
        loadConfigBuffer6619(image.data(), length);
        EXPECT_EQ(m_nDMLoadMode, length == 8192 ? 1 : 0);
        EXPECT_EQ(m_n16to16DirectMode, 1);
    }

    // A short image after a long one: the working image is cleared beyond it,
    // the copy as loaded keeps the earlier words.
    auto longer = Image16(4096, 0);
    // Byte 3000 is word 1500, inside a 4096-byte image (words 0-2047) but beyond a 2048-byte one
    // (words 0-1023).
    longer[2 * 1500] = 0x77;
    loadConfigBuffer6619(longer.data(), 4096);
    auto shorter = Image16(2048, 0);
    loadConfigBuffer6619(shorter.data(), 2048);
    EXPECT_EQ(usMain[1500], 0);
    EXPECT_EQ(usMainOri[1500], 0x77);
    EXPECT_EQ(usMainOri[2], 0x1234);

    // A pending IP version replaces word 980 once.
    auto withIp = Image16(4096, 0);
    withIp[1960] = 0x11;
    withIp[1961] = 0x11;
    m_nSetIPFlag = 1;
    m_nIPVersion = 0xD6;
    loadConfigBuffer6619(withIp.data(), 4096);
    // The whole word is replaced, not just its low byte: 0x1111 becomes 0x00D6. The load clears
    // the flag, so the same image loaded again keeps its own 0x1111.
    EXPECT_EQ(usMain[980], 0x00D6);
    EXPECT_EQ(m_nSetIPFlag, 0);
    loadConfigBuffer6619(withIp.data(), 4096);
    EXPECT_EQ(usMain[980], 0x1111);

    // Copy-out hands back the working image.
    std::vector<unsigned char> out(4096, 0xFF);
    EXPECT_EQ(getConfigBuffer6619(out.data(), 4096), 0);
    EXPECT_EQ(out[4], 0x34);
    EXPECT_EQ(out[5], 0x12);
    EXPECT_EQ(out[1960], 0x11);
    std::vector<unsigned char> whole(32768, 0xFF);
    EXPECT_EQ(getConfigBuffer6619(whole.data(), 32768), 0);
    // Only 4096 bytes were loaded, so the 0 that replaces the 0xFF filling shows that the cleared
    // rest of the working image is copied too.
    EXPECT_EQ(whole[32767], 0);
    // out holds just 4096 bytes, so the length has to be refused before any byte is copied.
    EXPECT_EQ(getConfigBuffer6619(out.data(), 32769), 7);
    EXPECT_EQ(getConfigBuffer6619(out.data(), 0), 7);
    // The control card is the low four bits of byte 1962: 0x1B gives 11.
    auto card = Image16(4096, 0);
    card[1962] = 0x1B;
    loadConfigBuffer6619(card.data(), 4096);
    EXPECT_EQ(m_nControlCardId, 11);
    bLoad = 0;
    EXPECT_EQ(getConfigBuffer6619(out.data(), 4096), 5);
    // bLoad is still 0 here and the result changes from 5 to 3: the test for a started library
    // comes before the test for a loaded image.
    bIni = 0;
    EXPECT_EQ(getConfigBuffer6619(out.data(), 4096), 3);
}

TEST_F(DecoderTest, SegmentLengths) {
    struct SCase {
        const char* name;
        int chip, version, version16, jian;
        int lengths[4];
    };
    // In the first ten rows the chip alone decides. From the 9929 on, only the last length moves:
    // it is 4096 for 16-to-16 version 3 or with m_nJianMode set, else 2048. The 32-bit chip stays
    // at 2048 even with both.
    const SCase cases[] = {
        {"DU9832", 22, 0, 0, 0, {4096, 2048, 2048, 4096}},
        {"9931", 20, 0, 0, 0, {4096, 2048, 2048, 4096}},
        {"9935B", 12, 0, 0, 0, {4096, 2048, 2048, 4096}},
        {"9936", 17, 0, 0, 0, {4096, 2048, 2048, 4096}},
        {"9935 v7", 8, 7, 0, 0, {4096, 2048, 2048, 4096}},
        {"9935 v9", 8, 9, 0, 0, {4096, 2048, 2048, 4096}},
        {"9935 v10", 8, 10, 0, 0, {4096, 2048, 2048, 4096}},
        {"9919", 7, 0, 0, 0, {2048, 2048, 2048, 4096}},
        {"9920", 11, 0, 0, 0, {2048, 2048, 2048, 4096}},
        {"9917", 9, 0, 0, 0, {2048, 2048, 2048, 4096}},
        {"9929", 4, 0, 1, 0, {2048, 2048, 2048, 2048}},
        {"9929 version 3", 4, 0, 3, 0, {2048, 2048, 2048, 4096}},
        {"9926 jian", 10, 0, 1, 1, {2048, 2048, 2048, 4096}},
        {"9961 jian", 5, 0, 0, 1, {2048, 2048, 2048, 4096}},
        {"9930 version 3", 6, 0, 3, 0, {2048, 2048, 2048, 4096}},
        {"9935 v8", 8, 8, 1, 0, {2048, 2048, 2048, 2048}},
        {"9935 v8 jian", 8, 8, 1, 1, {2048, 2048, 2048, 4096}},
        {"32-bit", 2, 0, 3, 1, {2048, 2048, 2048, 2048}},
    };
    for (const auto& c : cases) {
        Start(c.chip, c.version);
        bLoad = 1;
        m_n16to16Version = c.version16;
        m_nJianMode = c.jian;
        int lengths[4] = {0, 0, 0, 0};
        int count = 0;
        EXPECT_EQ(GetGenParamBufLen6619(4, lengths, &count), 0) << c.name;
        EXPECT_EQ(count, 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(lengths[i], c.lengths[i]) << c.name << " " << i;
    }
    // Control card 2 with back parameters: a first segment of 4096 on the
    // chips of the last group only.
    struct BCase {
        int chip, version, card, back, first;
    } const backCases[] = {{4, 0, 2, 1, 4096}, {10, 0, 2, 3, 4096}, {5, 0, 2, 1, 4096},
                           {6, 0, 2, 1, 4096}, {8, 0, 2, 1, 4096},  {4, 0, 1, 1, 2048},
                           {4, 0, 2, 0, 2048}, {7, 0, 2, 1, 2048},  {8, 9, 2, 1, 4096}};
    for (const BCase& c : backCases) {
        Start(c.chip, c.version);
        bLoad = 1;
        // Version 0 without m_nJianMode keeps the last length at 2048 on the chips that depend on
        // them, so the back parameters can be seen to change the first length only.
        m_n16to16Version = 0;
        m_nJianMode = 0;
        m_nControlCardId = c.card;
        m_nBackParaNum = c.back;
        int lengths[4] = {0, 0, 0, 0};
        int count = 0;
        ASSERT_EQ(GetGenParamBufLen6619(4, lengths, &count), 0);
        EXPECT_EQ(lengths[0], c.first) << c.chip << " card " << c.card << " back " << c.back;
        EXPECT_EQ(lengths[3], c.chip == 7 || c.version == 9 ? 4096 : 2048);
    }
    m_nBackParaNum = 0;
    m_nControlCardId = 1;
    // The -1 markers show that a refused count of 5 writes neither the lengths nor the count.
    int lengths[4] = {-1, -1, -1, -1};
    int count = -1;
    EXPECT_EQ(GetGenParamBufLen6619(5, lengths, &count), 7);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(lengths[0], -1);
    bLoad = 0;
    EXPECT_EQ(GetGenParamBufLen6619(4, lengths, &count), 5);
}

TEST_F(DecoderTest, SixteenToSixteenVersion) {
    Image(4, 0);
    m_nJianModeNuvalo = 1;
    m_nJianMode = 1;
    m_nControlCardId = 0;
    m_n16to16DirectMode = 1;
    // With control card 0 the call returns 1 before it changes anything: the direct mode, word 984
    // and the stored version keep their values.
    EXPECT_EQ(Set16to16Version(0), 1);
    EXPECT_EQ(m_n16to16DirectMode, 1);
    EXPECT_EQ(usMain[984], 0);
    EXPECT_EQ(m_n16to16Version, -1);

    m_nControlCardId = 1;
    // A successful call stores the version twice, in the global and in bits 6-10 of word 981, sets
    // bit 15 of word 984 and ends the direct mode. Version 3 leaves both m_nJianMode flags as they
    // were.
    EXPECT_EQ(Set16to16Version(3), 0);
    EXPECT_EQ(m_n16to16Version, 3);
    EXPECT_EQ(usMain[984] >> 15, 1);
    EXPECT_EQ((usMain[981] >> 6) & 0x1F, 3);
    EXPECT_EQ(m_nJianModeNuvalo, 1);
    EXPECT_EQ(m_nJianMode, 1);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    int v = 0;
    Get16to16Version(&v);
    EXPECT_EQ(v, 3);
    // No range test: the low five bits of any version reach the field.
    EXPECT_EQ(Set16to16Version(53), 0);
    EXPECT_EQ(m_n16to16Version, 53);
    // 53 is 110101 in binary; its low five bits 10101 give 21, while the global keeps the full 53.
    EXPECT_EQ((usMain[981] >> 6) & 0x1F, 21);
    EXPECT_EQ(m_nJianMode, 1);

    struct SCase {
        int chip, version, nuvalo, jian;
    };
    const SCase cases[] = {{4, 0, 0, 0},  {4, 1, 0, 1},  {4, 2, 1, 1},
                           {12, 0, 1, 9}, {17, 1, 1, 9}, {20, 0, 1, 9}};
    for (const auto& c : cases) {
        SetUp();
        Image(c.chip, 0);
        // 5 and 9 are values no case writes, so a 9 found afterwards means the field was left
        // alone. That holds for chips 12, 17 and 20, which set only m_nJianModeNuvalo, whatever
        // the version.
        m_nJianModeNuvalo = 5;
        m_nJianMode = 9;
        EXPECT_EQ(Set16to16Version(c.version), 0);
        EXPECT_EQ(m_nJianModeNuvalo, c.nuvalo) << c.chip << " " << c.version;
        EXPECT_EQ(m_nJianMode, c.jian) << c.chip << " " << c.version;
        EXPECT_EQ(usMain[998] >> 15, c.nuvalo);
    }

    double list[4] = {0, 0, 0, 0};
    int count = 0;
    Get16to16VersionList(list, &count);
    EXPECT_EQ(count, 4);
    EXPECT_DOUBLE_EQ(list[0], 0.5);
    EXPECT_DOUBLE_EQ(list[1], 0.8);
    EXPECT_DOUBLE_EQ(list[2], 1.0);
    EXPECT_DOUBLE_EQ(list[3], 1.2);
}

TEST_F(DecoderTest, ClockPhase) {
    Image(4, 0);
    m_nClockPhase = 0;
    // The phase is spread over three words: 45 = 1 + 4 x 3 + 32 x 1, with the low two bits in word
    // 4, the next three in word 5 and the top bit in word 17. Six bits make 63 the largest phase.
    EXPECT_EQ(SetClockPhase6619(45), 0);
    EXPECT_EQ(usMain[4] >> 14, 1);
    EXPECT_EQ(usMain[5] & 7, 3);
    EXPECT_EQ((usMain[17] >> 2) & 1, 1);
    int phase = 0;
    EXPECT_EQ(GetClockPhase6619(&phase), 0);
    EXPECT_EQ(phase, 45);
    // The decoder reads the same three fields back.
    ExplainData();
    EXPECT_EQ(m_nClockPhase, 45);

    EXPECT_EQ(SetClockPhase6619(63), 0);
    EXPECT_EQ(usMain[4] >> 14, 3);
    EXPECT_EQ(usMain[5] & 7, 7);
    EXPECT_EQ((usMain[17] >> 2) & 1, 1);
    for (int bad : {64, -1}) {
        // A refused phase still leaves the next image to be regenerated.
        m_n16to16DirectMode = 1;
        EXPECT_EQ(SetClockPhase6619(bad), 7);
        EXPECT_EQ(m_nClockPhase, 63);
        EXPECT_EQ(m_n16to16DirectMode, 0);
    }
    // Setting the phase already in force is no change, so the direct mode survives; any other
    // value, even a refused one, ends it.
    m_n16to16DirectMode = 1;
    EXPECT_EQ(SetClockPhase6619(63), 0);
    EXPECT_EQ(m_n16to16DirectMode, 1);

    // The 32-bit image keeps the scan shift time in bits 5-9 of word 66.
    SetUp();
    iniDLL6619(2);
    bLoad = 1;
    uData[66] = 0xFFFFFFE0u;
    m_nClockPhase = 0;
    // The phase goes to bits 0-4, where 17 fits and turns 0xE0 into 0xF1; the ones above must
    // stay. 45 needs six bits and is refused without touching the word.
    EXPECT_EQ(SetClockPhase6619(17), 0);
    EXPECT_EQ(uData[66], 0xFFFFFFF1u);
    EXPECT_EQ(SetClockPhase6619(45), 7);
    EXPECT_EQ(uData[66], 0xFFFFFFF1u);

    // The DU9832 has no phase field.
    SetUp();
    Image(22, 0);
    m_nClockPhase = 12;
    m_n16to16DirectMode = 1;
    // The call still reports success and ends the direct mode, but the stored phase stays at 12.
    EXPECT_EQ(SetClockPhase6619(30), 0);
    EXPECT_EQ(m_n16to16DirectMode, 0);
    GetClockPhase6619(&phase);
    EXPECT_EQ(phase, 12);

    bLoad = 0;
    EXPECT_EQ(SetClockPhase6619(3), 5);
    EXPECT_EQ(GetClockPhase6619(&phase), 5);
}

TEST_F(DecoderTest, CopyOutOfThe32BitImageAndItsHelpers) {
    iniDLL6619(2);
    std::vector<unsigned char> image(65536, 0);
    // Bytes are taken lowest first, so 78 56 34 12 becomes 0x12345678. Byte 65535 is the top byte
    // of the last word and shows that the copy reaches the end in both directions.
    image[0] = 0x78;
    image[1] = 0x56;
    image[2] = 0x34;
    image[3] = 0x12;
    image[65535] = 0xAB;
    loadConfigBuffer6619(image.data(), 65536);
    EXPECT_EQ(uData[0], 0x12345678u);
    std::vector<unsigned char> out(65537, 0xFF);
    EXPECT_EQ(getConfigBuffer6619(out.data(), 65536), 0);
    EXPECT_EQ(out[3], 0x12);
    EXPECT_EQ(out[65535], 0xAB);
    EXPECT_EQ(getConfigBuffer6619(out.data(), 65537), 7);

    // get: the word plus 1, or 0 for a zero word; getLen: up to a multiple of 16.
    uData[7] = 0;
    uData[8] = 41;
    EXPECT_EQ(get(7), 0);
    EXPECT_EQ(get(8), 42);
    // Rounding goes upward for negative input as well: -15 becomes 0, while -16 is already a
    // multiple and stays.
    const int lens[][2] = {{0, 0}, {1, 16}, {16, 16}, {17, 32}, {-15, 0}, {-16, -16}};
    for (const auto& l : lens) EXPECT_EQ(getLen(l[0]), l[1]) << l[0];
}

}  // namespace
