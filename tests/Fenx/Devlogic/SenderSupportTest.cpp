// Feature predicates of the sender data store decided from the records.
#include <set>

#include "DevlogicFixture.h"
#include "Monitor/MonitorData.h"
#include "Monitor/MonitorDetectData.h"
#include "RuntimeData.h"

using namespace devlogictest;

namespace {

using SenderSupport = CDevlogicFixture;
using Pred = bool (CSenderData::*)(unsigned int) const;

// One row asks one predicate about one record with ID 4. The row's class picks which of the two
// record kinds reaches the fake device set, so fill only matters for the record of that class.
struct SCase {
    const char* what;
    // A pointer to a const member, so it is called through the store as (Store().*c.pred)(4).
    Pred pred;
    int prcClass;
    int type;
    // A plain function pointer: the lambdas in the table convert to it only as long as they
    // capture nothing.
    void (*fill)(SNewSenderCardInfo&, SProcessorVInfo&);
    bool expected;
};

// For rows that must be decided by the class and model code on the record as ZRecord or VRecord
// builds it, with no support byte raised.
void None(SNewSenderCardInfo&, SProcessorVInfo&) {}

}  // namespace

// Rows often come in pairs that differ in one thing. HLG with its byte set is false on model 17
// and true on model 44, so the byte alone does not decide; 3D pairs model 21 with 16 in the same
// way.
TEST_F(SenderSupport, PredicatesFromSupportBytesAndModelCodes) {
    const SCase cases[] = {
        {"HLG on V is the HDR byte", &CSenderData::IsSupportHLG, enProcessorV, 0x20005,
         [](SNewSenderCardInfo&, SProcessorVInfo& v) { v.support.hdr = 1; }, true},
        {"HLG on Z model 17 is false", &CSenderData::IsSupportHLG, enSenderZ, 17,
         [](SNewSenderCardInfo& z, SProcessorVInfo&) { z.supportsHLG = 1; }, false},
        {"HLG on Z model 44", &CSenderData::IsSupportHLG, enSenderZ, 44,
         [](SNewSenderCardInfo& z, SProcessorVInfo&) { z.supportsHLG = 1; }, true},
        {"dynamic brightness on V is the sharpen byte", &CSenderData::IsSupportDynamicBrightness,
         enProcessorV, 0x20005,
         [](SNewSenderCardInfo&, SProcessorVInfo& v) { v.support.sharpen = 1; }, true},
        {"sharpen on V", &CSenderData::IsSupportSharpenAdjust, enProcessorV, 0x20005,
         [](SNewSenderCardInfo&, SProcessorVInfo& v) { v.support.sharpen = 1; }, true},
        {"dynamic brightness on Z is its own byte", &CSenderData::IsSupportDynamicBrightness,
         enSenderZ, 16,
         [](SNewSenderCardInfo& z, SProcessorVInfo&) { z.supportsSharpenAdjust = 1; }, false},
        {"VSync multiplication of 62 needs the 5G byte", &CSenderData::IsSupportVSyncMultiFreq,
         enSenderZ, 62,
         [](SNewSenderCardInfo& z, SProcessorVInfo&) { z.supportsVSyncMultiFreq = 1; }, false},
        {"VSync multiplication of 62 with both", &CSenderData::IsSupportVSyncMultiFreq, enSenderZ,
         62,
         [](SNewSenderCardInfo& z, SProcessorVInfo&) {
             // Model 62 needs both bytes. The row above raises only this one and expects false,
             // while model 17 further down gets true from it without the 5G byte.
             z.supportsVSyncMultiFreq = 1;
             z.supports5GNetPort = 1;
         },
         true},
        {"VSync multiplication of 17", &CSenderData::IsSupportVSyncMultiFreq, enSenderZ, 17,
         [](SNewSenderCardInfo& z, SProcessorVInfo&) { z.supportsVSyncMultiFreq = 1; }, true},
        {"VSync multiplication of another model", &CSenderData::IsSupportVSyncMultiFreq, enSenderZ,
         16, [](SNewSenderCardInfo& z, SProcessorVInfo&) { z.supportsVSyncMultiFreq = 1; }, false},
        {"new 3D of 0x20017 in a device mode", &CSenderData::IsSupportNew3D, enProcessorV, 0x20017,
         [](SNewSenderCardInfo&, SProcessorVInfo& v) {
             // The new 3D byte is set and the answer is still false, because device mode 2
             // overrides it. The next row keeps the byte, leaves the mode as VRecord built it, and
             // expects true.
             v.support.new3D = 1;
             v.deviceMode = 2;
         },
         false},
        {"new 3D of 0x20017", &CSenderData::IsSupportNew3D, enProcessorV, 0x20017,
         [](SNewSenderCardInfo&, SProcessorVInfo& v) { v.support.new3D = 1; }, true},
        {"better grey on Z", &CSenderData::IsSupportBetterGray, enSenderZ, 16, None, true},
        {"better grey on a video-output processor", &CSenderData::IsSupportBetterGray, enProcessorV,
         0x20005, [](SNewSenderCardInfo&, SProcessorVInfo& v) { v.support.videoOutput = 1; },
         false},
        {"genlock on V", &CSenderData::IsSupportGenLock, enProcessorV, 0x20005, None, true},
        {"XY offset on V", &CSenderData::IsSupportXYOffset, enProcessorV, 0x20005, None, true},
        {"3D of model 21", &CSenderData::IsSupport3D, enSenderZ, 21,
         [](SNewSenderCardInfo& z, SProcessorVInfo&) { z.supports3D = 1; }, false},
        {"3D of model 16", &CSenderData::IsSupport3D, enSenderZ, 16,
         [](SNewSenderCardInfo& z, SProcessorVInfo&) { z.supports3D = 1; }, true},
        {"split line of 0x20017 in mode 1", &CSenderData::IsSupportSplitLine, enProcessorV, 0x20017,
         [](SNewSenderCardInfo&, SProcessorVInfo& v) { v.deviceMode = 1; }, false},
        {"split line of 0x20017 in mode 0", &CSenderData::IsSupportSplitLine, enProcessorV, 0x20017,
         None, true},
        {"split line of 0x2001C", &CSenderData::IsSupportSplitLine, enProcessorV, 0x2001C, None,
         false},
        {"signal backup of model 67", &CSenderData::IsSupportSignalBackup, enSenderZ, 67, None,
         true},
        {"10/12 bit of 0x20013", &CSenderData::IsSupport10BitAnd12Bit, enProcessorV, 0x20013,
         [](SNewSenderCardInfo&, SProcessorVInfo& v) { v.support.videoBit = 1; }, false},
        {"selectable frequency of 0x20017", &CSenderData::IsSupportSelectMultiFreq, enProcessorV,
         0x20017, None, true},
        {"selectable frequency of model 50", &CSenderData::IsSupportSelectMultiFreq, enSenderZ, 50,
         [](SNewSenderCardInfo& z, SProcessorVInfo&) { z.supportsSelectMultiFreq = 1; }, false},
        {"save project needs a start and a size", &CSenderData::IsSupportSaveProject, enSenderZ, 16,
         [](SNewSenderCardInfo& z, SProcessorVInfo&) { z.projectAreaStart = 1; }, false},
        {"VSync delay by model", &CSenderData::IsSupportVSyncDelay, enSenderZ, 46, None, true},
        {"hot backup of 0x20009", &CSenderData::IsSupportHotBackup, enProcessorV, 0x20009, None,
         true},
        {"ports banned on model 68", &CSenderData::IsSupportBanPortOutput, enSenderZ, 68, None,
         true},
        {"colour cube on V", &CSenderData::IsSupportColorCube, enProcessorV, 0x20005,
         [](SNewSenderCardInfo&, SProcessorVInfo& v) { v.support.colorCube = 1; }, true},
    };
    for (const SCase& c : cases) {
        // Both records are built for each row since fill takes a reference to each; the one of the
        // other class is simply dropped.
        SNewSenderCardInfo z = ZRecord(4, c.type);
        SProcessorVInfo v = VRecord(4, uint32_t(c.type));
        c.fill(z, v);
        // Without this the device sets of earlier rows would stay in the engine beside the new
        // one.
        engine.sets.clear();
        CFakeDeviceSet& set = Set(c.prcClass, 1);
        // The braces copy the record, so fill has to run before this point; a later change to z or
        // v would not reach the set.
        if (c.prcClass == enSenderZ) set.prc.z.records = {z};
        if (c.prcClass == enProcessorV) set.prc.v.records = {v};
        // The predicates are asked of the store, so the records must be copied into it first. A
        // failed copy ends the whole test, while a wrong answer below only marks its row and the
        // loop goes on.
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u) << c.what;
        EXPECT_EQ((Store().*c.pred)(4), c.expected) << c.what;
    }
}

