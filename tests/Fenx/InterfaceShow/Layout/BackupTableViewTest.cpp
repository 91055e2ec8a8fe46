// The backup view: its table of main and backup senders filled by drops,
// the port form of a single sender, the painted cells and the tool buttons.
#include <QDataStream>
#include <QDrag>
#include <QMimeData>
#include <QStandardItemModel>
#include <QSignalSpy>
#include <QTest>

#include "CustomImageButton.h"
#include "CustomLabel.h"
#include "MessageBoxRecorder.h"
#include "ConnectionViewDlg.h"
#include "PageFixture.h"
#include "SenderBackUpDelegate.h"
#include "SenderBackUpTableView.h"
#include "SenderBackUpView.h"
#include "SenderViewArea.h"
#include "SenderViewSidePanelDlg.h"
#include "SenderWholeView.h"
#include <QRadioButton>

using namespace layouttest;

namespace {

// A table whose drops come from the page's tree, as a drag of the tree's
// nodes does.
class CTreeDropTable : public CSenderBackUpTableView {
public:
    CTreeDropTable(QWidget* parent, QObject* tree) : CSenderBackUpTableView(parent), m_tree(tree) {}

protected:
    // A drop event sent by hand has no running drag behind it and so no source widget. This answer
    // stands in for it; the tree is borrowed, not owned.
    QObject* DropSource(const QDropEvent*) const override { return m_tree; }

private:
    QObject* m_tree;
};

// The view stands alone, without a parent, beside a page that supplies the tree. Cells are
// addressed by model row, where row 0 is the header, so model row r shows row r - 1 of Rows().
class BackupTableView : public CPageFixture {
protected:
    void SetUp() override {
        CPageFixture::SetUp();
        boxes.Install();
    }
    void TearDown() override {
        CMessageBoxRecorder::Remove();
        // The view has no parent to delete it, and it works on the fixture's data, so it goes
        // before the base class takes that down.
        view.reset();
        CPageFixture::TearDown();
    }
    // The senders have to exist before the page is made, and the tree is refreshed so that tests
    // can ask it for nodes. Clearing the refreshes last leaves host.Masks() with just what the
    // test itself causes. The result is null when there is no page, so callers assert on it.
    CSenderBackUpView* View(int senders, int ports = 4) {
        for (int i = 0; i < senders; ++i) AddSender(ports);
        if (!MakePage()) return nullptr;
        page->GetLayoutTreeDlg()->RefreshWindow();
        view = std::make_unique<CSenderBackUpView>(nullptr);
        view->resize(800, 400);
        view->show();
        view->RefreshWindow();
        host.refreshes.clear();
        return view.get();
    }
    CSenderBackUpTableView* Table() { return view->GetTable(); }
    QString Cell(QTableView* table, int row, int column) {
        return table->model()->index(row, column).data().toString();
    }
    // The state number of a cell as the model holds it. A cell without one reads as 0, since
    // toInt() of an empty variant is 0.
    int Code(QTableView* table, int row, int column) {
        return table->model()->index(row, column).data(BACKUP_STATE_ROLE).toInt();
    }
    QList<QPair<int, int>> Rows() {
        int m = 0, b = 0;
        Data().GetMBSenderCount(m, b);
        QList<QPair<int, int>> rows;
        for (int r = 0; r < m; ++r)
            rows << qMakePair(Data().GetMBSenderIndex(true, r), Data().GetMBSenderIndex(false, r));
        return rows;
    }
    // Takes the drop point from the cell's place on the viewport, so the table must be laid out
    // and the cell visible. The events are handled before sendEvent returns and do not take over
    // the mime data, so it is deleted here.
    void Drop(QTableView* table, int row, int column, const QString& format,
              const QByteArray& bytes) {
        auto* mime = new QMimeData;
        mime->setData(format, bytes);
        const QPoint at = table->visualRect(table->model()->index(row, column)).center();
        // A drop reaches the widget that took the drag's entry.
        QDragEnterEvent enter(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &enter);
        QDropEvent drop(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &drop);
        delete mime;
    }
    // The format of a drag inside the table: one qint32, four bytes with the high byte first, so
    // sender 3 gives 00 00 00 03.
    static QByteArray SenderInfo(qint32 s) {
        QByteArray bytes;
        QDataStream(&bytes, QIODevice::WriteOnly) << s;
        return bytes;
    }
    // The format of a drag from the tree: the address of each node as eight bytes, one after the
    // other. The addresses mean something in this process alone, and while the nodes live.
    QByteArray Nodes(std::initializer_list<QTreeWidgetItem*> items) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        for (QTreeWidgetItem* item : items) stream << quint64(quintptr(item));
        return bytes;
    }
    using Rows_t = QList<QPair<int, int>>;

