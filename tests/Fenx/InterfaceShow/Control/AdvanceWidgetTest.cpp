// The advanced tab: which controls show for the selected senders' abilities,
// the switches' mixed state, the page width by column, the low-latency tip,
// what each switch, radio and button sends or opens, the re-discovery after
// a fibre-output change, the plain factory reset, and the work mode dialog.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>

#include "AdvanceWidget.h"
#include "ColorAndBrightDlg.h"
#include "ColorSpaceDlg.h"
#include "ConfigData.h"
#include "ControlFixture.h"
#include "CustomLabel.h"
#include "DialogFeedstage.h"
#include "EdidSetDlg.h"
#include "FiberWorkModeDlg.h"
#include "FiberWorkModeLorvenneProDlg.h"
#include "OperationModeDlg.h"
#include "PartRestoreFactoryDlg.h"
#include "PeakBrightnessDlg.h"
#include "TipWidget.h"
#include "VSyncMultiFreqDlg.h"
#include "VirtualPixDlg.h"

using namespace controltest;

namespace {

QString Range(ICustomProgressbar* bar) {
    const SProgressWatcherEx2* w = bar ? bar->GetProgressWatcher() : nullptr;
    return w ? QString("%1-%2").arg(w->rangeBegin).arg(w->rangeEnd) : QString("none");
}

// The sender logic with the advanced page's requests recorded.
class CAdvSenderLogic : public CFakeSenderLogic {
public:
    QMap<int, int> fibres;
    QSet<QString> loopPorts;  // "sender,port"
    QMap<int, uint32_t> lowDelayWidth;
    QMap<int, uint8_t> deviceMode;
    QSet<int> partReset;
    QList<unsigned> duplicates;

    uint32_t SetBetterGrayEnable(int* t, int n, bool on, bool save) override {
        return Log("SetBetterGrayEnable", t, n, on, save);
    }
    uint32_t SetLowLatency(int* t, int n, bool on, bool save) override {
        return Log("SetLowLatency", t, n, on, save);
    }
    uint32_t SetLowLatencyBoard(int* t, int n, uint8_t board, bool save) override {
        return Log("SetLowLatencyBoard", t, n, board, save);
    }
    uint32_t SetGostravinChange(int* t, int n, uint8_t on, bool save) override {
        return Log("SetGostravinChange", t, n, on, save);
    }
    uint32_t SetFiberOutput(int* t, int n, bool on, bool save) override {
        return Log("SetFiberOutput", t, n, on, save);
    }
    uint32_t SetSyncSource(int* t, int n, bool on, bool save) override {
        return Log("SetSyncSource", t, n, on, save);
    }
    uint32_t SetSignalAbnormal(int* t, int n, bool on, bool save) override {
        return Log("SetSignalAbnormal", t, n, on, save);
    }
    uint32_t SetSplitNetPort(int* t, int n, uint8_t value, bool save) override {
        return Log("SetSplitNetPort", t, n, value, save);
    }
    uint32_t DetectSpecialSenderInfo(int i, EnPrcVDetectFlag flag, int extra, ...) override {
        calls << QString("DetectSpecialSenderInfo(%1,%2,%3)").arg(i).arg(int(flag)).arg(extra);
        return 0;
    }
    uint32_t DeviceSetDiscovery(ICustomProgressbar* bar, unsigned int* out, int& n) override {
        calls << QString("DeviceSetDiscovery(%1)").arg(bar ? Range(bar) : "null");
        n = 0;
        for (unsigned ip : duplicates) out[n++] = ip;
        return 0;
    }
    // The bar shown meanwhile, for a detection that is given none.
    std::function<QString()> stamp;
    uint32_t DetectAllSender(ICustomProgressbar* bar, bool clear) override {
        calls << QString("DetectAllSender(%1,%2)").arg(bar ? Range(bar) : "null").arg(clear) +
                     (stamp ? stamp() : QString());
        return detectResult;
    }
    bool IsSupportPartRefactory(int i) override { return partReset.contains(i); }
    int GetFiberCount(int i) override { return fibres.value(i); }
    bool IsOpticalFiberSupportVideoLoop(int i, int port) override {
        calls << QString("IsOpticalFiberSupportVideoLoop(%1,%2)").arg(i).arg(port);
        return loopPorts.contains(QString("%1,%2").arg(i).arg(port));
    }
    uint32_t GetLowDelayWidth(int i) override { return lowDelayWidth.value(i); }
    uint8_t GetDeviceMode(unsigned int i) override { return deviceMode.value(int(i)); }
    // Whether automatic detection was paused during each reset.
    QList<bool> stopDuringReset;
    // Each reset's dialog: its text, whether it has a parent, whether its
    // watcher's owner is owner.
    QStringList resetBars;
    const void* owner = nullptr;
    uint32_t RestoreFactory(int* t, int n, SRestoreFactoryInfo& info,
                            ICustomProgressbar* bar) override {
        stopDuringReset << GetRuntimeData()->GetStopAutoDetect();
        if (auto* dialog = dynamic_cast<CCustomProgressbar*>(bar))
            resetBars << QString("%1|%2|%3")
                             .arg(dialog->labelText())
                             .arg(dialog->parentWidget() != nullptr)
                             .arg(owner && dialog->GetProgressWatcher()->pOwner == owner);
        return CFakeSenderLogic::RestoreFactory(t, n, info, bar);
    }

private:
    uint32_t Log(const char* name, int* t, int n, int value, bool save) {
        calls << QString("%1(%2,%3,%4)").arg(name, Targets(t, n)).arg(value).arg(save);
        return 0;
    }
};

class CAdvReceiverLogic : public CFakeReceiverLogic {
public:
    explicit CAdvReceiverLogic(SCallLog& log) : CFakeReceiverLogic(log), m_log(log) {}
    void RemoveAllRcv() override { m_log.Add("RemoveAllRcv"); }
    void DeleteAllRcvInfo() override { m_log.Add("DeleteAllRcvInfo"); }

private:
    SCallLog& m_log;
};

// The EDID dialog's video-source face: the input code it was opened for.
class CEdidFace : public IDialogFeedstage {
public:
    QList<int> codes;
    float GetAllInputMaxRate(int) override { return 0.f; }
    bool IsMustBeTmodeByOutput(int, unsigned&) override { return false; }
    bool GetEdidLimitInfo(int, int code, CSenderEdidLimitData*) override {
        codes << code;
        return false;
    }
    QString GetInputSignalTypeString(int, const SSignalPosInfo&, bool) override { return "In"; }
    bool GetInputSignalEDIDInfo(int, const SSignalPosInfo&, SHwEdidInfo&) override { return false; }
    int GetVideoEdidErrorInfo(int, int, int, QString&) override { return 0; }
    uint32_t SetEdidInfo(int, int, const SHwEdidInfo&) override { return 1; }
    uint32_t SetNewSenderCutToValid(int, bool) override { return 0; }
    bool CheckSuccessOldSenderSetEdid(int, int, int, bool&) override { return false; }
};

// English for the few texts the cases look for, whatever the context.
class CEnglish : public QTranslator {
public:
    QString translate(const char*, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QString s = QString::fromUtf8(source);
        if (s == "存在重复的IP地址") return "Duplicated IP addresses";
        if (s == "探测到不同类型主控的接收卡。") return "Cards of mixed controllers.";
        if (s == "保存失败。") return "Save failed.";
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// The optical ports the fibre work mode dialog read its loop-out inputs for.
class CLoopFeedstageLogic : public CFakeFeedstageLogic {
public:
    QList<int> ports;
    uint32_t GetFiberVideoLoopSelectSignals(int, int port, std::vector<SSignalPosInfo>&) override {
        ports << port;
        return 0;
    }
};

class AdvancedPage : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        control::g_pSenderLogic = &adv;
        control::g_pReceiverLogic = &advRcv;
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            stopDuringBox << GetRuntimeData()->GetStopAutoDetect();
            box->Answer(box->IsQuestion() ? answer : CMB_Ok);
        });
        control::SetPauseHook([this](int ms) { pauses << ms; });
        control::SetTimerHook([this](QTimer*, int ms) { timerStarts << ms; });
        control::SetDialogRunner([this](QDialog* d) {
            opened << d->metaObject()->className();
            return dialogAnswer;
        });
        rcvLog.stamp = nullptr;
    }
    void TearDown() override {
        widget.reset();
        control::SetTimerHook(nullptr);
        SetDialogFeedstage(nullptr);
        if (english) QCoreApplication::removeTranslator(english.get());
        CControlFixture::TearDown();
    }
    // n senders of the project, all online, of the given type and abilities.
    void Senders(int n, uint32_t type, const QSet<QString>& flags) {
        for (int i = 0; i < n; ++i) {
            AddSender();
            adv.At(i).type = type;
            adv.At(i).flags = flags;
        }
        MakeTree();
    }
    CSender* S(int i) { return Project().GetSender(i); }
    CAdvanceWidget* Page() {
        widget = std::make_unique<CAdvanceWidget>(parent.get());
        // The tree's own refreshes of the selection are not the page's.
        QApplication::processEvents();
        host.refreshes.clear();
        return widget.get();
    }
    QList<int> Shown(const QList<QWidget*>& controls) const {
        QList<int> out;
        for (int i = 0; i < controls.size(); ++i)
            if (controls[i]->isVisibleTo(widget.get())) out << i;
        return out;
    }
    QList<int> ShownSwitches() const {
        QList<QWidget*> c;
        for (int i = 0; i < CAdvanceWidget::kSwitchCount; ++i) c << widget->Switch(i);
        return Shown(c);
    }
    QList<int> ShownButtons() const {
        QList<QWidget*> c;
        for (int i = 0; i < CAdvanceWidget::kButtonCount; ++i) c << widget->Button(i);
        return Shown(c);
    }
    QList<int> ShownBoards() const {
        QList<QWidget*> c;
        for (int i = 0; i < CAdvanceWidget::kBoardCount; ++i) c << widget->BoardRadio(i);
        return Shown(c);
    }
    QList<int> ShownSplits() const {
        QList<QWidget*> c;
        for (int i = 0; i < CAdvanceWidget::kSplitCount; ++i) c << widget->SplitRadio(i);
        return Shown(c);
    }
    // The sends: every call but the reads the page makes on its way.
    QStringList Sends() const {
        QStringList out;
        for (const QString& c : adv.calls)
            if (!c.startsWith("IsOptical")) out << c;
        return out;
    }
    void English() {
        english = std::make_unique<CEnglish>();
        QCoreApplication::installTranslator(english.get());
    }

    CAdvSenderLogic adv;
    CAdvReceiverLogic advRcv{rcvLog};
    std::unique_ptr<CAdvanceWidget> widget;
    std::unique_ptr<CEnglish> english;
    StandardButton answer = CMB_Yes;
    QList<bool> stopDuringBox;
    QList<int> pauses;
    QList<int> timerStarts;
    QStringList opened;
    int dialogAnswer = 0;
};

