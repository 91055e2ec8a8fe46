// The monitoring settings dialog: its pages, the Fahrenheit threshold, the
// spin-box rules, the switches and the mail receiver buttons.
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "CustomSpinBoxEx.h"
#include "CustomSwitchButton.h"
#include "InterfaceTexts.h"
#include "MailReceiverSetDlg.h"
#include "MailSenderSetDlg.h"
#include "ModuleDataMonitoring.h"
#include "MonitorSettingDlg.h"
#include "MonitoringFixture.h"
#include "ProjectUndoRedo.h"

using namespace monitoringtest;

namespace {

// Looks the text up in the translation context the dialog's labels use and returns the source text
// when no translation is installed, so the expectations hold in either case.
QString Tr(const char* text) {
    return QCoreApplication::translate("CMonitorSettingDlg", text);
}

// Each test builds the dialog on the fixture's parent window, drives it through its accessors and
// compares two things: what the widgets show and what GetInterfaceData() returns, which is the
// dialog's working copy. EditSettings changes the stored settings instead, so it has to run before
// the dialog that should show them is built.
class MonitorSettingDialog : public CMonitoringFixture {
protected:
    void Receivers(int n) {
        EditSettings([n](CMonitorInterfaceData& d) {
            for (int i = 0; i < n; ++i)
                d.GetMailSetting()->receivers.append({"R", QString("r%1@ab.cn").arg(i)});
        });
    }
    // The texts come out in list order, so comparing them checks the order of the entries as well
    // as which ones exist.
    static QStringList Entries(CMonitorSettingDlg& dialog) {
        QStringList out;
        for (int i = 0; i < dialog.GetPageList()->count(); ++i)
            out << dialog.GetPageList()->item(i)->text();
        return out;
    }
};

TEST_F(MonitorSettingDialog, PagesForTheFirstOnlineSender) {
    CMonitorSettingDlg four(parent.get());
    EXPECT_EQ(four.size(), QSize(800, 600));
    EXPECT_EQ(four.windowTitle(), Tr("监控设置"));
    EXPECT_EQ(Entries(four),
              QStringList({Tr("通用设置"), Tr("主控设置"), Tr("接收设置"), Tr("邮件设置")}));
    EXPECT_EQ(four.GetPageList()->currentRow(), 0);
    // A sender with this flag set gets no receiving-card entry. It must be set before the second
    // dialog is built, and the mail entry then moves up from row 3 to row 2. The page itself still
    // exists and is only hidden, so GetPage can be asked for it.
    sender.videoOut = true;
    CMonitorSettingDlg three(parent.get());
    EXPECT_EQ(Entries(three), QStringList({Tr("通用设置"), Tr("主控设置"), Tr("邮件设置")}));
    EXPECT_TRUE(three.GetPage(CMonitorSettingDlg::pageReceiver)->isHidden());

    // Clicking the mail entry brings the mail page to the top; scrolling
    // back to the top selects the first entry again.
    three.show();
    // The layout has to run before positions mean anything: until then the pages' y() and the
    // scroll bar's range are not settled.
    QCoreApplication::processEvents();
    QScrollBar* bar = three.GetScrollArea()->verticalScrollBar();
    three.GetPageList()->setCurrentRow(2);
    // A mouse click would both change the row and report the item; here the two steps are made by
    // hand, the row first, as the slot is called directly.
    three.slotItemClicked(three.GetPageList()->item(2));
    EXPECT_EQ(bar->value(), three.GetPage(CMonitorSettingDlg::pageMail)->y());
    EXPECT_EQ(three.GetPageList()->currentRow(), 2) << "the click's own scroll selects nothing";
    bar->setValue(0);
    EXPECT_EQ(three.GetPageList()->currentRow(), 0);
}

// Fresh monitoring settings as the dialog shows them: 10 s, 60 °C, 85 %,
// every voltage row 5.0 V to 12.0 V and hidden, three rounds before a mail,
// no receivers; the account starts with SSL on port 465.
TEST_F(MonitorSettingDialog, FreshSettingsAsShown) {
    CMonitorSettingDlg dialog(parent.get());
    // The spin boxes are addressed by code. Through GetIntSpin, 0 is the interval, 1 the
    // temperature and 2 the percentage; through GetSpin, 3 to 10 are the voltage bounds and 11 the
    // rounds before a mail.
    EXPECT_EQ(dialog.GetIntSpin(0)->value(), 10);
    EXPECT_EQ(dialog.GetIntSpin(0)->GetMin(), 10);
    EXPECT_EQ(dialog.GetIntSpin(0)->GetMax(), 120);
    EXPECT_EQ(dialog.GetIntSpin(0)->suffix(), "s");
    EXPECT_EQ(dialog.GetIntSpin(1)->value(), 60);
    EXPECT_EQ(dialog.GetIntSpin(1)->GetMin(), 20);
    EXPECT_EQ(dialog.GetIntSpin(1)->GetMax(), 100);
    EXPECT_EQ(dialog.GetIntSpin(2)->value(), 85);
    EXPECT_EQ(dialog.GetIntSpin(2)->suffix(), "%");
    EXPECT_EQ(dialog.GetIntSpin(2)->GetMin(), 20);
    EXPECT_EQ(dialog.GetIntSpin(2)->GetMax(), 100);
    // The voltage codes run in pairs, an odd code for the minimum and the next even one for the
    // maximum: 3 and 4 are row 1, 9 and 10 are row 4. So code 3 expects "5.0V" and code 4 "12.0V".
    for (int code = 3; code <= 10; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(dialog.GetSpin(code)->text(), code % 2 ? "5.0V" : "12.0V");
        // isHidden() reports an explicit hide, so it works on a dialog that was never shown;
        // isVisible() would be false here for every box.
        EXPECT_TRUE(dialog.GetSpin(code)->isHidden()) << "the voltage rows start off";
        EXPECT_DOUBLE_EQ(dialog.GetSpin(code)->singleStep(), 0.1);
    }
    EXPECT_EQ(dialog.GetSpin(11)->value(), 3);
    EXPECT_EQ(dialog.GetSpin(11)->GetMin(), 1);
    EXPECT_EQ(dialog.GetSpin(11)->GetMax(), 10);
    // Copied within one expression, so the checks below do not depend on how long the object
    // behind GetInterfaceData() lives.
    const SEmailSetting mail = *dialog.GetInterfaceData().GetMailSetting();
    EXPECT_TRUE(mail.receivers.isEmpty());
    EXPECT_TRUE(mail.sslEncryption);
    EXPECT_EQ(mail.senderPort, 465);
    EXPECT_TRUE(mail.senderAddress.isEmpty());
    // Button 0 adds a receiver and 3 opens the account, so both work with an empty list. Buttons 1
    // and 2 delete and modify a receiver and stay disabled without one, as does 4.
    EXPECT_TRUE(dialog.GetButton(0)->isEnabled());
    for (int b : {1, 2, 4}) EXPECT_FALSE(dialog.GetButton(b)->isEnabled()) << b;
    EXPECT_TRUE(dialog.GetButton(3)->isEnabled());
}

TEST_F(MonitorSettingDialog, FahrenheitThreshold) {
    // The unit is set before the dialog is built, because suffix, range and value are checked
    // right after construction.
    GetConfigData()->SetEnableFahrenheit(true);
    CMonitorSettingDlg dialog(parent.get());
    CCustomSpinBoxEx* temperature = dialog.GetIntSpin(1);
    EXPECT_EQ(temperature->suffix(), "°F");
    // The Celsius range of 20 to 100 converted: 20 * 9 / 5 + 32 = 68 and 100 * 9 / 5 + 32 = 212.
    EXPECT_EQ(temperature->GetMin(), 68);
    EXPECT_EQ(temperature->GetMax(), 212);
    EXPECT_EQ(temperature->value(), 140) << "60 °C";
    temperature->setValue(141);
    // The setting is kept in whole degrees Celsius and the fraction is dropped: (141 - 32) * 5 / 9
    // = 60.56 becomes 60, where rounding would give 61.
    EXPECT_EQ(dialog.GetInterfaceData().GetReceiverSetting()->temperatureValue, 60);
    // Filling the controls again from the working copy shows what was really kept: 60 °C is 140
    // °F, so the 141 set above does not come back.
    dialog.SetControlValue();
    EXPECT_EQ(temperature->value(), 140);
    temperature->setValue(150);
    // The fraction is dropped here too: (150 - 32) * 5 / 9 = 65.56 gives 65.
    EXPECT_EQ(dialog.GetInterfaceData().GetReceiverSetting()->temperatureValue, 65);

    // The switch hides the threshold and keeps its value.
    emit dialog.GetSwitch(6)->checked(true);
    EXPECT_FALSE(dialog.GetInterfaceData().GetReceiverSetting()->bMonitorTemperature);
    EXPECT_TRUE(temperature->isHidden());
    EXPECT_EQ(dialog.GetSwitchLabel(6)->text(), Tr("温度监控"));
    // The signal carries true both times, yet the first one switched the condition off and this
    // one switches it on: the dialog inverts the current state and does not take the argument as
    // the new one.
    emit dialog.GetSwitch(6)->checked(true);
    EXPECT_FALSE(temperature->isHidden());
    EXPECT_EQ(dialog.GetSwitchLabel(6)->text(), Tr("温度超过"));
    EXPECT_EQ(dialog.GetInterfaceData().GetReceiverSetting()->temperatureValue, 65);
}

TEST_F(MonitorSettingDialog, SpinBoxRules) {
    CMonitorSettingDlg dialog(parent.get());
    EXPECT_EQ(dialog.GetIntSpin(1)->suffix(), "°C");
    CCustomSpinBox* repeat = dialog.GetSpin(11);
    // The box accepts 1 to 10. Values outside are pulled to the nearer end before they reach the
    // settings, so 0 is kept as 1 and the 11 below as 10.
    repeat->setValue(0);
    EXPECT_EQ(dialog.GetInterfaceData().GetMailSetting()->repeatErrorTimes, 1);
    repeat->setValue(11);
    EXPECT_EQ(repeat->value(), 10);
    EXPECT_EQ(dialog.GetInterfaceData().GetMailSetting()->repeatErrorTimes, 10);

    // A minimum narrows only its own row's maximum, a maximum its minimum.
    dialog.GetSpin(3)->setValue(8);
    // Box 4 is the partner of box 3, so its lower bound follows to 8. Box 6 is the maximum of row
    // 2 and keeps its lower bound of 1.
    EXPECT_DOUBLE_EQ(dialog.GetSpin(4)->GetMin(), 8);
    EXPECT_DOUBLE_EQ(dialog.GetSpin(6)->GetMin(), 1);
    EXPECT_DOUBLE_EQ(dialog.GetInterfaceData().GetReceiverSetting()->voltage1Min, 8);
    dialog.GetSpin(6)->setValue(9.5);
    EXPECT_DOUBLE_EQ(dialog.GetSpin(5)->GetMax(), 9.5);
    // Row 1's minimum still reaches 20 although its maximum stands at 12. That room is what lets a
    // user type a minimum above the maximum, the case the next test covers.
    EXPECT_DOUBLE_EQ(dialog.GetSpin(3)->GetMax(), 20);
    EXPECT_DOUBLE_EQ(dialog.GetInterfaceData().GetReceiverSetting()->voltage2Max, 9.5);

    dialog.GetIntSpin(0)->setValue(30);
    EXPECT_EQ(dialog.GetInterfaceData().GetIntervalTime(), 30);
    // The row is the switch's parent widget, so it is the parent that must be hidden, not just the
    // switch.
    EXPECT_TRUE(dialog.GetSwitch(14)->parentWidget()->isHidden()) << "power 5 is never shown";
}

// Typing a minimum above the row's maximum raises the maximum's box to it,
// and lowering a maximum below the minimum lowers the minimum's: the row
// keeps what it shows, so it is never an inverted range; a stored inverted
// range is shown and kept with its maximum raised to its minimum. The
// dialog opened again on the kept settings shows the same.
TEST_F(MonitorSettingDialog, WhatAVoltageRowShowsIsKeptAndNeverInverted) {
    // Each case stores a range, optionally types into one box, and names the range that must then
    // be shown, kept and shown again. In the first one, 15 typed as the minimum of 5 to 12 pulls
    // the maximum up and gives 15 to 15; in the second, 3 typed as the maximum pulls the minimum
    // down from 5 and gives 3 to 3.
    const struct {
        const char* name;
        double storedMin, storedMax;
        int typedCode;  // 0: nothing typed
        const char* typed;
        double min, max;
    } cases[] = {
        {"minimum above the maximum", 5, 12, 3, "15", 15, 15},
        {"maximum below the minimum", 5, 12, 4, "3", 3, 3},
        {"stored inverted", 15, 12, 0, "", 15, 15},
        {"a range in order", 5, 12, 3, "8", 8, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditSettings([&](CMonitorInterfaceData& d) {
            // The row is switched on as well, because its boxes are hidden otherwise and could not
            // take the typing.
            d.GetReceiverSetting()->bMonitorVoltage1 = true;
            d.GetReceiverSetting()->voltage1Min = c.storedMin;
            d.GetReceiverSetting()->voltage1Max = c.storedMax;
        });
        // Declared outside the inner block so that the settings outlive the first dialog, which is
        // destroyed before they are stored and opened again.
        CMonitorInterfaceData kept;
        {
            CMonitorSettingDlg dialog(parent.get());
            dialog.show();
            QApplication::processEvents();
            if (c.typedCode) {
                // The keys must go to the line edit inside the spin box to pass through the same
                // path as a user's typing; setValue would skip the text handling.
                QLineEdit* edit = dialog.GetSpin(c.typedCode)->findChild<QLineEdit*>();
                ASSERT_NE(edit, nullptr);
                edit->setFocus();
                // The first key then replaces the whole text shown, such as "5.0V"; without the
                // selection the digits would be inserted into it.
                edit->selectAll();
                // The keys arrive one by one, so "15" passes through "1". The row has to end up
                // right after that intermediate value too.
                QTest::keyClicks(edit, c.typed);
            }
            EXPECT_DOUBLE_EQ(dialog.GetSpin(3)->value(), c.min);
            EXPECT_DOUBLE_EQ(dialog.GetSpin(4)->value(), c.max);
            // Taken after the boxes were checked and while the dialog still lives. The checks
            // after the block then prove that the settings agree with what was shown, not only
            // that the boxes agree with each other.
            kept = dialog.GetInterfaceData();
        }
        EXPECT_DOUBLE_EQ(kept.GetReceiverSetting()->voltage1Min, c.min);
        EXPECT_DOUBLE_EQ(kept.GetReceiverSetting()->voltage1Max, c.max);
        GetMonitorData()->SetInterfaceData(kept);
        CMonitorSettingDlg again(parent.get());
        // The boxes show one decimal and the unit, so a kept 15 must read "15.0V".
        EXPECT_EQ(again.GetSpin(3)->text(), QString::number(c.min, 'f', 1) + "V");
        EXPECT_EQ(again.GetSpin(4)->text(), QString::number(c.max, 'f', 1) + "V");
        // Opening must settle after one pass: a stored 15 to 12 became 15 to 15 in the first
        // dialog, and the second finds nothing left to raise.
        EXPECT_FALSE(again.GetInterfaceData() != kept) << "opened again, nothing more changes";
    }
}

// In English every voltage row switched on fits the receiving-card page:
// no horizontal scroll bar, and each maximum box lies inside the view.
TEST_F(MonitorSettingDialog, TheVoltageRowsSwitchedOnFitTheEnglishPage) {
    // Declared before the dialog, so the translation is in place when the dialog builds its texts
    // and is removed only after the dialog is gone.
    fenxtest::CEnglishInterface english;
    // Without the translation the page would show the source texts and the widths measured below
    // would say nothing about English.
    ASSERT_TRUE(english.Loaded());
    EditSettings([](CMonitorInterfaceData& d) {
        SRecevierSetting& r = *d.GetReceiverSetting();
        // The voltage rows start hidden and would take no space, so all four are switched on, with
        // temperature and humidity, to measure the page with its boxes showing.
        r.bMonitorVoltage1 = r.bMonitorVoltage2 = r.bMonitorVoltage3 = r.bMonitorVoltage4 = true;
        r.bMonitorTemperature = r.bMonitorHumidity = true;
    });
    CMonitorSettingDlg dialog(parent.get());
    dialog.show();
    QApplication::processEvents();
    QScrollArea* scroll = dialog.GetScrollArea();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    const QRect view = scroll->viewport()->rect();
    for (int code = 3; code <= 10; ++code) {
        SCOPED_TRACE(code);
        CCustomSpinBox* box = dialog.GetSpin(code);
        ASSERT_TRUE(box->isVisible());
        // Moves the box's rectangle into the viewport's coordinates so that both rectangles share
        // one origin. QRect::right() is left + width - 1 on both sides, so the comparison is exact
        // to the pixel.
        const QRect r(box->mapTo(scroll->viewport(), QPoint(0, 0)), box->size());
        EXPECT_GE(r.left(), view.left());
        EXPECT_LE(r.right(), view.right());
    }
    // Boxes inside the view are not enough, as the layout could make room by squeezing the labels.
    // These codes are the switches of the four voltage rows, and a label narrower than its size
    // hint loses part of its text.
    for (int code : {15, 16, 17, 18}) {
        CCustomLabel* label = dialog.GetSwitchLabel(code);
        EXPECT_GE(label->width(), label->sizeHint().width())
            << label->text().toStdString() << " is cut";
    }
}

TEST_F(MonitorSettingDialog, ReceiverButtons) {
    Receivers(10);
    {
        CMonitorSettingDlg full(parent.get());
        EXPECT_FALSE(full.GetButton(0)->isEnabled()) << "ten receivers";
        // The group grows by 25 pixels per receiver on top of a fixed 27 + 42, which makes 319 for
        // ten.
        EXPECT_EQ(full.GetReceiverGroup()->height(), 10 * 25 + 27 + 42);
        // The buttons act on the current index held by the shared monitoring module, not on one
        // passed to the dialog, so it has to be set before the click.
        CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(4);
        full.ButtonClick(1);
        EXPECT_TRUE(full.GetButton(0)->isEnabled());
        EXPECT_EQ(full.GetInterfaceData().GetMailSetting()->receivers.size(), 9);
    }
    // Receivers() appends, so the entries left from the first half must go before a list of
    // exactly one can be built.
    EditSettings([](CMonitorInterfaceData& d) { d.GetMailSetting()->receivers.clear(); });
    Receivers(1);
    // The first dialog's deletion also hands data over; clearing the record leaves only the second
    // one to be counted.
    monitor.updates.clear();
    CMonitorSettingDlg dialog(parent.get());
    EXPECT_TRUE(dialog.GetButton(1)->isEnabled());
    CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(0);
    dialog.ButtonClick(1);
    // With the last receiver gone no index is valid, and -1 stands for none. The buttons that need
    // a receiver are disabled along with it.
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurMailRcvIndex(), -1);
    for (int b : {1, 2, 4}) EXPECT_FALSE(dialog.GetButton(b)->isEnabled()) << b;
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(monitor.updates.size(), 1) << "handed over at once";
    EXPECT_TRUE(monitor.updates[0].GetMailSetting()->receivers.isEmpty());
}

// The deletion reaches the monitoring data at once, so the tool bar finds
// no difference when the dialog closes: the dialog marks the project.
TEST_F(MonitorSettingDialog, ADeletedReceiverMarksTheProjectModified) {
    Receivers(2);
    CMonitorSettingDlg dialog(parent.get());
    // Index 9 lies past the two receivers, so the click removes nothing. It must then not mark the
    // project, which also shows that opening the dialog alone does not mark it.
    CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(9);
    dialog.ButtonClick(1);
    EXPECT_FALSE(GetRuntimeData()->GetUndoRedoInfo()->IsModidfied()) << "nothing was removed";
    CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(1);
    dialog.ButtonClick(1);
    EXPECT_TRUE(GetRuntimeData()->GetUndoRedoInfo()->IsModidfied());
    // Deleting entry 1 of 2 leaves only entry 0, so the index moves back to stay inside the list.
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurMailRcvIndex(), 0);
}

