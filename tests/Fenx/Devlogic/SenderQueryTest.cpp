// Queries of the sender data store by device ID: the lookup rule, the
// monitoring path, the value conversions and the neutral answers.
#include <cstring>

#include "DevlogicFixture.h"
#include "Monitor/MonitorData.h"
#include "Monitor/MonitorDetectData.h"

using namespace devlogictest;

namespace {

// Builds fake sender records, copies them into the sender data store and checks what the store's
// queries by device ID return. A test fills s, z or v, calls Detect to make those records the
// current device set, and then asks Store(). Monitoring adds a second source, a monitoring record,
// which some queries prefer to the stored one. The three vectors keep their contents between
// calls, so a test that moves on to another family clears the previous vector first. The neutral
// answers for unknown IDs differ per query and are part of what is checked.
class SenderQuery : public CDevlogicFixture {
protected:
    // Stores the records of one family as a detection would.
    void Detect(int prcClass) {
        // Tests call Detect repeatedly; without this the set of the previous round would still be
        // in the engine beside the new one.
        engine.sets.clear();
        CFakeDeviceSet& set = Set(prcClass, 0);
        set.prc.s.records = s;
        set.prc.z.records = z;
        set.prc.v.records = v;
        // The total over all three vectors, so a family left filled by an earlier step would raise
        // the count. Two Z records alone give 2.
        set.prc.count = int(s.size() + z.size() + v.size());
        // An ASSERT in a helper leaves just the helper: after a failure here the calling test
        // still runs on, against whatever the store holds.
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    }
    // Puts a single record into the monitor data and then sets the two switches the queries look
    // at. The record is of class Z with a fade time of 2.5, whatever family Detect stored, so an
    // answer of 2.5 can be told apart from a stored value. Any ID other than the one passed has no
    // monitoring record.
    void Monitoring(unsigned id, int type, bool updating) {
        CMonitorDetectData detect;
        auto* d = new SDetectSenderData;
        d->prcClass = enSenderZ;
        d->senderID = id;
        d->type = type;
        d->fBlackFadeTime = 2.5f;
        detect.AddSenderData(id, d);
        GetMonitorData()->SetDetectData(detect);
        monitor->monitoring = true;
        monitor->updating = updating;
    }
    std::vector<SSenderCardInfo> s;
    std::vector<SNewSenderCardInfo> z;
    std::vector<SProcessorVInfo> v;
};

}  // namespace

TEST_F(SenderQuery, OnlineAndTypeFollowTheMonitoringRecordWhileItIsCurrent) {
    // The first record carries the value that also serves as the "no type" answer. It is stored
    // and counted like the other, yet never reported online.
    z = {ZRecord(0xFFFFFFFFu, 16), ZRecord(5, 35)};
    Detect(enSenderZ);
    EXPECT_FALSE(Store().IsSenderOnline(0xFFFFFFFFu)) << "never online, record or not";
    EXPECT_TRUE(Store().IsSenderOnline(5));
    EXPECT_FALSE(Store().IsSenderOnline(6));
    EXPECT_EQ(Store().GetSenderTypeValue(5), 35u);
    // Both records count, although ID 5 is the only one of them that is online.
    EXPECT_EQ(Store().GetSenderCount(), 2);

    Monitoring(6, 46, true);  // refreshing: the store answers
    EXPECT_EQ(Store().GetSenderTypeValue(5), 35u);
    EXPECT_TRUE(Store().IsSenderOnline(5));
    EXPECT_EQ(Store().GetSenderCount(), 2);

    // The same record for ID 6, now no longer being refreshed, takes over from the store
    // completely: ID 6 appears with type 46, the stored ID 5 disappears and the count drops from 2
    // to 1.
    Monitoring(6, 46, false);
    EXPECT_EQ(Store().GetSenderTypeValue(6), 46u);
    EXPECT_EQ(Store().GetSenderTypeValue(5), 0xFFFFFFFFu) << "no monitoring record";
    EXPECT_FALSE(Store().IsSenderOnline(5));
    EXPECT_TRUE(Store().IsSenderOnline(6));
    EXPECT_EQ(Store().GetSenderCount(), 1);
    EXPECT_EQ(engine.depth, 0);
}

