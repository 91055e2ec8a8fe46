#pragma once
// One section of the page's headers: its title and, in the receiver list's
// cable column, the funnel button that filters the list to failed cables.
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "StatusboardExport.h"

class STATUSBOARD_EXPORT CReceiverHeaderSection : public QWidget {
    Q_OBJECT
public:
    explicit CReceiverHeaderSection(QWidget* parent);
    void setTitle(const QString& title);
    void setButtonVisible(bool visible);

    QString Title() const { return m_strTitle; }
    bool IsButtonVisible() const { return m_bButton; }
    bool IsFilterOn() const { return m_bFilter; }
    QRect ButtonRect() const { return m_btnRect; }
    QString IconPath() const { return m_strIcon; }
    QTimer* HoverTimer() { return &m_hoverTimer; }

signals:
    void setShowAll(bool onlyFailed);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString HoverIcon() const;
    QString NormalIcon() const;
    void OnHoverTick();

    bool m_bFilter = false;
    bool m_bButton = false;
    QRect m_btnRect;
    QString m_strIcon = ":/Port/Menu/Menu_Normal.svg";
    QString m_strTitle;
    QTimer m_hoverTimer;
    int m_nHoverTicks = 0;
};
