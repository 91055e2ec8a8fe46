/*
 * Builds a tool bar for the current sender's layers, reference lines, signal backup, presets,
 * output settings and zoom, and carries out its commands. Buttons are known by number: InitControl
 * creates them in that order, SetControlState shows, enables and checks them by it, and
 * ActionSlots runs the command behind a click. Four buttons open menus instead, refilled from
 * current data whenever they are about to show. Layer commands change the shared
 * g_pModuleDataFeedstage first, then add an inner refresh and call FinishOperation. Reference line
 * commands mostly report through Qt signals and HostRefresh.
 */
#include "FeedstageToolBarDlg.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

#include "ConfigData.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "DesignBackground.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PageDetect.h"
#include "PresetSceneManagerDlg.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SceneSaveDlg.h"
#include "Sender.h"
#include "SetTableauDlg.h"
#include "SetWndSizeDlg.h"
#include "SplitLineChangePosition.h"
#include "SplitLinePresetLayoutDlg.h"
#include "StyleSheetDefine.h"
#include "ToolButton.h"
#include "VideoOutSetDlg.h"
#include "VideoRecallPresetDlg.h"
#include "VideoSavePresetDlg.h"

using namespace feedstage;

namespace {
constexpr uint32_t kYallorin = 0x20017;
constexpr uint32_t kUlvestra = 0x20009;
constexpr uint32_t kQuarrin = 0x20013;
// Largest source a bypassed kYallorin sender accepts, as width times height; AddLayer refuses
// anything above it.
constexpr int kMaxBypassPixels = 6553600;
constexpr int kMaxLinesPerDirection = 16;
const char* const kCheckIcon = ":/Feedstage/Splitline/Show.svg";

// The position in this table is the button number that SetToolTipText, SetControlState and
// ActionSlots also use, so a reordering has to be made in all of them together.
const char* const kIconFolders[CFeedstageToolBarDlg::kButtonCount] = {
    "/TreeCtr/ToolBar/Add", "/ToolBar/Cancel",    "/Layout/TileTypeManage/ClearAll",
    "/ToolBar/WndSize",     "/ToolBar/SpiltLine", "/ToolBar/SignalBackup",
    "/ToolBar/Color",       "/ToolBar/Preset",    "/ToolBar/OutSet",
    "/ToolBar/Normal",      "/ToolBar/Hand"};

// The folder has to hold both Normal.svg and Disable.svg, as the style switches between them with
// the enabled state.
QString ModeButtonStyle(const QString& folder) {
    return "QPushButton:enabled{background:transparent; image:url(:/" + folder +
           "/Normal.svg);color:white; border:0px; border-radius:3px;}"
           "QPushButton:disabled{background:transparent; image:url(:/" +
           folder +
           "/Disable.svg);color:white; border:0px;border-radius:3px;}"
           "QPushButton:hover{background:rgb(82,82,82);}"
           "QPushButton:pressed, QPushButton:checked{background-color:rgb(49,114,196);}"
           "QPushButton:released{background:transparent;}"
           "QPushButton::menu-indicator{image:none;}";
}

QString MenuStyle() {
    return GetFontStyleSheet(g_menuStyle, "QMenu", 12);
}

// Asks about the interface currently on display. Without configuration or runtime data nothing
// counts as locked.
bool Locked() {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

bool Cycling(int s) {
    // Zeroed first, so that without the logic object the answer is false.
    SVSceneCycleInfo cycle{};
    if (g_pFeedstageLogic) g_pFeedstageLogic->GetSceneCycleInfo(s, cycle);
    return cycle.bCycleOn;
}

QAction* AddEntry(QMenu* menu, const QString& text, const QString& icon = QString()) {
    return menu->addAction(icon.isEmpty() ? QIcon() : QIcon(icon), text);
}
}  // namespace

// The controls must exist before their state is set, since SetControlState returns early unless
// the full set of buttons is present.
CFeedstageToolBarDlg::CFeedstageToolBarDlg(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    FillBackground(this, QColor(40, 40, 40));
    InitControl();
    SetControlState();
}

// Returns -1 when there is no project; the handlers pass the index on as it is.
int CFeedstageToolBarDlg::Sender() const {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

QMenu* CFeedstageToolBarDlg::NewMenu(int width) {
    auto* menu = new QMenu(this);
    menu->setStyleSheet(MenuStyle());
    menu->setProperty("sizeIncrement", QSize(width, 26));
    menu->setSizeIncrement(width, 26);
    return menu;
}

// Separators are stored in the order they are added, and SetControlState later picks them by
// position.
void CFeedstageToolBarDlg::AddSperator() {
    auto* line = new QFrame(this);
    line->setFrameStyle(QFrame::VLine);
    line->setStyleSheet("QFrame{color:rgb(200,200,200); background:transparent; margin:3px;}");
    m_separators << line;
    m_pLayout->addWidget(line);
}

// Discards whatever an earlier run built, then creates everything anew. On a first run this relies
// on the member pointers being null, which delete accepts.
void CFeedstageToolBarDlg::InitControl() {
    qDeleteAll(m_buttons);
    qDeleteAll(m_separators);
    m_buttons.clear();
    m_separators.clear();
    delete m_pLeftImage;
    delete m_pZoom;
    delete m_pZoomMenu;
    delete m_pModel;
    delete m_pModeGroup;
    delete m_pAddMenu;
    delete m_pLineMenu;
    delete m_pBackupMenu;
    delete m_pPresetMenu;
    // The old layout has to go before the new one is created, because a QWidget accepts only one
    // layout at a time.
    delete m_pLayout;

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(5);
    m_pLayout->setContentsMargins(0, 3, 0, 3);
    m_pLayout->setAlignment(Qt::AlignCenter);

    m_pLeftImage = new CCustomLabel(this);
    m_pLeftImage->setStyleSheet("QLabel{image:url(:/ToolBar/LeftImage/Normal.png);}");
    m_pLeftImage->setFixedSize(15, 30);
    m_pLeftImage->setEnabled(false);
    m_pLayout->addWidget(m_pLeftImage);

    // The menus come before the button loop, which attaches them. Filling them on aboutToShow
    // means their entries reflect the state at the moment of opening.
    m_pAddMenu = NewMenu(235);
    m_pLineMenu = NewMenu(235);
    m_pBackupMenu = NewMenu(400);
    m_pPresetMenu = NewMenu(235);
    connect(m_pAddMenu, &QMenu::aboutToShow, this, &CFeedstageToolBarDlg::OpenAddlayerMenu);
    connect(m_pLineMenu, &QMenu::aboutToShow, this, &CFeedstageToolBarDlg::OpenSpiltLineMenu);
    connect(m_pBackupMenu, &QMenu::aboutToShow, this, &CFeedstageToolBarDlg::OpenSignalBackupMenu);
    connect(m_pPresetMenu, &QMenu::aboutToShow, this, &CFeedstageToolBarDlg::OpenPresetMenu);

    // Holds only buttons 9 and 10, so that exactly one of the two modes can be marked at a time.
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    for (int i = 0; i < kButtonCount; ++i) {
        QAbstractButton* button = nullptr;
        // Numbers 0 to 8 are command buttons, four of them with a menu; 9 and 10 are the checkable
        // mode buttons.
        if (i < 9) {
            auto* tool = new CToolButton(this);
            tool->SetIcon(QString(":") + kIconFolders[i]);
            QMenu* menu = i == 0   ? m_pAddMenu
                          : i == 4 ? m_pLineMenu
                          : i == 5 ? m_pBackupMenu
                          : i == 7 ? m_pPresetMenu
                                   : nullptr;
            if (menu) {
                tool->setMenu(menu);
                // InstantPopup opens the menu on the press itself, with no separate command for
                // the button; ActionSlots has no case for these numbers.
                tool->setPopupMode(QToolButton::InstantPopup);
            }
            button = tool;
        } else {
            auto* push = new QPushButton(this);
            push->setCheckable(true);
            push->setStyleSheet(ModeButtonStyle(kIconFolders[i]));
            m_pModeGroup->addButton(push);
            button = push;
        }
        button->setFixedSize(30, 30);
        SetToolTipText(button, i);
        // The number is captured by value because i changes with each turn of the loop.
        connect(button, &QAbstractButton::clicked, this, [this, i] { ActionSlots(i); });
        m_buttons << button;
        m_pLayout->addWidget(button);
        // Yields separators 0 to 3, standing after buttons 4, 7, 8 and 10. SetControlState depends
        // on this order.
        if (i == 4 || i == 7 || i == 8 || i == 10) AddSperator();
    }

    m_pZoom = new CCustomComboBox(this);
    m_pZoom->setFixedSize(80, 26);
    m_pZoomMenu = new QMenu(this);
    m_pZoomMenu->setStyleSheet(MenuStyle());
    for (const char* z : {"25%", "50%", "75%", "100%", "150%", "250%", "500%"})
        m_pZoomMenu->addAction(z);
    m_pZoom->SetMenu(m_pZoomMenu, true, false, false);
    // DoScale takes the percentage from the combo box text, not from the triggered action, so the
    // text has to show the chosen entry by the time this runs.
    connect(m_pZoomMenu, &QMenu::triggered, this, [this] { ActionSlots(eZoomAction); });
    m_pLayout->addWidget(m_pZoom);
    m_pLayout->addStretch();

    m_pModel = new CCustomLabel(this);
    m_pModel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 13));
    m_pModel->setContentsMargins(15, 0, 15, 0);
    m_pModel->setAlignment(Qt::AlignCenter);
    // Stays hidden until SetControlState has a model name to show.
    m_pModel->hide();
    m_pLayout->addWidget(m_pModel);
}

