// Settings of a video processor as a whole and of several processors at
// once, byte for byte as the simulated processor receives them, and what a
// demo set does with each.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "../Processor/ProcessorTestUtil.h"
#include "BoardInfo.h"
#include "DeviceSetIONet.h"
#include "HwProcessorInfo.h"
#include "OutputVideoInfo.h"
#include "ProcessorVAnalyzer.h"
#include "ResultCode.h"
#include "TestEnv.h"
#include "VideoProcNet.h"

using namespace fenxtest;

namespace {

using Sim = CVideoProcSimulator;

// A setting frame as the processor reads it: op word, sub-command, flags
// and the payload behind the 16-byte head (48 with the processor bitmap).
struct SSetFrame {
    // Bytes 0 and 1 of the head, low byte first, so a frame that begins 06 10 has op 0x1006. It
    // stays 0 when the frame is too short to hold a head.
    unsigned op = 0;
    unsigned sub = 0;
    // Byte 9 of the head. Bit 0 says that a processor bitmap stands between the head and the
    // payload, which moves the payload from byte 16 to byte 48.
    unsigned flags = 0;
    // The payload as hex text, two capital digits a byte with one space between, so expected
    // values can be written as text and a mismatch prints bytes that can be read.
    std::string payload;
};

// Takes a whole received frame and cuts it at fixed offsets. Nothing in the head is checked here;
// a wrong head shows up when the fields are compared with the wanted ones.
SSetFrame Parse(const std::string& f) {
    SSetFrame s;
    // A frame shorter than its head yields the default record with op 0. The comparison then fails
    // on the op code, and no byte past the end of the string is read.
    if (f.size() < 16) return s;
    // The casts to uint8_t come first because plain char may be signed: a byte such as 0xB3 would
    // otherwise widen to a negative number and fill the upper bits of the op word.
    s.op = unsigned(uint8_t(f[0])) | unsigned(uint8_t(f[1])) << 8;
    s.sub = uint8_t(f[2]);
    s.flags = uint8_t(f[9]);
    // The bitmap takes 32 bytes, one bit for each of 256 processors, so the payload begins at 16 +
    // 32 = 48 when flag bit 0 is set.
    const size_t head = (s.flags & 1) ? 48 : 16;
    // substr throws when its start lies past the end. Limiting the start to the frame's size turns
    // a frame that announces a bitmap but is shorter than 48 bytes into an empty payload, which
    // the comparison can report.
    s.payload = ToHex(f.substr(std::min(head, f.size())));
    return s;
}

// Gives n zero bytes in the text form of Parse, without a space at either end, so the callers
// write the separating spaces themselves: "01 " + Zeros(2) is "01 00 00". For n = 0 the result is
// the empty string.
std::string Zeros(size_t n) {
    return n ? ToHex(std::string(n, '\0')) : std::string();
}

// Waits for the next frame the processor receives and checks it field by
// field; `seen` counts the frames checked so far.
void ExpectNextFrame(Sim& sim, size_t& seen, const SSetFrame& want) {
    // Frames() holds all frames since the simulator started, so the next unchecked one exists once
    // the total reaches seen + 1. A timeout ends this function only; callers that must stop too
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(sim.WaitFrames(seen + 1, std::chrono::milliseconds(500)));
    // The counter moves on before the fields are compared, so a mismatch in one frame does not
    // shift the frames that are checked after it.
    const SSetFrame f = Parse(sim.Frames()[seen++]);
    // The four comparisons are EXPECTs so that one wrong frame reports each of its wrong fields,
    // not just the first.
    EXPECT_EQ(f.op, want.op);
    EXPECT_EQ(f.sub, want.sub);
    EXPECT_EQ(f.flags, want.flags);
    EXPECT_EQ(f.payload, want.payload);
}

// A setting that goes out, and the frame the processor gets for it.
struct SSentCase {
    // Label printed through SCOPED_TRACE when the row fails; it is the way to find the row from
    // the test output.
    const char* what;
    // The setting is wrapped in a function, so it runs when the loop reaches the row and not while
    // the table is built. The lambdas capture by reference, so the records they use must live
    // until the loop is over.
    std::function<uint32_t()> call;
    SSetFrame frame;
};

// A setting with the code it returns; only RC_OK ones send their frame.
struct SRefusableCase {
    // Label of the row in the failure output.
    const char* what;
    std::function<uint32_t()> call;
    // The exact return value, compared for refused rows as well, so a refusal for the wrong reason
    // fails the row.
    uint32_t rc;
    // Not looked at unless rc is RC_OK, which is why refused rows leave it as {}.
    SSetFrame frame;
};

// Makes one setting and, when it succeeds, checks the frame it sent.
void Send(Sim& sim, size_t& seen, const char* what, const std::function<uint32_t()>& call,
          uint32_t rc, const SSetFrame& want) {
    // Adds the row's label to failures raised below, including those inside ExpectNextFrame, whose
    // own line number is the same for all rows.
    SCOPED_TRACE(what);
    // The setting is made exactly once, here. With an unexpected code the function returns before
    // it waits for a frame that may never come.
    ASSERT_EQ(call(), rc);
    // After a refusal nothing is checked at once. A frame sent by mistake would be compared with
    // the next accepted row, or would break the frame count at the end of the test.
    if (rc == RC_OK) ExpectNextFrame(sim, seen, want);
}

using VideoProcSettings = CProcessorFixture;

}  // namespace

// Makes settings of processor 0 over the link in table order and compares each frame with bytes
// worked out from the record's values. Then it makes settings that have to be refused, and shows
// by the frame count that these put nothing on the wire.
TEST_F(VideoProcSettings, ProcessorSettingsGoOutAsWorkedByHand) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    CProcessorVOP* op = v.VOP();

    // The payload is 32 bytes. The address goes out highest byte first, 0A 00 00 14, but the port
    // lowest byte first: 9999 is 0x270F and appears as 0F 27 at bytes 13 and 14. Mode 5 is
    // expected to leave 01, not 05, in the first byte.
    SVProcessorNetInfo net;
    net.mode = 5;
    net.ipAddr = 0x0A000014;  // 10.0.0.20
    net.port = 9999;
    // The width travels as a code: 10 becomes 01 and 12 becomes 02. The record w8 stays at its
    // default, and it and the width of 16 both go out as 00, so 16 is accepted but cannot be told
    // from 8 on the wire.
    SVSetVideoBitWidth w10, w12, w8, w16;
    w10.bitWidth = 10;
    w12.bitWidth = 12;
    w16.bitWidth = 16;
    SVHSSetVSyncDelay delay;
    // Four different bytes show the byte order: the lowest goes first, giving 04 03 02 01.
    delay.delay = 0x01020304;
    // Sent as nine bytes: the frame number in one, then x and y in four each, lowest byte first.
    SSetFrameFeedstage source;
    source.frameNum = 3;
    source.x = 1;
    source.y = 2;
    // Sent as seven bytes: the frame number, then red, green and blue in two bytes each, so 0x0102
    // appears as 02 01.
    SSetFramePureColor colour;
    colour.frameNum = 1;
    colour.red = 0x0102;
    colour.green = 0x0304;
    colour.blue = 0x0506;
    // The payload is the count in two bytes and then a table of 16 entries of 34 bytes each, a
    // two-byte group index and a 32-byte name. The whole table goes out whatever the count is: 4
    // name bytes, 28 zeros to fill the name, and 34 * 15 zeros for the other entries, two of which
    // are counted.
    SVPortGroupName names;
    names.count = 3;
    names.entries[0].groupIndex = 0x0102;
    std::memcpy(names.entries[0].name, "Left", 4);
    // Built like the names but with entries of 4 bytes, index and brightness. One filled entry
    // leaves 15 * 4 = 60 zero bytes behind it.
    SVPortGroupBright bright;
    bright.count = 1;
    bright.entries[0].groupIndex = 2;
    bright.entries[0].bright = 0x1234;
    SVSetVSyncInputSiganl noInput;
    // Slot -1 stands for no input. It needs no input board in the model and is sent as six bytes
    // of FF.
    noInput.slotNum = -1;
    SVSetDeviceMode mode;
    mode.mode = 7;
    SVFiberOrPortOutput fibre;
    // The highest output mode that is taken. It fills its one byte as FF, and 256 is refused in
    // the next test.
    fibre.outputMode = 255;
    SVProcessorLoginFlag login;
    login.loginFlag = 1;

    // The op code of the frequency and frame settings is written in decimal, 52, and the others in
    // hex. Settings that share an op code are told apart by the sub-command; those rows carry
    // flags 2, and so does the batch row, whose sub-command is 0.
    const SSentCase cases[] = {
        {"address",
         [&] { return op->SetProcessorNetInfo(0, net); },
         {0x10, 0, 0, "01 0A 00 00 14 00 00 00 00 00 00 00 00 0F 27 " + Zeros(17)}},
        {"width 10", [&] { return op->SetVideoBitWidth(0, w10); }, {0x5C, 0, 0, "01"}},
        {"width 12", [&] { return op->SetVideoBitWidth(0, w12); }, {0x5C, 0, 0, "02"}},
        {"width 8", [&] { return op->SetVideoBitWidth(0, w8); }, {0x5C, 0, 0, "00"}},
        {"width 16", [&] { return op->SetVideoBitWidth(0, w16); }, {0x5C, 0, 0, "00"}},
        {"batch", [&] { return op->SetBatchOperation(0); }, {0x52, 0, 2, ""}},
        {"erase layout", [&] { return op->SetEraseLayoutFlash(0); }, {0x53, 0, 0, "01"}},
        {"sync delay", [&] { return op->SetVSyncDelay(0, delay); }, {0x33, 1, 2, "04 03 02 01"}},
        {"frame source",
         [&] { return op->SetFrameFeedstage(0, &source); },
         {52, 8, 2, "03 01 00 00 00 02 00 00 00"}},
        {"frame colour",
         [&] { return op->SetFramePureColor(0, &colour); },
         {52, 7, 2, "01 02 01 04 03 06 05"}},
        {"port group names",
         [&] { return op->SetPortGroupName(0, names); },
         {0x58, 0, 0, "03 00 02 01 4C 65 66 74 " + Zeros(28 + 34 * 15)}},
        {"port group bright",
         [&] { return op->SetPortGroupBright(0, bright); },
         {0x5A, 0, 0, "01 00 02 00 34 12 " + Zeros(60)}},
        {"no sync input",
         [&] { return op->SetVSyncInputSignal(0, noInput); },
         {0x31, 0, 0, "FF FF FF FF FF FF"}},
        {"device mode", [&] { return op->SetDeviceMode(0, mode); }, {0x68, 1, 2, "07"}},
        {"fibre output", [&] { return op->SetFiberOrPortOutPut(0, fibre); }, {0x1A, 0, 0, "FF"}},
        {"login", [&] { return op->SetProcessorLoginFlag(0, login); }, {0x12, 0, 0, "01"}},
    };
    // Runs through the whole test: each accepted setting adds one, so it is both the index of the
    // next frame and the number of frames expected at the end.
    size_t seen = 0;
    // A fatal failure inside Send leaves Send only. The wrapper ends the test as well; without it
    // each later row would be compared with the frame of another row.
    for (const auto& c : cases)
        ASSERT_NO_FATAL_FAILURE(Send(sim, seen, c.what, c.call, RC_OK, c.frame));

    // Refused before anything is built.
    SVSetVSyncSource source256;
    // One more than a byte can hold; 255 is sent as FF in the next test. The range check answers
    // 0xE0830251.
    source256.syncSource = 256;
    SVFiberOrPortOutput negative;
    negative.outputMode = -1;
    // The first record keeps its default count and the second asks for 17 groups where the table
    // has 16. Both ends of the range give the same code, 0xE0830000, so a caller cannot tell from
    // it which limit was passed.
    SVPortGroupName none, tooMany;
    tooMany.count = 17;
    // Slot 3 is not in the model, since processor 0 was added without any boards. The setting
    // looks its input up and answers 0xE083024E when it is not found.
    SVSetPreMonitorInputVideo missing;
    missing.slotNum = 3;
    EXPECT_EQ(op->SetVSyncSource(0, source256), 0xE0830251u);
    EXPECT_EQ(op->SetFiberOrPortOutPut(0, negative), 0xE0830251u);
    EXPECT_EQ(op->SetPortGroupName(0, none), 0xE0830000u);
    EXPECT_EQ(op->SetPortGroupName(0, tooMany), 0xE0830000u);
    EXPECT_EQ(op->SetPreviewInputVideo(0, missing), 0xE083024Eu);
    // The frequency and frame settings take a pointer, and a null one is answered with 0xE0830001.
    EXPECT_EQ(op->SetFrequencyCount(0, nullptr), 0xE0830001u);
    // A refused setting has no frame to wait for. The pause gives one that was sent by mistake
    // time to arrive; without it the count below could be taken too early and pass.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(sim.Frames().size(), seen);
}

