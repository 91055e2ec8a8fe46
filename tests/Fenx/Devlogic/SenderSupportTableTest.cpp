// The per-model feature table: selection, reset and the model rows.
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

#include "DevlogicFixture.h"
#include "ISenderLogic.h"
#include "RuntimeData.h"
#include "SenderLogic.h"
#include "SenderSupport.h"

using namespace devlogictest;

namespace {

class SenderSupportTable : public CDevlogicFixture {
protected:
    // One detected Z sender (or processor) with ID 1, then it is selected.
    void SelectZ(int type, void (*fill)(SNewSenderCardInfo&) = nullptr) {
        SNewSenderCardInfo r = ZRecord(1, type);
        if (fill) fill(r);
        engine.sets.clear();
        Set(enSenderZ, 1).prc.z.records = {r};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        CSenderSupport::SetSenderIndex(1);
    }
    void SelectV(uint32_t type, void (*fill)(SProcessorVInfo&) = nullptr) {
        SProcessorVInfo r = VRecord(1, type);
        if (fill) fill(r);
        engine.sets.clear();
        Set(enProcessorV, 1).prc.v.records = {r};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        CSenderSupport::SetSenderIndex(1);
    }
};

}  // namespace

TEST_F(SenderSupportTable, AnOfflineSenderKeepsTheReset) {
    SelectZ(17);
    CSenderSupport::SetSenderIndex(5);  // not detected
    EXPECT_TRUE(CSenderSupport::IsSupportSenderRename());
    EXPECT_TRUE(CSenderSupport::IsSupportLayerCut());
    EXPECT_TRUE(CSenderSupport::IsSupportLayerZoom());
    EXPECT_TRUE(CSenderSupport::IsSupportAdvancedBlendlineLabel());
    EXPECT_TRUE(CSenderSupport::IsSupportFreeze());
    EXPECT_TRUE(CSenderSupport::IsSupportBlackScreen());
    EXPECT_TRUE(CSenderSupport::IsSupportTestMode());
    EXPECT_TRUE(CSenderSupport::IsSupportPresetScene());
    EXPECT_TRUE(CSenderSupport::IsSupportSignalChange());
    EXPECT_FALSE(CSenderSupport::IsSupportLowLatency());
    EXPECT_FALSE(CSenderSupport::IsSupportSendRcvLayOut());
    EXPECT_FALSE(CSenderSupport::IsSupportBetterGray()) << "the query: offline";
}

