// The crop side panel: the presets of a four-input group, the checks of
// the number fields and what they send, the switch, and the 3D partner's
// scaled crop.
#include <QGroupBox>
#include <QToolButton>

#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "FeedstageTestEnv.h"
#include "SettingCutSidePanelDlg.h"

namespace {

using Panel = CSettingCutSidePanelDlg;

class CPanelLogic : public CFakeFeedstageLogic {
public:
    bool pair3D = false;
    unsigned char layerInputs[2] = {0, 0};
    SSenderVideoAndClipInfo current;  // what the logic holds for the input
    QList<SSenderVideoAndClipInfo> cuts;
    bool IsNewMainBoard3DOskarel(int) override { return pair3D; }
    int GetMaxLayerCount(int s) override { return layers.value(s).size(); }
    unsigned char GetLayerIndexInput(int, int layer) override {
        return layer >= 0 && layer < 2 ? layerInputs[layer] : 0;
    }
    bool GetInputSignalCutInfo(int, const SSignalPosInfo&, SSenderVideoAndClipInfo& out) override {
        out = current;
        return true;
    }
    uint32_t SetSenderCut(int s, SSenderVideoAndClipInfo& c) override {
        cuts << c;
        return CFakeFeedstageLogic::SetSenderCut(s, c);
    }
};

}  // namespace

class SettingCutSidePanelTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        feedstage::g_pFeedstageLogic = &cut;
        record.sourceType = 80;  // DVI1 to DVI4
        record.bCutOn = 1;
    }
    // The panel over a canvas with the crop shown as given.
    std::unique_ptr<Panel> Open(QSize canvas, QRect show) {
        data->SetCutCanvasSize(canvas);
        data->SetShowRect(show);
        record.cutX = uint16_t(show.x());
        record.cutY = uint16_t(show.y());
        record.cutWidth = uint16_t(show.width());
        record.cutHeight = uint16_t(show.height());
        auto panel = std::make_unique<Panel>(0, &record);
        panel->RefreshWindow(true);
        return panel;
    }
    int F(Panel& p, int code) { return int(p.Field(code)->value()); }
    QList<SSenderVideoAndClipInfo> Queued() {
        QList<SSenderVideoAndClipInfo> out;
        for (const SDataToSend& item : Drain())
            if (const SSendCut* c = item.Get<SSendCut>()) out << c->crop;
        return out;
    }

    CPanelLogic cut;
    SSenderVideoAndClipInfo record;
};

TEST_F(SettingCutSidePanelTest, PresetsCropToQuartersHalvesAndTheWhole) {
    auto panel = Open(QSize(3840, 2160), QRect(0, 0, 3840, 2160));
    EXPECT_FALSE(panel->InputGroup()->isHidden());
    EXPECT_EQ(F(*panel, Panel::kInputWidth), 1920);
    panel->Preset(1)->click();  // "2"
    EXPECT_EQ(F(*panel, Panel::kX), 1920);
    EXPECT_EQ(F(*panel, Panel::kY), 0);
    EXPECT_EQ(F(*panel, Panel::kCutWidth), 1920);
    EXPECT_EQ(F(*panel, Panel::kCutHeight), 1080);
    EXPECT_EQ(data->GetShowRect(), QRect(1920, 0, 1920, 1080));
    const auto queued = Queued();
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(QRect(queued[0].cutX, queued[0].cutY, queued[0].cutWidth, queued[0].cutHeight),
              QRect(1920, 0, 1920, 1080));
    const struct {
        int i;
        QRect r;
    } cases[] = {{0, {0, 0, 1920, 1080}},       {2, {0, 1080, 1920, 1080}},
                 {3, {1920, 1080, 1920, 1080}}, {4, {0, 0, 3840, 1080}},
                 {5, {0, 1080, 3840, 1080}},    {6, {0, 0, 1920, 2160}},
                 {7, {1920, 0, 1920, 2160}},    {8, {0, 0, 3840, 2160}}};
    for (const auto& c : cases) {
        panel->OnChangeCutRectBtnClicked(c.i);
        EXPECT_EQ(data->GetShowRect(), c.r) << c.i;
    }
    EXPECT_EQ(panel->Preset(8)->text(), "全部");
}

