/*
 * Holds what a calibration transfer works from: the bound sender, the coefficient set, the records
 * of the cards taking part and the progress count. Binding comes first, through Init,
 * SetCorrectCoefPtr or ChangeSendCard, because the port check and the sender query use the counts
 * it stores. Coefficients then enter the set as floats, while the support queries read the flags
 * of the cards in m_rcvInfos and answer for the list as a whole. Progress and cancellation go
 * through the shared device manager rather than back to the caller.
 */
#include "CaliDataIO.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "CNewBrightCorrectCoef.h"
#include "CNewChromaCorrectCoef.h"
#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "HwReceiverInfo.h"
#include "IDeviceObjects.h"
#include "ProcessorOP.h"
#include "ProcessorSDefine.h"
#include "ProgressWatcher.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kBadArgument = 0xE0830000;
constexpr uint32_t kAllRequest = 0xE0830003;

// The steady clock does not jump when the system time is changed, so the notification interval in
// NotifyProgress cannot stall or fire early.
uint64_t SteadyMs() {
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

// Gives the type as a signed int, so the comparisons and type lists below work on plain numbers.
int32_t TypeCode(const SRcvCardInfo* c) {
    return int32_t(c->cardType);
}

// Both conditions must hold: type 27 with bit 0x40 set is refused, type 28 with the same bit is
// accepted.
bool Is14Bit(const SRcvCardInfo* c) {
    return TypeCode(c) > 27 && (c->caliCapA & 0x40);
}

bool IsTypeIn(const SRcvCardInfo* c, std::initializer_list<int32_t> types) {
    return std::find(types.begin(), types.end(), TypeCode(c)) != types.end();
}

}  // namespace

// The default callbacks capture this, so a copied object would call back into the one it came
// from; the header deletes copying. Every pointer argument may be null here: the lookups below are
// guarded and leave their members null.
CCaliDataIO::CCaliDataIO(CReceiverOP* receiverOP, CProcessorOP* processorOP,
                         CDeviceInfo* deviceInfo, CDeviceSetIO* deviceSetIO)
    : m_pDeviceInfo(deviceInfo),
      m_pDeviceSetIO(deviceSetIO),
      m_pProcessorOP(processorOP),
      m_pReceiverOP(receiverOP),
      m_clock(SteadyMs),
      m_sleep([this](unsigned ms) {
          // Without processor operations the pause is skipped and the call returns at once.
          if (m_pProcessorOP) m_pProcessorOP->DoSleep(ms);
      }),
      m_detect([this](uint32_t sender, int port) -> uint32_t {
          if (!m_pReceiverOP) return kBadArgument;
          // No watcher: the detection runs here, on this thread.
          std::unique_ptr<SQuickDetectRcvsParam> record(new SQuickDetectRcvsParam);
          record->useType = RcvInfoUseType(2);
          record->count = kQuickDetectRcvInfoCapacity;
          // The detection replaces the records of the port: the running
          // transfer's cards are looked up again afterwards (null if gone).
          struct SKey {
              uint32_t sender;
              int port, card;
          };
          // The keys are copied by value before the detection, since the old record pointers must
          // not be read after it. Port -2 marks an entry that was already null, so it stays null
          // instead of being looked up.
          std::vector<SKey> keys;
          for (const SRcvCardInfo* c : m_rcvInfos)
              keys.push_back(c ? SKey{c->senderID, c->portIndex, c->rcvIndex} : SKey{0, -2, -2});
          const uint32_t rc = uint32_t(m_pReceiverOP->QuickDetectReceivers(sender, port, *record));
          // This runs even when the detection failed, because the old pointers may be stale either
          // way. The second bound guards against a list that became shorter during the detection.
          for (size_t i = 0; i < keys.size() && i < m_rcvInfos.size(); ++i)
              m_rcvInfos[i] = keys[i].port == -2 || !m_pReceiverInfo
                                  ? nullptr
                                  : m_pReceiverInfo->GetRcvInfoByIndex(keys[i].sender, keys[i].port,
                                                                       keys[i].card);
          return rc;
      }),
      m_wait([](unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }),
      m_moduleRecords([this](uint32_t sender, int port, int card, std::vector<SModuleCard>& out) {
          DefaultModuleRecords(sender, port, card, out);
      }) {
    // Only the interface pair of the device's own class is fetched; the others stay null, and
    // GetSenderQuickSupportFlag relies on that for classes it does not know. Without device info
    // BindSender finds a count of 0 and refuses.
    if (m_pDeviceInfo) {
        m_pProcessorInfo = m_pDeviceInfo->GetProcessorInfo();
        m_pReceiverInfo = m_pDeviceInfo->GetReceiverInfo();
        const int cls = int(m_pDeviceInfo->GetPrcClass());
        if (cls == 1) {
            m_pProcessorSOP = m_pProcessorOP ? m_pProcessorOP->GetProcessorSOP() : nullptr;
            m_pProcessorSInfo = m_pProcessorInfo ? m_pProcessorInfo->GetProcessorSInfo() : nullptr;
        } else if (cls == 2) {
            m_pProcessorZOP = m_pProcessorOP ? m_pProcessorOP->GetProcessorZOP() : nullptr;
            m_pProcessorZInfo = m_pProcessorInfo ? m_pProcessorInfo->GetProcessorZInfo() : nullptr;
        } else if (cls == 4) {
            m_pProcessorVOP = m_pProcessorOP ? m_pProcessorOP->GetProcessorVOP() : nullptr;
            m_pProcessorVInfo = m_pProcessorInfo ? m_pProcessorInfo->GetProcessorVInfo() : nullptr;
        }
        const int cnnt = int(m_pDeviceInfo->GetPrcSetCnntType());
        // For connection types 51 and 68 IsSupportSDRAM leaves out the sender check and asks the
        // receiving cards alone.
        m_bCheckSenderQuick = cnnt != 51 && cnnt != 68;
    }
}

