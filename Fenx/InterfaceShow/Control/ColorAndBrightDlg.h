#pragma once
// The screen colour and brightness dialog: the luminance and chromaticity of
// the screen's red, green and blue, the white they mix to, and the "unknown"
// flag, stored in the first selected online sender.
#include <QList>

#include "ControlExport.h"
#include "CustomDialog.h"

class CCustomLabel;
class CCustomSpinBox;
class CLxy;
class QCheckBox;
class QLineEdit;
class QPushButton;

class CONTROL_EXPORT CColorAndBrightDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CColorAndBrightDlg(QWidget* parent);

    void RefreshWindow();
    void InitControl();
    void InitConnection();
    void RefreshRGBFromSender();
    void RefreshControlEnable();
    void RefreshWhite();
    bool CheckAllParamLegal();
    void GetLXYFromCtl(CLxy& lxy);
    void SetLXYToCtl(const CLxy& lxy);
    void DoImport();
    void DoExport();
    void DoSave();

    QCheckBox* UnknownBox() const { return m_pUnknown; }
    CCustomLabel* WarningLabel() const { return m_pWarning; }
    QPushButton* ImportButton() const { return m_pImport; }
    QPushButton* ExportButton() const { return m_pExport; }
    QPushButton* SaveButton() const { return m_pSave; }
    // Red, green, blue.
    CCustomSpinBox* LuminanceBox(int i) const { return m_lumi.value(i); }
    CCustomSpinBox* XBox(int i) const { return m_x.value(i); }
    CCustomSpinBox* YBox(int i) const { return m_y.value(i); }
    // Luminance, x, y of the white.
    QLineEdit* WhiteField(int i) const { return m_white.value(i); }

private:
    QCheckBox* m_pUnknown = nullptr;
    CCustomLabel* m_pWarning = nullptr;
    QPushButton* m_pImport = nullptr;
    QPushButton* m_pExport = nullptr;
    QPushButton* m_pSave = nullptr;
    QList<CCustomLabel*> m_labels;
    QList<CCustomSpinBox*> m_lumi;
    QList<CCustomSpinBox*> m_x;
    QList<CCustomSpinBox*> m_y;
    QList<QLineEdit*> m_white;
};
