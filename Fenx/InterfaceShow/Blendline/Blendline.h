#pragma once
// The soft-edge page: the processor group tree beside the view area,
// refreshed by the host's masks.
#include <QWidget>

#include "BlendlineExport.h"
#include "IFenxLabel.h"

class CBlendlineTreeDlg;
class CBlendlineViewDlg;
class IQuarvelindLabel;
class QSplitter;

// Entry of the library: binds it to the host, the data singletons and the
// logic interfaces and hands out the page; false on a null argument.
BLENDLINE_EXPORT bool Blendline_Init(IQuarvelindLabel* host, IFenxLabel** out);

class BLENDLINE_EXPORT CBlendline : public QWidget, public IFenxLabel {
    Q_OBJECT
public:
    explicit CBlendline(QWidget* parent);
    ~CBlendline() override;

    void MoveWindow(QRect& rect) override;
    void RefreshWindow(uint32_t mask, bool partial, bool layout) override;
    void InterShowWindow(bool show) override;

    CBlendlineTreeDlg* GetTreeDlg() const { return m_pTreeDlg; }
    CBlendlineViewDlg* GetViewDlg() const { return m_pViewDlg; }

private:
    CBlendlineTreeDlg* m_pTreeDlg = nullptr;
    CBlendlineViewDlg* m_pViewDlg = nullptr;
    QSplitter* m_pSplitter = nullptr;
};
