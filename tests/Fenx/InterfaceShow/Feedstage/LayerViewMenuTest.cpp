// The canvas's context menus, read and picked through the menu seam.
#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "LayerViewTestEnv.h"
#include "ResultCode.h"
#include "SetCanvasDlg.h"

// Fixture for tests that read and pick entries of a context menu without one opening on screen.
// SetUp replaces the function that runs a menu with one that records the entries and returns the
// action named by pick, and it answers message boxes by a hook. A test sets pick, right-clicks,
// then checks entries, boxes and the layer data.
class FeedstageViewMenuTest : public FeedstageViewTest {
protected:
    // One menu row as the user would see it. The equality operator lets a test compare a whole
    // recorded menu with an expected list in a single EXPECT_EQ, so order, text and enabled state
    // are checked together.
    struct SEntry {
        QString text;
        bool enabled;
        bool operator==(const SEntry& o) const { return text == o.text && enabled == o.enabled; }
    };
    void SetUp() override {
        FeedstageViewTest::SetUp();
        // Stands in for running the menu: the returned action counts as the user's choice. When
        // pick matches no text it returns null, which lets a test read a menu without triggering
        // anything. Separators are skipped, so indexes into entries count real entries only.
        feedstage::SetMenuRunner([this](QMenu* menu, const QPoint&) -> QAction* {
            // Cleared on each run, so entries describes the last menu opened, not those of earlier
            // right clicks in the same test.
            entries.clear();
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                entries << SEntry{a->text(), a->isEnabled()};
                if (a->menu())
                    for (QAction* sub : a->menu()->actions()) {
                        // The mark "> " exists only in the record, to tell submenu rows from
                        // top-level ones. The pick is compared with the plain text, so a test sets
                        // pick to "DP" but expects "> DP" in entries.
                        entries << SEntry{"> " + sub->text(), sub->isEnabled()};
                        if (sub->text() == pick) chosen = sub;
                    }
                if (a->text() == pick) chosen = a;
            }
            // Runs after the choice is found and before it is returned, the moment when a real
            // menu would still be open. A test uses it to change the view underneath the menu.
            if (beforePick) beforePick();
            return chosen;
        });
        // Box texts pile up in boxes until a test clears them, so a test with several steps checks
        // the count or clears the list between them. Tests that need Yes or No install their own
        // hook over this one.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            box->Answer(CMB_Ok);
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it has to be removed before the fixture is destroyed;
        // a later box would otherwise call into a dead object.
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageViewTest::TearDown();
    }
    // The press alone opens the menu, so no release is sent. By the time this returns, the menu
    // runner has finished and any picked action has been carried out.
    void RightClick(QPoint p) {
        Hover(p);
        Press(p, Qt::RightButton);
    }
    // Source types by layer index, bottom layer first. Tests give their layers different codes, so
    // the list shows the stacking order after a move and the new input after a switch.
    QList<int> Codes() const {
        QList<int> out;
        for (int k = 0; k < data->GetLocalLayerCount(0); ++k)
            out << data->GetLocalLayerInfo(0, k).sourceType;
        return out;
    }

    QList<SEntry> entries;
    QString pick;
    std::function<void()> beforePick;
    QStringList boxes;
};

// Moving layer 0 to the top shifts the index of the other two: codes 16, 17, 18 become 17, 18, 16.
// As the queued items address layers by index, all three need their position and signal sent
// again.
TEST_F(FeedstageViewMenuTest, BottomLayerToTheTopRequeuesEveryLayer) {
    Layer(0, 0, QRect(0, 0, 400, 300), 16);
    Layer(0, 1, QRect(800, 0, 400, 300), 17);
    Layer(0, 2, QRect(0, 600, 400, 300), 18);
    Show(0.25f);
    Drain();
    pick = "置顶";
    RightClick(At(200, 200));
    EXPECT_EQ(Codes(), QList<int>({17, 18, 16}));
    EXPECT_EQ(data->GetCurSelectLayer(0), 2);
    const QList<SDataToSend> items = Drain();
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Positions(items, k).isEmpty()) << k;
    QList<int> signalLayers;
    for (const SDataToSend& i : items)
        if (const SSendLayerSignal* sig = i.Get<SSendLayerSignal>()) signalLayers << sig->layer;
    // The order in which the signals are queued is left open, so the indexes are sorted before the
    // comparison. Only the finish item has a fixed place, at the end.
    std::sort(signalLayers.begin(), signalLayers.end());
    EXPECT_EQ(signalLayers, QList<int>({0, 1, 2}));
    EXPECT_EQ(Kinds(items).last(), SDataToSend::kFinish);
}

