// The information service of a video-processor set: processors by ID and
// index, port counts and loads, texts into callers' buffers and the
// encryption question over every processor it holds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DeviceRecord.h"
#include "ProcessorVInfo.h"
#include "ResultCode.h"
#include "ScreenGroupInfo.h"
#include "ServiceFixture.h"

namespace {

// Builds the answer record the tests load into a processor, filling just the bytes they depend on.
// Bytes 18 and 17 become the version, so 2 and 5 read back as "2. 5"; bit 3 of byte 24 is the
// encryption flag, and the port count is little-endian over bytes 30 and 31.
SAnswerProcessorBasicInfo Basic(uint8_t typeByte, uint16_t netPorts, uint8_t fibres,
                                uint8_t speed = 0, bool encrypt = false) {
    SAnswerProcessorBasicInfo b;
    b.bytes[16] = typeByte;
    b.bytes[17] = 5;
    b.bytes[18] = 2;
    b.bytes[24] = encrypt ? 0x08 : 0;
    b.bytes[30] = uint8_t(netPorts);
    b.bytes[31] = uint8_t(netPorts >> 8);
    b.bytes[32] = fibres;
    b.bytes[56] = speed;
    return b;
}

// Takes exactly size bytes and looks for no terminator, so a test can also see the byte just past
// a truncated text.
std::string Text(const char* buffer, int size) {
    return std::string(buffer, size_t(size));
}

}  // namespace

// Lookups on an empty set come first, then two processors added out of order, then the emptied
// set.
TEST(VideoProcService, ProcessorsByIdAndIndex) {
    SService s;
    EXPECT_EQ(s.info->GetProcessorCount(), 0);
    EXPECT_EQ(s.info->GetFirstProcessorInfo(), nullptr);
    // With nothing held, no processor can refuse encryption, so the answer is true, whereas the
    // connection question is false.
    EXPECT_TRUE(s.info->IsSupportEncrpt(0));
    EXPECT_FALSE(s.info->IsConnectedByIndex(0));
    EXPECT_EQ(s.info->GetProcessorVInfo(), static_cast<IProcessorVInfo*>(s.info.get()));
    CHwProcessorInfo* five = s.Add(5);
    s.Add(2);
    // A duplicate ID is refused and the object already held stays in place, which the pointer
    // comparison on the next line proves.
    EXPECT_FALSE(s.info->AddProcessorInfo(5));
    EXPECT_EQ(s.info->GetProcessorInfo(5), five);
    EXPECT_EQ(s.info->GetProcessorCount(), 2);
    // Indexes follow ascending ID, not the order of adding: 5 went in first, yet 2 has index 0.
    EXPECT_EQ(s.info->GetIDByIndex(0), 2u);
    EXPECT_EQ(s.info->GetIDByIndex(1), 5u);
    // An index past the end gives ID 0 and an unknown ID gives index 0, which is also the index of
    // processor 2. A 0 therefore doesn't show that a processor exists; IsConnectedByID does.
    EXPECT_EQ(s.info->GetIDByIndex(2), 0u);
    EXPECT_EQ(s.info->GetIndexByID(5), 1);
    EXPECT_EQ(s.info->GetIndexByID(9), 0);
    EXPECT_TRUE(s.info->IsConnectedByID(2));
    EXPECT_FALSE(s.info->IsConnectedByID(9));
    // The queries for ID 9 must not have created an entry as a side effect.
    EXPECT_EQ(s.info->GetProcessorCount(), 2);
    s.info->DeleteAllProcessorInfo();
    EXPECT_EQ(s.info->GetProcessorCount(), 0);
}

