// The control page in English: every tab and the dialogs its main buttons
// open show no Chinese text that is not data and cut no text off; without
// the translation the same page keeps its Chinese texts.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "AdvColorAdjWidget.h"
#include "AdvColorItemBtn.h"
#include "AdvanceWidget.h"
#include "ColorAdjWidget.h"
#include "ControlFixture.h"
#include "ControlToolBar.h"
#include "ControlTreeView.h"
#include "CustomToolButton.h"
#include "InterfaceTexts.h"
#include "LightAdjWidget.h"
#include "MainView.h"

using namespace controltest;

namespace {

// Every ability the page's tabs, panels and buttons are shown for.
const QSet<QString> kAllAbilities = {"IsSupportHDR",
                                     "IsSupportExactColor",
                                     "IsSupportBetterGray",
                                     "IsSupportVSyncDelay",
                                     "IsSupportNew3D",
                                     "IsSupport3D",
                                     "IsSupportArtnet",
                                     "IsSupportColorCube",
                                     "IsSupportColorCurve",
                                     "IsSupport3DLUT",
                                     "IsSupportPictureAdj",
                                     "IsSupportControlShowVideo",
                                     "IsSupportGostravinchange",
                                     "IsSupportZeroLatency",
                                     "IsSupportLowLatency",
                                     "IsSupportOpticFibere",
                                     "IsSupportLongFrame",
                                     "IsSupportNetControl",
                                     "IsSupportScreenColorAndBrt",
                                     "IsSupportColorSpace",
                                     "IsSupportSyncSource",
                                     "IsSupportSenderRename",
                                     "IsSupportInputAudio",
                                     "IsSupportSignalAbnormal",
                                     "IsSupportVSyncMultiFreq",
                                     "IsSupportSelectMultiFreq",
                                     "IsSupportColorTempFLag",
                                     "IsSupportFrameRemapping",
                                     "IsSupportSplitNetPort",
                                     "IsSupportReduceToFull",
                                     "IsSupportFreeze",
                                     "IsSupportBlackScreen",
                                     "IsSupportTestMode",
                                     "IsSupportSignalLowDelay",
                                     "IsSupportVirtualPix",
                                     "IsSupportSharpenAdjust",
                                     "IsSupportDynamicBrightness",
                                     "IsSupportWorkMode",
                                     "IsSupportFiberWorkMode",
                                     "IsSupportPortBrightness",
                                     "IsSupportCustomTestPatterns",
                                     "IsSupportAdvancedBlendlineLabel"};

// Texts that are data: the sender's names.
const QStringList kData = {"Sender 1"};

// The sender logic with the abilities the fakes answer no to: a partial
// factory reset and an optical port with video loop-out.
class CLanguageSenderLogic : public CFakeSenderLogic {
public:
    bool partReset = false;
    bool IsSupportPartRefactory(int) override { return partReset; }
    int GetFiberCount(int) override { return 1; }
    bool IsOpticalFiberSupportVideoLoop(int, int) override { return true; }
};

class LanguagePage : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            box->Answer(box->IsQuestion() ? CMB_Yes : CMB_Ok);
        });
        control::SetPauseHook([](int) {});
        AddSender();
        lang.At(0).flags = kAllAbilities;
        lang.typeName = "Verrandel";
    }
    CControl* ShowPage() {
        if (!MakePage()) return nullptr;
        control::g_pSenderLogic = &lang;
        QRect rect(0, 0, 1600, 900);
        page->MoveWindow(rect);
        page->InterShowWindow(true);
        parent->show();
        page->RefreshWindow(0xFFFFFFFF, false, false);
        CProcessorTreeWidget* treeWidget = page->GetTreeView()->GetTreeWidget();
        treeWidget->clearSelection();
        for (CProcessorTreeWidgetItem* n : treeWidget->AllNodes())
            n->setSelected(n->GetNodeType() == EnProcessorNode);
        page->RefreshWindow(0xFFFFFFFF, false, false);
        QCoreApplication::processEvents();
        return page;
    }
    // The tabs the tool bar shows.
    QList<int> ShownTabs() const {
        QList<int> tabs;
        for (int tab = 0; tab < 7; ++tab) {
            CCustomToolButton* b = page->GetToolBar()->GetTabButton(tab);
            if (b && b->isVisible()) tabs << tab;
        }
        return tabs;
    }
    // What the tool bar sends when a tab's click has slid its underline there.
    void ShowTab(int tab) {
        emit page->GetToolBar()->ShowSettingWidget(tab);
        QCoreApplication::processEvents();
    }
    // Chinese and cut texts of every shown tab.
    void ReadTabs(std::vector<fenxtest::SShownText>& chinese,
                  std::vector<fenxtest::SShownText>& cut) {
        for (int tab : ShownTabs()) {
            ShowTab(tab);
            for (auto& t : fenxtest::ChineseTexts(page, kData)) chinese.push_back(t);
            for (auto& t : fenxtest::CutTexts(page)) cut.push_back(t);
        }
    }

    CLanguageSenderLogic lang;
};

