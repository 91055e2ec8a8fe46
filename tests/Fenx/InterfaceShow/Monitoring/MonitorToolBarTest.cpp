// The monitoring tool bar: start and stop with the fibre and disabled-port
// checks, the start progress dialog, the zoom box, the view tools, the
// mouse mode and the settings dialog's result.
#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "CustomProgressbar.h"
#include "DesignBackground.h"
#include "MonitorMainViewDlg.h"
#include "MonitorToolBarDlg.h"
#include "MonitoringFixture.h"
#include "Port.h"
#include "ProjectUndoRedo.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

using namespace monitoringtest;

namespace {

// Looks the text up in the context "CMonitorToolBarDlg", so the expected strings go through the
// same lookup as the dialog's own; with no translator loaded the source text comes back unchanged.
QString Tr(const char* text) {
    return QCoreApplication::translate("CMonitorToolBarDlg", text);
}

// Each test starts with two senders, one tile on the first port of sender 0 and a finished page.
// The bar pointer is taken from the page, so a test that makes another page has to fetch it again.
class MonitorToolBar : public CMonitoringFixture {
protected:
    void SetUp() override {
        CMonitoringFixture::SetUp();
        AddSender();
        AddSender();
        // A cabinet to watch: a project without one asks before it starts.
        auto* tile = new CTile;
        tile->SetSenderId(SenderAt(0)->GetId());
        tile->SetPortIndex(0);
        tile->SetWidth(64);
        tile->SetHeight(64);
        SenderAt(0)->GetPort(0)->m_portProject.GetTileSet()->AddTile(tile);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null bar.
        ASSERT_NE(MakePage(), nullptr);
        bar = page->GetToolBarDlg();
    }
    QToolButton* Button(int i) { return bar->GetButton(i); }
    CMonitorToolBarDlg* bar = nullptr;
};

// Start is enabled only with neither fibre nor monitoring, stop follows monitoring alone, and the
// tip follows fibre alone. In the last row both are on: start is off, stop is on, and the tip
// still names the fibre mode.
TEST_F(MonitorToolBar, StartAndStopFollowFibreAndMonitoring) {
    struct {
        bool fibre, monitoring;
        bool start, stop;
        const char* tip;
    } cases[] = {
        {false, false, true, false, "启动监控"},
        {true, false, false, false, "有主控开启了光纤收发器模式，无法启动监控"},
        {false, true, false, true, "启动监控"},
        {true, true, false, true, "有主控开启了光纤收发器模式，无法启动监控"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        // The fibre flag goes on the second sender, so a check that looked only at the first would
        // fail here.
        sender.At(1).fibre = c.fibre;
        monitor.monitoring = c.monitoring;
        bar->RefreshWindow();
        EXPECT_EQ(Button(1)->isEnabled(), c.start);
        EXPECT_EQ(Button(2)->isEnabled(), c.stop);
        EXPECT_EQ(Button(1)->toolTip(), Tr(c.tip));
    }
    EXPECT_EQ(Button(0)->toolTip(), Tr("监控设置"));
    EXPECT_EQ(Button(0)->size(), QSize(30, 30));
    monitor.monitoring = true;
    // click() does nothing on a disabled button; enabling it here keeps the click independent of
    // the table's last row.
    Button(2)->setEnabled(true);
    Button(2)->click();
    EXPECT_EQ(monitor.stops, 1);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
}

// The tool bar as built: its tool tips, pictures and sizes, the separators
// after buttons 0, 2, 3 and 5, only the mouse-mode pair checkable and
// exclusive with "normal" checked, and no start bar.
TEST_F(MonitorToolBar, ButtonsAsBuilt) {
    const struct {
        const char* tip;
        const char* folder;
        bool checkable;
    } rows[] = {
        {"监控设置", "/ToolBar/Setting", false},  {"启动监控", "/ToolBar/Start", false},
        {"停止监控", "/ToolBar/Stop", false},     {"监控日志", "/ToolBar/Log", false},
        {"正常", "/ToolBar/Normal", true},        {"视图移动", "/ToolBar/Hand", true},
        {"适应窗口", "/ToolBar/AdaptWnd", false},
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Button(i), nullptr);
        EXPECT_EQ(Button(i)->toolTip(), Tr(rows[i].tip));
        EXPECT_EQ(Button(i)->size(), QSize(30, 30));
        EXPECT_EQ(Button(i)->isCheckable(), rows[i].checkable);
        const QString style = bar->GetStyleSheet(i);
        // The folder brings its own leading slash: "/ToolBar/Start" becomes
        // ":/ToolBar/Start/Normal.svg".
        EXPECT_TRUE(style.contains(QString(":%1/Normal.svg").arg(rows[i].folder)));
        EXPECT_TRUE(style.contains(QString(":%1/Disable.svg").arg(rows[i].folder)));
    }
    // One past the last button gives null, not an access out of range.
    EXPECT_EQ(bar->GetButton(7), nullptr);
    EXPECT_TRUE(Button(4)->isChecked());
    Button(5)->click();
    EXPECT_TRUE(Button(5)->isChecked());
    EXPECT_FALSE(Button(4)->isChecked()) << "one of the two";
    auto* row = qobject_cast<QHBoxLayout*>(bar->layout());
    ASSERT_NE(row, nullptr);
    // Separator k has to follow button after[k] directly in the layout; separator 1, for example,
    // sits one place behind button 2.
    const int after[] = {0, 2, 3, 5};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(bar->GetSeparator(k), nullptr);
        EXPECT_EQ(bar->GetSeparator(k)->frameShape(), QFrame::VLine);
        EXPECT_EQ(row->indexOf(bar->GetSeparator(k)), row->indexOf(Button(after[k])) + 1);
    }
    EXPECT_EQ(bar->GetZoomBox()->size(), QSize(80, 26));
    EXPECT_EQ(bar->GetStartProgress(), nullptr);
}