    std::unique_ptr<CSenderBackUpView> view;
    CMessageBoxRecorder boxes;
    // Bound to a member of boxes, so it has to be declared after it.
    QStringList& shown = boxes.shown;
};

// For tests that use the page's own backup view; the fixture above would add a second, separate
// one.
class BackupTableViewPage : public CPageFixture {};

// With three senders the table is 96 pixels high. 48 is the middle and scrolls nothing, 90 is 6
// above the lower edge and 4 is just below the upper one.
TEST_F(BackupTableView, DraggingNearTheEdgesScrolls) {
    ASSERT_NE(View(3), nullptr);
    QSignalSpy up(view.get(), &CSenderBackUpView::ScrollUp);
    QSignalSpy down(view.get(), &CSenderBackUpView::ScrollDown);
    auto move = [&](int y, const QString& format) {
        QMimeData mime;
        mime.setData(format, SenderInfo(0));
        const QPoint at(300, y);
        QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Table()->viewport(), &enter);
        QDragMoveEvent drag(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Table()->viewport(), &drag);
        // This is the verdict on the move, not on the entry sent before it.
        return drag.isAccepted();
    };
    EXPECT_TRUE(move(48, "Sender Info"));
    EXPECT_EQ(up.count() + down.count(), 0);
    EXPECT_TRUE(move(90, "Sender Info"));
    EXPECT_EQ(down.count(), 1);
    EXPECT_TRUE(move(4, "Item Data"));
    EXPECT_EQ(up.count(), 1);
    // The refused drag is at the height that has just scrolled, so the unchanged count shows that
    // the format is checked before the scrolling.
    EXPECT_FALSE(move(4, "text/plain")) << "other drags are refused";
    EXPECT_EQ(up.count(), 1);
}

// Three senders need two pair rows, and the header makes three. The height of 96 is 32 for each
// row.
TEST_F(BackupTableView, ThreeSendersMakeThreeRows) {
    ASSERT_NE(View(3), nullptr);
    EXPECT_EQ(Table()->model()->rowCount(), 3);
    EXPECT_EQ(Table()->height(), 96);
    EXPECT_EQ(Table()->width(), 601);
    EXPECT_GE(view->minimumHeight(), 146);
    EXPECT_EQ(Cell(Table(), 0, 0), "主");
    EXPECT_EQ(Cell(Table(), 0, 1), "备");
    // Without flags the header cells cannot be selected, edited or dropped on through the model.
    EXPECT_EQ(Table()->model()->flags(Table()->model()->index(0, 0)), Qt::NoItemFlags);
    EXPECT_FALSE(view->GetHint()->isHidden());
}

