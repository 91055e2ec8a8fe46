// Seam keys: the hot-key translation and moving the seam selection to the
// neighbouring seam with the arrow keys.
#include <QThread>
#include <climits>
#include <cstdlib>
#include <vector>

#include "BlendlineDefine.h"
#include "BlendlineGlobal.h"
#include "ConfigData.h"
#include "ConfigDefine.h"
#include "DesignBackground.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataBlendline.h"
#include "ModuleOperationBlendline.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

using namespace blendline;

namespace {
// With the 200 microsecond sleep between tries, 200 polls come to at least 40 ms of waiting before
// the lock is given up.
constexpr int kLockPolls = 200;

bool IsUp(int key) {
    return key == Qt::Key_Up;
}
bool IsDown(int key) {
    return key == Qt::Key_Down;
}
bool IsLeft(int key) {
    return key == Qt::Key_Left;
}
bool IsRight(int key) {
    return key == Qt::Key_Right;
}
bool IsArrow(int key) {
    return IsUp(key) || IsDown(key) || IsLeft(key) || IsRight(key);
}
// Side A lies left of a vertical and above a horizontal line.
bool TowardsSideA(int key) {
    // Right and Down count as side B, and so does any other key, so callers must have checked that
    // the key is an arrow where that matters.
    return IsLeft(key) || IsUp(key);
}

// The line-data byte of the logic layer, taken for one read.
class CLineLock {
public:
    // exchange(1) returns the old value, so a 0 means the byte was free and now belongs to this
    // object. After the last poll, or without a logic layer, the object exists without the lock,
    // so callers must test Held(). The byte does not know its owner: a second CLineLock on the
    // same thread would poll in vain while the first one lives.
    CLineLock() {
        m_pLock = g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetCurLineDataLock() : nullptr;
        if (!m_pLock) return;
        for (int i = 0; i < kLockPolls; ++i) {
            if (m_pLock->exchange(1) == 0) {
                m_bHeld = true;
                return;
            }
            QThread::usleep(200);
        }
    }
    ~CLineLock() {
        // Only the holder may write 0 here. Storing it after a failed wait would free the byte
        // while another reader or writer still works on the line.
        if (m_bHeld) m_pLock->store(0);
    }
    bool Held() const { return m_bHeld; }

private:
    std::atomic<uint8_t>* m_pLock = nullptr;
    bool m_bHeld = false;
};

// A copy of the current line taken under the line-data lock.
bool CopyCurrentLine(SBlendlineLine& out, bool& vertical) {
    // On failure neither output is assigned. The lock ends with this function, so callers can walk
    // the copied line for as long as they like without blocking other users of the data.
    if (!g_pCaliBlendlineLogic) return false;
    CLineLock lock;
    if (!lock.Held()) return false;
    const SBlendlineLine* line = g_pCaliBlendlineLogic->CurLineGetLine();
    if (!line) return false;
    out = *line;
    vertical = g_pCaliBlendlineLogic->CurLineIsVertical();
    return true;
}

// The line's pixels i to j (exclusive) as a segment in screen coordinates.
SSeamSegment LineSegment(const SBlendlineLine& line, bool vertical, int i, int j) {
    // The index runs from line.start along the line, while position is the fixed coordinate. A
    // vertical line at position 256 with start 100 gives (256,110) to (256,130) for pixels 10 to
    // 30, so the end point lies one past the last pixel.
    if (vertical)
        return {QPoint(line.position, line.start + i), QPoint(line.position, line.start + j)};
    return {QPoint(line.start + i, line.position), QPoint(line.start + j, line.position)};
}

bool ModuleMode() {
    return g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->IsModuleMode();
}

QSize ModuleSize() {
    return g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetModuleSize(nullptr) : QSize();
}

// Connected cabinets of a processor, in whole-screen pixels.
QList<QRect> ConnectedCabinets(CSender* s) {
    // The caller must pass a processor that is not null. The tiles are normalized first and then
    // moved by the processor's page offset, which makes cabinets of different processors
    // comparable with each other and with line positions.
    QList<QRect> out;
    CTileSet all;
    s->GetTileSet(all);
    CTileSet numbered;
    all.GetTileSetNumberedNormalization(numbered);
    const QSize offset = CRuntimeData::PageOffset(g_pRuntimeData, enBlendlineDlg, s);
    for (int i = 0; i < numbered.GetCount(); ++i) {
        const CTile* t = numbered.GetTile(i);
        if (t) out << t->GetBound().translated(offset.width(), offset.height());
    }
    return out;
}

// Segment (along-line start, length) of a segment.
void AlongLine(const SSeamSegment& seg, bool vertical, int& position, int& start, int& length) {
    // This undoes LineSegment. The segment must run from the smaller to the larger coordinate,
    // otherwise the length comes out negative.
    position = vertical ? seg.from.x() : seg.from.y();
    start = vertical ? seg.from.y() : seg.from.x();
    length = vertical ? seg.to.y() - seg.from.y() : seg.to.x() - seg.from.x();
}

// QRect's right() and bottom() name the last pixel inside, so 1 is added to get the boundary
// shared with the neighbour. A cabinet at x 0 with width 128 has right() 127 and right seam 128,
// which equals the left seam of a cabinet starting at 128. The exact comparisons in
// FindAdjacentSegment depend on this.
int Seam(const QRect& r, int which) {
    // 0 left, 1 top, 2 right seam, 3 bottom seam
    switch (which) {
        case 0:
            return r.left();
        case 1:
            return r.top();
        case 2:
            return r.right() + 1;
        default:
            return r.bottom() + 1;
    }
}
}  // namespace

