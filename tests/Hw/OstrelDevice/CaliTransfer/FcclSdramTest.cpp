// FCCL data through the card SDRAM of a simulated S sender: saved into the
// card flash (start, data, save, then the save-finished bit polled) or
// taken into use at once; and the row packs sent card by card.
#include <gtest/gtest.h>

#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "CaliTestUtil.h"
#include "DeviceManager.h"

using namespace fenxtest;

namespace {

struct FcclSdram : CaliSim {
    FcclSdram() : CaliSim("127.0.54.12") {}
    // Two pixels: blue 521, green 520, red full; then a full pixel.
    void TwoPixelSet() {
        set.AllocateCaliBuf(2, 1);
        std::vector<S3WordCoef> words{{{0xFFFF, 520, 521}}, {{0xFFFF, 0xFFFF, 0xFFFF}}};
        set.SetParam(0, 0, 2, 1, words.data());
        ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    }
    CCNewBrightCorrectCoef set;
};

// Kind 6 (0x08 in byte 6); one second per 64 KiB before the save, plus one.
TEST_F(FcclSdram, SavedIntoTheCardFlashSixBitAndSixteenBit) {
    QuickSender();
    SRcvCardInfo* card = AddCard(1, 2, 2, 1, 20, 0x04);
    savedCards.push_back(card);
    TwoPixelSet();
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 8, 0, 6)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("01 00 3F 3F 3F 3F"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 8, 0, 6)));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, false), 0u);
    // 5 ms before the data; from the start at 1000 ms to 3000 ms in 200 ms
    // steps (ten, the first from 1005); the handshake's five steps.
    std::vector<unsigned> want{5};
    want.insert(want.end(), 10, 200);
    want.insert(want.end(), 5, 200);
    EXPECT_EQ(slept, want);
    EXPECT_EQ(detected, std::vector<int>{1});
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 100.0f);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 100.0f);

    // 16-bit: big-endian blue, green, red words and two zeros, 8 bytes a pixel.
    card->caliCapA = 0x84;
    card->caliSaveFinished = 0;
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 8, 0, 16)));
    sim.ExpectUdp(
        SFrame(0, 1, SdramData(2, 0, Hex("02 09 02 08 FF FF 00 00  FF FF FF FF FF FF 00 00"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 8, 0, 16)));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, false), 0u);
}

// Two cards on two ports. The data packets take long here (600 ms each):
// when the second card's data are out, more than the one-second save delay
// has passed since the first card's start, so the first card's save goes
// out at once, 2 ms later; the second one's after the wait. The save is
// then asked of both ports.
TEST_F(FcclSdram, TheOldestCardIsSavedWhileDataStillFlow) {
    QuickSender();
    savedCards.push_back(AddCard(0, 3, 1, 1, 20, 0x04));
    SRcvCardInfo* second = AddCard(1, 2, 1, 1, 20, 0x04);
    second->areaLeft = 1;
    savedCards.push_back(second);
    TwoPixelSet();
    std::vector<float> done;
    io->SetSleep([this, &done](unsigned ms) {
        slept.push_back(ms);
        done.push_back(io->ProgressDone());
        now += ms == 5 ? 600 : ms;
    });
    sim.ExpectUdp(SFrame(0, 0, SdramPacket(3, 5, 8, 0, 3)));
    sim.ExpectUdp(SFrame(0, 0, SdramData(3, 0, Hex("01 00 3F"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 8, 0, 3)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("3F 3F 3F"))));
    sim.ExpectUdp(SFrame(0, 0, SdramPacket(3, 3, 8, 0, 3)));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 8, 0, 3)));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 255, 0xFFFF, false, false), 0u);
    // From the second start at 1600 ms to 3600 ms: from 2202 in seven steps.
    std::vector<unsigned> want{5, 5, 2};
    want.insert(want.end(), 7, 200);
    want.insert(want.end(), 5, 200);
    EXPECT_EQ(slept, want);
    EXPECT_EQ(detected, (std::vector<int>{0, 1}));
    // The progress of 100 at each pause: a tenth of it for the starts, 70 for
    // each card's data and back to 80; during the wait 100 x 0.7 x 20,000 /
    // 602,000 us a step; 70 before the handshake, whose steps add a fifth
    // of the rounded rest.
    const float step = 70.0f * 20000.0f / 602000.0f;
    std::vector<float> wantDone{5, 85, 80};
    for (int k = 0; k < 7; ++k) wantDone.push_back(80 + step * float(k));
    for (float v : {70.0f, 76.0f, 80.8f, 84.6f, 87.6f}) wantDone.push_back(v);
    ASSERT_EQ(done.size(), wantDone.size());
    for (size_t i = 0; i < done.size(); ++i) EXPECT_NEAR(done[i], wantDone[i], 1e-3) << i;
    EXPECT_FLOAT_EQ(io->ProgressDone(), 100.0f);
    // Asked again, with both cards' save bits still set.
    EXPECT_TRUE(io->IsSaveFCCLFinishedBySDRAM());
}

