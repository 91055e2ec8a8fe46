// A large wall on the demo Verrandel PRO, whose ports each have a fixed
// backup port, saved with the layout page's "Save connection": past what
// the cards' layout holds it is refused before anything is written, the
// limit said; within it every cabinet comes back with "Read back
// connection". On the simulated Z sender a wall past what the cards' image
// holds is refused before the save asks the sender anything.
#include "WholeJob.h"

#include "ConnectionSidePanelDlg.h"
#include "CustomMessageBox.h"
#include "DevlogicGlobal.h"
#include "ReceiverLogic.h"
#include "Layout.h"
#include "Port.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

namespace {

using namespace wholeprogram;

class LargeWallSave : public WholeProgram {
protected:
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        WholeProgram::TearDown();
    }
    CLayout* Page() const { return dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg)); }
    CTileSet* Tiles(int port) const {
        return GetProjectData()->GetSender(0)->GetPort(port)->m_portProject.GetTileSet();
    }
    // `cards` cabinets of 16 x 16, 500 to a port from port 2 on, connected
    // in rows of 25.
    void Draw(int cards) {
        CSender* s = GetProjectData()->GetSender(0);
        for (int port = 0; port < s->GetPortCount(); ++port) Tiles(port)->DeleteAllTiles();
        for (int port = 1; port < s->GetPortCount() && cards > 0; ++port) {
            const int n = std::min(cards, 500);
            cards -= n;
            for (int k = 0; k < n; ++k) {
                auto* t = new CTile;
                t->SetSenderId(s->GetId());
                t->SetPortIndex(port);
                t->SetWidth(16);
                t->SetHeight(16);
                t->SetX((port % 5) * 400 + (k % 25) * 16);
                t->SetY((port / 5) * 320 + (k / 25) * 16);
                Tiles(port)->AddTile(t);
                t->SetConnectionIndex(k, Tiles(port));
            }
        }
        m_host->RefreshWindow(REFRESH_ALL, false, false, false);
        Settle();
    }
    int Cabinets() const {
        int n = 0;
        for (int port = 0; port < GetProjectData()->GetSender(0)->GetPortCount(); ++port)
            n += Tiles(port)->GetCount();
        return n;
    }
    QStringList Press(QAbstractButton* button) {
        QStringList said;
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            said << box->Text();
            box->Answer(box->IsQuestion() ? CMB_Yes : CMB_Ok);
        });
        button->click();
        Settle();
        CCustomMessageBox::SetShowHook(nullptr);
        return said;
    }
};

TEST_F(LargeWallSave, PastTheLayoutsRecordsIsRefusedAndWithinThemReadBackWhole) {
    ASSERT_TRUE(m_host->StartDemoProject(35));
    m_window->resize(kSizes[1]);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    ASSERT_NE(Page(), nullptr);
    ASSERT_EQ(GetProjectData()->GetSender(0)->GetPortCount(), 20);
    CConnectionSidePanelDlg* panel = Page()->GetConnectionSidePanelDlg();
    const int before = g_pReceiverLogic->GetRcvCount(0, -1);

    // Ports 2 to 20 with 500 cabinets each.
    Draw(9500);
    EXPECT_EQ(Press(panel->SaveButton()).join(" | ").toStdString(),
              Tr("QObject",
                 "带固定备份输出口的主控，连接关系最多可保存%1张接收卡（每张接收卡在备份输出口上另"
                 "占一条记录），当前有%2张。连接关系未保存。")
                  .arg(4999)
                  .arg(9500)
                  .toStdString());
    EXPECT_EQ(g_pReceiverLogic->GetRcvCount(0, -1), before) << "the demo cards were written";

    // 4,999 cabinets: saved, and read back whole.
    Draw(4999);
    EXPECT_EQ(Press(panel->SaveButton()).join(" | ").toStdString(),
              Tr("CConnectionSidePanelDlg", "保存成功。").toStdString());
    EXPECT_EQ(g_pReceiverLogic->GetRcvCount(0, -1), 4999);
    for (int port = 0; port < 20; ++port) Tiles(port)->DeleteAllTiles();
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    Settle();
    const QStringList said = Press(panel->ReadBackButton());
    EXPECT_EQ(said, QStringList{Tr("CConnectionSidePanelDlg", "回读成功。")})
        << said.join(" | ").toStdString();
    EXPECT_EQ(Cabinets(), 4999);
    EXPECT_EQ(Tiles(10)->GetCount(), 499);
}

class LargeWallOnSimulator : public SimulatorJob {
protected:
    void SetUp() override { StartOn('Z', 10, 1); }
};

// Regression: a wall past the image's limit was refused only after the
// save had detected every card, its bar at 100 %, and then a box of the
// detected against the project's card counts followed. Now the refusal
// comes first, from the project alone, and is all that is said. One
// sender of 10 ports: (65,535 - 4 - 77 - (32 + 28 x 10)) / 15 = 4,342
// cards; 4,350 cabinets drawn, 435 a port.
TEST_F(LargeWallOnSimulator, PastTheImagesLimitIsRefusedBeforeTheSenderIsAsked) {
    SMessages messages;
    m_host->OpenStartProject();
    ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulated sender was not found";
    ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
    CSender* s = GetProjectData()->GetSender(0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetPortCount(), 10);
    for (int port = 0; port < 10; ++port) {
        CTileSet* set = s->GetPort(port)->m_portProject.GetTileSet();
        set->DeleteAllTiles();
        for (int k = 0; k < 435; ++k) {
            auto* t = new CTile;
            t->SetSenderId(s->GetId());
            t->SetPortIndex(port);
            t->SetWidth(4);
            t->SetHeight(4);
            t->SetX((k % 29) * 4);
            t->SetY(port * 64 + (k / 29) * 4);
            set->AddTile(t);
            t->SetConnectionIndex(k, set);
        }
    }
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    messages.Take();
    const size_t before = m_sim->Requests();
    EXPECT_EQ(
        PressOnSidePanel(messages, true).join(" | ").toStdString(),
        Tr("QObject",
           "连接关系的数据不能超过65535字节，按当前的主控和输出口最多可保存%1张接收卡，当前有%"
           "2张。连接关系未保存。")
            .arg(4342)
            .arg(4350)
            .toStdString());
    EXPECT_EQ(m_sim->Requests(), before) << "the save asked the sender";
}

}  // namespace
