#include "QuickDetectManForModuleState.h"

#include <cstring>

#include "QuickDetectUnits.h"

namespace qd = quickdetect;

namespace {

// address, length of each unit, by id.
const int32_t kUnits[][2] = {{0, 1}, {1, 2}, {3, 5}, {8, 32}};
constexpr uint8_t kKind = 10;
constexpr qd::SAnswerCodes kCodes = {RC_GENERAL_FAILURE, qd::RC_MODULE_DETECT_ANSWER,
                                     RC_GENERAL_FAILURE, false};

const auto Place = qd::PlaceOwn<sizeof(SDetectAnswerForModuleState)>;

}  // namespace

CQuickDetectManForModuleState::CQuickDetectManForModuleState(CDeviceInfo* deviceInfo)
    : m_pDeviceInfo(deviceInfo) {
    InitParamUnitArray();
}

void CQuickDetectManForModuleState::InitParamUnitArray() {
    for (int32_t i = 0; i < int32_t(sizeof kUnits / sizeof kUnits[0]); ++i)
        m_units.push_back({i, kUnits[i][0], kUnits[i][1]});
}

CQuickDetectManForModuleState& CQuickDetectManForModuleState::SortParamUnit() {
    qd::Sort(m_selected);
    return *this;
}

bool CQuickDetectManForModuleState::GetBatchDectecParck(SSDetectPack* pack, int32_t* wireLen,
                                                        bool all, const int32_t* ids, int32_t count,
                                                        const unsigned char* data,
                                                        uint16_t dataLen) {
    if (!pack || !wireLen) return false;
    std::vector<SDetectParamUnit> chosen;
    if (!qd::SelectExtended(m_units, all, ids, count, chosen)) return false;
    if (14 + 2 * int64_t(qd::AddressCount(chosen)) + dataLen > int64_t(sizeof pack->data))
        return false;
    m_selected.swap(chosen);
    *wireLen = SetDetectPack(pack, qd::kAddressRoom, data, dataLen) + 8;
    return true;
}

int32_t CQuickDetectManForModuleState::SetParamAddress(unsigned char* buf) const {
    return buf ? qd::WriteAddresses(m_selected, buf) : 0;
}

int32_t CQuickDetectManForModuleState::SetDetectPack(SSDetectPack* pack, int32_t zeroLen,
                                                     const unsigned char* data,
                                                     uint16_t dataLen) const {
    if (!pack) return 0;
    const int32_t n = qd::FillExtendedPack(m_selected, pack, zeroLen, kKind, data, dataLen);
    return n < 0 ? 0 : n;
}

uint32_t CQuickDetectManForModuleState::BuildAnswerByBuff(const unsigned char* reply, int32_t len,
                                                          SDetectAnswerForModuleState* answers,
                                                          int32_t* count, bool* valid) const {
    return qd::ParseReply(m_pDeviceInfo, m_selected, reply, len, answers, count, valid, kCodes,
                          Place);
}

uint32_t CQuickDetectManForModuleState::BuildOneAnswerByBuff(
    const unsigned char* record, int32_t len, SDetectAnswerForModuleState* answer) const {
    return qd::ParseOne(m_pDeviceInfo, m_selected, record, len, answer, kCodes.notAnswer, Place);
}
