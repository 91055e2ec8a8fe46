// Soft-edge editing operations along the current line: selection, factor
// changes, the value sheet's paging.
#include <algorithm>
#include <cmath>

#include "BlendlineData.h"
#include "CaliBlendlineData.h"
#include "CaliBlendlineLogic.h"
#include "CalibrationData.h"
#include "DevlogicGlobal.h"

namespace {

// Holds the editor's busy byte for a scope once taken.
class CBusyHold {
public:
    // A null d leaves m_bTaken false, so callers need only one test: Taken() being true also
    // proves that the data pointer is not null.
    explicit CBusyHold(CBlendlineData* d) : m_pData(d), m_bTaken(d && d->TryTakeBusy()) {}
    ~CBusyHold() { Release(); }
    CBusyHold(const CBusyHold&) = delete;
    CBusyHold& operator=(const CBusyHold&) = delete;
    bool Taken() const { return m_bTaken; }
    // Clearing the flag makes a second call harmless. A method can release early and the
    // destructor then does nothing, instead of giving back a busy byte that another holder may
    // have taken in the meantime.
    void Release() {
        if (m_bTaken) m_pData->ReleaseBusy();
        m_bTaken = false;
    }

private:
    CBlendlineData* m_pData;
    bool m_bTaken;
};

constexpr uint32_t kPercentRefreshBit = 2;

}  // namespace

// Null as long as the global object does not exist. The editing methods here treat that like a
// refused request.
CBlendlineData* CCaliBlendlineLogic::GetBlendlineData() {
    return g_pCaliBlendlineData ? g_pCaliBlendlineData->GetBlendlineData() : nullptr;
}

CCalibrationData* CCaliBlendlineLogic::GetCalibrationData() {
    return g_pCaliBlendlineData ? g_pCaliBlendlineData->GetCalibrationData() : nullptr;
}

// start and count are absolute positions along the line, clipped to the line's own extent. With a
// line at 100 holding 50 pixels, start 90 and count 20 touch 100 to 109. A range wholly outside
// the line changes nothing and still returns true; false means no data, busy, or no current line.
// Only bit 0 of sel is altered.
bool CCaliBlendlineLogic::ChangeSelection(int start, int count, ESelChange change) {
    CBlendlineData* d = GetBlendlineData();
    CBusyHold busy(d);
    if (!busy.Taken()) return false;
    SBlendlineLine* line = d->CurLineGetLine();
    if (line == nullptr) return false;
    // The sums are done in 64 bits because start + count could overflow an int when a caller
    // passes a very large count to mean the rest of the line.
    const int64_t from = std::max<int64_t>(start, line->start);
    const int64_t to =
        std::min<int64_t>(int64_t(start) + count, int64_t(line->start) + line->count);
    for (int64_t a = from; a < to; ++a) {
        uint8_t& sel = line->pixels[size_t(a - line->start)].sel;
        if (change == ESelChange::Set)
            sel = uint8_t(sel | 1);
        else if (change == ESelChange::Clear)
            sel = uint8_t(sel & ~1);
        else
            sel = uint8_t(sel ^ 1);
    }
    return true;
}

bool CCaliBlendlineLogic::EdgeSelected(int start, int count) {
    return ChangeSelection(start, count, ESelChange::Set);
}

bool CCaliBlendlineLogic::EdgeUnselected(int start, int count) {
    return ChangeSelection(start, count, ESelChange::Clear);
}

bool CCaliBlendlineLogic::EdgeSelectModify(int start, int count) {
    return ChangeSelection(start, count, ESelChange::Toggle);
}

