/*
 * Runs a three-page wizard that creates or edits a .rcvbp file describing several receiving cards
 * in one cabinet. The value of m_nStep selects the page: 0 picks the single-card parameter file
 * and the grid, 1 collects the wiring order in m_order, 2 takes name, weight, power and voltages.
 * ButtonClicked moves between pages, and RefreshWindow shows the matching widgets. On the last
 * page the input is checked, MakeRcvBpFile writes the file, and an edited file and its library
 * entry are retired only after that succeeded. To edit an existing type, InitProduct has to run
 * after construction, because it fills the members that the pages read and refreshes widgets the
 * constructor made.
 */
#include "MultiRcvCabinetSetDlg.h"

#include "SafeTemporaryFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomSwitchButton.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "LockedSaveFile.h"
#include "Product.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "TileSet.h"

using namespace layout;

namespace {

// One selectable grid of cards. The text gives columns first, in the same "%1 x %2" form
// RefreshWindow builds for an edited type, so "1 x 2" is one column with two rows.
struct SArrangement {
    const char* text;
    uint8_t columns, rows;
};
// The array index doubles as the menu index: InitControlConnect passes it to ComboBoxSelect, which
// looks the entry up here. Adding an entry means changing the array size, the loop bound of 7
// there and the upper limit of 6 in ComboBoxSelect.
const SArrangement kArrangements[7] = {{"2 x 1", 2, 1}, {"1 x 2", 1, 2}, {"2 x 2", 2, 2},
                                       {"3 x 1", 3, 1}, {"1 x 3", 1, 3}, {"4 x 1", 4, 1},
                                       {"1 x 4", 1, 4}};

constexpr int kNoAutoClose = 2147483647;

void Notice(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, kNoAutoClose);
}

// True for an explicit Yes only; every other result of the message box counts as refusal, so the
// library is left untouched.
bool AskLibrary(QWidget* parent, const QString& text) {
    return CCustomMessageBox::information(parent, text, CMB_YesNo, CMB_Ok, kNoAutoClose) == CMB_Yes;
}

// Gives nullptr while there is no runtime data, so each caller tests the result before using the
// library.
CProductDirectorySet* Library() {
    return g_pRuntimeData ? g_pRuntimeData->GetProductDirectorySet() : nullptr;
}

// Text that is not a number yields 0. The validator on these fields accepts digits and dots in any
// order, so "1.2.3" can be typed and is read as 0, while "12.50" gives 12.5.
float FieldValue(const QLineEdit* edit) {
    bool ok = false;
    const float v = edit->text().toFloat(&ok);
    return ok ? v : 0.0f;
}

}  // namespace

// The order of the calls matters: styling, connections and layouts all dereference widgets that
// InitControl creates, and RefreshWindow then shows the first page. m_strEditedPath is still empty
// here unless the class initialises it otherwise, so the dialog starts out in creation mode.
CMultiRcvCabinetSetDlg::CMultiRcvCabinetSetDlg(QWidget* parent, const QString& targetFolder)
    : CCustomDialog(parent, false), m_strTargetFolder(targetFolder) {
    setWindowTitle(tr("一箱多卡型号编辑向导1/3"));
    setFixedSize(450, 220);
    InitControl();
    InitStyle();
    InitControlConnect();
    SetControlRect();
    RefreshWindow();
}