TEST_F(BackupTableView, DropsInsideTheTableMoveOrSwap) {
    ASSERT_NE(View(4), nullptr);
    Data().ClearAllSender();
    ASSERT_TRUE(Data().SetMBSender(0, 0, 0));
    ASSERT_TRUE(Data().SetMBSender(1, 0, 1));
    ASSERT_TRUE(Data().SetMBSender(0, 1, 2));
    // Writing to the data does not touch the cells; the model is refilled here.
    Table()->UpdateTableView();

    // Model row 2 is table row 1. Sender 0 leaves the main place of row 0 empty and becomes the
    // backup of 2: {{0, 1}, {2, -1}} turns into {{-1, 1}, {2, 0}}. The names count from 1, so its
    // cell reads Processor 1.
    Drop(Table(), 2, 1, "Sender Info", SenderInfo(0));  // onto an empty cell
    EXPECT_EQ(Rows(), Rows_t({{-1, 1}, {2, 0}}));
    EXPECT_EQ(Cell(Table(), 2, 1), "Processor 1");
    EXPECT_TRUE(Cell(Table(), 1, 0).isEmpty());
    EXPECT_EQ(Table()->currentIndex(), Table()->model()->index(2, 1));
    EXPECT_TRUE(GetRuntimeData()->GetBackupInfoChange());

    // Sender 1 holds the target, so the two swap: 2 becomes the backup in row 0 and 1 takes over
    // the main place of row 1.
    Drop(Table(), 1, 1, "Sender Info", SenderInfo(2));  // onto a filled cell
    EXPECT_EQ(Rows(), Rows_t({{-1, 2}, {1, 0}}));
    EXPECT_EQ(Cell(Table(), 1, 1), "Processor 3");
    EXPECT_EQ(Cell(Table(), 2, 0), "Processor 2");

    // The earlier drops have set the mark. It is cleared so that the check after the header drop
    // sees what that drop does.
    GetRuntimeData()->SetBackupInfoChange(false);
    Drop(Table(), 0, 0, "Sender Info", SenderInfo(1));  // the header row
    EXPECT_EQ(Rows(), Rows_t({{-1, 2}, {1, 0}}));
    EXPECT_TRUE(GetRuntimeData()->GetBackupInfoChange()) << "every drop marks a change";
    Drop(Table(), 1, 0, "Sender Info", SenderInfo(3));  // a sender the table does not hold
    // One byte is too short for the qint32 that names the sender, so nothing may move.
    Drop(Table(), 1, 0, "Sender Info", QByteArray("\x01", 1));
    EXPECT_EQ(Rows(), Rows_t({{-1, 2}, {1, 0}}));
}

TEST_F(BackupTableView, DropsFromTheTree) {
    ASSERT_NE(View(4), nullptr);
    // A second table over the same data, so Rows() also shows what is dropped on this one.
    CTreeDropTable table(view.get(), Tree());
    Data().ClearAllSender();
    ASSERT_TRUE(Data().SetMBSender(0, 0, 2));
    table.UpdateTableView();
    table.show();

    // Two nodes are dragged and one cell is hit: sender 3 comes last and is taken, sender 0 is
    // passed over.
    Drop(&table, 1, 1, "Item Data", Nodes({Tree()->SenderItem(0), Tree()->SenderItem(3)}));
    EXPECT_EQ(Rows(), Rows_t({{2, 3}, {-1, -1}})) << "the last node counts";
    EXPECT_EQ(Cell(&table, 1, 1), "Processor 4");
    // Sender 3 is already the backup in the first row. Its old place has to be emptied, or the
    // sender would stand in the table twice.
    Drop(&table, 2, 0, "Item Data", Nodes({Tree()->SenderItem(3)}));
    EXPECT_EQ(Rows(), Rows_t({{2, -1}, {3, -1}})) << "a sender already there moves";
    // Unlike a drag inside the table, a drag from the tree does not swap with the sender it meets.
    Drop(&table, 2, 0, "Item Data", Nodes({Tree()->SenderItem(1)}));
    EXPECT_EQ(Rows(), Rows_t({{2, -1}, {3, -1}})) << "an occupied cell keeps its sender";
    // Neither payload names a sender. The first is a real node of the tree, but a port; the second
    // is the text 4660, four bytes where an address takes eight.
    Drop(&table, 2, 1, "Item Data", Nodes({Tree()->PortItem(1, 0)}));
    Drop(&table, 2, 1, "Item Data", QByteArray::number(0x1234));
    EXPECT_EQ(Rows(), Rows_t({{2, -1}, {3, -1}})) << "only the tree's sender nodes count";

    // The page's own table sees no drag of the tree in a synthetic drop.
    Drop(Table(), 1, 1, "Item Data", Nodes({Tree()->SenderItem(1)}));
    EXPECT_EQ(Rows(), Rows_t({{2, -1}, {3, -1}}));
}