// Clears the bit on the lines of both orientations, not just the current one. The result tells
// whether a current line existed, not whether anything was selected.
bool CCaliBlendlineLogic::CancelAllSel(bool dropCurrentLine) {
    CBlendlineData* d = GetBlendlineData();
    bool hadLine = false;
    {
        CBusyHold busy(d);
        if (!busy.Taken()) return false;
        // Has to be read before CurLineToNull, after which the answer would be lost.
        hadLine = d->CurLineGetLine() != nullptr;
        for (bool vertical : {false, true})
            for (int i = 0; i < d->GetBlendlineLineArrayCount(vertical); ++i)
                for (SBlendlinePixel& p : d->GetBlendlineLineByIndex(vertical, i)->pixels)
                    p.sel = uint8_t(p.sel & ~1);
        if (dropCurrentLine) d->CurLineToNull();
    }
    // Placed after the inner scope, so the busy byte is already given back when this runs.
    d->SetLineSection(false);
    return hadLine;
}

// Looks at the raw bit, so blank spots count here even in line selection, unlike in
// IsPixelSelected. False can also mean that the editor was busy.
bool CCaliBlendlineLogic::IsAnyEdgeSelected() {
    CBlendlineData* d = GetBlendlineData();
    if (d == nullptr || d->IsBusy()) return false;
    const SBlendlineLine* line = d->CurLineGetLine();
    if (line == nullptr) return false;
    return std::any_of(line->pixels.begin(), line->pixels.end(),
                       [](const SBlendlinePixel& p) { return (p.sel & 1) != 0; });
}

// One flagged side is enough. Module edges count as blank only in module mode. The global is
// dereferenced directly, so callers first check GetBlendlineData(), as the two methods below do.
bool CCaliBlendlineLogic::IsBlankSpot(const SBlendlinePixel& p) const {
    const CBlendlineData* d = g_pCaliBlendlineData->GetBlendlineData();
    const uint8_t mask = uint8_t(kSideBlankSpot | (d->m_bModuleMode ? kSideModuleEdge : 0));
    return ((p.lt.flags | p.rb.flags) & mask) != 0;
}

// Decides what counts as selected for editing and paging. In line selection a pixel with its bit
// set is still left out when it is a blank spot, unless raw asks for the plain bit. In the other
// two known modes raw makes no difference.
bool CCaliBlendlineLogic::IsPixelSelected(SBlendlinePixel* p, bool raw) {
    CBlendlineData* d = GetBlendlineData();
    if (p == nullptr || d == nullptr) return false;
    const bool sel = (p->sel & 1) != 0;
    switch (d->m_selectedStatus) {
        case enSelStatusNone:
        case enSelStatusNormal:
            return sel;
        case enSelStatusLine:
            return sel && (raw || !IsBlankSpot(*p));
        // A status not listed above selects nothing, so edits skip the pixel.
        default:
            return false;
    }
}

// Picks out exactly the pixels that IsPixelSelected rejects in line selection although their bit
// is set.
bool CCaliBlendlineLogic::BlankSpotWhenLineSel(SBlendlinePixel* p) {
    CBlendlineData* d = GetBlendlineData();
    if (p == nullptr || d == nullptr || d->m_selectedStatus != enSelStatusLine) return false;
    return (p->sel & 1) != 0 && IsBlankSpot(*p);
}

// Gives the span from the first to the last selected pixel, gaps included. With a line at 100 and
// pixels 3, 4 and 7 selected, start is 103 and length 5, so callers must test each pixel again. It
// does not check IsBusy, because the value edits call it while holding the busy byte themselves
// and would be refused. On false the outputs are left as they were.
bool CCaliBlendlineLogic::CurLineGetSelArea(int& start, int& length) {
    CBlendlineData* d = GetBlendlineData();
    SBlendlineLine* line = d ? d->CurLineGetLine() : nullptr;
    if (line == nullptr) return false;
    int first = -1, last = -1;
    for (int i = 0; i < line->count; ++i)
        if (IsPixelSelected(&line->pixels[size_t(i)], false)) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return false;
    start = line->start + first;
    length = last - first + 1;
    return true;
}

