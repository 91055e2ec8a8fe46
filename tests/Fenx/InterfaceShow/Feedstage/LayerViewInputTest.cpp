// The canvas driven through its viewport: resizing and moving a layer with
// the mouse, the keys, and what reaches the send queue.
#include <QKeyEvent>

#include "LayerViewTestEnv.h"

class FeedstageViewInputTest : public FeedstageViewTest {
protected:
    // Layer 0 of the given rectangle, current, shown at a quarter scale
    // (one screen pixel is four canvas pixels).
    void Current(QRect r, int code = 16) {
        Layer(0, 0, r, code);
        data->SetCurSelectLayer(0, 0);
        Show(0.25f);
        Drain();
    }
    QRect Local(int k = 0) const { return data->GetLocalLayerInfo(0, k).Rect(); }
    QRect LastPosition(int layer = 0) {
        const QList<QRect> p = Positions(Drain(), layer);
        return p.isEmpty() ? QRect() : p.last();
    }
};

TEST_F(FeedstageViewInputTest, RightEdgeResizeOnEvenLimitEndsEven) {
    logic.evenLimit = true;
    Current(QRect(0, 0, 400, 300));
    // The right handle is the last 20 canvas pixels (5 screen pixels) below the title.
    DragFromTo(At(390, 240), At(800, 240));  // right edge at 800: 801 wide
    EXPECT_EQ(LastPosition(), QRect(0, 0, 800, 300));
    EXPECT_EQ(Local(), QRect(0, 0, 800, 300));
}

// Handles 20 canvas pixels thick at a quarter scale (the top one left of
// the buttons). On an even-limited
// sender an odd height moves a dragged top edge one pixel down and rounds a
// left-bottom drag's height down; a bottom edge stops at the last row.
TEST_F(FeedstageViewInputTest, TopLeftBottomAndBottomEdges) {
    const struct {
        bool even;
        QRect layer;
        QPoint from, to;  // canvas points
        QRect after;
    } cases[] = {
        {true, QRect(0, 100, 400, 301), {40, 108}, {40, 200}, QRect(0, 201, 400, 200)},
        {false, QRect(0, 100, 400, 301), {40, 108}, {40, 200}, QRect(0, 200, 400, 201)},
        {true, QRect(100, 0, 401, 301), {104, 296}, {200, 600}, QRect(201, 0, 300, 600)},
        {false, QRect(100, 0, 401, 301), {104, 296}, {200, 600}, QRect(200, 0, 301, 601)},
        {false, QRect(0, 0, 400, 300), {200, 296}, {200, 2000}, QRect(0, 0, 400, 1080)},
        // 64 from the bottom edge is not above the minimum: 64 high.
        {false, QRect(0, 100, 400, 301), {40, 108}, {40, 336}, QRect(0, 337, 400, 64)},
    };
    for (const auto& c : cases) {
        logic.evenLimit = c.even;
        Current(c.layer);
        now += 200;
        DragFromTo(At(c.from.x(), c.from.y()), At(c.to.x(), c.to.y()));
        EXPECT_EQ(LastPosition(), c.after) << c.from.x() << "," << c.from.y() << " " << c.even;
    }
}

TEST_F(FeedstageViewInputTest, RightEdgeStopsAtTheLastColumn) {
    Current(QRect(0, 0, 400, 300));
    DragFromTo(At(390, 240), At(2400, 240));
    EXPECT_EQ(LastPosition().right(), 1919);
    EXPECT_EQ(Local(), QRect(0, 0, 1920, 300));
}

TEST_F(FeedstageViewInputTest, KeepAspectMinimumByTheInputsSize) {
    const struct {
        QSize input;
        QRect after;
    } cases[] = {{QSize(1920, 1080), QRect(0, 0, 113, 64)},  // 1920 * 64 / 1080
                 {QSize(1080, 1920), QRect(0, 0, 64, 113)},
                 {QSize(0, 1080), QRect(0, 0, 64, 64)},  // no size: the plain minimum
                 {QSize(1080, 0), QRect(0, 0, 64, 64)}};
    for (const auto& c : cases) {
        logic.inputSize = c.input;
        Current(QRect(0, 0, 400, 300));
        data->SetLocalLayerAspectRatio(0, 0, true);
        Show(0.25f);
        // Only the corners resize a ratio-locked layer: drag the bottom-right
        // one up past the top-left corner.
        now += 200;
        DragFromTo(At(396, 296), At(4, 4));
        EXPECT_EQ(LastPosition(), c.after) << c.input.width() << "x" << c.input.height();
    }
}

