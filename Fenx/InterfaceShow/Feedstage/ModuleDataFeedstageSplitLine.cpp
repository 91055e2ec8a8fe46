// Reference lines: the page's copy of each sender's guide lines, sent to the
// device directly on every edit, and the cells they cut the canvas into.
#include <set>

#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"

using namespace feedstage;

namespace {
// Returns a reference, so that callers change the record's own count.
uint16_t& Count(SHwSenderSpiltLineData& d, bool hori) {
    return hori ? d.horiCount : d.vertCount;
}
uint16_t* Positions(SHwSenderSpiltLineData& d, bool hori) {
    return hori ? d.horiPos : d.vertPos;
}
// Limits the stored count to the room in the arrays, so that loops over the lines cannot run past
// their end.
int Lines(const SHwSenderSpiltLineData& d, bool hori) {
    return qMin<int>(hori ? d.horiCount : d.vertCount, SPLIT_LINE_SLOTS);
}
const uint16_t* Positions(const SHwSenderSpiltLineData& d, bool hori) {
    return hori ? d.horiPos : d.vertPos;
}

// Writes a set's positions back ascending from entry 0.
void WriteBack(uint16_t* pos, const std::set<int>& values) {
    // The set sorts the values and drops duplicates. Entries behind the last one written keep
    // their old value, so callers turn repeated positions away beforehand.
    int k = 0;
    for (int v : values) pos[k++] = static_cast<uint16_t>(v);
}

// Starts of the columns (or rows) and the end of the last one.
QList<QPair<int, int>> Spans(const SHwSenderSpiltLineData& d, bool hori, int length) {
    // n lines give n + 1 spans with inclusive ends, as QRect expects: a length of 1920 with one
    // line at 960 gives 0 to 959 and 960 to 1919. This relies on the positions being in ascending
    // order.
    QList<QPair<int, int>> spans;
    const int n = Lines(d, hori);
    const uint16_t* pos = Positions(d, hori);
    for (int i = 0; i <= n; ++i) {
        const int start = i == 0 ? 0 : pos[i - 1];
        const int end = i == n ? length - 1 : pos[i] - 1;
        spans << qMakePair(start, end);
    }
    return spans;
}
}  // namespace

// The pointer leads into the stored list, which a reload replaces. Look the record up again after
// anything that refreshes the page.
SHwSenderSpiltLineData* CModuleDataFeedstage::SplitRecord(int s, int idx) {
    auto it = m_mapSplitLine.find(s);
    if (it == m_mapSplitLine.end() || idx < 0 || idx >= it->size()) return nullptr;
    return &(*it)[idx];
}

const SHwSenderSpiltLineData* CModuleDataFeedstage::SplitRecord(int s, int idx) const {
    auto it = m_mapSplitLine.constFind(s);
    if (it == m_mapSplitLine.constEnd() || idx < 0 || idx >= it->size()) return nullptr;
    return &it->at(idx);
}

void CModuleDataFeedstage::ChangeLocalSplitLineShow(int s, int idx) {
    if (SHwSenderSpiltLineData* d = SplitRecord(s, idx)) d->bShow = !d->bShow;
}

// Unlike the local version, this also tells the device, for this one sender, and refreshes the
// page.
void CModuleDataFeedstage::ChangeSplitLineShow(int s, int idx) {
    SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    if (!d) return;
    d->bShow = !d->bShow;
    if (g_pSenderLogic) {
        int senders[1] = {s};
        g_pSenderLogic->SetSpiltLineShow(d->bShow ? 1 : 0, senders, 1);
    }
    HostRefresh(0xC000);
}

// Sends the complete set of lines in two messages, horizontal ones first, so the device gets the
// whole state and not a single change. Without a record nothing is sent.
void CModuleDataFeedstage::SendSplitLineInfo(int s, int idx) {
    const SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    if (!d || !g_pFeedstageLogic) return;
    for (bool hori : {true, false}) {
        SHwSetSpiltLine out;
        out.count = static_cast<uint8_t>(hori ? d->horiCount : d->vertCount);
        out.bVert = hori ? 0 : 1;
        const int n = Lines(*d, hori);
        for (int k = 0; k < n; ++k) out.pos[k] = Positions(*d, hori)[k];
        g_pFeedstageLogic->SetSpiltLineData(s, &out);
    }
}

// The common end of each edit: the lines go out first, then the finish call, then the refresh of
// the page. The last two happen even if there is no record.
void CModuleDataFeedstage::SplitSendSteps(int s, int idx) {
    SendSplitLineInfo(s, idx);
    if (g_pFeedstageLogic) {
        int senders[1] = {s};
        g_pFeedstageLogic->SetOutputFinish(senders, 1, true);
    }
    HostRefresh(0xD000);
}

