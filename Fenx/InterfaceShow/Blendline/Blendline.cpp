#include "Blendline.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "BlendlineGlobal.h"
#include "BlendlineTreeDlg.h"
#include "BlendlineViewDlg.h"
#include "Devlogic.h"
#include "FenxData.h"
#include "IQuarvelindLabel.h"

using namespace blendline;

namespace {
CBlendline* s_pModule = nullptr;
}

bool Blendline_Init(IQuarvelindLabel* host, IFenxLabel** out) {
    if (!host || !out) return false;
    g_pIQuarvelindLabel = host;
    if (s_pModule) {
        *out = s_pModule;
        return true;
    }
    g_pProjectData = GetProjectData();
    g_pConstantData = GetConstantData();
    g_pConfigData = GetConfigData();
    g_pRuntimeData = GetRuntimeData();
    g_pMonitorData = GetMonitorData();
    g_pSenderLogic = GetHwSenderLogic();
    g_pReceiverLogic = GetHwReceiverLogic();
    g_pFeedstageLogic = GetHwFeedstageLogic();
    g_pCaliBlendlineLogic = GetHwCaliBlendlineLogic();
    g_pAdvancedBlendlineLogic = GetHwAdvancedBlendlineLogic();
    g_pColorBrightLogic = GetHwColorBrightLogic();
    g_pMonitorLogic = GetHwMonitorLogic();
    s_pModule = new CBlendline(host->GetParentWnd());
    *out = s_pModule;
    return true;
}

CBlendline::CBlendline(QWidget* parent) : QWidget(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_pTreeDlg = new CBlendlineTreeDlg(this);
    m_pViewDlg = new CBlendlineViewDlg(this);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->addWidget(m_pTreeDlg);
    m_pSplitter->addWidget(m_pViewDlg);
    m_pSplitter->setStretchFactor(0, 10);
    m_pSplitter->setStretchFactor(1, 90);
    m_pSplitter->setChildrenCollapsible(false);
    auto* own = new QHBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(m_pSplitter);
}

// The host deletes the page at shutdown; a later entry then makes a new one.
CBlendline::~CBlendline() {
    if (s_pModule == this) s_pModule = nullptr;
}

void CBlendline::MoveWindow(QRect& rect) {
    setGeometry(rect);
}

void CBlendline::InterShowWindow(bool show) {
    setVisible(show);
}

void CBlendline::RefreshWindow(uint32_t mask, bool partial, bool) {
    if (mask & 0x10000) m_pTreeDlg->RefreshWindow();
    if (mask & 0x4000) m_pViewDlg->RefreshView(partial);
}
