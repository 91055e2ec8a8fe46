/*
 * Keeps a list of receiver records with position, size, sender, port, card number and flags, plus
 * the table of senders they refer to. In simple style the list is a row-major grid, resized
 * through ChangeColRowCount; in free style it is a plain list, resized through Resize.
 * SetRcvRegionInfo plugs a single record in or out, using the current sender and port and closing
 * gaps in the card numbers. Grid edits do not recompute the stored x and y, so ReCalSimpleTopLeft
 * has to run before those are read. No edit here calls SetModified, so the caller has to report a
 * change.
 */
#include "RcvLayout.h"

#include <algorithm>
#include <cstring>

namespace {

// Marks "no selection" in the 16-bit column, row and index values, so 0xFFFF cannot double as a
// real index.
constexpr uint16_t kNone = 0xFFFF;

}  // namespace

// A fresh record is 128 x 128 at the origin with no flag set. Cells and list entries created by a
// resize start from these values.
SRcvRegionData::SRcvRegionData()
    : cardIndex(0),
      flags(0),
      senderIndex(0),
      portIndex(0),
      x(0),
      y(0),
      width(128),
      height(128),
      outOffset{},
      reserved{} {}

SSenderPortInfo::SSenderPortInfo()
    : x(0),
      y(0),
      width(512),
      height(512),
      backupSrcSender(0xFF),
      backupSrcPort(0xFF),
      multiCntShow(1),
      reserved{} {}

SSenderInfoV2::SSenderInfoV2() : portCount(0), reserved{} {}

SSenderInfo::SSenderInfo() : tail{} {}

// Starts as a 1 x 1 grid with one default record and one default sender, so the grid counts and
// the list size agree from the outset.
CRcvLayout::CRcvLayout(IModify* modify)
    : m_pModify(modify),
      m_layoutHead{},
      m_pSenderInfo(1),
      m_totalSenderInfoCount(1),
      m_bModified(false),
      m_bSimpleStyle(true),
      m_colCount(1),
      m_rowCount(1),
      m_pRcvRegion(1),
      m_xOffset(0),
      m_yOffset(0),
      m_curSender(0),
      m_curPort(0),
      m_lastSelCol(kNone),
      m_lastSelRow(kNone),
      m_lastSelIndex(kNone) {
    m_layoutHead[0] = 2;
    m_layoutHead[1] = 1;  // port areas calculated from the receivers
}

// Delegates with a null observer, so a copy starts unmodified and keeps its own modified flag
// instead of reporting to the source's observer.
CRcvLayout::CRcvLayout(const CRcvLayout& other) : CRcvLayout(nullptr) {
    *this = other;
}

CRcvLayout& CRcvLayout::operator=(const CRcvLayout& other) {
    if (this == &other) return *this;
    // The observer, the modified flag and the sender addresses stay.
    std::memcpy(m_layoutHead, other.m_layoutHead, sizeof(m_layoutHead));
    m_bSimpleStyle = other.m_bSimpleStyle;
    m_colCount = other.m_colCount;
    m_rowCount = other.m_rowCount;
    m_pRcvRegion = other.m_pRcvRegion;
    m_xOffset = other.m_xOffset;
    m_yOffset = other.m_yOffset;
    m_lastSelCol = other.m_lastSelCol;
    m_lastSelRow = other.m_lastSelRow;
    m_lastSelIndex = other.m_lastSelIndex;
    m_curSender = other.m_curSender;
    m_curPort = other.m_curPort;
    m_pSenderInfo = other.m_pSenderInfo;
    m_totalSenderInfoCount = other.m_totalSenderInfoCount;
    return *this;
}

CRcvLayout::~CRcvLayout() {
    Reset();
    ClearSenderInfoV2();
    m_senderIPList.clear();
}

// The counts drop to zero together with the list, so CellIndex rejects every cell afterwards. The
// style and the sender table are left as they are.
void CRcvLayout::ClearRecords() {
    m_pRcvRegion.clear();
    m_colCount = 0;
    m_rowCount = 0;
    m_xOffset = 0;
    m_yOffset = 0;
    m_curSender = 0;
    m_curPort = 0;
    m_lastSelCol = m_lastSelRow = m_lastSelIndex = kNone;
}

void CRcvLayout::Reset() {
    ClearRecords();
}

// With an observer attached the flag lives there; m_bModified counts only without one.
bool CRcvLayout::IsModified() {
    return m_pModify ? m_pModify->IsModified() : m_bModified;
}

void CRcvLayout::SetModified(bool modified) {
    if (m_pModify)
        m_pModify->SetModified(modified);
    else
        m_bModified = modified;
}

int CRcvLayout::GetRcvMaxWidth() {
    return GetValidRcvMaxWidth();
}

int CRcvLayout::GetRcvMaxHeight() {
    return GetValidRcvMaxHeight();
}

// The widest record not flagged no-use, or 0 when there is none. The braces copy the field into a
// temporary, because std::max takes references and the record is packed.
uint16_t CRcvLayout::GetValidRcvMaxWidth() const {
    uint16_t best = 0;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (!(r.flags & FLAG_NO_USE)) best = std::max<uint16_t>(best, uint16_t{r.width});
    return best;
}

