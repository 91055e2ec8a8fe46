#pragma once
// One sending device of the project with its 160 output ports.
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUuid>

#include "FenxDataExport.h"
#include "Port.h"
#include "SenderParam.h"

constexpr int SENDER_PORT_SLOTS = 160;

class FENXDATA_EXPORT CSender {
public:
    CSender();
    CSender(const CSender&) = delete;
    CSender& operator=(const CSender&) = delete;
    virtual ~CSender();

    // Identity
    QUuid GetId() const { return m_id; }
    void SetId(const QUuid& id);
    void SetIndex(int index) { m_index = index; }
    QString GetSenderName() const { return m_senderName; }
    void SetSenderName(const QString& name) { m_senderName = name; }
    int GetDeviceClass() const { return m_deviceClass; }
    void SetDeviceClass(int deviceClass) { m_deviceClass = deviceClass; }
    int GetProcessorType() const { return m_processorType; }
    void SetProcessorType(int type) { m_processorType = type; }
    bool IsExportConfig() const { return m_bExportConfig; }
    void SetExportConfig(bool on) { m_bExportConfig = on; }
    unsigned int GetNetSenderIP() const { return m_netSenderIP; }
    void SetNetSenderIP(unsigned int ip) { m_netSenderIP = ip; }
    int GetSignalFreq() const { return m_signalFreq; }
    void SetSignalFreq(int freq) { m_signalFreq = freq; }
    int GetColorDepth() const { return m_colorDepth; }
    void SetColorDepth(int depth) { m_colorDepth = depth; }
    QRect GetMonitorRenderArea() const { return m_monitorRenderArea; }
    void SetMonitorRenderArea(QRect area) { m_monitorRenderArea = area; }
    int GetMonitorRenderRelativePos() const { return m_monitorRenderRelativePos; }
    void SetMonitorRenderRelativePos(int pos) { m_monitorRenderRelativePos = pos; }
    QPoint GetMonitorRcvOffsetPt() const { return m_monitorRcvOffsetPt; }
    void SetMonitorRcvOffsetPt(QPoint pt) { m_monitorRcvOffsetPt = pt; }
    void ResetMonitorRenderParam(bool resetPos);
    void GetMultiNetPortInfo(bool& on, int& first, int& second) const;
    void SetMultiNetPortInfo(bool on, int first, int second);

    // Ports
    int GetPortCount() const { return m_portCount; }
    void SetPortCount(int count);
    CPort* GetPort(int index);
    const CPort* GetPort(int index) const;
    CPort* GetCurPort() { return GetPort(m_recentPortIndex); }
    int GetRecentPortIndex() const { return m_recentPortIndex; }
    bool SetRecentPortIndex(int index);
    bool HaveBkPorts() const;
    bool ExistBackupDest(bool* selfBackup) const;
    void ClearAllTiles();
    bool LayoutCopy(const CSender& other);
    bool CopySender(const CSender& other);

    // Canvas and offset
    QSize GetCanvasSize() const { return m_canvasSize; }
    void SetCanvasSize(QSize size);
    QRect GetBound() const;
    QSize GetOffset();
    void OffsetValid();
    void SetOffset(QSize offset) { m_offset = offset; }
    static void OffsetToZero(bool on);

    // Layout queries over the ports in use
    bool GetTileSet(CTileSet& out);
    bool GetTileGroupSet(CTileGroupSet& out);
    bool GetAllGroupsFromTileSet(QList<QUuid>& ids, CTileSet& tiles);
    bool GetAllTileSetInGroup(CTileSet& out, QUuid groupId);
    bool GetAllTileSetInGroupPart(CTileSet& out, CTileGroupSet* subGroups);
    bool GetTileSetInGroupRecursive(CTileSet& out, QUuid groupId);
    bool RemoveGroupWhenTileOut(QList<QUuid>& ids, CTileSet& tiles);
    bool IsSelectMultiPortTile(int port);

    // PARAMETER_ACCESSORS

    int m_signalFreq = 60;
    int m_colorDepth = 8;
    QSize m_canvasSize{1920, 1080};
    QUuid m_id;
    QString m_senderName;
    QString m_printName;
    bool m_bPrintName = false;
    int m_portCount = SENDER_PORT_SLOTS;
    QUuid m_groupId;
    QSize m_offset{0, 0};
    int m_recentPortIndex = 0;
    CPort m_ports[SENDER_PORT_SLOTS];
    unsigned char m_bkImgAlpha = 127;
    bool m_bBkImgShow = false;
    bool m_bBkImgStretch = false;
    unsigned int m_netSenderIP = 0;
    QRect m_monitorRenderArea{-1, -1, -1, -1};
    int m_monitorRenderRelativePos = -1;
    QPoint m_monitorRcvOffsetPt{-1, -1};
    bool m_bMultiNetPort = false;
    int m_multiNetPortFirst = -1;
    int m_multiNetPortSecond = -1;
    int m_deviceClass = 2;
    int m_processorType = 0;
    int m_index = 0;
    bool m_bExportConfig = true;
    SProcessorVParam m_processorVParam;
    SProcessorZParam m_processorZParam;
    SSupportOptionsInfo m_supportOptions;

private:
    bool IsV() const { return m_deviceClass == 4; }
};

using CSenderArray = QList<CSender*>;
