// The warning flags of one detection: per sender, monitored input, fibre
// link, receiving card, and the backup-loop state of each output port.
#include <cmath>

#include "DevlogicGlobal.h"
#include "IMonitorDevices.h"
#include "MonitorMainLogic.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "TileSet.h"
#include "SendCardTypeDefine.h"

namespace {

// Stands for "no backup-loop record" in the results of the loop functions below.
constexpr unsigned int kNone = CMonitorWarningData::kNoLoopbackError;
// Fills one 16-bit half of a loop value where no card count applies.
constexpr int kAll = 0xFFFF;

// Bit p of a port bit array of 160 slots.
bool PortBit(const uint8_t (&bits)[20], int p) {
    // Port 21, for example, is bit 5 of byte 2. Ports outside the array read as not set.
    return p >= 0 && p < 160 && ((bits[p / 8] >> (p % 8)) & 1);
}

// Types whose own backup port is numbered 20 above the main port, as SelfLoop uses it.
bool IsLoop20Type(int type) {
    return type == SEND_CARD_TYPE_VerrandelPRO || type == SEND_CARD_TYPE_Corvellin ||
           type == SEND_CARD_TYPE_Mystrel || type == SEND_CARD_TYPE_VerrandelPRO_G2;
}

// Main reach and backup gap as one value; (-1, -1) is no record.
unsigned int Loop(int reach, int gap) {
    // Only this exact pair means no record; (kAll, kAll) is packed like other values.
    if (reach == -1 && gap == -1) return kNone;
    // The reach goes into the high half and the gap into the low half: reach 3 and gap 2 give
    // 0x00030002.
    return (unsigned(reach) & 0xFFFF) << 16 | (unsigned(gap) & 0xFFFF);
}

}  // namespace

// Yields 0 when the project, sender, port or tile set is missing, so loops over the cards simply
// do not run.
int CMonitorMainLogic::ExpectedCount(int sender, int port) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!s || port < 0 || port >= s->GetPortCount()) return 0;
    CPort* p = s->GetPort(port);
    CTileSet* tiles = p ? p->m_portProject.GetTileSet() : nullptr;
    return tiles ? tiles->GetRcvCount() : 0;
}

// The addressing mode is the one stored with the detection, so lookups match the link type it was
// made under. Without runtime data the result is 0xFFFFFFFF.
unsigned int CMonitorMainLogic::AddressOf(int sender) const {
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(sender, m_detectData.IsStarLink())
                          : 0xFFFFFFFFu;
}

int CMonitorMainLogic::IndexOf(unsigned int address) const {
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIndexbyID(address, m_detectData.IsStarLink())
                          : -1;
}

