// The calibration tool bar: its buttons and zoom menu, the three faces it
// shows, the colour buttons and the toggle, all redrawn from the data.
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "CalibrationToolBarDlg.h"
#include "CoefFileFakes.h"
#include "ConfigData.h"
#include "CustomComboBox.h"
#include "CustomToggleButton.h"
#include "DesignBackground.h"
#include "InterfaceOperation.h"
#include "RuntimeData.h"
#include "ToolButton.h"

namespace calitest {
namespace {

// Drives a real calibration tool bar against replaceable state and checks both directions of its
// work. For the display, a test changes the project, the runtime data or the fixture's fakes and
// then calls RefreshWindow, since the buttons, zoom box and label are compared only after a
// redraw. For the commands, it clicks a button or calls DealButtons and reads the effect from the
// fakes, the messages in shown and the refreshes recorded by host. The fixture puts its own
// objects behind global pointers before it builds the bar and drops the bar first when it ends.
class CNamedSenderLogic : public CCaliSenderLogic {
public:
    QString model;
    QString GetSenderTypeName(int, bool) override { return model; }
};

class CalibrationToolBar : public CCoefFileFixture {
protected:
    void SetUp() override {
        CCoefFileFixture::SetUp();
        // Both pointers are set before the bar is built, so that it can reach these objects from
        // its constructor on.
        calibration::g_pSenderLogic = &named;
        calibration::g_pInterfaceOperation = &operation;
        GetRuntimeData()->SetCurInterfaceDlg(enCalibrationDlg);
        GetRuntimeData()->SetCalibrationSubDlg(enSingleProcessorView);
        // Import and export are disabled without screen information, so the tests start with it
        // marked as read.
        GetRuntimeData()->SetGotScreenInfo(true);
        bar = std::make_unique<CCalibrationToolBarDlg>();
        bar->resize(1200, 37);
    }
    void TearDown() override {
        // The bar goes while the objects behind the global pointers still exist; the pointer to
        // operation is then cleared because that member dies with the fixture.
        bar.reset();
        calibration::g_pInterfaceOperation = nullptr;
        GetRuntimeData()->SetGotScreenInfo(false);
        // The lock and demo mode are reached through global accessors, so a test that turned them
        // on could otherwise pass them on to the next one.
        GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, false);
        Project().SetDemoModeEnable(false);
        CCoefFileFixture::TearDown();
    }
    // Lists the buttons not explicitly hidden. isHidden is used because isVisible is false for
    // every child as long as the bar itself has not been shown.
    QList<int> Shown() {
        QList<int> list;
        for (int i = 0; i < 14; ++i)
            if (!bar->Button(i)->isHidden()) list << i;
        return list;
    }
    // Renders the bar and reads one pixel. Events are processed first so that pending layout and
    // paint work is done. The button's geometry is in its parent's coordinates, so the result is
    // right only for direct children of the bar and a device pixel ratio of 1.
    QColor CentreOf(int button) {
        bar->show();
        QCoreApplication::processEvents();
        const QImage shot = bar->grab().toImage();
        const QPoint c = bar->Button(button)->geometry().center();
        return QColor(shot.pixel(c));
    }

    CNamedSenderLogic named;
    CInterfaceOperation operation;
    std::unique_ptr<CCalibrationToolBarDlg> bar;
};

TEST_F(CalibrationToolBar, FourteenButtonsAndTheZoomMenu) {
    const char* folders[] = {"Import",     "Export",   "EditByReceiver", "EditByPoint",
                             "AreaSelect", "AreaCopy", "AreaPaste",      "Red",
                             "Green",      "Blue",     "White",          "RefreshModuleData",
                             "Normal",     "Hand"};
    // The position in folders is the button number used by all the tests: 7 to 10 are the colours,
    // 11 is the update button, 12 and 13 the last two.
    for (int i = 0; i < 14; ++i) {
        ASSERT_NE(bar->Button(i), nullptr);
        EXPECT_EQ(bar->GetImagePath(i), QString(":/ToolBar/") + folders[i]);
        EXPECT_EQ(bar->Button(i)->size(), QSize(30, 30));
    }
    // One past the last button gives a null pointer and an empty path, so callers may probe an
    // index.
    EXPECT_EQ(bar->Button(14), nullptr);
    EXPECT_EQ(bar->GetImagePath(14), QString());
    EXPECT_EQ(bar->Button(0)->toolTip(), Tr("CCalibrationToolBarDlg", "导入（Command+I）"));
    EXPECT_EQ(bar->Button(6)->shortcut(), QKeySequence("Ctrl+V"));
    EXPECT_EQ(bar->Button(7)->toolTip(), Tr("CCalibrationToolBarDlg", "红"));
    EXPECT_TRUE(bar->Button(2)->isCheckable());
    EXPECT_FALSE(bar->Button(4)->isCheckable());

    QMenu* zoom = nullptr;
    // The loop keeps the last menu among the bar's direct children; another menu added there later
    // could be picked up instead.
    for (QMenu* m : bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) zoom = m;
    ASSERT_NE(zoom, nullptr);
    QStringList texts;
    QList<int> data;
    for (QAction* a : zoom->actions()) {
        texts << a->text();
        data << a->data().toInt();
    }
    EXPECT_EQ(texts,
              QStringList({"25%", "50%", "75%", "100%", "150%", "250%", "500%", "750%", "1000%"}));
    EXPECT_EQ(data, QList<int>({25, 50, 75, 100, 150, 250, 500, 750, 1000}));

    host.refreshes.clear();
    // Action 5 carries 250, which must arrive as the factor 250 / 100 = 2.5.
    zoom->actions()[5]->trigger();
    EXPECT_NEAR(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 2.5, 1e-6);
    // The chosen zoom keeps the view's top-left corner where it is.
    EXPECT_TRUE(GetRuntimeData()->GetDesignBackground()->GetLockLeftTopScaling());
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.first().mask, 0xD000u);
}

