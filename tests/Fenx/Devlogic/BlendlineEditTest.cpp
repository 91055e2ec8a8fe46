// Soft-edge editing through the calibration and soft-edge logic, on the
// editor data the library holds.
#include <gtest/gtest.h>

#include "BlendlineData.h"
#include "CaliBlendlineData.h"
#include "CaliBlendlineLogic.h"
#include "CalibrationData.h"
#include "DevlogicFixture.h"
#include "Port.h"
#include "RuntimeData.h"
#include "Tile.h"
#include "TileSet.h"

namespace devlogictest {
namespace {

// Drives soft-edge editing of one seam line through the logic object and checks the result in the
// line's pixels, the seam code buffer and the modified flags. Most tests build a vertical line at
// x 10 by hand, with pixels selected and present on both sides, edit it, then read the factors
// back. The logic, the line data and the calibration data are shared, so an edit made through the
// first shows up in the other two. A second fixture adds two cabinets, from which the logic
// derives the lines, the owning cards and the blank spots itself. Editing and paging share one
// busy byte, which refuses an operation while it is held.
class BlendlineEdit : public CDevlogicFixture {
protected:
    void SetUp() override {
        CDevlogicFixture::SetUp();
        logic = g_pCaliBlendlineLogic;
        data = logic->GetBlendlineData();
        cali = logic->GetCalibrationData();
        ASSERT_EQ(cali->Init(64, 32, true), 0u);
    }
    // A vertical line at x 10 over y 0..n-1 whose pixels are all selected
    // and present on both sides.
    SBlendlineLine* SelectedLine(int n) {
        // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
        // so only compile in a void function.
        EXPECT_TRUE(data->AddLine(true, 10, 0, n, true));
        SBlendlineLine* line = data->CurLineGetLine();
        // Selection and presence are written straight into the pixels, so the editing tests rest
        // neither on the selection calls nor on any cabinets.
        for (SBlendlinePixel& p : line->pixels) {
            p.sel = 1;
            p.lt.flags = p.rb.flags = kSidePresent;
        }
        return line;
    }
    // Borrowed from the library's global logic and fetched again in every SetUp; the fixture
    // releases none of the three.
    CCaliBlendlineLogic* logic = nullptr;
    CBlendlineData* data = nullptr;
    CCalibrationData* cali = nullptr;
};

// With two pixels counted on each side, depth 0 takes the whole change and depth 1 half of it: 10
// percent gives 1.1 at the seam and 1 + 0.10 / 2 = 1.05 one pixel further out.
TEST_F(BlendlineEdit, PercentChangeByDepth) {
    data->SetLeftTopPixelCount(2);
    data->SetRightBottomPixelCount(2);
    SBlendlineLine* line = SelectedLine(3);
    logic->EdgeValudAddPercent(10.0f, 0);
    for (const SBlendlinePixel& p : line->pixels)
        for (const SBlendlineSide* s : {&p.lt, &p.rb}) {
            EXPECT_FLOAT_EQ(s->value[0], 1.1f);
            EXPECT_FLOAT_EQ(s->value[1], 1.05f);
        }
    // Each depth has its own seam cell: x 9 and 8 on the left, 10 and 11 on the right.
    EXPECT_EQ(*cali->GetDeseamCoef()->GetBuf(9, 1), CDeseamCoef::Encode(1.1f));
    EXPECT_EQ(*cali->GetDeseamCoef()->GetBuf(8, 1), CDeseamCoef::Encode(1.05f));
    EXPECT_EQ(*cali->GetDeseamCoef()->GetBuf(11, 1), CDeseamCoef::Encode(1.05f));
    EXPECT_TRUE(cali->IsDataModified());
    EXPECT_TRUE(data->NormalBlendlineFlagGet(2));
}

// A raised factor stops at 1.4921875, which is code 254: 1.4921875 x 256 - 128. Doubling 1.0 would
// give 2.0, so it lands on that limit. The lower limit for a nonzero result is code 1, (1 + 128) /
// 256 = 0.50390625.
TEST_F(BlendlineEdit, PercentChangeClampsAndSparesZero) {
    SBlendlineLine* line = SelectedLine(3);
    line->pixels[1].lt.value[0] = 0.0f;
    logic->EdgeValudAddPercent(100.0f, 0);
    EXPECT_EQ(line->pixels[0].lt.value[0], 1.4921875f);
    EXPECT_EQ(*cali->GetDeseamCoef()->GetBuf(9, 0), 254);
    EXPECT_EQ(line->pixels[1].lt.value[0], 0.50390625f);  // 0 x G raised to the smallest
    // Zero behaves differently by direction: a rise lifts it to the smallest factor, as above,
    // while a fall leaves it at zero.
    line->pixels[2].rb.value[0] = 0.0f;
    logic->EdgeValudAddPercent(-10.0f, 0);
    EXPECT_EQ(line->pixels[2].rb.value[0], 0.0f);
}

TEST_F(BlendlineEdit, RampShape) {
    SBlendlineLine* line = SelectedLine(4);
    // n is 4 and p is 0.4, so each step adds 0.1. The first pixel has u = 0 and keeps its 1.0; the
    // full 1.4 is not reached inside the line.
    logic->EdgeValudAddPercent(40.0f, 2);  // rising: 1 + u p / n
    const float want[4] = {1.0f, 1.1f, 1.2f, 1.3f};
    for (int u = 0; u < 4; ++u) EXPECT_FLOAT_EQ(line->pixels[size_t(u)].rb.value[0], want[u]);
}

TEST_F(BlendlineEdit, SetAndResetSelected) {
    SBlendlineLine* line = SelectedLine(3);
    // One pixel is left out of the selection, to show that a set value reaches the selected pixels
    // only.
    line->pixels[2].sel = 0;
    logic->CurEdgeValueSet(1.6f);
    EXPECT_EQ(line->pixels[0].lt.value[0], 1.4921875f);
    EXPECT_EQ(*cali->GetDeseamCoef()->GetBuf(10, 1), 254);
    EXPECT_EQ(line->pixels[2].lt.value[0], 1.0f);
    // Zero is stored as it is, with code 0, and not lifted to the smallest factor as a percentage
    // rise would do.
    logic->CurEdgeValueSet(0.0f);
    EXPECT_EQ(line->pixels[1].rb.value[0], 0.0f);
    EXPECT_EQ(*cali->GetDeseamCoef()->GetBuf(10, 1), 0);
    // Cleared here because the two sets before may have raised the flag; only then does the check
    // after the reset speak for the reset alone.
    cali->SetDataModified(false);
    logic->CurEdgeValudReset();
    EXPECT_EQ(line->pixels[1].rb.value[0], 1.0f);
    EXPECT_TRUE(cali->IsDataModified());
    // Nothing selected: nothing changes, the flag stays.
    cali->SetDataModified(false);
    logic->CancelAllSel(false);
    logic->CurEdgeValudReset();
    EXPECT_FALSE(cali->IsDataModified());
}

TEST_F(BlendlineEdit, SelectionRules) {
    SBlendlineLine* line = SelectedLine(4);
    // The marks sit on opposite sides of two pixels: one marked side is enough to affect the
    // answer for the whole pixel.
    line->pixels[1].rb.flags |= kSideBlankSpot;
    line->pixels[2].lt.flags |= kSideModuleEdge;
    data->m_selectedStatus = enSelStatusLine;
    // With the second argument false a blank spot does not count as selected in line status; with
    // true it does, although the pixel's sel is the same in both calls.
    EXPECT_FALSE(logic->IsPixelSelected(&line->pixels[1], false));
    EXPECT_TRUE(logic->IsPixelSelected(&line->pixels[1], true));
    EXPECT_TRUE(logic->BlankSpotWhenLineSel(&line->pixels[1]));
    EXPECT_TRUE(logic->IsPixelSelected(&line->pixels[2], false));  // module mode off
    data->m_bModuleMode = true;
    EXPECT_FALSE(logic->IsPixelSelected(&line->pixels[2], false));
    // In point status the plain pixel 0 is refused too, even though its sel is still 1: the answer
    // depends on the status as well as on the pixel.
    data->m_selectedStatus = enSelStatusPoint;
    EXPECT_FALSE(logic->IsPixelSelected(&line->pixels[0], false));
    EXPECT_FALSE(logic->IsPixelSelected(nullptr, true));

    data->m_selectedStatus = enSelStatusNormal;
    // Pixels 1 and 2 drop out, leaving 0 and 3. The selected area runs from the first to the last
    // selected pixel, gap included, so its length is 4; the fill area is the first unbroken run,
    // pixel 0 alone.
    ASSERT_TRUE(logic->EdgeUnselected(1, 2));
    int start = 0, length = 0;
    ASSERT_TRUE(logic->CurLineGetSelArea(start, length));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(length, 4);
    ASSERT_TRUE(logic->CurLineGetSelFillArea(start, length));
    EXPECT_EQ(length, 1);
    // Toggles pixels 0 to 2: 0 goes off, 1 and 2 come on, and with 3 still selected the first run
    // becomes 1 to 3.
    ASSERT_TRUE(logic->EdgeSelectModify(0, 3));
    ASSERT_TRUE(logic->CurLineGetSelFillArea(start, length));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(length, 3);
    // With true the current line is dropped along with the selection, so the data answers null for
    // it afterwards.
    EXPECT_TRUE(logic->CancelAllSel(true));
    EXPECT_FALSE(logic->IsAnyEdgeSelected());
    EXPECT_EQ(data->CurLineGetLine(), nullptr);
}

TEST_F(BlendlineEdit, FallingRampAndTheAdjustStatusShape) {
    // Falling: 1 + (n - u) p / n over four counted pixels, p = 0.4.
    SBlendlineLine* line = SelectedLine(4);
    logic->EdgeValudAddPercent(40.0f, 1);
    const float falling[4] = {1.4f, 1.3f, 1.2f, 1.1f};
    for (int u = 0; u < 4; ++u)
        EXPECT_FLOAT_EQ(line->pixels[size_t(u)].lt.value[0], falling[u]) << u;
    // A shape of 3 or more takes the adjust status.
    logic->CurEdgeValudReset();
    // Shape 3 has no ramp of its own here; the falling status makes it give the same four factors
    // as shape 1 above.
    data->m_adjustStatus = enAdjustFalling;
    logic->EdgeValudAddPercent(40.0f, 3);
    for (int u = 0; u < 4; ++u)
        EXPECT_FLOAT_EQ(line->pixels[size_t(u)].rb.value[0], falling[u]) << u;
    // A ramp without a counted pixel changes nothing, not even the flags.
    logic->CurEdgeValudReset();
    logic->CancelAllSel(false);
    cali->SetDataModified(false);
    // The earlier ramps may have set this flag, so it is removed first; otherwise the last check
    // could not tell an untouched flag from an old one.
    data->NormalBlendlineFlagRemove(2);
    logic->EdgeValudAddPercent(40.0f, 2);
    EXPECT_FALSE(cali->IsDataModified());
    EXPECT_FALSE(data->NormalBlendlineFlagGet(2));
}

// A blank spot or module edge follows its nearest plain neighbour along the
// line: the previous one as it is, the next one with the change applied.
TEST_F(BlendlineEdit, BlankSpotsFollowTheirNeighbours) {
    constexpr uint8_t B = kSideBlankSpot, M = kSideModuleEdge;
    // In the first case 1.2 x 1.1 = 1.32 would pass the neighbour's 1.1, so the blank spot stays
    // at 1.2. In the third, 1.0 x 1.1 = 1.1 is held to the next pixel's 0.95 x 1.1 = 1.045. In the
    // last, the module edge is skipped, so 1.32 is held to 1.15 x 1.1 = 1.265; taking the module
    // edge as the neighbour would have kept 1.2.
    const struct {
        const char* what;
        int rbCount;
        uint8_t flags[3];
        float before[3], percent, after[3];
    } cases[] = {
        {"the previous one caps a rise",
         1,
         {0, B, 0},
         {1.0f, 1.2f, 1.0f},
         10.0f,
         {1.1f, 1.2f, 1.1f}},
        {"the previous one caps a fall",
         1,
         {0, B, 0},
         {1.0f, 0.8f, 1.0f},
         -10.0f,
         {0.9f, 0.8f, 0.9f}},
        {"the next one, changed", 1, {B, 0, 0}, {1.0f, 0.95f, 1.0f}, 10.0f, {1.045f, 1.045f, 1.1f}},
        {"two away with two pixels deep",
         2,
         {0, B, B},
         {1.0f, 1.2f, 1.2f},
         10.0f,
         {1.1f, 1.2f, 1.2f}},
        {"a module edge is no neighbour",
         1,
         {M, B, 0},
         {1.0f, 1.2f, 1.15f},
         10.0f,
         {1.1f, 1.265f, 1.265f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data->SetLeftTopPixelCount(1);
        data->SetRightBottomPixelCount(c.rbCount);
        SBlendlineLine* line = SelectedLine(3);
        // Flags are assigned, not added, so no mark from an earlier case survives. The right side
        // is made absent, which leaves the left one alone under test.
        for (int u = 0; u < 3; ++u) {
            SBlendlinePixel& p = line->pixels[size_t(u)];
            p.lt.flags = uint8_t(kSidePresent | c.flags[u]);
            p.lt.value[0] = c.before[u];
            p.rb.flags = 0;
        }
        logic->EdgeValudAddPercent(c.percent, 0);
        for (int u = 0; u < 3; ++u)
            EXPECT_NEAR(line->pixels[size_t(u)].lt.value[0], c.after[u], 1e-5) << u;
    }
}
// The second argument of the selection calls is a count, not an end index: (1, 2) means pixels 1
// and 2. Only bit 0 of sel is compared.
TEST_F(BlendlineEdit, SelectionCoversStartToStartPlusCountLessOne) {
    SBlendlineLine* line = SelectedLine(5);
    ASSERT_TRUE(logic->EdgeUnselected(1, 2));
    const uint8_t unselected[5] = {1, 0, 0, 1, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(line->pixels[size_t(i)].sel & 1, unselected[i]) << i;
    ASSERT_TRUE(logic->EdgeSelectModify(2, 2));
    const uint8_t toggled[5] = {1, 0, 1, 0, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(line->pixels[size_t(i)].sel & 1, toggled[i]) << i;
    // Cancelling the selection leaves line-section mode too.
    data->SetLineSection(true);
    EXPECT_TRUE(logic->CancelAllSel(false));
    EXPECT_FALSE(data->GetLineSection());
}

TEST_F(BlendlineEdit, BusyByteRefusesASecondOperation) {
    SBlendlineLine* line = SelectedLine(3);
    std::atomic<uint8_t>* busy = data->GetBusy();
    // exchange takes the byte and returns its old value in one step, so this also proves that the
    // setup left it free.
    ASSERT_EQ(busy->exchange(1), 0);
    EXPECT_FALSE(logic->EdgeSelected(0, 3));
    // False here does not mean an empty selection: all three pixels are still selected, but the
    // query is refused as well.
    EXPECT_FALSE(logic->IsAnyEdgeSelected());
    EXPECT_FALSE(data->AddLine(false, 5, 0, 3, true));
    logic->EdgeValudAddPercent(10.0f, 0);
    logic->CurEdgeValueSet(1.2f);
    EXPECT_EQ(line->pixels[0].lt.value[0], 1.0f);
    EXPECT_FALSE(logic->LoadEdgeData(0, 0, enBlendlineDlg));
    busy->store(0);
    // The factor ends at 1.1, one rise from 1.0: the call made while the byte was held was
    // dropped, not kept for later.
    logic->EdgeValudAddPercent(10.0f, 0);
    EXPECT_FLOAT_EQ(line->pixels[0].lt.value[0], 1.1f);
    EXPECT_EQ(busy->load(), 0);  // released after the work
}

TEST_F(BlendlineEdit, Paging) {
    SBlendlineLine* line = SelectedLine(10);
    for (int i : {3, 4, 5}) line->pixels[size_t(i)].sel = 0;
    data->SheetSetPageStart(8);
    EXPECT_TRUE(logic->EdgeValuePageUpIsValid());
    // Back from 7: 7, 6 count; 5 is uncounted before 6: one cell; 4 and 3 not.
    ASSERT_TRUE(logic->EdgeValuePageUp(3));
    EXPECT_EQ(data->m_sheetPageStart, 5);
    ASSERT_TRUE(logic->EdgeValuePageUp(10));
    EXPECT_EQ(data->m_sheetPageStart, 0);
    EXPECT_FALSE(logic->EdgeValuePageUpIsValid());
    // The page end is exclusive: with 9, pixel 9 is still to be shown, while 10 equals the line's
    // count and leaves nothing further.
    data->SheetSetPageEnd(9);
    EXPECT_TRUE(logic->EdgeValuePageDownIsValid());
    data->SheetSetPageEnd(10);
    EXPECT_FALSE(logic->EdgeValuePageDownIsValid());
    // Paging down makes the old page end the new start and does not repeat the validity check: it
    // succeeds here although the query just answered false.
    ASSERT_TRUE(logic->EdgeValuePageDown());
    EXPECT_EQ(data->m_sheetPageStart, 10);
}

// While the busy byte is held every paging operation answers false and the
// page stays where it was.
TEST_F(BlendlineEdit, PagingWaitsForTheBusyByte) {
    SelectedLine(10);
    data->SheetSetPageStart(8);
    // An end that differs from the start makes any move visible: a page down that got through
    // would put the start at 4.
    data->SheetSetPageEnd(4);
    std::atomic<uint8_t>* busy = data->GetBusy();
    ASSERT_EQ(busy->exchange(1), 0);
    EXPECT_FALSE(logic->EdgeValuePageUpIsValid());
    EXPECT_FALSE(logic->EdgeValuePageUp(2));
    EXPECT_FALSE(logic->EdgeValuePageDownIsValid());
    EXPECT_FALSE(logic->EdgeValuePageDown());
    EXPECT_EQ(data->m_sheetPageStart, 8);
    busy->store(0);
    EXPECT_TRUE(logic->EdgeValuePageDownIsValid());
    EXPECT_TRUE(logic->EdgeValuePageDown());
    EXPECT_EQ(data->m_sheetPageStart, 4);
}

// Two 32 x 16 cabinets side by side on sender 0, port 0, selected on the
// soft-edge page: their shared edge is x 32.
class BlendlineCabinets : public BlendlineEdit {
protected:
    void SetUp() override {
        BlendlineEdit::SetUp();
        AddProjectSenders(1, 4);
        CTileSet* set = GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
        // Cabinet k starts at x 32k and takes connection index k, which the line tests read back
        // as the card number of each side.
        for (int k = 0; k < 2; ++k) {
            auto* t = new CTile;
            t->SetWidth(32);
            t->SetHeight(16);
            t->SetX(32 * k);
            t->SetY(0);
            set->AddTile(t);
            t->SetConnectionIndex(k, set);
        }
        GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    }
};

TEST_F(BlendlineCabinets, WholeLineFromTheSharedEdge) {
    ASSERT_TRUE(logic->SetWholeLineToSel(true, 32, enBlendlineDlg, false));
    SBlendlineLine* line = data->CurLineGetLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->position, 32);
    EXPECT_EQ(line->start, 0);
    ASSERT_EQ(line->count, 16);
    // Row 8 lies in the middle of the 16, clear of the blank spots that the corners put at both
    // ends of the line.
    const SBlendlinePixel& p = line->pixels[8];
    EXPECT_EQ(p.sel & 1, 1);
    EXPECT_TRUE(p.lt.Present());
    EXPECT_TRUE(p.rb.Present());
    EXPECT_EQ(p.lt.rcv, 0);  // the left cabinet's card
    EXPECT_EQ(p.rb.rcv, 1);
    EXPECT_EQ(p.lt.flags & kSideBlankSpot, 0);
    EXPECT_NE(line->pixels[0].rb.flags & kSideBlankSpot, 0);   // r < right/bottom count
    EXPECT_NE(line->pixels[15].lt.flags & kSideBlankSpot, 0);  // r >= 16 - left/top count
}

TEST_F(BlendlineCabinets, EdgeNearAClick) {
    QPoint a, b;
    // The click at x 30 is 2 from the edge at 32 and 30 from x 0.
    ASSERT_TRUE(logic->GetEdgeLineFromSenderTile(3, a, b, QPoint(30, 5), true, false, false,
                                                 enBlendlineDlg));
    EXPECT_EQ(a, QPoint(32, 0));
    EXPECT_EQ(b, QPoint(32, 16));
    EXPECT_FALSE(logic->GetEdgeLineFromSenderTile(0, a, b, QPoint(30, 5), true, false, false,
                                                  enBlendlineDlg));
    // The click is 1 above y 16 and over the second cabinet, so the edge found spans that cabinet
    // only, x 32 to 64.
    ASSERT_TRUE(logic->GetEdgeLineFromSenderTile(2, a, b, QPoint(40, 15), false, true, false,
                                                 enBlendlineDlg));
    EXPECT_EQ(a, QPoint(32, 16));
    EXPECT_EQ(b, QPoint(64, 16));
    EXPECT_FALSE(
        logic->GetEdgeLineFromSenderTileCtrl(3, a, b, QPoint(27, 5), true, 32, enBlendlineDlg));
    ASSERT_TRUE(
        logic->GetEdgeLineFromSenderTileCtrl(3, a, b, QPoint(30, 5), true, 32, enBlendlineDlg));
    EXPECT_EQ(a, QPoint(32, 0));
}

TEST_F(BlendlineCabinets, FullEdgeLine) {
    // start and length are read and written: the part from 10 to 40 touches both cabinets, and
    // their bottom edges join into 0 to 64. An empty part finds nothing.
    int position = 16, start = 10, length = 30;
    EXPECT_TRUE(logic->GetFullEdgeLine(false, position, start, length, enBlendlineDlg));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(length, 64);
    length = 0;
    EXPECT_FALSE(logic->GetFullEdgeLine(false, position, start, length, enBlendlineDlg));
}

// In module mode a module boundary inside a cabinet is a seam: both sides
// of it take the cabinet's card. Equal distances keep the candidate met
// first; a click left of every cabinet still finds horizontal edges.
TEST_F(BlendlineCabinets, ModuleBoundariesTiesAndClicksOutside) {
    logic->SetModuleMode(true);
    logic->SetModuleSize(QSize(16, 8), 0);
    ASSERT_TRUE(logic->SetWholeLineToSel(true, 16, enBlendlineDlg, false));
    SBlendlineLine* line = data->CurLineGetLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->position, 16);
    ASSERT_EQ(line->count, 16);
    EXPECT_TRUE(line->pixels[8].lt.Present());
    EXPECT_TRUE(line->pixels[8].rb.Present());
    EXPECT_EQ(line->pixels[8].lt.rcv, 0);
    EXPECT_EQ(line->pixels[8].rb.rcv, 0);
    // Module mode goes off before the tie, so that x 16, a module boundary until now, is no longer
    // an edge in its own right.
    logic->SetModuleMode(false);
    QPoint a, b;
    // x 16 is 16 from both edges of the first cabinet: its left edge wins.
    ASSERT_TRUE(logic->GetEdgeLineFromSenderTile(20, a, b, QPoint(16, 5), true, false, false,
                                                 enBlendlineDlg));
    EXPECT_EQ(a, QPoint(0, 0));
    ASSERT_TRUE(logic->GetEdgeLineFromSenderTile(2, a, b, QPoint(-1, 15), false, true, false,
                                                 enBlendlineDlg));
    EXPECT_EQ(a, QPoint(0, 16));
    EXPECT_EQ(b, QPoint(32, 16));
}

}  // namespace
}  // namespace devlogictest
