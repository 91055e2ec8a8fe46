// Play-box discovery over JSON on UDP 9041: the request text, the answers
// and the records they make.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "DeviceChainIO.h"
#include "DeviceDiscovery.h"
#include "DeviceManager.h"
#include "DeviceRecord.h"
#include "DeviceSimulator.h"
#include "JsonToC.h"
#include "ResultCode.h"
#include "SocketPlatform.h"
#include "NetTestUtil.h"
#include "TestEnv.h"

using fenxtest::CBroadcastLock;
using fenxtest::CDeviceSimulator;
using nettest::Ip;
using nettest::SDiscovery;

namespace {

std::string Answer(const std::string& name, const std::string& model, const std::string& serial) {
    return "{\"mType\":74,\"terminateName\":\"" + name + "\",\"modelName\":\"" + model +
           "\",\"serial\":\"" + serial + "\",\"imgVersion\":\"1.2.3\",\"password\":\"4321\"}";
}

int Parse(CDeviceDiscovery& d, const std::string& datagram, unsigned int from) {
    // As received: a line feed is put after every datagram.
    std::string text = datagram + "\n";
    return d.Js_ParseData(&text[0], int(text.size()), from);
}

}  // namespace
using PlayBoxDiscovery = fenxtest::CEngineFixture;
using JsonText = fenxtest::CEngineFixture;

TEST_F(PlayBoxDiscovery, RequestText) {
    char buffer[1024];
    int length = 0;
    CDeviceDiscovery::Js_GenData(73, buffer, length);
    EXPECT_EQ(std::string(buffer, size_t(length)), "{\"mType\":73,\"netType\":1}");
    EXPECT_EQ(length, 24);
}

TEST_F(PlayBoxDiscovery, ModelsOfTheZProtocol) {
    for (const char* m :
         {"hennaris", "joravelpro", "kellandorpro", "mennovarpro", "nollarispro", "pestrovel",
          "quellamin", "rindolar", "sorravin", "tirrelon", "vessarin", "ullivern"})
        EXPECT_TRUE(CDeviceDiscovery::PlayBoxbUseProtocolZ(m)) << m;
    for (const char* m : {"joravel", "Joravelpro", "joravelpro ", "", "tirrelon2"})
        EXPECT_FALSE(CDeviceDiscovery::PlayBoxbUseProtocolZ(m)) << m;
    EXPECT_FALSE(CDeviceDiscovery::PlayBoxbUseProtocolZ(nullptr));
}

TEST_F(PlayBoxDiscovery, AnswerMakesARecord) {
    SDiscovery d;
    const unsigned int from = Ip("127.0.50.2");
    EXPECT_EQ(Parse(d, Answer("Hall A", "joravelpro", "SN-001"), from), 74);
    ASSERT_EQ(d.Records().size(), 1u);
    const SDeviceInfo* r = d.Records()[0];
    EXPECT_EQ(r->cnntType, enCnntTCPCascade);
    EXPECT_EQ(r->prcClass, enSenderZ);
    EXPECT_EQ(r->prcSubClass, enPrcSubPlayBox);
    EXPECT_EQ(r->prcType, 0u);
    EXPECT_EQ(r->ipAddr, from);
    EXPECT_EQ(r->port, 0);
    EXPECT_EQ(r->pChainIO, nullptr);
    EXPECT_STREQ(r->name, "Hall A");
    EXPECT_STREQ(r->type, "joravelpro");
    EXPECT_STREQ(r->serial, "SN-001");
    EXPECT_STREQ(r->version, "1.2.3");
    EXPECT_EQ(std::string(r->password), "4321");
    EXPECT_STREQ(r->ipText, "127.0.50.2");
    EXPECT_EQ(r->flags[0] + r->flags[1] + r->flags[2], 0);
}