// The processor settings the table above leaves out, each frame worked
// from its layout: the sub-commands of the shared frequency-and-frame and
// mode op codes, the account and name bytes as they stand, the full count of
// 16 port groups, and the first values past each limit.
TEST_F(VideoProcSettings, RemainingProcessorSettingsByHand) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    CProcessorVOP* op = v.VOP();

    // The name field is sent as all of its 64 bytes with no terminator added: 4 letters, 59 zeros
    // and the 'x' in the last place. The filled last byte would show a copy that stops at the
    // first zero or one byte early.
    SVProcessorName name;
    std::memcpy(name.name, "Demo", 4);
    name.name[63] = 'x';
    // The account payload is 48 bytes: 32 for the user name and 16 for the password. Both go out
    // as they stand and are filled with zeros, 27 and 12 of them here.
    SVSetProcessorUserInfo user;
    std::memcpy(user.userName, "admin", 5);
    std::memcpy(user.password, "1234", 4);
    SVSetVSyncSource source;
    // The highest source that fits the single payload byte; the test above refuses 256.
    source.syncSource = 255;
    SVSetVSyncTimeInterval interval;
    interval.interval = 0x11223344;
    // The six records from here on each go out under op 52. Their sub-commands run from 1 to 6 in
    // this order, and their values differ where possible, so that a setting sent under its
    // neighbour's number is noticed.
    SSetFrequencyFlag freqFlag;
    freqFlag.flag = 1;
    SSetFrequencySetting freqSetting;
    freqSetting.setting = 2;
    SSetFrequencyCount freqCount;
    freqCount.count = 3;
    SSetFrameFlag frameFlag;
    frameFlag.flag = 1;
    SSetFrameCount frameCount;
    frameCount.count = 4;
    // The only one of these six with two payload bytes, the frame number and then the setting: 02
    // 09.
    SSetFrameSetting frameSetting;
    frameSetting.frameNum = 2;
    frameSetting.setting = 9;
    SVPortGroupEnable enable;
    enable.enable = 1;
    SVPortGroupPortFlag flags;
    flags.count = 1;
    flags.entries[0].groupIndex = 0x10005;  // low 16 bits go out
    // The last of the 32 flag bytes of an entry. The entry takes 2 + 32 = 34 bytes, so its index
    // is followed by 31 zeros and then 80, and 34 * 15 zeros follow for the unused entries.
    flags.entries[0].portFlags[31] = 0x80;
    SVPortGroupBright bright;
    // The full table. Entry k holds 0x10 + k and 0x200 + k, so no two entries are alike: the last
    // one, k = 15, must read 1F 00 0F 02. A repeated, skipped or swapped entry changes the
    // payload.
    bright.count = 16;
    for (int k = 0; k < 16; ++k) {
        bright.entries[k].groupIndex = 0x10 + k;
        bright.entries[k].bright = 0x200 + k;
    }
    // The error rates have an op code of their own, while the two modes after them share 0x68 with
    // the device mode of the test above, as sub-commands 2 and 3 beside its 1.
    SVClearBoardErrorRate clear;
    clear.clearTarget = 3;
    SVSetFiberMode fibreMode;
    fibreMode.mode = 4;
    SVSetVideoOutputMode outputMode;
    outputMode.mode = 5;

    const SSentCase cases[] = {
        {"name",
         [&] { return op->SetProcessorName(0, name); },
         {0x11, 0, 0, "44 65 6D 6F " + Zeros(59) + " 78"}},
        {"account",
         [&] { return op->SetProcessorUserInfo(0, user); },
         {0x13, 0, 0, "61 64 6D 69 6E " + Zeros(27) + " 31 32 33 34 " + Zeros(12)}},
        {"sync source 255", [&] { return op->SetVSyncSource(0, source); }, {0x30, 0, 0, "FF"}},
        {"sync interval",
         [&] { return op->SetVSyncTimeInterval(0, interval); },
         {0x32, 0, 0, "44 33 22 11"}},
        {"frequency flag", [&] { return op->SetFrequencyFlag(0, &freqFlag); }, {52, 1, 2, "01"}},
        {"frequency setting",
         [&] { return op->SetFrequencySetting(0, &freqSetting); },
         {52, 2, 2, "02"}},
        {"frequency count", [&] { return op->SetFrequencyCount(0, &freqCount); }, {52, 3, 2, "03"}},
        {"frame flag", [&] { return op->SetFrameFlag(0, &frameFlag); }, {52, 4, 2, "01"}},
        {"frame count", [&] { return op->SetFrameCount(0, &frameCount); }, {52, 5, 2, "04"}},
        {"frame setting",
         [&] { return op->SetFrameSetting(0, &frameSetting); },
         {52, 6, 2, "02 09"}},
        {"port groups on", [&] { return op->SetPortGroupEnable(0, enable); }, {0x57, 0, 0, "01"}},
        {"port group ports",
         [&] { return op->SetPortGroupPortFlag(0, flags); },
         {0x59, 0, 0, "01 00 05 00 " + Zeros(31) + " 80 " + Zeros(34 * 15)}},
        {"16 port group brights",
         [&] { return op->SetPortGroupBright(0, bright); },
         {0x5A, 0, 0,
          "10 00 10 00 00 02 11 00 01 02 12 00 02 02 13 00 03 02 14 00 04 02 15 00 05 02 16 00 "
          "06 02 17 00 07 02 18 00 08 02 19 00 09 02 1A 00 0A 02 1B 00 0B 02 1C 00 0C 02 1D 00 "
          "0D 02 1E 00 0E 02 1F 00 0F 02"}},
        {"clear error rates",
         [&] { return op->ClearBoardErrorRate(0, clear); },
         {0x5E, 0, 0, "03"}},
        {"fibre mode", [&] { return op->SetFiberMode(0, fibreMode); }, {0x68, 2, 2, "04"}},
        {"video output mode",
         [&] { return op->SetVideoOutputMode(0, outputMode); },
         {0x68, 3, 2, "05"}},
    };
    // Counts the accepted settings, as in the test above.
    size_t seen = 0;
    for (const auto& c : cases)
        ASSERT_NO_FATAL_FAILURE(Send(sim, seen, c.what, c.call, RC_OK, c.frame));

    // Past each limit: output mode 256, 17 port groups, none at all.
    SVFiberOrPortOutput fibre256;
    // One past 255, which the test above sends as FF.
    fibre256.outputMode = 256;
    // The first record keeps its default count and is refused like the one with 17, because a
    // table with no entry is not sent either.
    SVPortGroupPortFlag noFlags, manyFlags;
    manyFlags.count = 17;
    SVPortGroupBright noBright, manyBright;
    manyBright.count = 17;
    EXPECT_EQ(op->SetFiberOrPortOutPut(0, fibre256), 0xE0830251u);
    EXPECT_EQ(op->SetPortGroupPortFlag(0, noFlags), 0xE0830000u);
    EXPECT_EQ(op->SetPortGroupPortFlag(0, manyFlags), 0xE0830000u);
    EXPECT_EQ(op->SetPortGroupBright(0, noBright), 0xE0830000u);
    EXPECT_EQ(op->SetPortGroupBright(0, manyBright), 0xE0830000u);
    // A null record is refused here with the same code as in the frequency count above, since this
    // setting takes a pointer too.
    EXPECT_EQ(op->SetFrameCount(0, nullptr), 0xE0830001u);
    // The next frame that goes out is the one after them: they sent nothing.
    ASSERT_EQ(op->SetPortGroupEnable(0, enable), RC_OK);
    // An accepted setting serves as a marker, so no pause is needed: had a refused one sent a
    // frame, that frame would come first, and either the total or the op code at this index would
    // be wrong.
    ASSERT_TRUE(sim.WaitFrames(seen + 1, std::chrono::milliseconds(500)));
    EXPECT_EQ(sim.Frames().size(), seen + 1);
    EXPECT_EQ(Parse(sim.Frames()[seen]).op, 0x57u);
}

// An operations object without the set's device and processor information:
// the guarded settings refuse with 0xE0830040 and the frequency ones with
// 0xE0830001, sending nothing; the output choice and the three modes have
// no guard and still go out.
TEST_F(VideoProcSettings, SettingsWithoutTheSetsInformation) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    // Built without the information of a set but with a working link. A setting that fails here
    // therefore fails for want of the information, and one without that guard can still reach the
    // simulator.
    CProcessorVOP bare(nullptr, v.IO());

    SVProcessorNetInfo net;
    SVProcessorName name;
    SVProcessorLoginFlag login;
    SVSetProcessorUserInfo user;
    SVSetVSyncSource source;
    SVSetVSyncInputSiganl signal;
    // Slot -1 is the value that goes out as six FF bytes when the information is there, so nothing
    // but the missing information is left as a reason to refuse it.
    signal.slotNum = -1;
    SVSetVSyncTimeInterval interval;
    SVHSSetVSyncDelay delay;
    SVSetPreMonitorInputVideo preview;
    preview.slotNum = -1;
    SVPortGroupEnable enable;
    SVPortGroupName names;
    // A count of 0 would be refused with 0xE0830000 for its own sake. With 1 in this record and
    // the two below, the guard is what the row tests.
    names.count = 1;
    SVPortGroupPortFlag flags;
    flags.count = 1;
    SVPortGroupBright bright;
    bright.count = 1;
    SVSetVideoBitWidth width;
    SVClearBoardErrorRate clear;
    SSetFrequencyFlag freq;
    SSetFrameSetting frame;
    // Like SRefusableCase but without a frame, because no row of this table sends one.
    const struct {
        const char* what;
        std::function<uint32_t()> call;
        uint32_t rc;
    } refused[] = {
        {"address", [&] { return bare.SetProcessorNetInfo(0, net); }, 0xE0830040u},
        {"name", [&] { return bare.SetProcessorName(0, name); }, 0xE0830040u},
        {"login", [&] { return bare.SetProcessorLoginFlag(0, login); }, 0xE0830040u},
        {"account", [&] { return bare.SetProcessorUserInfo(0, user); }, 0xE0830040u},
        {"sync source", [&] { return bare.SetVSyncSource(0, source); }, 0xE0830040u},
        {"sync input", [&] { return bare.SetVSyncInputSignal(0, signal); }, 0xE0830040u},
        {"sync interval", [&] { return bare.SetVSyncTimeInterval(0, interval); }, 0xE0830040u},
        {"sync delay", [&] { return bare.SetVSyncDelay(0, delay); }, 0xE0830040u},
        {"preview", [&] { return bare.SetPreviewInputVideo(0, preview); }, 0xE0830040u},
        {"batch", [&] { return bare.SetBatchOperation(0); }, 0xE0830040u},
        {"erase layout", [&] { return bare.SetEraseLayoutFlash(0); }, 0xE0830040u},
        {"port groups on", [&] { return bare.SetPortGroupEnable(0, enable); }, 0xE0830040u},
        {"port group names", [&] { return bare.SetPortGroupName(0, names); }, 0xE0830040u},
        {"port group ports", [&] { return bare.SetPortGroupPortFlag(0, flags); }, 0xE0830040u},
        {"port group bright", [&] { return bare.SetPortGroupBright(0, bright); }, 0xE0830040u},
        {"bit width", [&] { return bare.SetVideoBitWidth(0, width); }, 0xE0830040u},
        {"error rates", [&] { return bare.ClearBoardErrorRate(0, clear); }, 0xE0830040u},
        {"frequency", [&] { return bare.SetFrequencyFlag(0, &freq); }, 0xE0830001u},
        {"frame setting", [&] { return bare.SetFrameSetting(0, &frame); }, 0xE0830001u},
    };
    // EXPECT and not ASSERT: the rows do not depend on each other, so all of them are tried and
    // each failure prints its label.
    for (const auto& c : refused) EXPECT_EQ(c.call(), c.rc) << c.what;

    SVFiberOrPortOutput fibre;
    // Values 1 to 4 in these four records differ, so each frame below can be matched to its own
    // setting.
    fibre.outputMode = 1;
    SVSetDeviceMode dm;
    dm.mode = 2;
    SVSetFiberMode fm;
    fm.mode = 3;
    SVSetVideoOutputMode vm;
    vm.mode = 4;
    // Nothing else has been sent in this test, so these rows also prove that the refused ones were
    // silent: a stray frame would stand at index 0 and fail the first row.
    const SSentCase sent[] = {
        {"fibre output", [&] { return bare.SetFiberOrPortOutPut(0, fibre); }, {0x1A, 0, 0, "01"}},
        {"device mode", [&] { return bare.SetDeviceMode(0, dm); }, {0x68, 1, 2, "02"}},
        {"fibre mode", [&] { return bare.SetFiberMode(0, fm); }, {0x68, 2, 2, "03"}},
        {"output mode", [&] { return bare.SetVideoOutputMode(0, vm); }, {0x68, 3, 2, "04"}},
    };
    // The first frame the processor gets is the first unguarded one.
    size_t seen = 0;
    // Ends the test at the first fatal failure, since the index of the later frames would no
    // longer fit their rows.
    for (const auto& c : sent)
        ASSERT_NO_FATAL_FAILURE(Send(sim, seen, c.what, c.call, RC_OK, c.frame));
    // Leaves time for a late frame before the total is compared; exactly the four unguarded
    // settings may have arrived.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(sim.Frames().size(), seen);
}

namespace {

// The basic information of a processor that encrypts its lock data (F bit
// 11: reply byte 24 bit 3) or not.
void GiveBasic(CProcessorVInfo* service, unsigned id, bool encrypt) {
    // The processor must be in the service before its reply is read, because the analyzer is given
    // just the id to find it by.
    ASSERT_TRUE(service->AddProcessorInfo(id));
    // A block for command 0x60 in the simulator's form, handed to the analyzer directly. The model
    // is filled without any traffic, so the tests' frame counts start at zero.
    std::string b = Sim::WholeBlock(0x60, 256);
    b[16] = 3;
    // Byte 24 is 0x08, which is bit 3. The lock settings read this from the model later and choose
    // between the clear and the encrypted payload, so it has to be set before any of them is
    // called.
    if (encrypt) b[24] = 0x08;
    // Goes through the same analyzer that reads real replies, so the flag reaches the model by the
    // normal route and not by writing a field.
    ASSERT_EQ(service->GetProcessorVAnalyzer()->AnalyzeProcessorBasicInfo(
                  id, reinterpret_cast<const unsigned char*>(b.data()), int(b.size())),
              RC_OK);
}

}  // namespace

// Makes the same date settings against two processors that differ in one bit of their basic
// information. The first part shows the clear payload and how listed and all processors are
// addressed, the second the same values encrypted.
TEST_F(VideoProcSettings, DateAndLockInClearAndEncrypted) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    GiveBasic(v.Service(), 0, false);
    CProcessorVOP* op = v.VOP();
    // Sent as 16 bytes, the size of one AES block: the year in two bytes, low byte first (2024 =
    // 0x07E8, so E8 07), one byte each for month, day, hour, minute and second, and 9 zeros.
    SVSetProcessorDateTime when;
    when.year = 2024;
    when.month = 5;
    when.day = 6;
    when.hour = 7;
    when.minute = 8;
    when.second = 9;
    // Also 16 bytes: 2025 = 0x07E9 goes out as E9 07, then month 0C and day 1F, then 12 zeros.
    SVSetProcessorEncryptEndDate end;
    end.year = 2025;
    end.month = 12;
    end.day = 31;
    SVSetRestoreFactorySet restore;
    // The chosen parts become bits of a four-byte word: parts 1 and 3 set bits 1 and 3, 2 + 8 =
    // 0x0A, sent as 0A 00 00 00.
    restore.part1 = restore.part3 = true;
    // A list that names processor 0. The setting then carries a bitmap behind the head.
    unsigned one[] = {0};
    // A single entry of 0xFFFFFFFF addresses every processor, so no bitmap is sent.
    unsigned all[] = {0xFFFFFFFFu};

    // A listed processor: the bitmap names it, flag bit 0 set.
    EXPECT_EQ(op->SetProcessorDateTime(one, 1, when), RC_OK);
    EXPECT_EQ(op->SetEnCryptEndDataTime(all, 1, end), RC_OK);
    EXPECT_EQ(op->SaveSettings(all, 1), RC_OK);
    EXPECT_EQ(op->SetRestoreFactorySet(all, 1, restore), RC_OK);
    // Waits for all four before one copy of the list is taken. The frames stand in the order of
    // the calls, so the indexes 0 to 3 below follow the four settings above.
    ASSERT_TRUE(sim.WaitFrames(4, std::chrono::milliseconds(500)));
    auto frames = sim.Frames();
    SSetFrame f = Parse(frames[0]);
    EXPECT_EQ(f.op, 0x16u);
    // Flag bit 0 makes Parse skip the 32 bytes of bitmap; without the bit the bitmap would be
    // taken for the start of the payload.
    EXPECT_EQ(f.flags, 1u);
    EXPECT_EQ(uint8_t(frames[0][16]), 0x01);  // processor 0 in the bitmap
    EXPECT_EQ(f.payload, "E8 07 05 06 07 08 09 " + Zeros(9));
    // Every processor: flag bit 0 cleared.
    f = Parse(frames[1]);
    EXPECT_EQ(f.op, 0x17u);
    // With no bitmap the payload starts straight behind the 16-byte head.
    EXPECT_EQ(f.flags, 0u);
    EXPECT_EQ(f.payload, "E9 07 0C 1F " + Zeros(12));
    f = Parse(frames[2]);
    EXPECT_EQ(f.op, 0x50u);
    // Saving has nothing to pass on: the frame ends with its head.
    EXPECT_EQ(f.payload, "");
    // Bytes 7 and 8 of the head read FF FF when the frame is meant for all processors. Parse does
    // not keep them, so they are taken from the raw frame.
    EXPECT_EQ(ToHex(frames[2].substr(7, 2)), "FF FF");
    f = Parse(frames[3]);
    EXPECT_EQ(f.op, 0x51u);
    EXPECT_EQ(f.payload, "0A 00 00 00");

    // Processors that encrypt: sum in the last byte, AES-128 with the
    // default key (ciphertexts from openssl enc -aes-128-ecb -nopad), flags 8.
    Sim sim3("127.0.0.3");
    // A second simulator on its own address keeps a frame list of its own, so the indexes below
    // start again at 0 and the two processors cannot be mixed up.
    StartSim(sim3);
    SVNet e("127.0.0.3");
    GiveBasic(e.Service(), 0, true);
    // Both settings go to all processors here, so bit 0 of the flags stays clear and the flags are
    // 8 alone. The listed form, 8 + 1 = 9, is checked with the lock switch in the next test.
    EXPECT_EQ(e.VOP()->SetProcessorDateTime(all, 1, when), RC_OK);
    EXPECT_EQ(e.VOP()->SetEnCryptEndDataTime(all, 1, end), RC_OK);
    ASSERT_TRUE(sim3.WaitFrames(2, std::chrono::milliseconds(500)));
    // Reuses the list and the record of the first part; from here on they hold what the encrypting
    // processor received.
    frames = sim3.Frames();
    f = Parse(frames[0]);
    EXPECT_EQ(f.flags, 8u);
    // One block of 16 bytes, the length of the clear payload. ECB without padding adds nothing, so
    // the encrypted form is told from the clear one by the flags and not by its size.
    EXPECT_EQ(f.payload, "55 67 AA B5 E0 B7 98 10 96 C8 E9 7C 29 00 6F 7F");
    f = Parse(frames[1]);
    EXPECT_EQ(f.flags, 8u);
    EXPECT_EQ(f.payload, "74 27 AB 98 CF 59 89 31 DF F4 7C 73 65 52 F4 68");
}