// The pressed combination is looked up among the configured seam hot keys and replaced in place by
// the fixed key of the operation found. The arguments are assigned only after all checks have
// passed, so a false result leaves the caller with the keys as pressed.
bool CModuleOperationBlendline::TranslateSeamHotKey(bool& ctrl, bool& shift, bool& alt, int& key) {
    if (!g_pConfigData) return false;
    const int code = CConfigData::HokeyValueQt2VS(key);
    const int value = CConfigData::MakeHotkeyVal(ctrl, alt, shift, code);
    HotKeys found;
    if (!g_pConfigData->GetHotkey(value, &found, STM_SEAM)) return false;
    // The operation number itself is the index, so the entries must stay in the order of the
    // HotKeyOp values, and the seam operations must number from 0 without running past the table.
    static const int kFixed[] = {Qt::Key_Plus,   Qt::Key_Minus,   Qt::Key_Plus, Qt::Key_Minus,
                                 Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Left, Qt::Key_Right,
                                 Qt::Key_PageUp, Qt::Key_PageDown};
    const int op = found.operation;
    if (op < HotKeyOp_Seam_Start || op > HotKeyOp_Seam_End) return false;
    const bool arrow = op >= HotKeyOp_SeamSwitch_Up && op <= HotKeyOp_SeamSwitch_Right;
    // In line section mode the seam switch operations are refused, so the arrow keys are not
    // translated into a seam move there.
    if (arrow && g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->IsLineSection()) return false;
    key = kFixed[op];
    // Plus and Minus each stand in the table twice. Ctrl is what tells the two 0d4 operations from
    // the other pair, so it is set from the operation and not kept from the key press.
    ctrl = op == HotKeyOp_Seam_Add_0d4 || op == HotKeyOp_Seam_Sub_0d4;
    shift = false;
    alt = false;
    return true;
}

