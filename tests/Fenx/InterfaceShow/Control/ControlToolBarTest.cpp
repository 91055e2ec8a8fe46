// The page tool bar: which tabs a selection gets, the current tab it falls
// back to, the emitted tab after the underline's slide, and the model name.
#include <QLayout>
#include <QPropertyAnimation>
#include <QSignalSpy>

#include "BaseWidget.h"
#include "ControlFixture.h"
#include "ControlToolBar.h"
#include "CustomLabel.h"
#include "CustomToolButton.h"

using namespace controltest;

namespace {

// Two senders and the tree exist before the bar is made, since the tabs follow the tree's
// selection. The bar belongs to parent, so the base TearDown deletes it.
class ControlToolBar : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        AddSender();
        AddSender();
        MakeTree();
        bar = new CControlToolBar(parent.get());
        bar->resize(1300, 37);
        parent->show();
        bar->show();
        // The spy is destroyed after the bar, which is harmless because Qt drops a connection when
        // its sender dies.
        spy = std::make_unique<QSignalSpy>(bar, &CControlToolBar::ShowSettingWidget);
    }
    // Lists the shown tabs among the seven, by index and in order.
    QList<int> Visible() {
        QList<int> out;
        for (int i = 0; i < 7; ++i)
            if (!bar->GetTabButton(i)->isHidden()) out << i;
        return out;
    }
    // Empties the spy as it reads, so a check sees what came since the previous call. Tests also
    // call it bare to throw away earlier signals.
    QList<int> Emitted() {
        QList<int> out;
        for (const QList<QVariant>& args : *spy) out << args.at(0).toInt();
        spy->clear();
        return out;
    }
    void Click(int tab) {
        // A refresh that shows or hides tabs leaves the layout to be redone later. Activating it
        // now gives the buttons their final places before the click aims the underline at one of
        // them.
        bar->layout()->activate();
        bar->GetTabButton(tab)->click();
    }
    // Runs the slide to its end on the animation's own clock.
    void EndSlide() {
        QPropertyAnimation* a = bar->GetAnimation();
        // Reaching the full duration makes Qt stop the animation and emit finished at once, so no
        // test has to wait in real time.
        a->setCurrentTime(a->duration());
    }
    CControlToolBar* bar = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(ControlToolBar, TabsOfOneOnlineSender) {
    SelectSenders({0});
    bar->RefreshWindow();
    EXPECT_EQ(Visible(), (QList<int>{0, 6}));
    EXPECT_FALSE(bar->GetUnderline()->isHidden());
    EXPECT_TRUE(Emitted().isEmpty()) << "tab 0 current and shown: nothing emitted";

    sender.At(0).type = 35;
    sender.At(0).flags = {"IsSupportExactColor", "IsSupportNew3D", "IsSupportArtnet",
                          "IsSupportDMX",        "IsSupportHDR",   "IsSupportFrameRemapping"};
    bar->RefreshWindow();
    EXPECT_EQ(Visible(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    // Tab 3 serves both protocols: it reads "DMX" while that is supported, and "Art-Net" when that
    // one alone remains.
    EXPECT_EQ(bar->GetTabButton(3)->GetText(), "DMX");
    sender.At(0).flags.remove("IsSupportDMX");
    bar->RefreshWindow();
    EXPECT_EQ(bar->GetTabButton(3)->GetText(), "Art-Net");
    // HDR needs a non-zero HDR kind too.
    sender.At(0).flags = {"IsSupportHDR"};
    sender.At(0).type = 21;
    bar->RefreshWindow();
    EXPECT_EQ(Visible(), (QList<int>{0, 6}));
}

TEST_F(ControlToolBar, SeveralSendersOrAnInputGetNoTab) {
    SelectSenders({0, 1});
    // Both senders are online, so no single one can decide the tabs. The bar hides them all and
    // still emits 0, so a listener has a tab to show.
    bar->RefreshWindow();
    EXPECT_TRUE(Visible().isEmpty());
    EXPECT_TRUE(bar->GetUnderline()->isHidden());
    EXPECT_EQ(Emitted(), QList<int>{0});
    bar->RefreshWindow();
    EXPECT_EQ(Emitted(), QList<int>{0}) << "on every refresh";
    // One of them offline: the online one's tabs.
    sender.At(1).online = false;
    bar->RefreshWindow();
    EXPECT_EQ(Visible(), (QList<int>{0, 6}));
    // The root with one detected sender counts as one online sender.
    sender.At(1).online = true;
    // Both senders are online again, so the two tabs can only come from the detected count.
    sender.detected = 1;
    Select({Node(EnAllProcessorNode, 0)});
    bar->RefreshWindow();
    EXPECT_EQ(Visible(), (QList<int>{0, 6}));
}

TEST_F(ControlToolBar, InputNodeGetsNoTab) {
    sender.processorV = true;
    sender.At(0).type = 0x20017;
    SFakeInput in;
    in.pos = {1, 3, 0, 2, 0};
    in.type = "HDMI";
    feedstage.inputs[0] << in;
    GetRuntimeData()->SetControlHasSignalNode(true);
    // The tree made in SetUp has no signal node. It is rebuilt after the input and the runtime
    // flag are in place; otherwise Node would return nullptr.
    tree->RefreshWindow();
    Select({Node(EnSignalNode, 0)});
    bar->RefreshWindow();
    EXPECT_TRUE(Visible().isEmpty());
    EXPECT_EQ(Emitted(), QList<int>{0});
}

TEST_F(ControlToolBar, ClickEmitsAfterTheSlide) {
    SelectSenders({0});
    sender.At(0).flags = {"IsSupportArtnet"};
    bar->RefreshWindow();
    Emitted();
    Click(6);
    EXPECT_EQ(bar->GetCurrentTab(), 6);
    EXPECT_FALSE(bar->IsUnderlineIdle());
    // One millisecond before the end of the 300, to pin the signal to the slide's end and not to
    // the click.
    bar->GetAnimation()->setCurrentTime(299);
    EXPECT_TRUE(Emitted().isEmpty()) << "not before the slide ends";
    EndSlide();
    EXPECT_TRUE(bar->IsUnderlineIdle());
    EXPECT_EQ(Emitted(), QList<int>{6});
    const QRect b = bar->GetTabButton(6)->geometry();
    // The underline takes the middle half of the button and is two pixels high. For a button at x
    // 100, 80 wide, with its bottom at 36, it runs from x 120 to 159 and from y 34 to 35, as
    // QRect's two corners are both inclusive.
    EXPECT_EQ(bar->GetUnderline()->geometry(),
              QRect(QPoint(b.x() + b.width() / 4, b.bottom() - 2),
                    QPoint(b.x() + b.width() / 4 + b.width() / 2 - 1, b.bottom() - 1)));
    // The current tab again: no slide, nothing emitted.
    Click(6);
    EXPECT_TRUE(bar->IsUnderlineIdle());
    EXPECT_TRUE(Emitted().isEmpty());
    // A refresh that keeps tab 6 emits it again; one without Art-Net falls back
    // from tab 3 to tab 0.
    bar->RefreshWindow();
    // Unlike tab 0, which emits nothing when a refresh keeps it, tab 6 is announced again.
    EXPECT_EQ(Emitted(), QList<int>{6});
    Click(3);
    EndSlide();
    EXPECT_EQ(Emitted(), QList<int>{3});
    // Without the flag tab 3 disappears while it is current. The fallback emits 0 within the
    // refresh itself, with no slide to wait for.
    sender.At(0).flags.clear();
    bar->RefreshWindow();
    EXPECT_EQ(bar->GetCurrentTab(), 0);
    EXPECT_TRUE(bar->GetTabButton(0)->isChecked());
    EXPECT_EQ(Emitted(), QList<int>{0});
}

// Records the order in which its panels are refreshed.
class CCountingPanel : public CBaseWidget {
public:
    // Made without a parent, so the test's unique_ptr is the sole owner. The log is borrowed and
    // must outlive the panel.
    CCountingPanel(int id, QList<int>* log) : CBaseWidget(nullptr), m_id(id), m_log(log) {}
    void RefreshWindow() override { *m_log << m_id; }

private:
    int m_id;
    QList<int>* m_log;
};

// The slide's end refreshes the general panels for tab 0 and the 3D page for
// tab 4; a paint while it runs leaves the underline where the slide has it.
TEST_F(ControlToolBar, SlideEndRefreshesItsTabAndPaintKeepsTheSlide) {
    QList<int> log;
    std::vector<std::unique_ptr<CCountingPanel>> owned;
    QList<CBaseWidget*> panels;
    // Twelve panels, so that index 11 exists; a panel's id equals its place in the list, which
    // lets the log be read as indexes.
    for (int i = 0; i < 12; ++i) {
        owned.push_back(std::make_unique<CCountingPanel>(i, &log));
        panels << owned.back().get();
    }
    Data().SetControlWidgets(panels);
    SelectSenders({0});
    sender.At(0).flags = {"IsSupportNew3D", "IsSupportFrameRemapping"};
    bar->RefreshWindow();
    EXPECT_EQ(log, (QList<int>{11, 8})) << "frame remapping, then advanced";
    EXPECT_EQ(bar->GetAnimation()->duration(), 300);
    EXPECT_EQ(bar->GetAnimation()->easingCurve().type(), QEasingCurve::OutBack);
    // The bar starts on tab 0 and the cases go 4, 6, 0, so each click changes the tab. A click on
    // the current one would start no slide and leave nothing to test.
    const struct {
        int tab;
        QList<int> refreshed;
    } cases[] = {{4, {7}}, {6, {}}, {0, {0, 1, 2, 3, 4, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        Click(c.tab);
        bar->GetAnimation()->setCurrentTime(150);
        const QRect during = bar->GetUnderline()->geometry();
        // Grabbing paints the bar right away, halfway through the slide; a paint that placed the
        // underline itself would move it.
        bar->grab();
        EXPECT_EQ(bar->GetUnderline()->geometry(), during);
        // Cleared just before the end, so the log holds what the end of the slide refreshes and
        // nothing from the click.
        log.clear();
        EndSlide();
        EXPECT_EQ(log, c.refreshed);
    }
    // The module data would otherwise keep pointers to panels that are destroyed when this test's
    // scope ends.
    Data().SetControlWidgets({});
}

TEST_F(ControlToolBar, ModelNameOfTheFirstOnlineSender) {
    bar->RefreshWindow();
    EXPECT_TRUE(bar->GetProcessorLabel()->isHidden()) << "no name, no label";
    sender.typeName = "Verrandel";
    bar->RefreshWindow();
    EXPECT_FALSE(bar->GetProcessorLabel()->isHidden());
    EXPECT_EQ(bar->GetProcessorLabel()->FullText(), "Verrandel");
    // Demo mode appends its mark to the name after a space; the name itself stays.
    Project().SetDemoModeEnable(true);
    bar->RefreshWindow();
    EXPECT_EQ(bar->GetProcessorLabel()->FullText(), "Verrandel (演示)");
}

TEST(CustomToolButton, IconFollowsCheckAndKeepsAMissingOne) {
    CCustomToolButton b(nullptr, ":/ToolBar/ItemIcon/general_Normal.svg",
                        ":/ToolBar/ItemIcon/general_Down.svg", "T");
    b.setCheckable(true);
    // The icon is set through the label's style sheet, so the path found there tells which picture
    // is in use.
    EXPECT_TRUE(b.GetIconLabel()->styleSheet().contains("general_Normal.svg"));
    b.setChecked(true);
    EXPECT_TRUE(b.GetIconLabel()->styleSheet().contains("general_Down.svg"));
    // A path that does not exist is refused, and the checked icon stays instead of turning blank.
    b.SetIcon(":/no/such.svg");
    EXPECT_TRUE(b.GetIconLabel()->styleSheet().contains("general_Down.svg"));
    EXPECT_EQ(b.GetIconLabel()->size(), QSize(20, 20));
}

// Hovering an unchecked button lights its icon and leaving puts the normal
// one back; a checked button keeps its lit icon.
TEST(CustomToolButton, HoverLightsAnUncheckedIcon) {
    CCustomToolButton b(nullptr, ":/ToolBar/ItemIcon/hdr_Normal.svg",
                        ":/ToolBar/ItemIcon/hdr_Down.svg", "HDR");
    b.setCheckable(true);
    // Sent by hand, so the test does not depend on where the mouse pointer is.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(&b, &enter);
    EXPECT_TRUE(b.GetIconLabel()->styleSheet().contains("hdr_Down.svg"));
    QCoreApplication::sendEvent(&b, &leave);
    EXPECT_TRUE(b.GetIconLabel()->styleSheet().contains("hdr_Normal.svg"));
    b.setChecked(true);
    // The same event that restored the normal icon above must change nothing once the button is
    // checked.
    QCoreApplication::sendEvent(&b, &leave);
    EXPECT_TRUE(b.GetIconLabel()->styleSheet().contains("hdr_Down.svg"));
    b.SetIconSize(QSize(24, 16));
    EXPECT_EQ(b.GetIconLabel()->size(), QSize(24, 16));
}

}  // namespace
