// The side panel's long operations: screen information, the cards'
// correction state, saving coefficients and reading them back.
#include <QCoreApplication>
#include <QPushButton>

#include "CalibrationClock.h"
#include "CalibrationGlobal.h"
#include "CalibrationSiderPanelDlg.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "CustomSpinBox.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataCalibration.h"
#include "PageDetect.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

using namespace calibration;

#include "ResultCode.h"

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
// These codes are compared with what the logic objects return, so they must keep the values those
// objects use. kFailure is the exception: UpdateCorrectStatus returns it itself when switching the
// state was refused or could not be confirmed.
constexpr uint32_t kLoadTooLarge = 0xE0831028;
constexpr uint32_t kMixedCascade = 0xE083122A;
constexpr uint32_t kFailure = 0x80000008;
constexpr uint32_t kNoReceiver = 0xE0831221;
constexpr uint32_t kSenderOffline = 0xE0831222;
constexpr int kMaxFailedLines = 20;

void Inform(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, kNoAutoClose);
}

bool AskOk(QWidget* parent, const QString& text) {
    return CCustomMessageBox::information(parent, text, CMB_OKCancel, CMB_Ok, kNoAutoClose) ==
           CMB_Ok;
}

void Refresh(uint32_t mask, bool relayed) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, relayed, false);
}

// Port -1 is what callers pass to count the cards of the whole sender. Without receiver logic the
// count is 0, so the loops over cards simply do not run.
int RcvCount(int sender, int port) {
    return g_pReceiverLogic ? g_pReceiverLogic->GetRcvCount(sender, port) : 0;
}

// 0x77 brightness, 0x99 chroma, anything else off.
int StateOfType(int type) {
    return type == 0x77 ? 1 : (type == 0x99 ? 2 : 0);
}

// Null is returned when the sender, its port or the port's tile set is missing, so callers test
// one pointer instead of three.
CTileSet* PortTiles(CSender* s, int port) {
    CPort* p = s ? s->GetPort(port) : nullptr;
    return p ? p->m_portProject.GetTileSet() : nullptr;
}

// The same 1 is added to all four edges, which moves the rectangle by one to the right and down
// and leaves its size as it was: edges 0, 0, 63, 31 become 1, 1, 64, 32. A card whose port has no
// tile set gives an empty rectangle.
QRect CardRect(CSender* s, unsigned int key) {
    CTileSet* tiles = PortTiles(s, CaliKeyPort(key));
    if (!tiles) return QRect();
    const QRect r = tiles->GetRectByRcvCnntIndex(CaliKeyCard(key));
    return r.adjusted(1, 1, 1, 1);
}

bool HasTiles(CSender* s) {
    for (int p = 0; s && p < s->GetPortCount(); ++p) {
        CTileSet* t = PortTiles(s, p);
        if (t && t->GetCount() > 0) return true;
    }
    return false;
}
// Keys of the cards of the tiles selected on the page: every card of each
// tile, or only its selected cards.
QList<unsigned int> SelectedTileKeys(CSender* sender, int s, bool selectedCardsOnly) {
    // The two right-click operations differ here: saving takes every card of a selected tile,
    // reading back takes just the selected cards. For a tile of three cards starting at card 4,
    // with the first and third selected, saving gets 4, 5, 6 and reading gets 4, 6.
    QList<unsigned int> keys;
    for (int p = 0; sender && p < sender->GetPortCount(); ++p) {
        const CTileSet* tiles = PortTiles(sender, p);
        // Declared inside the loop so that each port starts with an empty set. A port without
        // tiles then adds nothing, and no selection of the port before is counted twice.
        CTileSet chosen;
        if (tiles) tiles->GetSelTileSet(chosen, enCalibrationDlg);
        for (int t = 0; t < chosen.GetCount(); ++t) {
            const CTile* tile = chosen.GetTile(t);
            // A negative first card means the tile is tied to no card, and a key built from it
            // would address a wrong one.
            if (tile->GetBeginRcvCnnt() < 0) continue;
            const int n =
                selectedCardsOnly || tile->IsMultiRcvTile() ? tile->GetMultiRcvsCount() : 1;
            for (int k = 0; k < n; ++k) {
                if (!selectedCardsOnly || tile->IsRcvSelected(k))
                    keys << CaliCardKey(s, p, tile->GetBeginRcvCnnt() + k);
            }
        }
    }
    return keys;
}
}  // namespace

