/*
 * Keeps a set of made-up receiving cards in memory, so that callers can read and change card data
 * in demo mode. SetToDefault empties everything, lays out cards for the project's demo sender type
 * and then builds seam and gamut data for them. Cards, seams, gamut and calibration coefficients
 * sit in separate maps under one packed key, and deleting a card must clear its key from all of
 * them. Insert and the delete functions also keep m_portCounts in step with the card map. Readers
 * go either straight to a position or through MatchRightRcvInfoBefore, which also tries backup
 * positions.
 */
#include "DemoReceiverData.h"

#include <algorithm>

#include <cstring>

#include "ColorBrightLogic.h"
#include "DevlogicGlobal.h"
#include "HwReceiverParamDefine.h"
#include "Monitor/MonitorDetectData.h"
#include "Port.h"
#include "SenderLogic.h"
#include "ProjectData.h"
#include "ReceiverData.h"
#include "ResultCode.h"
#include "Sender.h"
#include "SendCardTypeDefine.h"

// Both templates are filled here, so AddReceiverInfo can copy one even before Init has run.
CDemoReceiverData::CDemoReceiverData() {
    SetCendrovanRcvInfo();
    SetHollivantRcvInfo();
}

// Sender in the upper 32 bits, then 16 bits of port and 16 of card: sender 1, port 2, card 3 gives
// 0x0000000100020003. The cards of one port are therefore neighbours in key order, which the range
// walk in SetBlendlineColorBright relies on. Higher bits of port and card are cut off, so a port
// of 0x10001 would share its keys with port 1.
uint64_t CDemoReceiverData::Key(int senderIndex, int port, int rcv) {
    return uint64_t(uint32_t(senderIndex)) << 32 | uint64_t(port & 0xFFFF) << 16 |
           uint64_t(rcv & 0xFFFF);
}

namespace {

void SetTemplate(SRcvCardInfo& r, uint32_t type, uint32_t major, uint32_t minor) {
    // Starting from a fresh record leaves the position and area at their defaults; BuildLayout and
    // AddReceiverInfo fill them in on their own copies.
    r = SRcvCardInfo();
    r.cardType = type;
    r.verMajor = major;
    r.verMinor = minor;
    r.calibrateType = 119;  // calibration on
    r.temperature = 42.8f;
    r.humidity = 85.0f;
    r.runningTime = 8536642;
    r.totalRunTime = 3435973836u;
    r.voltage1 = r.voltage2 = r.voltage3 = 204.8f;
    r.voltage4 = 84.5f;
    r.packetCount = 146;
    r.errorCount = 0;
    r.bCableOK = true;
    r.powerFlags = 1;
    r.featureFlags = 0x77;  // soft edge and colour gamut supported
}

}  // namespace

void CDemoReceiverData::SetCendrovanRcvInfo() {
    SetTemplate(m_cendrovan, 45, 1, 55);
}

void CDemoReceiverData::SetHollivantRcvInfo() {
    SetTemplate(m_hollivant, 84, 3, 5);
}

void CDemoReceiverData::Init() {
    SetToDefault();
}

// Deletes every card first, including those added by hand. A missing project or a sender type
// without a case leaves the demo with no cards.
void CDemoReceiverData::SetToDefault() {
    DeleteAllRcvInfo();
    if (g_pProjectData) {
        switch (uint32_t(g_pProjectData->GetDemoSenderType())) {
            case SEND_CARD_TYPE_GestrinEx:
                SetToGestrinRcvInfo();
                break;
            case SEND_CARD_TYPE_VerrandelPRO:
                SetToVerrandelPRORcvInfo();
                break;
            case SEND_CARD_TYPE_Rostavel:
                SetToRostavelRcvInfo();
                break;
            case SEND_CARD_TYPE_Verrandel:
                SetToVerrandelRcvInfo();
                break;
            case SEND_CARD_TYPE_OskarelPRO:
                SetToOskarelPRORcvInfo();
                break;
            case 0x20002:
                SetToYarrowinRcvInfo();
                break;
            default:
                break;
        }
    }
    // Has to follow the layout, because it makes data only for cards that are already in the map.
    SetBlendlineColorBright();
}