TEST_F(FeedstageViewInputTest, LeftTopPastTheOtherCornerLeaves64By64) {
    Current(QRect(400, 400, 400, 300));
    DragFromTo(At(402, 402), At(1600, 1000));
    EXPECT_EQ(LastPosition(), QRect(QPoint(736, 636), QPoint(799, 699)));
}

TEST_F(FeedstageViewInputTest, SdiRefusedResizeKeepsTheLastAcceptedRectangle) {
    logic.sdiLimit = true;
    Canvas(0, QSize(3840, 2160));
    Current(QRect(0, 0, 1000, 1000), 0x21);
    const QPoint handle = At(990, 500);
    Hover(handle);
    Press(handle);
    now += 100;
    Drag(At(1500, 500));  // 1501 x 1000: within 2073600
    now += 100;
    Drag(At(2500, 500));  // 2501 x 1000: refused
    ASSERT_EQ(view->LayerItems().size(), 1);
    EXPECT_EQ(view->LayerItems()[0]->GetShowRect(), QRect(0, 0, 1501, 1000));
    now += 100;
    Release(At(2500, 500));
    const QList<QRect> sent = Positions(Drain(), 0);
    EXPECT_FALSE(sent.contains(QRect(0, 0, 64, 64)));
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last(), QRect(0, 0, 1501, 1000));
    EXPECT_EQ(Local(), QRect(0, 0, 1501, 1000));
}

// Layer 2 of an SDI input may not pass 1920 x 1080 even within the pixel
// count: 2001 x 1000 is refused for it and accepted for layer 0.
TEST_F(FeedstageViewInputTest, SdiLayerTwoKeepsWithin1920By1080) {
    logic.sdiLimit = true;
    Canvas(0, QSize(3840, 2160));
    for (const int index : {2, 0}) {
        while (data->GetLocalLayerCount(0) > 0) data->DeleteLocalLayer(0, 0, false);
        for (int k = 0; k < 3; ++k)
            Layer(0, k,
                  k == index ? QRect(0, 1100, 1000, 1000) : QRect(2000 + k * 300, 0, 200, 200),
                  k == index ? 0x21 : 16);
        data->SetCurSelectLayer(0, index);
        Show(0.25f);
        Drain();
        now += 200;
        DragFromTo(At(990, 1600), At(2000, 1600));
        EXPECT_EQ(Local(index),
                  index == 2 ? QRect(0, 1100, 1000, 1000) : QRect(0, 1100, 2001, 1000))
            << index;
    }
}

TEST_F(FeedstageViewInputTest, MovedLayerStopsAtTheCanvasEdges) {
    Current(QRect(800, 400, 400, 300));
    DragFromTo(At(1000, 600), At(0, 0));
    EXPECT_EQ(LastPosition(), QRect(0, 0, 400, 300));
    Show(0.25f);
    DragFromTo(At(200, 200), At(4000, 4000));
    EXPECT_EQ(LastPosition(), QRect(QPoint(1520, 780), QPoint(1919, 1079)));
}

TEST_F(FeedstageViewInputTest, LockedLayerIsNotMovedButArrowKeysNudgeIt) {
    Current(QRect(100, 100, 400, 300));
    data->SetLocalLayerLocked(0, 0, true);
    Show(0.25f);
    DragFromTo(At(300, 250), At(800, 800));
    EXPECT_TRUE(Positions(Drain(), 0).isEmpty());
    const struct {
        int key;
        QRect after;
    } keys[] = {{Qt::Key_Left, QRect(99, 100, 400, 300)},
                {Qt::Key_Up, QRect(99, 99, 400, 300)},
                {Qt::Key_Right, QRect(100, 99, 400, 300)},
                {Qt::Key_Down, QRect(100, 100, 400, 300)}};
    for (const auto& k : keys) {
        now += 200;
        QTest::keyClick(Port(), Qt::Key(k.key));
        EXPECT_EQ(Local(), k.after) << k.key;
    }
    const QList<SDataToSend> items = Drain();
    EXPECT_EQ(Positions(items, 0).size(), 4);
    EXPECT_EQ(data->GetInnerRefresh(), 0x24);
}

