// The engine's whole road against the simulated sender that keeps its
// state, a Z-family one on its TCP link and an S-family one on UDP:
// discovery of a specified address, the sender's detection, the quick
// detection of its cards, and what is written to the cards read back, once
// on a clean network and once with lost, late and duplicated replies.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DeviceManager.h"
#include "HWParamRcvGeneral.h"
#include "HwRcvSendParam.h"
#include "HwReceiverInfo.h"
#include "HwReceiverParamDefine.h"
#include "IDeviceSet.h"
#include "IReceiverOP.h"
#include "ProcessorTestUtil.h"
#include "ProgressWatcher.h"
#include "ProcessorZDefine.h"
#include "ResultCode.h"
#include "SimCard.h"
#include "SimFaults.h"
#include "SimulatedSender.h"
#include "SimulatedSenderSearch.h"
#include "TestEnv.h"

using fenxtest::CSimFaults;
using fenxtest::CSimulatedSender;

namespace {

constexpr unsigned kPorts = 6;
constexpr unsigned kCards = 5;

std::string Pattern(size_t n, unsigned mul, unsigned add) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = char((i * mul + add) & 0xFF);
    return s;
}

class SimulatedSenderRoad : public fenxtest::CProcessorFixture,
                            public ::testing::WithParamInterface<char> {
protected:
    void Begin(const CSimFaults::SRates& faults) {
        FENX_REQUIRE_ISOLATED_NETWORK();
        CSimulatedSender::SOptions o;
        o.model = GetParam();
        o.ports = kPorts;
        o.cardsPerPort = kCards;
        o.faults = faults;
        sim.reset(new CSimulatedSender(o));
        std::string why;
        ASSERT_TRUE(sim->StartOnFreeAddress(&why)) << why;
        m = CDeviceManager::getInstance();
        m->SetDetectStrategy(enDetectSpecifiedIP);
        ip = inet_addr(sim->Options().ip.c_str());
        m->SetManualIPList(&ip, 1);
    }
    void TearDown() override {
        if (sim) sim->Stop();
        fenxtest::CProcessorFixture::TearDown();
    }
    // Discovery and the sender's detection; true when the set stands.
    bool Discover() {
        m->DiscoveryProcessors(nullptr);
        if (m->GetAllDeviceSetsInfo(nullptr) != 1) return false;
        IDeviceSet* set = m->GetCurDeviceSet();
        EXPECT_NE(set, nullptr);
        if (!set) return false;
        // The family's own type: Z 40, S 18 (a sender of six ports).
        EXPECT_EQ(set->GetPrcClass(), GetParam() == 'Z' ? enSenderZ : enSenderS);
        EXPECT_EQ(set->GetPrcType(), GetParam() == 'Z' ? 40u : 18u);
        return true;
    }
    IProcessorInfo* Senders() { return m->GetProcessorInfo(); }
    // After a detection: how the card operations name the sender, its
    // cascade position on the Z family's link, on the S family's star
    // network its address.
    void TakeSenderId() {
        if (GetParam() == 'S' && m->GetProcessorSInfo() &&
            m->GetProcessorSInfo()->GetSenderSInfoByIndex(0))
            sender = m->GetProcessorSInfo()->GetSenderSInfoByIndex(0)->senderID;
    }
    IReceiverOP* Rcv() { return m->GetReceiverOP(); }
    void RunFaultyRounds(const CSimFaults::SRates& faults);

    std::unique_ptr<CSimulatedSender> sim;
    CDeviceManager* m = nullptr;
    unsigned ip = 0;
    unsigned sender = 0;
};

// A connection image as the cards keep it at sector 29: the mark, the
// length, the image; its pages written one by one after the erase.
uint64_t WriteLayoutImage(IReceiverOP* op, unsigned sender, int port, int card,
                          const std::string& image) {
    std::string stored = std::string("\x11\x22\x33\x44\x55\x66", 6);
    const uint32_t n = uint32_t(image.size());
    stored += std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)} + image;
    stored.resize((stored.size() + 255) / 256 * 256, '\xFF');
    uint64_t rc = op->ClearFlashSector(sender, uint16_t(port), uint16_t(card), 29);
    for (size_t page = 0; rc == RC_OK && page * 256 < stored.size(); ++page)
        rc = op->Write256BytesToFlashEx(
            sender, port, card, 29, uint8_t(page),
            reinterpret_cast<const unsigned char*>(stored.data() + page * 256));
    return rc;
}

