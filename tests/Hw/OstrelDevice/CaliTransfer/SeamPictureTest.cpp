// Seam read-back and picture data through a simulated S sender.
#include <gtest/gtest.h>

#include "CaliTestUtil.h"
#include "DeviceManager.h"
#include "HwRcvCaliParam.h"

using namespace fenxtest;

namespace {

std::string SeamRequest(unsigned rcv, unsigned top, unsigned width, unsigned rows) {
    std::string p(18, '\0');
    p[0] = 88;
    p[3] = char(rcv >> 8);
    p[4] = char(rcv);
    p[5] = 'D';
    p.replace(8, 2, Be16(top));
    p.replace(10, 2, Be16(width));
    p.replace(12, 2, Be16(rows));
    return p;
}

struct SeamPicture : CaliSim {
    SeamPicture() : CaliSim("127.0.54.6") {}
};

TEST_F(SeamPicture, SeamBytesReadAsFactorsRowBandByRowBand) {
    AddCard(1, 2, 256, 5);
    std::vector<float> out(256 * 5, -1.0f);
    // 1024 / 256 = 4 rows, then the last row; the second answer carries no
    // data (bytes 13 and 14 zero) and reads as zeros.
    std::string band = Hex("00 01 7F 80 FE FF");
    band.resize(1024, char(0x80));
    sim.ExpectUdp(SFrame(0, 1, SeamRequest(2, 0, 256, 4)), {ReadReply(0x59, Hex("01 01") + band)});
    sim.ExpectUdp(SFrame(0, 1, SeamRequest(2, 4, 256, 1)),
                  {ReadReply(0x59, Hex("00 00") + std::string(256, char(0x80)))});
    ASSERT_EQ(io->DoReadDeseamCoefFromRcv(1, 2, int(out.size()), out.data()), 0u);
    const float want[6] = {0.0f, 0.50390625f, 0.99609375f, 1.0f, 1.4921875f, 1.0f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(out[size_t(i)], want[i]) << i;
    EXPECT_FLOAT_EQ(out[1023], 1.0f);
    EXPECT_FLOAT_EQ(out[1024], 0.0f);
    EXPECT_FLOAT_EQ(out[1279], 0.0f);
}

// 100 x 3 pixels: one block of 3 rows, read block-wise though the card has
// SDRAM, the sender lacking the quick transfer. An answer with byte 14 zero
// carries no data; a cancel is seen after the first block.
TEST_F(SeamPicture, SeamBlocksWithoutDataAndACancel) {
    AddCard(1, 2, 100, 3, 20, 0x04);
    std::vector<float> out(300, -1.0f);
    sim.ExpectUdp(SFrame(0, 1, SeamRequest(2, 0, 100, 3)),
                  {ReadReply(0x59, Hex("01 00") + std::string(300, char(0x80)))});
    ASSERT_EQ(io->DoReadDeseamCoefFromRcv(1, 2, 300, out.data()), 0u);
    EXPECT_EQ(out, std::vector<float>(300, 0.0f));

    AddCard(1, 3, 256, 5);
    std::vector<float> two(256 * 5, -1.0f);
    sim.ExpectUdp(SFrame(0, 1, SeamRequest(3, 0, 256, 4)),
                  {ReadReply(0x59, Hex("01 01") + std::string(1024, char(0x80)))});
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetCurrentProgressStart(enTfReadbackCaliCoef);
    m->CancelCurrentProgressOp(enTfReadbackCaliCoef);
    const uint32_t rc = io->DoReadDeseamCoefFromRcv(1, 3, int(two.size()), two.data());
    m->SetCurrentProgressbFinish(enTfReadbackCaliCoef, true);
    EXPECT_EQ(rc, 0xE0831021u);
    EXPECT_FLOAT_EQ(two[1023], 1.0f) << "the first block stays";
    EXPECT_FLOAT_EQ(two[1024], -1.0f);
}

TEST_F(SeamPicture, SeamBytesInOneQuickRequest) {
    QuickSender();
    AddCard(1, 2, 2, 2, 20, 0x04);
    std::vector<float> out(4, -1.0f);
    sim.ExpectUdp(SFrame(0, 1, QuickRequest(2, 6, 0, 4, 3, 8)), {QuickFrame(Hex("00 01 80 FF"))});
    ASSERT_EQ(io->DoReadDeseamCoefFromRcv(1, 2, 4, out.data()), 0u);
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.50390625f, 1.0f, 1.0f}));
}