// A single sender has no partner, so the table pairs its ports instead: 0 with 1 and 2 with 3, two
// rows below the header. Code 5 is a port that is no backup, code 6 one that is.
TEST_F(BackupTableView, OneSenderShowsItsPortPairs) {
    ASSERT_NE(View(1, 4), nullptr);
    EXPECT_EQ(Table()->model()->rowCount(), 3);
    EXPECT_EQ(Cell(Table(), 1, 0), "输出口 1");
    EXPECT_EQ(Cell(Table(), 2, 0), "输出口 3");
    EXPECT_EQ(Cell(Table(), 1, 1), "输出口 2");
    EXPECT_EQ(Cell(Table(), 2, 1), "输出口 4");
    for (int r = 1; r < 3; ++r) EXPECT_EQ(Code(Table(), r, 1), 5) << "no backups yet";
    EXPECT_TRUE(view->GetHint()->isHidden());
    // Delete has no meaning for ports, and Reset is available just because there is one sender.
    EXPECT_FALSE(view->GetButton(0)->isEnabled());
    EXPECT_TRUE(view->GetButton(3)->isEnabled());

    // Applied, the odd ports are backups and show the colour of their source.
    SenderAt(0)->GetPort(0)->SetPortColor(QColor(200, 10, 10));
    view->GetButton(4)->click();
    EXPECT_FALSE(GetRuntimeData()->GetBackupInfoChange());
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x14000});
    EXPECT_EQ(Code(Table(), 1, 1), 6);
    EXPECT_EQ(Table()->model()->index(1, 1).data(Qt::DecorationRole).value<QColor>(),
              QColor(200, 10, 10));
    view->GetButton(3)->click();  // Reset cancels them
    EXPECT_TRUE(GetRuntimeData()->GetBackupInfoChange());
    EXPECT_EQ(Code(Table(), 1, 1), 5);

    // With fixed backup every port stands in both columns.
    sender.At(0).fixedBackup = true;
    view->RefreshWindow();
    ASSERT_EQ(Table()->model()->rowCount(), 5);
    for (int r = 1; r < 5; ++r) {
        EXPECT_EQ(Cell(Table(), r, 0), QString("输出口 %1").arg(r));
        EXPECT_EQ(Cell(Table(), r, 1), QString("输出口 %1").arg(r));
        EXPECT_EQ(Code(Table(), r, 0), 5);
        EXPECT_EQ(Code(Table(), r, 1), 6);
    }
    EXPECT_TRUE(view->GetToolFrame()->isHidden());
}

// A main port's icon holds its colour 4 pixels in from each side; a backup
// port's holds its source's colour from 6 in at the left and 3 at the top.
TEST_F(BackupTableView, PortIconsArePaintedInTheirColours) {
    ASSERT_NE(View(1, 4), nullptr);
    const QColor source(200, 10, 10);
    SenderAt(0)->GetPort(0)->SetPortColor(source);
    // Apply makes port 1 the backup of port 0. Without it both cells would have code 5 and the
    // backup icon could not be tested.
    view->GetButton(4)->click();
    ASSERT_EQ(Code(Table(), 1, 0), 5);
    ASSERT_EQ(Code(Table(), 1, 1), 6);
    const QImage image = Table()->viewport()->grab().toImage();
    // Top left corner of the icon, which is 20 pixels high, centred in its row and starts 100
    // pixels into the cell.
    auto icon = [&](int column) {
        const QRect cell = Table()->visualRect(Table()->model()->index(1, column));
        return QPoint(cell.left() + 100, cell.top() + (cell.height() - 20) / 2);
    };
    // The corners of each filled square that the other square lacks.
    EXPECT_EQ(image.pixelColor(icon(0) + QPoint(4, 15)), source) << "main: left 4, 12 high";
    EXPECT_EQ(image.pixelColor(icon(1) + QPoint(17, 3)), source) << "backup: left 6, top 3";
    EXPECT_NE(image.pixelColor(icon(1) + QPoint(4, 15)), source);
}

