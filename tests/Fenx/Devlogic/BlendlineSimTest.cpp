// Soft-edge codes on the wire: the logic's reads, writes, borders, resets
// and commits through the real engine to a simulated S sender, the seam
// packets laid out by hand.
#include <vector>

#include "AdvancedBlendlineLogic.h"
#include "BlendlineData.h"
#include "BlendlineDefine.h"
#include "CaliBlendlineLogic.h"
#include "DevlogicGlobal.h"
#include "SimRoad.h"

using namespace devlogictest;

namespace {

// A seam packet: 58, 0, 0, the card, the operation, left, top, width and
// height big-endian, the codes, four zeros; framed for sender 0, port 1.
std::string Seam(unsigned rcv, uint8_t op, unsigned l, unsigned t, unsigned w, unsigned h,
                 const std::string& codes = "") {
    return SFrame(0, 1,
                  Hex("58 00 00") + Be16(rcv) + std::string(1, char(op)) + Be16(l) + Be16(t) +
                      Be16(w) + Be16(h) + codes + std::string(4, '\0'));
}

// A card's answer to a read: the 4-byte head, 12 address bytes, the answer
// packet's command number 0x59, its two status bytes set, then the codes.
std::string Answer(const std::string& codes) {
    return Hex("EE 00 00 00") + std::string(12, '\0') + Hex("59 01 01") + codes;
}

std::string Bytes(std::initializer_list<int> v) {
    std::string s;
    for (int b : v) s += char(b);
    return s;
}

QRect Coords(int l, int t, int r, int b) {
    QRect q;
    q.setCoords(l, t, r, b);
    return q;
}

class BlendlineWire : public MainRoad {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Make(enSenderS, "127.0.60.7");
        logic = g_pAdvBlendlineLogic;
        logic->SetSleep([](int) {});
    }
    CAdvancedBlendlineLogic* logic = nullptr;
};

TEST_F(BlendlineWire, BandedReadAndOddLeftWrites) {
    // 30 x 100 codes: bands of 990 codes, rows 0-32, 33-65, 66-98 and 99.
    const unsigned rows[4][2] = {{0, 33}, {33, 33}, {66, 33}, {99, 1}};
    for (int i = 0; i < 4; ++i)
        sim->ExpectUdp(Seam(2, 0x44, 0, rows[i][0], 30, rows[i][1]),
                       {Answer(std::string(30 * rows[i][1], char(0x10 + i)))});
    std::vector<uint8_t> data(3000, 0);
    ASSERT_EQ(logic->ReadBlendlineFromRcv(0, 1, 2, Coords(0, 0, 29, 99), data.data()), RC_OK);
    Served();
    EXPECT_EQ(data[989], 0x10);
    EXPECT_EQ(data[990], 0x11);
    EXPECT_EQ(data[2969], 0x12);
    EXPECT_EQ(data[2970], 0x13);
    EXPECT_EQ(data[2999], 0x13);

    // Width 4 from column 3, sent: only columns 4 and 5, stored (85).
    sim->ExpectUdp(Seam(2, 0x85, 4, 5, 2, 2, Bytes({11, 12, 21, 22})));
    std::vector<uint8_t> four = {10, 11, 12, 13, 20, 21, 22, 23};
    ASSERT_EQ(logic->SendBlendlineToRcv(0, 1, 2, Coords(3, 5, 6, 6), four.data()), RC_OK);
    // Width 6 from column 1, saved (66): moved one to the left, 128 after.
    sim->ExpectUdp(Seam(2, 0x66, 2, 0, 6, 1, Bytes({2, 3, 4, 5, 6, 128})));
    std::vector<uint8_t> six = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(logic->SaveBlendlineToRcv(0, 1, 2, Coords(1, 0, 6, 0), six.data()), RC_OK);
    // Odd left on a read: one column more on each side, the middle kept.
    sim->ExpectUdp(Seam(2, 0x44, 0, 0, 4, 2), {Answer(Bytes({0, 1, 2, 3, 4, 5, 6, 7}))});
    std::vector<uint8_t> back(4);
    ASSERT_EQ(logic->ReadBlendlineFromRcv(0, 1, 2, Coords(1, 0, 2, 1), back.data()), RC_OK);
    EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 5, 6}));
    Served();

    // An odd width goes nowhere.
    const size_t before = sim->Received().size();
    EXPECT_EQ(logic->SendBlendlineToRcv(0, 1, 2, Coords(0, 0, 2, 0), six.data()), RC_NULL_OUTPUT);
    EXPECT_EQ(sim->Received().size(), before);
}

