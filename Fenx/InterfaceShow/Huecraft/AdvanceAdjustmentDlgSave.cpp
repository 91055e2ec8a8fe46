// The advanced adjustment dialog's saves into the cards and its colour and
// adjustment files.
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "AdvanceAdjustmentDlg.h"
#include "AmtFile.h"
#include "ColorBrightLogic.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomProgressbar.h"
#include "GamutCoef.h"
#include "HuecraftGlobal.h"
#include "IColorBrightLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace huecraft;

namespace {
float Clamp01(float v) {
    // The negated comparison also catches NaN, which compares false with everything, and turns it
    // into 0. So -0.2 and NaN give 0, and 1.3 gives 1.
    if (!(v >= 0.0f)) return 0.0f;
    return std::min(v, 1.0f);
}

// The gamut-capable cards of the senders selected on the page: every card
// with all, else the ones marked selected.
QList<SBatchRcvCardInfo> TargetCards(bool all) {
    QList<SBatchRcvCardInfo> cards;
    // With a manager missing the list stays empty, which SaveCoef reports as a failed save.
    if (!g_pProjectData || !g_pRuntimeData || !g_pReceiverLogic) return cards;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender || !g_pRuntimeData->IsSenderSelected(enColorBrightDlg, s)) continue;
        CTileSet tiles, selected;
        sender->GetTileSet(tiles);
        // The selection is applied twice: here to whole tiles, and below to each card within a
        // tile. With all set, both steps are skipped.
        if (!all) {
            tiles.GetSelTileSet(selected, enColorBrightDlg);
            tiles = selected;
        }
        if (tiles.GetRcvCount() < 1) continue;
        for (int t = 0; t < tiles.GetCount(); ++t) {
            const CTile* tile = tiles.GetTile(t);
            if (!tile || tile->GetBeginRcvCnnt() < 0) continue;
            for (int k = 0; k < tile->GetMultiRcvsCount(); ++k) {
                // The cards of one tile are numbered in sequence from its first connection, so a
                // tile that begins at 4 with three cards covers 4, 5 and 6.
                const int card = tile->GetBeginRcvCnnt() + k;
                if (!g_pReceiverLogic->IsRcvSupportGamut(s, tile->GetPortIndex(), card)) continue;
                if (all || tile->IsRcvSelected(k))
                    cards << SBatchRcvCardInfo{card, s, tile->GetPortIndex()};
            }
        }
    }
    return cards;
}
}  // namespace

bool CAdvanceAdjustmentDlg::SaveCoef(bool toAll) {
    ShowLabels();
    // Coefficients that carry a warning never reach a card. The check comes before the progress
    // bar and the card list.
    if (!m_strCoefWarn.isEmpty()) {
        Inform(this, tr("请输入合法系数。"));
        return false;
    }
    if (!g_pColorBrightLogic) return false;
    CCustomProgressbar bar(this, false);
    bar.setLabelText(tr("保存..."));
    const QList<SBatchRcvCardInfo> cards = TargetCards(toAll);
    // Starting from false makes an empty card list end in the failure message.
    bool last = false;
    const int n = cards.size();
    for (int k = 1; k <= n; ++k) {
        const SBatchRcvCardInfo& c = cards[k - 1];
        last = g_pColorBrightLogic->SaveGamutCoefData(c.senderIndex, c.portIndex, c.connectionIndex,
                                                      m_fNewCoef);
        // Only what a card took counts as the card's coefficients, so that
        // the read-back never restores values the card refused.
        if (last) std::copy(m_fNewCoef, m_fNewCoef + 10, m_fCardCoef);
        // The bar runs from 5 to 95: with three cards it shows 35, 65 and 95.
        bar.SetValue(int(float(k) * 90.0f / float(n) + 5.0f));
        // The first refused card ends the run. Cards written before it keep the new coefficients,
        // since nothing is rolled back.
        if (!last) break;
    }
    g_pColorBrightLogic->LoadRcvFlashBase(-1, -1, -1);
    bar.End();
    Inform(this, last ? tr("保存成功。") : tr("保存失败。"));
    return last;
}

bool CAdvanceAdjustmentDlg::DoImportRealXY() {
    // The import works on a copy, so a cancelled or failed one leaves the real gamut untouched.
    CLxy working = m_lxyReal;
    QMenu menu(GetPushButton(0));
    menu.setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    if (!g_pIQuarvelindLabel || !g_pIQuarvelindLabel->DoImportLXY(&menu, &working)) return false;
    m_lxyReal = working;
    CalRGBWorCMYBrightVal(&m_lxyReal, &m_lxyRealCMY, true);
    CalculateCoef();
    CalculatePercent();
    CaculateWhiteColorTmp();
    RefreshCIEWnd(false, false);
    ClearLocks();
    SetRealTableData();
    ShowLabels();
    Inform(this, tr("导入成功。"));
    return true;
}

void CAdvanceAdjustmentDlg::DoExportRealXY() {
    const QString proposed = CConstantData::GetGamutDir() + "/LXY/" + "new.lxy";
    const QString name = RunSaveFile(this, tr("导出"), proposed, "Parameter(*.lxy)");
    if (name.isEmpty()) return;
    CLxy copy = m_lxyReal;
    const uint32_t rc = copy.SaveToFile(name.toStdWString());
    Inform(this, rc != 0 ? tr("导出失败。") : tr("导出成功。"));
}

uint32_t CAdvanceAdjustmentDlg::ExportCoef() {
    // The clamp changes m_fNewCoef itself, not a copy, so the dialog goes on with the same values
    // that are written to the file.
    for (int i = 0; i < 9; ++i) m_fNewCoef[i] = Clamp01(m_fNewCoef[i]);
    const QString proposed = CConstantData::GetGamutDir() + "/AMT/" + "new.amt";
    const QString name = RunSaveFile(this, tr("导出"), proposed, "Parameter(*.amt)");
    if (name.isEmpty()) return AMT_NO_FILE;
    return AmtWriteAdvanced(name, m_fNewCoef);
}

void CAdvanceAdjustmentDlg::ImportCoef() {
    QMenu menu(GetPushButton(2));
    menu.setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    // The import writes straight into m_fNewCoef and its result is not looked at. The steps below
    // run in any case, on whatever the array then holds.
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->DoImportCoef(&menu, m_fNewCoef);
    float shown[9];
    for (int i = 0; i < 9; ++i) {
        m_fNewCoef[i] = Clamp01(m_fNewCoef[i]);
        // Only the displayed copy is cut to four decimals, while m_fNewCoef keeps its precision:
        // 0.12349 is shown as 0.1234. The clamp beforehand keeps the conversion to int in range.
        shown[i] = float(int(m_fNewCoef[i] * 10000.0f)) / 10000.0f;
    }
    SetCoefEditVal(shown);
    CheckCoefValue(m_fNewCoef);
    // The real gamut must be rebuilt before the percentages, the white colour and the chart, which
    // are all refreshed for the imported coefficients.
    RealFromCoef();
    CalculatePercent();
    CaculateWhiteColorTmp();
    RefreshCIEWnd(false, false);
    ClearLocks();
    SetRealTableData();
    ShowLabels();
}