// The static table only marks the texts for translation; tr looks them up at each call, so a later
// call follows the language then in use. Numbers that are neither a button nor eZoomAction are
// ignored.
void CFeedstageToolBarDlg::SetToolTipText(QAbstractButton* button, int index) {
    static const char* const tips[kButtonCount] = {
        QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "增加窗口"),
        QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "删除窗口（Fn+Delete）"),
        QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "删除所有窗口"),
        QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "设置窗口大小"),
        QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "参考线"),
        QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "信号失效时输出选择"),
        QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "画面调整"),
        QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "预置"),
        QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "输出口设置"),
        QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "正常"),
        QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "视图移动")};
    if (!button) return;
    if (index >= 0 && index < kButtonCount)
        button->setToolTip(tr(tips[index]));
    else if (index == eZoomAction)
        button->setToolTip(tr("缩放"));
}

void CFeedstageToolBarDlg::RefreshWindow() {
    TraceRefresh("tool bar");
    SetControlState();
}

void CFeedstageToolBarDlg::SetLanguage(bool refresh) {
    if (refresh) SetControlState();
}

// Recomputes the whole bar from the current data: tooltips, checked mode, zoom text, model name,
// visibility and enabled state. It changes only the widgets, so it can be called again after
// anything that may have altered that data.
void CFeedstageToolBarDlg::SetControlState() {
    // The code below indexes the list by fixed numbers, which needs the complete set.
    if (m_buttons.size() != kButtonCount) return;
    const int s = Sender();
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    IFeedstageLogic* fl = g_pFeedstageLogic;
    ISenderLogic* sl = g_pSenderLogic;
    const bool online = sl && sl->IsSenderOnline(s);
    const bool locked = Locked();
    const EnSpecialOpType op = g_pRuntimeData ? g_pRuntimeData->GetSpecialOpType() : eSot_Normal;
    const int sel = md ? md->GetCurSelectLayer(s) : -1;
    const int count = md ? md->GetLocalLayerCount(s) : 0;
    const int maxCount = fl ? fl->GetMaxLayerCount(s) : 0;
    const bool cycling = Cycling(s);
    SVSToolBarSupInfo sup;
    // Capabilities are asked for the index from GetFirstONScIndex, not for s. Without both logic
    // objects sup keeps its defaults.
    if (fl && sl) fl->GetToolBarSupInfo(sl->GetFirstONScIndex(), sup);
    // Starts from what the device can do; a maximised or locked layer then rules out resizing.
    bool sizeSettable = sup.layerMovable;
    if (md && sel >= 0) {
        const SLocalLayerInfo layer = md->GetLocalLayerInfo(s, sel);
        if (layer.bMax || layer.bLocked) sizeSettable = false;
    }
    m_buttons[1]->setToolTip(tr("删除（Fn+Delete）"));
    m_buttons[1]->setShortcut(QKeySequence(QKeySequence::Delete));
    // In an exclusive group the checked button can't be unchecked directly, so whichever of these
    // two calls passes true moves the mark and the other has no effect.
    m_buttons[9]->setChecked(op != eSot_ViewMove);
    m_buttons[10]->setChecked(op == eSot_ViewMove);

    const float scale =
        g_pRuntimeData ? g_pRuntimeData->GetDesignBackground()->GetViewScaling(nullptr) : 1.0f;
    // A scaling of 0.75 is shown as 75%.
    m_pZoom->setText(QString("%1%").arg(int(scale * 100)));
    m_pZoom->setToolTip(tr("缩放（Command+鼠标滚轮）"));

    QString model = sl ? sl->GetSenderTypeName(sl->GetFirstONScIndex(), false) : QString();
    if (g_pProjectData && g_pProjectData->GetDemoModeEnable()) model += tr(" (演示)");
    m_pModel->setText(model);
    m_pModel->setVisible(!model.isEmpty());

    const SNodeSelect node = g_pRuntimeData ? g_pRuntimeData->GetCurSelectNode() : SNodeSelect();
    // With a node type below EnProcessorNode selected, the buttons, separators and zoom box
    // disappear, while the model label stays as set above.
    if (node.nodeType < EnProcessorNode) {
        for (QAbstractButton* b : m_buttons) b->hide();
        for (QFrame* f : m_separators) f->hide();
        m_pZoom->hide();
    } else {
        m_pZoom->show();
        // One entry per button number. Unsupported functions are hidden altogether, while those
        // that are merely unavailable at the moment are greyed further down.
        const bool shown[kButtonCount] = {true,
                                          true,
                                          true,
                                          true,
                                          sup.supportSplitLine,
                                          sup.supportSignalBackup,
                                          sup.supportPictureAdj,
                                          sup.supportPresetScene,
                                          sup.videoOutProcessor,
                                          true,
                                          true};
        for (int i = 0; i < kButtonCount; ++i) m_buttons[i]->setVisible(shown[i]);
        m_separators[0]->show();
        // Separators 1 and 2 stand directly after the preset and output buttons and vanish with
        // them, so no stray line remains.
        m_separators[1]->setVisible(sup.supportPresetScene);
        m_separators[2]->setVisible(sup.videoOutProcessor);
        m_separators[3]->show();
    }

    // Counts the inputs that can't go onto a new layer. Adding needs at least one that can: with 4
    // inputs and 4 refused the button is off, and with no inputs 0 < 0 is false, so it is off as
    // well.
    int refused = 0;
    const int inputs = fl ? fl->GetAccessibleInputSignalCount(s) : 0;
    for (int i = 0; i < inputs; ++i)
        if (!fl->IsSupportInputSignalAddToNewLayer(s, fl->GetAccessibleInputSignalType(s, i), true))
            ++refused;
    const bool L = !locked;
    const bool demo = g_pProjectData && g_pProjectData->GetDemoModeEnable();
    // Same order as buttons 0 to 8. A running scene cycle blocks adding, deleting and reference
    // lines; demo mode blocks presets.
    const bool enabled[9] = {
        !cycling && count < maxCount && L && fl && fl->IsLayerCanAdd(s) && refused < inputs,
        sel >= 0 && L && !cycling,
        count > 0 && !cycling && L,
        sizeSettable && sel >= 0 && L,
        sup.supportSplitLine && !cycling && L,
        sup.supportSignalBackup && L,
        sup.supportPictureAdj && L,
        sup.supportPresetScene && L && !demo,
        sup.videoOutProcessor && L};
    // An offline sender disables all nine commands, whatever the table says. The two mode buttons
    // depend on the lock alone.
    for (int i = 0; i < 9; ++i) m_buttons[i]->setEnabled(online && enabled[i]);
    m_buttons[9]->setEnabled(L);
    m_buttons[10]->setEnabled(L);
    // While locked, the normal mode is shown as checked whatever mode is stored; only the mark
    // changes here.
    if (locked) m_buttons[9]->setChecked(true);
}

