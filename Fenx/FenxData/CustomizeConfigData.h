#pragma once
// Customer-edition switches read once from "CustomizeConfig.json".
#include "FenxDataExport.h"

class FENXDATA_EXPORT CCustomizeConfigData {
public:
    CCustomizeConfigData();

    void LoadVandrickConfig();

    bool IsSupportJapanese() const { return m_bSupportJapanese; }
    bool IsSupportTimeResetNetCable() const { return m_bSupportResetNetworkCable; }
    int GetResetNetworkTime() const { return m_resetNetworkCableTime; }

private:
    bool m_bSupportJapanese = true;
    bool m_bSupportResetNetworkCable = true;
    int m_resetNetworkCableTime = 1800;
};
