#include "QuickDetectMan.h"

#include <cstring>

#include "DeviceInfo.h"
#include "QuickDetectUnits.h"
#include "ResultCode.h"

namespace qd = quickdetect;

namespace {

constexpr int32_t kImageLen = int32_t(sizeof(SDetectAnswer));

// address, length of units 0 to 85.
const int32_t kUnits[86][2] = {
    {0, 1},    {1, 3},   {4, 2},   {6, 2},   {8, 2},    {10, 5},  {17, 8},   {27, 2},   {29, 1},
    {30, 8},   {38, 8},  {46, 4},  {50, 12}, {62, 2},   {64, 1},  {65, 1},   {66, 4},   {70, 1},
    {71, 1},   {72, 1},  {73, 1},  {80, 1},  {81, 1},   {82, 2},  {84, 2},   {86, 1},   {87, 2},
    {89, 4},   {93, 1},  {94, 1},  {95, 1},  {96, 2},   {98, 4},  {102, 7},  {109, 2},  {111, 1},
    {112, 1},  {114, 1}, {115, 1}, {116, 1}, {117, 1},  {118, 1}, {119, 1},  {120, 2},  {122, 3},
    {125, 1},  {126, 1}, {127, 1}, {128, 1}, {129, 1},  {130, 1}, {131, 2},  {133, 1},  {134, 1},
    {135, 20}, {155, 1}, {156, 1}, {157, 3}, {160, 1},  {161, 1}, {162, 1},  {163, 8},  {171, 3},
    {174, 2},  {176, 2}, {178, 2}, {180, 1}, {181, 2},  {183, 2}, {185, 4},  {189, 16}, {205, 2},
    {207, 2},  {209, 2}, {211, 2}, {213, 2}, {215, 2},  {217, 2}, {219, 18}, {237, 2},  {239, 2},
    {241, 16}, {257, 4}, {261, 4}, {265, 1}, {266, 20},
};

// Image position of a unit's first byte; -1 for the units the image has no
// room for (their bytes are still consumed, keeping the rest aligned).
int32_t ImagePos(const SDetectParamUnit& u) {
    switch (u.id) {
        case 69:
            return 74;
        case 78:
        case 82:
            return -1;
        case 83:
            return 251;
        case 84:
            return 255;
        case 85:
            return 256;
        default:
            return u.address;
    }
}

bool IsNewType(int t) {
    return t == 7 || t == 8 || t == 9 || t == 10 || t == 13 || t >= 17;
}

void ClearFrom(unsigned char* img, int32_t from) {
    if (from < kImageLen) std::memset(img + from, 0, size_t(kImageLen - from));
}

// Card types reported the old way are brought to today's codes, and what
// the card type does not fill is cleared.
void Normalise(unsigned char* img) {
    if ((img[133] & 0x08) && img[1] == 4) img[1] = 7;
    const int t = img[1], s = img[2], v = img[3];
    if (t == 4 && s == 13 && (v == 19 || v == 20)) {
        ClearFrom(img, 134);
    } else if (img[0] & 0x04) {
        const int32_t validLen = (img[62] << 8) | img[63];
        if (validLen <= 275) ClearFrom(img, validLen);
    } else if (IsNewType(t)) {
        ClearFrom(img, 130);
    } else if (_Is5AClass(uint8_t(t))) {
        ClearFrom(img, 102);
    }
    const bool newer = img[109] > 2 || (img[109] == 2 && img[110] >= 95);
    if (IsNewType(img[1]) && newer) {
        if (img[1] == 8)
            img[1] = 33;
        else if (img[1] == 136 && !(img[125] & 0x01))
            img[1] = 8;
    }
    if (img[1] == 4 && img[109] != 0 && img[2] == 9 && (img[3] == 50 || img[3] == 52)) img[1] = 8;
}

}  // namespace

bool _Is5AClass(uint8_t cardType) {
    switch (cardType) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 11:
        case 12:
        case 14:
        case 15:
            return false;
        default:
            return true;
    }
}