// Creates the widgets of all three pages at once. Going back and forth only hides and shows them,
// which is why typed values survive a change of page.
void CMultiRcvCabinetSetDlg::InitControl() {
    m_pInfoBox = new CCustomGroupBox(tr("接收卡信息"), this);
    m_pModelLabel = new CCustomLabel(tr("屏幕参数"), m_pInfoBox->GetMainView());
    m_pModelBtn = new CCustomComboBox(m_pInfoBox->GetMainView());
    m_pModelBtn->setText(tr("请选择型号"));
    m_pCountLabel = new CCustomLabel(tr("接收卡数量"), m_pInfoBox->GetMainView());
    m_pArrangeBtn = new CCustomComboBox(m_pInfoBox->GetMainView());
    m_pArrangeBtn->setText("2 x 1");

    m_pRoutingPanel = new QWidget(this);
    m_pTopologyLabel = new CCustomLabel(tr("布线拓扑"), m_pRoutingPanel);
    m_pFixedLabel = new CCustomLabel(tr("固定方向"), m_pRoutingPanel);
    m_pFixedSwitch = new CCustomSwitchButton(m_pRoutingPanel);
    m_pClearBtn = new QToolButton(m_pRoutingPanel);
    SetToolTipText(m_pClearBtn, 4, 0);
    m_pClearBtn->setIcon(QIcon(":/Layout/TileTypeManage/00_Clear/Disable.svg"));
    for (int i = 0; i < kTopologyButtons; ++i) {
        m_pTopologyBtn[i] = new QToolButton(m_pRoutingPanel);
        // The first four buttons use the "_Fix" icons and the others restart the numbering at 1: i
        // = 3 gives "04_Fix", i = 4 gives "01".
        const QString icon = i < 4
                                 ? QString(":/Layout/TileTypeManage/0%1_Fix/Normal.svg").arg(i + 1)
                                 : QString(":/Layout/TileTypeManage/0%1/Normal.svg").arg(i - 3);
        m_pTopologyBtn[i]->setIcon(QIcon(icon));
        if (i < 4) SetToolTipText(m_pTopologyBtn[i], 5, i);
    }
    m_pDrawArea = new CCustomLabel(m_pRoutingPanel, Qt::Widget);

    m_pBasicBox = new CCustomGroupBox(tr("箱体基本信息"), this);
    QWidget* basic = m_pBasicBox->GetMainView();
    const QString basicTexts[4] = {tr("型号命名"), tr("重量(Kg)"), tr("功耗(W)"),
                                   tr("工作电压(V)")};
    for (int i = 0; i < 4; ++i) m_pBasicLabels[i] = new CCustomLabel(basicTexts[i], basic);
    m_pTildeLabel = new CCustomLabel("~", basic);
    m_pNameEdit = new QLineEdit(basic);
    m_pNameEdit->setMaxLength(96);
    // The name becomes a file name, so path separators, wildcards, spaces and various punctuation
    // marks are refused while typing. The pattern ends in "*" and therefore accepts an empty
    // field; ButtonClicked tests for that separately.
    m_pNameEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString::fromUtf8("[^，?#@$%!！&*:：()|<>\\\\。；;.、？《》‘/\" ]*")),
        m_pNameEdit));
    m_pWeightEdit = new QLineEdit(basic);
    m_pPowerEdit = new QLineEdit(basic);
    m_pLowEdit = new QLineEdit(basic);
    m_pHighEdit = new QLineEdit(basic);
    for (QLineEdit* e : {m_pWeightEdit, m_pPowerEdit, m_pLowEdit, m_pHighEdit}) {
        e->setText("0.00");
        e->setMaxLength(10);
        // No minus sign and no exponent can be entered, so the values read from these fields are
        // never negative.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]+$"), e));
    }

    m_pPrevBtn = new QPushButton(tr("上一步"), this);
    m_pNextBtn = new QPushButton(tr("下一步"), this);
    m_pCancelBtn = new QPushButton(tr("取消"), this);
}

void CMultiRcvCabinetSetDlg::InitStyle() {
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (CCustomLabel* l :
         {m_pModelLabel, m_pCountLabel, m_pTopologyLabel, m_pFixedLabel, m_pBasicLabels[0],
          m_pBasicLabels[1], m_pBasicLabels[2], m_pBasicLabels[3], m_pTildeLabel}) {
        l->setStyleSheet(label);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Overrides the left alignment that the loop above has just given this label, so it has to
    // come after it.
    m_pTildeLabel->setAlignment(Qt::AlignCenter);
    m_pDrawArea->setAlignment(Qt::AlignCenter);
    const QString left = GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12);
    const QString centred = GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12);
    for (QLineEdit* e : {m_pNameEdit, m_pWeightEdit, m_pPowerEdit}) {
        e->setStyleSheet(left);
        e->setFixedSize(250, 24);
    }
    for (QLineEdit* e : {m_pLowEdit, m_pHighEdit}) {
        e->setStyleSheet(centred);
        e->setFixedSize(110, 24);
    }
    m_pTildeLabel->setFixedSize(30, 24);
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    // The two selection boxes derive from QPushButton and are styled as such; the casts bring both
    // pointers to one type so that a single initializer list can hold them.
    for (QPushButton* b :
         {static_cast<QPushButton*>(m_pModelBtn), static_cast<QPushButton*>(m_pArrangeBtn)}) {
        b->setStyleSheet(button);
        b->setFixedSize(250, 24);
    }
    for (QPushButton* b : {m_pPrevBtn, m_pNextBtn, m_pCancelBtn}) {
        b->setStyleSheet(button);
        b->setFixedSize(75, 24);
    }
    m_pPrevBtn->setEnabled(false);
    QList<QToolButton*> tools{m_pClearBtn};
    for (QToolButton* t : m_pTopologyBtn) tools << t;
    for (QToolButton* t : tools) {
        t->setFixedSize(30, 30);
        t->setIconSize(QSize(30, 30));
        t->setStyleSheet(g_iconToolStyle);
        // A child hidden explicitly stays hidden when its parent panel is shown. These buttons
        // therefore appear only once show() is called on them individually.
        t->hide();
    }
    m_pDrawArea->setFixedSize(420, m_drawRect.height());
}

