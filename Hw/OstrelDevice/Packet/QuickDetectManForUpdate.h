#pragma once
// Quick detection of what an upgrade needs to know of each card of a port.
// Works as CQuickDetectMan with a table of its own; the pack carries the
// tag, the kind byte 9 and the caller's request data after the addresses.
#include <cstdint>
#include <vector>

#include "QuickDetectMan.h"

class CDeviceInfo;

struct SDetectAnswerForUpdate {
    unsigned char data[46];
};

class CQuickDetectManForUpdate {
public:
    explicit CQuickDetectManForUpdate(CDeviceInfo* deviceInfo);
    ~CQuickDetectManForUpdate() = default;

    void InitParamUnitArray();
    CQuickDetectManForUpdate& SortParamUnit();
    // all: the whole table in table order, ids may be null. False, changing
    // nothing, without pack or length, without ids when not all, for an id
    // outside the table, or when the request does not fit the pack.
    bool GetBatchDectecParck(SSDetectPack* pack, int32_t* wireLen, bool all, const int32_t* ids,
                             int32_t count, const unsigned char* data, uint16_t dataLen);
    int32_t SetParamAddress(unsigned char* buf) const;
    // Returns 2N + D + 6, or 0 when the request does not fit the pack.
    int32_t SetDetectPack(SSDetectPack* pack, int32_t zeroLen, const unsigned char* data,
                          uint16_t dataLen) const;
    // As CQuickDetectMan::BuildAnswerByBuff, with this manager's codes.
    uint32_t BuildAnswerByBuff(const unsigned char* reply, int32_t len,
                               SDetectAnswerForUpdate* answers, int32_t* count,
                               bool* valid = nullptr) const;
    uint32_t BuildOneAnswerByBuff(const unsigned char* record, int32_t len,
                                  SDetectAnswerForUpdate* answer) const;

    const std::vector<SDetectParamUnit>& SelectedUnits() const { return m_selected; }

private:
    std::vector<SDetectParamUnit> m_units;
    std::vector<SDetectParamUnit> m_selected;
    CDeviceInfo* m_pDeviceInfo;
};
