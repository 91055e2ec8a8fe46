// The project archive kept in a simulated Z sender's flash, read back into
// a file and written from one; frames and answers laid out by hand.
#include <arpa/inet.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <thread>

#include "DeviceChainIOUDP.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "DevlogicFixture.h"
#include "ProcessorZOP.h"
#include "ProjectTransfer.h"
#include "ResultCode.h"
#include "SenderLogic.h"
#include "TestEnv.h"
#include "ZProjectDetection.h"

using namespace devlogictest;
using fenxtest::Hex;

namespace {

std::string LE16(unsigned v) {
    return std::string(1, char(v & 0xFF)) + char((v >> 8) & 0xFF);
}
std::string LE32(uint32_t v) {
    return LE16(v & 0xFFFF) + LE16(v >> 16);
}

// A port frame to sender 2: command, length, sender, port 0, flags, reply
// frames, payload.
std::string Port(uint8_t command, uint8_t flags, const std::string& payload, unsigned frames) {
    return std::string(1, char(command)) + '\0' + LE16(unsigned(payload.size()) + 16) + LE16(2) +
           '\0' + char(flags) + std::string(6, '\0') + LE16(frames) + payload;
}
// Flash command payload: target 1, sub-function, address, length.
std::string Flash(uint8_t sub, uint32_t address) {
    return std::string(1, '\x01') + char(sub) + LE32(address) + LE32(0);
}
std::string ReadAnswer(const std::string& data) {
    return Hex("07 00") + LE16(unsigned(data.size()) + 4) + data;
}

// Start block 0xA0: the area begins at 0xA00000.
const uint32_t kArea = 0x00A00000;

// The stored image: DD CC BB AA, length, CRC-32, the file, zeros to a page.
std::string StoredImage(const std::string& file, uint32_t crc) {
    std::string image = Hex("DD CC BB AA") + LE32(uint32_t(file.size())) + LE32(crc) + file;
    image.resize((image.size() + 255) / 256 * 256, '\0');
    return image;
}

class ProjectTransfer : public CDevlogicFixture {
public:
    void SetUp() override {
        CDevlogicFixture::SetUp();
        m_sleep = CProcessorZOP::s_upgradeSleep;
        CProcessorZOP::s_upgradeSleep = [](unsigned) {};
        CFakeDeviceSet& s = Set(enSenderZ, 2);
        for (unsigned id : {2u, 3u}) {
            SNewSenderCardInfo r = ZRecord(id, 40);
            r.projectAreaStart = 0xA0;
            r.projectAreaSize = id == 2 ? 1 : 0;
            s.prc.z.records.push_back(r);
        }
        AddProjectSenders(3, 4);
        GetProjectData()->GetSender(0)->SetIndex(2);
        GetProjectData()->GetSender(1)->SetIndex(3);
        GetProjectData()->GetSender(2)->SetIndex(9);  // offline
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
        view.logic = g_pSenderLogic;
        view.ready = true;
    }
    void TearDown() override {
        CProcessorZOP::s_upgradeSleep = m_sleep;
        CDevlogicFixture::TearDown();
    }
    // The Z operations of a set on the simulated sender.
    void Connect() {
        sim.reset(new fenxtest::CDeviceSimulator("127.0.63.5", 9099, 0));
        std::string why;
        ASSERT_TRUE(sim->Start(&why)) << why;
        link.reset(new CDeviceChainIOUDP(inet_addr("127.0.63.5"), 9099));
        SCreateSetInfo create;
        create.cnntType = enCnntUDPCascade;
        create.prcClass = enSenderZ;
        create.prcType = 40;
        create.pChainIO = link.get();
        real.reset(new CDeviceSet(create));
        view.zop = real->GetDeviceOP()->GetProcessorOP()->GetProcessorZOP();
        ASSERT_NE(view.zop, nullptr);
    }
    void Done() {
        // Every frame sent so far has been handled, unexpected ones too.
        EXPECT_TRUE(sim->Sync());
        EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(500)));
        EXPECT_TRUE(sim->Unexpected().empty())
            << (sim->Unexpected().empty() ? "" : sim->Unexpected()[0].substr(0, 80));
    }
    QString Folder() const { return QDir::tempPath() + "/Fenx-" + QString::number(getuid()); }
    void ExpectValidProject() { ExpectValidProjectDetection(*sim); }
    // A file of n bytes in the test's folder.
    QString File(int n) {
        const QString name = m_dir.path() + "/project.zip";
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(n, 'p'));
        return name;
    }
    // The start addresses of the sectors the simulator was asked to erase.
    std::vector<uint32_t> Erased() const {
        std::vector<uint32_t> out;
        for (const auto& r : sim->Received())
            if (r.bytes.size() >= 22 && r.bytes[16] == 1 && r.bytes[17] == char(0x24))
                out.push_back(uint32_t(uint8_t(r.bytes[18])) | uint32_t(uint8_t(r.bytes[19])) << 8 |
                              uint32_t(uint8_t(r.bytes[20])) << 16 |
                              uint32_t(uint8_t(r.bytes[21])) << 24);
        return out;
    }
    QTemporaryDir m_dir;
    void (*m_sleep)(unsigned) = nullptr;
    CProjectTransfer::SView view;
    std::unique_ptr<fenxtest::CDeviceSimulator> sim;
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<CDeviceSet> real;
};

