// The stereo 3D page offscreen: the delay in 8 ns ticks both ways, each
// delay change sent at once, the window limit that keeps 3D off, and the
// right-eye menus with their 4K budget.
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "3DWidget.h"
#include "ControlFixture.h"
#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "Sender.h"

using namespace controltest;

namespace {

SFakeInput Input(int type, const QString& name) {
    SFakeInput in;
    in.pos.sourceType = type;
    in.type = name;
    return in;
}

class Stereo3D : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        AnswerBoxesAndFileDialogs();
        project = AddSender();
        MakeTree();
        SelectSenders({0});
        feedstage.inputs[0] = {Input(32, "DP"), Input(33, "HDMI"), Input(5, "DVI"),
                               Input(37, "IP")};
        feedstage.layers = 2;
        feedstage.maxLayers = 8;
        feedstage.newMainBoard << 0;
    }
    void Store(const Sender3D& r) { ASSERT_TRUE(project->Set3D(r)); }
    C3DWidget* Make() {
        parent->show();
        page = new C3DWidget(parent.get());
        page->show();
        page->RefreshWindow();
        return page;
    }
    QStringList Entries(int k) const {
        QStringList out;
        for (QAction* a : page->RightBox(k)->menu()->actions()) out << a->text();
        return out;
    }
    CSender* project = nullptr;
    C3DWidget* page = nullptr;
};

TEST_F(Stereo3D, StoredDelayLoadsAsMillisecondsMicrosecondsNanosecondsWithoutSending) {
    Sender3D r;
    r.delayTime = 971000;
    Store(r);
    Make();
    EXPECT_EQ(page->size(), QSize(740, 320));
    EXPECT_EQ(page->DelayBox(0)->value(), 7.0);
    EXPECT_EQ(page->DelayBox(1)->value(), 768.0);
    EXPECT_EQ(page->DelayBox(2)->value(), 0.0);
    EXPECT_EQ(page->DelaySlider(1)->value(), 768);
    EXPECT_TRUE(sender.sent3D.isEmpty());

    // Above 60 ms: 60 ms, and the rest below 1 ms; 125 * 80 + 125 * 3 + 2 ticks.
    r.delayTime = 125000 * 80 + 125 * 3 + 2;
    Store(r);
    page->RefreshWindow();
    EXPECT_EQ(page->DelayBox(0)->value(), 60.0);
    EXPECT_EQ(page->DelayBox(1)->value(), 3.0);
    EXPECT_EQ(page->DelayBox(2)->value(), 16.0);
    EXPECT_TRUE(sender.sent3D.isEmpty());
}

TEST_F(Stereo3D, EveryDelayChangeSendsTheTicksAtOnce) {
    Store(Sender3D());
    Make();
    page->DelayBox(2)->setValue(15);  // 15 ns is one whole tick
    ASSERT_FALSE(sender.sent3D.isEmpty());
    EXPECT_EQ(sender.sent3D.last().delayTime, 1u);
    EXPECT_EQ(page->DelaySlider(2)->value(), 15);

    page->DelaySlider(2)->setValue(0);
    page->DelaySlider(2)->setValue(15);
    EXPECT_EQ(page->DelayBox(2)->value(), 8.0);

    page->DelayBox(0)->setValue(60);
    page->DelayBox(1)->setValue(999);
    page->DelayBox(2)->setValue(992);
    EXPECT_EQ(sender.sent3D.last().delayTime, 7624999u);  // 7500000 + 124875 + 124

    // Dragging sends each step, not only on release.
    sender.sent3D.clear();
    page->DelaySlider(0)->setSliderDown(true);
    page->DelaySlider(0)->setValue(10);
    page->DelaySlider(0)->setValue(11);
    ASSERT_EQ(sender.sent3D.size(), 2);
    EXPECT_EQ(sender.sent3D[0].delayTime, 10u * 125000 + 124875 + 124);
    EXPECT_EQ(sender.sent3D[1].delayTime, 11u * 125000 + 124875 + 124);
    page->DelaySlider(0)->setSliderDown(false);  // release sends once more
    EXPECT_EQ(sender.sent3D.size(), 3);

    page->RightFirst()->setChecked(true);
    EXPECT_TRUE(sender.sent3D.last().bRightFirst);
    EXPECT_EQ(sender.sent3D.last().mode, 0);
}

