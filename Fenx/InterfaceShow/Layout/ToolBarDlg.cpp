/*
 * Builds the layout page's tool bar from a table, turns presses into commands and keeps the
 * buttons in step with the project. A button's row number in the table is its id in the button
 * list, the mode group, the enable list and the press handler. Edit commands go to the shared
 * shortcut object, while mode buttons set the operation mode in the runtime data and ask for a
 * refresh. A full refresh reads mode, selection, locks and history back and sets the buttons from
 * them, so that shared state decides what they show. The controls must be built before the first
 * refresh.
 */
#include "ToolBarDlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>

#include "ConfigData.h"
#include "ConnectionViewDlg.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomProgressbar.h"
#include "DesignBackground.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "ShortCutkeyOPLayout.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileTypeManageDlg.h"
#include "TilesViewArea.h"
#include "ToolButton.h"

using namespace layout;

namespace {
// One button's fixed data. The tip is both the translation key and the source of the object name.
// A standard key wins over the key text; -1 with a null text means no shortcut.
struct SButton {
    const char* tip;
    const char* folder;
    int standardKey;  // QKeySequence::StandardKey, or -1
    const char* keyText;
    int width;
};
// The order is a contract: inserting or moving a row shifts the ids that HasMenu, the separators,
// the menu owners, the mode range 11 to 16, the enable list and ActionSlots use as plain numbers.
// The 46-wide rows are the three with a drop-down arrow.
const SButton kButtons[CToolBarDlg::kButtonCount] = {
    {QT_TRANSLATE_NOOP("CToolBarDlg", "型号管理"), "ToolBar/TypeManage", -1, nullptr, 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "打印（Command+P）"), "ToolBar/Print", QKeySequence::Print,
     nullptr, 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "撤销（Command+Z）"), "ToolBar/Undo", QKeySequence::Undo,
     nullptr, 46},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "恢复（Command+Shift+Z）"), "ToolBar/Redo",
     QKeySequence::Redo, nullptr, 46},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "剪切（Command+X）"), "ToolBar/Cut", QKeySequence::Cut,
     nullptr, 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "复制（Command+C）"), "ToolBar/Copy", QKeySequence::Copy,
     nullptr, 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "粘贴（Command+V）"), "ToolBar/Past", QKeySequence::Paste,
     nullptr, 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "删除（Fn+Delete）"), "ToolBar/Cancel", QKeySequence::Delete,
     nullptr, 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "清除连接关系"), "ToolBar/ClearConnection", -1, nullptr, 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "建组（Command+G）"), "ToolBar/Group", -1, "Ctrl+G", 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "拆组（Command+Shift+G）"), "ToolBar/Ungroup", -1,
     "Ctrl+Shift+G", 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "正常"), "ToolBar/Normal", -1, nullptr, 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "视图移动"), "ToolBar/Hand", -1, nullptr, 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "手动布线"), "ToolBar/ManualRoute", -1, nullptr, 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "标定"), "ToolBar/DemarcateBorder", -1, nullptr, 46},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "旋转"), "ToolBar/Rotate", -1, nullptr, 30},
    {QT_TRANSLATE_NOOP("CToolBarDlg", "首尾交换"), "ToolBar/Exchange", -1, nullptr, 30},
};
// DoScale parses these texts back, so each has to be a whole number followed by a percent sign.
const char* const kZoomChoices[] = {"25%", "50%", "75%", "100%", "150%", "250%", "500%", "1000%"};

// Shared by all tool bars of the process. Zero makes the next opening of the type library show a
// progress bar.
int s_libraryOpenCount = 0;

CSender* CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
}

// Looked up at each use instead of being stored, and null while the operation module or its
// shortcut object doesn't exist, so callers test the result.
CShortCutkeyOPLayout* Op() {
    return CModuleOperation::m_pInstance ? CModuleOperation::m_pInstance->GetShortCutkeyOP()
                                         : nullptr;
}

// Without configuration or runtime data the page counts as unlocked.
bool InterfaceLocked() {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

// Has to name the same ids as menuOwners in InitControl: this decides the arrow's styling, that
// list attaches the menus.
bool HasMenu(int id) {
    return id == 2 || id == 3 || id == 14;
}
}  // namespace

