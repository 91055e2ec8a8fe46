// The normal side panel's screen-information read and connection check.
#include <QPushButton>
#include <QSpinBox>

#include "BlendlineGlobal.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "PageDetect.h"
#include "Port.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SidePanelNormalBlendlineDlg.h"
#include "Tile.h"
#include "TileSet.h"

using namespace blendline;

namespace {
// Passed as the last argument of each message box opened here; it is the largest 32-bit signed
// value.
constexpr int kNoAutoClose = 0x7FFFFFFF;
// Ends either read without a message box of its own. The multi view tests it on the sender
// detection, the single view on the card detection.
constexpr uint32_t kNoDeviceType = 0xE083122A;
// Does not end a read. It only picks the wording of the "no cards" message in GetScreenInfo.
constexpr uint32_t kNoProcessor = 0xE0831222;
// One-shot flags for the whole process, shared by all instances of the panel. The first successful
// read of each view scales the picture to fit, and later reads leave the user's zoom alone because
// nothing here sets a flag back to true.
bool s_fitSingle = true;
bool s_fitMulti = true;
}  // namespace

// The single entry to both reads. The six logic and data pointers are tested here once, so the
// readers below use them without further tests. g_pModuleDataBlendline is not among them and must
// be tested at each use.
void CSidePanelNormalBlendlineDlg::GotInfoSlots() {
    if (!g_pRuntimeData || !g_pSenderLogic || !g_pReceiverLogic || !g_pCaliBlendlineLogic ||
        !g_pAdvancedBlendlineLogic || !g_pProjectData)
        return;
    if (IsMulti())
        GetScreenInfoMulti();
    else
        GetScreenInfo();
}

void CSidePanelNormalBlendlineDlg::InitModuleSize() {
    // The boxes' change signals store the shown (clamped) values once more.
    const QSize size = SetDefaultModuleSize(UpdateCurSender());
    m_pWidthBox->setValue(size.width());
    m_pHeightBox->setValue(size.height());
}

// Walks the cards of one sender: the correction kind of each answering card
// (the state becomes 3 at the first disagreement) and the coefficient source
// of the first. Answers whether a card answered.
bool CSidePanelNormalBlendlineDlg::ReadCorrectState(int sender, bool multi) {
    // Stays true until a card answers. It limits the source query to one card per call and gives
    // the return value.
    bool first = true;
    // The single view reads the cards behind the project's ports.
    const CSender* project = multi ? nullptr : g_pProjectData->GetSender(sender);
    // The multi view trusts the port count the sender reports, the single view the project's. A
    // sender missing from the project counts as having no ports, so nothing is scanned and the
    // answer is false.
    const int ports =
        multi ? g_pSenderLogic->GetPortCount(sender) : (project ? project->GetPortCount() : 0);
    // The scan of this sender stops where the state turns mixed; in the
    // multi view a state already mixed by an earlier sender still clears
    // and reads this sender's cards up to its first answer.
    bool mixed = false;
    for (int p = 0; p < ports && !mixed; ++p) {
        const int cards = g_pReceiverLogic->GetRcvCount(sender, p);
        for (int k = 0; k < cards && !mixed; ++k) {
            // Runs before the type is asked, so a card that does not answer has its status cleared
            // as well.
            if (multi) g_pCaliBlendlineLogic->SetRcvCalibrationStatus(sender, p, k, enCDS_NULL);
            const int t = g_pReceiverLogic->GetCalibrateType(sender, p, k);
            // -1 means the card gave no type. It neither sets nor disturbs the state and does not
            // count as an answer.
            if (t == -1) continue;
            const int kind = CalibrationKind(t);
            // -1 is "nothing read yet", so the first answer sets the state and later ones must
            // match it. Kinds 1, 1, 2 take the state from -1 to 1, keep it at 1, then turn it to 3
            // and end the scan. Once 3 is reached, nothing in this method leads back.
            if (m_nCorrectState == -1) {
                m_nCorrectState = kind;
            } else if (kind != m_nCorrectState) {
                m_nCorrectState = 3;
                mixed = true;
            }
            if (first) {
                first = false;
                // The query names the card, while IsCoefFromModule takes no card at all, so the
                // two calls belong together in this order.
                g_pReceiverLogic->GetRcvCoefSource(sender, p, k);
                m_bCoefFromModule = g_pReceiverLogic->IsCoefFromModule();
            }
        }
    }
    return !first;
}