// Every model code against the lists: a code dropped from a list, or one
// that slipped into it, shows here. The support bytes are all set, so the
// model code alone decides.
TEST_F(SenderSupport, ModelListsDecideForEveryCode) {
    // One predicate with the model codes that are exceptions to its usual answer. With listed
    // false the set reads the other way round: 3D lists 8, 21 and 54, so 21 must answer false and
    // 16 true.
    struct SList {
        const char* what;
        Pred pred;
        std::set<int> models;
        bool listed;  // true: the listed codes answer true; false: they answer false
    };
    // The lists hold what is expected once the bytes below are raised. Model 62 is in the VSync
    // multiplication list only because the loop also sets the 5G byte.
    const SList zLists[] = {
        {"HDR", &CSenderData::IsSupportHDR, {17, 35, 36, 44, 46, 53, 62, 68, 73}, true},
        {"exact colour",
         &CSenderData::IsSupportExactColor,
         {35, 44, 46, 50, 51, 53, 59, 61, 62, 63, 65, 66, 68, 69, 73},
         true},
        {"HLG", &CSenderData::IsSupportHLG, {35, 44, 53}, true},
        {"VSync delay", &CSenderData::IsSupportVSyncDelay, {17, 27, 28, 29, 35, 44, 46, 68}, true},
        {"3D", &CSenderData::IsSupport3D, {8, 21, 54}, false},
        {"split line", &CSenderData::IsSupportSplitLine, {35, 44, 46, 51, 66, 68, 69}, true},
        {"signal backup", &CSenderData::IsSupportSignalBackup, {51, 66, 67, 69}, true},
        {"VSync multiplication",
         &CSenderData::IsSupportVSyncMultiFreq,
         {17, 27, 35, 36, 37, 44, 53, 62, 66, 68, 69, 73},
         true},
        {"selectable frequency", &CSenderData::IsSupportSelectMultiFreq, {50, 59}, false},
        {"split network port", &CSenderData::IsSupportSplitNetPort, {53, 62, 73}, true},
        {"ports banned", &CSenderData::IsSupportBanPortOutput, {17, 68}, true},
    };
    // The range runs past 73, the highest listed code, so unlisted codes above the lists are
    // checked too. With 11 lists that makes 110 * 11 = 1210 answers.
    for (int type = 1; type <= 110; ++type) {
        SNewSenderCardInfo z = ZRecord(4, type);
        // With these bytes at 1, a false answer has to come from the model code. VSync delay,
        // signal backup and banned ports get no byte here, and their listed codes are still
        // expected to answer true.
        z.supportsHDR = z.supportsExactColor = z.supportsHLG = z.supports3D = 1;
        z.supportsSplitLine = z.supportsVSyncMultiFreq = z.supports5GNetPort = 1;
        z.supportsSelectMultiFreq = z.supportsSplitNetPort = 1;
        engine.sets.clear();
        Set(enSenderZ, 1).prc.z.records = {z};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u) << type;
        // count gives 0 or 1, so a code found in the set expects listed and any other code expects
        // the opposite. For HDR, 17 expects true and 18 expects false.
        for (const SList& l : zLists)
            EXPECT_EQ((Store().*l.pred)(4), l.models.count(type) ? l.listed : !l.listed)
                << l.what << " of model " << type;
    }

    // The same scheme for processors, whose codes start at 0x20000. The 10/12 bit list is the
    // inverted one: with the video bit set, 0x20013 alone must answer false.
    const SList vLists[] = {
        {"split line",
         &CSenderData::IsSupportSplitLine,
         {0x20002, 0x20003, 0x20004, 0x20005, 0x20009, 0x2000A, 0x2000B, 0x20013, 0x20017, 0x2001D,
          0x2001E, 0x2001F},
         true},
        {"signal backup",
         &CSenderData::IsSupportSignalBackup,
         {0x20005, 0x20009, 0x2000A, 0x2000B, 0x20013, 0x20017, 0x2001C, 0x2001D, 0x2001E, 0x2001F},
         true},
        {"ports banned",
         &CSenderData::IsSupportBanPortOutput,
         {0x20002, 0x20009, 0x2000A, 0x20013},
         true},
        {"VSync multiplication", &CSenderData::IsSupportVSyncMultiFreq, {0x20002, 0x20017}, true},
        {"10/12 bit", &CSenderData::IsSupport10BitAnd12Bit, {0x20013}, false},
        {"selectable frequency without its byte",
         &CSenderData::IsSupportSelectMultiFreq,
         {0x20017},
         true},
        {"work mode", &CSenderData::IsSupportWorkMode, {0x20017}, true},
        {"fibre work mode", &CSenderData::IsSupportFiberWorkMode, {0x20017}, true},
        {"HDMI output", &CSenderData::IsSupportHDMIOutput, {0x20017}, true},
        {"hot backup", &CSenderData::IsSupportHotBackup, {0x20009, 0x20017}, true},
    };
    // Covers 34 codes, two beyond the highest listed one, 0x2001F.
    for (uint32_t type = 0x20000; type <= 0x20021; ++type) {
        SProcessorVInfo v = VRecord(4, type);
        // Only two bytes are raised. The selectable frequency byte is left alone on purpose of its
        // list, which expects 0x20017 to answer true without it and the other codes false.
        v.support.vsyncMulti = v.support.videoBit = 1;
        engine.sets.clear();
        Set(enProcessorV, 1).prc.v.records = {v};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u) << type;
        // The sets hold int, hence the cast. std::hex affects only the message of this one check,
        // so a failing code prints as it is written in the lists.
        for (const SList& l : vLists)
            EXPECT_EQ((Store().*l.pred)(4), l.models.count(int(type)) ? l.listed : !l.listed)
                << l.what << " of model 0x" << std::hex << type;
    }
}

