// Connection save: the pre-save checks, the layout built from the project's
// cabinets, its hand-over to the engine and the update of the cached sender
// records after a successful save.
#include <QThread>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ConfigData.h"
#include "DeviceSetUse.h"
#include "CustomMessageBox.h"
#include "DemoSenderData.h"
#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "ProgressWatcher.h"
#include "ExcuteSaveLayout.h"
#include "FeedstageLogic.h"
#include "ICustomProgressbar.h"
#include "IDeviceManager.h"
#include "IReceiverOP.h"
#include "HwRcvSendParam.h"
#include "LayoutProject.h"
#include "PortLoad.h"
#include "ProjectData.h"
#include "RcvLayout.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "Tile.h"
#include "SendCardTypeDefine.h"

namespace {

constexpr uint32_t RC_DECLINED_NO_RECEIVER = 0xE0831221u;
constexpr uint32_t RC_DECLINED_OVER_HEIGHT = 0xE083121Eu;
constexpr uint32_t RC_DECLINED_CANVAS = 0xE0831236u;
constexpr int kMaxSenders = 255;
constexpr int kMaxPorts = 160;
constexpr int kMaxPortReceivers = 1024;
// A card's stored connection is not the one just saved.
constexpr uint32_t RC_CARD_LAYOUT_DIFFERS = 0xE0830037u;
// The model whose layouts the engine rebuilds with one sender per receiver.
constexpr uint32_t kForradin = 52;
// A card's flash is read 1 KB a request.
constexpr uint32_t kReadKB = 1024;
// The sector of the cards' flash that keeps the connection image.
constexpr uint8_t kImageSector = 29;

using PortTable = bool[kMaxPorts];

bool IsDemoMode() {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}
uint32_t Id(int index) {
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(index, false) : uint32_t(index);
}

void EndBar(ICustomProgressbar* bar) {
    if (bar) bar->End();
}

void Inform(bool show, const QString& text) {
    if (show) CCustomMessageBox::information(nullptr, text, CMB_Ok, CMB_Ok);
}

// Receivers a port may carry when the connection comes from the sender.
int FromSenderLimit(uint32_t type) {
    if (type == SEND_CARD_TYPE_Zembrol || type == SEND_CARD_TYPE_Casselin ||
        type == SEND_CARD_TYPE_Borrivan || type == SEND_CARD_TYPE_Folvesta)
        return 100;
    if (type == SEND_CARD_TYPE_Frambel || type == SEND_CARD_TYPE_FrambelEx) return 256;
    return 128;
}

// The zero-frame delay limits a port's width to 512 except on these models
// and the Z family.
bool ZeroDelayTooWide(int sender, int width) {
    ISenderLogic* l = g_pSenderLogic;
    const uint32_t type = l->GetSenderTypeValue(sender);
    if (type == 0x20009 || type == 0x2000A || type == 0x20013 || type == 0x20017 ||
        type == 0xFFFFFFFFu)
        return false;
    return !l->IsSenderZ() && l->IsZeroDelayEnable(sender) && width > 512;
}

QRect Bound(const CLayoutProject& project, const CTileSet& tiles, bool moving) {
    QSize offset;
    if (moving && project.SelTileMoved(&offset)) return tiles.GetBound(true, offset);
    return tiles.GetBound();
}

SSenderPortInfo PortInfo(const QRect& area) {
    SSenderPortInfo info;
    info.x = area.left();
    info.y = area.top();
    info.width = area.width();
    info.height = area.height();
    info.backupSrcSender = 0xFF;
    info.backupSrcPort = 0xFF;
    info.multiCntShow = 1;
    return info;
}

// The port's backup source on the layout; false for a port that is no
// backup destination.
bool BackupSource(const CLayoutProject& project, const CPort& p, int& srcSender, int& srcPort) {
    if (!p.m_bBackupDest) return false;
    srcSender = project.GetScIndexByID(p.m_backupSrcSenderId);
    srcPort = p.m_backupSrcPortIndex;
    return true;
}

// The port's area into a Z record's entry of the port.
void PutPortArea(SNewSenderCardInfo& z, int port, const QRect& b) {
    if (port < 0 || port >= 44) return;
    z.portAreas[port] = {uint16_t(b.left()), uint16_t(b.top()), uint16_t(b.width()),
                         uint16_t(b.height())};
}

// The port's area into every net-port record of the processor's output
// boards that carries the port (the processor's groups hold no port areas
// of their own in this record).
void PutPortArea(SProcessorVInfo& v, int port, const QRect& b) {
    for (auto& board : v.boards)
        if (board.present && board.boardClass == 5)
            for (auto& e : board.ports)
                if (e.portNum == port) {
                    e.x = b.left();
                    e.y = b.top();
                    e.width = b.width();
                    e.height = b.height();
                }
}

// The 1 KB pieces of the stored image (its mark, its length, then the
// image) that the read-back asks card k of a port of n cards for. A card
// keeps the image in 1 KB reads that each cost a command, and the image
// grows with the wall: reading it whole from every card grows with the
// square of the wall. So every card gives its first piece (mark, length,
// the image's head) and its last (the image's check value), and of those
// between its share: piece 1 + k mod M, and on a port of fewer cards than
// M pieces between also those the others leave, so that each piece is read
// from some card of every port. An image of three pieces or fewer is read
// whole.
std::vector<uint32_t> PiecesOfCard(uint32_t pieces, uint32_t k, uint32_t n) {
    std::vector<uint32_t> out;
    if (pieces <= 3) {
        for (uint32_t i = 0; i < pieces; ++i) out.push_back(i);
        return out;
    }
    const uint32_t middle = pieces - 2;
    out.push_back(0);
    for (uint32_t i = 0; i < middle; ++i)
        if (i == k % middle || (n > 0 && n < middle && i % n == k)) out.push_back(1 + i);
    out.push_back(pieces - 1);
    return out;
}

// The stored form of the image: the mark, its length, the image.
std::vector<uint8_t> StoredImage(CRcvLayout& layout) {
    std::vector<uint8_t> image(layout.GetFileLength(true));
    int written = int(image.size());
    if (layout.SaveToBufferEx(image.data(), written, true) != RC_OK || written <= 0) return {};
    std::vector<uint8_t> stored = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    for (int b = 0; b < 4; ++b) stored.push_back(uint8_t(uint32_t(written) >> (8 * b)));
    stored.insert(stored.end(), image.begin(), image.begin() + written);
    return stored;
}

uint32_t PieceCount(size_t stored) {
    return uint32_t((stored + kReadKB - 1) / kReadKB);
}

// The read-back's reads of the layout's cards.
double VerifyReads(CRcvLayout& layout, size_t stored) {
    std::vector<SenderPortRcvCount> counts;
    layout.GetInitedSenderPortRcvCountEx(counts);
    double reads = 0;
    for (const SenderPortRcvCount& c : counts)
        for (uint32_t n : c.rcvCount)
            for (uint32_t k = 0; k < n; ++k)
                reads += double(PiecesOfCard(PieceCount(stored), k, n).size());
    return reads;
}

// The part of a save's link time that the read-back of the cards' images
// takes: its reads against the engine's three commands a card (two EEPROM
// writes, one read back) and its fixed waits, some 700 commands' time.
double VerifyShare(CRcvLayout& layout) {
    std::vector<SenderPortRcvCount> counts;
    layout.GetInitedSenderPortRcvCountEx(counts);
    double cards = 0;
    for (const SenderPortRcvCount& c : counts)
        for (uint32_t k : c.rcvCount) cards += k;
    const double verify = VerifyReads(layout, StoredImage(layout).size());
    return verify / (verify + 3 * cards + 700);
}

// The engine publishes a save's progress only to a watcher with a
// notification object; a dialog's watcher has none, and its bar would not
// move until the end. The engine calls nothing on it.
class CSilentNotify : public IProgressNotify {
public:
    void OnStart(uint32_t, uint32_t) override {}
    void OnProgress(uint32_t, uint32_t, int, float) override {}
    uint32_t OnEvent(uint32_t, uint32_t, int, int, int, int) override { return 0; }
    void OnFinish(uint32_t, uint32_t, uint64_t, int, int) override {}
};

}  // namespace

