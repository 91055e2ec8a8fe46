// The side panel's direct commands on the selected cards: test colours, the
// adjustment switch, the original-value presets and the reset.
#include <QCoreApplication>
#include <cmath>

#include "ColorBrightLogic.h"
#include "CustomProgressbar.h"
#include "CustomSwitchButton.h"
#include "HuecraftGlobal.h"
#include "IColorBrightLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SidePanelHuecraftDlg.h"
#include "Tile.h"
#include "TileSet.h"
#include "ProcessorZDefine.h"

using namespace huecraft;

namespace {
constexpr EInterfaceDlg kPage = enColorBrightDlg;

// The project's senders selected on the page, in index order.
QList<int> SelectedSenders() {
    QList<int> list;
    // Without the project or the runtime data the list stays empty, so the loops over it simply do
    // nothing.
    if (!g_pProjectData || !g_pRuntimeData) return list;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        if (g_pRuntimeData->IsSenderSelected(kPage, s)) list << s;
    }
    return list;
}

// out receives only the cabinets of this sender that are selected on this page; the full set is a
// local step in between.
void SelectedTiles(CSender* sender, CTileSet& out) {
    CTileSet all;
    sender->GetTileSet(all);
    all.GetSelTileSet(out, kPage);
}

void StartProgress(CCustomProgressbar& bar, const QString& label) {
    bar.setLabelText(label);
    bar.SetValue(2);
    Pause(15);
    bar.SetValue(5);
    Pause(15);
}
}  // namespace

// The result is false only when the visitor itself stopped the walk. A null tile, a missing
// receiver logic or a tile without a first card counts as walked, so callers can go on to the next
// cabinet.
bool CSidePanelHuecraftDlg::VisitTileCards(int sender, const CTile* tile, bool all,
                                           const std::function<bool(int, int)>& visit) {
    if (!tile || !g_pReceiverLogic) return true;
    const int first = tile->GetBeginRcvCnnt();
    if (first < 0) return true;
    const int port = tile->GetPortIndex();
    const bool multi = tile->IsMultiRcvTile();
    // The cards of a tile follow each other on its port: a tile that begins at card 4 and holds
    // three cards covers 4, 5 and 6. In a tile of several cards each one has its own selection, so
    // with only position 1 selected the visitor sees card 5 alone. A tile of one card follows the
    // page selection.
    for (int pos = 0; pos < tile->GetMultiRcvsCount(); ++pos) {
        const bool selected = all || (multi ? tile->IsRcvSelected(pos) : tile->IsSelected(kPage));
        if (!selected || !g_pReceiverLogic->IsRcvSupportGamut(sender, port, first + pos)) continue;
        if (!visit(port, first + pos)) return false;
    }
    return true;
}

// The cached record takes the neutral set; its switch stays as it was.
void CSidePanelHuecraftDlg::SetNeutral(int sender, int port, int card) {
    SColourGamutCoef* rec = g_pColorBrightLogic->GetGamutCoeff(sender, port, card);
    if (!rec) return;
    // The first three coefficients become 1 and the other six 0. Only the cache changes here, so
    // the caller must have written the card before.
    for (int i = 0; i < 9; ++i) rec->coef[i] = i < 3 ? 1.0f : 0.0f;
}

// Expects ten readable floats. Null answers false, so absent values are not taken for zero ones.
// The tolerance lets 0.00005 pass as zero while 0.0002 does not.
bool CSidePanelHuecraftDlg::IsAllZero(const float* values) {
    if (!values) return false;
    for (int i = 0; i < 10; ++i) {
        if (std::fabs(values[i]) > 0.0001f) return false;
    }
    return true;
}

void CSidePanelHuecraftDlg::ToolButtonSlots(int index) {
    // During a refresh the buttons are set by the panel itself, so a call arriving then must not
    // send anything to the senders.
    if (m_bRefreshing || index < 0 || index > 7) return;
    // Indexes up to White are modes of their own and the higher ones share the custom mode. The
    // index is sent along with the mode, which keeps the custom buttons apart.
    const int mode = index <= E_TEST_MODE_White ? index : int(E_TEST_MODE_Custom);
    m_nTestColor = index;
    if (g_pProjectData) {
        if (CSender* current = g_pProjectData->GetSender(g_pProjectData->GetCurSenderIndex()))
            current->SetCurTestModel(index);
    }
    if (!g_pColorBrightLogic) return;
    for (int s : SelectedSenders()) g_pColorBrightLogic->SetGamutTestMode(s, mode, index);
}

