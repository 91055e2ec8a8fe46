#pragma once
// The monitoring page's shared state: what the page shows, the fibre pair
// and the hovered line of the views, the receiving-card items and their
// anchor points, the current row of the mail receiver list. It holds no
// device state; the monitoring results live in the monitoring data store.
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <cstdint>

#include "Monitor/MonitorCommonDef.h"
#include "MonitoringExport.h"

class CReceiverRectItem;

// The hovered connection line; -1 for an end that is not set.
struct SShowLineInfo {
    bool bShowLine = false;
    int srcSenderIndex = -1;
    int srcPortIndex = -1;
    int dstSenderIndex = -1;  // -1: the line runs to the port's cards only
    int dstPortIndex = -1;

    // Nothing shown, no ends.
    void Reset() { *this = SShowLineInfo(); }
};

class MONITORING_EXPORT CModuleDataMonitoring {
public:
    static CModuleDataMonitoring* m_instance;

    // Key of a card in both receiver maps.
    static int PortRcvKey(int port, int rcv) {
        return int((uint32_t(port) << 16) | (rcv & 0xFFFF));
    }

    SShowLineInfo GetShowLineInfo() const { return m_showLine; }
    void SetShowLineInfo(const SShowLineInfo& info) { m_showLine = info; }

    // Empties the item map; the points are kept.
    void ClearLinePoint() { m_rcvItems.clear(); }
    void SetPortRcvItems(int port, int rcv, CReceiverRectItem* item);
    // Null for an unknown key; no entry is made.
    CReceiverRectItem* GetPortRcvItem(int port, int rcv) const;
    void GetAllRcvItems(QMap<int, CReceiverRectItem*>& out) const;
    void SetAllRcvPoints(const QMap<int, QPoint>& points) { m_rcvPoints = points; }
    bool GetPortRcvPos(int port, int rcv, QPoint& out) const;

    int GetCurMailRcvIndex() const { return m_curMailRcvIndex; }
    void SetCurMailRcvIndex(int index) { m_curMailRcvIndex = index; }

    SMonitorShow GetCurrentMonitorShow() const { return m_monitorShow; }
    void SetCurrentMonitorShow(SMonitorShow show);

    bool IsFiberIndexInvalid() const { return m_mainFiber == -1 && m_backupFiber == -1; }
    // A negative index leaves that one as it is.
    void SetShowFiberIndex(int mainIndex, int backupIndex);
    // Back to no fibre chosen, as when the page starts.
    void ResetShowFiberIndex() { m_mainFiber = m_backupFiber = -1; }
    int GetShowMainFiberIndex() const { return m_mainFiber; }
    int GetShowBackupFiberIndex() const { return m_backupFiber; }

    // Three texts per watched input of the current sender (name, configured
    // format, detected format) under (n << 16) | column, n counting from 1;
    // the keys of the detected columns in error are appended to errors.
    // Neither output is cleared first.
    void GetAllErrorInputVideoInfo(QMap<uint32_t, QString>& texts, QList<uint32_t>& errors) const;

private:
    CModuleDataMonitoring() = default;
    ~CModuleDataMonitoring() = default;

    // Deletes the instance at process exit.
    class Garbo {
    public:
        ~Garbo();
    };
    static Garbo interGarbo;

    SShowLineInfo m_showLine;
    QMap<int, CReceiverRectItem*> m_rcvItems;  // borrowed from the view's scene
    QMap<int, QPoint> m_rcvPoints;
    int m_curMailRcvIndex = 0;
    SMonitorShow m_monitorShow{erp_SingleSender, ert_Receiver};
    int m_mainFiber = -1;
    int m_backupFiber = -1;
};
