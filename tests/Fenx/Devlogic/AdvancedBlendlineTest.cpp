// Soft-edge codes and their banded transfer to the cards, and the sender
// blocks of the seam-coefficient file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "AdvancedBlendlineLogic.h"
#include "BlendlineData.h"
#include "CaliBlendlineLogic.h"
#include "Port.h"
#include "Tile.h"
#include "TileSet.h"
#include "DemoReceiverData.h"
#include "DeviceSimulator.h"
#include "HwProcessorVInfo.h"
#include "NullHost.h"
#include "ProcessorVDefine.h"
#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "SeamCoefFile.h"
#include "SenderData.h"
#include "StubSOP.h"
#include "TestThread.h"

using namespace devlogictest;

namespace {

using L = CAdvancedBlendlineLogic;

TEST(BlendlineCodes, Conversions) {
    struct {
        float v;
        unsigned char code;
    } bytes[] = {{0.6f, 26}, {1.49f, 253}, {1.5f, 254},        {0.5f, 1},  {1.0f, 128},
                 {0.0f, 0},  {2.0f, 254},  {0.99609375f, 127}, {1e-7f, 0}, {2e-7f, 1}};
    for (const auto& c : bytes) EXPECT_EQ(L::GetByteBlendlineValue(c.v), c.code) << c.v;
    EXPECT_EQ(L::GetFloatBlendlineValue(255), 1.0f);
    EXPECT_EQ(L::GetFloatBlendlineValue(127), 0.99609375f);
    EXPECT_EQ(L::GetFloatBlendlineValue(1), 0.50390625f);
    EXPECT_EQ(L::GetFloatBlendlineValue(0), 0.0f);
    struct {
        float percent;
        unsigned char code, want;
    } modify[] = {{10, 0, 1}, {0.005f, 0, 0}, {-50, 128, 1}, {10, 128, 154}};
    for (const auto& c : modify)
        EXPECT_EQ(L::SoftValueModify(c.percent, c.code), c.want) << c.percent << " " << +c.code;
    // Demo cards: clamped to 129/256 .. 382/256 first.
    struct {
        float v;
        unsigned char code;
    } demo[] = {{1.0f, 128}, {0.3f, 1}, {2.0f, 254}, {0.0f, 0}};
    for (const auto& c : demo) EXPECT_EQ(L::DemoSeamCode(c.v), c.code) << c.v;
}

TEST(BlendlineCodes, Bands) {
    struct SCase {
        int w, h;
        std::vector<std::array<int, 3>> bands;  // first row, last row, first code
    } cases[] = {
        {2, 600, {{0, 299, 0}, {300, 599, 600}}},
        {20, 200, {{0, 49, 0}, {50, 99, 1000}, {100, 149, 2000}, {150, 199, 3000}}},
        {30, 100, {{0, 32, 0}, {33, 65, 990}, {66, 98, 1980}, {99, 99, 2970}}},
        {32, 32, {{0, 31, 0}}},
        {1500, 1, {{0, 0, 0}}},  // one row is never split
        // The limits of each rule: 1024 codes, 2048 codes, an odd height
        // halved, and a multiple of 1024 whose k-th part is whole rows.
        {2, 512, {{0, 511, 0}}},
        {2, 1024, {{0, 511, 0}, {512, 1023, 1024}}},
        {2, 601, {{0, 299, 0}, {300, 600, 600}}},
        {2, 1025, {{0, 340, 0}, {341, 681, 682}, {682, 1022, 1364}, {1023, 1024, 2046}}},
        {4, 1024, {{0, 255, 0}, {256, 511, 1024}, {512, 767, 2048}, {768, 1023, 3072}}},
    };
    for (const SCase& c : cases) {
        const auto bands = L::Bands(0, c.w, c.h);
        ASSERT_EQ(bands.size(), c.bands.size()) << c.w << " x " << c.h;
        for (size_t i = 0; i < bands.size(); ++i) {
            EXPECT_EQ(bands[i].top, c.bands[i][0]);
            EXPECT_EQ(bands[i].bottom, c.bands[i][1]);
            EXPECT_EQ(bands[i].offset, size_t(c.bands[i][2]));
        }
    }
    EXPECT_TRUE(L::Bands(0, 0, 5).empty());
}

// One request to a card: its region and the codes it carried.
struct SSeamRequest {
    uint32_t id;
    int port, rcv;
    SRect rect;
    bool store;
    std::vector<uint8_t> codes;
};

struct CSeamOP : CRcvFakeOP {
    std::vector<SSeamRequest> reads, writes;
    std::function<void()> afterRead;  // runs inside each read, before it returns
    size_t failRead = SIZE_MAX;       // the read (counted from 0) that fails
    int failingReads = 0;             // so many reads from now on fail
    int failingWrites = 0;            // so many float writes from now on fail
    std::vector<std::vector<float>> floatWrites;
    std::vector<std::array<int, 2>> floatCards;   // port and card of each float write
    std::vector<std::array<int, 4>> caliInits;    // id, the two numbers, chroma
    std::vector<std::array<int, 2>> floatRanges;  // the watcher's range at each float write
    uint64_t CaliInit(uint32_t id, int a, int b, bool chroma) override {
        caliInits.push_back({int(id), a, b, chroma});
        return 0;
    }
    uint64_t SendSeamCoefData(uint32_t, int port, int rcv, SSeamCoefFloatData& d) override {
        floatWrites.emplace_back(d.pCoef, d.pCoef + d.count);
        floatCards.push_back({port, rcv});
        if (d.pWatcher) floatRanges.push_back({d.pWatcher->rangeBegin, d.pWatcher->rangeEnd});
        if (failingWrites > 0) return --failingWrites, 0xE0831221u;
        return 0;
    }
    std::vector<std::array<int, 2>> resets;  // port and card of each soft-edge reset
    uint64_t resetResult = 0;
    uint64_t ReSetSeamData(uint32_t, int port, int rcv) override {
        resets.push_back({port, rcv});
        return resetResult;
    }
    int loads = 0;
    uint64_t LoadSeamData(uint32_t id, int port, int rcv) override {
        loads += id == 0xFFFFFFFFu && port == -1 && rcv == -1;
        return 0xE0830022u;
    }
    uint64_t ReadbackSeamCoefData(uint32_t id, int port, int rcv, SSeamCoefByteData& d) override {
        const size_t n = size_t((d.rect.right - d.rect.left) * (d.rect.bottom - d.rect.top));
        for (size_t i = 0; i < n; ++i) d.pData[i] = uint8_t(reads.size() * 16 + i);
        reads.push_back({id, port, rcv, d.rect, d.bStore, {}});
        if (afterRead) afterRead();
        if (failingReads > 0) return --failingReads, 0xE0831221u;
        return reads.size() - 1 == failRead ? 0xE0831221u : 0;
    }
    std::atomic<int> byteWrites{0};  // counted for the send task's thread
    uint64_t SendSeamCoefData(uint32_t id, int port, int rcv, SSeamCoefByteData& d) override {
        const size_t n = size_t((d.rect.right - d.rect.left) * (d.rect.bottom - d.rect.top));
        writes.push_back({id, port, rcv, d.rect, d.bStore, {d.pData, d.pData + n}});
        ++byteWrites;
        return 0;
    }
};

class AdvancedBlendline : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderZ, 1, 4, 40);
        RSet().rop.rcv = &op;
        logic = g_pAdvBlendlineLogic;
    }
    void TearDown() override {
        // The logic outlives the test: no seam of it may still reach the
        // test's records (a later test's send task would call it).
        logic->SetSleep([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
        CReceiverFixture::TearDown();
    }
    CSeamOP op;
    CAdvancedBlendlineLogic* logic = nullptr;
};

QRect Coords(int l, int t, int r, int b) {
    QRect q;
    q.setCoords(l, t, r, b);
    return q;
}

TEST_F(AdvancedBlendline, BandedReadRequests) {
    std::vector<uint8_t> data(3000);
    ASSERT_EQ(logic->ReadBlendlineFromRcv(0, 1, 2, Coords(0, 0, 29, 99), data.data()), RC_OK);
    ASSERT_EQ(op.reads.size(), 4u);
    const int64_t rows[4][2] = {{0, 33}, {33, 66}, {66, 99}, {99, 100}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(op.reads[i].rect.left, 0);
        EXPECT_EQ(op.reads[i].rect.right, 30);
        EXPECT_EQ(op.reads[i].rect.top, rows[i][0]);
        EXPECT_EQ(op.reads[i].rect.bottom, rows[i][1]);
        EXPECT_FALSE(op.reads[i].store);
        EXPECT_EQ(op.reads[i].port, 1);
        EXPECT_EQ(op.reads[i].rcv, 2);
    }
    EXPECT_EQ(data[990], 16);  // the second band's first code lands 990 codes in
}

TEST_F(AdvancedBlendline, AVerticalReadStopsWhenTheCurrentLineChanges) {
    // Two 8 x 4 cards side by side, the seam at x = 8: the left card is read
    // first; the user picks another line meanwhile, so the right card is not
    // read and the old line takes nothing, not even the codes just read.
    Cabinets(0, 1, 2, 8, 4);
    Detected(0, 1, 2);
    logic->SetEnterBlendlineMode(true);
    CBlendlineData* editor = g_pCaliBlendlineLogic->GetBlendlineData();
    SBlendlineLine line, other;
    line.position = other.position = 8;
    line.count = other.count = 4;
    line.pixels.resize(4);
    other.pixels.resize(4);
    for (SBlendlinePixel& px : line.pixels) {
        px.lt = {kSidePresent, 0, 1, 0, {1.0f, 1.0f}};
        px.rb = {kSidePresent, 0, 1, 1, {1.0f, 1.0f}};
    }
    editor->SetCurLine(true, &line);
    op.afterRead = [&] { editor->SetCurLine(true, &other); };
    EXPECT_TRUE(logic->ReadOrSendRcvBlendlineData(0, 4, enBlendlineRead));
    op.afterRead = nullptr;
    ASSERT_EQ(op.reads.size(), 1u);
    EXPECT_EQ(op.reads[0].rcv, 0);
    for (const SBlendlinePixel& px : line.pixels) {
        EXPECT_EQ(px.lt.flags & kSideReadBack, 0);
        EXPECT_EQ(px.rb.flags & kSideReadBack, 0);
        EXPECT_EQ(px.lt.value[0], 1.0f);
        EXPECT_EQ(px.lt.value[1], 1.0f);
        EXPECT_EQ(px.rb.value[0], 1.0f);
    }
    EXPECT_EQ(editor->GetBusy()->load(), 0);
    editor->SetCurLine(false, nullptr);
    logic->SetEnterBlendlineMode(false);
}

TEST_F(AdvancedBlendline, AVerticalSeamFromAnOddColumnSendsItsMiddleColumns) {
    // A vertical seam at x = 5 inside one 8 x 8 card: the band is columns
    // 3-6, sent as it stands, so only columns 4 and 5 (depth 0 each side)
    // reach the card; a read asks from column 2, six wide.
    Cabinets(0, 1, 1, 8, 8);
    Detected(0, 1, 1);
    logic->SetEnterBlendlineMode(true);
    CBlendlineData* editor = g_pCaliBlendlineLogic->GetBlendlineData();
    SBlendlineLine line;
    line.position = 5;
    line.count = 2;
    line.pixels.resize(2);
    for (SBlendlinePixel& px : line.pixels) {
        px.lt = {kSidePresent, 0, 1, 0, {0.75f, 0.5f}};  // codes 64 and 1
        px.rb = {kSidePresent, 0, 1, 0, {1.25f, 1.0f}};  // codes 192 and 128
    }
    editor->SetCurLine(true, &line);
    EXPECT_TRUE(logic->ReadOrSendRcvBlendlineData(0, 2, enBlendlineSend));
    ASSERT_EQ(op.writes.size(), 1u);
    EXPECT_EQ(op.writes[0].rect.left, 4);
    EXPECT_EQ(op.writes[0].rect.right, 6);
    EXPECT_EQ(op.writes[0].rect.top, 0);
    EXPECT_EQ(op.writes[0].rect.bottom, 2);
    EXPECT_EQ(op.writes[0].codes, (std::vector<uint8_t>{64, 192, 64, 192}));
    EXPECT_TRUE(logic->ReadOrSendRcvBlendlineData(0, 2, enBlendlineRead));
    ASSERT_EQ(op.reads.size(), 1u);
    EXPECT_EQ(op.reads[0].rect.left, 2);
    EXPECT_EQ(op.reads[0].rect.right, 8);
    // The card answered i for code i of the six-wide rows: columns 3-6 are
    // codes 1-4 of row 0, each as (code + 128) / 256.
    EXPECT_EQ(line.pixels[0].lt.value[1], 129.0f / 256.0f);
    EXPECT_EQ(line.pixels[0].lt.value[0], 130.0f / 256.0f);
    EXPECT_EQ(line.pixels[0].rb.value[0], 131.0f / 256.0f);
    EXPECT_EQ(line.pixels[0].rb.value[1], 132.0f / 256.0f);
    EXPECT_EQ(line.pixels[1].lt.value[1], 135.0f / 256.0f);
    editor->SetCurLine(false, nullptr);
    logic->SetEnterBlendlineMode(false);
}

TEST_F(AdvancedBlendline, ACardsRectangleFromCanvasCoordinates) {
    // Two 8 x 4 cards side by side on port 1, the sender's layout offset
    // (3, 2); the canvas rectangle has exclusive right and bottom.
    Cabinets(0, 1, 2, 8, 4);
    GetProjectData()->GetSender(0)->SetOffset(QSize(3, 2));
    const QRect refused(QPoint(-9, -9), QPoint(-9, -9));
    struct {
        int sender, rcv;
        QRect whole;  // left, top, right + 1, bottom + 1
        bool even;
        QRect want;  // refused: false
    } cases[] = {
        {0, 0, Coords(9, 2, 11, 6), false, Coords(6, 0, 7, 3)},
        {0, 0, Coords(9, 2, 12, 6), false, refused},  // right 8 leaves the card
        {0, 0, Coords(3, 2, 5, 7), false, refused},   // bottom 4 leaves it
        {0, 0, Coords(3, 2, 5, 6), false, Coords(0, 0, 1, 3)},
        {0, 1, Coords(11, 2, 13, 6), false, Coords(0, 0, 1, 3)},
        {0, 1, Coords(10, 3, 12, 5), false, refused},  // left -1
        {0, 0, Coords(6, 2, 9, 4), false, Coords(3, 0, 5, 1)},
        {0, 0, Coords(6, 2, 9, 4), true, Coords(2, 0, 5, 1)},  // odd left lowered
        {0, 0, Coords(6, 2, 8, 4), true, Coords(2, 0, 5, 1)},  // then widened
        {0, 0, Coords(5, 2, 8, 3), true, Coords(2, 0, 5, 0)},
        {0, 2, Coords(3, 2, 5, 6), false, refused},  // no such card
        {5, 0, Coords(3, 2, 5, 6), false, refused},  // no such sender
    };
    for (const auto& c : cases) {
        QRect out;
        const bool ok =
            logic->GetRcvRelativeRectFromWhole(c.sender, 1, c.rcv, c.whole, out, c.even);
        EXPECT_EQ(ok, c.want != refused) << c.whole.left() << "," << c.whole.top();
        if (ok) {
            EXPECT_EQ(out, c.want) << c.whole.left() << "," << c.whole.top();
        }
    }
}

TEST_F(AdvancedBlendline, LineTransfersNeedCardsAndBothSidesForOneBand) {
    Cabinets(0, 1, 1, 8, 8);
    logic->SetEnterBlendlineMode(true);
    // No receiving card in the project: refused, even in soft-edge mode.
    EXPECT_FALSE(logic->PrepareToSendBlendline(true));
    EXPECT_TRUE(texts.empty());
    Detected(0, 1, 1);
    EXPECT_TRUE(logic->PrepareToSendBlendline(true));
    // Only the left side is present, though the absent right side names the
    // same card: each side goes on its own, so only columns 2 and 3 are sent.
    CBlendlineData* editor = g_pCaliBlendlineLogic->GetBlendlineData();
    SBlendlineLine line;
    line.position = 4;
    line.count = 1;
    line.pixels.resize(1);
    line.pixels[0].lt = {kSidePresent, 0, 1, 0, {0.75f, 0.5f}};
    line.pixels[0].rb = {0, 0, 1, 0, {1.25f, 1.0f}};
    editor->SetCurLine(true, &line);
    EXPECT_TRUE(logic->ReadOrSendRcvBlendlineData(0, 1, enBlendlineSend));
    ASSERT_EQ(op.writes.size(), 1u);
    EXPECT_EQ(op.writes[0].rect.left, 2);
    EXPECT_EQ(op.writes[0].rect.right, 4);
    EXPECT_EQ(op.writes[0].codes, (std::vector<uint8_t>{1, 64}));
    editor->SetCurLine(false, nullptr);
    logic->SetEnterBlendlineMode(false);
}

TEST_F(AdvancedBlendline, TheSelectedSpanIsSentAcrossItsWholeCabinet) {
    // One 8 x 8 cabinet of one card, a vertical seam at x = 4 along it; only
    // row 3 is selected, so the span grows to rows 0-7 and the band of
    // columns 2-5 goes in one request: depth 1 and depth 0 on the left
    // (0.5 and 0.75: codes 1 and 64), depth 0 and 1 on the right (1.25 and
    // 1.0: codes 192 and 128).
    Cabinets(0, 1, 1, 8, 8);
    Detected(0, 1, 1);
    logic->SetEnterBlendlineMode(true);
    CBlendlineData* editor = g_pCaliBlendlineLogic->GetBlendlineData();
    SBlendlineLine line;
    line.position = 4;
    line.count = 8;
    line.pixels.resize(8);
    for (SBlendlinePixel& px : line.pixels) {
        px.lt = {kSidePresent, 0, 1, 0, {0.75f, 0.5f}};
        px.rb = {kSidePresent, 0, 1, 0, {1.25f, 1.0f}};
    }
    editor->SetCurLine(true, &line);
    // Nothing selected: refused before any card is asked.
    EXPECT_FALSE(logic->CurLineSelectedSendToRcv());
    EXPECT_TRUE(op.writes.empty());
    line.pixels[3].sel = 1;
    EXPECT_TRUE(logic->CurLineSelectedSendToRcv());
    ASSERT_EQ(op.writes.size(), 1u);
    EXPECT_EQ(op.writes[0].rcv, 0);
    EXPECT_EQ(op.writes[0].rect.left, 2);
    EXPECT_EQ(op.writes[0].rect.right, 6);
    EXPECT_EQ(op.writes[0].rect.top, 0);
    EXPECT_EQ(op.writes[0].rect.bottom, 8);
    EXPECT_TRUE(op.writes[0].store);
    std::vector<uint8_t> want;
    for (int row = 0; row < 8; ++row) want.insert(want.end(), {1, 64, 192, 128});
    EXPECT_EQ(op.writes[0].codes, want);
    EXPECT_EQ(editor->GetBusy()->load(), 0);
    editor->SetCurLine(false, nullptr);
    logic->SetEnterBlendlineMode(false);
}

TEST_F(AdvancedBlendline, OddWidthIsRefusedBeforeAnyCall) {
    std::vector<uint8_t> data(12, 128);
    const int locks = rcvEngine.locks;
    EXPECT_EQ(logic->ReadBlendlineFromRcv(0, 0, 0, Coords(0, 0, 2, 3), data.data()),
              RC_NULL_OUTPUT);
    EXPECT_EQ(logic->SendBlendlineToRcv(0, 0, 0, Coords(0, 0, 2, 3), data.data()), RC_NULL_OUTPUT);
    EXPECT_EQ(rcvEngine.locks, locks);
    EXPECT_TRUE(op.reads.empty());
    EXPECT_TRUE(op.writes.empty());
}

TEST_F(AdvancedBlendline, OddLeftWrites) {
    // Width 4 from column 3: only columns 4 and 5 are written.
    std::vector<uint8_t> data = {10, 11, 12, 13, 20, 21, 22, 23};
    ASSERT_EQ(logic->SendBlendlineToRcv(0, 0, 1, Coords(3, 5, 6, 6), data.data()), RC_OK);
    ASSERT_EQ(op.writes.size(), 1u);
    EXPECT_EQ(op.writes[0].rect.left, 4);
    EXPECT_EQ(op.writes[0].rect.right, 6);
    EXPECT_EQ(op.writes[0].rect.top, 5);
    EXPECT_EQ(op.writes[0].rect.bottom, 7);
    EXPECT_TRUE(op.writes[0].store);
    EXPECT_EQ(op.writes[0].codes, (std::vector<uint8_t>{11, 12, 21, 22}));
    // Another width: every row moves one to the left, 128 after it.
    std::vector<uint8_t> six = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(logic->SaveBlendlineToRcv(0, 0, 1, Coords(1, 0, 6, 0), six.data()), RC_OK);
    ASSERT_EQ(op.writes.size(), 2u);
    EXPECT_EQ(op.writes[1].rect.left, 2);
    EXPECT_EQ(op.writes[1].rect.right, 8);
    EXPECT_FALSE(op.writes[1].store);
    EXPECT_EQ(op.writes[1].codes, (std::vector<uint8_t>{2, 3, 4, 5, 6, 128}));
}

TEST_F(AdvancedBlendline, OddLeftReadAsksOneColumnMoreEachSide) {
    std::vector<uint8_t> data(4);
    ASSERT_EQ(logic->ReadBlendlineFromRcv(0, 0, 0, Coords(1, 0, 2, 1), data.data()), RC_OK);
    ASSERT_EQ(op.reads.size(), 1u);
    EXPECT_EQ(op.reads[0].rect.left, 0);
    EXPECT_EQ(op.reads[0].rect.right, 4);
    // The card answered 0 1 2 3 / 4 5 6 7: columns 1 and 2 of each row.
    EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 5, 6}));
}

