/*
 * Declares a panel whose controls live in lists and are addressed by index, the button index also
 * being its action number. Outside code calls RefreshWindow after a change and GotInfoSlots to
 * start a detection. Both work on the remembered processor choice and the correction state kept
 * here, while the seam data itself stays in the global logic objects.
 */
#pragma once
// The side panel of the advanced soft edge (seam correction done by the
// receiving cards): screen information of the processors chosen in the tree,
// the cards' correction state and seam-correction switch, seam mode,
// brightness, module grid, adjusting and resetting the selection and saving
// the seam records in the cards. Every control ends in ActionSlots.
#include <QList>
#include <QWidget>

#include "BlendlineExport.h"
#include "ReceiverLogicDefine.h"

class CCustomComboBox;
class CCustomLabel;
class CCustomScrollArea;
class QCheckBox;
class QDoubleSpinBox;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;
class QVBoxLayout;

// QWidget has to remain the first base class, because moc expects the QObject side first.
class BLENDLINE_EXPORT CSidePanelAdvanceBlendlineDlg : public QWidget, public IAskRet {
    Q_OBJECT
public:
    // The text and height tables in InitControl are read up to these counts and must be changed
    // together with them.
    enum { SectionCount = 9, ButtonCount = 13, InfoLabelCount = 4, ComboCount = 2 };
    // Cabinet count above which border changes show a progress dialog.
    static constexpr int kProgressCabinets = 5;

    explicit CSidePanelAdvanceBlendlineDlg(QWidget* parent);
    ~CSidePanelAdvanceBlendlineDlg() override;

    void RefreshWindow();
    int AskForLockPort() override;

    int GetCorrectState() const { return m_nCorrectState; }
    bool IsCoefFromModule() const { return m_bCoefFromModule; }
    // value() returns null for an index out of range, here and in the other list getters, so
    // callers must check the result.
    QPushButton* GetButton(int i) const { return m_listButton.value(i); }
    CCustomLabel* GetSectionLabel(int i) const { return m_listSectionLabel.value(i); }
    CCustomLabel* GetInfoLabel(int i) const { return m_listInfoLabel.value(i); }
    CCustomComboBox* GetComboBox(int i) const { return m_listComboBox.value(i); }
    QSlider* GetSlider() const { return m_pSlider; }
    QDoubleSpinBox* GetBrightnessBox() const { return m_pBrightBox; }
    QCheckBox* GetModuleCheck() const { return m_pModuleCheck; }
    QSpinBox* GetWidthBox() const { return m_pWidthBox; }
    QSpinBox* GetHeightBox() const { return m_pHeightBox; }
    QMenu* GetCorrectMenu() const { return m_pCorrectMenu; }
    QMenu* GetResetMenu() const { return m_pResetMenu; }
    QMenu* GetLayerMenu() const { return m_pLayerMenu; }
    QToolButton* GetResetButton() const { return m_pResetButton; }

public slots:
    // Actions 0 to 12 are the buttons, 100 the correction menu with its entry number, 500 to 504
    // brightness and module size, and 505 the resets.
    void ActionSlots(int action, int subType = 0);
    void GotInfoSlots();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitControl();
    void SetConnection();
    QWidget* AddSection(int index, const QString& title, QVBoxLayout* column);

    void UpdateSelectedProcessors();
    void RefreshCorrectState();
    void RefreshMultiSeam();
    void RefreshResetMenu();
    void GetScreenInfo();
    int CheckScreenLayout(QString& text);
    bool IsUsable() const;
    bool IsLocked() const;
    int WorkingProcessor() const;
    QList<int> OnlineChosen() const;

    void ResetModuleSize();
    void SwitchSeamCorrection(bool on);
    void ReadSeamEnableFromRcv();
    void EnterSeamMode();
    void AdjustSelection(int action);
    int GetSelectedCabinetCount() const;
    void SaveCoefToRcv();
    void SwitchCorrectState(int subType);
    void ApplyBrightness(int subType);
    void ApplyModuleSize();
    void Reset(int subType);
    void ModifyBorder(bool reset, bool set, float value);
    void PopResetMenu();

    bool m_bUpdating = false;
    // -1 is not determined, 0 no correction, 1 brightness, 2 chroma, 3 cards that differ.
    int m_nCorrectState = -1;
    // Taken from the first card found, not compared across cards.
    bool m_bCoefFromModule = false;
    // The choice at the last update; a difference from the tree invalidates the screen
    // information.
    QList<int> m_listProcessor;

    CCustomScrollArea* m_pScroll = nullptr;
    QWidget* m_pContent = nullptr;
    QVBoxLayout* m_pColumn = nullptr;
    QList<CCustomLabel*> m_listSectionLabel;
    QList<QPushButton*> m_listButton;
    QList<CCustomLabel*> m_listInfoLabel;
    QList<CCustomComboBox*> m_listComboBox;
    QSlider* m_pSlider = nullptr;
    QDoubleSpinBox* m_pBrightBox = nullptr;
    QCheckBox* m_pModuleCheck = nullptr;
    QSpinBox* m_pWidthBox = nullptr;
    QSpinBox* m_pHeightBox = nullptr;
    QMenu* m_pCorrectMenu = nullptr;
    QMenu* m_pResetMenu = nullptr;
    QMenu* m_pLayerMenu = nullptr;
    QToolButton* m_pResetButton = nullptr;
};
