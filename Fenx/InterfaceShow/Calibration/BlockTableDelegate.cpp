/*
 * Fills the editing hooks that a Qt item view calls: an editor is created, loaded from the cell,
 * and on editingFinished its text is committed to the model and the editor closed. While an editor
 * is open, the cell's Qt::UserRole holds true.
 */
#include "BlockTableDelegate.h"

#include <QLineEdit>

#include "CompleterLineEdit.h"

CBlockTableDelegate::CBlockTableDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CBlockTableDelegate::SetSearchList(const QStringList& list) {
    m_listSearch = list;
}

QWidget* CBlockTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
    auto* model = const_cast<QAbstractItemModel*>(index.model());
    // Marks the cell as being edited; the editingFinished handler below sets it back to false.
    model->setData(index, true, Qt::UserRole);
    auto* edit = new CCompleterLineEdit(parent);
    edit->setFocus();
    edit->SetSearchStringList(m_listSearch);
    connect(edit, &QLineEdit::editingFinished, this, &CBlockTableDelegate::commitAndCloseEditor);
    // A persistent index follows its cell when rows move and turns invalid when the cell is
    // removed, which the handler checks before writing.
    const QPersistentModelIndex cell(index);
    // Connected second, so it runs after the commit: the flag is cleared and the text written once
    // more.
    connect(edit, &QLineEdit::editingFinished, edit, [model, cell, edit]() {
        if (!cell.isValid()) return;
        model->setData(cell, false, Qt::UserRole);
        model->setData(cell, edit->text(), Qt::EditRole);
    });
    return edit;
}

void CBlockTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit) return;
    const QString text = index.data(Qt::DisplayRole).toString();
    edit->setText(text);
    emit OnEmitEditBefore(index, text);
}

void CBlockTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit) return;
    // The model is written before the signal, so a receiver reading the cell finds the new text.
    model->setData(index, edit->text(), Qt::EditRole);
    emit OnEmitValueChanged(index, edit->text());
}

void CBlockTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const {
    // Leaves a one-pixel rim of the cell uncovered.
    editor->setGeometry(option.rect.adjusted(1, 1, -1, -1));
}

void CBlockTableDelegate::commitAndCloseEditor() {
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor) return;
    emit commitData(editor);
    emit closeEditor(editor);
}
