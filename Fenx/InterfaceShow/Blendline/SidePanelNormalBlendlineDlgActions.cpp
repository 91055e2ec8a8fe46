// What the normal side panel's controls do: correction state, coefficient
// transfer, seam-repair mode, seam values, brightness and module grid.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVector>

#include "ResultCode.h"
#include "BlendlineGlobal.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "PageDetect.h"
#include "SenderLogicDefine.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SidePanelNormalBlendlineDlg.h"
#include "TileSet.h"

using namespace blendline;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;

// Target state and whether the coefficients come from the modules.
void Target(int subType, int& state, bool& fromModule) {
    // Sub-types 2 and 3 mean state 1, 4 and 5 mean state 2, and the odd one of each pair takes the
    // coefficients from the modules. So 5 gives state 2 with fromModule true, while 1 and 6 give
    // state 0 with false.
    state = subType == 2 || subType == 3 ? 1 : subType == 4 || subType == 5 ? 2 : 0;
    fromModule = subType == 3 || subType == 5;
}
// Every card of the sender off the list of cards left to send (sender in
// bits 24 to 31, port in 16 to 23, card in 0 to 15), as the project's
// cabinets and the detection count them.
void ClearSentCards(int sender) {
    const CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!s) return;
    for (int p = 0; p < s->GetPortCount(); ++p) {
        const CPort* port = s->GetPort(p);
        const CTileSet* tiles = port ? port->m_portProject.GetTileSet() : nullptr;
        // The larger count wins, so that no card known to just one side stays on the list: with 4
        // cabinets in the project and 6 detected cards, cards 0 to 5 are cleared. A port without a
        // tile set counts 0 on the project's side.
        const int cards =
            qMax(tiles ? tiles->GetRcvCount() : 0, g_pReceiverLogic->GetRcvCount(sender, p));
        // Sender 1, port 2, card 3 gives 0x01020003. The masks keep a large number from spilling
        // into the neighbouring field.
        for (int c = 0; c < cards; ++c)
            g_pCaliBlendlineLogic->ClearModifiedRcv((unsigned(sender & 0xFF) << 24) |
                                                    (unsigned(p & 0xFF) << 16) |
                                                    (unsigned(c) & 0xFFFF));
    }
}

}  // namespace

void CSidePanelNormalBlendlineDlg::ActionSlots(int nID, int subType) {
    // The handlers below use these pointers without testing them again, so a new way into a
    // handler needs the same check. g_pModuleDataBlendline is not covered here and is tested where
    // it is used.
    if (!g_pRuntimeData || !g_pProjectData || !g_pSenderLogic || !g_pReceiverLogic ||
        !g_pCaliBlendlineLogic || !g_pAdvancedBlendlineLogic)
        return;
    if (IsLocked() || m_bUpdating) return;
    switch (nID) {
        case 0:
            if (IsMulti()) {
                GetScreenInfoMulti();
                m_bProtectModuleCoef = true;
            } else {
                // A state of -1 equals no target, so until a reading replaces it the next switch
                // is sent to the cards and not taken as already done.
                m_nCorrectState = -1;
                m_bCoefFromModule = false;
                g_pAdvancedBlendlineLogic->SetEnterBlendlineMode(false);
                InitModuleSize();
                GetScreenInfo();
            }
            break;
        case 1:
            LeaveSeamMode();
            break;
        case 2:
            if (!g_pAdvancedBlendlineLogic->IsEnterBlendlineMode()) EnterSeamMode();
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            StepValue(nID);
            break;
        case 100:
            // Sub-types 10 and 7 are taken out before the multi-sender test because they are not
            // correction states: Target would turn either of them into state 0.
            if (subType == 10) {
                if (!IsMulti()) SwitchProtection();
            } else if (subType == 7) {
                SwitchLowGrey();
            } else if (IsMulti()) {
                ChangeCorrectStateMulti(subType);
            } else if (subType >= 1 && subType <= 6) {
                ChangeCorrectState(subType);
            }
            break;
        case 101:
            ReadBackCoef(subType);
            break;
        case 102:
            SaveCoef(subType);
            break;
        case 103:
            ResetSeamTo(subType);
            break;
        case 500:
            // The box follows the slider without acting on its own signal.
            m_bUpdating = true;
            m_pBrightBox->setValue(m_pSlider->value());
            m_bUpdating = false;
            ApplyBrightness(subType);
            break;
        case 501:
            // No copying is needed in this direction, as ApplyBrightness moves the slider to the
            // box's value itself.
            ApplyBrightness(subType);
            break;
        case 502:
            ToggleModuleMode();
            break;
        case 503:
        case 504:
            ApplyModuleSize();
            break;
        case 505:
            Reset(subType);
            break;
        default:
            break;
    }
}

