// The content of a video processor's boards: input videos, output ports,
// output videos, chips, error rates, network state and program versions,
// each filled from reply records laid out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BoardInfo.h"
#include "DeviceSimulator.h"
#include "ResultCode.h"

using fenxtest::Hex;

namespace {

// Builds a record of type R by copying each string to its byte offset. Fields are written in list
// order, so a later one overwrites an earlier one where they overlap, and offset plus length must
// stay inside R::bytes. Strings go in without their terminator, so the string comparisons below
// count on R starting out zeroed.
template <typename R>
R Rec(std::initializer_list<std::pair<size_t, std::string>> fields) {
    R r;
    for (const auto& f : fields) std::memcpy(r.bytes + f.first, f.second.data(), f.second.size());
    return r;
}

// A record head: slot 3, board type 16, board index 0, then source type and index.
std::string Head(uint8_t sourceType, uint8_t sourceIndex) {
    std::string h = Hex("03 00 10 00");
    h.push_back(char(sourceType));
    h.push_back(char(sourceIndex));
    return h;
}

// A record's address for the setters that take one; the temporary lives to
// the end of the call.
template <typename R>
const R* At(const R& r) {
    return &r;
}

// Lays out a count record: head byte 0 is the board type, byte 1 the number of entries, then two
// bytes per entry, source type first. {{16, 0}, {33, 2}} gives a count of 2 and the bytes 16 0 33
// 2. The count comes from the list, so a record whose two parts disagree has to be made by
// changing head afterwards.
SFeedstageCountPackage Sources(uint8_t boardType, std::vector<std::pair<int, int>> entries) {
    SFeedstageCountPackage p;
    p.head[0] = boardType;
    p.head[1] = uint8_t(entries.size());
    for (const auto& e : entries) {
        p.entries.push_back(uint8_t(e.first));
        p.entries.push_back(uint8_t(e.second));
    }
    return p;
}

// Builds a valid board mark. The default slot 3 and the board index 0 agree with what Head writes,
// so records made with Head address the board made here.
SBoardMark Mark(enumBoardClass boardClass, uint32_t type, uint32_t slot = 3,
                uint32_t classIndex = 0) {
    SBoardMark m;
    m.boardClass = boardClass;
    m.boardType = type;
    m.boardIndex = 0;
    m.bValid = true;
    m.slotNum = slot;
    m.classIndex = classIndex;
    return m;
}

}  // namespace

// Inputs are made from a count record and are then found by position. Each step depends on the
// state the one before left, so the order of the calls matters: the name has to be stored before
// the repeated record can show that it is kept.
TEST(VideoProcInputs, CreationKeepsFilledPartsForTheSameCount) {
    CInputVideoInfo in;
    SBoardMark board = Mark(enBoardClassInput, 16);
    board.boardIndex = 2;
    ASSERT_EQ(in.CreateFeedstageObject(board, Sources(16, {{16, 0}, {16, 1}, {33, 2}})), RC_OK);
    ASSERT_EQ(in.GetInputVideoCount(), 3);
    // The third entry is {33, 2}, so position 2 answers with type 33 although the board's own type
    // is 16.
    EXPECT_EQ(in.GetInputFeedstageTypeBySourceIndex(2), 33);
    const sVideoMark* m = in.GetInputFeedstageProtocolIndex(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->slotNum, 3);
    EXPECT_EQ(m->boardType, 16);
    EXPECT_EQ(m->boardIndex, 2);
    EXPECT_EQ(m->sourceType, 16);
    EXPECT_EQ(m->sourceIndex, 1);
    EXPECT_EQ(m->cutID, 0);
    EXPECT_EQ(in.GetInputFeedstageTypeBySourceIndex(3), -1);
    EXPECT_EQ(in.GetInputFeedstageProtocolIndex(3), nullptr);

    // A 64-byte name with no terminator.
    const std::string name(64, 'N');
    EXPECT_EQ(in.SetInputVideoName(Rec<SInputVideoNamePackage>({{0, Head(16, 1)}, {8, name}})),
              RC_OK);
    // The name fills all 64 bytes, so it is compared by length; a comparison that looks for a
    // terminator would read past the field.
    EXPECT_EQ(std::string(in.GetInputVideoNameInfo(1)->name, 64), name);
    // The same record again keeps the name; another count clears it all.
    EXPECT_EQ(in.CreateFeedstageObject(board, Sources(16, {{16, 0}, {16, 1}, {33, 2}})), RC_OK);
    EXPECT_EQ(std::string(in.GetInputVideoNameInfo(1)->name, 64), name);
    EXPECT_EQ(in.CreateFeedstageObject(board, Sources(16, {{16, 0}, {16, 1}, {16, 2}, {16, 3}})),
              RC_OK);
    EXPECT_EQ(in.GetInputVideoCount(), 4);
    // Going from three entries to four rebuilt the inputs, so input 1 has lost the name it held
    // although it exists before and after.
    EXPECT_EQ(in.GetInputVideoNameInfo(1)->name[0], 0);
    // No entries: refused, the inputs stay.
    EXPECT_EQ(in.CreateFeedstageObject(board, Sources(16, {})), 0xE0830248u);
    SFeedstageCountPackage claimed = Sources(16, {});
    claimed.head[1] = 3;  // a count without the entries behind it
    // The refusal follows the entries that are present, not the count byte, so a claimed count of
    // 3 gives the same code as an empty record.
    EXPECT_EQ(in.CreateFeedstageObject(board, claimed), 0xE0830248u);
    EXPECT_EQ(in.GetInputVideoCount(), 4);
    // The key is the entry's position; the mark keeps the entry's own index byte.
    CInputVideoInfo odd;
    ASSERT_EQ(odd.CreateFeedstageObject(board, Sources(16, {{17, 4}, {33, 9}})), RC_OK);
    // Entry {33, 9} stands at position 1: it is found under key 1, while its mark carries 9.
    // Looking for 4, the index byte of the first entry, finds nothing.
    EXPECT_EQ(odd.GetInputFeedstageProtocolIndex(1)->sourceIndex, 9);
    EXPECT_EQ(odd.GetInputFeedstageTypeBySourceIndex(1), 33);
    EXPECT_EQ(odd.GetInputFeedstageProtocolIndex(4), nullptr);
}

