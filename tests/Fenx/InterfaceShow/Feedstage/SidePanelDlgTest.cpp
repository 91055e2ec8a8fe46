// The video-source side panel: its groups by the record's flags, VSync lock
// and frame rate, fades, folding, the window information with opacity, and
// the signal grid with its switches, direct output and input buttons.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMouseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "FeedstageSelectWidget.h"
#include "FeedstageSidePanelDlg.h"
#include "NullMonitorLogic.h"
#include "PanelTestEnv.h"
#include "RowSignalWidget.h"
#include "RowSignalsButton.h"
#include "WndSizeDlg.h"

// Sets up a fake record, fake layers and a fake sender, builds the side panel over them, works its
// widgets, and then compares what reached the local windows, the send queue and the fakes. A test
// fills panelLogic.panel first and calls Panel(), which builds and refreshes; a later change of
// the record reaches the widgets with the next RefreshWindow. Edits act on the local layers in
// data at once, while the items for the device are read with Drain(). The clock is the fixture's
// own: tests raise now by 200 before an edit that must not fall under the position throttle.
class FeedstageSidePanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Waits are noted instead of slept, so a test can check their number and length; the
        // HDMI/DP switch alone asks for 8000 ms. The lambda captures this, so it is meant for the
        // lifetime of the fixture.
        feedstage::SetSleepFn([this](int ms) { sleeps << ms; });
        // The setting is kept outside the fixture and would carry over into other tests, which is
        // why TearDown sets it again.
        GetConfigData()->SetEnableAttraction(false);
    }
    void TearDown() override {
        // Set to true outright, not to a value saved in SetUp, and done before the base class
        // takes its environment down.
        GetConfigData()->SetEnableAttraction(true);
        PanelTest::TearDown();
    }
    // A single board of five columns: HDMI 16, HDMI 17, DP 48, an empty
    // cell and the HDMI/DP switch [16, 16, 48].
    void OneBoard() {
        // A reference, not a copy: the tests go on editing the same record after this call, and
        // the panel follows at its next refresh.
        SVSSidePanelInfo& i = panelLogic.panel;
        i.bSingleBoard = true;
        i.nRowCount = 1;
        i.nSignalCount = 3;
        i.nCellCount = 5;
        const int codes[] = {16, 17, 48};
        const ESPSigSelDrawType types[] = {eSpDraw_HDMI, eSpDraw_HDMI, eSpDraw_DP};
        for (int c = 0; c < 3; ++c) {
            // Caption and code carry the same number, so a test that looks for "IN48" is looking
            // for the input whose sourceType is 48. Cells 3 and 4 get no signal, which is why
            // nSignalCount is 3 while nCellCount is 5.
            i.drawType[0][c] = types[c];
            i.signalPos[0][c].sourceType = codes[c];
            i.signalText[0][c] = QString("IN%1").arg(codes[c]);
        }
        // One input is online and its HDMI neighbour is not, which lets the dot test compare both
        // colours on buttons of the same kind.
        i.signalOnline[0][0] = true;
        i.drawType[0][3] = eSpDraw_Empty;
        i.drawType[0][4] = eSpDraw_HdmiDp;
        // Element 0 is the code the board shows now and the elements after it are the choices, so
        // 16 stands here twice. The 255 entries make no menu entry: the switch test finds exactly
        // two, HDMI and DP.
        i.hdmiDpCodes[0] = {16, 16, 48, 255, 255, 255};
    }
    // A full-screen layer 0 and the pair of layers 1 and 2 side by side,
    // layer 1 selected; sizes stay even.
    void PairOfLayers() {
        // This flag is what makes layers 1 and 2 behave as a pair in these tests and what rounds
        // an odd size down, as 641 to 640.
        panelLogic.evenLimit = true;
        Layer(0, 0, QRect(0, 0, 1920, 1080));
        Layer(0, 1, QRect(0, 0, 960, 540));
        Layer(0, 2, QRect(960, 540, 960, 540));
        // The device's list repeats the three local rectangles. Both are needed, because the panel
        // takes some positions and sizes from the logic's layers and not from the local copy, as
        // the bypass and drop tests show.
        panelLogic.layers[0] = {DeviceLayer(0, 0, 1920, 1080), DeviceLayer(0, 0, 960, 540),
                                DeviceLayer(960, 540, 960, 540)};
        // Selecting layer 1 makes the next edit address the pair; with layer 0 selected the same
        // edit would change layer 0 alone.
        data->SetCurSelectLayer(0, 1);
    }
    // The panel is returned refreshed but not shown. Tests that need focus, mouse events or a
    // picture call show() themselves; the others ask isHidden(), which reads a widget's own flag,
    // because isVisible() is false for children of a window that is not shown.
    std::unique_ptr<CFeedstageSidePanelDlg> Panel() {
        auto p = std::make_unique<CFeedstageSidePanelDlg>();
        p->resize(CFeedstageSidePanelDlg::kWidth, 900);
        p->RefreshWindow();
        return p;
    }
    // Transparency is held as a fraction while the slider counts in hundredths: a slider at 40 is
    // read back here as 0.4. The list runs in layer order, so its index is the layer number.
    QList<float> Alphas() const {
        QList<float> a;
        for (int k = 0; k < data->GetLocalLayerCount(0); ++k)
            a << data->GetLocalLayerInfo(0, k).transparency;
        return a;
    }
    // Finds an entry by its exact text and gives the first match, or null when there is none. The
    // callers trigger or read the result at once, so the text has to be in the menu as the record
    // and model have built it.
    static QAction* Entry(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
    static void Type(CCustomSpinBox* box, int value) {
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
    }
    // Mouse events with explicit screen positions, as a pointer would give.
    static void Mouse(QWidget* w, QEvent::Type type, QPoint local) {
        // Qt tells the button that caused an event from the buttons held during it. A move
        // therefore has no causing button but the left one held, and a release has the left one as
        // cause with none held any more; a drag is recognised only with the two set this way.
        QMouseEvent e(type, local, w->mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        // Delivered synchronously, so the effect of the event can be checked on the next line
        // without running the event loop.
        QApplication::sendEvent(w, &e);
    }
    // Requested waits in milliseconds, in the order they were asked for. Tests compare the whole
    // list, its last entry or its sum, and clear it where an earlier wait would count.
    QList<int> sleeps;
};

TEST_F(FeedstageSidePanelTest, GroupsFollowTheRecordsFlags) {
    OneBoard();
    auto p = Panel();
    p->show();
    // OneBoard sets none of the show flags, so apart from the signal grid and the window
    // information the groups start hidden.
    EXPECT_TRUE(p->VSyncGroup()->isHidden());
    EXPECT_FALSE(p->SignalGroup()->isHidden());
    EXPECT_FALSE(p->WndGroup()->isHidden());
    for (QGroupBox* g :
         {p->FadeTimeGroup(), p->FadeGroup(), p->BlackFadeGroup(), p->OpacityGroup()})
        EXPECT_TRUE(g->isHidden()) << g->title().toStdString();

    SVSSidePanelInfo& i = panelLogic.panel;
    // Changing the record alone moves nothing on the screen; the checks come after the
    // RefreshWindow below. The frame rate box sits in the VSync group and needs both flags.
    i.bShowVSyncLock = i.bShowInnerVSyncRate = i.bShowFadeTime = i.bShowFade = true;
    i.bShowFadeToBlack = i.bShowOpacity = true;
    i.bShowDirectOutput = true;
    Layer(0, 0, QRect(0, 0, 100, 100));
    p->RefreshWindow();
    EXPECT_FALSE(p->VSyncGroup()->isHidden());
    EXPECT_FALSE(p->FrameRateBox()->isHidden());
    for (QGroupBox* g : {p->FadeTimeGroup(), p->FadeGroup(), p->BlackFadeGroup()})
        EXPECT_FALSE(g->isHidden());
    EXPECT_TRUE(p->OpacityGroup()->isHidden()) << "one layer has no sub-picture";
    EXPECT_FALSE(p->DirectOutputButton()->isHidden());
    // With a second window there is a sub-picture whose opacity can be set, so the same flag now
    // shows the group.
    Layer(0, 1, QRect(0, 0, 100, 100));
    p->RefreshWindow();
    EXPECT_FALSE(p->OpacityGroup()->isHidden());

    // A Yallorin shows opacity only for a selected window.
    panelSender.typeCode[0] = 0x20017;
    p->RefreshWindow();
    EXPECT_TRUE(p->OpacityGroup()->isHidden());
    // Selecting a window does not refresh the panel by itself here; the group appears with the
    // RefreshWindow that follows.
    data->SetCurSelectLayer(0, 1);
    p->RefreshWindow();
    EXPECT_FALSE(p->OpacityGroup()->isHidden());

    // No signal count hides the grid's group; group nodes hide the panel.
    i.nSignalCount = 0;
    p->RefreshWindow();
    EXPECT_TRUE(p->SignalGroup()->isHidden());
    for (PrcTreeNodeType kind : {EnProcessorGroupNode, EnAllProcessorNode}) {
        // Back to a single processor first, so the panel is visible again and has read bShowFade
        // as true. Without this step the second pass would start from the hidden panel of the
        // first and prove nothing.
        Select(EnProcessorNode);
        i.bShowFade = true;
        p->RefreshWindow();
        ASSERT_FALSE(p->isHidden());
        Select(kind);
        // The flag is cleared together with the change to a group node. The fade group still
        // counts as shown afterwards, which shows that the refresh hid the panel and returned
        // before reading the record.
        i.bShowFade = false;
        p->RefreshWindow();
        EXPECT_TRUE(p->isHidden()) << kind;
        EXPECT_FALSE(p->FadeGroup()->isHidden()) << "a hidden panel reads nothing";
    }
}

TEST_F(FeedstageSidePanelTest, GrabShowsTheColumnAndItsGroups) {
    OneBoard();
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bShowVSyncLock = i.bShowFadeTime = i.bShowFade = i.bShowFadeToBlack = true;
    auto p = Panel();
    p->show();
    // Layouts place their widgets when posted events are handled; without this the grab could show
    // the groups before they have their final geometry.
    QCoreApplication::processEvents();
    const QImage img = p->grab().toImage();
    // The column's own colour at its left margin, from top to bottom.
    for (int y : {30, 300, 600, 890}) EXPECT_EQ(QColor(img.pixel(3, y)), QColor(42, 42, 42)) << y;
    const QStringList titles = {"视频同步锁相", "信号选择", "淡入淡出时间"};
    // Listed in the order they must appear from top to bottom, since the loop below compares each
    // group with the one before it. The title check covers the first three.
    QList<QGroupBox*> groups = {p->VSyncGroup(), p->SignalGroup(),    p->FadeTimeGroup(),
                                p->FadeGroup(),  p->BlackFadeGroup(), p->WndGroup()};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(groups[k]->title(), titles[k]);
    // Starts at -1 so that a first group at row 0 would pass. The strict comparison then refuses
    // an overlap of even one pixel: a group ending at row 99 needs the next to start at 100 or
    // later.
    int lastBottom = -1;
    for (QGroupBox* g : groups) {
        ASSERT_TRUE(g->isVisible());
        // The groups lie in an inner widget, so their own coordinates have to be mapped to the
        // panel before they can be used on the grabbed picture.
        const QRect r(g->mapTo(p.get(), QPoint(0, 0)), g->size());
        EXPECT_GT(r.top(), lastBottom) << "groups stack top to bottom";
        lastBottom = r.bottom();
        // Each group is framed by its 1-px border.
        EXPECT_EQ(QColor(img.pixel(r.left(), r.center().y())), QColor(68, 68, 68));
    }
    EXPECT_EQ(p->WndTitle()->text(), "没有选择窗口");
}

// Every picture the panel's and the tool bar's styles name is in the page's
// resources, in both of its states.
TEST(FeedstagePictures, EveryStylePictureExists) {
    for (const char* folder :
         {"Feedstage/SidePanel/Fold", "Feedstage/SidePanel/Expand", "Feedstage/HDMI",
          "Feedstage/DP", "Feedstage/DVI", "Feedstage/VGA", "Feedstage/VBO", "Feedstage/SDI",
          "Feedstage/DVIx4", "Feedstage/SDIx4", "ToolBar/Normal", "ToolBar/Hand", "ToolBar/WndSize",
          "ToolBar/SpiltLine", "ToolBar/SignalBackup", "ToolBar/Preset", "ToolBar/OutSet",
          "ToolBar/Color", "ToolBar/Cancel"})
        for (const char* state : {"Normal", "Disable"}) {
            // Gives paths such as ":/Feedstage/HDMI/Normal.svg". A style sheet with a wrong
            // picture path still applies and just draws no picture, so a missing file has to be
            // looked for here.
            const QString path = QString(":/%1/%2.svg").arg(folder, state);
            EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        }
}

// Folding is a state of the panel and not of the record: the record goes on asking for the groups,
// and the refresh in the middle must not bring them back.
TEST_F(FeedstageSidePanelTest, FoldsTo18Pixels) {
    OneBoard();
    auto p = Panel();
    p->show();
    QTest::mouseClick(p->CollapseButton(), Qt::LeftButton);
    EXPECT_TRUE(p->IsFolded());
    EXPECT_EQ(p->width(), 18);
    EXPECT_FALSE(p->ExpandButton()->isHidden());
    EXPECT_TRUE(p->SignalGroup()->isHidden());
    EXPECT_TRUE(p->WndGroup()->isHidden());
    p->RefreshWindow();
    EXPECT_TRUE(p->IsFolded()) << "the fold survives refreshes";
    EXPECT_TRUE(p->WndGroup()->isHidden());
    // Taken while the panel is still folded, so the comparison at the end is between the grid from
    // before the expansion and the one made by it.
    const QList<CFeedstageSelectWidget*> before = p->InputButtons();
    QTest::mouseClick(p->ExpandButton(), Qt::LeftButton);
    EXPECT_EQ(p->width(), 462);
    EXPECT_FALSE(p->WndGroup()->isHidden());
    EXPECT_TRUE(p->ExpandButton()->isHidden());
    EXPECT_EQ(p->InputButtons().size(), 3);
    // The pointers are compared but the earlier buttons are not used, since a rebuilt grid has
    // replaced them.
    EXPECT_NE(p->InputButtons().first(), before.first()) << "expanding rebuilds the grid";
}

TEST_F(FeedstageSidePanelTest, LockSourceAndInternalRate) {
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bShowVSyncLock = i.bShowInnerVSyncRate = i.bShowLockSource = true;
    // The count bounds the list: three entries are read from genLockInputs. Code 0 becomes the
    // automatic choice and the others are listed by their input name.
    i.genLockInputCount = 3;
    i.genLockInputs[0] = 0;
    i.genLockInputs[1] = 128;
    i.genLockInputs[2] = 16;
    panelLogic.genLock = 16;
    // Configured and actual lock differ on purpose. The same 0 reads "自动锁相" as a configured source
    // but "不锁相" as the current one, so the label beside the box has something to say.
    panelSender.curLock = 0;
    // Rates are held in thousandths of a hertz: 50000 reads "50Hz" and 23976 reads "23.976Hz".
    panelSender.vsyncFreq = 50000;
    auto p = Panel();
    QStringList lock;
    for (QAction* a : p->LockSourceMenu()->actions()) lock << a->text();
    EXPECT_EQ(lock, (QStringList{"自动锁相", "IN128", "IN16"}));
    EXPECT_TRUE(p->LockSourceMenu()->actions()[2]->isChecked());
    EXPECT_EQ(p->LockSourceBox()->text(), "IN16");
    EXPECT_EQ(p->CurrentLockLabel()->text(), "当前锁相源：不锁相");
    EXPECT_EQ(p->FrameRateBox()->text(), "50Hz");
    EXPECT_TRUE(Entry(p->FrameRateMenu(), "50Hz")->isChecked());
    // No detection answers the rate: its label says the value is the project's.
    EXPECT_EQ(p->FrameRateLabel()->toolTip(), "设备不报告内部VSync帧率，显示的是工程中保存的值。");

    Entry(p->LockSourceMenu(), "自动锁相")->trigger();
    EXPECT_EQ(panelLogic.syncSources, (QList<unsigned char>{0}));
    // The list is compared whole, so the 5 ms after setting the source is also the first wait
    // since the panel was built. One detection of all senders goes with it.
    EXPECT_EQ(sleeps, (QList<int>{5}));
    EXPECT_EQ(panelSender.detectAll, 1);

    // Each rate goes out as its own value; the box names every one of them.
    const struct {
        const char* text;
        unsigned sent;
    } rates[] = {{"23.976Hz", 23976},
                 {"24Hz", 24000},
                 {"29.97Hz", 29970},
                 {"59.94Hz", 59940},
                 {"120Hz", 120000}};
    for (const auto& r : rates) {
        // Emptied for each rate so that exactly one value per choice is proved, without the values
        // of earlier rounds.
        panelLogic.vsync.clear();
        Entry(p->FrameRateMenu(), r.text)->trigger();
        EXPECT_EQ(panelLogic.vsync, (QList<unsigned>{r.sent})) << r.text;
        // The fake sender does not take over the rate that was sent; the test plays the device's
        // part and reports it back before the refresh.
        panelSender.vsyncFreq = r.sent;
        // Blanked so that the text can only come from the refresh. Left in place, the text set by
        // the choice itself would satisfy the check.
        p->FrameRateBox()->setText(QString());
        p->RefreshWindow();
        EXPECT_EQ(p->FrameRateBox()->text(), r.text);
        EXPECT_TRUE(Entry(p->FrameRateMenu(), r.text)->isChecked()) << r.text;
    }
    // An unknown rate checks no entry; offline empties and disables the boxes.
    panelSender.vsyncFreq = 12345;
    p->RefreshOthersWnd();
    EXPECT_EQ(p->FrameRateBox()->text(), "120Hz") << "an unknown rate keeps the text";
    p->RefreshWindow();
    for (QAction* a : p->FrameRateMenu()->actions()) EXPECT_FALSE(a->isChecked());
    // Configured and current source are now both 0. With nothing to tell apart, the label holds a
    // single space and not an empty string.
    panelLogic.genLock = 0;
    p->RefreshWindow();
    EXPECT_EQ(p->CurrentLockLabel()->text(), " ");
    // The list names senders by number, and the panel shows sender 0. Going offline clears the
    // text and disables the boxes, although the rate is still set in the fake.
    panelSender.offline = {0};
    p->RefreshWindow();
    EXPECT_TRUE(p->FrameRateBox()->text().isEmpty());
    EXPECT_FALSE(p->LockSourceBox()->isEnabled());
    EXPECT_FALSE(p->FrameRateBox()->isEnabled());
}

TEST_F(FeedstageSidePanelTest, FadeControls) {
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bShowFadeTime = i.bShowFade = i.bShowFadeToBlack = true;
    // One time in three units: 1500 ms from the logic is 15 on the slider, which counts tenths,
    // and 1.5 in the spin box, which counts seconds.
    panelLogic.fadeMs = 1500;
    {
        // Other models: slider and seconds, sent with the switch following.
        auto p = Panel();
        EXPECT_EQ(p->FadeTimeSlider()->value(), 15);
        EXPECT_DOUBLE_EQ(p->FadeTimeSpin()->value(), 1.5);
        EXPECT_TRUE(p->FadeTimeBox()->isHidden());
        EXPECT_TRUE(Drain().isEmpty()) << "writing from the logic sends nothing";
        // The slider follows the spin box and the spin box the slider. One item in the queue
        // proves that the control moved along does not send a second time.
        p->FadeTimeSpin()->setValue(2.0);
        const QList<SDataToSend> items = Drain();
        ASSERT_EQ(items.size(), 1);
        EXPECT_FLOAT_EQ(items[0].Get<SSendFadeTime>()->seconds, 2.0f);
        EXPECT_TRUE(items[0].Get<SSendFadeTime>()->alsoEnable);
        p->FadeTimeSlider()->setValue(7);
        EXPECT_DOUBLE_EQ(p->FadeTimeSpin()->value(), 0.7);
        const QList<SDataToSend> moved = Drain();
        ASSERT_EQ(moved.size(), 1);
        EXPECT_FLOAT_EQ(moved[0].Get<SSendFadeTime>()->seconds, 0.7f);
    }
    panelSender.typeCode[0] = 0x20009;
    {
        auto p = Panel();
        EXPECT_EQ(p->FadeTimeBox()->text(), "1.5s");
        EXPECT_TRUE(p->FadeTimeSlider()->isHidden());
    }
    panelSender.typeCode[0] = 0x20017;
    const struct {
        int ms;
        const char* shown;
        // A time is custom when the duration list has no entry for it: the list starts at 0.5 s,
        // so 0 is custom, 1200 ms lies between two entries, and 1500 ms is the entry "1.5s". Only
        // a custom time leaves the slider free.
        bool custom;
    } fades[] = {{0, "自定义", true}, {1200, "自定义", true}, {1500, "1.5s", false}};
    for (const auto& f : fades) {
        panelLogic.fadeMs = f.ms;
        auto p = Panel();
        EXPECT_EQ(p->DurationBox()->text(), f.shown) << f.ms;
        EXPECT_EQ(p->DurationSlider()->isEnabled(), f.custom) << f.ms;
        // Unlike the duration list, the list for fade to black has an entry for 0, so the same 0
        // counts as a fixed choice here and keeps the slider locked.
        EXPECT_EQ(p->BlackFadeBox()->text(), "0.0s") << "0 s of fade to black is no custom value";
        EXPECT_FALSE(p->BlackFadeSlider()->isEnabled());
    }
    auto p = Panel();
    Entry(p->DurationMenu(), "2.5s")->trigger();
    const QList<SDataToSend> items = Drain();
    ASSERT_EQ(items.size(), 1);
    EXPECT_FLOAT_EQ(items[0].Get<SSendFadeTime>()->seconds, 2.5f);
    // On this model the check box alone decides whether fading is on, so a chosen time must not
    // switch it on as well.
    EXPECT_FALSE(items[0].Get<SSendFadeTime>()->alsoEnable);
    EXPECT_FALSE(p->DurationSpin()->isEnabled());
    p->FadeCheck()->setChecked(false);
    // Clearing the check box queues the switch by itself, with no fade time beside it, and is
    // followed by a wait of 100 ms.
    EXPECT_EQ(Kinds(Drain()), (QList<int>{SDataToSend::kFadeEnable}));
    EXPECT_EQ(sleeps.last(), 100);
}

TEST_F(FeedstageSidePanelTest, WindowPositionIsKeptOnTheCanvas) {
    Layer(0, 0, QRect(1000, 100, 800, 600));
    data->SetCurSelectLayer(0, 0);
    auto p = Panel();
    // The title counts windows from 1 while layers count from 0, so layer 0 is "窗口1".
    EXPECT_EQ(p->WndTitle()->toolTip(), "窗口1: IN16");
    ASSERT_TRUE(p->WndBox(CFeedstageSidePanelDlg::eX)->isEnabled());
    p->WndBox(CFeedstageSidePanelDlg::eX)->setValue(1200);
    // 1200 + 800 would end at 2000 on a canvas 1920 wide, so the position goes back to 1920 - 800
    // = 1120. The box and the local window both have to show the corrected value.
    EXPECT_EQ(p->WndBox(CFeedstageSidePanelDlg::eX)->value(), 1120);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(1120, 100, 800, 600));
    EXPECT_EQ(data->GetInnerRefresh(), 0x24);
}

