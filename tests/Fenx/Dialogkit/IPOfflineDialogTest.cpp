/*
 * Drives the dialog that enters IP addresses, for a batch, a single entry, a changed entry or a
 * row of new senders. The tests fill its fields, confirm with ActionSlots(0) and then compare the
 * stored address list, the recorded message boxes and the result, where 1 means accepted. Others
 * check the proposed addresses, the starting batch count and how the rows are drawn. The list
 * lives in the config data, so a test that loops over cases has to empty it itself when they must
 * not add up.
 */
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QHostAddress>
#include <QLineEdit>
#include <QSet>
#include <QtEndian>

#include "CustomIPEdit.h"
#include "InterfaceTexts.h"
#include "CustomSpinBox.h"
#include "DialogFixture.h"
#include "SetIPOfflineDlg.h"

namespace {

class IPOfflineDialog : public DialogTest {
protected:
    CConfigData* Config() { return GetConfigData(); }
    // Gives the entries as "address(name)"; one without a name ends in "()".
    QStringList List() {
        QStringList out;
        return Config()->GetSpecifiedIPs(out);
    }
    // Builds the expected entries without names, both ends included: 250 to 254 gives five.
    static QStringList Range(const QString& net, int from, int to) {
        QStringList out;
        for (int i = from; i <= to; ++i) out << QString("%1.%2()").arg(net).arg(i);
        return out;
    }
    void Fill(int n) {  // n entries in 10.1.x.y
        for (int i = 0; i < n; ++i)
            Config()->AddSpecifiedIP(QString("10.1.%1.%2").arg(i / 200).arg(i % 200 + 1), "");
        Config()->SpecifiedIPsSave();
    }
};

TEST_F(IPOfflineDialog, BatchContinuesInTheNextNetwork) {
    CSetIPOfflineDlg dlg(1, -1, true, true);
    // Two rows of 25 with 15 between them under a top margin of 20, then
    // 10, the buttons' 24 and a bottom margin of 20.
    EXPECT_EQ(dlg.size(), QSize(330, 139));
    EXPECT_EQ(dlg.windowTitle(), "批量添加IP");
    dlg.findChild<CCustomSpinBox*>()->setValue(10);
    dlg.findChild<CCustomIPEdit*>()->setText("10.0.5.250");
    dlg.ActionSlots(0);
    EXPECT_EQ(dlg.result(), 1);
    // Five addresses fit up to 254; 255 and 0 are skipped, and the other five start at 1 in the
    // next network.
    EXPECT_EQ(List(), Range("10.0.5", 250, 254) + Range("10.0.6", 1, 5));
    EXPECT_TRUE(boxes.isEmpty());

    // The file holds "address,name" lines sorted by octets and reads back equal.
    QFile file(CConstantData::GetSysConfigDir() + "SpecifiedIPs.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.first(), "10.0.5.250,");
    EXPECT_EQ(lines.last(), "10.0.6.5,");
    const QStringList before = List();
    // Emptied first, so that the equal list below can only come from the file.
    Config()->DeleteAllSpecifiedIPs();
    ASSERT_TRUE(Config()->LoadSpecifiedIP(CConstantData::GetSysConfigDir() + "SpecifiedIPs.txt"));
    EXPECT_EQ(List(), before);
}

// The rows' light labels lie on the dialog's dark ground (the scroll area
// under them was white, which left them unreadable).
TEST_F(IPOfflineDialog, LabelsAreLightOnDark) {
    for (int count : {-1, 1}) {
        SCOPED_TRACE(count);
        CSetIPOfflineDlg dlg(1, count, true, true);
        dlg.show();
        // Lets the pending layout and paint events run, so the labels have their final places
        // before the picture is taken.
        QCoreApplication::processEvents();
        const QImage shot = dlg.grab().toImage();
        const QList<QLabel*> labels = dlg.findChildren<QLabel*>();
        ASSERT_FALSE(labels.isEmpty());
        for (QLabel* label : labels) {
            if (!label->isVisible()) continue;
            // The label's rectangle in the dialog's coordinates, which are also the picture's
            // pixels at a device pixel ratio of 1.
            const QRect r(label->mapTo(&dlg, QPoint(0, 0)), label->size());
            // Start at the opposite ends, so the first pixel sets both.
            int lightest = 0, darkest = 255;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const int g = qGray(shot.pixel(x, y));
                    lightest = std::max(lightest, g);
                    darkest = std::min(darkest, g);
                }
            // A dark pixel alone would also fit dark text on a dark ground, so the spread is
            // checked too: with a darkest grey of 40, some pixel must be above 140.
            EXPECT_LT(darkest, 80) << label->text().toStdString();
            EXPECT_GT(lightest - darkest, 100) << label->text().toStdString();
            // The ground beside the text, at the label's right end.
            EXPECT_LT(qGray(shot.pixel(r.right() - 1, r.center().y())), 80)
                << label->text().toStdString();
        }
    }
}

TEST_F(IPOfflineDialog, ListedStartIsRefused) {
    Config()->AddSpecifiedIP("10.0.5.20", "a");
    CSetIPOfflineDlg dlg(2, -1, true, true);
    dlg.findChild<CCustomIPEdit*>()->setText("10.0.5.20");
    dlg.ActionSlots(0);
    EXPECT_EQ(boxes, QStringList({"IP地址已被使用。"}));
    EXPECT_EQ(List(), QStringList({"10.0.5.20(a)"}));
    EXPECT_NE(dlg.result(), 1);
}

TEST_F(IPOfflineDialog, ModifyKeepsTheAddressAndRenames) {
    Config()->AddSpecifiedIP("10.0.5.20", "old");
    Config()->AddSpecifiedIP("10.0.5.30", "other");
    // With add false the first argument is the position in the list, so 0 opens 10.0.5.20.
    CSetIPOfflineDlg dlg(0, 1, false, true);
    EXPECT_EQ(dlg.windowTitle(), "修改IP地址");
    EXPECT_EQ(dlg.findChild<CCustomIPEdit*>()->text(), "10.0.5.20");
    QLineEdit* name = dlg.findChild<QLineEdit*>("", Qt::FindDirectChildrenOnly);
    // The name field is told from the other line edits by its limit of 64 characters.
    for (QLineEdit* e : dlg.findChildren<QLineEdit*>())
        if (e->maxLength() == 64) name = e;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "old");
    name->setText("");
    dlg.ActionSlots(0);
    EXPECT_EQ(dlg.result(), 1);
    // The entry's own unchanged address does not count as already used.
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(List(), QStringList({"10.0.5.20()", "10.0.5.30(other)"}));
    // The returned text fills in IP20 for the empty name, while the list keeps "()".
    EXPECT_EQ(dlg.GetResetStr(), "10.0.5.20(IP20)");
}

