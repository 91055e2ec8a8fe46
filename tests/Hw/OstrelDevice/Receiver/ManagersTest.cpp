// The device manager's receiver-parameter and receiver-layout managers:
// listing and filling a layout from plain records, the refusals, and the
// operations that need a current set.
#include <gtest/gtest.h>

#include <string>

#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "HWParamRcvGeneral.h"
#include "HwRcvSendParam.h"
#include "ParamOpsFixture.h"
#include "SocketPlatform.h"
#include "EngineFixture.h"
#include "OstrelFlat.h"
#include "RcvLayout.h"
#include "RcvLayoutManager.h"
#include "RcvParamManager.h"
#include "ReceiverInfo.h"
#include "ReceiverStoreFactory.h"
#include "ResultCode.h"
#include "TestEnv.h"

namespace {

using Managers = fenxtest::CEngineFixture;

std::vector<SLayoutReceiver> Five() {
    std::vector<SLayoutReceiver> v;
    for (int i = 0; i < 5; ++i) v.push_back({0, i % 2, i, 64 * i, 10, 64, 32});
    return v;
}

// The brightness shown is the efficiency of the refresh calculation: a
// conventional chip (D = 8, 32 scan lines, 4416 clocks a line, 8 ns each)
// with 10 extra blank clocks lights t / (t + 8 x 10) of the frame.
TEST(RcvParamManagerValues, BrightnessIsTheRefreshEfficiency) {
    CRcvParamManager m(nullptr);
    CHWParamRcvGeneral& p = *m.Model();
    p.m_scanMethod = 0;
    EXPECT_FLOAT_EQ(m.GetRcvParam_Brightness(), 1.0f);
    p.m_extraBlank = 10;
    const double t = 8.0 * 32 * (4416 + 10) * 8;
    EXPECT_FLOAT_EQ(m.GetRcvParam_Brightness(), static_cast<float>(t / (t + 80)));
}

TEST_F(Managers, TheDeviceManagerBuildsEachOnce) {
    CDeviceManager* m = CDeviceManager::getInstance();
    IRcvParamManager* p = m->GetRcvParamManager();
    IRcvLayoutManager* l = m->GetRcvLayoutManager();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(m->GetRcvParamManager(), p);
    EXPECT_EQ(m->GetRcvLayoutManager(), l);
    // No current set: nothing to read from or send to.
    EXPECT_EQ(l->InitFromRcv(0, 0), 0xE0830041u);
    EXPECT_EQ(l->SaveToDevice(1, true), 0xE0830041u);
    EXPECT_EQ(p->InitRcvParamByRead(0, 0, 0), RC_BAD_ARGUMENT);
    EXPECT_EQ(p->InitRcvParamByRead(0, -1, 0), RC_NULL_OUTPUT);
    EXPECT_EQ(p->SaveRcvParamToFile(nullptr), RC_BAD_ARGUMENT);
}

// A fresh layout is of the complex style, without automatic port areas and
// with 10 ports per sender (a layout built plainly is simple, calculates its
// port areas and has no ports); Init gives the ports asked for, at most 160.
TEST_F(Managers, FreshLayoutsOfTheComplexStyle) {
    CRcvLayoutManager l(nullptr);
    for (const int ports : {-1, 4, 200}) {
        if (ports >= 0) {
            ASSERT_EQ(l.Init(ports), RC_OK);
        }
        CRcvLayout* layout = l.Layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_FALSE(layout->IsSimpleStyle()) << ports;
        EXPECT_FALSE(layout->GetAutoCalPortArea()) << ports;
        ASSERT_NE(layout->GetSenderInfoV2(0), nullptr) << ports;
        EXPECT_EQ(layout->GetSenderInfoV2(0)->portCount, ports < 0     ? 10
                                                         : ports > 160 ? 160
                                                                       : ports);
    }
}

TEST_F(Managers, ReceiversListedWithinTheCallersCapacity) {
    CRcvLayoutManager l(nullptr);
    const std::vector<SLayoutReceiver> five = Five();
    ASSERT_TRUE(l.SetRcvInfo(five.data(), 5));
    EXPECT_EQ(l.GetRcvCount(), 5);
    SLayoutReceiver out[6] = {};
    int count = 3;
    EXPECT_FALSE(l.GetRcvInfo(out, count)) << "capacity 3 of 5";
    EXPECT_EQ(out[0].width, 0) << "nothing written";
    count = 5;
    ASSERT_TRUE(l.GetRcvInfo(out, count));
    ASSERT_EQ(count, 5);
    EXPECT_EQ(out[3].x, 192);
    EXPECT_EQ(out[3].portIndex, 1);
    EXPECT_EQ(out[3].connectIndex, 3);
    EXPECT_EQ(out[4].height, 32);

    // A receiver marked invalid is left out.
    l.Layout()->GetRcvRegion(2)->flags |= 4;
    count = 6;
    ASSERT_TRUE(l.GetRcvInfo(out, count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(out[2].connectIndex, 3);

    // 10000 receivers are refused and the layout stays.
    std::vector<SLayoutReceiver> many(10000);
    EXPECT_FALSE(l.SetRcvInfo(many.data(), 10000));
    EXPECT_EQ(l.Layout()->GetTotalCount(), 5);
}

TEST_F(Managers, SenderPortsStoppingAtTheFirstRefusal) {
    CRcvLayoutManager l(nullptr);
    SLayoutSenderPort ports[2] = {};
    ports[0].senderIndex = 1;
    ports[0].portIndex = 3;
    const int32_t area[4] = {100, 200, 300, 400};
    std::memcpy(ports[0].info, area, 16);
    ports[1].senderIndex = 300;
    EXPECT_FALSE(l.SetSenderInfo(ports, 2));
    const SSenderPortInfo* info = l.Layout()->GetSenderInfo(1, 3);
    ASSERT_NE(info, nullptr) << "the record before the refusal is stored";
    EXPECT_EQ(info->x, 100);
    EXPECT_EQ(info->height, 400);
    EXPECT_EQ(info->backupSrcSender, 0xFF);
    EXPECT_EQ(info->backupSrcPort, 0xFF);
    EXPECT_EQ(info->multiCntShow, 1);
    EXPECT_TRUE(l.SetSenderInfo(ports, 0));
}

TEST_F(Managers, AMissingFileLeavesNoLayoutUntilInit) {
    CRcvLayoutManager l(nullptr);
    const std::vector<SLayoutReceiver> five = Five();
    ASSERT_TRUE(l.SetRcvInfo(five.data(), 5));
    std::string missing = "/nonexistent/fenx/layout.rcvlayout";
    EXPECT_FALSE(l.InitFromFile(&missing[0]));
    EXPECT_EQ(l.GetRcvCount(), 0);
    EXPECT_EQ(l.SaveToFile(&missing[0]), RC_BAD_ARGUMENT);
    EXPECT_FALSE(l.SetRcvInfo(five.data(), 5));
    int count = 5;
    SLayoutReceiver out[5];
    EXPECT_FALSE(l.GetRcvInfo(out, count));
    EXPECT_EQ(l.SaveToDevice(1, true), RC_BAD_ARGUMENT);
    EXPECT_EQ(l.Init(8), RC_OK);
    EXPECT_EQ(l.GetRcvCount(), 0);
    EXPECT_TRUE(l.SetRcvInfo(five.data(), 5));
}

TEST_F(Managers, FlatFunctionsForwardToTheLayoutManager) {
    ASSERT_EQ(OstrelReceiverRcvLayoutInit(4), RC_OK);
    const std::vector<SLayoutReceiver> five = Five();
    ASSERT_TRUE(OstrelReceiverRcvLayoutSetRcvInfo(five.data(), 5));
    EXPECT_EQ(OstrelReceiverRcvLayoutGetRcvCount(), 5);
    EXPECT_EQ(CDeviceManager::getInstance()->GetRcvLayoutManager()->GetRcvCount(), 5);
    SLayoutReceiver out[5];
    int count = 5;
    ASSERT_TRUE(OstrelReceiverRcvLayoutGetRcvInfo(out, count));
    EXPECT_EQ(out[1].x, 64);
    EXPECT_EQ(OstrelReceiverRcvLayoutSaveToFile(nullptr), RC_BAD_ARGUMENT);
    EXPECT_EQ(OstrelReceiverRcvLayoutSaveToDevice(1, true), 0xE0830041u) << "no current set";
}

// The managers reach the cards through the device manager's current set.
struct ManagersOnASet : fenxtest::CProcessorFixture {
    void SetUp() override {
        fenxtest::CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        fenxtest::StartSim(sim);
        CDeviceManager* m = CDeviceManager::getInstance();
        m->SetDetectStrategy(enDetectNone);
        fenxtest::ApplyOneSSender("127.0.45.7");
        ASSERT_NE(m->GetReceiverOP(), nullptr);
    }
    fenxtest::CDeviceSimulator sim{"127.0.45.7", 9099, 0};
};

TEST_F(ManagersOnASet, LayoutLoadedFromTheFirstCardOfAPort) {
    using fenxtest::FlashPacket;
    using fenxtest::Hex;
    using fenxtest::Le16;
    using fenxtest::MemoryReply;
    using fenxtest::SFrame;
    IRcvLayoutManager* l = CDeviceManager::getInstance()->GetRcvLayoutManager();
    ASSERT_EQ(l->Init(10), RC_OK);
    const std::vector<SLayoutReceiver> five = Five();
    ASSERT_TRUE(l->SetRcvInfo(five.data(), 5));

    // No mapping stored (no mark): the layout stays as it was.
    sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 0, 0x44, 0x1D, 0, "", 1)),
                  {MemoryReply(std::string(1024, '\xFF'))});
    EXPECT_EQ(l->InitFromRcv(0, 1), RC_OK);
    EXPECT_EQ(l->GetRcvCount(), 5);

