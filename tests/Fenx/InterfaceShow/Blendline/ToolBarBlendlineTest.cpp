// The soft-edge tool bar: the enables for the senders and the page lock,
// the zoom box in both directions, section mode and the model label.
#include <QFrame>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QToolButton>

#include "BlendlineFixture.h"
#include "BlendlineProcessorsView.h"
#include "BlendlineViewDlg.h"
#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "ToolBarBlendline.h"

namespace blendlinetest {
namespace {

// The bar is built under a plain QWidget and tested without a main window. Backend, runtime,
// sender and calibration state come from the base fixture, so a test changes that state first and
// then clicks or refreshes the bar.
class ToolBarBlendlineTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        parent = std::make_unique<QWidget>();
        bar = new CToolBarBlendline(parent.get());
    }
    void TearDown() override {
        // Deleting the parent also deletes the bar, its Qt child, while the base fixture is still
        // set up. This mirrors the order in SetUp; after it, bar dangles.
        parent.reset();
        CBlendlineFixture::TearDown();
    }
    // Collects the seven enabled flags in index order, so one comparison covers the row: 0 import,
    // 1 export, 2 seam picking, 3 cabinet picking, 4 section, 5 normal pointer, 6 view move.
    QList<bool> Enabled() {
        QList<bool> out;
        for (int i = 0; i < 7; ++i) out << bar->Button(i)->isEnabled();
        return out;
    }

    std::unique_ptr<QWidget> parent;
    CToolBarBlendline* bar = nullptr;
};

TEST_F(ToolBarBlendlineTest, EnablesFollowTheSendersAndTheLock) {
    bar->RefreshWindow();
    // No sender: no import or export; no current seam: no section button.
    EXPECT_EQ(Enabled(), (QList<bool>{false, false, true, true, false, true, true}));
    sender.senderCount = 2;
    cali.SetLine(true, 0, 0, 10);
    bar->RefreshWindow();
    EXPECT_EQ(Enabled(), (QList<bool>{true, true, true, true, true, true, true}));
    // Senders and seam stay set, so the changes in the next list come from the lock alone. The
    // section button, index 4, remains enabled under it.
    GetConfigData()->SetInterfaceReadOnly(enBlendlineDlg, true);
    bar->RefreshWindow();
    EXPECT_EQ(Enabled(), (QList<bool>{false, false, false, false, true, false, false}));
    // The checked states: seam picking and the normal pointer.
    EXPECT_TRUE(bar->Button(2)->isChecked());
    EXPECT_TRUE(bar->Button(5)->isChecked());
}

TEST_F(ToolBarBlendlineTest, ZoomBoxSetsAndShowsTheScale) {
    auto* view = new CBlendlineViewDlg(parent.get());
    view->resize(800, 600);
    // The sub dialog is chosen before RefreshView, so that the processors view asked for its
    // transform below is the one in use.
    Runtime().SetBlendlineSubDlg(enMultiProcessorsView);
    view->RefreshView(false);
    QMenu* menu = bar->ZoomBox()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* thousand = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == "1000%") thousand = a;
    ASSERT_NE(thousand, nullptr);
    thousand->trigger();
    // 1000% has to arrive as factor 10 in two places, the view's transform and the stored scaling,
    // and the viewport's corner has to stay on the scene origin.
    EXPECT_EQ(view->GetProcessorsView()->transform().m11(), 10.0);
    EXPECT_FLOAT_EQ(Back().GetViewScaling(nullptr), 10.0f);
    EXPECT_EQ(view->GetProcessorsView()->mapToScene(QPoint(0, 0)), QPointF(0, 0));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x8000});

    // A scale reached by the wheel shows as its percentage.
    Back().SetViewScaling(1.2f, QPoint(-1, -1));
    bar->RefreshWindow();
    // The factor is shown as a whole percentage: 1.2f times 100 gives 120, with no decimals from
    // the float.
    EXPECT_EQ(bar->ZoomBox()->text(), "120%");
}