// Rebuilds the flags from the last detection, walking the project's senders rather than the
// detected ones, so that a missing sender is noticed. It must follow the filling of m_detectData
// and precede UpdateMonitorDatas, which hands the flags to the text jobs.
void CMonitorMainLogic::MakeNewWarningData() {
    m_warningData.SetToDefault();
    const int senders = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    for (int i = 0; i < senders; ++i) {
        const unsigned int address = AddressOf(i);
        const SDetectSenderData* record = m_detectData.GetSenderData(address);
        if (!record) {
            // An undetected sender gets this one flag; its ports and cards are not judged.
            m_warningData.SetSenderWarning(address, CMonitorWarningData::kSenderNotDetected);
            continue;
        }
        if (const unsigned int flags = UpdateSenderAlarmFlag(address))
            m_warningData.SetSenderWarning(address, flags);
        CSender* s = g_pProjectData->GetSender(i);
        // The backup loop of a port; true when it has a record.
        auto loop = [&](int p) {
            int ms = -1, bs = -1, mp = -1, bp = -1;
            const unsigned int v = UpdatePortBackupAlarm(i, p, ms, bs, mp, bp);
            if (v == kNone) return false;
            // From the top byte down: main sender, main port, backup sender, backup port, then the
            // 32-bit loop value. Main 0/3, backup 1/3, reach 2 and gap 1 give 0x0003010300020001.
            const uint64_t packed = uint64_t(ms & 0xFF) << 56 | uint64_t(mp & 0xFF) << 48 |
                                    uint64_t(bs & 0xFF) << 40 | uint64_t(bp & 0xFF) << 32 | v;
            m_warningData.SetSenderPortWarning(address, unsigned(p), (long long)packed);
            return true;
        };
        // The card flags of a port; true when any card has one.
        auto cards = [&](int sender, int p) {
            // The flags are stored under the sender being judged, which for a backup destination
            // is the source sender and not the one of the outer loop.
            const unsigned int at = AddressOf(sender);
            bool any = false;
            const int n = ExpectedCount(sender, p);
            for (int c = 0; c < n; ++c) {
                if (const unsigned int flags = UpdateReceiverAlarmFlag(at, p, c)) {
                    m_warningData.SetSenderPortRcvWarning(at, unsigned(p), unsigned(c), flags);
                    any = true;
                }
            }
            return any;
        };
        if (record->fiberCount == 0) {
            for (int p = 0; p < (s ? s->GetPortCount() : 0); ++p) {
                loop(p);
                // The cards of a backup destination are judged on their
                // source port; without a source sender, on the port itself.
                int cs = i, cp = p, os = -1, op = -1;
                bool destination = false;
                if (g_pProjectData->MatchSrcBackup(i, p, os, op, destination) && destination &&
                    os >= 0) {
                    cs = os;
                    cp = op;
                }
                cards(cs, cp);
            }
        } else if (record->fiberCount > 0) {
            // A negative fibre count enters neither branch and leaves the ports unjudged.
            for (int k = 0; k < record->fiberCount; ++k) {
                bool warned = false;
                for (int j = 0; j < record->fiberPortCount; ++j) {
                    // Ports are numbered through the fibres: with 10 ports per fibre, fibre 2 and
                    // j = 3 give port 23.
                    const int p = k * record->fiberPortCount + j;
                    // The |= runs both calls whatever the first returns. A short-circuiting ||
                    // would skip cards after a loop record and lose its flags.
                    warned |= loop(p);
                    warned |= cards(i, p);
                }
                if (warned)
                    m_warningData.SetSenderFiberWarning(address, unsigned(k),
                                                        CMonitorWarningData::kFiberPortWarning);
            }
        }
    }
}

unsigned int CMonitorMainLogic::UpdateSenderAlarmFlag(unsigned int address) {
    const SDetectSenderData* r = m_detectData.GetSenderData(address);
    if (!r) return 0;
    const SSenderSetting& s = *m_interfaceData.GetSenderSetting();
    unsigned int flags = 0;
    // The call also stores a warning per input, so it is made only when input monitoring is on.
    if (s.bMonitorInputSignal && !IsSenderVideoNormal(address)) flags |= 0x2;
    if (s.bMonitorSenderFreeze && r->bLocked) flags |= 0x8;
    if (s.bMonitorSenderBlackout && r->bBlack) flags |= 0x10;
    if (s.bMonitorBrightnessZero && r->bBrightnessValue == 0) flags |= 0x20;
    return flags;
}

