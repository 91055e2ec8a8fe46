// The HDMI output mode: what the boxes show for the processor's output,
// the rates each resolution offers, and what "确认" writes.
#include <QMenu>
#include <QPushButton>

#include "CustomComboBox.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "FeedstageTestEnv.h"
#include "NullCaliBlendlineLogic.h"
#include "OutputSetDlg.h"
#include "ProcessorVDefine.h"
#include "RealGroupLogic.h"
#include "ResultCode.h"

namespace {

class COutputLogic : public CFakeFeedstageLogic {
public:
    QSize original{-1, -1};
    QStringList writes;
    QList<SVSetGrounpEDID> groups;
    CFeedstageLogic* real = nullptr;  // when given, the original canvas comes from it
    uint32_t groupResult = 0;
    // What the end of the settings hears from the processor.
    uint32_t confirmResult = 0;
    int confirms = 0;
    uint32_t ConfirmProcessorAnswers(int) override {
        ++confirms;
        return confirmResult;
    }
    QSize GetSenderOriginalCanvasSize(int s) override {
        return real ? real->GetSenderOriginalCanvasSize(s) : original;
    }
    uint32_t SetOutPutSize(int s, int w, int h, bool save) override {
        writes << QString("size %1 %2x%3 %4").arg(s).arg(w).arg(h).arg(save);
        return 0;
    }
    uint32_t SetScreenGroupEDID(int s, SVSetGrounpEDID e) override {
        writes << QString("group %1").arg(s);
        groups << e;
        return groupResult;
    }
};

class COutputSender : public CFakeSenderLogic {
public:
    uint32_t SetVideoOutputMode(int s, uint8_t mode) override {
        Record(QString("output mode %1 %2").arg(s).arg(mode));
        return 0;
    }
};

QStringList Texts(QMenu* menu) {
    QStringList out;
    if (menu)
        for (QAction* a : menu->actions()) out << a->text();
    return out;
}

QAction* Entry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

}  // namespace

class OutputSetDlgTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        feedstage::g_pFeedstageLogic = &out;
        feedstage::g_pSenderLogic = &proc;
        GetProjectData()->SetCurrentSender(0);
        proc.typeCode[0] = 0x20017;
        proc.videoOutputMode = 1;
        out.screenGroup = 2;
        Reports(1366, 768, 5994);
        feedstage::SetSleepFn([this](int ms) { slept << ms; });
    }
    void Reports(int w, int h, int rate) {
        out.groupEdid.width = uint16_t(w);
        out.groupEdid.height = uint16_t(h);
        out.groupEdid.frameRate = uint32_t(rate);
    }

    COutputLogic out;
    COutputSender proc;
    QList<int> slept;
};

// Single-precision compare: 5994 / 100 is the 59.94 of the rate table.
TEST_F(OutputSetDlgTest, ReportedOutputSelectsItsResolutionAndRate) {
    struct {
        int w, h, rate, resolution, rateId;
        const char* size;
        const char* shown;
    } cases[] = {{1366, 768, 5994, 4, 7, "1366×768", "59.94Hz"},
                 {1366, 768, 0, 4, 8, "1366×768", "60Hz"},  // 0 counts as 60 Hz
                 {1024, 768, 7500, 1, 9, "1024×768", "75Hz"},
                 {3840, 2160, 3000, 9, 4, "1920×1080", "30Hz"}};  // not offered: stays 9
    for (const auto& c : cases) {
        Reports(c.w, c.h, c.rate);
        COutputSetDlg dlg;
        EXPECT_EQ(dlg.ResolutionId(), c.resolution) << c.w;
        EXPECT_EQ(dlg.RateId(), c.rateId) << c.w;
        EXPECT_EQ(dlg.ResolutionBox()->text(), QString::fromUtf8(c.size)) << c.w;
        EXPECT_EQ(dlg.RateBox()->text(), c.shown) << c.w;
        EXPECT_EQ(dlg.ModeBox()->text(), "视频输出");
    }
}