TEST_F(SettingCutSidePanelTest, WholeOfAnOddCanvasIsEven) {
    auto panel = Open(QSize(3841, 2160), QRect(0, 0, 3841, 2160));
    panel->Preset(8)->click();
    EXPECT_EQ(F(*panel, Panel::kCutWidth), 3840);
    EXPECT_EQ(record.cutWidth, 3840);
}

TEST_F(SettingCutSidePanelTest, SingleInputHidesTheGroupControls) {
    record.sourceType = 17;
    auto panel = Open(QSize(1921, 1080), QRect(0, 0, 1921, 1080));
    EXPECT_TRUE(panel->InputGroup()->isHidden());
    EXPECT_TRUE(panel->Preset(0)->isHidden());
    EXPECT_EQ(F(*panel, Panel::kInputWidth), 960);  // still half the canvas
}

// Width 63 is refused with a warning and nothing sent; finishing the edit
// makes it 64 and sends.
TEST_F(SettingCutSidePanelTest, CropNarrowerThan64IsRaisedAtTheEndOfTheEdit) {
    auto panel = Open(QSize(1920, 1080), QRect(0, 0, 400, 300));
    panel->Field(Panel::kCutWidth)->setValue(63);
    EXPECT_FALSE(panel->CutWarning()->isHidden());
    EXPECT_EQ(panel->CutWarning()->text(), "裁剪宽度不能小于64！");
    EXPECT_TRUE(Queued().isEmpty());
    panel->OnSpinBoxEditEnding(Panel::kCutWidth);
    EXPECT_EQ(F(*panel, Panel::kCutWidth), 64);
    EXPECT_TRUE(panel->CutWarning()->isHidden());
    const auto queued = Queued();
    ASSERT_FALSE(queued.isEmpty());
    EXPECT_EQ(queued.last().cutWidth, 64);
    EXPECT_EQ(record.cutWidth, 64);
}

TEST_F(SettingCutSidePanelTest, EvenLimitRefusesAnOddWidth) {
    cut.evenLimit = true;
    auto panel = Open(QSize(1920, 1080), QRect(0, 0, 400, 300));
    panel->Field(Panel::kCutWidth)->setValue(401);
    EXPECT_EQ(panel->CutWarning()->text(), "宽度必须为偶数");
    EXPECT_TRUE(Queued().isEmpty());
    panel->OnSpinBoxEditEnding(Panel::kCutWidth);
    EXPECT_EQ(F(*panel, Panel::kCutWidth), 400);
}

TEST_F(SettingCutSidePanelTest, CropIsKeptOnTheCanvas) {
    auto panel = Open(QSize(1920, 1080), QRect(1000, 0, 400, 300));
    panel->Field(Panel::kCutWidth)->setValue(1500);  // runs past: W - X
    EXPECT_EQ(F(*panel, Panel::kCutWidth), 920);
    panel->Field(Panel::kX)->setValue(1500);  // pushes past: W - width
    EXPECT_EQ(F(*panel, Panel::kX), 1000);
    panel->Field(Panel::kY)->setValue(-5);
    EXPECT_EQ(F(*panel, Panel::kY), 0);
    EXPECT_EQ(data->GetShowRect(), QRect(1000, 0, 920, 300));
    EXPECT_EQ(record.cutWidth, 920);
}

