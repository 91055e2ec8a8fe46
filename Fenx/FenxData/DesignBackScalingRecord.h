#pragma once
// Start points remembered by zoom factor, so that zooming out at an edge and
// back in returns to the same view. Scalings stay strictly decreasing.
#include <QList>
#include <QPoint>

#include "FenxDataExport.h"

struct SBackScalingRecord {
    float scaling = 0;
    QPoint startPt;
};

class FENXDATA_EXPORT CDesignBackScalingRecord {
public:
    bool ScalingRecordAdd(float scaling, QPoint start);
    bool ScalingRecordGet(float scaling, QPoint& start) const;
    void ScalingRecordClear() { m_backScalingRecord.clear(); }
    void SetToDefault() { m_backScalingRecord.clear(); }
    int GetCount() const { return m_backScalingRecord.size(); }

private:
    QList<SBackScalingRecord> m_backScalingRecord;
};