uint32_t CReceiverLogic::SavePortConnection(int sender, int port, ICustomProgressbar* bar,
                                            bool save) {
    std::unique_ptr<CLayoutProject> project = CLayoutProject::Live();
    return SavePortConnectionOn(*project, sender, port, bar, save);
}

uint32_t CReceiverLogic::SavePortConnectionOn(const CLayoutProject& project, int sender, int port,
                                              ICustomProgressbar* bar, bool save) {
    if (!g_pSenderLogic) return RC_GENERAL_FAILURE;
    const int typeSender = sender < 0 ? g_pSenderLogic->GetFirstONScIndex() : sender;
    const uint32_t type = g_pSenderLogic->GetSenderTypeValue(typeSender);
    uint32_t rc = RC_OK;
    if (g_pSenderLogic->IsSupportFixedBackUp(int(type), sender)) {
        CExcuteSaveLayout exec(*this, project, sender, port, save, save, save, bar);
        // Cards that did not keep the save come back as on the ordinary
        // road, for the page to name with their senders.
        rc = exec.Excute() ? RC_OK : exec.Result();
    } else {
        rc = PreSavePortConnectionOn(project, sender, port, bar, save, save);
    }
    // The ports whose cards now keep the project's connection no longer
    // differ; a refused, failed or unconfirmed save leaves them named.
    if (rc == RC_OK && save)
        m_mismatches.erase(std::remove_if(m_mismatches.begin(), m_mismatches.end(),
                                          [sender, port](const std::array<int, 4>& m) {
                                              return (sender == -1 || m[0] == sender) &&
                                                     (port == -1 || m[1] == port);
                                          }),
                           m_mismatches.end());
    return rc;
}

QString CReceiverLogic::GetOversizeSaveText(int sender, int port) {
    std::unique_ptr<CLayoutProject> project = CLayoutProject::Live();
    return OversizeText(*project, sender, port);
}

