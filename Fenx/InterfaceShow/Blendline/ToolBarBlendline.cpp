/*
 * Builds a row of tool buttons, a zoom box and a model label, and keeps them in step with the
 * state of the blendline view. A click travels as a button index into ActionSlots, which hands it
 * to the module's operations, the section switch or the zoom. RefreshWindow goes the other way and
 * sets the checked, enabled and text states from the global logic and data objects. Button indexes
 * tie the two directions together, so the button list must be filled before the groups are made or
 * a refresh runs.
 */
#include "ToolBarBlendline.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "BlendlineGlobal.h"
#include "BlendlineViewDlg.h"
#include "ConfigData.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "DesignBackground.h"
#include "ICaliBlendlineLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "ModuleOperationBlendline.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace blendline;

namespace {
// One row of the button table. The folder is a resource folder holding Normal.svg and Disable.svg,
// and a shortcut is set only if its text has a first character.
struct SButton {
    const char* folder;
    const char* shortcut;
    // Only marked for translation in the table. The lookup happens through tr() when the button is
    // built, since a static table is filled before a translator can be installed.
    const char* tip;
    bool checkable;
};
// The position in this table is the button's identity: ActionSlots, the separators, the two groups
// and RefreshWindow all use the number. Inserting a row means renumbering them, and an eighth
// button would take index 7, which stands for the zoom box.
const SButton kButtons[] = {
    {"ToolBar/Import", "Ctrl+I", QT_TRANSLATE_NOOP("CToolBarBlendline", "导入（Ctrl+I）"), false},
    {"ToolBar/Export", "Ctrl+E", QT_TRANSLATE_NOOP("CToolBarBlendline", "导出（Ctrl+E）"), false},
    {"ToolBar/BlendlineSelectBySeam", "", QT_TRANSLATE_NOOP("CToolBarBlendline", "选择缝隙"), true},
    {"ToolBar/BlendlineSelectByReceiver", "", QT_TRANSLATE_NOOP("CToolBarBlendline", "选择箱体"),
     true},
    {"ToolBar/SelectLine", "Ctrl+P", QT_TRANSLATE_NOOP("CToolBarBlendline", "节选（Ctrl+P）"),
     true},
    {"ToolBar/Normal", "", QT_TRANSLATE_NOOP("CToolBarBlendline", "正常"), true},
    {"ToolBar/Hand", "", QT_TRANSLATE_NOOP("CToolBarBlendline", "视图移动"), true},
};
// Each entry must stay a whole number followed by a percent sign, because SetZoomFromCombo reads
// the text back.
const char* const kZooms[] = {"25%", "50%", "75%", "100%", "150%", "250%", "500%", "1000%"};

// One arg() call fills both places of %1, so "ToolBar/Hand" gives :/ToolBar/Hand/Normal.svg and
// :/ToolBar/Hand/Disable.svg. The checked colour is tied to enabled, so a checked button that is
// disabled loses its highlight.
QString GetButtonStyle(const QString& folder) {
    return QString(
               "QToolButton{background:transparent;color:white;border:none;border-radius:3px;"
               "image:url(:/%1/Normal.svg);}"
               "QToolButton:disabled{image:url(:/%1/Disable.svg);}"
               "QToolButton:hover{background-color:rgb(82,82,82);}"
               "QToolButton:pressed{background-color:rgb(49,114,196);}"
               "QToolButton:checked:enabled{background-color:rgb(49,114,196);}")
        .arg(folder);
}

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet("QFrame{color:rgb(200,200,200);background:transparent;margin:3px;}");
    return line;
}

// Without configuration data the bar counts as unlocked.
bool Locked() {
    return g_pConfigData && g_pConfigData->IsInterfaceLocked(enBlendlineDlg);
}
}  // namespace

CToolBarBlendline::CToolBarBlendline(QWidget* parent) : QWidget(parent) {
    // A QWidget subclass does not paint its style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("CToolBarBlendline{background-color:rgb(40,40,40);}");
    InitControl();
}

void CToolBarBlendline::InitControl() {
    auto* row = new QHBoxLayout(this);
    row->setSpacing(5);
    row->setAlignment(Qt::AlignCenter);
    row->setContentsMargins(0, 3, 0, 3);
    auto* left = new QLabel(this);
    left->setFixedSize(15, 30);
    left->setPixmap(QPixmap(":/ToolBar/LeftImage/Normal.png"));
    left->setEnabled(false);
    row->addWidget(left);
    for (int i = 0; i < int(sizeof(kButtons) / sizeof(kButtons[0])); ++i) {
        auto* b = new QToolButton(this);
        b->setFixedSize(30, 30);
        b->setStyleSheet(GetButtonStyle(kButtons[i].folder));
        if (*kButtons[i].shortcut) b->setShortcut(QKeySequence(kButtons[i].shortcut));
        b->setToolTip(tr(kButtons[i].tip));
        b->setCheckable(kButtons[i].checkable);
        // The clicked signal is not sent by setChecked, so RefreshWindow can set the buttons
        // without starting their actions. The index is captured by value, as the loop variable is
        // gone when the click comes.
        connect(b, &QToolButton::clicked, this, [this, i] { ActionSlots(i); });
        m_buttons << b;
        row->addWidget(b);
        if (i == 1 || i == 3 || i == 4 || i == 6) {
            m_separators << Separator(this);
            row->addWidget(m_separators.last());
        }
    }
    m_pZoom = new CCustomComboBox(this);
    m_pZoom->setFixedSize(80, 26);
    m_pZoom->setToolTip(tr("缩放（Ctrl+鼠标滚轮）"));
    auto* menu = new QMenu(m_pZoom);
    for (const char* z : kZooms) menu->addAction(z);
    m_pZoom->SetMenu(menu, true, false, false);
    // Uses 7, one past the last button, to reach the zoom case of ActionSlots.
    connect(menu, &QMenu::triggered, this, [this] { ActionSlots(7); });
    row->addWidget(m_pZoom);
    row->addStretch();
    m_pModel = new CCustomLabel(this);
    m_pModel->setStyleSheet(
        GetFontStyleSheet("QLabel{color:white;background:transparent;}", "QLabel", 13));
    m_pModel->setContentsMargins(15, 0, 15, 0);
    m_pModel->setAlignment(Qt::AlignCenter);
    // Hidden until RefreshWindow has a text to show.
    m_pModel->hide();
    row->addWidget(m_pModel);
    // In an exclusive group a click on the checked button leaves it checked, so one mouse mode and
    // one way of picking always stay chosen. The section button, index 4, belongs to neither group
    // because it switches on and off by itself.
    m_pMouseGroup = new QButtonGroup(this);
    m_pMouseGroup->setExclusive(true);
    m_pMouseGroup->addButton(m_buttons[5]);
    m_pMouseGroup->addButton(m_buttons[6]);
    m_pPickGroup = new QButtonGroup(this);
    m_pPickGroup->setExclusive(true);
    m_pPickGroup->addButton(m_buttons[2]);
    m_pPickGroup->addButton(m_buttons[3]);
}