TEST_F(SenderSupport, MissingRecordsAnswerFalseExceptWhereTrueIsTheRule) {
    // No records are given and nothing is copied into the store, so ID 9 is unknown and the
    // processor class alone settles the answer.
    Set(enProcessorV, 0);
    EXPECT_TRUE(Store().IsSupportGenLock(9));
    EXPECT_TRUE(Store().IsSupportXYOffset(9));
    EXPECT_TRUE(Store().IsSupportInputRange(9));
    EXPECT_FALSE(Store().IsSupportHDR(9));
    EXPECT_FALSE(Store().IsSupportBetterGray(9));
    // The class changes from V to Z for the same unknown ID, and genlock turns from true to false.
    // Better grey is false here although a Z record of model 16 gives true in the table test.
    engine.sets.clear();
    Set(enSenderZ, 0);
    EXPECT_FALSE(Store().IsSupportBetterGray(9)) << "offline";
    EXPECT_FALSE(Store().IsSupportGenLock(9));
}

TEST_F(SenderSupport, InputRangeOfProcessorsFollowsTheSelectedInput) {
    CFakeDeviceSet& set = Set(enProcessorV, 2);
    set.prc.v.records = {VRecord(1, 0x20017), VRecord(2, 0x2000B)};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    struct SRow {
        int index, sourceType;
        // The expected answers for processor 1 (0x20017) and processor 2 (0x2000B). Only input
        // index 1 together with source type 16 gives false; changing either one gives true again.
        bool yallorin, trevassin;
    } rows[] = {
        {-1, 16, true, true},  // nothing selected
        {1, 16, false, false}, {1, 32, true, true}, {1, 17, true, true}, {0, 16, true, true},
    };
    for (const SRow& r : rows) {
        // Only the runtime data changes between rows. The store is copied once before the loop, so
        // the predicate has to read the selection at the time of the call.
        GetRuntimeData()->SetSelInputIndex(r.index);
        SSelInputVideoInfo info;
        info.sourceType = r.sourceType;
        GetRuntimeData()->SetSelInputInfo(info);
        // Read back after the input info is set, so that a row is judged only while its index
        // still stands.
        ASSERT_EQ(GetRuntimeData()->GetSelInputIndex(), r.index);
        EXPECT_EQ(Store().IsSupportInputRange(1), r.yallorin) << r.index << "/" << r.sourceType;
        EXPECT_EQ(Store().IsSupportInputRange(2), r.trevassin) << r.index << "/" << r.sourceType;
    }
}

