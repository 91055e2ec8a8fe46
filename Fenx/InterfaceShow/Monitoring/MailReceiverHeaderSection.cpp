#include "MailReceiverHeaderSection.h"

#include "CustomFont.h"
#include "CustomLabel.h"
#include "StyleSheetDefine.h"

CMailReceiverHeaderSection::CMailReceiverHeaderSection(QWidget* parent) : QWidget(parent) {
    InitControl();
}

void CMailReceiverHeaderSection::InitControl() {
    m_pLabel = new CCustomLabel(this);
    m_pLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pLabel->installEventFilter(this);
}

void CMailReceiverHeaderSection::setTitle(const QString& title) {
    m_pLabel->setText(title);
}

bool CMailReceiverHeaderSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pLabel) setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

void CMailReceiverHeaderSection::paintEvent(QPaintEvent*) {
    m_pLabel->setGeometry(10, 0, width(), height());
    m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}
