// The colour-adjustment page and the dialogs its side panel opens, in
// English: no Chinese text left and none cut off by its control; without
// the translation the page still shows its Chinese texts.
#include <QApplication>
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <vector>

#include "AdvanceAdjustmentDlg.h"
#include "BatchAdjustmentDlg.h"
#include "CustomComboBox.h"
#include "HuecraftFixture.h"
#include "HuecraftTreeDlg.h"
#include "HuecraftView.h"
#include "InterfaceTexts.h"
#include "OriginalValueDlg.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "SidePanelHuecraftDlg.h"
#include "SimpleAdjustmentDlg.h"

namespace huecrafttest {
namespace {

using fenxtest::Describe;

using SShown = fenxtest::SShownWindow;
using fenxtest::ReadMenuWindow;
using fenxtest::ReadWindow;

// One selected cabinet of sender 0 with known originals, so that the side
// panel shows every adjustment button and each dialog has a card to show.
class HuecraftLanguage : public CHuecraftFixture {
protected:
    void SetUp() override {
        CHuecraftFixture::SetUp();
        CSidePanelHuecraftDlg::ForgetFirstReadBack();
        CSender* s = AddSender();
        Project().SetCurrentSender(0);
        Runtime().SetAllDisselected(kPage);
        Runtime().SetSenderSelected(kPage, 0);
        AddTile(s, 0, QRect(0, 0, 64, 64), 0, 1, true);
        receiver.gamut << Key(0, 0, 0);
        receiver.counts["0/0"] = 1;
        bright.AddCoef(0, 0, 0, true);
        bright.tens[Key(0, 0, 0)] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
        CModuleDataHuecraft::m_instance->m_bOriginalKnown = true;
    }
    void TearDown() override {
        huecraft::SetDialogRunner(nullptr);
        CModuleDataHuecraft::m_instance->m_bOriginalKnown = false;
        CHuecraftFixture::TearDown();
    }

    // The page at its usual size, then each dialog of the side panel's
    // buttons as it shows; the message boxes' texts are in `messages`.
    std::vector<SShown> ShowAll() {
        std::vector<SShown> out;
        if (!MakePage()) return out;
        parent->resize(1200, 700);
        parent->show();
        page->setGeometry(0, 0, 1200, 700);
        page->show();
        page->GetTreeDlg()->RefreshWindow();
        QApplication::processEvents();
        out.push_back(ReadWindow("page", page));

        huecraft::SetDialogRunner([&](QDialog* d) {
            d->show();
            QApplication::processEvents();
            out.push_back(ReadWindow(d->metaObject()->className(), d));
            d->hide();
            return 0;
        });
        CSidePanelHuecraftDlg* panel = page->GetSidePanel();
        const std::function<void()> opens[] = {
            [&] { panel->PushButtonSlots(1); },  // simple adjustment
            [&] { panel->PushButtonSlots(2); },  // advanced adjustment
            [&] { panel->PushButtonSlots(3); },  // multi-batch adjustment
            [&] { panel->OtherSlots(1, 0); },    // original colour and luminance
        };
        for (const auto& open : opens) open();

        // The tree's context menu on the sender and on the root.
        huecraft::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            out.push_back(ReadMenuWindow("tree menu", menu));
            return nullptr;
        });
        CProcessorTreeWidget* tree = page->GetTreeDlg()->GetTreeWidget();
        CProcessorTreeWidgetItem* nodes[2] = {nullptr, tree->GetRootNode()};
        for (CProcessorTreeWidgetItem* i : tree->AllNodes())
            if (i->GetNodeType() == EnProcessorNode && i->GetNodeIndex() == 0) nodes[0] = i;
        for (CProcessorTreeWidgetItem* node : nodes) {
            if (!node) continue;
            tree->clearSelection();
            tree->setCurrentItem(node);
            node->setSelected(true);
            page->GetTreeDlg()->ContextMenuEvent();
        }
        return out;
    }
};

const QStringList kWindows = {"page",
                              "CSimpleAdjustmentDlg",
                              "CAdvanceAdjustmentDlg",
                              "CBatchAdjustmentDlg",
                              "COriginalValueDlg",
                              "tree menu",
                              "tree menu"};

TEST_F(HuecraftLanguage, EnglishPageAndDialogsShowNoChineseAndNothingCut) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    const std::vector<SShown> shown = ShowAll();
    QStringList names;
    for (const SShown& s : shown) names << s.name;
    ASSERT_EQ(names, kWindows);
    for (const SShown& s : shown) {
        EXPECT_TRUE(s.chinese.empty()) << s.name.toStdString() << ":\n" << Describe(s.chinese);
        EXPECT_TRUE(s.cut.empty()) << s.name.toStdString() << ":\n" << Describe(s.cut);
    }
    for (const QString& m : messages) EXPECT_FALSE(fenxtest::HasCjk(m)) << m.toStdString();
}

TEST_F(HuecraftLanguage, WithoutTheTranslationThePageStaysChinese) {
    const std::vector<SShown> shown = ShowAll();
    QStringList names;
    for (const SShown& s : shown) names << s.name;
    ASSERT_EQ(names, kWindows);
    for (const SShown& s : shown) EXPECT_FALSE(s.chinese.empty()) << s.name.toStdString();
    EXPECT_EQ(page->GetSidePanel()->findChild<QPushButton*>()->text(), "获取屏幕信息");
}

// A language switch builds the page again (the host deletes it and asks the
// entry for a new one): the new page draws at the zoom the last one had,
// its box showing it to the nearest percent (0.59 is 58.99... hundredths),
// and its panel starts from the senders the last panel had, so the screen
// information read before stays read.
TEST_F(HuecraftLanguage, APageBuiltAgainKeepsItsZoomAndItsSelection) {
    ASSERT_NE(MakePage(), nullptr);
    parent->show();
    page->show();
    page->GetTreeDlg()->RefreshWindow();
    page->GetSidePanel()->RefreshWindow();
    QApplication::processEvents();
    Runtime().SetGotScreenInfo(true);  // as reading the screen leaves it
    page->GetViewDlg()->SetScale(0.59f);
    page->GetToolBar()->RefreshWindow();
    ASSERT_EQ(page->GetToolBar()->GetZoomCombo()->text(), "59%");

    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    delete page;
    page = nullptr;
    ASSERT_NE(MakePage(), nullptr);
    page->show();
    page->GetTreeDlg()->RefreshWindow();
    page->GetSidePanel()->RefreshWindow();
    page->GetToolBar()->RefreshWindow();
    QApplication::processEvents();
    EXPECT_NEAR(page->GetViewDlg()->GetView()->transform().m11(), 0.59, 1e-6);
    EXPECT_EQ(page->GetToolBar()->GetZoomCombo()->text(), "59%");
    EXPECT_TRUE(Runtime().IsGotScreenInfo());
    EXPECT_TRUE(Runtime().IsSenderSelected(kPage, 0));
}

}  // namespace
}  // namespace huecrafttest