uint16_t CRcvLayout::GetValidRcvMaxHeight() const {
    uint16_t best = 0;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (!(r.flags & FLAG_NO_USE)) best = std::max<uint16_t>(best, uint16_t{r.height});
    return best;
}

// ---- style and grid ----

void CRcvLayout::SetSimpleStyle(bool simple) {
    // Going to simple style keeps the records only if they still fill the grid. A 3 x 2 grid that
    // lost one no-use record on the way to free style has 5 records, not 6, and is replaced by a
    // single default record.
    if (simple == m_bSimpleStyle) return;
    if (simple) {
        if (static_cast<size_t>(m_colCount) * m_rowCount != m_pRcvRegion.size()) {
            m_pRcvRegion.assign(1, SRcvRegionData());
            m_colCount = m_rowCount = 1;
        }
        m_bSimpleStyle = true;
        return;
    }
    // The style has to change first: both calls below return at once while the grid style is on.
    m_bSimpleStyle = false;
    MoveInitedRcvToPrev();
    GetRidOfVoidCard();
}

// Row-major position of a cell, or -1 in free style or outside the grid. With 4 columns, cell (2,
// 1) is 1 * 4 + 2 = 6.
int CRcvLayout::CellIndex(int col, int row) const {
    if (!m_bSimpleStyle || col < 0 || row < 0 || col >= m_colCount || row >= m_rowCount) return -1;
    const size_t i = static_cast<size_t>(row) * m_colCount + static_cast<size_t>(col);
    return i < m_pRcvRegion.size() ? static_cast<int>(i) : -1;
}

const SRcvRegionData* CRcvLayout::Cell(int col, int row) const {
    const int i = CellIndex(col, row);
    return i < 0 ? nullptr : &m_pRcvRegion[static_cast<size_t>(i)];
}

// Returns 0 on success, 1 for counts out of range, 2 or 3 when the total width or height passes
// 65535, and 4 in free style. A failure leaves the layout untouched, because the new grid is built
// aside and swapped in at the end. Success unplugs every record, even when the size stays the
// same, since the old card numbers no longer describe the wiring.
int CRcvLayout::ChangeColRowCount(int cols, int rows) {
    if (!m_bSimpleStyle) return 4;
    if (cols < 0 || rows < 0 || cols > MAX_GRID || rows > MAX_GRID) return 1;
    if (cols * rows > MAX_RECEIVERS) return 1;
    auto unplug = [this]() {
        for (SRcvRegionData& r : m_pRcvRegion) {
            r.cardIndex = 0;
            r.flags = static_cast<uint8_t>(r.flags & ~(FLAG_INITED | FLAG_NO_USE));
        }
    };
    if (cols == m_colCount && rows == m_rowCount) {
        unplug();
        return 0;
    }
    // ClearRecords zeroes both counts, so the requested ones are stored after it. A 0 x 5 grid
    // thus keeps its 5 rows and gets them back when columns are added.
    if (cols == 0 || rows == 0) {
        ClearRecords();
        m_colCount = static_cast<uint16_t>(cols);
        m_rowCount = static_cast<uint16_t>(rows);
        return 0;
    }
    const int oldCols = m_colCount;
    const int oldRows = m_rowCount;
    const int keepCols = std::min(cols, oldCols);
    const int keepRows = std::min(rows, oldRows);
    std::vector<SRcvRegionData> grid(static_cast<size_t>(cols) * rows);
    auto at = [&grid, cols](int c, int r) -> SRcvRegionData& {
        return grid[static_cast<size_t>(r) * cols + c];
    };
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepCols; ++c)
            at(c, r) = m_pRcvRegion[static_cast<size_t>(r) * oldCols + c];
    // New cells take the size of the last old cell in their row; their other fields stay at the
    // defaults.
    if (cols > oldCols && oldCols > 0) {
        for (int r = 0; r < keepRows; ++r) {
            const SRcvRegionData& last = at(oldCols - 1, r);
            for (int c = oldCols; c < cols; ++c) {
                at(c, r).width = last.width;
                at(c, r).height = last.height;
            }
        }
        // One row is enough for the sum as long as the cells of a column share a width. Growing
        // one 40000-wide column to two gives 80000, which 16-bit positions cannot hold, so the
        // result is 2.
        if (keepRows > 0) {
            uint32_t sum = 0;
            for (int c = 0; c < cols; ++c) sum += at(c, 0).width;
            if (sum > 0xFFFF) return 2;
        }
    }
    // Runs after the columns are filled, because the new corner cells copy from them. From 2 x 2
    // to 3 x 3, cell (2, 2) takes its size from (2, 1), which got it from (1, 1).
    if (rows > oldRows && oldRows > 0) {
        for (int c = 0; c < cols; ++c) {
            const SRcvRegionData& last = at(c, oldRows - 1);
            for (int r = oldRows; r < rows; ++r) {
                at(c, r).width = last.width;
                at(c, r).height = last.height;
            }
        }
        uint32_t sum = 0;
        for (int r = 0; r < rows; ++r) sum += at(0, r).height;
        if (sum > 0xFFFF) return 3;
    }
    m_pRcvRegion.swap(grid);
    m_colCount = static_cast<uint16_t>(cols);
    m_rowCount = static_cast<uint16_t>(rows);
    unplug();
    return 0;
}

