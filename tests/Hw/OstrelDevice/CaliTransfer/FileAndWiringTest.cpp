// The transfer's coefficient files and the calibration calls of the
// receiver operations that reach the transfer object.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../Receiver/ReceiverTestUtil.h"
#include "CaliDataIO.h"
#include "CaliTestUtil.h"
#include "ColorCorrectCoef.h"
#include "DeviceManager.h"
#include "HwRcvCaliParam.h"
#include "ProgressWatcher.h"
#include "ReceiverCaliBridge.h"
#include "TestEnv.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

// Record i, element e holds (i * 9 + e) / 64, so no two elements are equal and a shifted or
// swapped one shows: record 5, element 8 is 53 / 64. Dividing by 64 keeps the values exact in a
// float.
std::vector<S9FloatCoef> Sample(int n) {
    std::vector<S9FloatCoef> v;
    v.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        for (int e = 0; e < 9; ++e) v[size_t(i)].coef[e] = float(i * 9 + e) / 64.0f;
    return v;
}

struct CaliOps : CProcessorFixture {
    CaliOps() : link(Ip("127.0.54.7"), 9099), s(enSenderS, enCnntUDPCascade, &link) {}
    void SetUp() override {
        CProcessorFixture::SetUp();
        s.AddS(0, 2);
        // A fatal failure in SetUp keeps the test body from running, so the tests use Op() without
        // checking it again.
        ASSERT_NE(s.Op(), nullptr);
    }
    // Waits for a threaded operation's record to finish; its result.
    uint64_t Finished(EnThreadFuncType type) {
        // Polls up to 30000 times with 2 ms sleeps, at least a minute in all. A record already
        // finished returns at once, so the operation must have restarted its record before this is
        // called.
        CDeviceManager* m = CDeviceManager::getInstance();
        for (int i = 0; i < 30000 && !m->GetCurrentProgressbFinish(type); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
        // returning void. After a timeout the result is still returned.
        EXPECT_TRUE(m->GetCurrentProgressbFinish(type));
        return m->GetCurrentProgressOpRet(type);
    }
    std::string Path(const char* name) { return HomeDir() + "/" + name; }
    // Must stay declared before s: members are built in declaration order and destroyed in
    // reverse, and s is given this link's address.
    CDeviceChainIOUDP link;
    SRcvSet s;
};

TEST_F(CaliOps, NineAndThreeFloatFilesOfARegion) {
    CReceiverOP* op = s.Op();
    auto in = Sample(6);  // 3 x 2
    const std::string nine = Path("nine.cof"), three = Path("three.cof");
    ASSERT_EQ(op->CaliSaveCoefToFile(nine.c_str(), 3, 2, 0, 0, 3, 2, true, in.data()), 0u);
    // The region is a start and a size, not two corners: column 1, row 0, then 2 wide and 2 high.
    // 1 + 2 just reaches the array's width of 3.
    ASSERT_EQ(op->CaliSaveCoefToFile(three.c_str(), 3, 2, 1, 0, 2, 2, false, in.data()), 0u);
    int w = 0, h = 0;
    ASSERT_EQ(op->CaliGetSizeFromCoefFile(three.c_str(), false, w, h), 0u);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);

    std::vector<S9FloatCoef> back(6, NeutralFloat());
    ASSERT_EQ(op->CaliLoadCoefFromFile(nine.c_str(), 3, 2, true, back.data()), 0u);
    for (int i = 0; i < 6; ++i)
        for (int e = 0; e < 9; ++e) EXPECT_FLOAT_EQ(back[size_t(i)].coef[e], in[size_t(i)].coef[e]);
    // The 3-float file holds the gains of the region from column 1.
    std::vector<S9FloatCoef> gains(4, NeutralFloat());
    ASSERT_EQ(op->CaliLoadCoefFromFile(three.c_str(), 2, 2, false, gains.data()), 0u);
    for (int e : {0, 4, 8}) {
        EXPECT_FLOAT_EQ(gains[0].coef[e], in[1].coef[e]);
        // Record 3 of the 2-wide region is column 1, row 1, which is column 2, row 1 of the
        // source: 2 + 3 * 1 = 5.
        EXPECT_FLOAT_EQ(gains[3].coef[e], in[5].coef[e]);
    }
}

// A file of another size than the array: its top-left part lands at the
// same places, the rest of the array holds the neutral record.
TEST_F(CaliOps, LoadFitsAFileOfAnotherSizeIntoTheArray) {
    CReceiverOP* op = s.Op();
    auto in = Sample(6);  // 3 x 2
    const std::string nine = Path("nine.cof");
    ASSERT_EQ(op->CaliSaveCoefToFile(nine.c_str(), 3, 2, 0, 0, 3, 2, true, in.data()), 0u);
    // In turn: a column cut off, a column added, a row cut off, and both a column and a row added.
    for (const auto& size : {std::pair<int, int>{2, 2}, {4, 2}, {3, 1}, {4, 3}}) {
        const int w = size.first, h = size.second;
        // The filler differs from the neutral record (its element 0 is 0, not 1), so a record the
        // load never wrote fails the comparison.
        std::vector<S9FloatCoef> back(size_t(w * h), Sample(1)[0]);
        ASSERT_EQ(op->CaliLoadCoefFromFile(nine.c_str(), w, h, true, back.data()), 0u)
            << w << " x " << h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The file's rows are 3 records long and the array's w. At 4 x 2, array record 4
                // is column 0, row 1, and must equal in[3].
                const S9FloatCoef want = x < 3 && y < 2 ? in[size_t(x + 3 * y)] : NeutralFloat();
                for (int e = 0; e < 9; ++e)
                    EXPECT_FLOAT_EQ(back[size_t(x + w * y)].coef[e], want.coef[e])
                        << w << " x " << h << " at " << x << ", " << y << " element " << e;
            }
    }
}

