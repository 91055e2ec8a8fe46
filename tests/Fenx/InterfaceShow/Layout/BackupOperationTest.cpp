// Port and sender backups made, cancelled and applied from the table, with
// the hardware masks the senders are sent.
#include <QMenu>

#include "MessageBoxRecorder.h"
#include "LayoutFixture.h"
#include "ModuleOperation.h"
#include "ProjectUndoRedo.h"

using namespace layouttest;

namespace {

// Masks as the senders read them, ten bytes, port n in byte n / 8, bit n % 8.
const QString kAll = "FF FF FF FF FF FF FF FF FF FF";
// No port bit set; the main sender of a sender backup is sent this mask with the on flag set.
const QString kEmpty = "00 00 00 00 00 00 00 00 00 00";
// Bits 0 to 19: two full bytes give 16 ports and the 0F gives four more.
const QString kFirstBank = "FF FF 0F 00 00 00 00 00 00 00";
// Bits 20 to 39: F0 in byte 2 starts at 2 * 8 + 4 = 20, and bytes 3 and 4 run on to 39. It shares
// no bit with kFirstBank.
const QString kSecondBank = "00 00 F0 FF FF 00 00 00 00 00";

// Fixture for the backup tests. Message boxes go to a recorder, so a test sets the answers first
// and reads the texts afterwards. Sender and port arguments are zero-based, while the texts shown
// to the user count from 1.
class Backups : public CLayoutFixture {
protected:
    void SetUp() override {
        CLayoutFixture::SetUp();
        // Installed after the base set-up and removed before the base teardown, so the recorder's
        // span lies inside the layout's.
        boxes.Install();
    }
    void TearDown() override {
        CMessageBoxRecorder::Remove();
        CLayoutFixture::TearDown();
    }
    CModuleOperation& Op() { return *CModuleOperation::m_pInstance; }
    // Makes a sender and one of its ports current, which is what the menu commands act on. A
    // failed ASSERT here leaves this helper but not the calling test, which would run on with the
    // wrong selection.
    void Current(int sender, int port) {
        Project().SetCurrentSender(sender);
        ASSERT_EQ(Project().GetCurSenderIndex(), sender);
        SenderAt(sender)->SetRecentPortIndex(port);
        ASSERT_EQ(SenderAt(sender)->GetRecentPortIndex(), port);
    }
    // Builds a line in the form the fake sender logs. The flags print as 1 or 0, so W(1, false,
    // kAll, false, false) starts with "1,0,FF" and ends with ",0,0".
    static QString W(int sender, bool on, const QString& mask, bool project, bool doubled) {
        return QString("%1,%2,%3,%4,%5").arg(sender).arg(on).arg(mask).arg(project).arg(doubled);
    }
    // Mask with one port's bit set. Port 23 falls in byte 23 / 8 = 2 as 1 << 7, giving 80. A port
    // of 80 or more matches none of the ten bytes and gives all zeros.
    static QString One(int port) {
        QStringList bytes;
        for (int i = 0; i < 10; ++i)
            bytes << QString("%1").arg(i == port / 8 ? 1 << (port % 8) : 0, 2, 16, QChar('0'));
        return bytes.join(' ').toUpper();
    }
    // True when the port is a backup and names exactly this source. The source is compared by
    // sender id, not by index, and the port must exist because it is dereferenced unchecked.
    bool Mirrors(CSender* s, int port, CSender* source, int sourcePort) {
        const CPort* p = s->GetPort(port);
        return p->m_bBackupDest && p->m_backupSrcSenderId == source->GetId() &&
               p->m_backupSrcPortIndex == sourcePort;
    }
    static QStringList Texts(const QMenu& menu) {
        QStringList out;
        for (QAction* a : menu.actions()) out << a->text();
        return out;
    }

