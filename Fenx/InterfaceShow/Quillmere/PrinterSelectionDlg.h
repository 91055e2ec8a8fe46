#pragma once
// Chooses one of the installed printers for the report.
#include <QStringList>

#include "CustomDialog.h"
#include "QuillmereExport.h"

class CCustomComboBox;
class QPushButton;

class QUILLMERE_EXPORT CPrinterSelectionDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CPrinterSelectionDlg(QWidget* parent);
    // The printers offered; the installed ones unless a test replaces them.
    static void SetPrinterNames(const QStringList* names);

    QString GetPrinterName() const { return m_printerName; }
    CCustomComboBox* GetPrinterBox() const { return m_pPrinterBox; }

public slots:
    void ActionSlots(int nID);

private:
    void InitControl();

    CCustomComboBox* m_pPrinterBox = nullptr;
    QPushButton* m_pPrintBtn = nullptr;
    QString m_printerName;
    QStringList m_names;
    int m_chosen = 0;
};