TEST_F(SenderSupportTable, ModelRows) {
    SelectZ(7);
    EXPECT_TRUE(CSenderSupport::IsSupportLongFrame());
    EXPECT_TRUE(CSenderSupport::IsSupportTimer());
    EXPECT_TRUE(CSenderSupport::IsSupportControlSetEDID());
    EXPECT_FALSE(CSenderSupport::IsSupportLayerCut());
    SelectZ(14);
    EXPECT_FALSE(CSenderSupport::IsSupportLongFrame());
    EXPECT_TRUE(CSenderSupport::IsSupportTimer());
    EXPECT_TRUE(CSenderSupport::IsSupportControlSetEDID());
    EXPECT_TRUE(CSenderSupport::IsSupportBetterGray()) << "a Z sender";

    SelectZ(21);  // Gestrin, then Rostavel: nothing of the Gestrin stays
    EXPECT_TRUE(CSenderSupport::IsSupportOpticFibere());
    SelectZ(16);
    EXPECT_FALSE(CSenderSupport::IsSupportControlSetEDID());
    EXPECT_FALSE(CSenderSupport::IsSupportTimer());
    EXPECT_FALSE(CSenderSupport::IsSupportOpticFibere());
    EXPECT_TRUE(CSenderSupport::IsSupportArtnet());
    EXPECT_TRUE(CSenderSupport::IsSupportLayerCut());

    for (bool hdr : {false, true}) {
        void (*withHdr)(SNewSenderCardInfo&) = [](SNewSenderCardInfo& r) { r.supportsHDR = 1; };
        SelectZ(17, hdr ? withHdr : nullptr);
        EXPECT_EQ(CSenderSupport::IsSupportScreenColorAndBrt(), hdr);
        EXPECT_EQ(CSenderSupport::IsSupportColorSpace(), hdr);
        EXPECT_FALSE(CSenderSupport::IsSupportShowHDR());
    }

    for (int type : {53, 73}) {
        SelectZ(type);
        EXPECT_FALSE(CSenderSupport::IsSupportFreeze()) << type << " without a 5G port";
        EXPECT_FALSE(CSenderSupport::IsSupportBlackScreen()) << type;
        EXPECT_FALSE(CSenderSupport::IsSupportTestMode()) << type;
        SelectZ(type, [](SNewSenderCardInfo& r) { r.supports5GNetPort = 1; });
        EXPECT_TRUE(CSenderSupport::IsSupportFreeze()) << type;
        EXPECT_TRUE(CSenderSupport::IsSupportTestMode()) << type;
        EXPECT_EQ(CSenderSupport::IsSupportSignalChange(), type == 53) << type;
    }

    SelectZ(51, [](SNewSenderCardInfo& r) { r.supportsNetControl = 1; });
    EXPECT_TRUE(CSenderSupport::IsSupportNetControl()) << "from the record";
    EXPECT_TRUE(Store().IsSupportNetControl(1));
    SelectZ(51);
    EXPECT_FALSE(CSenderSupport::IsSupportNetControl());

    SelectZ(59);  // as Lorvenne without low latency and video bits
    EXPECT_FALSE(CSenderSupport::IsSupportLowLatency());
    EXPECT_FALSE(CSenderSupport::IsVideoBitSupport());
    EXPECT_TRUE(CSenderSupport::IsSupportInputAudio());
    EXPECT_FALSE(CSenderSupport::IsSupportPresetScene());
    EXPECT_TRUE(CSenderSupport::IsLayerFixedLeftTop()) << "no XY offset";
}

TEST_F(SenderSupportTable, ProcessorRowsAndFamilies) {
    SelectV(0x20002, [](SProcessorVInfo& r) { r.support.frameRemap = 1; });
    EXPECT_TRUE(CSenderSupport::IsSupportFrameRemapping());
    EXPECT_TRUE(CSenderSupport::IsSupportVsyncDelay());
    SelectV(0x20003, [](SProcessorVInfo& r) { r.support.frameRemap = 1; });
    EXPECT_FALSE(CSenderSupport::IsSupportFrameRemapping());
    EXPECT_TRUE(CSenderSupport::IsSupportVsyncDelay());
    SelectV(0x2001D);
    EXPECT_FALSE(CSenderSupport::IsSupportOpticFibere());
    EXPECT_TRUE(CSenderSupport::IsSupportLayerKeepLockInfo());
    SelectV(0x2001C);
    EXPECT_TRUE(CSenderSupport::IsSupportOpticFibere());
    EXPECT_TRUE(CSenderSupport::IsLayerFixedPosition());
    SelectV(17);  // a sender code on a processor set
    EXPECT_FALSE(CSenderSupport::IsSupportLowLatency());
    EXPECT_FALSE(CSenderSupport::IsSupportSendRcvLayOut());
    SelectZ(0x20017);  // a processor code on a sender set
    EXPECT_FALSE(CSenderSupport::IsSupportSendRcvLayOut());
    EXPECT_TRUE(CSenderSupport::IsSupportSignalChange());
}

TEST_F(SenderSupportTable, StorePredicatesSelectAndRead) {
    SelectZ(35);
    EXPECT_TRUE(Store().IsSupportLayerKeepLockInfo(1));
    EXPECT_TRUE(Store().IsSupportArtnet(1));
    EXPECT_TRUE(Store().IsSupportPortBrightness(1));
    EXPECT_FALSE(Store().IsSupportNetControl(2)) << "no Z record";
    SelectV(0x20005, [](SProcessorVInfo& r) { r.support.dmx = 1; });
    EXPECT_TRUE(Store().IsSupportDMX(1)) << "the record's byte";
    EXPECT_FALSE(Store().IsSupportPortBrightness(1)) << "the record's byte, not the table";
    EXPECT_FALSE(Store().IsSupportArtnet(1));
    EXPECT_TRUE(Store().IsSupportNetControl(1)) << "the table";
}

