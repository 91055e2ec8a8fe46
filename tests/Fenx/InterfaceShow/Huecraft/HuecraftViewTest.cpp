// Zoom and scroll of the cabinet view, the rulers' ticks, the tool bar and
// the module data's modes and zoom fitting.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "ConfigData.h"
#include "NullFeedstageLogic.h"
#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "DesignBackground.h"
#include "HuecraftFixture.h"
#include "HuecraftScaleDlg.h"
#include "HuecraftView.h"
#include "HuecraftViewDlg.h"
#include "ToolBarHuecraft.h"

namespace huecrafttest {
namespace {

class HuecraftViewTest : public CHuecraftFixture {
protected:
    void SetUp() override {
        CHuecraftFixture::SetUp();
        ASSERT_NE(MakePage(), nullptr);
        viewDlg = page->GetViewDlg();
        view = viewDlg->GetView();
    }
    void Show() {
        parent->resize(1200, 700);
        parent->show();
        page->setGeometry(0, 0, 1200, 700);
        page->show();
        QApplication::processEvents();
    }
    void Wheel(int delta, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        const QPointF at(50, 50);
        QWheelEvent e(at, view->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &e);
    }
    float Scale() const { return float(view->transform().m11()); }
    CDesignBackground* Bg() { return Runtime().GetDesignBackground(); }

    CHuecraftViewDlg* viewDlg = nullptr;
    CHuecraftView* view = nullptr;
};

// A fresh cabinet view: its own 32768 x 16384 scene on a dark ground, no
// drag mode and no drops, the scroll bars at 0 with their wheel hints.
TEST(HuecraftViewFresh, StartState) {
    CHuecraftView view(nullptr);
    QGraphicsScene* scene = view.GetScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(view.scene(), scene);
    EXPECT_EQ(scene->parent(), &view);
    EXPECT_EQ(scene->sceneRect(), QRectF(0, 0, 32768, 16384));
    EXPECT_EQ(scene->backgroundBrush().color(), QColor(17, 17, 17));
    EXPECT_EQ(view.dragMode(), QGraphicsView::NoDrag);
    EXPECT_FALSE(view.acceptDrops());
    EXPECT_TRUE(view.isInteractive());
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(view.verticalScrollBar()->toolTip(), QString("滑动（鼠标滚轮）"));
    EXPECT_EQ(view.horizontalScrollBar()->toolTip(), QString("滑动（shift+鼠标滚轮）"));
    EXPECT_EQ(view.styleSheet(), QString("QGraphicsView{background:transparent; border:0px;}"));
    EXPECT_EQ(view.viewport()->styleSheet(), QString("background:transparent; border:0px;"));
}

TEST_F(HuecraftViewTest, ControlWheelZoomsBySixFifthsWithinItsBounds) {
    Wheel(120);
    Wheel(120);
    EXPECT_NEAR(Scale(), 1.44f, 1e-5f);
    EXPECT_NEAR(Bg()->GetViewScaling(nullptr), 1.44f, 1e-5f);
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x9000, 0x9000}));
    page->GetToolBar()->RefreshWindow();
    EXPECT_EQ(page->GetToolBar()->GetZoomCombo()->text(), "144%");

    const struct {
        float from;
        int delta;
        float to;
    } rows[] = {
        {9.0f, 120, 9.0f},  {8.0f, 120, 9.6f}, {0.11f, -120, 0.11f / 1.2f},
        {0.1f, -120, 0.1f}, {1.0f, 0, 1.0f},  // a zero step does nothing
    };
    for (const auto& row : rows) {
        viewDlg->SetScale(row.from);
        host.refreshes.clear();
        Wheel(row.delta);
        EXPECT_NEAR(Scale(), row.to, 1e-4f) << row.from << " " << row.delta;
        EXPECT_EQ(host.refreshes.isEmpty(), row.from == row.to) << row.from;
    }

    // In hand mode the wheel does not zoom; Shift scrolls sideways.
    viewDlg->SetScale(1.0f);
    Runtime().SetSpecialOpType(eSot_ViewMove);
    Wheel(120);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// Repeated zero-step events once drove the scale toward nothing, and the