TEST_F(ProjectTransfer, ReadBackReplacesAnEarlierLongerFile) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    // 1000 bytes i*5+11; CRC-32 (python3's zlib) 0xBB9B0EB7.
    std::string file(1000, '\0');
    for (size_t i = 0; i < file.size(); ++i) file[i] = char((i * 5 + 11) & 0xFF);
    const std::string image = StoredImage(file, 0xBB9B0EB7);
    sim->ExpectUdp(Port(0x06, 0x02, Flash(0x43, kArea), 1), {ReadAnswer(image.substr(0, 256))});
    std::string block = image;
    block.resize(1024, '\0');
    sim->ExpectUdp(Port(0x06, 0x02, Flash(0x44, kArea), 1), {ReadAnswer(block)});

    const QString expected = Folder() + "/SaveProject_0.zip";
    {
        QDir().mkpath(Folder());
        QFile old(expected);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    QString path;
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 0, &path), RC_OK);
    Done();
    EXPECT_EQ(path, expected);
    QFile got(path);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_TRUE(got.readAll() == QByteArray(file.data(), int(file.size())));
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(Folder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the folder is the user's own";
    QFile::remove(expected);
}

TEST_F(ProjectTransfer, FailedReadBackKeepsTheEarlierFile) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    // An erased area: no magic in the head page.
    sim->ExpectUdp(Port(0x06, 0x02, Flash(0x43, kArea), 1), {ReadAnswer(std::string(256, '\xFF'))});
    const QString expected = Folder() + "/SaveProject_0.zip";
    QDir().mkpath(Folder());
    {
        QFile old(expected);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    QString path;
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 0, &path), RC_REPLY_CHECK1);
    Done();
    EXPECT_EQ(path, expected) << "handed back also on failure";
    QFile got(expected);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), QByteArray("earlier"));
    QFile::remove(expected);
}

TEST_F(ProjectTransfer, RefusalsBeforeTheDeviceIsAsked) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    QString path;
    // Sender 1 reports no stored project; sender 2 is offline.
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 1, &path), 0xE083101Bu);
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 2, &path), 0xE0831222u);
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 2, "x", nullptr), 0xE0831222u);
    // A device asking for more than the read-back allocates.
    Store().GetNewSenderInfoById(2)->projectAreaSize = 0xFFFF;
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 0, &path), RC_CANNOT_SERVE);
    // A missing or empty file is never written over the stored project.
    QTemporaryDir dir;
    QFile empty(dir.path() + "/empty.zip");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(
        CProjectTransfer::WriteProjectFromFileToCard(view, 0, dir.path() + "/none.zip", nullptr),
        RC_FILE_NOT_OPENED);
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 0, empty.fileName(), nullptr),
              RC_FILE_NOT_OPENED);
    view.ready = false;
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 0, &path), RC_NULL_OUTPUT);
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 0, empty.fileName(), nullptr),
              RC_NULL_OUTPUT);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(sim->Received().empty()) << "the device was not contacted";
}

