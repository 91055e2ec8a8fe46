// Editing the receiver layout by sender and port: placing receivers into
// the chain of the current port, batches in serpentine orders, removing,
// selecting, moving, sorting, aligning and rounding receivers.
#include <algorithm>
#include <cmath>

#include "RcvLayout.h"

namespace {

// New positions wrap back into the first 30000 pixels.
uint16_t Wrap(long long v) {
    // The cut to 16 bits comes first and the remainder after it, so 30000 stays 30000, 30128
    // becomes 128, and 65600 becomes 64.
    const uint16_t u = static_cast<uint16_t>(v);
    return u > 30000 ? static_cast<uint16_t>(u % 30000) : u;
}

// Place of cell (r, c) of an R x K batch in the chain, by serpentine order.
// The insert variant turns the rows of orders 2 and 3 by the parity of r.
int OrderNumber(int order, int r, int c, int R, int K, bool insert) {
    // e is the row counted from the bottom and d the column counted from the right, both from 0.
    // The orders are mirror images of one another built from these two.
    const int e = R - 1 - r, d = K - 1 - c;
    switch (order) {
        case 0:
            // Orders 0 to 3 run row by row and turn round at the end of each row. With K = 3, the
            // first row counts 0, 1, 2 from the left and cell (1, 0) gets 1 * 3 + 2 = 5, so card 3
            // sits directly below card 2 and the cable never crosses the picture.
            return r * K + (r % 2 == 0 ? c : d);
        case 1:
            return r * K + (r % 2 == 0 ? d : c);
        case 2:
            // Both parity tests agree when R is even, because the bottom row then has an odd r and
            // e = 0. They differ when R is odd: for R = 3, K = 2 and order 2, the bottom left cell
            // gets 0 when adding and 1 when inserting.
            return e * K + ((insert ? r % 2 != 0 : e % 2 == 0) ? c : d);
        case 3:
            return e * K + ((insert ? r % 2 != 0 : e % 2 == 0) ? d : c);
        case 4:
            // Orders 4 to 7 run column by column, so the column number is multiplied by R. With R
            // = 3, cell (2, 1) of order 4 gets 1 * 3 + 0 = 3 and follows cell (2, 0), which got 2.
            return c * R + (c % 2 == 0 ? r : e);
        case 5:
            return c * R + (c % 2 == 0 ? e : r);
        case 6:
            return d * R + (d % 2 == 0 ? r : e);
        case 7:
            return d * R + (d % 2 == 0 ? e : r);
        default:
            return 0;
    }
}

// Rows times columns of a batch, 0 when it is empty or cannot fit at all.
int BatchSize(int rows, int cols) {
    if (rows <= 0 || cols <= 0) return 0;
    // The product is taken in 64 bits, so large arguments cannot overflow before the limit is
    // tested. An empty batch gives 0 and one above MAX_RECEIVERS gives -1; callers must refuse
    // both before they use the result as a count.
    const long long n = static_cast<long long>(rows) * cols;
    return n > CRcvLayout::MAX_RECEIVERS ? -1 : static_cast<int>(n);
}

}  // namespace

// Gives the port that new receivers go to: the backup source port named in the record of this
// port, or the port itself. The marker 0xFF is not below PORT_COUNT, so it counts as no source, as
// does a missing record.
int CRcvLayout::PortSwapTarget(int sender, int port) const {
    const SSenderPortInfo* p = PortRecord(sender, port);
    return p && IsPortValue(p->backupSrcPort) ? p->backupSrcPort : port;
}

// Grows the list so that `count` records are free (not inited); false, with
// nothing changed, when that would pass the record limit.
bool CRcvLayout::MakeRoomFor(int count) {
    // Only the free list can grow here; the size of a grid follows from its columns and rows.
    if (m_bSimpleStyle || count < 0) return false;
    // Receivers marked no use count as occupied too, because the loops that fill free records skip
    // whatever has the inited bit.
    int inited = 0;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (r.flags & FLAG_INITED) ++inited;
    // Free records are reused before the list grows. With 10 records, 7 of them inited, and count
    // 5, the need is 12 and the list grows to 12; with count 3 it stays at 10.
    const int need = inited + count;
    if (need > MAX_RECEIVERS) return false;
    // Growing can move the records in memory, so callers take references and pointers into the
    // list only after this call.
    if (need > static_cast<int>(m_pRcvRegion.size()))
        return ChangeTotalCount(static_cast<unsigned short>(need));
    return true;
}

