/*
 * Shows the list of IP addresses kept in the configuration data and edits it by hand, from a file
 * or from the senders found online. Buttons and menus trigger eight actions, which DoDealAction
 * routes by their position in m_actions. The configuration data holds the real list; the widget is
 * a copy that UpdateListWidget rebuilds after a change, with each item carrying its index in the
 * real list. The ways of adding entries check the room left under kMaxEntries first.
 */
#include "IPListSetDlg.h"

#include <QAction>
#include <QBoxLayout>
#include <QFile>
#include <QHostAddress>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "IPListFile.h"
#include "ISenderLogic.h"
#include "StatusboardGlobal.h"
#include "StyleSheetDefine.h"
#include "ToolButton.h"

using namespace statusboard;

namespace {
constexpr int kItemType = 1000;
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kNoAutoClose = 0x7FFFFFFF;

const char* kListStyle =
    "QListWidget{color:white; background-color:rgb(50,50,50);outline:none;icon-size:20px; "
    "border:0px;}QListWidget::item{background-color: transparent; height: 25px; "
    "outline:none;}QListWidget::item:hover{background-color: rgba(32, 64, 128, 128); "
    "border: 0px;}QListWidget::item:selected{background-color: rgb(32, 64, 128); border: "
    "0px; color: white;}";
const char* kScrollStyle =
    "QScrollBar:horizontal{height:8px;background:rgb(50,50,50);}"
    "QScrollBar:vertical{width:12px;background:rgb(50,50,50);}"
    "QScrollBar::handle{background:rgb(101,101,101);border-radius:4px;}"
    "QScrollBar::handle:hover{background:rgb(121, 121, 121);}"
    "QScrollBar::add-page,QScrollBar::sub-page{background:rgb(50, 50, 50);}"
    "QScrollBar::add-line:horizontal{border-image:url(:/ScrollBar/level/Bottom/Normal.svg);}"
    "QScrollBar::sub-line:horizontal{border-image:url(:/ScrollBar/level/Top/Normal.svg);}"
    "QScrollBar::add-line:vertical{border-image:url(:/ScrollBar/vertical/Bottom/Normal.svg);}"
    "QScrollBar::sub-line:vertical{border-image:url(:/ScrollBar/vertical/Top/Normal.svg);}";

QString Desktop() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString LimitText() {
    return QObject::tr("IP地址数量超过255，存在部分未被添加。");
}

// Gives 0 without configuration data, which also keeps the loop in UpdateListWidget from touching
// the null pointer. The local list is only there for the call to fill.
int EntryCount() {
    QStringList list;
    return g_pConfigData ? g_pConfigData->GetSpecifiedIPs(list).size() : 0;
}
}  // namespace

QString CIPListSetDlg::GetButtonStr(int index) {
    switch (index) {
        case btnAdd:
            return tr("添加新IP地址");
        case btnModify:
            return tr("修改选中IP地址");
        case btnDelete:
            return tr("删除IP地址");
        case btnImport:
            return tr("导入IP列表");
        case btnExport:
            return tr("导出IP列表");
        default:
            return QString();
    }
}

// These numbers are also the positions in m_actions and the cases of DoDealAction, so the three
// must be changed together.
QString CIPListSetDlg::GetActionStr(int index) {
    switch (index) {
        case 0:
            return tr("获取在线主控IP");
        case 1:
            return tr("添加1个IP...");
        case 2:
            return tr("批量添加IP...");
        case 3:
            return tr("删除指定IP地址");
        case 4:
            return tr("删除所有IP地址");
        case 5:
            return tr("修改选中IP地址");
        case 6:
            return tr("导入IP列表");
        case 7:
            return tr("导出IP列表");
        default:
            return QString();
    }
}

