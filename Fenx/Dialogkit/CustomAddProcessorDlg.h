#pragma once
// "Add controllers manually": how many senders to add, their port count
// while none is detected, and under the specified-address strategy on a star
// network the first new sender's address, for which the dialog reserves one
// list entry per sender. The caller creates the senders.
#include <QString>

#include "CustomDialog.h"
#include "DialogkitExport.h"

class CCustomComboBox;
class CCustomIPEdit;
class CCustomSpinBox;

class DIALOGKIT_EXPORT CCustomAddProcessorDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CCustomAddProcessorDlg(QWidget* parent = nullptr);

    void InitControl();
    static void GetInitialIP(QString& out);
    bool CheckIPAddress();
    void ActionSlots(int action);

    int m_addCount = 3;
    int m_portCount = 0;

private:
    bool m_bDetected = false;
    bool m_bStartAddress = false;
    CCustomSpinBox* m_pCount = nullptr;
    CCustomComboBox* m_pPorts = nullptr;
    CCustomIPEdit* m_pAddress = nullptr;
};
