// The calibration page's module data: the connection check of a sender in
// the project against the cards detected behind it.
#include "CalibrationFixture.h"

namespace calitest {
namespace {

class CalibrationModuleData : public CCalibrationFixture {
protected:
    // Sender 0 with projPorts ports in the project and hwPorts on the
    // device; one 64 x 64 card at (0, 0) on port 0 in both.
    CSender* OneCard(int projPorts, int hwPorts) {
        CSender* s = NewSender(projPorts);
        cs.At(0).ports = hwPorts;
        Card(s, 0, 0, 0, 64, 64, 0);
        cr.counts[{0, 0}] = 1;
        cr.areas[{0, 0}] = {QRect(0, 0, 64, 64)};
        return s;
    }
    int Compare(int sender = 0) {
        QString text;
        return CModuleDataCalibration::m_instance->CompareConnection(sender, -1, text);
    }
};

TEST_F(CalibrationModuleData, EmptySidesGiveTheirOwnCodes) {
    CSender* s = NewSender(4);
    EXPECT_EQ(Compare(), 5);  // no cabinets, no cards
    cr.counts[{0, 0}] = 1;
    EXPECT_EQ(Compare(), 4);  // cards, no cabinets
    cr.counts.clear();
    Card(s, 0, 0, 0, 64, 64, 0);
    EXPECT_EQ(Compare(), 3);  // cabinets, no cards
    cs.At(0).online = false;
    EXPECT_EQ(Compare(), 6);
    EXPECT_EQ(Compare(7), 6);  // no such sender
}

TEST_F(CalibrationModuleData, PortCountsDecideAfterTheCardsMatch) {
    struct {
        int projPorts, hwPorts, expected;
    } cases[] = {{4, 4, 1}, {8, 4, 2}, {4, 8, 0}};
    for (const auto& c : cases) {
        QuarvelindData_Release();
        QuarvelindData_Init();
        Bind();
        cs.senders.clear();
        cr.counts.clear();
        cr.areas.clear();
        OneCard(c.projPorts, c.hwPorts);
        EXPECT_EQ(Compare(), c.expected) << c.projPorts << " against " << c.hwPorts;
    }
}

TEST_F(CalibrationModuleData, CardRectanglesMatchOnlyExactlyAfterThePortOffset) {
    OneCard(4, 4);
    struct {
        QRect hw;
        QPoint offset;
        int expected;
    } cases[] = {
        {QRect(0, 0, 64, 64), QPoint(0, 0), 1},  {QRect(0, 0, 65, 64), QPoint(0, 0), 0},
        {QRect(0, 0, 64, 63), QPoint(0, 0), 0},  {QRect(10, 5, 64, 64), QPoint(-10, -5), 1},
        {QRect(10, 5, 64, 64), QPoint(0, 0), 0}, {QRect(), QPoint(0, 0), 0},
    };
    for (const auto& c : cases) {
        cr.areas[{0, 0}] = {c.hw};
        cs.offsets[{0, 0}] = c.offset;
        EXPECT_EQ(Compare(), c.expected) << c.hw.x() << "," << c.hw.width();
    }
    // One more card detected than cabinets numbered on the port.
    cr.counts[{0, 0}] = 2;
    cr.areas[{0, 0}] = {QRect(0, 0, 64, 64), QRect(64, 0, 64, 64)};
    EXPECT_EQ(Compare(), 8);
}

// A port whose cabinet holds more cards than were detected: the detected
// ones all match, so the project only holds more (2); a card that is the
// empty rectangle on both sides is skipped, not a mismatch.
TEST_F(CalibrationModuleData, CardsShortOfTheProjectAndEmptyRectangles) {
    CSender* s = NewSender(4);
    CTile* t = Card(s, 0, 0, 0, 128, 64, 0);
    t->SetBeMultiRcvsTile(true);
    t->SetMultiRcvsOrdered(true);
    t->SetMultiRcvsSize(QSize(2, 1));
    const unsigned char line[] = {0, 1};
    t->SetMultiRcvsLine(line);
    cr.counts[{0, 0}] = 1;
    cr.areas[{0, 0}] = {QRect(0, 0, 64, 64)};
    EXPECT_EQ(Compare(), 2);
    cr.areas[{0, 0}] = {QRect(64, 0, 64, 64)};
    EXPECT_EQ(Compare(), 0);
    // The detected card matches, but another card behind the sender was not
    // reached: not all detected cards matched, so a plain mismatch.
    cr.areas[{0, 0}] = {QRect(0, 0, 64, 64)};
    cr.counts[{0, 1}] = 1;
    cr.areas[{0, 1}] = {QRect(0, 64, 64, 64)};
    EXPECT_EQ(Compare(), 0);
    cr.counts.remove({0, 1});

    QuarvelindData_Release();
    QuarvelindData_Init();
    Bind();
    cs.senders.clear();
    s = NewSender(4);
    Card(s, 0, 0, 0, 0, 0, 0);  // a 0 x 0 cabinet at the origin
    cr.areas[{0, 0}] = {QRect()};
    EXPECT_EQ(Compare(), 1);
}

TEST_F(CalibrationModuleData, FixedBackupCardsNameTheSenderAndItsPorts) {
    NewSender(4);
    CSender* b = NewSender(4);
    b->SetSenderName("B");
    cs.At(1).type = 7;
    cs.At(1).fixedBackup = true;
    Card(b, 0, 0, 0, 64, 64, 0);
    cr.counts[{1, 0}] = 1;
    cr.counts[{1, 4 + 0}] = 2;  // behind the backup side of port 1
    cr.counts[{1, 4 + 2}] = 1;  // and of port 3
    QString text = QString::fromUtf8("A(输出口2)");
    EXPECT_EQ(CModuleDataCalibration::m_instance->CompareConnection(1, -1, text), 9);
    EXPECT_EQ(text, QString::fromUtf8("A(输出口2),B(输出口1,3)"));
    b->SetSenderName("");
    text.clear();
    EXPECT_EQ(CModuleDataCalibration::m_instance->CompareConnection(1, -1, text), 9);
    EXPECT_EQ(text, QString::fromUtf8("Processor 2(输出口1,3)"));
}

TEST_F(CalibrationModuleData, WithoutTheTreeNoSenderIsSelected) {
    QList<int> senders{3, 4};
    int online = 9;
    EXPECT_FALSE(CModuleDataCalibration::m_instance->GetSelSenderArray(senders, online));
    EXPECT_TRUE(senders.isEmpty());
    EXPECT_EQ(online, 9);
}

}  // namespace
}  // namespace calitest