// The switch is flipped first because SendEnableAdj takes the wanted state from it. The neutral
// set goes in before the switch command, so a card that read back all zero holds usable
// coefficients by the time the adjustment is turned on.
void CSidePanelHuecraftDlg::ToggleSwitch() {
    m_pEnableSwitch->setOpen(!m_pEnableSwitch->isOpen(), true);
    ZeroInitCofe();
    SendEnableAdj(m_pEnableSwitch->isOpen());
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4800, false, true, false);
}

bool CSidePanelHuecraftDlg::ZeroInitCofe() {
    // A sender the project lacks ends it at once.
    return NeutralCards(false, true, true);
}

// The neutral set into the cards of the selected senders' selected (or all)
// cabinets, or only into those that read back all zero; a failing card ends
// the walk after its cabinet, and the cards reload only when none failed.
bool CSidePanelHuecraftDlg::NeutralCards(bool all, bool onlyZero, bool lackingSenderFails) {
    if (!g_pProjectData || !g_pColorBrightLogic) return false;
    // Two kinds of trouble are kept apart. A refused write sets failed and lets the other cards of
    // the same cabinet still be tried; a card without a cached record sets missing and leaves at
    // once. Both end in false without a reload, and cards written before that keep the neutral
    // set.
    bool failed = false;
    bool missing = false;
    for (int s : SelectedSenders()) {
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender) {
            if (lackingSenderFails) return false;
            continue;
        }
        CTileSet tiles;
        if (all)
            sender->GetTileSet(tiles);
        else
            SelectedTiles(sender, tiles);
        // Each cabinet once, whatever its connection numbers.
        for (int t = 0; t < tiles.GetCount() && !failed; ++t) {
            VisitTileCards(s, tiles.GetTile(t), all, [&](int port, int card) {
                // The filter protects coefficients already in use: one value above the tolerance
                // is enough to leave the card alone.
                if (onlyZero) {
                    float values[10] = {};
                    g_pColorBrightLogic->GetCoeff(s, port, card, values);
                    if (!IsAllZero(values)) return true;
                }
                // The card is written before its cached record, so a refused write leaves the
                // cache showing the old values. Zero is the success code here.
                if (g_pColorBrightLogic->SetGamutCoefZero(s, port, card) != 0) {
                    failed = true;
                    return true;
                }
                if (!g_pColorBrightLogic->GetGamutCoeff(s, port, card)) {
                    missing = true;
                    return false;
                }
                SetNeutral(s, port, card);
                return true;
            });
            if (missing) return false;
        }
        if (failed) break;
    }
    if (failed) return false;
    g_pColorBrightLogic->LoadRcvFlashBase(-1, -1, -1);
    return true;
}