// Gathers the rectangles a seam can run along, for the processors selected in the blendline view.
// False means that a selected processor was missing or had no cabinets. The list still holds what
// was found, which FindAdjacentSegment uses, while FindNearestSegment gives up on an incomplete
// list.
bool CModuleOperationBlendline::CollectPieces(QList<SSeamPiece>& out) {
    out.clear();
    if (!g_pProjectData || !g_pRuntimeData) return false;
    bool complete = true;
    const bool modules = ModuleMode();
    const QSize module = ModuleSize();
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (!g_pRuntimeData->IsSenderSelected(enBlendlineDlg, i)) continue;
        CSender* s = g_pProjectData->GetSender(i);
        if (!s) {
            complete = false;
            continue;
        }
        const QList<QRect> cabinets = ConnectedCabinets(s);
        if (cabinets.isEmpty()) complete = false;
        for (const QRect& c : cabinets) {
            // A cabinet is cut into modules only when they fill it exactly. With modules of 128 x
            // 64, a cabinet of 256 x 128 gives four pieces, while one of 250 x 128 stays whole.
            // The tests for a positive size come first because they guard the remainders against a
            // zero divisor.
            const bool split = modules && module.width() > 0 && module.height() > 0 &&
                               c.width() % module.width() == 0 && c.height() % module.height() == 0;
            if (!split) {
                out << SSeamPiece{c, i};
                continue;
            }
            for (int y = c.top(); y <= c.bottom(); y += module.height())
                for (int x = c.left(); x <= c.right(); x += module.width())
                    out << SSeamPiece{QRect(QPoint(x, y), module), i};
        }
    }
    return complete;
}

// Succeeds only when the selected pixels form one unbroken run, and leaves from and to untouched
// otherwise. With pixels 3, 4 and 5 selected, the result spans start + 3 to start + 6.
bool CModuleOperationBlendline::GetSelectedSegment(QPoint& from, QPoint& to) {
    SBlendlineLine line;
    bool vertical = false;
    if (!CopyCurrentLine(line, vertical)) return false;
    int first = -1, end = -1;
    const int n = int(line.pixels.size());
    for (int i = 0; i < n; ++i) {
        if (!(line.pixels[i].sel & 1)) continue;
        if (first < 0) {
            // end is one past the last selected pixel seen, so it equals i as long as the run
            // continues. After pixel 5 it is 6, and a selected pixel 8 then proves a gap.
            first = i;
        } else if (end != i) {
            return false;  // a second run
        }
        end = i + 1;
    }
    if (first < 0) return false;
    const SSeamSegment seg = LineSegment(line, vertical, first, end);
    from = seg.from;
    to = seg.to;
    return true;
}

