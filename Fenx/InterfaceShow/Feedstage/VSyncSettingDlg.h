#pragma once
// Where a processor takes its frame timing from: automatic, an input, the
// genlock reference or an internal VSync at a set rate. Each change goes to
// the device at once; the dialog's copy of the synchronisation record goes
// back into the project however the dialog ends.
#include "CustomDialog.h"
#include "FeedstageExport.h"
#include "SenderParam.h"

class CCustomComboBox;
class CCustomSpinBox;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class FEEDSTAGE_EXPORT CVSyncSettingDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CVSyncSettingDlg(QWidget* parent = nullptr);

    // The tree's command: this dialog or the one of the other families, by
    // the model of the first online sender.
    static int Open(QWidget* parent);
    // Whether a model code gets this dialog.
    static bool Serves(uint32_t code);

    void done(int result) override;

    void SendVSyncSource(int code);
    void SignalSelect(SSignalPosInfo position, int index, bool refresh);
    void FreqChanged();
    void DetectInfo();
    void UpdateLocalVSyncInfo();
    void SetControlVisible();
    void SetVsyncSourceSelect();
    void SetClientSettingContent();
    void SetCurEffectiveContent();
    void RefreshWindow();
    void ActiveTimerDetect();
    static QString GetFreqSelectStr(int index);

    const SVSyncParam& Record() const { return m_record; }
    QRadioButton* SourceButton(int code) const { return m_pSource[code]; }
    CCustomComboBox* InputList() const { return m_pInputList; }
    QLabel* InputLabel() const { return m_pInputLabel; }
    QLabel* WarningLabel() const { return m_pWarning; }
    CCustomSpinBox* RateBox() const { return m_pRateBox; }
    QMenu* InputMenu() const { return m_pInputMenu; }
    QMenu* RateMenu() const { return m_pRateMenu; }
    QLineEdit* GenlockState() const { return m_pGenlockState; }
    QLineEdit* GenlockRate() const { return m_pGenlockRate; }
    QLabel* LockSource() const { return m_pLockSource; }
    QLabel* CurrentRate() const { return m_pCurRate; }
    QLabel* HzLabel() const { return m_pHz; }

private:
    void InitControl();
    void InitLayout();
    void InitSelectionMenu();
    void InitControlConnect();
    void Failed();

    SVSyncParam m_record;
    QRadioButton* m_pSource[4] = {};  // by code: input, genlock, internal, automatic
    QButtonGroup* m_pGroup = nullptr;
    QLabel* m_pInputLabel = nullptr;
    CCustomComboBox* m_pInputList = nullptr;
    QLabel* m_pWarning = nullptr;
    QLabel* m_pStateLabel = nullptr;
    QLineEdit* m_pGenlockState = nullptr;
    QLabel* m_pGenlockRateLabel = nullptr;
    QLineEdit* m_pGenlockRate = nullptr;
    QLabel* m_pRateLabel = nullptr;
    CCustomSpinBox* m_pRateBox = nullptr;
    QPushButton* m_pRateButton = nullptr;
    QLabel* m_pEffectiveLabel = nullptr;
    QLineEdit* m_pEffective = nullptr;
    QLabel* m_pLockSourceKey = nullptr;
    QLabel* m_pLockSource = nullptr;
    QLabel* m_pCurRateKey = nullptr;
    QLabel* m_pCurRate = nullptr;
    QLabel* m_pHz = nullptr;
    QMenu* m_pInputMenu = nullptr;
    QMenu* m_pRateMenu = nullptr;
};
