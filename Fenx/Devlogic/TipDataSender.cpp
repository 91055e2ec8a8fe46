/*
 * Builds the tip texts for senders, fibres, ports and receiving cards out of the detection and
 * warning data, and stores them in the tips data. ThreadStart drives the work: for each of six
 * render types it walks the senders of the project, decides whether a sender or its backup partner
 * supplies the data, and calls the Make functions level by level. Those functions return an empty
 * string when there is nothing to report, and empty texts are not stored. They use the shared data
 * pointers without checking them, so the pointers must be set first, as ThreadStart verifies.
 */
#include "TipDataSender.h"

#include <algorithm>

#include "DataRefreshMailLog.h"
#include "DevlogicGlobal.h"
#include "Monitor/MonitorDetectData.h"
#include "Monitor/MonitorInterfaceData.h"
#include "Monitor/MonitorTipsData.h"
#include "Monitor/MonitorWarningData.h"
#include "Port.h"
#include "PortProject.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogic.h"
#include "TileSet.h"

namespace {

// Pairs one card flag with its source text, which goes through tr() only when a tip is built.
// Table order is line order and not numeric order: 0x10000 stands between 0x4 and 0x8. The
// translation context in the table must stay the class name, or tr() finds no match.
struct SFlagText {
    unsigned int flag;
    const char* text;
};
// Card flags in tip order with their texts.
const SFlagText kFlagTexts[] = {
    {0x1, QT_TRANSLATE_NOOP("CTipDataSender", "未连接")},
    {0x2, QT_TRANSLATE_NOOP("CTipDataSender", "温度超标")},
    {0x4, QT_TRANSLATE_NOOP("CTipDataSender", "湿度超标")},
    {0x10000, QT_TRANSLATE_NOOP("CTipDataSender", "排线异常")},
    {0x8, QT_TRANSLATE_NOOP("CTipDataSender", "烟雾警告")},
    {0x20, QT_TRANSLATE_NOOP("CTipDataSender", "箱体门已打开")},
    {0x40, QT_TRANSLATE_NOOP("CTipDataSender", "网线存在误码")},
    {0x80, QT_TRANSLATE_NOOP("CTipDataSender", "电源1异常")},
    {0x100, QT_TRANSLATE_NOOP("CTipDataSender", "电源2异常")},
    {0x200, QT_TRANSLATE_NOOP("CTipDataSender", "电源3异常")},
    {0x400, QT_TRANSLATE_NOOP("CTipDataSender", "电源4异常")},
    {0x800, QT_TRANSLATE_NOOP("CTipDataSender", "电源5异常")},
    {0x1000, QT_TRANSLATE_NOOP("CTipDataSender", "外部电压1异常")},
    {0x2000, QT_TRANSLATE_NOOP("CTipDataSender", "外部电压2异常")},
    {0x4000, QT_TRANSLATE_NOOP("CTipDataSender", "外部电压3异常")},
    {0x8000, QT_TRANSLATE_NOOP("CTipDataSender", "接收卡电压异常")},
};

// The card flags a port tip lists for a render type.
unsigned int PortMask(ERenderType type) {
    // Some views cover several bits: 0xF80 is the five power supplies 0x80 to 0x800, and 0xF000
    // the four voltage flags 0x1000 to 0x8000. Views not listed fall back to 0x1, the
    // not-connected flag.
    switch (type) {
        case ert_Feedstage:
            return 0;
        case ert_Receiver:
            return 0xFFFFFFFFu;
        case ert_RcvTemperature:
            return 0x2;
        case ert_RcvHumidity:
            return 0x4;
        case ert_RcvSmoke:
            return 0x8;
        case ert_RcvFan:
            return 0x10;
        case ert_RcvCabinetDoor:
            return 0x20;
        case ert_RcvCableError:
            return 0x40;
        case ert_RcvCableDetection:
            return 0x10000;
        case ert_RcvPower:
            return 0xF80;
        case ert_RcvVoltage:
            return 0xF000;
        default:
            return 0x1;
    }
}

int CardCount(int sender, int port) {
    // No project, no such sender, a port out of range or a null port all count as zero cards, so
    // callers can loop over the result without checks.
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!s || port < 0 || port >= s->GetPortCount()) return 0;
    CPort* p = s->GetPort(port);
    return p ? p->m_portProject.GetTileSet()->GetRcvCount() : 0;
}

