// The receiver parameter save dialog: the types of the range with their
// gamma, the cards each range writes, and the refusals.
#include <QDoubleSpinBox>
#include <QMenu>
#include <QSlider>

#include "CabinetFixture.h"
#include "Devlogic.h"
#include "ConstantData.h"
#include "ResultCode.h"
#include "DevlogicGlobal.h"
#include "DemoReceiverData.h"
#include "HWParamReceiver.h"
#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "ProductDirectorySet.h"
#include "SaveRcvParameterDlg.h"

namespace layouttest {
namespace {

class SaveRcvParameterDlgTest : public CCabinetFixture {
protected:
    void SetUp() override {
        CCabinetFixture::SetUp();
        pathA = AddFile("A.rcvp", "type a");
        pathB = AddFile("B.rcvp", "type b");
        Set().LoadProductInfo();
        a = CConstantData::GetMD5FromFile(pathA);
        b = CConstantData::GetMD5FromFile(pathB);
        s = AddSender(2);
    }
    QString Msg(const char* text) { return Tr("CSaveRcvParameterDlg", text); }
    void Cabinet(int port, const SMD5& type, int connection, bool selected = false) {
        AddTile(s, port, connection * 10, 0, 10, 10, selected, connection)->SetType(type);
    }
    QString pathA, pathB;
    SMD5 a, b;
    CSender* s = nullptr;
};

TEST_F(SaveRcvParameterDlgTest, TypesOfTheRangeWithTheirGamma) {
    Cabinet(0, a, 0);
    Cabinet(0, b, 1);
    Cabinet(1, b, 0);
    rcv.customGamma.insert(pathB);
    rcv.fileGamma.insert(pathA, 2.2f);
    Project().AddRcvParamGamma(b, 3.0f);
    CSaveRcvParameterDlg dlg(QString(), nullptr, enSendCurSender);
    EXPECT_EQ(dlg.windowTitle(), Msg("保存箱体参数"));
    EXPECT_EQ(dlg.Types(), QList<SMD5>({a, b}));
    EXPECT_EQ(dlg.Gammas(), QList<float>({2.2f, 3.0f}));
    EXPECT_EQ(dlg.size(), QSize(420, 190));
    EXPECT_EQ(dlg.TypeButton()->text(), "A");
    EXPECT_EQ(dlg.Slider()->value(), 22);
    // A custom gamma table: the notice, no gamma controls, 210 high.
    dlg.SetCurrentIndex(1);
    EXPECT_FALSE(dlg.Notice()->isHidden());
    EXPECT_FALSE(dlg.Slider()->isEnabled());
    EXPECT_EQ(dlg.size(), QSize(420, 210));
    dlg.SetCurrentIndex(0);
    EXPECT_EQ(dlg.size(), QSize(420, 190));
    // The slider and the spin box follow each other; the project keeps it.
    dlg.Slider()->setValue(25);
    EXPECT_DOUBLE_EQ(dlg.SpinBox()->value(), 2.5);
    float kept = 0;
    EXPECT_EQ(Project().GetRcvParamGamma(a, &kept), 0u);
    EXPECT_FLOAT_EQ(kept, 2.5f);
    dlg.SpinBox()->setValue(3.3);
    EXPECT_EQ(dlg.Slider()->value(), 33);
}

TEST_F(SaveRcvParameterDlgTest, APortOfTwoTypesWritesOnlyTheChosenCards) {
    Cabinet(0, a, 0);
    Cabinet(0, b, 1);
    Cabinet(0, a, 2);
    CSaveRcvParameterDlg dlg(QString(), nullptr, enSendCurPort);
    dlg.ButtonClicked(0);
    ASSERT_EQ(rcv.writes.size(), 1);
    EXPECT_EQ(rcv.writes[0].path, pathA);
    EXPECT_EQ(rcv.writes[0].sender, 0);
    EXPECT_EQ(rcv.writes[0].port, 0);
    EXPECT_EQ(rcv.writes[0].receivers, QList<int>({0, 2}));
    EXPECT_FLOAT_EQ(rcv.writes[0].gamma, 2.8f);
    EXPECT_EQ(shown, QStringList{Msg("保存成功。")});
}

TEST_F(SaveRcvParameterDlgTest, AUniformPortIsWrittenWhole) {
    Cabinet(0, b, 0);
    Cabinet(0, b, 1);
    CSaveRcvParameterDlg dlg(QString(), nullptr, enSendCurPort);
    rcv.writeResult = 0x80000008;
    dlg.ButtonClicked(0);
    ASSERT_EQ(rcv.writes.size(), 1);
    EXPECT_EQ(rcv.writes[0].path, pathB);
    EXPECT_EQ(rcv.writes[0].receivers, QList<int>{-1});
    EXPECT_EQ(shown, QStringList{Msg("保存失败。")});
}

TEST_F(SaveRcvParameterDlgTest, CabinetsWithoutTheirCardsAreAMismatch) {
    Cabinet(0, a, 0, true);
    Cabinet(0, a, 1, true);
    rcv.missingCards.insert(1);
    for (ESendTileRange range : {enSendSelected, enSendCurPort, enSendCurSender, enSendAllSender}) {
        shown.clear();
        CSaveRcvParameterDlg dlg(QString(), nullptr, range);
        dlg.ButtonClicked(0);
        EXPECT_EQ(shown, QStringList{Msg("工程数据与连接关系不一致，无法保存箱体参数。")}) << range;
    }
    EXPECT_TRUE(rcv.writes.isEmpty());
}

TEST_F(SaveRcvParameterDlgTest, SelectedCabinetsAndWholeSenders) {
    Cabinet(0, a, 0, true);
    Cabinet(0, a, 1);
    Cabinet(0, a, 2, true);
    {
        CSaveRcvParameterDlg dlg(QString(), nullptr, enSendSelected);
        dlg.ButtonClicked(0);
    }
    ASSERT_EQ(rcv.writes.size(), 1);
    EXPECT_EQ(rcv.writes[0].receivers, QList<int>({0, 2}));
    // One type on every port: asked, and Yes writes the whole sender.
    rcv.writes.clear();
    shown.clear();
    answers = {CMB_Yes};
    {
        CSaveRcvParameterDlg dlg(QString(), nullptr, enSendCurSender);
        dlg.ButtonClicked(0);
    }
    EXPECT_EQ(shown,
              QStringList({Msg("该主控下所有输出口连接的箱体型号是否一致？"), Msg("保存成功。")}));
    ASSERT_EQ(rcv.writes.size(), 1);
    EXPECT_EQ(rcv.writes[0].port, 0xFFFF);
    EXPECT_TRUE(rcv.writes[0].receivers.isEmpty());
    // Cancel writes nothing and says nothing more.
    rcv.writes.clear();
    shown.clear();
    answers = {CMB_Cancel};
    CSaveRcvParameterDlg dlg(QString(), nullptr, enSendAllSender);
    dlg.ButtonClicked(0);
    EXPECT_EQ(shown, QStringList{Msg("所有主控下所有输出口连接的箱体型号是否一致？")});
    EXPECT_TRUE(rcv.writes.isEmpty());
}

}  // namespace
}  // namespace layouttest