int CToolBarDlg::LibraryOpenCount() {
    return s_libraryOpenCount;
}

CToolBarDlg::CToolBarDlg(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x28, 0x28, 0x28));
    setPalette(pal);
    // A plain child widget doesn't paint its palette's window colour unless this is set.
    setAutoFillBackground(true);
    InitControl();
}

// The order of the list matters: SetControlState takes the last separator for the one before the
// zoom box and hides the two together. The row layout must already exist.
void CToolBarDlg::AddSperator() {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet("QFrame{color:rgb(200,200,200); background:transparent; margin:3px;}");
    m_separators << line;
    m_pRow->addWidget(line);
}

// A press of the keys clicks the button, so it takes the same path through ActionSlots, and a
// disabled button's shortcut does nothing. On macOS Qt reads Ctrl as the Command key, which is how
// "Ctrl+G" matches the Command+G in the tip.
void CToolBarDlg::SetShortCutKey(QToolButton* button, int id) {
    if (!button || id < 0 || id >= kButtonCount) return;
    if (kButtons[id].standardKey >= 0)
        button->setShortcut(
            QKeySequence(static_cast<QKeySequence::StandardKey>(kButtons[id].standardKey)));
    else if (kButtons[id].keyText)
        button->setShortcut(QKeySequence(QString::fromLatin1(kButtons[id].keyText)));
}

void CToolBarDlg::SetToolTipText(QToolButton* button, int id) {
    if (!button || id < 0 || id >= kButtonCount) return;
    button->setToolTip(tr(kButtons[id].tip));
    // The name stays the source text: tests and style sheets find it in every language.
    button->setObjectName(QString::fromUtf8(kButtons[id].tip));
}

// Does more than its name says: it sets the button's icon and returns the style sheet the caller
// has to apply. An id with no button in the list yet gives an empty string.
QString CToolBarDlg::GetImagePath(int id) {
    CToolButton* button = m_buttons.value(id);
    if (!button) return QString();
    QString folder = kButtons[id].folder;
    // The table's folder for this button is only a default; the configuration picks the icon, and
    // SetControlState calls again so that a changed setting shows.
    if (id == 14)
        folder = g_pConfigData && g_pConfigData->GetBeaconNoBorder() == 2
                     ? "ToolBar/Demarcate"
                     : "ToolBar/DemarcateBorder";
    button->SetIcon(":/" + folder);
    QString style = button->styleSheet();
    if (HasMenu(id))
        style +=
            "QToolButton{padding-right:18px;}"
            "QToolButton::menu-button{width:18px;border-left:1px solid rgb(42,42,42);"
            "border-top-right-radius:4px;border-bottom-right-radius:4px;}"
            "QToolButton::menu-arrow{image:url(:/TreeCtr/Expand/expand_normal.svg);"
            "width:16px;height:20px;}"
            "QToolButton::menu-arrow:disabled{image:url(:/TreeCtr/Expand/expand_disable.svg);}"
            "QToolButton::menu-button:pressed{background:transparent;}";
    return style;
}