bool CRcvLayout::AddCol() {
    return ChangeColRowCount(m_colCount + 1, m_rowCount) == 0;
}

bool CRcvLayout::AddRow() {
    return ChangeColRowCount(m_colCount, m_rowCount + 1) == 0;
}

// Appends a column and then shifts. Column col ends up as a copy of the one it pushed right,
// already unplugged by the resize. Widths 100, 200 with an insert at 0 become 100, 200, 200 and
// then 100, 100, 200. With col equal to the old count nothing shifts and this is a plain append.
bool CRcvLayout::InsertCol(int col) {
    const int oldCols = m_colCount;
    if (col < 0 || col > oldCols) return false;
    if (ChangeColRowCount(oldCols + 1, m_rowCount) != 0) return false;
    const int cols = m_colCount;
    // Goes from the right so that no cell is overwritten before it has been copied.
    for (int r = 0; r < m_rowCount; ++r)
        for (int c = oldCols - 1; c >= col; --c)
            m_pRcvRegion[static_cast<size_t>(r) * cols + c + 1] =
                m_pRcvRegion[static_cast<size_t>(r) * cols + c];
    return true;
}

bool CRcvLayout::InsertRow(int row) {
    const int oldRows = m_rowCount;
    if (row < 0 || row > oldRows) return false;
    if (ChangeColRowCount(m_colCount, oldRows + 1) != 0) return false;
    const size_t cols = m_colCount;
    // Goes from the bottom up for the same reason: each row must be copied before the row above
    // lands on it.
    for (size_t c = 0; c < cols; ++c)
        for (int r = oldRows - 1; r >= row; --r)
            m_pRcvRegion[(static_cast<size_t>(r) + 1) * cols + c] =
                m_pRcvRegion[static_cast<size_t>(r) * cols + c];
    return true;
}

// Moves the later columns one to the left, so that the column the resize cuts off is the spare
// last one. Removing the only column empties the layout, and any success unplugs the remaining
// records.
bool CRcvLayout::RemoveCol(int col) {
    if (!m_bSimpleStyle || col < 0 || col >= m_colCount) return false;
    const size_t cols = m_colCount;
    for (size_t r = 0; r < m_rowCount; ++r)
        for (size_t c = static_cast<size_t>(col); c + 1 < cols; ++c)
            m_pRcvRegion[r * cols + c] = m_pRcvRegion[r * cols + c + 1];
    return ChangeColRowCount(m_colCount - 1, m_rowCount) == 0;
}

bool CRcvLayout::RemoveRow(int row) {
    if (!m_bSimpleStyle || row < 0 || row >= m_rowCount) return false;
    const size_t cols = m_colCount;
    for (size_t c = 0; c < cols; ++c)
        for (size_t r = static_cast<size_t>(row); r + 1 < m_rowCount; ++r)
            m_pRcvRegion[r * cols + c] = m_pRcvRegion[(r + 1) * cols + c];
    return ChangeColRowCount(m_colCount, m_rowCount - 1) == 0;
}

bool CRcvLayout::RemoveCol() {
    if (!m_bSimpleStyle || m_colCount < 1) return false;
    return ChangeColRowCount(m_colCount - 1, m_rowCount) == 0;
}

bool CRcvLayout::RemoveRow() {
    if (!m_bSimpleStyle || m_rowCount < 1) return false;
    return ChangeColRowCount(m_colCount, m_rowCount - 1) == 0;
}

// Rebuilds the stored positions by adding up heights down each column and widths along each row,
// without the layout offsets. Widths 128, 256 give x = 0, 128. Returns 3 or 2 when a start
// position passes 65535; cells handled before that keep their new positions. Free style returns 0
// and changes nothing.
int CRcvLayout::ReCalSimpleTopLeft() {
    if (!m_bSimpleStyle) return 0;
    const size_t cols = m_colCount;
    const size_t n = m_pRcvRegion.size();
    for (size_t c = 0; c < cols; ++c) {
        uint32_t sum = 0;
        for (size_t i = c; i < n && i < cols * m_rowCount; i += cols) {
            if (sum > 0xFFFF) return 3;
            m_pRcvRegion[i].y = static_cast<uint16_t>(sum);
            sum += m_pRcvRegion[i].height;
        }
    }
    for (size_t r = 0; r < m_rowCount; ++r) {
        uint32_t sum = 0;
        for (size_t c = 0; c < cols && r * cols + c < n; ++c) {
            if (sum > 0xFFFF) return 2;
            m_pRcvRegion[r * cols + c].x = static_cast<uint16_t>(sum);
            sum += m_pRcvRegion[r * cols + c].width;
        }
    }
    return 0;
}

void CRcvLayout::SetXOffset(unsigned short offset) {
    if (m_bSimpleStyle) m_xOffset = offset;
}

void CRcvLayout::SetYOffset(unsigned short offset) {
    if (m_bSimpleStyle) m_yOffset = offset;
}