TEST_F(FeedstageSidePanelTest, WidthBelow64IsRefused) {
    Layer(0, 0, QRect(1900, 100, 800, 600));
    data->SetCurSelectLayer(0, 0);
    auto p = Panel();
    // Empties the queue so that the check for no items below speaks of the refused width alone.
    Drain();
    // At x 1900 only 20 pixels remain on the canvas.
    p->WndBox(CFeedstageSidePanelDlg::eWidth)->setValue(300);
    EXPECT_EQ(p->WarningLabel()->text(), "宽度不能小于64！");
    EXPECT_FALSE(p->WarningLabel()->isHidden());
    EXPECT_TRUE(Drain().isEmpty());
    // Moving the window to x 100 leaves 1820 pixels to its right, so the same kind of width that
    // was refused now fits. The warning goes with the next accepted size.
    p->WndBox(CFeedstageSidePanelDlg::eX)->setValue(100);
    now += 200;
    p->WndBox(CFeedstageSidePanelDlg::eWidth)->setValue(302);
    EXPECT_TRUE(p->WarningLabel()->text().isEmpty());
    EXPECT_TRUE(p->WarningLabel()->isHidden());
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).width, 302);
}

// Keys typed faster than the position throttle (regression: the throttle
// dropped the last size of the burst and the refresh after the accepted one
// wrote that older size into the box being typed in).
TEST_F(FeedstageSidePanelTest, FastTypingReachesTheWindowWhole) {
    Layer(0, 0, QRect(0, 0, 800, 600));
    data->SetCurSelectLayer(0, 0);
    auto p = Panel();
    p->show();
    // Keyboard focus needs an active window; without this setFocus() would not give the box the
    // focus and the refreshes below would treat it as a box nobody is typing in.
    QApplication::setActiveWindow(p.get());
    CCustomSpinBox* w = p->WndBox(CFeedstageSidePanelDlg::eWidth);
    w->setFocus();
    ASSERT_TRUE(w->hasFocus());
    Drain();
    // With the old 800 selected, the first key replaces it. The box then passes through 1, 10, 100
    // and 1000, of which 1 and 10 are below the minimum of 64.
    w->selectAll();
    for (const QChar key : QString("1000")) {
        now += 20;
        QTest::keyClick(w, key.toLatin1());
        p->RefreshWindow();  // as the send thread's refresh does between keys
    }
    EXPECT_EQ(w->text(), "1000");
    // 100 went out; 1000 followed within 50 ms and waits for the window to pass.
    ASSERT_EQ(later.size(), 1u);
    // The throttle takes nothing new within 50 ms, so a wait of 51 ms or more is the least that
    // gets the held size through.
    EXPECT_GE(later[0].ms, 51);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).width, 100);
    // Leaving the box at once: a refresh still keeps the waiting size.
    QTest::keyClick(w, Qt::Key_Tab);
    p->RefreshWindow();
    EXPECT_EQ(w->value(), 1000);
    // A call that comes early (a busy event loop's clock) waits once more.
    now += 10;
    later[0].call();
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).width, 100);
    // Advancing by just the time the second call asked for shows that the panel computes a wait
    // long enough for itself.
    now += later[1].ms;
    later[1].call();
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 1000, 600));
    QList<int> widths;
    for (const SDataToSend& item : Drain())
        if (const auto* pos = item.Get<SSendLayerPos>()) widths << pos->width;
    // The untimed finish keeps only the newest item: the device gets 1000.
    EXPECT_EQ(widths, (QList<int>{1000}));
    p->RefreshWindow();
    EXPECT_EQ(w->value(), 1000);
    // No third timer: once the held size has been taken, a refresh finds nothing waiting and plans
    // nothing.
    EXPECT_EQ(later.size(), 2u);
}

TEST_F(FeedstageSidePanelTest, KeepAspectMinimums) {
    Layer(0, 0, QRect(0, 0, 800, 600));
    data->SetCurSelectLayer(0, 0);
    auto p = Panel();
    CCustomSpinBox* w = p->WndBox(CFeedstageSidePanelDlg::eWidth);
    CCustomSpinBox* h = p->WndBox(CFeedstageSidePanelDlg::eHeight);
    panelLogic.inputSize = QSize(1920, 1080);
    p->KeepAspectBox()->setChecked(true);
    // The wider side gets the larger minimum, cut down to a whole number: 1920 * 64 / 1080 is
    // 113.8 and gives 113. The shorter side keeps the plain 64.
    EXPECT_EQ(w->GetMin(), 113);  // 1920 * 64 / 1080
    EXPECT_EQ(h->GetMin(), 64);
    // An input reported with one side 0 has no ratio: plain minimums.
    panelLogic.inputSize = QSize(0, 1080);
    // Off and on again, because a check box that is already checked reports no change when it is
    // set to checked, and the minimums would not be computed anew.
    p->KeepAspectBox()->setChecked(false);
    p->KeepAspectBox()->setChecked(true);
    EXPECT_EQ(w->GetMin(), 64);
    EXPECT_EQ(h->GetMin(), 64);
    panelLogic.inputSize = QSize(720, 1280);
    // Finishing an edit computes the minimums again too, without touching the check box. For an
    // upright 720 by 1280 input it is the height that needs 1280 * 64 / 720, cut down to 113.
    p->WndEditFinished(CFeedstageSidePanelDlg::eHeight);
    EXPECT_EQ(h->GetMin(), 113);
}