uint64_t ReadLayoutImage(IReceiverOP* op, unsigned sender, int port, int card, std::string* image) {
    std::vector<unsigned char> buf(8192);
    uint32_t length = uint32_t(buf.size());
    SRcvLayoutMappingParam p;
    p.pBuffer = buf.data();
    p.pLength = &length;
    const uint64_t rc = op->ReadbackRcvLayoutMapping(sender, port, card, p);
    if (rc == RC_OK) image->assign(reinterpret_cast<const char*>(buf.data()), length);
    return rc;
}

TEST_P(SimulatedSenderRoad, FoundDetectedAndKeepsWhatIsWritten) {
    ASSERT_NO_FATAL_FAILURE(Begin(CSimFaults::SRates()));
    ASSERT_TRUE(Discover());
    ASSERT_NE(Senders(), nullptr);
    EXPECT_EQ(m->GetProcessorOP()->DetectAllProcessorNormal(true), RC_OK);
    ASSERT_EQ(Senders()->GetProcessorCount(), 1);
    EXPECT_EQ(Senders()->GetPortCountByIndex(0, true), int(kPorts));
    TakeSenderId();
    if (GetParam() == 'S') {
        // Port 4's area from its words at 0x161 (y), 0x163 (height), 0x165
        // (x) and 0x167 (width): five cards of 128 in a row, fifth row.
        ASSERT_NE(m->GetProcessorSInfo(), nullptr);
        const SPortArea area = m->GetProcessorSInfo()->GetPortArea(sender, 4);
        EXPECT_EQ(area.x, 0);
        EXPECT_EQ(area.y, 512);
        EXPECT_EQ(area.width, 640);
        EXPECT_EQ(area.height, 128);
    }

    // Every card of the six ports, one exchange a port.
    auto quick = std::make_unique<SQuickDetectRcvsParam>();
    ASSERT_EQ(Rcv()->QuickDetectReceivers(0xFFFFFFFFu, 255, *quick), RC_OK);
    // The count of found cards comes back on the cascade only.
    if (GetParam() == 'Z') {
        EXPECT_EQ(quick->count, int(kPorts * kCards));
    }
    ASSERT_EQ(m->GetReceiverInfo()->GetRcvCount(), int(kPorts * kCards));
    for (unsigned p = 0; p < kPorts; ++p) {
        EXPECT_EQ(m->GetReceiverInfo()->GetRcvCountByIndex(sender, int(p)), int(kCards)) << p;
        const SRcvCardInfo* last =
            m->GetReceiverInfo()->GetRcvInfoByIndex(sender, int(p), kCards - 1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->rcvIndex, int(kCards - 1));
        EXPECT_EQ(last->cardType, 17u);
    }

    // A connection image longer than one read (1014 bytes) on card 2 of
    // port 3, read back equal; the card next to it keeps none.
    const std::string image = Pattern(1500, 7, 3);
    ASSERT_EQ(WriteLayoutImage(Rcv(), sender, 3, 2, image), RC_OK);
    std::string back;
    ASSERT_EQ(ReadLayoutImage(Rcv(), sender, 3, 2, &back), RC_OK);
    EXPECT_EQ(back, image);
    EXPECT_EQ(sim->CardFlash(3, 2, 29 << 8, 1510).substr(10), image);
    ASSERT_EQ(ReadLayoutImage(Rcv(), sender, 3, 1, &back), RC_OK);
    EXPECT_TRUE(back.empty()) << "no mark, no image";

    // The basic parameters: sent to every card, each keeps the basic pack;
    // saved to the cards of port 1, the image in a card's flash is read back.
    CHWParamRcvGeneral general;
    SSetBasicParam basic;
    basic.pRcvGeneral = &general;
    basic.packFlags = 0x1;
    int all[] = {0xFFFF};
    ASSERT_EQ(Rcv()->SendRcvBasicParam(0xFFFFFFFFu, 255, all, 1, basic), RC_OK);
    SProgressWatcherEx2 watcher;
    watcher.opKind = 3;  // a save
    watcher.rangeBegin = 0;
    watcher.rangeEnd = 100;
    SSendSaveBasicParam save;
    save.pRcvGeneral = &general;
    save.pWatcher = &watcher;
    ASSERT_EQ(Rcv()->SendOrSaveBasicParam(sender, 1, all, 1, save), RC_OK);
    std::vector<unsigned char> buf(32768);
    uint32_t length = uint32_t(buf.size());
    SRcvParamInfo read;
    read.pBuffer = buf.data();
    read.pLength = &length;
    ASSERT_EQ(Rcv()->ReadbackRcvBasicParam(sender, 1, 4, read), RC_OK);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buf.data()), length),
              sim->CardFlash(1, 4, (7 << 8) | 128, length + 4).substr(4));
    // The basic pack (kind 5, 260 bytes) went to every card alike; port 1
    // got the save's own after it. The read-back above came after both on
    // the one link, so the simulator has taken them.
    for (unsigned p = 0; p < kPorts; ++p) {
        const std::string pack = sim->CardLastPack(p, 0, 5, 0);
        EXPECT_EQ(pack.size(), 260u);
        if (p != 1) {
            EXPECT_EQ(pack, sim->CardLastPack(0, 0, 5, 0)) << p;
        }
        for (unsigned c = 1; c < kCards; ++c)
            EXPECT_EQ(sim->CardLastPack(p, c, 5, 0), pack) << p << " " << c;
    }

    // An EEPROM item written and saved, read back from the card.
    const std::string item = Pattern(40, 11, 5);
    ASSERT_EQ(Rcv()->WriteSaveDataToEepromFlash(sender, 5, 0, 0x1F0,
                                                reinterpret_cast<const unsigned char*>(item.data()),
                                                uint32_t(item.size())),
              RC_OK);
    std::vector<unsigned char> eeprom(256);
    ASSERT_EQ(Rcv()->ReadEepromFlashToBuffer(sender, 5, 0, 0x1F0, 40, eeprom.data()), RC_OK);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(eeprom.data()), 40), item);
    EXPECT_EQ(sim->CardEeprom(5, 0, 0x1F0, 40), item);

    for (const std::string& s : sim->NotUnderstood()) ADD_FAILURE() << s;
}

