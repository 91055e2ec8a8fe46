// Module operations: automatic numbering of a port, locks, the port count,
// the tree's menu blocks and fitting the view.
#include <QMenu>

#include "ConnectionViewDlg.h"
#include "DesignBackground.h"
#include "LayoutFixture.h"
#include "ModuleOperation.h"
#include "NullFeedstageLogic.h"

using namespace layouttest;

namespace {

// Drives the shared CModuleOperation and checks the outcome on the senders and cabinets, in the
// refreshes recorded by host and in the calls recorded by receiver. Menu tests build a real QMenu
// and trigger its actions, so the handler runs as it would on a click. Recorded refreshes add up
// over a test, so an extra operation in the middle shifts the counts expected later.
class ModuleOperations : public CLayoutFixture {
protected:
    CModuleOperation& Op() { return *CModuleOperation::m_pInstance; }
    // A separator becomes "-" and keeps its place, so a position in this list is also the index
    // into actions().
    static QStringList Texts(const QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions()) out << (a->isSeparator() ? "-" : a->text());
        return out;
    }
    // The index counts separators too and must be in range. An action without a submenu gives
    // null.
    static QMenu* Submenu(const QMenu& parent, int i) { return parent.actions().at(i)->menu(); }
};

TEST_F(ModuleOperations, NumberingTwoOfFiveStartsAfterThePortsHighestNumber) {
    CSender* s = AddSender(4);
    QList<CTile*> tiles;
    // The first three cabinets carry 0 to 2 and the last two are unnumbered, so the highest number
    // on the port is 2 and the selected pair gets 3 and 4.
    for (int i = 0; i < 5; ++i) tiles << AddTile(s, 0, i * 64, 0, 64, 64, false, i < 3 ? i : -1);
    tiles[3]->SetSelected(true, kPage, -1);
    tiles[4]->SetSelected(true, kPage, -1);
    ASSERT_TRUE(Op().AutoConnection(0, enAutoNumberRowsFromTopLeft, false));
    EXPECT_EQ(tiles[3]->GetConnectionIndex(), 3);
    EXPECT_EQ(tiles[4]->GetConnectionIndex(), 4);
    EXPECT_EQ(tiles[0]->GetConnectionIndex(), 0) << "unselected cabinets keep their numbers";
    EXPECT_TRUE(receiver.calls.isEmpty()) << "no real-time connection asked";

    // Everything selected numbers the whole port from 0.
    Tiles(s, 0).SelectAll(kPage);
    // Cleared first, so that the numbers 0 to 4 below can only come from this call.
    Tiles(s, 0).ClearConnectIndex();
    ASSERT_TRUE(Op().AutoConnection(0, enAutoNumberRowsFromTopLeft, true));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tiles[i]->GetConnectionIndex(), i);
    EXPECT_EQ(receiver.calls, QStringList{"RealConnectionEnable(1)"});
}

TEST_F(ModuleOperations, NumberingRefusesHiddenAndBackupPortsButNotLockedOnes) {
    CSender* s = AddSender(4);
    CTile* t = AddTile(s, 0, 0, 0, 64, 64);
    s->GetPort(0)->SetVisible(false);
    EXPECT_FALSE(Op().AutoConnection(0, enAutoNumberRowsFromTopLeft, true));
    EXPECT_EQ(t->GetConnectionIndex(), -1);
    s->GetPort(0)->SetVisible(true);
    s->GetPort(0)->SetBeBackupDest(s->GetId(), 1);
    EXPECT_FALSE(Op().AutoConnection(0, enAutoNumberRowsFromTopLeft, true));
    EXPECT_EQ(t->GetConnectionIndex(), -1);
    // Each cause of refusal is taken back before the next is tried, so here the lock alone is
    // tested.
    s->GetPort(0)->m_bBackupDest = false;
    s->GetPort(0)->SetFlagLock(true);
    EXPECT_TRUE(Op().AutoConnection(0, enAutoNumberRowsFromTopLeft, false));
    EXPECT_EQ(t->GetConnectionIndex(), 0);
    EXPECT_FALSE(Op().AutoConnection(7, enAutoNumberRowsFromTopLeft, true)) << "no such port";
    // The real-time flag makes a qualifying port succeed with nothing to number.
    EXPECT_TRUE(Op().AutoConnection(1, enAutoNumberRowsFromTopLeft, true));
}

