// The dialogs of the calibration, soft-edge, colour-adjustment, monitoring
// and printing pages, opened the way a user opens them in demo mode: their
// buttons, the entries of their buttons' menus and of the dialogs they sit
// in, in both languages at both window sizes; every one of them seen.

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QPrinter>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "CalibrationSiderPanelDlg.h"
#include "CustomSwitchButton.h"
#include "CustomToggleButton.h"
#include "MonitorSidePanelDlg.h"
#include "MultiLabel.h"
#include "QuillmereGlobal.h"
#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

// The visible, enabled button under `root` whose text or tip is `text`.
QAbstractButton* Button(const QWidget* root, const QString& text) {
    if (!root) return nullptr;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && (b->text() == text || b->toolTip() == text))
            return b;
    return nullptr;
}

QStringList Shown(const QWidget* root) {
    QStringList all;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible())
            all << QString("%1[%2|%3]%4")
                       .arg(b->metaObject()->className(), b->text(), b->toolTip())
                       .arg(b->isEnabled() ? "" : " off");
    return all;
}

// The entry `text` of a menu or of one of its sub-menus.
QAction* Entry(const QMenu* menu, const QString& text) {
    if (!menu) return nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == text) return a;
        if (QAction* inner = Entry(a->menu(), text)) return inner;
    }
    return nullptr;
}

QMenu* MenuOf(QAbstractButton* b) {
    if (auto* tool = qobject_cast<QToolButton*>(b)) return tool->menu();
    if (auto* push = qobject_cast<QPushButton*>(b)) return push->menu();
    return nullptr;
}

// Runs `open`, which pops a menu up and waits on it, and picks its entry
// `text` the way a click on it does: the menu closes and the entry runs,
// here measured with what it opens. False when no such entry showed.
bool PickFromPopup(const std::function<void()>& open, const QString& text, const QString& at,
                   QStringList& problems, QStringList& seen) {
    bool picked = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        poll.stop();
        QPointer<QAction> entry = Entry(menu, text);
        menu->hide();
        if (!entry) return;
        picked = true;
        MeasureWhatOpens(
            [&] {
                if (entry) entry->trigger();
            },
            at + " " + text, problems, seen);
    });
    poll.start();
    open();
    return picked;
}

// A text as shown, whole or cut with an ellipsis.
bool Reads(const QString& shown, const QString& full) {
    return shown == full || (shown.endsWith(QChar(0x2026)) && full.startsWith(shown.chopped(1)));
}

// Pops up the menu of the button under `root` that offers the entry `text`
// (its arrow, or the button itself when it only opens the menu) and picks it.
bool PickMenuEntry(const QWidget* root, const QString& text, const QString& at,
                   QStringList& problems, QStringList& seen) {
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || !Entry(MenuOf(b), text)) continue;
        auto* tool = qobject_cast<QToolButton*>(b);
        auto* push = qobject_cast<QPushButton*>(b);
        return PickFromPopup(
            [&] {
                if (tool)
                    tool->showMenu();
                else
                    push->showMenu();
            },
            text, at, problems, seen);
    }
    return false;
}

// A press of the mouse on a switch or a picture.
void Press(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QApplication::processEvents();
}

// Runs `action` handing each modal window it opens to `inside` (measured
// before), then closes it. A window is known by a guard, not by its
// address: the print dialog takes the place of the progress before it.
void Inside(const std::function<void()>& action, const QString& at, QStringList& problems,
            QStringList& seen, const std::function<void(QWidget*, const QString&)>& inside) {
    QList<QPointer<QWidget>> done;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->isModal()) w = top;
        }
        if (!w) return;
        for (const QPointer<QWidget>& d : done)
            if (d == w) return;
        done << w;
        timer.stop();
        QPointer<QWidget> guard(w);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const QString name = at + " " + w->metaObject()->className();
        seen << w->metaObject()->className();
        problems << Unfit(name, w);
        if (inside && guard) inside(w, name);
        if (auto* d = qobject_cast<QDialog*>(guard.data()))
            d->reject();
        else if (guard)
            guard->close();
        timer.start();
    });
    timer.start();
    action();
}

