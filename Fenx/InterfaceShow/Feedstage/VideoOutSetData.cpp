#include "VideoOutSetData.h"

#include <algorithm>
#include <cmath>

namespace {
// Every geometry operation holds a port to at least this size.
constexpr int kMinPortSize = 64;

bool BigEnough(const QRect& r) {
    return r.width() >= kMinPortSize && r.height() >= kMinPortSize;
}
}  // namespace

bool SelectPortSortLRTB(const SPortSelectSortData& a, const SPortSelectSortData& b) {
    if (a.rect.left() != b.rect.left()) return a.rect.left() < b.rect.left();
    return a.rect.top() < b.rect.top();
}

bool SelectPortSortTBLR(const SPortSelectSortData& a, const SPortSelectSortData& b) {
    if (a.rect.top() != b.rect.top()) return a.rect.top() < b.rect.top();
    return a.rect.left() < b.rect.left();
}

CVideoOutSetData::CVideoOutSetData() : m_split(new CVideoOutSetSplitData) {}

CVideoOutSetData::~CVideoOutSetData() {
    ClearPortDataMap();
}

CVideoOutSetData& CVideoOutSetData::operator=(const CVideoOutSetData& other) {
    if (this == &other) return *this;
    const int count = other.GetTotalPortCount();
    for (int i = 0; i < count; ++i) {
        const CVideoOutSetCellData* src = other.GetOnePortData(i);
        if (src) *AddOnePortData(i) = *src;
    }
    m_deviceType = other.m_deviceType;
    m_portCount = other.m_portCount;
    m_canvasWidth = other.m_canvasWidth;
    m_canvasHeight = other.m_canvasHeight;
    m_screenMaxWidth = other.m_screenMaxWidth;
    m_screenMaxHeight = other.m_screenMaxHeight;
    m_screenMaxArea = other.m_screenMaxArea;
    m_portAreaMinWidth = other.m_portAreaMinWidth;
    m_portAreaMinHeight = other.m_portAreaMinHeight;
    m_spliceRows = other.m_spliceRows;
    m_spliceCols = other.m_spliceCols;
    m_handInputCanvas = other.m_handInputCanvas;
    m_outFormat = other.m_outFormat;
    m_cabinet = other.m_cabinet;
    m_selectOrder = other.m_selectOrder;
    *m_split = *other.m_split;
    return *this;
}

bool CVideoOutSetData::operator!=(const CVideoOutSetData& other) const {
    const int count = other.GetTotalPortCount();
    for (int i = 0; i < count; ++i) {
        const CVideoOutSetCellData* mine = GetOnePortData(i);
        const CVideoOutSetCellData* theirs = other.GetOnePortData(i);
        if (!mine || !theirs || *mine != *theirs) return true;
    }
    if (m_canvasWidth != other.m_canvasWidth || m_canvasHeight != other.m_canvasHeight ||
        m_handInputCanvas != other.m_handInputCanvas ||
        m_cabinet.cabinetWidth != other.m_cabinet.cabinetWidth ||
        m_cabinet.cabinetHeight != other.m_cabinet.cabinetHeight ||
        m_cabinet.cabinetRows != other.m_cabinet.cabinetRows ||
        m_cabinet.cabinetColumns != other.m_cabinet.cabinetColumns ||
        m_spliceRows != other.m_spliceRows || m_spliceCols != other.m_spliceCols)
        return true;
    return *m_split != *other.m_split;
}

void CVideoOutSetData::SetPortCount(int n) {
    if (n > 255) return;
    ClearPortDataMap();
    for (int i = 0; i < n; ++i) AddOnePortData(i);
    m_portCount = std::max(n, 0);
}

void CVideoOutSetData::ClearPortDataMap() {
    m_ports.clear();
}

CVideoOutSetCellData* CVideoOutSetData::AddOnePortData(int i) {
    std::unique_ptr<CVideoOutSetCellData>& cell = m_ports[i];
    if (!cell) cell.reset(new CVideoOutSetCellData(i));
    return cell.get();
}

CVideoOutSetCellData* CVideoOutSetData::GetOnePortData(int i) const {
    auto it = m_ports.find(i);
    return it == m_ports.end() ? nullptr : it->second.get();
}

QRect CVideoOutSetData::GetPortRect(int i) const {
    const CVideoOutSetCellData* cell = GetOnePortData(i);
    return cell ? cell->m_rect : QRect();
}