QString CReceiverLogic::OversizeText(const CLayoutProject& project, int sender, int port) {
    ISenderLogic* l = g_pSenderLogic;
    if (!l) return QString();
    // The save's road as the last detection left the senders: nothing is
    // asked of the device.
    const int typeSender = sender < 0 ? l->GetFirstONScIndex() : sender;
    const bool fixed = l->IsSupportFixedBackUp(int(l->GetSenderTypeValue(typeSender)), sender);
    int ps = -1, pp = -1;
    bool givenIsBackup = false;
    if (fixed || sender < 0 || port < 0 ||
        !project.MatchSrcBackup(sender, port, ps, pp, givenIsBackup))
        ps = pp = -1;
    const int senders = std::min(project.GetSenderCount(), kMaxSenders);
    long long cards = 0;
    // The sender and port tables as the save lays them out, for the room
    // they leave the cards' records in the image.
    CRcvLayout tables(nullptr);
    tables.SetSimpleStyle(false);
    for (int i = 0; i < senders; ++i) {
        CSender* s = project.GetSender(i);
        if (!s || (sender != -1 && i != sender && i != ps)) continue;
        // The detected sender's ports, as the save lays them out: the
        // project's count stays its own for a count it does not take (5).
        const int ports = std::clamp(l->GetPortCount(i), 0, fixed ? kMaxPorts / 2 : kMaxPorts);
        tables.ChangeSenderPort(uint16_t(fixed ? std::min(2 * ports, kMaxPorts) : ports));
        for (int j = 0; j < ports; ++j) {
            const bool concerned = sender == -1 ? (port == -1 || j == port)
                                                : (i == sender && (port == -1 || j == port)) ||
                                                      (i == ps && (pp == -1 || j == pp));
            if (!concerned || !s->GetPort(j)) continue;
            // The ordinary save records every port of its senders; the
            // fixed-backup one the ports with cabinets.
            if (!fixed) tables.SetSenderInfo(i, j, PortInfo(QRect(0, 0, 512, 512)));
            CTileSet* tiles = project.PortTilesOrSource(i, j);
            if (!tiles || tiles->GetCount() == 0) continue;
            if (fixed) tables.SetSenderInfo(i, j, PortInfo(QRect(0, 0, 512, 512)));
            CTileSet numbered;
            tiles->GetTileSetNumberedNormalization(numbered);
            cards += numbered.GetRcvCount();
        }
    }
    const int limit = IsDemoMode() ? int(CRcvLayout::MAX_RECEIVERS) : tables.GetImageRecordLimit();
    return ImageLimitRefusal(fixed, cards, limit);
}

QString CReceiverLogic::ImageLimitRefusal(bool fixedBackup, long long cards, int limit) {
    const long long records = fixedBackup ? 2 * cards : cards;
    if (fixedBackup && records > CRcvLayout::MAX_RECEIVERS)
        return QObject::tr(
                   "带固定备份输出口的主控，连接关系最多可保存%1张接收卡（每张接收卡在备份"
                   "输出口上另占一条记录），当前有%2张。连接关系未保存。")
            .arg(int(CRcvLayout::MAX_RECEIVERS) / 2)
            .arg(cards);
    if (fixedBackup && records > limit)
        return QObject::tr(
                   "带固定备份输出口的主控，连接关系的数据不能超过65535字节，按当前的主控"
                   "和输出口最多可保存%1张接收卡（每张接收卡在备份输出口上另占一条记录），"
                   "当前有%2张。连接关系未保存。")
            .arg(limit / 2)
            .arg(cards);
    if (records > CRcvLayout::MAX_RECEIVERS)
        return QObject::tr("连接关系最多可保存%1张接收卡，当前有%2张。连接关系未保存。")
            .arg(int(CRcvLayout::MAX_RECEIVERS))
            .arg(cards);
    if (records > limit)
        return QObject::tr(
                   "连接关系的数据不能超过65535字节，按当前的主控和输出口最多可保存%1"
                   "张接收卡，当前有%2张。连接关系未保存。")
            .arg(limit)
            .arg(cards);
    return QString();
}

uint32_t CReceiverLogic::SavecorvellinBackPort(int sender, int port, ICustomProgressbar* bar,
                                               bool a, bool b) {
    std::unique_ptr<CLayoutProject> project = CLayoutProject::Live();
    CExcuteSaveLayout exec(*this, *project, sender, port, a, a, b, bar);
    return exec.Excute() ? RC_OK : exec.Result();
}

uint32_t CReceiverLogic::PreSavePortConnection(int sender, int port, ICustomProgressbar* bar,
                                               bool save, bool showMessages) {
    std::unique_ptr<CLayoutProject> project = CLayoutProject::Live();
    return PreSavePortConnectionOn(*project, sender, port, bar, save, showMessages);
}