// Builds both menus and routes the input to three handlers: ComboBoxSelect for the menus,
// LayoutSelect for the wiring controls and ButtonClicked for the navigation. The model menu is
// filled once, here, so a type added later through Browse shows up on the button but not as a new
// menu entry.
void CMultiRcvCabinetSetDlg::InitControlConnect() {
    const QString menuStyle = GetFontStyleSheet(g_menuStyle, "QMenu", 12);
    m_pModelMenu = new QMenu(m_pModelBtn);
    m_pModelMenu->setStyleSheet(menuStyle);
    m_pModelMenu->setMinimumWidth(250);
    QAction* browse = m_pModelMenu->addAction(tr("浏览..."));
    connect(browse, &QAction::triggered, this, [this] { ComboBoxSelect(0, 0); });
    CProductDirectorySet* library = Library();
    if (library && library->GetProductDirectory()->GetProductCount() >= 1) {
        m_pModelMenu->addSeparator();
        // Only single-card types are offered (showMulti is false), since the cabinet is composed
        // from one of them.
        TravelLoad(*library->GetProductDirectory(), *m_pModelMenu, this, false, true);
    }
    m_pModelBtn->setMenu(m_pModelMenu);

    m_pArrangeMenu = new QMenu(m_pArrangeBtn);
    m_pArrangeMenu->setStyleSheet(menuStyle);
    m_pArrangeMenu->setFixedWidth(265);
    for (int i = 0; i < 7; ++i) {
        QAction* a = m_pArrangeMenu->addAction(kArrangements[i].text);
        connect(a, &QAction::triggered, this, [this, i] { ComboBoxSelect(2, i); });
    }
    m_pArrangeBtn->setMenu(m_pArrangeMenu);

    for (int i = 0; i < kTopologyButtons; ++i) {
        // The first argument tells the two button groups apart, 5 for the first four and 6 for the
        // rest. The second is the index in the whole array, not in the group: button 4 sends (6,
        // 4).
        connect(m_pTopologyBtn[i], &QToolButton::clicked, this,
                [this, i] { LayoutSelect(i < 4 ? 5 : 6, i); });
    }
    connect(m_pClearBtn, &QToolButton::clicked, this, [this] { LayoutSelect(4, 0); });
    connect(m_pFixedSwitch, &CCustomSwitchButton::checked, this, [this] { LayoutSelect(3, 0); });
    connect(m_pPrevBtn, &QPushButton::clicked, this, [this] { ButtonClicked(7); });
    connect(m_pNextBtn, &QPushButton::clicked, this, [this] { ButtonClicked(8); });
    // Cancel closes with result 0 directly and leaves the files alone; only a completed generation
    // ends in done(1).
    connect(m_pCancelBtn, &QPushButton::clicked, this, [this] { done(0); });
}

// Puts the sections of all pages into one column. Hidden widgets take no room in a Qt layout, so
// each page looks as if it had the window to itself.
void CMultiRcvCabinetSetDlg::SetControlRect() {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(15, 15, 15, 15);
    main->setSpacing(0);

    auto* info = new QGridLayout(m_pInfoBox->GetMainView());
    info->addWidget(m_pModelLabel, 0, 0, Qt::AlignLeft);
    info->addWidget(m_pModelBtn, 0, 1, Qt::AlignRight);
    info->addWidget(m_pCountLabel, 1, 0, Qt::AlignLeft);
    info->addWidget(m_pArrangeBtn, 1, 1, Qt::AlignRight);

    auto* routing = new QVBoxLayout(m_pRoutingPanel);
    routing->setContentsMargins(0, 0, 0, 0);
    routing->setSpacing(5);
    auto* first = new QHBoxLayout;
    first->setSpacing(10);
    first->addWidget(m_pTopologyLabel);
    first->addStretch();
    first->addWidget(m_pFixedLabel);
    first->addWidget(m_pFixedSwitch);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(m_pClearBtn);
    for (QToolButton* t : m_pTopologyBtn) buttons->addWidget(t);
    buttons->addStretch();
    routing->addLayout(first);
    routing->addLayout(buttons);
    routing->addWidget(m_pDrawArea);

    auto* basic = new QGridLayout(m_pBasicBox->GetMainView());
    QLineEdit* rows[3] = {m_pNameEdit, m_pWeightEdit, m_pPowerEdit};
    for (int i = 0; i < 3; ++i) {
        basic->addWidget(m_pBasicLabels[i], i, 0, Qt::AlignLeft);
        basic->addWidget(rows[i], i, 1, Qt::AlignRight);
    }
    auto* voltage = new QHBoxLayout;
    voltage->setSpacing(0);
    voltage->addStretch();
    voltage->addWidget(m_pLowEdit);
    voltage->addWidget(m_pTildeLabel);
    voltage->addWidget(m_pHighEdit);
    basic->addWidget(m_pBasicLabels[3], 3, 0, Qt::AlignLeft);
    basic->addLayout(voltage, 3, 1, Qt::AlignRight);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(18);
    buttonRow->setContentsMargins(0, 10, 0, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_pPrevBtn);
    buttonRow->addWidget(m_pNextBtn);
    buttonRow->addWidget(m_pCancelBtn);

    main->addWidget(m_pInfoBox);
    main->addWidget(m_pRoutingPanel);
    main->addWidget(m_pBasicBox);
    main->addLayout(buttonRow);
}

