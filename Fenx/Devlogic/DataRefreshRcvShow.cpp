/*
 * Turns one cycle's detection records into the texts shown for the receiving cards. InitData must
 * come first, because ThreadStart makes texts only when all three records and the project are
 * there. ThreadStart walks senders, ports and cards, settles where a card was detected and under
 * which position it is shown, and stores one text per watched quantity in m_pRcvShowData. The Make
 * functions only read the detection record and the settings, and hand their text back for
 * ThreadStart to store.
 */
#include "DataRefreshRcvShow.h"

#include <QStringList>

#include "ConfigData.h"
#include "DevlogicGlobal.h"
#include "Monitor/MonitorDetectData.h"
#include "Monitor/MonitorInterfaceData.h"
#include "Monitor/MonitorRcvShowData.h"
#include "MonitorLogic.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "TileSet.h"

namespace {

// A missing sender, a port out of range and a missing port all count as 0 cards, so the loops
// below simply do nothing for them.
int CardCount(CSender* s, int port) {
    if (!s || port < 0 || port >= s->GetPortCount()) return 0;
    CPort* p = s->GetPort(port);
    return p ? p->m_portProject.GetTileSet()->GetRcvCount() : 0;
}

}  // namespace

void CDataRefreshRcvShow::InitData(CMonitorDetectData* detect, CMonitorInterfaceData* settings,
                                   CMonitorRcvShowData* rcvShow) {
    m_pDetectData = detect;
    m_pInterfaceData = settings;
    m_pRcvShowData = rcvShow;
}

void CDataRefreshRcvShow::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CDataRefreshRcvShow");
    CProjectData* project = g_pProjectData;
    // Null when the global is unset or of another type; cards are then looked up at their own
    // project position.
    auto* facade = dynamic_cast<CMonitorLogic*>(g_pMonitorLogic);
    if (project && m_pDetectData && m_pInterfaceData && m_pRcvShowData) {
        const bool star = m_pDetectData->IsStarLink();
        const SRecevierSetting& r = *m_pInterfaceData->GetReceiverSetting();
        const bool power = r.bMonitorPower1 || r.bMonitorPower2 || r.bMonitorPower3 ||
                           r.bMonitorPower4 || r.bMonitorPower5;
        const bool volts =
            r.bMonitorVoltage1 || r.bMonitorVoltage2 || r.bMonitorVoltage3 || r.bMonitorVoltage4;
        using Maker = QString (CDataRefreshRcvShow::*)(unsigned int, int, int);
        // Each row ties a settings switch to the kind a text is stored under and to the member
        // that makes it. Power and voltage are on as soon as one of their channels is watched; the
        // maker then picks the channels itself.
        const struct {
            bool on;
            ERenderType type;
            Maker make;
        } kinds[] = {
            {r.bMonitorTemperature, ert_RcvTemperature, &CDataRefreshRcvShow::MakeRcvTempShowStr},
            {r.bMonitorHumidity, ert_RcvHumidity, &CDataRefreshRcvShow::MakeRcvHumidityShowStr},
            {r.bMonitorSmog, ert_RcvSmoke, &CDataRefreshRcvShow::MakeRcvSmogShowStr},
            {r.bMonitorFan, ert_RcvFan, &CDataRefreshRcvShow::MakeRcvFanShowStr},
            {r.bMonitorCabinetDoor, ert_RcvCabinetDoor,
             &CDataRefreshRcvShow::MakeRcvCabinetShowStr},
            {m_pInterfaceData->GetLineSetting()->bMonitorCableError, ert_RcvCableError,
             &CDataRefreshRcvShow::MakeRcvCableErrorShowStr},
            {power, ert_RcvPower, &CDataRefreshRcvShow::MakeRcvPowerShowStr},
            {volts, ert_RcvVoltage, &CDataRefreshRcvShow::MakeRcvVoltageShowStr},
            {r.bCableDetection, ert_RcvCableDetection,
             &CDataRefreshRcvShow::MakeCableDetectionShowStr},
        };
        for (int i = 0; i < project->GetSenderCount(); ++i) {
            CSender* s = project->GetSender(i);
            for (int p = 0; s && p < s->GetPortCount(); ++p) {
                const CPort* port = s->GetPort(p);
                int keySender = i, keyPort = p;
                int n = CardCount(s, p);
                const bool destination = port && port->m_bBackupDest;
                if (destination) {
                    const int src = project->GetScIndexByID(port->m_backupSrcSenderId);
                    // Without the source sender there is nothing to key on.
                    if (src < 0) continue;
                    const unsigned int at =
                        g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(src, star) : 0;
                    // A backup port speaks for its source only while the source sender has no
                    // detection record; otherwise it would write over the source's own texts, as
                    // both use the same keys.
                    if (m_pDetectData->GetSenderData(at)) continue;
                    keySender = src;
                    keyPort = port->m_backupSrcPortIndex;
                    n = CardCount(project->GetSender(src), keyPort);
                }
                for (int j = 0; j < n; ++j) {
                    // The lookup position starts as the card's own, and MatchRcvInfoBehindCopy may
                    // move it. The key the text is stored under does not follow that move.
                    int ls = i, lp = p, lc = j;
                    if (facade) facade->MatchRcvInfoBehindCopy(i, p, j, ls, lp, lc);
                    const unsigned int at =
                        g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(ls, star) : 0;
                    // A backup port counts the source's cards from the far end: with n = 5 its
                    // card 0 is stored as card 4 and its card 4 as card 0.
                    const int key = destination ? n - 1 - j : j;
                    for (const auto& k : kinds)
                        if (k.on)
                            m_pRcvShowData->SetRcvShowStr(k.type, keySender, keyPort, key,
                                                          (this->*k.make)(at, lp, lc));
                }
            }
        }
    }
    // Sent on every path, also when a record or the project is missing and no text was made.
    emit ThreadFinished();
}

