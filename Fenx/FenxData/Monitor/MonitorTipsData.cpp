/*
 * Files the tip texts of four levels, from sender down to card, in a single map by packing scope
 * and indices into one 64-bit key. The setter and getter of a level build their key with the same
 * helper, so a text is found again only with the same arguments. Changing the layout in one helper
 * means checking the others, because all levels share the key space.
 */
#include "MonitorTipsData.h"

namespace {

// Scope in the top 16 bits, then sender (16), fibre link (8), port (8) and
// card (16); the fields below the level of a tip are all ones.
uint64_t ScopeKey(const SMonitorShow& show, int senderIndex) {
    // Each part is narrowed to its unsigned width before widening, so a negative index cannot
    // spread sign bits over the fields above: sender -1 becomes 0xFFFF. Values wider than their
    // field lose their upper bits.
    return (static_cast<uint64_t>(static_cast<uint8_t>(show.prcInfo)) << 56) |
           (static_cast<uint64_t>(static_cast<uint8_t>(show.rendType)) << 48) |
           (static_cast<uint64_t>(static_cast<uint16_t>(senderIndex)) << 32);
}

int64_t SenderKey(const SMonitorShow& show, int senderIndex) {
    // With prcInfo 1, rendType 2 and sender 3 the key is 0x01020003FFFFFFFF. The signed cast keeps
    // the bits, so keys stay distinct even when negative.
    return static_cast<int64_t>(ScopeKey(show, senderIndex) | 0xFFFFFFFFull);
}

int64_t FiberKey(const SMonitorShow& show, int senderIndex, int fiberIndex) {
    return static_cast<int64_t>(ScopeKey(show, senderIndex) |
                                (static_cast<uint64_t>(static_cast<uint8_t>(fiberIndex)) << 24) |
                                0xFFFFFFull);
}

int64_t PortKey(const SMonitorShow& show, int senderIndex, int fiberIndex, int portIndex) {
    // Continuing with fibre 0 and port 1 gives 0x010200030001FFFF.
    return static_cast<int64_t>(ScopeKey(show, senderIndex) |
                                (static_cast<uint64_t>(static_cast<uint8_t>(fiberIndex)) << 24) |
                                (static_cast<uint64_t>(static_cast<uint8_t>(portIndex)) << 16) |
                                0xFFFFull);
}

int64_t CardKey(const SMonitorShow& show, int senderIndex, int fiberIndex, int portIndex,
                int rcvIndex) {
    // Card 5 on that port gives 0x0102000300010005. Card 0xFFFF, or -1, would produce the key of
    // the port itself, so real card indices must stay below that.
    return static_cast<int64_t>(ScopeKey(show, senderIndex) |
                                (static_cast<uint64_t>(static_cast<uint8_t>(fiberIndex)) << 24) |
                                (static_cast<uint64_t>(static_cast<uint8_t>(portIndex)) << 16) |
                                static_cast<uint64_t>(static_cast<uint16_t>(rcvIndex)));
}

}  // namespace

void CMonitorTipsData::SetSenderWarningStr(const SMonitorShow& show, int senderIndex,
                                           const QString& text) {
    // A second text for the same place replaces the first.
    m_warningTips.insert(SenderKey(show, senderIndex), text);
}

void CMonitorTipsData::SetSenderFiberWarningStr(const SMonitorShow& show, int senderIndex,
                                                int fiberIndex, const QString& text) {
    m_warningTips.insert(FiberKey(show, senderIndex, fiberIndex), text);
}

void CMonitorTipsData::SetFiberPortWarningStr(const SMonitorShow& show, int senderIndex,
                                              int fiberIndex, int portIndex, const QString& text) {
    m_warningTips.insert(PortKey(show, senderIndex, fiberIndex, portIndex), text);
}

void CMonitorTipsData::SetPortRcvWarningStr(const SMonitorShow& show, int senderIndex,
                                            int fiberIndex, int portIndex, int rcvIndex,
                                            const QString& text) {
    m_warningTips.insert(CardKey(show, senderIndex, fiberIndex, portIndex, rcvIndex), text);
}

QString CMonitorTipsData::GetSenderWarningStr(const SMonitorShow& show, int senderIndex) const {
    // Gives an empty string when nothing was set.
    return m_warningTips.value(SenderKey(show, senderIndex));
}

QString CMonitorTipsData::GetSenderFiberWarningStr(const SMonitorShow& show, int senderIndex,
                                                   int fiberIndex) const {
    return m_warningTips.value(FiberKey(show, senderIndex, fiberIndex));
}

QString CMonitorTipsData::GetFiberPortWarningStr(const SMonitorShow& show, int senderIndex,
                                                 int fiberIndex, int portIndex) const {
    return m_warningTips.value(PortKey(show, senderIndex, fiberIndex, portIndex));
}

QString CMonitorTipsData::GetPortRcvWarningStr(const SMonitorShow& show, int senderIndex,
                                               int fiberIndex, int portIndex, int rcvIndex) const {
    // There is no fallback to a higher level: a card without a text of its own does not inherit
    // that of its port.
    return m_warningTips.value(CardKey(show, senderIndex, fiberIndex, portIndex, rcvIndex));
}
