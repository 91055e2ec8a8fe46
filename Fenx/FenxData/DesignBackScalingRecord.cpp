#include "DesignBackScalingRecord.h"

#include <cmath>

bool CDesignBackScalingRecord::ScalingRecordAdd(float scaling, QPoint start) {
    for (const SBackScalingRecord& r : m_backScalingRecord) {
        if (std::fabs(r.scaling - scaling) < 0.00001f) return false;
    }
    for (int i = m_backScalingRecord.size() - 1; i >= 0; --i) {
        if (m_backScalingRecord[i].scaling < scaling + 0.00001f) m_backScalingRecord.removeAt(i);
    }
    m_backScalingRecord.append(SBackScalingRecord{scaling, start});
    return true;
}

bool CDesignBackScalingRecord::ScalingRecordGet(float scaling, QPoint& start) const {
    for (const SBackScalingRecord& r : m_backScalingRecord) {
        if (std::fabs(r.scaling - scaling) < 0.00001f) {
            start = r.startPt;
            return true;
        }
    }
    return false;
}