TEST_F(SettingCutSidePanelTest, NarrowInputIsRefusedButDrawn) {
    auto panel = Open(QSize(3840, 2160), QRect(0, 0, 400, 300));
    panel->Field(Panel::kInputWidth)->setValue(20);
    EXPECT_EQ(panel->InputWarning()->text(), "每路输入宽度不能小于32！");
    EXPECT_EQ(data->GetCutCanvasSize(), QSize(40, 2160));
    EXPECT_TRUE(Queued().isEmpty());
    // The crop of 400 does not fit into 40: the last sizes come back.
    panel->OnSpinBoxEditEnding(Panel::kInputWidth);
    EXPECT_EQ(F(*panel, Panel::kInputWidth), 1920);
    EXPECT_EQ(F(*panel, Panel::kCutWidth), 400);
    EXPECT_EQ(data->GetCutCanvasSize(), QSize(3840, 2160));
    EXPECT_EQ(record.refWidth, 3840);
}

TEST_F(SettingCutSidePanelTest, SwitchTogglesTheCropAndSendsEachTime) {
    record.sourceType = 17;
    auto panel = Open(QSize(1920, 1080), QRect(0, 0, 400, 300));
    panel->OnCutButtonChecked(true);
    EXPECT_FALSE(record.bCutOn);
    EXPECT_FALSE(panel->Field(Panel::kX)->isEnabled());
    panel->OnCutButtonChecked(true);
    EXPECT_TRUE(record.bCutOn);
    EXPECT_TRUE(panel->Field(Panel::kX)->isEnabled());
    ASSERT_EQ(cut.cuts.size(), 2);
    EXPECT_FALSE(cut.cuts[0].bCutOn);
    EXPECT_TRUE(cut.cuts[1].bCutOn);
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x10000u, 0x10000u}));
}

// Switched on over fields below the 64-pixel minimum (a crop never set),
// the crop takes the whole canvas: nothing under 64 reaches the device
// (it went on at 0, 0, 0, 0). On a canvas too small for any crop the
// switch stays off, says why and sends nothing.
TEST_F(SettingCutSidePanelTest, SwitchNeverSendsACropBelowTheMinimum) {
    record.sourceType = 17;
    {
        auto panel = Open(QSize(1920, 1080), QRect(0, 0, 0, 0));
        record.bCutOn = 0;
        panel->SetControlEnable(false);
        panel->OnCutButtonChecked(true);
        EXPECT_TRUE(record.bCutOn);
        EXPECT_EQ(QRect(record.cutX, record.cutY, record.cutWidth, record.cutHeight),
                  QRect(0, 0, 1920, 1080));
        EXPECT_EQ(F(*panel, Panel::kCutWidth), 1920);
        EXPECT_EQ(F(*panel, Panel::kCutHeight), 1080);
        EXPECT_EQ(data->GetShowRect(), QRect(0, 0, 1920, 1080));
        ASSERT_EQ(cut.cuts.size(), 1);
        EXPECT_TRUE(cut.cuts[0].bCutOn);
        EXPECT_EQ(cut.cuts[0].cutWidth, 1920);
        EXPECT_EQ(cut.cuts[0].cutHeight, 1080);
    }
    cut.cuts.clear();
    auto panel = Open(QSize(0, 0), QRect(0, 0, 0, 0));
    record.bCutOn = 0;
    panel->SetControlEnable(false);
    panel->OnCutButtonChecked(true);
    EXPECT_FALSE(record.bCutOn);
    EXPECT_FALSE(panel->Switch()->isOpen());
    EXPECT_TRUE(cut.cuts.isEmpty());
    EXPECT_TRUE(Queued().isEmpty());
    EXPECT_FALSE(panel->CutWarning()->isHidden());
    EXPECT_EQ(panel->CutWarning()->text(), "裁剪宽度不能小于64！");
}

