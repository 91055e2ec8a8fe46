// The flat functions through the device manager: a sample of every family
// without a current set, and on an S-family set whose sender is simulated on
// loopback, where the packets are compared byte for byte.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DeviceChainIOUDP.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "FlatAccess.h"
#include "OstrelFlat.h"
#include "ParamOpsFixture.h"
#include "ProcessorVInfo.h"
#include "ProcessorZInfo.h"
#include "ReceiverInfo.h"
#include "ReceiverStoreFactory.h"
#include "ResultCode.h"
#include "SimulatedSender.h"
#include "SimulatedSenderSearch.h"
#include "SocketPlatform.h"
#include "TestEnv.h"

using namespace fenxtest;

namespace {

// A sender command padded with zeros to its frame length.
std::string Padded(const std::string& bytes, size_t size) {
    // A string longer than size would be cut here, not rejected, so size must be at least the
    // command's own length.
    std::string s = bytes;
    s.resize(size, '\0');
    return s;
}

// One list is shared by the whole test program, because the pause hook is a plain function and can
// carry no state of its own. Every fixture or step that compares it clears it first.
std::vector<int>& Pauses() {
    static std::vector<int> pauses;
    return pauses;
}
// Stands in for the real pause: it returns at once and only notes the milliseconds, so the tests
// compare the lengths and order of the pauses without waiting for them.
void RecordPause(int ms) {
    Pauses().push_back(ms);
}

struct FlatNoSet : CProcessorFixture {
    void SetUp() override {
        CProcessorFixture::SetUp();
        CDeviceManager::getInstance()->SetDetectStrategy(enDetectNone);
    }
};

TEST_F(FlatNoSet, EveryFamilyAnswersItsMissingObjectResult) {
    char text[32];
    int length = 32;
    SSPrcName sName;
    SZPrcName zName;
    SVSetGroupName vName;
    SModuleLable label;
    SModuleLableOPParam labelParam;
    unsigned int zIds[1] = {0};
    int slots[4] = {};
    int count = 0;
    // A value that must survive the calls: the check after the loop finds -1 still here only if
    // the failing class getter left its output alone.
    int prcClass = -1;
    bool flag = true;
    struct Case {
        const char* member;
        // Every result is widened to uint64_t so that codes, counts and booleans fit one table.
        // Where a row goes through uint32_t first, that keeps a negative int from being
        // sign-extended into the upper 32 bits, which would no longer equal a 32-bit code.
        std::function<uint64_t()> call;
        uint64_t expected;
    } cases[] = {
        {"SearchAllDevice", [] { return uint64_t(OstrelSearchAllDevice()); }, RC_NO_OBJECT},
        {"GetDeviceClass", [&] { return uint64_t(OstrelGetDeviceClass(&prcClass)); }, RC_NO_OBJECT},
        {"GetDeviceCounts", [] { return uint64_t(OstrelGetDeviceCounts()); }, 0},
        {"GetDeviceIsNetConnected", [] { return uint64_t(OstrelGetDeviceIsNetConnected()); }, 0},
        {"GetAllDeviceIp",
         [] {
             unsigned int ips[4] = {};
             return uint64_t(OstrelGetAllDeviceIp(ips));
         },
         0},
        {"FuncCardDetectAll", [] { return uint64_t(OstrelFuncCardDetectAll(0, 0)); }, RC_NO_OBJECT},
        {"FuncCardDetectOne", [] { return uint64_t(OstrelFuncCardDetectOne(0, 0, 1)); },
         RC_NO_OBJECT},
        {"FuncCardGetCount", [] { return uint64_t(OstrelFuncCardGetCount()); }, 0},
        {"ModuleClearLabel",
         [&] { return uint64_t(OstrelModuleClearLabel(&label, 1, labelParam)); }, RC_NO_OBJECT},
        {"ModuleGetCountEx", [] { return uint64_t(OstrelModuleGetCountEx(0, 0)); }, 0},
        {"PlayBoxGetName", [&] { return uint64_t(OstrelPlayBoxGetName(text, 32)); }, 0},
        {"PlayBoxGetVersion", [] { return uint64_t(OstrelPlayBoxGetVersion()); }, 0},
        {"ProcessorSSetName", [&] { return uint64_t(OstrelProcessorSSetName(0, sName)); },
         RC_NO_OBJECT},
        {"ProcessorSGetPortCount", [] { return uint64_t(OstrelProcessorSGetPortCount(0)); }, 0},
        {"ProcessorVSetScreenGroupName",
         [&] { return uint64_t(OstrelProcessorVSetScreenGroupName(0, vName)); }, RC_NO_OBJECT},
        {"ProcessorVGetPortCount",
         [] { return uint64_t(uint32_t(OstrelProcessorVGetPortCount(0))); }, RC_NO_OBJECT},
        {"ProcessorVGetBoardSlotNumIndex",
         [&] { return uint64_t(OstrelProcessorVGetBoardSlotNumIndex(0, slots, &count, 1)); },
         RC_NO_OBJECT},
        {"ProcessorVGetBoardVideoCount",
         [] { return uint64_t(uint32_t(OstrelProcessorVGetBoardVideoCount(0, 0))); }, RC_NO_OBJECT},
        {"ProcessorVGetEncryptInfo",
         [] { return uint64_t(OstrelProcessorVGetEncryptInfo(0) != nullptr); }, 0},
        {"ProcessorVGetIsEffectiveScene",
         [] { return uint64_t(OstrelProcessorVGetIsEffectiveScene(0, 0, 0)); }, 0},
        {"ProcessorZSetName", [&] { return uint64_t(OstrelProcessorZSetName(zIds, 1, zName)); },
         RC_NO_OBJECT},
        {"ProcessorZGetPortCount", [] { return uint64_t(OstrelProcessorZGetPortCount(0)); }, 0},
        {"ReceiverSetName", [] { return uint64_t(OstrelReceiverSetName(0, 0, 0, "A")); },
         RC_NO_OBJECT},
        {"ReceiverGetEnableCorrect",
         [] { return uint64_t(OstrelReceiverGetEnableCorrect(0, 0, 0)); }, 0},
        {"ReceiverGetEnableSeamCorrect",
         [&] { return uint64_t(OstrelReceiverGetEnableSeamCorrect(0, 0, 0, &flag)); },
         RC_NO_OBJECT},
        {"ReceiverGetCount", [] { return uint64_t(OstrelReceiverGetCount()); }, 0},
        {"ReceiverSaveRcvLayoutFromFile",
         [] { return uint64_t(OstrelReceiverSaveRcvLayoutFromFile(nullptr, false, false)); },
         RC_BAD_ARGUMENT},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide those after it; the member's name
    // in the message tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.member;
    EXPECT_EQ(prcClass, -1) << "nothing written without a set";

    // The name getters answer null with an output length of 0.
    for (auto get : {OstrelProcessorSGetTypeNameAndVersion, OstrelProcessorZGetTypeName,
                     OstrelProcessorZGetTypeNameAndVersion}) {
        // Set again for each getter, since the one before left 0 here. Without this the check for
        // 0 would pass even if a getter never touched the length.
        length = 32;
        EXPECT_EQ(get(0, text, length), nullptr);
        EXPECT_EQ(length, 0);
    }
    length = 32;
    EXPECT_EQ(OstrelProcessorVGetTypeNameAndVersion(0, text, length), nullptr);
    EXPECT_EQ(length, 0);
}

TEST_F(FlatNoSet, LayoutMembersReachTheManagerThatAlwaysExists) {
    // The layout manager is made on first request, so these members find it
    // even without a set; the cards' own layout cannot be read without one.
    EXPECT_EQ(OstrelReceiverRcvLayoutInit(2), RC_OK);
    EXPECT_EQ(OstrelReceiverRcvLayoutGetRcvCount(), 0);
    // Only the failure is checked, not which code reports it.
    EXPECT_NE(OstrelReceiverRcvLayoutInitFromRcv(0, 0), RC_OK);
}

// The demo video processor: a simulated set whose model answers the V
// family's getters; the other families stay missing.
TEST_F(FlatNoSet, DemoVideoProcessorAnswersItsFamilyOnly) {
    CDeviceManager* m = CDeviceManager::getInstance();
    // The record is filled by hand and applied as if a search had found it, so the set exists
    // without any network traffic. The simulated connection type is also what makes the connected
    // check below answer false.
    SDeviceInfo* d = SDeviceInfo::NewZeroed();
    d->cnntType = enCnntSimulate;
    d->prcClass = enProcessorV;
    std::vector<SDeviceInfo*> records{d};
    m->ApplyDiscoveredRecords(records);
    // DemoDevice_Init is called on the concrete class, so the pointer from the manager is cast
    // down and must be checked before use.
    auto* service = dynamic_cast<CProcessorVInfo*>(m->GetProcessorVInfo());
    ASSERT_NE(service, nullptr);
    // The 4 is the processor that the getters below must name; 9 is used there as one that does
    // not exist.
    ASSERT_EQ(service->DemoDevice_Init(4, 0x20003), RC_OK);

    int prcClass = -1;
    EXPECT_EQ(OstrelGetDeviceClass(&prcClass), RC_OK);
    EXPECT_EQ(prcClass, int(enProcessorV));
    EXPECT_FALSE(OstrelGetDeviceIsNetConnected()) << "a simulated set";
    // The demo model's input board in slot 3 has four inputs.
    EXPECT_EQ(OstrelProcessorVGetBoardVideoCount(4, 3), 4);
    // An unknown processor in a family that is present gives a count of 0, whereas the same getter
    // without a set gives RC_NO_OBJECT. Callers can tell the two cases apart.
    EXPECT_EQ(OstrelProcessorVGetBoardVideoCount(9, 3), 0) << "no such processor";
    char text[64] = {};
    int length = sizeof text;
    // On success the getter hands back the caller's own buffer, and length changes from the room
    // available to a length above 0.
    EXPECT_EQ(OstrelProcessorVGetTypeNameAndVersion(4, text, length), text);
    EXPECT_GT(length, 0);

    SSPrcName sName;
    EXPECT_EQ(OstrelProcessorSSetName(0, sName), RC_NO_OBJECT);
    unsigned int ids[1] = {4};
    SZPrcName zName;
    EXPECT_EQ(OstrelProcessorZSetName(ids, 1, zName), RC_NO_OBJECT);
    EXPECT_EQ(OstrelProcessorSGetPortCount(0), 0);
}

// An S sender on loopback behind the device manager's current set.
struct FlatOnASet : CProcessorFixture {
    // Must stay equal to the address given to sim on the next line: the set is applied with this
    // one, and the simulator listens on that one.
    const char* ip = "127.0.46.9";
    CDeviceSimulator sim{"127.0.46.9", 9099, 0};
    PauseFunction previous = nullptr;

    // The simulator starts and both pause hooks are in place before the set is applied, so nothing
    // that applying triggers can miss the listener or really sleep.
    void SetUp() override {
        CProcessorFixture::SetUp();
        FENX_REQUIRE_ISOLATED_NETWORK();
        StartSim(sim);
        Pauses().clear();
        previous = SetFlatPauseFunction(RecordPause);
        // This second hook belongs to the receiver operation object and is silenced without being
        // recorded. The lists compared through Pauses() therefore hold only the pauses of the flat
        // functions.
        CReceiverOP::s_paramSleep = [](unsigned) {};
        Apply(enCnntUDPCascade);
    }
    void TearDown() override {
        // Both hooks outlive the fixture, so they are put back here; otherwise later tests would
        // run with the recorder and the empty sleep still installed.
        SetFlatPauseFunction(previous);
        CReceiverOP::s_paramSleep = nullptr;
        CProcessorFixture::TearDown();
    }
    // Makes the sender at ip the current set with the given link type. It may be called again
    // within a test to replace the set, as the star-network check does. A failed ASSERT in here
    // leaves only this helper, not the test that called it.
    void Apply(EnPrcSetCnntType type) {
        CDeviceManager* m = CDeviceManager::getInstance();
        m->SetDetectStrategy(enDetectNone);
        fenxtest::ApplyOneSSender(ip, type);
        ASSERT_NE(m->GetReceiverOP(), nullptr);
    }
    // Wraps a card packet for sender 0 and port 1, the first two arguments the tests pass to the
    // receiver functions. The third, card 2, is part of the packet itself.
    static std::string F(const std::string& packet) { return SFrame(0, 1, packet); }
    void ExpectAllDone() {
        // Datagrams arrive asynchronously, so the expected ones get up to half a second before the
        // unexpected ones are collected.
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
        const auto unexpected = sim.Unexpected();
        for (const auto& u : unexpected) ADD_FAILURE() << u.substr(0, 130);
        // Calling front() on an empty list is no problem here: GoogleTest evaluates the streamed
        // message only when the expectation fails, and then the list has at least one entry.
        EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " unexpected datagrams, the first "
                                        << unexpected.front().substr(0, 120);
    }
    // Setting the lock of card 2: both blocks of sector 104 cleared, written
    // and read back, the first holding the lock byte 1 and the second the
    // data block `second`; then the reload.
    void ExpectLockWrite(const std::string& second) {
        // A full 256-byte block: the lock byte 1 followed by 255 zeros.
        std::string first(256, '\0');
        first[0] = 1;
        // For each block 0xED clears, 0x85 carries the data and 0x44 reads it back. The last
        // number, 0 or 16, tells the two blocks apart.
        sim.ExpectUdp(F(CardFlash(0x26, 2, 0xED, 0, 104, 0)));
        sim.ExpectUdp(F(CardFlash(0x26, 2, 0x85, 0, 104, 0, first)));
        // The simulated answer is 1024 bytes long, 256 + 768, though only 256 were written. Its
        // beginning must repeat the written block, as this is the read-back of that write.
        sim.ExpectUdp(F(CardFlash(0x26, 2, 0x44, 1, 104, 0)),
                      {MemoryReply(first + std::string(768, '\0'))});
        sim.ExpectUdp(F(CardFlash(0x26, 2, 0xED, 0, 104, 16)));
        sim.ExpectUdp(F(CardFlash(0x26, 2, 0x85, 0, 104, 16, second)));
        sim.ExpectUdp(F(CardFlash(0x26, 2, 0x44, 1, 104, 16)),
                      {MemoryReply(second + std::string(768, '\0'))});
        // A single reload follows both blocks; one after each block would show up as an unexpected
        // datagram.
        sim.ExpectUdp(F(Reload(2)));
    }
};

TEST_F(FlatOnASet, OtherFamiliesAreMissingAndNothingIsSent) {
    SVSetGroupName vName;
    EXPECT_EQ(OstrelProcessorVSetScreenGroupName(0, vName), RC_NO_OBJECT);
    unsigned int ids[1] = {0};
    SZPrcName zName;
    EXPECT_EQ(OstrelProcessorZSetName(ids, 1, zName), RC_NO_OBJECT);
    EXPECT_EQ(OstrelProcessorVGetEncryptInfo(0), nullptr);
    // A datagram sent by mistake needs time to arrive. Without this wait the list could be empty
    // merely because it was looked at too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(sim.Received().empty());
}

TEST_F(FlatOnASet, TheSetItselfAsTheMembersWithoutFamilySeeIt) {
    int prcClass = -1;
    EXPECT_EQ(OstrelGetDeviceClass(&prcClass), RC_OK);
    EXPECT_EQ(prcClass, int(enSenderS));
    EXPECT_TRUE(OstrelGetDeviceIsNetConnected()) << "UDP cascade";
    unsigned int ips[4] = {};
    // ASSERT, because the address compared next means something only if one was written.
    ASSERT_EQ(OstrelGetAllDeviceIp(ips), 1);
    EXPECT_EQ(ips[0], unsigned(CSocketPlatform::Inet_aton(ip)));
    // The same sender is applied again, so the link type alone accounts for the changed answer.
    Apply(enCnntUDPStarNet);
    EXPECT_FALSE(OstrelGetDeviceIsNetConnected()) << "a star-network link is not a cascade";
}

TEST_F(FlatOnASet, NameWrittenAsTwentyBytesAndReadBackAsAskedFor) {
    // 30 characters: the first 20 go into the name record at address 90.
    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    // 0x85 is the write, here 20 bytes at address 90, and 0x44 further down is the read of the
    // same range.
    sim.ExpectUdp(F(EepromPacket(2, 0x85, 90, 20, thirty.substr(0, 20))));
    EXPECT_EQ(OstrelReceiverSetName(0, 1, 2, thirty.c_str()), RC_OK);
    // 5 characters: the other 15 bytes are zero.
    sim.ExpectUdp(F(EepromPacket(2, 0x85, 90, 20, std::string("NORTH") + std::string(15, '\0'))));
    EXPECT_EQ(OstrelReceiverSetName(0, 1, 2, "NORTH"), RC_OK);

    sim.ExpectUdp(F(EepromPacket(2, 0x44, 90, 20)), {MemoryReply(thirty.substr(0, 20))});
    char out[12];
    // The filler makes every untouched byte visible: a terminator or a ninth character would
    // replace one of the four # signs that must remain.
    std::memset(out, '#', sizeof out);
    // The caller asks for 8 bytes, yet the card is still read for the whole 20-byte record; the
    // shortening happens after the answer arrives.
    ASSERT_EQ(OstrelReceiverGetName(0, 1, 2, out, 8), RC_OK);
    // The string is built with an explicit length, since out holds no terminator to stop at.
    EXPECT_EQ(std::string(out, 12), "ABCDEFGH####") << "8 bytes and no terminator";
    ExpectAllDone();
}

TEST_F(FlatOnASet, ReadBackRecordsReachTheCaller) {
    // The sender's answer fills the caller's own record, not a copy of it.
    sim.ExpectUdp(Padded(Hex("9C 02 00 66 02 07"), 102),
                  {Padded(Hex("9C 02 00 66 01 09 AA BB CC DD EE"), 102)});
    unsigned char table[4] = {};
    SSPeriodBrightTable p;
    // This 7 goes out as the last non-zero byte of the request. The answer carries 01 for bEnable
    // and 09 for param, so finding 9 afterwards proves that the caller's record was overwritten.
    p.param = 7;
    p.pTable = table;
    // The answer holds five table bytes, AA to EE, but the caller's table has room for four, and
    // AA BB CC DD are what must arrive.
    p.tableSize = 4;
    EXPECT_EQ(OstrelProcessorSGetPeriodBrightTable(2, p), RC_OK);
    EXPECT_TRUE(p.bEnable);
    EXPECT_EQ(p.param, 9);
    EXPECT_EQ(ToHex(std::string(reinterpret_cast<char*>(table), 4)), ToHex(Hex("AA BB CC DD")));

    sim.ExpectUdp(F(EepromPacket(2, 0x44, 44, 18)),
                  {MemoryReply(Hex("FF FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"))});
    SEepromColorGamutCoef coef;
    EXPECT_EQ(OstrelReceiverGetColorGamutCoef(0, 1, 2, coef), RC_OK);
    // The stored pair FF FF, the largest 16-bit value, must come out as exactly 1.0.
    EXPECT_EQ(coef.coef[0], 1.0f);
    ExpectAllDone();
}

TEST_F(FlatOnASet, CalibrationStatusByteMapsToTheMode) {
    struct {
        uint8_t stored;
        int mode;
    } reads[] = {{0x99, 2}, {0x77, 1}, {0x55, 0}};
    for (const auto& r : reads) {
        // Each pass queues its own request and answer, so the status has to be read from the card
        // on every call; a remembered value would leave a request unsent.
        sim.ExpectUdp(F(EepromPacket(2, 0x44, 64, 1)),
                      {MemoryReply(std::string(1, char(r.stored)))});
        EXPECT_EQ(OstrelReceiverGetEnableCorrect(0, 1, 2), r.mode) << int(r.stored);
    }
    // Mode 2 writes 0x99; the write's own reload, 350 ms, the member's reload.
    sim.ExpectUdp(F(EepromPacket(2, 0x85, 64, 1, Hex("99"))));
    sim.ExpectUdp(F(Reload(2)));
    // The same packet is expected twice on purpose: if either reload were dropped, one expectation
    // would stay open and ExpectAllDone would fail.
    sim.ExpectUdp(F(Reload(2)));
    EXPECT_EQ(OstrelReceiverSetEnableCorrect(0, 1, 2, 2), RC_OK);
    EXPECT_EQ(Pauses(), std::vector<int>({350}));
    ExpectAllDone();
}

TEST_F(FlatOnASet, LockBlockClearedAndWrittenWithItsPauses) {
    const std::string data = "LOCKDATA";
    SRcvEncryptInfo info;
    // The record only points into data, so data must live until the last call that uses info. The
    // length is given separately, as no terminator is looked for.
    info.pData = reinterpret_cast<const uint8_t*>(data.data());
    info.length = int(data.size());
    {
        // Sector 104 is above 7, so every flash packet has the code 0x26.
        SCOPED_TRACE("switch clear: one block cleared, then the reload");
        sim.ExpectUdp(F(CardFlash(0x26, 2, 0xED, 0, 104, 0)));
        sim.ExpectUdp(F(Reload(2)));
        // bLock has not been set yet, so this call relies on a new record starting with the lock
        // switched off.
        EXPECT_EQ(OstrelReceiverSetRcvEncryptInfo(0, 1, 2, info), RC_OK);
        EXPECT_EQ(Pauses(), std::vector<int>({1000, 350}));
    }
    {
        SCOPED_TRACE("switch set: both blocks cleared and written");
        // The list keeps growing across calls; without clearing it, the two pauses of the first
        // step would stand before the five compared below.
        Pauses().clear();
        info.bLock = true;
        // The 8 data bytes are followed by 248 zeros, filling the block to 256.
        ExpectLockWrite(data + std::string(256 - data.size(), '\0'));
        EXPECT_EQ(OstrelReceiverSetRcvEncryptInfo(0, 1, 2, info), RC_OK);
        EXPECT_EQ(Pauses(), std::vector<int>({1000, 350, 100, 350, 100}));
    }
    // The lock is still switched on and the length is still 8, so the null pointer alone causes
    // the refusal. No packet is queued for this call, so ExpectAllDone would also report anything
    // it sent.
    info.pData = nullptr;
    EXPECT_EQ(OstrelReceiverSetRcvEncryptInfo(0, 1, 2, info), RC_BAD_ARGUMENT);
    {
        SCOPED_TRACE("the lock state is the first byte of the block");
        sim.ExpectUdp(F(CardFlash(0x26, 2, 0x44, 1, 104, 0)),
                      {MemoryReply(std::string(1, '\x01') + std::string(1023, '\0'))});
        // Starts as the opposite of the expected answer, so a call that wrote nothing would be
        // noticed.
        bool locked = false;
        EXPECT_EQ(OstrelReceiverGetIsEncrypt(0, 1, 2, &locked), RC_OK);
        EXPECT_TRUE(locked);
    }
    ExpectAllDone();
}

// A negative data length writes no data: the second block stays all zero.
// (The length once went to the copy as it stood.)
TEST_F(FlatOnASet, LockDataOfNegativeLengthWritesAZeroBlock) {
    const std::string data = "LOCKDATA";
    SRcvEncryptInfo info;
    info.pData = reinterpret_cast<const uint8_t*>(data.data());
    // The pointer stays valid and the lock is on, so only the length is unusual. It is not
    // refused: the call returns RC_OK, and the first block still gets its lock byte.
    info.length = -1;
    info.bLock = true;
    ExpectLockWrite(std::string(256, '\0'));
    EXPECT_EQ(OstrelReceiverSetRcvEncryptInfo(0, 1, 2, info), RC_OK);
    ExpectAllDone();
}

}  // namespace

// --------------------------------------------- records built by the members

namespace {

// A receiving-card operation object that keeps what the members hand it.
struct CRecordingReceiverOP : IReceiverOP {
    // One line of text for each noted call, in call order, so a test can compare values and
    // sequence with a single vector.
    std::vector<std::string> calls;
    uint8_t seamStored = 0;
    // A test sets this to an error to see what a member still does after a failed write.
    uint64_t writeResult = RC_OK;
    // Each entry has a name and exactly four numbers, with 0 for those not given: Note("seam", 2)
    // becomes "seam 2 0 0 0". The expected strings in the tests depend on this form.
    std::string Note(const char* what, long a = 0, long b = 0, long c = 0, long d = 0) {
        calls.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b) +
                        " " + std::to_string(c) + " " + std::to_string(d));
        return calls.back();
    }
    uint64_t ReadEepromSeamEnable(uint32_t, int, int, SEepromSeamEnable& item) override {
        item.value = seamStored;
        return RC_OK;
    }
    uint64_t WriteEepromSeamEnable(uint32_t, int, int, SEepromSeamEnable& item) override {
        Note("seam", item.value);
        return writeResult;
    }
    uint64_t ReLoadLocalParam(uint32_t, int, int, SLocalParamInfo& p) override {
        Note("reload", p.flags);
        return RC_OK;
    }
    uint64_t SetMarkRcvPositionEnable(uint32_t, int, int, SMarkRcvPositionEnable& p) override {
        Note("position", p.bEnable);
        return RC_OK;
    }
    uint64_t SetMarkRcvCnntMappingEnable(uint32_t, int, int,
                                         SMarkRcvCnntMappingEnable& p) override {
        Note("number", p.bEnable);
        return RC_OK;
    }
    uint64_t SaveSingleRcvCtrlArea(uint32_t, int, int, SRcvCtrlArea& a) override {
        Note("area", a.left, a.top, a.right, a.bottom);
        // The data bytes are put into text during the call, so nothing depends on how long the
        // caller's pointer lives. Entries 0 and 5 are read, so a non-null pointer must have at
        // least six bytes behind it; a null one is noted as -1.
        Note("offsets", a.outputOffsetLen, a.pOutputOffset ? a.pOutputOffset[0] : -1,
             a.pOutputOffset ? a.pOutputOffset[5] : -1);
        return RC_OK;
    }
    uint64_t CaliGetSizeFromCoefFile(const char*, bool flag, int& first, int& second) override {
        Note("size", flag);
        // Two different values, so that outputs handed back in the wrong order would be noticed.
        first = 11;
        second = 22;
        return RC_OK;
    }
    uint64_t CaliLoadCoefFromFile(const char*, int a, int b, bool flag, S9FloatCoef*) override {
        Note("load", a, b, flag);
        return RC_OK;
    }
    uint64_t QuickDetectReceivers(uint32_t sender, int port, SQuickDetectRcvsParam& p) override {
        // Six values are of interest and an entry holds four, hence two entries for one call.
        Note("detect", sender, port, int(p.useType), p.count);
        Note("detect watcher", p.pWatcher != nullptr, p.rcvInfos[0] != nullptr);
        return RC_OK;
    }
};

