// A video-processor set talking to a simulated processor over TCP: the
// frames it writes, the replies it hands back and what it refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Core/NetTestUtil.h"
#include "../Processor/ProcessorTestUtil.h"
#include "CmdAnalysisProtocolV.h"
#include "DeviceChainIOTCP.h"
#include "DeviceInfo.h"
#include "DeviceSet.h"
#include "DeviceSetIO.h"
#include "ProcessorVAnalyzer.h"
#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"
#include "ResultCode.h"
#include "ScreenGroupInfo.h"
#include "TestEnv.h"
#include "VideoProcNet.h"
#include "VideoProcSimulator.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

// A video processor of type 0x20003 on the given connection.
SCreateSetInfo CascadeV(decltype(SCreateSetInfo::cnntType) cnnt) {
    SCreateSetInfo create;
    create.cnntType = cnnt;
    create.prcClass = enProcessorV;
    create.prcType = 0x20003;
    return create;
}

// The fixed 128-byte detect frame of one kind to one processor, by hand.
std::string DetectFrame(uint8_t kind, uint8_t id) {
    std::string f(128, '\0');
    f[0] = 0x01;
    f[3] = char(0x80);
    f[7] = char(id);
    f[14] = 0x01;
    f[22] = char(kind);
    return f;
}

using VideoProcLink = CProcessorFixture;

}  // namespace

TEST_F(VideoProcLink, DetectRepliesComeBackWithoutTheirHead) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CVideoProcSimulator sim("127.0.0.2");
    StartSim(sim);
    std::string net = CVideoProcSimulator::WholeBlock(0x61, 77);
    net.replace(33, 4, Hex("C0 A8 00 64"));
    sim.SetRecord(0x61, net);
    // Only processor 1 of the cascade knows kind 0x62.
    const std::string boards =
        CVideoProcSimulator::Block(0x62, Hex("01 00 04 10 00 00 00 00"), Hex("08 00 00 00 01"));
    sim.SetRecord(0x62, boards, 1);

    SVNet v("127.0.0.2");
    std::string reply;
    EXPECT_EQ(v.Ask(0, 0x8098, reply), RC_OK);
    EXPECT_EQ(ToHex(reply), ToHex(net));
    EXPECT_EQ(v.Ask(1, 0x8099, reply), RC_OK);
    EXPECT_EQ(ToHex(reply), ToHex(boards));
    // A processor with nothing to say.
    EXPECT_EQ(v.Ask(2, 0x8099, reply), RC_TCP_TIMEOUT);

    ASSERT_TRUE(sim.WaitFrames(3, std::chrono::milliseconds(500)));
    const auto frames = sim.Frames();
    EXPECT_EQ(ToHex(frames[0]), ToHex(DetectFrame(0x61, 0)));
    EXPECT_EQ(ToHex(frames[1]), ToHex(DetectFrame(0x62, 1)));
    EXPECT_EQ(ToHex(frames[2]), ToHex(DetectFrame(0x62, 2)));
}

TEST_F(VideoProcLink, ReplyLongerThanTheBufferIsCut) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CVideoProcSimulator sim("127.0.0.2");
    StartSim(sim);
    std::string basic = CVideoProcSimulator::WholeBlock(0x60, 256);
    for (size_t i = 8; i < basic.size(); ++i) basic[i] = char(i);
    sim.SetRecord(0x60, basic);
    SVNet v("127.0.0.2");
    std::string reply;
    EXPECT_EQ(v.Ask(0, 0x8097, reply, 40), RC_REPLY_CUT);
    EXPECT_EQ(ToHex(reply), ToHex(basic.substr(0, 40)));
    // The same with room for all of it.
    EXPECT_EQ(v.Ask(0, 0x8097, reply, 256), RC_OK);
    EXPECT_EQ(reply.size(), 256u);
}

TEST_F(VideoProcLink, RefusedFramesAreNotSent) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CVideoProcSimulator sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    std::string reply;
    // A receiver packet to every processor, and a detect payload too long
    // for its frame: the packer builds nothing, so nothing goes out.
    EXPECT_EQ(v.Ask(0xFFFFFFFFu, 0x807E, reply, 4096, Hex("01 02 03")), RC_SEND_FAILED);
    EXPECT_EQ(v.Ask(0, 0x8098, reply, 4096, std::string(95, 'x')), RC_SEND_FAILED);
    std::string big(2033, 'x');
    EXPECT_EQ(v.IO()->SendData(0, 0x440, 0, 0, 0, reinterpret_cast<unsigned char*>(&big[0]),
                               unsigned(big.size())),
              RC_SEND_FAILED);

    // A setting goes out as its generic frame, with no reply awaited.
    std::string payload = Hex("88 13");
    EXPECT_EQ(v.IO()->SendData(1, 0x440, 0, 0, 0, reinterpret_cast<unsigned char*>(&payload[0]),
                               unsigned(payload.size())),
              RC_OK);
    ASSERT_TRUE(sim.WaitFrames(1, std::chrono::milliseconds(500)));
    const auto frames = sim.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(ToHex(frames[0]), "40 04 00 12 00 00 00 01 00 00 00 00 00 00 00 00 88 13");
}