// Cuts the selection into cabinet or module long segments by reading the pixel flags of one side
// of the line. A key across the line uses the side it points to. A key along the line tries side A
// and then side B, and accepts the first that yields exactly one segment.
bool CModuleOperationBlendline::SplitSelectedSegments(int key, QList<SSeamSegment>& out) {
    out.clear();
    SBlendlineLine line;
    bool vertical = false;
    if (!CopyCurrentLine(line, vertical)) return false;
    const bool modules = ModuleMode();
    int selected = 0;
    for (const SBlendlinePixel& p : line.pixels)
        if (p.sel & 1) ++selected;

    const bool along = vertical ? (IsUp(key) || IsDown(key)) : (IsLeft(key) || IsRight(key));
    bool lonely = false;
    // Pixels that are not selected, or have no neighbour on this side, close the open segment.
    // lonely is shared with the code after the walk and records that a selected pixel had no
    // neighbour here.
    auto walk = [&](bool sideA) {
        QList<SSeamSegment> segs;
        const int zone = sideA ? g_pCaliBlendlineLogic->GetLeftTopPixelCount()
                               : g_pCaliBlendlineLogic->GetRightBottomPixelCount();
        const int n = int(line.pixels.size());
        int open = -1;
        int counted = 0;
        auto close = [&](int end) {
            if (open >= 0 && end > open) segs << LineSegment(line, vertical, open, end);
            open = -1;
            counted = 0;
        };
        for (int i = 0; i < n; ++i) {
            const SBlendlinePixel& p = line.pixels[i];
            const SBlendlineSide& side = sideA ? p.lt : p.rb;
            const bool sel = (p.sel & 1) != 0;
            const bool last = i == n - 1;
            if (!side.Present()) {
                if (sel) lonely = true;
                close(last ? i + 1 : i);
                continue;
            }
            if (!sel) {
                close(i);
                continue;
            }
            // Flagged pixels lie at the ends of a cabinet, or of a module in module mode. They are
            // counted to find where one piece stops and the next begins, since the two end zones
            // touch.
            const bool endZone =
                (side.flags & kSideBlankSpot) || (modules && (side.flags & kSideModuleEdge));
            if (endZone) {
                if (open < 0) {
                    open = i;
                    // A piece has zone flagged pixels at each end, so the first flagged pixel
                    // after 2 * zone of them starts a new piece. With zone 1 and two pieces of
                    // four pixels, the flags sit at 0, 3, 4 and 7. Pixel 3 raises the count to 2,
                    // pixel 4 closes 0 to 4 and opens the next segment, and the end of the line
                    // closes 4 to 8.
                    counted = 1;
                } else if (counted >= 2 * zone) {
                    close(i);
                    open = i;
                    counted = 1;
                } else {
                    ++counted;
                }
            } else if (open < 0) {
                open = i;
                counted = 0;
            }
            if (last) close(n);
        }
        return segs;
    };

    if (along) {
        for (bool sideA : {true, false}) {
            const QList<SSeamSegment> segs = walk(sideA);
            if (segs.size() == 1) {
                out = segs;
                return true;
            }
        }
        return false;
    }
    out = walk(TowardsSideA(key));
    // When part of the selection has no neighbour in the key's direction, the move is accepted
    // only for a selection no longer than one piece. With pieces of 128 pixels, 128 selected
    // pixels pass and 129 are refused. If no piece length can be found it stays 0, and the
    // selection is refused too.
    if (lonely) {
        int piece = 0;
        if (modules) {
            const QSize m = ModuleSize();
            piece = vertical ? m.height() : m.width();
        } else if (CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr) {
            CTileSet all;
            s->GetTileSet(all);
            const CTile* first = all.GetTile(0);
            if (first) piece = vertical ? first->GetHeight() : first->GetWidth();
        }
        if (selected > piece) {
            out.clear();
            return false;
        }
    }
    return true;
}

// Looks for a piece whose seams match the segment exactly and takes the first one in list order.
// from and to are both input and result, and change only when true is returned, so callers can go
// on to FindNearestSegment with the same points.
bool CModuleOperationBlendline::FindAdjacentSegment(QPoint& from, QPoint& to, int key,
                                                    bool vertical) {
    QList<SSeamPiece> pieces;
    CollectPieces(pieces);
    for (const SSeamPiece& p : pieces) {
        const QRect& r = p.rect;
        const int L = Seam(r, 0), T = Seam(r, 1), R1 = Seam(r, 2), B1 = Seam(r, 3);
        if (vertical) {
            const int x = from.x(), y1 = from.y(), y2 = to.y();
            const bool onX = L == x || R1 == x;
            // Along the line, the piece must touch the upper end and have its left or right seam
            // on the line. For a segment at x 128 from y 128 to 256, a cabinet of 128 x 128 at the
            // origin matches and gives y 0 to 128 at the same x.
            if (IsUp(key) && B1 == y1 && onX) {
                from = QPoint(x, y1 - (B1 - T));
                to = QPoint(x, y1);
                return true;
            }
            if (IsDown(key) && T == y2 && onX) {
                from = QPoint(x, y2);
                to = QPoint(x, B1);
                return true;
            }
            // Across the line, the piece must have the segment as its whole right seam. The result
            // is the opposite seam, so the selection jumps over exactly one piece and keeps its
            // length.
            if (IsLeft(key) && R1 == x && T == y1 && B1 == y2) {
                from = QPoint(L, y1);
                to = QPoint(L, y2);
                return true;
            }
            if (IsRight(key) && L == x && T == y1 && B1 == y2) {
                from = QPoint(R1, y1);
                to = QPoint(R1, y2);
                return true;
            }
        } else {
            const int y = from.y(), x1 = from.x(), x2 = to.x();
            const bool onY = T == y || B1 == y;
            // The horizontal case swaps the roles: Up and Down now cross the piece and need both
            // ends to match, while Left and Right go along the line and need only one touching
            // end.
            if (IsUp(key) && B1 == y && L == x1 && R1 == x2) {
                from = QPoint(x1, T);
                to = QPoint(x2, T);
                return true;
            }
            if (IsDown(key) && T == y && L == x1 && R1 == x2) {
                from = QPoint(x1, B1);
                to = QPoint(x2, B1);
                return true;
            }
            if (IsLeft(key) && R1 == x1 && onY) {
                from = QPoint(L, y);
                to = QPoint(x1, y);
                return true;
            }
            if (IsRight(key) && L == x2 && onY) {
                from = QPoint(x2, y);
                to = QPoint(R1, y);
                return true;
            }
        }
    }
    return false;
}

