// The balance dialog: the value read from the device, each step sent and
// saved at once, nothing sent by opening it.
#include <QPushButton>
#include <QSpinBox>

#include "BalancedSetDlg.h"
#include "FeedstageTestEnv.h"
#include "InputVideoColourTools.h"
#include "ProcessorVDefine.h"
#include "ProcessorZDefine.h"

namespace {
// Stands in for the device behind the balance dialog and checks what the dialog reads, sends and
// saves. The fixture installs the fake as the global logic, the dialog reads its start value from
// it while being built, and each change of the spin box comes back as a set call and a save on the
// sender. The value and the sender's class flags must therefore be set before the dialog is
// created. Reads are kept apart from calls, so a test can show that opening the dialog reads but
// sends nothing.
class CBalanceLogic : public CFakeFeedstageLogic {
public:
    int value = 0;
    QStringList reads;
    bool GetInputVideoBalancedInfo(int s, int slot, int index,
                                   SInputVideoBalancedInfo* out) override {
        reads << QString("v %1 %2 %3").arg(s).arg(slot).arg(index);
        // The field is unsigned, so -3 arrives as 4294967293. The dialog must still show 0 for it,
        // not the upper end 15.
        out->balanceValue1 = uint32_t(value);
        return true;
    }
    bool GetInputVideoBalancedParam(int s, int slot, int type,
                                    SInputVideoBalancedParam* out) override {
        reads << QString("z %1 %2 %3").arg(s).arg(slot).arg(type);
        out->balanceValue = value;
        return true;
    }
    uint32_t SetInputVideoBalancedInfo(int s, SVSetInputVideoBalanced* b) override {
        Record(QString("vset %1 %2 %3 %4 %5 %6")
                   .arg(s)
                   .arg(b->slotNum)
                   .arg(b->videoIndex)
                   .arg(b->bst)
                   .arg(b->de)
                   .arg(b->vod));
        return 0;
    }
    uint32_t SetInputVideoBalancedSetting(int s, SZVideoBalanceSetting b) override {
        Record(QString("zset %1 %2 %3 %4 %5")
                   .arg(s)
                   .arg(b.data[0])
                   .arg(b.data[1])
                   .arg(b.data[2])
                   .arg(b.data[3]));
        return 0;
    }
};
}  // namespace

class BalancedSetDlgTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        feedstage::g_pFeedstageLogic = &balance;
    }
    // The logic's calls come first and the sender's after them, whatever order they were made in.
    // The list shows what was sent, not how sets and saves alternate.
    QStringList Calls() const { return balance.calls + sender.calls; }
    CBalanceLogic balance;
};

TEST_F(BalancedSetDlgTest, ProcessorInputStepsAreSentAndSaved) {
    // These two flags decide which read and set calls the dialog uses: v alone leads to the "v"
    // and "vset" entries.
    sender.v = true;
    sender.z = false;
    balance.value = 7;
    CBalancedSetDlg dlg(3, 2);
    EXPECT_EQ(dlg.size(), QSize(320, 110));
    EXPECT_EQ(dlg.windowTitle(), "均衡设置");
    EXPECT_EQ(dlg.BalanceBox()->minimum(), 0);
    EXPECT_EQ(dlg.BalanceBox()->maximum(), 15);
    EXPECT_FALSE(dlg.SaveButton()->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.CancelButton()->isVisibleTo(&dlg));
    EXPECT_EQ(sender.detectFlags, QList<int>{enPrcVInputVideo});
    EXPECT_EQ(balance.reads, QStringList{"v 0 3 2"});
    EXPECT_EQ(dlg.BalanceBox()->value(), 7);
    EXPECT_TRUE(Calls().isEmpty()) << "opening sends nothing";

    // From 7 to 8: one step makes one set call, with 8 in the fourth place, and one save.
    dlg.BalanceBox()->stepUp();
    EXPECT_EQ(balance.calls, QStringList{"vset 0 3 2 8 3 3"});
    EXPECT_EQ(sender.calls, QStringList{"save 0"});
    dlg.BalanceBox()->setValue(15);
    dlg.BalanceBox()->stepUp();  // stays at 15: nothing more
    EXPECT_EQ(balance.calls, (QStringList{"vset 0 3 2 8 3 3", "vset 0 3 2 15 3 3"}));
    EXPECT_EQ(sender.calls.size(), 2);

    // The button is hidden but enabled, so click() still works. It saves once more, the third
    // save, and accepts the dialog.
    dlg.SaveButton()->click();
    EXPECT_EQ(dlg.result(), 1);
    EXPECT_EQ(sender.calls.size(), 3);
}

TEST_F(BalancedSetDlgTest, ZClassInputSendsFourBytes) {
    balance.value = 4;
    // 0x122 is 290 and its low byte 0x22 is 34: the read gets the full 290, the set call below
    // only 34.
    CBalancedSetDlg dlg(-2, 0x122);  // only the signal type's low byte is sent
    EXPECT_EQ(balance.reads, QStringList{QString("z 0 -2 %1").arg(0x122)});
    EXPECT_TRUE(sender.detectFlags.isEmpty());
    EXPECT_TRUE(Calls().isEmpty());
    dlg.BalanceBox()->stepDown();
    EXPECT_EQ(balance.calls, QStringList{"zset 0 34 3 3 3"});
    EXPECT_EQ(sender.calls, QStringList{"save 0"});
    dlg.CancelButton()->click();
    EXPECT_EQ(dlg.result(), 0);
    // The set and the save of the one step are still the only calls, so cancelling neither sends
    // the old value nor saves again.
    EXPECT_EQ(Calls().size(), 2) << "closing undoes nothing";
}

// A device value outside 0..15 is shown clamped without being sent back.
TEST_F(BalancedSetDlgTest, OutOfRangeDeviceValueSendsNothing) {
    sender.v = true;
    sender.z = false;
    // 16 is the first value past the top, 200 lies far outside and -3 below the bottom. If the
    // clamped value were set with the change signal connected, a call would show up here.
    for (int v : {16, 200, -3}) {
        balance.value = v;
        CBalancedSetDlg dlg(1, 1);
        EXPECT_EQ(dlg.BalanceBox()->value(), qBound(0, v, 15));
        EXPECT_TRUE(Calls().isEmpty()) << v;
    }
}

// The current sender is the one read, set and saved; a sender of neither
// class reads nothing, starts at 0 and still saves each step.
TEST_F(BalancedSetDlgTest, TheCurrentSenderIsUsedAndOtherClassesOnlySave) {
    AddSenders(3);
    // Sender 2 is neither the first nor the default, so a dialog that always used 0 would fail in
    // the read, the set and the save.
    ASSERT_TRUE(GetProjectData()->SetCurrentSender(2));
    sender.v = true;
    sender.z = false;
    {
        CBalancedSetDlg dlg(1, 0);
        EXPECT_EQ(balance.reads, QStringList{"v 2 1 0"});
        dlg.BalanceBox()->stepUp();
        EXPECT_EQ(Calls(), (QStringList{"vset 2 1 0 1 3 3", "save 2"}));
    }
    balance.reads.clear();
    balance.calls.clear();
    sender.calls.clear();
    sender.v = false;
    // A read would bring 9 into the box, so the 0 found below shows that none took place.
    balance.value = 9;
    CBalancedSetDlg dlg(1, 0);
    EXPECT_TRUE(balance.reads.isEmpty());
    EXPECT_EQ(dlg.BalanceBox()->value(), 0);
    dlg.BalanceBox()->stepUp();
    EXPECT_EQ(Calls(), QStringList{"save 2"});
}