TEST_F(SenderQuery, StateQueriesTakeTheMonitoringRecordWheneverMonitoringRuns) {
    SProcessorVInfo p = VRecord(3, 0x20005);
    // Set in the stored record so that the later false answer can come only from monitoring, not
    // from an empty field.
    p.blackFade = 1;
    p.groups[0].blackFadeTime = 1.5f;
    v = {p};
    Detect(enProcessorV);
    EXPECT_TRUE(Store().IsBlackFade(3));
    EXPECT_FLOAT_EQ(Store().GetBlackFadeTime(3), 1.5f);
    Monitoring(3, 0x20005, true);  // even while refreshing
    EXPECT_FALSE(Store().IsBlackFade(3)) << "never while monitoring";
    EXPECT_FLOAT_EQ(Store().GetBlackFadeTime(3), 2.5f);
    // ID 4 is in neither source; the neutral fade time is zero.
    EXPECT_FLOAT_EQ(Store().GetBlackFadeTime(4), 0.0f);
}

TEST_F(SenderQuery, BrightnessPerFamily) {
    struct SCase {
        const char* what;
        uint32_t byte;
        uint8_t betterGray;
        int percent;
        bool gray;
    } sCases[] = {
        // Linear with the better-grey byte on: 128/255 = 50.2 %; off, on the
        // 2.5 curve: (128/255)^2.5 = 17.9 %. The reply carries no feature
        // byte: the record's stays 0, and the switch alone decides.
        {"on: linear", 128, 1, 50, true},      {"on (3): linear", 128, 3, 50, true},
        {"off: power 2.5", 128, 0, 18, false}, {"full", 255, 0, 100, false},
        {"full, linear", 255, 3, 100, true},
    };
    // With betterGray at 0 the value 128 follows the curve and gives 18; 1 and 3 both select the
    // linear 50. At 255 both ways end at 100, so those two rows differ only in the reported
    // switch.
    for (const SCase& c : sCases) {
        SSenderCardInfo r = SRecord(1, 7);
        r.brightness = c.byte;
        r.betterGray = c.betterGray;
        s = {r};
        Detect(enSenderS);
        EXPECT_EQ(Store().GetSenderBrightness(1), c.percent) << c.what;
        EXPECT_EQ(Store().IsBetterGrayEnable(1), c.gray) << c.what;
    }
    // Detect copies all three vectors, so the S record has to go before the Z family is tried.
    s.clear();
    SNewSenderCardInfo zr = ZRecord(2, 16);
    // 0.125 is exact in binary, so the percentage is a true tie. Rounding half to even would give
    // 12 and truncation 12 as well; 13 shows which rule applies.
    zr.brightness = 0.125f;  // 12.5 rounds away from zero
    z = {zr};
    Detect(enSenderZ);
    EXPECT_EQ(Store().GetSenderBrightness(2), 13);
    z.clear();
    SProcessorVInfo vr = VRecord(3, 0x20005);
    // V brightness counts in ten-thousandths: 4550 is 45.5 %, rounded to 46. The S family uses a
    // byte up to 255 and the Z family a fraction of 1.
    vr.groups[0].brightness = 4550;
    v = {vr};
    Detect(enProcessorV);
    EXPECT_EQ(Store().GetSenderBrightness(3), 46);
    EXPECT_EQ(Store().GetSenderBrightness(4), 100) << "missing device";
}

