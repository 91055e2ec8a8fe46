// The soft-edge operations: the dispatcher with its busy flag, the picking
// modes and resets, and the brightness steps of Page Up and Page Down.
#include "BlendlineFixture.h"

namespace blendlinetest {
namespace {

// Runs soft-edge operations through the dispatcher, and the brightness step directly, then checks
// what each left behind. Mode changes are read back from the module data and the runtime, while
// the fakes (cali, advanced, sender) record calls as text and host records the refresh masks.
// These records build up over a test, so a test clears them before a step whose exact list it
// compares. Whole lists are compared in most places, which also fixes the order of the calls.
class ModuleOperationBlendlineTest : public CBlendlineFixture {
protected:
    CModuleOperationBlendline& Ops() { return Data().m_moduleOperation; }
};

TEST_F(ModuleOperationBlendlineTest, ASecondOperationWhileOneRunsIsDropped) {
    // The hook runs inside the outer reset, while the busy flag is still set. The nested call
    // returns true although it is dropped, so only the single entry in advanced.calls shows that
    // it did not run.
    advanced.onResetSelected = [this] { EXPECT_TRUE(Ops().DoOperation(enOpResetAll)); };
    EXPECT_TRUE(Ops().DoOperation(enOpResetSelectedCabinets));
    EXPECT_EQ(advanced.calls, QStringList{"ResetSelectRcvBlendline"});
    // A flag left set here would make the dispatcher drop the next operation too.
    EXPECT_FALSE(Ops().m_bBusy);
    // Free again afterwards.
    advanced.onResetSelected = nullptr;
    EXPECT_TRUE(Ops().DoOperation(enOpResetAll));
    EXPECT_EQ(advanced.calls.last(), "ResetBlendline(-1,-1,-1,1)");
}

TEST_F(ModuleOperationBlendlineTest, ResetsRefreshThePreviewAndMarkTheNormalPage) {
    for (bool normal : {false, true}) {
        SCOPED_TRACE(normal);
        ShowPages(normal, !normal);
        // Cleared after ShowPages, so that nothing recorded while the pages change is counted
        // below.
        cali.calls.clear();
        advanced.calls.clear();
        host.refreshes.clear();
        Ops().DoOperation(enOpResetCabinetEdges);
        EXPECT_EQ(advanced.calls, QStringList{"ModifySelectRcvBlendlineBorder(1,0,1,null)"});
        // Comparing with normal checks both ways: the call must be there on the normal page and
        // must be absent on the advanced one.
        EXPECT_EQ(cali.calls.contains("NormalBlendlineFlagAdd(2)"), normal);
        EXPECT_EQ(host.Masks(), QList<uint32_t>{0x85800});
    }
}

TEST_F(ModuleOperationBlendlineTest, PointerAndViewMove) {
    // A current line is set first, so that entering view move has one to drop.
    cali.SetLine(true, 10, 0, 10);
    Ops().DoOperation(enOpViewMove);
    EXPECT_EQ(Runtime().GetSpecialOpType(), eSot_ViewMove);
    EXPECT_EQ(cali.calls, QStringList{"CurLineToNull"});
    Ops().DoOperation(enOpPointer);
    EXPECT_EQ(Runtime().GetSpecialOpType(), eSot_Normal);
    ASSERT_EQ(host.refreshes.size(), 2);
    EXPECT_EQ(host.refreshes[0].mask, 0x5000u);
    EXPECT_EQ(host.refreshes[1].mask, 0x1000u);
    EXPECT_TRUE(host.refreshes[1].relayed);
    // The seam file kinds do nothing on this page yet; unknown kinds neither.
    host.refreshes.clear();
    Ops().DoOperation(enOpImport);
    Ops().DoOperation(99);
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(ModuleOperationBlendlineTest, PickingModesActOnlyOnAChange) {
    // Seam picking is on already: nothing changes, nothing is refreshed.
    Ops().DoOperation(enOpSelectSeam);
    EXPECT_TRUE(cali.calls.isEmpty());
    EXPECT_TRUE(host.refreshes.isEmpty());

    // Picking starts at seams, so this is the first request that changes the mode.
    Ops().DoOperation(enOpSelectCabinet);
    EXPECT_TRUE(Data().IsSelectByReceiver());
    EXPECT_EQ(cali.calls, (QStringList{"CancelAllSel(1)", "SetLineSection(0)", "SetSelType(0)"}));
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0x5800u);
    EXPECT_TRUE(host.refreshes[0].relayed);

    cali.calls.clear();
    host.refreshes.clear();
    Ops().DoOperation(enOpSelectCabinet);
    EXPECT_TRUE(cali.calls.isEmpty());
    EXPECT_TRUE(host.refreshes.isEmpty());

    Ops().DoOperation(enOpSelectSeam);
    EXPECT_FALSE(Data().IsSelectByReceiver());
    EXPECT_EQ(cali.calls, (QStringList{"CancelAllModuleSel", "SetSelType(2)"}));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5800});
}

