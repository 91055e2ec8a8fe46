// The main and backup sender table and the backup queries of single ports.
#include "LayoutFixture.h"

using namespace layouttest;

namespace {

// The tests compare the whole table at once as main and backup pairs, so a wrong move in one
// column or row shows up even when the place under test is right. A -1 stands for an empty place.
class BackupTable : public CLayoutFixture {
protected:
    void Senders(int n) {
        for (int i = 0; i < n; ++i) AddSender(8);
    }
    // The loop runs over the main count and reads both columns with it, so the two counts have to
    // agree, which the EXPECT_EQ checks on the way.
    QList<QPair<int, int>> Rows() {
        int m = 0, b = 0;
        Data().GetMBSenderCount(m, b);
        EXPECT_EQ(m, b);
        QList<QPair<int, int>> rows;
        for (int r = 0; r < m; ++r)
            rows << qMakePair(Data().GetMBSenderIndex(true, r), Data().GetMBSenderIndex(false, r));
        return rows;
    }
    // Rows written into a cleared table.
    void Fill(const QList<QPair<int, int>>& rows) {
        // The order matters: EmptyAllSender leaves a table without rows, and SetMBSender refuses a
        // row that is not there. ClearAllSender then supplies empty rows for the loop to fill.
        Data().EmptyAllSender();
        Data().ClearAllSender();
        for (int r = 0; r < rows.size(); ++r) {
            // Negative entries are skipped, so their places stay at -1. The function has to return
            // void for ASSERT_TRUE, which leaves Fill alone and not the calling test.
            if (rows[r].first >= 0) {
                ASSERT_TRUE(Data().SetMBSender(0, r, rows[r].first));
            }
            if (rows[r].second >= 0) {
                ASSERT_TRUE(Data().SetMBSender(1, r, rows[r].second));
            }
        }
    }
    using Rows_t = QList<QPair<int, int>>;
};

// Five senders need three rows, (5 + 1) / 2. Filling goes in index order, main before backup, so
// sender 4 has no partner, stays out, and the last row remains empty.
TEST_F(BackupTable, FiveSendersWithoutBackups) {
    Senders(5);
    Data().DetectAddMBSender();
    EXPECT_EQ(Rows(), Rows_t({{-1, -1}, {-1, -1}, {-1, -1}}));
    Data().AutoSetMBSender();
    EXPECT_EQ(Rows(), Rows_t({{0, 1}, {2, 3}, {-1, -1}}));
    EXPECT_FALSE(Data().GetSenderIndexInMB(4));
    EXPECT_TRUE(Data().GetSenderIndexInMB(3));
    EXPECT_FALSE(Data().GetSenderIndexInMB(-1)) << "an empty place is no sender";
    // The rows run from 0 to 2, so row 3 is one past the end and reads like an empty place.
    EXPECT_EQ(Data().GetMBSenderIndex(true, 3), -1);
    Data().EmptyAllSender();
    EXPECT_EQ(Rows(), Rows_t());
}

TEST_F(BackupTable, RebuiltFromTheProjectsSenderBackups) {
    Senders(4);
    CSender* main = SenderAt(1);
    // Every port of sender 3 backs up the port of the same number on sender 1. Detection turns
    // that into the row {1, 3}; senders 0 and 2 have no backup relation and get no place.
    for (int p = 0; p < 8; ++p) SenderAt(3)->GetPort(p)->SetBeBackupDest(main->GetId(), p);
    Data().DetectAddMBSender();
    EXPECT_EQ(Rows(), Rows_t({{1, 3}, {-1, -1}}));
    // Without senders a second detection has to drop the old rows too, not just leave them
    // unfilled.
    Project().DeleteAllSender();
    Data().DetectAddMBSender();
    EXPECT_EQ(Rows(), Rows_t());
}

TEST_F(BackupTable, PlacesAndDeletion) {
    Senders(4);
    Fill({{0, 1}, {-1, -1}});
    EXPECT_FALSE(Data().SetMBSender(1, 0, 2)) << "a filled place";
    // A backup may be set into a row that has no main yet; such half rows are legal here and are
    // judged later by CheckMBRelation. The refusals below are a third column, a row past the end
    // and a negative row.
    EXPECT_TRUE(Data().SetMBSender(1, 1, 2));
    EXPECT_FALSE(Data().SetMBSender(2, 1, 3));
    EXPECT_FALSE(Data().SetMBSender(0, 2, 3));
    EXPECT_FALSE(Data().SetMBSender(0, -1, 3));
    EXPECT_EQ(Rows(), Rows_t({{0, 1}, {-1, 2}}));
    // Deletion goes by sender, not by place, and searches both columns: 2 leaves a backup place, 0
    // a main place, and the partner of 0 stays. Sender 3 is in no place, so nothing changes.
    Data().DeleteMBSender(2);
    Data().DeleteMBSender(0);
    Data().DeleteMBSender(3);
    EXPECT_EQ(Rows(), Rows_t({{-1, 1}, {-1, -1}}));
}

// The two senders trade places across rows and columns. From {{1, 3}, {0, 2}}, exchanging 1 and 2
// puts 2 in the main place of the first row and 1 in the backup place of the second.
TEST_F(BackupTable, Exchange) {
    Senders(4);
    struct {
        int a, b;
        bool ok;
        Rows_t after;
    } cases[] = {
        {1, 3, true, {{3, 1}, {0, 2}}},   {1, 2, true, {{2, 3}, {0, 1}}},
        {0, 2, true, {{1, 3}, {2, 0}}},   {1, 4, false, {{1, 3}, {0, 2}}},
        {-1, 2, false, {{1, 3}, {0, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        // Each case starts from the same table, because a successful exchange has changed it.
        Fill({{1, 3}, {0, 2}});
        EXPECT_EQ(Data().ExchangeSender(c.a, c.b), c.ok);
        EXPECT_EQ(Rows(), c.after);
    }
    Fill({{1, 3}, {-1, -1}});
    EXPECT_FALSE(Data().ExchangeSender(1, 2)) << "sender 2 is in no place";
    // The sender count names no sender, even when the table holds it.
    Fill({{1, 3}, {0, 4}});
    EXPECT_FALSE(Data().ExchangeSender(1, 4));
    EXPECT_EQ(Rows(), Rows_t({{1, 3}, {0, 4}}));
}

// A row needs both places filled or both empty, and a sender may stand in one place of the table,
// whichever column it is.
TEST_F(BackupTable, Validation) {
    Senders(4);
    struct {
        const char* what;
        Rows_t rows;
        bool ok;
    } cases[] = {
        {"a pair and an empty row", {{0, 1}, {-1, -1}}, true},
        {"one side only", {{0, -1}, {-1, -1}}, false},
        {"main of one row, backup of another", {{0, 1}, {1, 2}}, false},
        {"backup of two rows", {{0, 1}, {2, 1}}, false},
        {"main of two rows", {{0, 1}, {0, 2}}, false},
        {"two pairs", {{0, 1}, {2, 3}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(c.rows);
        EXPECT_EQ(Data().CheckMBRelation(), c.ok);
    }
    Data().EmptyAllSender();
    EXPECT_TRUE(Data().CheckMBRelation()) << "an empty table";
}

// The message has up to two parts: whose backup this is, and the request to send again, which
// comes with a true result. A backup asks for it when online and without its mark; a plain port
// asks when it has one.
TEST_F(BackupTable, PortsToSendAgain) {
    Senders(2);
    CSender* s = SenderAt(0);
    s->SetSenderName("Main");
    CSender* backup = SenderAt(1);
    // Indexes count from 0 and the messages from 1: port 5 backs up port 2, which the text calls
    // 输出口3, and sender 0 becomes 主控 1.
    s->GetPort(5)->SetBeBackupDest(s->GetId(), 2);
    backup->GetPort(1)->SetBeBackupDest(s->GetId(), 1);
    struct {
        const char* what;
        int sender, port;
        bool sign;
        bool online;
        bool result;
        QString message;
    } cases[] = {
        {"backup port, no mark", 0, 5, false, true, true, "输出口3的备份口，请重新发送连接关系。"},
        {"backup port, marked", 0, 5, true, true, false, "输出口3的备份口"},
        {"backup port, offline", 0, 5, false, false, false, "输出口3的备份口"},
        {"plain port with a mark", 0, 0, true, true, true, "请重新发送连接关系。"},
        {"plain port", 0, 0, false, true, false, ""},
        {"backup sender, no mark", 1, 1, false, true, true,
         "主控 1(Main)的备份主控，请重新发送连接关系。"},
        {"backup sender, marked", 1, 1, true, true, false, "主控 1(Main)的备份主控"},
        {"no such port", 0, 8, true, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sender.At(c.sender).backupSign = c.sign ? QSet<int>{c.port} : QSet<int>{};
        sender.At(c.sender).online = c.online;
        // The stale text proves that the message is overwritten even when the result is false.
        QString message = "stale";
        EXPECT_EQ(Data().GetIsResetBackupPort(c.sender, c.port, message), c.result);
        EXPECT_EQ(message, c.message);
    }
    // Port 5 still backs up port 2, unmarked and online after the last case, which gave true in
    // the first case. Here the answer is false and the message empty.
    sender.At(0).type = 35;
    sender.At(0).fixedBackup = true;
    sender.At(0).backupSign = {};
    QString message = "stale";
    EXPECT_FALSE(Data().GetIsResetBackupPort(0, 5, message)) << "fixed backup pairs";
    EXPECT_TRUE(message.isEmpty());
}

// The lookup runs from a source port to the port that backs it up, against the direction in which
// SetBeBackupDest stores it. The backup may be on another sender or on the same one.
TEST_F(BackupTable, TheBackupOfAPort) {
    Senders(2);
    CSender* s = SenderAt(0);
    SenderAt(1)->GetPort(4)->SetBeBackupDest(s->GetId(), 4);
    s->GetPort(7)->SetBeBackupDest(s->GetId(), 2);
    int bs = -5, bp = -5;
    ASSERT_TRUE(Data().GetBackupSourceInfo(0, 4, &bs, &bp));
    EXPECT_EQ(bs, 1);
    EXPECT_EQ(bp, 4);
    // The port is optional: a null pointer is accepted and the sender is still written.
    ASSERT_TRUE(Data().GetBackupSourceInfo(0, 2, &bs, nullptr));
    EXPECT_EQ(bs, 0);
    // The value -5 is no index, so finding it again shows that a failed lookup leaves both outputs
    // alone. Port 8 and sender 2 are each one past the end.
    bs = bp = -5;
    EXPECT_FALSE(Data().GetBackupSourceInfo(0, 3, &bs, &bp));
    EXPECT_EQ(bs, -5);
    EXPECT_EQ(bp, -5);
    EXPECT_FALSE(Data().GetBackupSourceInfo(0, 8, &bs, &bp));
    EXPECT_FALSE(Data().GetBackupSourceInfo(2, 0, &bs, &bp));
}

}  // namespace