// ---- receiver list ----

bool CRcvLayout::Resize(unsigned short count, bool moveInUseFirst) {
    // Free style only. A count of 0 goes through ClearRecords and so also resets the offsets, the
    // current sender and port and the last selection, which other counts leave alone.
    if (m_bSimpleStyle || count > MAX_RECEIVERS) return false;
    if (count == m_pRcvRegion.size()) return true;
    if (count == 0) {
        ClearRecords();
        return true;
    }
    // Shrinking cuts from the end, so in-use records are moved to the front to be the last ones
    // lost.
    if (moveInUseFirst) MoveInitedRcvToPrev();
    m_pRcvRegion.resize(count);
    return true;
}

bool CRcvLayout::ChangeTotalCount(unsigned short count) {
    return Resize(count, true);
}

// The argument is the new total, not the number to add; a smaller total cuts records from the end.
// Each new record takes its list position as card number and sits to the right of the one before
// it. Growing from 2 to 4 after a record at x = 128, width 128 gives x = 256 and 384.
bool CRcvLayout::AddRegion2Right(unsigned short count) {
    const size_t old = m_pRcvRegion.size();
    if (!Resize(count, false)) return false;
    for (size_t i = old; i < m_pRcvRegion.size(); ++i) {
        SRcvRegionData& r = m_pRcvRegion[i];
        r.cardIndex = static_cast<int16_t>(i);
        if (i == 0) continue;
        const SRcvRegionData& prev = m_pRcvRegion[i - 1];
        r.width = prev.width;
        r.height = prev.height;
        r.y = prev.y;
        r.x = static_cast<uint16_t>(prev.x + prev.width);
    }
    return true;
}

// Drops an idle record if there is one, since ChangeTotalCount moves the in-use records forward
// first.
bool CRcvLayout::Remove() {
    if (m_bSimpleStyle || m_pRcvRegion.empty()) return false;
    return ChangeTotalCount(static_cast<unsigned short>(m_pRcvRegion.size() - 1));
}

bool CRcvLayout::Remove(int index) {
    if (m_bSimpleStyle || index < 0 || static_cast<size_t>(index) >= m_pRcvRegion.size())
        return false;
    // Shrunk without moving in-use records forward: that would drop another
    // record in place of the duplicate the shift leaves at the end.
    std::copy(m_pRcvRegion.begin() + index + 1, m_pRcvRegion.end(), m_pRcvRegion.begin() + index);
    return Resize(static_cast<unsigned short>(m_pRcvRegion.size() - 1), false);
}

// Keeps the in-use records in order, while idle ones may change places. With a and c idle and b
// and d in use, a b c d becomes b a c d and then b d c a. List indices held by a caller can
// therefore point at other records afterwards.
void CRcvLayout::MoveInitedRcvToPrev() {
    if (m_bSimpleStyle) return;
    size_t write = 0;
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
        if (!InUse(m_pRcvRegion[i])) continue;
        if (i != write) std::swap(m_pRcvRegion[i], m_pRcvRegion[write]);
        ++write;
    }
}

void CRcvLayout::GetRidOfVoidCard() {
    if (m_bSimpleStyle) return;
    m_pRcvRegion.erase(
        std::remove_if(m_pRcvRegion.begin(), m_pRcvRegion.end(),
                       [](const SRcvRegionData& r) { return (r.flags & FLAG_NO_USE) != 0; }),
        m_pRcvRegion.end());
}

// Highest card number in use on the port, or -1 when it has none.
int CRcvLayout::GetMaxRcvIndex(int port) const {
    int best = -1;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if (InUse(r) && r.portIndex == port) best = std::max(best, static_cast<int>(r.cardIndex));
    return best;
}

// ---- receiver records ----

SRcvRegionData* CRcvLayout::GetRcvRegion(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_pRcvRegion.size()) return nullptr;
    return &m_pRcvRegion[static_cast<size_t>(index)];
}

SRcvRegionData* CRcvLayout::GetRcvRegion(int col, int row) {
    const int i = CellIndex(col, row);
    return i < 0 ? nullptr : &m_pRcvRegion[static_cast<size_t>(i)];
}

// Gives a copy, and leaves out untouched when the index is past the end.
bool CRcvLayout::GetRcvRegion(unsigned short index, SRcvRegionData& out) const {
    if (index >= m_pRcvRegion.size()) return false;
    out = m_pRcvRegion[index];
    return true;
}

bool CRcvLayout::GetRcvRegion(unsigned short col, unsigned short row, SRcvRegionData& out) const {
    const SRcvRegionData* r = Cell(col, row);
    if (r == nullptr) return false;
    out = *r;
    return true;
}

bool CRcvLayout::SetRcvRegion(unsigned short index, const SRcvRegionData& region) {
    if (index >= m_pRcvRegion.size()) return false;
    m_pRcvRegion[index] = region;
    // A grid row shares one height and a grid column one width, so the new size spreads. With 3
    // columns, index 4 sets the height of records 3, 4, 5 and the width of records 1, 4, 7.
    if (m_bSimpleStyle && m_colCount > 0) {
        const size_t cols = m_colCount;
        const size_t row = index / cols, col = index % cols;
        for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
            if (i / cols == row) m_pRcvRegion[i].height = region.height;
            if (i % cols == col) m_pRcvRegion[i].width = region.width;
        }
    }
    return true;
}

