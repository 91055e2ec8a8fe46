#include "CustomSenderNameItem.h"

#include <QFontMetrics>
#include <QPainter>

#include "CustomFont.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"

using namespace monitoring;

CCustomSenderNameItem::CCustomSenderNameItem(int senderIndex, QGraphicsItem* parent)
    : QGraphicsRectItem(parent), m_scIndex(senderIndex) {
    if (g_pProjectData) m_strName = g_pProjectData->GetShowSenderName(senderIndex, true);
    setPen(Qt::NoPen);
    setBrush(Qt::NoBrush);
}

void CCustomSenderNameItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->setBrush(Qt::transparent);
    painter->setPen(Qt::white);
    QFont font = painter->font();
    font.setPointSize(9);
    font.setFamily(GetFontFamily());
    painter->setFont(font);
    const QFontMetrics fm(font);
    QString text = m_strName;
    if (fm.horizontalAdvance(m_strName) > kMaxTextWidth) {
        text = fm.elidedText(m_strName, Qt::ElideMiddle, kMaxTextWidth);
        setToolTip(m_strName);
    }
    painter->drawText(rect(), Qt::AlignCenter, text);
}
