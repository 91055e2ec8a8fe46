/*
 * Builds the calibration page's toolbar and turns its clicks into operations. A table gives each
 * of the 14 buttons its icon, tips and shortcut, and the position in that table is the number by
 * which layout, click handling and refresh address the button. Clicks meet in one dispatcher,
 * which passes most of them to the shared interface operation and handles the brightness and
 * chroma switch itself. The toolbar keeps almost no state: RefreshWindow reads the logic, runtime
 * and project objects again and sets checks, enabling and visibility from them. The constructor
 * must create the controls before it styles, places and connects them.
 */
#include "CalibrationToolBarDlg.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <cmath>

#include "CalibrationGlobal.h"
#include "ConfigData.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomToggleButton.h"
#include "DesignBackground.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "MainViewDlg.h"
#include "ModuleDataCalibration.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "ShortCutkeyOPCalibration.h"
#include "StyleSheetDefine.h"
#include "ToolButton.h"

using namespace calibration;

namespace {
// laterTip and shortcut belong together: a row has both or neither, since the styling code tests
// laterTip alone and then uses shortcut too.
struct SButton {
    const char* folder;
    const char* tip;
    const char* laterTip;
    const char* shortcut;
};
// The order is a contract. Changing a row means changing the groups, the layout, DealButtons and
// RefreshWindow with it. QT_TRANSLATE_NOOP only marks the texts for translation under the class
// name; the lookup happens later, when tr gets the pointer.
const SButton kButtons[14] = {
    {"Import", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "导入"),
     QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "导入（Command+I）"), "Ctrl+I"},
    {"Export", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "导出"),
     QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "导出（Command+E）"), "Ctrl+E"},
    {"EditByReceiver", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "按接收卡编辑"), nullptr,
     nullptr},
    {"EditByPoint", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "逐点编辑"), nullptr, nullptr},
    {"AreaSelect", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "区域选择"), nullptr, nullptr},
    {"AreaCopy", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "区域复制"),
     QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "复制（Command+C）"), "Ctrl+C"},
    {"AreaPaste", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "粘贴到区域"),
     QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "粘贴到（Command+V）..."), "Ctrl+V"},
    {"Red", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "红"), nullptr, nullptr},
    {"Green", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "绿"), nullptr, nullptr},
    {"Blue", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "蓝"), nullptr, nullptr},
    {"White", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "白"), nullptr, nullptr},
    {"RefreshModuleData", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "更新校正数据"), nullptr,
     nullptr},
    {"Normal", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "正常操作"), nullptr, nullptr},
    {"Hand", QT_TRANSLATE_NOOP("CCalibrationToolBarDlg", "视图移动"), nullptr, nullptr},
};
const int kZooms[] = {25, 50, 75, 100, 150, 250, 500, 750, 1000};

// Without an operation object the result is false, the same as for an operation that was not
// carried out, so callers send no signal in either case.
bool Op(EToolBarOpreationType op, QWidget* widget) {
    return g_pInterfaceOperation && g_pInterfaceOperation->ToolBarOperation(op, widget);
}
}  // namespace

CCalibrationToolBarDlg::CCalibrationToolBarDlg(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(40, 40, 40));
    setPalette(pal);
    setAutoFillBackground(true);
    InitControl();
    InitControlStyle();
    SetControlRect();
    SetConnection();
}

// Only the lists of pointers are emptied. The buttons and separators are children of this widget,
// and Qt deletes them with it.
CCalibrationToolBarDlg::~CCalibrationToolBarDlg() {
    m_listToolButtons.clear();
    m_listSeparators.clear();
}

QString CCalibrationToolBarDlg::GetImagePath(int index) const {
    if (index < 0 || index >= 14) return QString();
    return QString(":/ToolBar/") + kButtons[index].folder;
}

void CCalibrationToolBarDlg::InitControl() {
    m_pLeftImageLabel = new CCustomLabel(this);
    m_pCaliTypeToggle = new CCustomToggleButton(this);
    m_pScaleCombo = new CCustomComboBox(this);
    for (int i = 0; i < 14; ++i) m_listToolButtons << new CToolButton(this);
    m_pSenderTypeLabel = new QLabel(this);
    m_pSenderTypeLabel->hide();
    auto* files = new QButtonGroup(this);
    files->setExclusive(false);
    files->addButton(m_listToolButtons[0]);
    files->addButton(m_listToolButtons[1]);
    // Buttons 2 and 3 choose the way of editing, 12 and 13 the use of the mouse. In each exclusive
    // pair, checking one button unchecks the other.
    for (int pair : {2, 12}) {
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        m_listToolButtons[pair]->setCheckable(true);
        m_listToolButtons[pair + 1]->setCheckable(true);
        group->addButton(m_listToolButtons[pair]);
        group->addButton(m_listToolButtons[pair + 1]);
    }
    // The four colours are in no exclusive group, because all of them may be off at once, which
    // such a group would not allow after the first click.
    for (int i = 7; i <= 10; ++i) m_listToolButtons[i]->setCheckable(true);
    m_listToolButtons[0]->setPopupMode(QToolButton::InstantPopup);
    m_listToolButtons[1]->setPopupMode(QToolButton::InstantPopup);
}

