// The window position and size dialog: ranges, typed values checked against
// the canvas and the model's rules, keep-aspect and the 1:1 size.
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "CustomMessageBox.h"
#include "CustomFont.h"
#include "CustomSpinBox.h"
#include "FeedstageTestEnv.h"
#include "SetWndSizeDlg.h"
#include "StyleSheetDefine.h"

// Drives the window position and size dialog and checks the layer it changes, the ranges and
// values in its boxes, and the items it queues. A test sets up a layer and the model's rules in
// the fakes, opens the dialog for that layer, types or clicks, and reads the local layer back.
// Layer and rules must be in place before the opening, since ranges and enabled states are decided
// then. Message boxes are answered by a hook that keeps their texts. Several tests use pair mode,
// where layers 1 and 2 take the same size and the one nearer to the canvas edge sets the limit.
class FeedstageWndSizeTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        GetProjectData()->SetCurrentSender(0);
        // The hook answers each box with OK in place of a user and keeps its text, so a refused
        // action can be checked by its message.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            box->Answer(CMB_Ok);
        });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is taken out before the fixture goes
        // away.
        CCustomMessageBox::SetShowHook(nullptr);
        FeedstageTest::TearDown();
    }
    std::unique_ptr<CSetWndSizeDlg> Open(int layer = 0) {
        // The dialog has no layer argument and takes the selected one, so the selection comes
        // first.
        data->SetCurSelectLayer(0, layer);
        auto dlg = std::make_unique<CSetWndSizeDlg>();
        // Items queued up to this point are thrown away, so a test sees only what its own edits
        // send.
        Drain();
        return dlg;
    }
    // Types a value into a box as the user would: select all, type, and
    // let the box take it.
    static void Type(CCustomSpinBox* box, int value) {
        // With the old text selected, the first digit replaces it. Otherwise the digits would be
        // added to the number in the box.
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Enter);
    }
    QRect Local(int k = 0) const { return data->GetLocalLayerInfo(0, k).Rect(); }
    QStringList boxes;
};

TEST_F(FeedstageWndSizeTest, SizeRangesAndStep) {
    Layer(0, 0, QRect(100, 50, 800, 600));
    for (bool even : {false, true}) {
        logic.evenLimit = even;
        auto dlg = Open();
        EXPECT_EQ(dlg->size(), QSize(450, 125));
        const struct {
            CSetWndSizeDlg::EnCtrlType box;
            // X and Y end 64 before the canvas edge, at 1856 and 1016, whatever the layer's size.
            // A position that is allowed by the range can thus still push the window out, and that
            // is corrected after typing.
            double min, max, value;
        } ranges[] = {{CSetWndSizeDlg::enX, 0, 1920 - 64, 100},
                      {CSetWndSizeDlg::enY, 0, 1080 - 64, 50},
                      {CSetWndSizeDlg::enWidth, 64, 1920, 800},
                      {CSetWndSizeDlg::enHeight, 64, 1080, 600}};
        for (const auto& r : ranges) {
            EXPECT_EQ(dlg->Box(r.box)->GetMin(), r.min) << r.box;
            EXPECT_EQ(dlg->Box(r.box)->GetMax(), r.max) << r.box;
            EXPECT_EQ(dlg->Box(r.box)->value(), r.value) << r.box;
        }
        // A model with the even limit steps by 2, so the arrows keep an even size even.
        EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enWidth)->singleStep(), even ? 2 : 1);
        EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enHeight)->singleStep(), even ? 2 : 1);
    }
}

TEST_F(FeedstageWndSizeTest, TypedWidthOnAnEvenLimitModelIsEven) {
    logic.evenLimit = true;
    Layer(0, 0, QRect(100, 50, 800, 600));
    auto dlg = Open();
    // The odd 101 is cut to 100, and both the layer and the box take the corrected value.
    Type(dlg->Box(CSetWndSizeDlg::enWidth), 101);
    EXPECT_EQ(Local(), QRect(100, 50, 100, 600));
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enWidth)->value(), 100);
    const QList<SDataToSend> items = Drain();
    // The finish item closes the edit, so it has to come after the items that carry the change.
    EXPECT_EQ(Kinds(items).last(), SDataToSend::kFinish);
    EXPECT_EQ(data->GetInnerRefresh(), 0x24);
}

