// Z-family senders detected and commanded over a TCP link to a simulated
// sender whose answers are laid out by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "../Core/NetTestUtil.h"
#include "DeviceChainIOTCP.h"
#include "DeviceInfo.h"
#include "DeviceSet.h"
#include "DeviceSetIO.h"
#include "DeviceSimulator.h"
#include "ProcessorTestUtil.h"
#include "ProcessorZInfo.h"
#include "ProcessorZOP.h"
#include "ResultCode.h"
#include "TestEnv.h"

using namespace fenxtest;
using nettest::Ip;

namespace {

const std::string kBeat = Hex("99 99 04 00");

// The detect query to one position: command 01, 62 bytes, flags 02, one
// reply frame, 46 payload bytes (the specific request in the first two).
std::string Query(unsigned position, uint8_t type = 0, uint8_t param = 0) {
    std::string q = Hex("01 00 3E 00");
    q.push_back(char(position));
    q += Hex("00 00 02 00 00 00 00 00 00 01 00");
    q.push_back(char(type));
    q.push_back(char(param));
    return q + std::string(44, '\0');
}

std::string Block(int type, const std::string& data) {
    const size_t len = data.size() + 8;
    std::string b = Hex("00 00 00 00");
    b.push_back(char(type));
    b.push_back('\0');
    b.push_back(char(len & 0xFF));
    b.push_back(char(len >> 8));
    return b + data;
}

// A detection answer: F1 00, total length, identity and status blocks.
std::string Answer(uint8_t type, uint32_t word0, uint8_t ports = 2) {
    std::string status(122, '\0');
    for (int k = 0; k < 4; ++k) status[size_t(k)] = char(word0 >> (8 * k));
    status[24] = char(ports);
    std::string ident(9, '\0');
    ident[0] = char(type);
    ident[2] = 1;
    const std::string body = Block(1, ident) + Block(3, status);
    const size_t total = body.size() + 4;
    std::string r = Hex("F1 00");
    r.push_back(char(total & 0xFF));
    r.push_back(char(total >> 8));
    return r + body;
}

constexpr uint32_t kChainEnd = 1u << 6;
constexpr uint32_t kEncryption = 1u << 24;

void StartSim(CDeviceSimulator& sim) {
    std::string why;
    ASSERT_TRUE(sim.Start(&why)) << why;
    sim.IgnoreTcp(kBeat, kBeat.size());
}

struct SZNet {
    SZNet(const char* ip, EnPrcSetCnntType cnnt = enCnntTCPCascade,
          EnPrcSubClass sub = enPrcSubNormal)
        : link(2, Ip(ip), 9999) {
        create.cnntType = cnnt;
        create.prcClass = enSenderZ;
        create.prcSubClass = sub;
        create.prcType = 40;
        create.pChainIO = &link;
        set.reset(new CDeviceSet(create));
    }
    CProcessorZOP* Op() {
        return dynamic_cast<CProcessorZOP*>(set->GetDeviceOP()->GetProcessorOP());
    }
    CProcessorZInfo* Info() {
        return dynamic_cast<CProcessorZInfo*>(set->GetDeviceInfo()->GetProcessorInfo());
    }
    std::vector<unsigned> Ids() {
        std::vector<unsigned> ids;
        for (int i = 0; i < Info()->GetProcessorCount(); ++i)
            ids.push_back(Info()->GetIDByIndex(i));
        return ids;
    }
    CDeviceChainIOTCP link;
    SCreateSetInfo create;
    std::unique_ptr<CDeviceSet> set;
};

using ZFamilyDetection = CProcessorFixture;

TEST_F(ZFamilyDetection, ChainWalk) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    const struct {
        const char* what;
        EnPrcSubClass sub;
        std::vector<std::pair<std::string, std::vector<std::string>>> script;
        uint32_t rc;
        std::vector<unsigned> ids;
    } cases[] = {
        {"three senders, the third ends the chain",
         enPrcSubNormal,
         {{Query(0), {Answer(40, 0)}},
          {Query(1), {Answer(40, 0)}},
          {Query(2), {Answer(40, kChainEnd)}}},
         RC_OK,
         {0, 1, 2}},
        {"a play box has one sender", enPrcSubPlayBox, {{Query(0), {Answer(40, 0)}}}, RC_OK, {0}},
        {"the second position is silent",
         enPrcSubNormal,
         {{Query(0), {Answer(40, 0)}}, {Query(1), {}}},
         RC_TCP_TIMEOUT,
         {0}},
        {"the second sender is of another type",
         enPrcSubNormal,
         {{Query(0), {Answer(40, 0)}}, {Query(1), {Answer(41, 0)}}},
         0xE083122Au,
         {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceSimulator sim("127.0.0.2", 0, 9999);
        StartSim(sim);
        for (const auto& e : c.script) sim.ExpectTcp(e.first, e.second);
        SZNet z("127.0.0.2", enCnntTCPCascade, c.sub);
        ASSERT_NE(z.Op(), nullptr);
        EXPECT_EQ(z.set->GetDeviceOP()->GetProcessorOP()->DetectAllProcessorNormal(true), c.rc);
        EXPECT_EQ(z.Ids(), c.ids);
        EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
        EXPECT_TRUE(sim.Unexpected().empty()) << sim.Unexpected()[0];
    }
}

TEST_F(ZFamilyDetection, StarNetworkAndUnknownLinks) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator a("127.0.0.2", 0, 9999), b("127.0.0.3", 0, 9999), c("127.0.0.4", 0, 9999);
    StartSim(a);
    StartSim(b);
    StartSim(c);
    // One port group of mask 0x0F, asked of the sender at .3 alone.
    std::string group(41, '\0');
    group[0] = 1;
    group[1 + 32] = 0x0F;
    const std::string specific = Block(20, group);
    std::string specificReply = Hex("F1 00");
    specificReply.push_back(char(specific.size() + 4));
    specificReply.push_back('\0');
    specificReply += specific;
    a.ExpectTcp(Query(0), {Answer(40, 0)});
    b.ExpectTcp(Query(0), {Answer(40, 0)});
    c.ExpectTcp(Query(0), {Answer(41, 0)});  // another processor type
    // Each link's frame is packed for the one sender behind it.
    b.ExpectTcp(Query(0, 3, 0), {specificReply});
    b.ExpectTcp(Query(0), {Answer(40, 0, 6)});
    CDeviceChainIOTCP lb(2, Ip("127.0.0.3"), 9999), lc(2, Ip("127.0.0.4"), 9999);
    SZNet z("127.0.0.2", enCnntTCPStarNet);
    z.set->GetDeviceSetIO()->AddChainIO(&lb);
    z.set->GetDeviceSetIO()->AddChainIO(&lc);
    SZDetectPrcParam all;
    EXPECT_EQ(z.Op()->DetectAllProcessor(all), 0xE0831238u);
    EXPECT_EQ(z.Ids(), (std::vector<unsigned>{Ip("127.0.0.2"), Ip("127.0.0.3")}));
    SZDetectSpecialInfo groups;
    groups.nSpecifyType = 3;
    ASSERT_EQ(z.Op()->DetectOneProcessor(Ip("127.0.0.3"), groups), RC_OK);
    // The sender's own record is found by its address, not by a position
    // in the list, so its port groups carry over the new detection.
    SZDetectSpecialInfo general;
    ASSERT_EQ(z.Op()->DetectOneProcessor(Ip("127.0.0.3"), general), RC_OK);
    const SNewSenderCardInfo* r = z.Info()->GetSenderZInfoByID(Ip("127.0.0.3"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->portCount, 6);
    EXPECT_EQ(r->portGroupCount, 1);
    EXPECT_EQ(r->portGroups[0].groupPortMask[0], 0x0F);
    for (CDeviceSimulator* sim : {&a, &b, &c}) {
        EXPECT_TRUE(sim->WaitDone(std::chrono::milliseconds(300)));
        EXPECT_TRUE(sim->Unexpected().empty()) << sim->Unexpected()[0];
    }

    // A connection type that is neither a cascade nor a star: nothing is sent.
    SZNet odd("127.0.0.2", EnPrcSetCnntType(1));
    EXPECT_EQ(odd.Op()->DetectAllProcessor(all), 1u);
    EXPECT_TRUE(odd.Ids().empty());
    EXPECT_TRUE(a.Unexpected().empty());
}

// A full detection builds each record afresh; what only the item queries
// after it carry is kept from the sender's record before, so that an item
// answer lost on the way leaves the port groups last read, not none.
TEST_F(ZFamilyDetection, AFullDetectionKeepsWhatOnlyTheItemQueriesCarried) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.2", 0, 9999);
    StartSim(sim);
    std::string group(41, '\0');
    group[0] = 1;
    group[1 + 32] = 0x0F;
    const std::string specific = Block(20, group);
    std::string specificReply = Hex("F1 00");
    specificReply.push_back(char(specific.size() + 4));
    specificReply.push_back('\0');
    specificReply += specific;
    sim.ExpectTcp(Query(0), {Answer(40, kChainEnd)});
    sim.ExpectTcp(Query(0, 3, 0), {specificReply});
    sim.ExpectTcp(Query(0), {Answer(40, kChainEnd, 6)});
    SZNet z("127.0.0.2");
    SZDetectPrcParam all;
    ASSERT_EQ(z.Op()->DetectAllProcessor(all), RC_OK);
    SZDetectSpecialInfo groups;
    groups.nSpecifyType = 3;
    ASSERT_EQ(z.Op()->DetectOneProcessor(0, groups), RC_OK);
    ASSERT_EQ(z.Info()->GetSenderZInfoByID(0)->portGroupCount, 1);
    ASSERT_EQ(z.Op()->DetectAllProcessor(all), RC_OK);
    const SNewSenderCardInfo* r = z.Info()->GetSenderZInfoByID(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->portCount, 6);  // the general information is the new answer's
    EXPECT_EQ(r->portGroupCount, 1);
    EXPECT_EQ(r->portGroups[0].groupPortMask[0], 0x0F);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
    EXPECT_TRUE(sim.Unexpected().empty()) << sim.Unexpected()[0];
}

// The presets' query unanswered marks the record: the presets it holds are
// those read before, kept through a full detection, and the mark goes with
// the next answer. Preset 2 "Evening show", mask 04 00 00 00 at byte 776.
TEST_F(ZFamilyDetection, PresetsUnansweredAreMarked) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.2", 0, 9999);
    StartSim(sim);
    std::string presets(772, '\0');
    presets.replace(48 * 2, 12, "Evening show");
    presets[768] = 0x04;
    const std::string block = Block(19, presets);
    std::string reply = Hex("F1 00");
    reply.push_back(char((block.size() + 4) & 0xFF));
    reply.push_back(char((block.size() + 4) >> 8));
    reply += block;
    sim.ExpectTcp(Query(0), {Answer(40, kChainEnd)});
    sim.ExpectTcp(Query(0, 19, 0), {reply});
    sim.ExpectTcp(Query(0, 19, 0));
    sim.ExpectTcp(Query(0), {Answer(40, kChainEnd)});
    sim.ExpectTcp(Query(0, 19, 0), {reply});
    SZNet z("127.0.0.2");
    SZDetectPrcParam all;
    ASSERT_EQ(z.Op()->DetectAllProcessor(all), RC_OK);
    SZDetectSpecialInfo ask;
    ask.nSpecifyType = 19;
    ASSERT_EQ(z.Op()->DetectOneProcessor(0, ask), RC_OK);
    const SNewSenderCardInfo* r = z.Info()->GetSenderZInfoByID(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->presetValidMask, 0x4u);
    EXPECT_STREQ(r->presets[2].presetName, "Evening show");
    EXPECT_EQ(r->presetsUnread, 0);