QMap<unsigned, unsigned> CardMap(const CMonitorWarningData& w, unsigned int address, int port) {
    // The record's own map, shared: a copy made node by node cost a
    // tree insert for every flagged card.
    MapDWORDDWORD map;
    w.GetReceiversWarning(address, port, map);
    return map;
}

// The card list of a tip line without the colon the mail report's list ends
// in: the colon is part of the line's text, where each language places it.
QString CardList(unsigned int flag, const QMap<unsigned, unsigned>& cards) {
    QString list = CDataRefreshMailLog::GetWarningRcvs(flag, cards);
    // An empty list has no colon to drop and stays empty, which callers read as "no card has this
    // flag".
    if (list.endsWith(':')) list.chop(1);
    return list;
}

// The cards below the port's count that carry a flag: only they get a tip,
// and asking the flags of every card cost a look-up each.
QList<int> FlaggedCards(const CMonitorWarningData& w, unsigned int address, int port, int cards) {
    QList<int> out;
    const QMap<unsigned, unsigned> map = CardMap(w, address, port);
    // Keys come in ascending order, so the loop can stop at the first card beyond the count. The
    // clamp matters because a negative count cast to unsigned would let every key through. With a
    // count of 4 and entries 0:0x1, 2:0, 5:0x2 the result is just card 0: card 2 has no flag and 5
    // ends the loop.
    for (auto it = map.cbegin(); it != map.cend() && it.key() < unsigned(std::max(cards, 0)); ++it)
        if (it.value() != 0) out << int(it.key());
    return out;
}

}  // namespace

unsigned int CTipDataSender::AddressOf(int sender) const {
    // Warnings are looked up by device ID while the project counts senders by index, so each
    // look-up by sender goes through here. Without runtime data the result is all ones.
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(sender, m_pDetectData->IsStarLink())
                          : 0xFFFFFFFFu;
}

int CTipDataSender::PortsPerFiber(int sender) const {
    // Zero when nothing was detected for the sender; port numbers computed from it then reduce to
    // the port within the fibre.
    const SDetectSenderData* d = m_pDetectData->GetSenderDataByIndex(sender);
    return d ? d->fiberPortCount : 0;
}

QString CTipDataSender::LoopText(unsigned int address, int port) const {
    const unsigned int v = m_pWarningData->GetLoopbackErrorInfo(address, port);
    // One value carries both ends of the break, in the high and the low 16 bits: 0x00020005 is
    // passed on as 2 and 5. The no-error value has to be caught before the split, or it would be
    // reported as a break.
    if (v == CMonitorWarningData::kNoLoopbackError) return QString();
    return CDataRefreshMailLog::BreakText(int(v >> 16), int(v & 0xFFFF));
}

QStringList CTipDataSender::CardLines(unsigned int address, int port, unsigned int mask) const {
    const QMap<unsigned, unsigned> cards = CardMap(*m_pWarningData, address, port);
    QStringList lines;
    for (const SFlagText& t : kFlagTexts) {
        if (!(t.flag & mask)) continue;
        const QString list = CardList(t.flag, cards);
        // The two-argument arg() fills both places in one pass, so a percent sign in the card list
        // cannot be taken for a placeholder.
        if (!list.isEmpty()) lines << tr("接收卡%1:%2").arg(list, tr(t.text));
    }
    return lines;
}

void CTipDataSender::GetVideoErrorStrings(int sender, int kind, QStringList& names) const {
    // Shares its source with the mail report, so both name the same signals. In this class kind 1
    // is used for missing signals and kind 2 for a format that differs from the settings.
    CDataRefreshMailLog::VideoErrorNames(*m_pDetectData, *m_pInterfaceData, *m_pWarningData, sender,
                                         kind, names);
}

void CTipDataSender::GetFiberErrorString(int sender, int kind, QStringList& names) const {
    // Only kind 2 yields anything; for other kinds the list is left as it was. Links count from 0
    // in the data and from 1 in the text, so link 0 is shown as "1".
    if (kind != 2) return;
    QList<int> links;
    m_pWarningData->GetSenderFiberWarning(AddressOf(sender), links);
    for (int k : links) names << QString::number(k + 1);
}

