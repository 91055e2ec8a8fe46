// An empty project in demo mode, reached the way a user reaches it (Start >
// New project, Project > Close project): it keeps the demo model without
// asking, detection gives it the demo sender, and the layout page shows no
// sender where there is none.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "ConfigData.h"
#include "ConnectionSidePanelDlg.h"
#include "CustomSpinBox.h"
#include "CustomMessageBox.h"
#include "DemoProjectConfigDlg.h"
#include "Fenx.h"
#include "FenxData.h"
#include "Layout.h"
#include "LayoutTreeWidget.h"
#include "ManagerLedSetting.h"
#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeView.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "QMenuArea.h"
#include "QStatusArea.h"
#include "Sender.h"
#include "SenderTypeView.h"
#include "StartPage.h"
#include "Statusboard.h"
#include "ToolButton.h"

namespace {

// Looks the text up in the translation installed at the moment of the call and gives the source
// text back when there is none. The context has to be the class that shows the text, or the lookup
// misses.
QString Tr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// The model number handed to StartDemoProject, and the value expected back both as the project's
// demo sender type and as the detected sender's processor type.
constexpr int kGestrin = 21;

class DemoEmptyProject : public ::testing::Test {
protected:
    void SetUp() override {
        m_window = std::make_unique<CFenx>();
        m_host = m_window->GetHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(m_host->StartDemoProject(kGestrin));
        m_window->resize(1600, 900);
        m_window->show();
        // Every message box is kept and answered no (the detected sender is
        // not saved); a demo model dialog is cancelled and counted.
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            m_texts << box->Text();
            box->Answer(CMB_No);
        });
        // A modal dialog runs its own event loop inside the click that opened it, and timers still
        // fire there, so this handler can close the dialog while the test waits for click() to
        // return.
        m_watch.setInterval(10);
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            if (auto* dlg =
                    qobject_cast<CDemoProjectConfigDlg*>(QApplication::activeModalWidget())) {
                // A dialog still active at the next tick would be counted again, so the count only
                // tells none from some.
                ++m_modelDialogs;
                dlg->ControlClicked(2, 0);
            }
        });
        m_watch.start();
    }
    // The hook is static and writes to m_texts, which is destroyed before m_window, so it must be
    // gone before the members are. The language is global as well, and the layout test ends in
    // English.
    void TearDown() override {
        m_watch.stop();
        CCustomMessageBox::SetShowHook(nullptr);
        GetConfigData()->SetLanguage(enLanguageChinese);
        m_host->ApplyLanguage(enLanguageChinese);
    }
    CStartPage* Start() const {
        return dynamic_cast<CStartPage*>(m_host->GetPage(enProjectSelectDlg));
    }
    // Matches the whole text as shown in the current language and takes the first hit; null when
    // there is none, which the tests assert against before clicking.
    QPushButton* StartButton(const char* text) const {
        for (QPushButton* b : Start()->findChildren<QPushButton*>())
            if (b->text() == Tr("CStartPage", text)) return b;
        return nullptr;
    }
    // Searches the actions below the menu area at any depth, so the entry can be triggered without
    // opening its menu.
    QAction* MenuEntry(const char* text) const {
        for (QAction* a : m_host->GetMenuArea()->findChildren<QAction*>())
            if (a->text() == Tr("QMenuArea", text)) return a;
        return nullptr;
    }
    // Handling one event can post the next, such as a layout request that resizes children which
    // then ask for their own, hence several rounds. It does not wait for timers that are not yet
    // due.
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
    }
    // Owns the main window; m_host is only borrowed from it and must not be deleted here.
    std::unique_ptr<CFenx> m_window;
    CManagerLedSetting* m_host = nullptr;
    QStringList m_texts;
    int m_modelDialogs = 0;
    QTimer m_watch;
};

}  // namespace

