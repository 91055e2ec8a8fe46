/*
 * Exercises the nine-float coefficient grid and the typed record buffers that feed it, through
 * their public calls only. Most cases build a small grid, mark its pixels with distinct values in
 * one element, run one operation and read single pixels back, so that a wrong offset, stride or
 * visiting order shows as a wrong number. Refusals are checked twice: by the result code and by
 * the data that must have stayed as it was. The file cases write into the test home folder and
 * compare whole files byte for byte with images assembled here by hand. One case cancels a load
 * through a progress callback to fix how much has been changed by then.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ChromaCorrectCoef.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"
#include "TestEnv.h"

namespace {

// The 3 x 3 identity, with the diagonal in elements 0, 4 and 8. A pixel holds it after the grid is
// sized, and reads outside the grid return it.
const S9FloatCoef kUnit = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};

// Compares bytes, not values, so 0.0f and -0.0f count as different. The record is nine floats
// without padding, which is what makes memcmp meaningful here.
bool Same(const S9FloatCoef& a, const S9FloatCoef& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// Puts the mark in element 1, which is 0 in a neutral pixel. A pixel that a copy did not reach
// therefore reads 0, while its diagonal stays neutral.
S9FloatCoef Marked(float v) {
    S9FloatCoef c = kUnit;
    c.coef[1] = v;
    return c;
}

std::string Home(const std::string& name) {
    return fenxtest::HomeDir() + "/" + name;
}

// Builds the 24-byte head: 16 identifier bytes, then a 32-bit version and 16-bit width and height,
// low byte first. Version 1 with 2 x 1 ends in 01 00 00 00 02 00 01 00.
std::string FileHead(uint32_t version, uint16_t w, uint16_t h) {
    std::string s("\x20\xBA\xCA\x2D\xED\x0B\xB9\x44\xA4\xC1\xC9\xD0\x19\x16\x81\x2C", 16);
    for (int i = 0; i < 4; ++i) s += char(version >> (8 * i));
    s += char(w & 0xFF);
    s += char(w >> 8);
    s += char(h & 0xFF);
    s += char(h >> 8);
    return s;
}

// Takes the floats as they lie in memory, 4 bytes each, so the expected body equals the file only
// where the host stores floats low byte first.
std::string FloatBytes(const std::vector<float>& v) {
    return std::string(reinterpret_cast<const char*>(v.data()), v.size() * 4);
}

// A row of pixels marked with their column in element 1.
void MarkRow(CChromaCorrectCoef& g, int width) {
    for (int x = 0; x < width; ++x) {
        const S9FloatCoef c = Marked(float(x));
        g.SetParam(x, 0, &c);
    }
}

// Reads element 1 along row 0, the counterpart of MarkRow, so a whole row can be compared with one
// vector.
std::vector<float> RowMarks(CChromaCorrectCoef& g, int width) {
    std::vector<float> out;
    for (int x = 0; x < width; ++x) out.push_back(g.GetParamComponent(1, x, 0));
    return out;
}

// Answers 1 to the first question, which the load takes as a request to stop. The result starts at
// 1, neither success nor the expected failure code, so a missing OnFinish is noticed.
struct CancelAtOnce : IProgressNotify {
    int started = 0, finished = 0;
    uint64_t result = 1;
    void OnStart(uint32_t, uint32_t) override { ++started; }
    void OnProgress(uint32_t, uint32_t, int, float) override {}
    uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override { return 1; }
    void OnFinish(uint32_t, uint32_t, uint64_t r, int, int) override {
        ++finished;
        result = r;
    }
};

}  // namespace

TEST(ChromaCorrectCoef, SizeAndNeutralPixels) {
    CChromaCorrectCoef g;
    EXPECT_EQ(g.GetWidth(), 0);
    // On a grid of size 0 the two getters differ: GetParam hands out a neutral record, GetParamBuf
    // returns null. Callers of GetParamBuf must test for that, also for coordinates just outside,
    // such as column 3 of 3.
    EXPECT_TRUE(Same(*g.GetParam(0, 0), kUnit));
    EXPECT_EQ(g.GetParamBuf(0, 0), nullptr);
    g.ChangeWidthHeight(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            ASSERT_NE(g.GetParamBuf(x, y), nullptr);
            EXPECT_TRUE(Same(*g.GetParamBuf(x, y), kUnit));
        }
    EXPECT_EQ(g.GetParamBuf(3, 0), nullptr);
    EXPECT_EQ(g.GetParamBuf(-1, 0), nullptr);
    // The arguments are element, x, y and value; (2, 1) is the last pixel of the 3 x 2 grid.
    g.SetParamComponent(1, 2, 1, 0.25f);
    EXPECT_EQ(g.GetParamComponent(1, 2, 1), 0.25f);
    EXPECT_EQ(g.GetParamComponent(4, 9, 9), 1.0f);

    CChromaCorrectCoef copy(g);
    // Changing the source after the copy tells a deep copy from shared storage: the copy must
    // still read 0.25.
    g.SetParamComponent(1, 2, 1, 0.5f);
    EXPECT_EQ(copy.GetParamComponent(1, 2, 1), 0.25f);
    // Self-assignment must keep the pixels. An assignment that released its own storage before
    // copying would lose the 0.25.
    copy = copy;
    EXPECT_EQ(copy.GetParamComponent(1, 2, 1), 0.25f);

    g.ChangeWidthHeight(0, 5);  // refused: storage released, size kept
    EXPECT_EQ(g.GetWidth(), 3);
    EXPECT_EQ(g.GetParamBuf(0, 0), nullptr);
    g.ChangeWidthHeight(3, 2);
    // Releases the pixels but keeps the size. (1, 1) still lies within 3 x 2, and GetParam falls
    // back to the neutral record because there is no storage behind it.
    g.ClearBuffer();
    EXPECT_EQ(g.GetWidth(), 3);
    EXPECT_TRUE(Same(*g.GetParam(1, 1), kUnit));
    // Cut to 16 bits, 70000 would become 4464. The size must be refused instead, leaving the width
    // at 3.
    g.ChangeWidthHeight(70000, 2);  // beyond the 16-bit size
    EXPECT_EQ(g.GetWidth(), 3);
    EXPECT_EQ(g.GetParamBuf(0, 0), nullptr);
}

TEST(ChromaCorrectCoef, ElementArithmeticWithAndWithoutTheColumnLimit) {
    enum Op { ADD, SUB, MULTI, DIVIDE, SET, SETEX };
    // Elements 0, 3 and 6 form one column, as do 1, 4, 7 and 2, 5, 8; the limit keeps a column's
    // sum at 1. With element 4 at 0.5, element 1 has room for 0.5, so adding 0.7 stores 0.5.
    // Without the limit, an addition or a set off the diagonal is refused. Multi and Divide take
    // percent: -50 gives 1 x (1 - 0.5) = 0.5, and dividing by 25 gives 1 x (1 - 0.25) = 0.75.
    struct Row {
        const char* name;
        float e4;  // start value of element 4, the rest neutral
        Op op;
        bool limit;
        float value;
        int component;
        float expected;  // the component afterwards
        bool limited;    // SETEX only
    } rows[] = {
        {"add off diagonal refused", 1, ADD, false, 0.1f, 3, 0.0f, false},
        {"add into a full column", 1, ADD, true, 0.1f, 3, 0.0f, false},
        {"add saturates", 1, ADD, false, 0.1f, 0, 1.0f, false},
        {"add within the column", 0.5f, ADD, true, 0.2f, 1, 0.2f, false},
        {"add up to the column's room", 0.5f, ADD, true, 0.7f, 1, 0.5f, false},
        {"sub", 1, SUB, false, 0.25f, 0, 0.75f, false},
        {"sub stops at 0", 1, SUB, false, 0.25f, 1, 0.0f, false},
        {"multi limited by the column", 1, MULTI, true, 20, 0, 1.0f, false},
        {"multi by -50 percent", 1, MULTI, false, -50, 4, 0.5f, false},
        {"divide by 25 percent", 1, DIVIDE, false, 25, 8, 0.75f, false},
        {"set off diagonal refused", 1, SET, false, 0.3f, 1, 0.0f, false},
        {"set into a full column", 1, SET, true, 0.3f, 1, 0.0f, false},
        {"set with room", 1, SET, true, 0.3f, 0, 0.3f, false},
        {"set saturates", 1, SET, false, 1.5f, 4, 1.0f, false},
        // The column may reach 1.000001 (0x3F800008) before a set is limited.
        {"set within the tolerance", 0.5f, SET, true, 0.5000005f, 1, 0.5000005f, false},
        {"set just past the tolerance", 0.5f, SET, true, 0.500002f, 1, 0.5f, false},
        // A column already above 1: an addition never lowers, a set gives 0.
        {"add never lowers", 1.5f, ADD, true, 0.1f, 4, 1.5f, false},
        {"set beside an overfull column", 1.5f, SET, true, 0.3f, 1, 0.0f, false},
        {"one pixel into a full column", 1, SETEX, false, 0.5f, 1, 0.0f, true},
        {"one pixel with room", 1, SETEX, false, 0.9f, 4, 0.9f, false},
        {"one pixel limited to the room", 0.7f, SETEX, false, 0.5f, 1, 0.3f, true},
    };
    for (const Row& r : rows) {
        CChromaCorrectCoef g;
        g.ChangeWidthHeight(4, 3);
        // This rectangle form stores the value unclamped in all pixels, which is how the rows
        // starting at 1.5 get a column that is already above 1.
        g.SetParamComponent(4, 0, 0, 4, 3, r.e4);
        // Stays false for the rectangle operations; only the one-pixel setter reports whether it
        // had to cut the value.
        bool limited = false;
        switch (r.op) {
            case ADD:
                g.Add(r.limit, r.value, r.component, 0, 0, 4, 3);
                break;
            case SUB:
                g.Sub(r.limit, r.value, r.component, 0, 0, 4, 3);
                break;
            case MULTI:
                g.Multi(r.limit, r.value, r.component, 0, 0, 4, 3);
                break;
            case DIVIDE:
                g.Divide(r.limit, r.value, r.component, 0, 0, 4, 3);
                break;
            case SET:
                g.Set(r.limit, r.value, r.component, 0, 0, 4, 3);
                break;
            case SETEX:
                // Returns true when the stored value is smaller than the requested one: with
                // element 4 at 0.7, a request for 0.5 in element 1 stores 0.3.
                limited = g.SetParamComponentEx(r.component, 2, 1, r.value);
                break;
        }
        // EXPECT_FLOAT_EQ accepts a distance of four representable values. 0.5000005f lies eight
        // above 0.5f, so the tolerance rows still tell a stored value from a limited one.
        EXPECT_FLOAT_EQ(g.GetParamComponent(r.component, 2, 1), r.expected) << r.name;
        EXPECT_EQ(limited, r.limited) << r.name;
    }
    // Subtraction and division take every element, off the diagonal too,
    // with or without the column limit.
    for (const bool limit : {false, true}) {
        CChromaCorrectCoef g;
        g.ChangeWidthHeight(2, 2);
        // With element 4 at 1 this column sums to 1.5, and still the limit does not interfere: 0.5
        // - 0.2 = 0.3, then 50 percent off leaves 0.15.
        g.SetParamComponent(1, 0, 0, 2, 2, 0.5f);
        g.Sub(limit, 0.2f, 1, 0, 0, 2, 2);
        EXPECT_FLOAT_EQ(g.GetParamComponent(1, 1, 1), 0.3f) << limit;
        g.Divide(limit, 50, 1, 0, 0, 2, 2);
        EXPECT_FLOAT_EQ(g.GetParamComponent(1, 1, 1), 0.15f) << limit;
    }
}

TEST(ChromaCorrectCoef, RectanglesAreClippedToTheGrid) {
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(20, 50);
    g.Set(false, 0.5f, 0, 10, 2, 1, 100);  // rows 2 to 49
    EXPECT_EQ(g.GetParamComponent(0, 10, 2), 0.5f);
    EXPECT_EQ(g.GetParamComponent(0, 10, 49), 0.5f);
    EXPECT_EQ(g.GetParamComponent(0, 10, 1), 1.0f);
    EXPECT_EQ(g.GetParamComponent(0, 11, 2), 1.0f);
    // Only the far edges are clipped. Columns 0 to 3 of this rectangle lie in the grid, yet a
    // negative corner drops the whole call.
    g.Set(false, 0.1f, 0, -1, 0, 5, 5);  // starts outside: nothing
    EXPECT_EQ(g.GetParamComponent(0, 0, 0), 1.0f);

    // The copy addresses its target like the grid, at y x 20 + x, and does not pack the rectangle.
    // Pixel (10, 48) therefore goes to index 970, and the fill of -1 shows which cells were left
    // alone.
    std::vector<float> out(20 * 50, -1.0f);
    g.CopyRegionComponent(0, out.data(), 9, 48, 3, 10);
    EXPECT_EQ(out[48 * 20 + 10], 0.5f);
    EXPECT_EQ(out[49 * 20 + 9], 1.0f);
    EXPECT_EQ(out[47 * 20 + 10], -1.0f);

    // Here the result is packed two records wide. Only area[0] lies in the grid; the records start
    // as zeros, so a neutral area[1] proves that it was written.
    std::vector<S9FloatCoef> area(4);
    g.GetAreaParam(19, 49, 2, 2, area.data());
    EXPECT_TRUE(Same(area[1], kUnit));  // outside reads neutral
}

TEST(ChromaCorrectCoef, AreaCopiesInTheirVisitingOrder) {
    // The row starts as 0 1 2 3 4 and three pixels move by one column. Rightwards from the left,
    // each pixel reads the one just overwritten, so the 0 is repeated; rightwards from the right,
    // 3 takes 2 before 2 takes 1, which keeps the marks. An overlapping move therefore needs the
    // visiting order that suits its direction.
    struct Row {
        const char* name;
        int toX, fromX, which;
        std::vector<float> expected;
    } rows[] = {
        {"left by front", 0, 1, 0, {1, 2, 3, 3, 4}},
        {"right by front from right", 1, 0, 1, {0, 0, 1, 2, 4}},
        {"right by front repeats", 1, 0, 0, {0, 0, 0, 0, 4}},
    };
    for (const Row& r : rows) {
        CChromaCorrectCoef g;
        g.ChangeWidthHeight(5, 2);
        MarkRow(g, 5);
        const uint32_t rc = r.which == 0
                                ? g.CopyParamAreaFromFront(r.toX, 0, r.fromX, 0, 3, 1)
                                : g.CopyParamAreaFromFrontFromRight(r.toX, 0, r.fromX, 0, 3, 1);
        EXPECT_EQ(rc, RC_OK);
        EXPECT_EQ(RowMarks(g, 5), r.expected) << r.name;
    }
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(5, 3);
    MarkRow(g, 5);
    // Gives row 1 the marks of row 0, so the move down by one row has something to bring into row
    // 2, whose element 1 was 0 until then.
    g.CopyParamAreaFromFront(0, 1, 0, 0, 5, 1);
    EXPECT_EQ(g.CopyParamAreaFromBack(0, 1, 0, 0, 5, 2), RC_OK);  // two rows down by one
    EXPECT_EQ(g.GetParamComponent(1, 3, 2), 3.0f);
    // A target above the grid and a width of 0 both refuse the whole copy; neither is clipped.
    EXPECT_EQ(g.CopyParamAreaFromBack(0, -1, 0, 0, 5, 2), RC_NULL_OUTPUT);
    EXPECT_EQ(g.CopyParamAreaFromFront(0, 0, 0, 0, 0, 2), RC_NULL_OUTPUT);
}

// Grid to grid: a source pixel outside the source reads neutral, a target
// pixel outside the grid is skipped; the whole copy needs a grid.
TEST(ChromaCorrectCoef, GridToGridImportsAndWholeCopies) {
    CChromaCorrectCoef src;
    src.ChangeWidthHeight(3, 2);
    // Source pixel (x, y) carries 1 + x + 10 y, so (2, 0) is 3 and (2, 1) is 13, and 0 can only
    // come from a neutral pixel.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) src.SetParamComponent(1, x, y, float(1 + x + 10 * y));
    CChromaCorrectCoef dst;
    dst.ChangeWidthHeight(4, 3);
    // The 7 marks untouched target pixels, apart from both the source's numbers and the neutral 0.
    dst.SetParamComponent(1, 0, 0, 4, 3, 7.0f);
    // The arguments are the target corner, the source corner and the size, so target (2, 1) asks
    // for source (3, 0), one column past the source.
    dst.ImportFrom(&src, 1, 1, 2, 0, 2, 2);
    EXPECT_EQ(dst.GetParamComponent(1, 1, 1), 3.0f);   // source (2, 0)
    EXPECT_EQ(dst.GetParamComponent(1, 1, 2), 13.0f);  // source (2, 1)
    EXPECT_EQ(dst.GetParamComponent(1, 2, 1), 0.0f) << "source (3, 0) is outside: neutral";
    EXPECT_EQ(dst.GetParamComponent(4, 2, 1), 1.0f);
    EXPECT_EQ(dst.GetParamComponent(1, 2, 2), 0.0f) << "source (3, 1) is outside";
    EXPECT_EQ(dst.GetParamComponent(1, 3, 1), 7.0f) << "not in the rectangle";
    dst.ImportFrom(&src, 3, 2, 0, 0, 2, 2);  // only (3, 2) lies in the grid
    EXPECT_EQ(dst.GetParamComponent(1, 3, 2), 1.0f);
    EXPECT_EQ(dst.GetParamComponent(1, 0, 2), 7.0f);

    // The short form takes only the target corner and reports by bool; a negative corner is
    // refused and not clipped.
    EXPECT_FALSE(dst.ImportFrom(&src, -1, 0));
    EXPECT_FALSE(dst.ImportFrom(&src, 0, -1));
    CChromaCorrectCoef empty;
    EXPECT_FALSE(dst.ImportFrom(&empty, 0, 0)) << "a source of size 0";

    std::vector<S9FloatCoef> out(6);
    ASSERT_TRUE(src.CopyTo(out.data()));
    // Pixels are laid out row by row: index 5 is (2, 1) at 2 + 1 x 3, which holds 1 + 2 + 10 = 13.
    EXPECT_EQ(out[5].coef[1], 13.0f);
    EXPECT_FALSE(src.CopyTo(nullptr));
    EXPECT_FALSE(empty.CopyTo(out.data()));
    src.ClearBuffer();
    EXPECT_FALSE(src.CopyTo(out.data())) << "released storage";
}

TEST(ChromaCorrectCoef, ImportsFromArraysAndBuffers) {
    std::vector<S9FloatCoef> records;
    for (int i = 0; i < 8 * 2; ++i) records.push_back(Marked(float(i)));
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(8, 2);
    ASSERT_EQ(g.ImportFrom(records.data(), 0, 0, 8, 2), RC_OK);
    EXPECT_EQ(g.GetParamComponent(1, 7, 1), 15.0f);
    // Without this, (4, 0) would still hold the 4 of the first import and could not show that
    // columns left of 5 are untouched.
    g.Reset();
    // Only three of the array's eight columns fit from column 5 on, but the array is still walked
    // with its own row length of 8.
    ASSERT_EQ(g.ImportFrom(records.data(), 5, 0, 8, 2), RC_OK);
    EXPECT_EQ(g.GetParamComponent(1, 5, 0), 0.0f);
    EXPECT_EQ(g.GetParamComponent(1, 7, 1), 10.0f);  // array record 2 + 8
    EXPECT_EQ(g.GetParamComponent(1, 4, 0), 0.0f);
    // The cast picks the array overload; a bare nullptr would fit the overload taking a grid as
    // well.
    EXPECT_EQ(g.ImportFrom(static_cast<S9FloatCoef*>(nullptr), 0, 0, 8, 2), RC_NULL_OUTPUT);

    // A 20 x 10 area cut out of a 100 x 50 source at (10, 5).
    CCaliCoefBuf<S9FloatCoef> src, cut, tall;
    ASSERT_TRUE(src.AllocateCoef(100, 50));
    for (int j = 0; j < 50; ++j)
        for (int i = 0; i < 100; ++i) *src.Record(i, j) = Marked(float(i + 1000 * j));
    ASSERT_TRUE(cut.AllocateCoef(20, 10));
    // The corner is a position in the source, followed by the source's size. The last record comes
    // from (29, 14), marked 29 + 14000.
    EXPECT_TRUE(cut.ImportFrom(&src, 10, 5, 100, 50));
    EXPECT_EQ(cut.Record(0, 0)->coef[1], 10.0f + 5000);
    EXPECT_EQ(cut.Record(19, 9)->coef[1], 29.0f + 14000);
    // Fifty rows from row 5 would need source rows up to 54, while the source ends at 49.
    ASSERT_TRUE(tall.AllocateCoef(20, 50));
    EXPECT_FALSE(tall.ImportFrom(&src, 10, 5, 100, 50));  // runs past the source's last row
    EXPECT_FALSE(cut.ImportFrom(&src, 10, 5, 100, 60));   // a size the source does not hold

    // A refused allocation leaves the storage empty and the size as it was,
    // also for an empty size.
    for (const int w : {0, -1}) {
        CCaliCoefBuf<S3ByteCoef> bytes;
        ASSERT_TRUE(bytes.AllocateCoef(2, 2));
        EXPECT_FALSE(bytes.AllocateCoef(w, 5)) << w;
        EXPECT_FALSE(bytes.NotEmpty()) << w;
        EXPECT_EQ(bytes.GetCoefWidth(), 2) << w;
        EXPECT_EQ(bytes.GetCoefHeight(), 2) << w;
    }
}

TEST(ChromaCorrectCoef, ParameterFileRoundTripAndRefusals) {
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(2, 1);
    S9FloatCoef a = {{0.5f, 0.1f, 0, 0, 0.75f, 0, 0, 0.2f, 1}};
    g.SetParam(1, 0, &a);
    const std::string path = Home("chroma.dat");
    ASSERT_EQ(g.SaveToFile(path.c_str()), RC_OK);
    const std::vector<float> unit = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<float> body = unit;
    // Pixel 0 is neutral and pixel 1 is a, so the body has 2 x 36 = 72 bytes.
    body.insert(body.end(), a.coef, a.coef + 9);
    EXPECT_EQ(fenxtest::ReadFile(path), FileHead(1, 2, 1) + FloatBytes(body));

    CChromaCorrectCoef back;
    // A size unlike the file's shows that loading resizes the grid to what the header says.
    back.ChangeWidthHeight(5, 5);
    ASSERT_EQ(back.LoadFromFile(path.c_str()), RC_OK);
    EXPECT_EQ(back.GetWidth(), 2);
    EXPECT_EQ(back.GetHeight(), 1);
    EXPECT_TRUE(Same(*back.GetParam(1, 0), a));

    // An empty grid has no pixels to save: its header alone, sized 0 x 0,
    // which loads as an empty grid.
    CChromaCorrectCoef empty;
    // The grid still reports 3 x 4 after its storage is released. Saving that size would produce a
    // header that promises twelve pixels without a body, which the loader refuses.
    empty.ChangeWidthHeight(3, 4);
    empty.ClearBuffer();
    ASSERT_EQ(empty.SaveToFile(Home("empty.dat").c_str()), RC_OK);
    EXPECT_EQ(fenxtest::ReadFile(Home("empty.dat")), FileHead(1, 0, 0));
    ASSERT_EQ(back.LoadFromFile(Home("empty.dat").c_str()), RC_OK);
    EXPECT_EQ(back.GetWidth(), 0);
    EXPECT_EQ(back.GetParamBuf(0, 0), nullptr);
    // A header alone with one size 0 is an empty grid too.
    ASSERT_TRUE(fenxtest::WriteFile(Home("empty.dat"), FileHead(1, 0, 5)));
    ASSERT_EQ(back.LoadFromFile(Home("empty.dat").c_str()), RC_OK);
    EXPECT_EQ(back.GetHeight(), 5);
    EXPECT_EQ(back.GetParamBuf(0, 0), nullptr);

    struct Row {
        const char* name;
        std::string bytes;
        uint32_t rc;
    } rows[] = {
        {"version 2", FileHead(2, 2, 1) + FloatBytes(body), RC_BAD_IMAGE},
        {"version 0", FileHead(0, 2, 1) + FloatBytes(body), RC_BAD_IMAGE},
        {"one byte short", FileHead(1, 2, 1) + FloatBytes(body).substr(0, 71), RC_BAD_IMAGE},
        {"other kind", std::string(16, 'x') + FileHead(1, 2, 1).substr(16) + FloatBytes(body),
         RC_BAD_IMAGE},
        {"cut after the first pixel", FileHead(1, 2, 1) + FloatBytes(unit), RC_BAD_IMAGE},
        {"size far beyond the body", FileHead(1, 65535, 65535) + FloatBytes(unit), RC_BAD_IMAGE},
        // A header alone promising pixels: no 3.1 GB grid is made for it.
        {"header alone of 2628 x 33024", FileHead(1, 2628, 33024), RC_BAD_IMAGE},
        {"header alone of 2 x 1", FileHead(1, 2, 1), RC_BAD_IMAGE},
        {"header cut", FileHead(1, 2, 1).substr(0, 20), RC_BAD_IMAGE},
    };
    // The grid starts as 2 x 2 with a at (0, 1). A loader that resized or stored anything before
    // the whole file was checked would change the height or that pixel, since most of the headers
    // promise a height of 1.
    for (const Row& r : rows) {
        ASSERT_TRUE(fenxtest::WriteFile(Home("bad.dat"), r.bytes));
        CChromaCorrectCoef grid;
        grid.ChangeWidthHeight(2, 2);
        grid.SetParam(0, 1, &a);
        EXPECT_EQ(grid.LoadFromFile(Home("bad.dat").c_str()), r.rc) << r.name;
        EXPECT_EQ(grid.GetHeight(), 2) << r.name;  // unchanged
        EXPECT_TRUE(Same(*grid.GetParam(0, 1), a)) << r.name;
    }
    EXPECT_EQ(g.LoadFromFile(nullptr), RC_NULL_OUTPUT);
    // The same code covers a missing file on load and a missing folder on save.
    EXPECT_EQ(g.LoadFromFile(Home("none.dat").c_str()), 0xE0830011u);
    EXPECT_EQ(g.SaveToFile(Home("no/such/dir.dat").c_str()), 0xE0830011u);
}

TEST(ChromaCorrectCoef, ByteFormsSaturate) {
    // 0.5 x 255 = 127.5 gives 128 rounded and 127 truncated; 0.998 x 255 = 254.49 gives 254 both
    // ways. Values outside 0 to 1 are clamped before they become a byte.
    struct Row {
        float v;
        int rounded, truncated;
    } rows[] = {
        {1.0f, 255, 255}, {0.5f, 128, 127}, {0.0f, 0, 0},       {-0.05f, 0, 0},
        {1.2f, 255, 255}, {0.2f, 51, 51},   {0.998f, 254, 254},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CoefFloatToByte(r.v), r.rounded) << r.v;
        EXPECT_EQ(CoefFloatToByteTrunc(r.v), r.truncated) << r.v;
    }
    // The divisor is 255, so a full byte comes back as exactly 1, and 128 becomes 0.50196, not
    // 0.5.
    EXPECT_EQ(CoefByteToFloat(255), 1.0f);
    EXPECT_NEAR(CoefByteToFloat(128), 0.50196, 1e-5);
    // Through a byte buffer and back: a slightly negative cross term stays
    // near 0 and a gain above 1 stays full, where wrapping would give 0.95
    // and 0.196.
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(1, 1);
    const S9FloatCoef out = {{1.2f, -0.05f, 0, 0, 1.0f, 0, 0, 0, 1.0f}};
    g.SetParam(0, 0, &out);
    CCaliCoefBuf<S9ByteCoef> nine;
    ASSERT_TRUE(nine.AllocateCoef(1, 1));
    // The grid is written to bytes and then loaded over itself: 1.2 becomes 255 and reads 1.0,
    // -0.05 becomes 0.
    ASSERT_EQ(g.SaveTo9BytesCoefBuf(&nine, 0, 0, 1, 1), RC_OK);
    ASSERT_EQ(g.LoadFrom9BytesCoefBuf(&nine, 0, 0, 1, 1), RC_OK);
    EXPECT_EQ(g.GetParam(0, 0)->coef[0], 1.0f);
    EXPECT_EQ(g.GetParam(0, 0)->coef[1], 0.0f);
}

TEST(ChromaCorrectCoef, ConversionsToOtherRecordForms) {
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(2, 1);
    S9FloatCoef gains = {{0.2f, 0.3f, 0, 0, 0.4f, 0, 0, 0, 0.6f}};
    g.SetParam(1, 0, &gains);

    CCaliCoefBuf<S4ByteCoef> four;
    ASSERT_TRUE(four.AllocateCoef(2, 1));
    ASSERT_EQ(g.SaveTo4BytetsCoefBuf(&four, 0, 0, 2, 1), RC_OK);
    // The four bytes are elements 8, 4 and 0 and then 255: 0.6 x 255 = 153, 0.4 x 255 = 102, 0.2 x
    // 255 = 51. The 0.3 in element 1 has no place in this form.
    const uint8_t neutral4[4] = {255, 255, 255, 255}, gains4[4] = {153, 102, 51, 255};
    EXPECT_EQ(std::memcmp(four.Record(0, 0)->coef, neutral4, 4), 0);
    EXPECT_EQ(std::memcmp(four.Record(1, 0)->coef, gains4, 4), 0);
    EXPECT_EQ(g.SaveTo4BytetsCoefBuf(&four, 0, 0, 3, 1), RC_NULL_OUTPUT);
    EXPECT_EQ(g.SaveTo4BytetsCoefBuf(&four, 1, 0, 2, 1), RC_NULL_OUTPUT);  // leaves the grid

    CCaliCoefBuf<S9ByteCoef> nine;
    ASSERT_TRUE(nine.AllocateCoef(2, 1));
    ASSERT_EQ(g.SaveTo9BytesCoefBuf(&nine, 0, 0, 2, 1), RC_OK);
    EXPECT_EQ(nine.Record(1, 0)->coef[1], 77);  // 0.3 * 255 = 76.5

    // Only red selected: element 0 set, off-diagonal cleared, 4 and 8 kept.
    CCaliCoefBuf<S3FloatCoef> three;
    ASSERT_TRUE(three.AllocateCoef(1, 1));
    *three.Record(0, 0) = S3FloatCoef{{0.9f, 0.1f, 0.1f}};
    // Buffer record (0, 0) goes to grid pixel (1, 0). The 0.3 in element 1 is cleared although
    // only one selector is on.
    ASSERT_EQ(g.LoadFrom3FloatsCoefBufEx(&three, 1, 0, 1, 1, true, false, false), RC_OK);
    const S9FloatCoef want = {{0.9f, 0, 0, 0, 0.4f, 0, 0, 0, 0.6f}};
    EXPECT_TRUE(Same(*g.GetParam(1, 0), want));

    // Quarter and half turns of the row [A B].
    const S9FloatCoef A = Marked(1), B = Marked(2);
    g.SetParam(0, 0, &A);
    g.SetParam(1, 0, &B);
    // Code 1 is a quarter turn clockwise, 2 a half turn and 3 a quarter turn counterclockwise.
    // Quarter turns need a buffer with width and height exchanged, here 1 x 2.
    struct Row {
        int rotation, bw, bh;
        float first, second;  // element 1 of buffer records 0 and 1
    } rows[] = {{1, 1, 2, 1, 2}, {3, 1, 2, 2, 1}, {2, 2, 1, 2, 1}};
    for (const Row& r : rows) {
        CCaliCoefBuf<S9FloatCoef> turned;
        ASSERT_TRUE(turned.AllocateCoef(r.bw, r.bh));
        ASSERT_EQ(g.SaveTo9FloatsCoefBuf(&turned, 0, 0, 2, 1, r.rotation), RC_OK);
        EXPECT_EQ(turned.Record(0u)->coef[1], r.first) << r.rotation;
        EXPECT_EQ(turned.Record(1u)->coef[1], r.second) << r.rotation;
    }
    // A rectangle of two rows, [1 2 3 / 4 5 6], where the row index matters.
    CChromaCorrectCoef tall;
    tall.ChangeWidthHeight(3, 2);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            const S9FloatCoef c = Marked(float(1 + i + 3 * j));
            tall.SetParam(i, j, &c);
        }
    // Clockwise, the first buffer row is the left column read from the bottom, 4 then 1.
    // Counterclockwise it is the right column read from the top, 3 then 6.
    struct TallRow {
        int rotation, bw, bh;
        float records[6];  // element 1 of buffer records 0 to 5
    } tallRows[] = {
        {1, 2, 3, {4, 1, 5, 2, 6, 3}},
        {2, 3, 2, {6, 5, 4, 3, 2, 1}},
        {3, 2, 3, {3, 6, 2, 5, 1, 4}},
    };
    for (const TallRow& r : tallRows) {
        CCaliCoefBuf<S9FloatCoef> turned;
        ASSERT_TRUE(turned.AllocateCoef(r.bw, r.bh));
        ASSERT_EQ(tall.SaveTo9FloatsCoefBuf(&turned, 0, 0, 3, 2, r.rotation), RC_OK);
        for (unsigned p = 0; p < 6; ++p)
            EXPECT_EQ(turned.Record(p)->coef[1], r.records[p]) << r.rotation << " record " << p;
    }

    CCaliCoefBuf<S9FloatCoef> small;
    ASSERT_TRUE(small.AllocateCoef(1, 1));
    EXPECT_EQ(g.SaveTo9FloatsCoefBuf(&small, 0, 0, 2, 1, 1), RC_NULL_OUTPUT);
}

TEST(ChromaCorrectCoef, CancelledLoadChangesTheFirstColumnOnly) {
    CChromaCorrectCoef g;
    g.ChangeWidthHeight(3, 2);
    CCaliCoefBuf<S3FloatCoef> three;
    ASSERT_TRUE(three.AllocateCoef(3, 2));
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) *three.Record(i, j) = S3FloatCoef{{0.5f, 0.5f, 0.5f}};
    CancelAtOnce notify;
    SProgressWatcherEx2 watcher;
    watcher.pNotify = &notify;
    // The load goes column by column and asks after the first column, so both rows of column 0
    // hold 0.5 while column 1 is still neutral. A cancelled load thus leaves a partly changed
    // grid.
    EXPECT_EQ(g.LoadFrom3FloatsCoefBuf(&three, 0, 0, 3, 2, &watcher), RC_GENERAL_FAILURE);
    // Begin and end are reported once each, also when the load is cancelled, and the end carries
    // the same code that the call returns.
    EXPECT_EQ(notify.started, 1);
    EXPECT_EQ(notify.finished, 1);
    EXPECT_EQ(notify.result, RC_GENERAL_FAILURE);
    EXPECT_EQ(g.GetParamComponent(0, 0, 1), 0.5f);
    EXPECT_EQ(g.GetParamComponent(0, 1, 0), 1.0f);
    // Without a watcher the same load runs to the end.
    EXPECT_EQ(g.LoadFrom3FloatsCoefBuf(&three, 0, 0, 3, 2, nullptr), RC_OK);
    EXPECT_EQ(g.GetParamComponent(8, 2, 1), 0.5f);
}