TEST_F(FeedstageWndSizeTest, XTypedPastTheCanvasIsPulledBack) {
    Layer(0, 0, QRect(100, 50, 800, 600));
    auto dlg = Open();
    Type(dlg->Box(CSetWndSizeDlg::enX), 1500);
    // 1500 + 800 passes 1920, so X becomes 1920 - 800 = 1120. The position gives way and the size
    // stays.
    EXPECT_EQ(Local(), QRect(1120, 50, 800, 600));
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enX)->value(), 1120);
    // At X = W - w, a wider window is cut to the canvas.
    Type(dlg->Box(CSetWndSizeDlg::enWidth), 900);
    // 1120 + 900 would be 2020. Here the position stays, and the width is cut to 1920 - 1120 =
    // 800.
    EXPECT_EQ(Local(), QRect(1120, 50, 800, 600));
}

TEST_F(FeedstageWndSizeTest, SdiCapKeepsTheSizeUntilTheNextEdit) {
    logic.sdiLimit = true;
    // The canvas is wider than the cap, so it is the cap and not the canvas edge that stops the
    // 2000.
    Canvas(0, QSize(3840, 2160));
    Layer(0, 0, QRect(0, 0, 800, 600), 33);
    auto dlg = Open();
    dlg->Box(CSetWndSizeDlg::enWidth)->setValue(2000);  // one change, not digit by digit
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enWidth)->value(), 1920);
    // The box is set back to 1920, but the layer keeps its size and nothing is queued.
    EXPECT_EQ(Local(), QRect(0, 0, 800, 600));
    EXPECT_TRUE(Drain().isEmpty());
    Type(dlg->Box(CSetWndSizeDlg::enHeight), 700);
    // The height edit applies both sizes as the boxes show them, so the capped width of 1920
    // reaches the layer now.
    EXPECT_EQ(Local(), QRect(0, 0, 1920, 700));
}

TEST_F(FeedstageWndSizeTest, KeepAspectLeastWidthAndErrorStyle) {
    Layer(0, 0, QRect(0, 0, 800, 600));
    // The ratio is switched on before the dialog opens, because the check box takes its state from
    // the layer.
    data->SetLocalLayerAspectRatio(0, 0, true);
    auto dlg = Open();
    EXPECT_TRUE(dlg->KeepRatioBox()->isChecked());
    Type(dlg->Box(CSetWndSizeDlg::enHeight), 400);
    // The least height of 64 is carried over to the width by the canvas ratio: 1920 * 64 / 1080 is
    // 113.8, cut to 113.
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enWidth)->GetMin(), 113);  // 1920 * 64 / 1080
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enHeight)->GetMin(), 64);
    Drain();
    // Under the least width the box is marked and nothing is applied.
    dlg->Box(CSetWndSizeDlg::enWidth)->SetMinMax(64, 1920);
    // The range was widened to 64 just above so that the box itself accepts 100. The refusal then
    // comes from the dialog's own check against 113.
    dlg->Box(CSetWndSizeDlg::enWidth)->setValue(100);
    EXPECT_TRUE(dlg->Box(CSetWndSizeDlg::enWidth)
                    ->styleSheet()
                    .contains(GetFontStyleSheet(g_doubleSpinBoxErrorStyle, "QDoubleSpinBox", 12)));
    EXPECT_TRUE(Drain().isEmpty());
}

