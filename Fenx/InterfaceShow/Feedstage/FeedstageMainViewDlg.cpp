/*
 * Frames the layer canvas with a top and a left ruler and carries reference-line work between them
 * and the shared feedstage data. Refreshes run downwards: RefreshWindow decides whether the widget
 * is visible, hands the line positions to the rulers, then refreshes the canvas. Input runs
 * upwards: the rulers signal selections, drags and menu requests, and the handlers here write them
 * to g_pModuleDataFeedstage. The selection stored there links the steps, since a finished drag
 * takes its target position from it.
 */
#include "FeedstageMainViewDlg.h"

#include <QGridLayout>
#include <QIcon>
#include <QMenu>

#include "CustomFont.h"
#include "DesignBackground.h"
#include "FeedstageGlobal.h"
#include "FeedstageLayerView.h"
#include "FeedstageScaleDlg.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SplitLineChangePosition.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
int CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}
}  // namespace

// InitControl has to come before the layout and the connections, which use the three child
// pointers it creates.
CFeedstageMainViewDlg::CFeedstageMainViewDlg(QWidget* parent) : QWidget(parent) {
    feedstage::FillBackground(this, QColor(40, 40, 40));
    setMouseTracking(true);
    InitControl();
    SetControlRect();
    connect(this, &CFeedstageMainViewDlg::AddHoriSplitLine, m_pView,
            &CFeedstageLayerView::AddHoriSplitLine);
    connect(this, &CFeedstageMainViewDlg::AddVertSplitLine, m_pView,
            &CFeedstageLayerView::AddVertSplitLine);
    connect(this, &CFeedstageMainViewDlg::CloseAddSplitLine, m_pView,
            &CFeedstageLayerView::CloseAddSplitLine);
    // Both rulers share the same slots, and bHori in the selection and menu signals says which
    // kind of line is meant. MoveSplitLine carries no such flag, so its handler reads the kind
    // from the stored selection.
    for (CFeedstageScaleDlg* ruler : {m_pHoriScale, m_pVertScale}) {
        connect(ruler, &CFeedstageScaleDlg::SplitLineSelect, this,
                &CFeedstageMainViewDlg::OnSplitLineSelect);
        connect(ruler, &CFeedstageScaleDlg::OpenSplitLineRightMenu, this,
                &CFeedstageMainViewDlg::OnSplitLineMenu);
        connect(ruler, &CFeedstageScaleDlg::MoveSplitLine, this,
                &CFeedstageMainViewDlg::OnMoveSplitLine);
        connect(m_pView, &CFeedstageLayerView::ClearSelectSplitLine, ruler,
                &CFeedstageScaleDlg::CleartSelectSplitPos);
        connect(this, &CFeedstageMainViewDlg::ClearSelectSplitLine, ruler,
                &CFeedstageScaleDlg::CleartSelectSplitPos);
    }
    connect(m_pView, &CFeedstageLayerView::SelectLayerChanged, this,
            &CFeedstageMainViewDlg::SelectLayerChanged);
    connect(this, &CFeedstageMainViewDlg::DirectOutputSelected, m_pView,
            &CFeedstageLayerView::ActionSlots);
}

void CFeedstageMainViewDlg::InitControl() {
    m_pVertScale = new CFeedstageScaleDlg(this);
    m_pVertScale->setFixedWidth(CFeedstageScaleDlg::kThickness);
    m_pVertScale->SetVertical(true);
    m_pHoriScale = new CFeedstageScaleDlg(this);
    m_pHoriScale->setFixedHeight(CFeedstageScaleDlg::kThickness);
    m_pHoriScale->SetVertical(false);
    m_pView = new CFeedstageLayerView(this);
}

void CFeedstageMainViewDlg::SetControlRect() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Without margins or spacing the rulers start level with the canvas view, so offset 0 on a
    // ruler meets the view's left or top edge.
    grid->setSpacing(0);
    auto* corner = new QWidget(this);
    corner->setStyleSheet(
        "QWidget{border-top:0px; border-left:0px; border-right:1px solid rgb(149,149,149); "
        "border-bottom:1px solid rgb(149,149,149); background-color:rgb(40,40,40); "
        "border-style:outset;}");
    grid->addWidget(corner, 0, 0);
    grid->addWidget(m_pHoriScale, 0, 1);
    grid->addWidget(m_pVertScale, 1, 0);
    grid->addWidget(m_pView, 1, 1);
}

