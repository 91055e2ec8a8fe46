// The simple adjustment dialog's cards: loading the set, the send task,
// storing, the change test and the restore.
#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cmath>

#include "CustomProgressbar.h"
#include "GamutCoef.h"
#include "HuecraftGlobal.h"
#include "IColorBrightLogic.h"
#include "IReceiverLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SimpleAdjustmentDlg.h"
#include "Tile.h"
#include "TileSet.h"

using namespace huecraft;

namespace {
// With all set, the result is every tile of the sender; otherwise it is only the tiles selected
// for the colour and brightness page.
void TilesOf(CSender* sender, bool all, CTileSet& out) {
    CTileSet tiles;
    sender->GetTileSet(tiles);
    if (all) {
        out = tiles;
        return;
    }
    tiles.GetSelTileSet(out, enColorBrightDlg);
}

// r counts receiving cards inside the tile from 0; it is not the card number on the port. A tile
// with several cards keeps a selection per card, any other tile has just the one of the tile.
bool CardSelected(const CTile* tile, int r) {
    return tile->IsMultiRcvTile() ? tile->IsRcvSelected(r) : tile->IsSelected(enColorBrightDlg);
}
}  // namespace

// The shared path to the cards for loading, sending, storing and comparing. It goes sender by
// sender, tile by tile, and gives the visitor the card number on the port: a tile that begins at
// card 4 and holds 3 cards yields 4, 5 and 6. Cards without gamut support are passed over even
// with all set.
void CSimpleAdjustmentDlg::WalkCards(bool all, const std::function<bool(int, int, int)>& visit) {
    if (!g_pProjectData || !g_pRuntimeData || !g_pReceiverLogic) return;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender || !g_pRuntimeData->IsSenderSelected(enColorBrightDlg, s)) continue;
        CTileSet tiles;
        TilesOf(sender, all, tiles);
        if (tiles.GetRcvCount() <= 0) continue;
        for (int t = 0; t < tiles.GetCount(); ++t) {
            const CTile* tile = tiles.GetTile(t);
            if (!tile) continue;
            const int port = tile->GetPortIndex();
            const int first = tile->GetBeginRcvCnnt();
            for (int r = 0; r < tile->GetMultiRcvsCount(); ++r) {
                if (!g_pReceiverLogic->IsRcvSupportGamut(s, port, first + r)) continue;
                if (!all && !CardSelected(tile, r)) continue;
                // A false answer ends the whole walk, not just the current tile or sender.
                if (!visit(s, port, first + r)) return;
            }
        }
    }
}

// Loads the set from the first card of the walk only: the visitor ends by answering false, so one
// card stands for the whole selection.
void CSimpleAdjustmentDlg::GetCoefValue() {
    if (!g_pColorBrightLogic) return;
    WalkCards(false, [this](int s, int p, int r) {
        float coef[10];
        // Starts from the last saved set, so a value that GetCoeff does not write keeps its
        // earlier content instead of being uninitialised.
        std::copy(m_fSavedCoef, m_fSavedCoef + 10, coef);
        g_pColorBrightLogic->GetCoeff(s, p, r, coef);
        CSimpleAdjustmentCoef::CheckCoefValue(coef);
        std::copy(coef, coef + 10, m_fSavedCoef);
        std::copy(coef, coef + 10, m_rules.m_fCoef);
        {
            // Sent again once loaded: a pass that copied the set before (the
            // read back leaves the last card's set) must not be the last.
            QMutexLocker lock(&m_mutexSave);
            std::copy(coef, coef + 10, m_fCurCoef);
            m_bDataChanged = true;
        }
        if (m_bShowCIE) {
            g_pColorBrightLogic->GetBrightRGB(s, p, r, &m_lxyOri);
            if (m_lxyOri.IsValid() == 0) {
                S9FloatCoef k;
                // Only the first nine of the ten values go into the matrix; coef[9] takes no part
                // in the calculation.
                for (int i = 0; i < 9; ++i) k[i] = coef[i];
                G_CalcDstInfo(&m_lxyOri, &k, &m_lxyDest);
            }
        }
        return false;
    });
}

bool CSimpleAdjustmentDlg::SaveData(bool store, bool all) {
    if (!g_pColorBrightLogic) return false;
    // One copy for the whole pass: every card gets the same set.
    float set[10];
    CurrentSet(set);
    bool ok = true;
    int cards = 0;
    WalkCards(all, [&](int s, int p, int r) {
        ++cards;
        // The call comes before its result is joined to ok, so a card that fails does not keep the
        // later cards from getting the set.
        const bool done = store ? g_pColorBrightLogic->SaveGamutCoefData(s, p, r, set)
                                : g_pColorBrightLogic->SendGamutCoef(s, p, r, set);
        ok = ok && done;
        return true;
    });
    if (store) {
        // The stored state of the cards has just changed, so the base data read from flash is
        // loaded again; a plain send leaves flash alone and skips this.
        g_pColorBrightLogic->LoadRcvFlashBase(-1, -1, -1);
        std::copy(set, set + 10, m_fSavedCoef);
    }
    // A walk that reached no card counts as a failure, although no call failed.
    return ok && cards > 0;
}