TEST_F(SenderQuery, ColourTemperaturePerFamily) {
    struct SCase {
        uint8_t high, low;
        uint16_t kelvin;
    } sCases[] = {{0x19, 0x64, 6500}, {0xFF, 0xFF, 6500}, {0, 0, 0}, {0, 0xFF, 255}};
    // The high byte comes first: 0x19 x 256 + 0x64 = 6400 + 100 = 6500. Both bytes at 0xFF stand
    // for no value and are answered with 6500 too, while a single 0xFF in the low byte is an
    // ordinary 255 and zero passes through unchanged.
    for (const SCase& c : sCases) {
        SSenderCardInfo r = SRecord(1, 7);
        r.colorTemp[0] = c.high;
        r.colorTemp[1] = c.low;
        // The third gain is not set here; the expected blue of 0 relies on SRecord leaving it
        // zero.
        r.colorGains[0] = 255;
        r.colorGains[1] = 128;
        s = {r};
        Detect(enSenderS);
        SHwColorTemp t;
        // A value the query would not produce itself, so that an unwanted write to the field shows
        // up.
        t.bEnable = 9;
        ASSERT_TRUE(Store().GetSenderColorTemp(1, t));
        EXPECT_EQ(t.colorTemp, c.kelvin);
        EXPECT_EQ((std::vector<int>{t.gainR, t.gainG, t.gainB}), (std::vector<int>{255, 128, 0}));
        EXPECT_EQ(t.bEnable, 9) << "left as the caller set it";
    }
    s.clear();

    struct SZCase {
        bool supportFlag;
        uint16_t kelvin;
        uint8_t wantFlag;
    } zCases[] = {{true, 1500, 1}, {true, 2000, 0}, {false, 1500, 0}};
    // The flag goes up for 1500 but not for 2000, and not at all when the record does not support
    // it. The temperature itself is passed on in all three cases.
    for (const SZCase& c : zCases) {
        SNewSenderCardInfo r = ZRecord(2, 16);
        r.colorTempGains[0] = 1.0f;
        // 0.5 x 255 = 127.5, which rounds to 128.
        r.colorTempGains[1] = 0.5f;
        r.colorTempGains[2] = 0.0f;
        r.colorTemperature = c.kelvin;
        r.supportsColorTempFlag = c.supportFlag;
        z = {r};
        Detect(enSenderZ);
        SHwColorTemp t;
        ASSERT_TRUE(Store().GetSenderColorTemp(2, t));
        EXPECT_EQ(t.gainR, 255);
        EXPECT_EQ(t.gainG, 128);
        EXPECT_EQ(t.gainB, 0);
        EXPECT_EQ(t.colorTemp, c.kelvin);
        EXPECT_EQ(t.tempFlag, c.wantFlag);
    }
    z.clear();

    SProcessorVInfo r = VRecord(3, 0x20005);
    r.groups[0].colorTempSwitch = 1;
    r.groups[0].colorTemp = 5000;
    // V gains are ten-thousandths as well: 10000 becomes 255.
    r.groups[0].gains[0] = 10000;
    r.groups[0].gains[1] = 5000;  // 127.5
    r.groups[0].gains[2] = 0;
    v = {r};
    Detect(enProcessorV);
    SHwColorTemp t;
    ASSERT_TRUE(Store().GetSenderColorTemp(3, t));
    EXPECT_EQ(t.bEnable, 1);
    EXPECT_EQ(t.colorTemp, 5000);
    EXPECT_EQ(t.gainR, 255);
    EXPECT_EQ(t.gainG, 128);
    EXPECT_FALSE(Store().GetSenderColorTemp(4, t)) << "offline";
}

TEST_F(SenderQuery, ZOnlyValuesAndTheirNeutralAnswers) {
    SNewSenderCardInfo r = ZRecord(2, 16);
    r.virtualPixTrace = 0;
    r.selfFrameRate = 2;
    r.timingWord = 571;
    z = {r, ZRecord(3, 16)};
    // The list holds copies, so the second record gets its own frame rate here without touching
    // the first.
    z[1].selfFrameRate = 7;
    Detect(enSenderZ);
    EXPECT_EQ(Store().GetVirtualPixTrace(2), 0);
    EXPECT_EQ(Store().GetVirtualPixTrace(9), 1) << "unknown ID";
    EXPECT_EQ(Store().GetLowDelayWidth(2), 571u);
    EXPECT_EQ(Store().GetLowDelayWidth(9), 0xFFFFFFFFu);
    EXPECT_EQ(Store().GetTestModeSignalRate(2), 50);
    // Frame rate code 2 gives 50; code 7 falls back to 60, the same answer as for an unknown ID.
    EXPECT_EQ(Store().GetTestModeSignalRate(3), 60);
    EXPECT_EQ(Store().GetTestModeSignalRate(9), 60) << "no project sender either";

    z.clear();
    v = {VRecord(4, 0x20005)};
    Detect(enProcessorV);
    // ID 4 exists but its family has no such value, which gives 0. An unknown ID on a Z set gave
    // 0xFFFFFFFF above, so callers can tell the two apart.
    EXPECT_EQ(Store().GetLowDelayWidth(4), 0u);
    EXPECT_EQ(Store().GetTestModeSignalRate(4), 60);
}

