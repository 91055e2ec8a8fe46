#pragma once
// Switches the watermark across each layout on or off and edits its text.
#include "CustomDialog.h"
#include "QuillmereExport.h"

class QCheckBox;
class QLineEdit;

class QUILLMERE_EXPORT CSetWaterMarkDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CSetWaterMarkDlg(QWidget* parent);
    QCheckBox* GetEnableBox() const { return m_pEnable; }
    QLineEdit* GetTextEdit() const { return m_pText; }

public slots:
    void ActionSlots(int nID);

private:
    void InitControl();

    QCheckBox* m_pEnable = nullptr;
    QLineEdit* m_pText = nullptr;
};
