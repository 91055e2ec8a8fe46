// The monitoring page opened as a user opens it, on a demo project: the
// tree's menus, what a click on the root or a sender shows, the tool bar's
// sender name and its view tools, in both languages.
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMenu>

#include "ConfigData.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "GlobalTipsInfo.h"
#include "ModuleDataMonitoring.h"
#include "MonitorSidePanelDlg.h"
#include "MonitorToolBarDlg.h"
#include "MonitorTreeDlg.h"
#include "MonitoringGlobal.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "Monitor/MonitorData.h"
#include "ProjectData.h"
#include "Statusboard.h"
#include "WholeProgram.h"

using namespace wholeprogram;

namespace {

QString Tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

class MonitoringPageDemo : public WholeProgram {
protected:
    template <class T>
    T* One() {
        // Not every one of them carries a meta-object of its own.
        QList<T*> all;
        for (QWidget* w : m_window->findChildren<QWidget*>())
            if (auto* t = dynamic_cast<T*>(w)) all << t;
        return all.size() == 1 ? all.first() : nullptr;
    }
    // The entries of the menu the tree would show for the node.
    QStringList MenuFor(CProcessorTreeWidget* tree, CProcessorTreeWidgetItem* node) {
        QStringList entries;
        monitoring::SetMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) entries << a->text();
            return nullptr;
        });
        tree->scrollToItem(node);
        const QPoint pos = tree->visualItemRect(node).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree->viewport()->mapToGlobal(pos));
        emit tree->OpenMenu(&event);
        monitoring::SetMenuRunner(nullptr);
        return entries;
    }
    // Presses the monitoring tool bar's button with the tool tip; the
    // message boxes it shows are kept and answered.
    void PressMonitor(const char* tip, StandardButton answer = CMB_Ok) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enMonitorDlg));
        // The tool bar shows the monitoring state as of its last refresh,
        // not waited for from a monitoring cycle.
        m_host->RefreshWindow(REFRESH_ALL, false, false, false);
        Settle();
        CMonitorToolBarDlg* bar = One<CMonitorToolBarDlg>();
        ASSERT_NE(bar, nullptr);
        QAbstractButton* button = nullptr;
        for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
            if (b->toolTip() == Tr("CMonitorToolBarDlg", tip)) button = b;
        ASSERT_NE(button, nullptr) << tip;
        ASSERT_TRUE(button->isEnabled()) << tip;
        CCustomMessageBox::SetShowHook([this, answer](CCustomMessageBox* box) {
            m_messages << box->Text();
            box->Answer(answer);
        });
        button->click();
        CCustomMessageBox::SetShowHook(nullptr);
        Settle();
    }
    void TearDown() override {
        if (GetMonitorData()->IsMonitoring()) PressMonitor("停止监控");
        WholeProgram::TearDown();
    }
    QStringList m_messages;
};

TEST_F(MonitoringPageDemo, TreeMenusClicksAndToolBarInBothLanguages) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    for (ELanguageType language : {enLanguageChinese, enLanguageEnglish}) {
        SCOPED_TRACE(language == enLanguageEnglish ? "English" : "Chinese");
        Language(language);
        m_window->show();
        ASSERT_TRUE(m_host->SwitchInterfaceType(enMonitorDlg));
        Settle();
        CMonitorTreeDlg* treeDlg = One<CMonitorTreeDlg>();
        CMonitorSidePanelDlg* panel = One<CMonitorSidePanelDlg>();
        CMonitorToolBarDlg* bar = One<CMonitorToolBarDlg>();
        CGlobalTipsInfo* tips = nullptr;
        for (CGlobalTipsInfo* t : m_window->findChildren<CGlobalTipsInfo*>())
            if (treeDlg && t->window() == treeDlg->window() && t->isVisible()) tips = t;
        ASSERT_NE(treeDlg, nullptr);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(tips, nullptr) << "no sender of the demo outputs to fibre";
        CProcessorTreeWidget* tree = treeDlg->GetTreeWidget();
        CProcessorTreeWidgetItem* root = tree->GetRootNode();
        ASSERT_NE(root, nullptr);
        CProcessorTreeWidgetItem* sender = nullptr;
        for (CProcessorTreeWidgetItem* item : tree->AllNodes())
            if (item->GetNodeType() == EnProcessorNode && !sender) sender = item;
        ASSERT_NE(sender, nullptr);

        // Demo mode: no menu on the root, and no adding on a sender.
        tree->setCurrentItem(root);
        Settle();
        EXPECT_TRUE(MenuFor(tree, root).isEmpty());
        EXPECT_FALSE(panel->isVisible()) << "the root hides the side panel";
        QList<QAbstractButton*> viewTools;
        for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
            if (b->toolTip() == Tr("CMonitorToolBarDlg", "适应窗口")) viewTools << b;
        ASSERT_EQ(viewTools.size(), 1);
        EXPECT_FALSE(viewTools[0]->isVisible()) << "no view tools for the whole project";

        tree->setCurrentItem(sender);
        Settle();
        const QStringList menu = MenuFor(tree, sender);
        for (const char* add : {"添加主控组", "添加1台主控", "添加2台主控", "自定义添加..."})
            EXPECT_FALSE(menu.contains(Tr("CMonitorTreeDlg", add))) << add;
        EXPECT_TRUE(panel->isVisible()) << "a sender shows the side panel";
        EXPECT_EQ(panel->width(), 65);
        EXPECT_TRUE(viewTools[0]->isVisible() ||
                    CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().rendType ==
                        ert_Feedstage);
        EXPECT_EQ(bar->height(), 37);
        bool demoName = false;
        for (CCustomLabel* l : bar->findChildren<CCustomLabel*>())
            if (l->isVisible() && l->text().endsWith(Tr("CMonitorToolBarDlg", " (演示)")))
                demoName = true;
        EXPECT_TRUE(demoName) << "the sender's model name is marked as a demo";
    }
}

