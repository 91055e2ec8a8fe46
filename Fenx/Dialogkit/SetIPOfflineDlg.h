#pragma once
// Addresses of the specified-address detection: one address with a name, a
// numbered run (one per sender to add), a batch of consecutive addresses, or
// a change of one entry. Every change is saved before the dialog accepts.
#include <QList>
#include <QString>

#include "CustomDialog.h"
#include "DialogkitExport.h"

class CCustomIPEdit;
class CCustomSpinBox;
class QLineEdit;

class DIALOGKIT_EXPORT CSetIPOfflineDlg : public CCustomDialog {
    Q_OBJECT
public:
    // count -1: batch; add false: modify the entry at number (a position of
    // the stored list with storedList, else the current set's sender index).
    CSetIPOfflineDlg(int number, int count, bool add, bool storedList, QWidget* parent = nullptr);

    QString GetResetStr() const;
    void ActionSlots(int action);

private:
    void InitControl();
    void ProposeAddresses();
    // Refusal code of the settings' check; 0 when free.
    uint32_t Check(uint32_t ip) const;
    bool AcceptSingle(uint32_t ip);
    bool BatchAdd();
    bool NumberedAdd();
    bool Modify();

    bool m_bAdd = false;
    bool m_bStoredList = false;
    QString m_strPrevIP;
    int m_nNumber = 0;
    int m_nCount = 0;
    bool m_bBatch = false;
    CCustomIPEdit* m_pAddress = nullptr;
    CCustomSpinBox* m_pCountBox = nullptr;
    QLineEdit* m_pName = nullptr;
    QList<CCustomIPEdit*> m_rows;
};