// Returns false and changes nothing when the record is missing or full or already has a line
// there. Positions are compared and stored in 16 bits.
bool CModuleDataFeedstage::AddLocalSplitLine(int s, int idx, bool bHori, int position) {
    SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    if (!d) return false;
    uint16_t& count = Count(*d, bHori);
    uint16_t* pos = Positions(*d, bHori);
    // A repeated position would leave a stale entry under the count, and the
    // record has room for 32 lines.
    if (count >= SPLIT_LINE_SLOTS) return false;
    for (int k = 0; k < count; ++k)
        if (pos[k] == static_cast<uint16_t>(position)) return false;
    // Appended first and then sorted in: 200 added to 100 and 300 ends up at index 1, so the
    // indexes of later lines go up by one.
    pos[count] = static_cast<uint16_t>(position);
    ++count;
    WriteBack(pos, std::set<int>(pos, pos + count));
    return true;
}

// The lines are sent even if the new one was refused; the result tells whether it was taken.
bool CModuleDataFeedstage::AddSplitLine(int s, int idx, bool bHori, int position) {
    const bool taken = AddLocalSplitLine(s, idx, bHori, position);
    SplitSendSteps(s, idx);
    return taken;
}

void CModuleDataFeedstage::DeleteLocalSplitLine(int s, int idx, bool bHori, int k) {
    SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    if (!d) return;
    uint16_t& count = Count(*d, bHori);
    const int n = Lines(*d, bHori);
    if (k < 0 || k >= n) return;
    uint16_t* pos = Positions(*d, bHori);
    // Closes the gap and clears the freed entry: deleting index 1 of 100, 200, 300 leaves 100,
    // 300, 0 with a count of 2.
    for (int i = k; i < n - 1; ++i) pos[i] = pos[i + 1];
    pos[n - 1] = 0;
    count = static_cast<uint16_t>(n - 1);
}

bool CModuleDataFeedstage::DeleteSplitLine(int s, int idx, bool bHori, int k) {
    DeleteLocalSplitLine(s, idx, bHori, k);
    SplitSendSteps(s, idx);
    return true;
}

// The line may get another index, since the positions are sorted again: moving index 0 of 100,
// 200, 300 to 250 gives 200, 250, 300, and the line is now at 1.
bool CModuleDataFeedstage::MoveLocalSplitLine(int s, int idx, bool bHori, int k, int position) {
    SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    if (!d) return false;
    const int n = Lines(*d, bHori);
    if (k < 0 || k >= n) return false;
    uint16_t* pos = Positions(*d, bHori);
    const uint16_t p = static_cast<uint16_t>(position);
    for (int i = 0; i < n; ++i)
        if (i != k && pos[i] == p) return false;  // would merge two lines into one
    pos[k] = p;
    WriteBack(pos, std::set<int>(pos, pos + n));
    return true;
}

bool CModuleDataFeedstage::MoveSplitLine(int s, int idx, bool bHori, int k, int position) {
    const bool moved = MoveLocalSplitLine(s, idx, bHori, k, position);
    SplitSendSteps(s, idx);
    return moved;
}

// Replaces all lines by an even grid. Without a valid canvas both lengths count as 0, so the lines
// all land on position 0.
void CModuleDataFeedstage::ResetLocalSplitLine(int s, int idx, int rows, int columns) {
    SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    if (!d) return;
    const QSize canvas = GetEffectiveCanvasSize(s);
    const int W = canvas.isValid() ? canvas.width() : 0;
    const int H = canvas.isValid() ? canvas.height() : 0;
    for (int k = 0; k < SPLIT_LINE_SLOTS; ++k) d->horiPos[k] = d->vertPos[k] = 0;
    // Lines between n cells, within the record's room.
    const int hori = qBound(0, rows - 1, SPLIT_LINE_SLOTS);
    const int vert = qBound(0, columns - 1, SPLIT_LINE_SLOTS);
    d->horiCount = static_cast<uint16_t>(hori);
    d->vertCount = static_cast<uint16_t>(vert);
    // Whole-number steps leave the remainder to the last cell: a width of 1000 in three columns
    // puts lines at 333 and 666, and the last column is 334 wide. A count of 0 is tested to avoid
    // a division by zero.
    const int hStep = rows > 0 ? H / rows : 0;
    const int vStep = columns > 0 ? W / columns : 0;
    for (int k = 0; k < hori; ++k) d->horiPos[k] = static_cast<uint16_t>((k + 1) * hStep);
    for (int k = 0; k < vert; ++k) d->vertPos[k] = static_cast<uint16_t>((k + 1) * vStep);
}

void CModuleDataFeedstage::ResetSplitLine(int s, int idx, int rows, int columns) {
    ResetLocalSplitLine(s, idx, rows, columns);
    SplitSendSteps(s, idx);
}