CIPListSetDlg::CIPListSetDlg(QWidget* parent) : CCustomDialog(parent) {
    if (g_pConfigData) g_pConfigData->UpdateErrorIPList();
    // The order must follow the btn constants: the same i picks the icon and the tooltip here, and
    // the constants index m_buttons further down.
    static const char* kFolders[] = {"TreeCtr/ToolBar/Add", "TreeCtr/ToolBar/Rename",
                                     "TreeCtr/Delete", "ToolBar/Import", "ToolBar/Export"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new CToolButton(this);
        b->SetIcon(QString(":/") + kFolders[i]);
        b->setToolTip(GetButtonStr(i));
        b->setFixedSize(28, 28);
        m_buttons.append(b);
    }
    for (int i = 0; i < 8; ++i) {
        auto* a = new QAction(this);
        // Actions 0 to 4 appear in menus and need a text. Actions 5 to 7 sit on icon buttons, so
        // their name goes into the tooltip.
        if (i <= 4)
            a->setText(GetActionStr(i));
        else
            a->setToolTip(GetActionStr(i));
        m_actions.append(a);
    }
    QIcon rename(":/TreeCtr/ToolBar/Rename/Normal.svg");
    rename.addFile(":/TreeCtr/ToolBar/Rename/Disable.svg", QSize(32, 32), QIcon::Disabled);
    m_actions[5]->setIcon(rename);
    m_actions[6]->setIcon(QIcon(":/ToolBar/Import/Normal.svg"));
    QIcon exportIcon(":/ToolBar/Export/Normal.svg");
    exportIcon.addFile(":/ToolBar/Export/Disable.svg", QSize(32, 32), QIcon::Disabled);
    m_actions[7]->setIcon(exportIcon);
    m_pLeftPicture = new CCustomLabel(this);
    m_pList = new QListWidget(this);

    setWindowTitle(tr("IP列表管理"));
    setFixedSize(380, 409);
    m_pLeftPicture->setFixedHeight(28);
    m_pLeftPicture->setStyleSheet(
        "QLabel{background:transparent; image:url(:/ToolBar/LeftImage/Normal.png); border:none; }");
    m_pList->setStyleSheet(GetFontStyleSheet(kListStyle, "QListWidget", 14));
    m_pList->horizontalScrollBar()->setStyleSheet(kScrollStyle);
    m_pList->verticalScrollBar()->setStyleSheet(kScrollStyle);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const QString menuStyle = GetFontStyleSheet(g_menuStyle, "QMenu", 12);
    auto* addMenu = new QMenu(this);
    addMenu->addAction(m_actions[0]);
    addMenu->addSeparator();
    addMenu->addAction(m_actions[1]);
    addMenu->addAction(m_actions[2]);
    addMenu->setStyleSheet(menuStyle);
    m_pDeleteMenu = new QMenu(this);
    m_pDeleteMenu->addAction(m_actions[3]);
    m_pDeleteMenu->addAction(m_actions[4]);
    m_pDeleteMenu->setStyleSheet(menuStyle);
    m_buttons[btnAdd]->setMenu(addMenu);
    // With InstantPopup a press opens the menu at once, so these two buttons need no click handler
    // of their own; the menu's actions do the work.
    m_buttons[btnAdd]->setPopupMode(QToolButton::InstantPopup);
    m_buttons[btnAdd]->setArrowType(Qt::NoArrow);
    m_buttons[btnDelete]->setMenu(m_pDeleteMenu);
    m_buttons[btnDelete]->setPopupMode(QToolButton::InstantPopup);
    // A click on the button now triggers its default action, and the button takes over that
    // action's icon and tooltip.
    m_buttons[btnModify]->setDefaultAction(m_actions[5]);
    m_buttons[btnImport]->setDefaultAction(m_actions[6]);
    m_buttons[btnExport]->setDefaultAction(m_actions[7]);
    // Nothing is selected at first. The selection handler below turns renaming on when exactly one
    // item is selected.
    m_actions[5]->setEnabled(false);
    m_buttons[btnModify]->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pLeftPicture);
    for (CToolButton* b : m_buttons) row->addWidget(b);
    row->addStretch();
    layout->addLayout(row);
    layout->addSpacing(5);
    layout->addWidget(m_pList);
    // The list keeps every change as it is made: the one button closes it.
    m_pClose = new QPushButton(tr("关闭"), this);
    m_pClose->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_pClose->setFixedSize(std::max(80, m_pClose->sizeHint().width()), 24);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_pClose);
    layout->addSpacing(5);
    layout->addLayout(bottom);
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::accept);

    // The index is captured by value, so each action keeps its own number after the loop has moved
    // on.
    for (int i = 0; i < m_actions.size(); ++i)
        connect(m_actions[i], &QAction::triggered, this, [this, i] { DoDealAction(i); });
    // Worked out each time the menu opens, so deleting the selection is offered only while
    // something is selected.
    connect(m_pDeleteMenu, &QMenu::aboutToShow, this,
            [this] { m_actions[3]->setEnabled(!m_pList->selectedItems().isEmpty()); });
    connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] {
        const bool one = m_pList->selectedItems().size() == 1;
        m_actions[5]->setEnabled(one);
        m_buttons[btnModify]->setEnabled(one);
    });
    connect(this, &CIPListSetDlg::Clear, this,
            [this](bool clear) { m_buttons[btnDelete]->setEnabled(!clear); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { RenameIPAddress(); });
    // Must follow the connections: this first call emits Clear, and with no receiver yet the
    // delete button would stay enabled over an empty list.
    UpdateListWidget();
}