// Rounds of the whole road under faults: every step ends with its right
// result or with a failure code; a step that reports success has the right
// data.
void SimulatedSenderRoad::RunFaultyRounds(const CSimFaults::SRates& faults) {
    ASSERT_NO_FATAL_FAILURE(Begin(faults));
    bool found = false;
    for (int attempt = 0; attempt < 10 && !found; ++attempt) found = Discover();
    ASSERT_TRUE(found) << "ten discoveries all failed";

    int succeeded = 0;
    auto ok = [&](uint64_t rc) {
        if (rc == RC_OK) ++succeeded;
        return rc == RC_OK;
    };
    for (unsigned round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        if (ok(m->GetProcessorOP()->DetectAllProcessorNormal(true))) {
            ASSERT_EQ(Senders()->GetProcessorCount(), 1);
            EXPECT_EQ(Senders()->GetPortCountByIndex(0, true), int(kPorts));
        }
        if (Senders()->GetProcessorCount() != 1) continue;
        TakeSenderId();

        auto quick = std::make_unique<SQuickDetectRcvsParam>();
        if (ok(Rcv()->QuickDetectReceivers(0xFFFFFFFFu, 255, *quick))) {
            // On the star network a card record lost or later than the 60 ms
            // wait leaves that card out, and the detection still succeeds:
            // the records carry no count to miss. No card is made up.
            if (GetParam() == 'S') {
                EXPECT_LE(m->GetReceiverInfo()->GetRcvCount(), int(kPorts * kCards));
            } else {
                EXPECT_EQ(m->GetReceiverInfo()->GetRcvCount(), int(kPorts * kCards));
                for (unsigned p = 0; p < kPorts; ++p)
                    EXPECT_EQ(m->GetReceiverInfo()->GetRcvCountByIndex(sender, int(p)), int(kCards))
                        << p;
            }
        }

        const int port = int(round % kPorts), card = int(round % kCards);
        const std::string image = Pattern(1100 + 50 * round, 5 + round, round);
        std::string back;
        if (ok(WriteLayoutImage(Rcv(), sender, port, card, image)) &&
            ok(ReadLayoutImage(Rcv(), sender, port, card, &back))) {
            EXPECT_EQ(back, image);
        }

        const std::string item = Pattern(32, 3, round);
        std::vector<unsigned char> eeprom(256);
        if (ok(Rcv()->WriteSaveDataToEepromFlash(
                sender, port, card, 0x100 + 64 * round,
                reinterpret_cast<const unsigned char*>(item.data()), uint32_t(item.size()))) &&
            ok(Rcv()->ReadEepromFlashToBuffer(sender, port, card, 0x100 + 64 * round, 32,
                                              eeprom.data()))) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(eeprom.data()), 32), item);
        }
    }
    // Faults were met, each kind asked for, and did not stop everything.
    EXPECT_GT(sim->FaultyAnswers(), 0u);
    EXPECT_TRUE(faults.loss <= 0 || sim->LostAnswers() > 0)
        << "no answer lost of " << sim->Requests() << " requests";
    EXPECT_TRUE(faults.late <= 0 || sim->LateAnswers() > 0) << "no answer late";
    EXPECT_TRUE(faults.dup <= 0 || sim->RepeatedAnswers() > 0) << "no answer repeated";
    EXPECT_GT(succeeded, 0);
    for (const std::string& s : sim->NotUnderstood()) ADD_FAILURE() << s;
}