TEST_F(PlayBoxDiscovery, DatagramsAndWhatTheyMake) {
    const unsigned int a = Ip("127.0.50.2");
    const std::string ok = Answer("T", "joravel", "S1");
    struct SCase {
        const char* what;
        std::string datagram;
        int result;
        size_t records;
        int cls;
        const char* serial;
    } cases[] = {
        {"S-protocol model", ok, 74, 1, enSenderS, "S1"},
        {"two answers in one datagram", ok + "\n" + ok, 74, 1, enSenderS, "S1"},
        {"another type first", "{\"mType\":12}\n" + ok, 74, 1, enSenderS, "S1"},
        {"null root counts as empty", "null\n" + ok, 74, 1, enSenderS, "S1"},
        {"comments allowed", "{\"mType\":74, /* note */ \"serial\":\"S2\"}", 74, 1, enSenderS,
         "S2"},
        {"boolean text", "{\"mType\":74,\"serial\":true}", 74, 1, enSenderS, "true"},
        {"type 75", "{\"mType\":75,\"serial\":\"S1\"}", 75, 0, 0, ""},
        {"number where a text belongs", "{\"mType\":74,\"serial\":5}", 74, 0, 0, ""},
        {"not JSON", "{\"mType\":74,", 0, 0, 0, ""},
        {"array root", "[74]\n" + ok, 0, 0, 0, ""},
        {"number root", "7\n" + ok, 0, 0, 0, ""},
        {"text root", "\"74\"\n" + ok, 0, 0, 0, ""},
        {"boolean root", "true\n" + ok, 0, 0, 0, ""},
        {"type as text", "{\"mType\":\"74\"}\n" + ok, 0, 0, 0, ""},
        {"type out of range", "{\"mType\":4294967370}\n" + ok, 0, 0, 0, ""},
    };
    for (const SCase& c : cases) {
        SDiscovery d;
        EXPECT_EQ(Parse(d, c.datagram, a), c.result) << c.what;
        ASSERT_EQ(d.Records().size(), c.records) << c.what;
        if (!c.records) continue;
        EXPECT_EQ(d.Records()[0]->prcClass, c.cls) << c.what;
        EXPECT_STREQ(d.Records()[0]->serial, c.serial) << c.what;
    }
    // The second answer from the same address marks the record.
    SDiscovery d;
    Parse(d, ok + "\n" + ok, a);
    ASSERT_EQ(d.Records().size(), 1u);
    EXPECT_EQ(d.Records()[0]->flags[1], 1);
    // Without a line feed there is nothing to read.
    std::string bare = ok;
    EXPECT_EQ(d.Js_ParseData(&bare[0], int(bare.size()), Ip("127.0.50.3")), 0);
    EXPECT_EQ(d.Records().size(), 1u);
}

// Regression: a datagram nested deeper than the JSON reader's limit made
// it throw, and the exception ended the process.
TEST_F(PlayBoxDiscovery, DeeplyNestedTextIsRefusedQuietly) {
    const std::string ok = Answer("T", "joravel", "S1");
    struct SCase {
        const char* what;
        std::string datagram;
        int result;
        size_t records;
    } cases[] = {
        {"1020 brackets", std::string(1020, '['), 0, 0},
        {"1020 braces", std::string(1020, '{'), 0, 0},
        {"answer, then nesting", ok + "\n" + std::string(1010, '['), 74, 1},
    };
    for (const SCase& c : cases) {
        SDiscovery d;
        EXPECT_EQ(Parse(d, c.datagram, Ip("127.0.50.2")), c.result) << c.what;
        EXPECT_EQ(d.Records().size(), c.records) << c.what;
    }
}

TEST_F(PlayBoxDiscovery, OnePlayBoxHeardThroughUsbAndTheNetwork) {
    const unsigned int usb = CDeviceDiscovery::PLAYBOX_USBIP;
    const unsigned int net = Ip("127.0.50.2");
    for (bool usbFirst : {true, false}) {
        SDiscovery d;
        Parse(d, Answer("T", "joravel", "SN-9"), usbFirst ? usb : net);
        ASSERT_EQ(d.Records().size(), 1u) << usbFirst;
        EXPECT_EQ(d.Records()[0]->flags[1], 0) << usbFirst;
        EXPECT_EQ(d.Records()[0]->flags[2], usbFirst ? 1 : 0) << "attached over USB networking";
        Parse(d, Answer("T", "joravel", "SN-9"), usbFirst ? net : usb);
        ASSERT_EQ(d.Records().size(), 1u) << usbFirst;
        const SDeviceInfo* r = d.Records()[0];
        EXPECT_EQ(r->ipAddr, usb) << usbFirst;
        EXPECT_STREQ(r->ipText, CSocketPlatform::Inet_ntoa(usb)) << usbFirst;
        EXPECT_EQ(r->flags[1], 1) << usbFirst;
        EXPECT_EQ(r->flags[2], 1) << usbFirst;
    }
    // Empty serials tell nothing: two addresses, two play boxes.
    SDiscovery d;
    Parse(d, Answer("T", "joravel", ""), Ip("127.0.50.2"));
    Parse(d, Answer("T", "joravel", ""), Ip("127.0.50.3"));
    EXPECT_EQ(d.Records().size(), 2u);
}