struct CRecordingFactory : CReceiverStoreFactory<CReceiverInfo> {
    // Lets the fixture reach the object that was handed over. Nothing in this factory deletes it,
    // and it must not be used after the set has gone.
    CRecordingReceiverOP* op = nullptr;
    SOpObject<IReceiverOP, IReceiverUpgrade> CreateReceiverOP(IProcessorOP*, CDeviceInfo*,
                                                              CDeviceSetIO*) override {
        SOpObject<IReceiverOP, IReceiverUpgrade> o;
        // Only the operation half is filled in; the upgrade half keeps its default.
        o.op = op = new CRecordingReceiverOP;
        return o;
    }
};

struct FlatRecords : CProcessorFixture {
    std::unique_ptr<CRecordingFactory> factory;
    PauseFunction previous = nullptr;
    CRecordingReceiverOP* op = nullptr;
    void SetUp() override {
        CProcessorFixture::SetUp();
        Pauses().clear();
        previous = SetFlatPauseFunction(RecordPause);
        // The factory has to exist before the sender is applied, because applying is what leads to
        // CreateReceiverOP, and only that fills factory->op.
        factory.reset(new CRecordingFactory);
        CDeviceManager* m = CDeviceManager::getInstance();
        m->SetDetectStrategy(enDetectNone);
        // An S sender behind a link that is never used: the fake sends nothing.
        FENX_REQUIRE_ISOLATED_NETWORK();
        fenxtest::ApplyOneSSender("127.0.46.10");
        op = factory->op;
        ASSERT_NE(op, nullptr);
        // Proves that the manager works with the recording object; otherwise the tests would
        // compare a log that no call reaches.
        ASSERT_EQ(m->GetReceiverOP(), op);
    }
    void TearDown() override {
        SetFlatPauseFunction(previous);
        // The manager goes back to its defaults while the factory still exists, and only then is
        // the factory destroyed.
        CDeviceManager::getInstance()->ResetToDefaults();
        factory.reset();
        CProcessorFixture::TearDown();
    }
};

}  // namespace

