// The serial port wrapper and the command layer against the fake meter.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ChromameterCommand.h"
#include "MeterClock.h"
#include "MeterFixture.h"

namespace {

struct SStatusCase {
    const char* reply;
    long code;
};

TEST(ReplyStatus, FirstFourBytesGiveTheCode) {
    const SStatusCase cases[] = {
        {"OK00", 0},   {"OK00x", 0},  {"OK00,0.1,0.2\r\n", 0},
        {"ER00", 1},   {"ER02", 2},   {"ER05", 5},
        {"ER10", 10},  {"ER17", 17},  {"ER20", 20},
        {"ER30", 30},  {"ER51", 51},  {"ER52", 52},
        {"ER71", 71},  {"ER81", 81},  {"ER82", 82},
        {"ER83", 83},  {"ER99", 99},  {"OK01", 100},
        {"ER01", 100}, {"ok00", 100}, {"OK0", 100},
        {"", 100},
    };
    for (const SStatusCase& c : cases) {
        char buffer[32] = {};
        std::strncpy(buffer, c.reply, sizeof buffer - 1);
        EXPECT_EQ(CM_ERROR_ENCODE(buffer), c.code) << c.reply;
    }
}

class CommandLayer : public MeterFixture {};

TEST_F(CommandLayer, OpenSetsNineSixHundredEightNOneWithoutFlowControl) {
    ASSERT_TRUE(OpenPort(9600));
    EXPECT_EQ(meter.Baud(), 9600);
    EXPECT_TRUE(meter.Is8N1WithoutFlowControl());
    EXPECT_TRUE(Port().IsPortConnect());
    Port().Reset();
    EXPECT_FALSE(Port().isOpen());
    EXPECT_FALSE(Port().IsPortConnect());
}

TEST_F(CommandLayer, OpenOfAMissingPortFails) {
    EXPECT_FALSE(Port().Open(QStringLiteral("/nonexistent/ttyUSB9"), 9600, QSerialPort::NoParity, 8,
                             QSerialPort::OneStop, QSerialPort::NoFlowControl, false));
    EXPECT_FALSE(Port().Open(12, 9600, QSerialPort::NoParity, 8, QSerialPort::OneStop,
                             QSerialPort::NoFlowControl, false));
    EXPECT_FALSE(Port().isOpen());
}

TEST_F(CommandLayer, SendWritesTheBytesAndReadCollectsTheReply) {
    ASSERT_TRUE(OpenPort());
    meter.Expect("STR,4\r", "ER00\r\n");
    CChromameterCommand cmd;
    ASSERT_TRUE(cmd.Send("STR,4\r", 6));
    char* reply = nullptr;
    int length = -1;
    EXPECT_TRUE(cmd.Read(&reply, length, 3, 300));
    std::unique_ptr<char[]> owned(reply);
    EXPECT_EQ(length, 6);
    EXPECT_STREQ(reply, "ER00\r\n");
    EXPECT_EQ(meter.Received(), QByteArray("STR,4\r"));
}

TEST_F(CommandLayer, ZeroTriesWaitForNothingAndStillHandOutABuffer) {
    ASSERT_TRUE(OpenPort());
    CChromameterCommand cmd;
    char* reply = nullptr;
    int length = 77;
    EXPECT_FALSE(cmd.Read(&reply, length, 0, 300));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(length, 77);
    EXPECT_EQ(reply[0], '\0');
    EXPECT_EQ(meter.NowMs(), 0);
    CChromameterDetector::ReleaseBuf(&reply);
    EXPECT_EQ(reply, nullptr);
}

TEST_F(CommandLayer, SilenceCostsEveryTry) {
    ASSERT_TRUE(OpenPort());
    CChromameterCommand cmd;
    char* reply = nullptr;
    int length = 0;
    EXPECT_FALSE(cmd.Read(&reply, length, 3, 300));
    CChromameterDetector::ReleaseBuf(&reply);
    EXPECT_EQ(meter.NowMs(), 900);
}

TEST_F(CommandLayer, LongReplyReportsItsSizeAndKeepsTheFirst1023Bytes) {
    ASSERT_TRUE(OpenPort());
    QByteArray big;
    for (int i = 0; i < 1500; ++i) big.append(static_cast<char>('A' + i % 26));
    meter.Expect("MEDR,1,0,1\r\n", big);
    CChromameterCommand cmd;
    ASSERT_TRUE(cmd.Send("MEDR,1,0,1\r\n", 12));
    char* reply = nullptr;
    int length = 0;
    ASSERT_TRUE(cmd.Read(&reply, length, 1, 300));
    std::unique_ptr<char[]> owned(reply);
    EXPECT_EQ(length, 1500);
    EXPECT_EQ(std::memcmp(reply, big.constData(), 1023), 0);
    EXPECT_EQ(reply[1023], '\0');
}

// A reply that comes in two pieces used to be seen as its first piece only.
TEST_F(CommandLayer, ReplySplitAcrossTwoPiecesIsSeenWhole) {
    ASSERT_TRUE(OpenPort());
    meter.ExpectChunks("MEDR,2,0,2\r\n", {{0, "OK00,0.31"}, {20, "27,0.3290,120.5\r\n"}});
    CChromameterCommand cmd;
    ASSERT_TRUE(cmd.Send("MEDR,2,0,2\r\n", 12));
    char* reply = nullptr;
    int length = 0;
    ASSERT_TRUE(cmd.Read(&reply, length, 10, 3000));
    std::unique_ptr<char[]> owned(reply);
    EXPECT_STREQ(reply, "OK00,0.3127,0.3290,120.5\r\n");
    EXPECT_EQ(length, 26);
}

// A second reply after a quiet gap is the next reply, not part of this one.
TEST_F(CommandLayer, AQuietGapEndsTheReply) {
    ASSERT_TRUE(OpenPort());
    meter.ExpectChunks("MEAS,1\r\n", {{0, "OK00,010\r\n"}, {2000, "OK00\r\n"}});
    CChromameterCommand cmd;
    ASSERT_TRUE(cmd.Send("MEAS,1\r\n", 8));
    char* reply = nullptr;
    int length = 0;
    ASSERT_TRUE(cmd.Read(&reply, length, 10, 1000));
    EXPECT_STREQ(reply, "OK00,010\r\n");
    CChromameterDetector::ReleaseBuf(&reply);
    ASSERT_TRUE(cmd.Read(&reply, length, 10, 1000));
    EXPECT_STREQ(reply, "OK00\r\n");
    CChromameterDetector::ReleaseBuf(&reply);
}

TEST_F(CommandLayer, LostAdapterClosesThePort) {
    ASSERT_TRUE(OpenPort());
    meter.Hangup();
    CChromameterCommand cmd;
    char* reply = nullptr;
    int length = 0;
    EXPECT_FALSE(cmd.Read(&reply, length, 3, 300));
    CChromameterDetector::ReleaseBuf(&reply);
    EXPECT_FALSE(Port().IsPortConnect());
}

// Qt's wait on a closed port sleeps its whole time: a read of a closed port
// cost every try, and a measurement thread outlived its dialog by minutes.
TEST_F(CommandLayer, AClosedPortEndsTheReadAtOnce) {
    ASSERT_TRUE(OpenPort());
    Port().Close();
    CChromameterCommand cmd;
    char* reply = nullptr;
    int length = 0;
    EXPECT_FALSE(cmd.Read(&reply, length, 3, 300));
    CChromameterDetector::ReleaseBuf(&reply);
    EXPECT_EQ(meter.NowMs(), 0);
    // The real clock as well: a wait longer than the test may take.
    CMeterClock real;
    EXPECT_FALSE(real.WaitForData(Port(), 200000));
}

// A reply the port took in before the read began (a send's wait for its
// bytes to leave reads what comes meanwhile) is there at once, not after
// the whole wait.
TEST_F(CommandLayer, TheRealClockSeesAReplyTheSendTookIn) {
    ASSERT_TRUE(OpenPort());
    meter.Expect("STR,4\r", "ER00\r\n");
    CChromameterCommand cmd;
    ASSERT_TRUE(cmd.Send("STR,4\r", 6));
    ASSERT_TRUE(meter.WaitForData(Port(), 0));
    ASSERT_GT(Port().bytesAvailable(), 0);
    CMeterClock real;
    EXPECT_TRUE(real.WaitForData(Port(), 3000));
    EXPECT_EQ(Port().readAll(), QByteArray("ER00\r\n"));
}

// A meter streaming 20 KB/s stretched one reply over its whole stream.
TEST_F(CommandLayer, AStreamingMeterCannotStretchAReply) {
    ASSERT_TRUE(OpenPort());
    QList<CFakeMeter::SChunk> stream;
    for (int i = 0; i < 200; ++i) stream.append({i * 10, QByteArray(200, 'x')});
    meter.ExpectChunks("STR,4\r", stream);
    CChromameterCommand cmd;
    ASSERT_TRUE(cmd.Send("STR,4\r", 6));
    char* reply = nullptr;
    int length = 0;
    EXPECT_TRUE(cmd.Read(&reply, length, 1, 300));
    CChromameterDetector::ReleaseBuf(&reply);
    EXPECT_LE(meter.NowMs(), 300);
    EXPECT_LE(length, 31 * 200);
}

}  // namespace
