#pragma once
// Modal choice of processors, one check box each: in import mode among the
// processors a file holds, in export mode among the project's online ones.
#include <QList>

#include "BlendlineExport.h"
#include "CustomDialog.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

class BLENDLINE_EXPORT CImportExportPrcSelectDlg : public CCustomDialog {
    Q_OBJECT
public:
    // Import: the first *count entries of indexes are the processors offered.
    // Export: indexes holds room for the sender logic's sender count. On
    // Accepted the first *count entries are the chosen ones in box order.
    CImportExportPrcSelectDlg(bool import, unsigned int* indexes, int* count, QWidget* parent);

    QCheckBox* GetBox(int i) const { return m_listBox.value(i); }
    int GetBoxCount() const { return m_listBox.size(); }
    QCheckBox* GetSelectAll() const { return m_pSelectAll; }
    QPushButton* GetOk() const { return m_pOk; }
    const QList<int>& GetShown() const { return m_listIndex; }

public slots:
    void ActionSlots(int nID);

private:
    bool m_bImport = false;
    unsigned int* m_pIndexes = nullptr;
    int* m_pCount = nullptr;
    int m_nBoxes = 0;
    QList<int> m_listIndex;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QCheckBox* m_pSelectAll = nullptr;
    QGroupBox* m_pGroup = nullptr;
    QList<QCheckBox*> m_listBox;
};