bool CRcvLayout::InitRcv(unsigned short index, int width, int height, bool followBackup) {
    // A receiver that already has a place is refused, so its chain does not lose a card by a
    // second init.
    if (index >= m_pRcvRegion.size() || (m_pRcvRegion[index].flags & FLAG_INITED)) return false;
    int sender = m_curSender, port = m_curPort;
    // The new receiver goes to the end of the chain, one past the highest card index found there.
    // The highest index has to be read again whenever the sender or port is redirected below.
    int h = GetMaxInitedIndex(sender, port);
    if (followBackup) {
        const int b = GetBackupSrcSender(sender);
        if (b >= 0) {
            h = GetMaxInitedIndex(b, port);
            sender = b;
        }
        // The port is looked up in the record of the sender already redirected above, so the two
        // steps cannot change places: a backup of the sender decides whose port table is read.
        const int q = PortSwapTarget(sender, port);
        if (q != port) {
            port = q;
            h = GetMaxInitedIndex(sender, port);
        }
    }
    SRcvRegionData& r = m_pRcvRegion[index];
    r.flags |= FLAG_INITED;
    r.senderIndex = static_cast<uint16_t>(sender);
    r.portIndex = static_cast<uint16_t>(port);
    r.cardIndex = static_cast<int16_t>(h + 1);
    bool resized = false;
    // A width or height of -1 keeps the present size.
    if (width != -1 && static_cast<uint16_t>(width) != r.width) {
        r.width = static_cast<uint16_t>(width);
        resized = true;
    }
    if (height != -1 && static_cast<uint16_t>(height) != r.height) {
        r.height = static_cast<uint16_t>(height);
        resized = true;
    }
    // In a grid the cells' positions depend on the sizes of their neighbours, so a changed size
    // needs them worked out again. In a free list x and y stay as they are.
    if (resized && m_bSimpleStyle) ReCalSimpleTopLeft();
    return true;
}

bool CRcvLayout::InitRcv(unsigned short col, unsigned short row, int width, int height,
                         bool followBackup) {
    if (!m_bSimpleStyle || col >= m_colCount || row >= m_rowCount) return false;
    // Cells are stored row by row: in a grid of 4 columns, column 1 of row 2 is record 1 + 2 * 4 =
    // 9.
    const size_t i = static_cast<size_t>(col) + static_cast<size_t>(row) * m_colCount;
    return i < m_pRcvRegion.size() &&
           InitRcv(static_cast<unsigned short>(i), width, height, followBackup);
}

// Appends receivers one at a time to the chain of the current port, using free records in list
// order. Room for all of them is made first, so a refusal places none.
bool CRcvLayout::AddRcvToCurPort(int count) {
    if (m_bSimpleStyle || count < 1) return false;
    if (!MakeRoomFor(count)) return false;
    int placed = 0;
    for (size_t i = 0; i < m_pRcvRegion.size() && placed < count; ++i) {
        if (m_pRcvRegion[i].flags & FLAG_INITED) continue;
        // Count and last receiver are asked for again in each pass, so that the receiver placed in
        // the pass before is taken into account and the next one goes beside it.
        const int card = GetCurPortRcvCount();
        const int last = GetCurPortLastOne();
        uint16_t x, y, w = 128, h = 128;
        if (last >= 0) {
            // The new receiver continues the row to the right of the last one and takes over its
            // size: after x 256 and width 128 it starts at 384. Past 30000 it wraps, so 29952 +
            // 128 gives 80.
            const SRcvRegionData& p = m_pRcvRegion[static_cast<size_t>(last)];
            x = Wrap(static_cast<long long>(p.x) + p.width);
            y = Wrap(p.y);
            w = p.width;
            h = p.height;
        } else {
            // The first receiver of a port starts at the right edge of all that is placed so far,
            // with its default height of 128 ending at the bottom edge. A bottom of 600 gives y
            // 472; below 129 y is 0, which keeps it from going negative.
            const SRect b = GetInitedBound();
            x = Wrap(b.right);
            y = Wrap(b.bottom < 129 ? 0 : b.bottom - 128);
        }
        SRcvRegionData& r = m_pRcvRegion[i];
        r.cardIndex = static_cast<int16_t>(card);
        // The no-use bit has to go as well, since InUse accepts only records that are inited
        // without it.
        r.flags = static_cast<uint8_t>((r.flags | FLAG_INITED) & ~FLAG_NO_USE);
        r.senderIndex = static_cast<uint16_t>(m_curSender);
        r.portIndex = static_cast<uint16_t>(m_curPort);
        r.x = x;
        r.y = y;
        r.width = w;
        r.height = h;
        ++placed;
    }
    return true;
}

