#pragma once
// The route templates of a multi-module cabinet, in insertion order.
#include <memory>
#include <vector>

#include "MultiOneRouteTempData.h"
#include "OstrelDeviceExport.h"

class OSTRELDEVICE_EXPORT CMultiModuleRouteTempDataManager {
public:
    int GetRouteTempDataCount() const { return static_cast<int>(m_temps.size()); }
    CMultiOneRouteTempData* QueryOneRouteTempData(int i) const;
    CMultiOneRouteTempData* QueryOneRouteTempData(int type, int serial) const;
    void AddOneRouteTempData(const CMultiOneRouteTempData* temp);
    void DeleteAllRouteTempData() { m_temps.clear(); }
    void Copy(const CMultiModuleRouteTempDataManager* src);
    // Display numbers (forCard false, every template) or card numbers (only
    // the initialised ones): equal routes share the number of the first.
    void SetRouteTempDataType(bool forCard);
    void CalRouteTempDataOffset();

private:
    std::vector<std::unique_ptr<CMultiOneRouteTempData>> m_temps;
};