// A save that failed names its sender and why; the coefficients stay on
// the page.
QString CCalibrationSiderPanelDlg::SaveFailedText(int sender, uint32_t code) {
    switch (code) {
        case RC_SAVE_UNCONFIRMED:
            return tr("写入后主控%1没有应答，无法确认已保存。").arg(sender + 1);
        case kNoReceiver:
            return tr("主控%1的接收卡没有全部探测到，校正系数没有保存。").arg(sender + 1);
        case kSenderOffline:
            return tr("主控%1不在线，校正系数没有保存。").arg(sender + 1);
        default:
            // The first arg fills %1 with the sender and the second fills %2 with the code. Upper
            // case is applied to the digits alone because the 0x prefix belongs to the text: code
            // 0xE0831028 is shown as 0xE0831028, not 0XE0831028. Senders count from 0 in the code
            // and from 1 in the messages.
            return tr("主控%1的校正系数保存失败（错误码0x%2）。")
                .arg(sender + 1)
                .arg(QString::number(code, 16).toUpper());
    }
}

QString CCalibrationSiderPanelDlg::DetectionFailedText(uint32_t code) {
    return tr("获取屏幕信息失败（错误码0x%1）。").arg(QString::number(code, 16).toUpper());
}

// Cancelling latches: once the bar reports it, m_bCancel stays true and later calls agree even
// with a null bar. Each operation that can be cancelled must therefore set m_bCancel to false
// before its first check, or it would stop at once because of an earlier cancel.
bool CCalibrationSiderPanelDlg::CancelledBy(CCustomProgressbar* bar) {
    if (bar && bar->IsCanceled()) m_bCancel = true;
    return m_bCancel;
}

// Besides returning the index, this brings the panel in line with the current sender, so the
// operations call it before they touch any card. When the sender differs from the one worked on
// last, the related controls are disabled, a shown test colour is switched off, the correction
// state goes back to unknown and the selection is emptied.
int CCalibrationSiderPanelDlg::GetWorkingSenderIndex() {
    if (!g_pProjectData) return -1;
    const int i = g_pProjectData->GetCurSenderIndex();
    CSender* current = g_pProjectData->GetSender(i);
    // The sender is recognised by its id, not its index, since after a change in the project the
    // same index can belong to another sender. The next test covers the case of no sender now and
    // none before, where there is nothing to reset.
    if (current && m_bHasWorking && current->GetId() == m_workingId) return i;
    if (!current && !m_bHasWorking) return i;
    EnableRelated(false);
    if (g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->GetScreenShowType() != 0) {
        g_pCaliBlendlineLogic->SetScreenShowType(0);
        g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
        Refresh(0x80000, false);
    }
    // A panel that had no sender yet (the page's first) takes the current
    // one: no sender changed, and the reading another page took stands.
    const bool changed = m_bHasWorking;
    m_bHasWorking = current != nullptr;
    m_workingId = current ? current->GetId() : QUuid();
    if (g_pRuntimeData) {
        g_pRuntimeData->SetSenderSelected(enCalibrationDlg, i);
        if (changed) g_pRuntimeData->SetGotScreenInfo(false);
    }
    m_nCorrectState = -1;
    if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->SetSelRectEmpty();
    return i;
}

// Folds the cards' correction types of one sender into state; a second
// kind makes it 3 and stops.
void CCalibrationSiderPanelDlg::AccumulateState(int s, bool& stop, int& state) {
    CSender* sender = g_pProjectData->GetSender(s);
    for (int p = 0; sender && p < sender->GetPortCount() && !stop; ++p) {
        for (int r = 0; r < RcvCount(s, p) && !stop; ++r) {
            // Every visited card loses its old calibration status here, before its type is looked
            // at, so a card whose type is unknown is reset too. The logic objects and the project
            // are used unchecked, and both callers test them first.
            g_pCaliBlendlineLogic->SetRcvCalibrationStatus(s, p, r, enCDS_NULL);
            const int t = g_pReceiverLogic->GetCalibrateType(s, p, r);
            // A type of -1 tells nothing about the card, so it neither sets the state nor makes it
            // mixed. Cards with 0x77, -1 and 0x99 give state 1, then no change, then 3.
            if (t == -1) continue;
            const int mapped = StateOfType(t);
            if (state == -1) {
                state = mapped;
            } else if (state != mapped) {
                state = 3;
                stop = true;
            }
        }
    }
}

// Turns the result of comparing cabinets with cards into a message and a verdict. The return value
// and success agree on every path; the multi-sender reading uses the return value to leave its
// loop, the single one reads success.
bool CCalibrationSiderPanelDlg::ReactToCompare(int c, const QString& text, int s, bool& success) {
    switch (c) {
        case CModuleDataCalibration::CompareMatch:
            success = true;
            return true;
        case CModuleDataCalibration::CompareNoCabinets:
            // No cabinets are laid out yet, so there is nothing the cards could contradict. The
            // connection is read back from the cards to create the layout, the logic is
            // initialised again on it, and the case counts as a success.
            g_pReceiverLogic->ReadbackConnection(s, -1, this);
            g_pCaliBlendlineLogic->Init();
            success = true;
            return true;
        case CModuleDataCalibration::CompareNoCards:
        case CModuleDataCalibration::CompareEmpty:
            Inform(this, tr("没有探测到接收卡。"));
            break;
        case CModuleDataCalibration::CompareCountDiffers:
            Inform(this, tr("箱体和接收卡数量不一致，请到布局界面回读或者重新设计连接关系。"));
            break;
        case CModuleDataCalibration::CompareBackupFault:
            Inform(this, tr("%1的环路备份出现异常，请修复。").arg(text));
            break;
        default:
            Inform(this, tr("连接关系不一致，请到布局页面回读或保存连接关系。"));
            break;
    }
    success = false;
    return false;
}