void CToolBarDlg::InitControl() {
    m_pRow = new QHBoxLayout(this);
    m_pRow->setSpacing(5);
    m_pRow->setContentsMargins(0, 3, 0, 3);
    m_pRow->setAlignment(Qt::AlignCenter);

    auto* left = new CCustomLabel(this);
    left->setFixedSize(15, 30);
    left->setEnabled(false);
    left->setStyleSheet("QLabel{image:url(:/ToolBar/LeftImage/Normal.png);}");
    m_pRow->addWidget(left);

    const QString menuStyle = GetFontStyleSheet(g_menuStyle, "QMenu", 12);
    for (int i = 0; i < kButtonCount; ++i) {
        auto* button = new CToolButton(this);
        // Listed before the helpers run, because GetImagePath finds the button through this list.
        m_buttons << button;
        button->setFixedSize(kButtons[i].width, 30);
        SetShortCutKey(button, i);
        SetToolTipText(button, i);
        button->setStyleSheet(GetImagePath(i));
        // Makes the style evaluate its rules again, now that the object name and the sheet are
        // both set.
        button->style()->unpolish(button);
        button->style()->polish(button);
        // The id is captured by value, so each button keeps its own. The signal comes from presses
        // and shortcuts, not from setChecked, so SetControlState can check mode buttons without
        // starting their commands.
        connect(button, &QToolButton::clicked, this, [this, i] { ActionSlots(i); });
        m_pRow->addWidget(button);
        if (i == 0 || i == 1 || i == 3 || i == 8 || i == 10) AddSperator();
    }
    m_pUndoMenu = new QMenu(this);
    m_pRedoMenu = new QMenu(this);
    m_pDemarcateMenu = new QMenu(this);
    // Paired by position with the menus below: 2 gets the undo menu, 3 the redo menu and 14 the
    // demarcation menu.
    const int menuOwners[] = {2, 3, 14};
    QMenu* menus[] = {m_pUndoMenu, m_pRedoMenu, m_pDemarcateMenu};
    for (int k = 0; k < 3; ++k) {
        menus[k]->setStyleSheet(menuStyle);
        m_buttons[menuOwners[k]]->setMenu(menus[k]);
        // Only the arrow opens the menu; the rest of the button still clicks and runs its own
        // command.
        m_buttons[menuOwners[k]]->setPopupMode(QToolButton::MenuButtonPopup);
        const int id = menuOwners[k];
        // UpdateMenu runs just before the menu shows, so the entries can follow the state of that
        // moment.
        connect(menus[k], &QMenu::aboutToShow, this, [this, id] { UpdateMenu(id); });
    }

    // Has to stay the last separator added, since it is shown and hidden with the zoom box.
    AddSperator();
    m_pZoom = new CCustomComboBox(this);
    m_pZoom->setFixedSize(80, 26);
    m_pZoomMenu = new QMenu(m_pZoom);
    for (const char* choice : kZoomChoices) m_pZoomMenu->addAction(QString::fromLatin1(choice));
    m_pZoom->SetMenu(m_pZoomMenu, true, false, false);
    m_pZoom->setToolTip(tr("缩放（Command+鼠标滚轮）"));
    // DoScale reads the box's text and not the triggered action, so the box must already show the
    // choice when this runs.
    connect(m_pZoomMenu, &QMenu::triggered, this, [this] {
        DoScale();
        m_pZoom->setToolTip(tr("缩放（Command+鼠标滚轮）"));
    });
    m_pRow->addWidget(m_pZoom);
    m_pRow->addStretch();

    m_pSender = new CCustomLabel(this);
    m_pSender->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 13));
    m_pSender->setContentsMargins(15, 0, 15, 0);
    m_pSender->setAlignment(Qt::AlignCenter);
    m_pSender->hide();
    m_pRow->addWidget(m_pSender);

    // The group's ids equal the table's. Being exclusive, it keeps one mode checked: pressing the
    // checked button again doesn't clear it.
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    for (int i = 11; i <= 16; ++i) {
        m_buttons[i]->setCheckable(true);
        m_pModeGroup->addButton(m_buttons[i], i);
    }
    m_buttons[11]->setChecked(true);
}

// The short path touches just the undo and redo buttons and skips collecting the selection, which
// the full path does on each call.
void CToolBarDlg::RefreshWindow(bool undoRedoOnly) {
    m_refresh.Mark(0, undoRedoOnly);
    if (!undoRedoOnly) {
        SetControlState();
        return;
    }
    CProjectUndoRedo* history = g_pRuntimeData ? g_pRuntimeData->GetUndoRedoInfo() : nullptr;
    const bool locked = InterfaceLocked();
    m_buttons[2]->setEnabled(!locked && history && history->GetCanUndoStep() > 0);
    m_buttons[3]->setEnabled(!locked && history && history->GetCanRedoStep() > 0);
}

