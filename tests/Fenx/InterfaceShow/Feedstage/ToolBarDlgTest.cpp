// The video-source tool bar: its buttons and their states, the zoom, the
// windows it adds and deletes, its four drop-down menus and the dialogs it
// opens.
#include <QAbstractButton>
#include <QFrame>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QSignalSpy>
#include <QTest>

#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "FeedstageToolBarDlg.h"
#include "PanelTestEnv.h"
#include "VideoSavePresetDlg.h"

// Sets up the shared `data`, `panelLogic` and `panelSender`, builds a tool bar on them and reads
// back its buttons, menus, local windows and refresh masks. The bar takes its state when it is
// built and again in SetControlState, so a test that changes something midway calls that or builds
// a new bar. Menu entries are set when the menu's Open method runs, which therefore comes before
// looking them up. Questions and dialogs need no user: `answer` and `dialogResult` give the reply,
// `boxes` and `dialogs` record what was opened. Queued sends are read with Drain(), and `now` is
// moved by hand to get past the time window between changes.
class FeedstageToolBarTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The add button needs at least one input that is not refused. EnableStates builds its
        // refused sets from these two ids.
        panelLogic.inputs = {Input(16), Input(48)};
    }
    // Asks isHidden and not isVisible: most tests do not show the bar, and a child of an unshown
    // widget is not visible whatever its own setting.
    static QList<bool> Visible(const CFeedstageToolBarDlg& bar) {
        QList<bool> v;
        for (int i = 0; i < CFeedstageToolBarDlg::kButtonCount; ++i)
            v << !bar.Button(i)->isHidden();
        return v;
    }
    static QList<bool> Enabled(const CFeedstageToolBarDlg& bar) {
        QList<bool> v;
        for (int i = 0; i < CFeedstageToolBarDlg::kButtonCount; ++i)
            v << bar.Button(i)->isEnabled();
        return v;
    }
    // Returns a fresh list, so a caller may change one entry or append to it, as in Same(9, false)
    // << true << true for eleven buttons.
    static QList<bool> Same(int n, bool v) {
        QList<bool> l;
        while (l.size() < n) l << v;
        return l;
    }
    // Separators are skipped, so an index into this list is not an index into menu->actions().
    static QStringList Texts(QMenu* menu) {
        QStringList t;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) t << a->text();
        return t;
    }
    // Gives the first entry with exactly this text, or null. Callers that use the result at once
    // rely on the menu having been opened with that entry in it.
    static QAction* Entry(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
    // An entry counts as ticked when it carries an icon; QAction's own checked state is not used.
    // This tells nothing about entries that have a picture of their own, such as those that add or
    // delete lines.
    static bool Checked(QAction* a) { return a && !a->icon().isNull(); }
};

TEST_F(FeedstageToolBarTest, ButtonsTipsAndZoomEntries) {
    CFeedstageToolBarDlg bar;
    // The order here is the button index used throughout these tests: 0 add, 1 delete, 2 delete
    // all, 3 size, 4 reference lines, 5 signal failure, 6 picture, 7 presets, 8 outputs, 9 normal
    // mode, 10 view move.
    const QStringList tips = {"增加窗口",     "删除（Fn+Delete）",
                              "删除所有窗口", "设置窗口大小",
                              "参考线",       "信号失效时输出选择",
                              "画面调整",     "预置",
                              "输出口设置",   "正常",
                              "视图移动"};
    ASSERT_EQ(bar.Button(CFeedstageToolBarDlg::kButtonCount), nullptr);
    for (int i = 0; i < CFeedstageToolBarDlg::kButtonCount; ++i) {
        ASSERT_NE(bar.Button(i), nullptr) << i;
        EXPECT_EQ(bar.Button(i)->toolTip(), tips[i]) << i;
        EXPECT_EQ(bar.Button(i)->size(), QSize(30, 30)) << i;
        // Buttons 9 and 10 show the current mode and so can be checked; the others start an action
        // or open a menu.
        EXPECT_EQ(bar.Button(i)->isCheckable(), i >= 9) << i;
    }
    EXPECT_EQ(bar.Button(1)->shortcut(), QKeySequence(QKeySequence::Delete));
    EXPECT_NE(bar.Separator(3), nullptr);
    EXPECT_EQ(bar.Separator(4), nullptr);
    EXPECT_EQ(Texts(bar.ZoomMenu()),
              (QStringList{"25%", "50%", "75%", "100%", "150%", "250%", "500%"}));
    EXPECT_EQ(bar.ZoomBox()->size(), QSize(80, 26));
    EXPECT_EQ(bar.ZoomBox()->toolTip(), "缩放（Command+鼠标滚轮）");
    // The tip follows the action passed in, not the button's place: button 0 takes the zoom text,
    // without the shortcut that the zoom box adds.
    bar.SetToolTipText(bar.Button(0), CFeedstageToolBarDlg::eZoomAction);
    EXPECT_EQ(bar.Button(0)->toolTip(), "缩放");
    // The strip's own colour shows between the buttons.
    bar.resize(900, CFeedstageToolBarDlg::kHeight);
    const QImage grab = bar.grab().toImage();
    // Row 1 lies inside the layout's top margin of 3 pixels, so no button can cover the sampled
    // pixel.
    EXPECT_EQ(QColor(grab.pixel(899, 1)), QColor(40, 40, 40));
}

TEST_F(FeedstageToolBarTest, ZoomShowsAndSetsTheScale) {
    // The scale is set before the bar exists, so the text checked below was read during
    // construction: 1.5 gives 150%.
    Zoom(1.5f);
    CFeedstageToolBarDlg bar;
    EXPECT_EQ(bar.ZoomBox()->text(), "150%");
    // Starts in view move so that the return to normal mode below can be put down to the zoom
    // entry.
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    Entry(bar.ZoomMenu(), "250%")->trigger();
    CDesignBackground* bg = GetRuntimeData()->GetDesignBackground();
    EXPECT_FLOAT_EQ(bg->GetViewScaling(nullptr), 2.5f);
    EXPECT_TRUE(bg->GetLockLeftTopScaling()) << "the top left is kept";
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0xD000}));
    bar.SetControlState();
    EXPECT_EQ(bar.ZoomBox()->text(), "250%");
}