// One online sender with the abilities a Z-family sender reports: the split
// radios, the switches and buttons of its abilities, the plain reset.
TEST_F(AdvancedPage, AbilitiesOfTheSelectedSenderDecideTheShownControls) {
    Senders(1, 50,
            {"IsSupportSplitNetPort", "IsSupportBetterGray", "IsSupportZeroLatency",
             "IsSupportGostravinchange", "IsSupportSyncSource", "IsSupportInputAudio",
             "IsSupportControlSetEDID", "IsSupportNetControl", "IsSupportColorSpace",
             "IsSupportWorkMode", "IsSupportSignalAbnormal"});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    page->RefreshWindow();
    EXPECT_TRUE(page->SplitLabel()->isVisibleTo(page));
    EXPECT_EQ(ShownSplits(), (QList<int>{0, 1, 2}));
    EXPECT_FALSE(page->BoardLabel()->isVisibleTo(page));
    EXPECT_TRUE(ShownBoards().isEmpty());
    EXPECT_TRUE(page->Separator(0)->isVisibleTo(page));
    EXPECT_TRUE(page->Separator(1)->isVisibleTo(page));
    // The signal-abnormal switch never shows; low latency needs its own ability.
    EXPECT_EQ(ShownSwitches(), (QList<int>{0, 2, 3, 5}));
    // Audio, EDID, IP, colour space, factory reset (one online sender), work mode.
    EXPECT_EQ(ShownButtons(), (QList<int>{0, 1, 3, 6, 10, 11}));
    EXPECT_EQ(page->width(), 780);
    EXPECT_FALSE(page->Tip()->isVisibleTo(page));
}

