// The main view: the twelve panels by tab, the grid of the visible general
// panels with its columns, margins and spacing, and the page tabs' cell.
#include <QGridLayout>

#include "3DWidget.h"
#include "ArtNetWidget.h"
#include "BaseWidget.h"
#include "ControlFixture.h"
#include "FrameRemmaping.h"
#include "MainView.h"

using namespace controltest;

namespace {

class MainView : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        AddSender();
        MakeTree();
        SelectSenders({0});
        view = std::make_unique<CMainView>(parent.get());
    }
    void TearDown() override {
        view.reset();
        CControlFixture::TearDown();
    }
    QWidget* At(int row, int column) const {
        auto* grid = qobject_cast<QGridLayout*>(view->layout());
        QLayoutItem* item = grid ? grid->itemAtPosition(row, column) : nullptr;
        return item ? item->widget() : nullptr;
    }
    std::unique_ptr<CMainView> view;
};

TEST_F(MainView, HandsItsTwelvePanelsToTheModuleData) {
    ASSERT_EQ(view->GetPanels().size(), 12);
    EXPECT_EQ(Data().GetControlWidgets(), view->GetPanels());
    EXPECT_EQ(view->GetCurrentTab(), 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(view->GetPanels()[i]->isHidden(), i >= 6) << i;
    EXPECT_EQ(view->GetWidgetByID(6), nullptr);
    EXPECT_EQ(view->GetWidgetByID(-1), nullptr);
    // The tabs' pages, one each: HDR 1, 3D 4, advanced 6, Art-Net 3,
    // advanced colour 2, frame remapping 5.
    const int tabOf[] = {1, 4, 6, 3, 2, 5};
    for (int p = 0; p < 6; ++p) {
        view->ShowSettingWidget(tabOf[p]);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(view->GetPanels()[i]->isHidden(), i != 6 + p) << tabOf[p] << " " << i;
    }
    view.reset();
    EXPECT_TRUE(Data().GetControlWidgets().isEmpty()) << "no dangling panels";
}

// The 3D, Art-Net and scene fusion tabs hold their own pages, children of
// the view, refreshed when their tab is shown.
TEST_F(MainView, TabsHoldTheStereo3DArtNetAndSceneFusionPages) {
    const QList<CBaseWidget*>& panels = view->GetPanels();
    auto* stereo = qobject_cast<C3DWidget*>(panels[7]);
    auto* artnet = qobject_cast<CArtNetWidget*>(panels[9]);
    auto* fusion = qobject_cast<CFrameRemmaping*>(panels[11]);
    ASSERT_NE(stereo, nullptr);
    ASSERT_NE(artnet, nullptr);
    ASSERT_NE(fusion, nullptr);
    for (QWidget* page : {static_cast<QWidget*>(stereo), static_cast<QWidget*>(artnet),
                          static_cast<QWidget*>(fusion)}) {
        EXPECT_EQ(page->parentWidget(), view.get());
        EXPECT_FALSE(page->isWindow());
    }
    EXPECT_EQ(stereo->size(), QSize(740, 320));
    EXPECT_EQ(artnet->size(), QSize(700, 430));
    EXPECT_EQ(fusion->size(), QSize(540, 610));

    // A refresh of its tab reads the device: the 3D page through the
    // project update, the scene fusion page its frame record.
    view->ShowSettingWidget(4);
    sender.calls.clear();
    view->RefreshWindow();
    EXPECT_FALSE(stereo->isHidden());
    EXPECT_EQ(At(0, 0), stereo);
    EXPECT_TRUE(sender.calls.contains("UpDateDataSenderToProject"));
    sender.frequency.frameCount = 3;
    view->ShowSettingWidget(5);
    view->RefreshWindow();
    EXPECT_EQ(At(0, 0), fusion);
    EXPECT_EQ(fusion->Record().frameCount, 3);
    // The Art-Net page shows the selected sender's project record.
    view->ShowSettingWidget(3);
    view->RefreshWindow();
    EXPECT_EQ(At(0, 0), artnet);
    EXPECT_EQ(artnet->SenderIndex(), 0);
}

TEST_F(MainView, FiveVisiblePanelsMakeThreeColumns) {
    sender.At(0).flags = {"IsSupportTestMode", "IsSupportFreeze", "IsSupportControlShowVideo"};
    view->RefreshWindow();
    // Picture adjustment gives way: brightness, colour temperature, test
    // pattern, input source and freeze and blackout remain.
    EXPECT_TRUE(view->GetWidgetByID(3)->isHidden());
    const QPair<int, int> want[] = {{0, 0}, {0, 1}, {0, 2}, {-1, -1}, {1, 0}, {1, 1}};
    for (int id = 0; id < 6; ++id) EXPECT_EQ(view->GetLablePosByID(id), want[id]) << id;
    EXPECT_EQ(At(0, 0), view->GetWidgetByID(0));
    EXPECT_EQ(At(0, 2), view->GetWidgetByID(2));
    EXPECT_EQ(At(1, 0), view->GetWidgetByID(4));
    EXPECT_EQ(At(1, 1), view->GetWidgetByID(5));
    auto* grid = qobject_cast<QGridLayout*>(view->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->count(), 5);
    EXPECT_EQ(grid->contentsMargins(), QMargins(30, 30, 30, 30));
    EXPECT_EQ(grid->horizontalSpacing(), 50);
    EXPECT_EQ(grid->verticalSpacing(), 70);
}

TEST_F(MainView, FourVisiblePanelsMakeTwoColumnsAndSixThree) {
    sender.At(0).flags = {"IsSupportTestMode", "IsSupportFreeze"};
    view->RefreshWindow();
    EXPECT_EQ(view->GetLablePosByID(0), qMakePair(0, 0));
    EXPECT_EQ(view->GetLablePosByID(1), qMakePair(0, 1));
    EXPECT_EQ(view->GetLablePosByID(2), qMakePair(1, 0));
    EXPECT_EQ(view->GetLablePosByID(5), qMakePair(1, 1));
    EXPECT_EQ(At(1, 1), view->GetWidgetByID(5));
    // All six: picture adjustment stays when the input source panel does not.
    for (int id = 0; id < 6; ++id) view->GetWidgetByID(id)->show();
    view->SetControlRect();
    EXPECT_EQ(view->GetLablePosByID(3), qMakePair(1, 0));
    EXPECT_EQ(view->GetLablePosByID(5), qMakePair(1, 2));
}

TEST_F(MainView, UnknownTabShowsNothingAndAPageTakesTheFirstCell) {
    view->ShowSettingWidget(7);
    view->RefreshWindow();
    for (CBaseWidget* w : view->GetPanels()) EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(view->layout()->count(), 0);
    view->ShowSettingWidget(6);
    view->RefreshWindow();
    EXPECT_EQ(view->layout()->count(), 1);
    EXPECT_EQ(At(0, 0), view->GetPanels()[8]);
}

// The general tab refreshes test pattern, brightness, colour temperature,
// picture adjustment, input source and freeze and blackout in that order:
// the first feature flag each of them asks shows when it ran.
TEST_F(MainView, GeneralPanelsRefreshInTheirOrder) {
    sender.asked.clear();
    view->RefreshWindow();
    auto first = [&](const char* flag) {
        for (int i = 0; i < sender.asked.size(); ++i)
            if (sender.asked[i].startsWith(flag)) return i;
        return -1;
    };
    const int test = first("IsSupportTestMode");
    const int brightness = first("IsSupportPortBrightness");
    const int picture = first("IsSupportPictureAdj");
    const int freeze = first("IsSupportBlackScreen");
    EXPECT_GE(test, 0);
    EXPECT_LT(test, brightness);
    EXPECT_LT(brightness, picture);
    EXPECT_LT(picture, freeze);
    EXPECT_LT(first("IsSupportControlShowVideo"), freeze);
    // Colour temperature reads its values only for an input: between the
    // brightness and the freeze panel's reads of that input.
    sender.processorV = true;
    sender.At(0).type = 0x20002;
    sender.At(0).flags = {"IsSupportFreeze"};
    SFakeInput in;
    in.pos = {4, 3, 0, 2, 1};
    in.connected = true;
    in.type = "HDMI";
    feedstage.inputs[0] = {in};
    GetRuntimeData()->SetControlHasSignalNode(true);
    tree->RefreshWindow();
    ASSERT_NE(Node(EnSignalNode, 0), nullptr);
    Select({Node(EnSignalNode, 0)});
    ASSERT_GE(GetRuntimeData()->GetSelInputIndex(), 0);
    feedstage.calls.clear();
    view->RefreshWindow();
    auto call = [&](const char* name) {
        for (int i = 0; i < feedstage.calls.size(); ++i)
            if (feedstage.calls[i].startsWith(name)) return i;
        return -1;
    };
    const int colour = call("GetInputColorTemp");
    EXPECT_GE(call("GetInputBrightness"), 0);
    EXPECT_LT(call("GetInputBrightness"), colour);
    EXPECT_LT(colour, call("GetInputLowDelay"));
}

}  // namespace