TEST_F(ModuleOperations, SenderLockLeavesBackupPortsAlone) {
    CSender* s = AddSender(4);
    CSender* other = AddSender(4);
    s->GetPort(2)->SetBeBackupDest(s->GetId(), 0);
    ASSERT_TRUE(Op().DoLockMenu(2, -1));
    for (int p = 0; p < 4; ++p) EXPECT_EQ(s->GetPort(p)->IsFlagLock(), p != 2) << p;
    EXPECT_FALSE(other->GetPort(0)->IsFlagLock());
    // Locking a whole sender costs one refresh, not one for each port.
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x15800});
    ASSERT_TRUE(Op().DoLockMenu(4, -1));
    EXPECT_TRUE(other->GetPort(3)->IsFlagLock());
    // Port 1 was locked by the steps before, so this shows command 0 clearing the lock of a single
    // port.
    ASSERT_TRUE(Op().DoLockMenu(0, 1));
    EXPECT_FALSE(s->GetPort(1)->IsFlagLock());
    // A port past the ones the sender uses is no port to lock.
    ASSERT_TRUE(Op().DoLockMenu(1, 5));
    // The sender uses 4 ports, yet port 5 can still be fetched. The port count therefore has to
    // guard the lock, not the existence of the object.
    EXPECT_FALSE(s->GetPort(5)->IsFlagLock());
    EXPECT_FALSE(Op().DoLockMenu(6, -1));
    // Four accepted commands, four refreshes: the one for port 5 refreshed although it locked
    // nothing, the rejected command 6 did not.
    EXPECT_EQ(host.refreshes.size(), 4);
    EXPECT_FALSE(Op().SetCurSenderPortLocked(4, true)) << "beyond the shown ports";
    EXPECT_TRUE(Op().SetCurSenderPortLocked(1, true));
    EXPECT_TRUE(s->GetPort(1)->IsFlagLock());
}

TEST_F(ModuleOperations, LockMenuAndPortTable) {
    CSender* s = AddSender(4);
    s->GetPort(1)->SetFlagLock(true);
    sender.At(0).backupSign = {3};
    QMenu menu;
    // False hangs the entries in a submenu, true further down puts them straight into the given
    // menu. The first entry follows the port's state: locked port 1 offers unlocking, unlocked
    // port 0 offers locking.
    Op().InitLockMenu(&menu, 1, false);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "箱体锁定");
    EXPECT_EQ(Texts(Submenu(menu, 0)), QStringList({"输出口解锁", "-", "主控锁定", "主控解锁", "-",
                                                    "所有主控锁定", "所有主控解锁"}));
    // A flat table read as row * 4 + column, so the three entries checked are bytes 5, 0 and 15.
    const unsigned char* table = Data().GetPortStateTable();
    EXPECT_EQ(table[1 * 4 + 1], 1);
    EXPECT_EQ(table[0 * 4 + 0], 1);
    EXPECT_EQ(table[3 * 4 + 3], 1);
    QMenu direct;
    Op().InitLockMenu(&direct, 0, true);
    EXPECT_EQ(Texts(&direct).first(), "输出口锁定");
    // Index 2 is the sender lock entry, as the separator takes index 1.
    Submenu(menu, 0)->actions()[2]->trigger();
    EXPECT_TRUE(s->GetPort(3)->IsFlagLock()) << "the menu entry locks the sender";
}

