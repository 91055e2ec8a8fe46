#pragma once
// One fibre output of a sender: a status icon and its number. A left click
// chooses this fibre (and its backup) as the one the strip details.
#include <QWidget>

#include "MonitoringExport.h"

class CCustomLabel;

namespace monitoring {
// The icon and number of a fibre or port marker, laid out alike.
void BuildMarker(QWidget* w, CCustomLabel*& icon, CCustomLabel*& number);
}  // namespace monitoring

class MONITORING_EXPORT CFiberWidget : public QWidget {
    Q_OBJECT
public:
    explicit CFiberWidget(QWidget* parent);

    void SetPrcIndex(int v) { m_prcIndex = v; }
    void SetIndex(int v) { m_index = v; }
    void SetMainBackupInterval(int v) { m_mainBackupInterval = v; }
    void SetSelected(bool v) { m_bSelected = v; }
    void SetWarning(bool v) { m_bWarning = v; }
    void SetBackup(bool v) { m_bBackup = v; }
    void SetPrcBackup(bool v) { m_bPrcBackup = v; }
    void SetSelfBackupEnable(bool v) { m_bSelfBackupEnable = v; }
    void SetInnerBackupEnable(bool v) { m_bInnerBackupEnable = v; }
    void Update();

    // The shown number: index + 1, one- and two-digit numbers of like width.
    static QString NumberText(int index);
    bool IsSelected() const { return m_bSelected; }
    CCustomLabel* IconLabel() const { return m_pIconLabel; }
    CCustomLabel* NumLabel() const { return m_pNumLabel; }

signals:
    void ExchangeFiberSelected();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_prcIndex = -1;
    int m_index = -1;
    int m_mainBackupInterval = 0;
    bool m_bSelected = false;
    bool m_bWarning = false;
    bool m_bBackup = false;
    bool m_bPrcBackup = false;
    bool m_bSelfBackupEnable = false;
    bool m_bInnerBackupEnable = false;
    CCustomLabel* m_pIconLabel = nullptr;
    CCustomLabel* m_pNumLabel = nullptr;
};
