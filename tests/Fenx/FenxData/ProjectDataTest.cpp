// The project document: senders, the current sender, names, groups, gamma and
// parameter files.
#include <QFile>

#include "ConstantData.h"
#include "ProjectTestSupport.h"
#include "TileGroup.h"
#include "TileGroupSet.h"
#include "TestEnv.h"

namespace {

// Every test works on the one shared document of the data library and reaches it through P().
class ProjectDataTest : public DataLibraryTest {
protected:
    CProjectData* P() { return GetProjectData(); }
    // The document takes the new senders over, so no test deletes one itself.
    void AddSenders(int n) {
        for (int i = 0; i < n; ++i) P()->AddSender(new CSender);
    }
};

TEST_F(ProjectDataTest, SenderListAndCurrentSender) {
    // Without senders there is no current one, and callers must expect null.
    EXPECT_EQ(P()->GetCurrentSender(), nullptr);
    AddSenders(3);
    EXPECT_EQ(P()->GetSender(-1), nullptr);
    EXPECT_EQ(P()->GetSender(3), nullptr);
    EXPECT_EQ(P()->GetScIndexByID(QUuid::createUuid()), -1);
    EXPECT_EQ(P()->GetScIndexByID(P()->GetSender(2)->GetId()), 2);
    // The index falls back to 0 when no current sender is set, so 0 alone does not prove that one
    // was chosen.
    EXPECT_EQ(P()->GetCurSenderIndex(), 0);  // no current id yet

    EXPECT_TRUE(P()->SetCurrentSender(-1));  // all senders
    // The "all senders" choice is visible only through GetCurSenderIndexForRtCnnt. The plain index
    // hides it and reads 0.
    EXPECT_EQ(P()->GetCurSenderIndex(), 0);
    EXPECT_EQ(P()->GetCurSenderIndexForRtCnnt(), -1);
    // The comparison uses the plain index, which reads 0 while all senders are chosen. Asking for
    // sender 0 therefore counts as no change, and only a different index such as 1 ends the "all"
    // state.
    EXPECT_FALSE(P()->SetCurrentSender(0));  // already current: stays "all"
    EXPECT_EQ(P()->GetCurSenderIndexForRtCnnt(), -1);
    EXPECT_TRUE(P()->SetCurrentSender(1));
    EXPECT_EQ(P()->GetCurSenderIndexForRtCnnt(), 1);
    EXPECT_EQ(P()->GetCurrentSender(), P()->GetSender(1));

    P()->GetSender(1)->SetPortCount(4);
    // The recent port is stored without a check against the count and is judged when read: with 4
    // ports, 9 reads as 0, while 3 is the last valid index.
    P()->GetSender(1)->SetRecentPortIndex(9);
    EXPECT_EQ(P()->GetCurPortIndex(), 0);  // beyond the count
    P()->GetSender(1)->SetRecentPortIndex(3);
    EXPECT_EQ(P()->GetCurPortIndex(), 3);

    P()->DeleteSender(P()->GetSender(1)->GetId());  // current gone: falls back to 0
    EXPECT_EQ(P()->GetCurrentSender(), P()->GetSender(0));
    EXPECT_EQ(P()->GetCurSenderIndex(), 0);

    const QUuid id = QUuid::createUuid();
    // The id and the device set name belong to the document and outlive SetToDefault; senders, the
    // current sender and groups do not.
    P()->SetID(id);
    P()->SetDeviceSetName("Hall");
    P()->AddGroupInfo("G");
    P()->SetToDefault();
    EXPECT_EQ(P()->GetSenderCount(), 0);
    EXPECT_EQ(P()->GetCurrentSender(), nullptr);
    EXPECT_EQ(P()->GetID(), id);
    EXPECT_EQ(P()->GetDeviceSetName(), QString("Hall"));
    EXPECT_EQ(P()->GetSenderGroupCount(), 0);
}

TEST_F(ProjectDataTest, NewSenderTakesTheFirstSendersSettings) {
    AddSenders(1);
    CSender* first = P()->GetSender(0);
    // These settings are given to the first sender only, so finding them in later senders shows
    // that NewSender copied them.
    first->SetPortCount(8);
    first->SetSignalFreq(50);
    first->SetColorDepth(10);
    first->SetCanvasSize(QSize(800, 600));
    first->GetPort(5)->SetPortColor(Qt::cyan);
    for (int i = 1; i < 7; ++i) ASSERT_TRUE(P()->NewSender());
    // New senders are laid out five to a row in steps of 100: index 4 lies at (400, 0), index 5
    // starts the next row at (0, 100) and index 6 follows at (100, 100).
    const QSize offsets[] = {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}, {0, 100}, {100, 100}};
    for (int i = 1; i < 7; ++i) {
        CSender* s = P()->GetSender(i);
        EXPECT_EQ(s->m_offset, offsets[i]) << i;
        EXPECT_EQ(s->m_index, i);
        EXPECT_EQ(s->GetPortCount(), 8);
        EXPECT_EQ(s->GetSignalFreq(), 50);
        EXPECT_EQ(s->GetColorDepth(), 10);
        EXPECT_EQ(s->GetCanvasSize(), QSize(800, 600));
        EXPECT_EQ(s->GetPort(5)->m_portColor, QColor(Qt::cyan));
    }
    // Each new sender also becomes the current one, so the last of the six is current.
    EXPECT_EQ(P()->GetCurSenderIndex(), 6);
    while (P()->GetSenderCount() < 255) P()->AddSender(new CSender);
    EXPECT_FALSE(P()->NewSender());  // the 256th sender is refused
    EXPECT_EQ(P()->GetSenderCount(), 255);
}