// Each signal record picks its input by the index in byte 5 and changes that input alone. The
// parts of this test use inputs 2, 1 and 3 in turn, so values left by one part do not disturb the
// next.
TEST(VideoProcInputs, SignalRecords) {
    CInputVideoInfo in;
    // Makes inputs 0 to 3 without a count record. Index 5 further down is therefore a missing
    // input.
    in.SetVideoCount(4);
    // The meaning of byte 7 depends on the source type: 2 gives 12 for type 34, while 1 gives 300
    // for type 16, 600 for type 17 and 1 for type 33. The rows go to the same input in order, so
    // the row of type 18 needs the 600 stored by the row before it; moving it would change the
    // expected value.
    const struct {
        uint8_t sourceType;
        uint8_t rate;  // byte 7
        uint32_t interfaceRate;
    } rates[] = {{34, 0x02, 12},
                 {34, 0x03, 6},
                 {34, 0x00, 3},
                 {16, 0x01, 300},
                 {16, 0, 165},
                 {17, 0x01, 600},
                 {32, 0, 165},
                 {35, 0x01, 600},
                 {33, 0x01, 1},
                 {33, 0, 0},
                 // 3G SDI has no rule: the HDMI rate before it stays.
                 {17, 0x01, 600},
                 {18, 0x03, 600}};
    for (const auto& r : rates) {
        SCOPED_TRACE(int(r.sourceType) * 1000 + r.rate);
        SInputVideoSignalPackage rec = Rec<SInputVideoSignalPackage>({{0, Head(r.sourceType, 2)}});
        rec.bytes[7] = r.rate;
        EXPECT_EQ(in.SetInputVideoSignal(rec), RC_OK);
        EXPECT_EQ(in.GetInputVideoSignalInfo(2)->interfaceRate, r.interfaceRate);
    }
    // The records above named input 2, so input 0 still has no rate.
    EXPECT_EQ(in.GetInputVideoSignalInfo(0)->interfaceRate, 0u);

    // Byte 23 packs several values. Its two low bits give the depth, 0, 1 and 2 standing for 8, 10
    // and 12 bits, and bits 2 and 3 give the color format. 0x0D is 1101 in binary: low bits 01
    // give 10 bits, and 11 above them gives format 3. 0x30 sets bits 4 and 5, which turn on
    // interlaced and HDR together.
    const struct {
        uint8_t byte23;
        uint32_t depth;
        uint32_t format;
        bool interlaced;
        bool hdr;
    } formats[] = {{0x0D, 10, 3, false, false},
                   {0x02, 12, 0, false, false},
                   {0x30, 8, 0, true, true},
                   {0x08, 8, 2, false, false},
                   {0x04, 8, 1, false, false}};
    for (const auto& f : formats) {
        SCOPED_TRACE(int(f.byte23));
        // Numbers are little-endian: 80 07 is 0x0780 or 1920, 38 04 is 0x0438 or 1080, and 70 17
        // is 0x1770 or 6000, a rate of 60 Hz in hundredths.
        SInputVideoSignalPackage rec = Rec<SInputVideoSignalPackage>(
            {{0, Head(17, 1)}, {6, Hex("01 00 03")}, {13, Hex("80 07 38 04")}, {21, Hex("70 17")}});
        rec.bytes[23] = f.byte23;
        EXPECT_EQ(in.SetInputVideoSignal(rec), RC_OK);
        const SInputVideoSignalInfo* s = in.GetInputVideoSignalInfo(1);
        EXPECT_EQ(s->bitDepth, f.depth);
        EXPECT_EQ(s->colorFormat, f.format);
        EXPECT_EQ(s->bInterlaced, f.interlaced);
        EXPECT_EQ(s->bHDR, f.hdr);
        EXPECT_TRUE(s->bSignal);
        EXPECT_TRUE(s->bInputRange);
        EXPECT_TRUE(s->bNoDelay);
        EXPECT_TRUE(s->bGrayExpand);
        EXPECT_EQ(s->width, 1920);
        EXPECT_EQ(s->height, 1080);
        EXPECT_EQ(s->frameRate, 6000);
        EXPECT_EQ(s->videoMark.sourceType, 17);
    }
    // Bit 1 of byte 6 works inverted. The records above had 0x01 there and read as input range on;
    // 0x03 keeps the signal bit and turns the range off.
    SInputVideoSignalPackage ranged = Rec<SInputVideoSignalPackage>({{0, Head(17, 1)}});
    ranged.bytes[6] = 0x03;
    in.SetInputVideoSignal(ranged);
    EXPECT_TRUE(in.GetInputVideoSignalInfo(1)->bSignal);
    EXPECT_FALSE(in.GetInputVideoSignalInfo(1)->bInputRange);

    // The two status bits kept by position: bit 7 of byte 23, bit 2 of byte 24.
    const struct {
        uint8_t byte23, byte24;
        bool bit7, extra2;
    } status[] = {{0x80, 0x00, true, false}, {0x40, 0x04, false, true}, {0x7F, 0xFB, false, false}};
    // In the last row 0x7F sets every bit except bit 7, and 0xFB every bit except bit 2, so a flag
    // read from a neighbouring bit would come out true.
    for (const auto& t : status) {
        SCOPED_TRACE(int(t.byte23) * 256 + t.byte24);
        SInputVideoSignalPackage rec = Rec<SInputVideoSignalPackage>({{0, Head(17, 3)}});
        rec.bytes[23] = t.byte23;
        rec.bytes[24] = t.byte24;
        EXPECT_EQ(in.SetInputVideoSignal(rec), RC_OK);
        EXPECT_EQ(in.GetInputVideoSignalInfo(3)->bStatusBit7, t.bit7);
        EXPECT_EQ(in.GetInputVideoSignalInfo(3)->bExtraStatusBit2, t.extra2);
    }

    // Index 5 on a board of 4 inputs, and any input of a board without any.
    SInputVideoSignalPackage missing = Rec<SInputVideoSignalPackage>({{0, Head(17, 5)}});
    EXPECT_EQ(in.SetInputVideoSignal(missing), RC_GENERAL_FAILURE);
    CInputVideoInfo empty;
    // The record names input 1 and was accepted above; here it fails because this object holds no
    // inputs.
    EXPECT_EQ(empty.SetInputVideoSignal(ranged), RC_GENERAL_FAILURE);
    EXPECT_EQ(empty.SetInputVideoLogoCoordinate(Rec<SInputVideoLogoPackage>({{0, Head(17, 0)}})),
              RC_GENERAL_FAILURE);
}

// The records go one after another to the same input, and each step is judged against what the
// last one left in the EDID area. Reordering them would break the checks on bytes that are meant
// to stay.
TEST(VideoProcInputs, EdidRecords) {
    CInputVideoInfo in;
    in.SetVideoCount(1);
    std::string edid(256, '\0');
    // Neighbouring bytes differ, running from 255 down to 0, so a copy that starts at the wrong
    // offset is noticed.
    for (size_t i = 0; i < edid.size(); ++i) edid[i] = char(255 - i);
    // Timing mode 0: 60 Hz 1920 x 1080, 10 bits, option bits 2 and 8.
    EXPECT_EQ(in.SetInputVideoEDID(Rec<SInputVideoEDIDPackage>(
                  {{0, Head(17, 0)}, {6, Hex("70 17 80 07 38 04 05 01 00 00")}, {16, edid}})),
              RC_OK);
    // This pointer is read after each later record too. That works because the setter writes into
    // the existing part and the number of inputs does not change in between.
    const SInputVideoEDIDInfo* e = in.GetInputVideoEDIDInfo(0);
    EXPECT_EQ(e->rate, 6000);
    EXPECT_EQ(e->width, 1920);
    // Bytes 12 and 13 are 05 01, the option word 0x0105. Its low bits 01 mean 10 bits per color,
    // bit 2 is option 2, and bit 8 is the lowest bit of the second byte.
    EXPECT_EQ(e->bitDepth, 10u);
    EXPECT_TRUE(e->bOption2);
    EXPECT_FALSE(e->bOption3);
    EXPECT_EQ(e->optionBit8, 1u);
    EXPECT_EQ(e->timingMode, 0u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(e->edidData), 256), edid);

    // Bits 12 and 13 both set: custom timing; the area past its 28 bytes stays.
    EXPECT_EQ(in.SetInputVideoEDID(Rec<SInputVideoEDIDPackage>(
                  {{0, Head(17, 0)},
                   {12, Hex("02 38 00 00")},
                   {16, Hex("58 00 04 00 2C 00 05 00 01 00 94 00 24 00 98 08 65 04 A0 86 01 00")},
                   {38, std::string(234, '\x77')}})),
              RC_OK);
    // The option word is now 0x3802. Its low bits 10 give 12 bits of depth, and 0x3800 is bits 11,
    // 12 and 13. With bits 12 and 13 both set the mode is 1, whereas bit 13 alone, 0x2000, gives
    // mode 2 further down.
    EXPECT_EQ(e->timingMode, 1u);
    EXPECT_EQ(e->bitDepth, 12u);
    EXPECT_TRUE(e->bOptionBit11);
    // The timing is read out of the EDID area. The first 22 bytes hold four 16-bit values, two
    // single bytes for the polarities, four more 16-bit values and a 32-bit frequency. The numbers
    // agree with 1920 x 1080: 1920 + 88 + 44 + 148 is 2200 and 1080 + 4 + 5 + 36 is 1125. A0 86 01
    // 00 is 0x000186A0, or 100000.
    const SInputVideoCustomTiming t = e->CustomTiming();
    EXPECT_EQ(t.hFrontPorch, 88);
    EXPECT_EQ(t.vFrontPorch, 4);
    EXPECT_EQ(t.hSyncWidth, 44);
    EXPECT_EQ(t.vSyncWidth, 5);
    EXPECT_EQ(t.hSyncPol, 1u);
    EXPECT_EQ(t.vSyncPol, 0u);
    EXPECT_EQ(t.hBackPorch, 148);
    EXPECT_EQ(t.vBackPorch, 36);
    EXPECT_EQ(t.hTotal, 2200);
    EXPECT_EQ(t.vTotal, 1125);
    EXPECT_EQ(t.pixelFreq, 100000u);
    // The record carries 0x77 in the rest of its area, so a setter that copied all 256 bytes would
    // replace the descending bytes of the first record, of which the last 228 must remain.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(e->edidData) + 28, 228), edid.substr(28));

    // Mode 2 takes the whole area again.
    EXPECT_EQ(in.SetInputVideoEDID(Rec<SInputVideoEDIDPackage>(
                  {{0, Head(17, 0)}, {12, Hex("00 20 00 00")}, {16, std::string(256, 'e')}})),
              RC_OK);
    EXPECT_EQ(e->timingMode, 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(e->edidData), 256), std::string(256, 'e'));
    // Options 3, 4 and 5 each from their own bit.
    const struct {
        uint8_t flags;
        bool o3, o4, o5;
    } options[] = {
        {0x08, true, false, false}, {0x10, false, true, false}, {0x20, false, false, true}};
    // One bit is set at a time: 0x08, 0x10 and 0x20 are bits 3, 4 and 5. Because the same input is
    // used again, each round also shows that the option set by the round before is cleared.
    for (const auto& o : options) {
        SCOPED_TRACE(int(o.flags));
        SInputVideoEDIDPackage rec = Rec<SInputVideoEDIDPackage>({{0, Head(17, 0)}});
        rec.bytes[12] = o.flags;
        EXPECT_EQ(in.SetInputVideoEDID(rec), RC_OK);
        EXPECT_EQ(e->bOption3, o.o3);
        EXPECT_EQ(e->bOption4, o.o4);
        EXPECT_EQ(e->bOption5, o.o5);
        EXPECT_FALSE(e->bOption2);
    }
}

