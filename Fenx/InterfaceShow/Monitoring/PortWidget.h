#pragma once
// One Ethernet output port of a sender: a status icon and its number.
// Moving the mouse over it points the cable path at this port.
#include <QWidget>

#include "MonitoringExport.h"

class CCustomLabel;

class MONITORING_EXPORT CPortWidget : public QWidget {
    Q_OBJECT
public:
    explicit CPortWidget(QWidget* parent);

    void SetPrcIndex(int v) { m_prcIndex = v; }
    void SetIndex(int v) { m_index = v; }
    void SetFiberIndex(int v) { m_fiberIndex = v; }
    void SetActualIndex(int v) { m_actualIndex = v; }
    void SetWarning(bool v) { m_bWarning = v; }
    void SetBackup(bool v) { m_bBackup = v; }
    void SetPrcBackup(bool v) { m_bPrcBackup = v; }
    void SetFiberBackup(bool v) { m_bFiberBackup = v; }
    void SetSelfBackupEnable(bool v) { m_bSelfBackupEnable = v; }
    void Update();

    // Where a cable line meets the port, in this widget's coordinates;
    // (-1, -1) while hidden.
    QPoint GetLinePoint() const;

    int Index() const { return m_index; }
    int ActualIndex() const { return m_actualIndex; }
    int FiberIndex() const { return m_fiberIndex; }
    bool IsBackup() const { return m_bBackup; }
    bool IsWarning() const { return m_bWarning; }
    bool IsFiberBackup() const { return m_bFiberBackup; }
    CCustomLabel* IconLabel() const { return m_pIconLabel; }
    CCustomLabel* NumLabel() const { return m_pNumLabel; }

signals:
    void ShowLine();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_prcIndex = -1;
    int m_index = -1;
    int m_fiberIndex = -1;
    int m_actualIndex = -1;
    bool m_bWarning = false;
    bool m_bBackup = false;
    bool m_bPrcBackup = false;
    bool m_bFiberBackup = false;
    bool m_bSelfBackupEnable = false;
    CCustomLabel* m_pIconLabel = nullptr;
    CCustomLabel* m_pNumLabel = nullptr;
};