// Stops at the first gap, unlike CurLineGetSelArea: with pixels 3, 4 and 7 selected on a line at
// 100 it gives 103 and length 2.
bool CCaliBlendlineLogic::CurLineGetSelFillArea(int& start, int& length) {
    CBlendlineData* d = GetBlendlineData();
    if (d == nullptr || d->IsBusy()) return false;
    SBlendlineLine* line = d->CurLineGetLine();
    if (line == nullptr) return false;
    int first = -1, run = 0;
    for (int i = 0; i < line->count; ++i) {
        const bool counts = IsPixelSelected(&line->pixels[size_t(i)], false);
        if (first < 0) {
            if (counts) first = i, run = 1;
        } else if (counts) {
            ++run;
        } else {
            break;
        }
    }
    if (first < 0) return false;
    start = line->start + first;
    length = run;
    return true;
}

bool CCaliBlendlineLogic::EdgeValuePageUpIsValid() {
    CBlendlineData* d = GetBlendlineData();
    if (d == nullptr || d->IsBusy()) return false;
    SBlendlineLine* line = d->CurLineGetLine();
    if (line == nullptr) return false;
    // Pixels before the page start, as an index into the line. If the page starts at or before the
    // line, end is zero or negative and the loop does not run.
    const int end = std::min(d->m_sheetPageStart - line->start, line->count);
    for (int i = 0; i < end; ++i)
        if (IsPixelSelected(&line->pixels[size_t(i)], false)) return true;
    return false;
}

// Walks back from the page start until the given number of sheet cells is used up, and makes that
// pixel the new start. If the line runs out first, the page starts at the line's beginning.
bool CCaliBlendlineLogic::EdgeValuePageUp(int cells) {
    CBlendlineData* d = GetBlendlineData();
    if (d == nullptr || d->IsBusy()) return false;
    SBlendlineLine* line = d->CurLineGetLine();
    if (line == nullptr) return false;
    auto counts = [&](int i) {
        return i >= 0 && i < line->count && IsPixelSelected(&line->pixels[size_t(i)], false);
    };
    for (int i = std::min(d->m_sheetPageStart - line->start, line->count) - 1; i >= 0; --i) {
        // A selected pixel costs a cell, and so does the one unselected pixel just before a run;
        // the rest of a gap is free. With 3, 4 and 7 selected, page start at index 10 and three
        // cells, 7, 6 and 4 are counted and the page starts at 4.
        if (counts(i) || counts(i + 1)) --cells;
        if (cells <= 0) {
            d->m_sheetPageStart = line->start + i;
            return true;
        }
    }
    d->m_sheetPageStart = line->start;
    return true;
}

bool CCaliBlendlineLogic::EdgeValuePageDownIsValid() {
    CBlendlineData* d = GetBlendlineData();
    // The send task may be walking the line's pixels.
    if (d == nullptr || d->IsBusy()) return false;
    SBlendlineLine* line = d->CurLineGetLine();
    if (line == nullptr) return false;
    // m_sheetPageEnd is exclusive: it is the first pixel not on the page, which is why
    // EdgeValuePageDown can use it as the next start.
    for (int i = std::max(0, d->m_sheetPageEnd - line->start); i < line->count; ++i)
        if (IsPixelSelected(&line->pixels[size_t(i)], false)) return true;
    return false;
}

// Does not check that anything selected follows; EdgeValuePageDownIsValid answers that.
bool CCaliBlendlineLogic::EdgeValuePageDown() {
    CBlendlineData* d = GetBlendlineData();
    if (d == nullptr || d->IsBusy() || d->CurLineGetLine() == nullptr) return false;
    d->m_sheetPageStart = d->m_sheetPageEnd;
    return true;
}

// The range matters only for a horizontal current line; for a vertical one start and count are
// ignored. d is not tested, so callers must already have proven it.
void CCaliBlendlineLogic::PushCurrentLine(int start, int count) {
    CBlendlineData* d = GetBlendlineData();
    if (d->CurLineIsVertical())
        d->CurVerticalLineFromHorizontalLine(true);
    else
        d->CurHorizontalLineFromVerticalLine(start, count, true);
}

