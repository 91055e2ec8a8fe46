// The sender logic's project archive, factory restore and project write
// slots, through the engine's Z face to a simulated sender on loopback; the
// frames it must receive are laid out by hand.
#include <arpa/inet.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "DemoSenderData.h"
#include "DeviceChainIOUDP.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "DeviceSimulator.h"
#include "ICustomProgressbar.h"
#include "RangeBar.h"
#include "ISenderLogic.h"
#include "ProcessorZOP.h"
#include "ProjectToProcessor.h"
#include "ReceiverFixture.h"
#include "ResultCode.h"
#include "SenderLogicDefine.h"
#include "SenderRestoreFactory.h"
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

// A frame to sender 2: command, sub-code 0, length, sender, 0, flags,
// six zeros, reply frame count, payload.
std::string Frame(uint8_t command, uint8_t flags, const std::string& payload, unsigned frames) {
    return std::string(1, char(command)) + '\0' + LE16(unsigned(payload.size()) + 16) + LE16(2) +
           '\0' + char(flags) + std::string(6, '\0') + LE16(frames) + payload;
}
// A set command to the senders of the bitmap, first ID 2: the header with
// flags 1 and the 32-byte bitmap before the payload.
std::string ZCommand(uint8_t command, uint8_t bitmap, const std::string& payload) {
    std::string f = Frame(command, 0x01, std::string(1, char(bitmap)) + std::string(31, '\0'), 0);
    f.replace(2, 2, LE16(unsigned(payload.size()) + 48));
    return f + payload;
}
// Flash command payload: target 1, sub-function, address, length.
std::string Flash(uint8_t sub, uint32_t address) {
    return std::string(1, '\x01') + char(sub) + LE32(address) + LE32(0);
}
std::string ReadAnswer(const std::string& data) {
    return Hex("07 00") + LE16(unsigned(data.size()) + 4) + data;
}

// Start block 0xA0: the stored area begins at 0xA00000.
const uint32_t kArea = 0x00A00000;

// 1000 bytes i*5+11; CRC-32 (python3's zlib) 0xBB9B0EB7.
std::string Archive() {
    std::string file(1000, '\0');
    for (size_t i = 0; i < file.size(); ++i) file[i] = char((i * 5 + 11) & 0xFF);
    return file;
}
const uint32_t kArchiveCrc = 0xBB9B0EB7;

// The stored image: DD CC BB AA, length, CRC-32, the file, zeros to a page.
std::string StoredImage(const std::string& file, uint32_t crc) {
    std::string image = Hex("DD CC BB AA") + LE32(uint32_t(file.size())) + LE32(crc) + file;
    image.resize((image.size() + 255) / 256 * 256, '\0');
    return image;
}

std::vector<unsigned>& Slept() {
    static std::vector<unsigned> slept;
    return slept;
}

