/*
 * Declares the page that owns the table and the buttons; outside code refreshes it through
 * RefreshWindow and reaches its parts through accessors.
 */
#pragma once
// The by-point edit page: the buttons that choose the coefficient component
// above the by-point table.
#include <QList>
#include <QWidget>

#include "CalibrationExport.h"

class CByPointEditViewDlg;
class QButtonGroup;
class QPushButton;

class CALIBRATION_EXPORT CByPointEditWholeView : public QWidget {
    Q_OBJECT
public:
    explicit CByPointEditWholeView(QWidget* parent = nullptr);
    void RefreshWindow(bool partial);
    int RefreshCount() const { return m_nRefreshes; }
    void UpdateControlStatus();
    CByPointEditViewDlg* Table() const { return m_pTable; }
    // Gives null for an index outside 0 to 8.
    QPushButton* Button(int i) const { return m_listButtons.value(i); }

signals:
    // Emitting this makes the table scroll to the logic's selected rectangle and select it.
    void SignalSelRegion();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void InitControl();
    void SetControlRect();
    void ButtonClicked(int id);

    CByPointEditViewDlg* m_pTable = nullptr;
    QList<QPushButton*> m_listButtons;
    QButtonGroup* m_pGroup = nullptr;
    int m_nRefreshes = 0;
};
