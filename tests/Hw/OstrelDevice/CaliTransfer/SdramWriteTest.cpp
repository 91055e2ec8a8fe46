// Writing coefficients through the card SDRAM of a simulated S sender:
// start, data and save packets written from the packet layout, the card's
// save-finished bit reported by a detection the test answers.
#include <gtest/gtest.h>

#include <cmath>

#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "CaliTestUtil.h"

using namespace fenxtest;

namespace {

struct SdramWrite : CaliSim {
    SdramWrite() : CaliSim("127.0.54.4") {}
    uint32_t Write(bool chroma, bool signedForm = false, uint8_t slot = 0, bool option = false) {
        int port = 1, card = 2;
        return io->WriteCoefToRcvEx(nullptr, 1, &port, &card, chroma, signedForm, slot, option);
    }
    // One chroma point of known words to card 2: w8, w4, w0, min(w1, 63) |
    // marker in the first area at 0; w7 | w6 << 6 | w5 << 12 | w3 << 18 |
    // w2 << 24 in the second area from `second`.
    void WriteOneChromaPoint(uint32_t second) {
        CCNewChromaCorrectCoef set;
        set.AllocateCaliBuf(1, 1);
        S9WordCoef w{{0xFFFF, 0xFFFF, 2570, 5140, 0x8080, 7710, 10280, 12850, 0}};
        set.SetParam(0, 0, 1, 1, &w);
        ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
        sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 1, 1, 8)));
        sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("00 80 FF FF"))));
        sim.ExpectUdp(SFrame(0, 1, SdramData(2, second, Hex("32 EA 51 0A"))));
        sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 1, 1, 8)));
        EXPECT_EQ(Write(true), 0u);
    }
    // A quick sender with one card of the newer chroma kind whose detection
    // reports it saved, and one chroma point of known words in `chromaSet`.
    SRcvCardInfo* NewerChromaCard() {
        QuickSender();
        SRcvCardInfo* card = AddCard(1, 2, 1, 1, 30, 0x44, 0x80);
        savedCards.push_back(card);
        chromaSet.AllocateCaliBuf(1, 1);
        S9WordCoef w{{0xFFFF, 0xFFFF, 0x1234, 20, 0, 0, 0, 0, 4}};
        chromaSet.SetParam(0, 0, 1, 1, &w);
        return card;
    }
    CCNewChromaCorrectCoef chromaSet;
};

TEST_F(SdramWrite, EightBitBrightnessStreamsSavesAfterItsWaitAndPolls) {
    QuickSender();
    savedCards.push_back(AddCard(1, 2, 2, 1, 20, 0x04));
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(2, 1);
    std::vector<S3WordCoef> words{{{0xFFFF, 0x8080, 0x0000}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
    set.SetParam(0, 0, 2, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    // b, g, r, marker.
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 1, 0, 8)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("00 80 FF 80  FF FF FF 80"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 1, 0, 8)));
    EXPECT_EQ(Write(false), 0u);
    // 8 bytes: one second after the start, then a pre-wait of that second.
    std::vector<unsigned> want(100, 10);
    want.insert(want.end(), 5, 200);
    EXPECT_EQ(slept, want);
    EXPECT_EQ(detected, std::vector<int>{1});
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 100.0f);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 100.0f);
}

// Three cards, W = 1 s, each card's streaming taking 0.6 s (the clock here
// follows the booked streaming progress): the first card's save goes out
// after the second card's data, the second's after the third's, the third's
// after the final wait.
TEST_F(SdramWrite, EarlySavesOfThreeCardsWhileTheOthersStream) {
    QuickSender();
    for (int card : {2, 3, 4}) savedCards.push_back(AddCard(1, card, 1, 1, 20, 0x04));
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(1, 1);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    io->SetClock([this] {
        const float total = io->ProgressTotal();
        const float perCard = 0.7f * total / 3.0f;
        return now +
               (perCard > 0 ? uint64_t(std::llround(io->ProgressDone() / perCard * 6)) * 100 : 0);
    });
    const std::string data = Hex("FF FF FF 80");
    for (int card : {2, 3}) {
        sim.ExpectUdp(SFrame(0, 1, SdramPacket(uint16_t(card), 5, 1, 0, 4)));
        sim.ExpectUdp(SFrame(0, 1, SdramData(uint16_t(card), 0, data)));
    }
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 1, 0, 4)));  // after card 3's data
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(4, 5, 1, 0, 4)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(4, 0, data)));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(3, 3, 1, 0, 4)));  // after card 4's data
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(4, 3, 1, 0, 4)));  // after the final wait
    int ports[3] = {1, 1, 1}, cards[3] = {2, 3, 4};
    EXPECT_EQ(io->WriteCoefToRcvEx(nullptr, 3, ports, cards, false, false, 0, false), 0u);
    // The last card's W from its start at 1.2 s: 40 steps of 10 ms past 1.8 s.
    ASSERT_GE(slept.size(), 40u);
    EXPECT_EQ(std::vector<unsigned>(slept.begin(), slept.begin() + 40),
              std::vector<unsigned>(40, 10));
}