TEST_F(FeedstageSidePanelTest, PairEditsResizeOnlyThePair) {
    PairOfLayers();
    auto p = Panel();
    EXPECT_FALSE(p->KeepAspectBox()->isEnabled()) << "the pair's second window keeps no ratio";
    // The odd 641 becomes 640 under the even limit, and layer 2 takes the same width. Both keep
    // their positions and their height of 540; layer 2 then ends at 960 + 640 = 1600, inside the
    // canvas.
    p->WndBox(CFeedstageSidePanelDlg::eWidth)->setValue(641);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 1).Rect(), QRect(0, 0, 640, 540));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 2).Rect(), QRect(960, 540, 640, 540));

    // Layer 0 is no member of the pair.
    now += 200;
    // The selection alone decides whether an edit is one of the pair. Height and layers 1 and 2
    // must come through the edit of layer 0 unchanged.
    data->SetCurSelectLayer(0, 0);
    p->RefreshWindow();
    p->WndBox(CFeedstageSidePanelDlg::eWidth)->setValue(1280);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 1280, 1080));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 1).Rect(), QRect(0, 0, 640, 540));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 2).Rect(), QRect(960, 540, 640, 540));
}

// The pair's two size changes of one edit both reach the queue (the finish
// keeps one item more); the ratio switch and "1:1" take the partner along,
// and "1:1" refuses a size the partner cannot hold at its own position.
TEST_F(FeedstageSidePanelTest, PairEditsSendBothWindowsOfThePair) {
    PairOfLayers();
    auto p = Panel();
    // Clears the queue, so the list collected below holds just the position items of this one
    // edit.
    Drain();
    now += 200;
    p->WndBox(CFeedstageSidePanelDlg::eWidth)->setValue(641);
    QList<QPair<int, int>> sizes;  // layer, width
    for (const SDataToSend& item : Drain())
        if (const auto* pos = item.Get<SSendLayerPos>()) sizes << qMakePair(pos->layer, pos->width);
    // The selected window comes first and its partner after it, each with the rounded width. A
    // finish that kept one item would lose layer 1.
    EXPECT_EQ(sizes, (QList<QPair<int, int>>{{1, 640}, {2, 640}}));

    now += 200;
    // Called directly, since the check box is disabled while this window of the pair is selected
    // and a click would do nothing.
    p->OnPreserveAspectCheckBoxChecked(Qt::Checked);
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 1).bKeepWH);
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 2).bKeepWH);
    EXPECT_FALSE(data->GetLocalLayerInfo(0, 0).bKeepWH);
    p->OnPreserveAspectCheckBoxChecked(Qt::Unchecked);
    EXPECT_FALSE(data->GetLocalLayerInfo(0, 2).bKeepWH);

    // Layer 2 at (960, 540) cannot be 1280 wide on a 1920-wide canvas.
    now += 200;
    panelLogic.cutSize = {1280, 720};
    const QRect before1 = data->GetLocalLayerInfo(0, 1).Rect();
    // Layer 1 at (0, 0) could take 1280 by 720, but layer 2 would end at 960 + 1280 = 2240. One
    // window that does not fit stops the change for both, and the message names it by its number
    // counted from 1.
    p->OnOneToOneButtonClick();
    EXPECT_EQ(boxes, QStringList{"设置失败，子窗口3的大小不能超过画布范围。"});
    EXPECT_EQ(data->GetLocalLayerInfo(0, 1).Rect(), before1);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 2).Rect(), QRect(960, 540, 640, 540));
    now += 200;
    // Now both fit: layer 2 ends at 960 + 800 = 1760 and 540 + 400 = 940.
    panelLogic.cutSize = {800, 400};
    p->OnOneToOneButtonClick();
    EXPECT_EQ(data->GetLocalLayerInfo(0, 1).Rect(), QRect(0, 0, 800, 400));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 2).Rect(), QRect(960, 540, 800, 400));
}

TEST_F(FeedstageSidePanelTest, OpacityGoesToTheSubPictures) {
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bShowOpacity = true;
    for (int k = 0; k < 3; ++k) Layer(0, k, QRect(0, 0, 200, 200));
    auto p = Panel();
    // 40 becomes 0.4 in layers 1 and 2. Layer 0 is the main picture and stays at 0, whatever is
    // selected.
    p->OpacitySlider()->setValue(40);
    EXPECT_EQ(Alphas(), (QList<float>{0.0f, 0.4f, 0.4f}));
    EXPECT_EQ(p->OpacitySpin()->value(), 40);
    EXPECT_EQ(data->GetInnerRefresh(), 4);
    // A Yallorin sets the selected window only.
    panelSender.typeCode[0] = 0x20017;
    data->SetCurSelectLayer(0, 0);
    p->OpacitySlider()->setValue(70);
    EXPECT_EQ(Alphas(), (QList<float>{0.7f, 0.4f, 0.4f}));
}

// Which layer the opacity controls show: layer 1 of an even-limited sender
// with two layers or more, else the selected layer of a Yallorin; otherwise
// they keep what they showed.
TEST_F(FeedstageSidePanelTest, OpacityShowsTheSubPictureOrTheSelectedWindow) {
    panelLogic.panel.bShowOpacity = true;
    // The two alphas differ, 0.5 and 0.25, so the value shown tells which layer it was read from.
    // Layer 0 is selected, yet 25 is expected: under the even limit the second layer wins.
    panelLogic.evenLimit = true;
    for (int k = 0; k < 2; ++k) Layer(0, k, QRect(0, 0, 200, 200));
    data->SetLocalLayerAlpha(0, 0, 0.5f);
    data->SetLocalLayerAlpha(0, 1, 0.25f);
    data->SetCurSelectLayer(0, 0);
    auto p = Panel();
    EXPECT_EQ(p->OpacitySlider()->value(), 25);
    EXPECT_EQ(p->OpacitySpin()->value(), 25);
    // A Yallorin without the even limit shows its selected window.
    panelLogic.evenLimit = false;
    panelSender.typeCode[0] = 0x20017;
    p->RefreshWindow();
    EXPECT_EQ(p->OpacitySlider()->value(), 50);
    EXPECT_EQ(p->OpacitySpin()->value(), 50);
    // Showing a value sends nothing.
    EXPECT_EQ(Alphas(), (QList<float>{0.5f, 0.25f}));
    // Another model keeps the controls as they were.
    panelSender.typeCode[0] = 0x20002;
    // The selected layer's alpha changes to 0.75 while the slider must stay at 50; were the value
    // still read for this model, it would show 75.
    data->SetLocalLayerAlpha(0, 0, 0.75f);
    p->RefreshWindow();
    EXPECT_EQ(p->OpacitySlider()->value(), 50);
    // Read-only: the slider is shown but cannot be moved.
    Lock(true);
    p->RefreshWindow();
    EXPECT_FALSE(p->OpacitySlider()->isEnabled());
    Lock(false);
    p->RefreshWindow();
    EXPECT_TRUE(p->OpacitySlider()->isEnabled());
}

TEST_F(FeedstageSidePanelTest, ButtonStyles) {
    const QString raised =
        "background-color:qlineargradient(spread:pad, x1:0, x2:0, y1:0, y2:1, stop: 0 rgba(80, 80, "
        "80, 255), stop: 0.1 rgba(65, 65, 65, 255), stop: 0.9 rgba(50, 50, 50, 255), stop: 1 "
        "rgba(40, 40, 40, 255));border:1px solid rgb(20,20,20);color:white;border-radius:1px;"
        "border-style:outset;";
    const QString flat =
        "background:rgb(46,46,46);border:1px solid "
        "rgb(20,20,20);color:white;border-radius:1px;border-style:outset;";
    const QString current =
        "background:rgb(79,91,109);border:1px solid "
        "rgb(20,20,20);color:white;border-radius:1px;border-style:outset;";
    // ":/" followed by the folder "/Feedstage/HDMI".
    const QString normal = "image:url(://Feedstage/HDMI/Normal.svg);";
    const QString disabled = "image:url(://Feedstage/HDMI/Disable.svg);";
    const QString blue = "QToolButton:hover{background:rgb(79,91,109);}";
    const QString dark = "QToolButton:hover{background:rgb(46,46,46);}";
    const struct {
        bool E, S, K;
        QString background, picture, hover;
    } rows[] = {
        {true, true, false, raised, normal, blue},    {true, true, true, raised, normal, blue},
        {false, true, false, raised, disabled, blue}, {true, false, true, current, normal, blue},
        {true, false, false, flat, normal, blue},     {false, false, true, current, disabled, blue},
        {false, false, false, flat, disabled, dark}};
    // The whole text is compared, so the order background, picture, hover rule counts as well. The
    // conversion to std::string makes a failing comparison readable in the test output.
    for (const auto& r : rows)
        EXPECT_EQ(CFeedstageSidePanelDlg::GetBtnStyleSheet(eSpDraw_HDMI, QString(), r.E, r.S, r.K)
                      .toStdString(),
                  ("QToolButton:enabled{" + r.background + r.picture + "}" + r.hover).toStdString())
            << r.E << r.S << r.K;
    // CVBS has no picture folder of its own and borrows the SDI pictures.
    EXPECT_TRUE(CFeedstageSidePanelDlg::GetBtnStyleSheet(eSpDraw_CVBS, QString(), true, true, true)
                    .contains("image:url(://Feedstage/SDI/Normal.svg);"));
    // With type -1 the folder passed in is used in place of one chosen by input type; the fold
    // button is styled this way. startsWith leaves the rest of that style open.
    EXPECT_TRUE(CFeedstageSidePanelDlg::GetBtnStyleSheet(-1, "/Feedstage/SidePanel/Fold", false,
                                                         false, false)
                    .startsWith("QToolButton:enabled {background:rgb(59,59,59); "
                                "image:url(://Feedstage/SidePanel/Fold/Normal.svg);"));
}

TEST_F(FeedstageSidePanelTest, GridStatesFollowTheSelectedWindow) {
    OneBoard();
    // Stands in for the logic's decision which inputs the selected window may switch to: all three
    // with a window, none for layer -1. The panel passes the layer in, so a wrong one would show
    // in the button styles.
    panelLogic.switchable = [](SVSSidePanelInfo& info, int layer) {
        for (int c = 0; c < 3; ++c) info.signalSwitchable[0][c] = layer >= 0;
    };
    Layer(0, 0, QRect(0, 0, 200, 200), 17);
    data->SetCurSelectLayer(0, 0);
    auto p = Panel();
    ASSERT_EQ(p->InputButtons().size(), 3);
    // The switchable flags depend on the selected window, so the panel must have asked for them
    // with layer 0.
    EXPECT_EQ(panelLogic.resetFor, 0);
    const auto style = [](int type, bool e, bool s, bool k) {
        return CFeedstageSidePanelDlg::GetBtnStyleSheet(type, QString(), e, s, k);
    };
    EXPECT_EQ(p->InputButtons()[0]->styleSheet(), style(eSpDraw_HDMI, true, true, false));
    // Input 17 is marked switchable by the fake like the others, but the window already shows it.
    // Showing it wins, so the button is drawn as the current one and not as raised.
    EXPECT_EQ(p->InputButtons()[1]->styleSheet(), style(eSpDraw_HDMI, true, false, true));
    EXPECT_EQ(p->InputButtons()[2]->styleSheet(), style(eSpDraw_DP, true, true, false));
    EXPECT_TRUE(p->InputButtons()[0]->IsOnline());
    // A locked page: flat and disabled, but the window's own input stays marked.
    Lock(true);
    p->RefreshWindow();
    EXPECT_EQ(p->InputButtons()[0]->styleSheet(), style(eSpDraw_HDMI, false, false, false));
    EXPECT_EQ(p->InputButtons()[1]->styleSheet(), style(eSpDraw_HDMI, false, false, true));
    EXPECT_FALSE(p->DirectOutputButton()->isEnabled());
    EXPECT_FALSE(p->SwitchBoxes()[0].first->isEnabled());
}

TEST_F(FeedstageSidePanelTest, HdmiDpSwitch) {
    OneBoard();
    auto p = Panel();
    ASSERT_EQ(p->SwitchBoxes().size(), 1);
    CCustomComboBox* box = p->SwitchBoxes()[0].first;
    EXPECT_EQ(box->text(), "HDMI");
    QMenu* menu = box->findChild<QMenu*>();
    QList<QAction*> entries;
    // Searches every menu of the panel by text. The direct-output entries read "IN..." and cannot
    // be mistaken for the two names looked for.
    for (QMenu* m : p->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->text() == "HDMI" || a->text() == "DP") entries << a;
    ASSERT_EQ(entries.size(), 2);
    Q_UNUSED(menu);
    EXPECT_TRUE(entries[0]->isChecked());
    EXPECT_FALSE(entries[1]->isChecked());

    // The current code sends nothing.
    p->OnHdmiDpComboBoxSelect(entries[0]);
    EXPECT_TRUE(panelLogic.switched.isEmpty());
    // The switch is followed by 80 waits in both modes; demo mode makes them a tenth as long, 800
    // ms in all against 8000. Splitting the wait keeps the page alive in between.
    for (bool demo : {false, true}) {
        GetProjectData()->SetDemoModeEnable(demo);
        sleeps.clear();
        panelLogic.switched.clear();
        p->OnHdmiDpComboBoxSelect(entries[1]);
        EXPECT_EQ(panelLogic.switched, (QList<int>{48}));
        EXPECT_EQ(sleeps.size(), 80);
        int total = 0;
        for (int ms : sleeps) total += ms;
        EXPECT_EQ(total, demo ? 800 : 8000);
        // After the wait sender 0 is detected again, since the change of connector alters which
        // inputs it has.
        EXPECT_EQ(panelSender.detected.last(), 0);
    }
    // A code no board offers switches as the first board's: the selected
    // input showing that board's current code follows it.
    Select(EnSignalNode);
    SNodeSelect node = GetRuntimeData()->GetCurSelectNode();
    // 16 is the first board's current code. Only an input that shows the current code follows, so
    // after the switch to 50 the selected node must read 50.
    node.nodeSignalInfo.sourceType = 16;
    GetRuntimeData()->SetCurSelectNode(node);
    // An action from no menu will do, because the handler uses just the code stored in its data.
    QAction stray;
    stray.setData(50);
    panelLogic.switched.clear();
    p->OnHdmiDpComboBoxSelect(&stray);
    EXPECT_EQ(panelLogic.switched, (QList<int>{50}));
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeSignalInfo.sourceType, 50);
}

