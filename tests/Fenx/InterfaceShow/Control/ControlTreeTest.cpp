// The sender tree: groups, senders and the inputs of online video
// processors with the models and inputs it leaves out, the selection it
// restores and stores, the refresh masks it asks for, drops and detection.
#include <QCoreApplication>

#include "ControlFixture.h"
#include "ProcessorTreeToolBar.h"

using namespace controltest;

namespace {

class ControlTree : public CControlFixture {
protected:
    // Names of the nodes under a node, in order.
    static QStringList Names(QTreeWidgetItem* node) {
        QStringList out;
        for (int i = 0; i < node->childCount(); ++i)
            out << static_cast<CProcessorTreeWidgetItem*>(node->child(i))->GetNodeName();
        return out;
    }
    static SFakeInput Input(int slot, int board, int source, int index, bool connected,
                            const QString& type, const QString& format) {
        SFakeInput in;
        in.pos = {slot, board, 0, source, index};
        in.connected = connected;
        in.type = type;
        in.format = format;
        return in;
    }
    // A video processor at index 0 with four inputs: an unconnected DP, the
    // second link of a dual input (board 45, source 32), one without a source
    // type, and a connected HDMI.
    void VideoProcessor(uint32_t type) {
        sender.processorV = true;
        sender.At(0).type = type;
        feedstage.inputs[0] = {Input(1, 3, 5, 0, false, "DP", ""),
                               Input(1, 45, 32, 1, true, "DP2", "3840x2160@60"),
                               Input(1, 3, 0x100, 2, true, "None", ""),
                               Input(2, 3, 2, 0, true, "HDMI", "1920x1080@60")};
    }
};

TEST_F(ControlTree, GroupsThenUngroupedSenders) {
    const QUuid a = AddGroup("A");
    AddSender();
    AddSender(a);
    AddSender(QUuid::createUuid());  // a group that does not exist
    AddSender();
    // A stored group that no longer exists.
    SNodeSelect gone;
    gone.nodeType = EnProcessorGroupNode;
    gone.nodeGroupIndex = 5;
    GetRuntimeData()->SetCurSelectNode(gone);
    MakeTree();
    QTreeWidgetItem* root = Widget()->GetRootNode();
    ASSERT_EQ(root->childCount(), 3);
    auto* group = static_cast<CProcessorTreeWidgetItem*>(root->child(0));
    EXPECT_EQ(group->GetNodeType(), EnProcessorGroupNode);
    EXPECT_EQ(group->GetNodeIndex(), 0);
    EXPECT_EQ(Names(group), QStringList{"Sender 2"});
    EXPECT_EQ(Names(root).mid(1), (QStringList{"Sender 1", "Sender 4"}));
    EXPECT_EQ(root->text(0),
              QCoreApplication::translate("CProcessorTreeWidget", "所有主控") + "(4)")
        << "the project's sender count";
    // Nothing stored matches: the root is selected.
    EXPECT_TRUE(root->isSelected());
    // The group stands for its senders.
    Select({group});
    QList<int> list;
    int online = 0;
    ASSERT_TRUE(tree->GetSelSenderArray(list, online));
    EXPECT_EQ(list, QList<int>{1});
    EXPECT_EQ(online, 1);
}

TEST_F(ControlTree, InputsOfAnOnlineVideoProcessor) {
    AddSender();
    VideoProcessor(0x20017);
    MakeTree();
    CProcessorTreeWidgetItem* processor = Node(EnProcessorNode, 0);
    ASSERT_NE(processor, nullptr);
    // The second link names its format in the DP's name; the input without a
    // source type is left out.
    EXPECT_EQ(Names(processor), (QStringList{"DP (3840x2160@60)", "HDMI (1920x1080@60)"}));
    auto* hdmi = static_cast<CProcessorTreeWidgetItem*>(processor->child(1));
    EXPECT_EQ(hdmi->GetNodeType(), EnSignalNode);
    EXPECT_EQ(hdmi->GetNodeIndex(), 3) << "its ordinal among the accessible inputs";
    EXPECT_EQ(hdmi->GetNodeInfo().signalType, 2);
    EXPECT_EQ(hdmi->GetNodeInfo().slotNum, 2);
    EXPECT_TRUE(hdmi->GetNodeInfo().bOnline);
    EXPECT_EQ(hdmi->GetNodeInfo().secondText, "HDMI (1920x1080@60)");
    // Reduce-to-full is offered on the Z family only.
    sender.At(0).flags << "IsSupportReduceToFull";
    tree->RefreshWindow();
    EXPECT_FALSE(static_cast<CProcessorTreeWidgetItem*>(Node(EnProcessorNode, 0)->child(1))
                     ->GetNodeInfo()
                     .bSupportReduceToFull);
    sender.senderZ = true;
    tree->RefreshWindow();
    EXPECT_TRUE(static_cast<CProcessorTreeWidgetItem*>(Node(EnProcessorNode, 0)->child(1))
                    ->GetNodeInfo()
                    .bSupportReduceToFull);
    sender.senderZ = false;
    sender.At(0).flags.clear();

    // An unconnected second link changes nothing.
    feedstage.inputs[0][1].connected = false;
    tree->RefreshWindow();
    EXPECT_EQ(Names(Node(EnProcessorNode, 0)), (QStringList{"DP", "HDMI (1920x1080@60)"}));
}

TEST_F(ControlTree, ModelsAndStatesWithoutInputs) {
    AddSender();
    VideoProcessor(0x20017);
    sender.At(0).fibre = true;
    MakeTree();
    EXPECT_EQ(Node(EnProcessorNode, 0)->childCount(), 0) << "a Yallorin to fibre";
    for (uint32_t type : {0x2000Au, 0x20009u, 0x20013u, 0x20005u, 0x2001Du, 0x2001Eu, 0x2001Fu}) {
        sender.At(0).fibre = false;
        sender.At(0).type = type;
        tree->RefreshWindow();
        EXPECT_EQ(Node(EnProcessorNode, 0)->childCount(), 0) << type;
    }
    sender.At(0).type = 0x2001C;
    tree->RefreshWindow();
    EXPECT_EQ(Node(EnProcessorNode, 0)->childCount(), 2);
    sender.At(0).online = false;
    tree->RefreshWindow();
    EXPECT_EQ(Node(EnProcessorNode, 0)->childCount(), 0) << "offline";
    sender.At(0).online = true;
    sender.processorV = false;
    tree->RefreshWindow();
    EXPECT_EQ(Node(EnProcessorNode, 0)->childCount(), 0) << "not the video-processor family";
}

// A stored input is found again by the whole position on most families, by
// its source type alone on the Z family.
TEST_F(ControlTree, AStoredInputIsFoundByItsPositionOrOnZByItsType) {
    AddSender();
    VideoProcessor(0x20017);
    GetRuntimeData()->SetControlHasSignalNode(true);
    // The connected HDMI: slot 2, board type 3, board index 0, source type 2,
    // source index 0.
    const struct {
        bool z;
        int slot, boardIndex, sourceType, sourceIndex;
        bool found;
    } cases[] = {
        {false, 2, 0, 2, 0, true},  {false, 9, 0, 2, 0, false}, {false, 2, 1, 2, 0, false},
        {false, 2, 0, 2, 1, false}, {false, 2, 0, 5, 0, false}, {true, 9, 1, 2, 7, true},
        {true, 2, 0, 7, 0, false},
    };
    MakeTree();
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("Z %1 slot %2 board %3 type %4 index %5")
                         .arg(c.z)
                         .arg(c.slot)
                         .arg(c.boardIndex)
                         .arg(c.sourceType)
                         .arg(c.sourceIndex)
                         .toStdString());
        sender.senderZ = c.z;
        SNodeSelect stored;
        stored.nodeType = EnSignalNode;
        stored.nodeSenderIndex = 0;
        stored.nodeSignalIndex = 3;
        stored.nodeSignalInfo.slotNum = c.slot;
        stored.nodeSignalInfo.boardType = 3;
        stored.nodeSignalInfo.boardIndex = c.boardIndex;
        stored.nodeSignalInfo.sourceType = c.sourceType;
        stored.nodeSignalInfo.sourceIndex = c.sourceIndex;
        GetRuntimeData()->SetCurSelectNode(stored);
        tree->RefreshWindow();
        CProcessorTreeWidgetItem* hdmi = Node(EnSignalNode, 3);
        ASSERT_NE(hdmi, nullptr);
        EXPECT_EQ(hdmi->isSelected(), c.found);
        EXPECT_EQ(Widget()->GetRootNode()->isSelected(), !c.found);
    }
}

