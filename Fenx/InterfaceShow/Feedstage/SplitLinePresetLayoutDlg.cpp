/*
 * Shows window counts and grid shapes as a table of buttons and resets the current sender's
 * reference lines to the chosen shape. The constructor fills the table row by row and makes only
 * the cells with a shape clickable. A press stores the rows and columns read from the cell's own
 * text and enables OK, so the initial -1 values cannot be applied by a click. OnOk hands the
 * numbers to g_pModuleDataFeedstage; the dialog ends with 1 from OK and 0 from Cancel.
 */
#include "SplitLinePresetLayoutDlg.h"

#include <QGridLayout>
#include <QPushButton>

#include "CustomFont.h"
#include "FeedstageGlobal.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
const char* const kHeaderStyle =
    "QPushButton{background:rgb(52,52,52); text-align:center; border:0px;; color:white;}";
const char* const kCellStyle =
    "QPushButton{text-align:center; background:rgb(98,98,98); color:rgba(255,255,255,255); "
    "border-radius:0px; border:0px;  }QPushButton:checked{background:rgb(50,50,50);}"
    "QPushButton:hover{background:rgb(74,74,74);}QPushButton:checked:enabled{background:rgb(50,"
    "50,50);color:white;}";

// The text of a cell: window counts in column 0, rows x columns after it.
QString CellText(int count, int col) {
    // Columns 3 and 4 hold the two-row and two-column shapes, with a dash where the count is odd
    // or the shape already stands in the row. For 6 they are 2x3 and 3x2; for 4 only 2x2, as
    // column 4 would repeat it; for 2 neither, as 2x1 and 1x2 are in columns 2 and 1.
    switch (col) {
        case 0:
            return QString("%1").arg(count);
        case 1:
            return QString("1x%1").arg(count);
        case 2:
            return QString("%1x1").arg(count);
        case 3:
            return count % 2 == 0 && count > 2 ? QString("2x%1").arg(count / 2) : QString("-");
        default:
            return count % 2 == 0 && count != 2 && count != 4 ? QString("%1x2").arg(count / 2)
                                                              : QString("-");
    }
}
}  // namespace

CSplitLinePresetLayoutDlg::CSplitLinePresetLayoutDlg(QWidget* parent)
    : CCustomDialog(parent, false) {
    setWindowTitle(tr("常用参考线布局"));
    setFixedSize(650, 325);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setSpacing(0);
    // One count for each row below the header, so there must be kRows - 1 of them.
    const int counts[] = {2, 3, 4, 5, 6, 8};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            auto* b = new QPushButton(this);
            b->setFixedHeight(32);
            if (r == 0) {
                b->setText(c == 0 ? tr("窗口数量") : tr("行 x 列"));
                b->setStyleSheet(GetFontStyleSheet(kHeaderStyle, "QPushButton", 12));
                b->setEnabled(false);
            } else {
                b->setText(CellText(counts[r - 1], c));
                b->setStyleSheet(GetFontStyleSheet(kCellStyle, "QPushButton", 12));
                const bool choice = c != 0 && b->text() != "-";
                b->setEnabled(choice);
                b->setCheckable(choice);
                b->setAutoExclusive(choice);
                if (choice)
                    connect(b, &QPushButton::pressed, this, [this, b] { OnCellPressed(b); });
            }
            grid->addWidget(b, r, c);
            // Cell() computes row * kCols + col, so the buttons have to be appended in row order,
            // the disabled ones included.
            m_listItemBtn << b;
        }
    // Row 7 stays empty as the gap between the table in rows 0 to 6 and the buttons in row 8.
    grid->setRowMinimumHeight(7, 15);
    m_pOk = new QPushButton(tr("确认"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
        b->setFixedHeight(24);
    }
    grid->addWidget(m_pOk, 8, 1);
    grid->addWidget(m_pCancel, 8, 3);
    m_pOk->setEnabled(false);
    connect(m_pOk, &QPushButton::clicked, this, &CSplitLinePresetLayoutDlg::OnOk);
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
}

void CSplitLinePresetLayoutDlg::OnCellPressed(QPushButton* cell) {
    cell->setChecked(true);
    const QString text = cell->text();
    // Reading one character at each end works because no number in the table exceeds 8: "2x3"
    // gives 2 and 3. A number of two digits would be cut.
    m_nRows = text.left(1).toInt();
    m_nCols = text.right(1).toInt();
    m_pOk->setEnabled(true);
}

void CSplitLinePresetLayoutDlg::OnOk() {
    const int s = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    if (g_pModuleDataFeedstage) {
        g_pModuleDataFeedstage->ResetSplitLine(s, 0, m_nRows, m_nCols);
        // The reset replaces the old lines, so the selected position goes to -1 instead of still
        // naming one of them.
        g_pModuleDataFeedstage->SetSelectSplitLine(s, 0, true, -1);
    }
    done(1);
}