TEST_F(VideoProcLink, RepliesFillTheSetsProcessorModel) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CVideoProcSimulator sim("127.0.0.2");
    StartSim(sim);
    // An input board in slot 3 (type 16) with two DVI inputs, named.
    sim.SetRecord(0x62, CVideoProcSimulator::Block(0x62, Hex("04 01 03 00 10 00 00 00 00 00 00 00"),
                                                   Hex("0C 00 00 00 01")));
    sim.SetRecord(0x63, CVideoProcSimulator::Block(0x63, Hex("10 02 00 00 00 00 00 00 10 00 10 01"),
                                                   Hex("00 00 00 00 01")));
    std::string names;
    for (int i = 0; i < 2; ++i) {
        std::string rec(72, '\0');
        rec.replace(0, 6, Hex("03 00 10 00 10") + std::string(1, char(i)));
        rec.replace(8, 4, i ? "DVI2" : "DVI1");
        names += rec;
    }
    sim.SetRecord(0x01, CVideoProcSimulator::Block(0x01, names, Hex("48 00 00 00 02 00")));

    SVNet v("127.0.0.2");
    auto* service = dynamic_cast<CProcessorVInfo*>(v.set->GetDeviceInfo()->GetProcessorInfo());
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(service->AddProcessorInfo(0));
    CProcessorVAnalyzer* parser = service->GetProcessorVAnalyzer();
    const struct {
        unsigned op;
        uint8_t kind;
    } steps[] = {{0x8099, 0x62}, {0x809A, 0x63}, {0x80A2, 0x01}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.kind);
        std::string reply;
        ASSERT_EQ(v.Ask(0, s.op, reply), RC_OK);
        EXPECT_EQ(parser->Analyze(s.kind, 0, reinterpret_cast<const unsigned char*>(reply.data()),
                                  int(reply.size())),
                  RC_OK);
    }
    const CHwProcessorInfo* model = service->GetProcessorInfo(0);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->IsEffectiveBoard(3));
    EXPECT_EQ(model->GetBoardVideoCount(3), 2);
    EXPECT_STREQ(model->GetInputVideoName(3, 1)->name, "DVI2");
}

namespace {

CProcessorVOP* VOP(SVNet& v) {
    return v.VOP();
}

}  // namespace

TEST_F(VideoProcLink, OperationsObjectSendersAndPause) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CVideoProcSimulator sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    CProcessorVOP* op = VOP(v);
    ASSERT_NE(op, nullptr);
    IProcessorOP* face = op;
    EXPECT_EQ(face->GetProcessorVOP(), static_cast<IProcessorVOP*>(op));
    EXPECT_EQ(face->GetProcessorVUpgrade(), static_cast<IProcessorVUpgrade*>(op));
    EXPECT_EQ(face->GetProcessorSOP(), nullptr);
    EXPECT_EQ(face->GetProcessorZOP(), nullptr);

    // A null payload is refused before anything is sent, but by the
    // frame-only sender, which has none.
    EXPECT_EQ(op->DoTransmitSetParam(1, 0x440, nullptr, 2), 0xE0830000u);
    EXPECT_EQ(op->DoTransmitSetParam(1, 52, 3, nullptr, 2), 0xE0830000u);
    EXPECT_EQ(op->DoTransmitSetParamForFlag(1, 0x440, nullptr, 2, 0x20), 0xE0830000u);
    std::vector<unsigned> slept;
    op->SetSleeper([&](unsigned ms) { slept.push_back(ms); });
    // A TCP set pauses at the processors: op 0x80 carrying 20 ms, 14 00.
    op->DoSleep(20);
    EXPECT_TRUE(slept.empty());
    std::string payload = Hex("88 13");
    EXPECT_EQ(op->DoTransmitSetParam(1, 0x440, reinterpret_cast<unsigned char*>(&payload[0]), 2),
              RC_OK);
    ASSERT_TRUE(sim.WaitFrames(2, std::chrono::milliseconds(500)));
    const auto frames = sim.Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(ToHex(frames[0].substr(0, 2)), "80 00");
    EXPECT_EQ(ToHex(frames[0].substr(frames[0].size() - 2)), "14 00");
    EXPECT_EQ(ToHex(frames[1]), "40 04 00 12 00 00 00 01 00 00 00 00 00 00 00 00 88 13");
}

// A star network pauses at the processors too: every link gets op 0x80
// carrying 20 ms, and nothing waits here.
TEST_F(VideoProcLink, StarNetworkPausesAtEveryProcessor) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CVideoProcSimulator a("127.0.0.2"), b("127.0.0.3");
    StartSim(a);
    StartSim(b);
    SVNet v({"127.0.0.2", "127.0.0.3"}, enCnntTCPStarNet);
    CProcessorVOP* op = VOP(v);
    ASSERT_NE(op, nullptr);
    std::vector<unsigned> slept;
    op->SetSleeper([&](unsigned ms) { slept.push_back(ms); });
    op->DoSleep(20);
    EXPECT_TRUE(slept.empty());
    for (CVideoProcSimulator* sim : {&a, &b}) {
        ASSERT_TRUE(sim->WaitFrames(1, std::chrono::milliseconds(500)));
        const auto frames = sim->Frames();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(ToHex(frames[0].substr(0, 2)), "80 00");
        EXPECT_EQ(ToHex(frames[0].substr(frames[0].size() - 2)), "14 00");
    }
}

TEST(VideoProcOperations, PauseOnUdpAndSimulatedSets) {
    const struct {
        EnPrcSetCnntType cnnt;
        std::vector<unsigned> slept;
    } cases[] = {{enCnntUDPCascade, {20}}, {enCnntSimulate, {}}};
    for (const auto& c : cases) {
        SCreateSetInfo create = CascadeV(c.cnnt);
        CDeviceInfo info(create);
        CProcessorVOP op(&info, nullptr);
        std::vector<unsigned> slept;
        op.SetSleeper([&](unsigned ms) { slept.push_back(ms); });
        op.DoSleep(20);
        EXPECT_EQ(slept, c.slept) << int(c.cnnt);
    }
}

namespace {

// A set IO that keeps what the operations hand it and answers a set code.
class CRecordingSetIO : public CDeviceSetIO {
public:
    explicit CRecordingSetIO(SCreateSetInfo& info) : CDeviceSetIO(info) {}
    struct SCall {
        unsigned op = 0;
        unsigned sub = 0;
        unsigned flags = 0;
        std::string payload;
        unsigned timeoutMs = 0;
        unsigned capacity = 0;
        bool null = false;
    };
    std::vector<SCall> calls;
    uint32_t answer = RC_OK;
    uint32_t SendData(unsigned int, unsigned int op, unsigned char arg, int, unsigned char flag,
                      unsigned char* payload, unsigned int len) override {
        calls.push_back(Call(op, arg, flag, payload, len));
        return answer;
    }
    uint32_t SendReceiveData(unsigned int, unsigned int op, unsigned char arg, int,
                             unsigned char flag, unsigned char* payload, unsigned int len,
                             unsigned int timeoutMs, unsigned char*,
                             unsigned int& replyLen) override {
        SCall c = Call(op, arg, flag, payload, len);
        c.timeoutMs = timeoutMs;
        c.capacity = replyLen;
        calls.push_back(c);
        return answer;
    }

private:
    static SCall Call(unsigned op, unsigned sub, unsigned flags, unsigned char* payload,
                      unsigned len) {
        SCall c;
        c.op = op;
        c.sub = sub;
        c.flags = flags;
        c.null = payload == nullptr;
        if (payload) c.payload.assign(reinterpret_cast<const char*>(payload), len);
        return c;
    }
};

}  // namespace

