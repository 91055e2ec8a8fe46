// The mail dialogs of the monitoring settings: the address and port checks,
// the sender-account dialog, the receiver list with its header, and the
// receiver dialog.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "CustomLabel.h"
#include "CustomSwitchButton.h"
#include "MailReceiverHeaderSection.h"
#include "MailReceiverHeaderView.h"
#include "MailReceiverListModel.h"
#include "MailReceiverListView.h"
#include "MailReceiverSetDlg.h"
#include "MailSenderSetDlg.h"
#include "MonitoringFixture.h"

using namespace monitoringtest;

namespace {

// Drives the mail dialogs and the receiver list the way a user would and compares the settings
// that come out. A dialog is built on a CMonitorInterfaceData, its edits are filled, OK is
// clicked, and GetInterfaceData() copies its result into a second object; the caller's own data
// stays as it was. The receiver list and the receiver dialog share one piece of state, the current
// receiver index in CModuleDataMonitoring::m_instance, so tests that depend on it set it before
// they build the dialog or fill the list. Message boxes are caught by a hook, which lets a test
// compare their exact texts.
class MailDialogs : public CMonitoringFixture {
protected:
    // Expected texts go through the same translation context as the dialog, so the comparison
    // holds whichever translation is loaded.
    static QString TrSender(const char* text) {
        return QCoreApplication::translate("CMailSenderSetDlg", text);
    }
    static QString TrReceiver(const char* text) {
        return QCoreApplication::translate("CMailReceiverSetDlg", text);
    }
    static CMonitorInterfaceData WithReceivers(int n) {
        CMonitorInterfaceData d;
        for (int i = 0; i < n; ++i)
            d.GetMailSetting()->receivers.append(
                {QString("R%1").arg(i), QString("r%1@ab.cn").arg(i)});
        return d;
    }
    // Messages shown while the function runs; every box is answered OK.
    template <class Fn>
    QStringList Shown(Fn fn) {
        QStringList out;
        // The hook holds a reference to the local list, which is why it is removed again before
        // the function returns. Answering from within it lets the click that opened the box
        // return.
        CCustomMessageBox::SetShowHook([&](CCustomMessageBox* box) {
            out << box->Text();
            box->Answer(CMB_Ok);
        });
        fn();
        CCustomMessageBox::SetShowHook(nullptr);
        return out;
    }
};

// The address rule of both mail dialogs: a local part of letters, digits,
// "-", "_" and "."; one lower-case label; a two- or three-letter ending and
// at most one two-letter country ending.
TEST_F(MailDialogs, TheAddressCheckTakesTheDialogsRule) {
    const struct {
        std::string text;
        bool legal;
    } cases[] = {
        {"a@b.cn", true},         {"A.b-c_d@abc.com.cn", true},
        {"ABC@mail.com", true},   {"a@b.cn.jp", true},
        {"a..b@mail.com", true},  {".a-@b.cn", true},
        {"abc@mail.info", false}, {"a@B.cn", false},
        {"a@mail.COM", false},    {"a@b-c.cn", false},
        {"a@b.info.cn", false},   {"a@b.cn.jpn", false},
        {"a@b.com.cn.jp", false}, {"a@b.c", false},
        {"a@localhost", false},   {" a@b.cn", false},
        {"a@b.cn ", false},       {"", false},
        {"\xc3\xa4@b.cn", false}, {"a@@b.cn", false},
        {"a@b@c.cn", false},      {"a+b@c.cn", false},
        {"@b.cn", false},         {"a@b.cn\r\nRCPT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromStdString(c.text);
        // The shared function and the sender dialog's own one are asked for the same text, so that
        // the two cannot drift apart.
        EXPECT_EQ(monitoring::IsMailAddressLegal(text), c.legal);
        EXPECT_EQ(CMailSenderSetDlg::IsMailLegal(text), c.legal);
    }
    // A port is judged as text: one to eight digits, the first of them not 0. "99999999" is the
    // longest that passes, "123456789" is one digit too long, and "0" and "0465" fail on their
    // first digit.
    const struct {
        const char* text;
        bool legal;
    } ports[] = {{"465", true}, {"99999999", true}, {"1", true},     {"0465", false},
                 {"0", false},  {"", false},        {"4 65", false}, {"123456789", false}};
    for (const auto& p : ports) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(CMailSenderSetDlg::IsPortLegal(p.text), p.legal);
    }
}

TEST_F(MailDialogs, SenderDialogShowsAndStoresTheAccount) {
    CMonitorInterfaceData data;
    SEmailSetting& mail = *data.GetMailSetting();
    mail.senderAddress = "alarm@site.cn";
    mail.senderPassword = "secret";
    mail.senderServer = "smtp.site.cn";
    mail.sslEncryption = true;
    mail.senderPort = 465;
    // The dialog has to carry this field through unchanged; the last check of the test looks for
    // the 5 again.
    mail.repeatErrorTimes = 5;
    CMailSenderSetDlg dialog(data, parent.get());
    EXPECT_EQ(dialog.size(), QSize(360, 208));
    EXPECT_EQ(dialog.windowTitle(), TrSender("发送方邮件设置"));
    EXPECT_EQ(dialog.GetPasswordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.GetPasswordEdit()->maxLength(), 32);
    EXPECT_EQ(dialog.GetAddressEdit()->maxLength(), 32);
    EXPECT_EQ(dialog.GetServerEdit()->maxLength(), 40);
    // Eight characters match the longest port text that the port check accepts.
    EXPECT_EQ(dialog.GetPortEdit()->maxLength(), 8);
    EXPECT_EQ(dialog.GetPasswordEdit()->text(), "secret");
    EXPECT_TRUE(dialog.GetSslSwitch()->isOpen());
    EXPECT_TRUE(dialog.GetPortEdit()->isEnabled());
    EXPECT_EQ(dialog.GetPortEdit()->text(), "465");

    // An invalid address with an invalid port: one message of three lines.
    dialog.GetAddressEdit()->setText("alarm@Site..cn");
    dialog.GetPortEdit()->setText("0465");
    const QStringList shown = Shown([&] { dialog.GetOkButton()->click(); });
    EXPECT_EQ(shown, QStringList{TrSender("邮箱地址输入不合法。\n") +
                                 TrSender("邮箱SSL端口号不合法。\n") + TrSender("请重新输入。")});
    EXPECT_EQ(dialog.result(), 0) << "stays open";
    CMonitorInterfaceData out;
    dialog.GetInterfaceData(out);
    // A refused OK stores nothing, so GetInterfaceData() still gives the address the dialog was
    // built with.
    EXPECT_EQ(out.GetMailSetting()->senderAddress, "alarm@site.cn") << "the copy is unchanged";

    // SSL off: the port is not checked and a non-number is stored as 0.
    dialog.GetAddressEdit()->setText("ops@site.cn");
    // The handler switches to the opposite state and does not take over the signal's argument:
    // true is sent while the switch is on, and it goes off.
    emit dialog.GetSslSwitch()->checked(true);
    EXPECT_FALSE(dialog.GetSslSwitch()->isOpen());
    EXPECT_FALSE(dialog.GetPortEdit()->isEnabled());
    // An empty port would be refused while SSL is on. Here it passes, because the switch decides
    // whether the port is checked at all.
    dialog.GetPortEdit()->setText("");
    EXPECT_TRUE(Shown([&] { dialog.GetOkButton()->click(); }).isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.GetInterfaceData(out);
    EXPECT_EQ(out.GetMailSetting()->senderAddress, "ops@site.cn");
    EXPECT_EQ(out.GetMailSetting()->senderPassword, "secret");
    EXPECT_FALSE(out.GetMailSetting()->sslEncryption);
    // The empty text is not a number, so 0 replaces the earlier 465.
    EXPECT_EQ(out.GetMailSetting()->senderPort, 0);
    EXPECT_EQ(out.GetMailSetting()->repeatErrorTimes, 5) << "other fields pass through";
}

// A password kept from a project of another machine stays until the user
// types one, or types and clears the field.
TEST_F(MailDialogs, APasswordKeptFromAnotherMachineGoesOnlyWhenOneIsTyped) {
    CMonitorInterfaceData data;
    SEmailSetting& mail = *data.GetMailSetting();
    mail.senderAddress = "alarm@site.cn";
    mail.keptPassword = "enc1:kept";
    // The first and third rows both end with an empty password field but differ in what is kept.
    // The outcome thus depends on whether the field was edited, not on the text it holds at the
    // end.
    const struct {
        const char* what;
        QString typed;  // empty: the field is not touched
        bool clear;
        QString password;
        QString kept;
    } rows[] = {
        {"untouched", "", false, "", "enc1:kept"},
        {"typed", "new-pass", false, "new-pass", ""},
        {"typed and cleared", "x", true, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets a new dialog on the same data, so an edit in one row cannot influence the
        // next.
        CMailSenderSetDlg dialog(data, parent.get());
        EXPECT_TRUE(dialog.GetPasswordEdit()->text().isEmpty()) << "never shown";
        // Key events are sent instead of calling setText(), because QLineEdit reports textEdited
        // for typing and not for a text set by the program.
        if (!row.typed.isEmpty()) QTest::keyClicks(dialog.GetPasswordEdit(), row.typed);
        // The row that clears types a single character, so one Backspace is enough to empty the
        // field.
        if (row.clear) QTest::keyClick(dialog.GetPasswordEdit(), Qt::Key_Backspace);
        EXPECT_TRUE(Shown([&] { dialog.GetOkButton()->click(); }).isEmpty());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        CMonitorInterfaceData out;
        dialog.GetInterfaceData(out);
        EXPECT_EQ(out.GetMailSetting()->senderPassword, row.password);
        EXPECT_EQ(out.GetMailSetting()->keptPassword, row.kept);
    }
}

TEST_F(MailDialogs, SslOffAndOnThenCancelLeavesTheSettings) {
    CMonitorInterfaceData data;
    data.GetMailSetting()->senderPort = 994;
    // A copy taken before the dialog exists serves as the reference for the comparison after
    // cancel.
    CMonitorInterfaceData before = data;
    CMailSenderSetDlg dialog(data, parent.get());
    emit dialog.GetSslSwitch()->checked(true);
    // Two signals with the same argument bring the switch back on, since each one reverses the
    // state.
    emit dialog.GetSslSwitch()->checked(true);
    EXPECT_TRUE(dialog.GetSslSwitch()->isOpen());
    dialog.GetCancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(data != before) << "the caller's settings are untouched";

    // The dialog object still works after it was cancelled. The reset empties the address, turns
    // SSL on and replaces the port 994 by 465.
    dialog.RecoverToFactory();
    CMonitorInterfaceData out;
    dialog.GetInterfaceData(out);
    EXPECT_TRUE(out.GetMailSetting()->senderAddress.isEmpty());
    EXPECT_TRUE(out.GetMailSetting()->sslEncryption);
    EXPECT_EQ(dialog.GetPortEdit()->text(), "465");
    EXPECT_TRUE(dialog.GetPortEdit()->isEnabled());
}

TEST_F(MailDialogs, ReceiverListRowsHeightAndCurrentRow) {
    CMailReceiverListView view(parent.get());
    parent->show();
    // Up to four receivers the height stays at 127; each further one adds 25. Five give 127 + 25 =
    // 152 and seven give 127 + 3 * 25 = 202.
    const struct {
        int receivers, height;
    } heights[] = {{0, 127}, {1, 127}, {4, 127}, {5, 152}, {7, 202}};
    for (const auto& h : heights) {
        CMonitorInterfaceData d = WithReceivers(h.receivers);
        view.UpdateReceiverData(d);
        EXPECT_EQ(view.height(), h.height) << h.receivers;
        EXPECT_EQ(view.GetModel()->rowCount(), h.receivers);
    }
    CMailReceiverListModel* model = view.GetModel();
    EXPECT_EQ(model->columnCount(), 2);
    // The loop ended with seven receivers, so row 2 exists. Column 0 gives the name and column 1
    // the address.
    EXPECT_EQ(model->data(model->index(2, 0), Qt::DisplayRole).toString(), "R2");
    EXPECT_EQ(model->data(model->index(2, 1), Qt::DisplayRole).toString(), "r2@ab.cn");
    // No value for the edit role: the list shows receivers and is not meant to edit them in place.
    EXPECT_FALSE(model->data(model->index(2, 1), Qt::EditRole).isValid());
    EXPECT_FALSE(model->index(0, 2).isValid());
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0) << "a flat list";
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QCoreApplication::translate("CMailReceiverListView", "邮箱地址"));

    // The stored index shows as the current row; the first change of the
    // view is skipped, later ones are the user's.
    CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(0);
    // The index is stored before this new view gets its data, so filling the view has to pick row
    // 0 from the stored value and leave that value alone.
    CMailReceiverListView fresh(parent.get());
    CMonitorInterfaceData d = WithReceivers(3);
    fresh.UpdateReceiverData(d);
    EXPECT_EQ(fresh.currentIndex().row(), 0);
    // Now the direction is reversed: a change of the current row is written to the shared index,
    // where the receiver dialog finds it.
    fresh.setCurrentIndex(fresh.GetModel()->index(2, 0));
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurMailRcvIndex(), 2);
    // Three rows allow the indexes 0 to 2. With 9 the update has to clear the current row instead
    // of keeping row 2.
    CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(9);
    fresh.UpdateReceiverData(d);
    EXPECT_FALSE(fresh.currentIndex().isValid()) << "an index past the list selects no row";
}