TEST_F(ProjectDataTest, UpdateSendersFollowsTheAddresses) {
    AddSenders(3);
    CSender* s1 = P()->GetSender(0);
    CSender* s3 = P()->GetSender(2);
    // The lists are matched to senders by position: the first address stands for sender 0, the
    // third for sender 2.
    QList<unsigned> previous{0x0101A8C0u, 0x0201A8C0u, 0x0301A8C0u};
    QList<unsigned> current{0x0301A8C0u, 0x0101A8C0u};
    EXPECT_FALSE(P()->UpdateProjectSenders(previous, current));  // not specified addresses
    EXPECT_EQ(P()->GetSenderCount(), 3);

    // The lists have an effect only under this strategy; before, the same call returned false and
    // changed nothing.
    GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
    P()->SetCurrentSender(1);
    // The first current address was third before, so s3 moves to the front. The second was first,
    // so s1 follows. The middle address is gone and its sender with it, although that one was
    // current.
    EXPECT_TRUE(P()->UpdateProjectSenders(previous, current));
    ASSERT_EQ(P()->GetSenderCount(), 2);
    EXPECT_EQ(P()->GetSender(0), s3);
    EXPECT_EQ(P()->GetSender(1), s1);

    QList<unsigned> none;
    QList<unsigned> two{0x0301A8C0u, 0x0101A8C0u};
    // An empty address list does not leave the document without senders: the old ones go and a
    // single new one stands at offset (0, 0).
    EXPECT_TRUE(P()->UpdateProjectSenders(two, none));
    ASSERT_EQ(P()->GetSenderCount(), 1);
    EXPECT_NE(P()->GetSender(0), s3);
    EXPECT_EQ(P()->GetSender(0)->m_offset, QSize(0, 0));

    // New senders join the pending sender group, which is then cleared.
    const QUuid group = QUuid::createUuid();
    GetRuntimeData()->SetAddGroupId(true, group);
    QList<unsigned> one{0x0301A8C0u};
    QList<unsigned> grown{0x0301A8C0u, 0x0901A8C0u};
    // The remaining sender is put in no group, so the check below can tell that only the added
    // sender receives the pending id.
    P()->GetSender(0)->m_groupId = QUuid();
    EXPECT_TRUE(P()->UpdateProjectSenders(one, grown));
    ASSERT_EQ(P()->GetSenderCount(), 2);
    EXPECT_TRUE(P()->GetSender(0)->m_groupId.isNull());
    EXPECT_EQ(P()->GetSender(1)->m_groupId, group);
    QUuid pending;
    // The pending group serves one update only. If it stayed, senders added later would join it
    // too.
    EXPECT_FALSE(GetRuntimeData()->GetAddGroupId(pending));
    QList<unsigned> back{0x0301A8C0u};
    // Brings the document back to one sender, which the next case starts from.
    P()->UpdateProjectSenders(grown, back);

    // An address listed twice still leaves every sender owned once.
    QList<unsigned> prev{0x0101A8C0u};
    QList<unsigned> twice{0x0101A8C0u, 0x0101A8C0u};
    // The first mention of the address takes over the existing sender and the second must get a
    // new one. The same pointer in both places would be deleted twice when the list is emptied.
    EXPECT_TRUE(P()->UpdateProjectSenders(prev, twice));
    EXPECT_EQ(P()->GetSenderCount(), 2);
    EXPECT_NE(P()->GetSender(0), P()->GetSender(1));
}