TEST(BlendlineBorders, StripsAndChanges) {
    struct {
        int strip;
        QRect want;
    } strips[] = {{0, QRect(0, 0, 2, 128)},
                  {1, QRect(0, 0, 256, 1)},
                  {2, QRect(254, 0, 2, 128)},
                  {3, QRect(0, 127, 256, 1)}};
    for (const auto& c : strips) EXPECT_EQ(L::BorderStrip(c.strip, 256, 128), c.want) << c.strip;
    EXPECT_EQ(L::BorderStrip(2, 255, 8), QRect(254, 0, 2, 8));  // W = 256
    // +10 % on an outer column of three 128s: the middle is 154, and so are
    // both ends, their neighbour being at 154 already.
    std::vector<unsigned char> left = {128, 7, 128, 7, 128, 7};
    L::ChangeStrip(0, left.data(), 4, 3, false, false, 10.0f);
    EXPECT_EQ(left, (std::vector<unsigned char>{154, 7, 154, 7, 154, 7}));
    // Two rows: each end's neighbour is the other, unscaled end.
    std::vector<unsigned char> two = {128, 7, 128, 7};
    L::ChangeStrip(0, two.data(), 4, 2, false, false, 10.0f);
    EXPECT_EQ(two, (std::vector<unsigned char>{128, 7, 128, 7}));
    // -10 %: 0.9 x 256 - 128 = 102.4, so 102; an end equal to its scaled
    // neighbour is taken (it does not overtake it downwards).
    std::vector<unsigned char> lower = {128, 128, 128, 128, 128};
    L::ChangeStrip(1, lower.data(), 5, 1, false, false, -10.0f);
    EXPECT_EQ(lower, (std::vector<unsigned char>{102, 102, 102, 102, 102}));
    // An end already below its neighbour's new code stays.
    std::vector<unsigned char> ends = {50, 128, 128, 128};
    L::ChangeStrip(1, ends.data(), 4, 1, false, false, -10.0f);
    EXPECT_EQ(ends, (std::vector<unsigned char>{50, 102, 102, 102}));
    // Blank: the outer column of the right strip of an odd-width card is its
    // first column; the other column keeps its codes.
    std::vector<unsigned char> right = {9, 8, 9, 8};
    L::ChangeStrip(2, right.data(), 5, 2, false, true, 0.0f);
    EXPECT_EQ(right, (std::vector<unsigned char>{0, 8, 0, 8}));
    std::vector<unsigned char> top = {1, 2, 3, 4, 5, 6};
    L::ChangeStrip(1, top.data(), 5, 1, true, false, 0.0f);
    EXPECT_EQ(top, (std::vector<unsigned char>{128, 128, 128, 128, 128, 6}));
}

TEST_F(AdvancedBlendline, BorderOfOneCard) {
    Cabinets(0, 0, 1, 256, 128);
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, 0, 0, 0, 256, 128)));
    std::vector<int> sleeps;
    logic->SetSleep(fenxtest::SleepsOnTestThread(sleeps));
    ASSERT_TRUE(logic->ModifyRcvBlendlineBorder(false, false, 10.0f, 0, 0, 0, false, 0, 1));
    ASSERT_EQ(op.reads.size(), 4u);
    ASSERT_EQ(op.writes.size(), 4u);
    const int64_t sizes[4][2] = {{2, 128}, {256, 1}, {2, 128}, {256, 1}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(op.reads[i].rect.right - op.reads[i].rect.left, sizes[i][0]) << i;
        EXPECT_EQ(op.writes[i].rect.bottom - op.writes[i].rect.top,
                  i % 2 ? sizes[i][1] : std::min<int64_t>(sizes[i][1], 128))
            << i;
    }
    EXPECT_EQ(sleeps, std::vector<int>(8, 5));
    EXPECT_FALSE(logic->ModifyRcvBlendlineBorder(false, false, 10.0f, 0, 0, 1, false, 0, 1));
    EXPECT_FALSE(logic->ModifyRcvBlendlineBorder(false, false, 10.0f, 0, 9, 0, false, 0, 1));
}