// Asks only on the way from protected to unprotected. A refusal keeps the flag but still refreshes
// the panel, so that the control the user clicked can show the unchanged state again.
void CSidePanelNormalBlendlineDlg::SwitchProtection() {
    if (m_bProtectModuleCoef &&
        CCustomMessageBox::question(
            this,
            tr("关闭“禁止修改模组校正系数”后，保存系数时可能会更改模组中的校正系数，是否继续？"),
            CMB_YesNo, CMB_Cancel) != CMB_Yes) {
        RefreshWindow();
        return;
    }
    m_bProtectModuleCoef = !m_bProtectModuleCoef;
    RefreshWindow();
}

void CSidePanelNormalBlendlineDlg::SwitchLowGrey() {
    // A state of 2 counts as on: from 2 both arguments are false, from any other value both are
    // true. The new state is read back from the logic and not assumed, so the panel shows what was
    // really taken over.
    const bool on = m_nLowGreyState != 2;
    g_pCaliBlendlineLogic->SetLowBrightCaliStatus(on, on);
    m_nLowGreyState = g_pCaliBlendlineLogic->GetLowBrightCaliStatus();
    RefreshWindow();
}

// Reads the cards' calibration types in passes after a switch; answers the
// upper end of the successful pass's range (0 for none) when every answering
// card reads the target's type. A reading of mixed types or of a type of no
// known state means some cards did not switch: it counts as a failed pass,
// not as success.
int CSidePanelNormalBlendlineDlg::VerifyCorrectState(const QList<int>& senders, int state,
                                                     CCustomProgressbar* bar, int top, int span,
                                                     int wait) {
    // The calibration type the cards must report: 0x77 for state 1, 0x99 for state 2 and 0 for
    // correction off.
    const int want = state == 1 ? 0x77 : state == 2 ? 0x99 : 0;
    for (int pass = 0; pass < 4; ++pass) {
        const int g = top + pass * span;
        bar->SetRange(g, g + 2);
        // One sender is detected by its index; for several, one detection with -1 is made and the
        // types of each listed sender are collected after it.
        const int detectSender = IsMulti() || senders.isEmpty() ? -1 : senders.first();
        if (IsFailure(g_pReceiverLogic->DetectPortReceiver(detectSender, -1, bar))) continue;
        // A set folds equal readings together, so its size tells whether the cards agree: ten
        // cards at 0x77 leave one entry, a single one at 0x99 among them makes two and fails the
        // pass.
        QSet<int> types;
        for (int s : senders) types += CalibrationTypes(s);
        // No reading at all is no proof of a switch, so an empty set goes on to the next pass as a
        // failed detection does.
        if (types.isEmpty()) continue;
        if (types.size() == 1 && *types.begin() == want) return g + 2;
        // Fills the gap up to the next pass: with top 80, span 5 and wait 3 the first pass ends at
        // 82 and the walk reaches 85, where the second one starts.
        WalkProgress(bar, g + 2, g + 2 + wait, 100, 10);
    }
    return 0;
}

