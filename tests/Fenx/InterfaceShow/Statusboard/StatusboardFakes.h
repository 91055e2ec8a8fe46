/*
 * Lets the tests drive the page without devices. A test fills the public fields, the overrides
 * answer from them, and the calls worth checking end up in lists the test compares afterwards. The
 * receiver fake passes its port detection on to the sender fake's call list, so one list shows the
 * order of steps across both. Nothing here is locked, although the search may run on a worker
 * thread, so read the records after the page's call has returned.
 */
#pragma once
// Fakes of the logic interfaces and of the host for the page's tests: they
// answer from plain tables and record what the page asks of them.
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "CustomProgressbar.h"
#include "NullHost.h"
#include "NullMonitorLogic.h"
#include "NullReceiverLogic.h"
#include "NullSenderLogic.h"
#include "ProgressWatcher.h"

// The plain fields such as type, ports and fibres answer for whichever sender is asked; offline,
// types, toFiber and mixed are keyed by sender index.
class CFakeSenderLogic : public CNullSenderLogic {
public:
    // One recorded logic call and the bar range it was given.
    struct SCall {
        QString name;
        bool withBar = false;
        int low = 0;
        int high = 0;
    };

    // The duplicates are reported through count alone, as the result is 0 either way. No array
    // size is passed, so the caller's array must have room for all of duplicates.
    uint32_t DeviceSetDiscovery(ICustomProgressbar* bar, unsigned int* ips, int& count) override {
        Record("DeviceSetDiscovery", bar);
        searchThread = QThread::currentThread();
        for (size_t i = 0; i < duplicates.size(); ++i) ips[i] = duplicates[i];
        count = int(duplicates.size());
        return 0;
    }
    QThread* searchThread = nullptr;  // where the last search ran
    // The page's bar, shown while a detection that is given none runs
    // beside it.
    QPointer<CCustomProgressbar> shown;
    // A bar passed in wins over shown. If none is passed and the shown bar is already destroyed,
    // the QPointer yields null and the call is recorded without a range.
    uint32_t DetectAllSender(ICustomProgressbar* bar, bool) override {
        Record("DetectAllSender", bar ? bar : shown.data());
        return detectResult;
    }
    // Copies the addresses, so specified stays valid after the caller's array is gone. A count of
    // 0 leaves it empty.
    void SetSpecifyIPtoDetect(unsigned int* ips, int count) override {
        specified.assign(ips, ips + count);
        Record("SetSpecifyIPtoDetect", nullptr);
    }
    void DeleteAllSenderInfo() override { Record("DeleteAllSenderInfo", nullptr); }
    // The default partlyRead of -1 matches no sender index, so nothing counts as unread until a
    // test sets it.
    uint32_t GetUnreadParts(int index) override { return index == partlyRead ? kUnreadPresets : 0; }
    bool IsProcessorV() override { return processorV; }
    int GetFirstONScIndex() override { return 0; }
    // A null out only asks for the count; otherwise it needs room for sets.size() entries.
    int GetDeviceSetInfos(SHwDeviceSetInfo* out) override {
        if (out)
            for (size_t i = 0; i < sets.size(); ++i) out[i] = sets[i];
        return int(sets.size());
    }
    // Keeps the id, so GetCurDeviceSetID then answers with the picked set. The record holds the
    // call's name but not the id.
    uint32_t SetCurDeviceSet(QUuid id) override {
        Record("SetCurDeviceSet", nullptr);
        curSet = id;
        return 0;
    }
    QUuid GetCurDeviceSetID() override { return curSet; }
    bool IsShowDeviceSetInfo() override { return showSets; }
    bool IsShowIPInfo() override { return showIP; }
    bool CurDeviceSetIsStarNetLnk() override { return starNet; }
    QString GetDeviceSetString(SHwDeviceSetInfo* info, bool) override {
        return "set " + info->id.toString();
    }
    void SetLastDeviceSetID(QUuid) override { Record("SetLastDeviceSetID", nullptr); }
    // Senders count as online unless listed, so an empty set means all are online.
    bool IsSenderOnline(int index) override { return !offline.count(index); }
    bool IsVideoOutProcessor(int) override { return videoOut; }
    // The first argument is looked up as a type value, not as a sender index; fixedBackup answers
    // yes for every type.
    bool IsSupportFixedBackUp(int t, int) override {
        return fixedBackup || fixedTypes.count(uint32_t(t));
    }
    bool IsOutBoardFiberx4(int) override { return x4; }
    bool IsFirberOrPortSender(int) override { return fibreOrPort; }
    int GetSenderCount() override { return senderCount; }
    int GetPortCount(int) override { return ports; }
    int GetFiberCount(int) override { return fibres; }
    // Integer division spreads the ports over the fibres: 16 ports on 2 fibres give 8. The test
    // for zero fibres, the default, avoids a division by zero.
    int GetFiberPortCount(int) override { return fibres ? ports / fibres : 0; }
    uint8_t GetFiberMode(unsigned int) override { return fiberMode; }
    QString GetSenderTypeName(int, bool) override { return "Model"; }
    // An entry in types overrides the common type for one sender. With types holding {1, 30},
    // sender 1 gives 30 and sender 0 still gives 21.
    uint32_t GetSenderTypeValue(int index) override {
        auto it = types.find(index);
        return it == types.end() ? type : it->second;
    }
    // The sender is ignored here and in the next two lookups: port 2 in disabledPorts is disabled
    // on every sender.
    bool IsPortDisable(int, int port) override { return disabledPorts.count(port) > 0; }
    bool IsPortConnectRcv(int, int port) override { return connectedPorts.count(port) > 0; }
    bool IsOpticalFiberConnectted(int, int fibre) override {
        return connectedFibres.count(fibre) > 0;
    }
    bool IsSenderToFiber(int index) override { return toFiber.count(index) > 0; }
    bool IsOutboardMixed(int index) override { return mixed.count(index) > 0; }
    QString GetInputSignalInfo(int, bool) override { return "HDMI"; }
    int GetAllSenderIPAddrs(unsigned int* ips) override {
        for (size_t i = 0; i < online.size(); ++i) ips[i] = online[i];
        return int(online.size());
    }