// What each sender and a query hand the set IO: the op code whole from the
// first two senders and cut to 16 bits by the last two, their sub-command
// and flags; a query's 112-byte block, 100 ms and a 4096-byte reply, and a
// failed query returns the link's code.
TEST(VideoProcOperations, SendersAndQueriesHandTheSetIOTheirValues) {
    SCreateSetInfo create = CascadeV(enCnntTCPCascade);
    CDeviceInfo info(create);
    CRecordingSetIO io(create);
    CProcessorVOP op(&info, &io);
    unsigned char p[2] = {0x88, 0x13};
    EXPECT_EQ(op.DoTransmitSetParam(1, 0x10440, p, 2), RC_OK);
    EXPECT_EQ(op.DoTransmitSetParam(1, 0x10034, 3, p, 2), RC_OK);
    EXPECT_EQ(op.DoTransmitSetParamOnlyFrame(1, 0x10046), RC_OK);
    EXPECT_EQ(op.DoTransmitSetParamForFlag(1, 0x10440, p, 2, 0x20), RC_OK);
    const struct {
        unsigned op, sub, flags;
        bool null;
    } sent[] = {{0x10440, 0, 0, false},
                {0x10034, 3, 2, false},
                {0x0046, 0, 2, true},
                {0x0440, 0, 0x20, false}};
    ASSERT_EQ(io.calls.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(io.calls[i].op, sent[i].op);
        EXPECT_EQ(io.calls[i].sub, sent[i].sub);
        EXPECT_EQ(io.calls[i].flags, sent[i].flags);
        EXPECT_EQ(io.calls[i].null, sent[i].null);
        EXPECT_EQ(io.calls[i].payload, sent[i].null ? "" : "\x88\x13");
    }

    auto* service = dynamic_cast<CProcessorVInfo*>(info.GetProcessorInfo());
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(service->AddProcessorInfo(0));
    io.calls.clear();
    io.answer = 0xE0830022u;
    EXPECT_EQ(op.DetectProcessorNetInfo(0), 0xE0830022u);
    ASSERT_EQ(io.calls.size(), 1u);
    const auto& q = io.calls[0];
    EXPECT_EQ(q.op, 0x8096u);
    EXPECT_EQ(q.sub, 0u);
    EXPECT_EQ(q.flags, 0u);
    EXPECT_EQ(q.timeoutMs, 100u);
    EXPECT_EQ(q.capacity, 4096u);
    std::string block(112, '\0');
    block[6] = char(97);  // the processor's network frame
    EXPECT_EQ(q.payload, block);
}

// The object's own table takes the faces' operations in their order, then
// the further detection steps, ClearErrorCode last: a class derived from it
// replaces them by these slots. Under the Itanium C++ ABI a pointer to a
// virtual member holds its slot's byte offset plus one.
TEST(VideoProcOperations, OwnTableFollowsTheFacesOrder) {
#if defined(__GNUC__) && !defined(_MSC_VER)
    auto slot = [](auto member) {
        struct {
            std::uintptr_t ptr;
            std::ptrdiff_t adj;
        } raw;
        static_assert(sizeof member == sizeof raw, "two-word member pointer");
        std::memcpy(&raw, &member, sizeof raw);
        return raw.ptr;
    };
    using V = CProcessorVOP;
    const struct {
        const char* name;
        std::uintptr_t offset;
    } rows[] = {
        {"SetFrameFeedstage", slot(&V::SetFrameFeedstage)},
        {"SetInputAudioSwitch", slot(&V::SetInputAudioSwitch)},
        {"SetPrcAudioParam", slot(&V::SetPrcAudioParam)},
        {"SaveSettings", slot(&V::SaveSettings)},
        {"ClearBoardErrorRate", slot(&V::ClearBoardErrorRate)},
        {"SetInputVideoGrouping", slot(&V::SetInputVideoGrouping)},
        {"SetDeviceMode", slot(&V::SetDeviceMode)},
        {"SetInputVideoHotBackupRelation", slot(&V::SetInputVideoHotBackupRelation)},
        {"SetInputVideoName", slot(&V::SetInputVideoName)},
        {"SetMutliPortControlArea", slot(&V::SetMutliPortControlArea)},
        {"SetFiberVideoLoopEnable", slot(&V::SetFiberVideoLoopEnable)},
        {"SetFiberVideoLoopSelectInfo", slot(&V::SetFiberVideoLoopSelectInfo)},
        {"SavePresetScene", slot(&V::SavePresetScene)},
        {"SetScreenGroupLogoSwitch", slot(&V::SetScreenGroupLogoSwitch)},
        {"SetScreenGroupBright", slot(&V::SetScreenGroupBright)},
        {"SetHdrDynamicCalibra", slot(&V::SetHdrDynamicCalibra)},
        {"SetScreenGroupName", slot(&V::SetScreenGroupName)},
        {"SetScreenGroupSignalbackup", slot(&V::SetScreenGroupSignalbackup)},
        {"SetScreenGroupFadeFunctionSwitch", slot(&V::SetScreenGroupFadeFunctionSwitch)},
        {"ReadProjectFromProcessor", slot(&V::ReadProjectFromProcessor)},
        {"FirmWareUpgradeSlow", slot(&V::FirmWareUpgradeSlow)},
        {"UpgradeFontOrLogo", slot(&V::UpgradeFontOrLogo)},
        {"IsLastProcessor", slot(&V::IsLastProcessor)},
        {"DetectPresetSceneCountInfo", slot(&V::DetectPresetSceneCountInfo)},
        {"ClearErrorCode", slot(&V::ClearErrorCode)},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        EXPECT_EQ(rows[i].offset % sizeof(void*), 1u) << rows[i].name << " is virtual";
        if (i > 0) {
            EXPECT_LT(rows[i - 1].offset, rows[i].offset) << rows[i].name;
        }
    }
#else
    GTEST_SKIP() << "slot offsets are read the Itanium way";
#endif
}