TEST(VideoProcService, PortCountsAndLoads) {
    // Each record reports 16 net ports; the expected count is what remains usable beside the
    // fibres. Type 0x02 keeps 16 with 8 fibres and halves to 8 with 9, type 0x04 halves with a
    // single fibre, and type 0x03 keeps all 16 even with 20.
    const struct {
        uint8_t typeByte;
        uint8_t fibres;
        int ports;
    } counts[] = {{0x02, 8, 16}, {0x02, 9, 8}, {0x04, 1, 8},
                  {0x04, 0, 16}, {0x0B, 2, 8}, {0x03, 20, 16}};
    for (const auto& c : counts) {
        SCOPED_TRACE(int(c.typeByte) * 100 + c.fibres);
        SService s;
        s.Add(0)->m_regularInfo.SetProcessorBasicInfo(Basic(c.typeByte, 16, c.fibres));
        EXPECT_EQ(s.info->GetPortCountByIndex(0, false), c.ports);
        // Passing true skips the fibre rule and returns the reported count; the query by ID gives
        // that same figure.
        EXPECT_EQ(s.info->GetPortCountByIndex(0, true), 16);
        EXPECT_EQ(s.info->GetPortCountByIndex(1, true), 0);
        EXPECT_EQ(s.info->GetPortCountByID(0), 16);
    }
    SService s;
    EXPECT_EQ(s.info->GetMaxPortCount(), 80);
    // The loads are pixels over port capacity. At speed 0, 1920 x 1080 = 2073600 pixels over
    // 655360 gives 3.1640625; speeds 1 to 4 divide that by 5, 2, 10 and 4.
    const struct {
        uint8_t speed;
        double load;
    } loads[] = {
        {0, 3.1640625}, {1, 0.6328125}, {2, 1.58203125}, {3, 0.31640625}, {4, 0.791015625}};
    for (const auto& l : loads) {
        SCOPED_TRACE(int(l.speed));
        // The same ID is added on every pass, so the helper has to hand back a usable processor
        // when one is already held; the new record then replaces the previous speed.
        s.Add(0)->m_regularInfo.SetProcessorBasicInfo(Basic(3, 16, 0, l.speed));
        EXPECT_DOUBLE_EQ(s.info->GetPortUsePercent(0, 1920, 1080), l.load);
    }
    // An area without width and a processor that isn't there both load a port by 0 rather than
    // failing.
    EXPECT_DOUBLE_EQ(s.info->GetPortUsePercent(0, 0, 1080), 0.0);
    EXPECT_DOUBLE_EQ(s.info->GetPortUsePercent(7, 1920, 1080), 0.0);
}

TEST(VideoProcService, Texts) {
    // Slots count from 0 but are printed from 1, so slot 9 reads INPUT10. Types 240, 248 and 99
    // give a fixed text in which the slot plays no part.
    const struct {
        int type;
        int slot;
        const char* text;
    } types[] = {{17, 0, "INPUT1_HDMIx4"}, {130, 2, "OUTPUT3_PORT"},     {240, 7, "Main"},
                 {248, 0, "Front"},        {22, 9, "INPUT10_SDIx4(3G)"}, {99, 0, "Unknow"}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.text);
        char buffer[32];
        // The length goes in as the buffer's capacity and comes back as the length of the text, so
        // it must be set again before every call.
        int length = int(sizeof buffer);
        CProcessorVInfo::GetProcessorType(t.type, t.slot, buffer, length);
        EXPECT_EQ(length, int(std::strlen(t.text)));
        EXPECT_STREQ(buffer, t.text);
    }
    // Cut to the caller's length without a terminator; the length tells all.
    char small[6];
    // The filler makes a write beyond the five bytes allowed visible: the sixth must still be 'x'.
    // The returned 12 is the full length of "OUTPUT3_PORT", not the number of bytes copied.
    std::memset(small, 'x', sizeof small);
    int length = 5;
    CProcessorVInfo::GetProcessorType(130, 2, small, length);
    EXPECT_EQ(Text(small, 6), "OUTPUx");
    EXPECT_EQ(length, 12);

    // No processor has been added yet, so the sender name can come only from the type given to the
    // set.
    SService s(0x20002);
    char name[16];
    length = int(sizeof name);
    s.info->GetSenderTypeName(0, name, length);
    EXPECT_STREQ(name, "Yarrowin");
    s.Add(1)->m_regularInfo.SetProcessorBasicInfo(Basic(0x04, 16, 0));
    char desc[32];
    length = int(sizeof desc);
    // The first argument is an ID: the only processor held has ID 1 and index 0. Its type byte
    // 0x04 decides the name here, not the type of the set.
    ASSERT_TRUE(s.info->GetSenderTypeVersionDesp(1, desc, length));
    EXPECT_STREQ(desc, "Xantrel 2. 5");
    length = 4;
    // For a missing processor the call returns false and leaves the length as the caller set it.
    EXPECT_FALSE(s.info->GetSenderTypeVersionDesp(3, desc, length));
    EXPECT_EQ(length, 4);
    length = int(sizeof desc);
    ASSERT_TRUE(s.info->GetTypeNameAndMainVersion(1, desc, length));
    EXPECT_STREQ(desc, "Xantrel 2. 5");
}

