// The colour-brightness logic's gamut caches over the receiver fixture.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "ColorBrightLogic.h"
#include "IColorBrightLogic.h"
#include "Port.h"
#include "SenderLogic.h"
#include "Tile.h"
#include "TileSet.h"
#include "DemoReceiverData.h"
#include "DemoSenderData.h"
#include "HwReceiverParamDefine.h"
#include "ReceiverFixture.h"
#include "StubSOP.h"
#include "ProcessorVDefine.h"
#include "ResultCode.h"

using namespace devlogictest;

namespace {

struct CGamutOP : CRcvFakeOP {
    int calls = 0;
    uint64_t originalResult = 0;
    float redL = 100.0f;
    std::vector<float> primaries;  // nine values in place of the ones above
    std::vector<SEepromColorGamutCoef> written;
    std::vector<SEepromColorGamutCoefEx> sent;
    uint64_t WriteEepromColorGamutCoefEx(uint32_t, int, int, SEepromColorGamutCoefEx& c) override {
        ++calls;
        sent.push_back(c);
        return 0;
    }
    uint64_t ReadbackColourGamutOriginal(uint32_t, int, int, SColourGamutOriginal& r) override {
        ++calls;
        const float v[9] = {redL, 0.64f, 0.33f, 200.0f, 0.3f, 0.6f, 50.0f, 0.15f, 0.06f};
        std::memcpy(r.values, primaries.empty() ? v : primaries.data(), sizeof v);
        return originalResult;
    }
    uint8_t enableValue = 1;
    uint64_t enableResult = 0;
    uint64_t ReadEepromGamutAdjEnable(uint32_t, int, int, SEepromGamutAdjEnable& e) override {
        ++calls;
        e.value = enableValue;
        return enableResult;
    }
    uint64_t coefResult = 0;
    std::vector<int> coefReads;  // receiver of each coefficient read
    uint64_t ReadEepromColorGamutCoef(uint32_t, int, int rcv, SEepromColorGamutCoef& c) override {
        ++calls;
        coefReads.push_back(rcv);
        for (int i = 0; i < 9; ++i) c.coef[i] = float(i) / 10.0f;
        return coefResult;
    }
    std::vector<SColourGamutOriginal> originalsSent;
    uint64_t SendColourGamutOriginal(uint32_t, int, int, SColourGamutOriginal& r) override {
        ++calls;
        originalsSent.push_back(r);
        return 0;
    }
    std::vector<std::array<int, 4>> switches;  // {id, port, receiver, flag}
    uint64_t WriteEepromGamutAdjEnable(uint32_t id, int port, int rcv,
                                       SEepromGamutAdjEnable& e) override {
        ++calls;
        switches.push_back({int(id), port, rcv, int(e.value)});
        return 0;
    }
    std::vector<std::array<uint32_t, 4>> reloadArgs;  // {id, port, receiver, flags}
    uint64_t ReLoadLocalParam(uint32_t id, int port, int rcv, SLocalParamInfo& info) override {
        ++calls;
        reloadArgs.push_back({id, uint32_t(port), uint32_t(rcv), uint32_t(info.flags)});
        return 0;
    }
    uint64_t WriteEepromColorGamutCoef(uint32_t, int, int, SEepromColorGamutCoef& c) override {
        ++calls;
        written.push_back(c);
        return 0;
    }
};

float At(const SColourGamutOriginal& r, int i) {
    float f;
    std::memcpy(&f, &r.values[i], 4);
    return f;
}

class ColorBright : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderZ, 1, 4, 40);
        RSet().rop.rcv = &op;
        logic.SetSleep([](int) {});
    }
    void GamutCards(int n) {
        for (int k = 0; k < n; ++k) {
            auto* r = new SRcvCardRecord(Card(0, 0, k));
            r->featureFlags = 0x20;  // gamut support
            Rcv().AddReceiverInfo(r);
        }
    }
    CGamutOP op;
    CColorBrightLogic logic;
};

TEST_F(ColorBright, NoReceiverBeforeAnyDeviceAccess) {
    EXPECT_EQ(logic.ReadHWGamutCoeff(0, -1, -1, nullptr), 0xE0831221u);
    EXPECT_EQ(logic.ReadHWGamutOriginal(0, -1, -1, nullptr), 0xE0831221u);
    EXPECT_EQ(op.calls, 0);
}

TEST_F(ColorBright, CardWithoutOriginalsIsCachedNeutral) {
    GamutCards(1);
    op.originalResult = CColorBrightLogic::kRcNoOriginals;
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, -1, -1, nullptr), RC_OK);
    ASSERT_EQ(logic.GetGamutOriginalArr()->size(), 1);
    const SColourGamutOriginal& r = *logic.GetGamutOriginalArr()->at(0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(At(r, 3 * c), 1.0f);
        EXPECT_EQ(At(r, 3 * c + 1), 0.0f);
        EXPECT_EQ(At(r, 3 * c + 2), 0.0f);
    }
    EXPECT_EQ(At(r, 9), 3.0f);  // white luminance: the sum
}

TEST_F(ColorBright, OneRecordPerReceiverTheNewerLast) {
    GamutCards(2);
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, -1, -1, nullptr), RC_OK);
    ASSERT_EQ(logic.GetGamutOriginalArr()->size(), 2);
    op.redL = 120.0f;
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, 0, 0, nullptr), RC_OK);
    ASSERT_EQ(logic.GetGamutOriginalArr()->size(), 2);
    EXPECT_EQ(logic.GetGamutOriginalArr()->last(), logic.GetGamutOriginal(0, 0, 0));
    EXPECT_EQ(At(*logic.GetGamutOriginalArr()->last(), 0), 120.0f);
    ASSERT_EQ(logic.ReadHWGamutCoeff(0, 0, -1, nullptr), RC_OK);
    ASSERT_EQ(logic.ReadHWGamutCoeff(0, 0, 1, nullptr), RC_OK);
    float out[10] = {};
    ASSERT_TRUE(logic.GetCoeff(0, 0, 1, out));
    EXPECT_EQ(out[0], 0.0f);  // card entry 0 is caller entry 0
    EXPECT_EQ(out[4], 0.1f);  // card entry 1 is caller entry 4
    EXPECT_EQ(out[1], 0.3f);  // card entry 3 is caller entry 1
    EXPECT_EQ(out[9], 1.0f);
}