// Compares each monitored input saved for this sender with the detected inputs and stores 1 for a
// missing input or 2 for a wrong format. The final answer is read back from the stored warnings,
// so m_warningData must have been reset for this detection, as MakeNewWarningData does.
bool CMonitorMainLogic::IsSenderVideoNormal(unsigned int address) {
    const int index = IndexOf(address);
    const SDetectSenderData* r = m_detectData.GetSenderData(address);
    for (const SInputSignalSetting& s : m_interfaceData.GetSenderSetting()->allInputVideos) {
        if (s.senderIndex != index) continue;
        // With a setting but no detected sender, the input counts as not normal, and no input
        // warning is stored.
        if (!r) return false;
        // A setting saved for another model does not apply.
        if (s.senderType != r->type) return true;
        const bool processor = r->prcClass == 4;
        const SInputSignalInfo* match = nullptr;
        for (const SInputSignalInfo& in : r->allInputSignal) {
            if (in.signalType != s.signalType) continue;
            // On a processor the slot and source must match as well; elsewhere the first input of
            // the same signal type is taken.
            if (processor && (in.slotNum != s.slotNum || in.sourceIndex != s.sourceIndex)) continue;
            match = &in;
            break;
        }
        // Signal type above bit 16, slot in bits 8 to 15, source in the low byte: type 2, slot 1,
        // source 3 give 0x20103.
        const unsigned int key = unsigned(s.signalType) * 65536u +
                                 ((unsigned(s.slotNum) * 256u) & 0xFFFFu) +
                                 (unsigned(s.sourceIndex) & 0xFFu);
        if (!match) {
            m_warningData.SetSenderSignalWarning(address, key, 1);
        } else if (s.bFormat) {
            // A processor reports hundredths of a hertz.
            const double hz = processor ? match->frequency / 100.0 : match->frequency;
            // Allows 0.2 Hz, plus a little for rounding: 59.94 against 60 passes, 59.5 does not.
            // Width and height must match exactly.
            if (std::fabs(hz - s.frequency) - 0.2 > 0.0001 || match->width != s.width ||
                match->height != s.height)
                m_warningData.SetSenderSignalWarning(address, key, 2);
        }
    }
    return !m_warningData.HasSenderSignalWarning(address);
}

unsigned int CMonitorMainLogic::UpdateReceiverAlarmFlag(unsigned int address, int port, int card) {
    const int index = IndexOf(address);
    int s = index, p = port, c = card;
    // The card's record may sit under its backup port. When nothing is found, s, p and c keep the
    // asked place, and the lookup below fails as well.
    MatchRcvInfoBehindCopy(index, port, card, s, p, c);
    const SDetectReceiverData* r = m_detectData.GetRcvData(AddressOf(s), p, c);
    // Without a record no reading can be judged, so this flag stands alone.
    if (!r) return RCV_WARN_NOT_CONNECTED;
    const SRecevierSetting& set = *m_interfaceData.GetReceiverSetting();
    unsigned int f = 0;
    // The readings follow one pattern: monitored, reported as valid, and beyond the limit. A
    // temperature equal to the limit does not warn.
    if (set.bMonitorTemperature && r->bTemperatureValid &&
        r->temperature > double(set.temperatureValue))
        f |= RCV_WARN_TEMPERATURE;
    if (set.bMonitorHumidity && r->bHumidityValid && r->humidity > double(set.humidityValue))
        f |= RCV_WARN_HUMIDITY;
    if (set.bMonitorSmog && r->bSmogValid && r->bHasSmog) f |= RCV_WARN_SMOKE;
    if (set.bMonitorCabinetDoor && r->bCabinetDoorValid && r->bCabinetDoorOpen)
        f |= RCV_WARN_CABINET_DOOR;
    // The cable switch belongs to the line settings, and this check has no validity flag.
    if (m_interfaceData.GetLineSetting()->bMonitorCableError && !r->bCableOK)
        f |= RCV_WARN_CABLE_ERRORS;
    // Each row holds monitored, valid and error. Row k sets RCV_WARN_POWER1 shifted by k, so the
    // order of the rows must follow the order of the flag bits.
    const bool power[5][3] = {
        {set.bMonitorPower1, r->bPower1DataValid, r->bPower1Error},
        {set.bMonitorPower2, r->bPower2DataValid, r->bPower2Error},
        {set.bMonitorPower3, r->bPower3DataValid, r->bPower3Error},
        {set.bMonitorPower4, r->bPower4DataValid, r->bPower4Error},
        {set.bMonitorPower5, r->bPower5DataValid, r->bPower5Error},
    };
    for (int k = 0; k < 5; ++k)
        if (power[k][0] && power[k][1] && power[k][2]) f |= unsigned(RCV_WARN_POWER1) << k;
    const struct {
        bool on, valid;
        double value, min, max;
    } volts[4] = {
        {set.bMonitorVoltage1, r->bVoltage1DataValid, r->voltage1Value, set.voltage1Min,
         set.voltage1Max},
        {set.bMonitorVoltage2, r->bVoltage2DataValid, r->voltage2Value, set.voltage2Min,
         set.voltage2Max},
        {set.bMonitorVoltage3, r->bVoltage3DataValid, r->voltage3Value, set.voltage3Min,
         set.voltage3Max},
        {set.bMonitorVoltage4, r->bVoltage4DataValid, r->voltage4Value, set.voltage4Min,
         set.voltage4Max},
    };
    // The limits themselves are allowed: with 4.5 to 5.5, a value of 5.5 passes and 5.6 warns. As
    // with the power rows, the index chooses the flag bit.
    for (int k = 0; k < 4; ++k)
        if (volts[k].on && volts[k].valid &&
            (volts[k].value > volts[k].max || volts[k].value < volts[k].min))
            f |= unsigned(RCV_WARN_VOLTAGE1) << k;
    if (set.bCableDetection) {
        // One non-zero byte is enough; the flag does not tell which one it was.
        for (uint8_t b : r->cableDetection)
            if (b) {
                f |= RCV_WARN_RIBBON_CABLE;
                break;
            }
    }
    return f;
}

