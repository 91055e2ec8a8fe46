// The edit view by receiving card with its card and module items, and the
// side panel's by-receiver preview.
#include <QLabel>
#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>

#include "ByReceiverEditPreviewDlg.h"
#include "ByReveiverEditViewDlg.h"
#include "CoefFileFakes.h"
#include "DesignBackground.h"
#include "InterfaceOperation.h"
#include "InterfaceTexts.h"
#include "ModuleItem.h"
#include "ReceiverItem.h"
#include "RuntimeData.h"
#include "../Quillmere/TextRecorder.h"

namespace calitest {
namespace {

using calibration::enImportDefault;

class ByReceiverView : public CCoefFileFixture {
protected:
    void SetUp() override {
        CCoefFileFixture::SetUp();
        calibration::g_pInterfaceOperation = &operation;
    }
    void TearDown() override {
        view.reset();
        calibration::g_pInterfaceOperation = nullptr;
        Project().SetDemoModeEnable(false);
        CCoefFileFixture::TearDown();
    }
    // Three one-card cabinets on port 0 of the current sender.
    void ThreeCards() {
        s = NewSender(1);
        Project().SetCurrentSender(0);
        a = Card(s, 0, 0, 0, 128, 64, 0);
        b = Card(s, 0, 128, 0, 128, 64, 1);
        c = Card(s, 0, 256, 0, 128, 64, 2);
    }
    CByReveiverEditViewDlg* View() {
        if (!view) {
            view = std::make_unique<CByReveiverEditViewDlg>();
            view->resize(600, 400);
        }
        view->UpateReceiverItems();
        return view.get();
    }
    QList<CModuleItem*> Modules() {
        QList<CModuleItem*> list;
        for (QGraphicsItem* i : view->scene()->items(Qt::AscendingOrder))
            if (i->data(256).toInt() == 1) list << static_cast<CModuleItem*>(i);
        return list;
    }
    QList<CReceiverItem*> Cards() {
        QList<CReceiverItem*> list;
        for (QGraphicsItem* i : view->scene()->items(Qt::AscendingOrder))
            if (i->data(256).toInt() == 0) list << static_cast<CReceiverItem*>(i);
        return list;
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), button, buttons, mods);
        QCoreApplication::sendEvent(view->viewport(), &e);
    }

    CInterfaceOperation operation;
    std::unique_ptr<CByReveiverEditViewDlg> view;
    CSender* s = nullptr;
    CTile* a = nullptr;
    CTile* b = nullptr;
    CTile* c = nullptr;
};

TEST_F(ByReceiverView, CardsAreColouredByStatusAndLabelledByPortAndCard) {
    ThreeCards();
    files.status[CaliCardKey(0, 0, 0)] = enCDS_Valid;
    files.status[CaliCardKey(0, 0, 1)] = enCDS_Invalid;
    View();
    const QList<CReceiverItem*> cards = Cards();
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards[0]->Label(), "1-1");
    EXPECT_EQ(cards[2]->Label(), "1-3");
    EXPECT_EQ(cards[1]->pos(), QPointF(128, 0));
    QImage img(400, 64, QImage::Format_RGB32);
    QPainter p(&img);
    view->scene()->render(&p, QRectF(0, 0, 400, 64), QRectF(0, 0, 400, 64));
    p.end();
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(200, 255, 200));
    EXPECT_EQ(QColor(img.pixel(133, 5)), QColor(255, 200, 200));
    // Grey at alpha 200 over the canvas background.
    const QColor grey(img.pixel(261, 5));
    EXPECT_NEAR(grey.red(), 17 + (160 - 17) * 200 / 255, 2);
    EXPECT_NEAR(grey.blue(), 17 + (173 - 17) * 200 / 255, 2);
    // The label is drawn in black in the middle of the card.
    int dark = 0;
    for (int x = 44; x < 84; ++x)
        for (int y = 22; y < 42; ++y) dark += QColor(img.pixel(x, y)).lightness() < 60;
    EXPECT_GT(dark, 0);
}