// Through the SDRAM too: brightness in chip bytes (0xFFFF gives 40), then
// chroma in six bits of the diagonal words 8, 4 and 0.
TEST_F(FcclSdram, ChipBytesAndChromaSavedThroughTheSdram) {
    QuickSender();
    savedCards.push_back(AddCard(1, 2, 2, 1, 20, 0x04));
    TwoPixelSet();
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 8, 0, 6)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("00 00 28 28 28 28"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 8, 0, 6)));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, true), 0u);

    CCNewChromaCorrectCoef chroma;
    chroma.AllocateCaliBuf(2, 1);
    std::vector<S9WordCoef> words{{{0xFFFF, 0x1234, 0x1234, 0x1234, 0x8080, 0x1234, 0, 0, 0}},
                                  {{0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF}}};
    chroma.SetParam(0, 0, 2, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &chroma), 0u);
    savedCards[0]->caliSaveFinished = 0;
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 8, 0, 6)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("00 20 3F 3F 3F 3F"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 8, 0, 6)));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, true, false), 0u);
}

TEST_F(FcclSdram, ASaveNeverReportedGivesUpAfter43Seconds) {
    QuickSender();
    AddCard(1, 2, 2, 1, 20, 0x04);  // its save-finished bit never comes
    TwoPixelSet();
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 8, 0, 6)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("01 00 3F 3F 3F 3F"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 8, 0, 6)));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, false), 0xE0830034u);
    // A detection after each second while no more than 43,199 ms have passed.
    EXPECT_EQ(detected.size(), 44u);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 100.0f);
}

// A card that cannot take its data (more than 0x80000 pixels, or 0x80000
// pixels in 1.5 MiB, past the 768 KiB a card takes) is refused before
// anything goes out, alone or beside a card that could take its data.
TEST_F(FcclSdram, CardsWithTooMuchDataAreRefused) {
    QuickSender();
    SRcvCardInfo* big = AddCard(1, 3, 1024, 513, 20, 0x04);
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 3, false, false), 0xE0830000u);
    AddCard(1, 2, 2, 1, 20, 0x04);
    TwoPixelSet();
    for (int height : {513, 512}) {
        big->areaHeight = height;
        EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 0xFFFF, false, false), 0xE0830000u) << height;
    }
    EXPECT_TRUE(slept.empty());
}

// Chip bytes of blue, green, red and a zero, then the order to take the
// data into use (operation 10, 1 in bytes 6-9, width x height x 4).
TEST_F(FcclSdram, TakenIntoUseWithoutSaving) {
    AddCard(1, 2, 2, 1);
    TwoPixelSet();
    // 521 / 65535 x 10 + 0.125 = 0.2045: 0; 0xFFFF gives 40 (0x28).
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("00 00 28 00  28 28 28 00"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 10, 1, 0, 8)));
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 1, 2, true), 0u);
    EXPECT_EQ(slept, (std::vector<unsigned>{5, 2}));
    EXPECT_FLOAT_EQ(io->ProgressDone(), 100.0f);
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 0, 2, true), 0xE0831221u);
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 200, 2, true), 0xE0830000u);
}