TEST_F(LanguagePage, EnglishTabsShowNoChineseAndCutNothing) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    ASSERT_NE(ShowPage(), nullptr);
    EXPECT_EQ(ShownTabs().size(), 7) << "every tab of the page";
    // The input source panel takes the picture adjustment's place: once
    // with it and once without it.
    QSet<QString> withoutInput = kAllAbilities;
    withoutInput.remove("IsSupportControlShowVideo");
    for (const QSet<QString>& abilities : {kAllAbilities, withoutInput}) {
        SCOPED_TRACE(abilities.size());
        lang.At(0).flags = abilities;
        page->RefreshWindow(0xFFFFFFFF, false, false);
        std::vector<fenxtest::SShownText> chinese, cut;
        ReadTabs(chinese, cut);
        EXPECT_TRUE(chinese.empty()) << fenxtest::Describe(chinese);
        EXPECT_TRUE(cut.empty()) << fenxtest::Describe(cut);
    }
    // The menus of the page (the tree's context menu, the combo boxes' and
    // the preset menus), which show only on a click.
    QStringList menuTexts;
    for (QMenu* menu : page->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (fenxtest::HasCjk(action->text()) && !kData.contains(action->text()))
                menuTexts << action->text();
    EXPECT_TRUE(menuTexts.isEmpty()) << menuTexts.join(" | ").toStdString();
}

// The advanced colour tab in English: each item of the column, checked in
// turn with its bar showing, holds its text; the column's title and the
// item's page keep out of each other's way.
TEST_F(LanguagePage, EnglishAdvancedColourColumnCutsNothing) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    ASSERT_NE(ShowPage(), nullptr);
    ShowTab(2);
    auto* column = page->findChild<CAdvColorAdjWidget*>();
    ASSERT_NE(column, nullptr);
    ASSERT_TRUE(column->isVisible());
    const QLabel* title = nullptr;
    for (const QLabel* l : column->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (l->text() == QCoreApplication::translate("CAdvColorAdjWidget", "高级颜色设置"))
            title = l;
    ASSERT_NE(title, nullptr);
    const QFrame* line = column->findChild<QFrame*>("Line");
    ASSERT_NE(line, nullptr);
    std::vector<fenxtest::SShownText> problems;
    for (CAdvColorItemBtn* item : column->findChildren<CAdvColorItemBtn*>()) {
        if (!item->isVisible()) continue;
        item->click();
        QCoreApplication::processEvents();
        // The items and their texts; of the page beside them only where it lies.
        for (const CAdvColorItemBtn* b : column->findChildren<CAdvColorItemBtn*>()) {
            for (auto& t : fenxtest::OutsideParents(b)) problems.push_back(t);
            for (auto& t : fenxtest::CutTexts(b)) problems.push_back(t);
        }
        const QString own = fenxtest::WidgetPath(column) + "/";
        for (auto& t : fenxtest::OutsideParents(column))
            if (!t.where.mid(own.size()).contains('/')) problems.push_back(t);
        for (auto& t : fenxtest::CutTexts(title)) problems.push_back(t);
        if (title->geometry().right() >= line->x())
            problems.push_back({fenxtest::WidgetPath(title), "runs into the page"});
    }
    EXPECT_TRUE(problems.empty()) << fenxtest::Describe(problems);
}