// Used where pieces do not line up exactly. Each piece in the key's direction offers a seam with a
// cost, and the cheapest wins. False is returned only for an incomplete piece list. When no piece
// qualifies, the result is true and from and to keep their values.
bool CModuleOperationBlendline::FindNearestSegment(QPoint& from, QPoint& to, int key,
                                                   bool vertical) {
    QList<SSeamPiece> pieces;
    if (!CollectPieces(pieces)) return false;
    // Reference size: the first piece of each processor.
    QMap<int, QSize> reference;
    for (const SSeamPiece& p : pieces)
        if (!reference.contains(p.sender)) reference.insert(p.sender, p.rect.size());
    const int mx = (from.x() + to.x()) / 2, my = (from.y() + to.y()) / 2;
    long long bestCost = LLONG_MAX, bestGap = LLONG_MAX;
    SSeamSegment best{from, to};
    auto offer = [&](long long cost, long long gap, QPoint a, QPoint b) {
        // The gap only breaks ties between equal costs. With equal cost and equal gap the earlier
        // piece stays, so the order of processors and cabinets decides.
        if (cost < bestCost || (cost == bestCost && gap < bestGap)) {
            bestCost = cost;
            bestGap = gap;
            best = {a, b};
        }
    };
    for (const SSeamPiece& p : pieces) {
        const QRect& r = p.rect;
        const QSize ref = reference.value(p.sender);
        const int L = Seam(r, 0), T = Seam(r, 1), R1 = Seam(r, 2), B1 = Seam(r, 3);
        const int midX = (L + R1) / 2, midY = (T + B1) / 2;
        if (vertical) {
            const int x = from.x(), x1 = from.x(), x2 = to.x(), y1 = from.y(), y2 = to.y();
            const int X = std::abs(L - x) < std::abs(R1 - x) ? L : R1;
            // Distance sideways to the key's direction counts double in the costs, which favours
            // pieces straight ahead. A seam 100 pixels ahead in line costs 100, while one 40 ahead
            // and 40 aside costs 40 + 80 = 120 and loses.
            const long long costV = 2LL * std::abs(mx - X) + std::abs(my - midY);
            if (IsUp(key) && std::abs(X - x) < ref.width() && T < y1) {
                offer(costV, y1 - T, QPoint(X, T), QPoint(X, B1));
            } else if (IsDown(key) && std::abs(X - x) < ref.width() && r.bottom() >= y2) {
                offer(costV, B1 - y2, QPoint(X, T), QPoint(X, B1));
            } else if (IsLeft(key) && L < x1 && std::abs(T - y1) < ref.height()) {
                // The nearer right seam is used only if it lies strictly left of the line,
                // otherwise the left seam. The target is therefore left of the current position in
                // both cases. Right mirrors this below.
                const int Xl = R1 < x1 ? R1 : L;
                offer(std::abs(mx - Xl) + 2LL * std::abs(my - midY), x1 - Xl, QPoint(Xl, T),
                      QPoint(Xl, B1));
            } else if (IsRight(key) && r.right() >= x1 && std::abs(T - y1) < ref.height()) {
                const int Xr = L > x1 ? L : R1;
                const long long gap = L > x1 ? L - x1 : R1 - x2;
                offer(std::abs(mx - Xr) + 2LL * std::abs(my - midY), gap, QPoint(Xr, T),
                      QPoint(Xr, B1));
            }
        } else {
            const int y = from.y(), x1 = from.x(), x2 = to.x();
            // On a tie the strict comparison picks the bottom seam, as it picks the right seam for
            // a vertical line.
            const int Y = std::abs(T - y) < std::abs(B1 - y) ? T : B1;
            if (IsUp(key) && std::abs(L - x1) < ref.width() && T < y) {
                const int Yu = B1 < y ? B1 : T;
                offer(2LL * std::abs(mx - midX) + std::abs(my - Yu), y - Yu, QPoint(L, Yu),
                      QPoint(R1, Yu));
            } else if (IsDown(key) && std::abs(L - x1) < ref.width() && B1 > y) {
                const int Yd = T > y ? T : B1;
                offer(2LL * std::abs(mx - midX) + std::abs(my - Yd), Yd - y, QPoint(L, Yd),
                      QPoint(R1, Yd));
            } else if (IsLeft(key) && L < x1 && std::abs(Y - y) < ref.height()) {
                offer(std::abs(mx - midX) + 2LL * std::abs(my - Y), x1 - L, QPoint(L, Y),
                      QPoint(R1, Y));
            } else if (IsRight(key) && r.right() >= x2 && std::abs(Y - y) < ref.height()) {
                offer(std::abs(mx - midX) + 2LL * std::abs(my - Y), L - x2, QPoint(L, Y),
                      QPoint(R1, Y));
            }
        }
    }
    from = best.from;
    to = best.to;
    return true;
}

