/*
 * Builds one receiver layout from the project's cabinets for the concerned senders that are
 * online, and hands it to the receiver logic. SaveLayout first counts the cards, then builds the
 * ports and runs the checks in the same loop, asks one question about the findings, and only then
 * hands over. The steps share m_tiles, which GetTileSetData fills for one sender and port at a
 * time. The checks add to five SNetPortError lists, which GetErrorText turns into the question. In
 * demo mode the receiver logic is updated directly and no layout is handed over. A hand-over gives
 * m_pLayout away, so the next save needs a new object.
 */
#include "ExcuteSaveLayout.h"
#include "DeviceSetUse.h"

#include "CustomMessageBox.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "ICustomProgressbar.h"
#include "LayoutProject.h"
#include "PortLoad.h"
#include "ProjectData.h"
#include "RcvLayout.h"
#include "ReceiverLogic.h"
#include "Sender.h"
#include "SenderLogic.h"

namespace {

// The user answered no to the question about the ports: the code the page
// takes for a declined save of the ordinary road.
constexpr uint32_t kDeclined = 0xE0831221u;

// Missing project data counts as not being in demo mode.
bool IsDemoMode() {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

}  // namespace

CExcuteSaveLayout::CExcuteSaveLayout(CReceiverLogic& logic, const CLayoutProject& project,
                                     int sender, int port, bool save, bool detect, bool portChecks,
                                     ICustomProgressbar* bar)
    : m_logic(logic),
      m_project(project),
      m_bSave(save),
      m_bDetect(detect),
      m_bPortChecks(portChecks),
      m_sender(sender),
      m_port(port),
      m_portCount(g_pSenderLogic ? g_pSenderLogic->GetPortCount(sender) : 0),
      m_pBar(bar),
      m_pLayout(new CRcvLayout(nullptr)) {
    // The cabinets listed in m_tiles belong to the project, so clearing the list must not delete
    // them. GetTileSetData sets this again after each clearing.
    m_tiles.SetOwnerShip(false);
    m_pLayout->SetSimpleStyle(false);
    m_pLayout->SetAutoCalPortArea(false);
}

CExcuteSaveLayout::~CExcuteSaveLayout() = default;

bool CExcuteSaveLayout::SaveLayout() {
    // Early returns leave this code for Result(); only a declined question replaces it with
    // kDeclined.
    m_result = RC_GENERAL_FAILURE;
    ISenderLogic* l = g_pSenderLogic;
    // Lives to the end of the function, so it also covers the message boxes and the hand-over.
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!l || !m_logic.UpdateInterface()) return false;
    const bool demo = IsDemoMode();
    // The indexes walked here end at 254 at most, so they fit the 8-bit backupSrcSender and stay
    // distinct from the 0xFF it starts with in SavePortControl.
    const int senders = std::min(m_project.GetSenderCount(), 255);
    m_outView.Clear();
    m_count.Clear();
    m_lowDelay.Clear();
    m_portLoad.Clear();
    m_noReceiver.Clear();
    m_partner = -1;
    if (CSender* s = m_project.GetSender(m_sender)) {
        bool multi = false;
        int first = -1, partner = -1;
        s->GetMultiNetPortInfo(multi, first, partner);
        // A partner matters only when one sender is saved: with m_sender at -1 the loops already
        // visit every sender. A partner equal to the sender itself is ignored.
        if (multi && partner != m_sender && m_sender != -1) m_partner = partner;
    }

