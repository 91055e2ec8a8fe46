#include <QAbstractButton>
#include <QScreen>
#include <QGuiApplication>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <mutex>

#include "InterfaceTexts.h"
#include "CustomComboBox.h"
#include "CustomSpinBox.h"

#include "DialogFeedstage.h"
#include "DialogFixture.h"
#include "EdidSetDlg.h"
#include "NullFeedstage.h"
#include "SenderEdidLimit.h"

namespace {

class CEdidFeedstage : public CNullFeedstage {
public:
    CSenderEdidLimitData limits;
    bool present = false;
    SHwEdidInfo presentInfo;
    uint32_t sendResult = 0;
    QVector<SHwEdidInfo> sent;
    QVector<int> checkedLimits;  // the limit of every check
    bool oldSenderSuccess = true;
    int cutsValidated = 0;

    bool GetEdidLimitInfo(int, int, CSenderEdidLimitData* out) override {
        *out = limits;
        return true;
    }
    QString GetInputSignalTypeString(int, const SSignalPosInfo&, bool) override { return "HDMI"; }
    bool GetInputSignalEDIDInfo(int, const SSignalPosInfo&, SHwEdidInfo& info) override {
        if (present) info = presentInfo;
        return present;
    }
    // The 600 MHz rule of the pixel-clock check, and an area check.
    int GetVideoEdidErrorInfo(int width, int height, int limit, QString& message) override {
        checkedLimits << limit;
        if (limits.bDisplayIdExt && limit > 600) {
            message = "非法时序, 像素时钟不能超过600MHz。";
            return 0x200;
        }
        if (!limits.bDisplayIdExt && static_cast<int64_t>(width) * height > limit) {
            message = QString("宽高乘积不能大于%1。").arg(limit);
            return 0x80;
        }
        return 0;
    }
    uint32_t SetEdidInfo(int, int, const SHwEdidInfo& info) override {
        sent << info;
        return sendResult;
    }
    uint32_t SetNewSenderCutToValid(int, bool detectFirst) override {
        ++cutsValidated;
        cutsDetectedFirst += detectFirst;
        return 0;
    }
    int cutsDetectedFirst = 0;
    bool CheckSuccessOldSenderSetEdid(int, int, int, bool& success) override {
        success = oldSenderSuccess;
        return true;
    }
};

class CZSenderLogic : public CFakeSenderLogic {
public:
    bool z = true;
    int detections = 0;
    bool IsSenderZ() override { return z; }
    uint32_t DetectOneSender(int) override {
        ++detections;
        return 0;
    }
    // The network step, with the thread it ran on.
    SDetectRead DetectOneSenderRead(int) override {
        std::lock_guard<std::mutex> l(m);
        readThreads << QThread::currentThread();
        SDetectRead read;
        read.result = readResult;
        return read;
    }
    uint32_t DetectOneSenderApply(int index, const SDetectRead& read) override {
        applyThreads << QThread::currentThread();
        DetectOneSender(index);
        return read.result;
    }
    std::mutex m;
    uint32_t readResult = 0;
    QVector<QThread*> readThreads, applyThreads;
};

class EdidDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Dialogkit::g_pSenderLogic = &zSender;
        face.limits.maxWidth = 3840;
        face.limits.maxHeight = 2160;
        face.limits.maxPixelCount = 2304000;
        face.limits.sizeList = {QSize(1920, 1080), QSize(1280, 720), QSize(3840, 2160)};
        SetDialogFeedstage(&face);
        CEdidSetDlg::SetStepWaiter([this](int ms) { waits << ms; });
    }
    void TearDown() override {
        CEdidSetDlg::SetStepWaiter(nullptr);
        SetDialogFeedstage(nullptr);
        DialogTest::TearDown();
    }
    void Present(int width, int height, int rate, bool fractional) {
        face.present = true;
        face.presentInfo.width = static_cast<uint16_t>(width);
        face.presentInfo.height = static_cast<uint16_t>(height);
        face.presentInfo.refreshRate = static_cast<uint32_t>(rate);
        face.presentInfo.fractional = fractional;
        face.presentInfo.colorFlags = 0x12;
    }
    CEdidFeedstage face;
    CZSenderLogic zSender;
    QVector<int> waits;
};