// Sends the switch, checks it on the cards and only then takes the new state into the panel and
// the logic. If state and source already match, nothing is sent, but the success message and the
// local updates from there on still run.
void CSidePanelNormalBlendlineDlg::ChangeCorrectState(int subType) {
    int state = 0;
    bool source = false;
    Target(subType, state, source);
    if ((subType == 1 || subType == 6) && g_pCaliBlendlineLogic->IsEnablePCSimulate())
        g_pCaliBlendlineLogic->SetEanblePCSimulate(false);
    const int idx = UpdateCurSender();
    // Kept for two uses: to restore the field when the check fails, and to find out at the end
    // whether the source really changed.
    const bool oldSource = m_bCoefFromModule;
    if (m_nCorrectState != state || m_bCoefFromModule != source) {
        CCustomProgressbar bar(this);
        bar.setLabelText(tr("设置..."));
        auto fail = [this, &bar] {
            bar.End();
            CCustomMessageBox::information(this, tr("切换校正状态失败。"), CMB_Ok, CMB_Ok,
                                           kNoAutoClose);
        };
        g_pAdvancedBlendlineLogic->BlendlineRelease(false);
        unsigned char type = static_cast<unsigned char>(state);
        uint32_t rc = g_pReceiverLogic->SetSingleRcvCaliEnable(idx, -1, -1, state != 0, &type);
        Wait(200);
        if (state != 0) {
            // Without valid modules the request falls back to the receiving cards: sub-type 3 then
            // ends like sub-type 2, with state 1 and source false. The fallback value is also the
            // one stored and compared below.
            if (!g_pCaliBlendlineLogic->IsMoudleValid()) source = false;
            bar.SetRange(0, 10);
            rc = g_pReceiverLogic->SetRcvCoefSource(idx, -1, -1, source, true, &bar);
            Wait(200);
        }
        if (IsFailure(rc)) return fail();
        m_bCoefFromModule = source;
        // Demo mode skips reading the cards back, so there the switch counts as done once the
        // calls have not failed.
        if (!g_pProjectData->GetDemoModeEnable()) {
            WalkProgress(&bar, 10, 80, 100, state == 0 ? 10 : 70);
            if (!VerifyCorrectState({idx}, state, &bar, 80, 5, 3)) {
                // The source was stored before the check and has to be put back. m_nCorrectState
                // needs no such step because it is written only after success.
                m_bCoefFromModule = oldSource;
                fail();
                RefreshWindow();
                return;
            }
        }
        bar.End();
    }
    CCustomMessageBox::information(this, tr("设置成功。"), CMB_Ok, CMB_Ok, kNoAutoClose);
    m_nCorrectState = state;
    m_bCoefFromModule = source;
    // Brings the logic in line with the cards. Chroma is on for state 2 only, and the current line
    // is dropped before the coefficients of this sender are set.
    g_pCaliBlendlineLogic->SetHwChromaIndex(state);
    g_pCaliBlendlineLogic->SetChroma(state == 2);
    g_pCaliBlendlineLogic->CurLineToNull();
    g_pCaliBlendlineLogic->SetCorrectCoefPtr(idx);
    // Seam values go to 1.0 only when the source changed; a change from state 1 to state 2 with
    // the same source keeps them. It has to come before the refreshes so that they show the reset
    // values.
    if (source != oldSource) g_pCaliBlendlineLogic->ResetSeamDataToValue(idx, 1.0f);
    RefreshWindow();
    HostRefresh(0x84000);
}