// Fills free records with a block of rows by cols receivers that starts at (x, y) and appends them
// to one chain. The new receivers come out selected, so that the selection operations can work on
// the block next.
bool CRcvLayout::AddBatchRcvToCurPort(int rows, int cols, int x, int y, int width, int height,
                                      int order) {
    if (m_bSimpleStyle) return false;
    const int n = BatchSize(rows, cols);
    if (n <= 0 || !MakeRoomFor(n)) return false;
    const int port = PortSwapTarget(m_curSender, m_curPort);
    // Read once before the loop: the receivers being placed would raise the highest index, and
    // each card number is an offset from the end of the old chain.
    const int base = GetMaxInitedIndex(m_curSender, port);
    int i = 0;
    for (SRcvRegionData& rec : m_pRcvRegion) {
        if (i >= n) break;
        if (rec.flags & FLAG_INITED) {
            rec.flags = static_cast<uint8_t>(rec.flags & ~FLAG_SELECTED);
            continue;
        }
        // i counts placed receivers, not records, so occupied records leave no holes in the block.
        // With 3 columns, i = 4 is row 1, column 1.
        const int r = i / cols, c = i % cols;
        rec.flags = static_cast<uint8_t>((rec.flags | FLAG_INITED | FLAG_SELECTED) & ~FLAG_NO_USE);
        rec.senderIndex = static_cast<uint16_t>(m_curSender);
        rec.portIndex = static_cast<uint16_t>(port);
        rec.x = Wrap(x + static_cast<long long>(c) * width);
        rec.y = Wrap(y + static_cast<long long>(r) * height);
        rec.width = static_cast<uint16_t>(width);
        rec.height = static_cast<uint16_t>(height);
        // List order follows the cells and the card index follows the serpentine. With base 9 and
        // a block of 2 by 3 in order 0, cell (1, 0) is the fourth record placed and gets card 10 +
        // 5 = 15.
        rec.cardIndex =
            static_cast<int16_t>(base + 1 + OrderNumber(order, r, c, rows, cols, false));
        ++i;
    }
    return true;
}

// Puts a block into the middle of a chain, before or after the one selected receiver. Exactly one
// record must be selected and it must be inited, since it supplies the sender, the port and the
// place.
bool CRcvLayout::InsertBatchRcvToCurPort(int before, int rows, int cols, int x, int y, int width,
                                         int height, int order) {
    if (m_bSimpleStyle || m_pRcvRegion.empty() || GetSelectedCount() != 1) return false;
    const int n = BatchSize(rows, cols);
    if (n == 0) return false;
    // This is a copy because making room can move the records, and its card index must keep the
    // old value while the chain is renumbered.
    const SRcvRegionData sel = m_pRcvRegion[GetFirstSelect()];
    if (!(sel.flags & FLAG_INITED)) return false;
    // Room is made first, so a refusal leaves the chain as it was.
    if (n < 0 || !MakeRoomFor(n)) return false;
    // base is the last card index that stays put. With card 5 selected and 4 receivers to insert,
    // before = 1 gives base 4: the block takes 5 to 8 and the selected card becomes 9. Otherwise
    // base is 5: the block takes 6 to 9 and the old card 6 becomes 10.
    const int base = sel.cardIndex - (before == 1 ? 1 : 0);
    // The later cards move up before the block is placed. Done afterwards, this would shift the
    // new receivers too, as their indexes also lie above base.
    for (SRcvRegionData& r : m_pRcvRegion)
        if (r.senderIndex == sel.senderIndex && r.portIndex == sel.portIndex && r.cardIndex > base)
            r.cardIndex = static_cast<int16_t>(r.cardIndex + n);
    // The batch joins the selected receiver's chain, which was renumbered
    // for it, whatever the current port is.
    int i = 0;
    for (SRcvRegionData& rec : m_pRcvRegion) {
        if (i >= n) break;
        if (rec.flags & FLAG_INITED) continue;
        const int r = i / cols, c = i % cols;
        rec.flags = static_cast<uint8_t>((rec.flags | FLAG_INITED) & ~FLAG_NO_USE);
        rec.senderIndex = sel.senderIndex;
        rec.portIndex = sel.portIndex;
        // Positions are only cut to 16 bits here and do not go through Wrap, so 30100 stays 30100.
        rec.x = static_cast<uint16_t>(x + static_cast<long long>(c) * width);
        rec.y = static_cast<uint16_t>(y + static_cast<long long>(r) * height);
        rec.width = static_cast<uint16_t>(width);
        rec.height = static_cast<uint16_t>(height);
        rec.cardIndex = static_cast<int16_t>(base + 1 + OrderNumber(order, r, c, rows, cols, true));
        ++i;
    }
    return true;
}

