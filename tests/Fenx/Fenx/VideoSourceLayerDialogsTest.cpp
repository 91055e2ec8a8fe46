// The video-source page's window, canvas, reference-line and resolution
// dialogs, each opened the way a user opens it in demo mode, in both
// languages at both window sizes.
#include "WholeProgram.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "CustomComboBox.h"
#include "FeedstageGlobal.h"
#include "FeedstageLayerView.h"
#include "FeedstageMainViewDlg.h"
#include "FeedstageScaleDlg.h"
#include "FeedstageSidePanelDlg.h"
#include "FeedstageToolBarDlg.h"
#include "FeedstageTreeWidget.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PresetPanelDlg.h"
#include "PresetViewDlg.h"
#include "ProcessorTreeWidgetItem.h"
#include "SetCanvasDlg.h"

namespace {

using namespace wholeprogram;
using feedstage::g_pModuleDataFeedstage;

// Picks the entry `text` of the next menu that pops up, as a user's Return
// on the highlighted entry does; a menu without it (or with it disabled) is
// closed and its entries are kept for the message.
class CMenuPick {
public:
    explicit CMenuPick(const QString& text) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            m_timer.stop();
            QAction* entry = nullptr;
            for (QAction* a : menu->actions()) {
                m_offered << a->text() + (a->isEnabled() ? "" : " (disabled)");
                if (a->text() == text && a->isEnabled()) entry = a;
            }
            if (!entry) {
                menu->close();
                return;
            }
            m_picked = true;
            menu->setActiveAction(entry);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &press);
        });
        m_timer.start();
    }
    bool Picked() const { return m_picked; }
    QString Offered() const { return m_offered.join(", "); }

private:
    QTimer m_timer;
    bool m_picked = false;
    QStringList m_offered;
};

class VideoSourceLayerDialogs : public WholeProgram {
protected:
    // Starts the demo model on the video-source page with its first sender.
    void Open(int model) {
        ASSERT_TRUE(m_host->StartDemoProject(model));
        ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
        Settle();
        ASSERT_NE(Bar(), nullptr);
        ASSERT_NE(Main(), nullptr);
    }
    // The page's parts, found afresh: a change of language rebuilds them.
    CFeedstageToolBarDlg* Bar() const { return m_window->findChild<CFeedstageToolBarDlg*>(); }
    CFeedstageMainViewDlg* Main() const { return m_window->findChild<CFeedstageMainViewDlg*>(); }
    CFeedstageLayerView* View() const { return Main()->LayerView(); }
    int Sender() const { return GetProjectData()->GetCurSenderIndex(); }
    // A click of a tool-bar button that opens its menu, then `entry` of it.
    void ClickMenuEntry(QAbstractButton* button, const char* context, const char* entry,
                        const QString& at) {
        CMenuPick pick(Tr(context, entry));
        button->click();
        EXPECT_TRUE(pick.Picked())
            << at.toStdString() << ": no entry " << Tr(context, entry).toStdString() << " in "
            << pick.Offered().toStdString();
        Settle();
    }
    // Measures what `command` opens, which must be `dialog` (and what it
    // opens from its "..." buttons).
    void Opens(const std::function<void()>& command, const QString& where, const char* dialog,
               QStringList& problems, QStringList& seen) {
        QStringList opened;
        MeasureWhatOpens(command, where, problems, opened);
        EXPECT_TRUE(opened.contains(dialog))
            << where.toStdString() << ": " << dialog
            << " not seen; seen: " << opened.join(' ').toStdString();
        seen << opened;
        Settle();
    }
    // The entry `entry` (of `context`) of the menu that `press` pops up, and
    // the dialog it opens.
    void MenuEntryOpens(const std::function<void()>& press, const char* context, const char* entry,
                        const char* dialog, const QString& at, QStringList& problems,
                        QStringList& seen) {
        CMenuPick pick(Tr(context, entry));
        Opens(press, at + " menu entry " + Tr(context, entry), dialog, problems, seen);
        EXPECT_TRUE(pick.Picked())
            << at.toStdString() << ": no entry " << Tr(context, entry).toStdString() << " in "
            << pick.Offered().toStdString();
    }
    std::function<void()> RightClickOnCanvas(QPoint p) {
        return [this, p] { QTest::mouseClick(View()->viewport(), Qt::RightButton, {}, p); };
    }
    QPoint LayerCentre() const {
        const QList<CCustomLayerItem*> items = View()->LayerItems();
        if (items.isEmpty()) return {-1, -1};
        return View()->mapFromScene(items.first()->sceneBoundingRect().center());
    }
    // A point of the canvas view with no window under it.
    QPoint Background() const {
        const QSize size = View()->viewport()->size();
        for (int y = 2; y < size.height(); y += 8)
            for (int x = 2; x < size.width(); x += 8) {
                const QPointF scene = View()->mapToScene(QPoint(x, y));
                bool free = true;
                for (CCustomLayerItem* item : View()->LayerItems())
                    free &= !item->sceneBoundingRect().contains(scene);
                if (free) return {x, y};
            }
        return {-1, -1};
    }
};