// Maps a button number or eZoomAction to its command. The buttons with menus fall to the default
// branch because their entries have handlers of their own.
void CFeedstageToolBarDlg::ActionSlots(int index) {
    switch (index) {
        case 1:
            DeleteLayer();
            break;
        case 2:
            DeleteAllLayer();
            break;
        case 3: {
            // The dialogs live on the stack and are gone when their case ends, so RunDialog has to
            // return only after the dialog has closed.
            CSetWndSizeDlg dlg(this);
            RunDialog(&dlg);
            break;
        }
        case 6: {
            CSetTableauDlg dlg(this);
            RunDialog(&dlg);
            break;
        }
        case 8: {
            CVideoOutSetDlg dlg(this);
            RunDialog(&dlg);
            break;
        }
        case 9:
            if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
            break;
        case 10:
            if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_ViewMove);
            break;
        case eZoomAction:
            DoScale();
            break;
        default:
            break;
    }
}

void CFeedstageToolBarDlg::DeleteLayer() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    const int s = Sender();
    if (!md) return;
    const int n = md->GetCurSelectLayer(s);
    if (n < 0) return;
    // IsTopLayer must be asked before the deletion, because afterwards n no longer stands for the
    // same layer.
    md->SetEnableShowLowDelay(!md->IsTopLayer(s, n), true);
    md->DeleteOneLayer(s, n);
    md->AddInnerRefresh(182);
    md->FinishOperation(s, 0x100, true, 0, false);
}