TEST_F(MonitorToolBar, ADisabledPortAsksOnceBeforeTheStart) {
    sender.portDisabled = {0, 1};
    QStringList asked;
    // The hook holds answer by reference, so changing it later turns the same hook from No to Yes.
    StandardButton answer = CMB_No;
    CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
        asked << box->Text();
        box->Answer(answer);
    });
    bar->ActionSlots(1);
    EXPECT_EQ(asked, QStringList{Tr("检测到主控的输出口被禁用，将影响到监控功能，是否继续？")});
    EXPECT_EQ(monitor.starts, 0);
    EXPECT_EQ(bar->GetStartProgress(), nullptr);

    answer = CMB_Yes;
    int pauses = 0;
    // The hook is called at each pause of the start and counts it, with no real waiting. The bar
    // runs from 0 to 94, which makes 95 pauses of 1 ms.
    monitoring::SetWaitFn([&](int ms) {
        EXPECT_EQ(ms, 1);
        ++pauses;
    });
    bar->ActionSlots(1);
    EXPECT_EQ(asked.size(), 2) << "one question for two senders";
    EXPECT_EQ(monitor.starts, 1);
    EXPECT_EQ(pauses, 95);
    ASSERT_NE(bar->GetStartProgress(), nullptr);
    EXPECT_EQ(bar->GetStartProgress()->GetValue(), 94) << "open until the first cycle";
    EXPECT_EQ(bar->GetStartProgress()->labelText(), Tr("探测中..."));
    // The page's refresh after the first cycle closes it.
    static_cast<IMonitorRefreshWnd*>(page)->MonitorRefreshWnd();
    EXPECT_EQ(bar->GetStartProgress(), nullptr);
    // The closing steps add 5 pauses to the 95 of the start.
    EXPECT_EQ(pauses, 100);
}

// Refreshes that arrive in the pauses of a start (a cycle's, the host's)
// leave the start's bar to it: the start goes on to 94 and starts once,
// and the refresh after the first cycle closes the bar.
TEST_F(MonitorToolBar, ARefreshInsideTheStartLeavesItsBarToIt) {
    // The refreshes come in the first pause, the second, one in the middle and the last of the 95.
    for (int at : {0, 1, 30, 94}) {
        SCOPED_TRACE(at);
        monitor.starts = 0;
        int pause = 0;
        monitoring::SetWaitFn([&](int) {
            // The count goes up at each call and matches once, so the refreshes made below, which
            // may pause themselves, cannot set off another round.
            if (pause++ != at) return;
            static_cast<IMonitorRefreshWnd*>(page)->MonitorRefreshWnd();
            bar->RefreshWindow();
        });
        bar->ActionSlots(1);
        EXPECT_EQ(pause, 95);
        EXPECT_EQ(monitor.starts, 1);
        ASSERT_NE(bar->GetStartProgress(), nullptr);
        EXPECT_EQ(bar->GetStartProgress()->GetValue(), 94);
        // The closing steps run through the same hook, but the count is already at 95 and above
        // every tested value, so this refresh is not disturbed.
        static_cast<IMonitorRefreshWnd*>(page)->MonitorRefreshWnd();
        EXPECT_EQ(bar->GetStartProgress(), nullptr);
    }
}