// Shows the page for m_nStep and adapts size, title and buttons. The routing page is handled by
// ShowRoutingPage alone, so nothing below the early return applies to it.
void CMultiRcvCabinetSetDlg::RefreshWindow() {
    if (m_nStep == 1) {
        ShowRoutingPage();
        return;
    }
    m_pRoutingPanel->hide();
    m_pNextBtn->setText(m_nStep == 2 ? tr("确认") : tr("下一步"));
    if (m_nStep == 0) {
        setFixedSize(450, 180);
        m_pInfoBox->show();
        m_pBasicBox->hide();
        m_pPrevBtn->setEnabled(false);
        m_pPrevBtn->setText(tr("上一步"));
        setWindowTitle(tr("一箱多卡型号编辑向导1/3"));
        // The recorded values are put into the widgets only on the first visit while editing, so
        // that stepping back does not overwrite later input. The constructor's call does not use
        // up the flag, because the edited path must be set first.
        if (!m_strEditedPath.isEmpty() && m_bFirstShown[0]) {
            m_bFirstShown[0] = false;
            m_pModelBtn->setText(
                ElideText(m_strRecordedRcvFile, m_pModelBtn->width() - 20, this, Qt::ElideMiddle));
            // While editing, the single-card type is fixed to the recorded one; only the
            // arrangement can still be changed on this page.
            m_pModelBtn->setEnabled(false);
            m_pArrangeBtn->setText(QString("%1 x %2").arg(m_nColumns).arg(m_nRows));
        }
        return;
    }
    setFixedSize(450, 290);
    m_pInfoBox->hide();
    m_pBasicBox->show();
    m_pPrevBtn->setEnabled(true);
    setWindowTitle(tr("一箱多卡型号编辑向导3/3"));
    // Same rule as on the first page: the fields are filled from the record once, and coming back
    // from the routing page keeps what the user typed. Values are shown with two decimals, so a
    // recorded 12.345 is read back from the field in that shortened form.
    if (!m_strEditedPath.isEmpty() && m_bFirstShown[2]) {
        m_bFirstShown[2] = false;
        m_pNameEdit->setText(QFileInfo(m_strEditedPath).completeBaseName());
        m_pWeightEdit->setText(QString::number(double(m_fWeight), 'f', 2));
        m_pPowerEdit->setText(QString::number(double(m_fPower), 'f', 2));
        m_pLowEdit->setText(QString::number(double(m_fLowVoltage), 'f', 2));
        m_pHighEdit->setText(QString::number(double(m_fHighVoltage), 'f', 2));
    }
}

// Switches the dialog to editing the given file; an empty path leaves it in creation mode. The
// record is read into the members before RefreshWindow runs, because that call consumes the
// first-visit flag and copies them into the widgets.
void CMultiRcvCabinetSetDlg::InitProduct(const QString& path) {
    if (path.isEmpty()) return;
    m_strEditedPath = path;
    SHwRcvInCabinetInfo record;
    if (g_pReceiverLogic) g_pReceiverLogic->GetRcvsInCabinetBpFile(path, record);
    m_strRecordedRcvFile = record.name;
    m_bFixed = record.fixedDirection != 0;
    m_nColumns = record.columns;
    m_nRows = record.rows;
    // Cleared first so that a record with fewer than ten positions leaves zeros rather than old
    // values behind. At most ten are copied, whatever the file contains.
    std::fill(std::begin(m_savedOrder), std::end(m_savedOrder), uint8_t(0));
    std::copy_n(record.positions.begin(), std::min<size_t>(record.positions.size(), 10),
                m_savedOrder);
    m_fWeight = record.weight;
    m_fPower = record.power;
    m_fLowVoltage = record.voltageMin;
    m_fHighVoltage = record.voltageMax;
    m_strTypeName = QFileInfo(path).fileName();
    CProductDirectorySet* library = Library();
    // The single-card type is found by the MD5 in the record, not by its name, so a renamed
    // library file still matches. It is null when no such type is in the library; the wizard can
    // then be paged through, but MakeRcvBpFile refuses to generate.
    m_pChosen = library ? library->FindProductFromGuid(record.md5) : nullptr;
    m_strRecordedRcvFileCheck = m_strRecordedRcvFile;
    // The saved size keeps the grid as it was in the file, since m_nColumns and m_nRows change as
    // soon as another arrangement is chosen.
    m_nSavedColumns = m_nColumns;
    m_nSavedRows = m_nRows;
    CalcDrawRect(m_nColumns, m_nRows);
    m_pDrawArea->setFixedSize(420, m_drawRect.height());
    RefreshWindow();
}

