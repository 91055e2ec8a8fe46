#include "BlendlineData.h"

#include <algorithm>
#include <cmath>

#include "CalibrationData.h"
#include "DeseamCoef.h"

namespace {

constexpr int kMaxX = 32767;  // the canvas is at most 32768 wide
constexpr int kMaxY = 16383;  // and 16384 high

bool ValidLine(bool vertical, int position, int start, int count) {
    if (start < 0 || count < 1 || position < 0) return false;
    const int64_t end = int64_t(start) + count;
    if (vertical) return position <= kMaxX && start <= kMaxY - 1 && end <= kMaxY;
    return position <= kMaxY && start <= kMaxX - 1 && end <= kMaxX;
}

bool Matches(int want, int have) {
    return want == -1 || want == have;
}

bool OwnerMatches(const SBlendlineSide& s, int sender, int port, int rcv) {
    return Matches(sender, s.sender) && Matches(port, s.port) && Matches(rcv, s.rcv);
}

}  // namespace

CBlendlineData::~CBlendlineData() {
    RecordFile_Close();
}

void CBlendlineData::SetCurLine(bool vertical, SBlendlineLine* line) {
    m_curLine.bVertical = vertical;
    m_curLine.pLine = line;
}

bool CBlendlineData::AddLine(bool vertical, int position, int start, int count, bool keepOthers) {
    if (!TryTakeBusy()) return false;
    if (count == 0) {
        ReleaseBusy();
        return true;
    }
    if (!ValidLine(vertical, position, start, count)) {
        ReleaseBusy();
        return false;
    }
    SBlendlineLine* line = GetBlendlineLine(vertical, position);
    if (line != nullptr) {
        BlendlineLineModify(line, start, count);
    } else {
        auto made = std::make_unique<SBlendlineLine>();
        made->position = position;
        made->start = start;
        made->count = count;
        made->pixels.resize(size_t(count));
        line = made.get();
        Lines(vertical).push_back(std::move(made));
    }
    SetCurLine(vertical, line);
    if (!keepOthers)
        DeleteAllLineUnderCurrent();
    else if (vertical)
        CurVerticalLineFromHorizontalLine(false);
    else
        CurHorizontalLineFromVerticalLine(start, count, false);
    ReleaseBusy();
    return true;
}

bool CBlendlineData::BlendlineLineModify(SBlendlineLine* line, int start, int count) {
    if (line == nullptr || count < 1 || start < 0) return false;
    const int64_t end = int64_t(start) + count;
    const int64_t lineEnd = int64_t(line->start) + line->count;
    if (line->start < start && end <= lineEnd) return true;
    const int newStart = std::min(line->start, start);
    const int newEnd = int(std::max(lineEnd, end));
    std::vector<SBlendlinePixel> pixels(size_t(newEnd - newStart));
    for (int i = 0; i < line->count; ++i)
        pixels[size_t(line->start + i - newStart)] = line->pixels[size_t(i)];
    line->pixels.swap(pixels);
    line->start = newStart;
    line->count = newEnd - newStart;
    return true;
}

void CBlendlineData::DeleteAllLineUnderCurrent() {
    for (bool vertical : {false, true}) {
        LineList& list = Lines(vertical);
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const std::unique_ptr<SBlendlineLine>& l) {
                                      return l.get() != m_curLine.pLine;
                                  }),
                   list.end());
    }
}

SBlendlineLine* CBlendlineData::GetBlendlineLine(bool vertical, int position) {
    if (position > (vertical ? kMaxX : kMaxY)) return nullptr;
    for (auto& l : Lines(vertical))
        if (l->position == position) return l.get();
    return nullptr;
}

int CBlendlineData::GetBlendlineLineArrayCount(bool vertical) const {
    return int(Lines(vertical).size());
}

SBlendlineLine* CBlendlineData::GetBlendlineLineByIndex(bool vertical, int index) {
    LineList& list = Lines(vertical);
    if (index < 0 || size_t(index) >= list.size()) return nullptr;
    return list[size_t(index)].get();
}

bool CBlendlineData::IsExistInHarizontalLine(int x, int y) const {
    for (const auto& l : m_hLines)
        if (l->start <= x && x < l->start + l->count && l->position - m_ltCount <= y &&
            y < l->position + m_rbCount)
            return true;
    return false;
}