namespace {

// Turns a record back into a free one that the placing methods can take again. Sender, port,
// position and size keep their old values, so they mean nothing until the inited bit is set again.
void Unplug(SRcvRegionData& r) {
    r.flags = static_cast<uint8_t>(r.flags & ~(CRcvLayout::FLAG_INITED | CRcvLayout::FLAG_NO_USE));
    r.cardIndex = 0;
}

}  // namespace

void CRcvLayout::RemoveRcvFromCurPort(int count) {
    // The tail of the chain is cut by card index: with 10 receivers and count 3, cards 7, 8 and 9
    // go. This matches count only while the chain is numbered from 0 without gaps. A count above
    // the length gives 0 and empties the chain.
    const int from = std::max(GetCurPortRcvCount() - count, 0);
    for (SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && r.senderIndex == m_curSender && r.portIndex == m_curPort &&
            r.cardIndex >= from)
            Unplug(r);
}

void CRcvLayout::RemoveRcvFromCurSender(int count) {
    const int from = std::max(GetCurSenderRcvCount() - count, 0);
    for (SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && r.senderIndex == m_curSender && r.cardIndex >= from) Unplug(r);
}

bool CRcvLayout::DeleteCurPort() {
    return DeletePort(m_curSender, m_curPort);
}

// Frees the port's receivers, those marked no use included, but leaves their records in the list,
// so record positions held elsewhere stay valid. False means the port had no inited receiver.
bool CRcvLayout::DeletePort(int sender, int port) {
    bool any = false;
    for (SRcvRegionData& r : m_pRcvRegion) {
        if (!(r.flags & FLAG_INITED) || r.senderIndex != sender || r.portIndex != port) continue;
        r.flags = static_cast<uint8_t>(r.flags & ~FLAG_INITED);
        r.senderIndex = r.portIndex = 0;
        r.cardIndex = 0;
        any = true;
    }
    return any;
}

bool CRcvLayout::DeleteAllPort() {
    // A lone record is freed in place and keeps its position and size; false tells that it was
    // free already.
    if (m_pRcvRegion.size() == 1) {
        SRcvRegionData& r = m_pRcvRegion[0];
        if (!(r.flags & FLAG_INITED)) return false;
        r.flags = static_cast<uint8_t>(r.flags & ~(FLAG_INITED | FLAG_SELECTED));
        r.senderIndex = r.portIndex = 0;
        r.cardIndex = 0;
        return true;
    }
    // Any other list, an empty one included, is replaced by one default record. Columns and rows
    // must become 1 with it, since cell positions are computed from the column count.
    m_pRcvRegion.assign(1, SRcvRegionData());
    m_colCount = m_rowCount = 1;
    return true;
}

void CRcvLayout::ResetNoUse() {
    for (SRcvRegionData& r : m_pRcvRegion) {
        if (!(r.flags & FLAG_NO_USE)) continue;
        r.flags = static_cast<uint8_t>(r.flags & ~(FLAG_INITED | FLAG_NO_USE));
        r.senderIndex = r.portIndex = 0;
    }
}

