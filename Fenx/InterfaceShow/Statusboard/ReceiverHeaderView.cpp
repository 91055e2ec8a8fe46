#include "ReceiverHeaderView.h"

#include <QPainter>

#include "ReceiverHeaderSection.h"

CReceiverHeaderView::CReceiverHeaderView(QWidget* parent, bool filterCapable)
    : QHeaderView(Qt::Horizontal, parent), m_bFilterCapable(filterCapable) {
    setSectionsMovable(true);
    setSectionsClickable(true);
    setStretchLastSection(true);
    connect(this, &QHeaderView::sectionResized, this, &CReceiverHeaderView::handleSectionResized);
    connect(this, &QHeaderView::sectionMoved, this, &CReceiverHeaderView::handleSectionMoved);
}

void CReceiverHeaderView::setModel(QAbstractItemModel* model) {
    QHeaderView::setModel(model);
    qDeleteAll(m_sections);
    m_sections.clear();
    if (!model) return;
    for (int i = 0; i < count(); ++i) {
        auto* section = new CReceiverHeaderSection(this);
        section->setTitle(model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString());
        if (m_bFilterCapable) {
            section->setButtonVisible(i == 4);
            connect(section, &CReceiverHeaderSection::setShowAll, this,
                    &CReceiverHeaderView::setShowAllView);
        }
        section->show();
        m_sections.append(section);
    }
    fixSectionPositions();
}

bool CReceiverHeaderView::SetHeaderStr(int index, const QString& title) {
    if (index < 0 || index >= m_sections.size()) return false;
    m_sections[index]->setTitle(title);
    return true;
}

// Each widget is 6 px narrower than its section, so the separator shows.
void CReceiverHeaderView::PlaceSection(int index) const {
    if (index < 0 || index >= m_sections.size()) return;
    const int x = sectionViewportPosition(index);
    m_sections[index]->setGeometry(x, 0, sectionSize(index) - 6, height());
}

void CReceiverHeaderView::fixSectionPositions() {
    for (int i = 0; i < m_sections.size(); ++i) PlaceSection(i);
}

void CReceiverHeaderView::handleSectionResized(int, int, int) {
    fixSectionPositions();
}

void CReceiverHeaderView::handleSectionMoved(int, int, int) {
    fixSectionPositions();
}

void CReceiverHeaderView::resizeEvent(QResizeEvent* event) {
    QHeaderView::resizeEvent(event);
    fixSectionPositions();
}

void CReceiverHeaderView::paintSection(QPainter* painter, const QRect& rect,
                                       int logicalIndex) const {
    painter->save();
    QHeaderView::paintSection(painter, QRect(), logicalIndex);
    painter->restore();
    // Sections beyond the right edge keep no stale widget.
    const int c = visualIndexAt(width());
    if (c >= 0 && c < count())
        for (int i = m_sections.size() - 1; i > c; --i) m_sections[i]->hide();
    if (logicalIndex >= 0 && logicalIndex < m_sections.size()) {
        PlaceSection(logicalIndex);
        m_sections[logicalIndex]->show();
    }
    if (logicalIndex != count() - 1) {
        painter->setPen(QColor(90, 90, 90));
        painter->drawLine(rect.right(), rect.top() + 3, rect.right(), rect.bottom() - 3);
        painter->setPen(Qt::black);
        painter->drawLine(rect.right() - 1, rect.top() + 3, rect.right() - 1, rect.bottom() - 3);
    }
}
