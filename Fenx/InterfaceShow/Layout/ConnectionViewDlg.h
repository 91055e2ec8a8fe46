#pragma once
// View pane of the layout page: the canvas of the current sender with its
// rulers, or the multi-sender views. This holds its place, scale and start
// point; the canvas itself lives in its own classes.
#include <QPoint>
#include <QWidget>

#include "LayoutExport.h"
#include "PaneRefresh.h"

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

    SPaneRefresh m_viewRefresh;
    SPaneRefresh m_scaleRefresh;

private:
    float m_scale = 1.0f;
    QPoint m_startPos;
};