    // An m_partner of -1 matches nothing, as i starts at 0.
    auto concerned = [&](int i) { return i == m_sender || m_sender == -1 || i == m_partner; };
    // Ends the progress bar and returns false with m_result still at the general failure. The text
    // is shown only on a save.
    auto refuse = [this](const QString& text) {
        if (m_pBar) m_pBar->End();
        if (m_bSave) CCustomMessageBox::information(nullptr, text, CMB_Ok, CMB_Ok);
        return false;
    };
    // Each card takes a record on its port and one on the fixed backup
    // port: a wall past the layout's records is refused before anything
    // is written, not cut short.
    long long cards = 0;
    for (int i = 0; i < senders; ++i) {
        CSender* s = concerned(i) ? m_project.GetSender(i) : nullptr;
        if (!s || !l->IsSenderOnline(i)) continue;
        const int n = std::min(l->GetPortCount(i), 80);
        for (int j = 0; j < n; ++j) {
            // These filters must stay the same as those of the building loop below, or cards would
            // no longer match what is built.
            if ((m_port != -1 && j != m_port) || !s->GetPort(j)) continue;
            if (GetTileSetData(i, j) && m_tiles.GetCount() > 0) cards += m_tiles.GetRcvCount();
        }
    }
    // Only the fixed capacity can be tested here. The limit that depends on the senders and ports
    // is asked of the layout once it is built. An empty text means no refusal.
    if (const QString over =
            CReceiverLogic::ImageLimitRefusal(true, cards, CRcvLayout::MAX_RECEIVERS);
        !over.isEmpty())
        return refuse(over);

    long long total = 0;
    int next = 0;
    for (int i = 0; i < senders; ++i) {
        if (!concerned(i)) continue;
        CSender* s = m_project.GetSender(i);
        if (!s || !l->IsSenderOnline(i)) continue;
        if (m_bSave) {
            GetOutViewWarning(i);
            // Each port's numbered receivers against the limit, as the
            // ordinary save counts them.
            const int limit = l->IsConnectionFromSender(i) ? 128 : 1024;
            // This looks at all the sender's ports, even when m_port names a single one. It also
            // overwrites m_tiles, so the building loop has to read its ports again.
            for (int j = 0; j < std::min(l->GetPortCount(i), 160); ++j) {
                if (GetTileSetData(i, j) && m_tiles.GetRcvCount() > limit) {
                    // One port over the limit is enough to list the sender, hence the break. With
                    // a limit of 1024, a port of 1024 cards passes and one of 1025 is listed. The
                    // sender and its limit are added together, so the two lists stay parallel.
                    m_count.first << i;
                    m_count.third << limit;
                    break;
                }
            }
        }
        const int n = std::min(l->GetPortCount(i), 80);
        // Room for each port and its backup: 16 ports are declared as 32. The cap of 80 on n keeps
        // the doubled number within 160.
        if (!demo) m_pLayout->ChangeSenderPort(uint16_t(std::min(2 * n, 160)));
        for (int j = 0; j < n; ++j) {
            if (m_port != -1 && j != m_port) continue;
            if (!s->GetPort(j)) continue;
            if (GetTileSetData(i, j) && m_tiles.GetCount() > 0) {
                // The checks run while m_tiles holds exactly this port, so none of them has to
                // read it again.
                if (m_bSave && m_bPortChecks) {
                    GetTilePortError(i, j);
                    GetTileLowLayError(i, j);
                    GetNoReceiver(i, j);
                }
                // Two records for each card, summed over all senders and ports: three ports of 100
                // cards raise the total to 200, 400 and 600. The layout is enlarged before the
                // port's records are written.
                total += 2LL * m_tiles.GetRcvCount();
                m_pLayout->ChangeTotalCount(uint16_t(total));
                if (!demo) SavePortControl(i, j);
                CTileSet cabinets;
                m_tiles.GetTileSetNumberedNormalization(cabinets);
                m_logic.SetPortLayout(m_project, i, j, cabinets, m_pLayout.get(), next, false, 0);
                // The same cabinets again for the backup port, with the flag set for the reverse
                // order: of 16 ports, port 3 is repeated as port 19. Demo mode has no backup copy.
                if (!demo)
                    m_logic.SetPortLayout(m_project, i, n + j, cabinets, m_pLayout.get(), next,
                                          true, 0);
            } else if (demo) {
                // In demo mode a port left without cabinets must lose its old receivers
                // explicitly, since no new layout replaces them.
                m_logic.RemovePortRcvs(i, j);
            }
        }
    }

    // The image the cards keep has a 16-bit block length: a wall it cannot
    // describe with these senders and ports is refused before anything is
    // written, not failed in the engine with no word of why.
    if (!demo)
        if (const QString over =
                CReceiverLogic::ImageLimitRefusal(true, cards, m_pLayout->GetImageRecordLimit());
            !over.isEmpty())
            return refuse(over);