// Multiplies the factors of the selected pixels by a gain that depends on the place along the line
// (F) and on the depth from the edge (G), then stores each result both in the line and in the seam
// cells.
void CCaliBlendlineLogic::EdgeValudAddPercent(float percent, int shape) {
    CBlendlineData* d = GetBlendlineData();
    CBusyHold busy(d);
    if (!busy.Taken()) return;
    SBlendlineLine* line = d->CurLineGetLine();
    if (line == nullptr || line->count == 0) return;
    // Any shape outside 0 to 2 means the editor's current adjust status.
    if (shape >= 3 || shape < 0) shape = d->m_adjustStatus;
    int rangeStart = line->start, n = line->count;
    // A ramp must stretch over the selection, so the range shrinks to the selected span. A uniform
    // change keeps the whole line as its range and relies on the per-pixel test.
    if (shape == enAdjustFalling || shape == enAdjustRising) {
        if (!CurLineGetSelArea(rangeStart, n)) return;
    }
    if (n <= 0) return;
    const bool vertical = d->CurLineIsVertical();
    const int ltCount = d->GetLeftTopPixelCount(), rbCount = d->GetRightBottomPixelCount();
    const int reach = std::max(ltCount, rbCount);
    const float p = percent * 0.01f;
    const int offset = rangeStart - line->start;
    auto pixelAt = [&](int u) -> SBlendlinePixel& { return line->pixels[size_t(offset + u)]; };
    for (int u = 0; u < n; ++u) {
        SBlendlinePixel& px = pixelAt(u);
        if (!IsPixelSelected(&px, false)) continue;
        // With percent 10 and n 10, rising runs from 1.0 at u = 0 to 1.09 at u = 9, and falling
        // from 1.1 to 1.01. Unselected pixels inside the span are skipped but still take up a step
        // of the ramp. An unknown adjust status leaves F at 1.
        float F = 1.0f;
        if (shape == enAdjustUniform)
            F = 1.0f + p;
        else if (shape == enAdjustRising)
            F = 1.0f + float(u) * p / float(n);
        else if (shape == enAdjustFalling)
            F = 1.0f + float(n - u) * p / float(n);
        for (bool leftTop : {true, false}) {
            SBlendlineSide& s = leftTop ? px.lt : px.rb;
            if (!s.Present()) continue;
            const int k = leftTop ? ltCount : rbCount;
            for (int depth = 0; depth < k; ++depth) {
                float v = s.value[depth];
                // CurEdgeValueSet can store zero. A decrease leaves it alone, as the clamp below
                // could otherwise lift it to m_edgeValueMin.
                if (std::fabs(v) < 1e-6f && percent < 0.0f) continue;
                // The full gain applies at depth 0 and fades linearly inwards. For F = 1.2 and k =
                // 4 the gains are 1.2, 1.15, 1.1 and 1.05.
                const float G = float(k - depth) * (F - 1.0f) / float(k) + 1.0f;
                const SBlendlineSide* ref = nullptr;
                bool refIsNext = false;
                if ((s.flags & (kSideBlankSpot | kSideModuleEdge)) != 0) {
                    auto usable = [&](int w) {
                        if (w < 0 || w >= n) return false;
                        const SBlendlineSide& o = leftTop ? pixelAt(w).lt : pixelAt(w).rb;
                        return o.Present() && (o.flags & (kSideBlankSpot | kSideModuleEdge)) == 0;
                    };
                    // Searches outwards for the nearest unflagged side within the edited range; at
                    // equal distance the previous pixel wins.
                    for (int q = 0; q < reach && ref == nullptr; ++q) {
                        if (usable(u - 1 - q)) {
                            ref = leftTop ? &pixelAt(u - 1 - q).lt : &pixelAt(u - 1 - q).rb;
                        } else if (usable(u + 1 + q)) {
                            ref = leftTop ? &pixelAt(u + 1 + q).lt : &pixelAt(u + 1 + q).rb;
                            refIsNext = true;
                        }
                    }
                }
                if (ref != nullptr) {
                    // Pixels are handled in ascending order, so a previous neighbour already holds
                    // its new value, while a following one does not and is scaled here to match.
                    const float w = refIsNext ? G * ref->value[depth] : ref->value[depth];
                    // A flagged pixel moves towards its neighbour but never past it, and never
                    // against the direction of the change. With v = 1.0 and G = 1.1, w = 1.05
                    // gives 1.05 and w = 0.9 leaves 1.0. A gain within 0.0001 of 1 changes
                    // nothing.
                    if (G > 1.0001f)
                        v = std::max(v, std::min(G * v, w));
                    else if (G < 0.9999f)
                        v = std::min(v, std::max(G * v, w));
                } else {
                    // Unflagged sides come here, and flagged ones that found no usable neighbour.
                    v = G * v;
                }
                if (v > d->m_edgeValueMax + 0.0001f) v = d->m_edgeValueMax;
                if (v < d->m_edgeValueMin - 0.0001f) v = d->m_edgeValueMin;
                s.value[depth] = v;
                d->WriteSeamCell(vertical, line->position, leftTop, depth, rangeStart + u, v);
            }
        }
    }
    // The explicit release gives the byte back before the changes are pushed on; line is not used
    // after this point.
    busy.Release();
    PushCurrentLine(rangeStart, n);
    if (CCalibrationData* c = GetCalibrationData()) c->SetDataModified(true);
    d->NormalBlendlineFlagAdd(kPercentRefreshBit);
}