TEST_F(SdramWrite, ASaveNeverReportedGivesUpAfterTheCardTimeLimit) {
    QuickSender();
    AddCard(1, 2, 1, 1, 20, 0x04);
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(1, 1);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 1, 0, 4)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("FF FF FF 80"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 1, 0, 4)));
    EXPECT_EQ(Write(false), 0xE0830034u);
    // Pre-wait 1 s, then a detection every second until 13288 ms have passed.
    EXPECT_EQ(detected.size(), 13u);
}

TEST_F(SdramWrite, EightBitChromaSendsBothAreasTheSecondAt0x40000) {
    QuickSender();
    savedCards.push_back(AddCard(1, 2, 1, 1, 20, 0x04));
    WriteOneChromaPoint(0x40000);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 100.0f);
}

// Bit 0x04 of byte B alone moves the second 8-bit chroma area to 0x100000.
TEST_F(SdramWrite, EightBitChromaOfACardWithByteBBit4TakesTheSecondAreaAt0x100000) {
    QuickSender();
    savedCards.push_back(AddCard(1, 2, 1, 1, 20, 0x04, 0x04));
    WriteOneChromaPoint(0x100000);
    // Cards with bit 0x02 or 0x04 of byte B take the longer scale.
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 800.0f);
}

// 8193 pixels: 32772 bytes an area, over 0x8000, so the 8-bit chroma save
// waits 2 s (ceil(L / 0x8000)) where brightness of that length waits 1 s.
TEST_F(SdramWrite, EightBitChromaWaitsASecondPer32KiB) {
    QuickSender();
    savedCards.push_back(AddCard(1, 2, 8193, 1, 20, 0x04));
    CCNewChromaCorrectCoef set;
    set.AllocateCaliBuf(8193, 1);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    // The neutral matrix: gains 255 and no weights; markers C0 C0 40 00 C0 C0.
    std::string first;
    const uint8_t marks[6] = {0xC0, 0xC0, 0x40, 0x00, 0xC0, 0xC0};
    for (int i = 0; i < 8193; ++i) first += Hex("FF FF FF") + char(i < 6 ? marks[i] : 0);
    const std::string second(first.size(), '\0');
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 1, 1, 2 * 32772)));
    for (size_t at = 0; at < first.size(); at += 1024) {
        sim.ExpectUdp(SFrame(0, 1, SdramData(2, uint32_t(at), first.substr(at, 1024))));
        sim.ExpectUdp(SFrame(0, 1, SdramData(2, uint32_t(0x40000 + at), second.substr(at, 1024))));
    }
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 1, 1, 2 * 32772)));
    EXPECT_EQ(Write(true), 0u);
    std::vector<unsigned> want(200, 10);
    want.insert(want.end(), 10, 200);
    EXPECT_EQ(slept, want);
}

TEST_F(SdramWrite, FourteenBitBrightnessPlainAndSignedForms) {
    QuickSender();
    savedCards.push_back(AddCard(1, 2, 1, 1, 30, 0x44));
    CCNewBrightCorrectCoef set;
    set.AllocateCaliBuf(1, 1);
    // 0x7FFF lies just below the middle (-0.0001): its zero code takes no sign.
    S3WordCoef w{{0xFFFF, 25745, 0x7FFF}};
    set.SetParam(0, 0, 1, 1, &w);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    // Slot 3 with the option: kind 1, 0x20 | 6; words >> 2 in 6 + 8 bits, marker 0x40.
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 1, 0x26, 8)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("3F FF 00 40  19 24 1F FF"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 1, 0x26, 8)));
    EXPECT_EQ(Write(false, false, 3, true), 0u);
    // One second and one more after the start, then the poll's second.
    std::vector<unsigned> want(10, 200);
    want.insert(want.end(), 5, 200);
    EXPECT_EQ(slept, want);

    // Signed: 7.0 -> 0x1C0, -1.5 -> 0x3A0, 0 -> 0, packed into 4 bytes;
    // kind 11, half the length.
    savedCards[0]->caliSaveFinished = 0;
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 11, 0, 4)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("1C 0E 80 00"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 11, 0, 4)));
    EXPECT_EQ(Write(false, true), 0u);
}

