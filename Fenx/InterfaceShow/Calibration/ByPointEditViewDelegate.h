/*
 * Declares a delegate that draws and edits numeric cells, with one background colour shared by all
 * unselected cells. Edits leave it as signals carrying the number and, on commit, as three-decimal
 * text in the model.
 */
#pragma once
// Cells of the by-point table: painted in the shown component's colour or
// the selection colour, edited with a spin box from 0 to 1.
#include <QColor>
#include <QStyledItemDelegate>

#include "CalibrationExport.h"

class CALIBRATION_EXPORT CByPointEditViewDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CByPointEditViewDelegate(QObject* parent = nullptr);
    // Only stores the colour; cells show it the next time the view paints them.
    void SetBkColor(QColor colour) { m_bkColour = colour; }
    QColor BkColor() const { return m_bkColour; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    // Sent for each text change in a visible editor and again on commit, so a receiver must cope
    // with repeated values for one cell.
    void OnEmitValueChanged(QModelIndex index, float fValue) const;

public slots:
    // Needs sender() to be the editor, so a direct call does nothing.
    void commitAndCloseEditor();

private:
    QColor m_bkColour{208, 53, 53};
    QString m_strEditorStyle =
        "QDoubleSpinBox{background:rgb(31,31,31); color:white; border:0px;}"
        "QDoubleSpinBox::up-button, QDoubleSpinBox::down-button{width:0px;}";
};
