// Calibration files of the 9904 family: coefficient texts, the CALI table,
// port layouts, base words, per-port and stream files, trim words and the
// IC chain's bit stream. Expected texts are written out by hand.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TestEnv.h"
#include "cali9904.h"

namespace {

std::string Dir() {
    return fenxtest::HomeDir() + "/";
}

std::string Path(const std::string& name) {
    return Dir() + name;
}

void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(fenxtest::WriteFile(Path(name), text));
}

std::string Read(const std::string& name) {
    std::ifstream f(Path(name), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool Exists(const std::string& name) {
    return std::ifstream(Path(name)).good();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            out.push_back(text.substr(at));
            break;
        }
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

// od -c shows a CR LF line end as "\r  \n".
void ExpectCrLf(const std::string& name) {
    std::string shown;
    ASSERT_EQ(fenxtest::RunCommand("od -c " + Path(name), &shown), 0) << "od (coreutils) is needed";
    EXPECT_NE(shown.find("\\r  \\n"), std::string::npos) << name;
    // No line feed without its carriage return.
    const std::string text = Read(name);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << name << " at " << i;
        }
    }
}

const char* kT9 =
    "[T9COEF20]\r\nwidth=2\r\nheight=1\r\n"
    "    0,     0, 1.000000, 0.000000, 0.000000, 0.000000, 0.500000, 0.000000, 0.000000, "
    "0.000000, 2.000000\r\n"
    "    1,     0, 0.250000, 0.000000, 0.000000, 0.000000, 1.000000, 0.000000, 0.000000, "
    "0.000000, -1.000000\r\n";

