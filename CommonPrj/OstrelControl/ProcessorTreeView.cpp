/*
 * Stacks a tool bar on a tree and links them both ways: the tree's selection status sets the
 * buttons, and the bar's rename opens the tree's name editor.
 */
#include "ProcessorTreeView.h"

#include <QVBoxLayout>

#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeWidget.h"

CProcessorTreeView::CProcessorTreeView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pToolBar = new CProcessorTreeToolBar(this);
    m_pTreeWidget = new CProcessorTreeWidget(this);
    layout->addWidget(m_pToolBar);
    layout->addWidget(m_pTreeWidget);
    connect(m_pTreeWidget, &CProcessorTreeWidget::SetToolBarControl, m_pToolBar,
            &CProcessorTreeToolBar::updateControlStatus);
    connect(m_pToolBar, &CProcessorTreeToolBar::RenameNode, m_pTreeWidget,
            &CProcessorTreeWidget::slotRename);
    // Sends the first status; it must follow the connect, or the bar would miss it.
    m_pTreeWidget->OnItemSelChanged(false, enInterfaceCount);
}
