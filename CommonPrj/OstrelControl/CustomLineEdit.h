#pragma once
// Number field: shows a fixed-point value with a postfix, steps it by
// dragging the mouse sideways and takes a typed value after a double click.
// Values travel as integers in units of the last decimal.
#include <QLineEdit>

#include "OstrelControlExport.h"

class OSTRELCONTROL_EXPORT CCustomLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CCustomLineEdit(QWidget* parent = nullptr, const QString& postfix = QString());

    // decimals: -n means n decimals; minimum, maximum and step in units of
    // the last decimal.
    void setStepValue(int decimals, int minimum, int maximum, int step);
    // The value rounded to the field's decimals and clamped to its range;
    // notify emits valueIntChange with it.
    void setNumber(double value, bool notify);
    void setNumber(int value, bool notify);
    void SetPostFix(const QString& postfix);

    int IntValue() const { return m_nValue; }
    double Value() const;
    int Decimals() const { return m_nDecimals; }
    int Minimum() const { return m_nMin; }
    int Maximum() const { return m_nMax; }

signals:
    void valueIntChange(int value);
    void moveReleaseEdit();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Show();
    void TakeTyped();
    void Apply(int value, bool notify);
    int Scale() const;

    QString m_postfix;
    int m_nDecimals = 0;
    int m_nMin = -2147483647;
    int m_nMax = 2147483647;
    int m_nStep = 1;
    int m_nValue = 0;
    bool m_bEditing = false;
    bool m_bDragging = false;
    bool m_bMoved = false;
    int m_nPressX = 0;
    int m_nPressValue = 0;
};