void CDemoReceiverData::Insert(const SRcvCardInfo& card) {
    const uint64_t key = Key(int(card.senderID), card.portIndex, card.rcvIndex);
    // The index operator creates an empty slot for a new key, and only then does the port's count
    // rise; inserting the same position twice still counts one card. The second insert replaces
    // the whole record, so pointers to the old one end there.
    std::unique_ptr<SRcvCardRecord>& slot = m_rcvCardInfos[key];
    if (!slot) ++m_portCounts[PortKey(key)];
    slot = std::make_unique<SRcvCardRecord>(card);
}

// Eight cards run left to right in the top row and back in the second.
void CDemoReceiverData::BuildLayout(const SRcvCardInfo& tpl, int cards, bool eight, int width,
                                    int height) {
    // The layout covers sender 0 only, with the same cards on each of its ports. Without the
    // sender logic there are no ports and so no cards.
    const int ports = g_pSenderLogic ? g_pSenderLogic->GetPortCount(0) : 0;
    for (int i = 0; i < ports; ++i)
        for (int j = 0; j < cards; ++j) {
            SRcvCardInfo card = tpl;
            card.senderID = 0;
            card.portIndex = i;
            card.rcvIndex = j;
            if (eight) {
                // The second row runs backwards, so the chain goes on directly below where the
                // first row ended. With 240 by 270 cards, card 3 is at (720, 0), card 4 at (720,
                // 270) and card 7 at (0, 270).
                const int r = j / 4;
                const int c = r == 0 ? j % 4 : 3 - j % 4;
                card.areaLeft = width * c;
                card.areaTop = height * r;
            } else {
                // Other layouts stack the cards in one column: with a height of 216, card 4 starts
                // at 864.
                card.areaLeft = 0;
                card.areaTop = height * j;
            }
            card.areaWidth = width;
            card.areaHeight = height;
            // Each card reads one degree and one per cent more than the one before it, so
            // neighbours on a port show different values.
            card.temperature += float(j);
            card.humidity += float(j);
            Insert(card);
        }
}

void CDemoReceiverData::SetToGestrinRcvInfo() {
    BuildLayout(m_cendrovan, 5, false, 320, 216);
}
void CDemoReceiverData::SetToVerrandelPRORcvInfo() {
    BuildLayout(m_cendrovan, 5, false, 384, 216);
}
void CDemoReceiverData::SetToRostavelRcvInfo() {
    BuildLayout(m_cendrovan, 8, true, 240, 270);
}
void CDemoReceiverData::SetToVerrandelRcvInfo() {
    BuildLayout(m_cendrovan, 8, true, 240, 270);
}
void CDemoReceiverData::SetToOskarelPRORcvInfo() {
    BuildLayout(m_cendrovan, 8, true, 240, 270);
}
void CDemoReceiverData::SetToYarrowinRcvInfo() {
    BuildLayout(m_hollivant, 8, true, 512, 540);
}

// Builds seam and gamut data anew for the cards of sender 0. Earlier seam corrections and gamut
// changes on those cards are lost, and the gamut records of all senders are dropped.
void CDemoReceiverData::SetBlendlineColorBright() {
    m_gamut.clear();
    const int ports = g_pSenderLogic ? g_pSenderLogic->GetPortCount(0) : 0;
    for (int i = 0; i < ports; ++i) {
        // The cards numbered 0 up to the port's count, walked in key order.
        const int n = GetRcvCount(0, i);
        for (auto it = m_rcvCardInfos.lower_bound(Key(0, i, 0));
             it != m_rcvCardInfos.end() && it->first < Key(0, i, n); ++it) {
            const SRcvCardInfo* card = it->second.get();
            // Negative sizes are raised to 0 before the cast, as they would otherwise turn into
            // huge unsigned numbers. A card without area gets an empty buffer, which the seam
            // functions treat as no buffer.
            const size_t size =
                size_t(std::max(0, card->areaWidth)) * size_t(std::max(0, card->areaHeight));
            // One byte per pixel, row after row: a 320 by 216 card takes 69120 bytes.
            m_seams[it->first].assign(size, 128);
            // Luminance, x and y of red, green and blue as a demo card measured
            // them; the adjustment on with the identity.
            static const float kOriginal[9] = {244.0f, 0.687f, 0.3128f, 584.0f, 0.188f,
                                               0.711f, 55.0f,  0.137f,  0.051f};
            SDemoGamut g;
            g.hasOriginal = true;
            std::memcpy(g.original, kOriginal, sizeof g.original);
            g.enabled = 1;
            m_gamut[it->first] = g;
        }
    }
}