uint32_t CReceiverLogic::PreSavePortConnectionOn(const CLayoutProject& project, int sender,
                                                 int port, ICustomProgressbar* bar, bool save,
                                                 bool show) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    ISenderLogic* l = g_pSenderLogic;
    const bool demo = IsDemoMode();
    auto fail = [&](const QString& text) {
        EndBar(bar);
        Inform(show, text);
        return RC_GENERAL_FAILURE;
    };
    // A wall past what the cards' image holds is refused from the project
    // before any other word.
    if (const QString over = OversizeText(project, sender, port); !over.isEmpty())
        return fail(over);
    if (!l || l->GetSenderCount() < 1) return fail(QObject::tr("没有探测到主控。"));

    // The partner of a main/backup pair; one on an offline sender is none.
    int ps = -1, pp = -1;
    bool givenIsBackup = false;
    const bool paired = sender >= 0 && port >= 0 &&
                        project.MatchSrcBackup(sender, port, ps, pp, givenIsBackup) && ps >= 0 &&
                        l->IsSenderOnline(ps);
    if (!paired) ps = pp = -1;
    const int count = GetRcvCount(sender, port);
    if (count < 0 || (count == 0 && !(paired && !givenIsBackup && GetRcvCount(ps, pp) >= 1)))
        return fail(QObject::tr("没有连接接收卡。"));

    const int senders = std::min(project.GetSenderCount(), kMaxSenders);
    auto senderConcerned = [&](int i) { return sender == -1 || i == sender || i == ps; };
    auto portConcerned = [&](int i, int j) {
        if (sender == -1) return port == -1 || j == port;
        return (i == sender && (port == -1 || j == port)) ||
               (ps >= 0 && i == ps && (pp == -1 || j == pp));
    };
    auto portCount = [&](int i) { return std::min(l->GetPortCount(i), kMaxPorts); };

    std::unique_ptr<PortTable[]> noReceiver(new PortTable[kMaxSenders]());
    std::unique_ptr<PortTable[]> overHeight(new PortTable[kMaxSenders]());
    bool outOfCanvas[kMaxSenders] = {};
    bool unconnected = false;
    int counted = 0;
    long long total = 0;
    uint32_t lowDelayWidth = 0;

    for (int i = 0; i < senders; ++i) {
        CSender* s = project.GetSender(i);
        if (!senderConcerned(i) || !s) continue;
        for (int j = 0; j < portCount(i); ++j) {
            CPort* p = portConcerned(i, j) ? s->GetPort(j) : nullptr;
            CTileSet* tiles = p ? project.PortTilesOrSource(i, j) : nullptr;
            if (!tiles || tiles->GetCount() == 0) continue;
            CTileSet numbered;
            tiles->GetTileSetNumberedNormalization(numbered);
            if (numbered.GetCount() == 0) {
                unconnected = true;
                continue;
            }
            const int receivers = numbered.GetRcvCount();
            if (l->IsConnectionFromSender(i)) {
                const int limit = FromSenderLimit(l->GetSenderTypeValue(i));
                if (receivers > limit)
                    return fail(QObject::tr("当连接关系来自主控时，单输出口接收卡数量不能超过%1。")
                                    .arg(limit));
            }
            if (receivers > kMaxPortReceivers)
                return fail(QObject::tr("单输出口的箱体不能超过1024个。"));
            if (!l->IsSenderOnline(i)) {
                if (show) return fail(QObject::tr("没有探测到指定的主控。"));
                continue;
            }
            const QRect b =
                Bound(project, numbered, i == project.CurSender() && j == project.CurPort());
            const int w = b.right() - b.left() + 1, h = b.bottom() - b.top() + 1;
            if (PortLoadPercentOf(i, w, h, 0) > 100) overHeight[i][j] = true;
            if (ZeroDelayTooWide(i, w))
                return fail(QObject::tr("已开启零帧延迟。输出口(%1)宽度不能超过512，请重新设置。")
                                .arg(j + 1));
            if (l->IsSenderZ() && l->IsSupportLowLatency(i) && l->IsZeroDelayEnable(i)) {
                const uint32_t lw = l->GetLowDelayWidth(i);
                if (lw > 0 && uint32_t(w) > lw) lowDelayWidth = lw;
            }
            // A Yallorin passing its one layer straight through shows that layer.
            QSize canvas = s->GetCanvasSize();
            if (g_pFeedstageLogic) g_pFeedstageLogic->GetBypassLayerSize(i, canvas);
            if (b.right() > canvas.width() || b.bottom() > canvas.height()) outOfCanvas[i] = true;
            const bool mainOfGivenBackup = givenIsBackup && i == ps && j == pp && pp != 255;
            if (show && !p->m_bBackupDest && GetRcvCount(i, j) == 0 && !mainOfGivenBackup)
                noReceiver[i][j] = true;
            ++counted;
            total += receivers;
        }
    }

    if (lowDelayWidth > 0) {
        EndBar(bar);
        Inform(show,
               QObject::tr("当单输出口控制区域宽度超过%1时，低延迟不起效果。").arg(lowDelayWidth));
    }
    if (!demo) {
        if (!MutiPortMsgBox(noReceiver.get(), show, 1, bar)) return RC_DECLINED_NO_RECEIVER;
        if (!MutiPortMsgBox(overHeight.get(), show, 2, bar)) return RC_DECLINED_OVER_HEIGHT;
        if (!MutiSenderMsgBox(outOfCanvas, show, 1, bar)) return RC_DECLINED_CANVAS;
    }
    if (counted == 0 || total == 0)
        return fail(unconnected ? QObject::tr("请先设置连接关系。")
                                : QObject::tr("请先添加箱体。"));
    // A wall past the layout's records is refused before anything is
    // written, not cut short.
    if (const QString over = ImageLimitRefusal(false, total, CRcvLayout::MAX_RECEIVERS);
        !over.isEmpty())
        return fail(over);

    std::unique_ptr<CRcvLayout> layout(new CRcvLayout(nullptr));
    layout->SetSimpleStyle(false);
    layout->SetAutoCalPortArea(false);
    layout->ChangeTotalCount(uint16_t(total));
    std::vector<std::pair<int, int>> backupPairs;
    for (int i = 0; i < senders; ++i) {
        CSender* s = project.GetSender(i);
        if (!senderConcerned(i) || !s) continue;
        if (!demo) layout->ChangeSenderPort(uint16_t(portCount(i)));
        for (int j = 0; j < portCount(i); ++j) {
            CPort* p = s->GetPort(j);
            if (!p) continue;
            SSenderPortInfo info = PortInfo(l->GetPortArea(i, j));
            int src = -1, srcPort = -1;
            if (BackupSource(project, *p, src, srcPort)) {
                info.backupSrcSender = uint8_t(src);
                info.backupSrcPort = uint8_t(srcPort);
                if (src != i) backupPairs.push_back({src, i});
            }
            CTileSet* tiles = project.PortTilesOrSource(i, j);
            if (tiles && tiles->GetCount() > 0) {
                const QRect b = tiles->GetBound();
                info.x = b.left();
                info.y = b.top();
                info.width = b.width();
                info.height = b.height();
            }
            if (!demo) layout->SetSenderInfo(i, j, info);
        }
    }
    if (!demo)
        for (const auto& pair : backupPairs) layout->SetBackupSender(pair.first, pair.second);
    // The image the cards keep has a 16-bit block length: a wall it cannot
    // describe with these senders and ports is refused before anything is
    // written, not failed in the engine with no word of why.
    if (!demo)
        if (const QString over = ImageLimitRefusal(false, total, layout->GetImageRecordLimit());
            !over.isEmpty())
            return fail(over);

    int next = 0;
    for (int i = 0; i < senders; ++i) {
        CSender* s = project.GetSender(i);
        if (!senderConcerned(i) || !s || portCount(i) <= 0) continue;
        for (int j = 0; j < portCount(i); ++j) {
            if (!portConcerned(i, j) || !s->GetPort(j)) continue;
            CTileSet* tiles = project.PortTilesOrSource(i, j);
            if (!tiles || tiles->GetCount() == 0) {
                if (demo) RemovePortRcvs(i, j);
                continue;
            }
            CTileSet numbered;
            tiles->GetTileSetNumberedNormalization(numbered);
            if (numbered.GetCount() == 0) continue;
            if (numbered.GetCount() > kMaxPortReceivers)
                return fail(QObject::tr("单输出口的箱体不能超过1024个。"));
            if (!l->IsSenderOnline(i)) {
                if (save) return fail(QObject::tr("没有探测到指定的主控。"));
                continue;
            }
            const bool moving = i == project.CurSender() && (j == project.CurPort() || j == pp);
            const QRect b = Bound(project, numbered, moving);
            if (ZeroDelayTooWide(i, b.right() - b.left() + 1))
                return fail(QObject::tr("已开启零帧延迟。输出口(%1)宽度不能超过512，请重新设置。")
                                .arg(j + 1));
            SetPortLayout(project, i, j, numbered, layout.get(), next, false, 0);
        }
    }

    if (demo) {
        DemoSetReceiverData();
        WriteBackupFlags(project);
        return RC_OK;
    }
    const int senderCount = sender == -1 ? l->GetSenderCount() : 1;
    const uint32_t rc = HandOverLayout(layout.release(), bar, save, senderCount);
    if (rc != RC_OK) {
        EndBar(bar);
        // Cards that did not keep the save are the caller's to name, with
        // their senders, and to save again: one message, not two.
        if (rc != RC_CARD_LAYOUT_DIFFERS) Inform(show, QObject::tr("保存失败。"));
        return rc;
    }
    WriteBackupFlags(project);
    return RC_OK;
}