// The state belongs to the sender and not to the column: sender 1 is offline and backs up sender
// 0, and keeps code 4 although it is placed as a main. Sender 0 is the online source with code 1.
TEST_F(BackupTableView, CellsArePaintedFromTheModel) {
    ASSERT_NE(View(2), nullptr);
    sender.At(1).online = false;
    SenderAt(1)->GetPort(0)->SetBeBackupDest(SenderAt(0)->GetId(), 0);
    SenderAt(0)->SetSenderName(QString("A very long sender name that cannot fit the cell at all"));
    Data().ClearAllSender();
    ASSERT_TRUE(Data().SetMBSender(0, 0, 1));
    ASSERT_TRUE(Data().SetMBSender(1, 0, 0));
    Table()->UpdateTableView();
    EXPECT_EQ(Code(Table(), 1, 0), 4) << "offline backup destination, in the main column";
    EXPECT_EQ(Code(Table(), 1, 1), 1);

    const QImage image = Table()->viewport()->grab().toImage();
    const QRect header = Table()->visualRect(Table()->model()->index(0, 0));
    EXPECT_EQ(image.pixelColor(header.left() + 3, header.top() + 3), QColor(79, 91, 109));
    const QRect main = Table()->visualRect(Table()->model()->index(1, 0));
    // Fifty pixels in is left of the icon, so this reads the background of the cell.
    EXPECT_EQ(image.pixelColor(main.left() + 50, main.center().y()), QColor(38, 38, 38));
    // The icon is 20 by 20, 100 pixels in, centred: code 4 is grey with a
    // blue bar, code 1 green.
    const int top = main.top() + (main.height() - 20) / 2;
    const QColor grey = image.pixelColor(main.left() + 101, top + 8);
    EXPECT_EQ(grey, QColor(0x8a, 0x8a, 0x8a));
    // The bar is sampled near the bottom of the icon, below the point that gave the grey.
    const QColor bar = image.pixelColor(main.left() + 110, top + 16);
    EXPECT_EQ(bar, QColor(0x31, 0x72, 0xc4));
    const QRect backup = Table()->visualRect(Table()->model()->index(1, 1));
    EXPECT_EQ(image.pixelColor(backup.left() + 101, top + 8), QColor(0x5f, 0xbf, 0x6f));

    auto* model = Table()->GetModel();
    // The full name goes into the tooltip when the cell has to cut it; the short name of sender 1
    // fits and gets none.
    EXPECT_EQ(model->item(1, 1)->toolTip(),
              "A very long sender name that cannot fit the cell at all");
    EXPECT_TRUE(model->item(1, 0)->toolTip().isEmpty());
}

TEST_F(BackupTableView, NamesAreCutBySixCharactersOnceSevenFit) {
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics fm(font);
    const QString text = "ABCDEFGHIJKLMNOPQRST";
    // Whole-pixel division gives an average that the widths below are multiples of, so they stand
    // for ten and five characters whatever font the machine has.
    const int w = fm.horizontalAdvance(text) / text.size();
    // Ten average characters fit: ten less six, then the dots.
    EXPECT_EQ(CSenderBackUpDelegate::CutText(text, fm, w * 10), "ABCD...");
    // Five fit: all five stay.
    EXPECT_EQ(CSenderBackUpDelegate::CutText(text, fm, w * 5), "ABCDE...");
    // A text that fits is returned as it is, without dots.
    EXPECT_EQ(CSenderBackUpDelegate::CutText("AB", fm, 1000), "AB");
}

