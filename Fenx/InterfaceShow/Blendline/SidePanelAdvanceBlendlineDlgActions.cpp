// What the advanced side panel's controls do.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVector>
#include <memory>

#include "BlendlineGlobal.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SidePanelAdvanceBlendlineDlg.h"
#include "Tile.h"
#include "TileSet.h"

using namespace blendline;

namespace {
// The largest 32-bit signed int, given as the last argument of each message box raised here.
constexpr int kNoAutoClose = 0x7FFFFFFF;
}  // namespace

// Runs the action behind one control; subType picks a variant of it. While m_bUpdating is set the
// call returns at once, so values the panel writes into its own controls are not taken for user
// input. The six pointers tested here are used without a test by the methods called below;
// g_pModuleDataBlendline is not among them, so it is tested where it is used.
void CSidePanelAdvanceBlendlineDlg::ActionSlots(int action, int subType) {
    if (m_bUpdating || !g_pSenderLogic || !g_pReceiverLogic || !g_pCaliBlendlineLogic ||
        !g_pAdvancedBlendlineLogic || !g_pRuntimeData || !g_pProjectData)
        return;
    switch (action) {
        case 0: {
            // The selection is brought up to date before OnlineChosen reads it. Only the first
            // online sender is asked for support; with none online the test is skipped and the
            // reading goes ahead.
            UpdateSelectedProcessors();
            const QList<int> online = OnlineChosen();
            if (!online.isEmpty() &&
                !g_pSenderLogic->IsSupportAdvancedBlendlineLabel(online.first())) {
                CCustomMessageBox::information(this, tr("该功能不支持当前类型的主控。"), CMB_Ok,
                                               CMB_Ok, kNoAutoClose);
                return;
            }
            // SwitchCorrectState works with states 0 to 2, so -1 matches none of them and the next
            // switch is sent to the cards even if it asks for the state they had before.
            m_nCorrectState = -1;
            m_bCoefFromModule = false;
            ResetModuleSize();
            GetScreenInfo();
            break;
        }
        case 1:
        case 2:
            SwitchSeamCorrection(action == 1);
            break;
        case 3:
        case 4:
            // Action 4 turns multi seam on and 3 turns it off, for the current sender only. The
            // action number is also the index of the button to check.
            g_pAdvancedBlendlineLogic->SetMultiSeamEnable(g_pProjectData->GetCurSenderIndex(),
                                                          action == 4);
            m_listButton[action]->setChecked(true);
            break;
        case 5:
            // Leaving is done only from within seam mode and case 6 enters only from outside it,
            // so pressing the button of the mode already in force changes nothing.
            if (g_pAdvancedBlendlineLogic->IsEnterBlendlineMode()) {
                g_pAdvancedBlendlineLogic->BlendlineRelease(false);
                g_pAdvancedBlendlineLogic->SetEnterBlendlineMode(false);
                HostRefresh(0x85800, false, true);
            }
            break;
        case 6:
            if (!g_pAdvancedBlendlineLogic->IsEnterBlendlineMode()) EnterSeamMode();
            break;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            AdjustSelection(action);
            break;
        case 12:
            SaveCoefToRcv();
            break;
        case 100:
            SwitchCorrectState(subType);
            break;
        case 500:
            // The box follows the slider before the value is applied.
            m_bUpdating = true;
            // ApplyBrightness reads the box and not the slider, so the box has to hold the new
            // value first. The flag makes an ActionSlots call raised by this setValue return
            // without applying the value a second time.
            m_pBrightBox->setValue(m_pSlider->value());
            m_bUpdating = false;
            ApplyBrightness(0);
            break;
        case 501:
            ApplyBrightness(subType);
            break;
        case 502:
            // The selection is dropped before the mode flips. The new mode is the opposite of what
            // the logic reports, not a value read from the control.
            g_pCaliBlendlineLogic->CancelAllSel(true);
            g_pCaliBlendlineLogic->SetModuleMode(!g_pCaliBlendlineLogic->IsModuleMode());
            g_pCaliBlendlineLogic->SetLineSection(false);
            HostRefresh(0x5800, false, true);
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

// Page Up and Page Down step the brightness and stop here. Without module data they go to the base
// class like other keys.
void CSidePanelAdvanceBlendlineDlg::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) &&
        g_pModuleDataBlendline) {
        g_pModuleDataBlendline->m_moduleOperation.StepBrightness(event->key() == Qt::Key_PageUp);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Puts the default size of the current sender into both boxes. The earlier m_bUpdating value is
// restored, not cleared, so this can also run inside a longer update without ending it too soon.
void CSidePanelAdvanceBlendlineDlg::ResetModuleSize() {
    const QSize size = SetDefaultModuleSize(g_pProjectData->GetCurSenderIndex());
    const bool was = m_bUpdating;
    m_bUpdating = true;
    m_pWidthBox->setValue(size.width());
    m_pHeightBox->setValue(size.height());
    m_bUpdating = was;
}

// Sends the seam switch to each selected, online sender that has receivers. The shared flag, the
// read-back and the redraw come after the loop, so a failed send returns before any of them.
void CSidePanelAdvanceBlendlineDlg::SwitchSeamCorrection(bool on) {
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        if (!g_pRuntimeData->IsSenderSelected(enBlendlineDlg, s) ||
            !g_pSenderLogic->IsSenderOnline(s) || g_pReceiverLogic->GetRcvCount(s, -1) <= 0)
            continue;
        if (IsFailure(g_pReceiverLogic->SetSingleRcvBlendlineEnable(s, -1, -1, on))) return;
    }
    g_pReceiverLogic->SetBlendlineEnable(on);
    ReadSeamEnableFromRcv();
    RefreshWindow();
}

