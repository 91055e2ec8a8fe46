// The output-mapping model: split lines, ports and their geometry, the edit
// history and the split lines made from rows and columns.
#include <gtest/gtest.h>

#include "FeedstageGlobal.h"
#include "NullFeedstageLogic.h"
#include "VideoOutSetData.h"
#include "VideoOutSetOperation.h"

namespace {

// Collects the positions through the public count and position getters, so a comparison checks the
// stored order as well as the values. A direction with a count of 0 gives an empty vector.
std::vector<int> Lines(const CVideoOutSetSplitData& s, EnSpiltLieneType t) {
    std::vector<int> out;
    for (int i = 0; i < s.GetSpiltLineCount(t); ++i) out.push_back(s.GetSpiltLinePos(t, i));
    return out;
}

using V = std::vector<int>;

TEST(VideoOutSplitLines, StayAscendingWithDuplicatesAndRefuseOtherDirections) {
    CVideoOutSetSplitData s;
    // Added out of order on purpose: the list has to sort on insertion, because indexes, hit tests
    // and comparisons all follow list order.
    for (uint16_t p : {300, 100, 200}) EXPECT_TRUE(s.AddSpiltLine(enSpiltLineLevel, p));
    EXPECT_EQ(Lines(s, enSpiltLineLevel), (V{100, 200, 300}));
    s.AddSpiltLine(enSpiltLineLevel, 200);
    EXPECT_EQ(Lines(s, enSpiltLineLevel), (V{100, 200, 200, 300}));
    // Four lines are held, so index 4 is one past the end and reads as -1 instead of failing.
    EXPECT_EQ(s.GetSpiltLinePos(enSpiltLineLevel, 4), -1);
    EXPECT_FALSE(s.AddSpiltLine(static_cast<EnSpiltLieneType>(3), 10));
    EXPECT_EQ(s.GetSpiltLineCount(3), 0);
    EXPECT_EQ(s.GetSpiltLinePos(3, 0), -1);

    EXPECT_TRUE(s.DeleteOneSpiltLineByLinePos(enSpiltLineLevel, 999));  // absent: true, no change
    EXPECT_EQ(s.GetSpiltLineCount(enSpiltLineLevel), 4);
    // The old position 999 is not in the list, so nothing is removed, yet 50 is inserted and the
    // count grows from 4 to 5.
    EXPECT_TRUE(s.ChangeOneSpiltLinePos(enSpiltLineLevel, 999, 50));  // absent old still adds
    EXPECT_EQ(Lines(s, enSpiltLineLevel), (V{50, 100, 200, 200, 300}));
    // Index 4 holds 300. Its replacement 150 does not stay at index 4 but is sorted in at index 2,
    // so an index kept from before a change may name another line afterwards.
    EXPECT_TRUE(s.ChangeOneSpiltLinePosByIndex(enSpiltLineLevel, 4, 150));
    EXPECT_EQ(Lines(s, enSpiltLineLevel), (V{50, 100, 150, 200, 200}));
    EXPECT_FALSE(s.ChangeOneSpiltLinePosByIndex(enSpiltLineLevel, 5, 1));
    // Index 3 is one of the two 200s; the other one stays.
    EXPECT_TRUE(s.DeleteOneSpiltLineByIndex(enSpiltLineLevel, 3));
    EXPECT_FALSE(s.DeleteOneSpiltLineByIndex(enSpiltLineLevel, -1));
    EXPECT_EQ(Lines(s, enSpiltLineLevel), (V{50, 100, 150, 200}));
    EXPECT_EQ(s.GetSpiltLineIndex(enSpiltLineLevel, 150), 2);
    EXPECT_EQ(s.GetSpiltLineIndex(enSpiltLineLevel, 151), -1);
}

// The selection is stored apart from the line lists. ClearSpiltLine empties the lists and resets
// the backup lines but leaves the selection, which then names a line that is gone until
// ClearSelectLineData is called.
TEST(VideoOutSplitLines, SelectionSurvivesAClearUntilItIsCleared) {
    CVideoOutSetSplitData s;
    s.AddSpiltLine(enSpiltLineVertical, 10);
    // With one line the valid index is 0, so index 1 is refused.
    EXPECT_FALSE(s.SetSelectSpiltLine(enSpiltLineVertical, 1));
    EXPECT_TRUE(s.SetSelectSpiltLine(enSpiltLineVertical, 0));
    s.SetBackUpLineLevle(7);
    EXPECT_TRUE(s.ClearSpiltLine());
    EXPECT_EQ(s.GetBackupSpiltLine(enSpiltLineLevel), -1);
    EXPECT_FALSE(s.GetIsSpiltLineVaild());
    EXPECT_TRUE(s.GetIsExistSelectSpiltLine());
    EXPECT_TRUE(s.ClearSelectLineData());
    EXPECT_FALSE(s.GetIsExistSelectSpiltLine());
    // The return value tells whether there was a selection to clear, so a second call gives false.
    EXPECT_FALSE(s.ClearSelectLineData());
}

// Fresh lines: none of either direction, no backup line, nothing selected.
TEST(VideoOutSplitLines, FreshState) {
    CVideoOutSetSplitData s;
    EXPECT_EQ(s.GetSpiltLineCount(enSpiltLineLevel), 0);
    EXPECT_EQ(s.GetSpiltLineCount(enSpiltLineVertical), 0);
    EXPECT_FALSE(s.GetIsSpiltLineVaild());
    EXPECT_EQ(s.GetBackupSpiltLine(enSpiltLineLevel), -1);
    EXPECT_EQ(s.GetBackupSpiltLine(enSpiltLineVertical), -1);
    // Both variables start with values other than the expected ones, which shows that the getter
    // writes them even when nothing is selected.
    EnSpiltLieneType type = enSpiltLineVertical;
    int index = 7;
    s.GetSelectSpiltLine(type, index);
    EXPECT_EQ(static_cast<int>(type), 0);
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(s.GetIsExistSelectSpiltLine());
    EXPECT_FALSE(s.ClearSelectLineData());
}

// A hit returns index x 65536 + position in one int, and a miss returns -1. Callers have to split
// the value again: the low 16 bits are the position and the part above is the index.
TEST(VideoOutSplitLines, RulerHitTestPacksIndexAndPosition) {
    CVideoOutSetSplitData s;
    s.AddSpiltLine(enSpiltLineVertical, 100);
    s.AddSpiltLine(enSpiltLineVertical, 300);
    // The vertical mark sits 20 ruler pixels on, with 5 either side.
    for (int x : {114, 115, 120, 125, 126}) {
        QPoint pt(x, 0);
        // The line at 100 is marked at 100 + 20 = 120, so x from 115 to 125 hits, both ends
        // included. Its index is 0, which leaves the plain position 100.
        EXPECT_EQ(s.HitTestForArrow(enSpiltLineVertical, pt), (x >= 115 && x <= 125) ? 100 : -1)
            << x;
    }
    QPoint second(320, 0);
    // Index 1 and position 300: 1 x 65536 + 300 = 65836.
    EXPECT_EQ(s.HitTestForArrow(enSpiltLineVertical, second), 65836);
    QPoint y(0, 100);
    // Only vertical lines were added, so the horizontal direction has nothing to hit.
    EXPECT_EQ(s.HitTestForArrow(enSpiltLineLevel, y), -1);
    EXPECT_EQ(s.HitTestForArrow(static_cast<EnSpiltLieneType>(0), second), -1);

    // A ruler from (50, 40) at half scale, tolerance 2 x 5: the horizontal
    // line at 240 marks y 100, the vertical one at 300 marks x 145.
    CVideoOutSetSplitData r;
    r.AddSpiltLine(enSpiltLineLevel, 240);
    r.AddSpiltLine(enSpiltLineVertical, 300);
    // The 20 is added on the x ruler only: (240 - 40) x 0.5 = 100 for the horizontal line, but
    // (300 - 50) x 0.5 + 20 = 145 for the vertical one.
    r.SetRulerFrame(50, 40, 0.5f, 20, 2.0f);
    const struct {
        EnSpiltLieneType type;
        QPoint at;
        // The packed return value; each ruler has a single line at index 0, so a hit is just the
        // line's position.
        int hit;
    } cases[] = {
        {enSpiltLineLevel, QPoint(0, 110), 240},         {enSpiltLineLevel, QPoint(0, 111), -1},
        {enSpiltLineLevel, QPoint(0, 90), 240},          {enSpiltLineLevel, QPoint(0, 89), -1},
        {enSpiltLineLevel, QPoint(0, 65536 + 100), 240},  // y taken as 16 bits
        {enSpiltLineVertical, QPoint(135, 0), 300},      {enSpiltLineVertical, QPoint(134, 0), -1},
    };
    for (const auto& c : cases) {
        QPoint pt = c.at;
        EXPECT_EQ(r.HitTestForArrow(c.type, pt), c.hit) << c.at.x() << "," << c.at.y();
    }
}

// The lists first differ only by an extra line at the end of b. Comparing in both orders catches a
// comparison that walks just the left operand's lines and misses a longer right one.
TEST(VideoOutSplitLines, UnequalWhenEitherListDiffersEitherWay) {
    CVideoOutSetSplitData a, b;
    a.AddSpiltLine(enSpiltLineLevel, 100);
    b.AddSpiltLine(enSpiltLineLevel, 100);
    EXPECT_FALSE(a != b);
    b.AddSpiltLine(enSpiltLineLevel, 200);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(b != a);
    CVideoOutSetSplitData c;
    c = b;
    EXPECT_FALSE(c != b);
}

// Copying takes every field, comparing only the lines; the backup lines,
// the selection and the ruler frame travel with a copy.
TEST(VideoOutSplitLines, CopyTakesEveryFieldComparisonOnlyTheLines) {
    CVideoOutSetSplitData a;
    a.AddSpiltLine(enSpiltLineVertical, 300);
    a.SetBackUpLineLevle(11);
    a.SetBackUpLineVertical(22);
    ASSERT_TRUE(a.SetSelectSpiltLine(enSpiltLineVertical, 0));
    a.SetRulerFrame(100, 0, 2.0f, 10, 0.5f);
    CVideoOutSetSplitData b;
    // This line has to disappear: assignment replaces the target's lists and does not merge into
    // them.
    b.AddSpiltLine(enSpiltLineLevel, 5);
    b = a;
    EXPECT_EQ(Lines(b, enSpiltLineLevel), V{});
    EXPECT_EQ(Lines(b, enSpiltLineVertical), V{300});
    EXPECT_EQ(b.GetBackupSpiltLine(enSpiltLineLevel), 11);
    EXPECT_EQ(b.GetBackupSpiltLine(enSpiltLineVertical), 22);
    // A direction that is neither horizontal nor vertical has no backup line, even while both real
    // ones are set.
    EXPECT_EQ(b.GetBackupSpiltLine(static_cast<EnSpiltLieneType>(0)), -1);
    EnSpiltLieneType type = enSpiltLineLevel;
    int index = -1;
    b.GetSelectSpiltLine(type, index);
    EXPECT_EQ(type, enSpiltLineVertical);
    EXPECT_EQ(index, 0);
    // (300 - 100) x 2 + 10 = 410, tolerance 0.5 x 5 truncated to 2.
    for (int x : {407, 408, 412, 413}) {
        QPoint pt(x, 0);
        // The truncated tolerance of 2 makes 408 and 412 the outermost hits around 410; 407 and
        // 413 are 3 away.
        EXPECT_EQ(b.HitTestForArrow(enSpiltLineVertical, pt), (x == 408 || x == 412) ? 300 : -1)
            << x;
    }
    // Only the lines are compared.
    CVideoOutSetSplitData c;
    c.AddSpiltLine(enSpiltLineVertical, 300);
    // c has the same line but no backup lines, no selection and the default ruler frame, and still
    // counts as equal.
    EXPECT_FALSE(c != b);
    // A duplicate counts in the comparison: {300, 300} differs from {300}.
    c.AddSpiltLine(enSpiltLineVertical, 300);
    EXPECT_TRUE(c != b);
    EXPECT_TRUE(b != c);
    b.ClearBackupLine();
    EXPECT_EQ(b.GetBackupSpiltLine(enSpiltLineLevel), -1);
    EXPECT_EQ(b.GetBackupSpiltLine(enSpiltLineVertical), -1);
}

// A direction other than 1 or 2 is kept as the selection as given; an index
// of -1 means no line but still counts as a selection to clear.
TEST(VideoOutSplitLines, SelectionOfOtherDirectionsAndOfNoLine) {
    CVideoOutSetSplitData s;
    // 3 is the one other value the type can hold (its range is 0 to 3).
    EXPECT_TRUE(s.SetSelectSpiltLine(static_cast<EnSpiltLieneType>(3), 3));
    EnSpiltLieneType type = enSpiltLineLevel;
    int index = 0;
    s.GetSelectSpiltLine(type, index);
    EXPECT_EQ(static_cast<int>(type), 3);
    EXPECT_EQ(index, 3);
    EXPECT_TRUE(s.GetIsExistSelectSpiltLine());
    // Index -1 is accepted for a real direction without any line being there, while index 0 is
    // refused below for the empty horizontal list.
    EXPECT_TRUE(s.SetSelectSpiltLine(enSpiltLineVertical, -1));
    EXPECT_FALSE(s.GetIsExistSelectSpiltLine());
    EXPECT_TRUE(s.ClearSelectLineData()) << "a direction without a line";
    EXPECT_FALSE(s.ClearSelectLineData());
    EXPECT_FALSE(s.SetSelectSpiltLine(enSpiltLineLevel, 0)) << "no horizontal line";
    // Other directions change nothing and are refused.
    s.AddSpiltLine(enSpiltLineLevel, 40);
    // Unlike the selection, which takes this value, every edit and lookup by direction refuses it
    // and leaves the line at 40 alone.
    const auto other = static_cast<EnSpiltLieneType>(3);
    EXPECT_FALSE(s.DeleteOneSpiltLineByIndex(other, 0));
    EXPECT_FALSE(s.DeleteOneSpiltLineByLinePos(other, 40));
    EXPECT_FALSE(s.ChangeOneSpiltLinePosByIndex(other, 0, 50));
    EXPECT_EQ(s.GetSpiltLineIndex(other, 40), -1);
    EXPECT_EQ(Lines(s, enSpiltLineLevel), V{40});
    // Removal takes one of twins, by index or by position.
    s.AddSpiltLine(enSpiltLineLevel, 40);
    s.AddSpiltLine(enSpiltLineLevel, 10);
    // The list is {10, 40, 40} here, so index 2 is the second of the twins and one 40 remains.
    EXPECT_TRUE(s.DeleteOneSpiltLineByIndex(enSpiltLineLevel, 2));
    EXPECT_EQ(Lines(s, enSpiltLineLevel), (V{10, 40}));
    EXPECT_TRUE(s.DeleteOneSpiltLineByLinePos(enSpiltLineLevel, 10));
    EXPECT_EQ(Lines(s, enSpiltLineLevel), V{40});
    EXPECT_TRUE(s.GetIsSpiltLineVaild());
}

// The first line in list order within the tolerance is the hit.
TEST(VideoOutSplitLines, FirstLineWithinTheToleranceIsTheHit) {
    // The list is sorted to {100, 104}, so 100 is tried first and wins at y 103 although 104 is
    // closer. Being nearest plays no part in the choice.
    CVideoOutSetSplitData s;
    s.AddSpiltLine(enSpiltLineLevel, 104);
    s.AddSpiltLine(enSpiltLineLevel, 100);
    QPoint pt(0, 103);  // 3 from 100, 1 from 104
    EXPECT_EQ(s.HitTestForArrow(enSpiltLineLevel, pt), 100);
    QPoint past(0, 108);  // only 104, the second line
    // y 108 is 8 from 100 and 4 from 104, so the hit carries index 1 in its upper part.
    EXPECT_EQ(s.HitTestForArrow(enSpiltLineLevel, past), 65536 + 104);
}

// Stands in for the application logic and records each name request, so a test can check both
// whether the model asked and with which arguments.
class CNameLogic : public CNullFeedstageLogic {
public:
    QString GetOutVideoName(int board, int type, int port) override {
        asked.push_back({board, type, port});
        return QStringLiteral("name");
    }
    // One entry per call in the order board, type, port.
    std::vector<V> asked;
};

// Installs the recording logic as the global one for the length of a test. GoogleTest builds a new
// fixture for each test, so the model and the recorded calls start empty every time.
class VideoOutModel : public ::testing::Test {
protected:
    void SetUp() override { feedstage::g_pFeedstageLogic = &logic; }
    // The logic object is a member and dies with the fixture, so the global pointer is reset
    // before it would dangle.
    void TearDown() override { feedstage::g_pFeedstageLogic = nullptr; }
    // Places port i at (x, y) with the given size.
    void Place(int i, int x, int y, int w = 200, int h = 100, bool selected = true) {
        // Also used for an index that SetPortCount has already created. Ports are selected unless
        // the last argument says otherwise, and selection alone does not enter the port into the
        // selection order; that takes PushOneSelectPortSort.
        CVideoOutSetCellData* c = m.AddOnePortData(i);
        c->m_rect = QRect(x, y, w, h);
        // Marks the port as on the canvas. Having a rectangle is not enough: SetPortSizeByForm
        // skips a cell whose flag is unset.
        c->m_placed = true;
        c->m_state = selected ? 1 : 0;
    }
    CNameLogic logic;
    CVideoOutSetData m;
};

// A fresh model: a 3840 x 2160 canvas typed in by hand, two ports expected,
// device type 3, an 8192 x 8192 screen of at most 7680 x 4320 pixels, no
// split, one 128-pixel cabinet, and the built-in 1920 x 1080 format at 60 Hz.
// A fresh port is off the canvas with an unset mark.
TEST(VideoOutFreshState, ModelAndPort) {
    CVideoOutSetData m;
    int w = 0, h = 0;
    m.GetCanvas(w, h);
    EXPECT_EQ(QSize(w, h), QSize(3840, 2160));
    EXPECT_TRUE(m.GetIsHandInputCanvas());
    EXPECT_EQ(m.GetDeviceType(), 3);
    // The expected count is 2 although no cell exists yet; GetTotalPortCount counts the cells
    // themselves.
    EXPECT_EQ(m.GetPortCount(), 2);
    EXPECT_EQ(m.GetTotalPortCount(), 0);
    EXPECT_EQ(m.GetSelectPortSortCount(), 0);
    EXPECT_EQ(m.m_screenMaxWidth, 8192);
    EXPECT_EQ(m.m_screenMaxHeight, 8192);
    // 7680 x 4320 = 33177600, which is less than the full 8192 x 8192, so the area is a limit of
    // its own beside width and height.
    EXPECT_EQ(m.m_screenMaxArea, 33177600);
    EXPECT_EQ(m.m_spliceRows, 0);
    EXPECT_EQ(m.m_spliceCols, 0);
    EXPECT_EQ(m.GetPortOffset(), QPointF(0, 0));
    const SCabinetLayoutInfo cab = m.GetCabinetInfo();
    EXPECT_EQ(cab.cabinetWidth, 128);
    EXPECT_EQ(cab.cabinetHeight, 128);
    EXPECT_EQ(cab.cabinetRows, 1);
    EXPECT_EQ(cab.cabinetColumns, 1);
    EXPECT_EQ(m.GetResolutionWidth(), 1920);
    EXPECT_EQ(m.GetResolutionHeight(), 1080);
    EXPECT_FLOAT_EQ(m.GetFreq(), 60.0f);
    EXPECT_EQ(m.m_outFormat.name, QString("1920x1080@60Hz,8bit"));
    ASSERT_NE(m.GetSpiltData(), nullptr);

    CVideoOutSetCellData* c = m.AddOnePortData(4);
    // Asserted because the pointer is dereferenced from here on.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_index, 4);
    EXPECT_EQ(c->m_mark.slotNum, -1);
    EXPECT_EQ(c->m_mark.sourceIndex, -1);
    EXPECT_EQ(c->m_mark.sourceType, 0);
    EXPECT_EQ(c->m_mark.boardSeq, 0);
    EXPECT_FALSE(c->m_mark.flag);
    EXPECT_EQ(c->m_rect, QRect(0, 0, 0, 0));
    // QRect defines right as left + width - 1, so an empty rectangle at the origin ends at -1. The
    // same rule lies behind the 99, 399 and 763 values in the arrange, align and selection tests.
    EXPECT_EQ(c->m_rect.right(), -1);
    EXPECT_EQ(c->m_rect.bottom(), -1);
    EXPECT_EQ(c->m_state, 0);
    EXPECT_FALSE(c->m_overLoad);
    EXPECT_FALSE(c->m_outCanvas);
    EXPECT_FALSE(c->m_placed);
    EXPECT_FALSE(c->GetIsVaild());
    EXPECT_EQ(c->GetShowPortStrIndex(), QString("Unknow"));
}

TEST_F(VideoOutModel, PortCountAndNames) {
    m.SetPortCount(3);
    EXPECT_EQ(m.GetTotalPortCount(), 3);
    // 256 is refused as a whole: both the cells and the stored count stay at 3. Zero, further
    // down, is accepted and removes every cell.
    m.SetPortCount(256);
    EXPECT_EQ(m.GetTotalPortCount(), 3);
    EXPECT_EQ(m.GetPortCount(), 3);
    EXPECT_EQ(m.GetOnePortData(1)->GetShowPortStrIndex(), "Unknow");
    // A port with an unset mark answers with the fixed text and does not call the logic.
    EXPECT_TRUE(logic.asked.empty());
    SHwVideoOutPortMark mark;
    mark.slotNum = 4;
    mark.sourceIndex = 1;
    mark.sourceType = 161;
    mark.boardSeq = 0;
    m.GetOnePortData(1)->SetVideoOutPortMark(mark);
    EXPECT_EQ(m.GetOnePortData(1)->GetShowPortStrIndex(), "name");
    // Asserted because the first entry is read next.
    ASSERT_EQ(logic.asked.size(), 1u);
    EXPECT_EQ(logic.asked[0], (V{0, 161, 1}));  // sequence number, interface, port
    // The lookup goes by slot 4 and source index 1, while the name request above passes the board
    // sequence number and leaves the slot out.
    EXPECT_EQ(m.GetVideoOutCellDataByVideoMark(4, 1), m.GetOnePortData(1));
    EXPECT_EQ(m.GetVideoOutCellDataByVideoMark(4, 2), nullptr);
    m.SetPortCount(0);
    EXPECT_EQ(m.GetTotalPortCount(), 0);
    // No cell is left, and an index without one gives a null rectangle.
    EXPECT_EQ(m.GetPortRect(0), QRect());
}

// The order in which ports were selected does not decide their places. Port 1 is leftmost and
// supplies the start (100, 10); the ports then follow by index, each 200 wide, at x 100, 300 and
// 500.
TEST_F(VideoOutModel, ArrangeInARowTakesIndexOrderFromTheLeftmostPort) {
    Place(0, 900, 50);
    Place(1, 100, 10);
    Place(2, 500, 70);
    for (int i : {2, 0, 1}) m.PushOneSelectPortSort(i);
    ASSERT_TRUE(m.ArrangeH());
    EXPECT_EQ(m.GetPortRect(0), QRect(100, 10, 200, 100));
    EXPECT_EQ(m.GetPortRect(1), QRect(300, 10, 200, 100));
    EXPECT_EQ(m.GetPortRect(2), QRect(500, 10, 200, 100));
    // Stacks the row just made: x stays 100 and each port starts 100, one port height, below the
    // one before.
    ASSERT_TRUE(m.ArrangeV());
    EXPECT_EQ(m.GetPortRect(1), QRect(100, 110, 200, 100));
    EXPECT_EQ(m.GetPortRect(2), QRect(100, 210, 200, 100));
}

// Two separate conditions are checked: at least two ports in the selected state, and a filled
// selection order. Each half of the test breaks one of them while the other holds.
TEST_F(VideoOutModel, ArrangeAndAlignNeedTwoSelectedAndAnOrder) {
    Place(0, 100, 100);
    Place(1, 400, 300, 200, 100, false);
    m.PushOneSelectPortSort(0);
    m.PushOneSelectPortSort(1);
    EXPECT_FALSE(m.ArrangeH());  // one port selected
    EXPECT_FALSE(m.AlignOP(0));
    m.SetPortState(1, 1);
    // Both ports are selected now, but the order is empty, so there is nothing to take a reference
    // from.
    m.ResetSelectPortSort();
    EXPECT_FALSE(m.ArrangeH());  // no order
    EXPECT_FALSE(m.AlignOP(0));
    EXPECT_EQ(m.GetPortRect(1), QRect(400, 300, 200, 100));
}

// The argument picks the edge: 0 top, 1 bottom, 2 left, 3 right; 4 is refused. For left the
// smallest value among the ordered ports is the reference, for bottom the largest.
TEST_F(VideoOutModel, AlignTakesTheReferenceFromTheSelectionOrder) {
    Place(0, 100, 50, 200, 100);
    Place(1, 400, 40, 200, 100);
    Place(2, 700, 300, 100, 100);
    for (int i : {1, 0, 2}) m.PushOneSelectPortSort(i);
    ASSERT_TRUE(m.AlignOP(2));  // left: port 0's 100
    EXPECT_EQ(m.GetPortRect(1), QRect(100, 40, 200, 100));
    EXPECT_EQ(m.GetPortRect(2), QRect(100, 300, 100, 100));
    // The bottoms are 149, 139 and 399, so ports 0 and 1 move to top 399 - 99 = 300 and keep the x
    // they got from the left alignment.
    ASSERT_TRUE(m.AlignOP(1));  // bottom: port 2's 399
    EXPECT_EQ(m.GetPortRect(0), QRect(100, 300, 200, 100));
    EXPECT_EQ(m.GetPortRect(1), QRect(100, 300, 200, 100));
    EXPECT_FALSE(m.AlignOP(4));
}

TEST_F(VideoOutModel, AlignRightPastTheOriginStopsAtLeftZero) {
    Place(0, 0, 600, 100, 64);    // right 99
    Place(1, 300, 600, 400, 64);  // 400 wide
    m.PushOneSelectPortSort(0);
    // Two entries meet the minimum of two although both name port 0. Port 1 is selected but not in
    // the order, so it is moved without supplying a reference: its own right edge, 699, is ignored
    // in favour of 99.
    m.PushOneSelectPortSort(0);  // the order holds no duplicate check
    // Ending at 99 would put the 400 wide port at left -300; it is held at 0 and so ends past the
    // reference.
    ASSERT_TRUE(m.AlignOP(3));
    EXPECT_EQ(m.GetPortRect(1), QRect(0, 600, 400, 64));
    // Aligning the top past the screen's bottom pushes the port up.
    m.m_screenMaxHeight = 650;
    m.GetOnePortData(1)->m_rect = QRect(300, 0, 400, 64);
    m.GetOnePortData(0)->m_rect = QRect(0, 620, 100, 64);
    ASSERT_TRUE(m.AlignOP(0));
    // At top 620 the port would reach 684, past 650, so it is moved up until it ends there: 650 -
    // 64 = 586.
    EXPECT_EQ(m.GetPortRect(1), QRect(300, 586, 400, 64));
}

TEST_F(VideoOutModel, QueriesCountOnlyPortsWithARectangle) {
    m.SetPortCount(5);  // every cell empty
    Place(1, 100, 100);
    Place(3, 100, 100, 200, 100, false);  // the same rectangle, higher index
    // With identical rectangles the higher index is returned, 3 and not 1.
    EXPECT_EQ(m.GetSamePortRectIndex(QRect(100, 100, 200, 100)), 3);
    EXPECT_EQ(m.GetUnselectPortCount(), 1) << "empty cells are not counted";
    EXPECT_FALSE(m.IsSelectAllPort());
    m.SetPortState(3, 1);
    EXPECT_TRUE(m.IsSelectAllPort()) << "empty unselected cells do not count";
    EXPECT_EQ(m.GetSelectPortFrameColor(), QColor(Qt::white)) << "no flagged port";
    // White turns to red as soon as one selected port carries a flag.
    m.GetOnePortData(3)->m_overLoad = true;
    EXPECT_EQ(m.GetSelectPortFrameColor(), QColor(255, 0, 0));
    // A port not on the canvas keeps its size when the format changes.
    m.GetOnePortData(4)->m_rect = QRect(0, 0, 300, 300);
    m.m_outFormat.width = 640;
    m.m_outFormat.height = 480;
    // Placed ports take the format's size and keep their top left corner.
    m.SetPortSizeByForm();
    EXPECT_EQ(m.GetPortRect(1), QRect(100, 100, 640, 480));
    EXPECT_EQ(m.GetPortRect(4), QRect(0, 0, 300, 300));
}

TEST_F(VideoOutModel, ArrangeSkipsAPortThatWouldLeaveTheScreen) {
    m.m_screenMaxWidth = 1000;
    Place(0, 50, 0, 995, 100);  // at the anchor's left it would end at 1004
    Place(1, 10, 0, 100, 100);  // the anchor
    m.PushOneSelectPortSort(0);
    m.PushOneSelectPortSort(1);
    // Port 0 comes first by index but does not fit at x 10 and stays where it is. The call still
    // succeeds, and port 1 goes to 10 + 100 = 110, so it does not take up the place port 0 left
    // free.
    ASSERT_TRUE(m.ArrangeH());
    EXPECT_EQ(m.GetPortRect(0), QRect(50, 0, 995, 100));
    EXPECT_EQ(m.GetPortRect(1), QRect(110, 0, 100, 100)) << "after the anchor's right";
}

TEST_F(VideoOutModel, AlignPushesBackIntoTheScreenAndSkipsWhatStaysOut) {
    m.m_screenMaxWidth = 1000;
    Place(0, 0, 0, 100, 51);  // bottom 50
    Place(1, 300, 400, 100, 100);
    m.PushOneSelectPortSort(0);
    m.PushOneSelectPortSort(1);
    ASSERT_TRUE(m.AlignOP(1));                          // bottom 400 + 99 is the largest
    // Its top would have been 499 - 50 = 449, well inside the screen; the height of 51 alone keeps
    // it in place. That is why the next step gives it a height of 64.
    EXPECT_EQ(m.GetPortRect(0), QRect(0, 0, 100, 51));  // below 64 high: left alone
    m.GetOnePortData(0)->m_rect = QRect(0, 0, 100, 64);
    m.GetOnePortData(1)->m_rect = QRect(300, 400, 100, 100);
    m.GetOnePortData(0)->m_rect.moveBottom(30);  // bottom 30, top -33
    m.GetOnePortData(1)->m_rect.moveBottom(20);  // its top would be -79
    // The larger bottom is 30, which puts port 1 at top 30 - 99 = -69 before it is pushed down.
    ASSERT_TRUE(m.AlignOP(1));
    EXPECT_EQ(m.GetPortRect(1), QRect(300, 0, 100, 100)) << "pushed down to 0";
    m.GetOnePortData(0)->m_rect = QRect(950, 0, 64, 64);
    m.GetOnePortData(1)->m_rect = QRect(900, 200, 200, 100);
    ASSERT_TRUE(m.AlignOP(2));  // left 900: port 1 would end at 1099
    EXPECT_EQ(m.GetPortRect(1), QRect(800, 200, 200, 100)) << "pushed left to end at 999";
    // The order names a port that has no cell: nothing moves.
    m.ResetSelectPortSort();
    // Two entries satisfy the count, so the refusal below comes from the missing cell 7.
    m.PushOneSelectPortSort(7);
    m.PushOneSelectPortSort(0);
    EXPECT_FALSE(m.AlignOP(0));
    EXPECT_EQ(m.GetPortRect(1), QRect(800, 200, 200, 100));
}

TEST_F(VideoOutModel, OffsetMovesTheSelectionButNotPastTheOrigin) {
    Place(0, 100, 100);
    Place(1, 500, 500, 200, 100, false);
    // The axes are handled separately: x would become negative and stops at 0, while y still
    // moves, with the fraction dropped, from 100 to 120.
    m.SetPortOffset(QPointF(-150.7, 20.9));
    m.DoOffestToPortRect();
    EXPECT_EQ(m.GetPortRect(0), QRect(0, 120, 200, 100));
    EXPECT_EQ(m.GetPortRect(1), QRect(500, 500, 200, 100));
    // Off the screen area: not applied.
    m.SetPortOffset(QPointF(8000, 0));
    m.DoOffestToPortRect();
    EXPECT_EQ(m.GetPortRect(0), QRect(0, 120, 200, 100));
}

TEST_F(VideoOutModel, OutOfAreaFlagsOnlyAPortStartingPastTheCanvas) {
    m.SetCanvas(1000, 800);
    // A canvas 1000 wide has columns 0 to 999, so a port starting at 1000 lies wholly outside,
    // while one starting at 999 still shares a column with it.
    Place(0, 1000, 0, 200, 100, false);  // left on the canvas's width
    Place(1, 999, 0, 5000, 100, false);  // overhangs but starts on it
    Place(2, 0, 0, 2000, 100, false);    // wider than the output format
    m.CalculatePortAreaIsOut();
    EXPECT_TRUE(m.GetOnePortData(0)->m_outCanvas);
    EXPECT_FALSE(m.GetOnePortData(1)->m_outCanvas);
    EXPECT_TRUE(m.GetOnePortData(1)->m_overLoad);
    EXPECT_TRUE(m.GetOnePortData(2)->m_overLoad);
    EXPECT_FALSE(m.GetOnePortData(0)->m_overLoad);
    EXPECT_EQ(m.GetOnePortData(0)->GetFrameColor(), QColor(255, 0, 0));
    std::vector<SHwVideoOutPortMark> out, load;
    m.GetOutCanvasPortIndex(out);
    m.GetOutOnePortWithLoadIndex(load);
    EXPECT_EQ(out.size(), 1u);
    // Ports 1 and 2 are wider than the 1920 of the default format. Being outside the canvas and
    // being overloaded are independent flags, and port 0 has only the first.
    EXPECT_EQ(load.size(), 2u);
    // A selected port is judged where the move in progress puts it.
    m.SetPortState(1, 1);
    // 999 + 1.5 reaches the canvas width of 1000, so the flag is set during the move, before
    // DoOffestToPortRect is called.
    m.SetPortOffset(QPointF(1.5, 0));
    m.CalculatePortAreaIsOut();
    EXPECT_TRUE(m.GetOnePortData(1)->m_outCanvas);
    EXPECT_EQ(m.GetSelectPortFrameColor(), QColor(255, 0, 0));
}

TEST_F(VideoOutModel, CopiesCompareEqualUntilAPortMoves) {
    m.SetPortCount(2);
    Place(0, 100, 100);
    CVideoOutSetData copy;
    copy = m;
    EXPECT_FALSE(copy != m);
    EXPECT_FALSE(m != copy);
    copy.m_outFormat.width = 3840;  // the format is not compared
    EXPECT_FALSE(copy != m);
    // Moving the copy's port has to leave m as it was, so an assignment duplicates the cells; with
    // shared cells the two models would still compare equal.
    copy.GetOnePortData(0)->m_rect.translate(1, 0);
    EXPECT_TRUE(copy != m);
    copy = m;
    // The split lines take part in the model's comparison as well.
    copy.GetSpiltData()->AddSpiltLine(enSpiltLineVertical, 10);
    EXPECT_TRUE(copy != m);
}

TEST_F(VideoOutModel, SnappingTargetsSkipSelectedPorts) {
    m.SetCanvas(1000, 500);
    m.GetSpiltData()->AddSpiltLine(enSpiltLineLevel, 250);
    m.GetSpiltData()->AddSpiltLine(enSpiltLineVertical, 400);
    Place(0, 10, 20, 100, 64, false);
    Place(1, 500, 20, 100, 64, true);
    QList<QPointF> points;
    QList<QLine> lines;
    m.GetAttractPointLines(points, lines);
    // The expected order is the canvas corners, the ends of each split line, the crossing of the
    // two lines and the corners of port 0. Corners are left + width and top + height, so 110 and
    // 84 and not QRect's 109 and 83. Port 1 is selected and adds nothing, which keeps a dragged
    // port from snapping to itself.
    EXPECT_EQ(points, (QList<QPointF>{{0, 0},
                                      {1000, 0},
                                      {0, 500},
                                      {1000, 500},
                                      {0, 250},
                                      {1000, 250},
                                      {400, 0},
                                      {400, 500},
                                      {400, 250},
                                      {10, 20},
                                      {110, 20},
                                      {10, 84},
                                      {110, 84}}));
    // Four lines come before the two split lines at indexes 4 and 5, and port 0 adds the last
    // four. Asserted because index 9 is read below.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[4], QLine(0, 250, 1000, 250));
    EXPECT_EQ(lines[5], QLine(400, 0, 400, 500));
    EXPECT_EQ(lines[9], QLine(10, 84, 110, 84));
}

TEST_F(VideoOutModel, SelectionQueries) {
    Place(0, 100, 100, 200, 100);
    Place(1, 400, 50, 100, 300, false);
    Place(2, 700, 700, 64, 64);
    // Port 1 is not selected, so its top at 50 does not widen the frame. The far corner is port
    // 2's last pixel, 700 + 63 = 763.
    EXPECT_EQ(m.GetSelectPortMinRectangle(), QRect(QPoint(100, 100), QPoint(763, 763)));
    EXPECT_FALSE(m.IsSelectAllPort());
    // The drag covers x 450 to 459 and y 0 to 59 and so only touches the top rows of port 1.
    // Overlapping is enough to select a port, and the ports selected before stay selected.
    QRect drag(450, 0, 10, 60);
    m.SetDragBlankRect(drag);
    EXPECT_TRUE(m.DoDragRectContainPortSelect());
    EXPECT_TRUE(m.IsSelectAllPort());
    // Fills the order from the selected ports without any push.
    m.SelectPorttSort();
    EXPECT_EQ(m.GetSelectPortSortCount(), 3);
    EXPECT_EQ(m.GetSelectSortPortIndex(0), 0);
    EXPECT_EQ(m.GetSelectSortPortIndex(1), 1);
    EXPECT_EQ(m.GetSelectSortPortIndex(3), -1);
    EXPECT_EQ(m.GetSamePortRectIndex(QRect(400, 50, 100, 300)), 1);
    int w = 0, h = 0;
    m.GetPortRectMinRectange(w, h);
    // Measured from the origin to the last pixel of the farthest port, not from the leftmost port.
    EXPECT_EQ(w, 763);
    EXPECT_EQ(h, 763);
    m.SetPortState(1, 0);
    // Takes the selected ports 0 and 2 off the canvas. Port 1 was deselected just before and is
    // the one still in use, so it alone is resized below.
    m.RestSelectPort();
    std::vector<SHwVideoOutPortMark> unused;
    m.GetNoUsePort(unused);
    EXPECT_EQ(unused.size(), 2u);
    EXPECT_EQ(m.GetUsePortCount(), 1);
    m.SetPortSizeByForm();
    EXPECT_EQ(m.GetPortRect(1), QRect(400, 50, 1920, 1080));
}

TEST(VideoOutUndo, KeepsTheLastHundredSnapshots) {
    CVideoOutSetData m;
    m.SetPortCount(1);
    // The pointer is read again after undo and redo, so those steps have to write into the
    // existing cell and not replace it.
    CVideoOutSetCellData* cell = m.GetOnePortData(0);
    CVideoOutSetOperation op(&m);
    // AddOp stores the state as it is at the call, so it comes after each change. The first
    // snapshot is the base that undo returns to, which is why one entry offers no undo.
    op.AddOp();  // the state read from the device
    EXPECT_FALSE(op.IsCanUndoOp());
    EXPECT_FALSE(op.IsCanRedoOp());
    for (int edit = 1; edit <= 150; ++edit) {
        cell->m_rect = QRect(edit, 0, 64, 64);
        op.AddOp();
    }
    EXPECT_EQ(op.UndoList()->Count(), 100);
    // The numbers are reassigned as old snapshots drop out, so each stays equal to its place in
    // the list.
    for (int k : {0, 50, 99}) EXPECT_EQ(op.UndoList()->GetData(k)->m_number, k);
    int undos = 0;
    while (op.IsCanUndoOp()) {
        op.UndoOp();
        ++undos;
    }
    EXPECT_EQ(undos, 99);
    // 151 snapshots were added and the last 100 kept, which are edits 51 to 150. 99 undos lead
    // from 150 back to 51, and the device's state can no longer be reached.
    EXPECT_EQ(cell->m_rect.left(), 51);
    op.RedoOp();
    EXPECT_EQ(cell->m_rect.left(), 52);
}

TEST(VideoOutUndo, ANewEditDropsTheRedoSteps) {
    CVideoOutSetData m;
    m.SetPortCount(1);
    CVideoOutSetCellData* cell = m.GetOnePortData(0);
    CVideoOutSetOperation op(&m);
    op.AddOp();
    for (int x : {10, 20}) {
        cell->m_rect = QRect(x, 0, 64, 64);
        op.AddOp();
    }
    op.UndoOp();
    op.UndoOp();
    EXPECT_EQ(cell->m_rect, QRect());
    op.UndoOp();  // nothing before the device's state
    EXPECT_EQ(cell->m_rect, QRect());
    // Steps from the base to the snapshot at 10; the one at 20 is still ahead until the next AddOp
    // drops it.
    op.RedoOp();
    EXPECT_EQ(cell->m_rect.left(), 10);
    cell->m_rect = QRect(30, 0, 64, 64);
    op.AddOp();
    EXPECT_FALSE(op.IsCanRedoOp());
    // The base, 10 and 30 remain.
    EXPECT_EQ(op.UndoList()->Count(), 3);
    op.UndoOp();
    EXPECT_EQ(cell->m_rect.left(), 10);
}

// One set of inputs with the line positions expected from it. rowLines holds the horizontal lines
// and colLines the vertical ones; empty means that no line is made in that direction.
struct SSplitCase {
    const char* name;
    bool handInput;
    int canvasW, canvasH, formatW, formatH, rows, cols;
    SCabinetLayoutInfo cabinets;
    V rowLines, colLines;
};

TEST(VideoOutSplitFromRowsAndColumns, Cases) {
    // A typed canvas steps by the format size and stops at the canvas edge: 1920, 3840, then 5760
    // held at 3840. Otherwise the step is whole cabinets, rounded up if the last part still gets
    // some: 5 rows in 2 give 3, as 3 x 1 is below 5, so the line is at 3 x 100 = 300; 4 columns in
    // 2 give 2 x 200 = 400.
    const SSplitCase cases[] = {
        {"typed 1x4", true, 3840, 1080, 1920, 1080, 1, 4, {}, {}, {1920, 3840, 3840}},
        {"cabinets 2x2", false, 800, 500, 1920, 1080, 2, 2, {200, 100, 5, 4}, {300}, {400}},
        {"no rows", true, 3840, 2160, 1920, 1080, 0, 2, {}, {}, {}},
        {"no format", true, 3840, 2160, 0, 0, 2, 2, {}, {}, {}},
        {"small canvas", true, 63, 2160, 1920, 1080, 2, 2, {}, {}, {}},
        {"small cabinet canvas", false, 800, 63, 1920, 1080, 2, 2, {200, 100, 5, 4}, {}, {}},
        // 4 cabinet rows in 3: 1 a row, as 2 x 2 = 4 does not stay below 4.
        {"remainder left", false, 800, 400, 1920, 1080, 3, 1, {200, 100, 4, 4}, {100, 200}, {}},
        // 1 cabinet row in 2: none a row, so the step is the canvas height.
        {"fewer cabinets", false, 800, 500, 1920, 1080, 2, 1, {200, 100, 1, 4}, {500}, {}},
        {"no cabinet width", false, 800, 500, 1920, 1080, 2, 2, {0, 100, 5, 4}, {}, {}},
    };
    for (const SSplitCase& c : cases) {
        CVideoOutSetData m;
        // Decides which of the inputs below sets the step: the output format for a typed canvas,
        // the cabinets otherwise.
        m.SetIsHandInputCanvas(c.handInput);
        m.SetCanvas(c.canvasW, c.canvasH);
        m.m_outFormat.width = c.formatW;
        m.m_outFormat.height = c.formatH;
        m.SetSpliceRowCol(c.rows, c.cols);
        m.SetCabinetsInfo(c.cabinets);
        m.GetSpiltData()->AddSpiltLine(enSpiltLineLevel, 5);  // cleared first
        CVideoOutSetOperation op(&m);
        // The lines are written into the model's own split data. The old line at 5 is gone even in
        // the cases that produce nothing, so clearing does not depend on the inputs being usable.
        op.ProducedSpiltLine();
        EXPECT_EQ(Lines(*m.GetSpiltData(), enSpiltLineLevel), c.rowLines) << c.name;
        EXPECT_EQ(Lines(*m.GetSpiltData(), enSpiltLineVertical), c.colLines) << c.name;
    }
}

}  // namespace