TEST_F(ByReceiverView, ModulesAreNumberedDownEachColumn) {
    s = NewSender(1);
    Project().SetCurrentSender(0);
    Card(s, 0, 0, 0, 128, 64, 0);
    files.moduleMode = true;
    files.moduleSize = QSize(64, 32);
    View();
    const QList<CModuleItem*> modules = Modules();
    ASSERT_EQ(modules.size(), 4);
    const QPointF at[4] = {{0, 0}, {0, 32}, {64, 0}, {64, 32}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(modules[i]->GetModuleInfo().moduleAddr, i);
        EXPECT_EQ(modules[i]->pos(), at[i]) << i;
    }
    EXPECT_FALSE(Cards()[0]->flags() & QGraphicsItem::ItemIsSelectable);
    // Sides that do not divide the card, or a zero side, give no grid.
    for (QSize side : {QSize(64, 48), QSize(0, 32), QSize(64, 0)}) {
        files.moduleSize = side;
        View();
        EXPECT_TRUE(Modules().isEmpty()) << side.width() << "x" << side.height();
        EXPECT_EQ(Cards().size(), 1);
    }
}

// Each port numbers its cards from 0: a module imported into the card
// behind the second port marks that port's card.
TEST_F(ByReceiverView, AModuleImportMarksTheCardOfItsOwnPort) {
    s = NewSender(2);
    Project().SetCurrentSender(0);
    Card(s, 0, 0, 0, 128, 64, 0);
    Card(s, 1, 128, 0, 128, 64, 0);
    files.moduleMode = true;
    files.moduleSize = QSize(64, 32);
    files.selType = 1;
    files.fileSize = QSize(64, 32);
    View();
    CModuleItem* behindPort1 = nullptr;
    for (CModuleItem* m : Modules())
        if (m->pos() == QPointF(128, 0)) behindPort1 = m;
    ASSERT_NE(behindPort1, nullptr);
    behindPort1->setSelected(true);
    openAnswers = QStringList{MakeFile("m.3wCoef")};
    files.modified.clear();
    view->DoImportCoef(enImportDefault);
    EXPECT_EQ(files.modified, QList<unsigned int>{CaliCardKey(0, 1, 0)});
}

