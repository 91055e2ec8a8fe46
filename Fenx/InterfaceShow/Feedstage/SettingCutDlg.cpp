/*
 * Loads an input's crop record, fits it to the canvas and shows it in a view with rulers and a
 * side panel. The dialog owns the record, while the view and the panel receive the same pointer,
 * so all three work on one state. The canvas size and the crop rectangle are handed to
 * g_pModuleDataFeedstage. RefreshWindow redraws parts by mask, and resizeEvent rescales the view
 * before redrawing everything.
 */
#include "SettingCutDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>

#include "DesignBackground.h"
#include "FeedstageGlobal.h"
#include "FeedstageScaleDlg.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PageDetect.h"
#include "RuntimeData.h"
#include "SettingCutLayerView.h"
#include "SettingCutSidePanelDlg.h"

using namespace feedstage;

CSettingCutDlg::CSettingCutDlg(int sender, const SSignalPosInfo& input, QWidget* parent)
    : CCustomDialog(parent, true), m_nSender(sender), m_input(input) {
    if (g_pRuntimeData) g_pRuntimeData->SetFeedstageSubDlg(enCutSetDlgView);
    // Qt holds back the resize event of a dialog not yet shown, so resizeEvent, which uses the
    // view, rulers and panel without testing them, runs after they exist.
    resize(900, 600);  // the user may enlarge or maximise it
    FillBackground(this, QColor(32, 32, 32));
    if (g_pSenderLogic) {
        if (g_pSenderLogic->IsProcessorV())
            DetectSpecialBesideBar(g_pSenderLogic, sender, enPrcVInputVideo, input.slotNum, this);
        else
            DetectOneBesideBar(g_pSenderLogic, sender, this);
    }
    // Has to be created and filled before the panel and the view, which are given the pointer.
    // They are child widgets and are destroyed after the record, so their destructors must not use
    // it.
    m_pRecord = new SSenderVideoAndClipInfo();
    SSenderVideoAndClipInfo& r = *m_pRecord;
    if (g_pFeedstageLogic) {
        g_pFeedstageLogic->GetInputSignalCutInfo(sender, input, r);
        setWindowTitle(g_pFeedstageLogic->GetInputSignalTypeString(sender, input, false));
    }
    // The canvas is the size of the live signal if there is one, otherwise the reference size in
    // the record.
    int W = r.bSignal ? r.signalWidth : r.refWidth;
    int H = r.bSignal ? r.signalHeight : r.refHeight;
    // An input that reports neither a signal nor a format gives no canvas
    // to fit the crop into: the crop the device keeps stands, on the
    // smallest canvas that holds it, and nothing is sent for it.
    const bool canvasKnown = W > 0 && H > 0;
    if (!canvasKnown) {
        W = r.cutX + r.cutWidth;
        H = r.cutY + r.cutHeight;
    }

    m_pPanel = new CSettingCutSidePanelDlg(sender, m_pRecord, this);
    m_pPanel->setFixedWidth(270);
    m_pVertRuler = new CFeedstageScaleDlg(this);
    m_pVertRuler->setFixedWidth(14);
    m_pVertRuler->SetVertical(true);
    m_pVertRuler->SetShowSplitLine(false);
    m_pHoriRuler = new CFeedstageScaleDlg(this);
    m_pHoriRuler->setFixedHeight(14);
    m_pHoriRuler->SetVertical(false);
    m_pHoriRuler->SetShowSplitLine(false);
    m_pView = new CSettingCutLayerView(sender, m_pRecord, this);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 1, 0, 1);
    grid->setSpacing(0);
    grid->addWidget(m_pHoriRuler, 0, 1);
    grid->addWidget(m_pVertRuler, 1, 0);
    grid->addWidget(m_pView, 1, 1);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(2, 0, 0, 4);
    box->setSpacing(0);
    box->addLayout(grid);
    box->addWidget(m_pPanel);

    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    // The canvas size is set before the crop rectangle further down, which is expressed in its
    // pixels.
    if (md) md->SetCutCanvasSize(QSize(W, H));
    // A stored crop is fitted into the canvas; one that leaves fewer than
    // 64 pixels is replaced by the whole canvas, switched off.
    bool changed = false;
    if (!canvasKnown) {
        // nothing to fit against
    } else if (r.cutX + r.cutWidth > W) {
        // On a canvas 1920 wide, a crop at 1000 with width 1200 is cut to 920. With cutX at 2000
        // the difference is negative; max turns it into 0 before the cast to uint16_t could wrap
        // it, and the 64 pixel test below then resets the crop.
        r.cutWidth = uint16_t(std::max(W - r.cutX, 0));
        changed = true;
    }
    // Needs no canvasKnown test: for an unknown canvas H was set to cutY + cutHeight, so this
    // cannot be true.
    if (r.cutY + r.cutHeight > H) {
        r.cutHeight = uint16_t(std::max(H - r.cutY, 0));
        changed = true;
    }
    if (canvasKnown && (W - r.cutX < 64 || H - r.cutY < 64)) {
        r.bCutOn = 0;
        r.cutX = r.cutY = 0;
        r.cutWidth = uint16_t(W);
        r.cutHeight = uint16_t(H);
        changed = true;
    }
    if (md) {
        // The second point is inclusive, hence the -1: a crop at 0 with width 1920 ends at 1919.
        md->SetShowRect(QRect(QPoint(r.cutX, r.cutY),
                              QPoint(r.cutX + r.cutWidth - 1, r.cutY + r.cutHeight - 1)));
        // Only a crop that had to be corrected is sent, so opening the dialog on a fitting one
        // changes nothing on the device.
        if (changed) md->CutInputSignal(sender, r, true);
    }
}

