// The freeze and blackout panel and the brightness panel offscreen: what they
// read back for a selection, their enabled and checked states, and the logic
// calls a user's change makes.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDomDocument>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "ControlFixture.h"
#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "FeedstageWidget.h"
#include "FreezeBlackWidget.h"
#include <QRadioButton>
#include "CustomMessageBox.h"
#include "ColorAdjWidget.h"
#include "RenameDlg.h"
#include <QLineEdit>
#include "LightAdjWidget.h"
#include "PicAdjustWidget.h"
#include "TestModelWidget.h"

using namespace controltest;

namespace {

// Exercises the control page's panels for freeze and blackout, brightness, test patterns, picture
// adjustment, white balance and input source against fakes that log calls as text. A derived
// fixture sets the flags its panel needs, builds the tree and creates the panel. A test then
// stores device values, selects nodes, calls RefreshWindow and checks the widgets, or acts on a
// widget and checks the log. Calls empties the log as it returns it, so tests call it once before
// an action to drop earlier entries. Senders are indexed from 0, and the selected root appears as
// "all" in the calls.
class GeneralPanel : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        for (int i = 0; i < 3; ++i) AddSender();
    }
    // Sender 2 as a video processor of the type with one input of the
    // source type; the tree rebuilt with it and the input selected.
    void SelectInput(uint32_t type, int sourceType) {
        sender.processorV = true;
        sender.At(2).type = type;
        SFakeInput in;
        // From these fields 4, 1 and the source type come back in the input calls: source type 2
        // on sender 2 is logged as (2,4,1,2).
        in.pos = {4, 3, 0, sourceType, 1};
        in.connected = true;
        in.type = "HDMI";
        // Assigning replaces the sender's list, so a second SelectInput in the same test leaves
        // one input and not two.
        feedstage.inputs[2] = {in};
        GetRuntimeData()->SetControlHasSignalNode(true);
        // The processor type, the input and the signal node flag are set before this refresh,
        // because the node looked up next comes from the rebuilt tree.
        tree->RefreshWindow();
        CProcessorTreeWidgetItem* node = Node(EnSignalNode, 0);
        // A failed ASSERT returns from this helper only; the calling test goes on, so its later
        // failures may just follow from this one.
        ASSERT_NE(node, nullptr);
        Select({node});
        ASSERT_GE(GetRuntimeData()->GetSelInputIndex(), 0);
    }
    QStringList Calls() {
        // Sender calls come before input calls whatever order they were made in, so a list mixing
        // both does not show their relative order.
        QStringList out = sender.calls + feedstage.calls;
        sender.calls.clear();
        feedstage.calls.clear();
        return out;
    }
};

// Gives the three senders both features, since the panel hides for a sender that has neither.
class FreezeBlack : public GeneralPanel {
protected:
    void SetUp() override {
        GeneralPanel::SetUp();
        for (int i = 0; i < 3; ++i)
            sender.At(i).flags = {"IsSupportFreeze", "IsSupportBlackScreen"};
        MakeTree();
        panel = new CFreezeBlackWidget(parent.get());
    }
    CFreezeBlackWidget* panel = nullptr;
};

// Sender 0 is frozen and sender 1 is not, while both are blacked out: one switch is mixed and the
// other plainly on.
TEST_F(FreezeBlack, OneFrozenOneFreeIsMixedAndAClickFreezesBoth) {
    Project().GetSender(0)->SetFreezed(true);
    Project().GetSender(0)->SetBlackout(true);
    Project().GetSender(1)->SetBlackout(true);
    SelectSenders({0, 1});
    // Selecting nodes may have asked the host for refreshes; clearing them lets the check below
    // judge the panel's read-back alone.
    host.refreshes.clear();
    panel->RefreshWindow();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->GetTitleLabel()->text(),
              QCoreApplication::translate("CFreezeBlackWidget", "冻结&黑屏"));
    EXPECT_EQ(panel->GetFreeze()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(panel->GetBlackout()->checkState(), Qt::Checked);
    EXPECT_TRUE(panel->GetFreeze()->isEnabled());
    EXPECT_TRUE(Calls().isEmpty()) << "reading back sends nothing";
    EXPECT_TRUE(host.refreshes.isEmpty());
    // A three-state box goes from partial to checked on a click, so the mixed selection is frozen
    // as a whole and 1 is sent to both.
    panel->GetFreeze()->click();
    EXPECT_EQ(Calls(), QStringList{"SetScreenFreeze([0,1],1)"});
    // A user's change asks the host for a refresh with mask 0x400, which reading back did not do.
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x400});
    panel->GetBlackout()->click();
    EXPECT_EQ(Calls(), QStringList{"SetScreenBlackOut([0,1],0)"});
    // An offline sender does not take part in the mixed state.
    sender.At(1).online = false;
    panel->RefreshWindow();
    // With sender 1 offline the frozen sender 0 is the one left to count, so the box is fully
    // checked.
    EXPECT_EQ(panel->GetFreeze()->checkState(), Qt::Checked);
}

// Disagreeing blackouts show the mixed state; from there clicks cycle
// through on, off and mixed, the mixed state sending on.
TEST_F(FreezeBlack, MixedBlackoutCyclesThroughThreeStates) {
    Project().GetSender(1)->SetBlackout(true);
    SelectSenders({0, 1});
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetBlackout()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(panel->GetFreeze()->checkState(), Qt::Unchecked);
    // Qt steps a three-state box from partial to checked, then to unchecked, then to partial
    // again. Both non-zero states send 1, which gives the sequence 1, 0, 1.
    for (int i = 0; i < 3; ++i) panel->GetBlackout()->click();
    EXPECT_EQ(Calls(), (QStringList{"SetScreenBlackOut([0,1],1)", "SetScreenBlackOut([0,1],0)",
                                    "SetScreenBlackOut([0,1],1)"}));
    EXPECT_EQ(panel->GetBlackout()->checkState(), Qt::PartiallyChecked);
}

// The input's title and switches need an online sender in the selection.
TEST_F(FreezeBlack, AnInputOfAnOfflineSenderIsSenderMode) {
    SelectInput(0x2000B, 2);
    sender.At(2).flags << "IsSupportSignalLowDelay";
    panel->RefreshWindow();
    // The input mode has to be seen first; otherwise the sender title checked later could have
    // been there from the start.
    ASSERT_EQ(panel->GetTitleLabel()->text(),
              QCoreApplication::translate("CFreezeBlackWidget", "其他"));
    // The selection stays on the input; losing its sender's connection is enough to bring back the
    // freeze and blackout view, disabled.
    sender.At(2).online = false;
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetTitleLabel()->text(),
              QCoreApplication::translate("CFreezeBlackWidget", "冻结&黑屏"));
    EXPECT_FALSE(panel->GetFreeze()->isHidden());
    EXPECT_TRUE(panel->GetLowLatency()->isHidden());
    EXPECT_FALSE(panel->isEnabled());
}

// With the root selected a click is sent once for all senders and not once per sender.
TEST_F(FreezeBlack, TheRootGoesToAllSenders) {
    Select({Node(EnAllProcessorNode, 0)});
    panel->RefreshWindow();
    panel->GetBlackout()->click();
    EXPECT_EQ(Calls(), QStringList{"SetScreenBlackOut(all,1)"});
}

// Three separate reasons are tried in turn on one sender: no connection, a locked page and missing
// features. The first two disable the controls, the last hides the panel.
TEST_F(FreezeBlack, DisabledWithoutAnOnlineSenderOrOnALockedPage) {
    sender.At(0).online = false;
    SelectSenders({0});
    panel->RefreshWindow();
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_FALSE(panel->GetFreeze()->isEnabled());
    sender.At(0).online = true;
    panel->RefreshWindow();
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_TRUE(panel->GetFreeze()->isEnabled());
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, true);
    panel->RefreshWindow();
    EXPECT_FALSE(panel->GetFreeze()->isEnabled());
    EXPECT_FALSE(panel->GetBlackout()->isEnabled());
    // The lock is undone before the next check, so that hiding is tested on an unlocked page.
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, false);
    // A sender without freeze and blackout hides the panel.
    sender.At(0).flags.clear();
    panel->RefreshWindow();
    EXPECT_TRUE(panel->isHidden());
}

// An input swaps the two sender switches for low latency and range, whose states are fetched from
// the input at each refresh.
TEST_F(FreezeBlack, AnInputShowsItsLowLatencyAndRange) {
    SelectInput(0x2000B, 2);
    sender.At(2).flags << "IsSupportSignalLowDelay"
                       << "IsSupportReduceToFull";
    feedstage.inputRange = true;
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetTitleLabel()->text(),
              QCoreApplication::translate("CFreezeBlackWidget", "其他"));
    EXPECT_TRUE(panel->GetFreeze()->isHidden());
    EXPECT_TRUE(panel->GetBlackout()->isHidden());
    EXPECT_FALSE(panel->GetLowLatency()->isHidden());
    EXPECT_FALSE(panel->GetRange()->isHidden());
    EXPECT_FALSE(panel->GetLowLatency()->isChecked());
    EXPECT_TRUE(panel->GetRange()->isChecked());
    // The read-back logs two queries; taking them here leaves the next list with nothing but the
    // clicks' sends.
    EXPECT_EQ(Calls(), (QStringList{"GetInputLowDelay(2,4,1,2)", "GetInputRange(2,4,1,2)"}));
    panel->GetLowLatency()->click();
    panel->GetRange()->click();
    // Low latency was off and goes to 1; the range was on and goes to 0.
    EXPECT_EQ(Calls(), (QStringList{"SetInputLowDelay(2,4,1,2,1)", "SetInputRange(2,4,1,2,0)"}));
    // The refresh log still holds what the selection caused, so the check is that the newest
    // entry, if there is one, is not the 0x400 a freeze click leaves.
    EXPECT_TRUE(host.Masks().isEmpty() || host.Masks().last() != 0x400u) << "no follow-up";
}

