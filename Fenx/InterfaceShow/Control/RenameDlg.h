#pragma once
// Small modal dialog for a name that goes to the hardware: an edit that
// undoes any change reaching the limit, counted in bytes of GBK.
#include <QString>

#include "ControlExport.h"
#include "CustomDialog.h"

class CCustomLabel;
class QLineEdit;
class QPushButton;

class CONTROL_EXPORT CRenameDlg : public CCustomDialog {
    Q_OBJECT
public:
    CRenameDlg(QWidget* parent, QString title, int limit);

    void setEditString(QString text);
    void setAttach(QString text);
    QString getEditString() const;

    QLineEdit* GetEdit() const { return m_pEdit; }
    QPushButton* GetOkButton() const { return m_pOk; }
    QPushButton* GetCancelButton() const { return m_pCancel; }
    CCustomLabel* GetAttachLabel() const { return m_pAttach; }
    // Bytes of the text's GBK encoding.
    static int GbkLength(const QString& text);

private:
    void InitControl();
    void setControlRect();
    void setConnection();
    void TextEdited(const QString& text);

    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QLineEdit* m_pEdit = nullptr;
    CCustomLabel* m_pName = nullptr;
    CCustomLabel* m_pAttach = nullptr;
    int m_nLimit = 0;
};
