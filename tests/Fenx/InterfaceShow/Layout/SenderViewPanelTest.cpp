// The side panel of the multi-sender sub-views and the sender-type overview.
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "ConfigData.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "MessageBoxRecorder.h"
#include "CustomSpinBox.h"
#include "PageFixture.h"
#include "SenderTypeView.h"
#include "SenderViewSidePanelDlg.h"

using namespace layouttest;

namespace {

// Drives the sender side panel and the sender-type overview by clicks and typed values, then
// checks the project, the runtime data and the widgets. Most tests add their senders first and
// then call Panel, which builds the page, enters a sub-view and empties the list of refreshes, so
// a later check sees just what the test itself caused. The sub-view lives in the runtime data,
// while the pin and the last sub-view live in the project's view state. Questions the panel asks
// land in the recorder, which replies from a prepared list of answers.
class SenderViewPanel : public CPageFixture {
protected:
    void SetUp() override {
        CPageFixture::SetUp();
        boxes.Install();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the recorder goes before the page fixture is torn down.
        CMessageBoxRecorder::Remove();
        CPageFixture::TearDown();
    }
    // Builds the page on the first call only, so a test can call this again to change the sub-view
    // of the same panel. Returns null when the page can't be made, which is why callers assert on
    // the result before using it.
    CSenderViewSidePanelDlg* Panel(EDesignSubDlg sub) {
        if (!page && !MakePage()) return nullptr;
        GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
        GetRuntimeData()->SetDesignSubDlg(sub);
        CSenderViewSidePanelDlg* panel = page->GetSenderViewSidePanelDlg();
        panel->RefreshControl();
        // Drops the refreshes caused by entering the sub-view, so that tests can compare the whole
        // list after their own action.
        host.refreshes.clear();
        return panel;
    }
    EDesignSubDlg Sub() { return GetRuntimeData()->GetDesignSubDlg(); }
    // The four area texts in the order x, y, width, height.
    QStringList Area(CSenderViewSidePanelDlg* panel) {
        QStringList out;
        for (int i = 0; i < 4; ++i) out << panel->GetAreaEdit(i)->text();
        return out;
    }

    CMessageBoxRecorder boxes;
    // Members are initialised in declaration order, so the recorder has to stay declared above
    // these two references into it.
    QStringList& shown = boxes.shown;
    QList<StandardButton>& answers = boxes.answers;
};

TEST_F(SenderViewPanel, RadioButtonsSwitchTheSubViews) {
    AddSender(4);
    AddSender(4);
    CSenderViewSidePanelDlg* panel = Panel(enSenderTypeInfo);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetRadioButton(0)->isChecked());
    EXPECT_FALSE(panel->GetPinButton()->isEnabled());
    EXPECT_FALSE(panel->GetPinButton()->isHidden());