// Without reference lines the entries 放大 and 缩小 are disabled for an unlocked layer as well, as
// GroupRowSwitchTakesTheGroupsFirstCell shows. The effect of the lock is seen in 最大化, in 设置窗口大小
// and in the lock entry turning into 解除锁定.
TEST_F(FeedstageViewMenuTest, LockedLayerMenuDisablesMaximiseAndWindowSize) {
    Layer(0, 0, QRect(0, 0, 400, 300));
    data->SetLocalLayerLocked(0, 0, true);
    Show(0.25f);
    RightClick(At(200, 200));
    EXPECT_EQ(entries, QList<SEntry>({{"置顶", true},
                                      {"置底", true},
                                      {"放大", false},
                                      {"缩小", false},
                                      {"最大化", false},
                                      {"解除锁定", true},
                                      {"设置窗口大小...", false}}));
}

// With reference lines a layer that does not fill its cells may grow into
// them, unless it is locked.
TEST_F(FeedstageViewMenuTest, EnlargeIsOfferedOnlyToAnUnlockedLayer) {
    // One horizontal line at 540 and one vertical at 960 put the 400 x 300 layer inside a 960 x
    // 540 cell, which leaves it room to grow.
    DeviceLines({540}, {960});
    data->UpdateSenderLayerInfos(0);
    Layer(0, 0, QRect(0, 0, 400, 300));
    for (const bool locked : {false, true}) {
        data->SetLocalLayerLocked(0, 0, locked);
        Show(0.25f);
        RightClick(At(200, 200));
        ASSERT_GE(entries.size(), 3);
        EXPECT_EQ(entries[2], (SEntry{"放大", !locked})) << locked;
    }
}

// With z off the submenu is built from logic.inputs; with z on, as in the group row test, it comes
// from logic.panel. Fixed positions and no z take away ordering, sizing and locking, which leaves
// only the switch.
TEST_F(FeedstageViewMenuTest, FixedPositionsLeaveOnlyTheSwitchMenu) {
    sender.z = false;
    sender.fixedPosition = true;
    SSignalPosInfo other;
    other.sourceType = 17;
    logic.inputs = {other};
    Layer(0, 0, QRect(0, 0, 400, 300));
    Show(0.25f);
    RightClick(At(200, 200));
    EXPECT_EQ(entries, QList<SEntry>({{"切换信号", true}, {"> IN17", true}}));
}

TEST_F(FeedstageViewMenuTest, EntryPickedAfterARebuildFindsTheLayerAgain) {
    Layer(0, 0, QRect(0, 0, 400, 300));
    Show(0.25f);
    pick = "锁定位置";
    // A pointer to the clicked item taken before the menu opened is dangling once the menu
    // returns. The lock can reach the layer only if the view looks its item up again afterwards.
    beforePick = [this] { view->RefreshWindow(0); };  // deletes every item
    RightClick(At(200, 200));
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 0).bLocked);
}

TEST_F(FeedstageViewMenuTest, YallorinBypassRefusesASourceOverTheTotalPixelCount) {
    sender.z = false;
    sender.typeCode[0] = 0x20017;
    sender.bypass = true;
    SSignalPosInfo big, fits;
    big.sourceType = 48;
    fits.sourceType = 49;
    logic.inputs = {big, fits};
    // 3840 x 2160 is 8294400 pixels, over the limit of 6553600; 2560 x 1440 is 3686400 and fits.
    // The refused source must leave both code and rectangle as they were, while the accepted one
    // moves the layer to (0, 0) at the input's full size.
    logic.inputSizes = {{48, QSize(3840, 2160)}, {49, QSize(2560, 1440)}};
    Layer(0, 0, QRect(100, 100, 1280, 720));
    Show(0.25f);
    pick = "IN48";
    RightClick(At(200, 200));
    EXPECT_EQ(boxes, QStringList({"视频源总像素点数超过6553600，请调整视频源分辨率后重试。"}));
    EXPECT_EQ(Codes(), QList<int>({16}));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(100, 100, 1280, 720));
    pick = "IN49";
    Show(0.25f);
    now += 200;
    RightClick(At(200, 200));
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(Codes(), QList<int>({49}));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 2560, 1440));
}