void CBlendlineData::BlendlineLineClon(SBlendlineLine* destination, const SBlendlineLine* source) {
    if (destination == nullptr || source == nullptr) return;
    *destination = *source;
}

void CBlendlineData::ExchangeCrossing(SBlendlineLine& v, SBlendlineLine& h, bool intoVertical,
                                      bool ownersIntoVertical) {
    const int a = m_ltCount, b = m_rbCount;
    const int x = v.position, y = h.position;
    for (int column = x - a; column < x + b; ++column)
        for (int row = y - a; row < y + b; ++row) {
            const int iv = row - v.start, ih = column - h.start;
            if (iv < 0 || iv >= v.count || ih < 0 || ih >= h.count) continue;
            SBlendlinePixel& pv = v.pixels[size_t(iv)];
            SBlendlinePixel& ph = h.pixels[size_t(ih)];
            SBlendlineSide& sv = column < x ? pv.lt : pv.rb;
            const int dv = column < x ? x - 1 - column : column - x;
            SBlendlineSide& sh = row < y ? ph.lt : ph.rb;
            const int dh = row < y ? y - 1 - row : row - y;
            if (intoVertical)
                sv.value[dv] = sh.value[dh];
            else
                sh.value[dh] = sv.value[dv];
            if (ownersIntoVertical)
                sv.TakeOwner(sh);
            else
                sh.TakeOwner(sv);
        }
}

bool CBlendlineData::CurVerticalLineFromHorizontalLine(bool push) {
    SBlendlineLine* v = m_curLine.pLine;
    if (v == nullptr || !m_curLine.bVertical || v->count == 0) return false;
    const int ab = m_ltCount + m_rbCount;
    for (auto& h : m_hLines) {
        const int y = h->position, x = v->position;
        if (v->start - ab <= y && y < v->start + v->count + ab && h->start - ab <= x &&
            x < h->start + h->count + ab)
            ExchangeCrossing(*v, *h, !push, true);
    }
    return true;
}

bool CBlendlineData::CurHorizontalLineFromVerticalLine(int start, int count, bool push) {
    SBlendlineLine* h = m_curLine.pLine;
    if (h == nullptr || m_curLine.bVertical || h->count == 0) return false;
    const int ab = m_ltCount + m_rbCount;
    for (auto& v : m_vLines) {
        const int x = v->position, y = h->position;
        if (start - ab <= x && x < start + count + ab && v->start - ab <= y &&
            y < v->start + v->count + ab)
            ExchangeCrossing(*v, *h, push, false);
    }
    return true;
}

void CBlendlineData::ResetAllData() {
    m_curLine.pLine = nullptr;
    m_hLines.clear();
    m_vLines.clear();
    if (m_pCaliData != nullptr) {
        m_pCaliData->SetDataModified(false);
        m_pCaliData->GetDeseamCoef()->Reset();
    }
}

void CBlendlineData::WriteSeamCell(bool vertical, int position, bool leftTop, int depth, int along,
                                   float value) {
    if (m_pCaliData == nullptr) return;
    const int across = leftTop ? position - 1 - depth : position + depth;
    if (vertical)
        m_pCaliData->GetDeseamCoef()->Set(across, along, value);
    else
        m_pCaliData->GetDeseamCoef()->Set(along, across, value);
}

void CBlendlineData::ResetData(int sender, int port, int rcv, bool firstValue) {
    if (!TryTakeBusy()) return;
    if (m_pCaliData != nullptr) m_pCaliData->SetDataModified(false);
    m_curLine.pLine = nullptr;
    const int k = firstValue ? 1 : 2;
    for (bool vertical : {true, false}) {
        LineList& list = Lines(vertical);
        for (size_t n = list.size(); n-- > 0;) {
            SBlendlineLine& line = *list[n];
            for (int i = 0; i < line.count; ++i) {
                SBlendlinePixel& p = line.pixels[size_t(i)];
                if (firstValue && p.lt.Present() && p.rb.Present() && p.lt.SameOwner(p.rb))
                    continue;
                for (bool leftTop : {true, false}) {
                    SBlendlineSide& s = leftTop ? p.lt : p.rb;
                    if (!s.Present() || !OwnerMatches(s, sender, port, rcv)) continue;
                    for (int d = 0; d < k; ++d) {
                        s.value[d] = 1.0f;
                        WriteSeamCell(vertical, line.position, leftTop, d, line.start + i, 1.0f);
                    }
                    s.flags = uint8_t(s.flags & ~kSideReadBack);
                }
            }
            SetCurLine(vertical, &line);
            if (vertical)
                CurVerticalLineFromHorizontalLine(true);
            else
                CurHorizontalLineFromVerticalLine(line.start, line.count, true);
        }
    }
    m_curLine.pLine = nullptr;
    ReleaseBusy();
}

