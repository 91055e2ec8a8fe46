#include "QuickDetectManForUpdate.h"

#include <cstring>

#include "QuickDetectUnits.h"

namespace qd = quickdetect;

namespace {

// address, length of each unit, by id.
const int32_t kUnits[][2] = {{0, 1},  {1, 2},  {3, 13}, {16, 1}, {17, 1}, {18, 1},
                             {19, 1}, {20, 1}, {21, 2}, {23, 2}, {25, 2}};
constexpr uint8_t kKind = 9;
constexpr qd::SAnswerCodes kCodes = {qd::RC_RCV_DETECT_ANSWER, qd::RC_RCV_DETECT_ANSWER,
                                     qd::RC_RCV_DETECT_ANSWER, true};

const auto Place = qd::PlaceOwn<sizeof(SDetectAnswerForUpdate)>;

}  // namespace

CQuickDetectManForUpdate::CQuickDetectManForUpdate(CDeviceInfo* deviceInfo)
    : m_pDeviceInfo(deviceInfo) {
    InitParamUnitArray();
}

void CQuickDetectManForUpdate::InitParamUnitArray() {
    for (int32_t i = 0; i < int32_t(sizeof kUnits / sizeof kUnits[0]); ++i)
        m_units.push_back({i, kUnits[i][0], kUnits[i][1]});
}

CQuickDetectManForUpdate& CQuickDetectManForUpdate::SortParamUnit() {
    qd::Sort(m_selected);
    return *this;
}

bool CQuickDetectManForUpdate::GetBatchDectecParck(SSDetectPack* pack, int32_t* wireLen, bool all,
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

int32_t CQuickDetectManForUpdate::SetParamAddress(unsigned char* buf) const {
    return buf ? qd::WriteAddresses(m_selected, buf) : 0;
}

int32_t CQuickDetectManForUpdate::SetDetectPack(SSDetectPack* pack, int32_t zeroLen,
                                                const unsigned char* data, uint16_t dataLen) const {
    if (!pack) return 0;
    const int32_t n = qd::FillExtendedPack(m_selected, pack, zeroLen, kKind, data, dataLen);
    return n < 0 ? 0 : n;
}

uint32_t CQuickDetectManForUpdate::BuildAnswerByBuff(const unsigned char* reply, int32_t len,
                                                     SDetectAnswerForUpdate* answers,
                                                     int32_t* count, bool* valid) const {
    return qd::ParseReply(m_pDeviceInfo, m_selected, reply, len, answers, count, valid, kCodes,
                          Place);
}

uint32_t CQuickDetectManForUpdate::BuildOneAnswerByBuff(const unsigned char* record, int32_t len,
                                                        SDetectAnswerForUpdate* answer) const {
    return qd::ParseOne(m_pDeviceInfo, m_selected, record, len, answer, kCodes.notAnswer, Place);
}