TEST_F(ModuleOperations, PortCountForEverySender) {
    CSender* s = AddSender(16);
    CSender* other = AddSender(20);
    // Port 9 exists among 16 ports but not among 8, so the change below has to move the current
    // port back to 0.
    s->SetRecentPortIndex(9);
    QMenu menu;
    ASSERT_TRUE(Op().InitPortCountMenu(&menu));
    QMenu* counts = Submenu(menu, 0);
    EXPECT_EQ(menu.actions()[0]->text(), "输出口数量设置");
    EXPECT_EQ(Texts(counts), QStringList({"2", "4", "6", "8", "12", "16", "20", "32", "80"}));
    // The tick follows the current sender: entry 5 is 16, its count, while the other sender has
    // 20.
    EXPECT_TRUE(counts->actions()[5]->isChecked());
    EXPECT_FALSE(counts->actions()[3]->isChecked());
    counts->actions()[3]->trigger();
    EXPECT_EQ(s->GetPortCount(), 8);
    EXPECT_EQ(other->GetPortCount(), 8);
    EXPECT_EQ(s->GetRecentPortIndex(), 0);
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0xFFFFFFFFu);
    EXPECT_TRUE(host.refreshes[0].relayed);
    // Sets the senders apart: the current one has 8, the other 20. Command 3 stands for 8, and the
    // comparison is with the current sender only, so the other keeps its 20.
    other->SetPortCount(20);
    Op().DoPortCountNumber(3);
    EXPECT_EQ(other->GetPortCount(), 20) << "the count already in force changes nothing";
    // The nine entries are commands 0 to 8, so 9 is the first invalid one and adds no refresh.
    Op().DoPortCountNumber(9);
    EXPECT_EQ(host.refreshes.size(), 1);
    // A sender mirroring another sender has no port-count menu.
    s->GetPort(0)->SetBeBackupDest(other->GetId(), 0);
    QMenu none;
    EXPECT_FALSE(Op().InitPortCountMenu(&none));
    EXPECT_TRUE(none.actions().isEmpty());
}

TEST_F(ModuleOperations, ImportAnotherSendersLayout) {
    AddSender(4);
    QMenu lone;
    Op().InitImportSenderMenu(&lone);
    EXPECT_TRUE(lone.actions().isEmpty()) << "one sender: nothing to import";
    CSender* b = AddSender(4);
    AddSender(4)->SetSenderName("Third");
    AddTile(b, 2, 10, 20, 64, 32);
    QMenu menu;
    Op().InitImportSenderMenu(&menu);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "从其它主控导入箱体布局");
    // Three senders give two entries because the current one is left out. The labels count from 1,
    // so the first entry is sender index 1.
    const QStringList entries = Texts(Submenu(menu, 0));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].startsWith("主控 2")) << entries[0].toStdString();
    EXPECT_EQ(entries[1], "主控 3(Third)");
    Submenu(menu, 0)->actions()[0]->trigger();
    CSender* cur = SenderAt(0);
    ASSERT_EQ(Tiles(cur, 2).GetCount(), 1);
    // The copy arrives on the port index it had in the source, with its position unchanged.
    EXPECT_EQ(Tiles(cur, 2).GetTile(0)->GetPosition(), QPoint(10, 20));
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0x5800u);
    EXPECT_TRUE(host.refreshes[0].relayed);
    EXPECT_EQ(receiver.calls, QStringList{"RealConnectionOpen(-1)"});
    // The argument is a sender index, not a menu position: 0 is the current sender itself, and 5
    // does not exist.
    Op().DoImportSenderMenu(0);
    Op().DoImportSenderMenu(5);
    EXPECT_EQ(host.refreshes.size(), 1) << "itself or no sender: nothing";
}

