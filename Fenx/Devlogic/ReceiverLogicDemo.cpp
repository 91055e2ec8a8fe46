// Demo-mode answers of the receiver logic that the demo store does not give
// itself: lists, running numbers, type texts and the last port in use.
#include "ReceiverLogicDemo.h"

#include "DemoReceiverData.h"
#include "DevlogicGlobal.h"
#include "Monitor/MonitorDetectData.h"
#include "Port.h"
#include "ProjectData.h"
#include "ReceiverData.h"
#include "Sender.h"
#include "SenderLogic.h"

namespace rcvdemo {

// Answers receiver questions from demo cards kept in a store that is passed in by reference. That
// store comes from the pointer lookup here, which gives null outside demo mode, so the result has
// to be tested before it is dereferenced for the other functions. Cards are found either by
// running number, counted from 0 until the store returns null, or by sender, port and card.
CDemoReceiverData* Store() {
    if (!g_pProjectData || !g_pProjectData->GetDemoModeEnable()) return nullptr;
    return g_pDemoReceiverData;
}

namespace {

// A filter of -1 accepts any value: sender -1, port 2, rcv -1 takes the cards on port 2 of every
// sender.
bool Matches(const SRcvCardInfo& r, int sender, int port, int rcv) {
    return (sender == -1 || r.senderID == uint32_t(sender)) &&
           (port == -1 || r.portIndex == port) && (rcv == -1 || r.rcvIndex == rcv);
}

// The demo cards carry the same type codes as live ones, so the live
// store's product names (same file, same language) name them.
QString TypeText(const SRcvCardInfo& r) {
    const std::wstring name = g_pReceiverData ? g_pReceiverData->ProductNames().GetProductName(
                                                    uint8_t(r.cardType), r.nameVariant & 1)
                                              : std::wstring();
    // The minor version is padded to two digits, so 3 and 7 read "3.07" and 3 and 12 read "3.12".
    return QString("%1 %2.%3")
        .arg(QString::fromStdWString(name))
        .arg(r.verMajor)
        .arg(r.verMinor, 2, 10, QChar('0'));
}

}  // namespace

bool GetRcvInfoArray(const CDemoReceiverData& d, int sender, int* ports, int* rcvs, int count) {
    if (!ports || !rcvs || count <= 0 || sender > 1) return false;
    // The first elements carry the filters in and results out, so they are saved before the loop
    // overwrites them.
    const int portFilter = ports[0];
    const int rcvFilter = rcvs[0];
    int matched = 0;
    for (int n = 0; const SRcvCardInfo* r = d.GetReceiverInfo(n); ++n) {
        if (!Matches(*r, sender, portFilter, rcvFilter)) continue;
        if (matched < count) {
            ports[matched] = r->portIndex;
            rcvs[matched] = r->rcvIndex;
        }
        // Counting goes on past the arrays' end, so the result is true only for exactly count
        // matches; with count 4 and 5 matches the first 4 are filled in and the answer is false.
        ++matched;
    }
    return matched == count;
}

int GetRcvFromScIndex(const CDemoReceiverData& d, int n) {
    // An unknown number gives 0, which is also a valid index.
    const SRcvCardInfo* r = d.GetReceiverInfo(n);
    return r ? int(r->senderID) : 0;
}
int GetRcvFromPortIndex(const CDemoReceiverData& d, int n) {
    const SRcvCardInfo* r = d.GetReceiverInfo(n);
    return r ? r->portIndex : 0;
}
int GetRcvFromPortRcvIndex(const CDemoReceiverData& d, int n) {
    const SRcvCardInfo* r = d.GetReceiverInfo(n);
    return r ? r->rcvIndex : 0;
}

QString GetRcvTypeString(const CDemoReceiverData& d, int sender, int port, int rcv) {
    int s = 0, p = 0, r = 0;
    // The lookup may settle on another position than the one asked for; the text describes the
    // card it settled on.
    if (!d.MatchRightRcvInfoBefore(sender, port, rcv, s, p, r)) return QString();
    const SRcvCardInfo* card = d.GetReceiverInfo(s, p, r);
    return card ? TypeText(*card) : QString();
}

int GetEndPortIndexWithRcv(int sender) {
    return CReceiverData::EndPortIndexWithRcvOf(sender);
}

bool GetRcvPosition(const CDemoReceiverData& d, int n, int& sender, int& port, int& rcv) {
    // On failure the outputs keep the caller's values.
    if (n < 0 || n >= d.GetRcvCount(-1, -1)) return false;
    const SRcvCardInfo* r = d.GetReceiverInfo(n);
    if (!r) return false;
    sender = int(r->senderID);
    port = r->portIndex;
    rcv = r->rcvIndex;
    return true;
}

bool GetRcvPosition(const CDemoReceiverData& d, int sender, int port, int rcv, int& outSender,
                    int& outPort, int& outRcv) {
    const SRcvCardInfo* r = d.GetReceiverInfo(sender, port, rcv);
    if (!r) return false;
    outSender = int(r->senderID);
    outPort = r->portIndex;
    outRcv = r->rcvIndex;
    return true;
}

bool GetRcvCalibrationEnable(const CDemoReceiverData& d, int sender, int port, int rcv) {
    const SRcvCardInfo* r = d.GetReceiverInfo(sender, port, rcv);
    // These are the two values SetSingleRcvCaliEnable stores for modes 2 and 1.
    return r && (r->calibrateType == 153 || r->calibrateType == 119);
}

void CopyDataToMonitor(const CDemoReceiverData& d, int n, SDetectReceiverData& record,
                       bool basicOnly) {
    const SRcvCardInfo* card = d.GetReceiverInfo(n);
    if (!card) return;
    d.CopyDataToMonitor(n, record, basicOnly);
    // Set after the store's copy, so that the copy cannot overwrite it.
    record.typeStr = TypeText(*card);
}

}  // namespace rcvdemo