void CFeedstageMainViewDlg::RefreshWindow(unsigned mask) {
    const SNodeSelect node = g_pRuntimeData ? g_pRuntimeData->GetCurSelectNode() : SNodeSelect{};
    if (node.nodeType < 2) {
        hide();
        return;
    }
    // Back from the preset page the canvas starts at its top-left corner:
    // the scroll kept from before the page was hidden belongs to another
    // scale and left the canvas's edge and the window's title bar off screen.
    const bool returning = isHidden();
    // The hidden state has to be sampled before this call, which clears it. A refresh of an
    // already shown window therefore does not request the lock.
    show();
    m_pView->setVisible(true);
    if (returning && g_pRuntimeData)
        if (CDesignBackground* bg = g_pRuntimeData->GetDesignBackground())
            bg->SetLockLeftTopScaling(true);
    RefreshScaleDlg();
    m_pView->RefreshWindow(mask);
}

void CFeedstageMainViewDlg::RefreshScaleDlg() {
    TraceRefresh("rulers");
    const int s = CurSender();
    CModuleDataFeedstage* data = g_pModuleDataFeedstage;
    if (!data) return;
    const bool show = data->IsSplitLineShow(s, 0);
    m_pHoriScale->SetShowSplitLine(show);
    m_pVertScale->SetShowSplitLine(show);
    int hori = 0, vert = 0;
    data->GetSplitLineCount(s, 0, hori, vert);
    QList<int> h, v;
    // The lists cross over: a horizontal line is placed by its y, so h goes to the left ruler and
    // v to the top one. Horizontal lines at 100 and 300 become two marks down the left side.
    // RefreshWindow draws from these lists, so they are set first.
    for (int i = 0; i < hori; ++i) h << data->GetSplitLinePosition(s, 0, true, i);
    for (int j = 0; j < vert; ++j) v << data->GetSplitLinePosition(s, 0, false, j);
    m_pVertScale->SetSplitLinePos(h);
    m_pHoriScale->SetSplitLinePos(v);
    m_pHoriScale->RefreshWindow();
    m_pVertScale->RefreshWindow();
}

void CFeedstageMainViewDlg::RefreshMainView(unsigned mask) {
    m_pView->RefreshWindow(mask);
}

void CFeedstageMainViewDlg::ChangeSelectedSplitlinePos(bool, int) {
    CSplitLineChangePosition dialog(this);
    if (RunDialog(&dialog) == 1) HostRefresh(0xC000);
}

void CFeedstageMainViewDlg::DeleteSelectedSplitline(bool bHori, int index) {
    const int s = CurSender();
    if (g_pModuleDataFeedstage) {
        g_pModuleDataFeedstage->DeleteSplitLine(s, 0, bHori, index);
        // The selection is a position, not a reference to the line, so it would outlive the
        // deletion. It is reset to -1 here and in both rulers before the refresh, or a pressed
        // arrow could be drawn where no line is left.
        g_pModuleDataFeedstage->SetSelectSplitLine(s, 0, bHori, -1);
    }
    m_pHoriScale->CleartSelectSplitPos();
    m_pVertScale->CleartSelectSplitPos();
    HostRefresh(0xD000);
}

// pos is a canvas position, with -1 for no selection. A drag calls this on its mouse moves, so the
// stored selection follows the pointer while the line itself stays where it was.
void CFeedstageMainViewDlg::OnSplitLineSelect(int sender, bool bHori, int pos) {
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetSelectSplitLine(sender, 0, bHori, pos);
    HostRefresh(0xC000);
}

void CFeedstageMainViewDlg::OnSplitLineMenu(QPoint globalPos, bool bHori, int index) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu->setSizeIncrement(235, 26);
    QAction* change =
        menu->addAction(QIcon(":/Feedstage/Splitline/ChangePos.svg"), tr("修改选中参考线位置..."));
    QAction* remove =
        menu->addAction(QIcon(":/Feedstage/Splitline/DeleteSelected.svg"), tr("删除选中参考线"));
    // The lambdas copy bHori and index, so a chosen action still refers to the line that was
    // clicked.
    connect(change, &QAction::triggered, this,
            [this, bHori, index] { ChangeSelectedSplitlinePos(bHori, index); });
    connect(remove, &QAction::triggered, this,
            [this, bHori, index] { DeleteSelectedSplitline(bHori, index); });
    RunMenu(menu, globalPos);
}

// index names the line and the stored selection supplies its new position: after a drag from 200
// to 260 the selection already reads 260. Without a selection nothing is moved.
void CFeedstageMainViewDlg::OnMoveSplitLine(int index) {
    const int s = CurSender();
    bool hori = false;
    int pos = -1;
    if (g_pModuleDataFeedstage && g_pModuleDataFeedstage->GetSelectSplitLine(s, 0, hori, pos))
        g_pModuleDataFeedstage->MoveSplitLine(s, 0, hori, index, pos);
}
