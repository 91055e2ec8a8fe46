/*
 * Declares the panel widget together with the state its actions share. Controls pass a number and
 * a sub-type to ActionSlots, which returns at once while the panel is locked or is writing to its
 * own controls, and otherwise runs the matching private methods. Switching the correction records
 * the cards' state and coefficient source; seam repair and saving later decide by these two
 * values, so a failed switch has to leave the old ones in place.
 */
#pragma once
// The side panel of the normal (pixel-coefficient) soft edge: reads the
// screen information, shows and switches the cards' correction, reads back
// and saves the coefficients, enters seam-repair mode, steps and resets the
// seam values, sets the sender brightness and the module grid. Every control
// ends in ActionSlots.
#include <QList>
#include <QWidget>

#include "BlendlineExport.h"
#include "ReceiverLogicDefine.h"

class CCustomComboBox;
class CCustomLabel;
class CCustomProgressbar;
class CCustomScrollArea;
class CSender;
class QCheckBox;
class QDoubleSpinBox;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

class BLENDLINE_EXPORT CSidePanelNormalBlendlineDlg : public QWidget, public IAskRet {
    Q_OBJECT
public:
    enum { GroupCount = 8, ButtonCount = 8, LabelCount = 4, ComboCount = 4 };

    explicit CSidePanelNormalBlendlineDlg(QWidget* parent);
    ~CSidePanelNormalBlendlineDlg() override;

    void RefreshWindow();
    int AskForLockPort() override;
    int UpdateCurSender();
    int CheckConnection(int sender, QString& text);

    int GetCorrectState() const { return m_nCorrectState; }
    bool IsCoefFromModule() const { return m_bCoefFromModule; }
    bool IsProtectModuleCoef() const { return m_bProtectModuleCoef; }
    bool HasTiles() const { return m_bHasTiles; }
    // QList::value answers a null pointer for an index outside the list, so callers of the indexed
    // getters have to check the result.
    CCustomLabel* GetGroup(int i) const { return m_listGroup.value(i); }
    QPushButton* GetButton(int i) const { return m_listButton.value(i); }
    CCustomLabel* GetLabel(int i) const { return m_listLabel.value(i); }
    CCustomComboBox* GetCombo(int i) const { return m_listCombo.value(i); }
    QMenu* GetComboMenu(int i) const { return m_listMenu.value(i); }
    QMenu* GetResetMenu() const { return m_pResetMenu; }
    QToolButton* GetResetButton() const { return m_pResetButton; }
    QSlider* GetSlider() const { return m_pSlider; }
    QDoubleSpinBox* GetBrightnessBox() const { return m_pBrightBox; }
    QCheckBox* GetModuleCheck() const { return m_pModuleCheck; }
    QSpinBox* GetWidthBox() const { return m_pWidthBox; }
    QSpinBox* GetHeightBox() const { return m_pHeightBox; }

public slots:
    void ActionSlots(int nID, int subType = 0);
    void GotInfoSlots();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitControl();
    void InitConnect();
    QString WhySeamToolsWait(bool got, bool demo, bool locked, bool active, bool line) const;
    bool IsLocked() const;
    bool IsMulti() const;

    void RefreshMultiView();
    void RefreshSingleView();
    void RefreshCorrectState();
    void RebuildReadSaveMenus();
    void RebuildResetMenu(bool active);

    void GetScreenInfo();
    void GetScreenInfoMulti();
    void InitModuleSize();
    bool ReadCorrectState(int sender, bool multi);
    void TellLayoutResult(int res, const QString& text);

    void ChangeCorrectState(int subType);
    void ChangeCorrectStateMulti(int subType);
    // Answers a progress position, not a flag. With top 80 and span 5 the passes start at 80, 85,
    // 90 and 95, so success answers 82, 87, 92 or 97.
    int VerifyCorrectState(const QList<int>& senders, int state, CCustomProgressbar* bar, int top,
                           int span, int wait);
    void SwitchProtection();
    void SwitchLowGrey();
    void ReadBackCoef(int subType);
    void SaveCoef(int subType);
    void EnterSeamMode();
    void LeaveSeamMode();
    void StepValue(int nID);
    void Reset(int subType);
    void ResetSeamTo(int subType);
    void ApplyBrightness(int subType);
    void ToggleModuleMode();
    void ApplyModuleSize();

    CSender* m_pCurSender = nullptr;
    QString m_seamToolsWait;
    bool m_bModuleMode = false;
    // -1 while not known, 0 for correction off, 1 and 2 for the two kinds of correction. Seam mode
    // can be entered only with 1 or 2.
    int m_nCorrectState = -1;
    int m_nLowGreyState = 0;
    bool m_bCoefFromModule = false;
    // Starts on. Turning it off needs the user's consent in SwitchProtection, turning it on again
    // does not.
    bool m_bProtectModuleCoef = true;
    // True after a successful switch of several senders; without it a matching state and source
    // are not enough to skip sending.
    bool m_bSameAcrossSenders = false;
    // Set around a setValue call made by the panel itself, so that the control's signal does not
    // come back as a user action.
    bool m_bUpdating = false;
    bool m_bHasTiles = false;

    CCustomScrollArea* m_pScroll = nullptr;
    QWidget* m_pContent = nullptr;
    QList<CCustomLabel*> m_listGroup;
    QList<QPushButton*> m_listButton;
    QList<CCustomLabel*> m_listLabel;
    QList<CCustomComboBox*> m_listCombo;
    QList<QMenu*> m_listMenu;
    QMenu* m_pResetMenu = nullptr;
    QToolButton* m_pResetButton = nullptr;
    QSlider* m_pSlider = nullptr;
    QDoubleSpinBox* m_pBrightBox = nullptr;
    QCheckBox* m_pModuleCheck = nullptr;
    QSpinBox* m_pWidthBox = nullptr;
    QSpinBox* m_pHeightBox = nullptr;
};