TEST_F(AdvancedPage, BoardRadiosFollowTheSubBoardCountAndTheEdidButtonGivesWayToTheVideoPanel) {
    Senders(1, 50,
            {"IsSupportLowLatencyBoard", "IsSupportLowLatency", "IsSupportControlSetEDID",
             "IsSupportControlShowVideo", "IsSupportFiberWorkMode", "IsSupportLongFrame",
             "IsSupportVSyncDelay", "IsSupportScreenColorAndBrt", "IsSupportVirtualPix",
             "IsSupportSharpenAdjust", "IsSupportVSyncMultiFreq", "IsSupportOpticFibere"});
    adv.subBoards[0] = {7, 9};
    S(0)->SetLowLatencyBoard(121);
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    page->RefreshWindow();
    EXPECT_FALSE(page->SplitLabel()->isVisibleTo(page));
    EXPECT_TRUE(ShownSplits().isEmpty());
    EXPECT_TRUE(page->BoardLabel()->isVisibleTo(page));
    EXPECT_EQ(ShownBoards(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(page->BoardRadio(0)->text(), "关闭");
    EXPECT_EQ(page->BoardRadio(2)->text(), "3IN1-2");
    // Board value 121 is the sender's second sub-board.
    EXPECT_TRUE(page->BoardRadio(2)->isChecked());
    // A sender with a low-latency board does not get the plain switch.
    EXPECT_EQ(ShownSwitches(), (QList<int>{4}));
    EXPECT_EQ(ShownButtons(), (QList<int>{2, 4, 5, 7, 8, 9, 10, 12}));
    // Any other board value checks "off".
    S(0)->SetLowLatencyBoard(7);
    page->RefreshWindow();
    EXPECT_TRUE(page->BoardRadio(0)->isChecked());
    // The ends: 120 and 123 are sub-boards 0 and 3; 119 and 124 are none.
    const struct { int value, radio; } ends[] = {{120, 1}, {123, 4}, {124, 0}, {119, 0}};
    for (const auto& k : ends) {
        S(0)->SetLowLatencyBoard(k.value);
        page->RefreshWindow();
        EXPECT_TRUE(page->BoardRadio(k.radio)->isChecked()) << k.value;
    }
}

TEST_F(AdvancedPage, SplitRadioFollowsTheSenderAndAValueAboveTwoChecksNone) {
    Senders(1, 50, {"IsSupportSplitNetPort"});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    S(0)->SetNetPortConfig(2);
    page->RefreshWindow();
    EXPECT_TRUE(page->SplitRadio(2)->isChecked());
    S(0)->SetNetPortConfig(3);
    page->RefreshWindow();
    for (int i = 0; i < CAdvanceWidget::kSplitCount; ++i)
        EXPECT_FALSE(page->SplitRadio(i)->isChecked()) << i;
}

// Low latency on, off, on over three senders: the switch is mixed; with the
// odd one offline it shows the other two's state.
TEST_F(AdvancedPage, SwitchIsPartiallyCheckedWhenTheOnlineSendersDisagree) {
    Senders(3, 50, {"IsSupportLowLatency"});
    S(0)->SetLowLatency(true);
    S(1)->SetLowLatency(false);
    S(2)->SetLowLatency(true);
    SelectSenders({0, 1, 2});
    CAdvanceWidget* page = Page();
    page->RefreshWindow();
    EXPECT_TRUE(page->Switch(1)->isVisibleTo(page));
    EXPECT_EQ(page->Switch(1)->checkState(), Qt::PartiallyChecked);
    adv.At(1).online = false;
    page->RefreshWindow();
    EXPECT_EQ(page->Switch(1)->checkState(), Qt::Checked);
    S(2)->SetLowLatency(false);
    adv.At(1).online = true;
    S(1)->SetLowLatency(false);
    S(0)->SetLowLatency(false);
    page->RefreshWindow();
    EXPECT_EQ(page->Switch(1)->checkState(), Qt::Unchecked);
    // A click on a mixed switch turns it on and sends on.
    S(0)->SetLowLatency(true);
    page->RefreshWindow();
    ASSERT_EQ(page->Switch(1)->checkState(), Qt::PartiallyChecked);
    page->Switch(1)->click();
    EXPECT_EQ(page->Switch(1)->checkState(), Qt::Checked);
    EXPECT_EQ(adv.calls.filter("SetLowLatency").value(0), "SetLowLatency([0,1,2],1,1)");
    page->Switch(1)->click();
    EXPECT_EQ(page->Switch(1)->checkState(), Qt::Unchecked);
}

TEST_F(AdvancedPage, WidthFollowsTheShownColumns) {
    struct SCase {
        QSet<QString> flags;
        int width;
    } cases[] = {
        {{"IsSupportSplitNetPort", "IsSupportBetterGray"}, 780},
        {{"IsSupportBetterGray"}, 600},
        {{}, 480},
        // Only the first column: the width the page had.
        {{"IsSupportSplitNetPort"}, 480},
    };
    Senders(1, 50, {});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    EXPECT_EQ(page->width(), 600);
    for (const SCase& c : cases) {
        adv.At(0).flags = c.flags;
        page->RefreshWindow();
        EXPECT_EQ(page->width(), c.width) << c.width;
    }
    // From 780, only the first column keeps 780.
    adv.At(0).flags = {"IsSupportSplitNetPort", "IsSupportBetterGray"};
    page->RefreshWindow();
    adv.At(0).flags = {"IsSupportSplitNetPort"};
    page->RefreshWindow();
    EXPECT_EQ(page->width(), 780);
    EXPECT_TRUE(page->IsFirstColumnShown());
    EXPECT_FALSE(page->IsSecondColumnShown());
}

// Nothing online: the controls keep what the last refresh showed.
TEST_F(AdvancedPage, RefreshWithoutAnOnlineSenderLeavesTheControls) {
    Senders(1, 50, {"IsSupportBetterGray", "IsSupportInputAudio"});
    S(0)->SetBetterGray(true);
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    page->RefreshWindow();
    adv.At(0).online = false;
    adv.At(0).flags.clear();
    S(0)->SetBetterGray(false);
    page->RefreshWindow();
    EXPECT_EQ(ShownSwitches(), QList<int>{0});
    EXPECT_TRUE(page->Switch(0)->isChecked());
    EXPECT_EQ(ShownButtons(), (QList<int>{0, 10}));
}

TEST_F(AdvancedPage, LockedPageDisablesEveryControl) {
    Senders(1, 50, {"IsSupportBetterGray", "IsSupportInputAudio", "IsSupportSplitNetPort"});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, true);
    page->RefreshWindow();
    EXPECT_FALSE(page->Switch(0)->isEnabled());
    EXPECT_FALSE(page->Button(0)->isEnabled());
    EXPECT_FALSE(page->SplitRadio(0)->isEnabled());
    EXPECT_TRUE(page->Switch(0)->isVisibleTo(page));
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, false);
    page->RefreshWindow();
    EXPECT_TRUE(page->Switch(0)->isEnabled());
    EXPECT_TRUE(page->Button(0)->isEnabled());
}

TEST_F(AdvancedPage, FibreModeButtonIsNamedAfterTheProcessor) {
    Senders(1, 0x20017, {"IsSupportFiberWorkMode"});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    page->RefreshWindow();
    EXPECT_EQ(page->Button(12)->text(), "光口2工作模式...");
    adv.At(0).type = 0x2001C;
    page->RefreshWindow();
    EXPECT_EQ(page->Button(12)->text(), "光口3、4工作模式...");
    // Any other model keeps the last text.
    adv.At(0).type = 50;
    page->RefreshWindow();
    EXPECT_EQ(page->Button(12)->text(), "光口3、4工作模式...");
}

