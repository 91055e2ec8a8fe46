#pragma once
// Canvas size of the current sender: three presets or a custom size, within
// fixed bounds and, for an online sender, its load limits. The caller applies
// GetCanvasSize after an accepted run.
#include <QSize>
#include <QString>

#include "CustomDialog.h"
#include "DialogkitExport.h"

class CCustomComboBox;
class CCustomLabel;
class CCustomSpinBox;
class QLabel;
class QMenu;
class QPushButton;

class DIALOGKIT_EXPORT CSetCanvasDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CSetCanvasDlg(QWidget* parent = nullptr);

    QSize GetCanvasSize() const { return m_canvasSize; }
    bool IsShowError();
    void ChangeSize(bool error);
    QString GetErrorText() const { return m_strError; }

public slots:
    void ComboBoxSelect(int data);
    void SpinBoxValueChanged();
    void ButtonClicked(int id);

private:
    void InitControl();
    void InitStyle();
    void SetControlRect();
    void InitConnect();
    void SetControlValue();

    QSize m_canvasSize{-1, -1};
    QString m_strError;
    bool m_bUpdating = false;
    CCustomComboBox* m_pSelector = nullptr;
    QMenu* m_pMenu = nullptr;
    QLabel* m_pWidthLabel = nullptr;
    QLabel* m_pHeightLabel = nullptr;
    CCustomSpinBox* m_pWidth = nullptr;
    CCustomSpinBox* m_pHeight = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    CCustomLabel* m_pWarning = nullptr;
};
