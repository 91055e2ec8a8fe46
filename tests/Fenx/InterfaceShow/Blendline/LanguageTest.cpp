// The soft-edge page in English: no Chinese text and nothing cut off on the
// page, in its menus, message boxes and the processor selection dialog its
// buttons open; without the translation the page keeps its Chinese texts.
#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "Blendline.h"
#include "BlendlineFixture.h"
#include "BlendlineTreeDlg.h"
#include "BlendlineViewArea.h"
#include "BlendlineViewDlg.h"
#include "ImportExportPrcSelectDlg.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "InterfaceTexts.h"
#include "SidePanelAdvanceBlendlineDlg.h"
#include "SidePanelNormalBlendlineDlg.h"
#include "ToolBarBlendline.h"

namespace blendlinetest {
namespace {

using fenxtest::ChineseTexts;
using fenxtest::HasCjk;

class BlendlineLanguageTest : public CBlendlineFixture {
protected:
    void SetUp() override {
        CBlendlineFixture::SetUp();
        parent = std::make_unique<QWidget>();
        parent->resize(1600, 900);
        host.parent = parent.get();
        blendline::SetFileDialogRunner([this](QWidget*, bool, const QString& caption,
                                              const QString&, const QString&, QString*) {
            shown << caption;
            return QString();
        });
        blendline::SetPrcSelectRunner([this](CImportExportPrcSelectDlg& dialog) {
            ++selections;
            dialog.show();
            Check("processor selection", &dialog);
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override {
        parent.reset();
        CBlendlineFixture::TearDown();
    }

    // One sender with a row of cabinets whose cards match them, shown as the
    // normal or the advanced page at the program's size.
    CBlendline* MakePage(bool normal) {
        ShowPages(normal, !normal);
        CSender* s = AddSender(2);
        sender.ports[0] = 2;
        QList<QRect> areas;
        for (int c = 0; c < 3; ++c) {
            AddTile(s, 0, c * 64, 0, 64, 64, c);
            areas << QRect(c * 64, 0, 64, 64);
        }
        receiver.cards[{0, 0}] = 3;
        receiver.areas[{0, 0}] = areas;
        sender.senderCount = 1;
        Project().SetCurrentSender(0);
        // The single-processor view shows every section of the side panel.
        RememberNode(EnProcessorNode, 0);
        IFenxLabel* face = nullptr;
        if (!Blendline_Init(&host, &face)) return nullptr;
        blendline::g_pSenderLogic = &sender;
        blendline::g_pReceiverLogic = &receiver;
        blendline::g_pCaliBlendlineLogic = &cali;
        blendline::g_pAdvancedBlendlineLogic = &advanced;
        blendline::g_pMonitorLogic = &monitor;
        auto* page = dynamic_cast<CBlendline*>(face);
        page->resize(1600, 860);
        parent->show();
        page->show();
        page->RefreshWindow(0xFFFFFFFF, false, false);
        QCoreApplication::processEvents();
        return page;
    }

    void Check(const QString& where, QWidget* root) {
        EXPECT_EQ(fenxtest::Unreadable(root), "") << where.toStdString();
    }

    // Every enabled button of the tool bar and the side panel, clicked; what
    // they open (menus, message boxes, captions) is collected in `shown`.
    void ClickAll(QWidget* root) {
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            // Drop-down menus are read with the page; a click would run them.
            auto* push = qobject_cast<QPushButton*>(b);
            auto* tool = qobject_cast<QToolButton*>(b);
            if ((push && push->menu()) || (tool && tool->menu())) continue;
            b->click();
            QCoreApplication::processEvents();
        }
    }

    QStringList Opened() const {
        QStringList out = shown + messages;
        for (const QStringList& menu : menus) out += menu;
        return out;
    }

    std::unique_ptr<QWidget> parent;
    QStringList shown;
    int selections = 0;
};

TEST_F(BlendlineLanguageTest, EnglishPageMenusAndMessagesHoldNoChineseAndNothingIsCut) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    const struct {
        const char* name;
        bool normal;
    } variants[] = {{"normal", true}, {"advanced", false}};
    for (const auto& v : variants) {
        SCOPED_TRACE(v.name);
        CBlendline* page = MakePage(v.normal);
        ASSERT_NE(page, nullptr);
        Check(v.name, page);
        // The side panel after the screen information was read, with the
        // longest correction states.
        const struct {
            const char* state;
            QMap<int, int> types;
            bool fromModule;
        } states[] = {{"brightness from the cards", {{0, 0x77}, {1, 0x77}, {2, 0x77}}, false},
                      {"chroma from the modules", {{0, 0x99}, {1, 0x99}, {2, 0x99}}, true},
                      {"states differ", {{0, 0x77}, {1, 0x99}, {2, 0x99}}, false}};
        for (const auto& st : states) {
            receiver.cardType = st.types;
            receiver.fromModule = st.fromModule;
            emit page->GetTreeDlg()->GotInfoSignal();
            page->RefreshWindow(0xFFFFFFFF, false, false);
            QCoreApplication::processEvents();
            Check(QString(v.name) + ", " + st.state, page);
        }

        shown.clear();
        messages.clear();
        menus.clear();
        CProcessorTreeWidget* tree = page->GetTreeDlg()->GetTreeWidget();
        tree->clearSelection();
        tree->GetRootNode()->setSelected(true);
        page->GetTreeDlg()->ContextMenuEvent();
        // The seam view's context menu.
        QWidget* seams = page->GetViewDlg()->GetSeamViewArea()->viewport();
        if (seams->isVisible())
            QTest::mouseClick(seams, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
        ClickAll(page->GetToolBar());
        ClickAll(v.normal ? static_cast<QWidget*>(page->GetNormalPanel())
                          : page->GetAdvancePanel());
        EXPECT_FALSE(Opened().isEmpty());
        // The advanced page exports through the processor selection dialog.
        EXPECT_EQ(selections > 0, !v.normal);
        selections = 0;
        QStringList chinese;
        for (const QString& t : Opened())
            if (HasCjk(t)) chinese << t;
        EXPECT_TRUE(chinese.isEmpty()) << chinese.join("\n").toStdString();
        parent.reset();
        parent = std::make_unique<QWidget>();
        parent->resize(1600, 900);
        host.parent = parent.get();
    }
}

// The Chinese interface is unchanged: the same page without the translation
// shows its Chinese source texts.
TEST_F(BlendlineLanguageTest, WithoutTheTranslationThePageStaysChinese) {
    CBlendline* page = MakePage(true);
    ASSERT_NE(page, nullptr);
    QStringList texts;
    for (const auto& t : ChineseTexts(page)) texts << t.text;
    EXPECT_TRUE(texts.contains("获取屏幕信息")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("校正设置")) << texts.join("|").toStdString();
    EXPECT_EQ(page->GetToolBar()->Button(0)->toolTip(), "导入（Ctrl+I）");
}

}  // namespace
}  // namespace blendlinetest
