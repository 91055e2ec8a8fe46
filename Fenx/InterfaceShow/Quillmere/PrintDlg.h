#pragma once
// The print dialog: the preview of the chosen senders' report pages on the
// prepared printer, which the dialog owns.
#include <QList>
#include <memory>

#include "CustomDialog.h"
#include "QuillmereExport.h"

class CPrintView;
class QPrinter;

class QUILLMERE_EXPORT CPrintDlg : public CCustomDialog {
    Q_OBJECT
public:
    CPrintDlg(QWidget* parent, QPrinter* printer);
    ~CPrintDlg() override;

    QPrinter* GetPrinter() const { return m_pPrinter.get(); }
    CPrintView* GetView() const { return m_pView; }

public slots:
    void ItemChangeSlots(QList<int>& prcIndex);

private:
    void CreateChildWnd(QPrinter* printer);
    void LayoutChildWnd();

    std::unique_ptr<QPrinter> m_pPrinter;
    CPrintView* m_pView = nullptr;
};