TEST_F(AdvancedBlendline, AFailedStripReadEndsTheBorderChange) {
    // The third strip (right) cannot be read: the left and top strips stay
    // written, nothing more is read or written.
    Cabinets(0, 0, 1, 8, 4);
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, 0, 0, 0, 8, 4)));
    logic->SetSleep([](int) {});
    op.failRead = 2;
    EXPECT_FALSE(logic->ModifyRcvBlendlineBorder(false, true, 0.0f, 0, 0, 0, false, 0, 1));
    EXPECT_EQ(op.reads.size(), 3u);
    EXPECT_EQ(op.writes.size(), 2u);
}

TEST_F(AdvancedBlendline, BordersAndResetsOfTheSelectedCabinets) {
    // Three 4 x 2 cabinets on port 0, each one card; cabinets 0 and 2
    // selected on the soft-edge page.
    Cabinets(0, 0, 3, 4, 2);
    for (int k = 0; k < 3; ++k)
        Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, k, 4 * k, 0, 4, 2)));
    logic->SetSleep([](int) {});
    logic->SetNormalDisplay(false);
    CFakeBar bar;
    // No sender selected: nothing counted, done at once.
    EXPECT_TRUE(logic->ModifySelectRcvBlendlineBorder(false, true, 0.0f, &bar));
    EXPECT_TRUE(bar.values.empty());
    EXPECT_FALSE(g_pCaliBlendlineLogic->IsDataModified());
    EXPECT_TRUE(op.reads.empty());
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    CTileSet* set = GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
    set->GetTile(0)->SetSelected(true, enBlendlineDlg, -1);
    set->GetTile(2)->SetSelected(true, enBlendlineDlg, -1);
    EXPECT_TRUE(logic->ModifySelectRcvBlendlineBorder(false, true, 0.0f, &bar));
    ASSERT_EQ(op.reads.size(), 8u);
    EXPECT_EQ(op.reads[0].rcv, 0);
    EXPECT_EQ(op.reads[4].rcv, 2);
    EXPECT_EQ(bar.values, (std::vector<int>{50, 100}));
    EXPECT_TRUE(g_pCaliBlendlineLogic->IsDataModified());
    // Every selected card's soft edge reset; a card's failure is passed
    // over by the walk but returned by the single reset.
    op.resetResult = 0xE0831221u;
    EXPECT_TRUE(logic->ResetSelectRcvBlendline());
    EXPECT_EQ(op.resets, (std::vector<std::array<int, 2>>{{0, 0}, {0, 2}}));
    EXPECT_EQ(logic->ResetBlendline(0, 0, 1, false), 0xE0831221u);
    // Asked first: any answer but Yes does nothing.
    answer = CMB_No;
    EXPECT_EQ(logic->ResetBlendline(0, 0, 1, true), RC_OK);
    EXPECT_EQ(op.resets.size(), 3u);
    EXPECT_EQ(texts.back(), QString::fromUtf8("重置后数据将不可恢复，是否继续？"));
    // In the normal display only a reset selection goes on, and it reaches
    // no card.
    logic->SetNormalDisplay(true);
    EXPECT_FALSE(logic->ModifySelectRcvBlendlineBorder(false, true, 0.0f, &bar));
    EXPECT_TRUE(logic->ModifySelectRcvBlendlineBorder(true, false, 0.0f, &bar));
    EXPECT_EQ(op.reads.size(), 8u);
    EXPECT_EQ(op.resets.size(), 3u);
    logic->SetNormalDisplay(std::nullopt);
}

TEST_F(AdvancedBlendline, BorderResetOfAnOddWidthCard) {
    // 5 x 4: W = 6. The left strip is read and keeps its inner column; the
    // right strip (columns 4 and 5, outer column 4) and the top and bottom
    // strips go as all 128 without a read.
    Cabinets(0, 0, 1, 5, 4);
    Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, 0, 0, 0, 5, 4)));
    logic->SetNormalDisplay(false);
    ASSERT_EQ(logic->ResetBlendlineBorder(0, 0, 0), RC_OK);
    logic->SetNormalDisplay(std::nullopt);
    ASSERT_EQ(op.reads.size(), 1u);
    EXPECT_EQ(op.reads[0].rect.left, 0);
    EXPECT_EQ(op.reads[0].rect.right, 2);
    ASSERT_EQ(op.writes.size(), 4u);
    // The card answered 0 1 / 2 3 / 4 5 / 6 7.
    EXPECT_EQ(op.writes[0].codes, (std::vector<uint8_t>{128, 1, 128, 3, 128, 5, 128, 7}));
    EXPECT_EQ(op.writes[2].rect.left, 4);
    EXPECT_EQ(op.writes[2].rect.right, 6);
    EXPECT_EQ(op.writes[2].codes, std::vector<uint8_t>(8, 128));
    EXPECT_EQ(op.writes[1].codes, std::vector<uint8_t>(6, 128));
}

TEST(AdvancedBlendlineEdges, CardsOfAThreeByTwoCabinet) {
    // Three columns of two rows, cells numbered down each column: 1 first
    // column, 2 first row, 4 last column, 8 last row.
    CTile t;
    t.SetBeMultiRcvsTile(true);
    t.SetMultiRcvsSize(QSize(3, 2));
    const unsigned char order[6] = {0, 1, 2, 3, 4, 5};
    t.SetMultiRcvsLine(order);
    t.SetMultiRcvsOrdered(true);
    const int ordered[6] = {3, 9, 2, 8, 6, 12};
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(CAdvancedBlendlineLogic::GetMultiRcvEdge(&t, p), ordered[p]) << p;
    // Out of stored order the cards are taken from the end of the line.
    t.SetMultiRcvsOrdered(false);
    EXPECT_EQ(CAdvancedBlendlineLogic::GetMultiRcvEdge(&t, 0), 12);
    EXPECT_EQ(CAdvancedBlendlineLogic::GetMultiRcvEdge(&t, 5), 3);
    EXPECT_EQ(CAdvancedBlendlineLogic::GetMultiRcvEdge(nullptr, 0), 0);
}

TEST_F(AdvancedBlendline, BorderOfACabinetOfTwoCards) {
    // One cabinet of two 4 x 2 cards side by side (cells 0 and 1 of a grid
    // of two columns, one row): the left card has its left, top and bottom
    // strips changed, the right card its top, right and bottom ones.
    Cabinets(0, 0, 1, 8, 2);
    CTile* t = GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet()->GetTile(0);
    t->SetBeMultiRcvsTile(true);
    t->SetMultiRcvsSize(QSize(2, 1));
    const unsigned char order[2] = {0, 1};
    t->SetMultiRcvsLine(order);
    t->SetMultiRcvsOrdered(true);
    t->SetBeginRcvCnnt(0);
    ASSERT_TRUE(t->IsMultiRcvTile());
    for (int k = 0; k < 2; ++k)
        Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 0, k, 4 * k, 0, 4, 2)));
    logic->SetSleep([](int) {});
    EXPECT_FALSE(logic->ModifyRcvBlendlineBordMulti(false, true, 0.0f, 0, 0, 0, false, 0, 1));
    // Strip by strip, card by card: (card, left, width) of each read.
    const int want[6][3] = {{0, 0, 2}, {0, 0, 4}, {1, 0, 4}, {1, 2, 2}, {0, 0, 4}, {1, 0, 4}};
    ASSERT_EQ(op.reads.size(), 6u);
    ASSERT_EQ(op.writes.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(op.reads[i].rcv, want[i][0]) << i;
        EXPECT_EQ(op.reads[i].rect.left, want[i][1]) << i;
        EXPECT_EQ(op.reads[i].rect.right - op.reads[i].rect.left, want[i][2]) << i;
    }
    // Blank: the outer column of the left strip is off, the inner one kept.
    // The card answered 0 1 / 2 3.
    EXPECT_EQ(op.writes[0].codes, (std::vector<uint8_t>{0, 1, 0, 3}));
    // A failed read stops the whole cabinet: the right card's top strip
    // (the third read) fails, so nothing after it is read or written.
    op.reads.clear();
    op.writes.clear();
    op.failRead = 2;
    EXPECT_FALSE(logic->ModifyRcvBlendlineBordMulti(false, true, 0.0f, 0, 0, 0, false, 0, 1));
    EXPECT_EQ(op.reads.size(), 3u);
    EXPECT_EQ(op.writes.size(), 2u);
    op.failRead = SIZE_MAX;
    // A card without its record stops the cabinet before any transfer.
    op.reads.clear();
    t->SetBeginRcvCnnt(1);
    EXPECT_FALSE(logic->ModifyRcvBlendlineBordMulti(false, true, 0.0f, 0, 0, 0, false, 0, 1));
    EXPECT_TRUE(op.reads.empty());
}

struct CCrossZOP : CRecordingZOP {
    std::vector<SZSeamCrosshairsCoordinate> lines;
    uint32_t SetSeamCrosshairsCoordinate(unsigned int*, int count,
                                         SZSeamCrosshairsCoordinate& c) override {
        if (count == 1) lines.push_back(c);
        return 0;
    }
};

TEST_F(AdvancedBlendline, SegmentsAndCrossOnTheSenders) {
    CCrossZOP zop;
    RSet().rop.prc.zop = &zop;
    logic->SetSleep([](int) {});
    ASSERT_TRUE(logic->SenderSetSegment(true, true, 100, 10, 50));
    ASSERT_TRUE(logic->SenderSetSegment(true, true, 100, 10, 50));  // already shown
    ASSERT_EQ(zop.lines.size(), 1u);
    const SZSeamCrosshairsCoordinate& v = zop.lines[0];
    EXPECT_EQ(v.selector, 0);  // no horizontal line
    EXPECT_EQ(v.byte, 1);
    const uint16_t seg[5] = {100, 0, 0, 10, 60};  // x, x start, x end, y start, y end
    EXPECT_TRUE(std::equal(seg, seg + 5, v.coords));
    // A cross at (0, 120) shows only the horizontal line.
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    ASSERT_TRUE(logic->SenderSetCross(true, QPoint(0, 120), false));
    ASSERT_EQ(zop.lines.size(), 2u);
    EXPECT_EQ(zop.lines[1].selector, 1);
    EXPECT_EQ(zop.lines[1].value, 120);
    EXPECT_EQ(zop.lines[1].byte, 0);
    logic->ClearSenderShowLine();
    ASSERT_TRUE(logic->SenderSetCross(true, QPoint(0, 120), false));
    EXPECT_EQ(zop.lines.size(), 3u);  // forgotten, so sent again
}

// The crosses the send task tells the sender, under a lock: the task runs
// on its own thread.
struct CTaskZOP : CRecordingZOP {
    std::mutex mutex;
    std::vector<SZSeamCrosshairsCoordinate> lines;
    uint32_t SetSeamCrosshairsCoordinate(unsigned int*, int,
                                         SZSeamCrosshairsCoordinate& c) override {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(c);
        return 0;
    }
    uint32_t SetSeamColorEnable(unsigned int*, int, SZSeamColorEnable&) override { return 0; }
    bool Has(int hShown, int y, int vShown, int x) {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& l : lines)
            if (l.selector == hShown && (hShown == 0 || l.value == y) && l.byte == vShown &&
                (vShown == 0 || l.coords[0] == x))
                return true;
        return false;
    }
};

