#pragma once
// Balance (equalisation) of one input of the current sender, 0 to 15. Every
// step is sent and saved in the device at once; closing undoes nothing.
#include "CustomDialog.h"
#include "FeedstageExport.h"

class CCustomLabel;
class QPushButton;
class QSpinBox;

class FEEDSTAGE_EXPORT CBalancedSetDlg : public CCustomDialog {
    Q_OBJECT
public:
    // Processors: the input's slot number and source index. Z-class senders:
    // -2 and the input's signal type.
    CBalancedSetDlg(int slot, int sourceIndex, QWidget* parent = nullptr);

    QSpinBox* BalanceBox() const { return m_pBalance; }
    QPushButton* SaveButton() const { return m_pSave; }
    QPushButton* CancelButton() const { return m_pCancel; }

    void InitControl();
    void InitControlConnect();
    void InitControlValue();

private:
    void OnValueChanged(int value);
    void OnSave();

    int m_nSlot = 0;
    int m_nSourceIndex = 0;
    int m_nSignalType = 0;
    int m_nBalance = 0;
    CCustomLabel* m_pLabel = nullptr;
    QSpinBox* m_pBalance = nullptr;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pCancel = nullptr;
};
