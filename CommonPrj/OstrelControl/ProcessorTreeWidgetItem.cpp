#include "ProcessorTreeWidgetItem.h"

#include <QBrush>
#include <QCoreApplication>
#include <QIcon>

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
    m_info.bLocked = locked;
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
    // Column 1: the lock, else the warning mark; the port colour as its background.
    if (m_info.bLocked)
        setIcon(1, QIcon(":/TreeCtr/Lock.svg"));
    else if (m_info.bWarning)
        setIcon(1, QIcon(":/TreeCtr/Warning.svg"));
    else
        setIcon(1, QIcon());
    setBackground(1, m_info.portColor.isValid() ? QBrush(m_info.portColor) : QBrush());
    setToolTip(0, m_info.tooltip);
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
