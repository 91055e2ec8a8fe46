#pragma once
// Fakes of the logic interfaces for the control page: each project sender
// has a record of what the sender logic answers for it, its feature flags
// by name, and the video processor's inputs the video-source logic lists.
#include <optional>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <functional>
#include <vector>
#include <ostream>

#include "ColorBrightLogic.h"
#include "ICustomProgressbar.h"
#include "NullAdvancedBlendlineLogic.h"
#include "NullCaliBlendlineLogic.h"
#include "NullColorBrightLogic.h"
#include "NullFeedstageLogic.h"
#include "NullReceiverLogic.h"
#include "NullSenderLogic.h"
#include "FeedstageDefine.h"
#include "HwSenderInfo.h"
#include "ProcessorVDefine.h"
#include "SenderLoadCalculation.h"
#include "SenderLogicDefine.h"
#include "RecordingMonitorLogic.h"
#include "RecordingPageHost.h"

// Readable strings in the failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace controltest {

// The defaults describe a plain sender: online, no fibre, no bypass, no feature flags, and success
// (0) from SetDeviceMode. A test sets just the fields that matter to it.
struct SFakeSender {
    bool online = true;
    uint32_t type = 0;
    bool fibre = false;
    bool bypass = false;
    uint32_t deviceModeResult = 0;
    // When empty, GetShowSenderName builds a name from the index instead.
    QString name;
    // Holds method names such as "IsSupportHDR". The text must match the method's name exactly,
    // case included; a misspelt entry simply leaves that feature off.
    QSet<QString> flags;
};

// Answers every feature flag from the sender's set, by the flag's name.
class CFakeSenderLogic : public CNullSenderLogic {
public:
    bool processorV = false;
    bool senderZ = false;
    // Set this to let the count differ from the records. With three records and detected = 0 the
    // page sees no senders, though the records can still be read by index.
    int detected = -1;  // -1: the number of records
    int firstOn = 0;
    QString typeName;
    QMap<int, SFakeSender> senders;
    QStringList calls;
    // Names of the flags asked, in order.
    QStringList asked;

    // Creates a default record when the index is new, so a mere call to At(2) adds a sender and
    // raises the count that GetSenderCount derives from the map. Tests use it to set up state; the
    // overrides read through Rec instead.
    SFakeSender& At(int i) { return senders[i]; }
    // Returns a copy and never inserts. An index without a record reads as a default SFakeSender,
    // which means online with no flags, not offline.
    SFakeSender Rec(int i) const { return senders.value(i); }
    // Logs the question before answering it, so a test can check which features were asked about
    // and in what order. Flag("IsSupportHDR", 2) adds "IsSupportHDR(2)" to asked and is true if
    // sender 2 has that string in its flags.
    bool Flag(const char* name, int i) {
        asked << QString("%1(%2)").arg(name).arg(i);
        return Rec(i).flags.contains(name);
    }

