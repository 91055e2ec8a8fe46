// Calibration coefficients to the receiving cards and modules behind one
// sender and back, following the engine's progress records while the page's
// dialog moves; the per-receiver calibration status.
#include <QSize>
#include <vector>

#include "CaliBlendlineLogic.h"
#include "DeviceSetUse.h"
#include "CaliLogicCommon.h"
#include "CalibrationData.h"
#include "ColorCorrectCoef.h"
#include "DevlogicGlobal.h"
#include "HwReceiverInfo.h"
#include "HwReceiverModule.h"
#include "HwRcvCaliParam.h"
#include "ICustomProgressbar.h"
#include "IDeviceManager.h"
#include "IReceiverOP.h"
#include "ProjectData.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "SaveConfirmation.h"
#include "Sender.h"
#include "SenderLogic.h"

using calilogic::IsDemo;
using calilogic::RcvCount;
using calilogic::SenderId;

namespace {

constexpr uint32_t RC_NO_RECEIVER = 0xE0831221u;
constexpr uint32_t RC_SENDER_OFFLINE = 0xE0831222u;
// ReadCoefFromRcv ends the whole read on this code, where other failures cost one card and the
// read goes on.
constexpr uint32_t RC_AREA_TOO_LARGE = 0xE0831028u;
// Upper bound for a receiver number in DoSendCoefToRcv. 1024 itself passes that test and is then
// still held against the port's own receiver count.
constexpr int kMaxRcvIndex = 1024;
// Pause in milliseconds between two looks at the engine's progress record in Follow.
constexpr int kPollMs = 10;

// A missing sender logic counts as offline, so code that runs after a successful check may use
// g_pSenderLogic directly.
bool Online(int sender) {
    return g_pSenderLogic != nullptr && g_pSenderLogic->IsSenderOnline(sender);
}

// A card counts as known only when the last detection of its port read the
// port whole: after one that lost or mixed records the card kept there may
// be another's, and its area would take another's coefficients.
bool RcvExists(int sender, int port, int rcv) {
    return g_pReceiverLogic != nullptr && g_pReceiverLogic->IsRcvExist(sender, port, rcv) &&
           g_pReceiverLogic->IsPortReadWhole(sender, port);
}

bool PortReadWhole(int sender, int port) {
    return g_pReceiverLogic != nullptr && g_pReceiverLogic->IsPortReadWhole(sender, port);
}

// A sender that stopped answering and came back stands in a new device set,
// whose card store no reading has filled (the logic's copy may still hold
// the cards read before): its cards are read once before anything is
// written to them or read from them, so that the work the page holds goes
// to the sender that is back. `cards`: the current set's own store.
void ReadCardsOfReturnedSender(int sender, IReceiverInfo* cards) {
    if (IsDemo() || g_pReceiverLogic == nullptr || cards == nullptr || !Online(sender)) return;
    // A store that already lists a card for any port of this sender is left alone, so the
    // detection is not repeated at every transfer.
    if (cards->GetRcvCountByID(SenderId(sender), -1) > 0) return;
    // Port -1 asks for all ports. The callers fetch the interfaces again with UpdateInterface
    // after this.
    g_pReceiverLogic->DetectPortReceiver(sender, -1, nullptr);
}

QPoint CanvasOffset(CSender* s) {
    // The offset follows the page that is open now; without runtime data the device info page
    // stands in for it.
    const QSize o = CRuntimeData::PageOffset(
        g_pRuntimeData, g_pRuntimeData ? g_pRuntimeData->GetCurInterfaceDlg() : enDeviceInfoDlg, s);
    return QPoint(o.width(), o.height());
}

// Nine values per pixel, read as a 3 x 3 matrix with ones at indexes 0, 4 and 8, which leaves
// colours as they are. The read buffers start out with it, so a demo card without kept data ends
// up with neutral coefficients.
std::vector<S9FloatCoef> Identity(size_t n) {
    const S9FloatCoef id{{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    return std::vector<S9FloatCoef>(n, id);
}

struct SMatch {
    int s, p, r;
};

// The receivers of the store that a sender, port and receiver (-1 any) name.
std::vector<SMatch> Matching(int sender, int port, int rcv) {
    // Walks the flat index over the receivers of all senders and returns their positions in that
    // order. The sender has to match exactly; -1 is a wildcard for port and receiver only. Callers
    // have checked for at least one receiver first.
    std::vector<SMatch> out;
    const int total = RcvCount(-1, -1);
    for (int i = 0; i < total; ++i) {
        const SMatch m{g_pReceiverLogic->GetRcvFromScIndex(i),
                       g_pReceiverLogic->GetRcvFromPortIndex(i),
                       g_pReceiverLogic->GetRcvFromPortRcvIndex(i)};
        if (m.s == sender && (port == -1 || m.p == port) && (rcv == -1 || m.r == rcv))
            out.push_back(m);
    }
    return out;
}

// Group 0x12 and module 0x34 give 0x1234.
uint16_t ModuleAddress(const SModuleStateInfo& m) {
    // The record keeps the address big-endian: group byte first.
    return uint16_t((uint16_t(m.byGroup) << 8) | m.byModule);
}

}  // namespace

// The control area is relative to the port and is moved by the port's offset alone; the page
// offset is not in it. Both logic objects must exist, which the callers have settled through
// Online and the receiver counts.
QRect CCaliBlendlineLogic::CardArea(int sender, int port, int rcv) const {
    return g_pReceiverLogic->GetRcvControlArea(sender, port, rcv)
        .translated(g_pSenderLogic->GetPortOffset(sender, port));
}

// Stands in for the engine in demo mode: each card's part of the coefficient set is copied to the
// demo store. ports and rcvs run in parallel, one pair per card. The first failing copy ends the
// loop, and the cards before it keep their new data.
uint32_t CCaliBlendlineLogic::KeepOnDemoCards(int sender, const std::vector<int>& ports,
                                              const std::vector<int>& rcvs) {
    if (g_pDemoReceiverData == nullptr) return RC_GENERAL_FAILURE;
    CColorCorrectCoef* set = GetColorCorrectCoef();
    if (set == nullptr) return RC_GENERAL_FAILURE;
    const bool chroma = GetChroma();
    for (size_t i = 0; i < ports.size(); ++i) {
        // QRect's right and bottom are inclusive, hence the comparison with >= below: in a set 256
        // wide a card over 128 to 255 fits, and one over 129 to 256 is passed over.
        const QRect area = CardArea(sender, ports[i], rcvs[i]);
        // A card beyond the working area is sent nothing and keeps what it
        // had, as its read-back shows.
        if (area.width() <= 0 || area.height() <= 0 || area.left() < 0 || area.top() < 0 ||
            area.right() >= set->GetWidth() || area.bottom() >= set->GetHeight())
            continue;
        // Each factor is widened before the product, so a large area does not overflow int.
        const size_t n = size_t(area.width()) * size_t(area.height());
        uint32_t rc;
        // The two modes use different point types, and PutDemoCardCoef reads back through the
        // getter of the mode that is set then.
        if (chroma) {
            std::vector<S9WordCoef> points(n);
            rc = set->GetParam(area.left(), area.top(), area.width(), area.height(), points.data());
            if (rc == RC_OK)
                g_pDemoReceiverData->SetCaliCoef(sender, ports[i], rcvs[i], area.size(),
                                                 std::move(points));
        } else {
            std::vector<S3WordCoef> points(n);
            rc = set->GetParam(area.left(), area.top(), area.width(), area.height(), points.data());
            if (rc == RC_OK)
                g_pDemoReceiverData->SetCaliCoef(sender, ports[i], rcvs[i], area.size(),
                                                 std::move(points));
        }
        if (rc != RC_OK) return RC_GENERAL_FAILURE;
    }
    return RC_OK;
}

// A demo card answers what was written to it; one never written holds the
// identity, which the caller writes.
bool CCaliBlendlineLogic::PutDemoCardCoef(int sender, int port, int rcv, const QRect& area) {
    // False means that there is nothing to put, for want of a store, a coefficient set or points
    // kept for this card at this area's size. ReadCoefFromRcv then goes on with the identity.
    CColorCorrectCoef* set = GetColorCorrectCoef();
    if (g_pDemoReceiverData == nullptr || set == nullptr) return false;
    if (GetChroma()) {
        const std::vector<S9WordCoef>* kept =
            g_pDemoReceiverData->GetChromaCaliCoef(sender, port, rcv, area.size());
        if (kept == nullptr) return false;
        // A copy is passed on, so the demo store's own points cannot be changed through the
        // pointer given to SetParam.
        std::vector<S9WordCoef> points = *kept;
        set->SetParam(area.left(), area.top(), area.width(), area.height(), points.data());
    } else {
        const std::vector<S3WordCoef>* kept =
            g_pDemoReceiverData->GetBrightCaliCoef(sender, port, rcv, area.size());
        if (kept == nullptr) return false;
        std::vector<S3WordCoef> points = *kept;
        set->SetParam(area.left(), area.top(), area.width(), area.height(), points.data());
    }
    return true;
}

// Blocks until the engine marks the record finished, then returns the result stored in it. `value`
// turns the engine's progress into a bar position, which lets a caller fit one card into a part of
// the bar. Without a bar it still waits. Cancelling is not looked at here.
uint32_t CCaliBlendlineLogic::Follow(int record, ICustomProgressbar* bar,
                                     const std::function<int(float)>& value) {
    const EnThreadFuncType type = EnThreadFuncType(record);
    while (!m_pManager->GetCurrentProgressbFinish(type)) {
        if (bar != nullptr) bar->SetValue(value(m_pManager->GetCurrentProgressValue(type)));
        m_sleep(kPollMs);
    }
    return uint32_t(m_pManager->GetCurrentProgressOpRet(type));
}

// The one way to the engine for every send. ports, rcvs and modules, if given, are parallel lists
// of equal length; a null modules selects the card transfer, any other the module transfer.
// Targets must be checked by the caller, as nothing here does so.
uint32_t CCaliBlendlineLogic::StartAndFollow(int sender, const QPoint& offset,
                                             std::vector<int>& ports, std::vector<int>& rcvs,
                                             std::vector<uint16_t>* modules, bool option,
                                             ICustomProgressbar* bar, bool reportFlag) {
    if (m_pRcvOP == nullptr || m_pManager == nullptr) return RC_BAD_ARGUMENT;
    // The set is handed with the sender at every send: the transfer object
    // is the current device set's (a new one after the sender came back),
    // and another road may have left it a set of its own.
    const uint64_t handed = m_pRcvOP->SetCaliCoefSet(SenderId(sender), GetColorCorrectCoef());
    if (handed != RC_OK) return uint32_t(handed);
    // Set before the transfer starts; card sends pass zero and module sends the page's canvas
    // offset.
    m_pRcvOP->SetCaliScOffset(offset.x(), offset.y());
    SSendOrSaveCaliCoefParam param;
    param.pWatcher = bar ? bar->GetProgressWatcher() : nullptr;
    // The engine sets the watcher's report flag on its SDRAM path. It
    // points at a flag of this call's own while the engine works, so that a
    // flag of the page's (its cancel flag, say) is not set behind its back;
    // the caller's pointer comes back afterwards, so that none to this frame
    // outlives it.
    uint8_t reported = 0;
    void* callerFlag = nullptr;
    // Remembered because the same condition decides further down whether the caller's pointer is
    // put back.
    const bool pointed = reportFlag && param.pWatcher != nullptr;
    if (pointed) {
        callerFlag = param.pWatcher->pReserved;
        param.pWatcher->pReserved = &reported;
    }
    param.bChroma = GetChroma();
    param.bOption1 = option;
    const int n = int(ports.size());
    uint64_t rc;
    if (modules != nullptr)
        rc = m_pRcvOP->SaveCaliCoefToModule(ports.data(), rcvs.data(), modules->data(), n, param);
    else
        rc = m_pRcvOP->SaveCaliCoefToRcv(ports.data(), rcvs.data(), n, param);
    // Only a started transfer with a watcher is followed; without one, the code of the start call
    // is the outcome. The engine's value runs as a fraction here, so 0.25 sets the bar to 25.
    if (param.pWatcher != nullptr && rc == RC_OK)
        rc = Follow(enTfSaveCaliCoef, bar, [](float v) { return int(v * 100.0); });
    // Stands before both returns, so the pointer comes back after a failure as well.
    if (pointed) param.pWatcher->pReserved = callerFlag;
    // The cards do not answer the pages: the coefficients count as written
    // once the sender still answers after them.
    if (rc == RC_OK) return ConfirmSendersAnswer(sender, nullptr);
    return uint32_t(rc);
}

// Every result of DoSendCoefToRcv, early refusals included, passes through EndSeamFold. The other
// public sends are built the same way, so a new exit belongs in the Do method and not here.
uint32_t CCaliBlendlineLogic::SendCoefToRcv(int sender, int port, int rcv, bool option,
                                            ICustomProgressbar* bar) {
    return EndSeamFold(DoSendCoefToRcv(sender, port, rcv, option, bar));
}

// Resolves sender, port and receiver (-1 for all) to a list of cards, checks them, and sends them
// in one transfer. Nothing is sent unless every card asked for passes.
uint32_t CCaliBlendlineLogic::DoSendCoefToRcv(int sender, int port, int rcv, bool option,
                                              ICustomProgressbar* bar) {
    // A named local, so that it lives until the method returns and covers the whole transfer; an
    // unnamed temporary would end on this line.
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (!Online(sender)) return RC_SENDER_OFFLINE;
    ReadCardsOfReturnedSender(sender, m_pRcvInfo);
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    // Arguments first: a port past the port count has no receivers either,
    // and is reported as the bad argument it is.
    const int portCount = g_pSenderLogic->GetPortCount(sender);
    if (port != -1 && (port < 0 || port >= portCount)) return RC_NULL_OUTPUT;
    if (rcv > kMaxRcvIndex) return RC_NULL_OUTPUT;
    if (RcvCount(sender, port) < 1) return RC_NO_RECEIVER;
    // With all ports asked for, a receiver number has no meaning and is dropped: port -1 with
    // receiver 3 sends to every card of the sender.
    if (port == -1) rcv = -1;
    std::vector<int> ports, rcvs;
    for (int p = 0; p < portCount; ++p) {
        if (port != -1 && p != port) continue;
        const int n = RcvCount(sender, p);
        // One port that has cards but was not read whole stops the entire send. A port without
        // cards does not.
        if (n > 0 && !PortReadWhole(sender, p)) return RC_NO_RECEIVER;
        // A receiver the port does not have is no receiver: refused, not
        // reported as sent.
        if (rcv != -1 && rcv >= n) return RC_NO_RECEIVER;
        // Pairs are added port by port: two cards on port 1 give (1, 0) and (1, 1).
        for (int r = 0; r < n; ++r) {
            if (rcv != -1 && r != rcv) continue;
            ports.push_back(p);
            rcvs.push_back(r);
        }
    }
    if (ports.empty()) return RC_OK;
    // Comes after the checks, so demo mode refuses the same arguments as a real transfer would.
    if (IsDemo()) return KeepOnDemoCards(sender, ports, rcvs);
    return StartAndFollow(sender, QPoint(0, 0), ports, rcvs, nullptr, option, bar);
}

uint32_t CCaliBlendlineLogic::SendCoefToRcvEx(int sender, QList<unsigned int>& list, bool option,
                                              ICustomProgressbar* bar) {
    return EndSeamFold(DoSendCoefToRcvEx(sender, list, option, bar));
}

// Sends to an explicit list of cards, which may lie on several ports of the one sender.
uint32_t CCaliBlendlineLogic::DoSendCoefToRcvEx(int sender, QList<unsigned int>& list, bool option,
                                                ICustomProgressbar* bar) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (!Online(sender)) return RC_SENDER_OFFLINE;
    ReadCardsOfReturnedSender(sender, m_pRcvInfo);
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    std::vector<int> ports, rcvs;
    for (unsigned int e : list) {
        // The port sits in bits 16 to 23 and the receiver in the low 16 bits: 0x00020005 is
        // receiver 5 on port 2.
        const int p = int((e >> 16) & 0xFF), r = int(e & 0xFFFF);
        // One unknown card refuses the whole list; since the sending comes after the loop, no card
        // has been written to by then.
        if (!RcvExists(sender, p, r)) return RC_NO_RECEIVER;
        ports.push_back(p);
        rcvs.push_back(r);
    }
    if (IsDemo()) return KeepOnDemoCards(sender, ports, rcvs);
    return StartAndFollow(sender, QPoint(0, 0), ports, rcvs, nullptr, option, bar);
}

// Flattens the store's module records into three parallel lists with one entry per module,
// repeating port and receiver. The return value counts cards, not modules: two cards with four
// modules each give 2 and lists of eight. -1 leaves a filter open, and the lists are appended to,
// not cleared.
int CCaliBlendlineLogic::CollectModules(int sender, int port, int rcv,
                                        const QList<unsigned int>* only, std::vector<int>& ports,
                                        std::vector<int>& rcvs, std::vector<uint16_t>& addrs) {
    const uint32_t id = SenderId(sender);
    int kept = 0;
    for (int i = 0; i < m_pRcvInfo->GetRcvModuleCount(); ++i) {
        const SRcvModuleStateInfo* s = m_pRcvInfo->GetRcvModuleStateInfo(i);
        if (s == nullptr || s->vecModules.empty()) continue;
        // The records carry the engine's sender ID, so the index is translated once above and the
        // two IDs are compared.
        if (sender != -1 && s->nSenderID != id) continue;
        if (port != -1 && int(s->nPortID) != port) continue;
        if (rcv != -1 && int(s->nRcvIndex) != rcv) continue;
        // The list narrows what the sender, port and receiver filters let through; it does not add
        // cards to them. Its entries are packed as in DoSendCoefToRcvEx.
        if (only != nullptr) {
            bool listed = false;
            for (unsigned int e : *only)
                listed = listed || (((e >> 16) & 0xFF) == (s->nPortID & 0xFF) &&
                                    (e & 0xFFFF) == s->nRcvIndex);
            if (!listed) continue;
        }
        // Counted per record before its modules are looked at, so a null module entry shortens the
        // lists but not the count that DoSendCoefToModule compares.
        ++kept;
        for (const SModuleStateInfo* m : s->vecModules) {
            if (m == nullptr) continue;
            ports.push_back(int(s->nPortID));
            rcvs.push_back(int(s->nRcvIndex));
            addrs.push_back(ModuleAddress(*m));
        }
    }
    return kept;
}

uint32_t CCaliBlendlineLogic::SendCoefToModule(int sender, int port, int rcv, bool option,
                                               ICustomProgressbar* bar) {
    return EndSeamFold(DoSendCoefToModule(sender, port, rcv, option, bar));
}

// Detects the modules afresh, then sends to all that the detection stored for the asked cards.
// Demo mode ends with success before anything is detected.
uint32_t CCaliBlendlineLogic::DoSendCoefToModule(int sender, int port, int rcv, bool option,
                                                 ICustomProgressbar* bar) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface() || !Online(sender)) return RC_SENDER_OFFLINE;
    if (IsDemo()) return RC_OK;
    bool exists;
    // How existence is checked depends on what was left open: any receiver at all, any on the
    // port, or one named card, which must also be on a port that was read whole.
    if (port == -1 && rcv == -1)
        exists = RcvCount(-1, -1) != 0;
    else if (rcv == -1)
        exists = RcvCount(sender, port) != 0;
    else
        exists = RcvExists(sender, port, rcv);
    if (!exists || !PortReadWhole(sender, port)) return RC_NO_RECEIVER;
    SDetectModuleStateParam detect;
    // Has to run before the counting and CollectModules below, which both read the store that it
    // refreshes.
    const uint64_t rc = m_pRcvOP->DetectModuleStateInfos(SenderId(sender), port, detect);
    if (rc != RC_OK) return uint32_t(rc);
    if (m_pRcvInfo == nullptr) return RC_OK;
    const int expected = m_pRcvInfo->GetRcvModuleCountByID(SenderId(sender), port, rcv);
    if (expected < 1) return RC_GENERAL_FAILURE;
    std::vector<int> ports, rcvs;
    std::vector<uint16_t> addrs;
    const int kept = CollectModules(sender, port, rcv, nullptr, ports, rcvs, addrs);
    // The cards collected must equal the store's own count: 2 kept against 3 expected is refused,
    // so that no part of the cards goes without its coefficients unnoticed.
    if (addrs.empty() || kept != expected) return RC_GENERAL_FAILURE;
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (s == nullptr) return RC_GENERAL_FAILURE;
    return StartAndFollow(sender, CanvasOffset(s), ports, rcvs, &addrs, option, bar);
}