    if (m_bSave) {
        // The text is composed on every save, but without m_bPortChecks the findings about canvas
        // and card count are not put to the user.
        const QString text = GetErrorText();
        if (!text.isEmpty() && m_bPortChecks) {
            // The bar is hidden while the question is open and comes back only after a yes. Any
            // other answer, including a closed box, counts as a no.
            if (m_pBar) m_pBar->SetVisible(false);
            if (CCustomMessageBox::question(nullptr, text, CMB_YesNo, CMB_Cancel) != CMB_Yes) {
                // The user's no is no failure: the page says nothing more.
                m_result = kDeclined;
                return false;
            }
            if (m_pBar) m_pBar->SetVisible(true);
        }
    }
    if (demo) {
        m_logic.DemoSetReceiverData();
        m_result = RC_OK;
        return true;
    }
    const int count = m_sender == -1 ? l->GetSenderCount() : 1;
    // release() gives the layout up before the call, so m_pLayout is null from here on whatever
    // the result. The code is kept for Result() even when the save returns false.
    m_result = m_logic.HandOverLayout(m_pLayout.release(), m_pBar, m_bSave, count);
    return m_result == RC_OK;
}

bool CExcuteSaveLayout::GetTileSetData(int sender, int port) {
    m_tiles.DeleteAllTiles();
    m_tiles.SetOwnerShip(false);
    // Cleared before anything can fail, so that after a false return no check takes m_tiles for
    // the port it asks about. A true return does not promise cabinets, which is why callers test
    // GetCount() as well.
    m_tileSender = m_tilePort = -1;
    CSender* s = m_project.GetSender(sender);
    if (!s || !s->GetPort(port)) return false;
    CTileSet* tiles = m_project.PortTilesOrSource(sender, port);
    if (!tiles) return false;
    tiles->GetTileSetNumberedNormalization(m_tiles);
    m_tileSender = sender;
    m_tilePort = port;
    return true;
}

// The callers pass moving only for the project's current port. The offset is used only if
// SelTileMoved reports a move; otherwise the plain bound is returned.
QRect CExcuteSaveLayout::WorkingBound(bool moving) const {
    QSize offset;
    if (moving && m_project.SelTileMoved(&offset)) return m_tiles.GetBound(true, offset);
    return m_tiles.GetBound();
}

void CExcuteSaveLayout::GetOutViewWarning(int sender) {
    CSender* s = m_project.GetSender(sender);
    if (!s) return;
    const QRect b = s->GetBound();
    QSize canvas = s->GetCanvasSize();
    if (g_pFeedstageLogic) g_pFeedstageLogic->GetBypassLayerSize(sender, canvas);
    if (canvas.width() < b.right() || canvas.height() < b.bottom()) m_outView.first << sender;
}

void CExcuteSaveLayout::GetTilePortError(int sender, int port) {
    if ((m_tileSender != sender || m_tilePort != port) && !GetTileSetData(sender, port)) return;
    ISenderLogic* l = g_pSenderLogic;
    const bool moving = sender == m_project.CurSender() && port == m_project.CurPort();
    const QRect b = WorkingBound(moving);
    SPortLoadInput in;
    const uint8_t depth = l->GetOutputColorDepth(sender);
    // Code 2 stands for 12 bits and 1 for 10; any other value is taken as 8.
    in.colorDepth = depth == 2 ? 12 : depth == 1 ? 10 : 8;
    in.signalFreq = m_frameRate;
    in.netPortPercent = ConfiguredNetPortPercent();
    in.portCount = l->GetPortCount(sender);
    in.splitNetPort = l->IsSupportSplitNetPort(sender);
    in.portSpeed = l->OutputPortSpeedValue(sender);
    const bool z = l->IsSenderZ();
    // bigPacket needs z to be false and shift3D needs it to be true, so at most one of them is
    // set.
    in.bigPacket = !z && l->IsSendMethodBigBag(sender);
    SHwSender3D d3;
    in.shift3D = z && l->GetSender3DInfo(sender, d3) && d3.bEnable3D ? 1 : 0;
    // The right and bottom edges of a QRect are inclusive: left 0 and right 1919 make a width of
    // 1920.
    in.width = b.right() - b.left() + 1;
    in.height = b.bottom() - b.top() + 1;
    const int load = CalcPortLoadPercent(in);
    // Exactly 100 percent still passes. The load is stored beside sender and port, though the
    // question names only those two.
    if (load > 100) {
        m_portLoad.first << sender;
        m_portLoad.second << port;
        m_portLoad.third << load;
    }
}