// Building and refreshing the page only reads: no request reaches a sender.
TEST_F(AdvancedPage, OpeningAndRefreshingThePageSendsNothing) {
    Senders(2, 50,
            {"IsSupportSplitNetPort", "IsSupportBetterGray", "IsSupportLowLatency",
             "IsSupportZeroLatency", "IsSupportOpticFibere", "IsSupportSyncSource"});
    S(0)->SetBetterGray(true);
    S(0)->SetFiberout(true);
    S(0)->SetNetPortConfig(1);
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    page->RefreshWindow();
    page->RefreshWindow();
    EXPECT_TRUE(page->SplitRadio(1)->isChecked());
    EXPECT_TRUE(Sends().isEmpty()) << Sends().join(" ").toStdString();
    EXPECT_TRUE(feedstage.calls.filter("Set").isEmpty());
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(AdvancedPage, TipListsTheLowLatencyConditionsWithTheSendersWidth) {
    Senders(1, 35, {"IsSupportLowLatency"});
    adv.lowDelayWidth[0] = 1920;
    GetConfigData()->SetLanguage(enLanguageChinese);
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    S(0)->SetLowLatency(true);
    page->RefreshWindow();
    ASSERT_TRUE(page->Tip()->isVisibleTo(page));
    EXPECT_EQ(page->Tip()->Text(),
              "低延迟生效条件:\n-单窗口。\n-不开启裁剪/缩放。\n-输出口控制区域的宽不超过1920。");
    // Another language ends the entries with the Latin full stop.
    GetConfigData()->SetLanguage(enLanguageEnglish);
    adv.lowDelayWidth[0] = 3840;
    page->RefreshWindow();
    EXPECT_EQ(page->Tip()->Text(),
              "低延迟生效条件:\n-单窗口.\n-不开启裁剪/缩放.\n-输出口控制区域的宽不超过3840.");
    // Off: no tip.
    S(0)->SetLowLatency(false);
    page->RefreshWindow();
    EXPECT_FALSE(page->Tip()->isVisibleTo(page));
    // Switched on by a click on a Verrandel PRO: the tip shows at once.
    page->Switch(1)->click();
    EXPECT_TRUE(page->Tip()->isVisibleTo(page));
    page->Switch(1)->click();
    EXPECT_FALSE(page->Tip()->isVisibleTo(page));
    // Low latency on another model: no tip.
    adv.At(0).type = 21;
    S(0)->SetLowLatency(true);
    page->RefreshWindow();
    ASSERT_TRUE(page->Switch(1)->isChecked());
    EXPECT_FALSE(page->Tip()->isVisibleTo(page));
}

// The picture: the tip box is a dark rounded fill on the page's panel, under
// the switches column; the page is as wide as its columns ask.
TEST_F(AdvancedPage, GrabShowsTheTipBoxAsADarkRoundedFill) {
    Senders(1, 35, {"IsSupportLowLatency", "IsSupportInputAudio"});
    adv.lowDelayWidth[0] = 1920;
    S(0)->SetLowLatency(true);
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    page->RefreshWindow();
    parent->show();
    QApplication::processEvents();
    const QImage image = page->grab().toImage();
    EXPECT_EQ(image.width(), 600);
    const QRect tip(page->Tip()->mapTo(page, QPoint(0, 0)), page->Tip()->size());
    ASSERT_TRUE(tip.isValid());
    const QRect sw(page->Switch(1)->mapTo(page, QPoint(0, 0)), page->Switch(1)->size());
    EXPECT_GT(tip.top(), sw.bottom()) << "below the switch";
    auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    // The panel's own colour right of the box, and the corner outside the rounding.
    EXPECT_EQ(at(tip.right() + 3, tip.center().y()), QColor(40, 40, 40));
    EXPECT_EQ(at(tip.left(), tip.top()), QColor(40, 40, 40));
    EXPECT_EQ(at(tip.left(), tip.bottom()), QColor(40, 40, 40));
    // The fill along the bottom edge, inside the rounding, below the text.
    int fill = 0;
    for (int x = tip.left() + 8; x < tip.right() - 8; ++x)
        fill += at(x, tip.bottom() - 2) == QColor(60, 60, 60);
    EXPECT_EQ(fill, tip.width() - 16 - 1);
    // Some white text inside the box.
    int white = 0;
    for (int y = tip.top(); y <= tip.bottom(); ++y)
        for (int x = tip.left(); x <= tip.right(); ++x) white += at(x, y).lightness() > 200;
    EXPECT_GT(white, 20);
}

// Each switch's request, to the selected senders, and to all senders (null
// array, -1) with the all-processors node.
TEST_F(AdvancedPage, SwitchClickSendsItsRequestToTheTargets) {
    const char* expected[] = {
        "SetBetterGrayEnable(%1,1,1)", "SetLowLatency(%1,1,1)",  "SetLowLatency(%1,1,1)",
        "SetGostravinChange(%1,1,0)",  "SetFiberOutput(%1,1,1)", "SetSyncSource(%1,1,1)",
        "SetSignalAbnormal(%1,1,1)",
    };
    Senders(2, 50, {});
    CAdvanceWidget* page = Page();
    for (const QString& targets : {QString("[0,1]"), QString("all")}) {
        if (targets == "all")
            Select({Node(EnAllProcessorNode, 0)});
        else
            SelectSenders({0, 1});
        for (int p = 0; p < 7; ++p) {
            adv.calls.clear();
            page->DealCheckBox(p, true);
            ASSERT_FALSE(adv.calls.isEmpty()) << p;
            EXPECT_EQ(adv.calls.first(), QString(expected[p]).arg(targets)) << p;
        }
    }
    adv.calls.clear();
    SelectSenders({1});
    page->DealCheckBox(0, false);
    EXPECT_EQ(adv.calls, QStringList{"SetBetterGrayEnable([1],0,1)"});
}

// The limited-to-full switch on an input node: read and sent for the
// selected input of the first online sender.
TEST_F(AdvancedPage, RangeSwitchActsOnTheSelectedInput) {
    adv.processorV = true;
    Senders(1, 0x20017, {"IsSupportReduceToFull"});
    SFakeInput in;
    in.pos = {1, 3, 0, 2, 4};
    in.type = "HDMI";
    feedstage.inputs[0] << in;
    feedstage.inputRange = true;
    GetRuntimeData()->SetControlHasSignalNode(true);
    tree->RefreshWindow();
    Select({Node(EnSignalNode, 0)});
    CAdvanceWidget* page = Page();
    page->RefreshWindow();
    EXPECT_TRUE(page->Switch(7)->isVisibleTo(page));
    EXPECT_TRUE(page->Switch(7)->isChecked());
    EXPECT_TRUE(feedstage.calls.contains("GetInputRange(0,1,4,2)"));
    page->Switch(7)->click();
    EXPECT_TRUE(feedstage.calls.contains("SetInputRange(0,1,4,2,0)"))
        << feedstage.calls.join(" ").toStdString();
}

// On an Ulvestra with signal low delay the screen-group information is read
// again once, 300 ms after the change; a click while waiting adds nothing.
TEST_F(AdvancedPage, LowLatencyOnAnUlvestraReadsTheScreenGroupsAgainOnce) {
    Senders(2, 0x20009, {"IsSupportSignalLowDelay"});
    Project().SetCurrentSender(1);
    SelectSenders({1});
    CAdvanceWidget* page = Page();
    EXPECT_EQ(page->RedetectTimer()->interval(), 300);
    EXPECT_FALSE(page->RedetectTimer()->isSingleShot());
    page->DealCheckBox(1, true);
    page->DealCheckBox(2, false);
    EXPECT_EQ(timerStarts, QList<int>{300});
    EXPECT_TRUE(page->RedetectTimer()->isActive());
    EXPECT_TRUE(adv.calls.filter("DetectSpecial").isEmpty());
    control::FireTimer(page->RedetectTimer());
    EXPECT_EQ(adv.calls.filter("DetectSpecial"), QStringList{"DetectSpecialSenderInfo(1,13,0)"});
    EXPECT_FALSE(page->RedetectTimer()->isActive());
    control::FireTimer(page->RedetectTimer());
    EXPECT_EQ(adv.calls.filter("DetectSpecial").size(), 1);
    // Without signal low delay nothing is read again.
    adv.At(1).flags.clear();
    page->DealCheckBox(1, true);
    EXPECT_EQ(timerStarts.size(), 1);
}

// A Rostavel Pro reads its screen groups again like an Ulvestra; another
// processor with signal low delay does not.
TEST_F(AdvancedPage, LowLatencyReadsAgainOnlyOnTheTwoModelsThatNeedIt) {
    const struct {
        uint32_t type;
        bool again;
    } models[] = {{0x2000A, true}, {0x20013, false}, {0x20017, false}};
    for (const auto& m : models) {
        SCOPED_TRACE(QString::number(m.type, 16).toStdString());
        Senders(1, m.type, {"IsSupportSignalLowDelay"});
        SelectSenders({0});
        CAdvanceWidget* page = Page();
        timerStarts.clear();
        page->DealCheckBox(1, true);
        EXPECT_EQ(timerStarts, m.again ? QList<int>{300} : QList<int>{});
        EXPECT_EQ(page->RedetectTimer()->isActive(), m.again);
        page->RedetectTimer()->stop();
    }
}

// Fibre output: the device set is found again under a progress dialog, the
// senders and the receivers detected, duplicates and mixed cards told.
TEST_F(AdvancedPage, FibreOutputChangeRediscoversTheDevices) {
    Senders(1, 50, {"IsSupportOpticFibere"});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    QPointer<CCustomProgressbar> bar;
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar* b) { bar = b; });
    rcvLog.stamp = [&] { return bar ? "@" + Range(bar) : QString(); };
    adv.stamp = rcvLog.stamp;
    adv.duplicates = {0x0A00A8C0u, 0x0B00A8C0u};
    adv.detectResult = 0xE083122A;
    English();
    page->DealCheckBox(4, true);
    CCustomProgressbar::SetCreateHook(nullptr);
    adv.stamp = nullptr;
    EXPECT_EQ(adv.calls, (QStringList{"SetFiberOutput([0],1,1)", "DeviceSetDiscovery(null)",
                                      "DetectAllSender(null,1)@31-50"}));
    EXPECT_EQ(rcvLog.calls, (QStringList{"DetectPortReceiver(-1,-1,bar)@51-98", "RemoveAllRcv",
                                         "DeleteAllRcvInfo"}));
    EXPECT_EQ(pauses, (QList<int>{15, 15, 1}));
    EXPECT_TRUE(GetRuntimeData()->GetChangeDeviceSet());
    // Translated texts, never the keys.
    EXPECT_EQ(boxes, (QStringList{"Duplicated IP addresses:192.168.0.10,192.168.0.11",
                                  "Cards of mixed controllers."}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x1});
    EXPECT_FALSE(host.refreshes[0].relayed);

    // Specified addresses: the discovery moves the bar; a good detection
    // keeps the receivers and tells nothing.
    GetConfigData()->SetDetectStrategy(EnHwDetectStrategy(2));
    adv.calls.clear();
    rcvLog.calls.clear();
    boxes.clear();
    adv.duplicates.clear();
    adv.detectResult = 0;
    page->DealCheckBox(4, false);
    EXPECT_EQ(adv.calls.value(1), "DeviceSetDiscovery(5-30)");
    EXPECT_EQ(rcvLog.calls.size(), 1);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(AdvancedPage, UntranslatedProgramShowsTheChineseTextsOfTheKeys) {
    Senders(1, 50, {});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    adv.duplicates = {0x0100000Au};
    adv.detectResult = 0xE083122A;
    page->DealCheckBox(4, true);
    EXPECT_EQ(boxes, (QStringList{"存在重复的IP地址:10.0.0.1", "探测到不同类型主控的接收卡。"}));
}