TEST_F(FlatRecords, SeamSwitchIsBitOneAndReloadsAfterThePause) {
    EXPECT_EQ(OstrelReceiverSetEnableSeamCorrect(0, 1, 2, true), RC_OK);
    EXPECT_EQ(OstrelReceiverSetEnableSeamCorrect(0, 1, 2, false), RC_OK);
    EXPECT_EQ(op->calls, std::vector<std::string>(
                             {"seam 2 0 0 0", "reload 1 0 0 0", "seam 0 0 0 0", "reload 1 0 0 0"}));
    EXPECT_EQ(Pauses(), std::vector<int>({350, 350}));
    // A failed write neither pauses nor reloads.
    op->calls.clear();
    Pauses().clear();
    // With the write failing, its code must reach the caller unchanged, and the log must end at
    // the write.
    op->writeResult = RC_SEND_FAILED;
    EXPECT_EQ(OstrelReceiverSetEnableSeamCorrect(0, 1, 2, true), RC_SEND_FAILED);
    EXPECT_EQ(op->calls, std::vector<std::string>({"seam 2 0 0 0"}));
    EXPECT_TRUE(Pauses().empty());
    // Read back: bit 1 alone decides.
    for (const auto& row : {std::make_pair(0x02, true), std::make_pair(0x01, false),
                            std::make_pair(0xFD, false), std::make_pair(0xFF, true)}) {
        op->seamStored = uint8_t(row.first);
        // Starts as the opposite of the expected state, so the getter must really write it. 0xFD,
        // for example, has every bit set except bit 1 and must read as off.
        bool on = !row.second;
        EXPECT_EQ(OstrelReceiverGetEnableSeamCorrect(0, 1, 2, &on), RC_OK);
        EXPECT_EQ(on, row.second) << row.first;
    }
}