// The result tells whether anything was selected, not whether the values were accepted for each
// record.
bool CRcvLayout::SetSelectedRcvRegionInfo(SRcvRegionEx& info, bool applyToLine) {
    bool any = false;
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
        if (!(m_pRcvRegion[i].flags & FLAG_SELECTED)) continue;
        SetRcvRegionInfo(static_cast<int>(i), info, applyToLine);
        any = true;
    }
    return any;
}

// Moves the selection by a relative step, so the receivers keep their distances: x 100 with step
// -30 becomes 70.
bool CRcvLayout::SetSelectedRcvRegionStartX(int step) {
    bool any = false;
    for (SRcvRegionData& r : m_pRcvRegion)
        if (r.flags & FLAG_SELECTED) {
            r.x = static_cast<uint16_t>(r.x + step);
            any = true;
        }
    return any;
}

bool CRcvLayout::SetSelectedRcvRegionStartY(int step) {
    bool any = false;
    for (SRcvRegionData& r : m_pRcvRegion)
        if (r.flags & FLAG_SELECTED) {
            r.y = static_cast<uint16_t>(r.y + step);
            any = true;
        }
    return any;
}

bool CRcvLayout::SetRcvRegionWidth(unsigned short col, unsigned short row, int width,
                                   bool wholeColumn) {
    const int i = CellIndex(col, row);
    if (i < 0) return false;
    m_pRcvRegion[static_cast<size_t>(i)].width = static_cast<uint16_t>(width);
    // Stepping by the column count from the top cell visits the column: column 1 of 4 is records
    // 1, 5, 9 and so on. Only widths are written; each x stays as it was.
    if (wholeColumn)
        for (size_t k = col; k < m_pRcvRegion.size(); k += m_colCount)
            m_pRcvRegion[k].width = static_cast<uint16_t>(width);
    return true;
}

bool CRcvLayout::SetRcvRegionHeight(unsigned short col, unsigned short row, int height,
                                    bool wholeRow) {
    const int i = CellIndex(col, row);
    if (i < 0) return false;
    m_pRcvRegion[static_cast<size_t>(i)].height = static_cast<uint16_t>(height);
    if (wholeRow) {
        const size_t first = static_cast<size_t>(row) * m_colCount;
        for (size_t k = first; k < first + m_colCount && k < m_pRcvRegion.size(); ++k)
            m_pRcvRegion[k].height = static_cast<uint16_t>(height);
    }
    return true;
}

bool CRcvLayout::SetRcvRegionStartX(unsigned short index, int x) {
    // Refused in a grid, where positions come from the cell sizes and not from single edits.
    if (m_bSimpleStyle || index >= m_pRcvRegion.size()) return false;
    m_pRcvRegion[index].x = static_cast<uint16_t>(x);
    return true;
}

bool CRcvLayout::SetRcvRegionStartY(unsigned short index, int y) {
    if (m_bSimpleStyle || index >= m_pRcvRegion.size()) return false;
    m_pRcvRegion[index].y = static_cast<uint16_t>(y);
    return true;
}

void CRcvLayout::SetLastSelColRow(int col, int row) {
    if (!m_bSimpleStyle) return;
    m_lastSelCol = col < 0 || col > m_colCount ? 0xFFFF : static_cast<uint16_t>(col);
    m_lastSelRow = row < 0 || row > m_rowCount ? 0xFFFF : static_cast<uint16_t>(row);
    m_lastSelIndex =
        static_cast<uint16_t>(static_cast<unsigned>(col) + static_cast<unsigned>(row) * m_colCount);
}

// Adds the column to the selection; what was selected before stays selected.
void CRcvLayout::SelectCol(int col) {
    if (col < 0 || col >= m_colCount) return;
    for (size_t r = 0; r < m_rowCount; ++r) {
        const size_t i = r * m_colCount + static_cast<size_t>(col);
        if (i < m_pRcvRegion.size()) m_pRcvRegion[i].flags |= FLAG_SELECTED;
    }
}

void CRcvLayout::SelectRow(int row) {
    if (row < 0 || row >= m_rowCount) return;
    for (size_t c = 0; c < m_colCount; ++c) {
        const size_t i = static_cast<size_t>(row) * m_colCount + c;
        if (i < m_pRcvRegion.size()) m_pRcvRegion[i].flags |= FLAG_SELECTED;
    }
}

