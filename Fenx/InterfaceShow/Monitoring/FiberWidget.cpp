#include "FiberWidget.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "ModuleDataMonitoring.h"
#include "MonitoringGlobal.h"
#include "StyleSheetDefine.h"

namespace monitoring {
void BuildMarker(QWidget* w, CCustomLabel*& icon, CCustomLabel*& number) {
    w->setMouseTracking(true);
    icon = new CCustomLabel(w);
    number = new CCustomLabel(w);
    icon->setMouseTracking(true);
    number->setMouseTracking(true);
    number->setAlignment(Qt::AlignCenter);
    number->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    auto* box = new QHBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    box->addStretch();
    box->addWidget(icon);
    box->addWidget(number);
    box->addStretch();
}
}  // namespace monitoring

CFiberWidget::CFiberWidget(QWidget* parent) : QWidget(parent) {
    monitoring::BuildMarker(this, m_pIconLabel, m_pNumLabel);
    setFixedSize(37, 20);
    m_pIconLabel->setFixedSize(18, 18);
}

QString CFiberWidget::NumberText(int index) {
    return QString::number(index + 1) + (index <= 8 ? " " : "");
}

void CFiberWidget::Update() {
    const QString path = QString(":/Monitor/") + (m_bBackup ? "FiberBackup/" : "FiberSrc/") +
                         (m_bWarning ? "Warning.svg" : "Normal.svg");
    m_pIconLabel->setStyleSheet("QLabel{background:transparent; image:url(" + path +
                                "); margin:0px;}");
    m_pIconLabel->style()->unpolish(m_pIconLabel);
    m_pIconLabel->style()->polish(m_pIconLabel);
    m_pNumLabel->setText(NumberText(m_index));
    monitoring::SetBackground(this, m_bSelected ? QColor(49, 114, 196) : QColor(0, 0, 0, 0));
    update();
}

void CFiberWidget::mousePressEvent(QMouseEvent* event) {
    if (m_bSelected || event->button() != Qt::LeftButton) return;
    int mainIndex = m_index, backupIndex = -1;
    if (m_bSelfBackupEnable && m_bBackup) {
        mainIndex = m_index - m_mainBackupInterval;
        backupIndex = m_index;
    } else if (m_bSelfBackupEnable) {
        backupIndex = m_index + m_mainBackupInterval;
    } else if (m_bInnerBackupEnable) {
        backupIndex = m_index;
    }
    CModuleDataMonitoring::m_instance->SetShowFiberIndex(mainIndex, backupIndex);
    emit ExchangeFiberSelected();
}