// Asks a single receiver, the first on the first port that has some, and takes it for the whole
// selection. With sender 0 offline and sender 1 holding cards only on port 1, the call is made for
// sender 1, port 1, card 0.
void CSidePanelAdvanceBlendlineDlg::ReadSeamEnableFromRcv() {
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        if (!g_pRuntimeData->IsSenderSelected(enBlendlineDlg, s) ||
            !g_pSenderLogic->IsSenderOnline(s))
            continue;
        const int ports = g_pSenderLogic->GetPortCount(s);
        for (int p = 0; p < ports; ++p)
            if (g_pReceiverLogic->GetRcvCount(s, p) > 0) {
                g_pReceiverLogic->RcvSingleGetBlendlineEnable(s, p, 0);
                return;
            }
        // The first selected online sender ends the search even when none of its ports has a
        // receiver.
        return;
    }
}

// Checks run before anything is enabled: first CheckDMX, then the presence of a sender and of
// receivers. The mode flag is set only once BlendlineEnable has succeeded, so a failed entry
// leaves the panel outside seam mode.
void CSidePanelAdvanceBlendlineDlg::EnterSeamMode() {
    g_pAdvancedBlendlineLogic->ClearSenderShowLine();
    if (!g_pAdvancedBlendlineLogic->CheckDMX()) return;
    if (g_pSenderLogic->GetSenderCount() < 1 || g_pReceiverLogic->GetRcvCount(-1, -1) <= 0) {
        CCustomMessageBox::information(this,
                                       g_pSenderLogic->GetSenderCount() < 1
                                           ? tr("没有探测到主控。")
                                           : tr("没有探测到接收卡。"),
                                       CMB_Ok, CMB_Ok, kNoAutoClose);
        // Without hardware an earlier screen reading no longer holds, so it is marked as not
        // taken.
        g_pRuntimeData->SetGotScreenInfo(false);
        return;
    }
    if (!g_pAdvancedBlendlineLogic->BlendlineEnable(g_pIQuarvelindLabel)) {
        CCustomMessageBox::information(this, tr("设置失败。"), CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    g_pAdvancedBlendlineLogic->SetEnterBlendlineMode(true);
    g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
    HostRefresh(0x85800, false, true);
}

// Changes the borders of the selected cabinets. A progress bar is made only above
// kProgressCabinets; at or below that count the logic receives a null bar pointer.
void CSidePanelAdvanceBlendlineDlg::ModifyBorder(bool reset, bool set, float value) {
    std::unique_ptr<CCustomProgressbar> bar;
    if (GetSelectedCabinetCount() > kProgressCabinets) bar.reset(new CCustomProgressbar(this));
    g_pAdvancedBlendlineLogic->ModifySelectRcvBlendlineBorder(reset, set, value, bar.get());
    if (bar) bar->End();
}

// Maps actions 7 to 11 onto the step table: action 9 gives index 2, so -1.0, and action 11 gives
// index 4, so +0.4. Action 7 sets an absolute zero while the others are relative changes. The
// caller must keep to this range, since the index is not checked.
void CSidePanelAdvanceBlendlineDlg::AdjustSelection(int action) {
    static const float kSteps[] = {0.0f, -0.4f, -1.0f, 1.0f, 0.4f};
    const float v = kSteps[action - 7];
    const bool byCabinet = g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
    if (!byCabinet) {
        if (action == 7)
            g_pCaliBlendlineLogic->CurEdgeValueSet(0);
        else
            g_pCaliBlendlineLogic->EdgeValudAddPercent(v, 0);
    } else {
        // For cabinets the same split is made by the second argument: true sets the value, false
        // applies it as a step.
        ModifyBorder(false, action == 7, v);
    }
    g_pAdvancedBlendlineLogic->UpdateEdgeDataShow(true);
    HostRefresh(0x84000, true, action == 7);
}

// Saves the records to the receivers. The loop only finds out whether some selected sender is
// online; the index it finds is not handed to SaveAllRecordToRcv.
void CSidePanelAdvanceBlendlineDlg::SaveCoefToRcv() {
    int first = -1;
    for (int s = 0; s < g_pProjectData->GetSenderCount() && first < 0; ++s)
        if (g_pRuntimeData->IsSenderSelected(enBlendlineDlg, s) &&
            g_pSenderLogic->IsSenderOnline(s))
            first = s;
    if (first < 0) {
        CCustomMessageBox::information(this, tr("选中的主控不在线，不能保存。"), CMB_Ok, CMB_Ok,
                                       kNoAutoClose);
        return;
    }
    // The inner block destroys the progress bar before a result box opens, while rc outlives it.
    uint32_t rc = 0;
    {
        CCustomProgressbar bar(this);
        bar.setLabelText(tr("保存..."));
        bar.SetValue(5);
        rc = g_pAdvancedBlendlineLogic->SaveAllRecordToRcv(&bar);
        bar.End();
    }
    if (IsFailure(rc)) {
        CCustomMessageBox::information(this, tr("保存失败。"), CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    CCustomMessageBox::information(this, tr("保存成功。"), CMB_Ok, CMB_Ok, kNoAutoClose);
    // The modified mark is cleared only after a successful save, so a failed one still counts as
    // unsaved work.
    g_pCaliBlendlineLogic->SetDataModified(false);
}

// Switches calibration on the selected online senders and checks that the cards followed. subType
// 1 is off, 2 and 3 give state 1, 4 and 5 give state 2, and the odd ones of those take
// coefficients from the module. So subType 5 means state 2 from the module.
void CSidePanelAdvanceBlendlineDlg::SwitchCorrectState(int subType) {
    QList<int> list;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s)
        if (g_pSenderLogic->IsSenderOnline(s) &&
            g_pRuntimeData->IsSenderSelected(enBlendlineDlg, s))
            list << s;
    if (list.isEmpty() || subType < 1 || subType > 5) return;
    CCustomProgressbar bar(this);
    bar.setLabelText(tr("设置中..."));
    int state = 0;
    if (subType == 1) {
        if (g_pCaliBlendlineLogic->IsEnablePCSimulate())
            g_pCaliBlendlineLogic->SetEanblePCSimulate(false);
    } else {
        state = subType <= 3 ? 1 : 2;
    }
    bool fromModule = subType == 3 || subType == 5;
    // Shared failure path: the bar is closed before the message appears. Callers return after it,
    // so the remembered state stays unchanged.
    auto fail = [&] {
        bar.End();
        CCustomMessageBox::information(this, tr("切换校正状态失败。"), CMB_Ok, CMB_Ok,
                                       kNoAutoClose);
    };
    // If both state and source already match, nothing is sent or checked and the method goes
    // straight to the success message.
    if (state != m_nCorrectState || fromModule != m_bCoefFromModule) {
        const int n = list.size();
        for (int i = 0; i < n; ++i) {
            const int s = list[i];
            unsigned char mode = static_cast<unsigned char>(state);
            uint32_t rc = g_pReceiverLogic->SetSingleRcvCaliEnable(s, -1, -1, state != 0, &mode);
            Wait(200);
            // Switching off needs no coefficient source, so the rest of the round is skipped.
            if (state == 0) {
                if (IsFailure(rc)) return fail();
                continue;
            }
            // Without a valid module the source falls back to the receiver. The change lasts for
            // the remaining senders and is what gets remembered at the end.
            if (!g_pCaliBlendlineLogic->IsMoudleValid()) fromModule = false;
            // Sending fills the first 20 percent, split evenly by integer division: with three
            // senders the second one covers 6 to 13.
            bar.SetRange(20 * i / n, (20 * i + 20) / n);
            rc = g_pReceiverLogic->SetRcvCoefSource(s, -1, -1, fromModule, true, &bar);
            Wait(200);
            if (IsFailure(rc)) return fail();
        }
        const bool demo = g_pProjectData->GetDemoModeEnable();
        if (!demo) {
            WalkProgress(&bar, 20, 80, 100, state == 0 ? 10 : 70);
            // The type value that each card has to report for the requested state; it is compared
            // with CalibrationTypes below.
            const int want = state == 1 ? 0x77 : state == 2 ? 0x99 : 0;
            bool done = false;
            for (int attempt = 0; attempt < 4 && !done; ++attempt) {
                QSet<int> types;
                for (int s : list) {
                    if (IsFailure(g_pReceiverLogic->DetectPortReceiver(s, -1, &bar))) break;
                    types += CalibrationTypes(s);
                }
                // No types at all is no answer, so it uses up one of the four attempts and
                // detection starts again directly.
                if (types.isEmpty()) continue;
                // Mixed or unknown types mean some cards have not switched:
                // that reading is no success, so the cards get another look.
                if (types.size() == 1 && *types.begin() == want) {
                    done = true;
                    break;
                }
                WalkProgress(&bar, 80, 100, 100, 10);
            }
            if (!done) {
                fail();
                RefreshWindow();
                return;
            }
        }
    }
    bar.End();
    CCustomMessageBox::information(this, tr("设置成功。"), CMB_Ok, CMB_Ok, kNoAutoClose);
    // Remembered only after success, because the next call compares against these two to decide
    // whether to send anything.
    m_nCorrectState = state;
    m_bCoefFromModule = fromModule;
    g_pCaliBlendlineLogic->SetHwChromaIndex(state);
    g_pCaliBlendlineLogic->SetChroma(state == 2);
    RefreshWindow();
}

// Applies the box value as a whole number, the fraction being cut: 57.9 becomes 57. With multi
// seam support it goes to the current level of every sender, selected or not, and the slider is
// left alone.
void CSidePanelAdvanceBlendlineDlg::ApplyBrightness(int subType) {
    const int value = int(m_pBrightBox->value());
    if (g_pAdvancedBlendlineLogic->IsSupportMultiSeam()) {
        const int level = g_pAdvancedBlendlineLogic->GetMultiSeamCurLevel();
        for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s)
            g_pAdvancedBlendlineLogic->SetMultiSeamBright(s, level, value);
        return;
    }
    QVector<int> list;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s)
        if (g_pSenderLogic->IsSenderOnline(s) &&
            g_pRuntimeData->IsSenderSelected(enBlendlineDlg, s))
            list << s;
    g_pSenderLogic->SetBrightness(list.data(), list.size(), value, subType == 1);
    // The slider follows the box here, the mirror of action 500, with the flag again stopping the
    // echo.
    m_bUpdating = true;
    m_pSlider->setValue(value);
    m_bUpdating = false;
}

// Both boxes are read whichever of them changed, so the grid always gets a full size.
void CSidePanelAdvanceBlendlineDlg::ApplyModuleSize() {
    const int w = m_pWidthBox->value();
    const int h = m_pHeightBox->value();
    if (w < m_pWidthBox->minimum() || h < m_pHeightBox->minimum()) return;
    ApplyModuleGrid(QSize(w, h));
}

// Opens the menu at the lower left corner of the button, turned into screen coordinates.
void CSidePanelAdvanceBlendlineDlg::PopResetMenu() {
    RunMenu(m_pResetMenu, m_pResetButton->mapToGlobal(QPoint(0, m_pResetButton->height())));
}

// Resets seams or cabinets depending on the selection mode. subType 0 acts on the current
// selection and, if there is none, opens the menu so that the user can choose what to reset.
void CSidePanelAdvanceBlendlineDlg::Reset(int subType) {
    const bool byCabinet = g_pModuleDataBlendline && g_pModuleDataBlendline->IsSelectByReceiver();
    if (!byCabinet) {
        if (subType == 3) {
            if (CCustomMessageBox::question(this, tr("重置后数据将不可恢复，是否继续？"), CMB_YesNo,
                                            CMB_Cancel) == CMB_Yes) {
                g_pCaliBlendlineLogic->ResetAllData();
                g_pAdvancedBlendlineLogic->ResetBlendline(-1, -1, -1, false);
                if (g_pCaliBlendlineLogic->IsLineSection())
                    g_pCaliBlendlineLogic->SetLineSection(false);
            }
            // The redraw runs whether or not the question was answered with yes.
            RefreshWindow();
            HostRefresh(0x85000);
            return;
        }
        if (subType == 0 && !g_pCaliBlendlineLogic->CurLineGetLine()) {
            PopResetMenu();
            return;
        }
        // Reached with any subType but 3: the current edge is reset in the data first, then the
        // selected line is sent to the receivers.
        g_pCaliBlendlineLogic->CurEdgeValudReset();
        g_pAdvancedBlendlineLogic->CurLineSelectedSendToRcv();
        HostRefresh(0x84000, true);
        return;
    }
    switch (subType) {
        case 0:
            if (!g_pRuntimeData->IsTileSelectedForBlendline(enBlendlineDlg)) {
                PopResetMenu();
                return;
            }
            g_pAdvancedBlendlineLogic->ResetSelectRcvBlendline();
            break;
        case 1:
        case 2:
            g_pAdvancedBlendlineLogic->ResetSelectRcvBlendline();
            break;
        case 3:
            g_pAdvancedBlendlineLogic->ResetBlendline(-1, -1, -1, true);
            break;
        case 4:
            ModifyBorder(true, false, 1.0f);
            break;
        // An unknown variant leaves without the redraw, since nothing was changed.
        default:
            return;
    }
    RefreshWindow();
    HostRefresh(0x85000);
}
