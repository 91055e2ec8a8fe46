// The soft-edge page's zoom in the whole program: Ctrl with the wheel moves
// the scroll bars, whose refresh the program's host passes to the page at
// once, and the zoom reached stays.

#include <QGraphicsView>
#include <QScrollBar>
#include <QWheelEvent>

#include "BlendlineProcessorsView.h"
#include "BlendlineViewArea.h"
#include "DesignBackground.h"
#include "RuntimeData.h"
#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

TEST_F(WholeProgram, SoftEdgeCtrlWheelKeepsTheZoomItReaches) {
    SwitchPages(
        "SupportNormalBlendline=1\nShowNormalBlendline=0\nSupportBlendline=1\nShowBlendline=1\n");
    ASSERT_TRUE(m_host->StartDemoProject(21));
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
    Settle();
    QGraphicsView* view = nullptr;
    for (QGraphicsView* v : m_window->findChildren<QGraphicsView*>())
        if (v->isVisible() &&
            (qobject_cast<CBlendlineViewArea*>(v) || qobject_cast<CBlendlineProcessorsView*>(v)))
            view = v;
    ASSERT_NE(view, nullptr);
    // Scrolled into the plane, so that the zoom moves the bars.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    Settle();
    const double before = view->transform().m11();
    ASSERT_GT(before, 0.0);
    ASSERT_LT(before * 1.2, 10.0);
    const int h = view->horizontalScrollBar()->value();
    const QPointF at(200, 150);
    QWheelEvent wheel(at, view->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    Settle();
    EXPECT_NE(view->horizontalScrollBar()->value(), h);
    EXPECT_NEAR(view->transform().m11(), before * 1.2, 1e-6);
    EXPECT_NEAR(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), before * 1.2,
                1e-5);
}

}  // namespace
