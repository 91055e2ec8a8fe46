// The IP-list dialog and file: import, export, taking over the senders
// found, deleting, and the 255-entry limit.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include "IPListFile.h"
#include "InterfaceTexts.h"
#include "IPListSetDlg.h"
#include "SetIPOfflineDlg.h"
#include "StatusboardTestEnv.h"
#include "TestEnv.h"
#include "ToolButton.h"

namespace {

class IPList : public StatusboardTest {
protected:
    // Writes the bytes into the test's home directory and returns the full path. The file is
    // closed on return, so the dialog reads complete contents.
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = QString::fromStdString(fenxtest::HomeDir()) + "/" + name;
        QFile f(path);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Replaces the open-file dialog by one that answers with this path. The path is captured by
    // value since the runner outlives this call.
    void ImportFrom(const QString& path) {
        statusboard::SetFileRunners([path](QWidget*, const QString&, const QString&,
                                           const QString&) { return QStringList{path}; },
                                    nullptr);
    }
    // Entries read as address(name), with empty brackets for an unnamed one.
    QStringList Entries() const {
        QStringList list;
        return GetConfigData()->GetSpecifiedIPs(list);
    }
    static QString Msg(const char* text) { return Tr("CIPListSetDlg", text); }
    // Entries 10.0.1.1 onwards.
    void Fill(int n) {
        for (int i = 0; i < n; ++i)
            GetConfigData()->AddSpecifiedIP(QString("10.0.%1.%2").arg(1 + i / 250).arg(1 + i % 250),
                                            QString());
    }
};

// The first comma splits the line, so later commas stay in the name. A line without an address
// fails, though its name is still filled in.
TEST(IPListFileLines, AddressAndNameOfALine) {
    struct SCase {
        const char* line;
        bool ok;
        const char* address;
        const char* name;
    };
    const SCase cases[] = {
        {" 10.0.0.30 ,Hall A", true, "10.0.0.30", "Hall A"},
        {"10.0.0.31", true, "10.0.0.31", ""},
        {"10.0.0.31,", true, "10.0.0.31", ""},
        {",10.0.0.32", false, "", "10.0.0.32"},
        {"", false, "", ""},
        {"10.0.0.20,lobby, wall", true, "10.0.0.20", "lobby, wall"},
    };
    for (const SCase& c : cases) {
        QString address, name;
        EXPECT_EQ(CIPListFile::ParseLine(c.line, address, name), c.ok) << c.line;
        EXPECT_EQ(address, c.address) << c.line;
        EXPECT_EQ(name, c.name) << c.line;
    }
    // The first octet is the highest byte: 10, 0, 1, 2 become 0A 00 01 02. Anything but four
    // octets up to 255 gives 0.
    EXPECT_EQ(CIPListFile::AddressValue("10.0.1.2"), 0x0A000102u);
    EXPECT_EQ(CIPListFile::AddressValue("10.1"), 0u);
    EXPECT_EQ(CIPListFile::AddressValue("10.0.0.256"), 0u);
    EXPECT_EQ(CIPListFile::AddressValue("lobby"), 0u);
}

// A line longer than 1,024 characters is one entry, cut at the limit: its
// tail is no line of its own, whatever it holds.
TEST(IPListFileLines, ALongLineIsOneEntry) {
    struct SCase {
        int pad;  // name characters before the tail
        const char* tail;
    };
    // The text before the padding has 11 characters. The first case puts the cut just inside the
    // tail (11 + 1,012 = 1,023), the second far before it, and the third makes a line of exactly
    // 1,024, whose line end must not count as another line.
    const SCase cases[] = {{1024 - 12, "10.0.0.41,tail"}, {5000, "10.0.0.41"}, {1024 - 11, ""}};
    for (const SCase& c : cases) {
        QByteArray bytes = "10.0.0.40,a" + QByteArray(c.pad, 'x') + c.tail + "\r\n10.0.0.42,b\n";
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        QStringList taken;
        const int n = CIPListFile::Read(
            buffer,
            [&](const QString& address, const QString& name) {
                taken << address + "/" + QString::number(name.size());
                return true;
            },
            255);
        // The first line's name keeps its first 1,024 - 10 characters.
        const QString first =
            QString("10.0.0.40/%1").arg(qMin(1 + c.pad + int(strlen(c.tail)), 1014));
        EXPECT_EQ(n, 2) << c.pad << c.tail;
        EXPECT_EQ(taken, (QStringList{first, "10.0.0.42/1"})) << c.pad << c.tail;
    }
}

// The dialog has a button that closes it (it had none but the title bar's),
// inside the dialog and whole in both languages.
TEST_F(IPList, TheCloseButtonClosesTheDialog) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        std::unique_ptr<fenxtest::CEnglishInterface> translator;
        // Created before the dialog, which is then built with the translator in place; it is
        // destroyed after the dialog at the end of each round.
        if (english) translator = std::make_unique<fenxtest::CEnglishInterface>();
        CIPListSetDlg dlg(nullptr);
        dlg.show();
        // Lets the layout settle, so that the geometry checks below measure final sizes.
        QApplication::processEvents();
        QPushButton* close = dlg.CloseButton();
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), Tr("CIPListSetDlg", "关闭"));
        EXPECT_TRUE(close->isVisible());
        EXPECT_TRUE(fenxtest::OutsideParents(&dlg).empty())
            << fenxtest::Describe(fenxtest::OutsideParents(&dlg));
        EXPECT_TRUE(fenxtest::CutTexts(&dlg).empty())
            << fenxtest::Describe(fenxtest::CutTexts(&dlg));
        close->click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    }
}