void CFeedstageToolBarDlg::DeleteAllLayer() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    // Any answer other than Yes, closing the box included, leaves the layers alone.
    if (CCustomMessageBox::question(this, tr("是否删除所有窗口?"), CMB_Yes | CMB_No, CMB_Cancel) !=
        CMB_Yes)
        return;
    // Read after the question, so the deletion applies to the sender that is current when the user
    // answers.
    const int s = Sender();
    md->SetEnableShowLowDelay(false, true);
    md->DeleteAllLayer(s);
    md->AddInnerRefresh(182);
    md->FinishOperation(s, 0x100, true, 0, true);
}

// Leaves the view-move mode and applies the percentage in the zoom box to the design background.
void CFeedstageToolBarDlg::DoScale() {
    if (!g_pRuntimeData) return;
    g_pRuntimeData->SetSpecialOpType(eSot_Normal);
    const QString text = m_pZoom->text();
    bool ok = false;
    // 150% is cut to 150 and becomes a factor of 1.5. If there is no percent sign, indexOf gives
    // -1 and left returns the whole text, so a plain number works too.
    const int percent = text.left(text.indexOf('%')).toInt(&ok, 10);
    // Text that is no number, or not above 0, leaves the scaling as it was.
    if (!ok || percent <= 0) return;
    CDesignBackground* bg = g_pRuntimeData->GetDesignBackground();
    bg->SetLockLeftTopScaling(true);
    bg->SetViewScaling(float(percent) / 100.0f, QPoint(-1, -1));
    HostRefresh(0xD000);
}

