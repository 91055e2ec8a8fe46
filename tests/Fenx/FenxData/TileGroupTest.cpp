// Cabinet groups: ownership, lookups at any depth, deleting and id renewal.
#include <gtest/gtest.h>

#include <QMap>

#include "InterfaceEnumDefine.h"
#include "TileGroup.h"
#include "TileGroupSet.h"

namespace {

// Builds top -> {a -> {a1}, b} inside a set and returns the set's owner view.
struct Tree {
    // The set holds plain pointers, and its destructor leaves the groups alone, so a test that
    // detaches a group has to put it back or free it itself.
    CTileGroupSet set;
    CTileGroup* top = new CTileGroup;
    CTileGroup* a = new CTileGroup;
    CTileGroup* a1 = new CTileGroup;
    CTileGroup* b = new CTileGroup;
    Tree() {
        a->GetSubGroupSet()->AddGroup(a1, false);
        // Setting the id a group already has looks idle, but SetID also writes that id into the
        // direct sub-groups as their parent id. It has to follow AddGroup, or a1 would not be
        // reached.
        a->SetID(a->GetID());
        top->GetSubGroupSet()->AddGroup(a, false);
        top->GetSubGroupSet()->AddGroup(b, false);
        top->SetID(top->GetID());
        set.AddGroup(top, false);
    }
    // Frees the groups created with new above, together with whatever a test has added to the set
    // since.
    ~Tree() { set.DeleteAll(); }
};

TEST(TileGroupTree, LookupsAtEveryDepth) {
    Tree t;
    EXPECT_EQ(t.set.GetDirectGroupByDirID(t.a->GetID()), nullptr);
    EXPECT_EQ(t.set.GetSubGroupBySubID(t.a1->GetID()), t.a1);
    // The lookup takes an id at any depth but answers with the top-level group above it: a1 lies
    // under a, which lies under top.
    EXPECT_EQ(t.set.GetDirectGroupBySubID(t.a1->GetID()), t.top);
    EXPECT_EQ(t.set.GetDirectGroupIndex(t.top->GetID()), 0);
    EXPECT_EQ(t.set.GetDirectGroupByDirIndex(1), nullptr);
    EXPECT_EQ(t.a1->GetParentGroupID(), t.a->GetID());
    EXPECT_EQ(t.a->GetParentGroupID(), t.top->GetID());

    QList<CTileGroup*> list;
    EXPECT_EQ(t.set.GetGroupListRecursive(list), 4);
    // Pre-order: a group comes before its sub-groups, and a whole branch before the next sibling,
    // so a1 precedes b.
    EXPECT_EQ(list, (QList<CTileGroup*>{t.top, t.a, t.a1, t.b}));

    QList<QUuid> ids;
    EXPECT_TRUE(t.set.GroupAndParentAddGuidArray(ids, t.a1->GetID()));
    EXPECT_EQ(ids, (QList<QUuid>{t.a1->GetID(), t.a->GetID(), t.top->GetID()}));
    // The failed call must leave the three ids as they are, because the count below reuses the
    // list and a single unknown id would turn it into 0.
    EXPECT_FALSE(t.set.GroupAndParentAddGuidArray(ids, QUuid::createUuid()));

    QUuid first;
    EXPECT_EQ(t.set.GetGroupCountWithoutParent(ids, &first), 1);
    EXPECT_EQ(first, t.top->GetID());
    ids.append(QUuid::createUuid());  // one unknown id: nothing counts
    EXPECT_EQ(t.set.GetGroupCountWithoutParent(ids, nullptr), 0);
    QList<QUuid> none;
    QUuid untouched;
    EXPECT_EQ(t.set.GetGroupCountWithoutParent(none, &untouched), 0);
    EXPECT_TRUE(untouched.isNull());

    QList<QUuid> probe{t.a1->GetID()};
    EXPECT_TRUE(t.top->HasAnySubGroupInArray(probe));
    EXPECT_FALSE(t.b->HasAnySubGroupInArray(probe));
}

TEST(TileGroupTree, AddRefusesDuplicateIdsUnlessForced) {
    Tree t;
    CTileGroup* dup = new CTileGroup;
    dup->SetID(t.a1->GetID());  // id already present at depth 3
    // A refused group is not taken over, so dup still belongs to the test and the same pointer can
    // be added by force below. From then on the tree frees it.
    EXPECT_FALSE(t.set.AddGroup(dup, false));
    EXPECT_EQ(t.set.GetDirectCount(), 1);
    EXPECT_TRUE(t.set.AddGroup(dup, true));
    EXPECT_EQ(t.set.GetDirectCount(), 2);
}

TEST(TileGroupTree, SelectionOnlyOnTheLayoutPage) {
    Tree t;
    t.a1->SetSelected(enLayoutDesignDlg, true);
    t.top->SetSelected(enBlendlineDlg, true);  // own bit untouched, still passed down
    EXPECT_FALSE(t.top->IsSelected(enBlendlineDlg));
    EXPECT_TRUE(t.a1->IsSelected(enLayoutDesignDlg));
    t.set.SelectAll(enLayoutDesignDlg);
    EXPECT_TRUE(t.b->IsSelected(enLayoutDesignDlg));
    t.set.CancelAllSelect(enLayoutDesignDlg);
    EXPECT_FALSE(t.a1->IsSelected(enLayoutDesignDlg));
    t.top->SetSelected(enLayoutDesignDlg, true);
    QList<CTileGroup*> sel;
    t.set.GetSelTileGroup(sel, enLayoutDesignDlg);
    // Selecting top has also selected a, a1 and b, yet the list receives top alone and not the
    // groups beneath it.
    EXPECT_EQ(sel, (QList<CTileGroup*>{t.top}));
}

TEST(TileGroupTree, DeletingSelectedAndByIndex) {
    Tree t;
    t.b->SetSelected(enLayoutDesignDlg, true);
    // The argument is the index of a top-level group. That group is not selected itself, so it
    // stays and only the selected part beneath it goes. The pointer t.b dangles from here on.
    EXPECT_TRUE(t.set.DeleteGroupSelectedRecursive(0));
    ASSERT_EQ(t.set.GetDirectCount(), 1);
    EXPECT_EQ(t.top->GetSubGroupCount(), 1);  // only b went
    EXPECT_EQ(t.set.GetSubGroupBySubID(t.a1->GetID()), t.a1);
    EXPECT_FALSE(t.set.DeleteGroupSelectedRecursive(1));

    CTileGroupSet set;
    set.AddGroup(new CTileGroup, false);
    EXPECT_FALSE(set.DeleteDirectGroup(-1));
    EXPECT_FALSE(set.DeleteDirectGroup(2));
    EXPECT_TRUE(set.DeleteDirectGroup(1));  // the count itself: nothing deleted
    EXPECT_EQ(set.GetDirectCount(), 1);
    EXPECT_TRUE(set.DeleteDirectGroup(0));
    EXPECT_EQ(set.GetDirectCount(), 0);
    // The index equals the count here, both 0, and this method refuses that, where
    // DeleteDirectGroup accepted it.
    EXPECT_FALSE(set.DeleteGroupRecursive(0));
}

// The selection word copies and compares; the map lists every depth;
// detaching takes the group out and refuses the place past the last; the
// first top-level group of a list is the one written; the set's offset
// reaches its top-level groups; ids and selection reach the sub-groups.
TEST(TileGroupTree, SelectionWordMapsDetachingAndTheFirstTopGroup) {
    Tree t;
    t.b->SetSelected(enLayoutDesignDlg, true);
    CTileGroup copy(*t.b);
    EXPECT_TRUE(copy.IsSelected(enLayoutDesignDlg));
    CTileGroup unselected(*t.b);
    unselected.SetSelected(enLayoutDesignDlg, false);
    // The two differ in nothing but the selection bit, so this shows that the comparison includes
    // it.
    EXPECT_FALSE(unselected == *t.b);

    QMap<QUuid, CTileGroup*> map;
    EXPECT_EQ(t.set.GetGroupListRecursive(map), 4);
    EXPECT_EQ(map.size(), 4);
    EXPECT_EQ(map.value(t.a1->GetID()), t.a1);

    CTileGroupSet* subs = t.top->GetSubGroupSet();
    // An int is a position and a QUuid is an id. The sub-groups are a and b, at 0 and 1, so 2 is
    // the first place past the last.
    EXPECT_EQ(subs->RemoveDirectGroup(2), nullptr);
    CTileGroup* taken = subs->RemoveDirectGroup(t.b->GetID());
    EXPECT_EQ(taken, t.b);
    EXPECT_EQ(subs->GetDirectCount(), 1);
    EXPECT_EQ(t.set.GetSubGroupBySubID(t.b->GetID()), nullptr);

    CTileGroup* other = new CTileGroup;
    t.set.AddGroup(other, false);
    t.set.AddGroup(taken, true);  // top-level again, with its old parent id
    // Adding to the set does not clear the parent id, so without this line taken would still name
    // top as its parent.
    taken->SetParentGroupID(QUuid());
    QList<QUuid> ids{t.a->GetID(), other->GetID(), taken->GetID()};
    QUuid first;
    // The group a is not counted although its parent is missing from the list: it is a sub-group,
    // and only other and taken are top-level.
    EXPECT_EQ(t.set.GetGroupCountWithoutParent(ids, &first), 2);
    EXPECT_EQ(first, other->GetID());

    other->GetRotateParam()->m_Center = CPointD(1, 2);
    t.set.SetOffset(3, 4);
    EXPECT_EQ(other->GetRotateParam()->m_Center, CPointD(4, 6));

    const QUuid renamed = QUuid::createUuid();
    t.top->SetID(renamed);
    EXPECT_EQ(t.a->GetParentGroupID(), renamed);
    t.top->SetSelected(enLayoutDesignDlg, true);
    EXPECT_TRUE(t.a1->IsSelected(enLayoutDesignDlg));
    QList<CTileGroup*> sel;
    t.set.GetSelTileGroup(sel, enLayoutDesignDlg);
    // The group taken still carries the selection set at the start of the test, through detaching
    // and adding again.
    EXPECT_EQ(sel, (QList<CTileGroup*>{t.top, taken}));  // not the unselected one between
}

// Views never delete groups; the tree stays whole after the view goes.
TEST(TileGroupTree, ViewsAndCopies) {
    Tree t;
    {
        CTileGroupSet view;
        // The view receives the same pointers, not copies, which is why the lookup below returns
        // t.a1 itself.
        view.AddFromOther(t.set);
        EXPECT_EQ(view.GetSubGroupBySubID(t.a1->GetID()), t.a1);
    }
    EXPECT_EQ(t.top->GetSubGroupCount(), 2);

    CTileGroupSet copy(t.set);
    EXPECT_TRUE(copy == t.set);
    // The copy has groups of its own under the same ids, so a1's id finds the copied a1 below and
    // changing its angle leaves the tree untouched.
    EXPECT_NE(copy.GetDirectGroupByDirIndex(0), t.top);
    copy.GetSubGroupBySubID(t.a1->GetID())->GetRotateParam()->m_Angle = 5;
    EXPECT_FALSE(copy == t.set);  // a sub-group's angle counts
    copy = t.set;
    EXPECT_TRUE(copy == t.set);
    copy.GetDirectGroupByDirIndex(0)->SetVisible(false);
    EXPECT_TRUE(copy == t.set);  // visibility does not
    CTileGroup assigned;
    assigned.SetVisible(false);
    assigned = *t.top;
    // Assignment keeps the target's own visibility: top is visible, assigned was hidden beforehand
    // and stays hidden. The copy constructor does not take the flag over either and starts
    // visible.
    EXPECT_FALSE(assigned.IsVisible());
    EXPECT_EQ(assigned.GetSubGroupCount(), 2);
    CTileGroup constructed(assigned);
    EXPECT_TRUE(constructed.IsVisible());
    constructed.GetSubGroupSet()->DeleteAll();  // a group never deletes its sub-groups
    assigned.GetSubGroupSet()->DeleteAll();
    copy.DeleteAll();
}

TEST(TileGroupTree, RenewingIdsRecordsPreOrder) {
    CTileGroup g;
    CTileGroup* s1 = new CTileGroup;
    CTileGroup* s11 = new CTileGroup;
    CTileGroup* s2 = new CTileGroup;
    s1->GetSubGroupSet()->AddGroup(s11, false);
    g.GetSubGroupSet()->AddGroup(s1, false);
    g.GetSubGroupSet()->AddGroup(s2, false);
    // Taken before the renewal, in the pre-order the records must follow: s11 comes before s2.
    const QList<QUuid> old{g.GetID(), s1->GetID(), s11->GetID(), s2->GetID()};
    QList<SGuidCompare> records;
    g.ModifyIDAndRecord(records);
    ASSERT_EQ(records.size(), 4);
    const QList<CTileGroup*> now{&g, s1, s11, s2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(records[i].oldId, old[i]);
        EXPECT_EQ(records[i].newId, now[i]->GetID());
    }
    EXPECT_EQ(s1->GetParentGroupID(), g.GetID());
    EXPECT_EQ(s11->GetParentGroupID(), s1->GetID());
    EXPECT_EQ(s2->GetParentGroupID(), g.GetID());
    // The root g lives on the stack, so only the groups below it are deleted here.
    g.GetSubGroupSet()->DeleteAll();
}

TEST(TileGroupTree, OffsetMovesOnlyTheReferencePoints) {
    CTileGroup g;
    g.GetRotateParam()->m_Center = CPointD(100, 50);
    g.GetRotateParam()->m_LeftTop = CPointD(80, 40);
    g.GetRotateParam()->m_Angle = 30;
    g.SetOffset(10, -5);
    // The offset is added to each coordinate: 100 + 10 = 110 and 50 - 5 = 45, and for the corner
    // 80 + 10 = 90 and 40 - 5 = 35.
    EXPECT_EQ(g.GetRotateParam()->m_Center, CPointD(110, 45));
    EXPECT_EQ(g.GetRotateParam()->m_LeftTop, CPointD(90, 35));
    EXPECT_EQ(g.GetRotateParam()->m_Angle, 30);
    EXPECT_EQ(CTileGroup().GetRotateParam()->m_Center, CPointD(-100, -100));
}

}  // namespace