// Appends a card to the end of the port: the present count becomes its index, so the first card of
// an empty port is 0. The new card has no seam or gamut data until SetBlendlineColorBright runs
// again, and that covers sender 0 only.
void CDemoReceiverData::AddReceiverInfo(int senderIndex, int port, const QRect& rect) {
    const int n = GetRcvCount(senderIndex, port);
    const bool processor =
        g_pSenderLogic && g_pSenderLogic->GetSenderTypeValue(senderIndex) == 0x20002u;
    SRcvCardInfo card = processor ? m_hollivant : m_cendrovan;
    card.senderID = uint32_t(senderIndex);
    card.portIndex = port;
    card.rcvIndex = n;
    card.areaLeft = rect.left();
    card.areaTop = rect.top();
    // The right and bottom of a QRect are inclusive, so left 0 and right 319 make a width of 320.
    card.areaWidth = rect.right() - rect.left() + 1;
    card.areaHeight = rect.bottom() - rect.top() + 1;
    card.temperature += float(n);
    Insert(card);
}

// Removes whole ports, never a single card; -1 stands for all senders or all ports. Since a port
// is emptied completely, the next card added to it starts again at index 0.
void CDemoReceiverData::DeleteReceiverInfo(int senderIndex, int port) {
    // The port is cut to 16 bits just as Key does it, so the comparison sees the same value that
    // was stored.
    auto gone = [&](uint64_t key) {
        return (senderIndex == -1 || uint32_t(key >> 32) == uint32_t(senderIndex)) &&
               (port == -1 || int((key >> 16) & 0xFFFF) == (port & 0xFFFF));
    };
    for (auto it = m_rcvCardInfos.begin(); it != m_rcvCardInfos.end();) {
        if (!gone(it->first)) {
            ++it;
            continue;
        }
        // A port's entry goes with its last card; GetRcvCount reads a missing entry as 0.
        const auto count = m_portCounts.find(PortKey(it->first));
        if (count != m_portCounts.end() && --count->second <= 0) m_portCounts.erase(count);
        it = m_rcvCardInfos.erase(it);
    }
    for (auto it = m_seams.begin(); it != m_seams.end();)
        it = gone(it->first) ? m_seams.erase(it) : std::next(it);
    // A card added later under the same key starts without the old values.
    for (auto it = m_gamut.begin(); it != m_gamut.end();)
        it = gone(it->first) ? m_gamut.erase(it) : std::next(it);
    for (auto it = m_brightCoef.begin(); it != m_brightCoef.end();)
        it = gone(it->first) ? m_brightCoef.erase(it) : std::next(it);
    for (auto it = m_chromaCoef.begin(); it != m_chromaCoef.end();)
        it = gone(it->first) ? m_chromaCoef.erase(it) : std::next(it);
}

// Clears all six maps together, so no count or side data outlives its card. The two card templates
// stay.
void CDemoReceiverData::DeleteAllRcvInfo() {
    m_rcvCardInfos.clear();
    m_portCounts.clear();
    m_seams.clear();
    m_gamut.clear();
    m_brightCoef.clear();
    m_chromaCoef.clear();
}

// Coefficients for a position without a card are dropped silently, so the maps hold none that
// belong to no card. The area is stored with the points, because the getters compare it; a second
// call for the same card replaces both.
void CDemoReceiverData::SetCaliCoef(int senderIndex, int port, int rcv, const QSize& area,
                                    std::vector<S3WordCoef> points) {
    if (!IsRcvExist(senderIndex, port, rcv)) return;
    m_brightCoef[Key(senderIndex, port, rcv)] = {area, std::move(points)};
}

