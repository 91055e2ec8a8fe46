/*
 * Draws a dark rounded box with a bulb icon and a word-wrapped list of conditions. The constructor
 * builds the layout and fills the text once; after a change of sender or language UpdateText has
 * to be called again, as nothing here listens for either. It collects the lines in a string
 * builder and replaces the whole text.
 */
#include "TipWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>

#include "ConfigData.h"
#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "TipStrBuilder.h"

using namespace control;

namespace {
constexpr int kChinese = 2052;
}  // namespace

CTipWidget::CTipWidget(QWidget* parent) : QWidget(parent) {
    m_pBulb = new CCustomLabel(this);
    m_pBulb->setPixmap(QPixmap(":/Control/Tips/Bulb.svg"));
    m_pBulb->setFixedSize(16, 16);
    m_pText = new CCustomLabel(this);
    m_pText->setWordWrap(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 8, 8);
    row->setSpacing(4);
    row->addWidget(m_pBulb, 0, Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(m_pText, 1);
    InitFontStyle();
    UpdateText();
}

void CTipWidget::InitFontStyle() {
    m_pText->setStyleSheet(GetFontStyleSheet(
        "QLabel{color:rgb(255,255,255);background:transparent;border:none;}", "QLabel", 10));
}

void CTipWidget::UpdateText() {
    CTipStrBuilder builder;
    // Without configuration data the Chinese full stop is not used.
    builder.SetUseChinesePeriod(g_pConfigData && int(g_pConfigData->GetLanguageType()) == kChinese);
    builder.SetTitleString(tr("低延迟生效条件"));
    builder.AddListString(tr("单窗口"));
    builder.AddListString(tr("不开启裁剪/缩放"));
    // Stays 0 when the sender logic or the project data is missing, and the last line then names 0
    // as the limit.
    uint32_t width = 0;
    if (g_pSenderLogic && g_pProjectData)
        width = g_pSenderLogic->GetLowDelayWidth(g_pProjectData->GetCurSenderIndex());
    builder.AddListString(tr("输出口控制区域的宽不超过%1").arg(width));
    m_pText->setText(builder.GetResult());
}

QString CTipWidget::Text() const {
    return m_pText->FullText();
}

// Paints only the background; the icon and the text are child widgets and appear on top of it.
void CTipWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRoundedRect(rect(), 6, 6);
}
