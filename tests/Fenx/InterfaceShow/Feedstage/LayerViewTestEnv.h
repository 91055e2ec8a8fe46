#pragma once
// The canvas view shown offscreen for sender 0, with helpers that drive it
// through its viewport and read the scene and the grab back.
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "CustomLayerItem.h"
#include "FeedstageLayerView.h"
#include "FeedstageTestEnv.h"

class FeedstageViewTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        GetProjectData()->SetCurrentSender(0);
        Select(EnProcessorNode);
        CFeedstageLayerView::SkipAutoFit();
        view = std::make_unique<CFeedstageLayerView>();
        view->resize(800, 600);
        view->show();
        QCoreApplication::processEvents();
        Zoom(1.0f);
    }
    void TearDown() override {
        view.reset();
        FeedstageTest::TearDown();
    }
    // Rebuilds the scene at a zoom, scrolled to the top-left corner.
    void Show(float scale) {
        Zoom(scale);
        view->RefreshWindow(0);
        view->horizontalScrollBar()->setValue(0);
        view->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
    }
    QWidget* Port() const { return view->viewport(); }
    // The viewport point of a canvas point.
    QPoint At(double x, double y) const { return view->mapFromScene(QPointF(x, y)); }
    QImage Grab() const { return Port()->grab().toImage(); }
    QColor Pixel(const QImage& img, QPoint p) const { return QColor(img.pixel(p)); }

    // A move without buttons sent to the viewport; the test library's move
    // only sets the cursor, which sends nothing when it is already there.
    void Hover(QPoint p) {
        QMouseEvent e(QEvent::MouseMove, p, Port()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(Port(), &e);
    }
    void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QMouseEvent e(QEvent::MouseButtonPress, p, Port()->mapToGlobal(p), b, b, Qt::NoModifier);
        QCoreApplication::sendEvent(Port(), &e);
    }
    void Drag(QPoint p) {
        QMouseEvent e(QEvent::MouseMove, p, Port()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(Port(), &e);
    }
    void Release(QPoint p) {
        QMouseEvent e(QEvent::MouseButtonRelease, p, Port()->mapToGlobal(p), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Port(), &e);
    }
    // Hovers, presses, drags and releases, with time passing between the steps.
    void DragFromTo(QPoint from, QPoint to) {
        Hover(from);
        Press(from);
        now += 100;
        Drag(to);
        now += 100;
        Release(to);
    }
    // The rectangles of the queued positions of one layer, oldest first.
    static QList<QRect> Positions(const QList<SDataToSend>& items, int layer) {
        QList<QRect> out;
        for (const SDataToSend& i : items)
            if (const SSendLayerPos* p = i.Get<SSendLayerPos>())
                if (p->layer == layer) out << QRect(p->x, p->y, p->width, p->height);
        return out;
    }
    void Board(int k, int board) {
        SSignalPosInfo sig = data->GetLocalLayerInfo(0, k).Signal();
        sig.boardIndex = board;
        data->SetLocalLayerSignalType(0, k, sig);
    }

    std::unique_ptr<CFeedstageLayerView> view;
};