    EXPECT_NE(z.Op()->DetectOneProcessor(0, ask), RC_OK);
    r = z.Info()->GetSenderZInfoByID(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->presetsUnread, 1);
    EXPECT_EQ(r->presetValidMask, 0x4u);
    ASSERT_EQ(z.Op()->DetectAllProcessor(all), RC_OK);
    r = z.Info()->GetSenderZInfoByID(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->presetsUnread, 1);
    EXPECT_EQ(r->presetValidMask, 0x4u);

    ASSERT_EQ(z.Op()->DetectOneProcessor(0, ask), RC_OK);
    EXPECT_EQ(z.Info()->GetSenderZInfoByID(0)->presetsUnread, 0);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
    EXPECT_TRUE(sim.Unexpected().empty()) << sim.Unexpected()[0];
}

TEST_F(ZFamilyDetection, OneSenderAgainAndItsSpecificInformation) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.2", 0, 9999);
    StartSim(sim);
    // Peak brightness on, coefficient 9; one port group of mask 0x0F.
    std::string group(41, '\0');
    group[0] = 1;
    group[1 + 32] = 0x0F;
    const std::string specific = Block(57, Hex("03 00 00 00 09 00 00 00")) + Block(20, group);
    std::string specificReply = Hex("F1 00");
    specificReply.push_back(char(specific.size() + 4));
    specificReply.push_back('\0');
    specificReply += specific;
    sim.ExpectTcp(Query(0), {Answer(40, kChainEnd)});
    sim.ExpectTcp(Query(0, 3, 1), {specificReply});
    sim.ExpectTcp(Query(0), {Answer(40, 0, 4)});
    sim.ExpectTcp(Query(0), {Answer(41, 0)});
    sim.ExpectTcp(Query(7, 3, 1), {specificReply});
    SZNet z("127.0.0.2");
    SZDetectPrcParam all;
    ASSERT_EQ(z.Op()->DetectAllProcessor(all), RC_OK);
    SZDetectSpecialInfo peak;
    peak.nSpecifyType = 3;
    peak.nSpecifyParam = 1;
    EXPECT_EQ(z.Op()->DetectOneProcessor(0, peak), RC_OK);
    EXPECT_TRUE(z.Info()->GetSenderZInfoByID(0)->peakBrightnessEnabled);
    EXPECT_EQ(z.Info()->GetSenderZInfoByID(0)->peakBrightnessCoef, 9);
    EXPECT_EQ(z.Info()->GetSenderZInfoByID(0)->portGroupCount, 1);
    // The general information again carries the port groups over; the peak
    // brightness comes only from a detection of its own.
    EXPECT_EQ(z.set->GetDeviceOP()->GetProcessorOP()->DetectOneProcessorNormal(0), RC_OK);
    ASSERT_EQ(z.Ids(), (std::vector<unsigned>{0}));
    EXPECT_EQ(z.Info()->GetPortCountByID(0), 4);
    EXPECT_EQ(z.Info()->GetSenderZInfoByID(0)->portGroupCount, 1);
    EXPECT_EQ(z.Info()->GetSenderZInfoByID(0)->portGroups[0].groupPortMask[0], 0x0F);
    EXPECT_EQ(z.Info()->GetSenderZInfoByID(0)->peakBrightnessCoef, 0);
    SZDetectSpecialInfo general;
    EXPECT_EQ(z.Op()->DetectOneProcessor(0, general), RC_REPLY_CHECK1);
    EXPECT_EQ(z.Info()->GetPortCountByID(0), 4) << "the old record is untouched";
    EXPECT_EQ(z.Op()->DetectOneProcessor(7, peak), RC_NO_OBJECT);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(300)));
    EXPECT_TRUE(sim.Unexpected().empty());
}

