// The monitoring side panel: which pictures show for the settings, their
// warnings and blinking through the label's timer, the tool tips, and what
// a click chooses; grabs compare the painted pictures.
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include "MonitorSidePanelDlg.h"
#include "MonitoringFixture.h"
#include "MultiLabel.h"

using namespace monitoringtest;

namespace {

// Uses the side panel's own translation context, so the tool tips are compared in whatever
// language is installed.
QString Tr(const char* text) {
    return QCoreApplication::translate("CMonitorSidePanelDlg", text);
}

// The exact colours the painted pictures are compared with: this grey for the normal state, the
// red below for a warning.
const QColor kNormal(0xd9, 0xdb, 0xdd);

// Every condition the defaults watch switched off.
void NothingWatched(CMonitorInterfaceData& d) {
    // Clears only flags that are on by default, so it expects settings fresh from SetToDefault().
    // The other sender checks stay on, and the empty result expected below shows that no picture
    // follows them.
    d.GetSenderSetting()->bMonitorInputSignal = false;
    SRecevierSetting& r = *d.GetReceiverSetting();
    r.bMonitorTemperature = r.bMonitorHumidity = false;
    r.bMonitorPower1 = r.bMonitorPower2 = r.bMonitorPower3 = r.bMonitorPower4 = r.bMonitorPower5 =
        false;
}
const QColor kWarning(0xff, 0x3b, 0x30);

class MonitorSidePanel : public CMonitoringFixture {
protected:
    void SetUp() override {
        // The base class comes first because it provides the parent window the panel is built on.
        CMonitoringFixture::SetUp();
        AddSender();
        // The second sender gives the backup tests both ends of a link.
        AddSender();
        panel = std::make_unique<CMonitorSidePanelDlg>(parent.get());
        // Bulb() and the frame test compute their pixels from labels 65 wide, so the width is
        // fixed here.
        panel->setFixedWidth(65);
        panel->resize(65, 700);
        parent->show();
    }
    void TearDown() override {
        // The panel goes before the base class cleans up. If its parent window were deleted first,
        // Qt would delete the panel as a child and the unique_ptr would delete it a second time.
        panel.reset();
        CMonitoringFixture::TearDown();
    }
    CMultiLabel* Label(int p) { return panel->GetLabel(p); }
    QList<int> Visible() {
        QList<int> out;
        for (int p = 0; p < CMonitorSidePanelDlg::kLabelCount; ++p)
            if (!Label(p)->isHidden()) out << p;
        return out;
    }
    // The colour of a picture's solid centre: each picture is 24 x 24,
    // centred in its 65 x 34 label; (12, 17) lies in the thermometer's bulb.
    QColor Bulb(int p) {
        QCoreApplication::processEvents();
        // In whole numbers: 65 / 2 - 12 puts the picture's left edge at 20 and 34 / 2 - 12 its top
        // at 5, so the pixel read is (32, 22).
        return QColor(Label(p)->grab().toImage().pixel(65 / 2 - 12 + 12, 34 / 2 - 12 + 17));
    }
    std::unique_ptr<CMonitorSidePanelDlg> panel;
};

TEST_F(MonitorSidePanel, PicturesFollowTheSettings) {
    struct {
        const char* what;
        std::function<void(CMonitorInterfaceData&)> edit;
        QList<int> visible;
    } cases[] = {
        {"the defaults: signal, temperature, humidity, power",
         [](CMonitorInterfaceData&) {},
         {0, 1, 2, 3, 4, 5, 6, 7, 13}},
        {"everything on",
         [](CMonitorInterfaceData& d) {
             d.GetLineSetting()->bMonitorCableError = true;
             SRecevierSetting& r = *d.GetReceiverSetting();
             r.bMonitorSmog = r.bMonitorFan = r.bMonitorCabinetDoor = r.bCableDetection = true;
             // One of the voltages is enough to bring up picture 14.
             r.bMonitorVoltage3 = true;
         },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"only the cable bit errors",
         [](CMonitorInterfaceData& d) {
             // With the video signal off, labels 0 to 2 go. One watched condition is enough to
             // keep 3, 4 and 5 next to its own picture, 8.
             NothingWatched(d);
             d.GetLineSetting()->bMonitorCableError = true;
         },
         {3, 4, 5, 8}},
        {"nothing watched", NothingWatched, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits the settings in place, so without the reset it would inherit the flags
        // of the one before.
        GetMonitorData()->SetToDefault();
        EditSettings(c.edit);
        // Selects the layer of picture 5 before the refresh, so a visible picture 5 must come out
        // selected and, with no picture at all, the layer must stay as it is.
        CModuleDataMonitoring::m_instance->SetCurrentMonitorShow({erp_SingleSender, ert_Receiver});
        host.refreshes.clear();
        panel->RefreshWindow();
        EXPECT_EQ(Visible(), c.visible);
        if (c.visible.contains(5)) {
            EXPECT_TRUE(Label(5)->IsSelected());
        }
        if (c.visible.isEmpty()) {
            EXPECT_TRUE(host.refreshes.isEmpty()) << "nothing to select";
            EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().rendType,
                      ert_Receiver);
        }
    }
}

TEST_F(MonitorSidePanel, WarningsBlinkEveryHalfSecondButNeverTheFan) {
    EditSettings([](CMonitorInterfaceData& d) { d.GetReceiverSetting()->bMonitorFan = true; });
    CMonitorWarningData w;
    // Every bit of one card is set, so a picture that stays quiet does so by its own rule and not
    // for want of an alarm.
    w.SetSenderPortRcvWarning(0, 0, 0, 0xFFFFFFFF);
    SetWarnings(w);
    panel->RefreshWindow();
    EXPECT_TRUE(Label(6)->IsWarning());
    EXPECT_TRUE(Label(5)->IsWarning());
    // The video signal has its own warning, which card bits do not touch.
    EXPECT_FALSE(Label(2)->IsWarning()) << "no signal warning";
    EXPECT_FALSE(Label(10)->IsWarning());
    EXPECT_FALSE(Label(10)->GetBlinkTimer()->isActive()) << "the fan never blinks";
    EXPECT_EQ(Label(1)->GetBlinkTimer(), nullptr) << "a title owns no timer";
    QTimer* timer = Label(6)->GetBlinkTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_FALSE(timer->isSingleShot());

    // Each timeout flips between the warning and the normal picture.
    EXPECT_EQ(Bulb(6), kNormal);
    // Raises the timer's signal by name, so the test steps through the blinking without waiting
    // half a second each time.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(Bulb(6), kWarning);
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(Bulb(6), kNormal);
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(Bulb(6), kWarning);

    // The alarm clears: no more blinking, the normal picture.
    SetWarnings(CMonitorWarningData());
    // The panel takes the new warnings over when it refreshes. The last timeout left the red
    // picture up, so the refresh also has to bring the normal one back.
    panel->RefreshWindow();
    EXPECT_FALSE(Label(6)->IsWarning());
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(Bulb(6), kNormal);
}

TEST_F(MonitorSidePanel, ABackupSenderShowsItsSourcesCardAlarms) {
    // Makes port 0 of sender 1 the backup of port 0 of sender 0; sender 1 is then the current one,
    // while the humidity alarm is set on sender 0.
    SenderAt(1)->GetPort(0)->SetBeBackupDest(SenderAt(0)->GetId(), 0);
    Project().SetCurrentSender(1);
    CMonitorWarningData w;
    w.SetSenderPortRcvWarning(0, 0, 0, 0x4);
    w.SetSenderSignalWarning(1, 0x10002, 1);
    SetWarnings(w);
    panel->RefreshWindow();
    EXPECT_TRUE(Label(7)->IsWarning()) << "humidity of the source";
    EXPECT_FALSE(Label(6)->IsWarning());
    EXPECT_TRUE(Label(2)->IsWarning()) << "its own video signal";
    // Without the link: its own (clear) cards.
    SenderAt(1)->GetPort(0)->m_bBackupDest = false;
    // The warnings are unchanged; only the link is gone, and that alone must clear the humidity
    // picture.
    panel->RefreshWindow();
    EXPECT_FALSE(Label(7)->IsWarning());
}

// The source of a backup keeps its own card alarms: only the backup side
// borrows them. A loop-backup fault alone puts "all alarms" in warning.
TEST_F(MonitorSidePanel, TheSourceKeepsItsOwnAlarmsAndLoopBackupCounts) {
    SenderAt(1)->GetPort(0)->SetBeBackupDest(SenderAt(0)->GetId(), 0);
    Project().SetCurrentSender(0);
    CMonitorWarningData w;
    // Here the alarm sits on the backup, sender 1, while the source is the current sender.
    w.SetSenderPortRcvWarning(1, 0, 0, 0x4);
    SetWarnings(w);
    panel->RefreshWindow();
    EXPECT_FALSE(Label(7)->IsWarning()) << "the backup's humidity is not the source's";
    EXPECT_FALSE(Label(5)->IsWarning());

    CMonitorWarningData loop;
    // A port warning, not a card one: no card bit is set, so the temperature picture stays quiet.
    loop.SetSenderPortWarning(0, 0, 0x1);
    SetWarnings(loop);
    panel->RefreshWindow();
    EXPECT_TRUE(Label(5)->IsWarning());
    EXPECT_FALSE(Label(6)->IsWarning());
}

TEST_F(MonitorSidePanel, ToolTips) {
    // Sets the unit and the threshold before refreshing, since the tool tip is read right after
    // the refresh.
    auto temperature = [&](int celsius, bool fahrenheit) {
        GetConfigData()->SetEnableFahrenheit(fahrenheit);
        EditSettings(
            [&](CMonitorInterfaceData& d) { d.GetReceiverSetting()->temperatureValue = celsius; });
        panel->RefreshWindow();
        return Label(6)->toolTip();
    };
    EXPECT_EQ(temperature(60, false), Tr("检测到温度大于 %1 ℃ 时报警").arg(60));
    EXPECT_EQ(temperature(60, true), Tr("检测到温度大于 %1 ℉ 时报警").arg(140));
    // 61 * 9 / 5 + 32 = 141.8 is rounded up to 142 and not cut to 141.
    EXPECT_EQ(temperature(61, true), Tr("检测到温度大于 %1 ℉ 时报警").arg(142)) << "141.8";
    // Only %1 is replaced; the percent sign after it is plain text.
    EXPECT_EQ(Label(7)->toolTip(), Tr("检测到湿度大于 %1% 时报警").arg(85));
    EXPECT_EQ(Label(2)->toolTip(), Tr("视频源监控"));
    EXPECT_EQ(Label(10)->toolTip(), Tr("风扇状态"));
    EditSettings([](CMonitorInterfaceData& d) {
        SRecevierSetting& r = *d.GetReceiverSetting();
        r.bMonitorVoltage1 = true;
        r.voltage1Min = 5;
        r.voltage1Max = 12;
        r.bMonitorVoltage4 = true;
        r.voltage4Min = 4.5;
        r.voltage4Max = 5.25;
    });
    panel->RefreshWindow();
    // Only the voltages switched on get a line, after the heading. The numbers appear without
    // padding, "5" and not "5.0", and keep both decimals of 5.25.
    EXPECT_EQ(Label(14)->toolTip(),
              Tr("电压监控:") + "\r\n" +
                  Tr("检测到外部电压1不在正常范围%1-%2V时报警").arg("5", "12") + "\r\n" +
                  Tr("检测到接收卡电压不在正常范围%1-%2V时报警").arg("4.5", "5.25"));
}

TEST_F(MonitorSidePanel, AClickChoosesTheLayer) {
    panel->RefreshWindow();
    // The first refresh may ask the host for a redraw itself; clearing the record leaves only the
    // click's request.
    host.refreshes.clear();
    QTest::mouseClick(Label(7), Qt::LeftButton);
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().rendType, ert_RcvHumidity);
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().prcInfo, erp_SingleSender);
    // The whole list is compared, so one click must lead to exactly one request.
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5000});
    EXPECT_TRUE(Label(7)->IsSelected());
    EXPECT_FALSE(Label(5)->IsSelected());
    // The selected picture again, a title and a separator: nothing.
    host.refreshes.clear();
    QTest::mouseClick(Label(7), Qt::LeftButton);
    QTest::mouseClick(Label(1), Qt::LeftButton);
    QTest::mouseClick(Label(0), Qt::LeftButton);
    EXPECT_TRUE(host.refreshes.isEmpty());
    EXPECT_FALSE(Label(1)->IsSelected());

    // Its condition turned off: the first visible picture takes over.
    EditSettings(
        [](CMonitorInterfaceData& d) { d.GetReceiverSetting()->bMonitorHumidity = false; });
    panel->RefreshWindow();
    // Labels 0 and 1 are a separator and a title and cannot be selected, so the choice falls on 2.
    // The clicks above recorded nothing, so the single mask below belongs to this change.
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().rendType, ert_Feedstage);
    EXPECT_TRUE(Label(2)->IsSelected());
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5000});
}