void CDemoReceiverData::SetCaliCoef(int senderIndex, int port, int rcv, const QSize& area,
                                    std::vector<S9WordCoef> points) {
    if (!IsRcvExist(senderIndex, port, rcv)) return;
    m_chromaCoef[Key(senderIndex, port, rcv)] = {area, std::move(points)};
}

// Answers only for exactly the area the points were stored with: points saved for 320 by 216 are
// not returned for 240 by 270. The pointer leads into the map and ends when the card is deleted or
// its coefficients are replaced.
const std::vector<S3WordCoef>* CDemoReceiverData::GetBrightCaliCoef(int senderIndex, int port,
                                                                    int rcv,
                                                                    const QSize& area) const {
    const auto it = m_brightCoef.find(Key(senderIndex, port, rcv));
    return it == m_brightCoef.end() || it->second.area != area ? nullptr : &it->second.points;
}

const std::vector<S9WordCoef>* CDemoReceiverData::GetChromaCaliCoef(int senderIndex, int port,
                                                                    int rcv,
                                                                    const QSize& area) const {
    const auto it = m_chromaCoef.find(Key(senderIndex, port, rcv));
    return it == m_chromaCoef.end() || it->second.area != area ? nullptr : &it->second.points;
}

// One named port is a single lookup. With -1 for the sender or the port the per-port counts are
// added up, so four ports of five cards give 20 for (0, -1).
int CDemoReceiverData::GetRcvCount(int senderIndex, int port) const {
    if (senderIndex != -1 && port != -1) {
        // Keys keep 16 bits of the port: other ports never count here.
        if (port < 0 || port > 0xFFFF) return 0;
        const auto it = m_portCounts.find(PortKey(Key(senderIndex, port, 0)));
        return it == m_portCounts.end() ? 0 : it->second;
    }
    int n = 0;
    for (const auto& e : m_portCounts) {
        const uint32_t s = uint32_t(e.first >> 32);
        const int p = int((e.first >> 16) & 0xFFFF);
        if ((senderIndex == -1 || s == uint32_t(senderIndex)) && (port == -1 || p == port))
            n += e.second;
    }
    return n;
}

// Negative numbers are refused before the key is built, because Key would turn port -1 into
// 0xFFFF. Here -1 is no wildcard. The record stays owned by the map.
const SRcvCardInfo* CDemoReceiverData::GetReceiverInfo(int senderIndex, int port, int rcv) const {
    if (senderIndex < 0 || port < 0 || rcv < 0) return nullptr;
    const auto it = m_rcvCardInfos.find(Key(senderIndex, port, rcv));
    return it == m_rcvCardInfos.end() ? nullptr : it->second.get();
}

// Counts through all cards in key order: sender, then port, then card. The number of a card can
// shift when others are added or deleted, and each call walks from the start of the map.
const SRcvCardInfo* CDemoReceiverData::GetReceiverInfo(int n) const {
    if (n < 0 || size_t(n) >= m_rcvCardInfos.size()) return nullptr;
    return std::next(m_rcvCardInfos.begin(), n)->second.get();
}

bool CDemoReceiverData::IsRcvExist(int senderIndex, int port, int rcv) const {
    return GetReceiverInfo(senderIndex, port, rcv) != nullptr;
}

QRect CDemoReceiverData::GetRcvControlArea(int senderIndex, int port, int rcv) const {
    const SRcvCardInfo* r = GetReceiverInfo(senderIndex, port, rcv);
    return r ? QRect(r->areaLeft, r->areaTop, r->areaWidth, r->areaHeight) : QRect();
}

// Gives direct write access to the stored bytes, one row of areaWidth after another. The pointer
// must not be kept over a delete or a rebuild of the seam data.
uint8_t* CDemoReceiverData::GetAdvBlendlineData(int senderIndex, int port, int rcv) {
    if (senderIndex < 0 || port < 0 || rcv < 0) return nullptr;
    const auto it = m_seams.find(Key(senderIndex, port, rcv));
    return it == m_seams.end() || it->second.empty() ? nullptr : it->second.data();
}