CQuickDetectMan::CQuickDetectMan(CDeviceInfo* deviceInfo) : m_pDeviceInfo(deviceInfo) {
    InitParamUnitArray();
}

void CQuickDetectMan::InitParamUnitArray() {
    for (int32_t i = 0; i < 86; ++i) m_units.push_back({i, kUnits[i][0], kUnits[i][1]});
}

void CQuickDetectMan::ParamUnit2Array(std::vector<int32_t>& addresses) const {
    for (const auto& u : m_units) addresses.push_back(u.address);
}

CQuickDetectMan& CQuickDetectMan::SortParamUnit() {
    qd::Sort(m_selected);
    return *this;
}

bool CQuickDetectMan::GetBatchDectecParck(SSDetectPack* pack, int32_t* wireLen, const int32_t* ids,
                                          int32_t count) {
    if (!pack || !wireLen || !ids) return false;
    std::vector<SDetectParamUnit> chosen;
    if (!qd::Select(m_units, ids, count, chosen)) return false;
    if (2 * qd::AddressCount(chosen) > qd::kAddressRoom) return false;
    m_selected.swap(chosen);
    SortParamUnit();
    *wireLen = 8 + SetDetectPack(pack, qd::kAddressRoom);
    return true;
}

int32_t CQuickDetectMan::SetParamAddress(unsigned char* buf) const {
    return buf ? qd::WriteAddresses(m_selected, buf) : 0;
}

int32_t CQuickDetectMan::SetDetectPack(SSDetectPack* pack, int32_t zeroLen) const {
    if (!pack || 2 * qd::AddressCount(m_selected) > qd::kAddressRoom) return 0;
    return qd::FillPack(m_selected, pack, zeroLen);
}

uint32_t CQuickDetectMan::BuildAnswerByBuff(const unsigned char* reply, int32_t len,
                                            SDetectAnswer* answers, int32_t* count,
                                            bool* valid) const {
    if (!m_pDeviceInfo) return RC_BAD_ARGUMENT;
    if (!reply || len < 10 || !answers || !count) return qd::RC_RCV_DETECT_ANSWER;
    if (!qd::IsAnswer(reply, m_pDeviceInfo->GetPrcClass() == enProcessorV))
        return qd::RC_RCV_DETECT_ANSWER;
    *count = 0;
    if (reply[8] > qd::kMaxRecordBytes) return qd::RC_RCV_DETECT_ANSWER;
    for (int32_t k = 0; k < len / qd::kRecordLen; ++k) {
        unsigned char record[qd::kRecordLen];
        std::memcpy(record, reply + k * qd::kRecordLen, sizeof record);
        SDetectAnswer image;
        std::memset(&image, 0, sizeof image);
        const bool ok = BuildOneAnswerByBuff(record, qd::kRecordLen, &image) == RC_OK;
        // A failed record must not leave an earlier card's image behind.
        if (!ok) std::memset(&image, 0, sizeof image);
        answers[k] = image;
        if (valid) valid[k] = ok;
        if (ok) ++*count;
    }
    return RC_OK;
}

uint32_t CQuickDetectMan::BuildOneAnswerByBuff(const unsigned char* record, int32_t len,
                                               SDetectAnswer* answer) const {
    if (!record || !answer || len < 10) return qd::RC_RCV_DETECT_ANSWER;
    const bool video = m_pDeviceInfo && m_pDeviceInfo->GetPrcClass() == enProcessorV;
    if (!qd::IsAnswer(record, video)) return qd::RC_RCV_DETECT_ANSWER;
    const int32_t recordLen = len < qd::kRecordLen ? len : qd::kRecordLen;
    qd::CopyUnits(m_selected, record, recordLen, answer->data,
                  [](const SDetectParamUnit& u, const unsigned char* from, unsigned char* image) {
                      const int32_t at = ImagePos(u);
                      if (at >= 0 && at + u.length <= kImageLen)
                          std::memcpy(image + at, from, size_t(u.length));
                  });
    Normalise(answer->data);
    return RC_OK;
}
