// The per-model feature table: selection, reset and the model rows.
#include "DevlogicFixture.h"
#include "RuntimeData.h"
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