TEST_F(ColorBright, CoefficientsTravelInCardOrder) {
    // Caller entries 0, 4 and 8 are the diagonal; cards hold 0, 4, 8, 1, 2,
    // 3, 5, 6, 7. The fake card answers entry i as i / 10.
    GamutCards(1);
    ASSERT_EQ(logic.ReadHWGamutCoeff(0, 0, 0, nullptr), RC_OK);
    float out[10] = {};
    ASSERT_TRUE(logic.GetCoeff(0, 0, 0, out));
    const float callerFromCard[9] = {0.0f, 0.3f, 0.4f, 0.5f, 0.1f, 0.6f, 0.7f, 0.8f, 0.2f};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(out[i], callerFromCard[i]) << i;
    float values[10] = {0.9f, 0.01f, 0.02f, 0.03f, 0.8f, 0.05f, 0.06f, 0.07f, 0.7f, 0.0f};
    const float card[9] = {0.9f, 0.8f, 0.7f, 0.01f, 0.02f, 0.03f, 0.05f, 0.06f, 0.07f};
    ASSERT_TRUE(logic.SaveGamutCoefData(0, 0, 0, values));
    ASSERT_TRUE(logic.SendGamutCoef(0, 0, 0, values));  // switch 0: off
    values[9] = 0.001f;                                 // any value above 0: on
    ASSERT_TRUE(logic.SendGamutCoef(0, 0, 0, values));
    ASSERT_EQ(op.written.size(), 1u);
    ASSERT_EQ(op.sent.size(), 2u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(op.written[0].coef[i], card[i]) << i;
        EXPECT_EQ(op.sent[1].coef[i], card[i]) << i;
    }
    EXPECT_EQ(op.sent[0].bEnable, 0);
    EXPECT_EQ(op.sent[1].bEnable, 1);
}

TEST_F(ColorBright, Batches) {
    CLxy a, b;
    a.SetLxy(0, 100.0f, 0.64f, 0.33f);
    b.SetLxy(0, 100.0002f, 0.64f, 0.33f);
    EXPECT_FALSE(CColorBrightLogic::SameBatch(&a, &b));
    b.SetLxy(0, 100.00005f, 0.64f, 0.33f);
    EXPECT_TRUE(CColorBrightLogic::SameBatch(&a, &b));
    EXPECT_FALSE(CColorBrightLogic::SameBatch(&a, nullptr));
}

TEST_F(ColorBright, CoefficientsKeptWithinOneAndRefusedWithoutInterfaces) {
    GamutCards(1);
    ASSERT_EQ(logic.ReadHWGamutCoeff(0, 0, 0, nullptr), RC_OK);
    float values[9] = {1.0001f, 0, 0, 0, 1.0f, 0, 0, 0, -0.5f};
    ASSERT_TRUE(logic.SaveGamutCoefData(0, 0, 0, values));
    ASSERT_EQ(op.written.size(), 1u);
    EXPECT_EQ(op.written[0].coef[0], 1.0f);  // 1.0001 x 65535 would wrap
    EXPECT_EQ(op.written[0].coef[2], 0.0f);
    // Without the device interfaces nothing is written, and that is no success.
    rcvEngine.current = -1;
    CLxy lxy;
    EXPECT_FALSE(logic.SaveGamutCoefData(0, 0, 0, values));
    EXPECT_FALSE(logic.SendGamutCoef(0, 0, 0, values));
    EXPECT_FALSE(logic.SaveHWBrightRGB(0, 0, 0, &lxy));
    EXPECT_FALSE(logic.LoadRcvFlashBase(0, 0, 0));
    EXPECT_EQ(op.written.size(), 1u);
}

