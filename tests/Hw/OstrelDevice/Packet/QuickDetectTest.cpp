// Quick detection: the batch packs and the 64-byte answer records of the
// card, module and upgrade managers, with records written by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "QuickDetectMan.h"
#include "QuickDetectManForModuleInfo.h"
#include "QuickDetectManForModuleState.h"
#include "QuickDetectManForUpdate.h"
#include "ResultCode.h"

namespace {

using Bytes = std::vector<unsigned char>;

std::unique_ptr<CDeviceInfo> Info(EnPrcClass cls) {
    SCreateSetInfo info;
    info.prcClass = cls;
    return std::make_unique<CDeviceInfo>(info);
}

// An answer record: S/Z signature (EE at 0, 38 at 4) or the video
// processor's (EE 00 at 0-1, 40 00 at 3-4), the answer bit, byte 8, data.
Bytes Record(const Bytes& data, bool answer = true, bool video = false, uint8_t byte8 = 0) {
    Bytes r(64, 0);
    r[0] = 0xEE;
    if (video) {
        r[3] = 0x40;
    } else {
        r[2] = 0x00;
        r[3] = 0x40;
        r[4] = 0x38;
    }
    r[7] = answer ? 0x01 : 0x00;
    r[8] = byte8 ? byte8 : uint8_t(data.size());
    std::memcpy(r.data() + 9, data.data(), std::min<size_t>(data.size(), 55));
    return r;
}

Bytes Join(std::initializer_list<Bytes> records) {
    Bytes out;
    for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
    return out;
}

Bytes Ramp(size_t n, unsigned char first) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(first + i);
    return b;
}

Bytes PackBytes(const SSDetectPack& p, size_t from, size_t to) {
    return Bytes(p.data + from, p.data + to);
}

// ---------------------------------------------------------------- cards

TEST(QuickDetectCards, UnitTableRunsOverTheBlockWithItsGaps) {
    CQuickDetectMan man(nullptr);
    const auto& units = man.Units();
    ASSERT_EQ(units.size(), 86u);
    const std::vector<std::pair<int, int>> gaps = {{15, 2}, {25, 2}, {74, 6}, {113, 1}};
    int expected = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        for (const auto& g : gaps)
            if (expected == g.first) expected += g.second;
        EXPECT_EQ(units[i].id, int(i));
        EXPECT_EQ(units[i].address, expected) << "unit " << i;
        expected = units[i].address + units[i].length;
    }
    EXPECT_EQ(expected, 286);  // unit 85: 266 + 20
    EXPECT_EQ(units[54].length, 20);
    EXPECT_EQ(units[78].length, 18);
    std::vector<int32_t> addresses{-1};
    man.ParamUnit2Array(addresses);
    ASSERT_EQ(addresses.size(), 87u);
    EXPECT_EQ(addresses[1 + 23], 82);
    EXPECT_EQ(addresses[1 + 85], 266);
}

TEST(QuickDetectCards, BatchPackSortsAndListsAddresses) {
    CQuickDetectMan man(nullptr);
    SSDetectPack pack;
    std::memset(pack.data, 0xAA, sizeof pack.data);
    int32_t wire = 0;
    const int32_t ids[] = {2, 0, 1};
    ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, ids, 3));
    EXPECT_EQ(wire, 20);
    ASSERT_EQ(man.SelectedUnits().size(), 3u);
    EXPECT_EQ(man.SelectedUnits()[0].id, 0);
    EXPECT_EQ(man.SelectedUnits()[2].id, 2);
    EXPECT_EQ(PackBytes(pack, 0, 20),
              (Bytes{0x07, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x01, 0x06, 0x00, 0x00,
                     0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00}));
    EXPECT_EQ(PackBytes(pack, 20, 520), Bytes(500, 0));

    // Addresses above 255 keep their high byte.
    const int32_t high[] = {84};
    ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, high, 1));
    EXPECT_EQ(wire, 10);
    EXPECT_EQ(PackBytes(pack, 7, 10), (Bytes{0x01, 0x09, 0x01}));

    ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, ids, 0));
    EXPECT_EQ(wire, 8);
    EXPECT_EQ(pack.data[7], 0);
}

