// The side panel's read-back of the screen information and the comparison
// of the project's cabinets with the detected receiving cards.
#include <QCoreApplication>
#include <QPushButton>

#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "HuecraftGlobal.h"
#include "IColorBrightLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataHuecraft.h"
#include "Port.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SidePanelHuecraftDlg.h"
#include "TileSet.h"

using namespace huecraft;

namespace {
constexpr EInterfaceDlg kPage = enColorBrightDlg;
constexpr uint32_t kMixedChain = 0xE083122A;
constexpr uint32_t kNoSender = 0xE0831222;
// Limits of the walk in CompareTileData: senders and ports beyond them are not compared.
constexpr int kMaxSenders = 255;
constexpr int kMaxPorts = 160;
bool s_bScaleFitted = false;

// Port -1 is used below to ask for the cards of the whole sender. Without the receiver logic the
// count is 0, the same as an empty port.
int RcvCount(int s, int p) {
    return g_pReceiverLogic ? g_pReceiverLogic->GetRcvCount(s, p) : 0;
}
}  // namespace

void CSidePanelHuecraftDlg::ForgetFirstReadBack() {
    s_bScaleFitted = false;
}

// The answer to the question reached through IAskRet: ReadbackConnection is given this panel for
// it. The text is looked up in the QObject translation context, not in that of this class.
int CSidePanelHuecraftDlg::AskForLockPort() {
    return CCustomMessageBox::question(
        this, QCoreApplication::translate("QObject", "存在输出口锁定，是否要覆盖锁定输出口？"),
        CMB_YesNo, CMB_Cancel);
}

// True as soon as one port of a selected sender holds a card in the project. It reads
// m_listSelSender, so the result is only as fresh as that list.
bool CSidePanelHuecraftDlg::CabinetsForSelection() const {
    if (!g_pProjectData) return false;
    for (int s : m_listSelSender) {
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender) continue;
        for (int p = 0; p < sender->GetPortCount(); ++p) {
            CPort* port = sender->GetPort(p);
            if (port && port->m_portProject.GetTileSet()->GetRcvCount() >= 1) return true;
        }
    }
    return false;
}