TEST_F(FeedstageToolBarTest, VisibilityByNodeAndSupport) {
    for (PrcTreeNodeType kind : {EnAllProcessorNode, EnProcessorGroupNode}) {
        Select(kind);
        CFeedstageToolBarDlg bar;
        bar.show();
        // With either of these nodes selected, all eleven buttons, the zoom box and the four
        // separators go.
        EXPECT_EQ(Visible(bar), Same(11, false)) << kind;
        EXPECT_TRUE(bar.ZoomBox()->isHidden());
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(bar.Separator(i)->isHidden()) << i;
        EXPECT_FALSE(bar.ModelLabel()->isHidden()) << "the model label stays";
    }
    Select(EnSignalNode);
    // The flags stand for reference lines, picture, signal failure, size, presets and outputs, in
    // that order. With size alone supported, button 3 stays and 4 to 8 are hidden; 0 to 2, 9 and
    // 10 depend on no flag.
    panelLogic.sup = {false, false, false, true, false, false};
    CFeedstageToolBarDlg bar;
    EXPECT_EQ(Visible(bar),
              (QList<bool>{true, true, true, true, false, false, false, false, false, true, true}));
    EXPECT_FALSE(bar.ZoomBox()->isHidden());
    // With buttons 4 to 8 gone, the two middle separators go too.
    EXPECT_EQ((QList<bool>{!bar.Separator(0)->isHidden(), !bar.Separator(1)->isHidden(),
                           !bar.Separator(2)->isHidden(), !bar.Separator(3)->isHidden()}),
              (QList<bool>{true, false, false, true}));
}

TEST_F(FeedstageToolBarTest, EnableStates) {
    // A selected window that is unlocked and smaller than the canvas is the baseline in which
    // every button is enabled. The blocks below each take something away from it.
    Layer(0, 0, QRect(0, 0, 800, 600));
    data->SetCurSelectLayer(0, 0);
    {
        CFeedstageToolBarDlg bar;
        EXPECT_EQ(Enabled(bar), Same(11, true));
        EXPECT_TRUE(bar.Button(9)->isChecked());
        EXPECT_FALSE(bar.Button(10)->isChecked());
    }
    {
        Lock(true);
        GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
        CFeedstageToolBarDlg bar;
        EXPECT_EQ(Enabled(bar), Same(11, false));
        EXPECT_TRUE(bar.Button(9)->isChecked()) << "locked shows normal mode";
        EXPECT_FALSE(bar.Button(10)->isChecked());
        // Lock and mode live outside the bar and would carry over into the next block, so both are
        // put back.
        Lock(false);
        GetRuntimeData()->SetSpecialOpType(eSot_Normal);
    }
    {
        sender.offline.clear();
        // Sender 0 is offline: all that works on the device is disabled, while the two mode
        // buttons stay usable.
        panelSender.offline = {0};
        CFeedstageToolBarDlg bar;
        EXPECT_EQ(Enabled(bar), (Same(9, false) << true << true));
        panelSender.offline.clear();
    }
    {
        // While the cycle runs, the buttons that change the set of windows (0, 1, 2) and the
        // reference lines (4) are disabled; sizing the selected window is still allowed.
        panelLogic.cycleOn = true;
        CFeedstageToolBarDlg bar;
        EXPECT_EQ(Enabled(bar), (QList<bool>{false, false, false, true, false, true, true, true,
                                             true, true, true}));
        panelLogic.cycleOn = false;
    }
    {
        // Every input refused, the maximum reached, or a locked layer.
        panelLogic.refused = {16, 48};
        CFeedstageToolBarDlg bar;
        EXPECT_FALSE(bar.Button(0)->isEnabled());
        // Input 48 is still accepted, and one usable input is enough for the add button.
        panelLogic.refused = {16};
        bar.SetControlState();
        EXPECT_TRUE(bar.Button(0)->isEnabled());
        // One window exists already, so a maximum of 1 disables adding although input 48 is
        // accepted.
        panelLogic.maxLayers = 1;
        bar.SetControlState();
        EXPECT_FALSE(bar.Button(0)->isEnabled());
        data->SetLocalLayerLocked(0, 0, true);
        bar.SetControlState();
        EXPECT_FALSE(bar.Button(3)->isEnabled());
    }
}

TEST_F(FeedstageToolBarTest, ModelLabelAndDemoMode) {
    {
        CFeedstageToolBarDlg bar;
        EXPECT_EQ(bar.ModelLabel()->text(), "Z6");
        EXPECT_FALSE(bar.ModelLabel()->isHidden());
    }
    GetProjectData()->SetDemoModeEnable(true);
    {
        CFeedstageToolBarDlg bar;
        EXPECT_TRUE(bar.ModelLabel()->text().endsWith("(演示)"));
        // The demo mark is appended to the type name after a space.
        EXPECT_EQ(bar.ModelLabel()->text(), "Z6 (演示)");
        EXPECT_FALSE(bar.Button(7)->isEnabled()) << "no presets in demo mode";
    }
    GetProjectData()->SetDemoModeEnable(false);
    // Without a type name the label is hidden instead of being left blank.
    panelSender.typeName.clear();
    CFeedstageToolBarDlg bar;
    EXPECT_TRUE(bar.ModelLabel()->isHidden());
}