// Each kind of picture record fills its own part of an input. The multi-byte numbers are
// little-endian, and the odd values are chosen so that a wrong width, sign or offset changes the
// result.
TEST(VideoProcInputs, PictureRecords) {
    CInputVideoInfo in;
    in.SetVideoCount(2);
    // The compensation is a signed 16-bit number, so FF FF becomes -1 and not 65535, while 10 27
    // is 0x2710, or 10000. The other fields repeat in both rounds and must not be affected by it.
    const struct {
        const char* comp;
        int32_t stored;
    } comps[] = {{"FF FF", -1}, {"10 27", 10000}};
    for (const auto& c : comps) {
        EXPECT_EQ(in.SetInputVideoColor(
                      Rec<SInputVideoColorPackage>({{0, Head(16, 1)},
                                                    {6, Hex("10 27 02 64 19 10 27 88 13 01 00")},
                                                    {21, Hex("05 00 20 4E")},
                                                    {25, Hex(c.comp)},
                                                    {27, Hex("30 75")}})),
                  RC_OK);
        const SInputVideoColorInfo* col = in.GetInputVideoColorInfo(1);
        EXPECT_EQ(col->luminanceCompensation, c.stored);
        EXPECT_EQ(col->brightness, 10000);
        // Byte 8 is 2 here, which is not zero and still reads as off.
        EXPECT_FALSE(col->bColorTempOn);
        // 64 19 is 0x1964, or 6500. The three colors follow directly as 10 27, 88 13 and 01 00.
        EXPECT_EQ(col->colorTemperature, 6500);
        EXPECT_EQ(col->red, 10000u);
        EXPECT_EQ(col->green, 5000u);
        EXPECT_EQ(col->blue, 1u);
        EXPECT_EQ(col->hue, 5);
        EXPECT_EQ(col->saturation, 20000u);
        EXPECT_EQ(col->contrast, 30000u);
    }
    EXPECT_EQ(
        in.SetInputVideo14WayColor(Rec<SInputVideo14WayColorPackage>({{0, Head(16, 0)},
                                                                      {6, Hex("05 80 FF FF")},
                                                                      {16, Hex("01 00")},
                                                                      {94, Hex("0B 0C 0D 0E")}})),
        RC_OK);
    const SInputVideo14WayColorInfo* w = in.GetInputVideo14WayColorInfo(0);
    // Byte 6 holds 5, not 1, and still counts as on.
    EXPECT_TRUE(w->b14WayOn);
    EXPECT_EQ(w->threshold, 128u);
    EXPECT_EQ(w->gamma, 65535u);
    EXPECT_EQ(w->commonParams[0], 1);
    EXPECT_EQ(w->wayParams[11][0], 0x0C0B);  // entry 11 at 28 + 66
    EXPECT_EQ(w->wayParams[11][1], 0x0E0D);

    SInputVideoColorCurvePackage curve = Rec<SInputVideoColorCurvePackage>({{0, Head(16, 0)}});
    curve.bytes[6] = 1;
    curve.bytes[7] = 10;
    curve.bytes[12] = 3;
    // Each channel takes 84 bytes: a four-byte slot for the count, then 20 points of four bytes,
    // the first coordinate at offset 0 and the second at offset 2. Channel 0 has its count at byte
    // 12 and its points from byte 16.
    for (int i = 0; i < 20; ++i) {
        curve.bytes[16 + 4 * i] = uint8_t(i);
        curve.bytes[18 + 4 * i] = uint8_t(100 + i);
    }
    curve.bytes[12 + 84 * 3] = 7;
    // The second coordinate of the last point of channel 3 is at 16 + 252 + 76 + 2, which is byte
    // 346. Reaching it checks the channel step and the point step together.
    curve.bytes[16 + 84 * 3 + 4 * 19 + 2] = 0x42;
    EXPECT_EQ(in.SetInputVideoColorCurve(curve), RC_OK);
    const SInputVideoColorCurveInfo* cc = in.GetInputVideoColorCurveInfo(0);
    EXPECT_TRUE(cc->bCurveOn);
    EXPECT_EQ(cc->depth, 10);
    EXPECT_EQ(cc->channels[0].pointCount, 3u);
    // The count says 3 points, yet point 19 is filled as well: the setter takes all 20 whatever
    // the count is.
    EXPECT_EQ(cc->channels[0].points[19][0], 19);
    EXPECT_EQ(cc->channels[0].points[19][1], 119);
    EXPECT_EQ(cc->channels[3].pointCount, 7u);
    EXPECT_EQ(cc->channels[3].points[19][1], 0x42);

    EXPECT_EQ(in.SetInputVideo3DLUT(Rec<SInputVideo3DLUTPackage>(
                  {{0, Head(16, 0)}, {6, Hex("02 34 12 0A")}, {12, "lut-a"}, {140, "lut-b"}})),
              RC_OK);
    // This is kept as a number, so the 2 is not reduced to a plain on or off. The two names start
    // 128 bytes apart, at 12 and 140.
    EXPECT_EQ(in.GetInputVideo3DLUTInfo(0)->lutOn, 2);
    EXPECT_EQ(in.GetInputVideo3DLUTInfo(0)->strength, 0x1234);
    EXPECT_EQ(in.GetInputVideo3DLUTInfo(0)->bitWidth, 10);
    EXPECT_STREQ(in.GetInputVideo3DLUTInfo(0)->lutName1, "lut-a");
    EXPECT_STREQ(in.GetInputVideo3DLUTInfo(0)->lutName2, "lut-b");

    // The subtitle record clears its whole part, mark included; the logo's
    // record leaves the rest of its mark.
    const_cast<SInputVideoSubtitleInfo*>(in.GetInputVideoSubtitleInfo(0))->videoMark.cutID = 5;
    const_cast<SInputVideoLogoInfo*>(in.GetInputVideoLogoInfo(0))->videoMark.cutID = 5;
    const_cast<SInputVideoSubtitleInfo*>(in.GetInputVideoSubtitleInfo(0))
        ->videoMark.sourecTypeIndex = 2;

    EXPECT_EQ(
        in.SetInputVideoSubtitle(Rec<SInputVideoSubtitlePackage>({{0, Head(16, 0)},
                                                                  {6, Hex("01 0A 00 14 00")},
                                                                  {13, Hex("05")},
                                                                  {14, "SimSun"},
                                                                  {78, Hex("20 00 FF FF 03 00 01")},
                                                                  {94, "hello"}})),
        RC_OK);
    const SInputVideoSubtitleInfo* st = in.GetInputVideoSubtitleInfo(0);
    EXPECT_TRUE(st->bSubtitleShown);
    EXPECT_EQ(st->x, 10);
    EXPECT_EQ(st->y, 20);
    // Byte 13 is 5, or 101 in binary, so styles 0 and 2 are on and style 1 is off.
    EXPECT_TRUE(st->bStyle0);
    EXPECT_FALSE(st->bStyle1);
    EXPECT_TRUE(st->bStyle2);
    EXPECT_STREQ(st->fontName, "SimSun");
    // The font name has the 64 bytes from 14 to 77; three 16-bit values follow at 78, 80 and 82,
    // and the extra flag at 84.
    EXPECT_EQ(st->subtitleValue1, 0x20);
    EXPECT_EQ(st->subtitleValue2, 0xFFFF);
    EXPECT_EQ(st->subtitleValue3, 3);
    // The 5 and the 2 planted in the mark before the call are gone, which only a clear of the
    // whole part explains, since the record is addressed to the same input.
    EXPECT_EQ(st->videoMark.cutID, 0);
    EXPECT_EQ(st->videoMark.sourecTypeIndex, 0);
    EXPECT_EQ(st->videoMark.sourceIndex, 0);
    EXPECT_EQ(in.SetInputVideoLogoCoordinate(Rec<SInputVideoLogoPackage>({{0, Head(16, 0)}})),
              RC_OK);
    // The logo setter rewrites the address from the record but not the cut, so the planted 5 is
    // still here.
    EXPECT_EQ(in.GetInputVideoLogoInfo(0)->videoMark.cutID, 5);
    EXPECT_TRUE(st->bSubtitleExtra);
    EXPECT_STREQ(st->text, "hello");

    EXPECT_EQ(in.SetInputVideoLogoCoordinate(Rec<SInputVideoLogoPackage>(
                  {{0, Head(16, 1)}, {6, Hex("01")}, {12, Hex("05 00 06 00")}})),
              RC_OK);
    EXPECT_TRUE(in.GetInputVideoLogoInfo(1)->bLogoShown);
    EXPECT_EQ(in.GetInputVideoLogoInfo(1)->x, 5);
    EXPECT_EQ(in.GetInputVideoLogoInfo(1)->y, 6);
    EXPECT_EQ(in.SetInputVideBalanced(
                  Rec<SInputVideoBalancePackage>({{0, Head(16, 1)}, {6, Hex("01 02 FF")}})),
              RC_OK);
    EXPECT_EQ(in.GetInputVideoBalancedInfo(1)->balanceValue1, 1u);
    EXPECT_EQ(in.GetInputVideoBalancedInfo(1)->balanceValue2, 2u);
    EXPECT_EQ(in.GetInputVideoBalancedInfo(1)->balanceValue3, 255u);
    EXPECT_EQ(in.SetInputVideoClip(Rec<SInputVideoClipPackage>(
                  {{0, Head(16, 1)}, {6, Hex("01 0A 00 0B 00 00 04 00 02")}})),
              RC_OK);
    EXPECT_TRUE(in.GetInputVideoClipInfo(1)->bClipOn);
    // After the on byte at 6 come the two position words at 7 and 9 and then the size: 00 04 is
    // 0x0400, or 1024, and 00 02 is 0x0200, or 512.
    EXPECT_EQ(in.GetInputVideoClipInfo(1)->width, 1024);
    EXPECT_EQ(in.GetInputVideoClipInfo(1)->height, 512);
}