// The lock switch in clear and in its two encrypted blocks (sum 0x64 in
// byte 31; ciphertext from openssl enc -aes-128-ecb -nopad with the default
// key), and the layout source and abnormal close-out to listed processors.
TEST_F(VideoProcSettings, LockSwitchLayoutSourceAndCloseOut) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    SVSetProcessorEncryptFlag lock;
    // The clear payload is 32 bytes: the flag, 15 data bytes, the value lowest byte first and 12
    // zeros. Its bytes add up to 1 + 345 + 10 = 356 = 0x164, and the low byte of that, 0x64, is
    // the sum stored in the last byte before encryption.
    lock.encryptFlag = 1;
    for (int i = 0; i < 15; ++i) lock.encryptData[i] = uint8_t(0x10 + i);
    lock.encryptValue = 0x01020304;
    SVLayoutFromPrcParam mapping;
    mapping.param = 0x7777;  // not sent
    // The field that does go out, as the single byte 01.
    mapping.realMapping = 1;
    SVVideoAbnormalCloseOut closeOut;
    closeOut.closeOut = 1;
    // All the settings of this test go to a listed processor, so their frames carry the bitmap and
    // flag bit 0.
    unsigned one[] = {0};

    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    GiveBasic(v.Service(), 0, false);
    EXPECT_EQ(v.VOP()->SetEnCryptFlag(one, 1, lock), RC_OK);
    EXPECT_EQ(v.VOP()->SetLayoutFromProcessor(one, 1, mapping), RC_OK);
    EXPECT_EQ(v.VOP()->SetVideoAbnormalCloseOut(one, 1, closeOut), RC_OK);
    ASSERT_TRUE(sim.WaitFrames(3, std::chrono::milliseconds(500)));
    const auto frames = sim.Frames();
    // A smaller record than SSetFrame because these three settings are checked without their
    // sub-command. The rows stand in the order of the calls above.
    const struct {
        unsigned op, flags;
        std::string payload;
    } expected[] = {
        {0x18, 1, "01 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 04 03 02 01 " + Zeros(12)},
        {0x54, 1, "01"},
        {0x55, 1, "01"},
    };
    // Ties frame i to row i; the index is printed with a failure, as the rows have no labels.
    for (size_t i = 0; i < 3; ++i) {
        const SSetFrame f = Parse(frames[i]);
        EXPECT_EQ(f.op, expected[i].op) << i;
        EXPECT_EQ(f.flags, expected[i].flags) << i;
        EXPECT_EQ(f.payload, expected[i].payload) << i;
        EXPECT_EQ(uint8_t(frames[i][16]), 0x01) << i;  // processor 0 in the bitmap
    }

    // Same record, other processor: only the encryption bit given to GiveBasic differs, so any
    // change in the frame comes from it.
    Sim sim3("127.0.0.3");
    StartSim(sim3);
    SVNet e("127.0.0.3");
    GiveBasic(e.Service(), 0, true);
    EXPECT_EQ(e.VOP()->SetEnCryptFlag(one, 1, lock), RC_OK);
    ASSERT_TRUE(sim3.WaitFrames(1, std::chrono::milliseconds(500)));
    // The list holds a single frame, as nothing else was sent to this simulator.
    const SSetFrame f = Parse(sim3.Frames()[0]);
    EXPECT_EQ(f.flags, 9u);  // 8, and bit 0 for a listed processor
    // 32 bytes, two blocks of 16. In ECB mode each block is encrypted by itself, so the data and
    // the value that spill into the second block do not depend on the first.
    EXPECT_EQ(f.payload,
              "3C F5 25 17 67 07 15 3B 1A 77 B6 0F 13 1A 5B D0 76 7D 84 D5 FD 99 71 E2 9A C2 87 16 "
              "37 DA AA C3");
}

namespace {

// A one-processor setting of processor 0 with a default record; the input
// form names input board slot 3 of the demo set.
template <class R>
std::function<uint32_t()> Zeroed(CProcessorVOP& op, uint32_t (CProcessorVOP::*set)(unsigned, R&)) {
    // The operations object is captured by reference and has to outlive the returned function; the
    // member pointer is copied. R is deduced from the method's parameter, so the callers never
    // name the record type.
    return [&op, set] {
        // The record is made anew in each call, so a setting that writes to it cannot affect
        // another row, and the method's non-const reference has an object to bind to.
        R r;
        return (op.*set)(0, r);
    };
}
// The form for settings that take a reference. The overload below takes those with a pointer, and
// the compiler picks one by the method's signature, so a table can write OnInput for both.
template <class R>
std::function<uint32_t()> OnInput(CProcessorVOP& op, uint32_t (CProcessorVOP::*set)(unsigned, R&)) {
    return [&op, set] {
        R r;
        // The slot is the one field that must be right: it has to name an input board the demo
        // processor has, or the setting would not reach an input of the model.
        r.slotNum = 3;
        return (op.*set)(0, r);
    };
}
template <class R>
std::function<uint32_t()> OnInput(CProcessorVOP& op, uint32_t (CProcessorVOP::*set)(unsigned, R*)) {
    // Differs from the overload above only in passing the address of the record.
    return [&op, set] {
        R r;
        r.slotNum = 3;
        return (op.*set)(0, &r);
    };
}
// For settings that take a pointer but no slot. It passes a real record, so a refusal with
// 0xE0830001 cannot be put down to a null argument, which has the same code.
template <class R>
std::function<uint32_t()> Pointed(CProcessorVOP& op, uint32_t (CProcessorVOP::*set)(unsigned, R*)) {
    return [&op, set] {
        R r;
        return (op.*set)(0, &r);
    };
}
// A setting of every processor of the set at once.
template <class R>
std::function<uint32_t()> ToAll(CProcessorVOP& op,
                                uint32_t (CProcessorVOP::*set)(unsigned*, int, R&)) {
    // The processor list and the record live inside the call. One entry of 0xFFFFFFFF with count 1
    // stands for every processor, as in the lock settings above.
    return [&op, set] {
        unsigned all[] = {0xFFFFFFFFu};
        R r;
        return (op.*set)(all, 1, r);
    };
}

}  // namespace