// The two lists hold borrowed pointers, so clearing them frees no records. The coefficient set is
// deleted only if Init made it.
CCaliDataIO::~CCaliDataIO() {
    m_rcvInfos.clear();
    m_moduleInfos.clear();
    if (m_bOwnCoef) delete m_pCaliCoef;
    m_pCaliCoef = nullptr;
}

// Accepts 1 to 255 processors. The sender ID is stored before that check, so after a refusal the
// processor and port counts are still those of the previous binding.
uint32_t CCaliDataIO::BindSender(uint32_t senderID) {
    m_senderID = senderID;
    const int count = m_pProcessorInfo ? m_pProcessorInfo->GetProcessorCount() : 0;
    if (count < 1 || count > 255) return kBadArgument;
    m_processorCount = uint32_t(count);
    m_portCount = m_pProcessorInfo->GetPortCountByID(senderID);
    return 0;
}

// Binding comes before the old set is touched, so a refused sender leaves the current coefficients
// in place. Width and height are passed on as 16-bit values and must fit in them.
uint32_t CCaliDataIO::Init(int width, int height, uint32_t senderID, bool chroma) {
    const uint32_t rc = BindSender(senderID);
    if (rc) return rc;
    if (m_bOwnCoef) delete m_pCaliCoef;
    // Cleared before the allocation, so that if new throws the destructor does not delete the old
    // set a second time.
    m_pCaliCoef = nullptr;
    if (chroma)
        m_pCaliCoef = new CCNewChromaCorrectCoef();
    else
        m_pCaliCoef = new CCNewBrightCorrectCoef();
    m_pCaliCoef->AllocateCaliBuf(uint16_t(width), uint16_t(height));
    m_bChroma = chroma;
    m_bOwnCoef = true;
    return 0;
}

// The caller keeps ownership of the set and must keep it alive while it is in use here. Handing in
// the very set that Init made does not delete it; its ownership passes to the caller.
uint32_t CCaliDataIO::SetCorrectCoefPtr(uint32_t senderID, CColorCorrectCoef* set) {
    const uint32_t rc = BindSender(senderID);
    if (rc) return rc;
    if (m_bOwnCoef && m_pCaliCoef != set) delete m_pCaliCoef;
    m_pCaliCoef = set;
    m_bOwnCoef = false;
    return 0;
}

// Moves to another sender while the coefficient set and the offsets stay as they are.
uint32_t CCaliDataIO::ChangeSendCard(uint32_t senderID) {
    return BindSender(senderID);
}

uint32_t CCaliDataIO::SetScOffset(int x, int y) {
    if (x < 0 || y < 0) return kBadArgument;
    m_offsetX = x;
    m_offsetY = y;
    return 0;
}

uint32_t CCaliDataIO::ChangeScrnSize(int width, int height) {
    // Without a set there is nothing to resize.
    if (m_pCaliCoef) m_pCaliCoef->AllocateCaliBuf(uint16_t(width), uint16_t(height));
    return 0;
}