TEST_F(FeedstageViewInputTest, ArrowKeysAtTheCanvasEdgeQueueNothing) {
    Current(QRect(0, 0, 1920, 1080));
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
        now += 200;
        QTest::keyClick(Port(), key);
    }
    EXPECT_TRUE(Drain().isEmpty());
    EXPECT_EQ(Local(), QRect(0, 0, 1920, 1080));
}

TEST_F(FeedstageViewInputTest, DeleteRemovesTheCurrentLayer) {
    Current(QRect(0, 0, 400, 300));
    Layer(0, 1, QRect(500, 500, 200, 200), 17);
    Show(0.25f);
    now += 200;
    QTest::keyClick(Port(), Qt::Key_Delete);
    EXPECT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 17);
    EXPECT_TRUE(Kinds(Drain()).contains(SDataToSend::kFinish));
    // No current layer: nothing deleted, the finished operation still queued.
    data->SetCurSelectLayer(0, -1);
    now += 200;
    QTest::keyClick(Port(), Qt::Key_Delete);
    EXPECT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(Kinds(Drain()), QList<int>({SDataToSend::kFinish}));
}

TEST_F(FeedstageViewInputTest, LockedPageIgnoresPressesAndKeys) {
    Current(QRect(100, 100, 400, 300));
    GetConfigData()->SetInterfaceReadOnly(enFeedstageDlg, true);
    DragFromTo(At(300, 250), At(800, 800));
    now += 200;
    QTest::keyClick(Port(), Qt::Key_Left);
    EXPECT_TRUE(Drain().isEmpty());
    EXPECT_EQ(Local(), QRect(100, 100, 400, 300));
}

TEST_F(FeedstageViewInputTest, LeftPressSelectsTheLayerUnderThePointer) {
    Layer(0, 0, QRect(0, 0, 400, 300));
    Layer(0, 1, QRect(200, 200, 400, 300), 17);
    Show(0.25f);
    Hover(At(300, 250));
    Press(At(300, 250));
    Release(At(300, 250));
    EXPECT_EQ(data->GetCurSelectLayer(0), 1);  // the upper layer wins
    Press(At(1500, 1000));
    Release(At(1500, 1000));
    EXPECT_EQ(data->GetCurSelectLayer(0), -1);
}

TEST_F(FeedstageViewInputTest, FirstResizesFitTheZoom) {
    view.reset();
    CFeedstageLayerView::ResetResizeCount();
    Zoom(1.0f);
    view = std::make_unique<CFeedstageLayerView>();
    view->resize(800, 600);
    view->show();
    QCoreApplication::processEvents();
    // 1920 + 80 in 800 pixels: the largest hundredth that fits is 0.37.
    EXPECT_NEAR(GetRuntimeData()->GetDesignBackground()->GetViewScaling(nullptr), 0.37, 1e-4);
    EXPECT_NEAR(view->transform().m11(), 0.37, 1e-4);
    // Canvas, rulers and the tool bar, whose zoom box shows the fit.
    EXPECT_TRUE(host.Masks().contains(0xD000));
    // The second resize fits too: (1200 - 80) / 1920 gives 0.58; the third
    // keeps the zoom.
    view->resize(1200, 900);
    QCoreApplication::processEvents();
    EXPECT_NEAR(view->transform().m11(), 0.58, 1e-4);
    view->resize(1600, 1200);
    QCoreApplication::processEvents();
    EXPECT_NEAR(view->transform().m11(), 0.58, 1e-4);
}

TEST_F(FeedstageViewInputTest, CloseButtonDeletesThePaintedLayer) {
    Current(QRect(0, 0, 1200, 800));
    Layer(0, 1, QRect(1400, 0, 400, 400), 17);
    Show(0.25f);
    Grab();  // the buttons react once they were painted
    // The close button is the last 28 screen pixels of the title bar.
    const QPoint close = At(1190, 20);
    Hover(close);
    EXPECT_EQ(data->GetSignalOpType(), eod_close);
    Press(close);
    Release(close);
    EXPECT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 17);
    EXPECT_EQ(data->GetInnerRefresh(), 0xB6);
}

TEST_F(FeedstageViewInputTest, TitleDoubleClickMaximisesAndRestores) {
    Current(QRect(100, 100, 800, 600));
    Hover(At(300, 150));  // the title bar, left of the buttons
    EXPECT_EQ(data->GetSignalOpType(), eod_InsideMax);
    QTest::mouseDClick(Port(), Qt::LeftButton, Qt::NoModifier, At(300, 150));
    EXPECT_TRUE(data->GetLocalLayerInfo(0, 0).bMax);
    EXPECT_EQ(Local(), QRect(0, 0, 1920, 1080));
    Show(0.25f);
    Hover(At(300, 50));
    QTest::mouseDClick(Port(), Qt::LeftButton, Qt::NoModifier, At(300, 50));
    EXPECT_FALSE(data->GetLocalLayerInfo(0, 0).bMax);
    EXPECT_EQ(Local(), QRect(100, 100, 800, 600));
}