// "Verrandel" with its window selected on the canvas: the tool bar's window
// size and picture adjustment, the window's context menu "设置窗口大小..." and
// the canvas background's "画布大小设置...".
TEST_F(VideoSourceLayerDialogs, WindowPictureAndCanvasDialogsOfVerrandel) {
    Open(16);
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        const QPoint layer = LayerCentre();
        ASSERT_GE(layer.x(), 0) << at.toStdString() << ": the demo window is not on the canvas";
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, layer);
        Settle();
        ASSERT_EQ(g_pModuleDataFeedstage->GetCurSelectLayer(Sender()), 0) << at.toStdString();
        for (const auto& [button, dialog] :
             {std::pair{3, "CSetWndSizeDlg"}, std::pair{6, "CSetTableauDlg"}}) {
            QAbstractButton* b = Bar()->Button(button);
            ASSERT_TRUE(b->isVisible() && b->isEnabled()) << at.toStdString() << " " << button;
            Opens([&] { b->click(); }, at + " tool bar " + b->toolTip(), dialog, problems, seen);
        }
        MenuEntryOpens(RightClickOnCanvas(LayerCentre()), "CFeedstageLayerView", "设置窗口大小...",
                       "CSetWndSizeDlg", at, problems, seen);
        const QPoint free = Background();
        ASSERT_GE(free.x(), 0) << at.toStdString() << ": the canvas has no free place";
        MenuEntryOpens(RightClickOnCanvas(free), "CFeedstageLayerView", "画布大小设置...",
                       "CSetCanvasDlg", at, problems, seen);
        // Its warnings: a size below the least one, and one past the device.
        CMenuPick pick(Tr("CFeedstageLayerView", "画布大小设置..."));
        int warnings = 0;
        fenxtest::WhileModal(RightClickOnCanvas(free), [&](QWidget* w) {
            if (!qobject_cast<CSetCanvasDlg*>(w)) return;
            const QList<QDoubleSpinBox*> boxes = w->findChildren<QDoubleSpinBox*>();
            ASSERT_EQ(boxes.size(), 2) << at.toStdString();
            auto* width = boxes[0]->findChild<QLineEdit*>();
            ASSERT_NE(width, nullptr);
            width->selectAll();
            QTest::keyClicks(width, "10");
            Settle();
            problems << Unfit(at + " too small CSetCanvasDlg", w);
            warnings += !w->findChild<CCustomLabel*>()->isHidden();
            for (QDoubleSpinBox* box : boxes) box->setValue(box->maximum());
            Settle();
            problems << Unfit(at + " too large CSetCanvasDlg", w);
            warnings += !w->findChild<CCustomLabel*>()->isHidden();
        });
        EXPECT_TRUE(pick.Picked()) << at.toStdString() << " " << pick.Offered().toStdString();
        EXPECT_EQ(warnings, 2) << at.toStdString();
        Settle();
    });
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// The reference-line menu of the tool bar ("参考线"): shown, its "常用参考线布局...";
// a line placed on the canvas, selected with a right click of its mark on the
// ruler, and its position changed from the ruler's menu and from the tool
// bar's "修改选中参考线位置...".
class VideoSourceReferenceLines : public VideoSourceLayerDialogs,
                                  public ::testing::WithParamInterface<int> {};

