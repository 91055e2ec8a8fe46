/*
 * Builds a tool bar with two mode buttons, a zoom menu and a sender label, and keeps them in step
 * with the program's state. Clicks and menu choices all pass through one slot, which hands mode
 * changes to the module data and zoom changes to the view dialog. The other direction is a refresh
 * that reads the operation, the interface lock, the view scaling and the sender name, and writes
 * them to the controls. The zoom travels as percentage text both ways, so the menu entries, the
 * refresh and the parser must agree on its form.
 */
#include "ToolBarHuecraft.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "ConfigData.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "DesignBackground.h"
#include "HuecraftGlobal.h"
#include "HuecraftViewDlg.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataHuecraft.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace huecraft;

namespace {
// The order follows the button indexes: 0 is normal mode, 1 is moving the view.
const char* const kFolders[] = {"ToolBar/Normal", "ToolBar/Hand"};
// DoScale reads the digits before the percent sign as a whole number, so an entry must keep that
// form.
const char* const kZooms[] = {"25%", "50%", "75%", "100%", "150%", "250%", "500%", "750%", "1000%"};
}  // namespace

CToolBarHuecraft::CToolBarHuecraft(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QColor(40, 40, 40));
    setPalette(pal);
    // Without this a child widget does not paint the palette's window colour.
    setAutoFillBackground(true);

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(5);
    m_pLayout->setAlignment(Qt::AlignCenter);
    m_pLayout->setContentsMargins(0, 3, 0, 3);

    auto* left = new QLabel(this);
    left->setFixedSize(15, 30);
    left->setEnabled(false);
    left->setStyleSheet("QLabel{image:url(:/ToolBar/LeftImage/Normal.png);}");
    m_pLayout->addWidget(left);

    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // i serves as the group id, the position in m_listToolBtn and the index given to ActionSlots,
    // so the three must stay equal.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(this);
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        b->setStyleSheet(GetImagePath(i));
        SetToolTipText(b, i);
        m_pModeGroup->addButton(b, i);
        m_listToolBtn << b;
        m_pLayout->addWidget(b);
        // Bound to clicked, not toggled: the setChecked calls in SetControlState do not emit
        // clicked, so a refresh can't start a mode change.
        connect(b, &QToolButton::clicked, this, [this, i] { ActionSlots(i); });
    }
    AddSperator();

    m_pZoomCombo = new CCustomComboBox(this);
    m_pZoomCombo->setFixedSize(80, 26);
    m_pZoomCombo->setToolTip(tr("缩放（Command+鼠标滚轮）"));
    m_pZoomMenu = new QMenu(m_pZoomCombo);
    m_pZoomMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    for (const char* z : kZooms) m_pZoomMenu->addAction(z);
    m_pZoomCombo->SetMenu(m_pZoomMenu, true, false, false);
    // The chosen action is not passed on; DoScale takes the zoom from the combo box text, which
    // must already show the choice by then.
    connect(m_pZoomMenu, &QMenu::triggered, this, [this] { ActionSlots(2); });
    m_pLayout->addWidget(m_pZoomCombo);
    // The stretch takes up the free width and pushes the sender label to the right end.
    m_pLayout->addStretch();

    m_pSenderLabel = new CCustomLabel(this);
    m_pSenderLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 13));
    m_pSenderLabel->setContentsMargins(15, 0, 15, 0);
    m_pSenderLabel->setAlignment(Qt::AlignCenter);
    // Stays hidden until SetControlState has a text to show.
    m_pSenderLabel->hide();
    m_pLayout->addWidget(m_pSenderLabel);
}

void CToolBarHuecraft::SetToolTipText(QToolButton* button, int index) {
    button->setToolTip(index == 0 ? tr("正常") : tr("视图移动"));
}