TEST_F(FlatRecords, MarkSwitchesPassTheLowByte) {
    // 0x1FF keeps 0xFF, which is 255, and 0x101 keeps 1. The 255 also shows that the value is cut
    // to a byte and not turned into a plain 0 or 1.
    EXPECT_EQ(OstrelReceiverMarkPositionEnable(0, 1, 2, 0x1FF), RC_OK);
    EXPECT_EQ(OstrelReceiverMarkNumberEnable(0, 1, 2, 0x101), RC_OK);
    EXPECT_EQ(op->calls, std::vector<std::string>({"position 255 0 0 0", "number 1 0 0 0"}));
}

TEST_F(FlatRecords, PortAreaBecomesEdgesWithItsSixDataBytes) {
    SFlatPortArea area;
    area.left = 100;
    area.top = 40;
    area.width = 256;
    area.height = 128;
    // The bytes run from 0xA0 to 0xA5. The log shows the first and the last, 160 and 165, which
    // covers both ends of the six.
    for (int i = 0; i < 6; ++i) area.data[i] = uint8_t(0xA0 + i);
    EXPECT_EQ(OstrelReceiverSavePortArea(0, 1, 2, &area), RC_OK);
    // Right 100 + 256, bottom 40 + 128; the data bytes with the value 64.
    EXPECT_EQ(op->calls, std::vector<std::string>({"area 100 40 356 168", "offsets 64 160 165 0"}));
}