// Without a set the arguments are still checked, but nothing is stored and the result is 0.
uint32_t CCaliDataIO::SetCoef(S9FloatCoef* floats, int x, int y, int width, int height) {
    if (!floats || x < 0 || y < 0 || width < 1 || height < 1) return kBadArgument;
    if (m_pCaliCoef) m_pCaliCoef->SetParam(x, y, width, height, floats);
    m_bFcclSet = false;
    return 0;
}

// Forgets the card and module records only; the binding, the coefficient set and the item lists
// remain.
uint32_t CCaliDataIO::Unit() {
    m_rcvInfos.clear();
    m_moduleInfos.clear();
    return 0;
}

uint32_t CCaliDataIO::ClearChromaCCoefData() {
    m_ccpData.Clear();
    m_chcpData.Clear();
    return 0;
}

uint32_t CCaliDataIO::ClearCCCoefData() {
    m_ccpData.Clear();
    return 0;
}

// The upper six bits count tenths and the lower two quarter tenths. Byte 43 is 10 and 3, so (10 +
// 0.75) / 10 = 1.075; the largest byte, 255, gives 6.375.
float CCaliDataIO::GetChipCaliFloatData(uint8_t byte) {
    return (float(byte >> 2) + float(byte & 3) * 0.25f) / 10.0f;
}

// The port goes into the upper 16 bits of opParam and the card into the lower 16: port 2, card 5
// gives 0x00020005. A null watcher leaves the progress counts unchanged.
void CCaliDataIO::BeginWatch(SProgressWatcherEx2* watcher, int port, int card) {
    m_pProgressWatcher = watcher;
    if (watcher) {
        watcher->opParam = (uint32_t(port) << 16) | (uint32_t(card) & 0xFFFF);
        m_progressTotal = m_progressDone = 0;
    }
}

// Only the first pair of the lists is noted in the watcher. With an empty list the watcher is
// taken, but its opParam and the counts are not reset.
void CCaliDataIO::BeginWatch(SProgressWatcherEx2* watcher, int count, const int* ports,
                             const int* cards) {
    if (count > 0 && ports && cards)
        BeginWatch(watcher, ports[0], cards[0]);
    else
        m_pProgressWatcher = watcher;
}

// Port 254 is still checked against the port count; 255 and above mean every port and are stored
// as 255. Both fields are set before the check, so they also hold a refused request.
uint32_t CCaliDataIO::SelectPortCard(int port, int card) {
    m_portIndex = port;
    m_rcvIndex = card;
    if (port > 254) {
        m_portIndex = 255;
        return kAllRequest;
    }
    if (port < 0 || port >= m_portCount) return kBadArgument;
    return 0;
}

// No match, several matches and a null record all give false. The list is emptied first, so the
// records of an earlier transfer cannot be mistaken for a result.
bool CCaliDataIO::TakeOneCard(int port, int card) {
    m_rcvInfos.clear();
    if (m_pReceiverInfo) m_pReceiverInfo->GetRcvInfosByID(m_senderID, port, card, m_rcvInfos);
    return m_rcvInfos.size() == 1 && m_rcvInfos[0];
}

// Unforced calls within 120 ms of the last notification are dropped, so it can be called from a
// tight loop: after one at 1000, a call at 1120 is ignored and one at 1121 goes through.
void CCaliDataIO::NotifyProgress(bool force) {
    const uint64_t now = m_clock();
    if (!force && now <= m_lastNotifyMs + 120) return;
    const float ratio = m_progressTotal != 0.0f ? m_progressDone / m_progressTotal : 0.0f;
    float value = ratio;
    if (m_pProgressWatcher) {
        const float begin = float(m_pProgressWatcher->rangeBegin);
        const float end = float(m_pProgressWatcher->rangeEnd);
        // The watcher's range is in percent, and the ratio is mapped into it: half done in a range
        // of 20 to 60 gives (0.5 * 40 + 20) / 100 = 0.4.
        value = (ratio * (end - begin) + begin) / 100.0f;
    }
    value = std::min(1.0f, std::max(0.0f, value));
    CDeviceManager* manager = CDeviceManager::getInstance();
    manager->SetCurrentProgressValue(enTfSaveCaliCoef, value);
    manager->SetCurrentProgressValue(enTfReadbackCaliCoef, value);
    m_lastNotifyMs = now;
}