TEST_F(FeedstageViewMenuTest, GroupRowSwitchTakesTheGroupsFirstCell) {
    sender.z = true;
    SVSSidePanelInfo& p = logic.panel;
    p.bSingleBoard = true;
    p.nCellCount = 10;
    p.rowIsGroup[0] = true;
    p.rowGroupType[0] = 80;
    for (int c = 0; c < 4; ++c) {
        p.drawType[0][c] = eSpDraw_DVI;
        p.signalSwitchable[0][c] = true;
        p.signalText[0][c] = QString("DVI%1").arg(c + 1);
        // The values stand for slotNum, boardType, boardIndex, sourceType and sourceIndex. The
        // cells carry source types 1 to 4, so the 80 expected after the pick can only come from
        // rowGroupType, while slot, board index and source index come from the cell.
        p.signalPos[0][c] = SSignalPosInfo{2, 7, 1, c + 1, 3};
    }
    p.drawType[1][0] = eSpDraw_HDMI;
    p.signalSwitchable[1][0] = true;
    p.signalText[1][0] = "HDMI";
    p.signalPos[1][0] = SSignalPosInfo{4, 9, 0, 16, 0};  // the layer's own input
    p.drawType[1][1] = eSpDraw_DP;
    p.signalSwitchable[1][1] = true;
    p.signalText[1][1] = "DP";
    p.signalPos[1][1] = SSignalPosInfo{4, 9, 0, 48, 0};
    SSignalPosInfo own;
    own.slotNum = 4;
    own.boardType = 9;
    own.sourceType = 16;
    data->SetLocalLayerSignalType(0, 0, own);
    data->SetLocalLayerPosition(0, 0, QRect(0, 0, 400, 300));
    data->SetCurSelectLayer(0, 0);
    Show(0.25f);
    // Pick the plain cell first, so that a group pick cannot reuse its fields.
    pick = "DP";
    RightClick(At(200, 200));
    // Of the four cells in the group row only DVI1 is listed, standing for the whole group. HDMI
    // is missing because its slot, board and source type match those of the layer's own input.
    EXPECT_EQ(entries, QList<SEntry>({{"置顶", true},
                                      {"置底", true},
                                      {"放大", false},
                                      {"缩小", false},
                                      {"最大化", true},
                                      {"锁定位置", true},
                                      {"切换信号", true},
                                      {"> DVI1", true},
                                      {"> DP", true},
                                      {"设置窗口大小...", true}}));
    EXPECT_EQ(Codes(), QList<int>({48}));
    pick = "DVI1";
    Show(0.25f);
    now += 200;
    RightClick(At(200, 200));
    const SLocalLayerInfo r = data->GetLocalLayerInfo(0, 0);
    EXPECT_EQ(r.sourceType, 80);
    EXPECT_EQ(r.slotNum, 2);
    EXPECT_EQ(r.boardIndex, 1);
    EXPECT_EQ(r.sourceIndex, 3);
}