// A demo card has gamut data once the cards' soft-edge and colour data are
// built; a card added since reads and takes none (0x80000008), while
// switching the adjustment where no card has data is no failure.
TEST_F(ColorBright, DemoGamutRecords) {
    GetProjectData()->SetDemoModeEnable(true);
    GetProjectData()->SetDemoSenderType(16);
    g_pSenderLogic->InitDemoData();
    CDemoReceiverData& demo = *g_pDemoReceiverData;
    demo.RemovePortRcvs(0, 0);
    demo.AddReceiverInfo(0, 0, QRect(0, 0, 64, 32));
    SColourGamutOriginal rec;
    const uint32_t id = 0;
    std::memcpy(rec.head, &id, 4);  // sender 0, port 0, receiver 0
    SColourGamutCoef coef;
    SEepromColorGamutCoefEx ex;
    ex.coef[3] = 0.25f;
    CLxy lxy;
    lxy.SetLxy(0, 90.0f, 0.6f, 0.3f);
    EXPECT_EQ(demo.ColourGamutGetOriginal(rec), RC_GENERAL_FAILURE);
    EXPECT_EQ(demo.ColourGamutGetCoefAndEnable(0, 0, 0, coef), RC_GENERAL_FAILURE);
    EXPECT_EQ(demo.ColourGamutSetCoef(0, 0, 0, ex), RC_GENERAL_FAILURE);
    EXPECT_EQ(demo.ColourGamutSetOriginal(rec), RC_GENERAL_FAILURE);
    EXPECT_FALSE(logic.SaveHWBrightRGB(0, 0, 0, &lxy));
    EXPECT_EQ(demo.ColourGamutSetEnable(0, 0, -1, true), RC_OK);
    EXPECT_EQ(demo.ColourGamutSetEnable(3, -1, -1, true), RC_OK);

    demo.SetBlendlineColorBright();
    ASSERT_EQ(demo.ColourGamutGetOriginal(rec), RC_OK);
    EXPECT_EQ(At(rec, 0), 244.0f);
    ASSERT_TRUE(logic.SaveHWBrightRGB(0, 0, 0, &lxy));  // into the demo card
    ASSERT_EQ(demo.ColourGamutGetOriginal(rec), RC_OK);
    EXPECT_EQ(At(rec, 0), 90.0f);
    EXPECT_EQ(At(rec, 1), 0.6f);
    ASSERT_EQ(demo.ColourGamutGetCoefAndEnable(0, 0, 0, coef), RC_OK);
    EXPECT_EQ(coef.coef[0], 1.0f);  // the identity until set
    EXPECT_EQ(coef.enabled, 1);
    ASSERT_EQ(demo.ColourGamutSetCoef(0, 0, 0, ex), RC_OK);
    ASSERT_EQ(demo.ColourGamutSetEnable(0, 0, 0, false), RC_OK);
    ASSERT_EQ(demo.ColourGamutGetCoefAndEnable(0, 0, 0, coef), RC_OK);
    EXPECT_EQ(coef.coef[3], 0.25f);
    EXPECT_EQ(coef.enabled, 0);
    EXPECT_EQ(demo.ColourGamutGetCoefAndEnable(0, 0, 7, coef), RC_GENERAL_FAILURE);
    EXPECT_EQ(op.calls, 0);  // nothing went to the engine
    GetProjectData()->SetDemoModeEnable(false);
}

TEST(ColorBrightInterface, SlotOrder) {
    using I = IColorBrightLogic;
    EXPECT_EQ(Slot(&I::GetDefaultValue), 0u);
    EXPECT_EQ(Slot(&I::SetColorGamutAdjEnable), 2u);
    EXPECT_EQ(Slot(&I::GetAllRecvEnableAdjStaus), 4u);
    EXPECT_EQ(Slot(&I::LoadRcvFlashBase), 9u);
    EXPECT_EQ(Slot(&I::GetGamutOriginalArr), 12u);
    EXPECT_EQ(Slot(&I::Release), 15u);
    EXPECT_EQ(Slot(&I::IsSameBatch), 20u);
    EXPECT_EQ(Slot(&I::SelectAllRecv), 23u);
}

struct CTestModeZOP : CRecordingZOP {
    std::vector<SZTestModeParam> sent;
    uint32_t SetTestMode(unsigned int*, int count, SZTestModeParam& p) override {
        if (count == 1) sent.push_back(p);
        return 0;
    }
};

TEST_F(ColorBright, GamutTestPatternsOnAZSender) {
    CTestModeZOP zop;
    RSet().rop.prc.zop = &zop;
    // Magenta as the custom colour: 255, 0, 255, kept in the record.
    ASSERT_EQ(logic.SetGamutTestMode(0, 15, 6), RC_OK);
    ASSERT_EQ(zop.sent.size(), 1u);
    EXPECT_EQ(zop.sent[0].mode, 15);
    EXPECT_EQ(zop.sent[0].values[0], 255);
    EXPECT_EQ(zop.sent[0].values[1], 0);
    EXPECT_EQ(zop.sent[0].values[2], 255);
    EXPECT_EQ(zop.sent[0].tail, 1);
    // White (colour 4): no colour sent, the stored one untouched.
    ASSERT_EQ(logic.SetGamutTestMode(0, 4, 4), RC_OK);
    ASSERT_EQ(zop.sent.size(), 2u);
    EXPECT_EQ(zop.sent[1].values[0], 0);
    EXPECT_EQ(zop.sent[1].values[2], 0);
    EXPECT_EQ(g_pSenderLogic->GetTestmode(0), 4);
    SHwCustomerRGB rgb{};
    ASSERT_TRUE(g_pSenderLogic->GetCustomTestRGB(0, rgb));
    EXPECT_EQ(rgb.red, 255u);
    EXPECT_EQ(rgb.green, 0u);
    EXPECT_EQ(rgb.blue, 255u);
    // A sender the set does not hold.
    EXPECT_EQ(logic.SetGamutTestMode(3, 1, 0), 0xE0831222u);
}

// Records at each send whether the caller holds a set use or the lock: a
// search on another thread frees the set only when neither is held.
struct CUseRecordingZOP : CRecordingZOP {
    CFakeDeviceManager* engine = nullptr;
    std::vector<bool> guarded;
    void Note() { guarded.push_back(engine->setUses > 0 || engine->depth > 0); }
    uint32_t SetTestMode(unsigned int*, int, SZTestModeParam&) override {
        Note();
        return 0;
    }
    uint32_t SetAfterCaliScreenColorBright(unsigned int*, int,
                                           SZAfterCaliScreenColorBright&) override {
        Note();
        return 0;
    }
};

