// The receiving-card store: its order, replacement, lookups with their
// wildcards, the bounding rectangle, the feature predicates and the decoder
// of the 276-byte card block, with values worked by hand.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ReceiverInfo.h"

namespace {

// The caller never deletes the record and goes on writing through the pointer after AddRcvInfo, so
// these tests rely on the store keeping the very object it was given, not a copy.
SRcvCardInfo* Card(uint32_t sender, int port, int rcv, uint32_t type = 0) {
    auto* r = new SRcvCardInfo;
    r->senderID = sender;
    r->portIndex = port;
    r->rcvIndex = rcv;
    r->cardType = type;
    return r;
}

// Walks the store by position, so comparing the result checks the whole sender order in one
// expectation.
std::vector<uint32_t> Senders(CReceiverInfo& s) {
    std::vector<uint32_t> v;
    for (int i = 0; i < s.GetRcvCount(); ++i) v.push_back(s.GetRcvInfo(i)->senderID);
    return v;
}

TEST(ReceiverInfo, SortedByAddressAndReplacedByAddress) {
    CReceiverInfo s;
    // A null record is refused with false and takes no place: the count of 4 below comes from the
    // four real cards.
    EXPECT_FALSE(s.AddRcvInfo(nullptr));
    // The cards go in out of order. Sender ranks first, then port: (0, 0, 5) must come before (0,
    // 1, 0) although its card index is higher.
    ASSERT_TRUE(s.AddRcvInfo(Card(1, 0, 2)));
    ASSERT_TRUE(s.AddRcvInfo(Card(0, 1, 0)));
    ASSERT_TRUE(s.AddRcvInfo(Card(0, 0, 5)));
    // Compared as a signed number this sender would be negative and come first; it has to come
    // last.
    ASSERT_TRUE(s.AddRcvInfo(Card(0x80000000u, 0, 0)));
    ASSERT_EQ(s.GetRcvCount(), 4);
    EXPECT_EQ(s.GetRcvInfo(0)->rcvIndex, 5);
    EXPECT_EQ(s.GetRcvInfo(1)->portIndex, 1);
    EXPECT_EQ(Senders(s), (std::vector<uint32_t>{0, 0, 1, 0x80000000u})) << "unsigned senders";
    // With four cards the valid positions are 0 to 3. Both the count itself and a negative
    // position give null.
    EXPECT_EQ(s.GetRcvInfo(4), nullptr);
    EXPECT_EQ(s.GetRcvInfo(-1), nullptr);

    s.AddRcvInfo(Card(0, 1, 0, 9));  // the same address: replaced
    EXPECT_EQ(s.GetRcvCount(), 4);
    EXPECT_EQ(s.GetRcvInfoByIndex(0, 1, 0)->cardType, 9u);

    s.AddRcvInfo(Card(1, -1, -1));  // port -1 first removes every card of sender 1
    // The new card is the one counted. Card (1, 0, 2) went and (1, -1, -1) took its place, and a
    // port of -1 in this call matches any port.
    EXPECT_EQ(s.GetRcvCountByIndex(1, -1), 1);
    s.AddRcvInfo(Card(0xFFFFFFFFu, 0, 0));  // the all-senders address empties the list
    EXPECT_EQ(s.GetRcvCount(), 1);
}

TEST(ReceiverInfo, LookupWildcards) {
    CReceiverInfo s;
    s.AddRcvInfo(Card(2, 3, 4));
    s.AddRcvInfo(Card(2, 3, 5));
    EXPECT_EQ(s.GetRcvInfoByIndex(0xFFFF, -1, -1), nullptr) << "0xFFFF is a sender here";
    // By ID, 0xFFFF stands for any sender, so the same arguments that found nothing by index now
    // give the first card in store order, (2, 3, 4).
    EXPECT_EQ(s.GetRcvInfoByID(0xFFFF, -1, -1), s.GetRcvInfo(0));
    EXPECT_EQ(s.GetRcvInfoByIndex(2, 3, 5), s.GetRcvInfo(1));
    std::vector<SRcvCardInfo*> list;
    s.GetRcvInfosByID(2, 255, 0xFFFF, list);
    EXPECT_EQ(list.size(), 2u);
    // Emptied by hand so that the check after the next call speaks for that call alone.
    list.clear();
    s.GetRcvInfosByIndex(2, 255, -1, list);
    EXPECT_TRUE(list.empty()) << "port 255 matches only by ID";
    // No stored address contains 255, yet both cards are counted. The count by index takes 255 as
    // "any", unlike the list lookup by index just above.
    EXPECT_EQ(s.GetRcvCountByIndex(255, 255, 255), 2);
    EXPECT_EQ(s.GetRcvCountByID(2, 3), 2);
    EXPECT_EQ(s.GetRcvCountByID(2, 3, 4), 0);
    EXPECT_TRUE(s.DeleteRcvInfoByIndex(2, 3, 4));
    EXPECT_EQ(s.GetRcvCount(), 1);
}

TEST(ReceiverInfo, BoundOfTheCards) {
    CReceiverInfo s;
    EXPECT_EQ(s.GetRcvsBound(-1, -1, -1).right, 0);
    // Right and bottom are the edges just past the card: 100 + 64 = 164 and 50 + 32 = 82.
    auto* a = Card(0, 0, 0);
    a->areaLeft = 100;
    a->areaTop = 50;
    a->areaWidth = 64;
    a->areaHeight = 32;
    s.AddRcvInfo(a);
    SRect r = s.GetRcvsBound(0, 0, -1);
    EXPECT_EQ(std::vector<int64_t>({r.left, r.top, r.right, r.bottom}),
              (std::vector<int64_t>{100, 50, 164, 82}));
    // A card this large in both directions is left out of the rectangle; had it counted, the
    // bottom below would be 3000. The next card is as wide but only 100 high and does count, so
    // width alone does not exclude a card.
    auto* huge = Card(0, 0, 1);
    huge->areaWidth = huge->areaHeight = 3000;
    s.AddRcvInfo(huge);
    auto* wide = Card(0, 0, 2);
    wide->areaWidth = 3000;
    wide->areaHeight = 100;
    s.AddRcvInfo(wide);
    r = s.GetRcvsBound(0, 0, -1);
    EXPECT_EQ(std::vector<int64_t>({r.left, r.top, r.right, r.bottom}),
              (std::vector<int64_t>{0, 0, 3000, 100}));
}

TEST(ReceiverInfo, FeaturePredicatesOnEmptyAndFilledStores) {
    CReceiverInfo s;
    // An empty store has no common answer: some predicates say false and others true. A caller
    // cannot take true to mean that a card was found.
    EXPECT_FALSE(s.IsAllSupportPreSavePicture(-1, -1));
    EXPECT_TRUE(s.IsAllSupport14BitCali(-1, -1));
    EXPECT_FALSE(s.IsSupportFactoryRcvParam(-1, -1, -1));
    EXPECT_EQ(s.GetSupportCalibrationLen(-1, -1, -1, true), 65536);
    auto* a = Card(0, 0, 0, 45);
    // Bit 1 of byte 4 supplies the upper part of the code and bits 1 and 2 of byte 5 the lower two
    // bits. The length is (code + 1) * 65536, here 6 * 65536 = 393216.
    a->featureBytes[4] = 0x02;  // code (1 << 2) | 1 = 5
    a->featureBytes[5] = 0x02;
    // Set by hand because the predicate reads this field. Only the decoder derives it from the
    // feature bytes, and bit 5 of byte 5 is clear here.
    a->bPreSavePicture = true;
    s.AddRcvInfo(a);
    EXPECT_TRUE(s.IsAllSupportPreSavePicture(0, 0));
    EXPECT_TRUE(s.IsAllSupportPreSavePicture(7, 7)) << "no match in a filled store passes";
    EXPECT_FALSE(s.IsAllSupport14BitCali(0, 0));
    EXPECT_EQ(s.GetSupportCalibrationLen(-1, -1, -1, true), 6 * 65536);
    auto* b = Card(0, 0, 1, 45);
    // One card with code 0 is enough to set aside the code 5 of the other card. Both are type 45,
    // which gives 98304 or 131072 depending on the last argument.
    s.AddRcvInfo(b);  // code 0: the model decides
    EXPECT_EQ(s.GetSupportCalibrationLen(0, 0, -1, true), 98304);
    EXPECT_EQ(s.GetSupportCalibrationLen(0, 0, -1, false), 131072);
    int segments = 0, sub = 0;
    // The upper hex digit plus one is the segment count and the lower digit is the sub value. Card
    // a alone would give 3 and 3; card b comes later in the store, so its 0x10 gives 2 and 0.
    a->multiBlendline = 0x23;
    b->multiBlendline = 0x10;
    EXPECT_TRUE(s.IsAllSupportMultiBlendline(0, 0, segments, sub));
    EXPECT_EQ(segments, 2);
    EXPECT_EQ(sub, 0);
    // A card without the feature fails the test, and the outputs still come
    // from the last matching card.
    b->multiBlendline = 0x05;
    // Card b now has an upper digit of 0 and fails the test, but the walk must not stop there:
    // 0x31 from this card still yields 3 + 1 = 4 segments and sub 1.
    auto* c = Card(0, 0, 2);
    c->multiBlendline = 0x31;
    s.AddRcvInfo(c);
    EXPECT_FALSE(s.IsAllSupportMultiBlendline(0, 0, segments, sub));
    EXPECT_EQ(segments, 4);
    EXPECT_EQ(sub, 1);
}

TEST(ReceiverInfo, TwoCardsWithCodesThreeAndOne) {
    CReceiverInfo s;
    auto* a = Card(0, 0, 0);
    // Code 3 alone would allow 4 * 65536 = 262144. The pair gets card b's 2 * 65536 = 131072, and
    // as both cards report a code the last argument changes nothing.
    a->featureBytes[5] = 0x06;  // code 3
    auto* b = Card(0, 0, 1);
    b->featureBytes[5] = 0x02;  // code 1
    s.AddRcvInfo(a);
    s.AddRcvInfo(b);
    EXPECT_EQ(s.GetSupportCalibrationLen(-1, -1, -1, true), 131072);
    EXPECT_EQ(s.GetSupportCalibrationLen(-1, -1, -1, false), 131072);
}

TEST(ReceiverInfo, CardBlockDecoded) {
    unsigned char b[276] = {};
    b[1] = 17;           // a new-generation card
    b[2] = 3, b[3] = 7;  // version 3.07
    b[4] = 0x7F, b[5] = 0xFF;
    b[6] = 40, b[7] = 50;                              // 40.5 %
    b[13] = 0x32;                                      // capacity code, not used
    b[17] = 0x00, b[18] = 0x40;                        // left 64
    // Folding takes 4096 off: 0x1020 is 4128 and becomes 32, and the bottom 0x1060 becomes 96. The
    // height is then 96 - 32 = 64.
    b[19] = 0x10, b[20] = 0x20;                        // top 0x1020: 32 after folding
    b[21] = 0x00, b[22] = 0xC0;                        // right 192
    b[23] = 0x10, b[24] = 0x60;                        // bottom 0x1060
    // The rate counts 256 units for each packet: 26 / (1000 * 256) is 101.6 per million. Both
    // counters are four bytes, high byte first.
    b[38] = 0, b[39] = 0, b[40] = 0x03, b[41] = 0xE8;  // 1000 packets
    b[42] = 0, b[43] = 0, b[44] = 0, b[45] = 0x1A;     // 26 errors: 101.6 per million
    // The full scale of this byte is 28.75 V, so 255 gives 255 / 255 * 28.75.
    b[83] = 255;
    b[84] = 0x01, b[85] = 0x02;
    // A whole-volt byte followed by a fraction in 255ths: 5 + 51 / 255 = 5.2.
    b[87] = 5, b[88] = 51;       // 5.2 V
    b[96] = 0x04, b[97] = 0x00;  // 1024: (825 * 2 + 5) / 1000
    // The clock bytes are binary-coded decimal, so 0x24 reads as 24 and becomes 2024, and 0x59 is
    // 59 minutes. The weekday sits between the day and the hour.
    b[102] = 0x24, b[103] = 0x12, b[104] = 0x31, b[105] = 3;
    b[106] = 0x23, b[107] = 0x59, b[108] = 0x58;
    // Bits 1 and 2 carry the two factory flags; bit 0 is a separate flag and stays clear.
    b[112] = 0x06;
    // Ignored for type 17, which has no SDRAM, so the size stays 0 at first. The same byte counts
    // once the type changes to 130 below.
    b[125] = 0x03;
    // Bits 2 to 6 are all set, so shifting right by two gives 0x1F.
    b[126] = 0x7C;
    b[133] = 0xC8;
    b[161] = 0x20;
    b[180] = 0x02;
    b[181] = 0x12, b[182] = 0x34;
    SRcvCardInfo r;
    // The decoder wipes what the record held before, so a caller that needs a sender number in it
    // must set it after decoding.
    r.senderID = 9;
    CReceiverInfo::InitRcvBuf08Ex(b, &r);
    EXPECT_EQ(r.senderID, 0u) << "the record is zeroed first";
    EXPECT_EQ(r.rcvIndex, 0x0102);
    EXPECT_EQ(r.cardType, 17u);
    EXPECT_TRUE(r.bNewGeneration);
    EXPECT_TRUE(r.b5AClass);
    EXPECT_FALSE(r.bType16);
    EXPECT_EQ(r.verMajor, 3u);
    EXPECT_EQ(r.verMinor, 7u);
    EXPECT_TRUE(r.bTemperatureInvalid);
    EXPECT_FALSE(r.bHumidityInvalid);
    EXPECT_FLOAT_EQ(r.humidity, 40.5f);
    EXPECT_EQ(r.capacityPixels, 131072u);
    EXPECT_EQ(r.capacityWidth, 2048u);
    EXPECT_EQ(r.areaLeft, 64);
    EXPECT_EQ(r.areaTop, 32);
    EXPECT_EQ(r.areaWidth, 128);
    EXPECT_EQ(r.areaHeight, 64);
    EXPECT_FALSE(r.bCableOK);
    EXPECT_FLOAT_EQ(r.auxVoltage, 28.75f);
    EXPECT_FLOAT_EQ(r.voltage1, 5.2f);
    EXPECT_FLOAT_EQ(r.voltage4, 1.655f);
    EXPECT_EQ(std::vector<int>({r.rtcYear, r.rtcMonth, r.rtcDay, r.rtcWeekday, r.rtcHour,
                                r.rtcMinute, r.rtcSecond}),
              (std::vector<int>{2024, 12, 31, 3, 23, 59, 58}));
    EXPECT_TRUE(r.bFactoryCaliCoef);
    EXPECT_TRUE(r.bFactoryRcvParam);
    EXPECT_FALSE(r.bInfo112Bit0);
    EXPECT_FALSE(r.bHasSdram);
    EXPECT_EQ(r.sdramSize, 0u);
    EXPECT_EQ(r.powerBits, 0x1F);
    EXPECT_TRUE(r.bFeatureBit2 == false);
    EXPECT_EQ(r.featureFlags, 0xC8);
    EXPECT_TRUE(r.bPreSavePicture);
    EXPECT_FALSE(r.bFan1Enable);
    EXPECT_TRUE(r.bFan2Enable);
    EXPECT_EQ(r.fan1Speed, 0x1234);
    EXPECT_TRUE(r.bCheckWordZero);

    b[1] = 130;  // an SDRAM card of the new generation: (3 & ~1) << 26
    CReceiverInfo::InitRcvBuf08Ex(b, &r);
    EXPECT_TRUE(r.bHasSdram);
    EXPECT_EQ(r.sdramSize, 2u << 26);
    // Ten times the packets with the same 26 errors: 26 / 2560000 is about 10.2 per million, which
    // still fails. Only clearing the error count below makes the cable pass.
    b[40] = 0x27, b[41] = 0x10;  // 10000 packets: 10.2 errors per million
    CReceiverInfo::InitRcvBuf08Ex(b, &r);
    EXPECT_FALSE(r.bCableOK);
    b[42] = 0, b[45] = 0;
    CReceiverInfo::InitRcvBuf08Ex(b, &r);
    EXPECT_TRUE(r.bCableOK);
}

TEST(ReceiverInfo, EveryOtherBlockFieldFromItsOffset) {
    unsigned char b[276] = {};
    // Writes consecutive bytes from the given offset. The offset is not checked against the 276
    // bytes; the last call below ends at byte 184.
    auto put = [&b](int at, std::initializer_list<int> bytes) {
        for (int v : bytes) b[at++] = uint8_t(v);
    };
    put(1, {0x90});        // type 144: bit 7 cleared is 16; SDRAM; new generation
    put(4, {0xFE, 0x08});  // -2 + 8 / 16 = -1.5 degrees
    put(6, {0xFF, 0x10});  // 255.16 %: only both 0xFF is no reading
    put(8, {0xAB, 0xCD});
    // Four big-endian pairs: left 16, top 5, right 256, bottom 4. The width is 256 - 16 = 240,
    // while 4 - 5 would be negative and is held at 0.
    put(17, {0x00, 0x10, 0x00, 0x05, 0x01, 0x00, 0x00, 0x04});  // bottom above top: height 0
    put(29, {0x01, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37});
    put(46, {0x00, 0x01, 0x00, 0x02});
    // 0x0D is binary 1101: the low three bits give 5 and bit 3 is the separate flag. The next four
    // bytes are the check word, and being nonzero they clear bCheckWordZero.
    put(64, {0x01, 0x0D, 0x11, 0x22, 0x33, 0x44, 0x70, 0x71, 0x72, 0x73});
    put(80, {0x80, 0x81, 200, 51});  // 51 / 255 x 28.75 = 5.75
    // The second pair fixes the divisor: 3 + 255 / 255 is exactly 4, where dividing by 256 would
    // fall short.
    put(89, {12, 0, 3, 255, 2, 0x01});
    // The seven zeros fill the clock at bytes 102 to 108, so that 4 and 9 land on the IP version
    // at 109 and 110.
    put(98, {0x01, 0x02, 0x03, 0x04, 0, 0, 0, 0, 0, 0, 0, 4, 9, 0x6F, 0x09});
    put(115, {1, 7});
    put(120, {0x78});
    put(126, {0x84});
    // Most values here and in the next call equal their own offset, 0x80 being 128 and 0x9C being
    // 156, so a field read from the wrong place shows in its value. Byte 133 is 0x04 instead, to
    // set bit 2 of the feature flags.
    put(128, {0x80, 0x81, 0x82, 0x83, 0x84, 0x04, 0x86});
    put(156, {0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0xA1, 0x01, 0xA3, 0xA4, 0xA5, 0xA6,
              0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0x12, 0x34, 0x56, 0x78});
    put(180, {0x01, 0, 0, 0x0F, 0xA0});
    SRcvCardInfo r;
    CReceiverInfo::InitRcvBuf08Ex(b, &r);
    EXPECT_TRUE(r.bType16);
    EXPECT_TRUE(r.bNewGeneration);
    EXPECT_TRUE(r.bHasSdram);
    // A size byte of 0 on an SDRAM card does not mean no memory: the result is 1 << 28.
    EXPECT_EQ(r.sdramSize, 268435456u) << "byte 125 is 0";
    EXPECT_FLOAT_EQ(r.temperature, -1.5f);
    EXPECT_FALSE(r.bTemperatureInvalid);
    EXPECT_FLOAT_EQ(r.humidity, 255.16f);
    EXPECT_FALSE(r.bHumidityInvalid);
    EXPECT_EQ(r.info8, 0xABCD);
    EXPECT_EQ(r.areaLeft, 16);
    EXPECT_EQ(r.areaTop, 5);
    EXPECT_EQ(r.areaWidth, 240);
    EXPECT_EQ(r.areaHeight, 0);
    EXPECT_EQ(r.nameVariant, 1);
    EXPECT_EQ(std::vector<int>(r.extraInfo, r.extraInfo + 8),
              (std::vector<int>{0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37}));
    EXPECT_EQ(r.runningTime, 0x00010002u);
    EXPECT_TRUE(r.bInfo64);
    EXPECT_EQ(r.info65Low, 5);
    EXPECT_TRUE(r.bInfo65Bit3);
    EXPECT_EQ(std::vector<int>(r.checkWord, r.checkWord + 4),
              (std::vector<int>{0x11, 0x22, 0x33, 0x44}));
    EXPECT_FALSE(r.bCheckWordZero);
    EXPECT_EQ(std::vector<int>({r.info70, r.info71, r.info72, r.multiBlendline}),
              (std::vector<int>{0x70, 0x71, 0x72, 0x73}));
    EXPECT_EQ(r.info80, 0x80);
    EXPECT_EQ(r.info81, 0x81);
    EXPECT_FLOAT_EQ(r.auxValue, 200.0f);
    EXPECT_FLOAT_EQ(r.auxVoltage, 5.75f);
    EXPECT_FLOAT_EQ(r.voltage2, 12.0f);
    EXPECT_FLOAT_EQ(r.voltage3, 4.0f);
    EXPECT_TRUE(r.bHasSmog);
    EXPECT_EQ(r.cabinetDoor, 1);
    EXPECT_EQ(r.totalRunTime, 0x01020304u);
    EXPECT_EQ(r.ipVersionMajor, 4u);
    EXPECT_EQ(r.ipVersionMinor, 9u);
    EXPECT_EQ(r.info111, 0x6F);
    EXPECT_TRUE(r.bInfo112Bit0);
    EXPECT_TRUE(r.bInfo112Bit3);
    EXPECT_FALSE(r.bFactoryCaliCoef);
    EXPECT_FALSE(r.bFactoryRcvParam);
    EXPECT_TRUE(r.bInfo115);
    EXPECT_EQ(r.calibrateType, 7u);
    EXPECT_EQ(r.info120, 0x78);
    EXPECT_EQ(r.powerFlags, 0x84);
    EXPECT_EQ(r.powerBits, 0x01) << "bits 2 to 6 of 0x84";
    EXPECT_EQ(std::vector<int>({int(r.info128), r.info129, r.info130, int(r.info131),
                                int(r.info132), r.info134}),
              (std::vector<int>{0x80, 0x81, 0x82, 0x83, 0x84, 0x86}));
    EXPECT_TRUE(r.bFeatureBit2);
    EXPECT_EQ(std::vector<int>(r.featureBytes, r.featureBytes + 6),
              (std::vector<int>{0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0xA1}));
    EXPECT_TRUE(r.bPreSavePicture) << "bit 5 of 0xA1";
    EXPECT_EQ(r.monitorFlags, 1);
    EXPECT_EQ(std::vector<int>(r.extraInfo2, r.extraInfo2 + 8),
              (std::vector<int>{0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA}));
    EXPECT_EQ(r.sensorValid[0], 0xAB);
    EXPECT_EQ(r.sensorValid[1], 0xAC);
    EXPECT_EQ(r.info173, 0xAD);
    EXPECT_EQ(r.info174, 0x1234);
    EXPECT_EQ(r.info176, 0x5678);
    EXPECT_TRUE(r.bFan1Enable);
    EXPECT_FALSE(r.bFan2Enable);
    EXPECT_EQ(r.fan2Speed, 4000);
    EXPECT_TRUE(r.bCableOK) << "no packets counted";
}

TEST(ReceiverInfo, PredicatesOnOneCardOfEachKind) {
    // Each row gives one card's inputs and the five expected answers. Chroma passes on any one of
    // flag bit 3, version 2 or higher, type 16 or the new generation. The 14-bit calibration needs
    // both flag 0x40 and type 28 or higher; type 27 passes chroma through its generation, not
    // through that flag.
    struct Row {
        const char* what;
        uint32_t type, verMajor;
        uint8_t flags, byte161;
        bool chroma, cali14, low14, multi14, fccl16;
    } const rows[] = {
        {"plain", 1, 1, 0x00, 0x00, false, false, false, false, false},
        {"chroma bit", 1, 1, 0x08, 0x00, true, false, false, false, false},
        {"version 2", 1, 2, 0x00, 0x00, true, false, false, false, false},
        {"version 10", 1, 10, 0x00, 0x00, true, false, false, false, false},
        {"type 16 with bit 7", 0x90, 1, 0x00, 0x00, true, false, false, false, false},
        {"new generation", 13, 1, 0x00, 0x00, true, false, false, false, false},
        {"14-bit below type 28", 27, 1, 0x40, 0x00, true, false, false, false, false},
        {"14-bit at type 28", 28, 1, 0x40, 0x00, true, true, false, false, false},
        {"161 bits 4 and 6", 1, 1, 0x00, 0x50, false, false, true, true, false},
        {"16-bit FCCL", 1, 1, 0x80, 0x00, false, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CReceiverInfo s;
        SRcvCardInfo* c = Card(0, 0, 0, row.type);
        c->verMajor = row.verMajor;
        c->featureFlags = row.flags;
        c->featureBytes[5] = row.byte161;
        // These cards never go through the decoder, so the two derived fields are worked out here
        // from the type. For 0x90, clearing bit 7 leaves 16.
        c->bType16 = (row.type & 0x7F) == 16;
        c->bNewGeneration = row.type == 13 || row.type >= 17;
        s.AddRcvInfo(c);
        EXPECT_EQ(s.IsAllSupportChromaCalibration(0, 0), row.chroma);
        EXPECT_EQ(s.IsAllSupport14BitCali(0, 0), row.cali14);
        EXPECT_EQ(s.IsAllSupport14BitLowBrightCali(0, 0), row.low14);
        EXPECT_EQ(s.IsAllSupport14BitMultiCali(0, 0), row.multi14);
        EXPECT_EQ(s.IsAllSupport16BitFccl(0, 0), row.fccl16);
    }
    CReceiverInfo empty;
    EXPECT_FALSE(empty.IsAllSupport14BitMultiCali(-1, -1));
    EXPECT_TRUE(empty.IsAllSupport14BitLowBrightCali(-1, -1));
    EXPECT_TRUE(empty.IsAllSupport16BitFccl(-1, -1));
    EXPECT_FALSE(empty.IsAllSupportFactoryCalibrationCoef(-1, -1));
    EXPECT_FALSE(empty.IsAllSupportFactoryRcvParam(-1, -1));
    int segments = 0, sub = 0;
    EXPECT_FALSE(empty.IsAllSupportMultiBlendline(-1, -1, segments, sub));
}

// The model tests for every card type: a type dropped from a list or one
// that slipped into it shows here.
TEST(ReceiverInfo, ModelTestsForEveryCardType) {
    using Test = bool (CReceiverInfo::*)(uint32_t, int, int);
    // A member pointer lets one loop run every model test. Type 53 belongs to two of the sets, so
    // the groups are not exclusive.
    struct Model {
        const char* what;
        Test test;
        std::set<uint32_t> types;
    } const models[] = {
        {"Ambrovel", &CReceiverInfo::IsAllAmbrovelRcv, {29}},
        {"Cendrovan", &CReceiverInfo::IsAllCendrovanRcv, {45}},
        {"Halmerin", &CReceiverInfo::IsAllHalmerinRcv, {47, 48, 51, 52, 53}},
        {"Rostiva", &CReceiverInfo::IsAllRostivaRcv, {53, 55, 64}},
        {"Pemmarel", &CReceiverInfo::IsAllPemmarelRcv, {56, 59}},
    };
    // The type is a single byte in the card block, so 0 to 255 covers each value the decoder can
    // produce.
    for (uint32_t type = 0; type < 256; ++type) {
        CReceiverInfo s;
        s.AddRcvInfo(Card(0, 0, 0, type));
        for (const Model& m : models)
            EXPECT_EQ((s.*m.test)(0, 0, -1), m.types.count(type) == 1)
                << m.what << " of type " << type;
        // The 5A class: 4 to 10, 13, and 16 upward.
        const bool quorvane = (type >= 4 && type <= 10) || type == 13 || type >= 16;
        SRcvCardInfo decoded;
        // Everything but the type byte is zero, so the class flag can depend on nothing else.
        unsigned char block[276] = {};
        block[1] = uint8_t(type);
        CReceiverInfo::InitRcvBuf08Ex(block, &decoded);
        EXPECT_EQ(decoded.b5AClass, quorvane) << "type " << type;
    }
}

TEST(ReceiverInfo, CalibrationLengthByModelWhenACardReportsCodeZero) {
    // The two lengths are the answers for a last argument of true and false. Type 53 passes both
    // the Halmerin and Rostiva tests but gets the lengths of 47 and 52, so the order of the model
    // tests matters. Type 30 is in no model list and shows the fallback.
    struct Row {
        uint32_t type;
        int small, large;
    } const rows[] = {{29, 131072, 196608}, {45, 98304, 131072},  {47, 196608, 262144},
                      {52, 196608, 262144}, {53, 196608, 262144}, {55, 262144, 262144},
                      {64, 262144, 262144}, {56, 131072, 131072}, {59, 131072, 131072},
                      {30, 65536, 131072}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        CReceiverInfo s;
        s.AddRcvInfo(Card(0, 0, 0, row.type));
        EXPECT_EQ(s.GetSupportCalibrationLen(0, 0, -1, true), row.small);
        EXPECT_EQ(s.GetSupportCalibrationLen(0, 0, -1, false), row.large);
    }
    // No card matches the keys: the first model test passes.
    CReceiverInfo s;
    // The card is type 30, whose large length is 131072. Keys 5, 5 match nothing, so the answer is
    // the 196608 listed for type 29.
    s.AddRcvInfo(Card(0, 0, 0, 30));
    EXPECT_EQ(s.GetSupportCalibrationLen(5, 5, -1, false), 196608);
}

}  // namespace