// 1 % of the answers lost, 20 % late (by up to a second, past the links'
// time-outs about half of the time).
TEST_P(SimulatedSenderRoad, LostAndLateAnswersEndInTheRightResultOrAFailure) {
    CSimFaults::SRates faults;
    faults.loss = 0.01;
    faults.late = 0.2;
    // A run takes a few dozen answers: this sequence lets the first twelve
    // through on time and loses the 19th (seed 250 lost none before the
    // 218th, so the case lost nothing).
    faults.seed = 954;
    RunFaultyRounds(faults);
}

// The same with 20 % of the answers sent twice. A card record repeated in a
// quick detection is told from the next card's by the place each card
// reports of itself; what is left of a repeated answer in the Z family's
// stream when the next request goes out is read before it, never as its
// reply.
TEST_P(SimulatedSenderRoad, DuplicatedAnswersEndInTheRightResultOrAFailure) {
    CSimFaults::SRates faults;
    faults.loss = 0.01;
    faults.late = 0.2;
    faults.dup = 0.2;
    // A run takes a few dozen answers: this sequence lets the first twelve
    // through on time and loses the 19th (seed 250 lost none before the
    // 218th, so the case lost nothing).
    faults.seed = 954;
    RunFaultyRounds(faults);
}

// Every answer lost: the sender is never found, and the answers count as
// lost only.
TEST_P(SimulatedSenderRoad, EveryAnswerLostFindsNoSender) {
    CSimFaults::SRates faults;
    faults.loss = 1;
    ASSERT_NO_FATAL_FAILURE(Begin(faults));
    EXPECT_FALSE(Discover());
    EXPECT_GT(sim->Requests(), 0u);
    EXPECT_GT(sim->LostAnswers(), 0u);
    EXPECT_EQ(sim->LostAnswers(), sim->FaultyAnswers());
    EXPECT_EQ(sim->LateAnswers(), 0u);
    EXPECT_EQ(sim->RepeatedAnswers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Families, SimulatedSenderRoad, ::testing::Values('Z', 'S'),
                         [](const ::testing::TestParamInfo<char>& i) {
                             return std::string(1, i.param);
                         });

// A chain of two Z senders behind one link: one set whose detection walks
// to the sender that ends the chain, each sender with cards of its own that
// take only what names it; the second switched off after a card write
// answers no more, and the first goes on.
class SimulatedSenderChain : public fenxtest::CProcessorFixture {};

TEST_F(SimulatedSenderChain, TwoSendersInOneSetEachWithItsCards) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CSimulatedSender::SOptions o;
    o.ports = 2;
    o.cardsPerPort = 2;
    o.senders = 2;
    o.stateSeed = 11;
    CSimulatedSender sim(o);
    std::string why;
    ASSERT_TRUE(sim.StartOnFreeAddress(&why)) << why;
    CDeviceManager* m = fenxtest::ManagerAt(sim);
    m->DiscoveryProcessors(nullptr);
    ASSERT_EQ(m->GetAllDeviceSetsInfo(nullptr), 1);
    ASSERT_EQ(m->GetProcessorOP()->DetectAllProcessorNormal(true), RC_OK);
    IProcessorZInfo* z = m->GetProcessorZInfo();
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(z->GetProcessorCount(), 2);
    const char* names[] = {"Simulated sender", "Simulated sender 2"};
    for (int s = 0; s < 2; ++s) {
        const SNewSenderCardInfo* r = z->GetSenderZInfoByIndex(s);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->senderID, unsigned(s));
        EXPECT_STREQ(r->senderName, names[s]);
        EXPECT_EQ(r->chainEnd, s == 1) << s;
    }
    // Each seeded alike but on its own seed: their brightness differs.
    EXPECT_NE(z->GetSenderZInfoByIndex(0)->brightness, z->GetSenderZInfoByIndex(1)->brightness);

    auto quick = std::make_unique<SQuickDetectRcvsParam>();
    ASSERT_EQ(m->GetReceiverOP()->QuickDetectReceivers(0xFFFFFFFFu, 255, *quick), RC_OK);
    for (unsigned s = 0; s < 2; ++s)
        for (int p = 0; p < 2; ++p)
            EXPECT_EQ(m->GetReceiverInfo()->GetRcvCountByIndex(s, p), 2) << s << " " << p;

    // An EEPROM item for the second sender's card: read back through it
    // (the writes have no answer; the read comes after them on the link),
    // its card keeps it, the first sender's card at the same place does not.
    IReceiverOP* rcv = m->GetReceiverOP();
    const std::string item = Pattern(40, 13, 7);
    ASSERT_EQ(rcv->WriteSaveDataToEepromFlash(
                  1, 1, 0, 0x1F0, reinterpret_cast<const unsigned char*>(item.data()), 40),
              RC_OK);
    std::vector<unsigned char> back(256);
    ASSERT_EQ(rcv->ReadEepromFlashToBuffer(1, 1, 0, 0x1F0, 40, back.data()), RC_OK);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(back.data()), 40), item);
    EXPECT_EQ(sim.CardEeprom(1, 0, 0x1F0, 40, 1), item);
    EXPECT_NE(sim.CardEeprom(1, 0, 0x1F0, 40, 0), item);

    // The second switched off after its next card write: it reads nothing
    // back; the first still does, and a detection finds it alone.
    sim.FallSilent(CSimulatedSender::ESilentAt::kAfterCardWrite, 1, 1);
    const std::string other = Pattern(40, 3, 1);
    rcv->WriteSaveDataToEepromFlash(1, 0, 1, 0x100,
                                    reinterpret_cast<const unsigned char*>(other.data()), 40);
    EXPECT_NE(rcv->ReadEepromFlashToBuffer(1, 1, 0, 0x1F0, 40, back.data()), RC_OK);
    EXPECT_TRUE(sim.IsSilent(1));
    EXPECT_FALSE(sim.IsSilent(0));
    ASSERT_EQ(rcv->WriteSaveDataToEepromFlash(
                  0, 1, 0, 0x1F0, reinterpret_cast<const unsigned char*>(item.data()), 40),
              RC_OK);
    ASSERT_EQ(rcv->ReadEepromFlashToBuffer(0, 1, 0, 0x1F0, 40, back.data()), RC_OK);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(back.data()), 40), item);
    EXPECT_NE(m->GetProcessorOP()->DetectAllProcessorNormal(false), RC_OK);
    EXPECT_EQ(z->GetProcessorCount(), 1);
    for (const std::string& s : sim.NotUnderstood()) ADD_FAILURE() << s;
    sim.Stop();
}