// Finds where the detection recorded a card, trying in turn the asked port, the port paired with
// it in the project, and the sender's own mirrored port. The first record found wins, and the out
// values are written only then.
bool CMonitorMainLogic::MatchRcvInfoBehindCopy(int sender, int port, int card, int& outSender,
                                               int& outPort, int& outCard) {
    const unsigned int address = AddressOf(sender);
    if (m_detectData.GetRcvData(address, port, card)) {
        outSender = sender;
        outPort = port;
        outCard = card;
        return true;
    }
    // Cards of a backup port are numbered from the far end.
    int ls = -1, lp = -1;
    bool destination = false;
    if (g_pProjectData && g_pProjectData->MatchSrcBackup(sender, port, ls, lp, destination) &&
        ls >= 0) {
        // The count is taken from the source port, whichever end was asked.
        const int n = destination ? ExpectedCount(ls, lp) : ExpectedCount(sender, port);
        // With 8 cards, card 0 seen from one end is card 7 from the other, and card 2 is card 5.
        const int k = n - 1 - card;
        const int step = destination ? -1 : 1;
        // Asked for a source port whose backup is port 3, this tries ports 3, 23 and 83 in that
        // order.
        for (int tried : {lp, lp + step * 20, lp + step * 80}) {
            if (m_detectData.GetRcvData(AddressOf(ls), tried, k)) {
                outSender = ls;
                outPort = tried;
                outCard = k;
                return true;
            }
        }
    }
    const SDetectSenderData* r = m_detectData.GetSenderData(address);
    // The mirrored port depends on the sender type, so the search ends without a sender record.
    if (!r) return false;
    const int n = ExpectedCount(sender, port);
    const int k = n - 1 - card;
    int mirror = -1;
    if (IsLoop20Type(r->type) || (r->type == 0x2000B && m_pDevices->IsFirberOrPortSender(sender))) {
        // Ports 0 to 9 test a link bit that differs by type, while ports 10 to 19 test 0x8 for
        // these types alike. With the bit set, port 12 is mirrored at port 32.
        const uint32_t low = r->type == 0x2000B ? 0x4 : 0x2;
        if ((port >= 0 && port < 10 && (r->fiberCnntPortInfo & low)) ||
            (port >= 10 && port < 20 && (r->fiberCnntPortInfo & 0x8)))
            mirror = port + 20;
    } else if (r->type == 0x20004 ||
               (r->type == 0x20002 && m_pDevices->IsSupportFixedBackUp(0x20002, sender))) {
        // Guards the division below.
        if (r->fiberPortCount > 0) {
            // The backup fibres' bits follow those of the main ones: with 8 fibres of 10 ports,
            // port 23 tests bit 2 + 8 = 10.
            const int bit = port / r->fiberPortCount + r->fiberCount;
            if (bit >= 0 && bit < 32 && ((r->fiberCnntPortInfo >> bit) & 1))
                mirror = port + r->portCount;
        }
    }
    if (mirror >= 0 && m_detectData.GetRcvData(address, mirror, k)) {
        outSender = sender;
        outPort = mirror;
        outCard = k;
        return true;
    }
    return false;
}