bool CRcvLayout::SelectCurPort() {
    return SelectPort(m_curSender, m_curPort);
}

// Makes this port's receivers the selection among those in use; free and no-use records keep their
// bit. The result tells whether a bit changed, so selecting the same port twice gives false the
// second time.
bool CRcvLayout::SelectPort(int sender, int port) {
    bool changed = false;
    for (SRcvRegionData& r : m_pRcvRegion) {
        if (!InUse(r)) continue;
        const uint8_t before = r.flags;
        const bool mine = r.senderIndex == sender && r.portIndex == port;
        r.flags = static_cast<uint8_t>(mine ? r.flags | FLAG_SELECTED : r.flags & ~FLAG_SELECTED);
        changed = changed || r.flags != before;
    }
    return changed;
}

bool CRcvLayout::SelectRcvByRect(const SRect& rect) {
    bool changed = false;
    for (SRcvRegionData& r : m_pRcvRegion) {
        if (!InUse(r)) continue;
        const uint8_t before = r.flags;
        // Edges that merely touch count as inside: a receiver with x 0 and width 128 is selected
        // by a rectangle whose left is 128. The sums are made in int, so they do not wrap at 16
        // bits.
        const bool outside = r.x + r.width < rect.left || r.y + r.height < rect.top ||
                             rect.right < r.x || rect.bottom < r.y;
        r.flags =
            static_cast<uint8_t>(outside ? r.flags & ~FLAG_SELECTED : r.flags | FLAG_SELECTED);
        changed = changed || r.flags != before;
    }
    return changed;
}

// Lays the selected receivers in use edge to edge in one row or column, in the order of their card
// indexes.
bool CRcvLayout::SortSelected(bool horizontal) {
    std::vector<size_t> arranged;
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i)
        if ((m_pRcvRegion[i].flags & (FLAG_INITED | FLAG_SELECTED | FLAG_NO_USE)) ==
            (FLAG_INITED | FLAG_SELECTED))
            arranged.push_back(i);
    bool moved = false;
    for (size_t a = 0; a < arranged.size(); ++a) {
        size_t best = a;
        // A selection sort over the list positions in arranged. The positions stay and whole
        // records are swapped between them, so unselected records do not move. The strict
        // comparison keeps the earlier candidate when two indexes are equal.
        for (size_t b = a + 1; b < arranged.size(); ++b)
            if (m_pRcvRegion[arranged[b]].cardIndex < m_pRcvRegion[arranged[best]].cardIndex)
                best = b;
        if (best != a) {
            std::swap(m_pRcvRegion[arranged[a]], m_pRcvRegion[arranged[best]]);
            moved = true;
        }
    }
    // Has to come before the first record is read, as arranged[0] does not exist without a
    // selection.
    if (arranged.empty()) return false;
    // The anchor is the receiver with the lowest card index, not the leftmost one. With card 1 at
    // x 500, width 64, and card 3 at x 0, card 1 stays and card 3 moves to 564.
    const SRcvRegionData& first = m_pRcvRegion[arranged[0]];
    const uint16_t x0 = first.x, y0 = first.y;
    uint16_t run = horizontal ? x0 : y0;
    for (size_t a = 1; a < arranged.size(); ++a) {
        const SRcvRegionData& prev = m_pRcvRegion[arranged[a - 1]];
        run = static_cast<uint16_t>(run + (horizontal ? prev.width : prev.height));
        SRcvRegionData& r = m_pRcvRegion[arranged[a]];
        r.x = horizontal ? run : x0;
        r.y = horizontal ? y0 : run;
    }
    // Two or more receivers report true even if they already lay in place; one alone reports
    // false.
    return moved || arranged.size() > 1;
}

bool CRcvLayout::SelectedRcvHorizontalSort() {
    return SortSelected(true);
}

bool CRcvLayout::SelectedRcvVerticalSort() {
    return SortSelected(false);
}