// rulers' unit search with it; the scale and the rulers stay put now.
// The corner between two visible scroll bars is a label; the scroll bars
// coming and going never pile up hidden labels.
TEST_F(HuecraftViewTest, CornerLabelComesAndGoesWithTheScrollBars) {
    Show();
    const auto corners = [this] {
        int n = 0;
        for (QLabel* l : view->findChildren<QLabel*>())
            n += l->styleSheet() == "QLabel{background:#282828;}" ? 1 : 0;
        return n;
    };
    for (int round = 0; round < 3; ++round) {
        view->setTransform(QTransform::fromScale(1, 1));
        QApplication::processEvents();
        view->viewport()->repaint();
        ASSERT_TRUE(view->horizontalScrollBar()->isVisible());
        ASSERT_TRUE(view->verticalScrollBar()->isVisible());
        ASSERT_NE(view->cornerWidget(), nullptr);
        view->setTransform(QTransform::fromScale(0.02, 0.02));
        QApplication::processEvents();
        view->viewport()->repaint();
        ASSERT_FALSE(view->horizontalScrollBar()->isVisible());
        EXPECT_EQ(view->cornerWidget(), nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_LE(corners(), 1);
}

TEST_F(HuecraftViewTest, ZeroStepsNeverShrinkTheView) {
    viewDlg->SetScale(0.1f);
    for (int i = 0; i < 100; ++i) Wheel(0);
    EXPECT_NEAR(Scale(), 0.1f, 1e-6f);
    EXPECT_EQ(CHuecraftScaleDlg::TickUnit(Scale()), 100);
}

TEST_F(HuecraftViewTest, TickUnitIsTheFirstStepSixPixelsWide) {
    const struct {
        float scale;
        int unit;
    } rows[] = {{6.0f, 1},  {5.99f, 2},  {3.0f, 2},    {2.9f, 5},        {1.0f, 10},
                {0.5f, 20}, {0.25f, 50}, {0.02f, 500}, {0.0f, 500000000}};
    for (const auto& row : rows)
        EXPECT_EQ(CHuecraftScaleDlg::TickUnit(row.scale), row.unit) << row.scale;
}

TEST_F(HuecraftViewTest, RulerTicksAtHalfScale) {
    Show();
    viewDlg->SetScale(0.5f);
    Bg()->SetViewStartPt(QPoint(0, 0), false, QSize(1920, 1080));
    viewDlg->RefreshScaleDlg();
    const QImage hor = viewDlg->GetScaleHor()->GetPixmap()->toImage();
    ASSERT_GE(hor.width(), 200);
    ASSERT_EQ(hor.height(), 14);
    const QColor tick(149, 149, 149), back(40, 40, 40);
    // Unit 20: ticks 10 pixels apart; short ones from row 10, every fifth
    // from row 9, every tenth across the strip; the base line on row 13.
    EXPECT_EQ(hor.pixelColor(10, 11), tick);
    EXPECT_EQ(hor.pixelColor(10, 9), back);
    EXPECT_EQ(hor.pixelColor(50, 9), tick);
    EXPECT_EQ(hor.pixelColor(50, 8), back);
    EXPECT_EQ(hor.pixelColor(50, 5), back);
    EXPECT_EQ(hor.pixelColor(100, 1), tick);
    EXPECT_EQ(hor.pixelColor(15, 11), back);
    EXPECT_EQ(hor.pixelColor(15, 13), tick);

    // Scrolled by 100 pixels the long tick of 200 sits at the start.
    Bg()->SetViewStartPt(QPoint(100, 0), false, QSize(1920, 1080));
    viewDlg->RefreshScaleDlg();
    const QImage moved = viewDlg->GetScaleHor()->GetPixmap()->toImage();
    EXPECT_EQ(moved.pixelColor(0, 1), tick);
    EXPECT_EQ(moved.pixelColor(50, 1), back);  // 300: a fifth tick
    EXPECT_EQ(moved.pixelColor(50, 9), tick);
    EXPECT_EQ(moved.pixelColor(100, 1), tick);  // 400
    EXPECT_EQ(moved.pixelColor(10, 9), back);
    // The last ticks count the start point in: 3280 x 20 x 0.5 - 100 =
    // 32700 is still drawn, a long one.
    EXPECT_EQ(moved.pixelColor(32700, 1), tick);
}

// The vertical ruler at scale 0.5: ticks run from the inner third or
// quarter to the view's edge, the base line on column 13. A label starts 4
// pixels after its tick, and the label of a tick scrolled out of the strip
// is not drawn either.
TEST_F(HuecraftViewTest, RulerEdgesAndLabels) {
    Show();
    viewDlg->SetScale(0.5f);
    EXPECT_FLOAT_EQ(Bg()->GetViewScaling(nullptr), 0.5f);
    Bg()->SetViewStartPt(QPoint(0, 0), false, QSize(1920, 1080));
    viewDlg->RefreshScaleDlg();
    const QColor tick(149, 149, 149), back(40, 40, 40);
    const QImage ver = viewDlg->GetScaleVer()->GetPixmap()->toImage();
    ASSERT_EQ(ver.width(), 14);
    EXPECT_EQ(ver.pixelColor(11, 10), tick);
    EXPECT_EQ(ver.pixelColor(9, 10), back);
    EXPECT_EQ(ver.pixelColor(13, 15), tick);
    EXPECT_EQ(ver.pixelColor(12, 15), back);

    const QImage hor = viewDlg->GetScaleHor()->GetPixmap()->toImage();
    auto drawn = [&](const QImage& img, int x0, int x1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = 0; y < 9; ++y)
                if (img.pixelColor(x, y) != back) return true;
        return false;
    };
    EXPECT_FALSE(drawn(hor, 101, 103));  // between tick 200 and its label
    EXPECT_TRUE(drawn(hor, 104, 110));   // "200"

    // Scrolled by 110: tick 200 lies at -10, its label would reach into the
    // strip; tick 220 at 0 is a short one.
    Bg()->SetViewStartPt(QPoint(110, 0), false, QSize(1920, 1080));
    viewDlg->RefreshScaleDlg();
    const QImage moved = viewDlg->GetScaleHor()->GetPixmap()->toImage();
    EXPECT_FALSE(drawn(moved, 0, 9));
    // Scrolled by 103: tick 200 lies at -3, and its label, which would
    // start at 1, is not drawn.
    Bg()->SetViewStartPt(QPoint(103, 0), false, QSize(1920, 1080));
    viewDlg->RefreshScaleDlg();
    EXPECT_FALSE(drawn(viewDlg->GetScaleHor()->GetPixmap()->toImage(), 0, 6));

    // The label of tick 1000 (at 500) reads "1000": its ink ends where the
    // four digits of a 10-pixel font end.
    Bg()->SetViewStartPt(QPoint(0, 0), false, QSize(1920, 1080));
    viewDlg->RefreshScaleDlg();
    const QImage at0 = viewDlg->GetScaleHor()->GetPixmap()->toImage();
    QFont font;
    font.setPixelSize(10);
    const int advance = QFontMetrics(font).horizontalAdvance("1000");
    int last = -1;
    for (int x = 504; x < 540; ++x)
        for (int y = 0; y < 9; ++y)
            if (at0.pixelColor(x, y) != back) last = x;
    EXPECT_NEAR(last, 504 + advance, 3);
}

TEST_F(HuecraftViewTest, ZoomMenuSetsTheScaleKeepingTheTopLeft) {
    QMenu* menu = page->GetToolBar()->GetZoomMenu();
    QAction* quarter = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == "25%") quarter = a;
    }
    ASSERT_NE(quarter, nullptr);
    quarter->trigger();
    EXPECT_FLOAT_EQ(Scale(), 0.25f);
    EXPECT_EQ(page->GetToolBar()->GetZoomCombo()->text(), "25%");
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x8000}));
    EXPECT_FALSE(Bg()->GetLockLeftTopScaling());  // taken by the zoom
}

