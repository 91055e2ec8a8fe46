#pragma once
// What the receiving-card grid draws for one sender: cards per port, their
// canvas rectangles, their offline and alarm states for the current view,
// their texts and tips. The changed flag tells the grid when the card set
// itself changed, so that it rebuilds its scene only then.
#include <QMap>
#include <QRect>
#include <QString>
#include <cstdint>

#include "Monitor/MonitorCommonDef.h"
#include "MonitoringExport.h"

class MONITORING_EXPORT CReceiverWidgetData {
public:
    CReceiverWidgetData() = default;

    void UpdateInfo(int senderIndex);
    // Reports a change once.
    bool IsChanged();

    // Whether the word raises the alarm of the view type.
    static bool IsAlarm(ERenderType type, uint32_t word);

    int m_senderIndex = 0;
    int m_portCount = 0;
    QMap<int, int> m_mapPortRcvCount;
    QMap<int, QMap<int, QRect>> m_mapPortRcvRect;
    QMap<int, QMap<int, bool>> m_mapRcvOffline;
    QMap<int, QMap<int, bool>> m_mapRcvAlarm;
    QMap<int, QMap<int, QString>> m_mapRcvShowStr;
    QMap<int, QMap<int, QString>> m_mapRcvTips;

private:
    bool m_bChanged = false;
};
