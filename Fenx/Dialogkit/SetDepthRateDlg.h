#pragma once
// The project's maximum frame rate and output colour depth of the current
// sender, offered as the model supports them; an online sender gets the
// depth and the 50 Hz mode sent.
#include <QString>

#include "CustomDialog.h"
#include "DialogkitExport.h"

class CCustomComboBox;
class CCustomLabel;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

class DIALOGKIT_EXPORT CSetDepthRateDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CSetDepthRateDlg(QWidget* parent = nullptr);

    void ComboBoxSelect(QAction* action);
    void ButtonClicked(int id);
    void SaveData();
    void ChangeWndSize(bool warning);
    bool IsShowError() { return false; }
    void SetControlValue() {}
    QString GetErrorText() const { return m_strError; }

private:
    void InitControl();
    void InitStyle();
    void InitMenus();
    void SetControlRect();
    void EnterWarning();

    int m_nFrameRate = 60;
    int m_nColorDepth = 8;
    QString m_strError;
    QLabel* m_pRateLabel = nullptr;
    CCustomComboBox* m_pRate = nullptr;
    QLabel* m_pDepthLabel = nullptr;
    CCustomComboBox* m_pDepth = nullptr;
    QMenu* m_pRateMenu = nullptr;
    QMenu* m_pDepthMenu = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    CCustomLabel* m_pWarning = nullptr;
    CCustomLabel* m_pGridPanel = nullptr;
    CCustomLabel* m_pButtonPanel = nullptr;
};