// The bar's controls as built: two checkable 30 by 30 mode buttons with
// their tips, the zoom selector of nine steps and a hidden model label.
TEST_F(HuecraftViewTest, ToolBarControlsAsBuilt) {
    CToolBarHuecraft bar(nullptr);
    const char* tips[2] = {"正常", "视图移动"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(bar.GetButton(i)->isCheckable()) << i;
        EXPECT_EQ(bar.GetButton(i)->size(), QSize(30, 30)) << i;
        EXPECT_EQ(bar.GetButton(i)->toolTip(), tips[i]) << i;
    }
    EXPECT_EQ(bar.GetZoomCombo()->size(), QSize(80, 26));
    EXPECT_EQ(bar.GetZoomCombo()->toolTip(), "缩放（Command+鼠标滚轮）");
    QStringList zooms;
    for (QAction* a : bar.GetZoomMenu()->actions()) zooms << a->text();
    EXPECT_EQ(zooms,
              QStringList({"25%", "50%", "75%", "100%", "150%", "250%", "500%", "750%", "1000%"}));
    EXPECT_TRUE(bar.GetSenderLabel()->isHidden());
    // A pick shows its text and keeps the tip.
    bar.GetZoomMenu()->actions()[1]->trigger();
    EXPECT_EQ(bar.GetZoomCombo()->text(), "50%");
    EXPECT_EQ(bar.GetZoomCombo()->toolTip(), "缩放（Command+鼠标滚轮）");
}