TEST_F(BlendlineWire, BorderOfOneCardScaledByTenPercent) {
    // A 4 x 3 card: strips 2 x 3 (left, outer column 0), 4 x 1 (top), 2 x 3
    // (right, outer column 3) and 4 x 1 (bottom), each read then written.
    Cabinets(0, 1, 1, 4, 3);
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 1, 0, 0, 0, 4, 3)));
    sim->ExpectUdp(Seam(0, 0x44, 0, 0, 2, 3), {Answer(Bytes({128, 7, 128, 7, 128, 7}))});
    sim->ExpectUdp(Seam(0, 0x85, 0, 0, 2, 3, Bytes({154, 7, 154, 7, 154, 7})));
    sim->ExpectUdp(Seam(0, 0x44, 0, 0, 4, 1), {Answer(Bytes({128, 128, 128, 128}))});
    sim->ExpectUdp(Seam(0, 0x85, 0, 0, 4, 1, Bytes({154, 154, 154, 154})));
    sim->ExpectUdp(Seam(0, 0x44, 2, 0, 2, 3), {Answer(Bytes({7, 128, 7, 128, 7, 128}))});
    sim->ExpectUdp(Seam(0, 0x85, 2, 0, 2, 3, Bytes({7, 154, 7, 154, 7, 154})));
    // The ends at 100: (228 / 256) x 1.1 x 256 - 128 = 122.8, so 123, below
    // their scaled neighbours.
    sim->ExpectUdp(Seam(0, 0x44, 0, 2, 4, 1), {Answer(Bytes({100, 128, 128, 100}))});
    sim->ExpectUdp(Seam(0, 0x85, 0, 2, 4, 1, Bytes({123, 154, 154, 123})));
    ASSERT_TRUE(logic->ModifyRcvBlendlineBorder(false, false, 10.0f, 0, 1, 0, false, 0, 1));
    Served();
}

TEST_F(BlendlineWire, ResetsAndCommit) {
    // One card's soft edge reset (23), then the load command to every card
    // of every sender and port (77, card FFFF).
    sim->ExpectUdp(Seam(2, 0x23, 0, 0, 0, 0));
    EXPECT_EQ(logic->ResetBlendline(0, 1, 2, false), RC_OK);
    Served();
    const size_t before = sim->Received().size();
    EXPECT_EQ(logic->SaveAllReset(), RC_OK);
    // Sent without an answer: wait until the simulator has it.
    ASSERT_TRUE(sim->Sync());
    const auto got = sim->Received();
    ASSERT_EQ(got.size(), before + 1);
    const std::string load = Hex("58 00 00 FF FF 77") + std::string(8, '\0') + std::string(4, '\0');
    // The frame's own head addresses every sender and port: the packet
    // follows its five bytes.
    EXPECT_EQ(got.back().bytes.substr(5, load.size()), load);
}

TEST_F(BlendlineWire, NormalDisplayResetsOnlyWhatTheScreenShows) {
    // The normal display previews on the computer: a reset there leaves
    // the cards' soft-edge data alone.
    logic->SetNormalDisplay(true);
    const size_t before = sim->Received().size();
    EXPECT_EQ(logic->ResetBlendline(0, 1, 2, false), RC_OK);
    Cabinets(0, 1, 1, 4, 3);
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 1, 0, 0, 0, 4, 3)));
    EXPECT_EQ(logic->ResetBlendlineBorder(0, 1, 0), RC_OK);
    EXPECT_EQ(sim->Received().size(), before);
    logic->SetNormalDisplay(std::nullopt);
}

TEST_F(BlendlineWire, BorderResetOfOneCard) {
    // A 4 x 3 card: the side strips read and their outer column set to
    // 128, the top and bottom rows written as 128.
    logic->SetNormalDisplay(false);
    Cabinets(0, 1, 1, 4, 3);
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 1, 0, 0, 0, 4, 3)));
    sim->ExpectUdp(Seam(0, 0x44, 0, 0, 2, 3), {Answer(Bytes({9, 7, 9, 7, 9, 7}))});
    sim->ExpectUdp(Seam(0, 0x85, 0, 0, 2, 3, Bytes({128, 7, 128, 7, 128, 7})));
    sim->ExpectUdp(Seam(0, 0x85, 0, 0, 4, 1, Bytes({128, 128, 128, 128})));
    sim->ExpectUdp(Seam(0, 0x44, 2, 0, 2, 3), {Answer(Bytes({7, 9, 7, 9, 7, 9}))});
    sim->ExpectUdp(Seam(0, 0x85, 2, 0, 2, 3, Bytes({7, 128, 7, 128, 7, 128})));
    sim->ExpectUdp(Seam(0, 0x85, 0, 2, 4, 1, Bytes({128, 128, 128, 128})));
    EXPECT_EQ(logic->ResetBlendlineBorder(0, 1, 0), RC_OK);
    Served();
    // Outside the project or the port's numbered cabinets.
    EXPECT_EQ(logic->ResetBlendlineBorder(5, 1, 0), RC_NULL_OUTPUT);
    EXPECT_EQ(logic->ResetBlendlineBorder(0, 1, 1), RC_NULL_OUTPUT);
    logic->SetNormalDisplay(std::nullopt);
}