// A right press on the empty canvas clears the current layer and says so;
// with none current it only opens the menu.
TEST_F(FeedstageViewMenuTest, RightPressOnTheCanvasClearsTheCurrentLayer) {
    Layer(0, 0, QRect(0, 0, 400, 300));
    data->SetCurSelectLayer(0, 0);
    Show(0.25f);
    QSignalSpy changed(view.get(), &CFeedstageLayerView::SelectLayerChanged);
    data->AddInnerRefresh(0);
    RightClick(At(1000, 1000));
    EXPECT_EQ(data->GetCurSelectLayer(0), -1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(data->GetInnerRefresh(), 0xB2);
    EXPECT_FALSE(entries.isEmpty());  // the canvas menu
    data->AddInnerRefresh(0);
    RightClick(At(1000, 1000));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(data->GetInnerRefresh(), 0);
}

TEST_F(FeedstageViewMenuTest, CanvasMenuByKindOfSender) {
    // The first and third case differ only in videoOut, which swaps the canvas size entry for the
    // output settings. The second has neither of the two entries.
    const struct {
        bool videoOut;
        uint32_t type;
        uint8_t mode;
        QStringList texts;
    } cases[] = {
        {true, 17, 0, {"帧率和色深设置...", "输出设置...", "背景图片设置..."}},
        {false, 0x20017, 1, {"帧率和色深设置...", "背景图片设置..."}},
        {false, 17, 0, {"帧率和色深设置...", "画布大小设置...", "背景图片设置..."}},
    };
    // After the loop entries still holds the menu of the last case, and the check on entries[1]
    // relies on that. A case added at the end would have to keep the canvas size entry second.
    for (const auto& c : cases) {
        sender.videoOut = c.videoOut;
        sender.typeCode[0] = c.type;
        sender.videoOutputMode = c.mode;
        Show(0.25f);
        RightClick(At(1000, 1000));
        QStringList texts;
        for (const SEntry& e : entries) texts << e.text;
        EXPECT_EQ(texts, c.texts) << c.type;
    }
    // The canvas size cannot be changed here: the entry is disabled.
    EXPECT_FALSE(entries[1].enabled);
}

// The submenu leaves out the layer's own input (its source type compared on
// the low 8 bits), with two or more device layers the 0x25 inputs, and the
// HDMI 2.0 entry (source 0x20) of a 0x2D board.
TEST_F(FeedstageViewMenuTest, SwitchSubmenuLeavesOutTheInputsItMayNotOffer) {
    sender.z = false;
    SSignalPosInfo own, ownHigh, mosaic, hdmi20, other;
    own.sourceType = 16;
    // 0x110 has the low byte 0x10, which is 16, so it counts as the layer's own input. 0x125 has
    // the low byte 0x25 and appears as IN293, its full value in decimal, as long as there is a
    // single device layer.
    ownHigh.sourceType = 0x110;
    mosaic.sourceType = 0x125;
    hdmi20.boardType = 0x2D;
    hdmi20.sourceType = 0x20;
    other.sourceType = 17;
    logic.inputs = {own, ownHigh, mosaic, hdmi20, other};
    Layer(0, 0, QRect(0, 0, 400, 300));
    auto submenu = [&] {
        Show(0.25f);
        RightClick(At(200, 200));
        QStringList out;
        for (const SEntry& e : entries)
            if (e.text.startsWith("> ")) out << e.text.mid(2);
        return out;
    };
    logic.layers[0] = {DeviceLayer(0, 0, 400, 300)};
    EXPECT_EQ(submenu(), QStringList({"IN293", "IN17"}));
    logic.layers[0] = {DeviceLayer(0, 0, 400, 300), DeviceLayer(0, 0, 100, 100)};
    EXPECT_EQ(submenu(), QStringList({"IN17"}));
}

// A logic that refuses every input change and reports N-in-1 boards.
class CChangeRefusingLogic : public CFakeFeedstageLogic {
public:
    bool changeTo = false;
    bool IsSupportInputSignalChangeTo(int, const SSignalPosInfo&, const SSignalPosInfo&) override {
        return changeTo;
    }
    bool IsSupportNIn1Board(int) override { return true; }
};

// Inputs of boards of type 64 and of N-in-1 boards up to 0x7B are offered
// only on the layer's own board; the Lorvenne Pro, like the Yallorin, offers
// every other input without asking the logic.
TEST_F(FeedstageViewMenuTest, SwitchSubmenuByBoardAndByModel) {
    sender.z = false;
    CChangeRefusingLogic refusing;
    feedstage::g_pFeedstageLogic = &refusing;
    auto input = [](int boardType, int boardIndex, int code) {
        SSignalPosInfo p;
        p.boardType = boardType;
        p.boardIndex = boardIndex;
        p.sourceType = code;
        return p;
    };
    // The layer sits on board index 0, so 17 and 19, on board 1, drop out in all three runs. 18
    // and 20 stay even when the logic refuses. 21 is bound to no board and depends on changeTo,
    // until the last model offers it regardless.
    refusing.inputs = {input(64, 1, 17), input(64, 0, 18), input(0x7B, 1, 19), input(0x7B, 0, 20),
                       input(5, 3, 21)};
    refusing.layers[0] = {DeviceLayer(0, 0, 400, 300)};
    Layer(0, 0, QRect(0, 0, 400, 300));
    auto submenu = [&] {
        Show(0.25f);
        RightClick(At(200, 200));
        QStringList out;
        for (const SEntry& e : entries)
            if (e.text.startsWith("> ")) out << e.text.mid(2);
        return out;
    };
    refusing.changeTo = true;
    EXPECT_EQ(submenu(), QStringList({"IN18", "IN20", "IN21"}));
    refusing.changeTo = false;
    EXPECT_EQ(submenu(), QStringList({"IN18", "IN20"}));
    sender.typeCode[0] = 0x2001C;
    EXPECT_EQ(submenu(), QStringList({"IN18", "IN20", "IN21"}));
    // The substitute logic is a local of this test, so the global pointer goes back to the
    // fixture's logic before that object is gone.
    feedstage::g_pFeedstageLogic = &logic;
}

// On an SDI-limited processor a layer switched to an SDI input is cut to
// 1920 x 1080 at its corner.
TEST_F(FeedstageViewMenuTest, SwitchingToSdiCutsTheLayer) {
    sender.z = false;
    logic.sdiLimit = true;
    Canvas(0, QSize(7680, 4320));
    SSignalPosInfo sdi;
    sdi.sourceType = 0x21;
    logic.inputs = {sdi};
    Layer(0, 0, QRect(100, 50, 3840, 2160));
    Show(0.25f);
    now += 200;
    // The source type 0x21 is 33 in decimal, hence the entry's name. The cut keeps the corner
    // (100, 50) and reduces 3840 x 2160 to 1920 x 1080.
    pick = "IN33";
    RightClick(At(1000, 1000));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 0x21);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(100, 50, 1920, 1080));
    EXPECT_EQ(logic.syncSources.size(), 1);  // the lock source applied again
}

