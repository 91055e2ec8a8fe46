/*
 * Holds the geometry, selection and receiver card layout of one cabinet, plus the rotation
 * arithmetic behind it. The free functions turn a rectangle into four rotated corners, from which
 * CTile derives its centre and bounds when rotation applies; otherwise it uses the plain position
 * and size. The card grid in m_multiRcvsSize gives the card count that selection, card rectangles
 * and connection numbering depend on, so it has to be set before the card order is filled in.
 * Likewise SetX and SetY clamp with the size held at that moment, so the size belongs before the
 * position.
 */
#include "Tile.h"

#include <QtGlobal>
#include <climits>
#include <cmath>

#include "DataAccess.h"
#include "InterfaceEnumDefine.h"
#include "TileSet.h"

namespace {
const double kPi = 3.1415926536;

// Equal within 0.49 either way: 10.0 matches 10.4 but not 10.5. A NaN matches nothing, not even
// itself.
bool Near(double a, double b) {
    return a - b < 0.49 && b - a < 0.49;
}

CPointD RotateAbout(CPointD p, CPointD q, double c, double s) {
    const double dx = p.x() - q.x();
    const double dy = p.y() - q.y();
    return CPointD(dx * c - dy * s + q.x(), dx * s + dy * c + q.y());
}

// Truncates toward zero; values beyond int and NaN (a damaged file) stay
// defined instead of overflowing the conversion.
int Trunc(double v) {
    // NaN fails both range tests below and would reach the cast, so it is caught first.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace

// The tolerance covers the angle as well, so 30.0 and 30.4 degrees count as the same rotation.
bool SRotateParam::operator==(const SRotateParam& o) const {
    return m_bValid == o.m_bValid && m_bShowCenter == o.m_bShowCenter &&
           Near(m_Center.x(), o.m_Center.x()) && Near(m_Center.y(), o.m_Center.y()) &&
           Near(m_LeftTop.x(), o.m_LeftTop.x()) && Near(m_LeftTop.y(), o.m_LeftTop.y()) &&
           Near(m_Angle, o.m_Angle) && Near(m_Width, o.m_Width) && Near(m_Height, o.m_Height);
}

// Removes the rounding noise of sine and cosine: 4.9999999 becomes 5, while 5.00001 is left alone.
double SnapToWhole(double c) {
    const double f = std::floor(c);
    if (c - f < 0.000001) return f;
    if ((f + 1) - c < 0.000001) return f + 1;
    return c;
}

// Turns the rectangle about its own left top corner by angleAtCorner, then about center by angle,
// both in degrees. Corners come out as left top, right top, right bottom, left bottom, and out
// must have room for four. With center and leftTop at (0, 0), size 4 by 2, angle 90 and
// angleAtCorner 0, they are (0, 0), (0, -4), (2, -4) and (2, 0).
void CalcRectRotatePointF(CPointD center, double angle, CPointD leftTop, double width,
                          double height, double angleAtCorner, CPointD* out) {
    if (!out) return;
    const CPointD corners[4] = {leftTop, CPointD(leftTop.x() + width, leftTop.y()),
                                CPointD(leftTop.x() + width, leftTop.y() + height),
                                CPointD(leftTop.x(), leftTop.y() + height)};
    // The minus sign makes a positive angle turn counterclockwise where y grows downward.
    const double t1 = angleAtCorner / -180 * kPi;
    const double t2 = angle / -180 * kPi;
    for (int i = 0; i < 4; ++i) {
        CPointD p = RotateAbout(corners[i], leftTop, std::cos(t1), std::sin(t1));
        p = CPointD(SnapToWhole(p.x()), SnapToWhole(p.y()));
        p = RotateAbout(p, center, std::cos(t2), std::sin(t2));
        out[i] = CPointD(SnapToWhole(p.x()), SnapToWhole(p.y()));
    }
}

// Places a point on the line through the rotation centre at right angles to the top edge
// p[0]-p[1], at 20 / scale beyond that edge, or beyond the centre itself when the centre lies
// outside the top edge. Returns (0, 0) for a null param, a zero scale or a centre that fits no
// case below.
QPointF GetRotatePoint(SRotateParam* param, double angle, double scale) {
    if (!param || scale == 0) return QPointF(0, 0);
    CPointD p[4];
    CalcRectRotatePointF(param->m_Center, angle, param->m_LeftTop, param->m_Width, param->m_Height,
                         param->m_Angle, p);
    const double cx = param->m_Center.x();
    const double cy = param->m_Center.y();
    auto signedDistance = [cx, cy](CPointD a, CPointD b) {
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        // An edge without length would divide by zero, so its distance is taken as 0.
        if (len < 2.220446049250313e-16) return 0.0;
        return (b.x() * cy + a.x() * b.y() + cx * a.y() - a.x() * cy - a.y() * b.x() - b.y() * cx) /
               len;
    };
    const double d01 = signedDistance(p[0], p[1]);
    const double d23 = signedDistance(p[2], p[3]);
    const double h = param->m_Height;
    // Distances are positive towards the inside and the two add up to the height. With height 100,
    // a centre 30 below the top edge gives 30 and 70, so k is 1; one 10 above it gives -10 and
    // 110, so k is 2; beyond the bottom edge k is 3. A centre within 0.49 of an edge counts as
    // outside, since the later tests override k = 1.
    int k = 0;
    if (d23 < h && d01 < h) k = 1;
    if (d01 < d23 && (h < d23 || std::fabs(d23 - h) < 0.49)) k = 2;
    if (d23 < d01 && (h < d01 || std::fabs(d01 - h) < 0.49)) k = 3;
    if (k == 0) return QPointF(0, 0);
    const double r = 20 / scale;

    double hx = 0;
    double hy = 0;
    auto horizontalRule = [&]() {
        hx = cx;
        // Steps away from p[3], hence out of the rectangle. With the top edge at y = 100, r = 20
        // and the centre at y = 120 this gives 80; a centre at y = 90 has k = 2 and gives 70.
        hy = (k == 2 ? cy : p[0].y()) + (p[3].y() <= p[0].y() ? r : -r);
    };
    // Level and upright edges are handled apart, because the slope s or its inverse below would
    // divide by about zero.
    if (std::fabs(p[0].y() - p[1].y()) < 0.49) {
        horizontalRule();
    } else if (std::fabs(p[0].x() - p[1].x()) < 0.49) {
        hy = cy;
        hx = (k == 2 ? cx : p[0].x()) + (p[3].x() <= p[0].x() ? r : -r);
    } else {
        const double s = (p[1].y() - p[0].y()) / (p[1].x() - p[0].x());
        double bx = cx;
        double by = cy;
        if (k != 2) {
            // The foot of the perpendicular from the centre to the line of the top edge.
            bx = (cx / s + p[0].x() * s + cy - p[0].y()) / (1 / s + s);
            by = (bx - p[0].x()) * s + p[0].y();
        }
        // Intersects the perpendicular y = m * x + b with a circle of radius r around (bx, by).
        // That point lies on the line, so disc can only turn negative through rounding, and the
        // level rule then serves as a fallback.
        const double m = -1 / s;
        const double b = cy - m * cx;
        const double alpha = 1 + m * m;
        const double beta = 2 * m * b - 2 * m * by - 2 * bx;
        const double gamma = bx * bx + (b - by) * (b - by) - r * r;
        const double disc = beta * beta - 4 * alpha * gamma;
        if (disc < 0) {
            horizontalRule();
        } else {
            const double x1 = (std::sqrt(disc) - beta) / (2 * alpha);
            const double x2 = (-beta - std::sqrt(disc)) / (2 * alpha);
            const double y1 = m * x1 + b;
            const double y2 = m * x2 + b;
            const double e1 = std::hypot(x1 - p[2].x(), y1 - p[2].y());
            const double e2 = std::hypot(x2 - p[2].x(), y2 - p[2].y());
            // Of the two intersections, the one farther from the opposite corner p[2] lies outside
            // the rectangle.
            if (e1 > e2) {
                hx = x1;
                hy = y1;
            } else {
                hx = x2;
                hy = y2;
            }
        }
    }
    // Pulls the point back along its line to the centre until it meets x = 0. Centre (30, 50) and
    // point (-10, 10) give t = 0.75 and the result (0, 20). The second condition keeps the divisor
    // away from zero.
    if (hx < 0 && std::fabs(hx - cx) >= 0.49) {
        const double t = (0 - cx) / (hx - cx);
        hy = cy + t * (hy - cy);
        hx = 0;
    }
    if (hy < 0 && std::fabs(hy - cy) >= 0.49) {
        if (std::fabs(hx - cx) < 0.49) {
            hx = cx;
        } else {
            hx = cx + (0 - cy) / (hy - cy) * (hx - cx);
        }
        hy = 0;
    }
    return QPointF(hx, hy);
}

// Each known page has its own bit, so a cabinet can be selected on one page and not on another. An
// unknown page gives 0, which IsSelected reports as not selected.
unsigned int TilePageSelectBit(int page) {
    switch (page) {
        case enLayoutDesignDlg:
            return 0x01;
        case enCalibrationDlg:
            return 0x20;
        case enBlendlineDlg:
            return 0x10;
        case enColorBrightDlg:
            return 0x40;
        default:
            return 0;
    }
}

// Both constructors allocate m_pRotateParam and the destructor frees it, so the other methods use
// it without a null check.
CTile::CTile() : m_pRotateParam(new SRotateParam) {}

CTile::CTile(const CTile& other) : m_pRotateParam(new SRotateParam) {
    CopyFrom(other);
    m_tileShowColor = QColor();
}

CTile& CTile::operator=(const CTile& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

CTile::~CTile() {
    delete m_pRotateParam;
}

// Copies the rotation values into this object's own m_pRotateParam, never the pointer, which two
// destructors would otherwise delete. The per-card flags in m_rcvSelected and the show colour are
// left out, so assignment keeps those of the target. operator== compares the same fields, so a
// field added here belongs there too.
void CTile::CopyFrom(const CTile& o) {
    m_senderId = o.m_senderId;
    m_portIndex = o.m_portIndex;
    m_connectionIndex = o.m_connectionIndex;
    m_beginRcvCnnt = o.m_beginRcvCnnt;
    m_type = o.m_type;
    m_groupId = o.m_groupId;
    m_selectFlags = o.m_selectFlags;
    m_x = o.m_x;
    m_y = o.m_y;
    m_width = o.m_width;
    m_height = o.m_height;
    m_bMultiRcvTile = o.m_bMultiRcvTile;
    m_bMultiFixedLine = o.m_bMultiFixedLine;
    m_multiRcvsSize = o.m_multiRcvsSize;
    m_bMultiRcvsOrdered = o.m_bMultiRcvsOrdered;
    m_multiRcvDemarcateIndex = o.m_multiRcvDemarcateIndex;
    *m_pRotateParam = *o.m_pRotateParam;
    for (int i = 0; i < TILE_MAX_RCVS; ++i) m_multiRcvsLine[i] = o.m_multiRcvsLine[i];
    m_bTileVisible = o.m_bTileVisible;
}

bool CTile::operator==(const CTile& o) const {
    if (this == &o) return true;
    for (int i = 0; i < TILE_MAX_RCVS; ++i) {
        if (m_multiRcvsLine[i] != o.m_multiRcvsLine[i]) return false;
    }
    return m_senderId == o.m_senderId && m_portIndex == o.m_portIndex && m_type == o.m_type &&
           m_groupId == o.m_groupId && m_selectFlags == o.m_selectFlags && m_x == o.m_x &&
           m_y == o.m_y && m_width == o.m_width && m_height == o.m_height &&
           m_connectionIndex == o.m_connectionIndex && m_bMultiRcvTile == o.m_bMultiRcvTile &&
           m_bMultiFixedLine == o.m_bMultiFixedLine && m_multiRcvsSize == o.m_multiRcvsSize &&
           m_beginRcvCnnt == o.m_beginRcvCnnt && m_bMultiRcvsOrdered == o.m_bMultiRcvsOrdered &&
           m_bTileVisible == o.m_bTileVisible &&
           m_multiRcvDemarcateIndex == o.m_multiRcvDemarcateIndex &&
           *m_pRotateParam == *o.m_pRotateParam;
}

namespace {
// A position before the canvas is 0; one at or past its end `limit` puts the
// far edge on the end. Both report false.
bool ClampPosition(int& member, int value, int limit, int size) {
    if (value < 0) {
        member = 0;
        return false;
    }
    // Only the start is tested: with limit 32768 and size 500, 40000 becomes 32268, while 32700 is
    // kept as it is.
    if (value >= limit) {
        member = limit - size;
        return false;
    }
    member = value;
    return true;
}
}  // namespace

bool CTile::SetX(int x) {
    return ClampPosition(m_x, x, 32768, m_width);
}

bool CTile::SetY(int y) {
    return ClampPosition(m_y, y, 16384, m_height);
}

// Returns the width actually stored, so the caller can see that 1500 became 1024. The position is
// not clamped again.
int CTile::SetWidth(int width) {
    m_width = qMin(width, 1024);
    return m_width;
}

int CTile::SetHeight(int height) {
    m_height = qMin(height, 1024);
    return m_height;
}

// The rotation centre and corner move along, so a rotated cabinet keeps its shape and angle.
// Unlike SetX and SetY, nothing is clamped to the canvas.
void CTile::Offset(int dx, int dy) {
    m_x += dx;
    m_y += dy;
    m_pRotateParam->m_Center.rx() += dx;
    m_pRotateParam->m_Center.ry() += dy;
    m_pRotateParam->m_LeftTop.rx() += dx;
    m_pRotateParam->m_LeftTop.ry() += dy;
}

bool CTile::IsSelected(int page) const {
    const unsigned int bit = TilePageSelectBit(page);
    return bit != 0 && (m_selectFlags & bit) != 0;
}

// The card flags are shared by the pages; only the bit in m_selectFlags is per page. Deselecting
// resets m_multiRcvDemarcateIndex even when the page is unknown.
void CTile::SetSelected(bool on, int page, int pos) {
    if (!on) m_multiRcvDemarcateIndex = -1;
    const unsigned int bit = TilePageSelectBit(page);
    if (bit == 0) return;
    const int count = GetMultiRcvsCount();
    // Either value addresses the whole cabinet instead of one card.
    if (pos == -1 || pos == 0xFFFF) {
        for (int i = 0; i < count; ++i) m_rcvSelected[i] = on;
        if (on) {
            m_selectFlags |= bit;
        } else {
            m_selectFlags &= ~bit;
        }
        return;
    }
    if (pos >= 0 && pos < TILE_MAX_RCVS) m_rcvSelected[pos] = on;
    // The page bit stays on while at least one card within the grid is selected: with cards 1 and
    // 2 on, turning off card 2 keeps it, and turning off card 1 as well clears it.
    bool any = false;
    for (int i = 0; i < count; ++i) any = any || m_rcvSelected[i];
    if (any) {
        m_selectFlags |= bit;
    } else {
        m_selectFlags &= ~bit;
    }
}

bool CTile::IsRcvSelected(int pos) const {
    return pos >= 0 && pos < TILE_MAX_RCVS && m_rcvSelected[pos];
}

// Changes the card flag alone; unlike SetSelected, it leaves the page bits as they are.
void CTile::SetRcvSelected(int pos, bool on) {
    if (pos >= 0 && pos < TILE_MAX_RCVS) m_rcvSelected[pos] = on;
}

void CTile::SetType(SMD5 type) {
    m_type = type;
    bool multi = false;
    bool multiSet = false;
    // When the lookup fails, the cabinet is treated as having a single card, whatever the call
    // wrote to the flags.
    if (!DataProductInfo(type, &multi, &multiSet, nullptr)) {
        multi = false;
        multiSet = false;
    }
    m_bMultiRcvTile = multi;
    m_bMultiRcvsOrdered = multiSet;
}

void CTile::SetBeMultiRcvsTile(bool on) {
    m_bMultiRcvTile = on;
    if (!on) m_bMultiRcvsOrdered = false;
}

// Granted only to a multi-card cabinet, so the result can be false although true was asked for.
bool CTile::SetBeMultiFixedLine(bool on) {
    m_bMultiFixedLine = on && m_bMultiRcvTile;
    return m_bMultiFixedLine;
}

bool CTile::SetMultiRcvsOrdered(bool on) {
    // A fixed line forces the ordered state: asking for false then still stores and returns true.
    m_bMultiRcvsOrdered = on || m_bMultiFixedLine;
    return m_bMultiRcvsOrdered;
}

void CTile::SetMultiRcvsSize(QSize size) {
    // The product is taken in 64 bits, since 65536 by 65536 would overflow an int and could pass
    // the limit.
    if (size.width() < 0 || size.height() < 0 ||
        static_cast<long long>(size.width()) * size.height() > TILE_MAX_RCVS) {
        m_multiRcvsSize = QSize(1, 1);
        return;
    }
    m_multiRcvsSize = size;
}

int CTile::GetMultiRcvsCount() const {
    return m_multiRcvsSize.width() * m_multiRcvsSize.height();
}

// The grid size decides how many entries are read, so line must hold that many; entries past the
// count keep their old values.
void CTile::SetMultiRcvsLine(const unsigned char* line) {
    if (!line) return;
    const int count = GetMultiRcvsCount();
    for (int i = 0; i < count && i < TILE_MAX_RCVS; ++i) m_multiRcvsLine[i] = line[i];
}

QRect CTile::CardRect(int pos, bool relative) const {
    const int count = GetMultiRcvsCount();
    // Also returns early for a grid with no cards, which keeps the divisions below from dividing
    // by zero.
    if (pos < 0 || pos >= count) return QRect();
    const int columns = m_multiRcvsSize.width();
    const int rows = m_multiRcvsSize.height();
    // An unordered cabinet reads the table from its end: of six cards, position 0 takes entry 5.
    const int slot = m_bMultiRcvsOrdered ? m_multiRcvsLine[pos] : m_multiRcvsLine[count - 1 - pos];
    const int cw = m_width / columns;
    const int ch = m_height / rows;
    // Slots run down each column first. In a 200 by 300 cabinet with 2 columns and 3 rows, slot 4
    // is column 1, row 1, so the card sits at (100, 100) and measures 100 by 100.
    const int left = (relative ? 0 : m_x) + cw * (slot / rows);
    const int top = (relative ? 0 : m_y) + ch * (slot % rows);
    return QRect(left, top, cw, ch);
}

QRect CTile::GetMultiRcvRect(int pos) const {
    return CardRect(pos, false);
}

QRect CTile::GetMultiRcvRelativeRect(int pos) const {
    return CardRect(pos, true);
}

// m_beginRcvCnnt is the number of cards connected ahead of this cabinet, so cabinets have to be
// numbered in ascending order. If the previous one begins at 4 and has 2 cards, this one begins at
// 6. For a negative index, or when no previous cabinet is found, the old count stays.
void CTile::SetConnectionIndex(int n, CTileSet* set) {
    m_connectionIndex = n;
    if (n == 0) {
        m_beginRcvCnnt = 0;
        return;
    }
    if (n < 0) return;
    if (!set) set = DataPortTileSet(m_senderId, m_portIndex);
    if (!set) return;
    const CTile* prev = set->GetTileByConnection(n - 1);
    if (prev) m_beginRcvCnnt = prev->m_beginRcvCnnt + prev->GetMultiRcvsCount();
}

void CTile::SetTileRotateParam(SRotateParam* param) {
    if (!param) return;
    m_pRotateParam->CopyGeometry(*param);
    // An angle above 0.0001 turns rotation on even if the caller left m_bValid false.
    m_pRotateParam->m_bValid = param->m_bValid || param->m_Angle > 0.0001;
}

bool CTile::IsTileRotated() const {
    return DataRotateEnabled() && m_pRotateParam->m_bValid;
}

// Leaves out untouched when there is no valid rotation, so callers test that first. The turn is
// about the left top corner, not about m_Center.
void CTile::GetRotateArea(CPointD* out) const {
    if (!out || !m_pRotateParam->m_bValid) return;
    const SRotateParam& r = *m_pRotateParam;
    CalcRectRotatePointF(r.m_LeftTop, r.m_Angle, r.m_LeftTop, r.m_Width, r.m_Height, 0, out);
}

QPoint CTile::GetCenter() const {
    if (IsTileRotated()) {
        CPointD p[4];
        GetRotateArea(p);
        // Opposite corners stay symmetric about the middle under rotation, so their midpoint is
        // the centre.
        return QPoint(Trunc((p[0].x() + p[2].x()) / 2), Trunc((p[0].y() + p[2].y()) / 2));
    }
    return QPoint(m_x + m_width / 2, m_y + m_height / 2);
}

QRect CTile::GetBound() const {
    if (IsTileRotated()) {
        CPointD p[4];
        GetRotateArea(p);
        double minX = 2147483647.0;
        double minY = 2147483647.0;
        double maxX = -2147483648.0;
        double maxY = -2147483648.0;
        for (const CPointD& c : p) {
            minX = qMin(minX, c.x());
            minY = qMin(minY, c.y());
            maxX = qMax(maxX, c.x());
            maxY = qMax(maxY, c.y());
        }
        // Edges in 64 bits: far-apart corners of a damaged record must not
        // overflow the rectangle's right and bottom.
        const qint64 left = Trunc(minX);
        const qint64 top = Trunc(minY);
        // QRect counts its right and bottom edges as inside, hence the minus one: corners from 10
        // to 30 give left 10, right 29 and width 20.
        const qint64 right = left + Trunc(maxX - minX) - 1;
        const qint64 bottom = top + Trunc(maxY - minY) - 1;
        return QRect(QPoint(int(left), int(top)),
                     QPoint(int(qBound<qint64>(INT_MIN, right, INT_MAX)),
                            int(qBound<qint64>(INT_MIN, bottom, INT_MAX))));
    }
    return QRect(m_x, m_y, m_width, m_height);
}