    CMessageBoxRecorder boxes;
    // Both references bind to members of boxes, so boxes has to stay declared above them.
    QStringList& shown = boxes.shown;
    QList<StandardButton>& answers = boxes.answers;
};

// Pins One() to literals, since the write lists below are built with it.
TEST_F(Backups, MaskBitsByHand) {
    EXPECT_EQ(One(0), "01 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(One(23), "00 00 80 00 00 00 00 00 00 00");
}

TEST_F(Backups, PortBackupReleasesPortsMirroringEitherPort) {
    CSender* s = AddSender(8);
    CSender* other = AddSender(8);
    AddTile(s, 1, 0, 0, 64, 64);
    AddTile(s, 4, 100, 0, 64, 64);
    // Three older backups that the new one must release: port index 6 mirrors the new source, 7
    // mirrors the new destination, and the other sender's port mirrors index 3, which is neither
    // of the two.
    s->GetPort(6)->SetBeBackupDest(s->GetId(), 4);
    s->GetPort(7)->SetBeBackupDest(s->GetId(), 1);
    other->GetPort(3)->SetBeBackupDest(s->GetId(), 3);
    Current(0, 1);
    // Set-up may have asked for refreshes as well; clearing them lets the size check below count
    // just the backup's own.
    host.refreshes.clear();

    // Command ids from 4 up choose the source port by index, so 4 + 4 is index 4. The destination
    // is the current port.
    Op().DoBackupMenuEx(4 + 4);  // port 2 backs up port 5
    EXPECT_FALSE(s->GetPort(6)->m_bBackupDest) << "port 7 mirrored port 5";
    EXPECT_FALSE(s->GetPort(7)->m_bBackupDest) << "port 8 mirrored port 2";
    EXPECT_FALSE(other->GetPort(3)->m_bBackupDest) << "another sender mirroring this one";
    EXPECT_TRUE(Mirrors(s, 1, s, 4));
    // The destination's own tiles are deleted; what it shows from here on is read through its
    // source.
    EXPECT_EQ(Tiles(s, 1).GetCount(), 0u);
    CTileSet* shownTiles = s->GetPort(1)->GetPortTileSetOrBackupSrc();
    ASSERT_NE(shownTiles, nullptr);
    EXPECT_EQ(shownTiles->GetCount(), 1u) << "port 2 shows port 5's cabinet";
    // The list compare fixes the order too: the other sender is released whole, then ports 6 and
    // 7, and only then is port 1 switched on. Last, the source's own backup bit is switched off.
    EXPECT_EQ(sender.backupWrites,
              QStringList({W(1, false, kAll, false, false), W(0, false, One(6), false, false),
                           W(0, false, One(7), false, false), W(0, true, One(1), false, false),
                           W(0, false, One(4), false, false)}));
    EXPECT_EQ(receiver.calls, QStringList{"RealConnectionEnable(1)"});
    EXPECT_EQ(s->GetRecentPortIndex(), 1) << "the current port comes back";
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0xFFFFFFFFu);
    EXPECT_TRUE(host.refreshes[0].relayed);

    // Cancelling from the menu releases the one port.
    sender.backupWrites.clear();
    host.refreshes.clear();
    // Command 2 cancels for the current port, so this relies on the selection having been put back
    // to index 1.
    Op().DoBackupMenuEx(2);
    EXPECT_FALSE(s->GetPort(1)->m_bBackupDest);
    EXPECT_EQ(sender.backupWrites, QStringList{W(0, false, One(1), false, false)});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4000});
}