TEST_F(FeedstageViewInputTest, PlacingAReferenceLine) {
    DeviceLines({100}, {});
    data->UpdateSenderLayerInfos(0);
    Current(QRect(0, 0, 400, 300));
    view->AddHoriSplitLine();
    Hover(At(1000, 500));
    bool hori = false;
    int pos = 0;
    ASSERT_TRUE(data->GetSelectSplitLine(0, 0, hori, pos));
    EXPECT_TRUE(hori);
    EXPECT_EQ(pos, 500);
    Press(At(1000, 520));
    Release(At(1000, 520));
    EXPECT_EQ(Lines(true), QList<int>({100, 520}));
    // The right button cancels the next one.
    view->AddVertSplitLine();
    Press(At(600, 520), Qt::RightButton);
    EXPECT_EQ(Lines(false), QList<int>());
    EXPECT_FALSE(data->GetSelectSplitLine(0, 0, hori, pos));
}

TEST_F(FeedstageViewInputTest, DragPreviewFollowsThePointerInsideTheView) {
    SSignalPosInfo input;
    input.sourceType = 17;
    data->SetDragSignalAddLayer(input);
    logic.inputSize = QSize(640, 360);
    const struct {
        QPoint at;  // viewport point
        bool shown;
        QRect rect;
    } cases[] = {{QPoint(100, 50), true, QRect(400, 200, 640, 360)},
                 {QPoint(-10, 50), true, QRect(0, 200, 640, 360)},
                 {QPoint(-20, 50), false, QRect()}};
    for (const auto& c : cases) {
        data->SetMousePtToGlobal(Port()->mapToGlobal(c.at));
        Show(0.25f);
        const QList<CCustomLayerItem*> items = view->LayerItems();
        ASSERT_EQ(items.size(), c.shown ? 1 : 0) << c.at.x();
        if (!c.shown) continue;
        EXPECT_EQ(items[0]->GetShowRect(), c.rect);
        EXPECT_EQ(data->GetDragAddLayerRect(), c.rect);
        EXPECT_EQ(items[0]->data(3).toInt(), 0);
    }
}

TEST_F(FeedstageViewInputTest, PositionTimerPushesTheNewestRectangleWhileDragging) {
    Current(QRect(0, 0, 400, 300));
    Hover(At(200, 200));
    Press(At(200, 200));
    now += 100;
    Drag(At(600, 200));
    Drain();
    now += 100;
    data->InnerRefreshReset();
    host.refreshes.clear();
    view->TimerOver();
    EXPECT_EQ(Positions(Drain(), 0), QList<QRect>({QRect(400, 0, 400, 300)}));
    // The window information follows the drag.
    EXPECT_EQ(data->GetInnerRefresh(), 0x20);
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x100});
    Release(At(600, 200));
    Drain();
    now += 100;
    view->TimerOver();  // the drag ended
    EXPECT_TRUE(Drain().isEmpty());
}