namespace {

// The rectangle must lie inside the buffer: never a byte beyond it.
bool InBuffer(const QRect& rect, int width, size_t size) {
    // The callers have already dealt with empty rectangles, so right and bottom are not below left
    // and top, and these tests keep them from being negative too. For width 320 and bottom 215 the
    // buffer needs 216 * 320 = 69120 bytes.
    if (rect.left() < 0 || rect.top() < 0 || rect.right() >= width) return false;
    return size_t(rect.bottom() + 1) * size_t(width) <= size;
}

}  // namespace

uint32_t CDemoReceiverData::ReadSeamCorrectFromRcv(int senderIndex, int port, int rcv,
                                                   const QRect& rect, uint8_t* out) const {
    const SRcvCardInfo* card = GetReceiverInfo(senderIndex, port, rcv);
    const auto it = m_seams.find(Key(senderIndex, port, rcv));
    if (!card || it == m_seams.end() || it->second.empty()) return RC_GENERAL_FAILURE;
    // An empty rectangle succeeds before the output pointer is looked at, so that pointer may be
    // null here.
    if (rect.right() < rect.left() || rect.bottom() < rect.top()) return RC_OK;
    if (!out || !InBuffer(rect, card->areaWidth, it->second.size())) return RC_BAD_ARGUMENT;
    const int w = rect.right() - rect.left() + 1;
    // The output is packed with w bytes per row, while the stored rows are areaWidth apart. For
    // left 10 and top 2 on a 320 wide card the first byte read is 2 * 320 + 10 = 650.
    for (int y = rect.top(); y <= rect.bottom(); ++y, out += w)
        std::copy_n(&it->second[size_t(y) * size_t(card->areaWidth) + size_t(rect.left())], w, out);
    return RC_OK;
}

// Mirrors ReadSeamCorrectFromRcv with the same checks in the same order, all of them before the
// first byte is written, so a failure leaves the stored correction as it was.
uint32_t CDemoReceiverData::SetSeamCorrectToRcv(int senderIndex, int port, int rcv,
                                                const QRect& rect, const uint8_t* in) {
    const SRcvCardInfo* card = GetReceiverInfo(senderIndex, port, rcv);
    const auto it = m_seams.find(Key(senderIndex, port, rcv));
    if (!card || it == m_seams.end() || it->second.empty()) return RC_GENERAL_FAILURE;
    if (rect.right() < rect.left() || rect.bottom() < rect.top()) return RC_OK;
    if (!in || !InBuffer(rect, card->areaWidth, it->second.size())) return RC_BAD_ARGUMENT;
    const int w = rect.right() - rect.left() + 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y, in += w)
        std::copy_n(in, w, &it->second[size_t(y) * size_t(card->areaWidth) + size_t(rect.left())]);
    return RC_OK;
}

// Finds the position under which a card is really stored, trying the asked position first and
// backup positions after it. The outputs are written only on success, so callers may leave them
// unset but must check the result before reading them.
bool CDemoReceiverData::MatchRightRcvInfoBefore(int senderIndex, int port, int rcv, int& outSender,
                                                int& outPort, int& outRcv) const {
    auto at = [&](int s, int p, int r) {
        if (!IsRcvExist(s, p, r)) return false;
        outSender = s;
        outPort = p;
        outRcv = r;
        return true;
    };
    if (at(senderIndex, port, rcv)) return true;
    int s = senderIndex, p = port, r = rcv;
    int otherSender = 0, otherPort = 0;
    bool destination = false;
    // Stays 0 when the project, sender or port is missing. The mirrored index below is then
    // negative for any card from 0 up, and the lookup refuses it.
    const int cabinets = [&] {
        const CSender* sender = g_pProjectData ? g_pProjectData->GetSender(senderIndex) : nullptr;
        const CPort* q = sender ? sender->GetPort(port) : nullptr;
        return q ? q->m_portProject.GetTileSet()->GetCount() : 0;
    }();
    // Taken when the project pairs this port with another and this one is not the destination. The
    // loop is entered from the other end there, so card 1 of 5 is looked up as card 3.
    if (g_pProjectData &&
        g_pProjectData->MatchSrcBackup(senderIndex, port, otherSender, otherPort, destination) &&
        !destination) {
        s = otherSender;
        p = otherPort;
        r = cabinets - 1 - rcv;
    }
    // Without a pairing the first try repeats the one above, and the second looks for the same
    // card 20 ports higher, such as port 23 for port 3.
    if (at(s, p, r) || at(s, p + 20, r)) return true;
    const int type = g_pProjectData ? g_pProjectData->GetDemoSenderType() : 0;
    if (type != SEND_CARD_TYPE_Corvellin && type != SEND_CARD_TYPE_VerrandelPRO) return false;
    // Ports 0 to 9 ask about fibre 1 and ports 10 to 19 about fibre 3. When that fibre is
    // connected, the last try is left out; without the sender logic it is made.
    if (port >= 0 && port < 20 && g_pSenderLogic &&
        g_pSenderLogic->IsOpticalFiberConnectted(senderIndex, port < 10 ? 1 : 3))
        return false;
    // Last try on the same sender, 20 ports up and counted from the far end: port 3, card 1 of 5
    // becomes port 23, card 3.
    return at(senderIndex, port + 20, cabinets - 1 - rcv);
}