uint32_t CReceiverLogic::HandOverLayout(CRcvLayout* layout, ICustomProgressbar* bar, bool save,
                                        int senderCount) {
    std::unique_ptr<CRcvLayout> owned(layout);
    if (!m_pRcvOP || !m_pManager) return RC_BAD_ARGUMENT;
    if (g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk() && g_pRuntimeData) {
        QList<DWORD> ips;
        g_pRuntimeData->GetCurSetSenderIPArray(ips);
        std::vector<uint32_t> list(ips.begin(), ips.end());
        owned->SetSenderIndexIPList(list);
    }
    SSetLayoutParam param;
    param.pRcvLayout = owned.get();
    SProgressWatcherEx2* watcher = bar ? bar->GetProgressWatcher() : nullptr;
    if (watcher) {
        watcher->opKind = save ? 1u : 2u;
        param.pWatcher = watcher;
    }
    param.bSendOnly = !save;
    param.senderCount = senderCount;
    param.bReserved = save;
    param.bSendRealTimePacks = true;
    // The read-back of the cards' images after the engine's end has its own
    // share of the bar: the engine fills the bar up to where it starts.
    const int fullEnd = watcher ? watcher->rangeEnd : 0;
    int verifyFrom = fullEnd;
    if (watcher && save) {
        verifyFrom = watcher->rangeBegin +
                     int(double(fullEnd - watcher->rangeBegin) * (1.0 - VerifyShare(*owned)));
        watcher->rangeEnd = verifyFrom;
    }
    CSilentNotify silent;
    IProgressNotify* const notify = watcher ? watcher->pNotify : nullptr;
    if (watcher && !notify) watcher->pNotify = &silent;
    uint32_t rc = uint32_t(m_pRcvOP->SendOrSaveLayout(param));
    if (rc == RC_OK) {
        // The engine's worker reads the layout until its record reports the
        // end, with or without a dialog to move.
        while (!m_pManager->GetCurrentProgressbFinish(enTfLayout)) {
            if (bar) {
                // The record reads 1 as the worker ends: the engine's part
                // of the bar ends at its watcher's end.
                int v = int(m_pManager->GetCurrentProgressValue(enTfLayout) * 100);
                if (watcher) v = std::min(v, int(watcher->rangeEnd));
                if (v > bar->GetValue()) bar->SetValue(v);
            }
            QThread::msleep(10);
        }
        rc = uint32_t(m_pManager->GetCurrentProgressOpRet(enTfLayout));
        if (bar && watcher) bar->SetValue(watcher->rangeEnd);
    }
    if (watcher) {
        watcher->rangeEnd = fullEnd;
        watcher->pNotify = notify;
    }
    // The image goes to the cards unanswered: a lost block leaves a card
    // with another connection, so the save counts only once read back.
    if (save) {
        m_unsaved.clear();
        if (rc == RC_OK || rc == RC_CARD_LAYOUT_DIFFERS)
            rc = VerifySavedLayout(*owned, watcher ? bar : nullptr, verifyFrom, fullEnd);
    }
    if (bar && watcher) bar->SetValue(fullEnd);
    return rc;
}

