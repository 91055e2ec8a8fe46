#pragma once
// The output ports not yet placed on the output-mapping canvas; a port is
// dragged from here onto the canvas.
#include <QPoint>
#include <QTableWidget>

#include "FeedstageExport.h"

class CVideoOutSetData;

class FEEDSTAGE_EXPORT CCustomTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit CCustomTableWidget(QWidget* parent = nullptr);
    void SetAreaCtrlData(CVideoOutSetData* data) { m_pData = data; }
    // One row per unused port of the model, in the model's order.
    void RefreshRows();
    bool IsDragging() const { return m_bDrag; }

    // The icon of a port's interface, normal or disabled.
    static QString PortIconPath(int interfaceType, bool enabled);

signals:
    void DragForAddPort(bool dragging, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CVideoOutSetData* m_pData = nullptr;
    QPoint m_pressGlobal;
    bool m_bDrag = false;
    bool m_bCursor = false;  // this drag set the override cursor
};