// A net port gets its data from two records: the basic one creates it and the control one adds the
// area. The basic records therefore go first, and ports can be looked up by position or by
// absolute index.
TEST(VideoProcPorts, NetPortRecords) {
    COutputNetPortInfo ports;
    std::vector<SNetPortBasicInfoPackage> basic(8);
    for (int i = 0; i < 8; ++i)
        basic[size_t(i)] = Rec<SNetPortBasicInfoPackage>({{0, Hex("07 00 82 01")},
                                                          {4, std::string(1, char(i))},
                                                          {5, std::string(1, char(16 + i))},
                                                          {9, Hex("09 05")}});
    ASSERT_EQ(ports.SetNetPortBasicInfo(basic.data(), 8), RC_OK);
    // There are six control records for eight ports on purpose, so that ports 6 and 7 show what a
    // port without one looks like.
    std::vector<SNetPortControlAreaPackage> areas(6);
    for (int i = 0; i < 6; ++i)
        areas[size_t(i)] = Rec<SNetPortControlAreaPackage>({{0, Hex("07 00 82 01")},
                                                            {5, std::string(1, char(16 + i))},
                                                            {7, Hex("00 01 00 00")},
                                                            {19, Hex("38 04 00 00")}});
    ASSERT_EQ(ports.SetNetPortControlArea(areas.data(), 6), RC_OK);
    const SNetPortInfo* p = ports.GetNetPortInfo(5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->slotNum, 7);
    EXPECT_EQ(p->boardType, 130);
    EXPECT_EQ(p->boardIndex, 1);
    EXPECT_EQ(p->portNum, 5);
    // The absolute index comes from byte 5, filled as 16 + i, so port 5 is 21. It differs from the
    // port number in byte 4, which keeps the two lookups apart.
    EXPECT_EQ(p->absPortIndex, 21);
    EXPECT_EQ(p->value9, 9);
    // Byte 10 is 5, or 101 in binary: the receive flag is bit 0, flag 1 is the clear bit 1 and
    // flag 2 is bit 2.
    EXPECT_EQ(p->bCnntRcv, 1);
    EXPECT_EQ(p->flag1, 0);
    EXPECT_EQ(p->flag2, 1);
    EXPECT_EQ(p->ctrlAbsPortIndex, 21);
    // Positions and sizes are 32-bit numbers here: 00 01 00 00 is 256 and 38 04 00 00 is 1080.
    EXPECT_EQ(p->x, 256);
    EXPECT_EQ(p->height, 1080);
    EXPECT_EQ(ports.GetNetPortInfo(6)->x, 0);  // the control records ended before it
    // Both lookups return the same stored object, not two equal copies: absolute index 18 is 16 +
    // 2, so port 2.
    EXPECT_EQ(ports.GetNetPortInfoByabsIndex(18), ports.GetNetPortInfo(2));
    EXPECT_EQ(ports.GetNetPortInfoByabsIndex(99), nullptr);

    // The same count again keeps the control areas; another count rebuilds.
    ASSERT_EQ(ports.SetNetPortBasicInfo(basic.data(), 8), RC_OK);
    EXPECT_EQ(ports.GetNetPortInfo(5)->x, 256);
    ASSERT_EQ(ports.SetNetPortBasicInfo(basic.data(), 4), RC_OK);
    EXPECT_EQ(ports.GetNetPortCount(), 4);
    EXPECT_TRUE(ports.IsExistNetPortMap(3));
    EXPECT_FALSE(ports.IsExistNetPortMap(4));
    // Port 3 had an x of 256 before the count went from 8 to 4. The basic records carry no area,
    // so after the rebuild it is zero until control records arrive again.
    EXPECT_EQ(ports.GetNetPortInfo(3)->x, 0);
    EXPECT_EQ(ports.GetNetPortInfo(3)->height, 0);
    EXPECT_EQ(ports.SetNetPortBasicInfo(nullptr, 4), RC_BAD_ARGUMENT);

    SRect r;
    r.left = 10;
    r.top = 20;
    r.right = 110;
    r.bottom = 70;
    ports.SetNetPortControlAreaByPortIndex(21, r);  // no port holds it now
    // Gives the four remaining ports their areas back, so port 2 has an x of 256 when the
    // rectangle is applied and the 10 below must come from that rectangle.
    ports.SetNetPortControlArea(areas.data(), 4);
    ports.SetNetPortControlAreaByPortIndex(18, r);
    EXPECT_EQ(ports.GetNetPortInfo(2)->x, 10);
    // The rectangle holds edges while the port holds a size: 110 - 10 is 100 wide and 70 - 20 is
    // 50 high.
    EXPECT_EQ(ports.GetNetPortInfo(2)->width, 100);
    EXPECT_EQ(ports.GetNetPortInfo(2)->height, 50);
}