TEST_F(PlayBoxDiscovery, LongTextsStayInsideTheirFields) {
    SDiscovery d;
    const std::string longName(300, 'n');
    const std::string longSerial(40, 's');
    const std::string longModel(30, 'm');
    Parse(d, Answer(longName, longModel, longSerial), Ip("127.0.50.2"));
    ASSERT_EQ(d.Records().size(), 1u);
    const SDeviceInfo* r = d.Records()[0];
    EXPECT_EQ(std::string(r->name), std::string(255, 'n'));
    EXPECT_EQ(std::string(r->type), std::string(15, 'm'));
    EXPECT_EQ(std::string(r->serial), std::string(31, 's'));
    // The field after the name is intact.
    EXPECT_EQ(std::string(r->password), "4321");
    // The same long serial heard again matches the stored, cut one.
    Parse(d, Answer("x", "y", longSerial), CDeviceDiscovery::PLAYBOX_USBIP);
    EXPECT_EQ(d.Records().size(), 1u);
}

TEST_F(PlayBoxDiscovery, QueryOverTheNetwork) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    const std::string request = "{\"mType\":73,\"netType\":1}";
    const std::string shortOne = "{\"mType\":1}";  // 11 bytes
    struct SCase {
        int shortBefore;
        uint32_t result;
        size_t records;
    } cases[] = {
        // Short datagrams are passed over; the tenth ends the socket's reading.
        {9, RC_OK, 1},
        {10, RC_NO_REPLY, 0},
    };
    for (const SCase& c : cases) {
        CDeviceSimulator box("127.0.51.2", 9041, 0);
        box.ListenBroadcast();
        std::string why;
        ASSERT_TRUE(box.Start(&why)) << why;
        std::vector<std::string> replies(size_t(c.shortBefore), shortOne);
        replies.push_back(Answer("Hall B", "hennaris", "SN-7"));
        box.ExpectBroadcast(request, replies);
        SDiscovery d;
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(d.UDPDiscoveryUseJson({"127.0.0.1"}), c.result) << c.shortBefore;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - t0)
                            .count();
        // The 500 ms pause, then a reading that ends well before its limit.
        EXPECT_GE(ms, 500);
        EXPECT_LT(ms, 5000);
        EXPECT_TRUE(box.WaitDone(std::chrono::milliseconds(10))) << "the exact request";
        ASSERT_EQ(d.Records().size(), c.records) << c.shortBefore;
        if (c.records) {
            EXPECT_EQ(d.Records()[0]->ipAddr, Ip("127.0.51.2"));
            EXPECT_STREQ(d.Records()[0]->name, "Hall B");
            EXPECT_EQ(d.Records()[0]->prcClass, enSenderZ);
        }
    }
    EXPECT_EQ(SDiscovery().UDPDiscoveryUseJson({}), 1u);
}

// A local address that cannot be bound loses only its own answers; when no
// address can send, the query says so.
TEST_F(PlayBoxDiscovery, AnAddressThatCannotBeBoundLosesOnlyItsOwnAnswers) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    // 192.0.2.77 is no address of this machine: its socket cannot bind.
    EXPECT_EQ(SDiscovery().UDPDiscoveryUseJson({"192.0.2.77"}), RC_SEND_FAILED);

    CDeviceSimulator box("127.0.51.7", 9041, 0);
    box.ListenBroadcast();
    std::string why;
    ASSERT_TRUE(box.Start(&why)) << why;
    box.ExpectBroadcast("{\"mType\":73,\"netType\":1}", {Answer("Hall E", "rindolar", "SN-5")});
    SDiscovery d;
    EXPECT_EQ(d.UDPDiscoveryUseJson({"192.0.2.77", "127.0.0.1"}), RC_OK);
    ASSERT_EQ(d.Records().size(), 1u);
    EXPECT_STREQ(d.Records()[0]->name, "Hall E");
    EXPECT_EQ(d.Records()[0]->prcClass, enSenderZ);
    EXPECT_EQ(d.Records()[0]->ipAddr, Ip("127.0.51.7"));
}