TEST_F(ProjectDataTest, NameTexts) {
    AddSenders(2);
    P()->GetSender(0)->SetSenderName("Left");
    EXPECT_EQ(P()->GetSenderName(0), QString("Left"));
    // An index outside the list gives a null string, not merely an empty one.
    EXPECT_TRUE(P()->GetSenderName(5).isNull());
    // A sender without a name is shown by its place counted from 1. The index is not checked
    // against the list, so 3 gives "Processor 4" with only two senders and -1 gives "Processor 0".
    struct Case {
        int index;
        bool numbered;
        const char* text;
    } names[] = {{0, true, "Left"},
                 {1, true, "Processor 2"},
                 {1, false, "Processor"},
                 {3, true, "Processor 4"},
                 {-1, true, "Processor 0"}};
    for (const Case& c : names)
        EXPECT_EQ(P()->GetShowSenderName(c.index, c.numbered), QString(c.text)) << c.index;
    // Sender and port are both shown counted from 1, so port index 2 reads as 3. Indexes 160 and
    // -1 leave the port part out altogether.
    EXPECT_EQ(P()->GetPortDescription(0, 2), QString::fromUtf8("主控 1(Left),输出口 3 "));
    EXPECT_EQ(P()->GetPortDescription(1, 160), QString::fromUtf8("主控 2(Processor 2)"));
    EXPECT_EQ(P()->GetPortDescription(1, -1), QString::fromUtf8("主控 2(Processor 2)"));
}

