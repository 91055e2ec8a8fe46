#pragma once
// Small dark box beside the switches of the advanced page that lists when
// low latency takes effect; the last line carries the sender's width limit.
#include <QWidget>

#include "ControlExport.h"

class CCustomLabel;

class CONTROL_EXPORT CTipWidget : public QWidget {
    Q_OBJECT
public:
    explicit CTipWidget(QWidget* parent);

    void InitFontStyle();
    // Rebuilds the text for the current sender and the interface language.
    void UpdateText();
    QString Text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CCustomLabel* m_pBulb = nullptr;
    CCustomLabel* m_pText = nullptr;
};