// Lists the inputs that can become a new layer. On the two quad models the single sources 1 to 4
// and 34 to 37 are left out, with one group entry in place of each set.
void CFeedstageToolBarDlg::OpenAddlayerMenu() {
    m_pAddMenu->clear();
    IFeedstageLogic* fl = g_pFeedstageLogic;
    if (!fl || !g_pSenderLogic) return;
    const int s = Sender();
    const uint32_t t = g_pSenderLogic->GetSenderTypeValue(s);
    const int n = fl->GetAccessibleInputSignalCount(s);
    if (n < 1) return;
    const bool quadModel = t == 17 || t == 36;
    QList<SSignalPosInfo> entries;
    for (int i = 0; i < n; ++i) {
        const SSignalPosInfo p = fl->GetAccessibleInputSignalType(s, i);
        // The first member of a set brings in the group entry: source 1 adds 80 and source 34 adds
        // 96. Inputs 1, 2, 3, 4 and 34 thus give two entries.
        if (quadModel && (p.sourceType == 34 || p.sourceType == 1)) {
            SSignalPosInfo group;
            group.sourceType = p.sourceType == 1 ? 80 : 96;
            entries << group;
        }
        const bool inGroup = p.sourceType == 1 || p.sourceType == 2 || p.sourceType == 3 ||
                             p.sourceType == 4 || (p.sourceType >= 34 && p.sourceType <= 37);
        if (quadModel && inGroup) continue;
        if (p.boardType == 45 && p.sourceType == 32) continue;
        entries << p;
    }
    for (const SSignalPosInfo& p : entries) {
        QAction* a = AddEntry(m_pAddMenu, fl->GetInputSignalTypeString(s, p, true));
        // An input that can't be added stays visible but greyed. SetControlState applies the same
        // test to decide whether the menu can be opened.
        a->setEnabled(fl->IsSupportInputSignalAddToNewLayer(s, p, true));
        // p is captured by value, since the list of entries is gone by the time the user picks
        // one.
        connect(a, &QAction::triggered, this, [this, p] { AddLayer(p); });
    }
}

