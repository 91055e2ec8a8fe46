// The monitoring page opened as a user opens it, on a demo project: the
// tree's menus, what a click on the root or a sender shows, the tool bar's
// sender name and its view tools, in both languages.
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMenu>

#include "CustomLabel.h"
#include "GlobalTipsInfo.h"
#include "ModuleDataMonitoring.h"
#include "MonitorSidePanelDlg.h"
#include "MonitorToolBarDlg.h"
#include "MonitorTreeDlg.h"
#include "MonitoringGlobal.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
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

}  // namespace