TEST_F(OutputSetDlgTest, MenusOfferTheModelsResolutionsAndRates) {
    COutputSetDlg dlg;
    EXPECT_EQ(Texts(dlg.ModeMenu()), (QStringList{"预监", "视频输出"}));
    EXPECT_EQ(Texts(dlg.ResolutionMenu()),
              (QStringList{"1024x768", "1280x720", "1280x1024", "1366x768", "1440x900", "1600x1200",
                           "1680x1050", "1920x1080", "1920x1200"}));
    EXPECT_EQ(Texts(dlg.RateMenu()), (QStringList{"50Hz", "59.94Hz", "60Hz"}));
    Entry(dlg.RateMenu(), "50Hz")->trigger();
    EXPECT_EQ(dlg.RateBox()->text(), "50Hz");
    // 1680 x 1050 keeps only 60 Hz.
    Entry(dlg.ResolutionMenu(), "1680x1050")->trigger();
    EXPECT_EQ(Texts(dlg.RateMenu()), QStringList{"60Hz"});
    EXPECT_EQ(dlg.RateId(), 8);
    EXPECT_EQ(dlg.RateBox()->text(), "60Hz");
    Entry(dlg.ResolutionMenu(), "1920x1080")->trigger();
    EXPECT_EQ(Texts(dlg.RateMenu()), (QStringList{"23.98Hz", "24Hz", "25Hz", "29.97Hz", "30Hz",
                                                  "48Hz", "50Hz", "59.94Hz", "60Hz"}));
}

TEST_F(OutputSetDlgTest, PreviewAndBackReturnsToTheReportedOutput) {
    COutputSetDlg dlg;
    Entry(dlg.ResolutionMenu(), "1440x900")->trigger();  // 59.94 is not offered
    EXPECT_EQ(dlg.RateId(), 8);
    Entry(dlg.ModeMenu(), "预监")->trigger();
    EXPECT_FALSE(dlg.ResolutionBox()->isEnabled());
    EXPECT_EQ(dlg.ResolutionBox()->text(), "1920x1080");
    EXPECT_EQ(dlg.RateBox()->text(), "60Hz");
    Entry(dlg.ModeMenu(), "视频输出")->trigger();
    EXPECT_EQ(dlg.ResolutionId(), 4);
    EXPECT_EQ(dlg.RateId(), 7);
}

// Preview keeps the original canvas and sends 1920 x 1080 at 60 Hz, 8 bit;
// the progress holds the dialog 100 steps of 30 ms.
TEST_F(OutputSetDlgTest, ConfirmInPreviewWritesTheFixedFormat) {
    proc.bypass = true;
    out.original = QSize(0, 720);  // not usable: the project's canvas stands
    Canvas(0, QSize(2560, 1440));
    COutputSetDlg dlg;
    EXPECT_FALSE(dlg.ModeBox()->isEnabled());
    EXPECT_EQ(dlg.ModeBox()->text(), "预监");
    dlg.ButtonClicked(0);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetCanvasSize(), QSize(2560, 1440));
    EXPECT_EQ(out.writes, (QStringList{"size 0 2560x1440 1", "group 0"}));
    EXPECT_EQ(proc.calls, (QStringList{"output mode 0 0", "save 0"}));
    ASSERT_EQ(out.groups.size(), 1);
    const SVSetGrounpEDID& e = out.groups[0];
    EXPECT_EQ(e.groupIndex, 2);
    EXPECT_EQ(e.rate, 6000);
    EXPECT_EQ(e.width, 1920);
    EXPECT_EQ(e.height, 1080);
    EXPECT_EQ(e.colorDepth, 8);
    EXPECT_EQ(e.standard, 1);
    EXPECT_TRUE(e.extendedMode);
    EXPECT_EQ(e.edidType, 0);
    EXPECT_EQ(e.hTotal, 0);
    EXPECT_EQ(e.pixelFrequency, 0u);
    EXPECT_EQ(slept, QVector<int>(100, 30).toList());
}

