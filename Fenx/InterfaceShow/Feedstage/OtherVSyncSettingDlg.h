/*
 * Keeps the chosen source, input and rate beside the controls that show them. UpdateShow refills
 * these members from the logic layer, while SetVSyncSource, SignalSelect and FreqSelect carry user
 * choices the other way.
 */
#pragma once
// Synchronisation of the other processor families: an input, the genlock
// reference or a self-generated rate, each with its own panel; every change
// accepted is saved in the sender. Drawn from the logic layer's copy.
#include <QList>
#include <QStringList>

#include "CustomDialog.h"
#include "FeedstageExport.h"
#include "SenderParam.h"

class CCustomComboBox;
class CCustomSpinBox;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QWidget;

class FEEDSTAGE_EXPORT COtherVSyncSettingDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit COtherVSyncSettingDlg(QWidget* parent = nullptr);

    void DetectInfo();
    void UpdateShow();
    void GetInputSignalInfo();
    void UpdateVSyncInfo();
    void UpdateCtlVisible();
    void SetVSyncSource();
    // The position alone decides what is sent; index is ignored.
    void SignalSelect(SSignalPosInfo position, int index);
    void FreqSelect(int entry);
    int FindTimeInterValueIndex(int rate) const;

    int Source() const { return m_nSource; }
    int RateIndex() const { return m_nRateIndex; }
    // The code must be 0, 1 or 2, as it indexes the array unchecked.
    QRadioButton* SourceButton(int code) const { return m_pSource[code]; }
    QWidget* InputPanel() const { return m_pPanel[0]; }
    QWidget* GenlockPanel() const { return m_pPanel[1]; }
    QWidget* RatePanel() const { return m_pPanel[2]; }
    QLabel* InputLabel() const { return m_pInputLabel; }
    CCustomComboBox* InputList() const { return m_pInputList; }
    QLabel* WarningLabel() const { return m_pWarning; }
    CCustomComboBox* RateList() const { return m_pRateList; }
    CCustomSpinBox* RateBox() const { return m_pRateBox; }
    QMenu* InputMenu() const { return m_pInputMenu; }
    QMenu* RateMenu() const { return m_pRateMenu; }
    QLineEdit* GenlockState() const { return m_pGenlockState; }
    QLineEdit* GenlockRate() const { return m_pGenlockRate; }

private:
    void InitControl();
    void InitControlConnect();
    void InitControlStatus();
    QString InputText(const SSignalPosInfo& p) const;
    void Failed();

    // The configured source, which also selects the visible panel.
    int m_nSource = 0;
    // The source in effect, which may differ from the configured one.
    int m_nEffective = 0;
    // Index into m_positions, not into the input menu.
    int m_nInputIndex = 0;
    // Index into m_rateTexts: 0 to 4 are presets, 5 is custom.
    int m_nRateIndex = 0;
    // Hundredths of a hertz, in the order of the first five m_rateTexts.
    const int m_rates[5] = {2997, 3000, 5994, 6000, 12000};
    bool m_bLowDelay = false;
    QList<SSignalPosInfo> m_positions;
    // The position of each input-menu action; the menu leaves some out.
    QList<SSignalPosInfo> m_menuPositions;
    QStringList m_rateTexts;
    // Hundredths of a hertz, held between 2398 and 24000 once UpdateVSyncInfo has run.
    int m_nSetRate = 0;

    // The controls are children of the dialog or its panels, so Qt deletes them and these pointers
    // own nothing.
    QRadioButton* m_pSource[3] = {};
    QButtonGroup* m_pGroup = nullptr;
    QLabel* m_pActual = nullptr;
    QWidget* m_pPanel[3] = {};  // input, genlock, self-generated
    QLabel* m_pInputLabel = nullptr;
    CCustomComboBox* m_pInputList = nullptr;
    QLabel* m_pWarning = nullptr;
    QLineEdit* m_pGenlockState = nullptr;
    QLineEdit* m_pGenlockRate = nullptr;
    QLineEdit* m_pEffectiveRate = nullptr;
    CCustomComboBox* m_pRateList = nullptr;
    CCustomSpinBox* m_pRateBox = nullptr;
    QMenu* m_pInputMenu = nullptr;
    QMenu* m_pRateMenu = nullptr;
};