// Maps each source segment to the one the key leads to. A single segment tries the exact neighbour
// first and then the nearest seam.
bool CModuleOperationBlendline::FindTargetSegments(const QList<SSeamSegment>& source, int key,
                                                   QList<SSeamSegment>& target) {
    target.clear();
    if (source.isEmpty() || !g_pCaliBlendlineLogic) return false;
    const bool vertical = g_pCaliBlendlineLogic->CurLineIsVertical();
    if (source.size() == 1) {
        SSeamSegment s = source.first();
        if (FindAdjacentSegment(s.from, s.to, key, vertical) ||
            FindNearestSegment(s.from, s.to, key, vertical))
            target << s;
        return !target.isEmpty();
    }
    for (int i = 0; i < source.size(); ++i) {
        SSeamSegment s = source[i];
        if (FindAdjacentSegment(s.from, s.to, key, vertical)) {
            target << s;
            continue;
        }
        // With several segments, only the first may fall back to the nearest seam, and the loop
        // then ends. If the second of three has no exact neighbour, the result holds just the
        // first one's target.
        if (i == 0) {
            s = source.first();
            if (FindNearestSegment(s.from, s.to, key, vertical)) target << s;
        }
        break;
    }
    return !target.isEmpty();
}

// Shifts both ends by one cabinet, or one module in module mode, and accepts only keys across the
// line. The caller has to check that a line exists at the new place, which SwitchSeam does through
// SetWholeLineToSel.
bool CModuleOperationBlendline::MoveWholeLine(QPoint& from, QPoint& to, int key, bool vertical) {
    if (!g_pSenderLogic || !g_pProjectData || !g_pRuntimeData) return false;
    const bool across = vertical ? (IsLeft(key) || IsRight(key)) : (IsUp(key) || IsDown(key));
    if (!across) return false;
    CSender* first = g_pProjectData->GetSender(g_pSenderLogic->GetFirstONScIndex());
    const QList<QRect> firstCabinets = first ? ConnectedCabinets(first) : QList<QRect>();
    if (firstCabinets.isEmpty()) return false;
    QSize step = firstCabinets.first().size();
    const int position = vertical ? from.x() : from.y();
    // This picks the seam with which a cabinet on the key's side touches the line: going left,
    // that is its right seam. For a vertical line at x 256, a cabinet 128 wide whose right seam is
    // 256 sets the step, and the line moves to 128.
    const int which = IsUp(key) ? 3 : IsDown(key) ? 1 : IsLeft(key) ? 2 : 0;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (!g_pRuntimeData->IsSenderSelected(enBlendlineDlg, i)) continue;
        CSender* s = g_pProjectData->GetSender(i);
        if (!s) continue;
        for (const QRect& c : ConnectedCabinets(s)) {
            if (Seam(c, which) == position) {
                step = c.size();
                // This leaves only the loop over cabinets, so when several processors touch the
                // line, the last of them sets the step.
                break;
            }
        }
    }
    if (ModuleMode()) step = ModuleSize();
    const int dx = IsLeft(key) ? -step.width() : IsRight(key) ? step.width() : 0;
    const int dy = IsUp(key) ? -step.height() : IsDown(key) ? step.height() : 0;
    from += QPoint(dx, dy);
    to += QPoint(dx, dy);
    return true;
}

