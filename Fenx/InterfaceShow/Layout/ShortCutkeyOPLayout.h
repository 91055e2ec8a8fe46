#pragma once
// Command object of the layout page, owned by the module operations. It
// holds the snapping rules used while senders are dragged on the
// multi-sender plane and the grid cell of the canvas.
#include <QRect>
#include <QSize>

#include "LayoutExport.h"

class CConnectionViewDlg;
class CTilesViewArea;
class QWidget;

class LAYOUT_EXPORT CShortCutkeyOPLayout {
public:
    CShortCutkeyOPLayout() = default;

    // Offers offsets that bring an edge of the moving rectangle onto an edge
    // of the target; `result` keeps the candidate nearest to `proposed` on
    // each axis found so far (see m_bAttractX, m_bAttractY).
    void AttractionCalculateRect(const QRect& moving, const QRect& target, const QSize& proposed,
                                 QSize& result);
    // Snaps a sender's proposed offset on the multi-sender plane to the
    // edges of the other senders; false when snapping is off or no sender.
    bool DesignWholeSenderAttraction(int sender, QSize& offset);
    // True with the cell when every cabinet considered has one size.
    bool NeedDrawGrid(QSize* cell);

    // Panes that store themselves here when they are made.
    CConnectionViewDlg* m_pConnectionView = nullptr;
    CTilesViewArea* m_pViewArea = nullptr;
    QWidget* m_pMenuParent = nullptr;
    bool m_bAttractX = false;
    bool m_bAttractY = false;
    bool m_bOperating = false;
};