TEST_F(VideoProcLink, BoardAndGroupQueries) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CVideoProcSimulator sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    CProcessorVOP* op = VOP(v);
    ASSERT_NE(op, nullptr);
    auto* service = dynamic_cast<CProcessorVInfo*>(v.set->GetDeviceInfo()->GetProcessorInfo());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(op->DetectInputVideoSignalInfo(0, 3), 0xE0830040u);  // no model yet
    ASSERT_TRUE(service->AddProcessorInfo(0));
    // Slot 3: an input board of type 16, index 0.
    SBoardCountPackage board;
    const std::string rec = Hex("04 01 03 00 10 00 00 00 00 00 00 00");
    std::memcpy(board.bytes, rec.data(), rec.size());
    CHwProcessorInfo* model = service->GetProcessorInfo(0);
    model->SetBoardProtocolMark(&board, 1);
    model->CreatBoardInfoObjectEx();

    EXPECT_EQ(op->DetectInputVideoSignalInfo(0, 4), 0xE0830043u);
    EXPECT_EQ(op->DetectScreenGroupNameInfo(0, 256), 0xE0830251u);
    // The processor does not answer: its code comes back unchanged.
    EXPECT_EQ(op->DetectInputVideoSignalInfo(0, 3), RC_TCP_TIMEOUT);
    ASSERT_TRUE(sim.WaitFrames(1, std::chrono::milliseconds(500)));
    const auto frames = sim.Frames();
    ASSERT_EQ(frames.size(), 1u);  // the refused queries sent nothing
    ASSERT_EQ(frames[0].size(), 128u);
    EXPECT_EQ(uint8_t(frames[0][22]), 0x02);
    EXPECT_EQ(uint8_t(frames[0][34]), 0x01);
    EXPECT_EQ(ToHex(frames[0].substr(38, 4)), "03 00 10 00");
}