// The selection is by device ID; the features are those of the project
// sender that holds that ID, also when the project orders its senders
// otherwise than the set lists them (regression: the ID's place in the list
// was taken as a project index, so the other sender's features were read).
TEST_F(SenderSupportTable, SelectionFollowsTheProjectOrder) {
    engine.sets.clear();
    Set(enSenderZ, 2).prc.z.records = {ZRecord(10, 7), ZRecord(20, 14)};
    ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
    const QUuid set = QUuid::createUuid();
    GetRuntimeData()->SetCurrentDeviceSet(set);
    GetRuntimeData()->UpdateSetIPArray(set, {10, 20});
    AddProjectSenders(2, 4);
    GetProjectData()->GetSender(0)->SetIndex(1);  // project sender 0 is the set's second
    GetProjectData()->GetSender(1)->SetIndex(0);
    ASSERT_EQ(GetRuntimeData()->GetSenderIDbyIndex(1, false), 10u);

    CSenderSupport::SetSenderIndex(10);  // type 7
    EXPECT_TRUE(CSenderSupport::IsSupportLongFrame());
    CSenderSupport::SetSenderIndex(20);  // type 14
    EXPECT_FALSE(CSenderSupport::IsSupportLongFrame());
    EXPECT_TRUE(CSenderSupport::IsSupportTimer());
}