// Body of the send task. It looks for a change about every 5 ms, so several edits between two
// passes go out as one send of the newest set. The stop flag is tested before the change flag, so
// a change still pending at the stop is not sent.
unsigned int CSimpleAdjustmentDlg::RealSaveTargetThread(void* dialog) {
    auto* self = static_cast<CSimpleAdjustmentDlg*>(dialog);
    for (;;) {
        QThread::msleep(5);
        bool send = false;
        {
            QMutexLocker lock(&self->m_mutexSave);
            if (!self->m_bRunSave) return 0;
            send = self->m_bDataChanged;
            // Cleared before the set is copied in SaveData. An edit that arrives in between sets
            // the flag again and costs one more pass; clearing after the send would lose that
            // edit.
            self->m_bDataChanged = false;
        }
        // Runs after the lock is released, so the user interface can publish edits while the cards
        // are being written.
        if (send) self->SaveData(false, false);
    }
}

void CSimpleAdjustmentDlg::StopSending() {
    if (m_bStopped) return;
    // Set before the work, so a second call returns at once and does not restore the cards again.
    m_bStopped = true;
    {
        QMutexLocker lock(&m_mutexSave);
        m_bRunSave = false;
    }
    // The lock must be released by now: the task needs the same mutex to see the stop flag, and
    // waiting with it held would never end.
    m_futureSave.waitForFinished();
    // Compared and restored only after the task has ended; otherwise a late send could overwrite
    // the restored cards.
    if (IsChanceRGB()) CancelData(false);
}

// Collects the ten values of each selected card in walk order. The answer is false only when a
// selected sender has no object; an empty list with true means that there was nothing to compare.
bool CSimpleAdjustmentDlg::GetAllSelTileOriCofe(std::vector<std::vector<float>>& out) {
    out.clear();
    if (!g_pProjectData || !g_pRuntimeData || !g_pColorBrightLogic) return true;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        if (g_pRuntimeData->IsSenderSelected(enColorBrightDlg, s) && !g_pProjectData->GetSender(s))
            return false;
    }
    WalkCards(false, [&](int s, int p, int r) {
        std::vector<float> v(10, 0.0f);
        g_pColorBrightLogic->GetCoeff(s, p, r, v.data());
        out.push_back(v);
        return true;
    });
    return true;
}

bool CSimpleAdjustmentDlg::IsChanceRGB() {
    std::vector<std::vector<float>> stored;
    // When the stored sets can't be collected, the answer is that something changed, which leads
    // the caller to restore.
    if (!GetAllSelTileOriCofe(stored)) return true;
    float set[10];
    CurrentSet(set);
    for (const std::vector<float>& card : stored) {
        for (int i = 0; i < 10; ++i) {
            // One value of one card is enough. Against a stored 0.5, a set value of 0.500002
            // counts as changed and 0.5000005 does not.
            if (std::fabs(card[size_t(i)] - set[i]) > 0.000001f) return true;
        }
    }
    return false;
}

void CSimpleAdjustmentDlg::CancelData(bool readBack) {
    if (!g_pProjectData || !g_pRuntimeData || !g_pReceiverLogic || !g_pColorBrightLogic) return;
    // First pass: counts the cards in the selected tiles, so that the progress bar has its full
    // scale before the first write.
    int total = 0;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender || !g_pRuntimeData->IsSenderSelected(enColorBrightDlg, s)) continue;
        CTileSet tiles;
        TilesOf(sender, false, tiles);
        total += tiles.GetRcvCount();
    }
    CCustomProgressbar bar(this, false);
    bar.setLabelText(readBack ? tr("回读...") : tr("恢复数据..."));
    bool ok = true;
    int count = 0;
    auto step = [&] {
        ++count;
        // Maps the progress to the range up to 98: with 10 cards the first step gives 10 / 10 * 9
        // rounded down from 9.5, plus 3, so 12, and the tenth gives 98. The test on total avoids a
        // division by zero.
        if (total > 0) bar.SetValue(count * 95 / total + 3);
    };
    for (int s = 0; s < g_pProjectData->GetSenderCount() && ok; ++s) {
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender || !g_pRuntimeData->IsSenderSelected(enColorBrightDlg, s)) continue;
        CTileSet tiles;
        TilesOf(sender, false, tiles);
        for (int t = 0; t < tiles.GetCount() && ok; ++t) {
            const CTile* tile = tiles.GetTile(t);
            if (!tile) continue;
            const int port = tile->GetPortIndex();
            const int first = tile->GetBeginRcvCnnt();
            for (int r = 0; r < tile->GetMultiRcvsCount(); ++r) {
                const int card = first + r;
                if (!g_pReceiverLogic->IsRcvSupportGamut(s, port, card)) {
                    step();
                    continue;
                }
                if (!CardSelected(tile, r)) continue;
                float stored[10];
                if (!g_pColorBrightLogic->GetCoeff(s, port, card, stored)) continue;
                {
                    QMutexLocker lock(&m_mutexSave);
                    // Overwritten for each card, so after the loop the edited set is that of the
                    // last card read.
                    std::copy(stored, stored + 10, m_fCurCoef);
                }
                std::copy(stored, stored + 10, m_rules.m_fCoef);
                // The write comes first in the expression, so it takes place whatever ok holds.
                // After a failure the remaining cards of this tile are still written; the loops
                // over tiles and senders then stop.
                ok = g_pColorBrightLogic->SaveGamutCoefData(s, port, card, stored) && ok;
                step();
            }
        }
    }
    if (ok) {
        Pause(500);
        g_pColorBrightLogic->LoadRcvFlashBase(-1, -1, -1);
    }
    if (readBack) {
        QMutexLocker lock(&m_mutexSave);
        // Makes a running send task send the set left in m_fCurCoef once more. Without readBack,
        // as when StopSending calls, the task has already ended and needs no flag.
        m_bDataChanged = true;
    }
    bar.End();
    if (!ok && readBack) Inform(this, tr("回读失败。"));
}