// Ten mask bytes hold 80 bits, ports 0 to 79. Port 85 would need byte 85 / 8 = 10, one past the
// end, so the request is refused with a message before any tile is deleted or any mask written.
TEST_F(Backups, PortsFromEightyOnHaveNoBackupBit) {
    CSender* s = AddSender(160);
    AddTile(s, 85, 0, 0, 64, 64);
    Current(0, 85);
    Op().DoBackupMenuEx(4 + 2);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("86")) << shown[0].toStdString();
    EXPECT_FALSE(s->GetPort(85)->m_bBackupDest);
    EXPECT_EQ(Tiles(s, 85).GetCount(), 1u) << "the port keeps its cabinets";
    EXPECT_TRUE(sender.backupWrites.isEmpty());

    // The table's pairing stops below port 81 and says so.
    shown.clear();
    // Pairs each odd index with the even one before it, up to 79 with 78. The first pair without a
    // bit has destination 81, shown as 82. The result is still true, so the message is the one
    // sign that pairs were left out.
    EXPECT_TRUE(Op().SetPortBackup(0));
    EXPECT_TRUE(Mirrors(s, 79, s, 78));
    EXPECT_FALSE(s->GetPort(81)->m_bBackupDest);
    EXPECT_FALSE(s->GetPort(85)->m_bBackupDest);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("82")) << shown[0].toStdString();
    // The destinations 1, 3 and so on to 79 are 40 ports, which makes one write a pair and none
    // for the ports above.
    EXPECT_EQ(sender.backupWrites.size(), 40);
}

// Makes a whole sender a backup from the menu, first refused and then confirmed. The refusal must
// leave tiles, mirrors, hardware and undo history untouched.
TEST_F(Backups, SenderBackupFromTheMenu) {
    CSender* main = AddSender(4);
    CSender* backup = AddSender(4);
    CSender* third = AddSender(4);
    AddTile(backup, 0, 0, 0, 64, 64);
    // A mirror of the future backup sender; it has to be released, because its source will itself
    // become a mirror.
    third->GetPort(2)->SetBeBackupDest(backup->GetId(), 2);
    Current(1, 0);
    host.refreshes.clear();
    CProjectUndoRedo* undo = GetRuntimeData()->GetUndoRedoInfo();
    // The history needs a starting state and then a real change, or the checks for its presence
    // before and its absence after would show nothing.
    ASSERT_TRUE(undo->SenderUndoRedoInit(backup));
    AddTile(backup, 0, 64, 0, 64, 64);  // a step that changes the layout
    ASSERT_TRUE(undo->AddOneStep(CSenderRecordItem::Operation_Type_Add_Tiles));

    // Its own cabinets would go and no undo brings them back: asked first,
    // and a No keeps everything.
    const QString ask = QString::fromUtf8(
        "主控2有自己的箱体，设为备份主控后这些箱体将被删除，且不能撤销。是否继续？");
    answers = {CMB_No};
    // Ids from 259 up choose the main sender by index, so 259 + 0 makes index 0 the main of the
    // current sender.
    Op().DoBackupMenuEx(259 + 0);
    EXPECT_EQ(shown, QStringList{ask});
    EXPECT_EQ(Tiles(backup, 0).GetCount(), 2u);
    EXPECT_FALSE(backup->GetPort(0)->m_bBackupDest);
    EXPECT_TRUE(third->GetPort(2)->m_bBackupDest);
    EXPECT_TRUE(sender.backupWrites.isEmpty());
    EXPECT_NE(undo->GetSenderUndoRedoFromID(backup->GetId()), nullptr);

    shown.clear();
    answers = {CMB_Yes};
    Op().DoBackupMenuEx(259 + 0);
    EXPECT_EQ(shown, QStringList{ask});
    EXPECT_EQ(undo->GetSenderUndoRedoFromID(backup->GetId()), nullptr)
        << "the backup sender's history is dropped";
    // The mirror is set on all port slots, not just on the 4 ports the sender was added with.
    for (int j = 0; j < SENDER_PORT_SLOTS; ++j) ASSERT_TRUE(Mirrors(backup, j, main, j)) << j;
    EXPECT_EQ(Tiles(backup, 0).GetCount(), 0u);
    EXPECT_FALSE(third->GetPort(2)->m_bBackupDest);
    // The third sender is released first, then the main sender gets the empty mask, and the backup
    // sender gets the full mask last.
    EXPECT_EQ(sender.backupWrites,
              QStringList({W(2, false, kAll, true, false), W(0, true, kEmpty, true, false),
                           W(1, true, kAll, false, false)}));
    EXPECT_EQ(Project().GetCurSenderIndex(), 1);
    EXPECT_EQ(receiver.calls, QStringList{"RealConnectionEnable(1)"});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
    // Starts as true so that the false below must come from the call.
    bool on = true;
    int m = 0, b = 0;
    backup->GetMultiNetPortInfo(on, m, b);
    EXPECT_FALSE(on) << "models of no port pairs get no record";

    // The menu's cancel releases every port.
    sender.backupWrites.clear();
    Op().DoBackupMenuEx(2);
    for (int j = 0; j < SENDER_PORT_SLOTS; ++j) ASSERT_FALSE(backup->GetPort(j)->m_bBackupDest);
    EXPECT_EQ(sender.backupWrites, QStringList{W(1, false, kAll, false, false)});
}