// Every row of the model table, each code with the sender's own answers all
// off and all on: the flags a row names are set, those it copies follow the
// sender's answer, all others keep the reset.
namespace {

using Accessor = bool (*)();

struct SFlag {
    const char* name;
    Accessor get;
    bool reset;  // the two query flags are listed among the copied ones
};

const SFlag kFlags[] = {
    {"ZeroLatency", &CSenderSupport::IsSupportZeroLatency, false},
    {"LowLatency", &CSenderSupport::IsSupportLowLatency, false},
    {"PortBrightness", &CSenderSupport::IsSupportPortBrightness, false},
    {"SyncSource", &CSenderSupport::IsSupportSyncSource, false},
    {"LongFrame", &CSenderSupport::IsSupportLongFrame, false},
    {"SenderTimer", &CSenderSupport::IsSupportTimer, false},
    {"SenderRename", &CSenderSupport::IsSupportSenderRename, true},
    {"OpticFiber", &CSenderSupport::IsSupportOpticFibere, false},
    {"NetControl", &CSenderSupport::IsSupportNetControl, false},
    {"Artnet", &CSenderSupport::IsSupportArtnet, false},
    {"DMX", &CSenderSupport::IsSupportDMX, false},
    {"ColorCube", &CSenderSupport::IsSupportColorCube, false},
    {"ColorCurve", &CSenderSupport::IsSupportColorCurve, false},
    {"3D", &CSenderSupport::IsSupport3D, false},
    {"New3D", &CSenderSupport::IsSupportNew3D, false},
    {"LayoutFromSender", &CSenderSupport::IsSupportSendRcvLayOut, false},
    {"Rotate", &CSenderSupport::IsSupportRotate, false},
    {"CustomTestPatterns", &CSenderSupport::IsSupportCustomTestPatterns, false},
    {"CMY", &CSenderSupport::IsSupportTestPatternCMY, false},
    {"SaveProject", &CSenderSupport::IsSupportSaveProject, false},
    {"ControlSetEDID", &CSenderSupport::IsSupportControlSetEDID, false},
    {"VideoBit", &CSenderSupport::IsVideoBitSupport, false},
    {"ShowFeedstage", &CSenderSupport::IsSupportShowFeedstage, false},
    {"VideoDesignGenLock", &CSenderSupport::IsVideoDesignGenLock, false},
    {"Take", &CSenderSupport::IsVideoDesignTake, false},
    {"LayerCut", &CSenderSupport::IsSupportLayerCut, true},
    {"LayerZoom", &CSenderSupport::IsSupportLayerZoom, true},
    {"AdvancedBlendline", &CSenderSupport::IsSupportAdvancedBlendlineLabel, true},
    {"ShowPictureAdj", &CSenderSupport::IsSupportPictureAdj, false},
    {"ShowHDR", &CSenderSupport::IsSupportShowHDR, false},
    {"ControlShowVideo", &CSenderSupport::IsSupportControlShowVideo, false},
    {"Gostravinchange", &CSenderSupport::IsSupportGostravinchange, false},
    {"HDRtoHLG", &CSenderSupport::IsSupportHDRtoHLG, false},
    {"BetterGray", &CSenderSupport::IsSupportBetterGray, false},
    {"VsyncDelay", &CSenderSupport::IsSupportVsyncDelay, false},
    {"ScreenColorAndBrt", &CSenderSupport::IsSupportScreenColorAndBrt, false},
    {"ColorSpace", &CSenderSupport::IsSupportColorSpace, false},
    {"AccColorMng", &CSenderSupport::IsSupportAccColorMng, false},
    {"InputAudio", &CSenderSupport::IsSupportInputAudio, false},
    {"SignalAbnormal", &CSenderSupport::IsSupportSignalAbnormal, false},
    {"FrameRemapping", &CSenderSupport::IsSupportFrameRemapping, false},
    {"ReduceToFull", &CSenderSupport::IsSupportReduceToFull, false},
    {"Freeze", &CSenderSupport::IsSupportFreeze, true},
    {"BlackScreen", &CSenderSupport::IsSupportBlackScreen, true},
    {"TestMode", &CSenderSupport::IsSupportTestMode, true},
    {"LayerFixedLeftTop", &CSenderSupport::IsLayerFixedLeftTop, false},
    {"LayerFixedPosition", &CSenderSupport::IsLayerFixedPosition, false},
    {"LayerKeepLockInfo", &CSenderSupport::IsSupportLayerKeepLockInfo, false},
    {"PresetScene", &CSenderSupport::IsSupportPresetScene, true},
    {"SignalChange", &CSenderSupport::IsSupportSignalChange, true},
};

// A row: the flags set true, set false, and copied ("Flag" takes the
// flag's own query, "Flag=Query" another one), each written out in full.
struct SRow {
    std::vector<uint32_t> codes;
    const char* on;
    const char* off;
    const char* copied;
};

const SRow kSenderRows[] = {
    {{6}, "LongFrame ControlSetEDID", "SenderRename LayerCut LayerZoom", ""},
    {{7}, "LongFrame LayoutFromSender SenderTimer ControlSetEDID", "LayerCut LayerZoom", ""},
    {{14}, "LayoutFromSender SenderTimer ControlSetEDID", "LayerCut LayerZoom", ""},
    {{8, 12, 21},
     "LayoutFromSender SenderTimer NetControl ControlSetEDID OpticFiber ControlShowVideo "
     "SaveProject",
     "LayerCut LayerZoom",
     "AdvancedBlendline"},
    {{10, 11},
     "ZeroLatency SyncSource OpticFiber DMX LayoutFromSender NetControl ControlSetEDID "
     "ShowPictureAdj",
     "LayerCut LayerZoom",
     ""},
    {{16},
     "LowLatency Artnet PortBrightness LayoutFromSender NetControl SaveProject ShowFeedstage "
     "ShowPictureAdj",
     "",
     "3D New3D"},
    {{17, 36},
     "LowLatency Artnet PortBrightness LayoutFromSender NetControl VideoBit SaveProject "
     "ShowFeedstage VideoDesignGenLock CustomTestPatterns CMY ShowPictureAdj VsyncDelay",
     "",
     "3D New3D ScreenColorAndBrt=HDR ColorSpace=HDR"},
    {{18, 22}, "LayoutFromSender SenderTimer NetControl ControlSetEDID", "LayerCut LayerZoom", ""},
    {{19, 20},
     "LayoutFromSender SaveProject ShowFeedstage Take ShowPictureAdj ScreenColorAndBrt",
     "",
     "3D New3D AdvancedBlendline LayerFixedLeftTop"},
    {{23},
     "NetControl Rotate SaveProject ShowFeedstage PortBrightness CustomTestPatterns CMY "
     "ShowPictureAdj ScreenColorAndBrt",
     "LayerCut LayerZoom",
     "3D New3D"},
    {{24},
     "PortBrightness LayoutFromSender SaveProject ShowFeedstage VideoDesignGenLock "
     "ShowPictureAdj ScreenColorAndBrt",
     "",
     "3D New3D"},
    {{26},
     "PortBrightness LayoutFromSender SaveProject ShowFeedstage VideoDesignGenLock "
     "ShowPictureAdj ScreenColorAndBrt NetControl",
     "",
     "3D New3D"},
    {{27, 28, 29, 37},
     "PortBrightness LayoutFromSender SaveProject ShowFeedstage VideoDesignGenLock "
     "ShowPictureAdj ScreenColorAndBrt NetControl VsyncDelay",
     "",
     "3D New3D"},
    {{30, 34, 42, 43},
     "LayoutFromSender ShowFeedstage SaveProject ScreenColorAndBrt",
     "AdvancedBlendline",
     "3D New3D"},
    {{31},
     "Artnet PortBrightness LayoutFromSender NetControl SaveProject ShowFeedstage "
     "ShowPictureAdj ScreenColorAndBrt",
     "",
     "3D New3D"},
    {{35, 44},
     "LowLatency Artnet PortBrightness LayoutFromSender NetControl New3D VideoBit SaveProject "
     "ShowFeedstage VideoDesignGenLock CustomTestPatterns CMY ShowPictureAdj VsyncDelay "
     "LayerKeepLockInfo",
     "",
     "ShowHDR AccColorMng ColorCurve ColorCube"},
    {{38},
     "PortBrightness LayoutFromSender SaveProject ShowFeedstage VideoDesignGenLock",
     "",
     "3D New3D"},
    {{39, 40, 41},
     "PortBrightness LayoutFromSender SaveProject ShowFeedstage ShowPictureAdj InputAudio "
     "ScreenColorAndBrt",
     "",
     "AdvancedBlendline 3D New3D"},
    {{46},
     "Artnet PortBrightness LayoutFromSender NetControl SaveProject ShowFeedstage "
     "VideoDesignGenLock ShowPictureAdj VsyncDelay",
     "",
     "3D New3D ShowHDR AccColorMng"},
    {{49},
     "PortBrightness LayoutFromSender SaveProject ShowFeedstage ShowPictureAdj InputAudio "
     "ScreenColorAndBrt ReduceToFull",
     "",
     "AdvancedBlendline"},
    {{50},
     "InputAudio LowLatency PortBrightness LayoutFromSender VideoBit SaveProject ShowFeedstage "
     "CustomTestPatterns CMY ShowPictureAdj ReduceToFull LayerFixedPosition",
     "LayerZoom LayerCut PresetScene",
     "ShowHDR AccColorMng ColorCube LayerFixedLeftTop"},
    {{51},
     "OpticFiber PortBrightness LayoutFromSender SaveProject ShowFeedstage ShowPictureAdj "
     "InputAudio ReduceToFull LayerKeepLockInfo",
     "",
     "NetControl AccColorMng"},
    {{53},
     "LayoutFromSender SaveProject ShowFeedstage CustomTestPatterns ShowPictureAdj LowLatency "
     "ReduceToFull",
     "LayerZoom",
     "AdvancedBlendline ShowHDR AccColorMng LayerFixedLeftTop Freeze=5G BlackScreen=5G "
     "TestMode=5G"},
    {{54},
     "LayoutFromSender SenderTimer NetControl ControlSetEDID ControlShowVideo SaveProject",
     "LayerCut LayerZoom",
     "AdvancedBlendline"},
    {{59},
     "InputAudio PortBrightness LayoutFromSender SaveProject ShowFeedstage CustomTestPatterns "
     "CMY ShowPictureAdj ReduceToFull LayerFixedPosition",
     "LayerZoom LayerCut PresetScene",
     "ShowHDR AccColorMng ColorCube LayerFixedLeftTop"},
    {{61},
     "LayoutFromSender SaveProject ShowFeedstage ReduceToFull LayerFixedPosition",
     "LayerZoom LayerCut",
     "ShowHDR AccColorMng LayerFixedLeftTop"},
    {{62},
     "LayoutFromSender SaveProject ShowFeedstage CustomTestPatterns CMY ShowPictureAdj "
     "Gostravinchange VideoBit ReduceToFull",
     "",
     "AdvancedBlendline ShowHDR AccColorMng LayerFixedLeftTop"},
    {{63},
     "LowLatency Artnet PortBrightness LayoutFromSender NetControl SaveProject ShowFeedstage "
     "ShowPictureAdj ScreenColorAndBrt ReduceToFull",
     "",
     "3D New3D AccColorMng"},
    {{65},
     "ReduceToFull LayoutFromSender SaveProject ShowFeedstage",
     "LayerCut PresetScene",
     "AccColorMng"},
    {{66, 69},
     "PortBrightness LayoutFromSender SaveProject ShowFeedstage ShowPictureAdj InputAudio "
     "NetControl ReduceToFull LayerKeepLockInfo",
     "",
     "AccColorMng"},
    {{68},
     "LowLatency Artnet PortBrightness LayoutFromSender NetControl New3D VideoBit SaveProject "
     "ShowFeedstage VideoDesignGenLock CustomTestPatterns CMY ShowPictureAdj VsyncDelay "
     "ReduceToFull",
     "",
     "ShowHDR AccColorMng ColorCurve ColorCube"},
    {{73},
     "VideoBit LayoutFromSender SaveProject ShowFeedstage CustomTestPatterns ShowPictureAdj "
     "ReduceToFull",
     "LayerZoom SignalChange",
     "AdvancedBlendline ShowHDR AccColorMng LayerFixedLeftTop Freeze=5G BlackScreen=5G "
     "TestMode=5G"},
};

const SRow kProcessorRows[] = {
    {{0x20002},
     "PortBrightness ShowPictureAdj VsyncDelay NetControl ShowFeedstage LayoutFromSender "
     "ReduceToFull",
     "",
     "ShowHDR AccColorMng New3D FrameRemapping"},
    {{0x20003, 0x20004},
     "PortBrightness ShowPictureAdj VsyncDelay NetControl ShowFeedstage LayoutFromSender "
     "ReduceToFull",
     "",
     "ShowHDR AccColorMng New3D"},
    {{0x20009, 0x2000A, 0x20013},
     "OpticFiber PortBrightness LayoutFromSender SaveProject ShowFeedstage ShowPictureAdj "
     "CustomTestPatterns NetControl ReduceToFull",
     "",
     "ShowHDR AccColorMng New3D"},
    {{0x20005, 0x2000B, 0x2001F},
     "OpticFiber PortBrightness LayoutFromSender SaveProject ShowFeedstage CustomTestPatterns "
     "ShowPictureAdj InputAudio NetControl ReduceToFull LayerKeepLockInfo",
     "",
     "AccColorMng"},
    {{0x2001D, 0x2001E},
     "PortBrightness LayoutFromSender SaveProject ShowFeedstage CustomTestPatterns "
     "ShowPictureAdj InputAudio NetControl ReduceToFull LayerKeepLockInfo",
     "",
     "AccColorMng"},
    {{0x20017},
     "InputAudio PortBrightness LayoutFromSender VideoBit SaveProject ShowFeedstage "
     "ShowPictureAdj NetControl ReduceToFull CustomTestPatterns",
     "",
     "New3D ShowHDR AccColorMng"},
    {{0x2001C},
     "InputAudio PortBrightness LayoutFromSender VideoBit SaveProject ShowFeedstage "
     "ShowPictureAdj NetControl ReduceToFull CustomTestPatterns OpticFiber LayerFixedLeftTop "
     "LayerFixedPosition",
     "",
     "New3D ShowHDR AccColorMng"},
};

QStringList Words(const char* text) {
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The sender's own answers (the sender data queries), asked before the
// selection under test.
std::map<QString, bool> AnswersOf(CSenderData& store, bool netControlByte) {
    return {{"3D", store.IsSupport3D(1)},
            {"New3D", store.IsSupportNew3D(1)},
            {"HDR", store.IsSupportHDR(1)},
            {"ExactColor", store.IsSupportExactColor(1)},
            {"ColorCube", store.IsSupportColorCube(1)},
            {"ColorCurve", store.IsSupportColorCurve(1)},
            {"Deseam", store.IsSupportDeseam(1)},
            {"FrameRemapping", store.IsSupportFrameRemapping(1)},
            {"NotXYOffset", !store.IsSupportXYOffset(1)},
            {"5G", store.GetIsSupport5GNetPort(1)},
            {"HLG", store.IsSupportHLG(1)},
            {"BetterGray", store.IsSupportBetterGray(1)},
            // a Selvadon's comes from its record
            {"NetControl", netControlByte}};
}

const std::map<QString, QString> kOwnQuery = {{"3D", "3D"},
                                              {"New3D", "New3D"},
                                              {"ShowHDR", "HDR"},
                                              {"AccColorMng", "ExactColor"},
                                              {"ColorCube", "ColorCube"},
                                              {"ColorCurve", "ColorCurve"},
                                              {"AdvancedBlendline", "Deseam"},
                                              {"NetControl", "NetControl"},
                                              {"FrameRemapping", "FrameRemapping"},
                                              {"LayerFixedLeftTop", "NotXYOffset"}};

// What the selection should give for a row (null: an unlisted code).
std::map<QString, bool> Expected(const SRow* row, const std::map<QString, bool>& answers) {
    std::map<QString, bool> want;
    for (const SFlag& f : kFlags) want[f.name] = f.reset;
    want["HDRtoHLG"] = answers.at("HLG");
    want["BetterGray"] = answers.at("BetterGray");
    if (!row) return want;
    for (const QString& f : Words(row->on)) want.at(f) = true;
    for (const QString& f : Words(row->off)) want.at(f) = false;
    for (const QString& c : Words(row->copied)) {
        const QStringList parts = c.split(QLatin1Char('='));
        const QString query = parts.size() == 2 ? parts[1] : kOwnQuery.at(parts[0]);
        want.at(parts[0]) = answers.at(query);
    }
    return want;
}

template <size_t N>
const SRow* RowOf(const SRow (&rows)[N], uint32_t code) {
    for (const SRow& r : rows)
        if (std::find(r.codes.begin(), r.codes.end(), code) != r.codes.end()) return &r;
    return nullptr;
}

}  // namespace

// In demo mode the answers are the sender logic's for the index.
std::map<QString, bool> DemoAnswersOf(ISenderLogic& logic, int i) {
    return {{"3D", logic.IsSupport3D(i)},
            {"New3D", logic.IsSupportNew3D(i)},
            {"HDR", logic.IsSupportHDR(i)},
            {"ExactColor", logic.IsSupportExactColor(i)},
            {"ColorCube", logic.IsSupportColorCube(i)},
            {"ColorCurve", logic.IsSupportColorCurve(i)},
            {"Deseam", logic.IsSupportDeseam(i)},
            {"FrameRemapping", logic.IsSupportFrameRemapping(i)},
            {"NotXYOffset", !logic.IsSupportXYOffset(i)},
            {"5G", logic.GetIsSupport5GNetPort(i)},
            {"HLG", logic.IsSupportHLG(i)},
            {"BetterGray", logic.IsSupportBetterGray(i)},
            {"NetControl", false}};
}

class SenderSupportRows : public CDevlogicFixture {
protected:
    void Compare(const std::map<QString, bool>& want, const QString& what) {
        for (const SFlag& f : kFlags)
            EXPECT_EQ(f.get(), want.at(f.name)) << qPrintable(what) << ": " << f.name;
    }
    // Selects the detected sender 1 and compares every flag.
    void Check(const SRow* row, bool netControlByte, const QString& what) {
        const std::map<QString, bool> want = Expected(row, AnswersOf(Store(), netControlByte));
        CSenderSupport::SetSenderIndex(1);
        Compare(want, what);
    }
};

TEST_F(SenderSupportRows, EverySenderCodeWithItsAnswersOffAndOn) {
    for (uint32_t code = 0; code <= 150; ++code) {
        for (bool on : {false, true}) {
            SNewSenderCardInfo r = ZRecord(1, int(code));
            r.supportsHLG = r.supports3D = r.supportsNew3D = r.supportsDeseam = on;
            r.supportsXYOffset = r.supportsHDR = r.supportsExactColor = on;
            r.supportsColorCube = r.supportsColorCurve = r.supportsFrameRemapping = on;
            r.supports5GNetPort = r.supportsNetControl = on;
            engine.sets.clear();
            Set(enSenderZ, 1).prc.z.records = {r};
            ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
            Check(RowOf(kSenderRows, code), on,
                  QString("Z sender %1, answers %2").arg(code).arg(on ? "on" : "off"));
        }
        // The same code on an S set and on a processor set.
        engine.sets.clear();
        Set(enSenderS, 1).prc.s.records = {SRecord(1, int(code))};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        Check(RowOf(kSenderRows, code), false, QString("S sender %1").arg(code));
        engine.sets.clear();
        Set(enProcessorV, 1).prc.v.records = {VRecord(1, code)};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        Check(nullptr, false, QString("sender code %1 on a processor set").arg(code));
    }
}

TEST_F(SenderSupportRows, EveryProcessorCodeWithItsAnswersOffAndOn) {
    for (uint32_t code = 0x20000; code <= 0x20021; ++code) {
        for (bool on : {false, true}) {
            SProcessorVInfo r = VRecord(1, code);
            r.support.hdr = r.support.exactColor = r.support.new3D = on;
            r.support.frameRemap = r.support.colorCube = r.support.colorCurve = on;
            r.support.videoOutput = on;  // better grey off
            engine.sets.clear();
            Set(enProcessorV, 1).prc.v.records = {r};
            ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
            Check(RowOf(kProcessorRows, code), false,
                  QString("processor 0x%1, answers %2").arg(code, 0, 16).arg(on ? "on" : "off"));
        }
        engine.sets.clear();
        Set(enSenderZ, 1).prc.z.records = {ZRecord(1, int(code))};
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        Check(nullptr, false, QString("processor code 0x%1 on a Z set").arg(code, 0, 16));
    }
}

// Demo mode: the index selects the demo device, whose model and answers come
// through the sender logic (regression: the live store was asked, so the demo
// device read as offline and kept the reset).
TEST_F(SenderSupportRows, TheDemoModelsThroughTheSenderLogic) {
    GetProjectData()->SetDemoModeEnable(true);
    AddProjectSenders(1, 4);
    for (uint32_t type : {16u, 17u, 21u, 35u, 46u, 0x20002u}) {
        GetProjectData()->SetDemoSenderType(int(type));
        g_pSenderLogic->InitDemoData();
        const bool processor = type == 0x20002u;
        ASSERT_EQ(g_pSenderLogic->IsProcessorV(), processor);
        const SRow* row = processor ? RowOf(kProcessorRows, type) : RowOf(kSenderRows, type);
        const std::map<QString, bool> want = Expected(row, DemoAnswersOf(*g_pSenderLogic, 0));
        CSenderSupport::SetSenderIndex(0);
        Compare(want, QString("demo model %1").arg(type));
        EXPECT_TRUE(CSenderSupport::IsSupportSendRcvLayOut()) << type;
    }
}