// The text is written only when a card is found and otherwise keeps what the caller had in it.
bool CDemoReceiverData::IsRcvCableOK(int senderIndex, int port, int rcv, QString& text) const {
    int s, p, r;
    if (!MatchRightRcvInfoBefore(senderIndex, port, rcv, s, p, r)) return false;
    const SRcvCardInfo* card = GetReceiverInfo(s, p, r);
    if (!card) return false;
    const double rate = RcvCableErrorRate(card->errorCount, card->packetCount);
    text = QStringLiteral("(%1/1000,000)").arg(rate, 0, 'f', 2);
    // Up to 20 errors pass whatever the rate, so a few errors among few packets do not count as a
    // bad cable.
    return rate <= 1.0 || card->errorCount <= 20;
}

bool CDemoReceiverData::IsRcvTemperatureValid(int senderIndex, int port, int rcv) const {
    int s, p, r;
    if (!MatchRightRcvInfoBefore(senderIndex, port, rcv, s, p, r)) return false;
    const SRcvCardInfo* card = GetReceiverInfo(s, p, r);
    return card && !card->bTemperatureInvalid;
}

float CDemoReceiverData::GetRcvTemperature(int senderIndex, int port, int rcv) const {
    int s, p, r;
    if (!MatchRightRcvInfoBefore(senderIndex, port, rcv, s, p, r)) return 0.0f;
    // The resolved position holds a card, so the second search inside this call ends at its first
    // try. A result of 0.0 can mean no card, no valid value or a real zero; IsRcvTemperatureValid
    // tells the first two from the last.
    if (!IsRcvTemperatureValid(s, p, r)) return 0.0f;
    const SRcvCardInfo* card = GetReceiverInfo(s, p, r);
    return card ? card->temperature : 0.0f;
}

uint32_t CDemoReceiverData::GetRunningTime(int senderIndex, int port, int rcv) const {
    int s, p, r;
    if (!MatchRightRcvInfoBefore(senderIndex, port, rcv, s, p, r)) return 0;
    const SRcvCardInfo* card = GetReceiverInfo(s, p, r);
    return card ? card->runningTime : 0;
}

// Looks at the exact position only, without trying backups; -1 means there is no card.
int CDemoReceiverData::GetCalibrateType(int senderIndex, int port, int rcv) const {
    const SRcvCardInfo* card = GetReceiverInfo(senderIndex, port, rcv);
    return card ? int(card->calibrateType) : -1;
}

// Gamut data exists only where the soft-edge and colour data were built for
// the cards; a card added since has none until they are built again.
CDemoReceiverData::SDemoGamut* CDemoReceiverData::Gamut(int senderIndex, int port, int rcv) {
    const auto it = m_gamut.find(Key(senderIndex, port, rcv));
    return it == m_gamut.end() ? nullptr : &it->second;
}

