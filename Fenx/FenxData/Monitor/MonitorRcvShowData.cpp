#include "MonitorRcvShowData.h"

namespace {

// View in bits 28 and up, sender from bit 20, port from bit 12, card in the
// low bits. The fields are not masked: a value too wide for its field runs
// into the one above, as the monitoring views expect. Shifted as unsigned so
// that large or negative values wrap instead of being undefined.
uint32_t MakeKey(ERenderType type, int senderIndex, int portIndex, int rcvIndex) {
    return (static_cast<uint32_t>(type) << 28) | (static_cast<uint32_t>(senderIndex) << 20) |
           (static_cast<uint32_t>(portIndex) << 12) | static_cast<uint32_t>(rcvIndex);
}

}  // namespace

void CMonitorRcvShowData::SetRcvShowStr(ERenderType type, int senderIndex, int portIndex,
                                        int rcvIndex, const QString& text) {
    m_rcvShowStrs.insert(MakeKey(type, senderIndex, portIndex, rcvIndex), text);
}

QString CMonitorRcvShowData::GetRcvShowStr(ERenderType type, int senderIndex, int portIndex,
                                           int rcvIndex) const {
    return m_rcvShowStrs.value(MakeKey(type, senderIndex, portIndex, rcvIndex));
}
