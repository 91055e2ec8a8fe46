#pragma once
// Quick detection of the receiving cards of one sender output port: one
// batch pack asks every card at once for a chosen handful of bytes of its
// information block, and the reply brings one 64-byte record per card. The
// manager owns the table of the block's parameter units, builds the pack and
// parses the reply into one answer image per card, with the same selection.
#include <cstdint>
#include <vector>

class CDeviceInfo;

struct SDetectParamUnit {
    int32_t id;       // its place in the table
    int32_t address;  // first byte in the card's information block
    int32_t length;
};

// The batch detect pack as built; only its first 8 + 2N bytes (N addresses)
// go on the wire, 14 + 2N + D for the extended form with D request bytes.
struct SSDetectPack {
    unsigned char data[520];
};

// A card's information block as far as the units fill it: position p holds
// the byte the card reports for address p, except for the units at the end
// of the table, whose bytes sit lower.
struct SDetectAnswer {
    unsigned char data[276];
};

static_assert(sizeof(SSDetectPack) == 520 && sizeof(SDetectAnswer) == 276, "wire sizes");

// True unless the card type code is 0, 1, 2, 3, 11, 12, 14 or 15.
bool _Is5AClass(uint8_t cardType);

class CQuickDetectMan {
public:
    explicit CQuickDetectMan(CDeviceInfo* deviceInfo);
    ~CQuickDetectMan() = default;

    void InitParamUnitArray();
    void ParamUnit2Array(std::vector<int32_t>& addresses) const;
    CQuickDetectMan& SortParamUnit();
    // False, changing nothing, without pack, length or list, for an id
    // outside the table, or for more addresses than the pack holds.
    bool GetBatchDectecParck(SSDetectPack* pack, int32_t* wireLen, const int32_t* ids,
                             int32_t count);
    // The selected units' addresses, two bytes each, low byte first; returns
    // the bytes written.
    int32_t SetParamAddress(unsigned char* buf) const;
    int32_t SetDetectPack(SSDetectPack* pack, int32_t zeroLen) const;
    // answers holds one image per 64 reply bytes. A record that fails leaves
    // its slot cleared and is not counted; valid, when given, gets one flag
    // per record, so slot k stays the k-th card of the port.
    uint32_t BuildAnswerByBuff(const unsigned char* reply, int32_t len, SDetectAnswer* answers,
                               int32_t* count, bool* valid = nullptr) const;
    // At most 64 bytes of the record are read, never beyond len.
    uint32_t BuildOneAnswerByBuff(const unsigned char* record, int32_t len,
                                  SDetectAnswer* answer) const;

    const std::vector<SDetectParamUnit>& Units() const { return m_units; }
    const std::vector<SDetectParamUnit>& SelectedUnits() const { return m_selected; }

private:
    std::vector<SDetectParamUnit> m_units;
    std::vector<SDetectParamUnit> m_selected;
    CDeviceInfo* m_pDeviceInfo;
};