void CCalibrationToolBarDlg::InitControlStyle() {
    m_pLeftImageLabel->setFixedSize(15, 30);
    m_pLeftImageLabel->setStyleSheet(m_strLeftImageStyle);
    m_pCaliTypeToggle->SetText(tr("亮度"), tr("色度"));
    m_pCaliTypeToggle->setFixedWidth(160);
    m_pScaleCombo->setFixedSize(80, 26);
    for (int i = 0; i < 14; ++i) {
        CToolButton* b = m_listToolButtons[i];
        b->SetIcon(GetImagePath(i));
        b->setFixedSize(30, 30);
        b->setToolTip(tr(kButtons[i].tip));
        // The longer tip replaces the one just set and names the key. Qt maps Ctrl in a key
        // sequence to the Command key on macOS, which is why the tips say Command while the table
        // says Ctrl.
        if (kButtons[i].laterTip) {
            b->setToolTip(tr(kButtons[i].laterTip));
            b->setShortcut(QKeySequence(kButtons[i].shortcut));
        }
    }
    m_pSenderTypeLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 13));
    m_pSenderTypeLabel->setContentsMargins(15, 0, 15, 0);
    m_pSenderTypeLabel->setAlignment(Qt::AlignCenter);
    SetScaleMenu();
}

// A separator is known later by its place in the list, which is the order of these calls.
// RefreshWindow uses 0 to 5, so SetControlRect must create all six, from left to right.
QFrame* CCalibrationToolBarDlg::AddSperator(int) {
    auto* line = new QFrame(this);
    line->setFrameStyle(5);
    line->setStyleSheet("QFrame{color:rgb(200,200,200); background:transparent; margin:3px;}");
    m_listSeparators << line;
    return line;
}

void CCalibrationToolBarDlg::SetControlRect() {
    m_pToolLayout = new QHBoxLayout(this);
    m_pToolLayout->setSpacing(5);
    m_pToolLayout->setContentsMargins(0, 3, 0, 3);
    QHBoxLayout* l = m_pToolLayout;
    auto buttons = [this, l](std::initializer_list<int> list) {
        for (int i : list) l->addWidget(m_listToolButtons[i]);
    };
    l->addWidget(m_pLeftImageLabel);
    l->addWidget(m_pCaliTypeToggle);
    l->addSpacing(3);
    l->addWidget(AddSperator(0));
    buttons({0, 1});
    l->addWidget(AddSperator(1));
    buttons({2, 3});
    l->addWidget(AddSperator(2));
    buttons({7, 8, 9, 10});
    l->addWidget(AddSperator(3));
    buttons({11});
    l->addWidget(AddSperator(4));
    buttons({12, 13});
    l->addWidget(AddSperator(5));
    l->addWidget(m_pScaleCombo);
    buttons({4, 5, 6});
    l->addStretch();
    l->addWidget(m_pSenderTypeLabel);
}

void CCalibrationToolBarDlg::SetConnection() {
    // The left side of the switch is brightness. Its two positions use 100 and 101, numbers
    // outside the button range, so they can share the dispatcher with the buttons.
    connect(m_pCaliTypeToggle, &CCustomToggleButton::checked, this,
            [this](bool left) { DealButtons(left ? 100 : 101); });
    // The index is captured by value, since the handler runs long after the loop variable is gone.
    for (int i = 0; i < 14; ++i)
        connect(m_listToolButtons[i], &QToolButton::clicked, this, [this, i]() { DealButtons(i); });
}

void CCalibrationToolBarDlg::SetScaleMenu() {
    auto* menu = new QMenu(this);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    for (int z : kZooms) {
        QAction* a = menu->addAction(QString("%1%").arg(z));
        // The number is stored with the action so that the handler need not parse the text with
        // its percent sign.
        a->setData(z);
    }
    connect(menu, &QMenu::triggered, this, &CCalibrationToolBarDlg::ScaleTriggered);
    m_pScaleCombo->SetMenu(menu, true, false, false);
    m_pScaleCombo->setToolTip(tr("缩放（Command+鼠标滚轮）"));
}

