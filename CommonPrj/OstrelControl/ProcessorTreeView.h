#pragma once
// A processor tree with its tool bar above it; the base of the pages' trees.
#include <QWidget>

#include "OstrelControlExport.h"

class CProcessorTreeToolBar;
class CProcessorTreeWidget;

class OSTRELCONTROL_EXPORT CProcessorTreeView : public QWidget {
    Q_OBJECT
public:
    explicit CProcessorTreeView(QWidget* parent = nullptr);

    CProcessorTreeToolBar* GetToolBar() const { return m_pToolBar; }
    CProcessorTreeWidget* GetTreeWidget() const { return m_pTreeWidget; }

protected:
    CProcessorTreeToolBar* m_pToolBar = nullptr;
    CProcessorTreeWidget* m_pTreeWidget = nullptr;
};