// A read-only page keeps showing the mode on two disabled buttons.
TEST_F(HuecraftViewTest, ReadOnlyPageDisablesBothModeButtons) {
    CToolBarHuecraft* bar = page->GetToolBar();
    Runtime().SetSpecialOpType(eSot_ViewMove);
    for (bool locked : {true, false}) {
        GetConfigData()->SetInterfaceReadOnly(enColorBrightDlg, locked);
        bar->RefreshWindow();
        EXPECT_EQ(bar->GetButton(0)->isEnabled(), !locked) << locked;
        EXPECT_EQ(bar->GetButton(1)->isEnabled(), !locked) << locked;
        EXPECT_TRUE(bar->GetButton(1)->isChecked()) << locked;
        EXPECT_FALSE(bar->GetButton(0)->isChecked()) << locked;
    }
}

TEST_F(HuecraftViewTest, ModesAndModelLabel) {
    CToolBarHuecraft* bar = page->GetToolBar();
    bar->GetButton(1)->click();
    EXPECT_EQ(Runtime().GetSpecialOpType(), eSot_ViewMove);
    bar->GetButton(0)->click();
    EXPECT_EQ(Runtime().GetSpecialOpType(), eSot_Normal);
    ASSERT_EQ(host.refreshes.size(), 2);
    EXPECT_EQ(host.refreshes[0].mask, 0x1000u);
    EXPECT_FALSE(host.refreshes[0].relayed);
    EXPECT_TRUE(host.refreshes[1].relayed);
    host.refreshes.clear();
    EXPECT_TRUE(CModuleDataHuecraft::m_instance->ToolBarOperation(EToolBarOpreationType(5)));
    EXPECT_TRUE(host.refreshes.isEmpty());

    Runtime().SetSpecialOpType(eSot_ViewMove);
    bar->RefreshWindow();
    EXPECT_TRUE(bar->GetButton(1)->isChecked());
    EXPECT_FALSE(bar->GetButton(0)->isChecked());
    // Another page's operation (the layout page's cabinet dragging) is
    // neither mode: both buttons show unchecked.
    Runtime().SetSpecialOpType(eSot_DragAddCabinet);
    bar->RefreshWindow();
    EXPECT_FALSE(bar->GetButton(1)->isChecked());
    EXPECT_FALSE(bar->GetButton(0)->isChecked());

    const struct {
        QString name;
        bool demo;
        QString label;
        bool shown;
    } rows[] = {{"Z8", false, "Z8", true},
                {"", false, "", false},
                {"Z8", true, "Z8 (演示)", true},
                {"", true, " (演示)", true}};
    for (const auto& row : rows) {
        sender.typeName = row.name;
        Project().SetDemoModeEnable(row.demo);
        bar->RefreshWindow();
        EXPECT_EQ(bar->GetSenderLabel()->FullText(), row.label);
        EXPECT_EQ(bar->GetSenderLabel()->isVisibleTo(bar), row.shown) << row.label.toStdString();
    }
}