void CExcuteSaveLayout::GetTileLowLayError(int sender, int port) {
    if ((m_tileSender != sender || m_tilePort != port) && !GetTileSetData(sender, port)) return;
    ISenderLogic* l = g_pSenderLogic;
    const uint32_t w = l->GetLowDelayWidth(sender);
    const QRect b = WorkingBound(false);
    const int width = b.right() - b.left() + 1;
    // All conditions must hold, and a width equal to the limit passes: with w at 1920, a port 1921
    // wide is listed. A w of 0 means there is no limit to compare with. The cast keeps the
    // comparison signed.
    if (l->IsSupportLowLatency(sender) && l->IsZeroDelayEnable(sender) && w > 0 &&
        int64_t(w) < width) {
        m_lowDelay.first << sender;
        m_lowDelay.second << port;
        m_lowDelay.third << int(w);
    }
}

void CExcuteSaveLayout::GetNoReceiver(int sender, int port) {
    if ((m_tileSender != sender || m_tilePort != port) && !GetTileSetData(sender, port)) return;
    ISenderLogic* l = g_pSenderLogic;
    int r = m_logic.GetRcvCount(sender, port);
    // With fixed backup ports the cards may answer on the backup side only: if port 3 of 16 has
    // none, port 19 is asked before the port is reported.
    if (r == 0 && l->IsSupportFixedBackUp(int(l->GetSenderTypeValue(sender)), sender))
        r = m_logic.GetRcvCount(sender, port + l->GetPortCount(sender));
    // A save with a partner sender reports no missing receivers.
    if (m_tiles.GetCount() > 0 && r == 0 && m_partner == -1) {
        m_noReceiver.first << sender;
        m_noReceiver.second << port;
    }
}

void CExcuteSaveLayout::SavePortControl(int sender, int port) {
    if (m_tiles.GetCount() == 0) return;
    // With a partner the port records are written under the partner's index, otherwise under the
    // sender's own.
    const int d = m_partner != -1 ? m_partner : sender;
    const bool moving = sender == m_project.CurSender() && port == m_project.CurPort();
    const QRect b = WorkingBound(moving);
    SSenderPortInfo info;
    info.x = b.left();
    info.y = b.top();
    info.width = b.width();
    info.height = b.height();
    // 0xFF stays in both source fields of the main port's record when there is no partner.
    info.backupSrcSender = 0xFF;
    info.backupSrcPort = 0xFF;
    info.multiCntShow = 1;
    if (m_partner != -1) {
        info.backupSrcSender = uint8_t(m_partner);
        info.backupSrcPort = uint8_t(port);
    }
    m_pLayout->SetSenderInfo(d, port, info);
    if (m_partner != -1) m_pLayout->SetBackupSender(m_partner, d);
    const int n = g_pSenderLogic ? g_pSenderLogic->GetPortCount(sender) : 0;
    // The backup record reuses the same area and names the main port as its source: with 16 ports,
    // record 19 points back to port 3.
    info.backupSrcSender = uint8_t(d);
    info.backupSrcPort = uint8_t(port);
    m_pLayout->SetSenderInfo(d, port + n, info);
}

void CExcuteSaveLayout::GetErrorIndexStr(const QList<int>& list, QString& out) {
    out.clear();
    // Joins runs of consecutive indexes and counts from one: 0, 1, 2, 4 becomes "1-3,5". The list
    // must be ascending for this, as 2, 1 gives "3,2", and a duplicate also ends a run. An empty
    // list leaves out empty.
    for (int i = 0; i < list.size();) {
        int j = i;
        while (j + 1 < list.size() && list[j + 1] == list[j] + 1) ++j;
        if (!out.isEmpty()) out += ",";
        out += QString::number(list[i] + 1);
        if (j > i) out += "-" + QString::number(list[j] + 1);
        i = j + 1;
    }
}