// Every single query, by the detect frame and the selector bytes 18 to 25
// of the block it sends, worked from the block shapes: the processor shape
// selects nothing, the board shape names the board's coordinate, the group
// shape the group's low byte, the group-output shape the group, the first
// output and the count.
TEST_F(VideoProcLink, EachQuerySendsItsFrameAndSelector) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CVideoProcSimulator sim("127.0.0.2");
    StartSim(sim);
    sim.AnswerEveryKind(true);
    SVNet v("127.0.0.2");
    CProcessorVOP* op = VOP(v);
    ASSERT_NE(op, nullptr);
    auto* service = v.Service();
    // The guards that send nothing, before any model exists.
    EXPECT_EQ(op->DetectInputVideo3DLUT(0, 3), 0xE0830001u);
    EXPECT_EQ(op->DetectInputVideoColorInfo(0, 3), 0xE0830040u);
    ASSERT_TRUE(service->AddProcessorInfo(0));
    // Slot 3: an input board of type 16, index 0; slot 7: an output board of
    // type 160, index 1.
    SBoardCountPackage boards[2];
    const std::string in = Hex("04 01 03 00 10 00 00 00 00 00 00 00");
    const std::string out = Hex("05 01 07 00 A0 01 00 00 00 00 00 00");
    std::memcpy(boards[0].bytes, in.data(), in.size());
    std::memcpy(boards[1].bytes, out.data(), out.size());
    CHwProcessorInfo* model = service->GetProcessorInfo(0);
    model->SetBoardProtocolMark(boards, 2);
    model->CreatBoardInfoObjectEx();
    EXPECT_EQ(op->DetectScreenGroupNameInfo(0, 256), 0xE0830251u);
    EXPECT_EQ(op->DetectPresetSceneCountInfo(0, 256), 0xE0830251u);
    EXPECT_EQ(op->DetectVersionInfo(0, 4), 0xE0830043u);

    const std::string none = "00 00 00 00 00 00 00 00";
    const std::string slot3 = "01 00 00 00 03 00 10 00";
    const std::string slot7 = "01 00 00 00 07 00 A0 01";
    const std::string group5 = "01 00 00 00 05 00 00 00";
    const struct {
        const char* what;
        std::function<uint32_t()> call;
        int frame;
        std::string selector;
    } rows[] = {
        {"simple", [&] { return op->DetectProcessorSimpleInfo(0); }, 101, none},
        {"basic", [&] { return op->DetectProcessorBasicInfo(0); }, 96, none},
        {"net", [&] { return op->DetectProcessorNetInfo(0); }, 97, none},
        {"sync", [&] { return op->DetectVSyncInfo(0); }, 102, none},
        {"frequency", [&] { return op->DetectFrequencyFrameInfo(0); }, 108, none},
        {"encrypt", [&] { return op->DetectEncryptInfo(0); }, 104, none},
        {"port groups", [&] { return op->DetectPortGroupInfo(0); }, 105, none},
        {"preview", [&] { return op->DetectPreviewVideoInfo(0); }, 107, none},
        {"audio", [&] { return op->DetectAudioInfo(0); }, 113, none},
        {"hot backup", [&] { return op->DetectHotBackupInfo(0); }, 139, none},
        {"custom type", [&] { return op->DetectCustomProductTypeInfo(0); }, 126, none},
        {"board count", [&] { return op->DetectBoardCountInfo(0); }, 98, none},
        {"input sources", [&] { return op->DetectInputBoardSourceInfo(0); }, 99, none},
        {"output sources", [&] { return op->DetectOutputBoardSourceInfo(0); }, 100, none},
        {"grouping", [&] { return op->DetectInputVideoGrouping(0); }, 122, none},
        {"grouping count", [&] { return op->DetectInputVideoGroupingCount(0); }, 130, none},
        {"input hot backup", [&] { return op->DetectInputVideoHotBackupInfo(0); }, 139, none},
        {"versions", [&] { return op->DetectVersionInfo(0, 3); }, 240, slot3},
        {"names", [&] { return op->DetectInputVideoNameInfo(0, 3); }, 1, slot3},
        {"signals", [&] { return op->DetectInputVideoSignalInfo(0, 3); }, 2, slot3},
        {"clips", [&] { return op->DetectInputVideoClipInfo(0, 3); }, 3, slot3},
        {"edid", [&] { return op->DetectInputVideoEDIDInfo(0, 3); }, 4, slot3},
        {"subtitles", [&] { return op->DetectInputVideoSubtitleInfo(0, 3); }, 5, slot3},
        {"logos", [&] { return op->DetectInputVideoLogoInfo(0, 3); }, 6, slot3},
        {"colours", [&] { return op->DetectInputVideoColorInfo(0, 3); }, 7, slot3},
        {"balance", [&] { return op->DetectInputVideoBalancedInfo(0, 3); }, 8, slot3},
        {"14-way", [&] { return op->DetectInputVideo14WayColorInfo(0, 3); }, 9, slot3},
        {"curves", [&] { return op->DetectInputVideoColorCurveInfo(0, 3); }, 10, slot3},
        {"3D LUT", [&] { return op->DetectInputVideo3DLUT(0, 3); }, 11, slot3},
        {"network", [&] { return op->DetectBoardNetworkCommunicationInfo(0, 3); }, 243, slot3},
        {"ST 2110", [&] { return op->DetectInputBoardSt2110(0, 3); }, 243, slot3},
        {"output signals", [&] { return op->DetectOutputVideoSignalInfo(0, 7); }, 144, slot7},
        {"output names", [&] { return op->DetectOutputVideoNameInfo(0, 7); }, 145, slot7},
        {"group name", [&] { return op->DetectScreenGroupNameInfo(0, 5); }, 56, group5},
        {"group edid", [&] { return op->DetectScreenGroupEDIDInfo(0, 5); }, 57, group5},
        {"group subtitle", [&] { return op->DetectScreenGroupSubtitleInfo(0, 5); }, 59, group5},
        {"group logo", [&] { return op->DetectScreenGroupLogoInfo(0, 5); }, 60, group5},
        {"group colour", [&] { return op->DetectScreenGroupColorInfo(0, 5); }, 61, group5},
        {"exact colour", [&] { return op->DetectScreenGroupExactColorInfo(0, 5); }, 62, group5},
        {"hdr", [&] { return op->DetectScreenGroupHdrInfo(0, 5); }, 63, group5},
        {"splice", [&] { return op->DetectScreenGroupOutputSpliceInfo(0, 5); }, 55, group5},
        {"cutting lines", [&] { return op->DetectScreenGroupCuttingLineInfo(0, 5); }, 73, group5},
        // No range check here: group 261 goes out as its low byte, 5.
        {"state", [&] { return op->DetectScreenStateInfo(0, 261); }, 75, group5},
        {"split lines", [&] { return op->DetectScreenGroupVideoOutSpiltLineInfo(0, 5); }, 77,
         group5},
        {"backup", [&] { return op->DetectScreenGroupBackupInfo(0, 5); }, 84, group5},
        {"3D", [&] { return op->DetectScreenGroup3DInfo(0, 5); }, 83, group5},
        {"other", [&] { return op->DetectScreenGroupOtherInfo(0, 5); }, 87, group5},
        {"file paths", [&] { return op->DetectFilePathInfo(0, 5); }, 80, group5},
        {"picture progress", [&] { return op->DetectSendPicProgress(0, 5); }, 81, group5},
        {"scene count", [&] { return op->DetectPresetSceneCountInfo(0, 5); }, 70, group5},
        {"output names of a group",
         [&] { return op->DetectScreenGroupOutputNameInfo(0, 5, 2, 20); }, 48,
         "05 02 14 00 00 00 00 00"},
        {"output places of a group",
         [&] { return op->DetectScreenGroupOutputCoordinateInfo(0, 5, 2, 48); }, 49,
         "05 02 30 00 00 00 00 00"},
    };
    size_t seen = sim.Frames().size();
    EXPECT_EQ(seen, 0u);  // the guards above sent nothing
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        r.call();
        ASSERT_TRUE(sim.WaitFrames(seen + 1, std::chrono::milliseconds(500)));
        const auto frames = sim.Frames();
        ASSERT_EQ(frames.size(), seen + 1);
        const std::string& f = frames[seen++];
        ASSERT_EQ(f.size(), 128u);
        EXPECT_EQ(ToHex(f.substr(0, 16)), ToHex(DetectFrame(0, 0).substr(0, 16)));
        EXPECT_EQ(uint8_t(f[16 + 6]), r.frame);
        EXPECT_EQ(ToHex(f.substr(16 + 18, 8)), r.selector);
        EXPECT_EQ(f.substr(16 + 26), std::string(86, '\0'));
    }
}