// Reads the screen of the working sender in a fixed order: senders, cards, modules, then the
// comparison with the layout. Each stage relies on the one before, so the first that fails ends
// the method through the fail lambda. A comparison that does not match is no such failure: the
// state is still stored and the page refreshed, but the related controls stay disabled.
bool CCalibrationSiderPanelDlg::DoGetScreenInfo() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pSenderLogic || !g_pReceiverLogic || !g_pProjectData) return false;
    cali->CancelAllModuleReadBack();
    GetImageButton(0)->setEnabled(false);
    CCustomProgressbar bar(this, false);
    bar.setLabelText(tr("探测中..."));
    bar.SetValue(2);
    CCalibrationClock::Pause(1);
    bar.SetValue(5);
    const int s = GetWorkingSenderIndex();
    cali->Init();
    cali->SetRcvCalibrationStatus(s, -1, -1, enCDS_NULL);
    // Shared exit for the failures after the bar has opened. The bar is closed before the message
    // so that it does not stay up behind it, and the screen information is marked as not taken,
    // since the pages rely on that flag to enable their controls.
    auto fail = [&](const QString& text) {
        bar.End();
        Inform(this, text);
        if (g_pRuntimeData) g_pRuntimeData->SetGotScreenInfo(false);
        EnableRelated(false);
        Refresh(0x5000, true);
        ApplyControlStatus();
        return false;
    };
    // Each stage gets its own part of the bar and reports its progress inside it: 5 to 20 for the
    // senders, 20 to 50 for the cards, 50 to 100 for the modules.
    bar.SetRange(5, 20);
    DetectAllBesideBar(g_pSenderLogic, true, this, &bar);
    bar.SetValue(20);
    if (!g_pSenderLogic->IsSenderOnline(s)) return fail(tr("没有探测到指定的主控。"));
    // Port areas unread, none known before, would place the cards wrong.
    if (g_pSenderLogic->GetUnreadParts(s) & ISenderLogic::kUnreadPortAreas)
        return fail(tr("未能读取主控%1的全部信息，请重新探测。").arg(s + 1));
    bar.SetRange(20, 50);
    const uint32_t detected = g_pReceiverLogic->DetectPortReceiver(s, -1, &bar);
    bar.SetValue(50);
    // The ports of a chain too long keep no card: named, not compared.
    if (detected == RC_PORT_CHAIN_TOO_LONG) return fail(g_pReceiverLogic->GetLongChainText());
    const int n = RcvCount(s, -1);
    // This comes before the general error check so that a sender with no card at all gets the
    // plain message instead of an error code.
    if (n == 0) return fail(tr("没有探测到接收卡。"));
    // Cards of some port went unanswered: what was read is partial.
    if (detected != 0) return fail(DetectionFailedText(detected));
    bar.SetRange(50, 100);
    g_pReceiverLogic->DetectModule(s, -1, &bar);
    bar.End();

    QString message;
    const int c = CModuleDataCalibration::m_instance->CompareConnection(s, -1, message);
    int state = -1;
    m_bFromModule = false;
    bool stop = false;
    AccumulateState(s, stop, state);
    int sender = 0, port = 0, card = 0;
    // The first card found stands for the whole sender: its coefficient source is read, and then
    // IsCoefFromModule answers for it. The order of the two calls matters.
    if (g_pReceiverLogic->GetRcvPosition(s, -1, -1, sender, port, card)) {
        g_pReceiverLogic->GetRcvCoefSource(sender, port, card);
        m_bFromModule = g_pReceiverLogic->IsCoefFromModule();
        if ((state == 1 || state == 2) && m_bFromModule && !cali->IsMoudleValid())
            Inform(this, tr("当前校正系数来源于模组，请修改校正设置。"));
    }
    m_nCorrectState = state;
    // The toolbar reads this value back through GetHwChromaIndex to warn before a switch that
    // disagrees with the cards. The values are -1 unknown, 0 off, 1 brightness, 2 chroma and 3
    // mixed.
    cali->SetHwChromaIndex(state);
    bool success = false;
    ReactToCompare(c, message, s, success);
    GetImageButton(0)->setEnabled(true);
    CSender* w = g_pProjectData->GetSender(s);
    if (!w || w->GetPortCount() < 1) {
        EnableRelated(false);
    } else if (success && HasTiles(w)) {
        if (g_pRuntimeData) g_pRuntimeData->SetGotScreenInfo(true);
        EnableRelated(true);
    } else {
        EnableRelated(false);
    }
    // The question appears just when the cards run one clear kind and the page shows the other.
    // State 1 with chroma on the page compares true with false and asks; state 1 with brightness
    // on the page does not. Off, mixed and unknown states do not ask, since there is no single
    // kind to enter.
    if ((state == 1 || state == 2) && cali->GetChroma() != (state == 2)) {
        if (AskOk(this, state == 1 ? tr("接收卡启用了亮度校正，是否进入亮度校正？")
                                   : tr("接收卡启用了色度校正，是否进入色度校正？")))
            cali->SetChroma(state == 2);
    }
    if (state == 1 || state == 2) cali->SetCorrectCoefPtr(s);
    ResetModuleSize();
    Refresh(0x15800, true);
    Refresh(0x80000, false);
    RebuildSettingsMenu();
    RebuildSaveReadMenus();
    RebuildPortMenu();
    RebuildCardMenu();
    ApplyControlStatus();
    // Having no card returned earlier, so true means that cards were found, not that they matched
    // the layout. Whether the reading can be used is told by IsGotScreenInfo.
    return n != 0;
}