QString CTipDataSender::MakeSenderWarningStr(int sender) {
    QString text;
    QStringList missing, format;
    GetVideoErrorStrings(sender, 1, missing);
    GetVideoErrorStrings(sender, 2, format);
    // Testing the joined text, not the list, also leaves out the line when the sole name is an
    // empty string.
    if (!missing.join(",").isEmpty()) text += tr("信号%1未连接").arg(missing.join(","));
    // A line feed comes only with its line: a tip ends in none.
    if (!format.join(",").isEmpty()) {
        if (!text.isEmpty()) text += "\n";
        text += tr("信号%1的格式与设置不匹配").arg(format.join(","));
    }
    // These bits belong to the sender and are unrelated to the card flags in kFlagTexts: 0x8 means
    // a frozen area here but smoke there.
    const unsigned int flags = m_pWarningData->GetSenderWarningFlag(AddressOf(sender));
    const struct {
        unsigned int flag;
        const char* text;
    } lines[] = {{0x8, QT_TR_NOOP("控制区域被冻结")},
                 {0x10, QT_TR_NOOP("控制区域被置黑")},
                 {0x20, QT_TR_NOOP("控制区域亮度为0")}};
    for (const auto& l : lines) {
        if (!(flags & l.flag)) continue;
        if (!text.isEmpty()) text += "\n";
        text += tr(l.text);
    }
    const SDetectSenderData* d = m_pDetectData->GetSenderDataByIndex(sender);
    QStringList fibres;
    // Fibre links are queried only for a sender that was detected and has fibres; otherwise the
    // list stays empty and no line follows.
    if (d && d->fiberCount > 0) GetFiberErrorString(sender, 2, fibres);
    if (!fibres.isEmpty() &&
        (g_pSenderLogic && g_pProjectData &&
         g_pSenderLogic->GetFiberMode(unsigned(g_pProjectData->GetCurSenderIndex())))) {
        if (!text.isEmpty()) text += "\n";
        text += tr("光口%1存在异常").arg(fibres.join(","));
    }
    return text;
}

// Gives one block for each port of the fibre that has something to report: a heading, the loop
// break if there is one, then the card lines. No render type is involved, so the text covers all
// the flags in the table whichever view asks.
QString CTipDataSender::MakeSenderFiberWarningStr(int sender, int fiber) {
    const int perFiber = PortsPerFiber(sender);
    const unsigned int address = AddressOf(sender);
    QString tip;
    for (int k = 1; k <= perFiber; ++k) {
        // Ports are numbered through the whole sender, while k counts from 1 for display. With 4
        // ports per fibre, fibre 1 and k = 2 give port 5.
        const int p = fiber * perFiber + k - 1;
        const QString loop = LoopText(address, p);
        QStringList lines;
        const QMap<unsigned, unsigned> cards = CardMap(*m_pWarningData, address, p);
        const QString missing = CardList(0x1, cards);
        // Unconnected cards are listed only if the loop is broken as well. With an intact loop the
        // line says instead that the cabinets differ from the project and the alarm may be
        // inaccurate.
        if (!missing.isEmpty())
            lines << (!loop.isEmpty() ? tr("接收卡%1:未连接").arg(missing)
                                      : tr("实际连接箱体环路正常，与工程数据存在不一致现象，报警情"
                                           "况有可能不准确"));
        // Flag 0x1 was dealt with just above, so it is masked out here to avoid a second line for
        // the same cards.
        lines << CardLines(address, p, ~0x1u);
        const QString cardText = lines.join("\n");
        if (loop.isEmpty() && cardText.isEmpty()) continue;
        const QString block = tr("输出口%1: ").arg(k) + "\n" + loop +
                              (!loop.isEmpty() && !cardText.isEmpty() ? "\n" : "") + cardText;
        if (!tip.isEmpty()) tip += "\n";
        tip += block;
    }
    return tip;
}