TEST_F(HuecraftViewTest, ModuleDataWithoutTreeOrSender) {
    CModuleDataHuecraft lone;
    QList<int> list = {1, 2};
    EXPECT_FALSE(lone.GetSelSenderArray(list));
    EXPECT_TRUE(list.isEmpty());

    // No current sender: the zoom fitting changes nothing.
    viewDlg->SetScale(0.75f);
    host.refreshes.clear();
    CModuleDataHuecraft::m_instance->AutoSetScale();
    EXPECT_FLOAT_EQ(Scale(), 0.75f);
    EXPECT_TRUE(host.refreshes.isEmpty());
}

TEST_F(HuecraftViewTest, ZoomFittingTakesTheCabinetsWhenTheyPassTheCanvas) {
    CSender* s = AddSender();
    Project().SetCurrentSender(0);
    AddTile(s, 0, QRect(3000, 0, 840, 100), 0);
    Bg()->SetClientRect(9, QRect(0, 0, 1000, 600));
    CModuleDataHuecraft::m_instance->AutoSetScale();
    const float z = Bg()->GetViewScaling(nullptr);
    // 3840 pixels wide: at most a quarter fits 1000 with its margins.
    EXPECT_LE(z, 0.25f);
    EXPECT_GE(z, 0.2f);
    EXPECT_NEAR(Scale(), z, 1e-6f);
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x9000}));
}

// A processor passing its one layer straight through fits that layer: a
// 4000-pixel layer on a 1000-pixel canvas.
TEST_F(HuecraftViewTest, ZoomFittingTakesTheOneLayerOfABypassingProcessor) {
    struct CLayers : CNullFeedstageLogic {
        int GetLayerCount(int) override { return 1; }
        bool GetLayerInfo(int, int, SHwSenderLayer& out) override {
            out.width = 4000;
            out.height = 100;
            return true;
        }
    } layers;
    huecraft::g_pFeedstageLogic = &layers;
    CSender* s = AddSender();
    s->SetCanvasSize(QSize(1000, 100));
    Project().SetCurrentSender(0);
    Bg()->SetClientRect(9, QRect(0, 0, 1000, 600));
    CModuleDataHuecraft::m_instance->AutoSetScale();
    const float canvasOnly = Bg()->GetViewScaling(nullptr);
    sender.At(0).type = 0x20017;
    sender.At(0).bypass = true;
    CModuleDataHuecraft::m_instance->AutoSetScale();
    const float layer = Bg()->GetViewScaling(nullptr);
    huecraft::g_pFeedstageLogic = nullptr;
    EXPECT_GE(canvasOnly, 0.8f);
    EXPECT_LE(layer, 0.25f);
    EXPECT_GE(layer, 0.2f);
}

