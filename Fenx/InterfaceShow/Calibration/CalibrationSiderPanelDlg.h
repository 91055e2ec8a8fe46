/*
 * Puts the calibration controls of one page into a scrollable side panel, with the controls kept
 * in lists and reached by index. Value changes arrive through DealLineEdits(),
 * DoCoefReduceMagnify() and DealResetCoefAct(), which write to the shared g_pCaliBlendlineLogic,
 * list the touched cards there as modified and then ask the label to refresh. Sending and reading
 * back coefficients are separate operations, entered through the slots or the Deal and RightClick
 * methods. The selected port, card and fine step are plain members that the setters change without
 * touching a control.
 */
#pragma once
// The calibration page's side panel: screen information of the senders,
// the receiving cards' correction setting, module size, the value of the
// selected coefficients, saving coefficients to the cards and reading them
// back.
#include <QList>
#include <QRect>
#include <QUuid>
#include <QVector>
#include <QWidget>

#include "CalibrationDefine.h"
#include "CalibrationExport.h"
#include "CaliOperation.h"
#include "ReceiverLogicDefine.h"

class CByPointEditPreviewDlg;
class CByReceiverEditPreviewDlg;
class CCustomComboBox;
class CCustomGroupBox;
class CCustomLabel;
class CCustomProgressbar;
class CCustomScrollArea;
class CCustomSpinBox;
class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QToolButton;
class CSender;

// QWidget has to stay the first base, because moc expects the QObject side first under multiple
// inheritance. IAskRet contributes AskForLockPort().
class CALIBRATION_EXPORT CCalibrationSiderPanelDlg : public QWidget, public IAskRet {
    Q_OBJECT
public:
    enum { GroupCount = 6, ActionCount = 15, StatusTextCount = 8 };

    explicit CCalibrationSiderPanelDlg(QWidget* parent = nullptr);
    ~CCalibrationSiderPanelDlg() override;

    void RefreshWindow(unsigned int mask);
    void RefreshControl();
    void RefreshPreView();
    void GetScreenInfoSlot();
    int AskForLockPort() override;

    static QString GetActionText(int index);
    static QString GetStatusText(int index);

    // Long operations.
    bool DoGetScreenInfo();
    void DoGetMultiScreenInfo();
    int GetWorkingSenderIndex();
    void DealButtonSendCoef(bool bModule, bool bLowGrey);
    void DealButtonReadCoef(bool bModule, bool bLowGrey);
    // Both report whether the transfer succeeded (false when cancelled).
    bool RightClickSendCoef(bool bModule);
    bool RightClickReadCoef(bool bModule);

    // Value adjustment.
    void DoCoefReduceMagnify(bool lower);
    // `op` decides how `value` is used: typed values come with op 0, while the fine steps pass 0
    // as the value and put the step in `op`. Both setters return without effect unless the current
    // selection type is theirs, 0 for cards and 1 for modules.
    void SetCoefValueForSelTile(float value, EOperation op);
    void SetCoefValueForSelModule(float value, EOperation op);
    // A value below -1 opens a dialog for the number first; -1 and the presets go straight to the
    // confirmation.
    void DealResetCoefAct(float value);
    // Index 0 and 1 are the module width and height, 2 is the coefficient; other indexes are
    // ignored.
    void DealLineEdits(int index);
    void AddModifiedTile(QRect rect);
    void ResetModuleSize();

    // Reached by the tests and the page.
    CCustomGroupBox* GetGroup(int i) const { return m_groups.value(i); }
    // QList::value() gives a null pointer for an index outside the list, so a caller unsure of the
    // index, or running before the lists are filled, must check the result.
    CCustomLabel* GetLabel(int i) const { return m_labels.value(i); }
    CCustomComboBox* GetCombo(int i) const { return m_combos.value(i); }
    CCustomSpinBox* GetSpin(int i) const { return m_spins.value(i); }
    QToolButton* GetToolButton(int i) const { return m_toolButtons.value(i); }
    QPushButton* GetImageButton(int i) const { return m_imageButtons.value(i); }
    QAction* GetAction(int i) const { return m_actions.value(i); }
    QMenu* GetSettingsMenu() const { return m_pSettingsMenu; }
    CByReceiverEditPreviewDlg* GetReceiverPreview() const { return m_pRcvPreview; }
    CByPointEditPreviewDlg* GetPointPreview() const { return m_pPointPreview; }
    int GetCorrectState() const { return m_nCorrectState; }
    int GetSettingIndex() const { return m_nSettingIndex; }
    int GetFineStep() const { return m_nFineStep; }
    // Must stay within 0 to 7, the entries of the fine menu. A step of 8 would turn a raise into
    // op 9, which is the lowering op of step 0.
    void SetFineStep(int step) { m_nFineStep = step; }
    void SetSelectedPort(int port) { m_nSelPort = port; }
    void SetSelectedCard(int card) { m_nSelCard = card; }
    int GetSelectedPort() const { return m_nSelPort; }
    int GetSelectedCard() const { return m_nSelCard; }
    // Only raises the flag; nothing is stopped inside this call.
    void Cancel() { m_bCancel = true; }