TEST_F(ColorBright, RequestsSendThroughTheSetInsideASetUse) {
    CUseRecordingZOP zop;
    zop.engine = &rcvEngine;
    RSet().rop.prc.zop = &zop;
    float colours[12] = {1, 0.5f, 0.5f, 1, 0.5f, 0.5f, 1, 0.5f, 0.5f, 1, 0.3f, 0.3f};
    const struct {
        const char* what;
        std::function<uint32_t()> request;
    } cases[] = {
        {"test pattern", [&] { return logic.SetGamutTestMode(0, 15, 6); }},
        {"measured colours",
         [&] { return g_pSenderLogic->SetSrcBrightAndColor(0, colours, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zop.guarded.clear();
        c.request();
        ASSERT_EQ(zop.guarded.size(), 1u);
        EXPECT_TRUE(zop.guarded[0]) << "sent with neither a set use nor the lock";
        EXPECT_EQ(rcvEngine.setUses, 0) << "every use ended";
    }
}

TEST_F(ColorBright, GamutSwitchAndNeutralCoefficients) {
    GamutCards(2);
    // Checked in order: the sender, the port, the card.
    EXPECT_EQ(logic.SetColorGamutAdjEnable(5, 0, 0, true), 0xE0831222u);
    EXPECT_EQ(logic.SetColorGamutAdjEnable(0, 4, 0, true), 0xE0831222u);
    EXPECT_EQ(logic.SetColorGamutAdjEnable(0, 0, 2, true), 0xE0831221u);
    EXPECT_EQ(logic.SetGamutCoefZero(0, 0, 2), 0xE0831221u);
    EXPECT_EQ(op.calls, 0);
    // The identity matrix in card order: 1, 1, 1, then zeros.
    ASSERT_EQ(logic.SetGamutCoefZero(0, 0, 1), RC_OK);
    ASSERT_EQ(op.written.size(), 1u);
    const float identity[9] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(op.written[0].coef[i], identity[i]) << i;
    // Demo mode: nothing reaches the card.
    GetProjectData()->SetDemoModeEnable(true);
    logic.SetGamutCoefZero(0, 0, 1);
    EXPECT_EQ(op.written.size(), 1u);
    GetProjectData()->SetDemoModeEnable(false);
}

TEST_F(ColorBright, SwitchesAndBatchesOfTheSelectedCards) {
    GamutCards(2);
    Cabinets(0, 0, 2, 64, 32);
    CTileSet* set = GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
    for (int k = 0; k < 2; ++k) set->GetTile(k)->SetSelected(true, enColorBrightDlg, -1);
    GetRuntimeData()->SetSenderSelected(enColorBrightDlg, 0);
    EXPECT_TRUE(logic.HasTileSelected());
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, -1, -1, nullptr), RC_OK);
    ASSERT_EQ(logic.ReadHWGamutCoeff(0, -1, -1, nullptr), RC_OK);
    bool on = false, off = false, unsupported = true;
    EXPECT_TRUE(logic.GetSelectedRecvEnableAdjStaus(on, off, unsupported));
    EXPECT_TRUE(on);  // the cards answered the switch on
    EXPECT_FALSE(off);
    EXPECT_FALSE(unsupported);
    EXPECT_TRUE(logic.AllSelectedInOneBatch());
    EXPECT_TRUE(logic.AllRecvInOneBatch());
    // Card 1 read again with red 0.0002 brighter: two batches.
    op.redL = 100.0002f;
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, 0, 1, nullptr), RC_OK);
    EXPECT_FALSE(logic.AllSelectedInOneBatch());
    EXPECT_FALSE(logic.AllRecvInOneBatch());
    // Nothing selected on the page.
    GetRuntimeData()->SetAllDisselected(enColorBrightDlg);
    EXPECT_FALSE(logic.HasTileSelected());
}

// Release gives each online sender its own test pattern back: a plain one
// sent again as it stands, the custom colour (15) with its stored colour.
TEST_F(ColorBright, ReleaseSendsTheSendersTestPatternsAgain) {
    CTestModeZOP zop;
    RSet().rop.prc.zop = &zop;
    SNewSenderCardInfo* z = g_pSenderLogic->GetNewSenderInfoById(0);
    ASSERT_NE(z, nullptr);
    struct Case {
        int mode;
        uint16_t rgb[3];
        int sentMode;
        uint16_t sentRgb[3];
    } const cases[] = {
        {3, {10, 20, 30}, 3, {10, 20, 30}},  // blue, the colour travels as it is kept
        {0, {0, 0, 0}, 0, {0, 0, 0}},        // off
        {15, {40, 50, 60}, 15, {40, 50, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        z->testMode = uint8_t(c.mode);
        std::copy(c.rgb, c.rgb + 3, z->customTestRGB);
        zop.sent.clear();
        logic.Release();
        ASSERT_EQ(zop.sent.size(), 1u);
        EXPECT_EQ(zop.sent[0].mode, c.sentMode);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(zop.sent[0].values[i], c.sentRgb[i]) << i;
    }
    // An offline sender gets nothing.
    RSet().prc.z.records.clear();
    Store().CopySenderDataFromHw();
    ASSERT_FALSE(g_pSenderLogic->IsSenderOnline(0));
    zop.sent.clear();
    logic.Release();
    EXPECT_TRUE(zop.sent.empty());
}

// Cards 0 and 2 of port 0 support gamut, card 1 does not.
void MixedCards(CReceiverData& rcv) {
    for (int k = 0; k < 3; ++k) {
        auto* r = new SRcvCardRecord(Card(0, 0, k));
        r->featureFlags = k == 1 ? 0 : 0x20;
        rcv.AddReceiverInfo(r);
    }
}

// The white of a card is worked from its primaries: red (100, 0.64, 0.33),
// green (200, 0.3, 0.6), blue (50, 0.15, 0.06) give L 350 and the summed
// tristimulus values x 0.28505, y 0.23814, kept as 0.285 and 0.238. The bar
// moves over every card of the port, also those the filter or the support
// test leave out: from 10 to 40 in steps of 30 / 3.
TEST_F(ColorBright, OriginalsReadWithTheirWhiteAndTheBarMoving) {
    MixedCards(Rcv());
    CFakeBar bar;
    bar.watcher.rangeBegin = 10;
    bar.watcher.rangeEnd = 40;
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, -1, -1, &bar), RC_OK);
    EXPECT_EQ(bar.values, (std::vector<int>{20, 30, 40}));
    EXPECT_EQ(op.calls, 2);  // the card without gamut support is not asked
    ASSERT_EQ(logic.GetGamutOriginalArr()->size(), 2);
    EXPECT_EQ(logic.GetGamutOriginal(0, 0, 1), nullptr);
    const SColourGamutOriginal* r = logic.GetGamutOriginal(0, 0, 2);
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(At(*r, 9), 350.0f);
    EXPECT_FLOAT_EQ(At(*r, 10), 0.285f);
    EXPECT_FLOAT_EQ(At(*r, 11), 0.238f);
    CLxy lxy;
    ASSERT_TRUE(logic.GetBrightRGB(0, 0, 2, &lxy));
    EXPECT_FLOAT_EQ(lxy.GetLxy(3).m_coord.y(), 0.238f);
    EXPECT_FLOAT_EQ(lxy.GetLxy(1).m_lumi, 200.0f);

    // One card asked: the bar still counts the three.
    bar.values.clear();
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, 0, 2, &bar), RC_OK);
    EXPECT_EQ(bar.values, (std::vector<int>{20, 30, 40}));
    EXPECT_EQ(op.calls, 3);

    // A card that refuses is dropped; the read still succeeds.
    logic.Release();
    op.originalResult = 0xE0831005u;
    EXPECT_EQ(logic.ReadHWGamutOriginal(0, -1, -1, nullptr), RC_OK);
    EXPECT_TRUE(logic.GetGamutOriginalArr()->isEmpty());
    // Without the device interfaces nothing is read.
    rcvEngine.current = -1;
    EXPECT_EQ(logic.ReadHWGamutOriginal(0, -1, -1, nullptr), 0xE0830001u);
    EXPECT_EQ(logic.ReadHWGamutCoeff(0, -1, -1, nullptr), 0xE0830001u);
}

