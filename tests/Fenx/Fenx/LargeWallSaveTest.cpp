// A large wall on the demo Verrandel PRO, whose ports each have a fixed
// backup port, saved with the layout page's "Save connection": past what
// the cards' layout holds it is refused before anything is written, the
// limit said; within it every cabinet comes back with "Read back
// connection".
#include "WholeProgram.h"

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

}  // namespace