bool CBlendlineData::GetRectModifiedData(const QRect& rect, float* out) const {
    const int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    const int width = right - left + 1;
    for (bool vertical : {true, false}) {
        const int lo = vertical ? left : top, hi = vertical ? right : bottom;
        const int alongLo = vertical ? top : left, alongHi = vertical ? bottom : right;
        const int acrossLo = vertical ? left : top, acrossHi = vertical ? right : bottom;
        for (const auto& line : Lines(vertical)) {
            if (line->position < lo || line->position > hi) continue;
            for (int i = 0; i < line->count; ++i) {
                const int along = line->start + i;
                if (along < alongLo || along >= alongHi) continue;
                const SBlendlinePixel& p = line->pixels[size_t(i)];
                for (bool leftTop : {true, false}) {
                    const SBlendlineSide& s = leftTop ? p.lt : p.rb;
                    if (!s.Present()) continue;
                    const int depthCount = leftTop ? m_ltCount : m_rbCount;
                    for (int d = 0; d < depthCount; ++d) {
                        const int across = leftTop ? line->position - 1 - d : line->position + d;
                        if (across < acrossLo || across >= acrossHi) continue;
                        const float v = s.value[d];
                        if (v >= 0.9999f && v <= 1.0001f) continue;
                        if (out == nullptr) return true;
                        const int x = vertical ? across : along, y = vertical ? along : across;
                        out[size_t(y - top) * size_t(width) + size_t(x - left)] = v;
                    }
                }
            }
        }
    }
    return false;
}

bool CBlendlineData::SetLineSection(bool on) {
    if (on == m_bLineSection) return false;
    if (!SetExceptsLineInfo(on)) return false;
    m_bLineSection = on;
    return true;
}

bool CBlendlineData::SetExceptsLineInfo(bool on) {
    if (IsBusy()) return false;
    if (!on) {
        m_exceptsLine = SExceptsLineInfo();
        return true;
    }
    const SBlendlineLine* line = m_curLine.pLine;
    if (line == nullptr) {
        m_exceptsLine = SExceptsLineInfo();
        return false;
    }
    m_exceptsLine.bValid = true;
    m_exceptsLine.position = line->position;
    int first = -1, run = 0;
    for (int i = 0; i < line->count; ++i) {
        const bool sel = (line->pixels[size_t(i)].sel & 1) != 0;
        if (first < 0) {
            if (sel) first = i, run = 1;
        } else if (sel) {
            ++run;
        } else {
            break;
        }
    }
    if (first >= 0) {
        m_exceptsLine.start = line->start + first;
        m_exceptsLine.length = run;
    }
    return true;
}

bool CBlendlineData::GetExceptsLineInfo(SExceptsLineInfo& out) const {
    out = m_exceptsLine;
    return out.bValid;
}

bool CBlendlineData::SetLeftTopPixelCount(int n) {
    if (n != 1 && n != 2) return false;
    m_ltCount = n;
    return true;
}

bool CBlendlineData::SetRightBottomPixelCount(int n) {
    if (n != 1 && n != 2) return false;
    m_rbCount = n;
    return true;
}

QSize CBlendlineData::GetModuleSize(int* index) const {
    if (index != nullptr) *index = m_moduleSizeIndex;
    return m_moduleSize;
}

bool CBlendlineData::SetModuleSize(const QSize& size, int index) {
    m_moduleSize = size;
    m_moduleSizeIndex = index;
    return true;
}