bool Within(int ms, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST_F(AdvancedBlendline, SendTaskShowsTheCrossWhileTheModeLasts) {
    CTaskZOP zop;
    RSet().rop.prc.zop = &zop;
    logic->SetSleep([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    g_pCaliBlendlineLogic->SetCrossCurve(true, QPoint(30, 40));
    ASSERT_TRUE(logic->BlendlineEnable(nullptr));
    EXPECT_TRUE(Within(2000, [&] { return zop.Has(1, 40, 1, 30); })) << "the cross at (30, 40)";
    EXPECT_TRUE(logic->IsCrossShown());
    // Moved, then switched off: each change reaches the sender.
    g_pCaliBlendlineLogic->SetCrossCurve(true, QPoint(50, 60));
    EXPECT_TRUE(Within(2000, [&] { return zop.Has(1, 60, 1, 50); }));
    g_pCaliBlendlineLogic->SetCrossCurve(false, QPoint(50, 60));
    EXPECT_TRUE(Within(2000, [&] { return !logic->IsCrossShown(); }));
    EXPECT_TRUE(zop.Has(0, 0, 0, 0));
    EXPECT_TRUE(logic->ShowCross());
    // Leaving waits for the task.
    ASSERT_TRUE(logic->BlendlineRelease(false));
    EXPECT_FALSE(logic->IsSendTaskRunning());
    std::lock_guard<std::mutex> lock(zop.mutex);
    const size_t sent = zop.lines.size();
    EXPECT_LE(sent, 6u) << "an unchanged cross is not sent again";
}

TEST_F(AdvancedBlendline, FlickerBlinksTheSeamWithinTheTask) {
    CTaskZOP zop;
    RSet().rop.prc.zop = &zop;
    logic->SetSleep([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
    ASSERT_TRUE(logic->BlendlineEnable(nullptr));
    ASSERT_TRUE(logic->BlendlineFlicker());
    // Three blinks of at least 48 ms on and 28 ms off, shown in the editor.
    EXPECT_TRUE(Within(2000, [&] { return g_pCaliBlendlineLogic->GetShowBlinkSeam(); }));
    EXPECT_TRUE(Within(2000, [&] { return !g_pCaliBlendlineLogic->GetShowBlinkSeam(); }));
    ASSERT_TRUE(logic->BlendlineRelease(false));
    EXPECT_FALSE(logic->IsSendTaskRunning());
}

// The send task asks for the host's refresh on the user-interface thread; a
// request still queued when the logic goes is dropped with it, so that it
// never reaches a host gone since (a new main window's first events used to
// call the previous window's host).
TEST_F(AdvancedBlendline, ARefreshQueuedByTheTaskGoesWithTheLogic) {
    struct CCountingHost : CNullHost {
        bool RefreshWindow(uint32_t, bool, bool, bool) override {
            ++refreshes;
            return true;
        }
        int refreshes = 0;
    } host;
    std::atomic<int> afterRead{0};
    {
        CAdvancedBlendlineLogic own;
        // After a line read the task sleeps 5 ms, asks for the refresh,
        // then idles in steps of 10 ms.
        own.SetSleep([&](int ms) {
            if (ms == 5)
                afterRead = 1;
            else if (ms == 10 && afterRead == 1)
                afterRead = 2;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        });
        ASSERT_TRUE(own.BlendlineEnable(&host));
        own.SetLineDataReadEnable(true, 0, 1);
        EXPECT_TRUE(Within(5000, [&] { return afterRead == 2; })) << "the task read no line";
        ASSERT_TRUE(own.BlendlineRelease(false));
        EXPECT_FALSE(own.IsSendTaskRunning());
        EXPECT_EQ(host.refreshes, 0) << "the request runs on this thread's next events";
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(host.refreshes, 0);
}

TEST_F(AdvancedBlendline, APendingRequestStopsTheSegmentWalk) {
    CCrossZOP zop;
    RSet().rop.prc.zop = &zop;
    logic->SetSleep([](int) {});
    logic->SetLineDataReadEnable(true, 0, 10);
    EXPECT_FALSE(logic->SenderSetSegment(true, true, 100, 10, 50));
    EXPECT_EQ(zop.lines.size(), 1u);
    logic->SetLineDataReadEnable(false, 0, 0);
    EXPECT_TRUE(logic->SenderSetSegment(true, true, 120, 10, 50));
    EXPECT_EQ(zop.lines.size(), 2u);
}

TEST_F(AdvancedBlendline, SaveAllRecordWaitsEightSeconds) {
    std::vector<int> sleeps;
    logic->SetSleep(fenxtest::SleepsOnTestThread(sleeps));
    CFakeBar bar;
    bar.watcher.rangeBegin = 0;
    bar.watcher.rangeEnd = 100;
    EXPECT_EQ(logic->SaveAllRecordToRcv(&bar), 0xE0830022u);  // the load's result
    EXPECT_EQ(op.loads, 1);
    EXPECT_EQ(sleeps, std::vector<int>(400, 20));
    EXPECT_EQ(bar.values.back(), 100);
    EXPECT_EQ(bar.values[199], 50);
    EXPECT_EQ(logic->SaveAllReset(), 0xE0830022u);
    // In demo mode at once, nothing sent.
    sleeps.clear();
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_EQ(logic->SaveAllRecordToRcv(&bar), RC_OK);
    EXPECT_TRUE(sleeps.empty());
    EXPECT_EQ(op.loads, 2);
    GetProjectData()->SetDemoModeEnable(false);
}

TEST_F(AdvancedBlendline, SaveAllResetToRcvSharesTheCount) {
    std::vector<int> sleeps;
    logic->SetSleep(fenxtest::SleepsOnTestThread(sleeps));
    CFakeBar bar;
    bar.watcher.rangeBegin = 0;
    bar.watcher.rangeEnd = 100;
    // 8000 of 16000 were done before: the bar goes from 50 to 100.
    int done = 8000;
    EXPECT_EQ(logic->SaveAllResetToRcv(done, 16000, &bar), 0xE0830022u);
    EXPECT_EQ(op.loads, 1);
    EXPECT_EQ(sleeps, std::vector<int>(400, 20));
    EXPECT_EQ(done, 16000);
    EXPECT_EQ(bar.values.front(), 50);  // 8020 * 100 / 16000
    EXPECT_EQ(bar.values.back(), 100);
    sleeps.clear();
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_EQ(logic->SaveAllResetToRcv(done, 16000, &bar), RC_OK);
    EXPECT_TRUE(sleeps.empty());
    EXPECT_EQ(done, 16000);
    GetProjectData()->SetDemoModeEnable(false);
}

TEST(BlendlineInterface, SlotOrder) {
    using I = IAdvancedBlendlineLogic;
    EXPECT_EQ(Slot(&I::CurLineSelectedSendToRcv), 0u);
    EXPECT_EQ(Slot(&I::SaveAllRecordToRcv), 1u);
    EXPECT_EQ(Slot(&I::SenderSetCurEdge), 6u);
    EXPECT_EQ(Slot(&I::BlendlineEnable), 7u);
    EXPECT_EQ(Slot(&I::CheckDMX), 9u);
    EXPECT_EQ(Slot(&I::SetEnterBlendlineMode), 12u);
    EXPECT_EQ(Slot(&I::ResetBlendline), 14u);
    EXPECT_EQ(Slot(&I::ModifyRcvBlendlineBorder), 16u);
    EXPECT_EQ(Slot(&I::SaveAllReset), 18u);
    EXPECT_EQ(Slot(&I::ReadSeamCoefFromRcvBySender), 21u);
    EXPECT_EQ(Slot(&I::GetMultiSeamInfoFormRcvInfo), 24u);
    EXPECT_EQ(Slot(&I::GetLevelSeamCount), 28u);
    EXPECT_EQ(Slot(&I::WriteMultiSeamBrightSwitch), 32u);
}

struct CLevelOP : CSeamOP {
    std::vector<SEepromMultiSeamData> written;
    std::vector<std::array<int, 3>> cards;
    std::vector<SSeamCoefManualData> manual;
    uint64_t fail = 0;
    uint64_t WriteEepromMultiSeamParam(uint32_t, int p, int r, SEepromMultiSeamData& d) override {
        written.push_back(d);
        cards.push_back({p, r, 0});
        return fail;
    }
    uint64_t LoadSeamDataByManualSwitch(uint32_t, int p, int r, SSeamCoefManualData& m) override {
        manual.push_back(m);
        cards.push_back({p, r, 1});
        return fail;
    }
    uint64_t ReSetSeamData(uint32_t id, int p, int r) override {
        cards.push_back({int(id), p * 100 + r, 2});
        return fail;
    }
};

TEST_F(AdvancedBlendline, SeamLevelsOnEveryCardOfASender) {
    CLevelOP levels;
    RSet().rop.rcv = &levels;
    Detected(0, 0, 2);
    Detected(0, 2, 1);
    CBlendlineData* e = g_pCaliBlendlineLogic->GetBlendlineData();
    SEepromMultiSeamData start;
    start.value1 = 10;  // level 1
    start.value3 = 20;  // level 2
    start.value2 = 30;  // level 3
    start.value4 = 40;  // level 4
    e->SetMultiData(start);
    // Level 2 (counted from 0) of every card: three writes, the other levels
    // kept.
    EXPECT_EQ(logic->SetMultiSeamBright(0, 2, 35), RC_OK);
    ASSERT_EQ(levels.written.size(), 3u);
    EXPECT_EQ(levels.written[2].value2, 35);
    EXPECT_EQ(levels.written[2].value1, 10);
    EXPECT_EQ(levels.written[2].value3, 20);
    EXPECT_EQ(levels.written[2].value4, 40);
    EXPECT_EQ((levels.cards[2]), (std::array<int, 3>{2, 0, 0}));
    EXPECT_EQ(logic->GetMultiSeamBright(2), 35);
    EXPECT_EQ(logic->GetMultiSeamBright(0), 10);
    EXPECT_EQ(logic->GetMultiSeamBright(4), 0);
    // Switched on: the switch 15 written with the stored levels.
    EXPECT_FALSE(logic->IsMultiSeamEnable());
    EXPECT_EQ(logic->SetMultiSeamEnable(0, true), RC_OK);
    EXPECT_EQ(levels.written.back().mode, 15);
    EXPECT_EQ(levels.written.back().value2, 35);
    EXPECT_TRUE(logic->IsMultiSeamEnable());
    // A manual switch to level 1 on every card; the current level follows.
    EXPECT_EQ(logic->LoadSeamDataByManualSwitch(0, 1), RC_OK);
    ASSERT_EQ(levels.manual.size(), 3u);
    EXPECT_EQ(levels.manual[0].value, 1);
    EXPECT_EQ(levels.manual[0].flag, 1);
    EXPECT_EQ(logic->GetMultiSeamCurLevel(), 1);
    // A failing card: its code, and the level stays.
    levels.fail = 0xE0831234u;
    EXPECT_EQ(logic->LoadSeamDataByManualSwitch(0, 3), 0xE0831234u);
    EXPECT_EQ(levels.manual.size(), 6u) << "the walk goes on";
    EXPECT_EQ(logic->GetMultiSeamCurLevel(), 1);
    EXPECT_EQ(logic->SetMultiSeamEnable(0, false), 0xE0831234u);
    EXPECT_TRUE(logic->IsMultiSeamEnable());
    // Every sender, or one the project does not hold.
    EXPECT_EQ(logic->SetMultiSeamBright(-1, 0, 1), RC_GENERAL_FAILURE);
    EXPECT_EQ(logic->LoadSeamDataByManualSwitch(7, 0), RC_BAD_ARGUMENT);
    EXPECT_EQ(logic->ReadMultiSeamBrightSwitch(-1), RC_GENERAL_FAILURE);
}

// The cards' multi-level support, level count and current level come from
// the receiver information; the switch record from receiver 0 of the first
// port with cards, kept only when the read succeeds.
TEST_F(AdvancedBlendline, MultiSeamStateFromTheCards) {
    struct CMultiInfo : CRcvFakeInfo {
        bool IsAllSupportMultiBlendline(uint32_t, int, int& levels, int& current) override {
            levels = 3;
            current = 2;
            return true;
        }
    } info;
    RSet().rinfo.rcv = &info;
    struct CReadOP : CLevelOP {
        std::vector<std::array<int, 3>> reads;
        SEepromMultiSeamData answer;
        uint64_t ReadEepromMultiSeamParam(uint32_t id, int p, int r,
                                          SEepromMultiSeamData& d) override {
            reads.push_back({int(id), p, r});
            d = answer;
            return fail;
        }
    } rop;
    RSet().rop.rcv = &rop;
    EXPECT_FALSE(logic->IsSupportMultiSeam());
    EXPECT_EQ(logic->GetLevelSeamCount(), 0);
    EXPECT_EQ(logic->GetMultiSeamInfoFormRcvInfo(), RC_OK);
    EXPECT_TRUE(logic->IsSupportMultiSeam());
    EXPECT_EQ(logic->GetLevelSeamCount(), 3);
    EXPECT_EQ(logic->GetMultiSeamCurLevel(), 2);
    // A sender without cards switches nothing and takes the level.
    EXPECT_EQ(logic->LoadSeamDataByManualSwitch(0, 3), RC_OK);
    EXPECT_TRUE(rop.manual.empty());
    EXPECT_EQ(logic->GetMultiSeamCurLevel(), 3);

    Detected(0, 2, 2);
    rop.answer.mode = 15;
    rop.answer.value1 = 100;  // level 1
    rop.answer.value3 = 200;  // level 2
    EXPECT_EQ(logic->ReadMultiSeamBrightSwitch(0), RC_OK);
    const int id0 = int(GetRuntimeData()->GetSenderIDbyIndex(0, false));
    EXPECT_EQ(rop.reads, (std::vector<std::array<int, 3>>{{id0, 2, 0}}));
    EXPECT_TRUE(logic->IsMultiSeamEnable());
    EXPECT_EQ(logic->GetMultiSeamBright(0), 100);
    EXPECT_EQ(logic->GetMultiSeamBright(1), 200);
    rop.fail = 0xE0831234u;
    rop.answer = SEepromMultiSeamData();
    EXPECT_EQ(logic->ReadMultiSeamBrightSwitch(0), 0xE0831234u);
    EXPECT_TRUE(logic->IsMultiSeamEnable()) << "a refused read replaced the record";
    EXPECT_EQ(logic->GetMultiSeamBright(0), 100);

    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_EQ(logic->GetMultiSeamInfoFormRcvInfo(), RC_GENERAL_FAILURE);
    GetProjectData()->SetDemoModeEnable(false);
}

// The device interfaces of a set are those of its family: a set of another
// class, or one without its family's operations, reaches no card.
TEST_F(AdvancedBlendline, ASetWithoutItsFamilysOperationsIsRefused) {
    CLevelOP resets;
    RSet().rop.rcv = &resets;
    RSet().rop.prc.zop = nullptr;
    EXPECT_EQ(logic->ResetAllBlendline(-1, -1, -1), RC_BAD_ARGUMENT);
    RSet().prc.prcClass = 16;  // a network card
    EXPECT_EQ(logic->ResetAllBlendline(-1, -1, -1), RC_BAD_ARGUMENT);
    EXPECT_TRUE(resets.cards.empty());
}

TEST_F(AdvancedBlendline, ResetAllAndTheSelectedCabinets) {
    CLevelOP resets;
    RSet().rop.rcv = &resets;
    // The device's refusal comes back as it is.
    resets.fail = 0xE0830042u;
    EXPECT_EQ(logic->ResetAllBlendline(-1, -1, -1), 0xE0830042u);
    resets.fail = 0;
    EXPECT_EQ(logic->ResetAllBlendline(-1, -1, -1), RC_OK);
    ASSERT_EQ(resets.cards.size(), 2u);
    EXPECT_EQ(resets.cards[1], (std::array<int, 3>{-1, -101, 2}));
    // Nothing selected: the border change does nothing and says true.
    resets.cards.clear();
    CFakeBar bar;
    EXPECT_TRUE(logic->ModifySelectRcvBlendlineBorder(true, false, 0.0f, &bar));
    EXPECT_TRUE(bar.values.empty());
    // Two cabinets on port 1, the second selected: only card 1 is reset.
    Cabinets(0, 1, 2, 64, 32);
    CTileSet* set = GetProjectData()->GetSender(0)->GetPort(1)->m_portProject.GetTileSet();
    set->GetTile(1)->SetSelected(true, enBlendlineDlg, -1);
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    EXPECT_TRUE(logic->ResetSelectRcvBlendline());
    ASSERT_EQ(resets.cards.size(), 1u);
    EXPECT_EQ(resets.cards[0], (std::array<int, 3>{0, 101, 2}));
}

// Twenty Z senders; those with an Art-Net or DMX switch on count.
class DmxCheck : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderZ, 20, 4, 40);
        logic = g_pAdvBlendlineLogic;
    }
    CAdvancedBlendlineLogic* logic = nullptr;
};

TEST_F(DmxCheck, EveryCountingSenderIsListed) {
    auto turnOn = [&](int i, int flag) {
        RSet().prc.z.records[size_t(i)].dmxFlags[flag] = uint8_t(1 << flag);
    };
    turnOn(2, 0);
    turnOn(5, 3);
    turnOn(16, 1);
    Store().CopySenderDataFromHw();
    // Only selected senders are looked at.
    for (int i : {2, 5}) GetRuntimeData()->SetSenderSelected(enBlendlineDlg, i);
    EXPECT_FALSE(logic->CheckDMX());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QString::fromUtf8("\n2,5开启了Art-Net设置，请先关闭Art-Net设置。"));
    // A sender past the first fifteen is checked too.
    GetRuntimeData()->SetAllDisselected(enBlendlineDlg);
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 16);
    EXPECT_FALSE(logic->CheckDMX());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[1].endsWith(
        QString::fromUtf8(" (Processor 17)开启了Art-Net设置，请先关闭Art-Net设置。")))
        << texts[1].toStdString();
    // Nothing on: true and no message.
    GetRuntimeData()->SetAllDisselected(enBlendlineDlg);
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 3);
    EXPECT_TRUE(logic->CheckDMX());
    EXPECT_EQ(texts.size(), 2u);
}