void CSidePanelHuecraftDlg::SendEnableAdj(bool on) {
    if (!g_pProjectData || !g_pColorBrightLogic || !g_pReceiverLogic) return;
    CCustomProgressbar bar(this, false);
    StartProgress(bar, on ? tr("启用调整...") : tr("关闭调整..."));
    const int total = g_pReceiverLogic->GetRcvCount(-1, -1);
    // total is the divisor of the progress below, so an empty wall has to leave here.
    if (total < 1) {
        bar.End();
        return;
    }
    int done = 0;
    // The first sender whose card refused, and its code: the switch names it.
    int failedSender = -1;
    uint32_t failedCode = 0;
    for (int s : SelectedSenders()) {
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender) continue;
        CTileSet tiles;
        SelectedTiles(sender, tiles);
        for (int t = 0; t < tiles.GetCount(); ++t) {
            VisitTileCards(s, tiles.GetTile(t), false, [&](int port, int card) {
                const uint32_t rc = g_pColorBrightLogic->SetColorGamutAdjEnable(s, port, card, on);
                if (rc != 0) {
                    // A refusal does not stop the walk; the remaining cards still get the command.
                    // Only the first refusing sender and its code are kept for the message at the
                    // end.
                    if (failedSender < 0) {
                        failedSender = s;
                        failedCode = rc;
                    }
                    return true;
                }
                ++done;
                // The cached state follows only cards that accepted the command, so it does not
                // claim a switch that was refused.
                if (SColourGamutCoef* rec = g_pColorBrightLogic->GetGamutCoeff(s, port, card))
                    rec->enabled = on ? 1 : 0;
                // Progress runs from 5 to 100 over the accepted cards: 10 done of 40 gives 28.
                // total is asked for without regard to the selection, so with a partial selection
                // the bar ends lower.
                bar.SetValue(int(double(done) * 95.0 / total + 5.0));
                return true;
            });
        }
    }
    g_pColorBrightLogic->LoadRcvFlashBase(-1, -1, -1);
    bar.End();
    if (failedSender < 0) return;
    // The code is shown in upper-case hexadecimal and the sender counted from 1, so index 0
    // appears as 1.
    const QString code = QString::number(failedCode, 16).toUpper();
    Inform(this,
           on ? tr("主控%1有接收卡没有启用调整（错误码0x%2）。").arg(failedSender + 1).arg(code)
              : tr("主控%1有接收卡没有关闭调整（错误码0x%2）。").arg(failedSender + 1).arg(code));
}

bool CSidePanelHuecraftDlg::SetPresetOriginalValue(CLxy* preset) {
    if (!preset || !g_pProjectData || !g_pColorBrightLogic || !g_pRuntimeData) return false;
    CCustomProgressbar bar(this, false);
    bar.GetProgressWatcher()->pOwner = this;
    StartProgress(bar, tr("保存..."));
    struct SCard {
        int card, sender, port;
    };
    // The list is kept across senders and grows with each one. With 3 cards on the first sender
    // and 2 on the second, the first pass writes 3 cards and the second all 5.
    QList<SCard> cards;
    bool outcome = false;
    const int c = g_pProjectData->GetSenderCount();
    for (int d = 0; d < c; ++d) {
        CSender* sender = g_pProjectData->GetSender(d);
        if (!g_pRuntimeData->IsSenderSelected(kPage, d) || !sender) continue;
        CTileSet tiles;
        SelectedTiles(sender, tiles);
        if (tiles.GetRcvCount() < 1) continue;
        // Each sender gets its share of the bar by index, selected or not: with three senders the
        // second one runs from 33 to 66.
        bar.SetRange(d * 100 / c, (d * 100 + 100) / c);
        for (int t = 0; t < tiles.GetCount(); ++t) {
            VisitTileCards(d, tiles.GetTile(t), false, [&](int port, int card) {
                cards << SCard{card, d, port};
                return true;
            });
        }
        if (cards.isEmpty()) continue;
        // Every pass writes the whole list gathered so far.
        outcome = true;
        for (int j = 1; j <= cards.size(); ++j) {
            const SCard& e = cards[j - 1];
            // This call answers true on success, unlike the commands above whose success is 0. The
            // first failure ends the pass.
            if (!g_pColorBrightLogic->SaveHWBrightRGB(e.sender, e.port, e.card, preset)) {
                outcome = false;
                break;
            }
            // j counts from 1 so that the last card reaches 95: four cards give 27, 50, 72 and 95.
            bar.SetRangeValue(j * 90 / cards.size() + 5);
        }
    }
    g_pColorBrightLogic->LoadRcvFlashBase(-1, -1, -1);
    bar.End();
    if (outcome) {
        if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x4800, false, true, false);
        Inform(this, tr("保存成功。"));
    } else {
        Inform(this, tr("保存失败。"));
    }
    return outcome;
}

// Unlike ZeroInitCofe this overwrites coefficients of any value and skips a sender the project
// lacks. With all set it takes every cabinet, but still only of the selected senders.
bool CSidePanelHuecraftDlg::ResetCoef(bool all) {
    return NeutralCards(all, false, false);
}
