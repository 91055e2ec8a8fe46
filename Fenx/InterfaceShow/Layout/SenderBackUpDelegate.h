#pragma once
// Paints the cells of the backup table: the header row, and each sender or
// port cell with its state icon and its name cut to the cell.
#include <QStyledItemDelegate>

#include "LayoutExport.h"

// User role of a cell: its state code, 1 to 6.
constexpr int BACKUP_STATE_ROLE = Qt::UserRole;

class LAYOUT_EXPORT CSenderBackUpDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CSenderBackUpDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The icon of a state code; empty for a code that has none.
    static QString IconOf(int code);
    // The text cut to the width: the first characters that fit, six fewer
    // once seven or more fit, then "...".
    static QString CutText(const QString& text, const QFontMetrics& metrics, int width);
};