// Turns a nonzero CheckConnection code into words. Only code 3 uses the text, which then lists the
// faulty ports; every code other than 2 and 3 gets the general mismatch message. Callers must
// filter out 0, which would otherwise be reported as a mismatch.
void CSidePanelNormalBlendlineDlg::TellLayoutResult(int res, const QString& text) {
    QString message;
    if (res == 2)
        message = tr("箱体和接收卡数量不一致，请到布局界面回读或者重新设计连接关系。");
    else if (res == 3)
        message = tr("%1的环路备份出现异常，请修复。").arg(text);
    else
        message = tr("连接关系不一致，请到布局页面回读或保存连接关系。");
    CCustomMessageBox::information(this, message, CMB_Ok, CMB_Ok, kNoAutoClose);
}

// Reads one sender in stages that share a bar: senders first, cards from 5 to 50, modules from 50
// to 100. After that the project's layout is either compared with the cards or read back from
// them. The start button stays disabled meanwhile, so a new early exit has to end and delete the
// bar and think of the button too.
void CSidePanelNormalBlendlineDlg::GetScreenInfo() {
    m_bHasTiles = false;
    m_listButton[0]->setEnabled(false);
    auto* bar = new CCustomProgressbar(this);
    bar->setLabelText(tr("探测中..."));
    bar->SetValue(5);
    const int idx = UpdateCurSender();
    g_pAdvancedBlendlineLogic->BlendlineRelease(false);
    g_pReceiverLogic->RcvSingleSetCorrectRelease();
    g_pCaliBlendlineLogic->Init();
    DetectAllBesideBar(g_pSenderLogic, true, this, bar);
    // Only the chosen sender decides whether the read goes on; others may be offline.
    const bool found = g_pSenderLogic->IsSenderOnline(idx);
    // Port areas unread, none known before, would place the cards wrong.
    if (!found || (g_pSenderLogic->GetUnreadParts(idx) & ISenderLogic::kUnreadPortAreas)) {
        // The bar goes before the message box opens, so the user is not left with a running bar
        // behind a box that waits for a click.
        bar->End();
        delete bar;
        CCustomMessageBox::information(
            this,
            found ? tr("未能读取主控%1的全部信息，请重新探测。").arg(idx + 1)
                  : tr("没有探测到指定的主控。"),
            CMB_Ok, CMB_Ok, kNoAutoClose);
        g_pRuntimeData->SetGotScreenInfo(false);
        m_listButton[0]->setEnabled(true);
        HostRefresh(0x5000, false, true);
        RefreshWindow();
        RefreshCorrectState();
        return;
    }
    bar->SetRange(5, 50);
    const uint32_t r = g_pReceiverLogic->DetectPortReceiver(-1, -1, bar);
    if (r == kNoDeviceType) {
        // The processor answered as another kind of device: the read ends
        // here; the panel's next refresh gives the button back.
        bar->End();
        delete bar;
        return;
    }
    // The ports of a chain too long keep no card: named, and nothing is
    // compared or read back over the wall.
    if (r == RC_PORT_CHAIN_TOO_LONG) {
        bar->End();
        delete bar;
        CCustomMessageBox::information(this, g_pReceiverLogic->GetLongChainText(), CMB_Ok, CMB_Ok,
                                       kNoAutoClose);
        g_pRuntimeData->SetGotScreenInfo(false);
        m_listButton[0]->setEnabled(true);
        HostRefresh(0x5000, false, true);
        RefreshWindow();
        RefreshCorrectState();
        return;
    }
    bar->SetRange(50, 100);
    g_pReceiverLogic->DetectModule(idx, -1, bar);
    bar->End();
    delete bar;

    // ReadCorrectState cannot leave state 3, so a scan from there could not change the kind. After
    // a failed card detection the state is left as it was.
    if (!IsFailure(r) && m_nCorrectState != 3) ReadCorrectState(idx, false);
    // Chroma is switched on only when the state is exactly 2. Mixed cards (3) and no answer (-1)
    // both switch it off.
    g_pCaliBlendlineLogic->SetChroma(m_nCorrectState == 2);
    // Whether the user was told something of this read.
    bool told = false;
    // Sets told by reference, which keeps the general failure box further down from opening on top
    // of this one.
    auto noCards = [this, r, &told] {
        told = true;
        CCustomMessageBox::information(this,
                                       r == kNoProcessor ? tr("没有探测到指定的主控。")
                                                         : tr("当前选择的主控中没有探测到接收卡。"),
                                       CMB_Ok, CMB_Ok, kNoAutoClose);
    };
    bool ok = false;
    CSender* s = g_pProjectData->GetSender(idx);
    // A sender the project does not know is handled like one without ports.
    const bool hasPorts = s && s->GetPortCount() > 0;
    const bool online = g_pSenderLogic->IsSenderOnline(idx);
    const int n = g_pReceiverLogic->GetRcvCount(idx, -1);
    // Two facts choose the branch: whether the project has a cabinet for this sender and whether
    // cards were found. With both, the layout is compared; with cards only, the connection is read
    // back from them; without cards the user is told. Each branch that opens a box also sets told.
    if (hasPorts) {
        const bool hasTiles = SenderHasCabinet(idx);
        if (!online) {
            CCustomMessageBox::information(this, tr("没有探测到当前选择主控。"), CMB_Ok, CMB_Ok,
                                           kNoAutoClose);
            told = true;
            ok = true;
        } else if (hasTiles && n > 0) {
            QString text;
            const int res = CheckConnection(idx, text);
            ok = res == 0;
            if (!ok) TellLayoutResult(res, text);
            told = !ok;
        } else if (hasTiles) {
            noCards();
            ok = true;
        } else if (n > 0) {
            g_pReceiverLogic->ReadbackConnection(idx, -1, this);
            // The first Init ran before detection, so it is repeated once the connection has been
            // read back.
            g_pCaliBlendlineLogic->Init();
            ok = true;
        } else {
            noCards();
        }
    } else if (!online) {
        CCustomMessageBox::information(this, tr("没有探测到当前选择主控。"), CMB_Ok, CMB_Ok,
                                       kNoAutoClose);
        told = true;
    } else if (n > 0) {
        g_pReceiverLogic->ReadbackConnection(idx, -1, this);
        g_pCaliBlendlineLogic->Init();
    } else {
        noCards();
    }
    // Given back before the failure test, so the early return below cannot leave the button
    // disabled.
    m_listButton[0]->setEnabled(true);
    if (IsFailure(r)) {
        // Cards of some port went unanswered: what was read is partial.
        if (!told)
            CCustomMessageBox::information(
                this, tr("获取屏幕信息失败（错误码0x%1）。").arg(QString::number(r, 16).toUpper()),
                CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    const bool over = g_pReceiverLogic->IsReceiverOver(idx, m_nCorrectState == 2, true);
    // SenderHasCabinet is asked afresh instead of reusing hasTiles, since a readback in between
    // may have brought cabinets in.
    if (hasPorts && ok && SenderHasCabinet(idx) && !over) {
        g_pRuntimeData->SetGotScreenInfo(true);
        if (s_fitSingle && g_pModuleDataBlendline) {
            s_fitSingle = false;
            g_pModuleDataBlendline->AdaptiveScaling();
        }
    }
    m_bProtectModuleCoef = true;
    m_nLowGreyState = g_pCaliBlendlineLogic->GetLowBrightCaliStatus();
    g_pCaliBlendlineLogic->SetCorrectCoefPtr(g_pProjectData->GetCurSenderIndex());
    HostRefresh(0x85800, false, true);
}

// Reads all selected senders as a unit. Every one must be online, have its port areas read and
// have cards before any layout is compared; the first that falls short ends the whole read with a
// message naming it.
void CSidePanelNormalBlendlineDlg::GetScreenInfoMulti() {
    g_pReceiverLogic->RcvSingleSetCorrectRelease();
    // This exit and the one for an empty selection come before the button is disabled and the bar
    // created, so they have nothing to undo.
    if (DetectAllBesideBar(g_pSenderLogic, true, this) == kNoDeviceType) return;
    QList<int> senders;
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->GetSelSenderArray(senders);
    if (senders.isEmpty()) return;
    m_listButton[0]->setEnabled(false);
    auto* bar = new CCustomProgressbar(this);
    bar->setLabelText(tr("探测中..."));
    // Common exit of the checks before the comparison. It ends and deletes the bar itself, so it
    // must not be called once the bar has been deleted further down. The last argument of
    // HostRefresh is false for the full mask and true for a partial one such as 0x4800.
    auto stop = [this, &bar](const QString& message, uint32_t mask) {
        bar->End();
        delete bar;
        bar = nullptr;
        CCustomMessageBox::information(this, message, CMB_Ok, CMB_Ok, kNoAutoClose);
        g_pRuntimeData->SetGotScreenInfo(false);
        m_listButton[0]->setEnabled(true);
        HostRefresh(mask, false, mask != 0xFFFFFFFF);
    };
    // Two passes on purpose of order: an offline sender anywhere in the selection is reported
    // before unread port areas of another. Indexes count from 0 and the messages from 1, so sender
    // 0 is shown as 1.
    for (int s : senders)
        if (!g_pSenderLogic->IsSenderOnline(s))
            return stop(tr("没有探测到主控%1。").arg(s + 1), 0xFFFFFFFF);
    for (int s : senders)
        if (g_pSenderLogic->GetUnreadParts(s) & ISenderLogic::kUnreadPortAreas)
            return stop(tr("未能读取主控%1的全部信息，请重新探测。").arg(s + 1), 0xFFFFFFFF);
    bar->SetRange(0, 50);
    const uint32_t r = g_pReceiverLogic->DetectPortReceiver(-1, -1, bar);
    // Must precede the card count test: the ports of such a chain keep no cards, and the user
    // would be told that no cards exist instead of which chain is too long.
    if (r == RC_PORT_CHAIN_TOO_LONG) return stop(g_pReceiverLogic->GetLongChainText(), 0x4800);
    for (int s : senders)
        if (g_pReceiverLogic->GetRcvCount(s, -1) == 0)
            return stop(tr("主控%1中没有探测到接收卡。").arg(s + 1), 0x4800);
    // Cards of some port went unanswered: what was read is partial.
    if (IsFailure(r))
        return stop(tr("获取屏幕信息失败（错误码0x%1）。").arg(QString::number(r, 16).toUpper()),
                    0x4800);
    bar->SetRange(50, 100);
    g_pReceiverLogic->DetectModule(-1, -1, bar);
    bar->End();
    delete bar;

    // Reset once for the whole selection and not per sender, because ReadCorrectState carries the
    // state from one sender to the next.
    m_bCoefFromModule = false;
    m_nCorrectState = -1;
    m_bSameAcrossSenders = true;
    bool ok = true;
    int firstState = -1;
    bool firstSource = false;
    for (int i = 0; i < senders.size(); ++i) {
        const int u = senders[i];
        ReadCorrectState(u, true);
        // The state is cumulative, so a later sender of another kind shows up as a change. If the
        // first sender's cards are all kind 1 and the second's all kind 2, the state goes from 1
        // to 3 and m_bSameAcrossSenders falls. A later sender that does not answer changes nothing
        // and still counts as the same.
        if (i == 0) {
            firstState = m_nCorrectState;
            firstSource = m_bCoefFromModule;
        } else if (m_nCorrectState != firstState || m_bCoefFromModule != firstSource) {
            m_bSameAcrossSenders = false;
        }
        const bool hasTiles = SenderHasCabinet(u);
        const int w = g_pReceiverLogic->GetRcvCount(u, -1);
        if (hasTiles && w > 0) {
            QString text;
            const int res = CheckConnection(u, text);
            if (res != 0) {
                TellLayoutResult(res, text);
                ok = false;
                break;
            }
        } else if (hasTiles) {
            CCustomMessageBox::information(this, tr("主控%1中没有探测到接收卡。").arg(u + 1),
                                           CMB_Ok, CMB_Ok, kNoAutoClose);
            ok = false;
            break;
        } else if (w <= 0) {
            CCustomMessageBox::information(
                this, tr("主控%1的连接关系不一致，请到布局页面回读或保存连接关系。").arg(u + 1),
                CMB_Ok, CMB_Ok, kNoAutoClose);
            ok = false;
            break;
        } else {
            g_pReceiverLogic->ReadbackConnection(u, -1, this);
        }
        // Asked after a possible readback, so cabinets it brought in count. The first sender that
        // fails ends the loop, and those after it are neither read nor compared.
        ok = g_pSenderLogic->GetPortCount(u) > 0 && SenderHasCabinet(u);
        if (!ok) break;
    }
    m_nLowGreyState = g_pCaliBlendlineLogic->GetLowBrightCaliStatus();
    m_listButton[0]->setEnabled(true);
    // The loop stops at the first false, so ok being true here holds for every selected sender.
    g_pRuntimeData->SetGotScreenInfo(ok);
    HostRefresh(0xFFFFFFFF);
    if (ok && s_fitMulti && g_pModuleDataBlendline) {
        s_fitMulti = false;
        g_pModuleDataBlendline->AdaptiveScaling();
    }
}

// Returns 0 when project and hardware agree, 1 for a differing port count or a missing port, 2
// when the project lacks the sender or it is offline, and 3 for a loop backup fault. Only 3 fills
// text. The last word otherwise belongs to CheckPortAreas.
int CSidePanelNormalBlendlineDlg::CheckConnection(int sender, QString& text) {
    CSender* s = g_pProjectData->GetSender(sender);
    if (!s || !g_pSenderLogic->IsSenderOnline(sender)) return 2;
    // Comes before the loop over ports, so that the project's port indexes match the sender's.
    if (g_pSenderLogic->GetPortCount(sender) != s->GetPortCount()) return 1;
    if (g_pSenderLogic->IsSupportFixedBackUp(int(g_pSenderLogic->GetSenderTypeValue(sender)), 0)) {
        if (s->GetPortCount() == 0) return 0;
        for (int p = 0; p < s->GetPortCount() && p < 160; ++p)
            if (!s->GetPort(p)) return 1;
        const QStringList ports = BackupFaultPorts(sender);
        if (!ports.isEmpty()) {
            text = BackupFaultText({qMakePair(sender, ports)});
            return 3;
        }
    }
    return CheckPortAreas(sender);
}