// Takes the whole record out of the list, not just its positions, so any records after it move
// down by one index.
void CModuleDataFeedstage::DeleteAllLocalSplitLine(int s, int idx) {
    auto it = m_mapSplitLine.find(s);
    if (it != m_mapSplitLine.end() && idx >= 0 && idx < it->size()) it->removeAt(idx);
}

bool CModuleDataFeedstage::DeleteAllSplitLine(int s, int idx) {
    DeleteAllLocalSplitLine(s, idx);
    SplitSendSteps(s, idx);
    return true;
}

// Removes the lines of record 0 that lie beyond the canvas, sending the lines again after each
// removal. Returns whether any was deleted.
bool CModuleDataFeedstage::DealOutOfCanvasSplitLine(int s) {
    const SHwSenderSpiltLineData* d = SplitRecord(s, 0);
    if (!d) return false;
    const QSize canvas = GetEffectiveCanvasSize(s);
    if (!canvas.isValid()) return false;
    bool deleted = false;
    for (bool hori : {true, false}) {
        const int bound = hori ? canvas.height() : canvas.width();
        int k = 0;
        // The record is looked up again each time: the refresh of a send
        // step may have reloaded it.
        while ((d = SplitRecord(s, 0)) && k < Lines(*d, hori)) {
            // A line exactly on the bound stays: on a height of 1080, 1080 is kept and 1081 goes.
            // After a deletion k stands still, because the next line has moved into its place.
            if (Positions(*d, hori)[k] > bound) {
                DeleteLocalSplitLine(s, 0, hori, k);
                SplitSendSteps(s, 0);
                deleted = true;
            } else {
                ++k;
            }
        }
    }
    return deleted;
}

// False means no record or no lines. Without a record, hori and vert are not written, so the
// caller has to give them a value first.
bool CModuleDataFeedstage::GetSplitLineCount(int s, int idx, int& hori, int& vert) const {
    const SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    if (!d) return false;
    hori = d->horiCount;
    vert = d->vertCount;
    return hori + vert != 0;
}

// The index is checked against the room in the record, not against the count. A result of 0 may be
// a bad index as well as a line at 0.
uint16_t CModuleDataFeedstage::GetSplitLinePosition(int s, int idx, bool bHori, int k) const {
    const SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    if (!d || k < 0 || k >= SPLIT_LINE_SLOTS) return 0;
    return Positions(*d, bHori)[k];
}

bool CModuleDataFeedstage::IsSplitLineShow(int s, int idx) const {
    if (!g_pSenderLogic || !g_pSenderLogic->IsSupportSplitLine(s)) return false;
    const SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    return d && d->bShow;
}

bool CModuleDataFeedstage::IsSupportAddNewSplitLine(int s, int idx, bool bHori) const {
    const SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    return d && (bHori ? d->horiCount : d->vertCount) < 31;
}

// bHori is written only while a line is being added; otherwise the caller's value stays.
bool CModuleDataFeedstage::IsAddNewSplitLine(bool& bHori) const {
    if (m_bAddingNewSplitLine) bHori = m_bAddingHori;
    return m_bAddingNewSplitLine;
}

void CModuleDataFeedstage::SetAddingNewSplitLine(bool adding, bool bHori) {
    m_bAddingNewSplitLine = adding;
    m_bAddingHori = bHori;
}

bool CModuleDataFeedstage::GetSelectSplitLine(int s, int idx, bool& bHori, int& position) const {
    auto it = m_mapSelectSplitLine.constFind(s);
    if (it == m_mapSelectSplitLine.constEnd() || idx < 0 || idx >= it->size()) return false;
    const SSelectSplitLineInfo& sel = it->at(idx);
    if (sel.bSelected) {
        bHori = sel.bHori;
        position = sel.pos;
    }
    return sel.bSelected;
}

// A position of -1 clears the selection and keeps the old direction and position in the entry. The
// list grows as needed to reach idx.
void CModuleDataFeedstage::SetSelectSplitLine(int s, int idx, bool bHori, int position) {
    if (idx < 0) return;
    QList<SSelectSplitLineInfo>& list = m_mapSelectSplitLine[s];
    while (list.size() <= idx) list << SSelectSplitLineInfo{};
    SSelectSplitLineInfo& sel = list[idx];
    if (position == -1) {
        sel.bSelected = false;
        return;
    }
    sel.bSelected = true;
    sel.bHori = bHori;
    sel.pos = position;
}