// The fitted zoom is the largest f in hundredths with 1000 - 20 > f * width
// and 600 - 20 > f * height: the layer (4000 wide, f 0.24) replaces the 1200
// canvas (f 0.81) only for model 0x20017 in bypass with exactly one layer
// read; cabinets below the canvas (bottom 2380, f 0.24) widen it downwards.
TEST_F(HuecraftViewTest, ZoomFittingRowsOfTheLayerRuleAndTheCabinetHeight) {
    struct CLayers : CNullFeedstageLogic {
        int count = 1;
        bool ok = true;
        int GetLayerCount(int) override { return count; }
        bool GetLayerInfo(int, int, SHwSenderLayer& out) override {
            out.width = 4000;
            out.height = 100;
            return ok;
        }
    } layers;
    huecraft::g_pFeedstageLogic = &layers;
    CSender* s = AddSender();
    s->SetCanvasSize(QSize(1200, 100));
    Project().SetCurrentSender(0);
    Bg()->SetClientRect(9, QRect(0, 0, 1000, 600));
    const struct {
        uint32_t type;
        bool bypass;
        int count;
        bool ok;
        float zoom;
    } rows[] = {
        {0x20017, true, 1, true, 0.24f}, {0x20017, false, 1, true, 0.81f},
        {0x20017, true, 2, true, 0.81f}, {0x20017, true, 0, true, 0.81f},
        {0x20016, true, 1, true, 0.81f}, {0x20017, true, 1, false, 0.81f},
    };
    for (const auto& row : rows) {
        sender.At(0).type = row.type;
        sender.At(0).bypass = row.bypass;
        layers.count = row.count;
        layers.ok = row.ok;
        CModuleDataHuecraft::m_instance->AutoSetScale();
        EXPECT_FLOAT_EQ(Bg()->GetViewScaling(nullptr), row.zoom)
            << std::hex << row.type << " " << row.bypass << " " << row.count << " " << row.ok;
    }
    huecraft::g_pFeedstageLogic = nullptr;

    sender.At(0).type = 0;
    s->SetCanvasSize(QSize(100, 100));
    AddTile(s, 0, QRect(0, 2000, 100, 380), 0);
    CModuleDataHuecraft::m_instance->AutoSetScale();
    EXPECT_FLOAT_EQ(Bg()->GetViewScaling(nullptr), 0.24f);
}

// The container: horizontal ruler above the view, vertical ruler at its
// left, nothing in the corner, no margins or gaps, on a (40, 40, 40) ground.
TEST_F(HuecraftViewTest, TheContainerLaysOutTheRulersBesideTheView) {
    auto* grid = qobject_cast<QGridLayout*>(viewDlg->layout());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->itemAtPosition(0, 1), nullptr);
    EXPECT_EQ(grid->itemAtPosition(0, 1)->widget(), viewDlg->GetScaleHor());
    ASSERT_NE(grid->itemAtPosition(1, 0), nullptr);
    EXPECT_EQ(grid->itemAtPosition(1, 0)->widget(), viewDlg->GetScaleVer());
    ASSERT_NE(grid->itemAtPosition(1, 1), nullptr);
    EXPECT_EQ(grid->itemAtPosition(1, 1)->widget(), view);
    EXPECT_EQ(grid->itemAtPosition(0, 0), nullptr);
    EXPECT_EQ(grid->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(grid->spacing(), 0);
    EXPECT_EQ(viewDlg->palette().color(QPalette::Window), QColor(40, 40, 40));
    EXPECT_TRUE(viewDlg->autoFillBackground());
    EXPECT_EQ(viewDlg->GetScaleVer()->minimumWidth(), 14);
    EXPECT_EQ(viewDlg->GetScaleVer()->maximumWidth(), 14);
    EXPECT_EQ(viewDlg->GetScaleHor()->minimumHeight(), 14);
    EXPECT_EQ(viewDlg->GetScaleHor()->maximumHeight(), 14);
}

