// The preset page's grid of sender previews: columns by width, the items'
// places, the canvas and layer drawing, selection and the double click.
#include <QGraphicsScene>
#include <QScrollBar>
#include <QTest>

#include "CustomPresetItem.h"
#include "FeedstageTestEnv.h"
#include "PresetView.h"

namespace {

class PresetViewTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        AddSenders(5);
        for (int s = 0; s < 5; ++s) Canvas(s, QSize(1920, 1080));
    }
    QList<CCustomPresetItem*> Items(CPresetView& view) {
        QList<CCustomPresetItem*> out;
        for (QGraphicsItem* i : view.scene()->items(Qt::AscendingOrder))
            if (i->type() == CCustomPresetItem::Type) out << static_cast<CCustomPresetItem*>(i);
        std::sort(out.begin(), out.end(),
                  [](auto* a, auto* b) { return a->GetScIndex() < b->GetScIndex(); });
        return out;
    }
};

TEST_F(PresetViewTest, ColumnsFollowTheWidth) {
    data->SetSelSenderIndex({0, 1});
    for (auto [width, columns, items] : {std::tuple{484, 2, 2}, {483, 1, 2}, {253, 0, 0}}) {
        CPresetView view;
        view.resize(width, 400);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        EXPECT_EQ(view.ColumnCount(), columns) << width;
        EXPECT_EQ(Items(view).size(), items) << width;
    }
}

TEST_F(PresetViewTest, ItemsSitInTheirCellsAndFiveSendersTakeThreeRows) {
    data->SetSelSenderIndex({0, 1, 2, 3, 4});
    CPresetView view;
    view.resize(484, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.RowCount(), 3);
    EXPECT_EQ(view.scene()->sceneRect(), QRectF(0, 0, 484, 588));
    const QList<CCustomPresetItem*> items = Items(view);
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[1]->rect().toRect(), QRect(QPoint(254, 30), QPoint(459, 185)));
    EXPECT_TRUE(items[0]->isSelected());  // the first sender takes the preset view
    EXPECT_EQ(data->GetPresetViewSelSender(), 0);
}

TEST_F(PresetViewTest, CanvasAndLayerRectangles) {
    const QPoint tl(24, 30);
    EXPECT_EQ(CCustomPresetItem::CanvasRect(tl, QSize(1920, 1080)), QRect(24, 30, 206, 115));
    SLocalLayerInfo layer;
    layer.x = 1900;
    layer.width = 100;
    layer.height = 100;
    QRect r;
    EXPECT_FALSE(CCustomPresetItem::LayerRect(tl, QSize(1920, 1080), layer, &r));
    layer.x = 960;
    ASSERT_TRUE(CCustomPresetItem::LayerRect(tl, QSize(1920, 1080), layer, &r));
    EXPECT_EQ(r, QRect(24 + 103, 30, 10, 10));
    // A portrait canvas: t = 156 / 1920; a layer at y 1900, 100 high, passes
    // the item's bottom (8 + 154.375 > 156).
    layer.x = 0;
    layer.y = 1900;
    EXPECT_FALSE(CCustomPresetItem::LayerRect(tl, QSize(1080, 1920), layer, &r));
    layer.y = 1800;  // 8 + 146.25
    EXPECT_TRUE(CCustomPresetItem::LayerRect(tl, QSize(1080, 1920), layer, &r));
}

TEST_F(PresetViewTest, NoOnlineSenderDrawsNothing) {
    data->SetSelSenderIndex({0});
    sender.offline << 0;
    data->SetPresetViewSelSender(0);
    CPresetView view;
    view.resize(484, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_TRUE(Items(view).isEmpty());
    EXPECT_EQ(data->GetPresetViewSelSender(), -1);
}

TEST_F(PresetViewTest, ClickSelectsAndDoubleClickOpensTheSendersCanvas) {
    data->SetSelSenderIndex({0, 1});
    CPresetView view;
    view.resize(484, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    int selected = 0;
    QObject::connect(&view, &CPresetView::selectPresetItem, [&] { ++selected; });
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(data->GetPresetViewSelSender(), 1);
    // The grab shows the selected item's yellow frame.
    view.RefreshWindow();
    const QImage img = view.viewport()->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(340, 30)), QColor(255, 255, 0));
    // The other frame is the thin grey one, smoothed across two rows.
    const QColor grey(img.pixel(100, 30));
    EXPECT_TRUE(grey.red() == grey.green() && grey.green() == grey.blue() && grey.red() > 60)
        << grey.name().toStdString();
    EXPECT_EQ(QColor(img.pixel(100, 80)), QColor(45, 45, 45));  // the canvas
    host.refreshes.clear();
    Select(EnAllProcessorNode);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    EXPECT_EQ(GetProjectData()->GetCurSenderIndex(), 1);
    EXPECT_EQ(GetRuntimeData()->GetFeedstageSubDlg(), enSingleSenderView);
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorNode);
    ASSERT_FALSE(host.refreshes.isEmpty());
    EXPECT_EQ(host.refreshes.last().mask, 0xFFFFFFFFu);
}