TEST_F(FeedstageToolBarTest, AddWindowMenuAndAdding) {
    panelSender.typeCode[0] = 36;
    panelLogic.inputs = {Input(1),  Input(2),      Input(3),  Input(4),
                         Input(16), Input(32, 45), Input(34), Input(48)};
    panelLogic.refused = {48};
    CFeedstageToolBarDlg bar;
    bar.OpenAddlayerMenu();
    // On model 36 a group entry stands where its first member was: 1 to 4 become IN80 in front, 16
    // follows, and 34 becomes IN96. Input 32 on board 45 is left out, so it does not pull IN96
    // ahead of IN16.
    EXPECT_EQ(Texts(bar.AddLayerMenu()), (QStringList{"IN80", "IN16", "IN96", "IN48"}));
    // A refused input is still listed, but cannot be chosen.
    EXPECT_FALSE(Entry(bar.AddLayerMenu(), "IN48")->isEnabled());
    EXPECT_TRUE(Entry(bar.AddLayerMenu(), "IN80")->isEnabled());

    // A new window takes the input's size clipped to the canvas.
    panelLogic.inputSizes[16] = QSize(3840, 720);
    int selected = 0;
    QObject::connect(&bar, &CFeedstageToolBarDlg::SelectLayerChanged, [&] { ++selected; });
    Entry(bar.AddLayerMenu(), "IN16")->trigger();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(data->GetCurSelectLayer(0), 0);
    // Width and height are clipped separately: 3840 is cut to 1920 while 720 fits and stays, so
    // the input's aspect ratio is not kept.
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 1920, 720));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 16);
    EXPECT_EQ(data->GetInnerRefresh(), 183);
    // The finish entry has to come after the window's own data in the queue.
    EXPECT_EQ(Kinds(Drain()).last(), SDataToSend::kFinish);
}

TEST_F(FeedstageToolBarTest, BypassPixelLimitAndEvenThirdWindow) {
    panelSender.typeCode[0] = 0x20017;
    panelSender.bypass = true;
    CFeedstageToolBarDlg bar;
    // 2560 x 2561 is 6556160 pixels, one row over the limit of 6553600.
    panelLogic.inputSize = QSize(2560, 2561);
    bar.AddLayer(Input(16));
    EXPECT_EQ(boxes, (QStringList{"视频源总像素点数超过6553600，请调整视频源分辨率后重试。"}));
    // The limit is checked before anything is changed, so a refused input leaves neither a local
    // window nor a queued send.
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
    EXPECT_TRUE(Drain().isEmpty());
    // Exactly 6553600 pixels is accepted, and with no device layer yet the
    // window keeps its size beyond the canvas.
    panelLogic.inputSize = QSize(2560, 2560);
    bar.AddLayer(Input(16));
    EXPECT_EQ(boxes.size(), 1);
    ASSERT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 2560, 2560));

    // The third window of an even-limited model takes the device's layer 1.
    panelSender.typeCode[0] = 17;
    panelSender.bypass = false;
    panelLogic.evenLimit = true;
    panelLogic.layers[0] = {DeviceLayer(0, 0, 100, 100), DeviceLayer(0, 0, 640, 360)};
    Layer(0, 1, QRect(0, 0, 500, 500));
    // This size would fit the canvas as it is, so the 640 x 360 expected below can only come from
    // device layer 1, not from the input or from clipping. Device layer 0 has yet another size,
    // which would expose a wrong index.
    panelLogic.inputSize = QSize(1280, 720);
    now += 200;  // past the time window of the last change
    bar.AddLayer(Input(48));
    ASSERT_EQ(data->GetLocalLayerCount(0), 3);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 2).Rect(), QRect(0, 0, 640, 360));
}

TEST_F(FeedstageToolBarTest, DeleteWindows) {
    Layer(0, 0, QRect(0, 0, 100, 100));
    Layer(0, 1, QRect(0, 0, 200, 200));
    CFeedstageToolBarDlg bar;
    // On No the question has been shown, but the windows and the send queue stay as they were.
    answer = CMB_No;
    bar.ActionSlots(2);
    EXPECT_EQ(boxes, (QStringList{"是否删除所有窗口?"}));
    EXPECT_EQ(data->GetLocalLayerCount(0), 2);
    EXPECT_TRUE(Drain().isEmpty());

    // Button 1 works on the selected window, so one has to be selected first.
    data->SetCurSelectLayer(0, 0);
    bar.ActionSlots(1);
    EXPECT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(data->GetInnerRefresh(), 182);
    // Empties the queue so that the last check sees the sends of deleting all and not those of the
    // single delete.
    Drain();

    answer = CMB_Yes;
    now += 200;
    bar.ActionSlots(2);
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
    EXPECT_EQ(Kinds(Drain()).last(), SDataToSend::kFinish);
}

// Deleting a lower window keeps the low-delay mark of the top one, deleting
// the top one or all drops it; a single delete is never held back by the
// time window, deleting all is.
TEST_F(FeedstageToolBarTest, DeletingSetsTheLowDelayMarkAndItsWindow) {
    panelSender.typeCode[0] = 0x20017;
    panelSender.lowDelay = true;
    for (int k = 0; k < 3; ++k) Layer(0, k, QRect(0, 0, 100 + k, 100));
    // Looks at every index the test uses, because a deletion moves the top window: with three
    // windows it is index 2, after one deletion index 1.
    auto lowDelayShown = [&] {
        for (int k = 0; k < 3; ++k)
            if (data->IsShowLowDelayEnable(0, k)) return true;
        return false;
    };
    CFeedstageToolBarDlg bar;
    // Starts with the mark off, so finding it after the first deletion shows that the deletion
    // itself turned it on.
    data->SetEnableShowLowDelay(false, false);
    data->SetCurSelectLayer(0, 0);
    Drain();
    bar.DeleteLayer();
    EXPECT_TRUE(lowDelayShown());
    EXPECT_TRUE(data->IsActiveDetectTimer());
    const int top = data->GetLocalLayerCount(0) - 1;
    ASSERT_TRUE(data->IsTopLayer(0, top));
    data->SetCurSelectLayer(0, top);
    bar.DeleteLayer();  // at once: no window holds it back
    EXPECT_FALSE(lowDelayShown());
    // Both single deletions came at the same `now` and still queued one finish each.
    EXPECT_EQ(Kinds(Drain()).count(SDataToSend::kFinish), 2);

    data->SetEnableShowLowDelay(true, false);
    answer = CMB_Yes;
    now += 50;  // within 100 ms of the last finish
    bar.DeleteAllLayer();
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
    // The local windows are gone at once, but within the time window no finish is queued.
    EXPECT_EQ(Kinds(Drain()).count(SDataToSend::kFinish), 0);
    EXPECT_TRUE(data->IsActiveDetectTimer());
    // The mark is asked per window, so a window is needed again; with none left, the check would
    // pass whatever the mark was.
    Layer(0, 0, QRect(0, 0, 100, 100));
    EXPECT_FALSE(lowDelayShown());
}

