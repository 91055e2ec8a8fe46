// Factory restore, the switch to the factory area and the calibration
// forwarding through a simulated S sender.
#include <gtest/gtest.h>

#include <vector>

#include "DeviceInfo.h"
#include "HwReceiverParamDefine.h"
#include "ParamOpsFixture.h"
#include "ProgressWatcher.h"

using namespace fenxtest;

namespace {

// These tests run the receiver's factory operations against a simulated sender. Each one queues
// the packets it expects with sim.ExpectUdp, calls the operation, then checks the returned code,
// the number of packets and the total of the recorded waits. The outcome is also read from the
// device manager's progress records, which hold a finished flag, a result and a bar value per kind
// of task. Calibration restore polls by detection, so CScriptedDetect replaces that step while
// AddCard supplies the stored card records the finished flag is judged by.
struct FactoryCali : CParamOpsFixture {
    FactoryCali() : CParamOpsFixture("127.0.45.5") {}
    void AddCard(int port, int rcv, uint32_t info128) {
        auto* r = new SRcvCardInfo;
        r->portIndex = port;
        r->rcvIndex = rcv;
        r->info128 = info128;
        s->Store()->AddRcvInfo(r);
    }
};

// The operation byte tells the two restores apart: 0x70 for the parameters, 0x71 for the
// calibration. Card 0xFFFF addresses every card.
std::string Restore(unsigned rcv, uint8_t op) {
    return FlashPacket(0x06, rcv, op, 0, 0);
}

TEST_F(FactoryCali, ParameterRestoreToEveryCardOrTheListedOnes) {
    SRestoreFactoryParam p;
    {
        SCOPED_TRACE("sender -1: one packet for every card of every port");
        sim.ExpectUdp(SFrame(0xFF, 0xFF, Restore(0xFFFF, 0x70)));
        // Sender -1 overrides the port and the list: card 2 is passed here, yet the one expected
        // packet carries 0xFF, 0xFF and card 0xFFFF.
        int any = 2;
        EXPECT_EQ(Op()->RestoreFactoryParam(0xFFFFFFFFu, 1, &any, 1, p), RC_OK);
        EXPECT_TRUE(Mgr()->GetCurrentProgressbFinish(enTfBasicParam));
        EXPECT_EQ(SleptMs(), 19 * 200);
        // The bar is not clamped: 19 waits of 200 ms give 3800 over a total of 3768, about 1.008.
        EXPECT_FLOAT_EQ(Mgr()->GetCurrentProgressValue(enTfBasicParam), 3800.0f / 3768.0f);
    }
    {
        SCOPED_TRACE("receivers 3, 5, 9 in order");
        sim.ExpectUdp(F(Restore(3, 0x70)));
        sim.ExpectUdp(F(Restore(5, 0x70)));
        sim.ExpectUdp(F(Restore(9, 0x70)));
        int cards[] = {3, 5, 9};
        EXPECT_EQ(Op()->RestoreFactoryParam(0, 1, cards, 3, p), RC_OK);
    }
    {
        SCOPED_TRACE("a count of 0 or no array for one port: refused, record finished");
        EXPECT_EQ(Op()->RestoreFactoryParam(0, 1, nullptr, 0, p), RC_NULL_OUTPUT);
        EXPECT_EQ(Op()->RestoreFactoryParam(0, 1, nullptr, 2, p), RC_NULL_OUTPUT);
        EXPECT_TRUE(Mgr()->GetCurrentProgressbFinish(enTfBasicParam));
        EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfBasicParam), RC_NULL_OUTPUT);
    }
    // One broadcast and three single packets; the two refused calls sent nothing.
    EXPECT_EQ(Received(), 4u);
}

// Receiver operations whose detection is played by the test.
class CScriptedDetect : public CReceiverOP {
public:
    using CReceiverOP::CReceiverOP;
    uint64_t QuickDetectReceivers(uint32_t, int, SQuickDetectRcvsParam& p) override {
        ++calls;
        // The record is sampled inside each round, so finishing it too early would show up as a
        // true entry.
        recordFinished.push_back(
            CDeviceManager::getInstance()->GetCurrentProgressbFinish(enTfSaveCaliCoef));
        useType = int(p.useType);
        if (calls == 1 && failFirst) return RC_NO_REPLY;
        // This runs on every call that gets past the scripted failure, so it means the second
        // round only while failFirst is set. The test for empty is needed because calling an empty
        // std::function throws.
        if (onSecond) onSecond();
        return RC_OK;
    }
    bool failFirst = true;
    int calls = 0;
    int useType = 0;
    std::vector<bool> recordFinished;
    std::function<void()> onSecond;
};