uint32_t CCaliBlendlineLogic::SendCoefToModuleEx(int sender, int port, int rcv,
                                                 QList<unsigned int>& list, bool option,
                                                 ICustomProgressbar* bar) {
    return EndSeamFold(DoSendCoefToModuleEx(sender, port, rcv, list, option, bar));
}

// Unlike DoSendCoefToModule this makes no detection: it uses the module records already in the
// store and fails when there are none.
uint32_t CCaliBlendlineLogic::DoSendCoefToModuleEx(int sender, int port, int rcv,
                                                   QList<unsigned int>& list, bool option,
                                                   ICustomProgressbar* bar) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (!Online(sender)) return RC_SENDER_OFFLINE;
    // Demo mode sends nothing, as the other sends.
    if (IsDemo()) return RC_OK;
    // All listed cards are checked before any module is collected, so an unknown one refuses the
    // whole send.
    for (unsigned int e : list)
        if (!RcvExists(sender, int((e >> 16) & 0xFF), int(e & 0xFFFF))) return RC_NO_RECEIVER;
    if (m_pRcvInfo == nullptr) return RC_OK;
    if (m_pRcvInfo->GetRcvModuleCount() < 1) return RC_GENERAL_FAILURE;
    std::vector<int> ports, rcvs;
    std::vector<uint16_t> addrs;
    // A card has to be in the list and also match port and rcv; pass -1 for both to let the list
    // alone decide.
    CollectModules(sender, port, rcv, &list, ports, rcvs, addrs);
    if (addrs.empty()) return RC_GENERAL_FAILURE;
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (s == nullptr) return RC_GENERAL_FAILURE;
    return StartAndFollow(sender, CanvasOffset(s), ports, rcvs, &addrs, option, bar);
}