// The save operation is asked first, and while it is unfinished its flag alone decides. The
// read-back flag counts only once the save is finished; with both finished there is nothing to
// cancel.
bool CCaliDataIO::IsNeedCancel() {
    CDeviceManager* manager = CDeviceManager::getInstance();
    if (!manager->GetCurrentProgressbFinish(enTfSaveCaliCoef))
        return manager->GetCurrentProgressOpbCancel(enTfSaveCaliCoef);
    if (!manager->GetCurrentProgressbFinish(enTfReadbackCaliCoef))
        return manager->GetCurrentProgressOpbCancel(enTfReadbackCaliCoef);
    return false;
}

// True only if at least one card is present and all present cards pass. An empty list, or one of
// null entries only, gives false, so no feature is reported as supported without a card to support
// it.
template <class Pred>
bool CCaliDataIO::Every(Pred pred) const {
    bool any = false;
    for (const SRcvCardInfo* c : m_rcvInfos) {
        if (!c) continue;
        if (!pred(c)) return false;
        any = true;
    }
    return any;
}

bool CCaliDataIO::IsSupportSDRAM() {
    if (m_bCheckSenderQuick && !GetSenderQuickSupportFlag()) return false;
    return GetRcvSDRAMSupportFlag();
}

bool CCaliDataIO::GetRcvSDRAMSupportFlag() {
    return Every([](const SRcvCardInfo* c) { return (c->caliCapA & 0x04) != 0; });
}

bool CCaliDataIO::IsSupport14BitCorrect() {
    return Every(Is14Bit);
}

bool CCaliDataIO::IsSupport16BitFCCLData() {
    return Every([](const SRcvCardInfo* c) { return (c->caliCapA & 0x80) != 0; });
}

// Either of the two bits is enough.
bool CCaliDataIO::IsSupport8BitCalibrationEx() {
    return Every([](const SRcvCardInfo* c) { return (c->caliCapB & 0x06) != 0; });
}

bool CCaliDataIO::IsSupportDoubleCalibration() {
    return Every([](const SRcvCardInfo* c) { return (c->caliCapB & 0x10) != 0; });
}

bool CCaliDataIO::IsAllCendrovanRcvCard() {
    return Every([](const SRcvCardInfo* c) { return TypeCode(c) == 45; });
}

bool CCaliDataIO::IsAllCendrovanPRcvCard() {
    return Every([](const SRcvCardInfo* c) { return IsTypeIn(c, {47, 48, 51, 52, 53}); });
}

bool CCaliDataIO::IsCendrovanRcvCard(uint32_t senderID, int port, int card) {
    for (const SRcvCardInfo* c : m_rcvInfos) {
        if (c && c->senderID == senderID && c->portIndex == port && c->rcvIndex == card)
            return TypeCode(c) == 45;
    }
    return false;
}

// Classes 2 and 4 pass without a look at their senders. Otherwise all processors are checked, not
// just the bound one, and a single missing record or clear 0x20 bit makes the answer false.
bool CCaliDataIO::GetSenderQuickSupportFlag() {
    if (m_processorCount < 1 || !m_pDeviceInfo) return false;
    const int cls = int(m_pDeviceInfo->GetPrcClass());
    if (cls == 2 || cls == 4) return true;
    if (!m_pProcessorSInfo) return false;
    for (uint32_t i = 0; i < m_processorCount; ++i) {
        const SSenderCardInfo* s = m_pProcessorSInfo->GetSenderSInfoByIndex(int(i));
        if (!s || !(s->featureFlags & 0x20)) return false;
    }
    return true;
}

void CCaliDataIO::GetMaxSupport8BitCoefDataLen(int& first, int& second) {
    first = 0xC0000;
    second = 0xC0000;
}

void CCaliDataIO::GetMaxSupport14BitCoefDataLen(int& first, int& second) {
    first = 0x100000;
    second = 0xC0000;
    // A group's larger sizes need all cards to be of that group; a list mixing types 47 and 53
    // matches neither and keeps the defaults.
    if (Every([](const SRcvCardInfo* c) { return IsTypeIn(c, {47, 48, 51, 52}); })) {
        first = 0x200000;
        second = 0x180000;
    } else if (Every([](const SRcvCardInfo* c) { return IsTypeIn(c, {53, 55}); })) {
        first = 0x200000;
        second = 0x200000;
    }
}