TEST_F(IPOfflineDialog, NumberedAddStopsAtTheListLimit) {
    Fill(250);
    CSetIPOfflineDlg dlg(251, 20, true, false);
    const auto rows = dlg.findChildren<CCustomIPEdit*>();
    ASSERT_EQ(rows.size(), 20);
    for (int i = 0; i < 20; ++i) rows[i]->setText(QString("10.9.0.%1").arg(i + 1));
    dlg.ActionSlots(0);
    // 250 entries leave five places, so rows 1 to 5 are stored and the other 15 dropped, without
    // turning the result into a refusal.
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(List().size(), 255);
    EXPECT_TRUE(List().contains("10.9.0.5()"));
    EXPECT_FALSE(List().contains("10.9.0.6()"));
}

TEST_F(IPOfflineDialog, NumberedAddAsksFirstThenRefusesTheListed) {
    Config()->AddSpecifiedIP("10.0.5.20", "");
    CSetIPOfflineDlg dlg(1, 2, true, false);
    const auto rows = dlg.findChildren<CCustomIPEdit*>();
    ASSERT_EQ(rows.size(), 2);
    rows[0]->setText("127.0.0.1");  // this computer
    rows[1]->setText("10.0.5.20");
    dlg.ActionSlots(0);
    // The first box is a question and gets the fixture's default Yes, so the check goes on to the
    // second row.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], "输入的IP地址和本机电脑的IP地址相同，会导致网络连接探测失败，是否继续？");
    EXPECT_EQ(boxes[1], "IP地址已被使用。");
    EXPECT_EQ(List(), QStringList({"10.0.5.20()"}));

    boxes.clear();
    rows[1]->setText("10.0.5.21");
    rows[0]->setText("10.0.5.21");
    dlg.ActionSlots(0);
    // Neither row is in the list now, so only the comparison between the rows can refuse them.
    EXPECT_EQ(boxes, QStringList({"存在重复的IP地址。"}));
}

// The batch count starts at 16 - n below 16 entries, 36 - n below 36, else
// 10, and goes up to the 255 - n places left.
TEST_F(IPOfflineDialog, BatchCountByTheEntriesListed) {
    // The cases lie on both sides of the limits: 15 listed gives 16 - 15 = 1 and 16 gives 36 - 16
    // = 20; 35 gives 1 and 36 the fixed 10.
    const struct {
        int listed, value, max;
    } rows[] = {{0, 16, 255}, {15, 1, 240}, {16, 20, 239}, {35, 1, 220}, {36, 10, 219}};
    for (const auto& row : rows) {
        // The list outlives the dialog, and without this the entries of the previous case would
        // still count.
        Config()->DeleteAllSpecifiedIPs();
        Fill(row.listed);
        CSetIPOfflineDlg dlg(row.listed + 1, -1, true, true);
        const CCustomSpinBox* box = dlg.findChild<CCustomSpinBox*>();
        EXPECT_EQ(box->value(), row.value) << row.listed;
        EXPECT_EQ(box->GetMax(), row.max) << row.listed;
    }
}