// The queries with guards of their own: the scene cycle asks the basic
// information first and then nothing, whatever its F and G bits (no reply
// names a scene-cycle bit), the basic query keeps the processor's status
// byte, and the hot backup takes an empty answer as none.
TEST_F(VideoProcLink, SceneCycleBasicStatusAndEmptyHotBackup) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CVideoProcSimulator sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    CProcessorVOP* op = VOP(v);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->DetectScreenGroupSceneCycleContent(0, 5), 0xE0830040u);
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    CHwProcessorInfo* model = v.Service()->GetProcessorInfo(0);

    // Nobody answers the basic query: status 0 and the link's code.
    model->m_regularInfo.m_status = 7;
    EXPECT_EQ(op->DetectProcessorBasicInfo(0), RC_TCP_TIMEOUT);
    EXPECT_EQ(model->m_regularInfo.m_status, 0);
    std::string basic = CVideoProcSimulator::WholeBlock(0x60, 256);
    basic[16] = 3;
    sim.SetRecord(0x60, basic);
    EXPECT_EQ(op->DetectProcessorBasicInfo(0), RC_OK);
    EXPECT_EQ(model->m_regularInfo.m_status, 1);
    size_t seen = sim.Frames().size();
    EXPECT_EQ(op->DetectScreenGroupSceneCycleContent(0, 5), RC_OK);  // not supported
    for (int i : {23, 24, 25, 26, 52, 53, 54, 55}) basic[size_t(i)] = char(0xFF);
    sim.SetRecord(0x60, basic);
    ASSERT_EQ(op->DetectProcessorBasicInfo(0), RC_OK);
    sim.AnswerEveryKind(true);
    EXPECT_EQ(op->DetectScreenGroupSceneCycleContent(0, 5), RC_OK);
    EXPECT_EQ(op->DetectScreenGroupSceneCycleContent(0, 256), RC_OK);
    op->DetectProcessorSimpleInfo(0);  // a query after them, to see what went out
    ASSERT_TRUE(sim.WaitFrames(seen + 2, std::chrono::milliseconds(500)));
    auto frames = sim.Frames();
    ASSERT_EQ(frames.size(), seen + 2);  // the second basic query, then the simple one
    EXPECT_EQ(uint8_t(frames.back()[16 + 6]), 101);

    sim.SetRawReply(139, CVideoProcSimulator::Reply(std::string()));
    EXPECT_EQ(op->DetectHotBackupInfo(0), RC_OK);
    EXPECT_NE(op->DetectInputVideoHotBackupInfo(0), RC_OK);  // always parsed

    // A simulated processor answers at once and keeps its status.
    CProcessorVInfo* service = v.Service();
    ASSERT_EQ(service->DemoDevice_Init(1, 0x20003), RC_OK);
    CHwProcessorInfo* demo = service->GetProcessorInfo(1);
    ASSERT_NE(demo, nullptr);
    demo->m_regularInfo.m_status = 9;
    seen = sim.Frames().size();
    EXPECT_EQ(op->DetectProcessorBasicInfo(1), RC_OK);
    EXPECT_EQ(demo->m_regularInfo.m_status, 9);
    op->DetectProcessorSimpleInfo(0);
    ASSERT_TRUE(sim.WaitFrames(seen + 1, std::chrono::milliseconds(500)));
    EXPECT_EQ(uint8_t(sim.Frames()[seen][16 + 6]), 101);  // the demo's query sent nothing
}

namespace {

// The web information in one piece: a 32-byte head (0xEE, the frame length
// at 3-4, the total at 20, the offset at 24 and the piece length at 28),
// the information, its closing CRC.
std::string WebPiece(const std::string& answer) {
    const uint32_t k = answer.size() >= 4 ? uint32_t(answer.size() - 4) : 0;
    std::string f(32, '\0');
    for (int i = 0; i < 4; ++i) {
        f[20 + i] = char((k >> (8 * i)) & 0xFF);
        f[28 + i] = char((k >> (8 * i)) & 0xFF);
    }
    f += answer;
    f[0] = char(0xEE);
    f[3] = char(f.size() & 0xFF);
    f[4] = char(f.size() >> 8);
    return f;
}

}  // namespace

TEST_F(VideoProcLink, WebInformationIsCheckedByItsCrc) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CVideoProcSimulator sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    CProcessorVOP* op = VOP(v);
    ASSERT_NE(op, nullptr);
    // 100 bytes 00 01 .. 63, then their CRC-32 (python3: zlib.crc32 gives
    // 0x58C932F5), little-endian.
    std::string good;
    for (int i = 0; i < 100; ++i) good += char(i);
    good += Hex("F5 32 C9 58");
    std::string bad = good;
    bad[103] = char(0x59);
    const struct {
        std::string answer;
        int capacity;
        uint32_t rc;
        int length;
    } cases[] = {
        {good, 200, RC_OK, 100},
        {bad, 200, 0xE0830037u, 104},
        {Hex("01 02"), 200, 0xE0830037u, 2},  // shorter than its CRC
        {good, 50, RC_REPLY_CUT, 50},         // never past the buffer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        sim.SetRawReply(115, WebPiece(c.answer));
        std::vector<char> buffer(300, char(0x7E));
        int length = c.capacity;
        EXPECT_EQ(op->DetectWebInfo(0, buffer.data(), length), c.rc);
        EXPECT_EQ(length, c.length);
        if (c.rc == RC_OK) {
            EXPECT_EQ(std::string(buffer.data(), 100), good.substr(0, 100));
            EXPECT_EQ(ToHex(std::string(buffer.data() + 100, 4)), "00 00 00 00");
        }
        EXPECT_EQ(buffer[size_t(c.capacity)], char(0x7E));
    }
    int length = 10;
    EXPECT_EQ(op->DetectWebInfo(0, nullptr, length), 0xE0830000u);
}

