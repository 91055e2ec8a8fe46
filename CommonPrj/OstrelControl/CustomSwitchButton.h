#pragma once
// Animated on/off switch. A left press inside it emits checked(true) and
// leaves the state alone: the owner decides and sets it with setOpen.
#include <QWidget>

#include "OstrelControlExport.h"

class QVariantAnimation;

class OSTRELCONTROL_EXPORT CCustomSwitchButton : public QWidget {
    Q_OBJECT
public:
    explicit CCustomSwitchButton(QWidget* parent = nullptr);

    // Nothing when the state is already shown; otherwise the state is taken
    // at once and the knob slides over 100 ms (animate) or jumps.
    void setOpen(bool open, bool animate);
    bool isOpen() const { return m_bOpen; }
    void setEnable(bool enable);
    // Knob position from 0 (off) to 1 (on).
    qreal KnobPosition() const { return m_knob; }
    QSize sizeHint() const override { return QSize(40, 20); }

    bool m_bOpen = false;

signals:
    void checked(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    qreal m_knob = 0;
    QVariantAnimation* m_pAnimation = nullptr;
};