TEST_F(EdidDialog, AllowedAreaByRate) {
    struct Rate {
        int hz;
        bool fractional;
        int area;
    } rates[] = {{24, true, 5765760},   {24, false, 5760000}, {25, false, 5529600},
                 {30, true, 4612608},   {30, false, 4608000}, {50, false, 2764800},
                 {60, true, 2306304},   {60, false, 2304000}, {120, false, 1152000},
                 {144, false, 2304000}, {240, false, 2304000}};
    for (int i = 0; i < 11; ++i) {
        Present(1920, 1080, rates[i].hz, rates[i].fractional);
        CEdidSetDlg dlg(nullptr, 16, false);
        EXPECT_EQ(dlg.GetRateIndex(), i);
        EXPECT_EQ(dlg.GetMaxAreaByRate(), rates[i].area) << i;
    }
}

TEST_F(EdidDialog, HeightFollowsTheRowsShown) {
    zSender.typeValue = 17;          // standard row shown, no connect row
    Present(1000, 1000, 60, false);  // not a listed size: custom
    CEdidSetDlg dlg(nullptr, 1, false);
    EXPECT_EQ(dlg.GetResolutionIndex(), 0);
    EXPECT_TRUE(dlg.GetMessageText().isEmpty());
    EXPECT_EQ(dlg.size(), QSize(300, 231));  // 32 * 6 + 39
    EXPECT_EQ(dlg.windowTitle(), "HDMI - EDID设置");
}

// The size of this computer's screen is marked so in its menu entry and
// when chosen, as one text in each language; the title is one text too.
TEST_F(EdidDialog, TheComputersSizeIsMarkedAsOneText) {
    zSender.typeValue = 17;
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    face.limits.sizeList = {QSize(1920, 1080), desktop};
    Present(1000, 1000, 60, false);
    for (bool english : {false, true}) {
        std::unique_ptr<fenxtest::CEnglishInterface> language;
        if (english) {
            language = std::make_unique<fenxtest::CEnglishInterface>();
            ASSERT_TRUE(language->Loaded());
        }
        CEdidSetDlg dlg(nullptr, 1, false);
        const QString mark = english ? " (Computer)" : QStringLiteral(" (电脑)");
        EXPECT_EQ(dlg.windowTitle(),
                  english ? QString("HDMI - EDID settings") : QStringLiteral("HDMI - EDID设置"));
        QStringList entries;
        for (const QAction* a : dlg.findChild<QMenu*>()->actions()) entries << a->text();
        EXPECT_TRUE(
            entries.contains(QString("%1 × %2").arg(desktop.width()).arg(desktop.height()) + mark))
            << entries.join('|').toStdString();
        dlg.OnResolutionComboBoxSelect(2);
        QStringList shown;
        for (const QAbstractButton* b : dlg.findChildren<QAbstractButton*>()) shown << b->text();
        // The chosen size reads "1920×1080(电脑)", without the menu's space.
        const QString chosen = english ? " (Computer)" : QStringLiteral("(电脑)");
        EXPECT_TRUE(
            shown.contains(QString("%1×%2").arg(desktop.width()).arg(desktop.height()) + chosen))
            << shown.join('|').toStdString();
    }
}

TEST_F(EdidDialog, RateMenuByModelAndTMode) {
    zSender.typeValue = 21;
    {
        CEdidSetDlg dlg(nullptr, 16, true);
        EXPECT_EQ(dlg.RateMenuTexts(), QStringList({"30", "50"}));
        // 60 Hz read from the device still reads so, though not offered.
        EXPECT_EQ(dlg.findChildren<CCustomComboBox*>()[1]->text(), "60");
    }
    zSender.typeValue = 68;
    {
        CEdidSetDlg dlg(nullptr, 16, false);
        EXPECT_EQ(dlg.RateMenuTexts().mid(dlg.RateMenuTexts().size() - 3),
                  QStringList({"120", "144", "240"}));
    }
    zSender.typeValue = 35;
    zSender.z = false;
    CEdidSetDlg dlg(nullptr, 16, false);
    EXPECT_TRUE(dlg.RateMenuTexts().contains("120"));
    EXPECT_FALSE(dlg.RateMenuTexts().contains("144"));
    EXPECT_FALSE(dlg.RateMenuTexts().contains("240"));
}