TEST_F(SenderQuery, TModeByModelAndSupportBytes) {
    struct SCase {
        int type;
        uint8_t first, second, rate;
        bool enabled;
    } cases[] = {
        {27, 0, 0, 1, true},  {37, 0, 0, 2, true},  {27, 0, 0, 3, false},
        {16, 1, 0, 1, true},  {16, 0, 1, 1, false}, {17, 0, 1, 2, false},
        {17, 1, 0, 2, false}, {64, 1, 1, 1, false}, {35, 1, 1, 1, false},
    };  // models 17 and 36 need the second support byte, which the record lacks
    // Models 27 and 37 need no support byte and work at rates 1 and 2; rate 3 turns the mode off
    // for 27. Model 16 depends on the first support byte, and models 64 and 35 stay off even with
    // it set.
    for (const SCase& c : cases) {
        SNewSenderCardInfo r = ZRecord(1, c.type);
        r.supportsTMode = c.first;
        (void)c.second;
        r.selfFrameRate = c.rate;
        z = {r};
        Detect(enSenderZ);
        EXPECT_EQ(Store().IsTModeEnable(1), c.enabled) << c.type << " rate " << int(c.rate);
    }
}

TEST_F(SenderQuery, VideoProcessorGroupsAndPortGroups) {
    SProcessorVInfo r = VRecord(3, 0x20005);
    r.groups.resize(2);
    // The index counts from zero, so the second group is current and the values expected below are
    // those written to groups[1].
    r.curGroupIndex = 1;
    r.groups[1].testMode = 4;
    // Hue is scaled by 1024: -512 / 1024 = -0.5. Saturation and contrast are percentages, so 150
    // becomes 1.5 and 80 becomes 0.8.
    r.groups[1].hue = -512;
    r.groups[1].saturation = 150;
    r.groups[1].contrast = 80;
    r.groups[1].canvasWidth = 1920;
    r.groups[1].canvasHeight = 1080;
    // Index 15 is the last one answered. The next entry gets a value of its own, so the 0 expected
    // for index 16 proves the limit and not an empty field.
    r.portGroups[15].brightness = 900;
    r.portGroups[16].brightness = 901;
    // The answer is a code, not the bit count: 12 bits are reported as 2.
    r.outputColorDepth = 12;
    v = {r};
    SProcessorVInfo noGroup = VRecord(5, 0x20005);
    noGroup.curGroupIndex = 3;  // beyond its groups
    // Freeze is set in the first group to show that an index out of range does not fall back to
    // that group.
    noGroup.groups[0].freeze = 1;
    v.push_back(noGroup);
    Detect(enProcessorV);
    EXPECT_EQ(Store().GetTestmode(3), 4);
    EXPECT_EQ(Store().GetCanvasSize(3), QSize(1920, 1080));
    SHwPictureAdjust adj;
    ASSERT_TRUE(Store().GetPictureAdjustParam(3, adj));
    EXPECT_EQ(adj.bEnable, 1);
    EXPECT_FLOAT_EQ(adj.hue, -0.5f);
    EXPECT_FLOAT_EQ(adj.saturation, 1.5f);
    EXPECT_FLOAT_EQ(adj.contrast, 0.8f);
    EXPECT_EQ(Store().GetPortGroupBright(3, 15), 900);
    EXPECT_EQ(Store().GetPortGroupBright(3, 16), 0);
    EXPECT_EQ(Store().GetPortGroupBright(3, -1), 0);
    EXPECT_EQ(Store().GetOutputColorDepth(3), 2);
    EXPECT_FALSE(Store().IsFreeze(5)) << "no current group";
    EXPECT_EQ(Store().GetSenderBrightness(5), 100);
    EXPECT_EQ(Store().GetVirtualPixTrace(3), 1) << "Z-only on a V set";
}

