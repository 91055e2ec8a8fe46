/*
 * Paints the cells itself and edits them with a spin box whose value is announced both while it is
 * typed and when it is committed. The view loads the editor before showing it, and visibility
 * checks separate that loading, and an editor already closed, from real input by the user.
 */
#include "ByPointEditViewDelegate.h"

#include <QDoubleSpinBox>
#include <QPainter>

#include "CustomFont.h"

CByPointEditViewDelegate::CByPointEditViewDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CByPointEditViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    // The base class paint is not called, so everything visible in a cell comes from this method.
    painter->fillRect(option.rect, selected ? QColor(153, 153, 204) : m_bkColour);
    QFont font(GetFontFamily());
    font.setPixelSize(10);
    painter->setFont(font);
    painter->setPen(Qt::black);
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
}

QWidget* CByPointEditViewDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                const QModelIndex& index) const {
    auto* box = new QDoubleSpinBox(parent);
    // Matches the step of 0.001; with the default two decimals such a step would be rounded away.
    box->setDecimals(3);
    box->setSingleStep(0.001);
    box->setRange(0.0, 1.0);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(m_strEditorStyle + GetFontStyleSheet("", "QDoubleSpinBox", 10));
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setFrame(false);
    connect(box, &QDoubleSpinBox::editingFinished, this,
            &CByPointEditViewDelegate::commitAndCloseEditor);
    const QPersistentModelIndex cell(index);
    connect(box, &QDoubleSpinBox::textChanged, this, [this, box, cell]() {
        // Loading the cell's value also changes the text, but the box is still hidden then, so
        // only later changes are announced.
        if (box->isVisible()) emit OnEmitValueChanged(cell, float(box->value()));
    });
    return box;
}

void CByPointEditViewDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QDoubleSpinBox*>(editor))
        box->setValue(index.data(Qt::DisplayRole).toString().toDouble());
}

void CByPointEditViewDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                            const QModelIndex& index) const {
    auto* box = qobject_cast<QDoubleSpinBox*>(editor);
    if (!box || !box->isVisible()) return;
    QString text;
    // An emptied box counts as 1. The box is set too, because the signal below takes its value
    // from there.
    if (box->cleanText().isEmpty()) {
        text = "1.000";
        box->setValue(1.0);
    } else {
        text = QString::number(box->cleanText().toDouble(), 'f', 3);
    }
    // Sent before the model is written, so a receiver that reads the cell here still finds the old
    // text.
    emit OnEmitValueChanged(index, float(box->value()));
    model->setData(index, text, Qt::EditRole);
}

void CByPointEditViewDelegate::updateEditorGeometry(QWidget* editor,
                                                    const QStyleOptionViewItem& option,
                                                    const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

void CByPointEditViewDelegate::commitAndCloseEditor() {
    auto* editor = qobject_cast<QWidget*>(sender());
    // Hiding the editor on close can take its focus and raise editingFinished again; this check
    // drops that second round.
    if (!editor || !editor->isVisible()) return;
    emit commitData(editor);
    // NoHint closes the editor without opening one in a neighbouring cell.
    emit closeEditor(editor, NoHint);
}