bool CBlendlineData::SheetSetPageStart(int v) {
    if (v < 0 || v > 0x7FFF) return false;
    m_sheetPageStart = v;
    return true;
}

bool CBlendlineData::SheetSetPageEnd(int v) {
    if (v < 0 || v > 0x7FFF) return false;
    m_sheetPageEnd = v;
    return true;
}

bool CBlendlineData::SheetSetPageHover(bool hover, bool pageUp, bool buttonDown) {
    const bool changed =
        hover != m_bSheetHover || (hover && m_bSheetHover && pageUp != m_bSheetHoverPageUp);
    m_bSheetHover = hover;
    m_bSheetHoverPageUp = pageUp;
    m_bSheetButtonDown = buttonDown;
    return buttonDown || changed;
}

bool CBlendlineData::SetAddSubBtnStatus(int id, int state) {
    const bool changed = id != m_addSubBtnId || state != m_addSubBtnState;
    m_addSubBtnId = id;
    m_addSubBtnState = state;
    return changed;
}

void CBlendlineData::GetAddSubBtnStatus(int& id, int& state) const {
    id = m_addSubBtnId;
    state = m_addSubBtnState;
}

void CBlendlineData::SetCrossCurve(bool on, const QPoint& point) {
    if (on) m_crossPoint = point;
    m_bCrossCurve = on;
}

bool CBlendlineData::GetCrossCurve(QPoint* out) const {
    if (out == nullptr || !m_bCrossCurve) return false;
    *out = m_crossPoint;
    return true;
}

bool CBlendlineData::GetBackAndSheetRt(bool vertical, int position, int start, int length,
                                       const QRect& view, QRect& back, QRect& sheet,
                                       float scale) const {
    const int m = int(10 * scale), h = int(90 * scale), o = int(50 * scale);
    const int L = int(600 * scale) + m;
    // Along the line the back spans the view less 20 at each end, or L
    // centred on the segment; across, it lies on the roomier side.
    const int alongLo = vertical ? view.top() : view.left();
    const int alongHi = vertical ? view.bottom() : view.right();
    const int acrossLo = vertical ? view.left() : view.top();
    const int acrossHi = vertical ? view.right() : view.bottom();
    int a0 = alongLo + 20, a1 = alongHi - 20;
    if (L < (alongHi - alongLo) - 39) {
        const int c = start + length / 2 - L / 2;
        if (c + L > alongHi - 20)
            a0 = alongHi - 20 - L;
        else if (c < alongLo + 20)
            a0 = alongLo + 20;
        else
            a0 = c;
        a1 = a0 + L;
    }
    int c0, c1;
    if ((acrossHi - acrossLo + 1) / 2 < position) {
        c1 = position - o;
        c0 = c1 - 3 * m - h;
    } else {
        c0 = position + o;
        c1 = c0 + h + 3 * m;
    }
    if (vertical)
        back.setCoords(c0, a0, c1, a1);
    else
        back.setCoords(a0, c0, a1, c1);
    sheet.setCoords(back.left() + 2 * m, back.top() + m, back.right() - m, back.bottom() - 2 * m);
    return true;
}

bool CBlendlineData::GetAddSubButtonRt(bool vertical, int id, const QRect& r, QRect& out,
                                       float scale) const {
    if (id < 0 || id > 5) return false;
    const int b = int(26 * scale), g = int(2 * scale);
    const int midX = (r.left() + r.right() - b) / 2, midY = (r.top() + r.bottom() - b) / 2;
    const int leftX = r.left() + g, rightX = r.right() - b - g;
    const int topY = r.top() + g, bottomY = r.bottom() - b - g;
    static const int kV[6][2] = {{1, 0}, {1, 1}, {1, 2}, {0, 0}, {0, 1}, {0, 2}};
    int x, y;
    if (vertical) {
        x = kV[id][0] ? rightX : leftX;
        y = kV[id][1] == 0 ? topY : kV[id][1] == 1 ? midY : bottomY;
    } else {
        const int column = id % 3;  // left, middle, right
        x = column == 0 ? leftX : column == 1 ? midX : rightX;
        y = id < 3 ? topY : bottomY;
    }
    out = QRect(x, y, b, b);
    return true;
}

