#pragma once
// Fakes of the logic interfaces for the monitoring page: the layout tests'
// recording host and sender logic, widened by what this page asks.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSize>
#include <cstring>

#include "FakeLogic.h"
#include "FeedstageDefine.h"
#include "IFeedstageLogic.h"
#include "NullFeedstageLogic.h"
#include "Monitor/MonitorInterfaceData.h"

namespace monitoringtest {

using layouttest::CRecordingHost;

// Bytes of a record as it goes to the device.
template <class T>
QByteArray Bytes(const T& record) {
    // The size is passed along, so zero bytes inside the record don't end the copy. The copy
    // outlives the record. It takes in padding too, so two records compare equal only when their
    // padding matches.
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

class CMonSenderLogic : public layouttest::CFakeSenderLogic {
public:
    bool processorV = false;
    bool banSupported = true;
    bool renameSupported = true;
    bool star = false;
    bool videoOut = false;
    int firstOn = 0;
    QString typeName;
    // Holds sender indexes, not port numbers, because IsPortDisable looks only at its first
    // argument. With {1} in the set, (1,0) and (1,3) are disabled and (0,1) is not.
    QSet<int> portDisabled;
    // Sender index and the record's bytes of each port-output call.
    QList<QPair<int, QByteArray>> bans;

    bool IsProcessorV() override { return processorV; }
    bool IsSupportBanPortOutput(int) override { return banSupported; }
    bool IsSupportSenderRename(int) override { return renameSupported; }
    bool CurDeviceSetIsStarNetLnk() override { return star; }
    bool IsVideoOutProcessor(int) override { return videoOut; }
    int GetFirstONScIndex() override { return firstOn; }
    QString GetSenderTypeName(int, bool) override { return typeName; }
    bool IsPortDisable(int i, int) override { return portDisabled.contains(i); }
    // Fibre outputs of the reference sender, as the monitoring views ask.
    int fibers = 0;
    int fiberPorts = 0;
    bool fiberOrPort = false;
    bool fiberx2 = false;
    bool fiberx4 = false;
    QSize canvas;
    int GetFiberCount(int) override { return fibers; }
    int GetFiberPortCount(int) override { return fiberPorts; }
    bool IsFirberOrPortSender(int) override { return fiberOrPort; }
    bool IsOutBoardFiberx2(int) override { return fiberx2; }
    bool IsOutBoardFiberx4(int) override { return fiberx4; }
    QSize GetCanvasSize(int) override { return canvas; }
    // One mask serves the whole index list: indexes {0, 3} with count 2 add two entries holding
    // the same bytes. A count of 0 adds nothing and leaves the mask unread.
    uint32_t SetBanPortOutput(int* indexes, int count, SBanPortOutput* mask) override {
        for (int k = 0; k < count; ++k) bans << qMakePair(indexes[k], Bytes(*mask));
        return 0;
    }
    uint32_t SetSenderName(int i, QString name) override {
        // The name is filled in last, so a name that itself contains %1 is logged unchanged.
        calls << QString("SetSenderName(%1,%2)").arg(i).arg(name);
        return 0;
    }
    void UpDateDataSenderToProject() override { calls << "UpDateDataSenderToProject"; }
};

class CFakeFeedstageLogic final : public CNullFeedstageLogic {
public:
    QStringList calls;
    // Inputs as the monitoring views ask for them.
    QList<SSignalPosInfo> processorInputs;
    QList<unsigned char> inputNumbers;
    QString signalFormat;
    // The layers of a sender's picture, as the overview asks.
    int layerCount = 0;
    // Set this together with layerCount: a default QSize is -1 by -1, which the narrowing in
    // GetLayerInfo turns into 65535 by 65535.
    QSize layerSize;
    int GetLayerCount(int) override { return layerCount; }
    // With layerCount 2, layers 0 and 1 report the same size and layer 2 returns false with the
    // output untouched. Only width and height are written; the caller's other fields stay as they
    // were.
    bool GetLayerInfo(int, int layer, SHwSenderLayer& out) override {
        if (layer >= layerCount) return false;
        out.width = uint16_t(layerSize.width());
        out.height = uint16_t(layerSize.height());
        return true;
    }
    QString GetVideoInputString(int i, int type) override {
        return QString("S%1 in%2").arg(i).arg(type);
    }
    // Arguments (1, 0, 2, 5) give "S1 0/2/5", so the text shows which input was asked for. The two
    // flags leave no trace in it.
    QString GetProcessorInputTypeName(int i, int slot, int index, int type, bool, bool) override {
        return QString("S%1 %2/%3/%4").arg(i).arg(slot).arg(index).arg(type);
    }
    bool GetProcessorInputNumberList(int, std::vector<SSignalPosInfo>& out) override {
        out.assign(processorInputs.begin(), processorInputs.end());
        return true;
    }
    // No capacity is passed in, so the caller's array must have room for inputNumbers.size()
    // entries.
    bool GetInputNumberListForAll(int, unsigned char* out, int& count) override {
        count = inputNumbers.size();
        for (int k = 0; k < count; ++k) out[k] = inputNumbers[k];
        return true;
    }
    QString GetInputSignalFormatString(int i, const SSignalPosInfo& in, bool b) override {
        calls << QString("GetInputSignalFormatString(%1,%2,%3)").arg(i).arg(in.sourceType).arg(b);
        return signalFormat;
    }
    // The present format of one input, as the format dialog takes it over.
    QString liveFormat;
    // Flags are logged as 1 or 0: a call with (0, 2, true) reads "GetFormInputFormat(0,2,1)".
    QString GetFormInputFormat(int i, int type, bool b) override {
        calls << QString("GetFormInputFormat(%1,%2,%3)").arg(i).arg(type).arg(b);
        return liveFormat;
    }
    QString GetProcessorInputFormat(int i, int slot, int index, int type, bool a, bool b,
                                    bool c) override {
        calls << QString("GetProcessorInputFormat(%1,%2,%3,%4,%5,%6,%7)")
                     .arg(i)
                     .arg(slot)
                     .arg(index)
                     .arg(type)
                     .arg(a)
                     .arg(b)
                     .arg(c);
        return liveFormat;
    }
    QList<QPair<int, QByteArray>> enables;
    uint32_t DeleteAllSignalLayers(int i) override {
        calls << QString("DeleteAllSignalLayers(%1)").arg(i);
        return 0;
    }
    // The bytes are put together field by field, so padding and the host's byte order don't show
    // in them; a port count of 20 starts with 0x14, 0x00. The record is read before the loop and
    // must be valid even for a count of 0.
    uint32_t SetEnablePortOutput(int* indexes, int count, SEnablePortOutput* output) override {
        // As it goes to the processor: the port count, low byte first, then the mask.
        QByteArray bytes;
        bytes.append(char(output->portCount & 0xFF)).append(char(output->portCount >> 8));
        for (uint8_t b : output->portBits) bytes.append(char(b));
        for (int k = 0; k < count; ++k) enables << qMakePair(indexes[k], bytes);
        return 0;
    }
};

class CMonMonitorLogic : public layouttest::CFakeMonitorLogic {
public:
    int starts = 0;
    int stops = 0;
    QList<CMonitorInterfaceData> updates;
    // Plain pointers, not owned and not removed when a page is destroyed, so they are good for
    // identity checks only.
    QList<IMonitorRefreshWnd*> bound;
    bool MonitorStart() override {
        ++starts;
        return true;
    }
    bool MonitorStop() override {
        ++stops;
        return true;
    }
    void UpdateInterfaceData(CMonitorInterfaceData& data) override { updates << data; }
    int resets = 0;
    void ResetInterfaceData() override { ++resets; }
    void BindRefresh(IMonitorRefreshWnd* wnd) override { bound << wnd; }
};

}  // namespace monitoringtest
