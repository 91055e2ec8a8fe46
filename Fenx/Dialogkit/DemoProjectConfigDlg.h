#pragma once
// The sender model the demo mode simulates. Confirming switches the project
// into demo mode with that model and has the logic layer build the demo set.
#include "CustomDialog.h"
#include "DialogkitExport.h"

class CCustomComboBox;
class QLabel;
class QMenu;
class QPushButton;

class DIALOGKIT_EXPORT CDemoProjectConfigDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CDemoProjectConfigDlg(QWidget* parent = nullptr);

    void ControlClicked(int kind, int index);
    // The demo sender type code of a menu position; 21 outside 1 to 5.
    static int ModelCode(int index);

private:
    void InitControl();
    void InitStyle();
    void SetControlRect();

    int m_nSelected = 0;
    QLabel* m_pLabel = nullptr;
    CCustomComboBox* m_pModel = nullptr;
    QMenu* m_pMenu = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