// Writes v as it is, without clamping, so callers must bring it into range. With nothing selected
// it returns before the data is marked as modified.
void CCaliBlendlineLogic::SetSelectedValue(float v) {
    CBlendlineData* d = GetBlendlineData();
    CBusyHold busy(d);
    if (!busy.Taken()) return;
    SBlendlineLine* line = d->CurLineGetLine();
    int start = 0, length = 0;
    if (line == nullptr || line->count == 0 || !CurLineGetSelArea(start, length)) return;
    const bool vertical = d->CurLineIsVertical();
    for (int a = start; a < start + length; ++a) {
        SBlendlinePixel& px = line->pixels[size_t(a - line->start)];
        if (!IsPixelSelected(&px, false)) continue;
        for (bool leftTop : {true, false}) {
            SBlendlineSide& s = leftTop ? px.lt : px.rb;
            if (!s.Present()) continue;
            const int k = leftTop ? d->GetLeftTopPixelCount() : d->GetRightBottomPixelCount();
            for (int depth = 0; depth < k; ++depth) {
                s.value[depth] = v;
                d->WriteSeamCell(vertical, line->position, leftTop, depth, a, v);
            }
        }
    }
    busy.Release();
    PushCurrentLine(start, length);
    if (CCalibrationData* c = GetCalibrationData()) c->SetDataModified(true);
}

void CCaliBlendlineLogic::CurEdgeValudReset() {
    SetSelectedValue(1.0f);
}

void CCaliBlendlineLogic::CurEdgeValueSet(float value) {
    CBlendlineData* d = GetBlendlineData();
    if (d == nullptr) return;
    float v = 0.0f;
    // NaN, negative and tiny inputs become exactly zero and bypass the minimum. With limits of 0.5
    // and 2, an input of 0 stays 0, 0.3 becomes 0.5 and 3 becomes 2.
    if (!std::isnan(value) && !(value < 1e-6f))
        v = std::min(std::max(value, d->m_edgeValueMin), d->m_edgeValueMax);
    SetSelectedValue(v);
}

bool CCaliBlendlineLogic::PixelIsSelWhenPoint(SBlendlinePixel*) {
    return false;
}