// Does for all senders selected on the page what DoGetScreenInfo does for one. Cards and modules
// are detected in one pass over every sender, and the results are then compared sender by sender.
// A mixed cascade or an empty selection ends it before the bar opens and before the button is
// disabled, so those paths have nothing to restore.
void CCalibrationSiderPanelDlg::DoGetMultiScreenInfo() {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pSenderLogic || !g_pReceiverLogic || !g_pProjectData) return;
    g_pReceiverLogic->RcvSingleSetCorrectRelease();
    if (DetectAllBesideBar(g_pSenderLogic, true, this) == kMixedCascade) return;
    QList<int> senders;
    CModuleDataCalibration::m_instance->GetSelSenderArray(senders);
    if (senders.isEmpty()) return;
    GetImageButton(0)->setEnabled(false);
    CCustomProgressbar bar(this, false);
    bar.setLabelText(tr("探测中..."));
    bar.SetValue(2);
    auto fail = [&](const QString& text) {
        bar.End();
        Inform(this, text);
        if (g_pRuntimeData) g_pRuntimeData->SetGotScreenInfo(false);
        GetImageButton(0)->setEnabled(true);
        Refresh(0x4800, true);
    };
    // All selected senders are checked before the longer detection of the cards begins, so one
    // that is offline or half read is reported early and by its number.
    for (int s : senders) {
        if (!g_pSenderLogic->IsSenderOnline(s)) return fail(tr("没有探测到主控%1。").arg(s + 1));
        if (g_pSenderLogic->GetUnreadParts(s) & ISenderLogic::kUnreadPortAreas)
            return fail(tr("未能读取主控%1的全部信息，请重新探测。").arg(s + 1));
    }
    bar.SetRange(3, 49);
    const uint32_t detected = g_pReceiverLogic->DetectPortReceiver(-1, -1, &bar);
    if (detected == RC_PORT_CHAIN_TOO_LONG) return fail(g_pReceiverLogic->GetLongChainText());
    // A selected sender without cards is named first; the general detection error is reported only
    // when each of them has at least one.
    for (int s : senders) {
        if (RcvCount(s, -1) == 0) return fail(tr("主控%1中没有探测到接收卡。").arg(s + 1));
    }
    if (detected != 0) return fail(DetectionFailedText(detected));
    bar.GetProgressWatcher()->rangeBegin = 50;
    bar.GetProgressWatcher()->rangeEnd = 100;
    g_pReceiverLogic->DetectModule(-1, -1, &bar);
    bar.End();

    int state = -1;
    m_bFromModule = false;
    m_bAllAgree = true;
    bool success = false;
    QString message;
    int firstState = -2;
    bool firstSource = false;
    for (int i = 0; i < senders.size(); ++i) {
        const int s = senders[i];
        const int c = CModuleDataCalibration::m_instance->CompareConnection(s, -1, message);
        int own = -1;
        bool stop = false;
        AccumulateState(s, stop, own);
        bool source = false;
        int sender = 0, port = 0, card = 0;
        if (g_pReceiverLogic->GetRcvPosition(s, -1, -1, sender, port, card)) {
            g_pReceiverLogic->GetRcvCoefSource(sender, port, card);
            source = g_pReceiverLogic->IsCoefFromModule();
        }
        if (i == 0) {
            firstState = own;
            firstSource = source;
            m_bFromModule = source;
            state = own;
        } else {
            // Two results are kept. m_bAllAgree demands the same state and source as the first
            // sender, and an unknown state counts as a difference. The folded state skips unknown
            // ones: own states 1, -1, 1 give state 1 but m_bAllAgree false, and 1, 2 give state 3.
            if (own != firstState || source != firstSource) m_bAllAgree = false;
            if (own != state && own != -1) state = state == -1 ? own : 3;
        }
        // A refused comparison has already shown its message and set success to false. Leaving
        // here keeps that verdict, which would otherwise be overwritten by the next sender, and
        // spares the user a row of messages.
        if (!ReactToCompare(c, message, s, success)) break;
        GetImageButton(0)->setEnabled(true);
        success = HasTiles(g_pProjectData->GetSender(s));
    }
    m_nCorrectState = state;
    GetImageButton(0)->setEnabled(true);
    if (g_pRuntimeData) g_pRuntimeData->SetGotScreenInfo(success);
    EnableRelated(success);
    if ((state == 1 || state == 2) && cali->GetChroma() != (state == 2)) {
        if (AskOk(this, state == 1 ? tr("接收卡启用了亮度校正，是否进入亮度校正？")
                                   : tr("接收卡启用了色度校正，是否进入色度校正？")))
            cali->SetChroma(state == 2);
    }
    Refresh(0x5800, true);
}

