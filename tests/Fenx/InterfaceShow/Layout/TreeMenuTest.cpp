// The tree's context menu per kind of node: the entries offered by the room
// for senders, the selection, demo mode, a locked page, fibre mode, the
// receiving cards found and the backup state of the current port.
#include <QFile>

#include "TreeFixture.h"

using namespace layouttest;

namespace {

class TreeMenu : public CTreeFixture {
protected:
    QStringList AddSender3() { return {T("添加1台主控"), T("添加2台主控"), T("自定义添加...")}; }
    QStringList Lamps() { return {T("LED指示灯") + ">", T("打开"), T("关闭"), "<"}; }
    QStringList Params() {
        return {T("箱体参数") + ">", T("标注自定义箱体"), T("保存箱体参数") + "...", "<"};
    }
};

TEST_F(TreeMenu, TheAllSendersNodeFollowsTheRoomCardsAndFibreMode) {
    OpenSenders(3);
    receiver2.rcvCounts[-1] = 4;
    Select({Root()});
    EXPECT_EQ(RightClick(Root()), (QStringList{T("添加主控组"), "-"} + AddSender3() +
                                   QStringList{"-"} + Lamps() + Params()));
    // Without cards no lamps; one sender in fibre mode takes the parameters.
    receiver2.rcvCounts[-1] = 0;
    logic.At(2).fibre = true;
    EXPECT_EQ(RightClick(Root()), (QStringList{T("添加主控组"), "-"} + AddSender3()));
    // Demo mode and a locked page open no menu.
    Project().SetDemoModeEnable(true);
    EXPECT_TRUE(RightClick(Root()).isEmpty());
    Project().SetDemoModeEnable(false);
    LoadUiSettings("");
    const QString xml = dir.filePath("locked.xml");
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LedControlConfig><Config>"
        "<ReadOnlyModeState><Design>1</Design></ReadOnlyModeState></Config>"
        "</LedControlConfig>\n");
    f.close();
    GetConfigData()->Load(xml);
    ASSERT_TRUE(GetConfigData()->IsInterfaceLocked(enLayoutDesignDlg));
    EXPECT_TRUE(RightClick(Root()).isEmpty());
}

// 255 minus the senders may still be added: with 254 one more, with 255
// none, and adding then does nothing.
TEST_F(TreeMenu, TheRoomForSendersDecidesTheAddEntries) {
    OpenSenders(254, 1);
    Select({Root()});
    EXPECT_EQ(RightClick(Root()).mid(0, 4),
              (QStringList{T("添加主控组"), "-", T("添加1台主控"), T("自定义添加...")}));
    AddSender(1);
    Tree()->UpdateTree();
    Select({Root()});
    const QStringList full = RightClick(Root());
    EXPECT_EQ(full.first(), T("添加主控组"));
    EXPECT_FALSE(full.join('|').contains(T("添加1台主控")));
    EXPECT_FALSE(full.join('|').contains(T("自定义添加...")));
    host.refreshes.clear();
    Tree()->RightMenuSlots(1, 1);
    EXPECT_EQ(Project().GetSenderCount(), 255);
    EXPECT_TRUE(host.refreshes.isEmpty()) << "a full project refreshes nothing";
}

TEST_F(TreeMenu, TheSenderNodeMenu) {
    OpenSenders(2);
    logic.found = 0;
    receiver2.rcvCounts[-1] = 3;
    Select({Tree()->SenderItem(0)});
    const QString other =
        Q("主控 %1").arg(2) + "(" + Project().GetShowSenderName(1, true) + " 192.168.0.10)";
    ASSERT_FALSE(Project().GetShowSenderName(1, true).isEmpty());
    const QStringList menu = RightClick(Tree()->SenderItem(0));
    const QStringList expected =
        QStringList{T("添加主控组"), "-"} + AddSender3() +
        QStringList{"-", T("重命名"), "-", T("删除"), "-", T("按主控导入箱体布局") + "..."};
    ASSERT_GE(menu.size(), expected.size());
    EXPECT_EQ(menu.mid(0, expected.size()), expected);
    // After the import entries: the port counts (no sender found), the
    // lamps, the sender backups and the parameters.
    const int exportAt = menu.indexOf(T("按主控导出箱体布局") + "...");
    ASSERT_GT(exportAt, 0);
    const QStringList tail = menu.mid(exportAt + 1);
    ASSERT_GE(tail.size(), 3);
    EXPECT_EQ(tail[0], "-");
    const int lamps = tail.indexOf(T("LED指示灯") + ">");
    ASSERT_GT(lamps, 1);
    EXPECT_EQ(tail[lamps - 1], "-") << "after the port counts";
    EXPECT_EQ(tail.mid(lamps), (Lamps() + QStringList{"-", Q("主控备份") + ">", other, "<", "-"} +
                                Params() + QStringList{T("箱体信息...")}));

    // A sender in fibre mode ends after the delete entry.
    logic.At(0).fibre = true;
    EXPECT_EQ(RightClick(Tree()->SenderItem(0)), (QStringList{T("添加主控组"), "-"} + AddSender3() +
                                                  QStringList{"-", T("重命名"), "-", T("删除")}));
    // Two senders selected: add a group and delete only.
    logic.At(0).fibre = false;
    AddSender(4);
    Tree()->UpdateTree();
    Select({Tree()->SenderItem(0), Tree()->SenderItem(1)});
    EXPECT_EQ(RightClick(Tree()->SenderItem(1)),
              (QStringList{T("添加主控组"), "-", "-", T("删除")}));
}

