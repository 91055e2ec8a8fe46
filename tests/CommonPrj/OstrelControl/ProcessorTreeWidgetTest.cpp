/*
 * Drives a real tree of groups, senders, ports and inputs, together with its tool bar, and checks
 * what they show and signal. Nodes are built as records and inserted under a parent, or under the
 * root when the parent is null; the tests then read back texts, icons, positions and painted
 * pixels. Selecting nodes and setting disable flags changes which tool bar buttons are enabled,
 * and the tests follow that path from both ends. The fixture gives each test a fresh view with
 * three nodes, while the drop tests build their own tree because the drop helper needs a special
 * subclass. Events are sent or called directly, so no test waits for a person or a running event
 * loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QDataStream>
#include <QKeyEvent>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeView.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ToolButton.h"

namespace {

// Sets only the three fields that each node needs; the rest keep the defaults of SNodeInfo, and
// tests switch on single flags in the returned copy before inserting it. The index counts from 0.
SNodeInfo Node(const QString& name, PrcTreeNodeType kind, int index) {
    SNodeInfo info;
    info.nodeName = name;
    info.nodeType = kind;
    info.nodeIndex = index;
    return info;
}

// Reaches the tree's drop handler as the drag manager does.
struct CDropTree : CProcessorTreeWidget {
    // dropEvent is protected in Qt's item views, so a derived type has to forward to it. The
    // struct adds no state of its own.
    void Drop(QDropEvent* event) { dropEvent(event); }
};

// Looked up in the widget's own translation context, so the expected text follows whatever
// translator is installed. Callers append the count, as in "(2)".
QString Root() {
    return QCoreApplication::translate("CProcessorTreeWidget", "所有主控");
}

// A tree with group "G" holding sender 0, and sender 1 at the root.
class ProcessorTree : public ::testing::Test {
protected:
    // The view is shown and the nodes expanded because item rectangles and grabbed pictures need a
    // laid-out tree. Every test starts from this shape: two senders in all, one of them inside the
    // group.
    void SetUp() override {
        view.resize(320, 400);
        view.show();
        tree = view.GetTreeWidget();
        group = tree->InsertNode(Node("G", EnProcessorGroupNode, 0), nullptr);
        s0 = tree->InsertNode(Node("S0", EnProcessorNode, 0), group);
        s1 = tree->InsertNode(Node("S1", EnProcessorNode, 1), nullptr);
        tree->expandAll();
    }
    // Imitates a drag by packing item addresses into the tree's own MIME format and dropping them
    // on the middle of the target. The target must be visible, with its parents expanded, or it
    // has no rectangle to aim at.
    static void Drop(CProcessorTreeWidget* on, const QList<quint64>& handles,
                     CProcessorTreeWidgetItem* target) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // Each handle is written as a 64-bit number, so three handles give 24 bytes. Writing a
        // narrower type would shift every handle after it for a reader that expects 64 bits.
        for (quint64 h : handles) stream << h;
        QMimeData mime;
        mime.setData(CProcessorTreeWidget::DragMimeType(), bytes);
        const QPoint at = on->visualItemRect(target).center();
        // The event keeps only a pointer to the MIME data, so that object has to live until the
        // handler returns. The position is in viewport coordinates, the same system visualItemRect
        // uses.
        QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // This cast is unchecked: the tree passed in must really be a CDropTree. The fixture's own
        // tree comes from the view and must not be passed here.
        static_cast<CDropTree*>(on)->Drop(&drop);
    }
    // The item pointers below are borrowed from the tree, which owns its items, so nothing here
    // deletes them.
    CProcessorTreeView view;
    CProcessorTreeWidget* tree = nullptr;
    CProcessorTreeWidgetItem* group = nullptr;
    CProcessorTreeWidgetItem* s0 = nullptr;
    CProcessorTreeWidgetItem* s1 = nullptr;
};

// The group counts its one sender, while the root counts senders at every depth: S0 inside the
// group plus S1 gives 2. A count set by hand replaces the root's figure, so 7 is shown although
// the tree holds two senders. Removing all nodes empties the root but keeps it as the single
// top-level item.
TEST_F(ProcessorTree, SenderNodesCountOnTheirGroupAndOnTheRoot) {
    EXPECT_EQ(group->text(0), QString("G(1)"));
    EXPECT_EQ(tree->GetRootNode()->text(0), Root() + "(2)");
    EXPECT_EQ(tree->GetRootNode()->GetNodeType(), EnAllProcessorNode);
    EXPECT_EQ(tree->GetGroupCount(), 1);
    EXPECT_EQ(s1->parent(), tree->GetRootNode());
    tree->SetNodeCount(7, 1);
    EXPECT_EQ(tree->GetRootNode()->text(0), Root() + "(7)");

    tree->RemoveAllNode();
    EXPECT_EQ(tree->GetRootNode()->childCount(), 0);
    EXPECT_EQ(tree->GetRootNode()->text(0), Root() + "(0)");
    EXPECT_EQ(tree->topLevelItemCount(), 1);
}

// Switching the display rewrites nodes that are already in the tree, in both directions. The
// group's bracket holds a count, not a second text, so it must stay "G(1)" throughout.
TEST_F(ProcessorTree, SenderTextShowsTheSecondTextOnlyWithAddresses) {
    SNodeInfo info = Node("S2", EnProcessorNode, 2);
    info.secondText = "192.168.0.10";
    CProcessorTreeWidgetItem* s2 = tree->InsertNode(info, nullptr);
    EXPECT_EQ(s2->text(0), QString("S2"));
    tree->SetShowIP(true);
    EXPECT_EQ(s2->text(0), QString("S2(192.168.0.10)"));
    EXPECT_EQ(group->text(0), QString("G(1)"));
    tree->SetShowIP(false);
    EXPECT_EQ(s2->text(0), QString("S2"));
}

// The node starts with both backup and warning set, so the warning can only have been cleared by
// taking the backup mark away. The port colour is the background of column 1, not of the name
// column.
TEST_F(ProcessorTree, ClearingTheBackupMarkClearsTheWarning) {
    SNodeInfo info = Node("P", EnPortNode, 0);
    info.bBackup = true;
    info.bWarning = true;
    CProcessorTreeWidgetItem* port = tree->InsertNode(info, s1);
    port->setNodeLock(true);
    EXPECT_TRUE(port->getNodeLock());
    port->setNodeBackup(false);
    EXPECT_FALSE(port->getNodeBackup());
    EXPECT_FALSE(port->GetNodeInfo().bWarning);
    port->setPortColor(QColor(10, 20, 30));
    EXPECT_EQ(port->background(1).color(), QColor(10, 20, 30));
}

// Inputs under sender 1, one per combination of the crop and limited-to-full
// flags.
struct SMarkCase {
    // cut is expected as an icon in column 2 and reduce as an icon in column 1, so the field order
    // is the reverse of the column order.
    bool cut, reduce;
};
// All four combinations, so a mark that followed the wrong flag would show up: the third entry has
// only the crop mark and the fourth only the limited-to-full mark.
const SMarkCase kMarkCases[] = {{true, true}, {false, false}, {true, false}, {false, true}};

// The returned list has the order of kMarkCases, so tests can pair input i with case i. Both
// support flags are on for each input, which leaves the two state flags as the only difference
// between them.
QList<CProcessorTreeWidgetItem*> InsertInputs(CProcessorTreeWidget* tree,
                                              CProcessorTreeWidgetItem* sender) {
    QList<CProcessorTreeWidgetItem*> inputs;
    int i = 0;
    for (const SMarkCase& c : kMarkCases) {
        SNodeInfo info = Node(QString("In%1").arg(i), EnSignalNode, i);
        ++i;
        info.bSupportCut = info.bSupportReduceToFull = true;
        info.bCut = c.cut;
        info.bReduceToFull = c.reduce;
        inputs << tree->InsertNode(info, sender);
    }
    // The sender has only now gained children, and they have no visible row until it is expanded.
    tree->expandAll();
    return inputs;
}

TEST_F(ProcessorTree, SendersShowTheirNumberAndInputsTheirMarks) {
    EXPECT_EQ(tree->columnCount(), 3);
    EXPECT_EQ(tree->header()->sectionSize(1), 26);
    EXPECT_EQ(tree->header()->sectionSize(2), 38);
    // Index 0 reads "1"; groups and the root carry no number.
    EXPECT_EQ(s0->text(2), QString("1"));
    EXPECT_EQ(s1->text(2), QString("2"));
    EXPECT_TRUE(group->text(2).isEmpty());
    EXPECT_TRUE(tree->GetRootNode()->text(2).isEmpty());
    // The number column lies inside the pane.
    EXPECT_LE(tree->header()->sectionViewportPosition(2) + 38, tree->viewport()->width());

    // Column 2 serves two purposes: senders put their number there, inputs their crop icon. Inputs
    // must therefore leave its text empty.
    const auto inputs = InsertInputs(tree, s1);
    for (int i = 0; i < inputs.size(); ++i) {
        const SMarkCase& c = kMarkCases[i];
        CProcessorTreeWidgetItem* in = inputs[i];
        EXPECT_EQ(!in->icon(1).isNull(), c.reduce) << "case " << i;
        EXPECT_EQ(!in->icon(2).isNull(), c.cut) << "case " << i;
        // An icon made from a file name is not null even when the file cannot be loaded, so asking
        // for a pixmap is what proves that the picture exists.
        if (c.reduce) {
            EXPECT_FALSE(in->icon(1).pixmap(16, 16).isNull()) << "case " << i;
        }
        if (c.cut) {
            EXPECT_FALSE(in->icon(2).pixmap(16, 16).isNull()) << "case " << i;
        }
        EXPECT_TRUE(in->text(1).isEmpty() && in->text(2).isEmpty()) << "case " << i;
        EXPECT_TRUE(in->toolTip(1).isEmpty() && in->toolTip(2).isEmpty()) << "case " << i;
    }
}

// A mark cell differs from the tree's background only while its flag is on.
TEST_F(ProcessorTree, MarkCellsAreDrawnOnlyForTheFlagsThatAreOn) {
    const auto inputs = InsertInputs(tree, s1);
    // A highlighted row would change the colours inside the cells being measured, so the current
    // node is moved to the root, away from the inputs.
    tree->clearSelection();
    tree->setCurrentItem(tree->GetRootNode());
    // One picture serves all cells. It is taken from the viewport, so item rectangles and header
    // positions can be used on it without conversion.
    const QImage shot = tree->viewport()->grab().toImage();
    const auto drawn = [&](CProcessorTreeWidgetItem* item, int column) {
        const QRect row = tree->visualItemRect(item);
        const QRect cell(tree->header()->sectionViewportPosition(column), row.top(),
                         tree->header()->sectionSize(column), row.height());
        EXPECT_TRUE(shot.rect().contains(cell));
        // The corner pixel stands for the background, which holds as long as a mark leaves that
        // corner free. The result is the number of pixels in the cell that differ from it.
        const QRgb background = shot.pixel(cell.topLeft());
        int differ = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                differ += shot.pixel(x, y) != background;
        return differ;
    };
    for (int i = 0; i < inputs.size(); ++i) {
        const SMarkCase& c = kMarkCases[i];
        EXPECT_EQ(drawn(inputs[i], 1) > 0, c.reduce) << "case " << i;
        EXPECT_EQ(drawn(inputs[i], 2) > 0, c.cut) << "case " << i;
    }
}

TEST_F(ProcessorTree, RenameTakesTheEditedTextAndKeepsTheOldNameForAnEmptyOne) {
    QSignalSpy closed(tree, &CProcessorTreeWidget::closeEditSignal);
    // The cases build on each other, as the same sender is renamed each time. "Hall A" is taken;
    // three spaces trim to nothing, so "Hall A" stays; " B " is trimmed to "B".
    const struct {
        QString typed;
        QString name;
    } cases[] = {{"Hall A", "Hall A"}, {"   ", "Hall A"}, {" B ", "B"}};
    for (const auto& c : cases) {
        tree->setCurrentItem(s1);
        tree->slotRename();
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(c.typed);
        // What the item delegate does on Return.
        emit tree->itemDelegate()->commitData(editor);
        // The commit has to come first, since it reads the text from the editor that this call
        // then gives up.
        emit tree->itemDelegate()->closeEditor(editor);
        // The view disposes of a closed editor by deferred deletion, and no event loop runs here
        // to carry it out. Without this line the next round's findChild could return the old
        // editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s1->GetNodeName(), c.name) << c.typed.toStdString();
        EXPECT_EQ(s1->text(0), c.name);
    }
    // One signal for each closed editor, including the round whose blank text was rejected.
    EXPECT_EQ(closed.count(), 3);
    // The root is no sender or group: nothing opens.
    tree->setCurrentItem(tree->GetRootNode());
    tree->slotRename();
    EXPECT_EQ(tree->viewport()->findChild<QLineEdit*>(), nullptr);
    // An input's editor opens: the control page offers its renaming (the
    // entry did nothing).
    CProcessorTreeWidgetItem* input = tree->InsertNode(Node("HDMI1", EnSignalNode, 0), s1);
    tree->setCurrentItem(input);
    tree->slotRename();
    EXPECT_NE(tree->viewport()->findChild<QLineEdit*>(), nullptr);
}

TEST_F(ProcessorTree, DropMovesOnlyTheTreesOwnSenderNodesUnderTheTarget) {
    // These locals hide the fixture's members of the same names, because the drop helper accepts
    // only a CDropTree.
    CDropTree dropTree;
    dropTree.resize(320, 400);
    dropTree.show();
    CProcessorTreeWidget* tree = &dropTree;
    CProcessorTreeWidgetItem* group = tree->InsertNode(Node("G", EnProcessorGroupNode, 0), nullptr);
    CProcessorTreeWidgetItem* s0 = tree->InsertNode(Node("S0", EnProcessorNode, 0), group);
    CProcessorTreeWidgetItem* s1 = tree->InsertNode(Node("S1", EnProcessorNode, 1), nullptr);
    tree->expandAll();
    tree->SetDragEnabled(true);
    QSignalSpy dropped(tree, &CProcessorTreeWidget::DragDrop);
    // A real handle, a made-up one and a group's handle: only the sender moves.
    Drop(tree, {quint64(quintptr(s1)), 0x1234, quint64(quintptr(group))}, group);
    // Three handles arrive in one drop but give one signal. The made-up number must be recognised
    // as foreign without being followed as a pointer, so handles have to be matched against the
    // tree's own items.
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(s1->parent(), group);
    EXPECT_EQ(group->text(0), QString("G(2)"));
    // A move changes the group's count from 1 to 2 but not the total at the root.
    EXPECT_EQ(tree->GetRootNode()->text(0), Root() + "(2)");
    EXPECT_TRUE(group->isSelected());
    const SDragData data = dropped[0][0].value<SDragData>();
    // The record names only what moved, by node index: sender 1 is listed, while the group's
    // handle and the made-up one leave no trace. The destination is likewise given by kind and
    // index.
    EXPECT_EQ(data.dragIndex, QList<int>{1});
    EXPECT_EQ(data.destType, int(EnProcessorGroupNode));
    EXPECT_EQ(data.destIndex, 0);

    // A drop on a sender node is no drop; back to the root works.
    Drop(tree, {quint64(quintptr(s1))}, s0);
    // A refused drop emits nothing, so the count stays at the one from the first drop.
    EXPECT_EQ(dropped.count(), 1);
    Drop(tree, {quint64(quintptr(s1))}, tree->GetRootNode());
    EXPECT_EQ(s1->parent(), tree->GetRootNode());
    EXPECT_EQ(group->text(0), QString("G(1)"));
    // Without drag and drop enabled nothing moves.
    tree->SetDragEnabled(false);
    Drop(tree, {quint64(quintptr(s0))}, tree->GetRootNode());
    EXPECT_EQ(s0->parent(), group);
}

// A dropped sender takes its place by index among the target's senders.
TEST_F(ProcessorTree, DroppedSendersStayInIndexOrder) {
    CDropTree dropTree;
    dropTree.resize(320, 400);
    dropTree.show();
    CProcessorTreeWidget* tree = &dropTree;
    CProcessorTreeWidgetItem* group = tree->InsertNode(Node("G", EnProcessorGroupNode, 0), nullptr);
    CProcessorTreeWidgetItem* s0 = tree->InsertNode(Node("S0", EnProcessorNode, 0), group);
    CProcessorTreeWidgetItem* s2 = tree->InsertNode(Node("S2", EnProcessorNode, 2), group);
    CProcessorTreeWidgetItem* s1 = tree->InsertNode(Node("S1", EnProcessorNode, 1), nullptr);
    CProcessorTreeWidgetItem* s3 = tree->InsertNode(Node("S3", EnProcessorNode, 3), nullptr);
    tree->expandAll();
    tree->SetDragEnabled(true);
    // The handles are passed as 3 then 1 on purpose. The group must end up as 0, 1, 2, 3, so
    // neither the order of the handles nor plain appending can give the right result.
    Drop(tree, {quint64(quintptr(s3)), quint64(quintptr(s1))}, group);
    ASSERT_EQ(group->childCount(), 4);
    EXPECT_EQ(group->child(0), s0);
    EXPECT_EQ(group->child(1), s1);
    EXPECT_EQ(group->child(2), s2);
    EXPECT_EQ(group->child(3), s3);
    // Back at the root the group keeps its place before the senders.
    Drop(tree, {quint64(quintptr(s2)), quint64(quintptr(s0))}, tree->GetRootNode());
    CProcessorTreeWidgetItem* root = tree->GetRootNode();
    // The group and S0 both have index 0, so at the root the kind of node decides before the index
    // does.
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(0), group);
    EXPECT_EQ(root->child(1), s0);
    EXPECT_EQ(root->child(2), s2);
}

// Ctrl combinations, A, Return and F2 are left to others: no select-all, no
// jump to a node by its letter, no activation.
TEST_F(ProcessorTree, ControlCombinationsAReturnAndF2AreIgnored) {
    // Its name starts with the typed letter, so Qt's search by letter would jump to it if the key
    // got through. With index 2 it also lies right below S1, where the Down key at the end must
    // land.
    CProcessorTreeWidgetItem* a = tree->InsertNode(Node("A1", EnProcessorNode, 2), nullptr);
    tree->setFocus();
    tree->clearSelection();
    tree->setCurrentItem(s1);
    QSignalSpy activated(tree, &QTreeWidget::itemActivated);
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
    } keys[] = {{Qt::Key_A, Qt::ControlModifier, "\x01"}, {Qt::Key_A, Qt::NoModifier, "a"},
                {Qt::Key_A, Qt::ShiftModifier, "A"},      {Qt::Key_Return, Qt::NoModifier, "\r"},
                {Qt::Key_F2, Qt::NoModifier, ""},         {Qt::Key_Down, Qt::ControlModifier, ""}};
    for (const auto& k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, k.mods, k.text);
        // An ignored key is offered to the parent widgets in turn, so an event that is still not
        // accepted afterwards was refused by the view as well.
        QApplication::sendEvent(tree, &press);
        EXPECT_FALSE(press.isAccepted()) << k.key;
        EXPECT_EQ(tree->currentItem(), s1) << k.key;
        // Making S1 current also selected it; a select-all would raise this number above 1.
        EXPECT_EQ(tree->selectedItems().size(), 1) << k.key;
    }
    EXPECT_EQ(activated.count(), 0);
    EXPECT_FALSE(a->isSelected());
    // Other keys still move the current node.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(tree, &down);
    EXPECT_EQ(tree->currentItem(), a);
}

TEST_F(ProcessorTree, AnInputNodeGivesItsSignalType) {
    SNodeInfo info = Node("HDMI", EnSignalNode, 0);
    info.signalType = 37;
    EXPECT_EQ(tree->InsertNode(info, s1)->GetSignalType(), 37);
}

TEST_F(ProcessorTree, ToolBarFollowsTheSelectionAndTheDisableFlags) {
    CProcessorTreeToolBar* bar = view.GetToolBar();
    tree->clearSelection();
    EXPECT_FALSE(bar->RenameButton()->isEnabled());
    EXPECT_FALSE(bar->DeleteButton()->isEnabled());
    s1->setSelected(true);
    EXPECT_TRUE(bar->RenameButton()->isEnabled());
    EXPECT_TRUE(bar->DeleteButton()->isEnabled());
    s0->setSelected(true);  // two selected: no rename
    EXPECT_FALSE(bar->RenameButton()->isEnabled());
    EXPECT_TRUE(bar->DeleteButton()->isEnabled());
    // Two nodes are still selected, which allowed deleting a moment ago, so only the flag can turn
    // the button off.
    tree->SetDeleteDisable(true, false, enLayoutDesignDlg);
    EXPECT_FALSE(bar->DeleteButton()->isEnabled());
    tree->SetDisableAdd(true, false, enLayoutDesignDlg);
    EXPECT_FALSE(bar->AddButton()->isEnabled());
    // Adding is allowed again first, so that read-only is the only reason left for the button to
    // be disabled.
    tree->SetDisableAdd(false, false, enLayoutDesignDlg);
    bar->SetBtnReadOnly(true);
    EXPECT_FALSE(bar->AddButton()->isEnabled());

    QSignalSpy detect(bar, &CProcessorTreeToolBar::DetectSender);
    // Read-only is still on from above, yet the click after detection ends is reported: detecting
    // is held back by its own state, not by read-only.
    bar->SetDetecting(true);
    bar->DetectButton()->click();
    EXPECT_EQ(detect.count(), 0);
    bar->SetDetecting(false);
    bar->DetectButton()->click();
    EXPECT_EQ(detect.count(), 1);
}

// The tool bar's states travel as one record; a rename flag turns off only
// the rename state, even with one sender selected.
TEST_F(ProcessorTree, RenameDisableSendsARecordWithRenameOff) {
    tree->clearSelection();
    // The selection is made before the spy exists, so a record sent because of it is not counted
    // among those expected below.
    s1->setSelected(true);
    QSignalSpy states(tree, &CProcessorTreeWidget::SetToolBarControl);
    tree->SetRenameDisable(true, false, enLayoutDesignDlg);
    ASSERT_EQ(states.count(), 1);
    const QVariant status = states.at(0).at(0);
    ASSERT_EQ(status.userType(), qMetaTypeId<STreeControlShow>());
    const auto show = status.value<STreeControlShow>();
    EXPECT_FALSE(show.bRenameEnable);
    EXPECT_TRUE(show.bAddEnable);
    EXPECT_TRUE(show.bDeleteEnable);
    // Crop and EDID are off because the selected node is a sender, not because of the rename flag.
    EXPECT_FALSE(show.bSignalCutEnable);
    EXPECT_FALSE(show.bEdidEnable);
    tree->SetRenameDisable(false, false, enLayoutDesignDlg);
    ASSERT_EQ(states.count(), 2);
    EXPECT_TRUE(states.at(1).at(0).value<STreeControlShow>().bRenameEnable);
}

// Crop and EDID: one input node that offers them, not disabled, on a page
// that shows the two buttons.
TEST_F(ProcessorTree, CropAndEdidFollowTheOneSelectedInput) {
    CProcessorTreeToolBar* bar = view.GetToolBar();
    // isVisibleTo tells whether the button would show if the bar did, so the answer does not
    // depend on the window really being on screen.
    EXPECT_FALSE(bar->CutButton()->isVisibleTo(bar));
    EXPECT_FALSE(bar->EdidButton()->isVisibleTo(bar));
    bar->SetSignalButtonsVisible(true);
    EXPECT_TRUE(bar->CutButton()->isVisibleTo(bar));
    SNodeInfo both = Node("HDMI", EnSignalNode, 0);
    both.bSupportCut = both.bSupportEdid = true;
    SNodeInfo edidOnly = Node("DP", EnSignalNode, 1);
    edidOnly.bSupportEdid = true;
    CProcessorTreeWidgetItem* in0 = tree->InsertNode(both, s1);
    CProcessorTreeWidgetItem* in1 = tree->InsertNode(edidOnly, s1);
    // Each row gives the selection, the two disable flags and the expected button states. With the
    // first input alone both buttons are on; adding the second turns both off, even though both
    // inputs offer EDID. The last two rows show that each flag disables its own button and leaves
    // the other alone.
    const struct {
        QList<CProcessorTreeWidgetItem*> selected;
        bool cutDisabled, edidDisabled;
        bool cut, edid;
    } cases[] = {
        {{in0}, false, false, true, true},        {{in1}, false, false, false, true},
        {{in0, in1}, false, false, false, false}, {{s1}, false, false, false, false},
        {{in0}, true, false, false, true},        {{in0}, false, true, true, false},
    };
    int i = 0;
    for (const auto& c : cases) {
        // The flags are set while nothing is selected, so the tree has to remember them and apply
        // them when the selection changes.
        tree->clearSelection();
        tree->SetSignalCutDisable(c.cutDisabled, true, enFeedstageDlg);
        tree->SetEDIDDisable(c.edidDisabled, true, enFeedstageDlg);
        for (CProcessorTreeWidgetItem* item : c.selected) item->setSelected(true);
        EXPECT_EQ(bar->CutButton()->isEnabled(), c.cut) << "case " << i;
        EXPECT_EQ(bar->EdidButton()->isEnabled(), c.edid) << "case " << i++;
    }
    // The last row left EDID disabled. Both flags are cleared so that read-only alone explains the
    // disabled buttons that follow.
    tree->SetSignalCutDisable(false, true, enFeedstageDlg);
    tree->SetEDIDDisable(false, true, enFeedstageDlg);
    tree->clearSelection();
    in0->setSelected(true);
    bar->SetBtnReadOnly(true);
    EXPECT_FALSE(bar->CutButton()->isEnabled());
    EXPECT_FALSE(bar->EdidButton()->isEnabled());
    // Qt ignores click() on a disabled button, so read-only has to be lifted before the clicks are
    // counted.
    bar->SetBtnReadOnly(false);
    QSignalSpy cut(bar, &CProcessorTreeToolBar::SignalCut);
    QSignalSpy edid(bar, &CProcessorTreeToolBar::SignalEdidSet);
    bar->CutButton()->click();
    bar->EdidButton()->click();
    EXPECT_EQ(cut.count(), 1);
    EXPECT_EQ(edid.count(), 1);
    // A tree that names only add, rename and delete offers neither.
    STreeControlShow noInputs;
    // The input that offers both is still selected, so the buttons go off only because of this
    // record, whose crop and EDID flags keep their default of off. It is handed straight to the
    // bar, without passing through the tree.
    noInputs.bAddEnable = noInputs.bRenameEnable = noInputs.bDeleteEnable = true;
    bar->updateControlStatus(QVariant::fromValue(noInputs));
    EXPECT_FALSE(bar->CutButton()->isEnabled());
    EXPECT_FALSE(bar->EdidButton()->isEnabled());
}

TEST(ProcessorTreeToolBar, AddMenuGivesTheCountsOfItsEntries) {
    CProcessorTreeToolBar bar;
    QSignalSpy added(&bar, &CProcessorTreeToolBar::AddNodes);
    const auto actions = bar.AddButton()->menu()->actions();
    ASSERT_EQ(actions.size(), 4);
    // Triggering the actions directly avoids opening the menu, which would wait for input. The
    // entries are matched by position, so reordering the menu breaks this test.
    for (QAction* a : actions) a->trigger();
    ASSERT_EQ(added.count(), 4);
    // The signal carries negative values as well as counts, so a receiver cannot use the number as
    // a loop bound unchecked.
    const int expected[] = {1, 2, -1, -2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(added[i][0].toInt(), expected[i]);
}

}  // namespace