// The original canvas set through the video-source logic on group 1 is the
// canvas the preview keeps when the dialog is opened afterwards.
TEST_F(OutputSetDlgTest, PreviewKeepsTheOriginalCanvasSetBefore) {
    SRealGroupLogic real;
    ASSERT_EQ(real.logic.SetOutPutOriginalSize(0, 2560, 1440, false), 0u);
    EXPECT_EQ(real.vop.groups, std::vector<int>{1});
    out.real = &real.logic;
    proc.bypass = true;
    Canvas(0, QSize(1920, 1080));
    COutputSetDlg dlg;
    dlg.ButtonClicked(0);
    EXPECT_EQ(dlg.GetCanvasSize(), QSize(2560, 1440));
    EXPECT_EQ(out.writes.value(0), "size 0 2560x1440 1");
}

TEST_F(OutputSetDlgTest, ConfirmInVideoOutputWritesTheChosenFormat) {
    out.original = QSize(3840, 2160);
    COutputSetDlg dlg;
    Entry(dlg.ResolutionMenu(), "1280x1024")->trigger();
    Entry(dlg.RateMenu(), "85Hz")->trigger();
    dlg.ButtonClicked(0);
    EXPECT_EQ(dlg.GetCanvasSize(), QSize(1280, 1024));
    EXPECT_EQ(out.writes, (QStringList{"size 0 1280x1024 1", "group 0"}));
    EXPECT_EQ(proc.calls, (QStringList{"output mode 0 1", "save 0"}));
    ASSERT_EQ(out.groups.size(), 1);
    EXPECT_EQ(out.groups[0].rate, 8500);
    EXPECT_EQ(out.groups[0].width, 1280);
    EXPECT_EQ(out.groups[0].height, 1024);
}

TEST_F(OutputSetDlgTest, OtherModelsOfferNoListsAndWriteFullHd) {
    proc.typeCode[0] = 0x20003;
    COutputSetDlg dlg;
    EXPECT_TRUE(Texts(dlg.ResolutionMenu()).isEmpty());
    EXPECT_TRUE(Texts(dlg.RateMenu()).isEmpty());
    EXPECT_EQ(dlg.ResolutionBox()->text(), "1920×1080");
    EXPECT_EQ(dlg.RateBox()->text(), "60Hz");
    dlg.ButtonClicked(0);
    ASSERT_EQ(out.groups.size(), 1);
    EXPECT_EQ(out.groups[0].rate, 6000);
    EXPECT_EQ(out.groups[0].width, 1920);
}

TEST_F(OutputSetDlgTest, CancelWritesNothing) {
    COutputSetDlg dlg;
    dlg.ButtonClicked(1);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.GetCanvasSize(), QSize(-1, -1));
    EXPECT_TRUE(out.writes.isEmpty());
    EXPECT_TRUE(proc.calls.isEmpty());
}

class CFlagBlendLogic : public CNullCaliBlendlineLogic {
public:
    QList<unsigned> flags;
    void NormalBlendlineFlagAdd(unsigned mask) override { flags << mask; }
};