void CCalibrationToolBarDlg::ScaleTriggered(QAction* action) {
    // The menu stores percent and the views take a factor: 150 becomes 1.5. The background gets it
    // first, then the label is refreshed, and the main view last.
    const float scale = float(action->data().toInt() / 100.0);
    if (g_pRuntimeData) {
        if (CDesignBackground* bg = g_pRuntimeData->GetDesignBackground()) {
            bg->SetViewScaling(scale, QPoint(-1, -1));
            bg->SetLockLeftTopScaling(true);
        }
    }
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0xD000, false, true, false);
    if (g_pModuleDataCalibration && g_pModuleDataCalibration->m_pMainViewDlg)
        g_pModuleDataCalibration->m_pMainViewDlg->SetScale(scale);
}

// Changes the page between brightness and chroma, not the state of the cards. In the single-sender
// view it first warns when the cards run the other kind; anything but OK leaves the logic as it
// was.
void CCalibrationToolBarDlg::Toggled(bool brightness) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    const bool single =
        g_pRuntimeData && g_pRuntimeData->GetCalibrationSubDlg() == enSingleProcessorView;
    if (single && brightness && cali->GetHwChromaIndex() == 2) {
        if (CCustomMessageBox::information(this, tr("接收卡启用了色度校正，切换后校正状态不一致。"),
                                           CMB_OKCancel, CMB_Ok) != CMB_Ok)
            return;
    }
    if (single && !brightness && cali->GetHwChromaIndex() == 1) {
        if (CCustomMessageBox::information(this, tr("接收卡启用了亮度校正，切换后校正状态不一致。"),
                                           CMB_Ok, CMB_Ok) != CMB_Ok)
            return;
    }
    // The copied coefficients are dropped before the kind changes, so a copy made in brightness
    // cannot be pasted into chroma. SetCorrectCoefPtr comes after SetChroma so that it works with
    // the new kind.
    cali->ClearCopiedCoef();
    cali->SetChroma(!brightness);
    m_pCaliTypeToggle->SetLeft(brightness, true);
    cali->SetCorrectCoefPtr(g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1);
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x25800, false, true, false);
}

void CCalibrationToolBarDlg::ColourClicked(int index) {
    CToolButton* b = m_listToolButtons[index];
    // Qt has already toggled the button when the click arrives, so the state before it is the
    // opposite of the present one. The button is put back, because the check mark follows the
    // colour really shown, which RefreshWindow reads from the logic. For red switched off,
    // isChecked is true, before is false, and the button is unchecked again.
    const bool before = !b->isChecked();
    b->setChecked(before);
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    // The hint appears only when a colour is being switched on while the screen display is off.
    // The operation is still carried out afterwards.
    if (cali && !cali->GetShowScreen() && !before)
        CCustomMessageBox::information(
            this, tr("屏幕显示未开启，请开启（校正设置中启用电脑模拟校正或手动打开“显示屏幕”）。"),
            CMB_Ok, CMB_Ok);
    // The four colour operations must stay consecutive and in button order: index 7 gives 50 and
    // index 10 gives 53.
    Op(static_cast<EToolBarOpreationType>(index + 43), this);
}

void CCalibrationToolBarDlg::DealButtons(int index) {
    // Numbers 0 to 13 are buttons and 100 and 101 the two sides of the switch. The menu operations
    // receive their button as widget, the others the toolbar or null.
    switch (index) {
        case 0:
            Op(eTbo_ImportMenu, m_listToolButtons[0]);
            break;
        case 1:
            Op(eTbo_ExportMenu, m_listToolButtons[1]);
            break;
        case 2:
            Op(eTbo_EditByReceiver, this);
            break;
        case 3:
            Op(eTbo_EditByPoint, this);
            break;
        case 4:
            // The signal follows only an operation that reports success, so listeners are not told
            // of a region that was not selected. Pasting below follows the same rule.
            if (Op(eTbo_SelectRegion, this)) emit SignalSelRegion();
            break;
        case 5:
            Op(eTbo_Copy, this);
            break;
        case 6:
            if (Op(eTbo_Paste, this)) emit SignalSelRegion();
            break;
        case 7:
        case 8:
        case 9:
        case 10:
            ColourClicked(index);
            break;
        case 11:
            emit RefreshCoef(g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetHwChromaIndex() : 0,
                             true);
            break;
        case 12:
            Op(eTbo_Normal, nullptr);
            break;
        case 13:
            Op(eTbo_ViewMove, nullptr);
            break;
        case 100:
        case 101:
            Toggled(index == 100);
            break;
        default:
            break;
    }
}