// A fibre port has to exist before a video loop can be attached to it, so the status records go in
// first. The loop is then expected to survive a status refresh of the same size.
TEST(VideoProcPorts, FibrePortsAndVideoLoops) {
    COutputNetPortInfo ports;
    std::vector<SFiberPortStatusPackage> fibres(256);
    for (int i = 0; i < 256; ++i)
        fibres[size_t(i)] = Rec<SFiberPortStatusPackage>(
            {{0, Hex("02 00 80 00")}, {4, std::string(1, char(i))}, {7, Hex("81 0A 00 11")}});
    EXPECT_EQ(ports.SetFiberPortInfo(fibres.data(), 256), RC_GENERAL_FAILURE);
    // The refused list of 256 leaves nothing behind, not even the ports that would have fitted.
    EXPECT_EQ(ports.GetFiberPortCount(), 0);
    ASSERT_EQ(ports.SetFiberPortInfo(fibres.data(), 2), RC_OK);
    EXPECT_EQ(ports.GetFiberPortInfo(1)->absFiberIndex, 1);
    EXPECT_EQ(ports.GetFiberPortInfo(1)->values[0], 129);
    // Byte 10 is 0x11, which sets bits 0 and 4 and so flag 0 and flag 4. The value 129 is 0x81
    // read unsigned.
    EXPECT_EQ(ports.GetFiberPortInfo(1)->flag0, 1);
    EXPECT_EQ(ports.GetFiberPortInfo(1)->flag4, 1);
    EXPECT_EQ(ports.GetNetFiberInfoByabsIndex(1), ports.GetFiberPortInfo(1));

    SFiberOutputVideoInfoPackage src[2];
    src[0] = Rec<SFiberOutputVideoInfoPackage>({{0, Hex("03 00 10 00 11 02")}});
    src[1] = Rec<SFiberOutputVideoInfoPackage>({{0, Hex("04 00 10 01 21 00")}});
    const auto head = Rec<SFiberVideoLoopInfoPackage>({{0, Hex("02 00 80 00 01 01 02")}});
    // The last byte of the head announces two sources. Passing a count of 1 contradicts it and is
    // refused, though the head and the sources are otherwise usable.
    EXPECT_EQ(ports.SetFiberVideoLoop(head, src, 1), 1u);  // not the head's count
    EXPECT_EQ(ports.SetFiberVideoLoop(
                  Rec<SFiberVideoLoopInfoPackage>({{0, Hex("02 00 80 00 05 01 02")}}), src, 2),
              1u);  // no such fibre
    // A missing source list has its own code, unlike the plain 1 for a wrong count or an unknown
    // fibre.
    EXPECT_EQ(ports.SetFiberVideoLoop(head, nullptr, 2), RC_BAD_ARGUMENT);
    ASSERT_EQ(ports.SetFiberVideoLoop(head, src, 2), RC_OK);
    const SFiberPortInfo* f = ports.GetFiberPortInfo(1);
    EXPECT_EQ(f->bVideoLoop, 1);
    EXPECT_EQ(f->videoLoopCount, 2);
    ASSERT_EQ(f->videoLoopSources.size(), 2u);
    EXPECT_EQ(f->videoLoopSources[1].slotNum, 4);
    EXPECT_EQ(f->videoLoopSources[1].boardIndex, 1);
    // The source bytes are slot 04 00, board type 10, board index 01, source type 21 and source
    // index 00, in the same order as the head of an input record.
    EXPECT_EQ(f->videoLoopSources[1].sourceType, 0x21);
    EXPECT_EQ(f->videoLoopSources[0].sourceIndex, 2);
    // A status refresh with the same count updates in place: the loop stays.
    ASSERT_EQ(ports.SetFiberPortInfo(fibres.data(), 2), RC_OK);
    EXPECT_EQ(ports.GetFiberPortInfo(1)->videoLoopCount, 2);
    EXPECT_EQ(ports.GetFiberPortInfo(1)->videoLoopSources.size(), 2u);

    // A fibre count record makes zeroed ports for fibre board types only.
    SFeedstageCountPackage count;
    count.head[0] = 129;
    // The entries are left empty. The ports are made from the head's count alone, in contrast to
    // the input videos, which refuse a count without entries.
    count.head[1] = 5;
    EXPECT_EQ(ports.CreateFiberPortInfoObject(count), RC_GENERAL_FAILURE);
    count.head[0] = 134;
    EXPECT_EQ(ports.CreateFiberPortInfoObject(count), RC_OK);
    EXPECT_EQ(ports.GetFiberPortCount(), 5);
    // The count went from 2 to 5, so the ports are new and the 129 from the status record is gone.
    EXPECT_EQ(ports.GetFiberPortInfo(1)->values[0], 0);
}

TEST(VideoProcPorts, DemoBoards) {
    COutputNetPortInfo fibre;
    fibre.SimulativeInfo_InitializeFibertPort(Mark(enBoardClassOutput, 128, 8, 1), 4, 3);
    ASSERT_EQ(fibre.GetFiberPortCount(), 4);
    // Demo indexes run on from board to board: class index times ports per board, plus position.
    // With class index 1 and 4 fibres they are 4 to 7; the net ports below start at 1 x 3.
    EXPECT_EQ(fibre.GetFiberPortInfo(0)->absFiberIndex, 4);
    EXPECT_EQ(fibre.GetFiberPortInfo(3)->absFiberIndex, 7);
    EXPECT_EQ(fibre.GetFiberPortInfo(0)->flag0, 1);
    EXPECT_EQ(fibre.GetFiberPortInfo(1)->flag0, 0);
    EXPECT_EQ(fibre.GetFiberPortInfo(2)->values[1], 10);
    ASSERT_EQ(fibre.GetNetPortCount(), 3);
    const int areas[3][4] = {{0, 540, 768, 0}, {768, 540, 0, 0}, {1536, 540, -768, 0}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const SNetPortInfo* p = fibre.GetNetPortInfo(k);
        EXPECT_EQ(p->x, areas[k][0]);
        EXPECT_EQ(p->y, areas[k][1]);
        EXPECT_EQ(p->width, areas[k][2]);
        EXPECT_EQ(p->height, areas[k][3]);
        EXPECT_EQ(p->absPortIndex, 3 + k);
        EXPECT_EQ(p->ctrlAbsPortIndex, 3 + k);
        EXPECT_EQ(p->slotNum, 8);
        // Only the first demo port is marked as connected, as with flag 0 of the fibres above.
        EXPECT_EQ(p->bCnntRcv, k == 0 ? 1 : 0);
    }
    // A demo area setting for port 4.
    int32_t area[5] = {4, 11, 12, 13, 14};
    fibre.SetSimulativeInfo(0xB30, reinterpret_cast<const char*>(area));
    EXPECT_EQ(fibre.GetNetPortInfo(1)->x, 11);
    EXPECT_EQ(fibre.GetNetPortInfo(1)->height, 14);
    // The changed x makes the next call telling: under code 0xB31 the same block is not taken, and
    // x stays 11.
    area[1] = 99;
    fibre.SetSimulativeInfo(0xB31, reinterpret_cast<const char*>(area));
    EXPECT_EQ(fibre.GetNetPortInfo(1)->x, 11);

    COutputNetPortInfo net;
    net.SimulativeInfo_Initialize(Mark(enBoardClassOutput, 130, 9, 2), 8);
    EXPECT_EQ(net.GetNetPortCount(), 8);
    EXPECT_EQ(net.GetFiberPortCount(), 0);
    // Class index 2 with 8 ports per board starts at 16, so the last port is 23.
    EXPECT_EQ(net.GetNetPortInfo(7)->absPortIndex, 23);
    EXPECT_EQ(net.GetNetPortInfo(7)->x, 0);
    // Class index 4 is past the rows that get demo areas.
    COutputNetPortInfo far;
    far.SimulativeInfo_InitializeFibertPort(Mark(enBoardClassOutput, 128, 8, 4), 1, 2);
    EXPECT_EQ(far.GetNetPortInfo(1)->x, 0);
}

