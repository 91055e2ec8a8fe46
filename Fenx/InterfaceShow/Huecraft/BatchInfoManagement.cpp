/*
 * Keeps the list of batches and drives the calculation of their shared target and coefficients.
 * RefreshAllBatchInfo fills in the whites and runs AutoCalc, which sets the target through
 * CalcDstGamut and then has CalcCoef fit the batches to it. ChangeTarget works on that target in
 * place, recalculates, and on failure puts the old target back or resets it. G_BatchAutoAdjust
 * runs the automatic path on a temporary manager. The point tests at the top decide whether a
 * chromaticity lies inside a triangle.
 */
#include "BatchInfoManagement.h"

#include <cmath>

#include "BatchGeometry.h"
#include "ResultCode.h"

const QColor BatchColors[10] = {
    QColor(255, 0, 0),    QColor(0, 255, 0),   QColor(0, 0, 255),   QColor(255, 255, 0),
    QColor(0, 255, 255),  QColor(165, 42, 42), QColor(255, 0, 255), QColor(255, 153, 0),
    QColor(138, 43, 226), QColor(0, 0, 0),
};

namespace batchgeometry {

bool CrossingInside(const QList<CPointEx<float> >& poly, float px, float py) {
    const int n = poly.size();
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const CPointEx<float>& a = poly[i];
        const CPointEx<float>& b = poly[(i + n - 1) % n];
        const float xi = a.x(), yi = a.y(), xj = b.x(), yj = b.y();
        // An edge includes its upper end but not its lower one, so a vertex joining a rising and a
        // falling edge is counted once. Horizontal edges never qualify, which keeps yj - yi from
        // being 0. With (0,0), (1,0), (0,1) and the point (0.25, 0.5), the left edge is crossed at
        // x = 0 and toggles, the slanted one at x = 0.5 does not: inside.
        if (((py > yi && yj >= py) || (py > yj && yi >= py)) && (px >= xi || px >= xj) &&
            px > xi + (xj - xi) * ((py - yi) / (yj - yi)))
            inside = !inside;
    }
    return inside;
}

// The crossing rule alone shuts out some corners: at the lowest vertex py is above no edge's lower
// end. Without this test a target equal to such a primary would be refused.
bool NearVertex(const QList<CPointEx<float> >& poly, float px, float py) {
    for (const CPointEx<float>& v : poly)
        if (std::fabs(px - v.x()) < 1e-4f && std::fabs(py - v.y()) < 1e-4f) return true;
    return false;
}

}  // namespace batchgeometry

namespace {

// The red, green and blue chromaticities of a set, in that order.
QList<CPointEx<float> > Triangle(const CLxy& set) {
    QList<CPointEx<float> > t;
    for (int c = 0; c < 3; ++c) t.append(set.GetLxy(c).m_coord);
    return t;
}

// A value that is not a number fails these comparisons, so a set holding one matches nothing.
bool Agree(const SLxy& a, const SLxy& b) {
    return std::fabs(a.m_lumi - b.m_lumi) <= 1e-4f &&
           std::fabs(a.m_coord.x() - b.m_coord.x()) <= 1e-4f &&
           std::fabs(a.m_coord.y() - b.m_coord.y()) <= 1e-4f;
}

}  // namespace

bool G_IsTargetValid(const CLxy* set, const SChromCoordinate* point) {
    if (set == nullptr || point == nullptr) return false;
    return batchgeometry::Inside(Triangle(*set), point->x(), point->y());
}

bool G_IsScrnLumiXYValid(const CLxy* set) {
    if (set == nullptr) return false;
    return G_IsTargetValid(set, &set->GetLxy(3).m_coord);
}

CBatchInfoManagement::~CBatchInfoManagement() {
    ReleaseBatchInfo();
    m_targetArray.clear();
}

void CBatchInfoManagement::ReleaseBatchInfo() {
    for (SBatchInfo* b : m_batchList) delete b;
    m_batchList.clear();
}

bool CBatchInfoManagement::AddBatchInfo(SBatchInfo* info) {
    if (info == nullptr || GetBatchCount() >= kMaxBatches) return false;
    if (info->batchID >= 0) m_batchList.push_back(info);
    return true;
}

// Agreement does not carry over: x values 0.30000 and 0.30016 both agree with 0.30008 but not with
// each other, so list order decides which batch is found.
int CBatchInfoManagement::FindBatch(const SBatchInfo* info) const {
    if (info == nullptr) return -1;
    for (int i = 0; i < GetBatchCount(); ++i) {
        const CLxy& a = m_batchList[size_t(i)]->oriLxy;
        if (Agree(a.m_r, info->oriLxy.m_r) && Agree(a.m_g, info->oriLxy.m_g) &&
            Agree(a.m_b, info->oriLxy.m_b))
            return i;
    }
    return -1;
}

SBatchInfo* CBatchInfoManagement::GetBatchInfo(int number) const {
    if (number < 0) return nullptr;
    for (SBatchInfo* b : m_batchList)
        if (b->batchID == number) return b;
    return nullptr;
}