// The freeze note is added only to a disabled canvas-size entry.
TEST_F(FeedstageViewMenuTest, FreezeNoteOnlyWhenTheCanvasSizeIsLocked) {
    // The sender stays frozen throughout and only change varies, so the second menu shows that
    // being frozen alone neither adds the note nor disables the entry.
    class CFrozen : public CFakeSenderLogic {
    public:
        bool change = false;
        bool IsFreeze(int) override { return true; }
        bool GetCanvasSizeChangeEnable(int) override { return change; }
    } frozen;
    feedstage::g_pSenderLogic = &frozen;
    Show(0.25f);
    RightClick(At(1000, 1000));
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries[1], (SEntry{"画布大小设置...(关闭冻结)", false}));
    frozen.change = true;
    RightClick(At(1000, 1000));
    EXPECT_EQ(entries[1], (SEntry{"画布大小设置...", true}));
    feedstage::g_pSenderLogic = &sender;
}

// Locking layer 2 of a pair locks layer 1 first, 10 ms before.
TEST_F(FeedstageViewMenuTest, LockingAPairPausesTenMilliseconds) {
    logic.evenLimit = true;
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    Layer(0, 1, QRect(0, 0, 960, 540), 17);
    Layer(0, 2, QRect(960, 0, 960, 540), 18);
    Show(0.25f);
    QList<int> order;
    // Notes the state at the moment of the pause: the time as a negative number, then the layers
    // already locked. The list -10, 1 therefore means that layer 1 was locked and layer 2 was not.
    feedstage::SetSleepFn([&](int ms) {
        order << -ms;
        if (data->GetLocalLayerInfo(0, 1).bLocked) order << 1;
        if (data->GetLocalLayerInfo(0, 2).bLocked) order << 2;
    });
    // ActionSlots takes the number of a menu action directly, so no menu runs. In these tests 1
    // opens the output settings, 2 the canvas size, 6 sends to the bottom, 9 maximises and 11
    // locks.
    view->ActionSlots(11, view->FindLayerItem(2));
    EXPECT_EQ(order, QList<int>({-10, 1}));
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 2).bLocked);
}