uint32_t CDemoReceiverData::ColourGamutGetOriginal(SColourGamutOriginal& record) const {
    uint32_t id = 0;
    uint16_t rcv = 0;
    // The record's head carries the position: bytes 0 to 3 the sender, byte 4 the port, bytes 6
    // and 7 the card. Copying with memcpy avoids reading a number from an address that may not be
    // aligned for it.
    std::memcpy(&id, record.head, 4);
    std::memcpy(&rcv, record.head + 6, 2);
    const auto it = m_gamut.find(Key(int(id), record.head[4], rcv));
    if (it == m_gamut.end() || !it->second.hasOriginal) return RC_GENERAL_FAILURE;
    std::memcpy(record.values, it->second.original, sizeof it->second.original);
    return RC_OK;
}

uint32_t CDemoReceiverData::ColourGamutSetOriginal(const SColourGamutOriginal& record) {
    uint32_t id = 0;
    uint16_t rcv = 0;
    std::memcpy(&id, record.head, 4);
    std::memcpy(&rcv, record.head + 6, 2);
    SDemoGamut* g = Gamut(int(id), record.head[4], rcv);
    if (g == nullptr) return RC_GENERAL_FAILURE;
    // A gamut record without original values is not given any here; it answers with a code
    // different from that of a missing record.
    if (!g->hasOriginal) return 0xE083101Eu;
    std::memcpy(g->original, record.values, sizeof g->original);
    return RC_OK;
}

uint32_t CDemoReceiverData::ColourGamutGetCoefAndEnable(int senderIndex, int port, int rcv,
                                                        SColourGamutCoef& out) const {
    const auto it = m_gamut.find(Key(senderIndex, port, rcv));
    if (it == m_gamut.end()) return RC_GENERAL_FAILURE;
    out.enabled = it->second.enabled;
    std::copy(it->second.coef, it->second.coef + 9, out.coef);
    return RC_OK;
}

// Switches one card, or with -1 all cards of a port or of the sender. The sender itself has no
// wildcard and is compared as it is.
uint32_t CDemoReceiverData::ColourGamutSetEnable(int senderIndex, int port, int rcv, bool on) {
    // Nothing to switch is no failure: the cards without gamut data keep none.
    for (auto& entry : m_gamut) {
        const uint64_t key = entry.first;
        if (uint32_t(key >> 32) != uint32_t(senderIndex) ||
            (port != -1 && int((key >> 16) & 0xFFFF) != (port & 0xFFFF)) ||
            (rcv != -1 && int(key & 0xFFFF) != (rcv & 0xFFFF)))
            continue;
        entry.second.enabled = on ? 1 : 0;
        // With port and card both named only one key can match, so the walk can stop.
        if (port != -1 && rcv != -1) break;
    }
    return RC_OK;
}

// Replaces the nine coefficients but leaves the enable flag alone; ColourGamutSetEnable changes
// that.
uint32_t CDemoReceiverData::ColourGamutSetCoef(int senderIndex, int port, int rcv,
                                               const SEepromColorGamutCoefEx& coef) {
    SDemoGamut* g = Gamut(senderIndex, port, rcv);
    if (g == nullptr) return RC_GENERAL_FAILURE;
    std::copy(coef.coef, coef.coef + 9, g->coef);
    return RC_OK;
}

// Calls f for each card that fits, with -1 as a wildcard in any of the three places, and for none
// when nothing fits. f gets the stored record and may change it, but it must not delete cards, as
// the walk is still standing on one.
template <class F>
void CDemoReceiverData::EachCard(int senderIndex, int port, int rcv, F f) {
    for (auto& entry : m_rcvCardInfos) {
        SRcvCardRecord& c = *entry.second;
        if ((senderIndex == -1 || int(c.senderID) == senderIndex) &&
            (port == -1 || c.portIndex == port) && (rcv == -1 || c.rcvIndex == rcv))
            f(c);
    }
}

void CDemoReceiverData::SetCalibrateType(int senderIndex, int port, int rcv, uint32_t type) {
    EachCard(senderIndex, port, rcv, [type](SRcvCardRecord& c) { c.calibrateType = type; });
}