CVideoOutSetCellData* CVideoOutSetData::GetVideoOutCellDataByVideoMark(int board, int port) const {
    for (const auto& kv : m_ports) {
        if (kv.second->m_mark.slotNum == board && kv.second->m_mark.sourceIndex == port)
            return kv.second.get();
    }
    return nullptr;
}

int CVideoOutSetData::GetUsePortCount() const {
    int n = 0;
    for (const auto& kv : m_ports) n += kv.second->m_placed && kv.second->GetIsVaild();
    return n;
}

int CVideoOutSetData::GetUsePortPortRect(QRect* out, int n) const {
    int k = 0;
    for (const auto& kv : m_ports) {
        if (k >= n || !out) break;
        if (kv.second->m_placed && kv.second->GetIsVaild()) out[k++] = kv.second->m_rect;
    }
    return k;
}

void CVideoOutSetData::GetNoUsePort(std::vector<SHwVideoOutPortMark>& list) const {
    list.clear();
    for (const auto& kv : m_ports) {
        if (!kv.second->m_placed) list.push_back(kv.second->m_mark);
    }
}

int CVideoOutSetData::GetSamePortRectIndex(QRect r) const {
    int found = -1;
    for (const auto& kv : m_ports) {
        if (kv.second->m_placed && kv.second->m_rect == r) found = kv.first;
    }
    return found;
}

void CVideoOutSetData::SetPortSizeByForm() {
    for (const auto& kv : m_ports) {
        if (!kv.second->m_placed) continue;
        QRect& r = kv.second->m_rect;
        r = QRect(r.left(), r.top(), m_outFormat.width, m_outFormat.height);
    }
}

int CVideoOutSetData::GetSelectPortCount() const {
    int n = 0;
    for (const auto& kv : m_ports) n += kv.second->m_state == 1;
    return n;
}

int CVideoOutSetData::GetUnselectPortCount() const {
    int n = 0;
    for (const auto& kv : m_ports) n += kv.second->GetIsVaild() && kv.second->m_state != 1;
    return n;
}

int CVideoOutSetData::GetUnselectPortRect(QRect* out, int n) const {
    int k = 0;
    for (const auto& kv : m_ports) {
        if (k >= n || !out) break;
        if (kv.second->GetIsVaild() && kv.second->m_state != 1) out[k++] = kv.second->m_rect;
    }
    return k;
}

void CVideoOutSetData::SetPortState(int i, int state) {
    if (CVideoOutSetCellData* cell = GetOnePortData(i)) cell->m_state = state;
}

void CVideoOutSetData::ResetAllPortState() {
    for (const auto& kv : m_ports) kv.second->m_state = 0;
}

void CVideoOutSetData::SelectAllUsePort() {
    for (const auto& kv : m_ports) {
        if (kv.second->GetIsVaild()) kv.second->m_state = 1;
    }
}

bool CVideoOutSetData::IsSelectAllPort() const {
    for (const auto& kv : m_ports) {
        if (kv.second->GetIsVaild() && kv.second->m_state != 1) return false;
    }
    return true;
}

void CVideoOutSetData::RestSelectPort() {
    for (const auto& kv : m_ports) {
        if (kv.second->m_state == 1) kv.second->Rest();
    }
}

void CVideoOutSetData::RestAllUsePort() {
    for (const auto& kv : m_ports) kv.second->Rest();
}

bool CVideoOutSetData::DeleteOneSelectPortSort(int i) {
    auto it = std::find(m_selectOrder.begin(), m_selectOrder.end(), i);
    if (it == m_selectOrder.end()) return false;
    m_selectOrder.erase(it);
    return true;
}

void CVideoOutSetData::SelectPorttSort() {
    m_selectOrder.clear();
    SortSelectPortLRTB(m_selectOrder);
}

int CVideoOutSetData::GetSelectSortPortIndex(int k) const {
    if (k < 0 || k >= static_cast<int>(m_selectOrder.size())) return -1;
    return m_selectOrder[static_cast<size_t>(k)];
}

QRect CVideoOutSetData::GetSelectPortMinRectangle() const {
    bool any = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const auto& kv : m_ports) {
        if (kv.second->m_state != 1) continue;
        const QRect& r = kv.second->m_rect;
        if (!any) {
            left = r.left();
            top = r.top();
            right = r.right();
            bottom = r.bottom();
            any = true;
            continue;
        }
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        right = std::max(right, r.right());
        bottom = std::max(bottom, r.bottom());
    }
    if (!any) return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QColor CVideoOutSetData::GetSelectPortFrameColor() const {
    for (const auto& kv : m_ports) {
        const CVideoOutSetCellData& c = *kv.second;
        if (c.m_state == 1 && (c.m_overLoad || c.m_outCanvas)) return c.GetFrameColor();
    }
    return QColor(Qt::white);
}

