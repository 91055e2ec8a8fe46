/*
 * Builds a page with the project's senders in a tree on the left and the project commands and
 * recent files on the right. StartPage_Init creates the page once and hands out the same one
 * afterwards. Clicks go to the host, which does the project work; what changed becomes visible
 * when the host calls RefreshWindow, whose mask decides whether the tree is rebuilt. Nodes carry
 * the index of a sender or group in the project data as of the last rebuild, and a click on a
 * sender hands that index back as the current sender.
 */
#include "StartPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ManagerLedSetting.h"
#include "ProcessorTreeToolBar.h"
#include "ProcessorTreeView.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "ProjectData.h"
#include "ShellGlobal.h"
#include "StyleSheetDefine.h"

using namespace fenx;

namespace {
// The page in use, null while there is none. The destructor resets it, so a later StartPage_Init
// builds a new page instead of handing out a deleted one.
CStartPage* g_pStartPage = nullptr;
// As many as the settings keep.
constexpr int kRecentShown = 5;
}  // namespace

bool StartPage_Init(IQuarvelindLabel* host, IFenxLabel** out) {
    if (!host || !out) return false;
    // Only the first call uses its host; a later call gets the existing page, which stays bound to
    // the host it was built with.
    if (!g_pStartPage) g_pStartPage = new CStartPage(host, host->GetParentWnd());
    *out = g_pStartPage;
    return true;
}

CStartPage::CStartPage(IQuarvelindLabel* host, QWidget* parent) : QWidget(parent), m_pHost(host) {
    setObjectName("StartPage");
    // The controls have to exist before SetLanguage, which writes to them through the member
    // pointers.
    InitControl();
    SetLanguage();
}

CStartPage::~CStartPage() {
    if (g_pStartPage == this) g_pStartPage = nullptr;
}

void CStartPage::InitControl() {
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the colour set below would not show.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#StartPage{background:rgb(40,40,40);}");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    m_pTreeView = new CProcessorTreeView(this);
    m_pTreeView->setObjectName("StartPageTree");
    m_pTreeView->setFixedWidth(320);
    // Senders are added and removed on the layout page; here they are found.
    m_pTreeView->GetToolBar()->SetBtnReadOnly(true);
    layout->addWidget(m_pTreeView);

    auto* right = new QWidget(this);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(12);
    m_pWelcome = new CCustomLabel(right);
    m_pWelcome->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 24));
    m_pProjectName = new CCustomLabel(right);
    m_pProjectName->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 14));
    column->addWidget(m_pWelcome);
    column->addWidget(m_pProjectName);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    const QString style = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 14);
    // Runs over the addresses of the members, so each button is created and stored in one step;
    // the order here is the order on screen.
    for (QPushButton** b : {&m_pNew, &m_pOpen, &m_pDemo}) {
        *b = new QPushButton(right);
        (*b)->setStyleSheet(style);
        (*b)->setFixedSize(140, 36);
        buttons->addWidget(*b);
    }
    buttons->addStretch();
    column->addLayout(buttons);
    column->addSpacing(12);
    m_pRecentTitle = new CCustomLabel(right);
    m_pRecentTitle->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 14));
    column->addWidget(m_pRecentTitle);
    const QString link = GetFontStyleSheet(
        "QPushButton{background:transparent;border:none;color:rgb(90,170,255);text-align:left;}"
        "QPushButton:hover{color:rgb(140,200,255);text-decoration:underline;}",
        "QPushButton", 13);
    // The buttons are made once and stay hidden until RefreshRecent fills them, so a refresh only
    // changes texts and adds no connections.
    for (int i = 0; i < kRecentShown; ++i) {
        auto* b = new QPushButton(right);
        b->setStyleSheet(link);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->hide();
        column->addWidget(b, 0, Qt::AlignLeft);
        connect(b, &QPushButton::clicked, this, [this, b] {
            // The path is read at the click, not captured, so the button opens whatever
            // RefreshRecent stored in it last.
            const QString path = b->property("path").toString();
            if (!path.isEmpty()) m_pHost->ProjectOpen(path, false, false, -1);
        });
        m_recentButtons.append(b);
    }
    column->addStretch();
    layout->addWidget(right, 1);

    connect(m_pNew, &QPushButton::clicked, this, [this] { m_pHost->ProjectNew(); });
    connect(m_pOpen, &QPushButton::clicked, this,
            [this] { m_pHost->ProjectOpen(QString(), false, false, -1); });
    connect(m_pDemo, &QPushButton::clicked, this, [this] { m_pHost->DemoProjectNew(); });
    connect(m_pTreeView->GetToolBar(), &CProcessorTreeToolBar::DetectSender, this,
            &CStartPage::OnDetect);
    connect(m_pTreeView->GetTreeWidget(), &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* i) {
                // The cast holds as long as this tree contains nothing but
                // CProcessorTreeWidgetItem nodes. Clicks on nodes of another type, such as groups,
                // leave the current sender as it is.
                auto* item = static_cast<CProcessorTreeWidgetItem*>(i);
                if (item->GetNodeType() != EnProcessorNode || !g_pProjectData) return;
                g_pProjectData->SetCurrentSender(item->GetNodeIndex());
                m_pHost->RefreshWindow(REFRESH_STATUS_BAR, false, false, false);
            });
}

