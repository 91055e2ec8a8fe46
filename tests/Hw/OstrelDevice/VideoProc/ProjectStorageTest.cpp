// The project file kept in a processor's flash, saved to and read back from
// a simulated processor whose flash the frames change; and the plain flash
// frames.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../Processor/ProcessorTestUtil.h"
#include "HwProcessorInfo.h"
#include "ProcessorVAnalyzer.h"
#include "ResultCode.h"
#include "TestEnv.h"
#include "VideoProcNet.h"

using namespace fenxtest;

namespace {

using Sim = CVideoProcSimulator;

constexpr uint32_t kAt = 0x00100000;

struct SFlashFrame {
    unsigned word = 0;   // command word, frame bytes 0-1
    unsigned reply = 0;  // frame bytes 14-15
    std::string payload;
    unsigned child() const { return payload.size() > 14 ? uint8_t(payload[14]) : 0; }
    uint32_t at(size_t i) const {
        return uint32_t(uint8_t(payload[i])) | uint32_t(uint8_t(payload[i + 1])) << 8 |
               uint32_t(uint8_t(payload[i + 2])) << 16 | uint32_t(uint8_t(payload[i + 3])) << 24;
    }
};

std::vector<SFlashFrame> FlashFrames(const Sim& sim) {
    std::vector<SFlashFrame> out;
    for (const std::string& f : sim.Frames()) {
        if (f.size() < 16) continue;
        SFlashFrame s;
        s.word = unsigned(uint8_t(f[0])) | unsigned(uint8_t(f[1])) << 8;
        s.reply = unsigned(uint8_t(f[14])) | unsigned(uint8_t(f[15])) << 8;
        s.payload = f.substr(16);
        out.push_back(s);
    }
    return out;
}

// A processor with its project board (class 1) at slot 2, type 0x20,
// index 1; basic information with byte 184 as given.
// The simulator listens before the set's link connects.
struct SListening {
    SListening() : sim("127.0.0.2") { StartSim(sim); }
    Sim sim;
};
struct SProjectNet : SListening {
    // makeLink: the set's link, made once the simulator listens.
    explicit SProjectNet(uint8_t byte184 = 0,
                         const std::function<CDeviceChainIOTCP*()>& makeLink = nullptr)
        : v(makeLink ? makeLink() : new CDeviceChainIOTCP(4, nettest::Ip("127.0.0.2"), 9999)) {
        v.Service()->AddProcessorInfo(0);
        std::string b = Sim::WholeBlock(0x60, 256);
        b[16] = 3;
        b[184] = char(byte184);
        v.Service()->GetProcessorVAnalyzer()->AnalyzeProcessorBasicInfo(
            0, reinterpret_cast<const unsigned char*>(b.data()), int(b.size()));
        SBoardCountPackage board;
        const std::string rec = Hex("01 01 02 00 20 01 00 00 00 00 00 00");
        std::memcpy(board.bytes, rec.data(), rec.size());
        CHwProcessorInfo* model = v.Service()->GetProcessorInfo(0);
        model->SetBoardProtocolMark(&board, 1);
        model->CreatBoardInfoObjectEx();
        v.VOP()->SetSleeper([this](unsigned ms) { pauses.push_back(ms); });
    }
    uint32_t Save(const std::string& project) {
        SVSaveProjectParam p;
        p.data = reinterpret_cast<const uint8_t*>(project.data());
        p.length = uint32_t(project.size());
        p.flashAddress = kAt;
        return v.VOP()->SaveProjectToProcessor(0, p);
    }
    uint32_t Read(std::string& out, uint32_t capacity) {
        SVLoadProjectParam p;
        p.data = reinterpret_cast<uint8_t*>(&out[0]);
        p.length = capacity;
        p.flashAddress = kAt;
        const uint32_t rc = v.VOP()->ReadProjectFromProcessor(0, p);
        if (rc == RC_OK) out.resize(p.length);
        return rc;
    }
    SVNet v;
    std::vector<unsigned> pauses;
};

std::string Head(uint8_t child, uint32_t address, uint32_t length, uint8_t kind = 2) {
    std::string h = Hex("02 00 20 01 00 00") + char(kind) + Hex("01 00 00 00 00 00 00");
    h += char(child);
    for (int i = 0; i < 4; ++i) h += char((address >> (8 * i)) & 0xFF);
    for (int i = 0; i < 4; ++i) h += char((length >> (8 * i)) & 0xFF);
    return h;
}

using VideoProcProject = CProcessorFixture;

}  // namespace

