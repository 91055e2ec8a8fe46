// Coefficients on the wire: the calibration logic's send through the real
// engine to a simulated S sender, the flash packets laid out by hand.
#include <chrono>
#include <thread>
#include <vector>

#include "CaliBlendlineLogic.h"
#include "CardPackets.h"
#include "CalibrationData.h"
#include "DevlogicGlobal.h"
#include "ReceiverInfo.h"
#include "SimRoad.h"

using namespace devlogictest;

namespace {

// A card flash packet with the block count last, as these tests use it.
std::string FlashPacket(uint8_t code, unsigned rcv, uint8_t op, uint8_t high, uint8_t low,
                        const std::string& data = "", uint8_t count = 0) {
    return fenxtest::CardFlash(code, rcv, op, count, high, low, data);
}

// The S sender's detection query at cascade position 0 (AA 44, zeros to
// 262 bytes) and an answer to it (512 bytes from AA 01).
std::string SDetectQuery() {
    return Hex("AA 44") + std::string(260, '\0');
}
std::string SDetectAnswer() {
    std::string a(512, '\0');
    a[0] = char(0xAA);
    a[1] = 0x01;
    return a;
}

class CaliWire : public MainRoad {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Make(enSenderS, "127.0.60.8");
        logic = g_pCaliBlendlineLogic;
        logic->SetSleep([](int) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
        // One 4 x 2 cabinet on port 1; the logic knows three cards there,
        // the engine the third of them, a brightness card of that size.
        Cabinets(0, 1, 1, 4, 2);
        GetProjectData()->SetCurrentSender(0);
        for (int k = 0; k < 3; ++k)
            Rcv().AddReceiverInfo(new SRcvCardRecord(Card(0, 1, k, 0, 0, 4, 2)));
        auto* card = new SRcvCardInfo;
        card->portIndex = 1;
        card->rcvIndex = 2;
        card->cardType = 20;
        card->areaWidth = 4;
        card->areaHeight = 2;
        dynamic_cast<CReceiverInfo*>(real->GetDeviceInfo()->GetReceiverInfo())->AddRcvInfo(card);
    }
    // The set handed to the engine the way the page does when a sender
    // becomes current (a fresh start has no backup to load), with two
    // pixels of their own; the page the card gets, empty when the set is
    // not the card's size.
    std::string SetCoefficients() {
        logic->Init();
        if (logic->SetCorrectCoefPtr(0) != RC_OK) return "";
        CCalibrationData* data = logic->GetCalibrationData();
        if (data->GetWidth() != 4 || data->GetHeight() != 2) return "";
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                data->GetBrightCoef()->SetParam(x, y, S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
        data->GetBrightCoef()->SetParam(0, 0, S3WordCoef{{0xFFFF, 0x8080, 0x0000}});  // r, g, b
        data->GetBrightCoef()->SetParam(1, 0, S3WordCoef{{129, 128, 386}});  // 1, 0, 2 rounded
        // Bytes b, g, r and a marker per pixel, row by row.
        std::string page =
            Hex("00 80 FF 80  02 00 01 80  FF FF FF 40  FF FF FF 00"
                "FF FF FF 80  FF FF FF 80  FF FF FF 00  FF FF FF 00");
        page.resize(256, '\0');
        return page;
    }
    CCaliBlendlineLogic* logic = nullptr;
};

TEST_F(CaliWire, BrightnessOfOneCardIsErasedWrittenAndReloaded) {
    const std::string page = SetCoefficients();
    ASSERT_FALSE(page.empty());
    sim->ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x23, 3, 0)));
    sim->ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x85, 3, 0, page)));
    sim->ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x66, 0, 0, Hex("00"))));
    // The writes have no reply: the sender's detection query after them,
    // answered, says it still listens.
    sim->ExpectUdp(SDetectQuery(), {SDetectAnswer()});
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    EXPECT_EQ(logic->SendCoefToRcv(0, 1, 2, false, &bar), RC_OK);
    Served();
    // Followed through record 9 while the engine's worker wrote the card.
    EXPECT_FALSE(bar.values.empty());
    EXPECT_EQ(bar.watcher.opParam, 0x10002u);

    // A card the port does not have is refused before anything is sent.
    EXPECT_EQ(logic->SendCoefToRcv(0, 1, 3, false, &bar), 0xE0831221u);
    EXPECT_EQ(logic->SendCoefToRcv(0, 4, 0, false, &bar), 0xE0830000u);
    EXPECT_EQ(Got().size(), 4u);
}

TEST_F(CaliWire, WritesToASenderThatNoLongerAnswersAreNotCalledSaved) {
    const std::string page = SetCoefficients();
    ASSERT_FALSE(page.empty());
    // The sender went silent during the write: every page still goes out
    // without an error, as a write has no reply, and the query after them
    // gets none.
    sim->ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x23, 3, 0)));
    sim->ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x85, 3, 0, page)));
    sim->ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 0xFFFF, 0x66, 0, 0, Hex("00"))));
    sim->ExpectUdp(SDetectQuery());
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    EXPECT_EQ(logic->SendCoefToRcv(0, 1, 2, false, &bar), RC_SAVE_UNCONFIRMED);
    Served();
    EXPECT_EQ(Got().size(), 4u) << "one query after the writes, not one per card";
}

TEST_F(CaliWire, ReadBackFillsTheCardsAreaAndMarksItValid) {
    logic->Init();
    ASSERT_EQ(logic->SetCorrectCoefPtr(0), RC_OK);
    // b, g, r, marker per pixel: a one-block read of the card's flash.
    const std::string flash =
        Hex("00 80 FF 80  FF 00 33 80  01 02 03 40  FF FF FF 00"
            "FF FF FF 80  FF FF FF 80  FF FF FF 00  FF FF FF 00");
    sim->ExpectUdp(SFrame(0, 1, FlashPacket(0x06, 2, 0x44, 3, 0, "", 1)),
                   {Hex("EE 00 00 00") + std::string(12, '\0') + Hex("09 00 00") + flash});
    CFakeBar bar;
    bar.watcher.rangeEnd = 100;
    EXPECT_EQ(logic->ReadCoefFromRcv(0, 1, 2, false, &bar), RC_OK);
    Served();
    EXPECT_EQ(logic->GetRcvCalibrationStatus(0, 1, 2), enCDS_Valid);
    struct SCase {
        int x, y;
        float r, g, b;
    } cases[] = {
        {0, 0, 1.0f, 128 / 255.0f, 0.0f},
        {1, 0, 0x33 / 255.0f, 0.0f, 1.0f},
        {2, 0, 3 / 255.0f, 2 / 255.0f, 1 / 255.0f},
        {3, 1, 1.0f, 1.0f, 1.0f},
    };
    for (const SCase& c : cases) {
        EXPECT_NEAR(logic->GetValue(c.x, c.y, 0), c.r, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(logic->GetValue(c.x, c.y, 1), c.g, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(logic->GetValue(c.x, c.y, 2), c.b, 1e-3) << c.x << "," << c.y;
    }
}

}  // namespace
