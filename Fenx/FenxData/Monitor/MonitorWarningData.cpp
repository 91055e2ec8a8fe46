/*
 * Collects the warnings of a monitoring run in five maps, for senders, inputs, fibre links, ports
 * and cards, each keyed first by sender ID. The setters fill them and the queries read them
 * without changing anything. Some queries go by the mere presence of an entry, others test flag
 * bits against a mask. Port entries are packed 64-bit records that GetLoopbackErrorInfo unpacks,
 * using the runtime data to turn sender indices into IDs.
 */
#include "MonitorWarningData.h"

#include "FenxData.h"
#include "RuntimeData.h"

#include <iterator>

namespace {

// Whether a port key lies behind fibre link f with n ports per link;
// computed wide so that large arguments cannot overflow.
bool PortOnFiber(uint32_t port, int fiberIndex, int portsPerFiber) {
    // Link 1 with 4 ports covers ports 4 to 7. With 0 ports per link the range is empty, and a
    // negative link index gives a range below zero; neither matches a port.
    const int64_t first = static_cast<int64_t>(fiberIndex) * portsPerFiber;
    const int64_t last = first + portsPerFiber - 1;
    // Widened from unsigned, so a huge key stays positive and is not mistaken for a negative port.
    const int64_t p = port;
    return p >= first && p <= last;
}

// The links of one sender whose flags have any bit of `mask`.
void LinksWithFlag(const MapDWORDDWORD& links, DWORD mask, QList<int>& out) {
    out.clear();
    // Links whose flags lack the mask are skipped, so the result can be empty although the sender
    // has entries.
    for (auto it = links.constBegin(); it != links.constEnd(); ++it)
        if (it.value() & mask) out.append(static_cast<int>(it.key()));
}

}  // namespace

// Assignment, SetToDefault and HasWarning each name the five maps; a further map has to be added
// to all three.
CMonitorWarningData& CMonitorWarningData::operator=(const CMonitorWarningData& other) {
    if (this == &other) return *this;
    m_senderWarnings = other.m_senderWarnings;
    m_senderSignalWarnings = other.m_senderSignalWarnings;
    m_senderFiberWarnings = other.m_senderFiberWarnings;
    m_senderPortWarnings = other.m_senderPortWarnings;
    m_senderPortRcvWarnings = other.m_senderPortRcvWarnings;
    return *this;
}

void CMonitorWarningData::SetToDefault() {
    m_senderWarnings.clear();
    m_senderSignalWarnings.clear();
    m_senderFiberWarnings.clear();
    m_senderPortWarnings.clear();
    m_senderPortRcvWarnings.clear();
}

void CMonitorWarningData::SetSenderWarning(unsigned int senderID, unsigned int flags) {
    // Replaces earlier flags instead of merging them, so a caller must combine all bits of a
    // sender first.
    m_senderWarnings.insert(senderID, flags);
}

void CMonitorWarningData::SetSenderSignalWarning(unsigned int senderID, unsigned int inputKey,
                                                 unsigned int state) {
    // The inner map is created together with its first entry. The queries that only ask whether a
    // sender is contained rely on this: a sender present here has at least one record.
    m_senderSignalWarnings[senderID].insert(inputKey, state);
}

void CMonitorWarningData::SetSenderFiberWarning(unsigned int senderID, unsigned int fiberIndex,
                                                unsigned int flags) {
    m_senderFiberWarnings[senderID].insert(fiberIndex, flags);
}

void CMonitorWarningData::SetSenderPortWarning(unsigned int senderID, unsigned int port,
                                               long long record) {
    m_senderPortWarnings[senderID].insert(port, record);
}

void CMonitorWarningData::SetSenderPortRcvWarning(unsigned int senderID, unsigned int port,
                                                  unsigned int rcvIndex, unsigned int flags) {
    m_senderPortRcvWarnings[senderID][port].insert(rcvIndex, flags);
}

bool CMonitorWarningData::HasWarning() const {
    // Goes by presence, not value: an entry stored with flags 0 also counts as a warning. Places
    // without a warning must therefore be left out rather than set to 0.
    return !m_senderWarnings.isEmpty() || !m_senderSignalWarnings.isEmpty() ||
           !m_senderFiberWarnings.isEmpty() || !m_senderPortWarnings.isEmpty() ||
           !m_senderPortRcvWarnings.isEmpty();
}

bool CMonitorWarningData::HasOnlySenderWarning(unsigned int senderID) const {
    // A sender that was not detected has no warnings of its own.
    auto it = m_senderWarnings.constFind(senderID);
    // The not-detected bit outweighs all other bits of the same entry. Signal warnings are still
    // looked up afterwards and can make the result true.
    if (it != m_senderWarnings.constEnd() && (it.value() & kSenderNotDetected) == 0) return true;
    return m_senderSignalWarnings.contains(senderID);
}

