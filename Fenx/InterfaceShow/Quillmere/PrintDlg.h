#pragma once
// The print dialog: the sender tree at the left, the tool bar above the
// preview at the right. The three never call one another; the dialog wires
// them and acts on the printer, which it owns.
#include <QList>
#include <memory>

#include "CustomDialog.h"
#include "QuillmereExport.h"

class CPrintToolBar;
class CPrintTree;
class CPrintView;
class QPrinter;

class QUILLMERE_EXPORT CPrintDlg : public CCustomDialog {
    Q_OBJECT
public:
    CPrintDlg(QWidget* parent, QPrinter* printer);
    ~CPrintDlg() override;

    QPrinter* GetPrinter() const { return m_pPrinter.get(); }
    CPrintView* GetView() const { return m_pView; }
    CPrintTree* GetTree() const { return m_pTree; }
    CPrintToolBar* GetToolBar() const { return m_pToolBar; }

public slots:
    void ToolControlSlots(int nID, int subType);
    void PrinterSlots(QString name);
    void ItemChangeSlots(QList<int>& prcIndex);

private:
    void CreateChildWnd(QPrinter* printer);
    void LayoutChildWnd();
    void SetConnect();

    std::unique_ptr<QPrinter> m_pPrinter;
    CPrintToolBar* m_pToolBar = nullptr;
    CPrintTree* m_pTree = nullptr;
    CPrintView* m_pView = nullptr;
    QWidget* m_pViewHolder = nullptr;
};
