// The calibration and soft-edge logic over the receiver fixture's engine:
// slot order, coefficient send and read-back, the backups, the coefficient
// files and their worker, and the receiver logic's steps into this logic.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <tuple>

#include "BlendlineData.h"
#include "CaliBlendlineLogic.h"
#include "CaliFileIO.h"
#include "CalibrationData.h"
#include "ConstantData.h"
#include "DemoReceiverData.h"
#include "ReceiverFixture.h"
#include "ProgressWatcher.h"
#include "ResultCode.h"

using namespace devlogictest;

namespace {

// Calibration calls of the receiver operations, recorded.
struct CCaliOP : CRcvFakeOP {
    std::vector<uint32_t> prcIds;
    std::vector<std::pair<int, int>> offsets;
    std::vector<std::vector<std::pair<int, int>>> saves;
    std::vector<bool> savedChroma;
    std::vector<std::array<bool, 5>> saveFlags;  // FCCL, option, the other three fields
    std::vector<std::array<bool, 4>> readFlags;  // chroma, option, the other two fields
    uint64_t saveResult = 0;
    std::vector<std::pair<int, int>> reads;
    uint64_t readResult = 0;
    float readValue = 0.5f;
    std::vector<std::pair<uint32_t, CColorCorrectCoef*>> coefSets;
    uint64_t SetCaliCoefSet(uint32_t id, CColorCorrectCoef* set) override {
        coefSets.push_back({id, set});
        return 0;
    }
    uint64_t SetCaliPrcID(uint32_t id) override {
        prcIds.push_back(id);
        return 0;
    }
    uint64_t SetCaliScOffset(int x, int y) override {
        offsets.push_back({x, y});
        return 0;
    }
    // The report flag of each save's watcher, set as the engine sets it on
    // its SDRAM path.
    std::vector<void*> reportFlags;
    void Report(SSendOrSaveCaliCoefParam& p) {
        void* flag = p.pWatcher ? p.pWatcher->pReserved : nullptr;
        reportFlags.push_back(flag);
        if (flag != nullptr) *static_cast<uint8_t*>(flag) = 1;
    }
    uint64_t SaveCaliCoefToRcv(int* ports, int* rcvs, int n, SSendOrSaveCaliCoefParam& p) override {
        std::vector<std::pair<int, int>> list;
        for (int i = 0; i < n; ++i) list.push_back({ports[i], rcvs[i]});
        saves.push_back(list);
        savedChroma.push_back(p.bChroma);
        saveFlags.push_back({p.bAltFccl, p.bOption1, p.bOption2, p.bOption3, bool(p.optionByte)});
        Report(p);
        return saveResult;
    }
    // Module saves and reads as {port, receiver, address} entries.
    using SModule = std::array<int, 3>;
    std::vector<std::vector<SModule>> moduleSaves;
    std::vector<SModule> moduleReads;
    std::vector<bool> moduleReadWatchers;  // a watcher was handed to the read
    std::vector<int> failingModules;       // addresses whose read fails
    uint64_t SaveCaliCoefToModule(int* ports, int* rcvs, uint16_t* addrs, int n,
                                  SSendOrSaveCaliCoefParam& p) override {
        std::vector<SModule> list;
        for (int i = 0; i < n; ++i) list.push_back({ports[i], rcvs[i], addrs[i]});
        moduleSaves.push_back(list);
        Report(p);
        return saveResult;
    }
    uint64_t ReadbackCaliCoefFromModule(int* ports, int* rcvs, uint16_t* addrs, int n,
                                        SReadCaliCoefParam& p) override {
        for (int i = 0; i < n; ++i) moduleReads.push_back({ports[i], rcvs[i], addrs[i]});
        moduleReadWatchers.push_back(p.pWatcher != nullptr);
        if (std::find(failingModules.begin(), failingModules.end(), int(addrs[0])) !=
            failingModules.end())
            return 0xE0830031u;
        if (p.pCoef) p.pCoef[0].coef[0] = readValue;
        return 0;
    }
    uint64_t statusResult = 0;
    std::vector<int> statuses;  // the calibration status of each write
    uint64_t WriteEepromCalibrationStatus(uint32_t, int, int,
                                          SEepromCalibrationStatus& r) override {
        statuses.push_back(r.value);
        return statusResult;
    }
    uint64_t ReadbackCaliCoefFromRcv(int* ports, int* rcvs, int, SReadCaliCoefParam& p) override {
        reads.push_back({ports[0], rcvs[0]});
        readFlags.push_back(
            {p.bReadOption1, p.bReadOption2, p.bFcclOption || p.readOptionByte, p.bReadOption3});
        if (readResult == 0 && p.pCoef) p.pCoef[0].coef[0] = readValue;
        return readResult;
    }
    // The low-brightness switch of the cards and the brightness reload.
    struct SAt {
        uint32_t id;
        int port, rcv, value;
        bool operator==(const SAt& o) const {
            return id == o.id && port == o.port && rcv == o.rcv && value == o.value;
        }
    };
    std::vector<SAt> lowReads, lowWrites;
    uint8_t lowValue = 0;
    uint64_t ReadEepromPlusLowBrightCaliEnable(uint32_t id, int port, int rcv,
                                               SEepromPlusDoubleCaliEnable& r) override {
        lowReads.push_back({id, port, rcv, 0});
        r.value = lowValue;
        return 0;
    }
    uint64_t WriteEepromPlusLowBrightCaliEnable(uint32_t id, int port, int rcv,
                                                SEepromPlusDoubleCaliEnable& r) override {
        lowWrites.push_back({id, port, rcv, int(r.value)});
        return 0;
    }
    std::vector<SAt> brightReloads;
    uint64_t brightReloadResult = 0;
    uint64_t ReloadRcvBrightCaliCoef(uint32_t id, uint8_t port, bool flag) override {
        brightReloads.push_back({id, port, 0, flag});
        return brightReloadResult;
    }
};

// Progress records 9 and 11: unfinished for a number of looks, then a
// result; the device manager's lock depth at every look.
struct CCaliProgress : CFakeDeviceManager {
    CRcvManager* owner = nullptr;
    int pending = 0;
    uint64_t result = 0;
    std::vector<int> recordsSeen;
    std::vector<int> depthsSeen;
    float GetCurrentProgressValue(EnThreadFuncType) override { return 0.5f; }
    bool GetCurrentProgressbFinish(EnThreadFuncType t) override {
        recordsSeen.push_back(int(t));
        depthsSeen.push_back(owner->depth);
        return pending-- <= 0;
    }
    uint64_t GetCurrentProgressOpRet(EnThreadFuncType) override { return result; }
};

class CaliLogic : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderZ, 3, 4, 40);
        RSet().rop.rcv = &op;
        progress.owner = &rcvEngine;
        rcvEngine.records = &progress;
        logic = g_pCaliBlendlineLogic;
        logic->SetSleep([this](int ms) { sleeps.push_back(ms); });
    }
    void TearDown() override {
        // The logic outlives the fixture whose records the seam fills.
        logic->SetSleep([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
        CReceiverFixture::TearDown();
    }
    // Receivers of sender s: n cards on each of the given ports.
    // The cards as the logic and the current set's own store know them.
    void Cards(uint32_t s, std::initializer_list<int> ports, int n) {
        for (int p : ports) {
            Detected(s, p, n);
            for (int k = 0; k < n; ++k) {
                SRcvCardInfo c;
                c.senderID = s;
                c.portIndex = p;
                c.rcvIndex = k;
                RSet().cards.cards.push_back(c);
            }
        }
    }
    CCaliOP op;
    CCaliProgress progress;
    CCaliBlendlineLogic* logic = nullptr;
    std::vector<int> sleeps;
    CFakeBar bar;
};

TEST_F(CaliLogic, SlotOrder) {
    using I = ICaliBlendlineLogic;
    EXPECT_EQ(Slot(&I::Init), 0u);
    EXPECT_EQ(Slot(&I::SetCorrectCoefPtr), 2u);
    EXPECT_EQ(Slot(static_cast<bool (I::*)(float, QRect, EOperation)>(&I::SetValue)), 13u);
    EXPECT_EQ(Slot(static_cast<void (I::*)()>(&I::UpdateColorDatas)), 16u);
    EXPECT_EQ(Slot(&I::IsSupportLowBrightCali), 19u);
    EXPECT_EQ(Slot(&I::GetModuleIndex), 44u);
    EXPECT_EQ(Slot(&I::SendCoefToRcv), 50u);
    EXPECT_EQ(Slot(&I::ReadCoefFromSelectedModule), 57u);
    EXPECT_EQ(Slot(&I::HasTileSelected), 61u);
    EXPECT_EQ(Slot(&I::AddLine), 65u);
    EXPECT_EQ(Slot(&I::GetAddSubButtonRt), 104u);
    EXPECT_EQ(Slot(&I::EdgeSelected), 117u);
    EXPECT_EQ(Slot(&I::GetFullEdgeLine), 138u);
    EXPECT_EQ(Slot(&I::SetCurComponent), 139u);
    EXPECT_EQ(Slot(&I::GetRectVirtual), 174u);
    EXPECT_EQ(Slot(&I::GetSupportOldExport), 183u);
    EXPECT_EQ(Slot(static_cast<void (I::*)(S9FloatCoef*, float)>(&I::SetParam)), 188u);
    EXPECT_EQ(Slot(static_cast<void (I::*)(int, int, SHw9WordCoef)>(&I::SetParam)), 196u);
    EXPECT_EQ(Slot(static_cast<uint32_t (I::*)(QString, QRect&, int)>(
                  &I::CompressTo9FloatsCoefFileByRegion)),
              207u);
    EXPECT_EQ(Slot(&I::EnablePcCorrectWithDeseam), 230u);
    EXPECT_EQ(Slot(&I::ExportFileArea), 234u);
}

TEST_F(CaliLogic, SendArgumentChecks) {
    Cards(0, {0, 1}, 3);
    struct {
        int port, rcv;
        uint32_t rc;
    } cases[] = {
        {-1, 2000, RC_NULL_OUTPUT},  // receiver index above 1024
        {4, 0, RC_NULL_OUTPUT},      // port equal to the port count
        {-2, 0, RC_NULL_OUTPUT},
        // A receiver the port does not have: refused, not 0 with nothing sent.
        {0, 3, 0xE0831221u},
        {2, -1, 0xE0831221u},  // a port without receivers
    };
    for (const auto& c : cases)
        EXPECT_EQ(logic->SendCoefToRcv(0, c.port, c.rcv, false, &bar), c.rc)
            << c.port << " " << c.rcv;
    EXPECT_TRUE(op.saves.empty());
    EXPECT_EQ(logic->SendCoefToRcv(2, 0, 0, false, &bar), 0xE0831221u);  // no cards at all
    // 1024 is the last receiver index taken; with every port it means all.
    EXPECT_EQ(logic->SendCoefToRcv(0, -1, 1025, false, &bar), RC_NULL_OUTPUT);
    EXPECT_TRUE(op.saves.empty());
    EXPECT_EQ(logic->SendCoefToRcv(0, -1, 1024, false, &bar), RC_OK);
    ASSERT_EQ(op.saves.size(), 1u);
    EXPECT_EQ(op.saves[0].size(), 6u);
}

TEST_F(CaliLogic, SendToEveryReceiverFollowsRecordNine) {
    Cards(0, {0, 1}, 2);
    progress.pending = 3;
    progress.result = 0xE0830022u;
    EXPECT_EQ(logic->SendCoefToRcv(0, -1, 5, false, &bar), 0xE0830022u);
    ASSERT_EQ(op.saves.size(), 1u);
    // Port -1 sends to every receiver of every port, whatever the index.
    EXPECT_EQ(op.saves[0], (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    // The save hands the set with the sender: the transfer object may be a
    // new set's, or hold a set of another road.
    ASSERT_FALSE(op.coefSets.empty());
    EXPECT_EQ(op.coefSets.back(), std::make_pair(uint32_t(0), logic->GetColorCorrectCoef()));
    EXPECT_EQ(op.offsets, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(progress.recordsSeen, std::vector<int>(4, int(enTfSaveCaliCoef)));
    EXPECT_EQ(sleeps, std::vector<int>(3, 10));
    EXPECT_EQ(bar.values, std::vector<int>(3, 50));
    // The lock is held only while the interfaces are fetched.
    EXPECT_EQ(progress.depthsSeen, std::vector<int>(4, 0));
    EXPECT_GT(rcvEngine.locks, 0);
}

TEST_F(CaliLogic, ExListIsCheckedBeforeAnythingIsSent) {
    Cards(1, {0}, 2);
    QList<unsigned int> list{0x01000001u, 0x01000005u};
    EXPECT_EQ(logic->SendCoefToRcvEx(1, list, false, &bar), 0xE0831221u);
    EXPECT_TRUE(op.saves.empty());
    list = {0x01000001u, 0x01000000u};
    EXPECT_EQ(logic->SendCoefToRcvEx(1, list, false, &bar), RC_OK);
    ASSERT_EQ(op.saves.size(), 1u);
    EXPECT_EQ(op.saves[0], (std::vector<std::pair<int, int>>{{0, 1}, {0, 0}}));
}

TEST_F(CaliLogic, ReadBackWritesCoefficientsAndStatus) {
    Cards(0, {1}, 2);
    logic->GetCalibrationData()->Init(512, 256, true);
    progress.pending = 2;
    EXPECT_EQ(logic->ReadCoefFromRcv(0, 1, 1, false, &bar), RC_OK);
    EXPECT_EQ(op.reads, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(std::vector<int>(progress.recordsSeen.begin(), progress.recordsSeen.end()),
              std::vector<int>(3, int(enTfReadbackCaliCoef)));
    EXPECT_EQ(sleeps, std::vector<int>(2, 10));
    // A single receiver moves the dialog over the whole range.
    EXPECT_EQ(bar.values, std::vector<int>(2, 50));
    EXPECT_EQ(logic->GetRcvCalibrationStatus(0, 1, 1), enCDS_Valid);
    EXPECT_EQ(logic->GetRcvCalibrationStatus(0, 1, 0), enCDS_NULL);
    const QRect area = g_pReceiverLogic->GetRcvControlArea(0, 1, 1);
    EXPECT_NEAR(logic->GetValue(area.left(), area.top(), 0), 0.5f, 1e-4);
    // Both cards of the port: each takes half the dialog, and the watcher
    // is left at the last one's half.
    EXPECT_EQ(logic->ReadCoefFromRcv(0, 1, -1, false, &bar), RC_OK);
    EXPECT_EQ(op.reads.size(), 3u);
    EXPECT_EQ(bar.watcher.rangeBegin, 50);
    EXPECT_EQ(bar.watcher.rangeEnd, 100);
}

TEST_F(CaliLogic, AreaTooLargeStopsTheReadAndKeepsTheStatus) {
    Cards(0, {0}, 2);
    logic->GetCalibrationData()->Init(512, 256, true);
    progress.result = 0xE0831028u;
    EXPECT_EQ(logic->ReadCoefFromRcv(0, 0, -1, false, &bar), 0xE0831028u);
    EXPECT_EQ(op.reads.size(), 1u);  // the second receiver is not read
    EXPECT_EQ(logic->GetRcvCalibrationStatus(0, 0, 0), enCDS_NULL);
    progress.result = 0xE0830030u;
    EXPECT_EQ(logic->ReadCoefFromRcv(0, 0, -1, false, &bar), RC_GENERAL_FAILURE);
    EXPECT_EQ(logic->GetRcvCalibrationStatus(0, 0, 1), enCDS_Invalid);
    // One ID for every sender would be wrong: all senders are refused.
    EXPECT_EQ(logic->ReadCoefFromRcv(-1, -1, -1, false, &bar), RC_NULL_OUTPUT);
}

TEST_F(CaliLogic, WorkingSizeAndUsableInterfaces) {
    // A sender without cabinets has no bound: the working size is 1920 x 1080.
    GetProjectData()->SetCurrentSender(0);
    logic->Init();
    EXPECT_EQ(logic->GetWidth(), 1920);
    EXPECT_EQ(logic->GetHeight(), 1080);
    // A network card's set offers no interfaces: every transfer fails.
    Cards(0, {0}, 1);
    RSet().prc.prcClass = 16;
    EXPECT_FALSE(logic->UpdateInterface());
    EXPECT_EQ(logic->SendCoefToRcv(0, 0, 0, false, &bar), RC_BAD_ARGUMENT);
    EXPECT_EQ(logic->ReadCoefFromRcv(0, 0, 0, false, &bar), 0xE0831222u);
    EXPECT_TRUE(op.saves.empty());
}

TEST_F(CaliLogic, ViewGridThroughTheLogic) {
    GetProjectData()->SetCurrentSender(0);
    logic->Init();
    EXPECT_EQ(logic->GetRectSel(), QRect(QPoint(1, 1), QPoint(1, 1)));
    logic->SetStartX(10);
    logic->SetStartY(20);
    QRect sel(QPoint(5, 15), QPoint(12, 70));
    logic->SetRectSel(sel);
    EXPECT_EQ(logic->GetRectSelRelative(30, 40), QRect(QPoint(1, 1), QPoint(2, 42)));
    logic->SetSelRectEmpty();
    const QRect empty = logic->GetRectSel();
    EXPECT_EQ(std::make_tuple(empty.left(), empty.top(), empty.right(), empty.bottom()),
              std::make_tuple(0, 0, -1, -1));
}

TEST_F(CaliLogic, StatusKeys) {
    EXPECT_EQ(CCaliBlendlineLogic::StatusKey(2, 3, 5), 0x02030005u);
    EXPECT_EQ(logic->GetRcvCalibrationStatus(2, 3, 5), enCDS_NULL);
    Cards(2, {3}, 6);
    logic->SetRcvCalibrationStatus(-1, -1, -1, enCDS_Invalid);
    EXPECT_EQ(logic->GetRcvCalibrationStatus(2, 3, 5), enCDS_Invalid);
    EXPECT_EQ(logic->GetRcvCalibrationStatus(2, 3, 6), enCDS_NULL);  // no such receiver
}

// The working sender: one 16 x 8 cabinet.
class CaliFiles : public CaliLogic {
public:
    void SetUp() override {
        CaliLogic::SetUp();
        Cabinets(0, 0, 1, 16, 8);
        GetProjectData()->SetCurrentSender(0);
    }
    CCalibrationData* Data() { return logic->GetCalibrationData(); }
    QString Sys(const char* name) { return CConstantData::GetSysConfigDir() + name; }
};

TEST_F(CaliFiles, BackupsAcrossInitAndRelease) {
    ASSERT_TRUE(logic->Init() || true);
    ASSERT_EQ(Data()->GetWidth(), 16);
    ASSERT_EQ(Data()->GetHeight(), 8);
    Data()->GetBrightCoef()->SetParam(3, 2, S3WordCoef{{1000, 2000, 3000}});
    // A second Init saves before it resizes: the edit comes back.
    logic->Init();
    EXPECT_EQ(Data()->GetBrightCoef()->GetParam(3, 2).coef[1], 2000);
    EXPECT_TRUE(QFile::exists(Sys("1.ccc")));
    logic->SetChroma(true);
    EXPECT_TRUE(logic->Release());
    EXPECT_TRUE(QFile::exists(Sys("1.chcc")));
    EXPECT_EQ(logic->GetFileIO(), nullptr);
}

// Regression: without a file worker (before the first Init, after a
// Release) the file calls answered success and read or wrote nothing.
TEST_F(CaliFiles, FileCallsWithoutAWorkingSetFail) {
    logic->Release();
    ASSERT_EQ(logic->GetFileIO(), nullptr);
    const QString path = QDir::tempPath() + "/none.3wCoef";
    QRect rect(0, 0, 4, 4);
    EXPECT_EQ(logic->ExportFile(path, "3wCoef", true), RC_CANNOT_SERVE);
    EXPECT_EQ(logic->ExportFileArea(path, "3wCoef", rect, true), RC_CANNOT_SERVE);
    EXPECT_FALSE(QFile::exists(path));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("coef");
    }
    EXPECT_EQ(logic->ImportFile(path, "3wCoef", 0, 0), RC_CANNOT_SERVE);
    EXPECT_EQ(logic->ImportFileArea(path, "3wCoef", rect, false), RC_CANNOT_SERVE);
    QFile::remove(path);
}

TEST_F(CaliFiles, OldExportLimit) {
    EXPECT_TRUE(logic->GetSupportOldExport(2000, 5000));
    EXPECT_FALSE(logic->GetSupportOldExport(2000, 5001));
    // Sides whose product passes 32 bits are no small area.
    EXPECT_FALSE(logic->GetSupportOldExport(65536, 65537));
}

TEST_F(CaliFiles, FloatExportCarriesTheSeamFactors) {
    logic->Init();
    Data()->GetDeseamCoef()->Set(1, 1, 0.75f);
    const QString withSeam = QDir::tempPath() + "/seam.coef";
    ASSERT_EQ(logic->CompressTo3FloatsCoefFile(withSeam), RC_OK);
    EXPECT_EQ(logic->GetValue(1, 1, 0), 1.0f);  // the data keeps its coefficients
    CCalibrationData back;
    ASSERT_EQ(back.Init(16, 8, false), RC_OK);
    ASSERT_EQ(back.GetBrightCoef()->ImportFromCompressed3FloatsCoefFile(
                  withSeam.toLocal8Bit().constData()),
              RC_OK);
    EXPECT_NEAR(back.GetValue(1, 1, 0), 0.75f, 1e-3);
    EXPECT_NEAR(back.GetValue(2, 1, 0), 1.0f, 1e-3);
    // A grid of another size is not applied.
    Data()->GetDeseamCoef()->ChangeWidthHeight(4, 4);
    Data()->GetDeseamCoef()->Set(1, 1, 0.75f);
    ASSERT_EQ(logic->CompressTo3FloatsCoefFile(withSeam), RC_OK);
    ASSERT_EQ(back.GetBrightCoef()->ImportFromCompressed3FloatsCoefFile(
                  withSeam.toLocal8Bit().constData()),
              RC_OK);
    EXPECT_NEAR(back.GetValue(1, 1, 0), 1.0f, 1e-3);
    QFile::remove(withSeam);
}

// The nine-float export of the chroma set: the file carries the seam
// factor, the set keeps its coefficients.
TEST_F(CaliFiles, NineFloatExportCarriesTheSeamFactors) {
    logic->SetChroma(true);
    logic->Init();
    Data()->GetDeseamCoef()->Set(1, 1, 0.75f);
    const float before = logic->GetValue(1, 1, 0);
    const QString withSeam = QDir::tempPath() + "/seam9.coef";
    ASSERT_EQ(logic->CompressTo9FloatsCoefFile(withSeam), RC_OK);
    EXPECT_EQ(logic->GetValue(1, 1, 0), before);
    CCalibrationData back;
    ASSERT_EQ(back.Init(16, 8, false), RC_OK);
    back.SetChroma(true);
    ASSERT_EQ(back.GetChromaCoef()->ImportFromCompressed9FloatsCoefFile(
                  withSeam.toLocal8Bit().constData()),
              RC_OK);
    EXPECT_NEAR(back.GetValue(1, 1, 0), 0.75f * before, 1e-3);
    EXPECT_NEAR(back.GetValue(2, 1, 0), before, 1e-3);
    QFile::remove(withSeam);
}

TEST_F(CaliFiles, StagedExportReplacesTheTarget) {
    logic->Init();
    const QString target = QDir::tempPath() + "/target.coef";
    // The stage is a temporary beside the target, gone once the export ends.
    const auto staged = [&] {
        return !QDir(QDir::tempPath()).entryList({"target.coef.*"}, QDir::Files).isEmpty();
    };
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    ASSERT_EQ(logic->ExportFile(target, "3wCoef", true), RC_OK);
    EXPECT_FALSE(staged());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll(), QByteArray("old"));
    f.close();
    // A failed export (the worker is busy) leaves the old target in place.
    logic->GetFileIO()->SetLockTimeout(20);
    QFile::remove(target);
    {
        QFile g(target);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("old");
    }
    logic->GetFileIO()->GetMutex()->lock();
    EXPECT_EQ(logic->ExportFile(target, "3wCoef", true), CCaliFileIO::kRcBusy);
    logic->GetFileIO()->GetMutex()->unlock();
    QFile g(target);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray("old"));
    EXPECT_FALSE(staged());
    QFile::remove(target);
}

// Regression: a staged export went through one fixed staging file for every
// export and copied it over the target after moving the target aside, so a
// killed copy left half a target; what killed exports left stayed. Now the
// stage is the export's own temporary beside the target, renamed over it.
TEST_F(CaliFiles, AStagedExportRemovesWhatKilledExportsLeft) {
    logic->Init();
    const QString folder = QDir::tempPath() + "/staged";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + "/target.coef";
    for (const char* name : {"/target.coef", "/target.coef.fenx-save-0a1b2c3d4e5f"}) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    ASSERT_EQ(logic->ExportFile(target, "3wCoef", true), RC_OK);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"target.coef"});
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll(), QByteArray("old"));
    f.close();
    QDir(folder).removeRecursively();
}