// The buttons are addressed by number: 0 Delete, 1 Clear, 2 Autofill, 3 Reset, 4 Apply. The steps
// build on each other, so the order of the clicks counts.
TEST_F(BackupTableView, ToolButtons) {
    ASSERT_NE(View(4), nullptr);
    EXPECT_FALSE(view->GetButton(0)->isEnabled()) << "no current cell";
    EXPECT_FALSE(view->GetButton(3)->isEnabled()) << "reset is for one sender";
    view->GetButton(2)->click();  // Autofill
    EXPECT_EQ(Rows(), Rows_t({{0, 1}, {2, 3}}));
    EXPECT_TRUE(GetRuntimeData()->GetBackupInfoChange());
    // Autofill fills the cells but selects none, so Delete still has nothing to work on.
    EXPECT_FALSE(view->GetButton(0)->isEnabled());

    // Model cell (2, 1) holds sender 3, the backup of the second pair. After Delete the same cell
    // is empty, which disables the button again.
    const QRect cell = Table()->visualRect(Table()->model()->index(2, 1));
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_TRUE(view->GetButton(0)->isEnabled());
    GetRuntimeData()->SetBackupInfoChange(false);
    view->GetButton(0)->click();  // Delete
    EXPECT_EQ(Rows(), Rows_t({{0, 1}, {2, -1}}));
    EXPECT_TRUE(GetRuntimeData()->GetBackupInfoChange());
    EXPECT_FALSE(view->GetButton(0)->isEnabled());

    // Apply refuses the half-filled row, then applies a whole one.
    GetRuntimeData()->SetBackupInfoChange(true);
    // The row {2, -1} has one side only. Apply shows one message box and keeps the mark, so the
    // change still counts as not applied.
    view->GetButton(4)->click();
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(GetRuntimeData()->GetBackupInfoChange());
    view->GetButton(1)->click();  // Clear
    EXPECT_EQ(Rows(), Rows_t({{-1, -1}, {-1, -1}}));
    // Rows that are empty on both sides pass the check, so a cleared table can be applied.
    view->GetButton(4)->click();
    EXPECT_FALSE(GetRuntimeData()->GetBackupInfoChange());
    // A single entry for the whole test: neither the refused Apply nor Autofill, Delete and Clear
    // have refreshed the host.
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x14000});
    EXPECT_EQ(CSenderBackUpView::GetToolButtonTipText(4), "应用");
    EXPECT_TRUE(CSenderBackUpView::GetToolButtonTipText(5).isEmpty());

    // A locked page disables the table and all five buttons.
    GetRuntimeData()->SetCurInterfaceDlg(enLayoutDesignDlg);
    GetConfigData()->SetInterfaceReadOnly(enLayoutDesignDlg, true);
    view->RefreshWindow();
    EXPECT_FALSE(Table()->isEnabled());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(view->GetButton(i)->isEnabled()) << i;
    // A lock disables the tools but leaves them in sight, while fixed backup hides the frame.
    EXPECT_FALSE(view->GetToolFrame()->isHidden());
}

// A press arms a drag only on a cell holding a sender; the drag carries its
// index. The header, an empty cell and the ports start none; with fixed
// backup and one sender the table takes no press at all.
TEST_F(BackupTableView, PressesArmADragOfSenderCellsOnly) {
    ASSERT_NE(View(4), nullptr);
    QWidget* vp = Table()->viewport();
    const auto centre = [this](int row, int column) {
        return Table()->visualRect(Table()->model()->index(row, column)).center();
    };
    // A QDrag is a child of the widget that starts it, so the children of the table tell how many
    // drags have begun.
    const auto drags = [this] { return Table()->findChildren<QDrag*>(); };
    // A press, then a move of 30 pixels with the button held.
    const auto pressAndMove = [&](int row, int column) {
        const QPoint at = centre(row, column);
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
        // Thirty pixels are well past the usual distance at which a drag starts. The event is
        // built by hand so that it reports the left button as held.
        const QPoint to = at + QPoint(0, 30);
        QMouseEvent move(QEvent::MouseMove, to, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    };
    view->GetButton(2)->click();  // Autofill: {0, 1}, {2, 3}
    pressAndMove(0, 0);
    EXPECT_FALSE(Table()->currentIndex().isValid()) << "the header takes no press";
    EXPECT_TRUE(drags().isEmpty());

    pressAndMove(2, 1);
    EXPECT_EQ(Table()->currentIndex(), Table()->model()->index(2, 1));
    ASSERT_EQ(drags().size(), 1);
    const QMimeData* mime = drags().first()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->formats(), QStringList{"Sender Info"});
    // The payload is the sender index in the same bytes that the drops above use, so a drag from
    // one cell can be read by another.
    EXPECT_EQ(mime->data("Sender Info"), SenderInfo(3));
    EXPECT_EQ(drags().first()->pixmap().size(), QSize(13, 13));

    // An empty cell disarms and takes neither the selection nor the current
    // cell: the cell selected before does not go, and no item appears.
    Data().DeleteMBSender(3);
    Table()->UpdateTableView();
    // This press arms a drag of sender 0 and no move follows. If the press on the empty cell did
    // not disarm it, the next move would start a second drag, and the count would be 2.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, centre(1, 0));
    ASSERT_EQ(Table()->currentIndex(), Table()->model()->index(1, 0));
    pressAndMove(2, 1);
    EXPECT_EQ(Table()->currentIndex(), Table()->model()->index(1, 0));
    EXPECT_EQ(drags().size(), 1);
    // The model has no item at all for an empty cell, and a press must not create one.
    EXPECT_EQ(Table()->GetModel()->item(2, 1), nullptr);
}