TEST(QuickDetectCards, RefusedPacksChangeNothing) {
    CQuickDetectMan man(nullptr);
    const int32_t good[] = {1};
    const int32_t outside[] = {0, 86};
    const int32_t negative[] = {-1};
    // Thirteen times the 20-byte unit 54: 260 addresses, more than the pack's 256.
    const std::vector<int32_t> tooMany(13, 54);
    SSDetectPack pack;
    int32_t wire = 0;
    ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, good, 1));
    struct {
        const char* name;
        SSDetectPack* pack;
        int32_t* wire;
        const int32_t* ids;
        int32_t count;
    } const cases[] = {
        {"no pack", nullptr, &wire, good, 1}, {"no length", &pack, nullptr, good, 1},
        {"no ids", &pack, &wire, nullptr, 1}, {"id 86", &pack, &wire, outside, 2},
        {"id -1", &pack, &wire, negative, 1}, {"260 addresses", &pack, &wire, tooMany.data(), 13},
    };
    for (const auto& c : cases) {
        SSDetectPack before = pack;
        wire = 99;
        EXPECT_FALSE(man.GetBatchDectecParck(c.pack, c.wire, c.ids, c.count)) << c.name;
        EXPECT_EQ(wire, 99) << c.name;
        EXPECT_EQ(std::memcmp(&before, &pack, sizeof pack), 0) << c.name;
        ASSERT_EQ(man.SelectedUnits().size(), 1u) << c.name;
        EXPECT_EQ(man.SelectedUnits()[0].id, 1);
    }
}

TEST(QuickDetectCards, ReplyCutIntoRecords) {
    auto s = Info(enSenderS);
    CQuickDetectMan man(s.get());
    SSDetectPack pack;
    int32_t wire = 0;
    const int32_t unit23[] = {23};
    ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, unit23, 1));

    // 130 bytes: two records, the 2 trailing bytes ignored; unit 23's two
    // bytes land at positions 82 and 83.
    Bytes reply = Join({Record({0x12, 0x34}), Record({0x56, 0x78})});
    reply.push_back(0xEE);
    reply.push_back(0x01);
    std::vector<SDetectAnswer> answers(3);
    int32_t count = -1;
    bool valid[3] = {false, false, false};
    ASSERT_EQ(
        man.BuildAnswerByBuff(reply.data(), int32_t(reply.size()), answers.data(), &count, valid),
        RC_OK);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(valid[0] && valid[1]);
    EXPECT_EQ(answers[0].data[82], 0x12);
    EXPECT_EQ(answers[0].data[83], 0x34);
    EXPECT_EQ(answers[1].data[82], 0x56);
    Bytes rest(answers[1].data, answers[1].data + 276);
    rest[82] = rest[83] = 0;
    EXPECT_EQ(rest, Bytes(276, 0));
}

// Regression: a record without an answer in the middle of a reply kept the
// slot of an earlier detection, which was then taken for a card while the
// last good card fell outside the count.
TEST(QuickDetectCards, FailedRecordLeavesNoStaleSlot) {
    auto s = Info(enSenderS);
    CQuickDetectMan man(s.get());
    SSDetectPack pack;
    int32_t wire = 0;
    const int32_t unit23[] = {23};
    ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, unit23, 1));
    const Bytes reply =
        Join({Record({0x01, 0x02}), Record({0x03, 0x04}, false), Record({0x05, 0x06})});
    std::vector<SDetectAnswer> answers(3);
    std::memset(answers.data(), 0x5A, answers.size() * sizeof(SDetectAnswer));  // last run
    int32_t count = 0;
    bool valid[3];
    ASSERT_EQ(
        man.BuildAnswerByBuff(reply.data(), int32_t(reply.size()), answers.data(), &count, valid),
        RC_OK);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(valid[0]);
    EXPECT_FALSE(valid[1]);
    EXPECT_TRUE(valid[2]);
    EXPECT_EQ(Bytes(answers[1].data, answers[1].data + 276), Bytes(276, 0));
    EXPECT_EQ(answers[0].data[82], 0x01);
    EXPECT_EQ(answers[2].data[82], 0x05);
    EXPECT_EQ(answers[2].data[83], 0x06);
}

