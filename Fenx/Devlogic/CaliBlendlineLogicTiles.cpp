// Soft-edge lines found from the cabinets of the senders selected on a page:
// the cabinets' edges (and module boundaries in module mode) are the
// candidate seam positions.
#include <QSize>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "BlendlineData.h"
#include "CaliBlendlineLogic.h"
#include "DevlogicGlobal.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

namespace {

// One cabinet of the walk, its edges on the canvas (right and bottom one
// past the last pixel).
struct SCabinet {
    // Index of the sender in the project data, not the engine's sender ID; LoadEdgeData narrows it
    // to eight bits when it records a side's owner.
    int sender = 0;
    int port = 0;
    // Points into the numbered copy that WalkCabinets holds for one port, so it is valid only
    // while the visitor runs and must not be kept after it returns.
    CTile* tile = nullptr;
    // The port's own tile set rather than the numbered copy; LoadEdgeData asks it for card
    // rectangles by receiver connection index.
    const CTileSet* portTiles = nullptr;
    // The sender's offset on the page, already added to the four edges below. Rectangles taken
    // from portTiles do not have it yet and must be moved by it.
    int ox = 0, oy = 0;
    // A bound of x 0 to 127 with an offset of 100 gives left 100 and right 228, so Width is 128
    // without a correction, and a neighbour starting at 228 shares the edge value.
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Hands each usable cabinet of the selected senders to the visitor. The visitor returns true to go
// on and false to end the whole walk. Without project or runtime data it is not called, so callers
// must preset their results.
void WalkCabinets(EInterfaceDlg page, const std::function<bool(const SCabinet&)>& visit) {
    if (g_pProjectData == nullptr || g_pRuntimeData == nullptr) return;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (!g_pRuntimeData->IsSenderSelected(page, i)) continue;
        CSender* sender = g_pProjectData->GetSender(i);
        if (sender == nullptr) continue;
        const QSize offset = CRuntimeData::PageOffset(g_pRuntimeData, page, sender);
        for (int p = 0; p < sender->GetPortCount(); ++p) {
            CPort* port = sender->GetPort(p);
            if (port == nullptr) continue;
            const CTileSet* tiles = port->m_portProject.GetTileSet();
            CTileSet numbered;
            // A negative result skips this port alone; the sender's other ports are still walked.
            if (tiles->GetTileSetNumberedNormalization(numbered) < 0) continue;
            for (int t = 0; t < numbered.GetCount(); ++t) {
                CTile* tile = numbered.GetTile(t);
                if (tile == nullptr) continue;
                const QRect b = tile->GetBound();
                SCabinet c;
                c.sender = i;
                c.port = p;
                c.tile = tile;
                c.portTiles = tiles;
                c.ox = offset.width();
                c.oy = offset.height();
                c.left = b.left() + c.ox;
                c.top = b.top() + c.oy;
                // QRect::right() is the last column inside the rectangle, so one is added to get
                // the edge.
                c.right = b.right() + c.ox + 1;
                c.bottom = b.bottom() + c.oy + 1;
                // Leaves all three loops at once, not just the cabinets of this port.
                if (!visit(c)) return;
            }
        }
    }
}

// Boundaries from lo to hi every step, the last one at hi; lo and hi alone
// without a step.
std::vector<int> Boundaries(int lo, int hi, int step) {
    // From 0 to 300 by 128 this gives 0, 128, 256, 300: the last piece may be shorter than the
    // step. With lo equal to hi and a positive step the result is the one value hi.
    std::vector<int> out;
    if (step <= 0) return {lo, hi};
    // The sum is done in 64 bits, so stepping past hi cannot overflow when hi is near the top of
    // int.
    for (int64_t k = 0;; ++k) {
        const int64_t v = lo + k * step;
        // Equality ends the loop too, so a range that divides evenly gets hi once: 0 to 256 by 128
        // gives 0, 128, 256.
        if (v >= hi) {
            out.push_back(hi);
            break;
        }
        out.push_back(int(v));
    }
    return out;
}

// The module is tested first, so a module size of zero gives false and never reaches the
// remainder. 256 is whole for 128, 300 is not.
bool WholeModules(int size, int module) {
    return module > 0 && size % module == 0;
}

// The column and row boundaries of a cabinet: its edges, and in module mode
// for a cabinet of whole modules every module boundary.
void EdgeGrid(const SCabinet& c, bool moduleMode, int mw, int mh, std::vector<int>& xs,
              std::vector<int>& ys) {
    // Both directions have to divide evenly: a cabinet of 256 x 200 with modules of 128 x 128 gets
    // its outer edges alone, in x as well as in y.
    const bool modules = moduleMode && WholeModules(c.Width(), mw) && WholeModules(c.Height(), mh);
    xs = modules ? Boundaries(c.left, c.right, mw) : std::vector<int>{c.left, c.right};
    ys = modules ? Boundaries(c.top, c.bottom, mh) : std::vector<int>{c.top, c.bottom};
}

}  // namespace