uint32_t CBlendlineData::GapCorrectShowPositon(bool hShown, uint16_t y, uint16_t xStart,
                                               uint16_t xEnd, bool vShown, uint16_t x,
                                               uint16_t yStart, uint16_t yEnd) {
    if (hShown == m_bHGapShown && y == m_hGapY && xStart == m_hGapXStart && xEnd == m_hGapXEnd &&
        vShown == m_bVGapShown && x == m_vGapX && yStart == m_vGapYStart && yEnd == m_vGapYEnd)
        return kRcNoChange;
    m_bHGapShown = hShown;
    m_hGapY = y;
    m_hGapXStart = xStart;
    m_hGapXEnd = xEnd;
    m_bVGapShown = vShown;
    m_vGapX = x;
    m_vGapYStart = yStart;
    m_vGapYEnd = yEnd;
    return 0;
}

bool CBlendlineData::NormalBlendlineVerticalGet(QPoint& first, QPoint& second,
                                                const QRect& rect) const {
    if (!m_bVGapShown) return false;
    first = QPoint(int(m_vGapX), int(m_vGapYStart));
    second = QPoint(m_vGapX == 0xFFFF ? rect.right() - rect.left() + 1 : int(m_vGapX),
                    m_vGapYEnd == 0xFFFF ? rect.bottom() - rect.top() + 1 : int(m_vGapYEnd));
    return true;
}

bool CBlendlineData::NormalBlendlineHorizontalGet(QPoint& first, QPoint& second,
                                                  const QRect& rect) const {
    if (!m_bHGapShown) return false;
    first = QPoint(int(m_hGapXStart), int(m_hGapY));
    second = QPoint(m_hGapXEnd == 0xFFFF ? rect.right() - rect.left() + 1 : int(m_hGapXEnd),
                    m_hGapY == 0xFFFF ? rect.bottom() - rect.top() + 1 : int(m_hGapY));
    return true;
}

void CBlendlineData::ResetCalibrationSet(bool pending, int sender, bool mode) {
    m_bRestorePending = pending;
    m_restoreSender = sender;
    m_bRestoreMode = mode;
}

bool CBlendlineData::ResetCalibrationGet(bool& pending, int& sender, bool& mode) const {
    pending = m_bRestorePending;
    sender = m_restoreSender;
    mode = m_bRestoreMode;
    return pending;
}

bool CBlendlineData::SetVideoInfo(int a, int b, const QRect& rect) {
    m_videoA = a;
    m_videoB = b;
    m_videoRect = rect;
    return true;
}

void CBlendlineData::GetVideoInfo(int& a, int& b, QRect& rect) const {
    a = m_videoA;
    b = m_videoB;
    rect = m_videoRect;
}

void CBlendlineData::SetMultiData(const SEepromMultiSeamData& data) {
    m_multiSwitch = data.mode;
    m_levels[0] = uint16_t(data.value1);
    m_levels[2] = uint16_t(data.value2);  // bytes 4-5 hold level 3
    m_levels[1] = uint16_t(data.value3);  // bytes 6-7 hold level 2
    m_levels[3] = uint16_t(data.value4);
}

void CBlendlineData::GetMultiData(SEepromMultiSeamData& out) const {
    auto slope = [](int hi, int lo) {
        const int diff = hi - lo;
        if (diff == 0) return int16_t(0);
        return int16_t(uint16_t(int64_t(std::trunc(65536.0 / diff)) & 0xFFFF));
    };
    out.mode = m_multiSwitch;
    out.value1 = int16_t(m_levels[0]);
    out.value2 = int16_t(m_levels[2]);
    out.value3 = int16_t(m_levels[1]);
    out.value4 = int16_t(m_levels[3]);
    out.value5 = slope(m_levels[0], m_levels[1]);
    out.value6 = slope(m_levels[1], m_levels[2]);
    out.value7 = slope(m_levels[2], m_levels[3]);
}

int CBlendlineData::GetMultiLevelBright(int level) const {
    return level >= 1 && level <= 4 ? m_levels[level - 1] : 0;
}

bool CBlendlineData::SetMultLevelBright(int level, int value) {
    if (level < 1 || level > 4) return false;
    m_levels[level - 1] = uint16_t(value);
    return true;
}