// Joins the information of a simulated set to a live link and makes a long row of settings. Each
// is either kept in the demo model, answered at once, refused, or sent over the link. The frame
// count after each row tells these apart, and the model is read back at the end.
TEST_F(VideoProcSettings, DemoSetKeepsSettingsInItsModel) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    // A demo set whose operations object still has a link, so that the
    // settings that go out all the same can be seen.
    Sim sim("127.0.0.2");
    StartSim(sim);
    // A real TCP link to the simulator at the same address. It is shared by pointer with the set
    // description below and must outlive the objects that use it.
    CDeviceChainIOTCP link(4, nettest::Ip("127.0.0.2"), 9999);
    SCreateSetInfo linked;
    linked.cnntType = enCnntTCPCascade;
    linked.prcClass = enProcessorV;
    linked.prcType = 0x20003;
    linked.pChainIO = &link;
    CDeviceSetIONet io(linked);
    // Copied from the linked description so that processor class and type agree; only the
    // connection kind and the link are changed afterwards.
    SCreateSetInfo demo = linked;
    demo.cnntType = enCnntSimulate;
    // The demo set's own information gets no link. The live link is reached through the separate
    // io object alone.
    demo.pChainIO = nullptr;
    CDeviceInfo info(demo);
    // The set hands out a general processor interface, and the cast gives null if it made another
    // kind of processor. The check below keeps the rest of the test from using it.
    auto* service = dynamic_cast<CProcessorVInfo*>(info.GetProcessorInfo());
    ASSERT_NE(service, nullptr);
    // Two processors are set up, so that a setting for all of them can be told from a setting for
    // one when the models are read back.
    ASSERT_EQ(service->DemoDevice_Init(0, 0x20003), RC_OK);
    ASSERT_EQ(service->DemoDevice_Init(1, 0x20003), RC_OK);
    CProcessorVOP op(&info, &io);
    // The demo output boards carry net ports only: give slot 8 output
    // videos so that an output setting has a model to reach.
    CHwProcessorInfo* first = service->GetProcessorInfo(0);
    first->GetBoardInfo(8)->GetOutputVideoInfo()->SimulativeInfo_Initialize(*first->GetBoardMark(8),
                                                                            160, 2);

    SVProcessorName name;
    std::memcpy(name.name, "Demo", 4);
    SVSetVideoBitWidth width;
    // Read back from the model as 10 at the end; over the link the same width goes out as code 01.
    width.bitWidth = 10;
    SVSetVSyncSource source;
    source.syncSource = 300;  // no range check on the demo model's way
    SVProcessorLoginFlag login;
    login.loginFlag = 1;
    // Keeps its default count, which the settings over the link refuse with 0xE0830000. For the
    // demo set the answer is RC_OK before any count is looked at.
    SVPortGroupName noGroups;
    SVClearBoardErrorRate clear;
    SSetFrequencyFlag freq;
    SVSetProcessorDateTime when;
    SVSetProcessorEncryptEndDate end;
    SVSetProcessorEncryptFlag lock;
    SVSetRestoreFactorySet restore;
    SVLayoutFromPrcParam mapping;
    mapping.realMapping = 1;
    SVVideoAbnormalCloseOut closeOut;
    closeOut.closeOut = 1;
    SVFiberOrPortOutput fibre;
    SVSetDeviceMode dm;
    SVSetFiberMode fm;
    SVSetVideoOutputMode vm;
    unsigned all[] = {0xFFFFFFFFu};
    // Names processor 1 alone. Some rows pass it with a count of 0, to show that an empty list is
    // answered with 1.
    unsigned second[] = {1};
    // No processor 7 was set up, so settings that name it answer 0xE0830259.
    unsigned missing[] = {7};
    // Addresses the demo input board in slot 3. The brightness of 5000 is looked for in the model
    // at the end.
    SVSetInputVideoBright inputBright;
    inputBright.slotNum = 3;
    inputBright.brightness = 5000;
    S14WayColorGamma gamma;
    gamma.slotNum = 3;
    SVSetGroupName groupName;
    // Copies five bytes, the four letters and the terminator, because the name is read back as a C
    // string.
    std::memcpy(groupName.name, "Hall", 5);
    SVSet3DOpen open3D;
    SVSetGroupCanvasMode calc;
    SVSetGroupBright groupBright;
    SVSetOutputPortBackUp portBackup;
    SVDisableAllProcessorPort allPorts;
    SVDisableProcessorSinglePort onePort;
    SVSetSignalBackup signalBackup;
    SVHotBackupGlobalEnable hotBackup;
    SVSetScreenGroupFadeTime fade;
    SBoardMark fibreBoard;
    // Three lists of control areas: empty, one that names port 1 with a width to be read back, and
    // one that names port 999, which the demo processor lacks. They give 0xE0830000, RC_OK and
    // 0xE0830001 in turn.
    SVMultiPortControlArea noAreas, oneArea, strayArea;
    oneArea.count = 1;
    oneArea.entries[0].portIndex = 1;
    oneArea.entries[0].area.width = 0x40;
    strayArea.count = 1;
    strayArea.entries[0].portIndex = 999;
    using V = CProcessorVOP;
    // Slot 8 is the output board that was given videos above; without those the name would have no
    // place in the model.
    SVSetOutputVideoName outputName;
    outputName.slotNum = 8;
    std::memcpy(outputName.name, "Wall", 5);
    // Uses port 2 and the height, where the list above uses port 1 and the width, so the two
    // settings are checked in different places of the model.
    SVPortControlArea area;
    area.portIndex = 2;
    area.area.height = 0x30;
    std::vector<sVideoMark> loopSources(1);

    // The last member says whether the row must put a frame on the link. RC_OK alone does not
    // tell, as kept, ignored and sent settings all return it.
    const struct {
        const char* what;
        std::function<uint32_t()> call;
        uint32_t rc;
        bool sent;
    } cases[] = {
        {"name to the model", [&] { return op.SetProcessorName(0, name); }, RC_OK, false},
        {"width to the model", [&] { return op.SetVideoBitWidth(0, width); }, RC_OK, false},
        {"source to the model", [&] { return op.SetVSyncSource(0, source); }, RC_OK, false},
        {"login to the model", [&] { return op.SetProcessorLoginFlag(0, login); }, RC_OK, false},
        {"no such processor", [&] { return op.SetProcessorName(7, name); }, 0xE0830259u, false},
        {"batch at once", [&] { return op.SetBatchOperation(0); }, RC_OK, false},
        {"port groups at once", [&] { return op.SetPortGroupName(0, noGroups); }, RC_OK, false},
        {"error rates at once", [&] { return op.ClearBoardErrorRate(0, clear); }, RC_OK, false},
        {"save at once", [&] { return op.SaveSettings(all, 1); }, RC_OK, false},
        {"restore at once", [&] { return op.SetRestoreFactorySet(all, 1, restore); }, RC_OK, false},
        {"frequency refused", [&] { return op.SetFrequencyFlag(0, &freq); }, 0xE0830001u, false},
        {"date is a lock setting", [&] { return op.SetProcessorDateTime(all, 1, when); }, 1u,
         false},
        {"end date", [&] { return op.SetEnCryptEndDataTime(all, 1, end); }, 1u, false},
        {"lock switch", [&] { return op.SetEnCryptFlag(all, 1, lock); }, 1u, false},
        {"mapping to every model", [&] { return op.SetLayoutFromProcessor(all, 1, mapping); },
         RC_OK, false},
        {"mapping to none", [&] { return op.SetLayoutFromProcessor(second, 0, mapping); }, 1u,
         false},
        {"close-out to one", [&] { return op.SetVideoAbnormalCloseOut(second, 1, closeOut); },
         RC_OK, false},
        {"close-out to a stranger",
         [&] { return op.SetVideoAbnormalCloseOut(missing, 1, closeOut); }, 0xE0830259u, false},
        {"input to the demo inputs", [&] { return op.SetInputVideoBright(0, inputBright); }, RC_OK,
         false},
        {"colour tool at once", [&] { return op.SetInputVideo14WayGamma(0, &gamma); }, RC_OK,
         false},
        {"group name to the demo group", [&] { return op.SetScreenGroupName(0, groupName); }, RC_OK,
         false},
        {"3D at once", [&] { return op.SetScreenGroup3DEnable(0, open3D); }, RC_OK, false},
        {"canvas mode at once", [&] { return op.SetScreenGroupCanvasCalMode(0, calc); }, RC_OK,
         false},
        {"group brightness to every demo group",
         [&] { return op.SetScreenGroupBright(all, 1, groupBright); }, RC_OK, false},
        {"group brightness to none",
         [&] { return op.SetScreenGroupBright(second, 0, groupBright); }, 1u, false},
        {"no control areas", [&] { return op.SetMutliPortControlArea(0, noAreas); }, 0xE0830000u,
         false},
        {"one control area", [&] { return op.SetMutliPortControlArea(0, oneArea); }, RC_OK, false},
        {"an area of no port", [&] { return op.SetMutliPortControlArea(0, strayArea); },
         0xE0830001u, false},
        {"port backup sent", [&] { return op.SetOutputPortBackUp(0, portBackup); }, RC_OK, true},
        {"all ports sent", [&] { return op.DisableAllProcessorPort(0, allPorts); }, RC_OK, true},
        {"one port sent", [&] { return op.DisableProcessorSinglePort(0, onePort); }, RC_OK, true},
        {"signal backup sent", [&] { return op.SetScreenGroupSignalbackup(0, signalBackup); },
         RC_OK, true},
        {"hot backup sent", [&] { return op.SetInputVideoHotBackupEnable(0, hotBackup); }, RC_OK,
         true},
        {"fibre loop sent", [&] { return op.SetFiberVideoLoopEnable(0, fibreBoard, 0, true); },
         RC_OK, true},
        {"fade time sent", [&] { return op.SetScreenGroupFadeTime(0, fade); }, RC_OK, true},
        {"fibre output sent", [&] { return op.SetFiberOrPortOutPut(0, fibre); }, RC_OK, true},
        {"device mode sent", [&] { return op.SetDeviceMode(0, dm); }, RC_OK, true},
        {"fibre mode sent", [&] { return op.SetFiberMode(0, fm); }, RC_OK, true},
        {"output mode sent", [&] { return op.SetVideoOutputMode(0, vm); }, RC_OK, true},
        {"address to the model", Zeroed(op, &V::SetProcessorNetInfo), RC_OK, false},
        {"account to the model", Zeroed(op, &V::SetProcessorUserInfo), RC_OK, false},
        {"sync input to the model", Zeroed(op, &V::SetVSyncInputSignal), RC_OK, false},
        {"sync interval to the model", Zeroed(op, &V::SetVSyncTimeInterval), RC_OK, false},
        {"sync delay to the model", Zeroed(op, &V::SetVSyncDelay), RC_OK, false},
        {"preview input to the model", Zeroed(op, &V::SetPreviewInputVideo), RC_OK, false},
        {"frequency setting refused", Pointed(op, &V::SetFrequencySetting), 0xE0830001u, false},
        {"frequency count refused", Pointed(op, &V::SetFrequencyCount), 0xE0830001u, false},
        {"frame switch refused", Pointed(op, &V::SetFrameFlag), 0xE0830001u, false},
        {"frame count refused", Pointed(op, &V::SetFrameCount), 0xE0830001u, false},
        {"frame setting refused", Pointed(op, &V::SetFrameSetting), 0xE0830001u, false},
        {"frame colour refused", Pointed(op, &V::SetFramePureColor), 0xE0830001u, false},
        {"frame source refused", Pointed(op, &V::SetFrameFeedstage), 0xE0830001u, false},
        {"erase at once", [&] { return op.SetEraseLayoutFlash(0); }, RC_OK, false},
        {"port group switch at once", Zeroed(op, &V::SetPortGroupEnable), RC_OK, false},
        {"port group ports at once", Zeroed(op, &V::SetPortGroupPortFlag), RC_OK, false},
        {"port group brightness at once", Zeroed(op, &V::SetPortGroupBright), RC_OK, false},
        {"SetInputVideoName to the demo inputs", OnInput(op, &V::SetInputVideoName), RC_OK, false},
        {"SetInputVideoClipSwitch to the demo inputs", OnInput(op, &V::SetInputVideoClipSwitch),
         RC_OK, false},
        {"SetInputVideoClip to the demo inputs", OnInput(op, &V::SetInputVideoClip), RC_OK, false},
        {"SetInputVideoEDID to the demo inputs", OnInput(op, &V::SetInputVideoEDID), RC_OK, false},
        {"SetInputVideoNoDelay to the demo inputs", OnInput(op, &V::SetInputVideoNoDelay), RC_OK,
         false},
        {"SetInputVideoGrayExpand to the demo inputs", OnInput(op, &V::SetInputVideoGrayExpand),
         RC_OK, false},
        {"SetInputVideoSubtitleParam to the demo inputs",
         OnInput(op, &V::SetInputVideoSubtitleParam), RC_OK, false},
        {"SetInputVideoSubtitleCoordinate to the demo inputs",
         OnInput(op, &V::SetInputVideoSubtitleCoordinate), RC_OK, false},
        {"SetInputVideoSubtitleSwitch to the demo inputs",
         OnInput(op, &V::SetInputVideoSubtitleSwitch), RC_OK, false},
        {"SetInputVideoLogoCoordinate to the demo inputs",
         OnInput(op, &V::SetInputVideoLogoCoordinate), RC_OK, false},
        {"SetInputVideoLogoSwitch to the demo inputs", OnInput(op, &V::SetInputVideoLogoSwitch),
         RC_OK, false},
        {"SetInputVideoColorTemperatureSwitch to the demo inputs",
         OnInput(op, &V::SetInputVideoColorTemperatureSwitch), RC_OK, false},
        {"SetInputVideoColorTemperature to the demo inputs",
         OnInput(op, &V::SetInputVideoColorTemperature), RC_OK, false},
        {"SetInputVideoColorRed to the demo inputs", OnInput(op, &V::SetInputVideoColorRed), RC_OK,
         false},
        {"SetInputVideoColorGreen to the demo inputs", OnInput(op, &V::SetInputVideoColorGreen),
         RC_OK, false},
        {"SetInputVideoColorBlue to the demo inputs", OnInput(op, &V::SetInputVideoColorBlue),
         RC_OK, false},
        {"SetInputVideoHue to the demo inputs", OnInput(op, &V::SetInputVideoHue), RC_OK, false},
        {"SetInputVideoSaturation to the demo inputs", OnInput(op, &V::SetInputVideoSaturation),
         RC_OK, false},
        {"SetInputVideoLuminanceCompensation to the demo inputs",
         OnInput(op, &V::SetInputVideoLuminanceCompensation), RC_OK, false},
        {"SetInputVideoContrast to the demo inputs", OnInput(op, &V::SetInputVideoContrast), RC_OK,
         false},
        {"SetInputVideoBalance to the demo inputs", OnInput(op, &V::SetInputVideoBalance), RC_OK,
         false},
        {"SetInputVideo14WayOnOff at once", OnInput(op, &V::SetInputVideo14WayOnOff), RC_OK, false},
        {"SetInputVideo14WayParam at once", OnInput(op, &V::SetInputVideo14WayParam), RC_OK, false},
        {"SetInputVideo14WayThreshold at once", OnInput(op, &V::SetInputVideo14WayThreshold), RC_OK,
         false},
        {"SetInputVideoColorCurveOnOff at once", OnInput(op, &V::SetInputVideoColorCurveOnOff),
         RC_OK, false},
        {"SetInputVideoColorCurveDepth at once", OnInput(op, &V::SetInputVideoColorCurveDepth),
         RC_OK, false},
        {"SetInputVideoColorCurveData at once", OnInput(op, &V::SetInputVideoColorCurveData), RC_OK,
         false},
        {"SetInputVideoColorCurveAdjPoint at once",
         OnInput(op, &V::SetInputVideoColorCurveAdjPoint), RC_OK, false},
        {"SetInputVideo3DLUTOnOff at once", OnInput(op, &V::SetInputVideo3DLUTOnOff), RC_OK, false},
        {"SetInputVideo3DLUTStrength at once", OnInput(op, &V::SetInputVideo3DLUTStrength), RC_OK,
         false},
        {"SetInputVideo3DLUTData at once", OnInput(op, &V::SetInputVideo3DLUTData), RC_OK, false},
        {"SetInputVideo3DLUTBitWidth at once", OnInput(op, &V::SetInputVideo3DLUTBitWidth), RC_OK,
         false},
        {"SetInputVideo3DLUTName at once", OnInput(op, &V::SetInputVideo3DLUTName), RC_OK, false},
        {"SetInputVideoColorCurveClear at once",
         [&] { return op.SetInputVideoColorCurveClear(0, 3, 0, false); }, RC_OK, false},
        {"SetInputVideo3DLUTClear at once", [&] { return op.SetInputVideo3DLUTClear(0, 3, 0); },
         RC_OK, false},
        {"output name to the demo output", [&] { return op.SetOutputVideoName(0, outputName); },
         RC_OK, false},
        {"control area to the demo port", [&] { return op.SetPortControlArea(0, area); }, RC_OK,
         false},
        {"SavePresetScene to the demo group", Zeroed(op, &V::SavePresetScene), RC_OK, false},
        {"LoadingPresetScene to the demo group", Zeroed(op, &V::LoadingPresetScene), RC_OK, false},
        {"SetPresetSceneName to the demo group", Zeroed(op, &V::SetPresetSceneName), RC_OK, false},
        {"DeletePresetScene to the demo group", Zeroed(op, &V::DeletePresetScene), RC_OK, false},
        {"SetPresetSceneColor to the demo group", Zeroed(op, &V::SetPresetSceneColor), RC_OK,
         false},
        {"SavePresetSceneWithoutNum to the demo group", Zeroed(op, &V::SavePresetSceneWithoutNum),
         RC_OK, false},
        {"InsertPresetScene to the demo group", Zeroed(op, &V::InsertPresetScene), RC_OK, false},
        {"SwitchSceneMode at once", Zeroed(op, &V::SwitchSceneMode), RC_OK, false},
        {"SetSceneCycleOnOff at once", Zeroed(op, &V::SetSceneCycleOnOff), RC_OK, false},
        {"SetSceneCycleSpacing at once", Zeroed(op, &V::SetSceneCycleSpacing), RC_OK, false},
        {"SetSceneCycleNumber at once", Zeroed(op, &V::SetSceneCycleNumber), RC_OK, false},
        {"SetScreenGroupCuttingLineSwitch to the demo group",
         Zeroed(op, &V::SetScreenGroupCuttingLineSwitch), RC_OK, false},
        {"SetScreenGroupCuttingLineCoordinate to the demo group",
         Zeroed(op, &V::SetScreenGroupCuttingLineCoordinate), RC_OK, false},
        {"SetScreenOnOrOff to the demo group", Zeroed(op, &V::SetScreenOnOrOff), RC_OK, false},
        {"SetScreenLockScreen to the demo group", Zeroed(op, &V::SetScreenLockScreen), RC_OK,
         false},
        {"SetScreenTestMode to the demo group", Zeroed(op, &V::SetScreenTestMode), RC_OK, false},
        {"SetScreenTestModeRGB to the demo group", Zeroed(op, &V::SetScreenTestModeRGB), RC_OK,
         false},
        {"SetInputLayerFeedstage to the demo group", Zeroed(op, &V::SetInputLayerFeedstage), RC_OK,
         false},
        {"SetInputLayerCoordinate to the demo group", Zeroed(op, &V::SetInputLayerCoordinate),
         RC_OK, false},
        {"SetInputLayerOriginalCoordinate to the demo group",
         Zeroed(op, &V::SetInputLayerOriginalCoordinate), RC_OK, false},
        {"DeleteInputLayer to the demo group", Zeroed(op, &V::DeleteInputLayer), RC_OK, false},
        {"ChangeWindowOrder to the demo group", Zeroed(op, &V::ChangeWindowOrder), RC_OK, false},
        {"SetScreenGrounpSubtitleParam to the demo group",
         Zeroed(op, &V::SetScreenGrounpSubtitleParam), RC_OK, false},
        {"SetScreenGroupSubtitleCoordinate to the demo group",
         Zeroed(op, &V::SetScreenGroupSubtitleCoordinate), RC_OK, false},
        {"SetScreenGroupSubtitleSwitch to the demo group",
         Zeroed(op, &V::SetScreenGroupSubtitleSwitch), RC_OK, false},
        {"SetScreenGroupLogoCoordinate to the demo group",
         Zeroed(op, &V::SetScreenGroupLogoCoordinate), RC_OK, false},
        {"SetScreenGroupLogoSwitch to the demo group", Zeroed(op, &V::SetScreenGroupLogoSwitch),
         RC_OK, false},
        {"SetScreenGroupEDID to the demo group", Zeroed(op, &V::SetScreenGroupEDID), RC_OK, false},
        {"SetScreenGroupSwitchover to the demo group", Zeroed(op, &V::SetScreenGroupSwitchover),
         RC_OK, false},
        {"SetScreenGroupCanvas to the demo group", Zeroed(op, &V::SetScreenGroupCanvas), RC_OK,
         false},
        {"SetScreenGroupOutputSplice to the demo group", Zeroed(op, &V::SetScreenGroupOutputSplice),
         RC_OK, false},
        {"SetScreenGroupOutputName to the demo group", Zeroed(op, &V::SetScreenGroupOutputName),
         RC_OK, false},
        {"SetScreenGroupOutputSignal to the demo group", Zeroed(op, &V::SetScreenGroupOutputSignal),
         RC_OK, false},
        {"SetScreenGroupOutputCoordinate to the demo group",
         Zeroed(op, &V::SetScreenGroupOutputCoordinate), RC_OK, false},
        {"SetScreenGroupColorRed to the demo group", Zeroed(op, &V::SetScreenGroupColorRed), RC_OK,
         false},
        {"SetScreenGroupColorGreen to the demo group", Zeroed(op, &V::SetScreenGroupColorGreen),
         RC_OK, false},
        {"SetScreenGroupColorBlue to the demo group", Zeroed(op, &V::SetScreenGroupColorBlue),
         RC_OK, false},
        {"SetScreenGroupTone to the demo group", Zeroed(op, &V::SetScreenGroupTone), RC_OK, false},
        {"SetScreenGroupSaturation to the demo group", Zeroed(op, &V::SetScreenGroupSaturation),
         RC_OK, false},
        {"SetScreenGroupBrightCompensation to the demo group",
         Zeroed(op, &V::SetScreenGroupBrightCompensation), RC_OK, false},
        {"SetScreenGroupBrightContrast to the demo group",
         Zeroed(op, &V::SetScreenGroupBrightContrast), RC_OK, false},
        {"SetScreenLowBright to the demo group", Zeroed(op, &V::SetScreenLowBright), RC_OK, false},
        {"SetExactColorEnable to the demo group", Zeroed(op, &V::SetExactColorEnable), RC_OK,
         false},
        {"SetExactColorOutSpaceMode to the demo group", Zeroed(op, &V::SetExactColorOutSpaceMode),
         RC_OK, false},
        {"SetExactColorOutSpaceCustomColor to the demo group",
         Zeroed(op, &V::SetExactColorOutSpaceCustomColor), RC_OK, false},
        {"SetExactColorLCPColorMode to the demo group", Zeroed(op, &V::SetExactColorLCPColorMode),
         RC_OK, false},
        {"SetExactColorLCPMeasureColor to the demo group",
         Zeroed(op, &V::SetExactColorLCPMeasureColor), RC_OK, false},
        {"SetExactColorLCBColorMode to the demo group", Zeroed(op, &V::SetExactColorLCBColorMode),
         RC_OK, false},
        {"SetExactColorLCBStandColorSpace to the demo group",
         Zeroed(op, &V::SetExactColorLCBStandColorSpace), RC_OK, false},
        {"SetExactColorLCBLuminance to the demo group", Zeroed(op, &V::SetExactColorLCBLuminance),
         RC_OK, false},
        {"SetExactColorLCBMeasureColor to the demo group",
         Zeroed(op, &V::SetExactColorLCBMeasureColor), RC_OK, false},
        {"SetHdrMode to the demo group", Zeroed(op, &V::SetHdrMode), RC_OK, false},
        {"SetHdrDynamicCalibra to the demo group", Zeroed(op, &V::SetHdrDynamicCalibra), RC_OK,
         false},
        {"SetScreenGroupVideoOutSpiltLineEnable at once",
         Zeroed(op, &V::SetScreenGroupVideoOutSpiltLineEnable), RC_OK, false},
        {"SetScreenGroupVideoOutSpiltLinePos at once",
         Zeroed(op, &V::SetScreenGroupVideoOutSpiltLinePos), RC_OK, false},
        {"SetScreenGroupSeamsSwitch at once", Zeroed(op, &V::SetScreenGroupSeamsSwitch), RC_OK,
         false},
        {"SetScreenGroupSeamsCrosshair at once", Zeroed(op, &V::SetScreenGroupSeamsCrosshair),
         RC_OK, false},
        {"SetScreenGroupCameraCorrect at once", Zeroed(op, &V::SetScreenGroupCameraCorrect), RC_OK,
         false},
        {"SetScreenGroupCanvasCabinetsArrange at once",
         Zeroed(op, &V::SetScreenGroupCanvasCabinetsArrange), RC_OK, false},
        {"SetScreenGroup3DOutPut at once", Zeroed(op, &V::SetScreenGroup3DOutPut), RC_OK, false},
        {"SetScreenGroup3DMode at once", Zeroed(op, &V::SetScreenGroup3DMode), RC_OK, false},
        {"SetScreenGroup3DRightEye at once", Zeroed(op, &V::SetScreenGroup3DRightEye), RC_OK,
         false},
        {"SetScreenGroupColorTemperatureSwitch to every demo group",
         ToAll(op, &V::SetScreenGroupColorTemperatureSwitch), RC_OK, false},
        {"SetScreenGroupColorTemperature to every demo group",
         ToAll(op, &V::SetScreenGroupColorTemperature), RC_OK, false},
        {"web block at once", Zeroed(op, &V::SetWebDeviceParam), RC_OK, false},
        {"error codes", [&] { return op.ClearErrorCode(0); }, 1u, false},
        {"SetComplexLayout sent", Zeroed(op, &V::SetComplexLayout), RC_OK, true},
        {"DisableProcessorMultiPort sent", Zeroed(op, &V::DisableProcessorMultiPort), RC_OK, true},
        {"SetScreenGroupOriginalCanvas sent", Zeroed(op, &V::SetScreenGroupOriginalCanvas), RC_OK,
         true},
        {"SetInputAudioSwitch sent", Zeroed(op, &V::SetInputAudioSwitch), RC_OK, true},
        {"SetPrcAudioParam sent", Zeroed(op, &V::SetPrcAudioParam), RC_OK, true},
        {"SetScreenGroupFadeFunctionSwitch sent", Zeroed(op, &V::SetScreenGroupFadeFunctionSwitch),
         RC_OK, true},
        {"SetScreenGroupLowDelay sent", Zeroed(op, &V::SetScreenGroupLowDelay), RC_OK, true},
        {"SetSharpenParam sent", Zeroed(op, &V::SetSharpenParam), RC_OK, true},
        {"SetDynamicBrightness sent", Zeroed(op, &V::SetDynamicBrightness), RC_OK, true},
        {"single hot backup sent",
         [&] { return op.SetInputVideoSingleHotBackupEnable(0, SVHotBackupSingleEnable()); }, RC_OK,
         true},
        {"backup relation sent",
         [&] { return op.SetInputVideoHotBackupRelation(0, SVHotBackupRelation()); }, RC_OK, true},
        {"grouping sent", [&] { return op.SetInputVideoGrouping(0, SInputVideoGrouping()); }, RC_OK,
         true},
        {"loop sources sent",
         [&] { return op.SetFiberVideoLoopSelectInfo(0, fibreBoard, 0, loopSources); }, RC_OK,
         true},
    };
    // The number of frames that should have arrived so far, counted from the rows and not read
    // from the simulator.
    size_t sent = 0;
    // The rows share one model and run in order. Those near the end mostly use default records, so
    // a new row that writes one of the values read back below would change what the last checks
    // find.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // EXPECT lets the remaining rows run on after a wrong code, so one run shows all of them.
        EXPECT_EQ(c.call(), c.rc);
        if (c.sent) {
            ++sent;
            // Waits only for rows that send, so the many rows kept in the model cost no time.
            EXPECT_TRUE(sim.WaitFrames(sent, std::chrono::milliseconds(500)));
        }
        // An exact count after each row: a kept setting may not add a frame. One that arrives a
        // little late still breaks the count of a following row, because the total never goes down
        // again.
        EXPECT_EQ(sim.Frames().size(), sent);
    }
    // Read after all rows have run, so the values must have survived the later settings as well.
    const CHwProcessorInfo* model = service->GetProcessorInfo(0);
    EXPECT_STREQ(model->GetProcessorBasicInfo()->processorName, "Demo");
    EXPECT_TRUE(model->GetProcessorBasicInfo()->login);
    EXPECT_EQ(model->GetProcessorOtherInfo()->GetVideoBitWidth(), 10);
    // The value 300 is stored whole, although over the link a source of 256 is already refused.
    EXPECT_EQ(model->GetVSyncInfo()->VSyncSource, 300u);
    // The mapping went to all processors, so both models have it. The close-out went to the list
    // with processor 1 alone, so it is set there and still clear in processor 0.
    EXPECT_TRUE(model->GetProcessorOtherInfo()->GetRealMapping());
    EXPECT_TRUE(service->GetProcessorInfo(1)->GetProcessorOtherInfo()->GetRealMapping());
    EXPECT_TRUE(service->GetProcessorInfo(1)->GetProcessorOtherInfo()->GetVideoAbnormalCloseOut());
    EXPECT_FALSE(model->GetProcessorOtherInfo()->GetVideoAbnormalCloseOut());
    // The port is looked up by its index within the whole processor, the same number the control
    // area used. The null check comes first because the next line reads through the pointer.
    ASSERT_NE(service->GetNetPortInfoByAbsPortIndex(0, 1), nullptr);
    EXPECT_EQ(service->GetNetPortInfoByAbsPortIndex(0, 1)->width, 0x40);
    // An input, an output and a further port reach theirs.
    ASSERT_NE(model->GetInputVideoColorInfo(3, 0), nullptr);
    // The brightness set for slot 3, found at its first input. The later rows that address the
    // same slot with default records change other values.
    EXPECT_EQ(model->GetInputVideoColorInfo(3, 0)->brightness, 5000);
    ASSERT_NE(model->GetOutputVideoNameInfo(8, 0), nullptr);
    EXPECT_STREQ(model->GetOutputVideoNameInfo(8, 0)->name, "Wall");
    ASSERT_NE(service->GetNetPortInfoByAbsPortIndex(0, 2), nullptr);
    // Set by the single control area, so the list form and the single form both end in the same
    // kind of port record.
    EXPECT_EQ(service->GetNetPortInfoByAbsPortIndex(0, 2)->height, 0x30);
    // The group settings reach the demo group's model.
    ASSERT_NE(model->GetGroupInfo(0), nullptr);
    EXPECT_STREQ(model->GetGroupInfo(0)->Name().name, "Hall");
}