// Enters the cards that touch the current line as owners of its pixels' two sides. It fails
// without blend data, while the data is busy, or without a current line; a line that meets no
// cabinet still gives true.
bool CCaliBlendlineLogic::LoadEdgeData(int, int, EInterfaceDlg page) {
    CBlendlineData* d = GetBlendlineData();
    // Once the busy mark is taken, every return below has to release it first, or later calls
    // would be turned away here.
    if (d == nullptr || !d->TryTakeBusy()) return false;
    SBlendlineLine* line = d->CurLineGetLine();
    if (line == nullptr) {
        d->ReleaseBusy();
        return false;
    }
    const bool vertical = d->CurLineIsVertical();
    const int pos = line->position;
    const int lt = d->GetLeftTopPixelCount(), rb = d->GetRightBottomPixelCount();
    const QSize module = d->GetModuleSize(nullptr);
    const int mw = module.width(), mh = module.height();
    const bool moduleMode = d->m_bModuleMode;
    WalkCabinets(page, [&](const SCabinet& c) {
        const int edgeLo = vertical ? c.left : c.top, edgeHi = vertical ? c.right : c.bottom;
        const int ms = vertical ? mw : mh;
        // The whole-module test of EdgeGrid is not applied to these candidates: a cabinet of 300
        // with modules of 128 offers 0, 128, 256 and 300.
        const std::vector<int> candidates =
            moduleMode ? Boundaries(edgeLo, edgeHi, ms) : std::vector<int>{edgeLo, edgeHi};
        // True moves on to the next cabinet. The walk is not ended at a match either, since the
        // cabinets on both sides of a seam contribute to the same line.
        if (std::find(candidates.begin(), candidates.end(), pos) == candidates.end()) return true;
        const bool onCabinetEdge = pos == edgeLo || pos == edgeHi;
        const int cabinetAlong = vertical ? c.Height() : c.Width();
        const int cabinetAlongStart = vertical ? c.top : c.left;
        const bool wholeModules = WholeModules(c.Width(), mw) && WholeModules(c.Height(), mh);
        const int begin = c.tile->GetBeginRcvCnnt();
        // A negative first connection index means no card for the cabinet, and the loop below then
        // runs zero times.
        const int cards = begin < 0 ? 0 : c.tile->GetMultiRcvsCount();
        for (int k = 0; k < cards; ++k) {
            const QRect card = c.portTiles->GetRectByRcvCnntIndex(begin + k).translated(c.ox, c.oy);
            if (card.isNull() || card.isEmpty()) continue;
            const int cardLo = vertical ? card.left() : card.top();
            const int cardHi = (vertical ? card.right() : card.bottom()) + 1;
            // A card that ends exactly at the line is kept, because cardHi is one past its last
            // pixel.
            if (pos < cardLo || pos > cardHi) continue;
            const int cardAlongStart = vertical ? card.top() : card.left();
            const int cardAlong = vertical ? card.height() : card.width();
            // For a line at 128, a card over 0 to 127 ends there and fills the lt side; a card
            // that starts at 128, or spans the line, fills the rb side.
            const bool chooseLeftTop = pos == cardHi;
            for (int r = 0; r < cardAlong; ++r) {
                const int a = cardAlongStart + r;
                // Card pixels outside the line's section are passed over, which keeps the index
                // below between 0 and count - 1.
                if (a < line->start || a >= line->start + line->count) continue;
                SBlendlinePixel& px = line->pixels[size_t(a - line->start)];
                SBlendlineSide rec;
                rec.sender = uint8_t(c.sender);
                rec.port = uint8_t(c.port);
                rec.rcv = uint16_t(begin + k);
                uint8_t bits = 0;
                if (r < rb || r >= cabinetAlong - lt) bits |= kSideBlankSpot;
                const int m = vertical ? mh : mw;
                if (m > 0 && (vertical || wholeModules)) {
                    // Measured from the cabinet's edge, so the remainder is right for a card that
                    // starts partway into a module. With m 128 and lt and rb both 2, the positions
                    // 126 to 129 are marked.
                    const int along = (cardAlongStart - cabinetAlongStart) + r;
                    if (along % m < rb || along % m >= m - lt) bits |= kSideModuleEdge;
                }
                SBlendlineSide& chosen = chooseLeftTop ? px.lt : px.rb;
                // The state is taken before the first give, which makes the chosen side present;
                // the second give needs to know what was there earlier.
                const bool chosenWasPresent = chosen.Present();
                const SBlendlineSide before = chosen;
                auto give = [&](SBlendlineSide& s) {
                    const uint8_t keep = uint8_t(s.flags & ~(kSideBlankSpot | kSideModuleEdge));
                    // A side that already has an owner keeps it and its values; just the two edge
                    // bits are renewed, so loading again does not undo blend values already set.
                    if (s.Present()) {
                        s.flags = uint8_t(keep | bits);
                        return;
                    }
                    s.TakeOwner(rec);
                    s.flags = uint8_t(keep | kSidePresent | bits);
                    // A side filled for the first time takes over the values the chosen side had
                    // before this card, or 1.0 if that had none.
                    s.value[0] = chosenWasPresent ? before.value[0] : 1.0f;
                    s.value[1] = chosenWasPresent ? before.value[1] : 1.0f;
                };
                give(chosen);
                // On a module boundary inside the cabinet one card can lie on both sides of the
                // line, so it is offered to the lt side as well. An lt side that is already
                // present keeps its owner.
                if (!onCabinetEdge && !chooseLeftTop) give(px.lt);
            }
        }
        return true;
    });
    d->ReleaseBusy();
    return true;
}