QString CTipDataSender::MakeFiberPortWarningStr(const SMonitorShow& show, int sender, int fiber,
                                                int port) {
    int s = sender;
    // A fibre of -1 means that the port already counts through the whole sender. Otherwise it is
    // converted: fibre 2 with 4 ports each and port 1 give 9.
    int p = fiber == -1 ? port : fiber * PortsPerFiber(sender) + port;
    int other = -1, otherPort = -1;
    bool backupSide = false;
    // A port on the backup side shows the warnings of the port it is paired with, so sender and
    // port are replaced together before anything is looked up. The main side keeps its own
    // numbers.
    if (g_pProjectData && g_pProjectData->MatchSrcBackup(s, p, other, otherPort, backupSide) &&
        backupSide && other >= 0) {
        s = other;
        p = otherPort;
    }
    const unsigned int address = AddressOf(s);
    const QString loop = LoopText(address, p);
    const QString cards = CardLines(address, p, PortMask(show.rendType)).join("\n");
    return loop + (!loop.isEmpty() && !cards.isEmpty() ? "\n" : "") + cards;
}

QString CTipDataSender::MakeRcvWarningStr(const SMonitorShow& show, int sender, int fiber, int port,
                                          int card) {
    const int perFiber = PortsPerFiber(sender);
    // Reads the sender exactly as given, without the switch to a backup partner that the port tip
    // makes.
    const unsigned int flags = m_pWarningData->GetSenderPortRcvWarning(
        AddressOf(sender), (fiber == -1 ? 0 : perFiber * fiber) + port, card);
    if (flags == 0) return QString();
    // Lists the texts of the flags that are both set and in the mask. Flags 0x182 with mask 0xF80
    // give the lines for power supplies 1 and 2; the temperature bit 0x2 is left out.
    auto listed = [&](unsigned int mask) {
        QStringList lines;
        for (const SFlagText& t : kFlagTexts)
            if ((t.flag & mask) && (flags & t.flag)) lines << tr(t.text);
        return lines.join("\n");
    };
    switch (show.rendType) {
        case ert_Receiver:
            // For a card that is not connected this is the whole tip, and its other flags are not
            // listed.
            return (flags & 0x1) ? tr("未连接") : listed(0xFFFFFFFFu);
        case ert_RcvTemperature:
            return (flags & 0x2) ? tr("温度超标") : QString();
        case ert_RcvHumidity:
            return (flags & 0x4) ? tr("湿度超标") : QString();
        case ert_RcvSmoke:
            return (flags & 0x8) ? tr("烟雾警告") : QString();
        case ert_RcvCabinetDoor:
            return (flags & 0x20) ? tr("箱体门已打开") : QString();
        case ert_RcvCableError:
            return (flags & 0x40) ? tr("存在误码") : QString();
        case ert_RcvCableDetection:
            return (flags & 0x10000) ? tr("排线异常") : QString();
        case ert_RcvPower:
            return listed(0xF80);
        case ert_RcvVoltage:
            return listed(0xF000);
        default:
            // Unlike PortMask, which falls back to the not-connected flag, a view not listed here
            // gives no card tip at all.
            return QString();
    }
}