TEST(QuickDetectCards, RefusedReplies) {
    auto s = Info(enSenderS);
    auto v = Info(enProcessorV);
    const Bytes good = Record({1});
    const Bytes tooLong = Record({1}, true, false, 56);
    const Bytes noAnswer = Record({1}, false);
    Bytes badSignature = good;
    badSignature[4] = 0x37;
    const Bytes video = Record({1}, true, true);
    struct {
        const char* name;
        CDeviceInfo* info;
        const Bytes* reply;
        int32_t len;
        bool outputs;
        uint32_t rc;
        int32_t count;  // -1: left alone
    } const cases[] = {
        {"no device information", nullptr, &good, 64, true, RC_BAD_ARGUMENT, -1},
        {"no reply", s.get(), nullptr, 64, true, 0xE0831241, -1},
        {"9 bytes", s.get(), &good, 9, true, 0xE0831241, -1},
        {"no outputs", s.get(), &good, 64, false, 0xE0831241, -1},
        {"byte 8 is 56", s.get(), &tooLong, 64, true, 0xE0831241, 0},
        {"no answer", s.get(), &noAnswer, 64, true, 0xE0831241, -1},
        {"signature", s.get(), &badSignature, 64, true, 0xE0831241, -1},
        {"S record to a video processor", v.get(), &good, 64, true, 0xE0831241, -1},
        {"video record to an S sender", s.get(), &video, 64, true, 0xE0831241, -1},
        {"video record", v.get(), &video, 64, true, RC_OK, 1},
        {"record cut short", s.get(), &good, 40, true, RC_OK, 0},
    };
    for (const auto& c : cases) {
        CQuickDetectMan man(c.info);
        const int32_t ids[] = {0};
        SSDetectPack pack;
        int32_t wire = 0;
        ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, ids, 1));
        SDetectAnswer answer;
        int32_t count = -1;
        EXPECT_EQ(man.BuildAnswerByBuff(c.reply ? c.reply->data() : nullptr, c.len,
                                        c.outputs ? &answer : nullptr, &count),
                  c.rc)
            << c.name;
        EXPECT_EQ(count, c.count) << c.name;
    }
}

TEST(QuickDetectCards, EndOfTableUnitsAndOverlongSets) {
    auto s = Info(enSenderS);
    CQuickDetectMan man(s.get());
    // 4 + 18 + 16 + 4 + 1 + 20 = 63 bytes asked of a record that holds 55.
    const int32_t ids[] = {85, 84, 83, 81, 78, 69};
    SSDetectPack pack;
    int32_t wire = 0;
    ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, ids, 6));
    EXPECT_EQ(wire, 8 + 2 * 63);
    const Bytes data = Ramp(55, 0x40);  // record bytes 9 to 63
    const Bytes record = Record(data);
    SDetectAnswer a;
    std::memset(&a, 0, sizeof a);
    ASSERT_EQ(man.BuildOneAnswerByBuff(record.data(), 64, &a), RC_OK);
    Bytes expect(276, 0);
    // unit 69 (record 9-12) at 74-77; unit 78 (13-30) has no place; unit 81
    // (31-46) at 241-256, then 83 (47-50) over 251-254 and 84 (51) over 255;
    // unit 85 would end beyond the record and stays zero.
    for (int i = 0; i < 4; ++i) expect[74 + i] = data[size_t(i)];
    for (int i = 0; i < 16; ++i) expect[241 + i] = data[size_t(22 + i)];
    for (int i = 0; i < 4; ++i) expect[251 + i] = data[size_t(38 + i)];
    expect[255] = data[42];
    EXPECT_EQ(Bytes(a.data, a.data + 276), expect);
}

// A record handed over alone is read no further than its length.
TEST(QuickDetectCards, OneRecordReadWithinItsLength) {
    auto s = Info(enSenderS);
    CQuickDetectMan man(s.get());
    const int32_t ids[] = {0, 1};
    SSDetectPack pack;
    int32_t wire = 0;
    ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, ids, 2));
    const Bytes full = Record({0x20, 0x04, 0x09, 0x32});
    std::unique_ptr<unsigned char[]> shortRecord(new unsigned char[12]);
    std::memcpy(shortRecord.get(), full.data(), 12);
    SDetectAnswer a;
    std::memset(&a, 0, sizeof a);
    ASSERT_EQ(man.BuildOneAnswerByBuff(shortRecord.get(), 12, &a), RC_OK);
    EXPECT_EQ(a.data[0], 0x20);
    EXPECT_EQ(a.data[1], 0);  // unit 1 needs record bytes 10-12
    EXPECT_EQ(man.BuildOneAnswerByBuff(shortRecord.get(), 9, &a), 0xE0831241);
    EXPECT_EQ(man.BuildOneAnswerByBuff(nullptr, 64, &a), 0xE0831241);
}