// Finds the edge segment nearest to the click over all cabinets. A negative click coordinate
// leaves that direction open, so every column or row qualifies. When nothing lies within the
// tolerance, first and second stay as they were.
bool CCaliBlendlineLogic::GetEdgeLineFromSenderTile(int tolerance, QPoint& first, QPoint& second,
                                                    QPoint click, bool findVertical,
                                                    bool findHorizontal, bool, EInterfaceDlg page) {
    CBlendlineData* d = GetBlendlineData();
    if (d == nullptr) return false;
    const int tol = std::max(tolerance, 1);
    const QSize module = d->GetModuleSize(nullptr);
    const int mw = module.width(), mh = module.height();
    int best = 1000;
    bool found = false;
    auto consider = [&](int distance, QPoint a, QPoint b) {
        // An equal distance does not replace the earlier find, so ties go to the cabinet walked
        // first and, within a cabinet, to horizontal before vertical.
        if (distance > tol || (found && distance >= best)) return;
        best = distance;
        found = true;
        first = a;
        second = b;
    };
    WalkCabinets(page, [&](const SCabinet& c) {
        std::vector<int> xs, ys;
        EdgeGrid(c, d->m_bModuleMode, mw, mh, xs, ys);
        if (findHorizontal)
            for (size_t col = 0; col + 1 < xs.size(); ++col) {
                const int x1 = xs[col], x2 = xs[col + 1];
                if (!(click.x() < 0 || (x1 <= click.x() && click.x() <= x2))) continue;
                for (int y : ys) consider(std::abs(click.y() - y), QPoint(x1, y), QPoint(x2, y));
            }
        if (findVertical)
            for (size_t row = 0; row + 1 < ys.size(); ++row) {
                const int y1 = ys[row], y2 = ys[row + 1];
                if (!(click.y() < 0 || (y1 <= click.y() && click.y() <= y2))) continue;
                for (int x : xs) consider(std::abs(click.x() - x), QPoint(x, y1), QPoint(x, y2));
            }
        // The walk goes on after a find, since a later cabinet may have a nearer edge.
        return true;
    });
    return found;
}