bool CRcvLayout::SetRcvRegion(unsigned short col, unsigned short row,
                              const SRcvRegionData& region) {
    const int i = CellIndex(col, row);
    return i >= 0 && SetRcvRegion(static_cast<unsigned short>(i), region);
}

// The caller must have checked index. A grid cell is placed from the sizes before it and not from
// its stored x and y, so the result is right even before ReCalSimpleTopLeft has run. With 3
// columns, record 4 has x = width of record 3 and y = height of record 1.
void CRcvLayout::ShowPosition(size_t index, uint16_t& x, uint16_t& y) const {
    const SRcvRegionData& r = m_pRcvRegion[index];
    if (!m_bSimpleStyle || m_colCount == 0) {
        x = r.x;
        y = r.y;
        return;
    }
    const size_t cols = m_colCount;
    uint16_t sx = 0, sy = 0;
    for (size_t i = index - index % cols; i < index; ++i)
        sx = static_cast<uint16_t>(sx + m_pRcvRegion[i].width);
    for (size_t i = index % cols; i < index; i += cols)
        sy = static_cast<uint16_t>(sy + m_pRcvRegion[i].height);
    x = sx;
    y = sy;
}

bool CRcvLayout::GetRcvShowRect(unsigned short index, SRcvShowRect& rect) const {
    if (index >= m_pRcvRegion.size()) return false;
    uint16_t x, y;  // the record is packed: no references into it
    ShowPosition(index, x, y);
    rect.x = x;
    rect.y = y;
    rect.width = m_pRcvRegion[index].width;
    rect.height = m_pRcvRegion[index].height;
    return true;
}

bool CRcvLayout::GetRcvShowRect(unsigned short col, unsigned short row, SRcvShowRect& rect) const {
    const int i = CellIndex(col, row);
    return i >= 0 && GetRcvShowRect(static_cast<unsigned short>(i), rect);
}

// Bits of info.mask choose what is applied: 0x01 x, 0x02 y, 0x04 width, 0x08 height, 0x10 card
// number, 0x20 plugged in or out, 0x40 no-use, 0x80 marked. The order below matters: the card
// number comes before the plug step, which uses it as the place in the chain, and no-use comes
// last because it resets the wiring. With applyToLine a size spreads over the grid column or row.
bool CRcvLayout::SetRcvRegionInfo(int index, SRcvRegionEx& info, bool applyToLine) {
    if (index < 0 || static_cast<size_t>(index) >= m_pRcvRegion.size()) return false;
    SRcvRegionData& r = m_pRcvRegion[static_cast<size_t>(index)];
    const uint32_t mask = info.mask;
    const bool grid = m_bSimpleStyle && applyToLine && m_colCount > 0;
    const size_t cols = m_colCount;
    if (mask & 0x01) r.x = info.x;
    if (mask & 0x02) r.y = info.y;
    if (mask & 0x04) {
        r.width = info.width;
        if (grid)
            for (size_t i = static_cast<size_t>(index) % cols; i < m_pRcvRegion.size(); i += cols)
                m_pRcvRegion[i].width = info.width;
    }
    if (mask & 0x08) {
        r.height = info.height;
        if (grid) {
            // Integer division finds the start of the row: with 3 columns, index 5 gives 5 / 3 * 3
            // = 3.
            const size_t first = static_cast<size_t>(index) / cols * cols;
            for (size_t i = first; i < first + cols && i < m_pRcvRegion.size(); ++i)
                m_pRcvRegion[i].height = info.height;
        }
    }
    if (mask & 0x10) r.cardIndex = info.cardIndex;
    if (mask & 0x80)
        r.flags = static_cast<uint8_t>((r.flags & ~FLAG_MARKED) | (info.flags & FLAG_MARKED));
    if (mask & 0x20) {
        if (info.flags & FLAG_INITED) {
            // Only the sender and port are filled in here; the card number has to come from the
            // 0x10 bit or be set beforehand.
            r.flags |= FLAG_INITED;
            r.senderIndex = static_cast<uint16_t>(m_curSender);
            // A backup port's receivers join the chain of the port it backs up.
            const SSenderPortInfo* port = PortRecord(m_curSender, m_curPort);
            r.portIndex = static_cast<uint16_t>(
                port && IsPortValue(port->backupSrcPort) ? port->backupSrcPort : m_curPort);
        } else {
            r.flags = static_cast<uint8_t>(r.flags & ~FLAG_INITED);
            // Copied out because the loop also reaches r itself and zeroes its card number and
            // port; later records would then be compared with the wrong values.
            const int16_t k = r.cardIndex;
            const uint16_t sender = r.senderIndex, portIndex = r.portIndex;
            for (SRcvRegionData& o : m_pRcvRegion) {
                if (o.senderIndex != sender || o.portIndex != portIndex) continue;
                // Later cards on the same port move up by one: unplugging card 1 of 0, 1, 2, 3
                // turns 2 and 3 into 1 and 2.
                if (o.cardIndex > k) {
                    --o.cardIndex;
                } else if (o.cardIndex == k) {
                    o.cardIndex = 0;
                    o.portIndex = 0;
                    o.flags = static_cast<uint8_t>(o.flags & ~FLAG_INITED);
                }
            }
        }
    }
    if (mask & 0x40) {
        // A plugged-in record that goes out of use leaves a gap, which the cards behind it close.
        // If the 0x20 step has just unplugged it, FLAG_INITED is already clear and the numbers are
        // not moved twice.
        if ((r.flags & FLAG_INITED) && (info.flags & FLAG_NO_USE)) {
            for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
                SRcvRegionData& o = m_pRcvRegion[i];
                if (i == static_cast<size_t>(index) || !(o.flags & FLAG_INITED)) continue;
                if (o.senderIndex == r.senderIndex && o.portIndex == r.portIndex &&
                    o.cardIndex > r.cardIndex)
                    --o.cardIndex;
            }
        }
        // Setting or clearing no-use both end with the record unplugged, so no-use and plugged-in
        // do not remain set together.
        r.flags = static_cast<uint8_t>((r.flags & ~(FLAG_INITED | FLAG_NO_USE)) |
                                       (info.flags & FLAG_NO_USE));
        r.cardIndex = 0;
        r.senderIndex = 0;
        r.portIndex = 0;
    }
    return true;
}

