// The project archive kept in a simulated video processor's flash, written
// from a file and read back into one through the sender logic; the frames
// the processor receives are laid out by hand.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "DevlogicFixture.h"
#include "LoopbackVProcessor.h"
#include "ProgressWatcher.h"
#include "ProjectTransfer.h"
#include "ResultCode.h"
#include "SenderLogic.h"
#include "TestEnv.h"

using namespace devlogictest;
using fenxtest::CVideoProcSimulator;
using fenxtest::Hex;
using fenxtest::ToHex;

namespace {

std::string LE32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
    return s;
}

// Start block 0x10: the area begins at 0x100000.
constexpr uint32_t kArea = 0x00100000;

// A flash payload's head: the project board (slot 2, type 0x20, index 1),
// kind 2, byte 7 1, the child code, address and length.
std::string Head(uint8_t child, uint32_t address, uint32_t length) {
    return Hex("02 00 20 01 00 00 02 01 00 00 00 00 00 00") + char(child) + LE32(address) +
           LE32(length);
}

struct SFrame {
    unsigned word = 0;   // frame bytes 0-1
    unsigned reply = 0;  // frame bytes 14-15
    std::string payload;
};

std::vector<SFrame> Frames(const CVideoProcSimulator& sim) {
    std::vector<SFrame> out;
    for (const std::string& f : sim.Frames()) {
        if (f.size() < 16) continue;
        SFrame s;
        s.word = unsigned(uint8_t(f[0])) | unsigned(uint8_t(f[1])) << 8;
        s.reply = unsigned(uint8_t(f[14])) | unsigned(uint8_t(f[15])) << 8;
        s.payload = f.substr(16);
        out.push_back(s);
    }
    return out;
}

struct CRecordingNotify : IProgressNotify {
    std::vector<std::string> events;
    void OnStart(uint32_t kind, uint32_t) override {
        events.push_back("start " + std::to_string(kind));
    }
    void OnProgress(uint32_t, uint32_t, int, float) override {}
    uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override { return 0; }
    void OnFinish(uint32_t, uint32_t, uint64_t result, int, int) override {
        events.push_back("finish " + std::to_string(result));
    }
};

class ProjectTransferV : public CDevlogicFixture {
public:
    // Processors 0 (one stored block from 0x10) and 1 (none) in the project
    // at 0 and 1; the project sender at 2 is offline.
    void SetUp() override {
        CDevlogicFixture::SetUp();
        CFakeDeviceSet& s = Set(enProcessorV, 2);
        for (unsigned id : {0u, 1u}) {
            SProcessorVInfo r = VRecord(id, 0x20003);
            r.storedProjectStart = 0x10;
            r.storedProjectCount = id == 0 ? 1 : 0;
            s.prc.v.records.push_back(r);
        }
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        AddProjectSenders(3, 4);
        const int devices[] = {0, 1, 9};
        for (int i = 0; i < 3; ++i) {
            GetProjectData()->GetSender(i)->SetDeviceClass(4);
            GetProjectData()->GetSender(i)->SetIndex(devices[i]);
        }
        view.logic = g_pSenderLogic;
        view.ready = true;
    }
    // The processor operations of a set on the simulated processor, whose
    // project board is class 1 at slot 2.
    void Connect() {
        processor.reset(new CLoopbackVProcessor("127.0.63.6"));
        std::string why;
        ASSERT_TRUE(processor->Started(&why)) << why;
        sim = &processor->Sim();
        view.vop = processor->VOP();
    }
    QString Folder() const { return CProjectTransfer::TransferFolder(); }
    QString File(const QByteArray& bytes) {
        const QString name = m_dir.path() + "/project.zip";
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return name;
    }
    QTemporaryDir m_dir;
    CProjectTransfer::SView view;
    std::unique_ptr<CLoopbackVProcessor> processor;
    CVideoProcSimulator* sim = nullptr;
};

}  // namespace