TEST_F(ProjectDataTest, DeepCopyAndSelection) {
    AddSenders(2);
    P()->GetSender(1)->GetPort(0)->m_portProject.GetTileSet()->AddTile(MakeTile(0, 0, 5, 5));
    P()->GetSender(1)->SetIndex(1);
    P()->AddRcvParamGamma(Md5('a'), 2.2f);
    P()->AddGroupInfo("G");
    P()->GetPrintSetData()->bDesigner = true;
    SMD5 md5 = Md5('b');
    P()->GetParamFileInfo().append(new SParameterFileInfo{"Cab", md5});
    P()->SetCurrentSender(1);
    P()->GetSender(1)->GetPort(2)->SetFlagLock(true);
    P()->GetSender(1)->GetPort(3)->SetVisible(false);
    P()->GetSender(1)->GetPort(3)->SetPortArea(QRect(1, 2, 30, 40));
    // The group is added before the copies are made, and its pointer stays with the original,
    // whose selection is checked at the end.
    CTileGroup* group = new CTileGroup;
    ASSERT_TRUE(
        P()->GetSender(1)->GetPort(0)->m_portProject.GetTileGroupSet()->AddGroup(group, false));
    CProjectData toAll;
    // The choice of all senders is no sender id, so copying the id alone would lose it. That is
    // why it is checked on a copy of its own.
    P()->SetCurrentSender(-1);
    toAll = *P();
    EXPECT_EQ(toAll.GetCurSenderIndexForRtCnnt(), -1);  // the copy talks to all senders too
    P()->SetCurrentSender(1);
    CProjectData copy;
    copy = *P();
    // Switching device sets through stored copies keeps locks and visibility.
    EXPECT_TRUE(copy.GetSender(1)->GetPort(2)->IsFlagLock());
    EXPECT_FALSE(copy.GetSender(1)->GetPort(3)->m_bVisible);
    EXPECT_EQ(copy.GetSender(1)->GetPort(3)->m_portArea, QRect(1, 2, 30, 40));
    ASSERT_EQ(copy.GetSenderCount(), 2);
    // The copy has its own sender objects but the same ids, so the current sender and other
    // references by id still resolve inside it.
    EXPECT_NE(copy.GetSender(1), P()->GetSender(1));
    EXPECT_EQ(copy.GetSender(1)->GetId(), P()->GetSender(1)->GetId());
    EXPECT_EQ(copy.GetCurSenderIndex(), 1);
    EXPECT_EQ(copy.GetSender(1)->GetPort(0)->m_portProject.GetTileSet()->GetCount(), 1);
    EXPECT_EQ(copy.GetParamFileInfo().size(), 1);
    // The file entries are held by pointer, so each has to be duplicated; a shared one would be
    // freed by both documents.
    EXPECT_NE(copy.GetParamFileInfo()[0], P()->GetParamFileInfo()[0]);
    EXPECT_TRUE(copy.GetPrintSetData()->bDesigner);
    float g = 0;
    EXPECT_EQ(copy.GetRcvParamGamma(Md5('a'), &g), 0u);
    EXPECT_FLOAT_EQ(g, 2.2f);

    // Takes no page, yet it marks cabinets and groups on the layout page. Cancelling takes the
    // page as an argument.
    P()->SelectAllTile();
    EXPECT_TRUE(P()->GetSender(1)->GetPort(0)->m_portProject.GetTileSet()->GetTile(0)->IsSelected(
        enLayoutDesignDlg));
    EXPECT_TRUE(group->IsSelected(enLayoutDesignDlg));
    P()->CancelAllTileSelect(enLayoutDesignDlg);
    EXPECT_FALSE(P()->GetSender(1)->GetPort(0)->m_portProject.GetTileSet()->GetTile(0)->IsSelected(
        enLayoutDesignDlg));
    EXPECT_FALSE(group->IsSelected(enLayoutDesignDlg));
}

TEST_F(ProjectDataTest, SenderGroups) {
    AddSenders(2);
    // Equal names are allowed: groups are told apart by the id made for each, not by their text.
    P()->AddGroupInfo("Same");
    P()->AddGroupInfo("Same");
    const QUuid a = P()->GetSenderGroupID(0);
    const QUuid b = P()->GetSenderGroupID(1);
    EXPECT_NE(a, b);
    EXPECT_TRUE(P()->GetGroupExpand(a));
    EXPECT_TRUE(P()->GetSenderGroupID(2).isNull());
    EXPECT_TRUE(P()->GetSenderGroupID(-1).isNull());
    SenderGroupArray out{SSenderGroupInfo(), SSenderGroupInfo()};
    P()->GetAllSenderGroup(out);
    // Two entries were in the list already and two groups are added behind them, which makes 4.
    EXPECT_EQ(out.size(), 4);
    P()->GetSender(1)->m_groupId = a;
    EXPECT_EQ(P()->GetGroupIDBySenderIndex(1), a);
    EXPECT_TRUE(P()->GetGroupIDBySenderIndex(7).isNull());
    QList<QUuid> members;
    P()->GetSendersInGroup(a, members);
    EXPECT_EQ(members, (QList<QUuid>{P()->GetSender(1)->GetId()}));
    P()->SetGroupExpand(a, false);
    EXPECT_FALSE(P()->GetGroupExpand(a));
    // A null id matches no group, so renaming does nothing and the expansion query answers false.
    P()->SetGroupName(QUuid(), "x");
    EXPECT_FALSE(P()->GetGroupExpand(QUuid()));
    P()->DeleteSenderGroup(a);
    P()->GetSendersInGroup(a, members);
    // The list still held a member from the call above, so it is emptied first. Sender 1 keeps the
    // deleted group's id, so membership also depends on the group still existing.
    EXPECT_TRUE(members.isEmpty());
    EXPECT_EQ(P()->GetSender(1)->m_groupId, a);  // senders keep the id
}