// Picks the loop check for a port. A pair set up in the project comes before the sender's built-in
// loops, which are chosen by sender type. The four out values are set only when the result is a
// record.
unsigned int CMonitorMainLogic::UpdatePortBackupAlarm(int sender, int port, int& mainSender,
                                                      int& backupSender, int& mainPort,
                                                      int& backupPort) {
    int ls = -1, lp = -1;
    bool destination = false;
    if (g_pProjectData && g_pProjectData->MatchSrcBackup(sender, port, ls, lp, destination) &&
        ls >= 0)
        return PairLoop(sender, port, ls, lp, destination, mainSender, backupSender, mainPort,
                        backupPort);
    const SDetectSenderData* r = m_detectData.GetSenderData(AddressOf(sender));
    if (!r) return kNone;
    if (IsLoop20Type(r->type) || (r->type == 0x2000B && m_pDevices->IsFirberOrPortSender(sender)))
        return SelfLoop(sender, port, *r, mainSender, backupSender, mainPort, backupPort);
    if (r->type == 0x20004 || (r->type == 0x20002 && m_pDevices->IsFirberOrPortSender(sender)))
        return FibreLoop(sender, port, r, mainSender, backupSender, mainPort, backupPort);
    return kNone;
}

unsigned int CMonitorMainLogic::PairLoop(int sender, int port, int otherSender, int otherPort,
                                         bool destination, int& mainSender, int& backupSender,
                                         int& mainPort, int& backupPort) {
    // Sorts the two ends by role: if sender 1 port 4 is the destination of sender 0 port 2, the
    // main end is 0/2 and the backup end 1/4.
    const int ms = destination ? otherSender : sender, mp = destination ? otherPort : port;
    const int bs = destination ? sender : otherSender, bp0 = destination ? port : otherPort;
    const unsigned int mainAt = AddressOf(ms), backAt = AddressOf(bs);
    const SDetectSenderData* main = m_detectData.GetSenderData(mainAt);
    const SDetectSenderData* back = m_detectData.GetSenderData(backAt);
    auto result = [&](int bp, int reach, int gap) {
        const unsigned int v = Loop(reach, gap);
        if (v != kNone) {
            mainSender = ms;
            backupSender = bs;
            mainPort = mp;
            backupPort = bp;
        }
        return v;
    };
    if (main) {
        int bp = bp0;
        // Detection data may number the backup port higher than the project does: backup port 3 is
        // looked up as 23 or 83, depending on the main sender's type and fibre mode.
        if (IsLoop20Type(main->type)) {
            bp += 20;
        } else if (m_pDevices->IsFirberOrPortSender(sender)) {
            if (main->type == 0x2000B) bp += 20;
            if (main->type == 0x20002 && !main->bFiberx2) bp += 80;
        }
        const int n = ExpectedCount(ms, mp);
        if (back) {
            // A pair is judged only if the backup sender reports this port as a backup and the
            // project expects cards on it.
            if (!(PortBit(back->portBackupInfo, bp) && n > 0)) return kNone;
            const int mc = m_detectData.GetRcvDataCount(mainAt, mp);
            const int bc = m_detectData.GetRcvDataCount(backAt, bp);
            const bool backConn =
                PortBit(ms == bs ? main->portCnntRcvInfo : back->portCnntRcvInfo, bp);
            const bool mainConn = PortBit(main->portCnntRcvInfo, mp);
            if (mc == 0 && bc == 0) return result(bp, 0, kAll);
            // Cards answer on the main end only. With the backup end unconnected, 8 of 8 cards
            // give (kAll, kAll) and 5 of 8 give (5, kAll); with it connected there is no record.
            if (mc >= 1 && bc == 0) {
                if (mc == n && !backConn) return result(bp, kAll, kAll);
                if (!backConn && mc < n) return result(bp, mc, kAll);
                return kNone;
            }
            // Cards answer on the backup end only, and the main end is unconnected: 6 of 8 give
            // (0, 2), as the backup end counts from the far side.
            if (mc == 0 && bc >= 1 && !mainConn) return bc <= n ? result(bp, 0, n - bc) : kNone;
            if (mc >= 1 && bc >= 1) {
                // The two ends together see each expected card, so the break lies between them: 5
                // + 3 of 8 give (5, 5).
                if (mc + bc == n) return result(bp, mc, mc);
                // More cards than expected means that the ends overlap, which is no record.
                if (mc + bc > n) return kNone;
                // Cards between the ends are missing: 3 + 2 of 8 give (3, 6), so cards 3 to 5 are
                // seen from neither end.
                return result(bp, mc, n - bc);
            }
            return kNone;
        }
        // No backup sender: the given port of the main sender alone.
        const int np = ExpectedCount(ms, port);
        if (np == 0) return result(bp, kAll, 0);
        const int c = m_detectData.GetRcvDataCount(mainAt, port);
        // A full count gives (kAll, kAll); a partial one marks where the cards stop, so 5 of 8
        // give (5, 5).
        if (PortBit(main->portCnntRcvInfo, port) && c > 0)
            return c == np ? result(bp, kAll, kAll) : result(bp, c, c);
        return result(bp, 0, kAll);
    }
    if (!back) return kNone;
    const int np = ExpectedCount(ms, port);
    if (np == 0) return result(bp0, kAll, 0);
    const int c = m_detectData.GetRcvDataCount(backAt, port);
    // Only the backup sender was detected, and its cards count from the far end: 3 of 8 give (5,
    // 5).
    if (PortBit(back->portCnntRcvInfo, port) && c > 0) return result(bp0, np - c, np - c);
    return result(bp0, 0, kAll);
}