// S senders: the four named functions count, the four further ones (bits 4
// to 7 of the control byte) only while the record's DMX enable byte is set.
class DmxCheckS : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderS, 4, 2, 8);
        logic = g_pAdvBlendlineLogic;
    }
    CAdvancedBlendlineLogic* logic = nullptr;
};

TEST_F(DmxCheckS, FurtherFunctionsCountWhileDmxIsEnabled) {
    const struct {
        uint8_t control, enable;
    } senders[] = {{0x10, 0}, {0x10, 1}, {0x80, 2}, {0x02, 0}};
    for (size_t i = 0; i < 4; ++i) {
        RSet().prc.s.records[i].dmx.funcFlags = senders[i].control;
        RSet().prc.s.records[i].dmx.spare = senders[i].enable;
    }
    Store().CopySenderDataFromHw();
    for (int i = 0; i < 4; ++i) GetRuntimeData()->SetSenderSelected(enBlendlineDlg, i);
    EXPECT_FALSE(logic->CheckDMX());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QString::fromUtf8("\n1,2,3开启了DMX设置，请先关闭DMX设置。"));
}

struct CLayerZOP : CRecordingZOP {
    std::vector<SZLayerPostionSizeParam> positions;
    std::vector<SZLayerInputSignalParam> sources;
    std::vector<SZSeamColorEnable> seams;
    int saves = 0;
    uint32_t SetLayerPostionSizeParam(unsigned int*, int, SZLayerPostionSizeParam& p) override {
        positions.push_back(p);
        return 0;
    }
    uint32_t SetLayerInputSignal(unsigned int*, int, SZLayerInputSignalParam& p) override {
        sources.push_back(p);
        return 0;
    }
    uint32_t SaveSettings(unsigned int*, int, SZSaveSettingsParam& p) override {
        saves += p.flag1;
        return 0;
    }
    uint32_t SetSeamColorEnable(unsigned int*, int, SZSeamColorEnable& p) override {
        seams.push_back(p);
        return 0;
    }
};

TEST_F(AdvancedBlendline, ZVideoIsOneToOneWhileInModeThenRestored) {
    SNewSenderCardInfo& r = RSet().prc.z.records[0];
    r.layers[0] = SSenderLayer{};
    r.layers[0].layerSource = 3;
    r.layers[0].layerX = 100;
    r.layers[0].layerY = 50;
    r.layers[0].layerWidth = 1280;
    r.layers[0].layerHeight = 720;
    r.layers[1].layerSource = 4;
    r.layers[2].layerSource = 5;
    r.inputs[1].inputBoard = 3;  // a source with no signal, then the present one
    r.inputs[2].inputBoard = 3;
    r.inputs[2].inputValid = 1;
    r.inputs[2].inputWidth = 1920;
    r.inputs[2].inputHeight = 1200;
    Store().CopySenderDataFromHw();
    CLayerZOP zop;
    RSet().rop.prc.zop = &zop;
    std::vector<int> sleeps;
    std::atomic<int> taskPauses{0};
    logic->SetSleep(fenxtest::SleepsOnTestThread(sleeps, &taskPauses));
    logic->SetNormalDisplay(true);

    ASSERT_TRUE(logic->BlendlineEnable(nullptr));
    // The send task runs while the mode is on and pauses through the same
    // seam; its pauses are not the mode's.
    while (taskPauses == 0) std::this_thread::yield();
    EXPECT_TRUE(logic->IsEnterBlendlineMode());
    EXPECT_TRUE(GetRuntimeData()->GetIsNeedScalingTip()) << "1280 x 720 of a 1920 x 1200 input";
    ASSERT_EQ(zop.positions.size(), 32u);
    EXPECT_EQ(zop.positions[0].selector, 1);
    EXPECT_EQ(zop.positions[0].x, 100);
    EXPECT_EQ(zop.positions[0].y, 50);
    EXPECT_EQ(zop.positions[0].width, 1920);
    EXPECT_EQ(zop.positions[0].height, 1200);
    ASSERT_EQ(zop.sources.size(), 32u);
    EXPECT_EQ(zop.sources[0].inputSignal, 3);
    EXPECT_EQ(zop.sources[1].inputSignal, 0);  // layers 2 and 3 off
    EXPECT_EQ(zop.sources[2].inputSignal, 0);
    EXPECT_EQ(zop.saves, 1);

    ASSERT_TRUE(logic->BlendlineRelease(false));
    EXPECT_FALSE(logic->IsEnterBlendlineMode());
    EXPECT_FALSE(GetRuntimeData()->GetIsNeedScalingTip());
    ASSERT_EQ(zop.positions.size(), 64u);
    EXPECT_EQ(zop.positions[32].x, 100);
    EXPECT_EQ(zop.positions[32].y, 50);
    EXPECT_EQ(zop.positions[32].width, 1280);
    EXPECT_EQ(zop.positions[32].height, 720);
    EXPECT_EQ(zop.sources[33].inputSignal, 4);
    EXPECT_EQ(zop.sources[34].inputSignal, 5);
    EXPECT_EQ(zop.saves, 2);
    EXPECT_EQ(sleeps, (std::vector<int>{500, 500}));
    EXPECT_TRUE(zop.seams.empty()) << "the normal display leaves gap correction alone";
    // Outside the mode, leaving only clears the screen information.
    GetRuntimeData()->SetGotScreenInfo(true);
    ASSERT_TRUE(logic->BlendlineRelease(true));
    EXPECT_EQ(zop.positions.size(), 64u);
    logic->SetNormalDisplay(false);
}

// The display variant is the settings switch, read again at each decision:
// the normal display redraws the preview, the receiving-card display leaves
// the line to the send task.
TEST_F(AdvancedBlendline, TheDisplayVariantIsTheSettingsSwitch) {
    logic->SetNormalDisplay(std::nullopt);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto show = [&](int on) {
        // A file of its own each time: QSettings keeps what it read of one.
        const QString ini = dir.filePath(QString("SystemConfigUI%1.ini").arg(on));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QString("[Config]\r\nSupportNormalBlendline=1\r\nShowNormalBlendline=%1\r\n")
                    .arg(on)
                    .toLatin1());
        f.close();
        ASSERT_TRUE(GetConfigData()->Load_UI(ini));
    };
    show(1);
    g_pCaliBlendlineLogic->NormalBlendlineFlagRemove(2);
    logic->UpdateEdgeDataShow(true);
    EXPECT_TRUE(g_pCaliBlendlineLogic->NormalBlendlineFlagGet(2));
    show(0);
    g_pCaliBlendlineLogic->NormalBlendlineFlagRemove(2);
    logic->UpdateEdgeDataShow(true);
    EXPECT_FALSE(g_pCaliBlendlineLogic->NormalBlendlineFlagGet(2));
}

TEST_F(AdvancedBlendline, TheOneToOneWindowStaysOnTheScreen) {
    // Model 21 takes 4096 x 2560 and 2 304 000 pixels, model 40 8192 x 4096
    // and 5 242 880.
    const struct {
        int type, x, y, nativeW, nativeH, wantX, wantY;
    } cases[] = {
        {21, 200, 0, 1920, 1080, 200, 0},       // 2120 x 1080 fits
        {21, 300, 0, 1920, 1080, 0, 0},         // 2220 x 1080 is too many pixels
        {40, 7000, 100, 1920, 480, 6272, 100},  // back to the right edge
        {40, 0, 3900, 640, 480, 0, 3616},       // and to the bottom one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 100000 + c.x);
        SNewSenderCardInfo& r = RSet().prc.z.records[0];
        r.senderType = uint32_t(c.type);
        r.layers[0] = SSenderLayer{};
        r.layers[0].layerSource = 3;
        r.layers[0].layerX = uint16_t(c.x);
        r.layers[0].layerY = uint16_t(c.y);
        r.layers[0].layerWidth = 100;
        r.layers[0].layerHeight = 100;
        r.inputs[0].inputBoard = 3;
        r.inputs[0].inputValid = 1;
        r.inputs[0].inputWidth = uint16_t(c.nativeW);
        r.inputs[0].inputHeight = uint16_t(c.nativeH);
        Store().CopySenderDataFromHw();
        CLayerZOP zop;
        RSet().rop.prc.zop = &zop;
        logic->SetSleep([](int) {});
        logic->SetNormalDisplay(true);
        ASSERT_TRUE(logic->BlendlineEnable(nullptr));
        ASSERT_FALSE(zop.positions.empty());
        EXPECT_EQ(zop.positions[0].x, c.wantX);
        EXPECT_EQ(zop.positions[0].y, c.wantY);
        EXPECT_EQ(zop.positions[0].width, c.nativeW);
        ASSERT_TRUE(logic->BlendlineRelease(false));
        ASSERT_EQ(zop.positions.size(), 64u);
        EXPECT_EQ(zop.positions[32].x, c.x) << "put back as it was";
        EXPECT_EQ(zop.positions[32].y, c.y);
        logic->SetNormalDisplay(false);
    }
}