// A double click on a row only selects it: no double-click signal, no editor.
TEST_F(MailDialogs, ADoubleClickOnlySelectsTheRow) {
    CMailReceiverListView view(parent.get());
    view.resize(295, 127);
    parent->show();
    CMonitorInterfaceData d = WithReceivers(3);
    view.UpdateReceiverData(d);
    // Lets the pending layout and show events run, so that visualRect() below gives the place
    // where the row really is.
    QCoreApplication::processEvents();
    QSignalSpy doubles(&view, &QAbstractItemView::doubleClicked);
    const QPoint row1 = view.visualRect(view.GetModel()->index(1, 0)).center();
    // What a double click delivers: press, release, double click, release.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, row1);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, row1);
    EXPECT_EQ(view.currentIndex().row(), 1);
    // Counts rows, not cells: a click in the first column selects one entire row.
    EXPECT_EQ(view.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(doubles.count(), 0);
}

TEST_F(MailDialogs, ReceiverHeaderSections) {
    CMailReceiverListView view(parent.get());
    view.resize(295, 127);
    parent->show();
    CMonitorInterfaceData d = WithReceivers(2);
    view.UpdateReceiverData(d);
    QCoreApplication::processEvents();
    CMailReceiverHeaderView* header = view.GetHeader();
    ASSERT_EQ(header->Sections().size(), 2);
    EXPECT_EQ(header->height(), 25);
    EXPECT_FALSE(header->sectionsMovable());
    // Two sections allow the indexes 0 and 1. For 2 the call reports false and changes nothing
    // that the next checks see.
    EXPECT_FALSE(header->SetHeaderStr(2, "x"));
    EXPECT_TRUE(header->SetHeaderStr(1, "Mail"));
    EXPECT_EQ(header->Sections()[1]->GetLabel()->text(), "Mail");

    // The second title follows a widening of the first section at once.
    header->resizeSection(0, 150);
    EXPECT_EQ(header->Sections()[1]->x(), header->sectionViewportPosition(1));
    // The title widget is 6 pixels narrower than its section: 150 gives 144.
    EXPECT_EQ(header->Sections()[0]->width(), 150 - 6);

    // Only the first section shows a separator at its right edge; titles are
    // indented by 10 pixels.
    const QImage shot = header->grab().toImage();
    // The separator is looked for on the last pixel column of a section, which is its start plus
    // its size minus 1. These positions are used directly as image pixels, so the check relies on
    // a device pixel ratio of 1.
    const int edge0 = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int edge1 = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
    EXPECT_EQ(QColor(shot.pixel(edge0, 12)), QColor(103, 103, 103));
    EXPECT_NE(QColor(shot.pixel(edge1, 12)), QColor(103, 103, 103));
    // Near the top, the pixel on the edge has the same colour as one 3 pixels to its left, so just
    // background is there.
    EXPECT_EQ(QColor(shot.pixel(edge0, 1)).name(), QColor(shot.pixel(edge0 - 3, 1)).name())
        << "the line stops 3 pixels below the top";
    EXPECT_EQ(header->Sections()[0]->GetLabel()->x(), 10);

    // A section wholly past the right edge hides its title at the next paint.
    header->resizeSection(0, header->width() + 50);
    // The grab is made for its painting alone: the title is hidden while the header paints, so the
    // visibility checks have to come after it.
    header->grab();
    EXPECT_FALSE(header->Sections()[1]->isVisible());
    EXPECT_TRUE(header->Sections()[0]->isVisible());
}

// Titles changed in the model reach every section of the changed range,
// the last one included.
TEST_F(MailDialogs, ReceiverHeaderFollowsChangedTitles) {
    // The model is declared before the header and is thus destroyed after it, so the header does
    // not outlive the model it was given.
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({"a", "b"});
    CMailReceiverHeaderView header(nullptr);
    header.setModel(&model);
    ASSERT_EQ(header.Sections().size(), 2);
    EXPECT_EQ(header.Sections()[1]->GetLabel()->text(), "b");
    // The header was filled when the model was set. This change has to arrive through the model's
    // signals, as setModel() is not called again.
    model.setHorizontalHeaderLabels({"c", "d"});
    EXPECT_EQ(header.Sections()[0]->GetLabel()->text(), "c");
    EXPECT_EQ(header.Sections()[1]->GetLabel()->text(), "d");
}

TEST_F(MailDialogs, AddingAReceiver) {
    CMonitorInterfaceData data = WithReceivers(3);
    // Differs from the address added later just by its capital letter, which prepares the check on
    // case further down.
    data.GetMailSetting()->receivers[1].address = "Ops@ab.cn";
    // The first argument chooses the mode: true adds a receiver, false modifies the current one.
    CMailReceiverSetDlg dialog(true, data, parent.get());
    EXPECT_EQ(dialog.size(), QSize(365, 140));
    EXPECT_EQ(dialog.windowTitle(), TrReceiver("增加收件人"));
    EXPECT_TRUE(dialog.GetNameEdit()->text().isEmpty());
    EXPECT_EQ(dialog.GetAddressEdit()->maxLength(), 128);

    // The ending after the last dot is missing, so the address rule refuses it and no comparison
    // with the list matters yet.
    dialog.GetAddressEdit()->setText("ops@ab.");
    EXPECT_EQ(Shown([&] { dialog.GetOkButton()->click(); }),
              QStringList{TrReceiver("邮箱地址不合法，请重新输入。")});
    // A legal address that the third receiver already has. The same dialog is used on, since a
    // refused OK leaves it open.
    dialog.GetAddressEdit()->setText("r2@ab.cn");
    EXPECT_EQ(Shown([&] { dialog.GetOkButton()->click(); }),
              QStringList{TrReceiver("已存在重复的邮箱地址。")});
    EXPECT_EQ(dialog.result(), 0);
    // Only the case differs: not a duplicate.
    dialog.GetAddressEdit()->setText("ops@ab.cn");
    EXPECT_TRUE(Shown([&] { dialog.GetOkButton()->click(); }).isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    CMonitorInterfaceData out;
    dialog.GetInterfaceData(out);
    ASSERT_EQ(out.GetMailSetting()->receivers.size(), 4);
    EXPECT_EQ(out.GetMailSetting()->receivers[3].address, "ops@ab.cn");
    EXPECT_TRUE(out.GetMailSetting()->receivers[3].name.isEmpty()) << "a name may be empty";
    // The new receiver is appended as the fourth entry, and the shared index moves to it, so that
    // the list can show it as the current row.
    EXPECT_EQ(CModuleDataMonitoring::m_instance->GetCurMailRcvIndex(), 3);
    EXPECT_EQ(data.GetMailSetting()->receivers.size(), 3) << "the caller's copy until it takes";
}

// "Smith, John" was stored as "Smith, John,ops@ab.cn;" and read back as the
// receivers "Smith" and " John,ops@ab.cn": the two separators are refused in
// a name, when adding and when modifying.
TEST_F(MailDialogs, ANameHoldingTheListSeparatorsIsRefused) {
    const struct {
        const char* name;
        bool taken;
    } rows[] = {
        {"Smith, John", false}, {"desk;night", false},
        {"a,b;c", false},       {"Smith，John；值班", true},  // full-width marks do not separate
        {"Smith John", true},
    };
    for (bool adding : {true, false}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (adding ? " adding" : " modifying"));
            CMonitorInterfaceData data = WithReceivers(2);
            // In modify mode the dialog takes its receiver from this index, so it has to be set
            // before the dialog is built.
            CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(0);
            CMailReceiverSetDlg dialog(adding, data, parent.get());
            dialog.GetNameEdit()->setText(QString::fromUtf8(row.name));
            dialog.GetAddressEdit()->setText("ops@ab.cn");
            const QStringList shown = Shown([&] { dialog.GetOkButton()->click(); });
            CMonitorInterfaceData out;
            dialog.GetInterfaceData(out);
            const SMailInfos& receivers = out.GetMailSetting()->receivers;
            if (row.taken) {
                EXPECT_TRUE(shown.isEmpty());
                EXPECT_EQ(dialog.result(), QDialog::Accepted);
                // Adding appends behind the two existing receivers, at index 2; modifying replaces
                // the one at index 0.
                const SMailInfo& r = receivers[adding ? 2 : 0];
                EXPECT_EQ(r.name, QString::fromUtf8(row.name));
                EXPECT_EQ(r.address, "ops@ab.cn");
                continue;
            }
            EXPECT_EQ(shown, QStringList{TrReceiver("名称不能包含“,”或“;”，请重新输入。")});
            EXPECT_EQ(dialog.result(), 0) << "the dialog stays open";
            // Compares the whole settings, so a refused name must not leave the valid new address
            // behind either.
            EXPECT_FALSE(out != data) << "nothing changes";
        }
    }
}