namespace layouttest {
namespace {

// In demo mode the write reaches the receiver logic, which sends nothing
// and answers success; the dialog reports it.
TEST_F(SaveRcvParameterDlgTest, DemoModeWritesThroughTheReceiverLogic) {
    Devlogic_Init();
    Project().SetDemoModeEnable(true);
    GetHwSenderLogic()->InitDemoData();
    layout::g_pSenderLogic = GetHwSenderLogic();
    layout::g_pReceiverLogic = GetHwReceiverLogic();
    // A parameter file the demo card takes.
    CHWParamReceiver param;
    param.m_general.SetMaxWidth(10);
    param.m_general.SetMaxHeight(10);
    const QString real = Library() + "Real.rcvp";
    ASSERT_EQ(param.m_general.SaveToFile(real.toLocal8Bit().constData()), RC_OK);
    Set().LoadProductInfo();
    const SMD5 type = CConstantData::GetMD5FromFile(real);
    Cabinet(0, type, 0);
    GetHwReceiverLogic()->DemoAddReceiverInfo(0, 0, QRect(0, 0, 10, 10));
    {
        CSaveRcvParameterDlg dlg(QString(), nullptr, enSendCurPort);
        ASSERT_EQ(dlg.Types(), QList<SMD5>{type});
        dlg.ButtonClicked(0);
    }
    EXPECT_EQ(shown, QStringList{Msg("保存成功。")});
    const SRcvCardRecord* card = g_pDemoReceiverData->GetCardRecord(0, 0, 0);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->basicParams.isEmpty()) << "the demo card keeps what was saved";
    layout::g_pSenderLogic = &sender;
    layout::g_pReceiverLogic = &rcv;
    Devlogic_Release();
}

}  // namespace
}  // namespace layouttest

