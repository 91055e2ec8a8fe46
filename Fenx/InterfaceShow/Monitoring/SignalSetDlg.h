#pragma once
// Edits the expected format of one monitored input: width, height and
// frame rate, or the format the input carries now.
#include <QString>

#include "CustomDialog.h"
#include "MonitoringExport.h"
#include "SenderParam.h"

class CCustomSpinBox;
class QPushButton;

class MONITORING_EXPORT CSignalSetDlg : public CCustomDialog {
    Q_OBJECT
public:
    CSignalSetDlg(int senderIndex, QWidget* parent, QString format, SSignalPosInfo input);

    QString GetSetFormat() const;
    void SetToCurrent();

    CCustomSpinBox* WidthBox() const { return m_pWidth; }
    CCustomSpinBox* HeightBox() const { return m_pHeight; }
    CCustomSpinBox* RateBox() const { return m_pRate; }
    QPushButton* FromInputButton() const { return m_pFromInput; }

private:
    void SetControlState();

    int m_senderIndex = 0;
    SSignalPosInfo m_input;
    QString m_format;
    CCustomSpinBox* m_pWidth = nullptr;
    CCustomSpinBox* m_pHeight = nullptr;
    CCustomSpinBox* m_pRate = nullptr;
    QPushButton* m_pFromInput = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
