/*
 * Builds the menu bar, the title and the row of page buttons, and hands what the user picks there
 * to the host. InitControl creates the widgets without texts; SetLanguage then fills these in and
 * ends in RefreshWindow, which takes the title, the recent projects and the state of the buttons
 * from the project, the configuration and the host. That order is fixed, since the later steps
 * write through pointers that InitControl sets. SetLanguage and RefreshWindow can be repeated at
 * any time afterwards.
 */
#include "QMenuArea.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "ManagerLedSetting.h"
#include "ProjectData.h"
#include "ShellGlobal.h"
#include "StyleSheetDefine.h"

using namespace fenx;

namespace {
// The values index m_actions and the texts in SetLanguage, and those up to actExit also give the
// order of the project menu. A new entry needs its text at the same position and room in
// m_actions, whose 13 places are filled by 0 to actCapacity = 12.
enum EAction {
    actNew,
    actDemo,
    actOpen,
    actSave,
    actSaveAs,
    actLoadCard,
    actSaveCard,
    actClose,
    actExit,
    actSettings,
    actAbout,
    actPreview,
    actCapacity
};

// Page buttons, in page order.
const char* const kPageNames[enInterfaceCount] = {
    QT_TRANSLATE_NOOP("QMenuArea", "设备信息"), QT_TRANSLATE_NOOP("QMenuArea", "视频源"),
    QT_TRANSLATE_NOOP("QMenuArea", "主控控制"), QT_TRANSLATE_NOOP("QMenuArea", "布局设计"),
    QT_TRANSLATE_NOOP("QMenuArea", "逐点校正"), QT_TRANSLATE_NOOP("QMenuArea", "软件融合"),
    QT_TRANSLATE_NOOP("QMenuArea", "色彩调节"), QT_TRANSLATE_NOOP("QMenuArea", "监控"),
    QT_TRANSLATE_NOOP("QMenuArea", "开始"),
};
}  // namespace

// The host is asked about its pages during construction already, through SetLanguage and
// RefreshWindow, so it must be able to answer by then.
QMenuArea::QMenuArea(CManagerLedSetting* host, QWidget* parent) : QWidget(parent), m_pHost(host) {
    setObjectName("MenuArea");
    InitControl();
    SetLanguage();
}

