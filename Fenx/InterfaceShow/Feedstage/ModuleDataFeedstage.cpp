/*
 * Runs the queue of changes between the page and the sending worker, and keeps small page state
 * and a rate formatter beside it. Setters wrap a change in an SDataToSend, Append puts it at the
 * tail and emits NewDataSend, GetDataToSend takes from the head, and DoneWithData marks the taken
 * item as finished. The queue and the two worker flags are guarded by m_mutex; the stamps and the
 * page state are not. Repeated changes are limited either by a time stamp or by trimming older
 * items.
 */
#include "ModuleDataFeedstage.h"

#include <QMutexLocker>
#include <cmath>
#include <utility>

#include "FeedstageGlobal.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "Sender.h"

// The definition order in this file matters: the instance is created first, and the global pointer
// further down copies it.
CModuleDataFeedstage* CModuleDataFeedstage::m_instance = new CModuleDataFeedstage;
CModuleDataFeedstage::Garbo CModuleDataFeedstage::interGarbo;

namespace feedstage {
CModuleDataFeedstage* g_pModuleDataFeedstage = CModuleDataFeedstage::m_instance;
}

using namespace feedstage;

namespace {
// Milliseconds from an earlier stamp, taken as an unsigned 32-bit value so
// that the wrap at midnight never drops a call.
uint32_t Since(int64_t stamp) {
    // With a stamp of 86399950 just before midnight and 30 just after it, the difference wraps to
    // 4208567376, far above any throttle limit.
    return static_cast<uint32_t>(MsecsOfDay()) - static_cast<uint32_t>(stamp);
}
}  // namespace

// The global is cleared before the delete, and only while it still points at this instance, so a
// pointer set to another object is left alone.
CModuleDataFeedstage::Garbo::~Garbo() {
    if (g_pModuleDataFeedstage == CModuleDataFeedstage::m_instance)
        g_pModuleDataFeedstage = nullptr;
    delete CModuleDataFeedstage::m_instance;
    CModuleDataFeedstage::m_instance = nullptr;
}

CModuleDataFeedstage::CModuleDataFeedstage()
    : QObject(nullptr), m_finishStamp(MsecsOfDay()), m_positionStamp(m_finishStamp) {}

CModuleDataFeedstage::~CModuleDataFeedstage() = default;

SSignalPosInfo SLocalLayerInfo::Signal() const {
    SSignalPosInfo s;
    s.slotNum = slotNum;
    s.boardType = boardType;
    s.boardIndex = boardIndex;
    s.sourceType = sourceType;
    s.sourceIndex = sourceIndex;
    return s;
}

// Replaces the input only; geometry, transparency and flags of the layer stay as they are.
void SLocalLayerInfo::SetSignal(const SSignalPosInfo& signal) {
    slotNum = signal.slotNum;
    boardType = signal.boardType;
    boardIndex = signal.boardIndex;
    sourceType = signal.sourceType;
    sourceIndex = signal.sourceIndex;
}

// ---- send queue

void CModuleDataFeedstage::Append(const SDataToSend& item) {
    {
        // The lock ends before the signal is emitted. QMutex is not recursive, so a directly
        // connected slot that called GetDataToSend under it would deadlock.
        QMutexLocker lock(&m_mutex);
        m_sendQueue.append(item);
    }
    emit NewDataSend();
}

void CModuleDataFeedstage::AddDataToSend(const SDataToSend& item, bool keep, int n) {
    if (!keep) RemoveAllData(n);
    Append(item);
}

// A timed finish is appended without trimming. An untimed one first cuts the queue to its newest
// keep + 1 items and is then appended regardless of the stamp.
void CModuleDataFeedstage::FinishOperation(int sender, unsigned refreshMask, bool timed, int keep,
                                           bool throttle) {
    const SDataToSend item =
        SDataToSend::Make(SDataToSend::kFinish, SSendFinish{sender, refreshMask});
    if (timed) {
        // A throttled call within 100 ms of the stamp is dropped, not postponed; from 101 ms on it
        // is queued and renews the stamp.
        if (throttle && Since(m_finishStamp) < 101) return;
        m_finishStamp = MsecsOfDay();
        Append(item);
        return;
    }
    RemoveAllData(keep);
    Append(item);
}

