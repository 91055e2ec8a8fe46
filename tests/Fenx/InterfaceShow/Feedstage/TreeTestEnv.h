/*
 * Supplies configurable fakes, and a fixture that builds a real tree widget over them and drives
 * it with synthetic mouse events. SetUp points the global logic pointers at the fakes, a test then
 * adjusts their public fields, and Build constructs the widget. Show is the further step for tests
 * that need expanded nodes or item geometry. Setter calls that reach the fakes change nothing in
 * them; they are appended as text to the ops lists, in call order, for a test to compare.
 */
#pragma once
// Fixture of the video-source tree's tests: fakes that describe a sender's
// inputs (signal, format, drag and menu support by input code) and the tree
// widget built from them.
#include <QApplication>
#include <QMouseEvent>
#include <QSet>
#include <memory>

#include "FeedstageTestEnv.h"
#include "FeedstageTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"

// The answers overridden here ignore the sender index, so one flag applies to all senders at once.
class CTreeSenderLogic : public CFakeSenderLogic {
public:
    bool rename = true, hdmi = false, hotBackup = false, reduceToFull = true, star = false;
    int first = 0;
    QString GetShowSenderName(int s, bool) override { return QString("S%1").arg(s + 1); }
    bool IsSupportSenderRename(int) override { return rename; }
    int GetFirstONScIndex() override { return first; }
    int GetSenderCount() override { return GetProjectData()->GetSenderCount(); }
    bool IsSupportHDMIOutput(int) override { return hdmi; }
    bool IsSupportHotBackup(int) override { return hotBackup; }
    bool IsSupportReduceToFull(int) override { return reduceToFull; }
    bool IsSupportSignalLowDelay(int) override { return lowDelay; }
    bool CurDeviceSetIsStarNetLnk() override { return star; }
    QStringList ops;
    uint32_t DetectAllSender(ICustomProgressbar*, bool clear) override {
        // arg formats a bool as a number, so clear == true is logged as "detect all 1".
        ops << QString("detect all %1").arg(clear);
        return 0;
    }
    void UpDateDataSenderToProject() override { ops << "to project"; }
    uint32_t SetScreenFreeze(int* indexes, int count, bool freeze) override {
        // Only the presence of the index list is logged, not its contents: freezing two listed
        // screens gives "freeze list 2 1", while a null pointer gives "all".
        ops << QString("freeze %1 %2 %3").arg(indexes ? "list" : "all").arg(count).arg(freeze);
        return 0;
    }
};

// Answers are looked up by sourceType alone, so inputs with the same code in different slots or
// senders cannot differ. With the sets left empty, no input has a signal, each may start a layer,
// and crop, balance and EDID are refused.
class CTreeFeedstageLogic : public CFakeFeedstageLogic {
public:
    QSet<int> connected;   // input codes with a signal
    QSet<int> notAddable;  // input codes that cannot start a layer
    QSet<int> support;     // codes offering crop, balance and EDID
    QMap<int, QString> pure;
    QList<QString> ops;
    bool IsInputSignalConnected(int, const SSignalPosInfo& p) override {
        return connected.contains(p.sourceType);
    }
    QMap<int, QString> formats;  // format texts other than "F" and the code
    QString GetInputSignalFormatString(int, const SSignalPosInfo& p, bool) override {
        // Code 7 without an entry yields "F7".
        return formats.value(p.sourceType, QString("F%1").arg(p.sourceType));
    }
    QMap<int, QString> names;  // type texts other than "IN" and the code
    QString GetInputSignalTypeString(int s, const SSignalPosInfo& p, bool full) override {
        return names.contains(p.sourceType)
                   ? names.value(p.sourceType)
                   : CFakeFeedstageLogic::GetInputSignalTypeString(s, p, full);
    }
    QString GetPureInputSignalTypeString(int, const SSignalPosInfo& p) override {
        return pure.value(p.sourceType, "HDMI");
    }
    bool IsSupportInputSignalAddToNewLayer(int, const SSignalPosInfo& p, bool) override {
        return !notAddable.contains(p.sourceType);
    }
    bool IsSupportInputSignalCut(int, const SSignalPosInfo& p) override {
        return support.contains(p.sourceType);
    }
    bool IsSupportInputSignalBalanceSet(int, const SSignalPosInfo& p) override {
        return support.contains(p.sourceType);
    }
    bool IsSupportInputSignalSetEdid(int, const SSignalPosInfo& p) override {
        return support.contains(p.sourceType);
    }
    SSenderVideoAndClipInfo cutInfo;  // what the crop dialog starts from
    bool GetInputSignalCutInfo(int, const SSignalPosInfo&, SSenderVideoAndClipInfo& out) override {
        out = cutInfo;
        return true;
    }
    QSet<int> fullRange;                 // codes whose limited-to-full conversion is on
    // Codes are appended on each query, so repeats and order are kept.
    QList<int> zRangeAsked, rangeAsked;  // codes asked by either reading
    // Both range readings answer from fullRange but log to separate lists, which lets a test tell
    // which of the two was used.
    bool IsInputSignalReduceToFull(int, const SSignalPosInfo& p) override {
        zRangeAsked << p.sourceType;
        return fullRange.contains(p.sourceType);
    }
    bool GetInputRange(int, int, int, int type) override {
        rangeAsked << type;
        return fullRange.contains(type);
    }
    // Leaves fullRange as it was, so a later reading still returns the old state until the test
    // edits the set.
    uint32_t SetInputRange(int s, int slot, int index, int type, bool full) override {
        ops << QString("range %1 %2 %3 %4 %5").arg(s).arg(slot).arg(index).arg(type).arg(full);
        return 0;
    }
    uint32_t SetInputSignalName(int s, int slot, int index, int type, QString name) override {
        // The name is substituted last, so a "%1" inside it stays as typed.
        ops << QString("name %1 %2 %3 %4 %5").arg(s).arg(slot).arg(index).arg(type).arg(name);
        return 0;
    }
    void SetIsNewLayer(int s, int layer, bool on) override {
        ops << QString("new layer %1 %2 %3").arg(s).arg(layer).arg(on);
    }
    uint32_t SetNewSenderInputRange(int s, int type, bool full) override {
        ops << QString("zrange %1 %2 %3").arg(s).arg(type).arg(full);
        return 0;
    }
};