void QMenuArea::InitControl() {
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#MenuArea{background:rgb(32,32,32);}");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 10, 0);
    m_pMenuBar = new QMenuBar(this);
    // Keeps the bar inside this layout on platforms that would otherwise move it to a global menu
    // bar.
    m_pMenuBar->setNativeMenuBar(false);
    m_pMenuBar->setStyleSheet(
        GetFontStyleSheet("QMenuBar{background:transparent;color:rgb(217,219,221);}"
                          "QMenuBar::item:selected{background:rgb(75,75,75);}",
                          "QMenuBar", 13));
    const QString menuStyle = GetFontStyleSheet(g_menuStyle, "QMenu", 12);
    m_pProjectMenu = m_pMenuBar->addMenu(QString());
    m_pProjectMenu->setStyleSheet(menuStyle);
    m_pHelpMenu = m_pMenuBar->addMenu(QString());
    m_pHelpMenu->setStyleSheet(menuStyle);
    m_pViewMenu = m_pMenuBar->addMenu(QString());
    m_pViewMenu->setStyleSheet(menuStyle);
    for (int i = 0; i <= actExit; ++i) {
        // The separators go in before entries 5, 7 and 8, which gives the groups 0 to 4, 5 and 6,
        // 7, and 8.
        if (i == actLoadCard || i == actClose || i == actExit) m_pProjectMenu->addSeparator();
        m_actions[i] = m_pProjectMenu->addAction(QString());
        // Added inside the loop so that the submenu lands directly below the open entry.
        if (i == actOpen) {
            m_pRecentMenu = m_pProjectMenu->addMenu(QString());
            m_pRecentMenu->setStyleSheet(menuStyle);
            connect(m_pRecentMenu, &QMenu::aboutToShow, this, &QMenuArea::RefreshRecentMenu);
        }
    }
    m_actions[actPreview] = m_pViewMenu->addAction(QString());
    connect(m_actions[actPreview], &QAction::triggered, this,
            [this] { m_pHost->ShowScreenPreview(); });
    m_actions[actCapacity] = m_pViewMenu->addAction(QString());
    connect(m_actions[actCapacity], &QAction::triggered, this,
            [this] { m_pHost->ShowPortCapacity(); });
    m_actions[actSettings] = m_pHelpMenu->addAction(QString());
    m_pHelpMenu->addSeparator();
    m_actions[actAbout] = m_pHelpMenu->addAction(QString());
    connect(m_actions[actSettings], &QAction::triggered, this, [this] { m_pHost->ShowSettings(); });
    m_actions[actNew]->setShortcut(QKeySequence::New);
    m_actions[actOpen]->setShortcut(QKeySequence::Open);
    m_actions[actSave]->setShortcut(QKeySequence::Save);
    connect(m_actions[actNew], &QAction::triggered, this, [this] { m_pHost->ProjectNew(); });
    connect(m_actions[actDemo], &QAction::triggered, this, [this] { m_pHost->DemoProjectNew(); });
    connect(m_actions[actOpen], &QAction::triggered, this,
            [this] { m_pHost->ProjectOpen(QString(), false, false, -1); });
    connect(m_actions[actSave], &QAction::triggered, this,
            [this] { m_pHost->ProjectSave(QString()); });
    connect(m_actions[actSaveAs], &QAction::triggered, this, [this] { m_pHost->ProjectSaveAs(); });
    connect(m_actions[actLoadCard], &QAction::triggered, this,
            [this] { m_pHost->ProjectLoadFromCard(-1); });
    connect(m_actions[actSaveCard], &QAction::triggered, this, [this] {
        bool declined = false;
        if (m_pHost->ProjectSaveToCard(&declined, window()))
            CCustomMessageBox::information(window(), tr("保存成功。"), CMB_Ok, CMB_Ok, 0x7FFFFFFF);
    });
    // Closing leaves an empty project of the same kind behind (in demo mode
    // on the same demo model, whose sender a detection adds again).
    connect(m_actions[actClose], &QAction::triggered, this, [this] { m_pHost->ProjectNew(); });
    // Goes through the main window's close event, which can still refuse, instead of quitting the
    // application directly.
    connect(m_actions[actExit], &QAction::triggered, this, [this] { window()->close(); });
    connect(m_actions[actAbout], &QAction::triggered, this, &QMenuArea::ShowAbout);
    top->addWidget(m_pMenuBar);
    top->addStretch();
    m_pTitle = new CCustomLabel(this);
    m_pTitle->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 13));
    m_pTitle->setMinimumWidth(480);
    m_pTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(m_pTitle);
    layout->addLayout(top);

    auto* pages = new QHBoxLayout;
    pages->setContentsMargins(6, 2, 6, 4);
    pages->setSpacing(4);
    const QString style = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 13);
    // The start page first, then the pages in their order.
    for (int n = 0; n < enInterfaceCount; ++n) {
        // With nine pages and the start page at 8, n = 0 gives page 8, n = 1 gives page 0 and n =
        // 8 gives page 7.
        const auto page = static_cast<EInterfaceDlg>((n + enProjectSelectDlg) % enInterfaceCount);
        auto* b = new QPushButton(this);
        b->setCheckable(true);
        b->setStyleSheet(style);
        b->setFixedHeight(32);
        b->setMinimumWidth(96);
        pages->addWidget(b);
        // Stored under the page number, not the place in the row, because GetPageButton and
        // RefreshWindow look buttons up by page.
        m_pPageButtons[page] = b;
        connect(b, &QPushButton::clicked, this, [this, page] {
            m_pHost->SwitchInterfaceType(page);
            // A checkable button flips its own check mark when clicked. The refresh sets the marks
            // from the page the host really shows, so a click on the current page, or a switch
            // that did not happen, leaves no wrong mark.
            RefreshWindow();
        });
    }
    pages->addStretch();
    layout->addLayout(pages);
}