// The program's own English file holds the page's texts of the keys.
TEST_F(AdvancedPage, EnglishFileOfTheProgramTranslatesTheKeyMessages) {
    QTranslator file;
    ASSERT_TRUE(file.load("Fenx_en", QCoreApplication::applicationDirPath() + "/Language"));
    QCoreApplication::installTranslator(&file);
    Senders(1, 50, {});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    adv.duplicates = {0x0100000Au};
    adv.detectResult = 0xE083122A;
    page->DealCheckBox(4, true);
    QCoreApplication::removeTranslator(&file);
    EXPECT_EQ(boxes, (QStringList{"Duplicated IP addresses:10.0.0.1",
                                  "Receiving cards of different sender types were detected."}));
}

TEST_F(AdvancedPage, RadioClickSendsTheSplitOrTheBoard) {
    Senders(2, 50, {"IsSupportLowLatencyBoard"});
    adv.subBoards[0] = {0x31, 0x42};
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    page->RefreshWindow();
    page->BoardRadio(2)->click();
    page->BoardRadio(0)->click();
    EXPECT_EQ(adv.calls,
              (QStringList{"SetLowLatencyBoard([0],66,1)", "SetLowLatencyBoard([0],0,1)"}));
    // While the split radios show, every radio counts as a split choice.
    adv.calls.clear();
    adv.At(0).flags << "IsSupportSplitNetPort";
    page->RefreshWindow();
    page->SplitRadio(2)->click();
    page->DealRadioButton(1);
    EXPECT_EQ(adv.calls, (QStringList{"SetSplitNetPort([0],2,0)", "SetSplitNetPort([0],1,0)"}));
    // Two senders online: neither group applies, nothing is sent.
    adv.calls.clear();
    SelectSenders({0, 1});
    page->DealRadioButton(1);
    EXPECT_TRUE(adv.calls.isEmpty());
}

// Factory reset answered No: nothing sent, automatic detection resumes.
TEST_F(AdvancedPage, FactoryResetAnsweredNoSendsNothingAndResumesDetection) {
    Senders(1, 50, {});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    for (auto a : {CMB_No, CMB_Cancel}) {
        answer = a;
        boxes.clear();
        stopDuringBox.clear();
        page->DealButton(10);
        EXPECT_EQ(boxes, QStringList{"设备将恢复出厂设置，是否继续？"});
        EXPECT_EQ(stopDuringBox, QList<bool>{true});
        EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
        EXPECT_TRUE(adv.calls.isEmpty()) << adv.calls.join(" ").toStdString();
        EXPECT_TRUE(host.refreshes.isEmpty());
    }
}

