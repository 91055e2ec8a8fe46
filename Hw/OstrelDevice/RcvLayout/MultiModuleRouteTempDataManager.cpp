#include "MultiModuleRouteTempDataManager.h"

CMultiOneRouteTempData* CMultiModuleRouteTempDataManager::QueryOneRouteTempData(int i) const {
    if (i < 0 || i >= static_cast<int>(m_temps.size())) return nullptr;
    return m_temps[static_cast<size_t>(i)].get();
}

CMultiOneRouteTempData* CMultiModuleRouteTempDataManager::QueryOneRouteTempData(int type,
                                                                                int serial) const {
    for (const auto& t : m_temps)
        if (t->GetModuleType() == type && t->GetGroupSerialIndex() == serial) return t.get();
    return nullptr;
}

void CMultiModuleRouteTempDataManager::AddOneRouteTempData(const CMultiOneRouteTempData* temp) {
    if (!temp) return;
    auto copy = std::make_unique<CMultiOneRouteTempData>();
    copy->Copy(temp);
    m_temps.push_back(std::move(copy));
}

void CMultiModuleRouteTempDataManager::Copy(const CMultiModuleRouteTempDataManager* src) {
    if (!src || src == this) return;
    std::vector<std::unique_ptr<CMultiOneRouteTempData>> temps;
    for (const auto& t : src->m_temps) {
        auto copy = std::make_unique<CMultiOneRouteTempData>();
        copy->Copy(t.get());
        temps.push_back(std::move(copy));
    }
    m_temps = std::move(temps);
}

void CMultiModuleRouteTempDataManager::SetRouteTempDataType(bool forCard) {
    int next = 0;
    for (size_t i = 0; i < m_temps.size(); ++i) {
        CMultiOneRouteTempData& t = *m_temps[i];
        if (forCard && !t.IsInited()) continue;
        int number = -1;
        for (size_t j = 0; j < i && number < 0; ++j) {
            const CMultiOneRouteTempData& e = *m_temps[j];
            if (forCard && !e.IsInited()) continue;
            if (t.IsSameRouteType(&e))
                number = forCard ? e.GetProRouteType() : e.GetShowRouteType();
        }
        if (number < 0) number = next++;
        if (forCard)
            t.SetProRouteType(number);
        else
            t.SetShowRouteType(number);
    }
}

void CMultiModuleRouteTempDataManager::CalRouteTempDataOffset() {
    for (auto& t : m_temps) t->CalMinRouteOffsetData();
}