TEST_F(Stereo3D, OldMainBoardWithTwoLayersKeepsTheSwitchOff) {
    sender.At(0).type = 26;
    feedstage.newMainBoard.clear();
    Store(Sender3D());
    Make();
    EXPECT_TRUE(page->HasError());
    EXPECT_FALSE(page->Warning()->isHidden());
    EXPECT_EQ(page->Warning()->text(), "超过1个输出窗口，不支持3D功能开启。");
    EXPECT_FALSE(page->GetSwitch()->isEnabled());
    sender.sent3D.clear();
    page->Deal3DEnable();  // as a click would
    EXPECT_EQ(boxes, QStringList{"超过1个输出窗口，不支持3D功能开启。"});
    EXPECT_FALSE(page->isBtnOpen());
    EXPECT_FALSE(project->Get3DEnable());
    EXPECT_TRUE(sender.sent3D.isEmpty());

    // One layer is within the limit: the switch goes on and the state is sent.
    feedstage.layers = 1;
    page->RefreshWindow();
    EXPECT_FALSE(page->HasError());
    EXPECT_TRUE(page->Warning()->isHidden());
    page->Deal3DEnable();
    EXPECT_TRUE(page->isBtnOpen());
    EXPECT_TRUE(project->Get3DEnable());
    ASSERT_FALSE(sender.sent3D.isEmpty());
    EXPECT_TRUE(sender.sent3D.last().bEnable3D);
}

TEST_F(Stereo3D, CanvasAboveTheLoadAreaKeepsTheSwitchOff) {
    feedstage.inputs[0] << Input(6, "SDI") << Input(7, "VGA");  // four inputs: limit 2 windows
    project->SetCanvasSize(QSize(2000, 1000));
    sender.loadArea3D = 1999999;
    Store(Sender3D());
    Make();
    ASSERT_FALSE(page->HasError());
    QTest::mouseClick(page->GetSwitch(), Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{"画布的面积不能大于1999999。"});
    EXPECT_FALSE(page->isBtnOpen());
}

// Left eye of picture 1 is a 4K HDMI input, right eye of picture 1 a 4K DP
// input: two 4K signals are in use, so only picture 1 may be offered one.
TEST_F(Stereo3D, TwoFourKSignalsInUseAreOfferedOnlyToAPictureHoldingOne) {
    feedstage.switchCodes = {32, 33, 5, 37};
    feedstage.rates["1,0"] = 1;    // HDMI (33) at 1: 4K
    feedstage.rates["0,0"] = 600;  // DP (32) at 600: 4K
    Sender3D r;
    r.left[0].slotNumber = 1;
    r.left[0].sourceType = 33;
    r.right[0].sourceType = 32;
    r.right[1].sourceType = 5;
    Store(r);
    Make();
    EXPECT_EQ(page->Sum4K(), 2);
    EXPECT_EQ(Entries(0), (QStringList{"无信号", "DP", "HDMI", "DVI"}));
    EXPECT_EQ(Entries(1), (QStringList{"无信号", "DVI"}));
    EXPECT_EQ(page->RightBox(0)->text(), "DP");
    EXPECT_EQ(page->RightBox(1)->text(), "DVI");
    EXPECT_FALSE(page->RightBox(1)->isHidden());
    EXPECT_TRUE(page->RightBox(2)->isHidden());

    // Picture 1 drops its 4K input: one 4K left, so both pictures are offered them.
    sender.sent3D.clear();
    page->RightBox(0)->menu()->actions().at(3)->trigger();
    EXPECT_EQ(page->RightEye(0).sourceType, 5);
    EXPECT_TRUE(feedstage.calls.contains("SetIsNewLayer(0,0,0)"));
    EXPECT_EQ(Entries(1), (QStringList{"无信号", "DP", "HDMI", "DVI"}));
    ASSERT_EQ(sender.sent3D.size(), 1);
    EXPECT_EQ(sender.sent3D[0].rightEyeInputNumber[0].sourceType, 5);
}

