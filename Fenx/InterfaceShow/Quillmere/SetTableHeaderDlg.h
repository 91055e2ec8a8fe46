#pragma once
// Edits the table header printed on each page: the current sender's print
// name, the designer and approver with their dates, each with its switch.
#include <QList>

#include "CustomDialog.h"
#include "QuillmereExport.h"

class QCheckBox;
class QLineEdit;

class QUILLMERE_EXPORT CSetTableHeaderDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CSetTableHeaderDlg(QWidget* parent);
    QCheckBox* GetCheckBox(int row) const { return m_checks.value(row); }
    QLineEdit* GetLineEdit(int row) const { return m_edits.value(row); }

public slots:
    void ActionSlots(int nID);

private:
    void InitControl();
    void SetControlState();
    void PersonRow(int p);
    void DateRow(int n);
    void ValidateDate(int row);

    QList<QCheckBox*> m_checks;
    QList<QLineEdit*> m_edits;
};
