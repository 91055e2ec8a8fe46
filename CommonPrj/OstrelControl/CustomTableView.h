#pragma once
// Themed table of numbers over a standard item model: row 0 holds the
// column titles, column 0 the row titles, every other cell starts as "-".
// Only the cells of the edit range (less the excluded ones and items that
// are not editable) open a number editor, on a left click; the editor's
// format follows the last format added that covers the cell.
#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTableView>

#include "OstrelControlExport.h"

class QStandardItemModel;

class OSTRELCONTROL_EXPORT CCustomTableView : public QTableView {
    Q_OBJECT
public:
    // size: width columns by height rows.
    CCustomTableView(const QStringList& first, const QStringList& second, QSize size,
                     QWidget* parent = nullptr);

    QStandardItemModel* GetModel() const { return m_pModel; }
    // -1 for all four leaves no editable cell.
    void SetCanEditRange(int firstRow, int lastRow, int firstColumn, int lastColumn);
    // A format over the current edit range (every data cell before one is set).
    void SetDataFormat(int decimals, double minimum, double maximum, double step);
    // A format over the cells of the rectangle (x column, y row).
    void SetDataFormat(QRect cells, int decimals, double minimum, double maximum, double step);
    // Cells (x row, y column) kept out of editing.
    void SetNotEditItem(const QList<QPoint>& cells);
    bool IsCellEditable(const QModelIndex& index) const;

    struct SFormat {
        QRect cells;  // x column, y row
        int decimals = 2;
        double minimum = 0;
        double maximum = 99.99;
        double step = 1;
    };
    SFormat FormatOf(const QModelIndex& index) const;

    // Called by the editor: the value it opens with and the value written.
    void NotifyEditBefore(const QModelIndex& index, float value);
    void NotifyEditEnding(const QModelIndex& index, float value);

signals:
    void EditBefore(QModelIndex index, float value);
    void EditEnding(QModelIndex index, float value);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PaintEditable();
    QRect DataCells() const;

    QStandardItemModel* m_pModel = nullptr;
    QRect m_editRange;  // x column, y row; null for none
    QList<QPoint> m_notEdit;
    QList<SFormat> m_formats;
};