// A start asked for from inside a start's pause is not begun again; one
// asked for inside the closing steps of the previous bar gets its own bar.
TEST_F(MonitorToolBar, AStartInsideAStartIsNotBegunAgain) {
    int pause = 0;
    monitoring::SetWaitFn([&](int) {
        // The eleventh pause asks for the second start. Had it been begun, its own pauses would
        // push the count past 95 and starts to 2.
        if (pause++ == 10) bar->ActionSlots(1);
    });
    bar->ActionSlots(1);
    EXPECT_EQ(pause, 95);
    EXPECT_EQ(monitor.starts, 1);
    CCustomProgressbar* first = bar->GetStartProgress();
    ASSERT_NE(first, nullptr);
    bool inner = false;
    pause = 0;
    monitoring::SetWaitFn([&](int) {
        // Only the closing pauses before the inner start are counted. The flag is set before the
        // call because the inner start pauses through this same hook, and those pauses must
        // neither count nor ask again.
        if (!inner && ++pause == 2) {
            inner = true;
            bar->ActionSlots(1);
        }
    });
    bar->RefreshWindow();
    // One start from before and one from inside the closing steps.
    EXPECT_EQ(monitor.starts, 2);
    ASSERT_NE(bar->GetStartProgress(), nullptr) << "the inner start's bar";
    EXPECT_EQ(bar->GetStartProgress()->GetValue(), 94);
    // The outer closing steps left the inner start's bar open; it takes a refresh of its own to
    // close it.
    bar->RefreshWindow();
    EXPECT_EQ(bar->GetStartProgress(), nullptr);
}

// The page going in a pause ends the loop that runs it: a start does not
// start, the closing steps stop, and nothing is touched afterwards.
TEST_F(MonitorToolBar, ThePageGoingInAPauseEndsTheLoop) {
    for (int at : {0, 40, 94}) {
        SCOPED_TRACE(at);
        // Each round deletes its page in a pause, so the next one needs a new page, and the old
        // bar pointer went with the old page.
        ASSERT_NE(MakePage(), nullptr);
        bar = page->GetToolBarDlg();
        monitor.starts = 0;
        int pause = 0;
        monitoring::SetWaitFn([&](int) {
            // The page is deleted while ActionSlots is still on the stack, so the loop has to find
            // out after each pause whether its dialog still exists before it touches a member.
            if (pause++ == at) delete page;
        });
        bar->ActionSlots(1);
        // With at = 40 the page goes in the 41st pause, and the count must stay at 41.
        EXPECT_EQ(pause, at + 1) << "no pause after the page went";
        EXPECT_EQ(monitor.starts, 0);
    }
    ASSERT_NE(MakePage(), nullptr);
    bar = page->GetToolBarDlg();
    // This start runs undisturbed to its end, which leaves a bar open for the closing steps below.
    monitoring::SetWaitFn([](int) {});
    bar->ActionSlots(1);
    ASSERT_NE(bar->GetStartProgress(), nullptr);
    int pause = 0;
    monitoring::SetWaitFn([&](int) {
        if (pause++ == 2) delete page;
    });
    bar->RefreshWindow();
    // The page goes in the third closing pause, so the remaining two of the five never come.
    EXPECT_EQ(pause, 3);
}

// Many starts and stops, each with refreshes in its pauses at other steps
// as the page and the host bring them.
TEST_F(MonitorToolBar, StartsAndStopsWithRefreshesInEveryLoop) {
    // The pause count runs on through all 200 rounds and is not reset, so the refreshes land on
    // other steps from round to round. In round 3 the page refreshes at the pauses that leave 3
    // when divided by 7; the bar's own refresh comes at each multiple of 11.
    int pause = 0;
    int cycle = 0;
    monitoring::SetWaitFn([&](int) {
        ++pause;
        if (pause % 7 == cycle % 7) static_cast<IMonitorRefreshWnd*>(page)->MonitorRefreshWnd();
        if (pause % 11 == 0) bar->RefreshWindow();
    });
    for (cycle = 0; cycle < 200; ++cycle) {
        bar->ActionSlots(1);
        monitor.monitoring = true;
        static_cast<IMonitorRefreshWnd*>(page)->MonitorRefreshWnd();
        // However many refreshes came during the start, one after it must be enough to close the
        // bar.
        ASSERT_EQ(bar->GetStartProgress(), nullptr) << cycle;
        monitor.monitoring = false;
        bar->ActionSlots(2);
    }
    EXPECT_EQ(monitor.starts, 200);
    EXPECT_EQ(monitor.stops, 200);
}

