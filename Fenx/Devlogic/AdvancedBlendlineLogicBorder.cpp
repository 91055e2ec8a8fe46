// Soft-edge borders of whole receiving cards: the outer ring of a card's
// codes raised, lowered, blanked or reset, and the reset of a card's soft
// edge.
#include <vector>

#include "AdvancedBlendlineLogic.h"
#include "DeviceSetUse.h"
#include "BlendlineData.h"
#include "CaliBlendlineLogic.h"
#include "CaliLogicCommon.h"
#include "CustomMessageBox.h"
#include "ICustomProgressbar.h"
#include "IReceiverOP.h"
#include "Port.h"
#include "ResultCode.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

using calilogic::CardInfo;
using calilogic::IsDemo;

namespace {

// Strip numbers run left, top, right, bottom, and strip k matches bit k of GetMultiRcvEdge; the
// two orders have to stay in step.
constexpr int kStrips = 4;

bool Vertical(int strip) {
    return strip == 0 || strip == 2;
}

// Gives 0 for a missing sender or port, so the callers' index test against it fails without a
// check of its own.
int NumberedCabinets(CSender* s, int port) {
    CPort* p = s ? s->GetPort(port) : nullptr;
    if (p == nullptr) return 0;
    CTileSet numbered;
    p->m_portProject.GetTileSet()->GetTileSetNumberedNormalization(numbered);
    return numbered.GetCount();
}

}  // namespace

// Side strips are two columns wide although only the outer one changes, because card transfers
// need an even left and width. An odd card width is padded: for w = 63 the right strip is columns
// 62-63, where 62 is the last real column.
QRect CAdvancedBlendlineLogic::BorderStrip(int strip, int w, int h) {
    const int W = w + (w % 2);
    QRect r;
    switch (strip) {
        case 0:
            r.setCoords(0, 0, 1, h - 1);
            break;
        case 1:
            r.setCoords(0, 0, W - 1, 0);
            break;
        case 2:
            r.setCoords(W - 2, 0, W - 1, h - 1);
            break;
        default:
            r.setCoords(0, h - 1, W - 1, h - 1);
            break;
    }
    return r;
}

void CAdvancedBlendlineLogic::ChangeStrip(int strip, unsigned char* codes, int w, int h, bool reset,
                                          bool blank, float percent) {
    // The outer line of the strip: a column of two-code rows, or a row.
    const bool vertical = Vertical(strip);
    const int W = w + (w % 2);
    // Position of the card's last real column within the right strip: 1 for w = 64 (column 63 of
    // 62-63), 0 for w = 63 (column 62 of 62-63).
    const int outer = strip == 2 ? (w - 1) - (W - 2) : 0;
    // Rows run over the real width, so the padding code of an odd card is left as it was.
    const int length = vertical ? h : w;
    const int step = vertical ? 2 : 1;
    unsigned char* line = codes + outer;
    auto at = [&](int i) -> unsigned char& { return line[size_t(i) * size_t(step)]; };
    if (blank || reset) {
        // blank wins when both flags are set.
        for (int i = 0; i < length; ++i) at(i) = blank ? 0 : 128;
        return;
    }
    if (length <= 0) return;
    if (length == 1) {
        at(0) = SoftValueModify(percent, at(0));
        return;
    }
    // The inner codes are scaled first, so that with three or more codes the ends are compared
    // with their neighbour's new value.
    for (int i = 1; i < length - 1; ++i) at(i) = SoftValueModify(percent, at(i));
    // An end takes its scaled code only when it does not overtake its
    // neighbour; both ends are judged before either changes.
    auto keeps = [&](unsigned char s, unsigned char neighbour) {
        // Corners belong to two strips, and this keeps them from being scaled twice. Raising a
        // neutral card by 10 percent, the left strip lifts the corner to 154; in the top strip its
        // neighbour becomes 154 while the corner would become 182, so it stays at 154.
        return percent > 0.01f ? neighbour >= s : s >= neighbour;
    };
    const unsigned char first = SoftValueModify(percent, at(0));
    const unsigned char last = SoftValueModify(percent, at(length - 1));
    const bool takeFirst = keeps(first, at(1));
    const bool takeLast = keeps(last, at(length - 2));
    if (takeFirst) at(0) = first;
    if (takeLast) at(length - 1) = last;
}

// Goes to the card whatever the display variant is; the editor's values are not touched here. The
// strips run one after another, and a failed read ends the run with the earlier strips already
// changed.
bool CAdvancedBlendlineLogic::ModifyRcvBlendlineBorder(bool reset, bool blank, float percent,
                                                       int sender, int port, int rcv, bool, int,
                                                       int) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (s == nullptr || port < 0 || port >= s->GetPortCount()) return false;
    if (rcv < 0 || rcv >= NumberedCabinets(s, port)) return false;
    const SRcvCardInfo* card = CardInfo(sender, port, rcv);
    if (card == nullptr || card->areaWidth <= 0 || card->areaHeight <= 0) return false;
    for (int k = 0; k < kStrips; ++k)
        if (!ChangeCardStrip(sender, *card, card->rcvIndex, k, reset, blank, percent)) return false;
    return true;
}