TEST_F(FlatRecords, CoefFileFlagGoesToTheOperationsOwnPlace) {
    int first = 0, second = 0;
    EXPECT_EQ(OstrelReceiverCaliGetSizeFromCoefFile("c.bin", first, second, true), RC_OK);
    EXPECT_EQ(first, 11);
    EXPECT_EQ(second, 22);
    // The flag comes last in the flat function but before the coefficient pointer in the
    // operation. The distinct 3, 4 and 1 in the log would reveal a mix-up.
    EXPECT_EQ(OstrelReceiverCaliLoadCoefFromFile("c.bin", 3, 4, nullptr, true), RC_OK);
    EXPECT_EQ(op->calls, std::vector<std::string>({"size 1 0 0 0", "load 3 4 1 0"}));
}

TEST_F(FlatRecords, DefaultDetectionAsksForKindFiveAndTheWholeList) {
    // Sender 3 and port 1 are passed through. The rest is filled in by the member: kind 5, a count
    // of 10240, no watcher and a null first list entry.
    EXPECT_EQ(OstrelReceiverDefaultDetectAll(3, 1), RC_OK);
    EXPECT_EQ(op->calls,
              std::vector<std::string>({"detect 3 1 5 10240", "detect watcher 0 0 0 0"}));
}

// The flat functions take no lock: a caller on two threads brackets each of
// its calls, and each use of a record it returned, with the engine's lock,
// as the header says. A search is held where it has freed the senders'
// records and not yet emptied their list, and another thread then reads
// them, or detects one sender: bracketed, it finds the lock held and
// waits, and goes on once the search lets go. Unbracketed, it reads the
// freed records, or frees one again, while the search is held.
struct FlatTwoThreads : CProcessorFixture {};