// Groups of one sender's ports, written one after the other; the no-receiver
// list puts a blank before the last group's port numbers.
QString CExcuteSaveLayout::PortGroups(const SNetPortError& e, bool blankBeforeLast) {
    QString text;
    for (int i = 0; i < e.first.size();) {
        // Only neighbouring entries of the same sender form a group, which holds because
        // SaveLayout finishes one sender before the next. Senders 0, 0, 1 with ports 0, 1, 3 give
        // sender 1 with ports 1-2 and sender 2 with port 4.
        int j = i;
        QList<int> ports;
        while (j < e.first.size() && e.first[j] == e.first[i]) ports << e.second[j++];
        QString numbers;
        GetErrorIndexStr(ports, numbers);
        if (blankBeforeLast && j == e.first.size()) numbers.prepend(' ');
        text += QObject::tr("主控%1网口%2").arg(e.first[i] + 1).arg(numbers);
        i = j;
    }
    return text;
}

QString CExcuteSaveLayout::GetErrorText() {
    QString text, numbers;
    if (!m_outView.IsEmpty()) {
        GetErrorIndexStr(m_outView.first, numbers);
        text += QObject::tr("以下主控的控制区域超出画布区域：%1。").arg(numbers) + "\n";
    }
    if (!m_count.IsEmpty()) {
        // numbers can be reused from block to block because GetErrorIndexStr clears it first.
        // Reading third.first() below needs no test of its own, since the limits are added
        // together with the senders.
        GetErrorIndexStr(m_count.first, numbers);
        text += QObject::tr("以下主控的接收卡数量超出%1张：%2。")
                    .arg(m_count.third.first())
                    .arg(numbers) +
                "\n";
    }
    if (!m_lowDelay.IsEmpty())
        text += QObject::tr("以下网口的低延迟可能不起作用（单网口控制区域的宽度超过%1）：%2。")
                    .arg(m_lowDelay.third.first())
                    .arg(PortGroups(m_lowDelay)) +
                "\n";
    if (!m_portLoad.IsEmpty())
        text += QObject::tr("以下网口的控制面积超出带载：%1。").arg(PortGroups(m_portLoad)) + "\n";
    if (!m_noReceiver.IsEmpty())
        text +=
            QObject::tr("以下网口的接收卡数量不正确：%1。").arg(PortGroups(m_noReceiver, true)) +
            "\n";
    // The closing question is added only to findings, so an empty text tells SaveLayout that there
    // is nothing to ask.
    if (!text.isEmpty()) text += QObject::tr("继续吗？");
    m_question = text;
    return text;
}

bool CExcuteSaveLayout::DetectSender(int sender) {
    // Detection that is not wanted, or not possible without the sender logic, counts as passed.
    if (!m_bDetect || !g_pSenderLogic) return true;
    ISenderLogic* l = g_pSenderLogic;
    const uint32_t rc =
        sender == -1 ? l->DetectAllSender(nullptr, true) : l->DetectOneSender(sender);
    // Read after the detection, which may change the number of senders. With two online, index 2
    // fails; for all senders, a project that has fewer senders than are online fails as well.
    const int online = l->GetSenderCount();
    const int project = m_project.GetSenderCount();
    if (rc != 0 || online < 1 || sender >= online || (sender == -1 && project < online)) {
        m_detectError += QObject::tr("没有探测到主控！") + "\n";
        return false;
    }
    return true;
}

bool CExcuteSaveLayout::DetectPort(int sender, int port) {
    if (!m_bDetect) return true;
    // Any non-zero code counts as no receiver. The text is appended, so GetErrorStr() gathers the
    // failures of several calls.
    if (m_logic.DetectPortReceiver(sender, port, nullptr) != 0) {
        m_detectError += QObject::tr("没有连接接收卡!") + "\n";
        return false;
    }
    return true;
}
