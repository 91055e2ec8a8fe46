/*
 * Shows a fixed grid whose headings are ordinary model cells in row 0 and column 0, and lets
 * chosen cells be edited as numbers. A left press asks IsCellEditable and opens the editor; the
 * delegate then takes the limits from FormatOf, loads the cell, and on commit writes the text
 * back, reporting both ends through the Notify methods. Edit range and format rectangles hold the
 * column in x and the row in y, while the points in m_notEdit hold the row in x and the column in
 * y.
 */
#include "CustomTableView.h"

#include <QColor>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {
// The number editor of the cells; the view decides which cells get one.
class CNumberDelegate : public QStyledItemDelegate {
public:
    explicit CNumberDelegate(CCustomTableView* view) : QStyledItemDelegate(view), m_view(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        // Returning null opens no editor, so calls to edit() that do not come from mousePressEvent
        // obey the same rule.
        if (!m_view->IsCellEditable(index)) return nullptr;
        const CCustomTableView::SFormat f = m_view->FormatOf(index);
        auto* box = new QDoubleSpinBox(parent);
        box->setDecimals(f.decimals);
        box->setRange(f.minimum, f.maximum);
        box->setSingleStep(f.step);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setAlignment(Qt::AlignCenter);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QDoubleSpinBox*>(editor);
        // Text that is no number, such as the initial "-", reads as 0. The box clamps this to its
        // range but the signal carries the value as read: with a minimum of 5 the box shows 5 and
        // EditBefore reports 0.
        const float value = index.data(Qt::DisplayRole).toString().toFloat();
        box->setValue(double(value));
        m_view->NotifyEditBefore(index, value);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        auto* box = static_cast<QDoubleSpinBox*>(editor);
        // Takes in typed text that the box has not yet turned into its value.
        box->interpretText();
        const double value = box->value();
        // The cell keeps text with fixed decimals, so 2.5 at two decimals is stored as "2.50". It
        // is written before the signal, so a directly connected slot already finds the new text in
        // the model.
        model->setData(index, QString::number(value, 'f', box->decimals()), Qt::DisplayRole);
        m_view->NotifyEditEnding(index, float(value));
    }

private:
    CCustomTableView* m_view;
};
}  // namespace

// The size counts the heading row and column: width is columns, height is rows. first fills row 0
// from column 0 on, second fills column 0 from row 1 on, so second[0] stands in row 1. Headings
// missing from the lists stay blank.
CCustomTableView::CCustomTableView(const QStringList& first, const QStringList& second, QSize size,
                                   QWidget* parent)
    : QTableView(parent) {
    const int rows = qMax(0, size.height());
    const int columns = qMax(0, size.width());
    m_pModel = new QStandardItemModel(rows, columns, this);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            QString text = "-";
            if (r == 0)
                text = c < first.size() ? first[c] : QString();
            else if (c == 0)
                text = r - 1 < second.size() ? second[r - 1] : QString();
            auto* item = new QStandardItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            m_pModel->setItem(r, c, item);
        }
    }
    setModel(m_pModel);
    setItemDelegate(new CNumberDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // With Qt's own triggers off, a user's click starts editing only through mousePressEvent.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QRect CCustomTableView::DataCells() const {
    // A grid of 5 columns and 4 rows gives columns 1 to 4 and rows 1 to 3.
    return QRect(1, 1, qMax(0, m_pModel->columnCount() - 1), qMax(0, m_pModel->rowCount() - 1));
}

// Both ends are inclusive. One negative argument clears the range, after which no cell is
// editable.
void CCustomTableView::SetCanEditRange(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    if (firstRow < 0 || lastRow < 0 || firstColumn < 0 || lastColumn < 0)
        m_editRange = QRect();
    else
        m_editRange = QRect(QPoint(firstColumn, firstRow), QPoint(lastColumn, lastRow));
    PaintEditable();
}

void CCustomTableView::SetDataFormat(int decimals, double minimum, double maximum, double step) {
    // The range is copied as it is now, so call SetCanEditRange first; moving the range later does
    // not move this format.
    const QRect cells = m_editRange.isNull() ? DataCells() : m_editRange;
    SetDataFormat(cells, decimals, minimum, maximum, step);
}

void CCustomTableView::SetDataFormat(QRect cells, int decimals, double minimum, double maximum,
                                     double step) {
    // Formats are appended and older ones stay, so a general format can be set first and single
    // cells refined afterwards.
    m_formats << SFormat{cells, decimals, minimum, maximum, step};
}

void CCustomTableView::SetNotEditItem(const QList<QPoint>& cells) {
    // Replaces the earlier list. Each point is (row, column): QPoint(1, 2) locks row 1, column 2.
    m_notEdit = cells;
    PaintEditable();
}

bool CCustomTableView::IsCellEditable(const QModelIndex& index) const {
    if (!index.isValid() || m_editRange.isNull()) return false;
    if (!m_editRange.contains(QPoint(index.column(), index.row()))) return false;
    if (m_notEdit.contains(QPoint(index.row(), index.column()))) return false;
    const QStandardItem* item = m_pModel->item(index.row(), index.column());
    // The item's own editable flag can still lock a cell inside the range.
    return item && item->isEditable();
}

CCustomTableView::SFormat CCustomTableView::FormatOf(const QModelIndex& index) const {
    // Searches from the newest entry back, so where rectangles overlap the last format set wins; a
    // cell that none covers gets the default SFormat.
    for (int i = m_formats.size() - 1; i >= 0; --i) {
        if (m_formats[i].cells.contains(QPoint(index.column(), index.row()))) return m_formats[i];
    }
    return SFormat();
}

void CCustomTableView::PaintEditable() {
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        for (int c = 0; c < m_pModel->columnCount(); ++c) {
            QStandardItem* item = m_pModel->item(r, c);
            if (!item) continue;
            const bool grey = !m_editRange.isNull() && m_editRange.contains(QPoint(c, r)) &&
                              !m_notEdit.contains(QPoint(r, c));
            // The empty QVariant removes the grey from cells that have left the range or joined
            // the locked list.
            item->setData(grey ? QVariant(QColor(92, 92, 92)) : QVariant(), Qt::BackgroundRole);
        }
    }
}

void CCustomTableView::NotifyEditBefore(const QModelIndex& index, float value) {
    emit EditBefore(index, value);
}

void CCustomTableView::NotifyEditEnding(const QModelIndex& index, float value) {
    emit EditEnding(index, value);
}

void CCustomTableView::mousePressEvent(QMouseEvent* event) {
    // The base class handles selection and the current cell first, so the editor opens on a cell
    // that is already selected.
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // A press outside the cells gives an invalid index, which IsCellEditable rejects.
    const QModelIndex index = indexAt(event->pos());
    if (IsCellEditable(index)) {
        setFocus(Qt::OtherFocusReason);
        edit(index);
    }
}