namespace {

// What the seams, which take no arguments, share with the test.
struct SInterleave {
    // Guards all the fields below and is separate from the engine's lock. Each change to a flag
    // that a thread waits for is followed by a notify on changed.
    std::mutex mutex;
    std::condition_variable changed;
    std::thread::id searcher, other;
    bool held = false;         // the search is inside the free, held there
    bool searchEnded = false;  // the search returned
    bool waited = false;       // the other thread found the lock held
    bool done = false;         // the other thread's calls returned
    // Copy of done taken as the search leaves its hold; true means the other thread got through
    // its calls while the records were being freed.
    bool doneWhileFreeing = false;
};
// Points to a local of the running row, so it is set before the seams are installed and cleared
// after both are removed.
SInterleave* g_interleave = nullptr;

}  // namespace

TEST_F(FlatTwoThreads, CallsBracketedWithTheLockSeeWholeRecords) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CSimulatedSender::SOptions o;
    o.senders = 2;
    CSimulatedSender sim(o);
    std::string why;
    ASSERT_TRUE(sim.StartOnFreeAddress(&why)) << why;
    CDeviceManager* m = fenxtest::ManagerAt(sim);
    // Takes a whole group of calls, so that records returned by pointer are also read before the
    // lock is released.
    auto locked = [m](const std::function<void()>& calls) {
        m->Lock();
        calls();
        m->Unlock();
    };
    uint32_t first = RC_OK;
    // This first search fills the list. Without it the searches in the rows would have no sender
    // records to free, and the seam they are held in would not be reached.
    locked([&] { first = OstrelSearchAllDevice(); });
    ASSERT_EQ(first, RC_OK);

    int count = -1, whole = 0;
    uint32_t second = 1;
    const struct {
        const char* what;
        std::function<void()> calls;
    } others[] = {
        {"a reader",
         [&] {
             count = OstrelGetDeviceCounts();
             for (int k = 0; k < count; ++k)
                 if (const SNewSenderCardInfo* z = OstrelProcessorZGetInfo(k))
                     whole += z->senderID == unsigned(k);
         }},
        {"a detection of one sender",
         [&] {
             SZDetectSpecialInfo general;
             second = OstrelProcessorZDetectOne(1, general);
         }},
    };
    for (const auto& row : others) {
        SCOPED_TRACE(row.what);
        SInterleave at;
        g_interleave = &at;
        CProcessorZInfo::SetFreeSeam([] {
            SInterleave& s = *g_interleave;
            std::unique_lock<std::mutex> u(s.mutex);
            // Frees by other threads pass straight through, and so do later frees of the same
            // search, so the search is held once for each row.
            if (std::this_thread::get_id() != s.searcher || s.held || s.done) return;
            s.held = true;
            s.changed.notify_all();
            // The wait releases the mutex, so the other thread can set its flags meanwhile. Either
            // outcome ends it: waited if the lock held that thread back, done if it did not, so
            // the test cannot hang on a missing lock.
            s.changed.wait(u, [&] { return s.waited || s.done; });
            s.doneWhileFreeing = s.done;
        });
        CDeviceManager::SetLockWaitSeam([] {
            SInterleave& s = *g_interleave;
            const std::lock_guard<std::mutex> u(s.mutex);
            // Only a wait by the other thread counts; the searcher may run into the lock as well.
            if (std::this_thread::get_id() != s.other) return;
            s.waited = true;
            s.changed.notify_all();
        });
        uint32_t searched = 1;
        std::thread searcher([&] {
            {
                const std::lock_guard<std::mutex> u(at.mutex);
                at.searcher = std::this_thread::get_id();
            }
            locked([&] { searched = OstrelSearchAllDevice(); });
            const std::lock_guard<std::mutex> u(at.mutex);
            // Set even if the search was never held, so that the other thread does not wait for
            // ever.
            at.searchEnded = true;
            at.changed.notify_all();
        });
        std::thread other([&] {
            {
                std::unique_lock<std::mutex> u(at.mutex);
                at.other = std::this_thread::get_id();
                at.changed.wait(u, [&] { return at.held || at.searchEnded; });
                // Without a held search there is nothing to interleave with. The thread ends
                // quietly and the ASSERT on held reports it after the joins.
                if (!at.held) return;
            }
            // The mutex must be free by now, which is why the block above ends first: finding the
            // engine's lock held runs the seam that takes this mutex, and std::mutex cannot be
            // locked twice by one thread.
            locked(row.calls);
            const std::lock_guard<std::mutex> u(at.mutex);
            at.done = true;
            at.changed.notify_all();
        });
        // Both threads are joined and the seams removed before the first ASSERT. An ASSERT returns
        // from the test, and destroying a thread that is still joinable would end the program.
        searcher.join();
        other.join();
        CProcessorZInfo::SetFreeSeam(nullptr);
        CDeviceManager::SetLockWaitSeam(nullptr);
        g_interleave = nullptr;
        ASSERT_TRUE(at.held) << "the search freed no sender records";
        EXPECT_TRUE(at.waited) << "the other thread did not wait for the search";
        EXPECT_FALSE(at.doneWhileFreeing) << "it went on while the search was freeing";
        EXPECT_EQ(searched, RC_OK);
    }
    EXPECT_EQ(count, 2);
    EXPECT_EQ(whole, 2) << "each record read is the sender's own";
    EXPECT_EQ(second, RC_OK);
    // No bracket is needed here, as both threads have ended. Detecting a single sender must have
    // left the other one in the list.
    EXPECT_EQ(OstrelGetDeviceCounts(), 2);
    sim.Stop();
}