// Regression: datagrams arriving faster than the 10 ms receive time-out
// kept the query reading for as long as they came.
TEST_F(PlayBoxDiscovery, EndlessDatagramsEndTheReading) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CDeviceSimulator box("127.0.51.6", 9041, 0);
    box.ListenBroadcast();
    std::string why;
    ASSERT_TRUE(box.Start(&why)) << why;
    box.SetReplyDelay(std::chrono::milliseconds(4));
    // One answer, then 2000 texts of another type (12 bytes each, so each
    // is parsed), one every 4 ms: 8 s of datagrams.
    std::vector<std::string> replies{Answer("Hall D", "joravel", "SN-8")};
    replies.insert(replies.end(), 2000, "{\"mType\":12}");
    box.ExpectBroadcast("{\"mType\":73,\"netType\":1}", replies);
    SDiscovery d;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(d.UDPDiscoveryUseJson({"127.0.0.1"}), RC_OK);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0)
            .count();
    // 500 ms before reading, then at most 5 s of reading the one socket;
    // the 8 s of datagrams would hold it to 8.5 s without that limit. No
    // lower bound: any 10 ms gap in the stream ends the reading too, and a
    // busy machine can stall the simulator that long.
    EXPECT_LT(ms, 7000);
    ASSERT_EQ(d.Records().size(), 1u);
    EXPECT_STREQ(d.Records()[0]->name, "Hall D");
}

TEST_F(PlayBoxDiscovery, TargetingPlayBoxesUsesOnlyTheQuery) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CBroadcastLock turn;
    CDeviceManager* m = CDeviceManager::getInstance();
    m->SetDetectStrategy(enDetectUSBAndNet);
    m->SetTargetDevice(2);
    CDeviceSimulator box("127.0.51.5", 9041, 0);
    box.ListenBroadcast();
    ASSERT_TRUE(box.Start());
    box.ExpectBroadcast("{\"mType\":73,\"netType\":1}", {Answer("T", "joravel", "SN-1")});
    // The probes this program sends: 256 bytes from EB to port 9099 (other
    // test programs' probes reach a listener there too, so they are
    // counted where they leave).
    {
        fenxtest::CSentDatagramCount probes(9099, 256, 0xEB);
        SDiscovery d;
        EXPECT_EQ(d.DoFindNetDevice(0, false), RC_OK);
        EXPECT_EQ(probes.Broadcasts() + probes.Others(), 0)
            << "no probe when play boxes are targeted";
        ASSERT_EQ(d.Records().size(), 1u);
        EXPECT_EQ(d.Records()[0]->prcSubClass, enPrcSubPlayBox);
    }
    // A sender search does send it.
    m->SetTargetDevice(1);
    fenxtest::CSentDatagramCount probes(9099, 256, 0xEB);
    SDiscovery senders;
    senders.DoFindNetDevice(0, false);
    EXPECT_GT(probes.Broadcasts(), 0);
}

TEST_F(JsonText, BareKeysAndQuotedObjects) {
    struct SCase {
        std::string in, out;
    } cases[] = {
        {R"({mType:74,data:"{\"a\":1}"})", R"({"mType":74,"data":{"a":1}})"},
        // A quoted object made by the reverse converter comes back.
        {R"({"data":"{\"a\":1}","n":2})", R"({"data":{"a":1},"n":2})"},
        // After "time" the next two \" lose their backslash at once.
        {R"({time:\"x\",b:\"y\"})", R"({"time":"x","b":"y"})"},
        {"", ""},
    };
    for (const SCase& c : cases) {
        std::string s = c.in;
        Json::ToCJson(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST_F(JsonText, ObjectMembersBecomeTexts) {
    struct SCase {
        std::string in, out;
    } cases[] = {
        {R"({"data":{"a":1},"n":2})", R"({"data":"{\"a\":1}","n":2})"},
        {R"({"d":{"e":{"f":1}}})", R"({"d":"{\"e\":{\"f\":1}}"})"},
        // Left open: no closing quote is put past the end.
        {R"({"d":{"e":1)", R"({"d":"{\"e\":1)"},
        {R"({"a":1})", R"({"a":1})"},
    };
    for (const SCase& c : cases) {
        std::string s = c.in;
        Json::ToCJson2(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
}