void CCaliDataIO::GetSupportCalibrationLen(int& first, int& second) {
    first = 0xC0000;
    second = 0xC0000;
    bool any = false;
    bool allSized = true;
    bool all14 = true;
    int unit = 0;
    for (const SRcvCardInfo* c : m_rcvInfos) {
        if (!c) continue;
        any = true;
        // Builds a four-bit size code: bits 1 and 2 of caliCapB become its low half, bits 1 and 2
        // of caliMemSize its high half. With caliCapB 0x06 and caliMemSize 0 the code is 3 and the
        // unit 4 * 0x10000 = 0x40000.
        const int s = ((c->caliCapB >> 1) & 3) | ((c->caliMemSize << 1) & 0x0C);
        if (s == 0) allSized = false;
        if (!Is14Bit(c)) all14 = false;
        const int u = (s + 1) * 0x10000;
        // The smallest unit wins, since one length has to suit all the cards.
        if (s > 0 && (unit == 0 || u < unit)) unit = u;
    }
    if (!any) return;
    if (allSized) {
        // A unit of 0x40000 gives 0x200000 when all cards are 14-bit, else 0x100000.
        first = second = unit * (all14 ? 8 : 4);
        return;
    }
    // Reached when some card has size code 0: a list that is not entirely 14-bit keeps 0xC0000 for
    // both areas.
    if (!all14) return;
    // Null entries count here: a list with a gap never gets the larger sizes.
    auto everyEntry = [this](std::initializer_list<int32_t> types) {
        for (const SRcvCardInfo* c : m_rcvInfos)
            if (!c || !IsTypeIn(c, types)) return false;
        return true;
    };
    first = 0x100000;
    second = 0xC0000;
    if (everyEntry({47, 48, 51, 52})) {
        first = 0x200000;
        second = 0x180000;
    } else if (everyEntry({53, 55})) {
        first = 0x200000;
        second = 0x200000;
    }
}

// Both lists receive the item pointers of m_ccpData, not copies, in their existing order. An item
// whose card record is not found goes into neither list, so the two sizes need not add up to the
// item count.
void CCaliDataIO::InitChromaSeperationArray(std::vector<SCCCoefDataItem*>& older,
                                            std::vector<SCCCoefDataItem*>& newer) {
    older.clear();
    newer.clear();
    for (int i = 0; i < m_ccpData.GetCount(); ++i) {
        SCCCoefDataItem* item = m_ccpData.GetItem(i);
        if (!item || !m_pReceiverInfo) continue;
        SRcvCardInfo* card =
            m_pReceiverInfo->GetRcvInfoByID(m_senderID, item->m_port, item->m_rcvIndex);
        if (!card) continue;
        if (card->caliCapB & 0x80)
            newer.push_back(item);
        else
            older.push_back(item);
    }
}

namespace {

// A float gain in word form; values beyond the word are held at its ends
// rather than wrapped round.
uint16_t WordOf(float f) {
    // The limits are tested before the cast because converting an out-of-range float to an integer
    // is undefined. The fraction is cut off: 0.5 gives 32767.
    const float w = f * 65535.0f;
    return w <= 0.0f ? 0 : w >= 65535.0f ? 0xFFFF : uint16_t(w);
}

}  // namespace

// Right and bottom are exclusive, and the region lands at the set's origin: with left 10 and right
// 14, grid columns 10 to 13 become set columns 0 to 3. A region wider or higher than the set is
// cut to it, and one with right not beyond left copies nothing and returns 0.
uint32_t CCaliDataIO::SetCoef2(CCaliCoefBuf<S9FloatCoef>* grid, int left, int top, int right,
                               int bottom) {
    if (!grid || left < 0 || top < 0 || right < 1 || bottom < 1) return kBadArgument;
    if (!m_pCaliCoef) return 0x80004003;
    const int w = std::min(right - left, int(m_pCaliCoef->GetWidth()));
    const int h = std::min(bottom - top, int(m_pCaliCoef->GetHeight()));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Only points the grid holds.
            if (!grid->NotEmpty() || left + i >= grid->GetCoefWidth() ||
                top + j >= grid->GetCoefHeight())
                continue;
            // Points skipped by the test above keep the value the set already had.
            const S9FloatCoef& f = *grid->Record(left + i, top + j);
            if (m_bChroma) {
                S9WordCoef c;
                for (int e = 0; e < 9; ++e) c.coef[e] = WordOf(f.coef[e]);
                m_pCaliCoef->SetParam(i, j, 1, 1, &c);
            } else {
                // Elements 0, 4 and 8 are the diagonal of the 3 x 3 record; a brightness set takes
                // no others.
                S3WordCoef c{{WordOf(f.coef[0]), WordOf(f.coef[4]), WordOf(f.coef[8])}};
                m_pCaliCoef->SetParam(i, j, 1, 1, &c);
            }
        }
    m_bFcclSet = false;
    return 0;
}