TEST_F(FeedstageWndSizeTest, OneToOneFromCropSignalOrEdid) {
    logic.layers[0] = {DeviceLayer(100, 50, 800, 600)};
    // The crop size is asked first, then the signal's size, then the EDID's, and with none of them
    // the layer stays as it is. The last row has a crop height but no width: it is neither used
    // nor passed over for the signal, so nothing changes.
    const struct {
        QSize cut;
        bool signal;
        bool edid;
        QRect after;
    } cases[] = {{QSize(1280, 720), false, false, QRect(100, 50, 1280, 720)},
                 {QSize(0, 0), true, true, QRect(100, 50, 1024, 768)},
                 {QSize(0, 0), false, true, QRect(100, 50, 1600, 900)},
                 {QSize(0, 0), false, false, QRect(100, 50, 800, 600)},
                 {QSize(0, 500), true, true, QRect(100, 50, 800, 600)}};
    for (const auto& c : cases) {
        // The layer is put back for each case, because the one before has resized it.
        Layer(0, 0, QRect(100, 50, 800, 600));
        logic.cutSize = c.cut;
        logic.hasSignal = c.signal;
        logic.signalInfo.statusFlags = 1;
        logic.signalInfo.timing[3] = 1024;
        logic.signalInfo.timing[4] = 768;
        logic.hasEdid = c.edid;
        logic.edidInfo.width = 1600;
        logic.edidInfo.height = 900;
        auto dlg = Open();
        // The test clock is moved on before the click, so that it does not count as a quick repeat
        // of the last one.
        now += 500;
        dlg->OneToOneButton()->click();
        EXPECT_EQ(Local(), c.after) << c.cut.width() << c.signal << c.edid;
    }
    // A size past the canvas is refused with a message.
    logic.cutSize = QSize(1900, 1000);
    auto dlg = Open();
    now += 500;
    dlg->OneToOneButton()->click();
    // 1900 alone would fit into 1920, but the layer starts at X 100 and would end at 2000. The
    // position is not moved to make room.
    EXPECT_EQ(boxes, QStringList({"设置失败，信号大小不能超过画布范围。"}));
    EXPECT_EQ(Local(), QRect(100, 50, 800, 600));
}

TEST_F(FeedstageWndSizeTest, PairModeResizesOnlyLayersOneAndTwoTogether) {
    logic.evenLimit = true;
    logic.layers[0] = {DeviceLayer(0, 0, 1920, 1080), DeviceLayer(0, 0, 960, 540),
                       DeviceLayer(960, 0, 960, 540)};
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    Layer(0, 1, QRect(0, 0, 960, 540), 17);
    Layer(0, 2, QRect(960, 0, 960, 540), 18);
    {
        // The block closes this dialog before the next one opens for another layer.
        auto dlg = Open(1);
        // Ratio and 1:1 are closed to the user on a paired layer, while the plain size boxes stay
        // in use.
        EXPECT_FALSE(dlg->KeepRatioBox()->isEnabled());
        EXPECT_FALSE(dlg->OneToOneButton()->isEnabled());
        Type(dlg->Box(CSetWndSizeDlg::enHeight), 400);
        EXPECT_EQ(Local(1), QRect(0, 0, 960, 400));
        // The partner takes the new height but keeps its own place at X 960.
        EXPECT_EQ(Local(2), QRect(960, 0, 960, 400));
    }
    {
        // The main layer has no partner: layer 1 keeps its size.
        auto dlg = Open(0);
        EXPECT_TRUE(dlg->KeepRatioBox()->isEnabled());
        Type(dlg->Box(CSetWndSizeDlg::enHeight), 800);
        EXPECT_EQ(Local(0), QRect(0, 0, 1920, 800));
        // 400 is the height left by the first block; the edit of the main layer has not touched
        // it.
        EXPECT_EQ(Local(1), QRect(0, 0, 960, 400));
    }
}

TEST_F(FeedstageWndSizeTest, LockedOrMaximisedLayerKeepsPositionBoxesDisabled) {
    Layer(0, 0, QRect(0, 0, 800, 600));
    data->SetLocalLayerLocked(0, 0, true);
    auto dlg = Open();
    // A locked layer can still be resized through the boxes. Only moving it and the 1:1 button are
    // closed.
    EXPECT_FALSE(dlg->Box(CSetWndSizeDlg::enX)->isEnabled());
    EXPECT_FALSE(dlg->Box(CSetWndSizeDlg::enY)->isEnabled());
    EXPECT_TRUE(dlg->Box(CSetWndSizeDlg::enWidth)->isEnabled());
    EXPECT_TRUE(dlg->Box(CSetWndSizeDlg::enHeight)->isEnabled());
    EXPECT_FALSE(dlg->OneToOneButton()->isEnabled());
}