TEST_F(ProjectTransferV, WrittenToTheProcessorAndReadBackFrameByFrame) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    CRecordingNotify notify;
    SProgressWatcherEx2 watcher;
    watcher.opKind = 3;
    watcher.pNotify = &notify;
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 0, File("123456789"), &watcher),
              RC_OK);
    EXPECT_EQ(notify.events, (std::vector<std::string>{"start 3", "finish 0"}));
    ASSERT_TRUE(sim->WaitFrames(5, std::chrono::milliseconds(2000)));
    auto frames = Frames(*sim);
    ASSERT_EQ(frames.size(), 5u);
    // Erase the area's first 64 KiB, write one page, then the check word;
    // last the stored image is read back, its head and one block.
    // CRC-32 of "123456789": 0xCBF43926 (python3: zlib.crc32).
    const std::string image =
        Hex("DD CC BB AA 09 00 00 00 26 39 F4 CB") + "123456789" + std::string(256 - 21, '\0');
    EXPECT_EQ(ToHex(frames[0].payload), ToHex(Head(36, kArea, 65536)));
    EXPECT_EQ(ToHex(frames[1].payload), ToHex(Head(133, kArea, 256) + image));
    EXPECT_EQ(ToHex(frames[2].payload), ToHex(Head(4, kArea + 12, 4) + Hex("26 39 F4 CB")));
    EXPECT_EQ(ToHex(frames[3].payload), ToHex(Head(67, kArea, 0)));
    EXPECT_EQ(ToHex(frames[4].payload), ToHex(Head(68, kArea, 0)));
    for (const SFrame& f : frames) EXPECT_EQ(f.word, 0x0006u);

    // An earlier, longer file of the same name is replaced whole.
    const QString expected = Folder() + "/SaveProject_0.zip";
    ASSERT_FALSE(Folder().isEmpty());
    {
        QFile old(expected);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    QString path;
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 0, &path), RC_OK);
    EXPECT_EQ(path, expected);
    frames = Frames(*sim);
    ASSERT_EQ(frames.size(), 7u);
    // The head page, then one 1024-byte block, both asked for a reply.
    EXPECT_EQ(ToHex(frames[5].payload), ToHex(Head(67, kArea, 0)));
    EXPECT_EQ(ToHex(frames[6].payload), ToHex(Head(68, kArea, 0)));
    EXPECT_EQ(frames[5].reply, 1u);
    EXPECT_EQ(frames[6].reply, 1u);
    QFile got(path);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), QByteArray("123456789"));
    got.close();
    QFile::remove(expected);
}

TEST_F(ProjectTransferV, AFailedReadBackKeepsTheEarlierFile) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    // The stored head lacks its magic.
    sim->PokeFlash(kArea, Hex("DD CC BB AB 09 00 00 00 26 39 F4 CB") + "123456789");
    const QString expected = Folder() + "/SaveProject_0.zip";
    {
        QFile old(expected);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    QString path;
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 0, &path), RC_GENERAL_FAILURE);
    EXPECT_EQ(path, expected) << "the path is handed back also when the read failed";
    QFile got(expected);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), QByteArray("earlier"));
    got.close();
    QFile::remove(expected);
}

TEST_F(ProjectTransferV, RefusalsBeforeTheProcessorIsAsked) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    QString path;
    const QString small = File("abc");
    // No stored area, an offline sender, no record for the device.
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 1, &path), 0xE083101Bu);
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 1, small, nullptr), 0xE083101Bu);
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 2, &path), 0xE0831222u);
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 2, small, nullptr), 0xE0831222u);
    EXPECT_TRUE(path.isEmpty());
    // A file that with the image head no longer fits the one block.
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 0, File(QByteArray(65525, 'p')),
                                                           nullptr),
              RC_AREA_TOO_SMALL);
    // A file that cannot be read replaces nothing.
    EXPECT_EQ(
        CProjectTransfer::WriteProjectFromFileToCard(view, 0, m_dir.path() + "/none.zip", nullptr),
        RC_FILE_NOT_OPENED);
    // A device asking for more than is ever allocated.
    const_cast<SProcessorVInfo*>(Store().GetProcessorVinfoById(0))->storedProjectCount = 2000;
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 0, &path), RC_CANNOT_SERVE);
    view.ready = false;
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 0, &path), RC_NULL_OUTPUT);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(sim->Frames().empty());
}

TEST_F(ProjectTransferV, TheSenderLogicHandsOverItsProcessorOperations) {
    // Through the logic itself, the fake set's processor operations stand
    // in: block count 0 answers before any operation is reached.
    QString path;
    EXPECT_EQ(g_pSenderLogic->ReadbackProjectFromCardToFile(1, &path), 0xE083101Bu);
    // Block 0x10 of device 0: the fake operations answer "not offered".
    EXPECT_EQ(g_pSenderLogic->WriteProjectFromFileToCard(0, File("abc"), nullptr), RC_NOT_OFFERED);
}