    // Sender 2 mirrors sender 1 in the project; the table starts empty.
    for (int p = 0; p < 4; ++p) SenderAt(1)->GetPort(p)->SetBeBackupDest(SenderAt(0)->GetId(), p);
    Data().ClearAllSender();
    // Set beforehand so that the false checked after the click can only come from entering the
    // backup view.
    GetRuntimeData()->SetBackupInfoChange(true);
    panel->GetRadioButton(1)->click();
    EXPECT_EQ(Data().GetMBSenderIndex(true, 0), 0) << "the table is rebuilt from the project";
    EXPECT_EQ(Data().GetMBSenderIndex(false, 0), 1);
    for (int p = 0; p < 4; ++p) SenderAt(1)->GetPort(p)->m_bBackupDest = false;
    EXPECT_EQ(Sub(), enBackupSenders);
    EXPECT_FALSE(GetRuntimeData()->GetBackupInfoChange()) << "entering marks it unchanged";
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xD000});
    EXPECT_TRUE(panel->GetPinButton()->isEnabled());
    int mains = 0, backups = 0;
    Data().GetMBSenderCount(mains, backups);
    // The mirror flags in the project were cleared just above, yet the table filled by the click
    // still counts its one main sender.
    EXPECT_EQ(mains, 1) << "the table is rebuilt from the project";

    panel->GetRadioButton(2)->click();
    EXPECT_EQ(Sub(), enMultiSendersLayout);
    EXPECT_EQ(Data().GetSenderViewState()->m_eSubView, enMultiSendersLayout);
    // Box 0 shows in both views; boxes 1 to 3 belong to the multi-sender layout alone.
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(panel->GetGroupBox(i)->isHidden()) << i;
    panel->GetRadioButton(0)->click();
    EXPECT_EQ(Sub(), enSenderTypeInfo);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(panel->GetGroupBox(i)->isHidden()) << i;

    // The pin holds the backup view.
    panel->GetRadioButton(1)->click();
    panel->GetPinButton()->click();
    EXPECT_TRUE(Data().GetSenderViewState()->m_bPinned);
    host.refreshes.clear();
    for (int id : {0, 2}) {
        panel->GetRadioButton(id)->click();
        EXPECT_EQ(Sub(), enBackupSenders) << id;
        // A click checks the clicked radio button by itself, so a refused switch also has to put
        // the check mark back on the backup view.
        EXPECT_TRUE(panel->GetRadioButton(1)->isChecked()) << id;
    }
    EXPECT_TRUE(host.refreshes.isEmpty());
    // A refresh can clear the pin, as it does with a single sender; with two senders it has to
    // stay.
    panel->RefreshControl();
    EXPECT_TRUE(Data().GetSenderViewState()->m_bPinned) << "the pin survives a refresh";

    // Unpinned, an unapplied table is asked about; Cancel stays.
    panel->GetPinButton()->click();
    GetRuntimeData()->SetBackupInfoChange(true);
    answers = {CMB_Cancel};
    panel->GetRadioButton(0)->click();
    EXPECT_EQ(shown, QStringList{"表格内填充的主备关系未应用，是否需要应用？"});
    EXPECT_EQ(Sub(), enBackupSenders);
    EXPECT_TRUE(panel->GetRadioButton(1)->isChecked());
    // No, unlike Cancel, lets the switch go ahead.
    answers = {CMB_No};
    panel->GetRadioButton(2)->click();
    EXPECT_EQ(Sub(), enMultiSendersLayout);
}

TEST_F(SenderViewPanel, OneSenderHidesAndClearsThePin) {
    AddSender(4);
    // Set before Panel builds and refreshes the page, so the cleared flag below is the panel's
    // doing.
    Data().GetSenderViewState()->m_bPinned = true;
    CSenderViewSidePanelDlg* panel = Panel(enBackupSenders);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetPinButton()->isHidden());
    EXPECT_FALSE(Data().GetSenderViewState()->m_bPinned);
}

TEST_F(SenderViewPanel, TypedOffsetsStayOnThePlane) {
    CSender* s = AddSender(4);
    AddTile(s, 0, 40, 10, 64, 32);
    sender.At(0).name = "Main";
    CSenderViewSidePanelDlg* panel = Panel(enMultiSendersLayout);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetSenderLabel()->text(), "1.Main");
    EXPECT_EQ(Area(panel), QStringList({"40", "10", "64", "32"}));

    // The cabinet stands at x 40, so -100 would put its left edge at -60. The offset stops at -40,
    // the edge at 0, and the field is rewritten to the value really used.
    panel->GetOffsetEdit(false)->setValue(-100);
    EXPECT_EQ(s->GetOffset(), QSize(-40, 0));
    EXPECT_EQ(panel->GetOffsetEdit(false)->value(), -40);
    EXPECT_EQ(Area(panel), QStringList({"0", "10", "64", "32"}));
    // Asserted first because last() must not be called on an empty list.
    ASSERT_FALSE(host.Masks().isEmpty());
    EXPECT_EQ(host.Masks().last(), 0x4000u);

    panel->GetOffsetEdit(false)->setValue(131072);
    EXPECT_EQ(s->GetOffset().width(), 131072 - 64);
    EXPECT_EQ(panel->GetOffsetEdit(false)->value(), 131072 - 64);
    panel->GetOffsetEdit(true)->setValue(100);
    EXPECT_EQ(s->GetOffset(), QSize(131072 - 64, 100));
    // The area shows the offset plus the cabinet's own place: 131008 + 40 = 131048 and 100 + 10 =
    // 110. Moving leaves the size alone.
    EXPECT_EQ(Area(panel), QStringList({"131048", "110", "64", "32"}));
    // y the same way, on the plane's height of 16384.
    panel->GetOffsetEdit(true)->setValue(-100);
    EXPECT_EQ(s->GetOffset().height(), -10);
    EXPECT_EQ(panel->GetOffsetEdit(true)->value(), -10);
    panel->GetOffsetEdit(true)->setValue(16384);
    EXPECT_EQ(s->GetOffset().height(), 16384 - 32);
    EXPECT_EQ(panel->GetOffsetEdit(true)->value(), 16384 - 32);
}