void CModuleDataFeedstage::CutInputSignal(int sender, SSenderVideoAndClipInfo& crop,
                                          bool throttle) {
    const SDataToSend item = SDataToSend::Make(SDataToSend::kCut, SSendCut{sender, crop});
    if (throttle) {
        // Shares m_finishStamp with FinishOperation, so a queued cut also holds back a throttled
        // finish that follows it, and the reverse. The limit here is shorter: 51 ms must have
        // passed.
        if (Since(m_finishStamp) < 51) return;
        m_finishStamp = MsecsOfDay();
        Append(item);
        return;
    }
    RemoveAllData(0);
    Append(item);
}

void CModuleDataFeedstage::SaveParameterToSender(int sender) {
    Append(SDataToSend::Make(SDataToSend::kSaveParam, SSendSaveParam{sender}));
}

void CModuleDataFeedstage::SetFadeEnable(int sender, bool enable) {
    Append(SDataToSend::Make(SDataToSend::kFadeEnable, SSendFadeEnable{sender, enable}));
}

void CModuleDataFeedstage::SetFadeTime(int sender, float seconds, bool alsoEnable) {
    // No Z sender reports its fade time: the project keeps the one set, in
    // the milliseconds the send takes.
    if (CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr)
        s->SetFadeTime(uint16_t(static_cast<int>(seconds * 1000.0f)));
    // The queued record keeps the seconds as given, while the project's copy is cut to whole
    // milliseconds: 1.5 s is kept as 1500. Its 16 bits hold at most 65535 ms.
    Append(SDataToSend::Make(SDataToSend::kFadeTime, SSendFadeTime{sender, seconds, alsoEnable}));
}

void CModuleDataFeedstage::SetBlackFadeTime(int sender, float seconds) {
    Append(
        SDataToSend::Make(SDataToSend::kBlackFadeTime, SSendBlackFadeTime{sender, seconds, true}));
}

void CModuleDataFeedstage::SetPictureAdj(int sender, SHwPictureAdjust adjust, bool keep) {
    if (!keep) RemoveAllData(0);
    Append(SDataToSend::Make(SDataToSend::kPictureAdj, SSendPictureAdj{sender, adjust}));
}

// Taking the item and setting m_bTaken happen under one lock, so IsSendingData never sees an empty
// queue with the item not yet marked. On an empty queue the argument is left untouched.
bool CModuleDataFeedstage::GetDataToSend(SDataToSend& item) {
    QMutexLocker lock(&m_mutex);
    if (m_sendQueue.isEmpty()) return false;
    item = m_sendQueue.takeFirst();
    m_bTaken = true;
    return true;
}

// Stopping also clears the taken mark, since no DoneWithData may follow; items still queued
// remain.
void CModuleDataFeedstage::SetSendWorkerRunning(bool on) {
    QMutexLocker lock(&m_mutex);
    m_bWorkerOn = on;
    if (!on) m_bTaken = false;
}

void CModuleDataFeedstage::DoneWithData() {
    QMutexLocker lock(&m_mutex);
    m_bTaken = false;
}

// Queued items count only while the worker runs; with it stopped the answer is false even for a
// full queue.
bool CModuleDataFeedstage::IsSendingData() {
    QMutexLocker lock(&m_mutex);
    return m_bWorkerOn && (m_bTaken || !m_sendQueue.isEmpty());
}

bool CModuleDataFeedstage::RunHeldReloads() {
    if (m_heldReloads.isEmpty() || IsSendingData()) return false;
    // The set is emptied before the loop, so a sender held again during a reload goes into the new
    // set and not into the one being walked.
    const QSet<int> held = std::exchange(m_heldReloads, {});
    for (int s : held) UpdateSenderLayerInfos(s);
    return true;
}

bool CModuleDataFeedstage::IsHasDataToSend() {
    QMutexLocker lock(&m_mutex);
    return !m_sendQueue.isEmpty();
}

int CModuleDataFeedstage::GetDataToSendCount() {
    QMutexLocker lock(&m_mutex);
    return m_sendQueue.size();
}