// Decides whether TravelLoad gives a subfolder a submenu, so that folders counting no products
// leave no empty entries.
bool CMultiRcvCabinetSetDlg::IsExistProduct(CProductDirectory& folder) {
    return folder.GetProductCount() > 0;
}

// Fills the menu with the folder's products, then calls itself for each subfolder with a submenu
// of its own. The two flags choose which kinds of product are listed.
void CMultiRcvCabinetSetDlg::TravelLoad(CProductDirectory& folder, QMenu& menu, QWidget* parent,
                                        bool showMulti, bool showSingle) {
    const QString menuStyle = GetFontStyleSheet(g_menuStyle, "QMenu", 12);
    for (CProduct* p : *folder.GetProductSet()->GetproductArray()) {
        // Whether a product is a multi-card type is determined on first need and remembered in the
        // product, so the file is not examined again on later passes.
        if (!p->IsMultiSet() && g_pReceiverLogic)
            p->SetMulti(g_pReceiverLogic->IsRcvsInCabinet(p->GetParamPath()));
        if (!QFileInfo::exists(p->GetParamPath())) continue;
        const bool multi = p->IsMulti();
        // Multi-card types need showMulti and, in addition, rotation must not be enabled; a
        // missing configuration counts as not enabled. Single-card types depend on showSingle
        // alone.
        if (multi ? !(showMulti && !(g_pConfigData && g_pConfigData->IsEnableRotate()))
                  : !showSingle)
            continue;
        const QString icon = multi ? ":/Layout/TileTypeManage/Multi/Multi.svg"
                                   : ":/Layout/TileTypeManage/Single/Single.svg";
        QAction* a = menu.addAction(QIcon(icon), p->GetName());
        a->setShortcut(QKeySequence());
        const uint32_t id = p->GetMenuID();
        a->setData(id);
        // The action captures the menu ID rather than the product pointer. Browse can delete a
        // product while this menu remains, and a stored pointer would then dangle, whereas an ID
        // is simply looked up again on each click.
        connect(a, &QAction::triggered, this, [this, id] { ComboBoxSelect(1, int(id)); });
    }
    for (CProductDirectory* sub : *folder.GetSubDirectory()) {
        if (!IsExistProduct(*sub)) continue;
        auto* subMenu = new QMenu(sub->GetFileDirName(), parent);
        subMenu->setStyleSheet(menuStyle);
        QFont font(GetFontFamily());
        font.setPixelSize(12);
        font.setWeight(QFont::Normal);
        const int w = QFontMetrics(font).horizontalAdvance(sub->GetFileDirName());
        // Names of 141 pixels or more widen the menu to their width plus 60, narrower ones use
        // 160: a name 150 wide gives 210, one 140 wide gives 160.
        menu.setMinimumWidth(w >= 141 ? w + 60 : 160);
        menu.addMenu(subMenu);
        TravelLoad(*sub, *subMenu, parent, showMulti, showSingle);
    }
}

// Without a chosen type the button text stays as it is, so callers can use this after a cancelled
// or failed choice too.
void CMultiRcvCabinetSetDlg::ShowChosen() {
    if (!m_pChosen) return;
    m_pModelBtn->setText(
        ElideText(m_pChosen->GetName(), m_pModelBtn->width() - 20, this, Qt::ElideMiddle));
}

// The id tells the source of the choice: 0 opens the file dialog, 1 takes a library type by menu
// ID, 2 takes an arrangement by its index in kArrangements.
void CMultiRcvCabinetSetDlg::ComboBoxSelect(int id, int type) {
    if (id == 0) {
        Browse();
    } else if (id == 1) {
        if (type == 0) return;
        // An id the library no longer has (its type was replaced) is ignored.
        CProductDirectorySet* library = Library();
        CProduct* p = library ? library->FindeProductFromMenuID(uint32_t(type)) : nullptr;
        if (!p) return;
        m_pChosen = p;
        ShowChosen();
    } else if (id == 2) {
        if (type < 0 || type > 6) return;
        const SArrangement& a = kArrangements[type];
        m_pArrangeBtn->setText(a.text);
        CalcDrawRect(a.columns, a.rows);
        // Picking the current arrangement again must not discard a finished wiring order, hence
        // the return before the order is cleared.
        if (a.columns == m_nColumns && a.rows == m_nRows) return;
        m_nColumns = a.columns;
        m_nRows = a.rows;
        // An order belongs to one grid. Going from 2 x 2 to 4 x 1 keeps the count at 4, so the
        // size check in ButtonClicked would accept the old order for the new shape if it were not
        // cleared here.
        m_order.clear();
        m_pDrawArea->setFixedSize(420, m_drawRect.height());
    }
}