TEST(VideoProcService, EncryptionIsAskedOfEveryProcessorHeld) {
    // A star network: the IDs are the links' addresses.
    SService s;
    s.Add(0x0A000014)->m_regularInfo.SetProcessorBasicInfo(Basic(3, 16, 0, 0, true));
    // The argument 0 matches neither ID held and doesn't select a processor. One processor without
    // the flag is enough to turn the answer for the whole set to false.
    EXPECT_TRUE(s.info->IsSupportEncrpt(0));
    s.Add(0x0A000015)->m_regularInfo.SetProcessorBasicInfo(Basic(3, 16, 0, 0, false));
    EXPECT_FALSE(s.info->IsSupportEncrpt(0));
}

TEST(VideoProcService, ByIdFamily) {
    SService s;
    ASSERT_EQ(s.info->DemoDevice_Init(4, 0x20003), RC_OK);
    // A missing processor answers neutrally and adds nothing.
    EXPECT_EQ(s.info->GetProcessorNetInfo(9), nullptr);
    EXPECT_EQ(s.info->GetBoardVideoCount(9, 3), 0);
    EXPECT_FALSE(s.info->IsEffectiveBoard(9, 3));
    // The -1 shows whether the count is written: for a missing processor it must survive, so
    // callers have to initialise it themselves.
    int slots[64] = {}, count = -1;
    EXPECT_EQ(s.info->GetBoardSlotNumIndex(9, slots, &count, enBoardClassAll), 0u);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(s.info->GetProcessorCount(), 1);
    // A present one answers from its model.
    EXPECT_EQ(s.info->GetProcessorNetInfo(4)->port, 9999);
    EXPECT_TRUE(s.info->IsSimulativeProcessor(4));
    EXPECT_EQ(s.info->GetBoardVideoCount(4, 3), 4);
    EXPECT_EQ(s.info->GetInputVideoProtocolIndex(4, 4, 2)->sourceType, 32);
    // The board in slot 4 has an input at index 2, but index 4 is out of range and gives null.
    EXPECT_EQ(s.info->GetInputVideoProtocolIndex(4, 4, 4), nullptr);
    EXPECT_EQ(s.info->GetScreenGroupOutputCount(4, 0), 4);
    EXPECT_EQ(s.info->GetScreenGroupOutputCount(4, 1), 0);  // no such group
    EXPECT_EQ(s.info->GetScreenGroupLayerCount(9, 0), 0);
    SGroupOutputCoordinate c{};
    // Output 3 is the last of the four, and its origin lies 1920 to the right and 1080 down.
    ASSERT_TRUE(s.info->GetScreenGroupOutputCoordinateInfo(4, 0, 3, c));
    EXPECT_EQ(c.x, 1920u);
    EXPECT_EQ(c.y, 1080u);
    EXPECT_FALSE(s.info->IsScreenLocked(4, 0));
    EXPECT_EQ(s.info->GetCurrentGroupIndex(4), 0);
    EXPECT_EQ(s.info->GetPortCountByID(4), 32);
}