// A card outside the set fails alone; the others are still sent.
TEST_F(FcclSdram, RowPacksOfCardsThatFailAlone) {
    AddCard(1, 2, 2, 1);
    SRcvCardInfo* away = AddCard(1, 3, 2, 1);
    away->areaLeft = 2;  // the set is 2 pixels wide
    TwoPixelSet();
    std::string pack = Hex("51 00 00 00 00 00 02 00 00  01 00 3F 3F 3F 3F");
    pack.resize(1500, '\0');
    sim.ExpectUdp(SFrame(0, 1, pack));
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 1, 0xFFFF, false), 0xE0831025u);
    // Only the card outside: every card failed.
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 1, 3, false), 0x80000008u);
}

// The card is cut from the set at its port area's place (left 1) but its
// packs name its own column in the port (0); the progress grows by the card.
TEST_F(FcclSdram, RowPacksCutAtThePortAreaNameTheCardsOwnColumn) {
    AddCard(1, 2, 2, 1);
    s->SInfo()->GetSenderSInfoByIndex(0)->portAreas[1][0] = 1;
    set.AllocateCaliBuf(3, 1);
    std::vector<S3WordCoef> words(3, S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
    words[1] = {{0xFFFF, 520, 521}};
    set.SetParam(0, 0, 3, 1, words.data());
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    std::string pack = Hex("51 00 00 00 00 00 02 00 00  01 00 3F 3F 3F 3F");
    pack.resize(1500, '\0');
    sim.ExpectUdp(SFrame(0, 1, pack));
    io->SetProgress(0.5f, 10.0f);
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 1, 2, false), 0u);
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 12.0f);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 2.0f);
    // Past the last card of the list.
    io->RcvInfos() = {s->Store()->GetRcvInfoByID(0, 1, 2)};
    EXPECT_EQ(io->DoSendFCCLDataToOneRcv(1, false), 0xE0830000u);
}

// A cancel is seen after the first pack of a card, and after a card that
// sent nothing; nothing more goes out.
TEST_F(FcclSdram, RowPacksStopAtACancel) {
    SRcvCardInfo* away = AddCard(1, 2, 2, 1);
    AddCard(1, 3, 2, 2);
    set.AllocateCaliBuf(2, 2);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetCurrentProgressStart(enTfReadbackCaliCoef);
    m->CancelCurrentProgressOp(enTfReadbackCaliCoef);
    std::string row0 = Hex("51 00 00 00 00 00 02 00 00  3F 3F 3F 3F 3F 3F");
    row0.resize(1500, '\0');
    sim.ExpectUdp(SFrame(0, 1, row0));
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 1, 3, false), 0xE0831021u);
    away->areaLeft = 2;  // outside the set: fails without a pack
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 1, 0xFFFF, false), 0xE0831021u);
    m->SetCurrentProgressbFinish(enTfReadbackCaliCoef, true);
}

// A chroma card goes out as 0x57 packs of 1497 bytes: blue, green and red
// gains, w1's low six bits, then the six-bit words 7, 6, 5, 3 and 2 (0x4000
// rounds to 64 and is kept at 63), little-endian.
TEST_F(FcclSdram, ChromaRowPacks) {
    AddCard(1, 2, 1, 1);
    CCNewChromaCorrectCoef chroma;
    chroma.AllocateCaliBuf(1, 1);
    S9WordCoef one{{0xFFFF, 0xFFFF, 0x4000, 2570, 0x8080, 5140, 7710, 12850, 0}};
    chroma.SetParam(0, 0, 1, 1, &one);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &chroma), 0u);
    std::string pack = Hex("57 00 00 00 00 00 01 00 00  00 80 FF 3F B2 47 29 3F");
    pack.resize(1497, '\0');
    sim.ExpectUdp(SFrame(0, 1, pack));
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, true, 1, 2, false), 0u);
}