TEST_F(FeedstageSidePanelTest, DirectOutputLeavesOneLayer) {
    OneBoard();
    for (int k = 0; k < 3; ++k) Layer(0, k, QRect(0, 0, 300, 300));
    auto p = Panel();
    QStringList entries;
    for (QAction* a : p->DirectOutputMenu()->actions()) entries << a->text();
    EXPECT_EQ(entries, (QStringList{"IN16", "IN17", "IN48"}));
    int outputs = 0;
    QObject::connect(p.get(), &CFeedstageSidePanelDlg::DirectOutputSelected,
                     [&](int action, CCustomLayerItem* item) { outputs += action == 3 && !item; });
    // An input that reports no size leaves the windows as they are.
    panelLogic.numberSize = QSize(0, 0);
    p->DirectOutputMenu()->actions()[2]->trigger();
    EXPECT_EQ(data->GetLocalLayerCount(0), 3);
    EXPECT_EQ(outputs, 0);
    EXPECT_TRUE(Drain().isEmpty());
    panelLogic.numberSize = QSize(1280, 720);
    // Nothing is selected beforehand, so the selection of window 0 checked below comes from the
    // direct output itself.
    data->SetCurSelectLayer(0, -1);
    p->DirectOutputMenu()->actions()[2]->trigger();
    ASSERT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 1280, 720));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 48);
    EXPECT_EQ(data->GetCurSelectLayer(0), 0);
    EXPECT_EQ(outputs, 1);
    EXPECT_TRUE(boxes.isEmpty()) << "low latency is on already";

    // Without a signal the size is asked; a cancelled dialog changes nothing.
    panelLogic.connected = false;
    panelSender.zeroDelay = false;
    Layer(0, 1, QRect(0, 0, 300, 300));
    // The cancelled dialog is tried first. The notice about low latency still appears, but both
    // windows have to be there afterwards.
    dialogResult = QDialog::Rejected;
    now += 200;
    p->DirectOutputMenu()->actions()[0]->trigger();
    EXPECT_EQ(dialogs, (QStringList{"CWndSizeDlg"}));
    EXPECT_EQ(boxes, (QStringList{"直通输出开启了低延迟，请注意输出口带载。"}));
    EXPECT_EQ(data->GetLocalLayerCount(0), 2);
    // OK on the resolution dialog as it opens.
    feedstage::SetDialogRunner([](QDialog* d) {
        static_cast<CWndSizeDlg*>(d)->OnBtnClicked(CWndSizeDlg::eOk);
        return d->result();
    });
    p->DirectOutputMenu()->actions()[0]->trigger();
    ASSERT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 1920, 1080))
        << "the dialog's start size";
    // Low latency is switched on once over the cancelled and the accepted attempt together.
    EXPECT_EQ(panelSender.lowLatency, (QList<bool>{true}));

    // Six columns list only the inputs the logic names accessible.
    panelLogic.panel.bSingleBoard = false;
    panelLogic.inputs = {Input(17)};
    p->RefreshWindow();
    entries.clear();
    for (QAction* a : p->DirectOutputMenu()->actions()) entries << a->text();
    EXPECT_EQ(entries, (QStringList{"IN17"}));
}

// A group row takes its button into the grid when its fourth input arrives. The first row has all
// four and the second one three, so both outcomes stand side by side in one grid.
TEST_F(FeedstageSidePanelTest, GroupRowEntersWithItsFourthInput) {
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bSingleBoard = false;
    i.nSignalCount = 8;
    // Twelve cells at six columns make two rows. In this layout the inputs of a group stand in
    // columns 1 to 4, which is why the loops below start at 1.
    i.nCellCount = 12;
    i.rowIsGroup[0] = true;
    i.rowIsGroup[1] = true;
    i.rowGroupType[0] = 80;
    i.rowGroupType[1] = 96;
    for (int c = 1; c <= 4; ++c) {
        i.drawType[0][c] = eSpDraw_DVI;
        i.signalPos[0][c].sourceType = c;  // 1 to 4
        i.signalText[0][c] = QString("DVI%1").arg(c);
    }
    for (int c = 1; c <= 3; ++c) {
        i.drawType[1][c] = eSpDraw_SDI;
        i.signalPos[1][c].sourceType = 31 + c;  // 32 to 34, one short
    }
    auto p = Panel();
    ASSERT_EQ(p->GroupRows().size(), 2);
    CRowSignalWidget* full = p->GroupRows()[0];
    CRowSignalWidget* part = p->GroupRows()[1];
    EXPECT_EQ(p->SignalGrid()->indexOf(full) >= 0, true);
    EXPECT_LT(p->SignalGrid()->indexOf(part), 0) << "three inputs keep the row out";
    // The style depends on four inputs being present, so an incomplete row has none. The row
    // object still exists and is listed in GroupRows().
    EXPECT_TRUE(part->GetStyleSheet().isEmpty());
    EXPECT_TRUE(full->GetStyleSheet().contains("/Feedstage/DVIx4/Normal.svg"));
    // Captions count from 0, so index 3 is the fourth input. The width of 304 is four columns of
    // 76 pixels.
    EXPECT_EQ(full->Caption(3)->text(), "DVI4");
    EXPECT_EQ(full->size(), QSize(304, 40));
    EXPECT_TRUE(p->InputButtons().isEmpty());

    CRowSignalWidget sdi;
    // The missing fourth code, 35, is what completes the SDI group and gives it its picture.
    for (int code = 32; code <= 35; ++code) sdi.AddSignal(code, false, QString());
    sdi.SetStatus(true, false, false);
    EXPECT_TRUE(sdi.GetStyleSheet().contains("/Feedstage/SDIx4/Normal.svg"));
}

// The threshold is exclusive: a move of 10 pixels is still a click and 11 start a drag. Neither
// case may open a window, the first because no window is selected, the second because Escape ends
// it before the release.
TEST_F(FeedstageSidePanelTest, DragStartsPastTenPixels) {
    OneBoard();
    auto p = Panel();
    p->show();
    CFeedstageSelectWidget* b = p->InputButtons()[0];
    for (int distance : {10, 11}) {
        Mouse(b, QEvent::MouseButtonPress, QPoint(5, 5));
        Mouse(b, QEvent::MouseMove, QPoint(5 + distance, 5));
        EXPECT_EQ(b->IsDragging(), distance > 10) << distance;
        SSignalPosInfo dragged;
        EXPECT_EQ(data->IsDragSignalAddLayer(dragged), distance > 10);
        if (distance > 10) {
            EXPECT_EQ(dragged.sourceType, 16);
            EXPECT_EQ(host.Masks().last(), 0x4000u);
            // Ends the drag with the button still held, so the release after it has nothing left
            // to drop.
            QTest::keyClick(b, Qt::Key_Escape);
            EXPECT_FALSE(b->IsDragging());
            EXPECT_FALSE(data->IsDragSignalAddLayer(dragged));
        }
        Mouse(b, QEvent::MouseButtonRelease, QPoint(5 + distance, 5));
    }
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
}

// What counts is the part of the drop rectangle that lies on the canvas. The same 400 by 400
// rectangle is dropped with 63 and with 64 pixels inside, and one window may come of the two.
TEST_F(FeedstageSidePanelTest, DropNeeds64PixelsOnTheCanvas) {
    OneBoard();
    auto p = Panel();
    p->show();
    CFeedstageSelectWidget* b = p->InputButtons()[2];
    for (int onCanvas : {63, 64}) {
        now += 200;
        Mouse(b, QEvent::MouseButtonPress, QPoint(5, 5));
        Mouse(b, QEvent::MouseMove, QPoint(30, 5));
        ASSERT_TRUE(b->IsDragging());
        // The canvas normally supplies this rectangle while the pointer moves; with no canvas in
        // the test it is written by hand, after the move that starts the drag and before the
        // release that reads it.
        data->SetDragAddLayerRect(QRect(1920 - onCanvas, 300, 400, 400));
        Mouse(b, QEvent::MouseButtonRelease, QPoint(30, 5));
        EXPECT_FALSE(b->IsDragging());
    }
    ASSERT_EQ(data->GetLocalLayerCount(0), 1);
    // The window is cut to the canvas and not shifted: it starts at 1920 - 64 = 1856 and keeps 64
    // of its 400 pixels in width, with the height untouched.
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(1856, 300, 64, 400));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 48);
    EXPECT_EQ(data->GetCurSelectLayer(0), 0);
    EXPECT_EQ(data->GetInnerRefresh(), 0xB6);
}

// A press and release without a drag gives the selected window the clicked input, provided the
// logic marks that input as switchable. The window's rectangle stays the same; just its signal
// changes.
TEST_F(FeedstageSidePanelTest, ClickSwitchesTheSelectedWindow) {
    OneBoard();
    panelLogic.switchable = [](SVSSidePanelInfo& info, int layer) {
        info.signalSwitchable[0][0] = layer >= 0;  // only HDMI 16
    };
    Layer(0, 0, QRect(0, 0, 200, 200), 17);
    data->SetCurSelectLayer(0, 0);
    auto p = Panel();
    p->show();
    CFeedstageSelectWidget* dp = p->InputButtons()[2];
    Mouse(dp, QEvent::MouseButtonPress, QPoint(5, 5));
    Mouse(dp, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 17) << "not switchable";
    CFeedstageSelectWidget* hdmi = p->InputButtons()[0];
    Mouse(hdmi, QEvent::MouseButtonPress, QPoint(5, 5));
    Mouse(hdmi, QEvent::MouseMove, QPoint(15, 5));  // 10 px: still a click
    Mouse(hdmi, QEvent::MouseButtonRelease, QPoint(15, 5));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 16);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 200, 200));
    EXPECT_EQ(data->GetInnerRefresh(), 0x36);
}

TEST_F(FeedstageSidePanelTest, DotsShowTheSignal) {
    OneBoard();
    auto p = Panel();
    p->show();
    // A 76 by 26 button: dot side 8 (26 / 3) at left 10 (8.67 * 1.2) and
    // top 9 (13 - 4.33, rounded up), so its centre is at (14, 13).
    const QImage online = p->InputButtons()[0]->grab().toImage();
    const QImage offline = p->InputButtons()[1]->grab().toImage();
    EXPECT_EQ(QColor(online.pixel(14, 13)), QColor(71, 180, 0));
    EXPECT_EQ(QColor(offline.pixel(14, 13)), QColor(118, 118, 118));
    // A second sample to the right of the dot, which would have the dot's colour if the fill ran
    // on across the button.
    EXPECT_NE(QColor(online.pixel(30, 13)), QColor(71, 180, 0)) << "one dot only";

    // The group button puts one dot over each input's column.
    CRowSignalWidget row;
    // Inputs 1 and 3 are online, so dots 0 and 2 are green. At 76 pixels a column the samples lie
    // at x 14, 90, 166 and 242.
    for (int code = 1; code <= 4; ++code) row.AddSignal(code, code % 2 == 1, QString());
    row.SetRowSignalType(80);
    row.Update();
    row.resize(304, 40);
    row.show();
    QCoreApplication::processEvents();
    const QImage img = row.Button()->grab().toImage();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(QColor(img.pixel(k * 76 + 14, 13)),
                  k % 2 == 0 ? QColor(71, 180, 0) : QColor(118, 118, 118))
            << k;
}

// Which window controls a user may use: the page lock, a locked or maximised
// window and fixed positions each take some away; no window takes all.
TEST_F(FeedstageSidePanelTest, WindowControlsFollowLocksAndFixedPositions) {
    const struct {
        const char* what;
        bool readOnly, locked, max, fixed, fixedTopLeft;
        bool position, size, keep;
    } cases[] = {
        {"free", false, false, false, false, false, true, true, true},
        {"read-only", true, false, false, false, false, false, false, false},
        {"locked", false, true, false, false, false, false, false, false},
        {"maximised", false, false, true, false, false, false, false, false},
        {"fixed", false, false, false, true, false, false, false, false},
        {"fixed top-left", false, false, false, false, true, false, true, true},
    };
    for (const auto& c : cases) {
        // Each case writes window, lock, maximised state and both fixed flags afresh, so nothing
        // of the case before remains. A fixed top-left corner takes away the position but leaves
        // size and ratio free.
        Layer(0, 0, QRect(0, 0, 800, 600));
        data->SetLocalLayerLocked(0, 0, c.locked);
        data->SetLocalLayerToMax(0, 0, c.max, QRect(0, 0, 800, 600));
        data->SetCurSelectLayer(0, 0);
        Lock(c.readOnly);
        panelSender.fixedPosition = c.fixed;
        panelSender.fixedLeftTop = c.fixedTopLeft;
        auto p = Panel();
        EXPECT_EQ(p->WndBox(CFeedstageSidePanelDlg::eX)->isEnabled(), c.position) << c.what;
        EXPECT_EQ(p->WndBox(CFeedstageSidePanelDlg::eY)->isEnabled(), c.position) << c.what;
        EXPECT_EQ(p->WndBox(CFeedstageSidePanelDlg::eWidth)->isEnabled(), c.size) << c.what;
        EXPECT_EQ(p->WndBox(CFeedstageSidePanelDlg::eHeight)->isEnabled(), c.size) << c.what;
        EXPECT_EQ(p->KeepAspectBox()->isEnabled(), c.keep) << c.what;
        EXPECT_EQ(p->OneToOneButton()->isEnabled(), c.keep) << c.what;
    }
    // The restrictions are lifted first, so the disabled controls below can be put down to the
    // missing selection alone.
    Lock(false);
    panelSender.fixedPosition = panelSender.fixedLeftTop = false;
    data->SetCurSelectLayer(0, -1);
    auto p = Panel();
    EXPECT_EQ(p->WndTitle()->toolTip(), "没有选择窗口");
    for (int b = 0; b < 4; ++b)
        EXPECT_FALSE(p->WndBox(CFeedstageSidePanelDlg::EWndBox(b))->isEnabled()) << b;
    EXPECT_FALSE(p->KeepAspectBox()->isEnabled());
    EXPECT_FALSE(p->OneToOneButton()->isEnabled());
}