// Senders detected only outside this computer's networks: the proposals
// start after 127.0.0.1.
TEST_F(IPOfflineDialog, SendersInNoOwnNetworkProposeAfterLoopback) {
    // toIPv4Address gives host byte order, while the fake hands out network order as its field
    // requires.
    sender.senderIPs = {qToBigEndian(QHostAddress("203.0.113.9").toIPv4Address())};
    CSetIPOfflineDlg dlg(1, 2, true, false);
    const auto rows = dlg.findChildren<CCustomIPEdit*>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->text(), "127.0.0.2");
    EXPECT_EQ(rows[1]->text(), "127.0.0.3");
}

TEST_F(IPOfflineDialog, ProposalsFollowTheFreeAddresses) {
    // No sender detected: the proposals start after this computer's first
    // address other than loopback, or after 127.0.0.1 without one.
    CSetIPOfflineDlg dlg(1, 3, true, false);
    // The addresses depend on the computer running the test, so only their properties are checked:
    // no error from the config data, and no two alike.
    const auto rows = dlg.findChildren<CCustomIPEdit*>();
    ASSERT_EQ(rows.size(), 3);
    QStringList texts;
    for (CCustomIPEdit* r : rows) {
        texts << r->text();
        unsigned code = 0;
        EXPECT_FALSE(Config()->IsIPHasError(QHostAddress(r->text()).toIPv4Address(), &code, false))
            << r->text().toStdString();
    }
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), 3);
}

// Names are stored as "address(name)" and written as "address,name" lines:
// a comma, a parenthesis or a line break would not read back as written.
TEST_F(IPOfflineDialog, NameThatCannotBeStoredIsRefused) {
    // One case for each separator of the two forms, with both parentheses tried alone.
    for (const QString& bad : {QString("a,b"), QString("a(b"), QString("a)"), QString("x\ny")}) {
        boxes.clear();
        CSetIPOfflineDlg dlg(1, 1, true, true);
        dlg.findChild<CCustomIPEdit*>()->setText("10.0.7.7");
        for (QLineEdit* e : dlg.findChildren<QLineEdit*>())
            if (e->maxLength() == 64) e->setText(bad);
        dlg.ActionSlots(0);
        EXPECT_EQ(boxes, QStringList({"IP名称不能包含逗号、括号或换行。"}));
        EXPECT_TRUE(List().isEmpty());
        EXPECT_NE(dlg.result(), 1);
    }
    // The same address with a plain name is taken, space included, so the refusals above came from
    // the names.
    CSetIPOfflineDlg dlg(1, 1, true, true);
    dlg.findChild<CCustomIPEdit*>()->setText("10.0.7.7");
    for (QLineEdit* e : dlg.findChildren<QLineEdit*>())
        if (e->maxLength() == 64) e->setText("hall A");
    dlg.ActionSlots(0);
    EXPECT_EQ(List(), QStringList({"10.0.7.7(hall A)"}));
}

// Every mode in both languages shows each row whole, its labels and
// controls inside the dialog: one address, a batch, a modified entry, and
// the addresses of 1, 3, 8 and 20 new senders (up to eight rows show, the
// rest scroll, none in part).
TEST_F(IPOfflineDialog, EveryRowShowsWholeInBothLanguages) {
    // The modify mode below opens entry 0, which has to exist.
    Fill(2);
    struct SMode {
        int number, count;
        bool add, stored;
        int height;
    };
    // A row takes 40 pixels, 25 and a gap of 15, and 139 has room for two. Three rows make 139 +
    // 40 = 179 and eight make 139 + 6 * 40 = 379, where the height stays for 20.
    const SMode modes[] = {{1, 1, true, true, 139},  {1, -1, true, true, 139},
                           {0, 1, false, true, 139}, {1, 1, true, false, 139},
                           {1, 3, true, false, 179}, {1, 8, true, false, 379},
                           {1, 20, true, false, 379}};
    for (bool english : {false, true}) {
        // Declared outside the if so that English stays on for all modes of this pass; it ends
        // with the pass.
        std::unique_ptr<fenxtest::CEnglishInterface> language;
        if (english) {
            language = std::make_unique<fenxtest::CEnglishInterface>();
            ASSERT_TRUE(language->Loaded());
        }
        for (const SMode& m : modes) {
            CSetIPOfflineDlg dlg(m.number, m.count, m.add, m.stored);
            dlg.show();
            QCoreApplication::processEvents();
            const std::string at = std::string(english ? "English " : "Chinese ") +
                                   std::to_string(m.count) + (m.add ? " add" : " modify") +
                                   (m.stored ? " list" : " senders");
            EXPECT_EQ(dlg.size(), QSize(330, m.height)) << at;
            // Collects texts cut in height, texts cut otherwise and items outside their parents in
            // one list, so a failure names them together.
            std::vector<fenxtest::SShownText> bad = fenxtest::CutHeights(&dlg);
            for (const auto& t : fenxtest::CutTexts(&dlg)) bad.push_back(t);
            for (const auto& t : fenxtest::OutsideParents(&dlg)) bad.push_back(t);
            EXPECT_TRUE(bad.empty()) << at << "\n" << fenxtest::Describe(bad);
        }
    }
}

}  // namespace
