// The print dialog: its tree chooses the preview's senders, the tool bar's
// zoom, paper and options reach the preview and the printer.
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "CustomComboBox.h"
#include "CustomMessageBox.h"
#include "PrintDlg.h"
#include "PrintToolBar.h"
#include "PrintTree.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "QuillmereFixture.h"

namespace quillmeretest {
namespace {

// Drives a real print dialog over three senders and checks what comes out at its preview, its
// printer and the shared runtime data. A test first stores the opener's node with SelectNode() if
// it matters, then builds the dialog with Dialog(), since the preview's starting senders come from
// that node. After that it acts through the tree, the tool bar's boxes or a slot called directly,
// and reads the result back. The runtime data and the project outlive a dialog, so a selection
// made in the tree can be read there too.
class PrintDlgTest : public CQuillmereFixture {
protected:
    void SetUp() override {
        // The base comes first because AddSender() and AddTile() build on what it prepares. The
        // senders get indices 0 to 2, which the tests use as literal numbers.
        CQuillmereFixture::SetUp();
        for (int i = 0; i < 3; ++i) AddTile(AddSender(4), 0, 0, 0, 100, 100);
    }
    void TearDown() override {
        // A runner set by a test may hold references to that test's locals, so it must not outlive
        // the test, even one that ended early.
        quillmere::SetMenuRunner(nullptr);
        CQuillmereFixture::TearDown();
    }
    void SelectNode(PrcTreeNodeType type, int sender) {
        // Changes a copy and writes it back, so the node's other fields keep their values.
        SNodeSelect node = GetRuntimeData()->GetCurSelectNode();
        node.nodeType = type;
        node.nodeSenderIndex = sender;
        GetRuntimeData()->SetCurSelectNode(node);
    }
    std::unique_ptr<CPrintDlg> Dialog() {
        return std::make_unique<CPrintDlg>(nullptr, new QPrinter(QPrinter::ScreenResolution));
    }
    static CProcessorTreeWidgetItem* SenderNode(CPrintDlg& dlg, int index) {
        // The type is compared as well as the index, because an index alone need not tell a
        // sender's node from a node of another kind. Gives null when nothing matches.
        for (CProcessorTreeWidgetItem* item : dlg.GetTree()->GetTreeWidget()->AllNodes()) {
            if (item->GetNodeType() == EnProcessorNode && item->GetNodeIndex() == index)
                return item;
        }
        return nullptr;
    }
    static void Trigger(QWidget* box, const QString& text) {
        // Looks in the first menu found below the box, which must exist. The text must match
        // exactly; a missing entry fails the test but does not stop it.
        for (QAction* action : box->findChild<QMenu*>()->actions()) {
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }
};

// The opener's node is a port, yet the tree selects the sender node above it: sender 1 alone is
// previewed.
TEST_F(PrintDlgTest, OpenersPortNodeSelectsItsSender) {
    SelectNode(EnPortNode, 1);
    auto dlg = Dialog();
    EXPECT_EQ(dlg->GetView()->GetSelProcessor(), QList<int>({1}));
    ASSERT_NE(SenderNode(*dlg, 1), nullptr);
    EXPECT_TRUE(SenderNode(*dlg, 1)->isSelected());
}

TEST_F(PrintDlgTest, RootOrAMissingNodePreviewsEverySender) {
    for (PrcTreeNodeType type : {EnAllProcessorNode, EnProcessorGroupNode}) {
        SCOPED_TRACE(type);
        SelectNode(type, 0);  // the project has no group: no such node
        auto dlg = Dialog();
        EXPECT_EQ(dlg->GetView()->GetSelProcessor(), QList<int>({0, 1, 2}));
        EXPECT_TRUE(dlg->GetTree()->GetTreeWidget()->GetRootNode()->isSelected());
    }
}

TEST_F(PrintDlgTest, SeveralSenderNodesKeepTheOpenersCurrentSender) {
    SelectNode(EnProcessorNode, 1);
    Project().SetCurrentSender(1);
    auto dlg = Dialog();
    CProcessorTreeWidget* tree = dlg->GetTree()->GetTreeWidget();
    // Chosen together, as an extended selection arrives.
    tree->blockSignals(true);
    // Must run while signals are blocked: an emptied selection would make sender 0 current, and
    // the check for sender 1 below would fail.
    tree->clearSelection();
    SenderNode(*dlg, 0)->setSelected(true);
    SenderNode(*dlg, 2)->setSelected(true);
    tree->blockSignals(false);
    // Stands in for the blocked signals, so the tree handles both nodes in one call.
    dlg->GetTree()->ItemChange();
    QList<int> shown = dlg->GetView()->GetSelProcessor();
    // Sorted because the order of the chosen senders is not part of what is tested.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, QList<int>({0, 2}));
    EXPECT_EQ(Project().GetCurrentSender(), SenderAt(1));

    // One sender chosen alone becomes the opener's current sender.
    tree->clearSelection();
    // Signals are live again, so this selection takes effect without a call to ItemChange().
    SenderNode(*dlg, 2)->setSelected(true);
    EXPECT_EQ(dlg->GetView()->GetSelProcessor(), QList<int>({2}));
    EXPECT_EQ(Project().GetCurrentSender(), SenderAt(2));
    EXPECT_EQ(GetRuntimeData()->GetCurSelectNode().nodeSenderIndex, 2);
}

TEST_F(PrintDlgTest, ZoomBoxAndWheelFactor) {
    auto dlg = Dialog();
    CCustomComboBox* zoom = dlg->GetToolBar()->GetZoomBox();
    EXPECT_EQ(zoom->text(), QString("自动"));
    Trigger(zoom, "250%");
    EXPECT_EQ(dlg->GetView()->zoomMode(), QPrintPreviewWidget::CustomZoom);
    EXPECT_NEAR(dlg->GetView()->zoomFactor(), 2.5, 1e-6);
    Trigger(zoom, "自动");
    EXPECT_EQ(dlg->GetView()->zoomMode(), QPrintPreviewWidget::FitInView);
    // The percentage is cut, not rounded: 1.239 gives 123.9, shown as 123%, where rounding would
    // show 124%.
    dlg->GetToolBar()->ScaleSlots(1.239f);
    EXPECT_EQ(zoom->text(), QString("123%"));
}

TEST_F(PrintDlgTest, PaperAndOrientationReachThePrinter) {
    auto dlg = Dialog();
    EXPECT_EQ(dlg->GetToolBar()->GetPaperBox()->text(), QString("A4"));
    Trigger(dlg->GetToolBar()->GetPaperBox(), "A3");
    EXPECT_EQ(dlg->GetPrinter()->pageLayout().pageSize().id(), QPageSize::A3);
    dlg->GetToolBar()->GetPortrait()->click();
    EXPECT_EQ(dlg->GetPrinter()->pageLayout().orientation(), QPageLayout::Portrait);
    // A4 was the starting paper, so only the detour through A3 shows that choosing it really
    // reaches the printer.
    Trigger(dlg->GetToolBar()->GetPaperBox(), "A4");
    EXPECT_EQ(dlg->GetPrinter()->pageLayout().pageSize().id(), QPageSize::A4);
}

TEST_F(PrintDlgTest, PrintingGoesToTheNamedPrinterAndBackToPdf) {
    SelectNode(EnAllProcessorNode, 0);
    auto dlg = Dialog();
    const QString pdf = pdfDir.filePath("printed.pdf");
    dlg->GetPrinter()->setOutputFileName(pdf);
    // A printer this machine does not have writes into the output file.
    dlg->PrinterSlots("Office");
    EXPECT_EQ(dlg->GetPrinter()->outputFormat(), QPrinter::PdfFormat);
    // One page for each of the three senders, as the root node selects them all.
    EXPECT_EQ(PdfInfo(pdf, "Pages").toStdString(), "3");
}

// No printer installed: the selection's empty name says so and prints
// nothing, where it used to print silently into no file.
TEST_F(PrintDlgTest, NoPrinterSaysSo) {
    SelectNode(EnAllProcessorNode, 0);
    auto dlg = Dialog();
    QStringList boxes;
    // Answers the message box from code, so that no user is needed, and keeps its text. The hook
    // refers to the local list and is therefore removed before the test ends.
    CCustomMessageBox::SetShowHook([&boxes](CCustomMessageBox* box) {
        boxes << box->Text();
        box->Answer(CMB_Ok);
    });
    const QString pdf = pdfDir.filePath("none.pdf");
    dlg->GetPrinter()->setOutputFileName(pdf);
    int drawn = 0;
    // Connected after the dialog is built, so paint requests made while opening are not counted.
    QObject::connect(dlg->GetView(), &QPrintPreviewWidget::paintRequested,
                     [&drawn](QPrinter*) { ++drawn; });
    dlg->PrinterSlots(QString());
    CCustomMessageBox::SetShowHook(nullptr);
    EXPECT_EQ(boxes, QStringList{"没有可用的打印机"});
    EXPECT_EQ(drawn, 0);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(dlg->GetPrinter()->outputFormat(), QPrinter::PdfFormat);
}

TEST_F(PrintDlgTest, BackViewToggledTwiceUpdatesEachTime) {
    auto dlg = Dialog();
    QStringList ticks;
    // Takes the place of showing the menu: the returned action counts as the user's choice. The
    // tick is noted before the choice is handled, so it shows the flag as it was before that
    // click.
    quillmere::SetMenuRunner([&ticks](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* action : menu->actions()) {
            if (action->text() == QString("背视图")) {
                ticks << (action->isChecked() ? "on" : "off");
                return action;
            }
        }
        return nullptr;
    });
    const bool before = GetRuntimeData()->IsEnablePrintBack();
    int updates = 0;
    QObject::connect(dlg->GetView(), &QPrintPreviewWidget::paintRequested,
                     [&updates](QPrinter*) { ++updates; });
    dlg->GetToolBar()->GetMenuButton()->click();
    EXPECT_NE(GetRuntimeData()->IsEnablePrintBack(), before);
    dlg->GetToolBar()->GetMenuButton()->click();
    EXPECT_EQ(GetRuntimeData()->IsEnablePrintBack(), before);
    // One repaint per click. With the flag off at first, the clicks turn it on and off again, and
    // the ticks read "off", "on".
    EXPECT_EQ(updates, 2);
    // A changed print setting of another kind, or another code: no update.
    dlg->ToolControlSlots(4, 0);
    dlg->ToolControlSlots(5, -1);
    EXPECT_EQ(updates, 2);
    // The menu is built afresh: its tick shows the flag of the moment.
    EXPECT_EQ(ticks, QStringList({before ? "on" : "off", before ? "off" : "on"}));
}

// A selection emptied in the tree makes the first sender current with its
// first port, and the preview keeps its senders.
TEST_F(PrintDlgTest, EmptiedSelectionMakesTheFirstSenderCurrent) {
    SelectNode(EnProcessorNode, 2);
    Project().SetCurrentSender(2);
    // Port index 3 is the last of four and differs from 0, so the reset to the first port can be
    // seen.
    ASSERT_TRUE(SenderAt(0)->SetRecentPortIndex(3));
    auto dlg = Dialog();
    ASSERT_EQ(dlg->GetView()->GetSelProcessor(), QList<int>({2}));
    dlg->GetTree()->GetTreeWidget()->clearSelection();
    EXPECT_EQ(Project().GetCurrentSender(), SenderAt(0));
    EXPECT_EQ(SenderAt(0)->GetRecentPortIndex(), 0);
    // The current sender and the previewed senders part here: sender 0 is current while sender 2
    // stays in the preview.
    EXPECT_EQ(dlg->GetView()->GetSelProcessor(), QList<int>({2}));
}

}  // namespace
}  // namespace quillmeretest