TEST(QuickDetectCards, CardTypesAreNormalised) {
    auto s = Info(enSenderS);
    CQuickDetectMan man(s.get());
    // Units 0, 1, 13, 33, 34, 45, 50, 52, 53, 59, 85: positions 0, 1-3,
    // 62-63, 102-108, 109-110, 125, 130, 133, 134, 161, 256-275.
    const int32_t ids[] = {0, 1, 13, 33, 34, 45, 50, 52, 53, 59, 85};
    SSDetectPack pack;
    int32_t wire = 0;
    ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, ids, 11));
    struct SImage {
        uint8_t flags, t, s, v;
        uint16_t validLen;
        uint8_t major, minor, b125, b133;
    };
    struct {
        const char* name;
        SImage in;
        uint8_t type;     // byte 1 afterwards
        int clearedFrom;  // first position cleared, 276 for none
    } const cases[] = {
        {"4 with bit 3 of 133 becomes 7", {0, 4, 1, 1, 0, 1, 0, 1, 0x08}, 7, 130},
        {"4/13/19 clears from 134", {0, 4, 13, 19, 0, 1, 0, 1, 0x01}, 4, 134},
        {"4/13/20 clears from 134", {0, 4, 13, 20, 0, 1, 0, 1, 0x01}, 4, 134},
        {"valid length 129", {0x04, 1, 0, 0, 129, 1, 0, 1, 0x01}, 1, 129},
        {"valid length 275 clears the last byte", {0x04, 1, 0, 0, 275, 1, 0, 1, 0x01}, 1, 275},
        {"valid length 276 clears nothing", {0x04, 1, 0, 0, 276, 1, 0, 1, 0x01}, 1, 276},
        {"new type 17", {0, 17, 0, 0, 0, 2, 95, 1, 0x01}, 17, 130},
        // Every new type code clears from 130, ahead of the 5A class rule.
        {"new type 7", {0, 7, 0, 0, 0, 1, 0, 1, 0x01}, 7, 130},
        {"new type 9", {0, 9, 0, 0, 0, 1, 0, 1, 0x01}, 9, 130},
        {"new type 10", {0, 10, 0, 0, 0, 1, 0, 1, 0x01}, 10, 130},
        {"new type 13", {0, 13, 0, 0, 0, 1, 0, 1, 0x01}, 13, 130},
        {"16 is 5A class, not new", {0, 16, 0, 0, 0, 1, 0, 1, 0x01}, 16, 102},
        {"8 from 2.95 becomes 33", {0, 8, 0, 0, 0, 2, 95, 1, 0x01}, 33, 130},
        {"8 of 2.94 stays", {0, 8, 0, 0, 0, 2, 94, 1, 0x01}, 8, 130},
        {"136 of 3.0 becomes 8", {0, 136, 0, 0, 0, 3, 0, 0, 0x01}, 8, 130},
        {"136 with bit 0 of 125 stays", {0, 136, 0, 0, 0, 3, 0, 1, 0x01}, 136, 130},
        {"5A class clears from 102", {0, 5, 0, 0, 0, 3, 0, 1, 0x01}, 5, 102},
        {"4/9/52 becomes 8", {0x04, 4, 9, 52, 255, 1, 0, 1, 0x01}, 8, 255},
        {"4/9/51 stays", {0x04, 4, 9, 51, 255, 1, 0, 1, 0x01}, 4, 255},
        {"4/9/50 without version stays", {0x04, 4, 9, 50, 255, 0, 0, 1, 0x01}, 4, 255},
        {"old class 3 keeps everything", {0, 3, 0, 0, 0, 1, 0, 1, 0x01}, 3, 276},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SImage& i = c.in;
        Bytes data = {i.flags,
                      i.t,
                      i.s,
                      i.v,
                      uint8_t(i.validLen >> 8),
                      uint8_t(i.validLen),
                      0x11,
                      0x11,
                      0x11,
                      0x11,
                      0x11,
                      0x11,
                      0x11,
                      i.major,
                      i.minor,
                      i.b125,
                      0x22,
                      i.b133,
                      0x33,
                      0x44};
        data.insert(data.end(), 20, 0x55);
        const Bytes record = Record(data);
        SDetectAnswer a;
        std::memset(&a, 0, sizeof a);
        ASSERT_EQ(man.BuildOneAnswerByBuff(record.data(), 64, &a), RC_OK);
        EXPECT_EQ(a.data[1], c.type);
        // Each filled position keeps its byte before the cleared part.
        const struct {
            int at;
            uint8_t value;
        } filled[] = {{102, 0x11},   {108, 0x11}, {109, i.major}, {110, i.minor},
                      {125, i.b125}, {130, 0x22}, {133, i.b133},  {134, 0x33},
                      {161, 0x44},   {256, 0x55}, {274, 0x55},    {275, 0x55}};
        for (const auto& f : filled) {
            EXPECT_EQ(a.data[f.at], f.at < c.clearedFrom ? f.value : 0) << "position " << f.at;
        }
    }
}