TEST_F(SenderViewPanel, SenderWithoutCabinetsAndLockedPage) {
    CSender* s = AddSender(4);
    s->SetOffset(QSize(7, 9));
    CSenderViewSidePanelDlg* panel = Panel(enMultiSendersLayout);
    ASSERT_NE(panel, nullptr);
    // With no cabinets the area is the bare offset with a size of 0 x 0, and the offset can still
    // be edited.
    EXPECT_EQ(Area(panel), QStringList({"7", "9", "0", "0"}));
    EXPECT_TRUE(panel->GetOffsetEdit(false)->isEnabled());

    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    panel->RefreshControl();
    EXPECT_FALSE(panel->GetOffsetEdit(false)->isEnabled());
    EXPECT_FALSE(panel->GetOffsetEdit(true)->isEnabled());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(panel->GetGroupBox(i)->isEnabled()) << i;
}

TEST_F(SenderViewPanel, NoSenderAsksForOne) {
    CSenderViewSidePanelDlg* panel = Panel(enMultiSendersLayout);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetSenderLabel()->text(), "请选择主控！");
    // Without a sender the texts are blank, not the zeros of a sender that has no cabinets.
    EXPECT_EQ(Area(panel), QStringList({"", "", "", ""}));
    panel->GetOffsetEdit(false)->setValue(50);  // nothing to move
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(SenderViewPanel, TypeOverviewCountsTheSelectedSenders) {
    for (int i = 0; i < 5; ++i) AddSender(4);
    sender.At(1).online = false;
    sender.At(3).online = false;
    sender.At(2).type = 21;
    sender.At(2).typeName = "Gestrin";
    // Points at the sender given its own type and name above; the label and picture expected below
    // are that sender's.
    sender.firstOn = 2;
    ASSERT_NE(MakePage(), nullptr);
    Click(Tree()->GetRootNode());
    // Built after the click on the root node, since nothing refreshes the view later and it has to
    // find the selection in place.
    CSenderTypeView view(nullptr);
    // The counts keep their spacing: three blanks before 在线, two before
    // 离线 and two after its colon.
    EXPECT_EQ(view.GetLabel(2)->text(), "总共: 5   在线: 3  离线:  2");
    EXPECT_EQ(view.GetLabel(0)->text(), "Gestrin");
    EXPECT_EQ(view.GetPicture(), ":/SenderDisplay/Gestrin.png");
}

