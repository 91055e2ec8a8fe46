// The quick detection of ports that chain more cards than a port may hold
// (1,024, the records one detection answer carries), on the simulated Z
// sender's cascade and the S sender's star network: the detection says so
// with its own code and names the ports; a port within the limit keeps its
// cards, one past it none. A chain of 1,900 is read to its end (it took
// longer than the wait allowed), so that none of it reaches the next port's;
// on the star network its records come a datagram each, all at once, and
// the link loses none of them.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <memory>
#include <string>
#include <vector>

#include "DeviceManager.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"
#include "IReceiverDetectNotes.h"
#include "IReceiverOP.h"
#include "ProcessorTestUtil.h"
#include "ResultCode.h"
#include "SimulatedSender.h"
#include "SimulatedSenderSearch.h"
#include "TestEnv.h"

namespace {

constexpr int kPortCards = 1024;
// The kernel limit the S burst needs: the link asks for 2 MB, the kernel
// grants twice the smaller of that and its limit, and 1,900 datagrams take
// about 1.6 MB of it.
constexpr size_t kSBurstBytes = size_t(1) << 20;
// Cards behind each of six ports: past the limit by one and by far, at it,
// and within it, each long port followed by one that is not.
const std::vector<unsigned> kChains = {3, 1025, 1024, 1900, 0, 2};

// The family: 'Z' on its cascade, 'S' on its star network.
class LongPortChain : public fenxtest::CProcessorFixture,
                      public ::testing::WithParamInterface<char> {
protected:
    void TearDown() override {
        if (sim) sim->Stop();
        fenxtest::CProcessorFixture::TearDown();
    }
    std::unique_ptr<fenxtest::CSimulatedSender> sim;
};

TEST_P(LongPortChain, DetectionNamesThePortsPastTheLimitAndKeepsTheOthers) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // The S sender answers a datagram a card at once: 1,900 of them.
    if (GetParam() == 'S') FENX_REQUIRE_RECEIVE_BUFFER(kSBurstBytes);
    fenxtest::CSimulatedSender::SOptions o;
    o.model = GetParam();
    o.ports = unsigned(kChains.size());
    o.cardsPerPort = 1900;
    o.chainOfPort = kChains;
    o.cardWidth = o.cardHeight = 4;
    sim.reset(new fenxtest::CSimulatedSender(o));
    std::string why;
    ASSERT_TRUE(sim->StartOnFreeAddress(&why)) << why;
    CDeviceManager* m = fenxtest::ManagerAt(*sim);
    m->DiscoveryProcessors(nullptr);
    ASSERT_EQ(m->GetAllDeviceSetsInfo(nullptr), 1);
    ASSERT_EQ(m->GetProcessorOP()->DetectAllProcessorNormal(true), RC_OK);
    // The card operations name a star network's sender by its address.
    unsigned sender = 0;
    if (GetParam() == 'S') {
        ASSERT_NE(m->GetProcessorSInfo(), nullptr);
        ASSERT_NE(m->GetProcessorSInfo()->GetSenderSInfoByIndex(0), nullptr);
        sender = m->GetProcessorSInfo()->GetSenderSInfoByIndex(0)->senderID;
    }

    auto quick = std::make_unique<SQuickDetectRcvsParam>();
    IReceiverOP* op = m->GetReceiverOP();
    auto* notes = dynamic_cast<IReceiverDetectNotes*>(op);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(op->QuickDetectReceivers(0xFFFFFFFFu, 255, *quick), RC_PORT_CHAIN_TOO_LONG);
    for (int p = 0; p < int(kChains.size()); ++p) {
        const bool tooLong = int(kChains[size_t(p)]) > kPortCards;
        EXPECT_EQ(notes->IsPortChainTooLong(sender, p), tooLong) << p;
        EXPECT_EQ(m->GetReceiverInfo()->GetRcvCountByIndex(sender, p),
                  tooLong ? 0 : int(kChains[size_t(p)]))
            << p;
    }
    // A port asked alone: the mark is its own detection's.
    EXPECT_EQ(op->QuickDetectReceivers(sender, 0, *quick), RC_OK);
    EXPECT_TRUE(notes->IsPortChainTooLong(sender, 1));
    EXPECT_EQ(op->QuickDetectReceivers(sender, 3, *quick), RC_PORT_CHAIN_TOO_LONG);
    for (const std::string& s : sim->NotUnderstood()) ADD_FAILURE() << s;
}

INSTANTIATE_TEST_SUITE_P(Families, LongPortChain, ::testing::Values('Z', 'S'),
                         [](const ::testing::TestParamInfo<char>& i) {
                             return std::string(1, i.param);
                         });

}  // namespace