TEST(QuickDetectCards, FiveAClass) {
    for (int t : {0, 1, 2, 3, 11, 12, 14, 15}) EXPECT_FALSE(_Is5AClass(uint8_t(t))) << t;
    for (int t : {4, 5, 13, 16, 17, 200, 255}) EXPECT_TRUE(_Is5AClass(uint8_t(t))) << t;
}

// ------------------------------------------------------- modules, upgrade

// Runs one of the three managers through the same steps.
struct SManager {
    const char* name;
    std::function<bool(SSDetectPack*, int32_t*, bool, const int32_t*, int32_t, const unsigned char*,
                       uint16_t)>
        pack;
    std::function<uint32_t(const unsigned char*, int32_t, int32_t*, bool*, Bytes*)> parse;
    std::function<uint32_t(const unsigned char*, int32_t)> parseOne;
};

template <class Man, class Answer>
SManager Make(const char* name, CDeviceInfo* info) {
    auto man = std::make_shared<Man>(info);
    SManager m;
    m.name = name;
    m.pack = [man](SSDetectPack* p, int32_t* w, bool all, const int32_t* ids, int32_t n,
                   const unsigned char* d,
                   uint16_t dl) { return man->GetBatchDectecParck(p, w, all, ids, n, d, dl); };
    m.parse = [man](const unsigned char* r, int32_t len, int32_t* count, bool* valid,
                    Bytes* first) {
        std::vector<Answer> answers(size_t(len > 0 ? len / 64 + 1 : 1));
        std::memset(answers.data(), 0x5A, answers.size() * sizeof(Answer));
        const uint32_t rc = man->BuildAnswerByBuff(r, len, answers.data(), count, valid);
        if (first) {
            first->clear();
            for (const Answer& a : answers)
                first->insert(first->end(), a.data, a.data + sizeof a.data);
        }
        return rc;
    };
    m.parseOne = [man](const unsigned char* r, int32_t len) {
        Answer a;
        return man->BuildOneAnswerByBuff(r, len, &a);
    };
    return m;
}

TEST(QuickDetectModules, ExtendedPacks) {
    auto s = Info(enSenderS);
    const SManager info =
        Make<CQuickDetectManForModuleInfo, SDetectAnswerForModuleInfo>("", s.get());
    const SManager state =
        Make<CQuickDetectManForModuleState, SDetectAnswerForModuleState>("", s.get());
    const SManager update = Make<CQuickDetectManForUpdate, SDetectAnswerForUpdate>("", s.get());
    const Bytes request = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
    const Bytes tag = {0x43, 0x57, 0x83, 0x97};
    struct {
        const char* name;
        const SManager* man;
        int addresses;
        uint8_t kind;
        uint16_t requestLen;
    } const all[] = {
        {"module states", &state, 40, 10, 5},
        {"upgrade", &update, 27, 9, 2},
        {"module information", &info, 43, 8, 2},
    };
    for (const auto& c : all) {
        SCOPED_TRACE(c.name);
        SSDetectPack pack;
        std::memset(pack.data, 0xAA, sizeof pack.data);
        int32_t wire = 0;
        ASSERT_TRUE(c.man->pack(&pack, &wire, true, nullptr, 0, request.data(), c.requestLen));
        const size_t n = size_t(c.addresses);
        EXPECT_EQ(wire, int32_t(14 + 2 * n + c.requestLen));
        EXPECT_EQ(PackBytes(pack, 0, 8),
                  (Bytes{0x07, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x01, uint8_t(n)}));
        Bytes addresses;
        for (size_t a = 0; a < n; ++a) addresses.insert(addresses.end(), {uint8_t(a), 0});
        EXPECT_EQ(PackBytes(pack, 8, 8 + 2 * n), addresses);
        EXPECT_EQ(PackBytes(pack, 8 + 2 * n, 12 + 2 * n), tag);
        EXPECT_EQ(pack.data[12 + 2 * n], c.kind);
        EXPECT_EQ(PackBytes(pack, 13 + 2 * n, 13 + 2 * n + c.requestLen),
                  Bytes(request.begin(), request.begin() + c.requestLen));
        EXPECT_EQ(PackBytes(pack, 13 + 2 * n + c.requestLen, 520),
                  Bytes(520 - 13 - 2 * n - c.requestLen, 0));
    }
    // Listed ids are sorted: 14 then 0 gives addresses 0 and 42.
    SSDetectPack pack;
    int32_t wire = 0;
    const int32_t ids[] = {14, 0};
    ASSERT_TRUE(info.pack(&pack, &wire, false, ids, 2, request.data(), 2));
    EXPECT_EQ(wire, 20);
    EXPECT_EQ(PackBytes(pack, 7, 20), (Bytes{0x02, 0x00, 0x00, 0x2A, 0x00, 0x43, 0x57, 0x83, 0x97,
                                             0x08, 0xA1, 0xA2, 0x00}));

    // Refusals change nothing.
    const int32_t outside[] = {15};
    const Bytes big(427, 1);
    SSDetectPack before = pack;
    wire = 99;
    EXPECT_FALSE(info.pack(nullptr, &wire, true, nullptr, 0, nullptr, 0));
    EXPECT_FALSE(info.pack(&pack, nullptr, true, nullptr, 0, nullptr, 0));
    EXPECT_FALSE(info.pack(&pack, &wire, false, nullptr, 1, nullptr, 0));
    EXPECT_FALSE(info.pack(&pack, &wire, false, outside, 1, nullptr, 0));
    EXPECT_FALSE(update.pack(&pack, &wire, false, outside, 1, nullptr, 0));
    // 14 + 80 + 427 bytes: one more than the pack holds.
    EXPECT_FALSE(state.pack(&pack, &wire, true, nullptr, 0, big.data(), 427));
    EXPECT_EQ(wire, 99);
    EXPECT_EQ(std::memcmp(&before, &pack, sizeof pack), 0);
    EXPECT_TRUE(state.pack(&pack, &wire, true, nullptr, 0, big.data(), 426));
    EXPECT_EQ(wire, 520);
}