// Looks up all fixed texts anew, so it serves the first fill as well as a later language switch.
void QMenuArea::SetLanguage() {
    // In the order of EAction. The macro just marks the texts for translation; tr below looks them
    // up on each call, which is why a static table can follow the language.
    static const char* const kActions[] = {
        QT_TR_NOOP("新建工程"),        QT_TR_NOOP("新建演示工程"),  QT_TR_NOOP("打开工程..."),
        QT_TR_NOOP("保存工程"),        QT_TR_NOOP("工程另存为..."), QT_TR_NOOP("从主控读取工程"),
        QT_TR_NOOP("保存工程到主控"),  QT_TR_NOOP("关闭工程"),      QT_TR_NOOP("退出"),
        QT_TR_NOOP("设置..."),         QT_TR_NOOP("关于"),          QT_TR_NOOP("屏幕输出预览"),
        QT_TR_NOOP("网口带载计算..."),
    };
    // Catches a missing or surplus text, but not two texts in the wrong order.
    static_assert(sizeof(kActions) / sizeof(kActions[0]) == actCapacity + 1, "one text per entry");
    m_pProjectMenu->setTitle(tr("工程"));
    m_pViewMenu->setTitle(tr("视图"));
    m_pHelpMenu->setTitle(tr("帮助"));
    m_pRecentMenu->setTitle(tr("最近的工程"));
    for (int i = 0; i <= actCapacity; ++i) m_actions[i]->setText(tr(kActions[i]));
    // The table lies outside the class, so the lookup names the context itself; it must be the one
    // the table's entries were marked with.
    for (int p = 0; p < enInterfaceCount; ++p)
        m_pPageButtons[p]->setText(QCoreApplication::translate("QMenuArea", kPageNames[p]));
    // The title is a translated text too and has to be put together again.
    RefreshWindow();
}

// Can be called whenever the project, the page or the configuration has changed; without a project
// the title is the bare program name.
void QMenuArea::RefreshWindow() {
    QString title = tr("Fenx");
    if (g_pProjectData) {
        const QString name = g_pProjectData->GetCurProjectName();
        title = g_pProjectData->GetDemoModeEnable() ? tr("Fenx - %1 (演示模式)").arg(name)
                                                    : tr("Fenx - %1").arg(name);
    }
    m_pTitle->setText(title);
    window()->setWindowTitle(title);
    // An empty submenu is disabled and so cannot be opened to refill itself through aboutToShow.
    // This call enables it again once there is a record.
    RefreshRecentMenu();
    for (int p = 0; p < enInterfaceCount; ++p) {
        const auto page = static_cast<EInterfaceDlg>(p);
        // Two separate conditions: a page switched off in the settings disappears, while one the
        // host cannot offer at the moment stays in view but greyed out.
        m_pPageButtons[p]->setHidden(!CManagerLedSetting::IsPageSwitchedOn(page));
        m_pPageButtons[p]->setEnabled(m_pHost->IsPageAvailable(page));
        // Setting the mark from code does not emit clicked, so this cannot start another page
        // switch.
        m_pPageButtons[p]->setChecked(m_pHost->GetCurrentPage() == page);
    }
}

void QMenuArea::RefreshRecentMenu() {
    // Also deletes the old entries, which belong to the menu, together with their connections.
    m_pRecentMenu->clear();
    const int count = g_pConfigData ? g_pConfigData->GetProjectRecordCount() : 0;
    // Runs from the last record to the first: with three records the order is 2, 1, 0. Records
    // without a path are left out, so the menu can hold fewer entries than the count.
    for (int i = count - 1; i >= 0; --i) {
        const QString path = g_pConfigData->GetProjectRecordPath(i);
        if (path.isEmpty()) continue;
        QAction* entry = m_pRecentMenu->addAction(g_pConfigData->GetProjectRecordFileName(i));
        entry->setToolTip(path);
        entry->setData(path);
        // The path is captured by value, so an entry opens the file it was made for even if the
        // records have been reordered since.
        connect(entry, &QAction::triggered, this,
                [this, path] { m_pHost->ProjectOpen(path, false, false, -1); });
    }
    m_pRecentMenu->setEnabled(!m_pRecentMenu->isEmpty());
}

void QMenuArea::MonitorRefreshWnd() {
    // The page is asked for on each call, as the user may have changed it between two rounds.
    const bool monitoring = m_pHost->GetCurrentPage() == enMonitorDlg;
    m_pHost->RefreshWindow(monitoring ? REFRESH_TITLE_BAR : REFRESH_ALL, false, false, false);
}

QWidget* QMenuArea::GetWnd() {
    return this;
}

void QMenuArea::ShowAbout() {
    CCustomMessageBox::informationLanguage(
        window(), tr("Fenx %1\nLED显示屏配置软件").arg(QCoreApplication::applicationVersion()),
        CMB_Ok, CMB_Ok, 0x7FFFFFFF);
}