TEST_F(VideoProcProject, SavedImageIsErasedWrittenCheckedAndReadBack) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SProjectNet n;
    ASSERT_EQ(n.Save("123456789"), RC_OK);
    ASSERT_TRUE(n.sim.WaitFrames(5, std::chrono::milliseconds(2000)));
    const auto frames = FlashFrames(n.sim);
    // Erase, page, check, then the image read back: its head and one block.
    ASSERT_EQ(frames.size(), 5u);
    for (const auto& f : frames) {
        EXPECT_EQ(f.word, 0x0006u);
        EXPECT_EQ(f.reply, &f >= &frames[3] ? 1u : 0u);
    }
    EXPECT_EQ(ToHex(frames[3].payload), ToHex(Head(67, kAt, 0)));
    EXPECT_EQ(ToHex(frames[4].payload), ToHex(Head(68, kAt, 0)));
    // CRC-32 of "123456789": 0xCBF43926 (python3: zlib.crc32).
    const std::string image =
        Hex("DD CC BB AA 09 00 00 00 26 39 F4 CB") + "123456789" + std::string(256 - 21, '\0');
    EXPECT_EQ(ToHex(frames[0].payload), ToHex(Head(36, kAt, 65536)));
    EXPECT_EQ(ToHex(frames[1].payload), ToHex(Head(133, kAt, 256) + image));
    EXPECT_EQ(ToHex(frames[2].payload), ToHex(Head(4, kAt + 12, 4) + Hex("26 39 F4 CB")));
    EXPECT_EQ(frames[2].payload.size(), 27u);
    EXPECT_EQ(n.pauses, (std::vector<unsigned>{200, 20}));
    EXPECT_EQ(ToHex(n.sim.PeekFlash(kAt, 256)), ToHex(image));

    std::string back(64, 'x');
    ASSERT_EQ(n.Read(back, 64), RC_OK);
    EXPECT_EQ(back, "123456789");
    const auto reads = FlashFrames(n.sim);
    ASSERT_EQ(reads.size(), 7u);  // the head, then one 1024-byte block
    EXPECT_EQ(reads[5].reply, 1u);
    EXPECT_EQ(ToHex(reads[5].payload), ToHex(Head(67, kAt, 0)));
    EXPECT_EQ(ToHex(reads[6].payload), ToHex(Head(68, kAt, 0)));
}