TEST_F(FreezeBlack, AnInputWithNothingToShowHidesThePanel) {
    // A Lorvenne Pro's or Yallorin's input: no low latency of its own; no
    // range for type 16.
    for (uint32_t type : {0x2001Cu, 0x20017u}) {
        SCOPED_TRACE(type);
        // The input is selected anew for each type, which also rebuilds the tree with that type on
        // sender 2.
        SelectInput(type, 16);
        sender.At(2).flags << "IsSupportSignalLowDelay"
                           << "IsSupportReduceToFull";
        panel->RefreshWindow();
        EXPECT_TRUE(panel->GetLowLatency()->isHidden());
        EXPECT_TRUE(panel->GetRange()->isHidden());
        // Both flags are set, yet neither switch applies to these inputs; a panel with nothing to
        // show hides itself.
        EXPECT_TRUE(panel->isHidden());
    }
}

// The models whose inputs have no low latency of their own, whatever the
// sender answers; the range switch keeps the panel shown.
TEST_F(FreezeBlack, LowLatencyIsLeftOutOnItsModels) {
    const struct {
        uint32_t type;
        bool shown;
    } cases[] = {{0x20009, false}, {0x2000A, false}, {0x20013, false},
                 {0x20017, false}, {0x2001C, false}, {0x2000B, true}};
    // The input is selected on a model that lists inputs; the model then
    // becomes the one tried (the tree lists no inputs for some of them).
    SelectInput(0x2000B, 2);
    sender.At(2).flags << "IsSupportSignalLowDelay"
                       << "IsSupportReduceToFull";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The type is changed beneath the selected input without rebuilding the tree, so the
        // selection survives and the refresh sees the new model.
        sender.At(2).type = c.type;
        panel->RefreshWindow();
        EXPECT_FALSE(panel->isHidden());
        EXPECT_FALSE(panel->GetRange()->isHidden());
        // The range switch stays visible in each case, so a hidden low latency switch comes from
        // the model and not from a hidden panel.
        EXPECT_EQ(!panel->GetLowLatency()->isHidden(), c.shown);
    }
}

// Source type 37 marks a mosaic input: the panel stays in place but is disabled as a whole.
TEST_F(FreezeBlack, AMosaicInputDisablesThePanel) {
    SelectInput(0x2000B, 37);
    sender.At(2).flags << "IsSupportSignalLowDelay";
    panel->RefreshWindow();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_TRUE(panel->GetRange()->isHidden()) << "never for a mosaic input";
}

// Keeps the slider at hand, because most tests here act through it and watch the value box and the
// sends follow.
class LightAdj : public GeneralPanel {
protected:
    void SetUp() override {
        GeneralPanel::SetUp();
        MakeTree();
        panel = new CLightAdjWidget(parent.get());
        slider = panel->GetSlider();
    }
    CLightAdjWidget* panel = nullptr;
    QSlider* slider = nullptr;
};

// Covers the icon from its source to the screen: the attributes written into the SVG, the pixmap
// made from it, and the pixels the panel finally paints.
TEST_F(LightAdj, IconFillAndOpacity) {
    for (auto c : {std::make_pair(57, "0.57"), std::make_pair(0, "0"), std::make_pair(100, "1")}) {
        // 57 / 100 as a float widened to double is about 0.56999999, yet the attribute must read
        // 0.57, so the number is written with few digits.
        const QByteArray svg =
            CLightAdjWidget::changSVG(":/Control/GeneralSet/lightset.svg", QColor(255, 255, 255),
                                      double(float(c.first) / 100.0f));
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(svg));
        const QDomElement path = doc.elementsByTagName("path").at(0).toElement();
        EXPECT_EQ(path.attribute("fill"), "#ffffff");
        EXPECT_EQ(path.attribute("fill-opacity"), c.second) << c.first;
    }
    EXPECT_EQ(CLightAdjWidget::rgb2HexStr(QColor(1, 171, 255)), "#01abff");
    // Every path at any depth, the others untouched.
    QDomDocument doc;
    // The sample has a nested path, a path with no fill, another element and a capitalised Path,
    // so depth, a missing attribute and tag matching are checked together.
    ASSERT_TRUE(doc.setContent(
        QByteArray("<svg><g><path fill='red'/><rect fill='red'/><Path fill='red'/></g><path/>"
                   "</svg>")));
    QDomElement root = doc.documentElement();
    CLightAdjWidget::setSVGProperty(root, "path", "fill", "#000000");
    EXPECT_EQ(doc.elementsByTagName("path").at(0).toElement().attribute("fill"), "#000000");
    EXPECT_EQ(doc.elementsByTagName("path").at(1).toElement().attribute("fill"), "#000000");
    EXPECT_EQ(doc.elementsByTagName("rect").at(0).toElement().attribute("fill"), "red");
    EXPECT_EQ(doc.elementsByTagName("Path").at(0).toElement().attribute("fill"), "red")
        << "the tag is matched case-sensitively";
    // The root itself when it is a path.
    QDomDocument single;
    ASSERT_TRUE(single.setContent(QByteArray("<path fill='red'/>")));
    QDomElement only = single.documentElement();
    // A search among descendants alone would miss this case, since the element passed in is the
    // path to change.
    CLightAdjWidget::setSVGProperty(only, "path", "fill", "#000000");
    EXPECT_EQ(only.attribute("fill"), "#000000");
    // A user change draws the icon at that opacity.
    SelectSenders({0});
    slider->setValue(57);
    const QImage icon = panel->GetIconLabel()->pixmap(Qt::ReturnByValue).toImage();
    const QColor middle = icon.pixelColor(icon.width() / 2, icon.height() / 2);
    // An opacity of 0.57 gives 0.57 * 255 = 145.35; the margin of 3 allows for rounding while
    // drawing.
    EXPECT_NEAR(middle.alpha(), 145, 3);
    EXPECT_EQ(middle.red(), 255);
    // What the label paints: at 0 the icon is gone, the panel's dark
    // background shows through; at 100 it is white.
    auto painted = [&] {
        // Grabbing the panel and not the label includes the background, which is what shows when
        // the icon is fully transparent.
        const QImage shown = panel->grab().toImage();
        const QRect r = panel->GetIconLabel()->geometry();
        int bright = 0;
        // The bottom and right of a QRect lie inside it, so both loops run up to and including
        // them.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(shown.pixel(x, y)) > 200) ++bright;
        return bright;
    };
    slider->setValue(0);
    EXPECT_EQ(painted(), 0);
    slider->setValue(100);
    // A low bound is enough: it tells a white icon from an empty label without fixing its exact
    // shape.
    EXPECT_GT(painted(), 20);
}

// A new panel, before any refresh: full brightness in a 0 to 100 percent
// range, the quick values 25 to 100, the port button hidden.
TEST_F(LightAdj, ANewPanelStartsAtFullBrightness) {
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(panel->GetValueBox()->GetMin(), 0);
    EXPECT_EQ(panel->GetValueBox()->GetMax(), 100);
    EXPECT_EQ(panel->GetValueBox()->value(), 100);
    EXPECT_EQ(panel->GetValueBox()->decimals(), 0);
    EXPECT_EQ(panel->GetValueBox()->suffix(), "%");
    const char* quick[4] = {"25%", "50%", "75%", "100%"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->GetQuickButton(i)->text(), quick[i]) << i;
    EXPECT_EQ(panel->GetResetAction()->text(), "重置");
    EXPECT_TRUE(panel->GetPortButton()->isHidden());
    EXPECT_EQ(panel->GetPortButton()->text(), "输出口亮度调节...");
}

// Dragging from 40 to 60 makes 20 unsaved sends, 41 to 60, and the release repeats 60 with a
// closing 1 to save it.
TEST_F(LightAdj, DragSendsEachStepUnsavedAndTheReleaseSaved) {
    SelectSenders({0, 1});
    // Starting from 40 makes 41 a real change; setting a slider to the value it has emits nothing.
    slider->setValue(40);
    Calls();
    // setSliderDown stands in for the mouse: true marks the start of a drag and false emits the
    // release signal.
    slider->setSliderDown(true);
    for (int v = 41; v <= 60; ++v) slider->setValue(v);
    slider->setSliderDown(false);
    QStringList want;
    for (int v = 41; v <= 60; ++v) want << QString("SetBrightness([0,1],%1,0)").arg(v);
    want << "SetBrightness([0,1],60,1)";
    EXPECT_EQ(Calls(), want);
    EXPECT_EQ(panel->GetValueBox()->value(), 60);
}

// Every move sends, and a failed send is told once: a drag's at its
// release, with the senders it went to and why; the same failure again is
// not told until a send succeeds. The sends are those of a sound link.
TEST_F(LightAdj, AFailedSendIsToldOnceNamingItsSenders) {
    AnswerBoxesAndFileDialogs();
    const QString noAnswer =
        QCoreApplication::translate("CLightAdjWidget", "主控%1没有应答，亮度发送失败。");
    const QString withCode =
        QCoreApplication::translate("CLightAdjWidget", "主控%1亮度发送失败（错误码0x%2）。");
    constexpr uint32_t kNoReply = 0xE0830030u, kSendFailed = 0xE0830022u;
    SelectSenders({0, 1});
    slider->setValue(40);
    Calls();
    // The fake returns this for brightness sends until it is changed, so each step of the drag
    // fails.
    sender.brightnessResult = kNoReply;
    slider->setSliderDown(true);
    for (int v = 41; v <= 60; ++v) slider->setValue(v);
    EXPECT_TRUE(boxes.isEmpty()) << "no box during the drag";
    slider->setSliderDown(false);
    // Users see senders counted from 1, so indexes 0 and 1 are named as 1 and 2; twenty-one failed
    // sends give one message.
    EXPECT_EQ(boxes, QStringList{noAnswer.arg("1, 2")});
    QStringList want;
    for (int v = 41; v <= 60; ++v) want << QString("SetBrightness([0,1],%1,0)").arg(v);
    want << "SetBrightness([0,1],60,1)";
    // The failures hold nothing back: the log equals that of a drag that works.
    EXPECT_EQ(Calls(), want);
    // A step after it fails the same way: told already.
    boxes.clear();
    slider->setValue(61);
    EXPECT_TRUE(boxes.isEmpty());
    // A success says nothing and ends it: the next failure is told, once.
    sender.brightnessResult = 0;
    // This success rearms the message; without it the failure at 63 would stay silent like the one
    // at 61.
    slider->setValue(62);
    EXPECT_TRUE(boxes.isEmpty());
    sender.brightnessResult = kSendFailed;
    slider->setValue(63);
    slider->setValue(64);
    // A code other than the no-answer one uses the second text with the code in capital hex. The
    // box comes from 63; 64 fails the same way and adds none.
    EXPECT_EQ(boxes, QStringList{withCode.arg("1, 2").arg("E0830022")});
    // A drag that failed on its way is told, however it ended.
    boxes.clear();
    sender.brightnessResult = 0;
    slider->setSliderDown(true);
    slider->setValue(65);
    sender.brightnessResult = kNoReply;
    slider->setValue(66);
    sender.brightnessResult = 0;
    // The step at 67 and the saving release both succeed, but the failure at 66 is still reported
    // when the drag ends.
    slider->setValue(67);
    slider->setSliderDown(false);
    EXPECT_EQ(boxes, QStringList{noAnswer.arg("1, 2")});
    // A drag that went well says nothing.
    boxes.clear();
    slider->setSliderDown(true);
    slider->setValue(70);
    slider->setSliderDown(false);
    EXPECT_TRUE(boxes.isEmpty());
    // All senders: those online are named.
    sender.At(1).online = false;
    Select({Node(EnAllProcessorNode, 0)});
    sender.brightnessResult = kNoReply;
    slider->setValue(71);
    // Sender 1 is offline, so the message for the root names indexes 0 and 2 as 1 and 3.
    EXPECT_EQ(boxes, QStringList{noAnswer.arg("1, 3")});
}