// Drops the oldest items until n + 1 are left, whatever their kind or sender: with 5 queued and n
// = 1 the last 2 stay, and n = 0 still leaves the newest.
void CModuleDataFeedstage::RemoveAllData(int n) {
    QMutexLocker lock(&m_mutex);
    while (m_sendQueue.size() > n + 1) m_sendQueue.removeFirst();
}

void CModuleDataFeedstage::RemoveAllCutData() {
    QMutexLocker lock(&m_mutex);
    // Walks from the back so that a removal does not shift the indices still to be visited; the
    // other kinds keep their order.
    for (int i = m_sendQueue.size() - 1; i >= 0; --i)
        if (m_sendQueue[i].type == SDataToSend::kCut) m_sendQueue.removeAt(i);
}

// ---- shared page state

void CModuleDataFeedstage::SetShowRect(QRect rect) {
    m_showRect = QRect(static_cast<uint16_t>(rect.left()), static_cast<uint16_t>(rect.top()),
                       static_cast<uint16_t>(rect.width()), static_cast<uint16_t>(rect.height()));
}

// Answers true only when the direction changed, so a caller can skip work on a repeat.
bool CModuleDataFeedstage::SetSignalOpType(EOpDirection direction) {
    if (direction == m_signalOpType) return false;
    m_signalOpType = direction;
    return true;
}

// A source type of 0 means that no signal is being dragged; the argument is then left unchanged.
bool CModuleDataFeedstage::IsDragSignalAddLayer(SSignalPosInfo& signal) const {
    if (m_dragSignal.sourceType == 0) return false;
    signal = m_dragSignal;
    return true;
}

void CModuleDataFeedstage::SetEnableShowLowDelay(bool showLowDelay, bool activeDetect) {
    m_bShowLowDelay = showLowDelay;
    m_bActiveDetect = activeDetect;
}

void CModuleDataFeedstage::GetOnlineSelSenderIndex(QList<int>& out) const {
    out.clear();
    for (int s : m_selSenders)
        if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(s)) out << s;
}

bool CModuleDataFeedstage::IsShowLowDelayEnable(int sender, int layer) const {
    if (!g_pSenderLogic) return false;
    switch (g_pSenderLogic->GetSenderTypeValue(sender)) {
        case 0x20009:
        case 0x2000A:
        case 0x20013:
        case 0x20017:
        case 0x2001C:
            break;
        default:
            return false;
    }
    // A layer of -1 stands for no layer. The sender must already have a local list before its top
    // layer is asked for.
    if (!m_bShowLowDelay || !HasLocalLayerList(sender) || layer == -1) return false;
    if (!IsTopLayer(sender, layer)) return false;
    return g_pSenderLogic->IsLowDelayEffective(sender);
}

// Gives a rate with no decimals, two or three, as its thousandths need: 60 gives "60", 59.94 gives
// "59.94", 59.9 gives "59.90" and 23.976 gives "23.976".
QString CModuleDataFeedstage::FloatToStringFrequency(float rate) {
    const float scaled = rate * 1000.0f;
    // Half a thousandth is added away from zero, so the later cast rounds instead of truncating. A
    // NaN fails the comparison, stays NaN and is caught by the next check.
    const double m = scaled >= 0 ? double(scaled) + 0.5 : double(scaled) - 0.5;
    // A rate read from a device may be anything; beyond a long long there is
    // no text to make.
    if (!std::isfinite(m) || std::fabs(m) > 9e18) return QString("0");
    // The digits come from the magnitude; a negative rate gets its sign in
    // front (the thousandths of one would carry a sign of their own).
    const long long whole = static_cast<long long>(m);
    // The sign is taken after rounding, so -0.0004 becomes 0 and prints as "0" without a minus.
    const QString sign = whole < 0 ? QString("-") : QString();
    const long long magnitude = whole < 0 ? -whole : whole;
    const long long integer = magnitude / 1000;
    const long long f = magnitude % 1000;
    if (f == 0) return sign + QString("%1").arg(integer);
    // The last digit of the thousandths is 0, so two places are enough; the padding keeps 60.05
    // from printing as "60.5".
    if (magnitude % 10 == 0)
        return sign + QString("%1.%2").arg(integer).arg(f / 10, 2, 10, QChar('0'));
    return sign + QString("%1.%2").arg(integer).arg(f, 3, 10, QChar('0'));
}