// Over reference lines the preview fills the cell under the pointer when
// that is at least 64 x 64 and meets no layer; over a cell that meets a
// layer it is the input's own size at the pointer. Without lines, with two
// layers on an even-limited sender, it takes the size of device layer 1.
TEST_F(FeedstageViewInputTest, DragPreviewByReferenceLineCellsAndPairs) {
    SSignalPosInfo input;
    input.sourceType = 17;
    logic.inputSize = QSize(640, 360);
    const QPoint at(258, 50);  // canvas (1032, 200) at a quarter scale
    auto preview = [&](bool& shown) {
        data->SetDragSignalAddLayer(input);
        data->SetMousePtToGlobal(Port()->mapToGlobal(at));
        Show(0.25f);
        for (CCustomLayerItem* item : view->LayerItems())
            if (item->data(3).toInt() == data->GetLocalLayerCount(0)) {
                shown = true;
                return item->GetShowRect();
            }
        shown = false;
        return QRect();
    };
    const struct {
        int second;  // the second vertical line; the first is at 1000
        bool layer;  // a layer inside the cell
        bool shown;
        QRect rect;
    } cases[] = {{1063, false, false, QRect()},
                 {1064, false, true, QRect(QPoint(1000, 0), QPoint(1063, 1079))},
                 {1063, true, true, QRect(1032, 200, 640, 360)}};
    for (const auto& c : cases) {
        DeviceLines({}, {1000, c.second});
        data->UpdateSenderLayerInfos(0);
        while (data->GetLocalLayerCount(0) > 0) data->DeleteLocalLayer(0, 0, false);
        if (c.layer) Layer(0, 0, QRect(1010, 500, 20, 20));
        bool shown = false;
        const QRect rect = preview(shown);
        EXPECT_EQ(shown, c.shown) << c.second << " " << c.layer;
        if (c.shown) {
            EXPECT_EQ(rect, c.rect) << c.second << " " << c.layer;
        }
    }
    DeviceLines({}, {});
    logic.lines.bShow = false;
    data->UpdateSenderLayerInfos(0);
    logic.evenLimit = true;
    logic.layers[0] = {DeviceLayer(0, 0, 1920, 1080), DeviceLayer(0, 0, 960, 540)};
    while (data->GetLocalLayerCount(0) > 0) data->DeleteLocalLayer(0, 0, false);
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    Layer(0, 1, QRect(0, 0, 100, 100), 18);
    bool shown = false;
    EXPECT_EQ(preview(shown), QRect(1032, 200, 960, 540));
    EXPECT_TRUE(shown);
    logic.layerInfoFails = true;
    EXPECT_EQ(preview(shown), QRect(1032, 200, 0, 0));
}

// Layer 2's left edge may not make it as wide as its partner's right
// coordinate (799): left = x2 - px2 = 960, the layer unchanged.
TEST_F(FeedstageViewInputTest, LeftEdgeOfAPairStopsAtThePartnersWidth) {
    logic.evenLimit = true;
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    Layer(0, 1, QRect(0, 0, 800, 540), 17);
    Layer(0, 2, QRect(960, 0, 800, 540), 18);
    data->SetCurSelectLayer(0, 2);
    Show(0.25f);
    Drain();
    DragFromTo(At(964, 300), At(900, 300));
    EXPECT_TRUE(Positions(Drain(), 2).isEmpty());
    EXPECT_EQ(Local(2), QRect(960, 0, 800, 540));
    now += 200;
    DragFromTo(At(964, 300), At(1000, 300));
    const QList<SDataToSend> items = Drain();
    ASSERT_FALSE(Positions(items, 2).isEmpty());
    EXPECT_EQ(Positions(items, 2).last(), QRect(1000, 0, 760, 540));
    ASSERT_FALSE(Positions(items, 1).isEmpty());
    EXPECT_EQ(Positions(items, 1).last(), QRect(40, 0, 760, 540));
}

// A pair one above the other keeps its vertical offset.
TEST_F(FeedstageViewInputTest, StackedPairKeepsItsOffset) {
    logic.evenLimit = true;
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    Layer(0, 1, QRect(0, 0, 800, 540), 17);
    Layer(0, 2, QRect(0, 540, 800, 540), 18);
    data->SetCurSelectLayer(0, 1);
    Show(0.25f);
    Drain();
    DragFromTo(At(790, 300), At(900, 300));
    const QList<SDataToSend> items = Drain();
    ASSERT_FALSE(Positions(items, 2).isEmpty());
    EXPECT_EQ(Positions(items, 1).last(), QRect(0, 0, 900, 540));
    EXPECT_EQ(Positions(items, 2).last(), QRect(0, 540, 900, 540));
}

// Moved to (16, 16), 23 pixels from the canvas corner: with the pointer
// resting more than 300 ms the layer snaps to (0, 0); moved on at once it
// does not. A moved layer loses its fitted-to-cells mark.
TEST_F(FeedstageViewInputTest, LayerSnapsOnlyAfterThePointerRests) {
    GetConfigData()->SetEnableAttraction(true);
    GetConfigData()->SetAttractionDistance(40, 1.0);
    for (const int rest : {100, 400}) {
        Current(QRect(800, 400, 400, 300));
        SLocalLayerInfo r = data->GetLocalLayerInfo(0, 0);
        r.bSplitLineMax = true;
        data->SetLocalLayerInfo(0, 0, r);
        now += 1000;
        Hover(At(1000, 600));
        Press(At(1000, 600));
        now += 100;
        Drag(At(216, 216));
        now += rest;
        Drag(At(216, 216));
        now += 100;
        Release(At(216, 216));
        EXPECT_EQ(LastPosition(), rest > 300 ? QRect(0, 0, 400, 300) : QRect(16, 16, 400, 300))
            << rest;
        EXPECT_FALSE(data->IsLayerSplitLineMinValid(0, 0));
    }
}