// A processor's preview shows the layers of the chosen scene: entries with a
// size become layers, the others are left out; a sender keeping more than 16
// scenes takes the chosen index as a list position.
TEST_F(PresetViewTest, ProcessorPreviewsShowTheChosenScenesLayers) {
    struct CSceneLogic : CFakeFeedstageLogic {
        QList<QPair<int, int>> asked;  // sender, scene
        bool GetPresetSceneLayer(int s, int scene, SSenderOutVideoInfo* table) override {
            asked << qMakePair(s, scene);
            EXPECT_EQ(table[63].layerIndex, 0xFF);  // handed over as empty entries
            table[0].layerIndex = 4;
            table[0].inputNumber = 17;
            table[0].slotNumber = 3;
            table[0].boardIndex = 2;
            table[0].sourceIndex = 1;
            table[0].x = 100;
            table[0].y = 50;
            table[0].width = 640;
            table[0].height = 360;
            table[1].layerIndex = 5;
            table[1].width = 640;  // no height: not a layer
            table[2].layerIndex = 6;
            table[2].height = 100;  // no width: not a layer
            return true;
        }
        int GetPresetSceneNumber(int, int i) override { return 40 + i; }
    } scenes;
    struct CManyScenes : CFakeSenderLogic {
        bool IsSupportMoreThan16Scenes(int s) override { return s == 1; }
    } many;
    many.v = true;
    feedstage::g_pFeedstageLogic = &scenes;
    feedstage::g_pSenderLogic = &many;
    data->SetPresetViewSelSceneIndex(2);
    CPresetView view;
    QList<QList<SLocalLayerInfo>> layers;
    view.GetLayerInfos(layers);
    ASSERT_EQ(layers.size(), 5);
    EXPECT_EQ(scenes.asked.mid(0, 2), (QList<QPair<int, int>>{{0, 2}, {1, 42}}));
    ASSERT_EQ(layers[0].size(), 1);
    const SLocalLayerInfo& l = layers[0][0];
    EXPECT_EQ(l.layerIndex, 4);
    EXPECT_EQ(l.sourceType, 17);
    EXPECT_EQ(l.slotNum, 3);
    EXPECT_EQ(l.boardIndex, 2);
    EXPECT_EQ(l.sourceIndex, 1);
    EXPECT_EQ(QRect(l.x, l.y, l.width, l.height), QRect(100, 50, 640, 360));
    feedstage::g_pFeedstageLogic = &logic;
    feedstage::g_pSenderLogic = &sender;
}

// A Yallorin in bypass with a single layer previews that layer's size; with
// two layers, out of bypass or on another model the project's canvas.
TEST_F(PresetViewTest, BypassedYallorinWithOneLayerPreviewsTheLayer) {
    Canvas(0, QSize(3840, 2160));
    SHwSenderLayer one;
    one.width = 1280;
    one.height = 720;
    logic.layers[0] = {one};
    sender.bypass = true;
    sender.typeCode[0] = 0x20017;
    EXPECT_EQ(PresetCanvasSize(0), QSize(1280, 720));
    logic.layers[0] = {one, one};
    EXPECT_EQ(PresetCanvasSize(0), QSize(3840, 2160));
    logic.layers[0] = {one};
    sender.bypass = false;
    EXPECT_EQ(PresetCanvasSize(0), QSize(3840, 2160));
    sender.bypass = true;
    sender.typeCode[0] = 0x2001C;
    EXPECT_EQ(PresetCanvasSize(0), QSize(3840, 2160));
}

// Each preview has its name bar below it; the previews lie above the bars;
// a layer is filled in its colour; a long name is shortened and kept as the
// tool tip.
TEST_F(PresetViewTest, NameBarsLayersAndLongNames) {
    data->SetSelSenderIndex({0, 1});
    Layer(0, 0, QRect(0, 0, 960, 540));
    CPresetView view;
    view.resize(484, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QList<CCustomPresetSenderNameItem*> names;
    for (QGraphicsItem* i : view.scene()->items(Qt::AscendingOrder))
        if (auto* n = dynamic_cast<CCustomPresetSenderNameItem*>(i)) names << n;
    ASSERT_EQ(names.size(), 2);
    QList<QRect> rects;
    for (auto* n : names) {
        rects << n->rect().toRect();
        EXPECT_EQ(n->zValue(), 100);
    }
    std::sort(rects.begin(), rects.end(), [](QRect a, QRect b) { return a.x() < b.x(); });
    EXPECT_EQ(rects, (QList<QRect>{QRect(24, 186, 206, 30), QRect(254, 186, 206, 30)}));
    for (CCustomPresetItem* item : Items(view)) EXPECT_EQ(item->zValue(), 300);
    // 960 x 540 of 1920 x 1080 is 103 x 57 at the item's top-left.
    const QImage img = view.viewport()->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(24 + 50, 30 + 28)), QColor(132, 132, 255));
    EXPECT_EQ(QColor(img.pixel(24 + 150, 30 + 28)), QColor(45, 45, 45));
    const QString longName(60, QChar('W'));
    names[0]->SetDrawText(longName);
    view.viewport()->grab();
    EXPECT_EQ(names[0]->toolTip(), longName);
}

// A scroll of the view moves the rulers (0x8000) once per change.
TEST_F(PresetViewTest, ScrollingRefreshesTheRulers) {
    data->SetSelSenderIndex({0, 1, 2, 3, 4});
    CPresetView view;
    view.resize(484, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    host.refreshes.clear();
    view.verticalScrollBar()->setValue(40);
    ASSERT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes[0].mask, 0x8000u);
}

}  // namespace
