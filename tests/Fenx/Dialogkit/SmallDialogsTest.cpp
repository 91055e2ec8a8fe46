/*
 * Drives four small dialogs without a user: a test prepares the shared configuration, project and
 * sender data, creates the dialog, sets its child widgets and then calls the slot a button would
 * call. The outcome is read from the dialog's result, from the shared data, and from the message
 * boxes and refreshes the fixture recorded. The data must be prepared before the dialog is
 * constructed, because its size and starting values are checked straight after that. Slot numbers
 * have a meaning per dialog: 1 takes a picture in one and cancels in another.
 */
#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMenu>
#include <QSlider>
#include <QTemporaryDir>

#include "BackgroundImageDlg.h"
#include "CustomAddProcessorDlg.h"
#include "CustomComboBox.h"
#include "CustomIPEdit.h"
#include "CustomSpinBox.h"
#include "DemoProjectConfigDlg.h"
#include "DialogFixture.h"
#include "ResetCoefDlg.h"

namespace {

using CustomProcessorDialog = DialogTest;

// Two choices shape the dialog: the port list appears only when no sender was detected, and the
// address field only for a star network. With both it is 340 x 175, with neither 260 x 95.
TEST_F(CustomProcessorDialog, SizesByDetectionAndStrategy) {
    struct Case {
        int detected;
        bool star;
        QSize size;
    } cases[] = {{0, true, {340, 175}},
                 {0, false, {260, 145}},
                 {1, true, {340, 145}},
                 {1, false, {260, 95}}};
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    for (const Case& c : cases) {
        sender.senderCount = c.detected;
        sender.starNet = c.star;
        CCustomAddProcessorDlg dlg;
        EXPECT_EQ(dlg.size(), c.size) << c.detected << c.star;
        EXPECT_EQ(dlg.findChild<CCustomComboBox*>() != nullptr, c.detected == 0);
        EXPECT_EQ(dlg.findChild<CCustomIPEdit*>() != nullptr, c.star);
    }
}

TEST_F(CustomProcessorDialog, CountAndPortsWithoutAddresses) {
    CCustomAddProcessorDlg dlg;
    // The port count starts from the current sender, before anything is chosen.
    EXPECT_EQ(dlg.m_portCount, Sender()->GetPortCount());
    dlg.findChild<CCustomSpinBox*>()->setValue(5);
    QMenu* menu = dlg.findChild<CCustomComboBox*>()->menu();
    menu->actions()[3]->trigger();  // "8"
    // Confirms: the result becomes 1 and the chosen values can be read from the dialog's members.
    dlg.ActionSlots(0);
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.m_addCount, 5);
    EXPECT_EQ(dlg.m_portCount, 8);
}

TEST_F(CustomProcessorDialog, StartAddressesAcrossTheBlock) {
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    sender.starNet = true;
    sender.senderCount = 1;
    CCustomAddProcessorDlg dlg;
    dlg.findChild<CCustomSpinBox*>()->setValue(3);
    dlg.findChild<CCustomIPEdit*>()->setText("10.20.1.254");
    dlg.ActionSlots(0);
    EXPECT_EQ(dlg.result(), 1);
    // Filled by the call but not looked at; the checks use the returned list.
    QStringList list;
    EXPECT_EQ(GetConfigData()->GetSpecifiedIPs(list),
              QStringList({"10.20.1.254()", "10.20.2.1()", "10.20.2.2()"}));
}

// The list holds 255 entries: with 250 listed the count goes up to 5, and
// a count of 10 typed gives 5 senders, each with an address.
TEST_F(CustomProcessorDialog, AddressesStopAtTheListLimit) {
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    sender.starNet = true;
    sender.senderCount = 1;
    for (int i = 0; i < 250; ++i)
        GetConfigData()->AddSpecifiedIP(QString("10.1.%1.%2").arg(i / 100).arg(i % 100 + 1),
                                        QString());
    QStringList list;
    // The limit below is 255 - 250 = 5, so the test makes no sense unless all 250 were accepted.
    ASSERT_EQ(GetConfigData()->GetSpecifiedIPs(list).size(), 250);
    CCustomAddProcessorDlg dlg;
    dlg.findChild<CCustomSpinBox*>()->setValue(10);
    dlg.findChild<CCustomIPEdit*>()->setText("10.30.0.1");
    dlg.ActionSlots(0);
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(dlg.m_addCount, 5);
    const QStringList after = GetConfigData()->GetSpecifiedIPs(list);
    ASSERT_EQ(after.size(), 255);
    // New entries go to the end, so those from index 250 on are the ones just added.
    EXPECT_EQ(after.mid(250), QStringList({"10.30.0.1()", "10.30.0.2()", "10.30.0.3()",
                                           "10.30.0.4()", "10.30.0.5()"}));
}

