// Snapping a moving layer onto the canvas and the other layers.
#include "FeedstageTestEnv.h"

class FeedstageSnapTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        GetConfigData()->SetEnableAttraction(true);
        GetConfigData()->SetAttractionDistance(10, 1.0);
        GetProjectData()->SetCurrentSender(0);
    }
    QRect Snap(int layer, QRect r, bool* moved = nullptr) {
        const bool m = data->AttractionCalc(layer, r);
        if (moved) *moved = m;
        return r;
    }
    void DeviceAndLocal(int k, QRect r) {
        logic.layers[0] << DeviceLayer(r.x(), r.y(), r.width(), r.height());
        Layer(0, k, r);
    }
};

TEST_F(FeedstageSnapTest, CornerThenEdge) {
    ASSERT_EQ(GetConfigData()->GetAttractionDistance(1.0), 10);
    bool moved = false;
    EXPECT_EQ(Snap(0, QRect(QPoint(5, 6), QPoint(104, 105)), &moved),
              QRect(QPoint(0, 0), QPoint(99, 99)));
    EXPECT_TRUE(moved);

    DeviceAndLocal(0, QRect(QPoint(200, 0), QPoint(399, 99)));
    EXPECT_EQ(Snap(1, QRect(QPoint(403, 50), QPoint(502, 149))),
              QRect(QPoint(400, 50), QPoint(499, 149)));
}

TEST_F(FeedstageSnapTest, ExactlyTheDistanceDoesNotSnap) {
    bool moved = true;
    // Top-left 10 from the canvas corner, every edge 10 or more away.
    EXPECT_EQ(Snap(0, QRect(10, 300, 100, 100), &moved), QRect(10, 300, 100, 100));
    EXPECT_FALSE(moved);
    EXPECT_EQ(Snap(0, QRect(9, 300, 100, 100)), QRect(0, 300, 100, 100));
    // Top-left (6, 8): exactly 10 from the canvas corner, so no corner snap;
    // the left edge, 6 away, snaps alone. At (6, 7), 9 away, the corner wins.
    EXPECT_EQ(Snap(0, QRect(6, 8, 100, 100)), QRect(0, 8, 100, 100));
    EXPECT_EQ(Snap(0, QRect(6, 7, 100, 100)), QRect(0, 0, 100, 100));
}

TEST_F(FeedstageSnapTest, OffNeverMovesAndTheMovingLayerIsNoTarget) {
    DeviceAndLocal(0, QRect(500, 500, 100, 100));
    // Only its own old place is near.
    bool moved = true;
    EXPECT_EQ(Snap(0, QRect(503, 503, 100, 100), &moved), QRect(503, 503, 100, 100));
    EXPECT_FALSE(moved);
    // A new layer (index = count) snaps against it.
    EXPECT_EQ(Snap(1, QRect(603, 503, 100, 100)), QRect(600, 500, 100, 100));
    GetConfigData()->SetEnableAttraction(false);
    EXPECT_EQ(Snap(1, QRect(603, 503, 100, 100), &moved), QRect(603, 503, 100, 100));
    EXPECT_FALSE(moved);
}

TEST_F(FeedstageSnapTest, TheEarlierTargetWinsATie) {
    // A layer whose top-left corner is the canvas corner: both offer (0, 0).
    DeviceAndLocal(0, QRect(0, 0, 50, 50));
    DeviceAndLocal(1, QRect(700, 700, 50, 50));
    EXPECT_EQ(Snap(2, QRect(3, 4, 20, 20)), QRect(0, 0, 20, 20));
}

TEST_F(FeedstageSnapTest, EachEdgeTestInTurn) {
    DeviceAndLocal(0, QRect(1000, 500, 200, 200));  // L 1000, R 1200, T 500, B 700
    const struct {
        QRect from, to;
    } cases[] = {
        {QRect(1815, 300, 100, 100), QRect(1820, 300, 100, 100)},  // right edges, canvas
        {QRect(300, 7, 100, 100), QRect(300, 0, 100, 100)},        // top edges, canvas
        {QRect(300, 973, 100, 100), QRect(300, 980, 100, 100)},    // bottom edges, canvas
        {QRect(1003, 550, 50, 50), QRect(1000, 550, 50, 50)},      // left edges, layer
        {QRect(896, 550, 100, 100), QRect(900, 550, 100, 100)},    // left of the layer
        {QRect(1050, 703, 100, 100), QRect(1050, 700, 100, 100)},  // below the layer
        {QRect(1050, 395, 100, 100), QRect(1050, 400, 100, 100)},  // above the layer
    };
    for (const auto& c : cases) EXPECT_EQ(Snap(1, c.from), c.to) << c.from.x() << "," << c.from.y();
}

TEST_F(FeedstageSnapTest, AFarOrBalancedLayerDoesNotPull) {
    DeviceAndLocal(0, QRect(500, 900, 100, 100));
    bool moved = true;
    EXPECT_EQ(Snap(1, QRect(503, 100, 100, 100), &moved), QRect(503, 100, 100, 100));
    EXPECT_FALSE(moved);
    // A left edge halfway across a narrow layer is as near its right edge
    // as its left: neither pulls.
    DeviceAndLocal(1, QRect(1500, 500, 10, 200));
    moved = true;
    EXPECT_EQ(Snap(2, QRect(1505, 550, 50, 50), &moved), QRect(1505, 550, 50, 50));
    EXPECT_FALSE(moved);
}

TEST_F(FeedstageSnapTest, TiesGoToTheEarlierTargetAndTheFirstPair) {
    // Canvas corner (0, 0) is 5 from the top-left; the layer's (26, 28) is 5
    // from the bottom-right. The canvas comes first.
    DeviceAndLocal(0, QRect(26, 28, 50, 50));
    EXPECT_EQ(Snap(1, QRect(3, 4, 20, 20)), QRect(0, 0, 20, 20));

    // Within one target, top-left to (100, 100) and top-right to (150, 100)
    // are both 5: the top-left pair is met first.
    Layer(0, 0, QRect(100, 100, 50, 50));
    logic.layers[0][0] = DeviceLayer(100, 100, 50, 50);
    EXPECT_EQ(Snap(1, QRect(103, 104, 44, 100)), QRect(100, 100, 44, 100));
}