unsigned int CMonitorMainLogic::SelfLoop(int sender, int port, const SDetectSenderData& r,
                                         int& mainSender, int& backupSender, int& mainPort,
                                         int& backupPort) {
    const int n = ExpectedCount(sender, port);
    // The sender's own loop is judged only when the line settings ask for it and the project
    // expects cards on the port.
    if (!m_interfaceData.GetLineSetting()->bSelfBackup || n <= 0) return kNone;
    const unsigned int at = AddressOf(sender);
    const int bp = port + 20;
    const int mc = m_detectData.GetRcvDataCount(at, port);
    const int bc = m_detectData.GetRcvDataCount(at, bp);
    const bool mainConn = PortBit(r.portCnntRcvInfo, port);
    const bool backConn = PortBit(r.portCnntRcvInfo, bp);
    // Ports 0 to 9 and 20 to 29 share link bit 0x2, ports 10 to 19 and 30 to 39 share 0x8. Other
    // ports count as up.
    bool fibreUp = true;
    if ((port >= 0 && port < 10) || (port >= 20 && port < 30))
        fibreUp = (r.fiberCnntPortInfo & 0x2) != 0;
    else if ((port >= 10 && port < 20) || (port >= 30 && port < 40))
        fibreUp = (r.fiberCnntPortInfo & 0x8) != 0;
    // Used for both halves where the counts do not settle the case: with the fibre up, (-1, -1)
    // means no record; with it down, (kAll, kAll) is recorded.
    const int f = fibreUp ? -1 : kAll;
    auto result = [&](int reach, int gap) {
        const unsigned int v = Loop(reach, gap);
        if (v != kNone) {
            mainSender = backupSender = sender;
            mainPort = port;
            backupPort = bp;
        }
        return v;
    };
    const int sum = mc + bc;
    // The main end reaches all the cards and both ends are connected, so the loop is closed.
    if (bc == 0 && sum >= n && mainConn && backConn) return kNone;
    if (sum == n) {
        // All cards answer from the backup end although the main end is connected: the break lies
        // before the first card.
        if (mc == 0 && mainConn && bc == n && backConn) return result(0, 0);
        int v;
        if (!backConn && mc == n && mainConn)
            v = kAll;
        else if (!mainConn || !backConn)
            v = f;
        else
            v = mc;
        // With both ends connected, 5 + 3 of 8 give (5, 5).
        return result(v, v);
    }
    if (sum > n) return kNone;
    // From here cards are missing. The main end alone gives (mc, kAll), and both ends give the gap
    // between them, such as (3, 6) for 3 + 2 of 8. Counts that disagree with the connection bits
    // fall to f.
    if (mc > 0) {
        if (mainConn && bc == 0 && !backConn) return result(mc, kAll);
        if (!mainConn || bc == 0 || !backConn) return result(f, f);
        return result(mc, n - bc);
    }
    if (!mainConn && bc == 0 && !backConn) return result(0, kAll);
    if (bc > 0 && !mainConn && backConn) return result(0, n - bc);
    return result(f, f);
}