// Handles the simple case of one unbroken run with an exact neighbour. Every false return comes
// before the line is changed, so SwitchSeam can try its wider search on the untouched selection.
bool CModuleOperationBlendline::StepSegment(int key) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return false;
    QPoint from, to;
    if (!GetSelectedSegment(from, to)) return false;
    const bool vertical = cali->CurLineIsVertical();
    if (!FindAdjacentSegment(from, to, key, vertical)) return false;
    const SSeamSegment seg{from, to};
    int position = 0, start = 0, length = 0;
    AlongLine(seg, vertical, position, start, length);
    // The line is added over its full edge, while start and length keep describing the segment to
    // select on it further down.
    int fullStart = start, fullLength = length;
    cali->GetFullEdgeLine(vertical, position, fullStart, fullLength, enBlendlineDlg);
    cali->AddLine(vertical, position, fullStart, fullLength,
                  g_pConfigData && g_pConfigData->IsShowNormalBlendline());
    {
        // Only the lowest bit of sel is the selection, so the other bits survive. The block frees
        // the lock before the calls that follow, as the lock cannot be taken twice.
        CLineLock lock;
        if (lock.Held()) {
            if (SBlendlineLine* line = cali->CurLineGetLine())
                for (SBlendlinePixel& p : line->pixels) p.sel &= ~1;
        }
    }
    cali->LoadEdgeData(0, 0, enBlendlineDlg);
    if (g_pAdvancedBlendlineLogic)
        g_pAdvancedBlendlineLogic->SetLineDataReadEnable(true, fullStart, fullLength);
    cali->CancelAllSel(false);
    cali->EdgeSelected(start, length);
    if (g_pAdvancedBlendlineLogic) g_pAdvancedBlendlineLogic->BlendlineFlicker();
    Wait(10);
    ScrollIntoView(key, from, to);
    return true;
}

