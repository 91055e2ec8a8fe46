/*
 * Keeps four labels in a row and rewrites their texts from the project and the sender logic. The
 * constructor creates them and calls RefreshWindow for the first fill; later calls replace the
 * texts, and GetText joins what the labels hold at that time.
 */
#include "QStatusArea.h"

#include <QHBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "ShellGlobal.h"
#include "StyleSheetDefine.h"

using namespace fenx;

QStatusArea::QStatusArea(QWidget* parent) : QWidget(parent) {
    setObjectName("StatusArea");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#StatusArea{background:rgb(32,32,32);}");
    setFixedHeight(28);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(24);
    const QString style = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    // Goes through the addresses of the members so that the loop can set them; the order here is
    // the order from left to right.
    for (CCustomLabel** l : {&m_pDeviceSet, &m_pSenders, &m_pOnline, &m_pCurrent}) {
        *l = new CCustomLabel(this);
        (*l)->setStyleSheet(style);
        layout->addWidget(*l);
    }
    layout->addStretch();
    RefreshWindow();
}

void QStatusArea::RefreshWindow() {
    // Without a project the labels keep the texts they have.
    if (!g_pProjectData) return;
    QString set = g_pProjectData->GetDeviceSetName();
    if (g_pProjectData->GetDemoModeEnable()) set = tr("演示模式");
    const QString device = set.isEmpty() ? tr("未连接") : set;
    // A sender that stopped answering and answers again is said to be back.
    m_pDeviceSet->setText(g_pSenderLogic && g_pSenderLogic->IsProjectSenderBack()
                              ? tr("设备：%1（主控已重新连接）").arg(device)
                              : tr("设备：%1").arg(device));
    const int senders = g_pProjectData->GetSenderCount();
    m_pSenders->setText(tr("主控数量：%1").arg(senders));
    int online = 0;
    // Without sender logic the loop ends at once and the count stays 0.
    for (int i = 0; i < senders && g_pSenderLogic; ++i)
        if (g_pSenderLogic->IsSenderOnline(i)) ++online;
    m_pOnline->setText(tr("在线主控：%1").arg(online));
    // The project answers index 0 also when it holds no sender.
    const int current = g_pProjectData->GetCurSenderIndex();
    // With no sender, index 0 fails the test 0 >= 0 and a dash is shown. Otherwise the name comes
    // from the sender logic if there is one, else from the project.
    const QString name = current < 0 || current >= senders ? QString("-")
                         : g_pSenderLogic ? g_pSenderLogic->GetShowSenderName(current, true)
                                          : g_pProjectData->GetShowSenderName(current, true);
    m_pCurrent->setText(tr("当前主控：%1").arg(name));
}

QString QStatusArea::GetText() const {
    return m_pDeviceSet->FullText() + " | " + m_pSenders->FullText() + " | " +
           m_pOnline->FullText() + " | " + m_pCurrent->FullText();
}
