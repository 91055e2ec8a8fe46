/*
 * Checks how CBlendlineData keeps its blend lines and the display state around them, through its
 * public calls and by writing straight into line pixels. Most tests start from a fixture that ties
 * a fresh object to a 64 by 32 calibration object. They add a line, which becomes the current one,
 * change its pixels through CurLineGetLine, then read the effect back through the line, a crossing
 * line or the calibration coefficients. A pixel's index counts from its line's start, and its lt
 * and rb sides are the two neighbouring cells across the line. The last test uses an object with
 * no calibration attached and pins down its starting values.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "BlendlineData.h"
#include "CalibrationData.h"

namespace {

// Builds a rectangle from its edges. In Qt the right and bottom edges are inclusive, so Coords(0,
// 0, 99, 49) is 100 wide and 50 high, while the four-number QRect constructor used elsewhere takes
// a width and a height.
QRect Coords(int l, int t, int r, int b) {
    QRect q;
    q.setCoords(l, t, r, b);
    return q;
}

class BlendlineData : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // calibration object that failed to initialise.
        ASSERT_EQ(cali.Init(64, 32, true), 0u);
        data.SetCalibrationData(&cali);
    }
    // Declared before data because data is given this object's address: members are destroyed in
    // reverse order, so the calibration outlives its user.
    CCalibrationData cali;
    CBlendlineData data;
};

// The limits depend on direction. A vertical line takes positions up to 32767 and start + count up
// to 16383; a horizontal one takes positions up to 16383 and start + count up to 32767.
TEST_F(BlendlineData, AddLineLimits) {
    // An empty line counts as success, so a true result does not prove that a line was stored.
    EXPECT_TRUE(data.AddLine(true, 10, 0, 0, true));  // count 0: nothing
    EXPECT_EQ(data.GetBlendlineLineArrayCount(true), 0);
    EXPECT_FALSE(data.AddLine(true, 10, 16000, 384, true));  // ends at 16384
    EXPECT_TRUE(data.AddLine(true, 10, 16000, 383, true));
    EXPECT_FALSE(data.AddLine(false, 16384, 0, 1, true));
    // 32767 + 1 = 32768 is one past the horizontal limit, while 32766 + 1 further down just
    // reaches it.
    EXPECT_FALSE(data.AddLine(false, 5, 32767, 1, true));
    EXPECT_FALSE(data.AddLine(false, 5, -1, 3, true));
    EXPECT_TRUE(data.AddLine(false, 16383, 32766, 1, true));
    // Looking up a position that holds no line gives null, so callers must test the result.
    EXPECT_EQ(data.GetBlendlineLine(true, 40000), nullptr);
    // The last value inside each limit, then the first past it.
    EXPECT_TRUE(data.AddLine(false, 20, 32000, 767, true));  // ends at 32767
    EXPECT_FALSE(data.AddLine(false, 21, 32000, 768, true));
    EXPECT_TRUE(data.AddLine(true, 32767, 0, 1, true));
    EXPECT_FALSE(data.AddLine(true, 32768, 0, 1, true));
    EXPECT_TRUE(data.AddLine(true, 30, 16382, 1, true));
    EXPECT_FALSE(data.AddLine(true, 31, 16383, 1, true));
}

// Rows 0..9 and then 5..19 merge into 0..19, which gives the count of 20. The line object and the
// pixels it already had survive, and added pixels start at the neutral 1.0.
TEST_F(BlendlineData, SecondLineAtAPositionWidensIt) {
    ASSERT_TRUE(data.AddLine(true, 10, 0, 10, true));
    SBlendlineLine* line = data.CurLineGetLine();
    line->pixels[3].sel = 1;
    line->pixels[3].lt.value[0] = 0.7f;
    ASSERT_TRUE(data.AddLine(true, 10, 5, 15, true));
    EXPECT_EQ(data.GetBlendlineLineArrayCount(true), 1);
    // The merge must happen in place: the checks below go on reading through the pointer taken
    // before the second call.
    ASSERT_EQ(data.CurLineGetLine(), line);
    EXPECT_EQ(line->start, 0);
    EXPECT_EQ(line->count, 20);
    EXPECT_EQ(line->pixels[3].sel, 1);
    EXPECT_EQ(line->pixels[3].lt.value[0], 0.7f);
    EXPECT_EQ(line->pixels[15].lt.value[0], 1.0f);
    // Without keeping others only the current line stays.
    ASSERT_TRUE(data.AddLine(false, 5, 0, 20, true));
    // The last argument decides whether other lines are kept. With false, the vertical line and
    // the horizontal one at 5 both go, leaving the line at 8.
    ASSERT_TRUE(data.AddLine(false, 8, 0, 20, false));
    EXPECT_EQ(data.GetBlendlineLineArrayCount(true), 0);
    EXPECT_EQ(data.GetBlendlineLineArrayCount(false), 1);
    EXPECT_EQ(data.CurLineGetPos(), 8);
}

TEST_F(BlendlineData, CrossingValuesFlowBothWays) {
    // Horizontal line at y 5 over x 0..19; the vertical line at x 10 over
    // y 0..19 meets it in columns 9..10, rows 4..5.
    ASSERT_TRUE(data.AddLine(false, 5, 0, 20, true));
    SBlendlineLine* h = data.CurLineGetLine();
    // For a horizontal line the index is the column, lt is the row above and rb the row at its
    // position. For a vertical line the index is the row, lt is the column to the left and rb the
    // column at its position.
    h->pixels[9].lt.value[0] = 0.6f;   // column 9, row 4
    h->pixels[10].rb.value[0] = 0.8f;  // column 10, row 5
    h->pixels[10].rb.flags = kSidePresent;
    h->pixels[10].rb.rcv = 7;
    // Adding the line is enough to pull in the crossing values; no separate call is made. The
    // horizontal line's pointer must stay usable after this, since it is read again below.
    ASSERT_TRUE(data.AddLine(true, 10, 0, 20, true));
    SBlendlineLine* v = data.CurLineGetLine();
    EXPECT_EQ(v->pixels[4].lt.value[0], 0.6f);  // row 4, column 9: left side
    EXPECT_EQ(v->pixels[5].rb.value[0], 0.8f);  // row 5, column 10: right side
    EXPECT_EQ(v->pixels[5].rb.rcv, 7);
    // Row 6 lies outside the crossing, so it keeps the neutral value.
    EXPECT_EQ(v->pixels[6].rb.value[0], 1.0f);
    // Pushing writes the vertical line's values into the horizontal one.
    v->pixels[4].rb.value[0] = 1.2f;  // column 10, row 4: top side of h
    // Cell (10, 4) is rb of the vertical line's pixel 4 but lt of the horizontal line's pixel 10.
    // Sides must be matched by cell, not by name, or the value would land in row 5.
    ASSERT_TRUE(data.CurVerticalLineFromHorizontalLine(true));
    EXPECT_EQ(h->pixels[10].lt.value[0], 1.2f);
}

// The current line horizontal: a crossing vertical line hands over its
// values and side records; pushing sends the horizontal values back.
TEST_F(BlendlineData, AHorizontalLineTakesTheCrossingValues) {
    // Vertical line at x 10 over y 0..19; the horizontal line at y 5 over
    // x 0..19 meets it in columns 9..10, rows 4..5.
    ASSERT_TRUE(data.AddLine(true, 10, 0, 20, true));
    SBlendlineLine* v = data.CurLineGetLine();
    v->pixels[4].lt.value[0] = 0.6f;  // row 4, column 9
    v->pixels[5].rb.value[0] = 0.8f;  // row 5, column 10
    v->pixels[5].rb.flags = kSidePresent;
    v->pixels[5].rb.rcv = 7;
    ASSERT_TRUE(data.AddLine(false, 5, 0, 20, true));
    SBlendlineLine* h = data.CurLineGetLine();
    // Lines of different directions are separate objects even where they share cells, so a value
    // has to be copied to appear in both.
    ASSERT_NE(h, v);
    EXPECT_EQ(h->pixels[9].lt.value[0], 0.6f);   // column 9, row 4: top side
    EXPECT_EQ(h->pixels[10].rb.value[0], 0.8f);  // column 10, row 5: bottom side
    EXPECT_EQ(h->pixels[10].rb.rcv, 7);
    EXPECT_TRUE(h->pixels[10].rb.Present());
    EXPECT_EQ(h->pixels[11].rb.value[0], 1.0f);
    // Pushing writes the horizontal line's values into the vertical one;
    // the side records still flow into the current line.
    h->pixels[10].lt.value[0] = 1.3f;  // column 10, row 4: right side of v
    v->pixels[4].rb.rcv = 9;
    // The two kinds of data travel in opposite directions here: the value 1.3 goes from the
    // horizontal line to the vertical one, while rcv 9 comes from the vertical line to the
    // horizontal one.
    ASSERT_TRUE(data.CurHorizontalLineFromVerticalLine(0, 20, true));
    EXPECT_EQ(v->pixels[4].rb.value[0], 1.3f);
    EXPECT_EQ(h->pixels[10].lt.rcv, 9);
    // Only a horizontal current line takes part.
    ASSERT_TRUE(data.AddLine(true, 10, 0, 20, true));
    // The vertical line has just become current again, and the call refuses on that ground even
    // without pushing.
    EXPECT_FALSE(data.CurHorizontalLineFromVerticalLine(0, 20, false));
}

// A horizontal line's band reaches the left/top count above its position
// and the right/bottom count from it, along the pixels it covers.
TEST_F(BlendlineData, PixelsInTheBandOfAHorizontalLine) {
    ASSERT_TRUE(data.AddLine(false, 5, 10, 8, true));  // x 10..17
    const struct {
        int x, y;
        bool in;
    } rows[] = {{10, 4, true}, {17, 5, true},  {18, 5, false},
                {9, 4, false}, {10, 3, false}, {10, 6, false}};
    // With both counts at 1 the band is rows 4 and 5. The line starts at 10 with 8 pixels, so
    // column 17 is the last inside and 18 the first outside.
    for (const auto& r : rows)
        EXPECT_EQ(data.IsExistInHarizontalLine(r.x, r.y), r.in) << r.x << "," << r.y;
    // The counts are applied at lookup, so the line already added widens at once. A right/bottom
    // count of 2 gives rows 5 and 6, and a left/top count of 2 later adds row 3.
    ASSERT_TRUE(data.SetRightBottomPixelCount(2));
    EXPECT_TRUE(data.IsExistInHarizontalLine(10, 6));
    EXPECT_FALSE(data.IsExistInHarizontalLine(10, 7));
    ASSERT_TRUE(data.SetLeftTopPixelCount(2));
    EXPECT_TRUE(data.IsExistInHarizontalLine(10, 3));
    EXPECT_FALSE(data.IsExistInHarizontalLine(10, 2));
    // Vertical lines have no horizontal band.
    ASSERT_TRUE(data.AddLine(true, 30, 0, 10, true));
    // Column 30 is outside the horizontal line's 10..17, so a hit could come only from the
    // vertical line.
    EXPECT_FALSE(data.IsExistInHarizontalLine(30, 5));
}

TEST_F(BlendlineData, AddSubButtonReportsOnlyAChange) {
    // The result means "changed", not "accepted": the same pair given twice returns false the
    // second time.
    EXPECT_TRUE(data.SetAddSubBtnStatus(2, 0));  // the id changed from -1
    EXPECT_FALSE(data.SetAddSubBtnStatus(2, 0));
    EXPECT_TRUE(data.SetAddSubBtnStatus(2, 1));  // the state changed
    int id = 0, state = 0;
    data.GetAddSubBtnStatus(id, state);
    EXPECT_EQ(std::make_pair(id, state), std::make_pair(2, 1));
}

TEST_F(BlendlineData, ResetDataRestoresNeutral) {
    ASSERT_TRUE(data.AddLine(true, 10, 0, 4, true));
    SBlendlineLine* line = data.CurLineGetLine();
    for (SBlendlinePixel& p : line->pixels)
        for (SBlendlineSide* s : {&p.lt, &p.rb}) {
            // Both flags are set so the reset can be seen to drop kSideReadBack while keeping
            // kSidePresent.
            s->flags = kSidePresent | kSideReadBack;
            s->value[0] = s->value[1] = 1.3f;
        }
    for (int y = 0; y < 4; ++y) {
        // Columns 9 and 10 are the two sides of the line at 10, and rows 0..3 are its four pixels.
        // The reset has to restore these calibration cells as well as the line's own values.
        cali.GetDeseamCoef()->Set(9, y, 1.3f);
        cali.GetDeseamCoef()->Set(10, y, 1.3f);
    }
    cali.SetDataModified(true);
    data.ResetData(-1, -1, -1, false);
    // The line stays in place after the reset and its old pointer is still read here, although it
    // is no longer the current line.
    for (const SBlendlinePixel& p : line->pixels)
        for (const SBlendlineSide* s : {&p.lt, &p.rb}) {
            EXPECT_EQ(s->value[0], 1.0f);
            EXPECT_EQ(s->value[1], 1.0f);
            EXPECT_EQ(s->flags, kSidePresent);
        }
    for (int y = 0; y < 4; ++y) {
        // 128 is the stored form of the neutral coefficient 1.0.
        EXPECT_EQ(*cali.GetDeseamCoef()->GetBuf(9, y), 128);
        EXPECT_EQ(*cali.GetDeseamCoef()->GetBuf(10, y), 128);
    }
    EXPECT_FALSE(cali.IsDataModified());
    EXPECT_EQ(data.CurLineGetLine(), nullptr);
}

TEST_F(BlendlineData, ResetFirstValueKeepsOneCardsPixels) {
    ASSERT_TRUE(data.AddLine(true, 10, 0, 2, true));
    SBlendlineLine* line = data.CurLineGetLine();
    for (SBlendlinePixel& p : line->pixels) {
        p.lt.flags = p.rb.flags = kSidePresent;
        p.lt.value[0] = p.rb.value[0] = 1.3f;
    }
    // Pixel 0 keeps equal rcv values on its two sides. This gives pixel 1 differing ones, which is
    // what makes the reset below touch it.
    line->pixels[1].rb.rcv = 1;  // pixel 1's sides belong to two cards
    // With the last argument true, the reset leaves pixel 0 at 1.3 because its sides belong
    // together, and brings both sides of pixel 1 back to 1.0.
    data.ResetData(0, 0, -1, true);
    EXPECT_EQ(line->pixels[0].lt.value[0], 1.3f);
    EXPECT_EQ(line->pixels[1].lt.value[0], 1.0f);
    EXPECT_EQ(line->pixels[1].rb.value[0], 1.0f);
}

TEST_F(BlendlineData, ModifiedDataOfARectangle) {
    ASSERT_TRUE(data.AddLine(true, 10, 0, 4, true));
    SBlendlineLine* line = data.CurLineGetLine();
    line->pixels[2].lt.flags = kSidePresent;
    line->pixels[2].lt.value[0] = 0.9f;
    // Without a buffer the call answers whether the rectangle holds a changed value. Column 9 is
    // inside 8..12 but outside 11..12.
    EXPECT_TRUE(data.GetRectModifiedData(Coords(8, 0, 12, 4), nullptr));
    EXPECT_FALSE(data.GetRectModifiedData(Coords(11, 0, 12, 4), nullptr));
    float out[5 * 5] = {};
    // With a buffer the values are the answer and the result is false even though one was found,
    // so it must not be read as "nothing modified".
    EXPECT_FALSE(data.GetRectModifiedData(Coords(8, 0, 12, 4), out));
    // The buffer is row by row with the inclusive width 12 - 8 + 1 = 5 as its stride. Column 9 is
    // offset 1 from the left edge, so row 2 lands at index 11.
    EXPECT_EQ(out[2 * 5 + 1], 0.9f);  // column 9, row 2
}

TEST_F(BlendlineData, ModifiedDataAtTheRectangleEdges) {
    // A vertical line at x 10 over rows 0 to 3: column 9 at 0.9 in row 2,
    // column 10 at 1.0002 in row 3 (just outside the band) and at 1.00005 in row 1.
    ASSERT_TRUE(data.AddLine(true, 10, 0, 4, true));
    SBlendlineLine* line = data.CurLineGetLine();
    line->pixels[2].lt.flags = kSidePresent;
    line->pixels[2].lt.value[0] = 0.9f;
    line->pixels[3].rb.flags = kSidePresent;
    line->pixels[3].rb.value[0] = 1.0002f;
    line->pixels[1].rb.flags = kSidePresent;
    line->pixels[1].rb.value[0] = 1.00005f;
    struct SCase {
        QRect rect;
        bool modified;
    };
    // The right and bottom edges are left out of the search although the rectangle includes them.
    // A line positioned on the right edge still counts through its left column: for 8..10 the hit
    // is column 9 in row 2.
    for (const SCase& c : std::vector<SCase>{
             {Coords(8, 0, 12, 2), false},   // rows before the bottom only: rows 0 and 1
             {Coords(10, 0, 10, 4), false},  // column 10 is the right edge: left out
             {Coords(8, 0, 10, 4), true},    // the line's position equal to the right edge
             {Coords(10, 0, 11, 4), true},   // 1.0002 counts, 1.00005 does not
             {Coords(10, 0, 11, 3), false}}) {
        EXPECT_EQ(data.GetRectModifiedData(c.rect, nullptr), c.modified)
            << c.rect.left() << "," << c.rect.top() << " " << c.rect.right() << ","
            << c.rect.bottom();
    }
    float out[5 * 5] = {};
    EXPECT_FALSE(data.GetRectModifiedData(Coords(8, 0, 12, 4), out));
    EXPECT_EQ(out[3 * 5 + 2], 1.0002f);  // column 10, row 3
    // A value within the tolerance around 1.0 leaves its cell untouched, so the zero from the
    // initialiser remains. Callers have to clear the buffer beforehand to tell such cells apart.
    EXPECT_EQ(out[1 * 5 + 2], 0.0f);     // 1.00005 is not stored
}

TEST_F(BlendlineData, SelectionStateAndDepth) {
    // A refused count leaves the earlier one in force, here the starting value of 1.
    EXPECT_FALSE(data.SetLeftTopPixelCount(3));
    EXPECT_EQ(data.GetLeftTopPixelCount(), 1);
    EXPECT_TRUE(data.SetRightBottomPixelCount(2));
    EXPECT_FALSE(data.SetExceptsLineInfo(true));  // no current line
    EXPECT_FALSE(data.SetLineSection(true));      // so the section stays off
    EXPECT_FALSE(data.GetLineSection());
    ASSERT_TRUE(data.AddLine(false, 5, 10, 8, true));
    data.CurLineGetLine()->pixels[2].sel = 1;
    data.CurLineGetLine()->pixels[3].sel = 1;
    data.CurLineGetLine()->pixels[5].sel = 1;
    // Turning the section on picks the first unbroken run of selected pixels. Pixels 2 and 3 of a
    // line starting at 10 give start 12 and length 2; pixel 5 comes after a gap and is ignored.
    EXPECT_TRUE(data.SetLineSection(true));
    // The result reports a change, so switching on a section that is already on returns false.
    EXPECT_FALSE(data.SetLineSection(true));
    SExceptsLineInfo info;
    EXPECT_TRUE(data.GetExceptsLineInfo(info));
    EXPECT_EQ(info.position, 5);
    EXPECT_EQ(info.start, 12);
    EXPECT_EQ(info.length, 2);
    EXPECT_TRUE(data.SetLineSection(false));
    // Switching the section off also withdraws the selected run.
    EXPECT_FALSE(data.GetExceptsLineInfo(info));
}

TEST_F(BlendlineData, SheetGeometry) {
    QRect back, sheet;
    ASSERT_TRUE(
        data.GetBackAndSheetRt(false, 100, 500, 200, Coords(0, 0, 1920, 1080), back, sheet, 1.0f));
    // The back is centred on the line: 500 + 200 / 2 = 600, with 305 to either side giving 295 and
    // 905. It starts 50 below the line and is 120 high, so 150 to 270.
    EXPECT_EQ(back, Coords(295, 150, 905, 270));
    // The sheet sits inside the back, 20 in from the left and bottom and 10 in from the top and
    // right.
    EXPECT_EQ(sheet, Coords(315, 160, 895, 250));
    // Below the middle the back goes above the line: bottom 900 - 50.
    ASSERT_TRUE(
        data.GetBackAndSheetRt(false, 900, 1700, 200, Coords(0, 0, 1920, 1080), back, sheet, 1.0f));
    // The centre 1800 would put the right edge at 2105, so the back is shifted to end 20 short of
    // 1920. It keeps its width: 1900 - 610 = 1290.
    EXPECT_EQ(back, Coords(1290, 730, 1900, 850));
    // A vertical line right of the middle: the back lies left of it.
    ASSERT_TRUE(
        data.GetBackAndSheetRt(true, 1500, 0, 100, Coords(0, 0, 1920, 1080), back, sheet, 1.0f));
    // The long side now runs down the line. The middle 50 would give a top of -255, so it is held
    // at 20 and the bottom becomes 20 + 610 = 630.
    EXPECT_EQ(back, Coords(1330, 20, 1450, 630));
    QRect button;
    EXPECT_TRUE(data.GetAddSubButtonRt(false, 5, Coords(0, 0, 99, 49), button, 1.0f));
    EXPECT_EQ(button, QRect(71, 21, 26, 26));
    EXPECT_TRUE(data.GetAddSubButtonRt(true, 1, Coords(0, 0, 99, 49), button, 1.0f));
    EXPECT_EQ(button, QRect(71, 11, 26, 26));
    // Button ids run from 0 to 5, and one outside that range is refused.
    EXPECT_FALSE(data.GetAddSubButtonRt(true, 6, Coords(0, 0, 99, 49), button, 1.0f));
    EXPECT_FALSE(data.GetAddSubButtonRt(false, -1, Coords(0, 0, 99, 49), button, 1.0f));
    // Exactly at the middle the back stays below the line: 540 is not above 1081 / 2.
    ASSERT_TRUE(
        data.GetBackAndSheetRt(false, 540, 500, 200, Coords(0, 0, 1920, 1080), back, sheet, 1.0f));
    EXPECT_EQ(back, Coords(295, 590, 905, 710));
}

TEST_F(BlendlineData, ButtonTable) {
    // In 0, 0, 99, 49 at scale 1: b 26, g 2; middles (0 + 99 - 26) / 2 = 36, (0 + 49 - 26) / 2
    // = 11.
    struct SCase {
        bool vertical;
        int id;
        float scale;
        QRect want;
    };
    for (const SCase& c : std::vector<SCase>{{true, 0, 1.0f, QRect(71, 2, 26, 26)},
                                             {true, 1, 1.0f, QRect(71, 11, 26, 26)},
                                             {true, 2, 1.0f, QRect(71, 21, 26, 26)},
                                             {true, 3, 1.0f, QRect(2, 2, 26, 26)},
                                             {true, 4, 1.0f, QRect(2, 11, 26, 26)},
                                             {true, 5, 1.0f, QRect(2, 21, 26, 26)},
                                             {false, 0, 1.0f, QRect(2, 2, 26, 26)},
                                             {false, 1, 1.0f, QRect(36, 2, 26, 26)},
                                             {false, 2, 1.0f, QRect(71, 2, 26, 26)},
                                             {false, 3, 1.0f, QRect(2, 21, 26, 26)},
                                             {false, 4, 1.0f, QRect(36, 21, 26, 26)},
                                             {false, 5, 1.0f, QRect(71, 21, 26, 26)},
                                             // 26 x 1.3 = 33.8 and 2 x 1.3 = 2.6 truncate
                                             {false, 2, 1.3f, QRect(64, 2, 33, 33)}}) {
        QRect out;
        EXPECT_TRUE(data.GetAddSubButtonRt(c.vertical, c.id, Coords(0, 0, 99, 49), out, c.scale));
        EXPECT_EQ(out, c.want) << c.vertical << " " << c.id;
    }
}

TEST_F(BlendlineData, MultiLevelSlopes) {
    SEepromMultiSeamData in;
    in.mode = 15;
    // The fields are not in level order: value3 holds level 2 and value2 holds level 3, so sorting
    // by field name would mix up the slopes.
    in.value1 = 4000;
    in.value2 = 2000;  // level 3
    in.value3 = 3000;  // level 2
    in.value4 = 1000;
    data.SetMultiData(in);
    EXPECT_EQ(data.GetMultiLevelBright(2), 3000);
    // A level outside the range reads as 0 rather than failing.
    EXPECT_EQ(data.GetMultiLevelBright(5), 0);
    EXPECT_TRUE(data.GetMultiSeamLevelSwitch());
    SEepromMultiSeamData out;
    data.GetMultiData(out);
    // Slopes are derived from the gap between neighbouring levels. Each gap here is 1000, and
    // 65536 / 1000 truncates to 65.
    EXPECT_EQ(out.value5, 65);
    EXPECT_EQ(out.value6, 65);
    EXPECT_EQ(out.value7, 65);
    // Changing one level recomputes the slopes on both sides of it. The gap from level 2 to 3
    // becomes 0 and gives slope 0 instead of a division by zero; the gap from 3 to 4 becomes 2000.
    EXPECT_TRUE(data.SetMultLevelBright(3, 3000));  // level 2 equals level 3
    data.GetMultiData(out);
    EXPECT_EQ(out.value6, 0);
    EXPECT_EQ(out.value7, 32);  // 65536 / 2000
    EXPECT_FALSE(data.SetMultLevelBright(0, 1));
}

TEST_F(BlendlineData, GapLinesAndFlags) {
    EXPECT_EQ(data.GapCorrectShowPositon(true, 10, 0, 0xFFFF, true, 0xFFFF, 3, 0xFFFF), 0u);
    // Repeating the same request is answered with a nonzero code, and the positions from the first
    // call stay available to the getters below.
    EXPECT_EQ(data.GapCorrectShowPositon(true, 10, 0, 0xFFFF, true, 0xFFFF, 3, 0xFFFF),
              0xE083121Bu);
    QPoint a, b;
    ASSERT_TRUE(data.NormalBlendlineVerticalGet(a, b, Coords(0, 0, 1919, 1079)));
    EXPECT_EQ(a, QPoint(0xFFFF, 3));
    // An end given as 0xFFFF becomes one past the rectangle's edge, 1919 + 1 and 1079 + 1, while
    // the start point is handed back as it was given.
    EXPECT_EQ(b, QPoint(1920, 1080));
    ASSERT_TRUE(data.NormalBlendlineHorizontalGet(a, b, Coords(0, 0, 1919, 1079)));
    EXPECT_EQ(a, QPoint(0, 10));
    EXPECT_EQ(b, QPoint(1920, 10));
    // Flags combine as bits: 6 is 2 and 4 together, so removing 4 leaves 2 set.
    data.NormalBlendlineFlagAdd(6);
    data.NormalBlendlineFlagRemove(4);
    EXPECT_TRUE(data.NormalBlendlineFlagGet(2));
    EXPECT_FALSE(data.NormalBlendlineFlagGet(4));
    // True means the hover state changed. The third call differs from the second in its middle
    // argument alone, and that is enough.
    EXPECT_TRUE(data.SheetSetPageHover(true, true, false));
    EXPECT_FALSE(data.SheetSetPageHover(true, true, false));
    EXPECT_TRUE(data.SheetSetPageHover(true, false, false));
    EXPECT_FALSE(data.SheetSetPageStart(0x8000));
    QPoint cross;
    data.SetCrossCurve(true, QPoint(3, 4));
    // Switching the cross off makes the getter fail, and the point passed along with it does not
    // come through. A later switch on supplies its own point.
    data.SetCrossCurve(false, QPoint(9, 9));
    EXPECT_FALSE(data.GetCrossCurve(&cross));
    data.SetCrossCurve(true, QPoint(5, 6));
    EXPECT_TRUE(data.GetCrossCurve(&cross));
    EXPECT_EQ(cross, QPoint(5, 6));
}

TEST_F(BlendlineData, BusyRefusesLineOperations) {
    ASSERT_TRUE(data.AddLine(true, 10, 0, 4, true));
    // Sets the busy mark by hand, as a running operation would, so the refusals can be tested
    // without a second thread.
    data.GetBusy()->store(1);
    EXPECT_FALSE(data.AddLine(true, 20, 0, 4, true));
    EXPECT_FALSE(data.SetExceptsLineInfo(true));
    data.CurLineGetLine()->pixels[0].lt.flags = kSidePresent;
    data.CurLineGetLine()->pixels[0].lt.value[0] = 1.3f;
    data.ResetData(-1, -1, -1, false);
    // ResetData returns nothing, so the unchanged 1.3 is the sole sign that it was refused. Direct
    // writes through the line pointer are not held back by the busy mark.
    EXPECT_EQ(data.CurLineGetLine()->pixels[0].lt.value[0], 1.3f);
    data.ReleaseBusy();
    EXPECT_TRUE(data.AddLine(true, 20, 0, 4, true));
}

}  // namespace

namespace {

// Output variables are preset to values other than the expected ones where a getter should
// overwrite them, so a getter that left them alone would be caught.
TEST(BlendlineDataStart, InitialValues) {
    CBlendlineData d;
    EXPECT_EQ(d.m_selectedStatus, 1);
    EXPECT_EQ(d.m_adjustStatus, 0);
    EXPECT_EQ(d.CurLineGetPos(), -1);
    EXPECT_EQ(d.GetLeftTopPixelCount(), 1);
    EXPECT_EQ(d.GetRightBottomPixelCount(), 1);
    // Both limits are exact binary fractions, 191 / 128 and 129 / 256, so comparing floats for
    // equality is sound here.
    EXPECT_EQ(d.m_edgeValueMax, 1.4921875f);
    EXPECT_EQ(d.m_edgeValueMin, 0.50390625f);
    int index = 7;
    EXPECT_EQ(d.GetModuleSize(&index), QSize(64, 64));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(d.m_bModuleMode || d.GetLineSection() || d.m_bShowScreen || d.m_bShowBlinkSeam);
    EXPECT_TRUE(d.m_bEdgeValueShown);
    int id = 0, state = 1;
    d.GetAddSubBtnStatus(id, state);
    EXPECT_EQ(std::make_pair(id, state), std::make_pair(-1, 0));
    EXPECT_EQ(std::make_pair(d.m_sheetPageStart, d.m_sheetPageEnd), std::make_pair(0, 0));
    EXPECT_FALSE(d.m_bSheetHover || d.m_bSheetButtonDown);
    EXPECT_TRUE(d.m_bSheetHoverPageUp);
    QPoint point;
    EXPECT_FALSE(d.GetCrossCurve(&point));
    // A mask with all bits set shows that no flag at all is on.
    EXPECT_FALSE(d.NormalBlendlineFlagGet(0xFFFFFFFFu));
    SExceptsLineInfo info;
    info.bValid = true;
    info.position = info.start = info.length = 9;
    // The call fails but still clears the caller's position, start and length, so old numbers
    // cannot pass for a selection.
    EXPECT_FALSE(d.GetExceptsLineInfo(info));
    EXPECT_EQ(std::make_tuple(info.position, info.start, info.length), std::make_tuple(0, 0, 0));
    bool pending = true, mode = true;
    int sender = 5;
    EXPECT_FALSE(d.ResetCalibrationGet(pending, sender, mode));
    EXPECT_EQ(std::make_tuple(pending, sender, mode), std::make_tuple(false, 0, false));
    EXPECT_FALSE(d.GetMultiSeamLevelSwitch());
    EXPECT_EQ(d.GetMultiCurLevelIndex(), 0);
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(d.GetMultiLevelBright(level), 0);
    QPoint a, b;
    // Without an earlier GapCorrectShowPositon call there is no gap line in either direction.
    EXPECT_FALSE(d.NormalBlendlineVerticalGet(a, b, QRect(0, 0, 1920, 1080)));
    EXPECT_FALSE(d.NormalBlendlineHorizontalGet(a, b, QRect(0, 0, 1920, 1080)));
}

}  // namespace