namespace {

// The single input queries answered from a table: each call is kept as
// "item@slot", and the calls named in `fail` answer their code.
class CItemVOP : public CProcessorVOP {
public:
    using CProcessorVOP::CProcessorVOP;
    std::vector<std::string> calls;
    std::map<std::string, uint32_t> fail;
    uint32_t countAnswer = RC_OK;
    uint32_t DetectBoardCountInfo(unsigned int) override { return countAnswer; }
    uint32_t DetectInputVideoNameInfo(unsigned int, int s) override { return Item("name", s); }
    uint32_t DetectInputVideoSignalInfo(unsigned int, int s) override { return Item("signal", s); }
    uint32_t DetectInputVideoClipInfo(unsigned int, int s) override { return Item("clip", s); }
    uint32_t DetectInputVideoSubtitleInfo(unsigned int, int s) override {
        return Item("subtitle", s);
    }
    uint32_t DetectInputVideoLogoInfo(unsigned int, int s) override { return Item("logo", s); }
    uint32_t DetectInputVideoEDIDInfo(unsigned int, int s) override { return Item("edid", s); }
    uint32_t DetectInputVideoColorInfo(unsigned int, int s) override { return Item("colour", s); }
    uint32_t DetectInputVideoBalancedInfo(unsigned int, int s) override {
        return Item("balance", s);
    }
    uint32_t DetectInputVideo14WayColorInfo(unsigned int, int s) override {
        return Item("14way", s);
    }
    uint32_t DetectInputVideoColorCurveInfo(unsigned int, int s) override {
        return Item("curve", s);
    }
    uint32_t DetectInputVideo3DLUT(unsigned int, int s) override { return Item("lut", s); }

private:
    uint32_t Item(const char* what, int slot) {
        const std::string key = std::string(what) + "@" + std::to_string(slot);
        calls.push_back(key);
        const auto f = fail.find(key);
        return f == fail.end() ? RC_OK : f->second;
    }
};

std::vector<std::string> BoardItems(int slot, std::vector<std::string> items) {
    for (std::string& i : items) i += "@" + std::to_string(slot);
    return items;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

// The composite input reads over the four input boards of slots 3 to 6:
// which single queries run in which order, where a failure ends a board's
// run, and which result each composite gives back.
TEST(VideoProcOperations, CompositeInputReadsRunTheirItemsAndFoldTheResults) {
    SCreateSetInfo create = CascadeV(enCnntTCPCascade);
    CDeviceInfo info(create);
    CRecordingSetIO io(create);
    io.answer = 0xE0830022u;  // the source queries find no processor
    CItemVOP op(&info, &io);
    auto* service = dynamic_cast<CProcessorVInfo*>(info.GetProcessorInfo());
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->DemoDevice_Init(0, 0x20003), RC_OK);
    const std::vector<std::string> all = {"signal",   "name", "clip",   "edid",
                                          "subtitle", "logo", "colour", "balance"};
    constexpr uint32_t kFailed = 0xE0830031u;

    // Kind 0: the first board stops after its failed clip; the result is the
    // last board's.
    op.fail = {{"clip@3", kFailed}};
    EXPECT_EQ(op.DetectInputVideoInfo(0, 0, 0, 0), RC_OK);
    EXPECT_EQ(op.calls, Join({BoardItems(3, {"signal", "name", "clip"}), BoardItems(4, all),
                              BoardItems(5, all), BoardItems(6, all)}));
    op.calls.clear();
    op.fail = {{"colour@6", kFailed}};
    EXPECT_EQ(op.DetectInputVideoInfo(0, 0, 0, 0), kFailed);
    op.calls.clear();
    op.fail.clear();
    EXPECT_EQ(op.DetectInputVideoInfo(0, 0, 0, 5), RC_OK);
    EXPECT_EQ(op.calls, BoardItems(5, all));

    // All inputs: an earlier failure followed by a success gives 0x80000008,
    // a failed last board its own code.
    op.calls.clear();
    op.fail = {{"clip@3", kFailed}};
    EXPECT_EQ(op.DetectAllInputVideoInfo(0), 0x80000008u);
    op.fail = {{"clip@6", kFailed}};
    EXPECT_EQ(op.DetectAllInputVideoInfo(0), kFailed);
    op.fail.clear();
    EXPECT_EQ(op.DetectAllInputVideoInfo(0), RC_OK);

    // Kind 1: the masked items in their own order, none stopping the next;
    // the last one run gives the result.
    op.calls.clear();
    op.fail = {{"signal@4", kFailed}};
    EXPECT_EQ(op.DetectInputVideoInfo(0, 1, 0x81, 4), RC_OK);
    EXPECT_EQ(op.calls, (std::vector<std::string>{"signal@4", "balance@4"}));
    op.calls.clear();
    op.fail = {{"balance@4", kFailed}};
    EXPECT_EQ(op.DetectInputVideoInfo(0, 1, 0x81, 4), kFailed);
    op.calls.clear();
    op.fail.clear();
    EXPECT_EQ(op.DetectInputVideoInfo(0, 1, 0xC6, 4), RC_OK);
    EXPECT_EQ(op.calls, (std::vector<std::string>{"name@4", "clip@4", "edid@4", "balance@4"}));
    op.fail = {{"balance@4", kFailed}};
    op.calls.clear();
    EXPECT_EQ(op.DetectInputVideoInfo(0, 1, 0, 4), RC_OK);
    EXPECT_TRUE(op.calls.empty());

    // Kinds 2 and 3.
    op.fail.clear();
    EXPECT_EQ(op.DetectInputVideoInfo(0, 2, 0, 6), RC_OK);
    EXPECT_EQ(op.calls, BoardItems(6, {"signal", "clip", "name"}));
    op.calls.clear();
    EXPECT_EQ(op.DetectInputVideoInfo(0, 3, 0, 0), RC_OK);
    EXPECT_EQ(op.calls, (std::vector<std::string>{"signal@3", "signal@4", "signal@5", "signal@6"}));

    // One input board whole: its own order, the first failure returned.
    op.calls.clear();
    op.fail = {{"logo@4", kFailed}};
    EXPECT_EQ(op.DetectOneInputVideoAllInfo(0, 4), kFailed);
    EXPECT_EQ(op.calls, BoardItems(4, {"name", "signal", "clip", "edid", "subtitle", "logo"}));

    // A failed board count is returned before any item; no model: 0xE0830040.
    op.calls.clear();
    op.countAnswer = 0xE0830022u;
    EXPECT_EQ(op.DetectInputVideoInfo(0, 0, 0, 0), 0xE0830022u);
    EXPECT_TRUE(op.calls.empty());
    EXPECT_EQ(op.DetectInputVideoInfo(7, 0, 0, 0), 0xE0830040u);
}

// A processor whose F and G words have every bit set: no reply names which
// bit, if any, offers scene cycles, 14-way colour, colour curves, the 3D LUT,
// the fade switch, fade to black or EDID expansion, so the bits are kept as
// read but offer none of them: the composite input read asks no colour
// grading and the state record offers nothing of the seven.
TEST(VideoProcOperations, FeatureBitsOfNoKnownMeaningOfferNothing) {
    SCreateSetInfo create = CascadeV(enCnntTCPCascade);
    CDeviceInfo info(create);
    CRecordingSetIO io(create);
    io.answer = 0xE0830022u;
    CItemVOP op(&info, &io);
    auto* service = dynamic_cast<CProcessorVInfo*>(info.GetProcessorInfo());
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->DemoDevice_Init(0, 0x20003), RC_OK);
    SAnswerProcessorBasicInfo basic;
    basic.bytes[16] = 3;
    for (int i : {23, 24, 25, 26, 52, 53, 54, 55}) basic.bytes[i] = 0xFF;
    service->GetProcessorInfo(0)->m_regularInfo.SetProcessorBasicInfo(basic);
    const SVRegularBasicInfo* b = service->GetProcessorBasicInfo(0);
    ASSERT_NE(b, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(b->featureF2[i]) << i;
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(b->featureG[i]) << i;

    const std::vector<std::string> all = {"signal",   "name", "clip",   "edid",
                                          "subtitle", "logo", "colour", "balance"};
    EXPECT_EQ(op.DetectInputVideoInfo(0, 0, 0, 0), RC_OK);
    EXPECT_EQ(op.calls, Join({BoardItems(3, all), BoardItems(4, all), BoardItems(5, all),
                              BoardItems(6, all)}));

    auto r = std::make_unique<SProcessorVInfo>();
    ASSERT_TRUE(service->GetProcessVInfoByID(0, r.get(), -1));
    const struct {
        const char* what;
        int value;
    } offers[] = {{"scene cycle", r->support.sceneCycle},
                  {"14-way colour", r->support.colorCube},
                  {"colour curves", r->support.colorCurve},
                  {"3D LUT", r->support.lut3D},
                  {"fade switch", r->support.fadeSwitch},
                  {"fade to black", r->support.blackFade},
                  {"DP EDID expansion", int(r->bDpEdidExpand)},
                  {"HDMI EDID expansion", int(r->bHdmiEdidExpand)}};
    for (const auto& o : offers) EXPECT_EQ(o.value, 0) << o.what;
}

namespace {

// Answers every query with an empty list block of the scene-name kind.
class CSceneNameSetIO : public CRecordingSetIO {
public:
    using CRecordingSetIO::CRecordingSetIO;
    uint32_t SendReceiveData(unsigned int id, unsigned int op, unsigned char arg, int port,
                             unsigned char flag, unsigned char* payload, unsigned int len,
                             unsigned int timeoutMs, unsigned char* reply,
                             unsigned int& replyLen) override {
        CRecordingSetIO::SendReceiveData(id, op, arg, port, flag, payload, len, timeoutMs, reply,
                                         replyLen);
        std::memset(reply, 0, 32);
        reply[4] = 71;
        reply[6] = 32;
        replyLen = 32;
        return RC_OK;
    }
};

}  // namespace

// Forty listed scenes go out in three name queries of 16, 16 and 8 scene
// numbers, in list order, 16 bits each from byte 22.
TEST(VideoProcOperations, SceneNamesAreAskedSixteenAtATime) {
    SCreateSetInfo create = CascadeV(enCnntTCPCascade);
    CDeviceInfo info(create);
    CSceneNameSetIO io(create);
    CProcessorVOP op(&info, &io);
    auto* service = dynamic_cast<CProcessorVInfo*>(info.GetProcessorInfo());
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->DemoDevice_Init(0, 0x20003), RC_OK);
    SPresetSceneCountPackage list;
    uint8_t bytes[259] = {};
    bytes[1] = 40;
    for (int i = 0; i < 40; ++i) {
        const int scene = 300 + 7 * i;
        bytes[3 + 2 * i] = uint8_t(scene & 0xFF);
        bytes[4 + 2 * i] = uint8_t(scene >> 8);
    }
    list.Assign(bytes, sizeof bytes);
    ASSERT_EQ(service->GetProcessorInfo(0)->GetGroupInfo(0)->SetPresetSceneCount(list), RC_OK);