    // A stored mapping of two receivers replaces it.
    CRcvLayout stored;
    stored.SetSimpleStyle(false);
    stored.ChangeTotalCount(2);
    for (int i = 0; i < 2; ++i) {
        SRcvRegionData* r = stored.GetRcvRegion(i);
        r->cardIndex = int16_t(i);
        r->portIndex = 1;
        r->x = uint16_t(100 * i);
        r->width = 100;
        r->height = 50;
        r->flags = CRcvLayout::FLAG_INITED;
    }
    std::string img(stored.GetFileLength(true), '\0');
    int len = int(img.size());
    ASSERT_EQ(stored.SaveToBufferEx(reinterpret_cast<uint8_t*>(&img[0]), len, true), RC_OK);
    img.resize(size_t(len));
    const unsigned L = unsigned(len);
    std::string image = Hex("11 22 33 44 55 66") + Le16(L & 0xFFFF) + Le16(L >> 16) + img;
    image.resize((image.size() + 1023) / 1024 * 1024, '\0');
    for (size_t k = 0; k < image.size() / 1024; ++k)
        sim.ExpectUdp(SFrame(0, 1, FlashPacket(0x26, 0, 0x44, 0x1D, uint8_t(4 * k), "", 1)),
                      {MemoryReply(image.substr(1024 * k, 1024))});
    ASSERT_EQ(l->InitFromRcv(0, 1), RC_OK);
    ASSERT_EQ(l->GetRcvCount(), 2);
    SLayoutReceiver out[2];
    int count = 2;
    ASSERT_TRUE(l->GetRcvInfo(out, count));
    EXPECT_EQ(out[1].x, 100);
    EXPECT_EQ(out[1].portIndex, 1);
    EXPECT_EQ(out[1].height, 50);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST_F(ManagersOnASet, ParametersFromACardThatDoesNotAnswer) {
    IRcvParamManager* p = CDeviceManager::getInstance()->GetRcvParamManager();
    EXPECT_EQ(p->InitRcvParamByRead(0, 0, 0), 0xE0831221u) << "no detection answer";
}

}  // namespace