// A seam line of the editor: count pixels from start at position, each
// side owned by a card (sender 0, port 1) and holding its two factors.
SBlendlineLine Line(int position, int start, int count, int ltCard, int rbCard) {
    SBlendlineLine line;
    line.position = position;
    line.start = start;
    line.count = count;
    line.pixels.resize(size_t(count));
    for (SBlendlinePixel& px : line.pixels) {
        px.lt.flags = px.rb.flags = kSidePresent;
        px.lt.port = px.rb.port = 1;
        px.lt.rcv = uint16_t(ltCard);
        px.rb.rcv = uint16_t(rbCard);
        px.lt.value[0] = 0.75f;  // code 64
        px.lt.value[1] = 0.5f;   // code 1
        px.rb.value[0] = 1.25f;  // code 192
        px.rb.value[1] = 1.0f;   // code 128
    }
    return line;
}

class BlendlineLineWire : public BlendlineWire {
public:
    void SetUp() override {
        BlendlineWire::SetUp();
        logic->SetEnterBlendlineMode(true);
        editor = g_pCaliBlendlineLogic->GetBlendlineData();
    }
    void TearDown() override {
        editor->SetCurLine(false, nullptr);
        logic->SetEnterBlendlineMode(false);
        BlendlineWire::TearDown();
    }
    static std::string Rows(int n, const std::string& row) {
        std::string s;
        for (int i = 0; i < n; ++i) s += row;
        return s;
    }
    CBlendlineData* editor = nullptr;
};

TEST_F(BlendlineLineWire, SeamBetweenTwoCardsSideBySide) {
    // Two 8 x 4 cards on port 1; the seam at x = 8 between them, rows 0-3.
    Cabinets(0, 1, 2, 8, 4);
    Detected(0, 1, 2);
    SBlendlineLine line = Line(8, 0, 4, 0, 1);
    editor->SetCurLine(true, &line);
    // Left side: columns 6 and 7 of card 0, depth 1 then depth 0; right
    // side: columns 0 and 1 of card 1, depth 0 then depth 1.
    sim->ExpectUdp(Seam(0, 0x85, 6, 0, 2, 4, Rows(4, Bytes({1, 64}))));
    sim->ExpectUdp(Seam(1, 0x85, 0, 0, 2, 4, Rows(4, Bytes({192, 128}))));
    ASSERT_TRUE(logic->ReadOrSendRcvBlendlineData(0, 4, enBlendlineSend));
    Served();
    // Saved rather than sent: the same codes with the other operation.
    sim->ExpectUdp(Seam(0, 0x66, 6, 0, 2, 4, Rows(4, Bytes({1, 64}))));
    sim->ExpectUdp(Seam(1, 0x66, 0, 0, 2, 4, Rows(4, Bytes({192, 128}))));
    ASSERT_TRUE(logic->ReadOrSendRcvBlendlineData(0, 4, enBlendlineSave));
    Served();
    // Read back: the cards' codes become the factors, marked as read.
    sim->ExpectUdp(Seam(0, 0x44, 6, 0, 2, 4), {Answer(Rows(4, Bytes({127, 129})))});
    sim->ExpectUdp(Seam(1, 0x44, 0, 0, 2, 4), {Answer(Rows(4, Bytes({0, 255})))});
    ASSERT_TRUE(logic->ReadOrSendRcvBlendlineData(0, 4, enBlendlineRead));
    Served();
    for (const SBlendlinePixel& px : line.pixels) {
        EXPECT_EQ(px.lt.value[1], 0.99609375f);  // (127 + 128) / 256
        EXPECT_EQ(px.lt.value[0], 1.00390625f);  // (129 + 128) / 256
        EXPECT_EQ(px.rb.value[0], 0.0f);
        EXPECT_EQ(px.rb.value[1], 1.0f);
        EXPECT_EQ(px.lt.flags & 3, 3);
        EXPECT_EQ(px.rb.flags & 3, 3);
    }
}