// The root stands for every project sender; its online count is the number
// of detected senders, whatever their states.
TEST_F(ControlTree, TheRootCountsTheDetectedSenders) {
    for (int i = 0; i < 3; ++i) AddSender();
    sender.At(1).online = false;
    sender.detected = 5;
    MakeTree();
    Select({Widget()->GetRootNode()});
    QList<int> list;
    int online = -1;
    ASSERT_TRUE(tree->GetSelSenderArray(list, online));
    EXPECT_EQ(list, (QList<int>{0, 1, 2}));
    EXPECT_EQ(online, 5);
}

TEST_F(ControlTree, ClicksStoreTheNodeAndAskForRefreshes) {
    const QUuid a = AddGroup("A");
    AddSender(a);
    AddSender();
    VideoProcessor(0x20017);
    GetRuntimeData()->SetControlHasSignalNode(true);
    MakeTree();
    host.refreshes.clear();

    Select({Node(EnProcessorNode, 1)});
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x4400});
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorNode);
    EXPECT_EQ(Project().GetCurSenderIndex(), 1);

    Select({Node(EnProcessorGroupNode, 0)});
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorGroupNode);
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeGroupIndex, 0);

    // An input: its sender and its position are stored.
    CProcessorTreeWidgetItem* hdmi = Node(EnSignalNode, 3);
    ASSERT_NE(hdmi, nullptr);
    Select({hdmi});
    const SNodeSelect node = GetRuntimeData()->GetCurSelectNode();
    EXPECT_EQ(node.nodeType, EnSignalNode);
    EXPECT_EQ(node.nodeSenderIndex, 0);
    EXPECT_EQ(GetRuntimeData()->GetSelInputIndex(), 3);
    EXPECT_EQ(GetRuntimeData()->GetSelInputInfo().slotNum, 2);
    EXPECT_EQ(GetRuntimeData()->GetSelInputInfo().sourceType, 2);
    // The rebuild restores it and expands its sender.
    tree->RefreshWindow();
    hdmi = Node(EnSignalNode, 3);
    EXPECT_TRUE(hdmi->isSelected());
    EXPECT_TRUE(hdmi->parent()->isExpanded());

    // Two senders: only the refresh, the stored node stays.
    host.refreshes.clear();
    Select({Node(EnProcessorNode, 0), Node(EnProcessorNode, 1)});
    EXPECT_EQ(host.Masks().last(), 0x4400u);
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorNode);

    host.refreshes.clear();
    tree->OnItemPressed(Node(EnProcessorNode, 1));
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x5001});
}