// Appends a layer for the given input at the top-left corner and selects it. The size starts from
// what the logic proposes and is then adapted to the canvas, or to the linked layer.
void CFeedstageToolBarDlg::AddLayer(SSignalPosInfo input) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    IFeedstageLogic* fl = g_pFeedstageLogic;
    ISenderLogic* sl = g_pSenderLogic;
    CSender* sender = g_pProjectData ? g_pProjectData->GetSender(Sender()) : nullptr;
    if (!md || !fl || !sl || !sender) return;
    const int s = Sender();
    const QSize canvas = sender->GetCanvasSize();
    const QSize asked = fl->GetInputSignalAddToLayerSize(s, input);
    int w = asked.width(), h = asked.height();
    const bool bypass = sl->GetSenderTypeValue(s) == kYallorin && sl->IsSenderByPass(s);
    // Widened to 64 bits before multiplying, so large sizes can't overflow an int. 2560 x 2560 is
    // exactly 6553600 and passes; 3840 x 2160 is 8294400 and is refused.
    if (bypass && qint64(w) * h > kMaxBypassPixels) {
        CCustomMessageBox::information(
            this, tr("视频源总像素点数超过6553600，请调整视频源分辨率后重试。"), CMB_Ok, CMB_Ok,
            0x7FFFFFFF);
        return;
    }
    // The first layer of a bypassed kYallorin sender keeps its full size; the side panel then
    // takes that layer, not the canvas, as its bounds. Any other layer is cut to the canvas.
    if (!(bypass && fl->GetLayerCount(s) == 0)) {
        w = qMin(w, canvas.width());
        h = qMin(h, canvas.height());
    }
    // Layers are numbered from 0, so the present count is the index of the layer being added.
    const int n = md->GetLocalLayerCount(s);
    // The third layer of an even-limited sender forms a pair with layer 1 and has to share its
    // size, so that size replaces the input's. If layer 1 can't be read, the size from above
    // stands.
    if (n == 2 && fl->IsLayerEvenLimit(s)) {
        SHwSenderLayer layer1{};
        if (fl->GetLayerInfo(s, 1, layer1)) {
            w = layer1.width;
            h = layer1.height;
        }
    }
    md->SetCurSelectLayer(s, n);
    md->SetLayerSignalType(s, n, input);
    if (sl->GetSenderTypeValue(s) == kUlvestra) fl->SetIsNewLayer(s, n, true);
    md->SetLayerPosition(s, n, QRect(0, 0, w, h), true);
    emit SelectLayerChanged();
    md->AddInnerRefresh(183);
    md->SetEnableShowLowDelay(false, true);
    md->FinishOperation(s, 0x100, true, 0, true);
}

// Rebuilds the reference line menu. Everything except the show entry needs the lines to be
// visible.
void CFeedstageToolBarDlg::OpenSpiltLineMenu() {
    m_pLineMenu->clear();
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = Sender();
    const bool shown = md->IsSplitLineShow(s, 0);
    bool placingHori = false;
    const bool placing = md->IsAddNewSplitLine(placingHori);
    bool selHori = false;
    int selPos = -1;
    const bool selected = md->GetSelectSplitLine(s, 0, selHori, selPos);
    int H = 0, V = 0;
    const bool any = md->GetSplitLineCount(s, 0, H, V);
    const QString dir = ":/Feedstage/Splitline/";

    QAction* show = AddEntry(m_pLineMenu, tr("显示参考线"), shown ? kCheckIcon : QString());
    connect(show, &QAction::triggered, this, [this] { SetSplitLineShow(true); });
    m_pLineMenu->addSeparator();
    QAction* hori = AddEntry(m_pLineMenu, tr("增加水平参考线"), dir + "AddHori.svg");
    // Greyed once 16 horizontal lines exist; vertical lines are counted separately.
    hori->setEnabled(shown && H < kMaxLinesPerDirection);
    connect(hori, &QAction::triggered, this, [this] {
        // Placing a line needs the normal mode, so a view move in progress is ended first.
        if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        emit AddHoriSplitLine();
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetAddingNewSplitLine(true, true);
    });
    QAction* vert = AddEntry(m_pLineMenu, tr("增加垂直参考线"), dir + "AddVert.svg");
    vert->setEnabled(shown && V < kMaxLinesPerDirection);
    connect(vert, &QAction::triggered, this, [this] {
        if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        emit AddVertSplitLine();
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetAddingNewSplitLine(true, false);
    });
    QAction* layout = AddEntry(m_pLineMenu, tr("常用参考线布局..."), dir + "Layout.svg");
    layout->setEnabled(shown);
    connect(layout, &QAction::triggered, this, &CFeedstageToolBarDlg::SplitlineLayoutSet);
    m_pLineMenu->addSeparator();
    QAction* move = AddEntry(m_pLineMenu, tr("修改选中参考线位置..."), dir + "ChangePos.svg");
    // A line still being placed has no settled position to edit, so this entry waits until placing
    // is over, whereas deleting remains possible.
    move->setEnabled(shown && !placing && selected);
    connect(move, &QAction::triggered, this, &CFeedstageToolBarDlg::ChangeSelectedSplitlinePos);
    QAction* del = AddEntry(m_pLineMenu, tr("删除选中参考线"), dir + "DeleteSelected.svg");
    del->setEnabled(shown && selected);
    connect(del, &QAction::triggered, this, &CFeedstageToolBarDlg::DeleteSelectedSplitline);
    QAction* all = AddEntry(m_pLineMenu, tr("删除所有参考线"), dir + "DeleteAll.svg");
    all->setEnabled(shown && any);
    connect(all, &QAction::triggered, this, &CFeedstageToolBarDlg::DeleteAllSplitline);
}