TEST_F(SenderQuery, RecordsFillOnlyWhatTheyName) {
    SNewSenderCardInfo r = ZRecord(2, 44);
    // Three floats per colour, in the order luminance, x, y. Row 2 is blue, and row 3 is the
    // fourth colour.
    const float pre[3] = {300.0f, 0.15f, 0.06f}, after[3] = {500.0f, 0.31f, 0.33f};
    std::memcpy(r.rgbwBeforeCali[2], pre, sizeof(pre));
    std::memcpy(r.rgbwAfterCali[3], after, sizeof(after));
    r.customTestRGB[0] = 0xFFFF;
    r.mode3D = 1;
    r.delay3D = 40;
    r.rightEye3D[7] = 16;
    r.order3D = 1;
    r.offset3D = 12;
    r.supports3D = 1;
    r.artnetUniverse = 0x0123;
    r.dmxFlags[1] = 2;
    // Entry 2 of the record is expected as color[1] of the answer, one place lower.
    r.presetEntries[2] = {0x11, 250, 3};
    r.artnetWord = 0x20;
    r.dynamicBrightnessEnabled = true;
    r.peakBrightnessCoef = 9;  // as reported: the strength doubled
    r.colorFlags = 1;          // known after calibration
    z = {r};
    Detect(enSenderZ);

    const SHwLXY caller{1.0f, 2.0f, 3.0f};
    // Colour types run from 0 to 3, so these two lie just outside on either side. The caller's
    // struct must survive a refused query untouched.
    for (int type : {4, -1}) {
        SHwLXY c = caller;
        EXPECT_FALSE(Store().GetCaliPreRGBWLxy(2, type, &c));
        EXPECT_FLOAT_EQ(c.lumi, 1.0f) << type;
    }
    SHwLXY blue;
    ASSERT_TRUE(Store().GetCaliPreRGBWLxy(2, 2, &blue));
    EXPECT_FLOAT_EQ(blue.lumi, 300.0f);
    // Here the type is valid and the ID is unknown; the same rule holds, and the caller's values
    // stay.
    SHwLXY missing = caller;
    EXPECT_FALSE(Store().GetAfterCaliRGBWLxy(9, 3, &missing));
    EXPECT_FLOAT_EQ(missing.x, 2.0f);

    SHwHDRColorBright hdr;
    ASSERT_TRUE(Store().GetHDRColorAndBrightInfo(2, hdr));
    // The HDR answer takes its colours from the values after calibration: 0.33 is the third float
    // of that row.
    EXPECT_FLOAT_EQ(hdr.colors[3].y, 0.33f);
    EXPECT_EQ(hdr.bUseDefault, 0) << "the colours are known";

    SHwCustomerRGB rgb;
    ASSERT_TRUE(Store().GetCustomTestRGB(2, rgb));
    EXPECT_EQ(rgb.red, 0xFFFFu);

    SHwSenderDMX d;
    ASSERT_TRUE(Store().GetSenderDMXInfo(2, d));
    EXPECT_EQ(d.z.portAddress, 0x0123);
    EXPECT_EQ(d.z.bBright, 0);
    EXPECT_EQ(d.z.bColor, 1);
    EXPECT_EQ(d.z.color[1].channel, 0x11) << "the green entry";
    EXPECT_EQ(d.z.color[1].maximum, 250);
    EXPECT_EQ(d.z.color[1].minimum, 3);
    EXPECT_EQ(d.z.testModeChannel, 0x20);
    EXPECT_EQ(d.s.sFuncFlags, 0) << "the S part stays empty";

    SHwSender3D t;
    ASSERT_TRUE(Store().GetSender3DInfo(2, t));
    EXPECT_TRUE(t.bEnable3D);
    EXPECT_EQ(t.delayTime, 40u);
    EXPECT_TRUE(t.bRightFirst);
    EXPECT_EQ(t.xOffset, 12);
    EXPECT_EQ(t.rightEyeInputNumber[7].sourceType, 16);
    EXPECT_EQ(t.rightEyeInputNumber[7].slotNum, 0);

    SHWPeakBrightnessCoefTable peak;
    ASSERT_TRUE(Store().GetPeakBrightnessCoef(2, peak));
    EXPECT_EQ(peak.bEnable, 1);
    EXPECT_EQ(peak.strength, 4) << "half the reported byte, truncated";
    EXPECT_FLOAT_EQ(peak.adjCoef[2], 0.0f);
}