TEST_F(CalibrationToolBar, TheZoomBoxShowsTheRoundedScale) {
    CDesignBackground* bg = GetRuntimeData()->GetDesignBackground();
    // 1.236 is 123.6%, which must be rounded to 124%; cutting the fraction off would show 123%.
    const struct {
        float scale;
        const char* text;
    } cases[] = {{1.236f, "124%"}, {0.25f, "25%"}, {10.0f, "1000%"}, {1.0f, "100%"}};
    for (const auto& c : cases) {
        bg->SetViewScaling(c.scale, QPoint(-1, -1));
        bar->RefreshWindow();
        EXPECT_EQ(bar->ScaleCombo()->text(), c.text) << c.scale;
    }
}

TEST_F(CalibrationToolBar, ThreeFacesForTheViewAndTheEditMode) {
    CModuleDataCalibration::m_instance->m_nEditMode = 0;
    bar->RefreshWindow();
    EXPECT_EQ(Shown(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(bar->ScaleCombo()->isHidden());
    EXPECT_TRUE(bar->Button(3)->isChecked());
    EXPECT_FALSE(bar->Separator(1)->isHidden());

    CModuleDataCalibration::m_instance->m_nEditMode = 1;
    // The list expected below, with button 11 in it, belongs to edit mode 1 combined with these
    // two values.
    cards.fromModule = true;
    files.hwChroma = 2;
    bar->RefreshWindow();
    EXPECT_EQ(Shown(), QList<int>({0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_FALSE(bar->ScaleCombo()->isHidden());
    EXPECT_TRUE(bar->Button(2)->isChecked());
    EXPECT_TRUE(bar->Button(12)->isChecked());

    // The edit mode is still 1, so the change to the third face comes from the view alone.
    GetRuntimeData()->SetCalibrationSubDlg(enMultiProcessorsView);
    bar->RefreshWindow();
    EXPECT_EQ(Shown(), QList<int>({12, 13}));
    EXPECT_FALSE(bar->Separator(0)->isHidden());
    EXPECT_TRUE(bar->Separator(1)->isHidden());
    EXPECT_FALSE(bar->Toggle()->isHidden());
}

TEST_F(CalibrationToolBar, LockedOrWithoutScreenInformationTheButtonsAreDisabled) {
    files.canCopy = true;
    bar->RefreshWindow();
    EXPECT_TRUE(bar->Button(0)->isEnabled());
    EXPECT_TRUE(bar->Button(5)->isEnabled());
    EXPECT_FALSE(bar->Button(6)->isEnabled());
    // The red button shows its colour while it can be used, grey when not.
    EXPECT_EQ(CentreOf(7), QColor(0xe0, 0x30, 0x30));
    // Missing screen information disables import and export but leaves the colour buttons usable,
    // unlike the lock further down, which disables all fourteen.
    GetRuntimeData()->SetGotScreenInfo(false);
    bar->RefreshWindow();
    EXPECT_FALSE(bar->Button(0)->isEnabled());
    EXPECT_FALSE(bar->Button(1)->isEnabled());
    EXPECT_TRUE(bar->Button(7)->isEnabled());

    // The zoom box's state is recorded and not assumed, because the lock has to leave it as it
    // was, whichever that is.
    const bool zoomBefore = bar->ScaleCombo()->isEnabled();
    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, true);
    ASSERT_TRUE(GetConfigData()->IsInterfaceLocked(enCalibrationDlg));
    bar->RefreshWindow();
    for (int i = 0; i < 14; ++i) EXPECT_FALSE(bar->Button(i)->isEnabled()) << i;
    EXPECT_EQ(bar->ScaleCombo()->isEnabled(), zoomBefore);
    EXPECT_EQ(CentreOf(7), QColor(0x6e, 0x6e, 0x6e));
}

TEST_F(CalibrationToolBar, TheSenderLabelNamesTheModelAndDemoMode) {
    named.model = "Z8";
    bar->RefreshWindow();
    EXPECT_EQ(bar->SenderLabel()->text(), "Z8");
    EXPECT_FALSE(bar->SenderLabel()->isHidden());
    Project().SetDemoModeEnable(true);
    bar->RefreshWindow();
    EXPECT_EQ(bar->SenderLabel()->text(), "Z8" + Tr("CCalibrationToolBarDlg", " (演示)"));
    Project().SetDemoModeEnable(false);
    named.model.clear();
    bar->RefreshWindow();
    EXPECT_TRUE(bar->SenderLabel()->isHidden());
}

TEST_F(CalibrationToolBar, ColourButtonsFollowTheShownColour) {
    bar->RefreshWindow();
    bar->show();
    // With the screen display off, a colour click still sets showType and adds a message; only the
    // beginning of that message is compared.
    files.showScreen = false;
    QTest::mouseClick(bar->Button(7), Qt::LeftButton);
    EXPECT_EQ(files.showType, 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(Tr("CCalibrationToolBarDlg", "屏幕显示未开启").left(6)));
    // The click itself never leaves the button checked; the refresh does.
    EXPECT_FALSE(bar->Button(7)->isChecked());
    bar->RefreshWindow();
    EXPECT_TRUE(bar->Button(7)->isChecked());
    // A click on the colour already shown turns it off again, and this time no message is added.
    QTest::mouseClick(bar->Button(7), Qt::LeftButton);
    EXPECT_EQ(files.showType, 0);
    EXPECT_EQ(shown.size(), 1);
    bar->RefreshWindow();
    EXPECT_FALSE(bar->Button(7)->isChecked());
}

// Codes 100 and 101 are the two sides of the toggle: 100 turns files.chroma off, 101 turns it on.
// Cancelling the question must leave the value unchanged.
TEST_F(CalibrationToolBar, TheToggleAsksWhenTheCardsCorrectOtherwise) {
    files.chroma = true;
    files.hwChroma = 2;
    answer = CMB_Cancel;
    bar->DealButtons(100);
    EXPECT_TRUE(files.chroma);
    EXPECT_EQ(shown, QStringList{Tr("CCalibrationToolBarDlg",
                                    "接收卡启用了色度校正，切换后校正状态不一致。")});
    answer = CMB_Ok;
    shown.clear();
    bar->DealButtons(100);
    EXPECT_FALSE(files.chroma);
    EXPECT_TRUE(bar->Toggle()->IsLeft());
    EXPECT_TRUE(files.Calls().contains("ClearCopiedCoef"));
    EXPECT_EQ(host.refreshes.last().mask, 0x25800u);

    files.hwChroma = 1;
    shown.clear();
    bar->DealButtons(101);
    EXPECT_TRUE(files.chroma);
    EXPECT_EQ(shown, QStringList{Tr("CCalibrationToolBarDlg",
                                    "接收卡启用了亮度校正，切换后校正状态不一致。")});
    // In the whole-screen view nothing is asked.
    GetRuntimeData()->SetCalibrationSubDlg(enMultiProcessorsView);
    shown.clear();
    bar->DealButtons(100);
    EXPECT_FALSE(files.chroma);
    EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// The update button asks the side panel to write the cards' own correction
// state again with the coefficients taken from the modules.
TEST_F(CalibrationToolBar, UpdateButtonRewritesTheStateFromTheModules) {
    files.hwChroma = 2;
    QSignalSpy spy(bar.get(), &CCalibrationToolBarDlg::RefreshCoef);
    bar->DealButtons(11);
    ASSERT_EQ(spy.size(), 1);
    // The first argument carries the value of hwChroma, the second says that the coefficients come
    // from the modules.
    EXPECT_EQ(spy[0][0].toInt(), 2);
    EXPECT_TRUE(spy[0][1].toBool());
}

}  // namespace
}  // namespace calitest