bool CRcvLayout::SetRcvRegionWidth(unsigned short index, int width, bool applyToColumn) {
    if (index >= m_pRcvRegion.size()) return false;
    const uint16_t w = static_cast<uint16_t>(width);
    m_pRcvRegion[index].width = w;
    // Without applyToColumn the other cells of the column keep their width, so columns may then
    // differ from row to row.
    if (m_bSimpleStyle && applyToColumn && m_colCount > 0)
        for (size_t i = index % m_colCount; i < m_pRcvRegion.size(); i += m_colCount)
            m_pRcvRegion[i].width = w;
    return true;
}

bool CRcvLayout::SetRcvRegionHeight(unsigned short index, int height, bool applyToRow) {
    if (index >= m_pRcvRegion.size()) return false;
    const uint16_t h = static_cast<uint16_t>(height);
    m_pRcvRegion[index].height = h;
    if (m_bSimpleStyle && applyToRow && m_colCount > 0) {
        const size_t first = index / m_colCount * m_colCount;
        for (size_t i = first; i < first + m_colCount && i < m_pRcvRegion.size(); ++i)
            m_pRcvRegion[i].height = h;
    }
    return true;
}

// ---- flags ----

namespace {

// Holds the range check for the queries by index: past the end no flag counts as set.
bool FlagOf(const std::vector<SRcvRegionData>& v, size_t i, uint8_t flag) {
    return i < v.size() && (v[i].flags & flag) != 0;
}

}  // namespace

bool CRcvLayout::IsInited(unsigned short index) const {
    return FlagOf(m_pRcvRegion, index, FLAG_INITED);
}

// The column and row forms answer false in free style, where Cell finds no record.
bool CRcvLayout::IsInited(unsigned short col, unsigned short row) const {
    const SRcvRegionData* r = Cell(col, row);
    return r && (r->flags & FLAG_INITED);
}

bool CRcvLayout::IsNoUse(unsigned short index) const {
    return FlagOf(m_pRcvRegion, index, FLAG_NO_USE);
}

bool CRcvLayout::IsNoUse(unsigned short col, unsigned short row) const {
    const SRcvRegionData* r = Cell(col, row);
    return r && (r->flags & FLAG_NO_USE);
}

bool CRcvLayout::IsRcvRegionSelected(unsigned short index) const {
    return FlagOf(m_pRcvRegion, index, FLAG_SELECTED);
}

bool CRcvLayout::IsRcvRegionSelected(unsigned short col, unsigned short row) const {
    const SRcvRegionData* r = Cell(col, row);
    return r && (r->flags & FLAG_SELECTED);
}

bool CRcvLayout::IsRcvRegionOutOffset(unsigned short index) const {
    return FlagOf(m_pRcvRegion, index, FLAG_OUT_OFFSET);
}

bool CRcvLayout::IsRcvRegionOutOffset(unsigned short col, unsigned short row) const {
    const SRcvRegionData* r = Cell(col, row);
    return r && (r->flags & FLAG_OUT_OFFSET);
}

void CRcvLayout::SelectRcvRegion(unsigned short index, bool select) {
    if (index >= m_pRcvRegion.size()) return;
    // A reference into the packed record works here because flags is a single byte.
    uint8_t& f = m_pRcvRegion[index].flags;
    f = static_cast<uint8_t>(select ? f | FLAG_SELECTED : f & ~FLAG_SELECTED);
}

void CRcvLayout::SelectRcvRegion(unsigned short col, unsigned short row, bool select) {
    const int i = CellIndex(col, row);
    if (i >= 0) SelectRcvRegion(static_cast<unsigned short>(i), select);
}