    bool IsProcessorV() override { return processorV; }
    bool IsSenderZ() override { return senderZ; }
    // Zero is a real override here, since just negative values fall back to the number of records.
    int GetSenderCount() override { return detected >= 0 ? detected : int(senders.size()); }
    int GetFirstONScIndex() override { return firstOn; }
    bool IsSenderOnline(int i) override { return Rec(i).online; }
    uint32_t GetSenderTypeValue(int i) override { return Rec(i).type; }
    bool IsSenderToFiber(int i) override { return Rec(i).fibre; }
    bool IsSenderByPass(int i) override { return Rec(i).bypass; }
    QString GetSenderTypeName(int, bool) override { return typeName; }
    QString GetShowSenderName(int i, bool) override {
        // The fallback counts from one while the index counts from zero: index 0 without a name
        // shows as "Sender 1".
        return Rec(i).name.isEmpty() ? QString("Sender %1").arg(i + 1) : Rec(i).name;
    }
    uint32_t SetDeviceMode(int i, uint8_t mode) override {
        // The mode is an 8-bit integer, which arg() formats as a number, not as a character. Bool
        // arguments in the entries below come out as 1 or 0 in the same way, so expected strings
        // must use digits.
        calls << QString("SetDeviceMode(%1,%2)").arg(i).arg(mode);
        return Rec(i).deviceModeResult;
    }
    // Answer for SaveParamToSender on any sender; unlike deviceModeResult it is not kept per
    // record.
    uint32_t saveResult = 0;
    uint32_t SaveParamToSender(int i) override {
        calls << QString("SaveParamToSender(%1)").arg(i);
        return saveResult;
    }
    // Sub-board type codes per sender, and the colour cube records sent.
    QMap<int, QList<int>> subBoards;
    // The count and the types come from the same list, so they cannot disagree. A sender without
    // an entry has no sub-boards, and a board number past the end has type 0.
    uint16_t GetSubBoardCount(int i) override { return uint16_t(subBoards.value(i).size()); }
    uint16_t GetSubBoardType(int i, int b) override {
        return uint16_t(subBoards.value(i).value(b));
    }
    // Input type codes of each sub-board, per sender.
    QMap<int, QList<QList<int>>> subBoardSignals;
    // Writes one byte per code and returns how many were written, with no terminator. The buffer
    // comes without a size, so it must have room for the whole configured list, and the list must
    // stay within 255 codes for the returned count to fit its 8 bits.
    uint8_t GetSubBoardSignal(int i, int b, unsigned char* out) override {
        const QList<int> codes = subBoardSignals.value(i).value(b);
        for (int c = 0; c < codes.size(); ++c) out[c] = uchar(codes[c]);
        return uint8_t(codes.size());
    }
    QList<SHWColorCube> cubes;
    uint32_t cubeResult = 0;
    uint32_t SetSenderColorCubeInfo(int i, SHWColorCube& cube) override {
        calls << QString("SetSenderColorCubeInfo(%1)").arg(i);
        // The record is stored by value before the result is returned, so it is there to inspect
        // even when cubeResult reports a failure.
        cubes << cube;
        return cubeResult;
    }
    // The colour curve sends, in order, and the records they carried.
    QList<SColorCurveData> curveTables;
    uint32_t curveTableResult = 0;
    // One SetSenderColorCurveAdjustPoints call. The points are copied into a vector because the
    // caller's array may be gone or reused by the time the test looks at it.
    struct SCurvePointsSent {
        int index;
        int board;
        int channel;
        int count;
        // Holds two values per point, in the order received, so its size is 2 * count: a call with
        // count = 3 leaves six numbers here.
        std::vector<unsigned short> pairs;
    };
    QList<SCurvePointsSent> curvePoints;
    uint32_t SetSenderColorCurveEnable(int i, uint8_t on) override {
        calls << QString("SetSenderColorCurveEnable(%1,%2)").arg(i).arg(on);
        return 0;
    }
    uint32_t SetSenderColorCurveBitWidth(int i, uint8_t width) override {
        calls << QString("SetSenderColorCurveBitWidth(%1,%2)").arg(i).arg(width);
        return 0;
    }
    uint32_t SetSenderColorCurveDeltaArray(int i, SColorCurveData* curve) override {
        // The entry lists curveParam2 and curveParam3 ahead of curveParam1, so an expected string
        // has to follow that order and not the numbering of the fields.
        calls << QString("SetSenderColorCurveDeltaArray(%1,%2,%3,%4)")
                     .arg(i)
                     .arg(curve->curveParam2)
                     .arg(curve->curveParam3)
                     .arg(curve->curveParam1);
        curveTables << *curve;
        return curveTableResult;
    }
    uint32_t SetSenderColorCurveAdjustPoints(int i, unsigned short* points, uint8_t board,
                                             uint8_t channel, int count) override {
        calls << QString("SetSenderColorCurveAdjustPoints(%1,%2,%3,%4)")
                     .arg(i)
                     .arg(board)
                     .arg(channel)
                     .arg(count);
        // Reads 2 * count values from the pointer, since count is in points, not in single
        // numbers. The array passed in must be at least that long.
        curvePoints << SCurvePointsSent{i, board, channel, count,
                                        std::vector<unsigned short>(points, points + 2 * count)};
        return 0;
    }
    // The 3D LUT sends, in order, with the records they carried; a packet
    // from lutFailFrom on answers lutDataResult.
    QList<S3DLUTName> lutNames;
    QList<S3DLUTData> lutPackets;
    uint32_t lutOnOffResult = 0;
    uint32_t lutStrengthResult = 0;
    uint32_t lutBitWidthResult = 0;
    uint32_t lutDataResult = 0;
    uint32_t lutNameResult = 0;
    // With lutFailFrom = 3 and lutDataResult = 5, packets 0 to 2 answer 0 and packet 3 answers 5,
    // which lets a test break a transfer halfway. At the defaults nothing fails, because
    // lutDataResult is 0 as well.
    int lutFailFrom = 0;
    // The 3D LUT setters differ in parameter order: most take the record first and the index
    // second, while SetSender3DLUTName and SetSender3DLUTClear take the index first. The log
    // entries put the index first in all of them.
    uint32_t SetSender3DLUTOnOff(S3DLUTOnOff* r, int i) override {
        calls << QString("SetSender3DLUTOnOff(%1,%2,%3,%4,%5)")
                     .arg(i)
                     .arg(r->slotNum)
                     .arg(r->videoIndex)
                     .arg(r->unread)
                     .arg(r->enable);
        return lutOnOffResult;
    }
    uint32_t SetSender3DLUTBitWidth(S3DLUTBitWidth* r, int i) override {
        calls << QString("SetSender3DLUTBitWidth(%1,%2,%3,%4,%5)")
                     .arg(i)
                     .arg(r->slotNum)
                     .arg(r->videoIndex)
                     .arg(r->unread)
                     .arg(r->bitWidth);
        return lutBitWidthResult;
    }
    uint32_t SetSender3DLUTStrength(S3DLUTStrength* r, int i) override {
        calls << QString("SetSender3DLUTStrength(%1,%2,%3,%4,%5)")
                     .arg(i)
                     .arg(r->slotNum)
                     .arg(r->videoIndex)
                     .arg(r->unread)
                     .arg(r->strength);
        return lutStrengthResult;
    }
    uint32_t SetSender3DLUTName(int i, S3DLUTName* r) override {
        calls << QString("SetSender3DLUTName(%1,%2,%3,%4)")
                     .arg(i)
                     .arg(r->slotNum)
                     .arg(r->videoIndex)
                     .arg(r->unread);
        lutNames << *r;
        return lutNameResult;
    }
    uint32_t SetSender3DLUTData(S3DLUTData* r, int i) override {
        calls << QString("SetSender3DLUTData(%1,%2,%3)")
                     .arg(i)
                     .arg(r->packetNumber)
                     .arg(r->packetFlag);
        // A failing packet is recorded too. The size of lutPackets therefore shows how many
        // packets were tried, not how many were accepted, and reveals whether sending stopped
        // after the failure.
        lutPackets << *r;
        return r->packetNumber >= lutFailFrom ? lutDataResult : 0;
    }
    uint32_t SetSender3DLUTClear(int i, int a, int b) override {
        calls << QString("SetSender3DLUTClear(%1,%2,%3)").arg(i).arg(a).arg(b);
        return 0;
    }
    // The advanced dialogs: what the reading sender reports, and the sends.
    bool IsSupportFixFrame(int i) override { return Flag("IsSupportFixFrame", i); }
    bool IsSupportVirtualPixOffset(int i) override { return Flag("IsSupportVirtualPixOffset", i); }
    bool IsSupportVirtualPixTrace(int i) override { return Flag("IsSupportVirtualPixTrace", i); }
    SHWPeakBrightnessCoefTable peak;
    bool peakReadable = true;
    // On failure the caller's table is left untouched, so whatever it was initialised with stays
    // in place. The sender index is ignored: one table serves all senders.
    bool GetPeakBrightnessCoef(int, SHWPeakBrightnessCoefTable& out) override {
        if (peakReadable) out = peak;
        return peakReadable;
    }
    uint32_t SetDynamicBrightnessSharpen(int* indexes, int count, const SSenderPeakBrightness& v,
                                         bool save) override {
        calls << QString("SetDynamicBrightnessSharpen(%1,%2,%3,%4)")
                     .arg(Targets(indexes, count))
                     .arg(v.bDynamicBrightness)
                     .arg(v.sharpen)
                     .arg(save);
        return 0;
    }
    uint32_t SetDynamicBrightnessEnabled(int* indexes, int count, bool on, bool save) override {
        calls << QString("SetDynamicBrightnessEnabled(%1,%2,%3)")
                     .arg(Targets(indexes, count))
                     .arg(on)
                     .arg(save);
        return 0;
    }
    // Device IDs 100 + index of the online targets.
    void GetOperatorTarget(const int* indexes, int count, unsigned int* ids, int& n) override {
        // Cleared first, so every path leaves a defined count. A null list with a count other than
        // -1 selects nobody and ends with n = 0.
        n = 0;
        // The form that addresses all senders walks the records in ascending index order and skips
        // the offline ones. With senders 0 and 2 online and 1 offline it yields 100 and 102. A
        // sender without a record is not reached this way.
        if (!indexes && count == -1) {
            for (auto it = senders.cbegin(); it != senders.cend(); ++it)
                if (it->online) ids[n++] = 100u + unsigned(it.key());
            return;
        }
        // An explicit list keeps the caller's order and repeats any duplicates: [2,0] gives 102,
        // 100. An index without a record counts as online here, because Rec falls back to the
        // default record. The ids buffer must have room for all accepted targets.
        for (int k = 0; indexes && k < count; ++k)
            if (Rec(indexes[k]).online) ids[n++] = 100u + unsigned(indexes[k]);
    }
    // Takes device IDs, not indexes, so the entry shows the numbers made by GetOperatorTarget:
    // saving senders 0 and 2 reads "SaveParamToSenders(100,102)". An index passed by mistake would
    // show up as a number below 100.
    uint32_t SaveParamToSenders(unsigned int* ids, int count) override {
        QStringList out;
        for (int k = 0; k < count; ++k) out << QString::number(ids[k]);
        calls << QString("SaveParamToSenders(%1)").arg(out.join(","));
        return 0;
    }
    // One set of virtual pixel values for all senders; the getters ignore the index they are
    // given.
    uint8_t vpState = 0, vpTrace = 0, vpExtend = 0;
    bool vpRow = false, vpCol = false;
    uint8_t GetVirtualPixState(int) override { return vpState; }
    uint8_t GetVirtualPixTrace(int) override { return vpTrace; }
    bool GetVirtualPixRowOffset(int) override { return vpRow; }
    bool GetVirtualPixColOffset(int) override { return vpCol; }
    uint8_t GetVirtualPixExtend(int) override { return vpExtend; }
    uint32_t SetVirtualPix(int* indexes, int count, SZVirtualPix* v, bool save) override {
        calls << QString("SetVirtualPix(%1,%2,%3,%4)")
                     .arg(Targets(indexes, count))
                     .arg(v->mode)
                     .arg(v->second)
                     .arg(save);
        return 0;
    }
    uint32_t SetVirtualPixOffset(int* indexes, int count, SZVirtualPixOffset* v,
                                 bool save) override {
        calls << QString("SetVirtualPixOffset(%1,%2,%3,%4)")
                     .arg(Targets(indexes, count))
                     .arg(v->first)
                     .arg(v->second)
                     .arg(save);
        return 0;
    }
    SHwFrequencyFrameMulti frequency;
    uint8_t multiFlag = 0, multiWay = 0, multiFreq = 0;
    // Reading always succeeds and replaces the caller's whole record with the prepared one. The
    // multi-frequency getters below likewise ignore the index.
    bool GetFrequencyFrameInfo(int, SHwFrequencyFrameMulti* out) override {
        *out = frequency;
        return true;
    }
    uint8_t GetVSyncMultiFlag(int) override { return multiFlag; }
    uint8_t GetVSyncMultiWay(int) override { return multiWay; }
    uint8_t GetVSyncMultiFreq(int) override { return multiFreq; }
    uint32_t SetVSyncMultiFreq(int* indexes, int count, uint8_t frequency, uint8_t flag,
                               uint8_t way, bool save) override {
        // Frequency, flag and way are all 8-bit values in a row, so a swap would still compile.
        // Logging them in parameter order makes such a mix-up visible.
        calls << QString("SetVSyncMultiFreq(%1,%2,%3,%4,%5)")
                     .arg(Targets(indexes, count))
                     .arg(frequency)
                     .arg(flag)
                     .arg(way)
                     .arg(save);
        return 0;
    }
    uint32_t SetFrequencyFlag(int* indexes, int count, SHwFrequencyFlag* v, bool save) override {
        calls << QString("SetFrequencyFlag(%1,%2,%3)")
                     .arg(Targets(indexes, count))
                     .arg(v->value)
                     .arg(save);
        return 0;
    }
    uint32_t SetFrequencySetting(int* indexes, int count, SHwFrequencySetting* v,
                                 bool save) override {
        calls << QString("SetFrequencySetting(%1,%2,%3)")
                     .arg(Targets(indexes, count))
                     .arg(v->value)
                     .arg(save);
        return 0;
    }
    uint32_t SetFrequencyCount(int* indexes, int count, SHwFrequencyCount* v, bool save) override {
        calls << QString("SetFrequencyCount(%1,%2,%3)")
                     .arg(Targets(indexes, count))
                     .arg(v->value)
                     .arg(save);
        return 0;
    }
    uint32_t SetFrameFlag(int* indexes, int count, SHwFrameFlag* v) override {
        calls << QString("SetFrameFlag(%1,%2)").arg(Targets(indexes, count)).arg(v->value);
        return 0;
    }
    // The device's DMX record as read, and the records written.
    SHwSenderDMX deviceDmx;
    QList<SHwSenderDMX> dmxSent;
    uint32_t dmxResult = 0;
    bool GetSenderDMXInfo(int, SHwSenderDMX& out) override {
        out = deviceDmx;
        return true;
    }
    // The record goes to dmxSent and deviceDmx stays as it was, so a page that reads back after
    // writing gets the old device state unless the test changes it. A failing dmxResult does not
    // keep the record out of the list.
    uint32_t SetArtnetDMXParam(int i, const SHwSenderDMX& dmx) override {
        calls << QString("SetArtnetDMXParam(%1)").arg(i);
        dmxSent << dmx;
        return dmxResult;
    }
    // Just leaves its mark in the log; sender records are not changed by it, so anything the
    // detection should turn up has to be in place beforehand.
    uint32_t DetectOneSender(int i) override {
        calls << QString("DetectOneSender(%1)").arg(i);
        return 0;
    }
    // Frame remapping: each record as its bytes in hex.
    template <typename T>
    static QString Hex(const T* v) {
        // Dumps the object's memory, two lower-case digits per byte: bytes 01 00 ff read "0100ff".
        // Wider fields appear in the platform's byte order, and any padding is included, so T must
        // be a plain record whose bytes are all set if the text is to be repeatable.
        return QString(QByteArray(reinterpret_cast<const char*>(v), sizeof(T)).toHex());
    }
    uint32_t SetFrameCount(int* indexes, int count, SHwFrameCount* v) override {
        calls << QString("SetFrameCount(%1,%2)").arg(Targets(indexes, count)).arg(v->value);
        return 0;
    }
    uint32_t SetFrameSetting(int* indexes, int count, SHwFrameSetting* v) override {
        // The record is logged whole rather than field by field, so a change in any byte alters
        // the entry. The two-argument form of arg() fills both places in one pass.
        calls << QString("SetFrameSetting(%1,%2)").arg(Targets(indexes, count), Hex(v));
        return 0;
    }
    uint32_t SetFramePureColor(int* indexes, int count, SHwFramePureColor* v) override {
        calls << QString("SetFramePureColor(%1,%2)").arg(Targets(indexes, count), Hex(v));
        return 0;
    }
    uint32_t SetFrameFeedstage(int* indexes, int count, SHwFrameFeedstage* v) override {
        calls << QString("SetFrameFeedstage(%1,%2)").arg(Targets(indexes, count), Hex(v));
        return 0;
    }
    // The frame remapping setters above always answer 0, so a failure in that sequence can be
    // staged just at this step.
    uint32_t frameSaveResult = 0;
    uint32_t SetSaveFrequencyFrameInfo(int* indexes, int count) override {
        calls << QString("SetSaveFrequencyFrameInfo(%1)").arg(Targets(indexes, count));
        return frameSaveResult;
    }
    uint32_t SetFixFrame(int* indexes, int count, SHwFixFrame* v, bool save) override {
        calls << QString("SetFixFrame(%1,%2,%3)")
                     .arg(Targets(indexes, count))
                     .arg(v->value)
                     .arg(save);
        return 0;
    }
    uint32_t detectResult = 0;
    // The progress bar and the bool are not logged, and the records are left alone. A test sees
    // that a scan was asked for and chooses its outcome with detectResult.
    uint32_t DetectAllSender(ICustomProgressbar*, bool) override {
        calls << "DetectAllSender";
        return detectResult;
    }
    int ports = 0;
    int GetPortCount(int) override { return ports; }
    bool senderS = false;
    bool IsSenderS() override { return senderS; }
    uint32_t renameResult = 0;
    uint32_t SetSenderName(int i, QString name) override {
        // The name is filled in last on purpose of order: arg() does not rescan what it has just
        // inserted, so a name containing "%1" is logged as typed. The sender's record keeps its
        // old name, which GetShowSenderName goes on returning.
        calls << QString("SetSenderName(%1,%2)").arg(i).arg(name);
        return renameResult;
    }
    QMap<int, bool> threeD;
    bool threeDReadable = true;
    // This read is logged, unlike most getters of this class, so its place among the sends can be
    // checked. bEnable3D is filled in even when threeDReadable makes the call fail, and the other
    // fields of info are not touched. A sender missing from threeD reads as off.
    bool GetSender3DInfo(int i, SHwSender3D& info) override {
        calls << QString("GetSender3DInfo(%1)").arg(i);
        info.bEnable3D = threeD.value(i);
        return threeDReadable;
    }
    // Does not update threeD, so a later GetSender3DInfo still reports the state the test
    // prepared.
    uint32_t SetSender3DEnable(int i, bool on) override {
        calls << QString("SetSender3DEnable(%1,%2)").arg(i).arg(on);
        return 0;
    }
    void UpDateDataSenderToProject() override { calls << "UpDateDataSenderToProject"; }
    // The stereo 3D records sent, in order, and the load area 3D allows.
    QList<SHwSender3D> sent3D;
    uint32_t SetSender3DInfo(int i, const SHwSender3D& r, bool save) override {
        calls << QString("SetSender3DInfo(%1,%2)").arg(i).arg(save);
        sent3D << r;
        return 0;
    }
    // 1 << 30 is 1,073,741,824, large enough that an ordinary screen area stays below it. A test
    // that wants the limit to bite lowers this value.
    int loadArea3D = 1 << 30;
    void GetSenderLoadParameter(int, bool, bool, unsigned char,
                                SSenderLoadParameter& out) override {
        // Sets just this one field; the rest of the record keeps what the caller had in it.
        out.loadArea = loadArea3D;
    }
    uint32_t DeviceSetDiscovery(ICustomProgressbar*, unsigned int* duplicates, int& n) override {
        // Logs the count as it came in and whether a buffer was given, then leaves both unchanged.
        // The caller therefore sees no duplicates beyond those it already had in n.
        calls << QString("DeviceSetDiscovery(%1,%2)").arg(duplicates ? "buffer" : "null").arg(n);
        return 0;
    }
    bool starNet = false;
    bool CurDeviceSetIsStarNetLnk() override { return starNet; }
    uint32_t restoreResult = 0;
    // With the watcher's range it was given, as the engine reads it.
    uint32_t RestoreFactory(int* indexes, int count, SRestoreFactoryInfo& info,
                            ICustomProgressbar* bar) override {
        // Both the bar and its watcher may be null, and either case is logged as "none". The range
        // is read during the call, so the entry shows what was set at that moment and not what the
        // caller set later.
        const SProgressWatcherEx2* w = bar ? bar->GetProgressWatcher() : nullptr;
        // The four flags are written without separators. Flags 1, 0, 1, 1 for sender 0 with a
        // watcher range of 10 to 50 give "RestoreFactory([0],1011,10-50)".
        calls << QString("RestoreFactory(%1,%2%3%4%5,%6)")
                     .arg(Targets(indexes, count))
                     .arg(info.flags[0])
                     .arg(info.flags[1])
                     .arg(info.flags[2])
                     .arg(info.flags[3])
                     .arg(w ? QString("%1-%2").arg(w->rangeBegin).arg(w->rangeEnd) : "none");
        return restoreResult;
    }
    // The targets of a change: "all" for a null list with -1, else the list.
    static QString Targets(const int* indexes, int count) {
        // A null list with some other count is not treated as "all" but shows as, for example,
        // "null,3", so a wrong count stands out in the expected text.
        if (!indexes) return count == -1 ? "all" : QString("null,%1").arg(count);
        QStringList out;
        for (int i = 0; i < count; ++i) out << QString::number(indexes[i]);
        // The brackets keep an empty list ("[]") apart from a null one, and the commas of the list
        // apart from those between arguments: indexes 0 and 2 give "[0,2]".
        return "[" + out.join(",") + "]";
    }
    uint32_t SetScreenFreeze(int* indexes, int count, bool freeze) override {
        calls << QString("SetScreenFreeze(%1,%2)").arg(Targets(indexes, count)).arg(freeze);
        return 0;
    }
    uint32_t SetScreenBlackOut(int* indexes, int count, bool black) override {
        calls << QString("SetScreenBlackOut(%1,%2)").arg(Targets(indexes, count)).arg(black);
        return 0;
    }
    // Test mode by sender; one without an entry reads as mode 0. SetTestMode does not write here.
    QMap<int, int> testModes;
    SHwCustomerRGB customRGB;
    int GetTestmode(int i) override { return testModes.value(i); }
    bool GetCustomTestRGB(int, SHwCustomerRGB& out) override {
        out = customRGB;
        return true;
    }
    uint32_t SetTestMode(int* indexes, int count, int mode, bool save) override {
        calls << QString("SetTestMode(%1,%2,%3)").arg(Targets(indexes, count)).arg(mode).arg(save);
        return 0;
    }
    uint32_t SetCustomTestRGB(int* indexes, int count, int red, int green, int blue,
                              bool save) override {
        calls << QString("SetCustomTestRGB(%1,%2,%3,%4,%5)")
                     .arg(Targets(indexes, count))
                     .arg(red)
                     .arg(green)
                     .arg(blue)
                     .arg(save);
        return 0;
    }
    uint32_t SetPictureAdj(int* indexes, int count, const SHwPictureAdjust& a, bool save) override {
        calls << QString("SetPictureAdj(%1,%2,%3,%4,%5,%6,%7)")
                     .arg(Targets(indexes, count))
                     .arg(a.bEnable)
                     .arg(double(a.hue))
                     .arg(double(a.saturation))
                     .arg(a.brightComp)
                     .arg(double(a.contrast))
                     .arg(save);
        return 0;
    }
    uint32_t SetColorTempRGB(int* indexes, int count, int kelvin, QColor c, bool save,
                             bool reset) override {
        // The colour is split into its red, green and blue parts, 0 to 255 each; alpha is not
        // logged. The last two digits are save and then reset.
        calls << QString("SetColorTempRGB(%1,%2,%3,%4,%5,%6,%7)")
                     .arg(Targets(indexes, count))
                     .arg(kelvin)
                     .arg(c.red())
                     .arg(c.green())
                     .arg(c.blue())
                     .arg(save)
                     .arg(reset);
        return 0;
    }
    uint32_t SetColorTempFlag(int* indexes, int count, uint8_t flag, bool save) override {
        calls << QString("SetColorTempFlag(%1,%2,%3)")
                     .arg(Targets(indexes, count))
                     .arg(flag)
                     .arg(save);
        return 0;
    }
    uint32_t SetVideoOutput(int* indexes, int count, int video, bool save) override {
        calls << QString("SetVideoOutput(%1,%2,%3)")
                     .arg(Targets(indexes, count))
                     .arg(video)
                     .arg(save);
        return 0;
    }
    uint32_t brightnessResult = 0;
    uint32_t SetBrightness(int* indexes, int count, int percent, bool save) override {
        calls << QString("SetBrightness(%1,%2,%3)")
                     .arg(Targets(indexes, count))
                     .arg(percent)
                     .arg(save);
        return brightnessResult;
    }

// Makes one override per feature. The # operator turns the name into the string looked up in the
// flags, so method and flag cannot drift apart: IsSupportHDR(i) returns Flag("IsSupportHDR", i).
// Because of override, a name the base class does not declare as virtual fails to compile. A new
// feature needs just one more line in the list.
#define CONTROL_FAKE_FLAG(name) \
    bool name(int i) override { \
        return Flag(#name, i);  \
    }
    CONTROL_FAKE_FLAG(IsSupportHDR)
    CONTROL_FAKE_FLAG(IsSupportExactColor)
    CONTROL_FAKE_FLAG(IsSupportBetterGray)
    CONTROL_FAKE_FLAG(IsSupportVSyncDelay)
    CONTROL_FAKE_FLAG(IsSupportNew3D)
    CONTROL_FAKE_FLAG(IsSupport3D)
    CONTROL_FAKE_FLAG(IsSupportArtnet)
    CONTROL_FAKE_FLAG(IsSupportDMX)
    CONTROL_FAKE_FLAG(IsSupportColorCube)
    CONTROL_FAKE_FLAG(IsSupportColorCurve)
    CONTROL_FAKE_FLAG(IsSupport3DLUT)
    CONTROL_FAKE_FLAG(IsSupportPictureAdj)
    CONTROL_FAKE_FLAG(IsSupportControlShowVideo)
    CONTROL_FAKE_FLAG(IsSupportGostravinchange)
    CONTROL_FAKE_FLAG(IsSupportZeroLatency)
    CONTROL_FAKE_FLAG(IsSupportLowLatency)
    CONTROL_FAKE_FLAG(IsSupportOpticFibere)
    CONTROL_FAKE_FLAG(IsSupportControlSetEDID)
    CONTROL_FAKE_FLAG(IsSupportLongFrame)
    CONTROL_FAKE_FLAG(IsSupportNetControl)
    CONTROL_FAKE_FLAG(IsSupportScreenColorAndBrt)
    CONTROL_FAKE_FLAG(IsSupportColorSpace)
    CONTROL_FAKE_FLAG(IsSupportSyncSource)
    CONTROL_FAKE_FLAG(IsSupportSenderRename)
    CONTROL_FAKE_FLAG(IsSupportInputAudio)
    CONTROL_FAKE_FLAG(IsSupportSignalAbnormal)
    CONTROL_FAKE_FLAG(IsSupportVSyncMultiFreq)
    CONTROL_FAKE_FLAG(IsSupportSelectMultiFreq)
    CONTROL_FAKE_FLAG(IsSupportColorTempFLag)
    CONTROL_FAKE_FLAG(IsSupportFrameRemapping)
    CONTROL_FAKE_FLAG(IsSupportSplitNetPort)
    CONTROL_FAKE_FLAG(IsSupportLowLatencyBoard)
    CONTROL_FAKE_FLAG(IsSupportReduceToFull)
    CONTROL_FAKE_FLAG(IsSupportFreeze)
    CONTROL_FAKE_FLAG(IsSupportBlackScreen)
    CONTROL_FAKE_FLAG(IsSupportTestMode)
    CONTROL_FAKE_FLAG(IsSupportSignalLowDelay)
    CONTROL_FAKE_FLAG(IsSupportVirtualPix)
    CONTROL_FAKE_FLAG(IsSupportSharpenAdjust)
    CONTROL_FAKE_FLAG(IsSupportDynamicBrightness)
    CONTROL_FAKE_FLAG(IsSupportWorkMode)
    CONTROL_FAKE_FLAG(IsSupportFiberWorkMode)
    CONTROL_FAKE_FLAG(IsSupportPortBrightness)
    CONTROL_FAKE_FLAG(IsSupportCustomTestPatterns)
    CONTROL_FAKE_FLAG(IsSupportAdvancedBlendlineLabel)
#undef CONTROL_FAKE_FLAG
};

// One input of a video processor as the video-source logic lists it.
struct SFakeInput {
    // Identifies the input: lookups compare this position through CFakeFeedstageLogic::Same.
    SSignalPosInfo pos;
    bool connected = false;
    QString type;    // GetInputSignalTypeString
    QString format;  // GetInputSignalFormatString
};

// Lists a processor's inputs per sender index and finds them again by position. Setters leave an
// entry in calls, and so do several of the per-input getters, since the order of reads and writes
// matters there.
class CFakeFeedstageLogic : public CNullFeedstageLogic {
public:
    QMap<int, QList<SFakeInput>> inputs;
    QSet<int> newMainBoard;
    QStringList calls;