TEST_F(ToolBarBlendlineTest, SectionRefusedChangesNothing) {
    bar->Button(4)->click();
    EXPECT_FALSE(cali.lineSection);
    EXPECT_TRUE(host.refreshes.isEmpty());
    // The bar is not refreshed between the two clicks; the seam set here is what turns the refusal
    // into a start. The flag is cleared first so that the later true must come from the click.
    cali.SetLine(true, 0, 0, 10);
    Data().SetSectionStartActive(false);
    bar->Button(4)->click();
    EXPECT_TRUE(cali.lineSection);
    EXPECT_TRUE(Data().IsSectionStartActive());
    // An assertion that stops the test, because the next lines index the list and an empty one
    // would be read out of range.
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0x5800u);
    EXPECT_TRUE(host.refreshes[0].relayed);
}

TEST_F(ToolBarBlendlineTest, ButtonsRunTheirOperations) {
    // Button 3 is clicked before 2, and 6 before 5, so each return to the other state is seen as a
    // real change and not as a starting value.
    bar->Button(3)->click();
    EXPECT_TRUE(Data().IsSelectByReceiver());
    bar->Button(2)->click();
    EXPECT_FALSE(Data().IsSelectByReceiver());
    bar->Button(6)->click();
    EXPECT_EQ(Runtime().GetSpecialOpType(), eSot_ViewMove);
    bar->Button(5)->click();
    EXPECT_EQ(Runtime().GetSpecialOpType(), eSot_Normal);
}

TEST_F(ToolBarBlendlineTest, ModelLabelNamesTheFirstOnlineSender) {
    bar->RefreshWindow();
    // isHidden() is used because the parent is never shown: isVisible() would be false for the
    // label in either case.
    EXPECT_TRUE(bar->ModelLabel()->isHidden());
    sender.typeName = "Yallorin";
    Project().SetDemoModeEnable(true);
    bar->RefreshWindow();
    EXPECT_FALSE(bar->ModelLabel()->isHidden());
    EXPECT_EQ(bar->ModelLabel()->text(),
              "Yallorin" + QCoreApplication::translate("CToolBarBlendline", " (演示)"));
}

// The keys of import, export and section; separators after buttons 1, 3, 4
// and 6; cabinet picking checks button 3; a zoom chosen from the box keeps
// the top-left corner.
TEST_F(ToolBarBlendlineTest, KeysSeparatorsPickingAndTheKeptCorner) {
    EXPECT_EQ(bar->Button(0)->shortcut(), QKeySequence("Ctrl+I"));
    EXPECT_EQ(bar->Button(1)->shortcut(), QKeySequence("Ctrl+E"));
    EXPECT_EQ(bar->Button(4)->shortcut(), QKeySequence("Ctrl+P"));
    for (int i : {2, 3, 5, 6}) EXPECT_TRUE(bar->Button(i)->shortcut().isEmpty()) << i;
    QLayout* row = bar->layout();
    QList<int> after;
    // Starts at 1 because each separator is identified by its left neighbour. A frame that does
    // not directly follow one of the seven buttons adds nothing to the list.
    for (int k = 1; k < row->count(); ++k)
        if (qobject_cast<QFrame*>(row->itemAt(k)->widget()) &&
            !qobject_cast<QToolButton*>(row->itemAt(k)->widget()))
            for (int b = 0; b < 7; ++b)
                if (row->itemAt(k - 1)->widget() == bar->Button(b)) after << b;
    EXPECT_EQ(after, (QList<int>{1, 3, 4, 6}));

    Data().m_bSelectByReceiver = true;
    bar->RefreshWindow();
    EXPECT_TRUE(bar->Button(3)->isChecked());
    EXPECT_FALSE(bar->Button(2)->isChecked());

    // Cleared first, so the true expected below has to come from choosing the zoom.
    Back().SetLockLeftTopScaling(false);
    QMenu* menu = bar->ZoomBox()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    menu->actions().at(3)->trigger();  // 100%
    EXPECT_TRUE(Back().GetLockLeftTopScaling());
}

}  // namespace
}  // namespace blendlinetest
