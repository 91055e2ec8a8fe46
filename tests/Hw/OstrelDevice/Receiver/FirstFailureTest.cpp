// Operations that send several packets and go on after a failed one report
// the first failure, not the last send's code (nor success).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "DeviceSetIO.h"
#include "EngineFixture.h"
#include "HWParamRcvGeneral.h"
#include "HWParamReceiver.h"
#include "HwReceiverParamDefine.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

// A set IO whose sends answer the scripted codes in turn (0 once they run
// out) and keep what was sent.
class CScriptIO final : public CDeviceSetIO {
public:
    explicit CScriptIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char,
                      unsigned char* payload, unsigned int len) override {
        sent.emplace_back(reinterpret_cast<char*>(payload), len);
        if (codes.empty()) return RC_OK;
        const uint32_t rc = codes.front();
        codes.pop_front();
        return rc;
    }
    std::deque<uint32_t> codes;
    std::vector<std::string> sent;
};

struct FirstFailure : fenxtest::CEngineFixture {
    void SetUp() override {
        fenxtest::CEngineFixture::SetUp();
        CReceiverOP::s_paramSleep = [](unsigned) {};
        setInfo.prcClass = enSenderS;
        info.reset(new CDeviceInfo(setInfo));
        io.reset(new CScriptIO(setInfo));
        op.reset(new CReceiverOP(nullptr, info.get(), io.get()));
    }
    void TearDown() override {
        op.reset();
        CReceiverOP::s_paramSleep = nullptr;
        fenxtest::CEngineFixture::TearDown();
    }
    SCreateSetInfo setInfo;
    std::unique_ptr<CDeviceInfo> info;
    std::unique_ptr<CScriptIO> io;
    std::unique_ptr<CReceiverOP> op;
};

TEST_F(FirstFailure, RealTimeGammaSendsEveryPack) {
    CHWParamRcvGeneral g;
    g.m_videoDepthCode = 2;
    g.SetChipType(26);
    io->codes = {RC_OK, RC_SEND_FAILED, RC_OK, RC_NO_REPLY};
    SRealTimeGammaTableParam p;
    p.pRcvGeneral = &g;
    EXPECT_EQ(op->SetRealTimeGammaTable(0, 1, 0, p), RC_SEND_FAILED);
    EXPECT_EQ(io->sent.size(), 11u) << "eight 10-bit and three 8-bit packs";
}

TEST_F(FirstFailure, ParameterRestoreAsksEveryCard) {
    io->codes = {RC_OK, RC_SEND_FAILED, RC_OK};
    int cards[] = {3, 5, 9};
    SRestoreFactoryParam p;
    EXPECT_EQ(op->RestoreFactoryParam(0, 1, cards, 3, p), RC_SEND_FAILED);
    ASSERT_EQ(io->sent.size(), 3u);
    EXPECT_EQ(uint8_t(io->sent[2][4]), 9) << "the card after the failure is still asked";
    EXPECT_EQ(CDeviceManager::getInstance()->GetCurrentProgressOpRet(enTfBasicParam),
              RC_SEND_FAILED);
}

TEST_F(FirstFailure, FactoryAreaSwitchReportsAFailedSend) {
    io->codes = {RC_NO_REPLY, RC_OK};
    int cards[] = {2, 4};
    SRcvParamSwitchToFactoryArea a;
    EXPECT_EQ(op->SwitchToFactoryArea(0, 1, cards, 2, a), RC_NO_REPLY);
    EXPECT_EQ(io->sent.size(), 2u);
}