TEST_F(VideoProcProject, ImageSizeDecidesTheEraseBlocksAndPages) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const struct {
        size_t length;
        size_t erases;
        size_t pages;
        size_t blocks;  // read back
    } cases[] = {{0, 1, 1, 1}, {65524, 1, 256, 64}, {65525, 2, 257, 65}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        SProjectNet n;
        std::string project(c.length, '\0');
        for (size_t i = 0; i < c.length; ++i) project[i] = char(i * 7);
        ASSERT_EQ(n.Save(project), RC_OK);
        const size_t total = c.erases + c.pages + 2 + c.blocks;
        ASSERT_TRUE(n.sim.WaitFrames(total, std::chrono::milliseconds(5000)));
        const auto frames = FlashFrames(n.sim);
        ASSERT_EQ(frames.size(), total);
        for (size_t k = 0; k < c.erases; ++k) {
            EXPECT_EQ(frames[k].child(), 36u);
            EXPECT_EQ(frames[k].at(15), kAt + 65536 * k);
            EXPECT_EQ(frames[k].at(19), 65536u);
        }
        for (size_t k = 0; k < c.pages; ++k) {
            const SFlashFrame& f = frames[c.erases + k];
            ASSERT_EQ(f.child(), 133u);
            EXPECT_EQ(f.at(15), kAt + 256 * k);
            EXPECT_EQ(f.payload.size(), 23u + 256);
        }
        const size_t at = c.erases + c.pages;
        const SFlashFrame& check = frames[at];
        EXPECT_EQ(check.child(), 4u);
        EXPECT_EQ(frames[at + 1].child(), 67u);
        for (size_t k = 0; k < c.blocks; ++k) {
            EXPECT_EQ(frames[at + 2 + k].child(), 68u);
            EXPECT_EQ(frames[at + 2 + k].at(15), kAt + 1024 * k);
        }
        if (c.length == 0) {
            EXPECT_EQ(ToHex(check.payload.substr(23)), "00 00 00 00");
        }
        std::string back(c.length + 1, '\0');
        ASSERT_EQ(n.Read(back, uint32_t(c.length + 1)), RC_OK);
        EXPECT_EQ(back, project);
    }
}

// Regression: a reset part-way through a save closed the connection, the
// next frame went out on a new one, the frames written into the old one
// were lost and the save returned 0 while the processor held a broken
// project. The reset here loses the frame it hits and the connection.
TEST_F(VideoProcProject, SaveOverAConnectionResetPartWayFails) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // 1000 bytes: the erase (frame 0), four pages (1-4), the check (5) and
    // the head read back (6).
    std::string project(1000, '\0');
    for (size_t i = 0; i < project.size(); ++i) project[i] = char(i * 13 + 1);
    const struct {
        const char* what;
        size_t frame;
    } cases[] = {{"the erase", 0},     {"the first page", 1}, {"a middle page", 2},
                 {"the last page", 4}, {"the check", 5},      {"the head read", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SProjectNet n;
        n.sim.ResetAtFrame(c.frame);
        EXPECT_NE(n.Save(project), RC_OK);
        // The next save goes over the new connection whole.
        ASSERT_EQ(n.Save(project), RC_OK);
        std::string back(project.size(), '\0');
        ASSERT_EQ(n.Read(back, uint32_t(back.size())), RC_OK);
        EXPECT_EQ(back, project);
    }
}

// Regression: the closing check read back only the head the save itself
// wrote, so a link that lost one frame without reconnecting (a datagram, a
// USB packet) gave 0 over a broken project, which the next load refused.
// The save reads the stored image back as a load does.
TEST_F(VideoProcProject, SaveOverALinkThatLosesOneFrameIsCheckedByTheReadBack) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // 1000 bytes: the erase (frame 0), four pages (1-4), the check (5), the
    // head read back (6) and one block (7).
    std::string project(1000, '\0');
    for (size_t i = 0; i < project.size(); ++i) project[i] = char(i * 11 + 3);
    const struct {
        const char* what;
        size_t frame;
        uint32_t rc;
    } cases[] = {
        {"the erase of a blank area", 0, RC_OK},
        {"the first page", 1, RC_GENERAL_FAILURE},
        {"a middle page", 3, RC_GENERAL_FAILURE},
        {"the last page", 4, RC_GENERAL_FAILURE},
        {"the check", 5, RC_OK},       // the image reads back whole
        {"the head read", 6, RC_OK},   // read again
        {"the block read", 7, RC_OK},  // read again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SProjectNet n;
        n.v.links[0]->SetLateReplyLimitMs(0);  // a lost read is not waited for
        n.sim.LoseFrame(c.frame);
        EXPECT_EQ(n.Save(project), c.rc);
        std::string back(project.size(), '\0');
        if (c.rc == RC_OK) {
            ASSERT_EQ(n.Read(back, uint32_t(back.size())), RC_OK);
            EXPECT_EQ(back, project);
        } else {
            EXPECT_EQ(n.Read(back, uint32_t(back.size())), RC_GENERAL_FAILURE)
                << "the project the failed save left is broken";
        }
    }
}