// A value set outside the slider moves the slider, which sends it unsaved, and is then sent once
// more to be saved.
TEST_F(LightAdj, TypedValueAndQuickButtons) {
    SelectSenders({0});
    slider->setValue(30);
    Calls();
    panel->GetValueBox()->setValue(75);
    // Setting the value in code does not finish an edit, so the signal is emitted by hand as if
    // the user had pressed Enter.
    emit panel->GetValueBox()->editingFinished();
    EXPECT_EQ(Calls(), (QStringList{"SetBrightness([0],75,0)", "SetBrightness([0],75,1)"}));
    EXPECT_EQ(slider->value(), 75);
    // Elsewhere: once through the slider, once saved; on its value: once.
    panel->GetQuickButton(1)->click();
    EXPECT_EQ(Calls(), (QStringList{"SetBrightness([0],50,0)", "SetBrightness([0],50,1)"}));
    // The slider already stands at 50 and emits nothing, so the saving send is the single call
    // left.
    panel->GetQuickButton(1)->click();
    EXPECT_EQ(Calls(), QStringList{"SetBrightness([0],50,1)"});
}

// Follows one quick button through its life: its menu offers the slider's value, converting stores
// it, a click applies it and the reset restores it.
TEST_F(LightAdj, ConversionAndResetOfTheQuickValues) {
    SelectSenders({0});
    slider->setValue(80);
    const QString tr = QCoreApplication::translate("CLightAdjWidget", "将%1转换为%2%");
    // The first arg fills in 50%, whose percent sign has no digit after it, so the second arg
    // still finds %2 and puts 80 there.
    EXPECT_EQ(panel->GetConvertAction(1)->text(), tr.arg("50%").arg(80));
    panel->GetConvertAction(1)->trigger();
    EXPECT_EQ(panel->GetQuickButton(1)->text(), "80%");
    EXPECT_EQ(panel->GetConvertAction(1)->text(), tr.arg("80%").arg(80));
    // Moving away from 80 first makes the click change the slider, so both the unsaved and the
    // saved send show the stored value.
    slider->setValue(10);
    Calls();
    panel->GetQuickButton(1)->click();
    EXPECT_EQ(Calls(), (QStringList{"SetBrightness([0],80,0)", "SetBrightness([0],80,1)"}));
    panel->GetResetAction()->trigger();
    // The reset restores the other buttons as well: 25 * (i + 1) gives 25, 50, 75 and 100.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(panel->GetQuickButton(i)->text(), QString("%1%").arg(25 * (i + 1)));
}

// The panel shows one value for a whole selection, so the sender it is read from matters: the
// first that is online.
TEST_F(LightAdj, ReadsBackTheFirstOnlineSender) {
    Project().GetSender(1)->SetBrightness(42);
    Project().GetSender(2)->SetBrightness(64);
    sender.At(0).online = false;
    SelectSenders({0, 1});
    panel->RefreshWindow();
    // Sender 0 is first in the selection but offline, so sender 1 supplies the 42.
    EXPECT_EQ(slider->value(), 42);
    EXPECT_EQ(panel->GetValueBox()->value(), 42);
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_TRUE(Calls().isEmpty()) << "reading back sends nothing";
    // None online: 100, disabled.
    sender.At(1).online = false;
    panel->RefreshWindow();
    // With nothing to read, the slider goes back to full brightness and does not keep the 42 from
    // before.
    EXPECT_EQ(slider->value(), 100);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(panel->GetQuickButton(0)->isEnabled());
    // The root: the sender the logic names first, and every send to all.
    sender.firstOn = 2;
    Select({Node(EnAllProcessorNode, 0)});
    panel->RefreshWindow();
    EXPECT_EQ(slider->value(), 64);
    slider->setValue(65);
    // A single entry also shows that moving the slider to 64 on the refresh was not taken for a
    // user's change.
    EXPECT_EQ(Calls(), QStringList{"SetBrightness(all,65,0)"});
}

// One supporting sender in the selection is enough, as sender 0 lacks the flag when the button
// appears.
TEST_F(LightAdj, PortBrightnessButtonForSupportingSendersOnly) {
    SelectSenders({0, 1});
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetPortButton()->isHidden());
    sender.At(1).flags << "IsSupportPortBrightness";
    panel->RefreshWindow();
    EXPECT_FALSE(panel->GetPortButton()->isHidden());
    sender.At(2).flags << "IsSupportPortBrightness";
    SelectInput(0x2001C, 2);
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetPortButton()->isHidden()) << "never for an input";
}

// An input's slider step carries a closing 1 straight away, where a sender's step carries 0 and is
// saved on release.
TEST_F(LightAdj, AnInputsBrightnessIsAlwaysSaved) {
    SelectInput(0x2001C, 2);
    feedstage.inputBrightness = 33;
    panel->RefreshWindow();
    EXPECT_EQ(slider->value(), 33);
    EXPECT_TRUE(panel->isEnabled());
    // Drops whatever the refresh asked of the input, so the next list holds the one send.
    Calls();
    slider->setValue(34);
    EXPECT_EQ(Calls(), QStringList{"SetInputBrightness(2,4,1,2,34,1)"});
    // A mosaic input disables the panel.
    SelectInput(0x2001C, 37);
    panel->RefreshWindow();
    EXPECT_FALSE(panel->isEnabled());
    // An input of one of the six processor models hides it.
    SelectInput(0x2001C, 2);
    // The same input was visible on type 0x2001C, so the change of type alone accounts for the
    // hidden panel.
    sender.At(2).type = 0x2000B;
    panel->RefreshWindow();
    EXPECT_TRUE(panel->isHidden());
}

class TestModel : public GeneralPanel {
protected:
    void SetUp() override {
        GeneralPanel::SetUp();
        for (int i = 0; i < 3; ++i) sender.At(i).flags = {"IsSupportTestMode"};
        MakeTree();
        panel = new CTestModelWidget(parent.get());
        parent->show();
    }
    CTestModelWidget* panel = nullptr;
};

// The widths lie on both sides of two limits. From 349 to 350 the side grows from 40 to 50, and
// from 429 to 430 it drops from 65 back to 50, so a wider panel does not always mean larger
// buttons.
TEST_F(TestModel, ButtonSideFollowsTheContentWidth) {
    // The content area is the panel less 15 pixels on each side.
    for (auto c : {std::make_pair(349, 40), std::make_pair(350, 50), std::make_pair(429, 65),
                   std::make_pair(430, 50)}) {
        panel->setFixedSize(c.first + 30, 250);
        // Confirms the 30 pixels of margin first; if they changed, the sizes below would be tested
        // at the wrong widths.
        ASSERT_EQ(panel->GetContent()->width(), c.first);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(panel->GetButton(i)->size(), QSize(c.second, c.second)) << c.first;
            // The icon is kept 10 pixels smaller than its button in each direction.
            EXPECT_EQ(panel->GetButton(i)->iconSize(), QSize(c.second - 10, c.second - 10));
        }
    }
}

// A fixed pattern has no unsaved stage: one click makes one send with a closing 1.
TEST_F(TestModel, FixedPatternsAreSentSaved) {
    Select({Node(EnAllProcessorNode, 0)});
    panel->RefreshWindow();
    panel->GetButton(1)->click();
    EXPECT_EQ(Calls(), QStringList{"SetTestMode(all,1,1)"});
    panel->GetButton(1)->click();
    EXPECT_EQ(Calls(), QStringList{"SetTestMode(all,1,1)"}) << "a checked button sends again";
    SelectSenders({0, 2});
    // The list names the senders chosen, so sender 1 between them is left alone.
    panel->GetButton(14)->click();
    EXPECT_EQ(Calls(), QStringList{"SetTestMode([0,2],14,1)"});
    EXPECT_EQ(panel->GetButton(14)->toolTip(),
              QCoreApplication::translate("CTestModelWidget", "黑"));
}