TEST_P(VideoSourceReferenceLines, LayoutAndPositionDialogsOpenFromTheirMenus) {
    Open(GetParam());
    QStringList problems, seen;
    const char* bar = "CFeedstageToolBarDlg";
    InEveryLanguageAndSize([&](const QString& at) {
        QAbstractButton* lines = Bar()->Button(4);
        ASSERT_TRUE(lines->isVisible() && lines->isEnabled()) << at.toStdString();
        if (!g_pModuleDataFeedstage->IsSplitLineShow(Sender(), 0))
            ClickMenuEntry(lines, bar, "显示参考线", at);
        ASSERT_TRUE(g_pModuleDataFeedstage->IsSplitLineShow(Sender(), 0)) << at.toStdString();
        MenuEntryOpens([&] { lines->click(); }, bar, "常用参考线布局...",
                       "CSplitLinePresetLayoutDlg", at, problems, seen);
        int hori = 0, vert = 0;
        g_pModuleDataFeedstage->GetSplitLineCount(Sender(), 0, hori, vert);
        if (hori == 0) {
            ClickMenuEntry(lines, bar, "增加水平参考线", at);
            QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                              View()->mapFromScene(QPointF(100, 100)));
            Settle();
            g_pModuleDataFeedstage->GetSplitLineCount(Sender(), 0, hori, vert);
            ASSERT_EQ(hori, 1) << at.toStdString() << ": the line was not placed";
        }
        // A horizontal line's mark is on the vertical ruler.
        CFeedstageScaleDlg* ruler = Main()->VertScale();
        ASSERT_FALSE(ruler->MarkRects().isEmpty()) << at.toStdString();
        const QPoint mark = ruler->MarkRects().first().center();
        MenuEntryOpens([&] { QTest::mouseClick(ruler, Qt::RightButton, {}, mark); },
                       "CFeedstageMainViewDlg", "修改选中参考线位置...", "CSplitLineChangePosition",
                       at + " ruler", problems, seen);
        // Selected with a left click, the line's position is the tool bar's too.
        QTest::mouseClick(ruler, Qt::LeftButton, {}, mark);
        Settle();
        MenuEntryOpens([&] { lines->click(); }, bar, "修改选中参考线位置...",
                       "CSplitLineChangePosition", at + " tool bar", problems, seen);
    });
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Models, VideoSourceReferenceLines, ::testing::Values(35, 0x20002),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Model" + std::to_string(info.param);
                         });

// The dialogs demo mode keeps from the user: the tool bar's preset button
// ("预置") and the preset panel's manager button are disabled in demo mode, the
// output-port button ("输出口设置") and the canvas's "输出设置..." belong to
// video-output processors, which no demo model is, and the direct output asks
// for a resolution only for an input without signal, which every demo input
// has. Each opens here from the command its button or entry runs, so that it
// is measured as a user on a device would see it.
struct SPresetEntry {
    const char* entry;  // of the preset menu; of a sub-menu its first entry
    const char* dialog;
};
struct SWithheld {
    int model;
    std::vector<SPresetEntry> presets;
    bool outputPorts;  // a video processor's
};
void PrintTo(const SWithheld& w, std::ostream* os) {
    *os << "model " << w.model;
}
class VideoSourceWithheldDialogs : public VideoSourceLayerDialogs,
                                   public ::testing::WithParamInterface<SWithheld> {};

TEST_P(VideoSourceWithheldDialogs, OpenFromTheCommandsOfTheirButtons) {
    const SWithheld w = GetParam();
    Open(w.model);
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        CFeedstageToolBarDlg* bar = Bar();
        EXPECT_TRUE(bar->Button(7)->isVisible() && !bar->Button(7)->isEnabled())
            << at.toStdString() << ": the preset button in demo mode";
        for (const SPresetEntry& p : w.presets) {
            // Filled as the menu fills itself before it shows.
            bar->OpenPresetMenu();
            const QString text = Tr("CFeedstageToolBarDlg", p.entry);
            QPointer<QAction> entry;
            for (QAction* a : bar->PresetMenu()->actions())
                if (a->text() == text)
                    entry = a->menu() && !a->menu()->actions().isEmpty()
                                ? a->menu()->actions().first()
                                : a;
            ASSERT_TRUE(entry) << at.toStdString() << ": no preset entry " << text.toStdString();
            Opens(
                [&] {
                    if (entry) entry->trigger();
                },
                at + " preset menu " + text, p.dialog, problems, seen);
        }
        if (w.outputPorts) {
            Opens([&] { Bar()->ActionSlots(8); }, at + " output port settings", "CVideoOutSetDlg",
                  problems, seen);
            EXPECT_TRUE(seen.contains("CVideoOutSetCanvasSetDlg"))
                << at.toStdString() << ": its canvas button opened nothing";
        }
        auto* side = m_window->findChild<CFeedstageSidePanelDlg*>();
        ASSERT_NE(side, nullptr);
        // An input code the demo device does not have: no signal.
        SSignalPosInfo none{};
        none.sourceType = 0x7F;
        Opens([&] { side->OnDirectOutputSelect(none); }, at + " direct output", "CWndSizeDlg",
              problems, seen);
    });
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Models, VideoSourceWithheldDialogs,
                         ::testing::Values(SWithheld{35,
                                                     {{"保存为预置", "CVideoSavePresetDlg"},
                                                      {"加载预置参数", "CVideoRecallPresetDlg"}},
                                                     false},
                                           SWithheld{0x20002,
                                                     {{"预置场景保存", "CSceneSaveDlg"},
                                                      {"预置场景管理", "CPresetSceneManagerDlg"}},
                                                     true}),
                         [](const ::testing::TestParamInfo<SWithheld>& info) {
                             return "Model" + std::to_string(info.param.model);
                         });

}  // namespace