unsigned int CMonitorMainLogic::FibreLoop(int sender, int port, const SDetectSenderData* r,
                                          int& mainSender, int& backupSender, int& mainPort,
                                          int& backupPort) {
    if (!r || r->bFiberx2) return kNone;
    // Either number of a pair leads to the same check: port 83 is reduced to main port 3.
    const int o = port >= 80 ? port - 80 : port;
    const int n = ExpectedCount(sender, o);
    if (n == 0 || !m_interfaceData.GetLineSetting()->bSelfBackup || r->fiberCount == 0)
        return kNone;
    // Ten ports share a fibre: port 23 is on fibre 2, with backup fibre 10 on type 0x20002 and 3
    // otherwise.
    const int mainFibre = o / 10;
    const int backFibre = mainFibre + (r->type == 0x20002 ? 8 : 1);
    auto up = [&](int fibre) {
        return fibre >= 0 && fibre < 32 && ((r->fiberCnntPortInfo >> fibre) & 1);
    };
    const bool mainUp = up(mainFibre), backUp = up(backFibre);
    const unsigned int at = AddressOf(sender);
    const int mc = m_detectData.GetRcvDataCount(at, o);
    const int bc = m_detectData.GetRcvDataCount(at, o + 80);
    auto result = [&](int reach, int gap) {
        const unsigned int v = Loop(reach, gap);
        if (v != kNone) {
            mainSender = backupSender = sender;
            mainPort = o;
            backupPort = o + 80;
        }
        return v;
    };
    // Judges from the backup end alone: of 8 cards, none gives (0, kAll), 6 give (0, 2) and all 8
    // give (0, 0).
    auto backOnly = [&] {
        if (bc > n) return kNone;
        return result(0, bc == 0 ? kAll : n - bc);
    };
    // Judges from the main end alone: of 8 cards, 3 give (3, kAll) and all 8 give (kAll, kAll).
    auto mainOnly = [&] {
        if (mc > n) return kNone;
        return result(mc == n ? kAll : mc, kAll);
    };
    // The fibre links are tested before the port bits, which matter only once both fibres are up.
    if (!mainUp && !backUp) return result(0, kAll);
    if (!mainUp) return backOnly();
    if (!backUp) return mc == 0 ? result(0, kAll) : mainOnly();
    const bool mainConn = PortBit(r->portCnntRcvInfo, o);
    const bool backConn = PortBit(r->portCnntRcvInfo, o + 80);
    if (!mainConn && !backConn) return result(0, kAll);
    if (!mainConn) return backOnly();
    if (!backConn) return mainOnly();
    // Both ends are connected, but one sees no card: this is not recorded as a break.
    if (mc < 1 || bc < 1) return kNone;
    if (mc + bc == n) return result(mc, mc);
    if (mc + bc > n) return kNone;
    // Reached with cards missing between the ends: 3 + 2 of 8 give (3, 6).
    return result(mc, n - bc);
}