TEST_F(ZFamilyDetection, ProtectedSettingsAndThePause) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CDeviceSimulator sim("127.0.0.2", 0, 9999);
    StartSim(sim);
    // The frames: command byte, sub-code 0, length, sender 0, flags, eight
    // zero bytes, the bitmap of sender 0, then the block. Encrypted blocks
    // (check byte last, then AES-128 with the default key) are openssl's.
    auto frame = [](const char* command, size_t block, const char* flags) {
        std::string f = Hex(command) + '\0';
        f.push_back(char(16 + 32 + block));
        f += Hex("00 00 00 00") + Hex(flags) + std::string(8, '\0');
        return f + Hex("01") + std::string(31, '\0');
    };
    sim.ExpectTcp(Query(0), {Answer(40, kEncryption | kChainEnd)});
    // Clock 2026-12-19 08:30:45, check byte 0x63.
    sim.ExpectTcp(frame("2F", 16, "09") + Hex("530ae00e9fb481cca937f1e3f53dda9d"));
    // Lock on, text "OPEN-SESAME", value 0x01020304, check byte 0x28.
    sim.ExpectTcp(frame("83", 32, "09") + Hex("01595c92e9fd738b02b9dcee0d4f5993"
                                              "38e2f3684f43d9899dc5c6fa980f015e"));
    sim.ExpectTcp(Query(0), {Answer(40, kChainEnd)});
    sim.ExpectTcp(frame("2F", 16, "01") + Hex("EA 07 0C 13 08 1E 2D 00 00 00 00 00 00 00 00 00"));
    // End date 2027-03-04 in the plain: twelve zero bytes, the last one too.
    sim.ExpectTcp(frame("82", 16, "01") + Hex("EB 07 03 04 00 00 00 00 00 00 00 00 00 00 00 00"));
    // A pause of 300 ms asked of the senders: 0x2C 0x01.
    sim.ExpectTcp(Hex("6E 00 32 00 FF FF 00 01") + std::string(8, '\0') + std::string(32, '\xFF') +
                  Hex("2C 01"));
    // Then a pause of 0 ms, which asks for no frame, and one of 1 ms.
    sim.ExpectTcp(Hex("6E 00 32 00 FF FF 00 01") + std::string(8, '\0') + std::string(32, '\xFF') +
                  Hex("01 00"));
    SZNet z("127.0.0.2");
    SZDetectPrcParam all;
    unsigned zero = 0;
    SZTime clock;
    clock.year = 2026;
    clock.month = 12;
    clock.day = 19;
    clock.hour = 8;
    clock.minute = 30;
    clock.second = 45;
    ASSERT_EQ(z.Op()->DetectAllProcessor(all), RC_OK);
    EXPECT_TRUE(z.Info()->IsSupportEncrpt(0));
    EXPECT_EQ(z.Op()->SetTime(&zero, 1, clock), RC_OK);
    SZPrcEncryptFlag lock;
    lock.bLock = true;
    std::memcpy(lock.lockText, "OPEN-SESAME", 11);
    lock.lockValue = 0x01020304;
    EXPECT_EQ(z.Op()->SetPrcEncryptFlag(&zero, 1, lock), RC_OK);
    EXPECT_EQ(std::string(lock.lockText), "OPEN-SESAME") << "the caller's record is left alone";

    ASSERT_EQ(z.Op()->DetectAllProcessor(all), RC_OK);
    EXPECT_FALSE(z.Info()->IsSupportEncrpt(0));
    EXPECT_EQ(z.Op()->SetTime(&zero, 1, clock), RC_OK);
    SZEndingDate end;
    end.year = 2027;
    end.month = 3;
    end.day = 4;
    EXPECT_EQ(z.Op()->SetEndingDate(&zero, 1, end), RC_OK);

    const auto t0 = std::chrono::steady_clock::now();
    z.Op()->DoSleep(300);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(300));
    z.Op()->DoSleep(0);
    z.Op()->DoSleep(1);
    EXPECT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    EXPECT_TRUE(sim.Unexpected().empty()) << sim.Unexpected()[0];
}

}  // namespace