// An SDI input on an SDI-limited model: a size above 1920 by 1080 is set
// back in the box and nothing else happens; other boards are not limited.
TEST_F(FeedstageSidePanelTest, SdiInputsAreLimitedTo1920By1080) {
    // A canvas twice as large keeps the canvas limit out of the way: a width of 2000 can then be
    // set back to 1920 just by the SDI limit.
    Canvas(0, QSize(3840, 2160));
    panelLogic.sdiLimit = true;
    const struct {
        // The values stand at both ends of the limited range and just outside it: 0x20 and 0x2F
        // are limited, 0x1F and 0x30 are not.
        int boardType;
        CFeedstageSidePanelDlg::EWndBox box;
        int typed, shown;
        QRect rect;
    } cases[] = {
        {0x20, CFeedstageSidePanelDlg::eWidth, 2000, 1920, QRect(0, 0, 800, 600)},
        {0x2F, CFeedstageSidePanelDlg::eHeight, 1081, 1080, QRect(0, 0, 800, 600)},
        {0x2F, CFeedstageSidePanelDlg::eWidth, 1920, 1920, QRect(0, 0, 1920, 600)},
        {0x30, CFeedstageSidePanelDlg::eWidth, 2000, 2000, QRect(0, 0, 2000, 600)},
        {0x1F, CFeedstageSidePanelDlg::eHeight, 1200, 1200, QRect(0, 0, 800, 1200)},
    };
    for (const auto& c : cases) {
        SSignalPosInfo sig = Input(32, c.boardType);
        data->SetLocalLayerSignalType(0, 0, sig);
        data->SetLocalLayerPosition(0, 0, QRect(0, 0, 800, 600));
        data->SetCurSelectLayer(0, 0);
        auto p = Panel();
        Drain();
        now += 200;
        p->WndBox(c.box)->setValue(c.typed);
        EXPECT_EQ(p->WndBox(c.box)->value(), c.shown) << c.boardType << " " << c.typed;
        EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), c.rect) << c.boardType << " " << c.typed;
        // Ties the queue to the window: a size set back in the box must send nothing, and one that
        // was taken must send something. The unlimited and the exactly fitting sizes are the ones
        // that change the rectangle.
        EXPECT_EQ(Drain().isEmpty(), c.rect == QRect(0, 0, 800, 600)) << c.boardType;
    }
}

// "1:1": the cut size, else the detected resolution, else the EDID's; a
// size off the canvas is refused with a message; no size does nothing.
TEST_F(FeedstageSidePanelTest, OneToOneGivesTheInputsNativeSize) {
    struct SCase {
        const char* what;
        QSize cut;
        bool signal, edid;
        QRect rect;
        const char* box;
        // Last and with a default, so the rows that have a signal can leave it out; the row "read
        // without signal" sets it to 0 and must then fall through to the EDID size.
        uint8_t status = 1;  // the detected record's signal bit
    };
    const SCase cases[] = {
        {"cut", {1280, 720}, true, true, QRect(100, 50, 1280, 720), nullptr},
        {"signal", {0, 0}, true, true, QRect(100, 50, 1024, 768), nullptr},
        {"edid", {0, 0}, false, true, QRect(100, 50, 640, 480), nullptr},
        {"read without signal", {0, 0}, true, true, QRect(100, 50, 640, 480), nullptr, 0},
        {"nothing", {0, 0}, false, false, QRect(100, 50, 800, 600), nullptr},
        {"no width", {0, 720}, true, true, QRect(100, 50, 800, 600), nullptr},
        {"too wide",
         {1821, 720},
         true,
         true,
         QRect(100, 50, 800, 600),
         "设置失败，信号大小不能超过画布范围。"},
        {"fits exactly", {1820, 1030}, true, true, QRect(100, 50, 1820, 1030), nullptr},
    };
    // The detected width and height are read from elements 3 and 4 of the timing. Each source has
    // a size of its own, 1024 by 768 here and 640 by 480 for the EDID, so the resulting window
    // tells which one was used.
    panelLogic.signalInfo.timing[3] = 1024;
    panelLogic.signalInfo.timing[4] = 768;
    panelLogic.edidInfo.width = 640;
    panelLogic.edidInfo.height = 480;
    // The window stands at (100, 50), so 1820 by 1030 just reaches the canvas edge and 1821 is one
    // pixel too many. A cut size of 0 by 720 is no reason to try the next source: it changes
    // nothing.
    for (const SCase& c : cases) {
        Layer(0, 0, QRect(100, 50, 800, 600));
        panelLogic.layers[0] = {DeviceLayer(100, 50, 800, 600)};
        data->SetCurSelectLayer(0, 0);
        panelLogic.cutSize = c.cut;
        panelLogic.hasSignal = c.signal;
        panelLogic.signalInfo.statusFlags = c.status;
        panelLogic.hasEdid = c.edid;
        boxes.clear();
        auto p = Panel();
        now += 200;
        QTest::mouseClick(p->OneToOneButton(), Qt::LeftButton);
        EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), c.rect) << c.what;
        // The box has to agree with the window in the refused cases too, where both stay at 800.
        EXPECT_EQ(p->WndBox(CFeedstageSidePanelDlg::eWidth)->value(), c.rect.width()) << c.what;
        // A null box text stands for no message at all.
        EXPECT_EQ(boxes, c.box ? QStringList{c.box} : QStringList{}) << c.what;
    }
}

// A Yallorin passing its input through with one layer measures against
// that layer, not the canvas.
TEST_F(FeedstageSidePanelTest, BypassedYallorinBoundsAreItsOnlyLayer) {
    panelSender.typeCode[0] = 0x20017;
    panelSender.bypass = true;
    Layer(0, 0, QRect(0, 0, 400, 300));
    // The device's layer of 1280 by 720 differs from the local window of 400 by 300; the bound is
    // taken from the device's one.
    panelLogic.layers[0] = {DeviceLayer(0, 0, 1280, 720)};
    data->SetCurSelectLayer(0, 0);
    auto p = Panel();
    p->WndBox(CFeedstageSidePanelDlg::eX)->setValue(1000);
    EXPECT_EQ(p->WndBox(CFeedstageSidePanelDlg::eX)->value(), 880);  // 1280 - 400
    // Not bypassed: the canvas of 1920 by 1080.
    panelSender.bypass = false;
    now += 200;
    p->WndBox(CFeedstageSidePanelDlg::eX)->setValue(1700);
    EXPECT_EQ(p->WndBox(CFeedstageSidePanelDlg::eX)->value(), 1520);
}

// A window that keeps its ratio: the edited side leads (mode 3 for the
// width, 4 for the height); when the other side would then leave the canvas
// the other side leads instead. The even limit rounds both down.
TEST_F(FeedstageSidePanelTest, KeptRatioSwitchesTheLeadingSideAtTheCanvasEdge) {
    const struct {
        const char* what;
        int y;
        CFeedstageSidePanelDlg::EWndBox box;
        int typed;
        bool even;
        // What the fake returns for the two ways of keeping the ratio. A rectangle of 1 by 1 marks
        // a mode that should not decide the case; if it did, the window would end up one pixel in
        // size.
        QRect mode3, mode4;
        QSize expected;
    } cases[] = {
        {"width fits",
         0,
         CFeedstageSidePanelDlg::eWidth,
         1600,
         false,
         QRect(0, 0, 1600, 900),
         QRect(0, 0, 1, 1),
         {1600, 900}},
        {"width overflows",
         500,
         CFeedstageSidePanelDlg::eWidth,
         1600,
         false,
         QRect(0, 500, 1600, 900),
         QRect(0, 500, 1024, 576),
         {1024, 576}},
        {"height fits",
         0,
         CFeedstageSidePanelDlg::eHeight,
         900,
         false,
         QRect(0, 0, 1, 1),
         QRect(0, 0, 1600, 900),
         {1600, 900}},
        {"height overflows",
         0,
         CFeedstageSidePanelDlg::eHeight,
         1000,
         false,
         QRect(0, 0, 1920, 1080),
         QRect(0, 0, 2000, 1000),
         {1920, 1080}},
        {"even",
         0,
         CFeedstageSidePanelDlg::eWidth,
         1601,
         true,
         QRect(0, 0, 1601, 901),
         QRect(0, 0, 1, 1),
         {1600, 900}},
    };
    // In "width overflows" mode 3 gives 900 rows below y 500, which is 1400 on a canvas of 1080,
    // so mode 4 with 576 rows takes over. In "height overflows" 2000 columns do not fit and mode 3
    // answers with 1920 by 1080.
    for (const auto& c : cases) {
        panelLogic.evenLimit = c.even;
        Layer(0, 0, QRect(0, c.y, 800, 450));
        // Set on the window before the panel is built, so the edit takes the ratio path without a
        // click on the check box.
        data->SetLocalLayerAspectRatio(0, 0, true);
        data->SetCurSelectLayer(0, 0);
        panelLogic.keepRatioByMode = {{enKeepTopLeftWidth, c.mode3},
                                      {enKeepTopLeftHeight, c.mode4}};
        auto p = Panel();
        now += 200;
        p->WndBox(c.box)->setValue(c.typed);
        EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(QPoint(0, c.y), c.expected))
            << c.what;
    }
}

// Where a dropped input's window lands and which transparency it takes.
TEST_F(FeedstageSidePanelTest, DroppedWindowPlaceAndTransparencyByModel) {
    const struct {
        const char* what;
        bool fixedTopLeft, even;
        uint32_t model;
        // Where the device has layer 1. It differs from the local (0, 0) in the pair cases, and
        // the expected rectangles show that the device's position is the one used.
        QPoint layer1At;
        QRect drop;
        // For the pair at the edge, layer 1 at (1600, 900) has room for 320 by 180. Both windows
        // get that size, since the two must stay equal, and the dropped one keeps its own
        // position.
        QRect expected, expectedLayer1;
        float alpha;
    } cases[] = {
        {"plain",
         false,
         false,
         17,
         {},
         QRect(500, 500, 640, 360),
         QRect(500, 500, 640, 360),
         QRect(0, 0, 200, 200),
         0.0f},
        {"top-left",
         true,
         false,
         17,
         {},
         QRect(1800, 900, 400, 300),
         QRect(0, 0, 400, 300),
         QRect(0, 0, 200, 200),
         0.0f},
        {"pair",
         false,
         true,
         17,
         {100, 100},
         QRect(500, 500, 640, 360),
         QRect(500, 500, 640, 360),
         QRect(100, 100, 640, 360),
         0.3f},
        {"pair at the edge",
         false,
         true,
         17,
         {1600, 900},
         QRect(500, 500, 640, 360),
         QRect(500, 500, 320, 180),
         QRect(1600, 900, 320, 180),
         0.3f},
        {"Yallorin",
         false,
         false,
         0x20017,
         {},
         QRect(500, 500, 640, 360),
         QRect(500, 500, 640, 360),
         QRect(0, 0, 200, 200),
         0.6f},
    };
    OneBoard();
    for (const auto& c : cases) {
        // Starts each case with the same two windows; otherwise the window dropped in the case
        // before would shift the expected index 2.
        data->DeleteAllLocalLayer(0);
        Layer(0, 0, QRect(0, 0, 1920, 1080));
        Layer(0, 1, QRect(0, 0, 200, 200));
        // Different alphas show where the new window's value comes from: 0.3 is that of layer 1
        // for a pair, 0.6 that of the selected window for a Yallorin, and 0.0 means none was
        // taken.
        data->SetLocalLayerAlpha(0, 1, 0.3f);
        data->SetLocalLayerAlpha(0, 0, 0.6f);
        data->SetCurSelectLayer(0, 0);
        panelLogic.layers[0] = {DeviceLayer(0, 0, 1920, 1080),
                                DeviceLayer(c.layer1At.x(), c.layer1At.y(), 200, 200)};
        panelSender.fixedLeftTop = c.fixedTopLeft;
        panelLogic.evenLimit = c.even;
        panelSender.typeCode[0] = c.model;
        auto p = Panel();
        p->show();
        now += 200;
        CFeedstageSelectWidget* b = p->InputButtons()[1];
        Mouse(b, QEvent::MouseButtonPress, QPoint(5, 5));
        Mouse(b, QEvent::MouseMove, QPoint(30, 5));
        ASSERT_TRUE(b->IsDragging()) << c.what;
        data->SetDragAddLayerRect(c.drop);
        Mouse(b, QEvent::MouseButtonRelease, QPoint(30, 5));
        ASSERT_EQ(data->GetLocalLayerCount(0), 3) << c.what;
        EXPECT_EQ(data->GetLocalLayerInfo(0, 2).Rect(), c.expected) << c.what;
        EXPECT_EQ(data->GetLocalLayerInfo(0, 2).sourceType, 17) << c.what;
        EXPECT_FLOAT_EQ(data->GetLocalLayerInfo(0, 2).transparency, c.alpha) << c.what;
        EXPECT_EQ(data->GetLocalLayerInfo(0, 1).Rect(), c.expectedLayer1) << c.what;
        EXPECT_EQ(data->GetCurSelectLayer(0), 2) << c.what;
        // The drag's cursor is an application-wide override, so a drop that left it set would show
        // on every window.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
    }
}