    // Two positions are the same input when these five fields agree; anything else the record may
    // hold does not take part in the comparison.
    static bool Same(const SSignalPosInfo& a, const SSignalPosInfo& b) {
        return a.slotNum == b.slotNum && a.boardType == b.boardType &&
               a.boardIndex == b.boardIndex && a.sourceType == b.sourceType &&
               a.sourceIndex == b.sourceIndex;
    }
    SFakeInput Find(int k, const SSignalPosInfo& pos) const {
        // The first match wins, so a position listed twice hides its second entry.
        for (const SFakeInput& in : inputs.value(k))
            if (Same(in.pos, pos)) return in;
        // An unknown position yields a default input, not connected and with empty texts. Callers
        // cannot tell it from a listed input that was left at its defaults.
        return {};
    }
    int GetAccessibleInputSignalCount(int k) override { return inputs.value(k).size(); }
    // An index past the end gives a default position instead of failing.
    SSignalPosInfo GetAccessibleInputSignalType(int k, int i) override {
        return inputs.value(k).value(i).pos;
    }
    QString GetInputSignalTypeString(int k, const SSignalPosInfo& pos, bool) override {
        return Find(k, pos).type;
    }
    // Gives the same text as GetInputSignalTypeString, so a test cannot tell from the result which
    // of the two was used.
    QString GetPureInputSignalTypeString(int k, const SSignalPosInfo& pos) override {
        return Find(k, pos).type;
    }
    QString GetInputSignalFormatString(int k, const SSignalPosInfo& pos, bool) override {
        return Find(k, pos).format;
    }
    bool IsInputSignalConnected(int k, const SSignalPosInfo& pos) override {
        return Find(k, pos).connected;
    }
    bool IsNewMainBoard(int k) override { return newMainBoard.contains(k); }
    // The input interface each sender reports; none (-1) when absent.
    QMap<int, int> videoInterface;
    // Layers and input lists of the stereo 3D page; rates by "slot,index".
    int layers = 0, maxLayers = 0;
    // The key is slot and index without a space: "1,0" is index 0 on slot 1. The sender is not
    // part of it.
    QMap<QString, uint32_t> rates;
    QList<int> allCodes, validCodes, switchCodes;
    int GetLayerCount(int) override { return layers; }
    int GetMaxLayerCount(int) override { return maxLayers; }
    QSet<int> newLayers;
    bool GetIsNewLayer(int, int l) override { return newLayers.contains(l); }
    // The input count the fitted boards leave; -1 leaves the count.
    int fittedInputs = -1;
    // The count is in and out: with fittedInputs negative the caller's own number survives, while
    // 0 is a real answer meaning no inputs.
    void GetInputNumberBySendCardType(int, int& count, bool) override {
        if (fittedInputs >= 0) count = fittedInputs;
    }
    QMap<int, SHwSenderLayer> layerInfo;
    bool GetLayerInfo(int, int l, SHwSenderLayer& out) override {
        // A layer without an entry is reported as unreadable and out is left untouched, which is
        // how a test stages a failed read.
        if (!layerInfo.contains(l)) return false;
        out = layerInfo.value(l);
        return true;
    }
    bool GetInputVideoSignalInfo(int, int slot, int index, SInputVideoSignalInfo* out) override {
        const QString key = QString("%1,%2").arg(slot).arg(index);
        // A missing rate makes the read fail, which differs from a listed rate of 0. On success
        // interfaceRate is the one field written.
        if (!rates.contains(key)) return false;
        out->interfaceRate = rates.value(key);
        return true;
    }
    // Shared by the three list getters below. Writes one byte per code and returns the number
    // written; the caller's buffer must be large enough, and codes must lie within 0 to 255 to
    // survive the cast.
    static int Fill(const QList<int>& codes, unsigned char* out) {
        for (int i = 0; i < codes.size(); ++i) out[i] = uchar(codes[i]);
        return codes.size();
    }
    bool GetInputNumberListForAll(int, unsigned char* out, int& n) override {
        n = Fill(allCodes, out);
        return true;
    }
    int GetValidSignalLayerCount(int, unsigned char* out) override { return Fill(validCodes, out); }
    // The incoming list and its count are ignored. The result is switchCodes whatever the caller
    // passes in, so a test must set it to fit the case.
    void GetSwitchInputListBySubBoardInfo(int, unsigned char*, int&, unsigned char* out, int& n,
                                          bool, bool) override {
        n = Fill(switchCodes, out);
    }
    // Logged but not applied: newLayers stays as prepared, and GetIsNewLayer keeps answering from
    // it.
    void SetIsNewLayer(int k, int l, bool on) override {
        calls << QString("SetIsNewLayer(%1,%2,%3)").arg(k).arg(l).arg(on);
    }
    QSize GetSenderVideoSignalSize(int k, int& interfaceCode) override {
        // Passing the current value as the default means that a sender without an entry leaves
        // interfaceCode as the caller set it. The caller has to initialise it, for instance to -1,
        // to recognise that case. The returned size is a default QSize, which is not valid.
        interfaceCode = videoInterface.value(k, interfaceCode);
        return {};
    }
    // What an input's picture adjustment reads back as.
    SHwPictureAdjust inputPicture{};
    bool GetInputPictureAdjust(int, int, int, int, SHwPictureAdjust& out) override {
        out = inputPicture;
        return true;
    }
    uint32_t SetInputPictureAdj(int k, int slot, int index, int type, const SHwPictureAdjust& a,
                                bool save) override {
        // bEnable is not part of this entry, unlike the one from SetPictureAdj on the sender.
        calls << QString("SetInputPictureAdj(%1,%2,%3,%4,%5,%6)")
                     .arg(Input(k, slot, index, type))
                     .arg(double(a.hue))
                     .arg(double(a.saturation))
                     .arg(a.brightComp)
                     .arg(double(a.contrast))
                     .arg(save);
        return 0;
    }
    int inputBrightness = 0;
    bool inputLowDelay = false;
    bool inputRange = false;
    // Common text for one input, used both in the log entries and as the key of boardSeq. Sender
    // 0, slot 1, index 2, type 3 becomes "0,1,2,3".
    static QString Input(int k, int slot, int index, int type) {
        return QString("%1,%2,%3,%4").arg(k).arg(slot).arg(index).arg(type);
    }
    int GetInputBrightness(int k, int slot, int index, int type) override {
        calls << "GetInputBrightness(" + Input(k, slot, index, type) + ")";
        return inputBrightness;
    }
    bool GetInputLowDelay(int k, int slot, int index, int type) override {
        calls << "GetInputLowDelay(" + Input(k, slot, index, type) + ")";
        return inputLowDelay;
    }
    // What the input's white balance reads back as; absent, the input is
    // not found.
    std::optional<SHwColorTemp> inputColorTemp;
    bool GetInputColorTemp(int k, int slot, int index, int type, SHwColorTemp& out) override {
        calls << "GetInputColorTemp(" + Input(k, slot, index, type) + ")";
        // The call is logged before this check, so a failed lookup also appears in the log. out is
        // not written in that case.
        if (!inputColorTemp) return false;
        out = *inputColorTemp;
        return true;
    }
    uint32_t SetInputColorTempRGB(int k, int slot, int index, int type, int kelvin, bool byTemp,
                                  QColor c, bool save) override {
        // byTemp sits between the temperature and the colour parts, so an entry reads input,
        // kelvin, byTemp, red, green, blue, save.
        calls << QString("SetInputColorTempRGB(%1,%2,%3,%4,%5,%6,%7)")
                     .arg(Input(k, slot, index, type))
                     .arg(kelvin)
                     .arg(byTemp)
                     .arg(c.red())
                     .arg(c.green())
                     .arg(c.blue())
                     .arg(save);
        return 0;
    }
    bool GetInputRange(int k, int slot, int index, int type) override {
        calls << "GetInputRange(" + Input(k, slot, index, type) + ")";
        return inputRange;
    }
    uint32_t SetInputBrightness(int k, int slot, int index, int type, int value,
                                bool save) override {
        calls << QString("SetInputBrightness(%1,%2,%3)")
                     .arg(Input(k, slot, index, type))
                     .arg(value)
                     .arg(save);
        return 0;
    }
    uint32_t SetInputLowDelay(int k, int slot, int index, int type, bool on) override {
        calls << QString("SetInputLowDelay(%1,%2)").arg(Input(k, slot, index, type)).arg(on);
        return 0;
    }
    uint32_t SetInputRange(int k, int slot, int index, int type, bool on) override {
        calls << QString("SetInputRange(%1,%2)").arg(Input(k, slot, index, type)).arg(on);
        return 0;
    }
    uint32_t SetInputSignalName(int k, int slot, int index, int type, QString name) override {
        calls << QString("SetInputSignalName(%1,%2)").arg(Input(k, slot, index, type)).arg(name);
        return 0x80000001;  // refused: the page does not look
    }
    // Gives the inputs in the same order as GetAccessibleInputSignalType does. A sender without
    // inputs produces an empty list and still returns true, so empty is not an error.
    bool GetProcessorInputNumberList(int k, std::vector<SSignalPosInfo>& out) override {
        out.clear();
        for (const SFakeInput& in : inputs.value(k)) out.push_back(in.pos);
        return true;
    }
    // Board numbers by input; an input not listed keeps its source index.
    QMap<QString, int> boardSeq;
    // With boardSeq["0,1,2,3"] = 5, that input is numbered 5; without the entry the result is its
    // index, 2.
    int TranBoardPhyToSeq(int k, int slot, int index, int type) override {
        return boardSeq.value(Input(k, slot, index, type), index);
    }
    QString GetProcessorInputTypeName(int, int slot, int index, int type, bool, bool) override {
        // A made-up but unique label, so a test can tell which input a text came from: slot 1,
        // index 2, type 3 reads "In1.2.3".
        return QString("In%1.%2.%3").arg(slot).arg(index).arg(type);
    }
    QList<S14WayColorOnOff> cubeSwitches;
    QList<S14WayColorParam> cubeParams;
    // Answer for the parameter send alone; the on/off switch always reports 0, so a test can let
    // the switch succeed and the parameters fail.
    uint32_t cubeResult = 0;
    uint32_t SetInputVideo14WayOnOff(int k, S14WayColorOnOff* p) override {
        calls << QString("SetInputVideo14WayOnOff(%1)").arg(k);
        cubeSwitches << *p;
        return 0;
    }
    uint32_t SetInputVideo14WayParam(int k, S14WayColorParam* p, bool save) override {
        calls << QString("SetInputVideo14WayParam(%1,%2)").arg(k).arg(save);
        cubeParams << *p;
        return cubeResult;
    }
    QList<SColorCurveOnOff> curveSwitches;
    QList<SColorCurveDepth> curveDepths;
    QList<SColorCurveAdjPoint> curvePoints;
    // The depth step is the one curve call whose answer can be changed; clear, on/off and points
    // always report 0.
    uint32_t curveDepthResult = 0;
    uint32_t SetInputVideoColorCurveClear(int k, int slot, int index, bool all) override {
        calls << QString("SetInputVideoColorCurveClear(%1,%2,%3,%4)")
                     .arg(k)
                     .arg(slot)
                     .arg(index)
                     .arg(all);
        return 0;
    }
    uint32_t SetInputVideoColorCurveOnOff(int k, SColorCurveOnOff* p) override {
        calls << QString("SetInputVideoColorCurveOnOff(%1)").arg(k);
        curveSwitches << *p;
        return 0;
    }
    uint32_t SetInputVideoColorCurveDepth(int k, SColorCurveDepth* p) override {
        calls << QString("SetInputVideoColorCurveDepth(%1)").arg(k);
        curveDepths << *p;
        return curveDepthResult;
    }
    uint32_t SetInputVideoColorCurveAdjPoint(int k, SColorCurveAdjPoint* p) override {
        // Just the channel goes into the text, enough to check the order of the channels. The
        // points themselves are in curvePoints at the matching position.
        calls << QString("SetInputVideoColorCurveAdjPoint(%1,%2)").arg(k).arg(p->channel);
        curvePoints << *p;
        return 0;
    }
    uint32_t DeleteAllSignalLayers(int i) override {
        calls << QString("DeleteAllSignalLayers(%1)").arg(i);
        return 0;
    }
};

// The calls of the receiver-side fakes in one list, so that their order
// across the interfaces shows; a stamp (the progress range, say) may be
// appended to each.
struct SCallLog {
    QStringList calls;
    // Optional. It runs at the moment of each Add, so it captures state as it is during that call;
    // when unset the call is stored bare.
    std::function<QString()> stamp;
    void Add(const QString& call) { calls << (stamp ? call + stamp() : call); }
};

// One receiver, identified by sender, port and receiver number together. Both capabilities are off
// unless a test turns them on.
struct SFakeRcv {
    int sender = 0, port = 0, rcv = 0;
    bool gamut = false;
    bool blendline = false;
};

// The project's receivers in the order of sender, port and receiver.
class CFakeReceiverLogic : public CNullReceiverLogic {
public:
    explicit CFakeReceiverLogic(SCallLog& log) : m_log(log) {}
    QList<SFakeRcv> rcvs;
    uint32_t detectResult = 0;
    // The receivers the scan asked about, as "s,p,r".
    QStringList scanned;