// Lists the cells column by column, from top to bottom in each: two vertical lines and one
// horizontal give six. The list is empty without a record or a valid canvas.
QList<QRect> CModuleDataFeedstage::SplitCells(int s, int idx) const {
    QList<QRect> cells;
    const SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    const QSize canvas = GetEffectiveCanvasSize(s);
    if (!d || !canvas.isValid()) return cells;
    const auto columns = Spans(*d, false, canvas.width());
    const auto rows = Spans(*d, true, canvas.height());
    for (const auto& c : columns)
        for (const auto& r : rows)
            cells << QRect(QPoint(c.first, r.first), QPoint(c.second, r.second));
    return cells;
}

// Hidden lines have no cells to offer. The rectangle returned for no hit is a null one, so
// isNull() tells it apart; a point at x 1920 on a canvas of that width already misses.
QRect CModuleDataFeedstage::GetSplitLineRectByMousePos(int s, int idx, int x, int y) const {
    const SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    if (!d || !d->bShow) return QRect(QPoint(0, 0), QPoint(-1, -1));
    for (const QRect& cell : SplitCells(s, idx))
        if (cell.contains(x, y)) return cell;
    return QRect(QPoint(0, 0), QPoint(-1, -1));
}

// The smallest rectangle around all cells the layer touches: with one vertical line at 960, a
// layer from 900 to 1000 gets both columns. It stays null if the layer touches none.
QRect CModuleDataFeedstage::SplitCellUnion(int s, int idx, const QRect& layerRect) const {
    QRect u;
    for (const QRect& cell : SplitCells(s, idx))
        if (cell.intersects(layerRect)) u = u.isNull() ? cell : u.united(cell);
    return u;
}

// Tells whether growing to the cells would change the layer: not if it fills the canvas or its
// cells already, or if there are no lines.
bool CModuleDataFeedstage::IsLayerSplitLineMaxValid(int s, int idx, int layer) {
    const SHwSenderSpiltLineData* d = SplitRecord(s, idx);
    if (!d || !d->bShow) return false;
    SLocalLayerInfo rec = GetLocalLayerInfo(s, layer);
    if (QSize(rec.width, rec.height) == GetEffectiveCanvasSize(s)) return false;
    const QRect u = SplitCellUnion(s, idx, rec.Rect());
    // No cell under the layer (it lies off the canvas): nothing to grow into.
    if (u.isEmpty() || u == rec.Rect() || d->horiCount + d->vertCount == 0) return false;
    // More than a test: a positive answer also clears the flag, without which
    // SetLayerToSplitLineMax would turn the next enlargement away.
    rec.bSplitLineMax = false;
    SetLocalLayerInfo(s, layer, rec);
    return true;
}

bool CModuleDataFeedstage::IsLayerSplitLineMinValid(int s, int layer) const {
    return GetLocalLayerInfo(s, layer).bSplitLineMax;
}

void CModuleDataFeedstage::SetLayerSplitLineMinInvalid(int s, int layer) {
    SLocalLayerInfo rec = GetLocalLayerInfo(s, layer);
    rec.bSplitLineMax = false;
    SetLocalLayerInfo(s, layer, rec);
}

// Grows the layer to the cells it touches, or puts it back to the rectangle saved then. A call
// that would change nothing returns early and so skips the refresh and the finish step.
void CModuleDataFeedstage::SetLayerToSplitLineMax(int s, int idx, int layer, bool bMax) {
    SLocalLayerInfo rec = GetLocalLayerInfo(s, layer);
    if (bMax) {
        const SHwSenderSpiltLineData* d = SplitRecord(s, idx);
        if (rec.bSplitLineMax || !d || !d->bShow) return;
        if (QSize(rec.width, rec.height) == GetEffectiveCanvasSize(s)) return;
        const QRect u = SplitCellUnion(s, idx, rec.Rect());
        if (u.isEmpty() || u == rec.Rect()) return;
        rec.bSplitLineMax = true;
        rec.preSplitMaxX = rec.x;
        rec.preSplitMaxY = rec.y;
        rec.preSplitMaxWidth = rec.width;
        rec.preSplitMaxHeight = rec.height;
        // The saved rectangle and the flag must be stored before the move: SetLayerPosition writes
        // the new geometry into the same record, and a later store of rec would undo it.
        SetLocalLayerInfo(s, layer, rec);
        SetLayerPosition(s, layer, u, true);
    } else {
        if (!rec.bSplitLineMax) return;
        rec.bSplitLineMax = false;
        // rec still holds the enlarged geometry here, so the move to the saved rectangle has to
        // come afterwards.
        SetLocalLayerInfo(s, layer, rec);
        SetLayerPosition(
            s, layer,
            QRect(rec.preSplitMaxX, rec.preSplitMaxY, rec.preSplitMaxWidth, rec.preSplitMaxHeight),
            true);
    }
    AddInnerRefresh(36);
    FinishOperation(s, 256, true, 0, true);
}
