/*
 * Checks the coefficient files that the float grid and the two 16-bit sets, brightness with three
 * words and chroma with nine, write and read. Files go both ways against outside tools: python's
 * zlib inflates what the writers produce and builds what the readers take, and the lz4 command
 * unpacks a plane of a word file. Other cases cut, alter or mismatch files and then check both the
 * result code and that the target kept its earlier pixels. Text files, rectangle imports, progress
 * reports, cancelling and the memory taken by a large file follow the same pattern. Files are
 * passed on by name in the test home folder, so steps within a case depend on the ones before
 * them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "ChromaCorrectCoef.h"
#include "CoefFileId.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"
#include "TestEnv.h"

namespace {

std::string Home(const std::string& name) {
    return fenxtest::HomeDir() + "/" + name;
}

// The loop variable is unsigned on purpose: a byte such as 0xA7 held in a signed char would be
// negative and index before the digit table.
std::string Hex(const std::string& bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

// Takes two digits at a time and drops a single last digit. std::stoi throws if a pair does not
// begin with a hex digit, for instance when a command printed an error instead.
std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// The body of a float or byte file inflated by python's zlib, in hex.
std::string InflatedBody(const std::string& path) {
    std::string out;
    // Skips the 24-byte header. Python raises an error for an unfinished stream or a wrong
    // checksum, so a zero exit code also vouches for the end of the stream. The quotes around the
    // path are needed because names such as "9 floats.cof" contain a space.
    const int rc = fenxtest::RunCommand(
        "python3 -c \"import sys,zlib; d=open(sys.argv[1],'rb').read(); "
        "sys.stdout.write(zlib.decompress(d[24:]).hex())\" '" +
            path + "'",
        &out);
    // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void. After a
    // failure the caller compares with whatever was printed.
    EXPECT_EQ(rc, 0) << path;
    return out;
}

// A float or byte file made by python: header, then the records deflated at
// level 1; the body is a python expression.
std::string PythonFileOf(const std::string& idHex, int version, int w, int h,
                         const std::string& body, const std::string& tailHex = "") {
    // The format '<IHH' packs version, width and height into 8 bytes without padding, which makes
    // the 24-byte header; width and height must fit 16 bits. The result travels as hex because it
    // passes through text output. The expression stands inside a double-quoted shell command, so
    // it must not contain double quotes.
    std::string out;
    const std::string script =
        "import sys,zlib,struct; b=" + body + "; sys.stdout.write((bytes.fromhex('" + idHex +
        "')+struct.pack('<IHH'," + std::to_string(version) + "," + std::to_string(w) + "," +
        std::to_string(h) + ")+zlib.compress(b,1)+bytes.fromhex('" + tailHex + "')).hex())";
    EXPECT_EQ(fenxtest::RunCommand("python3 -c \"" + script + "\"", &out), 0);
    return FromHex(out);
}

// For bodies that are already known as hex; the expression form suits bodies too large to spell
// out.
std::string PythonFile(const std::string& idHex, int version, int w, int h,
                       const std::string& bodyHex, const std::string& tailHex = "") {
    return PythonFileOf(idHex, version, w, h, "bytes.fromhex('" + bodyHex + "')", tailHex);
}

// The first 16 bytes of a file name its kind, and a reader compares them before it uses the rest.
// These are the kinds with nine floats, three floats and three bytes per pixel, as 32 hex digits
// each.
const std::string kId9F = "a700f3ce46c71e48b3d25edd63314661";
const std::string kId3F = "f05fd4a2cf9e934f8f8acdd11e52ca32";
const std::string kId3B = "cc885702e646c14994e18232d615faa2";

// Uses the bytes as they lie in memory, so the text matches the files on a host that stores floats
// low byte first.
std::string FloatHex(std::initializer_list<float> v) {
    std::string s;
    for (float f : v) s.append(reinterpret_cast<const char*>(&f), 4);
    return Hex(s);
}

// Elements 0 and 1 are given and the rest is neutral, so Coef(1, 0) is the neutral pixel itself.
S9FloatCoef Coef(float a, float b) {
    return S9FloatCoef{{a, b, 0, 0, 1, 0, 0, 0, 1}};
}

// Each byte goes through uint8_t first. A signed char of 0xFF would widen to 0xFFFFFFFF and
// overwrite the higher bytes in the combination.
uint32_t Le32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 |
           uint32_t(uint8_t(s[at + 2])) << 16 | uint32_t(uint8_t(s[at + 3])) << 24;
}

// Right and bottom are exclusive: Rect(1, 1, 5, 3) covers 4 x 2 pixels, columns 1 to 4 and rows 1
// to 2.
SRect Rect(int64_t l, int64_t t, int64_t r, int64_t b) {
    SRect rc;
    rc.left = l;
    rc.top = t;
    rc.right = r;
    rc.bottom = b;
    return rc;
}

// The three words follow different formulas, so exchanged planes are noticed. At 300 x 200 the
// largest first word is 299 x 7 + 199 = 2292, well within 16 bits.
void Pattern(CCNewBrightCorrectCoef& b, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetParam(x, y,
                       S3WordCoef{{uint16_t(x * 7 + y), uint16_t(x ^ y), uint16_t(60000 - y)}});
}

}  // namespace

TEST(CoefFiles, FloatAndByteFilesInflateWithPythonZlib) {
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(2, 1);
    const S9FloatCoef p0 = Coef(0.5f, 0.25f), p1 = Coef(1.0f, 0.0f);
    g.SetParam(0, 0, &p0);
    g.SetParam(1, 0, &p1);
    // The four writers share one signature, so a member pointer selects the kind. The three-value
    // kinds keep elements 0, 4 and 8 only: pixel 0 becomes 0.5, 1, 1 and its 0.25 in element 1 is
    // lost.
    struct Row {
        const char* kind;
        uint32_t (CChromaCorrectCoef::*write)(const char*, void*);
        std::string idHex, body;
    } rows[] = {
        {"9 floats", &CChromaCorrectCoef::CompressTo9FloatsCoefFile, kId9F,
         FloatHex({0.5f, 0.25f, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1})},
        {"3 floats", &CChromaCorrectCoef::CompressTo3FloatsCoefFile, kId3F,
         FloatHex({0.5f, 1, 1, 1, 1, 1})},
        // 0.5 x 255 = 127.5 rounds to 128; 0.25 x 255 = 63.75 to 64.
        {"9 bytes", &CChromaCorrectCoef::CompressTo9BytesCoefFile,
         "1bd1f3ca70d59e4297bb9ba31f0c48d6",
         "80400000ff000000ff"
         "ff000000ff000000ff"},
        {"3 bytes", &CChromaCorrectCoef::CompressTo3BytesCoefFile, kId3B, "80ffffffffff"},
    };
    for (const Row& r : rows) {
        const std::string path = Home(std::string(r.kind) + ".cof");
        // A null second argument makes the writer take the pixels of the grid itself.
        ASSERT_EQ((g.*r.write)(path.c_str(), nullptr), RC_OK) << r.kind;
        const std::string file = fenxtest::ReadFile(path);
        ASSERT_GE(file.size(), 24u);
        // After the identifier come version 1, width 2 and height 1, low byte first. The deflated
        // body starts at byte 24.
        EXPECT_EQ(Hex(file.substr(0, 24)), r.idHex +
                                               "01000000"
                                               "0200"
                                               "0100")
            << r.kind;
        EXPECT_EQ(InflatedBody(path), r.body) << r.kind;
    }
    // 9 bytes keep element 1 as 64 (0x40), element 0 as 128 (0x80).
    CChromaCorrectCoef back;
    back.ChangeWidthHeight(2, 1);
    // Reading the float file first proves an exact round trip. The byte file is then read over it,
    // and 0.25 comes back as 64 / 255, about 0.251.
    ASSERT_EQ(back.ImportFromCompressed9FloatsCoefFile(Home("9 floats.cof").c_str()), RC_OK);
    EXPECT_EQ(std::memcmp(back.GetParam(0, 0), &p0, sizeof(p0)), 0);
    ASSERT_EQ(back.ImportFromCompressed9BytesCoefFile(Home("9 bytes.cof").c_str()), RC_OK);
    EXPECT_FLOAT_EQ(back.GetParamComponent(1, 0, 0), 64 / 255.0f);

    CChromaCorrectCoef one;
    one.ChangeWidthHeight(1, 1);
    ASSERT_EQ(one.CompressTo3BytesCoefFile(Home("n.cof").c_str(), nullptr), RC_OK);
    EXPECT_EQ(InflatedBody(Home("n.cof")), "ffffff");
    // A rotated rectangle carries the turned size.
    CChromaCorrectCoef wide;
    wide.ChangeWidthHeight(4, 2);
    SRect rc = Rect(0, 0, 4, 2);
    // A quarter turn of 4 x 2 pixels is 2 wide and 4 high, so bytes 20 to 23 read 02 00 04 00.
    ASSERT_EQ(wide.CompressTo3BytesCoefFileByRegion(Home("r.cof").c_str(), rc, 1), RC_OK);
    EXPECT_EQ(Hex(fenxtest::ReadFile(Home("r.cof")).substr(20, 4)), "02000400");
    // An unknown rotation code and a rectangle outside the grid give different results,
    // RC_GENERAL_FAILURE here and RC_NULL_OUTPUT below.
    EXPECT_EQ(wide.CompressTo3BytesCoefFileByRegion(Home("r.cof").c_str(), rc, 4),
              RC_GENERAL_FAILURE);
    SRect outside = Rect(1, 0, 5, 2);
    EXPECT_EQ(wide.CompressTo3FloatsCoefFileByRegion(Home("r.cof").c_str(), outside),
              RC_NULL_OUTPUT);
}

TEST(CoefFiles, RectangleWritersRefuseByTheirBounds) {
    // A 6 x 4 grid; each row is one rectangle (and rotation, 0 for the
    // plain writers) with the result and, when written, the header size.
    // kNoTurn gives the rotated writers the code 0.
    constexpr int kNoTurn = 100;
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(6, 4);
    // The rectangle (1, 1)-(5, 3) has 4 x 2 pixels, so the header says 2 x 4 after quarter turns 1
    // and 3, and 4 x 2 after the half turn 2. An empty rectangle counts as a general failure,
    // while one that leaves the grid gives RC_NULL_OUTPUT.
    struct Row {
        SRect rc;
        int rotation;
        uint32_t result;
        int w, h;
    } rows[] = {
        {Rect(0, 0, 6, 4), 0, RC_OK, 6, 4},
        {Rect(1, 0, 7, 4), 0, RC_NULL_OUTPUT, 0, 0},  // one past the right
        {Rect(0, 1, 6, 5), 0, RC_NULL_OUTPUT, 0, 0},  // one past the bottom
        {Rect(-1, 0, 2, 2), 0, RC_NULL_OUTPUT, 0, 0},
        {Rect(2, 2, 2, 3), 0, RC_GENERAL_FAILURE, 0, 0},  // no pixels
        {Rect(1, 1, 5, 3), 1, RC_OK, 2, 4},
        {Rect(1, 1, 5, 3), 2, RC_OK, 4, 2},
        {Rect(1, 1, 5, 3), 3, RC_OK, 2, 4},
        {Rect(1, 1, 5, 3), -1, RC_GENERAL_FAILURE, 0, 0},
        {Rect(1, 1, 5, 3), kNoTurn, RC_GENERAL_FAILURE, 0, 0},  // rotation code 0
        {Rect(1, 1, 5, 3), 4, RC_GENERAL_FAILURE, 0, 0},
        {Rect(1, 1, 7, 3), 1, RC_NULL_OUTPUT, 0, 0},
    };
    using Plain = uint32_t (CChromaCorrectCoef::*)(const char*, SRect&);
    using Turned = uint32_t (CChromaCorrectCoef::*)(const char*, SRect&, int);
    // The pointer types choose between the overloads with and without a rotation. The plain list
    // leaves out the nine-float writer, because that one fills pixels beyond the grid with neutral
    // records where the others refuse. With a rotation it refuses like the rest.
    const Plain plain[] = {&CChromaCorrectCoef::CompressTo3FloatsCoefFileByRegion,
                           &CChromaCorrectCoef::CompressTo9BytesCoefFileByRegion,
                           &CChromaCorrectCoef::CompressTo3BytesCoefFileByRegion};
    const Turned turned[] = {&CChromaCorrectCoef::CompressTo9FloatsCoefFileByRegion,
                             &CChromaCorrectCoef::CompressTo3FloatsCoefFileByRegion,
                             &CChromaCorrectCoef::CompressTo9BytesCoefFileByRegion,
                             &CChromaCorrectCoef::CompressTo3BytesCoefFileByRegion};
    const std::string path = Home("bounds.cof");
    for (const Row& r : rows) {
        const size_t writers = r.rotation == 0 ? 3 : 4;
        for (size_t k = 0; k < writers; ++k) {
            // Removes the file of the previous round, so that an empty read afterwards shows that
            // a refused writer left nothing behind.
            std::remove(path.c_str());
            // The writers take the rectangle by reference, so each one gets its own copy of the
            // table's value.
            SRect rc = r.rc;
            const int turn = r.rotation == kNoTurn ? 0 : r.rotation;
            const uint32_t got = r.rotation == 0 ? (g.*plain[k])(path.c_str(), rc)
                                                 : (g.*turned[k])(path.c_str(), rc, turn);
            EXPECT_EQ(got, r.result) << "writer " << k << " rotation " << r.rotation << " at "
                                     << r.rc.left << "," << r.rc.top;
            const std::string f = fenxtest::ReadFile(path);
            if (r.result != RC_OK) {
                EXPECT_TRUE(f.empty()) << "writer " << k;
                continue;
            }
            ASSERT_GE(f.size(), 24u);
            EXPECT_EQ(uint8_t(f[20]) | uint8_t(f[21]) << 8, r.w) << "writer " << k;
            EXPECT_EQ(uint8_t(f[22]) | uint8_t(f[23]) << 8, r.h) << "writer " << k;
        }
    }

    // A grid with a size but no storage: the writers refuse with 0x80000008,
    // the 9-byte whole-grid writer also when it is given a source.
    CCaliCoefBuf<S9FloatCoef> source;
    ASSERT_TRUE(source.AllocateCoef(6, 4));
    // From here on the grid reports 6 x 4 but has no pixels behind it.
    g.ClearBuffer();
    SRect all = Rect(0, 0, 6, 4);
    EXPECT_EQ(g.CompressTo3BytesCoefFileByRegion(path.c_str(), all), RC_GENERAL_FAILURE);
    EXPECT_EQ(g.CompressTo3FloatsCoefFile(path.c_str(), nullptr), RC_GENERAL_FAILURE);
    EXPECT_EQ(g.CompressTo9BytesCoefFile(path.c_str(), &source), RC_GENERAL_FAILURE);
    // The three-byte writer takes its pixels from the source and only the size from the grid, so
    // the released storage does not stop it. The nine-byte writer one line above refuses in the
    // same situation.
    EXPECT_EQ(g.CompressTo3BytesCoefFile(path.c_str(), &source), RC_OK);
}

TEST(CoefFiles, FilesMadeByPythonAreRead) {
    // Version 0, and bytes behind the end of the stream.
    const std::string body = FloatHex({0.25f, 0.5f, 0.75f, 0.1f, 0.2f, 0.3f});
    ASSERT_TRUE(fenxtest::WriteFile(Home("a.cof"), PythonFile(kId3F, 0, 2, 1, body, "deadbeef")));
    CChromaCorrectCoef g;
    // One column wider than the file, so that column 2 shows what an import does beyond the file's
    // edge: the pixel stays as it was.
    g.ChangeWidthHeight(3, 1);
    ASSERT_EQ(g.ImportFromCompressed3FloatsCoefFile(Home("a.cof").c_str()), RC_OK);
    // The three values of a record go to elements 0, 4 and 8, so 0.5 lands in element 4 of pixel
    // 0, and 0.3 in element 8 of pixel 1.
    EXPECT_FLOAT_EQ(g.GetParamComponent(4, 0, 0), 0.5f);
    EXPECT_FLOAT_EQ(g.GetParamComponent(8, 1, 0), 0.3f);
    EXPECT_FLOAT_EQ(g.GetParamComponent(0, 2, 0), 1.0f);  // beyond the file
    int w = 0, h = 0;
    // The size comes from the header, and version 0 is accepted here as well.
    EXPECT_EQ(g.GetWHFromCompressed3FloatsCoefFile(Home("a.cof").c_str(), w, h), RC_OK);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);

    // A 100 x 100 9-float file whose pixel (i, j) holds i + 100 j in element 0.
    ASSERT_TRUE(fenxtest::WriteFile(
        Home("big.cof"),
        PythonFileOf(
            kId9F, 1, 100, 100,
            "b''.join(struct.pack('<9f',i+100*j,0,0,0,1,0,0,0,1) for j in range(100) for i "
            "in range(100))")));
    CChromaCorrectCoef grid;
    grid.ChangeWidthHeight(50, 50);
    // The file's own pixel (0, 0) goes to the corner of the rectangle. With the limit, grid (19,
    // 19) takes file (9, 9), which holds 9 + 900 = 909, and (20, 20) stays neutral. Only the first
    // of the nine selectors is on, so only element 0 is stored.
    SRect rc = Rect(10, 10, 20, 20);
    ASSERT_EQ(grid.ImportFromCompressed9FloatsCoefFileByRegion(Home("big.cof").c_str(), rc, true,
                                                               true, false, false, false, false,
                                                               false, false, false, false),
              RC_OK);
    EXPECT_EQ(rc.right, 20);
    EXPECT_FLOAT_EQ(grid.GetParamComponent(0, 10, 10), 0.0f);
    EXPECT_FLOAT_EQ(grid.GetParamComponent(0, 19, 19), 909.0f);
    EXPECT_FLOAT_EQ(grid.GetParamComponent(0, 20, 20), 1.0f);
    // Reset because the call writes the area it covered back into the rectangle. Without the limit
    // the 100 x 100 file runs from (10, 10) to the grid's edge, so right and bottom come back as
    // 50, and grid (49, 49) takes file (39, 39) = 39 + 3900.
    rc = Rect(10, 10, 20, 20);
    ASSERT_EQ(grid.ImportFromCompressed9FloatsCoefFileByRegion(Home("big.cof").c_str(), rc, false,
                                                               true, false, false, false, false,
                                                               false, false, false, false),
              RC_OK);
    EXPECT_EQ(rc.right, 50);
    EXPECT_EQ(rc.bottom, 50);
    EXPECT_FLOAT_EQ(grid.GetParamComponent(0, 49, 49), 3939.0f);

    // Refused rectangles: a negative corner, and with the limit an empty one
    // (the first value at each bound); nothing is read.
    struct Refused {
        SRect rc;
        bool limit;
    } refused[] = {{Rect(-1, 0, 5, 5), false},
                   {Rect(0, -1, 5, 5), false},
                   {Rect(5, 5, 5, 9), true},
                   {Rect(5, 5, 9, 5), true}};
    // Each call gets a copy of the rectangle. A refused call must hand it back as it came,
    // although a successful one rewrites it.
    for (const Refused& r : refused) {
        SRect rc2 = r.rc;
        EXPECT_EQ(grid.ImportFromCompressed9FloatsCoefFileByRegion(Home("big.cof").c_str(), rc2,
                                                                   r.limit, true, true, true, true,
                                                                   true, true, true, true, true),
                  RC_NULL_OUTPUT)
            << r.rc.left << "," << r.rc.top << "," << r.rc.right << "," << r.rc.bottom;
        EXPECT_EQ(rc2.right, r.rc.right);
    }
    // The value of the last good import is still there after the four refusals.
    EXPECT_FLOAT_EQ(grid.GetParamComponent(0, 49, 49), 3939.0f);
}

// The readers that convert between kinds: from nine values to the diagonal
// the six others stay as they were; from three values the six are cleared.
// Bytes read as b / 255.
TEST(CoefFiles, ConvertingReadersKeepOrClearTheOffDiagonal) {
    const std::string kId9B = "1bd1f3ca70d59e4297bb9ba31f0c48d6";
    // Nine different values, none of them neutral, so each element shows by itself whether it was
    // kept, cleared or replaced.
    const S9FloatCoef before{{0.11f, 0.12f, 0.13f, 0.14f, 0.15f, 0.16f, 0.17f, 0.18f, 0.19f}};
    // Two of the readers take a second argument and do not fit the pointer type. Their rows hold a
    // null read, and the loop calls them by row number: row 0 reduces nine floats, row 2 expands
    // three.
    struct Row {
        const char* what;
        std::string file;
        uint32_t (CChromaCorrectCoef::*read)(const char*);
        float after[9];
    };
    // The byte bodies are chosen so that elements 0, 4 and 8 are 10, 50 and 90: in the nine-byte
    // record 0a 14 1e 28 32 3c 46 50 5a they stand first, fifth and ninth.
    const float k10 = 10.0f / 255, k50 = 50.0f / 255, k90 = 90.0f / 255;
    const Row rows[] = {
        {"nine floats to the diagonal",
         PythonFile(kId9F, 1, 1, 1,
                    FloatHex({0.25f, 0.3f, 0.35f, 0.4f, 0.5f, 0.45f, 0.55f, 0.6f, 0.75f})),
         nullptr,
         {0.25f, 0.12f, 0.13f, 0.14f, 0.5f, 0.16f, 0.17f, 0.18f, 0.75f}},
        {"nine bytes to the diagonal",
         PythonFile(kId9B, 1, 1, 1, "0a141e28323c46505a"),
         &CChromaCorrectCoef::ImportFromCompressed9BytesTo3FloatsCoefFile,
         {k10, 0.12f, 0.13f, 0.14f, k50, 0.16f, 0.17f, 0.18f, k90}},
        {"three floats to nine",
         PythonFile(kId3F, 1, 1, 1, FloatHex({0.2f, 0.4f, 0.6f})),
         nullptr,
         {0.2f, 0, 0, 0, 0.4f, 0, 0, 0, 0.6f}},
        {"three bytes to nine",
         PythonFile(kId3B, 1, 1, 1, "0a325a"),
         &CChromaCorrectCoef::ImportFromCompressed3BytesTo9FloatsCoefFile,
         {k10, 0, 0, 0, k50, 0, 0, 0, k90}},
    };
    for (size_t r = 0; r < sizeof rows / sizeof rows[0]; ++r) {
        const Row& row = rows[r];
        SCOPED_TRACE(row.what);
        const std::string path = Home("convert" + std::to_string(r) + ".cof");
        ASSERT_TRUE(fenxtest::WriteFile(path, row.file));
        CChromaCorrectCoef g;
        g.ChangeWidthHeight(1, 1);
        // A fresh copy for each row, since SetParam takes a pointer to a record that may be
        // changed, while before is const.
        S9FloatCoef p = before;
        g.SetParam(0, 0, &p);
        uint32_t rc;
        if (row.read != nullptr)
            rc = (g.*row.read)(path.c_str());
        else if (r == 0)
            rc = g.ImportFromCompressed9FloatsTo3FloatsCoefFile(path.c_str(), nullptr);
        else
            rc = g.ImportFromCompressed3FloatsTo9FloatsCoefFile(path.c_str(), nullptr);
        ASSERT_EQ(rc, RC_OK);
        for (int k = 0; k < 9; ++k)
            EXPECT_FLOAT_EQ(g.GetParamComponent(k, 0, 0), row.after[k]) << k;
        // A file of another kind is refused and changes nothing.
        const std::string other = Home("other" + std::to_string(r) + ".cof");
        // Readers of nine values get a three-byte file and readers of three get a nine-float file.
        // The latter has a body of one byte, so its identifier has to be what decides.
        ASSERT_TRUE(fenxtest::WriteFile(
            other, PythonFile(r < 2 ? kId3B : kId9F, 1, 1, 1, r < 2 ? "010203" : "00")));
        if (row.read != nullptr)
            rc = (g.*row.read)(other.c_str());
        else if (r == 0)
            rc = g.ImportFromCompressed9FloatsTo3FloatsCoefFile(other.c_str(), nullptr);
        else
            rc = g.ImportFromCompressed3FloatsTo9FloatsCoefFile(other.c_str(), nullptr);
        EXPECT_EQ(rc, 0xE0830010u);
        // The grid still holds the result of the good file read just before.
        EXPECT_FLOAT_EQ(g.GetParamComponent(0, 0, 0), row.after[0]);
    }
}

TEST(CoefFiles, WordFilesHeadersRoundTripsAndLz4Planes) {
    CCNewBrightCorrectCoef b;
    // Word files store the pixels in blocks of 256 x 128. 300 x 200 exceeds a block in both
    // directions and so needs 2 x 2 = 4 of them.
    ASSERT_EQ(b.AllocateCaliBuf(300, 200), RC_OK);
    Pattern(b, 300, 200);
    ASSERT_EQ(b.ExportToFile(Home("w3.cof").c_str()), RC_OK);
    const std::string file = fenxtest::ReadFile(Home("w3.cof"));
    EXPECT_EQ(Hex(file.substr(0, 16)), "7f5d5581305a5849b7659e3d63b728e8");
    // Six 32-bit numbers follow the identifier: a 1, then left, top, width, height and the number
    // of blocks, the last one at byte 36.
    const uint32_t fields[6] = {1, 0, 0, 300, 200, 4};
    for (int f = 0; f < 6; ++f) EXPECT_EQ(Le32(file, 16 + 4 * f), fields[f]) << f;

    // Plane 0 of the first block, as a legacy lz4 frame for the lz4 command.
    const size_t blocks = 168, data = 168 + 4 * 56;
    // The block entries start at byte 168 with 56 bytes each, so for four blocks the packed data
    // begins at 392. The packed length of plane 0 stands 20 bytes into its entry.
    const uint32_t plane0 = Le32(file, blocks + 20);
    // A legacy lz4 frame is four magic bytes, a block's packed length with the low byte first, and
    // the block. It carries no sizes or checksums of its own, so the raw block from the file can
    // be wrapped as it is.
    std::string frame("\x02\x21\x4c\x18", 4);
    for (int i = 0; i < 4; ++i) frame += char(plane0 >> (8 * i));
    frame += file.substr(data, plane0);
    ASSERT_TRUE(fenxtest::WriteFile(Home("p.lz4"), frame));
    std::string log;
    ASSERT_EQ(fenxtest::RunCommand(
                  "lz4 -d -f -q '" + Home("p.lz4") + "' '" + Home("p.raw") + "' 2>&1", &log),
              0)
        << log;
    const std::string plane = fenxtest::ReadFile(Home("p.raw"));
    // A plane holds one 16-bit word for each of the 256 x 128 pixels of a block, 65536 bytes
    // unpacked.
    ASSERT_EQ(plane.size(), 2u * 256 * 128);
    for (int y : {0, 5, 127})
        for (int x : {0, 9, 255}) {
            // Rows in a plane are 256 pixels long whatever the grid's width, with two bytes per
            // word, low byte first. Pixel (255, 127) must give 255 x 7 + 127 = 1912.
            const size_t i = size_t(y * 256 + x) * 2;
            EXPECT_EQ(uint16_t(uint8_t(plane[i]) | uint8_t(plane[i + 1]) << 8), x * 7 + y);
        }

    CCNewBrightCorrectCoef back;
    ASSERT_EQ(back.AllocateCaliBuf(300, 200), RC_OK);
    ASSERT_EQ(back.ImportFromFile(Home("w3.cof").c_str()), RC_OK);
    // Steps of 13 and 11 reach column 297 and row 195, so all four blocks are sampled.
    for (int y = 0; y < 200; y += 13)
        for (int x = 0; x < 300; x += 11) {
            const S3WordCoef p = b.GetParam(x, y), q = back.GetParam(x, y);
            ASSERT_EQ(std::memcmp(&p, &q, 6), 0) << x << "," << y;
        }

    // The first rectangle is exactly the block at the lower right, so it needs one entry although
    // it reaches past the 300 x 200 grid; the header keeps its full 256 x 128. The second crosses
    // column 256 and is split over two blocks.
    struct Row {
        SRect rc;
        uint32_t n;
    } rows[] = {{Rect(256, 128, 512, 256), 1}, {Rect(100, 0, 300, 10), 2}};
    for (const Row& r : rows) {
        ASSERT_EQ(b.ExportToFile(Home("r3.cof").c_str(), r.rc), RC_OK);
        const std::string f = fenxtest::ReadFile(Home("r3.cof"));
        EXPECT_EQ(Le32(f, 20), r.rc.left);
        EXPECT_EQ(Le32(f, 24), r.rc.top);
        EXPECT_EQ(Le32(f, 28), r.rc.right - r.rc.left);
        EXPECT_EQ(Le32(f, 32), r.rc.bottom - r.rc.top);
        EXPECT_EQ(Le32(f, 36), r.n);
    }
    // The last rectangle read at (0, 0) moves, read at its own corner goes back.
    CCNewBrightCorrectCoef moved;
    ASSERT_EQ(moved.AllocateCaliBuf(300, 200), RC_OK);
    // The file covers columns 100 to 299 and rows 0 to 9. Placed at (0, 0), its first pixel brings
    // 100 x 7 = 700 and its last, at (199, 9), brings 299 x 7 + 9 = 2102.
    ASSERT_EQ(moved.ImportFrom3WordFile(Home("r3.cof").c_str(), 0, 0), RC_OK);
    EXPECT_EQ(moved.GetParam(0, 0).coef[0], 100 * 7);
    EXPECT_EQ(moved.GetParam(199, 9).coef[0], 299 * 7 + 9);
    // Without the limit only the corner of the rectangle counts. Right and bottom go in as 0 and
    // come back as 100 + 200 = 300 and 10, the area covered.
    tagRECT tr{100, 0, 0, 0};
    ASSERT_EQ(moved.ImportFromFile(Home("r3.cof").c_str(), tr, false), RC_OK);
    EXPECT_EQ(tr.right, 300);
    EXPECT_EQ(tr.bottom, 10);
    EXPECT_EQ(moved.GetParam(299, 9).coef[0], 299 * 7 + 9);

    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(20, 20), RC_OK);
    ASSERT_EQ(c.ExportToFile(Home("w9.cof").c_str()), RC_OK);
    // The brightness set does not convert a nine-word file, it refuses it; the chroma set takes
    // the same file one line below.
    EXPECT_EQ(b.ImportFromFile(Home("w9.cof").c_str()), RC_BAD_IMAGE);
    EXPECT_EQ(c.ImportFromFile(Home("w9.cof").c_str()), RC_OK);
    // The word readers themselves take only their own kind.
    EXPECT_EQ(b.ImportFrom3WordFile(Home("w9.cof").c_str(), 0, 0), RC_BAD_IMAGE);
    EXPECT_EQ(c.ImportFrom9WordFile(Home("w3.cof").c_str(), 0, 0), RC_BAD_IMAGE);
    // The pattern is intact after both refusals: 5 x 7 + 5 = 40.
    EXPECT_EQ(b.GetParam(5, 5).coef[0], 5 * 7 + 5);
    // A word file into a grid without blocks changes nothing.
    CCNewBrightCorrectCoef empty;
    EXPECT_EQ(empty.ImportFromFile(Home("w3.cof").c_str()), RC_OK);
    EXPECT_EQ(empty.GetWidth(), 0);
    // Each word reader has its own code for a file that cannot be opened, so a caller that handles
    // missing files has to know both. A null path has a third one.
    EXPECT_EQ(b.ImportFrom3WordFile(Home("missing.cof").c_str(), 0, 0), RC_CALI_OPEN_3WORD);
    EXPECT_EQ(b.ImportFrom3WordFile(nullptr, 0, 0), RC_CALI_NULL_PTR);
    EXPECT_EQ(c.ImportFrom9WordFile(Home("missing.cof").c_str(), 0, 0), RC_CALI_CANNOT_OPEN);
}

TEST(CoefFiles, SetsThroughFloatFiles) {
    // 1.0 becomes 65535 in both sets, 0.5 becomes 32767 (brightness) and 32768 (chroma).
    ASSERT_TRUE(fenxtest::WriteFile(
        Home("f3.cof"),
        PythonFileOf(kId3F, 1, 100, 50,
                     "struct.pack('<3f',0.5,1,0.25)+struct.pack('<3f',1,1,0.25)*4999")));
    // The file is 100 x 50 and the set 64 x 64: columns beyond 63 are dropped, and rows 50 to 63
    // are beyond the file and stay at 65535.
    CCNewBrightCorrectCoef b;
    ASSERT_EQ(b.AllocateCaliBuf(64, 64), RC_OK);
    ASSERT_EQ(b.ImportFromFile(Home("f3.cof").c_str()), RC_OK);
    // 0.5 x 65535 = 32767.5 is cut to 32767 in this set, and 0.25 x 65535 = 16383.75 to 16383. The
    // chroma set adds 0.5 before cutting and gets 32768 from the same file.
    EXPECT_EQ(b.GetParam(0, 0).coef[0], 32767);
    EXPECT_EQ(b.GetParam(63, 49).coef[1], 65535);
    EXPECT_EQ(b.GetParam(63, 49).coef[2], 16383);
    EXPECT_EQ(b.GetParam(63, 50).coef[2], 65535);  // outside the file's rows
    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(64, 64), RC_OK);
    ASSERT_EQ(c.ImportFromCompressed3FloatsCoefFile(Home("f3.cof").c_str()), RC_OK);
    EXPECT_EQ(c.GetParam(0, 0, 0).coef[0], 32768);
    // Rectangle import with the red selector only: the rest is neutral.
    c.SetParam(5, 5, S9WordCoef{{1, 2, 3, 4, 5, 6, 7, 8, 9}});
    SRect rc = Rect(5, 5, 7, 7);
    ASSERT_EQ(c.ImportFromCompressed3FloatsCoefFileByRegion(Home("f3.cof").c_str(), rc, true, true,
                                                            false, false),
              RC_OK);
    const S9WordCoef p = c.GetParam(5, 5, 0);
    const uint16_t want[9] = {32768, 0, 0, 0, 65535, 0, 0, 0, 65535};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(p.coef[k], want[k]) << k;

    // Export and read back through each float and byte kind.
    CCNewChromaCorrectCoef src;
    ASSERT_EQ(src.AllocateCaliBuf(3, 2), RC_OK);
    // 13107 and 52428 are exactly 0.2 and 0.8 of 65535, so a word turned into a float and back has
    // to return the same number.
    src.SetParam(1, 1, S9WordCoef{{65535, 0, 0, 13107, 52428, 0, 0, 0, 65535}});
    ASSERT_EQ(src.CompressTo9FloatsCoefFile(Home("x9.cof").c_str(), nullptr), RC_OK);
    CCNewChromaCorrectCoef dst;
    ASSERT_EQ(dst.AllocateCaliBuf(3, 2), RC_OK);
    ASSERT_EQ(dst.ImportFromFile(Home("x9.cof").c_str()), RC_OK);
    const S9WordCoef sp = src.GetParam(1, 1, 0), dp = dst.GetParam(1, 1, 0);
    EXPECT_TRUE(std::memcmp(&sp, &dp, 18) == 0);
    ASSERT_EQ(src.CompressTo9BytesCoefFile(Home("x9b.cof").c_str(), nullptr), RC_OK);
    // 13107 / 65535 = 0.2 is the byte 51, which reads back as 51 / 255 = 0.2.
    EXPECT_EQ(InflatedBody(Home("x9b.cof")).substr(4 * 18, 18), "ff000033cc000000ff");
}

// The peak resident memory of this process in MiB since the last reset
// (Linux), -1 when it cannot be read.
void ResetPeakMemory() {
    // On Linux, writing 5 to this file sets the peak resident size of the process back to its
    // present size.
    std::ofstream("/proc/self/clear_refs") << "5";
}
// VmHWM is the peak resident size in kB. The number follows the six characters of the label, and
// std::stol skips the spaces before it.
long PeakMemoryMiB() {
    std::ifstream f("/proc/self/status");
    std::string line;
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    return -1;
}

// A file whose header promises far more pixels than the grid takes: only the
// grid's part of the body is kept, so memory follows the grid, not the
// header (the old reader held the whole 300 MB body).
TEST(CoefFiles, CompressedReadersKeepOnlyWhatTheGridTakes) {
    // 5000 x 5000 records of 12 bytes make a body of 300 million bytes. Two records carry values
    // and the rest is zero, so the file itself stays small.
    ASSERT_TRUE(fenxtest::WriteFile(
        Home("huge.cof"),
        PythonFileOf(kId3F, 1, 5000, 5000,
                     "struct.pack('<3f',0.5,0.25,0.125)*2+bytes(5000*5000*12-24)")));
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(5, 4);
    ResetPeakMemory();
    const long before = PeakMemoryMiB();
    // Where the figure cannot be read, the test stops here and does not compare against -1.
    ASSERT_GE(before, 0);
    ASSERT_EQ(g.ImportFromCompressed3FloatsCoefFile(Home("huge.cof").c_str()), RC_OK);
    // The whole body would take about 286 MiB, so a margin of 64 MiB leaves room for other
    // allocations and still catches a reader that keeps all of it.
    EXPECT_LT(PeakMemoryMiB() - before, 64) << "memory sized by the header";
    EXPECT_FLOAT_EQ(g.GetParamComponent(4, 0, 0), 0.25f);
    EXPECT_FLOAT_EQ(g.GetParamComponent(8, 1, 0), 0.125f);
    // Pixel 2 of the file is all zero, unlike a neutral pixel, so the 0 proves that the file's
    // zeros were stored.
    EXPECT_FLOAT_EQ(g.GetParamComponent(0, 2, 0), 0.0f);
    SRect rc = Rect(3, 2, 5, 4);
    // The peak only grows until it is reset. Without this, the first import would count in the
    // measurement of the second.
    ResetPeakMemory();
    ASSERT_EQ(g.ImportFromCompressed3FloatsCoefFileByRegion(Home("huge.cof").c_str(), rc, false,
                                                            true, true, true),
              RC_OK);
    EXPECT_LT(PeakMemoryMiB() - before, 64) << "memory sized by the header";
    // Without the limit the file is cut by the 5 x 4 grid alone, which leaves 2 x 2 pixels from
    // (3, 2).
    EXPECT_EQ(rc.right, 5);
    EXPECT_EQ(rc.bottom, 4);
    EXPECT_FLOAT_EQ(g.GetParamComponent(0, 3, 2), 0.5f);

    // Rows wider than the grid: each grid row takes the start of its file row.
    ASSERT_TRUE(fenxtest::WriteFile(
        Home("wide.cof"),
        PythonFileOf(kId9F, 1, 70, 3,
                     "b''.join(struct.pack('<9f',i+100*j,0,0,0,1,0,0,0,1) for j in range(3) for i "
                     "in range(70))")));
    CChromaCorrectCoef w;
    // Narrower than the file's 70 columns and two rows higher. The reader has to skip 66 records
    // after each row: grid (3, 2) is 3 + 200 = 203, while without the skip it would take record 11
    // of file row 0.
    w.ChangeWidthHeight(4, 5);
    ASSERT_EQ(w.ImportFromCompressed9FloatsCoefFile(Home("wide.cof").c_str()), RC_OK);
    EXPECT_FLOAT_EQ(w.GetParamComponent(0, 3, 2), 203.0f);
    EXPECT_FLOAT_EQ(w.GetParamComponent(0, 1, 1), 101.0f);
    EXPECT_FLOAT_EQ(w.GetParamComponent(0, 0, 3), 1.0f);  // below the file

    // A header no grid can hold is refused before its body is read; a body
    // one record short or one record long is refused.
    struct Row {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"65535 x 65535", PythonFileOf(kId9F, 1, 65535, 65535, "bytes(36*64)")},
        {"one record short", PythonFileOf(kId3F, 1, 3, 2, "bytes(12*5)")},
        {"one record long", PythonFileOf(kId3F, 1, 3, 2, "bytes(12*7)")},
        // Every record inflates, but the stream stops before its Adler-32.
        {"stream without its end",
         [] {
             const std::string f = PythonFileOf(kId3F, 1, 3, 2, "bytes(12*6)");
             // The last four bytes of a zlib stream are the Adler-32 of the unpacked data.
             return f.substr(0, f.size() - 4);
         }()},
        {"nothing after the header", PythonFileOf(kId3F, 1, 3, 2, "bytes(12*6)").substr(0, 24)},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(fenxtest::WriteFile(Home("bad.cof"), r.bytes));
        CChromaCorrectCoef grid;
        grid.ChangeWidthHeight(2, 2);
        const std::string id = r.bytes.substr(0, 16);
        // The identifier at the front of the bytes picks the matching reader, so that none of the
        // rows fails merely because its kind is wrong.
        const uint32_t rc = id == FromHex(kId9F)
                                ? grid.ImportFromCompressed9FloatsCoefFile(Home("bad.cof").c_str())
                                : grid.ImportFromCompressed3FloatsCoefFile(Home("bad.cof").c_str());
        EXPECT_EQ(rc, RC_GENERAL_FAILURE) << r.name;
        // The bodies are zeros, so a record stored before the failure was noticed would turn this
        // 1.0 into 0.
        EXPECT_FLOAT_EQ(grid.GetParamComponent(0, 0, 0), 1.0f) << r.name;
    }
}

TEST(CoefFiles, TextFilesWrittenAndRead) {
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(6, 8);
    // Pixels that are neutral are left out, so an untouched grid yields only the tag and the two
    // size lines.
    ASSERT_EQ(g.SaveToTxtFile(Home("n.txt").c_str(), nullptr), RC_OK);
    EXPECT_EQ(fenxtest::ReadFile(Home("n.txt")), "[T9COEF20]\nwidth=6\nheight=8\n");
    const S9FloatCoef p = Coef(1.0f, 0.25f);
    g.SetParam(3, 5, &p);
    ASSERT_EQ(g.SaveToTxtFile(Home("t.txt").c_str(), nullptr), RC_OK);
    EXPECT_EQ(fenxtest::ReadFile(Home("t.txt")),
              "[T9COEF20]\nwidth=6\nheight=8\n    3,     5, 1.00000, 0.25000, 0.00000, 0.00000, "
              "1.00000, 0.00000, 0.00000, 0.00000, 1.00000\n");
    SRect rc = Rect(2, 4, 5, 6);
    // The written positions count from the corner of the rectangle: pixel (3, 5) in a rectangle
    // starting at (2, 4) becomes (1, 1), and the size lines give the rectangle's 3 x 2.
    ASSERT_EQ(g.SaveToTxtFileByRegion(Home("r.txt").c_str(), rc), RC_OK);
    EXPECT_EQ(fenxtest::ReadFile(Home("r.txt")),
              "[T9COEF20]\nwidth=3\nheight=2\n    1,     1, 1.00000, 0.25000, 0.00000, 0.00000, "
              "1.00000, 0.00000, 0.00000, 0.00000, 1.00000\n");

    // Tag line with a carriage return; read back at an offset.
    ASSERT_TRUE(fenxtest::WriteFile(
        Home("cr.txt"), "[T9COEF20]\r\nwidth=2\r\nheight=1\r\n1,0,0.5,0,0,0,0.5,0,0,0,0.5\r\n"));
    CChromaCorrectCoef r;
    r.ChangeWidthHeight(4, 4);
    // The size from the file, 2 x 1, is read first and then handed to the import. File pixel (1,
    // 0) placed at (2, 3) lands at (3, 3).
    int w = 1, h = 1;
    ASSERT_EQ(r.GetWHFromUVCoefFile(nullptr, Home("cr.txt").c_str(), w, h), RC_OK);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    ASSERT_EQ(r.ImportFromVUCoefFile(Home("cr.txt").c_str(), 2, 3, w, h, false), RC_OK);
    EXPECT_FLOAT_EQ(r.GetParamComponent(0, 3, 3), 0.5f);
    // VU30 size from the largest x and y.
    ASSERT_TRUE(fenxtest::WriteFile(Home("vu.txt"),
                                    "[VU30]\n99,0,1,0,0,0,1,0,0,0,1\n0,49,1,0,0,0,1,0,0,0,1\n"));
    w = h = 1;
    // This kind has no size lines. The largest x is 99 and the largest y is 49, found on different
    // lines, and one more than each gives 100 x 50.
    ASSERT_EQ(r.GetWHFromUVCoefFile(nullptr, Home("vu.txt").c_str(), w, h), RC_OK);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    // Plain file: row 2, column 3 lands at (2, 1).
    ASSERT_TRUE(fenxtest::WriteFile(Home("p.txt"), "2,3,0.5,0,0,0,0.5,0,0,0,0.5\n"));
    // Plain files count from 1 and name the row first. The size comes back as 3 x 2, the largest
    // column and row found.
    ASSERT_EQ(r.ImportFromTxtCoefFile(Home("p.txt").c_str(), 0, 0, w, h, false), RC_OK);
    EXPECT_FLOAT_EQ(r.GetParamComponent(0, 2, 1), 0.5f);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    ASSERT_TRUE(fenxtest::WriteFile(Home("bad.txt"), "[T9COEF30]\n"));
    EXPECT_EQ(r.ImportFromVUCoefFile(Home("bad.txt").c_str(), 0, 0, w, h, false), RC_CALI_NO_TAG);
    // Size lines: a size no grid has makes the file unusable; white space
    // and a plus sign before the digits and text after them are taken.
    struct SizeRow {
        const char* lines;
        uint32_t rc;
        int w, h;
    } sizes[] = {
        {"width=4\nheight=-7\n", RC_CALI_NO_TAG, 0, 0},
        {"width=-1\nheight=2\n", RC_CALI_NO_TAG, 0, 0},
        {"width=4\nheight=99999999999\n", RC_CALI_NO_TAG, 0, 0},
        {"width= +4\nheight=\t2 pixels\n", RC_OK, 4, 2},
        {"width=-0\nheight=3\n", RC_OK, 0, 3},
        {"breadth=4\nheight=x\n", RC_OK, 9, 9},  // no size read: the caller's stay
    };
    for (const SizeRow& z : sizes) {
        ASSERT_TRUE(fenxtest::WriteFile(Home("size.txt"), std::string("[T9COEF20]\n") + z.lines +
                                                              "1,1,0.5,0,0,0,0.5,0,0,0,0.5\n"));
        // The 9 stands for the caller's own value; it differs from the sizes in the files and so
        // shows whether the call wrote anything.
        w = h = 9;
        EXPECT_EQ(r.GetWHFromUVCoefFile(nullptr, Home("size.txt").c_str(), w, h), z.rc) << z.lines;
        // The sizes are compared only after success; for a refused file this test asks nothing
        // about them.
        if (z.rc == RC_OK) {
            EXPECT_EQ(w, z.w) << z.lines;
            EXPECT_EQ(h, z.h) << z.lines;
        }
        w = h = 9;
        // The import has to judge the size lines as the size reader does, so the same table serves
        // both.
        EXPECT_EQ(r.ImportFromVUCoefFile(Home("size.txt").c_str(), 0, 0, w, h, false), z.rc)
            << z.lines;
    }

    SVUParamPoint v{0, 0, {0.8f, 0, 0, 0.4f, 1, 0, 0, 0, -0.2f}};
    // Elements 0 and 3 share a column and sum to 1.2, so both are divided by it: 0.8 / 1.2 =
    // 0.6667 and 0.4 / 1.2 = 0.3333. The negative element 8 becomes 0.
    r.ResetOutliers(v);
    EXPECT_NEAR(v.coef[0], 0.6667f, 1e-4);
    EXPECT_NEAR(v.coef[3], 0.3333f, 1e-4);
    EXPECT_FLOAT_EQ(v.coef[8], 0.0f);

    // The rectangle rule: element 0 with 0.3 and 0.2 in its column stores 0.5.
    ASSERT_TRUE(fenxtest::WriteFile(Home("e.txt"), "[T9COEF10]\n0,0,0.7,0,0,0,1,0,0,0,1\n"));
    CChromaCorrectCoef t;
    t.ChangeWidthHeight(2, 2);
    // Elements 3 and 6 take 0.5 of the column, which leaves 0.5 for the 0.7 in the file. The 0.1
    // that element 0 held does not count, since it is being replaced.
    S9FloatCoef target{{0.1f, 0, 0, 0.3f, 1, 0, 0.2f, 0, 1}};
    t.SetParam(1, 1, &target);
    SRect one = Rect(1, 1, 2, 2);
    ASSERT_EQ(t.ImportFromVUCoefFileByRegion(Home("e.txt").c_str(), one, true, true, false, false,
                                             false, false, false, false, false, false),
              RC_OK);
    EXPECT_FLOAT_EQ(t.GetParamComponent(0, 1, 1), 0.5f);

    // A placed import near the right edge writes ten columns.
    ASSERT_TRUE(fenxtest::WriteFile(Home("wide.txt"),
                                    "[T9COEF20]\nwidth=40\nheight=1\n39,0,0.5,0,0,0,1,0,0,0,1\n"));
    CCNewBrightCorrectCoef b;
    ASSERT_EQ(b.AllocateCaliBuf(64, 4), RC_OK);
    w = h = 1;
    // The set is 64 wide, so from column 54 only 10 of the file's 40 columns fit, and the width
    // comes back as that part.
    ASSERT_EQ(b.ImportFromVUCoefFile(Home("wide.txt").c_str(), 54, 0, w, h, false), RC_OK);
    EXPECT_EQ(w, 10);
    // Column 53 lies just left of the placed area and must stay neutral.
    EXPECT_EQ(b.GetParam(53, 0).coef[0], 65535);
}

TEST(CoefFiles, OutliersAndTheRectangleRuleOfTextReads) {
    // Each row: elements 0, 3 and 6 (one column group) in and out, by hand.
    struct Row {
        float in[3], out[3];
    } rows[] = {
        {{0.8f, 0.4f, 0.0f}, {0.8f / 1.2f, 0.4f / 1.2f, 0.0f}},
        {{-0.2f, 0.000009f, 0.00001f}, {0.0f, 0.0f, 0.00001f}},      // below 0.00001: 0
        {{1.00002f, 0.5f, 0.0f}, {1.0f / 1.5f, 0.5f / 1.5f, 0.0f}},  // clamped to 1 first
        {{1.000005f, 0.0f, 0.0f}, {1.000005f, 0.0f, 0.0f}},          // not above 1.00001
        {{0.5f, 0.500005f, 0.0f}, {0.5f, 0.500005f, 0.0f}},          // sum 1.000005 kept
        {{0.5f, 0.50005f, 0.0f}, {0.5f / 1.00005f, 0.50005f / 1.00005f, 0.0f}},
    };
    CChromaCorrectCoef g;
    for (const Row& r : rows) {
        SVUParamPoint p{0, 0, {r.in[0], 0, 0, r.in[1], 0, 0, r.in[2], 0, 0}};
        g.ResetOutliers(p);
        // The comparison accepts four representable steps. 1.000005 lies about 42 steps above 1,
        // so the rows for values that are kept really tell them from clamped ones.
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(p.coef[3 * i], r.out[i]) << r.in[0] << " " << i;
    }

    // Rectangle reads with the limit: the selected elements are stored in the
    // order 0, 4, 8, 1, 2, 3, 5, 6, 7, each kept within what its column group
    // leaves (worked by hand).
    ASSERT_TRUE(fenxtest::WriteFile(Home("rule.txt"),
                                    "[T9COEF20]\nwidth=1\nheight=1\n"
                                    "0, 0, 0.7, 0.4, 0, 0, 0.5, 0, 0, 0, 1\n"));
    CChromaCorrectCoef t;
    t.ChangeWidthHeight(2, 2);
    // Fills the column beside element 0 of pixel (0, 0) only. Pixel (1, 1), used further down,
    // keeps its neutral start.
    t.SetParamComponent(3, 0, 0, 0.3f);
    t.SetParamComponent(6, 0, 0, 0.2f);
    SRect rc = Rect(0, 0, 1, 1);
    // Element 0 alone: 0.7 with 0.3 + 0.2 beside it becomes 0.5.
    ASSERT_EQ(t.ImportFromVUCoefFileByRegion(Home("rule.txt").c_str(), rc, true, true, false, false,
                                             false, false, false, false, false, false),
              RC_OK);
    EXPECT_FLOAT_EQ(t.GetParamComponent(0, 0, 0), 0.5f);
    // Elements 1 and 4: 4 goes first (0.5), then 1 fits beside it (0.4);
    // taking 1 first would meet the old 1.0 of element 4 and store 0.
    rc = Rect(1, 1, 2, 2);
    ASSERT_EQ(t.ImportFromVUCoefFileByRegion(Home("rule.txt").c_str(), rc, true, false, true, false,
                                             false, true, false, false, false, false),
              RC_OK);
    EXPECT_FLOAT_EQ(t.GetParamComponent(4, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(t.GetParamComponent(1, 1, 1), 0.4f);
    // The file offers 0.7 for element 0, but its selector is off in this call, so the neutral
    // value stays.
    EXPECT_FLOAT_EQ(t.GetParamComponent(0, 1, 1), 1.0f);
}

TEST(CoefFiles, ParameterFilesThroughTheKindDispatch) {
    // A 2 x 1 parameter file with gains 0.5, 0.25, 0.75 at pixel 1: the
    // brightness set truncates f x 65535, the chroma set adds 0.5 first.
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(2, 1);
    S9FloatCoef a = {{0.5f, 0, 0, 0, 0.25f, 0, 0, 0, 0.75f}};
    g.SetParam(1, 0, &a);
    ASSERT_EQ(g.SaveToFile(Home("param.dat").c_str()), RC_OK);

    CCNewBrightCorrectCoef b;
    // One pixel wider than the file, to show that the pixel beyond it is not touched.
    ASSERT_EQ(b.AllocateCaliBuf(3, 1), RC_OK);
    ASSERT_EQ(b.ImportFromFile(Home("param.dat").c_str()), RC_OK);
    // The products are 32767.5, 16383.75 and 49151.25, cut here. With 0.5 added first, the chroma
    // set gets 32768 and 16384, while the third stays 49151.
    const uint16_t wantB[3] = {32767, 16383, 49151};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(b.GetParam(1, 0).coef[k], wantB[k]) << k;
    EXPECT_EQ(b.GetParam(0, 0).coef[0], 65535);
    EXPECT_EQ(b.GetParam(2, 0).coef[0], 65535);  // beyond the file

    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(2, 1), RC_OK);
    ASSERT_EQ(c.ImportFromFile(Home("param.dat").c_str()), RC_OK);
    EXPECT_EQ(c.GetParam(1, 0, 0).coef[0], 32768);
    EXPECT_EQ(c.GetParam(1, 0, 0).coef[4], 16384);
    EXPECT_EQ(c.GetParam(1, 0, 0).coef[8], 49151);

    // A cut parameter file is refused and changes nothing.
    const std::string whole = fenxtest::ReadFile(Home("param.dat"));
    // One missing byte at the end is enough to refuse the file, so the pixels may not be stored
    // while the reading is still going on.
    ASSERT_TRUE(fenxtest::WriteFile(Home("cut.dat"), whole.substr(0, whole.size() - 1)));
    CCNewBrightCorrectCoef keep;
    ASSERT_EQ(keep.AllocateCaliBuf(2, 1), RC_OK);
    EXPECT_EQ(keep.ImportFromFile(Home("cut.dat").c_str()), RC_BAD_IMAGE);
    EXPECT_EQ(keep.GetParam(1, 0).coef[0], 65535);
}

TEST(CoefFiles, MalformedFilesLeaveTheSetUnchanged) {
    // Well-formed files written by the suite, then cut or altered.
    CCNewBrightCorrectCoef b;
    ASSERT_EQ(b.AllocateCaliBuf(300, 200), RC_OK);
    Pattern(b, 300, 200);
    ASSERT_EQ(b.ExportToFile(Home("good3.cof").c_str()), RC_OK);
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(30, 20);
    ASSERT_EQ(g.CompressTo3FloatsCoefFile(Home("good3f.cof").c_str(), nullptr), RC_OK);
    ASSERT_EQ(g.CompressTo9FloatsCoefFile(Home("good9f.cof").c_str(), nullptr), RC_OK);
    const std::string word = fenxtest::ReadFile(Home("good3.cof"));
    const std::string fl = fenxtest::ReadFile(Home("good3f.cof"));
    // Overwrites bytes in place and keeps the length, so the altered file differs in one field
    // only. Replacements that contain zero bytes need a std::string with an explicit length, as a
    // plain literal would end at the first zero.
    auto with = [](std::string s, size_t at, const std::string& bytes) {
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    // Word files are altered at byte 36, the number of blocks, and at 168 + 20, the packed length
    // of the first plane; float files at 16, the version, and at 20, the size. Damage in a float
    // file's stream or size gives RC_GENERAL_FAILURE, damage in its identifier, version or header
    // length RC_BAD_IMAGE.
    struct Row {
        const char* name;
        std::string bytes;
        uint32_t rc;
    } rows[] = {
        {"word file cut in its blocks", word.substr(0, word.size() - 100), RC_BAD_IMAGE},
        {"word file cut in its header", word.substr(0, 100), RC_BAD_IMAGE},
        {"word file with a huge block count", with(word, 36, std::string("\xff\xff\xff\x0f", 4)),
         RC_BAD_IMAGE},
        {"word file with a wrong plane length", with(word, 168 + 20, std::string("\x05\0\0\0", 4)),
         RC_BAD_IMAGE},
        {"float file cut in its stream", fl.substr(0, fl.size() - 5), RC_GENERAL_FAILURE},
        {"float file cut in its header", fl.substr(0, 20), RC_BAD_IMAGE},
        {"float file of header only", fl.substr(0, 24), RC_GENERAL_FAILURE},
        {"float file with an oversized size", with(fl, 20, "\xff\xff\xff\xff"), RC_GENERAL_FAILURE},
        {"float file of version 2", with(fl, 16, std::string("\x02", 1)), RC_BAD_IMAGE},
        {"unknown kind", with(fl, 0, "XXXX"), RC_BAD_IMAGE},
        {"9-float file for the brightness set", fenxtest::ReadFile(Home("good9f.cof")),
         RC_BAD_IMAGE},
        {"short identifier", "abc", RC_BAD_IMAGE},
    };
    CCNewBrightCorrectCoef fresh;
    ASSERT_EQ(fresh.AllocateCaliBuf(300, 200), RC_OK);
    for (const Row& r : rows) {
        ASSERT_TRUE(fenxtest::WriteFile(Home("bad.cof"), r.bytes));
        CCNewBrightCorrectCoef set;
        ASSERT_EQ(set.AllocateCaliBuf(300, 200), RC_OK);
        // 111, 222, 333 differ from both the neutral words and the pattern, so a single block or
        // pixel that got through would show.
        set.SetParam(0, 0, 300, 200, S3WordCoef{{111, 222, 333}});
        EXPECT_EQ(set.ImportFromFile(Home("bad.cof").c_str()), r.rc) << r.name;
        tagRECT tr{0, 0, 300, 200};
        // The same bytes go through the rectangle import as well. Only its effect on the set is
        // checked, by the loop below, which covers both calls.
        set.ImportFromFile(Home("bad.cof").c_str(), tr, true);
        for (int y = 0; y < 200; y += 37)
            for (int x = 0; x < 300; x += 41) {
                const S3WordCoef p = set.GetParam(x, y);
                ASSERT_TRUE(p.coef[0] == 111 && p.coef[1] == 222 && p.coef[2] == 333)
                    << r.name << " at " << x << "," << y;
            }
    }
    // The float grid's readers refuse the same way.
    CChromaCorrectCoef grid;
    grid.ChangeWidthHeight(2, 2);
    ASSERT_TRUE(fenxtest::WriteFile(Home("bad.cof"), fl.substr(0, fl.size() - 5)));
    EXPECT_EQ(grid.ImportFromCompressed3FloatsCoefFile(Home("bad.cof").c_str()),
              RC_GENERAL_FAILURE);
    // A good file of the other float kind is refused by its identifier; three floats are not
    // widened to nine by this reader.
    EXPECT_EQ(grid.ImportFromCompressed9FloatsCoefFile(Home("good3f.cof").c_str()), RC_BAD_IMAGE);
    EXPECT_EQ(grid.ImportFromCompressed9FloatsCoefFile(Home("missing.cof").c_str()),
              RC_CALI_CANNOT_OPEN);
}

TEST(CoefFiles, FailedSavesKeepThePreviousFile) {
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(2, 2);
    // Writes the file that the next two checks compare with; the refused writer is given the same
    // path.
    ASSERT_EQ(g.CompressTo9FloatsCoefFile(Home("keep.cof").c_str(), nullptr), RC_OK);
    const std::string before = fenxtest::ReadFile(Home("keep.cof"));
    // A rectangle that cannot be written leaves the file alone.
    SRect bad = Rect(0, 0, 3, 3);
    // 3 x 3 does not fit the 2 x 2 grid. The bounds have to be checked before the target file is
    // opened, or the earlier content would be gone.
    EXPECT_EQ(g.CompressTo3BytesCoefFileByRegion(Home("keep.cof").c_str(), bad), RC_NULL_OUTPUT);
    EXPECT_EQ(fenxtest::ReadFile(Home("keep.cof")), before);
    // A folder that cannot be written to.
    EXPECT_EQ(g.CompressTo9FloatsCoefFile((Home("no/such/dir") + "/x.cof").c_str(), nullptr),
              RC_CALI_CANNOT_OPEN);
    CCNewBrightCorrectCoef b;
    // This set has no blocks at all, yet the two failures are told apart by their codes: a path
    // that cannot be opened and no path.
    EXPECT_EQ(b.ExportToFile((Home("no/such/dir") + "/x.cof").c_str()), RC_CALI_CANNOT_OPEN);
    EXPECT_EQ(b.ExportToFile(nullptr), RC_CALI_NULL_PTR);
}

namespace {
// Counts the callbacks and can cancel at a chosen question, counted from 0. With cancelAt at -1 it
// does not cancel, since asked starts at 0 and only grows. The result starts at 1, so the value 0
// can only come from a reported success.
struct Watch : IProgressNotify {
    int begun = 0, progress = 0, asked = 0, finished = 0;
    int cancelAt = -1;
    uint64_t result = 1;
    void OnStart(uint32_t, uint32_t) override { ++begun; }
    std::vector<float> values;
    void OnProgress(uint32_t, uint32_t, int, float v) override {
        ++progress;
        values.push_back(v);
    }
    uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override {
        // The count goes up after the comparison, so cancelAt = 1 stops at the second question.
        return asked++ == cancelAt ? 1u : 0u;
    }
    void OnFinish(uint32_t, uint32_t, uint64_t r, int, int) override {
        ++finished;
        result = r;
    }
};
}  // namespace

TEST(CoefFiles, TextFilesWithAWatcher) {
    // Fewer than 100 pixels: progress on every line.
    ASSERT_TRUE(fenxtest::WriteFile(Home("vu.txt"),
                                    "[VU30]\n0,0,1,0,0,0,1,0,0,0,1\n1,0,1,0,0,0,1,0,0,0,1\n"
                                    "2,0,1,0,0,0,1,0,0,0,1\n"));
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(3, 1);
    Watch w;
    SProgressWatcherEx2 rec;
    rec.pNotify = &w;
    int width = 1, height = 1;
    ASSERT_EQ(g.GetWHFromUVCoefFile(&rec, Home("vu.txt").c_str(), width, height), RC_OK);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(w.begun, 1);
    // One report for each of the three pixel lines; the tag line does not count.
    EXPECT_EQ(w.progress, 3);
    EXPECT_EQ(w.finished, 1);
    EXPECT_EQ(w.result, 0u);
    // A cancel at the second line stops the reading.
    Watch c;
    c.cancelAt = 1;
    rec.pNotify = &c;
    EXPECT_EQ(g.ImportFromVUCoefFile(&rec, Home("vu.txt").c_str(), 0, 0, width, height, false),
              RC_GENERAL_FAILURE);
    EXPECT_EQ(c.result, RC_GENERAL_FAILURE);
    // This overload requires a watcher: a null one is refused with the same code as a cancelled
    // reading.
    EXPECT_EQ(g.ImportFromVUCoefFile(nullptr, Home("vu.txt").c_str(), 0, 0, width, height, false),
              RC_GENERAL_FAILURE);

    // The writer: a cancelled save keeps the previous file.
    const S9FloatCoef p = Coef(0.5f, 0.5f);
    g.SetParam(1, 0, &p);
    Watch s;
    rec.pNotify = &s;
    ASSERT_EQ(g.SaveToTxtFile(&rec, Home("out.txt").c_str(), nullptr), RC_OK);
    EXPECT_EQ(s.begun, 1);
    EXPECT_EQ(s.result, 0u);
    const std::string saved = fenxtest::ReadFile(Home("out.txt"));
    EXPECT_NE(saved.find("    1,     0, 0.50000, 0.50000"), std::string::npos);
    Watch stop;
    // Cancels at the first question. The file of the successful save must survive, so the writer
    // may not replace it before it has finished.
    stop.cancelAt = 0;
    rec.pNotify = &stop;
    EXPECT_EQ(g.SaveToTxtFile(&rec, Home("out.txt").c_str(), nullptr), RC_GENERAL_FAILURE);
    EXPECT_EQ(fenxtest::ReadFile(Home("out.txt")), saved);
    // Given no watcher, the writer fails with only the tag and size lines in the file; the pixel
    // at (1, 0) is missing from it.
    EXPECT_EQ(g.SaveToTxtFile(nullptr, Home("head.txt").c_str(), nullptr), RC_GENERAL_FAILURE);
    EXPECT_EQ(fenxtest::ReadFile(Home("head.txt")), "[T9COEF20]\nwidth=3\nheight=1\n");
}

// The text region imports of a word set report to the watcher recorded
// before them as the placed import does: the size scan from 0 to 50, the
// reading from 50 to 100, one begin and one end. The watcher serves that
// call only.
TEST(CoefFiles, TextRegionImportsReportToTheRecordedWatcher) {
    // Three pixels in a row, in each kind: the tagged x, y from 0, the
    // plain row, column from 1.
    ASSERT_TRUE(fenxtest::WriteFile(Home("rv.txt"),
                                    "[VU30]\n0,0,0.5,0,0,0,1,0,0,0,1\n1,0,0.5,0,0,0,1,0,0,0,1\n"
                                    "2,0,0.5,0,0,0,1,0,0,0,1\n"));
    ASSERT_TRUE(fenxtest::WriteFile(Home("rp.txt"),
                                    "1,1,0.5,0,0,0,1,0,0,0,1\n1,2,0.5,0,0,0,1,0,0,0,1\n"
                                    "1,3,0.5,0,0,0,1,0,0,0,1\n"));
    // Size scan: line i of a file known so far as i + 1 pixels gives
    // 50 * i / (i + 1) per cent; reading: 50 + 50 * i / 3.
    const std::vector<float> want = {0.0f, 0.25f, 1.0f / 3, 0.5f, 2.0f / 3, 5.0f / 6};
    // Four combinations, since the tagged and the plain import each have a way with and without
    // the limit, and all of them must report alike.
    for (bool plain : {false, true})
        for (bool limit : {false, true}) {
            const std::string what =
                std::string(plain ? "plain" : "tagged") + (limit ? ", limited" : ", placed");
            // The second set imports the same file without a watcher and serves as the reference
            // for the pixels.
            CCNewChromaCorrectCoef set, silent;
            ASSERT_EQ(set.AllocateCaliBuf(8, 4), RC_OK);
            ASSERT_EQ(silent.AllocateCaliBuf(8, 4), RC_OK);
            Watch w;
            SProgressWatcherEx2 rec;
            rec.opKind = 7;
            rec.pNotify = &w;
            // Recorded on the set ahead of the call, because the region imports have no argument
            // for a watcher.
            set.SetpWatcherInfo(&rec);
            // Hides the difference between the two imports, so the checks below are written once.
            // All nine elements are selected.
            auto import = [&](CCNewChromaCorrectCoef& into, SRect& rc) {
                const char* path = plain ? "rp.txt" : "rv.txt";
                return plain ? into.ImportFromTxtFileCoefFileByRegion(Home(path).c_str(), rc, limit,
                                                                      true, true, true, true, true,
                                                                      true, true, true, true)
                             : into.ImportFromVUCoefFileByRegion(Home(path).c_str(), rc, limit,
                                                                 true, true, true, true, true, true,
                                                                 true, true, true);
            };
            // 4 x 2 pixels, larger than the 3 x 1 of the file, so with and without the limit the
            // covered area comes back as (2, 1)-(5, 2).
            SRect rc = Rect(2, 1, 6, 3);
            ASSERT_EQ(import(set, rc), RC_OK) << what;
            EXPECT_EQ(rc.left, 2) << what;
            EXPECT_EQ(rc.right, 5) << what;  // the three pixels of the file
            EXPECT_EQ(rc.bottom, 2) << what;
            // The watcher changes nothing of what is read.
            SRect same = Rect(2, 1, 6, 3);
            ASSERT_EQ(import(silent, same), RC_OK) << what;
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 8; ++x)
                    for (int k = 0; k < 9; ++k)
                        EXPECT_EQ(set.GetParam(x, y, 0).coef[k], silent.GetParam(x, y, 0).coef[k])
                            << what << " at " << x << ", " << y;
            // Two untouched sets would also be equal. The last file pixel at (4, 1), with 0.5 in
            // element 0, must differ from its neutral neighbour, which shows that something was
            // imported.
            EXPECT_NE(set.GetParam(4, 1, 0).coef[0], set.GetParam(5, 1, 0).coef[0]) << what;
            EXPECT_EQ(w.begun, 1) << what;
            // Three reports from the size scan and three from the reading. The length is asserted
            // first because the loop below indexes both vectors.
            ASSERT_EQ(w.values.size(), want.size()) << what;
            for (size_t k = 0; k < want.size(); ++k)
                EXPECT_NEAR(w.values[k], want[k], 1e-5) << what << " report " << k;
            EXPECT_EQ(w.finished, 1) << what;
            EXPECT_EQ(w.result, 0u) << what;
            // A later import without a recorded watcher tells it nothing.
            rc = Rect(2, 1, 6, 3);
            ASSERT_EQ(import(set, rc), RC_OK) << what;
            // The counts have not moved: the recorded watcher was dropped after the first import,
            // so its owner may let it go once that call returns.
            EXPECT_EQ(w.values.size(), want.size()) << what;
            EXPECT_EQ(w.finished, 1) << what;
        }
}

TEST(CoefFiles, WritersTakeASourceGridAndFillOutsideNeutral) {
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(2, 1);
    CCaliCoefBuf<S9FloatCoef> src;
    ASSERT_TRUE(src.AllocateCoef(3, 1));
    // Element 0 is 0, 0.25 and 0.5 from left to right, which shows which source pixels reach the
    // file.
    for (int i = 0; i < 3; ++i) *src.Record(i, 0) = Coef(0.25f * float(i), 0);
    // The grid decides the size, 2 x 1, and the source only provides pixels. The third source
    // column is therefore not written, and a source smaller than the grid is refused below.
    ASSERT_EQ(g.CompressTo3FloatsCoefFile(Home("s.cof").c_str(), &src), RC_OK);
    EXPECT_EQ(InflatedBody(Home("s.cof")), FloatHex({0, 1, 1, 0.25f, 1, 1}));
    CCaliCoefBuf<S9FloatCoef> tooSmall;
    ASSERT_TRUE(tooSmall.AllocateCoef(1, 1));
    EXPECT_EQ(g.CompressTo3FloatsCoefFile(Home("s.cof").c_str(), &tooSmall), RC_NULL_OUTPUT);
    // The 9-float rectangle writer writes neutral records beyond the grid.
    const S9FloatCoef m = Coef(0.5f, 0.1f);
    g.SetParam(1, 0, &m);
    // Column 2 of this rectangle lies outside the grid of two columns; its record is written as
    // neutral, so the file still has the full 2 x 1 size.
    SRect rc = Rect(1, 0, 3, 1);
    ASSERT_EQ(g.CompressTo9FloatsCoefFileByRegion(Home("n.cof").c_str(), rc), RC_OK);
    EXPECT_EQ(InflatedBody(Home("n.cof")),
              FloatHex({0.5f, 0.1f, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

// What one set kind does not hold is refused with 0x80000008 or ignored, and
// leaves the set as it was, also when the file it is handed is a good one.
TEST(CoefFiles, OperationsOfTheOtherKindRefuseAndChangeNothing) {
    // Two valid files, each written by the set kind that owns the format, so a refusal further
    // down cannot be blamed on the file.
    const std::string f3 = Home("other3.cof"), f9 = Home("other9.cof");
    CCNewBrightCorrectCoef b0;
    ASSERT_EQ(b0.AllocateCaliBuf(2, 2), RC_OK);
    b0.SetParam(0, 0, 2, 2, S3WordCoef{{1000, 2000, 3000}});
    ASSERT_EQ(b0.CompressTo3FloatsCoefFile(f3.c_str(), nullptr), RC_OK);
    CCNewChromaCorrectCoef c0;
    ASSERT_EQ(c0.AllocateCaliBuf(2, 2), RC_OK);
    c0.SetParam(0, 0, 2, 2, S9WordCoef{{9, 8, 7, 6, 5, 4, 3, 2, 1}}, nullptr);
    ASSERT_EQ(c0.CompressTo9FloatsCoefFile(f9.c_str(), nullptr), RC_OK);

    // These words differ from those in the files and from the setters' ones and halves, so a
    // change shows whichever call made it.
    const S3WordCoef b3{{5, 6, 7}};
    const S9WordCoef c9{{11, 12, 13, 14, 15, 16, 17, 18, 19}};
    CCNewBrightCorrectCoef b;
    ASSERT_EQ(b.AllocateCaliBuf(2, 2), RC_OK);
    b.SetParam(0, 0, 2, 2, b3);
    CCNewChromaCorrectCoef c;
    ASSERT_EQ(c.AllocateCaliBuf(2, 2), RC_OK);
    c.SetParam(0, 0, 2, 2, c9, nullptr);

    SRect r = Rect(0, 0, 2, 2);
    S9WordCoef out9[4];
    S3WordCoef out3[4];
    // The brightness set refuses what needs nine words for a pixel: widening three floats to nine,
    // the selected-element import, a matrix applied to the pixels and reading out nine-word
    // records.
    EXPECT_EQ(b.ImportFromCompressed3FloatsTo9FloatsCoefFile(f3.c_str(), nullptr), 0x80000008u);
    EXPECT_EQ(b.ImportFromCompressed3FloatsCoefFileByRegion(f3.c_str(), r, false, true, true, true),
              0x80000008u);
    EXPECT_EQ(
        b.ApplyBatchCoefToChromaCoef(0, 0, 2, 2, S9FloatCoef{{2, 0, 0, 0, 2, 0, 0, 0, 2}}, nullptr),
        0x80000008u);
    EXPECT_EQ(b.GetParam(0, 0, 2, 2, out9), 0x80000008u);
    // The chroma set refuses the mirror image: reducing nine floats to three, the nine-selector
    // import and reading out three-word records.
    EXPECT_EQ(c.ImportFromCompressed9FloatsTo3FloatsCoefFile(f9.c_str(), nullptr), 0x80000008u);
    EXPECT_EQ(c.ImportFromCompressed9FloatsCoefFileByRegion(f9.c_str(), r, false, true, true, true,
                                                            true, true, true, true, true, true),
              0x80000008u);
    EXPECT_EQ(c.GetParam(0, 0, 2, 2, out3), 0x80000008u);

    // Setters of the other record kind do nothing.
    S9WordCoef ones9[4];
    // Ones and halves are valid records, so nothing but their kind can keep the setters from
    // storing them. One pixel, a filled rectangle and an array of records are tried on each set.
    for (S9WordCoef& w : ones9) w = S9WordCoef{{1, 1, 1, 1, 1, 1, 1, 1, 1}};
    b.SetParam(1, 1, ones9[0]);
    b.SetParam(0, 0, 2, 2, ones9[0], nullptr);
    b.SetParam(0, 0, 2, 2, ones9);
    S3WordCoef ones3[4];
    S3FloatCoef half3[4];
    for (int i = 0; i < 4; ++i) {
        ones3[i] = S3WordCoef{{1, 1, 1}};
        half3[i] = S3FloatCoef{{0.5f, 0.5f, 0.5f}};
    }
    c.SetParam(1, 1, ones3[0]);
    c.SetParam(0, 0, 2, 2, ones3[0]);
    c.SetParam(0, 0, 2, 2, ones3);
    c.SetParam(0, 0, 2, 2, half3);

    // Reading out each set's own record kind succeeds, and all four pixels have to match the
    // initial fill.
    ASSERT_EQ(b.GetParam(0, 0, 2, 2, out3), RC_OK);
    ASSERT_EQ(c.GetParam(0, 0, 2, 2, out9), RC_OK);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::memcmp(&out3[i], &b3, sizeof(b3)), 0);
        EXPECT_EQ(std::memcmp(&out9[i], &c9, sizeof(c9)), 0);
    }
}

// The size reader each set has of its own: either float kind (version 0 or 1:
// unsigned 16-bit width and height after the version), or the set's own word
// kind (32-bit width and height at bytes 28 and 32 of its header).
TEST(CoefFiles, EachSetReadsTheSizeOfFloatFilesAndOfItsOwnWordFiles) {
    // Builds a word file with no blocks: 16 identifier bytes, six 32-bit numbers and 128 zero
    // bytes make 168 bytes, the place where block entries would start. The width thus stands at 16
    // + 12 = 28 and the height at 32.
    auto wordFile = [](const uint8_t* id, uint32_t w, uint32_t h) {
        std::string f(reinterpret_cast<const char*>(id), 16);
        const uint32_t fields[6] = {1, 0, 0, w, h, 0};
        for (uint32_t v : fields)
            for (int i = 0; i < 4; ++i) f += char(v >> (8 * i));
        return f + std::string(128, '\0');
    };
    // One record stands for a promised 300 x 7, so the size has to come from the header without
    // the body being checked against it.
    ASSERT_TRUE(fenxtest::WriteFile(Home("h9f.cof"), PythonFileOf(kId9F, 1, 300, 7, "bytes(36)")));
    ASSERT_TRUE(
        fenxtest::WriteFile(Home("h3f.cof"), PythonFileOf(kId3F, 0, 65535, 2, "bytes(12)")));
    ASSERT_TRUE(fenxtest::WriteFile(Home("h3v2.cof"), PythonFileOf(kId3F, 2, 4, 4, "bytes(12)")));
    ASSERT_TRUE(fenxtest::WriteFile(Home("h3b.cof"), PythonFileOf(kId3B, 1, 4, 4, "bytes(3)")));
    // 70000 does not fit 16 bits and would read as 4464 if the width were taken like that of a
    // float file.
    ASSERT_TRUE(fenxtest::WriteFile(Home("h3w.cof"),
                                    wordFile(COMPRESSED_3WORD_CALIBRATION_COEF_FILE_ID, 70000, 9)));
    ASSERT_TRUE(fenxtest::WriteFile(Home("h9w.cof"),
                                    wordFile(COMPRESSED_9WORD_CALIBRATION_COEF_FILE_ID, 1, 40000)));
    CCNewBrightCorrectCoef b;
    CCNewChromaCorrectCoef c;
    // Both float kinds serve both sets, whatever the reader's name says. A set's own word kind is
    // accepted and the other set's refused, as are version 2 and the byte kind.
    struct Case {
        const char* file;
        bool chroma;
        uint32_t rc;
        int w, h;
    } cases[] = {
        {"h9f.cof", false, RC_OK, 300, 7},
        {"h3f.cof", false, RC_OK, 65535, 2},
        {"h9f.cof", true, RC_OK, 300, 7},
        {"h3f.cof", true, RC_OK, 65535, 2},
        {"h3w.cof", false, RC_OK, 70000, 9},
        {"h9w.cof", true, RC_OK, 1, 40000},
        {"h9w.cof", false, RC_BAD_IMAGE, -1, -1},
        {"h3w.cof", true, RC_BAD_IMAGE, -1, -1},
        {"h3v2.cof", false, RC_BAD_IMAGE, -1, -1},
        {"h3v2.cof", true, RC_BAD_IMAGE, -1, -1},
        {"h3b.cof", false, RC_BAD_IMAGE, -1, -1},
        {"h3b.cof", true, RC_BAD_IMAGE, -1, -1},
        {"none.cof", false, RC_CALI_CANNOT_OPEN, -1, -1},
        {"none.cof", true, RC_CALI_CANNOT_OPEN, -1, -1},
    };
    for (const Case& k : cases) {
        // -1 is no size a file can give, so it shows that a failed call leaves both outputs
        // untouched.
        int w = -1, h = -1;
        const std::string path = Home(k.file);
        const uint32_t rc = k.chroma ? c.GetWHFromCompressed9FloatsCoefFile(path.c_str(), w, h)
                                     : b.GetWHFromCompressed3FloatsCoefFile(path.c_str(), w, h);
        EXPECT_EQ(rc, k.rc) << k.file << " " << k.chroma;
        EXPECT_EQ(w, k.w) << k.file << " " << k.chroma;
        EXPECT_EQ(h, k.h) << k.file << " " << k.chroma;
    }
    int w = -1, h = -1;
    EXPECT_EQ(b.GetWHFromCompressed3FloatsCoefFile(nullptr, w, h), RC_NULL_OUTPUT);
    EXPECT_EQ(c.GetWHFromCompressed9FloatsCoefFile(nullptr, w, h), RC_NULL_OUTPUT);
}

// A float file read into a rectangle by kind: with the limit the smaller of
// the file's and the rectangle's size, without it the whole file from the
// rectangle's corner; the rectangle comes back as the area written.
TEST(CoefFiles, FloatFileByKindIntoARectangle) {
    ASSERT_TRUE(fenxtest::WriteFile(
        Home("r9.cof"),
        PythonFileOf(kId9F, 1, 4, 3,
                     "b''.join(struct.pack('<9f',(i+4*j)/16,0,0,0,1,0,0,0,1) for j in range(3) "
                     "for i in range(4))")));
    // Element 0 is 1, a word that none of the checked file pixels produces, so reading 1 means
    // that the pixel was not written.
    const S9WordCoef mark{{1, 2, 3, 4, 5, 6, 7, 8, 9}};
    // The file has 4 x 3 pixels and the rectangle 2 x 2 at (5, 2). With the limit the area stays
    // (5, 2)-(7, 4); without it the file's size is added to the corner, giving (9, 5).
    struct Case {
        bool limit;
        tagRECT after;
    } cases[] = {{true, {5, 2, 7, 4}}, {false, {5, 2, 9, 5}}};
    for (const Case& k : cases) {
        CCNewChromaCorrectCoef c;
        ASSERT_EQ(c.AllocateCaliBuf(20, 10), RC_OK);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) c.SetParam(x, y, mark);
        tagRECT rect{5, 2, 7, 4};
        ASSERT_EQ(c.ImportFromFile(Home("r9.cof").c_str(), rect, k.limit), RC_OK) << k.limit;
        EXPECT_EQ(rect.left, k.after.left);
        EXPECT_EQ(rect.top, k.after.top);
        EXPECT_EQ(rect.right, k.after.right) << k.limit;
        EXPECT_EQ(rect.bottom, k.after.bottom) << k.limit;
        // File pixel (i, j) holds (i + 4 j) / 16: word = f x 65535 + 0.5, truncated.
        EXPECT_EQ(c.GetParam(5, 2, 0).coef[0], 0);
        // Grid (6, 3) is file pixel (1, 1): 5 / 16 x 65535 = 20479.7, and with 0.5 added and cut
        // it is 20480.
        EXPECT_EQ(c.GetParam(6, 3, 0).coef[0], 20480);
        EXPECT_EQ(c.GetParam(6, 3, 0).coef[4], 65535);
        EXPECT_EQ(c.GetParam(6, 3, 0).coef[1], 0);
        // File pixel (3, 2) holds 11 / 16, which gives 45055. With the limit it falls outside the
        // 2 x 2 rectangle, and the mark remains.
        EXPECT_EQ(c.GetParam(8, 4, 0).coef[0], k.limit ? 1 : 45055) << k.limit;
        // The neighbours to the left, above and diagonally past the larger area keep the mark in
        // both cases.
        EXPECT_EQ(c.GetParam(4, 2, 0).coef[0], 1);
        EXPECT_EQ(c.GetParam(5, 1, 0).coef[0], 1);
        EXPECT_EQ(c.GetParam(9, 5, 0).coef[0], 1);
    }
}
