#pragma once
// The VSync multiplication dialog: on, the way the output rate is derived
// (automatic, a multiple of the input rate, a fixed frame rate), the
// multiple and the fixed rate, each sent at once to the selected senders.
// Switching multiplication on switches frame remapping off first.
#include <cstdint>

#include "ControlExport.h"
#include "CustomDialog.h"
#include "SenderLogicDefine.h"

class CCustomComboBox;
class CCustomSpinBox;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

class CONTROL_EXPORT CVSyncMultiFreqDlg : public CCustomDialog {
    Q_OBJECT
public:
    enum ELayout { enAutoLayout, enManualLayout, enFixFrameLayout };

    explicit CVSyncMultiFreqDlg(QWidget* parent);

    // Makes the dialog, runs it modally and deletes it.
    static int Open(QWidget* parent);

    void DealAction(int kind, int entry);

    ELayout Layout() const { return m_layout; }
    bool RecordMode() const { return m_bRecord; }
    int FixFrame() const { return m_nFixFrame; }
    QCheckBox* OnBox() const { return m_pOn; }
    QRadioButton* AutoRadio() const { return m_pAuto; }
    QRadioButton* MultipleRadio() const { return m_pMultiple; }
    QRadioButton* FrameRadio() const { return m_pFrame; }
    QLabel* MultipleLabel() const { return m_pMultipleLabel; }
    QLabel* XLabel() const { return m_pX; }
    CCustomSpinBox* MultipleBox() const { return m_pMultipleBox; }
    CCustomComboBox* FrameCombo() const { return m_pFrameCombo; }
    CCustomSpinBox* FrameBox() const { return m_pFrameBox; }
    QPushButton* SaveButton() const { return m_pSave; }

private:
    void InitMultiInfo();
    void InitControl();
    void InitControlStyle();
    void SetControlStatus();
    void SetControlLayout();
    void SetManualLayout();
    void SetAutoLayout();
    void SetFixFrameLayout();
    void SetConnection();
    void ShowWayControls();
    void SendMultiFreq(int* targets, int count);

    int m_nIndex = 0;
    ELayout m_layout = enManualLayout;
    bool m_bRecord = false;
    bool m_bWide = false;
    uint8_t m_nOn = 0;
    uint8_t m_nWay = 0;
    uint8_t m_nCount = 0;  // the multiple less 1
    uint8_t m_nFrameOn = 0;
    int32_t m_nFixFrame = 0;  // millihertz
    SHwFrequencyFrameMulti m_record;

    QCheckBox* m_pOn = nullptr;
    QRadioButton* m_pAuto = nullptr;
    QRadioButton* m_pMultiple = nullptr;
    QRadioButton* m_pFrame = nullptr;
    QLabel* m_pMultipleLabel = nullptr;
    QLabel* m_pX = nullptr;
    CCustomSpinBox* m_pMultipleBox = nullptr;
    CCustomComboBox* m_pFrameCombo = nullptr;
    QMenu* m_pFrameMenu = nullptr;
    CCustomSpinBox* m_pFrameBox = nullptr;
    QPushButton* m_pSave = nullptr;
};
