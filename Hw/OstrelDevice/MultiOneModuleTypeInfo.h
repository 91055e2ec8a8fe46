#pragma once
// One module type of a multi-module cabinet. The cabinet layout work fills
// in its routes; the configuration only creates, copies and frees it.
#include "OstrelDeviceExport.h"

class OSTRELDEVICE_EXPORT CMultiOneModuleTypeInfo {
public:
    CMultiOneModuleTypeInfo() = default;
    void Copy(CMultiOneModuleTypeInfo* source);

    void SetModuleWidth(int w) { m_width = w; }
    void SetModuleHeight(int h) { m_height = h; }
    void SetModuleGroupCount(int n) { m_groupCount = n; }
    void SetModuleMaxPsc(int n) { m_maxPsc = n; }
    int GetModuleMaxPsc() const { return m_maxPsc; }
    void SetModuleType(int t) { m_type = t; }
    void SetModuleMaxScan(int n) { m_maxScan = n; }
    int GetModuleMaxScan() const { return m_maxScan; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_groupCount = 0;
    int m_maxPsc = 0;
    int m_type = 0;
    int m_maxScan = 0;
};