// A window that fills the canvas cannot be sized; the language refresh
// updates only when asked; building again replaces the buttons.
TEST_F(FeedstageToolBarTest, FullCanvasWindowLanguageAndRebuild) {
    Layer(0, 0, QRect(0, 0, 800, 600));
    data->SetCurSelectLayer(0, 0);
    CFeedstageToolBarDlg bar;
    ASSERT_TRUE(bar.Button(3)->isEnabled());
    // Sets the flag alone and leaves the rectangle at 800 x 600, so the size button must follow
    // bMax and not compare sizes.
    SLocalLayerInfo rec = data->GetLocalLayerInfo(0, 0);
    rec.bMax = true;
    data->SetLocalLayerInfo(0, 0, rec);
    bar.SetLanguage(false);
    EXPECT_TRUE(bar.Button(3)->isEnabled()) << "nothing without the refresh flag";
    bar.SetLanguage(true);
    EXPECT_FALSE(bar.Button(3)->isEnabled());

    // A QPointer turns null when its object is destroyed. Finding it null right after InitControl
    // shows that the old widgets were deleted on the spot, not left for the event loop.
    QPointer<QAbstractButton> old = bar.Button(0);
    QPointer<QFrame> oldLine = bar.Separator(0);
    bar.InitControl();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(oldLine.isNull());
    // Counts and limits are the same as after construction, so building again does not add a
    // second set.
    EXPECT_NE(bar.Button(10), nullptr);
    EXPECT_EQ(bar.Button(11), nullptr);
    EXPECT_NE(bar.Separator(3), nullptr);
    EXPECT_EQ(bar.Separator(4), nullptr);
    auto* layout = qobject_cast<QHBoxLayout*>(bar.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->spacing(), 5);
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 3, 0, 3));
    // The four menus open at once from their buttons.
    for (int i : {0, 4, 5, 7}) {
        auto* tool = qobject_cast<QToolButton*>(bar.Button(i));
        ASSERT_NE(tool, nullptr) << i;
        EXPECT_EQ(tool->popupMode(), QToolButton::InstantPopup) << i;
        EXPECT_NE(tool->menu(), nullptr) << i;
    }
    EXPECT_EQ(bar.SignalBackupMenu()->sizeIncrement(), QSize(400, 26));
    EXPECT_EQ(bar.PresetMenu()->sizeIncrement(), QSize(235, 26));
}

TEST_F(FeedstageToolBarTest, OpensTheDialogsAndSetsTheMode) {
    // The size button needs a selected window; a mouse click on a disabled button would do nothing
    // and no dialog would be recorded.
    Layer(0, 0, QRect(0, 0, 100, 100));
    data->SetCurSelectLayer(0, 0);
    CFeedstageToolBarDlg bar;
    bar.show();
    for (int i : {3, 6, 8}) QTest::mouseClick(bar.Button(i), Qt::LeftButton);
    EXPECT_EQ(dialogs, (QStringList{"CSetWndSizeDlg", "CSetTableauDlg", "CVideoOutSetDlg"}));
    QTest::mouseClick(bar.Button(10), Qt::LeftButton);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_ViewMove);
    QTest::mouseClick(bar.Button(9), Qt::LeftButton);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    // Buttons 0, 4, 5 and 7 work through their menus, and 42 is no action at all: passing these
    // numbers on opens no further dialog.
    for (int i : {0, 4, 5, 7, 42}) bar.ActionSlots(i);
    EXPECT_EQ(dialogs.size(), 3);
}

TEST_F(FeedstageToolBarTest, SignalFailureMenu) {
    struct {
        uint32_t model;
        // This is the device's value, not a position in the menu. Value 2 is the last entry in
        // both menus: index 2 of three, but index 1 of two.
        int current;
        QStringList texts;
    } cases[] = {
        {0x20013, 2, {"窗口信号失效，对应窗口输出黑屏", "所有窗口信号失效，设备不输出图像"}},
        {17,
         1,
         {"窗口信号失效，对应窗口输出黑屏", "任意窗口信号失效，设备不输出图像",
          "所有窗口信号失效，设备不输出图像"}}};
    for (const auto& c : cases) {
        panelSender.typeCode[0] = c.model;
        panelSender.signalBackup = c.current;
        CFeedstageToolBarDlg bar;
        bar.OpenSignalBackupMenu();
        QMenu* m = bar.SignalBackupMenu();
        EXPECT_EQ(Texts(m), c.texts) << c.model;
        const QString current = c.current == 2 ? c.texts.last() : c.texts[c.current];
        // Goes through all entries, so that one tick must be present and no second one.
        for (QAction* a : m->actions())
            EXPECT_EQ(Checked(a), a->text() == current) << a->text().toStdString();
        panelLogic.backup.clear();
        m->actions().last()->trigger();
        // The value 2 is sent from the short menu as well, where the entry has index 1.
        EXPECT_EQ(panelLogic.backup, (QList<int>{2}));
    }
}

