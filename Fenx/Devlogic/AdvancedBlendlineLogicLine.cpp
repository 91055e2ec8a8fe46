// The current seam line of the editor moved to and from the cards: the
// four pixels across the seam inside one card, or the two on each side
// when the seam runs between cards.
#include <QObject>
#include <algorithm>
#include <atomic>
#include <vector>

#include "AdvancedBlendlineLogic.h"
#include "BlendlineDefine.h"
#include "CaliBlendlineLogic.h"
#include "CaliLogicCommon.h"
#include "CustomMessageBox.h"
#include "ResultCode.h"

namespace {

// The editor's busy byte, taken with a test-and-set; null when it is held.
std::atomic<uint8_t>* TakeBusy() {
    std::atomic<uint8_t>* busy =
        g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetCurLineDataLock() : nullptr;
    if (busy == nullptr || busy->exchange(1) != 0) return nullptr;
    return busy;
}

// The overlap of the range with the line, as indexes into its pixels.
bool Overlap(const SBlendlineLine& line, int start, int count, int& from, int& to) {
    const int64_t a = std::max<int64_t>(start, line.start);
    const int64_t b = std::min<int64_t>(int64_t(start) + count, int64_t(line.start) + line.count);
    const int64_t end = std::min<int64_t>(b, int64_t(line.start) + int64_t(line.pixels.size()));
    if (line.pixels.empty() || a >= end) return false;
    from = int(a - line.start);
    to = int(end - line.start);
    return true;
}

}  // namespace

bool CAdvancedBlendlineLogic::PrepareToSendBlendline(bool ask) {
    if (calilogic::RcvCount(-1, -1) <= 0) return false;
    if (m_bEntered) return true;
    if (ask)
        CCustomMessageBox::information(nullptr, QObject::tr("请先开启修缝。"), CMB_Ok, CMB_Ok,
                                       0x7FFFFFFF);
    return false;
}

bool CAdvancedBlendlineLogic::ReadOrSendRcvBlendlineData(int start, int count,
                                                         EBlendlineOperation op) {
    std::atomic<uint8_t>* busy = TakeBusy();
    if (busy == nullptr) return false;
    SBlendlineLine* line = g_pCaliBlendlineLogic->CurLineGetLine();
    int from = 0, to = 0;
    if (line == nullptr || !PrepareToSendBlendline(op == enBlendlineSend) ||
        !Overlap(*line, start, count, from, to)) {
        busy->store(0);
        return false;
    }
    const SBlendlinePixel& p = line->pixels[size_t(from)];
    const bool oneCard = p.lt.Present() && p.rb.Present() && p.lt.SameOwner(p.rb);
    busy->store(0);
    return oneCard ? ReadOrSendRcvBlendlineDataByModule(start, count, op)
                   : ReadOrSendRcvBlendlineDataByTile(start, count, op);
}