// Brings every control in line with the current state and can be called at any time after
// construction. Without the logic or the runtime data it leaves the controls as they are.
void CCalibrationToolBarDlg::RefreshWindow() {
    ++m_nRefreshes;
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pRuntimeData) return;
    const bool locked = g_pConfigData && g_pConfigData->IsInterfaceLocked(enCalibrationDlg);
    const bool multi = g_pRuntimeData->GetCalibrationSubDlg() == enMultiProcessorsView;
    // Mode 0 is editing by point and mode 1 editing by card, the latter also being the default
    // when there is no module data.
    const int mode = g_pModuleDataCalibration ? g_pModuleDataCalibration->m_nEditMode : 1;

    m_pCaliTypeToggle->SetLeft(!cali->GetChroma(), false);
    m_pCaliTypeToggle->SetEnable(!locked);

    const EnSpecialOpType special = g_pRuntimeData->GetSpecialOpType();
    // Qt ignores unchecking the checked button of an exclusive group, so it is the call with true
    // that moves the mark, and the order of the two calls does not matter.
    m_listToolButtons[13]->setChecked(special == eSot_ViewMove);
    m_listToolButtons[12]->setChecked(special == eSot_Normal);
    m_listToolButtons[3]->setChecked(mode == 0);
    m_listToolButtons[2]->setChecked(mode == 1);
    const int shown = cali->GetScreenShowType();
    // Show types 1 to 4 belong to buttons 7 to 10, so type 2 checks button 8, green. Type 0
    // matches none and leaves all four unchecked.
    for (int i = 7; i <= 10; ++i) m_listToolButtons[i]->setChecked(shown == i - 6);

    CDesignBackground* bg = g_pRuntimeData->GetDesignBackground();
    const double scale = bg ? double(bg->GetViewScaling(nullptr)) : 1.0;
    // Rounding hides the error of the float factor: 1.1 held as a float gives slightly more than
    // 110 and is shown as 110%.
    m_pScaleCombo->setText(QString("%1%").arg(std::round(scale * 100.0)));

    if (locked) {
        for (CToolButton* b : m_listToolButtons) b->setEnabled(false);
    } else {
        for (int i : {2, 3, 4, 7, 8, 9, 10, 11, 12}) m_listToolButtons[i]->setEnabled(true);
        const bool info = g_pRuntimeData->IsGotScreenInfo();
        // Import and export need a completed reading of the screen; the side panel sets and clears
        // this flag.
        m_listToolButtons[0]->setEnabled(info);
        m_listToolButtons[1]->setEnabled(info);
        m_listToolButtons[5]->setEnabled(cali->IsCanCopyRegion());
        m_listToolButtons[6]->setEnabled(cali->IsCanPastetoRegion());
        // In the single-sender view, moving and zooming are not available while editing by point;
        // with several senders they are available in either mode.
        const bool move = mode != 0 || multi;
        m_listToolButtons[13]->setEnabled(move);
        m_pScaleCombo->setEnabled(move);
    }

    // Everything is hidden first and then shown by group, so nothing is left from another view.
    // The order matters: the loop below shows buttons 0 to 10, and the later lines hide 4 to 6
    // again unless the page edits by point.
    for (CToolButton* b : m_listToolButtons) b->hide();
    for (QFrame* f : m_listSeparators) f->hide();
    m_listSeparators[0]->show();
    if (!multi) {
        for (int i = 0; i <= 10; ++i) m_listToolButtons[i]->show();
        for (int i : {1, 2, 3}) m_listSeparators[i]->show();
    }
    const bool mouse = multi || mode == 1;
    m_listToolButtons[12]->setVisible(mouse);
    m_listToolButtons[13]->setVisible(mouse);
    m_listSeparators[5]->setVisible(mouse);
    m_pScaleCombo->setVisible(mouse);
    const bool region = !multi && mode == 0;
    for (int i : {4, 5, 6}) m_listToolButtons[i]->setVisible(region);
    const int hw = cali->GetHwChromaIndex();
    // Updating the module data makes sense only for one sender whose coefficients come from the
    // modules and whose cards run one clear kind. Off, mixed and unknown states hide the button
    // and its separator.
    const bool update =
        !multi && g_pReceiverLogic && g_pReceiverLogic->IsCoefFromModule() && (hw == 1 || hw == 2);
    m_listToolButtons[11]->setVisible(update);
    m_listSeparators[4]->setVisible(update);
    m_pLeftImageLabel->show();
    m_pCaliTypeToggle->show();

    QString name = g_pSenderLogic ? g_pSenderLogic->GetSenderTypeName(
                                        g_pSenderLogic->GetFirstONScIndex(), false)
                                  : QString();
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable()) name += tr(" (演示)");
    m_pSenderTypeLabel->setText(name);
    m_pSenderTypeLabel->setVisible(!name.isEmpty());

    // Both menu operations run on every refresh, with the button as their widget, and not just on
    // a click.
    Op(eTbo_ImportMenu, m_listToolButtons[0]);
    Op(eTbo_ExportMenu, m_listToolButtons[1]);
}
