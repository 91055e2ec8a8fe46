#pragma once
// Main area of the soft-edge page: the seam view area and the processors
// view in one place, the processors view shown in the multi-processor view.
#include <QPoint>
#include <QWidget>

#include "BlendlineExport.h"

class CBlendlineProcessorsView;

class BLENDLINE_EXPORT CBlendlineViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit CBlendlineViewDlg(QWidget* parent);
    ~CBlendlineViewDlg() override;

    void RefreshWindow();
    // Viewport pixels of the current view to its scene, rounded.
    void MapToScene(QPoint& point);
    // Scales the current view to the zoom and records it.
    void SetViewScale(float zoom);

    CBlendlineProcessorsView* GetProcessorsView() const { return m_pProcessorsView; }
    QWidget* GetSeamViewArea() const { return m_pSeamViewArea; }

private:
    bool MultiView() const;

    // The seam view area stands empty until the seam view joins the page.
    QWidget* m_pSeamViewArea = nullptr;
    CBlendlineProcessorsView* m_pProcessorsView = nullptr;
};