// A single sender offers no delete and no sender backup; a sender that
// mirrors another offers cancelling in place of the backup menu.
TEST_F(TreeMenu, OneSenderHasNoDeleteAndAMirrorOffersCancelling) {
    OpenSenders(1);
    Select({Tree()->SenderItem(0)});
    const QStringList one = RightClick(Tree()->SenderItem(0));
    EXPECT_FALSE(one.contains(T("删除")));
    EXPECT_FALSE(one.join('|').contains(Q("主控备份")));
    EXPECT_TRUE(one.contains(T("箱体信息...")));

    AddSender(4);
    for (int p = 0; p < 4; ++p) Mirror(1, p, 0, p);
    Tree()->UpdateTree();
    Select({Tree()->SenderItem(1)});
    const QStringList mirror = RightClick(Tree()->SenderItem(1));
    EXPECT_TRUE(mirror.contains(Q("取消备份")));
    EXPECT_FALSE(mirror.join('|').contains(Q("主控备份")));
    EXPECT_FALSE(mirror.join('|').contains(T("按主控导入箱体布局")))
        << "a sender with backup ports has no layout import";
}

TEST_F(TreeMenu, ThePortNodeMenuAndABackupDestination) {
    OpenSenders(1, 4, 1);
    Tree()->UpdateTree();
    Select({Tree()->PortItem(0, 1)});
    const QStringList menu = RightClick(Tree()->PortItem(0, 1));
    ASSERT_FALSE(menu.isEmpty());
    EXPECT_EQ(menu.first(), T("添加箱体") + ">");
    const int import = menu.indexOf(T("按输出口导入箱体布局") + "...");
    ASSERT_GT(import, 0);
    EXPECT_EQ(menu[import - 1], "-");
    EXPECT_EQ(menu.mid(import, 3), (QStringList{T("按输出口导入箱体布局") + "...",
                                                T("按输出口导出箱体布局") + "...", "-"}));
    const int backup = menu.indexOf(Q("输出口备份") + ">");
    ASSERT_GT(backup, import);
    EXPECT_EQ(menu.mid(backup, 5),
              (QStringList{Q("输出口备份") + ">", Q("输出口 %1").arg(1), Q("输出口 %1").arg(3),
                           Q("输出口 %1").arg(4), "<"}));
    const int colour = menu.indexOf(T("箱体填充色") + ">");
    ASSERT_GT(colour, backup);
    EXPECT_EQ(menu[colour - 1], "-") << "after the lock menu";
    EXPECT_EQ(menu.mid(colour), (QStringList{T("箱体填充色") + ">", T("当前输出口..."),
                                             T("所有输出口使用默认"), "<"} +
                                 Params() + QStringList{T("箱体信息...")}));

    // Choosing port 3 makes port 2 its backup, through the backup
    // operations' own menu.
    Select({Tree()->PortItem(0, 1)});
    RightClick(Tree()->PortItem(0, 1), Q("输出口 %1").arg(3));
    EXPECT_TRUE(SenderAt(0)->GetPort(1)->m_bBackupDest);
    EXPECT_EQ(SenderAt(0)->GetPort(1)->m_backupSrcPortIndex, 2);
    SenderAt(0)->GetPort(1)->m_bBackupDest = false;

    // Port 2 mirrors port 1: only cancelling is offered on it.
    Mirror(0, 1, 0, 0);
    Tree()->UpdateTree();
    Select({Tree()->PortItem(0, 1)});
    EXPECT_EQ(RightClick(Tree()->PortItem(0, 1)), QStringList{T("取消备份")});
    // Port 1 is now a source: it offers no port backup of its own.
    Select({Tree()->PortItem(0, 0)});
    EXPECT_FALSE(RightClick(Tree()->PortItem(0, 0)).join('|').contains(Q("输出口备份")));
    // A mirror of a locked port is locked too: cancelling is still offered.
    SenderAt(0)->GetPort(0)->SetFlagLock(true);
    Tree()->UpdateTree();
    Select({Tree()->PortItem(0, 1)});
    EXPECT_EQ(RightClick(Tree()->PortItem(0, 1)), QStringList{T("取消备份")});
    SenderAt(0)->GetPort(0)->SetFlagLock(false);

    // A model with fixed backup ports offers no port backup.
    SenderAt(0)->GetPort(1)->m_bBackupDest = false;
    logic.At(0).type = 0x2000B;
    logic.At(0).fixedBackup = true;
    Tree()->UpdateTree();
    Select({Tree()->PortItem(0, 2)});
    const QStringList fixed = RightClick(Tree()->PortItem(0, 2));
    EXPECT_TRUE(fixed.contains(T("按输出口导入箱体布局") + "...")) << fixed.join('|').toStdString();
    EXPECT_FALSE(fixed.join('|').contains(Q("输出口备份")));
}

// Types no cabinet uses leave the project before the menu shows; a used type
// whose file is missing from the temporary folder is not offered.
TEST_F(TreeMenu, TheAddCabinetMenuListsTheUsedTypesWithFiles) {
    OpenSenders(1, 4, 0);
    AddEntry("Used", 'a');
    AddEntry("Missing", 'b', false);
    AddEntry("Unused", 'c');
    AddTile(SenderAt(0), 2, 0, 0, 64, 64)->SetType(Type('a'));
    AddTile(SenderAt(0), 2, 64, 0, 64, 64)->SetType(Type('b'));
    Select({Tree()->PortItem(0, 0)});
    const QStringList menu = RightClick(Tree()->PortItem(0, 0));
    EXPECT_EQ(EntryNames(), (QStringList{"Used", "Missing"}));
    ASSERT_GE(menu.size(), 4);
    EXPECT_EQ(menu.mid(0, 4),
              (QStringList{T("添加箱体") + ">", Tr("CShortCutkeyOPLayout", "已使用型号") + ">",
                           "Used", "<"}));
}

}  // namespace