// Before, the close opened the demo model dialog with no word of why, and
// neither detection gave the empty project a sender.
TEST_F(DemoEmptyProject, NewOrClosedProjectGetsTheDemoSenderFromDetection) {
    // One route through the program: a step that empties the project and one that detects. A
    // failed ASSERT inside a step leaves only that lambda, so the sender counts checked after each
    // step are what stop the test.
    struct SEntry {
        const char* name;
        std::function<void()> empty;
        std::function<void()> detect;
    };
    const SEntry entries[] = {
        {"Start > New project, the start page's detect button",
         [this] {
             ASSERT_TRUE(m_host->SwitchInterfaceType(enProjectSelectDlg));
             QPushButton* b = StartButton("新建工程");
             ASSERT_NE(b, nullptr);
             b->click();
         },
         [this] {
             ASSERT_TRUE(m_host->SwitchInterfaceType(enProjectSelectDlg));
             Start()->GetTreeView()->GetToolBar()->DetectButton()->click();
         }},
        {"Project > Close project, the device page's Detect devices",
         [this] {
             QAction* close = MenuEntry("关闭工程");
             ASSERT_NE(close, nullptr);
             close->trigger();
         },
         [this] {
             ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
             auto* page = dynamic_cast<CStatusboard*>(m_host->GetPage(enDeviceInfoDlg));
             ASSERT_NE(page, nullptr);
             page->DetectButton()->click();
         }},
    };
    for (const SEntry& e : entries) {
        SCOPED_TRACE(e.name);
        m_texts.clear();
        // Both routes run on the same project: the count goes 1, 0, 1 on the first and must be
        // back at 1 for the second to have something to empty.
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1) << "the demo sender to begin with";
        e.empty();
        Settle();
        // The count is not reset between routes, so the second pass also covers the first route's
        // detection.
        EXPECT_EQ(m_modelDialogs, 0) << "the demo model is kept, not asked for";
        EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());
        EXPECT_EQ(GetProjectData()->GetDemoSenderType(), kGestrin);
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 0);
        // Boxes raised while emptying were answered and are allowed; dropping their texts leaves
        // the check below to judge detection alone.
        m_texts.clear();

        e.detect();
        Settle();
        EXPECT_TRUE(m_texts.isEmpty()) << m_texts.join('|').toStdString();
        ASSERT_EQ(GetProjectData()->GetSenderCount(), 1) << "the demo sender joins";
        CSender* s = GetProjectData()->GetSender(0);
        EXPECT_EQ(s->GetProcessorType(), kGestrin);
        EXPECT_EQ(s->GetPortCount(), 6) << "the demo model's six ports";
        EXPECT_TRUE(GetProjectData()->GetDemoModeEnable());
        // The second route ends on the device page, while the tree examined here belongs to the
        // start page.
        ASSERT_TRUE(m_host->SwitchInterfaceType(enProjectSelectDlg));
        CProcessorTreeWidget* tree = Start()->GetTreeView()->GetTreeWidget();
        EXPECT_EQ(tree->GetRootNode()->text(0), Tr("CProcessorTreeWidget", "所有主控(%1)").arg(1));
        // Asserted, not just expected, as child(0) below is dereferenced.
        ASSERT_EQ(tree->GetRootNode()->childCount(), 1);
        EXPECT_EQ(
            static_cast<CProcessorTreeWidgetItem*>(tree->GetRootNode()->child(0))->GetNodeType(),
            EnProcessorNode);
    }
}

// The layout page opened first on an empty project: no sender box (the demo
// set's "Gestrin" with "Total: 0" before), and row 0 of the side panel's
// selection frame shows one pair of labels, not the count over the columns
// and rows.
TEST_F(DemoEmptyProject, TheLayoutPageOfAnEmptyProjectShowsNoSenderAndNoOverlap) {
    QPushButton* b = StartButton("新建工程");
    ASSERT_NE(b, nullptr);
    b->click();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 0);
    // The second pass switches the language with the layout page already open, so it checks the
    // retranslated page as well as a newly opened one.
    for (ELanguageType language : {enLanguageChinese, enLanguageEnglish}) {
        SCOPED_TRACE(language == enLanguageEnglish ? "English" : "Chinese");
        GetConfigData()->SetLanguage(language);
        m_host->ApplyLanguage(language);
        ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
        Settle();
        auto* page = dynamic_cast<CLayout*>(m_host->GetPage(enLayoutDesignDlg));
        ASSERT_NE(page, nullptr);

        auto* view = page->findChild<CSenderTypeView*>();
        ASSERT_NE(view, nullptr);
        QStringList texts;
        bool picture = false;
        // Hidden labels are found too, so a stale sender text fails the test even when it is not
        // on display.
        for (QLabel* l : view->findChildren<QLabel*>()) {
            texts << l->text();
            // A label without a picture returns a null pixmap; a single real one sets the flag for
            // good.
            picture = picture || !l->pixmap(Qt::ReturnByValue).isNull();
        }
        EXPECT_FALSE(texts.contains("Gestrin")) << texts.join('|').toStdString();
        EXPECT_FALSE(texts.contains(
            Tr("CSenderTypeView", "总共: %1   在线: %2  离线:  %3").arg(0).arg(0).arg(0)));
        EXPECT_FALSE(picture) << "no sender picture";
        EXPECT_TRUE(
            texts.contains(Tr("CSenderTypeView", "工程中没有主控。请在“设备信息”页面探测设备。")))
            << texts.join('|').toStdString();

        CConnectionSidePanelDlg* panel = page->GetConnectionSidePanelDlg();
        ASSERT_NE(panel, nullptr);
        // geometry() is relative to the parent widget, so comparing these rectangles relies on the
        // six widgets sharing one.
        const QList<QWidget*> row0 = {panel->CountLabel(),   panel->CountField(),
                                      panel->ColumnsLabel(), panel->ColumnsBox(),
                                      panel->RowsLabel(),    panel->RowsBox()};
        QList<QWidget*> shown;
        // A hidden widget keeps its old rectangle and may lie under a visible one, so only visible
        // ones are compared.
        for (QWidget* w : row0)
            if (w->isVisible()) shown << w;
        EXPECT_FALSE(shown.isEmpty());
        // Each pair is compared once: two visible widgets give one comparison, all six would give
        // fifteen.
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << shown[i]->metaObject()->className() << " "
                    << shown[i]->property("text").toString().toStdString() << " over "
                    << shown[j]->metaObject()->className() << " "
                    << shown[j]->property("text").toString().toStdString();
        EXPECT_TRUE(panel->CountLabel()->isVisible());
    }
}