// Declares r in the function that uses it and returns from that function when there is no record,
// so it has to stand before the first use of r.
#define CARD_OR_EMPTY                                                             \
    const SDetectReceiverData* r =                                                \
        m_pDetectData ? m_pDetectData->GetRcvData(address, port, card) : nullptr; \
    if (!r) return QString();

QString CDataRefreshRcvShow::MakeRcvTempShowStr(unsigned int address, int port, int card) {
    CARD_OR_EMPTY
    if (!r->bTemperatureValid) return "--";
    // The setting is read for each text, so a change shows from the next text made; 25 degrees
    // Celsius becomes 77.00°F.
    if (g_pConfigData && g_pConfigData->IsEnableFahrenheit())
        return QString("%1°F").arg(QString::number(r->temperature * double(1.8f) + 32, 'f', 2));
    return QString("%1°C").arg(QString::number(r->temperature, 'f', 2));
}

QString CDataRefreshRcvShow::MakeRcvHumidityShowStr(unsigned int address, int port, int card) {
    CARD_OR_EMPTY
    if (!r->bHumidityValid) return "--";
    return QString("%1%").arg(QString::number(r->humidity, 'f', 2));
}

QString CDataRefreshRcvShow::MakeRcvSmogShowStr(unsigned int address, int port, int card) {
    CARD_OR_EMPTY
    if (!r->bSmogValid) return "--";
    return r->bHasSmog ? tr("有烟雾") : tr("正常");
}

QString CDataRefreshRcvShow::MakeRcvFanShowStr(unsigned int address, int port, int card) {
    CARD_OR_EMPTY
    QStringList parts;
    if (r->bFan1DataValid) {
        QString t = r->bFan1Enable ? tr("风扇1已启动") : tr("风扇1未启动");
        // The speed line needs a running fan as well as a valid speed; a stopped fan shows its
        // state alone.
        if (r->bFan1Enable && r->bSpeed1Valid) t += tr("\n转速%1转/分").arg(r->fan1RSpeed);
        parts << t;
    }
    if (r->bFan2DataValid) {
        QString t = r->bFan2Enable ? tr("风扇2已启动") : tr("风扇2未启动");
        if (r->bFan2Enable && r->bSpeed2Valid) t += tr("\n转速%1转/分").arg(r->fan2RSpeed);
        parts << t;
    }
    return parts.isEmpty() ? QString("--") : parts.join("\n");
}

QString CDataRefreshRcvShow::MakeRcvCabinetShowStr(unsigned int address, int port, int card) {
    CARD_OR_EMPTY
    if (!r->bCabinetDoorValid) return "--";
    return r->bCabinetDoorOpen ? tr("箱体门已打开") : tr("箱体门已关闭");
}

QString CDataRefreshRcvShow::MakeRcvCableErrorShowStr(unsigned int address, int port, int card) {
    CARD_OR_EMPTY
    if (r->bCableOK) return tr("网线正常");
    return tr("误码率%1").arg("(" + QString::number(r->cableErrorRate, 'f', 2) + "/1000,000)");
}