// As GetEdgeLineFromSenderTile, but for a line whose position is already fixed: the distance is
// checked once up front, and the first segment on that line that spans the click ends the walk.
bool CCaliBlendlineLogic::GetEdgeLineFromSenderTileCtrl(int tolerance, QPoint& first,
                                                        QPoint& second, QPoint click, bool vertical,
                                                        int linePosition, EInterfaceDlg page) {
    CBlendlineData* d = GetBlendlineData();
    if (d == nullptr) return false;
    const int distance =
        vertical ? std::abs(click.x() - linePosition) : std::abs(click.y() - linePosition);
    if (distance > std::max(tolerance, 1)) return false;
    const QSize module = d->GetModuleSize(nullptr);
    const int mw = module.width(), mh = module.height();
    bool found = false;
    WalkCabinets(page, [&](const SCabinet& c) {
        std::vector<int> xs, ys;
        EdgeGrid(c, d->m_bModuleMode, mw, mh, xs, ys);
        const std::vector<int>& across = vertical ? xs : ys;
        const std::vector<int>& along = vertical ? ys : xs;
        const int clickAlong = vertical ? click.y() : click.x();
        if (std::find(across.begin(), across.end(), linePosition) == across.end()) return true;
        for (size_t s = 0; s + 1 < along.size(); ++s) {
            const int a1 = along[s], a2 = along[s + 1];
            if (!(clickAlong < 0 || (a1 <= clickAlong && clickAlong <= a2))) continue;
            first = vertical ? QPoint(linePosition, a1) : QPoint(a1, linePosition);
            second = vertical ? QPoint(linePosition, a2) : QPoint(a2, linePosition);
            found = true;
            return false;
        }
        return true;
    });
    return found;
}

// Stretches a section to the outer edges of the cabinets holding its two ends. With cabinets over
// 0 to 127 and 128 to 255, start 10 and length 200 become start 0 and length 256.
bool CCaliBlendlineLogic::GetFullEdgeLine(bool vertical, int& position, int& start, int& length,
                                          EInterfaceDlg page) {
    if (position < 0 || start < 0 || length <= 0) return false;
    bool haveStart = false, haveEnd = false;
    int newStart = 0, newEnd = 0;
    const int64_t end = int64_t(start) + length;
    WalkCabinets(page, [&](const SCabinet& c) {
        // Inclusive right and bottom of the cabinet.
        const int R = c.right - 1, B = c.bottom - 1;
        const int lo = vertical ? c.top : c.left, hi = vertical ? B : R;
        const int acrossLo = vertical ? c.left : c.top, acrossHi = vertical ? R : B;
        // One past the last pixel counts as well, so the cabinets on both sides of a seam are
        // found.
        const bool onLine = acrossLo <= position && position <= acrossHi + 1;
        if (!onLine) return true;
        if (!haveStart && lo <= start && start <= hi) {
            newStart = std::min(lo, start);
            haveStart = true;
        }
        if (!haveEnd && lo < end && end <= int64_t(hi) + 1) {
            newEnd = int(std::max<int64_t>(int64_t(hi) + 1, end));
            haveEnd = true;
        }
        // The outputs are written only once both ends are found; otherwise the caller keeps its
        // section unchanged, and the result is true all the same.
        if (haveStart && haveEnd) {
            start = newStart;
            length = newEnd - newStart;
            return false;
        }
        return true;
    });
    return true;
}

bool CCaliBlendlineLogic::SetWholeLineToSel(bool vertical, int position, EInterfaceDlg page,
                                            bool keepOthers) {
    CBlendlineData* d = GetBlendlineData();
    if (d == nullptr) return true;
    // While a line section is on, the call just turns it off and adds no line.
    if (d->GetLineSection()) {
        d->SetLineSection(false);
        return true;
    }
    const QSize module = d->GetModuleSize(nullptr);
    // Matches are collected first and the lines added after the walk, because LoadEdgeData makes a
    // walk of its own for each of them.
    std::vector<std::pair<int, int>> matches;
    WalkCabinets(page, [&](const SCabinet& c) {
        const int lo = vertical ? c.left : c.top, hi = vertical ? c.right : c.bottom;
        const int ms = vertical ? module.width() : module.height();
        // Only the direction across the line has to be whole modules here, unlike in EdgeGrid.
        const bool modules = d->m_bModuleMode && WholeModules(hi - lo, ms);
        const std::vector<int> candidates =
            modules ? Boundaries(lo, hi, ms) : std::vector<int>{lo, hi};
        if (std::find(candidates.begin(), candidates.end(), position) != candidates.end())
            matches.emplace_back(vertical ? c.top : c.left, vertical ? c.Height() : c.Width());
        return true;
    });
    for (const auto& m : matches) {
        // AddLine has to come before LoadEdgeData, which takes no line as argument and works on
        // whichever one is current.
        d->AddLine(vertical, position, m.first, m.second, keepOthers);
        EdgeSelected(m.first, m.second);
        LoadEdgeData(m.first, m.second, page);
    }
    return true;
}