// A sender that fixes layers at the top left still offers the title bar,
// but pressing it arms no move.
TEST_F(FeedstageViewInputTest, TitleOfAFixedLeftTopLayerDoesNotMove) {
    sender.fixedLeftTop = true;
    Current(QRect(800, 400, 400, 300));
    Hover(At(900, 440));
    ASSERT_EQ(data->GetSignalOpType(), eod_InsideMax);
    DragFromTo(At(900, 440), At(500, 300));
    EXPECT_TRUE(Positions(Drain(), 0).isEmpty());
    EXPECT_EQ(Local(), QRect(800, 400, 400, 300));
}

// Delete queues its finished operation unthrottled, also right after a
// nudge's.
TEST_F(FeedstageViewInputTest, DeleteRightAfterANudgeStillFinishes) {
    Current(QRect(0, 0, 400, 300));
    now += 200;
    QTest::keyClick(Port(), Qt::Key_Right);
    ASSERT_TRUE(Kinds(Drain()).contains(SDataToSend::kFinish));
    QTest::keyClick(Port(), Qt::Key_Delete);
    EXPECT_TRUE(Kinds(Drain()).contains(SDataToSend::kFinish));
    EXPECT_EQ(data->GetLocalLayerCount(0), 0);
}

// On an even-limited sender the close button closes layer 0 of three with
// layer 2: the former layer 1 remains, and no layer is current.
TEST_F(FeedstageViewInputTest, CloseButtonOfAPairedMainLayer) {
    logic.evenLimit = true;
    Current(QRect(0, 0, 1200, 800));
    Layer(0, 1, QRect(1300, 0, 300, 300), 17);
    Layer(0, 2, QRect(1300, 400, 300, 300), 18);
    Show(0.25f);
    Grab();
    const QPoint close = At(1190, 20);
    Hover(close);
    ASSERT_EQ(data->GetSignalOpType(), eod_close);
    Press(close);
    Release(close);
    ASSERT_EQ(data->GetLocalLayerCount(0), 1);
    EXPECT_EQ(data->GetLocalLayerInfo(0, 0).sourceType, 17);
    EXPECT_EQ(data->GetCurSelectLayer(0), -1);
}

// A new line placed below the canvas lies on its last row.
TEST_F(FeedstageViewInputTest, PlacedLineIsClampedToTheCanvas) {
    DeviceLines({100}, {});
    data->UpdateSenderLayerInfos(0);
    Current(QRect(0, 0, 400, 300));
    view->AddHoriSplitLine();
    Press(At(1000, 1500));
    Release(At(1000, 1500));
    EXPECT_EQ(Lines(true), QList<int>({100, 1080}));
}

// In hand mode a right press leaves it and clears the current layer.
TEST_F(FeedstageViewInputTest, RightPressLeavesTheHandMode) {
    Current(QRect(0, 0, 400, 300));
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    host.refreshes.clear();
    Press(At(1000, 800), Qt::RightButton);
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(data->GetCurSelectLayer(0), -1);
    EXPECT_TRUE(host.Masks().contains(0x1800));
    EXPECT_TRUE(view->isInteractive());
}

TEST_F(FeedstageViewInputTest, ResizingOneLayerOfAPairResizesTheOther) {
    logic.evenLimit = true;
    Layer(0, 0, QRect(0, 0, 1920, 1080));
    Layer(0, 1, QRect(0, 0, 800, 540), 17);
    Layer(0, 2, QRect(960, 0, 800, 540), 18);
    data->SetCurSelectLayer(0, 1);
    Show(0.25f);
    Drain();
    DragFromTo(At(790, 300), At(900, 300));  // layer 1's right edge to 900
    const QList<SDataToSend> items = Drain();
    ASSERT_FALSE(Positions(items, 1).isEmpty());
    ASSERT_FALSE(Positions(items, 2).isEmpty());
    EXPECT_EQ(Positions(items, 1).last(), QRect(0, 0, 900, 540));
    EXPECT_EQ(Positions(items, 2).last(), QRect(960, 0, 900, 540));
}