void CIPListSetDlg::Inform(const QString& text) {
    CCustomMessageBox::information(this, text, CMB_Ok, CMB_Ok, kNoAutoClose);
}

// Rebuilds all items rather than patching them, because a deletion or a sort shifts the stored
// indexes. Once entry 2 is gone, the former entry 3 must carry index 2, or the next rename or
// delete would hit the wrong address.
void CIPListSetDlg::UpdateListWidget() {
    m_pList->clear();
    const int n = EntryCount();
    for (int i = 0; i < n; ++i) {
        auto* item =
            new QListWidgetItem(QIcon(":/IPList/IPicon/ip.png"),
                                g_pConfigData->GetSpecifiedIPWithName(i), nullptr, kItemType);
        item->setData(kIndexRole, i);
        m_pList->addItem(item);
    }
    const bool empty = m_pList->count() == 0;
    emit Clear(empty);
    m_buttons[btnExport]->setEnabled(!empty);
}

void CIPListSetDlg::DoDealAction(int index) {
    switch (index) {
        case 0:
            TakeOverOnlineSenders();
            break;
        case 1:
            AddIPAddress(1);
            break;
        case 2:
            AddIPAddress(-1);
            break;
        case 3:
            DeleteIPAddress(0);
            break;
        case 4:
            DeleteIPAddress(1);
            break;
        case 5:
            RenameIPAddress();
            break;
        case 6:
            DoImportIPList();
            break;
        case 7:
            DoExportIPList();
            break;
        default:
            break;
    }
}

// The sender logic gives addresses with the first octet in the lowest byte;
// the settings check and list them first octet highest.
void CIPListSetDlg::TakeOverOnlineSenders() {
    if (!g_pSenderLogic || !g_pConfigData) return;
    // Room for one more than the engine ever lists.
    unsigned found[kMaxEntries + 1] = {};
    // The cap keeps the loop within the list's limit whatever count the engine reports; a count of
    // zero or less ends the method below.
    const int n = std::min(g_pSenderLogic->GetAllSenderIPAddrs(found), kMaxEntries);
    // Passed only because the call fills an array; just the returned count is used.
    unsigned listed[kMaxEntries + 1] = {};
    const int have = g_pConfigData->GetSpecifiedIPDWORD(listed);
    if (n <= 0) return;
    if (have >= kMaxEntries) {
        Inform(LimitText());
        return;
    }
    int added = 0;
    for (int i = 0; i < n; ++i) {
        // Tested again for each address, since the list may fill up on the way. With room for two
        // and five acceptable addresses found, two are added, the third round brings the message,
        // and the two are still saved below.
        if (have + added >= kMaxEntries) {
            Inform(LimitText());
            break;
        }
        const unsigned ip = qbswap(found[i]);
        // A refused address is passed over without a message and takes up no room.
        if (g_pConfigData->IsIPHasError(ip, nullptr, false)) continue;
        g_pConfigData->AddSpecifiedIP(QHostAddress(ip).toString(), QString());
        ++added;
    }
    // Saved and redrawn once after the loop, and not at all when nothing was added.
    if (added > 0) {
        g_pConfigData->SpecifiedIPsSave();
        UpdateListWidget();
    }
}

