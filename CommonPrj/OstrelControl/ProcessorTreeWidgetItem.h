#pragma once
// One node of the processor tree; it keeps its node description.
#include <QTreeWidgetItem>

#include "OstrelControlExport.h"
#include "ProcessorTreeDefine.h"

class OSTRELCONTROL_EXPORT CProcessorTreeWidgetItem : public QTreeWidgetItem {
public:
    CProcessorTreeWidgetItem(const SNodeInfo& info, QTreeWidgetItem* parent);
    explicit CProcessorTreeWidgetItem(const SNodeInfo& info, QTreeWidget* tree = nullptr);

    const SNodeInfo& GetNodeInfo() const { return m_info; }
    int GetNodeType() const { return m_info.nodeType; }
    int GetNodeIndex() const { return m_info.nodeIndex; }
    QString GetNodeName() const { return m_info.nodeName; }
    // The input's source-type code, one byte as the devices give it.
    unsigned char GetSignalType() const { return static_cast<unsigned char>(m_info.signalType); }
    void setNodeName(const QString& name);
    void setNodeLock(bool locked);
    bool getNodeLock() const { return m_info.bLock; }
    // Clearing the backup mark clears the warning too.
    void setNodeBackup(bool backup);
    bool getNodeBackup() const { return m_info.bBackup; }
    void setNodeOnline(bool online);
    void setPortColor(const QColor& color);
    // Number of sender nodes below a root or group node.
    int GetSenderCount() const { return m_nSenderCount; }
    void SetSenderCount(int count) { m_nSenderCount = count; }
    void SetShowIP(bool show) { m_bShowIP = show; }

    // Redraws icons, colours and texts.
    void UpdateItemShow();
    // Root and group nodes read "name(count)", the others their name (with
    // the second text when IP addresses are shown).
    void UpdateDisplayText();

private:
    SNodeInfo m_info;
    int m_nSenderCount = 0;
    bool m_bShowIP = false;
};
