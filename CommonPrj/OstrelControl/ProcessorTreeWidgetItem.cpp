#include "ProcessorTreeWidgetItem.h"

#include <QBrush>
#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

// The two input marks are plain line drawings in the text colour, small
// enough for the 26 and 38 pixel columns.
constexpr int kMarkSize = 16;

void BeginMark(QPainter& painter, QPixmap& pixmap) {
    pixmap.fill(Qt::transparent);
    painter.begin(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(217, 219, 221), 1));
}

// Limited range shown as full range: an arrow reaching both range bars.
QIcon ReduceToFullMark() {
    QPixmap pixmap(kMarkSize, kMarkSize);
    QPainter painter;
    BeginMark(painter, pixmap);
    painter.drawLine(2, 1, 13, 1);
    painter.drawLine(2, 14, 13, 14);
    painter.drawLine(7, 3, 7, 12);
    painter.drawLine(5, 5, 7, 3);
    painter.drawLine(9, 5, 7, 3);
    painter.drawLine(5, 10, 7, 12);
    painter.drawLine(9, 10, 7, 12);
    painter.end();
    return QIcon(pixmap);
}

// Cropped input: two crop corners.
QIcon CropMark() {
    QPixmap pixmap(kMarkSize, kMarkSize);
    QPainter painter;
    BeginMark(painter, pixmap);
    painter.drawPolyline(QPolygon({QPoint(4, 0), QPoint(4, 11), QPoint(15, 11)}));
    painter.drawPolyline(QPolygon({QPoint(0, 4), QPoint(11, 4), QPoint(11, 15)}));
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

CProcessorTreeWidgetItem::CProcessorTreeWidgetItem(const SNodeInfo& info, QTreeWidgetItem* parent)
    : QTreeWidgetItem(parent), m_info(info) {
    UpdateItemShow();
}

CProcessorTreeWidgetItem::CProcessorTreeWidgetItem(const SNodeInfo& info, QTreeWidget* tree)
    : QTreeWidgetItem(tree), m_info(info) {
    UpdateItemShow();
}

void CProcessorTreeWidgetItem::setNodeName(const QString& name) {
    m_info.nodeName = name;
    UpdateDisplayText();
}

void CProcessorTreeWidgetItem::setNodeLock(bool locked) {
    m_info.bLock = locked;
    UpdateItemShow();
}

void CProcessorTreeWidgetItem::setNodeBackup(bool backup) {
    m_info.bBackup = backup;
    if (!backup) m_info.bWarning = false;
    UpdateItemShow();
}

void CProcessorTreeWidgetItem::setNodeOnline(bool online) {
    m_info.bOnline = online;
    UpdateItemShow();
}

void CProcessorTreeWidgetItem::setPortColor(const QColor& color) {
    m_info.portColor = color;
    UpdateItemShow();
}

void CProcessorTreeWidgetItem::UpdateItemShow() {
    static const char* const kIcons[] = {":/TreeCtr/All.svg", ":/TreeCtr/Group.svg",
                                         ":/TreeCtr/Sender.svg", ":/TreeCtr/Port.svg",
                                         ":/TreeCtr/Port.svg"};
    const int kind = m_info.nodeType;
    if (kind >= 0 && kind < int(sizeof(kIcons) / sizeof(kIcons[0]))) {
        QIcon icon(kIcons[kind]);
        if (kind == EnProcessorNode && !m_info.bOnline)
            icon = QIcon(icon.pixmap(16, 16, QIcon::Disabled));
        setIcon(0, icon);
    }
    // An input shows its limited-to-full mark in column 1 and its crop mark
    // in column 2; other nodes the lock, else the warning mark, in column 1.
    if (kind == EnSignalNode) {
        setIcon(1, m_info.bReduceToFull ? ReduceToFullMark() : QIcon());
        setIcon(2, m_info.bCut ? CropMark() : QIcon());
    } else if (m_info.bLock)
        setIcon(1, QIcon(":/TreeCtr/Lock.svg"));
    else if (m_info.bWarning)
        setIcon(1, QIcon(":/TreeCtr/Warning.svg"));
    else
        setIcon(1, QIcon());
    // A sender shows its number (index + 1) in column 2.
    if (kind == EnProcessorNode) {
        setText(2, QString::number(m_info.nodeIndex + 1));
        setTextAlignment(2, Qt::AlignCenter);
    }
    // The port colour is column 1's background.
    setBackground(1, m_info.portColor.isValid() ? QBrush(m_info.portColor) : QBrush());
    setToolTip(0, m_info.tipText);
    UpdateDisplayText();
}

void CProcessorTreeWidgetItem::UpdateDisplayText() {
    QString text = m_info.nodeName;
    // The count is part of the text: English puts a space before the bracket.
    if (m_info.nodeType == EnAllProcessorNode) {
        text =
            QCoreApplication::translate("CProcessorTreeWidget", "所有主控(%1)").arg(m_nSenderCount);
    } else if (m_info.nodeType == EnProcessorGroupNode) {
        text = QCoreApplication::translate("CProcessorTreeWidget", "%1(%2)")
                   .arg(m_info.nodeName, QString::number(m_nSenderCount));
    } else if (m_bShowIP && !m_info.secondText.isEmpty()) {
        text += "(" + m_info.secondText + ")";
    }
    setText(0, text);
}
