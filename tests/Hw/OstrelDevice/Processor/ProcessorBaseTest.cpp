// The processor bases: play-box details, sending with aggregated results,
// detection by class, and the network-card information.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "DeviceInfo.h"
#include "DeviceObjectFactory.h"
#include "DeviceSetIO.h"
#include "DeviceSimulator.h"
#include "ProcessorNicInfo.h"
#include "ProcessorNicOP.h"
#include "ProcessorSInfo.h"
#include "ProcessorSOP.h"
#include "ProcessorZOP.h"
#include "ProcessorTestUtil.h"
#include "ReceiverStoreFactory.h"
#include "ResultCode.h"

using namespace fenxtest;

namespace {

// A set IO that records the list sends and answers with chosen outcomes.
class CRecordingSetIO : public CDeviceSetIO {
public:
    explicit CRecordingSetIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    uint32_t SendData(std::vector<unsigned int>& senders, unsigned int op, unsigned char arg,
                      int port, unsigned char flag, unsigned char* payload, unsigned int len,
                      std::vector<SReturnInfo*>& outcomes) override {
        list = senders;
        lastOp = op;
        lastArg = arg;
        lastPort = port;
        lastFlag = flag;
        lastPayload.assign(reinterpret_cast<char*>(payload), len);
        for (uint64_t rc : results) outcomes.push_back(new SReturnInfo{0, rc, 0, nullptr});
        return sent;
    }
    uint32_t SendReceiveData(unsigned int sender, unsigned int op, unsigned char, int,
                             unsigned char flag, unsigned char*, unsigned int, unsigned int,
                             unsigned char*, unsigned int& replyLen) override {
        list = {sender};
        lastOp = op;
        lastFlag = flag;
        replyLen = 0;
        return probeRc;
    }
    uint32_t probeRc = RC_NO_REPLY;
    uint32_t SendReceiveData(std::vector<unsigned int>& senders, unsigned int op, unsigned char,
                             int, unsigned char flag, unsigned char*, unsigned int, unsigned int,
                             std::vector<SReturnInfo*>& outcomes) override {
        list = senders;
        lastOp = op;
        lastFlag = flag;
        for (uint64_t rc : results) outcomes.push_back(new SReturnInfo{0, rc, 0, nullptr});
        return sent;
    }
    std::vector<unsigned int> list;
    unsigned lastOp = 0;
    unsigned char lastArg = 0xAA;
    int lastPort = -1;
    unsigned char lastFlag = 0;
    std::string lastPayload;
    std::vector<uint64_t> results;
    uint32_t sent = 1;
};

// A receiver store that counts how often all of it is discarded.
class CCountingReceiverInfo : public IReceiverInfo {
public:
    bool DeleteAllRcvInfo() override {
        ++cleared;
        return true;
    }
    bool DeleteAllRcvModuleStateInfo() override {
        ++modulesCleared;
        return true;
    }
    bool DeleteRcvInfoByID(uint32_t sender, int port, int rcv) override {
        dropped.push_back({int(sender), port, rcv});
        return true;
    }
    int cleared = 0;
    int modulesCleared = 0;
    std::vector<std::vector<int>> dropped;
};

// The engine's own objects, with the counting receiver store.
using CCountingFactory = CReceiverStoreFactory<CCountingReceiverInfo>;

struct SBench {
    explicit SBench(EnPrcClass cls, EnPrcSubClass sub = enPrcSubNormal,
                    EnPrcSetCnntType cnnt = enCnntUDPCascade) {
        create.prcClass = cls;
        create.prcSubClass = sub;
        create.cnntType = cnnt;
        io.reset(new CRecordingSetIO(create));
        info.reset(new CDeviceInfo(create));
    }
    SCreateSetInfo create;
    std::unique_ptr<CRecordingSetIO> io;
    std::unique_ptr<CDeviceInfo> info;
};

using ProcessorBase = CProcessorFixture;

TEST_F(ProcessorBase, SendDataListsFlagsAndAggregation) {
    SBench b(enSenderS);
    CProcessorOP op(b.info.get(), b.io.get());
    unsigned char byte = 7;
    const struct {
        const char* what;
        std::vector<unsigned> ids;
        unsigned char flags;
        std::vector<uint64_t> results;
        std::vector<unsigned> list;
        unsigned char flagsSent;
        uint32_t rc;
    } cases[] = {
        {"broadcast alone", {0xFFFFFFFFu}, 0x07, {0}, {0xFFFFFFFFu}, 0x06, RC_OK},
        {"broadcast first of two", {0xFFFFFFFFu, 3}, 0x06, {0, 0}, {0xFFFFFFFFu, 3}, 0x07, RC_OK},
        {"no IDs", {}, 0x00, {}, {}, 0x01, RC_OK},
        {"one of three failed", {1, 2, 3}, 0, {0, 0xE0830030u, 0}, {1, 2, 3}, 1, 0xE0831239u},
        {"all failed", {1, 2, 3}, 0, {1, 1, 1}, {1, 2, 3}, 1, RC_GENERAL_FAILURE},
        // Partly done holds for any mix, not only a single failure.
        {"two of three failed", {1, 2, 3}, 0, {1, 0, 1}, {1, 2, 3}, 1, 0xE0831239u},
        {"the one sender failed", {4}, 0, {1}, {4}, 1, RC_GENERAL_FAILURE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b.io->results = c.results;
        std::vector<unsigned> ids = c.ids;
        EXPECT_EQ(op.SendData(0x8045, &byte, 1, ids.empty() ? nullptr : ids.data(), int(ids.size()),
                              c.flags),
                  c.rc);
        EXPECT_EQ(b.io->list, c.list);
        EXPECT_EQ(b.io->lastFlag, c.flagsSent);
        EXPECT_EQ(b.io->lastOp, 0x8045u);
        EXPECT_EQ(b.io->lastArg, 0);
        EXPECT_EQ(b.io->lastPort, 0);
    }
    b.io->sent = 0;
    b.io->results = {0};
    unsigned one = 1;
    EXPECT_EQ(op.SendData(0x8045, 5, &byte, 1, &one, 1, 0), RC_NOTHING_TO_SEND);
    EXPECT_EQ(b.io->lastArg, 5);
    CProcessorOP unlinked(b.info.get(), nullptr);
    EXPECT_EQ(unlinked.SendData(0x8045, &byte, 1, &one, 1, 0), RC_NOTHING_TO_SEND);

    b.io->sent = 1;
    b.io->results = {0};
    EXPECT_EQ(op.SetScreenLock(true, &one, 1), RC_OK);
    EXPECT_EQ(b.io->lastOp, 0x8006u);
    EXPECT_EQ(b.io->lastPayload, Hex("01"));
    EXPECT_EQ(b.io->lastFlag, 1);
    EXPECT_EQ(op.SetScreenShowOn(false, &one, 1), RC_OK);
    EXPECT_EQ(b.io->lastOp, 0x8007u);
    EXPECT_EQ(b.io->lastPayload, Hex("00"));
}

TEST_F(ProcessorBase, FramedSettingsOfTheSFamily) {
    SBench b(enSenderS);
    CProcessorSOP op(b.info.get(), b.io.get());
    unsigned char byte = 9;
    const struct {
        std::vector<unsigned> ids;
        std::vector<uint64_t> results;
        std::vector<unsigned> list;
        uint32_t rc;
    } cases[] = {
        {{255}, {0}, {0xFFFFFFFFu}, RC_OK},
        {{0xFFFF}, {0}, {0xFFFFFFFFu}, RC_OK},
        {{255, 3}, {0, 0}, {255, 3}, RC_OK},
        {{1, 2}, {0, 1}, {1, 2}, 0xE0831239u},
        {{1, 2}, {1, 1}, {1, 2}, RC_GENERAL_FAILURE},
        // Partly done for any mix of outcomes.
        {{1, 2, 3}, {1, 0, 1}, {1, 2, 3}, 0xE0831239u},
    };
    for (const auto& c : cases) {
        b.io->results = c.results;
        std::vector<unsigned> ids = c.ids;
        EXPECT_EQ(op.DoSendData98Cmd(0x800A, &byte, 1, ids.data(), int(ids.size())), c.rc);
        EXPECT_EQ(b.io->list, c.list);
        EXPECT_EQ(b.io->lastFlag, 0);
    }
    b.io->sent = 0;
    unsigned one = 1;
    EXPECT_EQ(op.DoSendData98Cmd(0x800A, &byte, 1, &one, 1), RC_GENERAL_FAILURE);

    unsigned char bitmap[32] = {};
    unsigned short highest = 0;
    unsigned ids[] = {3, 9};
    EXPECT_EQ(CProcessorSOP::GetSenderIndexBuf(ids, 2, bitmap, &highest), RC_OK);
    EXPECT_EQ(bitmap[0], 0x08);
    EXPECT_EQ(bitmap[1], 0x02);
    EXPECT_EQ(highest, 10);
    unsigned all[] = {0xFFFF};
    EXPECT_EQ(CProcessorSOP::GetSenderIndexBuf(all, 1, bitmap, &highest), RC_OK);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bitmap), 32), std::string(32, '\xFF'));
    EXPECT_EQ(highest, 255);
    EXPECT_EQ(CProcessorSOP::GetSenderIndexBuf(nullptr, 1, bitmap, nullptr), RC_NULL_OUTPUT);
    EXPECT_EQ(CProcessorSOP::GetSenderIndexBuf(ids, 0, bitmap, nullptr), RC_NULL_OUTPUT);

    unsigned char v = 0xFF;
    CProcessorSOP::SetBitsInByte(v, 2, 3, 0);
    EXPECT_EQ(v, 0xE3);

    const unsigned char five[] = {1, 2, 3, 4, 200};
    EXPECT_EQ(CProcessorOP::CalcCheckSums(five, 5), 10);
    const unsigned char wraps[] = {0xFF, 0x02, 0x00};
    EXPECT_EQ(CProcessorOP::CalcCheckSums(wraps, 3), 0x01);
    EXPECT_EQ(CProcessorOP::CalcCheckSums(five, 1), 0);
    EXPECT_EQ(CProcessorOP::CalcCheckSums(five, 0), 0);
}

