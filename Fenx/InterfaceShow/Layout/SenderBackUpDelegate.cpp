/*
 * Paints a cell from its item data alone: row 0 as a header, other rows as background, hover
 * frame, icon and name. The state code under BACKUP_STATE_ROLE selects the icon through IconOf,
 * and a cell without a usable code stops after background and frame. The table view supplies the
 * codes and port colours, so both sides must agree on the numbers.
 */
#include "SenderBackUpDelegate.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QStandardItemModel>
#include <QSvgRenderer>

CSenderBackUpDelegate::CSenderBackUpDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// Codes 1 and 2 are an online sender as main and backup, 3 and 4 the same offline, 5 and 6 a main
// and a backup port.
QString CSenderBackUpDelegate::IconOf(int code) {
    switch (code) {
        case 1:
            return ":/TreeCtr/Sender/Normal/Normal.svg";
        case 2:
            return ":/TreeCtr/Sender/Backup/Normal.svg";
        case 3:
            return ":/TreeCtr/Sender/Normal/OfflineNormal.svg";
        case 4:
            return ":/TreeCtr/Sender/Backup/OfflineNormal.svg";
        case 5:
            return ":/TreeCtr/Port/Normal/Normal.svg";
        case 6:
            return ":/TreeCtr/Port/Backup/Normal.svg";
        default:
            return QString();
    }
}

QString CSenderBackUpDelegate::CutText(const QString& text, const QFontMetrics& metrics,
                                       int width) {
    const int full = metrics.horizontalAdvance(text);
    if (full <= width || text.isEmpty()) return text;
    // Works with the mean character width, so the cut is an estimate. Twenty characters of 200
    // pixels average 10; in a width of 100 ten would fit, so four are kept before the dots. In a
    // width of 50 all five that fit are kept.
    const int average = full / text.size();
    if (average <= 0) return text;
    const int m = width / average;
    return text.left(m < 7 ? m : m - 6) + "...";
}

void CSenderBackUpDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QRect cell = option.rect;
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    painter->setPen(Qt::NoPen);
    if (index.row() == 0) {
        painter->fillRect(cell, QColor(79, 91, 109));
        painter->setPen(Qt::white);
        painter->drawText(cell, Qt::AlignCenter, text);
        painter->restore();
        return;
    }
    painter->fillRect(
        cell, (option.state & QStyle::State_Selected) ? QColor(87, 87, 87) : QColor(38, 38, 38));
    if (option.state & QStyle::State_MouseOver) {
        painter->setPen(QPen(QColor(49, 114, 196), 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
        painter->setPen(Qt::NoPen);
    }
    bool coded = false;
    // An empty slot has no item and so no code; it must still get its background, which is why
    // this test follows the fills. Each early return restores the painter saved above.
    const int code = index.data(BACKUP_STATE_ROLE).toInt(&coded);
    const QString icon = coded ? IconOf(code) : QString();
    if (icon.isEmpty()) {
        painter->restore();
        return;
    }
    QSvgRenderer svg(icon);
    const QSize size = svg.defaultSize();
    const QRect picture(cell.left() + 100, cell.top() + (cell.height() - size.height()) / 2,
                        size.width(), size.height());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    svg.render(painter, picture);
    const QColor colour = index.data(Qt::DecorationRole).value<QColor>();
    // The port's colour is painted over the inside of the icon, so these fills must follow the
    // SVG. Sender icons ignore the colour.
    if (code == 5)
        painter->fillRect(
            QRect(picture.left() + 4, picture.top() + 4, picture.width() - 8, picture.height() - 8),
            colour);
    if (code == 6)
        painter->fillRect(
            QRect(picture.left() + 6, picture.top() + 3, picture.width() - 8, picture.height() - 8),
            colour);
    // Leaves 10 pixels on either side of the name. In a cell from 0 to 299 with an icon 24 wide,
    // the name starts at 134 and gets 155 pixels.
    const QRect area(picture.right() + 1 + 10, cell.top(),
                     cell.right() - 10 - (picture.right() + 1 + 10), cell.height());
    QString shown = text;
    if (painter->fontMetrics().horizontalAdvance(text) > area.width()) {
        // The cell's item keeps the full name as its tool tip.
        if (auto* model = qobject_cast<const QStandardItemModel*>(index.model()))
            if (QStandardItem* item = model->itemFromIndex(index)) item->setToolTip(text);
        shown = CutText(text, painter->fontMetrics(), area.width());
    }
    painter->setPen(Qt::white);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter->restore();
}