TEST_F(ByReceiverView, AShortDragIsAClickAndALongerOneABand) {
    ThreeCards();
    View()->show();
    // 5 x 100 scene units: a click on the card under the release.
    Mouse(QEvent::MouseButtonPress, QPoint(140, 5), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPoint(145, 105), Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(view->IsRubberBand());
    Mouse(QEvent::MouseMove, QPoint(145, 50), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(145, 50), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(b->IsSelected(enCalibrationDlg));
    EXPECT_FALSE(a->IsSelected(enCalibrationDlg));
    EXPECT_EQ(files.rectSel, b->GetBound());
    // 6 x 6 from the first card into the second: a band over both.
    Mouse(QEvent::MouseButtonPress, QPoint(124, 10), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPoint(130, 16), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(view->IsRubberBand());
    Mouse(QEvent::MouseButtonRelease, QPoint(130, 16), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(view->IsRubberBand());
    EXPECT_TRUE(a->IsSelected(enCalibrationDlg));
    EXPECT_TRUE(b->IsSelected(enCalibrationDlg));
    EXPECT_FALSE(c->IsSelected(enCalibrationDlg));
    // The pixel under the mouse goes to the preview.
    EXPECT_EQ(CModuleDataCalibration::m_instance->m_ptMousePos, QPoint(130, 16));
    EXPECT_TRUE(host.Masks().contains(0x20000));
}

TEST_F(ByReceiverView, TheScrollBarCornerIsAFixedSquareInsideTheView) {
    ThreeCards();
    View()->show();
    // Painting with both scroll bars showing sets the corner.
    view->grab();
    QCoreApplication::sendPostedEvents();
    QWidget* corner = view->cornerWidget();
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->minimumSize(), QSize(12, 12));
    EXPECT_EQ(corner->maximumSize(), QSize(12, 12));
    EXPECT_TRUE(corner->isVisible());
    EXPECT_TRUE(view->rect().contains(corner->geometry()));
    EXPECT_TRUE(fenxtest::OutsideParents(view.get()).empty());
    // Still inside after the view is laid out again at another size.
    view->resize(500, 300);
    QCoreApplication::sendPostedEvents();
    view->grab();
    EXPECT_EQ(corner->geometry(), QRect(488, 288, 12, 12));
    EXPECT_TRUE(fenxtest::OutsideParents(view.get()).empty());
    // Gone with a bar, and not left behind hidden: one square after rounds.
    for (int round = 0; round < 3; ++round) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QCoreApplication::processEvents();
        view->grab();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(view->cornerWidget(), nullptr);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QCoreApplication::processEvents();
        view->grab();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(view->cornerWidget(), nullptr);
    }
    int squares = 0;
    for (QLabel* l : view->findChildren<QLabel*>())
        if (l->minimumSize() == QSize(12, 12)) ++squares;
    EXPECT_EQ(squares, 1);
}

TEST_F(ByReceiverView, TheMenuOffersWhatTheSelectionAllows) {
    ThreeCards();
    files.canCopy = true;
    files.canPaste = true;
    a->SetSelected(true, enCalibrationDlg, -1);
    EXPECT_EQ(View()->BuildPopMenu(), QList<int>({0, 1, 2, 3, 6, 8}));
    EXPECT_EQ(view->Action(6)->text(), Tr("CByReveiverEditViewDlg", "按箱体导入"));
    Project().SetDemoModeEnable(true);
    EXPECT_EQ(view->BuildPopMenu(), QList<int>({0, 1, 2, 6, 8}));
    Project().SetDemoModeEnable(false);
    // Two cabinets: no copy, paste, import or export.
    b->SetSelected(true, enCalibrationDlg, -1);
    EXPECT_EQ(view->BuildPopMenu(), QList<int>({2, 3}));
    // Nothing selected: only the clear entry, and only with a card read back.
    a->SetSelected(false, enCalibrationDlg, -1);
    b->SetSelected(false, enCalibrationDlg, -1);
    EXPECT_TRUE(view->BuildPopMenu().isEmpty());
    files.status[CaliCardKey(0, 0, 2)] = enCDS_Valid;
    EXPECT_EQ(view->BuildPopMenu(), QList<int>{7});
    // Modules: three selected with a valid module list offer save and read.
    files.status.clear();
    files.selType = 1;
    files.moduleValid = true;
    View();
    for (CReceiverItem* card : Cards()) card->setSelected(true);
    EXPECT_EQ(view->BuildPopMenu(), QList<int>({4, 5}));
    EXPECT_EQ(view->Action(6)->text(), Tr("CByReveiverEditViewDlg", "按模块导入"));
    // A sender without cabinets opens nothing.
    files.selType = 0;
    NewSender(1);
    Project().SetCurrentSender(1);
    EXPECT_TRUE(view->BuildPopMenu().isEmpty());
}

// A right-button release opens the menu unless the page is locked; in hand
// mode it leaves hand mode instead and refreshes the tool bar.
TEST_F(ByReceiverView, ARightReleaseOpensTheMenuUnlessLockedOrInHandMode) {
    int menus = 0;
    calibration::SetMenuRunner([&](QMenu*, const QPoint&) -> QAction* {
        ++menus;
        return nullptr;
    });
    ThreeCards();
    a->SetSelected(true, enCalibrationDlg, -1);
    View()->show();
    GetRuntimeData()->SetCurInterfaceDlg(enCalibrationDlg);
    Mouse(QEvent::MouseButtonRelease, QPoint(20, 20), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(menus, 1);
    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, true);
    Mouse(QEvent::MouseButtonRelease, QPoint(20, 20), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(menus, 1) << "a locked page gets no menu";
    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, false);
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(view.get(), &enter);
    EXPECT_EQ(view->dragMode(), QGraphicsView::ScrollHandDrag);
    EXPECT_FALSE(view->isInteractive());
    Mouse(QEvent::MouseButtonRelease, QPoint(20, 20), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(menus, 1) << "hand mode opens no menu";
    EXPECT_EQ(GetRuntimeData()->GetSpecialOpType(), eSot_Normal);
    EXPECT_EQ(view->dragMode(), QGraphicsView::NoDrag);
    EXPECT_TRUE(view->isInteractive());
    EXPECT_TRUE(host.Masks().contains(0x1000));
    calibration::SetMenuRunner(nullptr);
}

TEST_F(ByReceiverView, ActionsSaveReadBackAndClearMarks) {
    ThreeCards();
    View();
    QList<int> sent;
    int reads = 0;
    QObject::connect(view.get(), &CByReveiverEditViewDlg::SignalSendCoef,
                     [&](enSelectMode m) { sent << int(m); });
    QObject::connect(view.get(), &CByReveiverEditViewDlg::SignalReadCoef,
                     [&](enSelectMode, bool& ok) {
                         ++reads;
                         ok = true;
                     });
    view->Action(2)->trigger();
    view->Action(4)->trigger();
    EXPECT_EQ(sent, QList<int>({0, 1}));
    const int before = view->RefreshCount();
    view->Action(5)->trigger();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(view->RefreshCount(), before + 1);
    EXPECT_TRUE(files.dataModified);

    files.status[CaliCardKey(0, 0, 0)] = enCDS_Valid;
    files.status[CaliCardKey(0, 0, 1)] = enCDS_Invalid;
    view->Action(7)->trigger();
    EXPECT_EQ(files.status.value(CaliCardKey(0, 0, 0)), enCDS_NULL);
    EXPECT_EQ(files.status.value(CaliCardKey(0, 0, 1)), enCDS_Invalid);
}

class ByReceiverPreview : public CCoefFileFixture {
protected:
    void SetUp() override {
        CCoefFileFixture::SetUp();
        preview = std::make_unique<CByReceiverEditPreviewDlg>(false);
        preview->resize(230, 145);
    }
    void TearDown() override {
        preview.reset();
        CModuleDataCalibration::m_instance->m_ptMousePos = QPoint(0, 0);
        CCoefFileFixture::TearDown();
    }
    QImage Shot() { return preview->grab().toImage(); }
    // Whether a value cell (column c, row r, from 1) holds dark text pixels.
    bool Written(const QImage& img, int c, int r) {
        const QRectF f = preview->Frame();
        const double cw = f.width() / 6;
        const double ch = f.height() / 6;
        for (int x = int(c * cw) + 2; x < int((c + 1) * cw) - 2; ++x)
            for (int y = int(19 + r * ch) + 2; y < int(19 + (r + 1) * ch) - 2; ++y)
                if (QColor(img.pixel(x, y)).lightness() < 40) return true;
        return false;
    }
    std::unique_ptr<CByReceiverEditPreviewDlg> preview;
};

TEST_F(ByReceiverPreview, TheBlockStartsAtTheMouseAndStaysOnTheScreen) {
    CModuleDataCalibration::m_instance->m_ptMousePos = QPoint(1918, 5);
    Shot();
    EXPECT_EQ(preview->Origin(), QPoint(1915, 5));  // labels 1916..1920 and 6..10
    EXPECT_EQ(files.Blocks(), QStringList{"0:1915,5,5x5"});
    CModuleDataCalibration::m_instance->m_ptMousePos = QPoint(-3, -7);
    Shot();
    EXPECT_EQ(preview->Origin(), QPoint(0, 0));
}

TEST_F(ByReceiverPreview, ValuesFillTheCellsTheLogicAnswered) {
    const QImage all = Shot();
    for (int c = 1; c <= 5; ++c) EXPECT_TRUE(Written(all, c, 3)) << c;
    // Three columns left from the logic's start: the two right ones stay empty.
    files.forcedStartX = 1917;
    const QImage three = Shot();
    EXPECT_TRUE(Written(three, 3, 1));
    EXPECT_FALSE(Written(three, 4, 1));
    EXPECT_FALSE(Written(three, 5, 5));
}

TEST_F(ByReceiverPreview, BrightnessModeOffersRGBAndPaintsTheChosenColour) {
    preview->RefreshWindow(0xFFFFFFFF);
    QList<int> visible;
    for (int i = 0; i < 9; ++i)
        if (!preview->Button(i)->isHidden()) visible << i;
    EXPECT_EQ(visible, QList<int>({0, 4, 8}));
    EXPECT_EQ(preview->Button(4)->text(), "G");
    preview->show();
    QTest::mouseClick(preview->Button(4), Qt::LeftButton);
    EXPECT_EQ(files.showColor, 4);
    EXPECT_EQ(preview->Colour(), QColor(86, 173, 104));
    const QImage img = Shot();
    const QRectF f = preview->Frame();
    EXPECT_EQ(QColor(img.pixel(int(f.width() / 6 * 2.5), int(19 + f.height() / 6 * 1.1))),
              QColor(86, 173, 104));
    files.chroma = true;
    preview->RefreshWindow(0xFFFFFFFF);
    EXPECT_FALSE(preview->Button(1)->isHidden());
    EXPECT_EQ(preview->Button(0)->text(), "Rr");
    // "Gr" takes the green of its row and the side panel is asked to refresh.
    host.refreshes.clear();
    QTest::mouseClick(preview->Button(3), Qt::LeftButton);
    EXPECT_EQ(files.showColor, 3);
    EXPECT_EQ(preview->Colour(), QColor(86, 173, 104));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x800});
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// Shift and the wheel scroll by the notch times the scale; Ctrl zooms by
// 1.2, refused at 10 and above inward and at 0.1 and below outward, and a
// delta of 0 zooms out.
TEST_F(ByReceiverView, TheWheelScrollsAndZoomsWithinItsLimits) {
    ThreeCards();
    View()->show();
    auto wheel = [this](int delta, Qt::KeyboardModifiers mods) {
        QWheelEvent e(QPointF(50, 50), view->viewport()->mapToGlobal(QPoint(50, 50)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &e);
    };
    view->resetTransform();
    view->scale(0.5, 0.5);
    QScrollBar* bar = view->horizontalScrollBar();
    bar->setValue(100);
    wheel(-120, Qt::ShiftModifier);
    EXPECT_EQ(bar->value(), 160);

    view->resetTransform();
    view->scale(10.0, 10.0);
    wheel(120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view->transform().m11(), 10.0);
    wheel(0, Qt::ControlModifier);
    EXPECT_NEAR(view->transform().m11(), 10.0 / 1.2, 1e-9);
    EXPECT_EQ(host.Masks().last(), 0x9000u);
    view->resetTransform();
    view->scale(0.1, 0.1);
    wheel(-120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view->transform().m11(), 0.1);
}

// The view's scroll position and zoom live in the design background: a
// scroll stores the start point and refreshes the rulers, a zoom stores the
// scale, RefreshWindow puts both back and a resize stores the client area.
TEST_F(ByReceiverView, ScrollZoomAndSizeAreKeptInTheDesignBackground) {
    ThreeCards();
    View()->show();
    CDesignBackground* bg = GetRuntimeData()->GetDesignBackground();
    host.refreshes.clear();
    view->horizontalScrollBar()->setValue(40);
    view->verticalScrollBar()->setValue(30);
    EXPECT_EQ(bg->GetViewStartPt(nullptr), QPoint(40, 30));
    EXPECT_EQ(host.Masks(), QList<uint32_t>({0x8000, 0x8000}));
    view->resetTransform();
    QWheelEvent e(QPointF(50, 50), view->viewport()->mapToGlobal(QPoint(50, 50)), QPoint(),
                  QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &e);
    EXPECT_FLOAT_EQ(bg->GetViewScaling(nullptr), 1.2f);
    // Somebody else moved and zoomed the view: the stored values come back.
    view->resetTransform();
    view->scale(3.0, 3.0);
    bg->SetViewStartPt(QPoint(12, 7), false, QSize(1920, 1080));
    view->RefreshWindow();
    EXPECT_NEAR(view->transform().m11(), 1.2, 1e-6);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 12);
    EXPECT_EQ(view->verticalScrollBar()->value(), 7);
    view->resize(321, 123);
    QCoreApplication::processEvents();
    EXPECT_EQ(bg->GetClientRect(), QRect(QPoint(0, 0), QPoint(320, 122)));
}

// A band released with Ctrl adds its cards to those already selected.
TEST_F(ByReceiverView, ABandWithCtrlAddsToTheSelection) {
    ThreeCards();
    View()->show();
    Mouse(QEvent::MouseButtonPress, QPoint(300, 5), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(300, 5), Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(c->IsSelected(enCalibrationDlg));
    Mouse(QEvent::MouseButtonPress, QPoint(124, 10), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPoint(130, 16), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(130, 16), Qt::LeftButton, Qt::NoButton,
          Qt::ControlModifier);
    EXPECT_TRUE(a->IsSelected(enCalibrationDlg));
    EXPECT_TRUE(b->IsSelected(enCalibrationDlg));
    EXPECT_TRUE(c->IsSelected(enCalibrationDlg));
}

// A module import with no module selected refreshes nothing; F5 draws a cabinet added since.
TEST_F(ByReceiverView, AnEmptyModuleImportEndsAtOnceAndF5Redraws) {
    ThreeCards();
    files.moduleMode = true;
    files.moduleSize = QSize(64, 32);
    files.selType = 1;
    View();
    host.refreshes.clear();
    view->DoImportCoef(enImportDefault);
    EXPECT_FALSE(host.Masks().contains(0x800));

    files.moduleMode = false;
    Card(s, 0, 384, 0, 128, 64, 3);
    EXPECT_EQ(Cards().size(), 3);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &f5);
    EXPECT_EQ(Cards().size(), 4);
}

// Hiding the view drops what it selected: the module lists in module mode,
// the page's cabinets otherwise, and the logic's rectangle in both.
TEST_F(ByReceiverView, HidingDropsTheSelection) {
    ThreeCards();
    files.moduleMode = true;
    View()->show();
    files.moduleRects = {QRect(0, 0, 64, 32)};
    files.selectedModules = {SModuleRectInfo{0, 0, 1, 0, false}};
    files.rectSel = QRect(0, 0, 64, 32);
    view->hide();
    EXPECT_TRUE(files.moduleRects.isEmpty());
    EXPECT_TRUE(files.selectedModules.isEmpty());
    EXPECT_EQ(files.rectSel, QRect());

    files.moduleMode = false;
    View()->show();
    a->SetSelected(true, enCalibrationDlg, -1);
    files.rectSel = a->GetBound();
    view->hide();
    EXPECT_FALSE(a->IsSelected(enCalibrationDlg));
    EXPECT_EQ(files.rectSel, QRect());
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// A selected module joins the logic's lists once (its rectangle only when
// not there yet) and becomes the selection rectangle; deselecting the last
// one empties the rectangle; while the view draws, neither is sent.
TEST_F(ByReceiverView, ModuleSelectionKeepsTheLogicsListsAndRectangle) {
    s = NewSender(1);
    Project().SetCurrentSender(0);
    Card(s, 0, 0, 0, 128, 64, 0);
    files.moduleMode = true;
    files.moduleSize = QSize(64, 32);
    View();
    const QList<CModuleItem*> modules = Modules();
    ASSERT_EQ(modules.size(), 4);
    // The items' own side-panel refreshes; the scene's selection signal adds
    // the view's partial ones.
    auto itemRefreshes = [this] {
        int n = 0;
        for (const auto& r : host.refreshes) n += r.mask == 0x800 && !r.partial;
        return n;
    };
    const QRect second(64, 0, 64, 32);
    files.moduleRects = {second};
    host.refreshes.clear();
    modules[2]->setSelected(true);  // the module at (64, 0)
    EXPECT_EQ(files.moduleRects, QList<QRect>{second});
    ASSERT_EQ(files.selectedModules.size(), 1);
    EXPECT_EQ(files.selectedModules[0].moduleAddr, 2);
    EXPECT_EQ(files.rectSel, second);
    EXPECT_EQ(itemRefreshes(), 1);

    modules[2]->setSelected(false);
    EXPECT_TRUE(files.selectedModules.isEmpty());
    EXPECT_TRUE(files.moduleRects.isEmpty());
    EXPECT_EQ(files.rectSel, QRect());
    EXPECT_EQ(itemRefreshes(), 2);

    host.refreshes.clear();
    CModuleDataCalibration::m_instance->m_bDrawing = true;
    modules[0]->setSelected(true);
    CModuleDataCalibration::m_instance->m_bDrawing = false;
    EXPECT_EQ(files.selectedModules.size(), 1);
    EXPECT_EQ(files.rectSel, QRect());
    EXPECT_EQ(itemRefreshes(), 0);

    // With another module still selected, a deselection keeps the rectangle.
    modules[1]->setSelected(true);
    const QRect kept = files.rectSel;
    host.refreshes.clear();
    modules[0]->setSelected(false);
    EXPECT_EQ(files.selectedModules.size(), 1);
    EXPECT_EQ(files.rectSel, kept);
    EXPECT_EQ(itemRefreshes(), 0);
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

using CTextLog = quillmeretest::CTextRecorder;

// The header labels number the pixels from 1: at (1918, 5) on a 1920 x 1080
// screen the columns read 1916 to 1920 and the rows 6 to 10; each value
// shows three decimals.
TEST_F(ByReceiverPreview, HeadersNumberThePixelsFromOneAndValuesShowThreeDecimals) {
    CModuleDataCalibration::m_instance->m_ptMousePos = QPoint(1918, 5);
    files.cellValue = 0.5f;
    CTextLog log(230, 145);
    {
        QPainter p(&log);
        preview->Draw(p);
    }
    const QRectF f = preview->Frame();
    const double cw = f.width() / 6;
    const double ch = f.height() / 6;
    QMap<double, QString> columns, rows;
    int values = 0;
    for (const auto& t : log.Texts()) {
        const bool header = t.pos.y() < 19 + ch;
        const bool side = t.pos.x() < cw;
        if (header && !side) columns[t.pos.x()] = t.text;
        if (side && !header) rows[t.pos.y()] = t.text;
        if (!header && !side) {
            EXPECT_EQ(t.text, "0.500");
            ++values;
        }
    }
    EXPECT_EQ(columns.values(), QStringList({"1916", "1917", "1918", "1919", "1920"}));
    EXPECT_EQ(rows.values(), QStringList({"6", "7", "8", "9", "10"}));
    EXPECT_EQ(values, 25);
}

// A card 60 x 20 writes its label at a pixel size of 4; a module 20 high
// carries a 5 x 5 mark, one 26 high a 10 x 10 mark, green for a set flag
// and red otherwise, 15 pixels in from the right.
TEST_F(ByReceiverView, LabelAndMarkSizesFollowTheItemSize) {
    CReceiverItem card(QSize(60, 20), "1-1", 0);
    CTextLog log(100, 100);
    {
        QPainter p(&log);
        card.paint(&p, nullptr, nullptr);
    }
    ASSERT_EQ(log.Texts().size(), 1);
    EXPECT_EQ(log.Texts()[0].pixelSize, 4);

    struct {
        int height;
        bool flag;
        QRect mark;
        QColor colour;
    } rows[] = {{20, true, QRect(25, 5, 5, 5), Qt::green},
                {26, false, QRect(25, 15, 10, 10), Qt::red}};
    for (const auto& r : rows) {
        CModuleItem module(QSize(40, r.height), true, r.flag);
        QImage img(40, r.height, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        module.paint(&p, nullptr, nullptr);
        p.end();
        QRect found;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (QColor(img.pixel(x, y)) == r.colour) found |= QRect(x, y, 1, 1);
        // The circle's top row may be left partly uncovered.
        EXPECT_EQ(found.left(), r.mark.left()) << r.height;
        EXPECT_EQ(found.right(), r.mark.right()) << r.height;
        EXPECT_EQ(found.bottom(), r.mark.bottom()) << r.height;
        EXPECT_NEAR(found.top(), r.mark.top(), 1) << r.height;
    }
}

// A card selected while the view draws selects its cabinet but sends no
// selection rectangle; selected otherwise it sends its cabinet's
// rectangle, and deselected the empty one.
TEST_F(ByReceiverView, CardSelectionSendsItsCabinetUnlessTheViewDraws) {
    ThreeCards();
    View();
    CReceiverItem* card = Cards()[1];
    CModuleDataCalibration::m_instance->m_bDrawing = true;
    card->setSelected(true);
    CModuleDataCalibration::m_instance->m_bDrawing = false;
    EXPECT_TRUE(b->IsSelected(enCalibrationDlg));
    EXPECT_EQ(files.rectSel, QRect());
    card->setSelected(false);
    EXPECT_FALSE(b->IsSelected(enCalibrationDlg));
    card->setSelected(true);
    EXPECT_EQ(files.rectSel, b->GetBound());
    // Deselected while another card stays selected, or while the view
    // draws, the rectangle stays.
    Cards()[0]->setSelected(true);
    const QRect kept = files.rectSel;
    card->setSelected(false);
    EXPECT_EQ(files.rectSel, kept);
    card->setSelected(true);
    Cards()[0]->setSelected(false);
    CModuleDataCalibration::m_instance->m_bDrawing = true;
    card->setSelected(false);
    CModuleDataCalibration::m_instance->m_bDrawing = false;
    EXPECT_NE(files.rectSel, QRect());
    card->setSelected(true);
    card->setSelected(false);
    EXPECT_EQ(files.rectSel, QRect());
}

// A left release selects the item, with Ctrl it toggles it; other buttons
// change nothing. A selected card is tinted, a module shows its read-back
// state.
TEST_F(ByReceiverView, ReleasesSelectAndToggleAndSelectedItemsAreTinted) {
    QGraphicsScene scene;
    auto* card = new CReceiverItem(QSize(40, 40), "1-1", 0);
    auto* module = new CModuleItem(QSize(40, 40), false, false);
    scene.addItem(card);
    scene.addItem(module);
    module->setPos(50, 0);
    for (QGraphicsItem* item :
         {static_cast<QGraphicsItem*>(card), static_cast<QGraphicsItem*>(module)}) {
        auto release = [&](Qt::MouseButton button, Qt::KeyboardModifiers mods) {
            QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseRelease);
            e.setButton(button);
            e.setModifiers(mods);
            scene.sendEvent(item, &e);
        };
        release(Qt::LeftButton, Qt::NoModifier);
        EXPECT_TRUE(item->isSelected());
        release(Qt::LeftButton, Qt::ControlModifier);
        EXPECT_FALSE(item->isSelected());
        release(Qt::RightButton, Qt::NoModifier);
        EXPECT_FALSE(item->isSelected());
        release(Qt::LeftButton, Qt::ControlModifier);
        EXPECT_TRUE(item->isSelected());
    }
    auto centre = [](QGraphicsItem* item) {
        QImage img(40, 40, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        item->paint(&p, nullptr, nullptr);
        p.end();
        return QColor(img.pixel(10, 10));
    };
    // Grey at 200 over black, then the selection colour at 128 over it.
    const QColor tinted = centre(card);
    EXPECT_NEAR(tinted.red(), 113, 2);
    EXPECT_NEAR(tinted.green(), 114, 2);
    EXPECT_NEAR(tinted.blue(), 151, 2);
    module->setSelected(false);
    module->SetReadBack(1);
    EXPECT_EQ(centre(module), QColor(100, 128, 100));
    module->SetReadBack(2);
    EXPECT_EQ(centre(module), QColor(128, 100, 100));
}

}  // namespace
}  // namespace calitest
