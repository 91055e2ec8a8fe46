#pragma once
// Modal whole-screen quick factory reset: restores every detected sender,
// resets the receiving cards' seam correction and resets and switches off
// their colour adjustment, each step only when its box is checked. It
// detects again before it changes anything; steps already done stay done
// when a later one fails.
#include <cstdint>

#include "ControlExport.h"
#include "CustomDialog.h"

class CCustomGroupBox;
class ICustomProgressbar;
class QCheckBox;
class QPushButton;

class CONTROL_EXPORT CQuickRestoreFactoryDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CQuickRestoreFactoryDlg(QWidget* parent);

    uint32_t AdvancedBlendlineReset(ICustomProgressbar* progress);
    uint32_t CBAdjustmentReset(ICustomProgressbar* progress);
    uint32_t CBAdjustmentClose(ICustomProgressbar* progress);

    CCustomGroupBox* GetSendersGroup() const { return m_pSendersGroup; }
    CCustomGroupBox* GetReceiversGroup() const { return m_pReceiversGroup; }
    QCheckBox* GetSendersBox() const { return m_pSendersBox; }
    QCheckBox* GetAllSeamsBox() const { return m_pAllSeamsBox; }
    QCheckBox* GetCabinetSeamsBox() const { return m_pCabinetSeamsBox; }
    QCheckBox* GetColourBox() const { return m_pColourBox; }
    QPushButton* GetOkButton() const { return m_pOk; }
    QPushButton* GetCancelButton() const { return m_pCancel; }

public slots:
    void DoQuickReset();
    void UpdateCheck();

private:
    void InitControl();
    void InitControlVisible();
    void InitControlConnect();
    // The seam boxes exclude each other: the one just checked stays.
    void KeepOneSeamBox(QCheckBox* other);
    // The watcher's range walked in 100 steps of 80 ms, so that the cards
    // have written their seam data before anything else is sent.
    void RunSeamProgress(ICustomProgressbar* progress);

    CCustomGroupBox* m_pSendersGroup = nullptr;
    QCheckBox* m_pSendersBox = nullptr;
    CCustomGroupBox* m_pReceiversGroup = nullptr;
    QCheckBox* m_pAllSeamsBox = nullptr;
    QCheckBox* m_pCabinetSeamsBox = nullptr;
    QCheckBox* m_pColourBox = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
