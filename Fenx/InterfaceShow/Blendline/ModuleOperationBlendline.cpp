/*
 * Carries out the page's commands and the brightness steps. DoOperation holds a busy flag around
 * RunOperation, which turns a kind into calls on the logic objects, the runtime data and the
 * shared page state and, for most kinds, then asks the host to refresh. Import and export do their
 * work in methods of their own. Where a logic pointer is null, a case leaves out the steps that
 * need it.
 */
#include "ModuleOperationBlendline.h"

#include <vector>

#include "BlendlineGlobal.h"
#include "ConfigData.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "ProjectData.h"
#include "RuntimeData.h"

using namespace blendline;

namespace {
constexpr int kSelectModeTile = 0;
constexpr int kSelectModeTileSeam = 2;

bool NormalPageShown() {
    return g_pConfigData && g_pConfigData->IsShowNormalBlendline();
}
}  // namespace

bool CModuleOperationBlendline::DoOperation(int kind, QWidget* parent, int, int, int, int, int,
                                            int) {
    // Import and export open modal dialogs, whose event loop can deliver another command before
    // the first returns; the flag drops it here. True comes back for a dropped call too, so it
    // does not tell that anything ran.
    if (m_bBusy) return true;
    m_bBusy = true;
    RunOperation(kind, parent);
    m_bBusy = false;
    return true;
}

void CModuleOperationBlendline::RunOperation(int kind, QWidget* parent) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    IAdvancedBlendlineLogic* adv = g_pAdvancedBlendlineLogic;
    CModuleDataBlendline* data = g_pModuleDataBlendline;
    switch (kind) {
        case enOpPointer:
            if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_Normal);
            HostRefresh(0x1000, false, true);
            break;
        case enOpViewMove:
            if (g_pRuntimeData) g_pRuntimeData->SetSpecialOpType(eSot_ViewMove);
            if (cali) cali->CurLineToNull();
            HostRefresh(0x5000);
            break;
        case enOpImport:
            ImportSeamCoef(parent);
            break;
        case enOpExport:
            ExportSeamCoef(parent);
            break;
        case enOpLineSection:
            if (!cali) break;
            // This kind is a toggle. Turning the section on also makes its start the active end,
            // and a SetLineSection that answers false causes no refresh.
            if (cali->IsLineSection()) {
                if (cali->SetLineSection(false)) HostRefresh(0x5800);
            } else if (cali->SetLineSection(true)) {
                if (data) data->SetSectionStartActive(true);
                HostRefresh(0x5800);
            }
            break;
        case enOpSelectCabinet:
            if (!data || data->IsSelectByReceiver()) break;
            if (cali) {
                // The seam selection, the line section and the runtime selection are cleared
                // before the mode flips, so that nothing picked in seam mode stays chosen in
                // cabinet mode.
                cali->CancelAllSel(true);
                cali->SetLineSection(false);
            }
            if (g_pRuntimeData) g_pRuntimeData->CancelAllSelectForBlendline(enBlendlineDlg);
            if (data->SetSelectByReceiver(true)) {
                if (cali) cali->SetSelType(kSelectModeTile);
                HostRefresh(0x5800, false, true);
            }
            break;
        case enOpSelectSeam:
            if (!data || !data->IsSelectByReceiver()) break;
            if (g_pRuntimeData) g_pRuntimeData->CancelAllSelectForBlendline(enBlendlineDlg);
            if (cali) cali->CancelAllModuleSel();
            if (data->SetSelectByReceiver(false)) {
                if (cali) cali->SetSelType(kSelectModeTileSeam);
                HostRefresh(0x5800, false, true);
            }
            break;
        case enOpResetSelectedCabinets:
        case enOpResetCabinetEdges:
        case enOpResetAll:
            if (adv) {
                if (kind == enOpResetSelectedCabinets)
                    adv->ResetSelectRcvBlendline();
                else if (kind == enOpResetCabinetEdges)
                    adv->ModifySelectRcvBlendlineBorder(true, false, 1.0f, nullptr);
                else
                    adv->ResetBlendline(-1, -1, -1, true);
            }
            if (NormalPageShown() && cali) cali->NormalBlendlineFlagAdd(2);
            HostRefresh(0x85800);
            break;
        default:
            break;
    }
}

void CModuleOperationBlendline::StepBrightness(bool up) {
    if (!g_pSenderLogic || !g_pProjectData || !g_pRuntimeData) return;
    // The current processor's brightness sets the new value for all selected ones, even where
    // theirs differ. Steps stop at 0 and 100: 97 goes up to 100 and 3 goes down to 0, while 50
    // becomes 55 or 45.
    const int current = g_pSenderLogic->GetSenderBrightness(g_pProjectData->GetCurSenderIndex());
    int next = 0;
    if (up)
        next = current >= 95 ? 100 : current + 5;
    else
        next = current <= 5 ? 0 : current - 5;
    std::vector<int> selected;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i)
        if (g_pRuntimeData->IsSenderSelected(enBlendlineDlg, i)) selected.push_back(i);
    g_pSenderLogic->SetBrightness(selected.data(), int(selected.size()), next, true);
    HostRefresh(0x800);
}