// With these settings the masks are fixed banks instead of being worked out from ports: indexes 20
// to 39 on and 0 to 19 off, for both senders, with the last flag set.
TEST_F(Backups, FibreProcessorTakesTheFixedPattern) {
    AddSender(4);
    CSender* backup = AddSender(4);
    for (int i = 0; i < 2; ++i) {
        sender.At(i).type = 0x2000B;
        sender.At(i).fibreOrPort = true;
    }
    Current(1, 0);
    Op().DoBackupMenuEx(259 + 0);
    EXPECT_EQ(
        sender.backupWrites,
        QStringList({W(0, true, kSecondBank, false, true), W(1, true, kSecondBank, false, true),
                     W(0, false, kFirstBank, false, true), W(1, false, kFirstBank, false, true)}));
    sender.backupWrites.clear();
    Op().DoBackupMenuEx(2);
    // The cancel sends the same two masks, but to the current sender alone.
    EXPECT_EQ(sender.backupWrites, QStringList({W(1, true, kSecondBank, false, true),
                                                W(1, false, kFirstBank, false, true)}));
    EXPECT_FALSE(backup->GetPort(0)->m_bBackupDest);
}

// On a paired-port sender the first 20 ports are main ports and the next 20 backup ports.
// Receiving cards may not sit on the main sender's backup ports or on the backup sender's main
// ports, and the message names whichever side breaks this.
TEST_F(Backups, PairedPortSendersWithCardsOnTheWrongPortsAreRefused) {
    CSender* main = AddSender(40);
    CSender* backup = AddSender(40);
    sender.At(0).type = 44;
    sender.At(1).type = 44;
    // Index 22 is shown as backup port 22 - 20 + 1 = 3, while indexes 0 and 3 on the other sender
    // are shown as main ports 1 and 4.
    sender.At(0).rcvPorts = {22};
    sender.At(1).rcvPorts = {0, 3};
    Current(1, 0);
    Op().DoBackupMenuEx(259 + 0);
    EXPECT_EQ(shown, QStringList{"目标主控1，备口3：已连接接收卡;当前主控2，主口1,4：已连接接收卡,"
                                 "无法建立备份关系。"});
    EXPECT_FALSE(backup->GetPort(0)->m_bBackupDest);
    EXPECT_TRUE(sender.backupWrites.isEmpty());

    // One side alone, then none: the pair is made with both records set.
    shown.clear();
    sender.At(0).rcvPorts.clear();
    Op().DoBackupMenuEx(259 + 0);
    EXPECT_EQ(shown, QStringList{"当前主控2，主口1,4：已连接接收卡,无法建立备份关系。"});
    shown.clear();
    sender.At(1).rcvPorts.clear();
    Op().DoBackupMenuEx(259 + 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(Mirrors(backup, 0, main, 0));
    // Both senders carry the same record: on, main index 0, backup index 1.
    for (CSender* s : {main, backup}) {
        bool on = false;
        int m = -1, b = -1;
        s->GetMultiNetPortInfo(on, m, b);
        EXPECT_TRUE(on);
        EXPECT_EQ(m, 0);
        EXPECT_EQ(b, 1);
    }
}

// Cancelling a paired-port sender's backup resets its own record and that
// of the sender its record names as backup; the main sender's stays.
TEST_F(Backups, CancellingAPairedBackupResetsTheRecordsItNames) {
    for (int i = 0; i < 3; ++i) {
        AddSender(40);
        sender.At(i).type = 44;
    }
    Current(1, 0);
    Op().DoBackupMenuEx(259 + 0);
    ASSERT_TRUE(Mirrors(SenderAt(1), 0, SenderAt(0), 0));
    // A record as another program may have left it, naming sender 3.
    SenderAt(1)->SetMultiNetPortInfo(true, 0, 2);
    SenderAt(2)->SetMultiNetPortInfo(true, 0, 2);
    sender.backupWrites.clear();
    // Works on the current sender, index 1, whose altered record now leads to index 2.
    EXPECT_TRUE(Op().CancelBackup());
    EXPECT_FALSE(SenderAt(1)->GetPort(0)->m_bBackupDest);
    EXPECT_EQ(sender.backupWrites, QStringList{W(1, false, kAll, false, false)});
    const struct {
        int sender;
        bool on;
        int m, b;
    } records[] = {{0, true, 0, 1}, {1, false, -1, -1}, {2, false, -1, -1}};
    for (const auto& r : records) {
        // Each output starts from a value that differs from the expected one, so a call that wrote
        // nothing would fail.
        bool on = !r.on;
        int m = 9, b = 9;
        SenderAt(r.sender)->GetMultiNetPortInfo(on, m, b);
        EXPECT_EQ(on, r.on) << r.sender;
        EXPECT_EQ(m, r.m) << r.sender;
        EXPECT_EQ(b, r.b) << r.sender;
    }
    // The list was not cleared after the backup was made, so the one entry belongs to that step.
    EXPECT_EQ(host.refreshes.size(), 1) << "the cancel refreshes nothing";
}

// With one sender the table pairs ports: 1 mirrors 0 and 3 mirrors 2. The earlier backup on port 2
// must go first, as port 2 now serves as a source.
TEST_F(Backups, TableOfOneSenderPairsItsPorts) {
    CSender* s = AddSender(4);
    s->GetPort(2)->SetBeBackupDest(s->GetId(), 0);
    AddTile(s, 1, 0, 0, 64, 64);
    EXPECT_TRUE(Op().ApplyBackupRelationship());
    EXPECT_TRUE(Mirrors(s, 1, s, 0));
    EXPECT_TRUE(Mirrors(s, 3, s, 2));
    EXPECT_FALSE(s->GetPort(2)->m_bBackupDest) << "the earlier backup is gone";
    EXPECT_FALSE(s->GetPort(0)->m_bBackupDest);
    EXPECT_EQ(Tiles(s, 1).GetCount(), 0u);
    EXPECT_EQ(sender.backupWrites,
              QStringList({W(0, false, kAll, false, false), W(0, true, One(1), false, false),
                           W(0, true, One(3), false, false)}));
    // The result tells whether there was something to release, so a second call returns false.
    EXPECT_TRUE(Op().CancelAllPortBackup(0));
    EXPECT_FALSE(Op().CancelAllPortBackup(0)) << "nothing left to release";
}

TEST_F(Backups, TableOfSeveralSenders) {
    for (int i = 0; i < 4; ++i) AddSender(4);
    sender.At(0).type = 44;  // a paired-port sender with a sender of another model
    CModuleDataLayout& d = Data();
    d.ClearAllSender();
    // The arguments are the side (0 main, 1 backup), the row and the sender index. Row 0 pairs
    // main 0 with backup 2, row 1 pairs main 1 with backup 3.
    ASSERT_TRUE(d.SetMBSender(0, 0, 0));
    ASSERT_TRUE(d.SetMBSender(1, 0, 2));
    ASSERT_TRUE(d.SetMBSender(0, 1, 1));
    ASSERT_TRUE(d.SetMBSender(1, 1, 3));
    EXPECT_TRUE(Op().ApplyBackupRelationship());
    EXPECT_TRUE(Mirrors(SenderAt(2), 0, SenderAt(0), 0));
    EXPECT_TRUE(Mirrors(SenderAt(3), 3, SenderAt(1), 3));
    bool on = false;
    int m = -1, b = -1;
    SenderAt(2)->GetMultiNetPortInfo(on, m, b);
    EXPECT_TRUE(on);
    // Folds both indexes into one number: main 0 and backup 2 give 0 * 10 + 2 = 2.
    EXPECT_EQ(m * 10 + b, 2) << m << "," << b;
    SenderAt(0)->GetMultiNetPortInfo(on, m, b);
    EXPECT_FALSE(on);
    EXPECT_EQ(m * 10 + b, 2) << m << "," << b;
    EXPECT_TRUE(receiver.calls.isEmpty()) << "the table switches nothing in real time";
    EXPECT_TRUE(host.refreshes.isEmpty());

    // A new table first releases the old pairs.
    sender.backupWrites.clear();
    d.ClearAllSender();
    // Sender 3, so far a backup, becomes the main of sender 0, so its old mirror has to be gone
    // before the new pair is made.
    ASSERT_TRUE(d.SetMBSender(0, 0, 3));
    ASSERT_TRUE(d.SetMBSender(1, 0, 0));
    EXPECT_TRUE(Op().ApplyBackupRelationship());
    EXPECT_FALSE(SenderAt(2)->GetPort(0)->m_bBackupDest);
    EXPECT_FALSE(SenderAt(3)->GetPort(0)->m_bBackupDest);
    EXPECT_TRUE(Mirrors(SenderAt(0), 1, SenderAt(3), 1));
    EXPECT_TRUE(sender.backupWrites.contains(W(2, false, kAll, false, false)));
    EXPECT_TRUE(sender.backupWrites.contains(W(3, false, kAll, false, false)));

    // A backup sender with cabinets of its own: asked once, before anything
    // is released; No leaves the pairs as they were.
    AddTile(SenderAt(2), 1, 0, 0, 64, 64);
    sender.backupWrites.clear();
    d.ClearAllSender();
    ASSERT_TRUE(d.SetMBSender(0, 0, 1));
    ASSERT_TRUE(d.SetMBSender(1, 0, 2));
    answers = {CMB_No};
    EXPECT_FALSE(Op().ApplyBackupRelationship());
    EXPECT_EQ(shown,
              QStringList{QString::fromUtf8(
                  "主控3有自己的箱体，设为备份主控后这些箱体将被删除，且不能撤销。是否继续？")});
    EXPECT_TRUE(Mirrors(SenderAt(0), 1, SenderAt(3), 1)) << "the old pair stays";
    EXPECT_EQ(Tiles(SenderAt(2), 1).GetCount(), 1u);
    // No write at all shows that the question comes before the release of the old pairs.
    EXPECT_TRUE(sender.backupWrites.isEmpty());
    shown.clear();
    // Removes the tiles so that the cabinet question cannot appear in the next case.
    SenderAt(2)->GetPort(1)->m_portProject.GetTileSet()->DeleteAllTiles();

    // A row with one side only is refused with the message.
    d.ClearAllSender();
    ASSERT_TRUE(d.SetMBSender(0, 0, 1));
    EXPECT_FALSE(Op().ApplyBackupRelationship());
    EXPECT_EQ(shown, QStringList{"表格内填充的主备关系不合理，请检查。"});
}

// The table applies the same card check as the menu, and a refused row makes the whole call return
// false.
TEST_F(Backups, RefusedTableRowIsNoSuccess) {
    AddSender(40);
    AddSender(40);
    sender.At(0).type = sender.At(1).type = 44;
    sender.At(1).rcvPorts = {0};
    Data().ClearAllSender();
    ASSERT_TRUE(Data().SetMBSender(0, 0, 0));
    ASSERT_TRUE(Data().SetMBSender(1, 0, 1));
    EXPECT_FALSE(Op().ApplyBackupRelationship());
    EXPECT_EQ(shown, QStringList{"当前主控2，主口1：已连接接收卡,无法建立备份关系。"});
    EXPECT_FALSE(SenderAt(1)->GetPort(0)->m_bBackupDest);
}

// The call returns true when the view may be left and false when the user has to stay. It asks
// only if the table has changed and the backup view is open.
TEST_F(Backups, LeavingTheBackupViewWithAnUnappliedTable) {
    AddSender(4);
    AddSender(4);
    CRuntimeData& rt = *GetRuntimeData();
    rt.SetBackupInfoChange(true);
    EXPECT_TRUE(Op().DesignLeavaTipApply()) << "not on the backup view: no question";
    EXPECT_TRUE(shown.isEmpty());
    rt.SetDesignSubDlg(enBackupSenders);

    answers = {CMB_No};
    EXPECT_TRUE(Op().DesignLeavaTipApply());
    EXPECT_EQ(shown, QStringList{"表格内填充的主备关系未应用，是否需要应用？"});
    // No leaves without applying, and the table still counts as changed.
    EXPECT_TRUE(rt.GetBackupInfoChange());

    shown.clear();
    answers = {CMB_Cancel};
    EXPECT_FALSE(Op().DesignLeavaTipApply());

    // Yes with an invalid table stays.
    shown.clear();
    Data().ClearAllSender();
    ASSERT_TRUE(Data().SetMBSender(0, 0, 0));
    answers = {CMB_Yes};
    EXPECT_FALSE(Op().DesignLeavaTipApply());
    // Two boxes: the question itself, then the message that the table is invalid.
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(rt.GetBackupInfoChange());

    // Completes row 0, whose main side is still set from above, so the same answer now succeeds.
    ASSERT_TRUE(Data().SetMBSender(1, 0, 1));
    answers = {CMB_Yes};
    host.refreshes.clear();
    EXPECT_TRUE(Op().DesignLeavaTipApply());
    EXPECT_FALSE(rt.GetBackupInfoChange());
    EXPECT_TRUE(Mirrors(SenderAt(1), 0, SenderAt(0), 0));
    // Applying on the way out asks for a full refresh, which ApplyBackupRelationship by itself
    // does not.
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0xFFFFFFFF});
}