uint32_t CCaliBlendlineLogic::SendCoefToSelectedModuleEx(int sender, ICustomProgressbar* bar) {
    return EndSeamFold(DoSendCoefToSelectedModuleEx(sender, bar));
}

// Sends to the modules selected in the calibration data. Ports, receivers and addresses come
// straight from the selection, and neither the receiver store nor a detection is consulted.
uint32_t CCaliBlendlineLogic::DoSendCoefToSelectedModuleEx(int sender, ICustomProgressbar* bar) {
    if (IsDemo()) return RC_OK;
    QList<SModuleRectInfo>* selected = GetCalibrationData()->GetSelectedModuleInfo();
    if (selected->isEmpty()) return RC_GENERAL_FAILURE;
    std::vector<int> ports, rcvs;
    std::vector<uint16_t> addrs;
    for (const SModuleRectInfo& m : *selected) {
        // A cancelled copy sends nothing rather than a part.
        if (bar != nullptr && bar->IsCanceled()) return RC_GENERAL_FAILURE;
        ports.push_back(m.port);
        rcvs.push_back(m.rcvIndex);
        addrs.push_back(m.moduleAddr);
    }
    // Needed for the canvas offset that the module transfer works with; a sender missing from the
    // project fails the send.
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (s == nullptr) return RC_GENERAL_FAILURE;
    // The last argument is false, so the watcher's pReserved pointer stays the caller's own during
    // this transfer.
    const uint32_t rc =
        StartAndFollow(sender, CanvasOffset(s), ports, rcvs, &addrs, false, bar, false);
    // Any failure is reduced to the general code, where the other sends pass on the code they got.
    return rc == RC_OK ? RC_OK : RC_GENERAL_FAILURE;
}