// Mode is 1 for a single address and -1 for a batch. The edit dialog does the adding; a result of
// 1 means the list has to be redrawn.
void CIPListSetDlg::AddIPAddress(int mode) {
    const int n = EntryCount();
    if (n < kMaxEntries) {
        if (RunIPEdit(n + 1, mode, true, true, this) == 1) UpdateListWidget();
    } else {
        Inform(LimitText());
    }
}

void CIPListSetDlg::DeleteIPAddress(int all) {
    if (!g_pConfigData) return;
    if (all == 0) {
        const QList<QListWidgetItem*> chosen = m_pList->selectedItems();
        if (chosen.isEmpty()) return;
        QList<int> indexes;
        for (QListWidgetItem* item : chosen) indexes << item->data(kIndexRole).toInt();
        // Sorted so that the highest index goes first, because removing an entry moves the later
        // ones down. With 1 and 3 chosen, removing 1 first would turn the old entry 3 into 2, and
        // index 3 would then hit its neighbour. Repeated indexes are dropped for the same reason.
        std::sort(indexes.begin(), indexes.end());
        indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
        for (int i = indexes.size() - 1; i >= 0; --i) g_pConfigData->DeleteSpecifiedIP(indexes[i]);
    } else {
        g_pConfigData->DeleteAllSpecifiedIPs();
        m_pList->clear();
        emit Clear(true);
    }
    UpdateListWidget();
}

void CIPListSetDlg::RenameIPAddress() {
    const QList<QListWidgetItem*> chosen = m_pList->selectedItems();
    if (chosen.isEmpty()) return;
    const int index = chosen.first()->data(kIndexRole).toInt();
    if (index < 0) return;
    if (RunIPEdit(index, 1, false, true, this) == 1) {
        // A changed address may belong elsewhere in the order. Sorting comes before the redraw so
        // that the items get the indexes of the sorted list.
        if (g_pConfigData) g_pConfigData->SortIPList();
        UpdateListWidget();
    }
}

// Lines beyond the list's room are not read: the list never holds more
// than 255 entries.
void CIPListSetDlg::DoImportIPList() {
    if (!g_pConfigData) return;
    const QStringList files =
        RunOpenFiles(this, tr("导入IP列表"), Desktop(), "IP Address File(*.txt);;AllFile(*.*)");
    // An empty list means the user cancelled. A choice of several files is ignored as a whole
    // rather than read in part.
    if (files.isEmpty() || files.size() > 1) return;
    if (files.first().isEmpty()) {
        Inform(tr("导入失败。"));
        return;
    }
    QFile file(files.first());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    // With 250 entries and a limit of 255, five more can be taken. A full list gives 0, so Read
    // stops before the first line and the message says that nothing was added.
    const int room = std::max(0, kMaxEntries - EntryCount());
    // Read counts only the lines for which the callback returns true, so refused addresses use up
    // none of the room. Accepted ones enter the configuration at once but are saved together
    // afterwards.
    const int added = CIPListFile::Read(
        file,
        [](const QString& address, const QString& name) {
            if (g_pConfigData->IsIPHasError(CIPListFile::AddressValue(address), nullptr, false))
                return false;
            g_pConfigData->AddSpecifiedIP(address, name);
            return true;
        },
        room);
    file.close();
    if (added > 0) {
        g_pConfigData->SpecifiedIPsSave();
        UpdateListWidget();
        Inform(tr("导入成功。"));
    } else {
        Inform(tr("没有添加有效的IP地址。"));
    }
}

void CIPListSetDlg::DoExportIPList() {
    if (!g_pConfigData) return;
    const QString name = RunSaveFile(this, tr("导出IP列表"), Desktop() + "/ipList.txt",
                                     "IP Address File(*.txt);;*.txt");
    if (name.isEmpty()) return;
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    QStringList entries;
    const bool written = CIPListFile::Write(file, g_pConfigData->GetSpecifiedIPs(entries));
    // Closing writes out what is still buffered, so a late failure shows in file.error() only
    // after this. The message therefore needs both that and the result of Write.
    file.close();
    // A full disk fails the write; that is not a success.
    Inform(written && file.error() == QFileDevice::NoError ? tr("导出成功。") : tr("导出失败。"));
}
