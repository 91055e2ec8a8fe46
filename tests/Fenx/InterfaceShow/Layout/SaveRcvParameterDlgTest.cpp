// The receiver parameter save dialog: the types of the range with their
// gamma, the cards each range writes, and the refusals.
#include <QDoubleSpinBox>
#include <QSlider>

#include "CabinetFixture.h"
#include "Devlogic.h"
#include "ConstantData.h"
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
    Cabinet(0, a, 0);
    GetHwReceiverLogic()->DemoAddReceiverInfo(0, 0, QRect(0, 0, 10, 10));
    {
        CSaveRcvParameterDlg dlg(QString(), nullptr, enSendCurPort);
        ASSERT_EQ(dlg.Types(), QList<SMD5>{a});
        dlg.ButtonClicked(0);
    }
    EXPECT_EQ(shown, QStringList{Msg("保存成功。")});
    layout::g_pSenderLogic = &sender;
    layout::g_pReceiverLogic = &rcv;
    Devlogic_Release();
}

}  // namespace
}  // namespace layouttest