TEST_F(AdvancedPage, FactoryResetReportsItsResultAndRefreshesEverything) {
    struct SCase {
        uint32_t result;
        QStringList boxes;
    } cases[] = {
        {0, {"设备将恢复出厂设置，是否继续？", "恢复出厂设置成功。"}},
        {0xE0831222, {"设备将恢复出厂设置，是否继续？", "不存在主控。"}},
        {0x80000008, {"设备将恢复出厂设置，是否继续？", "该功能不支持当前类型的主控。"}},
        // Any other result is told in words, with no code in it.
        {0x80000001, {"设备将恢复出厂设置，是否继续？", "恢复出厂设置失败。"}},
    };
    Senders(2, 50, {});
    SelectSenders({0, 1});
    CAdvanceWidget* page = Page();
    for (const SCase& c : cases) {
        adv.restoreResult = c.result;
        adv.calls.clear();
        boxes.clear();
        stopDuringBox.clear();
        host.refreshes.clear();
        page->DealButton(10);
        // With the progress dialog's watcher.
        EXPECT_EQ(adv.calls, QStringList{"RestoreFactory([0,1],0000,1-100)"}) << c.result;
        EXPECT_EQ(boxes, c.boxes) << c.result;
        // Detection is paused from the question to the end of the reset.
        EXPECT_EQ(stopDuringBox.value(0), true);
        EXPECT_EQ(adv.stopDuringReset, QList<bool>{true});
        adv.stopDuringReset.clear();
        EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
        ASSERT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
        EXPECT_TRUE(host.refreshes[0].relayed);
        EXPECT_FALSE(host.refreshes[0].partial);
    }
    // The all-processors node: all senders.
    adv.calls.clear();
    Select({Node(EnAllProcessorNode, 0)});
    page->DealButton(10);
    EXPECT_EQ(adv.calls.value(0).left(19), "RestoreFactory(all,");
}

// In the program's English the failure reads as words too, with no code.
TEST_F(AdvancedPage, FactoryResetFailureInEnglishIsWords) {
    QTranslator file;
    ASSERT_TRUE(file.load("Fenx_en", QCoreApplication::applicationDirPath() + "/Language"));
    QCoreApplication::installTranslator(&file);
    Senders(1, 50, {});
    SelectSenders({0});
    adv.restoreResult = 0xE0830034;
    Page()->DealButton(10);
    QCoreApplication::removeTranslator(&file);
    EXPECT_EQ(boxes.value(1), "Restoring factory settings failed.");
}

TEST_F(AdvancedPage, EdidButtonTellsWhenNoSenderIsOnlineAndOtherwiseOpensForTheSignalKind) {
    CEdidFace face;
    SetDialogFeedstage(&face);
    Senders(1, 12, {});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    adv.At(0).online = false;
    page->DealButton(1);
    EXPECT_EQ(boxes, QStringList{"当前选择的主控不在线。"});
    EXPECT_TRUE(opened.isEmpty());

    adv.At(0).online = true;
    struct SCase {
        int reported;  // -1: the logic leaves the preset
        uint32_t type;
        int kind;
    } cases[] = {{16, 50, 16}, {1, 12, 1}, {-1, 12, 16}, {-1, 21, 16},
                 {-1, 50, 1},  {7, 8, 16}, {-1, 18, 16}, {-1, 22, 16}};
    for (const SCase& c : cases) {
        face.codes.clear();
        feedstage.videoInterface.remove(0);
        if (c.reported >= 0) feedstage.videoInterface[0] = c.reported;
        adv.At(0).type = c.type;
        page->DealButton(1);
        EXPECT_EQ(face.codes, QList<int>{c.kind}) << c.reported << " " << c.type;
    }
    EXPECT_EQ(opened.size(), 8);
    EXPECT_EQ(opened.value(0), "CEdidSetDlg");
    // Cancelled: nothing else.
    EXPECT_TRUE(host.refreshes.isEmpty());
    // Accepted without a successful setting: main view refresh, detection again.
    dialogAnswer = QDialog::Accepted;
    adv.calls.clear();
    page->DealButton(1);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4000});
    EXPECT_TRUE(host.refreshes[0].relayed);
    EXPECT_EQ(adv.calls, QStringList{"DetectAllSender(null,1)"});
}

TEST_F(AdvancedPage, ButtonsOpenTheirDialogs) {
    Senders(1, 50, {});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    for (int b : {5, 6, 7, 8, 9}) page->DealButton(b);
    EXPECT_EQ(opened, (QStringList{"CColorAndBrightDlg", "CColorSpaceDlg", "CVSyncMultiFreqDlg",
                                   "CVirtualPixDlg", "CPeakBrightnessDlg"}));
    EXPECT_TRUE(host.refreshes.isEmpty());
    opened.clear();
    dialogAnswer = 0;
    page->DealButton(11);
    EXPECT_EQ(opened, QStringList{"COperationModeDlg"});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
    EXPECT_TRUE(host.refreshes[0].relayed);
}

TEST_F(AdvancedPage, AudioAndPacketLengthButtonsOpenTheirDialogs) {
    Senders(1, 50, {});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    page->DealButton(0);
    page->DealButton(2);
    EXPECT_EQ(opened, (QStringList{"CInputAudioDlg", "CSetNetPacketLenDlg"}));
    EXPECT_TRUE(host.refreshes.isEmpty());
}

// The address dialog for the first online sender; accepted, that sender
// becomes the current one and the main view (with a star network also the
// tree) is refreshed.
TEST_F(AdvancedPage, AcceptedAddressMakesTheSenderCurrentAndRefreshes) {
    Senders(3, 50, {});
    adv.At(0).online = false;
    SelectSenders({0, 2});
    CAdvanceWidget* page = Page();
    page->DealButton(3);
    EXPECT_EQ(opened, QStringList{"CSettingIPAddrDlg"});
    EXPECT_EQ(Project().GetCurSenderIndex(), 0);
    EXPECT_TRUE(host.refreshes.isEmpty());
    dialogAnswer = QDialog::Accepted;
    for (bool star : {false, true}) {
        adv.starNet = star;
        host.refreshes.clear();
        Project().SetCurrentSender(1);
        page->DealButton(3);
        EXPECT_EQ(Project().GetCurSenderIndex(), 2);
        ASSERT_EQ(host.Masks(), QList<uint32_t>{star ? 0x14000u : 0x4000u});
        EXPECT_TRUE(host.refreshes[0].relayed);
    }
}

// The delay dialog's values are saved in the sender whatever its answer.
TEST_F(AdvancedPage, VSyncDelaySavesInTheSenderAfterTheDialog) {
    Senders(2, 50, {});
    adv.At(0).online = false;
    SelectSenders({0, 1});
    CAdvanceWidget* page = Page();
    for (int a : {0, 1}) {
        dialogAnswer = a;
        opened.clear();
        adv.calls.clear();
        page->DealButton(4);
        EXPECT_EQ(opened, QStringList{"CVSyncDelayDlg"});
        EXPECT_EQ(adv.calls.filter("SaveParam"), QStringList{"SaveParamToSender(1)"});
    }
}