TEST_F(FeedstageToolBarTest, ReferenceLineMenu) {
    // Position 540 exists in both directions on purpose: a lookup in the wrong direction would
    // still find a line and delete the wrong one.
    DeviceLines({540}, {100, 540});
    // `panelLogic` keeps lines of its own; they are made equal to those in `logic` before the
    // reload fills the local copy.
    panelLogic.lines = logic.lines;
    data->UpdateSenderLayerInfos(0);
    CFeedstageToolBarDlg bar;
    bar.OpenSpiltLineMenu();
    QMenu* m = bar.SplitLineMenu();
    EXPECT_EQ(Texts(m),
              (QStringList{"显示参考线", "增加水平参考线", "增加垂直参考线", "常用参考线布局...",
                           "修改选中参考线位置...", "删除选中参考线", "删除所有参考线"}));
    ASSERT_TRUE(data->IsSplitLineShow(0, 0));
    EXPECT_TRUE(Checked(Entry(m, "显示参考线")));
    EXPECT_FALSE(Entry(m, "删除选中参考线")->isEnabled()) << "nothing selected";
    EXPECT_TRUE(Entry(m, "删除所有参考线")->isEnabled());

    // With the vertical line at 540 selected, deleting the selected line
    // takes the vertical one, looked for among the vertical lines.
    data->SetSelectSplitLine(0, 0, false, 540);
    // Opening the menu again brings the enabled states up to date with the new selection. The menu
    // object stays the same, so `m` remains valid.
    bar.OpenSpiltLineMenu();
    int cleared = 0;
    QObject::connect(&bar, &CFeedstageToolBarDlg::ClearSelectSplitLine, [&] { ++cleared; });
    ASSERT_TRUE(Entry(m, "删除选中参考线")->isEnabled());
    // Drops the refreshes of the steps before, so the masks read below come from the deletion.
    host.refreshes.clear();
    Entry(m, "删除选中参考线")->trigger();
    EXPECT_EQ(Lines(true), (QList<int>{540}));
    EXPECT_EQ(Lines(false), (QList<int>{100}));
    EXPECT_EQ(cleared, 1);
    // The line's own send refreshes first, then the tool bar asks for its own.
    EXPECT_EQ(host.Masks().last(), 0xC000u);

    // Adding starts placing a line; "delete all" answered No keeps the lines.
    int hori = 0;
    QObject::connect(&bar, &CFeedstageToolBarDlg::AddHoriSplitLine, [&] { ++hori; });
    bar.OpenSpiltLineMenu();
    Entry(m, "增加水平参考线")->trigger();
    bool placingHori = false;
    EXPECT_EQ(hori, 1);
    EXPECT_TRUE(data->IsAddNewSplitLine(placingHori));
    EXPECT_TRUE(placingHori);
    answer = CMB_No;
    bar.DeleteAllSplitline();
    EXPECT_EQ(Lines(true), (QList<int>{540}));
    answer = CMB_Yes;
    bar.DeleteAllSplitline();
    EXPECT_TRUE(Lines(true).isEmpty());

    // Toggling the display ends placing.
    int closed = 0;
    QObject::connect(&bar, &CFeedstageToolBarDlg::CloseAddSplitLine, [&] { ++closed; });
    // The argument does not mean "show": the lines are shown at this point, and the call turns
    // them off.
    bar.SetSplitLineShow(true);
    EXPECT_FALSE(data->IsAddNewSplitLine(placingHori));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(data->IsSplitLineShow(0, 0));
}

TEST_F(FeedstageToolBarTest, PresetMenu) {
    CFeedstageToolBarDlg bar;
    bar.OpenPresetMenu();
    QMenu* m = bar.PresetMenu();
    ASSERT_EQ(Texts(m), (QStringList{"保存为预置", "加载预置参数"}));
    QMenu* save = m->actions()[0]->menu();
    ASSERT_NE(save, nullptr);
    // One entry per preset slot, counted from 0 inside and from 1 in the text: index 15 reads 16.
    EXPECT_EQ(save->actions().size(), 16);
    EXPECT_EQ(save->actions()[15]->text(), "16 P");
    EXPECT_TRUE(m->actions()[0]->isVisible());
    save->actions()[2]->trigger();
    m->actions()[1]->trigger();
    EXPECT_EQ(dialogs, (QStringList{"CVideoSavePresetDlg", "CVideoRecallPresetDlg"}));
    // For an offline sender the save entry is hidden, not just disabled.
    panelSender.offline = {0};
    bar.OpenPresetMenu();
    EXPECT_FALSE(m->actions()[0]->isVisible()) << "offline senders save no preset";
    panelSender.offline.clear();

    panelSender.v = true;
    bar.OpenPresetMenu();
    EXPECT_EQ(Texts(m), (QStringList{"预置场景保存", "预置场景管理"}));
    EXPECT_TRUE(m->actions()[1]->isEnabled());
    data->SetLoadPresetSync(true);
    panelLogic.cycleOn = true;
    bar.OpenPresetMenu();
    // The text gives the reason in brackets: simultaneous preset loading has to be switched off
    // before scenes can be managed.
    EXPECT_EQ(Texts(m), (QStringList{"预置场景保存", "预置场景管理(关闭同时加载预置开启)"}));
    EXPECT_FALSE(m->actions()[0]->isEnabled());
    EXPECT_FALSE(m->actions()[1]->isEnabled());

    // Managing scenes re-reads the sender and restores the preview sender.
    data->SetPresetViewSelSender(5);
    dialogs.clear();
    bar.SceneManage();
    EXPECT_EQ(dialogs, (QStringList{"CPresetSceneManagerDlg"}));
    EXPECT_EQ(data->GetPresetViewSelSender(), 5);
    // The manager reads scenes of its own while it is built.
    ASSERT_GE(panelSender.detectFlags.size(), 3);
    // The first and the last two reads are pinned and those between are left open, since their
    // number depends on the manager.
    EXPECT_EQ(panelSender.detectFlags.first(), 10);
    EXPECT_EQ(panelSender.detectFlags.mid(panelSender.detectFlags.size() - 2), (QList<int>{9, 10}));
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x1C000}));
    bar.SaveScene();
    EXPECT_EQ(dialogs.last(), "CSceneSaveDlg");
    EXPECT_EQ(panelSender.detected, (QList<int>{0}));
}

