#pragma once
// Cell editor and painter of the port control-area table: value cells are
// filled with the colour their item keeps in the foreground role, so a bad
// value shows red, and are edited with an integer box.
#include <QStyledItemDelegate>

#include "LayoutExport.h"

class LAYOUT_EXPORT CPortAreaTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CPortAreaTableDelegate(QObject* parent = nullptr);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

signals:
    void OnEmitValueChanged(int value, const QModelIndex& index) const;
    void OnEmitEditBefore(int value, const QModelIndex& index) const;

public slots:
    void commitAndCloseEditor();
};
