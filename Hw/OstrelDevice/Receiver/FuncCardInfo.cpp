#include "FuncCardInfo.h"

#include <algorithm>
#include <cstring>

namespace {

bool AllSenders(uint32_t v) {
    return v == 0xFFFFFFFFu || v == 0xFFFFu;
}
bool AllOf(uint32_t v) {
    return v == 0xFFFFFFFFu || v == 0xFFu || v == 0xFFFFu;
}

// Bounded view of an answer: bytes past its end read as zero.
struct SBytes {
    const unsigned char* p;
    uint32_t n;
    uint8_t operator[](uint32_t i) const { return (p && i < n) ? p[i] : 0; }
    uint16_t Le16(uint32_t i) const { return uint16_t((*this)[i] | ((*this)[i + 1] << 8)); }
    void Copy(uint32_t from, uint32_t count, uint8_t* out) const {
        for (uint32_t i = 0; i < count; ++i) out[i] = (*this)[from + i];
    }
};

void Bits7(uint8_t v, uint8_t* out) {
    for (int i = 0; i < 7; ++i) out[i] = (v >> i) & 1;
}
// Low nibble all ones; bits 4, 5 and 6.
void GroupFlags(uint8_t v, uint8_t* out) {
    out[0] = (v & 0x0F) == 0x0F;
    out[1] = (v >> 4) & 1;
    out[2] = (v >> 5) & 1;
    out[3] = (v >> 6) & 1;
}

}  // namespace

CFuncCardInfo::~CFuncCardInfo() {
    DeleteAllFuncCardInfo();
}

SNewFuncCardInfo* CFuncCardInfo::GetFuncCardInfo(int position) {
    if (position < 0 || position >= int(m_funcCardInfos.size())) return nullptr;
    return m_funcCardInfos[size_t(position)];
}

SNewFuncCardInfo* CFuncCardInfo::GetFuncCardInfoByIndex(int sender, int port, int card) {
    for (SNewFuncCardInfo* r : m_funcCardInfos) {
        if ((sender == -1 || r->senderID == uint32_t(sender)) && (port == -1 || r->port == port) &&
            (card == -1 || r->cardIndex == uint32_t(card)))
            return r;
    }
    return nullptr;
}

void CFuncCardInfo::DeleteAllFuncCardInfo() {
    for (SNewFuncCardInfo* r : m_funcCardInfos) delete r;
    m_funcCardInfos.clear();
}

bool CFuncCardInfo::DeleteFunCardInfo(uint32_t sender, uint32_t port, uint32_t card) {
    const size_t before = m_funcCardInfos.size();
    auto gone = [&](SNewFuncCardInfo* r) {
        const bool match = (AllSenders(sender) || r->senderID == sender) &&
                           (AllOf(port) || r->port == port) &&
                           (AllOf(card) || r->cardIndex == card);
        if (match) delete r;
        return match;
    };
    m_funcCardInfos.erase(std::remove_if(m_funcCardInfos.begin(), m_funcCardInfos.end(), gone),
                          m_funcCardInfos.end());
    return m_funcCardInfos.size() != before;
}

bool CFuncCardInfo::AddFunCardInfo(SNewFuncCardInfo* info) {
    if (!info) return false;
    auto same = [info](SNewFuncCardInfo* r) {
        const bool match = r->senderID == info->senderID && r->port == info->port &&
                           r->cardIndex == info->cardIndex;
        if (match) delete r;
        return match;
    };
    m_funcCardInfos.erase(std::remove_if(m_funcCardInfos.begin(), m_funcCardInfos.end(), same),
                          m_funcCardInfos.end());
    m_funcCardInfos.push_back(info);
    return true;
}