// Coefficients are read without a support test, 100 ms apart; the switch's
// own answer is not looked at, a refused coefficient read drops the card.
TEST_F(ColorBright, CoefficientReadsAndTheirPauses) {
    MixedCards(Rcv());
    std::vector<int> sleeps;
    logic.SetSleep([&](int ms) { sleeps.push_back(ms); });
    op.enableValue = 0;
    op.enableResult = 0xE0831005u;
    ASSERT_EQ(logic.ReadHWGamutCoeff(0, 0, -1, nullptr), RC_OK);
    EXPECT_EQ(op.coefReads, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sleeps, (std::vector<int>{100, 100, 100}));
    float out[10] = {};
    ASSERT_TRUE(logic.GetCoeff(0, 0, 1, out));
    EXPECT_EQ(out[9], 0.0f);
    op.coefResult = 0xE0831005u;
    op.enableValue = 1;
    sleeps.clear();
    ASSERT_EQ(logic.ReadHWGamutCoeff(0, 0, 1, nullptr), RC_OK);
    EXPECT_TRUE(sleeps.empty());
    ASSERT_TRUE(logic.GetCoeff(0, 0, 1, out));  // the older record stays
    EXPECT_EQ(out[9], 0.0f);

    // A coefficient write pauses 20 ms and leaves the cached switch as read.
    float values[10] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
    ASSERT_TRUE(logic.SendGamutCoef(0, 0, 1, values));
    EXPECT_EQ(sleeps, (std::vector<int>{20}));
    ASSERT_TRUE(logic.GetCoeff(0, 0, 1, out));
    EXPECT_EQ(out[9], 0.0f);
}

// Losing every detected sender in the middle of a read empties both caches.
TEST_F(ColorBright, ReadAbortsWhenNoSenderIsLeft) {
    GamutCards(2);
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, -1, -1, nullptr), RC_OK);
    ASSERT_EQ(logic.ReadHWGamutCoeff(0, -1, -1, nullptr), RC_OK);
    RSet().prc.z.records.clear();
    Store().CopySenderDataFromHw();
    ASSERT_EQ(g_pSenderLogic->GetSenderCount(), 0);
    const int calls = op.calls;
    EXPECT_EQ(logic.ReadHWGamutCoeff(0, -1, -1, nullptr), 0x80000008u);
    EXPECT_EQ(logic.GetGamutOriginalArr()->size(), 2);  // the coefficient read keeps them
    EXPECT_EQ(logic.ReadHWGamutOriginal(0, -1, -1, nullptr), 0x80000008u);
    EXPECT_TRUE(logic.GetGamutOriginalArr()->isEmpty());
    EXPECT_EQ(logic.GetGamutCoeff(0, 0, 0), nullptr);
    EXPECT_EQ(op.calls, calls);
}