bool CMultiRcvCabinetSetDlg::CopyInto(const QString& source, const QString& target) const {
    // Written whole or not at all: a failed copy leaves the target as it was.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    CLockedSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return false;
    char buffer[65536];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        // A negative count is a read error and zero is the end of the file. They must stay apart,
        // or a broken read would be committed as a complete but shortened copy.
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n == 0) break;
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

// Looks for the MD5 among the product types of every sender's tile set in the open project.
// Without a project nothing counts as used.
bool CMultiRcvCabinetSetDlg::IsTypeInUse(const SMD5& md5) const {
    if (!g_pProjectData) return false;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* sender = g_pProjectData->GetSender(i);
        if (!sender) continue;
        CTileSet tiles;
        sender->GetTileSet(tiles);
        QList<SMD5> types;
        tiles.GetProductTypeArray(&types);
        if (types.contains(md5)) return true;
    }
    return false;
}

// Takes a parameter file from disk as the single-card type, importing it into the library if
// needed. The checks run in a fixed order: same content first, then same file name among the
// library's products, and last a file of that name lying in the root folder.
void CMultiRcvCabinetSetDlg::Browse() {
    CProductDirectorySet* library = Library();
    if (!library) return;
    const QString root = CProductDirectorySet::GetRootDir();
    QDir().mkpath(root);
    const QString path = RunOpenFile(this, tr("浏览..."), QString(), "Parameter(*.rcvp *.rcvbp)");
    if (path.isEmpty()) return;
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    // Tested again after the dialog, so a file with another suffix is dropped even if the dialog's
    // filter let it through.
    if (!CProductDirectorySet::IsProductFileSuffix(info.suffix())) return;
    const SMD5 md5 = CConstantData::GetMD5FromFile(path);
    if (md5.IsEmpty()) return;  // unreadable
    if (g_pReceiverLogic && g_pReceiverLogic->IsRcvsInCabinet(path)) {
        Notice(this, tr("非单箱体参数文件。"));
        return;
    }
    // Registers a single-card file in the library's root directory under a fresh menu ID and the
    // MD5 computed above. The file must already hold those bytes when this is called, so it
    // follows the copy.
    auto addToRoot = [&](const QString& paramPath) {
        auto* p = new CProduct;
        p->SetMd5(md5);
        p->SetMulti(false);
        p->SetMenuID(library->SnatchMenuID());
        p->SetParamPath(paramPath);
        library->GetProductDirectory()->AddProduct(p);
        return p;
    };
    if (CProduct* same = library->FindProductFromGuid(md5)) {
        // The library's file already holds these bytes: it is used where it
        // is, never moved or removed.
        if (AskLibrary(this, tr("相同的参数文件已存在，是否使用该参数文件？"))) m_pChosen = same;
        ShowChosen();
        return;
    }
    CProduct* named = library->FindProductFromFileName(info.completeBaseName());
    // Only a library file of exactly the chosen file name can be replaced.
    if (named && QFileInfo(named->GetParamPath()).fileName() == fileName) {
        if (!AskLibrary(this, tr("相同的文件名已经存在，是否使用新的文件替换旧的文件？"))) {
            ShowChosen();
            return;
        }
        if (IsTypeInUse(named->GetMd5())) {
            Notice(this, tr("此产品类型正在被使用，不能替换。"));
            ShowChosen();
            return;
        }
        // Copied out of the product, because the path is still needed after the product has been
        // deleted.
        const QString target = named->GetParamPath();
        // The copy comes before any change to the library, so a failure keeps both the old file
        // and its entry.
        if (CopyInto(path, target)) {
            // Cleared before the deletion so that m_pChosen never points to a removed product.
            if (m_pChosen == named) m_pChosen = nullptr;
            library->GetProductDirectory()->DeleteProduct(named);
            m_pChosen = addToRoot(target);
        }
        ShowChosen();
        return;
    }
    const QString target = root + fileName;
    if (QFileInfo::exists(target)) {
        // A file of that name that is not these bytes is never taken for them.
        if (CConstantData::GetMD5FromFile(target) == md5) m_pChosen = addToRoot(target);
    } else if (QFile::copy(path, target)) {
        m_pChosen = addToRoot(target);
    }
    ShowChosen();
}