TEST_F(SeamPicture, SeamRequestChecks) {
    AddCard(1, 2, 2000, 1);
    AddCard(1, 3, 10, 10);
    std::vector<float> out(2000, 0.5f);
    // Wider than one 1 KiB band: refused, not divided by zero.
    EXPECT_EQ(io->DoReadDeseamCoefFromRcv(1, 2, 2000, out.data()), 0xE0830000u);
    // The array must hold exactly the card.
    EXPECT_EQ(io->DoReadDeseamCoefFromRcv(1, 3, 99, out.data()), 0xE0830000u);
    EXPECT_EQ(io->DoReadDeseamCoefFromRcv(255, 3, 100, out.data()), 0xE0830003u);
    EXPECT_EQ(io->DoReadDeseamCoefFromRcv(1, 4, 100, out.data()), 0xE0830041u);
    EXPECT_EQ(io->DoReadDeseamCoefFromRcv(1, 3, 100, nullptr), 0xE0830000u);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
}

// The sender takes the quick transfer but the card has no SDRAM: read
// block by block, one block of both rows, and the progress counts it.
TEST_F(SeamPicture, SeamOfACardWithoutSdramReadBlockByBlock) {
    QuickSender();
    AddCard(1, 2, 2, 2);
    std::vector<float> out(4, -1.0f);
    sim.ExpectUdp(SFrame(0, 1, SeamRequest(2, 0, 2, 2)),
                  {ReadReply(0x59, Hex("01 01 01 80 FE 00"))});
    ASSERT_EQ(io->DoReadDeseamCoefFromRcv(1, 2, 4, out.data()), 0u);
    EXPECT_EQ(out, (std::vector<float>{0.50390625f, 1.0f, 1.4921875f, 0.0f}));
    EXPECT_FLOAT_EQ(io->ProgressTotal(), 1.0f);
    EXPECT_FLOAT_EQ(io->ProgressDone(), 1.0f);
    // The card's record stays after the call.
    ASSERT_EQ(io->RcvInfos().size(), 1u);
    EXPECT_EQ(io->RcvInfos()[0]->rcvIndex, 2);
}

// A card index below 0 would name every card of the port, and port 2 is
// past the sender's two ports: both refused before anything is sent.
TEST_F(SeamPicture, SeamRequestOfNoSingleCardOrPort) {
    AddCard(1, 2, 2, 2);
    std::vector<float> out(4, 0.5f);
    EXPECT_EQ(io->DoReadDeseamCoefFromRcv(1, -1, 4, out.data()), 0xE0830000u);
    EXPECT_EQ(io->DoReadDeseamCoefFromRcv(2, 2, 4, out.data()), 0xE0830000u);
    EXPECT_EQ(out, std::vector<float>(4, 0.5f));
    // Without the device information nothing can be read.
    CCaliDataIO bare(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(bare.DoReadDeseamCoefFromRcv(0, 0, 4, out.data()), 0xE0830040u);
}

TEST_F(SeamPicture, PictureDataGoesThroughTheSdramAndIsConfirmed) {
    savedCards.push_back(AddCard(1, 2, 4, 4));
    std::string data(1025, '\0');
    for (size_t i = 0; i < data.size(); ++i) data[i] = char(i * 7);
    SPictureSaveParam r;
    r.pictureIndex = 7;
    r.pData = reinterpret_cast<const unsigned char*>(data.data());
    r.nLength = 1025;
    r.nUnitsTotal = 100;
    // Start and save: kind 9 with the picture index, the whole length.
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 9, 7, 1025, 7)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, data.substr(0, 1024))));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 1024, data.substr(1024))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 9, 7, 1025, 7)));
    EXPECT_EQ(io->DoSendPictureDataParam(0, 1, 2, r), 0u);
    EXPECT_EQ(r.nUnitsDone, 100);
    EXPECT_EQ(slept, std::vector<unsigned>(5, 200));  // 1 s for up to 64 KiB
    EXPECT_EQ(detected, std::vector<int>{1});
}

TEST_F(SeamPicture, PictureRefusalsAndAnUnconfirmedSave) {
    AddCard(1, 2, 4, 4);
    const unsigned char byte = 1;
    SPictureSaveParam r;
    r.pData = &byte;
    r.nLength = 1;
    EXPECT_EQ(io->DoSendPictureDataParam(0, 255, 2, r), 0xE0830000u);
    EXPECT_EQ(io->DoSendPictureDataParam(0, 1, 0xFFFF, r), 0xE0830000u);
    r.nLength = 0;
    EXPECT_EQ(io->DoSendPictureDataParam(0, 1, 2, r), 0xE0830000u);
    r.nLength = 1;
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 5, 9, 0, 1, 0)));
    sim.ExpectUdp(SFrame(0, 1, SdramData(2, 0, Hex("01"))));
    sim.ExpectUdp(SFrame(0, 1, SdramPacket(2, 3, 9, 0, 1, 0)));
    EXPECT_EQ(io->DoSendPictureDataParam(0, 1, 2, r), 0xE083120Eu);
    // One byte still waits the second of a whole 64 KiB.
    EXPECT_EQ(slept, std::vector<unsigned>(5, 200));
}

}  // namespace