// Reads the matching cards one at a time into the coefficient set and records a status for each. A
// failing card does not stop the others, and the result is a failure if at least one failed.
uint32_t CCaliBlendlineLogic::ReadCoefFromRcv(int sender, int port, int rcv, bool option,
                                              ICustomProgressbar* bar) {
    // The transfer is named one sender: a read of every sender would take
    // that one ID for all of them.
    if (sender < 0) return RC_NULL_OUTPUT;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface() || g_pProjectData == nullptr ||
        g_pProjectData->GetSender(sender) == nullptr || !Online(sender))
        return RC_SENDER_OFFLINE;
    ReadCardsOfReturnedSender(sender, m_pRcvInfo);
    if (!UpdateInterface()) return RC_SENDER_OFFLINE;
    if (RcvCount(sender, port) < 1) return RC_NO_RECEIVER;
    const std::vector<SMatch> matches = Matching(sender, port, rcv);
    if (matches.empty()) return RC_OK;
    SProgressWatcherEx2* watcher = bar ? bar->GetProgressWatcher() : nullptr;
    // The caller may have given this read just a part of the bar; without a watcher the full 0 to
    // 100 is used.
    const int start = watcher ? watcher->rangeBegin : 0;
    const int end = watcher ? watcher->rangeEnd : 100;
    if (bar != nullptr && bar->IsCanceled()) return RC_OK;
    // The list is not empty here, so the division is sound. A range of 0 to 100 over four cards
    // gives a step of 25, and card 1 then covers 25 to 50.
    const float step = float(end - start) / float(matches.size());
    int failures = 0;
    for (size_t k = 0; k < matches.size(); ++k) {
        const SMatch& m = matches[k];
        if (watcher != nullptr) {
            // Narrowed for each card in turn, always from the saved start, because the fields
            // themselves are overwritten on every pass.
            watcher->rangeBegin = int(start + float(k) * step);
            watcher->rangeEnd = int(start + float(k + 1) * step);
        }
        if (g_pProjectData->GetSender(m.s) == nullptr) continue;
        const QRect area = CardArea(m.s, m.p, m.r);
        if (area.width() <= 0 || area.height() <= 0) continue;
        // A demo card with kept points is done here. One without them falls through, skips the
        // engine, and has the identity written as its coefficients.
        if (IsDemo() && PutDemoCardCoef(m.s, m.p, m.r, area)) {
            SetRcvCalibrationStatus(m.s, m.p, m.r, enCDS_Valid);
            continue;
        }
        // Sized for exactly one card, which is why the engine is asked for one card per call.
        std::vector<S9FloatCoef> coef = Identity(size_t(area.width()) * size_t(area.height()));
        uint32_t rc = RC_OK;
        if (!IsDemo()) {
            m_pRcvOP->SetCaliPrcID(SenderId(sender));
            SReadCaliCoefParam param;
            param.pWatcher = watcher;
            param.bReadOption1 = GetChroma();
            param.bReadOption2 = option;
            param.pCoef = coef.data();
            int ports[1] = {m.p}, rcvs[1] = {m.r};
            rc = uint32_t(m_pRcvOP->ReadbackCaliCoefFromRcv(ports, rcvs, 1, param));
            // Places the card's own progress in the whole range: with k 1, step 25, start 0 and v
            // 0.5 the bar shows 37. The buffer stays in scope while Follow waits, so the engine
            // can fill it until the record is finished.
            if (watcher != nullptr && rc == RC_OK)
                rc = Follow(enTfReadbackCaliCoef, bar,
                            [&](float v) { return int((float(k) + v) * step + float(start)); });
        }
        // Leaves at once: the remaining cards are not read, and this card's status stays as it
        // was.
        if (rc == RC_AREA_TOO_LARGE) return rc;
        if (rc != RC_OK) {
            SetRcvCalibrationStatus(m.s, m.p, m.r, enCDS_Invalid);
            ++failures;
            continue;
        }
        // Reached after a successful read, or in demo mode, so a failed card leaves the
        // coefficients of its area untouched.
        GetColorCorrectCoef()->SetParam(area.left(), area.top(), area.width(), area.height(),
                                        coef.data());
        SetRcvCalibrationStatus(m.s, m.p, m.r, enCDS_Valid);
    }
    return failures > 0 ? RC_GENERAL_FAILURE : RC_OK;
}