TEST_F(AdvancedPage, FibreModeOnAYallorinWithoutLoopOutPortsSaysSo) {
    Senders(1, 0x20017, {"IsSupportFiberWorkMode"});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    page->DealButton(12);
    EXPECT_EQ(boxes, QStringList{"未发现支持视频环出的光口。"});
    EXPECT_TRUE(adv.calls.filter("IsOptical").isEmpty());
    // Two fibres, none looping out: all four ports are tried.
    boxes.clear();
    adv.fibres[0] = 2;
    page->DealButton(12);
    EXPECT_EQ(adv.calls.filter("IsOptical").size(), 4);
    EXPECT_EQ(adv.calls.filter("IsOptical").last(), "IsOpticalFiberSupportVideoLoop(0,3)");
    EXPECT_EQ(boxes, QStringList{"未发现支持视频环出的光口。"});
    EXPECT_TRUE(opened.isEmpty());
}

// A sender that resets in parts gets the partial reset dialog, which does
// the rest; cancelled, automatic detection resumes.
TEST_F(AdvancedPage, PartialResetSenderOpensThePartialResetDialog) {
    Senders(2, 50, {});
    adv.partReset = {1};
    SelectSenders({1, 0});
    CAdvanceWidget* page = Page();
    bool stopWhileOpen = false;
    control::SetDialogRunner([&](QDialog* d) {
        opened << d->metaObject()->className();
        stopWhileOpen = GetRuntimeData()->GetStopAutoDetect();
        return 0;
    });
    page->DealButton(10);
    EXPECT_EQ(opened, QStringList{"CPartRestoreFactoryDlg"});
    EXPECT_TRUE(stopWhileOpen);
    EXPECT_FALSE(GetRuntimeData()->GetStopAutoDetect());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(adv.calls.filter("RestoreFactory").isEmpty());
    // The first selected sender decides: with sender 0 first, the question.
    opened.clear();
    answer = CMB_No;
    SelectSenders({0, 1});
    page->DealButton(10);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(boxes, QStringList{"设备将恢复出厂设置，是否继续？"});
    // The all-processors node asks sender 0.
    boxes.clear();
    adv.partReset = {0};
    Select({Node(EnAllProcessorNode, 0)});
    page->DealButton(10);
    EXPECT_EQ(opened, QStringList{"CPartRestoreFactoryDlg"});
}

// A Yallorin opens the work mode dialog of its first loop-out port; any
// other model the Lorvenne Pro's dialog.
TEST_F(AdvancedPage, FibreModeOpensForTheFirstLoopOutPortOrTheLorvenneProDialog) {
    CLoopFeedstageLogic loops;
    control::g_pFeedstageLogic = &loops;
    Senders(1, 0x20017, {"IsSupportFiberWorkMode"});
    adv.fibres[0] = 2;
    adv.loopPorts = {"0,1", "0,3"};
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    page->DealButton(12);
    EXPECT_EQ(opened, QStringList{"CFiberWorkModeDlg"});
    EXPECT_EQ(loops.ports, QList<int>{1});
    EXPECT_EQ(adv.calls.filter("IsOptical").size(), 2);
    EXPECT_TRUE(boxes.isEmpty());
    opened.clear();
    adv.At(0).type = 0x2001C;
    page->DealButton(12);
    EXPECT_EQ(opened, QStringList{"CFiberWorkModeLorvenneProDlg"});
    control::g_pFeedstageLogic = &feedstage;
}

// A fresh page: every control in its place with its text, the title "高级"
// without a switch, 600 wide, the tip and the timer idle, no column shown.
TEST_F(AdvancedPage, FreshPageHoldsEachControlInItsPosition) {
    CAdvanceWidget* page = Page();
    EXPECT_EQ(page->GetTitleLabel()->FullText(), "高级");
    EXPECT_EQ(page->GetSwitch(), nullptr);
    EXPECT_EQ(page->width(), 600);
    const QStringList splits{"不拆分", "拆分5个", "拆分7个"};
    const QStringList boards{"关闭", "3IN1-1", "3IN1-2", "3IN1-3", "3IN1-4"};
    const QStringList switches{"低亮高灰", "低延迟",   "零帧延迟",           "Gostravin继电器开关",
                               "光纤输出", "同步信号", "信号异常时关闭输出", "有限转完全"};
    const QStringList buttons{"音频设置...",     "EDID设置...",      "网络包长...",
                              "设置IP地址...",   "VSync延迟设置...", "显示屏颜色和亮度...",
                              "色彩空间设置...", "倍频...",          "虚拟像素...",
                              "图像动态调整...", "恢复出厂设置...",  "主控工作模式...",
                              "光口2工作模式..."};
    for (int i = 0; i < splits.size(); ++i) EXPECT_EQ(page->SplitRadio(i)->text(), splits[i]);
    for (int i = 0; i < boards.size(); ++i) EXPECT_EQ(page->BoardRadio(i)->text(), boards[i]);
    for (int i = 0; i < switches.size(); ++i) EXPECT_EQ(page->Switch(i)->text(), switches[i]);
    for (int i = 0; i < buttons.size(); ++i) EXPECT_EQ(page->Button(i)->text(), buttons[i]);
    EXPECT_EQ(page->SplitLabel()->FullText(), "5G输出口配置");
    EXPECT_EQ(page->BoardLabel()->FullText(), "低延迟使能");
    EXPECT_FALSE(page->Tip()->isVisibleTo(page));
    EXPECT_FALSE(page->RedetectTimer()->isActive());
    EXPECT_FALSE(page->IsFirstColumnShown());
    EXPECT_FALSE(page->IsSecondColumnShown());
}

// The progress dialogs: the re-discovery's is modal over the page, the
// reset's has no parent; both have the page as their watcher's owner.
TEST_F(AdvancedPage, ProgressDialogsCarryTheirTextsParentsAndOwners) {
    Senders(1, 50, {});
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    QPointer<CCustomProgressbar> bar;
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar* b) { bar = b; });
    adv.stamp = [&] {
        if (!bar) return QString("|none");
        return QString("|%1|%2|%3|%4|%5")
            .arg(bar->labelText())
            .arg(bar->isModal())
            .arg(bar->parentWidget() == page)
            .arg(bar->GetProgressWatcher()->pOwner == page)
            .arg(bar->GetValue());
    };
    // The bar at each pause: 2, then 5, then 30 (the search is not given
    // the bar, the page moves it itself).
    QList<int> shown;
    control::SetPauseHook([&](int) { shown << (bar ? bar->GetValue() : -1); });
    page->DealCheckBox(4, true);
    control::SetPauseHook(nullptr);
    EXPECT_EQ(shown, (QList<int>{2, 5, 30}));
    EXPECT_EQ(adv.calls.filter("DetectAllSender").value(0),
              "DetectAllSender(null,1)|探测中...|1|1|1|30");
    adv.stamp = nullptr;
    CCustomProgressbar::SetCreateHook(nullptr);
    answer = CMB_Yes;
    adv.owner = page;
    page->DealButton(10);
    EXPECT_EQ(adv.resetBars, QStringList{"恢复出厂设置...|0|1"});
}

