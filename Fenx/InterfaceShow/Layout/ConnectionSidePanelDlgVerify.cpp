// What the cards answered around a connection save: ports whose detected
// card count differs from the project's, and cards that did not hold the
// saved connection, with the offer to save them again.
#include <QSet>
#include <algorithm>
#include <iterator>

#include "ConnectionSidePanelDlg.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "InformationBoxCount.h"
#include "ISenderLogic.h"
#include "IQuarvelindLabel.h"
#include "PageDetect.h"
#include "ProgressWatcher.h"
#include "QueuedProgressbar.h"

using namespace layout;

namespace {
// A card read back after the save holds another connection.
constexpr uint32_t kCardsDiffer = 0xE0830037u;
// Senders of different types cascaded.
constexpr uint32_t kMixedCascade = 0xE083122Au;
// The user answered no to the card logic's question about ports without
// cards, ports over their height or senders past their canvas.
constexpr uint32_t kDeclined[] = {0xE0831221u, 0xE083121Eu, 0xE0831236u};
// Lines of a list in one message; the rest is counted.
constexpr int kListedLines = 8;
}  // namespace

QString CConnectionSidePanelDlg::DetectMismatchText() {
    const int n = g_pReceiverLogic ? g_pReceiverLogic->GetDetectMismatchCount() : 0;
    if (n <= 0) return QString();
    QStringList lines{tr("以下输出口探测到的接收卡数量与工程不符：")};
    for (int i = 0; i < n && i < kListedLines; ++i) {
        int s = 0, p = 0, found = 0, expected = 0;
        if (!g_pReceiverLogic->GetDetectMismatch(i, s, p, found, expected)) break;
        lines << tr("主控%1，输出口%2：探测到%3张，工程中%4张")
                     .arg(s + 1)
                     .arg(p + 1)
                     .arg(found)
                     .arg(expected);
    }
    if (n > kListedLines) lines << tr("另有%1个输出口。").arg(n - kListedLines);
    return lines.join('\n');
}

QList<int> CConnectionSidePanelDlg::SilentUnsavedSenders() {
    QList<int> senders, silent;
    int s = 0, p = 0, r = 0;
    for (int n = 0; g_pReceiverLogic && g_pReceiverLogic->GetUnsavedRcv(n, s, p, r); ++n)
        if (!senders.contains(s)) senders << s;
    // Each asked again: one that stopped answering during the save goes
    // offline, and the status bar's online count follows it.
    for (int sender : senders) {
        DetectOneBesideBar(g_pSenderLogic, sender, this);
        if (!g_pSenderLogic->IsSenderOnline(sender)) silent << sender;
    }
    if (!senders.isEmpty() && g_pIQuarvelindLabel)
        g_pIQuarvelindLabel->RefreshWindow(0xFFFFFFFF, false, false, false);
    return silent;
}

QString CConnectionSidePanelDlg::UnsavedCardsText(const QList<int>& silent, bool ask) {
    const int n = g_pReceiverLogic ? g_pReceiverLogic->GetUnsavedRcvCount() : 0;
    QStringList numbers;
    for (int s : silent) numbers << QString::number(s + 1);
    QStringList lines{
        silent.isEmpty()
            ? tr("以下接收卡没有保存连接关系：")
            : tr("主控%1没有应答，以下接收卡没有保存连接关系：").arg(numbers.join(", "))};
    for (int i = 0; i < n && i < kListedLines; ++i) {
        int s = 0, p = 0, r = 0;
        if (!g_pReceiverLogic->GetUnsavedRcv(i, s, p, r)) break;
        lines << tr("主控%1，输出口%2，接收卡%3").arg(s + 1).arg(p + 1).arg(r + 1);
    }
    if (n > kListedLines) lines << tr("另有%1张接收卡。").arg(n - kListedLines);
    if (ask) lines << tr("是否重新保存？");
    return lines.join('\n');
}

uint32_t CConnectionSidePanelDlg::SaveUnsavedAgain(uint32_t r, int target, bool& told) {
    // Each round the cards that still differ are named again; only the
    // user ends it short of success.
    while (r == kCardsDiffer && g_pReceiverLogic && g_pSenderLogic) {
        const QList<int> silent = SilentUnsavedSenders();
        // Saving again reaches only the cards of senders that answer.
        bool answering = false;
        int s = 0, p = 0, c = 0;
        for (int n = 0; !answering && g_pReceiverLogic->GetUnsavedRcv(n, s, p, c); ++n)
            answering = !silent.contains(s);
        told = true;
        if (!answering) {
            Inform(UnsavedCardsText(silent, false));
            break;
        }
        const bool again = CCustomMessageBox::question(this, UnsavedCardsText(silent, true),
                                                       CMB_YesNo, CMB_Cancel) == CMB_Yes;
        // No: the question named the cards left as they were.
        if (!again) break;
        auto* bar = new CCustomProgressbar(this, false);
        bar->setLabelText(tr("保存..."));
        if (SProgressWatcherEx2* w = bar->GetProgressWatcher()) {
            w->rangeBegin = 0;
            w->rangeEnd = 100;
            w->pOwner = this;
        }
        const int shown = InformationBoxCount();
        {
            CQueuedProgressbar queued(bar);
            RunOffGui([&r, &queued, target] {
                r = g_pReceiverLogic->SavePortConnection(target, -1, &queued, true);
            });
        }
        told = InformationBoxCount() != shown;
        bar->End();
        delete bar;
    }
    return r;
}

void CConnectionSidePanelDlg::TellSaveResult(uint32_t r, bool told) {
    // The card logic tells most failures itself; one it leaves untold (a
    // refused hand-over, a failure of the backup-port save, also after its
    // question was answered yes) is said here, so that no save ends without
    // a word. A no to its question is the user's own end.
    if (r == kMixedCascade)
        Inform(tr("不支持不同类型的主控级联。"));
    else if (r == 0)
        Inform(tr("保存成功。"));
    else if (!told &&
             std::find(std::begin(kDeclined), std::end(kDeclined), r) == std::end(kDeclined))
        Inform(tr("保存失败。"));
}
