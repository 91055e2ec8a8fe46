#pragma once
// The virtual pixel dialog of Z-family senders: state, wiring and the row
// and column offsets, each choice sent at once to the selected senders.
#include "ControlExport.h"
#include "CustomDialog.h"
#include "ProcessorZDefine.h"

class CCustomComboBox;
class QLabel;

class CONTROL_EXPORT CVirtualPixDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CVirtualPixDlg(QWidget* parent);

    // Makes the dialog, runs it modally and deletes it.
    static int Open(QWidget* parent);

    void SetControlState();
    void DealButtonSlots(int choice);
    void DealCheckSlots(int choice);

    CCustomComboBox* StateBox() const { return m_pState; }
    CCustomComboBox* WiringBox() const { return m_pWiring; }
    CCustomComboBox* RowBox() const { return m_pRow; }
    CCustomComboBox* ColumnBox() const { return m_pColumn; }
    QLabel* RowLabel() const { return m_pRowLabel; }
    QLabel* ColumnLabel() const { return m_pColumnLabel; }
    QLabel* WiringLabel() const { return m_pWiringLabel; }
    const SZVirtualPix& Value() const { return m_value; }
    const SZVirtualPixOffset& Offset() const { return m_offset; }

private:
    void InitControl();
    void SetControlRect();
    void SetConnction();
    int Targets(QVector<int>& list) const;

    QLabel* m_pRowLabel = nullptr;
    QLabel* m_pColumnLabel = nullptr;
    QLabel* m_pStateLabel = nullptr;
    QLabel* m_pWiringLabel = nullptr;
    CCustomComboBox* m_pState = nullptr;
    CCustomComboBox* m_pWiring = nullptr;
    CCustomComboBox* m_pRow = nullptr;
    CCustomComboBox* m_pColumn = nullptr;
    SZVirtualPix m_value;
    SZVirtualPixOffset m_offset;
    bool m_bOffset = false;
    int m_nExtend = 0;
    bool m_bTrace = false;
};
