// A video-processor set talking to a simulated processor over TCP: the
// frames it writes, the replies it hands back and what it refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
#include "TestEnv.h"
#include "VideoProcNet.h"
#include "VideoProcSimulator.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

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
        SCreateSetInfo create;
        create.cnntType = c.cnnt;
        create.prcClass = enProcessorV;
        create.prcType = 0x20003;
        CDeviceInfo info(create);
        CProcessorVOP op(&info, nullptr);
        std::vector<unsigned> slept;
        op.SetSleeper([&](unsigned ms) { slept.push_back(ms); });
        op.DoSleep(20);
        EXPECT_EQ(slept, c.slept) << int(c.cnnt);
    }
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
