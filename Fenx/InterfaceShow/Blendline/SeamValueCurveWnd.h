#pragma once
// Small window beside the selected part of the current seam: the soft-edge
// coefficient of every selected pixel as a curve against the lines at 0.5,
// 1.0 and 1.5, with six buttons that step the coefficients.
#include <QList>
#include <QPen>
#include <QWidget>

#include "BlendlineExport.h"

class QToolButton;

class BLENDLINE_EXPORT CSeamValueCurveWnd : public QWidget {
    Q_OBJECT
public:
    CSeamValueCurveWnd(bool vertical, QWidget* parent = nullptr);
    ~CSeamValueCurveWnd() override;

    void SetVertical(bool vertical);
    bool IsVertical() const { return m_bVertical; }
    QToolButton* Button(int i) const { return m_buttons.value(i); }
    // The values plotted: one per pixel from the first to the last selected.
    static QList<float> PlottedValues();

private slots:
    void ActionSlots(int nID);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InitControl();
    void SetControlRect();

    bool m_bVertical = false;
    QPen m_referencePen;
    QPen m_zeroPen;
    QPen m_curvePen;
    QList<QToolButton*> m_buttons;
};