TEST_F(SenderQuery, ThreeDOfOldModelsNeedsTheirSupportByte) {
    struct SCase {
        int type;
        uint8_t threeD, new3D;
        bool answers;
    } cases[] = {
        {16, 1, 0, true}, {16, 0, 0, false}, {21, 1, 0, false}, {54, 1, 0, false}, {21, 0, 1, true},
    };
    // Model 16 follows supports3D. For models 21 and 54 that byte is not enough, but supportsNew3D
    // lets model 21 answer.
    for (const SCase& c : cases) {
        SNewSenderCardInfo r = ZRecord(2, c.type);
        r.supports3D = c.threeD;
        r.supportsNew3D = c.new3D;
        z = {r};
        Detect(enSenderZ);
        SHwSender3D t;
        EXPECT_EQ(Store().GetSender3DInfo(2, t), c.answers) << c.type;
    }
}

TEST_F(SenderQuery, SFamilyAnswers) {
    SSenderCardInfo r = SRecord(1, 7);
    // 0x18 sets bits 3 and 4, which the queries below report as zero delay and freeze.
    r.stateFlags = 0x18;  // zero delay, locked; bit 0 clear: black shown
    r.r4E[1] = 1;         // genlock is the sync source
    r.autoSwitch = 0;
    // Together with the automatic switch being off, input type 0 is reported as 2.
    r.initInputType = 0;
    // Reported as code 1, where the 12 bits of the V test gave 2.
    r.videoBits = 10;
    s = {r};
    Detect(enSenderS);
    EXPECT_TRUE(Store().IsFreeze(1));
    EXPECT_TRUE(Store().IsBlackShow(1));
    EXPECT_TRUE(Store().IsZeroDelayEnable(1));
    EXPECT_TRUE(Store().IsGenLockEnable(1));
    EXPECT_EQ(Store().GetSenderVideoInputType(1), 2);
    EXPECT_EQ(Store().GetOutputColorDepth(1), 1);
    EXPECT_EQ(Store().GetSenderTypeValue(1), 7u);
    SHwCustomerRGB rgb{1, 2, 3};
    // For an S sender the query succeeds without filling anything, so a caller must initialise the
    // struct itself.
    EXPECT_TRUE(Store().GetCustomTestRGB(1, rgb));
    EXPECT_EQ(rgb.green, 2u) << "left as the caller filled it";
    SHwLXY c{};
    EXPECT_FALSE(Store().GetCaliPreRGBWLxy(1, 0, &c));
    EXPECT_EQ(Store().GetHDRStatus(1), 0);
}

TEST_F(SenderQuery, SPictureAdjustmentFromTheRecordAndTestModeFromTheProject) {
    SSenderCardInfo r = SRecord(1, 7);
    r.r171 = 1;  // detect reply 0x171: the mode, then four 4-byte values
    const float hue = -0.25f, saturation = 1.5f, contrast = 0.75f;
    const int32_t comp = -7;
    // The four values sit at offsets 0, 4, 8 and 12. The third is a 32-bit integer among floats,
    // and memcpy keeps each bit pattern as it is.
    std::memcpy(r.r172, &hue, 4);
    std::memcpy(r.r172 + 4, &saturation, 4);
    std::memcpy(r.r172 + 8, &comp, 4);
    std::memcpy(r.r172 + 12, &contrast, 4);
    s = {r};
    AddProjectSenders(2, 4);
    GetProjectData()->GetSender(1)->SetCurTestModel(5);
    Detect(enSenderS);
    SHwPictureAdjust adj;
    ASSERT_TRUE(Store().GetPictureAdjustParam(1, adj));
    EXPECT_EQ(adj.bEnable, 1);
    EXPECT_FLOAT_EQ(adj.hue, -0.25f);
    EXPECT_FLOAT_EQ(adj.saturation, 1.5f);
    EXPECT_EQ(adj.brightComp, -7);
    EXPECT_FLOAT_EQ(adj.contrast, 0.75f);
    EXPECT_EQ(Store().GetTestmode(1), 5) << "the project's own test mode";
    // There is no second Detect after this: the test mode is read from the project at the time of
    // the query, not from a copy in the store.
    GetProjectData()->GetSender(1)->SetCurTestModel(0);
    EXPECT_EQ(Store().GetTestmode(1), 0);
    EXPECT_EQ(Store().GetTestmode(2), 0) << "no record";
}

