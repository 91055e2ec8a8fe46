// The ".cube" reader and the device words: cubes written by a small python
// generator and baked by OpenColorIO's ociobakelut, the 12.4 words worked
// by hand, the packets' bytes, and files that are refused.
#include <gtest/gtest.h>

#include <cmath>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "3DLUTFile.h"
#include "CubeGenerator.h"
#include "ProcessorVDefine.h"

using controltest::RunTool;

namespace {

class Cube : public ::testing::Test {
protected:
    QString Generate(int n) {
        const QString path = dir.filePath(QString("gen%1.cube").arg(n));
        EXPECT_TRUE(controltest::GenerateCube(path, n));
        return path;
    }
    QString Bake(int n) {
        const QString path = dir.filePath(QString("slope%1.cube").arg(n));
        EXPECT_TRUE(RunTool("ociobakelut", {"--slope", "0.5", "1", "1", "--format", "iridas_cube",
                                            "--cubesize", QString::number(n), path}))
            << "ociobakelut (opencolorio-tools) is needed";
        return path;
    }
    static QByteArray Bytes(const S3DLUTData& p, int from, int n) {
        return QByteArray(reinterpret_cast<const char*>(p.data) + from, n);
    }
    QTemporaryDir dir;
};

TEST(LUTWord, TwelveFourWordsWorkedByHand) {
    struct SCase {
        float value;
        uint8_t i;
        uint8_t f;
        uint16_t word;
    };
    const SCase cases[] = {
        {254.97f, 12, 4, 4064},  // the fraction rounds up to 16 and is dropped
        {255.f, 12, 4, 4080},   {1023.f, 12, 4, 16368},
        {4095.f, 12, 4, 65520}, {0.03125f * 255, 12, 4, 112},
        {127.5f, 12, 4, 2040},  {15.9375f, 12, 4, 255},
        {-1.5f, 12, 4, 24},   // the sign is dropped
        {4097.f, 12, 4, 16},  // the integer bits wrap
        {3.7f, 12, 0, 3},       {0.f, 12, 4, 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(C3DLUTFile::SetFloatToWord(c.value, c.i, c.f), c.word) << c.value;
    // Fields of 32 bits and more were shifted by their whole width: the word
    // keeps the low 16 bits of the sum. 3.25 with 32 fraction bits: 3 << 32
    // and 0.25 * 2^32 both end above bit 15. 2^-30 + 2^-36 with 40 fraction
    // bits: 2^10 + 2^4.
    const SCase wide[] = {
        {3.25f, 4, 32, 0},
        {1.5f, 12, 40, 0},
        {std::ldexp(1.0f, -30) + std::ldexp(1.0f, -36), 12, 40, 1040},
        {0.75f, 4, 16, 49152},
        {5.0f, 40, 4, 80},
    };
    for (const SCase& c : wide)
        EXPECT_EQ(C3DLUTFile::SetFloatToWord(c.value, c.i, c.f), c.word)
            << c.value << " " << int(c.f);
    EXPECT_EQ(C3DLUTFile::Scale(8), 255);
    EXPECT_EQ(C3DLUTFile::Scale(10), 1023);
    EXPECT_EQ(C3DLUTFile::Scale(12), 4095);
    EXPECT_EQ(C3DLUTFile::Scale(6), 255);
}

// Entry (r, g, b) at r x 289 + g x 17 + b; words blue, green, red.
TEST_F(Cube, SeventeenPointCubeToWordsAndPackets) {
    S3DLUTFileData data;
    ASSERT_EQ(C3DLUTFile::Load(Generate(17), data), 0u);
    EXPECT_EQ(data.title, "\"half red\"");
    const std::vector<uint16_t> w = C3DLUTFile::ToWords(data.table, 8);
    auto entry = [&w](int at) {
        return std::vector<uint16_t>(w.begin() + 3 * at, w.begin() + 3 * at + 3);
    };
    EXPECT_EQ(entry(289), (std::vector<uint16_t>{0, 0, 112}));
    EXPECT_EQ(entry(17), (std::vector<uint16_t>{0, 255, 0}));
    EXPECT_EQ(entry(4912), (std::vector<uint16_t>{4080, 4080, 2040}));
    const QList<S3DLUTData> packets = C3DLUTFile::Packets(w, 2, 5, 1, true);
    ASSERT_EQ(packets.size(), 33);
    EXPECT_EQ(Bytes(packets[32], 96, 6), QByteArray::fromHex("f00ff00ff807"));
    EXPECT_EQ(Bytes(packets[1], 816, 6), QByteArray::fromHex("000000007000"));
    EXPECT_EQ(Bytes(packets[32], 102, 816), QByteArray(816, '\0'));
    for (int n = 0; n < 33; ++n) {
        EXPECT_EQ(packets[n].packetNumber, n);
        EXPECT_EQ(packets[n].packetFlag, n == 32 ? 3 : 1) << n;
        EXPECT_EQ(packets[n].slotNum, 2);
        EXPECT_EQ(packets[n].unread, 5);
        EXPECT_EQ(packets[n].videoIndex, 1);
    }
    const QList<S3DLUTData> plain = C3DLUTFile::Packets(w, 2, 5, 1, false);
    for (int n = 0; n < 33; ++n) EXPECT_EQ(plain[n].packetFlag, n == 32 ? 2 : 0) << n;
    const std::vector<uint16_t> twelve = C3DLUTFile::ToWords(data.table, 12);
    EXPECT_EQ(std::vector<uint16_t>(twelve.end() - 3, twelve.end()),
              (std::vector<uint16_t>{65520, 65520, 32760}));
}

// OpenColorIO's bakes of the same transform give the same word image, at
// 17, 33 and 65 points; 32 and 64 points give too many samples.
TEST_F(Cube, OpenColorIOBakesGiveTheSameWords) {
    S3DLUTFileData reference;
    ASSERT_EQ(C3DLUTFile::Load(Generate(17), reference), 0u);
    const std::vector<uint16_t> expected = C3DLUTFile::ToWords(reference.table, 8);
    for (int n : {17, 33, 65}) {
        S3DLUTFileData data;
        ASSERT_EQ(C3DLUTFile::Load(Bake(n), data), 0u) << n;
        EXPECT_EQ(C3DLUTFile::ToWords(data.table, 8), expected) << n;
    }
    for (int n : {32, 64}) {
        S3DLUTFileData data;
        EXPECT_EQ(C3DLUTFile::Load(Bake(n), data), 0xE083200Du) << n;
    }
}

// 34 points give a step of (34 - 1) / 16 = 2: points 0, 2, ... 32 of each
// axis are kept and point 33 is not, so entry a holds file point 2a (red
// 0.5 x 2a / 33, green and blue 2a / 33, printed to six places).
TEST_F(Cube, ThirtyFourPointsKeepEverySecondPointAndNotTheLast) {
    S3DLUTFileData data;
    ASSERT_EQ(C3DLUTFile::Load(Generate(34), data), 0u);
    EXPECT_EQ(data.title, "\"half red\"");
    auto at = [&data](int r, int g, int b, int channel) {
        return data.table[size_t((r * 289 + g * 17 + b) * 3 + channel)];
    };
    EXPECT_FLOAT_EQ(at(1, 0, 0, 0), 0.030303f);
    EXPECT_FLOAT_EQ(at(16, 0, 0, 0), 0.484848f);
    EXPECT_FLOAT_EQ(at(0, 1, 0, 1), 0.060606f);
    EXPECT_FLOAT_EQ(at(0, 16, 0, 1), 0.969697f);
    EXPECT_FLOAT_EQ(at(0, 0, 16, 2), 0.969697f);
    EXPECT_FLOAT_EQ(at(16, 16, 16, 0), 0.484848f);
}

// Lines are taken or ignored as written; a bad size line or a sample that
// is not finite refuses the file, and a refused file leaves the result as
// it was.
TEST_F(Cube, LineRulesAndRefusals) {
    QFile f(Generate(17));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    S3DLUTFileData data;
    ASSERT_EQ(C3DLUTFile::Parse(good, data), 0u);
    // Without its size line: exactly 4,913 data lines still load.
    QByteArray noSize = good;
    noSize.replace("LUT_3D_SIZE 17\n", "");
    EXPECT_EQ(C3DLUTFile::Parse(noSize, data), 0u);
    // Comment and other lines, a blank before "#", DOMAIN_MIN: ignored.
    QByteArray extra = good;
    extra.replace("LUT_3D_SIZE 17\n",
                  "LUT_3D_SIZE 17\n #x y z\nDOMAIN_MIN 0 0 0\nLUT_1D_SIZE 4\n\n");
    EXPECT_EQ(C3DLUTFile::Parse(extra, data), 0u);
    // A long line is skipped whole.
    extra.replace("LUT_1D_SIZE 4\n", QByteArray(9000, '1') + " 0 0\n");
    EXPECT_EQ(C3DLUTFile::Parse(extra, data), 0u);
    const char* const ignored[] = {"0.000000  0.000000 0.000000", "0.000000\t0.000000 0.000000",
                                   "0.000000 0.000000 1.0E-6", "+0.000000 0.000000 0.000000"};
    for (const char* line : ignored) {
        QByteArray bad = good;
        bad.replace("\n0.000000 0.000000 0.000000\n", QByteArray("\n") + line + "\n");
        EXPECT_EQ(C3DLUTFile::Parse(bad, data), 0xE083200Du) << line;
    }
    S3DLUTFileData kept;
    kept.title = "old";
    kept.table[0] = 0.25f;
    const char* const refused[] = {"LUT_3D_SIZE 16", "LUT_3D_SIZE abc", "LUT_3D_SIZE",
                                   "LUT_3D_SIZE 0"};
    for (const char* line : refused) {
        QByteArray bad = good;
        bad.replace("LUT_3D_SIZE 17", line);
        EXPECT_EQ(C3DLUTFile::Parse(bad, kept), 0xE083200Du) << line;
    }
    QByteArray huge = good;
    huge.replace("\n0.031250 0.000000 0.000000\n", "\n1e39 0.000000 0.000000\n");
    EXPECT_EQ(C3DLUTFile::Parse(huge, kept), 0xE083200Du);
    QByteArray shortFile = good;
    shortFile.chop(30);
    EXPECT_EQ(C3DLUTFile::Parse(shortFile, kept), 0xE083200Du);
    EXPECT_EQ(kept.title, "old");
    EXPECT_EQ(kept.table[0], 0.25f);
    EXPECT_EQ(C3DLUTFile::Load(dir.filePath("missing.cube"), kept), 0xE083200Du);
}

// The step is (size - 1) / 16: a size of 32 gives step 1, so that a file
// declaring 32 with exactly 4,913 data lines takes every line, in order.
TEST_F(Cube, ASizeOfThirtyTwoSamplesEveryLine) {
    QFile f(Generate(17));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    S3DLUTFileData plain;
    ASSERT_EQ(C3DLUTFile::Parse(bytes, plain), 0u);
    ASSERT_TRUE(bytes.contains("LUT_3D_SIZE 17\n"));
    bytes.replace("LUT_3D_SIZE 17\n", "LUT_3D_SIZE 32\n");
    S3DLUTFileData declared;
    ASSERT_EQ(C3DLUTFile::Parse(bytes, declared), 0u);
    EXPECT_EQ(declared.table, plain.table);
}

// Only an upper-case TITLE names the table.
TEST_F(Cube, OnlyAnUpperCaseTitleLineNamesTheTable) {
    QFile f(Generate(17));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.contains("TITLE "));
    bytes.replace("TITLE ", "Title ");
    S3DLUTFileData data;
    ASSERT_EQ(C3DLUTFile::Parse(bytes, data), 0u);
    EXPECT_EQ(data.title, QString());
}

// Samples outside [0, 1] are held to it before scaling.
TEST(LUTWord, SamplesAreHeldToTheUnitRange) {
    std::vector<float> table(4913 * 3, 0.5f);
    table[0] = 1.5f;   // red of entry 0
    table[1] = -0.5f;  // green
    table[2] = 1.0f;   // blue
    const std::vector<uint16_t> w = C3DLUTFile::ToWords(table, 8);
    EXPECT_EQ(w[0], 4080);  // blue
    EXPECT_EQ(w[1], 0);     // green
    EXPECT_EQ(w[2], 4080);  // red
    EXPECT_EQ(w[3], 2040);
}

// Red equal to green above blue takes the fourth tetrahedron; full red
// stays on the last index (r0 = r1 = 16, fr = 0).
TEST(LUTWord, TetrahedralInterpolation) {
    std::vector<float> constant(4913 * 3);
    for (size_t e = 0; e < 4913; ++e) {
        constant[3 * e] = 0.5f;
        constant[3 * e + 1] = 0.25f;
        constant[3 * e + 2] = 0.5f;
    }
    int c[3] = {128, 128, 0};
    int tetrahedron = 0;
    C3DLUTFile::Interpolate(constant, c, &tetrahedron);
    EXPECT_EQ(tetrahedron, 4);
    EXPECT_EQ(std::vector<int>(c, c + 3), (std::vector<int>{127, 63, 127}));
    struct SCase {
        int rgb[3];
        int tetrahedron;
    };
    const SCase cases[] = {{{0, 128, 64}, 1},
                           {{64, 0, 128}, 2},
                           {{0, 64, 128}, 3},
                           {{64, 128, 0}, 5},
                           {{128, 0, 64}, 6}};
    for (const SCase& k : cases) {
        int rgb[3] = {k.rgb[0], k.rgb[1], k.rgb[2]};
        C3DLUTFile::Interpolate(constant, rgb, &tetrahedron);
        EXPECT_EQ(tetrahedron, k.tetrahedron) << k.rgb[0] << "," << k.rgb[1] << "," << k.rgb[2];
    }
    std::vector<float> ramp(4913 * 3, 0.f);
    for (int r = 0; r < 17; ++r)
        for (int g = 0; g < 17; ++g)
            for (int b = 0; b < 17; ++b) ramp[size_t(r * 289 + g * 17 + b) * 3] = r / 16.f;
    int full[3] = {255, 0, 0};
    C3DLUTFile::Interpolate(ramp, full, &tetrahedron);
    EXPECT_EQ(tetrahedron, 1);
    EXPECT_EQ(std::vector<int>(full, full + 3), (std::vector<int>{255, 0, 0}));
}

}  // namespace