// Three 4K signals stored: the first picture built loses its 4K input, after
// which the other one holds one of two and keeps it.
TEST_F(Stereo3D, ThreeFourKSignalsAreOfferedToNoPicture) {
    feedstage.layers = 3;
    feedstage.switchCodes = {32, 33, 5, 37};
    feedstage.rates["1,0"] = 1;    // HDMI (33) at 1: 4K
    feedstage.rates["0,0"] = 600;  // DP (32) at 600: 4K
    Sender3D r;
    r.left[0].slotNumber = 1;
    r.left[0].sourceType = 33;
    r.right[0].sourceType = 32;
    r.right[1].sourceType = 32;
    Store(r);
    Make();
    EXPECT_EQ(Entries(0), (QStringList{"无信号", "DVI"}));
    EXPECT_EQ(page->RightBox(0)->text(), "无信号");
    EXPECT_EQ(Entries(1), (QStringList{"无信号", "DP", "HDMI", "DVI"}));
    EXPECT_EQ(page->RightBox(1)->text(), "DP");
    EXPECT_EQ(page->Sum4K(), 2);
}

// A right eye on a single-input board that also feeds the first valid layer
// falls back to no signal, unless exactly one layer is valid.
TEST_F(Stereo3D, RightEyeOnASingleInputBoardFeedingTheFirstLayer) {
    sender.subBoards[0] = {1};
    feedstage.switchCodes = {33, 5};
    feedstage.allCodes = {33, 5};
    Sender3D r;
    r.left[0].sourceType = 5;
    r.right[0].sourceType = 5;
    r.right[1].sourceType = 33;
    Store(r);
    // Otherwise the board is full once its inputs are used as often as it has them.
    const struct {
        QList<int> board, valid;
        QString shown;
    } cases[] = {{{5}, {5, 33}, "无信号"},
                 {{5}, {5}, "DVI"},
                 {{5, 7}, {33, 5}, "DVI"},
                 {{5, 7}, {33, 5, 7}, "无信号"}};
    for (const auto& k : cases) {
        sender.subBoardSignals[0] = {k.board};
        feedstage.validCodes = k.valid;
        delete page;
        Make();
        EXPECT_EQ(page->RightBox(0)->text(), k.shown) << k.board.size() << "/" << k.valid.size();
    }
}

TEST_F(Stereo3D, LeftEyeOfTypeThirtySevenDisablesEverything) {
    Sender3D r;
    r.left[1].sourceType = 37;
    Store(r);
    Make();
    EXPECT_FALSE(page->GetSwitch()->isEnabled());
    EXPECT_FALSE(page->DelaySlider(0)->isEnabled());
    EXPECT_FALSE(page->RightBox(0)->isEnabled());
    EXPECT_TRUE(page->RightBox(0)->isHidden());
    EXPECT_TRUE(page->Placement(0)->isHidden());
}

TEST_F(Stereo3D, OneInputForBothEyesShowsThePlacementControls) {
    feedstage.layers = 1;
    feedstage.validCodes = {5};
    feedstage.allCodes = {5, 33};
    Sender3D r;
    r.left[0].sourceType = 5;
    r.right[0].sourceType = 5;
    r.mode = 1;
    Store(r);
    Make();
    EXPECT_EQ(page->RightBox(0)->text(), "DVI");
    EXPECT_FALSE(page->Placement(2)->isHidden());
    EXPECT_FALSE(page->XBox()->isHidden());
    EXPECT_TRUE(page->Placement(1)->isChecked());
    EXPECT_FALSE(page->XBox()->isEnabled());
    QTest::mouseClick(page->GetSwitch(), Qt::LeftButton);
    page->Placement(2)->click();
    EXPECT_TRUE(page->XBox()->isEnabled());
    EXPECT_EQ(sender.sent3D.last().mode, 255);
    page->XBox()->setValue(1234);
    EXPECT_EQ(sender.sent3D.last().xOffset, 1234);
}

}  // namespace