// Tests settings whose length depends on a count given by the caller. Each is tried at a limit it
// takes and at least one it refuses; the refused ones must be stopped before a frame is built. Two
// group numbers of 256 are tried as well.
TEST_F(VideoProcSettings, CallerSizedPayloadsAreCheckedBeforeBuilding) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    CProcessorVOP* op = v.VOP();

    // The payload is the group in one byte, the count in two and then two bytes a scene. The full
    // 128 scenes give 3 + 2 * 128 = 259 bytes; the default record gives the three head bytes, 00
    // 00 00.
    SVSceneCycleNumber cycle128, cycle0, cycle129, cycleNegative;
    cycle128.groupIndex = 2;
    cycle128.count = 128;
    // Each scene holds its own index, so a shifted or shortened list shows at its end: the last
    // scene must be 127, sent as 7F 00.
    for (int i = 0; i < 128; ++i) cycle128.scenes[i] = uint16_t(i);
    cycle129.count = 129;
    cycleNegative.count = -1;
    // The payload has 6 bytes ahead of the list, the first of them the count, and 18 bytes an
    // area: the port in two, then x, y, width and height in four each. With the first area left
    // empty, the second starts at byte 24, where 05 01 is expected.
    SVMultiPortControlArea two, negative, tooMany;
    two.count = 2;
    two.entries[1].portIndex = 0x0105;
    two.entries[1].area.width = 0x20;
    // The counts are signed, so a negative one has to be refused and not turned into a huge
    // length.
    negative.count = -1;
    // Written as the limit plus one, so the row stays just past the limit if the constant changes.
    tooMany.count = kVMaxControlAreas + 1;
    // The bitmap has one bit a port, rounded up to whole bytes: eight ports need one byte and nine
    // need two.
    SEnablePortOutput nine, eight, short9;
    nine.portCount = 9;
    nine.portBits = {0xFF, 0x01};
    eight.portCount = 8;
    eight.portBits = {0x0F};
    // Nine ports announced with a single byte. The count must be checked against the bytes given,
    // or the second byte would be read past the end of the list.
    short9.portCount = 9;
    short9.portBits = {0xFF};  // one byte for nine bits
    static SVSetComplexLayout layout, tooLong;
    // The head fields are written into bytes 0 to 6, words with the low byte first: 01 02, 03, 04
    // 05, 06 07.
    layout.headWord1 = 0x0201;
    layout.headByte = 3;
    layout.headWord2 = 0x0504;
    layout.headWord3 = 0x0706;
    // The caller's own data begins at byte 7, right behind the head. Anything put below that index
    // is overwritten by the head fields.
    layout.buffer[7] = 8;
    // The length counts the seven head bytes too: ten bytes go out, of which the caller filled one
    // and the last two are zero.
    layout.length = 10;
    tooLong.length = 1294;
    // Recalling a scene checks the group and refuses 256, while saving one, below, does not and
    // sends the low byte, 00. The two rows keep this difference in view.
    SVLoadingScene load256;
    load256.groupIndex = 256;
    SVSaveScene save256;
    save256.groupIndex = 256;
    save256.sceneIndex = 5;

    // A single field for the payload is enough, as op code and flags of these settings are checked
    // in other tests.
    const struct {
        const char* what;
        std::function<uint32_t()> call;
        uint32_t rc;
        std::string payload;  // empty with rc 0: a frame without payload
    } cases[] = {
        {"128 cycle scenes", [&] { return op->SetSceneCycleNumber(0, cycle128); }, RC_OK, ""},
        {"no cycle scenes", [&] { return op->SetSceneCycleNumber(0, cycle0); }, RC_OK, "00 00 00"},
        {"129 cycle scenes", [&] { return op->SetSceneCycleNumber(0, cycle129); }, 0xE0830000u, ""},
        {"negative cycle count", [&] { return op->SetSceneCycleNumber(0, cycleNegative); },
         0xE0830000u, ""},
        {"two control areas", [&] { return op->SetMutliPortControlArea(0, two); }, RC_OK,
         "02 00 00 00 00 00 " + Zeros(18) + " 05 01 00 00 00 00 00 00 00 00 20 00 00 00 " +
             Zeros(4)},
        {"negative area count", [&] { return op->SetMutliPortControlArea(0, negative); },
         0xE0830000u, ""},
        {"more areas than ports", [&] { return op->SetMutliPortControlArea(0, tooMany); },
         0xE0830000u, ""},
        {"nine ports", [&] { return op->DisableProcessorMultiPort(0, nine); }, RC_OK, "FF 01"},
        {"eight ports", [&] { return op->DisableProcessorMultiPort(0, eight); }, RC_OK, "0F"},
        {"bitmap short of its count", [&] { return op->DisableProcessorMultiPort(0, short9); },
         0xE0830000u, ""},
        {"complex layout", [&] { return op->SetComplexLayout(0, layout); }, RC_OK,
         "01 02 03 04 05 06 07 08 00 00"},
        {"layout longer than its buffer", [&] { return op->SetComplexLayout(0, tooLong); },
         0xE0830000u, ""},
        {"recall group 256", [&] { return op->LoadingPresetScene(0, load256); }, 0xE0830251u, ""},
        {"save group 256", [&] { return op->SavePresetScene(0, save256); }, RC_OK, "00 05 00"},
    };
    size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the test body itself an ASSERT ends the test, so the frame index cannot run out of
        // step with the rows.
        ASSERT_EQ(c.call(), c.rc);
        if (c.rc != RC_OK) continue;
        ASSERT_TRUE(sim.WaitFrames(seen + 1, std::chrono::milliseconds(500)));
        const std::string f = sim.Frames()[seen++];
        // The long payload is not written out in the table but checked by its size, its start and
        // its last scene. The row is found by its label, so renaming it would compare the frame
        // with the empty payload of its row.
        if (std::string(c.what) == "128 cycle scenes") {
            ASSERT_EQ(f.size(), 16u + 259u);
            // Group 2, count 128 as 80 00, then the scenes 0 and 1 in two bytes each.
            EXPECT_EQ(ToHex(f.substr(16, 7)), "02 80 00 00 00 01 00");
            EXPECT_EQ(ToHex(f.substr(f.size() - 2)), "7F 00");
            continue;
        }
        EXPECT_EQ(Parse(f).payload, c.payload);
    }
    // A refused row must have sent nothing; the pause lets a stray frame arrive before the total
    // is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(sim.Frames().size(), seen);
    // The head fields are left in the caller's buffer.
    EXPECT_EQ(layout.buffer[6], 7);
}

