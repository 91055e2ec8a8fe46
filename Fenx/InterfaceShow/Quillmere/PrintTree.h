#pragma once
// Sender tree of the print dialog: the project's groups and senders; the
// selection chooses the senders of the preview and is written back to the
// opening page.
#include <QList>

#include "ProcessorTreeView.h"
#include "QuillmereExport.h"

class QTreeWidgetItem;

class QUILLMERE_EXPORT CPrintTree : public CProcessorTreeView {
    Q_OBJECT
public:
    explicit CPrintTree(QWidget* parent);

    void RefreshWindow();
    bool GetSelSenderArray(QList<int>& prcIndex);

signals:
    void ItemChangeSignals(QList<int>& prcIndex);

public slots:
    void ItemChange();
    void UpdateExpandState(QTreeWidgetItem* pItem);

private:
    void SetConnection();
    void InsertAllNode();

    bool m_bRefreshing = false;
};
