/*
 * Shows one port's icon and number, and turns mouse movement over it into the source and
 * destination of a cable path. The setters only store values, so Update must follow them before
 * the icon and number change. mouseMoveEvent writes the path to the record shared through
 * CModuleDataMonitoring and then emits ShowLine; leaveEvent replaces that record and emits the
 * same signal.
 */
#include "PortWidget.h"

#include <QMouseEvent>

#include "CustomLabel.h"
#include "FiberWidget.h"
#include "ISenderLogic.h"
#include "ModuleDataMonitoring.h"
#include "MonitoringGlobal.h"
#include "ProjectData.h"

using namespace monitoring;

CPortWidget::CPortWidget(QWidget* parent) : QWidget(parent) {
    BuildMarker(this, m_pIconLabel, m_pNumLabel);
    setFixedSize(37, 12);
}

void CPortWidget::Update() {
    if (!m_pIconLabel) return;
    const QString path = QString(":/Monitor/") + (m_bBackup ? "PortBackup/" : "PortSrc/") +
                         (m_bWarning ? "Warning.svg" : "Normal.svg");
    m_pIconLabel->setPixmap(QPixmap(path));
    m_pNumLabel->setText(CFiberWidget::NumberText(m_index));
}

QPoint CPortWidget::GetLinePoint() const {
    if (isHidden()) return QPoint(-1, -1);
    const int w = m_pIconLabel->width();
    // The line meets the middle of the icon's top edge when m_bPrcBackup is set, else the middle
    // of its bottom edge. The last pixel row is height - 1, so an icon 12 high gives y = 11.
    const QPoint at = m_bPrcBackup ? QPoint(w / 2, 0) : QPoint(w / 2, m_pIconLabel->height() - 1);
    return m_pIconLabel->mapTo(this, at);
}

void CPortWidget::mouseMoveEvent(QMouseEvent*) {
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    SShowLineInfo r = module->GetShowLineInfo();
    r.bShowLine = true;
    uint32_t t = 0;
    bool f = false, fx2 = false, fx4 = false;
    if (g_pSenderLogic) {
        const int first = g_pSenderLogic->GetFirstONScIndex();
        t = g_pSenderLogic->GetSenderTypeValue(first);
        f = g_pSenderLogic->IsFirberOrPortSender(first);
        fx2 = g_pSenderLogic->IsOutBoardFiberx2(first);
        fx4 = g_pSenderLogic->IsOutBoardFiberx4(first);
    }
    const bool at20 = IsOffset20Model(t) || (t == 0x2000B && f);
    int otherSender = -1, otherPort = -1;
    bool isBackup = false;
    const bool matched =
        g_pProjectData &&
        g_pProjectData->MatchSrcBackup(m_prcIndex, m_actualIndex, otherSender, otherPort, isBackup);
    // A matched pair is recorded with its backup end as destination, whichever end the mouse is
    // on. Here this port is the backup, so the matched port becomes the source. With self backup
    // enabled, port 3 may become destination 23 or 83.
    if (matched && isBackup) {
        r.srcSenderIndex = otherSender;
        r.srcPortIndex = otherPort;
        r.dstSenderIndex = m_prcIndex;
        r.dstPortIndex = m_actualIndex;
        if (m_bSelfBackupEnable) {
            if (!m_bFiberBackup)
                r.bShowLine = false;
            else if (at20)
                r.dstPortIndex = m_actualIndex + 20;
            else if (t == 0x20004 || (t == 0x20002 && f))
                r.dstPortIndex = m_actualIndex + 80;
        }
    } else if (matched) {
        r.srcSenderIndex = m_prcIndex;
        r.srcPortIndex = m_actualIndex;
        r.dstSenderIndex = otherSender;
        r.dstPortIndex = otherPort;
        if (m_bSelfBackupEnable) {
            // The test is the reverse of the one in the backup branch: here a port with
            // m_bFiberBackup set hides the line.
            if (m_bFiberBackup)
                r.bShowLine = false;
            else if (at20)
                r.dstPortIndex = m_actualIndex + 20;
            else if (t == 0x20004 || (t == 0x20002 && f && !fx2))
                r.dstPortIndex = m_actualIndex + 80;
        }
    } else {
        r.srcSenderIndex = m_prcIndex;
        r.srcPortIndex = m_actualIndex;
        // An index of -1 means no destination, and CRcvLineWidget::BreakPositions chooses its
        // method by it. Self backup may put a port of the same sender here instead, such as 3 + 20
        // = 23.
        r.dstSenderIndex = -1;
        r.dstPortIndex = -1;
        if (m_bSelfBackupEnable) {
            if (at20) {
                r.dstSenderIndex = m_prcIndex;
                r.dstPortIndex = m_actualIndex + 20;
            } else if (t == 0x20004 || (t == 0x20002 && f && fx4)) {
                r.dstSenderIndex = m_prcIndex;
                r.dstPortIndex = m_actualIndex + 80;
            }
        }
    }
    module->SetShowLineInfo(r);
    emit ShowLine();
}

void CPortWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    // With the line already hidden there is nothing to clear, so listeners are spared a needless
    // signal.
    if (!module->GetShowLineInfo().bShowLine) return;
    module->SetShowLineInfo(SShowLineInfo());
    emit ShowLine();
}
