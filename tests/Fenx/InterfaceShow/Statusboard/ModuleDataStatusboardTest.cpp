// The module data: show words, card counts behind fibres and port groups,
// temperatures, the selection and the expand table.
#include <vector>

#include "ModuleDataStatusboard.h"
#include "Sender.h"
#include "StatusboardTestEnv.h"

namespace {

using ModuleData = StatusboardTest;

// The top byte of the word is the fibre count and the next one the port count: 4 fibres and 8
// ports give 0x0408 in the upper half. A fixed backup doubles both, giving 0x0810.
TEST_F(ModuleData, ShowWordByDeviceSetTypeAndFibreOutput) {
    struct SCase {
        bool processorV;
        uint32_t type;
        bool fibreOut;
        bool fibreOrPort;
        int fibres;
        int ports;
        bool fixed;
        uint32_t word;
    };
    const SCase cases[] = {
        {true, 0x20005, true, false, 0, 0, false, 0x042800C7u},
        {true, 0x20005, false, false, 0, 0, false, 0x00280007u},
        {false, 2, false, false, 0, 0, false, 0x0004001Fu},
        {true, 0x20002, false, true, 4, 8, true, 0x081000C7u},
        {true, 0x20002, false, true, 4, 8, false, 0x040800C7u},
        {true, 0x20002, false, false, 4, 8, false, 0x00080087u},
        {true, 0x20013, true, false, 0, 0, false, 0x030600C7u},
        {true, 0x20099, false, false, 0, 0, false, 0x00100007u},
        {false, 16, false, false, 0, 12, false, 0x000C0007u},
        {false, 35, false, false, 0, 0, false, 0x042800C7u},
        {false, 51, true, false, 0, 0, false, 0x021400C7u},
        {false, 99, false, false, 0, 0, false, 0x00100007u},
    };
    AddSenders(1);
    CModuleDataStatusboard* data = CModuleDataStatusboard::Instance();
    for (const SCase& c : cases) {
        // Each field is set in every round because the fake keeps its values, and one left out
        // would carry over from the case before.
        sender.processorV = c.processorV;
        sender.type = c.type;
        sender.fibreOrPort = c.fibreOrPort;
        sender.fibres = c.fibres;
        sender.ports = c.ports;
        sender.fixedBackup = c.fixed;
        // The fibre output flag is read from the project's sender, not from the fake.
        GetProjectData()->GetSender(0)->SetFiberout(c.fibreOut);
        EXPECT_EQ(data->GetHardwareShowColumn(0), c.word)
            << std::hex << "type 0x" << c.type << " fibre out " << c.fibreOut;
    }
}

TEST_F(ModuleData, OfflineAndMissingSendersShowNothing) {
    AddSenders(1);
    CModuleDataStatusboard* data = CModuleDataStatusboard::Instance();
    sender.offline = {0};
    // An offline sender still gets the low bits but no counts, whereas an index outside the
    // project gives 0.
    EXPECT_EQ(data->GetHardwareShowColumn(0), 0x00000007u);
    EXPECT_EQ(data->GetHardwareShowColumn(1), 0u);  // not in the project
    EXPECT_EQ(data->GetHardwareShowColumn(-1), 0u);
    EXPECT_FALSE(data->IsExistFiber(0));
}

// Ports 0-9 hold 1 card each, 10-19 10, 20-29 100, 30-39 1000: a sum
// names the block it came from.
TEST_F(ModuleData, FibreCardCountsFollowTheFibreToBlockMapping) {
    for (int p = 0; p < 40; ++p)
        receiver.cards[{0, p}] = p < 10 ? 1 : p < 20 ? 10 : p < 30 ? 100 : 1000;
    CModuleDataStatusboard* data = CModuleDataStatusboard::Instance();
    sender.type = 35;
    // For type 35 the middle blocks are swapped: fibre 1 reads ports 20-29 (10 x 100 = 1000) and
    // fibre 2 reads ports 10-19 (10 x 10 = 100).
    EXPECT_EQ(data->GetFiberRcvCount(0, 0), 10);     // ports 0-9
    EXPECT_EQ(data->GetFiberRcvCount(0, 1), 1000);   // ports 20-29
    EXPECT_EQ(data->GetFiberRcvCount(0, 2), 100);    // ports 10-19
    EXPECT_EQ(data->GetFiberRcvCount(0, 3), 10000);  // ports 30-39
    sender.type = 0x20005;
    EXPECT_EQ(data->GetFiberRcvCount(0, 1), 100);  // in order: ports 10-19
    // Two ports per fibre: fibre 2 adds ports 4 and 5.
    receiver.cards = {{{0, 3}, 7}, {{0, 4}, 2}, {{0, 5}, 3}, {{0, 6}, 9}};
    sender.type = 0x20013;
    EXPECT_EQ(data->GetFiberRcvCount(0, 2), 5);
}

TEST_F(ModuleData, PortGroupBelowItsStartAsksNothing) {
    receiver.cards = {{{0, 2}, 4}, {{0, 3}, 5}};
    CModuleDataStatusboard* data = CModuleDataStatusboard::Instance();
    // Both ends of the range count: 4 + 5 = 9.
    EXPECT_EQ(data->GetPortGroupRcvCount(0, 2, 3), 9);
    // Cleared because the valid call above has already asked the receiver.
    receiver.countCalls = 0;
    EXPECT_EQ(data->GetPortGroupRcvCount(0, 3, 2), 0);
    EXPECT_EQ(receiver.countCalls, 0);
}

TEST_F(ModuleData, TemperatureOnlyWhenValid) {
    CModuleDataStatusboard* data = CModuleDataStatusboard::Instance();
    float t = -99.0f;
    receiver.temperature = 41.25f;
    EXPECT_FALSE(data->GetRcvTemperature(0, 0, 0, t));
    // An invalid reading leaves the caller's value untouched, so callers must check the result
    // before using it.
    EXPECT_EQ(t, -99.0f);
    receiver.temperatureValid = true;
    EXPECT_TRUE(data->GetRcvTemperature(0, 0, 0, t));
    EXPECT_EQ(t, 41.25f);
}

TEST_F(ModuleData, ExpandTableReadsTheSendersOwnNodeForOtherChildren) {
    CModuleDataStatusboard* data = CModuleDataStatusboard::Instance();
    // Child -1 is the sender's own node. Child 0 has a state of its own, while child 8 has none
    // and answers with the sender's.
    data->SetNodeExpandState(3, -1, true);
    EXPECT_TRUE(data->GetNodeExpandState(3, 8));
    EXPECT_TRUE(data->GetNodeExpandState(3, -1));
    EXPECT_FALSE(data->GetNodeExpandState(3, 0));
    data->SetNodeExpandState(3, 7, true);
    EXPECT_TRUE(data->GetNodeExpandState(3, 7));
    // Sender 255 is beyond the table: setting it is ignored and reading it gives false.
    data->SetNodeExpandState(255, -1, true);
    EXPECT_FALSE(data->GetNodeExpandState(255, -1));
    EXPECT_FALSE(data->GetNodeExpandState(-1, 0));
    // The instance is shared by all tests, so the nodes are closed again to leave no state behind.
    data->SetNodeExpandState(3, -1, false);
    data->SetNodeExpandState(3, 7, false);
}

TEST_F(ModuleData, SelectionDropsFibreAndPortWhenTheFibreBitChanges) {
    AddSenders(1);
    CModuleDataStatusboard* data = CModuleDataStatusboard::Instance();
    int s = -1, f = -1, p = -1;
    sender.type = 35;  // fibres
    sender.ports = 40;
    data->SetSelInfo(0, 2, 5);
    // The result is not checked, as it depends on the fibre state that earlier tests left in the
    // shared instance.
    data->GetSelInfo(s, f, p);  // settles the remembered fibre state
    EXPECT_TRUE(data->GetSelInfo(s, f, p));
    EXPECT_EQ(f, 2);
    EXPECT_EQ(p, 5);
    sender.type = 21;  // ports only, 6 of them
    sender.ports = 6;
    // Port 5 would still fit among 6 ports, so it is dropped because the fibre state changed, not
    // because of its range. The sender stays selected.
    EXPECT_FALSE(data->GetSelInfo(s, f, p));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(f, -1);
    EXPECT_EQ(p, -1);
    // A negative sender becomes 0, and the fibre is dropped as type 21 has none, but port 3 lies
    // within the 6 ports and stays.
    data->SetSelInfo(-4, 1, 3);
    data->GetSelInfo(s, f, p);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(f, -1);
    EXPECT_EQ(p, 3);
}

// Every row of both tables, and the types next to the listed ones.
TEST_F(ModuleData, ShowWordOfEveryTableRow) {
    struct SRow {
        bool processorV;
        std::vector<uint32_t> types;
        bool fibreOut;
        uint32_t word;
    };
    // The two device kinds use separate tables. Types 2 and 35 get the default word under
    // processorV, and 0x20005 gets it without, although each is listed on the other side.
    const SRow rows[] = {
        {true, {0x20003, 0x2001D, 0x2001E}, true, 0x000C0087u},
        {true, {0x20009}, true, 0x021400C7u},
        {true, {0x20009}, false, 0x00140007u},
        {true, {0x2000A}, true, 0x010A00C7u},
        {true, {0x2000A}, false, 0x000A0007u},
        {true, {0x20013}, false, 0x00060007u},
        {true, {0x20017}, false, 0x020A00C7u},
        {true, {0x2001C}, false, 0x041400C7u},
        {true, {0x2001F}, true, 0x031A00C7u},
        {true, {0x2001F}, false, 0x001A0007u},
        {true, {0x20001, 0x20006, 0x20018, 0x20020, 2, 35}, true, 0x00100007u},
        {false, {2, 7, 10, 11, 14}, false, 0x0004001Fu},
        {false, {6}, false, 0x0002001Fu},
        {false, {8, 12, 18, 21, 22, 54}, false, 0x0006001Fu},
        {false,
         {16, 17, 19, 20, 23, 24, 26, 27, 28, 29, 30, 31, 34, 36, 37,
          38, 39, 40, 41, 42, 43, 49, 50, 53, 61, 62, 63, 66, 69, 73},
         false,
         0x000C0007u},
        {false, {35, 44, 59, 68}, false, 0x042800C7u},
        {false, {51}, false, 0x00140007u},
        {false,
         {0, 1, 3, 9, 15, 25, 32, 33, 45, 48, 52, 60, 64, 65, 67, 70, 74, 0x20005},
         true,
         0x00100007u},
    };
    AddSenders(1);
    CModuleDataStatusboard* data = CModuleDataStatusboard::Instance();
    // Stays at 12 for all the rows, so a word with another count, such as 4 ports for type 2,
    // shows a count that does not come from the sender.
    sender.ports = 12;
    for (const SRow& row : rows) {
        for (uint32_t type : row.types) {
            sender.processorV = row.processorV;
            sender.type = type;
            GetProjectData()->GetSender(0)->SetFiberout(row.fibreOut);
            EXPECT_EQ(data->GetHardwareShowColumn(0), row.word)
                << std::hex << "type 0x" << type << " fibre out " << row.fibreOut;
        }
    }
    // 0x20004 and 0x2000B read their counts like 0x20002.
    sender.processorV = true;
    sender.fibreOrPort = true;
    sender.fibres = 2;
    // With 2 fibres and 4 ports the upper half of the word becomes 0x0204.
    sender.ports = 4;
    for (uint32_t type : {0x20004u, 0x2000Bu}) {
        sender.type = type;
        EXPECT_EQ(data->GetHardwareShowColumn(0), 0x020400C7u) << std::hex << type;
    }
}

}  // namespace