TEST_F(IPList, ImportTakesTheUsableLinesOnceAndSaysSo) {
    // Two of the four lines are usable: the third has no address and the fourth ends in 255.
    ImportFrom(WriteFile("in.txt", " 10.0.0.30 ,Hall A\n10.0.0.31\n,10.0.0.32\n10.0.0.255,x\n"));
    CIPListSetDlg dlg(nullptr);
    EXPECT_FALSE(dlg.Button(CIPListSetDlg::btnExport)->isEnabled());
    EXPECT_FALSE(dlg.Button(CIPListSetDlg::btnDelete)->isEnabled());
    // Action 6 is import; it asks the runner set above for the file.
    dlg.DoDealAction(6);
    EXPECT_EQ(Entries(), (QStringList{"10.0.0.30(Hall A)", "10.0.0.31()"}));
    EXPECT_EQ(messages, QStringList{Msg("导入成功。")});
    ASSERT_EQ(dlg.List()->count(), 2);
    // The list shows an unnamed entry as IP plus its last octet, while the stored name stays
    // empty.
    EXPECT_EQ(dlg.List()->item(1)->text(), "10.0.0.31(IP31)");
    EXPECT_EQ(dlg.List()->item(1)->type(), 1000);
    // The item carries its index among the entries.
    EXPECT_EQ(dlg.List()->item(1)->data(Qt::UserRole + 1).toInt(), 1);
    EXPECT_TRUE(dlg.Button(CIPListSetDlg::btnExport)->isEnabled());
    EXPECT_TRUE(dlg.Button(CIPListSetDlg::btnDelete)->isEnabled());
    messages.clear();
    // Importing the same file again adds nothing, as both addresses are already listed.
    dlg.DoDealAction(6);
    EXPECT_EQ(Entries().size(), 2);
    EXPECT_EQ(messages, QStringList{Msg("没有添加有效的IP地址。")});
}