// The switch goes to the card as a flag; the cached one stays as read.
TEST_F(ColorBright, GamutSwitchWrittenAndCacheKept) {
    GamutCards(2);
    ASSERT_EQ(logic.ReadHWGamutCoeff(0, 0, 1, nullptr), RC_OK);
    ASSERT_EQ(logic.SetColorGamutAdjEnable(0, 0, 1, false), RC_OK);
    ASSERT_EQ(logic.SetColorGamutAdjEnable(0, 0, 0, true), RC_OK);
    ASSERT_EQ(op.switches.size(), 2u);
    EXPECT_EQ(op.switches[0], (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(op.switches[1], (std::array<int, 4>{0, 0, 0, 1}));
    float out[10] = {};
    ASSERT_TRUE(logic.GetCoeff(0, 0, 1, out));
    EXPECT_EQ(out[9], 1.0f);
    // The checks come before the interfaces: a set without receiver operations.
    RSet().rop.rcv = nullptr;
    EXPECT_EQ(logic.SetColorGamutAdjEnable(0, 0, 5, true), 0xE0831221u);
    EXPECT_EQ(logic.SetColorGamutAdjEnable(0, 0, 1, true), 0xE0830001u);
    EXPECT_EQ(logic.SetGamutCoefZero(0, 0, 5), 0xE0830001u);
    EXPECT_EQ(op.switches.size(), 2u);
}

// A reload with -1 everywhere addresses all: all-ones ID, port and receiver.
TEST_F(ColorBright, ReloadOfEveryCard) {
    std::vector<int> sleeps;
    logic.SetSleep([&](int ms) { sleeps.push_back(ms); });
    ASSERT_TRUE(logic.LoadRcvFlashBase(-1, -1, -1));
    ASSERT_TRUE(logic.LoadRcvFlashBase(0, 2, 7));
    ASSERT_EQ(op.reloadArgs.size(), 2u);
    EXPECT_EQ(op.reloadArgs[0], (std::array<uint32_t, 4>{0xFFFFFFFFu, 0xFF, 0xFFFF, 1}));
    EXPECT_EQ(op.reloadArgs[1], (std::array<uint32_t, 4>{0, 2, 7, 1}));
    EXPECT_EQ(sleeps, (std::vector<int>{400, 20, 400, 20}));
    GetProjectData()->SetDemoModeEnable(true);
    EXPECT_TRUE(logic.LoadRcvFlashBase(0, 0, 0));
    EXPECT_EQ(op.reloadArgs.size(), 2u);  // demo mode: nothing sent
    GetProjectData()->SetDemoModeEnable(false);
}

TEST_F(ColorBright, DefaultSets) {
    EXPECT_EQ(logic.GetDefaultValue(4), nullptr);
    EXPECT_EQ(logic.GetDefaultValue(-1), nullptr);
    for (int i = 0; i < 4; ++i) {
        CLxy* d = logic.GetDefaultValue(i);
        ASSERT_NE(d, nullptr);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(d->GetLxy(c).m_lumi, 0.0f) << i << c;
            EXPECT_EQ(d->GetLxy(c).m_coord.x(), 0.0f) << i << c;
            EXPECT_EQ(d->GetLxy(c).m_coord.y(), 0.0f) << i << c;
        }
    }
    EXPECT_NE(logic.GetDefaultValue(0), logic.GetDefaultValue(3));
}

// Writing originals refreshes the cached record with all four colours.
TEST_F(ColorBright, OriginalsWrittenIntoTheCache) {
    GamutCards(1);
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, 0, 0, nullptr), RC_OK);
    CLxy lxy;
    const float given[12] = {90.0f, 0.61f,  0.31f, 210.0f, 0.29f, 0.61f,
                             45.0f, 0.155f, 0.07f, 400.0f, 0.3f,  0.32f};
    for (int c = 0; c < 4; ++c)
        ASSERT_EQ(lxy.SetLxy(c, given[3 * c], given[3 * c + 1], given[3 * c + 2]), RC_OK);
    ASSERT_TRUE(logic.SaveHWBrightRGB(0, 0, 0, &lxy));
    const SColourGamutOriginal* r = logic.GetGamutOriginal(0, 0, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(op.originalsSent.size(), 1u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(At(*r, i), given[i]) << i;
        EXPECT_EQ(At(op.originalsSent[0], i), given[i]) << i;
    }
}

// The batch of the selected card is selected on the whole page, the others
// left as they are; the status over all cards sees both switches.
TEST_F(ColorBright, SameBatchAndAllCardsSelected) {
    GamutCards(3);
    Cabinets(0, 0, 3, 64, 32);
    CTileSet* set = GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
    GetRuntimeData()->SetSenderSelected(enColorBrightDlg, 0);
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, -1, -1, nullptr), RC_OK);
    op.redL = 101.0f;  // card 2 of another batch
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, 0, 2, nullptr), RC_OK);
    ASSERT_EQ(logic.ReadHWGamutCoeff(0, -1, -1, nullptr), RC_OK);
    set->GetTile(1)->SetSelected(true, enColorBrightDlg, -1);
    ASSERT_TRUE(logic.SelectSameBatch());
    EXPECT_TRUE(set->GetTile(0)->IsSelected(enColorBrightDlg));
    EXPECT_TRUE(set->GetTile(1)->IsSelected(enColorBrightDlg));
    EXPECT_FALSE(set->GetTile(2)->IsSelected(enColorBrightDlg));

    bool on = false, off = true;
    EXPECT_TRUE(logic.GetAllRecvEnableAdjStaus(on, off));
    EXPECT_TRUE(on);
    EXPECT_FALSE(off);
    op.enableValue = 0;
    ASSERT_EQ(logic.ReadHWGamutCoeff(0, 0, 2, nullptr), RC_OK);
    EXPECT_TRUE(logic.GetAllRecvEnableAdjStaus(on, off));
    EXPECT_TRUE(on);
    EXPECT_TRUE(off);

    // Selecting all needs the screen information first.
    GetRuntimeData()->SetAllDisselected(enColorBrightDlg);
    GetRuntimeData()->SetSenderSelected(enColorBrightDlg, 0);
    GetRuntimeData()->SetGotScreenInfo(false);
    EXPECT_FALSE(logic.SelectAllRecv());
    EXPECT_FALSE(set->GetTile(2)->IsSelected(enColorBrightDlg));
    GetRuntimeData()->SetGotScreenInfo(true);
    EXPECT_TRUE(logic.SelectAllRecv());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(set->GetTile(k)->IsSelected(enColorBrightDlg)) << k;
}

// A card without originals reads back as cached: luminance 1 and no
// chromaticity, white the sum 3, whatever the colour set held before.
TEST_F(ColorBright, NeutralCardReadBackAsCached) {
    GamutCards(1);
    op.originalResult = CColorBrightLogic::kRcNoOriginals;
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, 0, 0, nullptr), RC_OK);
    CLxy lxy;
    ASSERT_EQ(lxy.SetLxy(0, 50.0f, 0.6f, 0.3f), RC_OK);
    ASSERT_TRUE(logic.GetBrightRGB(0, 0, 0, &lxy));
    const float expected[4][3] = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(lxy.GetLxy(c).m_lumi, expected[c][0]) << c;
        EXPECT_EQ(lxy.GetLxy(c).m_coord.x(), expected[c][1]) << c;
        EXPECT_EQ(lxy.GetLxy(c).m_coord.y(), expected[c][2]) << c;
    }
}

