#pragma once
// View pane of the layout page: the canvas of the current sender, rebuilt
// on every refresh of the main view, under its two rulers; in the other
// sub-views the whole view of the senders takes the canvas's place.
#include <QPoint>
#include <QWidget>

#include "LayoutExport.h"
#include "PaneRefresh.h"

class CScaleDlg;
class CSenderWholeView;
class QToolButton;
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
    CSenderWholeView* GetWholeView() const { return m_pWholeView; }
    QToolButton* GetResetButton() const { return m_pResetButton; }
    // The reset button's action: the view back to the canvas's origin.
    void ResetView();
    // The page came into view: its next full refresh keeps the canvas's
    // items when the project shows as they were built.
    void KeepCanvasIfUnchanged() { m_bKeepIfUnchanged = true; }

    SPaneRefresh m_viewRefresh;
    SPaneRefresh m_scaleRefresh;

private:
    CTilesViewArea* m_pViewArea = nullptr;
    CSenderWholeView* m_pWholeView = nullptr;
    CScaleDlg* m_pRulerH = nullptr;
    CScaleDlg* m_pRulerV = nullptr;
    QToolButton* m_pResetButton = nullptr;
    float m_scale = 1.0f;
    QPoint m_startPos;
    bool m_bKeepIfUnchanged = false;
};
