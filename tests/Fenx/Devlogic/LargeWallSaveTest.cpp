// A wall larger than the layout image can describe, saved on a simulated Z
// sender of ten ports detected as the program detects: refused before
// anything reaches the sender or its cards, with the limit and the wall's
// size in words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

constexpr unsigned kPorts = 10;
// 10 x 435 = 4,350 cards; the image holds 4,342 beside one sender block of
// ten ports: (65,535 - 4 - 77 - (32 + 28 x 10)) / 15.
constexpr unsigned kCardsPerPort = 435;
constexpr int kLimit = 4342;
// Small cards, so that each port's row stays within the canvas.
constexpr unsigned kSide = 4;

class LargeWallSave : public testing::Test {
protected:
    void SetUp() override {
        FENX_REQUIRE_ISOLATED_NETWORK();
        fenxtest::CSimulatedSender::SOptions o;
        o.model = 'Z';
        o.ports = kPorts;
        o.cardsPerPort = kCardsPerPort;
        o.cardWidth = o.cardHeight = kSide;
        m_sim.reset(new fenxtest::CSimulatedSender(o));
        std::string why;
        ASSERT_TRUE(m_sim->StartOnFreeAddress(&why)) << why;

        ASSERT_TRUE(m_logic.Start(*m_sim));
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
        ASSERT_EQ(g_pSenderLogic->GetPortCount(0), int(kPorts));
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            m_texts.push_back(box->Text());
            box->Answer(box->IsQuestion() ? CMB_Yes : CMB_Ok);
        });
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        m_logic.Stop();
        if (m_sim) m_sim->Stop();
    }
    // The detected cards of every port, one cabinet each, in a row a port.
    void Wall() {
        CSender* s = GetProjectData()->GetSender(0);
        for (unsigned p = 0; p < kPorts; ++p) {
            ASSERT_EQ(g_pReceiverLogic->DetectPortReceiver(0, int(p), nullptr), RC_OK) << p;
            ASSERT_EQ(g_pReceiverLogic->GetRcvCount(0, int(p)), int(kCardsPerPort)) << p;
            devlogictest::AddCabinetRow(*s->GetPort(int(p))->m_portProject.GetTileSet(),
                                        kCardsPerPort, kSide, p);
        }
    }

    std::unique_ptr<fenxtest::CSimulatedSender> m_sim;
    devlogictest::CLogicOnSimulator m_logic;
    std::vector<QString> m_texts;
};

// Regression: the pre-save check refused only past 9,999 cards, so a wall
// of 4,350 on ten ports went to the engine, whose image refused it: a bare
// "Save failed.", nothing said of why or of the limit.
TEST_F(LargeWallSave, PastTheImagesLimitIsRefusedBeforeAnythingIsWritten) {
    ASSERT_NO_FATAL_FAILURE(Wall());
    m_texts.clear();
    const size_t before = m_sim->Requests();
    EXPECT_EQ(g_pReceiverLogic->SavePortConnection(0, -1, nullptr, true), RC_GENERAL_FAILURE);
    ASSERT_EQ(m_texts.size(), 1u);
    EXPECT_EQ(m_texts[0].toStdString(),
              QString("连接关系的数据不能超过65535字节，按当前的主控和输出口最多可保存%1张接收"
                      "卡，当前有%2张。连接关系未保存。")
                  .arg(kLimit)
                  .arg(kPorts * kCardsPerPort)
                  .toStdString());
    EXPECT_EQ(m_sim->Requests(), before) << "nothing reached the sender or its cards";
}

}  // namespace
