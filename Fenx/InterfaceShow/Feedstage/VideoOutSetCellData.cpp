#include "VideoOutSetCellData.h"

#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"

bool CVideoOutSetCellData::GetIsVaild() const {
    return m_rect.right() + 1 != m_rect.left() && m_rect.bottom() + 1 != m_rect.top();
}

void CVideoOutSetCellData::Rest() {
    m_rect = QRect();
    m_state = 0;
    m_overLoad = false;
    m_outCanvas = false;
    m_placed = false;
}

bool CVideoOutSetCellData::operator!=(const CVideoOutSetCellData& other) const {
    return m_rect != other.m_rect || m_mark.slotNum != other.m_mark.slotNum ||
           m_mark.boardSeq != other.m_mark.boardSeq;
}

QString VideoOutPortName(const SHwVideoOutPortMark& mark) {
    if (mark.slotNum < 0 || mark.sourceIndex < 0) return QStringLiteral("Unknow");
    if (!feedstage::g_pFeedstageLogic) return QString();
    return feedstage::g_pFeedstageLogic->GetOutVideoName(mark.boardSeq, mark.sourceType,
                                                         mark.sourceIndex);
}

QString CVideoOutSetCellData::GetShowPortStrIndex() const {
    return VideoOutPortName(m_mark);
}

QColor CVideoOutSetCellData::GetClientBkColor() const {
    return m_state == 1 ? QColor(62, 63, 103) : QColor(45, 47, 83);
}

QColor CVideoOutSetCellData::GetFrameColor() const {
    if (m_overLoad || m_outCanvas) return QColor(255, 0, 0);
    return m_state == 1 ? QColor(109, 120, 216) : QColor(75, 88, 207);
}
