/*
 * Lets value cells be edited with a spin box and paints them in the colour of their foreground
 * role. createEditor flags the cell in Qt::UserRole and stores its index on the box;
 * commitAndCloseEditor uses that index to clear the flag and write the final text. In between,
 * setEditorData and setModelData carry the value between model and box and announce it with a
 * signal.
 */
#include "PortAreaTableDelegate.h"

#include <QPainter>

#include "CustomFont.h"
#include "CustomSpinBoxEx.h"
#include "StyleSheetDefine.h"

namespace {
const char* const kIndexProperty = "portAreaIndex";
}

CPortAreaTableDelegate::CPortAreaTableDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* CPortAreaTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const {
    // The delegate interface hands out a const model, hence the cast.
    const_cast<QAbstractItemModel*>(index.model())->setData(index, true, Qt::UserRole);
    auto* box = new CCustomSpinBoxEx(parent);
    // Typed values cannot be negative or exceed 32767, but values already in the model may.
    box->SetMinMax(0, 32767);
    box->setSingleStep(1);
    box->setStyleSheet(GetFontStyleSheet(g_spinBoxStyle, "QSpinBox", 12));
    // A persistent index follows its cell when rows move and turns invalid when the cell is
    // removed.
    box->setProperty(kIndexProperty, QVariant::fromValue(QPersistentModelIndex(index)));
    box->setFocus();
    connect(box, &QSpinBox::editingFinished, this, &CPortAreaTableDelegate::commitAndCloseEditor);
    return box;
}

void CPortAreaTableDelegate::commitAndCloseEditor() {
    // Relies on being called through the box's signal; a direct call has no sender and does
    // nothing.
    auto* box = qobject_cast<CCustomSpinBoxEx*>(sender());
    if (!box) return;
    const QPersistentModelIndex index =
        box->property(kIndexProperty).value<QPersistentModelIndex>();
    emit commitData(box);
    emit closeEditor(box);
    // Checked after the signals above, since handling them may change the model.
    if (index.isValid()) {
        auto* model = const_cast<QAbstractItemModel*>(index.model());
        model->setData(index, false, Qt::UserRole);
        model->setData(index, box->text(), Qt::EditRole);
    }
}

void CPortAreaTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = qobject_cast<CCustomSpinBoxEx*>(editor);
    if (!box) return;
    // Text that is not a number starts the editor at 0.
    const int value = index.data(Qt::DisplayRole).toInt();
    box->setValue(value);
    box->selectAll();
    emit OnEmitEditBefore(value, index);
}

void CPortAreaTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const {
    auto* box = qobject_cast<CCustomSpinBoxEx*>(editor);
    if (!box) return;
    model->setData(index, box->text(), Qt::EditRole);
    emit OnEmitValueChanged(box->value(), index);
}

void CPortAreaTableDelegate::updateEditorGeometry(QWidget* editor,
                                                  const QStyleOptionViewItem& option,
                                                  const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

void CPortAreaTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The port number column keeps the standard look.
    if (index.column() == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    // Selection is not drawn, so a red cell stays red while it is selected.
    painter->fillRect(option.rect, index.data(Qt::ForegroundRole).value<QBrush>());
    painter->setPen(Qt::white);
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}