TEST_F(ProjectDataTest, CabinetTypeGamma) {
    float g = -1;
    // A type without an entry gives this code, and a null output pointer for a listed type gives
    // another one below. 0 means that the value was written.
    EXPECT_EQ(P()->GetRcvParamGamma(Md5('a'), &g), 0x80000008u);
    P()->AddRcvParamGamma(Md5('a'), 1.8f);
    P()->AddRcvParamGamma(Md5('a'), 2.4f);
    P()->SetRcvParamGamma(Md5('z'), 3.0f);
    // The second add replaces the value of the first, and setting a type that has no entry adds
    // none, so one entry remains.
    EXPECT_EQ(P()->m_rcvparamGammaArrays.size(), 1);
    EXPECT_EQ(P()->GetRcvParamGamma(Md5('a'), nullptr), 0xE0830000u);
    EXPECT_EQ(P()->GetRcvParamGamma(Md5('a'), &g), 0u);
    EXPECT_FLOAT_EQ(g, 2.4f);
    EXPECT_EQ(P()->GetRcvParamGamma(Md5('z'), &g), 0x80000008u);
    P()->DeleteRcvParamGamma(Md5('a'));
    EXPECT_TRUE(P()->m_rcvparamGammaArrays.isEmpty());
}

TEST_F(ProjectDataTest, ParameterFilesAreCopiedAndRenamed) {
    const QString source = QString::fromStdString(fenxtest::HomeDir()) + "/Cab.rcvbp";
    ASSERT_TRUE(fenxtest::WriteFile(source.toStdString(), "card parameters"));
    // The product must be registered first: the digest leads to its file, which is then copied
    // under the name of the entry.
    AddProduct(Md5('c'), false, true, source);
    const QString temp = CConstantData::GetProjectParamFileTemp();
    P()->AddParameterFileInfo("Cab", Md5('c'));
    ASSERT_EQ(P()->GetParamFileInfo().size(), 1);
    EXPECT_EQ(fenxtest::ReadFile((temp + "Cab.rcvbp").toStdString()), "card parameters");

    P()->AddParameterFileInfo("Other", Md5('d'));  // unknown type: entry without file
    EXPECT_EQ(P()->GetParamFileInfo().size(), 2);
    EXPECT_FALSE(P()->ExchangeNameByMD5(Md5('c'), "Other"));  // name taken
    EXPECT_FALSE(P()->ExchangeNameByMD5(Md5('c'), "Cab"));    // its own name
    // Adding a digest that is listed already makes no second entry. The name changes, and the
    // copied file is moved along with it.
    P()->AddParameterFileInfo("Renamed", Md5('c'));           // listed MD5: renames
    EXPECT_EQ(P()->GetParamFileInfo()[0]->fileName, QString("Renamed"));
    EXPECT_TRUE(QFile::exists(temp + "Renamed.rcvbp"));
    EXPECT_FALSE(QFile::exists(temp + "Cab.rcvbp"));

    // A name from outside input never leaves the parameter folder.
    P()->AddParameterFileInfo("../../evil", Md5('e'));
    // Index 2 is the third entry, after those for 'c' and 'd'.
    const QString safe = P()->GetParamFileInfo()[2]->fileName;
    EXPECT_FALSE(safe.contains('/'));
    EXPECT_FALSE(safe.startsWith(".."));

    // Files left in the folder under a name no entry holds never stand in for
    // an entry's file: a rename once kept the stale file and an entry without
    // a product kept whatever lay under its name.
    ASSERT_TRUE(fenxtest::WriteFile((temp + "Taken.rcvbp").toStdString(), "stale"));
    ASSERT_TRUE(fenxtest::WriteFile((temp + "Ghost.rcvbp").toStdString(), "stale"));
    EXPECT_TRUE(P()->ExchangeNameByMD5(Md5('c'), "Taken"));
    EXPECT_EQ(fenxtest::ReadFile((temp + "Taken.rcvbp").toStdString()), "card parameters");
    P()->AddParameterFileInfo("Ghost", Md5('f'));  // no such product
    EXPECT_FALSE(QFile::exists(temp + "Ghost.rcvbp"));
    EXPECT_TRUE(P()->ExchangeNameByMD5(Md5('c'), "Renamed"));

    SMD5 c = Md5('c');
    P()->DeleteParameterFileInfo(c);
    // Deleting the entry also deletes its file, under the name it has now and not the one it was
    // added with.
    EXPECT_FALSE(QFile::exists(temp + "Renamed.rcvbp"));
    // Entries were added for 'c', 'd', 'e' and 'f'; renaming added none, so three remain without
    // 'c'.
    EXPECT_EQ(P()->GetParamFileInfo().size(), 3);
}