void ExpectSeen(QStringList seen, std::initializer_list<const char*> dialogs) {
    seen.removeDuplicates();
    for (const char* dialog : dialogs)
        EXPECT_TRUE(seen.contains(dialog)) << dialog << " in " << seen.join(' ').toStdString();
}

class OtherPagesDialogs : public WholeProgram {
protected:
    // The page's "获取屏幕信息" and its progress.
    void GetScreenInfo(const char* context) {
        QAbstractButton* b = Button(m_window.get(), Tr(context, "获取屏幕信息"));
        ASSERT_NE(b, nullptr) << Shown(m_window.get()).join('\n').toStdString();
        fenxtest::WhileModal([&] { b->click(); }, [](QWidget*) {});
        Settle();
    }
};

// Printing: the layout page's print button opens the print dialog, its
// print button the printer choice, its menu the watermark and the table
// header.
TEST_F(OtherPagesDialogs, PrintingDialogsFromTheLayoutPageFit) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    // The printer is made on a thread while the progress waits a few steps:
    // the first wait of a print lasts until it is made, however loaded the
    // machine.
    struct SPrinterMade {
        std::mutex lock;
        std::condition_variable made;
        bool done = false;
    };
    auto printer = std::make_shared<SPrinterMade>();
    quillmere::SetPrinterFactory([printer] {
        auto* made = new QPrinter(QPrinter::ScreenResolution);
        std::lock_guard<std::mutex> guard(printer->lock);
        printer->done = true;
        printer->made.notify_all();
        return made;
    });
    quillmere::SetSleepFn([printer](int ms) {
        {
            std::unique_lock<std::mutex> guard(printer->lock);
            printer->made.wait_for(guard, std::chrono::seconds(60), [&] { return printer->done; });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    });
    struct SRestore {
        ~SRestore() {
            quillmere::SetPrinterFactory(nullptr);
            quillmere::SetSleepFn(nullptr);
        }
    } restore;
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
        Settle();
        QAbstractButton* print = Button(m_window.get(), Tr("CToolBarDlg", "打印（Command+P）"));
        ASSERT_NE(print, nullptr) << Shown(m_window.get()).join('\n').toStdString();
        {
            std::lock_guard<std::mutex> guard(printer->lock);
            printer->done = false;
        }
        Inside([&] { print->click(); }, at, problems, seen,
               [&](QWidget* w, const QString& name) {
                   // The progress of the printer's start comes first.
                   if (!w->inherits("CPrintDlg")) return;
                   QAbstractButton* choose = Button(w, Tr("CPrintToolBar", "打印"));
                   QAbstractButton* menu = Button(w, Tr("CPrintToolBar", "菜单"));
                   ASSERT_NE(choose, nullptr) << Shown(w).join('\n').toStdString();
                   ASSERT_NE(menu, nullptr);
                   MeasureWhatOpens([&] { choose->click(); }, name, problems, seen);
                   for (const char* entry : {"水印设置...", "编辑表头..."})
                       EXPECT_TRUE(PickFromPopup([&] { menu->click(); }, Tr("CPrintToolBar", entry),
                                                 name, problems, seen))
                           << entry;
               });
    });
    ExpectSeen(seen,
               {"CPrintDlg", "CPrinterSelectionDlg", "CSetWaterMarkDlg", "CSetTableHeaderDlg"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// The lightest grey of a control as drawn: an enabled button's text, or the
// dimmed text of a disabled one.
int Lightest(QWidget* w) {
    const QImage image = w->grab().toImage();
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) most = std::max(most, qGray(image.pixel(x, y)));
    return most;
}

// Calibration in demo mode, the screen read: "回读" beside the enabled
// "保存" cannot read from a demo device; it is drawn dimmed, not like "保存",
// and its tip says why, in both languages. Before, it was drawn as enabled
// and a click said nothing.
TEST_F(OtherPagesDialogs, CalibrationReadBackInDemoModeLooksDisabledAndSaysWhy) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    for (ELanguageType language : {enLanguageChinese, enLanguageEnglish}) {
        SCOPED_TRACE(language == enLanguageEnglish ? "English" : "Chinese");
        Language(language);
        m_window->resize(kSizes[0]);
        m_window->show();
        ASSERT_TRUE(m_host->SwitchInterfaceType(enCalibrationDlg));
        Settle();
        GetScreenInfo("CCalibrationSiderPanelDlg");
        auto* panel = m_window->findChild<CCalibrationSiderPanelDlg*>();
        ASSERT_NE(panel, nullptr);
        QToolButton* save = panel->GetToolButton(1);
        QToolButton* read = panel->GetToolButton(2);
        ASSERT_TRUE(save->isVisible() && save->isEnabled());
        ASSERT_TRUE(read->isVisible());
        EXPECT_FALSE(read->isEnabled());
        EXPECT_LT(Lightest(read) + 60, Lightest(save)) << "drawn like the enabled save button";
        EXPECT_EQ(read->toolTip(), language == enLanguageEnglish
                                       ? QString("Not available in demo mode.")
                                       : QString("演示模式下不可用。"));
    }
}

