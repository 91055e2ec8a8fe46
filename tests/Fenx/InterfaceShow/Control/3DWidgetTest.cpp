// The stereo 3D page offscreen: the delay in 8 ns ticks both ways, each
// delay change sent at once, the window limit that keeps 3D off, and the
// right-eye menus with their 4K budget.
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "3DWidget.h"
#include "ConfigData.h"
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

// Without a project sender nothing is loaded: the page keeps its starting
// state, 7 ms 768 us 0 ns with the left eye first, and its ranges.
TEST_F(Stereo3D, PageWithoutProjectSenderKeepsItsStartingState) {
    Project().DeleteSender(project->GetId());
    project = nullptr;
    ASSERT_EQ(Project().GetSender(0), nullptr);
    Make();
    const double start[3] = {7, 768, 0};
    const int max[3] = {60, 999, 992};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(page->DelayBox(k)->value(), start[k]) << k;
        EXPECT_EQ(page->DelaySlider(k)->value(), int(start[k])) << k;
        EXPECT_EQ(page->DelaySlider(k)->maximum(), max[k]) << k;
        EXPECT_EQ(page->DelayBox(k)->GetMax(), double(max[k])) << k;
    }
    EXPECT_EQ(page->DelaySlider(2)->singleStep(), 8);
    EXPECT_EQ(page->DelaySlider(2)->pageStep(), 8);
    EXPECT_EQ(page->DelayBox(2)->singleStep(), 8.0);
    EXPECT_TRUE(page->LeftFirst()->isChecked());
    EXPECT_FALSE(page->RightFirst()->isChecked());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(page->Placement(k)->isHidden()) << k;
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

// The window limit: the input count halved (4 above 8), after the input
// boards' fit for the models that have one; one window for the Yallorin and
// the Lorvenne Pro; no layer at all is refused too.
TEST_F(Stereo3D, ErrorTextFollowsTheWindowLimitOfTheModel) {
    const QString over = "超过%1个输出窗口，不支持3D功能设置。";
    const struct {
        uint32_t type;
        bool newBoard;
        int inputs, fitted, layers;
        QString text;
    } cases[] = {
        {46, false, 4, -1, 2, ""},  // 4 / 2 = 2 windows
        {46, false, 4, -1, 3, over.arg(2)},
        {46, false, 10, -1, 4, ""},  // above 8: 4 windows
        {46, false, 10, -1, 5, over.arg(4)},
        {46, false, 4, -1, 0, "当前主控窗口数量为0，无法进行3D功能设置。"},
        {0x20017, false, 4, -1, 2, over.arg(1)},
        {0x2001C, false, 4, -1, 2, over.arg(1)},
        {0x2001C, false, 4, -1, 1, ""},
        {35, false, 4, 2, 2, over.arg(1)},  // the fitted boards carry 2 inputs
        {68, false, 4, 2, 2, over.arg(1)},
        {26, true, 4, 2, 2, over.arg(1)},  // new main board: the window rule
        {26, false, 4, -1, 1, ""},         // old main board, one layer
        {5, false, 4, 2, 2, ""},           // no fit for other models
    };
    Store(Sender3D());
    Make();
    for (const auto& k : cases) {
        sender.At(0).type = k.type;
        feedstage.newMainBoard.clear();
        if (k.newBoard) feedstage.newMainBoard << 0;
        feedstage.inputs[0].clear();
        for (int i = 0; i < k.inputs; ++i) feedstage.inputs[0] << Input(5, "DVI");
        feedstage.fittedInputs = k.fitted;
        feedstage.layers = k.layers;
        EXPECT_EQ(page->GetErrorText(), k.text) << k.type << "/" << k.inputs << "/" << k.layers;
        page->RefreshWindow();
        EXPECT_EQ(page->HasError(), !k.text.isEmpty()) << k.type;
        EXPECT_EQ(page->Warning()->isHidden(), k.text.isEmpty()) << k.type;
    }
}

// Pictures: the maximum layer count while the device has 3D on, else half
// of it; a row shows while below both the pictures and the layers. The
// Lorvenne and the Mystrel show no rows, and with one layer the placement.
TEST_F(Stereo3D, RowsFollowThePicturesAndTheLayers) {
    Store(Sender3D());
    feedstage.maxLayers = 2;
    feedstage.layers = 2;
    Make();
    EXPECT_EQ(page->PictureCount(), 1);
    auto shown = [this] {
        QList<bool> out;
        for (int k = 0; k < 4; ++k) out << !page->RightBox(k)->isHidden();
        return out;
    };
    EXPECT_EQ(shown(), (QList<bool>{true, false, false, false}));
    sender.threeD[0] = true;
    page->RefreshWindow();
    EXPECT_EQ(page->PictureCount(), 2);
    EXPECT_EQ(shown(), (QList<bool>{true, true, false, false}));
    EXPECT_FALSE(page->LeftBox(1)->isHidden());
    EXPECT_FALSE(page->PictureLabel(1)->isHidden());
    // A device whose 3D state cannot be read counts as off.
    sender.threeDReadable = false;
    page->RefreshWindow();
    EXPECT_EQ(page->PictureCount(), 1);

    auto header = [this](const QString& text) {
        for (CCustomLabel* l : page->findChildren<CCustomLabel*>())
            if (l->text() == text) return l;
        return static_cast<CCustomLabel*>(nullptr);
    };
    ASSERT_TRUE(header("左眼") && header("右眼"));
    EXPECT_FALSE(header("左眼")->isHidden());
    feedstage.layers = 1;
    for (uint32_t t : {50u, 59u}) {
        sender.At(0).type = t;
        page->RefreshWindow();
        EXPECT_EQ(shown(), (QList<bool>{false, false, false, false})) << t;
        EXPECT_TRUE(header("左眼")->isHidden()) << t;
        EXPECT_TRUE(header("右眼")->isHidden()) << t;
        // One layer: the placement without one input for both eyes.
        EXPECT_FALSE(page->Placement(0)->isHidden()) << t;
        EXPECT_FALSE(page->YBox()->isHidden()) << t;
    }
    sender.At(0).type = 46;
    page->RefreshWindow();
    EXPECT_TRUE(page->Placement(0)->isHidden());
}

