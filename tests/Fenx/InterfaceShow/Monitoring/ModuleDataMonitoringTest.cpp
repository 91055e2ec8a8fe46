// The monitoring page's module data: the receiver maps and their key, the
// fibre pair, and the texts and errors of the current sender's inputs.
#include <QCoreApplication>

#include "MonitoringFixture.h"

using namespace monitoringtest;

namespace {

// Tests the data behind the monitoring page through the shared CModuleDataMonitoring::m_instance.
// One part covers the lookups of receiver items and points by port and card, and the pair of fibre
// indexes. The other sets up senders and watched inputs, puts a detection result beside them with
// Detect(), and lets GetAllErrorInputVideoInfo() produce texts and a list of errors. Settings, the
// monitoring flag and the detection result all have to be in place before that call, since its
// output comes from comparing them.
class ModuleDataMonitoring : public CMonitoringFixture {
protected:
    CModuleDataMonitoring& Data() { return *CModuleDataMonitoring::m_instance; }
    static QString Tr(const char* text) {
        return QCoreApplication::translate("CModuleDataMonitoring", text);
    }
    // The defaults describe a setting without a format. A caller that passes true for the format
    // gives width, height and frequency as well.
    static SInputSignalSetting Input(int senderIndex, uint8_t type, bool format, int w = 0,
                                     int h = 0, double hz = 0.0, const QString& name = "DVI") {
        SInputSignalSetting s;
        s.senderIndex = senderIndex;
        s.signalType = type;
        s.bFormat = format;
        s.width = w;
        s.height = h;
        s.frequency = hz;
        s.typeName = name;
        return s;
    }
    // The current sender (index 0, identity 0) detected with these inputs.
    void Detect(const QList<SInputSignalInfo>& inputs) {
        CMonitorDetectData detect;
        auto* s = new SDetectSenderData;
        s->allInputSignal = inputs;
        // The sender is entered under key 0, where the data of the current sender is looked up.
        detect.AddSenderData(0, s);
        GetMonitorData()->SetDetectData(detect);
    }
    static SInputSignalInfo Found(uint8_t type, int w, int h, double hz) {
        SInputSignalInfo i;
        i.signalType = type;
        i.width = w;
        i.height = h;
        // The unit depends on the sender: the ordinary tests pass hertz, while the processor test
        // passes hundredths, such as 2990 for 29.9 Hz.
        i.frequency = hz;
        return i;
    }
};

TEST_F(ModuleDataMonitoring, ReceiverMapsAndFibrePair) {
    // The port fills the bits above 16 and the card the lower 16: 3 and 5 give 0x30000 + 5.
    EXPECT_EQ(CModuleDataMonitoring::PortRcvKey(3, 5), 0x30005);
    EXPECT_EQ(CModuleDataMonitoring::PortRcvKey(1, 0x12345), 0x12345) << "low 16 bits of the card";
    // A made-up address that is stored and compared here. Nothing in these checks may dereference
    // it.
    auto* item = reinterpret_cast<CReceiverRectItem*>(0x1000);
    EXPECT_EQ(Data().GetPortRcvItem(2, 7), nullptr);
    QMap<int, CReceiverRectItem*> items;
    Data().GetAllRcvItems(items);
    EXPECT_TRUE(items.isEmpty()) << "a miss makes no entry";
    Data().SetPortRcvItems(2, 7, item);
    EXPECT_EQ(Data().GetPortRcvItem(2, 7), item);
    // A recognisable start value: it shows that a failed lookup leaves the caller's point alone.
    QPoint p(9, 9);
    EXPECT_FALSE(Data().GetPortRcvPos(2, 7, p));
    EXPECT_EQ(p, QPoint(9, 9));
    // The key is written out: 0x20007 is port 2 and card 7, the pair asked for on the next line.
    Data().SetAllRcvPoints({{0x20007, QPoint(4, 5)}});
    EXPECT_TRUE(Data().GetPortRcvPos(2, 7, p));
    EXPECT_EQ(p, QPoint(4, 5));
    // Items and points are kept apart: clearing forgets the item pointers, while the positions
    // remain available.
    Data().ClearLinePoint();
    EXPECT_EQ(Data().GetPortRcvItem(2, 7), nullptr);
    EXPECT_TRUE(Data().GetPortRcvPos(2, 7, p)) << "the points are kept";

    EXPECT_TRUE(Data().IsFiberIndexInvalid());
    // A main index of -1 does not make the pair invalid as long as the backup index is set.
    Data().SetShowFiberIndex(-1, 3);
    EXPECT_EQ(Data().GetShowMainFiberIndex(), -1);
    EXPECT_EQ(Data().GetShowBackupFiberIndex(), 3);
    EXPECT_FALSE(Data().IsFiberIndexInvalid());
}

TEST_F(ModuleDataMonitoring, InputTextsAndErrors) {
    AddSender();
    AddSender();
    const uint8_t dvi = 3, hdmi = 5;
    EditSettings([&](CMonitorInterfaceData& d) {
        InputVideoArray& list = d.GetSenderSetting()->allInputVideos;
        list.clear();
        list << Input(0, dvi, false, 0, 0, 0, "DVI")
             << Input(1, hdmi, true, 800, 600, 50, "other sender")
             << Input(0, hdmi, true, 1920, 1080, 60.0, "HDMI");
    });
    // Keys hold the record's number, counted from 1, above 16 bits and the column below: 0 is the
    // name, 1 the format set and 2 the signal found. So 0x20002 is the signal found for the second
    // record, HDMI. A frequency up to 0.2 Hz away from 60 passes and 59.7 does not, while width
    // and height have to be equal. DVI is not detected in any row, which is an error while
    // monitoring is on, even without a format.
    struct {
        const char* what;
        bool monitoring;
        bool detectHdmi;
        int w, h;
        double hz;
        QString third1, third2;
        QList<uint32_t> errors;
    } cases[] = {
        {"monitoring off", false, true, 1920, 1080, 60.0, Tr("未知"), Tr("未知"), {}},
        {"59.8 Hz is inside",
         true,
         true,
         1920,
         1080,
         59.8,
         Tr("未连接"),
         "1920x1080@59.800Hz",
         {0x10002}},
        {"60.2 Hz is inside",
         true,
         true,
         1920,
         1080,
         60.2,
         Tr("未连接"),
         "1920x1080@60.200Hz",
         {0x10002}},
        {"59.7 Hz is outside",
         true,
         true,
         1920,
         1080,
         59.7,
         Tr("未连接"),
         "1920x1080@59.700Hz",
         {0x10002, 0x20002}},
        {"another width",
         true,
         true,
         1280,
         1080,
         60.0,
         Tr("未连接"),
         "1280x1080@60.000Hz",
         {0x10002, 0x20002}},
        {"another height",
         true,
         true,
         1920,
         1200,
         60.0,
         Tr("未连接"),
         "1920x1200@60.000Hz",
         {0x10002, 0x20002}},
        {"nothing detected", true, false, 0, 0, 0, Tr("未连接"), Tr("未连接"), {0x10002, 0x20002}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        monitor.monitoring = c.monitoring;
        Detect(c.detectHdmi ? QList<SInputSignalInfo>{Found(hdmi, c.w, c.h, c.hz)}
                            : QList<SInputSignalInfo>{});
        // New containers for each case, because the call adds to what it is given and clears
        // nothing.
        QMap<uint32_t, QString> texts;
        QList<uint32_t> errors;
        Data().GetAllErrorInputVideoInfo(texts, errors);
        // QMap returns its keys in ascending order, so this compares the complete set of entries,
        // not just their presence.
        EXPECT_EQ(texts.keys(),
                  (QList<uint32_t>{0x10000, 0x10001, 0x10002, 0x20000, 0x20001, 0x20002}))
            << "the other sender's record is skipped and takes no number";
        EXPECT_EQ(texts[0x10000], "DVI");
        EXPECT_EQ(texts[0x10001], Tr("未设置"));
        EXPECT_EQ(texts[0x10002], c.third1);
        EXPECT_EQ(texts[0x20000], "HDMI");
        EXPECT_EQ(texts[0x20001], "1920x1080@60.000Hz");
        EXPECT_EQ(texts[0x20002], c.third2);
        EXPECT_EQ(errors, c.errors);
    }
}

TEST_F(ModuleDataMonitoring, ProcessorInputsMatchBySlotAndReportHundredths) {
    AddSender();
    // Marks the sender as a processor, which changes both how inputs are matched and the unit of
    // the detected frequency.
    sender.processorV = true;
    monitor.monitoring = true;
    SInputSignalSetting s = Input(0, 7, true, 3840, 2160, 30.0, "DP");
    s.slotNum = 2;
    s.sourceIndex = 1;
    EditSettings([&](CMonitorInterfaceData& d) { d.GetSenderSetting()->allInputVideos = {s}; });
    // Same type and size as the watched input but another slot. Its 3000 would read as 30.000Hz.
    SInputSignalInfo elsewhere = Found(7, 3840, 2160, 3000);
    elsewhere.slotNum = 1;
    elsewhere.sourceIndex = 1;
    SInputSignalInfo here = Found(7, 3840, 2160, 2990);
    here.slotNum = 2;
    here.sourceIndex = 1;
    // The foreign slot comes last, so it would replace the right entry if the slot were not
    // compared.
    Detect({here, elsewhere});
    QMap<uint32_t, QString> texts;
    // The error and the text under 0x50000 are planted beforehand to show that the call leaves
    // existing entries in place.
    QList<uint32_t> errors{0x77};
    texts[0x50000] = "kept";
    Data().GetAllErrorInputVideoInfo(texts, errors);
    // 2990 hundredths are 29.9 Hz, which is 0.1 Hz from the 30.0 that was set and so within the
    // tolerance.
    EXPECT_EQ(texts[0x10002], "3840x2160@29.900Hz");
    EXPECT_EQ(errors, QList<uint32_t>{0x77}) << "29.9 Hz is inside; nothing is cleared first";
    EXPECT_EQ(texts[0x50000], "kept");
}

// Two detected entries of the watched type: the later one is shown and judged.
// A setting without a format is never in error, whatever is detected.
TEST_F(ModuleDataMonitoring, LastMatchWinsAndUnformattedIsNeverAnError) {
    AddSender();
    monitor.monitoring = true;
    const uint8_t dvi = 3, hdmi = 5;
    EditSettings([&](CMonitorInterfaceData& d) {
        d.GetSenderSetting()->allInputVideos = {Input(0, hdmi, true, 1920, 1080, 60.0, "HDMI"),
                                                Input(0, dvi, false, 0, 0, 0, "DVI")};
    });
    // The first HDMI entry matches the setting exactly. If it were the one judged, there would be
    // no error at all.
    Detect(
        {Found(hdmi, 1920, 1080, 60.0), Found(dvi, 1024, 768, 75.0), Found(hdmi, 1280, 720, 50.0)});
    QMap<uint32_t, QString> texts;
    QList<uint32_t> errors;
    Data().GetAllErrorInputVideoInfo(texts, errors);
    EXPECT_EQ(texts[0x10002], "1280x720@50.000Hz");
    EXPECT_EQ(texts[0x20001], Tr("未设置"));
    // The signal found is shown even though no format was set to compare it with.
    EXPECT_EQ(texts[0x20002], "1024x768@75.000Hz");
    EXPECT_EQ(errors, QList<uint32_t>{0x10002})
        << "the later HDMI entry differs; DVI has no format";
}

}  // namespace