// Read, change and send of one strip. The read is needed because the codes are scaled from what
// the card holds and because a side strip carries an inner column that must go back unchanged.
bool CAdvancedBlendlineLogic::ChangeCardStrip(int sender, const SRcvCardInfo& card, int rcv,
                                              int strip, bool reset, bool blank, float percent) {
    const int w = card.areaWidth, h = card.areaHeight;
    const QRect r = BorderStrip(strip, w, h);
    std::vector<unsigned char> codes(size_t(r.width()) * size_t(r.height()), 128);
    if (ReadBlendlineFromRcv(sender, card.portIndex, rcv, r, codes.data()) != RC_OK) return false;
    // A short pause after each request, before the next one goes to the card.
    m_sleep(5);
    ChangeStrip(strip, codes.data(), w, h, reset, blank, percent);
    SendBlendlineToRcv(sender, card.portIndex, card.rcvIndex, r, codes.data());
    m_sleep(5);
    return true;
}

int CAdvancedBlendlineLogic::GetMultiRcvEdge(const CTile* tile, int position) {
    if (tile == nullptr) return 0;
    const QSize grid = tile->GetMultiRcvsSize();
    const int W = grid.width(), H = grid.height(), n = W * H;
    // The limit guards the lookup in the order table below, and the later divisions by H rely on H
    // being positive.
    if (W <= 0 || H <= 0 || n > TILE_MAX_RCVS || position < 0 || position >= n) return 0;
    // Cells are numbered down each column.
    const unsigned char* order = tile->GetMultiRcvsLine();
    // An unordered cabinet is walked from the far end: with six cards, position 0 reads entry 5.
    const int cell = order[tile->IsMultiRcvsOrdered() ? position : n - 1 - position];
    // With 3 columns and 2 rows, cell 0 gives 1 + 2 = 3, cell 2 gives 2 for the top edge only, and
    // cell 5 gives 4 + 8 = 12. A single card lies on all four edges and gives 15.
    return (cell < H ? 1 : 0) | (cell % H == 0 ? 2 : 0) |
           (cell >= H * (W - 1) && cell < n ? 4 : 0) | (cell % H == H - 1 ? 8 : 0);
}

bool CAdvancedBlendlineLogic::ModifyRcvBlendlineBordMulti(bool reset, bool blank, float percent,
                                                          int sender, int port, int tileIndex, bool,
                                                          int, int) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    CPort* p = s && port >= 0 && port < s->GetPortCount() ? s->GetPort(port) : nullptr;
    if (p == nullptr || tileIndex < 0 || tileIndex >= NumberedCabinets(s, port)) return false;
    const CTile* tile = p->m_portProject.GetTileSet()->GetTile(tileIndex);
    if (tile == nullptr) return false;
    const QSize grid = tile->GetMultiRcvsSize();
    const int M = grid.width(), N = grid.height(), n = M * N;
    if (M <= 0 || N <= 0 || n > TILE_MAX_RCVS) return false;
    const int b = tile->GetBeginRcvCnnt();
    // All cards are looked up before the first one is changed, so a missing or empty card leaves
    // the whole cabinet as it was.
    std::vector<const SRcvCardInfo*> cards;
    for (int i = 0; i < n; ++i) {
        const SRcvCardInfo* c = CardInfo(sender, port, b + i);
        if (c == nullptr || c->areaWidth <= 0 || c->areaHeight <= 0) return false;
        cards.push_back(c);
    }
    std::vector<int> edges(size_t(n), 0);
    for (int i = 0; i < n; ++i) edges[size_t(i)] = GetMultiRcvEdge(tile, i);
    // One outer edge of the cabinet is finished across its cards before the next begins. Inner
    // edges, where two cards meet, have no bit set and are skipped.
    for (int k = 0; k < kStrips; ++k)
        for (int i = 0; i < n; ++i)
            if ((edges[size_t(i)] >> k) & 1)
                if (!ChangeCardStrip(sender, *cards[size_t(i)], b + i, k, reset, blank, percent))
                    return false;
    return false;
}