TEST_F(CustomProcessorDialog, OwnAddressAsks) {
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    sender.starNet = true;
    sender.senderCount = 1;
    // Set before the slot is called, since the question is asked and answered within that call.
    answer = CMB_No;
    CCustomAddProcessorDlg dlg;
    dlg.findChild<CCustomSpinBox*>()->setValue(1);
    // The loopback address counts as one of this computer's own.
    dlg.findChild<CCustomIPEdit*>()->setText("127.0.0.1");
    dlg.ActionSlots(0);
    EXPECT_EQ(
        boxes,
        QStringList({"输入的IP地址和本机电脑的IP地址相同，会导致网络连接探测失败，是否继续？"}));
    // Answering no doesn't accept the dialog, so the same one can be confirmed again with the
    // other answer.
    EXPECT_NE(dlg.result(), 1);
    answer = CMB_Yes;
    dlg.ActionSlots(0);
    EXPECT_EQ(dlg.result(), 1);
    QStringList list;
    EXPECT_EQ(GetConfigData()->GetSpecifiedIPs(list), QStringList({"127.0.0.1()"}));
}

using DemoProjectDialog = DialogTest;

TEST_F(DemoProjectDialog, ConfirmSelectsTheModel) {
    // Differs from the model the untouched dialog offers, so the first confirmation is a change of
    // type.
    GetProjectData()->SetDemoSenderType(46);
    SNodeSelect node;
    node.nodeSenderIndex = 3;
    GetRuntimeData()->SetCurSelectNode(node);
    {
        CDemoProjectConfigDlg dlg;
        EXPECT_EQ(dlg.windowTitle(), "演示工程配置");
        EXPECT_EQ(dlg.size(), QSize(285, 120));
        // Confirms. The type goes from 46 to 21, and because it changed, the selected node is
        // reset to all processors with sender index -1.
        dlg.ControlClicked(1, 0);  // untouched: Gestrin
        EXPECT_EQ(dlg.result(), 1);
    }
    EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());
    EXPECT_EQ(GetProjectData()->GetDemoSenderType(), 21);
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnAllProcessorNode);
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeSenderIndex, -1);
    EXPECT_EQ(sender.demoInits, 1);

    GetRuntimeData()->SetCurSelectNode(node);
    CDemoProjectConfigDlg again;
    // The type is already 21, so the selection survives, but the demo data is still initialised a
    // second time.
    again.ControlClicked(1, 0);  // same type: the selection stays
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorNode);
    EXPECT_EQ(sender.demoInits, 2);

    CDemoProjectConfigDlg yarrowin;
    yarrowin.findChild<QMenu*>()->actions()[5]->trigger();
    EXPECT_EQ(yarrowin.findChild<CCustomComboBox*>()->text(), "Yarrowin");
    yarrowin.ControlClicked(1, 0);
    EXPECT_EQ(GetProjectData()->GetDemoSenderType(), 131074);
}

TEST_F(DemoProjectDialog, CancelChangesNothing) {
    GetProjectData()->SetDemoSenderType(46);
    CDemoProjectConfigDlg dlg;
    // Chooses another model first, so that the cancel has something to discard.
    dlg.findChild<QMenu*>()->actions()[2]->trigger();
    dlg.ControlClicked(2, 0);
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_FALSE(GetProjectData()->GetDemoModeEnable());
    EXPECT_EQ(GetProjectData()->GetDemoSenderType(), 46);
    EXPECT_EQ(sender.demoInits, 0);
}

class BackgroundDialog : public DialogTest {
protected:
    void TearDown() override {
        // The chooser is set through a static function and outlives the dialogs, so it is cleared
        // here to keep it from reaching the next test.
        CBackgroundImageDlg::SetFileChooser(nullptr);
        DialogTest::TearDown();
    }
    // Returns the path so that a call can both create the file and name it. The file is closed,
    // and its bytes written out, when f goes out of scope.
    QString Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A file that can't be opened reads as empty, so comparisons need expected contents that
    // aren't empty.
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// The two conversions aren't exact inverses: alpha 128 gives transparency 50, but 50 gives 127.5,
// cut to 127.
TEST_F(BackgroundDialog, TransparencyAndAlpha) {
    EXPECT_EQ(CBackgroundImageDlg::TransparencyOf(128), 50);
    EXPECT_EQ(CBackgroundImageDlg::AlphaOf(50), 127);
    EXPECT_EQ(CBackgroundImageDlg::AlphaOf(0), 255);
    EXPECT_EQ(CBackgroundImageDlg::AlphaOf(100), 0);
    Sender()->SetBKImgAlpha(128);
    CBackgroundImageDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "背景图片设置");
    EXPECT_EQ(dlg.size(), QSize(330, 135));
    EXPECT_EQ(dlg.findChild<QDoubleSpinBox*>()->value(), 50);
    EXPECT_EQ(dlg.findChild<QSlider*>()->value(), 50);
}