uint32_t CReceiverLogic::VerifySavedLayout(CRcvLayout& layout, ICustomProgressbar* bar, int from,
                                           int to) {
    if (!m_pRcvOP) return RC_BAD_ARGUMENT;
    // The engine read every card's EEPROM connection record back, for
    // every kind of sender.
    for (const std::array<int, 3>& c : layout.GetUnconfirmedRcvs()) m_unsaved.push_back(c);
    auto listed = [this](int sender, int port, int rcv) {
        return std::find(m_unsaved.begin(), m_unsaved.end(),
                         std::array<int, 3>{sender, port, rcv}) != m_unsaved.end();
    };
    if (g_pSenderLogic && g_pSenderLogic->GetSenderTypeValue(0) == kForradin &&
        layout.GetSenderRcvCount(0) > 1)
        // The cards hold the engine's rebuilt image, not this one.
        return m_unsaved.empty() ? RC_OK : RC_CARD_LAYOUT_DIFFERS;
    // The image as the engine writes it: built from the layout it was
    // handed, which it leaves as it imaged it.
    const std::vector<uint8_t> stored = StoredImage(layout);
    if (stored.empty()) return RC_BAD_ARGUMENT;
    const uint32_t written = uint32_t(stored.size() - 10);
    const uint32_t pieces = PieceCount(stored.size());
    std::vector<SenderPortRcvCount> counts;
    layout.GetInitedSenderPortRcvCountEx(counts);
    std::vector<unsigned char> read(stored.size() + kReadKB);
    int64_t cards = 0, done = 0;
    for (const SenderPortRcvCount& c : counts)
        for (uint32_t k : c.rcvCount) cards += k;
    // One card's pieces against the image; a short image whole, as the
    // engine reads a card's image back.
    auto holds = [&](uint32_t id, int p, uint32_t k, uint32_t n) {
        if (pieces <= 3) {
            uint32_t length = uint32_t(read.size());
            SRcvLayoutMappingParam param;
            param.pBuffer = read.data();
            param.pLength = &length;
            return m_pRcvOP->ReadbackRcvLayoutMapping(id, p, int(k), param) == RC_OK &&
                   length == written && std::equal(stored.begin() + 10, stored.end(), read.begin());
        }
        for (uint32_t piece : PiecesOfCard(pieces, k, n)) {
            const size_t at = size_t(piece) * kReadKB;
            const uint32_t length = uint32_t(std::min<size_t>(kReadKB, stored.size() - at));
            // Pages of 256 bytes from the sector's start, into the next
            // sector past its 64 KB.
            const uint32_t page = (uint32_t(kImageSector) << 8) + 4 * piece;
            if (m_pRcvOP->ReadFlashToBuffer(id, p, int(k), uint8_t(page >> 8), uint8_t(page),
                                            length, read.data()) != RC_OK ||
                !std::equal(stored.begin() + long(at), stored.begin() + long(at + length),
                            read.begin()))
                return false;
        }
        return true;
    };
    for (const SenderPortRcvCount& c : counts)
        for (int p = 0; p < CRcvLayout::PORT_COUNT; ++p)
            for (uint32_t k = 0; k < c.rcvCount[p]; ++k) {
                if (bar && cards > 0) {
                    const int v = from + int(int64_t(to - from) * done++ / cards);
                    if (v > bar->GetValue()) bar->SetValue(v);
                }
                // A card already known not to hold its record (one that did
                // not answer costs a reply time-out each read) is not read.
                if (listed(int(c.senderIndex), p, int(k))) continue;
                if (!holds(Id(int(c.senderIndex)), p, k, c.rcvCount[p]))
                    m_unsaved.push_back({int(c.senderIndex), p, int(k)});
            }
    return m_unsaved.empty() ? RC_OK : RC_CARD_LAYOUT_DIFFERS;
}