// The argument isn't used: each call toggles the display, whichever state it was in.
void CFeedstageToolBarDlg::SetSplitLineShow(bool) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = Sender();
    bool hori = false;
    // A line still being placed is given up first, together with the selection; otherwise placing
    // would go on after the lines are hidden.
    if (md->IsAddNewSplitLine(hori)) {
        md->SetSelectSplitLine(s, 0, false, -1);
        md->SetAddingNewSplitLine(false, false);
        emit CloseAddSplitLine();
        emit ClearSelectSplitLine();
    }
    md->ChangeSplitLineShow(s, 0);
    HostRefresh(0xC000);
}

void CFeedstageToolBarDlg::SplitlineLayoutSet() {
    CSplitLinePresetLayoutDlg dlg(this);
    // Cancelling leaves the selection and the display untouched.
    if (RunDialog(&dlg) != QDialog::Accepted) return;
    emit ClearSelectSplitLine();
    HostRefresh(0xC000);
}

void CFeedstageToolBarDlg::ChangeSelectedSplitlinePos() {
    CSplitLineChangePosition dlg(nullptr);
    if (RunDialog(&dlg) == QDialog::Accepted) HostRefresh(0xC000);
}

// While a line is being placed, this cancels the placing and removes no stored line. Otherwise it
// deletes the selected one.
void CFeedstageToolBarDlg::DeleteSelectedSplitline() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = Sender();
    bool placingHori = false;
    if (md->IsAddNewSplitLine(placingHori)) {
        md->SetSelectSplitLine(s, 0, false, -1);
        md->SetAddingNewSplitLine(false, false);
        emit CloseAddSplitLine();
    } else {
        bool hori = false;
        int pos = -1;
        md->GetSelectSplitLine(s, 0, hori, pos);
        int H = 0, V = 0;
        md->GetSplitLineCount(s, 0, H, V);
        // The selection is known by direction and position, but deletion needs an index, so the
        // lines of that direction are searched. With lines at 100, 400 and 900 and 400 selected,
        // index 1 is deleted; if two share a position, the first goes.
        const int n = hori ? H : V;
        int found = -1;
        for (int i = 0; i < n && found < 0; ++i)
            if (md->GetSplitLinePosition(s, 0, hori, i) == pos) found = i;
        // No match means nothing to delete, so neither the signal nor the refresh below is sent.
        if (found < 0) return;
        md->DeleteSplitLine(s, 0, hori, found);
        md->SetSelectSplitLine(s, 0, hori, -1);
    }
    emit ClearSelectSplitLine();
    HostRefresh(0xC000);
}

void CFeedstageToolBarDlg::DeleteAllSplitline() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    if (CCustomMessageBox::information(nullptr, tr("是否删除所有参考线？"), CMB_Yes | CMB_No,
                                       CMB_Ok, 0x7FFFFFFF) != CMB_Yes)
        return;
    const int s = Sender();
    md->SetSelectSplitLine(s, 0, true, -1);
    int H = 0, V = 0;
    md->GetSplitLineCount(s, 0, H, V);
    // Deleting from the last index down keeps the remaining indexes valid. Going upwards, each
    // deletion would shift the following lines and skip some.
    for (int i = H - 1; i >= 0; --i) md->DeleteSplitLine(s, 0, true, i);
    for (int i = V - 1; i >= 0; --i) md->DeleteSplitLine(s, 0, false, i);
    emit CloseAddSplitLine();
    emit ClearSelectSplitLine();
    HostRefresh(0xC000);
}

void CFeedstageToolBarDlg::OpenSignalBackupMenu() {
    m_pBackupMenu->clear();
    if (!g_pSenderLogic) return;
    const int s = Sender();
    const int current = g_pSenderLogic->GetSignalBackup(s);
    const bool quarrin = g_pSenderLogic->GetSenderTypeValue(s) == kQuarrin;
    const struct {
        const char* text;
        int mode;
    } modes[] = {
        {QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "窗口信号失效，对应窗口输出黑屏"), 0},
        {QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "任意窗口信号失效，设备不输出图像"), 1},
        {QT_TRANSLATE_NOOP("CFeedstageToolBarDlg", "所有窗口信号失效，设备不输出图像"), 2}};
    for (const auto& m : modes) {
        // This sender type is offered only modes 0 and 2.
        if (quarrin && m.mode == 1) continue;
        QAction* a =
            AddEntry(m_pBackupMenu, tr(m.text), current == m.mode ? kCheckIcon : QString());
        // Copied so that the lambda doesn't refer to the local table, which ends with this call.
        const int mode = m.mode;
        connect(a, &QAction::triggered, this, [this, mode] { SignalBackupSelected(mode); });
    }
}

