// A card detection on a simulated S sender whose answers come late and
// twice: the detection fails with some of the cards known. A calibration
// save to the cards of that detection is refused, as a save to a card not
// known is, and no card is written; after a whole detection the same save
// goes through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaliBlendlineLogic.h"
#include "CalibrationData.h"
#include "CustomMessageBox.h"
#include "Devlogic.h"
#include "DevlogicGlobal.h"
#include "FenxData.h"
#include "IDeviceManager.h"
#include "LogicOnSimulator.h"
#include "Port.h"
#include "ProjectData.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogic.h"
#include "SimulatedSender.h"
#include "TestEnv.h"
#include "Tile.h"
#include "TileSet.h"

namespace {

constexpr unsigned kPorts = 2;
constexpr unsigned kCards = 3;
constexpr unsigned kSide = 128;

class CaliSaveAfterLostRecords : public testing::Test {
protected:
    void SetUp() override {
        FENX_REQUIRE_ISOLATED_NETWORK();
        fenxtest::CSimulatedSender::SOptions o;
        o.model = 'S';
        o.ports = kPorts;
        o.cardsPerPort = kCards;
        o.cardWidth = o.cardHeight = kSide;
        m_sim.reset(new fenxtest::CSimulatedSender(o));
        std::string why;
        ASSERT_TRUE(m_sim->StartOnFreeAddress(&why)) << why;

        ASSERT_TRUE(m_logic.Start(*m_sim));
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            m_texts.push_back(box->Text());
            box->Answer(CMB_Ok);
        });
        CSender* s = GetProjectData()->GetSender(0);
        for (unsigned p = 0; p < kPorts; ++p)
            devlogictest::AddCabinetRow(*s->GetPort(int(p))->m_portProject.GetTileSet(), kCards,
                                        kSide, p);
        GetProjectData()->SetCurrentSender(0);
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        m_logic.Stop();
        if (m_sim) m_sim->Stop();
    }

    std::unique_ptr<fenxtest::CSimulatedSender> m_sim;
    devlogictest::CLogicOnSimulator m_logic;
    std::vector<QString> m_texts;
};

// Each card's brightness bytes (b, g, r, marker per pixel) that are not
// the half gain written, of a card of the wall.
size_t NotHalf(const fenxtest::CSimulatedSender& sim, unsigned port, unsigned card) {
    const std::string kept =
        sim.CardCoefficients(port, card, fenxtest::CSimCard::kBright8, kSide * kSide * 4);
    if (kept.size() != size_t(kSide) * kSide * 4) return kSide * kSide;
    size_t n = 0;
    for (size_t i = 0; i < kept.size(); i += 4) n += kept.compare(i, 3, "\x80\x80\x80") != 0;
    return n;
}

TEST_F(CaliSaveAfterLostRecords, IsRefusedUntilTheCardsAreReadWhole) {
    // Late and repeated answers from seed 13 on until a detection fails with
    // some cards known: the first seed does (the records of a port, one
    // datagram a card, come late or not at all), later ones stand by.
    uint32_t failed = RC_OK;
    for (uint64_t seed = 13; seed < 23 && failed == RC_OK; ++seed) {
        fenxtest::CSimFaults::SRates r;
        r.late = 0.2;
        r.dup = 0.2;
        r.seed = seed;
        m_sim->SetFaults(r);
        const uint32_t rc = g_pReceiverLogic->DetectPortReceiver(0, -1, nullptr);
        m_sim->Mend();
        if (rc != RC_OK && g_pReceiverLogic->GetRcvCount(0, -1) > 0) failed = rc;
    }
    ASSERT_NE(failed, RC_OK) << "no detection failed with cards known";
    CCaliBlendlineLogic* logic = g_pCaliBlendlineLogic;
    logic->Init();
    ASSERT_EQ(logic->SetCorrectCoefPtr(0), RC_OK);
    CCalibrationData* data = logic->GetCalibrationData();
    ASSERT_EQ(data->GetWidth(), int(kCards * kSide));
    ASSERT_EQ(data->GetHeight(), int(kPorts * kSide));
    for (int y = 0; y < data->GetHeight(); ++y)
        for (int x = 0; x < data->GetWidth(); ++x)
            data->GetBrightCoef()->SetParam(x, y, S3WordCoef{{0x8000, 0x8000, 0x8000}});
    // The cards the failed detection kept, by port and place.
    QList<unsigned int> known;
    for (unsigned p = 0; p < kPorts; ++p)
        for (unsigned k = 0; k < kCards; ++k)
            if (g_pReceiverLogic->IsRcvExist(0, int(p), int(k))) known << ((p << 16) | k);
    ASSERT_FALSE(known.isEmpty());
    const size_t before = m_sim->Requests();
    EXPECT_EQ(logic->SendCoefToRcvEx(0, known, false, nullptr), 0xE0831221u);
    EXPECT_EQ(logic->SendCoefToRcv(0, int(known[0] >> 16), int(known[0] & 0xFFFF), false, nullptr),
              0xE0831221u);
    EXPECT_EQ(m_sim->Requests(), before) << "a card was written after the detection failed";
    for (unsigned p = 0; p < kPorts; ++p)
        for (unsigned k = 0; k < kCards; ++k)
            EXPECT_EQ(NotHalf(*m_sim, p, k), size_t(kSide) * kSide) << p << "." << k;

    // Read whole on the sound network: every card takes the set.
    ASSERT_EQ(g_pReceiverLogic->DetectPortReceiver(0, -1, nullptr), RC_OK);
    QList<unsigned int> all;
    for (unsigned p = 0; p < kPorts; ++p)
        for (unsigned k = 0; k < kCards; ++k) all << ((p << 16) | k);
    EXPECT_EQ(logic->SendCoefToRcvEx(0, all, false, nullptr), RC_OK);
    for (unsigned p = 0; p < kPorts; ++p)
        for (unsigned k = 0; k < kCards; ++k) EXPECT_EQ(NotHalf(*m_sim, p, k), 0u) << p << "." << k;
    for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
}

}  // namespace