// Output videos follow the same rule as inputs, same count keeps and other count rebuilds, with
// one addition: the type of the first entry can remove them all. The steps share one object and
// build on each other.
TEST(VideoProcOutputs, OutputVideos) {
    COutputVideoInfo out;
    const SBoardMark board = Mark(enBoardClassOutput, 161, 6);
    ASSERT_EQ(out.CreateFeedstageObject(board, Sources(161, {{161, 0}, {161, 1}})), RC_OK);
    ASSERT_EQ(out.GetOutputVideoCount(), 2);
    EXPECT_EQ(out.GetOutputVideoProtocolIndex(1)->sourceType, 161);
    EXPECT_EQ(out.GetOutputVideoProtocolIndex(1)->sourceIndex, 1);
    EXPECT_EQ(out.GetOutputVideoProtocolIndex(1)->slotNum, 6);
    EXPECT_EQ(out.GetOutputFeedstageTypeBySourceIndex(0), 161u);
    // A missing position gives -1 as an unsigned number, while the input lookup gives a signed -1.
    EXPECT_EQ(out.GetOutputFeedstageTypeBySourceIndex(2), 0xFFFFFFFFu);

    EXPECT_EQ(out.SetOutputVideoName(
                  At(Rec<SOutputVideoNamePackage>({{0, Hex("06 00 A1 00 A1 01")}, {8, "OUT-B"}}))),
              RC_OK);
    EXPECT_STREQ(out.GetOutputVideoNameInfo(1)->name, "OUT-B");
    ASSERT_EQ(out.CreateFeedstageObject(board, Sources(161, {{161, 0}, {161, 1}})), RC_OK);
    EXPECT_STREQ(out.GetOutputVideoNameInfo(1)->name, "OUT-B");
    // An output that does not exist gives a code of its own for the name; the signal setter
    // further down answers the same case with the general failure.
    EXPECT_EQ(
        out.SetOutputVideoName(At(Rec<SOutputVideoNamePackage>({{0, Hex("06 00 A1 00 A1 05")}}))),
        0xE0830254u);

    // Byte 7 of 1 sets the second flag; 2 leaves it.
    EXPECT_EQ(out.SetOutputVideoSignal(
                  At(Rec<SOutputVideoSignalPackage>({{0, Hex("06 00 A1 00 A1 00 01 01")}}))),
              RC_OK);
    EXPECT_EQ(out.GetOutputVideoSignalInfo(0)->bSignal2, 1);
    EXPECT_EQ(out.SetOutputVideoSignal(
                  At(Rec<SOutputVideoSignalPackage>({{0, Hex("07 00 A1 00 A1 00 00 02")}}))),
              RC_OK);
    // The second flag is still 1 from the record before, because the 2 in byte 7 does not touch
    // it. The first flag follows byte 6 each time and has gone back to 0.
    EXPECT_EQ(out.GetOutputVideoSignalInfo(0)->bSignal2, 1);
    EXPECT_EQ(out.GetOutputVideoSignalInfo(0)->bSignal, 0);
    // The mark is taken over from the record. The board sits in slot 6, but the record says 7 and
    // that is what remains.
    EXPECT_EQ(out.GetOutputVideoSignalInfo(0)->mark.slotNum, 7);
    EXPECT_EQ(out.SetOutputVideoSignal(
                  At(Rec<SOutputVideoSignalPackage>({{0, Hex("06 00 A1 00 A1 04 01 01")}}))),
              RC_GENERAL_FAILURE);

    // A first entry of type 130 removes every output video.
    ASSERT_EQ(out.CreateFeedstageObject(board, Sources(161, {{130, 0}, {161, 1}})), RC_OK);
    // The count is again 2, which would normally keep the videos, but the type of the first entry
    // is looked at and decides.
    EXPECT_EQ(out.GetOutputVideoCount(), 0);
    EXPECT_EQ(out.SetOutputVideoSignal(
                  At(Rec<SOutputVideoSignalPackage>({{0, Hex("06 00 A1 00 A1 00")}}))),
              RC_GENERAL_FAILURE);
    EXPECT_EQ(out.CreateFeedstageObject(board, Sources(161, {})), 0xE0830248u);

    out.SimulativeInfo_Initialize(board, 160, 3);
    EXPECT_EQ(out.GetOutputVideoCount(), 3);
    EXPECT_EQ(out.GetOutputVideoSignalInfo(2)->mark.sourceIndex, 2);
    EXPECT_EQ(out.GetOutputVideoSignalInfo(2)->bSignal, 1);
    EXPECT_EQ(out.GetOutputVideoNameInfo(2)->name[0], 0);
    // Four unused bytes, the output index in byte 4, then the name from byte 8 with room for 64
    // bytes. The buffer starts zeroed, which ends the copied name.
    char rename[72] = {};
    rename[4] = 2;
    std::memcpy(rename + 8, "Stage", 5);
    out.SetSimulativeInfo(0xB01, rename);
    EXPECT_STREQ(out.GetOutputVideoNameInfo(2)->name, "Stage");
}