// The command re-reads the screen groups (9 and 13), stores and saves the
// canvas, fits the local layers to it and marks the soft-edge data.
TEST_F(OutputSetDlgTest, CommandAppliesTheNewCanvasAndSaysSo) {
    CFlagBlendLogic blend;
    feedstage::g_pCaliBlendlineLogic = &blend;
    QStringList messages;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        messages << box->Text();
        box->Answer(CMB_Ok);
    });
    feedstage::SetDialogRunner([](QDialog* d) {
        static_cast<COutputSetDlg*>(d)->ButtonClicked(0);
        return d->result();
    });
    struct {
        const char* name;
        QList<QRect> local;  // local layers on the 1920 x 1080 canvas
        QList<uint32_t> masks;
        int inner;
    } cases[] = {
        {"no layer to fit", {}, {0xD000u, 0x80000u}, 0},
        // The first is cut to the canvas and fills it, the second lies
        // past the new width and goes: the layer model refreshes the page.
        {"layers fitted", {QRect(0, 0, 1920, 1080), QRect(1400, 0, 300, 200)}, {0x80000u}, 0x9E},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas(0, QSize(1920, 1080));
        for (int k = 0; k < c.local.size(); ++k) Layer(0, k, c.local[k]);
        proc.detectFlags.clear();
        out.writes.clear();
        host.refreshes.clear();
        messages.clear();
        blend.flags.clear();
        data->InnerRefreshReset();
        EXPECT_EQ(COutputSetDlg::Open(nullptr), int(QDialog::Accepted));
        EXPECT_EQ(proc.detectFlags, (QList<int>{9, 13}));
        EXPECT_EQ(GetProjectData()->GetSender(0)->GetCanvasSize(), QSize(1366, 768));
        EXPECT_EQ(out.writes.count("size 0 1366x768 1"), 2);  // the dialog's and the command's
        EXPECT_EQ(messages, QStringList{"画布尺寸已变更为1366x768。"});
        EXPECT_EQ(host.Masks(), c.masks);
        EXPECT_EQ(data->GetInnerRefresh(), c.inner);
        EXPECT_EQ(blend.flags, QList<unsigned>{2});
        if (!c.local.isEmpty()) {
            ASSERT_EQ(data->GetLocalLayerCount(0), 1);
            EXPECT_EQ(data->GetLocalLayerInfo(0, 0).Rect(), QRect(0, 0, 1366, 768));
            EXPECT_TRUE(data->GetLocalLayerInfo(0, 0).bMax);
        }
    }
    CCustomMessageBox::SetShowHook(nullptr);
    feedstage::g_pCaliBlendlineLogic = nullptr;
}

// A Yallorin in bypass with one device layer: that layer's size is the old
// canvas, so a new canvas of that size brings no message.
TEST_F(OutputSetDlgTest, CommandComparesWithTheBypassLayerOfAYallorin) {
    QStringList messages;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        messages << box->Text();
        box->Answer(CMB_Ok);
    });
    feedstage::SetDialogRunner([](QDialog* d) {
        static_cast<COutputSetDlg*>(d)->ButtonClicked(0);
        return d->result();
    });
    // In bypass the dialog offers preview only, whose canvas is the original.
    out.original = QSize(1366, 768);
    proc.bypass = true;
    SHwSenderLayer layer;
    layer.width = 1366;
    layer.height = 768;
    out.layers[0] = {layer};
    EXPECT_EQ(COutputSetDlg::Open(nullptr), int(QDialog::Accepted));
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetCanvasSize(), QSize(1366, 768));
    EXPECT_TRUE(messages.isEmpty());
    out.layers[0].clear();  // without the layer the project's canvas counts
    Canvas(0, QSize(1920, 1080));
    EXPECT_EQ(COutputSetDlg::Open(nullptr), int(QDialog::Accepted));
    EXPECT_EQ(messages, QStringList{"画布尺寸已变更为1366x768。"});
    CCustomMessageBox::SetShowHook(nullptr);
}

// A refused signal format: reported, nothing saved, the dialog stays open
// and the command keeps the project's canvas.
TEST_F(OutputSetDlgTest, RefusedFormatIsReportedAndNoCanvasTaken) {
    QStringList messages;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        messages << box->Text();
        box->Answer(CMB_Ok);
    });
    out.groupResult = 0xE0830001;
    Canvas(0, QSize(2560, 1440));
    feedstage::SetDialogRunner([](QDialog* d) {
        static_cast<COutputSetDlg*>(d)->ButtonClicked(0);
        EXPECT_EQ(static_cast<COutputSetDlg*>(d)->GetCanvasSize(), QSize(-1, -1));
        return d->result();
    });
    EXPECT_NE(COutputSetDlg::Open(nullptr), int(QDialog::Accepted));
    CCustomMessageBox::SetShowHook(nullptr);
    EXPECT_EQ(messages, QStringList{"设置失败。"});
    EXPECT_EQ(proc.calls, QStringList{"output mode 0 1"});
    EXPECT_EQ(GetProjectData()->GetSender(0)->GetCanvasSize(), QSize(2560, 1440));
    EXPECT_TRUE(host.refreshes.isEmpty());
    EXPECT_TRUE(slept.isEmpty());
}