// A smaller canvas that would cut a layer is confirmed first, also when only
// its height shrinks; a cut layer that now fills the canvas is maximised,
// and growing the canvas again restores it without asking.
TEST_F(FeedstageViewMenuTest, CanvasSizeCutsLayersOnlyWhenConfirmed) {
    Canvas(0, QSize(3840, 2160));
    Layer(0, 0, QRect(0, 0, 3840, 2160));
    Show(0.25f);
    QSize typed;
    // Fills in the canvas dialog and confirms it without showing it. typed is captured by
    // reference, so each step sets it before calling ActionSlots. The first spin box is the width
    // and the second the height; any other dialog gets 0, which Qt reads as rejected.
    feedstage::SetDialogRunner([&](QDialog* d) {
        auto* dlg = qobject_cast<CSetCanvasDlg*>(d);
        if (!dlg) return 0;
        const QList<CCustomSpinBox*> spins = dlg->findChildren<CCustomSpinBox*>();
        if (spins.size() < 2) return 0;
        spins[0]->setValue(typed.width());
        spins[1]->setValue(typed.height());
        dlg->ButtonClicked(3);
        return dlg->result();
    });
    StandardButton answer = CMB_No;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        boxes << box->Text();
        box->Answer(answer);
    });
    const QString question = "当前画布修改会使窗口大小修改，是否继续？";
    typed = QSize(3840, 1080);
    // The width stays at 3840, but the layer is 2160 high and would lose half its height.
    // Answering No must leave both the canvas and the layer untouched.
    view->ActionSlots(2);
    EXPECT_EQ(boxes, QStringList{question});
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetCanvasSize(), QSize(3840, 2160));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 3840, 2160));
    boxes.clear();
    answer = CMB_Yes;
    typed = QSize(1920, 1080);
    view->ActionSlots(2);
    EXPECT_EQ(boxes, QStringList{question});
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetCanvasSize(), QSize(1920, 1080));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 0).bMax);
    boxes.clear();
    // The layer no longer fills the canvas, so its maximised mark goes. It keeps the 1920 x 1080
    // it was cut to and does not return to its earlier 3840 x 2160.
    typed = QSize(3840, 2160);
    view->ActionSlots(2);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(data->GetLocalLayerInfo(0, 0).bMax);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 1920, 1080));
}

// The canvas size's sends name the sender when one fails, and a video
// processor, whose settings get no reply, is asked once after them. The
// original canvas is a video processor's only: the logic refuses it for the
// other classes (0xE0830000), which is no failure; the demo device and an
// offline sender keep the size in the project alone.
TEST_F(FeedstageViewMenuTest, ACanvasSizeTheSenderRefusedOrDidNotConfirmIsToldOnce) {
    constexpr uint32_t kOffline = 0xE0830000u, kRefused = 0xE0830001u;
    // Translated in the view's own context, so the expected text matches the box whichever
    // language is loaded.
    const QString failed =
        QCoreApplication::translate("CFeedstageLayerView", "主控%1画布大小设置失败。").arg(1);
    const QString unconfirmed =
        QCoreApplication::translate("CFeedstageLayerView", "写入后主控%1没有应答，无法确认已保存。")
            .arg(1);
    const QStringList sent{"size 0 1280x720 1", "original 0 1280x720 1"};
    // The sender's class or state: V, Z, S, the demo device or offline.
    enum EWho { kV, kZ, kS, kDemo, kOff };
    const struct {
        const char* what;
        EWho who;
        // What the fake logic answers to the size, to the original canvas and to the confirmation;
        // 0 is success. The demo and offline rows hold failures in all three, so a missing check
        // of the state would show up as a box.
        uint32_t size, original, confirm;
        QStringList told;
        // Whether a confirmation follows the two sends. A send refused with kRefused rules it out,
        // and so do the demo device and an offline sender; Z and S senders are asked although
        // their original canvas was answered with kOffline.
        bool asked;
    } cases[] = {
        {"processor answered", kV, 0, 0, 0, {}, true},
        {"processor silent", kV, 0, 0, RC_SAVE_UNCONFIRMED, {unconfirmed}, true},
        {"processor refused the canvas", kV, kRefused, 0, 0, {failed}, false},
        {"processor refused the original", kV, 0, kRefused, 0, {failed}, false},
        {"Z sender", kZ, 0, kOffline, 0, {}, true},
        {"Z sender refused", kZ, kRefused, kOffline, 0, {failed}, false},
        {"S sender", kS, 0, kOffline, 0, {}, true},
        {"demo device", kDemo, kOffline, kOffline, RC_SAVE_UNCONFIRMED, {}, false},
        {"offline sender", kOff, kOffline, kOffline, RC_SAVE_UNCONFIRMED, {}, false},
    };
    feedstage::SetDialogRunner([](QDialog* d) {
        auto* dlg = qobject_cast<CSetCanvasDlg*>(d);
        if (!dlg) return 0;
        const QList<CCustomSpinBox*> spins = dlg->findChildren<CCustomSpinBox*>();
        if (spins.size() < 2) return 0;
        spins[0]->setValue(1280);
        spins[1]->setValue(720);
        dlg->ButtonClicked(3);
        return dlg->result();
    });
    Show(0.25f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The demo and offline cases are set up as V senders as well, so it is their state and not
        // their class that keeps the refusals silent.
        sender.v = c.who == kV || c.who == kDemo || c.who == kOff;
        sender.z = c.who == kZ;
        sender.offline = c.who == kOff ? QList<int>{0} : QList<int>{};
        GetProjectData()->SetDemoModeEnable(c.who == kDemo);
        logic.sizeAnswer = c.size;
        logic.originalAnswer = c.original;
        logic.confirmAnswer = c.confirm;
        logic.canvasCalls.clear();
        boxes.clear();
        view->ActionSlots(2);
        EXPECT_EQ(boxes, c.told);
        // Both go out whatever the first answered.
        EXPECT_EQ(logic.canvasCalls, c.asked ? sent + QStringList{"confirm 0"} : sent);
        // The project takes the new size even when the sender refused it. It is then set back to
        // 1920 x 1080, so that the next case has a real change to make.
        EXPECT_EQ(GetProjectData()->GetSender(0)->GetCanvasSize(), QSize(1280, 720));
        GetProjectData()->GetSender(0)->SetCanvasSize(QSize(1920, 1080));
    }
    GetProjectData()->SetDemoModeEnable(false);
}

