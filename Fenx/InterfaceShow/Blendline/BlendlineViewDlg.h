#pragma once
// Main area of the soft-edge page: the seam view area and the processors
// view in one place, the processors view shown in the multi-processor view.
#include <QPoint>
#include <QWidget>

class QGraphicsView;

#include "BlendlineExport.h"

class CBlendlineProcessorsView;
class CBlendlineViewArea;
class CBlendlineScaleDlg;

class BLENDLINE_EXPORT CBlendlineViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit CBlendlineViewDlg(QWidget* parent);
    ~CBlendlineViewDlg() override;

    // Shows the view the sub-view asks for and refreshes it.
    void RefreshView(bool partial);
    // Redraws both rulers.
    void RefreshScale();
    // Viewport pixels of the visible view to its scene, rounded.
    void MapToScene(QPoint& point);
    // Zooms the visible view to an absolute scale and records it.
    void SetViewScaling(float scale);
    // The module data's fitting step applies its zoom under this name.
    void SetViewScale(float zoom) { SetViewScaling(zoom); }

    CBlendlineProcessorsView* GetProcessorsView() const { return m_pProcessorsView; }
    CBlendlineViewArea* GetSeamViewArea() const { return m_pSeamViewArea; }
    CBlendlineScaleDlg* GetHorizontalScale() const { return m_pScaleH; }
    CBlendlineScaleDlg* GetVerticalScale() const { return m_pScaleV; }

private:
    bool MultiView() const;
    // The view shown for the current sub-view.
    QGraphicsView* Visible() const;

    CBlendlineViewArea* m_pSeamViewArea = nullptr;
    CBlendlineScaleDlg* m_pScaleH = nullptr;
    CBlendlineScaleDlg* m_pScaleV = nullptr;
    CBlendlineProcessorsView* m_pProcessorsView = nullptr;
    // An absolute zoom runs: its scroll bars' refresh finds the old scale.
    bool m_bZooming = false;
};
