#pragma once
// The delay of the sender's output VSync in microseconds, sent at every
// change; the dialog has no OK button and is closed by its frame.
#include "ControlExport.h"
#include "CustomDialog.h"

class CCustomSpinBox;
class QLabel;

class CONTROL_EXPORT CVSyncDelayDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CVSyncDelayDlg(QWidget* parent);

    static constexpr int kMaxDelay = 16000;

    void SetConnection();
    void SetControlStatus();

    CCustomSpinBox* SpinBox() const { return m_pSpin; }

private:
    void InitControl();
    void SetControlRect();
    void SendDelay();

    QLabel* m_pLabel = nullptr;
    CCustomSpinBox* m_pSpin = nullptr;
};
