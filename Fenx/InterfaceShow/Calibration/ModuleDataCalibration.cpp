/*
 * Creates the page's shared object during static initialisation and deletes it at exit through a
 * guard. Selection queries go on to the tree view. CompareConnection first sorts out the cases
 * with nothing to compare, then looks for cards on backup ports, then compares project and
 * hardware port by port and card by card, returning at the first difference.
 */
#include "ModuleDataCalibration.h"

#include <QCoreApplication>

#include "CalibrationGlobal.h"
#include "CalibrationTreeView.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"
#include "TileSet.h"

using namespace calibration;

CModuleDataCalibration* CModuleDataCalibration::m_instance = new CModuleDataCalibration;
CModuleDataCalibration::Garbo CModuleDataCalibration::interGarbo;

// The pointer is nulled after the delete, so a destructor that runs later and tests it, as that of
// CMainViewDlg does, finds null and not a freed object.
CModuleDataCalibration::Garbo::~Garbo() {
    delete CModuleDataCalibration::m_instance;
    CModuleDataCalibration::m_instance = nullptr;
}

bool CModuleDataCalibration::GetSelSenderArray(QList<int>& senders, int& onlineCount) {
    if (!m_pTreeView) {
        senders.clear();
        return false;
    }
    return m_pTreeView->GetSelSenderArray(senders, onlineCount);
}

bool CModuleDataCalibration::GetSelSenderArray(QList<int>& senders) {
    int online = 0;
    return GetSelSenderArray(senders, online);
}

int CModuleDataCalibration::CompareConnection(int s, int, QString& text) {
    if (!g_pSenderLogic || !g_pReceiverLogic || !g_pProjectData) return CompareOffline;
    if (!g_pSenderLogic->IsSenderOnline(s)) return CompareOffline;
    CSender* sender = g_pProjectData->GetSender(s);
    if (!sender) return CompareOffline;

    const int hwPorts = g_pSenderLogic->GetPortCount(s);
    CTileSet all;
    sender->GetTileSet(all);
    const int tileCount = all.GetCount();
    const int rcvTotal = g_pReceiverLogic->GetRcvCount(s, -1);
    if (rcvTotal < 1) return tileCount < 1 ? CompareEmpty : CompareNoCards;
    if (tileCount < 1) return CompareNoCabinets;

    const int projPorts = sender->GetPortCount();
    if (hwPorts < 1 || projPorts < 1)
        return hwPorts == 0 && projPorts == 0 ? CompareMatch : CompareMismatch;

    // Cards behind a fixed-backup port's backup side mean a broken loop.
    QString ports;
    const bool fixedBackup =
        g_pSenderLogic->IsSupportFixedBackUp(int(g_pSenderLogic->GetSenderTypeValue(s)), 0);
    // The backup side of port p is queried as port hwPorts + p: with 4 ports, port 0 has its
    // backup at 4. The text counts from 1, so faults on ports 0 and 2 give "1,3".
    for (int p = 0; fixedBackup && p < hwPorts && p < projPorts; ++p) {
        if (g_pReceiverLogic->GetRcvCount(s, hwPorts + p) > 0)
            ports += (ports.isEmpty() ? QString("%1") : QString(",%1")).arg(p + 1);
    }
    if (!ports.isEmpty()) {
        QString name = sender->GetSenderName();
        if (name.isEmpty()) name = QString("Processor %1").arg(s + 1);
        if (!text.isEmpty()) text += ",";
        text +=
            QCoreApplication::translate("CModuleDataCalibration", "%1(输出口%2)").arg(name, ports);
        return CompareBackupFault;
    }

    int matched = 0;
    for (int p = 0;; ++p) {
        CPort* port = sender->GetPort(p);
        if (!port) return CompareMismatch;
        const CTileSet* tiles = port->m_portProject.GetTileSet();
        const int projCards = tiles->GetRcvCount();
        const int hwCards = g_pReceiverLogic->GetRcvCount(s, p);
        const QPoint offset = g_pSenderLogic->GetPortOffset(s, p);
        CTileSet numbered;
        tiles->GetTileSetNumberedNormalization(numbered);
        if (numbered.GetCount() != hwCards) return CompareCountDiffers;
        int k = 0;
        for (; k < projCards && k < hwCards; ++k) {
            const QRect proj = tiles->GetRectByRcvCnntIndex(k);
            const QRect hw = g_pReceiverLogic->GetRcvControlArea(s, p, k);
            const bool projEmpty = proj == QRect();
            const bool hwEmpty = hw == QRect();
            // A card that is blank on both sides agrees, but it is not counted in matched.
            if (projEmpty && hwEmpty) continue;
            if (projEmpty != hwEmpty) return CompareMismatch;
            // The hardware area is relative to its port, so the port offset is added first: left
            // 128 at offset 1920 has to meet a project left of 2048.
            if (hw.left() + offset.x() != proj.left() || hw.top() + offset.y() != proj.top() ||
                hw.width() != proj.width() || hw.height() != proj.height())
                return CompareMismatch;
            ++matched;
        }
        // Project cards left over on this port count as "project has more" only if every detected
        // card has already found its partner; otherwise the layouts differ.
        if (k < projCards || k < hwCards)
            return k == hwCards && k < projCards && matched == rcvTotal ? CompareProjectMore
                                                                        : CompareMismatch;
        // On the last hardware port, equal port counts mean a full match. With 2 hardware and 4
        // project ports the result again depends on whether all detected cards were matched.
        if (p + 1 >= hwPorts) {
            if (p + 1 == projPorts) return CompareMatch;
            return matched == rcvTotal ? CompareProjectMore : CompareMismatch;
        }
        if (p + 1 >= projPorts) return CompareMismatch;
    }
}