CSettingCutDlg::~CSettingCutDlg() {
    // Hidden while the record lives: the focus leaving a crop field ends
    // its edit, which writes into the record.
    hide();
    delete m_pRecord;
    if (g_pRuntimeData) g_pRuntimeData->SetFeedstageSubDlg(enSingleSenderView);
}

CCustomCutRectItem* CSettingCutDlg::GetCutRectItem() const {
    return m_pView ? m_pView->GetCutRectItem() : nullptr;
}

void CSettingCutDlg::RefreshWindow(unsigned mask, bool cutEnabled, bool) {
    // The full mask is handled apart so each part is redrawn once; taken bit by bit, 0x4000 and
    // 0x8000 would both redraw the rulers.
    if (mask == 0xFFFFFFFFu) {
        m_pHoriRuler->RefreshWindow();
        m_pVertRuler->RefreshWindow();
        m_pView->RefreshWindow(cutEnabled);
        m_pPanel->RefreshWindow(cutEnabled);
        return;
    }
    if (mask & 0x800) m_pPanel->RefreshWindow(cutEnabled);
    if (mask & 0x4000) {
        m_pHoriRuler->RefreshWindow();
        m_pVertRuler->RefreshWindow();
        m_pView->RefreshWindow(cutEnabled);
    }
    if (mask & 0x8000) {
        m_pHoriRuler->RefreshWindow();
        m_pVertRuler->RefreshWindow();
    }
}

void CSettingCutDlg::resizeEvent(QResizeEvent* event) {
    CCustomDialog::resizeEvent(event);
    // The client rectangle and the scale are updated first, so the rulers, view and panel are
    // redrawn for the new size.
    if (g_pRuntimeData)
        g_pRuntimeData->GetDesignBackground()->SetClientRect(
            11, QRect(0, 0, m_pView->width() - 1, m_pView->height() - 1));
    m_pView->AutoSetScale(this);
    m_pHoriRuler->RefreshWindow();
    m_pVertRuler->RefreshWindow();
    m_pView->RefreshWindow(m_pRecord->bCutOn != 0);
    m_pPanel->RefreshWindow(m_pRecord->bCutOn != 0);
}
