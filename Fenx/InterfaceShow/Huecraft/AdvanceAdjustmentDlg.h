#pragma once
// The advanced adjustment dialog: the original, target and real gamuts of
// the first selected gamut-capable card as tables and triangles on the
// chromaticity chart, the nine coefficients in spin boxes, the standard
// gamuts, the same-as-original switches, the colour and adjustment files
// and the save into the selected cards.
#include <QList>
#include <QModelIndex>

#include "AdvanceAdjustmentCalc.h"
#include "CustomDialog.h"
#include "HuecraftExport.h"
#include "Lxy.h"

class CChromaticityDlgWnd;
class CCustomGroupBox;
class CCustomLabel;
class CCustomSwitchButton;
class CCustomTableView;
class QDoubleSpinBox;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QToolButton;

class HUECRAFT_EXPORT CAdvanceAdjustmentDlg : public CCustomDialog, public CAdvanceAdjustmentCalc {
    Q_OBJECT
public:
    explicit CAdvanceAdjustmentDlg(QWidget* parent);
    ~CAdvanceAdjustmentDlg() override;

    void RefreshControl();
    void RefreshCIEWnd(bool targetChanged, bool keepPoints) override;
    void SetOriTableData();
    void SetDestTableData();
    void SetRealTableData() override;
    void MatchStyle();
    void SetCoefEditVal(const float* values) override;
    void DoTarGamutChanged(bool withWhite);

    // Writes the new coefficients into the selected (or all) gamut-capable
    // cards of the selected senders; true when the last write succeeded.
    bool SaveCoef(bool toAll);
    bool DoImportRealXY();
    void DoExportRealXY();
    uint32_t ExportCoef();
    void ImportCoef();

    CChromaticityDlgWnd* GetChart() const { return m_pChromaWnd; }
    CCustomTableView* GetTable(int i) const;
    QDoubleSpinBox* GetCoefEdit(int i) const { return m_listCoefEdit.value(i); }
    QRadioButton* GetRadio(int i) const { return m_listRadioBtn.value(i); }
    QPushButton* GetPushButton(int i) const { return m_listPushBtn.value(i); }
    QToolButton* GetSaveButton() const { return m_listToolBtn.value(0); }
    CCustomLabel* GetLabel(int i) const { return m_listLabel.value(i); }
    CCustomSwitchButton* GetSwitch(int i) const { return m_listSwitchBtn.value(i); }

public slots:
    void EditSlots(int index);
    void RadioSlots(int index);
    void PushButtonSlots(int index);
    void ToolButtonSlots(int button, int action = 0);
    void SwitchButtonSlots(int index);
    void ChangeWndPosition(int key, int point, bool& handled);
    void TableModifyKillFocus(int kind, QModelIndex cell, float value);
    void TableEditBefore();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void OnMatchStyle(int radio) override;

private:
    void InitControl();
    void SetControlRect();
    void SetControlConnect();
    void SetontrolMenu();
    // Labels 0, 1 and 11 show the computed texts.
    void ShowLabels();
    void ClearLocks();
    void RealFromCoef();
    void SetCell(QStandardItemModel* model, int row, int column, const QString& text);

    SChromCoordinate m_ptOriBeforeEdit[4];
    SChromCoordinate m_ptDestBeforeEdit[4];
    SChromCoordinate m_ptRealBeforeEdit[4];
    SChromCoordinate m_ptDestWhiteBeforeEdit;
    SChromCoordinate m_ptRealWhiteBeforeEdit;
    bool m_bRefreshing = false;
    int m_nTitleExtra = 0;  // what the tables' first column has over the others
    bool m_bSettingCoefEdits = false;
    CChromaticityDlgWnd* m_pChromaWnd = nullptr;
    CCustomTableView* m_pTableOri = nullptr;
    CCustomTableView* m_pTableDest = nullptr;
    CCustomTableView* m_pTableReal = nullptr;
    QStandardItemModel* m_pModelOri = nullptr;
    QStandardItemModel* m_pModelDest = nullptr;
    QStandardItemModel* m_pModelReal = nullptr;
    QList<QDoubleSpinBox*> m_listCoefEdit;
    QList<QRadioButton*> m_listRadioBtn;
    QList<QPushButton*> m_listPushBtn;
    QList<QToolButton*> m_listToolBtn;
    QList<CCustomLabel*> m_listLabel;
    QList<CCustomSwitchButton*> m_listSwitchBtn;
    CCustomGroupBox* m_pCoefGroupBox = nullptr;
};