TEST_F(FactoryCali, CalibrationRestoreFinishesItsRecordOnceAfterAFailedRound) {
    auto* info = dynamic_cast<CDeviceInfo*>(s->set->GetDeviceInfo());
    // The scripted object shares the fixture's device info and set IO, so it sees the cards added
    // to the store and its packet reaches the simulator.
    CScriptedDetect op(s->set->GetDeviceOP()->GetProcessorOP(), info, Op()->GetDeviceSetIO());
    // The first round fails; the second finds the card restored.
    op.onSecond = [this] { AddCard(1, 0, 4); };
    sim.ExpectUdp(F(Restore(0, 0x71)));
    SRestoreFactoryCalibrationCoef p;
    EXPECT_EQ(op.RestoreFactoryCalibrationCoef(0, 1, 0, p), RC_OK);
    EXPECT_EQ(op.calls, 2);
    EXPECT_EQ(op.useType, 2);
    EXPECT_EQ(op.recordFinished, std::vector<bool>({false, false})) << "still running";
    EXPECT_TRUE(Mgr()->GetCurrentProgressbFinish(enTfSaveCaliCoef));
    EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfSaveCaliCoef), RC_OK);
    // 3 s, six polling steps up to the second round, 2 s to fill the bar.
    EXPECT_EQ(SleptMs(), 15 * 200 + 6 * 200 + 20 * 100);
    const float end = Mgr()->GetCurrentProgressValue(enTfSaveCaliCoef);
    // Without the closing fill the bar would stand at 4200 / 183864, about 0.023, so the lower
    // bound shows that the fill ran.
    EXPECT_GT(end, 0.3f);
    EXPECT_LT(end, 1.0f);
    // The second round was at 3200 + 5 x 200; each fill step takes a
    // twentieth of what is left: 1 - (183864 - 4200) x 0.95^20 / 183864.
    EXPECT_NEAR(end, 0.649703, 1e-5);
}

// Cards that show the flag at the first round end the restore after the
// 3 s wait, one polling step and the 2 s fill; cards that never show it are
// asked once a second for the whole polling time, 904 steps of 200 ms
// (0 to 180600 below 180664), that is 181 rounds, and the flag's failure
// is the result.
TEST_F(FactoryCali, CalibrationRestoreEndsAtTheFlagOrAfterThePollingTime) {
    auto* info = dynamic_cast<CDeviceInfo*>(s->set->GetDeviceInfo());
    struct Row {
        uint32_t info128;
        uint64_t rc;
        // The rows expect 3000 + 200 + 2000 = 5200 ms and 3000 + 180800 + 2000 = 185800 ms. Rounds
        // fall on steps 0, 5, 10 up to 900, which makes 181.
        int rounds;
        long slept;
    } const rows[] = {{4, RC_OK, 1, 15 * 200 + 200 + 20 * 100},
                      {0, RC_GENERAL_FAILURE, 181, 15 * 200 + 904 * 200 + 20 * 100}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.info128);
        // The card of the previous row has the same port and index, so its record must go before
        // the new flag is stored.
        s->Store()->DeleteAllRcvInfo();
        AddCard(1, 0, r.info128);
        // The total keeps growing within a test, so each row starts it again from zero.
        SleptMs() = 0;
        CScriptedDetect op(s->set->GetDeviceOP()->GetProcessorOP(), info, Op()->GetDeviceSetIO());
        // Every detection now succeeds, which leaves the stored flag alone to decide the result.
        op.failFirst = false;
        sim.ExpectUdp(F(Restore(0, 0x71)));
        SRestoreFactoryCalibrationCoef p;
        EXPECT_EQ(op.RestoreFactoryCalibrationCoef(0, 1, 0, p), r.rc);
        EXPECT_EQ(op.calls, r.rounds);
        EXPECT_EQ(SleptMs(), r.slept);
        EXPECT_TRUE(Mgr()->GetCurrentProgressbFinish(enTfSaveCaliCoef));
        EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfSaveCaliCoef), r.rc);
    }
}