    // Logs whether a progress bar was passed, but adds no receivers: rcvs must hold the result of
    // the scan beforehand.
    uint32_t DetectPortReceiver(int s, int p, ICustomProgressbar* bar) override {
        m_log.Add(QString("DetectPortReceiver(%1,%2,%3)").arg(s).arg(p).arg(bar ? "bar" : "null"));
        return detectResult;
    }
    int GetRcvCount(int s, int p) override {
        // Both arguments at -1 ask for the whole project. A single -1 is no wildcard; it is
        // compared like any other number and normally matches nothing.
        if (s == -1 && p == -1) return rcvs.size();
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of receivers on that port.
        for (const SFakeRcv& r : rcvs) n += r.sender == s && r.port == p;
        return n;
    }
    // These three turn a position in rcvs into an address. A position past the end gives 0, 0, 0,
    // which is also the address of a real receiver, so callers have to stay below GetRcvCount(-1,
    // -1).
    int GetRcvFromScIndex(int n) override { return rcvs.value(n).sender; }
    int GetRcvFromPortIndex(int n) override { return rcvs.value(n).port; }
    int GetRcvFromPortRcvIndex(int n) override { return rcvs.value(n).rcv; }
    // Points into rcvs, or is null when no receiver has that address. The pointer must not be kept
    // across changes to the list.
    const SFakeRcv* Find(int s, int p, int r) const {
        for (const SFakeRcv& x : rcvs)
            if (x.sender == s && x.port == p && x.rcv == r) return &x;
        return nullptr;
    }
    bool IsRcvSupportGamut(int s, int p, int r) override {
        // Kept in a list of its own instead of the shared log, so that capability questions do not
        // mix with the calls whose order is checked. IsSupportBlendline records nothing.
        scanned << QString("%1,%2,%3").arg(s).arg(p).arg(r);
        const SFakeRcv* x = Find(s, p, r);
        return x && x->gamut;
    }
    bool IsSupportBlendline(int s, int p, int r) override {
        const SFakeRcv* x = Find(s, p, r);
        return x && x->blendline;
    }

private:
    // Held by reference so that several fakes write into the same list; the log must exist for as
    // long as this object is used.
    SCallLog& m_log;
};

// Contributes a single entry to the shared log, placing the calibration blendline reset among the
// calls of the other receiver-side fakes.
class CFakeCaliBlendlineLogic : public CNullCaliBlendlineLogic {
public:
    explicit CFakeCaliBlendlineLogic(SCallLog& log) : m_log(log) {}
    void ResetAllData() override { m_log.Add("ResetAllData"); }

private:
    SCallLog& m_log;
};

class CFakeAdvBlendlineLogic : public CNullAdvancedBlendlineLogic {
public:
    explicit CFakeAdvBlendlineLogic(SCallLog& log) : m_log(log) {}
    // Resetting a receiver always answers 0, so a failed blendline reset can be staged just at the
    // save that SaveAllReset stands for.
    uint32_t saveResult = 0;
    uint32_t ResetAllBlendline(int s, int p, int r) override {
        m_log.Add(QString("ResetAllBlendline(%1,%2,%3)").arg(s).arg(p).arg(r));
        return 0;
    }
    uint32_t SaveAllReset() override {
        m_log.Add("SaveAllReset");
        return saveResult;
    }
    bool ModifyRcvBlendlineBorder(bool reset, bool blank, float percent, int s, int p, int r,
                                  bool send, int a, int b) override {
        // Always reports success. The entry has nine values in parameter order, with reset, blank
        // and send as 1 or 0.
        m_log.Add(QString("ModifyRcvBlendlineBorder(%1,%2,%3,%4,%5,%6,%7,%8,%9)")
                      .arg(reset)
                      .arg(blank)
                      .arg(double(percent))
                      .arg(s)
                      .arg(p)
                      .arg(r)
                      .arg(send)
                      .arg(a)
                      .arg(b));
        return true;
    }

private:
    SCallLog& m_log;
};

class CFakeColorBrightLogic : public CNullColorBrightLogic {
public:
    explicit CFakeColorBrightLogic(SCallLog& log) : m_log(log) {}
    // Results by receiver "s,p,r"; absent ones answer 0.
    QMap<QString, uint32_t> zeroResult, enableResult;
    // Answers of LoadRcvFlashBase, one per call; true once they run out.
    QList<bool> flashResults;
    QMap<QString, SColourGamutCoef> coefs;

