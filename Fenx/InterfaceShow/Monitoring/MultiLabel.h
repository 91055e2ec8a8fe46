#pragma once
// A label of the monitoring side panel: a text, or a picture with a normal
// and a warning image that blinks between them while in warning and is
// framed while selected.
#include <QLabel>

#include "MonitoringExport.h"

class QTimer;

class MONITORING_EXPORT CMultiLabel : public QLabel {
    Q_OBJECT
public:
    // A picture label with its 500 ms blink timer.
    explicit CMultiLabel(QWidget* parent);
    // A text label; it owns no timer.
    CMultiLabel(const QString& text, QWidget* parent);

    // An empty warning path takes the normal one.
    void SetPixmap(const QString& normal, const QString& warning);
    void SetSelected(bool selected);
    // Stops the blinking and shows the normal picture.
    void SetWarning(bool warning);
    // Starts the blinking while in warning.
    void ActiveTimer();

    bool IsSelected() const { return m_bSelected; }
    bool IsWarning() const { return m_bWarning; }
    bool IsBlinkPhase() const { return m_bBlink; }
    QTimer* GetBlinkTimer() const { return m_pTimer; }
    QString GetNormalPath() const { return m_normal; }
    QString GetText() const { return m_text; }

public slots:
    void TimeOut();

signals:
    void Selected();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_text;
    QString m_normal;
    QString m_warning;
    bool m_bSelected = false;
    bool m_bWarning = false;
    bool m_bBlink = false;
    QTimer* m_pTimer = nullptr;
};