// One band of the line on one card: the runs from..to of pixels whose side
// names that card, depth pixels deep on each side of the seam that the
// band covers (sides: 1 the left/top side, 2 the right/bottom, 3 both).
bool CAdvancedBlendlineLogic::TransferBand(SBlendlineLine& line, bool vertical, int from, int to,
                                           int sides, bool even, EBlendlineOperation op) {
    const SBlendlineSide& owner =
        sides == 2 ? line.pixels[size_t(from)].rb : line.pixels[size_t(from)].lt;
    const int depth = sides == 3 ? 4 : 2;
    const int across = line.position - (sides == 2 ? 0 : 2);
    const int a0 = line.start + from, a1 = line.start + to;
    QRect whole;  // exclusive right and bottom
    if (vertical)
        whole.setCoords(across, a0, across + depth, a1);
    else
        whole.setCoords(a0, across, a1, across + depth);
    QRect nominal;
    if (!GetRcvRelativeRectFromWhole(owner.sender, owner.port, owner.rcv, whole, nominal, false))
        return true;  // a band that leaves its card is skipped
    QRect out = nominal;
    if (even && out.left() % 2 != 0) out.setLeft(out.left() - 1);
    if ((out.right() + 1 - out.left()) % 2 != 0) out.setRight(out.right() + 1);
    const int w = out.width(), h = out.height();
    const int shift = nominal.left() - out.left();
    std::vector<unsigned char> band(size_t(w) * size_t(h), 128);
    // Code k (0 .. depth - 1, across the seam) of pixel i along the run.
    auto code = [&](int i, int k) -> unsigned char& {
        return vertical ? band[size_t(i) * size_t(w) + size_t(shift + k)]
                        : band[size_t(k) * size_t(w) + size_t(shift + i)];
    };
    // The factors across the seam, in pixel order.
    auto factor = [&](SBlendlinePixel& px, int k) -> float& {
        const int at = sides == 2 ? k + 2 : k;
        switch (at) {
            case 0:
                return px.lt.value[1];
            case 1:
                return px.lt.value[0];
            case 2:
                return px.rb.value[0];
            default:
                return px.rb.value[1];
        }
    };
    if (op == enBlendlineRead) {
        if (ReadBlendlineFromRcv(owner.sender, owner.port, owner.rcv, out, band.data()) != RC_OK)
            return false;
        // The user moved to another line meanwhile: the codes are not its.
        if (vertical && g_pCaliBlendlineLogic->CurLineGetLine() != &line) return false;
        for (int i = 0; i < to - from; ++i) {
            SBlendlinePixel& px = line.pixels[size_t(from + i)];
            for (int k = 0; k < depth; ++k) factor(px, k) = GetFloatBlendlineValue(code(i, k));
            if (sides & 1) px.lt.flags |= kSidePresent | kSideReadBack;
            if (sides == 2 || sides == 3) px.rb.flags |= kSidePresent | kSideReadBack;
        }
        return true;
    }
    for (int i = 0; i < to - from; ++i)
        for (int k = 0; k < depth; ++k)
            code(i, k) = GetByteBlendlineValue(factor(line.pixels[size_t(from + i)], k));
    const uint32_t rc =
        op == enBlendlineSend
            ? SendBlendlineToRcv(owner.sender, owner.port, owner.rcv, out, band.data())
            : SaveBlendlineToRcv(owner.sender, owner.port, owner.rcv, out, band.data());
    return rc == RC_OK;
}

bool CAdvancedBlendlineLogic::WalkRuns(int start, int count, EBlendlineOperation op,
                                       const std::vector<int>& sidesInTurn) {
    std::atomic<uint8_t>* busy = TakeBusy();
    if (busy == nullptr) return false;
    SBlendlineLine* line = g_pCaliBlendlineLogic->CurLineGetLine();
    const bool vertical = g_pCaliBlendlineLogic->CurLineIsVertical();
    int from = 0, to = 0;
    if (line == nullptr || !Overlap(*line, start, count, from, to)) {
        busy->store(0);
        return true;
    }
    for (int sides : sidesInTurn) {
        auto side = [&](int i) -> const SBlendlineSide& {
            return sides == 2 ? line->pixels[size_t(i)].rb : line->pixels[size_t(i)].lt;
        };
        // Inside one card: even columns for horizontal seams always, for
        // vertical ones only when reading; across cards only the left side
        // of a vertical seam keeps its columns.
        const bool even =
            sides == 3 ? (!vertical || op == enBlendlineRead) : !(vertical && sides == 1);
        for (int i = from; i < to;) {
            int j = i + 1;
            while (j < to && side(j).SameOwner(side(i)) && side(j).Present() == side(i).Present())
                ++j;
            if (side(i).Present()) {
                if (!TransferBand(*line, vertical, i, j, sides, even, op)) {
                    busy->store(0);
                    return true;
                }
            }
            i = j;
        }
    }
    busy->store(0);
    return true;
}

bool CAdvancedBlendlineLogic::ReadOrSendRcvBlendlineDataByModule(int start, int count,
                                                                 EBlendlineOperation op) {
    return WalkRuns(start, count, op, {3});
}

bool CAdvancedBlendlineLogic::ReadOrSendRcvBlendlineDataByTile(int start, int count,
                                                               EBlendlineOperation op) {
    return WalkRuns(start, count, op, {1, 2});
}

bool CAdvancedBlendlineLogic::CurLineSelectedSendToRcv() {
    if (g_pCaliBlendlineLogic == nullptr) return false;
    int start = 0, count = 0;
    if (!g_pCaliBlendlineLogic->CurLineGetSelArea(start, count)) return false;
    const SBlendlineLine* line = g_pCaliBlendlineLogic->CurLineGetLine();
    if (line == nullptr) return false;
    int position = line->position;
    if (!g_pCaliBlendlineLogic->GetFullEdgeLine(g_pCaliBlendlineLogic->CurLineIsVertical(),
                                                position, start, count, enBlendlineDlg))
        return false;
    return ReadOrSendRcvBlendlineData(start, count, enBlendlineSend);
}
