#pragma once
// Two-state switch with a text on each side. A press on a text tells which
// side was asked for (left: true) and does not move the slider; the owner
// moves it with SetLeft.
#include <QWidget>

#include "OstrelControlExport.h"

class QLabel;
class QPropertyAnimation;

class OSTRELCONTROL_EXPORT CCustomToggleButton : public QWidget {
    Q_OBJECT
public:
    explicit CCustomToggleButton(QWidget* parent = nullptr);

    void SetText(const QString& left, const QString& right);
    // The slider to the left or right half, at once or over 150 ms.
    void SetLeft(bool left, bool animate);
    bool IsLeft() const { return m_bLeft; }
    void SetEnable(bool enable);
    QLabel* GetText(bool left) const { return left ? m_pLeft : m_pRight; }
    QWidget* GetSlider() const { return m_pSlider; }

signals:
    void checked(bool left);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect SliderRect(bool left) const;

    QLabel* m_pLeft = nullptr;
    QLabel* m_pRight = nullptr;
    QWidget* m_pSlider = nullptr;
    QPropertyAnimation* m_pAnimation = nullptr;
    bool m_bLeft = true;
};