TEST_F(EdidDialog, ConnectByte) {
    Present(1920, 1080, 60, false);
    zSender.typeValue = 19;
    {
        CEdidSetDlg dlg(nullptr, 16, false);
        QCheckBox* box = dlg.findChild<QCheckBox*>();
        ASSERT_TRUE(box->isVisibleTo(&dlg));
        box->click();
        dlg.OnOKPushButtonClicked();
        EXPECT_EQ(dlg.result(), 1);
    }
    zSender.typeValue = 27;
    {
        CEdidSetDlg dlg(nullptr, 16, false);
        EXPECT_FALSE(dlg.findChild<QCheckBox*>()->isVisibleTo(&dlg));
        dlg.OnOKPushButtonClicked();
    }
    ASSERT_EQ(face.sent.size(), 2);
    EXPECT_EQ(face.sent[0].connectPC, 1);
    EXPECT_EQ(face.sent[1].connectPC, 1);
    EXPECT_EQ(face.sent[0].colorFlags, 0x12);  // 8 bit, RGB
    EXPECT_EQ(face.cutsValidated, 2);
    EXPECT_EQ(waits.size(), 2 * 97);
    EXPECT_EQ(waits.first(), 120);
}

// A failed send says so and still ends accepted, the dialog having reached
// the logic: the callers refresh and detect again when IsSetSuccessed is
// false (they skipped both after a result of 0).
TEST_F(EdidDialog, FailedSendEndsAcceptedWithoutSuccess) {
    face.sendResult = 0xE0831222u;
    for (bool z : {true, false}) {
        boxes.clear();
        zSender.z = z;
        CEdidSetDlg dlg(nullptr, 16, false);
        dlg.OnOKPushButtonClicked();
        EXPECT_EQ(boxes, QStringList({"保存失败。"}));
        EXPECT_EQ(dlg.result(), 1);
        EXPECT_FALSE(dlg.IsSetSuccessed());
    }
    EXPECT_EQ(zSender.detections, 0) << "nothing is detected after a failed send";
    EXPECT_EQ(face.cutsValidated, 0);
}

// After the send the sender is asked on a worker beside the bar and the
// project takes the answer on the window's thread; a Z sender's crops are
// checked against that detection, not one of their own, and not at all
// when the sender did not answer.
TEST_F(EdidDialog, TheDetectionAfterASendWaitsBesideTheBar) {
    QThread* gui = QThread::currentThread();
    for (bool z : {true, false}) {
        zSender.z = z;
        zSender.readThreads.clear();
        zSender.applyThreads.clear();
        CEdidSetDlg dlg(nullptr, 16, false);
        dlg.OnOKPushButtonClicked();
        EXPECT_EQ(dlg.result(), 1);
        ASSERT_EQ(zSender.readThreads.size(), 1) << z;
        EXPECT_NE(zSender.readThreads[0], gui) << z;
        EXPECT_EQ(zSender.applyThreads, QVector<QThread*>({gui})) << z;
    }
    EXPECT_EQ(face.cutsValidated, 1);
    EXPECT_EQ(face.cutsDetectedFirst, 0);
    zSender.z = true;
    zSender.readResult = 0xE0831222u;
    CEdidSetDlg dlg(nullptr, 16, false);
    dlg.OnOKPushButtonClicked();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(face.cutsValidated, 1) << "an unanswered detection leaves the crops";
}

TEST_F(EdidDialog, OldSenderReportsTheSizeBack) {
    zSender.z = false;
    zSender.typeValue = 21;
    Present(1280, 720, 60, false);
    CEdidSetDlg dlg(nullptr, 16, false);
    dlg.OnOKPushButtonClicked();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_TRUE(dlg.IsSetSuccessed());
    EXPECT_EQ(zSender.detections, 1);
    ASSERT_EQ(face.sent.size(), 1);
    EXPECT_EQ(face.sent[0].width, 1280);
    EXPECT_EQ(face.sent[0].colorFlags, 0);  // only rate and size go out
    EXPECT_EQ(waits.size(), 97);
}