class FeedstageTreeTest : public FeedstageTest {
protected:
    void SetUp() override {
        FeedstageTest::SetUp();
        // The tree drops detection calls 50 ms apart with a clock stamp kept for
        // the process: every case starts far from the last.
        static int64_t offset = 0;
        // The static offset outlives each case and grows: the first adds 100000 to now, the second
        // 200000.
        offset += 100000;
        now += offset;
        // Set after the base SetUp, so these assignments win over any made there.
        feedstage::g_pSenderLogic = &tsender;
        feedstage::g_pFeedstageLogic = &tlogic;
        GetRuntimeData()->SetCurInterfaceDlg(enFeedstageDlg);
        tsender.typeCode[0] = 5;  // no input groups
    }
    void TearDown() override {
        // The widget must go while the fakes and the base environment are still in place.
        tree.reset();
        FeedstageTest::TearDown();
    }
    static SSignalPosInfo In(int code, int slot = 0, int index = 0, int board = 0) {
        // Value initialisation zeroes the fields not assigned below.
        SSignalPosInfo p{};
        p.slotNum = slot;
        p.boardType = board;
        p.sourceType = code;
        p.sourceIndex = index;
        return p;
    }
    void Inputs(QList<int> codes) {
        // Replaces the whole list; each code lands in slot 0, index 0, board 0.
        tlogic.inputs.clear();
        for (int c : codes) tlogic.inputs << In(c);
    }
    void Build() {
        // Destroys the old widget first; assignment alone would construct the new one while the
        // old still existed.
        tree.reset();
        tree = std::make_unique<CFeedstageTreeWidget>();
        tree->resize(250, 600);
    }
    void Show() {
        tree->show();
        // Handles the events pending after show before expanding; the second call does the same
        // for expansion, so item rectangles are settled before Press uses them.
        QApplication::processEvents();
        tree->expandAll();
        QApplication::processEvents();
    }
    // "kind signalType text" of every node, depth first, with indents.
    QStringList Nodes() const {
        QStringList out;
        for (CProcessorTreeWidgetItem* i : tree->AllNodes()) {
            int depth = 0;
            // Counts ancestors: a top-level node has depth 0, and its child is indented by two
            // spaces.
            for (QTreeWidgetItem* p = i->parent(); p; p = p->parent()) ++depth;
            const SNodeInfo& n = i->GetNodeInfo();
            out << QString(depth * 2, ' ') +
                       QString("%1 %2 %3").arg(n.nodeType).arg(n.signalType).arg(i->text(0));
        }
        return out;
    }
    // What is compared depends on kind: a processor node is matched by sender, signal nodes and
    // above by signalType, and kinds below the processor by node index, passed in signalType. The
    // sender is not checked for signal nodes, so the first match in AllNodes order wins. Returns
    // null when nothing matches.
    CProcessorTreeWidgetItem* Find(int kind, int signalType, int sender = 0) const {
        for (CProcessorTreeWidgetItem* i : tree->AllNodes()) {
            if (i->GetNodeType() != kind) continue;
            if (kind == EnProcessorNode && i->GetNodeIndex() == sender) return i;
            if (kind >= EnSignalNode && i->GetNodeInfo().signalType == signalType) return i;
            if (kind < EnProcessorNode && i->GetNodeIndex() == signalType) return i;
        }
        return nullptr;
    }
    static QString Icon(QTreeWidgetItem* item) {
        return item->data(0, CFeedstageTreeWidget::kIconPathRole).toString();
    }
    void Press(QTreeWidgetItem* item, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // visualItemRect is in viewport coordinates, as Mouse expects. The item must be visible,
        // since a hidden one has no valid rectangle.
        const QPoint at = tree->visualItemRect(item).center();
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, mods);
        // The buttons argument is the state after the event, hence NoButton on release.
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, mods);
    }
    void Mouse(QEvent::Type type, QPoint viewportPos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, viewportPos, tree->viewport()->mapToGlobal(viewportPos), button,
                      buttons, mods);
        // A scroll area takes mouse input through its viewport, so that is the target. sendEvent
        // delivers synchronously, which lets the event live on the stack.
        QApplication::sendEvent(tree->viewport(), &e);
    }
    // A point given in the tree's own coordinates, as the viewport sees it.
    QPoint FromTree(QPoint p) const { return tree->viewport()->mapFrom(tree.get(), p); }

    CTreeSenderLogic tsender;
    CTreeFeedstageLogic tlogic;
    std::unique_ptr<CFeedstageTreeWidget> tree;
};