void CTipDataSender::ThreadStart() {
    CMonitorWorkerLife::NoteJob("CTipDataSender");
    if (m_pDetectData && m_pInterfaceData && m_pWarningData && m_pTipsData && g_pProjectData) {
        const ERenderType types[] = {ert_Receiver,      ert_RcvTemperature, ert_RcvHumidity,
                                     ert_RcvCableError, ert_RcvPower,       ert_RcvVoltage};
        // Tips are stored per view, so the complete walk is repeated for each type, including the
        // sender texts that do not depend on it.
        for (ERenderType type : types) {
            const SMonitorShow show(erp_SingleSender, type);
            for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
                const unsigned int address = AddressOf(i);
                const bool connected = !(m_pWarningData->GetSenderWarningFlag(address) & 0x1);
                if (!connected) {
                    // A disconnected sender gets this text alone; its signal, area and fibre lines
                    // are not built.
                    m_pTipsData->SetSenderWarningStr(show, i, tr("未连接"));
                } else {
                    const QString text = MakeSenderWarningStr(i);
                    if (!text.isEmpty()) m_pTipsData->SetSenderWarningStr(show, i, text);
                }
                int b = -1, bp = -1;
                bool backupSide = false;
                // Port 0 stands for the whole sender when looking for a partner. A sender matched
                // with itself does not count as paired.
                const bool ok = g_pProjectData->MatchSrcBackup(i, 0, b, bp, backupSide);
                const bool paired = ok && b != i && b >= 0;
                if (!connected && !paired) continue;
                const SDetectSenderData* d = nullptr;
                // From here i remains the index tips are stored under, d gives the port layout, s
                // is the sender whose port warnings are read, and q the one whose card counts are
                // used. If sender 0 is down and its backup 1 was detected, then s = 1 and q = 0,
                // and the tips still go under 0.
                int s = i, q = i;
                const SDetectSenderData* own = m_pDetectData->GetSenderData(address);
                const SDetectSenderData* partner =
                    paired ? m_pDetectData->GetSenderData(AddressOf(b)) : nullptr;
                if (paired && backupSide) {
                    // The backup side prefers its partner for everything. If the partner was not
                    // detected, a connected backup uses its own layout and warnings but still
                    // takes the card counts from the partner.
                    if (partner) {
                        d = partner;
                        s = q = b;
                    } else if (connected) {
                        d = own;
                        q = b;
                    }
                } else if (paired) {
                    if (connected) {
                        d = own;
                    } else if (partner) {
                        d = partner;
                        s = b;
                    }
                } else {
                    d = own;
                }
                // Neither side was detected, so there is no layout to walk; the sender text stored
                // above remains.
                if (!d) continue;
                const int fibres = d->fiberCount, perFiber = d->fiberPortCount;
                if (fibres < 0) continue;
                // Plain senders are walked by port number alone, with fibre -1. That holds for any
                // sender without fibres, for three types whatever their fibre count, and for
                // 0x20013 even when it has fibres.
                const bool plain =
                    ((d->type == 0x20005 || d->type == 0x20009 || d->type == 0x2000A) &&
                     fibres >= 0) ||
                    (d->type == 0x20013 && fibres >= 1) || fibres == 0;
                // Calls the setter only for a non-empty text, so an entry without a warning is not
                // written to.
                auto store = [&](const QString& text, auto&& set) {
                    if (!text.isEmpty()) set(text);
                };
                if (plain) {
                    for (int j = 0; j < d->portCount; ++j) {
                        store(MakeFiberPortWarningStr(show, s, -1, j), [&](const QString& t) {
                            m_pTipsData->SetFiberPortWarningStr(show, i, -1, j, t);
                        });
                        // Counted once a port: the count walks the port's cabinets.
                        const int cards = CardCount(q, j);
                        for (int k : FlaggedCards(*m_pWarningData, address, j, cards))
                            store(MakeRcvWarningStr(show, i, -1, j, k), [&](const QString& t) {
                                m_pTipsData->SetPortRcvWarningStr(show, i, -1, j, k, t);
                            });
                    }
                } else {
                    for (int f = 0; f < fibres; ++f) {
                        store(MakeSenderFiberWarningStr(s, f), [&](const QString& t) {
                            m_pTipsData->SetSenderFiberWarningStr(show, i, f, t);
                        });
                        // Port tips on a fibre are stored under fibre and port within it, in
                        // contrast to the card tips below.
                        for (int j = 0; j < perFiber; ++j) {
                            store(MakeFiberPortWarningStr(show, s, f, j), [&](const QString& t) {
                                m_pTipsData->SetFiberPortWarningStr(show, i, f, j, t);
                            });
                            // The port counted through the whole sender, using the layout in d:
                            // fibre 1, port 2 with 4 ports per fibre is 6.
                            const int a = f * perFiber + j;
                            const int cards = CardCount(q, a);
                            // The port the card's flags are read from, as the tip reads them.
                            const int flagged = f * PortsPerFiber(i) + j;
                            for (int k : FlaggedCards(*m_pWarningData, address, flagged, cards))
                                store(MakeRcvWarningStr(show, i, f, j, k), [&](const QString& t) {
                                    // Card tips are filed under fibre -1 and the sender-wide port
                                    // a, so a look-up has to use the same form and not the pair f,
                                    // j.
                                    m_pTipsData->SetPortRcvWarningStr(show, i, -1, a, k, t);
                                });
                        }
                    }
                }
            }
        }
    }
    // Sent even when a data pointer was missing and no tip was built, so whoever waits for this
    // job is told of its end either way.
    emit ThreadFinished();
}