// Plugging in uses the current sender and port, and plugging out renumbers the rest of the chain,
// both in SetRcvRegionInfo. The caller must have set the card number first.
void CRcvLayout::SetIsInited(unsigned short index, bool inited) {
    if (index >= m_pRcvRegion.size()) return;
    SRcvRegionEx info;
    info.mask = 0x20;
    info.flags = inited ? FLAG_INITED : 0;
    SetRcvRegionInfo(index, info, true);
}

void CRcvLayout::SetIsInited(unsigned short col, unsigned short row, bool inited) {
    const int i = CellIndex(col, row);
    if (i >= 0) SetIsInited(static_cast<unsigned short>(i), inited);
}

// Works on the grid only, where a cell without a card must stay as a placeholder; the switch to
// free style erases such records.
void CRcvLayout::SetNoUse(unsigned short index, bool noUse) {
    if (!m_bSimpleStyle || index >= m_pRcvRegion.size()) return;
    SRcvRegionEx info;
    info.mask = 0x40;
    info.flags = noUse ? FLAG_NO_USE : 0;
    SetRcvRegionInfo(index, info, false);
}

// Since every record is unplugged at once, no renumbering is needed. The sender and port fields
// keep their old values.
void CRcvLayout::ResetIndex() {
    for (SRcvRegionData& r : m_pRcvRegion) {
        r.cardIndex = 0;
        r.flags = static_cast<uint8_t>(r.flags & ~(FLAG_INITED | FLAG_NO_USE));
    }
}

// ---- selection ----

void CRcvLayout::SelectAll() {
    for (SRcvRegionData& r : m_pRcvRegion) r.flags |= FLAG_SELECTED;
}

// Returns whether anything was selected before, so a caller can tell if the selection changed.
bool CRcvLayout::SelectNone() {
    bool any = false;
    for (SRcvRegionData& r : m_pRcvRegion) {
        any = any || (r.flags & FLAG_SELECTED);
        r.flags = static_cast<uint8_t>(r.flags & ~FLAG_SELECTED);
    }
    return any;
}

namespace {

uint16_t CountFlag(const std::vector<SRcvRegionData>& v, uint8_t flag) {
    uint16_t n = 0;
    for (const SRcvRegionData& r : v)
        if (r.flags & flag) ++n;
    return n;
}

}  // namespace

uint16_t CRcvLayout::GetSelectedCount() const {
    return CountFlag(m_pRcvRegion, FLAG_SELECTED);
}

uint16_t CRcvLayout::GetNoUseCount() const {
    return CountFlag(m_pRcvRegion, FLAG_NO_USE);
}

uint16_t CRcvLayout::GetOutOffsetCount() const {
    return CountFlag(m_pRcvRegion, FLAG_OUT_OFFSET);
}

// Comparing both bits at once counts marked records that are not no-use; with both set, the masked
// value differs from FLAG_MARKED.
uint16_t CRcvLayout::GetValidMarkedCount() const {
    uint16_t n = 0;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if ((r.flags & (FLAG_MARKED | FLAG_NO_USE)) == FLAG_MARKED) ++n;
    return n;
}

// Gives a list index, or 0xFFFF when nothing is selected; the overload with sender and port gives
// a card number, or -1.
uint16_t CRcvLayout::GetFirstSelect() const {
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i)
        if (m_pRcvRegion[i].flags & FLAG_SELECTED) return static_cast<uint16_t>(i);
    return kNone;
}

int CRcvLayout::GetFirstSelect(int sender, int port) const {
    const int count = static_cast<int>(m_pRcvRegion.size());
    int best = count;
    for (const SRcvRegionData& r : m_pRcvRegion)
        if ((r.flags & FLAG_SELECTED) && InUse(r) &&
            (r.senderIndex == sender || r.portIndex == port) && r.cardIndex < best)
            best = r.cardIndex;
    return best < count ? best : -1;
}

// The topmost selected record wins, then the leftmost: one at (100, 0) beats one at (0, 10). It
// compares stored positions, so on a grid ReCalSimpleTopLeft must have run after the last size
// change.
uint16_t CRcvLayout::GetTopLeftSelect() const {
    uint16_t best = kNone;
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
        const SRcvRegionData& r = m_pRcvRegion[i];
        if (!(r.flags & FLAG_SELECTED)) continue;
        if (best == kNone) {
            best = static_cast<uint16_t>(i);
            continue;
        }
        const SRcvRegionData& b = m_pRcvRegion[best];
        if (r.y < b.y || (r.y == b.y && r.x < b.x)) best = static_cast<uint16_t>(i);
    }
    return best;
}