TEST_F(MonitorToolBar, ZoomBoxAndViewTools) {
    SelectNode(EnProcessorNode);
    CDesignBackground* back = GetRuntimeData()->GetDesignBackground();
    ASSERT_NE(back, nullptr);
    QMenu* menu = bar->GetZoomBox()->menu();
    // The menu may be set on the button or merely be its child; both are accepted.
    if (!menu) menu = bar->GetZoomBox()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList steps;
    for (QAction* a : menu->actions()) steps << a->text();
    EXPECT_EQ(steps, QStringList({"25%", "50%", "75%", "100%", "150%", "200%", "250%"}));
    // Entry 4 is "150%", hence the factor 1.5 below.
    menu->actions()[4]->trigger();
    EXPECT_FLOAT_EQ(back->GetViewScaling(nullptr), 1.5f);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xD000});
    // A factor that is no menu step: 33.3 percent is shown as a whole number.
    back->SetViewScaling(0.333f, QPoint(-1, -1));
    bar->RefreshWindow();
    EXPECT_EQ(bar->GetZoomBox()->text(), "33%");

    // View tools: only for a single sender and a card layer.
    struct {
        PrcTreeNodeType node;
        ERenderType layer;
        bool shown;
    } cases[] = {{EnProcessorNode, ert_Receiver, true},
                 {EnProcessorNode, ert_Feedstage, false},
                 {EnProcessorGroupNode, ert_Receiver, false},
                 {EnAllProcessorNode, ert_RcvFan, false}};
    // Both conditions must hold: the second row has the right node with the wrong layer, the third
    // the right layer with the wrong node, the fourth neither.
    for (const auto& c : cases) {
        SelectNode(c.node);
        CModuleDataMonitoring::m_instance->SetCurrentMonitorShow({erp_SingleSender, c.layer});
        bar->RefreshWindow();
        // isHidden() tells the widget's own state; isVisible() would also be false when a parent
        // is not shown.
        for (int i : {4, 5, 6}) EXPECT_EQ(!Button(i)->isHidden(), c.shown) << i;
        EXPECT_EQ(!bar->GetZoomBox()->isHidden(), c.shown);
        EXPECT_EQ(!bar->GetSeparator(2)->isHidden(), c.shown);
        EXPECT_EQ(!bar->GetSeparator(3)->isHidden(), c.shown);
        EXPECT_FALSE(bar->GetSeparator(0)->isHidden());
        EXPECT_FALSE(Button(3)->isHidden());
    }
}

TEST_F(MonitorToolBar, MouseModeSenderNameAndFit) {
    // The mode goes both ways: a refresh brings the stored mode to the buttons, and a click on a
    // button stores its mode.
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    bar->RefreshWindow();
    EXPECT_TRUE(Button(5)->isChecked());
    EXPECT_FALSE(Button(4)->isChecked());
    Button(4)->click();
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    Button(5)->click();
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_ViewMove);

    EXPECT_TRUE(bar->GetSenderLabel()->isHidden()) << "no model name";
    sender.typeName = "Z8";
    Project().SetDemoModeEnable(true);
    bar->RefreshWindow();
    EXPECT_FALSE(bar->GetSenderLabel()->isHidden());
    EXPECT_EQ(bar->GetSenderLabel()->text(), "Z8" + Tr(" (演示)"));

    QSignalSpy fit(page->GetMainViewDlg(), &CMonitorMainViewDlg::ViewAdpterWnd);
    bar->ActionSlots(6);
    EXPECT_EQ(fit.count(), 1) << "relayed to the main view";
    int logs = 0;
    // The runner stands in for the log dialog, so the click returns at once and the parent can be
    // checked.
    monitoring::SetLogDlgRunner([&](QWidget* parentWidget) {
        EXPECT_EQ(parentWidget, bar);
        ++logs;
    });
    Button(3)->click();
    EXPECT_EQ(logs, 1);
}

TEST_F(MonitorToolBar, TheSettingsDialogsResult) {
    int runs = 0;
    // The runner calls edit by reference, so assigning another function below changes what the
    // dialog does without a new runner.
    std::function<void(CMonitorInterfaceData&)> edit = [](CMonitorInterfaceData&) {};
    monitoring::SetSettingDlgRunner([&](QWidget*, CMonitorInterfaceData& data) {
        ++runs;
        edit(data);
    });
    Button(0)->click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(monitor.updates.isEmpty()) << "closed unchanged";
    EXPECT_FALSE(GetRuntimeData()->GetUndoRedoInfo()->IsModidfied());
    EXPECT_TRUE(host.refreshes.isEmpty());

    // A changed value is what makes the result count: one update with the new data, a modified
    // project and a single refresh.
    edit = [](CMonitorInterfaceData& d) { d.GetReceiverSetting()->temperatureValue = 70; };
    Button(0)->click();
    ASSERT_EQ(monitor.updates.size(), 1);
    EXPECT_EQ(monitor.updates[0].GetReceiverSetting()->temperatureValue, 70);
    EXPECT_TRUE(GetRuntimeData()->GetUndoRedoInfo()->IsModidfied());
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x400});
}

}  // namespace