// The scene and output-port settings by op code, sub-command, flags and
// payload, worked from their table; the checked group numbers refuse 256
// and take 255.
TEST_F(VideoProcSettings, SceneAndPortSettingsByHand) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    CProcessorVOP* op = v.VOP();

    // The payload is the group, the scene in two bytes (02 01), four zero bytes and 64 bytes of
    // name, of which the first is 'A' and 63 are zero.
    SVSetSceneName name;
    name.groupIndex = 3;
    name.sceneIndex = 0x0102;
    name.name[0] = 'A';
    SVDeleteScene del;
    del.groupIndex = 3;
    del.sceneIndex = 7;
    // Shares group and scene with the deletion above, and differs from it by the op code and the
    // added colour byte.
    SVPresetColor colour;
    colour.groupIndex = 3;
    colour.sceneIndex = 7;
    colour.presetColorBright = 1;
    SVSwitchSceneMode mode;
    mode.groupIndex = 0x105;  // not checked: its low byte goes out
    mode.mode = 2;
    SVSceneCycleOnOff cycle;
    cycle.groupIndex = 3;
    cycle.enable = 1;
    // The group takes one byte and the spacing four, lowest first. The three cycle settings share
    // op code 0x1006 and are told apart by their sub-command.
    SVSceneCycleSpacing spacing;
    spacing.groupIndex = 3;
    spacing.spacing = 0x01020304;
    SVSavePresetScene saveNamed;
    saveNamed.groupIndex = 3;
    saveNamed.saveFlag = 1;
    // Must not appear in the frame: the three bytes between the save flag and the name are
    // expected to be zero.
    saveNamed.unread[0] = 0x77;
    saveNamed.name[0] = 'B';
    // Scene and insert position are both two bytes wide and have different digits, so 02 01 04 03
    // shows their order as well as their byte order.
    SVInsertPresetScene insert;
    insert.groupIndex = 3;
    insert.sceneIndex = 0x0102;
    insert.insertIndex = 0x0304;
    SVSaveScene save;
    save.groupIndex = 3;
    save.sceneIndex = 0x0506;
    SVLoadingScene load255;
    // The highest group the check lets through, sent as FF.
    load255.groupIndex = 255;
    load255.sceneIndex = 1;
    SVPortControlArea area;
    // Wider than the two bytes the port has on the wire: its low 16 bits go out as 03 02 and the
    // upper part is dropped without a refusal.
    area.portIndex = 0x10203;
    // Four words of four bytes, each with another value, to show that they are sent in the order
    // of the record.
    area.area = {1, 2, 3, 4};
    SVSetOutputPortBackUp backup;
    backup.portIndex = 0x0102;
    backup.backup = 1;
    SVDisableAllProcessorPort all;
    all.disable = 1;
    SVDisableProcessorSinglePort single;
    // The port takes four bytes here, 0A 00 00 00, unlike the two bytes of the control area and of
    // the port backup.
    single.port = 10;
    single.disable = 1;

    const SSentCase cases[] = {
        {"scene name",
         [&] { return op->SetPresetSceneName(0, name); },
         {0x1003, 0, 0, "03 02 01 00 00 00 00 41 " + Zeros(63)}},
        {"delete scene", [&] { return op->DeletePresetScene(0, del); }, {0x1004, 0, 0, "03 07 00"}},
        {"scene colour",
         [&] { return op->SetPresetSceneColor(0, colour); },
         {0x1005, 0, 0, "03 07 00 01"}},
        {"scene mode", [&] { return op->SwitchSceneMode(0, mode); }, {0x1006, 1, 2, "05 02"}},
        {"cycle on", [&] { return op->SetSceneCycleOnOff(0, cycle); }, {0x1006, 2, 2, "03 01"}},
        {"cycle spacing",
         [&] { return op->SetSceneCycleSpacing(0, spacing); },
         {0x1006, 3, 2, "03 04 03 02 01"}},
        {"save named",
         [&] { return op->SavePresetSceneWithoutNum(0, saveNamed); },
         {0x1007, 1, 2, "03 01 00 00 00 42 " + Zeros(63)}},
        {"insert scene",
         [&] { return op->InsertPresetScene(0, insert); },
         {0x1007, 2, 2, "03 02 01 04 03"}},
        {"save scene", [&] { return op->SavePresetScene(0, save); }, {0x1001, 0, 0, "03 06 05"}},
        {"recall group 255",
         [&] { return op->LoadingPresetScene(0, load255); },
         {0x1002, 0, 0, "FF 01 00"}},
        {"control area",
         [&] { return op->SetPortControlArea(0, area); },
         {0xB30, 0, 0, "03 02 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00"}},
        {"port backup",
         [&] { return op->SetOutputPortBackUp(0, backup); },
         {0xB31, 0, 0, "02 01 01"}},
        {"all ports off", [&] { return op->DisableAllProcessorPort(0, all); }, {0xB34, 1, 2, "01"}},
        {"one port off",
         [&] { return op->DisableProcessorSinglePort(0, single); },
         {0xB34, 2, 2, "0A 00 00 00 01"}},
    };
    // Counts the frames of the accepted rows; its final value is the index of the marker frame
    // below.
    size_t seen = 0;
    for (const auto& c : cases)
        ASSERT_NO_FATAL_FAILURE(Send(sim, seen, c.what, c.call, RC_OK, c.frame));
    // The records that were just accepted are used again with nothing but the group changed, so
    // the group is the reason for each refusal.
    name.groupIndex = del.groupIndex = colour.groupIndex = 256;
    saveNamed.groupIndex = insert.groupIndex = 256;
    EXPECT_EQ(op->SetPresetSceneName(0, name), 0xE0830251u);
    EXPECT_EQ(op->DeletePresetScene(0, del), 0xE0830251u);
    EXPECT_EQ(op->SetPresetSceneColor(0, colour), 0xE0830251u);
    EXPECT_EQ(op->SavePresetSceneWithoutNum(0, saveNamed), 0xE0830251u);
    EXPECT_EQ(op->InsertPresetScene(0, insert), 0xE0830251u);
    // The next frame is the one after them: the refused ones sent nothing.
    ASSERT_EQ(op->DisableAllProcessorPort(0, all), RC_OK);
    // The accepted setting after the refused ones marks the place: with nothing sent in between,
    // its frame stands right behind those of the table.
    ASSERT_TRUE(sim.WaitFrames(seen + 1, std::chrono::milliseconds(500)));
    EXPECT_EQ(sim.Frames().size(), seen + 1);
    EXPECT_EQ(Parse(sim.Frames()[seen]).op, 0xB34u);
}

// Checks group settings whose records have a fixed number of places, mostly by length and first
// bytes because the payloads are long. Refused counts, dropped high bits and the order of two
// checks are tested beside them.
TEST_F(VideoProcSettings, ScreenGroupSettingsAndTheirRoom) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    CProcessorVOP* op = v.VOP();

    SVSet3DRightEye eyes8, eyes9, eyesNegative;
    eyes8.groupIndex = 0x101;  // 3D settings send the low 8 bits
    // The payload is 4 bytes and then 8 places of 10 bytes each, 84 in all, with the group 0x101
    // sent as 01.
    eyes8.count = 8;
    // Fills the last place only, so that its position can be checked: it begins at 4 + 7 * 10 =
    // 74.
    eyes8.entries[7].slotNum = 4;
    eyes8.entries[7].sourceIndex = 2;
    // One past the eight places, and below it a negative count; both are refused with the same
    // code.
    eyes9.count = 9;
    eyesNegative.count = -1;
    // 6 bytes and then 16 places of 6 bytes, 102 in all, sent whole even with one entry. The first
    // entry follows at byte 6 as 05 00 10 00 00 00, and a count of 17 is refused.
    SVSetSignalBackup backup1, backup17;
    backup1.groupIndex = 3;
    backup1.backupValue = 1;
    backup1.count = 1;
    backup1.entries[0].slotNum = 5;
    backup1.entries[0].boardType = 16;
    backup17.count = 17;
    static SVSetGroupSubtitle subtitle;
    subtitle.groupIndex = 1;
    subtitle.style1 = true;
    // The last character of the text is also the last byte of the 1101-byte payload, so it would
    // be missing if the text were cut short.
    subtitle.text[1023] = 'z';
    // Sent lowest byte first: rate 6000 = 0x1770 as 70 17, width 3840 = 0x0F00 as 00 0F, height
    // 2160 = 0x0870 as 70 08. Depth 12 appears as code 02, the same code the video width uses.
    SVSetGrounpEDID edid;
    edid.groupIndex = 2;
    edid.rate = 6000;
    edid.width = 3840;
    edid.height = 2160;
    edid.colorDepth = 12;
    edid.standard = 1;
    // The third byte holds the flags: 08 without any of them, and 08 + 07 = 0F with all three, so
    // each flag adds one of the lowest bits. The values behind it follow as A5 00 and 34 12.
    SVSetInputLayerCoordinate plain, flagged;
    plain.layerIndex = 4;
    flagged.layerIndex = 4;
    flagged.layerFlag0 = flagged.layerFlag1 = flagged.layerFlag2 = true;
    flagged.layerValue1 = 0x1A5;  // the low 8 bits go out
    flagged.layerValue2 = 0x1234;
    SVSetGroupCanvasMode calc;
    // Mode 1 is expected as 00 on the wire, so the byte sent is not the value in the record.
    calc.mode = 1;
    // A layer that names no source is accepted and sends zeros for it. The second record has two
    // faults, an unknown input and group 300.
    SVSetInputLayerFeedstage noSource, unknownSource;
    noSource.layerIndex = 1;
    unknownSource.groupIndex = 300;
    unknownSource.slotNum = 3;
    SVChangeWindowOrder order;
    // One past a byte, and refused as out of range with 0xE0830251.
    order.orderKind = 256;
    SVSet3DOutPut output3D;
    output3D.groupIndex = 2;
    output3D.outputFlag = 1;
    // The value has four bytes, so 0x12345 arrives whole as 45 23 01 00.
    output3D.outputValue = 0x12345;
    SVSet3DMode mode3D;
    mode3D.groupIndex = 2;
    mode3D.mode = 2;
    // Two bytes each: 320 = 0x0140 as 40 01 and 240 as F0 00.
    mode3D.modeValue1 = 320;
    mode3D.modeValue2 = 240;

    const struct {
        const char* what;
        std::function<uint32_t()> call;
        uint32_t rc;
        // The whole length is compared, since the text beside it covers only the beginning of the
        // payload.
        size_t length;      // payload bytes
        std::string start;  // the payload's first bytes
    } cases[] = {
        {"eight right eyes", [&] { return op->SetScreenGroup3DRightEye(0, eyes8); }, RC_OK, 84,
         "01 08 00 00"},
        {"nine right eyes", [&] { return op->SetScreenGroup3DRightEye(0, eyes9); }, 0xE0830000u, 0,
         ""},
        {"negative right eyes", [&] { return op->SetScreenGroup3DRightEye(0, eyesNegative); },
         0xE0830000u, 0, ""},
        {"one backup", [&] { return op->SetScreenGroupSignalbackup(0, backup1); }, RC_OK, 102,
         "03 01 00 00 01 00 05 00 10 00 00 00 00 00"},
        {"seventeen backups", [&] { return op->SetScreenGroupSignalbackup(0, backup17); },
         0xE0830000u, 0, ""},
        {"subtitle", [&] { return op->SetScreenGrounpSubtitleParam(0, subtitle); }, RC_OK, 1101,
         "01 02"},
        {"EDID", [&] { return op->SetScreenGroupEDID(0, edid); }, RC_OK, 268,
         "02 00 00 70 17 00 0F 70 08 02 01 00 00"},
        {"window, no flags", [&] { return op->SetInputLayerCoordinate(0, plain); }, RC_OK, 23,
         "00 04 08"},
        {"window, all flags", [&] { return op->SetInputLayerCoordinate(0, flagged); }, RC_OK, 23,
         "00 04 0F A5 00 34 12"},
        {"calculation mode 1", [&] { return op->SetScreenGroupCanvasCalMode(0, calc); }, RC_OK, 2,
         "00 00"},
        {"layer without source", [&] { return op->SetInputLayerFeedstage(0, noSource); }, RC_OK, 8,
         "00 01 00 00 00 00 00 00"},
        {"unknown source before the group",
         [&] { return op->SetInputLayerFeedstage(0, unknownSource); }, 0xE083024Eu, 0, ""},
        {"order kind 256", [&] { return op->ChangeWindowOrder(0, order); }, 0xE0830251u, 0, ""},
        {"3D output", [&] { return op->SetScreenGroup3DOutPut(0, output3D); }, RC_OK, 6,
         "02 01 45 23 01 00"},
        {"3D mode", [&] { return op->SetScreenGroup3DMode(0, mode3D); }, RC_OK, 6,
         "02 02 40 01 F0 00"},
    };
    size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.call(), c.rc);
        if (c.rc != RC_OK) continue;
        ASSERT_TRUE(sim.WaitFrames(seen + 1, std::chrono::milliseconds(500)));
        const std::string f = sim.Frames()[seen++];
        // Checked first and fatally, so that the cut below and the ones after the loop stay inside
        // the frame.
        ASSERT_EQ(f.size(), 16 + c.length);
        // Turns the length of the hex text into bytes: n bytes are written with 3n - 1 characters,
        // so "01 08 00 00", 11 characters, gives 12 / 3 = 4.
        EXPECT_EQ(ToHex(f.substr(16, (c.start.size() + 1) / 3)), c.start);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(sim.Frames().size(), seen);
    // The last right eye sits at its place, the rest of the backup is zero.
    const auto frames = sim.Frames();
    // The slot fills the first two bytes of the place and the source index stands at its sixth
    // byte.
    EXPECT_EQ(ToHex(frames[0].substr(16 + 74, 10)), "04 00 00 00 00 02 00 00 00 00");
    // Behind the 6 leading bytes and one 6-byte entry there are 102 - 12 = 90 bytes left for the
    // unused places.
    EXPECT_EQ(frames[1].substr(16 + 12), std::string(90, '\0'));
    EXPECT_EQ(uint8_t(frames[2].back()), 'z');
}

// Compares whole frames for settings that carry input marks. The same kind of mark is laid out in
// three ways here: 6 bytes in a backup relation, 8 in a grouping and 8 in another order as a loop
// source.
TEST_F(VideoProcSettings, HotBackupGroupingAndFibreLoop) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    CProcessorVOP* op = v.VOP();

    SVHotBackupGlobalEnable on;
    on.bEnable = true;
    // Without entries a grouping is 27 bytes: the number, the count, 21 zeros and two 16-bit
    // values. Each entry adds 24 bytes, 8 for the mark and 16 for its block.
    SInputVideoGrouping empty, listed, shortList;
    empty.number = 2;
    empty.value1 = 0x0102;
    listed.count = 1;
    SGroupingInterface entry;
    // Slot 3, board type 17, board index 1 (not sent), source type 32,
    // source index 2, cut 5: 03 00 11 20 02 05 00 00.
    entry.mark.slotNum = 3;
    entry.mark.boardType = 17;
    entry.mark.boardIndex = 1;
    entry.mark.sourceType = 32;
    entry.mark.sourceIndex = 2;
    entry.mark.cutID = 5;
    // The first byte of the 16-byte block behind the mark; the rest stays zero, so the place of
    // the block shows in the frame.
    entry.block[0] = 0xAA;
    listed.interfaces.push_back(entry);
    // The count says two but the list holds one. The setting compares them and refuses, which
    // keeps it from reading an entry that is not there.
    shortList.count = 2;
    shortList.interfaces.push_back(entry);
    // The board goes out as 07 00 80 00, slot and type in two bytes each, and is the start of both
    // loop settings.
    SBoardMark board;
    board.slotNum = 7;
    board.boardType = 128;
    // The number of sources travels in one byte, as the 03 in the frame shows, so 256 would not
    // fit and is refused.
    std::vector<sVideoMark> three(3), tooMany(256);
    // Sent as 8 bytes: slot in the first two, source type at byte 4, and at byte 6 a 1 because the
    // source type is not zero.
    three[0].slotNum = 3;
    three[0].sourceType = 16;
    three[1].slotNum = 4;  // source type 0: byte 6 stays 0
    SVHotBackupSingleEnable pair;
    pair.pairIndex = 5;
    pair.bEnable = true;
    // The pair number, the switch and two zero bytes, followed by the main and then the backup
    // input as 6-byte marks.
    SVHotBackupRelation relation;
    relation.pairIndex = 2;
    relation.bEnable = 1;
    relation.mainVideo.slotNum = 3;
    relation.mainVideo.boardType = 16;
    relation.mainVideo.sourceType = 16;
    relation.mainVideo.sourceIndex = 1;
    // A slot above 255 shows that the mark gives it two bytes, 04 01. The main input's slot, 3,
    // would look the same in one byte followed by a zero.
    relation.backupVideo.slotNum = 0x0104;
    relation.backupVideo.boardType = 0x20;
    relation.backupVideo.boardIndex = 2;
    relation.backupVideo.sourceType = 0x11;
    relation.backupVideo.sourceIndex = 3;

    // Refused rows leave the frame empty, as Send does not look at it for them.
    const SRefusableCase cases[] = {
        {"hot backup on",
         [&] { return op->SetInputVideoHotBackupEnable(0, on); },
         RC_OK,
         {0x6A, 3, 2, "01 " + Zeros(7)}},
        {"one pair on",
         [&] { return op->SetInputVideoSingleHotBackupEnable(0, pair); },
         RC_OK,
         {0x6A, 2, 2, "05 01 " + Zeros(7)}},
        {"backup relation",
         [&] { return op->SetInputVideoHotBackupRelation(0, relation); },
         RC_OK,
         {0x6A, 4, 2, "02 01 00 00 03 00 10 00 10 01 04 01 20 02 11 03"}},
        {"empty grouping",
         [&] { return op->SetInputVideoGrouping(0, empty); },
         RC_OK,
         {0x66, 3, 2, "02 00 " + Zeros(21) + " 02 01 00 00"}},
        {"one grouping entry",
         [&] { return op->SetInputVideoGrouping(0, listed); },
         RC_OK,
         {0x66, 3, 2, "00 01 " + Zeros(25) + " 03 00 11 20 02 05 00 00 AA " + Zeros(15)}},
        {"list short of its count",
         [&] { return op->SetInputVideoGrouping(0, shortList); },
         0xE0830000u,
         {}},
        {"three loop sources",
         [&] { return op->SetFiberVideoLoopSelectInfo(0, board, 1, three); },
         RC_OK,
         {0xB36, 2, 2,
          "07 00 80 00 01 03 00 00 03 00 00 00 10 00 01 00 04 00 00 00 00 00 00 00 " + Zeros(8)}},
        {"256 loop sources",
         [&] { return op->SetFiberVideoLoopSelectInfo(0, board, 1, tooMany); },
         0xE0830000u,
         {}},
        {"loop on",
         [&] { return op->SetFiberVideoLoopEnable(0, board, 2, true); },
         RC_OK,
         {0xB36, 1, 2, "07 00 80 00 02 01 00 00"}},
    };
    size_t seen = 0;
    for (const auto& c : cases)
        ASSERT_NO_FATAL_FAILURE(Send(sim, seen, c.what, c.call, c.rc, c.frame));
    // The two refused lists have no frame to wait for, so their silence is shown by the total
    // after a pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(sim.Frames().size(), seen);
}