TEST_F(FeedstageWndSizeTest, TitleNamesTheWindowAndItsInput) {
    Layer(0, 0, QRect(0, 0, 800, 600));
    Layer(0, 1, QRect(0, 0, 400, 300), 33);
    // Windows are counted from 1 in the title, so layer 1 is window 2. The 33 is the input given
    // to the layer.
    EXPECT_EQ(Open(1)->windowTitle(), QString("窗口2: IN33"));
}

TEST_F(FeedstageWndSizeTest, InPairModeAWidthStopsWhereThePartnerMeetsTheEdge) {
    logic.evenLimit = true;
    logic.layers[0] = {DeviceLayer(0, 0, 1920, 1080), DeviceLayer(0, 0, 960, 540),
                       DeviceLayer(960, 0, 960, 540)};
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    Layer(0, 1, QRect(0, 0, 960, 540), 17);
    Layer(0, 2, QRect(960, 0, 960, 540), 18);
    auto dlg = Open(1);
    Type(dlg->Box(CSetWndSizeDlg::enWidth), 900);
    EXPECT_EQ(Local(1), QRect(0, 0, 900, 540));
    // 960 + 900 is 1860 and still fits, so both layers get the full 900.
    EXPECT_EQ(Local(2), QRect(960, 0, 900, 540));
    Type(dlg->Box(CSetWndSizeDlg::enWidth), 1000);  // 1000 + 960 passes 1920
    // Layer 1 stands at X 0 and could take 1000 by itself. The partner has only 1920 - 960 = 960
    // left, and both stop there to stay equal.
    EXPECT_EQ(Local(1), QRect(0, 0, 960, 540));
    EXPECT_EQ(Local(2), QRect(960, 0, 960, 540));
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enWidth)->value(), 960);
}

TEST_F(FeedstageWndSizeTest, KeepRatioBoxSetsRangesAndItsFinishIsTimed) {
    Layer(0, 0, QRect(0, 0, 800, 600));
    // The fake logic returns this rectangle when it is asked for the size with the ratio kept, so
    // the height is expected to go from 600 to 450.
    logic.keepRatio = QRect(0, 0, 800, 450);  // the 16:9 input's shape
    auto dlg = Open();
    dlg->KeepRatioBox()->click();
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 0).bKeepWH);
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enWidth)->GetMin(), 113);  // 1920 * 64 / 1080
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enWidth)->GetMax(), 32768);
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enHeight)->GetMin(), 64);
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enHeight)->GetMax(), 16384);
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enHeight)->value(), 450);  // read back from the layer
    EXPECT_EQ(Kinds(Drain()).last(), SDataToSend::kFinish);
    EXPECT_EQ(data->GetInnerRefresh(), 0x24);

    // Only the finish item is held back by the clock. The flag and the ranges still change at
    // once, as the checks below show.
    now += 100;  // a second switch within the window sends no finish
    dlg->KeepRatioBox()->click();
    EXPECT_FALSE(data->GetLocalLayerInfo(0, 0).bKeepWH);
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enWidth)->GetMin(), 64);
    EXPECT_FALSE(Kinds(Drain()).contains(SDataToSend::kFinish));
}

TEST_F(FeedstageWndSizeTest, WhichBoxesAFixedModelLeavesOpen) {
    Layer(0, 0, QRect(0, 0, 800, 600));
    // A fixed left-top closes X and Y only. A fixed position closes the ratio box and the 1:1
    // button too. The width stays open in each case.
    const struct {
        bool fixedPosition, fixedLeftTop, position, ratio;
    } cases[] = {
        {false, false, true, true}, {false, true, false, true}, {true, false, false, false}};
    for (const auto& c : cases) {
        sender.fixedPosition = c.fixedPosition;
        sender.fixedLeftTop = c.fixedLeftTop;
        auto dlg = Open();
        EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enX)->isEnabled(), c.position);
        EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enY)->isEnabled(), c.position);
        EXPECT_EQ(dlg->KeepRatioBox()->isEnabled(), c.ratio);
        EXPECT_EQ(dlg->OneToOneButton()->isEnabled(), c.ratio);
        EXPECT_TRUE(dlg->Box(CSetWndSizeDlg::enWidth)->isEnabled());
    }
}

