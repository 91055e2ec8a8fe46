#pragma once
// The calibration page's gamut adjustment: the original gamut of the first
// selected gamut-capable card, a target gamut (standard or typed) and the
// real gamut the nine coefficients make of the original, shown as tables and
// triangles on the chromaticity chart; measured, imported and exported
// colours and coefficients, and the coefficients folded into every point of
// the calibration coefficient grid.
#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QString>

#include "CalibrationExport.h"
#include "CustomDialog.h"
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

class CALIBRATION_EXPORT CColorGamutAdjustDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CColorGamutAdjustDlg(QWidget* parent);
    ~CColorGamutAdjustDlg() override;

    // The computation (all on the members below).
    void CalRGBWorCMYBrightVal(CLxy* rgbw, CLxy* cmyw, bool toCMY);
    bool IsOutOriTriangle(bool target);
    void DoAdjustmentValue();
    void DoTarGamutChanged(bool withWhite);
    void SetStandardGamut(int index);
    void CalculateCoef();
    bool CheckCoefValue(const float* coef);
    bool FineAdjustWhite(int reference);
    void TransBXYFromOriAndCoef(bool fromRead);
    bool ChangeRGBWCMYValue(int table, int row, int column, float value);
    void CheckBLockRGBWCMY();
    void CalculateWhiteColorTmp();
    void CalculatePercent();

    // The controls.
    void RefreshControl();
    void RefreshCIEWnd(bool targetEdited);
    void SetOriTableData();
    void SetDestTableData();
    void SetRealTableData();
    void MatchStyle();
    void SetCoefEditVal(const float* values);

    // The push buttons' operations.
    void AutoMeasure();
    void DoImportLXY(int button);
    void DoImportCoef(int button);
    void ExportCoef();
    void ApplyColorGamutToCCoef();

    CChromaticityDlgWnd* GetChart() const { return m_pChromaWnd; }
    CCustomTableView* GetTable(int i) const;
    QStandardItemModel* GetModel(int i) const;
    QDoubleSpinBox* GetCoefEdit(int i) const { return m_listCoefEdit.value(i); }
    QRadioButton* GetRadio(int i) const { return m_listRadioBtn.value(i); }
    QPushButton* GetPushButton(int i) const { return m_listPushBtn.value(i); }
    CCustomLabel* GetLabel(int i) const { return m_listLabel.value(i); }
    CCustomSwitchButton* GetSwitch(int i) const { return m_listSwitchBtn.value(i); }

    CLxy m_oriRGBW, m_destRGBW, m_realRGBW;
    CLxy m_oriCMY, m_destCMY, m_realCMY;
    // Nine coefficients row by row, then the enable value.
    float m_readCoef[10];
    float m_curCoef[10];
    bool m_bRGBWOnly = true;
    int m_nEditIndex = -1;
    // Red, green, blue, white, cyan, magenta, yellow.
    bool m_bLock[7] = {};
    bool m_bSettingCoef = false;
    bool m_bRefreshing = false;

public slots:
    void SenderScrColor(QColor clr);
    void EditSlots(int nID);
    void RadioSlots(int nID);
    void PushButtonSlots(int nID);
    void ToolButtonSlots(int nID, int subType = 0);
    void SwitchButtonSlots(int nID);
    void ChangeWndPosition(int batchIndex, int pointIndex, bool& bSuccessed);
    void TableModifyKillFocus(int type, QModelIndex index, float fValue);
    void TableEditBefore();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void InitControl();
    void InitTables();
    void InitCIEWnd();
    void SetControlRect();
    void SetControlConnect();
    void GetOriAndCoff();
    void SetWarning(const QString& text);
    // The real set from the original through the given coefficients.
    void RealFromCoef(const float* coef);
    // The real luminances the current coefficients give, x and y kept.
    void RealLuminancesFromCoef();
    void ClearLocks();
    // The typed half of a point of table 0, 1 or 2 that waits for its other
    // value; false when none waits.
    bool PendingPoint(int table, int colour, SChromCoordinate* out) const;

    // x, y of the four colours of the original, target and real set.
    SChromCoordinate m_xyBackup[3][4];
    struct SPendingPoint {
        SChromCoordinate xy;
        bool active = false;
    };
    SPendingPoint m_pending[3][4];
    CChromaticityDlgWnd* m_pChromaWnd = nullptr;
    CCustomTableView* m_pTables[3] = {};
    QStandardItemModel* m_pModels[3] = {};
    QList<QDoubleSpinBox*> m_listCoefEdit;
    QList<QRadioButton*> m_listRadioBtn;
    QList<QPushButton*> m_listPushBtn;
    QList<CCustomLabel*> m_listLabel;
    QList<CCustomSwitchButton*> m_listSwitchBtn;
    CCustomGroupBox* m_pCoefGroupBox = nullptr;
};