// A new empty project filled by the device page's "Detect devices": the
// status bar counts the demo sender and names it at once. Before, it kept
// "0 senders, current sender: -" until another page was opened.
TEST_F(DemoEmptyProject, DetectDevicesFillsTheStatusBar) {
    QPushButton* b = StartButton("新建工程");
    ASSERT_NE(b, nullptr);
    b->click();
    Settle();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 0);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    Settle();
    const QString before = m_host->GetStatusArea()->GetText();
    // Pins the count at 0 first, so that the 1 found later must come from the detection.
    ASSERT_TRUE(before.contains(Tr("QStatusArea", "主控数量：%1").arg(0))) << before.toStdString();
    auto* page = dynamic_cast<CStatusboard*>(m_host->GetPage(enDeviceInfoDlg));
    ASSERT_NE(page, nullptr);
    // No page switch or refresh call follows, so the press itself has to bring the status bar up
    // to date.
    page->DetectButton()->click();
    Settle();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    const QString text = m_host->GetStatusArea()->GetText();
    EXPECT_TRUE(text.contains(Tr("QStatusArea", "主控数量：%1").arg(1))) << text.toStdString();
    EXPECT_TRUE(text.contains(Tr("QStatusArea", "在线主控：%1").arg(1))) << text.toStdString();
    const QString name = GetProjectData()->GetShowSenderName(0, true);
    // With an empty name the check below would only look for the bare label at the end of the
    // text.
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(text.endsWith(Tr("QStatusArea", "当前主控：%1").arg(name))) << text.toStdString();
}

// A sender deleted from the layout tree: the status bar counts what is left
// and names the sender now current (it kept the old count and the deleted
// sender's name until another refresh asked for it).
TEST_F(DemoEmptyProject, DeletingASenderUpdatesTheStatusBar) {
    QPushButton* b = StartButton("新建工程");
    ASSERT_NE(b, nullptr);
    b->click();
    Settle();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    Settle();
    auto* info = dynamic_cast<CStatusboard*>(m_host->GetPage(enDeviceInfoDlg));
    ASSERT_NE(info, nullptr);
    // Emptying and detecting leaves exactly one sender, the known start for adding a second and
    // deleting it.
    info->DetectButton()->click();
    Settle();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    ASSERT_TRUE(m_host->SwitchInterfaceType(enLayoutDesignDlg));
    Settle();
    auto* tree = m_window->findChild<CLayoutTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    tree->UpdateTree();
    ASSERT_NE(tree->SenderItem(0), nullptr);
    // The menu slot is given no item, so the node it is meant for is set as the tree's current one
    // first.
    tree->setCurrentItem(tree->SenderItem(0));
    tree->RightMenuSlots(1, 1);  // add one sender
    Settle();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 2);
    // Read now, because index 1 no longer exists once the sender is deleted.
    const QString deleted = GetProjectData()->GetShowSenderName(1, true);
    tree->UpdateTree();
    // The item is fetched anew after the update; the pointer from before it is not reused.
    ASSERT_NE(tree->SenderItem(1), nullptr);
    // Keeps the first sender out of the selection, so the deletion concerns the second alone.
    tree->clearSelection();
    tree->setCurrentItem(tree->SenderItem(1));
    Settle();
    // Refreshed by hand so the bar surely shows 2 beforehand. Nothing refreshes it by hand after
    // the deletion, so the 1 expected there must come from the deletion.
    m_host->RefreshWindow(REFRESH_STATUS_BAR, false, false, false);
    ASSERT_TRUE(
        m_host->GetStatusArea()->GetText().contains(Tr("QStatusArea", "主控数量：%1").arg(2)));
    // Replaces the fixture's hook, whose no would decline a question about the deletion. Texts are
    // no longer collected from here on.
    CCustomMessageBox::SetShowHook(
        [](CCustomMessageBox* box) { box->Answer(box->IsQuestion() ? CMB_Yes : CMB_Ok); });
    tree->RightMenuSlots(3, -1);
    Settle();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    const QString text = m_host->GetStatusArea()->GetText();
    EXPECT_TRUE(text.contains(Tr("QStatusArea", "主控数量：%1").arg(1))) << text.toStdString();
    const QString name = GetProjectData()->GetShowSenderName(0, true);
    EXPECT_TRUE(text.endsWith(Tr("QStatusArea", "当前主控：%1").arg(name))) << text.toStdString();
    // Two senders may show the same name; the old name at the end of the text would then be
    // correct.
    if (name != deleted) {
        EXPECT_FALSE(text.endsWith(Tr("QStatusArea", "当前主控：%1").arg(deleted)));
    }
}