// Saves the coefficients of the chosen port and card, where a negative m_nSelPort or m_nSelCard
// stands for all of them. The keys are collected from the tiles, not from the detected cards, so a
// card without a cabinet is not saved.
void CCalibrationSiderPanelDlg::DealButtonSendCoef(bool bModule, bool bLowGrey) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pSenderLogic || !g_pProjectData) return;
    if (g_pSenderLogic->GetSenderCount() < 1) return Inform(this, tr("保存失败。"));
    const int s = GetWorkingSenderIndex();
    if (RcvCount(s, m_nSelPort) < 1)
        return Inform(this, tr("输出口%1未连接接收卡，无法保存。").arg(m_nSelPort + 1));
    CSender* sender = g_pProjectData->GetSender(s);
    QList<unsigned int> keys;
    for (int p = 0; sender && p < sender->GetPortCount(); ++p) {
        if (m_nSelPort >= 0 && p != m_nSelPort) continue;
        const CTileSet* tiles = PortTiles(sender, p);
        for (int t = 0; tiles && t < tiles->GetCount(); ++t) {
            const CTile* tile = tiles->GetTile(t);
            if (tile->GetBeginRcvCnnt() < 0) continue;
            for (int k = 0; k < tile->GetMultiRcvsCount(); ++k) {
                const int card = tile->GetBeginRcvCnnt() + k;
                if (m_nSelCard >= 0 && card != m_nSelCard) continue;
                keys << CaliCardKey(s, p, card);
            }
        }
    }
    // Nothing was written: saying that it saved would hide the mistake.
    if (keys.isEmpty()) return Inform(this, tr("没有与所选接收卡对应的箱体，未保存任何校正系数。"));
    // Automatic detection stays stopped for as long as the save runs. No path returns between here
    // and the line that allows it again; a new early return in between would have to restore it,
    // and close the bar as well.
    if (g_pRuntimeData) g_pRuntimeData->SetStopAutoDetect(true);
    CCustomProgressbar bar(nullptr, false);
    bar.setLabelText(tr("保存中..."));
    bar.setRange(0, 100);
    EnableRelated(false);
    const uint32_t r =
        bModule ? cali->SendCoefToModuleEx(s, m_nSelPort, m_nSelCard, keys, bLowGrey, &bar)
                : cali->SendCoefToRcvEx(s, keys, bLowGrey, &bar);
    if (r == 0) {
        // The unsaved marks go only after full success. After an error it is not known here which
        // cards took their set, so all of them keep the mark.
        for (unsigned int k : keys) cali->ClearModifiedRcv(k);
        // Every card of the sender took the set: no edit of it is left
        // unsent, also one that marked no card. A save of one port or card
        // leaves the mark, as edits elsewhere may be unsent still.
        if (m_nSelPort < 0 && m_nSelCard < 0) cali->SetDataModified(false);
    }
    bar.End();
    if (g_pRuntimeData) g_pRuntimeData->SetStopAutoDetect(false);
    EnableRelated(g_pRuntimeData && g_pRuntimeData->IsGotScreenInfo());
    ApplyControlStatus();
    if (r == 0) {
        Inform(this, tr("保存成功。"));
    } else if (r == kLoadTooLarge) {
        // No message is shown by this method in this case; it is left to the receiver logic, which
        // is told whether chroma or brightness is being edited.
        if (g_pReceiverLogic) g_pReceiverLogic->IsReceiverOver(s, cali->GetChroma(), true);
    } else {
        Inform(this, SaveFailedText(s, r));
    }
}