// One board takes chips, error rates and network records here. They are stored separately, and the
// clear at the end shows which of them go and which stay.
TEST(VideoProcBoards, ChipsErrorRatesAndNetworkState) {
    CBoardInfo board(Mark(enBoardClassInput, 45));
    std::vector<SSChipInfoPackage> chips(3);
    const uint8_t types[3] = {1, 2, 5};
    for (int i = 0; i < 3; ++i) {
        chips[size_t(i)].bytes[0] = types[i];
        chips[size_t(i)].bytes[1] = uint8_t(i);
        chips[size_t(i)].bytes[2] = 0x02;
        chips[size_t(i)].bytes[4] = uint8_t(40 + i);
    }
    EXPECT_EQ(board.SetChipInfo(nullptr, 3), RC_BAD_ARGUMENT);
    ASSERT_EQ(board.SetChipInfo(chips.data(), 3), RC_OK);
    // An empty list is an error and not a way to remove the chips: the three stored before are
    // still counted on the next line.
    EXPECT_EQ(board.SetChipInfo(chips.data(), 0), RC_BAD_ARGUMENT);
    ASSERT_EQ(board.GetChipCount(), 3);
    // Chip type 5 is stored as 0, while type 2 of the chip before it is kept.
    EXPECT_EQ(board.GetChipInfo(2)->chipType, 0);
    EXPECT_EQ(board.GetChipInfo(1)->chipType, 2);
    EXPECT_EQ(board.GetChipInfo(2)->temperature, 42);
    // The state byte is 0x02, so bit 1 is set and bit 0 is clear.
    EXPECT_TRUE(board.GetChipInfo(2)->bState1);
    EXPECT_FALSE(board.GetChipInfo(2)->bState0);
    EXPECT_EQ(board.GetChipInfo(3), nullptr);
    EXPECT_EQ(board.GetChipInfo(-1), nullptr);

    board.SetBoardSerdesCount(Rec<SBoardErrorRateBoardInfoHeader>({{23, Hex("07")}}));
    std::vector<SBoardErrorRateInfoPackage> links(3);
    links[1] =
        Rec<SBoardErrorRateInfoPackage>({{0, Hex("01 78 56 34 12 01 04 03 02 01 0A 00 0B 00")}});
    ASSERT_EQ(board.SetBoardErrorRateInfo(links.data(), 3), RC_OK);
    EXPECT_EQ(board.GetSerdesCount(), 3);
    // The board header's count from byte 23 and the number of stored records are kept apart, 7 and
    // 3 here, and neither corrects the other.
    EXPECT_EQ(board.GetSerdesCountFromHeader(), 7);
    // The index is the position in the list: records 0 and 2 were left blank and still get 0 and
    // 2.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(board.GetBoardErrorRateInfo(i)->serdesIndex, i);
    const SBoardErrorRateInfo* e = board.GetBoardErrorRateInfo(1);
    EXPECT_TRUE(e->bFlagA);
    // Each record is a flag and a 32-bit number, twice, then two 16-bit numbers, all
    // little-endian: 78 56 34 12 is 0x12345678 and 04 03 02 01 is 0x01020304.
    EXPECT_EQ(e->valueA, 0x12345678u);
    EXPECT_TRUE(e->bFlagB);
    EXPECT_EQ(e->valueB, 0x01020304u);
    EXPECT_EQ(e->valueC, 10);
    EXPECT_EQ(e->valueD, 11);

    // IPv4 streams: 4 address bytes per link; a count of 3 stores two links.
    SBoardNetworkCommunicationPackage net = Rec<SBoardNetworkCommunicationPackage>({
        {2, Hex("03 00")},
        {6, Hex("01 00 01 C0 A8 01 0A")},
        {27, Hex("01 02 03 04 00 10 00 20 30 05 06 07 03 1D 03 01 02 03 04 03")},
        {47, Hex("EF 00 00 01")},
        {63, Hex("88 13")},
        {67, Hex("EF 00 00 02")},
        {83, Hex("89 13")},
    });
    ASSERT_EQ(board.SetBoardNetworkCommunicationInfo(net), RC_OK);
    SBoardNetworkCommunicationInfo n = board.GetBoardNetworkCommunicationInfo();
    EXPECT_TRUE(n.bValid);
    EXPECT_TRUE(n.bRj45Connected);
    EXPECT_FALSE(n.bRj45IPv6);
    EXPECT_EQ(n.rj45Address[0], 0xC0);
    EXPECT_EQ(n.rj45Address[3], 0x0A);
    EXPECT_EQ(n.swVersion[2], 3);
    // The build number is a 16-bit value in bytes 30 and 31, behind three single version bytes, so
    // 04 00 is 4.
    EXPECT_EQ(n.swVersionBuild, 4);
    EXPECT_EQ(n.pcbVersion[0], 0x10);
    EXPECT_EQ(n.pcbVersion[3], 0x30);
    EXPECT_EQ(n.fpgaVersion[2], 7);
    EXPECT_TRUE(n.bSfp1Link);
    EXPECT_TRUE(n.bSfp2Link);
    EXPECT_FALSE(n.bSfpIPv6);
    // Byte 40 is 0x1D, or 11101 in binary. Read from bit 0 upwards it gives the five flags checked
    // here in this order, and the clear bit 1 is the video flag of the first link.
    EXPECT_TRUE(n.bSfp2InUse);
    EXPECT_FALSE(n.bSfp1Video);
    EXPECT_TRUE(n.bSfp1Audio);
    EXPECT_TRUE(n.bSfp2Video);
    EXPECT_TRUE(n.bSfp2Audio);
    EXPECT_TRUE(n.bPtpConnected);
    EXPECT_TRUE(n.bPtpSynced);
    EXPECT_EQ(n.ptpTime, 0x04030201u);
    EXPECT_EQ(n.sfp1VideoAddress[3], 1);
    // The stream blocks are 20 bytes apart, at 47 and 67, and each has 16 bytes of room for the
    // address before its port. 88 13 at byte 63 is 0x1388, or 5000.
    EXPECT_EQ(n.sfp1VideoPort, 5000);
    EXPECT_EQ(n.sfp2VideoAddress[3], 2);
    EXPECT_EQ(n.sfp2VideoPort, 5001);
    // A later IPv4 record leaves bytes 4 to 15 of an address as they were.
    net.bytes[39] = 0x80;
    // With a count of 1 only the first link is written, which is why the second one still shows
    // its old address afterwards.
    net.bytes[46] = 1;
    std::memset(net.bytes + 47, 0xAB, 16);
    board.SetBoardNetworkCommunicationInfo(net);
    // The variable is a copy, so it has to be fetched again after each record to see the change.
    n = board.GetBoardNetworkCommunicationInfo();
    EXPECT_TRUE(n.bSfpIPv6);
    EXPECT_EQ(n.sfp1VideoAddress[15], 0xAB);
    EXPECT_EQ(n.sfp2VideoAddress[3], 2);
    // Back to IPv4 with one link: four bytes of link 0 only.
    net.bytes[39] = 0x00;
    std::memcpy(net.bytes + 47, Hex("EF 00 00 03").data(), 4);
    // Both fills are bait: 0xCD lies in the twelve bytes an IPv4 address does not use, and 0x77 in
    // the block of the second link, which the count of 1 leaves out. Neither may show up in the
    // stored data.
    std::memset(net.bytes + 51, 0xCD, 12);
    std::memset(net.bytes + 67, 0x77, 20);
    board.SetBoardNetworkCommunicationInfo(net);
    n = board.GetBoardNetworkCommunicationInfo();
    EXPECT_EQ(n.sfp1VideoAddress[3], 3);
    // These bytes still hold 0xAB from the IPv6 record, so whoever reads an IPv4 address must look
    // at its first four bytes only.
    EXPECT_EQ(n.sfp1VideoAddress[4], 0xAB);
    EXPECT_EQ(n.sfp1VideoAddress[15], 0xAB);
    EXPECT_EQ(n.sfp2VideoAddress[0], 0xEF);
    EXPECT_EQ(n.sfp2VideoPort, 5001);

    // Clearing drops the chips and keeps the error rates.
    board.ClearBoardInfo();
    EXPECT_EQ(board.GetChipCount(), 0);
    EXPECT_EQ(board.GetSerdesCount(), 3);
    EXPECT_TRUE(board.GetBoardNetworkCommunicationInfo().bValid);
}