// Without module data every action is dropped, the zoom included.
void CToolBarBlendline::ActionSlots(int i) {
    CModuleDataBlendline* data = g_pModuleDataBlendline;
    if (!data) return;
    CModuleOperationBlendline& ops = data->m_moduleOperation;
    switch (i) {
        case 0:
            ops.DoOperation(enOpImport, this);
            break;
        case 1:
            ops.DoOperation(enOpExport, this);
            break;
        case 2:
            ops.DoOperation(enOpSelectSeam);
            break;
        case 3:
            ops.DoOperation(enOpSelectCabinet);
            break;
        case 4: {
            ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
            if (!cali) break;
            // The direction comes from the logic's own state and not from the button's checked
            // flag, which the click has already flipped. The start point becomes active only after
            // switching on, and the host is refreshed only if the logic accepted the change.
            bool changed = false;
            if (cali->IsLineSection()) {
                changed = cali->SetLineSection(false);
            } else {
                changed = cali->SetLineSection(true);
                if (changed) data->SetSectionStartActive(true);
            }
            if (changed) HostRefresh(0x5800, false, true);
            break;
        }
        case 5:
            ops.DoOperation(enOpPointer);
            break;
        case 6:
            ops.DoOperation(enOpViewMove);
            break;
        case 7:
            SetZoomFromCombo();
            break;
        default:
            break;
    }
}

// Takes the digits before the percent sign: "150%" gives 150 and a scale of 1.5. Without a sign,
// indexOf returns -1 and left(-1) yields the whole text, so "150" works as well. Text that is no
// whole number, or is zero or negative, leaves the view alone.
void CToolBarBlendline::SetZoomFromCombo() {
    const QString text = m_pZoom->text();
    bool ok = false;
    const int percent = text.left(text.indexOf('%')).toInt(&ok);
    if (!ok || percent <= 0) return;
    // The lock is set before the scale changes, so that it already applies to this change.
    if (CDesignBackground* back = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr)
        back->SetLockLeftTopScaling(true);
    if (g_pModuleDataBlendline && g_pModuleDataBlendline->m_pViewDlg)
        g_pModuleDataBlendline->m_pViewDlg->SetViewScaling(percent / 100.0f);
    HostRefresh(0x8000);
}

// Sets the whole bar from current state and keeps nothing of its own, so it can be called at any
// time after construction. Missing global objects count as no senders, no section and normal mode.
void CToolBarBlendline::RefreshWindow() {
    const bool locked = Locked();
    const int n = g_pSenderLogic ? g_pSenderLogic->GetSenderCount() : 0;
    m_buttons[0]->setEnabled(n != 0 && !locked);
    m_buttons[1]->setEnabled(n != 0 && !locked);
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    m_buttons[4]->setChecked(cali && cali->IsLineSection());
    m_buttons[4]->setEnabled(cali && cali->CurLineGetLine() != nullptr);
    for (int i : {2, 3, 5, 6}) m_buttons[i]->setEnabled(!locked);
    const bool cabinets = g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
    // Qt ignores unchecking the checked button of an exclusive group. The call with true does the
    // work and clears its partner, which is why both buttons are set.
    m_buttons[3]->setChecked(cabinets);
    m_buttons[2]->setChecked(!cabinets);
    const EnSpecialOpType op = g_pRuntimeData ? g_pRuntimeData->GetSpecialOpType() : eSot_Normal;
    // Any other operation type leaves the mouse group as it was.
    if (op == eSot_ViewMove) m_buttons[6]->setChecked(true);
    if (op == eSot_Normal) m_buttons[5]->setChecked(true);
    // Written in the form SetZoomFromCombo reads: a scale of 1.5 becomes "150%" and 0.333 becomes
    // "33%".
    if (CDesignBackground* back = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr)
        m_pZoom->setText(QString("%1%").arg(qRound(back->GetViewScaling(nullptr) * 100)));
    QString model;
    if (g_pSenderLogic)
        model = g_pSenderLogic->GetSenderTypeName(g_pSenderLogic->GetFirstONScIndex(), false);
    // Added even to an empty name, so in demo mode the label shows without an online sender.
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable()) model += tr(" (演示)");
    m_pModel->setText(model);
    m_pModel->setVisible(!model.isEmpty());
}