// A port's area as a rectangle (right and bottom one past, in 64 bits) and
// as stored, the receivers behind a port by absolute index, by ID and by
// index; a missing processor or port leaves the rectangle as it was.
TEST(VideoProcService, PortAreasAndReceiversBehindAPort) {
    SService s;
    // Four boards of 20 net ports: 0 to 79, the first of each with receivers.
    ASSERT_EQ(s.info->DemoDevice_Init(6, 0x20002), RC_OK);
    SVMultiPortControlArea areas;
    areas.count = 2;
    areas.entries[0].portIndex = 3;
    areas.entries[0].area = {10, 20, 30, 40};
    areas.entries[1].portIndex = 41;
    // The right edge is 2000000000 + 2000000000 = 4000000000, above the 32-bit signed maximum of
    // 2147483647, so the sum has to be widened before adding.
    areas.entries[1].area = {2000000000, 1, 2000000000, 7};
    ASSERT_EQ(
        s.info->SetDemoDeviceOutputMultiNetPortInfo(6, 0xB35, reinterpret_cast<char*>(&areas)),
        RC_OK);
    EXPECT_EQ(
        s.info->SetDemoDeviceOutputMultiNetPortInfo(9, 0xB35, reinterpret_cast<char*>(&areas)),
        0xE0830259u);

    SRect r;
    // Right and bottom are origin plus size: 10 + 30 = 40 and 20 + 40 = 60.
    s.info->GetPortAreaByID(6, 3, r);
    EXPECT_EQ((std::vector<int64_t>{r.left, r.top, r.right, r.bottom}),
              (std::vector<int64_t>{10, 20, 40, 60}));
    s.info->GetPortAreaByID(6, 41, r);
    EXPECT_EQ((std::vector<int64_t>{r.left, r.top, r.right, r.bottom}),
              (std::vector<int64_t>{2000000000, 1, 4000000000LL, 8}));
    // Distinct values in all four fields reveal any partial write by the two failing calls.
    r = SRect{5, 6, 7, 8};
    s.info->GetPortAreaByID(6, 500, r);
    s.info->GetPortAreaByID(9, 3, r);
    EXPECT_EQ((std::vector<int64_t>{r.left, r.top, r.right, r.bottom}),
              (std::vector<int64_t>{5, 6, 7, 8}));

    const SPortArea a = s.info->GetPortArea(6, 3);
    EXPECT_EQ((std::vector<int>{a.x, a.y, a.width, a.height}), (std::vector<int>{10, 20, 30, 40}));
    // This form returns by value, so a missing processor yields an all-zero area instead of
    // leaving something unchanged.
    const SPortArea none = s.info->GetPortArea(9, 3);
    EXPECT_EQ((std::vector<int>{none.x, none.y, none.width, none.height}),
              (std::vector<int>{0, 0, 0, 0}));

    // Port 20 reports receivers (the first of its three flags); port 21 only
    // the other two flags.
    CHwProcessorInfo* model = s.info->GetProcessorInfo(6);
    // Port 20 is the first port of the second board; its slot is needed to reach the board whose
    // records are replaced below.
    const int slot = model->GetNetPortInfoByAbsPortIndex(20)->slotNum;
    std::vector<SNetPortBasicInfoPackage> records(20);
    for (int i = 0; i < 20; ++i) {
        // Identity fields are copied from the model, with 16-bit values low byte first, so the new
        // records describe the same ports and differ only in the flags of byte 10.
        const SNetPortInfo& was = *model->GetNetPortInfoByAbsPortIndex(20 + i);
        uint8_t* b = records[size_t(i)].bytes;
        b[0] = uint8_t(was.slotNum);
        b[1] = uint8_t(was.slotNum >> 8);
        b[2] = uint8_t(was.boardType);
        b[3] = uint8_t(was.boardIndex);
        b[4] = uint8_t(was.portNum);
        b[5] = uint8_t(was.absPortIndex);
        b[6] = uint8_t(was.absPortIndex >> 8);
        // 0x01 sets the first flag alone, for port 20; 0x06 sets the second and third, for port
        // 21. Only the first counts as receivers connected.
        b[10] = i == 0 ? 0x01 : i == 1 ? 0x06 : 0x00;
    }
    ASSERT_EQ(
        model->GetBoardInfo(slot)->GetOutputNetPortInfo()->SetNetPortBasicInfo(records.data(), 20),
        RC_OK);
    EXPECT_TRUE(s.info->IsPortConnectRcvsByIndex(0, 20));
    EXPECT_FALSE(s.info->IsPortConnectRcvsByIndex(0, 21));
    EXPECT_FALSE(s.info->IsPortConnectRcvsByIndex(0, 500));
    EXPECT_FALSE(s.info->IsPortConnectRcvsByIndex(1, 20));
    EXPECT_TRUE(s.info->IsPortConnectRcvsByID(6, 20));
    EXPECT_FALSE(s.info->IsPortConnectRcvsByID(6, 22));
    EXPECT_FALSE(s.info->IsPortConnectRcvsByID(9, 20));
    EXPECT_TRUE(s.info->IsPortCnntRcv(6, 20));
    EXPECT_FALSE(s.info->IsPortCnntRcv(6, 21));
    EXPECT_FALSE(s.info->IsPortCnntRcv(9, 20));
}