void CFuncCardInfo::InitFromDetectBack(const unsigned char* frame, uint32_t length, uint32_t sender,
                                       uint8_t port, uint32_t card, SNewFuncCardInfo& r) {
    const SBytes f{frame, length};
    std::memset(&r, 0, sizeof r);
    r.senderID = sender;
    r.port = port;
    r.cardIndex = card;
    const uint8_t kind = f[13];
    if (kind & 0x04) {
        r.versionBytes[0] = f[17];
        r.versionBytes[1] = f[18];
        r.statusByte = f[103];
        r.isNewKind = 1;
        r.hasClock = 1;
        r.clockYear = uint16_t(f[28] + 2000);
        f.Copy(29, 5, r.clockMonthToSecond);
        r.typeWord = f.Le16(20);
        r.typeByte = f[22];
        const uint8_t s = f[23];
        r.sensorFlags[0] = (s & 0x0F) != 0;
        r.sensorFlags[1] = (s >> 4) & 1;
        r.sensorFlags[2] = (s >> 5) & 1;
        r.sensorFlags[3] = (s >> 6) & 1;
        r.optionFlag = f[24] & 1;
        f.Copy(166, 128, r.extraBlock);
        r.enableFlags[0] = f[70] & 1;
        r.enableFlags[1] = f[57] & 1;
        r.lightMode = f[72];
        r.lightParam = f[73];
        uint8_t* v = r.lightValues;
        if (f[72] == 3) {
            const uint8_t values[11] = {f[84], f[76], f[77], f[78], f[79], f[80],
                                        f[81], f[82], f[85], 0x0F,  0x55};
            std::memcpy(v, values, sizeof values);
        } else {
            const uint8_t values[11] = {f[76], f[77], f[78], f[79], f[80], f[81],
                                        f[82], f[83], 0,     f[84], f[85]};
            std::memcpy(v, values, sizeof values);
        }
        r.lightWords[0] = f.Le16(55);
        r.lightWords[1] = f.Le16(53);
        Bits7(f[59], r.relayStates);
        GroupFlags(f[102], r.relayGroupFlags);
        GroupFlags(f[58], r.timingGroupFlags);
        r.timingGroupFlags[3] = (f[102] >> 6) & 1;
        r.relayAutoCtrl.head[0] = f[102];
        r.relayAutoCtrl.head[1] = f[103];
        for (uint32_t i = 0; i < 7; ++i) {
            r.relayAutoCtrl.relays[i].first = f[106 + 5 * i];
            r.relayAutoCtrl.relays[i].second = f[108 + 5 * i];
            r.relayAutoCtrl.relays[i].value = f.Le16(109 + 5 * i);
        }
    } else if (kind & 0x01) {
        f.Copy(13, 292, r.rawBlock);
        r.versionBytes[0] = f[18];
        r.versionBytes[1] = f[19];
        r.statusByte = f[106];
        r.typeWord = f.Le16(21);
        r.typeByte = f[23];
        r.optionFlag = f[25] & 1;
        f.Copy(177, 128, r.extraBlock);
        Bits7(f[61], r.relayStates);
        GroupFlags(f[105], r.relayGroupFlags);
    } else {
        r.versionBytes[0] = f[783];
        r.versionBytes[1] = f[784];
        r.statusByte = 1;
        r.isShortKind = 1;
        r.typeWord = f[788];
        r.typeByte = f[554];
        Bits7(f[785], r.relayStates);
    }
}

void CFuncCardInfo::InitFcmTimingDetectBack(const unsigned char* block, uint32_t length,
                                            SNewFuncCardInfo& r) {
    const SBytes b{block, length};
    const uint8_t which = b[0];
    int table = -1;
    if ((which & 0x0F) == 0x0F)
        table = 0;
    else if (which & 0x10)
        table = 1;
    else if (which & 0x20)
        table = 2;
    else if (which & 0x40)
        table = 3;
    if (table < 0) return;
    SRelayTimingCtrlSet& t = r.relayTimings[table];
    b.Copy(0, 3, t.head);
    for (uint32_t k = 0; k < 10; ++k) {
        const uint32_t at = 16 + 16 * k;
        b.Copy(at, 3, &t.entries[k][0]);
        b.Copy(at + 4, 3, &t.entries[k][3]);
        b.Copy(at + 8, 6, &t.entries[k][6]);
    }
}

void CFuncCardInfo::InitFcmNameDetectBack(const unsigned char* block, uint32_t length,
                                          SNewFuncCardInfo& r) {
    const SBytes b{block, length};
    b.Copy(4, sizeof r.relayNames.bytes, r.relayNames.bytes);
}