// The partner of a 3D pair gets the crop scaled by a real ratio: 1920 of
// 3840 halves it (an integer ratio would be 0 and zero the crop).
TEST_F(SettingCutSidePanelTest, PartnerCropScalesByTheRealRatio) {
    record.sourceType = 17;
    cut.pair3D = true;
    cut.layerInputs[0] = 17;
    cut.layerInputs[1] = 18;
    cut.current.refWidth = 1920;
    cut.current.refHeight = 1080;
    auto panel = Open(QSize(3840, 2160), QRect(1920, 540, 1200, 800));
    record.refWidth = 3840;
    record.refHeight = 2160;
    panel->SaveToSender();
    ASSERT_EQ(cut.cuts.size(), 1);
    const SSenderVideoAndClipInfo& c = cut.cuts[0];
    EXPECT_EQ(c.sourceType, 18);
    EXPECT_EQ(QRect(c.cutX, c.cutY, c.cutWidth, c.cutHeight), QRect(960, 270, 600, 400));
    // A record without canvas is sent as it stands rather than divided by.
    record.refWidth = 0;
    panel->SaveToSender();
    ASSERT_EQ(cut.cuts.size(), 2);
    EXPECT_EQ(cut.cuts[1].sourceType, 17);
    EXPECT_EQ(cut.cuts[1].cutX, 1920);
}

// A narrower input leaves a crop wider than the canvas; a position typed
// then cannot move it onto the canvas and stays at 0 (it used to bounce
// between 0 and a negative position without end).
TEST_F(SettingCutSidePanelTest, PositionOfACropWiderThanTheCanvasStaysAtZero) {
    auto panel = Open(QSize(3840, 2160), QRect(0, 0, 3840, 2160));
    panel->Field(Panel::kInputWidth)->setValue(1000);
    EXPECT_EQ(panel->InputWarning()->text(), "裁剪区域超出限制！");
    EXPECT_EQ(data->GetCutCanvasSize(), QSize(2000, 2160));
    panel->Field(Panel::kX)->setValue(5);
    EXPECT_EQ(F(*panel, Panel::kX), 0);
    panel->Field(Panel::kY)->setValue(-3);
    EXPECT_EQ(F(*panel, Panel::kY), 0);
}

// On a Verrandel PRO a crop size typed in a field makes the next switch
// re-send the rectangle of every layer that shows this input, once; a size
// set by a preset does not.
// The per-input and crop field checks, with the message each one shows.
TEST_F(SettingCutSidePanelTest, FieldChecksAndTheirMessages) {
    {
        auto panel = Open(QSize(3840, 2160), QRect(0, 0, 60, 60));
        panel->Field(Panel::kInputWidth)->setValue(31);
        EXPECT_EQ(panel->InputWarning()->text(), "每路输入宽度不能小于32！");
        panel->Field(Panel::kInputWidth)->setValue(32);
        EXPECT_TRUE(panel->InputWarning()->isHidden());
        // Both too small: the height's message comes last and stays.
        panel->Field(Panel::kInputWidth)->setValue(20);
        panel->Field(Panel::kInputHeight)->setValue(20);
        EXPECT_EQ(panel->InputWarning()->text(), "每路输入高度不能小于32！");
    }
    {
        // A per-input size the crop no longer fits into, then a crop that
        // fits again: the per-input warning goes.
        auto panel = Open(QSize(3840, 2160), QRect(0, 0, 400, 300));
        panel->Field(Panel::kInputWidth)->setValue(150);
        EXPECT_EQ(panel->InputWarning()->text(), "裁剪区域超出限制！");
        EXPECT_FALSE(panel->InputWarning()->isHidden());
        panel->Field(Panel::kCutWidth)->setValue(300);
        EXPECT_TRUE(panel->InputWarning()->isHidden());
    }
    {
        auto panel = Open(QSize(1920, 1080), QRect(0, 1000, 400, 64));
        panel->Field(Panel::kCutHeight)->setValue(63);
        EXPECT_EQ(panel->CutWarning()->text(), "裁剪高度不能小于64！");
        panel->Field(Panel::kCutHeight)->setValue(300);  // past the canvas: H - Y
        EXPECT_EQ(F(*panel, Panel::kCutHeight), 80);
        EXPECT_TRUE(panel->CutWarning()->isHidden());
    }
    {
        // A per-input height below 32 that the crop still fits into is
        // raised to 32 at the end of the edit, the crop height to 64.
        auto panel = Open(QSize(3840, 2160), QRect(0, 0, 400, 300));
        panel->Field(Panel::kCutHeight)->setValue(40);
        panel->Field(Panel::kInputHeight)->setValue(25);
        panel->OnSpinBoxEditEnding(Panel::kInputHeight);
        EXPECT_EQ(F(*panel, Panel::kInputHeight), 32);
        EXPECT_EQ(F(*panel, Panel::kCutHeight), 64);
        EXPECT_EQ(record.refHeight, 64);
    }
    {
        // With the even limit an odd crop height goes back at the end of
        // the edit, and the switch sends nothing while a size is odd.
        cut.evenLimit = true;
        record.sourceType = 17;
        auto panel = Open(QSize(1920, 1080), QRect(0, 0, 400, 300));
        panel->Field(Panel::kCutHeight)->setValue(301);
        EXPECT_EQ(panel->CutWarning()->text(), "高度必须为偶数");
        cut.calls.clear();
        panel->OnCutButtonChecked(true);
        EXPECT_TRUE(cut.calls.filter("cut").isEmpty());
        panel->OnSpinBoxEditEnding(Panel::kCutHeight);
        EXPECT_EQ(F(*panel, Panel::kCutHeight), 300);
    }
}