// The enumerators are compared with plain numbers because button indexes and device codes both
// rest on them; reordering the enum would send wrong patterns.
TEST_F(TestModel, EachButtonSendsItsPattern) {
    // Pattern codes of the senders: button i sends code i.
    const struct {
        int button;
        int mode, value;
    } cases[] = {{0, E_TEST_MODE_Cancel, 0},    {1, E_TEST_MODE_Red, 1},
                 {4, E_TEST_MODE_White, 4},     {5, E_TEST_MODE_VertLine, 5},
                 {9, E_TEST_MODE_DownWhite, 9}, {13, E_TEST_MODE_ShadowWhite, 13},
                 {14, E_TEST_MODE_Black, 14}};
    // Code 15 is kept out of the table, since the custom button sends a colour through another
    // call.
    EXPECT_EQ(int(E_TEST_MODE_Custom), 15);
    Select({Node(EnAllProcessorNode, 0)});
    panel->RefreshWindow();
    for (const auto& c : cases) {
        EXPECT_EQ(c.mode, c.value);
        panel->GetButton(c.button)->click();
        EXPECT_EQ(Calls(), QStringList{QString("SetTestMode(all,%1,1)").arg(c.value)}) << c.button;
    }
}

// Goes through the custom button's stages: absent without support, shown with the sender's colour,
// editable once pressed, and locked again by a fixed pattern.
TEST_F(TestModel, CustomColourControls) {
    SelectSenders({0});
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetButton(15)->isHidden()) << "without custom support";
    EXPECT_TRUE(panel->GetValueBox(1)->isHidden());
    EXPECT_TRUE(panel->GetButton(0)->isChecked()) << "mode 0 read back";
    sender.At(0).flags << "IsSupportCustomTestPatterns";
    sender.customRGB = {10, 20, 30};
    panel->RefreshWindow();
    EXPECT_FALSE(panel->GetButton(15)->isHidden());
    EXPECT_FALSE(panel->GetChannelLabel(2)->isHidden());
    EXPECT_EQ(panel->GetValueBox(0)->value(), 10);
    EXPECT_EQ(panel->GetValueBox(2)->value(), 30);
    // The button's rule comes first in its style sheet; the check leaves what follows open.
    EXPECT_TRUE(
        panel->GetButton(15)->styleSheet().startsWith("QToolButton{background: rgb(10, 20, 30);}"));
    EXPECT_FALSE(panel->GetValueBox(0)->isEnabled()) << "only while the custom button is on";
    EXPECT_TRUE(Calls().isEmpty()) << "reading back sends nothing";
    panel->GetButton(15)->click();
    EXPECT_TRUE(panel->GetValueBox(0)->isEnabled());
    // Pressing the button sends the colour read back, with a closing 0 where a fixed pattern has
    // 1.
    EXPECT_EQ(Calls(), QStringList{"SetCustomTestRGB([0],10,20,30,0)"});
    panel->GetValueBox(1)->setValue(128);
    // Changing one channel sends the three together, so 10 and 30 travel with the new 128.
    EXPECT_EQ(Calls(), QStringList{"SetCustomTestRGB([0],10,128,30,0)"});
    EXPECT_TRUE(panel->GetButton(15)->styleSheet().startsWith(
        "QToolButton{background: rgb(10, 128, 30);}"));
    // The custom button painted in its colour.
    const QImage grab = panel->GetButton(15)->grab().toImage();
    const QSize size = panel->GetButton(15)->size();
    // The style text alone does not prove what is drawn, so the middle pixel is compared as well.
    EXPECT_EQ(grab.pixelColor(size.width() / 2, size.height() / 2), QColor(10, 128, 30));
    // A fixed pattern turns the custom boxes off again.
    panel->GetButton(2)->click();
    EXPECT_FALSE(panel->GetValueBox(0)->isEnabled());
    EXPECT_EQ(Calls(), QStringList{"SetTestMode([0],2,1)"});
}

// Sender 0 is offline, so the mode shown comes from sender 1.
TEST_F(TestModel, ModeReadBackAndLockedPage) {
    sender.At(1).flags << "IsSupportCustomTestPatterns";
    sender.testModes[1] = 15;
    sender.At(0).online = false;
    SelectSenders({0, 1});
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetButton(15)->isChecked());
    // Reading mode 15 back opens the colour boxes just as a click on the custom button does.
    EXPECT_TRUE(panel->GetValueBox(0)->isEnabled());
    sender.testModes[1] = 16;
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetButton(15)->isChecked()) << "16 or more changes no check mark";
    // Going through 3 shows that an unknown mode keeps whichever mark was last set and does not
    // fall back to the custom button.
    sender.testModes[1] = 3;
    panel->RefreshWindow();
    ASSERT_TRUE(panel->GetButton(3)->isChecked());
    sender.testModes[1] = 16;
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetButton(3)->isChecked()) << "16 leaves the previous mark";
    EXPECT_FALSE(panel->GetButton(15)->isChecked());
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, true);
    panel->RefreshWindow();
    EXPECT_FALSE(panel->GetButton(3)->isEnabled());
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, false);
    sender.At(1).flags.remove("IsSupportTestMode");
    panel->RefreshWindow();
    // Sender 0 still has the flag but is offline; without sender 1's support the panel goes.
    EXPECT_TRUE(panel->isHidden());
}

// The four rows are hue, saturation, brightness compensation and contrast, in that order for
// boxes, sliders and the values in the calls.
class PicAdjust : public GeneralPanel {
protected:
    void SetUp() override {
        GeneralPanel::SetUp();
        for (int i = 0; i < 3; ++i) sender.At(i).flags = {"IsSupportPictureAdj"};
        MakeTree();
        panel = new CPicAdjustWidget(parent.get());
    }
    QList<double> Boxes() const {
        QList<double> out;
        for (int i = 0; i < 4; ++i) out << panel->GetSpin(i)->value();
        return out;
    }
    // The hue slider counts quarter steps, so it shows four times the box's value; the other rows
    // share one scale.
    QList<int> Sliders() const {
        QList<int> out;
        for (int i = 0; i < 4; ++i) out << panel->GetSlider(i)->value();
        return out;
    }
    // Writes what a device would have reported, in the sender's stored units, without logging a
    // send.
    static void Store(CSender* s, int hue, int sat, int comp, int contrast, bool on = true) {
        s->SetHueValue(hue);
        s->SetSatuValue(sat);
        s->SetBrightCompValue(comp);
        s->SetContrastValue(contrast);
        s->SetPicAdjEnable(on);
    }
    CPicAdjustWidget* panel = nullptr;
};

// A sending card stores hue and compensation with an offset: (3250 - 3000) / 100 = 2.5, which is
// slider step 10, and 25 - 30 = -5. Saturation and contrast are stored as shown.
TEST_F(PicAdjust, SendingCardValuesReadBack) {
    Store(Project().GetSender(0), 3250, 120, 25, 100);
    SelectSenders({0});
    panel->RefreshWindow();
    EXPECT_EQ(Boxes(), (QList<double>{2.5, 120, -5, 100}));
    EXPECT_EQ(panel->GetSpin(0)->text(), "2.50");
    EXPECT_EQ(Sliders(), (QList<int>{10, 120, -5, 100}));
    EXPECT_FALSE(panel->GetEnableCheck()->isHidden());
    EXPECT_EQ(panel->GetEnableCheck()->checkState(), Qt::Checked);
    EXPECT_TRUE(panel->GetSlider(0)->isEnabled());
    EXPECT_TRUE(Calls().isEmpty()) << "reading back sends nothing";
    // On a locked page the switch reads as off, whatever the sender keeps.
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, true);
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetEnableCheck()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(panel->GetSlider(0)->isEnabled());
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, false);
    // Hue -6: (2400 - 3000) / 100 in the box, 24 quarter steps down.
    Store(Project().GetSender(0), 2400, 0, 0, 200);
    panel->RefreshWindow();
    // A stored compensation of 0 is the lowest setting, 0 - 30 = -30, and not a neutral one.
    EXPECT_EQ(Boxes(), (QList<double>{-6, 0, -30, 200}));
    EXPECT_EQ(Sliders(), (QList<int>{-24, 0, -30, 200}));
}

// A video processor stores other units: saturation 10000 shows as 100, contrast 9000 as 90, and
// compensation has no offset.
TEST_F(PicAdjust, VideoProcessorValuesReadBack) {
    sender.processorV = true;
    CSender* s = Project().GetSender(0);
    // The class is set before the values, because a video processor keeps its values apart from a
    // sender's.
    s->SetDeviceClass(4);
    Store(s, 2560, 10000, 5, 9000);
    SelectSenders({0});
    panel->RefreshWindow();
    EXPECT_EQ(Boxes(), (QList<double>{2.5, 100, 5, 90}));
    EXPECT_EQ(Sliders(), (QList<int>{10, 100, 5, 90}));
    EXPECT_TRUE(panel->GetEnableCheck()->isHidden());
    EXPECT_TRUE(panel->GetSlider(1)->isEnabled());
    // Saturation and contrast go as they are, and the adjustment is on.
    panel->GetSpin(3)->setValue(80);
    EXPECT_EQ(Calls(), (QStringList{"SetPictureAdj([0],1,2.5,100,5,80,0)",
                                    "SetPictureAdj([0],1,2.5,100,5,80,1)"}));
}

// Saturation 100 and contrast 100 go to a sending card as factors of 1, and the stored
// compensation of 30 goes as 0.
TEST_F(PicAdjust, HueMustBeAQuarterStep) {
    Store(Project().GetSender(0), 3125, 100, 30, 100);  // hue 1.25
    SelectSenders({0});
    panel->RefreshWindow();
    ASSERT_EQ(panel->GetSlider(0)->value(), 5);
    CCustomSpinBox* hue = panel->GetSpin(0);
    // 1.3 lies nearest to step 5 (1.25), where the slider already stands. No slider change can
    // correct the box, so the value is refused.
    hue->setValue(1.3);
    EXPECT_TRUE(Calls().isEmpty()) << "refused";
    EXPECT_EQ(panel->GetSlider(0)->value(), 5);
    EXPECT_EQ(hue->toolTip(),
              QCoreApplication::translate("CPicAdjustWidget", "输入数字只能是0.25的倍数"));
    // -0.25 is one quarter step down.
    hue->setValue(-0.25);
    EXPECT_EQ(panel->GetSlider(0)->value(), -1);
    EXPECT_TRUE(hue->toolTip().isEmpty());
    // Through the slider unsaved, then the value itself saved.
    EXPECT_EQ(Calls(), (QStringList{"SetPictureAdj([0],1,-0.25,1,0,1,0)",
                                    "SetPictureAdj([0],1,-0.25,1,0,1,1)"}));
}