// Tells whether another multi-card type in the library's root directory already has the same card
// file, grid, direction, data and wiring order. It compares members, so ButtonClicked has to store
// the field values first. Without a chosen type there is nothing to compare and the answer is
// false.
bool CMultiRcvCabinetSetDlg::CheckRepeatType() {
    CProductDirectorySet* library = Library();
    if (!library || !m_pChosen || !g_pReceiverLogic) return false;
    const int n = m_nColumns * m_nRows;
    const QString chosenFile = QFileInfo(m_pChosen->GetParamPath()).fileName();
    for (CProduct* p : *library->GetProductDirectory()->GetProductSet()->GetproductArray()) {
        // The type being edited would match itself whenever nothing was changed, so it is left
        // out.
        if (p->GetParamPath() == m_strEditedPath && !m_strEditedPath.isEmpty()) continue;
        if (!p->IsMultiSet()) p->SetMulti(g_pReceiverLogic->IsRcvsInCabinet(p->GetParamPath()));
        if (!p->IsMulti()) continue;
        SHwRcvInCabinetInfo r;
        g_pReceiverLogic->GetRcvsInCabinetBpFile(p->GetParamPath(), r);
        if (r.name != chosenFile || r.md5 != m_pChosen->GetMd5()) continue;
        if (r.columns != m_nColumns || r.rows != m_nRows || (r.fixedDirection != 0) != m_bFixed)
            continue;
        // The decimal values are compared with a small tolerance instead of for equality: 12.50
        // and 12.51 count as different, a deviation below 0.000001 does not.
        if (std::fabs(r.weight - m_fWeight) >= 1e-6f || std::fabs(r.power - m_fPower) >= 1e-6f ||
            std::fabs(r.voltageMin - m_fLowVoltage) >= 1e-6f ||
            std::fabs(r.voltageMax - m_fHighVoltage) >= 1e-6f)
            continue;
        // Only the first n positions count, n being columns times rows; for 2 x 1 that is two. A
        // shorter record cannot match, and this check also keeps the loop below within both lists.
        if (int(r.positions.size()) < n || m_order.size() != n) continue;
        bool same = true;
        for (int k = 0; k < n && same; ++k) same = r.positions[k] == m_order[k];
        if (same) return true;
    }
    return false;
}

// Writes the type from the current members and returns its path, or an empty string after a
// failure. It expects m_strTypeName and the numeric members to be set by ButtonClicked beforehand.
QString CMultiRcvCabinetSetDlg::MakeRcvBpFile() {
    if (!m_pChosen) {
        // Editing a type whose single-receiver type left the library.
        if (!m_strEditedPath.isEmpty()) Notice(this, tr("未找到单箱体参数文件，无法生成。"));
        return QString();
    }
    // The folder is the given target, else that of the edited file, else the library root. Editing
    // "/lib/A.rcvbp" under the name "B" without a target gives "/lib/B.rcvbp". The name is
    // appended directly, so a target folder must end in a separator; absolutePath() has none,
    // hence the added "/".
    QString folder = m_strTargetFolder;
    if (folder.isEmpty() && !m_strEditedPath.isEmpty())
        folder = QFileInfo(m_strEditedPath).absolutePath() + "/";
    if (folder.isEmpty()) folder = CProductDirectorySet::GetRootDir();
    const QString path = folder + m_strTypeName + ".rcvbp";
    // Compared as QFileInfo and not as text, so two spellings of the same file are recognised.
    // Only the edited file itself may be overwritten; any other existing file stops the
    // generation.
    const bool replacesEdited =
        !m_strEditedPath.isEmpty() && QFileInfo(path) == QFileInfo(m_strEditedPath);
    if (QFileInfo::exists(path) && !replacesEdited) {
        Notice(this, tr("与现有文件重名，无法生成。"));
        return QString();
    }
    // The new file is made under a temporary of its own beside it (what a
    // killed generation left there goes first) and takes its place, the
    // edited file's included, in one rename once it is complete.
    CSafeTemporaryFile temp(path);
    if (!temp.IsValid()) {
        Notice(this, tr("与现有文件重名，无法生成。"));
        return QString();
    }
    // The new file starts as a copy of the single-card file, and the cabinet record is then
    // applied to that copy. The library's single-card file is only read.
    if (!CopyInto(m_pChosen->GetParamPath(), temp.Path())) {
        Notice(this, tr("一箱多卡文件生成失败。"));
        return QString();
    }
    SHwRcvInCabinetInfo record;
    record.name = m_strEditedPath.isEmpty() ? QFileInfo(m_pChosen->GetParamPath()).fileName()
                                            : m_strRecordedRcvFile;
    record.md5 = m_pChosen->GetMd5();
    record.fixedDirection = m_bFixed ? 1 : 0;
    record.columns = m_nColumns;
    record.rows = m_nRows;
    for (int k = 0; k < m_order.size() && k < m_nColumns * m_nRows; ++k)
        record.positions.push_back(uint8_t(m_order[k]));
    record.weight = m_fWeight;
    record.power = m_fPower;
    record.voltageMin = m_fLowVoltage;
    record.voltageMax = m_fHighVoltage;
    const uint32_t rc =
        g_pReceiverLogic ? g_pReceiverLogic->MakeRcvsInCabinetBpFile(temp.Path(), record) : 1;
    // Without receiver logic rc is 1 and takes the same failure path. Commit is reached only when
    // rc is 0, so an incomplete file never takes the final name.
    if (rc != 0 || !temp.Commit()) {
        Notice(this, tr("一箱多卡文件生成失败。"));
        return QString();
    }
    return path;
}

