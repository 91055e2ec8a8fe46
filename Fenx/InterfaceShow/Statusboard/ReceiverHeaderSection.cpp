#include "ReceiverHeaderSection.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>

#include "CustomFont.h"

CReceiverHeaderSection::CReceiverHeaderSection(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    m_hoverTimer.setParent(this);
    m_hoverTimer.setInterval(200);
    connect(&m_hoverTimer, &QTimer::timeout, this, &CReceiverHeaderSection::OnHoverTick);
}

void CReceiverHeaderSection::setTitle(const QString& title) {
    m_strTitle = title;
}

void CReceiverHeaderSection::setButtonVisible(bool visible) {
    m_bButton = visible;
}

QString CReceiverHeaderSection::HoverIcon() const {
    return m_bFilter ? ":/Port/Menu/MenuERROR_Hover.svg" : ":/Port/Menu/Menu_Hover.svg";
}

QString CReceiverHeaderSection::NormalIcon() const {
    return m_bFilter ? ":/Port/Menu/MenuERROR_Normal.svg" : ":/Port/Menu/Menu_Normal.svg";
}

void CReceiverHeaderSection::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont font(GetFontFamily());
    font.setPixelSize(12);
    painter.setFont(font);
    const int tw = QFontMetrics(font).boundingRect(m_strTitle).width();
    const int w = std::max(width(), tw);
    const int h = height();
    painter.setPen(Qt::white);
    painter.drawText(QRect(10, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     m_strTitle);
    if (m_bButton) {
        m_btnRect = QRect(tw + 15, (h - 18) / 2, 18, 18);
        QSvgRenderer svg(m_strIcon);
        if (svg.isValid()) svg.render(&painter, m_btnRect);
    }
}

bool CReceiverHeaderSection::event(QEvent* event) {
    if (event->type() == QEvent::Enter) setCursor(Qt::ArrowCursor);
    if (m_bButton) {
        if (event->type() == QEvent::MouseMove) {
            const auto* me = static_cast<QMouseEvent*>(event);
            if (m_btnRect.contains(me->pos())) {
                m_strIcon = HoverIcon();
                if (!m_hoverTimer.isActive()) m_hoverTimer.start();
            } else {
                m_nHoverTicks = 0;
                m_hoverTimer.stop();
                m_strIcon = NormalIcon();
            }
            repaint();
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto* me = static_cast<QMouseEvent*>(event);
            if (m_btnRect.contains(mapFromGlobal(me->globalPos()))) {
                m_bFilter = !m_bFilter;
                m_strIcon = HoverIcon();
                update();
                emit setShowAll(m_bFilter);
            }
        }
    }
    return QWidget::event(event);
}

// The tip comes after the cursor has rested about 800 ms on the button.
void CReceiverHeaderSection::OnHoverTick() {
    if (m_nHoverTicks++ < 3) return;
    if (m_btnRect.contains(mapFromGlobal(QCursor::pos())))
        QToolTip::showText(mapToGlobal(m_btnRect.bottomLeft()),
                           m_bFilter ? tr("显示所有") : tr("仅显示不合格"), this);
    m_nHoverTicks = 0;
}
