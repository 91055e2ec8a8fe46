/*
 * Declares a page widget that keeps no copy of its target or its curves. Sender and Selected ask
 * m_pTargets at each call, and the current curve is asked of m_pView, so a changed selection needs
 * no update here. RefreshWindow renews the target menus and ends in SetControlStatus, which can
 * also be called alone when only the controls need setting. Button presses come in as numbers
 * through DealColorBtns and DealToolBtns.
 */
#pragma once
// The colour curves page: the curve editor of the selected input with its
// switch, link and curve buttons, resets, ".cld" files and the save that
// makes the device keep the curves.
#include <QList>

#include "BaseWidget.h"
#include "ControlExport.h"

class CColorCurveView;
class CCustomComboBox;
class CCustomImageButton;
class CCustomLabel;
class CCustomSwitchButton;
class CGradingTargetMenu;
class CSender;
class QButtonGroup;
class QCheckBox;
class QPushButton;

class CONTROL_EXPORT CColorCurve : public CBaseWidget {
    Q_OBJECT
public:
    explicit CColorCurve(QWidget* parent);

    void RefreshWindow() override;
    void SetControlStatus();
    // Takes 0 for the link button, 1 to 4 for curve n - 1 and 5 for the curve reset; other numbers
    // do nothing. For 0 the link button must already have its new state, as it is read from there.
    void DealColorBtns(int n);
    // Takes 0 for export, 1 for import and 2 for reset.
    void DealToolBtns(int n);
    void DoExportCurve();
    bool DoImportCurve();
    void DoSaveCurve(bool save, bool allSenders);

    // For the owner's tests.
    CColorCurveView* View() const { return m_pView; }
    CGradingTargetMenu* Targets() const { return m_pTargets; }
    CCustomComboBox* BoardCombo() const { return m_pBoardCombo; }
    CCustomComboBox* SourceCombo() const { return m_pSourceCombo; }
    CCustomImageButton* LinkButton() const { return m_pLinkBtn; }
    // Null for a number outside 0 to 3.
    CCustomImageButton* CurveButton(int curve) const { return m_curveButtons.value(curve); }
    CCustomImageButton* CurveResetButton() const { return m_pCurveResetBtn; }
    CCustomImageButton* ExportButton() const { return m_pExportBtn; }
    CCustomImageButton* ImportButton() const { return m_pImportBtn; }
    CCustomImageButton* ResetButton() const { return m_pResetBtn; }
    CCustomSwitchButton* Switch() const { return m_pSwitch; }
    CCustomLabel* InputLabel() const { return m_pInputLabel; }
    QCheckBox* AllSignalBox() const { return m_pAllSignal; }
    QPushButton* SaveButton() const { return m_pSaveBtn; }

private:
    void InitControl();
    void SetControlRect();
    void SetConnection();
    CSender* Sender() const;
    bool IsProcessorV() const;
    void Selected(int& slot, int& source, int& type) const;

    CGradingTargetMenu* m_pTargets = nullptr;
    CColorCurveView* m_pView = nullptr;
    CCustomLabel* m_pFrame = nullptr;
    CCustomImageButton* m_pLinkBtn = nullptr;
    QList<CCustomImageButton*> m_curveButtons;
    QButtonGroup* m_pCurveGroup = nullptr;
    CCustomImageButton* m_pCurveResetBtn = nullptr;
    CCustomImageButton* m_pExportBtn = nullptr;
    CCustomImageButton* m_pImportBtn = nullptr;
    CCustomImageButton* m_pResetBtn = nullptr;
    CCustomLabel* m_pBoardLabel = nullptr;
    CCustomLabel* m_pSourceLabel = nullptr;
    CCustomComboBox* m_pBoardCombo = nullptr;
    CCustomComboBox* m_pSourceCombo = nullptr;
    CCustomSwitchButton* m_pSwitch = nullptr;
    CCustomLabel* m_pInputLabel = nullptr;
    QCheckBox* m_pAllSignal = nullptr;
    QPushButton* m_pSaveBtn = nullptr;
};