QString CDataRefreshRcvShow::MakeRcvPowerShowStr(unsigned int address, int port, int card) {
    CARD_OR_EMPTY
    const SRecevierSetting& s = *m_pInterfaceData->GetReceiverSetting();
    // Index k means the same supply in all five arrays, so their order must stay in step. A supply
    // is listed only when it is watched and its data is valid.
    const bool on[5] = {s.bMonitorPower1, s.bMonitorPower2, s.bMonitorPower3, s.bMonitorPower4,
                        s.bMonitorPower5};
    const bool valid[5] = {r->bPower1DataValid, r->bPower2DataValid, r->bPower3DataValid,
                           r->bPower4DataValid, r->bPower5DataValid};
    const bool error[5] = {r->bPower1Error, r->bPower2Error, r->bPower3Error, r->bPower4Error,
                           r->bPower5Error};
    // QT_TR_NOOP only marks the texts for translation; the tr call in the loop looks up the chosen
    // one at run time.
    const char* faults[5] = {QT_TR_NOOP("电源1异常"), QT_TR_NOOP("电源2异常"),
                             QT_TR_NOOP("电源3异常"), QT_TR_NOOP("电源4异常"),
                             QT_TR_NOOP("电源5异常")};
    const char* normal[5] = {QT_TR_NOOP("电源1正常"), QT_TR_NOOP("电源2正常"),
                             QT_TR_NOOP("电源3正常"), QT_TR_NOOP("电源4正常"),
                             QT_TR_NOOP("电源5正常")};
    QStringList parts;
    for (int k = 0; k < 5; ++k)
        if (on[k] && valid[k]) parts << tr(error[k] ? faults[k] : normal[k]);
    return parts.isEmpty() ? QString("--") : parts.join("\n");
}

QString CDataRefreshRcvShow::MakeRcvVoltageShowStr(unsigned int address, int port, int card) {
    CARD_OR_EMPTY
    const SRecevierSetting& s = *m_pInterfaceData->GetReceiverSetting();
    const struct {
        bool on, valid;
        double value;
        const char* text;
    } volts[4] = {
        {s.bMonitorVoltage1, r->bVoltage1DataValid, r->voltage1Value, QT_TR_NOOP("外部电压1:%1V")},
        {s.bMonitorVoltage2, r->bVoltage2DataValid, r->voltage2Value, QT_TR_NOOP("外部电压2:%1V")},
        {s.bMonitorVoltage3, r->bVoltage3DataValid, r->voltage3Value, QT_TR_NOOP("外部电压3:%1V")},
        {s.bMonitorVoltage4, r->bVoltage4DataValid, r->voltage4Value, QT_TR_NOOP("接收卡电压:%1V")},
    };
    QStringList parts;
    // A channel needs both its switch and valid data. One decimal is kept, so 4.96 is shown as
    // 5.0.
    for (const auto& v : volts)
        if (v.on && v.valid) parts << tr(v.text).arg(QString::number(v.value, 'f', 1));
    return parts.isEmpty() ? QString("--") : parts.join("\n");
}

QString CDataRefreshRcvShow::MakeCableDetectionShowStr(unsigned int address, int port, int card) {
    CARD_OR_EMPTY
    bool any = false;
    for (uint8_t b : r->cableDetection) any |= b != 0;
    if (!any) return tr("排线正常");
    QString text = tr("排线异常:\n");
    int listed = 0;
    for (int cable = 1; cable <= 16; ++cable) {
        // Two cables share a byte: the odd one has bits 0 to 2, the even one bits 4 to 6, for R, G
        // and B. A first byte of 0x21 gives R1 for cable 1 and G2 for cable 2.
        const uint8_t byte = r->cableDetection[(cable - 1) / 2];
        const int bits = (cable % 2 == 1) ? (byte & 0x7) : ((byte >> 4) & 0x7);
        QStringList list;
        if (bits & 1) list << QString("R%1").arg(cable);
        if (bits & 2) list << QString("G%1").arg(cable);
        if (bits & 4) list << QString("B%1").arg(cable);
        if (list.isEmpty()) continue;
        // Tested only after a cable is known to be faulty, so the dots appear when a fourth faulty
        // cable exists and not after exactly three.
        if (listed == 3) {
            text += "\n...";
            break;
        }
        text += "\n " + list.join(",");
        ++listed;
    }
    return text;
}