namespace {

// A window edited on the video-source page, then Project > "New demo
// project" of another model while the page is open: the page shows the new
// model's windows and its reference lines answer "Show guides" at once.
// The page used to keep the old project's window and lines until it was
// left and opened again.
TEST_F(VideoSourceLayerDialogs, NewDemoProjectReplacesTheEditedWindowOnTheOpenPage) {
    Open(16);
    const int s = Sender();
    ASSERT_GT(g_pModuleDataFeedstage->GetLocalLayerCount(s), 0);
    g_pModuleDataFeedstage->SetLocalLayerPosition(s, 0, QRect(0, 0, 1230, 1080));
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    Settle();
    ASSERT_EQ(g_pModuleDataFeedstage->GetLocalLayerInfo(s, 0).width, 1230);

    ASSERT_TRUE(m_host->StartDemoProject(35));
    Settle();
    ASSERT_EQ(m_host->GetCurrentPage(), enFeedstageDlg);
    const int n = feedstage::g_pFeedstageLogic->GetLayerCount(Sender());
    ASSERT_GT(n, 0);
    EXPECT_EQ(g_pModuleDataFeedstage->GetLocalLayerCount(Sender()), n);
    for (int i = 0; i < n; ++i) {
        SHwSenderLayer device;
        ASSERT_TRUE(feedstage::g_pFeedstageLogic->GetLayerInfo(Sender(), i, device));
        const SLocalLayerInfo shown = g_pModuleDataFeedstage->GetLocalLayerInfo(Sender(), i);
        EXPECT_EQ(QRect(shown.x, shown.y, shown.width, shown.height),
                  QRect(device.x, device.y, device.width, device.height))
            << "window " << i;
        EXPECT_EQ(shown.sourceType, device.inputNumber) << "window " << i;
    }
    ASSERT_TRUE(feedstage::g_pSenderLogic->IsSupportSplitLine(Sender()));
    ASSERT_FALSE(g_pModuleDataFeedstage->IsSplitLineShow(Sender(), 0));
    Bar()->SetSplitLineShow(true);
    EXPECT_TRUE(g_pModuleDataFeedstage->IsSplitLineShow(Sender(), 0));
}

}  // namespace