// Reads coefficients back for the chosen port and card in three steps: reset the status of each
// card, let the logic read, then look at the status again to see which cards arrived. The status
// is what connects the steps, so it must be cleared before the read, or a card valid from an
// earlier reading would pass as read.
void CCalibrationSiderPanelDlg::DealButtonReadCoef(bool bModule, bool bLowGrey) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    m_bCancel = false;
    if (!cali || !g_pSenderLogic || !g_pProjectData) return;
    const int s = GetWorkingSenderIndex();
    if (g_pSenderLogic->GetSenderCount() < 1) return;
    if (RcvCount(s, m_nSelPort) < 1)
        return Inform(this, tr("输出口%1未连接接收卡，无法回读。").arg(m_nSelPort + 1));
    CCustomProgressbar bar(this, false);
    bar.setWindowFlags(bar.windowFlags() | Qt::WindowStaysOnTopHint);
    bar.setLabelText(tr("回读中..."));
    bar.setRange(0, 100);
    bar.SetValue(2);
    CCalibrationClock::Pause(15);
    bar.SetValue(5);
    CCalibrationClock::Pause(15);
    SProgressWatcherEx2* watcher = bar.GetProgressWatcher();
    watcher->pOwner = this;
    watcher->opKind = 8;
    CSender* sender = g_pProjectData->GetSender(s);
    QList<unsigned int> keys;
    const int ports = sender ? sender->GetPortCount() : 0;
    for (int p = 0; p < ports; ++p) {
        if (m_nSelPort >= 0 && p != m_nSelPort) continue;
        const CTileSet* tiles = PortTiles(sender, p);
        for (int r = 0; tiles && r < tiles->GetRcvCount(); ++r) {
            if (m_nSelCard >= 0 && r != m_nSelCard) continue;
            keys << CaliCardKey(s, p, r);
        }
        bar.SetValue(p * 10 / qMax(1, ports));
    }
    // With more than one card the watcher also gets the address of m_bCancel. It is a member and
    // not a local variable, so the pointer stays good for as long as the panel exists.
    if (keys.size() > 1) {
        watcher->opKind = 9;
        watcher->pReserved = &m_bCancel;
    }
    if (keys.isEmpty()) {
        bar.End();
        return Inform(this, tr("回读失败, 没有连接接收卡。"));
    }
    for (int i = 0; i < keys.size() && !CancelledBy(&bar); ++i) {
        const unsigned int k = keys[i];
        cali->SetRcvCalibrationStatus(CaliKeySender(k), CaliKeyPort(k), CaliKeyCard(k), enCDS_NULL);
        bar.SetValue(i * 10 / keys.size());
    }
    // Module reads still pending are dropped before the new one starts, so that they do not mix
    // with it.
    cali->CancelAllModuleReadBack();
    const uint32_t r = bModule ? cali->ReadCoefFromModule(s, m_nSelPort, m_nSelCard, bLowGrey, &bar)
                               : cali->ReadCoefFromRcv(s, m_nSelPort, m_nSelCard, bLowGrey, &bar);
    bar.End();
    if (r == kLoadTooLarge) return Inform(this, tr("回读失败，接收卡带载过大。"));
    auto status = [&](unsigned int k) {
        return cali->GetRcvCalibrationStatus(CaliKeySender(k), CaliKeyPort(k), CaliKeyCard(k));
    };
    // Colours are recomputed only for cards that came back valid, and this runs after a partial
    // failure too, so the cards that did arrive are shown.
    for (int i = 0; i < keys.size() && !CancelledBy(&bar); ++i) {
        if (status(keys[i]) != enCDS_Valid) continue;
        QRect rect = CardRect(sender, keys[i]);
        cali->UpdateColorDatas(rect);
    }
    cali->NormalBlendlineFlagAdd(2);
    Refresh(0x84800, true);
    // Only cards whose coefficients came back lose their unsaved mark: a
    // cancelled or failed card still differs from what the logic holds.
    if (CancelledBy(&bar)) return;
    if (r == 0) {
        for (unsigned int k : keys) cali->ClearModifiedRcv(k);
        return Inform(this, tr("回读成功。"));
    }
    QString text = tr("回读失败！");
    int lines = 0;
    // The loop runs over every card even when the text is full, because the unsaved marks are
    // cleared here as well. Keep the clearing ahead of the continue.
    for (unsigned int k : keys) {
        if (status(k) == enCDS_Valid) cali->ClearModifiedRcv(k);
        if (status(k) != enCDS_Invalid || lines > kMaxFailedLines) continue;
        // With 25 failed cards the first 20 are named while lines goes from 0 to 19. The next one
        // adds the dots and raises lines to 21, and the remaining four are skipped by the test
        // above.
        if (lines == kMaxFailedLines) {
            text += "\n...";
        } else {
            text += tr("\n输出口: %1, 接收卡: %2").arg(CaliKeyPort(k) + 1).arg(CaliKeyCard(k) + 1);
        }
        ++lines;
    }
    Inform(this, text);
}

