#pragma once
// Switches a video processor between its work modes; on success the
// processor's layers are cleared and its settings stored.
#include <QList>

#include "ControlExport.h"
#include "CustomDialog.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

class CONTROL_EXPORT COperationModeDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit COperationModeDlg(QWidget* parent);

    void InitControl();
    void SetStatus();

    int Mode() const { return m_nMode; }
    QRadioButton* ModeButton(int mode) const { return m_modes.value(mode); }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* TipButton() const { return m_pTip; }

private:
    void Confirm();

    int m_nSender = -1;
    int m_nMode = 0;
    QButtonGroup* m_pGroup = nullptr;
    QList<QRadioButton*> m_modes;
    QPushButton* m_pTip = nullptr;
    QPushButton* m_pOk = nullptr;
};