TEST_F(MonitorSettingDialog, AddingAReceiverThroughItsDialog) {
    Receivers(3);
    CMonitorSettingDlg dialog(parent.get());
    // The add dialog is modal and ButtonClick(0) does not return until it closes. The reply is
    // therefore queued first and runs inside the modal dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* add = qobject_cast<CMailReceiverSetDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(add, nullptr);
        add->GetNameEdit()->setText("Night shift");
        add->GetAddressEdit()->setText("night@ab.cn");
        add->GetOkButton()->click();
    });
    dialog.ButtonClick(0);
    const SMailInfos receivers = dialog.GetInterfaceData().GetMailSetting()->receivers;
    ASSERT_EQ(receivers.size(), 4);
    EXPECT_EQ(receivers[3].address, "night@ab.cn");
    // The new receiver goes to the end and becomes the current one: after three entries that is
    // index 3.
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurMailRcvIndex(), 3);
    // 127 is 4 * 25 + 27, the same growth per receiver as with ten.
    EXPECT_EQ(dialog.GetReceiverGroup()->height(), 127 + 42);
    // Read back from the monitoring data, not from the dialog: unlike a deletion, an added
    // receiver is not handed over at once, so three are still stored.
    CMonitorInterfaceData stored;
    GetMonitorData()->GetInterfaceData(stored);
    EXPECT_EQ(stored.GetMailSetting()->receivers.size(), 3) << "only the working copy";
}