// Reads module by module over the matching cards. Each module gets an entry in the read-back lists
// whether it could be read or not, while the card as a whole gets one status.
uint32_t CCaliBlendlineLogic::ReadCoefFromModule(int sender, int port, int rcv, bool option,
                                                 ICustomProgressbar* bar) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface() || g_pProjectData == nullptr ||
        g_pProjectData->GetSender(sender) == nullptr || !Online(sender))
        return RC_SENDER_OFFLINE;
    if (RcvCount(sender, port) < 1) return RC_NO_RECEIVER;
    const std::vector<SMatch> matchIndex = Matching(sender, port, rcv);
    if (matchIndex.empty()) return RC_OK;
    SProgressWatcherEx2* watcher = bar ? bar->GetProgressWatcher() : nullptr;
    const float start = watcher ? float(watcher->rangeBegin) : 0.0f;
    const float end = watcher ? float(watcher->rangeEnd) : 100.0f;
    const float step = (end - start) / float(matchIndex.size());
    CCalibrationData* cali = GetCalibrationData();
    int failures = 0;
    for (size_t k = 0; k < matchIndex.size(); ++k) {
        // Cancelling ends the loop but is no failure in itself: with no failed card so far the
        // result is RC_OK.
        if (bar != nullptr && bar->IsCanceled()) break;
        const int s = matchIndex[k].s, p = matchIndex[k].p, r = matchIndex[k].r;
        CSender* owner = g_pProjectData->GetSender(s);
        if (owner == nullptr) continue;
        // Here the page's canvas offset is added to the port's, whereas CardArea uses the port's
        // alone.
        const QRect area = g_pReceiverLogic->GetRcvControlArea(s, p, r)
                               .translated(CanvasOffset(owner))
                               .translated(g_pSenderLogic->GetPortOffset(s, p));
        if (area.width() <= 0 || area.height() <= 0 || area.left() < 0 || area.top() < 0) continue;
        // Demo mode fetches no engine interfaces: nothing is detected, and
        // the demo cards list no modules.
        if (!IsDemo()) {
            SDetectModuleStateParam detect;
            m_pRcvOP->DetectModuleStateInfos(SenderId(sender), port, detect);
            m_pRcvOP->SetCaliPrcID(SenderId(sender));
        }
        const bool exist = g_pReceiverLogic->IsModuleExist(s, p, r);
        const int modules = cali->GetModuleCount();
        bool failed = !exist;
        for (int j = 0; j < modules; ++j) {
            // The layout gives rectangles relative to the card: a module at (64, 0) in a card at
            // (256, 128) lands at (320, 128).
            const QRect rect = cali->GetRcvModuleRectByIndex(j).translated(area.topLeft());
            const uint16_t addr = cali->GetModuleIndex(j);
            SModuleRectInfo info;
            info.port = p;
            info.rcvIndex = r;
            info.moduleAddr = addr;
            // Starts as invalid and turns valid after a successful read, so modules that are
            // skipped or fail need no code of their own.
            info.status = enCDS_Invalid;
            info.bPresent = exist;
            if (exist && rect.width() > 0 && rect.height() > 0) {
                // With step 25, card 1 and module 2 of 8 from start 0, this is 6.25 + 25, shown as
                // 31.
                if (bar != nullptr)
                    bar->SetValue(int(float(j) * step / float(modules) + float(k) * step + start));
                std::vector<S9FloatCoef> coef =
                    Identity(size_t(rect.width()) * size_t(rect.height()));
                SReadCaliCoefParam param;
                param.bReadOption1 = GetChroma();
                param.bReadOption2 = option;
                param.pCoef = coef.data();
                int ports[1] = {p}, rcvs[1] = {r};
                uint16_t addrs[1] = {addr};
                // No watcher is set in param and nothing is followed; the return value of the call
                // decides.
                const uint64_t rc =
                    m_pRcvOP->ReadbackCaliCoefFromModule(ports, rcvs, addrs, 1, param);
                if (rc == RC_OK) {
                    info.status = enCDS_Valid;
                    GetColorCorrectCoef()->SetParam(rect.left(), rect.top(), rect.width(),
                                                    rect.height(), coef.data());
                } else {
                    failed = true;
                }
            } else if (exist) {
                failed = true;
            }
            // Rectangle and info are appended together for every module, read or not, so that the
            // same index in both lists means the same module.
            cali->GetReadBackModuleRectArray()->append(rect);
            cali->GetReadBackModuleInfoArray()->append(info);
        }
        // One module that fails is enough to mark the card invalid, even though the modules that
        // were read have already gone into the coefficient set.
        SetRcvCalibrationStatus(s, p, r, failed ? enCDS_Invalid : enCDS_Valid);
        if (failed) ++failures;
    }
    return failures > 0 ? RC_GENERAL_FAILURE : RC_OK;
}