TEST_F(BackupTableView, PortCellsNeverDrag) {
    ASSERT_NE(View(1, 4), nullptr);
    QWidget* vp = Table()->viewport();
    const QPoint at = Table()->visualRect(Table()->model()->index(1, 0)).center();
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(Table()->currentIndex(), Table()->model()->index(1, 0));
    // Called directly, so the refusal is shown to be in DoBeginDrag itself and not just in the
    // mouse handling before it.
    Table()->DoBeginDrag();
    EXPECT_TRUE(Table()->findChildren<QDrag*>().isEmpty());

    sender.At(0).fixedBackup = true;
    view->RefreshWindow();
    // The same point still hits cell (1, 0): the added port rows come below it.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(Table()->currentIndex().isValid()) << "fixed backup: no press is taken";
    EXPECT_TRUE(Table()->selectionModel()->selectedIndexes().isEmpty());
}

// Reset with nothing to cancel leaves the mark, but refreshes the host.
TEST_F(BackupTableView, ResetWithNothingToCancelLeavesTheMark) {
    // A fresh sender has no backup ports. Compare OneSenderShowsItsPortPairs, where Reset cancels
    // real pairs and does set the mark.
    ASSERT_NE(View(1, 4), nullptr);
    GetRuntimeData()->SetBackupInfoChange(false);
    view->GetButton(3)->click();
    EXPECT_FALSE(GetRuntimeData()->GetBackupInfoChange());
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x14000});
}

// With several senders Reset returns at once: no refresh, no mark, no refill.
TEST_F(BackupTableView, ResetIsRefusedWithSeveralSenders) {
    ASSERT_NE(View(4), nullptr);
    Data().ClearAllSender();
    // The cells are filled while the table is empty, and sender 2 is then put into the data alone.
    // Any later refill would show it in cell (1, 0).
    Table()->UpdateTableView();
    ASSERT_TRUE(Data().SetMBSender(0, 0, 2));
    GetRuntimeData()->SetBackupInfoChange(false);
    // Button 3 is disabled with several senders and would ignore a click, so the handler is called
    // directly to reach its own check.
    view->DoDealBtn(3);
    EXPECT_TRUE(host.Masks().isEmpty());
    EXPECT_FALSE(GetRuntimeData()->GetBackupInfoChange());
    EXPECT_TRUE(Cell(Table(), 1, 0).isEmpty()) << "the table is not refilled";
    view->DoDealBtn(1);  // Clear refills
    EXPECT_TRUE(Cell(Table(), 1, 0).isEmpty());
}

// The tool frame sits 250 by 35 at the bottom of the visible view, the hint
// spans the view less 30, a selected cell is painted lighter, and the wheel
// goes on to the scroll area.
TEST_F(BackupTableView, FrameHintSelectionAndWheel) {
    ASSERT_NE(View(4), nullptr);
    // Rendering the view first lets the geometry below be read after a full paint.
    view->grab();
    // The frame starts at (800 - 250) / 2 = 275. 399 is the bottom of a QRect 400 high, which is
    // one less than its height, so the top is at 364.
    EXPECT_EQ(view->GetToolFrame()->geometry(), QRect((800 - 250) / 2, 399 - 35, 250, 35));
    EXPECT_EQ(view->GetHint()->width(), 770);

    view->GetButton(2)->click();
    const QRect cell = Table()->visualRect(Table()->model()->index(1, 1));
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    const QImage image = Table()->viewport()->grab().toImage();
    // The selected cell is read at the same offset as its unselected neighbour in the same row, so
    // the selection makes the difference.
    EXPECT_EQ(image.pixelColor(cell.left() + 50, cell.center().y()), QColor(87, 87, 87));
    const QRect other = Table()->visualRect(Table()->model()->index(1, 0));
    EXPECT_EQ(image.pixelColor(other.left() + 50, other.center().y()), QColor(38, 38, 38));

    for (QWidget* w : {static_cast<QWidget*>(view.get()), static_cast<QWidget*>(Table())}) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Accepted beforehand, so a false afterwards proves that the widget has ignored the event.
        // An ignored wheel event is passed on to the parent.
        wheel.accept();
        QApplication::sendEvent(w, &wheel);
        EXPECT_FALSE(wheel.isAccepted());
    }
}