namespace {

// Aligns one edge of the selected records: `edge` reads it, `place` moves
// a record so that its edge lies at the target.
template <typename Edge, typename Place>
bool AlignSelected(std::vector<SRcvRegionData>& v, bool smallest, Edge edge, Place place) {
    bool first = true, differ = false;
    int target = 0, seen = 0;
    for (const SRcvRegionData& r : v) {
        if (!(r.flags & CRcvLayout::FLAG_SELECTED)) continue;
        const int e = edge(r);
        if (first) {
            target = seen = e;
            first = false;
            continue;
        }
        // Comparing with the first edge is enough: if any two edges differ, at least one of them
        // differs from the first.
        differ = differ || e != seen;
        target = smallest ? std::min(target, e) : std::max(target, e);
    }
    // With nothing selected, one record selected or all edges equal, no record is written and the
    // caller learns that nothing changed.
    if (!differ) return false;
    for (SRcvRegionData& r : v)
        if (r.flags & CRcvLayout::FLAG_SELECTED) place(r, target);
    return true;
}

}  // namespace

bool CRcvLayout::SelectedRcvTopAlign() {
    return AlignSelected(
        m_pRcvRegion, true, [](const SRcvRegionData& r) { return int(r.y); },
        [](SRcvRegionData& r, int t) { r.y = static_cast<uint16_t>(t); });
}

bool CRcvLayout::SelectedRcvLeftAlign() {
    return AlignSelected(
        m_pRcvRegion, true, [](const SRcvRegionData& r) { return int(r.x); },
        [](SRcvRegionData& r, int t) { r.x = static_cast<uint16_t>(t); });
}

// Aligning moves records and does not resize them, so the height is taken off the target: with
// bottoms at 300 and 400, a receiver of height 100 that ended at 300 gets y 300.
bool CRcvLayout::SelectedRcvBottomAlign() {
    return AlignSelected(
        m_pRcvRegion, false, [](const SRcvRegionData& r) { return r.y + r.height; },
        [](SRcvRegionData& r, int t) { r.y = static_cast<uint16_t>(t - r.height); });
}

bool CRcvLayout::SelectedRcvRightAlign() {
    return AlignSelected(
        m_pRcvRegion, false, [](const SRcvRegionData& r) { return r.x + r.width; },
        [](SRcvRegionData& r, int t) { r.x = static_cast<uint16_t>(t - r.width); });
}

void CRcvLayout::RoundAreaByModuleSize(int moduleWidth, int moduleHeight) {
    if (moduleWidth <= 0 || moduleHeight <= 0) return;  // no module to round to
    auto round = [](uint16_t v, int m) {
        // Rounds to the nearest multiple, halves upwards: for a module of 64, 96 becomes 128 and
        // 95 becomes 64. A size that would round to 0, such as 31, becomes one module, so no
        // receiver vanishes.
        const int n = static_cast<int>(std::round(static_cast<float>(v) / static_cast<float>(m)) *
                                       static_cast<float>(m));
        return static_cast<uint16_t>(n == 0 ? m : n);
    };
    for (SRcvRegionData& r : m_pRcvRegion) {
        r.width = round(r.width, moduleWidth);
        r.height = round(r.height, moduleHeight);
    }
    // Changed sizes shift the cells of a grid, so positions are worked out after all records are
    // rounded.
    if (m_bSimpleStyle) ReCalSimpleTopLeft();
}

void CRcvLayout::ReArraneByIndex() {
    if (m_bSimpleStyle) return;
    // Only a chain whose card indexes are a permutation of the positions is
    // rearranged; anything else would overwrite records or name none.
    const size_t n = m_pRcvRegion.size();
    // The new order is built apart from the list, so a return halfway leaves the layout untouched.
    std::vector<SRcvRegionData> out(n);
    std::vector<bool> taken(n, false);
    for (const SRcvRegionData& r : m_pRcvRegion) {
        // n distinct indexes from 0 to n - 1 fill every slot of out. Sender, port and flags are
        // not looked at, so two ports that both start at card 0 collide and the list stays as it
        // is. The negative test comes first because the cast would turn -1 into a huge number.
        if (r.cardIndex < 0 || static_cast<size_t>(r.cardIndex) >= n || taken[r.cardIndex]) return;
        taken[r.cardIndex] = true;
        out[static_cast<size_t>(r.cardIndex)] = r;
    }
    m_pRcvRegion.swap(out);
}