TEST_F(ModuleOperations, FittingTheView) {
    CDesignBackground* bg = GetRuntimeData()->GetDesignBackground();
    GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
    CSender* s = AddSender(4);
    AddTile(s, 0, 0, 0, 64, 64);
    // The fit leaves 20 pixels free each way, so this client offers 980 x 580.
    bg->SetClientRect(0, QRect(0, 0, 1000, 600));
    QWidget parent;
    CConnectionViewDlg view(&parent);
    // Starts away from the origin, so that the (0, 0) expected after the fit shows that it was
    // reset.
    view.SetStartPos(QPoint(50, 40));
    Op().AutoSetScale();
    // 0.51 x 1920 = 979.2 < 980 and 0.51 x 1080 = 550.8 < 580; 0.52 is too wide.
    EXPECT_FLOAT_EQ(bg->GetViewScaling(nullptr), 0.51f);
    EXPECT_FLOAT_EQ(view.GetScale(), 0.51f);
    EXPECT_EQ(view.GetStartPos(), QPoint(0, 0));
    // The fit ends with the scale and tool-bar refresh; the view's scrolling
    // on the way only refreshes the rulers.
    QList<uint32_t> masks = host.Masks();
    ASSERT_FALSE(masks.isEmpty());
    EXPECT_EQ(masks.takeLast(), 0x9000u);
    for (uint32_t m : masks) EXPECT_EQ(m, 0x8000u);

    // A Yallorin in bypass with one layer of 4000 x 1000 fits that layer:
    // 0.24 x 4000 = 960 < 980, 0.25 x 4000 = 1000 is too wide. With two
    // layers, or not in bypass, the 1920 x 1080 canvas counts again.
    struct CLayers : CNullFeedstageLogic {
        int count = 1;
        int GetLayerCount(int) override { return count; }
        bool GetLayerInfo(int, int i, SHwSenderLayer& out) override {
            if (i != 0) return false;
            out.width = 4000;
            out.height = 1000;
            return true;
        }
    } layers;
    // The global points at a local object. The guard below clears it however the test ends, a
    // failed ASSERT included, and being declared after the layers it is destroyed before them.
    layout::g_pFeedstageLogic = &layers;
    struct SReset {
        ~SReset() { layout::g_pFeedstageLogic = nullptr; }
    } reset;
    sender.At(0).type = 0x20017;
    sender.At(0).bypass = true;
    Op().AutoSetScale();
    EXPECT_FLOAT_EQ(bg->GetViewScaling(nullptr), 0.24f);
    layers.count = 2;
    Op().AutoSetScale();
    EXPECT_FLOAT_EQ(bg->GetViewScaling(nullptr), 0.51f);
    // Back to one layer, so that bypass alone decides the next result.
    layers.count = 1;
    sender.At(0).bypass = false;
    Op().AutoSetScale();
    EXPECT_FLOAT_EQ(bg->GetViewScaling(nullptr), 0.51f);
    // Clears the type, so that the layer rule cannot affect the cases below.
    sender.At(0).type = 0;

    // Cabinets past the canvas widen the content: to x 2999 it is 2999
    // wide, 0.32 x 2999 = 959.7 < 980 and 0.33 x 2999 = 989.7 is too wide.
    CTile* far = AddTile(s, 1, 2999 - 63, 0, 64, 64);
    Op().AutoSetScale();
    EXPECT_FLOAT_EQ(bg->GetViewScaling(nullptr), 0.32f);
    Tiles(s, 1).DeleteTile(far);

    // The multi-sender plane: a bound to x 2999 at offset 100 is 3099 wide,
    // which fits a client of 3120 at 1.00 (3100 > 3099) but not one of 3119.
    ASSERT_TRUE(GetRuntimeData()->SetDesignSubDlg(enMultiSendersLayout));
    AddTile(s, 1, 2999 - 63, 0, 64, 64);
    s->SetOffset(QSize(100, 0));
    for (const auto& c : {std::make_pair(3120, 1.0f), std::make_pair(3119, 0.99f)}) {
        // The plane has its own client rectangle, index 1. A height of 2000 leaves the width to
        // decide: 3120 - 20 = 3100 exceeds 3099, while 3119 - 20 = 3099 only equals it, and equal
        // does not fit.
        bg->SetClientRect(1, QRect(0, 0, c.first, 2000));
        Op().AutoSetScale();
        EXPECT_FLOAT_EQ(bg->GetViewScaling(nullptr), c.second) << c.first;
    }
}

}  // namespace
