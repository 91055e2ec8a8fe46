#pragma once
// A ruler along the top or the left of the calibration views, drawn from
// the scale and start point the views keep in the design background.
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "CalibrationExport.h"

class CALIBRATION_EXPORT CCalibrationScaleDlg : public QWidget {
    Q_OBJECT
public:
    explicit CCalibrationScaleDlg(QWidget* parent = nullptr);
    ~CCalibrationScaleDlg() override;

    void SetVertical(bool vertical);
    void RefreshWindow();
    void SetLeftTopEdge(int edge) { m_nLeftTopEdge = edge; }
    // Content pixels between two ticks at a scale: 1, 2, 5, 10, 20, 50, ...
    static int TickStep(float scale, int minSpacing);
    int Step() const { return TickStep(m_fScale, m_nMinSpacing); }
    const QPixmap& Pixmap() const { return *m_pPixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ReadView();
    void DrawScale();

    QPixmap* m_pPixmap = nullptr;
    QRect m_rcDraw;
    QColor m_color{149, 149, 149};
    float m_fScale = 1.0f;
    QPoint m_ptStart{0, 0};
    int32_t m_nLeftTopEdge = 0;
    int32_t m_nMinSpacing = 6;
    bool m_bVertical = false;
};