// The Chinese interface is untouched: the same tabs show Chinese texts.
TEST_F(LanguagePage, WithoutTheTranslationTheTabsStayChinese) {
    ASSERT_NE(ShowPage(), nullptr);
    std::vector<fenxtest::SShownText> chinese, cut;
    ReadTabs(chinese, cut);
    QStringList texts;
    for (const auto& t : chinese) texts << t.text;
    for (const char* expected : {"常规", "高级", "亮度调节", "输出口亮度调节...", "网络包长..."})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
}

// The dialogs of the advanced tab's buttons, of the tree's quick reset, of
// the brightness panel and of the colour-temperature panel's preset menu,
// opened by their clicks.
TEST_F(LanguagePage, EnglishDialogsOfTheMainButtons) {
    fenxtest::CEnglishInterface english;
    ASSERT_TRUE(english.Loaded());
    ASSERT_NE(ShowPage(), nullptr);
    auto* advanced = page->findChild<CAdvanceWidget*>();
    auto* light = page->findChild<CLightAdjWidget*>();
    auto* colour = page->findChild<CColorAdjWidget*>();
    ASSERT_TRUE(advanced && light && colour);

    QStringList opened;
    std::vector<fenxtest::SShownText> chinese, cut;
    auto read = [&](QWidget* dialog) {
        opened << dialog->metaObject()->className();
        dialog->show();
        QCoreApplication::processEvents();
        for (auto& t : fenxtest::ChineseTexts(dialog, kData)) chinese.push_back(t);
        for (auto& t : fenxtest::CutTexts(dialog)) cut.push_back(t);
    };
    control::SetDialogRunner([&](QDialog* d) {
        read(d);
        return int(QDialog::Rejected);
    });
    auto triggerNamed = [](QMenu* menu, const QString& name) {
        for (QAction* a : menu->actions())
            if (a->menu() && a->text() == name && !a->menu()->actions().isEmpty())
                a->menu()->actions().first()->trigger();
    };
    // A case without a dialog shows message boxes only.
    struct SCase {
        const char* dialog;
        std::function<void()> click;
    };
    auto customLuminance = [&] {
        ShowTab(2);
        auto* menu = page->findChild<QMenu*>("LuminanceMenu");
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->data().toInt() == -1) a->trigger();
    };
    ShowTab(6);
    auto button = [&](int i) { return [=] { advanced->Button(i)->click(); }; };
    const SCase cases[] = {
        {"CInputAudioDlg", button(0)},
        {"CSetNetPacketLenDlg", button(2)},
        {"CSettingIPAddrDlg", button(3)},
        {"CVSyncDelayDlg", button(4)},
        {"CColorAndBrightDlg", button(5)},
        {"CColorSpaceDlg", button(6)},
        {"CVSyncMultiFreqDlg", button(7)},
        {"CVirtualPixDlg", button(8)},
        {"CPeakBrightnessDlg", button(9)},
        {"COperationModeDlg", button(11)},
        {"CFiberWorkModeLorvenneProDlg", button(12)},
        {"CQuickRestoreFactoryDlg", [&] { page->GetTreeView()->GetAction(3)->trigger(); }},
        {"CPortBrightenessAdjDlg", [&] { light->GetPortButton()->click(); }},
        {"CRenameDlg", [&] { triggerNamed(colour->GetMenuButton()->menu(), QString("Rename")); }},
        {"CCustomBrightDlg", customLuminance},
        // The plain factory reset: its question, progress and result.
        {nullptr, [&] { advanced->Button(10)->click(); }},
        {"CPartRestoreFactoryDlg",
         [&] {
             lang.partReset = true;
             advanced->Button(10)->click();
         }},
        {"CFiberWorkModeDlg",
         [&] {
             lang.At(0).type = 0x20017;
             advanced->RefreshWindow();
             advanced->Button(12)->click();
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        opened.clear();
        chinese.clear();
        cut.clear();
        boxes.clear();
        fenxtest::WhileModal(c.click, read);
        if (c.dialog)
            EXPECT_TRUE(opened.contains(c.dialog)) << opened.join(",").toStdString();
        else
            EXPECT_FALSE(boxes.isEmpty());
        for (const QString& box : boxes) EXPECT_FALSE(fenxtest::HasCjk(box)) << box.toStdString();
        EXPECT_TRUE(chinese.empty()) << fenxtest::Describe(chinese);
        EXPECT_TRUE(cut.empty()) << fenxtest::Describe(cut);
    }
}

}  // namespace