    void ApplyControlStatus();
    void RebuildSettingsMenu();
    void RebuildSaveReadMenus();
    void RebuildPortMenu();
    void RebuildCardMenu();

public slots:
    void SlotSendCoef(enSelectMode mode);
    // `bSuccess` is a non-const reference, which Qt cannot store for a queued call, so a signal
    // must be connected to this slot directly.
    void SlotReadCoef(enSelectMode mode, bool& bSuccess);
    uint32_t UpdateCorrectStatus(unsigned char wParam, bool lParam);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void InitStyle();
    void SetConnection();
    void SetControlRect();
    void ResetBtnPopMenu();
    void FineTunnPopMenu();

    void DealAction(int index);
    void DealButton(int index);
    void SettingChange(int t);
    void SimulationRefresh(int sender);
    void ModuleDisplay(bool checked);
    void PortChoice(int port);
    void EnableRelated(bool on);
    void EnableReadBack(bool on);
    void UpdateModuleControls();
    bool UpdateCoefEditValue();
    void ApplyToSelection(float value, EOperation op);
    void MarkCards(const QList<unsigned int>& keys);
    bool CancelledBy(CCustomProgressbar* bar);
    // What the page says of a card detection that failed with `code`.
    QString DetectionFailedText(uint32_t code);
    // What the page says of a coefficient save to `sender` that failed.
    QString SaveFailedText(int sender, uint32_t code);
    bool ReactToCompare(int code, const QString& text, int sender, bool& success);
    void AccumulateState(int sender, bool& stop, int& state);
    CSender* Working() const;

    QList<QAction*> m_actions;
    CCustomScrollArea* m_pScroll = nullptr;
    QWidget* m_pContent = nullptr;
    CByReceiverEditPreviewDlg* m_pRcvPreview = nullptr;
    CByPointEditPreviewDlg* m_pPointPreview = nullptr;
    QList<CCustomGroupBox*> m_groups;
    QList<QPushButton*> m_imageButtons;
    QList<CCustomLabel*> m_labels;
    QList<CCustomComboBox*> m_combos;
    QList<CCustomSpinBox*> m_spins;
    QList<QToolButton*> m_toolButtons;
    QCheckBox* m_pCheck = nullptr;
    QMenu* m_pSettingsMenu = nullptr;
    QMenu* m_pSaveMenu = nullptr;
    QMenu* m_pReadMenu = nullptr;
    QMenu* m_pPortMenu = nullptr;
    QMenu* m_pCardMenu = nullptr;
    // The reset and fine menus are created with the panel as parent, so Qt deletes them with it.
    QMenu* m_pResetMenu = nullptr;
    QMenu* m_pFineMenu = nullptr;
    QAction* m_pSaveAction = nullptr;
    QAction* m_pReadAction = nullptr;
    QAction* m_pResetAction = nullptr;

    QUuid m_workingId;
    bool m_bHasWorking = false;
    int m_nSelPort = -1;
    int m_nSelCard = -1;
    QVector<int> m_cardArray;
    // Position in the fine menu, not the step size itself.
    int m_nFineStep = 0;
    int m_nCorrectState = -1;
    int m_nLowGrey = 0;
    bool m_bFromModule = false;
    // Nonzero while DealLineEdits() writes to the coefficient box itself, so that a call caused by
    // that write returns at once.
    int m_nCoefGuard = 0;
    bool m_bCancel = false;
    bool m_bAllAgree = true;
    int m_nSettingIndex = -1;
    bool m_bUpdating = false;
};