TEST_F(FirstFailure, BasicAndLayoutPacksStopAtTheFirstFailedSend) {
    CHWParamReceiver receiver;
    receiver.m_general.SetMaxWidth(256);
    receiver.m_general.SetMaxHeight(128);
    SBasicAndLayoutParam p;
    p.pParamReceiver = &receiver;
    ASSERT_EQ(op->ISSendBasicLayoutParam(0, p), RC_OK);
    const size_t all = io->sent.size();
    ASSERT_GE(all, 3u) << "basic packs, then the default layout pack";
    // Every entry of the layout pack: 0, 0, 256, 128, 0, big-endian.
    const std::string& layout = io->sent.back();
    ASSERT_EQ(layout.size(), 1284u);
    const std::string entry("\0\0\0\0\x01\x00\x00\x80\0\0", 10);
    for (size_t k = 0; k < 128; ++k) EXPECT_EQ(layout.substr(4 + 10 * k, 10), entry) << k;

    io->sent.clear();
    io->codes = {RC_OK, RC_SEND_FAILED, RC_OK};
    EXPECT_EQ(op->ISSendBasicLayoutParam(0, p), RC_SEND_FAILED);
    EXPECT_EQ(io->sent.size(), 2u) << "nothing after the failed pack";
}

// A set IO for the sends to every sender at once: it keeps the list and the
// frame and answers one reply record per scripted code.
class CEverySenderIO final : public CDeviceSetIO {
public:
    explicit CEverySenderIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    uint32_t SendData(unsigned int, unsigned int, unsigned char, int, unsigned char, unsigned char*,
                      unsigned int) override {
        ++single;
        return RC_OK;
    }
    uint32_t SendData(std::vector<unsigned int>& senders, unsigned int op, unsigned char arg,
                      int port, unsigned char flag, unsigned char* payload, unsigned int len,
                      std::vector<SReturnInfo*>& outcomes) override {
        list = senders;
        lastOp = op;
        lastArg = arg;
        lastPort = port;
        lastFlag = flag;
        packet.assign(reinterpret_cast<char*>(payload), len);
        for (uint64_t rc : replies) outcomes.push_back(new SReturnInfo{0, rc, 0, nullptr});
        return sent;
    }
    std::vector<unsigned int> list;
    unsigned lastOp = 0, lastArg = 0xAA;
    int lastPort = -1;
    unsigned lastFlag = 0xAA;
    std::string packet;
    std::vector<uint64_t> replies;
    uint32_t sent = RC_OK;
    int single = 0;
};

// The smart-setting packet for every sender goes out once, to the list of
// the one broadcast ID; the first reply record is the result, and without
// any record the call fails rather than read one that is not there.
TEST_F(FirstFailure, SmartSettingToEverySenderTakesTheFirstReply) {
    CEverySenderIO every(setInfo);
    CReceiverOP o(nullptr, info.get(), &every);
    SSmartSettingParam r{};
    r.bytes[0] = 0x5A;
    every.replies = {RC_NO_REPLY, RC_OK};
    EXPECT_EQ(o.SendSmartSettingParam(0xFFFFFFFFu, 1, 4, r), RC_NO_REPLY);
    EXPECT_EQ(every.list, std::vector<unsigned int>{0xFFFFFFFFu});
    EXPECT_EQ(every.lastOp, 0x807Fu);
    EXPECT_EQ(every.lastArg, 0u);
    EXPECT_EQ(every.lastPort, 1);
    EXPECT_EQ(every.lastFlag, 2u);
    ASSERT_EQ(every.packet.size(), 69u);
    EXPECT_EQ(uint8_t(every.packet[0]), 0x40);
    EXPECT_EQ(uint8_t(every.packet[4]), 4);
    EXPECT_EQ(uint8_t(every.packet[5]), 0x5A);
    every.replies = {RC_OK, RC_NO_REPLY};
    EXPECT_EQ(o.SendSmartSettingParam(0xFFFFFFFFu, 1, 4, r), RC_OK);
    every.replies = {};
    EXPECT_NE(o.SendSmartSettingParam(0xFFFFFFFFu, 1, 4, r), RC_OK);
    EXPECT_EQ(every.single, 0) << "no sender was addressed alone";
    // One sender: the plain send.
    EXPECT_EQ(o.SendSmartSettingParam(3, 1, 4, r), RC_OK);
    EXPECT_EQ(every.single, 1);
}

}  // namespace