TEST_F(SdramWrite, FourteenBitChromaNewerCardsInTwoPassesOlderInOne) {
    SRcvCardInfo* card = NewerChromaCard();
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &chromaSet), 0u);
    // Kind 1, 1; the first area with selector 1, then the second from 0 with 0x81.
    const std::string first = Hex("FF FF 12 4D C0 00 C0 01"),
                      second = Hex("C0 05 C0 00 C0 00 C0 00");
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 1, 1, 8, 1)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, first)));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 1, 1, 8, 1)));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 1, 1, 8, 0x81)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, second)));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 1, 1, 8, 0x81)));
    EXPECT_EQ(Write(true), 0u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 200.0f);
    EXPECT_EQ(detected.size(), 2u);

    // The older kind: both areas in one pass of twice the length, the
    // second at its chroma-area byte 3 x 0x20000.
    card->caliCapB = 0;
    card->caliChromaArea = 3;
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 1, 1, 16)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, first)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0x60000, second)));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 1, 1, 16)));
    EXPECT_EQ(Write(true), 0u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 100.0f);
}

// Each pass of the 14-bit chroma writer stands alone: the second area of
// the newer cards from address 0 with selector 0x81 and the request's slot
// and option in the kind, polled; an empty list sends nothing.
TEST_F(SdramWrite, FourteenBitChromaPassesOverTheirOwnList) {
    SRcvCardInfo* card = NewerChromaCard();
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &chromaSet), 0u);
    io->RcvInfos().push_back(card);
    ASSERT_EQ(io->AddDataForWriteToRcv14Bit(true, false), 0u);
    std::vector<SCCCoefDataItem*> older, newer;
    io->InitChromaSeperationArray(older, newer);
    ASSERT_EQ(newer.size(), 1u);
    ASSERT_TRUE(older.empty());
    EXPECT_EQ(io->WriteNewChromaCoefBySDRAM14Bit_Old(older, 8, 1, 1, false, 0, false), 0u);
    EXPECT_TRUE(detected.empty());

    // Kind 1, (1 << 5) | (2 * 2) | 1 = 0x25.
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 1, 0x25, 8, 0x81)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("C0 05 C0 00 C0 00 C0 00"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 1, 0x25, 8, 0x81)));
    EXPECT_EQ(io->WriteNewChromaCoefBySDRAM14Bit_Chroma(newer, 8, 1, 1, false, 2, true), 0u);
    EXPECT_EQ(detected.size(), 1u);
}

}  // namespace

// The card's own save: command 36 with card, a, b and c in their places, to
// one port or to all (255); a port the sender has not is refused unsent.
TEST_F(SdramWrite, SaveCommandToOnePortOrAll) {
    std::string p(64, '\0');
    p[0] = 0x24;
    p[3] = 0x01;
    p[4] = 0x02;
    p[5] = 0x11;
    p[10] = 0x22;
    p[11] = 0x33;
    sim.ExpectUdp(SFrame(0, 1, p));
    sim.ExpectUdp(SFrame(0, 255, p));
    // Two ports: 2 is the first one past the end.
    EXPECT_EQ(io->SaveCaliDataByRcv(2, 0x0102, 0x11, 0x22, 0x33), 0xE0830000u);
    EXPECT_EQ(io->SaveCaliDataByRcv(1, 0x0102, 0x11, 0x22, 0x33), 0u);
    EXPECT_EQ(io->SaveCaliDataByRcv(255, 0x0102, 0x11, 0x22, 0x33), 0u);
}

// The second 8-bit chroma area moves up only past 0x40000 bytes of the first.
TEST_F(SdramWrite, EightBitChromaSecondAreaStartAtItsBound) {
    AddCard(1, 2, 1, 1, 20, 0x04);
    SCCCoefDataItem item;
    item.m_port = 1;
    item.m_rcvIndex = 2;
    EXPECT_EQ(io->Get8BitChromaStartAddr(0x40000, &item), 0x40000u);
    EXPECT_EQ(io->Get8BitChromaStartAddr(0x40001, &item), 0x100000u);
}