// A fresh ruler takes the scale from the design background but starts at
// (0, 0) whatever start point the background holds; it keeps a picture
// large enough when resized again.
TEST_F(HuecraftViewTest, AFreshRulerTakesTheStoredScaleAndStartsAtTheOrigin) {
    ASSERT_TRUE(Bg()->SetViewScaling(3.0f, QPoint(-1, -1)));
    ASSERT_FLOAT_EQ(Bg()->GetViewScaling(nullptr), 3.0f);
    Bg()->SetViewStartPt(QPoint(100, 0), false, QSize(1920, 1080));
    CHuecraftScaleDlg ruler(nullptr);
    EXPECT_EQ(ruler.styleSheet(), QString("background-color:rgb(17,17,17); color:white"));
    ruler.resize(600, 14);
    ruler.show();
    QApplication::processEvents();
    ASSERT_EQ(ruler.GetPixmap()->size(), QSize(32768, 14));
    ruler.DrawScale(false);
    const QColor tick(149, 149, 149), back(40, 40, 40);
    // Scale 3: unit 2, ticks 6 pixels apart from 0.
    QImage img = ruler.GetPixmap()->toImage();
    EXPECT_EQ(img.pixelColor(0, 1), tick);
    EXPECT_EQ(img.pixelColor(6, 11), tick);
    EXPECT_EQ(img.pixelColor(10, 11), back);
    ruler.resize(300, 14);
    img = ruler.GetPixmap()->toImage();
    EXPECT_EQ(img.pixelColor(6, 11), tick);
}

// The base lines run the whole usable length: 16384 - 14 on the vertical
// ruler, 32768 - 14 on the horizontal one (here between two ticks).
TEST_F(HuecraftViewTest, RulerBaseLinesRunTheWholeLength) {
    Show();
    viewDlg->SetScale(0.5f);
    Bg()->SetViewStartPt(QPoint(0, 0), false, QSize(1920, 1080));
    viewDlg->RefreshScaleDlg();
    const QColor tick(149, 149, 149), back(40, 40, 40);
    const QImage ver = viewDlg->GetScaleVer()->GetPixmap()->toImage();
    ASSERT_EQ(ver.height(), 16384);
    EXPECT_EQ(ver.pixelColor(13, 16365), tick);
    EXPECT_EQ(ver.pixelColor(12, 16365), back);
    const QImage hor = viewDlg->GetScaleHor()->GetPixmap()->toImage();
    ASSERT_EQ(hor.width(), 32768);
    EXPECT_EQ(hor.pixelColor(32745, 13), tick);
    EXPECT_EQ(hor.pixelColor(32745, 12), back);
}

// The vertical ruler's labels are turned by 90 degrees: "200" runs down
// the strip from 4 pixels below its tick at 100, nothing stands above it.
TEST_F(HuecraftViewTest, VerticalRulerLabelsRunDownTheStrip) {
    Show();
    viewDlg->SetScale(0.5f);
    Bg()->SetViewStartPt(QPoint(0, 0), false, QSize(1920, 1080));
    viewDlg->RefreshScaleDlg();
    const QColor back(40, 40, 40);
    const QImage ver = viewDlg->GetScaleVer()->GetPixmap()->toImage();
    const auto drawn = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (ver.pixelColor(x, y) != back) return true;
        return false;
    };
    EXPECT_FALSE(drawn(0, 9, 92, 99));
    EXPECT_TRUE(drawn(0, 9, 105, 109));
    EXPECT_TRUE(drawn(0, 9, 111, 119));
}

// The zoom of the tool bar keeps the top-left corner and leaves the anchor
// under the mouse; the zoom fitting keeps whatever anchor the view had.
TEST_F(HuecraftViewTest, SetScaleRestoresTheAnchorOnlyAfterKeepingTheTopLeft) {
    view->setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    viewDlg->SetScale(1.5f);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    EXPECT_EQ(view->transformationAnchor(), QGraphicsView::AnchorViewCenter);
    // Without an anchor the scaling leaves the scroll position, and so the
    // start point the rulers count from, where it was.
    Show();
    view->horizontalScrollBar()->setValue(1000);
    view->verticalScrollBar()->setValue(500);
    Bg()->SetLockLeftTopScaling(true);
    viewDlg->SetScale(2.0f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 1000);
    EXPECT_EQ(view->verticalScrollBar()->value(), 500);
    EXPECT_FLOAT_EQ(Bg()->GetViewScaling(nullptr), 2.0f);
    EXPECT_EQ(view->transformationAnchor(), QGraphicsView::AnchorUnderMouse);
    EXPECT_FALSE(Bg()->GetLockLeftTopScaling());
}

}  // namespace
}  // namespace huecrafttest