TEST_F(BackgroundDialog, PictureCopiedUnderTheSenderName) {
    // Two more senders make three. The index counts from 0 and the file name from 1, so sender 2
    // is stored as Sender_3.
    for (int i = 0; i < 2; ++i) GetProjectData()->NewSender();
    GetProjectData()->SetCurrentSender(2);
    // The bytes must arrive unchanged: the copy takes the .png name without converting the
    // contents.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0 not really a picture", 26);
    const QString source = Write(dir.filePath("holiday.jpg"), jpeg);
    CBackgroundImageDlg::SetFileChooser([source](QWidget*) { return source; });
    CBackgroundImageDlg dlg;
    dlg.ActionSlots(1);
    const QString stored = CConstantData::GetBKImagePath() + "/Sender_3.png";
    EXPECT_EQ(Read(stored), jpeg);
    EXPECT_EQ(dlg.GetPicturePath(), stored);
    // Stops the test here if nothing was recorded, because last() needs an entry.
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0x24000u);
    EXPECT_TRUE(host.refreshes.last().sidePanelPartial);

    // Transparency 20 through the box stores alpha 80 * 255 / 100 = 204 and
    // redraws the view.
    dlg.findChild<QDoubleSpinBox*>()->setValue(20);
    EXPECT_EQ(dlg.findChild<QSlider*>()->value(), 20);
    EXPECT_EQ(GetProjectData()->GetSender(2)->GetBKImgAlpha(), 204);
    // Of the copy's mask 0x24000 just 0x4000 is left when only the transparency changes.
    EXPECT_EQ(host.refreshes.last().mask, 0x4000u);
}

// A picture that cannot be copied leaves the stored one, and the sender's
// settings, as they were.
TEST_F(BackgroundDialog, FailedCopyKeepsTheStoredPicture) {
    const QString stored = CConstantData::GetBKImagePath() + "/Sender_1.png";
    Write(stored, "old picture");
    Sender()->SetBKImgShow(true);
    Sender()->SetBKImgAlpha(200);
    // A folder of a picture's name cannot be read: the copy fails.
    const QString source = dir.filePath("new.png");
    ASSERT_TRUE(QDir().mkpath(source));
    CBackgroundImageDlg::SetFileChooser([source](QWidget*) { return source; });
    CBackgroundImageDlg dlg;
    dlg.ActionSlots(1);
    // The old bytes survive only if the stored file isn't emptied before the source has proved
    // readable.
    EXPECT_EQ(Read(stored), "old picture");
    EXPECT_TRUE(Sender()->GetBKImgShow());
    EXPECT_EQ(Sender()->GetBKImgAlpha(), 200);
    EXPECT_EQ(dlg.GetPicturePath(), stored);
}

// Regression: the copy went through "<picture>.part", and what killed copies
// left beside the stored picture stayed for ever. The next copy removes
// them and is the stored picture itself.
TEST_F(BackgroundDialog, TheCopyRemovesWhatKilledCopiesLeft) {
    const QString folder = CConstantData::GetBKImagePath();
    const QString stored = folder + "/Sender_1.png";
    Write(stored, "old picture");
    // Named like the stored picture plus a suffix, as an interrupted copy would leave it.
    Write(folder + "/Sender_1.png.fenx-save-0a1b2c3d4e5f", "half");
    const QString source = Write(dir.filePath("new.png"), "new picture");
    CBackgroundImageDlg::SetFileChooser([source](QWidget*) { return source; });
    CBackgroundImageDlg dlg;
    dlg.ActionSlots(1);
    EXPECT_EQ(Read(stored), "new picture");
    // The pattern matches the picture and whatever has its name as a prefix, so a single entry
    // shows that the old remains are gone and that this copy left none.
    EXPECT_EQ(QDir(folder).entryList({"Sender_1.png*"}, QDir::Files, QDir::Name),
              QStringList{"Sender_1.png"});
}

using CoefficientDialog = DialogTest;

TEST_F(CoefficientDialog, PresetAndResult) {
    CResetCoefDlg blank(true);
    EXPECT_EQ(blank.windowTitle(), "重置校正系数");
    EXPECT_EQ(blank.size(), QSize(270, 105));
    auto* box = blank.findChild<QDoubleSpinBox*>();
    EXPECT_EQ(box->text(), "0.000");
    // The box already shows 0.000 while the value is still 1: GetValue follows the box only once
    // the dialog is confirmed with slot 0.
    EXPECT_FLOAT_EQ(blank.GetValue(), 1.0f);
    blank.ActionSlots(0);
    EXPECT_FLOAT_EQ(blank.GetValue(), 0.0f);

    CResetCoefDlg seam(false);
    EXPECT_EQ(seam.windowTitle(), "重置修缝系数");
    // Sets the value and the box together, without a confirmation.
    seam.SetValue(0.85f);
    EXPECT_EQ(seam.findChild<QDoubleSpinBox*>()->text(), "0.850");
    seam.findChild<QDoubleSpinBox*>()->setValue(0.3);
    // Cancels: the 0.3 in the box is dropped and the value stays at 0.85.
    seam.ActionSlots(1);
    EXPECT_EQ(seam.result(), 0);
    EXPECT_FLOAT_EQ(seam.GetValue(), 0.85f);
}

}  // namespace