// If the runtime data, the project or the layout data is missing, the buttons keep their last
// state.
void CToolBarDlg::SetControlState() {
    if (!g_pRuntimeData || !g_pProjectData || !CModuleDataLayout::m_instance) return;
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    const bool il = InterfaceLocked();
    const EDesignSubDlg sub = g_pRuntimeData->GetDesignSubDlg();
    const bool s0 = sub == enSingleSenderLayout;
    const bool pv = data->IsCurPortVisible();
    // A hidden port blocks editing just like a locked one.
    const bool pb = data->IsCurPortLocked() || !pv;
    CPort* port = data->GetCurPort();
    const bool fl = port && port->IsFlagLock();
    EnSpecialOpType op = g_pRuntimeData->GetSpecialOpType();
    // Collected over the whole sender, so a selected cabinet on another port counts as well.
    CTileSet all, selected;
    if (CSender* s = CurSender()) s->GetTileSet(all);
    all.GetSelTileSet(selected, enLayoutDesignDlg);
    const bool sel = selected.GetCount() > 0;
    const bool ls = selected.ExistTileIsLock();
    const bool pn = g_pRuntimeData->GetCurSelectNode().nodeType == EnPortNode;
    CProjectUndoRedo* history = g_pRuntimeData->GetUndoRedoInfo();
    const int undo = history ? history->GetCanUndoStep() : 0;
    const int redo = history ? history->GetCanRedoStep() : 0;
    const bool op457 =
        op == eSot_ManualNumber || op == eSot_Demarcate || op == eSot_MultiCabinetExchange;

    // Clearing connections needs a numbered cabinet. The selection is searched first; if it has
    // none and a port node is chosen, the port's cabinets count, or those of its backup source. An
    // unnumbered selection on a port with numbered cabinets therefore still enables the button.
    bool numbered = false;
    for (int i = 0; i < selected.GetCount() && !numbered; ++i)
        numbered = selected.GetTile(i) && selected.GetTile(i)->HasSetConnectIndex();
    if (!numbered && pn && port) {
        CTileSet portTiles;
        port->GetPortTileSetOrBackupSrc(portTiles);
        numbered = portTiles.HasNumberedTiles();
    }

    // Shared by cut and delete, as both remove the selected cabinets.
    const bool cut = sel && s0 && !pb && !fl && !op457 && !il && !ls;
    // Listed in the order of kButtons. A port with its flag lock set turns off cut, paste, delete,
    // group and ungroup, while copy stays available because it leaves the port unchanged.
    const bool enable[kButtonCount] = {
        !il,
        true,
        s0 && pv && undo > 0 && !il,
        s0 && pv && redo > 0 && !il,
        cut,
        sel && s0 && !pb && !op457 && !il && !ls,
        pn && data->GetTilesClipboardValid() && s0 && !pb && !fl && !op457 && !il,
        cut,
        s0 && !op457 && pv && !il && numbered,
        pn && data->SelectedCanGrouped() && !pb && op != eSot_SingleCabinet && s0 && !fl && !il,
        pn && data->SelectedCanUngrouped(nullptr) && !pb && op != eSot_SingleCabinet && s0 && !fl &&
            !il && !ls,
        !il,
        (s0 || sub == enMultiSendersLayout) && !il,
        s0 && !il,
        s0 && !il,
        s0 && !il,
        s0 && !il,
    };
    for (int i = 0; i < kButtonCount; ++i) m_buttons[i]->setEnabled(enable[i]);

    m_buttons[15]->setVisible(g_pConfigData && g_pConfigData->IsEnableRotate());
    const bool multi = data->SenderHasMultiRcv(g_pProjectData->GetCurSenderIndex());
    m_buttons[16]->setVisible(multi);
    // The button of this mode has just been hidden, so the mode ends with it. The local copy
    // follows, or the checks below would still use the old mode.
    if (!multi && op == eSot_MultiCabinetExchange) {
        g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        op = eSot_Normal;
    }
    const bool zoomShown = sub != enSenderTypeInfo && sub != enBackupSenders;
    m_separators.last()->setVisible(zoomShown);
    m_pZoom->setVisible(zoomShown);
    // A read-only page is back in normal mode before the buttons show the
    // mode: checked from the old one, a mode button would stay checked next
    // to normal.
    if (il && op != eSot_Normal) {
        g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        op = eSot_Normal;
    }
    // The group is exclusive: checking is exact only with it relaxed.
    m_pModeGroup->setExclusive(false);
    // Ties button ids to mode values by a fixed offset: button 12 stands for value 3 and button 16
    // for value 7. Reordering either the enum or the table breaks the match.
    for (int i = 12; i <= 16; ++i) m_buttons[i]->setChecked(op == EnSpecialOpType(i - 9));
    m_buttons[14]->setStyleSheet(GetImagePath(14));
    m_buttons[11]->setChecked(op == eSot_Normal);
    // Restored at once, so that the next press again unchecks the other modes.
    m_pModeGroup->setExclusive(true);

    float scale = 1.0f;
    if (CDesignBackground* bg = g_pRuntimeData->GetDesignBackground())
        scale = bg->GetViewScaling(nullptr);
    // The conversion cuts off the fraction: a scale of 0.756 shows as 75%. Without a design
    // background the box shows 100%.
    m_pZoom->setText(QString("%1%").arg(int(scale * 100)));
    m_pZoom->setToolTip(tr("缩放（Command+鼠标滚轮）"));

    QString name;
    if (g_pSenderLogic)
        name = g_pSenderLogic->GetSenderTypeName(g_pSenderLogic->GetFirstONScIndex(), false);
    // The suffix is added even to an empty name, so in demo mode the label stays visible without a
    // sender name.
    if (g_pProjectData->GetDemoModeEnable()) name += tr(" (演示)");
    m_pSender->setText(name);
    m_pSender->setVisible(!name.isEmpty());
}