TEST_F(FeedstageToolBarTest, ReferenceLineDialogs) {
    CFeedstageToolBarDlg bar;
    int cleared = 0;
    QObject::connect(&bar, &CFeedstageToolBarDlg::ClearSelectSplitLine, [&] { ++cleared; });
    bar.SplitlineLayoutSet();
    // The dialogs are rejected unless a test says otherwise, so this first round shows that
    // opening them has no effect of its own.
    bar.ChangeSelectedSplitlinePos();
    EXPECT_EQ(dialogs, (QStringList{"CSplitLinePresetLayoutDlg", "CSplitLineChangePosition"}));
    EXPECT_EQ(cleared, 0) << "rejected dialogs change nothing";
    EXPECT_TRUE(host.Masks().isEmpty());
    dialogResult = QDialog::Accepted;
    bar.SplitlineLayoutSet();
    bar.ChangeSelectedSplitlinePos();
    // Two dialogs were accepted but the selection is cleared once, while a refresh is asked for
    // after both.
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0xC000, 0xC000}));
}

// Each support flag gates its own button only; the size button also needs
// a selected window that is neither full-canvas nor locked, and delete all
// needs a window.
TEST_F(FeedstageToolBarTest, EachSupportFlagGatesItsButton) {
    Layer(0, 0, QRect(0, 0, 800, 600));
    data->SetCurSelectLayer(0, 0);
    const struct {
        const char* what;
        // The order of the flags is not that of the buttons: picture is the second flag but button
        // 6, signal failure the third but button 5.
        SVSToolBarSupInfo sup;
        int disabled;
    } cases[] = {
        {"reference lines", {false, true, true, true, true, true}, 4},
        {"picture", {true, false, true, true, true, true}, 6},
        {"backup", {true, true, false, true, true, true}, 5},
        {"size", {true, true, true, false, true, true}, 3},
        {"presets", {true, true, true, true, false, true}, 7},
        {"output", {true, true, true, true, true, false}, 8},
    };
    for (const auto& c : cases) {
        panelLogic.sup = c.sup;
        CFeedstageToolBarDlg bar;
        // Starting from eleven enabled buttons and turning off one also checks that no other
        // button reacts to the flag.
        QList<bool> expected = Same(11, true);
        expected[c.disabled] = false;
        EXPECT_EQ(Enabled(bar), expected) << c.what;
    }
    panelLogic.sup = {true, true, true, true, true, true};
    data->SetLocalLayerToMax(0, 0, true, QRect(0, 0, 1920, 1080));
    {
        CFeedstageToolBarDlg bar;
        EXPECT_FALSE(bar.Button(3)->isEnabled()) << "a full-canvas window";
    }
    // Puts the window back to a part of the canvas, so that the next block depends on the missing
    // selection alone.
    data->SetLocalLayerToMax(0, 0, false, QRect(0, 0, 800, 600));
    data->SetCurSelectLayer(0, -1);
    {
        CFeedstageToolBarDlg bar;
        EXPECT_FALSE(bar.Button(1)->isEnabled());
        EXPECT_FALSE(bar.Button(3)->isEnabled());
        // Deleting all windows needs a window to exist, but none to be selected.
        EXPECT_TRUE(bar.Button(2)->isEnabled());
    }
    data->DeleteAllLocalLayer(0);
    CFeedstageToolBarDlg bar;
    EXPECT_FALSE(bar.Button(2)->isEnabled());
    EXPECT_TRUE(bar.Button(0)->isEnabled());
}

// A direction takes new lines while it holds fewer than 16.
TEST_F(FeedstageToolBarTest, AddLineEntriesStopAtSixteenLines) {
    const struct {
        int hori, vert;
        bool addHori, addVert;
    } cases[] = {{15, 16, true, false}, {16, 15, false, true}, {0, 0, true, true}};
    // The cases sit on both sides of the limit for each direction. This limit belongs to the menu
    // and is tighter than that of IsSupportAddNewSplitLine, which still accepts 30 lines.
    for (const auto& c : cases) {
        QList<int> hori, vert;
        for (int k = 0; k < c.hori; ++k) hori << 10 * (k + 1);
        for (int k = 0; k < c.vert; ++k) vert << 10 * (k + 1);
        DeviceLines(hori, vert);
        // The lines have to be shown, because hidden lines disable all entries but the display
        // one.
        logic.lines.bShow = true;
        panelLogic.lines = logic.lines;
        data->UpdateSenderLayerInfos(0);
        CFeedstageToolBarDlg bar;
        bar.OpenSpiltLineMenu();
        QMenu* m = bar.SplitLineMenu();
        EXPECT_EQ(Entry(m, "增加水平参考线")->isEnabled(), c.addHori) << c.hori;
        EXPECT_EQ(Entry(m, "增加垂直参考线")->isEnabled(), c.addVert) << c.vert;
        EXPECT_EQ(Entry(m, "删除所有参考线")->isEnabled(), c.hori + c.vert > 0);
    }
}