void CDemoReceiverData::SetLightOff(int senderIndex, int port, int rcv, bool off) {
    EachCard(senderIndex, port, rcv, [off](SRcvCardRecord& c) {
        // Only bit 0 changes and the other flags stay: 0x06 becomes 0x07 with off set, and 0x06
        // again without it.
        c.lightFlags = uint8_t((c.lightFlags & ~1u) | (off ? 1u : 0u));
    });
}

// Flips bit 0 of the flags alone; the correction bytes in m_seams stay, so switching off and on
// again loses nothing.
void CDemoReceiverData::SetSeamEnable(int senderIndex, int port, int rcv, bool on) {
    EachCard(senderIndex, port, rcv, [on](SRcvCardRecord& c) {
        c.seamEnableFlags = uint8_t((c.seamEnableFlags & ~1u) | (on ? 1u : 0u));
    });
}

// Returns how many cards took the image; 0 tells the caller that no card matched.
int CDemoReceiverData::SetBasicParams(int senderIndex, int port, int rcv, const QByteArray& image) {
    int n = 0;
    EachCard(senderIndex, port, rcv, [&](SRcvCardRecord& c) {
        c.basicParams = image;
        ++n;
    });
    return n;
}

// The same lookup as GetReceiverInfo, but typed as the full stored record for callers that need
// more than the card info.
const SRcvCardRecord* CDemoReceiverData::GetCardRecord(int senderIndex, int port, int rcv) const {
    if (senderIndex < 0 || port < 0 || rcv < 0) return nullptr;
    const auto it = m_rcvCardInfos.find(Key(senderIndex, port, rcv));
    return it == m_rcvCardInfos.end() ? nullptr : it->second.get();
}

// Every demo card counts as able, and the feature flags are not asked. A card added later can thus
// pass here and still have no gamut record.
bool CDemoReceiverData::IsRcvSupportGamut(int senderIndex, int port, int rcv) const {
    return IsRcvExist(senderIndex, port, rcv);
}

bool CDemoReceiverData::IsSupportBlendline(int senderIndex, int port, int rcv) const {
    return IsRcvExist(senderIndex, port, rcv);
}

// The number n counts as in GetReceiverInfo(int), in key order over all cards. When it is out of
// range the record is left untouched.
void CDemoReceiverData::CopyDataToMonitor(int n, SDetectReceiverData& record,
                                          bool basicOnly) const {
    const SRcvCardInfo* card = GetReceiverInfo(n);
    if (!card) return;
    record.senderID = card->senderID;
    record.portIndex = card->portIndex;
    record.connectionIndex = card->rcvIndex;
    record.bTemperatureValid = !card->bTemperatureInvalid;
    record.temperature = card->temperature;
    const double rate = RcvCableErrorRate(card->errorCount, card->packetCount);
    // Worked out from the counters, not copied from the card's own bCableOK. Only the rate
    // decides, without the allowance for up to 20 errors in IsRcvCableOK.
    record.bCableOK = rate <= 1.0;
    record.runningTime = card->runningTime;
    record.totalRunTime = card->totalRunTime;
    // In the basic form the fields below keep whatever the caller's record held before.
    if (basicOnly) return;
    record.bHumidityValid = !card->bHumidityInvalid;
    record.humidity = card->humidity;
    record.bHasHarrowel = false;  // no monitoring board on a demo card
    std::copy(std::begin(card->cableDetection), std::end(card->cableDetection),
              record.cableDetection);
    record.bHasSmog = card->bHasSmog;
    record.bFan1Enable = card->bFan1Enable;
    record.fan1RSpeed = card->fan1Speed;
    record.bFan2Enable = card->bFan2Enable;
    record.fan2RSpeed = card->fan2Speed;
    record.bCabinetDoorOpen = (card->cabinetDoor & 1) != 0;
    // A set bit means the supply is good, so it is inverted for the error flag: powerFlags of 0x0C
    // reports no error, and 0x04 reports one for supply 2 only.
    record.bPower1Error = !((card->powerFlags >> 2) & 1);
    record.bPower2Error = !((card->powerFlags >> 3) & 1);
    record.voltage1Value = card->voltage1;
    record.voltage2Value = card->voltage2;
}