double CvtClock(const QStringList& args) {
    QProcess cvt;
    cvt.start("cvt", args);
    if (!cvt.waitForFinished(10000)) return -1;
    const QRegularExpression pclk("pclk: ([0-9.]+) MHz");
    const auto match = pclk.match(QString::fromUtf8(cvt.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// The pixel clock of 3840 x 2160 at 60 Hz against the 600 MHz rule: CVT is
// refused, reduced blanking accepted; the clocks agree with the cvt tool of
// xserver-xorg-core within 1 MHz.
TEST_F(EdidDialog, PixelClockAgainstCvt) {
    const double cvt = CvtClock({"3840", "2160", "60"});
    const double reduced = CvtClock({"-r", "3840", "2160", "60"});
    ASSERT_GT(cvt, 0) << "the cvt tool (xserver-xorg-core) is needed";
    ASSERT_GT(reduced, 0);
    face.limits.bDisplayIdExt = true;
    zSender.typeValue = 17;
    Present(3840, 2160, 60, false);
    face.presentInfo.standard = 1;  // CVT
    {
        CEdidSetDlg dlg(nullptr, 48, false);
        ASSERT_FALSE(face.checkedLimits.isEmpty());
        EXPECT_NEAR(face.checkedLimits.last(), cvt, 1.0);
        EXPECT_EQ(dlg.GetMessageText(), "非法时序, 像素时钟不能超过600MHz。");
    }
    face.presentInfo.standard = 0;  // CVT_RB
    CEdidSetDlg dlg(nullptr, 48, false);
    EXPECT_NEAR(face.checkedLimits.last(), reduced, 1.0);
    EXPECT_TRUE(dlg.GetMessageText().isEmpty());
}

// The rate each rate index gives the pixel-clock check: 29.97 to 120 Hz
// for indexes 3 to 8, compared with the cvt tool's CVT clocks of
// 1736 x 1000 (a size of no timing table, so CVT applies) at those rates;
// the other indexes give rate 0.
TEST_F(EdidDialog, PixelClockRateByIndex) {
    face.limits.bDisplayIdExt = true;
    zSender.typeValue = 17;
    const struct {
        int hz;
        bool fractional;
        const char* cvtRate;  // null: rate 0
    } rows[] = {{24, true, nullptr},   {24, false, nullptr}, {25, false, nullptr},
                {30, true, "29.97"},   {30, false, "30"},    {50, false, "50"},
                {60, true, "59.94"},   {60, false, "60"},    {120, false, "120"},
                {144, false, nullptr}, {240, false, nullptr}};
    for (const auto& row : rows) {
        Present(1736, 1000, row.hz, row.fractional);
        face.presentInfo.standard = 1;  // CVT
        CEdidSetDlg dlg(nullptr, 48, false);
        ASSERT_FALSE(face.checkedLimits.isEmpty());
        if (row.cvtRate == nullptr) {
            EXPECT_EQ(face.checkedLimits.last(), 0) << row.hz;
            continue;
        }
        const double cvt = CvtClock({"1736", "1000", row.cvtRate});
        ASSERT_GT(cvt, 0) << "the cvt tool (xserver-xorg-core) is needed";
        EXPECT_NEAR(face.checkedLimits.last(), cvt, 1.0) << row.cvtRate;
    }
}

TEST_F(EdidDialog, CustomWidthFallsBackToTheMaximum) {
    Present(1000, 1000, 60, false);
    CEdidSetDlg dlg(nullptr, 16, false);
    auto* width = dlg.findChildren<CCustomSpinBox*>()[0];
    width->setValue(5000);
    EXPECT_EQ(width->value(), 3840);
}

TEST_F(EdidDialog, ConversionTables) {
    unsigned char rate = 9;
    bool fractional = true;
    EXPECT_FALSE(CEdidSetDlg::GetFrameRateByIndex(11, rate, fractional));
    EXPECT_EQ(rate, 0);
    EXPECT_TRUE(CEdidSetDlg::GetFrameRateByIndex(6, rate, fractional));
    EXPECT_EQ(rate, 60);
    EXPECT_TRUE(fractional);
    int index = -1;
    EXPECT_TRUE(CEdidSetDlg::GetIndexByFrameRate(30, true, index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(CEdidSetDlg::GetIndexByFrameRate(75, false, index));
    unsigned char flags = 0x13;  // bit 0 carried, 8 bit, RGB
    EXPECT_TRUE(CEdidSetDlg::GetColorDepthByIndex(2, flags));
    EXPECT_EQ(flags, 0x19);
    EXPECT_TRUE(CEdidSetDlg::GetColorFormatByIndex(1, flags));
    EXPECT_EQ(flags, 0x29);
    EXPECT_FALSE(CEdidSetDlg::GetColorFormatByIndex(4, flags));
    CEdidSetDlg::GetIndexByColorDepth(0x0C, index);
    EXPECT_EQ(index, 1);  // lowest set bit wins
    CEdidSetDlg::GetIndexByColorFormat(0x01, index);
    EXPECT_EQ(index, 0);
}

// The VBO input offers no custom size and no 30 or 50 Hz; a present size
// that is not listed names entry 4 of a list of three, and confirming then
// sends nothing and leaves the dialog open.
TEST_F(EdidDialog, VboInputSendsNothingUntilASizeIsPicked) {
    Present(1000, 1000, 60, false);
    CEdidSetDlg dlg(nullptr, 132, false);
    EXPECT_EQ(dlg.GetResolutionIndex(), 4);
    const QList<QAction*> sizes = dlg.findChildren<QMenu*>()[0]->actions();
    ASSERT_EQ(sizes.size(), 3);
    EXPECT_EQ(sizes[0]->data().toInt(), 1);
    EXPECT_EQ(dlg.RateMenuTexts(), QStringList({"60"}));
    dlg.OnOKPushButtonClicked();
    EXPECT_TRUE(face.sent.isEmpty());
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_TRUE(dlg.findChildren<CCustomSpinBox*>()[0]->isEnabled());
    dlg.OnResolutionComboBoxSelect(2);
    dlg.OnOKPushButtonClicked();
    ASSERT_EQ(face.sent.size(), 1);
    EXPECT_EQ(face.sent[0].width, 1280);
    EXPECT_EQ(face.sent[0].height, 720);
}

// The depth menu by the sender's support; an online sender that supports
// neither has its stored colour depth set to 8 when the dialog opens.
TEST_F(EdidDialog, DepthMenuBySupport) {
    struct Row {
        bool online, videoBit, bits1012;
        uint32_t model;
        int input;
        QStringList menu;
        int depthAfter;  // the sender's stored depth, 10 before
    } rows[] = {
        {false, false, false, 21, 16, {"8bit", "10bit", "12bit"}, 10},
        {true, false, false, 21, 16, {"8bit"}, 8},
        {true, true, false, 21, 16, {"8bit", "10bit"}, 10},
        {true, true, false, 17, 16, {"8bit", "10bit", "12bit"}, 10},
        {true, true, false, 17, 1, {"8bit", "10bit"}, 10},
        {true, true, false, 73, 1, {"8bit", "10bit", "12bit"}, 10},
        {true, false, true, 21, 1, {"8bit", "10bit", "12bit"}, 10},
    };
    for (const Row& row : rows) {
        zSender.online = row.online;
        zSender.videoBit = row.videoBit;
        zSender.bits1012 = row.bits1012;
        zSender.typeValue = row.model;
        Sender()->SetColorDepth(10);
        CEdidSetDlg dlg(nullptr, row.input, false);
        QStringList menu;
        for (QMenu* m : dlg.findChildren<QMenu*>())
            if (!m->actions().isEmpty() && m->actions()[0]->text() == "8bit")
                for (QAction* a : m->actions()) menu << a->text();
        EXPECT_EQ(menu, row.menu) << row.model << " " << row.input;
        EXPECT_EQ(Sender()->GetColorDepth(), row.depthAfter) << row.model;
    }
}

// The standard row by model: a listed size, no message, no connect row,
// so the height is 32 x (3 + rate row + standard row) + 39.
TEST_F(EdidDialog, StandardRowByModel) {
    Present(1920, 1080, 60, false);
    const struct {
        uint32_t model;
        int height;
    } rows[] = {{16, 199}, {18, 167}, {21, 167}, {31, 199}, {32, 167},
                {49, 199}, {69, 199}, {70, 167}, {73, 199}};
    for (const auto& row : rows) {
        zSender.typeValue = row.model;
        CEdidSetDlg dlg(nullptr, 1, false);
        EXPECT_EQ(dlg.height(), row.height) << row.model;
    }
}

}  // namespace