void CStartPage::SetLanguage() {
    m_pWelcome->setText(tr("欢迎使用 Fenx"));
    m_pNew->setText(tr("新建工程"));
    m_pOpen->setText(tr("打开工程"));
    m_pDemo->setText(tr("演示工程"));
    m_pRecentTitle->setText(tr("最近的工程"));
    m_pTreeView->GetTreeWidget()->SetLanguage();
    m_pTreeView->GetToolBar()->SetLanguage();
}

void CStartPage::OnDetect() {
    auto* toolBar = m_pTreeView->GetToolBar();
    toolBar->SetDetecting(true);
    // Detection is offered by CManagerLedSetting and not by the host interface; with another kind
    // of host the tool bar state just goes on and off and the refresh follows.
    if (auto* host = dynamic_cast<CManagerLedSetting*>(m_pHost)) host->DetectDevices(this);
    toolBar->SetDetecting(false);
    m_pHost->RefreshWindow(REFRESH_ALL, false, false, false);
}

void CStartPage::MoveWindow(QRect& rect) {
    setGeometry(rect);
}

void CStartPage::RefreshWindow(uint32_t mask, bool, bool) {
    // Rebuilding the tree drops its nodes, so it happens only when asked for; the project name and
    // the recent files are brought up to date on every call.
    if (mask & (REFRESH_TREE | REFRESH_MAIN_VIEW)) RefreshTree();
    if (g_pProjectData)
        m_pProjectName->setText(tr("当前工程：%1").arg(g_pProjectData->GetCurProjectName()));
    RefreshRecent();
}

void CStartPage::RefreshRecent() {
    QStringList paths, names;
    // Counting also removes the records whose file is gone, so it has to come before any record is
    // read by index.
    const int count = g_pConfigData ? g_pConfigData->GetProjectRecordCount() : 0;
    // Records are kept oldest first, hence the walk from the end: of three records, button 0 shows
    // record 2 and button 2 shows record 0.
    for (int i = count - 1; i >= 0 && paths.size() < kRecentShown; --i) {
        const QString path = g_pConfigData->GetProjectRecordPath(i);
        if (path.isEmpty()) continue;
        paths << path;
        names << g_pConfigData->GetProjectRecordFileName(i);
    }
    for (int i = 0; i < m_recentButtons.size(); ++i) {
        QPushButton* b = m_recentButtons[i];
        const bool used = i < paths.size();
        // A button without a record loses its old path too, so it cannot open a project that has
        // left the list.
        b->setProperty("path", used ? paths[i] : QString());
        b->setText(used ? names[i] : QString());
        b->setToolTip(used ? paths[i] : QString());
        b->setVisible(used);
    }
    m_pRecentTitle->setVisible(!paths.isEmpty());
}

void CStartPage::InterShowWindow(bool show) {
    setVisible(show);
}

// Groups first, each with its senders; then the senders of no group.
void CStartPage::RefreshTree() {
    CProcessorTreeWidget* tree = m_pTreeView->GetTreeWidget();
    // Comes before the project check, so that without project data the tree ends up empty and not
    // stale.
    tree->RemoveAllNode();
    if (!g_pProjectData) return;
    const bool demo = g_pProjectData->GetDemoModeEnable();
    tree->SetShowIP(g_pSenderLogic && g_pSenderLogic->IsShowIPInfo());
    SenderGroupArray groups;
    g_pProjectData->GetAllSenderGroup(groups);
    QList<CProcessorTreeWidgetItem*> groupItems;
    // groupItems stays parallel to groups: the node of groups[g] is groupItems[g], which the
    // senders below use to find their parent.
    for (int g = 0; g < groups.size(); ++g) {
        SNodeInfo info;
        info.nodeName = groups[g].groupName;
        info.nodeType = EnProcessorGroupNode;
        info.nodeIndex = g;
        groupItems.append(tree->InsertNode(info, nullptr));
    }
    CProcessorTreeWidgetItem* current = nullptr;
    const int count = g_pProjectData->GetSenderCount();
    for (int i = 0; i < count; ++i) {
        SNodeInfo info;
        info.nodeType = EnProcessorNode;
        info.nodeIndex = i;
        info.nodeName = g_pSenderLogic ? g_pSenderLogic->GetShowSenderName(i, true)
                                       : g_pProjectData->GetShowSenderName(i, true);
        // In demo mode each sender counts as online and the sender logic is not asked.
        info.bOnline = demo || (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(i));
        info.tipText = info.nodeName;
        CProcessorTreeWidgetItem* parent = nullptr;
        // A null group ID skips the search, and an ID matching no group finds nothing; either way
        // the parent stays null and the sender is inserted outside the groups.
        const QUuid group = g_pProjectData->GetGroupIDBySenderIndex(i);
        for (int g = 0; g < groups.size() && !group.isNull(); ++g)
            if (groups[g].groupID == group) parent = groupItems[g];
        CProcessorTreeWidgetItem* item = tree->InsertNode(info, parent);
        if (i == g_pProjectData->GetCurSenderIndex()) current = item;
    }
    tree->SetNodeCount(count, groups.size());
    for (int g = 0; g < groups.size(); ++g) groupItems[g]->setExpanded(groups[g].bExpand);
    tree->GetRootNode()->setExpanded(true);
    // The rebuild threw away the selection with the old nodes, so the project's current sender is
    // selected again.
    if (current) {
        tree->setCurrentItem(current);
        current->setSelected(true);
    }
}