namespace layouttest {
namespace {

const char* const kRefused = "无法保存，请确保需要保存的接收卡都连接在主输出口下。";

// Cards behind the auxiliary ports (index + port count, or + 20 for one
// port) of the four auxiliary-port models refuse the save; other models
// save.
TEST_F(SaveRcvParameterDlgTest, CardsBehindAuxiliaryPortsRefuseTheSave) {
    Cabinet(0, a, 0);
    Cabinet(1, a, 1);
    struct SCase {
        uint32_t type;
        ESendTileRange range;
        int auxPort;
        bool refused;
    };
    // Sender 0 has 2 ports: its auxiliary indexes are 2 and 3.
    const SCase cases[] = {
        {35, enSendCurPort, 20, true},       {44, enSendSelected, 20, true},
        {59, enSendCurPort, 20, true},       {0x20004, enSendCurPort, 20, true},
        {35, enSendCurPort, 21, false},      {36, enSendCurPort, 20, false},
        {44, enSendCurSender, 3, true},      {59, enSendCurSender, 4, false},
        {0x20004, enSendAllSender, 2, true}, {1, enSendAllSender, 2, false},
        {35, enSendCurSender, 20, false},
    };
    for (const SCase& c : cases) {
        sender.At(0).type = c.type;
        rcv.rcvCounts.clear();
        rcv.rcvCounts.insert(c.auxPort, 1);
        shown.clear();
        rcv.writes.clear();
        answers = {CMB_Yes};
        Tiles(s, 0).GetTile(0)->SetSelected(true, kPage, -1);
        CSaveRcvParameterDlg dlg(QString(), nullptr, c.range);
        dlg.ButtonClicked(0);
        SCOPED_TRACE(QString("type %1 range %2 port %3")
                         .arg(c.type)
                         .arg(int(c.range))
                         .arg(c.auxPort)
                         .toStdString());
        EXPECT_EQ(shown.contains(Msg(kRefused)), c.refused);
        EXPECT_EQ(rcv.writes.isEmpty(), c.refused);
    }
}

// A cabinet of several cards: each card is checked and each is written.
TEST_F(SaveRcvParameterDlgTest, SelectedMultiReceiverCabinetWritesEachCard) {
    CTile* t = AddTile(s, 0, 0, 0, 20, 10, true, 0);
    t->SetType(a);
    t->SetBeMultiRcvsTile(true);
    t->SetMultiRcvsSize(QSize(2, 1));
    t->SetBeginRcvCnnt(5);
    {
        CSaveRcvParameterDlg dlg(QString(), nullptr, enSendSelected);
        dlg.ButtonClicked(0);
    }
    ASSERT_EQ(rcv.writes.size(), 1);
    EXPECT_EQ(rcv.writes[0].receivers, QList<int>({5, 6}));
    EXPECT_EQ(shown, QStringList{Msg("保存成功。")});
    // Its second card missing is a mismatch.
    rcv.writes.clear();
    shown.clear();
    rcv.missingCards.insert(6);
    CSaveRcvParameterDlg dlg(QString(), nullptr, enSendSelected);
    dlg.ButtonClicked(0);
    EXPECT_EQ(shown, QStringList{Msg("工程数据与连接关系不一致，无法保存箱体参数。")});
    EXPECT_TRUE(rcv.writes.isEmpty());
}

// Nothing selected, a port without cabinets, an offline sender: failures.
TEST_F(SaveRcvParameterDlgTest, EmptyRangesAndAnOfflineSenderFail) {
    Cabinet(1, a, 0);
    struct SCase {
        ESendTileRange range;
        int port;
        bool online;
    };
    const SCase cases[] = {
        {enSendSelected, 1, true}, {enSendCurPort, 0, true}, {enSendCurSender, 1, false}};
    for (const SCase& c : cases) {
        s->SetRecentPortIndex(c.port);
        sender.At(0).online = c.online;
        shown.clear();
        answers = {CMB_Yes};
        CSaveRcvParameterDlg dlg(QString(), nullptr, c.range);
        dlg.ButtonClicked(0);
        EXPECT_EQ(shown, QStringList{Msg("保存失败。")}) << c.range;
    }
    EXPECT_TRUE(rcv.writes.isEmpty());
}

// A port with cards on the sender but no cabinets in the project.
TEST_F(SaveRcvParameterDlgTest, CardsOnAPortWithoutCabinetsAreAMismatch) {
    Cabinet(0, a, 0);
    sender.At(0).rcvPorts = {1};
    for (ESendTileRange range : {enSendCurSender, enSendAllSender}) {
        shown.clear();
        CSaveRcvParameterDlg dlg(QString(), nullptr, range);
        dlg.ButtonClicked(0);
        EXPECT_EQ(shown, QStringList{Msg("工程数据与连接关系不一致，无法保存箱体参数。")}) << range;
    }
    EXPECT_TRUE(rcv.writes.isEmpty());
}

// The port scan ends at the first change of type: a missing card behind a
// later cabinet is no mismatch.
TEST_F(SaveRcvParameterDlgTest, ScanEndsAtTheFirstChangeOfType) {
    Cabinet(0, a, 0);
    Cabinet(0, b, 1);
    Cabinet(0, a, 2);
    rcv.missingCards.insert(2);
    for (ESendTileRange range : {enSendCurPort, enSendAllSender}) {
        rcv.writes.clear();
        CSaveRcvParameterDlg dlg(QString(), nullptr, range);
        dlg.ButtonClicked(0);
        ASSERT_EQ(rcv.writes.size(), 1) << range;
        EXPECT_EQ(rcv.writes[0].receivers, QList<int>({0, 2})) << range;
    }
}

// A sender of two types is written port by port; a failing whole-port
// write reports failure, a failing card list passes its own code on, and
// "no chip library" is told by the receiver logic, not here.
TEST_F(SaveRcvParameterDlgTest, CurrentSenderPortByPort) {
    Cabinet(0, a, 0);
    Cabinet(1, b, 0);
    {
        CSaveRcvParameterDlg dlg(QString(), nullptr, enSendCurSender);
        dlg.ButtonClicked(0);
    }
    ASSERT_EQ(rcv.writes.size(), 1);
    EXPECT_EQ(rcv.writes[0].path, pathA);
    EXPECT_EQ(rcv.writes[0].sender, 0);
    EXPECT_EQ(rcv.writes[0].port, 0);
    EXPECT_EQ(rcv.writes[0].receivers, QList<int>{-1});
    EXPECT_EQ(shown, QStringList{Msg("保存成功。")});
    rcv.writeResult = 0xE0830003;
    shown.clear();
    {
        CSaveRcvParameterDlg dlg(QString(), nullptr, enSendCurSender);
        dlg.ButtonClicked(0);
    }
    EXPECT_EQ(shown, QStringList{Msg("保存失败。")});
    Cabinet(0, b, 1);
    shown.clear();
    rcv.writes.clear();
    CSaveRcvParameterDlg dlg(QString(), nullptr, enSendCurSender);
    dlg.ButtonClicked(0);
    ASSERT_EQ(rcv.writes.size(), 1);
    EXPECT_EQ(rcv.writes[0].receivers, QList<int>{0});
    EXPECT_TRUE(shown.isEmpty());
}

// All senders of two types: a uniform sender of the chosen type whole, a
// mixed one port by port, other ports and senders skipped.
TEST_F(SaveRcvParameterDlgTest, AllSendersSenderBySender) {
    Cabinet(0, a, 0);
    Cabinet(1, a, 1);
    CSender* s1 = AddSender(3);
    AddTile(s1, 0, 0, 0, 10, 10, false, 0)->SetType(a);
    AddTile(s1, 0, 10, 0, 10, 10, false, 1)->SetType(b);
    AddTile(s1, 1, 0, 0, 10, 10, false, 0)->SetType(b);
    AddTile(s1, 2, 0, 0, 10, 10, false, 0)->SetType(a);
    CSender* s2 = AddSender(1);
    AddTile(s2, 0, 0, 0, 10, 10, false, 0)->SetType(b);
    CSaveRcvParameterDlg dlg(QString(), nullptr, enSendAllSender);
    ASSERT_EQ(dlg.Types(), QList<SMD5>({a, b}));
    dlg.ButtonClicked(0);
    EXPECT_EQ(shown, QStringList{Msg("保存成功。")});
    ASSERT_EQ(rcv.writes.size(), 3);
    EXPECT_EQ(rcv.writes[0].sender, 0);
    EXPECT_EQ(rcv.writes[0].port, -1);
    EXPECT_TRUE(rcv.writes[0].receivers.isEmpty());
    EXPECT_EQ(rcv.writes[1].sender, 1);
    EXPECT_EQ(rcv.writes[1].port, 0);
    EXPECT_EQ(rcv.writes[1].receivers, QList<int>{0});
    EXPECT_EQ(rcv.writes[2].sender, 1);
    EXPECT_EQ(rcv.writes[2].port, 2);
    EXPECT_EQ(rcv.writes[2].receivers, QList<int>{-1});
    for (const auto& w : rcv.writes) EXPECT_EQ(w.path, pathA);
}

// One type everywhere, Yes: one write of that type's file to every card.
TEST_F(SaveRcvParameterDlgTest, AllSendersOfOneTypeInOneWrite) {
    Cabinet(0, b, 0);
    CSender* s1 = AddSender(1);
    AddTile(s1, 0, 0, 0, 10, 10, false, 0)->SetType(b);
    answers = {CMB_Yes};
    CSaveRcvParameterDlg dlg(QString("other.rcvp"), nullptr, enSendAllSender);
    dlg.Slider()->setValue(24);
    dlg.ButtonClicked(0);
    ASSERT_EQ(rcv.writes.size(), 1);
    EXPECT_EQ(rcv.writes[0].path, pathB);
    EXPECT_EQ(rcv.writes[0].sender, -1);
    EXPECT_EQ(rcv.writes[0].port, -1);
    EXPECT_FLOAT_EQ(rcv.writes[0].gamma, 2.4f);
}

// One write to every sender whose writes went out and one of which did
// not answer after them: that sender is named, the save not called done.
TEST_F(SaveRcvParameterDlgTest, AnUnconfirmedWriteNamesTheSenderThatDidNotAnswer) {
    Cabinet(0, b, 0);
    CSender* s1 = AddSender(1);
    AddTile(s1, 0, 0, 0, 10, 10, false, 0)->SetType(b);
    answers = {CMB_Yes};
    rcv.writeResult = RC_SAVE_UNCONFIRMED;
    rcv.unconfirmed = 1;
    CSaveRcvParameterDlg dlg(QString("other.rcvp"), nullptr, enSendAllSender);
    dlg.ButtonClicked(0);
    ASSERT_EQ(rcv.writes.size(), 1);
    EXPECT_EQ(rcv.writes[0].sender, -1);
    EXPECT_EQ(shown, QStringList({Msg("所有主控下所有输出口连接的箱体型号是否一致？"),
                                  Msg("写入后主控%1没有应答，无法确认已保存。").arg(2)}));
}

// A type the library does not know stays listed at 2.8 without a menu
// entry; the types after it still take their gamma.
TEST_F(SaveRcvParameterDlgTest, ATypeOutsideTheLibraryGetsNoMenuEntry) {
    SMD5 unknown('z');
    Cabinet(0, unknown, 0);
    Cabinet(0, a, 1);
    rcv.customGamma.insert(pathA);
    Project().AddRcvParamGamma(a, 2.2f);
    CSaveRcvParameterDlg dlg(QString(), nullptr, enSendCurPort);
    EXPECT_EQ(dlg.Types(), QList<SMD5>({unknown, a}));
    EXPECT_EQ(dlg.Gammas(), QList<float>({2.8f, 2.2f}));
    EXPECT_TRUE(dlg.Notice()->isHidden());
    ASSERT_TRUE(dlg.TypeButton()->menu());
    const QList<QAction*> entries = dlg.TypeButton()->menu()->actions();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), "A");
    entries[0]->trigger();
    EXPECT_EQ(dlg.CurrentIndex(), 1);
    EXPECT_FALSE(dlg.Notice()->isHidden());
}

}  // namespace
}  // namespace layouttest