TEST_F(Backups, MenuBlocks) {
    CSender* a = AddSender(4);
    AddSender(4);
    CSender* c = AddSender(4);
    sender.At(0).ip = "192.168.0.11";
    // One mirrored port is enough to take sender index 2 off the list of possible mains.
    c->GetPort(3)->SetBeBackupDest(a->GetId(), 3);
    Current(1, 0);
    QMenu menu;
    ASSERT_TRUE(Op().InitSenderBackupMenu(&menu));
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "主控备份");
    EXPECT_EQ(Texts(*menu.actions()[0]->menu()), QStringList{"主控 1(Processor 1 192.168.0.11)"})
        << "sender 3 backs up another sender and is not offered";

    // A sender that mirrors another offers only the cancel.
    QMenu cancel;
    // The selected port is the one that mirrors, so the menu has a backup to cancel.
    Current(2, 3);
    ASSERT_TRUE(Op().InitSenderBackupMenu(&cancel));
    EXPECT_EQ(Texts(cancel), QStringList{"取消备份"});

    // Port backups: port 2 backs port 1; neither offers a port-backup menu,
    // the others offer the ports that are free.
    CSender* b = SenderAt(1);
    b->GetPort(1)->SetBeBackupDest(b->GetId(), 0);
    for (int port : {0, 1}) {
        QMenu none;
        Current(1, port);
        Op().InitPortBackupMenu(&none);
        EXPECT_TRUE(none.actions().isEmpty()) << port;
    }
    QMenu ports;
    Current(1, 2);
    Op().InitPortBackupMenu(&ports);
    ASSERT_EQ(ports.actions().size(), 1);
    // Ports 0 and 1 are tied up as a pair and port 2 is the current one, which leaves index 3,
    // shown as 4.
    EXPECT_EQ(Texts(*ports.actions()[0]->menu()), QStringList{"输出口 4"});
    // Triggering the entry is all the test does, so the menu must already have connected it to the
    // backup command.
    ports.actions()[0]->menu()->actions()[0]->trigger();
    EXPECT_TRUE(Mirrors(b, 2, b, 3));
}

}  // namespace