// One slider step makes two sends, the saved one first, and the release adds a saved one.
// Saturation 101 travels as 1.01.
TEST_F(PicAdjust, SliderStepSendsSavedThenUnsaved) {
    Project().GetSender(0)->SetPicAdjEnable(true);
    SelectSenders({0});
    panel->RefreshWindow();
    Calls();
    panel->GetSlider(1)->setValue(101);
    EXPECT_EQ(Calls(), (QStringList{"SetPictureAdj([0],1,0,1.01,0,1,1)",
                                    "SetPictureAdj([0],1,0,1.01,0,1,0)"}));
    // The slider was moved in code without a drag, so its release signal is emitted by hand.
    emit panel->GetSlider(1)->sliderReleased();
    EXPECT_EQ(Calls(), QStringList{"SetPictureAdj([0],1,0,1.01,0,1,1)"});
}

// Sender 1 is off and the others on, so the box is partial and the rows stay locked until a click
// settles the state for the three.
TEST_F(PicAdjust, DisagreeingSwitchesAndTheClick) {
    Project().GetSender(1)->SetPicAdjEnable(false);
    Project().GetSender(0)->SetPicAdjEnable(true);
    Project().GetSender(2)->SetPicAdjEnable(true);
    SelectSenders({0, 1, 2});
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetEnableCheck()->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(panel->GetSlider(0)->isEnabled());
    EXPECT_FALSE(panel->GetDefaultButton()->isEnabled());
    panel->GetEnableCheck()->click();
    EXPECT_EQ(panel->GetEnableCheck()->checkState(), Qt::Checked);
    EXPECT_TRUE(panel->GetSlider(0)->isEnabled());
    // From partial the click goes to checked and sends the switch together with the present
    // values, once and saved.
    EXPECT_EQ(Calls(), QStringList{"SetPictureAdj([0,1,2],1,0,1,0,1,1)"});
    panel->GetEnableCheck()->click();
    EXPECT_FALSE(panel->GetDefaultButton()->isEnabled());
    // The second click sends 0 as the first argument after the senders; the picture values are
    // still sent along.
    EXPECT_EQ(Calls(), QStringList{"SetPictureAdj([0,1,2],0,0,1,0,1,1)"});
}

TEST_F(PicAdjust, RestoreAndTheRoot) {
    Store(Project().GetSender(0), 3250, 120, 25, 150);
    // The root covers the three senders, so the others are switched on too; a mixed state would
    // leave the restore button disabled.
    for (int i = 1; i < 3; ++i) Project().GetSender(i)->SetPicAdjEnable(true);
    Select({Node(EnAllProcessorNode, 0)});
    panel->RefreshWindow();
    Calls();
    panel->GetDefaultButton()->click();
    EXPECT_EQ(Boxes(), (QList<double>{0, 100, 0, 100}));
    // The log is taken once into a variable, since a second Calls would return an empty list.
    const QStringList calls = Calls();
    ASSERT_FALSE(calls.isEmpty());
    // Several rows move during the restore and may each send on the way; what must hold is that
    // the last send is saved and carries the defaults.
    EXPECT_EQ(calls.last(), "SetPictureAdj(all,1,0,1,0,1,1)");
}

// An input has no switch to show. When sender 2 itself is selected and can show its video source,
// the panel hides.
TEST_F(PicAdjust, InputValuesAndGivingWayToTheInputSource) {
    SelectInput(0x2001C, 2);
    panel->RefreshWindow();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(panel->GetEnableCheck()->isHidden());
    sender.At(2).flags << "IsSupportControlShowVideo";
    SelectSenders({2});
    panel->RefreshWindow();
    EXPECT_TRUE(panel->isHidden()) << "the input source panel takes its place";
}

// An input's values are shown and sent as they are, saved with the typed
// value; a mosaic input disables the panel.
TEST_F(PicAdjust, AnInputsValuesAsTheyAre) {
    SelectInput(0x2001C, 2);
    feedstage.inputPicture.hue = 1.5f;
    feedstage.inputPicture.saturation = 80;
    feedstage.inputPicture.brightComp = -3;
    feedstage.inputPicture.contrast = 120;
    panel->RefreshWindow();
    EXPECT_EQ(Boxes(), (QList<double>{1.5, 80, -3, 120}));
    // Hue 1.5 is six quarter steps on the slider.
    EXPECT_EQ(Sliders(), (QList<int>{6, 80, -3, 120}));
    EXPECT_TRUE(panel->isEnabled());
    Calls();
    panel->GetSpin(3)->setValue(90);
    // Contrast goes out as 90, where a sending card would get 0.9; the slider's unsaved send comes
    // before the saved one.
    EXPECT_EQ(Calls(), (QStringList{"SetInputPictureAdj(2,4,1,2,1.5,80,-3,90,0)",
                                    "SetInputPictureAdj(2,4,1,2,1.5,80,-3,90,1)"}));
    SelectInput(0x2001C, 37);
    panel->RefreshWindow();
    EXPECT_FALSE(panel->isEnabled());
}

// An offline sender's switch does not count against the others; a partial
// switch sends the adjustment off. Brightness compensation -5 goes as -5.
TEST_F(PicAdjust, OfflineSwitchesDoNotDisagreeAndPartialSendsOff) {
    Project().GetSender(0)->SetPicAdjEnable(true);
    Project().GetSender(1)->SetPicAdjEnable(false);
    Project().GetSender(2)->SetPicAdjEnable(true);
    sender.At(1).online = false;
    SelectSenders({0, 1, 2});
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetEnableCheck()->checkState(), Qt::Checked);
    // Back online, sender 1 counts again and its switched-off state makes the box partial.
    sender.At(1).online = true;
    panel->RefreshWindow();
    ASSERT_EQ(panel->GetEnableCheck()->checkState(), Qt::PartiallyChecked);
    Calls();
    panel->GetSpin(2)->setValue(-5);
    const QStringList calls = Calls();
    ASSERT_FALSE(calls.isEmpty());
    // The 0 after the sender list is the partial switch, and the compensation is sent without the
    // offset of 30.
    EXPECT_EQ(calls.last(), "SetPictureAdj([0,1,2],0,0,1,-5,1,1)");
}

// A refused hue's warning goes with a refresh or the restore button, which
// also puts the sliders back; a video processor's hidden switch does nothing.
TEST_F(PicAdjust, RefreshAndRestoreClearTheHueWarning) {
    Store(Project().GetSender(0), 3125, 150, 30, 100);  // hue 1.25
    SelectSenders({0});
    panel->RefreshWindow();
    CCustomSpinBox* hue = panel->GetSpin(0);
    // The normal style is kept as a reference, so the warning is recognised by any difference and
    // not by its exact text.
    const QString plain = hue->styleSheet();
    // The slider stands at step 5, so 1.3 is refused here; from another position the slider would
    // move and correct it.
    hue->setValue(1.3);
    ASSERT_NE(hue->styleSheet(), plain);
    panel->RefreshWindow();
    EXPECT_EQ(hue->styleSheet(), plain);
    EXPECT_TRUE(hue->toolTip().isEmpty());
    hue->setValue(1.3);
    ASSERT_NE(hue->styleSheet(), plain);
    hue->setValue(1.5);
    EXPECT_EQ(hue->styleSheet(), plain) << "a valid hue clears it";
    hue->setValue(1.3);
    // Moves saturation off its default, so the restore below has a slider to put back besides the
    // hue.
    panel->GetSlider(1)->setValue(120);
    Calls();
    panel->GetDefaultButton()->click();
    EXPECT_EQ(hue->styleSheet(), plain);
    EXPECT_EQ(Sliders(), (QList<int>{0, 100, 0, 100}));

    sender.processorV = true;
    Project().GetSender(0)->SetDeviceClass(4);
    panel->RefreshWindow();
    Calls();
    // The switch is hidden for a video processor, so its signal is emitted directly; it must
    // neither send nor lock the rows.
    emit panel->GetEnableCheck()->clicked(false);
    EXPECT_TRUE(Calls().isEmpty());
    EXPECT_TRUE(panel->GetSlider(0)->isEnabled());
}

// A new panel: its four rows' ranges, steps and defaults, everything but the
// switch disabled; a selection whose senders lack the feature hides it.
TEST_F(PicAdjust, TheRowsOfANewPanelAndWhenItHides) {
    EXPECT_EQ(panel->GetTitleLabel()->text(), "画面调整");
    EXPECT_EQ(panel->GetEnableCheck()->text(), "启用");
    EXPECT_EQ(panel->GetDefaultButton()->text(), "恢复默认值");
    EXPECT_FALSE(panel->GetDefaultButton()->isEnabled());
    // One entry describes a row's label, slider and box. The hue slider spans -120 to 120 for a
    // box of -30 to 30, four steps to a unit.
    struct Row {
        const char* label;
        int sliderMin, sliderMax;
        double boxMin, boxMax;
        int decimals;
        double step, value;
    } rows[4] = {{"色调", -120, 120, -30, 30, 2, 0.25, 0},
                 {"饱和度", 0, 200, 0, 200, 0, 1, 100},
                 {"亮度补偿", -30, 30, -30, 30, 0, 1, 0},
                 {"对比度", 0, 200, 0, 200, 0, 1, 100}};
    QStringList labels;
    // The labels are looked up among the content's children, so a row's text is checked for
    // presence and not for its place.
    for (CCustomLabel* l : panel->GetContent()->findChildren<CCustomLabel*>()) labels << l->text();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Row& r = rows[i];
        EXPECT_TRUE(labels.contains(r.label));
        QSlider* s = panel->GetSlider(i);
        EXPECT_EQ(QList<int>({s->minimum(), s->maximum(), s->value()}),
                  QList<int>({r.sliderMin, r.sliderMax, int(r.value)}));
        EXPECT_EQ(s->orientation(), Qt::Horizontal);
        CCustomSpinBox* b = panel->GetSpin(i);
        EXPECT_EQ(QList<double>({b->GetMin(), b->GetMax(), b->singleStep(), b->value()}),
                  QList<double>({r.boxMin, r.boxMax, r.step, r.value}));
        EXPECT_EQ(b->decimals(), r.decimals);
        EXPECT_FALSE(s->isEnabled());
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_TRUE(Calls().isEmpty());

    // Sender 0 still has the feature, but one selected sender without it is enough to hide the
    // panel.
    sender.At(1).flags.clear();
    SelectSenders({0, 1});
    panel->RefreshWindow();
    EXPECT_TRUE(panel->isHidden());
}