// The chain takes a sender command only at the senders it names: by the
// sender field, or by the bitmap of a command to several (here the port
// backup flags, kept as sent). A setting for the
// second sender that reached the first too went unseen.
TEST_F(SimulatedSenderChain, ASenderCommandReachesOnlyTheSendersItNames) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    CSimulatedSender::SOptions o;
    o.senders = 3;
    CSimulatedSender sim(o);
    std::string why;
    ASSERT_TRUE(sim.StartOnFreeAddress(&why)) << why;
    CDeviceManager* m = fenxtest::ManagerAt(sim);
    m->DiscoveryProcessors(nullptr);
    ASSERT_EQ(m->GetProcessorOP()->DetectAllProcessorNormal(true), RC_OK);
    IProcessorZOP* z = m->GetProcessorZOP();
    ASSERT_NE(z, nullptr);
    struct Case {
        const char* what;
        std::vector<unsigned> ids;
        uint8_t mask;
        std::vector<bool> reached;  // senders 1 to 3
    } cases[] = {
        {"sender 2 alone", {1}, 0x11, {false, true, false}},
        {"senders 1 and 3, by the bitmap", {0, 2}, 0x22, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SZPortBackupFlags flags;
        flags.flags = c.mask;
        std::vector<unsigned> ids = c.ids;
        ASSERT_EQ(z->SetPortBackupFlags(ids.data(), int(ids.size()), flags), RC_OK);
        // The setting has no answer; a query behind it on the link comes
        // back once the simulator took both.
        ASSERT_EQ(m->GetProcessorOP()->AskProcessorAnswers(0), RC_OK);
        const std::string payload = std::string(1, char(c.mask)) + std::string(7, '\0');
        for (unsigned s = 0; s < 3; ++s)
            EXPECT_EQ(sim.SenderCommand(0x69, s) == payload, c.reached[s])
                << "sender " << s + 1 << " holds " << sim.SenderCommand(0x69, s).size() << " bytes";
    }
    for (const std::string& s : sim.NotUnderstood()) ADD_FAILURE() << s;
    sim.Stop();
}