TEST_F(IPList, ExportWritesAddressCommaNameToTheDesktop) {
    GetConfigData()->AddSpecifiedIP("10.0.0.30", "Hall A");
    GetConfigData()->AddSpecifiedIP("10.0.0.31", "");
    const QString desktop = QString::fromStdString(fenxtest::HomeDir()) + "/Desktop";
    // The test's home may have no Desktop folder, and the export needs it to create the file.
    QDir().mkpath(desktop);
    QString proposed;
    statusboard::SetFileRunners(
        nullptr, [&proposed](QWidget*, const QString&, const QString& p, const QString&) {
            proposed = p;
            // Accepts the proposed path, so the test checks both the proposal and the file written
            // there.
            return p;
        });
    CIPListSetDlg dlg(nullptr);
    dlg.DoDealAction(7);
    EXPECT_EQ(proposed, desktop + "/ipList.txt");
    QFile f(desktop + "/ipList.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An unnamed entry keeps its comma and is not written as IP31, the form the list shows.
    EXPECT_EQ(f.readAll(), QByteArray("10.0.0.30,Hall A\n10.0.0.31,\n"));
    EXPECT_EQ(messages, QStringList{Msg("导出成功。")});
}

// A device that takes no bytes (a full disk) fails the write: the export
// says so instead of reporting success.
TEST_F(IPList, ExportOntoAFullDiskIsReportedAsFailed) {
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    GetConfigData()->AddSpecifiedIP("10.0.0.30", "Hall A");
    // Opening /dev/full works and only the writing fails, so an export that looked at nothing but
    // the open would report success.
    statusboard::SetFileRunners(nullptr, [](QWidget*, const QString&, const QString&,
                                            const QString&) { return QString("/dev/full"); });
    CIPListSetDlg dlg(nullptr);
    dlg.DoDealAction(7);
    EXPECT_EQ(messages, QStringList{Msg("导出失败。")});
}

TEST_F(IPList, OnlineSendersStopAtTheLimitWithOneMessage) {
    // Leaves room for one more entry: of the three senders online the first is taken and the other
    // two are not.
    Fill(254);
    // Words with the first octet in the lowest byte: 10.0.9.1 to 10.0.9.3.
    sender.online = {0x0109000Au, 0x0209000Au, 0x0309000Au};
    CIPListSetDlg dlg(nullptr);
    dlg.DoDealAction(0);
    const QStringList entries = Entries();
    EXPECT_EQ(entries.size(), 255);
    EXPECT_TRUE(entries.contains("10.0.9.1()"));
    EXPECT_EQ(messages, QStringList{Msg("IP地址数量超过255，存在部分未被添加。")});
    messages.clear();
    // The list is full now and two senders are still left out, so the same message comes again,
    // once.
    dlg.DoDealAction(0);
    EXPECT_EQ(Entries().size(), 255);
    EXPECT_EQ(messages, QStringList{Msg("IP地址数量超过255，存在部分未被添加。")});
    // Adding one more is refused before the address dialog opens.
    int opened = 0;
    statusboard::SetIPEditRunner([&opened](int, int, bool, bool, QWidget*) { return ++opened; });
    messages.clear();
    dlg.DoDealAction(1);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(IPList, ImportNeverGoesBeyondTheLimit) {
    Fill(254);
    // With 254 entries present only the first line fits, and the import stops at 255.
    ImportFrom(WriteFile("in.txt", "10.0.9.1,a\n10.0.9.2,b\n10.0.9.3,c\n"));
    CIPListSetDlg dlg(nullptr);
    dlg.DoDealAction(6);
    EXPECT_EQ(Entries().size(), 255);
    EXPECT_TRUE(Entries().contains("10.0.9.1(a)"));
}

TEST_F(IPList, DeleteChosenRowsKeepsTheOthersInOrder) {
    Fill(7);
    CIPListSetDlg dlg(nullptr);
    for (int row : {2, 5, 3}) dlg.List()->item(row)->setSelected(true);
    dlg.DoDealAction(3);
    EXPECT_EQ(Entries(), (QStringList{"10.0.1.1()", "10.0.1.2()", "10.0.1.5()", "10.0.1.7()"}));
    // Action 4 empties the list without a selection, and both buttons go back to disabled.
    dlg.DoDealAction(4);
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_FALSE(dlg.Button(CIPListSetDlg::btnDelete)->isEnabled());
    EXPECT_FALSE(dlg.Button(CIPListSetDlg::btnExport)->isEnabled());
}

// Without a runner the list's add command opens the shared address dialog,
// titled for one address; cancelled, it leaves the list as it was.
TEST_F(IPList, AddingOneAddressOpensTheSharedAddressDialog) {
    Fill(3);
    // Removes any runner, so that the real dialog opens.
    statusboard::SetIPEditRunner(nullptr);
    CIPListSetDlg dlg(nullptr);
    QString title;
    // The add command blocks in the modal dialog's event loop, so the timer is set beforehand and
    // fires inside it. Without the reject the test would hang there.
    QTimer::singleShot(0, [&title] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* ip = qobject_cast<CSetIPOfflineDlg*>(modal)) {
            title = ip->windowTitle();
            ip->reject();
        }
    });
    dlg.DoDealAction(1);
    EXPECT_EQ(title, QString::fromUtf8("设置IP地址"));
    EXPECT_EQ(Entries().size(), 3);
}

}  // namespace