// Escape ends a drag, the canvas refreshes fully, and the release that
// follows is swallowed: it neither drops nor switches the selected window.
TEST_F(FeedstageSidePanelTest, ReleaseAfterEscapeDoesNothing) {
    OneBoard();
    panelLogic.switchable = [](SVSSidePanelInfo& info, int layer) {
        info.signalSwitchable[0][0] = layer >= 0;
    };
    Layer(0, 0, QRect(0, 0, 200, 200), 17);
    data->SetCurSelectLayer(0, 0);
    auto p = Panel();
    p->show();
    CFeedstageSelectWidget* hdmi = p->InputButtons()[0];
    Mouse(hdmi, QEvent::MouseButtonPress, QPoint(5, 5));
    Mouse(hdmi, QEvent::MouseMove, QPoint(30, 5));
    ASSERT_TRUE(hdmi->IsDragging());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    QTest::keyClick(hdmi, Qt::Key_Escape);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(host.Masks().last(), 0xFFFFFFFFu);
    // Input 16 is switchable and the window shows 17, so a release handled as a click would change
    // the window to 16 here.
    Mouse(hdmi, QEvent::MouseButtonRelease, QPoint(30, 5));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 17);
    EXPECT_EQ(data->GetLocalLayerCount(0), 1);
    // The next click is a click again.
    Mouse(hdmi, QEvent::MouseButtonPress, QPoint(5, 5));
    Mouse(hdmi, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 16);
}

// The four-input group button: pressed only while not monitoring; its drop
// sets no transparency, an off-canvas one refreshes 0x74; only a top-left
// rule moves it; a click switches the window to the group and says so.
TEST_F(FeedstageSidePanelTest, GroupButtonDiffersFromTheSingleButton) {
    struct SMonitor : CNullMonitorLogic {
        bool on = false;
        bool IsMonitoring() override { return on; }
    } monitor;
    feedstage::g_pMonitorLogic = &monitor;
    // Declared after the monitor, so it is destroyed first and the global pointer is cleared while
    // the object still exists. It also runs when an ASSERT leaves the test early.
    struct SRestore {
        ~SRestore() { feedstage::g_pMonitorLogic = nullptr; }
    } restore;
    CRowSignalWidget row;
    for (int code = 1; code <= 4; ++code) row.AddSignal(code, true, QString());
    row.SetRowSignalType(80);
    row.SetStatus(true, true, false);
    row.Update();
    row.resize(304, 40);
    row.show();
    CRowSignalsButton* b = row.Button();
    QSignalSpy changed(&row, &CRowSignalWidget::SelectLayerChanged);
    // Presses, drags and drops in one go, and returns false when the press did not lead to a drag.
    // In that case no release is sent; the caller does it.
    const auto drag = [&](QRect drop) {
        Mouse(b, QEvent::MouseButtonPress, QPoint(5, 5));
        Mouse(b, QEvent::MouseMove, QPoint(30, 5));
        if (!b->IsDragging()) return false;
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        data->SetDragAddLayerRect(drop);
        Mouse(b, QEvent::MouseButtonRelease, QPoint(30, 5));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        return true;
    };
    monitor.on = true;
    EXPECT_FALSE(drag(QRect(100, 100, 400, 300))) << "no press while monitoring";
    // Completes the press of the refused drag, so the next one starts with the button up.
    Mouse(b, QEvent::MouseButtonRelease, QPoint(30, 5));
    monitor.on = false;
    Lock(true);                        // the page lock does not hold the group button back
    panelSender.fixedPosition = true;  // nor does a fixed position alone
    ASSERT_TRUE(drag(QRect(100, 100, 400, 300)));
    Lock(false);
    ASSERT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(100, 100, 400, 300));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 80);
    EXPECT_FALSE(Kinds(Drain()).contains(SDataToSend::kLayerAlpha));
    EXPECT_EQ(changed.size(), 1);

    now += 200;
    // Clears the refresh mask left by the first drop, so the 0x74 below belongs to this drop
    // alone.
    data->InnerRefreshReset();
    // At x 1900 just 20 pixels lie on the canvas, too few for a window. The count of change
    // signals stays at 1 as no window was opened.
    ASSERT_TRUE(drag(QRect(1900, 100, 400, 300)));
    EXPECT_EQ(data->GetInnerRefresh(), 0x74);
    EXPECT_FALSE(Kinds(Drain()).contains(SDataToSend::kLayerAlpha));
    EXPECT_EQ(changed.size(), 1);

    now += 200;
    panelSender.fixedLeftTop = true;
    ASSERT_TRUE(drag(QRect(800, 600, 400, 300)));
    // The corner rule moves the window to (0, 0) and leaves its size of 400 by 300. It has index 1
    // because the first drop's window is still there.
    EXPECT_EQ(data->GetLocalLayerInfo(0, 1).Rect(), QRect(0, 0, 400, 300));

    // A click: the selected window takes the group, its size stays.
    now += 200;
    // Window 0 is rewritten with input 16 so that the change to group code 80 becomes visible.
    Layer(0, 0, QRect(10, 10, 300, 200), 16);
    data->SetCurSelectLayer(0, 0);
    changed.clear();
    Mouse(b, QEvent::MouseButtonPress, QPoint(5, 5));
    Mouse(b, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 80);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(10, 10, 300, 200));
    EXPECT_EQ(data->GetInnerRefresh(), 0x36);
    EXPECT_EQ(changed.size(), 1);
}

// The type name is matched exactly, so "hdmi" in small letters finds no picture. Types without a
// cursor of their own share one: CVBS and VBO use SDI's, Fiber and MOSAIC use VGA's.
TEST_F(FeedstageSidePanelTest, DragCursorsByInputType) {
    const struct {
        const char *type, *picture;
    } cases[] = {
        {"HDMI", ":/TreeCtr/HDMI/Normal.svg"},
        {"DP", ":/TreeCtr/DP/Normal.svg"},
        {"DVI", ":/TreeCtr/DVI/Normal.svg"},
        {"SDI", ":/TreeCtr/SDI/Normal.svg"},
        {"CVBS", ":/TreeCtr/SDI/Normal.svg"},
        {"VBO", ":/TreeCtr/SDI/Normal.svg"},
        {"VGA", ":/TreeCtr/VGA/Normal.svg"},
        {"Fiber", ":/TreeCtr/VGA/Normal.svg"},
        {"MOSAIC", ":/TreeCtr/VGA/Normal.svg"},
        {"hdmi", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CFeedstageSelectWidget::CursorPicture(c.type), c.picture) << c.type;
        // An empty string means no cursor picture, so there is no file to look for.
        if (*c.picture) {
            EXPECT_TRUE(QFile::exists(c.picture)) << c.picture;
        }
    }
}

// Direct output shows a cropped input whole: its crop goes back with the
// crop switched off. An uncropped input sends no crop.
TEST_F(FeedstageSidePanelTest, DirectOutputShowsACroppedInputWhole) {
    OneBoard();
    auto p = Panel();
    ASSERT_EQ(data->GetCurSelectLayer(0), -1);
    p->DirectOutputMenu()->actions()[0]->trigger();
    EXPECT_EQ(data->GetCurSelectLayer(0), 0) << "the only window is selected";
    EXPECT_TRUE(panelLogic.cutsSent.isEmpty());
    // From here on the fake reports the input as cropped; the trigger before it has shown that an
    // uncropped input leaves cutsSent empty.
    panelLogic.cutted = true;
    now += 200;
    p->DirectOutputMenu()->actions()[0]->trigger();
    ASSERT_EQ(panelLogic.cutsSent.size(), 1);
    EXPECT_EQ(panelLogic.cutsSent[0].bCutOn, 0);
    // The crop is sent back with its width as stored. Only the switch is turned off, so the crop's
    // size is not lost.
    EXPECT_EQ(panelLogic.cutsSent[0].cutWidth, 640);
    EXPECT_EQ(data->GetInnerRefresh(), 0xB6);
}

// The switch names no board: the board is the first of rows 0 to 3 whose
// choices (elements 1 to 4) hold the code; the selected input that shows
// that board's current code follows the switch.
TEST_F(FeedstageSidePanelTest, HdmiDpSwitchFindsTheBoardOfTheCode) {
    OneBoard();
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bSingleBoard = true;
    i.nRowCount = 2;
    i.nCellCount = 10;
    i.drawType[1][4] = eSpDraw_HdmiDp;
    i.hdmiDpCodes[0] = {16, 16, 48, 255, 255, 255};
    i.hdmiDpCodes[1] = {17, 255, 255, 255, 17, 49};  // 49 is element 5: not a choice
    auto p = Panel();
    Select(EnSignalNode);
    // Selects an input, chooses a code through an action of its own and returns the input selected
    // afterwards. A changed result means that the input followed the switch.
    const auto choose = [&](int selected, int code) {
        SNodeSelect node = GetRuntimeData()->GetCurSelectNode();
        node.nodeSignalInfo.sourceType = selected;
        GetRuntimeData()->SetCurSelectNode(node);
        QAction a;
        a.setData(code);
        p->OnHdmiDpComboBoxSelect(&a);
        return GetRuntimeData()->GetCurSelectNode().nodeSignalInfo.sourceType;
    };
    // Puts 50 among row 1's choices, as element 3, while 49 stays at element 5 and so outside the
    // elements that are searched.
    i.hdmiDpCodes[1][3] = 50;
    p->RefreshWindow();
    EXPECT_EQ(choose(17, 50), 50) << "row 1 holds 50";
    EXPECT_EQ(choose(16, 50), 16) << "row 0 is not the board of 50";
    EXPECT_EQ(choose(17, 49), 17) << "element 5 is no choice: row 0's board";
    EXPECT_EQ(choose(16, 49), 49);
    // Row 3 lies beyond the record's two rows and is still searched. 51 is element 4, the last
    // position that counts as a choice.
    i.hdmiDpCodes[3] = {19, 255, 255, 255, 51};
    p->RefreshWindow();
    EXPECT_EQ(choose(19, 51), 51) << "row 3 holds 51 as its fourth choice";
    // Every choice reaches the logic, including those where the selected input stayed as it was.
    EXPECT_EQ(panelLogic.switched, (QList<int>{50, 50, 49, 49, 51}));
}

// HDMI is 16 to 19 and DP 48 to 51, in the switch box and in the
// direct-output list; the codes beside those ranges are neither.
TEST_F(FeedstageSidePanelTest, HdmiAndDpCodeRanges) {
    OneBoard();
    SVSSidePanelInfo& i = panelLogic.panel;
    // Element 0 is the current code; the choices begin with 15. Each range is tried at both ends
    // and one code beyond: 15, 16, 19, 20 and 47, 48, 51, 52.
    i.hdmiDpCodes[0] = {16, 15, 16, 19, 20, 47, 48, 51, 52};
    const int codes[] = {15, 19, 20, 47, 51, 52};
    // Row 1 is filled although nRowCount is 1, and its inputs have no text in the record. IN19 and
    // IN51 are expected in the list all the same.
    for (int c = 0; c < 6; ++c) i.signalPos[1][c].sourceType = codes[c];
    auto p = Panel();
    QList<int> choices;
    for (QMenu* m : p->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->text() == "HDMI" || a->text() == "DP")
                choices << a->data().toInt() * (a->text() == "HDMI" ? 1 : -1);
    EXPECT_EQ(choices, (QList<int>{16, 19, -48, -51}));
    QStringList entries;
    for (QAction* a : p->DirectOutputMenu()->actions()) entries << a->text();
    EXPECT_EQ(entries, (QStringList{"IN16", "IN17", "IN48", "IN19", "IN51"}));
}

// Emptying a layout takes the widgets out of nested layouts too.
TEST_F(FeedstageSidePanelTest, EmptyingALayoutReachesNestedLayouts) {
    QWidget host;
    auto* outer = new QVBoxLayout(&host);
    auto* inner = new QHBoxLayout;
    outer->addLayout(inner);
    auto* top = new QLabel("top", &host);
    auto* nested = new QLabel("nested", &host);
    outer->addWidget(top);
    inner->addWidget(nested);
    // Widgets are taken out and left without a parent instead of being deleted, which is why the
    // test can still ask for their parent and has to delete both itself.
    CFeedstageSidePanelDlg::DeleteAllitemsOfLayout(outer);
    EXPECT_EQ(outer->count(), 0);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(nested->parent(), nullptr);
    delete top;
    delete nested;
}

TEST_F(FeedstageSidePanelTest, GridGeometryByColumnCount) {
    const struct {
        bool single;
        QMargins margins;
        // Five columns share the width evenly and leave the sixth at 0. With six columns the first
        // is a narrow one of 42 and the last a wide one of 90.
        QList<int> stretch;
    } cases[] = {
        {true, {32, 4, 32, 10}, {76, 76, 76, 76, 76, 0}},
        {false, {8, 4, 8, 10}, {42, 76, 76, 76, 76, 90}},
    };
    for (const auto& c : cases) {
        OneBoard();
        panelLogic.panel.bSingleBoard = c.single;
        auto p = Panel();
        QGridLayout* g = p->SignalGrid();
        EXPECT_EQ(g->contentsMargins(), c.margins) << c.single;
        EXPECT_EQ(g->horizontalSpacing(), 1);
        EXPECT_EQ(g->verticalSpacing(), 7);
        EXPECT_EQ(g->rowStretch(0), 32);
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(g->columnStretch(col), c.stretch[col]) << c.single << " column " << col;
    }
    // Rebuilt from six columns to five, the sixth column takes no room.
    OneBoard();
    // The same panel object goes from six columns to five, because a grid layout keeps the stretch
    // of a column until it is set anew, even when the column is empty.
    panelLogic.panel.bSingleBoard = false;
    auto p = Panel();
    panelLogic.panel.bSingleBoard = true;
    p->RefreshWindow();
    EXPECT_EQ(p->SignalGrid()->columnStretch(5), 0);
    EXPECT_EQ(p->SignalGrid()->contentsMargins(), QMargins(32, 4, 32, 10));
}