TEST(QuickDetectModules, AnswerImages) {
    auto s = Info(enSenderS);
    const Bytes d = Ramp(55, 0x80);  // record byte 9 + i holds 0x80 + i
    struct {
        SManager man;
        size_t size;
        Bytes image;
    } cases[] = {
        {Make<CQuickDetectManForModuleInfo, SDetectAnswerForModuleInfo>("module information",
                                                                        s.get()),
         41,
         {}},
        {Make<CQuickDetectManForModuleState, SDetectAnswerForModuleState>("module states", s.get()),
         40,
         {}},
        {Make<CQuickDetectManForUpdate, SDetectAnswerForUpdate>("upgrade", s.get()), 46, {}},
    };
    // Module information: the data of address i at position i, except unit
    // 14 (address 42) over position 22, unit 12 (34-35) at 33-34 and unit 13
    // (36-41) at 34-39; position 40 never filled.
    Bytes infoImage(41, 0);
    for (int i = 0; i < 34; ++i) infoImage[size_t(i)] = d[size_t(i)];
    infoImage[22] = d[42];
    infoImage[33] = d[34];
    for (int i = 0; i < 6; ++i) infoImage[size_t(34 + i)] = d[size_t(36 + i)];
    cases[0].image = infoImage;
    cases[1].image = Bytes(d.begin(), d.begin() + 40);
    Bytes updateImage(46, 0);
    for (int i = 0; i < 27; ++i) updateImage[size_t(i)] = d[size_t(i)];
    cases[2].image = updateImage;

    for (auto& c : cases) {
        SCOPED_TRACE(c.man.name);
        SSDetectPack pack;
        int32_t wire = 0;
        ASSERT_TRUE(c.man.pack(&pack, &wire, true, nullptr, 0, nullptr, 0));
        const Bytes reply = Join({Record(d, true, false, 40), Record(d, false), Record(d)});
        int32_t count = 0;
        bool valid[3];
        Bytes images;
        ASSERT_EQ(c.man.parse(reply.data(), int32_t(reply.size()), &count, valid, &images), RC_OK);
        EXPECT_EQ(count, 2);
        EXPECT_TRUE(valid[0] && !valid[1] && valid[2]);
        EXPECT_EQ(Bytes(images.begin(), images.begin() + long(c.size)), c.image);
        EXPECT_EQ(Bytes(images.begin() + long(c.size), images.begin() + long(2 * c.size)),
                  Bytes(c.size, 0))
            << "the failed record's slot is cleared";
        EXPECT_EQ(Bytes(images.begin() + long(2 * c.size), images.begin() + long(3 * c.size)),
                  c.image);
    }
}