// Reads again just the selected modules. The rectangle list and the selection list are parallel,
// and each module's new status is written to the selection and then to the read-back list.
uint32_t CCaliBlendlineLogic::ReadCoefFromSelectedModule(ICustomProgressbar* bar) {
    CCalibrationData* cali = GetCalibrationData();
    QList<QRect>* rects = cali->GetModuleRectArray();
    QList<SModuleRectInfo>* selected = cali->GetSelectedModuleInfo();
    // An empty selection is a success, and is tested before demo mode, which fails for anything
    // selected.
    if (rects->isEmpty()) return RC_OK;
    if (IsDemo() || m_pRcvOP == nullptr) return RC_GENERAL_FAILURE;
    SProgressWatcherEx2* watcher = bar ? bar->GetProgressWatcher() : nullptr;
    const float start = watcher ? float(watcher->rangeBegin) : 0.0f;
    const float end = watcher ? float(watcher->rangeEnd) : 100.0f;
    const float step = (end - start) / float(rects->size());
    int failures = 0;
    // Bounded by the shorter of the two lists, so an entry without its partner is not touched.
    for (int i = 0; i < rects->size() && i < selected->size(); ++i) {
        if (bar != nullptr && bar->IsCanceled()) break;
        const QRect rect = rects->at(i);
        // A reference into the selection, so the status set below is seen by whoever reads that
        // list later.
        SModuleRectInfo& m = (*selected)[i];
        // Such a rectangle has no place on the canvas; it counts as a failure, and the loop moves
        // on without touching the read-back list.
        if (rect.left() < 0 || rect.top() < 0 || rect.width() <= 0 || rect.height() <= 0) {
            m.status = enCDS_Invalid;
            ++failures;
            continue;
        }
        if (bar != nullptr) bar->SetValue(int(float(i) * step + start));
        std::vector<S9FloatCoef> coef = Identity(size_t(rect.width()) * size_t(rect.height()));
        SReadCaliCoefParam param;
        param.bReadOption1 = GetChroma();
        param.pCoef = coef.data();
        int ports[1] = {m.port}, rcvs[1] = {m.rcvIndex};
        uint16_t addrs[1] = {m.moduleAddr};
        if (m_pRcvOP->ReadbackCaliCoefFromModule(ports, rcvs, addrs, 1, param) == RC_OK) {
            m.status = enCDS_Valid;
            GetColorCorrectCoef()->SetParam(rect.left(), rect.top(), rect.width(), rect.height(),
                                            coef.data());
        } else {
            m.status = enCDS_Invalid;
            ++failures;
        }
        QList<SModuleRectInfo>* back = cali->GetReadBackModuleInfoArray();
        // The first entry with the same port, receiver and address is overwritten, and a new one
        // is appended only if none matched. Reading the same module twice therefore does not
        // lengthen the list.
        bool replaced = false;
        for (SModuleRectInfo& b : *back)
            if (!replaced && b.port == m.port && b.rcvIndex == m.rcvIndex &&
                b.moduleAddr == m.moduleAddr) {
                b = m;
                replaced = true;
            }
        if (!replaced) back->append(m);
    }
    return failures > 0 ? RC_GENERAL_FAILURE : RC_OK;
}

// Uses find rather than the index operator, so asking for an unknown receiver gives enCDS_NULL
// without adding an entry for it.
EnCaliDataStatus CCaliBlendlineLogic::GetRcvCalibrationStatus(int sender, int port, int rcv) {
    const auto it = m_rcvStatus.find(StatusKey(sender, port, rcv));
    return it == m_rcvStatus.end() ? enCDS_NULL : EnCaliDataStatus(it->second);
}

// -1 for sender, port or receiver means all of them. Only receivers currently counted on online
// senders are written; an offline sender keeps the statuses it had.
void CCaliBlendlineLogic::SetRcvCalibrationStatus(int sender, int port, int rcv,
                                                  EnCaliDataStatus status) {
    if (g_pProjectData == nullptr || g_pSenderLogic == nullptr) return;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        if ((sender != -1 && s != sender) || !Online(s)) continue;
        for (int p = 0; p < g_pSenderLogic->GetPortCount(s); ++p) {
            if (port != -1 && p != port) continue;
            for (int r = 0; r < RcvCount(s, p); ++r)
                if (rcv == -1 || r == rcv) m_rcvStatus[StatusKey(s, p, r)] = uint32_t(status);
        }
    }
}