namespace {

// The Yarrowin takes a window dragged from an input of the tree onto the
// canvas, as a user adds one, and its demo device keeps it (the demo record
// named no layer slots, so no window could be added at all).
TEST_F(VideoSourceLayerDialogs, YarrowinTakesAWindowDraggedFromTheTree) {
    Open(0x20002);
    m_window->resize(kSizes[1]);
    m_window->show();
    Settle();
    const int s = Sender();
    IFeedstageLogic* logic = feedstage::g_pFeedstageLogic;
    ASSERT_EQ(logic->GetLayerCount(s), 0);
    EXPECT_EQ(logic->GetMaxLayerCount(s), 8);
    auto* tree = m_window->findChild<CFeedstageTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    tree->expandAll();
    Settle();
    // Found afresh each time: a press may rebuild the tree.
    const auto firstInput = [&]() -> CProcessorTreeWidgetItem* {
        for (CProcessorTreeWidgetItem* i : tree->AllNodes())
            if (i->GetNodeType() == EnSignalNode) return i;
        return nullptr;
    };
    ASSERT_NE(firstInput(), nullptr);
    tree->scrollToItem(firstInput());
    Settle();
    QWidget* port = tree->viewport();
    const QPoint canvas = View()->viewport()->mapToGlobal(QPoint(20, 20));
    const auto mouse = [&](QEvent::Type type, QPoint global, Qt::MouseButton button,
                           Qt::MouseButtons buttons) {
        QMouseEvent e(type, port->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(port, &e);
        Settle();
    };
    QTest::mouseClick(port, Qt::LeftButton, {}, tree->visualItemRect(firstInput()).center());
    Settle();
    ASSERT_NE(firstInput(), nullptr);
    const QPoint start = tree->visualItemRect(firstInput()).center();
    auto* pressed = static_cast<CProcessorTreeWidgetItem*>(tree->itemAt(start));
    ASSERT_NE(pressed, nullptr);
    ASSERT_EQ(pressed->GetNodeType(), EnSignalNode);
    const int code = pressed->GetNodeInfo().signalType;
    const QPoint at = port->mapToGlobal(start);
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, at + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, canvas, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, canvas, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(g_pModuleDataFeedstage->GetLocalLayerCount(s), 1) << "no window was dropped";
    const SLocalLayerInfo shown = g_pModuleDataFeedstage->GetLocalLayerInfo(s, 0);
    EXPECT_EQ(shown.sourceType, code);
    // The send thread hands the window to the demo device.
    EXPECT_TRUE(QTest::qWaitFor([&] { return logic->GetLayerCount(s) == 1; }, 20000));
    SHwSenderLayer device{};
    ASSERT_TRUE(logic->GetLayerInfo(s, 0, device));
    EXPECT_EQ(QRect(device.x, device.y, device.width, device.height), shown.Rect());
    EXPECT_EQ(device.inputNumber, shown.sourceType);
    // Read back from the device, the page shows the same window.
    g_pModuleDataFeedstage->UpdateSenderLayerInfos(s);
    ASSERT_EQ(g_pModuleDataFeedstage->GetLocalLayerCount(s), 1);
    EXPECT_EQ(g_pModuleDataFeedstage->GetLocalLayerInfo(s, 0).Rect(), shown.Rect());
}

}  // namespace

namespace {

// A press on the tree's node of all processors shows the preset page in
// place of the canvas, with the preset panel's scene buttons and controls;
// a press on a processor brings the canvas back.
TEST_F(VideoSourceLayerDialogs, TheAllProcessorsNodeShowsThePresetPageAndPanel) {
    Open(0x20002);
    InEveryLanguageAndSize([&](const QString& at) {
        SCOPED_TRACE(at.toStdString());
        auto* tree = m_window->findChild<CFeedstageTreeWidget*>();
        ASSERT_NE(tree, nullptr);
        ASSERT_GT(tree->topLevelItemCount(), 0);
        QTreeWidgetItem* all = tree->topLevelItem(0);
        ASSERT_EQ(CFeedstageTreeWidget::NodeKind(all), EnAllProcessorNode);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(all).center());
        Settle();
        auto* page = m_window->findChild<CPresetViewDlg*>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        CPresetPanelDlg* panel = page->Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(panel->SceneButton(0)->isVisible());
        EXPECT_TRUE(panel->LoadButton()->isVisible());
        EXPECT_TRUE(panel->ManagerButton()->isVisible());
        // In demo mode nothing is recalled or managed from here.
        EXPECT_FALSE(panel->SceneButton(0)->isEnabled());
        EXPECT_FALSE(panel->ManagerButton()->isEnabled());
        tree->expandItem(all);
        Settle();
        ASSERT_GT(all->childCount(), 0);
        QTreeWidgetItem* processor = all->child(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(processor).center());
        Settle();
        EXPECT_FALSE(page->isVisible());
    });
}

}  // namespace

namespace {

// The zoom box's percentage as a whole number.
int BoxedPercent(const QString& text) {
    QString digits = text;
    digits.remove('%');
    return digits.toInt();
}

// The page opened in a shown window fits the canvas to the view: the zoom
// box shows the scale the canvas is drawn at, with no window on it (the
// Yarrowin starts with none) as with the demo's windows. The box said 100 %
// over a canvas drawn at about 41 % until the first window was added.
class VideoSourceZoomBox : public VideoSourceLayerDialogs,
                           public ::testing::WithParamInterface<int> {};

TEST_P(VideoSourceZoomBox, ShowsTheScaleTheCanvasIsDrawnAt) {
    Open(GetParam());
    m_window->resize(kSizes[0]);
    m_window->show();
    Settle();
    const double drawn = View()->transform().m11();
    ASSERT_LT(drawn, 0.99) << "the canvas is fitted to the view";
    EXPECT_EQ(BoxedPercent(Bar()->ZoomBox()->text()), int(drawn * 100 + 0.0001))
        << Bar()->ZoomBox()->text().toStdString() << " over a canvas at " << drawn;
}

INSTANTIATE_TEST_SUITE_P(Models, VideoSourceZoomBox, ::testing::Values(0x20002, 16, 35),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Model" + std::to_string(info.param);
                         });

}  // namespace