// The board's class and type together decide which content a count record goes to. A board that
// has no place for the entries accepts the record and stays empty.
TEST(VideoProcBoards, ContentByClassAndType) {
    const struct {
        enumBoardClass boardClass;
        uint32_t type;
        int videos;
        int fibres;
    } cases[] = {
        {enBoardClassInput, 16, 2, 0},   {enBoardClassOutput, 161, 2, 0},
        {enBoardClassOutput, 134, 0, 2}, {enBoardClassOutput, 129, 0, 0},
        {enBoardClass1, 16, 0, 0},       {enBoardClassOutput, 140, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CBoardInfo board(Mark(c.boardClass, c.type));
        // Output rows use 161 as the source type because a first entry of type 130 would remove
        // the output videos and give a count of 0 for another reason.
        const uint8_t entry = c.boardClass == enBoardClassOutput ? 161 : 16;
        EXPECT_EQ(board.CreateFeedstageObject(Sources(uint8_t(c.type), {{entry, 0}, {entry, 1}})),
                  RC_OK);
        EXPECT_EQ(board.GetBoardVideoCount(), c.videos);
        EXPECT_EQ(board.GetOutputBoardFiberPortCount(), c.fibres);
    }
    CBoardInfo input(Mark(enBoardClassInput, 16));
    input.CreateFeedstageObject(Sources(16, {{16, 0}}));
    EXPECT_EQ(input.SetInputVideoSignal(
                  Rec<SInputVideoSignalPackage>({{0, Head(16, 0)}, {6, Hex("01")}})),
              RC_OK);
    EXPECT_TRUE(input.GetInputVideoInfo()->GetInputVideoSignalInfo(0)->bSignal);
    // Adds a demo ARM version first; without it the zero after the clear would prove nothing.
    input.GetVersionInfo()->Simulative_Init(enVersionARM);
    input.ClearBoardInfo();
    // For an input board the clear removes the videos as well, whereas the fibre ports of an
    // output board stay, as the last test shows.
    EXPECT_EQ(input.GetBoardVideoCount(), 0);
    EXPECT_EQ(input.GetVersionInfo()->GetARMVersionCount(), 0);
}

// Version records are sorted by their first byte, 1 to the FPGA list and 2 to the ARM list, each
// list keeping the order of arrival. The field names carry the byte offset within the record.
TEST(VideoProcVersions, RecordsAndStatusFlags) {
    CProgramVersionInfo v;
    std::vector<SProgramVersionPackage> r(4);
    // The first record fills every field with a value of its own. The shorter ones set the kind,
    // item 1 and the status byte, and leave the rest as the record starts out.
    const char* records[4] = {
        "01 07 0F 03 34 12 06 07 08 45 23 11 22 33 44 0F 01 02 03 04 CD AB",
        "03 00 0F",  // neither FPGA nor ARM: skipped
        "02 01 08",
        "01 02 00",
    };
    for (int i = 0; i < 4; ++i) {
        const std::string b = Hex(records[i]);
        std::memcpy(r[size_t(i)].bytes, b.data(), b.size());
    }
    ASSERT_EQ(v.SetVersionInfo(r.data(), 4), RC_OK);
    ASSERT_EQ(v.GetFPGAVersionCount(), 2);
    ASSERT_EQ(v.GetARMVersionCount(), 1);
    const SVersionInfo* f = v.GetFPGAVersionInfo(0);
    EXPECT_EQ(f->item1, 7u);
    EXPECT_TRUE(f->bStatus0 && f->bStatus1 && f->bStatus2 && f->bStatus3);
    EXPECT_EQ(f->item3, 3u);
    // 34 12 at bytes 4 and 5 is 0x1234, low byte first; the 32-bit numbers at 11 and 16 are read
    // the same way.
    EXPECT_EQ(f->word4, 0x1234);
    EXPECT_EQ(f->programKind, 1u);
    EXPECT_EQ(f->item6, 6u);
    EXPECT_EQ(f->item7, 7u);
    EXPECT_EQ(f->item8, 8u);
    EXPECT_EQ(f->word9, 0x2345);
    EXPECT_EQ(f->dword11, 0x44332211u);
    EXPECT_EQ(f->item15, 15u);
    EXPECT_EQ(f->dword16, 0x04030201u);
    EXPECT_EQ(f->word20, 0xABCD);
    // The index counts within the FPGA list and not the records: this is the fourth record, second
    // of its kind.
    EXPECT_EQ(v.GetFPGAVersionInfo(1)->item1, 2u);
    const SVersionInfo* a = v.GetARMVersionInfo(0);
    EXPECT_EQ(a->programKind, 2u);
    EXPECT_TRUE(a->bStatus3);
    // Status byte 0x08 sets bit 3 alone, while 0x0F in the first record set all four.
    EXPECT_FALSE(a->bStatus0 || a->bStatus1 || a->bStatus2);
    EXPECT_EQ(v.GetARMVersionInfo(1), nullptr);
    EXPECT_EQ(v.GetARMVersionInfo(-1), nullptr);

    EXPECT_EQ(v.ClearARMVersionInfoObject(), 0);
    // The result tells whether there was something to remove: 0 the first time, 1 when the list is
    // already empty.
    EXPECT_EQ(v.ClearARMVersionInfoObject(), 1);
    // A count of 0 is accepted here and empties the list, unlike the chip and error-rate setters,
    // which refuse it.
    ASSERT_EQ(v.SetVersionInfo(r.data(), 0), RC_OK);
    EXPECT_EQ(v.GetFPGAVersionCount(), 0);
    v.Simulative_Init(enVersionFPGA);
    v.Simulative_Init(enVersionARM);
    v.Simulative_Init(VersionType(2));
    // The call with kind 2 adds nothing, so each list holds just its own demo entry.
    ASSERT_EQ(v.GetFPGAVersionCount(), 1);
    EXPECT_EQ(v.GetFPGAVersionInfo(0)->word20, 10240);
    EXPECT_EQ(v.GetARMVersionInfo(0)->word9, 16);
    EXPECT_EQ(v.GetARMVersionInfo(0)->word20, 1024);
    EXPECT_EQ(v.GetARMVersionInfo(0)->item6, 1u);
}

// The header counts come from their own bytes; a refused error-rate list
// keeps the stored one; each output board type goes to its content.
TEST(VideoProcBoards, HeaderCountsRefusedListsAndOutputTypes) {
    CBoardInfo board(Mark(enBoardClassOutput, 134));
    EXPECT_EQ(board.GetChipCountFromHeader(), 0);
    EXPECT_EQ(board.GetSerdesCountFromHeader(), 0);
    // The chip count is byte 6. Its neighbours hold 09 and 0B, so a read one byte off would give 9
    // or 11 instead of 5.
    EXPECT_EQ(board.SetBoardBasicInfo(Rec<SBoardBasicInfoPackage>(
                  {{0, Hex("20 00 03 00 09 09")}, {6, Hex("05")}, {7, Hex("0B")}})),
              RC_OK);
    EXPECT_EQ(board.GetChipCountFromHeader(), 5);
    EXPECT_EQ(board.SetBoardSerdesCount(
                  Rec<SBoardErrorRateBoardInfoHeader>({{0, Hex("03 00")}, {22, Hex("0C 04")}})),
              RC_OK);
    // Byte 23 holds the 4; the 0C just before it would give 12.
    EXPECT_EQ(board.GetSerdesCountFromHeader(), 4);

    // The temperature is a little-endian 16-bit reading.
    SSChipInfoPackage chip = Rec<SSChipInfoPackage>({{0, Hex("01 07 03 FF 34 12 FF")}});
    ASSERT_EQ(board.SetChipInfo(&chip, 1), RC_OK);
    // The reading lies in bytes 4 and 5 between two 0xFF bytes, so a shifted or wider read would
    // not give 0x1234.
    EXPECT_EQ(board.GetChipInfo(0)->temperature, 0x1234);
    EXPECT_EQ(board.GetChipInfo(0)->chipIndex, 7);
    EXPECT_TRUE(board.GetChipInfo(0)->bState0);
    EXPECT_TRUE(board.GetChipInfo(0)->bState1);

    std::vector<SBoardErrorRateInfoPackage> links(2);
    ASSERT_EQ(board.SetBoardErrorRateInfo(links.data(), 2), RC_OK);
    EXPECT_EQ(board.SetBoardErrorRateInfo(nullptr, 2), RC_BAD_ARGUMENT);
    EXPECT_EQ(board.SetBoardErrorRateInfo(links.data(), 0), RC_BAD_ARGUMENT);
    EXPECT_EQ(board.SetBoardErrorRateInfo(links.data(), -1), RC_BAD_ARGUMENT);
    // All three refused calls, with no list, a zero count and a negative count, leave the two
    // stored records in place.
    EXPECT_EQ(board.GetSerdesCount(), 2);
    EXPECT_EQ(board.GetBoardErrorRateInfo(2), nullptr);
    EXPECT_EQ(board.GetBoardErrorRateInfo(-1), nullptr);

    // Clearing keeps the ports and both header counts.
    ASSERT_EQ(board.CreateFeedstageObject(Sources(134, {{1, 0}, {1, 1}})), RC_OK);
    board.ClearBoardInfo();
    EXPECT_EQ(board.GetChipCount(), 0);
    EXPECT_EQ(board.GetSerdesCount(), 2);
    EXPECT_EQ(board.GetOutputBoardFiberPortCount(), 2);
    EXPECT_EQ(board.GetChipCountFromHeader(), 5);
    EXPECT_EQ(board.GetSerdesCountFromHeader(), 4);

    // Net-port types never fill fibre ports, fibre types do, other types
    // fill nothing and still answer 0.
    const struct {
        uint32_t type;
        int fibres;
    } cases[] = {{128, 3}, {129, 0}, {130, 0}, {131, 0}, {132, 0}, {133, 0},
                 {134, 3}, {135, 3}, {136, 0}, {137, 0}, {162, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CBoardInfo out(Mark(enBoardClassOutput, c.type));
        EXPECT_EQ(out.CreateFeedstageObject(Sources(uint8_t(c.type), {{1, 0}, {1, 1}, {1, 2}})),
                  RC_OK);
        EXPECT_EQ(out.GetOutputBoardFiberPortCount(), c.fibres);
        EXPECT_EQ(out.GetBoardVideoCount(), 0);
    }
    // Another class fills nothing from a record of its type.
    CBoardInfo other(Mark(enBoardClass2, 134));
    EXPECT_EQ(other.CreateFeedstageObject(Sources(134, {{1, 0}})), RC_OK);
    // Asks the port content directly. Type 134 would make fibre ports on an output board, so the 0
    // comes from the class.
    EXPECT_EQ(other.GetOutputNetPortInfo()->GetFiberPortCount(), 0);
}
