#pragma once
// Transparent overlay with one or two straight cable lines between an
// output port and a receiving card, each with a break mark when broken.
#include <QLine>
#include <QWidget>

#include "MonitoringExport.h"

class MONITORING_EXPORT CLineWidget : public QWidget {
    Q_OBJECT
public:
    CLineWidget(QWidget* parent, bool top);

    void SetOffsetHeight(int height) { m_offsetHeight = height; }
    // Points in global screen coordinates, receiver end first.
    void DrawLine(const QPoint& rcv, const QPoint& port, bool error);
    void DrawLine(const QPoint& rcv1, const QPoint& port1, const QPoint& rcv2, const QPoint& port2,
                  bool error1, bool error2);
    void ClearPainter();

    // In the overlay's coordinates; absent lines are (-1, -1)-(-1, -1).
    QLine MainLine() const { return m_line; }
    QLine BackupLine() const { return m_backupLine; }
    bool IsMainBroken() const { return m_bError; }
    bool IsBackupBroken() const { return m_bBackupError; }
    int OffsetHeight() const { return m_offsetHeight; }

    // The break mark: yellow cross under a red one, at the midpoint.
    static void DrawBreakMark(QPainter& painter, const QPoint& mid);
    static QPen CablePen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine m_line{0, 0, 0, 0};
    bool m_bError = false;
    QLine m_backupLine{0, 0, 0, 0};
    bool m_bBackupError = false;
    bool m_bTop = false;
    int m_offsetHeight = 0;
};