// The screen lock of one group of one processor, the real-mapping flag, the
// lock record, a port load with row doubling and one with a width of whole
// 497-pixel blocks, and the type texts of the other types.
TEST(VideoProcService, GroupLockMappingLoadsAndTypeTexts) {
    SService s(0x20003);
    CHwProcessorInfo* one = s.Add(1);
    SScreenGroupIndexInfo list;
    list.count = 3;
    list.groupIndexes = {0, 1, 2};
    list.currentGroupIndex = 2;
    list.hasArray = true;
    one->SetScreenGroupCountInfo(list);
    // The list has to be set before this call, which builds the group objects from it;
    // GetGroupInfo(2) is dereferenced further down.
    ASSERT_EQ(one->CreateScreenGroupInfoObject(), RC_OK);
    ASSERT_NE(one->GetGroupInfo(2), nullptr);
    SScreenStateInfoPackage state;
    state.bytes[2] = 1;  // screen locked
    one->GetGroupInfo(2)->SetScreenStateInfo(state);
    EXPECT_TRUE(s.info->IsScreenLocked(1, 2));
    EXPECT_FALSE(s.info->IsScreenLocked(1, 1));
    EXPECT_FALSE(s.info->IsScreenLocked(1, 7));
    EXPECT_FALSE(s.info->IsScreenLocked(4, 2));
    EXPECT_EQ(s.info->GetCurrentGroupIndex(1), 2);
    EXPECT_EQ(s.info->GetCurrentGroupIndex(4), 0);
    // The allocating copy-out: a record of its own, none for a missing one.
    std::unique_ptr<SProcessorVInfo> record(s.info->GetProcessVInfoByID(1));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->processorID, 1u);
    EXPECT_EQ(record->curGroupIndex, 2);
    EXPECT_EQ(s.info->GetProcessVInfoByID(4), nullptr);

    EXPECT_FALSE(s.info->IsLayoutMapFromProcessor(1));
    one->m_otherInfo.SetRealMapping(true);
    EXPECT_TRUE(s.info->IsLayoutMapFromProcessor(1));
    EXPECT_FALSE(s.info->IsLayoutMapFromProcessor(4));
    // Comparing addresses shows that the result points into the processor's own model, so it must
    // not be freed or kept after the processor is deleted.
    EXPECT_EQ(s.info->GetEncryptInfo(1), &one->m_regularInfo.GetLockInfo());
    EXPECT_EQ(s.info->GetEncryptInfo(4), nullptr);

    SAnswerProcessorBasicInfo doubled = Basic(3, 16, 0);
    doubled.bytes[23] = 0x10;  // row doubling
    one->m_regularInfo.SetProcessorBasicInfo(doubled);
    // Row doubling doubles the load: 2 x 3.1640625 = 6.328125.
    EXPECT_DOUBLE_EQ(s.info->GetPortUsePercent(1, 1920, 1080), 6.328125);
    // 994 = 2 x 497: 3100 bytes a line, the pixel limit 659.3159 lines.
    one->m_regularInfo.SetProcessorBasicInfo(Basic(3, 16, 0));
    // The pixel limit is the one that decides: 994 x 1000 / 655360 = 1.5167236328125.
    EXPECT_DOUBLE_EQ(s.info->GetPortUsePercent(1, 994, 1000), 1.5167236328125);

    // The set type and the type byte are varied separately. In the second row the set type has no
    // known name while type byte 0x02 still has one. Minor versions are padded to two columns, so
    // 5 gives "2. 5" and 12 gives "2.12".
    const struct {
        uint32_t setType;
        uint8_t typeByte;
        uint8_t minor;
        const char* name;
        const char* desc;
    } texts[] = {
        {0x20003, 0x03, 5, "Xantrel", "Xantrel 2. 5"},
        {0x20004, 0x02, 12, "Unknow Type", "Yarrowin 2.12"},
        {0x20017, 0x17, 5, "Unknow Type", "Unknow Type 2. 5"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.desc);
        // The set type is fixed at construction, so each row needs a service of its own.
        SService typed(t.setType);
        SAnswerProcessorBasicInfo b = Basic(t.typeByte, 16, 0);
        b.bytes[17] = t.minor;
        typed.Add(0)->m_regularInfo.SetProcessorBasicInfo(b);
        char text[32];
        int length = int(sizeof text);
        typed.info->GetSenderTypeName(0, text, length);
        EXPECT_STREQ(text, t.name);
        length = int(sizeof text);
        ASSERT_TRUE(typed.info->GetSenderTypeVersionDesp(0, text, length));
        EXPECT_STREQ(text, t.desc);
        EXPECT_EQ(length, int(std::strlen(t.desc)));
    }
}