void CToolBarDlg::Refresh(uint32_t mask, bool relayed) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, relayed, false);
}

// Without the shortcut object the edit commands do nothing, while the type library and the mode
// buttons still work. Unknown ids are ignored.
void CToolBarDlg::ActionSlots(int id) {
    CShortCutkeyOPLayout* op = Op();
    auto run = [op](EToolBarOpreationType code) {
        if (op) op->ToolBarOperation(code, -1, -1, -1);
    };
    switch (id) {
        case 0:
            OpenTypeManage();
            break;
        case 1:
            DoPrint();
            break;
        case 2:
            run(eTbo_Undo);
            break;
        case 3:
            run(eTbo_Redo);
            break;
        case 4:
            run(eTbo_Cut);
            break;
        case 5:
            run(eTbo_Copy);
            break;
        case 6:
            // Paste is the one command here that passes a position: the view's current point, cut
            // to whole numbers. The others pass -1.
            if (op && op->m_pViewArea) {
                const QPointF at = op->m_pViewArea->GetCurPos();
                op->ToolBarOperation(eTbo_Paste, int(at.x()), int(at.y()), -1);
            }
            break;
        case 7:
            run(eTbo_Delete);
            break;
        case 8:
            run(eTbo_ClearConnection);
            break;
        case 9:
            run(eTbo_Group);
            break;
        case 10:
            run(eTbo_Ungroup);
            break;
        case 11:
            DoNormal();
            break;
        case 12:
            DoViewMoving();
            break;
        case 13:
            DoManualRoute();
            break;
        case 14:
            // Demarcation starts only if the runtime data accepts the mode; a refusal leaves
            // everything as it is.
            if (g_pRuntimeData && g_pRuntimeData->SetSpecialOpType(eSot_Demarcate)) DoDemarcate(0);
            break;
        case 15:
            DoRotate();
            break;
        case 16:
            DoExchange();
            break;
        default:
            break;
    }
}

void CToolBarDlg::OpenTypeManage() {
    // The library is read from disk the first time; show that it is loading.
    CCustomProgressbar* progress = nullptr;
    if (s_libraryOpenCount == 0) {
        progress = new CCustomProgressbar(this, false);
        progress->setLabelText(tr("加载中..."));
        progress->SetRange(0, 100);
        // The bar climbs from 0 to 59 and stays there while the dialog is constructed.
        for (int v = 0; v < 60; ++v) {
            progress->SetValue(v);
            Wait(10);
        }
    }
    // Raised before the dialog is built, so later openings go straight to the library.
    ++s_libraryOpenCount;
    CTileTypeManageDlg dlg(this);
    // Gone before the library shows: a modal bar left open under it came up
    // over it after an export's report and stayed until pressed.
    if (progress) {
        progress->End();
        delete progress;
    }
    dlg.exec();
}