// ------------------------------------------ what the managers hand the cards

namespace {

// A receiving-card operation object that keeps what the managers hand it and
// answers as the test sets it.
struct CManagedCardsOP : IReceiverOP {
    uint64_t detectResult = RC_OK;
    bool detectRecord = true;
    uint64_t readResult = RC_OK;
    std::string image;  // the card's basic parameter image
    uint32_t offered = 0;
    std::vector<std::string> calls;
    SSetLayoutParam layoutParam;
    bool layoutSent = false;
    uint64_t layoutResult = RC_OK;
    SRcvCardInfo record;
    uint64_t DetectOneRcvInfo(uint32_t s, int p, int r, SDetectOneRcvParam& d) override {
        calls.push_back("detect " + std::to_string(s) + " " + std::to_string(p) + " " +
                        std::to_string(r));
        d.pRcvInfo = detectRecord ? &record : nullptr;
        return detectResult;
    }
    uint64_t ReadbackRcvBasicParam(uint32_t s, int p, int r, SRcvParamInfo& info) override {
        calls.push_back("read " + std::to_string(s) + " " + std::to_string(p) + " " +
                        std::to_string(r));
        offered = *info.pLength;
        if (readResult != RC_OK) return readResult;
        std::memcpy(info.pBuffer, image.data(), image.size());
        *info.pLength = uint32_t(image.size());
        return RC_OK;
    }
    uint64_t SendOrSaveLayout(SSetLayoutParam& p) override {
        layoutParam = p;
        layoutSent = true;
        return layoutResult;
    }
};

struct CManagedCardsFactory : CReceiverStoreFactory<CReceiverInfo> {
    CManagedCardsOP* op = nullptr;
    SOpObject<IReceiverOP, IReceiverUpgrade> CreateReceiverOP(IProcessorOP*, CDeviceInfo*,
                                                              CDeviceSetIO*) override {
        SOpObject<IReceiverOP, IReceiverUpgrade> o;
        o.op = op = new CManagedCardsOP;
        return o;
    }
};

struct ManagersWithCards : fenxtest::CProcessorFixture {
    std::unique_ptr<CManagedCardsFactory> factory;
    CManagedCardsOP* op = nullptr;
    void SetUp() override {
        fenxtest::CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        factory.reset(new CManagedCardsFactory);
        CDeviceManager* m = CDeviceManager::getInstance();
        m->SetDetectStrategy(enDetectNone);
        // A sender behind a link the fake never uses.
        fenxtest::ApplyOneSSender("127.0.45.9");
        op = factory->op;
        ASSERT_NE(op, nullptr);
        ASSERT_EQ(m->GetReceiverOP(), op);
    }
    void TearDown() override {
        CDeviceManager::getInstance()->ResetToDefaults();
        factory.reset();
        fenxtest::CProcessorFixture::TearDown();
    }
};

// The layout goes to the layout writer of the current set as one record:
// the held layout, no watcher, the caller's count and send-only flag, the
// reserved flag on and no real-time packs; the writer's code comes back.
TEST_F(ManagersWithCards, LayoutSentToTheCardsAsOneRecord) {
    IRcvLayoutManager* l = CDeviceManager::getInstance()->GetRcvLayoutManager();
    ASSERT_EQ(l->Init(10), RC_OK);
    for (const bool sendOnly : {true, false}) {
        op->layoutSent = false;
        op->layoutResult = sendOnly ? RC_OK : 0xE0831234u;
        EXPECT_EQ(l->SaveToDevice(3, sendOnly), op->layoutResult);
        ASSERT_TRUE(op->layoutSent);
        const SSetLayoutParam& p = op->layoutParam;
        EXPECT_EQ(p.pRcvLayout, static_cast<CRcvLayoutManager*>(l)->Layout());
        EXPECT_EQ(p.pWatcher, nullptr);
        EXPECT_EQ(p.bSendOnly, sendOnly);
        EXPECT_EQ(p.senderCount, 3);
        EXPECT_TRUE(p.bReserved);
        EXPECT_FALSE(p.bSendRealTimePacks);
    }
}

// Parameters read from a card: it must answer detection first, the image
// buffer offered holds 32768 bytes, and the image read is what the model
// then shows.
TEST_F(ManagersWithCards, ParametersReadFromACard) {
    IRcvParamManager* p = CDeviceManager::getInstance()->GetRcvParamManager();
    CHWParamRcvGeneral card;
    card.m_scanMode = 16;
    std::string image(card.GetFileLength(true), '\0');
    int len = int(image.size());
    ASSERT_EQ(card.SaveToBuffer(reinterpret_cast<uint8_t*>(&image[0]), len, true), RC_OK);
    image.resize(size_t(len));
    op->image = image;

    op->detectResult = RC_NO_REPLY;
    EXPECT_EQ(p->InitRcvParamByRead(1, 2, 3), 0xE0831221u);
    op->detectResult = RC_OK;
    op->detectRecord = false;
    EXPECT_EQ(p->InitRcvParamByRead(1, 2, 3), 0xE0831221u) << "an answer without a record";
    EXPECT_EQ(op->calls, std::vector<std::string>({"detect 1 2 3", "detect 1 2 3"}))
        << "no read after a failed detection";

    op->detectRecord = true;
    op->readResult = RC_NO_REPLY;
    EXPECT_EQ(p->InitRcvParamByRead(1, 2, 3), RC_NO_REPLY);
    EXPECT_NE(p->GetRcvParam_ScanCount(), 16) << "a failed read loads nothing";
    op->readResult = RC_OK;
    op->calls.clear();
    EXPECT_EQ(p->InitRcvParamByRead(1, 2, 3), RC_OK);
    EXPECT_EQ(op->calls, std::vector<std::string>({"detect 1 2 3", "read 1 2 3"}));
    EXPECT_EQ(op->offered, 32768u);
    EXPECT_EQ(p->GetRcvParam_ScanCount(), 16);
}

}  // namespace