TEST_F(SenderViewPanel, PicturesByModel) {
    // The first argument matters as much as the code: 21 gives Universal.png with true and
    // Gestrin.png with false, and 0x20002 gives Yarrowin.png with true but Universal.png with
    // false.
    struct {
        bool v;
        uint32_t code;
        const char* file;
    } cases[] = {
        {true, 0x20004, "Xantrel-7U.png"}, {true, 0x20003, "Xantrel-4U.png"},
        {true, 0x20002, "Yarrowin.png"},   {true, 21, "Universal.png"},
        {false, 21, "Gestrin.png"},        {false, 8, "Gestrin.png"},
        {false, 16, "Rostavel.png"},       {false, 17, "Verrandel.png"},
        {false, 27, "Oskarel.png"},        {false, 35, "Verrandel PRO.png"},
        {false, 46, "Oskarel PRO.png"},    {false, 99, "Universal.png"},
        {false, 0x20002, "Universal.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSenderTypeView::PictureFile(c.v, c.code), c.file) << c.code;
    const QString generic = CSenderTypeView::PictureFile(false, 6);
    for (uint32_t code : {7, 14, 18, 22, 30, 34, 38, 45})
        EXPECT_EQ(CSenderTypeView::PictureFile(false, code), generic) << code;
    // Without this check the loop would also pass if all of these codes fell through to the
    // fallback picture.
    EXPECT_NE(generic, "Universal.png");
}

}  // namespace

// The boxes keep their own height, the stretch below them takes the rest:
// the three radio buttons stand 10 pixels apart (the backup-view button in
// its row with the 26-pixel pin), and the panel's background shows below.
TEST_F(SenderViewPanel, BoxesKeepTheirHeightAndTheButtonsTheirSpacing) {
    AddSender(4);
    AddSender(4);  // two senders: the pin shows
    for (EDesignSubDlg sub : {enSenderTypeInfo, enMultiSendersLayout}) {
        SCOPED_TRACE(int(sub));
        CSenderViewSidePanelDlg* panel = Panel(sub);
        ASSERT_NE(panel, nullptr);
        // Makes the panel a window of its own, so the size set next isn't governed by the page's
        // layout. Changing the parent also hides a widget, hence the show() below.
        panel->setParent(nullptr);
        panel->resize(260, 900);
        panel->show();
        // Lets the pending show and layout events run before any geometry is read.
        QCoreApplication::processEvents();
        // Hides the fixture's member of the same name within this loop: here it is the number of
        // visible boxes.
        const int shown = sub == enMultiSendersLayout ? 4 : 1;
        int bottom = 0;
        for (int i = 0; i < shown; ++i) {
            CCustomGroupBox* box = panel->GetGroupBox(i);
            ASSERT_TRUE(box->isVisible()) << i;
            EXPECT_EQ(box->height(), box->sizeHint().height()) << i;
            // After the loop this holds the lower edge of the last visible box, in panel
            // coordinates.
            bottom = box->mapTo(panel, QPoint(0, box->height())).y();
        }
        QRadioButton* r[3];
        QRect at[3];
        for (int i = 0; i < 3; ++i) {
            r[i] = panel->GetRadioButton(i);
            // Mapped to the panel because the buttons may have different parents, and their own
            // positions could not be compared.
            at[i] = QRect(r[i]->mapTo(panel, QPoint(0, 0)), r[i]->size());
        }
        ASSERT_TRUE(panel->GetPinButton()->isVisible());
        EXPECT_EQ(panel->GetPinButton()->size(), QSize(26, 26));
        const int row = qMax(r[1]->height(), 26);
        // The row starts 10 below the first button and centres the second.
        EXPECT_NEAR(at[1].center().y() + 0.5, at[0].bottom() + 1 + 10 + row / 2.0, 1.0);
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge.
        // With a row of 26 the gap is 10 + 26 + 10 = 46.
        EXPECT_EQ(at[2].top() - (at[0].bottom() + 1), 10 + row + 10);
        const QImage img = panel->grab().toImage();
        // Keeps the sampled pixel inside the image and proves there is free space under the boxes.
        ASSERT_LT(bottom + 20, img.height());
        EXPECT_EQ(QColor(img.pixel(130, bottom + 20)), QColor(42, 42, 42));
        EXPECT_EQ(QColor(img.pixel(130, img.height() - 20)), QColor(42, 42, 42));
        panel->hide();
    }
}
