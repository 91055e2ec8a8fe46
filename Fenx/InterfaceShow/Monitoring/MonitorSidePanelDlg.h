#pragma once
// Narrow column of the monitoring page: one picture per watched condition
// of the current sender and its receiving cards. A picture in alarm blinks;
// a click chooses the layer the main view draws.
#include <QWidget>

#include "MonitoringExport.h"

class CMultiLabel;

class MONITORING_EXPORT CMonitorSidePanelDlg : public QWidget {
public:
    static constexpr int kLabelCount = 15;

    explicit CMonitorSidePanelDlg(QWidget* parent);

    void InitControl();
    // Picture of a position that has one (2, 5 to 14); empty for the others.
    QString GetPixmapPath(int kind, bool normal) const;
    void SetControlState();
    void RefreshWindow();
    void SelectChanged(int position);

    CMultiLabel* GetLabel(int position) const;
    int RefreshCount() const { return m_refreshCount; }
    uint64_t RefreshStamp() const { return m_refreshStamp; }

private:
    CMultiLabel* m_labels[kLabelCount] = {};
    int m_refreshCount = 0;
    uint64_t m_refreshStamp = 0;
};