// Saves the selection made in the view, not the port and card chosen in the panel. Cards are sent
// one by one here, while the selected modules are left to a single call of the logic. The result
// is true only for a save that was neither cancelled nor refused.
bool CCalibrationSiderPanelDlg::RightClickSendCoef(bool bModule) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pProjectData) return false;
    const int s = GetWorkingSenderIndex();
    CSender* sender = g_pProjectData->GetSender(s);
    if (!sender) return false;
    uint32_t r = 0;
    if (!bModule) {
        const QList<unsigned int> keys = SelectedTileKeys(sender, s, false);
        if (keys.isEmpty()) return true;
        m_bCancel = false;
        CCustomProgressbar bar(nullptr, false);
        bar.setLabelText(tr("保存中..."));
        bar.setRange(0, 100);
        // Each card gets an equal whole share of the bar. Three cards give 33 each, so the ranges
        // are 0 to 33, 33 to 66 and 66 to 99.
        const int part = 100 / keys.size();
        for (int i = 0; i < keys.size() && r == 0 && !CancelledBy(&bar); ++i) {
            bar.SetRange(i * part, (i + 1) * part);
            r = cali->SendCoefToRcv(s, CaliKeyPort(keys[i]), CaliKeyCard(keys[i]), false, &bar);
        }
        // After a cancel or an error all marks stay, also those of cards already sent, so a
        // repeated save covers the whole selection again.
        if (r == 0 && !m_bCancel) {
            for (unsigned int k : keys) cali->ClearModifiedRcv(k);
        }
        bar.End();
    } else {
        m_bCancel = false;
        CCustomProgressbar bar(this, false);
        bar.setLabelText(tr("保存中..."));
        bar.setRange(0, 100);
        r = cali->SendCoefToSelectedModuleEx(s, &bar);
        bar.End();
    }
    // A cancel by the user is not reported as a failure: no message follows, and false tells the
    // caller that the work was not completed.
    if (m_bCancel) return false;
    Inform(this, r == 0 ? tr("保存成功。") : SaveFailedText(s, r));
    return r == 0;
}

bool CCalibrationSiderPanelDlg::RightClickReadCoef(bool bModule) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pProjectData) return false;
    const int s = GetWorkingSenderIndex();
    CSender* sender = g_pProjectData->GetSender(s);
    if (!sender) return false;
    m_bCancel = false;
    uint32_t r = 0;
    if (!bModule) {
        CCustomProgressbar bar(this, false);
        bar.setLabelText(tr("回读中..."));
        bar.GetProgressWatcher()->pOwner = this;
        bar.GetProgressWatcher()->opKind = 9;
        bar.GetProgressWatcher()->pReserved = &m_bCancel;
        bar.SetValue(2);
        const QList<unsigned int> keys = SelectedTileKeys(sender, s, true);
        const int part = keys.isEmpty() ? 100 : 100 / keys.size();
        for (int i = 0; i < keys.size() && r == 0 && !CancelledBy(&bar); ++i) {
            const unsigned int k = keys[i];
            cali->SetRcvCalibrationStatus(s, CaliKeyPort(k), CaliKeyCard(k), enCDS_NULL);
            // Each share begins two further on than the card before it ended. Four cards have a
            // share of 25, which gives 2 to 25, 27 to 50, 52 to 75 and 77 to 100.
            bar.SetRange(i * part + 2, i * part + part);
            r = cali->ReadCoefFromRcv(s, CaliKeyPort(k), CaliKeyCard(k), false, &bar);
            // The status decides about the redraw, not the return code, and it was cleared just
            // before the read, so valid here means that this read delivered the card.
            if (cali->GetRcvCalibrationStatus(s, CaliKeyPort(k), CaliKeyCard(k)) == enCDS_Valid) {
                QRect rect = CardRect(sender, k);
                cali->UpdateColorDatas(rect);
            }
        }
        bar.End();
    } else {
        CCustomProgressbar bar(this, false);
        bar.setLabelText(tr("回读中..."));
        bar.setRange(0, 100);
        r = cali->ReadCoefFromSelectedModule(&bar);
        bar.End();
    }
    cali->NormalBlendlineFlagAdd(2);
    Refresh(0x84800, true);
    if (m_bCancel) return false;
    Inform(this, r == 0 ? tr("回读成功。") : tr("回读失败。"));
    return r == 0;
}

// Only the tile and module modes lead to a save; any other selection mode is ignored without a
// message.
void CCalibrationSiderPanelDlg::SlotSendCoef(enSelectMode mode) {
    if (mode == SelectMode_Tile || mode == SelectMode_Module)
        RightClickSendCoef(mode == SelectMode_Module);
}