TEST_F(VideoProcProject, SaveFailsWhenTheImageDoesNotReadBack) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string project(300, 'p');
    const struct {
        const char* what;
        uint8_t child;
        uint32_t rc;
    } cases[] = {
        // A processor that loads nothing from its head holds no project.
        {"head reads unanswered", 67, RC_TCP_TIMEOUT},
        {"block reads unanswered", 68, RC_TCP_TIMEOUT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SProjectNet n;
        n.v.links[0]->SetLateReplyLimitMs(0);
        n.sim.SilenceFlashReads(c.child, 0);
        EXPECT_EQ(n.Save(project), c.rc);
        size_t reads = 0;
        for (const auto& f : FlashFrames(n.sim)) reads += f.child() == c.child;
        EXPECT_EQ(reads, 3u) << "read three times";
    }
}

// A link whose connection the test renews, without losing anything.
struct CRenewedLink : CDeviceChainIOTCP {
    CRenewedLink() : CDeviceChainIOTCP(4, nettest::Ip("127.0.0.2"), 9999) {}
    uint64_t GetConnectionGeneration() const override {
        return CDeviceChainIOTCP::GetConnectionGeneration() + renewed;
    }
    std::atomic<uint64_t> renewed{0};
};

// A connection renewed during a later erase of a project of several erase
// blocks may have lost that erase, which a blank area does not show in the
// read-back: the connection the first erase went over must still be the
// one the read-back used.
TEST_F(VideoProcProject, ConnectionRenewedAfterTheFirstEraseOfSeveralFailsTheSave) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    std::string project(2 * 65536 - 12 + 1, '\0');  // three erase blocks
    for (size_t i = 0; i < project.size(); ++i) project[i] = char(i * 5);
    CRenewedLink* link = nullptr;
    SProjectNet n(0, [&link] { return link = new CRenewedLink; });
    int pauses = 0;
    // The pause after the second erase.
    n.v.VOP()->SetSleeper([&](unsigned) {
        if (++pauses == 2) link->renewed = 1;
    });
    EXPECT_EQ(n.Save(project), RC_NOT_CONNECTED);
    EXPECT_EQ(FlashFrames(n.sim).size(), 3u + 513 + 1 + 1 + 129) << "all went out";
}

TEST_F(VideoProcProject, KindFollowsTheBasicInformation) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SProjectNet n(1);
    ASSERT_EQ(n.Save("a"), RC_OK);
    ASSERT_TRUE(n.sim.WaitFrames(1, std::chrono::milliseconds(2000)));
    EXPECT_EQ(ToHex(FlashFrames(n.sim)[0].payload), ToHex(Head(36, kAt, 65536, 4)));
}

TEST_F(VideoProcProject, BadStoredImagesAreRefused) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const std::string good = Hex("DD CC BB AA 09 00 00 00 26 39 F4 CB") + "123456789";
    std::string changed = good;
    changed[15] = '0';
    std::string tooLong = good;
    tooLong[4] = 10;  // one byte more than the buffer below takes
    const struct {
        const char* what;
        std::string flash;
        int blockAnswers;  // -1: every block read answered
        uint32_t rc;
        size_t frames;
    } cases[] = {
        {"no magic", Hex("DD CC BB AB 09 00 00 00 26 39 F4 CB") + "123456789", -1,
         RC_GENERAL_FAILURE, 1},
        {"changed data", changed, -1, RC_GENERAL_FAILURE, 2},
        {"longer than the buffer", tooLong, -1, RC_NULL_OUTPUT, 1},
        {"block read unanswered", good, 0, RC_TCP_TIMEOUT, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SProjectNet n;
        n.sim.PokeFlash(kAt, c.flash);
        if (c.blockAnswers >= 0) n.sim.SilenceFlashReads(68, c.blockAnswers);
        std::string back(9, 'x');
        EXPECT_EQ(n.Read(back, 9), c.rc);
        EXPECT_EQ(back, "xxxxxxxxx");  // the caller's buffer untouched
        EXPECT_EQ(n.sim.Frames().size(), c.frames);
    }
}