// A grouping as the processor reports it: each entry is slot, board type,
// source type, source index and cut number, read and sent back at those
// places (no board index).
TEST_F(VideoProcSettings, AGroupingReadBackIsSentAsItCame) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    // The reply has 60 bytes ahead of its entries, while the setting sends 27 bytes ahead of them.
    // The values therefore move to other places on the way back, and only the 24-byte entry has
    // the same size in both directions.
    std::string head(60, '\0'), entry(24, '\0');
    head[0] = 4;
    // The number at byte 0 and the count at byte 33 of the reply go back as the first two bytes,
    // 04 01.
    head[33] = 1;
    // Bytes 40 to 55, a run of 16 different values that is sent back unchanged at byte 7.
    for (int i = 0; i < 16; ++i) head[size_t(40 + i)] = char(0x30 + i);
    // Two 16-bit values, low byte first, which follow the run in both directions.
    head[56] = 0x02;
    head[57] = 0x01;
    head[58] = 0x04;
    head[59] = 0x03;
    // Slot 0x0103, board type 0x10, source type 0x21, source index 2 and cut 5.
    const std::string mark = Hex("03 01 10 21 02 05");
    entry.replace(0, 6, mark);
    entry[6] = char(0xEE);  // not read, not sent
    // The 16-byte block of the entry starts at byte 8, after the 6-byte mark and two more bytes.
    for (int i = 0; i < 16; ++i) entry[size_t(8 + i)] = char(0xA0 + i);
    // The strings are built with a length, since a plain literal would end at its first zero byte.
    // The op code 0x7A is the 122 that is passed to the analyzer below.
    std::string block = Sim::Block(0x7A, head + entry, std::string(4, '\0') + std::string(1, '\1'));
    ASSERT_EQ(v.Service()->GetProcessorVAnalyzer()->Analyze(
                  122, 0, reinterpret_cast<const unsigned char*>(block.data()), int(block.size())),
              RC_OK);
    // A reference into the processor's model, so the setting below gets exactly what the analyzer
    // stored, with nothing filled in by the test.
    const auto& list = *v.Service()->GetProcessorInfo(0)->GetVideoGrouping();
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0].interfaces.size(), 1u);
    const sVideoMark& m = list[0].interfaces[0].mark;
    // All seven fields are compared, including the two the reply does not carry. Those must be 0
    // and not hold a neighbouring byte read at the wrong place.
    const int got[] = {m.slotNum,     m.boardType,       m.boardIndex, m.sourceType,
                       m.sourceIndex, m.sourecTypeIndex, m.cutID};
    const int want[] = {0x0103, 0x10, 0, 0x21, 2, 0, 5};
    EXPECT_TRUE(std::equal(std::begin(got), std::end(got), std::begin(want)));
    ASSERT_EQ(v.VOP()->SetInputVideoGrouping(0, list[0]), RC_OK);
    // Reading the reply sent nothing, so the setting's frame is the first one the simulator has.
    size_t seen = 0;
    ExpectNextFrame(sim, seen,
                    {0x66, 3, 2,
                     "04 01 " + Zeros(5) +
                         " 30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F"
                         " 02 01 04 03 03 01 10 21 02 05 00 00"
                         " A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF"});
}

// Sets checked and unchecked fields side by side: some values too large for the wire are cut to
// their low bits, others are refused. It also covers a payload of free length.
TEST_F(VideoProcSettings, GroupPictureAudioAndWebSettings) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    CProcessorVOP* op = v.VOP();
    // A list with processor 0, needed by the two temperature settings, which take a list. Their
    // frames carry flag bit 0.
    unsigned one[] = {0};

    SVSetGroupColorTemperatureSwitch tempSwitch;
    // 300 = 0x12C is sent as 2C because the switch does not check the group. The temperature
    // itself does check it and refuses the same number.
    tempSwitch.groupIndex = 300;  // low 8 bits: 44
    tempSwitch.enable = 1;
    SVSetGroupColorTemperature temp;
    temp.groupIndex = 300;
    SVSetExactColorLCBLuminance luminance;
    // One past the 16 bits the luminance has on the wire; 65535 is sent in the next test.
    luminance.luminance = 65536;
    SVSetHdrDynamicCaliEnable hdr;
    hdr.groupIndex = 1;
    // Any switch value other than zero is not passed on as it is: the 5 goes out as 01.
    hdr.enable = 5;
    SVSetAudioSwitch audio, badType;
    audio.audioSwitch = 1;
    // The slot has two bytes in this payload, so 300 arrives whole as 2C 01. The board type has
    // one, and 256 is refused.
    audio.slotNum = 300;
    badType.boardType = 256;
    // The default record has no data and sends four zero bytes alone, a head that also precedes
    // the data of the longer block.
    SVSetWebDeviceParam web, negative;
    // Must be refused before the length is used to copy anything.
    negative.length = -1;
    const uint8_t bytes[3] = {7, 8, 9};
    SVSetWebDeviceParam web3;
    // The record holds a pointer to the array and the call runs later in the loop, so the array
    // has to live as long as the table.
    web3.data = bytes;
    web3.length = 3;

    const SRefusableCase cases[] = {
        {"temperature switch, group 300",
         [&] { return op->SetScreenGroupColorTemperatureSwitch(one, 1, tempSwitch); },
         RC_OK,
         {0x1051, 0, 1, "2C 01"}},
        {"temperature, group 300",
         [&] { return op->SetScreenGroupColorTemperature(one, 1, temp); },
         0xE0830251u,
         {}},
        {"luminance 65536",
         [&] { return op->SetExactColorLCBLuminance(0, luminance); },
         0xE0830251u,
         {}},
        {"dynamic calibration 5",
         [&] { return op->SetHdrDynamicCalibra(0, hdr); },
         RC_OK,
         {0x1068, 0, 0, "01 01"}},
        {"audio from slot 300",
         [&] { return op->SetInputAudioSwitch(0, audio); },
         RC_OK,
         {0x4C, 1, 2, "01 2C 01 00 00 00 00"}},
        {"audio board type 256",
         [&] { return op->SetInputAudioSwitch(0, badType); },
         0xE0830251u,
         {}},
        {"empty web block",
         [&] { return op->SetWebDeviceParam(0, web); },
         RC_OK,
         {0x4D, 0, 0x20, "00 00 00 00"}},
        {"web block",
         [&] { return op->SetWebDeviceParam(0, web3); },
         RC_OK,
         {0x4D, 0, 0x20, "00 00 00 00 07 08 09"}},
        {"negative web length",
         [&] { return op->SetWebDeviceParam(0, negative); },
         0xE0830000u,
         {}},
        {"error codes", [&] { return op->ClearErrorCode(0); }, 1u, {}},
    };
    // Only rows with RC_OK move this counter, so the refused ones between them do not disturb the
    // index.
    size_t seen = 0;
    for (const auto& c : cases)
        ASSERT_NO_FATAL_FAILURE(Send(sim, seen, c.what, c.call, c.rc, c.frame));
    // Allows a frame from one of the refused rows to arrive before the total is compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(sim.Frames().size(), seen);
}

// Every row of the group picture, exact-colour, HDR, audio, fade and
// sharpening settings: op code, sub-command, flags and payload worked from
// their tables, and each checked value refused one past its range.
TEST_F(VideoProcSettings, GroupPictureRowsByteForByte) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    CProcessorVOP* op = v.VOP();
    unsigned one[] = {0};

    // The group takes one byte and the brightness two, lowest first: 02 04 03. The second record
    // has group 256, the first number past the range.
    SVSetGroupBright bright, bright256;
    bright.groupIndex = 2;
    bright.brightness = 0x0304;
    bright256.groupIndex = 256;
    SVSetGroupColorTemperature temp;
    temp.groupIndex = 2;
    // 6500 = 0x1964, sent as 64 19.
    temp.colorTemperature = 6500;
    // Fills any record that has a group and a value, so the seven colour rows differ only in type
    // and number. The record is taken by value and returned, so a fresh temporary can be passed
    // in.
    auto value = [](auto r, int32_t group, uint16_t v) {
        r.groupIndex = group;
        r.value = v;
        return r;
    };
    // The values count up from 0x0A0B, one for each setting, so a setting that sends another one's
    // value is noticed.
    auto red = value(SVSetGroupColorRed(), 3, 0x0A0B);
    // Below the range. Together with the contrast row, which uses group 255, and the brightness
    // with 256, both ends of the group range are covered.
    auto redBad = value(SVSetGroupColorRed(), -1, 1);
    auto green = value(SVSetGroupColorGreen(), 3, 0x0A0C);
    auto blue = value(SVSetGroupColorBlue(), 3, 0x0A0D);
    auto tone = value(SVSetGroupColorTone(), 3, 0x0A0E);
    auto saturation = value(SVSetGroupColorSaturation(), 3, 0x0A0F);
    auto compensation = value(SVSetGroupBrightCompensation(), 3, 0x0A10);
    auto contrast = value(SVSetGroupBrightContrast(), 255, 0x0A11);
    SVSetScreenLowBright low;
    low.groupIndex = 4;
    low.enable = 1;
    SVSetExactColorEnable exact;
    exact.groupIndex = 4;
    // Sent as 02: this switch keeps its value, unlike the dynamic calibration of the test above,
    // which turns 5 into 01.
    exact.enable = 2;
    // The same idea for records with a mode; the group is always 4, so a refusal in these rows is
    // caused by the mode.
    auto mode = [](auto r, int32_t m) {
        r.groupIndex = 4;
        r.mode = m;
        return r;
    };
    auto space = mode(SVSetExactColorOutSpaceMode(), 5);
    // The mode is a single byte, so 256 is the first value refused above it and the -1 of the HDR
    // mode the first below.
    auto spaceBad = mode(SVSetExactColorOutSpaceMode(), 256);
    auto lcp = mode(SVSetExactColorLCPColorMode(), 6);
    auto lcb = mode(SVSetExactColorLCBColorMode(), 7);
    auto stand = mode(SVSetExactColorLCBStandColorSpace(), 8);
    auto hdr = mode(SVSetHdrMode(), 2);
    auto hdrBad = mode(SVSetHdrMode(), -1);
    // 32 bytes behind the group. The first and the last are set and 30 zeros lie between them,
    // which fixes both ends of the block.
    SVSetExactColorOutSpaceCustomColor custom;
    custom.groupIndex = 4;
    custom.customColor[0] = 1;
    custom.customColor[31] = 0x20;
    // 48 bytes behind the group, again marked at both ends, with 46 zeros between.
    SVSetExactColorLCPMeasureColor lcpMeasure;
    lcpMeasure.groupIndex = 4;
    lcpMeasure.measureColor[0] = 0x30;
    lcpMeasure.measureColor[47] = 0x31;
    // Only the last byte is set, so a block that is one byte short or shifted changes the payload.
    SVSetExactColorLCBMeasureColor lcbMeasure;
    lcbMeasure.groupIndex = 4;
    lcbMeasure.measureColor[47] = 0x32;
    // The largest value that fits the two bytes, FF FF, and a negative one, which is refused and
    // not sent as the same two bytes.
    SVSetExactColorLCBLuminance luminance, negative;
    luminance.groupIndex = 4;
    luminance.luminance = 65535;
    negative.luminance = -1;
    // The first value is followed by a zero byte and then the second, 11 00 22, and 17 zeros fill
    // the payload to 20 bytes.
    SVPrcAudioParam audio;
    audio.param1 = 0x11;
    audio.param2 = 0x22;
    // Seven bytes on the wire: the switch, the slot in two bytes, then board type, board index,
    // source type and source index.
    SVSetAudioSwitch source, slot65536, index256;
    source.audioSwitch = 1;
    source.slotNum = 3;
    source.boardType = 16;
    source.boardIndex = 2;
    source.sourceType = 16;
    source.sourceIndex = 1;
    // The two refused records are copies of the accepted one with one field past its width, 16
    // bits for the slot and 8 for the source index, so that field alone is the reason.
    slot65536 = source;
    slot65536.slotNum = 65536;
    index256 = source;
    index256.sourceIndex = 256;
    SVSetScreenGroupFadeFunctionSwitch fade;
    // The group is not checked by the fade switch; the low byte of 300, 2C, goes out.
    fade.groupIndex = 300;
    fade.enable = true;
    SVSetScreenGroupFadeTime fadeTime;
    fadeTime.groupIndex = 1;
    // The time is two bytes, low byte first, after the group: 01 02 01.
    fadeTime.fadeTime = 0x0102;
    SVSetScreenGroupLowDelay delay;
    delay.groupIndex = 5;
    delay.enable = 1;
    // Sharpening and the dynamic brightness share op code 0x10B3 as sub-commands 1 and 2, and both
    // send five bytes.
    SVSetSharpenParam sharpen;
    sharpen.groupIndex = 1;
    sharpen.sharpenEnable = 1;
    sharpen.sharpenLevel = 7;
    SVSetDynamicBrightness dynamic;
    dynamic.groupIndex = 1;
    dynamic.enable = 1;
    SVGetWebDeviceInfo webInfo;

    const SRefusableCase cases[] = {
        {"bright",
         [&] { return op->SetScreenGroupBright(one, 1, bright); },
         RC_OK,
         {0x1050, 0, 1, "02 04 03"}},
        {"bright, group 256",
         [&] { return op->SetScreenGroupBright(one, 1, bright256); },
         0xE0830251u,
         {}},
        {"temperature",
         [&] { return op->SetScreenGroupColorTemperature(one, 1, temp); },
         RC_OK,
         {0x1052, 0, 1, "02 64 19"}},
        {"red",
         [&] { return op->SetScreenGroupColorRed(0, red); },
         RC_OK,
         {0x1053, 0, 0, "03 0B 0A"}},
        {"red, group -1", [&] { return op->SetScreenGroupColorRed(0, redBad); }, 0xE0830251u, {}},
        {"green",
         [&] { return op->SetScreenGroupColorGreen(0, green); },
         RC_OK,
         {0x1054, 0, 0, "03 0C 0A"}},
        {"blue",
         [&] { return op->SetScreenGroupColorBlue(0, blue); },
         RC_OK,
         {0x1055, 0, 0, "03 0D 0A"}},
        {"tone",
         [&] { return op->SetScreenGroupTone(0, tone); },
         RC_OK,
         {0x1056, 0, 0, "03 0E 0A"}},
        {"saturation",
         [&] { return op->SetScreenGroupSaturation(0, saturation); },
         RC_OK,
         {0x1057, 0, 0, "03 0F 0A"}},
        {"compensation",
         [&] { return op->SetScreenGroupBrightCompensation(0, compensation); },
         RC_OK,
         {0x1058, 0, 0, "03 10 0A"}},
        {"contrast, group 255",
         [&] { return op->SetScreenGroupBrightContrast(0, contrast); },
         RC_OK,
         {0x1059, 0, 0, "FF 11 0A"}},
        {"low bright",
         [&] { return op->SetScreenLowBright(0, low); },
         RC_OK,
         {0x105A, 0, 0, "04 01"}},
        {"exact colour",
         [&] { return op->SetExactColorEnable(0, exact); },
         RC_OK,
         {0x105B, 0, 0, "04 02"}},
        {"output space",
         [&] { return op->SetExactColorOutSpaceMode(0, space); },
         RC_OK,
         {0x105C, 0, 0, "04 05"}},
        {"output space 256",
         [&] { return op->SetExactColorOutSpaceMode(0, spaceBad); },
         0xE0830251u,
         {}},
        {"custom space",
         [&] { return op->SetExactColorOutSpaceCustomColor(0, custom); },
         RC_OK,
         {0x105D, 0, 0, "04 01 " + Zeros(30) + " 20"}},
        {"LCP mode",
         [&] { return op->SetExactColorLCPColorMode(0, lcp); },
         RC_OK,
         {0x105E, 0, 0, "04 06"}},
        {"LCP measured",
         [&] { return op->SetExactColorLCPMeasureColor(0, lcpMeasure); },
         RC_OK,
         {0x105F, 0, 0, "04 30 " + Zeros(46) + " 31"}},
        {"LCB mode",
         [&] { return op->SetExactColorLCBColorMode(0, lcb); },
         RC_OK,
         {0x1060, 0, 0, "04 07"}},
        {"LCB standard space",
         [&] { return op->SetExactColorLCBStandColorSpace(0, stand); },
         RC_OK,
         {0x1061, 0, 0, "04 08"}},
        {"LCB luminance 65535",
         [&] { return op->SetExactColorLCBLuminance(0, luminance); },
         RC_OK,
         {0x1062, 0, 0, "04 FF FF"}},
        {"LCB luminance -1",
         [&] { return op->SetExactColorLCBLuminance(0, negative); },
         0xE0830251u,
         {}},
        {"LCB measured",
         [&] { return op->SetExactColorLCBMeasureColor(0, lcbMeasure); },
         RC_OK,
         {0x1064, 0, 0, "04 " + Zeros(47) + " 32"}},
        {"HDR", [&] { return op->SetHdrMode(0, hdr); }, RC_OK, {0x1067, 0, 0, "04 02"}},
        {"HDR -1", [&] { return op->SetHdrMode(0, hdrBad); }, 0xE0830251u, {}},
        {"audio source",
         [&] { return op->SetInputAudioSwitch(0, source); },
         RC_OK,
         {0x4C, 1, 2, "01 03 00 10 02 10 01"}},
        {"audio slot 65536",
         [&] { return op->SetInputAudioSwitch(0, slot65536); },
         0xE0830251u,
         {}},
        {"audio source 256", [&] { return op->SetInputAudioSwitch(0, index256); }, 0xE0830251u, {}},
        {"audio values",
         [&] { return op->SetPrcAudioParam(0, audio); },
         RC_OK,
         {0x4C, 2, 2, "11 00 22 " + Zeros(17)}},
        {"fade on, group 300",
         [&] { return op->SetScreenGroupFadeFunctionSwitch(0, fade); },
         RC_OK,
         {0x10B1, 1, 2, "2C 01"}},
        {"fade time",
         [&] { return op->SetScreenGroupFadeTime(0, fadeTime); },
         RC_OK,
         {0x10B1, 2, 2, "01 02 01"}},
        {"low delay",
         [&] { return op->SetScreenGroupLowDelay(0, delay); },
         RC_OK,
         {0x10B2, 1, 2, "05 01"}},
        {"sharpen",
         [&] { return op->SetSharpenParam(0, sharpen); },
         RC_OK,
         {0x10B3, 1, 2, "01 01 07 00 00"}},
        {"dynamic brightness",
         [&] { return op->SetDynamicBrightness(0, dynamic); },
         RC_OK,
         {0x10B3, 2, 2, "01 01 00 00 00"}},
        {"web information", [&] { return op->GetWebDeviceInfo(0, webInfo); }, 1u, {}},
    };
    // Follows the accepted rows only; the group, mode and audio refusals leave it where it is.
    size_t seen = 0;
    for (const auto& c : cases)
        ASSERT_NO_FATAL_FAILURE(Send(sim, seen, c.what, c.call, c.rc, c.frame));
    // Waits a moment for frames that should not exist, then compares the total.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(sim.Frames().size(), seen);
}