// The model branches test the project's current sender, not the first
// selected one: the Verrandel PRO's tip, the processors' re-read of the
// screen groups and the Yallorin's fibre ports.
TEST_F(AdvancedPage, CurrentSenderDecidesTheModelBranches) {
    Senders(2, 50, {"IsSupportLowLatency", "IsSupportSignalLowDelay"});
    S(0)->SetLowLatency(true);
    S(1)->SetLowLatency(true);
    SelectSenders({0});
    adv.At(1).type = 35;
    Project().SetCurrentSender(1);
    CAdvanceWidget* page = Page();
    page->RefreshWindow();
    EXPECT_TRUE(page->Tip()->isVisibleTo(page)) << "current sender a Verrandel PRO";
    adv.At(0).type = 35;
    adv.At(1).type = 50;
    page->RefreshWindow();
    EXPECT_FALSE(page->Tip()->isVisibleTo(page)) << "only the selected sender a Verrandel PRO";

    adv.At(0).type = 50;
    adv.At(1).type = 0x20009;
    timerStarts.clear();
    page->DealCheckBox(1, true);
    EXPECT_EQ(timerStarts, QList<int>{300});
    control::FireTimer(page->RedetectTimer());
    EXPECT_EQ(adv.calls.filter("DetectSpecial"), QStringList{"DetectSpecialSenderInfo(1,13,0)"});
    adv.At(0).type = 0x20009;
    adv.At(1).type = 50;
    timerStarts.clear();
    page->DealCheckBox(1, true);
    EXPECT_TRUE(timerStarts.isEmpty());

    adv.At(1).type = 0x20017;
    adv.fibres[1] = 1;
    adv.calls.clear();
    page->DealButton(12);
    EXPECT_EQ(adv.calls.filter("IsOptical"), (QStringList{"IsOpticalFiberSupportVideoLoop(1,0)",
                                                          "IsOpticalFiberSupportVideoLoop(1,1)"}));
    EXPECT_EQ(boxes.value(0), "未发现支持视频环出的光口。");
}

// A sender with both the split and the board groups: the split group wins,
// its radio follows the sender and the board radios are left as they were.
TEST_F(AdvancedPage, SplitGroupTakesPrecedenceOverTheBoardGroupInTheRefresh) {
    Senders(1, 50, {"IsSupportSplitNetPort", "IsSupportLowLatencyBoard"});
    adv.subBoards[0] = {7, 9};
    S(0)->SetNetPortConfig(1);
    S(0)->SetLowLatencyBoard(121);
    SelectSenders({0});
    CAdvanceWidget* page = Page();
    page->RefreshWindow();
    EXPECT_TRUE(page->SplitRadio(1)->isChecked());
    for (int i = 0; i < CAdvanceWidget::kBoardCount; ++i)
        EXPECT_FALSE(page->BoardRadio(i)->isChecked()) << i;
}

// A selection of more senders than a request takes: the first 255 go.
TEST_F(AdvancedPage, SwitchRequestTakesTheFirst255SelectedSenders) {
    Senders(300, 50, {});
    QList<int> all;
    for (int i = 0; i < 300; ++i) all << i;
    SelectSenders(all);
    CAdvanceWidget* page = Page();
    page->DealCheckBox(5, true);
    ASSERT_EQ(adv.calls.size(), 1);
    QStringList expected;
    for (int i = 0; i < 255; ++i) expected << QString::number(i);
    EXPECT_EQ(adv.calls[0], "SetSyncSource([" + expected.join(",") + "],1,1)");
}

class OperationMode : public AdvancedPage {};

TEST_F(OperationMode, OpensOnTheDevicesModeAndSendsNothing) {
    Senders(2, 0x20017, {});
    adv.At(0).online = false;
    adv.deviceMode[1] = 2;
    SelectSenders({0, 1});
    COperationModeDlg dlg(parent.get());
    EXPECT_EQ(dlg.windowTitle(), "主控工作模式");
    EXPECT_EQ(dlg.size(), QSize(256, 155));
    EXPECT_EQ(dlg.OkButton()->size(), QSize(88, 28));
    EXPECT_FALSE(dlg.TipButton()->isEnabled());
    EXPECT_EQ(dlg.TipButton()->toolTip(), "Bypass模式开启后，部分功能不可用");
    EXPECT_FALSE(dlg.TipButton()->icon().isNull());
    EXPECT_TRUE(dlg.ModeButton(2)->isChecked());
    EXPECT_EQ(dlg.Mode(), 2);
    EXPECT_EQ(adv.calls, QStringList{"DetectSpecialSenderInfo(1,12,0)"});
    EXPECT_TRUE(feedstage.calls.isEmpty());
}

TEST_F(OperationMode, ConfirmSendsTheModeClearsTheLayersAndSaves) {
    Senders(1, 0x20017, {});
    adv.deviceMode[0] = 1;
    SelectSenders({0});
    COperationModeDlg dlg(parent.get());
    adv.calls.clear();
    // The mode the device has is still sent.
    dlg.OkButton()->click();
    EXPECT_EQ(adv.calls, (QStringList{"SetDeviceMode(0,1)", "SaveParamToSender(0)"}));
    EXPECT_EQ(feedstage.calls, QStringList{"DeleteAllSignalLayers(0)"});
    EXPECT_EQ(dlg.result(), 1);

    COperationModeDlg other(parent.get());
    other.ModeButton(0)->click();
    adv.calls.clear();
    other.OkButton()->click();
    EXPECT_EQ(adv.calls.value(0), "SetDeviceMode(0,0)");
    EXPECT_EQ(other.result(), 0);
    // The dialog's result is the chosen mode.
    COperationModeDlg third(parent.get());
    third.ModeButton(2)->click();
    third.OkButton()->click();
    EXPECT_EQ(third.result(), 2);
}

TEST_F(OperationMode, ModeAboveTwoChecksNoneAndIsSentAsRead) {
    Senders(1, 0x20017, {});
    adv.deviceMode[0] = 5;
    SelectSenders({0});
    COperationModeDlg dlg(parent.get());
    for (int m = 0; m < 3; ++m) EXPECT_FALSE(dlg.ModeButton(m)->isChecked()) << m;
    adv.calls.clear();
    dlg.OkButton()->click();
    EXPECT_EQ(adv.calls.value(0), "SetDeviceMode(0,5)");
}

// A refused mode: the message in the interface language (it was once shown
// in Chinese whatever the language), and the dialog stays open with the
// user's choice.
TEST_F(OperationMode, FailedModeSaysSaveFailedAndStaysOpen) {
    Senders(1, 0x20017, {});
    adv.At(0).deviceModeResult = 0x80000001;
    SelectSenders({0});
    English();
    COperationModeDlg dlg(parent.get());
    dlg.show();
    dlg.ModeButton(1)->click();
    adv.calls.clear();
    dlg.OkButton()->click();
    EXPECT_EQ(boxes, QStringList{"Save failed."});
    EXPECT_EQ(adv.calls, QStringList{"SetDeviceMode(0,1)"});
    EXPECT_TRUE(feedstage.calls.isEmpty());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.ModeButton(1)->isChecked());
    EXPECT_EQ(dlg.Mode(), 1);
}

}  // namespace