TEST_F(ControlTree, DropsOnTheRootOrAGroupOnly) {
    const QUuid a = AddGroup("A");
    AddSender();
    AddSender();
    MakeTree();
    host.refreshes.clear();
    SDragData drag;
    drag.dragIndex = {0, 1};
    drag.destType = 2;  // a sender node
    drag.destIndex = 0;
    emit Widget()->DragDrop(QVariant::fromValue(drag));
    EXPECT_TRUE(host.refreshes.isEmpty());
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(0).isNull());
    drag.destType = 1;
    emit Widget()->DragDrop(QVariant::fromValue(drag));
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(0), a);
    EXPECT_EQ(Project().GetGroupIDBySenderIndex(1), a);
    EXPECT_EQ(host.Masks(), (QList<uint32_t>{0xD000, 0xD000}));
    drag.destType = 0;
    drag.dragIndex = {1};
    emit Widget()->DragDrop(QVariant::fromValue(drag));
    EXPECT_TRUE(Project().GetGroupIDBySenderIndex(1).isNull());
}

TEST_F(ControlTree, DetectionOrAMonitoringPass) {
    AddSender();
    MakeTree();
    tree->Slot_DetectSender();
    EXPECT_EQ(sender.calls, QStringList{"DetectAllSender"});
    EXPECT_EQ(host.Masks().last(), 0xFFFFFFFFu);
    EXPECT_FALSE(tree->GetToolBar()->IsDetecting());
    monitor.monitoring = true;
    sender.calls.clear();
    tree->Slot_DetectSender();
    EXPECT_TRUE(sender.calls.isEmpty());
    EXPECT_EQ(monitor.refreshes, 1);
}

TEST_F(ControlTree, ExpandStatesAreKeptButNotDuringARebuild) {
    const QUuid a = AddGroup("A");
    AddSender(a);
    MakeTree();
    CProcessorTreeWidgetItem* group = Node(EnProcessorGroupNode, 0);
    group->setExpanded(false);
    EXPECT_FALSE(Project().GetGroupExpand(a));
    Node(EnProcessorNode, 0)->setExpanded(true);
    EXPECT_TRUE(GetRuntimeData()->GetProcessorExpand(0));
    // With the root selected nothing scrolls the sender into view.
    Select({Node(EnAllProcessorNode, 0)});
    tree->RefreshWindow();
    EXPECT_FALSE(Node(EnProcessorGroupNode, 0)->isExpanded());
    EXPECT_FALSE(Project().GetGroupExpand(a)) << "the rebuild stores nothing";

    // A stored sender inside the collapsed group: the rebuild scrolls it into
    // view, which opens the group, and still stores nothing.
    Select({Node(EnProcessorNode, 0)});
    ASSERT_EQ(GetRuntimeData()->GetCurSelectNode().nodeType, EnProcessorNode);
    tree->RefreshWindow();
    EXPECT_TRUE(Node(EnProcessorGroupNode, 0)->isExpanded());
    EXPECT_FALSE(Project().GetGroupExpand(a)) << "the rebuild stores nothing";
}

}  // namespace