SBatchInfo* CBatchInfoManagement::GetBatchInfoByIndex(int position) const {
    if (position < 0 || position >= GetBatchCount()) return nullptr;
    return m_batchList[size_t(position)];
}

int CBatchInfoManagement::RefreshAllBatchInfo() {
    // Batches are looked up by number, so the numbers must run from 0 to the count minus 1 for
    // each batch to get its white.
    for (int n = 0; n < GetBatchCount(); ++n)
        if (SBatchInfo* b = GetBatchInfo(n)) b->oriLxy.CalWhiteLxy();
    const int rc = AutoCalc();
    // This also replaces the target AutoCalc copies from a single batch, since that case returns a
    // failure too.
    if (rc != 0) m_targetInfo.SetDefault();
    // One batch fails on purpose and stays neutral, which may be written.
    m_bCoefFailed = rc != 0 && GetBatchCount() > 1;
    return rc;
}

int CBatchInfoManagement::AutoCalc() {
    if (m_batchList.empty()) return int(RC_GENERAL_FAILURE);
    if (m_batchList.size() == 1) {
        m_targetInfo = m_batchList[0]->oriLxy;
        m_batchList[0]->coef.SetNeutral();
        return int(RC_GENERAL_FAILURE);
    }
    if (CalcDstGamut() != 0) return int(RC_GENERAL_FAILURE);
    return CalcCoef(false, false) == 0 ? 0 : int(RC_GENERAL_FAILURE);
}

bool CBatchInfoManagement::IsTargetValid(const CLxy* set, int colour) const {
    if (set == nullptr || m_batchList.empty()) return false;
    const SChromCoordinate& p = set->GetLxy(colour).m_coord;
    for (const SBatchInfo* b : m_batchList)
        if (!G_IsTargetValid(&b->oriLxy, &p)) return false;
    return true;
}

bool CBatchInfoManagement::ChangeTarget(int colour, const SLxy& value, bool check) {
    const float L = value.m_lumi, x = value.m_coord.x(), y = value.m_coord.y();
    // The negated comparisons also reject values that are not numbers.
    if (!(L > 0) || !(x > 0) || !(y > 0) || !(1.0f - x - y > 0)) return false;
    if (colour == 3 && !check) {
        const float white = m_targetInfo.m_w.m_lumi;
        if (!(white > 0)) return false;
        // A new white luminance scales the three primaries alike; the given x and y are not used.
        // From 500 to 600, r is 1.2 and a primary at 100 goes to 120.
        const float r = L / white;
        for (int c = 0; c < 3; ++c) m_targetInfo.SetL(c, m_targetInfo.GetLxy(c).m_lumi * r);
        m_targetInfo.CalWhiteLxy();
        if (CalcCoef(true, true) == 0) return Calculated();
        for (int c = 0; c < 3; ++c) m_targetInfo.SetL(c, m_targetInfo.GetLxy(c).m_lumi / r);
        m_targetInfo.CalWhiteLxy();
        if (CalcCoef(true, true) != 0) m_targetInfo.SetDefault();
        return false;
    }
    if (colour > 3 || colour < 0) return false;
    const SChromCoordinate before = m_targetInfo.GetLxy(colour).m_coord;
    m_targetInfo.Setxy(colour, value.m_coord);
    int rc;
    if (!check) {
        m_targetInfo.CalWhiteLxy();
        rc = CalcCoef(true, true);
    } else if (G_IsScrnLumiXYValid(&m_targetInfo) && IsTargetValid(&m_targetInfo, colour)) {
        rc = CalcCoef(true, false);
    } else {
        rc = -1;
    }
    if (rc == 0) return Calculated();
    // The white is recomputed only after a primary was moved; after a failed white move that would
    // overwrite the point just restored.
    m_targetInfo.Setxy(colour, before.x(), before.y(), false);
    if (colour < 3) m_targetInfo.CalWhiteLxy();
    return false;
}

int G_BatchAutoAdjust(CLxy* sets, int count, S9FloatCoef* results) {
    if (sets == nullptr || results == nullptr || count < 2) return int(RC_GENERAL_FAILURE);
    // The batch limit of the dialog does not apply: every set is answered.
    CBatchInfoManagement m;
    for (int i = 0; i < count; ++i) {
        auto* b = new SBatchInfo;
        // Numbering from 0 is what the white calculation in RefreshAllBatchInfo relies on. The
        // manager owns the records and deletes them on every return.
        b->batchID = i;
        b->oriLxy = sets[i];
        m.m_batchList.push_back(b);
    }
    // A failed calculation leaves nothing worth writing to a card.
    if (m.RefreshAllBatchInfo() != 0) return int(RC_GENERAL_FAILURE);
    for (int i = 0; i < count; ++i) results[i] = m.m_batchList[size_t(i)]->coef;
    return 0;
}