// Group settings worked from their payload tables: the group EDID with a
// custom timing, the canvas sub-commands, the 3D rows, an output signal the
// model does not hold, the split-line rows sharing 0x100D, the crosshair
// packed without its unused byte, and checked fields one past their range.
TEST_F(VideoProcSettings, GroupLayoutRowsByteForByte) {
    FENX_REQUIRE_ISOLATED_NETWORK();
    Sim sim("127.0.0.2");
    StartSim(sim);
    SVNet v("127.0.0.2");
    ASSERT_TRUE(v.Service()->AddProcessorInfo(0));
    CProcessorVOP* op = v.VOP();

    // 1080p60: 2200 x 1125 total, 148.5 MHz.
    SVSetGrounpEDID edid;
    // The timing agrees with itself: 1920 + 88 + 44 + 148 = 2200 across, 1080 + 4 + 5 + 36 = 1125
    // down, and 2200 * 1125 * 60 = 148500000. The rate is given in hundredths, 6000 for 60 Hz.
    edid.groupIndex = 1;
    edid.rate = 6000;
    edid.width = 1920;
    edid.height = 1080;
    edid.colorDepth = 12;
    edid.standard = 1;
    // Together with the type below it raises the byte behind the depth from the 01 of a plain EDID
    // to 19 hex. The timing fields follow from byte 12, and zeros fill the payload to the same 268
    // bytes.
    edid.extendedMode = true;
    edid.edidType = 1;
    edid.hFrontPorch = 88;
    edid.vFrontPorch = 4;
    edid.hSyncWidth = 44;
    edid.vSyncWidth = 5;
    edid.hSyncPolarity = 1;
    edid.vSyncPolarity = 0;
    edid.hBackPorch = 148;
    edid.vBackPorch = 36;
    edid.hTotal = 2200;
    edid.vTotal = 1125;
    // Four bytes, lowest first: 148500000 is 0x08D9EE20 and is sent as 20 EE D9 08.
    edid.pixelFrequency = 148500000;
    SVSetGrounpEDID badPolarity = edid;
    // A polarity has one byte, so 256 is refused. The rest of the record is a copy of the accepted
    // one.
    badPolarity.vSyncPolarity = 256;
    // Width and height take four bytes each behind the group, so 1920 = 0x0780 is sent as 80 07 00
    // 00.
    SVSetGroupOriginalCanvas original, original256;
    original.groupIndex = 2;
    original.canvasWidth = 1920;
    original.canvasHeight = 1080;
    original256.groupIndex = 256;
    // The payload does not follow the numbering of the fields: the two 16-bit values 3 and 4 come
    // first, then the 32-bit values 1 and 2.
    SVSetGroupCanvasCabinetArrange arrange;
    arrange.groupIndex = 2;
    arrange.arrangeValue1 = 0x01020304;
    arrange.arrangeValue2 = 5;
    arrange.arrangeValue3 = 0x0A0B;
    arrange.arrangeValue4 = 0x0C0D;
    SVSet3DOpen open3d;
    // None of the three 3D settings checks the group, so all of them send 2C, the low byte of 300.
    open3d.groupIndex = 300;
    open3d.enable = 1;
    SVSet3DOutPut out3d;
    out3d.groupIndex = 300;
    out3d.outputFlag = 1;
    out3d.outputValue = 0x01020304;
    SVSet3DMode mode3d;
    mode3d.groupIndex = 300;
    mode3d.mode = 1;
    mode3d.modeValue1 = 0x0203;
    mode3d.modeValue2 = 0x0405;
    SVSetSignalForGroupOutput signal;
    signal.groupIndex = 1;
    signal.outputIndex = 2;
    // The setting still goes out when the model does not have the output: group and output index
    // are sent, and the six bytes that would describe the output are zero.
    signal.slotNum = 9;  // no such output board
    // Five single bytes, so a count of 256 cannot be sent and is refused in the copy below.
    SVSetGroupOutputSplice splice, splice256;
    splice.groupIndex = 1;
    splice.outputCount = 4;
    splice.splice = true;
    splice.spliceCount1 = 2;
    splice.spliceCount2 = 2;
    splice256 = splice;
    splice256.spliceCount2 = 256;
    // The switch and the positions use the same op code without a sub-command; the frames differ
    // in length, 2 bytes against 67.
    SVSetVideoOutSpiltLineEnable lineOn;
    lineOn.groupIndex = 1;
    lineOn.enable = 1;
    SVSetVideoOutSpiltLinePos linePos, line256;
    linePos.groupIndex = 1;
    linePos.direction = 1;
    linePos.count = 2;
    // The positions are bytes and go out in the order they are stored, without swapping. All 64
    // are sent, so the 4 set here are followed by 60 zeros.
    linePos.positions[0] = 0x00;
    linePos.positions[1] = 0x01;
    linePos.positions[2] = 0x00;
    linePos.positions[3] = 0x02;
    line256 = linePos;
    line256.direction = 256;
    SVSetGroupSeamsCrosshair crosshair;
    crosshair.value1 = 1;
    crosshair.value2 = 2;
    crosshair.value3 = 0x0304;
    crosshair.value4 = 5;
    // Filled with a value that would be seen: the payload has 1 + 1 + 2 + 1 + 5 * 2 = 15 bytes,
    // and EE is not among them.
    crosshair.unused = 0xEE;
    const uint16_t words[5] = {0x0607, 0x0809, 0x0A0B, 0x0C0D, 0x0E0F};
    // Five words with ten different bytes, each sent low byte first, so 0x0607 appears as 07 06.
    std::copy(words, words + 5, crosshair.values);

    const SRefusableCase cases[] = {
        {"group EDID with a custom timing",
         [&] { return op->SetScreenGroupEDID(0, edid); },
         RC_OK,
         {0x1071, 0, 0,
          "01 00 00 70 17 80 07 38 04 02 19 00 58 00 04 00 2C 00 05 00 01 00 94 00 24 00 98 08 "
          "65 04 20 EE D9 08 " +
              Zeros(234)}},
        {"group EDID, polarity 256",
         [&] { return op->SetScreenGroupEDID(0, badPolarity); },
         0xE0830251u,
         {}},
        {"original canvas",
         [&] { return op->SetScreenGroupOriginalCanvas(0, original); },
         RC_OK,
         {0x1073, 3, 2, "02 80 07 00 00 38 04 00 00"}},
        {"original canvas, group 256",
         [&] { return op->SetScreenGroupOriginalCanvas(0, original256); },
         0xE0830251u,
         {}},
        {"cabinet arrangement",
         [&] { return op->SetScreenGroupCanvasCabinetsArrange(0, arrange); },
         RC_OK,
         {0x1073, 2, 2, "02 0B 0A 0D 0C 04 03 02 01 05 00 00 00"}},
        {"3D on, group 300",
         [&] { return op->SetScreenGroup3DEnable(0, open3d); },
         RC_OK,
         {0x1080, 1, 2, "2C 01"}},
        {"3D output",
         [&] { return op->SetScreenGroup3DOutPut(0, out3d); },
         RC_OK,
         {0x1080, 2, 2, "2C 01 04 03 02 01"}},
        {"3D mode",
         [&] { return op->SetScreenGroup3DMode(0, mode3d); },
         RC_OK,
         {0x1080, 3, 2, "2C 01 03 02 05 04"}},
        {"output signal not in the model",
         [&] { return op->SetScreenGroupOutputSignal(0, signal); },
         RC_OK,
         {0x10A2, 0, 0, "01 02 00 00 00 00 00 00"}},
        {"output splice",
         [&] { return op->SetScreenGroupOutputSplice(0, splice); },
         RC_OK,
         {0x10A0, 0, 0, "01 04 01 02 02"}},
        {"output splice, second count 256",
         [&] { return op->SetScreenGroupOutputSplice(0, splice256); },
         0xE0830251u,
         {}},
        {"split lines on",
         [&] { return op->SetScreenGroupVideoOutSpiltLineEnable(0, lineOn); },
         RC_OK,
         {0x100D, 0, 0, "01 01"}},
        {"split line positions",
         [&] { return op->SetScreenGroupVideoOutSpiltLinePos(0, linePos); },
         RC_OK,
         {0x100D, 0, 0, "01 01 02 00 01 00 02 " + Zeros(60)}},
        {"split line direction 256",
         [&] { return op->SetScreenGroupVideoOutSpiltLinePos(0, line256); },
         0xE0830251u,
         {}},
        {"crosshair",
         [&] { return op->SetScreenGroupSeamsCrosshair(0, crosshair); },
         RC_OK,
         {0x1015, 0, 0, "01 02 04 03 05 07 06 09 08 0B 0A 0D 0C 0F 0E"}},
    };
    // Index of the next frame, moved by the accepted rows alone.
    size_t seen = 0;
    for (const auto& c : cases)
        ASSERT_NO_FATAL_FAILURE(Send(sim, seen, c.what, c.call, c.rc, c.frame));
    // Shows after a pause that the refused rows added no frame to the total.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(sim.Frames().size(), seen);
}

// The 6-byte wire form of a video mark keeps the low 16 bits of the slot
// and the low byte of the others; a null end changes nothing.
TEST(VideoProcMarkWire, LowBitsOfEachFieldAndNullEnds) {
    // The slot keeps 0x2345 of 0x12345 and goes out as 45 23. The board type 0x1A0 becomes A0 and
    // the source index 0x105 becomes 05; nothing is refused at this level, so range checks belong
    // to the callers.
    sVideoMark in;
    in.slotNum = 0x12345;
    in.boardType = 0x1A0;
    in.boardIndex = 3;
    in.sourceType = 16;
    in.sourceIndex = 0x105;
    sTxProtocolVideoMark out;
    TransVideoMarkProtocl(&out, &in);
    // Reads the wire record as raw bytes. The comparison holds only while the record has no
    // padding, so it also guards its size of 6 bytes.
    EXPECT_EQ(ToHex(std::string(reinterpret_cast<const char*>(&out), sizeof out)),
              "45 23 A0 03 10 05");
    sTxProtocolVideoMark kept;
    // A known value set beforehand, so that a null source which cleared or wrote the target would
    // be noticed.
    kept.slotNum = 7;
    TransVideoMarkProtocl(&kept, nullptr);
    EXPECT_EQ(kept.slotNum, 7);
    TransVideoMarkProtocl(nullptr, &in);  // no crash
}