// The other mode handlers call this right after their mode is accepted, whether or not demarcation
// was running.
void CToolBarDlg::LeaveDemarcate() {
    if (g_pReceiverLogic) g_pReceiverLogic->EepromDemarcateRelease(false, 0, 0);
}

// The mode is set first, and a refusal returns before the selection or the rotation is touched.
// The other mode handlers start the same way.
void CToolBarDlg::DoNormal() {
    if (!g_pRuntimeData || !g_pRuntimeData->SetSpecialOpType(eSot_Normal)) return;
    LeaveDemarcate();
    // A null parameter with an empty set drops the rotation left by DoRotate.
    g_pRuntimeData->SetCurRotateParam(nullptr, CTileSet(), 0);
    if (CPort* port = CModuleDataLayout::m_instance->GetCurPort()) {
        // Cabinets and groups hold their selection separately, so both are cleared.
        port->m_portProject.GetTileSet()->UnSelectAll(enLayoutDesignDlg);
        port->m_portProject.GetTileGroupSet()->CancelAllSelect(enLayoutDesignDlg);
    }
    // Two calls, because the relayed flag applies to a whole mask and these two masks need
    // different values.
    Refresh(0xD000);
    Refresh(0x1800, true);
}

void CToolBarDlg::DoViewMoving() {
    if (!g_pRuntimeData || !g_pRuntimeData->SetSpecialOpType(eSot_ViewMove)) return;
    LeaveDemarcate();
    if (g_pProjectData) g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
    Refresh(0xD000);
    Refresh(0x1800, true);
}

void CToolBarDlg::DoManualRoute() {
    if (!g_pRuntimeData || !g_pRuntimeData->SetSpecialOpType(eSot_ManualNumber)) return;
    LeaveDemarcate();
    if (g_pProjectData) g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
    Refresh(0x5000);
    CShortCutkeyOPLayout* op = Op();
    // Set directly on the view, after the refresh was requested.
    if (op && op->m_pViewArea) op->m_pViewArea->SetCursorType();
}

// Keeps the selection, unlike the other modes, because the rotation parameters are worked out from
// it. With nothing selected the mode still changes, but no parameters are set.
void CToolBarDlg::DoRotate() {
    if (!g_pRuntimeData || !g_pRuntimeData->SetSpecialOpType(eSot_Rotate)) return;
    LeaveDemarcate();
    if (CPort* port = CModuleDataLayout::m_instance->GetCurPort()) {
        CTileSet selected;
        port->m_portProject.GetTileSet()->GetSelTileSet(selected, enLayoutDesignDlg);
        if (selected.GetCount() > 0) {
            SRotateParam param;
            g_pRuntimeData->GetRotateParam(&selected, param);
            g_pRuntimeData->SetCurRotateParam(&param, selected, 0);
        }
    }
    Refresh(0xD000);
    Refresh(0x1800, true);
}

void CToolBarDlg::DoExchange() {
    if (!g_pRuntimeData || !g_pRuntimeData->SetSpecialOpType(eSot_MultiCabinetExchange)) return;
    LeaveDemarcate();
    if (g_pProjectData) g_pProjectData->CancelAllTileSelect(enLayoutDesignDlg);
    Refresh(0x4000);
}

void CToolBarDlg::DoScale() {
    CShortCutkeyOPLayout* op = Op();
    if (!op || !op->m_pViewArea || !g_pRuntimeData) return;
    const QString text = m_pZoom->text();
    // "150%" gives 150 and so a scale of 1.5. A text without a percent sign is taken whole, and
    // one that isn't a number gives 0, which the test below turns away.
    const int p = text.left(text.indexOf('%')).toInt();
    CDesignBackground* bg = g_pRuntimeData->GetDesignBackground();
    if (!bg || p <= 0) return;
    bg->SetViewScaling(p / 100.0f, QPoint(-1, -1));
    bg->SetLockLeftTopScaling(true);
    // The connection view gets the same factor, so both views stay at one scale.
    if (op->m_pConnectionView) op->m_pConnectionView->SetScale(p / 100.0f);
    Refresh(0x8000);
}