TEST_F(FactoryCali, RestoreFinishedFlagOfTheAddressedCards) {
    EXPECT_EQ(Op()->DoReadRestoreCaliCoefFinishedFlag(0, 0, -1), RC_OK) << "no stored cards";
    AddCard(1, 0, 4);
    AddCard(1, 1, 0);
    EXPECT_EQ(Op()->DoReadRestoreCaliCoefFinishedFlag(0, 1, 0), RC_OK);
    // Card -1 takes in all cards of the port, and one without the flag is enough to fail: card 0
    // holds 4 but card 1 holds 0.
    EXPECT_EQ(Op()->DoReadRestoreCaliCoefFinishedFlag(0, 1, -1), RC_GENERAL_FAILURE);
    EXPECT_EQ(Op()->DoReadRestoreCaliCoefFinishedFlag(0, 1, 5), RC_GENERAL_FAILURE)
        << "a card without a record";
    EXPECT_EQ(Op()->DoReadRestoreCaliCoefFinishedFlag(0xFFFFFFFFu, -1, -1), RC_GENERAL_FAILURE);
}

TEST_F(FactoryCali, SwitchToTheFactoryArea) {
    // Builds the expected 128-byte packet: the card number is big-endian at bytes 3 and 4, and
    // byte 7 carries areaSelect, 5 throughout this test.
    auto area = [](unsigned rcv) {
        std::string p(128, '\0');
        p[0] = char(0xEA);
        p[3] = char(rcv >> 8);
        p[4] = char(rcv);
        p[7] = 5;
        return p;
    };
    SRcvParamSwitchToFactoryArea a;
    a.areaSelect = 5;
    sim.ExpectUdp(F(area(0xFFFF)));
    // With 0xFFFF in the list a single packet reaches all cards, and card 4 gets none of its own.
    int all[] = {0xFFFF, 4};
    EXPECT_EQ(Op()->SwitchToFactoryArea(0, 1, all, 2, a), RC_OK);
    sim.ExpectUdp(F(area(2)));
    sim.ExpectUdp(F(area(4)));
    int two[] = {2, 4};
    EXPECT_EQ(Op()->SwitchToFactoryArea(0, 1, two, 2, a), RC_OK);
    EXPECT_EQ(Op()->SwitchToFactoryArea(0, 1, nullptr, 2, a), RC_NULL_OUTPUT);
    EXPECT_EQ(Received(), 3u);
}

TEST_F(FactoryCali, CalibrationTransfersWithoutTheTransferObject) {
    ASSERT_NE(Op()->GetCaliBridge(), nullptr) << "built with the operations";
    EXPECT_EQ(Op()->ReleaseCaliData(), RC_OK);
    EXPECT_EQ(Op()->GetCaliBridge(), nullptr);
    SProgressWatcherEx2 watcher;
    SReadCaliCoefParam r;
    // With a watcher set the read-back runs on a worker, so its RC_OK only says that it started;
    // the real outcome has to be read from the record once that is finished.
    r.pWatcher = &watcher;
    int ports[] = {0, 1}, cards[] = {3, 7};
    EXPECT_EQ(Op()->ReadbackCaliCoefFromRcv(ports, cards, 2, r), RC_OK) << "a worker";
    ASSERT_TRUE(WaitFinished(enTfReadbackCaliCoef));
    EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfReadbackCaliCoef), RC_BAD_ARGUMENT);
    SSendOrSaveCaliCoefParam w;
    // No watcher is set here, so the failure comes back directly as well as through the record.
    EXPECT_EQ(Op()->SaveCaliCoefToRcv(ports, cards, 2, w), RC_BAD_ARGUMENT);
    EXPECT_EQ(Mgr()->GetCurrentProgressOpRet(enTfSaveCaliCoef), RC_BAD_ARGUMENT);
    // A setter builds a fresh one.
    Op()->SetCaliPrcID(0);
    EXPECT_NE(Op()->GetCaliBridge(), nullptr);
    // The saves share record 9 with the calibration restore.
    Mgr()->SetCurrentProgressStart(enTfSaveCaliCoef);
    EXPECT_EQ(Op()->SaveCaliCoefToRcv(ports, cards, 2, w), RC_BUSY);
    // The device manager is shared, so the record started by hand is finished again rather than
    // left busy.
    Mgr()->SetCurrentProgressbFinish(enTfSaveCaliCoef, true);
    EXPECT_EQ(Received(), 0u);
}

}  // namespace
