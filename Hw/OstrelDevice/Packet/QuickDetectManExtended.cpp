#include "QuickDetectManExtended.h"

namespace qd = quickdetect;

CQuickDetectManExtended::CQuickDetectManExtended(CDeviceInfo* deviceInfo, const STraits& traits)
    : m_pDeviceInfo(deviceInfo), m_traits(traits) {
    InitParamUnitArray();
}

void CQuickDetectManExtended::InitParamUnitArray() {
    for (int32_t i = 0; i < m_traits.unitCount; ++i)
        m_units.push_back({i, m_traits.units[i][0], m_traits.units[i][1]});
}

bool CQuickDetectManExtended::GetBatchDectecParck(SSDetectPack* pack, int32_t* wireLen, bool all,
                                                  const int32_t* ids, int32_t count,
                                                  const unsigned char* data, uint16_t dataLen) {
    if (!pack || !wireLen) return false;
    std::vector<SDetectParamUnit> chosen;
    if (!qd::SelectExtended(m_units, all, ids, count, chosen)) return false;
    if (14 + 2 * int64_t(qd::AddressCount(chosen)) + dataLen > int64_t(sizeof pack->data))
        return false;
    m_selected.swap(chosen);
    *wireLen = SetDetectPack(pack, qd::kAddressRoom, data, dataLen) + 8;
    return true;
}

int32_t CQuickDetectManExtended::SetParamAddress(unsigned char* buf) const {
    return buf ? qd::WriteAddresses(m_selected, buf) : 0;
}

int32_t CQuickDetectManExtended::SetDetectPack(SSDetectPack* pack, int32_t zeroLen,
                                               const unsigned char* data, uint16_t dataLen) const {
    if (!pack) return 0;
    const int32_t n = qd::FillExtendedPack(m_selected, pack, zeroLen, m_traits.kind, data, dataLen);
    return n < 0 ? 0 : n;
}