TEST(QuickDetectModules, ResultCodesOfEachManager) {
    auto s = Info(enSenderS);
    const Bytes good = Record({1});
    const Bytes tooLong = Record({1}, true, false, 60);
    Bytes badSignature = good;
    badSignature[0] = 0xEF;
    struct {
        SManager man;
        uint32_t missing, notAnswer, tooLong;
        int32_t countAfterTooLong;
    } cases[] = {
        {Make<CQuickDetectManForModuleInfo, SDetectAnswerForModuleInfo>("module information",
                                                                        s.get()),
         0x80000008, 0xE0831243, 0xE0831243, 0},
        {Make<CQuickDetectManForModuleState, SDetectAnswerForModuleState>("module states", s.get()),
         0x80000008, 0xE0831243, 0x80000008, 0},
        {Make<CQuickDetectManForUpdate, SDetectAnswerForUpdate>("upgrade", s.get()), 0xE0831241,
         0xE0831241, 0xE0831241, 7},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.man.name);
        SSDetectPack pack;
        int32_t wire = 0;
        ASSERT_TRUE(c.man.pack(&pack, &wire, true, nullptr, 0, nullptr, 0));
        int32_t count = 7;
        EXPECT_EQ(c.man.parse(tooLong.data(), 64, &count, nullptr, nullptr), c.tooLong);
        EXPECT_EQ(count, c.countAfterTooLong);
        EXPECT_EQ(c.man.parse(nullptr, 64, &count, nullptr, nullptr), c.missing);
        EXPECT_EQ(c.man.parse(good.data(), 9, &count, nullptr, nullptr), c.missing);
        EXPECT_EQ(c.man.parse(good.data(), 64, nullptr, nullptr, nullptr), c.missing);
        EXPECT_EQ(c.man.parse(badSignature.data(), 64, &count, nullptr, nullptr), c.notAnswer);
        // One record alone: its length must lie within 10 to 64.
        EXPECT_EQ(c.man.parseOne(good.data(), 9), 0x80000008);
        EXPECT_EQ(c.man.parseOne(good.data(), 65), 0x80000008);
        EXPECT_EQ(c.man.parseOne(nullptr, 64), 0x80000008);
        EXPECT_EQ(c.man.parseOne(badSignature.data(), 64), c.notAnswer);
        EXPECT_EQ(c.man.parseOne(good.data(), 10), RC_OK);
    }
    // Without device information.
    SManager none =
        Make<CQuickDetectManForUpdate, SDetectAnswerForUpdate>("no device information", nullptr);
    int32_t count = 0;
    EXPECT_EQ(none.parse(good.data(), 64, &count, nullptr, nullptr), RC_BAD_ARGUMENT);
}

// Each manager reads the record of its sender family: a Z sender's like an
// S sender's, a video processor's with its own signature; a record whose
// answer bit is clear is refused like a wrong signature, and without device
// information every manager answers 0xE0830001.
TEST(QuickDetectModules, FamiliesAnswerBitAndNoDeviceInformation) {
    auto z = Info(enSenderZ);
    auto v = Info(enProcessorV);
    const Bytes sRecord = Record(Ramp(55, 1));
    const Bytes vRecord = Record(Ramp(55, 1), true, true);
    const Bytes noAnswer = Record(Ramp(55, 1), false);
    struct SCase {
        SManager onZ, onV, none;
        uint32_t notAnswer;
    };
    SCase cases[] = {
        {Make<CQuickDetectManForModuleInfo, SDetectAnswerForModuleInfo>("module information",
                                                                        z.get()),
         Make<CQuickDetectManForModuleInfo, SDetectAnswerForModuleInfo>("", v.get()),
         Make<CQuickDetectManForModuleInfo, SDetectAnswerForModuleInfo>("", nullptr), 0xE0831243},
        {Make<CQuickDetectManForModuleState, SDetectAnswerForModuleState>("module states", z.get()),
         Make<CQuickDetectManForModuleState, SDetectAnswerForModuleState>("", v.get()),
         Make<CQuickDetectManForModuleState, SDetectAnswerForModuleState>("", nullptr), 0xE0831243},
        {Make<CQuickDetectManForUpdate, SDetectAnswerForUpdate>("upgrade", z.get()),
         Make<CQuickDetectManForUpdate, SDetectAnswerForUpdate>("", v.get()),
         Make<CQuickDetectManForUpdate, SDetectAnswerForUpdate>("", nullptr), 0xE0831241},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.onZ.name);
        SSDetectPack pack;
        int32_t wire = 0;
        for (SManager* m : {&c.onZ, &c.onV, &c.none})
            ASSERT_TRUE(m->pack(&pack, &wire, true, nullptr, 0, nullptr, 0));
        int32_t count = 5;
        Bytes images;
        EXPECT_EQ(c.onZ.parse(sRecord.data(), 64, &count, nullptr, &images), RC_OK);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(images[0], 1);
        EXPECT_EQ(images[2], 3);
        EXPECT_EQ(c.onZ.parse(vRecord.data(), 64, &count, nullptr, nullptr), c.notAnswer);
        EXPECT_EQ(c.onV.parse(vRecord.data(), 64, &count, nullptr, nullptr), RC_OK);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(c.onV.parse(sRecord.data(), 64, &count, nullptr, nullptr), c.notAnswer);
        EXPECT_EQ(c.onV.parseOne(sRecord.data(), 64), c.notAnswer);
        EXPECT_EQ(c.onV.parseOne(vRecord.data(), 64), RC_OK);
        count = 5;
        EXPECT_EQ(c.onZ.parse(noAnswer.data(), 64, &count, nullptr, nullptr), c.notAnswer);
        EXPECT_EQ(count, 5);
        EXPECT_EQ(c.onZ.parseOne(noAnswer.data(), 64), c.notAnswer);
        // A good first record and a second without its answer bit: one card.
        const Bytes two = Join({sRecord, noAnswer});
        bool valid[2] = {false, true};
        EXPECT_EQ(c.onZ.parse(two.data(), 128, &count, valid, nullptr), RC_OK);
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(valid[0]);
        EXPECT_FALSE(valid[1]);
        EXPECT_EQ(c.none.parse(sRecord.data(), 64, &count, nullptr, nullptr), 0xE0830001u);
    }
}

