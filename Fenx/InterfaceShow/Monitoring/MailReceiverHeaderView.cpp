#include "MailReceiverHeaderView.h"

#include <QPainter>

#include "MailReceiverHeaderSection.h"

CMailReceiverHeaderView::CMailReceiverHeaderView(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent) {
    setSectionsMovable(true);
    setSectionsClickable(true);
    setStretchLastSection(true);
    connect(this, &QHeaderView::sectionResized, this,
            &CMailReceiverHeaderView::handleSectionResized);
    connect(this, &QHeaderView::sectionMoved, this, &CMailReceiverHeaderView::handleSectionMoved);
}

CMailReceiverHeaderView::~CMailReceiverHeaderView() {
    qDeleteAll(m_sections);
}

void CMailReceiverHeaderView::setModel(QAbstractItemModel* model) {
    QHeaderView::setModel(model);
    qDeleteAll(m_sections);
    m_sections.clear();
    if (!model) return;
    connect(model, &QAbstractItemModel::headerDataChanged, this,
            &CMailReceiverHeaderView::headerDataChanged);
    for (int i = 0; i < count(); ++i) {
        auto* section = new CMailReceiverHeaderSection(this);
        section->setTitle(model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString());
        section->show();
        m_sections.append(section);
    }
}

bool CMailReceiverHeaderView::SetHeaderStr(int index, const QString& title) {
    if (index < 0 || index >= m_sections.size()) return false;
    m_sections[index]->setTitle(title);
    return true;
}

void CMailReceiverHeaderView::Place(int index) const {
    m_sections[index]->setGeometry(sectionViewportPosition(index), 0, sectionSize(index) - 6,
                                   height());
}

void CMailReceiverHeaderView::fixSectionPositions() {
    for (int i = 0; i < m_sections.size(); ++i) Place(i);
}

void CMailReceiverHeaderView::handleSectionResized(int, int, int) {
    fixSectionPositions();
}

void CMailReceiverHeaderView::handleSectionMoved(int, int, int) {
    fixSectionPositions();
}

void CMailReceiverHeaderView::headerDataChanged(Qt::Orientation orientation, int first, int last) {
    if (orientation != Qt::Horizontal || !model()) return;
    if (first > last || first >= m_sections.size() || last >= m_sections.size() || first < 0)
        return;
    for (int i = first; i <= last; ++i)
        m_sections[i]->setTitle(model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString());
}

void CMailReceiverHeaderView::resizeEvent(QResizeEvent* event) {
    QHeaderView::resizeEvent(event);
    fixSectionPositions();
}

void CMailReceiverHeaderView::paintSection(QPainter* painter, const QRect& rect,
                                           int logicalIndex) const {
    painter->save();
    QHeaderView::paintSection(painter, QRect(), logicalIndex);
    painter->restore();
    const int past = logicalIndexAt(width());
    if (past >= 0)
        for (int i = past + 1; i < m_sections.size(); ++i) m_sections[i]->hide();
    if (logicalIndex >= 0 && logicalIndex < m_sections.size()) {
        Place(logicalIndex);
        m_sections[logicalIndex]->show();
    }
    if (logicalIndex != count() - 1) {
        painter->setPen(QColor(103, 103, 103));
        painter->drawLine(rect.right(), rect.top() + 3, rect.right(), rect.bottom() - 3);
    }
}