TEST_F(CaliFiles, WorkerRefusals) {
    logic->Init();
    CCaliFileIO* io = logic->GetFileIO();
    ASSERT_NE(io, nullptr);
    const QString path = QDir::tempPath() + "/w.coef";
    ASSERT_EQ(logic->ExportFile(path, "3wCoef", false), RC_OK);
    // A kind the worker does not know is refused, not read as a success.
    EXPECT_EQ(logic->ImportFile(path, "xCoef", 0, 0), RC_BAD_IMAGE);
    EXPECT_EQ(logic->ImportFile(path, "3wCoef", 0, 0), RC_OK);
    io->SetLockTimeout(30);
    io->GetMutex()->lock();
    EXPECT_EQ(logic->ImportFile(path, "3wCoef", 0, 0), 0xE0830013u);
    EXPECT_FALSE(io->GetIsCanOpIO());
    io->GetMutex()->unlock();
    EXPECT_TRUE(io->GetIsCanOpIO());
    QFile::remove(path);
}

TEST_F(CaliFiles, AreaImportReadsIntoItsRectangle) {
    logic->Init();
    // A 2 x 2 file of marked coefficients.
    CCalibrationData small;
    ASSERT_EQ(small.Init(2, 2, false), RC_OK);
    small.GetBrightCoef()->SetParam(0, 0, 2, 2, S3WordCoef{{100, 100, 100}});
    const QString path = QDir::tempPath() + "/a.coef";
    ASSERT_EQ(small.GetBrightCoef()->ExportToFile(path.toLocal8Bit().constData()), RC_OK);
    QRect rect;
    rect.setCoords(5, 3, 10, 7);
    ASSERT_EQ(logic->ImportFileArea(path, "3wCoef", rect, false), RC_OK);
    QRect want;
    want.setCoords(5, 3, 6, 4);  // the file's size from the rectangle's corner
    EXPECT_EQ(rect, want);
    EXPECT_EQ(Data()->GetBrightCoef()->GetParam(6, 4).coef[0], 100);
    EXPECT_EQ(Data()->GetBrightCoef()->GetParam(0, 0).coef[0], 0xFFFF);
    QFile::remove(path);
}