int CReceiverLogic::GetUnsavedRcvCount() {
    return int(m_unsaved.size());
}

bool CReceiverLogic::GetUnsavedRcv(int n, int& sender, int& port, int& rcv) {
    if (n < 0 || n >= int(m_unsaved.size())) return false;
    sender = m_unsaved[size_t(n)][0];
    port = m_unsaved[size_t(n)][1];
    rcv = m_unsaved[size_t(n)][2];
    return true;
}

int CReceiverLogic::SetPortLayout(const CLayoutProject& project, int sender, int port,
                                  CTileSet& numbered, CRcvLayout* layout, int& next, bool reverse,
                                  int) {
    if (!layout || !g_pSenderLogic) return 0;
    ISenderLogic* l = g_pSenderLogic;
    const bool demo = IsDemoMode();
    CSender* s = project.GetSender(sender);
    CPort* p = s ? s->GetPort(port) : nullptr;
    const bool moving = sender == project.CurSender();
    const QRect b = Bound(project, numbered, moving);
    SSenderPortInfo info = PortInfo(b);
    int src = -1, srcPort = -1;
    if (p && BackupSource(project, *p, src, srcPort)) {
        info.backupSrcSender = uint8_t(src);
        info.backupSrcPort = uint8_t(srcPort);
        // A sender that backs up another as a whole keeps the whole-sender
        // mark (no port) on each port: a port mark would name a port of the
        // source sender's own and aim the backup writes at it.
        if (src != sender) info.backupSrcPort = 0xFF;
        if (src != sender && !demo) layout->SetBackupSender(src, sender);
    }
    if (!demo) layout->SetSenderInfo(sender, port, info);

    // The port's area in the cached sender record, under the lock that
    // guards the sender store (the real-time worker writes here too). The
    // demo device keeps it in its own record, as a sender does: its cards
    // lie within the port's area, so a read-back adds the area's corner.
    if (demo && g_pDemoSenderData) {
        CDeviceManagerLock storeLock(DevlogicDeviceManager());
        if (l->IsProcessorV()) {
            if (SProcessorVInfo* v = g_pDemoSenderData->GetVerSenderInfo())
                PutPortArea(*v, port, b);
        } else {
            PutPortArea(*g_pDemoSenderData->GetNewSenderInfo(), port, b);
        }
    } else if (!demo && g_pSenderData) {
        CDeviceManagerLock storeLock(DevlogicDeviceManager());
        const uint32_t id = Id(sender);
        const int cls = m_pDeviceSet ? int(m_pDeviceSet->GetPrcClass()) : 0;
        if (cls == enSenderZ) {
            SNewSenderCardInfo* z = g_pSenderData->GetNewSenderInfoById(id);
            if (!z) return 0;
            PutPortArea(*z, port, b);
        } else if (cls == enSenderS) {
            SSenderCardInfo* sr = g_pSenderData->GetSenderInfoById(id);
            if (!sr) return 0;
            if (port >= 0 && port < 6) {
                sr->portAreas[port][0] = uint32_t(b.left());
                sr->portAreas[port][1] = uint32_t(b.top());
                sr->portAreas[port][2] = uint32_t(b.width());
                sr->portAreas[port][3] = uint32_t(b.height());
            }
        } else if (cls == enProcessorV) {
            if (SProcessorVInfo* v = g_pSenderData->GetProcessorVinfoById(id))
                PutPortArea(*v, port, b);
        }
    }

    const int r = numbered.GetRcvCount();
    if (r == 0) return 0;
    const uint32_t type = l->GetSenderTypeValue(sender);
    const bool backup = p && p->m_bBackupDest;
    const bool zFixed = l->IsSenderZ() && l->IsSupportFixedBackUp(int(type), 0);
    const bool reversed = reverse || (backup && !zFixed);
    if (demo) RemovePortRcvs(sender, port);
    QSize offset;
    const bool moved = project.SelTileMoved(&offset);
    for (int k = 0; k < r; ++k) {
        const int n = reversed ? r - 1 - k : k;
        const CTile* t = numbered.GetTileByRcvCnnt(n);
        SRcvRegionData* region = next + k <= 0xFFFF ? layout->GetRcvRegion(next + k) : nullptr;
        if (!t || !region) continue;
        QRect rect = t->GetMultiRcvRect(n - t->GetBeginRcvCnnt());
        if (moved && t->IsSelected(3)) rect.translate(offset.width(), offset.height());
        region->cardIndex = int16_t(k);
        region->senderIndex = uint16_t(sender);
        region->portIndex = uint16_t(port);
        region->x = uint16_t(rect.left());
        region->y = uint16_t(rect.top());
        region->width = uint16_t(rect.width());
        region->height = uint16_t(rect.height());
        if (!demo) region->flags = uint8_t((region->flags & ~1u) | (reversed ? 0u : 1u));
        if (demo && !(backup && reversed))
            DemoAddReceiverInfo(sender, port, rect.translated(-b.left(), -b.top()));
    }
    next += r;
    return numbered.GetCount();
}