// Switches all selected senders and then checks them together, so one sender with a wrong type
// fails the whole switch and the three fields at the end keep their old values. Unlike the
// single-sender path, it shows no message when nothing had to be sent.
void CSidePanelNormalBlendlineDlg::ChangeCorrectStateMulti(int subType) {
    int state = 0;
    bool source = false;
    Target(subType, state, source);
    QList<int> senders;
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->GetSelSenderArray(senders);
    if (!(m_bSameAcrossSenders && m_nCorrectState == state && m_bCoefFromModule == source)) {
        CCustomProgressbar bar(this);
        bar.setLabelText(tr("设置..."));
        auto fail = [this, &bar] {
            bar.End();
            CCustomMessageBox::information(this, tr("切换校正状态失败。"), CMB_Ok, CMB_Ok,
                                           kNoAutoClose);
        };
        g_pAdvancedBlendlineLogic->SetEnterBlendlineMode(false);
        bar.SetRange(3, 10);
        bar.SetValue(2);
        // An empty selection has to stop here: in demo mode, where no card is read back, it would
        // otherwise run through to the success message.
        if (senders.isEmpty()) return fail();
        // Every sender is asked, and the first refusal counts: a later
        // sender's success must not hide one whose cards kept their state.
        uint32_t rc = 0;
        const auto note = [&rc](uint32_t r) {
            if (!IsFailure(rc)) rc = r;
        };
        const int n = senders.size();
        for (int j = 0; j < n; ++j) {
            // Spreads the senders over the range from 3 to 10 in whole numbers: three senders give
            // 3, 5 and 7.
            bar.SetValue(3 + 7 * j / n);
            unsigned char type = static_cast<unsigned char>(state);
            note(g_pReceiverLogic->SetSingleRcvCaliEnable(senders[j], -1, -1, state != 0, &type));
            Wait(200);
            // With correction off there is no coefficient source to set.
            if (state == 0) continue;
            // Once cleared, source stays false for the senders that follow and is the value stored
            // at the end, so a single flag can describe all of them.
            if (!g_pCaliBlendlineLogic->IsMoudleValid()) source = false;
            note(g_pReceiverLogic->SetRcvCoefSource(senders[j], -1, -1, source, true, nullptr));
            Wait(200);
        }
        if (IsFailure(rc)) return fail();
        int upper = 100;
        if (!g_pProjectData->GetDemoModeEnable()) {
            WalkProgress(&bar, 11, 80, 100, state == 0 ? 10 : 70);
            upper = VerifyCorrectState(senders, state, &bar, 80, 5, 3);
            if (!upper) return fail();
        } else {
            bar.SetRange(11, 100);
        }
        // Moves the bar on to the end of the pass that succeeded, for example 82, or to 100 in
        // demo mode.
        for (int v = bar.GetValue() + 1; v <= upper; ++v) {
            bar.SetValue(v);
            Wait(5);
        }
        bar.End();
        CCustomMessageBox::information(this, tr("设置成功。"), CMB_Ok, CMB_Ok, kNoAutoClose);
    }
    m_nCorrectState = state;
    m_bSameAcrossSenders = true;
    m_bCoefFromModule = source;
    RefreshWindow();
}

// Detects senders, then cards, then reads the coefficients, each step on its own part of one
// progress bar. The local data are reset whether or not the read succeeded, so nothing from before
// it stays on show.
void CSidePanelNormalBlendlineDlg::ReadBackCoef(int subType) {
    if (!g_pProjectData->GetCurrentSender()) return;
    CCustomProgressbar* bar = new CCustomProgressbar(this);
    bar->setLabelText(tr("设置..."));
    bar->SetRange(0, 10);
    bar->SetValue(5);
    // This one result ends the action without a message and leaves all data untouched; any other
    // result goes on to the detection of the cards.
    if (DetectAllBesideBar(g_pSenderLogic, true, this, bar) == 0xE083122A) {
        bar->End();
        delete bar;
        return;
    }
    // Taken after the sender detection, so that the index fits the senders as they are now.
    const int idx = UpdateCurSender();
    bar->SetRange(11, 19);
    uint32_t rc = g_pReceiverLogic->DetectPortReceiver(idx, -1, bar);
    if (!IsFailure(rc)) {
        bar->GetProgressWatcher()->opKind = g_pReceiverLogic->GetRcvCount(idx, -1) > 1 ? 9 : 8;
        bar->SetRange(20, 100);
        // The sub-type holds two choices: 0 and 2 read from the cards, 1 and 3 from the modules,
        // and 2 and 3 ask for the low-grey coefficients. SaveCoef uses the same numbering.
        const bool lowGrey = subType == 2 || subType == 3;
        rc = subType == 1 || subType == 3
                 ? g_pCaliBlendlineLogic->ReadCoefFromModule(idx, -1, -1, lowGrey, bar)
                 : g_pCaliBlendlineLogic->ReadCoefFromRcv(idx, -1, -1, lowGrey, bar);
    }
    if (IsFailure(rc) && g_pSenderLogic->GetSenderTypeValue(idx) == 0x20009) Wait(5000);
    bar->End();
    delete bar;
    if (IsFailure(rc))
        CCustomMessageBox::information(this, tr("回读失败。"), CMB_Ok, CMB_Ok, kNoAutoClose);
    g_pCaliBlendlineLogic->ResetAllData();
    // After a failed read the panel counts as having no tiles, even if the sender has cabinets,
    // and the seam mode flag is cleared with it.
    m_bHasTiles = !IsFailure(rc) && SenderHasCabinet(idx);
    if (!m_bHasTiles) g_pAdvancedBlendlineLogic->SetEnterBlendlineMode(false);
    g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
    HostRefresh(0x84000);
    RefreshWindow();
}