class SenderSlots : public CDevlogicFixture {
public:
    void SetUp() override {
        CDevlogicFixture::SetUp();
        m_upgradeSleep = CProcessorZOP::s_upgradeSleep;
        CProcessorZOP::s_upgradeSleep = [](unsigned) {};
        Slept().clear();
        CSenderRestoreFactory::s_sleep = [](unsigned ms) { Slept().push_back(ms); };
        CProjectToProcessor::s_sleep = [](unsigned) {};
        // Z senders 2 (a project stored in block 0xA0) and 3 (none); the
        // third project sender is offline.
        CFakeDeviceSet& s = Set(enSenderZ, 2);
        for (unsigned id : {2u, 3u}) {
            SNewSenderCardInfo r = ZRecord(id, 40);
            r.projectAreaStart = 0xA0;
            r.projectAreaSize = id == 2 ? 1 : 0;
            s.prc.z.records.push_back(r);
        }
        fake = &s;
        AddProjectSenders(3, 4);
        const int devices[] = {2, 3, 9};
        for (int i = 0; i < 3; ++i) GetProjectData()->GetSender(i)->SetIndex(devices[i]);
        ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    }
    void TearDown() override {
        CProcessorZOP::s_upgradeSleep = m_upgradeSleep;
        CSenderRestoreFactory::s_sleep = [](unsigned) {};
        real.reset();
        link.reset();
        sim.reset();
        CDevlogicFixture::TearDown();
    }
    // The engine's Z face over a link to the simulated sender, handed out
    // by the current set.
    void Connect() {
        sim.reset(new fenxtest::CDeviceSimulator("127.0.63.6", 9099, 0));
        std::string why;
        ASSERT_TRUE(sim->Start(&why)) << why;
        link.reset(new CDeviceChainIOUDP(inet_addr("127.0.63.6"), 9099));
        SCreateSetInfo create;
        create.cnntType = enCnntUDPCascade;
        create.prcClass = enSenderZ;
        create.prcType = 40;
        create.pChainIO = link.get();
        real.reset(new CDeviceSet(create));
        fake->op.prc.zop = real->GetDeviceOP()->GetProcessorOP()->GetProcessorZOP();
        ASSERT_NE(fake->op.prc.zop, nullptr);
    }
    void Done(const char* what) {
        // Every frame sent so far has been handled, unexpected ones too.
        EXPECT_TRUE(sim->Sync());
        EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(500))) << what;
        const auto odd = sim->Unexpected();
        EXPECT_TRUE(odd.empty()) << what << ": " << (odd.empty() ? "" : odd[0].substr(0, 200));
    }
    // The single detections of the preset items 19 and 20 of senders 2 and
    // 3 of model 40, each answered by an empty reply; an empty answer reads
    // no presets, so item 19 is asked twice more.
    void ExpectPresetItems() {
        for (unsigned id : {2u, 3u})
            for (char item : {'\x13', '\x13', '\x13', '\x14'})
                sim->ExpectUdp(Hex("01 00 3E 00") + LE16(id) +
                                   Hex("00 02 00 00 00 00 00 00 01 00") + item +
                                   std::string(45, '\0'),
                               {Hex("F1 00 04 00")});
    }
    ISenderLogic& Logic() { return *g_pSenderLogic; }
    QString Folder() const { return QDir::tempPath() + "/Fenx-" + QString::number(getuid()); }

    CFakeDeviceSet* fake = nullptr;
    void (*m_upgradeSleep)(unsigned) = nullptr;
    std::unique_ptr<fenxtest::CDeviceSimulator> sim;
    std::unique_ptr<CDeviceChainIOUDP> link;
    std::unique_ptr<CDeviceSet> real;
};

TEST_F(SenderSlots, ProjectReadBackIntoAFileAndWrittenBack) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    const std::string file = Archive();
    const std::string image = StoredImage(file, kArchiveCrc);
    // Read back: the head page, then the whole image in one 1024-byte block.
    sim->ExpectUdp(Frame(0x06, 0x02, Flash(0x43, kArea), 1), {ReadAnswer(image.substr(0, 256))});
    std::string block = image;
    block.resize(1024, '\0');
    sim->ExpectUdp(Frame(0x06, 0x02, Flash(0x44, kArea), 1), {ReadAnswer(block)});
    QString path;
    ASSERT_EQ(Logic().ReadbackProjectFromCardToFile(0, &path), RC_OK);
    Done("read back");
    EXPECT_EQ(path, Folder() + "/SaveProject_0.zip");
    {
        QFile got(path);
        ASSERT_TRUE(got.open(QIODevice::ReadOnly));
        EXPECT_TRUE(got.readAll() == QByteArray(file.data(), int(file.size())));
    }

    // Written back from that file: erase, four 256-byte pages, the CRC.
    sim->ExpectUdp(Frame(0x06, 0x02, Flash(0x24, kArea), 0));
    for (size_t o = 0; o < image.size(); o += 256)
        sim->ExpectUdp(Frame(0x06, 0x00,
                             std::string(1, '\x01') + char(0x85) + LE32(kArea + uint32_t(o)) +
                                 LE32(256) + image.substr(o, 256),
                             0));
    sim->ExpectUdp(Frame(
        0x06, 0x00,
        std::string(1, '\x01') + char(0x04) + LE32(kArea + 12) + LE32(4) + LE32(kArchiveCrc), 0));
    ExpectValidProjectDetection(*sim);
    EXPECT_EQ(Logic().WriteProjectFromFileToCard(0, path, nullptr), RC_OK);
    Done("written back");
    QFile::remove(path);
}