// A detection that fails is no confirmation, though the card's bit is set.
TEST_F(FcclSdram, AFailedDetectionConfirmsNoSave) {
    QuickSender();
    SRcvCardInfo* card = AddCard(1, 2, 2, 1, 20, 0x04);
    TwoPixelSet();
    io->SetDetect([this, card](uint32_t, int port) {
        detected.push_back(port);
        card->caliSaveFinished |= 0x02;
        return 0xE0830030u;
    });
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 8, 0, 6)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("01 00 3F 3F 3F 3F"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 8, 0, 6)));
    EXPECT_EQ(io->WriteFCCLToRcv(nullptr, 1, 2, false, false), 0xE0830034u);
    EXPECT_EQ(detected.size(), 44u);
}

// Not cut at the card's place: card 2 sits at column 1, but both live roads
// take the set's pixel at the origin. After the FCCL grid is loaded the row
// packs carry the words' low bytes, capped at 63 (521: 9, 520: 8), while the
// SDRAM road keeps its chip bytes; the pack still names column 1.
TEST_F(FcclSdram, LiveDataFromTheSetOriginWhenNotCutAtTheCard) {
    SRcvCardInfo* card = AddCard(1, 2, 1, 1);
    card->areaLeft = 1;
    TwoPixelSet();
    S3ByteCoef grid{{1, 2, 3}};
    ASSERT_EQ(io->SetFCCLCoef(&grid, 0, 0, 1, 1, false), 0u);
    std::string pack = Hex("51 00 00 00 01 00 01 00 00  09 08 3F");
    pack.resize(1500, '\0');
    sim.ExpectUdp(SFrame(0, 1, pack));
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 1, 2, false), 0u);
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("00 00 28 00"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 10, 1, 0, 4)));
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 1, 2, true), 0u);
}

// Live SDRAM data: a card at a negative place is refused before anything is
// sent, and so is chroma; the chip-form cutter wants its buffers and at
// most 0x80000 pixels.
TEST_F(FcclSdram, LiveSdramRefusals) {
    SRcvCardInfo* card = AddCard(1, 2, 2, 1);
    TwoPixelSet();
    card->areaLeft = -1;
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 1, 2, true), 0xE0830000u);
    EXPECT_TRUE(slept.empty());
    // Chroma has no live SDRAM form here: refused rather than sent in one
    // the cards would misread.
    card->areaLeft = 0;
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, true, 1, 2, true), 0xE0830000u);
    EXPECT_TRUE(slept.empty());
    std::vector<unsigned char> out(8);
    std::vector<S3WordCoef> work(2);
    EXPECT_EQ(io->GetSendFCCLDataFromCaliBuf(out.data(), nullptr, 0, 0, 2, 1), 0xE0830001u);
    EXPECT_EQ(io->GetSendFCCLDataFromCaliBuf(nullptr, work.data(), 0, 0, 2, 1), 0xE0830001u);
    EXPECT_EQ(io->GetSendFCCLDataFromCaliBuf(out.data(), work.data(), 0, 0, 0x80001, 1),
              0xE0830000u);
}

// 18 rows go out in bands of 16 and 2 rows: one pack a row, rows in order.
TEST_F(FcclSdram, RowPacksInBandsOfSixteenRows) {
    AddCard(1, 2, 1, 18);
    set.AllocateCaliBuf(1, 18);
    ASSERT_EQ(io->SetCorrectCoefPtr(0, &set), 0u);
    for (int row = 0; row < 18; ++row) {
        std::string pack = Hex("51 00") + char(row) + Hex("00 00 00 01 00 00 3F 3F 3F");
        pack.resize(1500, '\0');
        sim.ExpectUdp(SFrame(0, 1, pack));
    }
    EXPECT_EQ(io->SendFCCLDataToRcv(nullptr, false, 1, 2, false), 0u);
}

}  // namespace