    EXPECT_EQ(op.DetectScreenGroupPresetSceneName(0, 0), RC_OK);
    ASSERT_EQ(io.calls.size(), 3u);
    const int sizes[3] = {16, 16, 8};
    int next = 0;
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        const auto& c = io.calls[size_t(b)];
        EXPECT_EQ(c.op, 0x8096u);
        EXPECT_EQ(c.timeoutMs, 100u);
        ASSERT_EQ(c.payload.size(), 112u);
        std::string block(112, '\0');
        block[6] = char(71);
        block[20] = char(sizes[b]);
        for (int i = 0; i < sizes[b]; ++i, ++next) {
            const int scene = 300 + 7 * next;
            block[size_t(22 + 2 * i)] = char(scene & 0xFF);
            block[size_t(23 + 2 * i)] = char(scene >> 8);
        }
        EXPECT_EQ(c.payload, block);
    }
    EXPECT_EQ(op.DetectScreenGroupPresetSceneName(0, 256), 0xE0830251u);
    EXPECT_EQ(io.calls.size(), 3u);
}

// The board-wide reads: temperatures ask every board (frame 241), error
// rates only the boards of the class named (frame 242), and a class that
// lists nothing asks none, whatever boards the processor holds.
TEST(VideoProcOperations, BoardWideReadsAskTheBoardsOfTheirClass) {
    SCreateSetInfo create = CascadeV(enCnntTCPCascade);
    CDeviceInfo info(create);
    CRecordingSetIO io(create);
    io.answer = 0xE0830022u;  // no board answers: still 0
    CItemVOP op(&info, &io);
    auto* service = dynamic_cast<CProcessorVInfo*>(info.GetProcessorInfo());
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->DemoDevice_Init(0, 0x20003), RC_OK);
    const auto frames = [&] {
        std::vector<int> f;
        for (const auto& c : io.calls)
            f.push_back(c.payload.size() > 6 ? int(uint8_t(c.payload[6])) : -1);
        io.calls.clear();
        return f;
    };
    EXPECT_EQ(op.DetectAllBoardTemperatureInfo(0), RC_OK);
    EXPECT_EQ(frames(), std::vector<int>(11, 241));
    EXPECT_EQ(op.DetectBoardErrorRateInfo(0, enBoardClassOutput), RC_OK);
    EXPECT_EQ(frames(), std::vector<int>(4, 242));
    for (int none : {0, 1, 2, 3, 6}) {
        EXPECT_EQ(op.DetectBoardErrorRateInfo(0, enumBoardClass(none)), RC_OK) << none;
        EXPECT_TRUE(frames().empty()) << none;
    }
    op.countAnswer = 0xE0830022u;
    EXPECT_EQ(op.DetectBoardErrorRateInfo(0, enBoardClassAll), 0xE0830022u);
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(op.DetectAllBoardTemperatureInfo(0), RC_OK);  // no board-count refresh
    EXPECT_EQ(frames().size(), 11u);
}