TEST_F(SenderSlots, AMissingFileIsRefusedAndNothingIsSent) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    QTemporaryDir dir;
    EXPECT_EQ(Logic().WriteProjectFromFileToCard(0, dir.path() + "/none.zip", nullptr),
              0xE0830012u);
    QString path;
    EXPECT_EQ(Logic().ReadbackProjectFromCardToFile(1, &path), 0xE083101Bu) << "nothing stored";
    EXPECT_EQ(Logic().ReadbackProjectFromCardToFile(2, &path), 0xE0831222u) << "offline";
    // Without a current set the view cannot be refreshed.
    engine.current = -1;
    EXPECT_EQ(Logic().ReadbackProjectFromCardToFile(0, &path), 0xE0830000u);
    EXPECT_EQ(Logic().WriteProjectFromFileToCard(0, path, nullptr), 0xE0830000u);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(sim->Received().empty()) << "the device was not contacted";
}

TEST_F(SenderSlots, DemoReadBackUsesTheDemoBlocksAndTheLastLiveView) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    QString path;
    // A live refresh: sender 3 holds no project, the device is not asked.
    EXPECT_EQ(Logic().ReadbackProjectFromCardToFile(1, &path), 0xE083101Bu);
    GetProjectData()->SetDemoModeEnable(true);
    GetProjectData()->SetDemoSenderType(17);
    g_pDemoSenderData->SetToDefault();
    SNewSenderCardInfo* demo = g_pDemoSenderData->GetNewSenderInfo();
    demo->projectAreaStart = 0xA0;
    demo->projectAreaSize = 0;
    EXPECT_EQ(Logic().ReadbackProjectFromCardToFile(0, &path), 0xE083101Bu) << "demo blocks";
    // The blocks come from the demo record, the device is the live one.
    demo->projectAreaSize = 1;
    const std::string file = Archive();
    const std::string image = StoredImage(file, kArchiveCrc);
    sim->ExpectUdp(Frame(0x06, 0x02, Flash(0x43, kArea), 1), {ReadAnswer(image.substr(0, 256))});
    std::string block = image;
    block.resize(1024, '\0');
    sim->ExpectUdp(Frame(0x06, 0x02, Flash(0x44, kArea), 1), {ReadAnswer(block)});
    EXPECT_EQ(Logic().ReadbackProjectFromCardToFile(0, &path), RC_OK);
    Done("demo read back");
    // Once the set the view belonged to is gone, the view is not used.
    const size_t sent = sim->Received().size();
    engine.current = -1;
    EXPECT_EQ(Logic().ReadbackProjectFromCardToFile(0, &path), RC_NO_OBJECT);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(sim->Received().size(), sent);
    GetProjectData()->SetDemoModeEnable(false);
    QFile::remove(path);
}

// The demo model "Verrandel" keeps its project from block 23 on, 4 blocks:
// a read-back in demo mode reads at 23 x 65536 = 0x170000 of the live
// view, and a file larger than the 4 blocks is refused unsent.
TEST_F(SenderSlots, DemoTransferTakesTheDemoModelsStoredArea) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    QString path;
    EXPECT_EQ(Logic().ReadbackProjectFromCardToFile(1, &path), 0xE083101Bu);  // a live refresh
    GetProjectData()->SetDemoModeEnable(true);
    GetProjectData()->SetDemoSenderType(17);
    g_pDemoSenderData->SetToDefault();
    EXPECT_TRUE(g_pDemoSenderData->IsSupportSaveProject(0));
    const uint32_t demoArea = 0x170000;
    const std::string image = StoredImage(Archive(), kArchiveCrc);
    sim->ExpectUdp(Frame(0x06, 0x02, Flash(0x43, demoArea), 1), {ReadAnswer(image.substr(0, 256))});
    std::string block = image;
    block.resize(1024, '\0');
    sim->ExpectUdp(Frame(0x06, 0x02, Flash(0x44, demoArea), 1), {ReadAnswer(block)});
    EXPECT_EQ(Logic().ReadbackProjectFromCardToFile(0, &path), RC_OK);
    Done("demo read back");
    const size_t sent = sim->Received().size();
    QTemporaryDir dir;
    QFile big(dir.path() + "/big.zip");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(4 * 65536, 'p'));
    big.close();
    EXPECT_EQ(Logic().WriteProjectFromFileToCard(0, big.fileName(), nullptr), RC_AREA_TOO_SMALL);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(sim->Received().size(), sent) << "nothing erased";
    GetProjectData()->SetDemoModeEnable(false);
    QFile::remove(path);
}