// The settings get no reply: the processor is asked once after them, and a
// silent one is named; the dialog stays open and no canvas is taken.
TEST_F(OutputSetDlgTest, SettingsTheProcessorDidNotConfirmAreToldAndNoCanvasTaken) {
    const QString unconfirmed =
        QCoreApplication::translate("COutputSetDlg", "写入后主控%1没有应答，无法确认已保存。")
            .arg(1);
    QStringList messages;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        messages << box->Text();
        box->Answer(CMB_Ok);
    });
    for (const uint32_t heard : {uint32_t(RC_OK), RC_SAVE_UNCONFIRMED}) {
        SCOPED_TRACE(heard);
        out.confirmResult = heard;
        out.confirms = 0;
        messages.clear();
        COutputSetDlg dlg;
        dlg.ButtonClicked(0);
        EXPECT_EQ(out.confirms, 1);
        EXPECT_EQ(messages, heard ? QStringList{unconfirmed} : QStringList{});
        EXPECT_EQ(dlg.result(), heard ? int(QDialog::Rejected) : int(QDialog::Accepted));
        EXPECT_EQ(dlg.GetCanvasSize().isValid(), !heard);
    }
    CCustomMessageBox::SetShowHook(nullptr);
}

// The lookup tables at their ends and one past them, and the rates each
// resolution offers, row by row.
TEST_F(OutputSetDlgTest, TablesAndRateListsAtTheirLimits) {
    EXPECT_EQ(COutputSetDlg::GetResolutionSizeByID(0), QSize(800, 600));
    EXPECT_EQ(COutputSetDlg::GetResolutionSizeByID(21), QSize(8192, 1080));
    EXPECT_EQ(COutputSetDlg::GetResolutionSizeByID(22), QSize(1920, 1080));
    EXPECT_EQ(COutputSetDlg::GetResolutionSizeByID(-1), QSize(1920, 1080));
    EXPECT_EQ(COutputSetDlg::GetRateHundredthsByID(0), 2398);
    EXPECT_EQ(COutputSetDlg::GetRateHundredthsByID(14), 24000);
    EXPECT_EQ(COutputSetDlg::GetRateHundredthsByID(15), 6000);
    EXPECT_EQ(COutputSetDlg::GetRateHundredthsByID(-1), 6000);
    EXPECT_EQ(COutputSetDlg::RateText(14), "240Hz");
    const std::pair<int, QList<int>> rows[] = {{1, {5, 6, 7, 8, 9, 10}},
                                               {3, {5, 6, 7, 8, 9, 10}},
                                               {4, {6, 7, 8}},
                                               {10, {6, 7, 8}},
                                               {5, {8, 9, 10}},
                                               {7, {5, 6, 7, 8}},
                                               {8, {8}},
                                               {2, {0, 1, 2, 3, 4, 5, 6, 7, 8}}};
    proc.typeCode[0] = 0x2001C;  // Lorvenne Pro has the same lists
    COutputSetDlg dlg;
    for (const auto& row : rows) {
        QList<int> rates;
        EXPECT_TRUE(dlg.GetRateListByResolution(row.first, rates));
        EXPECT_EQ(rates, row.second) << row.first;
    }
}

// Offline the resolution menu stays empty; a reported refresh of 0 counts
// as 60 Hz when video output is chosen again.
TEST_F(OutputSetDlgTest, OfflineOffersNoResolutionsAndZeroRefreshIsSixtyHertz) {
    Reports(1366, 768, 0);
    {
        COutputSetDlg dlg;
        Entry(dlg.RateMenu(), "50Hz")->trigger();
        Entry(dlg.ModeMenu(), "预监")->trigger();
        Entry(dlg.ModeMenu(), "视频输出")->trigger();
        EXPECT_EQ(dlg.RateBox()->text(), "60Hz");
    }
    proc.offline << 0;
    COutputSetDlg dlg;
    EXPECT_TRUE(Texts(dlg.ResolutionMenu()).isEmpty());
    QList<int> ids;
    EXPECT_FALSE(dlg.GetOutputVideoSupportResolution(ids));
    EXPECT_TRUE(ids.isEmpty());
}