// The 3D partner's crop goes to the processor by its own input's slot when
// the panel was built for a processor.
TEST_F(SettingCutSidePanelTest, PartnerCropOfAProcessorGoesAsAnInputClip) {
    record.sourceType = 17;
    record.slotNum = 4;
    record.sourceIndex = 2;
    cut.pair3D = true;
    cut.layerInputs[0] = 18;
    cut.current.refWidth = 1920;
    cut.current.refHeight = 1080;
    sender.v = true;
    auto panel = Open(QSize(1920, 1080), QRect(0, 0, 800, 600));
    record.refWidth = 1920;
    record.refHeight = 1080;
    cut.calls.clear();
    panel->SaveToSender();
    EXPECT_EQ(cut.calls, QStringList{"vcut 0 4 2 800"});
}

TEST_F(SettingCutSidePanelTest, TypedSizeResendsTheLayersOfTheInput) {
    for (uint32_t model : {35u, 44u, 46u}) {
        SCOPED_TRACE(model);
        sender.typeCode[0] = model;
        cut.calls.clear();
        QList<SHwSenderLayer> layers;
        for (unsigned char input : {80, 17, 80}) {
            SHwSenderLayer l;
            l.inputNumber = input;
            l.x = 10 * layers.size();
            l.y = 20;
            l.width = 640;
            l.height = 360;
            layers << l;
        }
        cut.layers[0] = layers;
        auto panel = Open(QSize(3840, 2160), QRect(0, 0, 3840, 2160));
        auto positions = [this] {
            QStringList out;
            for (const QString& c : cut.calls)
                if (c.startsWith("pos ")) out << c;
            cut.calls.clear();
            return out;
        };
        panel->Preset(0)->click();
        panel->OnCutButtonChecked(true);
        EXPECT_TRUE(positions().isEmpty());
        panel->OnCutButtonChecked(true);
        panel->Field(Panel::kCutHeight)->setValue(1000);
        panel->OnCutButtonChecked(true);
        EXPECT_EQ(positions(),
                  (QStringList{"pos 0 0 0,20 640x360 f1 0", "pos 0 2 20,20 640x360 f1 0"}));
        panel->OnCutButtonChecked(true);
        EXPECT_TRUE(positions().isEmpty());
    }
    // Other models re-send no layer.
    sender.typeCode[0] = 57;
    cut.calls.clear();
    auto panel = Open(QSize(3840, 2160), QRect(0, 0, 3840, 2160));
    panel->Field(Panel::kCutHeight)->setValue(1000);
    panel->OnCutButtonChecked(true);
    EXPECT_TRUE(cut.calls.filter("pos ").isEmpty());
}