bool CVideoOutSetData::DoDragRectContainPortSelect() {
    if (m_dragRect.isEmpty()) return false;
    bool any = false;
    for (const auto& kv : m_ports) {
        if (kv.second->GetIsVaild() && kv.second->m_rect.intersects(m_dragRect)) {
            kv.second->m_state = 1;
            any = true;
        }
    }
    return any;
}

bool CVideoOutSetData::SortSelected(std::vector<int>& out,
                                    bool (*less)(const SPortSelectSortData&,
                                                 const SPortSelectSortData&)) const {
    if (GetSelectPortCount() == 0) return false;
    std::vector<SPortSelectSortData> rows;
    for (const auto& kv : m_ports) {
        if (kv.second->m_state == 1 && kv.second->GetIsVaild())
            rows.push_back({kv.second->m_rect, kv.first});
    }
    std::sort(rows.begin(), rows.end(), less);
    for (const SPortSelectSortData& row : rows) out.push_back(row.index);
    return !rows.empty();
}

bool CVideoOutSetData::SortSelectPortLRTB(std::vector<int>& out) const {
    return SortSelected(out, SelectPortSortLRTB);
}

bool CVideoOutSetData::SortSelectPortTBLR(std::vector<int>& out) const {
    return SortSelected(out, SelectPortSortTBLR);
}

bool CVideoOutSetData::Arrange(bool row) {
    if (m_selectOrder.size() < 2) return false;
    std::vector<int> sorted;
    if (row)
        SortSelectPortLRTB(sorted);
    else
        SortSelectPortTBLR(sorted);
    if (sorted.size() < 2) return false;
    const QRect anchor = GetPortRect(sorted.front());
    std::vector<int> byIndex = sorted;
    std::sort(byIndex.begin(), byIndex.end());
    // A port that cannot move leaves the next one placed after the last
    // port that did.
    int lastEnd = row ? anchor.right() : anchor.bottom();
    bool first = true;
    for (int index : byIndex) {
        CVideoOutSetCellData* cell = GetOnePortData(index);
        QRect r = cell->m_rect;
        if (row) {
            r.moveTo(first ? anchor.left() : lastEnd + 1, anchor.top());
        } else {
            r.moveTo(anchor.left(), first ? anchor.top() : lastEnd + 1);
        }
        first = false;
        if (!PortIsVaildInMaxScreen(r)) continue;
        cell->m_rect = r;
        lastEnd = row ? r.right() : r.bottom();
    }
    return true;
}

bool CVideoOutSetData::ArrangeH() {
    return Arrange(true);
}

bool CVideoOutSetData::ArrangeV() {
    return Arrange(false);
}

bool CVideoOutSetData::AlignOP(int mode) {
    if (GetSelectPortCount() < 2 || m_selectOrder.size() < 2 || mode < 0 || mode > 3) return false;
    int ref = m_selectOrder.front();
    QRect refRect = GetPortRect(ref);
    for (size_t k = 1; k < m_selectOrder.size(); ++k) {
        const QRect r = GetPortRect(m_selectOrder[k]);
        const bool better = (mode == 0 && r.top() < refRect.top()) ||
                            (mode == 1 && r.bottom() > refRect.bottom()) ||
                            (mode == 2 && r.left() < refRect.left()) ||
                            (mode == 3 && r.right() > refRect.right());
        if (better) {
            ref = m_selectOrder[k];
            refRect = r;
        }
    }
    if (!GetOnePortData(ref)) return false;
    for (const auto& kv : m_ports) {
        if (kv.second->m_state != 1) continue;
        QRect r = kv.second->m_rect;
        switch (mode) {
            case 0:
                r.moveTop(refRect.top());
                if (r.bottom() + 1 > m_screenMaxHeight) r.moveBottom(m_screenMaxHeight - 1);
                break;
            case 1:
                r.moveBottom(refRect.bottom());
                if (r.top() < 0) r.moveTop(0);
                break;
            case 2:
                r.moveLeft(refRect.left());
                if (r.right() + 1 > m_screenMaxWidth) r.moveRight(m_screenMaxWidth - 1);
                break;
            default:
                r.moveRight(refRect.right());
                if (r.left() < 0) r.moveLeft(0);
                break;
        }
        if (PortIsVaildInMaxScreen(r)) kv.second->m_rect = r;
    }
    return true;
}

