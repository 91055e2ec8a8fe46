#pragma once
// The pane the view pane shows in place of the cabinet canvas in every
// sub-view but the single-sender one. It keeps its scale and start point;
// the views it will hold (multi-sender plane, sender types, backups) are
// placed inside it.
#include <QPoint>
#include <QWidget>

#include "LayoutExport.h"

class LAYOUT_EXPORT CSenderWholeView : public QWidget {
    Q_OBJECT
public:
    explicit CSenderWholeView(QWidget* parent);

    void RefreshWindow();
    void SetScale(float scale);
    float GetScale() const { return m_scale; }
    void ResetStartPos();
    QPoint GetStartPos() const { return m_startPos; }
    int GetRefreshCount() const { return m_refreshCount; }

private:
    float m_scale = 1.0f;
    QPoint m_startPos;
    int m_refreshCount = 0;
};