// Adds links, ports and cards to the sender's own warnings. A sender whose only entry says it was
// not detected still gives false.
bool CMonitorWarningData::HasSenderWarning(unsigned int senderID) const {
    return HasOnlySenderWarning(senderID) || m_senderFiberWarnings.contains(senderID) ||
           m_senderPortWarnings.contains(senderID) || m_senderPortRcvWarnings.contains(senderID);
}

bool CMonitorWarningData::HasSenderSignalWarning(unsigned int senderID) const {
    return m_senderSignalWarnings.contains(senderID);
}

bool CMonitorWarningData::HasSenderLoopBackupWarning(unsigned int senderID) const {
    return m_senderPortWarnings.contains(senderID);
}

bool CMonitorWarningData::PortHasWarning(unsigned int senderID, uint32_t port) const {
    // A port counts if it has a record of its own or if a card behind it has an entry; the flags
    // of the card are not examined.
    auto ports = m_senderPortWarnings.constFind(senderID);
    if (ports != m_senderPortWarnings.constEnd() && ports.value().contains(port)) return true;
    auto cards = m_senderPortRcvWarnings.constFind(senderID);
    return cards != m_senderPortRcvWarnings.constEnd() && cards.value().contains(port);
}

bool CMonitorWarningData::HasSenderFiberWarning(unsigned int senderID, int fiberIndex,
                                                int portsPerFiber) const {
    // Walk the stored ports rather than the range: the range comes from the
    // caller and may be large.
    const auto anyPortOnFiber = [&](const auto& bySender) {
        // The lambda is generic because the two maps hold different values, records in one and
        // card maps in the other, while only their port keys matter here.
        auto ports = bySender.constFind(senderID);
        if (ports == bySender.constEnd()) return false;
        for (auto it = ports.value().constBegin(); it != ports.value().constEnd(); ++it)
            if (PortOnFiber(it.key(), fiberIndex, portsPerFiber)) return true;
        return false;
    };
    return anyPortOnFiber(m_senderPortWarnings) || anyPortOnFiber(m_senderPortRcvWarnings);
}

bool CMonitorWarningData::HasSenderPortWarning(unsigned int senderID, int port) const {
    // A negative port converts to a very large key and matches only if that key was stored.
    return PortHasWarning(senderID, static_cast<uint32_t>(port));
}

bool CMonitorWarningData::HasSenderRcvWarning(unsigned int senderID, unsigned int mask) const {
    auto cards = m_senderPortRcvWarnings.constFind(senderID);
    if (cards == m_senderPortRcvWarnings.constEnd()) return false;
    // Stops at the first card with a bit of the mask. A mask of 0 matches nothing.
    for (const MapDWORDDWORD& port : cards.value())
        for (DWORD flags : port)
            if (flags & mask) return true;
    return false;
}

bool CMonitorWarningData::HasSenderFiberRcvWarning(unsigned int senderID, int fiberIndex,
                                                   int portsPerFiber, unsigned int mask) const {
    auto cards = m_senderPortRcvWarnings.constFind(senderID);
    if (cards == m_senderPortRcvWarnings.constEnd()) return false;
    for (auto it = cards.value().constBegin(); it != cards.value().constEnd(); ++it) {
        // Only cards behind the requested link are tested; the check is on the port key, so whole
        // ports are skipped at once.
        if (!PortOnFiber(it.key(), fiberIndex, portsPerFiber)) continue;
        for (DWORD flags : it.value())
            if (flags & mask) return true;
    }
    return false;
}

bool CMonitorWarningData::HasSenderPortRcvWarning(unsigned int senderID, int port, int rcvIndex,
                                                  unsigned int mask) const {
    // A card without an entry reads as 0, so the result is false for whatever mask.
    return (GetSenderPortRcvWarning(senderID, port, rcvIndex) & mask) != 0;
}

DWORD CMonitorWarningData::GetSenderWarningFlag(unsigned int senderID) const {
    // 0 can mean no entry or an entry stored as 0; use HasWarning or the presence queries to tell
    // whether something was recorded.
    return m_senderWarnings.value(senderID, 0);
}

void CMonitorWarningData::GetSenderSignalWarnings(unsigned int senderID, MapDWORDDWORD& out) const {
    // Overwrites the caller's map, with an empty one if the sender has no signal warnings.
    out = m_senderSignalWarnings.value(senderID);
}

void CMonitorWarningData::GetSenderFiberDiscnnt(unsigned int senderID, QList<int>& out) const {
    LinksWithFlag(m_senderFiberWarnings.value(senderID), kFiberDisconnected, out);
}

