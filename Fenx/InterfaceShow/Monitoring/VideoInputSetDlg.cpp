#include "VideoInputSetDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomScrollArea.h"
#include "IMonitorLogic.h"
#include "ISenderLogic.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"
#include "SignalChartSelectLabel.h"
#include "StyleSheetDefine.h"

using namespace monitoring;

namespace {
bool ToFibre(int s) {
    return g_pSenderLogic && g_pSenderLogic->IsSenderToFiber(s);
}

SInputSignalSetting Entry(int sender, const SSignalPosInfo& in, bool format, const QString& text,
                          bool processorV) {
    SInputSignalSetting e;
    e.senderIndex = sender;
    e.senderType = g_pSenderLogic ? int(g_pSenderLogic->GetSenderTypeValue(sender)) : 0;
    e.signalType = uint8_t(in.sourceType & 0xFF);
    e.slotNum = in.slotNum;
    e.sourceIndex = in.sourceIndex;
    e.bFormat = format;
    CVideoInputSetDlg::GetInputInfoByString(text, e.frequency, e.width, e.height);
    e.typeName = CSignalChartSelectLabel::InputName(sender, in, processorV);
    return e;
}
}  // namespace

CVideoInputSetDlg::CVideoInputSetDlg(QWidget* parent) : CCustomDialog(parent) {
    if (g_pMonitorLogic) g_pMonitorLogic->ResetInterfaceData();
    m_senderIndex = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : 0;
    if (g_pSenderLogic && !g_pSenderLogic->IsSenderOnline(m_senderIndex))
        m_senderIndex = g_pSenderLogic->GetFirstONScIndex();
    setWindowTitle(tr("视频信号监控设置"));
    setFixedWidth(650);
    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    const auto button = [&](const QString& text, int width) {
        auto* b = new QPushButton(text, this);
        b->setStyleSheet(buttonStyle);
        b->setFixedSize(FitWidth(b, width), 25);
        return b;
    };
    m_pCombo = new CCustomComboBox(this);
    m_pCombo->setFixedSize(180, 25);
    m_pMenu = new QMenu(this);
    m_pAllButton = button(tr("应用到所有主控"), 180);
    m_pScroll = new CCustomScrollArea(this);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    m_pScroll->verticalScrollBar()->setFixedWidth(10);
    m_pScroll->horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    m_pScroll->horizontalScrollBar()->setFixedHeight(10);
    m_pScroll->setStyleSheet("QScrollArea{background:transparent;border:none;}");
    m_pScroll->setWidgetResizable(true);
    m_pTable = new CSignalChartSelectLabel(m_pScroll);
    m_pApply = button(tr("应用"), 80);
    m_pOk = button(tr("确定"), 80);
    m_pCancel = button(tr("取消"), 80);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(15);
    top->addWidget(m_pCombo);
    top->addWidget(m_pAllButton);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(15);
    bottom->addStretch();
    bottom->addWidget(m_pApply);
    bottom->addWidget(m_pOk);
    bottom->addWidget(m_pCancel);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 20, 20, 20);
    v->setSpacing(12);
    v->addLayout(top);
    v->addWidget(m_pScroll);
    v->addLayout(bottom);
    connect(m_pAllButton, &QPushButton::clicked, this, &CVideoInputSetDlg::ApplyToAllSender);
    connect(m_pCombo, &CCustomComboBox::Activated, this, &CVideoInputSetDlg::SenderSelectChange);
    connect(m_pApply, &QPushButton::clicked, this, &CVideoInputSetDlg::ApplyToCurSender);
    connect(m_pOk, &QPushButton::clicked, this, &CVideoInputSetDlg::ApplyAndClose);
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
    SetControlState();
}