TEST_F(SenderSlots, FactoryRestoreInOneCommandWithItsProgress) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    SRestoreFactoryInfo info;
    CFakeBar bar;
    // Offline targets: refused, nothing sent.
    int offline[] = {2};
    EXPECT_EQ(Logic().RestoreFactory(offline, 1, info, &bar), 0xE0831222u);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(sim->Received().empty());
    EXPECT_TRUE(bar.values.empty());

    // The detection before the restore asks each sender its preset items
    // 19 (three times) and 20, answered empty, then the reset goes to senders 2 and 3
    // (bits 2 and 3 of the bitmap) with no payload, then the detection
    // after it.
    ExpectPresetItems();
    sim->ExpectUdp(ZCommand(0x2E, 0x0C, ""));
    ExpectPresetItems();
    bar.watcher.rangeBegin = 20;
    bar.watcher.rangeEnd = 70;
    EXPECT_EQ(Logic().RestoreFactory(nullptr, -1, info, &bar), RC_OK);
    Done("restore");
    // 100 steps of 20 + i x 50 / 100, truncated, each followed by 180 ms.
    ASSERT_EQ(bar.values.size(), 100u);
    EXPECT_EQ(bar.values[0], 20);
    EXPECT_EQ(bar.values[1], 21);
    EXPECT_EQ(bar.values[2], 21);
    EXPECT_EQ(bar.values.back(), 70);
    EXPECT_EQ(std::count(Slept().begin(), Slept().end(), 180u), 100);
    EXPECT_GE(fake->op.prc.allCalls.size(), 2u) << "detected before and after";
    // Without a current set the logic's view is missing.
    engine.current = -1;
    EXPECT_EQ(Logic().RestoreFactory(nullptr, -1, info, &bar), 0xE0830001u);
}

TEST_F(SenderSlots, DemoFactoryRestoreReturnsTheDemoSendersToTheirDefaults) {
    GetProjectData()->SetDemoModeEnable(true);
    GetProjectData()->SetDemoSenderType(17);
    g_pDemoSenderData->SetToDefault();
    g_pDemoSenderData->GetNewSenderInfo()->canvasWidth = 100;
    CFakeBar bar;
    SRestoreFactoryInfo info;
    EXPECT_EQ(Logic().RestoreFactory(nullptr, -1, info, &bar), RC_OK);
    EXPECT_EQ(int(g_pDemoSenderData->GetNewSenderInfo()->canvasWidth), 3840);
    EXPECT_TRUE(bar.values.empty());
    GetProjectData()->SetDemoModeEnable(false);
}

TEST_F(SenderSlots, ProjectWrittenToTheSender) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Connect();
    // Export switch off: only the name (which the sender stores at once),
    // the output size, the test patterns and the 8-bit colour depth, then the end of the batch
    // (command 0x6F, one zero byte) with its store, and the closing store.
    CSender* s = GetProjectData()->GetSender(0);
    s->SetExportConfig(false);
    s->SetSenderName("Hall");
    const std::string save = ZCommand(0x10, 0x04, Hex("01"));
    sim->ExpectUdp(ZCommand(0x2A, 0x04, std::string("Hall") + std::string(60, '\0')));
    sim->ExpectUdp(save);
    // The output size (command 0x68): 1920 x 1080, 16-bit each, not stored.
    sim->ExpectUdp(ZCommand(0x68, 0x04, Hex("80 07 38 04")));
    // The test patterns at the project's 60 Hz: value 3.
    sim->ExpectUdp(ZCommand(0x90, 0x04, Hex("03")));
    sim->ExpectUdp(ZCommand(0x1A, 0x04, Hex("00")));
    sim->ExpectUdp(ZCommand(0x6F, 0x04, Hex("00")));
    sim->ExpectUdp(save);
    sim->ExpectUdp(save);
    CRangeBar bar;
    Logic().SetProjectDataToProcessor(0, &bar);
    Done("project");
    EXPECT_EQ(bar.ranges, (std::vector<int>{10}));
}