TEST_F(ModuleOperationBlendlineTest, LineSectionToggles) {
    cali.SetLine(true, 0, 0, 10);
    // The flag starts as true; it is cleared here so that the true below can only come from the
    // operation.
    Data().SetSectionStartActive(false);
    Ops().DoOperation(enOpLineSection);
    EXPECT_TRUE(cali.lineSection);
    EXPECT_TRUE(Data().IsSectionStartActive());
    Ops().DoOperation(enOpLineSection);
    EXPECT_FALSE(cali.lineSection);
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0x5800, 0x5800}));
}

TEST_F(ModuleOperationBlendlineTest, BrightnessStepsByFiveWithinTheRange) {
    AddSenders(3);
    Runtime().SetAllDisselected(enBlendlineDlg);
    Runtime().SetSenderSelected(enBlendlineDlg, 0);
    Runtime().SetSenderSelected(enBlendlineDlg, 2);
    sender.offline << 2;  // offline processors get the value too
    struct SCase {
        int current;
        bool up;
        int sent;
    };
    // The sum is cut to 0 to 100: 97 + 5 = 102 gives 100 and 4 - 5 = -1 gives 0. At a limit the
    // unchanged value is still sent and refreshed.
    const SCase cases[] = {{97, true, 100}, {95, true, 100}, {94, true, 99}, {100, true, 100},
                           {4, false, 0},   {5, false, 0},   {6, false, 1},  {0, false, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.current);
        sender.brightness = c.current;
        sender.calls.clear();
        host.refreshes.clear();
        Ops().StepBrightness(c.up);
        // One call carries both selected processors; processor 1 is not selected and stays out of
        // the list.
        EXPECT_EQ(sender.calls, QStringList{QString("SetBrightness([0,2],%1,1)").arg(c.sent)});
        EXPECT_EQ(host.Masks(), QList<uint32_t>{0x800});
    }
}

// Each switch of the picking mode drops the cabinets picked on the page.
TEST_F(ModuleOperationBlendlineTest, SwitchingThePickingModeDropsThePickedCabinets) {
    CSender* s = AddSender();
    AddGrid(s, 2, 1, 64);
    Runtime().SetAllDisselected(enBlendlineDlg);
    Runtime().SetSenderSelected(enBlendlineDlg, 0);
    // The order matters: picking starts at seams, so cabinet first and seam second makes each pass
    // a real switch. The other way round, the first pass would change nothing.
    for (int kind : {int(enOpSelectCabinet), int(enOpSelectSeam)}) {
        SCOPED_TRACE(kind);
        Runtime().SelectAllRecvBySenderFlag(enBlendlineDlg);
        // Without a selection at this point the check after the switch would pass for no reason.
        ASSERT_TRUE(Runtime().IsTileSelectedForBlendline(enBlendlineDlg));
        Ops().DoOperation(kind);
        EXPECT_FALSE(Runtime().IsTileSelectedForBlendline(enBlendlineDlg));
    }
}

}  // namespace
}  // namespace blendlinetest