// Nothing selected: the reference stays all zero and no card joins it, also
// cards holding the primaries a fresh colour set starts with.
TEST_F(ColorBright, SameBatchWithoutASelectedCardSelectsNothing) {
    GamutCards(2);
    Cabinets(0, 0, 2, 64, 32);
    CTileSet* set = GetProjectData()->GetSender(0)->GetPort(0)->m_portProject.GetTileSet();
    GetRuntimeData()->SetSenderSelected(enColorBrightDlg, 0);
    const CLxy fresh;
    for (int c = 0; c < 3; ++c) {
        op.primaries.push_back(fresh.GetLxy(c).m_lumi);
        op.primaries.push_back(fresh.GetLxy(c).m_coord.x());
        op.primaries.push_back(fresh.GetLxy(c).m_coord.y());
    }
    ASSERT_EQ(logic.ReadHWGamutOriginal(0, -1, -1, nullptr), RC_OK);
    ASSERT_TRUE(logic.SelectSameBatch());
    EXPECT_FALSE(set->GetTile(0)->IsSelected(enColorBrightDlg));
    EXPECT_FALSE(set->GetTile(1)->IsSelected(enColorBrightDlg));
    // With card 1 selected its batch, card 0 too, is selected.
    set->GetTile(1)->SetSelected(true, enColorBrightDlg, -1);
    ASSERT_TRUE(logic.SelectSameBatch());
    EXPECT_TRUE(set->GetTile(0)->IsSelected(enColorBrightDlg));
}

// An S-family sender gets the pattern with the colour field all ones, then
// a pause of 1 ms.
struct CTestModeSOP : CStubSOP {
    std::vector<std::pair<unsigned, SSTestModeParam>> sent;
    uint32_t SetTestMode(unsigned int id, SSTestModeParam& p) override {
        sent.emplace_back(id, p);
        return 0xE0830777u;
    }
};

class ColorBrightS : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderS, 2, 2, 1);
        RSet().rop.prc.sop = &sop;
    }
    CTestModeSOP sop;
    CColorBrightLogic logic;
};

TEST_F(ColorBrightS, GamutTestPatternOnAnSSender) {
    ASSERT_TRUE(g_pSenderLogic->IsSenderS());
    std::vector<int> sleeps;
    logic.SetSleep([&](int ms) { sleeps.push_back(ms); });
    EXPECT_EQ(logic.SetGamutTestMode(1, 15, 6), 0xE0830777u);  // the send's answer
    ASSERT_EQ(sop.sent.size(), 1u);
    EXPECT_EQ(sop.sent[0].first, 1u);
    EXPECT_EQ(sop.sent[0].second.mode, 15);
    EXPECT_EQ(sop.sent[0].second.value, 0xFFFFFFFFu);
    EXPECT_EQ(sleeps, (std::vector<int>{1}));
}

// The screen group's test requests of a video processor, recorded.
struct CTestModeVOP : IProcessorVOP {
    std::vector<std::array<int, 5>> sent;  // {kind 0 pattern / 1 colour, id, group, a, b}
    uint32_t result = 0;
    uint32_t SetScreenTestMode(unsigned int id, SVSetScreenTestMode& p) override {
        sent.push_back({0, int(id), p.groupIndex, p.testMode, p.testValue});
        return result;
    }
    uint32_t SetScreenTestModeRGB(unsigned int id, SVSetScreenTestModeRGB& p) override {
        sent.push_back({1, int(id), p.groupIndex, p.red << 16 | p.green << 8 | p.blue, 0});
        return result;
    }
};

class ColorBrightV : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        RSet().prc.prcClass = enProcessorV;
        RSet().prc.count = 1;
        // The current screen group 2 sits in the record's first block.
        SProcessorVInfo r = VRecord(0, 0x20003);
        r.curGroupIndex = 2;
        r.groups[0].groupIndex = 2;
        r.groups[0].customTestRGB[0] = 9;
        RSet().prc.v.records.push_back(r);
        RSet().rop.prc.vopOverride = &vop;
        AddProjectSenders(1, 4);
        GetProjectData()->GetSender(0)->SetIndex(0);
        GetProjectData()->GetSender(0)->SetDeviceClass(4);
        ASSERT_EQ(Store().CopySenderDataFromHw(), 0u);
        logic.SetSleep([](int) {});
    }
    const SScreenGroupVInfo& Group() { return *Store().GetProcessorVinfoById(0)->CurGroup(); }
    CTestModeVOP vop;
    CColorBrightLogic logic;
};

// On a processor the pattern goes to its current screen group, the custom
// colour after it; the group keeps both, and the answers are not reported.
TEST_F(ColorBrightV, GamutTestPatternsGoToTheCurrentScreenGroup) {
    using Sent = std::vector<std::array<int, 5>>;
    struct Case {
        int mode, colour;
        Sent sent;
        int storedMode;
        uint32_t storedRgb[3];
    } const cases[] = {
        // Yellow as the custom colour: 255, 255, 0.
        {15, 7, {{0, 0, 2, 15, 1}, {1, 0, 2, 0xFFFF00, 0}}, 15, {255, 255, 0}},
        // Green: the pattern alone, the stored colour untouched.
        {2, 4, {{0, 0, 2, 2, 1}}, 2, {255, 255, 0}},
        // Cyan on a plain pattern: nothing but the pattern is sent, the colour kept.
        {1, 5, {{0, 0, 2, 1, 1}}, 1, {0, 255, 255}},
        // Past 15 nothing is sent; the pattern is still kept.
        {16, 0, {}, 16, {0, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " colour " << c.colour);
        vop.sent.clear();
        vop.result = 0xE0830999u;  // a refusing processor
        EXPECT_EQ(logic.SetGamutTestMode(0, c.mode, c.colour), RC_OK);
        EXPECT_EQ(vop.sent, c.sent);
        EXPECT_EQ(Group().testMode, c.storedMode);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Group().customTestRGB[i], c.storedRgb[i]) << i;
    }
    EXPECT_EQ(g_pSenderLogic->GetTestmode(0), 16);
}

}  // namespace

