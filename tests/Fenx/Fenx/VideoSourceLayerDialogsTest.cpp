// The video-source page's window, canvas, reference-line and resolution
// dialogs, each opened the way a user opens it in demo mode, in both
// languages at both window sizes.
#include "WholeProgram.h"

#include <QKeyEvent>
#include <QPushButton>

#include "FeedstageGlobal.h"
#include "FeedstageLayerView.h"
#include "FeedstageMainViewDlg.h"
#include "FeedstageScaleDlg.h"
#include "FeedstageSidePanelDlg.h"
#include "FeedstageToolBarDlg.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"

namespace {

using namespace wholeprogram;
using feedstage::g_pModuleDataFeedstage;

// Picks the entry `text` of the next menu that pops up, as a user's Return
// on the highlighted entry does; a menu without it (or with it disabled) is
// closed and its entries are kept for the message.
// The dialogs this file answers for; the ones they open that belong to other
// commands (the EDID list of the tree's menu, a message box) are measured by
// those commands' own cases.
const QStringList kOwnDialogs = {"CPresetSceneManagerDlg",
                                 "CSceneSaveDlg",
                                 "CSetTableauDlg",
                                 "CSetWndSizeDlg",
                                 "CSplitLineChangePosition",
                                 "CSplitLinePresetLayoutDlg",
                                 "CVideoOutSetCanvasSetDlg",
                                 "CVideoOutSetDlg",
                                 "CVideoRecallPresetDlg",
                                 "CVideoSavePresetDlg",
                                 "CWndSizeDlg",
                                 "CSetCanvasDlg"};

// The problems of `problems` ("<where> <dialog>... <kind>: <widget>: <text>")
// found in one of the own dialogs.
QStringList OwnProblems(const QStringList& problems) {
    QStringList own;
    for (const QString& p : problems) {
        int end = p.size();
        for (const char* kind : {" outside: ", " cut: ", " clipped: ", " low: "})
            if (const int at = p.indexOf(kind); at >= 0) end = qMin(end, at);
        const QString head = p.left(end);
        if (kOwnDialogs.contains(head.mid(head.lastIndexOf(' ') + 1))) own << p;
    }
    return own;
}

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
    // What a press of `button` of the mouse at `p` of the canvas opens from
    // the menu it pops up: its entry `entry`.
    void CanvasMenuEntry(QPoint p, const char* entry, const QString& at, QStringList& problems,
                         QStringList& seen) {
        CMenuPick pick(Tr("CFeedstageLayerView", entry));
        MeasureWhatOpens([&] { QTest::mouseClick(View()->viewport(), Qt::RightButton, {}, p); },
                         at + " canvas menu " + Tr("CFeedstageLayerView", entry), problems, seen);
        EXPECT_TRUE(pick.Picked())
            << at.toStdString() << ": no entry " << Tr("CFeedstageLayerView", entry).toStdString()
            << " in " << pick.Offered().toStdString();
        Settle();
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
    static void ExpectSeen(QStringList seen, const QStringList& expected, const QString& at) {
        seen.removeDuplicates();
        for (const QString& dialog : expected)
            EXPECT_TRUE(seen.contains(dialog))
                << at.toStdString() << ": " << dialog.toStdString()
                << " not seen; seen: " << seen.join(' ').toStdString();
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
        for (int button : {3, 6}) {
            QAbstractButton* b = Bar()->Button(button);
            ASSERT_TRUE(b->isVisible() && b->isEnabled()) << at.toStdString() << " " << button;
            MeasureWhatOpens([&] { b->click(); }, at + " tool bar " + b->toolTip(), problems, seen);
            Settle();
        }
        CanvasMenuEntry(LayerCentre(), "设置窗口大小...", at, problems, seen);
        const QPoint free = Background();
        ASSERT_GE(free.x(), 0) << at.toStdString() << ": the canvas has no free place";
        CanvasMenuEntry(free, "画布大小设置...", at, problems, seen);
    });
    ExpectSeen(seen, {"CSetWndSizeDlg", "CSetTableauDlg", "CSetCanvasDlg"}, "Verrandel");
    const QStringList own = OwnProblems(problems);
    EXPECT_TRUE(own.isEmpty()) << own.join('\n').toStdString();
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
        {
            CMenuPick pick(Tr(bar, "常用参考线布局..."));
            MeasureWhatOpens([&] { lines->click(); }, at + " tool bar reference lines", problems,
                             seen);
            EXPECT_TRUE(pick.Picked()) << at.toStdString() << " " << pick.Offered().toStdString();
            Settle();
        }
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
        {
            CMenuPick pick(Tr("CFeedstageMainViewDlg", "修改选中参考线位置..."));
            MeasureWhatOpens([&] { QTest::mouseClick(ruler, Qt::RightButton, {}, mark); },
                             at + " ruler menu", problems, seen);
            EXPECT_TRUE(pick.Picked()) << at.toStdString() << " " << pick.Offered().toStdString();
            Settle();
        }
        // Selected with a left click, the line's position is the tool bar's too.
        QTest::mouseClick(ruler, Qt::LeftButton, {}, mark);
        Settle();
        {
            CMenuPick pick(Tr(bar, "修改选中参考线位置..."));
            MeasureWhatOpens([&] { lines->click(); }, at + " tool bar reference lines", problems,
                             seen);
            EXPECT_TRUE(pick.Picked()) << at.toStdString() << " " << pick.Offered().toStdString();
            Settle();
        }
    });
    ExpectSeen(seen, {"CSplitLinePresetLayoutDlg", "CSplitLineChangePosition"},
               QString("model %1").arg(GetParam()));
    const QStringList own = OwnProblems(problems);
    EXPECT_TRUE(own.isEmpty()) << own.join('\n').toStdString();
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
struct SWithheld {
    int model;
    QStringList dialogs;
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
        // The entries of the preset menu, filled as it fills itself before it
        // shows; of the 16 save entries the first one.
        bar->OpenPresetMenu();
        QList<QPointer<QAction>> entries;
        for (QAction* a : bar->PresetMenu()->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            if (a->menu()) {
                if (!a->menu()->actions().isEmpty()) entries << a->menu()->actions().first();
                continue;
            }
            entries << a;
        }
        EXPECT_FALSE(entries.isEmpty()) << at.toStdString();
        for (const QPointer<QAction>& entry : entries) {
            const QString text = entry ? entry->text() : QString();
            MeasureWhatOpens(
                [&] {
                    if (entry) entry->trigger();
                },
                at + " preset menu " + text, problems, seen);
            Settle();
        }
        // The output ports are a video processor's.
        if (feedstage::g_pSenderLogic->IsProcessorV()) {
            MeasureWhatOpens([&] { Bar()->ActionSlots(8); }, at + " output port settings", problems,
                             seen);
            Settle();
        }
        auto* side = m_window->findChild<CFeedstageSidePanelDlg*>();
        ASSERT_NE(side, nullptr);
        // An input code the demo device does not have: no signal.
        SSignalPosInfo none{};
        none.sourceType = 0x7F;
        MeasureWhatOpens([&] { side->OnDirectOutputSelect(none); }, at + " direct output", problems,
                         seen);
        Settle();
    });
    ExpectSeen(seen, w.dialogs, QString("model %1").arg(w.model));
    const QStringList own = OwnProblems(problems);
    EXPECT_TRUE(own.isEmpty()) << own.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Models, VideoSourceWithheldDialogs,
    ::testing::Values(SWithheld{35,
                                {"CVideoSavePresetDlg", "CVideoRecallPresetDlg", "CWndSizeDlg"}},
                      SWithheld{0x20002,
                                {"CSceneSaveDlg", "CPresetSceneManagerDlg", "CVideoOutSetDlg",
                                 "CVideoOutSetCanvasSetDlg", "CWndSizeDlg"}}),
    [](const ::testing::TestParamInfo<SWithheld>& info) {
        return "Model" + std::to_string(info.param.model);
    });

}  // namespace
