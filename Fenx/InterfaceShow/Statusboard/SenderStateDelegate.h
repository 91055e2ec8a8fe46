#pragma once
// Paints the sender tree's address and state columns.
#include <QItemDelegate>

#include "StatusboardExport.h"

class STATUSBOARD_EXPORT CSenderStateDelegate : public QItemDelegate {
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
