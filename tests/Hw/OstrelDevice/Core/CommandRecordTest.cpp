// The command and reply record, the receiving-card packet and the wait
// object of threaded links.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "EngineFixture.h"
#include "ResultCode.h"
#include "SendCmdReceiveData.h"
#include "SendControl.h"
#include "ThreadNotifyCallback.h"

namespace {

// Fills the whole buffer with 0xCC first, so bytes past nLen stand out from the valid ones. The
// valid bytes count up from first and wrap at 256: Block(200, 100) holds 100 to 255, then 0 to 43.
// The length is not checked, so len must fit the data array.
std::unique_ptr<SReceiveData> Block(uint16_t len, uint8_t first) {
    std::unique_ptr<SReceiveData> b(new SReceiveData);
    std::memset(b->data, 0xCC, sizeof(b->data));
    b->nLen = len;
    for (uint16_t i = 0; i < len; ++i) b->data[i] = uint8_t(first + i);
    return b;
}
using CommandRecord = fenxtest::CEngineFixture;
using SendControl = fenxtest::CEngineFixture;
using ThreadNotify = fenxtest::CEngineFixture;

TEST_F(CommandRecord, FreshAndResetRecordHoldTheDefaults) {
    CSendCmdReceiveData r;
    // The first pass checks a newly built record and then dirties it; the second runs the same
    // checks on what SetToDefault left behind.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(r.GetRetHRESULT(), RC_GENERAL_FAILURE);
        EXPECT_EQ(r.GetTimeOut(), 500u);
        EXPECT_EQ(r.GetOpType(), 0x8000u);
        EXPECT_EQ(r.GetPrcClass(), enSenderS);
        EXPECT_EQ(r.GetAnsFrameLen(), 1024);
        EXPECT_FALSE(r.GetHasAnsFrame());
        EXPECT_FALSE(r.HasRetData());
        EXPECT_EQ(r.GetUnpackType(), 0);
        EXPECT_EQ(r.GetReceiveFrameCount(), 0);
        EXPECT_EQ(r.GetSendDataLen(), 0u);
        // Arbitrary non-zero values: a refused query must leave both outputs as the caller set
        // them.
        int count = 7, length = 9;
        EXPECT_FALSE(r.GetFrameCountLength(count, length));
        EXPECT_EQ(count, 7);
        EXPECT_EQ(length, 9);
        std::vector<SCheckData*> checks;
        r.GetCheckDatas(checks);
        EXPECT_TRUE(checks.empty());
        // Dirty every member, then reset; sub-class and type survive a reset.
        const unsigned char bytes[] = {1, 2, 3};
        r.SetSendData(bytes, 3);
        r.SetRetHRESULT(0);
        r.SetTimeOut(20);
        r.SetOpType(0x807F);
        r.SetPrcClass(enProcessorV);
        r.SetHasAnsFrame(true, 6);
        r.SetHasRetData(true);
        r.SetUnpackType(3);
        r.AddCheckData({0, 0xAA});
        r.AddNeedFrameCountLength(8, 1024);
        r.AddReceiveData(Block(4, 0).get());
        r.SetPrcSubClass(enPrcSubPlayBox);
        r.SetPrcType(0x68);
        r.SetToDefault();
    }
    EXPECT_EQ(r.GetPrcSubClass(), enPrcSubPlayBox);
    EXPECT_EQ(r.GetPrcType(), 0x68);
}

TEST_F(CommandRecord, ReplyBlocksKeepOnlyTheirValidBytes) {
    CSendCmdReceiveData r;
    r.AddReceiveData(static_cast<const SReceiveData*>(nullptr));
    EXPECT_EQ(r.GetReceiveFrameCount(), 0);
    // The temporary block is freed at the end of this statement, so every later read relies on the
    // record holding its own copy.
    r.AddReceiveData(Block(100, 0).get());
    // Starts at 100, where the first block stops, so both blocks joined read as one run and each
    // byte can be checked from its index alone.
    r.AddReceiveData(Block(200, 100).get());
    EXPECT_EQ(r.GetReceiveFrameCount(), 2);
    EXPECT_EQ(r.GetReceiveDataLen(0), 100u);
    EXPECT_EQ(r.GetReceiveDataLen(1), 200u);
    EXPECT_EQ(r.GetReceiveDataLen(2), 0u);
    EXPECT_EQ(r.GetReceiveData(2), nullptr);
    EXPECT_EQ(r.GetAllReceiveDataLen(), 300u);

    // A limit of 150 ends inside the second block (100 + 50 bytes), 100 falls on the boundary, -1
    // means no limit, and 1000 is cut to the 300 bytes held.
    const struct {
        int limit;
        unsigned int copied;
    } cases[] = {{150, 150}, {-1, 300}, {100, 100}, {0, 0}, {1000, 300}};
    for (const auto& c : cases) {
        // Larger than the 300 stored bytes, so out[c.copied] stays inside the array even when
        // everything is copied. The byte an overrun would put there is 150, 100 or 0 for the
        // limited cases, which differs from 0xEE.
        unsigned char out[400];
        std::memset(out, 0xEE, sizeof(out));
        EXPECT_EQ(r.GetAllReceiveData(out, c.limit), c.copied) << c.limit;
        for (unsigned int i = 0; i < c.copied; ++i) ASSERT_EQ(out[i], uint8_t(i)) << i;
        EXPECT_EQ(out[c.copied], 0xEE) << "wrote past the limit " << c.limit;
    }
    EXPECT_EQ(r.GetAllReceiveData(nullptr, -1), 0u);

    EXPECT_TRUE(r.RemoveFront4Byte());
    EXPECT_EQ(r.GetReceiveDataLen(0), 96u);
    EXPECT_EQ(r.GetReceiveData(0)[0], 4);
    EXPECT_EQ(r.GetReceiveDataLen(1), 200u) << "only the first block is stripped";
    // Strips nine more bytes after the four already gone, so the first block now starts at 4 + 9 =
    // 13.
    EXPECT_TRUE(r.RemoveFront9Byte());
    EXPECT_EQ(r.GetReceiveData(0)[0], 13);

    // An index past the end removes nothing.
    r.DeleteReceiveData(5);
    EXPECT_EQ(r.GetReceiveFrameCount(), 2);
    // The second block moves down to index 0, hence the first byte of 100 below.
    r.DeleteReceiveData(0);
    EXPECT_EQ(r.GetReceiveFrameCount(), 1);
    EXPECT_EQ(r.GetReceiveData(0)[0], 100);

    // A block shorter than the header is left as it is.
    CSendCmdReceiveData s;
    s.AddReceiveData(Block(3, 0).get());
    EXPECT_FALSE(s.RemoveFront8Byte());
    EXPECT_EQ(s.GetReceiveDataLen(0), 3u);
    EXPECT_FALSE(CSendCmdReceiveData().RemoveFront4Byte());

    // An empty block is there: its pointer is not the past-the-end null.
    CSendCmdReceiveData e;
    e.AddReceiveData(Block(0, 0).get());
    EXPECT_EQ(e.GetReceiveFrameCount(), 1);
    EXPECT_EQ(e.GetReceiveDataLen(0), 0u);
    EXPECT_NE(e.GetReceiveData(0), nullptr);
    EXPECT_EQ(e.GetReceiveData(1), nullptr);
}

