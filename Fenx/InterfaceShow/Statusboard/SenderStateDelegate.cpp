/*
 * Draws one cell of the sender tree, with the content picked by the row's kind and the column. A
 * sender row shows an online icon and its address in column 1 and plain text in column 4; other
 * rows show primary and backup icons with their counts in column 4. The remaining cells get just
 * the selection or hover band. The kind comes from the item behind the index, the values from the
 * index's display role.
 */
#include "SenderStateDelegate.h"

#include <QPainter>
#include <QPixmap>

#include "CustomFont.h"
#include "SenderTreeDefine.h"
#include "SenderTreeItem.h"

void CSenderStateDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const auto* item = static_cast<const CSenderTreeItem*>(index.internalPointer());
    // Leaves before save(), so the painter's save and restore stay paired.
    if (!item) return;
    const QRect& rc = option.rect;
    const int l = rc.left(), t = rc.top(), r = rc.right(), b = rc.bottom();
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    const QRect band(QPoint(l, t + 2), QPoint(r, b - 2));
    // Selection is tested first, so a selected row under the mouse keeps the stronger tint.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(band, QColor(49, 114, 196, 196));
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(band, QColor(49, 114, 196, 76));
    painter->setPen(Qt::white);
    const int align = Qt::AlignVCenter | Qt::AlignLeft;
    if (item->kind() == CSenderTreeItem::kSender) {
        if (index.column() == 1) {
            const auto ip = index.data(Qt::DisplayRole).value<SSenderIPState>();
            const QPixmap pm(ip.bOnline ? ":/Port/RcvValid/Exist.png"
                                        : ":/Port/RcvValid/Nonexistent.png");
            const int pw = pm.width(), ph = pm.height();
            if (!pm.isNull()) painter->drawPixmap(l + 5, t + (b - t - ph + 1) / 2 + 1, pm);
            // The text runs from l + pw + 9 to the right edge: a cell 100 wide with a 16 pixel
            // icon leaves 99 - 16 - 9 = 74 for the address before it is elided.
            const int w = r - l - pw - 9;
            const QString text = ElideText(ip.strIP, w, nullptr, Qt::ElideRight);
            painter->drawText(QRectF(l + pw + 9, t + (b - t - 11) / 2 + 0.5, w, 12), align, text);
        } else if (index.column() == 4) {
            painter->drawText(QRect(l + 10, t, r - l - 9, b - t + 1), align,
                              index.data(Qt::DisplayRole).toString());
        }
    } else if (index.column() == 4) {
        // Column 4 holds a string for senders but an SFiberPortState here; value<>() of the wrong
        // type would give a default state and draw nothing.
        const auto st = index.data(Qt::DisplayRole).value<SFiberPortState>();
        int pw = 20;
        if (!st.strPrimaryIcon.isEmpty()) {
            const QPixmap pm(":/Port" + st.strPrimaryIcon + "_Normal.png");
            if (!pm.isNull()) pw = pm.width();
            const int ph = pm.isNull() ? 20 : pm.height();
            painter->drawPixmap(l + 10, t + (b - t - ph + 1) / 2, pm);
            if (st.nPrimaryRcvCount > 0)
                painter->drawText(QRect(l + pw + 19, t, pw + 20, b - t + 1), align,
                                  QString::number(st.nPrimaryRcvCount));
        }
        // The separator follows the primary icon's width; with the fallback of 20 it stands at l +
        // 78, where the primary count's box ends, even if no primary icon is set.
        const int xs = l + 2 * pw + 38;
        if (!st.strBackupIcon.isEmpty()) {
            painter->drawLine(xs, t + 10, xs, b - 10);
            const QPixmap pm(":/Port" + st.strBackupIcon + "_Normal.png");
            const int bpw = pm.isNull() ? 20 : pm.width();
            const int ph = pm.isNull() ? 20 : pm.height();
            painter->drawPixmap(xs + 20, t + (b - t - ph + 1) / 2, pm);
            if (st.nBackupRcvCount > 0)
                painter->drawText(QRect(xs + bpw + 29, t, b - t + 1, b - t + 1), align,
                                  QString::number(st.nBackupRcvCount));
        }
    }
    painter->restore();
}
