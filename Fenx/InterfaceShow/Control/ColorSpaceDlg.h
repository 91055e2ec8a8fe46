#pragma once
// The output colour-space dialog: keep the input's colour space, one of
// eight standard spaces, or a custom one given by the x and y of red,
// green, blue and white, sent to the first selected online sender on save.
#include <QList>

#include "ControlExport.h"
#include "CustomDialog.h"

class CColorSpace;
class CCustomGroupBox;
class CCustomLabel;
class CCustomSpinBox;
class QButtonGroup;
class QPushButton;
class QRadioButton;

class CONTROL_EXPORT CColorSpaceDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CColorSpaceDlg(QWidget* parent);

    void RefreshWindow();
    void InitControl();
    void InitConnection();
    void InitColorSpaceInfo();
    void InitControlValue();
    void RefreshRadioArea();
    void RefreshBaseDlgSize();
    void RefreshAdjAareaValue();
    bool ParamCheckValid();
    void SetXYToCtl(CColorSpace& space);
    void GetXYFromCtl(CColorSpace& space);
    void DoImport();
    void DoExport();
    void DoSave();

    // The mode code of a button: 15 for "自定义", else its identifier.
    static int ModeOfButton(int id) { return id == 9 ? 15 : id; }

    int Mode() const { return m_nMode; }
    QRadioButton* Radio(int id) const { return m_radios.value(id); }
    CCustomGroupBox* AdjustArea() const { return m_pAdjust; }
    // x of red, green, blue, white, then their y.
    CCustomSpinBox* CoordBox(int i) const { return m_boxes.value(i); }
    CCustomLabel* WarningLabel() const { return m_pWarning; }
    CCustomLabel* HintLabel() const { return m_pHint; }
    QPushButton* ImportButton() const { return m_pImport; }
    QPushButton* ExportButton() const { return m_pExport; }
    QPushButton* SaveButton() const { return m_pSave; }

public slots:
    void OnRadioBtnClicked(int id);

private:
    int m_nMode = 0;
    float m_custom[8] = {};
    CCustomLabel* m_pRadioArea = nullptr;
    QButtonGroup* m_pGroup = nullptr;
    QList<QRadioButton*> m_radios;
    CCustomGroupBox* m_pAdjust = nullptr;
    QList<CCustomLabel*> m_labels;
    QList<CCustomSpinBox*> m_boxes;
    CCustomLabel* m_pWarning = nullptr;
    QPushButton* m_pImport = nullptr;
    QPushButton* m_pExport = nullptr;
    CCustomLabel* m_pHint = nullptr;
    QPushButton* m_pSave = nullptr;
};