void CVideoOutSetData::DoOffestToPortRect() {
    for (const auto& kv : m_ports) {
        if (kv.second->m_state != 1) continue;
        QRect r = kv.second->m_rect;
        const int left = static_cast<int>(std::trunc(std::max(0.0, r.left() + m_portOffset.x())));
        const int top = static_cast<int>(std::trunc(std::max(0.0, r.top() + m_portOffset.y())));
        r.moveTo(left, top);
        if (PortIsVaildInMaxScreen(r)) kv.second->m_rect = r;
    }
}

void CVideoOutSetData::CalculatePortAreaIsOut() {
    for (const auto& kv : m_ports) {
        CVideoOutSetCellData& c = *kv.second;
        if (!c.GetIsVaild()) continue;
        QRect r = c.m_rect;
        if (c.m_state == 1) {
            r.moveTo(static_cast<int>(r.left() + m_portOffset.x()),
                     static_cast<int>(r.top() + m_portOffset.y()));
        }
        if (r.width() <= 0 || r.height() <= 0) return;
        c.m_overLoad = r.width() > m_outFormat.width || r.height() > m_outFormat.height;
        c.m_outCanvas = r.left() >= m_canvasWidth || r.top() >= m_canvasHeight;
    }
}

void CVideoOutSetData::GetOutCanvasPortIndex(std::vector<SHwVideoOutPortMark>& list) const {
    for (const auto& kv : m_ports) {
        if (kv.second->GetIsVaild() && kv.second->m_outCanvas) list.push_back(kv.second->m_mark);
    }
}

void CVideoOutSetData::GetOutOnePortWithLoadIndex(std::vector<SHwVideoOutPortMark>& list) const {
    for (const auto& kv : m_ports) {
        if (kv.second->GetIsVaild() && kv.second->m_overLoad) list.push_back(kv.second->m_mark);
    }
}

void CVideoOutSetData::GetAttractPointLines(QList<QPointF>& points, QList<QLine>& lines) const {
    points.clear();
    lines.clear();
    const int w = m_canvasWidth;
    const int h = m_canvasHeight;
    points << QPointF(0, 0) << QPointF(w, 0) << QPointF(0, h) << QPointF(w, h);
    lines << QLine(0, 0, w, 0) << QLine(0, 0, 0, h) << QLine(w, 0, w, h) << QLine(0, h, w, h);
    const int levels = m_split->GetSpiltLineCount(enSpiltLineLevel);
    const int verticals = m_split->GetSpiltLineCount(enSpiltLineVertical);
    for (int i = 0; i < levels; ++i) {
        const int y = m_split->GetSpiltLinePos(enSpiltLineLevel, i);
        points << QPointF(0, y) << QPointF(w, y);
        lines << QLine(0, y, w, y);
    }
    for (int i = 0; i < verticals; ++i) {
        const int x = m_split->GetSpiltLinePos(enSpiltLineVertical, i);
        points << QPointF(x, 0) << QPointF(x, h);
        lines << QLine(x, 0, x, h);
    }
    for (int i = 0; i < levels; ++i) {
        const int y = m_split->GetSpiltLinePos(enSpiltLineLevel, i);
        for (int j = 0; j < verticals; ++j)
            points << QPointF(m_split->GetSpiltLinePos(enSpiltLineVertical, j), y);
    }
    for (const auto& kv : m_ports) {
        const CVideoOutSetCellData& c = *kv.second;
        if (!c.m_placed || c.m_state == 1) continue;
        const int l = c.m_rect.left();
        const int t = c.m_rect.top();
        const int r = c.m_rect.right() + 1;
        const int b = c.m_rect.bottom() + 1;
        points << QPointF(l, t) << QPointF(r, t) << QPointF(l, b) << QPointF(r, b);
        lines << QLine(l, t, r, t) << QLine(l, t, l, b) << QLine(r, t, r, b) << QLine(l, b, r, b);
    }
}

bool CVideoOutSetData::PortIsVaildInMaxScreen(QRect r) const {
    return BigEnough(r) && QRect(0, 0, m_screenMaxWidth, m_screenMaxHeight).contains(r);
}

bool CVideoOutSetData::IsInVaildCanvase(QRect r) const {
    return BigEnough(r) && r.left() <= m_canvasWidth && r.top() <= m_canvasHeight;
}

void CVideoOutSetData::GetPortRectMinRectange(int& w, int& h) const {
    w = 0;
    h = 0;
    for (const auto& kv : m_ports) {
        if (!kv.second->GetIsVaild()) continue;
        w = std::max(w, kv.second->m_rect.right());
        h = std::max(h, kv.second->m_rect.bottom());
    }
}
