// The calibration page and the dialogs its tool bar and side panel open, in
// English from the program's translation file: no Chinese text left and no
// text cut off; without the translation the Chinese texts stay as they are.
#include <QAction>
#include <algorithm>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "ByReveiverEditViewDlg.h"
#include "CalibrationSiderPanelDlg.h"
#include "CalibrationToolBarDlg.h"
#include "CalibrationTreeView.h"
#include "CoefFileFakes.h"
#include "CustomGroupBox.h"
#include "InterfaceOperation.h"
#include "InterfaceTexts.h"
#include "MainViewDlg.h"
#include "NullColorBrightLogic.h"
#include "ProcessorTreeWidget.h"
#include "RuntimeData.h"
#include "ToolButton.h"

namespace calitest {
namespace {

// Menus of tool buttons and their sub-menus, which the shared reader of
// visible texts leaves out (it reads push-button menus only).
void MenuTexts(const QMenu* menu, const QString& where, std::vector<fenxtest::SShownText>& out) {
    if (!menu) return;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (!a->text().isEmpty()) out.push_back({where, a->text()});
        if (!a->toolTip().isEmpty() && a->toolTip() != a->text())
            out.push_back({where + " (tip)", a->toolTip()});
        MenuTexts(a->menu(), where + "/" + a->text(), out);
    }
}

// Cut texts, less the preview's component names ("Rr" to "Bb"): data, the
// same in every language, in the 18-pixel buttons of the preview strip.
// Texts elided before they were set count as cut, and tables add their
// title cells (first row and column), which the view elides when narrow.
std::vector<fenxtest::SShownText> Cut(const QWidget* root) {
    static const QStringList kComponents = {"Rr", "Rg", "Rb", "Gr", "Gg", "Gb", "Br", "Bg", "Bb"};
    std::vector<fenxtest::SShownText> out;
    for (const auto& t : fenxtest::CutTexts(root))
        if (!kComponents.contains(t.text)) out.push_back(t);
    for (const auto& t : fenxtest::VisibleTexts(root))
        if (t.text.contains(QChar(0x2026))) out.push_back(t);
    // A push button with a word narrower than its style's size hint clips
    // its text (signs such as "+" and "..." sit in small square buttons).
    auto word = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    };
    for (const QPushButton* b : root->findChildren<QPushButton*>())
        if (b->isVisible() && word(b->text()) && !kComponents.contains(b->text()) &&
            b->sizeHint().width() > b->width())
            out.push_back({fenxtest::WidgetPath(b) + " (narrower than its hint)", b->text()});
    for (const QTableView* v : root->findChildren<QTableView*>()) {
        const QAbstractItemModel* m = v->model();
        if (!v->isVisible() || !m) continue;
        for (int r = 0; r < m->rowCount(); ++r) {
            for (int c = 0; c < m->columnCount(); ++c) {
                if ((r != 0 && c != 0) || v->isRowHidden(r) || v->isColumnHidden(c)) continue;
                const QModelIndex index = m->index(r, c);
                const QString text = index.data().toString();
                const QVariant font = index.data(Qt::FontRole);
                const QFontMetrics fm(font.isValid() ? font.value<QFont>() : v->font());
                if (!text.isEmpty() &&
                    fm.horizontalAdvance(text) + 4 > v->visualRect(index).width())
                    out.push_back({fenxtest::WidgetPath(v) + " cell", text});
            }
        }
    }
    return out;
}

std::vector<fenxtest::SShownText> Chinese(const std::vector<fenxtest::SShownText>& texts) {
    std::vector<fenxtest::SShownText> out;
    for (const auto& t : texts)
        if (fenxtest::HasCjk(t.text)) out.push_back(t);
    return out;
}