TEST_F(SenderQuery, ZInputTypeAndTemperature) {
    struct SCase {
        uint8_t override, source;
        int type;
    } cases[] = {
        {1, 16, 0}, {0, 16, 1}, {0, 1, 2}, {0, 0, -1}, {0, 0x30, -1}, {1, 0, 0},
    };
    // A videoInputType of 1 wins over any layer source and gives 0. Otherwise source 16 gives 1
    // and source 1 gives 2, while 0 and 0x30 are unknown and give -1.
    for (const SCase& c : cases) {
        SNewSenderCardInfo r = ZRecord(2, 35);
        r.videoInputType = c.override;
        r.layers[0].layerSource = c.source;
        const float celsius = 35.5f;
        // The status word carries the bits of a float. A plain assignment would convert 35.5 to a
        // whole number instead.
        std::memcpy(&r.statusWord2, &celsius, 4);
        z = {r};
        Detect(enSenderZ);
        EXPECT_EQ(Store().GetSenderVideoInputType(2), c.type)
            << int(c.override) << " " << int(c.source);
        EXPECT_FLOAT_EQ(Store().GetSenderTemperature(2), 35.5f);
        EXPECT_FLOAT_EQ(Store().GetSenderTemperature(3), 0.0f) << "no record";
        EXPECT_EQ(Store().GetSenderVideoInputType(3), -1) << "no record";
    }
}

TEST_F(SenderQuery, ColourGradingNeedsTheFlagAndAZRecord) {
    SProcessorVInfo r = VRecord(3, 0x20005);
    // The flag alone is not enough: the grading data is looked up among the Z records.
    r.support.colorCube = 1;
    v = {r};
    Detect(enProcessorV);
    SSender14WayColorInfo cube;
    EXPECT_FALSE(Store().GetSenderColorCubeInfo(3, cube)) << "no Z record with that ID";

    v.clear();
    SNewSenderCardInfo zr = ZRecord(2, 16);
    // This record supports the curve but not the cube. It still holds cube data, so the refusal
    // below must come from the flag.
    zr.supportsColorCurve = 1;
    zr.colorCurveInfo.groups[15].pointValues[43] = 0xAB;  // the block's last four bytes
    zr.colorCubeInfo.cubeHead0 = 7;
    SNewSenderCardInfo withCube = ZRecord(5, 16);
    withCube.supportsColorCube = true;
    withCube.colorCubeInfo.channels[3].channelPoints[11][2] = 0x1234;
    z = {zr, withCube};
    Detect(enSenderZ);
    SSenderColorCurveInfo curve;
    ASSERT_TRUE(Store().GetSenderColorCurveInfo(2, curve));
    // The value is stored low byte first: 0xAB lands at 3016 and the high byte at 3019 is zero.
    EXPECT_EQ(curve.bytes[3016], 0xAB);
    EXPECT_EQ(curve.bytes[3019], 0);
    EXPECT_FALSE(Store().GetSenderColorCubeInfo(2, cube)) << "flag clear";
    ASSERT_TRUE(Store().GetSenderColorCubeInfo(5, cube));
    EXPECT_EQ(cube.channels[3].channelPoints[11][2], 0x1234);
}

// Detect is not called, so the store has no set at all. The answers match those for a missing
// device in a set.
TEST_F(SenderQuery, NoCurrentSetGivesNeutralValues) {
    EXPECT_EQ(Store().GetSenderTypeValue(1), 0xFFFFFFFFu);
    EXPECT_EQ(Store().GetSenderBrightness(1), 100);
    EXPECT_EQ(Store().GetSenderVideoInputType(1), -1);
    EXPECT_EQ(Store().GetCanvasSize(1), QSize(0, 0));
    EXPECT_EQ(Store().GetSenderCount(), 0);
    EXPECT_FALSE(Store().IsSenderOnline(1));
    EXPECT_EQ(Store().GetTestModeSignalRate(1), 60);
    EXPECT_EQ(engine.depth, 0);
}