// Collects what the selected records have in common. Info takes the values of the first one, and
// each field in which another differs loses its mask bit, using the same bits as SetRcvRegionInfo.
// Two records that differ only in y give 0xFFFFFFFD. With nothing selected it returns false, and
// the mask stays all ones.
bool CRcvLayout::GetSelectedRcvRegionInfo(SRcvRegionEx& info) const {
    info.mask = 0xFFFFFFFFu;
    bool first = true;
    for (const SRcvRegionData& r : m_pRcvRegion) {
        if (!(r.flags & FLAG_SELECTED)) continue;
        if (first) {
            // Assigns just the base part, so the mask set above survives.
            static_cast<SRcvRegionData&>(info) = r;
            first = false;
            continue;
        }
        const uint8_t diff = static_cast<uint8_t>(r.flags ^ info.flags);
        if (r.x != info.x) info.mask &= ~0x01u;
        if (r.y != info.y) info.mask &= ~0x02u;
        if (r.width != info.width) info.mask &= ~0x04u;
        if (r.height != info.height) info.mask &= ~0x08u;
        if (r.cardIndex != info.cardIndex) info.mask &= ~0x10u;
        if (diff & FLAG_INITED) info.mask &= ~0x20u;
        if (diff & FLAG_NO_USE) info.mask &= ~0x40u;
        if (diff & FLAG_MARKED) info.mask &= ~0x80u;
    }
    if (first) {
        info.flags = 0;
        return false;
    }
    return true;
}

// An index outside the list clears the last selection. The column and row are derived on the grid
// only, as free style has neither.
void CRcvLayout::SetLastSelIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_pRcvRegion.size()) {
        m_lastSelCol = m_lastSelRow = m_lastSelIndex = kNone;
        return;
    }
    m_lastSelIndex = static_cast<uint16_t>(index);
    if (m_bSimpleStyle && m_colCount > 0) {
        m_lastSelCol = static_cast<uint16_t>(index % m_colCount);
        m_lastSelRow = static_cast<uint16_t>(index / m_colCount);
    }
}

// Unplugs the selected records but leaves them in the list, then moves the selection to a
// neighbour. It returns false for the grid style and true otherwise, even when there was nothing
// to unplug.
bool CRcvLayout::RemoveSel() {
    if (m_bSimpleStyle) return false;
    bool removed = false;
    int lastCard = 0, lastPort = 0;
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
        const SRcvRegionData& r = m_pRcvRegion[i];
        if ((r.flags & (FLAG_SELECTED | FLAG_INITED)) != (FLAG_SELECTED | FLAG_INITED)) continue;
        // Read before the call below, which zeroes both fields. Earlier passes may already have
        // lowered this card number, so it fits the chain as it is now.
        lastCard = r.cardIndex;
        lastPort = r.portIndex;
        removed = true;
        SRcvRegionEx info;
        info.mask = 0x20;
        info.flags = 0;
        SetRcvRegionInfo(static_cast<int>(i), info, false);
    }
    if (!removed) return true;
    int target;
    // The card before the last one unplugged is selected next. After card 0 there is none before
    // it, so the highest remaining card is taken: with 0 removed from 0, 1, 2, 3 the rest become
    // 0, 1, 2 and card 2 is chosen.
    if (lastCard > 0) {
        target = lastCard - 1;
    } else {
        target = GetMaxRcvIndex(lastPort);
        if (target < 0) {
            SelectNone();
            return true;
        }
    }
    for (size_t i = 0; i < m_pRcvRegion.size(); ++i) {
        const SRcvRegionData& r = m_pRcvRegion[i];
        if ((r.flags & FLAG_INITED) && r.cardIndex == target && r.portIndex == lastPort) {
            SelectNone();
            m_pRcvRegion[i].flags |= FLAG_SELECTED;
            SetLastSelIndex(static_cast<int>(i));
            return true;
        }
    }
    return true;
}

// ---- sender table ----

bool CRcvLayout::ChangeSenderInfoV2(unsigned short count) {
    if (count > MAX_SENDERS) return false;
    // Senders below the new count keep their settings and added ones get defaults. The separate
    // count must follow the table size.
    m_pSenderInfo.resize(count);
    m_totalSenderInfoCount = count;
    return true;
}

void CRcvLayout::ClearSenderInfoV2() {
    m_pSenderInfo.clear();
    m_totalSenderInfoCount = 0;
}

// Receivers are recorded under the port that is backed up, so the backup port has to be looked up
// separately to be counted. Gives -1 when no receiver is in use.
int CRcvLayout::GetMaxPortIndex() const {
    int best = -1;
    for (const SRcvRegionData& r : m_pRcvRegion) {
        if (!InUse(r)) continue;
        best = std::max(best, static_cast<int>(r.portIndex));
        best = std::max(best, GetBackupDestPort(r.senderIndex, r.portIndex));
    }
    return best;
}

// Same approach for senders: a backup sender counts although no receiver record names it.
int CRcvLayout::GetMaxShowScIndex() const {
    int best = -1;
    for (const SRcvRegionData& r : m_pRcvRegion) {
        if (!InUse(r)) continue;
        best = std::max(best, static_cast<int>(r.senderIndex));
        best = std::max(best, GetBackupDestSender(r.senderIndex));
    }
    return best;
}

// Null when the sender or port is out of range, so callers must test it. The pointer leads into
// the sender table and can become invalid when ChangeSenderInfoV2 resizes it.
const SSenderPortInfo* CRcvLayout::PortRecord(int sender, int port) const {
    if (!IsSender(sender) || !IsPort(port)) return nullptr;
    return &m_pSenderInfo[static_cast<size_t>(sender)].port[port];
}