void CCalibrationSiderPanelDlg::SlotReadCoef(enSelectMode mode, bool& bSuccess) {
    // For other modes bSuccess is not written, so the caller must give it a value before the call.
    if (mode != SelectMode_Tile && mode != SelectMode_Module) return;
    GetSpin(2)->setEnabled(false);
    // The view redraws the cards only when they really came back.
    bSuccess = RightClickReadCoef(mode == SelectMode_Module);
    GetSpin(2)->setEnabled(false);
}

// Switches the correction of all selected senders and then checks it on the cards: write the
// state, wait, detect the cards again and compare their types with the request. It returns 0 only
// when the cards confirm it or in demo mode. With no sender selected and no demo mode, no type is
// ever read and the call ends as a failure.
uint32_t CCalibrationSiderPanelDlg::UpdateCorrectStatus(unsigned char state, bool fromModules) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || !g_pReceiverLogic || !g_pProjectData) return kFailure;
    CCustomProgressbar bar(this, false);
    bar.setLabelText(tr("设置中..."));
    bar.GetProgressWatcher()->rangeBegin = 0;
    bar.GetProgressWatcher()->rangeEnd = 100;
    QList<int> senders;
    CModuleDataCalibration::m_instance->GetSelSenderArray(senders);
    const bool multi =
        g_pRuntimeData && g_pRuntimeData->GetCalibrationSubDlg() != enSingleProcessorView;
    const bool on = state == 1 || state == 2;
    // The first refusal counts: a later sender's success must not hide it.
    uint32_t result = 0;
    for (int s : senders) {
        unsigned char written = state;
        uint32_t r = g_pReceiverLogic->SetSingleRcvCaliEnable(s, -1, -1, on, &written);
        if (result == 0) result = r;
        CCalibrationClock::Pause(200);
        if (on) {
            // Modules without valid data cannot be the source, so the cards' own coefficients are
            // used. The changed value is also what m_bFromModule keeps further down, so the panel
            // shows the source that was really requested.
            if (!cali->IsMoudleValid()) fromModules = false;
            bar.SetRange(0, 10);
            r = g_pReceiverLogic->SetRcvCoefSource(s, -1, -1, fromModules, true, &bar);
            if (result == 0) result = r;
            CCalibrationClock::Pause(200);
        }
    }
    if (result != 0) {
        bar.End();
        Inform(this, tr("切换校正状态失败。"));
        return kFailure;
    }
    m_bFromModule = fromModules;
    const bool demo = g_pProjectData->GetDemoModeEnable();
    bar.SetRange(10, 80);
    // Gives the cards time to take the state before they are asked. The loop makes 69 steps, from
    // 11 to 79, with a pause of 70 each when switching on and 10 when switching off or in demo
    // mode.
    for (int v = 11; v <= 79; ++v) {
        bar.SetValue(v);
        CCalibrationClock::Pause(on && !demo ? 70 : 10);
    }
    bool verified = demo;
    const int working = g_pProjectData->GetCurSenderIndex();
    CSender* current = g_pProjectData->GetCurrentSender();
    // Up to four rounds, each with five points of the bar: round 0 detects from 80 to 82 and waits
    // from 82 to 85, round 3 ends at 100. A failed detection or a round without any known type
    // goes on to the next round without the wait.
    for (int g = 0; g < 4 && !verified; ++g) {
        bar.SetRange(80 + 5 * g, 82 + 5 * g);
        if (g_pReceiverLogic->DetectPortReceiver(multi ? -1 : working, -1, &bar) != 0) continue;
        int type = -1;
        for (int s : senders) {
            for (int p = 0; current && p < current->GetPortCount(); ++p) {
                for (int r = 0; r < RcvCount(s, p); ++r) {
                    const int t = g_pReceiverLogic->GetCalibrateType(s, p, r);
                    if (t == -1) continue;
                    // Folds the types of all cards into one, with 3 for a mixture. Two cards with
                    // 0x77 confirm state 1; one with 0x77 and one with 0 give 3, and another round
                    // follows.
                    if (type == -1) {
                        type = t;
                    } else if (type != t) {
                        type = 3;
                    }
                }
            }
        }
        if (type == -1) continue;
        // Cards that disagree among themselves have not taken the state.
        const bool match = type != 3 && (type == 0x77   ? state == 1
                                         : type == 0x99 ? state == 2
                                         : type == 0    ? state == 0
                                                        : true);
        if (match) {
            verified = true;
            break;
        }
        bar.SetRange(82 + 5 * g, 85 + 5 * g);
        for (int v = 0; v < 100; ++v) {
            bar.SetRangeValue(v);
            CCalibrationClock::Pause(10);
        }
    }
    bar.End();
    if (!verified) {
        Inform(this, tr("切换校正状态失败。"));
        return kFailure;
    }
    Inform(this, tr("设置成功。"));
    return 0;
}