// Where the frames of one setter group start among those the sender got;
// -1 when the run does not hold them one after the other.
int FindRun(const std::vector<fenxtest::CDeviceSimulator::SReceived>& got,
            const std::vector<std::string>& run) {
    for (size_t k = 0; k + run.size() <= got.size(); ++k) {
        size_t n = 0;
        while (n < run.size() && got[k + n].bytes == run[n]) ++n;
        if (n == run.size()) return int(k);
    }
    return -1;
}

TEST_F(SenderSlots, ProjectTestFrameAudioArtnetAnd3DWrittenToTheSender) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Sender 2 as a model with Art-Net (16) and 3D; the device holds the
    // right-eye inputs 11 to 18, the project 1 to 8.
    SNewSenderCardInfo& r = fake->prc.z.records[0];
    r.senderType = 16;
    r.supports3D = 1;
    for (int k = 0; k < 8; ++k) r.rightEye3D[k] = uint8_t(k + 11);
    ASSERT_EQ(Store().CopySenderDataFromHw(), RC_OK);
    // The model table takes the device's position for a project index, so
    // the project index 2 must lead to device 2 as well.
    GetProjectData()->GetSender(2)->SetIndex(2);
    ASSERT_TRUE(Logic().IsSupportArtnet(0));
    Connect();
    CSender* s = GetProjectData()->GetSender(0);
    s->SetExportConfig(true);
    s->SetSignalFreq(0x0132);  // low byte 50
    s->SetInputAudio(5);
    SenderDMX dmx;
    dmx.netAddress = 1;
    dmx.subNetAddress = 2;
    dmx.universe = 3;
    dmx.brightness = {true, 10};
    dmx.brightnessMin = 5;
    dmx.brightnessMax = 200;
    dmx.rgb = {false, 20};
    dmx.rMin = 1;
    dmx.rMax = 250;
    dmx.gMin = 2;
    dmx.gMax = 240;
    dmx.gChannel = 0x15;
    dmx.bChannel = 0x16;
    dmx.bMin = 3;
    dmx.bMax = 230;
    dmx.colorTemp = {true, 30};
    dmx.colorTempMin = 3050;
    dmx.colorTempMax = 6599;
    dmx.testMode = {true, 40};
    s->SetDMX(dmx);
    Sender3D d3;
    d3.bEnable = true;
    d3.bRightFirst = false;  // the project keeps "left first"
    d3.delayTime = 1000;
    d3.mode = 2;
    d3.rightOffsetH = 0x0102;
    d3.rightOffsetV = 5;
    for (int k = 0; k < 8; ++k) d3.right[k].sourceType = k + 1;
    s->Set3D(d3);
    CRangeBar bar;
    Logic().SetProjectDataToProcessor(0, &bar);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto got = sim->Received();

    // Test patterns at 50 Hz: value 2.
    EXPECT_GE(FindRun(got, {ZCommand(0x90, 0x04, Hex("02"))}), 0) << "test-mode frame";
    // The audio input as its byte.
    EXPECT_GE(FindRun(got, {ZCommand(0x96, 0x04, Hex("05"))}), 0) << "audio input";
    // Art-Net address 1*256 + 2*16 + 3 = 0x0123; enables brightness (1),
    // colour temperature (4) and test mode (8); entries of start channel,
    // maximum, minimum; the green and blue channels 0x15 and 0x16; kelvin in
    // hundreds: 6599 -> 65, 3050 -> 30; four zeros, the
    // test-mode channel.
    EXPECT_GE(FindRun(got, {ZCommand(0x48, 0x04,
                                     Hex("23 01 0D  0A 00 C8 05  14 00 FA 01  15 00 F0 02"
                                         "  16 00 E6 03  1E 00 41 1E  00 00 00 00  28 00"))}),
              0)
        << "Art-Net";
    // 3D: on; mode 2 with offsets 0x0102 and 5; the project's right-eye
    // inputs; right eye first (the inverse of the project's flag) with
    // 1000 ms delay; the batch end and the save.
    EXPECT_GE(
        FindRun(got, {ZCommand(0x16, 0x04, Hex("01")), ZCommand(0x59, 0x04, Hex("02 02 01 05 00")),
                      ZCommand(0x5B, 0x04, Hex("01 02 03 04 05 06 07 08")),
                      ZCommand(0x58, 0x04, Hex("01 E8 03 00 00")), ZCommand(0x6F, 0x04, Hex("00")),
                      ZCommand(0x10, 0x04, Hex("01"))}),
        0)
        << "3D";
    // The Art-Net and 3D groups report 0.4 and 0.5 of the share, the layers
    // 0.9.
    EXPECT_EQ(bar.ranges, (std::vector<int>{10, 20, 30, 40, 50, 90, 100}));
}

