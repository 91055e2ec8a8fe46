/*
 * Declares a delegate that edits cell text with suggestions from a list and reports each edit
 * through two signals, one as the text is loaded and one after it is stored.
 */
#pragma once
// Editor of the block table's cells: a line edit that completes the file
// names of the chosen folder.
#include <QStringList>
#include <QStyledItemDelegate>

#include "CalibrationExport.h"

class CALIBRATION_EXPORT CBlockTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CBlockTableDelegate(QObject* parent = nullptr);
    // Read only in createEditor, so a new list reaches editors opened afterwards.
    void SetSearchList(const QStringList& list);
    QStringList GetSearchList() const { return m_listSearch; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    // Carries the text the editor was loaded with, so a receiver can keep it as the old value.
    void OnEmitEditBefore(QModelIndex index, QString strText) const;
    void OnEmitValueChanged(QModelIndex index, QString strText) const;

public slots:
    // Finds the editor through sender(), so it works only as a slot of the editor's own signal.
    void commitAndCloseEditor();

private:
    QStringList m_listSearch;
};