void CVideoInputSetDlg::SetControlState() {
    m_pMenu->clear();
    for (int& s : m_menuSenders) s = 0;
    int current = 0, n = 0;
    const int count = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    for (int s = 0; s < count && n < kMaxSenders; ++s) {
        if (!g_pSenderLogic || !g_pSenderLogic->IsSenderOnline(s) || ToFibre(s)) continue;
        if (s == m_senderIndex) current = n;
        m_menuSenders[n++] = s;
        m_pMenu->addAction(g_pProjectData->GetShowSenderName(s, true));
    }
    m_pCombo->SetMenu(m_pMenu, true, true, true);
    m_pCombo->SetCurrentIndex(current, true);
    m_lastTableSender = m_senderIndex;
    m_pTable->RefreshLabel(m_senderIndex);
    m_pScroll->setWidget(m_pTable);
    m_pScroll->setFixedHeight(qMin(m_pTable->minimumHeight(), 600));
    setFixedHeight(m_pScroll->height() + 114);
}

void CVideoInputSetDlg::SenderSelectChange(int i) {
    if (i < 0 || i >= kMaxSenders) return;
    m_senderIndex = m_menuSenders[i];
    if (m_senderIndex == m_lastTableSender) return;
    m_pTable->RefreshLabel(m_senderIndex);
    m_lastTableSender = m_senderIndex;
}

void CVideoInputSetDlg::ApplyToCurSender() {
    if (!g_pMonitorData) return;
    CMonitorInterfaceData settings;
    g_pMonitorData->GetInterfaceData(settings);
    InputVideoArray& list = settings.GetSenderSetting()->allInputVideos;
    for (int k = list.size() - 1; k >= 0; --k)
        if (list[k].senderIndex == m_senderIndex) list.removeAt(k);
    for (int r = 0; r < m_pTable->GetInputSignalCount(); ++r) {
        if (!m_pTable->IsSignalEnable(r)) continue;
        list << Entry(m_senderIndex, m_pTable->GetSignalPosInfo(r),
                      m_pTable->IsSignalFormatEnable(r), m_pTable->GetExpectFormat(r),
                      m_pTable->IsProcessorV());
    }
    if (g_pMonitorLogic) g_pMonitorLogic->UpdateInterfaceData(settings);
}

void CVideoInputSetDlg::ApplyToAllSender() {
    if (!g_pMonitorData || !g_pProjectData) return;
    CMonitorInterfaceData settings;
    g_pMonitorData->GetInterfaceData(settings);
    InputVideoArray& list = settings.GetSenderSetting()->allInputVideos;
    list.clear();
    const int rows = m_pTable->GetInputSignalCount();
    for (int s = 0; s < g_pProjectData->GetSenderCount() && rows > 0; ++s) {
        if (ToFibre(s)) continue;
        SSignalPosInfo inputs[CSignalChartSelectLabel::kMaxInputs];
        int count = 0;
        CSignalChartSelectLabel::GetVideoInputInfo(count, inputs, s);
        for (int r = 0; r < rows; ++r) {
            if (!m_pTable->IsSignalEnable(r)) continue;
            const SSignalPosInfo p = m_pTable->GetSignalPosInfo(r);
            for (int k = 0; k < count; ++k) {
                const SSignalPosInfo& in = inputs[k];
                if (in.sourceType != p.sourceType || in.slotNum != p.slotNum ||
                    in.sourceIndex != p.sourceIndex)
                    continue;
                list << Entry(s, in, m_pTable->IsSignalFormatEnable(r),
                              m_pTable->GetExpectFormat(r), m_pTable->IsProcessorV());
            }
        }
    }
    if (g_pMonitorLogic) g_pMonitorLogic->UpdateInterfaceData(settings);
}

void CVideoInputSetDlg::ApplyAndClose() {
    ApplyToCurSender();
    done(1);
}

void CVideoInputSetDlg::GetInputInfoByString(const QString& text, double& hz, int& width,
                                             int& height) {
    const int stage = ParseFormatText(text, width, height, hz);
    if (stage < 2) width = height = 0, hz = 0;
}