// The account button and the modify button work on the working copy: a
// dialog cancelled leaves it as it was, one accepted gives its result, and
// nothing reaches the monitoring data before the dialog closes.
TEST_F(MonitorSettingDialog, AccountAndModifyDialogsTakeOnlyWhatIsAccepted) {
    Receivers(2);
    EditSettings([](CMonitorInterfaceData& d) {
        d.GetMailSetting()->senderAddress = "alarm@site.cn";
        d.GetMailSetting()->senderServer = "smtp.site.cn";
    });
    CMonitorSettingDlg dialog(parent.get());
    const CMonitorInterfaceData before = dialog.GetInterfaceData();
    // Queues one reply for the next modal dialog, so it is called before each click that opens
    // one. The inner lambda runs after this one has returned and captures by value; the addresses
    // are string literals, so the copied pointer stays valid.
    auto answer = [](bool accept, const char* address) {
        QTimer::singleShot(0, [accept, address] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* account = qobject_cast<CMailSenderSetDlg*>(modal)) {
                // The address is changed before Cancel as well; otherwise a cancelled dialog that
                // still handed over its text would go unnoticed.
                account->GetAddressEdit()->setText(address);
                (accept ? account->GetOkButton() : account->GetCancelButton())->click();
            } else if (auto* receiver = qobject_cast<CMailReceiverSetDlg*>(modal)) {
                receiver->GetAddressEdit()->setText(address);
                (accept ? receiver->GetOkButton() : receiver->GetCancelButton())->click();
            } else {
                ADD_FAILURE() << "no dialog";
            }
        });
    };
    answer(false, "ops@site.cn");
    // Clicked through the real button, so its connection to the dialog is tested too. click() does
    // nothing on a disabled button, so this also relies on the button being enabled.
    dialog.GetButton(3)->click();
    EXPECT_FALSE(dialog.GetInterfaceData() != before) << "cancelled";
    answer(true, "ops@site.cn");
    dialog.GetButton(3)->click();
    EXPECT_EQ(dialog.GetInterfaceData().GetMailSetting()->senderAddress, "ops@site.cn");

    // The modify button works on the current index as well. Choosing entry 1 lets the check on
    // entry 0 show that the neighbour stays untouched.
    CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(1);
    answer(false, "night@ab.cn");
    dialog.GetButton(2)->click();
    EXPECT_EQ(dialog.GetInterfaceData().GetMailSetting()->receivers[1].address, "r1@ab.cn");
    answer(true, "night@ab.cn");
    dialog.GetButton(2)->click();
    const SMailInfos receivers = dialog.GetInterfaceData().GetMailSetting()->receivers;
    ASSERT_EQ(receivers.size(), 2) << "modified, not added";
    EXPECT_EQ(receivers[0].address, "r0@ab.cn");
    EXPECT_EQ(receivers[1].address, "night@ab.cn");
    // The stored settings still hold the old account and receiver, and no update was recorded,
    // although both accepted dialogs changed the working copy.
    CMonitorInterfaceData stored;
    GetMonitorData()->GetInterfaceData(stored);
    EXPECT_EQ(stored.GetMailSetting()->senderAddress, "alarm@site.cn");
    EXPECT_EQ(stored.GetMailSetting()->receivers[1].address, "r1@ab.cn");
    EXPECT_TRUE(monitor.updates.isEmpty());
}