// Works in stages, each able to end the run: checks by the selected node, checks of the selected
// senders, detection of the cards, comparison with the project, and last the reading of the
// originals and coefficients. The got-info flag is set to true only when the comparison agreed and
// the project holds cabinets for the selection.
void CSidePanelHuecraftDlg::DoGetScreenInfo() {
    if (!g_pProjectData || !g_pRuntimeData || !g_pSenderLogic || !g_pReceiverLogic ||
        !g_pColorBrightLogic)
        return;
    // Comes first because the checks below and CabinetsForSelection rely on m_listSelSender.
    UpdateSelectProcessors();
    ISenderLogic* sl = g_pSenderLogic;
    const int count = g_pProjectData->GetSenderCount();
    const QString exact = tr("主控（%1）的精确颜色管理已开启，接收卡颜色调整不生效。");
    const QString noCards = tr("当前选择的主控中没有探测到接收卡。");
    const QString noSender = tr("没有探测到指定的主控。");
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    // In a group the first member with a problem ends the run, and exact colour management is
    // reported ahead of missing cards or an offline sender.
    if (node.nodeType == EnProcessorGroupNode && g_pProjectData->GetSenderGroupCount() > 0) {
        const QUuid group = g_pProjectData->GetSenderGroupID(node.nodeGroupIndex);
        for (int s = 0; s < count; ++s) {
            if (g_pProjectData->GetGroupIDBySenderIndex(s) != group) continue;
            if (sl->IsExactColorEnable(s))
                return Inform(this, exact.arg(sl->GetShowSenderName(s, true)));
            const bool online = sl->IsSenderOnline(s);
            if (online && RcvCount(s, -1) < 1) return Inform(this, noCards);
            if (!online) return Inform(this, noSender);
        }
    } else if (node.nodeType == EnAllProcessorNode && count > 0) {
        for (int s = 0; s < count; ++s) {
            const QString name = sl->GetShowSenderName(s, true);
            const bool online = sl->IsSenderOnline(s);
            if (!name.isEmpty() && sl->IsExactColorEnable(s)) return Inform(this, exact.arg(name));
            if (online && RcvCount(s, -1) < 1) return Inform(this, noCards);
            // With all processors selected only the first sender being offline ends the run here.
            // Another offline one passes this loop and is caught further down if it is among the
            // selected senders.
            if (!online && s == 0) return Inform(this, noSender);
        }
    } else if (node.nodeType != EnAllProcessorNode && node.nodeType != EnProcessorGroupNode) {
        const int s = g_pProjectData->GetCurSenderIndex();
        const QString name = sl->GetShowSenderName(s, true);
        if (!name.isEmpty() && sl->IsExactColorEnable(s)) return Inform(this, exact.arg(name));
    }

    // The returns above come before this release, so a run refused there leaves the colour logic
    // untouched.
    g_pColorBrightLogic->Release();
    if (m_listSelSender.isEmpty()) return Inform(this, tr("请选择主控。"));
    if (m_listSelSender.size() == 1 && !sl->IsSenderOnline(m_listSelSender.first()))
        return Inform(this, noSender);

    // From here on every way out has to enable the button again, or the user could not start
    // another read-back.
    m_listPushButton[0]->setEnabled(false);
    CCustomProgressbar progress(this, false);
    CCustomProgressbar* bar = &progress;
    bar->setLabelText(tr("回读..."));
    bar->GetProgressWatcher()->pOwner = this;

    // This list comes from the module data, not from m_listSelSender. Without that module it stays
    // empty, no decider is found below and nothing is read.
    QList<int> selected;
    if (g_pModuleDataHuecraft) g_pModuleDataHuecraft->GetSelSenderArray(selected);
    for (int s : selected) {
        // Port areas unread, none known before, would place the cards wrong.
        const bool found = sl->IsSenderOnline(s);
        if (found && !(sl->GetUnreadParts(s) & ISenderLogic::kUnreadPortAreas)) continue;
        bar->End();
        Inform(this, found ? tr("未能读取主控%1的全部信息，请重新探测。").arg(s + 1)
                           : tr("没有探测到主控%1。").arg(s + 1));
        g_pRuntimeData->SetGotScreenInfo(false);
        m_listPushButton[0]->setEnabled(true);
        if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4800, false, true, false);
        return;
    }

    // The bar is shared out by stage: detection up to 30, the original values from 30 to 70, the
    // coefficients from 70 to 99.
    bar->SetRange(0, 30);
    const uint32_t detected = g_pReceiverLogic->DetectPortReceiver(-1, -1, bar);
    if (detected == kMixedChain) {
        bar->End();
        m_listPushButton[0]->setEnabled(true);
        return;
    }
    // The ports of a chain too long keep no card: named, and nothing is
    // compared or read back over the wall.
    if (detected == RC_PORT_CHAIN_TOO_LONG) {
        bar->End();
        Inform(this, g_pReceiverLogic->GetLongChainText());
        g_pRuntimeData->SetGotScreenInfo(false);
        m_listPushButton[0]->setEnabled(true);
        if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4800, false, true, false);
        return;
    }

    // One selected sender that is online and has cards is enough to make the comparison
    // worthwhile. Without one there is only the choice between the two messages in the else
    // branch.
    bool passed = false;
    int decider = -1;
    for (int s : selected) {
        if (sl->IsSenderOnline(s) && RcvCount(s, -1) != 0) {
            decider = s;
            break;
        }
    }
    if (decider >= 0) {
        // A project without cabinets for the selection has nothing to compare, so the connections
        // are first read back from the hardware. This must precede CompareTileData, which would
        // otherwise report differing counts.
        if (!CabinetsForSelection()) {
            for (int s : selected) g_pReceiverLogic->ReadbackConnection(s, -1, this);
        }
        QString text;
        const int compared = CompareTileData(text);
        if (compared == 0) {
            passed = true;
        } else {
            bar->End();
            if (compared == 3)
                Inform(this, tr("%1的环路备份出现异常，请修复。").arg(text));
            else if (compared == 2)
                Inform(this, tr("箱体和接收卡数量不一致，请到布局界面回读或者重新设计连接关系。"));
            else
                Inform(this, tr("连接关系不一致，请到布局页面回读或保存连接关系。"));
        }
    } else {
        bar->End();
        Inform(this, detected == kNoSender ? noSender : noCards);
    }

    // Agreement alone is not enough: the project must also hold cabinets for the selection.
    const bool got = passed && CabinetsForSelection();
    g_pRuntimeData->SetGotScreenInfo(got);
    if (got) {
        // n is at least 1 here, since passed needs a decider taken from this same list; the
        // divisions by n depend on that.
        const int n = selected.size();
        for (int k = 0; k < n; ++k) {
            // Whole-number shares: three senders get 13 each, so 30 to 43, 43 to 56 and 56 to 69.
            // The coefficients then take 9 each, from 70 to 97.
            bar->SetRange(30 + k * (40 / n), 30 + (k + 1) * (40 / n));
            g_pColorBrightLogic->ReadHWGamutOriginal(selected[k], -1, -1, bar);
        }
        const int step = 29 / n;
        int start = 70;
        for (int s : selected) {
            bar->SetRange(start, start + step);
            start += step;
            g_pColorBrightLogic->ReadHWGamutCoeff(s, -1, -1, bar);
        }
    }
    // The branches that showed a message have already ended the bar, so End is called a second
    // time on those paths.
    bar->End();
    m_listPushButton[0]->setEnabled(true);
    g_pRuntimeData->SetGotScreenInfo(got);
    RefreshWindow();
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4000, false, false, false);
    // The flag is set before the fitting and only after a successful read-back, so a failed first
    // attempt does not use up the one fitting.
    if (got && !s_bScaleFitted) {
        s_bScaleFitted = true;
        if (g_pModuleDataHuecraft) g_pModuleDataHuecraft->AutoSetScale();
    }
}