// With the hue at 0, a typed 1.3 moves the slider to 5, whose quarter step
// puts 1.25 into the box: only 1.25 goes out, without a warning.
TEST_F(PicAdjust, ATypedHueThatMovesTheSliderTakesItsQuarterStep) {
    Project().GetSender(0)->SetPicAdjEnable(true);
    SelectSenders({0});
    panel->RefreshWindow();
    ASSERT_EQ(panel->GetSlider(0)->value(), 0);
    Calls();
    CCustomSpinBox* hue = panel->GetSpin(0);
    const QString plain = hue->styleSheet();
    // 1.3 * 4 = 5.2 becomes step 5. That differs from 0, so the slider moves and writes 5 / 4 =
    // 1.25 back into the box.
    hue->setValue(1.3);
    EXPECT_EQ(panel->GetSlider(0)->value(), 5);
    EXPECT_DOUBLE_EQ(hue->value(), 1.25);
    EXPECT_EQ(hue->styleSheet(), plain);
    const QStringList calls = Calls();
    ASSERT_FALSE(calls.isEmpty());
    // Checks each send, as a single one with 1.3 would put a hue on the device that the panel does
    // not show.
    for (const QString& c : calls)
        EXPECT_TRUE(c.startsWith("SetPictureAdj([0],1,1.25,")) << c.toStdString();
    EXPECT_EQ(calls.last(), "SetPictureAdj([0],1,1.25,1,0,1,1)");
}

// White balance is set either by three gains or by a temperature; the mode box tells which, and
// the device class decides which groups go with it.
class ColorAdj : public GeneralPanel {
protected:
    void SetUp() override {
        GeneralPanel::SetUp();
        MakeTree();
        panel = new CColorAdjWidget(parent.get());
    }
    // Visible: colour rows, preset buttons, temperature group.
    QList<bool> Groups() const {
        return {!panel->GetColourSlider(0)->isHidden(), !panel->GetPresetButton(0)->isHidden(),
                !panel->GetTempSlider()->isHidden()};
    }
    CColorAdjWidget* panel = nullptr;
};

// Leaving temperature mode sends the gains with temperature 0, although the slider still shows
// 5000. The last two arguments are the save and the reset.
TEST_F(ColorAdj, UncheckingOnAZSenderSendsRgbModeSavedWithReset) {
    CSender* s = Project().GetSender(0);
    s->SetAdjByColorTemp(true);
    s->SetColorTempValue(5000);
    SelectSenders({0});
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetModeBox()->checkState(), Qt::Checked);
    EXPECT_EQ(panel->GetTempSlider()->value(), 5000);
    EXPECT_TRUE(Calls().isEmpty()) << "reading back sends nothing";
    panel->GetModeBox()->click();
    const QStringList calls = Calls();
    ASSERT_EQ(calls.size(), 1) << calls.join(" ").toStdString();
    EXPECT_TRUE(calls[0].startsWith("SetColorTempRGB([0],0,")) << calls[0].toStdString();
    EXPECT_TRUE(calls[0].endsWith(",1,1)")) << calls[0].toStdString();
    // With the flag supported the flag goes first: 1 for RGB mode.
    sender.At(0).flags << "IsSupportColorTempFLag";
    panel->GetModeBox()->click();
    const QStringList again = Calls();
    ASSERT_GE(again.size(), 2);
    EXPECT_EQ(again[0], "SetColorTempFlag([0],1,1)");
    EXPECT_TRUE(again[1].startsWith("SetColorTempRGB([0],")) << again[1].toStdString();
}

TEST_F(ColorAdj, VisibilityByDeviceClassAndMode) {
    // A video processor has no presets, and a mixed mode costs it just the temperature. A sending
    // card shows gains with presets, or the temperature, and none of the groups when its modes are
    // mixed.
    struct {
        bool v;
        QList<bool> adjByTemp;  // senders 0 and 1, both selected and online
        QList<bool> groups;
    } cases[] = {
        {true, {true, true}, {true, false, true}},   {true, {false, false}, {true, false, true}},
        {true, {true, false}, {true, false, false}}, {false, {false, false}, {true, true, false}},
        {false, {true, true}, {false, false, true}}, {false, {true, false}, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("V %1 modes %2 %3")
                         .arg(c.v)
                         .arg(c.adjByTemp[0])
                         .arg(c.adjByTemp[1])
                         .toStdString());
        sender.processorV = c.v;
        for (int i = 0; i < 2; ++i) {
            CSender* s = Project().GetSender(i);
            // The class comes before the mode, since the two classes keep separate values and the
            // mode would otherwise land in the wrong set.
            s->SetDeviceClass(c.v ? 4 : 0);
            s->SetAdjByColorTemp(c.adjByTemp[i]);
        }
        SelectSenders({0, 1});
        panel->RefreshWindow();
        EXPECT_FALSE(panel->GetModeBox()->isHidden());
        EXPECT_EQ(Groups(), c.groups);
    }
}

// Ten steps from 101 to 110 go out unsaved, and the release makes the eleventh send, saved but
// without the reset flag.
TEST_F(ColorAdj, DragRedSendsUnsavedStepsAndOneSaved) {
    SelectSenders({0});
    panel->RefreshWindow();
    QSlider* red = panel->GetColourSlider(0);
    red->setValue(100);
    Calls();
    red->setSliderDown(true);
    for (int v = 101; v <= 110; ++v) red->setValue(v);
    red->setSliderDown(false);
    const QStringList calls = Calls();
    ASSERT_EQ(calls.size(), 11);
    EXPECT_TRUE(calls[0].startsWith("SetColorTempRGB([0],0,101,")) << calls[0].toStdString();
    EXPECT_TRUE(calls[0].endsWith(",0,0)"));
    EXPECT_TRUE(calls[10].startsWith("SetColorTempRGB([0],0,110,"));
    EXPECT_TRUE(calls[10].endsWith(",1,0)"));
    EXPECT_EQ(panel->GetColourBox(0)->value(), 110);
}

// After the first read only a sender in temperature mode with a positive
// temperature keeps the user's gains; one in RGB mode shows its own, whatever
// temperature it keeps beside them.
TEST_F(ColorAdj, GainsReadBackUnlessInTemperatureMode) {
    const QColor gains[3] = {QColor(10, 20, 30), QColor(40, 50, 60), QColor(70, 80, 90)};
    for (int i = 0; i < 3; ++i) {
        CSender* s = Project().GetSender(i);
        s->SetCurColorRGB(gains[i]);
        s->SetColorTempValue(6500);
        // Sender 2 alone is in temperature mode. All three have 6500 stored, so the mode is what
        // makes the difference.
        s->SetAdjByColorTemp(i == 2);
    }
    auto shown = [this] {
        return QColor(int(panel->GetColourBox(0)->value()), int(panel->GetColourBox(1)->value()),
                      int(panel->GetColourBox(2)->value()));
    };
    SelectSenders({0});
    panel->RefreshWindow();
    EXPECT_EQ(shown(), gains[0]);
    SelectSenders({1});
    panel->RefreshWindow();
    EXPECT_EQ(shown(), gains[1]) << "an RGB-mode sender with a kept temperature";
    SelectSenders({2});
    panel->RefreshWindow();
    // Sender 2 has gains of 70, 80, 90, but the 40, 50, 60 read from sender 1 stay on the panel.
    EXPECT_EQ(shown(), gains[1]) << "temperature mode keeps the last gains";
    EXPECT_EQ(panel->GetColourSlider(0)->value(), gains[1].red());
}

// A preset is applied by moving the three sliders, so the sends come from those that really
// change.
TEST_F(ColorAdj, PresetsAndTheRoot) {
    Select({Node(EnAllProcessorNode, 0)});
    panel->RefreshWindow();
    panel->GetColourSlider(0)->setValue(10);
    panel->GetColourSlider(1)->setValue(20);
    panel->GetColourSlider(2)->setValue(30);
    // Saving stores the sliders' present colour in the preset at index 1 and leaves the others
    // alone.
    panel->GetSaveAction(1)->trigger();
    EXPECT_EQ(panel->GetPresetColour(1), QColor(10, 20, 30));
    Calls();
    panel->GetPresetButton(1)->click();
    EXPECT_TRUE(Calls().isEmpty()) << "the sliders already hold the preset";
    panel->GetPresetButton(0)->click();
    const QStringList calls = Calls();
    // The untouched first preset is full white. All three sliders move and send one after the
    // other, so the third call is the first with the whole colour.
    ASSERT_EQ(calls.size(), 3);
    EXPECT_TRUE(calls[2].startsWith("SetColorTempRGB(all,0,255,255,255,0,0)"))
        << calls[2].toStdString();
}