TEST_F(MonitorSettingDialog, SwitchesAndTheirLabels) {
    CMonitorSettingDlg dialog(parent.get());
    // Codes 1 and 10 start switched on, 8 and 18 switched off, so the loop covers the change in
    // both directions.
    const struct {
        int code;
        const char* off;
        const char* on;
    } rows[] = {{1, "视频信号监控", "视频信号不匹配时报警"},
                {8, "网线误码监控", "网线误码报警"},
                {10, "电源1监控", "电源1异常时报警"},
                {18, "接收卡电压监控", "接收卡电压正常范围："}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        const bool before = dialog.GetSwitch(r.code)->isOpen();
        EXPECT_EQ(dialog.GetSwitchLabel(r.code)->text(), Tr(before ? r.on : r.off));
        emit dialog.GetSwitch(r.code)->checked(true);
        EXPECT_EQ(dialog.GetSwitch(r.code)->isOpen(), !before);
        EXPECT_EQ(dialog.GetSwitchLabel(r.code)->text(), Tr(before ? r.off : r.on));
    }
    // Relies on the last row of the loop: 18 started off and was flipped once, so it is on now and
    // box 9, the card voltage's minimum, shows.
    EXPECT_FALSE(dialog.GetSpin(9)->isHidden()) << "the card voltage's bounds show when on";
    EXPECT_TRUE(dialog.GetInterfaceData().GetReceiverSetting()->bMonitorVoltage4);
}