namespace {

// In demo mode the demo processor's current group keeps the pattern and its
// colour; nothing goes to the engine.
TEST_F(ColorBrightV, DemoProcessorKeepsTheGamutPattern) {
    GetProjectData()->SetDemoModeEnable(true);
    GetProjectData()->SetDemoSenderType(0x20002);
    g_pSenderLogic->InitDemoData();
    ASSERT_TRUE(g_pSenderLogic->IsProcessorV());
    ASSERT_NE(g_pDemoSenderData->GetVerSenderInfo(), nullptr);
    vop.sent.clear();
    EXPECT_EQ(logic.SetGamutTestMode(0, 15, 5), RC_OK);
    EXPECT_TRUE(vop.sent.empty());
    const SScreenGroupVInfo* g = g_pDemoSenderData->GetVerSenderInfo()->CurGroup();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->testMode, 15);
    EXPECT_EQ(g->customTestRGB[0], 0u);
    EXPECT_EQ(g->customTestRGB[1], 255u);
    EXPECT_EQ(g->customTestRGB[2], 255u);
    EXPECT_EQ(g_pSenderLogic->GetTestmode(0), 15);
    GetProjectData()->SetDemoModeEnable(false);
}

}  // namespace

namespace {

// Z senders whose test-pattern sends fail for one device ID.
struct CRefusingTestModeZOP : CRecordingZOP {
    std::vector<unsigned> ids;
    unsigned refused = 99;
    uint32_t SetTestMode(unsigned int* id, int count, SZTestModeParam&) override {
        for (int k = 0; k < count; ++k) ids.push_back(id[k]);
        return count == 1 && id[0] == refused ? 0xE0830999u : 0u;
    }
};

class SeveralTestPatterns : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderZ, 3, 4, 40);
        RSet().rop.prc.zop = &zop;
    }
    CRefusingTestModeZOP zop;
};

// A sender that refuses its pattern in the middle of a selection leaves the
// others showing it: each sender is sent its own, the failure is reported,
// and the senders that took the pattern read it back.
TEST_F(SeveralTestPatterns, ARefusalInTheMiddleKeepsTheOthers) {
    zop.refused = 1;
    EXPECT_EQ(g_pSenderLogic->SetTestMode(nullptr, -1, 3, false), 0xE0830999u);
    EXPECT_EQ(zop.ids, (std::vector<unsigned>{0, 1, 2}));
    EXPECT_EQ(g_pSenderLogic->GetTestmode(0), 3);
    EXPECT_EQ(g_pSenderLogic->GetTestmode(1), 0) << "the refusing one keeps its own";
    EXPECT_EQ(g_pSenderLogic->GetTestmode(2), 3);
    // All taken: success, and the project follows.
    zop.refused = 99;
    zop.ids.clear();
    EXPECT_EQ(g_pSenderLogic->SetTestMode(nullptr, -1, 4, false), RC_OK);
    EXPECT_EQ(zop.ids, (std::vector<unsigned>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_pSenderLogic->GetTestmode(i), 4) << i;
        EXPECT_EQ(GetProjectData()->GetSender(i)->GetCurTestModel(), 4) << i;
    }
}

}  // namespace

namespace {

// S senders whose colour-temperature sends fail for one device ID.
struct CRefusingColourTempSOP : CStubSOP {
    std::vector<unsigned> ids;
    unsigned refused = 99;
    uint32_t SetColorTemperature(unsigned int* id, int count, SSColorTemperature&) override {
        for (int k = 0; k < count; ++k) ids.push_back(id[k]);
        return count == 1 && id[0] == refused ? 0xE0830998u : 0u;
    }
};

class SeveralColourTemperatures : public CReceiverFixture {
public:
    void SetUp() override {
        CReceiverFixture::SetUp();
        Senders(enSenderS, 3, 2, 1);
        RSet().rop.prc.sop = &sop;
    }
    CRefusingColourTempSOP sop;
};

// An S sender that refuses its colour in the middle of a selection: the
// senders after it still get theirs, each keeps what it took, the refusal
// is the answer and the project keeps its colour.
TEST_F(SeveralColourTemperatures, ARefusalInTheMiddleKeepsTheOthers) {
    sop.refused = 1;
    const QColor before = GetProjectData()->GetSender(0)->GetCurColorRGB();
    EXPECT_EQ(g_pSenderLogic->SetColorTempRGB(nullptr, -1, 0, QColor(10, 20, 30), false, false),
              0xE0830998u);
    EXPECT_EQ(sop.ids, (std::vector<unsigned>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) {
        SHwColorTemp t;
        ASSERT_TRUE(g_pSenderLogic->GetSenderColorTemp(i, t)) << i;
        const bool took = i != 1;
        EXPECT_EQ(t.gainR == 10 && t.gainG == 20 && t.gainB == 30, took) << i;
        EXPECT_EQ(GetProjectData()->GetSender(i)->GetCurColorRGB(), before) << i;
    }
    // All taken: success, and the project follows.
    sop.refused = 99;
    sop.ids.clear();
    EXPECT_EQ(g_pSenderLogic->SetColorTempRGB(nullptr, -1, 0, QColor(40, 50, 60), false, false),
              RC_OK);
    EXPECT_EQ(sop.ids, (std::vector<unsigned>{0, 1, 2}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GetProjectData()->GetSender(i)->GetCurColorRGB(), QColor(40, 50, 60)) << i;
}

}  // namespace
