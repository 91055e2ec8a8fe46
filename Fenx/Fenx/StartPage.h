#pragma once
// The start page: the senders of the open project in the processor tree,
// sender detection, and the project commands.
#include <QList>
#include <QWidget>

#include "IFenxLabel.h"

class CProcessorTreeView;
class CCustomLabel;
class IQuarvelindLabel;
class QPushButton;

class CStartPage : public QWidget, public IFenxLabel {
    Q_OBJECT
public:
    CStartPage(IQuarvelindLabel* host, QWidget* parent);
    ~CStartPage() override;

    void MoveWindow(QRect& rect) override;
    void RefreshWindow(uint32_t mask, bool sidePanelPartial, bool relayed) override;
    void InterShowWindow(bool show) override;

    CProcessorTreeView* GetTreeView() const { return m_pTreeView; }
    // One button per recent project, newest first; each opens its file.
    const QList<QPushButton*>& GetRecentButtons() const { return m_recentButtons; }

private:
    void InitControl();
    void SetLanguage();
    void RefreshTree();
    void OnDetect();
    void RefreshRecent();

    IQuarvelindLabel* m_pHost = nullptr;
    CProcessorTreeView* m_pTreeView = nullptr;
    CCustomLabel* m_pWelcome = nullptr;
    CCustomLabel* m_pProjectName = nullptr;
    QPushButton* m_pNew = nullptr;
    QPushButton* m_pOpen = nullptr;
    QPushButton* m_pDemo = nullptr;
    CCustomLabel* m_pRecentTitle = nullptr;
    QList<QPushButton*> m_recentButtons;
};

// Entry of the start page, as of a page module: false on a null argument.
bool StartPage_Init(IQuarvelindLabel* host, IFenxLabel** out);