void CMonitorWarningData::GetSenderFiberWarning(unsigned int senderID, QList<int>& out) const {
    LinksWithFlag(m_senderFiberWarnings.value(senderID), kFiberPortWarning, out);
}

int CMonitorWarningData::GetLoopbackErrorCount() const {
    int count = 0;
    // Counts the records at both ends of a loop, including those for which GetLoopbackErrorInfo
    // returns false. A caller stepping through the indices should take false as a record to skip,
    // not as the end.
    for (const auto& ports : m_senderPortWarnings) count += ports.size();
    return count;
}

bool CMonitorWarningData::GetLoopbackErrorInfo(int index, int& mainSender, int& mainPort,
                                               int& backupSender, int& backupPort, int& codeHigh,
                                               int& codeLow) const {
    if (index < 0) return false;
    int count = 0;
    for (auto s = m_senderPortWarnings.constBegin(); s != m_senderPortWarnings.constEnd(); ++s) {
        // The index runs on across senders. With 2 and 3 records, index 3 skips the first sender
        // (count becomes 2) and picks entry 1 of the second.
        if (index >= count + s.value().size()) {
            count += s.value().size();
            continue;
        }
        auto p = std::next(s.value().constBegin(), index - count);
        const uint64_t record = static_cast<uint64_t>(p.value());
        // From the top: four bytes for main sender, main port, backup sender and backup port, then
        // two 16-bit codes. 0x0102030400050006 unpacks to 1, 2, 3, 4, 5 and 6.
        mainSender = static_cast<int>((record >> 56) & 0xFF);
        mainPort = static_cast<int>((record >> 48) & 0xFF);
        backupSender = static_cast<int>((record >> 40) & 0xFF);
        backupPort = static_cast<int>((record >> 32) & 0xFF);
        codeHigh = static_cast<int>((record >> 16) & 0xFFFF);
        codeLow = static_cast<int>(record & 0xFFFF);

        // The record holds sender indices, but the warning maps are keyed by ID, so both are
        // translated. Without runtime data the index itself serves as the ID.
        CRuntimeData* runtime = GetRuntimeData();
        const DWORD mainID =
            runtime ? runtime->GetSenderIDbyIndex(mainSender, false) : DWORD(mainSender);
        const DWORD backupID =
            runtime ? runtime->GetSenderIDbyIndex(backupSender, false) : DWORD(backupSender);

        // Has to come before the backup test: with the main sender undetected, the record is
        // reported even when it is stored at the backup end.
        if (GetSenderWarningFlag(mainID) & kSenderNotDetected) return true;
        // The key is compared with both the index and the translated ID, so either form is
        // recognised as the backup sender.
        const bool atBackupSender = s.key() == DWORD(backupSender) || s.key() == backupID;
        // A record stored at the backup end is suppressed, so an error recorded at both ends is
        // reported once, from the main end. The output values are already filled in at this point,
        // unlike on the false returns for an index out of range.
        if (atBackupSender && p.key() == DWORD(backupPort)) return false;
        return true;
    }
    return false;
}

DWORD CMonitorWarningData::GetLoopbackErrorInfo(unsigned int senderID, int port) const {
    auto ports = m_senderPortWarnings.constFind(senderID);
    if (ports == m_senderPortWarnings.constEnd()) return kNoLoopbackError;
    auto it = ports.value().constFind(static_cast<uint32_t>(port));
    if (it == ports.value().constEnd()) return kNoLoopbackError;
    // Keeps the two codes and drops the sender and port bytes: the record 0x0102030400050006 gives
    // 0x00050006. kNoLoopbackError stands for a missing record.
    return static_cast<DWORD>(static_cast<uint64_t>(it.value()) & 0xFFFFFFFFu);
}

DWORD CMonitorWarningData::GetSenderPortRcvWarning(unsigned int senderID, int port,
                                                   int rcvIndex) const {
    auto cards = m_senderPortRcvWarnings.constFind(senderID);
    if (cards == m_senderPortRcvWarnings.constEnd()) return 0;
    auto it = cards.value().constFind(static_cast<uint32_t>(port));
    if (it == cards.value().constEnd()) return 0;
    // Each of the three lookups can fail, for sender, port or card, and all end in 0.
    return it.value().value(static_cast<uint32_t>(rcvIndex), 0);
}

void CMonitorWarningData::GetReceiversWarning(unsigned int senderID, int port,
                                              MapDWORDDWORD& out) const {
    // Cleared before the lookup so that the early return leaves no entries from a previous call.
    out.clear();
    auto cards = m_senderPortRcvWarnings.constFind(senderID);
    if (cards == m_senderPortRcvWarnings.constEnd()) return;
    // A port without card warnings yields an empty map here.
    out = cards.value().value(static_cast<uint32_t>(port));
}