TEST_F(BlendlineLineWire, SeamInsideOneCard) {
    // A horizontal seam at y = 4 inside one 8 x 8 card, columns 2-5: the
    // four rows across it in one request.
    Cabinets(0, 1, 1, 8, 8);
    Detected(0, 1, 1);
    SBlendlineLine line = Line(4, 2, 4, 0, 0);
    editor->SetCurLine(false, &line);
    sim->ExpectUdp(
        Seam(0, 0x85, 2, 2, 4, 4,
             Bytes({1, 1, 1, 1, 64, 64, 64, 64, 192, 192, 192, 192, 128, 128, 128, 128})));
    ASSERT_TRUE(logic->ReadOrSendRcvBlendlineData(0, 100, enBlendlineSend));
    Served();
    // From an odd column the band starts one column earlier and is widened
    // to six; the line's codes keep their own columns, 128 around them.
    SBlendlineLine odd = Line(4, 3, 4, 0, 0);
    editor->SetCurLine(false, &odd);
    sim->ExpectUdp(Seam(0, 0x85, 2, 2, 6, 4,
                        Bytes({128, 1,   1,   1,   1,   128, 128, 64,  64,  64,  64,  128,
                               128, 192, 192, 192, 192, 128, 128, 128, 128, 128, 128, 128})));
    ASSERT_TRUE(logic->ReadOrSendRcvBlendlineData(3, 4, enBlendlineSend));
    Served();
}

TEST_F(BlendlineLineWire, RefusedWithoutTalkingToTheCards) {
    Cabinets(0, 1, 1, 8, 8);
    Detected(0, 1, 1);
    SBlendlineLine line = Line(4, 2, 4, 0, 0);
    editor->SetCurLine(false, &line);
    const size_t before = sim->Received().size();
    // A range that misses the line.
    EXPECT_FALSE(logic->ReadOrSendRcvBlendlineData(6, 10, enBlendlineSend));
    // The busy byte held by another transfer.
    editor->GetBusy()->store(1);
    EXPECT_FALSE(logic->ReadOrSendRcvBlendlineData(0, 100, enBlendlineSend));
    editor->GetBusy()->store(0);
    // Outside soft-edge mode a send asks for it first.
    logic->SetEnterBlendlineMode(false);
    EXPECT_FALSE(logic->ReadOrSendRcvBlendlineData(0, 100, enBlendlineSend));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QString::fromUtf8("请先开启修缝。"));
    EXPECT_EQ(sim->Received().size(), before);
    EXPECT_EQ(editor->GetBusy()->load(), 0) << "the busy byte was left taken";
}

}  // namespace

namespace {

class BlendlineProcessorWire : public VRoad {
public:
    BlendlineProcessorWire() : VRoad("127.0.63.8") {}
};

// Gap-correction mode and the seam lines reach a processor through the
// engine: 0x1014 with the 12-byte switch, 0x1015 with the 15 line bytes
// (group, horizontal, y, vertical, x, x start, x end, y start, y end, the
// words little-endian).
TEST_F(BlendlineProcessorWire, SwitchAndLinesOnTheWire) {
    Make(3);
    CAdvancedBlendlineLogic* logic = g_pAdvBlendlineLogic;
    logic->SetSleep([](int) {});
    ASSERT_EQ(logic->EnterGapCorrectMode(0, 640, 480, 0x123456, 0xABCDEF), RC_OK);
    ASSERT_EQ(logic->GapCorrectShowPositon(0, true, 120, 0, 0xFFFF, false, 0, 0, 0, false), RC_OK);
    ASSERT_EQ(logic->LeaveGapCorrectMode(-1), RC_OK);
    const auto f = Frames(detectFrames);
    ASSERT_EQ(Words(f), (std::vector<unsigned>{0x1014, 0x1015, 0x1014}));
    EXPECT_EQ(fenxtest::ToHex(f[0].second), "00 01 80 02 E0 01 56 34 12 EF CD AB");
    EXPECT_EQ(fenxtest::ToHex(f[1].second), "00 01 78 00 00 00 00 00 00 FF FF 00 00 00 00");
    EXPECT_EQ(fenxtest::ToHex(f[2].second), "00 00 00 00 00 00 FF FF FF 00 00 00");
}

}  // namespace