TEST_F(SenderSupport, BalanceSettingsBySlotAndModel) {
    CFakeDeviceSet& set = Set(enSenderZ, 3);
    set.prc.z.records = {ZRecord(1, 51), ZRecord(2, 27), ZRecord(3, 69)};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    // Model 51 passes for slot 16 and fails for slot 17, so the slot counts as well as the model.
    EXPECT_TRUE(Store().IsSupportBalanceSettings(1, 16));
    EXPECT_FALSE(Store().IsSupportBalanceSettings(1, 17));
    EXPECT_FALSE(Store().IsSupportBalanceSettings(2, 15));
    EXPECT_FALSE(Store().IsSupportBalanceSettings(2, 16)) << "no input board in that slot";
    EXPECT_FALSE(Store().IsSupportBalanceSettings(3, 16)) << "above 68";
    // ID 4 has no record among the three, which answers false.
    EXPECT_FALSE(Store().IsSupportBalanceSettings(4, 16));
}

TEST_F(SenderSupport, SaveProjectWhileMonitoringTakesTheMonitoringRecord) {
    SNewSenderCardInfo z = ZRecord(4, 16);
    // Both values are non-zero, which gives true below. In the table test a start of 1 without a
    // size gives false.
    z.projectAreaStart = 4;
    z.projectAreaSize = 1;
    Set(enSenderZ, 1).prc.z.records = {z};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    EXPECT_TRUE(Store().IsSupportSaveProject(4));
    CMonitorDetectData detect;
    auto* d = new SDetectSenderData;
    // Only the class is filled in, so this entry carries no project area from the test, unlike the
    // record in the store.
    d->prcClass = enSenderZ;
    detect.AddSenderData(4, d);
    GetMonitorData()->SetDetectData(detect);
    // The store still holds start 4 and size 1. Raising this flag is what moves the answer to the
    // detect data, so that data has to be in place first.
    monitor->monitoring = true;
    EXPECT_FALSE(Store().IsSupportSaveProject(4));
}