class CalibrationLanguage : public CCoefFileFixture {
protected:
    void SetUp() override {
        CCoefFileFixture::SetUp();
        calibration::g_pColorBrightLogic = &colour;
        calibration::g_pInterfaceOperation = &operation;
        // One sender whose two cabinets are detected, the screen read, chroma
        // coefficients (so the gamut group shows) and an area selected.
        CSender* s = NewSender(4);
        for (int i = 0; i < 2; ++i) {
            tiles[i] = Card(s, 0, 64 * i, 0, 64, 64, i);
            cards.AddCard(0, 0, i, QRect(64 * i, 0, 64, 64));
        }
        files.chroma = true;
        GetRuntimeData()->SetCurInterfaceDlg(enCalibrationDlg);
        GetRuntimeData()->SetCalibrationSubDlg(enSingleProcessorView);
        GetRuntimeData()->SetGotScreenInfo(true);
    }
    void TearDown() override {
        parent->hide();
        GetRuntimeData()->SetGotScreenInfo(false);
        calibration::g_pInterfaceOperation = nullptr;
        calibration::g_pColorBrightLogic = nullptr;
        CCoefFileFixture::TearDown();
    }
    // The page at its usual size with every part refreshed.
    void ShowPage() {
        ASSERT_NE(MakePage(), nullptr);
        calibration::g_pCaliBlendlineLogic = &files;
        calibration::g_pReceiverLogic = &cards;
        calibration::g_pInterfaceOperation = &operation;
        parent->show();
        page->setGeometry(0, 0, 1600, 900);
        page->show();
        page->GetTreeView()->RefreshWindow();
        page->RefreshWindow(0xFFFFFFFF, false, false);
        // As the engineer starts: the screen read from the sender.
        page->GetSidePanel()->GetImageButton(0)->click();
        page->RefreshWindow(0xFFFFFFFF, false, false);
        QCoreApplication::processEvents();
    }
    // Everything the page shows, with the menus its tool buttons drop down.
    std::vector<fenxtest::SShownText> PageTexts() {
        auto texts = fenxtest::VisibleTexts(page);
        for (QToolButton* b : page->findChildren<QToolButton*>())
            if (b->isVisible()) MenuTexts(b->menu(), fenxtest::WidgetPath(b), texts);
        return texts;
    }

    CNullColorBrightLogic colour;
    CInterfaceOperation operation;
    CTile* tiles[2] = {};
};

TEST_F(CalibrationLanguage, InEnglishThePageAndItsDialogsShowNoChineseAndCutNothing) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    ShowPage();
    const auto chinese = Chinese(PageTexts());
    EXPECT_TRUE(chinese.empty()) << fenxtest::Describe(chinese);
    const auto cut = Cut(page);
    EXPECT_TRUE(cut.empty()) << fenxtest::Describe(cut);

    CCalibrationToolBarDlg* bar = page->GetToolBar();
    CCalibrationSiderPanelDlg* side = page->GetSidePanel();
    auto menuEntry = [](QToolButton* button, const QStringList& path) {
        QMenu* menu = button->menu();
        QAction* found = nullptr;
        for (const QString& step : path) {
            found = nullptr;
            for (QAction* a : menu ? menu->actions() : QList<QAction*>())
                if (a->text() == step) found = a;
            menu = found ? found->menu() : nullptr;
        }
        return found;
    };
    const struct {
        const char* name;
        std::function<void()> open;
    } kDialogs[] = {
        {"gamut adjustment", [&] { side->GetImageButton(1)->click(); }},
        {"area selection", [&] { bar->Button(4)->click(); }},
        {"block import",
         [&] {
             QAction* a = menuEntry(bar->Button(0), {"Import by block..."});
             ASSERT_NE(a, nullptr);
             a->trigger();
         }},
        {"block export",
         [&] {
             QAction* a = menuEntry(bar->Button(1), {"Export by block..."});
             ASSERT_NE(a, nullptr);
             a->trigger();
         }},
    };
    for (const auto& row : kDialogs) {
        SCOPED_TRACE(row.name);
        int seen = 0;
        fenxtest::WhileModal(row.open, [&](QWidget* dlg) {
            ++seen;
            const auto dlgChinese = fenxtest::ChineseTexts(dlg);
            EXPECT_TRUE(dlgChinese.empty()) << fenxtest::Describe(dlgChinese);
            const auto dlgCut = Cut(dlg);
            EXPECT_TRUE(dlgCut.empty()) << fenxtest::Describe(dlgCut);
        });
        EXPECT_EQ(seen, 1);
    }

    // The edit view's context menu on a selected cabinet, read through the
    // menu seam.
    SelectOnPage(tiles[0]);
    std::vector<fenxtest::SShownText> menuTexts;
    calibration::SetMenuRunner([&](QMenu* menu, const QPoint&) {
        MenuTexts(menu, "edit view menu", menuTexts);
        return nullptr;
    });
    page->GetMainView()->GetByReceiverView()->OpenDesignCaliRcvPopMenu();
    calibration::SetMenuRunner(nullptr);
    EXPECT_FALSE(menuTexts.empty());
    const auto menuChinese = Chinese(menuTexts);
    EXPECT_TRUE(menuChinese.empty()) << fenxtest::Describe(menuChinese);

    // Messages of the side panel's and the tool bar's buttons.
    shown.clear();
    answer = CMB_Cancel;
    side->GetToolButton(0)->defaultAction()->trigger();  // reset: asks first
    side->GetToolButton(1)->click();                     // save
    side->GetToolButton(2)->click();                     // read back
    side->GetImageButton(0)->click();                    // get screen info
    EXPECT_FALSE(shown.isEmpty());
    for (const QString& text : shown) EXPECT_FALSE(fenxtest::HasCjk(text)) << text.toStdString();
}