// Emptying the document keeps its demo settings and clears the smaller
// records; the print form comes back blank.
TEST_F(ProjectDataTest, EmptyingKeepsDemoModeAndClearsTheSmallRecords) {
    P()->SetDemoModeEnable(true);
    // A value other than the default 21, so keeping it can be told from resetting it.
    P()->SetDemoSenderType(7);
    SPrintFormData* form = P()->GetPrintSetData();
    form->bDesigner = true;
    form->strDesigner = "Li";
    form->bApproveDate = true;
    form->strApproveDate = "2026-05-01";
    P()->AddRcvParamGamma(Md5('a'), 2.2f);
    P()->AddParameterFileInfo("Kept", Md5('q'));

    CProjectData copy;
    copy = *P();
    // The form is compared before the document is emptied, since the pointer shows the live form
    // and not a snapshot.
    EXPECT_TRUE(*copy.GetPrintSetData() == *form);
    EXPECT_TRUE(copy.GetDemoModeEnable());
    EXPECT_EQ(copy.GetDemoSenderType(), 7);

    P()->SetToDefault();
    EXPECT_TRUE(P()->GetDemoModeEnable());
    EXPECT_EQ(P()->GetDemoSenderType(), 7);
    EXPECT_TRUE(*P()->GetPrintSetData() == SPrintFormData());
    EXPECT_TRUE(P()->m_rcvparamGammaArrays.isEmpty());
    EXPECT_TRUE(P()->GetParamFileInfo().isEmpty());
}

// A copy of the groups goes after what the list already holds, in creation order.
TEST_F(ProjectDataTest, GroupsAreAppendedInCreationOrder) {
    P()->AddGroupInfo("A");
    P()->AddGroupInfo("B");
    const SSenderGroupInfo held{QUuid::createUuid(), "held", false};
    SenderGroupArray out{held};
    P()->GetAllSenderGroup(out);
    ASSERT_EQ(out.size(), 3);
    // The entry held before keeps its first place, so the document's group 0 is found at index 1
    // and group 1 at index 2.
    EXPECT_EQ(out[0].groupID, held.groupID);
    EXPECT_EQ(out[1].groupID, P()->GetSenderGroupID(0));
    EXPECT_EQ(out[1].groupName, QString("A"));
    EXPECT_EQ(out[2].groupName, QString("B"));
    EXPECT_TRUE(out[2].bExpand);
    P()->SetGroupName(P()->GetSenderGroupID(1), "C");
    P()->DeleteSenderGroup(QUuid::createUuid());  // unknown: nothing
    EXPECT_EQ(P()->GetSenderGroupCount(), 2);
    SenderGroupArray again;
    P()->GetAllSenderGroup(again);
    // The fresh list starts empty, so its index 1 is the second group, which kept its place when
    // it was renamed.
    EXPECT_EQ(again[1].groupName, QString("C"));
}

TEST_F(ProjectDataTest, NewDocumentDefaults) {
    CProjectData d;
    EXPECT_FALSE(d.GetDemoModeEnable());
    EXPECT_EQ(d.GetDemoSenderType(), 21);
    EXPECT_TRUE(*d.GetPrintSetData() == SPrintFormData());
    // A new document has no id until one is set.
    EXPECT_TRUE(d.GetID().isNull());
}

}  // namespace