TEST_F(AdvancedBlendline, GapCorrectionOnTheSelectedSendersAndOff) {
    CLayerZOP zop;
    RSet().rop.prc.zop = &zop;
    // A sender with an empty bound enters with 1920 x 1080.
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    ASSERT_TRUE(logic->BlendlineEnable(nullptr));
    ASSERT_EQ(zop.seams.size(), 1u);
    EXPECT_EQ(zop.seams[0].enable, 1);
    EXPECT_EQ(zop.seams[0].value1, 1920);
    EXPECT_EQ(zop.seams[0].value2, 1080);
    EXPECT_EQ(zop.seams[0].color1, 0xFFFFFFu);
    EXPECT_EQ(zop.seams[0].color2, 0u);
    ASSERT_TRUE(logic->BlendlineRelease(false));
    ASSERT_EQ(zop.seams.size(), 2u);
    EXPECT_EQ(zop.seams[1].enable, 0);
    EXPECT_EQ(zop.seams[1].value1, 0);
    EXPECT_EQ(zop.seams[1].color1, 0xFFFFFFu);
    EXPECT_TRUE(zop.positions.empty());
}

// Sender 0 keeps a port area at (4, 2), 6 x 3: its bound ends at column 9
// and row 4, so gap-correction mode takes 10 x 5.
TEST_F(AdvancedBlendline, GapCorrectionTakesTheSizeOfTheSendersBound) {
    SZPortArea& a = RSet().prc.z.records[0].portAreas[0];
    a.x = 4;
    a.y = 2;
    a.width = 6;
    a.height = 3;
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    CLayerZOP zop;
    RSet().rop.prc.zop = &zop;
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    ASSERT_TRUE(logic->BlendlineEnable(nullptr));
    ASSERT_EQ(zop.seams.size(), 1u);
    EXPECT_EQ(zop.seams[0].value1, 10);
    EXPECT_EQ(zop.seams[0].value2, 5);
    ASSERT_TRUE(logic->BlendlineRelease(false));
}

// The first layer is scaled when its width or its height differs from its
// input's native size; an input that reports no size counts as 1920 x 1080.
TEST_F(AdvancedBlendline, TheScalingHintAndTheNativeSizeOfTheFirstLayer) {
    const struct {
        const char* what;
        int layerW, layerH, inputW, inputH;
        bool tip;
        int wantW, wantH;
    } cases[] = {
        {"only the height differs", 1920, 720, 1920, 1200, true, 1920, 1200},
        {"only the width differs", 1280, 1200, 1920, 1200, true, 1920, 1200},
        {"one to one already", 1920, 1200, 1920, 1200, false, 1920, 1200},
        {"no size reported", 1920, 1080, 0, 0, false, 1920, 1080},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SNewSenderCardInfo& r = RSet().prc.z.records[0];
        for (SSenderVideoInfo& in : r.inputs) in = SSenderVideoInfo{};
        r.layers[0] = SSenderLayer{};
        r.layers[0].layerSource = 3;
        r.layers[0].layerWidth = uint16_t(c.layerW);
        r.layers[0].layerHeight = uint16_t(c.layerH);
        r.inputs[0].inputBoard = 3;
        r.inputs[0].inputValid = 1;
        r.inputs[0].inputWidth = uint16_t(c.inputW);
        r.inputs[0].inputHeight = uint16_t(c.inputH);
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        CLayerZOP zop;
        RSet().rop.prc.zop = &zop;
        logic->SetSleep([](int) {});
        logic->SetNormalDisplay(true);
        GetRuntimeData()->SetIsNeedScalingTip(false);
        ASSERT_TRUE(logic->BlendlineEnable(nullptr));
        EXPECT_EQ(GetRuntimeData()->GetIsNeedScalingTip(), c.tip);
        ASSERT_FALSE(zop.positions.empty());
        EXPECT_EQ(zop.positions[0].width, c.wantW);
        EXPECT_EQ(zop.positions[0].height, c.wantH);
        ASSERT_TRUE(logic->BlendlineRelease(false));
        logic->SetNormalDisplay(false);
    }
}

// The picture of a Z sender: the canvas, or, once layer 1's source has a
// signal, the right and bottom edges of layer 1 and of layers 2 and 3 that
// have a source. Source 80 takes a signal on any of sources 1 to 4.
TEST_F(AdvancedBlendline, ThePictureSizeOfAZSender) {
    const struct {
        const char* what;
        int source, board, valid, third;
        QSize size;
    } cases[] = {
        {"layer 1 without a source", 0, 3, 1, 0, QSize(1920, 1080)},
        {"its source has a signal", 3, 3, 1, 0, QSize(810, 620)},
        {"bit 0 of the flags clear", 3, 3, 2, 0, QSize(1920, 1080)},
        {"source 80 on input 4", 80, 4, 1, 0, QSize(810, 620)},
        {"source 80 on input 5", 80, 5, 1, 0, QSize(1920, 1080)},
        {"layer 3 reaches further", 3, 3, 1, 6, QSize(1500, 1200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SNewSenderCardInfo& r = RSet().prc.z.records[0];
        for (SSenderVideoInfo& in : r.inputs) in = SSenderVideoInfo{};
        for (SSenderLayer& l : r.layers) l = SSenderLayer{};
        r.layers[0].layerSource = uint8_t(c.source);
        r.layers[0].layerX = 10;
        r.layers[0].layerY = 20;
        r.layers[0].layerWidth = 800;
        r.layers[0].layerHeight = 600;
        // Layer 2 has no source: its window does not count.
        r.layers[1].layerX = 3000;
        r.layers[1].layerWidth = 100;
        r.layers[1].layerHeight = 100;
        r.layers[2].layerSource = uint8_t(c.third);
        r.layers[2].layerX = 1000;
        r.layers[2].layerY = 900;
        r.layers[2].layerWidth = 500;
        r.layers[2].layerHeight = 300;
        r.inputs[0].inputBoard = uint8_t(c.board);
        r.inputs[0].inputValid = uint8_t(c.valid);
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        EXPECT_EQ(logic->GetVideoSize(0), c.size);
    }
}

// A sender is told a line again only when its picture shows it differently
// (the picture here is the 1920 x 1080 canvas).
TEST_F(AdvancedBlendline, ALineIsSentAgainOnlyWhenThePictureShowsItDifferently) {
    CCrossZOP zop;
    RSet().rop.prc.zop = &zop;
    logic->SetSleep([](int) {});
    logic->ClearSenderShowLine();
    // Empty before and after: nothing to send.
    ASSERT_TRUE(logic->SenderSetSegment(true, false, 100, 10, 0));
    EXPECT_EQ(zop.lines.size(), 0u);
    ASSERT_TRUE(logic->SenderSetSegment(true, false, 100, 10, 50));
    ASSERT_EQ(zop.lines.size(), 1u);
    // Ends at 1950 and at 1960 both end at the picture's edge, 1920.
    ASSERT_TRUE(logic->SenderSetSegment(true, false, 100, 1900, 50));
    ASSERT_TRUE(logic->SenderSetSegment(true, false, 100, 1900, 60));
    EXPECT_EQ(zop.lines.size(), 2u);
    // Row 1079 is still inside the picture, row 1080 is below it: there the
    // line has no length wherever it starts.
    ASSERT_TRUE(logic->SenderSetSegment(true, false, 1079, 10, 50));
    ASSERT_TRUE(logic->SenderSetSegment(true, false, 1079, 20, 50));
    EXPECT_EQ(zop.lines.size(), 4u);
    ASSERT_TRUE(logic->SenderSetSegment(true, false, 1080, 10, 50));
    ASSERT_TRUE(logic->SenderSetSegment(true, false, 1080, 20, 50));
    EXPECT_EQ(zop.lines.size(), 5u);
    // A cross at (120, 0) shows only the vertical line.
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    ASSERT_TRUE(logic->SenderSetCross(true, QPoint(120, 0), false));
    ASSERT_EQ(zop.lines.size(), 6u);
    EXPECT_EQ(zop.lines[5].selector, 0);
    EXPECT_EQ(zop.lines[5].byte, 1);
    EXPECT_EQ(zop.lines[5].coords[0], 120);
}

// The selected part of the current seam: none selected is refused, no line
// at all is nothing to show.
TEST_F(AdvancedBlendline, TheSelectedPartOfTheCurrentSeam) {
    CCrossZOP zop;
    RSet().rop.prc.zop = &zop;
    logic->SetSleep([](int) {});
    logic->ClearSenderShowLine();
    CBlendlineData* editor = g_pCaliBlendlineLogic->GetBlendlineData();
    editor->SetCurLine(false, nullptr);
    EXPECT_TRUE(logic->SenderSetCurEdge(true));
    SBlendlineLine line;
    line.position = 100;
    line.start = 10;
    line.count = 6;
    line.pixels.resize(6);
    editor->SetCurLine(true, &line);
    EXPECT_FALSE(logic->SenderSetCurEdge(true));
    EXPECT_TRUE(zop.lines.empty());
    // Pixels 2 to 4 selected: a vertical segment from row 12, 3 long.
    for (int i : {2, 4}) line.pixels[size_t(i)].sel = 1;
    EXPECT_TRUE(logic->SenderSetCurEdge(true));
    ASSERT_EQ(zop.lines.size(), 1u);
    const uint16_t seg[5] = {100, 0, 0, 12, 15};  // x, x start, x end, y start, y end
    EXPECT_TRUE(std::equal(seg, seg + 5, zop.lines[0].coords));
    EXPECT_EQ(editor->GetBusy()->load(), 0);
    editor->SetCurLine(false, nullptr);
}

// A pending request stops the cross walk after the sender it was sent to.
TEST_F(AdvancedBlendline, APendingRequestStopsTheCrossWalk) {
    CCrossZOP zop;
    RSet().rop.prc.zop = &zop;
    logic->SetSleep([](int) {});
    logic->ClearSenderShowLine();
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    logic->UpdateEdgeDataShow(true);
    EXPECT_FALSE(logic->SenderSetCross(true, QPoint(30, 40), false));
    EXPECT_EQ(zop.lines.size(), 1u);
    logic->UpdateEdgeDataShow(false);
    EXPECT_TRUE(logic->SenderSetCross(true, QPoint(30, 40), false));
    EXPECT_EQ(zop.lines.size(), 1u) << "already shown";
}

// The page's line requests are carried out by the send task: a read of the
// current line from the cards, then a send of its selected part.
TEST_F(AdvancedBlendline, TheSendTaskCarriesOutTheLineRequests) {
    Cabinets(0, 1, 1, 8, 8);
    Detected(0, 1, 1);
    CTaskZOP zop;
    RSet().rop.prc.zop = &zop;
    logic->SetSleep([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    CBlendlineData* editor = g_pCaliBlendlineLogic->GetBlendlineData();
    SBlendlineLine line;
    line.position = 4;
    line.count = 8;
    line.pixels.resize(8);
    for (SBlendlinePixel& px : line.pixels) {
        px.sel = 1;
        px.lt = {kSidePresent, 0, 1, 0, {0.75f, 0.5f}};
        px.rb = {kSidePresent, 0, 1, 0, {1.25f, 1.0f}};
    }
    editor->SetCurLine(true, &line);
    std::atomic<int> reads{0};
    op.afterRead = [&] { ++reads; };
    ASSERT_TRUE(logic->BlendlineEnable(nullptr));
    logic->SetLineDataReadEnable(true, 0, 8);
    EXPECT_TRUE(Within(5000, [&] { return reads > 0; })) << "the line read";
    EXPECT_EQ(op.byteWrites, 0);
    logic->UpdateEdgeDataShow(true);
    EXPECT_TRUE(Within(5000, [&] { return op.byteWrites > 0; })) << "the selected part sent";
    ASSERT_TRUE(logic->BlendlineRelease(false));
    op.afterRead = nullptr;
    ASSERT_FALSE(op.reads.empty());
    EXPECT_EQ(op.reads[0].port, 1);
    ASSERT_FALSE(op.writes.empty());
    EXPECT_EQ(op.writes[0].port, 1);
    editor->SetCurLine(false, nullptr);
}

// Sender 0 with its bound at (4, 2), 6 x 3 pixels, and two receivers.
class SeamFile : public AdvancedBlendline {
public:
    void SetUp() override {
        AdvancedBlendline::SetUp();
        SZPortArea& a = RSet().prc.z.records[0].portAreas[0];
        a.x = 4;
        a.y = 2;
        a.width = 6;
        a.height = 3;
        Store().CopySenderDataFromHw();
        Detected(0, 0, 2);
        path = QDir::tempPath() + "/seam-" + QString::number(qint64(this)) + ".seamCoef";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(24, 'H'));  // the page's header
    }
    void TearDown() override {
        QFile::remove(path);
        AdvancedBlendline::TearDown();
    }
    QByteArray Bytes() {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void Append(const QByteArray& b) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(b);
    }
    static QByteArray Le32(int32_t v) {
        QByteArray b(4, '\0');
        qToLittleEndian<int32_t>(v, reinterpret_cast<uchar*>(b.data()));
        return b;
    }
    QString path;
};

TEST_F(SeamFile, RoundTripIsByteExact) {
    ASSERT_EQ(g_pSenderLogic->GetSenderBound(0), QRect(4, 2, 6, 3));
    std::vector<float> image(18);
    for (size_t i = 0; i < image.size(); ++i) image[i] = 0.5f + float(i) / 64.0f;
    ASSERT_EQ(logic->SaveSenderSeamCoefToFile(path, 0, image.data(), 18, nullptr), RC_OK);
    QByteArray want =
        QByteArray(24, 'H') + Le32(0) + Le32(2) + Le32(4) + Le32(2) + Le32(6) + Le32(3);
    for (float v : image) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        want += Le32(int32_t(bits));
    }
    EXPECT_EQ(Bytes(), want);
    std::vector<float> back(18, 1.0f);
    ASSERT_EQ(logic->ReadSenderSeamCoefFromFile(path, 0, back.data(), 18), RC_OK);
    EXPECT_EQ(back, image);
}

TEST_F(SeamFile, ABlockAlwaysHoldsWhatItsHeadNames) {
    // A 6 x 3 bound saved from a shorter image: the block still carries 18
    // values, the missing ones neutral, so a block appended after it is found.
    std::vector<float> part(10, 0.75f), next(18, 1.25f);
    ASSERT_EQ(logic->SaveSenderSeamCoefToFile(path, 0, part.data(), 10, nullptr), RC_OK);
    EXPECT_EQ(Bytes().size(), 24 + 24 + 18 * 4);
    std::vector<float> back(18, 0.0f);
    ASSERT_EQ(logic->ReadSenderSeamCoefFromFile(path, 0, back.data(), 18), RC_OK);
    std::vector<float> want(18, 1.0f);
    std::fill(want.begin(), want.begin() + 10, 0.75f);
    EXPECT_EQ(back, want);
    // A longer image is cut at the bound's 18 values.
    std::vector<float> longer(30, 1.25f);
    ASSERT_EQ(logic->SaveSenderSeamCoefToFile(path, 0, longer.data(), 30, nullptr), RC_OK);
    EXPECT_EQ(Bytes().size(), 24 + 2 * (24 + 18 * 4));
    EXPECT_EQ(Bytes().mid(24 + 24 + 18 * 4, 24), Bytes().mid(24, 24));
}

TEST_F(SeamFile, FirstBlockOfASenderIsRead) {
    std::vector<float> first(18, 0.75f), second(18, 1.25f);
    ASSERT_EQ(logic->SaveSenderSeamCoefToFile(path, 0, first.data(), 18, nullptr), RC_OK);
    ASSERT_EQ(logic->SaveSenderSeamCoefToFile(path, 0, second.data(), 18, nullptr), RC_OK);
    EXPECT_EQ(Bytes().size(), 24 + 2 * (24 + 72));
    std::vector<float> back(18);
    ASSERT_EQ(logic->ReadSenderSeamCoefFromFile(path, 0, back.data(), 18), RC_OK);
    EXPECT_EQ(back, first);
}

TEST_F(SeamFile, MissingAndMismatchedBlocks) {
    int senders[1] = {0};
    QString message;
    EXPECT_EQ(logic->ReadCoefFromFileToRcv(path, senders, 1, message, nullptr), 0xE0831015u);
    EXPECT_EQ(message, QString::fromUtf8("文件没有主控1的数据！"));
    // A block written when the sender had another receiver count.
    Append(Le32(0) + Le32(5) + Le32(4) + Le32(2) + Le32(6) + Le32(3) + QByteArray(72, '\0'));
    message.clear();
    EXPECT_EQ(logic->ReadCoefFromFileToRcv(path, senders, 1, message, nullptr), 0xE0832008u);
    EXPECT_EQ(message, QString::fromUtf8("主控1的数据不匹配！"));
}

// An import first leaves soft-edge mode, even one with no sender to read.
TEST_F(SeamFile, TheImportLeavesSoftEdgeMode) {
    int senders[1] = {0};
    QString message;
    for (int count : {0, 1}) {
        logic->SetEnterBlendlineMode(true);
        logic->ReadCoefFromFileToRcv(path, senders, count, message, nullptr);
        EXPECT_FALSE(logic->IsEnterBlendlineMode()) << count;
    }
}

TEST_F(SeamFile, DamagedBlocksEndTheSearch) {
    std::vector<float> image(18, 1.0f);
    struct {
        QByteArray block;
    } cases[] = {
        // A size that would move the scan backwards.
        {Le32(3) + Le32(2) + Le32(0) + Le32(0) + Le32(-6) + Le32(3)},
        // A block whose values pass the file's end.
        {Le32(3) + Le32(2) + Le32(0) + Le32(0) + Le32(100000) + Le32(100000)},
        // The same for the sender asked for: refused, not read as a mismatch.
        {Le32(0) + Le32(2) + Le32(4) + Le32(2) + Le32(6) + Le32(30)},
        // Sizes whose byte count overflows 64 bits (and wrapped to a block
        // that seemed to fit).
        {Le32(0) + Le32(2) + Le32(4) + Le32(2) + Le32(0x7FFFFFFF) + Le32(0x7FFFFFFF)},
        // A short head.
        {Le32(3) + Le32(2)},
    };
    for (const auto& c : cases) {
        QFile::remove(path);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(24, 'H') + c.block);
        f.close();
        EXPECT_EQ(logic->ReadSenderSeamCoefFromFile(path, 0, image.data(), 18), 0xE0831015u);
    }
    EXPECT_EQ(logic->ReadSenderSeamCoefFromFile(path, 255, image.data(), 18), RC_NULL_OUTPUT);
    EXPECT_EQ(logic->SaveSenderSeamCoefToFile(path, 255, image.data(), 18, nullptr),
              RC_NULL_OUTPUT);
    EXPECT_EQ(
        logic->ReadSenderSeamCoefFromFile(QDir::tempPath() + "/none.seamCoef", 0, image.data(), 18),
        0xE0830011u);
}

TEST_F(SeamFile, ReadBySenderPlacesEachCardInTheBound) {
    // Two 3 x 3 cards side by side on port 0 that take soft-edge codes; the
    // reads are asked with the width made even.
    Rcv().DeleteAllRcvInfo();
    for (int k = 0; k < 2; ++k) {
        SRcvCardInfo c = Card(0, 0, k, 3 * k, 0, 3, 3);
        c.featureFlags = 0x02;
        Rcv().AddReceiverInfo(new SRcvCardRecord(c));
    }
    std::vector<float> image(18, -1.0f);
    QString message;
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    logic->SetSleep([](int) {});
    ASSERT_EQ(logic->ReadSeamCoefFromRcvBySender(0, image.data(), 18, message, &bar), RC_OK);
    ASSERT_EQ(op.reads.size(), 2u);
    EXPECT_EQ(op.reads[0].rect.right - op.reads[0].rect.left, 4);
    EXPECT_EQ(op.reads[0].rect.bottom - op.reads[0].rect.top, 3);
    // The fake card answers code 16 k + i for the i-th code of its k-th
    // read; a code c reads (c + 128) / 256, and 0 reads 0.
    auto value = [](int code) { return code == 0 ? 0.0f : (code + 128) / 256.0f; };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) {
            const int code = x < 3 ? y * 4 + x : 16 + y * 4 + (x - 3);
            EXPECT_FLOAT_EQ(image[size_t(y * 6 + x)], value(code)) << x << "," << y;
        }
    // Port 0's share holds both cards; the three ports without cards move
    // the bar to the ends of their shares.
    EXPECT_EQ(bar.values, (std::vector<int>{0, 12, 50, 75, 100}));
    EXPECT_EQ(logic->ReadSeamCoefFromRcvBySender(0, image.data(), 18, message, nullptr),
              RC_NULL_OUTPUT);
    EXPECT_EQ(logic->ReadSeamCoefFromRcvBySender(255, image.data(), 18, message, &bar),
              RC_NULL_OUTPUT);
}