void CFeedstageToolBarDlg::SignalBackupSelected(int mode) {
    // The menu isn't updated here; the check mark follows when it is next opened and reads the
    // mode again.
    if (g_pFeedstageLogic) g_pFeedstageLogic->SetSignalBackup(Sender(), uint8_t(mode));
}

// Offers one of two menus, depending on IsProcessorV: 16 preset slots to save to plus loading, or
// scene saving and scene management.
void CFeedstageToolBarDlg::OpenPresetMenu() {
    m_pPresetMenu->clear();
    ISenderLogic* sl = g_pSenderLogic;
    if (!sl) return;
    const int s = Sender();
    if (!sl->IsProcessorV()) {
        QMenu* save = m_pPresetMenu->addMenu(tr("保存为预置"));
        save->setStyleSheet(MenuStyle());
        save->setMinimumWidth(235);
        for (int i = 0; i < 16; ++i) {
            QAction* a = save->addAction(sl->GetSenderPresetName(s, i, true, -1));
            connect(a, &QAction::triggered, this, [this, i] { SaveToPreset(i); });
        }
        // The save submenu is hidden for an offline sender, while loading stays listed.
        save->menuAction()->setVisible(sl->IsSenderOnline(s));
        QAction* load = m_pPresetMenu->addAction(tr("加载预置参数"));
        connect(load, &QAction::triggered, this, &CFeedstageToolBarDlg::ReCallPreset);
        return;
    }
    QAction* scene = m_pPresetMenu->addAction(tr("预置场景保存"));
    // No scene can be saved while a scene cycle is running.
    scene->setEnabled(!Cycling(s));
    connect(scene, &QAction::triggered, this, &CFeedstageToolBarDlg::SaveScene);
    const bool sync = g_pModuleDataFeedstage && g_pModuleDataFeedstage->GetLoadPresetSync();
    QAction* manage = m_pPresetMenu->addAction(sync ? tr("预置场景管理(关闭同时加载预置开启)")
                                                    : tr("预置场景管理"));
    // Scene management is closed off while presets are loaded in sync, and the entry's text says
    // so.
    manage->setEnabled(!sync);
    connect(manage, &QAction::triggered, this, &CFeedstageToolBarDlg::SceneManage);
}

void CFeedstageToolBarDlg::SaveToPreset(int slot) {
    ISenderLogic* sl = g_pSenderLogic;
    if (!sl) return;
    const int s = Sender();
    // The dialog gets pointers to name and color. Both are declared before it and therefore
    // destroyed after it.
    QString name = sl->GetSenderPresetName(s, slot, false, -1);
    unsigned char color = sl->GetSenderIsPresetColor(s, slot);
    CVideoSavePresetDlg dlg(&name, slot, &color, this);
    RunDialog(&dlg);
}

void CFeedstageToolBarDlg::ReCallPreset() {
    {
        // The inner scope destroys the dialog before the bar is refreshed.
        CVideoRecallPresetDlg dlg(this);
        RunDialog(&dlg);
    }
    SetControlState();
}

void CFeedstageToolBarDlg::SaveScene() {
    {
        CSceneSaveDlg dlg(this);
        RunDialog(&dlg);
    }
    // Runs whether the scene was saved or cancelled, as the dialog's result isn't looked at.
    if (g_pSenderLogic) DetectOneBesideBar(g_pSenderLogic, Sender(), this);
}

// Runs scene management for the current sender, with a detection before and after. Since s is
// taken once at the start, every step refers to the same sender even if the current one changes
// meanwhile.
void CFeedstageToolBarDlg::SceneManage() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    ISenderLogic* sl = g_pSenderLogic;
    if (!md || !sl) return;
    const int s = Sender();
    DetectSpecialBesideBar(sl, s, EnPrcVDetectFlag(10), -1, this);
    // The preset view is pointed at this sender only while the dialog is open. The earlier choice
    // is put back right after it closes, however it was closed.
    const int kept = md->GetPresetViewSelSender();
    md->SetPresetViewSelSender(s);
    {
        CPresetSceneManagerDlg dlg(this);
        RunDialog(&dlg);
    }
    md->SetPresetViewSelSender(kept);
    DetectBesideBar(sl,
                    {SPageDetect::Special(s, EnPrcVDetectFlag(9)),
                     SPageDetect::Special(s, EnPrcVDetectFlag(10))},
                    this);
    // Layer data is updated before SetControlState, which reads the layer count and selection from
    // it.
    md->UpdateSenderLayerInfos(s);
    SetControlState();
    HostRefresh(0x1C000);
}