// Returns a complete style sheet with the icon paths filled in, not a path. Any index other than 0
// gets the hand icons. The checked rule names two states and so outranks the hover rule: a checked
// button stays blue under the mouse.
QString CToolBarHuecraft::GetImagePath(int index) const {
    const QString folder = kFolders[index == 0 ? 0 : 1];
    return "QToolButton:enabled{background:transparent; image:url(:/" + folder +
           "/Normal.svg);color:white; border:0px; border-radius:3px;}QToolButton:disabled{"
           "background:transparent; image:url(:/" +
           folder +
           "/Disable.svg);color:white; border:0px;border-radius:3px;}QToolButton:hover{"
           "background:rgb(82,82,82);}QToolButton:checked:enabled{background:rgb(49,114,196);}"
           "QToolButton:pressed{background:rgb(49,114,196);}";
}

void CToolBarHuecraft::AddSperator() {
    auto* line = new QFrame(this);
    line->setFrameStyle(QFrame::VLine);
    line->setStyleSheet("QFrame{color:rgb(200,200,200); background:transparent; margin:3px;}");
    m_listSeparator << line;
    m_pLayout->addWidget(line);
}

void CToolBarHuecraft::RefreshWindow() {
    TracePane("tool bar");
    SetControlState();
}

// Can run before the global objects exist: without configuration data the buttons are enabled, and
// without runtime data normal mode is shown.
void CToolBarHuecraft::SetControlState() {
    const bool writable = !(g_pConfigData && g_pConfigData->IsInterfaceLocked(enColorBrightDlg));
    const EnSpecialOpType op = g_pRuntimeData ? g_pRuntimeData->GetSpecialOpType() : eSot_Normal;
    // An exclusive group keeps one button checked; another page's operation
    // is neither mode and must show both unchecked.
    m_pModeGroup->setExclusive(false);
    m_listToolBtn[1]->setChecked(op == eSot_ViewMove);
    m_listToolBtn[1]->setEnabled(writable);
    m_listToolBtn[0]->setChecked(op == eSot_Normal);
    m_listToolBtn[0]->setEnabled(writable);
    // Restored only after both buttons have their state, so that later clicks again leave just one
    // checked.
    m_pModeGroup->setExclusive(true);
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    // Rounded to a whole percentage: a scaling of 0.333 shows as 33%, in the form DoScale can read
    // back.
    if (bg) m_pZoomCombo->setText(QString("%1%").arg(qRound(bg->GetViewScaling(nullptr) * 100)));
    QString text;
    if (g_pSenderLogic)
        text = g_pSenderLogic->GetSenderTypeName(g_pSenderLogic->GetFirstONScIndex(), false);
    // Appended even when no sender name was found, so in demo mode the label is visible with the
    // marker alone.
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable()) text += tr(" (演示)");
    m_pSenderLabel->setText(text);
    m_pSenderLabel->setVisible(!text.isEmpty());
}

void CToolBarHuecraft::DoScale() {
    const QString text = m_pZoomCombo->text();
    // "150%" gives 150 and later a scale of 1.5. Text without a percent sign is used whole, since
    // left() with -1 returns the entire string; text that is no number gives 0 and changes no
    // scale.
    const int d = text.left(text.indexOf('%')).toInt();
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (bg) bg->SetLockLeftTopScaling(true);
    CModuleDataHuecraft* data = CModuleDataHuecraft::m_instance;
    // A zero zoom would leave the view without a transform to come back from.
    if (data && data->m_pViewDlg && d > 0) data->m_pViewDlg->SetScale(float(d) / 100.0f);
    // Also runs when the zoom was refused or there is no view dialog.
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x8000, false, false, false);
}

// The indexes are those bound in the constructor. The mode cases only request the operation; the
// checked state of the buttons is brought in line by the next SetControlState.
void CToolBarHuecraft::ActionSlots(int index) {
    CModuleDataHuecraft* data = CModuleDataHuecraft::m_instance;
    switch (index) {
        case 0:
            if (data) data->ToolBarOperation(eTbo_Normal);
            break;
        case 1:
            if (data) data->ToolBarOperation(eTbo_ViewMove);
            break;
        case 2:
            DoScale();
            break;
        default:
            break;
    }
}