TEST_F(SenderSlots, ProjectExactColourWrittenToTheSender) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Model 40 has the screen colour and brightness settings.
    GetProjectData()->GetSender(2)->SetIndex(2);
    ASSERT_TRUE(Logic().IsSupportScreenColorAndBrt(0));
    Connect();
    CSender* s = GetProjectData()->GetSender(0);
    s->SetExportConfig(true);
    SExactColorParam ex;
    ex.bExactColor = true;
    ex.colorMode = 3;
    const float space[8] = {0.5f, 0.25f, 0.25f, 0.5f, 0.125f, 0.125f, 1.0f, 1.0f};
    for (int c = 0; c < 4; ++c) {
        ex.primaries[c].spaceX = space[2 * c];
        ex.primaries[c].spaceY = space[2 * c + 1];
    }
    ex.preScreenMode = 1;
    ex.preScreen[0].luminance = 2.0f;
    ex.preScreen[0].lumX = 0.5f;
    ex.preScreen[0].lumY = 0.25f;
    ex.bKnown = true;
    ex.primaries[0].luminance = 1.0f;
    ex.primaries[0].lumX = 0.25f;
    ex.primaries[0].lumY = 0.5f;
    ex.colorTransform = 2;
    ex.ledBrightness = 600;
    s->SetExactColorInfo(ex);
    CRangeBar bar;
    Logic().SetProjectDataToProcessor(0, &bar);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string save = ZCommand(0x10, 0x04, Hex("01"));
    // Floats little-endian: 0.125 = 3E000000, 0.25 = 3E800000,
    // 0.5 = 3F000000, 1 = 3F800000, 2 = 40000000. The colour frames carry
    // the known byte and luminance, x, y of red onwards.
    EXPECT_GE(
        FindRun(sim->Received(),
                {ZCommand(0x93, 0x04, Hex("01")), ZCommand(0x1D, 0x04, Hex("03")),
                 ZCommand(0x1E, 0x04,
                          Hex("00 00 00 3F  00 00 80 3E  00 00 80 3E  00 00 00 3F"
                              "  00 00 00 3E  00 00 00 3E  00 00 80 3F  00 00 80 3F")),
                 save,
                 ZCommand(0x95, 0x04,
                          Hex("01  00 00 00 40  00 00 00 3F  00 00 80 3E") + std::string(24, '\0')),
                 ZCommand(0x23, 0x04,
                          Hex("01  00 00 80 3F  00 00 80 3E  00 00 00 3F") + std::string(24, '\0')),
                 ZCommand(0x1F, 0x04, Hex("02")), save, ZCommand(0x20, 0x04, Hex("58 02")), save}),
        0);
    EXPECT_EQ(bar.ranges, (std::vector<int>{10, 20, 30, 60, 90, 100}));
}

}  // namespace