    // Copies the range at the moment of the call, because the same bar is given another range for
    // the next step.
    void Record(const char* name, ICustomProgressbar* bar) {
        SCall call{name, bar != nullptr, 0, 0};
        if (bar) {
            call.low = bar->GetProgressWatcher()->rangeBegin;
            call.high = bar->GetProgressWatcher()->rangeEnd;
        }
        calls.push_back(call);
    }
    QStringList Names() const {
        QStringList out;
        for (const SCall& c : calls) out << c.name;
        return out;
    }

    std::vector<SCall> calls;
    // Same layout as online: 0x0500000A is 10.0.0.5.
    std::vector<unsigned> duplicates;
    std::vector<unsigned> specified;
    std::vector<unsigned> online;  // words, first octet lowest
    std::vector<SHwDeviceSetInfo> sets;
    std::set<int> offline;
    std::map<int, uint32_t> types;
    std::set<uint32_t> fixedTypes;
    std::set<int> disabledPorts, connectedPorts, connectedFibres, toFiber, mixed;
    QUuid curSet;
    uint32_t detectResult = 0;
    int partlyRead = -1;  // the sender the last detection read in part
    uint32_t type = 21;
    int ports = 6;
    int fibres = 0;
    int senderCount = 1;
    bool processorV = false;
    bool fibreOrPort = false;
    bool fixedBackup = false;
    uint8_t fiberMode = 0;  // 0: the copy mode
    bool x4 = false;        // a four-fibre output board
    bool showSets = true;
    bool showIP = false;
    bool starNet = false;
    bool videoOut = false;
};

class CFakeReceiverLogic : public CNullReceiverLogic {
public:
    // Without a sink the call leaves its trace in detectArgs only.
    uint32_t DetectPortReceiver(int sender, int port, ICustomProgressbar* bar) override {
        if (sink) sink->Record("DetectPortReceiver", bar);
        detectArgs = {sender, port};
        return 0;
    }
    // A negative port asks for the whole sender. With 2 cards at (0, 0), 3 at (0, 1) and 4 at (1,
    // 0), sender 0 gives 5 for port -1, 3 for port 1 and 0 for port 7.
    int GetRcvCount(int sender, int port) override {
        ++countCalls;
        if (port >= 0) {
            auto it = cards.find({sender, port});
            return it == cards.end() ? 0 : it->second;
        }
        int sum = 0;
        for (const auto& kv : cards)
            if (kv.first.first == sender) sum += kv.second;
        return sum;
    }
    // Overwrites text for good cards too, so an empty remark clears what the caller had in it.
    bool IsRcvCableOK(int, int port, int rcv, QString& text) override {
        text = remark;
        return !failed.count({port, rcv});
    }
    QString GetRcvTypeString(int, int port, int rcv) override {
        return QString("card %1.%2").arg(port).arg(rcv);
    }
    bool IsRcvTemperatureValid(int, int, int) override { return temperatureValid; }
    float GetRcvTemperature(int, int, int) override { return temperature; }
    uint32_t GetRunningTime(int, int, int) override { return runningMs; }
    bool IsHasRcvData() override { return hasData; }
    // Records the request even when clearResult is a failure, and leaves failed alone: a card
    // listed there still reads as failed afterwards.
    uint32_t ClearRcvCableError(int sender, int port, int rcv) override {
        cleared.push_back({sender, port, rcv});
        return clearResult;
    }
    void DeleteAllRcvInfo() override { log << "DeleteAllRcvInfo"; }
    void RemoveAllRcv() override { log << "RemoveAllRcv"; }

    // Not owned; it must outlive the calls made through this fake.
    CFakeSenderLogic* sink = nullptr;
    std::map<std::pair<int, int>, int> cards;  // (sender, port) -> cards
    std::set<std::pair<int, int>> failed;      // (port, card)
    // Starts at a pair that differs from the (-1, -1) of a full detection, so a call that never
    // came can be told apart.
    std::pair<int, int> detectArgs{99, 99};
    std::vector<std::vector<int>> cleared;
    QStringList log;
    QString remark;
    float temperature = 0;
    uint32_t runningMs = 0;
    uint32_t clearResult = 0;
    int countCalls = 0;
    bool temperatureValid = false;
    bool hasData = true;
};

class CFakeMonitorLogic : public CNullMonitorLogic {
public:
    // Counts the request without touching monitoring; the test switches that itself.
    bool MonitorRefresh() override {
        ++refreshes;
        return true;
    }
    bool IsMonitoring() override { return monitoring; }
    int refreshes = 0;
    bool monitoring = false;
};

// Host that records the refresh requests and gives the page a parent.
class CRecordingHost : public CNullHost {
public:
    bool RefreshWindow(uint32_t mask, bool, bool, bool) override {
        masks.push_back(mask);
        return true;
    }
    QWidget* GetParentWnd() override { return &parent; }
    std::vector<uint32_t> masks;
    // A widget held by value, so a QApplication must exist before a host is constructed.
    QWidget parent;
};
