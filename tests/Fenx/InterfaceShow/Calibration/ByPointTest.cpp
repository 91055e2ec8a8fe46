// The edit view by point: the table's geometry and loaded window, typed
// values, the deferred refill, the whole view's buttons and the preview.
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "ByPointEditPreviewDlg.h"
#include "ByPointEditViewDelegate.h"
#include "ByPointEditViewDlg.h"
#include "ByPointEditWholeView.h"
#include "CoefFileFakes.h"
#include "InterfaceOperation.h"

namespace calitest {
namespace {

class ByPointView : public CCoefFileFixture {
protected:
    void SetUp() override {
        CCoefFileFixture::SetUp();
        Drain();
        CByPointEditViewDlg::Busy().store(false);
    }
    void TearDown() override {
        table.reset();
        Drain();
        CCoefFileFixture::TearDown();
    }
    // Lets every deferred refill end, so that none reaches the next case.
    static void Drain() {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    CByPointEditViewDlg* Table() {
        table = std::make_unique<CByPointEditViewDlg>();
        table->resize(800, 400);
        return table.get();
    }
    CModuleDataCalibration* Data() { return CModuleDataCalibration::m_instance; }
    std::unique_ptr<CByPointEditViewDlg> table;
};

TEST_F(ByPointView, TheModelCoversTheScreenAndOnlyTheWindowIsLoaded) {
    Table()->RefreshWindow();
    EXPECT_EQ(table->Model()->rowCount(), 1080);
    EXPECT_EQ(table->Model()->columnCount(), 1920);
    EXPECT_EQ(Data()->m_nViewColCount, 25);
    EXPECT_EQ(Data()->m_nViewRowCount, 24);
    ASSERT_FALSE(files.Blocks().isEmpty());
    EXPECT_EQ(files.Blocks().last(), "0:0,0,26x25");
    EXPECT_EQ(table->Model()->item(24, 25)->text(), "0.873");
    EXPECT_EQ(table->Model()->item(25, 26), nullptr);
    EXPECT_EQ(table->horizontalHeader()->defaultSectionSize(), 38);
    EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 20);
    // Near the right edge only what is left of the screen is loaded.
    files.forcedStartX = 1915;
    table->RefreshModel();
    EXPECT_EQ(files.Blocks().last(), "0:1915,0,5x25");
    EXPECT_EQ(table->Model()->item(0, 1919)->text(), "0.873");
}

TEST_F(ByPointView, ATypedValueSetsTheSelectionAndMarksTheCardAtItsCentre) {
    CSender* s = NewSender(1);
    Project().SetCurrentSender(0);
    Card(s, 0, 0, 0, 64, 64, 0);
    Card(s, 0, 64, 0, 64, 64, 1);
    Table()->RefreshWindow();
    table->show();
    const QModelIndex from = table->Model()->index(10, 60);
    const QModelIndex to = table->Model()->index(12, 70);
    table->selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(files.rectSel, QRect(QPoint(60, 10), QPoint(70, 12)));
    EXPECT_EQ(host.Masks().last(), 0x21800u);
    table->edit(from);
    auto* box = table->findChild<QDoubleSpinBox*>();
    ASSERT_NE(box, nullptr);
    files.steps.clear();
    box->setValue(0.5);
    ASSERT_FALSE(files.steps.isEmpty());
    EXPECT_EQ(files.steps.last(), "0.5,0");
    // Centre (65, 11) lies on the second card.
    EXPECT_EQ(files.modified.last(), CaliCardKey(0, 0, 1));
    EXPECT_EQ(host.Masks().last(), 0x800u);
    // An emptied editor stores 1.
    box->clear();
    table->Delegate()->setModelData(box, table->Model(), from);
    EXPECT_EQ(table->Model()->data(from).toString(), "1.000");
    // Without a selection nothing is set.
    table->clearSelection();
    EXPECT_EQ(files.rectSel, QRect());
    files.steps.clear();
    table->OnEditFinish(from, 0.25f, false);
    EXPECT_TRUE(files.steps.isEmpty());
}

// Each port numbers its cards from 0: the card at the centre behind the
// second port is marked with that port.
TEST_F(ByPointView, ATypedValueMarksTheCardOfItsOwnPort) {
    CSender* s = NewSender(2);
    Project().SetCurrentSender(0);
    Card(s, 0, 0, 0, 64, 64, 0);
    Card(s, 1, 64, 0, 64, 64, 0);
    Table()->RefreshWindow();
    files.rectSel = QRect(QPoint(60, 10), QPoint(70, 12));
    files.modified.clear();
    table->OnEditFinish(table->Model()->index(10, 60), 0.5f, false);
    EXPECT_EQ(files.modified, QList<unsigned int>{CaliCardKey(0, 1, 0)});
}

// Ctrl+C and Ctrl+V on the table copy and paste through the tool-bar
// operations; the actions used to be in no widget, so the keys did nothing.
TEST_F(ByPointView, CopyAndPasteKeysOnTheTable) {
    CInterfaceOperation operation;
    calibration::g_pInterfaceOperation = &operation;
    Table()->RefreshWindow();
    table->show();
    table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table.get()));
    table->setFocus();
    files.canCopy = true;
    files.canPaste = true;
    const QModelIndex from = table->Model()->index(2, 3);
    table->selectionModel()->select(QItemSelection(from, table->Model()->index(4, 6)),
                                    QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(table.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(files.Calls().contains("CopyCoef"));
    QTest::keyClick(table.get(), Qt::Key_V, Qt::ControlModifier);
    bool pasted = false;
    for (const QString& c : files.Calls()) pasted = pasted || c.startsWith("PasteCoef(");
    EXPECT_TRUE(pasted);
    calibration::g_pInterfaceOperation = nullptr;
}

TEST_F(ByPointView, TheDeferredRefillIsSkippedWhileBusyAndRunsOnTheInterfaceThread) {
    Table()->RefreshWindow();
    Drain();
    files.blocks.clear();
    host.refreshes.clear();
    CByPointEditViewDlg::Busy().store(true);
    EXPECT_EQ(RefreshModelThread(table.get()), 0u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(files.Blocks().isEmpty());
    CByPointEditViewDlg::Busy().store(false);

    CByPointEditViewDlg* view = table.get();
    QtConcurrent::run(QThreadPool::globalInstance(), [view]() {
        RefreshModelThread(view);
    }).waitForFinished();
    // The pool task only handed the refill over.
    EXPECT_TRUE(files.Blocks().isEmpty());
    EXPECT_TRUE(CByPointEditViewDlg::Busy().load());
    QCoreApplication::processEvents();
    EXPECT_EQ(files.Blocks().size(), 1);
    EXPECT_EQ(files.blockThread, QThread::currentThread());
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x20000});
    EXPECT_FALSE(CByPointEditViewDlg::Busy().load());

    // A refill handed over for a view that is gone only clears the flag.
    QtConcurrent::run(QThreadPool::globalInstance(), [view]() {
        RefreshModelThread(view);
    }).waitForFinished();
    table.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(files.Blocks().size(), 1);
    EXPECT_FALSE(CByPointEditViewDlg::Busy().load());
}

TEST_F(ByPointView, TheWholeViewOffersTheComponentsOfTheMode) {
    CByPointEditWholeView whole;
    whole.resize(900, 500);
    whole.RefreshWindow(false);
    QList<int> visible;
    for (int i = 0; i < 9; ++i)
        if (!whole.Button(i)->isHidden()) visible << i;
    EXPECT_EQ(visible, QList<int>({0, 4, 8}));
    EXPECT_EQ(whole.Button(8)->text(), "B");
    whole.show();
    QTest::mouseClick(whole.Button(4), Qt::LeftButton);
    EXPECT_EQ(files.showColor, 4);
    EXPECT_EQ(host.Masks().last(), 0x20800u);
    files.chroma = true;
    whole.RefreshWindow(false);
    EXPECT_FALSE(whole.Button(5)->isHidden());
    EXPECT_EQ(whole.Button(4)->text(), "Gg");
    EXPECT_TRUE(whole.Button(4)->isChecked());
    // The logic's component is the one checked; an empty selection in the
    // logic clears the table's.
    files.showColor = 7;
    whole.Table()->selectionModel()->select(whole.Table()->Model()->index(1, 1),
                                            QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(whole.Table()->selectionModel()->hasSelection());
    files.rectSel = QRect();
    whole.RefreshWindow(false);
    EXPECT_TRUE(whole.Button(7)->isChecked());
    EXPECT_FALSE(whole.Table()->selectionModel()->hasSelection());
    files.rectSel = QRect(0, 0, 4, 4);
    whole.hide();
    EXPECT_EQ(files.rectSel, QRect());
}

TEST_F(ByPointView, ThePreviewScalesTheScreenAndFramesThePage) {
    Data()->m_nViewColCount = 25;
    Data()->m_nViewRowCount = 24;
    CByPointEditPreviewDlg preview;
    preview.resize(300, 145);
    preview.RefreshWindow();
    EXPECT_NEAR(preview.Scale(), 145.0 / 1080, 1e-6);
    EXPECT_EQ(preview.ImageRect(), QRectF(21, 0, 258, 142));
    EXPECT_EQ(preview.ActiveRect(), QRectF(21, 0, 5, 5));
    EXPECT_TRUE(preview.SelectionRect().isEmpty());
    const QImage img = preview.grab().toImage();
    EXPECT_EQ(QColor(img.pixel(100, 100)), QColor(208, 53, 53));
    EXPECT_EQ(QColor(img.pixel(10, 100)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(21, 0)), QColor(Qt::white));

    // A selection (100, 100)-(199, 149) is drawn scaled.
    files.rectSel = QRect(QPoint(100, 100), QPoint(199, 149));
    preview.RefreshWindow();
    EXPECT_EQ(preview.SelectionRect(), QRectF(21 + 13, 13, 13, 7));

    // Dragging the page past the right edge stops it at the image's edge:
    // start (279 - 5 - 21) / (145 / 1080) = 1884.4, within the last page.
    preview.show();
    QTest::mousePress(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(23, 2));
    QMouseEvent move(QEvent::MouseMove, QPoint(400, 2), preview.mapToGlobal(QPoint(400, 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&preview, &move);
    EXPECT_EQ(files.startX, 1884);
    EXPECT_LE(files.startX, 1920 - 25);
    EXPECT_EQ(preview.ActiveRect(), QRectF(274, 0, 5, 5));
    EXPECT_TRUE(Data()->m_bRefreshPoint);
    EXPECT_EQ(host.Masks().last(), 0x4000u);
    Data()->SetRefreshPoint(false);
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// The region operation scrolls so that the selection sits near the page's
// middle: (left - page columns / 2 + 5) / (screen width - page columns)
// of the bar's range, and likewise down.
TEST_F(ByPointView, SelectingARegionScrollsToItInProportion) {
    Table()->RefreshWindow();
    table->show();
    files.rectSel = QRect(QPoint(100, 50), QPoint(109, 59));
    table->SetSelRegion();
    const int hmax = table->horizontalScrollBar()->maximum();
    const int vmax = table->verticalScrollBar()->maximum();
    EXPECT_EQ(table->horizontalScrollBar()->value(), int(float(hmax) * (93.0f / 1895.0f)));
    EXPECT_EQ(table->verticalScrollBar()->value(), int(float(vmax) * (43.0f / 1056.0f)));
    EXPECT_EQ(files.rectSel, QRect(QPoint(100, 50), QPoint(109, 59)));
}

// Shift with the wheel: away from the user 10 columns left, a delta of 0
// 10 columns right. A drag past the right edge scrolls 3 columns and
// stretches the selection to the column 4 pixels inside the edge.
TEST_F(ByPointView, ShiftWheelAndADragPastTheEdgeScrollSideways) {
    Table()->RefreshWindow();
    table->show();
    QScrollBar* bar = table->horizontalScrollBar();
    bar->setValue(50);
    auto wheel = [this](int delta) {
        QWheelEvent e(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(table->viewport(), &e);
    };
    wheel(120);
    EXPECT_EQ(bar->value(), 40);
    wheel(0);
    EXPECT_EQ(bar->value(), 50);

    bar->setValue(0);
    const QRect first = table->visualRect(table->Model()->index(2, 3));
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    const int w = table->viewport()->width();
    QMouseEvent move(QEvent::MouseMove, QPointF(w + 10, first.center().y()), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table->viewport(), &move);
    EXPECT_EQ(bar->value(), 3);
    const int right = table->columnAt(w - 4);
    EXPECT_EQ(files.rectSel, QRect(QPoint(3, 2), QPoint(right, 2)));
    EXPECT_GT(right, 3);
}

// A right press opens the menu only inside the selected rectangle, with
// "粘贴" only when something can be pasted; a locked page takes no press,
// drag or double-click while the wheel still scrolls; during a special
// mouse operation a typed value is not applied.
TEST_F(ByPointView, RightPressMenuLockedPageAndSpecialOperations) {
    QStringList entries;
    int menus = 0;
    calibration::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
        ++menus;
        entries.clear();
        for (QAction* a : menu->actions()) entries << a->text();
        return nullptr;
    });
    GetRuntimeData()->SetCurInterfaceDlg(enCalibrationDlg);
    Table()->RefreshWindow();
    table->show();
    const QModelIndex from = table->Model()->index(2, 3);
    table->selectionModel()->select(QItemSelection(from, table->Model()->index(4, 6)),
                                    QItemSelectionModel::ClearAndSelect);
    const QPoint outside = table->visualRect(table->Model()->index(8, 8)).center();
    const QPoint inside = table->visualRect(table->Model()->index(3, 5)).center();
    QTest::mousePress(table->viewport(), Qt::RightButton, Qt::NoModifier, outside);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(files.rectSel, QRect(QPoint(3, 2), QPoint(6, 4))) << "a right press keeps it";
    files.canPaste = false;
    QTest::mousePress(table->viewport(), Qt::RightButton, Qt::NoModifier, inside);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(entries, QStringList{"复制"});
    files.canPaste = true;
    QTest::mousePress(table->viewport(), Qt::RightButton, Qt::NoModifier, inside);
    EXPECT_EQ(entries, QStringList({"复制", "粘贴"}));
    calibration::SetMenuRunner(nullptr);

    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, true);
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_EQ(files.rectSel, QRect(QPoint(3, 2), QPoint(6, 4)));
    QMouseEvent move(QEvent::MouseMove, QPointF(outside + QPoint(40, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table->viewport(), &move);
    EXPECT_EQ(files.rectSel, QRect(QPoint(3, 2), QPoint(6, 4)));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_EQ(table->findChild<QDoubleSpinBox*>(), nullptr);
    QScrollBar* bar = table->verticalScrollBar();
    bar->setValue(30);
    QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(table->viewport(), &wheel);
    EXPECT_GT(bar->value(), 30) << "the wheel still scrolls";
    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, false);

    files.steps.clear();
    GetRuntimeData()->SetSpecialOpType(eSot_ViewMove);
    table->OnEditFinish(from, 0.5f, false);
    EXPECT_TRUE(files.steps.isEmpty());
    GetRuntimeData()->SetSpecialOpType(eSot_Normal);
    table->OnEditFinish(from, 0.5f, false);
    EXPECT_EQ(files.steps, QStringList{"0.5,0"});
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// A narrow preview scales by its width: the image starts at the left, two
// pixels below the middle, and is cut 3 pixels short of the right edge; a
// selection past that edge is cut to it, or dropped when nothing is left.
TEST_F(ByPointView, ANarrowPreviewCutsTheImageAndTheSelectionAtItsEdge) {
    Data()->m_nViewColCount = 25;
    Data()->m_nViewRowCount = 24;
    CByPointEditPreviewDlg preview;
    preview.resize(100, 145);
    files.rectSel = QRect(QPoint(100, 100), QPoint(199, 149));
    preview.RefreshWindow();
    EXPECT_NEAR(preview.Scale(), 100.0 / 1920, 1e-6);
    EXPECT_EQ(preview.ImageRect(), QRectF(0, 46, 97, 56));
    EXPECT_EQ(preview.SelectionRect(), QRectF(5, 51, 5, 3));
    files.rectSel = QRect(QPoint(1840, 100), QPoint(1879, 149));
    preview.RefreshWindow();
    EXPECT_EQ(preview.SelectionRect(), QRectF(96, 51, 1, 3));
    files.rectSel = QRect(QPoint(1880, 100), QPoint(1919, 149));
    preview.RefreshWindow();
    EXPECT_TRUE(preview.SelectionRect().isEmpty());
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// Ctrl+A selects every point; other keys are not the table's own: an arrow
// does not move the selection.
TEST_F(ByPointView, CtrlASelectsEveryPointAndArrowsDoNothing) {
    Table()->RefreshWindow();
    table->show();
    const QModelIndex cell = table->Model()->index(2, 3);
    table->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    table->setCurrentIndex(cell);
    const QRect before = files.rectSel;
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(table.get(), &right);
    EXPECT_EQ(files.rectSel, before);
    EXPECT_EQ(table->currentIndex(), cell);
    QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(table.get(), &all);
    EXPECT_EQ(files.rectSel, QRect(QPoint(0, 0), QPoint(1919, 1079)));
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// A wide page dragged to the right edge: the edge gives start column
// N(231 / (145 / 1080)) = 1721, one past the last page start 1920 - 200.
TEST_F(ByPointView, ADragToTheEdgeKeepsTheWholePageOnTheScreen) {
    Data()->m_nViewColCount = 200;
    Data()->m_nViewRowCount = 24;
    CByPointEditPreviewDlg preview;
    preview.resize(300, 145);
    preview.RefreshWindow();
    ASSERT_EQ(preview.ActiveRect(), QRectF(21, 0, 27, 5));
    preview.show();
    QTest::mousePress(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(23, 2));
    QMouseEvent move(QEvent::MouseMove, QPoint(400, 2), preview.mapToGlobal(QPoint(400, 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&preview, &move);
    EXPECT_EQ(files.startX, 1720);
    EXPECT_EQ(preview.ActiveRect(), QRectF(252, 0, 27, 5));
    // Released, a move with the button no longer drags.
    QTest::mouseRelease(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(400, 2));
    QMouseEvent back(QEvent::MouseMove, QPoint(100, 2), preview.mapToGlobal(QPoint(100, 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&preview, &back);
    EXPECT_EQ(files.startX, 1720);
    Data()->SetRefreshPoint(false);
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// The image's place by the scale rules: a preview one pixel wider than the
// image is cut 3 short of its right edge; equal scales place it at the left,
// 2 below the middle. A page near the bottom-right corner is moved back
// inside the image before it is widened to 5; a selection at the origin is
// drawn.
TEST_F(ByPointView, TheImageAndThePageFollowTheScaleRules) {
    Data()->m_nViewColCount = 200;
    Data()->m_nViewRowCount = 24;
    const struct {
        QSize screen;
        int width;
        QRectF image;
    } rows[] = {{{1920, 1080}, 259, {0, 0, 256, 142}}, {{290, 145}, 290, {0, 2, 287, 140}}};
    for (const auto& r : rows) {
        files.scrn = r.screen;
        CByPointEditPreviewDlg preview;
        preview.resize(r.width, 145);
        preview.RefreshWindow();
        EXPECT_EQ(preview.ImageRect(), r.image) << r.width;
    }
    files.scrn = QSize(1920, 1080);
    files.startX = 1800;
    files.startY = 1070;
    files.rectSel = QRect(QPoint(0, 0), QPoint(99, 49));
    CByPointEditPreviewDlg preview;
    preview.resize(300, 145);
    preview.RefreshWindow();
    EXPECT_EQ(preview.ActiveRect(), QRectF(252, 139, 27, 5));
    EXPECT_EQ(preview.SelectionRect(), QRectF(21, 0, 13, 7));
    // A resize alone lays the preview out again.
    preview.show();
    preview.resize(100, 145);
    QCoreApplication::processEvents();
    EXPECT_EQ(preview.ImageRect(), QRectF(0, 46, 97, 56));
}

// Presses beside the page do not drag it; dragged past the left edge it
// stops there (start 0); a move that leaves it where it is asks for no
// refresh; dragged down a narrow preview it stops at the last page start
// 1080 - 200 although the edge gives N(46 / (100 / 1920)) = 883.
TEST_F(ByPointView, DraggingThePageStopsAtEveryEdge) {
    Data()->m_nViewColCount = 25;
    Data()->m_nViewRowCount = 24;
    auto move = [](QWidget* w, QPoint at) {
        QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    {
        CByPointEditPreviewDlg preview;
        preview.resize(300, 145);
        preview.RefreshWindow();
        preview.show();
        files.startX = 100;
        preview.RefreshWindow();
        const QRectF page = preview.ActiveRect();
        QTest::mousePress(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
        move(&preview, QPoint(200, 100));
        EXPECT_EQ(files.startX, 100) << "a press beside the page";
        QTest::mouseRelease(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
        const QPoint in = page.center().toPoint();
        QTest::mousePress(&preview, Qt::LeftButton, Qt::NoModifier, in);
        move(&preview, QPoint(0, in.y()));
        EXPECT_EQ(files.startX, 0);
        EXPECT_EQ(preview.ActiveRect().left(), 21);
        host.refreshes.clear();
        move(&preview, QPoint(1, in.y()));
        EXPECT_TRUE(host.refreshes.isEmpty());
        QTest::mouseRelease(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(1, in.y()));
    }
    Data()->m_nViewRowCount = 200;
    CByPointEditPreviewDlg narrow;
    narrow.resize(100, 145);
    narrow.RefreshWindow();
    narrow.show();
    ASSERT_EQ(narrow.ActiveRect(), QRectF(0, 46, 5, 10));
    QTest::mousePress(&narrow, Qt::LeftButton, Qt::NoModifier, QPoint(2, 48));
    move(&narrow, QPoint(2, 140));
    EXPECT_EQ(files.startY, 880);
    EXPECT_EQ(narrow.ActiveRect(), QRectF(0, 92, 5, 10));
    Data()->SetRefreshPoint(false);
}

}  // namespace
}  // namespace calitest