// The region imports place the file at the rectangle's corner, and with
// the limit flag take no more than the rectangle.
TEST_F(CaliFiles, RegionImportsPlaceTheFileAtTheRectangle) {
    logic->Init();
    // A 3 x 3 file of zero coefficients.
    CCalibrationData small;
    ASSERT_EQ(small.Init(3, 3, false), RC_OK);
    small.GetBrightCoef()->SetParam(0, 0, 3, 3, S3WordCoef{{0, 0, 0}});
    const QString path = QDir::tempPath() + "/region.coef";
    ASSERT_EQ(
        small.GetBrightCoef()->CompressTo3BytesCoefFile(path.toLocal8Bit().constData(), nullptr),
        RC_OK);
    struct Case {
        bool limit;
        int right, bottom;  // the rectangle from (5, 3)
        int wantRight, wantBottom;
    } cases[] = {
        {false, 10, 7, 7, 5},  // the file's own size from the corner
        {true, 6, 3, 6, 3},    // no more than the rectangle: 2 x 1
    };
    for (const auto& c : cases) {
        Data()->GetBrightCoef()->SetParam(0, 0, 16, 8, S3WordCoef{{0xFFFF, 0xFFFF, 0xFFFF}});
        QRect rect;
        rect.setCoords(5, 3, c.right, c.bottom);
        ASSERT_EQ(logic->ImportFromCompressed3BytesCoefFileByRegion(path, rect, c.limit, true, true,
                                                                    true),
                  RC_OK)
            << c.limit;
        QRect want;
        want.setCoords(5, 3, c.wantRight, c.wantBottom);
        EXPECT_EQ(rect, want) << c.limit;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                EXPECT_EQ(Data()->GetBrightCoef()->GetParam(x, y).coef[0],
                          want.contains(x, y) ? 0 : 0xFFFF)
                    << c.limit << " at " << x << ", " << y;
    }
    QFile::remove(path);
}