TEST_F(CommandRecord, SendBytesAndChecksAreCopies) {
    CSendCmdReceiveData r;
    unsigned char bytes[] = {0xAA, 0x44, 0x00};
    r.SetSendData(bytes, 3);
    // Changing the caller's array after the call shows whether the record kept its own bytes.
    bytes[0] = 0;
    ASSERT_EQ(r.GetSendDataLen(), 3u);
    EXPECT_EQ(r.GetSendData()[0], 0xAA);
    SCheckData c{1, 0x44};
    r.AddCheckData(c);
    c.nValue = 0;
    std::vector<SCheckData*> checks;
    r.GetCheckDatas(checks);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]->nOffset, 1);
    EXPECT_EQ(checks[0]->nValue, 0x44);
    r.AddNeedFrameCountLength(8, 1024);
    int count = 0, length = 0;
    EXPECT_TRUE(r.GetFrameCountLength(count, length));
    EXPECT_EQ(count, 8);
    EXPECT_EQ(length, 1024);
}

TEST_F(SendControl, PacketIsTheFixedHeadThenThePayload) {
    const unsigned char payload[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    CSendControl c(payload, 10);
    // 12 head bytes plus 10 payload bytes.
    ASSERT_EQ(c.GetBufferLen(), 22u);
    const unsigned char head[12] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66,
                                    0x22, 0x22, 0x33, 0x44, 0x55, 0x66};
    EXPECT_EQ(std::memcmp(c.GetBufAddress(), head, 12), 0);
    EXPECT_EQ(std::memcmp(c.GetBufAddress() + 12, payload, 10), 0);
    EXPECT_EQ(c.m_nPort, 255);
    EXPECT_EQ(c.m_nSenderIndex, 0u);
    CSendControl empty(nullptr, 0);
    EXPECT_EQ(empty.GetBufferLen(), 12u);
}

TEST_F(ThreadNotify, WaitEndsWhenEveryLinkSignalled) {
    using clock = std::chrono::steady_clock;
    CThreadNotifyCallback n;
    auto t0 = clock::now();
    EXPECT_TRUE(n.ThreadWaitNotify(2000)) << "nothing pending";
    EXPECT_LT(clock::now() - t0, std::chrono::milliseconds(2000)) << "not waited out";

    n.ResetPending();
    // The count is raised before the threads start, so no signal can arrive ahead of the link it
    // stands for.
    n.AddPending(2);
    std::thread a([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        n.ThreadNotifyCallback();
    });
    std::thread b([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        n.ThreadNotifyCallback();
    });
    // Taken after both threads were started, so part of the 60 ms sleep may already be over; the
    // lower bound is therefore 55. It still exceeds 30, so a wait ending on the first signal
    // fails.
    t0 = clock::now();
    EXPECT_TRUE(n.ThreadWaitNotify(5000));
    const auto took = clock::now() - t0;
    a.join();
    b.join();
    EXPECT_GE(took, std::chrono::milliseconds(55));
    EXPECT_LT(took, std::chrono::milliseconds(1500));
    EXPECT_EQ(n.GetPending(), 0);
}

// A link that never signals must not hold its caller forever.
TEST_F(ThreadNotify, WaitGivesUpAtItsLimit) {
    using clock = std::chrono::steady_clock;
    CThreadNotifyCallback n;
    n.ResetPending();
    n.AddPending(2);
    // One signal for two pending links takes the count from 2 to 1, whether it comes before or
    // during the wait, so only the time limit can end the wait.
    std::thread a([&] { n.ThreadNotifyCallback(); });
    const auto t0 = clock::now();
    EXPECT_FALSE(n.ThreadWaitNotify(300));
    const auto took = clock::now() - t0;
    // Joining first makes sure the single signal has been counted before the pending count is
    // read.
    a.join();
    EXPECT_GE(took, std::chrono::milliseconds(300));
    EXPECT_LT(took, std::chrono::milliseconds(1500));
    EXPECT_EQ(n.GetPending(), 1);
}

}  // namespace