// The default button: 6500 unsaved as the slider moves, on a video
// processor full gains each sent unsaved, then one saved send of it all.
TEST_F(ColorAdj, DefaultSetsTheTemperatureAndOnAVProcessorFullGains) {
    // The slider starts at 5000, so 6500 is a real change. On a video processor the gains follow
    // one by one from 10, 20, 30 to 255, and the closing saved send holds the result.
    const struct {
        bool v;
        QStringList calls;
    } cases[] = {
        {false,
         {"SetColorTempRGB([0],6500,10,20,30,0,0)", "SetColorTempRGB([0],6500,10,20,30,1,0)"}},
        {true,
         {"SetColorTempRGB([0],6500,10,20,30,0,0)", "SetColorTempRGB([0],6500,255,20,30,0,0)",
          "SetColorTempRGB([0],6500,255,255,30,0,0)", "SetColorTempRGB([0],6500,255,255,255,0,0)",
          "SetColorTempRGB([0],6500,255,255,255,1,0)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        sender.processorV = c.v;
        CSender* s = Project().GetSender(0);
        s->SetDeviceClass(c.v ? 4 : 0);
        s->SetAdjByColorTemp(true);
        s->SetColorTempValue(5000);
        s->SetCurColorRGB(QColor(10, 20, 30));
        SelectSenders({0});
        panel->RefreshWindow();
        // Both starting values are confirmed, because a slider already at its default would emit
        // nothing and shorten the list.
        ASSERT_EQ(panel->GetTempSlider()->value(), 5000);
        ASSERT_EQ(panel->GetColourSlider(0)->value(), 10);
        Calls();
        panel->GetDefaultButton()->click();
        EXPECT_EQ(Calls(), c.calls);
    }
}

// In temperature mode a gain change on a video processor carries the
// slider's temperature; on a sender it carries 0.
TEST_F(ColorAdj, VideoProcessorSendsTheTemperatureWithTheGains) {
    for (bool v : {false, true}) {
        SCOPED_TRACE(v);
        sender.processorV = v;
        CSender* s = Project().GetSender(0);
        s->SetDeviceClass(v ? 4 : 0);
        s->SetAdjByColorTemp(true);
        s->SetColorTempValue(7000);
        s->SetCurColorRGB(QColor(10, 20, 30));
        SelectSenders({0});
        panel->RefreshWindow();
        Calls();
        panel->GetColourSlider(1)->setValue(21);
        // The value is set without a drag, so the send is unsaved; just the temperature differs
        // between the two classes.
        EXPECT_EQ(Calls(),
                  QStringList{QString("SetColorTempRGB([0],%1,10,21,30,0,0)").arg(v ? 7000 : 0)});
    }
}

// The temperature read back: shown in temperature mode, for a positive
// temperature or on a video processor, never below 2000.
TEST_F(ColorAdj, TemperatureReadBackAndItsFloor) {
    // In RGB mode with 0 stored a sending card leaves the slider at 6500. The same 0 in
    // temperature mode or on a video processor is read and raised to 2000, and so is 1999.
    const struct {
        bool v, byTemp;
        int kelvin, shown;
    } cases[] = {
        {false, false, 0, 6500},    {false, true, 0, 2000},    {false, false, 7000, 7000},
        {true, false, 0, 2000},     {false, true, 1999, 2000}, {false, true, 2100, 2100},
        {true, true, 10000, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("V %1 by temperature %2 kelvin %3")
                         .arg(c.v)
                         .arg(c.byTemp)
                         .arg(c.kelvin)
                         .toStdString());
        // Each pass starts from 6500, so a temperature that was not read can be told from one that
        // was.
        panel->GetTempSlider()->setValue(6500);
        sender.processorV = c.v;
        CSender* s = Project().GetSender(0);
        s->SetDeviceClass(c.v ? 4 : 0);
        s->SetAdjByColorTemp(c.byTemp);
        s->SetColorTempValue(c.kelvin);
        SelectSenders({0});
        panel->RefreshWindow();
        EXPECT_EQ(panel->GetTempSlider()->value(), c.shown);
        EXPECT_EQ(int(panel->GetTempBox()->value()), c.shown);
    }
}

// An input of a video processor: its own record is read back and every
// change goes to the input with the box's state, the temperature kept.
TEST_F(ColorAdj, AnInputReadsAndSetsItsOwnWhiteBalance) {
    SHwColorTemp record;
    record.bEnable = 1;
    // 1500 lies below the slider's floor and is shown as 2000; that shown value is what the sends
    // carry.
    record.colorTemp = 1500;
    record.gainR = 11;
    record.gainG = 22;
    record.gainB = 33;
    feedstage.inputColorTemp = record;
    SelectInput(0x20006, 2);
    Calls();
    panel->RefreshWindow();
    EXPECT_EQ(Calls(), QStringList{"GetInputColorTemp(2,4,1,2)"});
    EXPECT_EQ(panel->GetModeBox()->checkState(), Qt::Checked);
    EXPECT_EQ(int(panel->GetColourBox(0)->value()), 11);
    EXPECT_EQ(int(panel->GetColourBox(2)->value()), 33);
    EXPECT_EQ(panel->GetTempSlider()->value(), 2000);
    panel->GetColourSlider(0)->setValue(12);
    // After the input's position come the temperature, the mode 1, the three gains and a 0 for
    // unsaved.
    EXPECT_EQ(Calls(), QStringList{"SetInputColorTempRGB(2,4,1,2,2000,1,12,22,33,0)"});
    panel->GetModeBox()->click();
    const QStringList calls = Calls();
    ASSERT_FALSE(calls.isEmpty());
    // Switching the mode off sends 0 but keeps 2000 with it, where a sender would get temperature
    // 0.
    EXPECT_EQ(calls[0], "SetInputColorTempRGB(2,4,1,2,2000,0,12,22,33,1)");
}

// Without an online sender: temperature mode at 6500, everything disabled.
TEST_F(ColorAdj, NoOnlineSenderShowsTheDefaultTemperatureDisabled) {
    CSender* s = Project().GetSender(0);
    s->SetAdjByColorTemp(false);
    s->SetColorTempValue(7000);
    SelectSenders({0});
    panel->RefreshWindow();
    // The panel starts in RGB mode at 7000, the opposite of what is expected later, so the
    // defaults cannot be left over from before.
    ASSERT_EQ(panel->GetTempSlider()->value(), 7000);
    ASSERT_EQ(Groups(), (QList<bool>{true, true, false}));
    sender.At(0).online = false;
    panel->RefreshWindow();
    EXPECT_EQ(panel->GetModeBox()->checkState(), Qt::Checked);
    EXPECT_EQ(panel->GetTempSlider()->value(), 6500);
    EXPECT_EQ(Groups(), (QList<bool>{false, false, true}));
    EXPECT_FALSE(panel->GetTempSlider()->isEnabled());
    EXPECT_FALSE(panel->GetModeBox()->isEnabled());
    EXPECT_TRUE(Calls().isEmpty());
}

// A send while the box is mixed reads the senders back at once: the gains
// return to the first online sender's.
TEST_F(ColorAdj, ASendInTheMixedStateReadsBack) {
    sender.processorV = true;
    for (int i = 0; i < 2; ++i) {
        CSender* s = Project().GetSender(i);
        s->SetDeviceClass(4);
        // Sender 0 is in temperature mode and sender 1 is not, which makes the box partial.
        s->SetAdjByColorTemp(i == 0);
        s->SetCurColorRGB(QColor(10, 20, 30));
    }
    SelectSenders({0, 1});
    panel->RefreshWindow();
    ASSERT_EQ(panel->GetModeBox()->checkState(), Qt::PartiallyChecked);
    Calls();
    panel->GetColourSlider(0)->setValue(50);
    // Putting the slider back from 50 to 10 must not count as a user's change, or a second send
    // would undo the first.
    EXPECT_EQ(Calls().size(), 1);
    EXPECT_EQ(panel->GetColourSlider(0)->value(), 10);
    EXPECT_EQ(int(panel->GetColourBox(0)->value()), 10);
}

// After the first read the gains are kept only in temperature mode with a
// positive temperature on a sender; temperature mode at 0 kelvin, and a video
// processor in any mode, show the sender's own gains.
TEST_F(ColorAdj, GainsAreReadWithoutATemperatureAndOnAVideoProcessor) {
    const QColor first(10, 20, 30), own(40, 50, 60);
    auto shown = [this] {
        return QColor(int(panel->GetColourBox(0)->value()), int(panel->GetColourBox(1)->value()),
                      int(panel->GetColourBox(2)->value()));
    };
    CSender* s0 = Project().GetSender(0);
    s0->SetCurColorRGB(first);
    s0->SetAdjByColorTemp(false);
    SelectSenders({0});
    panel->RefreshWindow();
    ASSERT_EQ(shown(), first);
    CSender* s1 = Project().GetSender(1);
    s1->SetCurColorRGB(own);
    s1->SetAdjByColorTemp(true);
    s1->SetColorTempValue(0);
    SelectSenders({1});
    panel->RefreshWindow();
    ASSERT_EQ(panel->GetModeBox()->checkState(), Qt::Checked);
    EXPECT_EQ(shown(), own) << "temperature mode without a temperature";
    // Returning to sender 0 first puts 10, 20, 30 back on the panel, so the 40, 50, 60 expected
    // next must come from a fresh read.
    SelectSenders({0});
    panel->RefreshWindow();
    sender.processorV = true;
    s1->SetDeviceClass(4);  // a video processor keeps its values apart
    s1->SetCurColorRGB(own);
    s1->SetAdjByColorTemp(true);
    s1->SetColorTempValue(7000);
    SelectSenders({1});
    panel->RefreshWindow();
    EXPECT_EQ(shown(), own) << "a video processor in temperature mode";
}

// A video processor in RGB mode on a sender node gets temperature 0 with its
// gains, although the handler passes the slider's temperature on.
TEST_F(ColorAdj, AVideoProcessorInRgbModeGetsNoTemperature) {
    sender.processorV = true;
    CSender* s = Project().GetSender(0);
    s->SetDeviceClass(4);
    s->SetAdjByColorTemp(false);
    s->SetColorTempValue(7000);
    s->SetCurColorRGB(QColor(10, 20, 30));
    SelectSenders({0});
    panel->RefreshWindow();
    // The slider does show the stored 7000, so the 0 in the call is a choice made when sending.
    ASSERT_EQ(panel->GetTempSlider()->value(), 7000);
    Calls();
    panel->GetColourSlider(1)->setValue(21);
    EXPECT_EQ(Calls(), QStringList{"SetColorTempRGB([0],0,10,21,30,0,0)"});
}

// Without an online sender in the selection a change sends nothing.
TEST_F(ColorAdj, NothingIsSentWithoutAnOnlineSender) {
    SelectSenders({0});
    // The sender goes offline while selected; the selection itself is not empty, and still nothing
    // may be sent.
    sender.At(0).online = false;
    panel->RefreshWindow();
    Calls();
    panel->GetColourSlider(0)->setValue(77);
    panel->GetTempSlider()->setValue(7000);
    // The three changes take different routes (a gain, the temperature and the default button),
    // and each has to check for an online sender.
    panel->GetDefaultButton()->click();
    EXPECT_TRUE(Calls().isEmpty());
}

// A preset name holds at most 47 GBK bytes, and the button shows it elided
// on the right to its width less 9 pixels.
TEST_F(ColorAdj, APresetNameHoldsFortySevenBytesAndIsElidedOnItsButton) {
    // A Latin letter takes one byte in GBK, so 47 of them fill the limit exactly.
    const QString longest(47, QChar('W'));
    QString kept;
    control::SetDialogRunner([&](QDialog* d) {
        auto* rename = qobject_cast<CRenameDlg*>(d);
        if (!rename) return int(QDialog::Rejected);
        rename->GetEdit()->setText(longest);
        // The text that is one byte too long must leave the earlier one in place and not be cut or
        // cleared.
        rename->GetEdit()->setText(longest + "W");
        kept = rename->getEditString();
        return int(QDialog::Accepted);
    });
    panel->GetRenameAction(2)->trigger();
    EXPECT_EQ(kept, longest) << "the 48th byte is refused";
    EXPECT_EQ(panel->GetRenameAction(2)->text(), longest);
    QPushButton* b = panel->GetPresetButton(2);
    // The panels' 12-pixel font, the one their style sheets give the text.
    QFont font(GetFontFamily());
    font.setPixelSize(12);
    // The elision is worked out again with the same font and width, so the check holds on machines
    // with other fonts.
    const QString elided = QFontMetrics(font).elidedText(longest, Qt::ElideRight, b->width() - 9);
    ASSERT_NE(elided, longest) << "the name is wider than the button";
    EXPECT_EQ(b->text(), elided);
}

// Renaming a preset: the dialog's title, label and limit, the name on both
// actions and the button; an empty or refused name changes nothing.
TEST_F(ColorAdj, RenamingAPreset) {
    QString answer = "Warm";
    int result = QDialog::Accepted;
    QStringList seen;
    // answer and result are captured by reference, so one hook serves the accepted, the empty and
    // the cancelled dialog.
    control::SetDialogRunner([&](QDialog* d) {
        auto* rename = qobject_cast<CRenameDlg*>(d);
        if (!rename) return int(QDialog::Rejected);
        // The dialog's state is recorded before the new name is set, so it shows the name the
        // preset had.
        seen << rename->windowTitle() << rename->GetAttachLabel()->text()
             << rename->getEditString();
        rename->GetEdit()->setText(answer);
        return result;
    });
    // Presets are numbered from 1 for the user, so index 1 carries the number 2.
    const QString preset2 = QCoreApplication::translate("CColorAdjWidget", "预置%1").arg(2);
    panel->GetRenameAction(1)->trigger();
    EXPECT_EQ(seen, (QStringList{QCoreApplication::translate("CColorAdjWidget", "保存到预置"),
                                 preset2, preset2}));
    EXPECT_EQ(panel->GetRenameAction(1)->text(), "Warm");
    EXPECT_EQ(panel->GetSaveAction(1)->text(), "Warm");
    EXPECT_EQ(panel->GetPresetButton(1)->text(), "Warm");
    // The two ways to keep the old name: an empty name that was accepted, and a valid one in a
    // cancelled dialog.
    for (const auto& refused : {std::make_pair(QString(), int(QDialog::Accepted)),
                                std::make_pair(QString("Cold"), int(QDialog::Rejected))}) {
        answer = refused.first;
        result = refused.second;
        panel->GetRenameAction(1)->trigger();
        EXPECT_EQ(panel->GetRenameAction(1)->text(), "Warm");
        EXPECT_EQ(panel->GetSaveAction(1)->text(), "Warm");
        EXPECT_EQ(panel->GetPresetButton(1)->text(), "Warm");
    }
    EXPECT_EQ(panel->GetPresetButton(0)->text(),
              QCoreApplication::translate("CColorAdjWidget", "预置%1").arg(1));
}

}  // namespace

namespace {

// Replaces the EDID dialog with a runner that notes the interface code it was given and answers
// from edidResult and edidSuccess, so a test picks the outcome beforehand.
class InputSource : public GeneralPanel {
protected:
    void SetUp() override {
        GeneralPanel::SetUp();
        for (int i = 0; i < 3; ++i)
            sender.At(i).flags = {"IsSupportControlShowVideo", "IsSupportControlSetEDID"};
        MakeTree();
        panel = new CFeedstageWidget(parent.get());
        CFeedstageWidget::SetEdidRunner([this](QWidget*, int code, bool& success) {
            edidCodes << code;
            success = edidSuccess;
            return edidResult;
        });
    }
    void TearDown() override {
        // The runner is static and its lambda holds this fixture, so it is removed before the
        // fixture goes away.
        CFeedstageWidget::SetEdidRunner(nullptr);
        GeneralPanel::TearDown();
    }
    CFeedstageWidget* panel = nullptr;
    QList<int> edidCodes;
    int edidResult = 1;
    bool edidSuccess = true;
};

// The stored selection matches the button index, and -1, which has no button, shows as the
// automatic source 0.
TEST_F(InputSource, ReadsTheStoredSelectionAndSendsAClick) {
    const struct {
        int stored;
        int checked;
    } cases[] = {{2, 2}, {1, 1}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        Project().GetSender(1)->SetVideoSetInfo(EVideoSelect(c.stored));
        SelectSenders({1});
        panel->RefreshWindow();
        EXPECT_FALSE(panel->isHidden());
        EXPECT_TRUE(panel->GetSourceButton(c.checked)->isChecked()) << c.stored;
    }
    EXPECT_TRUE(Calls().isEmpty()) << "a refresh sends nothing";
    SelectSenders({0, 2});
    panel->RefreshWindow();
    panel->GetSourceButton(1)->click();
    Select({Node(EnAllProcessorNode, 0)});
    panel->RefreshWindow();
    panel->GetSourceButton(2)->click();
    // Both clicks are judged together: each is sent once and saved, the first to the two chosen
    // senders, the second to all.
    EXPECT_EQ(Calls(), QStringList({"SetVideoOutput([0,2],1,1)", "SetVideoOutput(all,2,1)"}));
}

// Without an online sender the source buttons are greyed out, while the EDID request answers with
// a message.
TEST_F(InputSource, NoOnlineSenderDisablesTheSourcesAndRefusesTheEdid) {
    for (int i = 0; i < 3; ++i) sender.At(i).online = false;
    SelectSenders({0});
    panel->RefreshWindow();
    for (int id = 0; id < 3; ++id) EXPECT_FALSE(panel->GetSourceButton(id)->isEnabled()) << id;
    QStringList shown;
    // The hook notes the text and answers at once, since a message box waiting for a user would
    // stop the test.
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        shown << box->Text();
        box->Answer(CMB_Ok);
    });
    panel->OnEDIDBtnClicked();
    EXPECT_EQ(
        shown,
        QStringList({QCoreApplication::translate("CFeedstageWidget", "当前选择的主控不在线。")}));
    // The refusal must come before the dialog; an empty list shows that the runner was not
    // reached.
    EXPECT_TRUE(edidCodes.isEmpty());
}