// Sending the top layer to the bottom turns the low-latency mark off;
// sending a middle layer down turns it on.
TEST_F(FeedstageViewMenuTest, SendingToTheBottomSetsTheLowLatencyMark) {
    sender.typeCode[0] = 0x20013;  // a model that notes low latency
    Layer(0, 0, QRect(0, 0, 400, 300), 16);
    Layer(0, 1, QRect(800, 0, 400, 300), 17);
    Layer(0, 2, QRect(0, 600, 400, 300), 18);
    Show(0.25f);
    // Codes 16, 17, 18 become 18, 16, 17 and the moved layer stays current at index 0. The second
    // step then sends down the layer now at index 1, code 16, after Show has rebuilt the items for
    // the new order.
    view->ActionSlots(6, view->FindLayerItem(2));
    EXPECT_EQ(Codes(), QList<int>({18, 16, 17}));
    EXPECT_EQ(data->GetCurSelectLayer(0), 0);
    EXPECT_FALSE(data->IsShowLowDelayEnable(0, 2));
    Show(0.25f);
    view->ActionSlots(6, view->FindLayerItem(1));
    EXPECT_EQ(Codes(), QList<int>({16, 18, 17}));
    EXPECT_TRUE(data->IsShowLowDelayEnable(0, 2));
}

TEST_F(FeedstageViewMenuTest, MaximisingLayerOneOfAPairTakesLayerTwoFirst) {
    logic.evenLimit = true;
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    Layer(0, 1, QRect(0, 0, 960, 540), 17);
    Layer(0, 2, QRect(960, 0, 960, 540), 18);
    Show(0.25f);
    QList<int> order;  // layers maximised, and the pauses between (as -ms)
    feedstage::SetSleepFn([&](int ms) {
        order << -ms;
        if (data->GetLocalLayerInfo(0, 2).bMax) order << 2;
        if (data->GetLocalLayerInfo(0, 1).bMax) order << 1;
    });
    // The pause sees layer 2 maximised and layer 1 not yet. As in the locking test, the partner of
    // the chosen layer goes first, here with 100 ms between them instead of 10.
    view->ActionSlots(9, view->FindLayerItem(1));
    EXPECT_EQ(order, QList<int>({-100, 2}));
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 1).bMax);
    // Layer 0 goes alone.
    order.clear();
    // Even on an even-limited sender layer 0 has no partner here, so its lock needs no pause and
    // leaves layer 1 unlocked.
    view->ActionSlots(11, view->FindLayerItem(0));
    EXPECT_TRUE(order.isEmpty());
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 0).bLocked);
    EXPECT_FALSE(data->GetLocalLayerInfo(0, 1).bLocked);
}

TEST_F(FeedstageViewMenuTest, OutputSettingsOpensTheOutputMappingDialog) {
    QStringList opened;
    // Records the class of the dialog and returns 0, so it counts as rejected and no output
    // setting is applied. The action concerns the sender as a whole, hence the null layer item.
    feedstage::SetDialogRunner([&](QDialog* d) {
        opened << d->metaObject()->className();
        return 0;
    });
    view->ActionSlots(1, nullptr);
    EXPECT_EQ(opened, QStringList{"CVideoOutSetDlg"});
}