// The record's eye-order flag set means left eye first; a placement mode
// other than 0, 1 and 255 keeps the radio checked before.
TEST_F(Stereo3D, EyeOrderPlacementAndOffsetsLoadFromTheRecord) {
    Sender3D r;
    r.bRightFirst = true;
    r.mode = 255;
    r.rightOffsetH = 100;
    r.rightOffsetV = 200;
    Store(r);
    Make();
    EXPECT_TRUE(page->LeftFirst()->isChecked());
    EXPECT_TRUE(page->Placement(2)->isChecked());
    EXPECT_EQ(page->XBox()->value(), 100.0);
    EXPECT_EQ(page->YBox()->value(), 200.0);
    r.bRightFirst = false;
    r.mode = 7;
    Store(r);
    page->RefreshWindow();
    EXPECT_TRUE(page->RightFirst()->isChecked());
    EXPECT_TRUE(page->Placement(2)->isChecked());
    r.mode = 0;
    Store(r);
    page->RefreshWindow();
    EXPECT_TRUE(page->Placement(0)->isChecked());
    EXPECT_TRUE(sender.sent3D.isEmpty()) << "loading sends nothing";
    // A Z sender reports neither: the page says the values are the project's.
    const QString kept = "设备不报告3D放置方式和垂直偏移，显示的是工程中保存的值。";
    for (bool z : {false, true}) {
        sender.senderZ = z;
        page->RefreshWindow();
        for (int k = 0; k < 3; ++k) EXPECT_EQ(page->Placement(k)->toolTip(), z ? kept : "") << k;
    }
}

// A Yallorin in bypass with one layer checks the layer's size, not the
// canvas, against the load area.
TEST_F(Stereo3D, BypassedYallorinWithOneLayerChecksTheLayerSize) {
    sender.At(0).type = 0x20017;
    feedstage.layers = 1;
    project->SetCanvasSize(QSize(2000, 1000));
    sender.loadArea3D = 1999999;
    SHwSenderLayer layer;
    layer.width = 1000;
    layer.height = 1000;
    feedstage.layerInfo[0] = layer;
    Store(Sender3D());
    Make();
    ASSERT_FALSE(page->HasError());
    page->Deal3DEnable();
    EXPECT_EQ(boxes, QStringList{"画布的面积不能大于1999999。"}) << "not in bypass: the canvas";
    EXPECT_FALSE(page->isBtnOpen());
    boxes.clear();
    sender.At(0).bypass = true;
    page->Deal3DEnable();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(page->isBtnOpen());
    // Switching off is never checked.
    sender.At(0).bypass = false;
    page->Deal3DEnable();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(page->isBtnOpen());
    ASSERT_FALSE(sender.sent3D.isEmpty());
    EXPECT_FALSE(sender.sent3D.last().bEnable3D);
}

// On an Ulvestra a new layer's right eye starts on the layer's own input;
// another model, or a layer that is not new, keeps the stored right eye.
TEST_F(Stereo3D, NewUlvestraLayerStartsItsRightEyeOnItsOwnInput) {
    feedstage.switchCodes = {33, 5};
    Sender3D r;
    r.left[0].sourceType = 5;
    r.right[0].sourceType = 33;
    r.left[1].sourceType = 5;
    r.right[1].sourceType = 33;
    Store(r);
    feedstage.newLayers = {0};
    const struct {
        uint32_t type;
        QString first;
    } cases[] = {{0x20009, "DVI"}, {46, "HDMI"}};
    for (const auto& k : cases) {
        sender.At(0).type = k.type;
        delete page;
        Make();
        EXPECT_EQ(page->RightBox(0)->text(), k.first) << k.type;
        EXPECT_EQ(page->RightEye(0).sourceType, k.first == "DVI" ? 5 : 33) << k.type;
        EXPECT_EQ(page->RightBox(1)->text(), "HDMI") << k.type;
    }
}

// Loading enables the controls while 3D is on and the page is not locked;
// the lock disables the switch too.
TEST_F(Stereo3D, ControlsFollowTheSwitchAndTheLock) {
    Store(Sender3D());
    Make();
    EXPECT_TRUE(page->GetSwitch()->isEnabled());
    EXPECT_FALSE(page->DelaySlider(0)->isEnabled());
    EXPECT_FALSE(page->LeftFirst()->isEnabled());
    project->Set3DEnable(true);
    page->RefreshWindow();
    EXPECT_TRUE(page->isBtnOpen());
    EXPECT_TRUE(page->DelaySlider(0)->isEnabled());
    EXPECT_TRUE(page->RightBox(0)->isEnabled());
    EXPECT_FALSE(page->LeftBox(0)->isEnabled());
    GetConfigData()->SetInterfaceReadOnly(GetRuntimeData()->GetCurInterfaceDlg(), true);
    page->RefreshWindow();
    EXPECT_FALSE(page->GetSwitch()->isEnabled());
    EXPECT_FALSE(page->DelaySlider(0)->isEnabled());
    GetConfigData()->SetInterfaceReadOnly(GetRuntimeData()->GetCurInterfaceDlg(), false);
}

}  // namespace
