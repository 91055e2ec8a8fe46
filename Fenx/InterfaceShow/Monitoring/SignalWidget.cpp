#include "SignalWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomScrollArea.h"
#include "IMonitorLogic.h"
#include "ISenderLogic.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"
#include "SignalChartLabel.h"
#include "StyleSheetDefine.h"

using namespace monitoring;

namespace {
const char* const kNoneSet =
    QT_TRANSLATE_NOOP("CSignalWidget", "该主控暂未设置信号监控项，请点击左侧按钮设置。");
const char* const kOffline =
    QT_TRANSLATE_NOOP("CSignalWidget", "该主控未连接，无法显示信号监控项。");
}  // namespace

CSignalWidget::CSignalWidget(QWidget* parent) : QWidget(parent) {
    SetBackground(this, QColor(17, 17, 17));
    m_pScroll = new CCustomScrollArea(this);
    m_pScroll->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    m_pScroll->verticalScrollBar()->setFixedWidth(14);
    m_pScroll->horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    m_pScroll->horizontalScrollBar()->setFixedHeight(14);
    m_pScroll->setWidgetResizable(true);
    m_pContent = new QWidget(m_pScroll);
    m_pContent->setStyleSheet(GetFontStyleSheet(
        "QWidget{border:0px solid rgb(74,74,74); background-color:rgb(17,17,17); color: white;}",
        "QWidget", 12));
    m_pSetButton = new QPushButton(tr("设置..."), m_pContent);
    m_pSetButton->setFixedSize(100, 24);
    m_pSetButton->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    connect(m_pSetButton, &QPushButton::clicked, this, &CSignalWidget::SignalSet);
    m_pMessage = new CCustomLabel(tr(kNoneSet), m_pContent);
    m_pMessage->setFixedHeight(24);
    m_pMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pMessage->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pChart = new CSignalChartLabel(m_pContent);
    auto* v = new QVBoxLayout(m_pContent);
    v->setContentsMargins(50, 50, 50, 20);
    v->setSpacing(5);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(m_pSetButton);
    row->addWidget(m_pMessage);
    row->addStretch();
    v->addLayout(row);
    v->addWidget(m_pChart);
    v->addStretch();
    m_pScroll->setWidget(m_pContent);
    RefreshWindow();
}

void CSignalWidget::RefreshWindow() {
    CMonitorInterfaceData settings;
    if (g_pMonitorData) g_pMonitorData->GetInterfaceData(settings);
    const int cur = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
    const int type = g_pSenderLogic && cur >= 0 ? int(g_pSenderLogic->GetSenderTypeValue(cur)) : 0;
    int n = 0;
    for (const SInputSignalSetting& e : settings.GetSenderSetting()->allInputVideos)
        if (cur >= 0 && e.senderIndex == cur && e.senderType == type) ++n;
    m_pMessage->setVisible(n == 0);
    m_pChart->setVisible(n > 0);
    m_pChart->RefreshLabel(n);
    m_pSetButton->setEnabled(!(g_pMonitorLogic && g_pMonitorLogic->IsMonitoring()));
    if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(cur)) {
        m_pSetButton->setVisible(true);
        m_pChart->setVisible(n > 0);
        m_pMessage->setText(tr(kNoneSet));
    } else {
        m_pSetButton->setVisible(false);
        m_pChart->setVisible(false);
        m_pMessage->setVisible(true);
        m_pMessage->setText(tr(kOffline));
    }
}

void CSignalWidget::SignalSet() {
    RunVideoInputSetDlg(this);
}

void CSignalWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_pScroll->setGeometry(0, 0, width(), height());
    m_pScroll->setFixedHeight(height());
}

void CSignalWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    const QPixmap mark(":/WaterMark_Level.png");
    if (mark.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(width() - mark.width() - 20, height() - mark.height() - 20, mark);
}