// The pack writer zeroes only the range it is given from byte 8; the
// addresses, the tag, the kind, the request data and one zero byte follow
// and the rest of the pack stays. It returns 2N + D + 6.
TEST(QuickDetectModules, PackWriterAndAddressList) {
    auto s = Info(enSenderS);
    CQuickDetectManForModuleInfo man(s.get());
    SSDetectPack pack;
    int32_t wire = 0;
    const int32_t ids[] = {1};  // address 1, two bytes
    const unsigned char request[2] = {0xB1, 0xB2};
    ASSERT_TRUE(man.GetBatchDectecParck(&pack, &wire, false, ids, 1, request, 2));
    EXPECT_EQ(wire, 20);
    std::memset(pack.data, 0xAA, sizeof pack.data);
    EXPECT_EQ(man.SetDetectPack(&pack, 4, request, 2), 12);
    EXPECT_EQ(PackBytes(pack, 0, 22),
              (Bytes{0x07, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x01, 0x00, 0x02,
                     0x00, 0x43, 0x57, 0x83, 0x97, 0x08, 0xB1, 0xB2, 0x00, 0xAA, 0xAA}));
    EXPECT_EQ(PackBytes(pack, 20, 520), Bytes(500, 0xAA));
    unsigned char addresses[8];
    std::memset(addresses, 0xAA, sizeof addresses);
    EXPECT_EQ(man.SetParamAddress(addresses), 4);
    EXPECT_EQ(Bytes(addresses, addresses + 8),
              (Bytes{0x01, 0x00, 0x02, 0x00, 0xAA, 0xAA, 0xAA, 0xAA}));
}

// Without an answer array there is nowhere to put the images: the
// managers' "missing" codes, and the count stays.
TEST(QuickDetectModules, MissingAnswerArray) {
    auto s = Info(enSenderS);
    const Bytes good = Record({1});
    int32_t count = 4;
    CQuickDetectManForModuleInfo info(s.get());
    CQuickDetectManForModuleState state(s.get());
    CQuickDetectManForUpdate update(s.get());
    EXPECT_EQ(info.BuildAnswerByBuff(good.data(), 64, nullptr, &count), 0x80000008u);
    EXPECT_EQ(state.BuildAnswerByBuff(good.data(), 64, nullptr, &count), 0x80000008u);
    EXPECT_EQ(update.BuildAnswerByBuff(good.data(), 64, nullptr, &count), 0xE0831241u);
    EXPECT_EQ(count, 4);
    SDetectAnswerForUpdate one;
    EXPECT_EQ(update.BuildOneAnswerByBuff(good.data(), 64, nullptr), 0x80000008u);
    EXPECT_EQ(update.BuildOneAnswerByBuff(good.data(), 64, &one), RC_OK);
}

}  // namespace