void CReceiverLogic::WriteBackupFlags(const CLayoutProject& project) {
    if (!g_pSenderLogic || !g_pSenderData || IsDemoMode() || !m_pDeviceSet) return;
    const int cls = int(m_pDeviceSet->GetPrcClass());
    CDeviceManagerLock storeLock(DevlogicDeviceManager());
    for (int i = 0; i < project.GetSenderCount(); ++i) {
        CSender* s = project.GetSender(i);
        if (!s || !g_pSenderLogic->IsSenderOnline(i)) continue;
        const uint32_t id = Id(i);
        uint64_t mask = 0;
        for (int p = 0; p < 64 && p < s->GetPortCount(); ++p)
            if (s->GetPort(p) && s->GetPort(p)->m_bBackupDest) mask |= uint64_t(1) << p;
        if (cls == enSenderZ) {
            if (SNewSenderCardInfo* z = g_pSenderData->GetNewSenderInfoById(id))
                for (int b = 0; b < 8; ++b) z->portBackupSigns[b] = uint8_t(mask >> (8 * b));
        } else if (cls == enSenderS) {
            if (SSenderCardInfo* sr = g_pSenderData->GetSenderInfoById(id))
                sr->r4E[3] = uint8_t(mask & 0xFF);
        } else if (cls == enProcessorV) {
            if (SProcessorVInfo* v = g_pSenderData->GetProcessorVinfoById(id))
                for (auto& board : v->boards)
                    if (board.present && board.boardClass == 5)
                        for (auto& e : board.ports)
                            if (const CPort* p = s->GetPort(e.portNum))
                                e.backup = p->m_bBackupDest ? 1 : 0;
        }
    }
}

bool CReceiverLogic::MutiPortMsgBox(bool (*flags)[160], bool show, int kind,
                                    ICustomProgressbar* bar) {
    ISenderLogic* l = g_pSenderLogic;
    const int senders =
        g_pProjectData ? std::min(g_pProjectData->GetSenderCount(), kMaxSenders) : 0;
    std::vector<std::pair<int, QStringList>> found;
    for (int i = 0; l && i < senders; ++i) {
        if (!l->IsSenderOnline(i)) continue;
        QStringList ports;
        for (int j = 0; j < std::min(l->GetPortCount(i), kMaxPorts); ++j)
            if (flags[i][j]) ports << QString::number(j + 1);
        if (!ports.isEmpty()) found.push_back({i, ports});
    }
    if (found.empty() || !show) return true;
    if (found.size() == 1) {
        const QString sender = QString::number(found[0].first + 1);
        const QString ports = found[0].second.join(",");
        const QString text =
            kind == 1
                ? QObject::tr("第%1台主控的输出口%2：没有连接接收卡，继续吗？").arg(sender, ports)
                : QObject::tr("第%1台主控的输出口%2：在当前宽度下高度超限！").arg(sender, ports);
        if (bar) bar->SetVisible(false);
        if (CCustomMessageBox::question(nullptr, text, CMB_YesNo, CMB_Cancel) == CMB_Yes) {
            if (bar) bar->SetVisible(true);
            return true;
        }
        EndBar(bar);
        return false;
    }
    QString text = kind == 1 ? QObject::tr("以下输出口没有连接接收卡：")
                             : QObject::tr("以下输出口在当前宽度下高度超限:");
    for (const auto& f : found)
        text += "\r\n" + QObject::tr("主控%1：输出口%2").arg(f.first + 1).arg(f.second.join(","));
    text += QString("\r\n") + (kind == 1 ? QObject::tr("是否继续？") : QObject::tr("。"));
    if (CCustomMessageBox::question(nullptr, text, CMB_YesNo, CMB_Cancel) == CMB_Yes) return true;
    EndBar(bar);
    return false;
}

bool CReceiverLogic::MutiSenderMsgBox(bool* flags, bool show, int, ICustomProgressbar* bar) {
    if (!show) return true;
    ISenderLogic* l = g_pSenderLogic;
    const int senders =
        g_pProjectData ? std::min(g_pProjectData->GetSenderCount(), kMaxSenders) : 0;
    QStringList numbers;
    for (int i = 0; l && i < senders; ++i)
        if (flags[i] && l->IsSenderOnline(i)) numbers << QString::number(i + 1);
    if (numbers.isEmpty()) return true;
    const QString text = QObject::tr("第%1台主控超出画布区域，继续吗？").arg(numbers.join(", "));
    if (bar) bar->SetVisible(false);
    if (CCustomMessageBox::question(nullptr, text, CMB_YesNo, CMB_Cancel) == CMB_Yes) {
        if (bar) bar->SetVisible(true);
        return true;
    }
    return false;
}
