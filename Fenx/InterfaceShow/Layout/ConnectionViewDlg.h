#pragma once
// View pane of the layout page: the canvas of the current sender, rebuilt
// on every refresh of the main view, under its two rulers.
#include <QPoint>
#include <QWidget>

#include "LayoutExport.h"
#include "PaneRefresh.h"

class CScaleDlg;
class CTilesViewArea;

class LAYOUT_EXPORT CConnectionViewDlg : public QWidget {
    Q_OBJECT
public:
    explicit CConnectionViewDlg(QWidget* parent);
    ~CConnectionViewDlg() override;

    void RefreshWindow(uint32_t mask, bool partial);
    void RefreshScaleDlg();
    void SetScale(float scale);
    float GetScale() const { return m_scale; }
    void SetStartPos(QPoint start);
    QPoint GetStartPos() const { return m_startPos; }
    CTilesViewArea* GetViewArea() const { return m_pViewArea; }
    CScaleDlg* GetRuler(bool vertical) const { return vertical ? m_pRulerV : m_pRulerH; }

    SPaneRefresh m_viewRefresh;
    SPaneRefresh m_scaleRefresh;

private:
    CTilesViewArea* m_pViewArea = nullptr;
    CScaleDlg* m_pRulerH = nullptr;
    CScaleDlg* m_pRulerV = nullptr;
    float m_scale = 1.0f;
    QPoint m_startPos;
};
