#include "SignalSetDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CustomFont.h"
#include "CustomSpinBox.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "MonitoringGlobal.h"
#include "StyleSheetDefine.h"

using namespace monitoring;

namespace {
CCustomSpinBox* Box(QWidget* parent, int decimals, double min, double max, int width) {
    auto* b = new CCustomSpinBox(decimals, parent);
    b->SetMinMax(min, max);
    b->setFixedSize(width, 24);
    return b;
}
}  // namespace

CSignalSetDlg::CSignalSetDlg(int senderIndex, QWidget* parent, QString format, SSignalPosInfo input)
    : CCustomDialog(parent), m_senderIndex(senderIndex), m_input(input), m_format(format) {
    setWindowTitle(tr("格式编辑"));
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    auto* row = new QWidget(this);
    m_pWidth = Box(row, 0, 64, 16384, 60);
    m_pHeight = Box(row, 0, 64, 16384, 60);
    m_pRate = Box(row, 3, 23, 240, 80);
    const auto label = [&](const char* text) {
        auto* l = new QLabel(text, row);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(labelStyle);
        return l;
    };
    const auto button = [&](const QString& text, QWidget* on) {
        auto* b = new QPushButton(text, on);
        b->setStyleSheet(buttonStyle);
        b->setFixedSize(FitWidth(b, 80), 24);
        return b;
    };
    m_pFromInput = button(tr("来自输入"), row);
    m_pOk = button(tr("确定"), this);
    m_pCancel = button(tr("取消"), this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(2, 2, 2, 2);
    rowLayout->setSpacing(0);
    rowLayout->addWidget(m_pWidth);
    rowLayout->addWidget(label("x"));
    rowLayout->addWidget(m_pHeight);
    rowLayout->addWidget(label("@"));
    rowLayout->addWidget(m_pRate);
    rowLayout->addWidget(label("Hz"));
    rowLayout->addSpacing(10);
    rowLayout->addWidget(m_pFromInput);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(60);
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 10, 10, 10);
    v->setSpacing(10);
    v->addWidget(row);
    v->addLayout(buttons);
    // A longer translation of the source button widens the dialog to hold the row.
    for (QWidget* w : row->findChildren<QWidget*>()) w->ensurePolished();
    setFixedSize(std::max(350, v->sizeHint().width()), 120);
    connect(m_pFromInput, &QPushButton::clicked, this, &CSignalSetDlg::SetToCurrent);
    connect(m_pOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
    SetControlState();
}

QString CSignalSetDlg::GetSetFormat() const {
    return MakeFormatText(int(m_pWidth->value()), int(m_pHeight->value()), m_pRate->value());
}

void CSignalSetDlg::SetControlState() {
    int w = 1920, h = 1080;
    double hz = 60;
    if (!m_format.isEmpty() && ParseFormatText(m_format, w, h, hz) < 3) {
        w = 1920;
        h = 1080;
        hz = 60;
    }
    // The boxes hold the values within their limits.
    m_pWidth->setValue(w);
    m_pHeight->setValue(h);
    m_pRate->setValue(hz);
    const QString now = g_pFeedstageLogic ? g_pFeedstageLogic->GetInputSignalFormatString(
                                                m_senderIndex, m_input, true)
                                          : QString();
    if (now.isEmpty() || now == "unknow video" || now == tr("无信号") || now == tr("未连接")) {
        m_pFromInput->hide();
        setFixedSize(290, 100);
    }
}

void CSignalSetDlg::SetToCurrent() {
    if (!g_pFeedstageLogic || !g_pSenderLogic) return;
    m_format = g_pSenderLogic->IsProcessorV()
                   ? g_pFeedstageLogic->GetProcessorInputFormat(
                         m_senderIndex, m_input.slotNum, m_input.sourceIndex, m_input.sourceType,
                         false, false, false)
                   : g_pFeedstageLogic->GetFormInputFormat(m_senderIndex, m_input.sourceType, true);
    SetControlState();
}