TEST_F(BackupTableView, DemoSendersPairedAndMarkedInTheTree) {
    Project().SetDemoModeEnable(true);
    ASSERT_NE(View(2), nullptr);
    CTreeDropTable table(view.get(), Tree());
    table.show();
    Data().ClearAllSender();
    table.UpdateTableView();
    // Two senders give one row, which the two drops fill through the tree table. Apply on the view
    // then works on that pair, since both tables share the data.
    Drop(&table, 1, 0, "Item Data", Nodes({Tree()->SenderItem(0)}));
    Drop(&table, 1, 1, "Item Data", Nodes({Tree()->SenderItem(1)}));
    EXPECT_EQ(Rows(), Rows_t({{0, 1}}));
    view->GetButton(4)->click();
    EXPECT_EQ(host.Masks(), QList<uint32_t>{0x14000});
    // The host of the fixture just records the request, so the test hands the mask to the page
    // itself. The tree then marks the backup sender and its port, but not the main.
    page->RefreshWindow(0x14000, false, false);
    EXPECT_FALSE(Tree()->SenderItem(0)->getNodeBackup());
    EXPECT_TRUE(Tree()->SenderItem(1)->getNodeBackup());
    EXPECT_TRUE(Tree()->PortItem(1, 0)->getNodeBackup());
    EXPECT_EQ(Code(Table(), 0, 0), 0);
    // Refills the view's own table, which took no part in the drops. Code 2 is the backup
    // destination here, where an offline one had code 4.
    view->RefreshWindow();
    EXPECT_EQ(Code(Table(), 1, 1), 2) << "the table shows the backup destination";
}

TEST_F(BackupTableViewPage, TheDemoPagesBackupViewPairsSendersAndTheTreeShowsIt) {
    Project().SetDemoModeEnable(true);
    AddSender(4);
    AddSender(4);
    ASSERT_NE(MakePage(), nullptr);
    page->RefreshWindow(0xFFFFFFFF, false, true);
    // The radio button changes the sub dialog and asks the host for a refresh; the page shows the
    // backup view after that mask has come back to it.
    page->GetSenderViewSidePanelDlg()->GetRadioButton(1)->click();
    ASSERT_EQ(GetRuntimeData()->GetDesignSubDlg(), enBackupSenders);
    EXPECT_TRUE(host.Masks().contains(0xD000));
    page->RefreshWindow(0xD000, false, true);  // as the host hands it back
    CSenderWholeView* whole = page->GetConnectionViewDlg()->GetWholeView();
    CSenderBackUpView* backup = whole->GetViewArea()->GetBackupView();
    EXPECT_FALSE(whole->isHidden());
    EXPECT_FALSE(backup->isHidden());
    EXPECT_FALSE(page->GetSenderViewSidePanelDlg()->isHidden());
    backup->GetButton(2)->click();  // Autofill pairs senders 1 and 2
    backup->GetButton(4)->click();  // Apply
    EXPECT_FALSE(GetRuntimeData()->GetBackupInfoChange());
    page->RefreshWindow(0x14000, false, false);
    EXPECT_FALSE(Tree()->SenderItem(0)->getNodeBackup());
    EXPECT_TRUE(Tree()->SenderItem(1)->getNodeBackup());
    // Unlike the test before, this one makes no direct call to refresh the backup view: applying
    // and the page's own refresh are enough for the new state to reach its table.
    EXPECT_EQ(backup->GetTable()->model()->index(1, 1).data(BACKUP_STATE_ROLE).toInt(), 2);
}

}  // namespace