// The interface the EDID dialog gets: the checked source overrides what the
// sender reports, unless it reports none; automatic keeps the report.
TEST_F(InputSource, EdidInterfaceAndWhatFollowsTheDialog) {
    SelectSenders({0});
    panel->RefreshWindow();
    const struct {
        // Sources 1 and 2 stand for interfaces 16 and 1, so each overriding case reports the other
        // code and the change is visible.
        int reported;  // -1: none
        int checked;
        int expected;
    } cases[] = {{1, 1, 16}, {16, 2, 1}, {1, 0, 1}, {-1, 1, -1}, {-1, 2, -1}};
    for (const auto& c : cases) {
        // A missing entry in the fake is how a sender without a report is set up; then the checked
        // source must not invent one.
        if (c.reported < 0)
            feedstage.videoInterface.remove(0);
        else
            feedstage.videoInterface[0] = c.reported;
        // setChecked does not emit clicked, so the source is marked as checked without acting as a
        // user's click.
        panel->GetSourceButton(c.checked)->setChecked(true);
        edidCodes.clear();
        panel->OnEDIDBtnClicked();
        EXPECT_EQ(edidCodes, QList<int>({c.expected})) << c.reported << " " << c.checked;
    }
    // Accepted and set: the host refresh alone; not set: a full re-detection too.
    host.refreshes.clear();
    Calls();
    panel->OnEDIDBtnClicked();
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0x5800u);
    EXPECT_TRUE(host.refreshes[0].relayed);
    EXPECT_FALSE(host.refreshes[0].partial);
    EXPECT_TRUE(Calls().isEmpty());
    edidSuccess = false;
    panel->OnEDIDBtnClicked();
    // The host refresh is requested whether or not the setting worked; the failure adds the
    // detection of the senders.
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x5800, 0x5800}));
    EXPECT_EQ(Calls(), QStringList({"DetectAllSender"}));
    // A return value of 0 stands for a cancelled dialog and takes precedence, although edidSuccess
    // is still false here.
    edidResult = 0;
    panel->OnEDIDBtnClicked();
    EXPECT_EQ(host.refreshes.size(), 2) << "a cancelled dialog changes nothing";
    EXPECT_TRUE(Calls().isEmpty());
}

// The EDID button depends on a flag of its own; without it the source buttons must still be there
// and send.
TEST_F(InputSource, HiddenEdidButtonLeavesTheSourcesWorking) {
    sender.At(0).flags = {"IsSupportControlShowVideo"};
    SelectSenders({0});
    panel->RefreshWindow();
    EXPECT_TRUE(panel->GetEdidButton()->isHidden());
    panel->GetSourceButton(2)->click();
    EXPECT_EQ(Calls(), QStringList({"SetVideoOutput([0],2,1)"}));
}

}  // namespace