TEST_F(MailDialogs, ModifyingTheCurrentReceiver) {
    CMonitorInterfaceData data = WithReceivers(3);
    // The dialog loads its edits from this receiver while it is built, hence the order.
    CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(1);
    CMailReceiverSetDlg dialog(false, data, parent.get());
    EXPECT_EQ(dialog.windowTitle(), TrReceiver("修改收件人"));
    EXPECT_EQ(dialog.GetNameEdit()->text(), "R1");
    EXPECT_EQ(dialog.GetAddressEdit()->text(), "r1@ab.cn");
    dialog.GetAddressEdit()->setText("r0@ab.cn");  // no duplicate check here
    dialog.GetOkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    CMonitorInterfaceData out;
    dialog.GetInterfaceData(out);
    // Receivers 0 and 1 now share an address, which adding would have refused.
    EXPECT_EQ(out.GetMailSetting()->receivers[1].address, "r0@ab.cn");

    // An index past the list: empty edits, nothing changes, it stays open.
    CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(7);
    // With three receivers, index 7 names none. The dialog still opens, but it has nothing to
    // load.
    CMailReceiverSetDlg stale(false, data, parent.get());
    EXPECT_TRUE(stale.GetNameEdit()->text().isEmpty());
    // The address is legal on purpose: the dialog then stays open because of the index, and no
    // message about the address appears.
    stale.GetAddressEdit()->setText("new@ab.cn");
    EXPECT_TRUE(Shown([&] { stale.GetOkButton()->click(); }).isEmpty());
    EXPECT_EQ(stale.result(), 0);
    stale.GetInterfaceData(out);
    EXPECT_FALSE(out != data);
}

}  // namespace