void CSidePanelNormalBlendlineDlg::SaveCoef(int subType) {
    if (g_pSenderLogic->GetSenderCount() < 1) return;
    const int idx = UpdateCurSender();
    const bool toRcv = subType == 0 || subType == 2;
    if (m_bCoefFromModule && m_bProtectModuleCoef) {
        if (CCustomMessageBox::question(
                this, tr("校正系数将会保存到接收卡，并更改校正系数来源为“接收卡”。是否继续？"),
                CMB_YesNo, CMB_Cancel) != CMB_Yes)
            return;
        m_bCoefFromModule = false;
        if (IsFailure(g_pReceiverLogic->SetRcvCoefSource(idx, -1, -1, false, true, nullptr)))
            return;
    }
    if (!toRcv && !m_bProtectModuleCoef &&
        CCustomMessageBox::question(this, tr("是否将校正系数保存到模组？"), CMB_YesNo,
                                    CMB_Cancel) != CMB_Yes)
        return;
    // Starts as a failure, so that a sub-type outside 0 to 3, which sends nothing, cannot end in
    // the success message.
    uint32_t rc = 0xFFFFFFFF;
    {
        // The inner block ends the bar's life before any of the result messages opens.
        CCustomProgressbar bar(this);
        bar.setLabelText(tr("保存..."));
        // Has to run before the transfer: it puts the seam values into the coefficients, and
        // without it the cards or modules would get them without the seam work.
        g_pCaliBlendlineLogic->ApplySeamData();
        switch (subType) {
            case 0:
            case 2:
                rc = g_pCaliBlendlineLogic->SendCoefToRcv(idx, -1, -1, subType == 2, &bar);
                break;
            case 1:
            case 3:
                rc = g_pCaliBlendlineLogic->SendCoefToModule(idx, -1, -1, subType == 3, &bar);
                break;
            default:
                break;
        }
        bar.End();
    }
    // Tested ahead of the general failure so that the user learns the data may have been written.
    // The modified flag and the list of cards to send stay as they are, since the save is not
    // proven. Senders count from 0 here, hence the 1 added for display.
    if (rc == RC_SAVE_UNCONFIRMED) {
        CCustomMessageBox::information(this,
                                       tr("写入后主控%1没有应答，无法确认已保存。").arg(idx + 1),
                                       CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    if (IsFailure(rc)) {
        CCustomMessageBox::information(this, tr("保存失败。"), CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    CCustomMessageBox::information(this, tr("保存成功。"), CMB_Ok, CMB_Ok, kNoAutoClose);
    g_pCaliBlendlineLogic->SetDataModified(false);
    // Every card of the sender got the coefficients, the calibration page's
    // changes with the seams: none is left to send.
    ClearSentCards(idx);
    // The seams are in the saved coefficients now: the view shows those.
    HostRefresh(0x84000);
    RefreshWindow();
}

// Runs through the conditions first and gives a message for most of those not met. The cards'
// correction is switched off only after the checks on picture adjustment, cabinets and correction
// state have passed, and the mode flag is set last.
void CSidePanelNormalBlendlineDlg::EnterSeamMode() {
    g_pAdvancedBlendlineLogic->ClearSenderShowLine();
    if (!g_pAdvancedBlendlineLogic->CheckDMX()) return;
    const int idx = UpdateCurSender();
    SHwPictureAdjust param{};
    // The order matters: the parameters are fetched only where the sender supports them, and
    // bEnable is read only after a successful fetch. Only its lowest bit counts, so 3 blocks the
    // mode and 2 does not.
    if (g_pSenderLogic->IsSenderZ() && g_pSenderLogic->IsSupportPictureAdj(idx) &&
        g_pSenderLogic->GetPictureAdjustParam(idx, param) && (param.bEnable & 1)) {
        CCustomMessageBox::information(this, tr("请先关闭画面调整。"), CMB_Ok, CMB_Ok,
                                       kNoAutoClose);
        return;
    }
    if (!SenderHasCabinet(idx)) {
        CCustomMessageBox::information(this, tr("当前主控没有连接箱体。"), CMB_Ok, CMB_Ok,
                                       kNoAutoClose);
        return;
    }
    // Covers correction off as well as the unknown state -1, so a panel that has not read its
    // cards yet cannot start seam repair.
    if (m_nCorrectState != 1 && m_nCorrectState != 2) {
        g_pCaliBlendlineLogic->ResetCalibrationSet(false, -1, false);
        CCustomMessageBox::information(this, tr("请确认开启了校正。"), CMB_Ok, CMB_Ok,
                                       kNoAutoClose);
        return;
    }
    // Only the cards are switched off. m_nCorrectState keeps its value, and the next call still
    // needs it to tell state 2 from state 1.
    g_pReceiverLogic->SetSingleRcvCaliEnable(idx, -1, -1, false, nullptr);
    g_pCaliBlendlineLogic->ResetCalibrationSet(true, idx, m_nCorrectState == 2);
    g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(1);
    HostRefresh(0x80000, false, true);
    if (g_pSenderLogic->GetSenderCount() < 1 || g_pReceiverLogic->GetRcvCount(-1, -1) < 1) {
        CCustomMessageBox::information(this,
                                       g_pSenderLogic->GetSenderCount() < 1
                                           ? tr("没有探测到主控。")
                                           : tr("没有探测到接收卡。"),
                                       CMB_Ok, CMB_Ok, kNoAutoClose);
        g_pRuntimeData->SetGotScreenInfo(false);
        return;
    }
    if (!g_pAdvancedBlendlineLogic->BlendlineEnable(g_pIQuarvelindLabel)) {
        CCustomMessageBox::information(this, tr("设置失败。"), CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    // Set only after the enabling succeeded, because button 2 ignores clicks and LeaveSeamMode
    // starts to act once this flag is on.
    g_pAdvancedBlendlineLogic->SetEnterBlendlineMode(true);
    g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(1);
    HostRefresh(0x85801, false, true);
}

// Undoes the entry: the seam display is released, the flag cleared and the cards' single
// correction released. The refresh comes last so that the host sees the mode as already left.
void CSidePanelNormalBlendlineDlg::LeaveSeamMode() {
    if (!g_pAdvancedBlendlineLogic->IsEnterBlendlineMode()) return;
    g_pAdvancedBlendlineLogic->BlendlineRelease(false);
    g_pAdvancedBlendlineLogic->SetEnterBlendlineMode(false);
    g_pReceiverLogic->RcvSingleSetCorrectRelease();
    HostRefresh(0x85801, false, true);
}

void CSidePanelNormalBlendlineDlg::StepValue(int nID) {
    if (nID == 3) {
        g_pCaliBlendlineLogic->CurEdgeValueSet(0.0f);
        g_pAdvancedBlendlineLogic->UpdateEdgeDataShow(true);
        HostRefresh(0x84000, true, true);
        return;
    }
    // Indexed by nID minus 4: 4 gives -0.4, 5 gives -1, 6 gives 1 and 7 gives 0.4. ActionSlots
    // passes only 3 to 7, and 3 has returned above; any other number would read outside the table.
    static const float kSteps[] = {-0.4f, -1.0f, 1.0f, 0.4f};
    g_pCaliBlendlineLogic->EdgeValudAddPercent(kSteps[nID - 4], 0);
    g_pAdvancedBlendlineLogic->UpdateEdgeDataShow(true);
    HostRefresh(0x84000, true);
}

// Works on whole cabinets or on the current seam line, depending on how the user selects. Sub-type
// 0 acts on the selection if there is one and otherwise opens the menu below the button, so the
// user can pick what to reset.
void CSidePanelNormalBlendlineDlg::Reset(int subType) {
    auto openMenu = [this] {
        RunMenu(m_pResetMenu, m_pResetButton->mapToGlobal(QPoint(0, m_pResetButton->height())));
    };
    const bool byCabinet = g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
    if (byCabinet) {
        switch (subType) {
            case 0:
                if (!g_pRuntimeData->IsTileSelectedForBlendline(enBlendlineDlg)) return openMenu();
                g_pAdvancedBlendlineLogic->ResetSelectRcvBlendline();
                break;
            case 1:
            case 2:
                g_pAdvancedBlendlineLogic->ResetSelectRcvBlendline();
                break;
            case 3:
                g_pAdvancedBlendlineLogic->ResetBlendline(-1, -1, -1, true);
                break;
            default:
                return;
        }
        g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
        RefreshWindow();
        HostRefresh(0x85000);
        return;
    }
    if (subType == 0 && !g_pCaliBlendlineLogic->CurLineGetLine()) return openMenu();
    // Here 0, 1 and 2 do the same, but only 0 has made sure that a current line exists.
    if (subType >= 0 && subType <= 2) {
        g_pCaliBlendlineLogic->CurEdgeValudReset();
        g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
        HostRefresh(0x84000, true);
        return;
    }
    if (subType != 3) return;
    if (CCustomMessageBox::question(this, tr("重置后数据将不可恢复，是否继续？"), CMB_YesNo,
                                    CMB_Cancel) == CMB_Yes) {
        g_pCaliBlendlineLogic->ResetAllData();
        g_pAdvancedBlendlineLogic->ResetBlendline(UpdateCurSender(), -1, -1, false);
        g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
        if (g_pCaliBlendlineLogic->IsLineSection()) g_pCaliBlendlineLogic->SetLineSection(false);
    }
    // Reached after a refusal too; the data are unchanged then and the panel is just drawn again.
    RefreshWindow();
    HostRefresh(0x85000);
}

void CSidePanelNormalBlendlineDlg::ResetSeamTo(int subType) {
    float value = 0.85f;
    switch (subType) {
        case 85:
            value = 0.85f;
            break;
        case 80:
            value = 0.80f;
            break;
        case 75:
            value = 0.75f;
            break;
        case 70:
            value = 0.70f;
            break;
        default:
            // Any other sub-type asks the user for the value, with 0.85 as the one to start from.
            // Cancelling returns before anything is changed.
            if (!RunResetCoef(this, value)) return;
            break;
    }
    g_pCaliBlendlineLogic->ResetSeamDataToValue(g_pProjectData->GetCurSenderIndex(), value);
    g_pCaliBlendlineLogic->ResetAllData();
    g_pCaliBlendlineLogic->SetLineSection(false);
    // Has to be up to date before RefreshWindow below, which draws the panel from the current
    // fields.
    m_bHasTiles = SenderHasCabinet(g_pProjectData->GetCurSenderIndex());
    g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
    HostRefresh(0x85000);
    RefreshWindow();
}

void CSidePanelNormalBlendlineDlg::ApplyBrightness(int subType) {
    int sender = UpdateCurSender();
    // The conversion cuts off decimals: 50.7 in the box sends 50, and the slider is set to 50 as
    // well.
    const int value = int(m_pBrightBox->value());
    g_pSenderLogic->SetBrightness(&sender, 1, value, subType == 1);
    // Without the guard the slider's change would come back as action 500, overwrite the box and
    // send the brightness a second time.
    m_bUpdating = true;
    m_pSlider->setValue(value);
    m_bUpdating = false;
}

void CSidePanelNormalBlendlineDlg::ToggleModuleMode() {
    // Selections are dropped before the mode flips, so that none made in the old mode is carried
    // into the new one.
    g_pCaliBlendlineLogic->CancelAllSel(true);
    const bool mode = g_pCaliBlendlineLogic->IsModuleMode();
    g_pCaliBlendlineLogic->SetModuleMode(!mode);
    g_pCaliBlendlineLogic->SetLineSection(false);
    // The panel's copy has to change together with the mode in the logic, which is the one asked
    // for the current value above.
    m_bModuleMode = !mode;
    HostRefresh(0x5800, false, true);
}

// Both boxes lead here and both numbers are passed each time: changing only the width from 128 to
// 64 at height 32 applies 64 by 32.
void CSidePanelNormalBlendlineDlg::ApplyModuleSize() {
    const int w = m_pWidthBox->value();
    const int h = m_pHeightBox->value();
    if (w < m_pWidthBox->minimum() || h < m_pHeightBox->minimum()) return;
    ApplyModuleGrid(QSize(w, h));
}