    // Key of the three maps below and above, and the receiver's text in the log: sender 0, port 1,
    // receiver 2 is "0,1,2".
    static QString Key(int s, int p, int r) { return QString("%1,%2,%3").arg(s).arg(p).arg(r); }
    uint32_t SetGamutCoefZero(int s, int p, int r) override {
        // The entry is made before the result is looked up, so a receiver set to fail still shows
        // that it was tried.
        m_log.Add("SetGamutCoefZero(" + Key(s, p, r) + ")");
        return zeroResult.value(Key(s, p, r));
    }
    uint32_t SetColorGamutAdjEnable(int s, int p, int r, bool on) override {
        m_log.Add(QString("SetColorGamutAdjEnable(%1,%2)").arg(Key(s, p, r)).arg(on));
        return enableResult.value(Key(s, p, r));
    }
    bool LoadRcvFlashBase(int s, int p, int r) override {
        m_log.Add("LoadRcvFlashBase(" + Key(s, p, r) + ")");
        // Uses up one answer per call, whichever receiver asks. With {false, true} the first load
        // fails and the second succeeds, and later calls succeed too, so a retry can be played
        // through.
        return flashResults.isEmpty() ? true : flashResults.takeFirst();
    }
    SColourGamutCoef* GetGamutCoeff(int s, int p, int r) override {
        auto it = coefs.find(Key(s, p, r));
        // Hands out the stored entry itself, not a copy, so changes made through the pointer can
        // be read back from coefs. A receiver without an entry gives null, and the lookup leaves
        // no trace in the log.
        return it == coefs.end() ? nullptr : &it.value();
    }

private:
    SCallLog& m_log;
};

using CRecordingHost = CRecordingPageHost;

}  // namespace controltest