// Each alarm bit of a card lights its own picture and "all alarms"; the
// fan has no bit, and a bit no picture watches lights only "all alarms".
TEST_F(MonitorSidePanel, EachAlarmBitLightsItsPicture) {
    // Switches on the conditions that are off by default, so that each picture listed below can
    // light.
    EditSettings([](CMonitorInterfaceData& d) {
        d.GetLineSetting()->bMonitorCableError = true;
        SRecevierSetting& r = *d.GetReceiverSetting();
        r.bMonitorSmog = r.bMonitorFan = r.bMonitorCabinetDoor = r.bCableDetection = true;
        r.bMonitorVoltage1 = true;
    });
    // Some bits share a picture: 0x80 and 0x800 both light 13, 0x1000 and 0x8000 both light 14.
    // Bits 0x10 and 0x20000 have none and light only 5.
    const struct {
        uint32_t bit;
        QList<int> lit;
    } cases[] = {
        {0x2, {5, 6}},     {0x4, {5, 7}},      {0x8, {5, 9}},    {0x20, {5, 11}},
        {0x40, {5, 8}},    {0x80, {5, 13}},    {0x800, {5, 13}}, {0x1000, {5, 14}},
        {0x8000, {5, 14}}, {0x10000, {5, 12}}, {0x10, {5}},      {0x20000, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        // A new object for each case, so the bits do not add up.
        CMonitorWarningData w;
        w.SetSenderPortRcvWarning(0, 0, 0, c.bit);
        SetWarnings(w);
        panel->RefreshWindow();
        QList<int> lit;
        // Starts after the separator and the title. The fan, 10, is included, so lighting it by
        // mistake would fail the case.
        for (int p = 2; p < CMonitorSidePanelDlg::kLabelCount; ++p)
            if (Label(p)->IsWarning()) lit << p;
        EXPECT_EQ(lit, c.lit);
    }
}

// A layer past the table counts as temperature: that picture is marked and
// nothing is asked of the host.
TEST_F(MonitorSidePanel, ALayerPastTheTableMarksTemperature) {
    // The enumerator that counts the layers lies one past the last real one.
    CModuleDataMonitoring::m_instance->SetCurrentMonitorShow({erp_SingleSender, ert_rtCount});
    host.refreshes.clear();
    panel->RefreshWindow();
    EXPECT_TRUE(Label(6)->IsSelected());
    EXPECT_TRUE(host.refreshes.isEmpty());
    // Marking the picture must not rewrite the current layer.
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().rendType, ert_rtCount);
}

// The selected picture stands on a grey rounded plate.
TEST_F(MonitorSidePanel, TheSelectedPictureIsFramed) {
    panel->RefreshWindow();
    ASSERT_TRUE(Label(5)->IsSelected());
    QCoreApplication::processEvents();
    const QImage selected = Label(5)->grab().toImage();
    const QImage plain = Label(6)->grab().toImage();
    // This is (19, 17): one pixel left of the picture, whose left edge is at 20, and at half the
    // label's height. The plate covers it but the picture does not, and the unselected label 6
    // shows that the grey comes from the selection.
    const QPoint besidePicture(65 / 2 - 12 - 1, 17);
    EXPECT_EQ(QColor(selected.pixel(besidePicture)), QColor(102, 102, 102));
    EXPECT_NE(QColor(plain.pixel(besidePicture)), QColor(102, 102, 102));
}

}  // namespace
