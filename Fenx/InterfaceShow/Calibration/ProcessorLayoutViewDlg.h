#pragma once
// The whole-screen view of the calibration page: every receiving card of
// the selected senders, with each sender's frame and name.
#include <QGraphicsView>
#include <QImage>

#include "CalibrationExport.h"

class QLabel;

class CALIBRATION_EXPORT CProcessorLayoutViewDlg : public QGraphicsView {
    Q_OBJECT
public:
    explicit CProcessorLayoutViewDlg(QWidget* parent = nullptr);

    void RefreshWindow();
    void DrawWholeWindow();
    void DrawSender(int sender);
    void DrawTile(QRect rect);
    void ScrollMove();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_waterMark;
    QLabel* m_pCorner = nullptr;
};