TEST_F(CalibrationLanguage, WithoutTheTranslationThePageKeepsItsChineseTexts) {
    ShowPage();
    CCalibrationSiderPanelDlg* side = page->GetSidePanel();
    EXPECT_EQ(side->GetImageButton(0)->text(), QString::fromUtf8("获取屏幕信息"));
    EXPECT_EQ(side->GetGroup(1)->GetText(), QString::fromUtf8("校正设置"));
    EXPECT_EQ(side->GetToolButton(1)->text(), QString::fromUtf8("保存"));
    EXPECT_EQ(page->GetToolBar()->Button(0)->toolTip(), QString::fromUtf8("导入（Command+I）"));
    EXPECT_FALSE(Chinese(PageTexts()).empty());
}

}  // namespace
}  // namespace calitest

namespace calitest {
namespace {

// The side panel as the engineer sees it after reading the screen, editing
// by receiving card and then by point: every control inside its parent, no
// text cut, no line shown in part.
void CheckSidePanel(CCalibration* page) {
    CCalibrationSiderPanelDlg* side = page->GetSidePanel();
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode ? "by receiving card" : "by point");
        CModuleDataCalibration::m_instance->m_nEditMode = mode;
        page->RefreshWindow(0xFFFFFFFF, false, false);
        QCoreApplication::processEvents();
        for (int g = 0; g < CCalibrationSiderPanelDlg::GroupCount; ++g)
            EXPECT_EQ(side->GetGroup(g)->isVisible(), g != 2 || mode == 1) << "group " << g;
        const auto outside = fenxtest::OutsideParents(side);
        EXPECT_TRUE(outside.empty()) << fenxtest::Describe(outside);
        const auto cut = Cut(side);
        EXPECT_TRUE(cut.empty()) << fenxtest::Describe(cut);
        const auto low = fenxtest::CutHeights(side);
        EXPECT_TRUE(low.empty()) << fenxtest::Describe(low);
    }
    CModuleDataCalibration::m_instance->m_nEditMode = 1;
}

TEST_F(CalibrationLanguage, TheSidePanelFitsItsControlsInChinese) {
    ShowPage();
    CheckSidePanel(page);
}

TEST_F(CalibrationLanguage, TheSidePanelFitsItsControlsInEnglish) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    ShowPage();
    CheckSidePanel(page);
}

}  // namespace
}  // namespace calitest