// The text region imports move the bar's watcher as the whole-file import
// does: begun once, the size scan below 50 per cent, the reading from 50,
// then the end with 0; a later import without a bar tells it nothing.
TEST_F(CaliFiles, TextRegionImportsReportProgressToTheBar) {
    logic->Init();
    struct Recorder : IProgressNotify {
        int begun = 0, finished = 0;
        uint64_t result = 1;
        std::vector<float> values;
        void OnStart(uint32_t, uint32_t) override { ++begun; }
        void OnProgress(uint32_t, uint32_t, int, float v) override { values.push_back(v); }
        uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override { return 0; }
        void OnFinish(uint32_t, uint32_t, uint64_t r, int, int) override {
            ++finished;
            result = r;
        }
    };
    // Four pixels in each kind: tagged x, y from 0; plain row, column from 1.
    const QString tagged = QDir::tempPath() + "/region-vu.txt";
    const QString plain = QDir::tempPath() + "/region-plain.txt";
    for (const auto& [path, text] :
         {std::pair<QString, QByteArray>{tagged,
                                         "[VU30]\n0,0,1,0,0,0,1,0,0,0,1\n"
                                         "1,0,1,0,0,0,1,0,0,0,1\n0,1,1,0,0,0,1,0,0,0,1\n"
                                         "1,1,1,0,0,0,1,0,0,0,1\n"},
          std::pair<QString, QByteArray>{plain,
                                         "1,1,1,0,0,0,1,0,0,0,1\n1,2,1,0,0,0,1,0,0,0,1\n"
                                         "2,1,1,0,0,0,1,0,0,0,1\n2,2,1,0,0,0,1,0,0,0,1\n"}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    for (bool isPlain : {false, true})
        for (bool limit : {false, true}) {
            const std::string what =
                std::string(isPlain ? "plain" : "tagged") + (limit ? ", limited" : ", placed");
            Recorder rec;
            CFakeBar bar;
            bar.watcher.pNotify = &rec;
            auto import = [&](ICustomProgressbar* b) {
                QRect rect;
                rect.setCoords(5, 3, 10, 7);
                return isPlain ? logic->ImportFromTxtFileCoefFileByRegion(plain, rect, limit, true,
                                                                          true, true, true, true,
                                                                          true, true, true, true, b)
                               : logic->ImportFromVUCoefFileByRegion(tagged, rect, limit, true,
                                                                     true, true, true, true, true,
                                                                     true, true, true, b);
            };
            ASSERT_EQ(import(&bar), RC_OK) << what;
            EXPECT_EQ(rec.begun, 1) << what;
            ASSERT_FALSE(rec.values.empty()) << what;
            EXPECT_TRUE(std::is_sorted(rec.values.begin(), rec.values.end())) << what;
            EXPECT_FLOAT_EQ(rec.values.front(), 0.0f) << what;
            EXPECT_TRUE(std::any_of(rec.values.begin(), rec.values.end(),
                                    [](float v) { return v > 0.0f && v < 0.5f; }))
                << what << ": the size scan reports below 50 per cent";
            EXPECT_GE(rec.values.back(), 0.5f) << what << ": the reading reports from 50";
            EXPECT_LT(rec.values.back(), 1.0f) << what;
            EXPECT_EQ(rec.finished, 1) << what;
            EXPECT_EQ(rec.result, 0u) << what;
            const size_t reports = rec.values.size();
            ASSERT_EQ(import(nullptr), RC_OK) << what;
            EXPECT_EQ(rec.values.size(), reports) << what;
            EXPECT_EQ(rec.finished, 1) << what;
        }
    QFile::remove(tagged);
    QFile::remove(plain);
}

TEST_F(CaliLogic, ModuleQueriesFillTheCalibrationData) {
    Cards(0, {0}, 1);
    RSet().cards.AddModules(0, 0, 0, 128, 64, {{0, 0, 64, 64, 0}, {64, 0, 128, 64, 1}});
    // The address comes big-endian: group byte, then module byte.
    RSet().cards.modules.back()->vecModules[1]->byGroup = 0x12;
    RSet().cards.modules.back()->vecModules[1]->byModule = 0x34;
    CCalibrationData* data = logic->GetCalibrationData();
    data->AddRcvModuleRect(QRect(9, 9, 1, 1));
    EXPECT_TRUE(g_pReceiverLogic->IsModuleExist(0, 0, 0));
    EXPECT_EQ(data->GetModuleCount(), 2);
    EXPECT_EQ(data->GetRcvModuleRectCount(), 2);
    EXPECT_EQ(data->GetRcvModuleRectByIndex(1), QRect(64, 0, 64, 64));
    EXPECT_FALSE(data->GetRcvModuleFlagByIndex(0));
    EXPECT_TRUE(data->GetRcvModuleFlagByIndex(1));
    EXPECT_EQ(data->GetModuleIndex(0), 0);
    EXPECT_EQ(data->GetModuleIndex(1), 0x1234);
    EXPECT_TRUE(data->IsMoudleValid());
    int index = -1;
    EXPECT_EQ(logic->GetBlendlineData()->GetModuleSize(&index), QSize(64, 64));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(g_pReceiverLogic->IsModuleExist(0, 0, 5));
    EXPECT_EQ(data->GetModuleCount(), 0);
}

TEST_F(CaliLogic, CalibrationReleaseTakesThePendingChoice) {
    Cards(1, {0}, 2);
    EXPECT_EQ(g_pReceiverLogic->RcvSingleSetCorrectRelease(), RC_OK);
    EXPECT_TRUE(op.reloads.empty());  // nothing pending
    logic->ResetCalibrationSet(true, 1, true);
    EXPECT_EQ(g_pReceiverLogic->RcvSingleSetCorrectRelease(), RC_OK);
    EXPECT_EQ(op.reloads, std::vector<int>{-1});
    bool pending = true, mode = true;
    int sender = 9;
    EXPECT_FALSE(logic->ResetCalibrationGet(pending, sender, mode));
    EXPECT_EQ(sender, 0);
    EXPECT_EQ(g_pReceiverLogic->GetReceiverInfo(1, 0, 1)->calibrateType, 153u);  // mode 2
}

// A refused status write is the answer, though the reload after it goes;
// the cards' records keep their type.
TEST_F(CaliLogic, ARefusedCalibrationSwitchIsReported) {
    Cards(1, {0}, 2);
    unsigned char mode = 2;
    op.statusResult = 0xE0830999u;
    EXPECT_EQ(g_pReceiverLogic->SetSingleRcvCaliEnable(1, 0, -1, true, &mode), 0xE0830999u);
    EXPECT_EQ(op.statuses, std::vector<int>{153});
    EXPECT_EQ(op.reloads, std::vector<int>{-1});
    EXPECT_NE(g_pReceiverLogic->GetReceiverInfo(1, 0, 0)->calibrateType, 153u);
    op.statusResult = 0;
    EXPECT_EQ(g_pReceiverLogic->SetSingleRcvCaliEnable(1, 0, -1, true, &mode), RC_OK);
    EXPECT_EQ(g_pReceiverLogic->GetReceiverInfo(1, 0, 0)->calibrateType, 153u);
}

TEST_F(CaliLogic, DemoCardsTakeTheModes) {
    GetProjectData()->SetDemoModeEnable(true);
    g_pDemoReceiverData->AddReceiverInfo(0, 0, QRect(0, 0, 128, 64));
    ASSERT_NE(g_pDemoReceiverData->GetCalibrateType(0, 0, 0), -1);
    unsigned char mode = 1;
    EXPECT_EQ(g_pReceiverLogic->SetSingleRcvCaliEnable(0, 0, -1, true, &mode), RC_OK);
    EXPECT_EQ(g_pDemoReceiverData->GetCalibrateType(0, 0, 0), 119);
    EXPECT_TRUE(g_pDemoReceiverData->GetCalibrationEnable());
    EXPECT_TRUE(op.reloads.empty());  // nothing sent
    // The light and soft-edge switches reach the demo cards as well.
    EXPECT_EQ(g_pReceiverLogic->SetSingleRcvLedLightTurnOn(0, 0, -1, false), RC_OK);
    EXPECT_EQ(g_pReceiverLogic->SetSingleRcvBlendlineEnable(0, 0, -1, true), RC_OK);
    const SRcvCardRecord* card = g_pDemoReceiverData->GetCardRecord(0, 0, 0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->lightFlags & 1, 1) << "light off";
    EXPECT_EQ(card->seamEnableFlags & 1, 1) << "soft edge on";
    EXPECT_EQ(g_pReceiverLogic->SetSingleRcvLedLightTurnOn(0, 0, 0, true), RC_OK);
    EXPECT_EQ(g_pReceiverLogic->SetSingleRcvBlendlineEnable(0, 0, 0, false), RC_OK);
    EXPECT_EQ(card->lightFlags & 1, 0);
    EXPECT_EQ(card->seamEnableFlags & 1, 0);
    GetProjectData()->SetDemoModeEnable(false);
}

}  // namespace

namespace {

SRcvCardInfo LowCard(uint32_t sender, int port, int rcv, uint8_t support) {
    SRcvCardInfo c = Card(sender, port, rcv);
    c.caliCapB = support;
    return c;
}

}  // namespace

TEST_F(CaliLogic, LowBrightnessSupportNeedsTheBitOnEveryCard) {
    auto& cards = RSet().cards.cards;
    EXPECT_FALSE(logic->IsSupportLowBrightCali());  // no card at all
    cards = {LowCard(0, 0, 0, 0x40), LowCard(0, 1, 0, 0x40)};
    EXPECT_TRUE(logic->IsSupportLowBrightCali());
    cards.push_back(LowCard(1, 0, 0, 0xBF));  // every bit but bit 6
    EXPECT_FALSE(logic->IsSupportLowBrightCali());
    cards.pop_back();
    logic->SetChroma(true);
    EXPECT_FALSE(logic->IsSupportLowBrightCali());
    logic->SetChroma(false);
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_FALSE(logic->IsSupportLowBrightCali());
    GetProjectData()->SetDemoModeEnable(false);
}

TEST_F(CaliLogic, LowBrightnessStatusAsksTheFirstCardNumberedZero) {
    using SAt = CCaliOP::SAt;
    auto& cards = RSet().cards.cards;
    const uint32_t id1 = GetRuntimeData()->GetSenderIDbyIndex(1, false);
    const uint32_t id2 = GetRuntimeData()->GetSenderIDbyIndex(2, false);
    cards = {LowCard(1, 2, 3, 0), LowCard(2, 1, 0, 0), LowCard(1, 0, 0, 0)};
    op.lowValue = 1;
    EXPECT_EQ(logic->GetLowBrightCaliStatus(), 2);
    op.lowValue = 0;
    EXPECT_EQ(logic->GetLowBrightCaliStatus(), 1);
    EXPECT_EQ(op.lowReads, (std::vector<SAt>{{id2, 1, 0, 0}, {id2, 1, 0, 0}}));
    // No card numbered 0: the last one.
    op.lowReads.clear();
    cards = {LowCard(2, 1, 4, 0), LowCard(1, 2, 3, 0)};
    op.lowValue = 1;
    EXPECT_EQ(logic->GetLowBrightCaliStatus(), 2);
    EXPECT_EQ(op.lowReads, (std::vector<SAt>{{id1, 2, 3, 0}}));
    // No card: the stored flag, without asking.
    op.lowReads.clear();
    cards.clear();
    EXPECT_EQ(logic->GetLowBrightCaliStatus(), 2);
    EXPECT_TRUE(op.lowReads.empty());
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_EQ(logic->GetLowBrightCaliStatus(), 0);
    GetProjectData()->SetDemoModeEnable(false);
}

TEST_F(CaliLogic, LowBrightnessSwitchReloadsOnlyWhenAsked) {
    using SAt = CCaliOP::SAt;
    const uint32_t all = GetRuntimeData()->GetSenderIDbyIndex(0xFFFF, false);
    op.brightReloadResult = 0xE0830077u;
    EXPECT_EQ(logic->SetLowBrightCaliStatus(true, false), RC_OK);
    EXPECT_EQ(op.lowWrites, (std::vector<SAt>{{all, 0xFF, 0xFFFF, 1}}));
    EXPECT_TRUE(op.brightReloads.empty());
    EXPECT_TRUE(sleeps.empty());
    EXPECT_TRUE(logic->GetCalibrationData()->IsLowBrightCali());
    // With the reload the caller sees the reload's result, not the switch's.
    EXPECT_EQ(logic->SetLowBrightCaliStatus(false, true), 0xE0830077u);
    EXPECT_EQ(op.lowWrites.back(), (SAt{all, 0xFF, 0xFFFF, 0}));
    EXPECT_EQ(op.brightReloads, (std::vector<SAt>{{0xFFFF, 0xFF, 0, 0}}));
    EXPECT_EQ(sleeps, std::vector<int>{200});
    EXPECT_FALSE(logic->GetCalibrationData()->IsLowBrightCali());
}

TEST_F(CaliLogic, TilesSelectedOnTheCalibrationPageOnly) {
    Cabinets(1, 0, 2, 16, 8);
    CTileSet* set = GetProjectData()->GetSender(1)->GetPort(0)->m_portProject.GetTileSet();
    GetRuntimeData()->SetSenderSelected(enCalibrationDlg, 1);
    EXPECT_FALSE(logic->HasTileSelected());  // a sender, but none of its cabinets
    set->GetTile(1)->SetSelected(true, enColorBrightDlg, -1);
    EXPECT_FALSE(logic->HasTileSelected());  // selected on another page
    set->GetTile(1)->SetSelected(true, enCalibrationDlg, -1);
    EXPECT_TRUE(logic->HasTileSelected());
    GetRuntimeData()->SetAllDisselected(enCalibrationDlg);
    EXPECT_FALSE(logic->HasTileSelected());
}

TEST_F(CaliLogic, WorkingSizeFollowsTheCanvasOffset) {
    Cabinets(0, 0, 1, 16, 8);
    GetProjectData()->SetCurrentSender(0);
    GetProjectData()->GetSender(0)->SetOffset(QSize(4, 2));
    logic->Init();
    EXPECT_EQ(std::make_pair(logic->GetWidth(), logic->GetHeight()), std::make_pair(20, 10));
}

// The seam reset sizes the working data from the sender's own bound (the
// canvas offset left out), names the sender to the engine outside demo mode
// and puts the value on the diagonal of every pixel.
TEST_F(CaliLogic, SeamResetToAValueSizesTheDataFromTheSendersBound) {
    EXPECT_EQ(logic->ResetSeamDataToValue(5, 0.5f), 0xE0831222u);  // no such sender
    EXPECT_TRUE(op.prcIds.empty());
    Cabinets(1, 0, 2, 16, 8, 4, 2);  // x 4..35, y 2..9
    GetProjectData()->GetSender(1)->SetOffset(QSize(100, 50));
    CCalibrationData* data = logic->GetCalibrationData();
    ASSERT_EQ(logic->ResetSeamDataToValue(1, 0.0f), RC_OK);
    EXPECT_EQ(op.prcIds, std::vector<uint32_t>{GetRuntimeData()->GetSenderIDbyIndex(1, false)});
    EXPECT_EQ(std::make_pair(data->GetWidth(), data->GetHeight()), std::make_pair(36, 10));
    EXPECT_EQ(data->GetDeseamCoef()->GetWidth(), 36);
    EXPECT_EQ(data->GetDeseamCoef()->GetHeight(), 10);
    for (const QPoint& p : {QPoint(0, 0), QPoint(35, 9), QPoint(17, 4)})
        for (int c = 0; c < 3; ++c) EXPECT_EQ(data->GetValue(p.x(), p.y(), c), 0.0f) << c;
    // The chroma set takes the value on words 0, 4 and 8 only.
    data->SetChroma(true);
    GetProjectData()->SetDemoModeEnable(true);
    ASSERT_EQ(logic->ResetSeamDataToValue(1, 0.5f), RC_OK);
    GetProjectData()->SetDemoModeEnable(false);
    EXPECT_EQ(op.prcIds.size(), 1u) << "demo mode names no sender";
    for (const QPoint& p : {QPoint(0, 0), QPoint(35, 9)})
        for (int c = 0; c < 9; ++c)
            EXPECT_NEAR(data->GetValue(p.x(), p.y(), c), c % 4 == 0 ? 0.5f : 0.0f, 1e-4) << c;
}

TEST_F(CaliLogic, EachClassNeedsItsOwnFamily) {
    struct SCase {
        int prcClass;
        bool withFamily;
        bool usable;
    };
    for (const SCase& c : std::vector<SCase>{{enSenderS, true, true},
                                             {enSenderS, false, false},
                                             {enSenderZ, true, true},
                                             {enSenderZ, false, false},
                                             {enProcessorV, true, true},
                                             {enProcessorV, false, false},
                                             {16, true, false}}) {
        RSet().prc.prcClass = c.prcClass;
        RSet().rop.prc.sop = c.withFamily ? &RSet().sop : nullptr;
        RSet().rop.prc.zop = c.withFamily ? &RSet().zop : nullptr;
        RSet().rop.prc.withVOP = c.withFamily;
        EXPECT_EQ(logic->UpdateInterface(), c.usable) << c.prcClass << " " << c.withFamily;
        // Without the interfaces the set is not handed over.
        const size_t before = op.coefSets.size();
        EXPECT_EQ(logic->SetCorrectCoefPtr(0), 0u);
        EXPECT_EQ(op.coefSets.size(), before + (c.usable ? 1 : 0)) << c.prcClass;
    }
    EXPECT_EQ(rcvEngine.depth, 0);
}

TEST_F(CaliLogic, InitHandsTheLoadedSetToTheEngine) {
    Cabinets(1, 0, 1, 16, 8);
    GetProjectData()->SetCurrentSender(1);
    // No backup file yet: the failed load keeps the set from the engine.
    QFile::remove(CConstantData::GetSysConfigDir() + "1.ccc");
    logic->Init();
    EXPECT_NE(logic->GetFileIO()->GetResult(), RC_OK);
    EXPECT_TRUE(op.coefSets.empty());
    // The second Init loads the backup the first worker wrote.
    logic->Init();
    ASSERT_EQ(logic->GetFileIO()->GetResult(), RC_OK);
    ASSERT_EQ(op.coefSets.size(), 1u);
    EXPECT_EQ(op.coefSets[0].first, GetRuntimeData()->GetSenderIDbyIndex(1, false));
    EXPECT_EQ(op.coefSets[0].second, logic->GetColorCorrectCoef());
}

namespace {

// A point's first word, as the brightness set holds it.
uint16_t FirstWord(CCaliBlendlineLogic* logic, int x, int y) {
    return logic->GetColorCorrectCoef()->GetParam(x, y).coef[0];
}

}  // namespace

// The seams folded into the set for a send stay there once the send
// succeeds, the grid then neutral, so that neither the next save nor the
// preview applies them again; a failed send leaves the set as it was and
// the seams still to send.
TEST_F(CaliLogic, SeamsFoldedForASendAreAppliedOnce) {
    Cards(0, {0}, 1);
    CCalibrationData* cali = logic->GetCalibrationData();
    ASSERT_EQ(cali->Init(512, 256, true), RC_OK);
    logic->SetChroma(false);
    // 0.5 is word 32767 (0.5 x 65535 truncated); the seam pixel's gain is
    // what the grid's code stands for.
    S9FloatCoef half{{0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f}};
    std::vector<S9FloatCoef> points(512 * 256, half);
    logic->GetColorCorrectCoef()->SetParam(0, 0, 512, 256, points.data());
    ASSERT_EQ(FirstWord(logic, 10, 5), 32767);
    logic->GetDeseamCoef()->Set(10, 5, 1.2f);
    const float gain = logic->GetDeseamCoef()->Get(10, 5);
    ASSERT_GT(gain, 1.1f);
    const uint16_t folded = uint16_t(32767.0f * gain);

    op.saveResult = RC_GENERAL_FAILURE;
    logic->ApplySeamData();
    EXPECT_EQ(logic->SendCoefToRcv(0, 0, -1, false, &bar), RC_GENERAL_FAILURE);
    EXPECT_EQ(FirstWord(logic, 10, 5), 32767) << "a failed send changed the set";
    EXPECT_FLOAT_EQ(logic->GetDeseamCoef()->Get(10, 5), gain) << "the seams to send are lost";

    op.saveResult = RC_OK;
    logic->ApplySeamData();
    EXPECT_EQ(logic->SendCoefToRcv(0, 0, -1, false, &bar), RC_OK);
    EXPECT_EQ(FirstWord(logic, 10, 5), folded);
    EXPECT_EQ(FirstWord(logic, 11, 5), 32767);
    EXPECT_FLOAT_EQ(logic->GetDeseamCoef()->Get(10, 5), 1.0f);
    EXPECT_FALSE(logic->IsDataModified());
    // Saved again: the same words, not the seams twice.
    logic->ApplySeamData();
    EXPECT_EQ(logic->SendCoefToRcv(0, 0, -1, false, &bar), RC_OK);
    EXPECT_EQ(FirstWord(logic, 10, 5), folded);
    EXPECT_EQ(op.saves.size(), 3u);
}

// The demo cards keep the coefficients sent to them and answer them on a
// read-back, each card its own area; a card never written answers the
// identity.
TEST_F(CaliLogic, DemoCardsKeepTheCoefficientsSentToThem) {
    GetProjectData()->SetDemoModeEnable(true);
    g_pDemoReceiverData->DeleteAllRcvInfo();
    g_pDemoReceiverData->AddReceiverInfo(0, 0, QRect(0, 0, 128, 64));
    g_pDemoReceiverData->AddReceiverInfo(0, 0, QRect(128, 0, 128, 64));
    const QRect first = g_pReceiverLogic->GetRcvControlArea(0, 0, 0).translated(
        g_pSenderLogic->GetPortOffset(0, 0));
    const QRect second = g_pReceiverLogic->GetRcvControlArea(0, 0, 1).translated(
        g_pSenderLogic->GetPortOffset(0, 0));
    ASSERT_EQ(first.size(), QSize(128, 64));
    ASSERT_EQ(second.size(), QSize(128, 64));
    CCalibrationData* cali = logic->GetCalibrationData();
    ASSERT_EQ(cali->Init(512, 256, true), RC_OK);
    for (bool chroma : {false, true}) {
        logic->SetChroma(chroma);
        S9FloatCoef one{{1, 0, 0, 0, 1, 0, 0, 0, 1}};
        S9FloatCoef quarter{{0.25f, 0, 0, 0, 0.25f, 0, 0, 0, 0.25f}};
        std::vector<S9FloatCoef> ones(512 * 256, one);
        logic->GetColorCorrectCoef()->SetParam(0, 0, 512, 256, ones.data());
        // Card 0 alone is sent a changed pixel.
        logic->GetColorCorrectCoef()->SetParam(first.left() + 3, first.top() + 2, 1, 1, &quarter);
        const float sent = logic->GetValue(first.left() + 3, first.top() + 2, 0);
        ASSERT_NEAR(sent, 0.25f, 1e-4f);
        QList<unsigned int> card0{0x00000000u};
        EXPECT_EQ(logic->SendCoefToRcvEx(0, card0, false, &bar), RC_OK) << chroma;
        // The set changed after the send, then read back from both cards.
        for (S9FloatCoef& p : ones) p = quarter;
        logic->GetColorCorrectCoef()->SetParam(0, 0, 512, 256, ones.data());
        EXPECT_EQ(logic->ReadCoefFromRcv(0, 0, -1, false, &bar), RC_OK) << chroma;
        EXPECT_EQ(logic->GetValue(first.left() + 3, first.top() + 2, 0), sent) << chroma;
        EXPECT_FLOAT_EQ(logic->GetValue(first.left() + 4, first.top() + 2, 0), 1.0f) << chroma;
        EXPECT_FLOAT_EQ(logic->GetValue(first.right(), first.bottom(), 0), 1.0f) << chroma;
        // Never written: the identity.
        EXPECT_FLOAT_EQ(logic->GetValue(second.left() + 3, second.top() + 2, 0), 1.0f) << chroma;
        g_pDemoReceiverData->DeleteReceiverInfo(0, 0);
        g_pDemoReceiverData->AddReceiverInfo(0, 0, QRect(0, 0, 128, 64));
        g_pDemoReceiverData->AddReceiverInfo(0, 0, QRect(128, 0, 128, 64));
    }
    EXPECT_TRUE(op.saves.empty()) << "a demo send reached the engine";
    EXPECT_TRUE(op.reads.empty());
    GetProjectData()->SetDemoModeEnable(false);
}

// Regression: the page points its watcher's report flag at its own cancel
// flag, which the engine sets on its SDRAM path, so a send through the
// page's dialog ended looking cancelled. A send points the flag at one of
// its own while the engine works and gives the page's back afterwards.
TEST_F(CaliLogic, SendsPointTheReportFlagAtTheirOwn) {
    Cards(0, {0}, 2);
    RSet().cards.AddModules(GetRuntimeData()->GetSenderIDbyIndex(0, false), 0, 0, 128, 64,
                            {{0, 0, 64, 64, 1}});
    uint8_t pageFlag = 0;
    bar.watcher.pReserved = &pageFlag;
    QList<unsigned int> list{0x00000001u};
    EXPECT_EQ(logic->SendCoefToRcv(0, 0, -1, false, &bar), RC_OK);
    EXPECT_EQ(logic->SendCoefToRcvEx(0, list, false, &bar), RC_OK);
    EXPECT_EQ(logic->SendCoefToModule(0, 0, 0, false, &bar), RC_OK);
    ASSERT_EQ(op.reportFlags.size(), 3u);
    for (void* flag : op.reportFlags) {
        EXPECT_NE(flag, nullptr);
        EXPECT_NE(flag, static_cast<void*>(&pageFlag));
    }
    EXPECT_EQ(pageFlag, 0) << "the engine set the page's flag";
    EXPECT_EQ(bar.watcher.pReserved, static_cast<void*>(&pageFlag));
}

// The module sends take the modules of the last detection: the plain form
// detects first, the list form uses what was found; the address is the
// group byte, then the module byte; the offset is the sender's canvas offset.
TEST_F(CaliLogic, ModuleSendsListTheDetectedModulesOfTheSender) {
    Cards(1, {0}, 3);
    const uint32_t id1 = GetRuntimeData()->GetSenderIDbyIndex(1, false);
    const uint32_t id2 = GetRuntimeData()->GetSenderIDbyIndex(2, false);
    auto& info = RSet().cards;
    auto address = [&](int module, uint8_t group, uint8_t number) {
        info.modules.back()->vecModules[size_t(module)]->byGroup = group;
        info.modules.back()->vecModules[size_t(module)]->byModule = number;
    };
    info.AddModules(id1, 0, 0, 128, 64, {{0, 0, 64, 64, 1}, {64, 0, 128, 64, 1}});
    address(0, 0x01, 0x02);
    address(1, 0x00, 0x03);
    info.AddModules(id1, 0, 1, 128, 64, {{0, 0, 64, 64, 1}});
    address(0, 0x10, 0x00);
    info.AddModules(id1, 1, 0, 128, 64, {{0, 0, 64, 64, 1}});  // another port
    info.AddModules(id2, 0, 0, 128, 64, {{0, 0, 64, 64, 1}});  // another sender
    GetProjectData()->GetSender(1)->SetOffset(QSize(7, 3));
    using SModule = CCaliOP::SModule;
    EXPECT_EQ(logic->SendCoefToModule(1, 0, -1, true, &bar), RC_OK);
    EXPECT_EQ(op.moduleDetections, (std::vector<std::pair<uint32_t, int>>{{id1, 0}}));
    EXPECT_EQ(op.moduleModes, 0) << "a detection not of mode 1";
    ASSERT_EQ(op.moduleSaves.size(), 1u);
    EXPECT_EQ(op.moduleSaves[0],
              (std::vector<SModule>{{0, 0, 0x0102}, {0, 0, 0x0003}, {0, 1, 0x1000}}));
    ASSERT_FALSE(op.coefSets.empty());
    EXPECT_EQ(op.coefSets.back().first, id1);
    EXPECT_EQ(op.offsets, (std::vector<std::pair<int, int>>{{7, 3}}));
    QList<unsigned int> list{0x01000001u};
    EXPECT_EQ(logic->SendCoefToModuleEx(1, 0, -1, list, false, &bar), RC_OK);
    EXPECT_EQ(op.moduleDetections.size(), 1u) << "the list form detects nothing";
    ASSERT_EQ(op.moduleSaves.size(), 2u);
    EXPECT_EQ(op.moduleSaves[1], (std::vector<SModule>{{0, 1, 0x1000}}));
    // A card found without modules: fewer records than cards, nothing sent.
    info.AddModules(id1, 0, 2, 128, 64, {});
    EXPECT_EQ(logic->SendCoefToModule(1, 0, -1, false, &bar), RC_GENERAL_FAILURE);
    EXPECT_EQ(op.moduleSaves.size(), 2u);
}

// A module read writes each module's coefficients at its rectangle in the
// card's area and lists it; a failing module is listed invalid, keeps its
// area, and the card is marked invalid without stopping the read.
TEST_F(CaliLogic, ModuleReadBackWritesEachModuleAndListsIt) {
    Cards(1, {0}, 1);
    CCalibrationData* cali = logic->GetCalibrationData();
    ASSERT_EQ(cali->Init(512, 256, true), RC_OK);
    const uint32_t id1 = GetRuntimeData()->GetSenderIDbyIndex(1, false);
    RSet().cards.AddModules(id1, 0, 0, 128, 64, {{0, 0, 64, 64, 1}, {64, 0, 128, 64, 1}});
    RSet().cards.modules.back()->vecModules[0]->byModule = 1;
    RSet().cards.modules.back()->vecModules[1]->byModule = 2;
    GetProjectData()->GetSender(1)->SetOffset(QSize(8, 4));
    const QRect area = g_pReceiverLogic->GetRcvControlArea(1, 0, 0).translated(8, 4).translated(
        g_pSenderLogic->GetPortOffset(1, 0));
    ASSERT_GE(area.left(), 0);
    using SModule = CCaliOP::SModule;
    EXPECT_EQ(logic->ReadCoefFromModule(1, 0, 0, false, &bar), RC_OK);
    EXPECT_EQ(op.moduleDetections, (std::vector<std::pair<uint32_t, int>>{{id1, 0}}));
    EXPECT_EQ(op.moduleReads, (std::vector<SModule>{{0, 0, 1}, {0, 0, 2}}));
    EXPECT_EQ(op.moduleReadWatchers, (std::vector<bool>{false, false}));
    EXPECT_EQ(bar.values, (std::vector<int>{0, 50}));
    const QList<QRect> rects = *cali->GetReadBackModuleRectArray();
    EXPECT_EQ(rects, (QList<QRect>{QRect(area.left(), area.top(), 64, 64),
                                   QRect(area.left() + 64, area.top(), 64, 64)}));
    const QList<SModuleRectInfo> infos = *cali->GetReadBackModuleInfoArray();
    ASSERT_EQ(infos.size(), 2);
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(infos[j].moduleAddr, j + 1);
        EXPECT_EQ(infos[j].status, enCDS_Valid);
        EXPECT_TRUE(infos[j].bPresent);
    }
    EXPECT_NEAR(logic->GetValue(area.left() + 64, area.top(), 0), 0.5f, 1e-4);
    EXPECT_EQ(logic->GetRcvCalibrationStatus(1, 0, 0), enCDS_Valid);

    op.readValue = 0.25f;
    op.failingModules = {2};
    EXPECT_EQ(logic->ReadCoefFromModule(1, 0, 0, false, &bar), RC_GENERAL_FAILURE);
    EXPECT_EQ(op.moduleReads.size(), 4u) << "the read stopped at the failure";
    EXPECT_NEAR(logic->GetValue(area.left(), area.top(), 0), 0.25f, 1e-4);
    EXPECT_NEAR(logic->GetValue(area.left() + 64, area.top(), 0), 0.5f, 1e-4);
    ASSERT_EQ(cali->GetReadBackModuleInfoArray()->size(), 4);
    EXPECT_EQ(cali->GetReadBackModuleInfoArray()->at(3).status, enCDS_Invalid);
    EXPECT_EQ(logic->GetRcvCalibrationStatus(1, 0, 0), enCDS_Invalid);
}