// Rates read back from the device: the truncated 29969 and 59939 of older
// firmware still name their rates and check no entry.
TEST_F(FeedstageSidePanelTest, ReadBackRatesNameTheBox) {
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bShowVSyncLock = i.bShowInnerVSyncRate = true;
    const struct {
        uint32_t value;
        const char* text;
        // Null where no menu entry may be checked. The comparison below tests the pointer first,
        // since a null text must not be compared.
        const char* checked;
    } cases[] = {
        {29969, "29.97Hz", nullptr},
        {59939, "59.94Hz", nullptr},
        {25000, "25Hz", "25Hz"},
        {100000, "100Hz", "100Hz"},
    };
    // One panel serves all rows, so a refresh must also take the check mark off the entry of the
    // row before, as from 25Hz to 100Hz.
    auto p = Panel();
    for (const auto& c : cases) {
        panelSender.vsyncFreq = c.value;
        p->RefreshWindow();
        EXPECT_EQ(p->FrameRateBox()->text(), c.text) << c.value;
        for (QAction* a : p->FrameRateMenu()->actions())
            EXPECT_EQ(a->isChecked(), c.checked && a->text() == c.checked) << c.value;
    }
}

// A Yallorin's fade to black: tenths that are a multiple of 5 name a fixed
// choice and lock the custom controls; others read "自定义" and free them.
TEST_F(FeedstageSidePanelTest, BlackFadeTimesOfAYallorin) {
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bShowFadeToBlack = true;
    panelSender.typeCode[0] = 0x20017;
    const struct {
        float seconds;
        const char* shown;
        int slider;
        bool custom;
    } cases[] = {
        {1.2f, "自定义", 12, true}, {2.5f, "2.5s", 25, false}, {0.3f, "自定义", 3, true},
        {3.0f, "3.0s", 30, false},  {0.5f, "0.5s", 5, false},
    };
    for (const auto& c : cases) {
        panelSender.blackFade = c.seconds;
        auto p = Panel();
        EXPECT_EQ(p->BlackFadeBox()->text(), c.shown) << c.seconds;
        EXPECT_EQ(p->BlackFadeSlider()->value(), c.slider) << c.seconds;
        EXPECT_EQ(p->BlackFadeSlider()->isEnabled(), c.custom) << c.seconds;
        EXPECT_TRUE(p->BlackFadeBox()->isEnabled());
        EXPECT_TRUE(Drain().isEmpty()) << "showing sends nothing";
    }
    Lock(true);
    panelSender.blackFade = 1.2f;
    // 1.2 is a custom time and would free the slider; the page lock has to override that.
    auto p = Panel();
    EXPECT_FALSE(p->BlackFadeBox()->isEnabled());
    EXPECT_FALSE(p->BlackFadeSlider()->isEnabled());
}

// The lock-source box names the configured source; the label beside it
// names the source actually locked when the two differ, and shows only
// where the record asks for it.
TEST_F(FeedstageSidePanelTest, LockSourceTextsAndTheCurrentLock) {
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bShowVSyncLock = true;
    i.genLockInputCount = 2;
    i.genLockInputs[0] = 0;
    i.genLockInputs[1] = 16;
    const struct {
        int configured, current;
        bool showSource;
        const char *box, *label;
    } cases[] = {
        {128, 128, true, "同步信号", " "},
        {16, 17, true, "IN16", "当前锁相源：IN17"},
        {0, 16, true, "自动锁相", "当前锁相源：IN16"},
        {16, 17, false, "IN16", "当前锁相源：IN17"},
        {16, 16, false, "IN16", " "},
    };
    // The label's text is set from the difference alone, and its visibility from the flag alone:
    // in the fourth case it holds IN17 although it is hidden.
    for (const auto& c : cases) {
        i.bShowLockSource = c.showSource;
        panelLogic.genLock = c.configured;
        panelSender.curLock = c.current;
        auto p = Panel();
        EXPECT_EQ(p->LockSourceBox()->text(), c.box) << c.configured;
        EXPECT_EQ(p->CurrentLockLabel()->text(), c.label) << c.configured;
        EXPECT_EQ(p->CurrentLockLabel()->isHidden(), !c.showSource) << c.configured;
        // The partial refresh writes the label's text again and must not show a label the record
        // has hidden.
        p->RefreshOthersWnd();  // the partial refresh alone
        EXPECT_EQ(p->CurrentLockLabel()->isHidden(), !c.showSource) << c.configured;
        EXPECT_TRUE(p->LockSourceBox()->isEnabled());
        // In the first case 128 is configured but the list holds just 0 and 16, so no entry may be
        // checked.
        for (QAction* a : p->LockSourceMenu()->actions())
            EXPECT_EQ(a->isChecked(), a->data().toInt() == c.configured) << c.configured;
    }
    i.bShowLockSource = true;
    panelLogic.genLock = 16;
    panelSender.curLock = 17;
    {
        // The same panel goes through both states, to see that a label already shown is hidden
        // again; a new panel would start from the second state.
        auto p = Panel();
        ASSERT_FALSE(p->CurrentLockLabel()->isHidden());
        i.bShowLockSource = false;
        p->RefreshWindow();
        EXPECT_TRUE(p->CurrentLockLabel()->isHidden()) << "the record took the lock source away";
    }
    // Without the VSync group no lock source is listed.
    i.bShowVSyncLock = false;
    EXPECT_TRUE(Panel()->LockSourceMenu()->actions().isEmpty());
    i.bShowVSyncLock = true;
    // A locked page keeps the boxes from sending.
    Lock(true);
    auto p = Panel();
    EXPECT_FALSE(p->LockSourceBox()->isEnabled());
    EXPECT_FALSE(p->FrameRateBox()->isEnabled());
}

// The three fade lists: their entries, the sends of a fixed choice, and the
// custom entry that frees the slider and spin box.
TEST_F(FeedstageSidePanelTest, FadeListsChooseAndFreeTheCustomControls) {
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bShowFadeTime = i.bShowFade = i.bShowFadeToBlack = true;
    const auto texts = [](QMenu* m) {
        QStringList t;
        for (QAction* a : m->actions()) t << a->text();
        return t;
    };
    const QStringList seconds = {"0.0s", "0.5s", "1.0s", "1.5s", "2.0s", "2.5s", "3.0s"};
    {
        auto p = Panel();
        EXPECT_EQ(texts(p->FadeTimeMenu()), seconds);
        // mid(1) drops "0.0s", since the duration list has no entry for 0, and the custom entry
        // comes last. The other Yallorin list keeps 0.0s.
        EXPECT_EQ(texts(p->DurationMenu()), seconds.mid(1) << "自定义");
        EXPECT_EQ(texts(p->BlackFadeMenu()), QStringList(seconds) << "自定义");
        Entry(p->FadeTimeMenu(), "1.0s")->trigger();
        const QList<SDataToSend> items = Drain();
        ASSERT_EQ(items.size(), 1);
        EXPECT_FLOAT_EQ(items[0].Get<SSendFadeTime>()->seconds, 1.0f);
        EXPECT_TRUE(items[0].Get<SSendFadeTime>()->alsoEnable);
    }
    panelSender.typeCode[0] = 0x20017;
    // 1.5 s and 1.0 s are fixed choices, so both pairs of custom controls start locked and the
    // custom entry has something to free.
    panelLogic.fadeMs = 1500;
    panelSender.blackFade = 1.0f;
    auto p = Panel();
    ASSERT_FALSE(p->DurationSlider()->isEnabled());
    Entry(p->DurationMenu(), "自定义")->trigger();
    EXPECT_TRUE(p->DurationSlider()->isEnabled());
    EXPECT_TRUE(p->DurationSpin()->isEnabled());
    EXPECT_TRUE(Drain().isEmpty()) << "the custom entry sends nothing";
    // A step within a tenth reaches the slider as 12, and the single item queued shows that the
    // slider's change does not send again.
    p->DurationSpin()->setValue(1.2);
    EXPECT_EQ(p->DurationSlider()->value(), 12);
    const QList<SDataToSend> custom = Drain();
    ASSERT_EQ(custom.size(), 1);
    EXPECT_FLOAT_EQ(custom[0].Get<SSendFadeTime>()->seconds, 1.2f);
    EXPECT_FALSE(custom[0].Get<SSendFadeTime>()->alsoEnable) << "the check box keeps the switch";

    ASSERT_FALSE(p->BlackFadeSlider()->isEnabled());
    Entry(p->BlackFadeMenu(), "自定义")->trigger();
    EXPECT_TRUE(p->BlackFadeSlider()->isEnabled());
    EXPECT_TRUE(p->BlackFadeSpin()->isEnabled());
    p->BlackFadeSpin()->setValue(2.2);
    EXPECT_EQ(p->BlackFadeSlider()->value(), 22);
    Entry(p->BlackFadeMenu(), "2.5s")->trigger();
    EXPECT_FALSE(p->BlackFadeSlider()->isEnabled());
    EXPECT_FALSE(p->BlackFadeSpin()->isEnabled());
    EXPECT_EQ(p->BlackFadeSlider()->value(), 25);
    EXPECT_DOUBLE_EQ(p->BlackFadeSpin()->value(), 2.5);
    const QList<SDataToSend> items = Drain();
    // Two items for two edits. The fixed choice writes 25 and 2.5 into the slider and the spin box
    // as well, and those writes must add nothing to the queue.
    ASSERT_EQ(Kinds(items), (QList<int>{SDataToSend::kBlackFadeTime, SDataToSend::kBlackFadeTime}));
    EXPECT_FLOAT_EQ(items[0].Get<SSendBlackFadeTime>()->seconds, 2.2f);
    EXPECT_FLOAT_EQ(items[1].Get<SSendBlackFadeTime>()->seconds, 2.5f);
}

// Which fade controls a model shows and may edit: fade off or a locked page
// disables them.
TEST_F(FeedstageSidePanelTest, FadeControlsEnabledByFadeAndLock) {
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bShowFadeTime = i.bShowFade = true;
    // A custom time would leave the slider and the spin box free, so every disabled control below
    // is due to the fade switch or the lock.
    panelLogic.fadeMs = 1200;  // custom
    panelSender.typeCode[0] = 0x20017;
    panelLogic.fadeOn = false;
    {
        auto p = Panel();
        EXPECT_FALSE(p->FadeCheck()->isChecked());
        // With fade off the check box itself has to stay usable, or fading could not be switched
        // on again.
        EXPECT_TRUE(p->FadeCheck()->isEnabled());
        EXPECT_FALSE(p->DurationBox()->isEnabled());
        EXPECT_FALSE(p->DurationSlider()->isEnabled());
        EXPECT_FALSE(p->DurationSpin()->isEnabled());
    }
    panelLogic.fadeOn = true;
    Lock(true);
    {
        auto p = Panel();
        EXPECT_TRUE(p->FadeCheck()->isChecked());
        EXPECT_FALSE(p->FadeCheck()->isEnabled());
        EXPECT_FALSE(p->DurationBox()->isEnabled());
        EXPECT_FALSE(p->DurationSlider()->isEnabled());
    }
    panelSender.typeCode[0] = 0x2000A;
    {
        auto p = Panel();
        EXPECT_FALSE(p->FadeTimeBox()->isEnabled());
        EXPECT_TRUE(p->FadeTimeSlider()->isHidden());
    }
    panelSender.typeCode[0] = 17;
    {
        auto p = Panel();
        EXPECT_FALSE(p->FadeTimeSlider()->isEnabled());
        EXPECT_FALSE(p->FadeTimeSpin()->isEnabled());
        EXPECT_TRUE(p->FadeTimeBox()->isHidden());
        // Offline, the page lock is not read again: the one read last holds.
        panelSender.offline = {0};
        p->RefreshWindow();
        EXPECT_FALSE(p->FadeTimeSlider()->isEnabled());
        panelSender.offline.clear();
    }
    Lock(false);
    panelSender.typeCode[0] = 0x2000A;
    auto p = Panel();
    // This model has a list without a custom entry, yet a time that is not in the list is still
    // shown as its text.
    EXPECT_EQ(p->FadeTimeBox()->text(), "1.2s");
    EXPECT_TRUE(p->FadeTimeBox()->isEnabled());
}