// The SDI input on board type 45 never gets an entry, on any model.
TEST_F(FeedstageToolBarTest, AddWindowMenuLeavesOutBoard45Sdi) {
    panelSender.typeCode[0] = 0x20017;
    // Input and board have to match together: 32 on board 44 and 33 on board 45 both keep their
    // entries.
    panelLogic.inputs = {Input(16), Input(32, 45), Input(32, 44), Input(33, 45)};
    CFeedstageToolBarDlg bar;
    bar.OpenAddlayerMenu();
    EXPECT_EQ(Texts(bar.AddLayerMenu()), (QStringList{"IN16", "IN32", "IN33"}));
}

// Models 17 and 36 put their DVI and SDI inputs into the group pseudo-inputs
// 80 and 96 (each once, before the first member); other models list every
// input of its own.
TEST_F(FeedstageToolBarTest, AddWindowMenuGroupsOnlyOnModels17And36) {
    panelLogic.inputs = {Input(1),  Input(2),  Input(3),  Input(4), Input(35),
                         Input(36), Input(37), Input(34), Input(16)};
    const struct {
        uint32_t model;
        QStringList texts;
    } cases[] = {
        {17, {"IN80", "IN96", "IN16"}},
        {36, {"IN80", "IN96", "IN16"}},
        {0x20017, {"IN1", "IN2", "IN3", "IN4", "IN35", "IN36", "IN37", "IN34", "IN16"}},
    };
    for (const auto& c : cases) {
        panelSender.typeCode[0] = c.model;
        CFeedstageToolBarDlg bar;
        bar.OpenAddlayerMenu();
        EXPECT_EQ(Texts(bar.AddLayerMenu()), c.texts) << c.model;
        for (QAction* a : bar.AddLayerMenu()->actions()) EXPECT_TRUE(a->icon().isNull());
    }
    panelLogic.inputs.clear();
    CFeedstageToolBarDlg bar;
    bar.OpenAddlayerMenu();
    // Without inputs the menu opens empty.
    EXPECT_TRUE(bar.AddLayerMenu()->actions().isEmpty());
}

// A bypassed Yallorin keeps the input's size only for its first device
// layer; an Ulvestra marks the window new; adding asks for the low-delay
// re-detection with the mark hidden.
TEST_F(FeedstageToolBarTest, AddedWindowByModel) {
    panelSender.typeCode[0] = 0x20017;
    panelSender.bypass = true;
    // The device already has a layer, so this window is clipped from 2560 x 1440 to the canvas,
    // unlike the first window in the bypass test above.
    panelLogic.layers[0] = {DeviceLayer(0, 0, 1920, 1080)};
    panelLogic.inputSize = QSize(2560, 1440);
    // Turns the mark on first, so that its absence after adding is the work of AddLayer.
    data->SetEnableShowLowDelay(true, false);
    CFeedstageToolBarDlg bar;
    bar.AddLayer(Input(16));
    ASSERT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(data->IsActiveDetectTimer());
    EXPECT_FALSE(data->IsShowLowDelayEnable(0, 0));
    EXPECT_TRUE(panelLogic.newLayers.isEmpty());

    panelSender.typeCode[0] = 0x20009;
    panelSender.bypass = false;
    now += 200;
    bar.AddLayer(Input(48));
    ASSERT_EQ(data->GetLocalLayerCount(0), 2);
    // The recorded number is the index of the new local window, and the first window, added on the
    // other model, is not in the list.
    EXPECT_EQ(panelLogic.newLayers, (QList<int>{1}));
    EXPECT_EQ(data->GetCurSelectLayer(0), 1);
}

// Placing a line: the add entries end hand scrolling and start placing in
// the chosen direction; moving the selected line waits until placing ends;
// deleting the selected line while placing only ends placing.
TEST_F(FeedstageToolBarTest, PlacingALineAndDeletingTheSelectedOne) {
    DeviceLines({100, 540}, {540});
    panelLogic.lines = logic.lines;
    data->UpdateSenderLayerInfos(0);
    data->SetSelectSplitLine(0, 0, true, 540);
    CFeedstageToolBarDlg bar;
    QSignalSpy vert(&bar, &CFeedstageToolBarDlg::AddVertSplitLine);
    QSignalSpy closed(&bar, &CFeedstageToolBarDlg::CloseAddSplitLine);
    QSignalSpy cleared(&bar, &CFeedstageToolBarDlg::ClearSelectSplitLine);
    QMenu* m = bar.SplitLineMenu();
    bar.OpenSpiltLineMenu();
    EXPECT_TRUE(Entry(m, "修改选中参考线位置...")->isEnabled());
    const QStringList icons = {"AddHori",   "AddVert",        "Layout",
                               "ChangePos", "DeleteSelected", "DeleteAll"};
    // Guards the index k + 1 used below: the first entry is the display toggle, and the six icons
    // belong to the entries after it.
    ASSERT_EQ(Texts(m).size(), icons.size() + 1);
    for (int k = 0; k < icons.size(); ++k) {
        const QIcon want(":/Feedstage/Splitline/" + icons[k] + ".svg");
        // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and the images
        // compared.
        EXPECT_EQ(Entry(m, Texts(m)[k + 1])->icon().pixmap(16).toImage(), want.pixmap(16).toImage())
            << icons[k].toStdString();
    }

    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    Entry(m, "增加垂直参考线")->trigger();
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(vert.size(), 1);
    // Preset to the opposite value, so that reading false proves the direction was written.
    bool hori = true;
    ASSERT_TRUE(data->IsAddNewSplitLine(hori));
    EXPECT_FALSE(hori);
    bar.OpenSpiltLineMenu();
    // The selection is still there; placing alone blocks the move, while the delete entry stays
    // enabled because it also serves to end placing.
    EXPECT_FALSE(Entry(m, "修改选中参考线位置...")->isEnabled()) << "placing";
    EXPECT_TRUE(Entry(m, "删除选中参考线")->isEnabled());

    host.refreshes.clear();
    Entry(m, "删除选中参考线")->trigger();
    EXPECT_FALSE(data->IsAddNewSplitLine(hori));
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_EQ(Lines(true), (QList<int>{100, 540})) << "placing ends, no line goes";
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0xC000}));

    // A selected position that no line holds deletes nothing and says nothing.
    data->SetSelectSplitLine(0, 0, true, 300);
    host.refreshes.clear();
    bar.DeleteSelectedSplitline();
    EXPECT_EQ(Lines(true), (QList<int>{100, 540}));
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_TRUE(host.Masks().isEmpty());
}