TEST_F(ProjectTransfer, WrittenFromAFile) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    // 1000 bytes i*5+11 in one 256-byte-paged image of 1024 bytes.
    std::string file(1000, '\0');
    for (size_t i = 0; i < file.size(); ++i) file[i] = char((i * 5 + 11) & 0xFF);
    const std::string image = StoredImage(file, 0xBB9B0EB7);
    sim->ExpectUdp(Port(0x06, 0x02, Flash(0x24, kArea), 0), {});
    for (size_t o = 0; o < image.size(); o += 256)
        sim->ExpectUdp(Port(0x06, 0x00,
                            std::string(1, '\x01') + char(0x85) + LE32(kArea + uint32_t(o)) +
                                LE32(256) + image.substr(o, 256),
                            0),
                       {});
    sim->ExpectUdp(
        Port(0x06, 0x00,
             std::string(1, '\x01') + char(0x04) + LE32(kArea + 12) + LE32(4) + LE32(0xBB9B0EB7),
             0),
        {});
    ExpectValidProject();
    QTemporaryDir dir;
    QFile f(dir.path() + "/project.zip");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file.data(), qint64(file.size()));
    f.close();
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 0, f.fileName(), nullptr), RC_OK);
    Done();
}

// The file must fit the area the device reports before anything is erased:
// 600 KiB (614,400 bytes and the head) would take sectors 23 to 32 from a
// start block of 23, beyond a 4-block area into the images after it.
TEST_F(ProjectTransfer, AFileLargerThanTheAreaIsRefusedAndNothingErased) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    SNewSenderCardInfo* r = Store().GetNewSenderInfoById(2);
    r->projectAreaStart = 23;
    r->projectAreaSize = 4;
    const QString big = File(600 * 1024);
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 0, big, nullptr),
              RC_AREA_TOO_SMALL);
    EXPECT_EQ(CProjectTransfer::ErrorText(RC_AREA_TOO_SMALL),
              "工程文件太大，主控保存工程的区域放不下。");
    // A device reporting no area is not written from address 0.
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 1, File(1000), nullptr),
              0xE083101Bu);
    EXPECT_EQ(CProjectTransfer::ErrorText(0xE083101Bu), "主控没有保存工程的区域。");
    // One byte too many for one block: 65,525 bytes and the 12-byte head.
    r->projectAreaStart = 0xA0;
    r->projectAreaSize = 1;
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 0, File(65525), nullptr),
              RC_AREA_TOO_SMALL);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(sim->Received().empty()) << "nothing was erased";
}

TEST_F(ProjectTransfer, AFileFillingTheAreaErasesItsSectorsOnly) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    // 65,524 bytes and the head fill one block exactly.
    const QString name = File(65524);
    sim->ExpectUdp(Port(0x06, 0x02, Flash(0x24, kArea), 0), {});
    const std::string page =
        Port(0x06, 0x00, std::string(266, '\0'), 0).substr(0, 16) + Hex("01 85");
    for (int i = 0; i < 256; ++i) sim->ExpectUdp(page, {}, true);
    sim->ExpectUdp(Port(0x06, 0x00, std::string(14, '\0'), 0).substr(0, 16) + Hex("01 04"), {},
                   true);
    ExpectValidProject();
    EXPECT_EQ(CProjectTransfer::WriteProjectFromFileToCard(view, 0, name, nullptr), RC_OK);
    Done();
    EXPECT_EQ(Erased(), (std::vector<uint32_t>{kArea}));
}

}  // namespace

TEST_F(ProjectTransfer, TheFileIsNamedAfterTheSendersIndex) {
    // Sender 1 (device 3) given a stored area; without operations nothing
    // is read, but the path is already the one of index 1.
    Store().GetNewSenderInfoById(3)->projectAreaSize = 1;
    QString path;
    EXPECT_EQ(CProjectTransfer::ReadbackProjectFromCardToFile(view, 1, &path), RC_NO_OBJECT);
    EXPECT_EQ(path, Folder() + "/SaveProject_1.zip");
}