// A refresh on the same grid keeps the buttons and follows the board's
// current HDMI/DP choice; an empty grid holds only the header and the
// direct-output button.
TEST_F(FeedstageSidePanelTest, RefreshKeepsTheGridAndFollowsTheSwitch) {
    OneBoard();
    auto p = Panel();
    const QList<CFeedstageSelectWidget*> buttons = p->InputButtons();
    ASSERT_EQ(buttons.size(), 3);
    // Changes the current code alone. That is no change of the grid, so the buttons stay and just
    // the switch box moves on to DP.
    panelLogic.panel.hdmiDpCodes[0][0] = 48;
    p->RefreshWindow();
    EXPECT_EQ(p->InputButtons(), buttons) << "the same grid is not rebuilt";
    CCustomComboBox* box = p->SwitchBoxes()[0].first;
    EXPECT_EQ(box->text(), "DP");
    QStringList checked;
    for (QMenu* m : p->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if ((a->text() == "HDMI" || a->text() == "DP") && a->isChecked()) checked << a->text();
    EXPECT_EQ(checked, (QStringList{"DP"}));

    // A caption is part of what makes up the grid, so this change replaces the buttons, and the
    // pointers taken before must not be used further.
    panelLogic.panel.signalText[0][1] = "IN17b";
    panelLogic.panel.signalAddable[0][1] = false;
    p->RefreshWindow();
    EXPECT_NE(p->InputButtons().first(), buttons.first()) << "another grid is rebuilt";
    const QList<CFeedstageSelectWidget*> rebuilt = p->InputButtons();
    ASSERT_EQ(rebuilt.size(), 3);
    EXPECT_EQ(rebuilt[0]->styleSheet(), CFeedstageSidePanelDlg::GetBtnStyleSheet(
                                            eSpDraw_HDMI, QString(), true, false, false));
    EXPECT_EQ(rebuilt[1]->styleSheet(), CFeedstageSidePanelDlg::GetBtnStyleSheet(
                                            eSpDraw_HDMI, QString(), false, false, false));
    for (CFeedstageSelectWidget* b : rebuilt) {
        // The buttons share one exclusive group, also after a rebuild, so checking one takes the
        // mark off the other.
        EXPECT_TRUE(b->autoExclusive());
        EXPECT_NE(b->group(), nullptr);
        EXPECT_EQ(b->group(), rebuilt[0]->group());
    }

    panelLogic.panel = SVSSidePanelInfo();
    p->RefreshWindow();
    EXPECT_TRUE(p->InputButtons().isEmpty());
    EXPECT_TRUE(p->SwitchBoxes().isEmpty());
    // The header and the direct-output button are what remains; the button belongs to the panel
    // and has to survive the emptied grid.
    EXPECT_EQ(p->SignalGrid()->count(), 2);
    EXPECT_GE(p->SignalGrid()->indexOf(p->DirectOutputButton()), 0);
}

// A group row's button shows whether the selected window shows the group
// (blue-grey) or can switch to it (raised).
TEST_F(FeedstageSidePanelTest, GroupRowStateFollowsTheSelectedWindow) {
    SVSSidePanelInfo& i = panelLogic.panel;
    i.bSingleBoard = false;
    i.nSignalCount = 4;
    i.nCellCount = 6;
    i.rowIsGroup[0] = true;
    i.rowGroupType[0] = 80;
    for (int c = 1; c <= 4; ++c) {
        i.drawType[0][c] = eSpDraw_DVI;
        i.signalPos[0][c].sourceType = c;
        i.signalAddable[0][c] = true;
    }
    // Marks the row as switchable for any layer, even -1. The last part of the test relies on
    // this: without a selected window the panel itself has to keep the button from looking
    // switchable.
    panelLogic.switchable = [](SVSSidePanelInfo& info, int) {
        for (int c = 1; c <= 4; ++c) info.signalSwitchable[0][c] = true;
    };
    const QString folder = "/Feedstage/DVIx4";
    Layer(0, 0, QRect(0, 0, 200, 200), 80);
    data->SetCurSelectLayer(0, 0);
    auto p = Panel();
    ASSERT_EQ(p->GroupRows().size(), 1);
    // The window shows group code 80, so the row is drawn as current although the fake also marks
    // it switchable.
    EXPECT_EQ(p->GroupRows()[0]->GetStyleSheet(),
              CFeedstageSidePanelDlg::InputButtonStyle(folder, true, false, true));
    now += 200;
    Layer(0, 0, QRect(0, 0, 200, 200), 16);
    p->RefreshWindow();
    EXPECT_EQ(p->GroupRows()[0]->GetStyleSheet(),
              CFeedstageSidePanelDlg::InputButtonStyle(folder, true, true, false));
    // No selected window switches to nothing; the dots follow the inputs.
    data->SetCurSelectLayer(0, -1);
    // Column 3 is the third input of the row, because column 0 holds none; the dot to light up is
    // therefore index 2.
    i.signalOnline[0][3] = true;
    p->RefreshWindow();
    EXPECT_EQ(p->GroupRows()[0]->GetStyleSheet(),
              CFeedstageSidePanelDlg::InputButtonStyle(folder, true, false, false));
    QList<bool> dots;
    for (int k = 0; k < 4; ++k) dots << p->GroupRows()[0]->Button()->GetSignalStatus(k);
    EXPECT_EQ(dots, (QList<bool>{false, false, true, false}));
}

// A second choice while the switch waits is ignored; after the wait the
// sender's windows are read again and the whole page is refreshed.
TEST_F(FeedstageSidePanelTest, HdmiDpSwitchRunsOnceAndReloads) {
    OneBoard();
    panelLogic.panel.hdmiDpCodes[0] = {16, 16, 48};
    auto p = Panel();
    // A row of three elements: the current code and two choices.
    QStringList entries;
    for (QMenu* m : p->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->text() == "HDMI" || a->text() == "DP") entries << a->text();
    EXPECT_EQ(entries, (QStringList{"HDMI", "DP"}));
    QAction dp, again;
    dp.setData(48);
    again.setData(49);
    bool reentered = false;
    // Makes a second choice from inside the first wait, the moment when a user could click while
    // the page is kept alive. The flag limits it to one attempt.
    feedstage::SetSleepFn([&](int ms) {
        sleeps << ms;
        if (!reentered) {
            reentered = true;
            p->OnHdmiDpComboBoxSelect(&again);
        }
    });
    // The device reports two windows while the local list is empty, so a count of 2 afterwards can
    // come only from reading the sender again.
    panelLogic.layers[0] = {DeviceLayer(0, 0, 800, 600), DeviceLayer(800, 0, 800, 600)};
    p->OnHdmiDpComboBoxSelect(&dp);
    EXPECT_EQ(panelLogic.switched, (QList<int>{48}));
    // A second run inside the first would have added its own 80 waits and the code 49.
    EXPECT_EQ(sleeps.size(), 80);
    EXPECT_EQ(data->GetLocalLayerCount(0), 2);
    const QList<SDataToSend> items = Drain();
    ASSERT_FALSE(items.isEmpty());
    ASSERT_EQ(items.last().type, SDataToSend::kFinish);
    EXPECT_EQ(items.last().Get<SSendFinish>()->refreshMask, 0xFFFFFFFFu);
    // Once done, another choice switches again.
    p->OnHdmiDpComboBoxSelect(&again);
    EXPECT_EQ(panelLogic.switched, (QList<int>{48, 49}));
}

// Each flag of the record shows its own controls and no other; the groups
// keep the panel's width less 16 and the fold takes the margins away.
TEST_F(FeedstageSidePanelTest, EachFlagShowsItsOwnControls) {
    enum { kVSync = 1, kRate = 2, kFadeTime = 4, kFade = 8, kBlack = 16, kDirect = 32 };
    const struct {
        int flags;
        QList<bool> shown;  // VSync group, rate label, rate box, fade time, fade, black, direct
    } cases[] = {
        {0, {false, false, false, false, false, false, false}},
        {kVSync, {true, false, false, false, false, false, false}},
        {kVSync | kRate, {true, true, true, false, false, false, false}},
        {kRate, {false, false, false, false, false, false, false}},
        {kFadeTime, {false, false, false, true, false, false, false}},
        {kFade, {false, false, false, false, true, false, false}},
        {kBlack, {false, false, false, false, false, true, false}},
        {kDirect, {false, false, false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        // OneBoard does not touch the show flags, so all six are assigned below in each round; a
        // flag left out would keep its value from the row before.
        OneBoard();
        SVSSidePanelInfo& i = panelLogic.panel;
        i.bShowVSyncLock = c.flags & kVSync;
        i.bShowInnerVSyncRate = c.flags & kRate;
        i.bShowFadeTime = c.flags & kFadeTime;
        i.bShowFade = c.flags & kFade;
        i.bShowFadeToBlack = c.flags & kBlack;
        i.bShowDirectOutput = c.flags & kDirect;
        auto p = Panel();
        // The order has to match the columns of the table, since the two lists are compared
        // position by position.
        const QList<QWidget*> controls = {
            p->VSyncGroup(), p->FrameRateLabel(), p->FrameRateBox(),      p->FadeTimeGroup(),
            p->FadeGroup(),  p->BlackFadeGroup(), p->DirectOutputButton()};
        QList<bool> shown;
        for (QWidget* w : controls) shown << !w->isHidden();
        EXPECT_EQ(shown, c.shown) << c.flags;
    }
    auto p = Panel();
    p->show();
    QCoreApplication::processEvents();
    for (QWidget* g : {static_cast<QWidget*>(p->VSyncGroup()), static_cast<QWidget*>(p->WndGroup()),
                       static_cast<QWidget*>(p->SignalGroup())})
        EXPECT_EQ(g->maximumWidth(), 462 - 16);
    QLayout* main = p->WndGroup()->parentWidget()->layout();
    ASSERT_NE(main, nullptr);
    p->SetWndFoldExpand(true);
    EXPECT_EQ(main->contentsMargins(), QMargins(0, 0, 0, 0));
    p->SetWndFoldExpand(false);
    EXPECT_EQ(main->contentsMargins(), QMargins(8, 0, 8, 0));
}

// What a drag leaves behind: the global mouse point while it moves, no
// selected window after a drop too small for a window, and no drop
// rectangle after a drop that opened one.
TEST_F(FeedstageSidePanelTest, DropClearsTheSelectionOrTheDropRectangle) {
    OneBoard();
    Layer(0, 0, QRect(0, 0, 200, 200), 17);
    data->SetCurSelectLayer(0, 0);
    auto p = Panel();
    p->show();
    CFeedstageSelectWidget* b = p->InputButtons()[2];
    now += 200;
    Mouse(b, QEvent::MouseButtonPress, QPoint(5, 5));
    Mouse(b, QEvent::MouseMove, QPoint(30, 5));
    ASSERT_TRUE(b->IsDragging());
    EXPECT_EQ(data->GetMousePtToGlobal(), b->mapToGlobal(QPoint(30, 5)));
    Mouse(b, QEvent::MouseMove, QPoint(40, 7));
    EXPECT_EQ(data->GetMousePtToGlobal(), b->mapToGlobal(QPoint(40, 7)));
    // One pixel short of the 64 that a window needs. The drop opens nothing and takes the
    // selection away, though the existing window itself stays.
    data->SetDragAddLayerRect(QRect(1920 - 63, 300, 400, 400));
    Mouse(b, QEvent::MouseButtonRelease, QPoint(40, 7));
    EXPECT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(data->GetCurSelectLayer(0), -1);
    EXPECT_EQ(data->GetInnerRefresh(), 0x34);

    now += 200;
    Mouse(b, QEvent::MouseButtonPress, QPoint(5, 5));
    Mouse(b, QEvent::MouseMove, QPoint(30, 5));
    // A fresh rectangle well inside the canvas. After the window is opened the rectangle must be
    // empty again, so that the next drag cannot start from this one.
    data->SetDragAddLayerRect(QRect(300, 300, 400, 400));
    Mouse(b, QEvent::MouseButtonRelease, QPoint(30, 5));
    EXPECT_EQ(data->GetLocalLayerCount(0), 2);
    EXPECT_EQ(data->GetCurSelectLayer(0), 1);
    EXPECT_EQ(data->GetDragAddLayerRect(), QRect());
}

// The group row's picture folder at the ends of its code ranges, and its
// button kept 26 pixels high across the widget's width.
TEST_F(FeedstageSidePanelTest, GroupRowPictureRangesAndButtonHeight) {
    const struct {
        // The first of four consecutive codes; the whole row has to lie in the range. 9 gives 9 to
        // 12 and passes, 10 reaches 13 and does not; likewise 44 to 47 passes and 45 to 48 does
        // not.
        int first;
        const char* folder;  // null: no picture folder
    } cases[] = {
        {1, "/Feedstage/DVIx4/"},  {9, "/Feedstage/DVIx4/"},  {10, nullptr}, {0, nullptr},
        {32, "/Feedstage/SDIx4/"}, {44, "/Feedstage/SDIx4/"}, {45, nullptr}, {31, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        CRowSignalWidget row;
        for (int code = c.first; code < c.first + 4; ++code) row.AddSignal(code, false, QString());
        row.SetStatus(true, false, false);
        const QString style = row.GetStyleSheet();
        EXPECT_EQ(style.contains("/Feedstage/DVIx4/"),
                  c.folder && QString(c.folder).contains("DVI"));
        EXPECT_EQ(style.contains("/Feedstage/SDIx4/"),
                  c.folder && QString(c.folder).contains("SDI"));
    }
    CRowSignalWidget row;
    for (int code = 1; code <= 4; ++code) row.AddSignal(code, false, QString());
    row.Update();
    // Higher than the button on purpose: the button keeps its 26 pixels and takes the full width,
    // also after the second resize.
    row.resize(304, 60);
    row.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(row.Button()->size(), QSize(304, 26));
    row.resize(400, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(row.Button()->size(), QSize(400, 26));
}

// The group button's drag cursor by its group code: DVI for 80 to 83, SDI
// for 96 to 107, none outside.
TEST_F(FeedstageSidePanelTest, GroupDragCursorByItsCodeRange) {
    const struct {
        int code;
        const char* picture;  // empty: no picture
    } cases[] = {
        {79, ""}, {80, ":/TreeCtr/DVI/Normal.svg"}, {83, ":/TreeCtr/DVI/Normal.svg"},  {84, ""},
        {95, ""}, {96, ":/TreeCtr/SDI/Normal.svg"}, {107, ":/TreeCtr/SDI/Normal.svg"}, {108, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CRowSignalWidget row;
        // The inputs stay 1 to 4 for every group code, so a cursor that changes with the row shows
        // that the group code decides and not the inputs.
        for (int code = 1; code <= 4; ++code) row.AddSignal(code, true, QString());
        row.SetRowSignalType(c.code);
        row.SetStatus(true, false, false);
        row.Update();
        row.resize(304, 40);
        row.show();
        CRowSignalsButton* b = row.Button();
        Mouse(b, QEvent::MouseButtonPress, QPoint(5, 5));
        Mouse(b, QEvent::MouseMove, QPoint(30, 5));
        ASSERT_TRUE(b->IsDragging());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        const QImage shown = QApplication::overrideCursor()->pixmap().toImage();
        // Without a picture the cursor's pixmap is null and converts to a null image, which equals
        // a default QImage.
        const QImage wanted = *c.picture ? QPixmap(c.picture).toImage() : QImage();
        EXPECT_EQ(shown, wanted);
        // Escape before the release, so that no window is opened in any round and the override
        // cursor is gone before the next one.
        QTest::keyClick(b, Qt::Key_Escape);
        Mouse(b, QEvent::MouseButtonRelease, QPoint(30, 5));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}