// Level 1 moves the selected segments and level 0 the whole line, while other levels report true
// without doing anything. False means that the key was not an arrow or that no move was made.
bool CModuleOperationBlendline::SwitchSeam(int key) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    CModuleDataBlendline* data = g_pModuleDataBlendline;
    if (!cali || !data || !IsArrow(key)) return false;
    const bool normal = g_pConfigData && g_pConfigData->IsShowNormalBlendline();
    const int level = data->GetSeamSelLevel();
    if (level == 1) {
        if (StepSegment(key)) return true;
        QList<SSeamSegment> source;
        // If the split fails or yields nothing, the selection is treated as one segment. That
        // works only for a single run, so a selection with gaps ends here.
        if (!SplitSelectedSegments(key, source) || source.isEmpty()) {
            QPoint from, to;
            if (!GetSelectedSegment(from, to)) return false;
            source = {SSeamSegment{from, to}};
        }
        QList<SSeamSegment> targets;
        if (!FindTargetSegments(source, key, targets)) return false;
        // The direction is read before lines are added, so all targets are placed in the direction
        // of the line the key was pressed on.
        const bool vertical = cali->CurLineIsVertical();
        cali->CancelAllSel(false);
        for (int i = 0; i < targets.size(); ++i) {
            int position = 0, start = 0, length = 0;
            AlongLine(targets[i], vertical, position, start, length);
            cali->AddLine(vertical, position, start, length, normal);
            // The selection is cleared after the first line only. Doing it for later targets would
            // drop the segments already selected in this loop.
            if (i == 0) cali->CancelAllSel(false);
            cali->LoadEdgeData(0, 0, enBlendlineDlg);
            cali->EdgeSelected(start, length);
        }
        if (g_pAdvancedBlendlineLogic) {
            if (const SBlendlineLine* line = cali->CurLineGetLine())
                g_pAdvancedBlendlineLogic->SetLineDataReadEnable(true, line->start, line->count);
            g_pAdvancedBlendlineLogic->BlendlineFlicker();
        }
        ScrollIntoView(key, targets.first().from, targets.first().to);
        HostRefresh(0x4000);
        return true;
    }
    if (level != 0) return true;

    SBlendlineLine line;
    bool vertical = false;
    if (!CopyCurrentLine(line, vertical)) return false;
    // One selected pixel with a neighbour on the key's side is enough to move the whole line.
    // Without one there is nothing to move to.
    const bool sideA = TowardsSideA(key);
    bool found = false;
    for (const SBlendlinePixel& p : line.pixels) {
        if ((p.sel & 1) && (sideA ? p.lt : p.rb).Present()) {
            found = true;
            break;
        }
    }
    if (!found) return false;
    const SSeamSegment whole = LineSegment(line, vertical, 0, int(line.pixels.size()));
    QPoint from = whole.from, to = whole.to;
    if (!MoveWholeLine(from, to, key, vertical)) return false;
    cali->CancelAllSel(true);
    const int position = vertical ? from.x() : from.y();
    if (!cali->SetWholeLineToSel(vertical, position, enBlendlineDlg, normal)) return false;
    data->SetSeamSelLevel(0);
    if (g_pAdvancedBlendlineLogic) {
        if (const SBlendlineLine* moved = cali->CurLineGetLine())
            g_pAdvancedBlendlineLogic->SetLineDataReadEnable(true, moved->start, moved->count);
        g_pAdvancedBlendlineLogic->BlendlineFlicker();
    }
    ScrollIntoView(key, from, to);
    return true;
}

// Scrolls only in the key's direction, and only if the leading end of the segment is outside the
// view. The division by the scaling turns view pixels into screen pixels, hence the test for a
// positive value.
void CModuleOperationBlendline::ScrollIntoView(int key, QPoint from, QPoint to) {
    CDesignBackground* back = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (!back) return;
    QPoint vf, vt;
    back->WholePixelToViewPixel(from, &vf);
    back->WholePixelToViewPixel(to, &vt);
    const float s = back->GetViewScaling(nullptr);
    if (s <= 0) return;
    const QRect client = back->GetClientRect();
    const int h = client.bottom() - client.top();
    const int w = client.right() - client.left();
    QPoint start = back->GetViewStartPt(nullptr);
    // The correction leaves a margin of about 10 view pixels. With vf.y() at -30 and a scaling of
    // 0.5, the start moves up by 40 / 0.5 = 80 screen pixels.
    if (IsUp(key) && vf.y() < 1) start.ry() -= int((10 - vf.y()) / s);
    if (IsDown(key) && vt.y() > h) start.ry() += int((vt.y() - h + 9) / s);
    if (IsLeft(key) && vf.x() < 1) start.rx() -= int((10 - vf.x()) / s);
    if (IsRight(key) && vt.x() > w) start.rx() += int((vt.x() - w + 9) / s);
    back->SetViewStartPt(start, false, QSize(1920, 1080));
}