// Each switch inverts its own flag and no other, and its label follows its
// state: a switch wired to its neighbour's flag would monitor the wrong
// condition.
TEST_F(MonitorSettingDialog, EverySwitchInvertsItsOwnFlag) {
    using Flag = bool (*)(CMonitorInterfaceData&);
    // Pairs each switch code with the flag it must invert and its two labels; no row uses code 5.
    // Codes 19 and 20 have the same text for both states, so for them only the flag and isOpen()
    // tell on from off.
    const struct {
        int code;
        Flag flag;
        const char* off;
        const char* on;
    } rows[] = {
        {1, [](CMonitorInterfaceData& d) { return d.GetSenderSetting()->bMonitorInputSignal; },
         "视频信号监控", "视频信号不匹配时报警"},
        {2, [](CMonitorInterfaceData& d) { return d.GetSenderSetting()->bMonitorSenderFreeze; },
         "屏幕冻结监控", "屏幕冻结时报警"},
        {3, [](CMonitorInterfaceData& d) { return d.GetSenderSetting()->bMonitorSenderBlackout; },
         "屏幕黑屏监控", "屏幕黑屏时报警"},
        {4, [](CMonitorInterfaceData& d) { return d.GetSenderSetting()->bMonitorBrightnessZero; },
         "屏幕亮度为0监控", "屏幕亮度为0时报警"},
        {6, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorTemperature; },
         "温度监控", "温度超过"},
        {7, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorHumidity; },
         "湿度监控", "湿度超过"},
        {8, [](CMonitorInterfaceData& d) { return d.GetLineSetting()->bMonitorCableError; },
         "网线误码监控", "网线误码报警"},
        {9, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorFan; },
         "风扇监控", "风扇状态可查看"},
        {10, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorPower1; },
         "电源1监控", "电源1异常时报警"},
        {11, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorPower2; },
         "电源2监控", "电源2异常时报警"},
        {12, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorPower3; },
         "电源3监控", "电源3异常时报警"},
        {13, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorPower4; },
         "电源4监控", "电源4异常时报警"},
        {14, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorPower5; },
         "电源5监控", "电源5异常时报警"},
        {15, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorVoltage1; },
         "外部电压1监控", "外部电压1正常范围："},
        {16, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorVoltage2; },
         "外部电压2监控", "外部电压2正常范围："},
        {17, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorVoltage3; },
         "外部电压3监控", "外部电压3正常范围："},
        {18, [](CMonitorInterfaceData& d) { return d.GetReceiverSetting()->bMonitorVoltage4; },
         "接收卡电压监控", "接收卡电压正常范围："},
        {19, [](CMonitorInterfaceData& d) { return d.GetMailSetting()->bEnable; }, "启用邮件报警",
         "启用邮件报警"},
        {20, [](CMonitorInterfaceData& d) { return d.GetMailSetting()->bRecoverNotice; },
         "异常恢复通知", "异常恢复通知"},
    };
    // One dialog serves all rows and nothing is switched back, so the changes add up. Each row
    // therefore compares with a copy taken just before its own click and not with the defaults.
    CMonitorSettingDlg dialog(parent.get());
    // The defaults the dialog opens on: sender checks, temperature,
    // humidity, powers and the recovery notice on, the rest off.
    const QList<int> onAtStart = {1, 2, 3, 4, 6, 7, 10, 11, 12, 13, 14, 20};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        CMonitorInterfaceData before = dialog.GetInterfaceData();
        const bool was = r.flag(before);
        // The starting state can still be checked here, because a row's own flag has not been
        // touched by the rows before it.
        EXPECT_EQ(was, onAtStart.contains(r.code));
        EXPECT_EQ(dialog.GetSwitch(r.code)->isOpen(), was);
        EXPECT_EQ(dialog.GetSwitchLabel(r.code)->text(), Tr(was ? r.on : r.off));
        emit dialog.GetSwitch(r.code)->checked(true);
        CMonitorInterfaceData after = dialog.GetInterfaceData();
        EXPECT_EQ(r.flag(after), !was);
        EXPECT_EQ(dialog.GetSwitchLabel(r.code)->text(), Tr(was ? r.off : r.on));
        // Nothing else differs.
        for (const auto& other : rows) {
            if (other.code == r.code) continue;
            EXPECT_EQ(other.flag(after), other.flag(before)) << other.code;
        }
    }
}