// Star-network detection judged by its reply records alone.
TEST_F(ProcessorBase, StarDetectionWithoutUsableReplies) {
    SBench b(enSenderS, enPrcSubNormal, enCnntUDPStarNet);
    CProcessorSOP op(b.info.get(), b.io.get());
    SSDetectPrcParam param;
    const struct {
        const char* what;
        uint32_t sent;
        std::vector<uint64_t> results;
        uint32_t rc;
    } cases[] = {
        {"no link returned a record", 1, {}, 0xE0831222u},
        {"every link failed", 1, {RC_NO_REPLY, RC_NO_REPLY}, 0xE0831238u},
        {"the set IO failed", 0, {RC_NO_REPLY}, 0xE0831240u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b.io->sent = c.sent;
        b.io->results = c.results;
        EXPECT_EQ(op.DetectAllProcessor(param), c.rc);
        EXPECT_EQ(b.io->list, (std::vector<unsigned>{0xFFFFFFFFu}));
        EXPECT_EQ(b.io->lastOp, 0x8000u);
        EXPECT_EQ(b.io->lastFlag, 2);
    }
}

// What detection discards of the cards behind the senders, and when.
TEST_F(ProcessorBase, DetectionDiscardsCardInformation) {
    CCountingFactory factory;
    const struct {
        const char* what;
        EnPrcSetCnntType cnnt;
        bool clearAll;
        int cleared;
    } cases[] = {
        // A silent first sender ends probing; what was known goes with it.
        {"cascade probe fails, kept asked", enCnntUDPCascade, false, 1},
        {"cascade probe fails, cleared first", enCnntUDPCascade, true, 1},
        // No reply records: only the up-front clearing happens.
        {"star without replies, kept asked", enCnntUDPStarNet, false, 0},
        {"star without replies, cleared first", enCnntUDPStarNet, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SBench b(enSenderS, enPrcSubNormal, c.cnnt);
        ASSERT_NE(factory.last, nullptr);
        CCountingReceiverInfo* rcv = factory.last;
        CProcessorSOP op(b.info.get(), b.io.get());
        b.io->results = {};
        SSDetectPrcParam param;
        param.bClearAll = c.clearAll;
        EXPECT_NE(op.DetectAllProcessor(param), RC_OK);
        EXPECT_EQ(rcv->cleared, c.cleared);
        EXPECT_EQ(rcv->modulesCleared, c.cleared);

        // The Z family follows the same rules.
        SBench zb(enSenderZ, enPrcSubNormal, c.cnnt);
        CCountingReceiverInfo* zrcv = factory.last;
        CProcessorZOP zop(zb.info.get(), zb.io.get());
        zb.io->results = {};
        SZDetectPrcParam zparam;
        zparam.bClearCardInfo = c.clearAll;
        EXPECT_NE(zop.DetectAllProcessor(zparam), RC_OK);
        EXPECT_EQ(zrcv->cleared, c.cleared);
        EXPECT_EQ(zrcv->modulesCleared, c.cleared);
    }
}

// On a TCP link the Z senders are told to pause; nothing waits here.
TEST_F(ProcessorBase, ZPauseOnATcpLinkIsSentToTheSenders) {
    SBench b(enSenderZ, enPrcSubNormal, enCnntTCPCascade);
    CProcessorZOP op(b.info.get(), b.io.get());
    op.DoSleep(300);
    EXPECT_EQ(b.io->list, (std::vector<unsigned>{0xFFFFFFFFu}));
    EXPECT_EQ(b.io->lastOp, 0x8004u);
    EXPECT_EQ(b.io->lastPort, 0xFF);
    EXPECT_EQ(b.io->lastFlag, 0x01);
    EXPECT_EQ(b.io->lastPayload, Hex("2C 01"));
}

// Detecting one Z sender again drops the cards that were behind it.
TEST_F(ProcessorBase, ZSenderDetectedAgainDropsItsCards) {
    CCountingFactory factory;
    SBench b(enSenderZ);
    CCountingReceiverInfo* rcv = factory.last;
    CProcessorZOP op(b.info.get(), b.io.get());
    b.io->probeRc = RC_OK;  // an empty answer reads as the set's type 0
    SZDetectSpecialInfo general;
    op.DetectOneProcessor(5, general);
    EXPECT_EQ(rcv->dropped, (std::vector<std::vector<int>>{{5, -1, -1}}));
    b.io->probeRc = RC_NO_REPLY;
    EXPECT_EQ(op.DetectOneProcessor(5, general), RC_NO_REPLY);
    EXPECT_EQ(rcv->dropped.size(), 1u) << "a failed query changes nothing";
}

TEST_F(ProcessorBase, DetectionByClassAndTheNetworkCard) {
    SBench nic(enNetCard);
    auto* info = dynamic_cast<CProcessorNicInfo*>(nic.info->GetProcessorInfo());
    ASSERT_NE(info, nullptr) << "the family factory made the network card's information";
    CProcessorNicOP op(nic.info.get(), nic.io.get());
    EXPECT_EQ(op.DetectAllProcessorNormal(true), RC_OK);
    EXPECT_EQ(op.DetectOneProcessorNormal(0), RC_BAD_ARGUMENT);
    EXPECT_EQ(op.GetProcessorSOP(), nullptr);
    EXPECT_EQ(op.DetectAllSender(), 0u);

    EXPECT_EQ(info->GetIndexByID(7), 7);
    EXPECT_EQ(info->GetIDByIndex(7), 7u);
    EXPECT_EQ(info->GetPortCountByID(7), 1);
    EXPECT_EQ(info->GetProcessorCount(), 1);
    EXPECT_TRUE(info->IsPortConnectRcvsByID(7, 0));
    EXPECT_FALSE(info->IsConnectedByID(7));
    const SPortArea a = info->GetPortArea(7, 0);
    EXPECT_EQ(a.width, 256);
    EXPECT_EQ(a.height, 256);
    SRect r;
    info->GetPortAreaByID(7, 0, r);
    EXPECT_EQ(r.right, 256);
    EXPECT_EQ(r.bottom, 256);
    EXPECT_EQ(info->GetProcessorSInfo(), nullptr);
    char buf[4] = "abc";
    int len = 4;
    EXPECT_FALSE(info->GetSenderTypeName(7, buf, len));
    EXPECT_STREQ(buf, "abc");

    // A class without its operations answers that it has none.
    SBench z(enSenderZ);
    CProcessorOP base(z.info.get(), z.io.get());
    EXPECT_EQ(base.DetectAllProcessorNormal(false), RC_BAD_ARGUMENT);
    EXPECT_EQ(base.DetectOneProcessorNormal(0), RC_BAD_ARGUMENT);
    SBench s(enSenderS);
    CProcessorOP plain(s.info.get(), s.io.get());
    EXPECT_EQ(plain.DetectAllProcessorNormal(false), RC_BAD_ARGUMENT);
}

TEST_F(ProcessorBase, PlayBoxDetails) {
    SCreateSetInfo create;
    create.prcClass = enSenderS;
    create.prcSubClass = enPrcSubPlayBox;
    SPlayBoxDiscoveryInfo box{};
    CopyField(box.name, "Hall D");
    CopyField(box.ipText, "10.0.0.5");
    CopyField(box.type, "mennovarpro");
    CopyField(box.serial, "SN-8");
    CopyField(box.version, "1.2.3");
    box.flags[2] = 1;
    create.pPlayBoxInfo = &box;
    CProcessorSInfo info(create);
    char buf[16];
    EXPECT_TRUE(info.GetPlayBoxName(buf, sizeof buf));
    EXPECT_STREQ(buf, "Hall D");
    EXPECT_TRUE(info.GetPlayBoxIPAddr(buf, sizeof buf));
    EXPECT_STREQ(buf, "10.0.0.5");
    EXPECT_TRUE(info.GetPlayBoxType(buf, sizeof buf));
    EXPECT_STREQ(buf, "mennovarpro");
    EXPECT_TRUE(info.GetPlayBoxVersion(buf, sizeof buf));
    EXPECT_STREQ(buf, "1.2.3");
    EXPECT_TRUE(info.GetPlayBoxSerial(buf, 3));
    EXPECT_STREQ(buf, "SN") << "cut to the size with its zero";
    EXPECT_FALSE(info.GetPlayBoxSerial(buf, 0));
    EXPECT_TRUE(info.GetPlayboxIsUSBConnected());
    EXPECT_EQ(info.GetPlayBoxVersion(), 123u);
    EXPECT_EQ(info.GetPlayBoxPortCount(), 4);

    CopyField(box.version, "2.10.05");
    EXPECT_EQ(info.GetPlayBoxVersion(), 21005u) << "the dots dropped, a leading zero kept";
    CopyField(box.type, "nollaris ");
    EXPECT_EQ(info.GetPlayBoxPortCount(), 0) << "a trailing space is no match";
    CopyField(box.type, "nollaris");
    EXPECT_EQ(info.GetPlayBoxPortCount(), 6);
    CopyField(box.version, "v1.2");
    EXPECT_EQ(info.GetPlayBoxVersion(), 0u);
    CopyField(box.version, "99999.99999.9");
    EXPECT_EQ(info.GetPlayBoxVersion(), 0xFFFFFFFFu) << "held at the largest value";

    const std::pair<const char*, int> ports[] = {
        {"illavorn", 0}, {"joravelpro", 1}, {"mennovar_2", 2},
        {"vessarin", 4}, {"orravind", 6},   {"Orravind", 0},
        {"", 0}};
    for (const auto& p : ports) EXPECT_EQ(CProcessorInfo::PlayBoxPortCountOf(p.first), p.second);

    // Not a play box: nothing answered, the buffer untouched.
    create.prcSubClass = enPrcSubNormal;
    CProcessorSInfo card(create);
    std::strcpy(buf, "keep");
    EXPECT_FALSE(card.GetPlayBoxName(buf, sizeof buf));
    EXPECT_STREQ(buf, "keep");
    EXPECT_FALSE(card.GetPlayboxIsUSBConnected());
    EXPECT_EQ(card.GetPlayBoxVersion(), 0u);
    EXPECT_EQ(card.GetPlayBoxPortCount(), 0);
}

// A video-processor face that keeps what detection asked of it.
class CAskedVOP : public IProcessorVOP {
public:
    uint32_t DetectAllProcessor(SVDetectPrcParam& p) override {
        all = p;
        ++calls;
        return answer;
    }
    uint32_t DetectOneProcessor(unsigned int id, SVDetectPrcParam& p) override {
        one = p;
        oneId = id;
        ++calls;
        return answer;
    }
    SVDetectPrcParam all, one;
    unsigned oneId = 0;
    int calls = 0;
    uint32_t answer = 0;
};

class CVideoBaseOP : public CProcessorOP {
public:
    using CProcessorOP::CProcessorOP;
    IProcessorVOP* GetProcessorVOP() override { return face; }
    IProcessorVOP* face = nullptr;
};

TEST_F(ProcessorBase, VideoProcessorDetectionAsksForTheFullDepth) {
    SBench v(enProcessorV);
    CAskedVOP face;
    face.all.detectMode = 7;
    face.one.detectMode = 7;
    CVideoBaseOP op(v.info.get(), v.io.get());
    op.face = &face;
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        face.all.bClearRcvInfo = !flag;
        EXPECT_EQ(op.DetectAllProcessorNormal(flag), RC_OK);
        EXPECT_EQ(face.all.detectMode, 2);
        EXPECT_EQ(face.all.bClearRcvInfo, flag) << "the caller's flag is handed through";
    }
    EXPECT_EQ(op.DetectOneProcessorNormal(0x0A000005u), RC_OK);
    EXPECT_EQ(face.oneId, 0x0A000005u);
    EXPECT_EQ(face.one.detectMode, 2);
    EXPECT_TRUE(face.one.bClearRcvInfo);
    face.answer = 0xE0830030u;
    EXPECT_EQ(op.DetectAllProcessorNormal(true), 0xE0830030u) << "a failure is passed on";
    op.face = nullptr;
    const int before = face.calls;
    EXPECT_EQ(op.DetectAllProcessorNormal(true), RC_BAD_ARGUMENT);
    EXPECT_EQ(op.DetectOneProcessorNormal(1), RC_BAD_ARGUMENT);
    EXPECT_EQ(face.calls, before);
}

}  // namespace