TEST_F(CaliOps, FileArgumentsAreCheckedBeforeAnyFileIsTouched) {
    CReceiverOP* op = s.Op();
    auto in = Sample(4);
    const std::string p = Path("bad.cof");
    // Each region leaves the 2 x 2 array by one column: 1 + 2 = 3 here, 0 + 3 = 3 in the next
    // call.
    EXPECT_EQ(op->CaliSaveCoefToFile(p.c_str(), 2, 2, 1, 0, 2, 2, true, in.data()), 0xE0830000u);
    EXPECT_EQ(op->CaliSaveCoefToFile(p.c_str(), 2, 2, 0, 0, 3, 1, true, in.data()), 0xE0830000u);
    EXPECT_EQ(op->CaliSaveCoefToFile(nullptr, 2, 2, 0, 0, 2, 2, true, in.data()), 0xE0830000u);
    int w = 0, h = 0;
    EXPECT_EQ(op->CaliGetSizeFromCoefFile(nullptr, true, w, h), 0xE0830000u);
    EXPECT_EQ(op->CaliLoadCoefFromFile(nullptr, 2, 2, true, in.data()), 0xE0830000u);
    EXPECT_TRUE(ReadFile(p).empty());
    // A missing file leaves the array as it was.
    std::vector<S9FloatCoef> back(4, NeutralFloat());
    EXPECT_NE(op->CaliLoadCoefFromFile(Path("none.cof").c_str(), 2, 2, true, back.data()), 0u);
    EXPECT_FLOAT_EQ(back[0].coef[0], 1.0f);
    EXPECT_FLOAT_EQ(back[0].coef[1], 0.0f);
}

TEST_F(CaliOps, TheTransferObjectIsMadeReleasedAndMadeAgain) {
    CReceiverOP* op = s.Op();
    ASSERT_NE(op->GetCaliBridge(), nullptr);
    EXPECT_EQ(op->CaliInit(0, 8, 4, true), 0u);
    EXPECT_EQ(op->GetCaliBridge()->Transfer()->CoefSet()->GetWidth(), 8);
    EXPECT_EQ(op->ReleaseCaliData(), 0u);
    EXPECT_EQ(op->GetCaliBridge(), nullptr);

    // A long operation does not make one: its record ends with 0xE0830001.
    SProgressWatcherEx2 w;
    SReadCaliCoefParam r;
    r.pWatcher = &w;
    int port = 0, card = 0;
    // The 0 only says the operation was started; its outcome is read from the progress record. The
    // watcher w is handed over by address, so it has to live until Finished returns.
    EXPECT_EQ(op->ReadbackCaliCoefFromRcv(&port, &card, 1, r), 0u);
    EXPECT_EQ(Finished(enTfReadbackCaliCoef), 0xE0830001u);
    EXPECT_EQ(op->GetCaliBridge(), nullptr);

    // A synchronous call makes a fresh one and answers with its result.
    EXPECT_EQ(op->CaliInit(0, 8, 4, false), 0u);
    ASSERT_NE(op->GetCaliBridge(), nullptr);
    EXPECT_FALSE(op->GetCaliBridge()->Transfer()->CoefSet() == nullptr);
    uint16_t module = 0;
    EXPECT_EQ(op->ReadbackCaliCoefFromModule(&port, &card, &module, 2, r), 0u);
    // This read shares its record type with the earlier one, so its result has to replace the
    // 0xE0830001 left there.
    EXPECT_EQ(Finished(enTfReadbackCaliCoef), 1u);
}

TEST_F(CaliOps, SavesRunOnTheCallersThreadWithoutAWatcher) {
    CReceiverOP* op = s.Op();
    ASSERT_EQ(op->CaliInit(0, 8, 4, false), 0u);
    SSendOrSaveCaliCoefParam p;
    // Ports and cards pair up by index: port 0 with card 3, port 1 with card 7.
    int ports[] = {0, 1}, cards[] = {3, 7};
    // No such cards: the transfer's own answer comes back directly.
    EXPECT_EQ(op->SaveCaliCoefToRcv(ports, cards, 2, p), 0xE0830041u);
    // A save on the caller's thread still fills in the progress record, with the same code it
    // returned.
    EXPECT_TRUE(CDeviceManager::getInstance()->GetCurrentProgressbFinish(enTfSaveCaliCoef));
    EXPECT_EQ(CDeviceManager::getInstance()->GetCurrentProgressOpRet(enTfSaveCaliCoef),
              0xE0830041u);
    // While a save runs, another is refused.
    CDeviceManager::getInstance()->SetCurrentProgressStart(enTfSaveCaliCoef);
    EXPECT_EQ(op->SaveCaliCoefToRcv(ports, cards, 2, p), 0xE083123Bu);
    // The device manager is a singleton that outlives this test; a record left running would make
    // later saves in the same process be refused.
    CDeviceManager::getInstance()->SetCurrentProgressbFinish(enTfSaveCaliCoef, true);
}

}  // namespace
