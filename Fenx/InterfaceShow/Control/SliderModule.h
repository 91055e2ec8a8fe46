#pragma once
// A fixed-size group of value rows under a header with a title and a reset
// button: each row a name, a slider, a number field and, in vertical rows,
// a thin colour bar. The owner sets ranges and values and makes the
// connections through the public row lists; the module draws a zero mark
// behind each slider and zeroes every field on reset.
#include <QList>
#include <QStringList>
#include <QWidget>

#include "ControlExport.h"

class CCustomImageButton;
class CCustomLabel;
class CCustomLineEdit;
class QSlider;

class CONTROL_EXPORT CSliderModule : public QWidget {
    Q_OBJECT
public:
    CSliderModule(int count, QString title, QStringList names, bool horizontal,
                  QWidget* parent = nullptr);

    void AddSliders(int count, QString title, QStringList names);
    void SetLabel(int row, QString styleSheet, bool visible);

    QList<QSlider*> m_sliderList;
    QList<CCustomLineEdit*> m_editList;
    QList<CCustomLabel*> m_nameLabelList;
    QList<CCustomLabel*> m_barLabelList;

    CCustomImageButton* ResetButton() const { return m_pResetBtn; }
    CCustomLabel* TitleLabel() const { return m_pTitleLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetControlRect();
    void SetConnection();

    CCustomImageButton* m_pResetBtn = nullptr;
    CCustomLabel* m_pTitleLabel = nullptr;
    bool m_bHorizontal = true;
};