// Calibration: the tool bar's block import and export (and the region
// choice inside them), the area selection and the paste of a copied area,
// the reset button's custom value, and with chroma calibration the colour
// gamut adjustment.
TEST_F(OtherPagesDialogs, CalibrationDialogsFit) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enCalibrationDlg));
        Settle();
        GetScreenInfo("CCalibrationSiderPanelDlg");
        QWidget* page = m_window.get();
        EXPECT_TRUE(PickMenuEntry(page, Tr("QObject", "分块导入..."), at, problems, seen));
        EXPECT_TRUE(PickMenuEntry(page, Tr("QObject", "分块导出..."), at, problems, seen));
        EXPECT_TRUE(
            PickMenuEntry(page, Tr("CCalibrationSiderPanelDlg", "自定义..."), at, problems, seen));
        // Point by point: an area chosen by its numbers, copied and pasted.
        QAbstractButton* byPoint = Button(page, Tr("CCalibrationToolBarDlg", "逐点编辑"));
        ASSERT_NE(byPoint, nullptr) << Shown(page).join('\n').toStdString();
        byPoint->click();
        Settle();
        QAbstractButton* area = Button(page, Tr("CCalibrationToolBarDlg", "区域选择"));
        ASSERT_NE(area, nullptr) << Shown(page).join('\n').toStdString();
        MeasureWhatOpens([&] { area->click(); }, at + " area", problems, seen);
        // Chroma calibration, the tool bar's right half, shows the gamut
        // adjustment.
        auto* type = page->findChild<CCustomToggleButton*>();
        ASSERT_NE(type, nullptr);
        fenxtest::WhileModal([&] { Press(type->GetText(false)); }, [](QWidget*) {});
        Settle();
        QAbstractButton* gamut = Button(page, Tr("CCalibrationSiderPanelDlg", "色域调整..."));
        ASSERT_NE(gamut, nullptr) << Shown(page).join('\n').toStdString();
        MeasureWhatOpens([&] { gamut->click(); }, at, problems, seen);
    });
    ExpectSeen(seen, {"CBlockImportExportDlg", "CRegionSelectDlg", "CResetCoefDlg",
                      "CColorGamutAdjustDlg"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// Soft edge: the normal panel's reset to a custom value; the advanced
// mode's export, which asks for the processors.
TEST_F(OtherPagesDialogs, SoftEdgeDialogsFit) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        SwitchPages(kAllPagesOn);
        ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
        Settle();
        GetScreenInfo("CSidePanelNormalBlendlineDlg");
        EXPECT_TRUE(PickMenuEntry(m_window.get(), Tr("CSidePanelNormalBlendlineDlg", "自定义..."),
                                  at, problems, seen))
            << Shown(m_window.get()).join('\n').toStdString();
        SwitchPages(
            "SupportBlendline=1\nShowBlendline=1\nSupportNormalBlendline=1\n"
            "ShowNormalBlendline=0\n");
        ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
        Settle();
        QAbstractButton* exp = Button(m_window.get(), Tr("CToolBarBlendline", "导出（Ctrl+E）"));
        ASSERT_NE(exp, nullptr) << Shown(m_window.get()).join('\n').toStdString();
        MeasureWhatOpens([&] { exp->click(); }, at + " advanced", problems, seen);
    });
    ExpectSeen(seen, {"CResetCoefDlg", "CImportExportPrcSelectDlg"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// Colour adjustment: with the screen read and every cabinet selected
// (Ctrl+A) and adjustment on, the simple and the advanced adjustment; with
// the original values known, their dialog.
TEST_F(OtherPagesDialogs, ColourAdjustmentDialogsFit) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enColorBrightDlg));
        Settle();
        GetScreenInfo("CSidePanelHuecraftDlg");
        ASSERT_NE(SelectAllOnColourView(m_window.get()), nullptr);
        QWidget* panel = nullptr;
        for (QWidget* w : m_window->findChildren<QWidget*>())
            if (w->inherits("CSidePanelHuecraftDlg")) panel = w;
        ASSERT_NE(panel, nullptr);
        auto* on = panel->findChild<CCustomSwitchButton*>();
        ASSERT_NE(on, nullptr);
        if (!on->isOpen()) {
            fenxtest::WhileModal([&] { Press(on); }, [](QWidget*) {});
            Settle();
        }
        QAbstractButton* known = Button(panel, Tr("CSidePanelHuecraftDlg", "已知"));
        ASSERT_NE(known, nullptr) << Shown(panel).join('\n').toStdString();
        known->click();
        Settle();
        for (const char* text : {"简单调整...", "高级调整..."}) {
            QAbstractButton* b = Button(panel, Tr("CSidePanelHuecraftDlg", text));
            ASSERT_NE(b, nullptr) << text << Shown(panel).join('\n').toStdString();
            MeasureWhatOpens([&] { b->click(); }, at, problems, seen);
        }
        QAbstractButton* original = nullptr;
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() &&
                Reads(b->text(), Tr("CSidePanelHuecraftDlg", "原始颜色和亮度...")))
                original = b;
        ASSERT_NE(original, nullptr) << Shown(panel).join('\n').toStdString();
        MeasureWhatOpens([&] { original->click(); }, at, problems, seen);
    });
    ExpectSeen(seen, {"CSimpleAdjustmentDlg", "CAdvanceAdjustmentDlg", "COriginalValueDlg"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// Colour adjustment across batches: one cabinet given other original
// values (its dialog's "设置默认值" with one value changed, saved to the
// selected receiving card), every cabinet selected then holds two batches
// and opens the multi-batch adjustment.
TEST_F(OtherPagesDialogs, MultiBatchAdjustmentFits) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    m_window->resize(kSizes[0]);
    m_window->show();
    QWidget* panel = nullptr;
    QGraphicsView* view = nullptr;
    const auto start = [&] {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enColorBrightDlg));
        Settle();
        GetScreenInfo("CSidePanelHuecraftDlg");
        panel = nullptr;
        view = nullptr;
        for (QWidget* w : m_window->findChildren<QWidget*>())
            if (w->inherits("CSidePanelHuecraftDlg")) panel = w;
        ASSERT_NE(panel, nullptr);
        view = SelectAllOnColourView(m_window.get());
        ASSERT_NE(view, nullptr);
        auto* on = panel->findChild<CCustomSwitchButton*>();
        ASSERT_NE(on, nullptr);
        if (!on->isOpen()) fenxtest::WhileModal([&] { Press(on); }, [](QWidget*) {});
        QAbstractButton* known = Button(panel, Tr("CSidePanelHuecraftDlg", "已知"));
        ASSERT_NE(known, nullptr);
        known->click();
        Settle();
    };
    start();
    if (HasFatalFailure()) return;
    // One cabinet alone, clicked in the view.
    QGraphicsItem* cabinet = nullptr;
    for (QGraphicsItem* item : view->items())
        if (item->flags() & QGraphicsItem::ItemIsSelectable) cabinet = item;
    ASSERT_NE(cabinet, nullptr);
    const QPoint at = view->mapFromScene(cabinet->sceneBoundingRect().center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    Settle();
    ASSERT_TRUE(cabinet->isSelected());
    QAbstractButton* original = nullptr;
    for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() &&
            Reads(b->text(), Tr("CSidePanelHuecraftDlg", "原始颜色和亮度...")))
            original = b;
    ASSERT_NE(original, nullptr);
    QStringList problems, seen;
    int saved = 0;
    Inside([&] { original->click(); }, "", problems, seen,
           [&](QWidget* w, const QString&) {
               QAbstractButton* preset = Button(w, Tr("COriginalValueDlg", "设置默认值"));
               ASSERT_NE(preset, nullptr) << Shown(w).join('\n').toStdString();
               preset->click();
               auto* red = w->findChild<QDoubleSpinBox*>();
               ASSERT_NE(red, nullptr);
               red->setValue(red->value() * 0.8 + 1);
               QAbstractButton* save = Button(w, Tr("COriginalValueDlg", "保存到接收卡"));
               ASSERT_NE(save, nullptr) << Shown(w).join('\n').toStdString();
               fenxtest::WhileModal([&] { save->click(); },
                                    [&](QWidget* box) {
                                        for (QLabel* l : box->findChildren<QLabel*>())
                                            if (l->text() == Tr("COriginalValueDlg", "保存成功。"))
                                                ++saved;
                                    });
           });
    ASSERT_GT(saved, 0) << "the original values were not saved";
    problems.clear();
    seen.clear();
    InEveryLanguageAndSize([&](const QString& where) {
        start();
        if (HasFatalFailure()) return;
        QAbstractButton* batches = Button(panel, Tr("CSidePanelHuecraftDlg", "多批次调整..."));
        ASSERT_NE(batches, nullptr) << Shown(panel).join('\n').toStdString();
        MeasureWhatOpens([&] { batches->click(); }, where, problems, seen);
    });
    ExpectSeen(seen, {"CBatchAdjustmentDlg"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// Monitoring: the video-source picture of the side panel shows the input
// signals; their "设置..." opens the input choice, and a row monitored by
// format its format.
TEST_F(OtherPagesDialogs, MonitoringDialogsFit) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enMonitorDlg));
        Settle();
        QList<CMultiLabel*> pictures;
        for (CMultiLabel* l : m_window->findChildren<CMultiLabel*>())
            if (dynamic_cast<CMonitorSidePanelDlg*>(l->parentWidget())) pictures << l;
        ASSERT_GT(pictures.size(), 2);
        Press(pictures[2]);  // the video source, under the title "主控"
        Settle();
        QAbstractButton* set = Button(m_window.get(), Tr("CSignalWidget", "设置..."));
        ASSERT_NE(set, nullptr) << Shown(m_window.get()).join('\n').toStdString();
        Inside([&] { set->click(); }, at, problems, seen,
               [&](QWidget* w, const QString& name) {
                   QList<CCustomSwitchButton*> switches = w->findChildren<CCustomSwitchButton*>();
                   ASSERT_GE(switches.size(), 2) << name.toStdString();
                   if (!switches[0]->isOpen()) Press(switches[0]);
                   if (!switches[1]->isOpen()) Press(switches[1]);
                   Settle();
                   QAbstractButton* edit = nullptr;
                   for (QToolButton* t : w->findChildren<QToolButton*>())
                       if (t->isVisible() && t->size() == QSize(14, 14)) edit = t;
                   ASSERT_NE(edit, nullptr) << Shown(w).join('\n').toStdString();
                   MeasureWhatOpens([&] { edit->click(); }, name, problems, seen);
               });
    });
    ExpectSeen(seen, {"CVideoInputSetDlg", "CSignalSetDlg"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

}  // namespace