// The simulated card's flash as a NOR flash: a write only clears bits, so a
// page written again without an erase keeps the bits already at 0; an erase
// of the page's 4 KB or 64 KB sector sets them back to 1.
TEST(SimulatedCardFlash, APageWrittenAgainKeepsTheBitsAlreadyCleared) {
    // Flash packet: operation at 5, page high and low at 7 and 8, data from 10.
    auto packet = [](uint8_t op, unsigned page, int fill) {
        std::string p(10, '\0');
        p[0] = 6;
        p[5] = char(op);
        p[7] = char(page >> 8);
        p[8] = char(page & 0xFF);
        if (fill >= 0) p += std::string(256, char(fill));
        return p;
    };
    struct SCase {
        const char* name;
        int first;
        uint8_t erase;  // 0: none between the writes
        int second;
        int expected;
    } cases[] = {
        {"0x00 then 0xFF", 0x00, 0, 0xFF, 0x00},
        {"0xF0 then 0x3C", 0xF0, 0, 0x3C, 0x30},
        {"4 KB erase between", 0x00, 0xED, 0xA5, 0xA5},
        {"64 KB erase between", 0x0F, 0x23, 0xF0, 0xF0},
    };
    const unsigned page = 0x1D03;
    for (const SCase& c : cases) {
        fenxtest::CSimCard card(0, 0);
        std::string answer;
        EXPECT_EQ(card.Page(page), std::string(256, '\xFF')) << c.name << ": erased to start with";
        ASSERT_TRUE(card.Take(packet(0x85, page, c.first), &answer)) << c.name;
        EXPECT_EQ(card.Page(page), std::string(256, char(c.first))) << c.name;
        if (c.erase) {
            ASSERT_TRUE(card.Take(packet(c.erase, page, -1), &answer)) << c.name;
            EXPECT_EQ(card.Page(page), std::string(256, '\xFF')) << c.name;
        }
        ASSERT_TRUE(card.Take(packet(0x85, page, c.second), &answer)) << c.name;
        EXPECT_EQ(card.Page(page), std::string(256, char(c.expected))) << c.name;
    }
}

// Each fault is counted apart, draw by draw from the seeded sequence: with
// seed 3 and 10 % lost, 20 % late and 30 % repeated, 1000 draws lose 85
// replies and of the others delay 216 and repeat 269; 502 have some fault.
// (Worked with the generator written out again in python.)
TEST(SimulatedFaults, LostLateAndRepeatedAreCountedApart) {
    const char* walked = std::getenv("FENX_SIM_SEED");
    const std::string kept = walked ? walked : "";
    unsetenv("FENX_SIM_SEED");
    CSimFaults::SRates rates;
    rates.loss = 0.1;
    rates.late = 0.2;
    rates.dup = 0.3;
    rates.seed = 3;
    CSimFaults faults(rates);
    size_t lost = 0;
    for (int i = 0; i < 1000; ++i) {
        const CSimFaults::SVerdict v = faults.Draw();
        if (v.lost) ++lost;
        if (v.delay.count()) {
            EXPECT_GE(v.delay.count(), 20);
            EXPECT_LT(v.delay.count(), 1000);
        }
    }
    if (walked) setenv("FENX_SIM_SEED", kept.c_str(), 1);
    EXPECT_EQ(lost, 85u);
    EXPECT_EQ(faults.Lost(), 85u);
    EXPECT_EQ(faults.Late(), 216u);
    EXPECT_EQ(faults.Repeated(), 269u);
    EXPECT_EQ(faults.Faulty(), 502u);
}

}  // namespace