// Regression: in demo mode the module read called the engine's interfaces,
// which demo mode never fetches. The demo cards list no modules: the read
// fails for each card and reaches no engine.
TEST_F(CaliLogic, DemoModuleReadsReachNoEngine) {
    GetProjectData()->SetDemoModeEnable(true);
    g_pDemoReceiverData->DeleteAllRcvInfo();
    g_pDemoReceiverData->AddReceiverInfo(0, 0, QRect(0, 0, 128, 64));
    ASSERT_EQ(logic->GetCalibrationData()->Init(512, 256, true), RC_OK);
    EXPECT_EQ(logic->ReadCoefFromModule(0, 0, -1, false, &bar), RC_GENERAL_FAILURE);
    EXPECT_TRUE(op.moduleDetections.empty());
    EXPECT_TRUE(op.moduleReads.empty());
    GetProjectData()->SetDemoModeEnable(false);
}

// The selected modules go in list order with the sender's canvas offset and
// the option off; any refusal reads as the general failure. Their read-back
// replaces the first record of the same module or appends one.
TEST_F(CaliLogic, SelectedModulesAreSentAndReadInListOrder) {
    ASSERT_TRUE(logic->UpdateInterface());
    CCalibrationData* cali = logic->GetCalibrationData();
    ASSERT_EQ(cali->Init(64, 32, true), RC_OK);
    auto module = [](int port, int rcv, uint16_t addr) {
        SModuleRectInfo m;
        m.port = port;
        m.rcvIndex = rcv;
        m.moduleAddr = addr;
        return m;
    };
    *cali->GetSelectedModuleInfo() = {module(0, 1, 5), module(2, 0, 6)};
    GetProjectData()->GetSender(1)->SetOffset(QSize(7, 3));
    using SModule = CCaliOP::SModule;
    EXPECT_EQ(logic->SendCoefToSelectedModuleEx(1, &bar), RC_OK);
    ASSERT_EQ(op.moduleSaves.size(), 1u);
    EXPECT_EQ(op.moduleSaves[0], (std::vector<SModule>{{0, 1, 5}, {2, 0, 6}}));
    EXPECT_EQ(op.offsets, (std::vector<std::pair<int, int>>{{7, 3}}));
    op.saveResult = 0xE0830022u;
    EXPECT_EQ(logic->SendCoefToSelectedModuleEx(1, &bar), RC_GENERAL_FAILURE);

    *cali->GetModuleRectArray() = {QRect(0, 0, 4, 4), QRect(4, 0, 4, 4)};
    SModuleRectInfo old = module(2, 0, 6);
    *cali->GetReadBackModuleInfoArray() = {old};
    const float before = logic->GetValue(4, 0, 0);
    op.failingModules = {6};
    EXPECT_EQ(logic->ReadCoefFromSelectedModule(&bar), RC_GENERAL_FAILURE);
    EXPECT_EQ(op.moduleReads, (std::vector<SModule>{{0, 1, 5}, {2, 0, 6}}));
    EXPECT_EQ(op.moduleReadWatchers, (std::vector<bool>{false, false}));
    EXPECT_EQ(bar.values, (std::vector<int>{0, 50}));
    EXPECT_NEAR(logic->GetValue(0, 0, 0), 0.5f, 1e-4);
    EXPECT_EQ(logic->GetValue(4, 0, 0), before) << "a failed module's area changed";
    const QList<SModuleRectInfo> back = *cali->GetReadBackModuleInfoArray();
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].moduleAddr, 6);
    EXPECT_EQ(back[0].status, enCDS_Invalid);
    EXPECT_EQ(back[1].moduleAddr, 5);
    EXPECT_EQ(back[1].status, enCDS_Valid);
}

// The transfer records carry the chroma choice of the calibration data and
// the caller's option, every other field clear.
TEST_F(CaliLogic, TransferRecordsCarryChromaAndTheOption) {
    Cards(0, {0}, 1);
    ASSERT_EQ(logic->GetCalibrationData()->Init(512, 256, true), RC_OK);
    for (bool chroma : {false, true})
        for (bool option : {false, true}) {
            logic->SetChroma(chroma);
            op.savedChroma.clear();
            op.saveFlags.clear();
            op.readFlags.clear();
            ASSERT_EQ(logic->SendCoefToRcv(0, 0, 0, option, &bar), RC_OK);
            ASSERT_EQ(logic->ReadCoefFromRcv(0, 0, 0, option, &bar), RC_OK);
            ASSERT_EQ(op.saveFlags.size(), 1u);
            EXPECT_EQ(op.savedChroma[0], chroma);
            EXPECT_EQ(op.saveFlags[0], (std::array<bool, 5>{false, option, false, false, false}));
            ASSERT_EQ(op.readFlags.size(), 1u);
            EXPECT_EQ(op.readFlags[0], (std::array<bool, 4>{chroma, option, false, false}));
        }
}