// Drops the library entry of the edited file, searching the root directory's own products. The
// file on disk is not touched here; ButtonClicked deals with it.
void CMultiRcvCabinetSetDlg::RemoveEditedEntry() {
    CProductDirectorySet* library = Library();
    if (!library || m_strEditedPath.isEmpty()) return;
    CProductSet* own = library->GetProductDirectory()->GetProductSet();
    for (CProduct* p : *own->GetproductArray()) {
        if (p->GetParamPath() != m_strEditedPath) continue;
        if (p == m_pChosen) m_pChosen = nullptr;
        own->DeleteProduct(p);
        // Leaves at once, because deleting the product changes the array this loop is walking
        // over.
        return;
    }
}

// Type 7 goes back one page and 8 goes forward or, on the last page, confirms; anything else
// closes with 0. Each forward step checks its own page first and stays there with a notice if
// something is lacking.
void CMultiRcvCabinetSetDlg::ButtonClicked(int type) {
    if (type == 7) {
        if (m_nStep > 0) --m_nStep;
        RefreshWindow();
        return;
    }
    if (type != 8) {
        done(0);
        return;
    }
    if (m_nStep == 0) {
        // An edited type may pass with only its recorded file name, even if the matching
        // single-card type is no longer in the library.
        if (m_pChosen || !m_strRecordedRcvFileCheck.isEmpty()) {
            m_nStep = 1;
            RefreshWindow();
        } else {
            Notice(this, tr("请选择参数文件。"));
        }
        return;
    }
    if (m_nStep == 1) {
        // The wiring is complete when every cell of the grid has its entry: a 2 x 2 grid needs
        // four.
        if (m_order.size() == m_nColumns * m_nRows) {
            m_nStep = 2;
            RefreshWindow();
        } else {
            Notice(this, tr("请完成一箱多卡布线。"));
        }
        return;
    }
    const QString name = m_pNameEdit->displayText().trimmed();
    if (name.isEmpty()) {
        Notice(this, tr("类型名为空。"));
        return;
    }
    const QString fileName = name + ".rcvbp";
    // An edited type that keeps its name would collide with its own library entry, so the search
    // for duplicate names is skipped for it.
    const bool keepsName =
        !m_strEditedPath.isEmpty() && QFileInfo(m_strEditedPath).fileName() == fileName;
    CProductDirectorySet* library = Library();
    if (!keepsName && library) {
        QStringList names;
        library->GetAllProductName(names, nullptr);
        if (names.contains(fileName)) {
            Notice(this, tr("存在重复的一箱多卡文件命名。"));
            return;
        }
    }
    // Stored before the checks because CheckRepeatType and MakeRcvBpFile read the members, not the
    // fields. Equal voltage limits are accepted; only a lower limit above the upper one is
    // refused.
    m_fWeight = FieldValue(m_pWeightEdit);
    m_fPower = FieldValue(m_pPowerEdit);
    m_fLowVoltage = FieldValue(m_pLowEdit);
    m_fHighVoltage = FieldValue(m_pHighEdit);
    if (m_fLowVoltage > m_fHighVoltage) {
        Notice(this, tr("电压下限大于电压上限。"));
        return;
    }
    if (CheckRepeatType()) {
        Notice(this, tr("存在重复的一箱多卡型号。"));
        return;
    }
    m_strTypeName = name;
    bool keepOld = false;
    if (!m_strEditedPath.isEmpty()) {
        if (CCustomMessageBox::question(this, tr("是否用新的参数文件代替旧参数文件?"), CMB_YesNo,
                                        CMB_Cancel) != CMB_Yes)
            return;
        // A type the open project places stays on disk under its own name.
        const SMD5 edited = CConstantData::GetMD5FromFile(m_strEditedPath);
        if (!edited.IsEmpty() && IsTypeInUse(edited)) {
            // With an unchanged name the new file would overwrite the one the project uses, so
            // generation is refused. With a new name both can exist, and keepOld spares the old
            // file and its entry.
            if (keepsName) {
                Notice(this, tr("此产品类型正在被使用，不能替换。"));
                return;
            }
            keepOld = true;
        }
    }
    const QString path = MakeRcvBpFile();
    if (path.isEmpty()) return;
    // Runs only after the new file is in place, so a failed generation costs nothing of the old
    // type.
    if (!m_strEditedPath.isEmpty() && !keepOld) {
        // If both paths name the same file, the commit has already replaced the old content, and
        // removing it would delete the new file. Only a file left under a different name is
        // deleted.
        if (QFileInfo(path) != QFileInfo(m_strEditedPath)) QFile::remove(m_strEditedPath);
        RemoveEditedEntry();
    }
    // Set before done(1) closes the dialog, so the path of the new file is already available when
    // the result is reported.
    m_strFilePath = path;
    done(1);
}