TEST_F(SeamFile, CardReadsAreTriedThreeTimesAndWritesFive) {
    // Two 3 x 3 cards side by side on port 0 that take soft-edge codes.
    Rcv().DeleteAllRcvInfo();
    for (int k = 0; k < 2; ++k) {
        SRcvCardInfo c = Card(0, 0, k, 3 * k, 0, 3, 3);
        c.featureFlags = 0x02;
        Rcv().AddReceiverInfo(new SRcvCardRecord(c));
    }
    std::vector<float> image(18);
    for (size_t i = 0; i < image.size(); ++i) image[i] = 0.5f + float(i) / 32.0f;
    QString message;
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    logic->SetSleep([](int) {});
    // Two failed tries, then the third reads the first card.
    op.failingReads = 2;
    ASSERT_EQ(logic->ReadSeamCoefFromRcvBySender(0, image.data(), 18, message, &bar), RC_OK);
    EXPECT_EQ(op.reads.size(), 4u);
    // Three failed tries end the read with the card's code.
    op.reads.clear();
    op.failingReads = 3;
    EXPECT_EQ(logic->ReadSeamCoefFromRcvBySender(0, image.data(), 18, message, &bar), 0xE0831221u);
    EXPECT_EQ(op.reads.size(), 3u);

    for (size_t i = 0; i < image.size(); ++i) image[i] = 0.5f + float(i) / 32.0f;
    // Four failed attempts, the fifth writes the first card; each card gets
    // its 3 x 3 region of the image.
    op.failingWrites = 4;
    ASSERT_EQ(logic->SendSeamCoefBySender(0, 1, image.data(), 18, message, nullptr), RC_OK);
    ASSERT_EQ(op.floatWrites.size(), 6u);
    EXPECT_EQ(op.floatCards[5], (std::array<int, 2>{0, 1}));
    std::vector<float> second;
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x < 6; ++x) second.push_back(image[size_t(y * 6 + x)]);
    EXPECT_EQ(op.floatWrites[5], second);
    // Five failed attempts stop the import with its message.
    op.floatWrites.clear();
    op.failingWrites = 5;
    EXPECT_EQ(logic->SendSeamCoefBySender(0, 1, image.data(), 18, message, nullptr),
              RC_GENERAL_FAILURE);
    EXPECT_EQ(op.floatWrites.size(), 5u);
    EXPECT_EQ(message, QString::fromUtf8(
                           "导入失败。1、请确认接收卡是否支持修缝；2、检查设备是否连接正常！"));
}

// Regression: a card whose record lacks the soft-edge bit was never read
// back, though its model takes seam codes; a card of another model without
// the bit is still skipped.
TEST_F(SeamFile, ReadBySenderTakesTheModelsThatHoldSeamCodes) {
    std::istringstream names("45, English, Ambrovel\n46, English, Tarrin\n");
    Rcv().ProductNames().LoadFromStream(names);
    Rcv().ProductNames().SetLang(L"English");
    Rcv().DeleteAllRcvInfo();
    for (int k = 0; k < 2; ++k) {
        SRcvCardInfo c = Card(0, 0, k, 3 * k, 0, 3, 3);
        c.featureFlags = 0;
        c.cardType = k == 0 ? 45 : 46;
        Rcv().AddReceiverInfo(new SRcvCardRecord(c));
    }
    std::vector<float> image(18, -1.0f);
    QString message;
    CFakeBar bar;
    logic->SetSleep([](int) {});
    ASSERT_EQ(logic->ReadSeamCoefFromRcvBySender(0, image.data(), 18, message, &bar), RC_OK);
    ASSERT_EQ(op.reads.size(), 1u);
    EXPECT_EQ(op.reads[0].rcv, 0);
    // Card 0's first code is 0 (reads 0.0), its second 1 (reads 129 / 256);
    // card 1's place keeps what the image held.
    EXPECT_FLOAT_EQ(image[0], 0.0f);
    EXPECT_FLOAT_EQ(image[1], 129.0f / 256.0f);
    EXPECT_FLOAT_EQ(image[3], -1.0f);
}

// With a bar each card's write gets its share of the sender's part of the
// bar, and the engine's record 7 moves the bar until it finishes.
TEST_F(SeamFile, WritesWithABarFollowRecordSeven) {
    struct CRangeBar : CFakeBar {
        std::vector<int> ranges;
        void SetRangeValue(int v) override { ranges.push_back(v); }
    } bar;
    Rcv().DeleteAllRcvInfo();
    for (int k = 0; k < 2; ++k) {
        SRcvCardInfo c = Card(0, 0, k, 3 * k, 0, 3, 3);
        c.featureFlags = 0x02;
        Rcv().AddReceiverInfo(new SRcvCardRecord(c));
    }
    std::vector<int> sleeps;
    logic->SetSleep([&](int ms) { sleeps.push_back(ms); });
    rcvEngine.polled = enTfSeamCoef;
    rcvEngine.pollsLeft = 2;
    rcvEngine.value = 0.5f;
    std::vector<float> image(18, 1.0f);
    QString message;
    // Sender 0 of 2: its part is 0 to 50, halved between its two cards.
    ASSERT_EQ(logic->SendSeamCoefBySender(0, 2, image.data(), 18, message, &bar), RC_OK);
    EXPECT_EQ(op.floatRanges, (std::vector<std::array<int, 2>>{{0, 25}, {25, 50}}));
    const int id = int(GetRuntimeData()->GetSenderIDbyIndex(0, false));
    EXPECT_EQ(op.caliInits, (std::vector<std::array<int, 4>>{{id, 1, 1, 0}, {id, 1, 1, 0}}));
    EXPECT_EQ(bar.ranges, (std::vector<int>{50, 50, 100, 100}));
    EXPECT_EQ(sleeps, (std::vector<int>{10, 10, 5, 5}));
    // The record's code is the write's.
    rcvEngine.layoutRet = 0xE0830044u;
    op.floatWrites.clear();
    EXPECT_EQ(logic->SendSeamCoefBySender(0, 2, image.data(), 18, message, &bar),
              RC_GENERAL_FAILURE);
    EXPECT_EQ(op.floatWrites.size(), 5u) << "five attempts";
}