// With the ratio kept, a typed width gives an even height and a typed height
// an even width; when the follower would leave the canvas (1080 high, 1920
// wide) the other mode's answer is taken as given.
TEST_F(FeedstageWndSizeTest, KeptRatioFollowerIsEvenAndFallsBackWhenItLeavesTheCanvas) {
    struct SCase {
        const char* what;
        QRect layer;
        CSetWndSizeDlg::EnCtrlType typed;
        // mode is the one asked for when the typed side leads, and other is the one used when that
        // answer does not fit.
        int mode, other;
        QRect answer;
        int value;
        // kept is the first answer with the following side made even: 507 becomes 506 and 861
        // becomes 860. The typed side is already even.
        QRect kept;
        QRect past, otherAnswer;
        int pastValue;
    } const cases[] = {
        {"width typed", QRect(0, 100, 800, 600), CSetWndSizeDlg::enWidth, enKeepTopLeftWidth,
         enKeepTopLeftHeight, QRect(0, 100, 900, 507), 900, QRect(0, 100, 900, 506),
         // 100 + 1001 passes 1080: the width follows the height instead.
         QRect(0, 100, 1200, 1001), QRect(0, 100, 1741, 979), 1200},
        {"height typed", QRect(1000, 0, 800, 600), CSetWndSizeDlg::enHeight, enKeepTopLeftHeight,
         enKeepTopLeftWidth, QRect(1000, 0, 861, 700), 700, QRect(1000, 0, 860, 700),
         // 1000 + 1601 passes 1920: the height follows the width instead.
         QRect(1000, 0, 1601, 900), QRect(1000, 0, 900, 507), 900},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        logic.evenLimit = true;
        Layer(0, 0, c.layer);
        data->SetLocalLayerAspectRatio(0, 0, true);
        auto dlg = Open();
        // The fake answers by mode, so a dialog that asks in the wrong mode does not get the
        // rectangle expected here.
        logic.keepRatioByMode[c.mode] = c.answer;
        Type(dlg->Box(c.typed), c.value);
        EXPECT_EQ(Local(), c.kept);
        logic.keepRatioByMode[c.mode] = c.past;
        logic.keepRatioByMode[c.other] = c.otherAnswer;
        Type(dlg->Box(c.typed), c.pastValue);
        // The fallback is not made even: 1741 x 979 and 900 x 507 reach the layer with their odd
        // sides.
        EXPECT_EQ(Local(), c.otherAnswer);
    }
}

TEST_F(FeedstageWndSizeTest, OneToOneOnAPairedLayerSizesItsPartnerOrNamesIt) {
    logic.evenLimit = true;
    logic.layers[0] = {DeviceLayer(0, 0, 1920, 1080), DeviceLayer(0, 0, 960, 540),
                       DeviceLayer(960, 100, 960, 540)};
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    Layer(0, 1, QRect(0, 0, 960, 540), 17);
    Layer(0, 2, QRect(960, 100, 960, 540), 18);
    auto dlg = Open(1);
    logic.cutSize = QSize(1000, 500);  // fits layer 1, but 960 + 1000 passes 1920
    now += 500;
    // The slot is called directly because the button is disabled for a paired layer, as the pair
    // mode test above shows.
    dlg->OnOneToOneButtonClick();
    // The message counts windows from 1, so the partner at index 2 is named as 3. That tells the
    // user that the other window is the one that does not fit.
    EXPECT_EQ(boxes, QStringList({"设置失败，子窗口3的大小不能超过画布范围。"}));
    // The partner is checked before anything is changed, so neither of the two layers is left with
    // half of the edit.
    EXPECT_EQ(Local(1), QRect(0, 0, 960, 540));
    EXPECT_EQ(Local(2), QRect(960, 100, 960, 540));
    logic.cutSize = QSize(900, 500);
    now += 500;
    dlg->OnOneToOneButtonClick();
    EXPECT_EQ(Local(1), QRect(0, 0, 900, 500));
    // 960 + 900 is 1860 and fits, so the partner takes the size and stays at its own 960,100.
    EXPECT_EQ(Local(2), QRect(960, 100, 900, 500));
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enWidth)->value(), 900);
}