TEST_F(VideoProcProject, NoTargetNoModelAndDemoSendNothing) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    std::string project = "abc";
    SVSaveProjectParam save;
    save.data = reinterpret_cast<const uint8_t*>(project.data());
    save.length = 3;
    std::string out(8, '\0');
    SVLoadProjectParam load;
    load.data = reinterpret_cast<uint8_t*>(&out[0]);
    load.length = 8;
    EXPECT_EQ(v.VOP()->SaveProjectToProcessor(0, save), RC_BAD_ARGUMENT);  // no model
    EXPECT_EQ(v.VOP()->ReadProjectFromProcessor(0, load), RC_BAD_ARGUMENT);
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    EXPECT_EQ(v.VOP()->SaveProjectToProcessor(0, save), 1u);  // no board at slot 0
    EXPECT_EQ(v.VOP()->ReadProjectFromProcessor(0, load), 1u);

    // A demo processor behind the same link: nothing goes out.
    SCreateSetInfo demo = v.create;
    demo.cnntType = enCnntSimulate;
    demo.pChainIO = nullptr;
    CDeviceInfo info(demo);
    auto* service = dynamic_cast<CProcessorVInfo*>(info.GetProcessorInfo());
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->DemoDevice_Init(0, 0x20003), RC_OK);
    CProcessorVOP op(&info, v.IO());
    EXPECT_EQ(op.SaveProjectToProcessor(0, save), RC_OK);
    EXPECT_EQ(op.ReadProjectFromProcessor(0, load), RC_OK);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(sim.Frames().empty());
}

TEST_F(VideoProcProject, PlainFlashFrames) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SProjectNet n;
    n.sim.PokeFlash(0x2000, Hex("11 22 33"));
    const std::string data = Hex("AA BB");
    SVFlashop f;
    f.slotNum = 0x0102;
    f.boardType = 3;
    f.boardIndex = 4;
    f.kind = 5;
    f.byte7 = 6;
    f.childCode = 133;
    f.address = 0x2000;
    f.length = 2;
    f.data = reinterpret_cast<const uint8_t*>(data.data());
    const std::string head = "02 01 03 04 00 00 05 06 00 00 00 00 00 00 ";
    EXPECT_EQ(n.v.VOP()->FlashOpWrite(0, &f), RC_OK);
    f.childCode = 36;
    EXPECT_EQ(n.v.VOP()->FlashOpErase(0, &f), RC_OK);
    f.childCode = 67;
    f.length = 0;
    std::string reply(300, '\0');
    unsigned len = unsigned(reply.size());
    EXPECT_EQ(n.v.VOP()->FlashOpRead(0, &f, reinterpret_cast<unsigned char*>(&reply[0]), len),
              RC_OK);
    ASSERT_EQ(len, 256u);
    EXPECT_EQ(ToHex(reply.substr(0, 3)), "FF FF 33");  // two bytes erased
    EXPECT_EQ(n.v.VOP()->FlashOpErase(0, nullptr), RC_BAD_ARGUMENT);
    const auto frames = FlashFrames(n.sim);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(ToHex(frames[0].payload), head + "85 00 20 00 00 02 00 00 00 AA BB");
    EXPECT_EQ(ToHex(frames[1].payload), head + "24 00 20 00 00 02 00 00 00");
    EXPECT_EQ(ToHex(frames[2].payload), head + "43 00 20 00 00 00 00 00 00");
    EXPECT_EQ(frames[2].reply, 1u);
}
