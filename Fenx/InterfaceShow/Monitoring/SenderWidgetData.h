#pragma once
// One sender as the status strip shows it: name, state, and a record per
// output port or fibre with its warning and tip; the fibre pair to detail
// is corrected to the sender's model on the way.
#include <QString>
#include <cstdint>

#include "MonitoringExport.h"

struct SMonitorItemInfo {
    int m_index = -1;
    int m_showIndex = -1;
    bool m_bBackup = false;
    bool m_bWarning = false;
    QString m_strTip;
};

class MONITORING_EXPORT CSenderWidgetData {
public:
    static constexpr int kMaxPorts = 160;
    static constexpr int kMaxFibers = 16;

    CSenderWidgetData() { SetToDefault(); }

    // Every default except the model type code.
    void SetToDefault();
    void UpdateInfo(int senderIndex);
    // The fibres the areas detail: a first choice per model, or the stored
    // choice corrected to one the model can show.
    void ChooseFibers();

    // An offline sender's outputs carry no signal: each shows a warning, as
    // its state icon shows it offline.
    void MarkOfflineOutputs();

    bool IsSelfBackupDisplay() const { return m_bSupportFixedBackup && m_bLineSelfBackup; }
    bool IsInnerBackupDisplay() const { return !IsSelfBackupDisplay() && m_bInnerBackup; }

    int m_senderIndex = -1;
    QString m_senderName;
    uint32_t m_typeValue = 0;
    bool m_bFiberMode = false;
    bool m_bBackupSender = false;
    bool m_bOnline = false;
    bool m_bWarning = false;
    QString m_senderTip;
    int m_portCount = -1;
    int m_portRows = -1;
    SMonitorItemInfo m_portInfo[kMaxPorts];
    int m_fiberCount = -1;
    int m_fiberPortCount = -1;
    bool m_bLineSelfBackup = false;
    bool m_bSupportFixedBackup = false;
    bool m_bCrossSenderBackup = false;
    bool m_bInnerBackup = false;
    SMonitorItemInfo m_fiberInfo[kMaxFibers];

private:
    // The records from the monitoring data, the project and the sender logic.
    void Gather(int senderIndex);
};
