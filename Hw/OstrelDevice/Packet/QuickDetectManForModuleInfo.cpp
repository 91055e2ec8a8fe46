#include "QuickDetectManForModuleInfo.h"

#include <cstring>

#include "QuickDetectUnits.h"

namespace qd = quickdetect;

namespace {

// address, length of each unit, by id.
const int32_t kUnits[][2] = {{0, 1},  {1, 2},  {3, 13}, {16, 1}, {17, 1}, {18, 2}, {20, 2}, {22, 2},
                             {24, 4}, {28, 2}, {30, 2}, {32, 2}, {34, 2}, {36, 6}, {42, 1}};
constexpr uint8_t kKind = 8;
constexpr qd::SAnswerCodes kCodes = {RC_GENERAL_FAILURE, qd::RC_MODULE_DETECT_ANSWER,
                                     qd::RC_MODULE_DETECT_ANSWER, false};

// Units 0 to 11 at their own addresses; 12, 13 and 14 lower down, where
// later units overwrite earlier ones.
void Place(const SDetectParamUnit& u, const unsigned char* from, unsigned char* image) {
    int32_t at = u.address;
    if (u.id == 12) at = 33;
    if (u.id == 13) at = 34;
    if (u.id == 14) at = 22;
    if (at >= 0 && at + u.length <= int32_t(sizeof(SDetectAnswerForModuleInfo)))
        std::memcpy(image + at, from, size_t(u.length));
}

}  // namespace

CQuickDetectManForModuleInfo::CQuickDetectManForModuleInfo(CDeviceInfo* deviceInfo)
    : m_pDeviceInfo(deviceInfo) {
    InitParamUnitArray();
}

void CQuickDetectManForModuleInfo::InitParamUnitArray() {
    for (int32_t i = 0; i < int32_t(sizeof kUnits / sizeof kUnits[0]); ++i)
        m_units.push_back({i, kUnits[i][0], kUnits[i][1]});
}

CQuickDetectManForModuleInfo& CQuickDetectManForModuleInfo::SortParamUnit() {
    qd::Sort(m_selected);
    return *this;
}

bool CQuickDetectManForModuleInfo::GetBatchDectecParck(SSDetectPack* pack, int32_t* wireLen,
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

int32_t CQuickDetectManForModuleInfo::SetParamAddress(unsigned char* buf) const {
    return buf ? qd::WriteAddresses(m_selected, buf) : 0;
}

int32_t CQuickDetectManForModuleInfo::SetDetectPack(SSDetectPack* pack, int32_t zeroLen,
                                                    const unsigned char* data,
                                                    uint16_t dataLen) const {
    if (!pack) return 0;
    const int32_t n = qd::FillExtendedPack(m_selected, pack, zeroLen, kKind, data, dataLen);
    return n < 0 ? 0 : n;
}

uint32_t CQuickDetectManForModuleInfo::BuildAnswerByBuff(const unsigned char* reply, int32_t len,
                                                         SDetectAnswerForModuleInfo* answers,
                                                         int32_t* count, bool* valid) const {
    return qd::ParseReply(m_pDeviceInfo, m_selected, reply, len, answers, count, valid, kCodes,
                          Place);
}

uint32_t CQuickDetectManForModuleInfo::BuildOneAnswerByBuff(
    const unsigned char* record, int32_t len, SDetectAnswerForModuleInfo* answer) const {
    return qd::ParseOne(m_pDeviceInfo, m_selected, record, len, answer, kCodes.notAnswer, Place);
}
