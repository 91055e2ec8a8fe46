#include "CCCoefData.h"

#include <algorithm>

namespace {

bool IsKey(const SCCCoefDataItem& item, int32_t port, int32_t rcvIndex) {
    return item.m_port == port && item.m_rcvIndex == rcvIndex;
}

}  // namespace

ItemMoudleData* SCCCoefDataItem::FindModuleData(int addrHigh, int addrLow) {
    for (auto& m : m_itemMoudleDatas)
        if (m->m_addrHigh == addrHigh && m->m_addrLow == addrLow) return m.get();
    return nullptr;
}

CCCCoefData::~CCCCoefData() {
    Clear();
}

void CCCCoefData::Clear() {
    m_items.clear();
}

void CCCCoefData::AddRcvCCCoef(int32_t port, int32_t rcvIndex, SRect rect, int32_t validLen, bool) {
    AddRcvCCCoef14Bit(port, rcvIndex, rect, validLen);
}

void CCCCoefData::AddRcvCCCoef14Bit(int32_t port, int32_t rcvIndex, SRect rect, int32_t validLen) {
    auto old = std::find_if(m_items.begin(), m_items.end(),
                            [&](const auto& item) { return IsKey(*item, port, rcvIndex); });
    if (old != m_items.end()) m_items.erase(old);
    auto item = std::make_unique<SCCCoefDataItem>();
    item->m_port = uint8_t(port);
    item->m_rcvIndex = uint16_t(rcvIndex);
    item->m_rect = rect;
    item->m_validLen = validLen;
    m_items.push_back(std::move(item));
}

int32_t CCCCoefData::FindRcvCCCoef(int32_t port, int32_t rcvIndex) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (IsKey(*m_items[i], port, rcvIndex)) return int32_t(i);
    return -1;
}

void CCCCoefData::AddMoudleCCCoef(int32_t port, int32_t rcvIndex, uint8_t addrHigh, int32_t addrLow,
                                  SRect rect, int32_t validLen) {
    DeleteItemMoudleData16(port, rcvIndex, addrHigh, addrLow);
    SCCCoefDataItem* item = nullptr;
    for (auto& i : m_items)
        if (IsKey(*i, port, rcvIndex)) item = i.get();  // the last match
    std::unique_ptr<SCCCoefDataItem> created;
    if (!item) {
        created = std::make_unique<SCCCoefDataItem>();
        created->m_port = uint8_t(port);
        created->m_rcvIndex = uint16_t(rcvIndex);
        item = created.get();
    }
    auto module = std::make_unique<ItemMoudleData>();
    module->m_addrHigh = addrHigh;
    module->m_addrLow = uint8_t(addrLow);
    module->m_rect = rect;
    module->m_validLen = validLen;
    item->m_itemMoudleDatas.push_back(std::move(module));
    if (created) m_items.push_back(std::move(created));
}

void CCCCoefData::AddMoudleCCCoef14Bit(int32_t port, int32_t rcvIndex, uint8_t addrHigh,
                                       int32_t addrLow, SRect rect, int32_t validLen) {
    AddMoudleCCCoef(port, rcvIndex, addrHigh, addrLow, rect, validLen);
}

void CCCCoefData::DeleteItemMoudleData16(int32_t port, int32_t rcvIndex, uint8_t addrHigh,
                                         int32_t addrLow) {
    for (auto& item : m_items) {
        if (!IsKey(*item, port, rcvIndex)) continue;
        auto& list = item->m_itemMoudleDatas;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const auto& m) {
                                      return m->m_addrHigh == addrHigh && m->m_addrLow == addrLow;
                                  }),
                   list.end());
    }
}

SCCCoefDataItem* CCCCoefData::GetItem(int32_t index) {
    if (index < 0 || index >= GetCount()) return nullptr;
    return m_items[size_t(index)].get();
}

int32_t CCCCoefData::GetMaxValidLen(SRect& rect) const {
    int32_t best = 0;
    for (const auto& item : m_items) {
        if (item->m_validLen > best) {
            best = item->m_validLen;
            rect = item->m_rect;
        }
    }
    return best;
}

int32_t CCCCoefData::GetMaxValidLen16(SRect& rect) const {
    int32_t best = 0;
    for (const auto& item : m_items) {
        for (const auto& m : item->m_itemMoudleDatas) {
            if (m->m_validLen > best) {
                best = m->m_validLen;
                rect = m->m_rect;
            }
        }
    }
    return best;
}