// With four pages, scrolling past the general and sender pages selects the
// receiving-card entry; scrolling on until only the mail page shows selects
// the mail entry and leaves the others deselected.
TEST_F(MonitorSettingDialog, ScrollingSelectsThePageInView) {
    CMonitorSettingDlg dialog(parent.get());
    dialog.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = dialog.GetScrollArea()->verticalScrollBar();
    QListWidget* list = dialog.GetPageList();
    ASSERT_EQ(list->count(), 4);
    // The positions are read only after the dialog was shown and laid out, as they depend on the
    // heights of the pages above.
    const int receiver = dialog.GetPage(CMonitorSettingDlg::pageReceiver)->y();
    const int mail = dialog.GetPage(CMonitorSettingDlg::pageMail)->y();
    // The pages stack in their order: general 100 and sender 200 pixels
    // high above the receiving-card page, which is 552 high.
    EXPECT_GE(receiver, 300);
    EXPECT_GE(mail, receiver + 552);
    // Ten pixels past the top of the receiving-card page, the two pages above it are out of view.
    bar->setValue(receiver + 10);
    EXPECT_EQ(list->currentRow(), 2);
    // The current row and the selection are separate in a list widget, so the other entries are
    // checked for a leftover highlight as well.
    EXPECT_FALSE(list->item(0)->isSelected());
    EXPECT_FALSE(list->item(1)->isSelected());
    // The bar ends at the content height minus the view height, which can come before the mail
    // page's top. The end of the range then has to select the mail entry just as well.
    bar->setValue(qMin(mail + 1, bar->maximum()));
    EXPECT_EQ(list->currentRow(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(list->item(i)->isSelected()) << i;
    // A click's own scroll moves to the page and leaves the clicked entry.
    list->setCurrentRow(1);
    dialog.slotItemClicked(list->item(1));
    // The scroll goes up from the end of the page stack, and the handler that follows scrolling
    // must not replace the clicked row on the way.
    EXPECT_EQ(bar->value(), dialog.GetPage(CMonitorSettingDlg::pageSender)->y());
    EXPECT_EQ(list->currentRow(), 1);
}

}  // namespace
