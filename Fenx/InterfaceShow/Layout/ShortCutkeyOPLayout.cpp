/*
 * Works out where a dragged sender snaps to its neighbours and which cell size the canvas grid
 * has. DesignWholeSenderAttraction clears the two attraction flags, passes the other senders one
 * by one to AttractionCalculateRect, which gathers the nearest candidate per axis, and then
 * applies what lies close enough. NeedDrawGrid is independent of that and only reads the cabinets.
 */
#include "ShortCutkeyOPLayout.h"

#include "ConfigData.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"
#include "Tile.h"

using namespace layout;

namespace {
int AttractionDistance() {
    const int d = g_pConfigData ? g_pConfigData->GetAttractionDistance(1.0) : 1;
    return d > 0 ? d : 1;
}

bool Within(int v, int low, int high) {
    return v >= low && v <= high;
}

bool Near(int a, int b, int d) {
    return qAbs(a - b) <= d;
}

// Whether two extents [a0, a1] and [b0, b1] meet, allowing the distance d.
bool ExtentsMeet(int a0, int a1, int b0, int b1, int d) {
    // With d 3, [0, 9] and [12, 20] meet because 9 lies in [9, 23]; with d 2 they do not.
    return a0 == b0 || a1 == b1 || Within(a0, b0 - d, b1 + d) || Within(a1, b0 - d, b1 + d) ||
           Within(b0, a0 - d, a1 + d) || Within(b1, a0 - d, a1 + d);
}

// Squared in 64 bits, as the square of a large pixel distance would overflow an int.
long long Square(long long v) {
    return v * v;
}
}  // namespace

void CShortCutkeyOPLayout::AttractionCalculateRect(const QRect& moving, const QRect& target,
                                                   const QSize& proposed, QSize& result) {
    const int d = AttractionDistance();
    const int aL = moving.left(), aT = moving.top(), aR = moving.right(), aB = moving.bottom();
    const int bL = target.left(), bT = target.top(), bR = target.right(), bB = target.bottom();
    const int px = proposed.width(), py = proposed.height();
    if (bL == bR || bT == bB) return;
    const QRect moved = moving.translated(px, py);
    if (!moved.adjusted(-d, -d, d, d).intersects(target)) return;
    const int nL = moved.left(), nT = moved.top(), nR = moved.right(), nB = moved.bottom();

    // A candidate is a whole offset, not a correction. The first one on an axis is taken whatever
    // its distance, since result then holds only its starting 0; later ones must be strictly
    // nearer to the proposed offset, so a tie keeps the earlier.
    auto takeX = [&](int c) {
        if (!m_bAttractX || Square(c - px) < Square(result.width() - px)) {
            result.setWidth(c);
            m_bAttractX = true;
        }
    };
    auto takeY = [&](int c) {
        if (!m_bAttractY || Square(c - py) < Square(result.height() - py)) {
            result.setHeight(c);
            m_bAttractY = true;
        }
    };
    if (ExtentsMeet(nT, nB, bT, bB, d)) {
        // A moving left edge at 10 with px 87 lands at 97; a target left edge at 100 with d 5 then
        // offers 100 - 10 = 90.
        if (Near(nL, bL, d)) takeX(bL - aL);
        if (Near(nL, bR, d)) takeX(bR - aL);
        if (Near(nR, bR, d)) takeX(bR - aR);
        if (Near(nR, bL, d)) takeX(bL - aR);
    }
    if (ExtentsMeet(nL, nR, bL, bR, d)) {
        if (Near(nT, bT, d)) takeY(bT - aT);
        if (Near(nT, bB, d)) takeY(bB - aT);
        if (Near(nB, bB, d)) takeY(bB - aB);
        if (Near(nB, bT, d)) takeY(bT - aB);
    }
}

bool CShortCutkeyOPLayout::DesignWholeSenderAttraction(int sender, QSize& offset) {
    if (!g_pConfigData || !g_pConfigData->GetEnableAttraction() || !g_pProjectData) return false;
    if (sender < 0 || sender >= g_pProjectData->GetSenderCount()) return false;
    CSender* s = g_pProjectData->GetSender(sender);
    if (!s) return false;
    const QRect moving = s->GetBound();
    QSize result(0, 0);
    m_bAttractX = m_bAttractY = false;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* other = g_pProjectData->GetSender(i);
        if (i == sender || !other) continue;
        // The other senders are compared where they stand on the plane, while the moving one stays
        // unshifted because the proposed offset is its whole shift.
        const QSize o = other->GetOffset();
        AttractionCalculateRect(moving, other->GetBound().translated(o.width(), o.height()), offset,
                                result);
    }
    // Each axis snaps on its own: with d 5 a result of 90 replaces a proposed 87, as 9 < 25.
    const long long d2 = Square(AttractionDistance());
    if (Square(result.width() - offset.width()) < d2) offset.setWidth(result.width());
    if (Square(result.height() - offset.height()) < d2) offset.setHeight(result.height());
    return true;
}

bool CShortCutkeyOPLayout::NeedDrawGrid(QSize* cell) {
    if (!g_pConfigData || !g_pConfigData->IsShowGrid() || !g_pProjectData) return false;
    CSender* s = g_pProjectData->GetCurrentSender();
    if (!s) return false;
    // The selected cabinets of the sender decide, else those of the current
    // port; all of one size, read in place (a press asks this on a wall of
    // thousands).
    QSize common;
    int seen = 0;
    bool mixed = false;
    auto take = [&](const CTile* t) {
        if (t->GetWidth() == 0 && t->GetHeight() == 0) mixed = true;
        if (seen > 0 && t->GetSize() != common) mixed = true;
        common = t->GetSize();
        ++seen;
    };
    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS && !mixed; ++i) {
        const CTileSet* set = s->GetPort(i)->m_portProject.GetTileSet();
        for (int k = 0; k < set->GetCount() && !mixed; ++k) {
            const CTile* t = set->GetTile(k);
            if (t && t->IsSelected(enLayoutDesignDlg)) take(t);
        }
    }
    // The current port counts only when no selected cabinet was found; a mixed selection has
    // already raised seen and does not fall back to it.
    if (seen == 0) {
        CPort* port =
            CModuleDataLayout::m_instance ? CModuleDataLayout::m_instance->GetCurPort() : nullptr;
        const CTileSet* set = port ? port->m_portProject.GetTileSet() : nullptr;
        for (int k = 0; set && k < set->GetCount() && !mixed; ++k) {
            if (const CTile* t = set->GetTile(k)) take(t);
        }
    }
    if (mixed || seen == 0 || common.width() == 0 || common.height() == 0) return false;
    if (cell) *cell = common;
    return true;
}