// Deleting all lines takes both directions; the canvas stops placing but the
// page's placing state is left as it was.
TEST_F(FeedstageToolBarTest, DeleteAllLinesTakesBothDirections) {
    DeviceLines({100, 540}, {200, 960});
    panelLogic.lines = logic.lines;
    data->UpdateSenderLayerInfos(0);
    data->SetAddingNewSplitLine(true, true);
    CFeedstageToolBarDlg bar;
    QSignalSpy closed(&bar, &CFeedstageToolBarDlg::CloseAddSplitLine);
    QSignalSpy cleared(&bar, &CFeedstageToolBarDlg::ClearSelectSplitLine);
    answer = CMB_Yes;
    bar.DeleteAllSplitline();
    // One question covers both directions.
    EXPECT_EQ(boxes, (QStringList{"是否删除所有参考线？"}));
    EXPECT_TRUE(Lines(true).isEmpty());
    EXPECT_TRUE(Lines(false).isEmpty());
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_EQ(host.Masks().last(), 0xC000u);
    bool hori = false;
    EXPECT_TRUE(data->IsAddNewSplitLine(hori));
}

// Saving a preset opens the save dialog on the slot and its plain name.
TEST_F(FeedstageToolBarTest, SaveToPresetNamesTheSlot) {
    QString name;
    int slot = -1;
    // Replaces the dialog runner to look into the dialog while it exists. The lambda holds `name`
    // and `slot` by reference, so it must not be called after this test has returned.
    feedstage::SetDialogRunner([&](QDialog* d) {
        auto* dlg = qobject_cast<CVideoSavePresetDlg*>(d);
        // Any other dialog leaves the name empty and the slot at -1, which fails the checks below.
        if (dlg) {
            name = dlg->NameEdit()->text();
            slot = dlg->Preset();
        }
        return int(QDialog::Rejected);
    });
    CFeedstageToolBarDlg bar;
    bar.OpenPresetMenu();
    bar.PresetMenu()->actions()[0]->menu()->actions()[4]->trigger();
    // The fifth entry is slot 4, counted from 0, while the suggested name counts from 1: P5.
    EXPECT_EQ(slot, 4);
    EXPECT_EQ(name, "P5");
}

// Hidden lines leave only the display entry; turning the display over while
// a line is being placed ends placing and clears the selection.
TEST_F(FeedstageToolBarTest, HiddenLinesOfferOnlyTheDisplay) {
    DeviceLines({540}, {960});
    // Has to be set before the lines are copied to `panelLogic` and loaded, or the local record
    // would not be hidden.
    logic.lines.bShow = false;
    panelLogic.lines = logic.lines;
    data->UpdateSenderLayerInfos(0);
    // With a line selected, the disabled move and delete entries must come from the hidden display
    // and not from a missing selection.
    data->SetSelectSplitLine(0, 0, true, 540);
    ASSERT_FALSE(data->IsSplitLineShow(0, 0));
    CFeedstageToolBarDlg bar;
    QMenu* m = bar.SplitLineMenu();
    bar.OpenSpiltLineMenu();
    QStringList enabled;
    for (QAction* a : m->actions())
        if (!a->isSeparator() && a->isEnabled()) enabled << a->text();
    EXPECT_EQ(enabled, (QStringList{"显示参考线"}));
    EXPECT_FALSE(Checked(Entry(m, "显示参考线")));

    data->SetAddingNewSplitLine(true, true);
    QSignalSpy closed(&bar, &CFeedstageToolBarDlg::CloseAddSplitLine);
    QSignalSpy cleared(&bar, &CFeedstageToolBarDlg::ClearSelectSplitLine);
    Entry(m, "显示参考线")->trigger();
    bool hori = false;
    int pos = 0;
    EXPECT_FALSE(data->IsAddNewSplitLine(hori));
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_FALSE(data->GetSelectSplitLine(0, 0, hori, pos));
    // The lines were hidden, so this time the same entry turns them on.
    EXPECT_TRUE(data->IsSplitLineShow(0, 0));
    EXPECT_EQ(host.Masks().last(), 0xC000u);
}

// After the scene manager the sender's windows are read again and the
// buttons follow them; after recalling a preset the buttons are set again.
TEST_F(FeedstageToolBarTest, SceneManagerAndRecallRefreshTheButtons) {
    panelSender.v = true;
    CFeedstageToolBarDlg bar;
    ASSERT_FALSE(bar.Button(2)->isEnabled()) << "no window to delete";
    // The device now has two windows that the local copy does not know; the count below becomes 2
    // when SceneManage reads the sender again.
    panelLogic.layers[0] = {DeviceLayer(0, 0, 800, 600), DeviceLayer(800, 0, 800, 600)};
    bar.SceneManage();
    EXPECT_EQ(data->GetLocalLayerCount(0), 2);
    EXPECT_TRUE(bar.Button(2)->isEnabled());

    panelSender.v = false;
    data->DeleteAllLocalLayer(0);
    // DeleteAllLocalLayer changes the data without telling the bar, so its buttons are brought up
    // to date by hand.
    bar.SetControlState();
    ASSERT_FALSE(bar.Button(2)->isEnabled());
    // Adds a window without updating the bar, so the enabled button below has to come from the
    // refresh in ReCallPreset.
    Layer(0, 0, QRect(0, 0, 100, 100));
    bar.ReCallPreset();
    EXPECT_TRUE(bar.Button(2)->isEnabled());
}
