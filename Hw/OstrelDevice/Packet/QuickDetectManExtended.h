#pragma once
// The managers whose pack carries the extended tag: each keeps a unit table,
// a kind byte, an answer image and result codes of its own, and shares the
// selection, the pack and the parse.
#include <cstdint>
#include <vector>

#include "QuickDetectMan.h"
#include "QuickDetectUnits.h"

class CDeviceInfo;

class CQuickDetectManExtended {
public:
    using PlaceFn = void (*)(const SDetectParamUnit&, const unsigned char*, unsigned char*);

    // What one manager fixes: address and length of each unit by id, the
    // kind byte, its result codes and where a unit lands in the image.
    struct STraits {
        const int32_t (*units)[2];
        int32_t unitCount;
        uint8_t kind;
        quickdetect::SAnswerCodes codes;
        PlaceFn place;
    };

    void InitParamUnitArray();
    // all: the whole table in table order, ids may be null. False, changing
    // nothing, without pack or length, without ids when not all, for an id
    // outside the table, or when the request does not fit the pack.
    bool GetBatchDectecParck(SSDetectPack* pack, int32_t* wireLen, bool all, const int32_t* ids,
                             int32_t count, const unsigned char* data, uint16_t dataLen);
    int32_t SetParamAddress(unsigned char* buf) const;
    // Returns 2N + D + 6, or 0 when the request does not fit the pack.
    int32_t SetDetectPack(SSDetectPack* pack, int32_t zeroLen, const unsigned char* data,
                          uint16_t dataLen) const;

    const std::vector<SDetectParamUnit>& SelectedUnits() const { return m_selected; }

protected:
    CQuickDetectManExtended(CDeviceInfo* deviceInfo, const STraits& traits);
    ~CQuickDetectManExtended() = default;

    std::vector<SDetectParamUnit> m_units;
    std::vector<SDetectParamUnit> m_selected;
    CDeviceInfo* m_pDeviceInfo;
    STraits m_traits;
};

// Adds the parts typed by the manager and its answer image.
template <class Self, class Answer>
class TQuickDetectManExtended : public CQuickDetectManExtended {
public:
    Self& SortParamUnit() {
        quickdetect::Sort(m_selected);
        return static_cast<Self&>(*this);
    }
    // As CQuickDetectMan::BuildAnswerByBuff, with this manager's codes.
    uint32_t BuildAnswerByBuff(const unsigned char* reply, int32_t len, Answer* answers,
                               int32_t* count, bool* valid = nullptr) const {
        return quickdetect::ParseReply(m_pDeviceInfo, m_selected, reply, len, answers, count, valid,
                                       m_traits.codes, m_traits.place);
    }
    uint32_t BuildOneAnswerByBuff(const unsigned char* record, int32_t len, Answer* answer) const {
        return quickdetect::ParseOne(m_pDeviceInfo, m_selected, record, len, answer,
                                     m_traits.codes.notAnswer, m_traits.place);
    }

protected:
    using CQuickDetectManExtended::CQuickDetectManExtended;
    ~TQuickDetectManExtended() = default;
};