// A card 8 pixels wide and 300 rows high is read 1024 codes at a time:
// chunks of 128 rows, the last one shorter.
TEST_F(SeamFile, TallCardsAreReadInChunksOfWholeRows) {
    Rcv().DeleteAllRcvInfo();
    SRcvCardInfo c = Card(0, 0, 0, 0, 0, 8, 300);
    c.featureFlags = 0x02;
    Rcv().AddReceiverInfo(new SRcvCardRecord(c));
    std::vector<float> image(18, 1.0f);
    QString message;
    CFakeBar bar;
    logic->SetSleep([](int) {});
    ASSERT_EQ(logic->ReadSeamCoefFromRcvBySender(0, image.data(), 18, message, &bar), RC_OK);
    ASSERT_EQ(op.reads.size(), 3u);
    const int64_t rows[3][2] = {{0, 128}, {128, 256}, {256, 300}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(op.reads[i].rect.left, 0) << i;
        EXPECT_EQ(op.reads[i].rect.right, 8) << i;
        EXPECT_EQ(op.reads[i].rect.top, rows[i][0]) << i;
        EXPECT_EQ(op.reads[i].rect.bottom, rows[i][1]) << i;
    }
}

TEST_F(SeamFile, BlockReadsNoMoreThanItHolds) {
    // A block of 6 x 3 values read into a larger image leaves the rest alone.
    std::vector<float> image(18, 0.75f);
    ASSERT_EQ(logic->SaveSenderSeamCoefToFile(path, 0, image.data(), 18, nullptr), RC_OK);
    std::vector<float> back(40, 2.0f);
    ASSERT_EQ(logic->ReadSenderSeamCoefFromFile(path, 0, back.data(), 40), RC_OK);
    EXPECT_EQ(back[17], 0.75f);
    EXPECT_EQ(back[18], 2.0f);
}

}  // namespace

namespace {

using fenxtest::ToHex;

// What the processors were told: the seam switch and the seam lines, with
// the processor each went to; a switch of one processor may be refused.
struct CSeamVOP : IProcessorVOP {
    std::vector<std::pair<unsigned, std::string>> switches;
    std::vector<std::pair<unsigned, SVSetGroupSeamsCrosshair>> lines;
    unsigned refuse = 0xFFFFFFFFu;
    uint32_t SetScreenGroupSeamsSwitch(unsigned int id, SVSetGroupSeamsSwitch& r) override {
        switches.emplace_back(id, std::string(reinterpret_cast<const char*>(&r), sizeof r));
        return id == refuse ? RC_NO_REPLY : RC_OK;
    }
    uint32_t SetScreenGroupSeamsCrosshair(unsigned int id, SVSetGroupSeamsCrosshair& c) override {
        lines.emplace_back(id, c);
        return RC_OK;
    }
};

// Two video processors, devices 0 and 1, both on screen group 3.
class AdvancedBlendlineV : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        RSet().prc.prcClass = enProcessorV;
        RSet().prc.count = 2;
        for (unsigned id : {0u, 1u}) {
            SProcessorVInfo r = VRecord(id, 0x20003);
            r.curGroupIndex = 3;
            r.groups[0].groupIndex = 3;
            RSet().prc.v.records.push_back(r);
        }
        RSet().rop.prc.vopOverride = &vop;
        RSet().rop.rcv = &op;
        AddProjectSenders(2, 4);
        for (int i = 0; i < 2; ++i) {
            GetProjectData()->GetSender(i)->SetIndex(i);
            GetProjectData()->GetSender(i)->SetCanvasSize(QSize(1920, 1080));
        }
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        logic = g_pAdvBlendlineLogic;
        logic->SetSleep([](int) {});
    }
    CSeamVOP vop;
    CSeamOP op;
    CAdvancedBlendlineLogic* logic = nullptr;
};

}  // namespace

TEST_F(AdvancedBlendlineV, GapCorrectionNamesEachProcessorsScreenGroup) {
    // Group, on, width and height low byte first, then the two colours in
    // three bytes each, low byte first.
    ASSERT_EQ(logic->EnterGapCorrectMode(1, 640, 480, 0x123456, 0xABCDEF), RC_OK);
    ASSERT_EQ(vop.switches.size(), 1u);
    EXPECT_EQ(vop.switches[0].first, 1u);
    EXPECT_EQ(ToHex(vop.switches[0].second), "03 01 80 02 E0 01 56 34 12 EF CD AB");
    EXPECT_EQ(logic->EnterGapCorrectMode(7, 640, 480, 0, 0), RC_BAD_ARGUMENT)
        << "no processor record";
    EXPECT_EQ(vop.switches.size(), 1u);

    // Entering: every selected processor, 1920 x 1080 for an empty bound.
    vop.switches.clear();
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 1);
    ASSERT_TRUE(logic->BlendlineEnable(nullptr));
    ASSERT_EQ(vop.switches.size(), 2u);
    EXPECT_EQ(ToHex(vop.switches[0].second), "03 01 80 07 38 04 FF FF FF 00 00 00");
    EXPECT_EQ(vop.switches[1].first, 1u);
    // Leaving: each online processor by itself, switched off.
    vop.switches.clear();
    ASSERT_TRUE(logic->BlendlineRelease(false));
    ASSERT_EQ(vop.switches.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(vop.switches[k].first, unsigned(k));
        EXPECT_EQ(ToHex(vop.switches[k].second), "03 00 00 00 00 00 FF FF FF 00 00 00");
    }
    // One processor, and a sender that matches none.
    vop.switches.clear();
    EXPECT_EQ(logic->LeaveGapCorrectMode(1), RC_OK);
    ASSERT_EQ(vop.switches.size(), 1u);
    EXPECT_EQ(vop.switches[0].first, 1u);
    EXPECT_EQ(logic->LeaveGapCorrectMode(5), RC_GENERAL_FAILURE);
    EXPECT_EQ(vop.switches.size(), 1u);
}

TEST_F(AdvancedBlendlineV, ARefusedSwitchStopsEntering) {
    vop.refuse = 0;
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 1);
    EXPECT_FALSE(logic->BlendlineEnable(nullptr));
    EXPECT_EQ(vop.switches.size(), 1u) << "the second processor is not asked";
    EXPECT_FALSE(logic->IsSendTaskRunning());
    ASSERT_TRUE(logic->BlendlineRelease(false));
}

TEST_F(AdvancedBlendlineV, SeamLinesGoToEveryProcessorOnce) {
    ASSERT_TRUE(logic->SenderSetSegment(true, true, 100, 10, 50));
    ASSERT_TRUE(logic->SenderSetSegment(true, true, 100, 10, 50));  // already shown
    ASSERT_EQ(vop.lines.size(), 2u);
    EXPECT_EQ(vop.lines[0].first, 1u) << "the last sender first";
    EXPECT_EQ(vop.lines[1].first, 0u);
    const SVSetGroupSeamsCrosshair& c = vop.lines[1].second;
    EXPECT_EQ(c.value1, 3);                       // screen group
    EXPECT_EQ(c.value2, 0);                       // no horizontal line
    EXPECT_EQ(c.value3, 100);                     // y
    EXPECT_EQ(c.value4, 1);                       // the vertical line
    const uint16_t seg[5] = {100, 0, 0, 10, 60};  // x, x start, x end, y start, y end
    EXPECT_TRUE(std::equal(seg, seg + 5, c.values));
    // A cross at (0, 120) shows only the horizontal line, to the edges, on
    // the selected processor.
    GetRuntimeData()->SetAllDisselected(enBlendlineDlg);
    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    ASSERT_TRUE(logic->SenderSetCross(true, QPoint(0, 120), false));
    ASSERT_EQ(vop.lines.size(), 3u);
    EXPECT_EQ(vop.lines[2].first, 0u);
    EXPECT_EQ(vop.lines[2].second.value2, 1);
    EXPECT_EQ(vop.lines[2].second.value3, 120);
    EXPECT_EQ(vop.lines[2].second.value4, 0);
    EXPECT_EQ(vop.lines[2].second.values[2], 0xFFFF);
    EXPECT_EQ(logic->GapCorrectShowPositon(7, true, 1, 0, 5, false, 0, 0, 0, false),
              RC_BAD_ARGUMENT)
        << "no processor record";
    EXPECT_EQ(vop.lines.size(), 3u);
}

TEST_F(AdvancedBlendlineV, ABypassingYallorinShowsItsSingleLayer) {
    auto layer = [](int x, int y, int w, int h) {
        SVLayerEntry l;
        l.x = x;
        l.y = y;
        l.width = w;
        l.height = h;
        return l;
    };
    const struct {
        const char* what;
        uint32_t type;
        uint8_t mode;
        int layers;
        QSize size;
    } cases[] = {
        {"a Yallorin in bypass with one layer", 0x20017, 1, 1, QSize(800, 600)},
        {"not in bypass", 0x20017, 0, 1, QSize(1920, 1080)},
        {"two layers", 0x20017, 1, 2, QSize(1920, 1080)},
        {"another model", 0x20003, 1, 1, QSize(1920, 1080)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SProcessorVInfo& r = RSet().prc.v.records[0];
        r.processorType = int32_t(c.type);
        r.deviceMode = c.mode;
        r.maxLayerCount = 4;
        r.groups[0].layers[0] = layer(10, 20, 800, 600);
        r.groups[0].layers[1] = c.layers > 1 ? layer(0, 0, 300, 200) : SVLayerEntry();
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        EXPECT_EQ(logic->GetVideoSize(0), c.size);
    }
    // A horizontal seam below the layer's height has no length there, as
    // before: that processor is not told; the other one shows its canvas.
    RSet().prc.v.records[0].processorType = 0x20017;
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    ASSERT_TRUE(logic->SenderSetSegment(true, false, 700, 0, 100));
    ASSERT_EQ(vop.lines.size(), 1u);
    EXPECT_EQ(vop.lines[0].first, 1u);
    ASSERT_TRUE(logic->SenderSetSegment(true, false, 500, 0, 100));
    ASSERT_EQ(vop.lines.size(), 3u) << "y 500 lies inside 600";
    EXPECT_EQ(vop.lines[2].first, 0u);
    EXPECT_EQ(vop.lines[2].second.value3, 500);
}

namespace {

struct CCrossSOP : CStubSOP {
    std::vector<std::pair<unsigned, SSSeamCrosshairsCoordinate>> lines;
    uint32_t SetSeamCrosshairsCoordinate(unsigned int id, SSSeamCrosshairsCoordinate& c) override {
        lines.emplace_back(id, c);
        return 0;
    }
};

class AdvancedBlendlineS : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderS, 1, 4, 40);
        RSet().rop.rcv = &op;
        RSet().rop.prc.sop = &sop;
        logic = g_pAdvBlendlineLogic;
        logic->SetSleep([](int) {});
    }
    void TearDown() override {
        logic->SetSleep([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
        CReceiverFixture::TearDown();
    }
    CSeamOP op;
    CCrossSOP sop;
    CAdvancedBlendlineLogic* logic = nullptr;
};

}  // namespace

// An S-family sender gets the seam in its own record: shown flag, y, shown
// flag, then x, x start, x end, y start and y end.
TEST_F(AdvancedBlendlineS, SegmentAndCrossGoToTheSFamily) {
    ASSERT_TRUE(logic->SenderSetSegment(true, false, 200, 30, 40));
    ASSERT_EQ(sop.lines.size(), 1u);
    const SSSeamCrosshairsCoordinate& h = sop.lines[0].second;
    EXPECT_EQ(h.mode, 1);
    EXPECT_EQ(h.param1, 200);
    EXPECT_EQ(h.param2, 0);
    const uint16_t seg[5] = {200, 30, 70, 0, 0};
    EXPECT_TRUE(std::equal(seg, seg + 5, h.params));

    GetRuntimeData()->SetSenderSelected(enBlendlineDlg, 0);
    ASSERT_TRUE(logic->SenderSetCross(true, QPoint(50, 60), false));
    ASSERT_EQ(sop.lines.size(), 2u);
    const SSSeamCrosshairsCoordinate& c = sop.lines[1].second;
    EXPECT_EQ(c.mode, 1);
    EXPECT_EQ(c.param1, 60);
    EXPECT_EQ(c.param2, 1);
    const uint16_t cross[5] = {50, 0, 0xFFFF, 0, 0xFFFF};
    EXPECT_TRUE(std::equal(cross, cross + 5, c.params));
}
