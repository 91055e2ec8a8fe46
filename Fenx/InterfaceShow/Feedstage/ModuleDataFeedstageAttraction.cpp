// Snapping of a moving or new layer onto the canvas and the other layers.
#include <cmath>

#include "ConfigData.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"

using namespace feedstage;

namespace {
// Stands for no match yet: an accepted distance is smaller, so the first one found replaces it.
constexpr int kNone = 655360;

// Corners just outside the inclusive edges: top-left, top-right,
// bottom-right, bottom-left.
QList<QPoint> Corners(const QRect& r) {
    // QRect::right() is left plus width minus one, hence the added 1: a layer at 0 with width 100
    // gets corners at 0 and 100, and a neighbour starting at 100 is at distance 0.
    return {QPoint(r.left(), r.top()), QPoint(r.right() + 1, r.top()),
            QPoint(r.right() + 1, r.bottom() + 1), QPoint(r.left(), r.bottom() + 1)};
}

int Distance(const QPoint& a, const QPoint& b) {
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    return static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy)));
}
}  // namespace

// Tries corners against corners first and turns to single edges only when no corner is close
// enough. On true, rect has been snapped in place, possibly by a zero offset; on false it is
// unchanged.
bool CModuleDataFeedstage::AttractionCalc(int layer, QRect& rect) {
    if (!g_pConfigData || !g_pConfigData->GetEnableAttraction() || !g_pProjectData) return false;
    const int sender = g_pProjectData->GetCurSenderIndex();
    const QSize canvas = GetEffectiveCanvasSize(sender);
    QList<QRect> targets;
    if (canvas.isValid()) targets << QRect(QPoint(0, 0), canvas);
    const int count = GetLocalLayerCount(sender);
    // A layer the logic cannot read keeps the rectangle of the last one read.
    SHwSenderLayer l;
    for (int i = 0; i < count; ++i) {
        if (i == layer) continue;
        if (g_pFeedstageLogic) g_pFeedstageLogic->GetLayerInfo(sender, i, l);
        targets << QRect(l.x, l.y, l.width, l.height);
    }
    const int d = g_pConfigData->GetAttractionDistance(1.0);
    const QRect area(QPoint(rect.left() - d, rect.top() - d),
                     QPoint(rect.right() + d, rect.bottom() + d));
    const QList<QPoint> moving = Corners(rect);

    int best = kNone;
    QPoint offset;
    for (const QRect& t : targets) {
        if (!t.intersects(area)) continue;
        int own = kNone;
        QPoint ownOffset;
        for (const QPoint& m : moving)
            for (const QPoint& c : Corners(t)) {
                const int dist = Distance(m, c);
                if (dist < d && dist < own) {
                    own = dist;
                    ownOffset = c - m;
                }
            }
        // The strict comparison keeps the earlier target on a tie, so the canvas, first in the
        // list when valid, wins over a layer.
        if (own != kNone && own < best) {
            best = own;
            offset = ownOffset;
        }
    }
    if (best != kNone) {
        rect.translate(offset);
        return true;
    }

    // Here the first target with a close edge wins, not the nearest, and just one axis moves; left
    // and right edges are tested before top and bottom.
    for (const QRect& t : targets) {
        if (!t.intersects(area)) continue;
        const int L = t.left(), R = t.right() + 1, T = t.top(), B = t.bottom() + 1;
        const int l0 = rect.left(), r0 = rect.right() + 1, t0 = rect.top(), b0 = rect.bottom() + 1;
        // An edge must be within d of b and closer to b than to the opposite edge: for a target
        // from 0 to 100 and d 20, a left edge at 90 snaps to 100.
        auto near = [d](int a, int b, int other) {
            return std::abs(a - b) < d && std::abs(a - b) < std::abs(a - other);
        };
        if (near(l0, L, R))
            rect.moveLeft(L);
        else if (near(l0, R, L))
            rect.moveLeft(R);
        else if (near(r0, L, R))
            rect.moveLeft(L - rect.width());
        else if (near(r0, R, L))
            rect.moveLeft(R - rect.width());
        else if (near(t0, T, B))
            rect.moveTop(T);
        else if (near(t0, B, T))
            rect.moveTop(B);
        else if (near(b0, T, B))
            rect.moveTop(T - rect.height());
        else if (near(b0, B, T))
            rect.moveTop(B - rect.height());
        else
            continue;
        return true;
    }
    return false;
}
