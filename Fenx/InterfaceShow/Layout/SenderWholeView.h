#pragma once
// The pane the view pane shows in place of the cabinet canvas in every
// sub-view but the single-sender one: the multi-sender plane in the layout
// view, the scroll area with the overview or the backup view otherwise.
#include <QWidget>

#include "LayoutExport.h"

class CLayoutProcessorsView;
class CSenderViewArea;

class LAYOUT_EXPORT CSenderWholeView : public QWidget {
    Q_OBJECT
public:
    explicit CSenderWholeView(QWidget* parent);

    void RefreshWindow();
    void SetScale(float scale);
    void ResetStartPos();
    void SetViewDragMode();
    CLayoutProcessorsView* GetProcessorsView() const { return m_pProcessorsView; }
    CSenderViewArea* GetViewArea() const { return m_pViewArea; }
    int GetRefreshCount() const { return m_refreshCount; }

protected:
    void enterEvent(QEvent* event) override;

private:
    CLayoutProcessorsView* m_pProcessorsView = nullptr;
    CSenderViewArea* m_pViewArea = nullptr;
    int m_refreshCount = 0;
};