// Writes the ring back to 128. Top and bottom are single rows that become neutral throughout, so
// the prefilled buffer goes out without a read. The same holds for the right strip of an odd
// width, whose second column is only padding.
uint32_t CAdvancedBlendlineLogic::ResetRcvBlendlineBorder(int sender, const SRcvCardInfo* card) {
    if (card == nullptr) return RC_NULL_OUTPUT;
    const int w = card->areaWidth, h = card->areaHeight;
    if (w <= 0 || h <= 0) return RC_GENERAL_FAILURE;
    for (int k = 0; k < kStrips; ++k) {
        const QRect r = BorderStrip(k, w, h);
        std::vector<unsigned char> codes(size_t(r.width()) * size_t(r.height()), 128);
        // The inner column of the side strips keeps the card's codes.
        if ((k == 0 || (k == 2 && w % 2 == 0)) &&
            ReadBlendlineFromRcv(sender, card->portIndex, card->rcvIndex, r, codes.data()) == RC_OK)
            ChangeStrip(k, codes.data(), w, h, true, false, 0.0f);
        if (SendBlendlineToRcv(sender, card->portIndex, card->rcvIndex, r, codes.data()) != RC_OK)
            return RC_GENERAL_FAILURE;
    }
    return RC_OK;
}

// Issues the load command without waiting for the cards; SaveAllResetToRcv is the variant that
// waits.
uint32_t CAdvancedBlendlineLogic::SaveAllReset() {
    if (IsDemo()) return RC_OK;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    return uint32_t(m_pRcvOP->LoadSeamData(0xFFFFFFFFu, -1, -1));
}

uint32_t CAdvancedBlendlineLogic::SaveAllRecordToRcv(ICustomProgressbar* bar) {
    // The cards take 8 s to store the data: the whole bar is this one step.
    int done = 0;
    return SaveAllResetToRcv(done, 8000, bar);
}

// Blocks the calling thread for the full 8 s, even when the command failed; its result is returned
// only afterwards. done grows by 8000 per call, so total must cover every step sharing the count.
// In demo mode the call returns at once and adds nothing to done.
uint32_t CAdvancedBlendlineLogic::SaveAllResetToRcv(int& done, int total, ICustomProgressbar* bar) {
    if (IsDemo()) return RC_OK;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    const uint32_t rc = uint32_t(m_pRcvOP->LoadSeamData(0xFFFFFFFFu, -1, -1));
    SProgressWatcherEx2* w = bar ? bar->GetProgressWatcher() : nullptr;
    for (int k = 1; k <= 400; ++k) {
        // 400 rounds of 20 ms; a count shared with other steps: the bar
        // shows done of total.
        m_sleep(20);
        done += 20;
        // With a range of 0 to 100 and a total of 16000, the end of this wait shows 8000 * 100 /
        // 16000 = 50.
        if (bar != nullptr && w != nullptr && total > 0)
            bar->SetValue(done * (w->rangeEnd - w->rangeBegin) / total);
    }
    return rc;
}

uint32_t CAdvancedBlendlineLogic::ResetBlendline(int sender, int port, int rcv, bool ask) {
    // Any answer but Yes returns RC_OK with nothing changed, so the caller cannot tell a refusal
    // from a finished reset.
    if (ask && CCustomMessageBox::question(nullptr, QObject::tr("重置后数据将不可恢复，是否继续？"),
                                           CMB_Yes | CMB_No, CMB_Cancel) != CMB_Yes)
        return RC_OK;
    // The normal display shows the values on screen only: what the cards
    // hold stays.
    if (!NormalDisplay()) {
        const CDeviceSetUse setUse(DevlogicDeviceManager());
        if (!UpdateInterface()) return RC_BAD_ARGUMENT;
        if (IsDemo()) {
            if (g_pDemoReceiverData) g_pDemoReceiverData->SetBlendlineColorBright();
        } else {
            const uint64_t rc = m_pRcvOP->ReSetSeamData(calilogic::SenderId(sender), port, rcv);
            // Leaving here keeps the editor's values, so they are not reset while the card has
            // refused.
            if (rc != RC_OK) return uint32_t(rc);
        }
    }
    if (g_pCaliBlendlineLogic != nullptr)
        g_pCaliBlendlineLogic->GetBlendlineData()->ResetData(sender, port, rcv, false);
    return RC_OK;
}

// Like ResetBlendline, but for the outer ring only, without a question, and with the last argument
// of ResetData set to true.
uint32_t CAdvancedBlendlineLogic::ResetBlendlineBorder(int sender, int port, int rcv) {
    CBlendlineData* editor =
        g_pCaliBlendlineLogic != nullptr ? g_pCaliBlendlineLogic->GetBlendlineData() : nullptr;
    if (!NormalDisplay()) {
        CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
        if (s == nullptr || port < 0 || port >= s->GetPortCount()) return RC_NULL_OUTPUT;
        if (rcv < 0 || rcv >= NumberedCabinets(s, port)) return RC_NULL_OUTPUT;
        // A position without card information is no error: nothing is sent, and the editor's
        // values are still reset.
        if (const SRcvCardInfo* card = CardInfo(sender, port, rcv)) {
            const uint32_t rc = ResetRcvBlendlineBorder(sender, card);
            if (rc != RC_OK) return rc;
        }
    }
    if (editor != nullptr) editor->ResetData(sender, port, rcv, true);
    return RC_OK;
}
