// Quick detection of a port of cards over the UDP link: the simulated
// sender answers the batch pack with one record per card, written here from
// the record layout, and the manager turns the reply into one image per card.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DeviceChainIOUDP.h"
#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "DeviceSimulator.h"
#include "QuickDetectMan.h"
#include "ResultCode.h"
#include "SendCmdReceiveData.h"
#include "SocketPlatform.h"
#include "TestEnv.h"
#include "ThreadNotifyCallback.h"

using fenxtest::CDeviceSimulator;
using fenxtest::Hex;

namespace {

unsigned int Ip(const char* text) {
    return static_cast<unsigned int>(CSocketPlatform::Inet_aton(text));
}

uint64_t Exchange(CDeviceChainIO& link, CSendCmdReceiveData& cmd) {
    CThreadNotifyCallback wait;
    wait.ResetPending();
    link.SetNotifyCallback(&wait);
    if (link.WriteRead(&cmd)) {
        wait.AddPending(1);
        EXPECT_TRUE(wait.ThreadWaitNotify(10000)) << "the link never ended the command";
    }
    link.CancelNotifyCallback();
    return cmd.GetRetHRESULT();
}

// A 64-byte record: the head, then eight data bytes and zeros.
std::string Record(const std::string& head, const std::string& data) {
    std::string r = Hex(head) + Hex(data);
    r.resize(64, '\0');
    return r;
}

TEST(QuickDetectLoopback, PortOfThreeCards) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // Cards: type 17 (new), type 4 of subtype 9 variant 50 without version
    // (stays 4), type 13 (new); the bytes of addresses 0-5 and 82-83.
    const std::string cards[3] = {"00 11 01 02 AA 01 12 34", "00 04 09 32 AA 02 56 78",
                                  "00 0D 00 00 AA 03 9A BC"};
    struct {
        const char* name;
        EnPrcClass cls;
        const char* ip;
        const char* cardHead;  // bytes 0-8
        const char* lastHead;  // the record that ends the run
        int records;           // in the reply the link hands over
    } const families[] = {
        // S: EE, length 64 big-endian at 2-3, 38 at 4, bit 0 of byte 7 set
        // while more follow; the last record, without answer, is kept too.
        {"S family", enSenderS, "127.0.29.2", "EE 00 00 40 38 00 00 01 08",
         "EE 00 00 40 38 00 00 00 00", 4},
        // Video processor: EE 00, 40 00 (length 64 little-endian) at 3-4,
        // byte 7 3 while more follow, 2 for the last, which is not kept.
        {"video processor", enProcessorV, "127.0.29.3", "EE 00 00 40 00 00 00 03 08",
         "EE 00 00 40 00 00 00 02 00", 3},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(f.name);
        SCreateSetInfo setInfo;
        setInfo.prcClass = f.cls;
        CDeviceInfo info(setInfo);
        CQuickDetectMan man(&info);
        // Units 0, 1, 2 and 23: addresses 0 to 5, 82 and 83.
        const int32_t ids[] = {23, 2, 1, 0};
        SSDetectPack pack;
        int32_t wire = 0;
        ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, ids, 4));
        pack.data[5] = 3;  // the output port
        const std::string request(reinterpret_cast<const char*>(pack.data), size_t(wire));
        EXPECT_EQ(request, Hex("07 00 00 FF FF 03 01 08 00 00 01 00 02 00 03 00 04 00 05 00 "
                               "52 00 53 00"));

        CDeviceSimulator sim(f.ip, 9099, 0);
        std::string why;
        ASSERT_TRUE(sim.Start(&why)) << why;
        std::vector<std::string> replies;
        for (const std::string& c : cards) replies.push_back(Record(f.cardHead, c));
        replies.push_back(Record(f.lastHead, ""));
        sim.ExpectUdp(request, replies);

        CDeviceChainIOUDP link(Ip(f.ip), 9099);
        CSendCmdReceiveData cmd;
        cmd.SetToDefault();
        cmd.SetSendData(pack.data, unsigned(wire));
        cmd.SetPrcClass(f.cls);
        cmd.SetOpType(0x807E);
        cmd.SetHasRetData(true);
        cmd.SetTimeOut(600);
        ASSERT_EQ(Exchange(link, cmd), RC_OK);
        EXPECT_TRUE(sim.Unexpected().empty());

        std::vector<unsigned char> reply(65536);
        const unsigned got = cmd.GetAllReceiveData(reply.data(), int(reply.size()));
        ASSERT_EQ(got, unsigned(64 * f.records));
        std::vector<SDetectAnswer> answers(2048);
        bool valid[2048];
        int32_t count = 0;
        ASSERT_EQ(man.BuildAnswerByBuff(reply.data(), int32_t(got), answers.data(), &count, valid),
                  RC_OK);
        EXPECT_EQ(count, 3);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(valid[k]);
            const std::string c = Hex(cards[k]);
            const unsigned char* img = answers[size_t(k)].data;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(img), 6), c.substr(0, 6));
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(img + 82), 2), c.substr(6, 2));
        }
        if (f.records == 4) {
            EXPECT_FALSE(valid[3]);
        }
    }
}

}  // namespace