// Runs in two passes over the same senders. The first checks port numbers, offline senders and
// loop backups; the second compares counts and positions card by card. Missing logic objects
// answer 1, so the caller never takes them for agreement.
int CSidePanelHuecraftDlg::CompareTileData(QString& text) {
    if (!g_pProjectData || !g_pRuntimeData || !g_pSenderLogic || !g_pReceiverLogic) return 1;
    ISenderLogic* sl = g_pSenderLogic;
    const int count = qMin(g_pProjectData->GetSenderCount(), kMaxSenders);
    // Null for an unselected sender as well as for one the project lacks; both passes skip either
    // kind.
    auto visited = [&](int s) -> CSender* {
        if (!g_pRuntimeData->IsSenderSelected(kPage, s)) return nullptr;
        return g_pProjectData->GetSender(s);
    };

    QList<QPair<int, QString>> loops;
    for (int s = 0; s < count; ++s) {
        CSender* sender = visited(s);
        if (!sender) continue;
        if (sl->IsSenderOnline(s)) {
            const int type = int(sl->GetSenderTypeValue(s));
            const int n = sl->GetPortCount(s);
            if (n != sender->GetPortCount()) return 1;
            QString ports;
            for (int j = 0; j < n && j < kMaxPorts; ++j) {
                if (!sender->GetPort(j)) return 1;
                // On senders with fixed backup the indexes from n upwards belong to the backups of
                // ports 0 to n-1. With four ports, cards found at index 5 mark port 1, which is
                // shown as 2.
                if (sl->IsSupportFixedBackUp(type, 0) && RcvCount(s, n + j) > 0)
                    ports += (ports.isEmpty() ? QString("%1") : QString(",%1")).arg(j + 1);
            }
            if (!ports.isEmpty()) loops << qMakePair(s, ports);
        } else {
            // An offline sender cannot confirm its cards, so any numbered cabinet it has in the
            // project counts as a difference in number.
            CTileSet all, numbered;
            sender->GetTileSet(all);
            all.GetTileSetNumberedNormalization(numbered);
            if (numbered.GetCount() > 0) return 2;
        }
    }
    // The loops are judged only after all senders were seen, so the text names each affected one.
    // A return of 1 or 2 in the pass above takes precedence.
    if (!loops.isEmpty()) {
        for (const auto& loop : loops) {
            QString name = g_pProjectData->GetSender(loop.first)->GetSenderName();
            if (name.isEmpty()) name = QString("Processor %1").arg(loop.first + 1);
            const QString piece = tr("%1(输出口%2)").arg(name, loop.second);
            // Pieces are appended to whatever text already holds, so the caller passes it in
            // empty.
            if (text.isEmpty())
                text = piece;
            else
                text += "," + piece;
        }
        return 3;
    }

    // A differing position is only remembered, because a later port with a differing count must
    // still be able to answer 2.
    bool differs = false;
    for (int s = 0; s < count; ++s) {
        CSender* sender = visited(s);
        if (!sender) continue;
        for (int m = 0; m < sender->GetPortCount() && m < kMaxPorts; ++m) {
            CPort* port = sender->GetPort(m);
            if (!port) return 1;
            const CTileSet* tiles = port->m_portProject.GetTileSet();
            CTileSet numbered;
            tiles->GetTileSetNumberedNormalization(numbered);
            const int c = tiles->GetRcvCount();
            // Equal counts are settled first, so that r below addresses a card on both sides.
            if (c != RcvCount(s, m)) return 2;
            const QPoint offset = sl->GetPortOffset(s, m);
            for (int r = 0; r < c; ++r) {
                const QRect rect = tiles->GetRectByRcvCnntIndex(r);
                const QRect area = g_pReceiverLogic->GetRcvControlArea(s, m, r);
                // An area whose right or bottom lies before its left or top gives nothing to
                // compare and ends the check at once.
                if (area.right() < area.left() || area.bottom() < area.top()) return 1;
                // The card's area is relative to its port, the cabinet's rectangle is not, so the
                // port offset is added first: left 0 with an offset of 128 matches a cabinet at
                // 128. Width and height are compared as differences, which need no offset.
                if (area.left() + offset.x() != rect.left() ||
                    area.top() + offset.y() != rect.top() ||
                    area.right() - area.left() != rect.right() - rect.left() ||
                    area.bottom() - area.top() != rect.bottom() - rect.top())
                    differs = true;
            }
        }
    }
    return differs ? 1 : 0;
}