// Monitoring locks every page while it runs: the strip on each page says
// that "Stop monitoring" lifts the lock (it said "Unlock it in Settings",
// where the lock cannot be lifted), and a page the user locked as well says
// that it stays locked until unlocked in Settings after the stop. Stop takes
// the strip away from the pages it freed.
TEST_F(MonitoringPageDemo, TheLockStripSaysStopLiftsMonitoringsLock) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    m_window->resize(kSizes[0]);
    m_window->show();
    GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, true);
    struct SUnlock {
        ~SUnlock() { GetConfigData()->SetInterfaceReadOnly(enCalibrationDlg, false); }
    } unlock;
    for (ELanguageType language : {enLanguageChinese, enLanguageEnglish}) {
        SCOPED_TRACE(language == enLanguageEnglish ? "English" : "Chinese");
        Language(language);
        // The demo project's cabinets are not read back: started anyway.
        PressMonitor("启动监控", CMB_Yes);
        ASSERT_TRUE(GetMonitorData()->IsMonitoring());
        for (EInterfaceDlg page : kPages) {
            if (page == enProjectSelectDlg) continue;
            SCOPED_TRACE(page);
            ASSERT_TRUE(m_host->SwitchInterfaceType(page));
            Settle();
            QLabel* note = m_host->GetLockNote();
            ASSERT_NE(note, nullptr);
            EXPECT_TRUE(note->isVisible());
            EXPECT_EQ(
                note->text(),
                page == enCalibrationDlg
                    ? Tr("CManagerLedSetting",
                         "监控运行中，此页面已锁定，不能更改。停止监控后可在“设置”中解除锁定。")
                    : Tr("CManagerLedSetting",
                         "监控运行中，此页面已锁定，不能更改。在“监控”页面点击“停止监控”即可解除锁"
                         "定。"));
            EXPECT_EQ(fenxtest::HasCjk(note->text()), language == enLanguageChinese);
            EXPECT_GE(note->width(), note->fontMetrics().horizontalAdvance(note->text()));
        }
        PressMonitor("停止监控");
        ASSERT_FALSE(GetMonitorData()->IsMonitoring());
        for (EInterfaceDlg page : {enLayoutDesignDlg, enCalibrationDlg}) {
            ASSERT_TRUE(m_host->SwitchInterfaceType(page));
            Settle();
            QLabel* note = m_host->GetLockNote();
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->isVisible(), page == enCalibrationDlg) << page;
            if (page == enCalibrationDlg) {
                EXPECT_EQ(note->text(), Tr("CManagerLedSetting",
                                           "此页面已锁定，不能更改。可在“设置”中解除锁定。"));
            }
        }
    }
}

// Monitoring started in a new demo project: without a sender it says that
// there is nothing to watch and where the devices are detected, and does not
// start; with the detected sender but no cabinet it says that only the
// sender can be watched and where the cabinets are placed, and starts only
// when asked to. Before, it started and showed an empty view without a word.
TEST_F(MonitoringPageDemo, StartingWithNothingToWatchSaysWhatIsMissing) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->ProjectNew());
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 0);
    PressMonitor("启动监控");
    EXPECT_EQ(m_messages,
              QStringList{Tr("CMonitorToolBarDlg",
                             "工程中没有主控，没有可监控的设备。请先在“设备信息”页面探测设备。")});
    EXPECT_FALSE(GetMonitorData()->IsMonitoring());

    ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
    auto* devices = dynamic_cast<CStatusboard*>(m_host->GetPage(enDeviceInfoDlg));
    ASSERT_NE(devices, nullptr);
    devices->DetectButton()->click();
    Settle();
    ASSERT_EQ(GetProjectData()->GetSenderCount(), 1);
    const QString noCabinet =
        Tr("CMonitorToolBarDlg",
           "工程中没有箱体，监控只能查看主控，不能查看接收卡。请先在“布局”页面放"
           "置箱体并保存连接关系。是否仍然启动监控？");
    for (StandardButton answer : {CMB_No, CMB_Yes}) {
        m_messages.clear();
        PressMonitor("启动监控", answer);
        EXPECT_EQ(m_messages, QStringList{noCabinet});
        EXPECT_EQ(GetMonitorData()->IsMonitoring(), answer == CMB_Yes);
    }
}

}  // namespace
