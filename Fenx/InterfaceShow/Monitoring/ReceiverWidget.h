#pragma once
// The receiving cards behind every port of one sender, each at its
// cabinet's place on the canvas. It zooms with Ctrl and the wheel, fits to
// the window, and hands the card centres on screen to the module data so
// that the cable overlays can join ports and cards.
#include <QGraphicsView>

#include "MonitoringExport.h"
#include "ReceiverWidgetData.h"

class MONITORING_EXPORT CReceiverWidget : public QGraphicsView {
    Q_OBJECT
public:
    explicit CReceiverWidget(QWidget* parent);

    void RefreshWindow(int senderIndex);
    void RecalcPointPos();

    const CReceiverWidgetData& Data() const { return m_data; }
    QGraphicsScene* Scene() const { return m_pScene; }

signals:
    void ShowLine();

public slots:
    void ViewAdpterWnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void StoreScale(float scale);

    QGraphicsScene* m_pScene = nullptr;
    CReceiverWidgetData m_data;
    int m_senderIndex = 0;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
    bool m_bRestoreScroll = false;
    int m_hScrollValue = 0;
    int m_vScrollValue = 0;
};