TEST_F(FeedstageWndSizeTest, KeepRatioOnAPairedLayerSwitchesItsPartnerToo) {
    logic.evenLimit = true;
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    Layer(0, 1, QRect(0, 0, 960, 540), 17);
    Layer(0, 2, QRect(960, 0, 960, 540), 18);
    auto dlg = Open(1);
    dlg->OnPreserveAspectCheckBoxClick(Qt::Checked);
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 1).bKeepWH);
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 2).bKeepWH);
    EXPECT_FALSE(data->GetLocalLayerInfo(0, 0).bKeepWH);
    // The main layer switches alone.
    auto main = Open(0);
    main->OnPreserveAspectCheckBoxClick(Qt::Checked);
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 0).bKeepWH);
    now += 500;
    // Opening the second dialog has selected layer 0, yet this one still changes layers 1 and 2. A
    // dialog keeps working on the layer it was opened for.
    dlg->OnPreserveAspectCheckBoxClick(Qt::Unchecked);
    EXPECT_FALSE(data->GetLocalLayerInfo(0, 1).bKeepWH);
    EXPECT_FALSE(data->GetLocalLayerInfo(0, 2).bKeepWH);
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 0).bKeepWH);
}

TEST_F(FeedstageWndSizeTest, YTypedPastTheCanvasIsPulledBack) {
    Layer(0, 0, QRect(100, 50, 800, 600));
    auto dlg = Open();
    Type(dlg->Box(CSetWndSizeDlg::enY), 900);  // 900 + 600 passes 1080
    // Y goes back to 1080 - 600 = 480, and X and the size are left alone.
    EXPECT_EQ(Local(), QRect(100, 480, 800, 600));
    EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enY)->value(), 480);
}

// In pair mode a height stops where the partner, at its own place, meets
// the canvas's bottom edge.
TEST_F(FeedstageWndSizeTest, InPairModeAHeightStopsWhereThePartnerMeetsTheEdge) {
    const struct {
        // In the first case layer 1 has room for 700 and only the partner is in the way. In the
        // second 600 does not fit layer 1 either, which has 580 left, but the partner's limit is
        // still the tighter one.
        int top, typed;
    } cases[] = {{0, 700}, {500, 600}};  // 600 + 700 and 500 + 600 pass 1080
    for (const auto& c : cases) {
        logic.evenLimit = true;
        logic.layers[0] = {DeviceLayer(0, 0, 1920, 1080), DeviceLayer(0, c.top, 960, 540),
                           DeviceLayer(960, 600, 960, 400)};
        Layer(0, 0, QRect(0, 0, 1920, 1080));
        Layer(0, 1, QRect(0, c.top, 960, 540), 17);
        Layer(0, 2, QRect(960, 600, 960, 400), 18);
        auto dlg = Open(1);
        Type(dlg->Box(CSetWndSizeDlg::enHeight), c.typed);
        // The partner starts at 600, so 1080 - 600 = 480 is the most that both can have, whatever
        // the top of layer 1.
        EXPECT_EQ(Local(1), QRect(0, c.top, 960, 480)) << c.top;
        // The partner grows from 400 to the common height, so the edit also evens out two heights
        // that differed before.
        EXPECT_EQ(Local(2), QRect(960, 600, 960, 480)) << c.top;
        EXPECT_EQ(dlg->Box(CSetWndSizeDlg::enHeight)->value(), 480) << c.top;
    }
}