TEST(Cali9904, CoefficientTextsWithCrLfLines) {
    // A [VU30] file prints the [T9COEF20] refusal first, then reads as [VU30].
    Write("in.vu30", "[VU30]\r\n0,0,1.5,0,0,0,0.5,0,0,0,2.5\r\n1,0,0.25,0,0,0,3,0,0,0,-1\r\n");
    testing::internal::CaptureStdout();
    int w = 0, h = 0;
    EXPECT_EQ(readccCoeffile(Path("in.vu30").c_str(), uv3array, &w, &h), 0);
    std::fflush(stdout);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "is not ccCoef file!\r\n");
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    EXPECT_DOUBLE_EQ(uv3array[1].coef[4], 3.0);

    // [VU30] to [T9COEF20], every entry capped at 2.
    EXPECT_EQ(uv3tocccoefV2(Path("in.vu30").c_str(), Path("out.t9").c_str(), 2), 0);
    EXPECT_EQ(Read("out.t9"),
              "[T9COEF20]\r\nwidth=2\r\nheight=1\r\n"
              "    0,     0, 1.500000, 0.000000, 0.000000, 0.000000, 0.500000, 0.000000, "
              "0.000000, 0.000000, 2.000000\r\n"
              "    1,     0, 0.250000, 0.000000, 0.000000, 0.000000, 2.000000, 0.000000, "
              "0.000000, 0.000000, -1.000000\r\n");
    ExpectCrLf("out.t9");

    Write("a.t9", kT9);
    EXPECT_EQ(readccCoeffile(Path("a.t9").c_str(), uv3array, &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_DOUBLE_EQ(uv3array[0].coef[8], 2.0);
    // Product of a file with itself, entry by entry.
    EXPECT_EQ(multiccCoef(Path("a.t9").c_str(), Path("a.t9").c_str(), Path("sq.t9").c_str()), 0);
    const auto sq = Lines(Read("sq.t9"));
    ASSERT_EQ(sq.size(), 5u);
    EXPECT_EQ(sq[3],
              "    0,     0, 1.000000, 0.000000, 0.000000, 0.000000, 0.250000, 0.000000, 0.000000, "
              "0.000000, 4.000000");
    ExpectCrLf("sq.t9");
    // Red factor 3: 1 / ((1 / 0.25 - 1) x 3 + 1) = 0.1; green factor 1 keeps
    // 0.5; blue 2 stays 2 with factor 1 but passes the limit 1.5: replaced by 9.
    EXPECT_EQ(scaler_rgb(Path("a.t9").c_str(), Path("sc.t9").c_str(), 0, 3.0, 1.0, 1.0, 1.5, 9.0),
              0);
    const auto sc = Lines(Read("sc.t9"));
    ASSERT_EQ(sc.size(), 5u);
    EXPECT_EQ(sc[3],
              "    0,     0, 1.000000, 0.000000, 0.000000, 0.000000, 0.500000, 0.000000, 0.000000, "
              "0.000000, 9.000000");
    EXPECT_EQ(sc[4],
              "    1,     0, 0.100000, 0.000000, 0.000000, 0.000000, 1.000000, 0.000000, 0.000000, "
              "0.000000, -1.000000");
    // Kinds that differ are refused, and no target appears.
    EXPECT_EQ(multiccCoef(Path("a.t9").c_str(), Path("in.vu30").c_str(), Path("mix").c_str()), -1);
    EXPECT_FALSE(Exists("mix"));
}

TEST(Cali9904, SizeLinesDoNotBoundThePoints) {
    // Three point lines under a declared 2 x 1 grid: all three are read, and
    // the grid spans the points, not the size lines.
    Write("three.t9",
          std::string(kT9) + "    2,     0, 9.0, 0.0, 0.0, 0.0, 9.0, 0.0, 0.0, 0.0, 9.0\r\n");
    int w = 0, h = 0;
    EXPECT_EQ(readccCoeffile(Path("three.t9").c_str(), uv3array, &w, &h), 0);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(uv3array[2].x, 2);
    EXPECT_EQ(scaler_rgb(Path("three.t9").c_str(), Path("s.t9").c_str(), 0, 1, 1, 1, 99, 0), 0);
    const auto scaled = Lines(Read("s.t9"));
    ASSERT_EQ(scaled.size(), 6u);
    EXPECT_EQ(scaled[1], "width=2");
    EXPECT_EQ(scaled[5],
              "    2,     0, 9.000000, 0.000000, 0.000000, 0.000000, 9.000000, 0.000000, 0.000000, "
              "0.000000, 9.000000");
    // Size lines of 0 still convert: the file is read, its points counted.
    Write("zero.t9",
          "[T9COEF20]\r\nwidth=0\r\nheight=0\r\n"
          "    1,     1, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0\r\n");
    EXPECT_EQ(readccCoeffile(Path("zero.t9").c_str(), uv3array, &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(multiccCoef(Path("zero.t9").c_str(), Path("zero.t9").c_str(), Path("z2").c_str()), 0);
    EXPECT_EQ(Lines(Read("z2")).size(), 4u);
    // A tag line ending in a lone line feed loses the width line.
    Write("lf.t9", "[T9COEF20]\nwidth=2\r\nheight=1\r\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(readccCoeffile(Path("lf.t9").c_str(), uv3array, &w, &h), -1);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "width is not found, is not ccCoef file!\r\n");
    EXPECT_EQ(scaler_rgb(Path("lf.t9").c_str(), Path("s2").c_str(), 0, 1, 1, 1, 1, 1), -1);
    EXPECT_FALSE(Exists("s2"));
}

// The row scaling as the C library's scanner and printer did it, line by
// line on the stream: the reference the buffered reader and the plain
// printer must match byte for byte.
std::string ScaledByTheLibrary(const std::string& path, double factor, double limit,
                               double replacement) {
    FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return "no file";
    char head[16] = {0};
    const bool t9 = std::fread(head, 1, 12, in) >= 10 && std::memcmp(head, "[T9COEF20]", 10) == 0;
    std::string out;
    char line[4096];
    long long lines = kCaliStreamLines;
    if (t9) {
        int w = 0;
        int h = 0;
        if (std::fscanf(in, "width=%d\r\n", &w) != 1 || std::fscanf(in, "height=%d\r\n", &h) != 1)
            return "bad head";
        std::snprintf(line, sizeof line, "[T9COEF20]\r\nwidth=%d\r\nheight=%d\r\n", w, h);
    } else {
        std::rewind(in);
        if (std::fread(head, 1, 8, in) < 6) return "bad head";
        std::snprintf(line, sizeof line, "[VU30]\r\n");
    }
    out += line;
    pixelcali p{};
    for (long long n = 0; n < lines; ++n) {
        const int got =
            t9 ? std::fscanf(in, "%5d, %5d, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %lf\r\n", &p.x,
                             &p.y, &p.coef[0], &p.coef[1], &p.coef[2], &p.coef[3], &p.coef[4],
                             &p.coef[5], &p.coef[6], &p.coef[7], &p.coef[8])
               : std::fscanf(in, "%d,%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\r\n", &p.x, &p.y,
                             &p.coef[0], &p.coef[1], &p.coef[2], &p.coef[3], &p.coef[4], &p.coef[5],
                             &p.coef[6], &p.coef[7], &p.coef[8]);
        if (got != 11) break;
        for (double& c : p.coef) {
            if (!(c > 0.0)) continue;
            c = 1.0 / ((1.0 / c - 1.0) * factor + 1.0);
            if (c > limit) c = replacement;
        }
        std::snprintf(line, sizeof line,
                      t9 ? "%5d, %5d, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %lf, %lf\r\n"
                         : "%d,%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\r\n",
                      p.x, p.y, p.coef[0], p.coef[1], p.coef[2], p.coef[3], p.coef[4], p.coef[5],
                      p.coef[6], p.coef[7], p.coef[8]);
        out += line;
    }
    std::fclose(in);
    return out;
}

TEST(Cali9904, RowScalingGivesTheLibrarysBytes) {
    // Numbers in every form the scanner takes, some the plain reader reads
    // itself and some it hands on; lines of all lengths so some straddle the
    // reader's buffer; a bad line and a cut last line end the reading.
    const char* numbers[] = {"0.98",
                             "0.010000",
                             "1",
                             "-0.5",
                             "-0",
                             "0.0000005",
                             "0.00000049999",
                             "+0.25",
                             " 0.75",
                             "2.5e-1",
                             "1E2",
                             "0x1p-2",
                             "inf",
                             "-nan",
                             "123456789012345678901234.5",
                             "1e300",
                             "-1e300",
                             "0.1234567890123456789",
                             "7.",
                             "000000.300",
                             "1e-320",
                             "\t0.5"};
    const size_t kinds = sizeof numbers / sizeof numbers[0];
    const char* ends[] = {"\r\n", "\n", " \r\n\r\n", "\r\n\t "};
    uint32_t seed = 7;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    struct Case {
        const char* what;
        bool t9;
        std::string tail;
    } cases[] = {
        {"vu30, plain lines", false, ""},
        {"vu30, a bad line stops it", false,
         "5,5,0.5,0.5\r\n6,6,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5\r\n"},
        {"vu30, a cut last line", false, "9,9,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5"},
        {"t9, plain lines", true, ""},
        {"t9, a column wider than five", true,
         "123456, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5\r\n"},
    };
    for (const Case& c : cases) {
        std::string text = c.t9 ? "[T9COEF20]\r\nwidth=100\r\nheight=30\r\n" : "[VU30]\r\n";
        for (int line = 0; line < 2500; ++line) {
            const bool plain = next(3) != 0;
            text += std::to_string(line % 100 - (line % 7 == 0 ? 50 : 0)) + (c.t9 ? ", " : ",");
            text += std::to_string(line / 100) + (c.t9 ? ", " : ",");
            for (int k = 0; k < 9; ++k) {
                char value[64];
                if (plain)
                    std::snprintf(value, sizeof value, "%lf", double(next(100000)) / 99991.0);
                text += plain ? value : numbers[next(uint32_t(kinds))];
                if (k < 8) text += c.t9 ? ", " : ",";
            }
            text += plain ? "\r\n" : ends[next(4)];
            if (line == 1200) text += c.tail;
        }
        text += c.tail;
        Write("rows.in", text);
        ASSERT_EQ(scaler_rgb(Path("rows.in").c_str(), Path("rows.out").c_str(), 0, 1.25, 1.25, 1.25,
                             1e308, 9.0),
                  0)
            << c.what;
        const std::string expected = ScaledByTheLibrary(Path("rows.in"), 1.25, 1e308, 9.0);
        const std::string got = Read("rows.out");
        EXPECT_GT(Lines(expected).size(), 100u) << c.what;
        ASSERT_EQ(got.size(), expected.size()) << c.what;
        EXPECT_TRUE(got == expected) << c.what;
    }
}

// Each row takes its own factor; a result equal to the limit stays, one above
// it becomes the replacement; entries of 0 or less pass untouched and are not
// tested. Worked by hand: 1 / ((1 / c - 1) f + 1).
TEST(Cali9904, RowFactorsLimitAndNonPositiveEntries) {
    Write("rgb.in",
          "[VU30]\r\n0,0,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5,0.5\r\n"
          "1,0,0,-0.25,0.5,0.5,0.5,0.5,2,0.5,0.5\r\n");
    ASSERT_EQ(
        scaler_rgb(Path("rgb.in").c_str(), Path("rgb.out").c_str(), 0, 1.0, 0.0, 0.5, 1.0, 9.0), 0);
    EXPECT_EQ(Read("rgb.out"),
              "[VU30]\r\n"
              "0,0,0.500000,0.500000,0.500000,1.000000,1.000000,1.000000,0.666667,0.666667,"
              "0.666667\r\n"
              "1,0,0.000000,-0.250000,0.500000,1.000000,1.000000,1.000000,9.000000,0.666667,"
              "0.666667\r\n");
    ASSERT_EQ(
        scaler_rgb(Path("rgb.in").c_str(), Path("rgb.out").c_str(), 0, 1.0, 0.0, 0.5, -1.0, 9.0),
        0);
    EXPECT_EQ(Read("rgb.out"),
              "[VU30]\r\n"
              "0,0,9.000000,9.000000,9.000000,9.000000,9.000000,9.000000,9.000000,9.000000,"
              "9.000000\r\n"
              "1,0,0.000000,-0.250000,9.000000,9.000000,9.000000,9.000000,9.000000,9.000000,"
              "9.000000\r\n");
    // A product of a [T9COEF20] and a [VU30] file is refused.
    Write("pair.t9", kT9);
    for (const auto& [a, b] : {std::pair{"pair.t9", "rgb.in"}, std::pair{"rgb.in", "pair.t9"}})
        EXPECT_EQ(multiccCoef(Path(a).c_str(), Path(b).c_str(), Path("pair.out").c_str()), -1) << a;
    EXPECT_FALSE(Exists("pair.out"));
}

TEST(Cali9904, ConversionCodes) {
    testing::internal::CaptureStdout();
    Write("not.vu30", "[VU31]\r\n");
    Write("wide.vu30", "[VU30]\r\n300,300,1,1,1,1,1,1,1,1,1\r\n");
    Write("ok.vu30", "[VU30]\r\n0,0,1,1,1,1,1,1,1,1,1\r\n");
    EXPECT_EQ(uv3tocccoefV2(Path("none").c_str(), Path("o1").c_str(), 1), -1);
    EXPECT_EQ(uv3tocccoefV2(Path("not.vu30").c_str(), Path("o1").c_str(), 1), -2);
    EXPECT_EQ(uv3tocccoefV2(Path("wide.vu30").c_str(), Path("o1").c_str(), 1), -3);
    EXPECT_EQ(uv3tocccoefV2(Path("ok.vu30").c_str(), Path("no/such/dir/o1").c_str(), 1), -1);
    EXPECT_FALSE(Exists("o1"));
    Write("ok.t9", kT9);
    EXPECT_EQ(trans_ccCoef_2_cali(Path("none").c_str(), Path("c").c_str(), 1, 1, 1), -1);
    EXPECT_EQ(trans_ccCoef_2_cali(Path("ok.vu30").c_str(), Path("c").c_str(), 1, 1, 1), -2);
    EXPECT_FALSE(Exists("c"));
    // A good conversion of a file that ends after its last point gives 0.
    EXPECT_EQ(trans_ccCoef_2_cali(Path("ok.t9").c_str(), Path("c").c_str(), 1, 1, 1), 0);
    testing::internal::GetCapturedStdout();
    // A failed conversion keeps the previous target.
    Write("keep", "old");
    EXPECT_EQ(trans_ccCoef_2_cali(Path("ok.vu30").c_str(), Path("keep").c_str(), 1, 1, 1), -2);
    EXPECT_EQ(Read("keep"), "old");
}

// A target written in place was cut short when a write failed on the way
// (here past a file-size limit, as on a full disk): the old table was lost.
TEST(Cali9904, AWriteThatFailsKeepsThePreviousTarget) {
    Write("small.t9", kT9);
    Write("small.vu30", "[VU30]\r\n0,0,1,1,1,1,1,1,1,1,1\r\n1,0,1,1,1,1,1,1,1,1,1\r\n");
    const std::string old(40, 'o');
    const struct {
        const char* name;
        int (*convert)(const std::string& target);
    } cases[] = {
        {"trans_ccCoef_2_cali",
         [](const std::string& t) {
             return trans_ccCoef_2_cali(Path("small.t9").c_str(), t.c_str(), 1, 1, 1);
         }},
        {"uv3tocccoefV2",
         [](const std::string& t) {
             return uv3tocccoefV2(Path("small.vu30").c_str(), t.c_str(), 2);
         }},
        {"scaler_rgb",
         [](const std::string& t) {
             return scaler_rgb(Path("small.t9").c_str(), t.c_str(), 0, 1, 1, 1, 9, 9);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("keep", old);
        const std::string target = Path("keep");
        // In a child: past 48 bytes every write to a file fails.
        const auto failing = [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit;
            limit.rlim_cur = limit.rlim_max = 48;
            setrlimit(RLIMIT_FSIZE, &limit);
            std::_Exit(c.convert(target) != 0 ? 0 : 1);
        };
        EXPECT_EXIT(failing(), testing::ExitedWithCode(0), "");
        EXPECT_EQ(Read("keep"), old);
    }
}

TEST(Cali9904, CaliTableBytes) {
    // Levels per point (red, green, blue) with gains 1: the diagonal entries.
    struct SLevel {
        int level;
        int low, high;  // bytes of bits 0..4 and 5..9
    };
    const SLevel levels[] = {
        {1023, 0x1F, 0x1F}, {0, 0x20, 0x20}, {32, 0x20, 0x21}, {31, 0x1F, 0x20}};
    for (const auto& l : levels) {
        EXPECT_EQ(CaliByte(l.level & 31), l.low) << l.level;
        EXPECT_EQ(CaliByte((l.level >> 5) & 31), l.high) << l.level;
    }
    // A 4 x 2 grid: two groups. Point i has levels (v[i], v[i], v[i]).
    const int v[8] = {1023, 0, 1023, 32, 31, 32, 0, 31};  // row 0 then row 1
    std::string text = "[T9COEF20]\r\nwidth=4\r\nheight=2\r\n";
    for (int i = 0; i < 8; ++i) {
        char line[160];
        std::snprintf(line, sizeof(line), "%5d, %5d, %d.0, 0, 0, 0, %d.0, 0, 0, 0, %d.0\r\n", i % 4,
                      i / 4, v[i], v[i], v[i]);
        text += line;
    }
    Write("grid.t9", text);
    ASSERT_EQ(trans_ccCoef_2_cali(Path("grid.t9").c_str(), Path("grid.cali").c_str(), 1, 1, 1), 0);
    const std::string out = Read("grid.cali");
    const std::string header =
        "x_idx,\ty_idx,\tC00,\tC01,\tC02,\tC03,\tC04,\tC05,\tC06,\tC07,\tC08,\tC09,\tC0A,\tC0B,"
        "\tC0C,\tC0D,\tC0E,\tC0F,\tC10,\tC11,\tC12,\tC13,\tC14,\tC15,\tC16,\tC17\r\n";
    ASSERT_EQ(header.size(), 134u);
    // Group 0: points 0 (1023), 1 (0), 4 (31), 5 (32); group 1: 2, 3, 6, 7.
    const std::string g0 =
        "    0,\t    0,\t 1F,\t 1F,\t 1F,\t 1F,\t 1F,\t 1F,\t 20,\t 20,\t 20,\t 20,\t 20,\t 20,"
        "\t 1F,\t 1F,\t 1F,\t 20,\t 20,\t 20,\t 20,\t 20,\t 20,\t 21,\t 21,\t 21\r\n";
    const std::string g1 =
        "    1,\t    0,\t 1F,\t 1F,\t 1F,\t 1F,\t 1F,\t 1F,\t 20,\t 20,\t 20,\t 21,\t 21,\t 21,"
        "\t 20,\t 20,\t 20,\t 20,\t 20,\t 20,\t 1F,\t 1F,\t 1F,\t 20,\t 20,\t 20\r\n";
    EXPECT_EQ(out, "[CALI9904]\r\nwidth=2\r\nheight=1\r\n" + header + g0 + g1);
    ExpectCrLf("grid.cali");
    // Gains scale the levels and cap them at 1023.
    ASSERT_EQ(trans_ccCoef_2_cali(Path("grid.t9").c_str(), Path("g2").c_str(), 2, 2, 2), 0);
    EXPECT_NE(Read("g2").find("    1,\t    0,\t 1F,\t 1F,\t 1F,\t 1F,\t 1F,\t 1F,\t 20,\t 20,\t 20,"
                              "\t 22,\t 22,\t 22,"),
              std::string::npos);
}

TEST(Cali9904, CaliTableStopsAtTheStore) {
    // 256 x 257 points declared and listed: the store takes 65,536 of them.
    std::string text = "[T9COEF20]\r\nwidth=256\r\nheight=257\r\n";
    text.reserve(5000000);
    char line[96];
    for (int y = 0; y < 257; ++y)
        for (int x = 0; x < 256; ++x) {
            std::snprintf(line, sizeof(line), "%5d, %5d, 1, 0, 0, 0, 1, 0, 0, 0, 1\r\n", x, y);
            text += line;
        }
    Write("big.t9", text);
    ASSERT_EQ(trans_ccCoef_2_cali(Path("big.t9").c_str(), Path("big.cali").c_str(), 1, 1, 1), 0);
    const auto lines = Lines(Read("big.cali"));
    EXPECT_EQ(lines[1], "width=128");
    EXPECT_EQ(lines[2], "height=128");
    EXPECT_EQ(lines.size(), 4u + 128 * 128);
}

TEST(Cali9904, TrimWords) {
    const uint16_t coef[3 * 9] = {1000, 0, 0, 0,    0,  0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0,    0, 0, 2000, 70, 0, 0, 0, 9, 0, 0, 0, 1};
    uint16_t trims[9] = {0};
    EXPECT_EQ(Ls9904Vu3toCali(coef, 3, 1, 16384, 16384, 16384, trims), 0);
    EXPECT_EQ(trims[0], (31 << 6) + 8);   // 1000
    EXPECT_EQ(trims[1], (32 << 6) + 32);  // 0
    EXPECT_EQ(trims[5], (31 << 6) + 31);  // 2000 lowered to 1023
    EXPECT_EQ(trims[6], (2 << 6) + 6);    // 70
    EXPECT_EQ(LS9904Vu3toCali(coef, 3, 1, 8192, 8192, 8192, trims), 0);
    EXPECT_EQ(trims[0], (15 << 6) + 20);  // 500
    EXPECT_EQ(Ls9904Vu3toCali(nullptr, 1, 1, 1, 1, 1, trims), -1);
    EXPECT_EQ(Ls9904Vu3toCali(coef, 1, 1, 1, 1, 1, nullptr), -1);
}

TEST(Cali9904, ChainBitStream) {
    // One IC, one line, a 2 x 2 block at the origin of a 2-wide grid.
    uint16_t trims[12];
    for (int i = 0; i < 12; ++i) trims[i] = static_cast<uint16_t>((i << 6) | (i + 1));
    const int16_t block[4] = {0, 0, 2, 2};
    std::vector<uint8_t> stream(55, 0xFF);
    EXPECT_EQ(Ls9904CalitoData(trims, 2, 0, block, 1, 1, stream.data()), 0);
    auto bit = [&stream](int i) { return (stream[static_cast<size_t>(i / 8)] >> (i % 8)) & 1; };
    // 3072 from bit 11 down: 1, 1, then ten zeros.
    const int address[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(bit(i), address[i]) << i;
    // Then the low part of red of pixel 0 (trims[0] = 1): bits 5..0.
    const int red[6] = {0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bit(12 + i), red[i]) << i;
    // The next word opens with 3073.
    EXPECT_EQ(bit(18 + 11), 1);
    // Last word: group 3, word 5: the high part of blue of pixel 3 (11).
    const int last = 24 * 18 - 6;
    const int high[6] = {0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bit(last + i), high[i]) << i;
    EXPECT_EQ(stream[54], 0xFF);  // 432 bits fill 54 bytes
    const int16_t thin[4] = {0, 0, 1, 2};
    EXPECT_EQ(Ls9904CalitoData(trims, 2, 0, thin, 1, 1, stream.data()), -3);
    EXPECT_EQ(Ls9904CalitoData(nullptr, 2, 0, block, 1, 1, stream.data()), -1);
}

TEST(Cali9904, PortLayoutAndBaseWords) {
    auto layout = [](int w, int h, int n) {
        std::string t = "[PORTLAYOUT]\r\nblkwidth=" + std::to_string(w) +
                        "\r\nblkheight=" + std::to_string(h) + "\r\nportnum=" + std::to_string(n) +
                        "\r\n";
        for (int p = 0; p < n; ++p) t += "(" + std::to_string(p) + ",\t1)\r\n";
        return t;
    };
    struct SLayout {
        int w, h, n, rc;
    };
    const SLayout cases[] = {{4, 2, 64, 0},   {4, 2, 65, -1},   {0, 2, 1, -1},
                             {257, 2, 1, -1}, {256, 256, 1, 0}, {4, 0, 1, -1}};
    for (const auto& c : cases) {
        Write("l.txt", layout(c.w, c.h, c.n));
        int w = 0, h = 0, n = 0;
        blkpos pos[64] = {};
        EXPECT_EQ(readportlayout(Path("l.txt").c_str(), &w, &h, &n, pos), c.rc) << c.w << c.n;
        if (c.rc == 0) {
            EXPECT_EQ(n, c.n);
            EXPECT_EQ(pos[n - 1].x, n - 1);
            EXPECT_EQ(pos[n - 1].y, 1);
        }
    }
    Write("lf.txt", "[PORTLAYOUT]\nblkwidth=4\r\nblkheight=2\r\nportnum=1\r\n(0,\t0)\r\n");
    int w = 0, h = 0, n = 0;
    blkpos pos[64] = {};
    EXPECT_EQ(readportlayout(Path("lf.txt").c_str(), &w, &h, &n, pos), -1);

    std::vector<int32_t> words(16384, 7);
    EXPECT_EQ(readpwsporifile(nullptr, words.data(), 16383), 0);
    EXPECT_EQ(words[16382], 0);
    EXPECT_EQ(words[16383], 7);
    EXPECT_EQ(readpwsporifile(nullptr, words.data(), 0), -1);
    EXPECT_EQ(readpwsporifile(nullptr, words.data(), 16384), -1);
    Write("pwsp.txt", "1a,\r\nff,\r\nzz\r\n");
    EXPECT_EQ(readpwsporifile(Path("pwsp.txt").c_str(), words.data(), 4), 0);
    EXPECT_EQ(words[0], 0x1a);
    EXPECT_EQ(words[1], 0xff);
    EXPECT_EQ(words[3], 0xff);  // repeats the last word read
    EXPECT_EQ(readpwsporifile(Path("pwsp.txt").c_str(), words.data(), 16384), -1);
}

TEST(Cali9904, LevelsAndPackedWords) {
    // Limit 2, gain 1023: 1.5 gives 1534, lowered to 1023; 3 is cut to the
    // limit first; a negative value stays negative.
    const double values[4] = {1.5, 3.0, -0.5, 0.001};
    int32_t levels[4] = {0};
    output9904ncurarray_from_caliarray(levels, 1023, 2, 2, 2.0, values);
    EXPECT_EQ(levels[0], 1023);
    EXPECT_EQ(levels[1], 1023);
    EXPECT_EQ(levels[2], -511);
    EXPECT_EQ(levels[3], 1);
    // Below the 1023 cap the limit shows: 0.8 is cut to 0.5 before the gain.
    const double low[4] = {0.8, 0.25, 0.5, 0.75};
    output9904ncurarray_from_caliarray(levels, 1000, 2, 2, 0.5, low);
    EXPECT_EQ(levels[0], 500);
    EXPECT_EQ(levels[1], 250);
    EXPECT_EQ(levels[3], 500);

    std::vector<int32_t> red(64), green(64), blue(64), base(60), out(60);
    for (int i = 0; i < 64; ++i) {
        red[i] = i + (i << 5);
        green[i] = 100 + i;
        blue[i] = 200 + i;
    }
    for (int i = 0; i < 60; ++i) base[i] = 5000 + i;
    EXPECT_EQ(
        catcali9904nbyram(red.data(), green.data(), blue.data(), base.data(), out.data(), 60, 4),
        0);
    // Words 0, 1: red levels 0..3, bits 0..4; words 2, 3 green; 6, 7 red bits 5..9.
    EXPECT_EQ(out[0], 0 + 256 * 1);
    EXPECT_EQ(out[1], 2 + 256 * 3);
    EXPECT_EQ(out[2], ((100 & 31) + 256 * (101 & 31)));
    EXPECT_EQ(out[6], 0 + 256 * 1);
    // Words 12.. take levels 4..7.
    EXPECT_EQ(out[12], 4 + 256 * 5);
    EXPECT_EQ(out[47], ((((200 + 14) >> 5) & 31) + 256 * (((200 + 15) >> 5) & 31)));
    for (int i = 48; i < 60; ++i) EXPECT_EQ(out[i], 5000 + i) << i;
    EXPECT_EQ(catcali9904nbyram(nullptr, green.data(), blue.data(), base.data(), out.data(), 60, 4),
              -1);
}

// Eight port files of 50 words each.
void PortFiles(int ports, unsigned word) {
    for (int p = 0; p < ports; ++p) {
        std::string t;
        char line[16];
        for (int i = 0; i < 50; ++i) {
            std::snprintf(line, sizeof(line), "%04x,\r\n", word);
            t += line;
        }
        char name[32];
        std::snprintf(name, sizeof(name), "port%02d.dat", p);
        Write(name, t);
    }
}

TEST(Cali9904, StreamFiles) {
    PortFiles(8, 0);
    ASSERT_EQ(calidatatrans(8, 2, Path("port").c_str(), 4, Path("st").c_str()), 0);
    for (int f = 0; f < 30; ++f) {
        char name[16];
        std::snprintf(name, sizeof(name), "st%02d.dat", f);
        // Data length 24 padded to 1024; files 0..24 hold the row
        // commands (2 x 6 words) beyond it.
        const auto lines = Lines(Read(name));
        ASSERT_EQ(lines.size(), f < 25 ? 1036u : 1024u) << f;
        const size_t data = f < 25 ? 36 : 0;
        for (size_t i = data; i < lines.size(); ++i) ASSERT_EQ(lines[i], "0000,") << f << " " << i;
        if (f == 0) {
            // Command 0x0C00 over 8 lanes, then the values 32 (a 0 becomes
            // 32) of four lanes: bit 5 of lanes 0..3.
            const char* head[12] = {"ffff,", "0000,", "0000,", "0000,", "0000,", "0000,",
                                    "000f,", "0000,", "0000,", "000f,", "0000,", "0000,"};
            for (int i = 0; i < 12; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)], head[i]) << i;
        }
    }
    ExpectCrLf("st00.dat");
    // Twelve ports in one row take 16 lanes, the last four carrying zeros.
    PortFiles(12, 0x3F3F);
    ASSERT_EQ(calidatatrans(12, 1, Path("port").c_str(), 2, Path("sx").c_str()), 0);
    const auto lines = Lines(Read("sx00.dat"));
    // 12 x 16 command bits = 12 words, then bit 5 of 63 for lanes 0..11.
    EXPECT_EQ(lines[12], "0fff,");
    // All 64 ports in eight rows.
    PortFiles(64, 0x0101);
    EXPECT_EQ(calidatatrans(64, 8, Path("port").c_str(), 4, Path("s64").c_str()), 0);
    // Data 8 x 6 x 4 x 8 / 16 = 96 padded to 1024, and 8 rows of 6 command words.
    EXPECT_EQ(Lines(Read("s6400.dat")).size(), 1024u + 48);
    EXPECT_EQ(Lines(Read("s6429.dat")).size(), 1024u);
}

TEST(Cali9904, StreamAndPortCodes) {
    PortFiles(8, 0);
    EXPECT_EQ(calidatatrans(8, 0, Path("port").c_str(), 4, Path("e").c_str()), -3);
    EXPECT_EQ(calidatatrans(65, 1, Path("port").c_str(), 4, Path("e").c_str()), -3);
    EXPECT_EQ(calidatatrans(9, 1, Path("port").c_str(), 4, Path("e").c_str()), -1);  // no port 08
    EXPECT_FALSE(Exists("e00.dat"));
    EXPECT_EQ(calidatatrans(8, 1, Path("port").c_str(), 4, std::string(1100, 'x').c_str()), -1);

    // A 4 x 2 grid, one port of a 2 x 2 block at column 1.
    std::string text = "[T9COEF20]\r\nwidth=4\r\nheight=2\r\n";
    for (int i = 0; i < 8; ++i)
        text += "    " + std::to_string(i % 4) + ",     " + std::to_string(i / 4) +
                ", 1.0, 0, 0, 0, 0.5, 0, 0, 0, 0.25\r\n";
    Write("g.t9", text);
    Write("g.layout", "[PORTLAYOUT]\r\nblkwidth=2\r\nblkheight=2\r\nportnum=1\r\n(1,\t0)\r\n");
    Write("bad.layout", "[PORTLAYOUX]\r\nblkwidth=2\r\nblkheight=2\r\nportnum=1\r\n(1,\t0)\r\n");
    const std::string g = Path("g.t9"), l = Path("g.layout"), pre = Path("pc");
    EXPECT_EQ(getportcalibyblk(Path("none").c_str(), nullptr, l.c_str(), 100, 100, 100, 16, 1, 1,
                               pre.c_str(), 2.0),
              -1);
    EXPECT_EQ(getportcalibyblk(g.c_str(), nullptr, Path("bad.layout").c_str(), 100, 100, 100, 16, 1,
                               1, pre.c_str(), 2.0),
              -2);
    EXPECT_EQ(
        getportcalibyblk(g.c_str(), nullptr, l.c_str(), 100, 100, 100, 16, 1, 2, pre.c_str(), 2.0),
        -3);
    EXPECT_EQ(
        getportcalibyblk(g.c_str(), nullptr, l.c_str(), 1024, 100, 100, 16, 1, 1, pre.c_str(), 2.0),
        -3);
    EXPECT_FALSE(Exists("pc00.dat"));
    // Levels: red 100, green 50, blue 25 for each of the block's 4 points
    // (one per phase): words 0..5 are the planes of phase 0, and so on.
    EXPECT_EQ(Ls9904getportcalibyblk(g.c_str(), nullptr, l.c_str(), 100, 100, 100, 2.0, 26, 1, 1,
                                     pre.c_str()),
              0);
    const auto lines = Lines(Read("pc00.dat"));
    ASSERT_EQ(lines.size(), 26u);
    // n = 1: H(t) = t / 2, so segments of odd k hold one word each; word 0 is
    // segment 1 (green bits 0..4 of phase 0: 50 & 31 = 18, and the next point's 18).
    EXPECT_EQ(lines[0], "1212,");
    EXPECT_EQ(lines[12], "0000,");
    ExpectCrLf("pc00.dat");
    // The limit, passed fourth, reaches the levels: 0.5 cut to 0.25 gives 25.
    EXPECT_EQ(Ls9904getportcalibyblk(g.c_str(), nullptr, l.c_str(), 100, 100, 100, 0.25, 26, 1, 1,
                                     pre.c_str()),
              0);
    EXPECT_EQ(Lines(Read("pc00.dat"))[0], "1919,");
}

// Each port's words come from its own block of the grid: red, green and blue
// gains of every point differ, so a block taken from the wrong place, a phase
// mixed up or a colour taken from the wrong matrix entry shows. Words worked
// by hand (python3) from the cutting, phase and packing rules.
TEST(Cali9904, PortFilesCutByTheLayout) {
    // 8 x 4 grid; point i has gains (i + 1) / 64, / 32 and / 16.
    std::string text = "[T9COEF20]\r\nwidth=8\r\nheight=4\r\n";
    char line[160];
    for (int i = 0; i < 32; ++i) {
        std::snprintf(line, sizeof(line),
                      "%5d, %5d, %lf, 0.0, 0.0, 0.0, %lf, 0.0, 0.0, 0.0, %lf\r\n", i % 8, i / 8,
                      (i + 1) / 64.0, (i + 1) / 32.0, (i + 1) / 16.0);
        text += line;
    }
    Write("cut.t9", text);
    std::string base;
    for (int i = 0; i < 30; ++i) {
        std::snprintf(line, sizeof(line), "%x,\r\n", 0x100 + i);
        base += line;
    }
    Write("cut.pwsp", base);
    // 4 x 2 blocks; port 2 sits at column 2, where 2 x 4 equals the width.
    Write("cut.layout",
          "[PORTLAYOUT]\r\nblkwidth=4\r\nblkheight=2\r\nportnum=3\r\n(1,\t0)\r\n(0,\t1)\r\n(2,\t0)"
          "\r\n");
    const std::string pre = Path("cut");
    ASSERT_EQ(getportcalibyblk(Path("cut.t9").c_str(), Path("cut.pwsp").c_str(),
                               Path("cut.layout").c_str(), 64, 64, 64, 30, 2, 3, pre.c_str(), 2.0),
              0);
    const char* expected[2] = {
        "0705,0e0a,1c14,0000,0000,0000,0806,100c,0018,0000,0000,0100,0f0d,1e1a,1c14,0000,0000,"
        "0101,100e,001c,0018,0000,0100,0201,0118,0119,011a,011b,011c,011d,",
        "1311,0602,0c04,0000,0101,0202,1412,0804,1008,0000,0101,0202,1b19,1612,0c04,0000,0101,"
        "0303,1c1a,1814,1008,0000,0101,0303,0118,0119,011a,011b,011c,011d,"};
    for (int p = 0; p < 2; ++p) {
        std::string joined;
        for (const auto& l : Lines(Read("cut0" + std::to_string(p) + ".dat"))) joined += l;
        EXPECT_EQ(joined, expected[p]) << p;
    }
    EXPECT_FALSE(Exists("cut02.dat"));
}

// A grid wider than the record store: two points at (255, 0) and (0, 256)
// span 256 x 257 points. With 1 x 1 blocks, the block at (0, 256) would read
// entry 256 x 256 = 65536, one past the store, and gets no file; the block at
// (255, 255), entry 65535, is the last one read.
TEST(Cali9904, PortBlocksStayInsideTheRecordStore) {
    Write("edge.t9",
          "[T9COEF20]\r\nwidth=256\r\nheight=257\r\n"
          "  255,     0, 0.5, 0.0, 0.0, 0.0, 0.5, 0.0, 0.0, 0.0, 0.5\r\n"
          "    0,   256, 0.5, 0.0, 0.0, 0.0, 0.5, 0.0, 0.0, 0.0, 0.5\r\n");
    Write("edge.layout",
          "[PORTLAYOUT]\r\nblkwidth=1\r\nblkheight=1\r\nportnum=2\r\n(0,\t256)\r\n(255,\t255)"
          "\r\n");
    const std::string pre = Path("edge");
    ASSERT_EQ(getportcalibyblk(Path("edge.t9").c_str(), nullptr, Path("edge.layout").c_str(), 64,
                               64, 64, 2, 0, 2, pre.c_str(), 2.0),
              0);
    EXPECT_FALSE(Exists("edge00.dat"));
    EXPECT_EQ(Read("edge01.dat"), "0000,\r\n0000,\r\n");
}

// Ports of a row go to lanes in order, port Q x r + q in lane q of row r;
// both values of a word and a zero value (sent as 32) are checked through
// whole stream files worked by hand (python3).
TEST(Cali9904, StreamFilesInterleaveThePorts) {
    for (int p = 0; p < 8; ++p) {
        std::string t;
        char line[16];
        for (int s = 0; s < 50; ++s) {
            const unsigned w = ((p * 7 + s * 3 + 1) & 0x3F) | (((p * 5 + s * 11 + 2) & 0x3F) << 8);
            std::snprintf(line, sizeof(line), "%04x,\r\n", w);
            t += line;
        }
        Write("lane" + std::string(p < 10 ? "0" : "") + std::to_string(p) + ".dat", t);
    }
    ASSERT_EQ(calidatatrans(8, 2, Path("lane").c_str(), 4, Path("ls").c_str()), 0);
    const std::pair<const char*, const char*> files[] = {
        {"ls00.dat",
         "ffff0000000000000000000008000c06050c080006040a030c00010a0a060e000d090506ffff000000000000"
         "00000000090e0305050c030c09020a03080f0e040a06080f02040506"},
        // Port 0's word 21 has a zero low byte.
        {"ls10.dat",
         "ffff00000000000000ff00ff09010305050c010e090d0a0308010e040a060c0f020b0506ffff000000000000"
         "00ff00ff010e0c09050c070706040a03090e01050a0601010d090506"},
        {"ls24.dat",
         "ffff00ff00ff00000000000007080c06050c070806040a03030c010a0a06010e0d090506ffff00ff00ff0000"
         "0000000006070305050c0c0f09020a0307070e040a06070f02040506"}};
    for (const auto& f : files) {
        const auto lines = Lines(Read(f.first));
        ASSERT_EQ(lines.size(), 1036u) << f.first;
        std::string joined;
        for (size_t i = 0; i < 36; ++i) joined += lines[i].substr(0, 4);
        EXPECT_EQ(joined, f.second) << f.first;
    }
}

// Eight rows of one port, D = 128: the data length 8 x 6 x 128 x 8 / 16 =
// 3072 is a whole multiple of 1024 and takes no padding. The port files hold
// one word where 25 x 64 are read, yet every stream file gets all its lines.
TEST(Cali9904, StreamLengthOnAWholeMultipleWithShortPortFiles) {
    for (int p = 0; p < 8; ++p) Write("one0" + std::to_string(p) + ".dat", "0101,\r\n");
    ASSERT_EQ(calidatatrans(8, 8, Path("one").c_str(), 128, Path("so").c_str()), 0);
    for (int f = 0; f < 30; ++f) {
        char name[16];
        std::snprintf(name, sizeof(name), "so%02d.dat", f);
        // Files 0..24 hold 8 rows of 6 command words beyond the data.
        EXPECT_EQ(Lines(Read(name)).size(), f < 25 ? 3072u + 48 : 3072u) << f;
    }
}

// Two ICs of a chain with three lines each, on an 8-wide grid: IC 0 takes a
// 4 x 4 block at the origin (2 x 2 cells), IC 1 a 4 x 2 block at column 4
// (one row of cells, so its row stays 0). The whole stream, worked by hand
// (python3) from the address, cell, sub-pixel and bit rules, shows the
// interleaving of the ICs and the place of each of the four sub-pixels.
TEST(Cali9904, ChainBitStreamOfTwoIcs) {
    std::vector<uint16_t> trims(32 * 3);
    for (size_t i = 0; i < trims.size(); ++i)
        trims[i] = static_cast<uint16_t>((i * 37 + 5) & 0xFFF);
    const int16_t blocks[8] = {0, 0, 4, 4, 4, 0, 4, 2};
    std::vector<uint8_t> stream(181, 0xA5);
    ASSERT_EQ(Ls9904CalitoData(trims.data(), 8, 0, blocks, 2, 3, stream.data()), 0);
    const std::string expected =
        "0f0000409cfa45fc00003c399060390f0030703fc775ff00000fa82047f90f000c800aa6d4fa00c0"
        "0c42604a070f003c4f403a4bf000c0cfc94f8fc90f00037fc3077bf300300c42e044470f00332009"
        "4e74f900300f92e049970f000f7fccf97bfc00f09c3aaac03a0f003f403fc445ff00f08f4d2c9449"
        "0fc000d8c91299f9000c8c7d2c99390fc03073003976f0000c4fca730fca0fc00c4fc3044bf300cc"
        "8c7d2c97790fc03c8cca72d9fa00cccfa86c9aad";
    std::string got;
    char byte[3];
    for (size_t i = 0; i < 180; ++i) {
        std::snprintf(byte, sizeof(byte), "%02x", stream[i]);
        got += byte;
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(stream[180], 0xA5);  // 24 x 2 x (12 + 18) = 1440 bits, 180 bytes
}

}  // namespace
