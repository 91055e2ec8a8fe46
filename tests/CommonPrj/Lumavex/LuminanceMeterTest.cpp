// The luminance meter's frames against the fake meter.
#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>

#include "LuminanceMeter.h"
#include "MeterFixture.h"

namespace {

using Frame = CLuminanceMeter::EFrame;

// Appends each word as four little-endian bytes after the tag, so 52 becomes 34 00 00 00. With an
// empty tag it yields the words alone, which lets replies be built in pieces around the "OK  "
// text.
QByteArray Words(const char* tag, std::initializer_list<quint32> words) {
    QByteArray out(tag);
    for (quint32 w : words) {
        char b[4];
        qToLittleEndian(w, b);
        out.append(b, 4);
    }
    return out;
}

// The init reply: tag, 52, "OK  ", 0, 52, 1, 1 (28 bytes).
QByteArray InitReply() {
    QByteArray r = Words("INIG", {52});
    r.append("OK  ");
    return r + Words("", {0, 52, 1, 1});
}

// Builds 40 bytes with the status word at offset 36. The tests use 559 for a measurement still
// running and 558 for a finished one.
QByteArray StatusReply(quint32 word) {
    QByteArray r("STSG", 4);
    r.append(32, '\0');
    char b[4];
    qToLittleEndian(word, b);
    r.append(b, 4);
    return r;
}

// The data-0 reply: tag, 128, "OK  ", 0, 508, 1 (24 bytes).
QByteArray Data0Template() {
    QByteArray r = Words("MSCG", {128});
    r.append("OK  ");
    return r + Words("", {0, 508, 1});
}

TEST(LuminanceFrames, InitFrameBytes) {
    const QByteArray frame = CLuminanceMeter::CommandFrame(CLuminanceMeter::kInit);
    ASSERT_EQ(frame.size(), 100);
    // The last word, 0x131 or 305, is the sum of the bytes before it: 295 for the letters INIG,
    // plus 4, 4, 1 and 1.
    EXPECT_EQ(frame.left(28).toHex(),
              QByteArray("494e4947040000000400000001000000010000000000000031010000"));
    EXPECT_EQ(frame.mid(28), QByteArray(72, '\0'));
}

// The checksum word sits right behind the payload, so its offset varies with the command; the rest
// of the 100 bytes must be zero. For offset 20 that leaves 76 zero bytes.
TEST(LuminanceFrames, ChecksumsOfEveryCommand) {
    struct SCase {
        Frame frame;
        const char* tag;
        int offset;  // of the checksum word
        quint32 checksum;
    };
    const SCase cases[] = {
        {CLuminanceMeter::kInit, "INIG", 24, 305},
        {CLuminanceMeter::kLeave1, "COMS", 28, 326},
        {CLuminanceMeter::kLeave2, "COMS", 28, 325},
        {CLuminanceMeter::kMeasureFrame, "MEAS", 28, 313},
        {CLuminanceMeter::kStatus, "STSG", 24, 332},
        {CLuminanceMeter::kData0, "MSCG", 24, 308},
        {CLuminanceMeter::kData1, "MSCG", 20, 304},
        {CLuminanceMeter::kData2, "MSCG", 20, 305},
        {CLuminanceMeter::kData3, "MSCG", 20, 306},
    };
    for (const SCase& c : cases) {
        const QByteArray frame = CLuminanceMeter::CommandFrame(c.frame);
        // Has to be fatal: the checksum is read through a raw pointer below, which a shorter frame
        // would not cover.
        ASSERT_EQ(frame.size(), 100) << c.tag;
        EXPECT_TRUE(frame.startsWith(c.tag));
        EXPECT_EQ(qFromLittleEndian<quint32>(frame.constData() + c.offset), c.checksum)
            << c.tag << " " << c.checksum;
        EXPECT_EQ(frame.mid(c.offset + 4), QByteArray(100 - c.offset - 4, '\0')) << c.tag;
    }
}

class Luminance : public MeterFixture {
protected:
    // A fatal failure here keeps the test body from running, so no driver is tried on a port that
    // did not open.
    void SetUp() override {
        ASSERT_TRUE(OpenPort());
        Listen();
    }
    static QByteArray Cmd(Frame f) { return CLuminanceMeter::CommandFrame(f); }
};

// Connect has to send the init frame twice. If it sent only one, the unused second step would fail
// the test in Verify.
TEST_F(Luminance, InitAnsweredWithTheTemplateBytesAloneConnects) {
    CLuminanceMeter driver;
    meter.Expect(Cmd(CLuminanceMeter::kInit), InitReply());
    meter.Expect(Cmd(CLuminanceMeter::kInit), InitReply());
    EXPECT_EQ(InitReply().size(), 28);
    EXPECT_EQ(driver.Connect(), 0u);
    EXPECT_TRUE(driver.IsConnected());
    EXPECT_EQ(watcher.Connected(), 1);
}

TEST_F(Luminance, AnyDifferenceFailsTheExchange) {
    CLuminanceMeter driver;
    QByteArray wrong = InitReply();
    // Byte 10 is the first blank of "OK  " at offsets 8 to 11, so a single changed padding byte is
    // enough to refuse the reply. Only one init is scripted, so a second one after the failure
    // would be a fault.
    wrong[10] = 'X';
    meter.Expect(Cmd(CLuminanceMeter::kInit), wrong);
    EXPECT_EQ(driver.Connect(), 0x80000008u);
    EXPECT_FALSE(driver.IsConnected());
}

// The watcher's counts are checked right after Measure returns, with no wait, which holds only if
// the measurement has ended by then. The second, silent request must give the same code to the
// caller and to the watcher.
TEST_F(Luminance, MeasureRunsOnTheCallersThread) {
    CLuminanceMeter driver;
    QByteArray ok = Words("MEAS", {4});
    ok.append("OK  ");
    ok += Words("", {0, 4, 1, 1});
    meter.Expect(Cmd(CLuminanceMeter::kMeasureFrame), ok);
    EXPECT_EQ(driver.Measure(), 0u);
    EXPECT_EQ(watcher.Finished(), 1);
    meter.Expect(Cmd(CLuminanceMeter::kMeasureFrame));
    EXPECT_EQ(driver.Measure(), 0x80000008u);
    EXPECT_EQ(watcher.FailCodes(), std::vector<unsigned long>{0x80000008u});
}

TEST_F(Luminance, LuminanceIsTheDoubleAtOffset46) {
    CLuminanceMeter driver;
    meter.Expect(Cmd(CLuminanceMeter::kStatus), StatusReply(559));
    meter.Expect(Cmd(CLuminanceMeter::kStatus), StatusReply(558));
    QByteArray data = Data0Template();
    // The template is 24 bytes long, so 22 zero bytes bring the double to offset 46 and the reply
    // to 54 bytes.
    data.append(46 - data.size(), '\0');
    const double value = 120.5;
    char b[8];
    std::memcpy(b, &value, 8);  // little-endian on this machine
    data.append(b, 8);
    meter.Expect(Cmd(CLuminanceMeter::kData0), data);
    // The other three data requests must still be sent, but their silence must not spoil the value
    // taken from the first reply.
    meter.Expect(Cmd(CLuminanceMeter::kData1));
    meter.Expect(Cmd(CLuminanceMeter::kData2));
    meter.Expect(Cmd(CLuminanceMeter::kData3));
    EXPECT_DOUBLE_EQ(driver.ReadLastestData(), 120.5);
    EXPECT_TRUE(driver.IsMeasureSucced());
}

// A reply of just the 24 template bytes ends before offset 46, so there is no double to read and
// the result is 0 rather than an error.
TEST_F(Luminance, ReplyEqualToTheTemplateIsZero) {
    CLuminanceMeter driver;
    meter.Expect(Cmd(CLuminanceMeter::kStatus), StatusReply(558));
    meter.Expect(Cmd(CLuminanceMeter::kData0), Data0Template());
    meter.Expect(Cmd(CLuminanceMeter::kData1));
    meter.Expect(Cmd(CLuminanceMeter::kData2));
    meter.Expect(Cmd(CLuminanceMeter::kData3));
    EXPECT_EQ(driver.ReadLastestData(), 0.0);
}

// Both status replies of one round sent at once reach the driver joined in one
// read; the finished status in the second must still end the polling.
TEST_F(Luminance, JoinedStatusRepliesAreBothRead) {
    CLuminanceMeter driver;
    // Only one request is scripted for both replies, so a driver that missed the second status
    // word, at offset 76 of the joined 80 bytes, would poll again and cause a fault.
    meter.ExpectChunks(Cmd(CLuminanceMeter::kStatus), {{0, StatusReply(559) + StatusReply(558)}});
    EXPECT_EQ(driver.Polling(), 0u);
    EXPECT_TRUE(driver.IsMeasureSucced());
}

TEST_F(Luminance, PollingEndsAfterItsTimeLimit) {
    CLuminanceMeter driver;
    // Each round costs three silent waits of 200 ms.
    const int rounds = CLuminanceMeter::kPollingLimitMs / 600;
    meter.ExpectSilence(Cmd(CLuminanceMeter::kStatus), rounds);
    EXPECT_EQ(driver.Polling(), 0x80000008u);
    // The virtual clock starts at 0 and moves only through waits and sleeps, so equality shows
    // that the rounds used up the limit exactly. It needs a limit that is a multiple of 600.
    EXPECT_EQ(meter.NowMs(), CLuminanceMeter::kPollingLimitMs);
}

// Nothing is scripted, so these calls must give their codes without sending anything; a request
// would be recorded as a fault.
TEST_F(Luminance, NoChromaticity) {
    CLuminanceMeter driver;
    double lumi = 0, x = 0, y = 0;
    EXPECT_EQ(driver.ReadLvXy(lumi, x, y), 0x80000008u);
    EXPECT_EQ(driver.ZeroCalibrate(), 0xE0830003u);
    EXPECT_EQ(driver.ReadMeasureData(lumi, x, y, lumi, x, y, lumi), 0xE0830003u);
    EXPECT_EQ(driver.RegisterWatcher(&watcher), 0xE0830002u);
    EXPECT_EQ(driver.GetMeterType(), 2);
}

// Disconnect is called without a Connect before it and must send init first, then both leave
// frames in this order.
TEST_F(Luminance, DisconnectAnsweredWithTheLeaveTemplatesTellsTheWatchers) {
    CLuminanceMeter driver;
    // tag, 4, "OK  ", 0, 4, 1, 1, 1 (32 bytes) for both leave frames
    QByteArray leave = Words("COMS", {4});
    leave.append("OK  ");
    leave += Words("", {0, 4, 1, 1, 1});
    ASSERT_EQ(leave.size(), 32);
    meter.Expect(Cmd(CLuminanceMeter::kInit), InitReply());
    meter.Expect(Cmd(CLuminanceMeter::kLeave1), leave);
    meter.Expect(Cmd(CLuminanceMeter::kLeave2), leave);
    EXPECT_EQ(driver.Disconnect(), 0u);
    EXPECT_FALSE(driver.IsConnected());
    EXPECT_EQ(watcher.Disconnected(), 1);
    EXPECT_FALSE(Port().isOpen());
}

// When init stays unanswered, no leave frame may follow, as none is scripted. The caller gets the
// error and the watchers hear nothing, yet the port is closed.
TEST_F(Luminance, DisconnectClosesThePortEitherWay) {
    CLuminanceMeter driver;
    meter.Expect(Cmd(CLuminanceMeter::kInit));
    EXPECT_EQ(driver.Disconnect(), 0x80000008u);
    EXPECT_FALSE(Port().isOpen());
    EXPECT_EQ(watcher.Disconnected(), 0);
}

}  // namespace
