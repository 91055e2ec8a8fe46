#pragma once
// Batches of receiving cards with matching original values, the common
// target they are all brought to and the coefficients that bring them there.
#include <QColor>
#include <QList>
#include <vector>

#include "GamutCoef.h"
#include "HuecraftExport.h"
#include "Lxy.h"
#include "PointEx.h"

struct SBatchInfo {
    int32_t batchID = -1;
    CLxy oriLxy;
    S9FloatCoef coef;  // neutral in a new record
    std::vector<SBatchRcvCardInfo> rcvList;
};

// Coefficients bringing count original sets to one common target, in input
// order; 0x80000008 for fewer than two sets or a failed calculation (nothing
// written).
extern "C" HUECRAFT_EXPORT int G_BatchAutoAdjust(CLxy* sets, int count, S9FloatCoef* results);

// The batch at list position i (0 to 8) is drawn in element i, the target
// gamut in element 9.
extern HUECRAFT_EXPORT const QColor BatchColors[10];

class HUECRAFT_EXPORT CBatchInfoManagement {
public:
    static constexpr int kMaxBatches = 9;

    CBatchInfoManagement() = default;
    ~CBatchInfoManagement();
    CBatchInfoManagement(const CBatchInfoManagement&) = delete;
    CBatchInfoManagement& operator=(const CBatchInfoManagement&) = delete;

    // Delete every batch; the target and its outline stay.
    void ReleaseBatchInfo();
    void DeleteAllBatchInfo() { ReleaseBatchInfo(); }
    void InitBatchInfo() { ReleaseBatchInfo(); }
    // False for null or when nine batches are held (the record stays the
    // caller's). A record is taken over only when its number is 0 or more.
    bool AddBatchInfo(SBatchInfo* info);
    // Position of the first batch whose red, green and blue agree within
    // 1e-4 in L, x and y; -1 when none.
    int FindBatch(const SBatchInfo* info) const;
    SBatchInfo* GetBatchInfo(int number) const;
    SBatchInfo* GetBatchInfoByIndex(int position) const;
    int GetBatchCount() const { return int(m_batchList.size()); }
    CLxy* GetTargetInfo() { return &m_targetInfo; }
    void GetTargetArray(QList<CPointEx<float> >& out) const { out = m_targetArray; }

    // Whites, the automatic calculation (its result); the default target
    // when it fails.
    int RefreshAllBatchInfo();
    // The last automatic calculation of two or more batches failed and no
    // target change has given them coefficients since: nothing to write.
    bool IsCoefFailed() const { return m_bCoefFailed; }
    int AutoCalc();
    bool IsTargetValid(const CLxy* set, int colour) const;
    bool ChangeTarget(int colour, const SLxy& value, bool check);

    // The common gamut of the batches as the target outline, and the target
    // primaries from its largest triangle.
    int CalcDstGamut();
    static bool ColckwiseCmp(const CPointEx<float>& a, const CPointEx<float>& b,
                             const CPointEx<float>& centre);
    int CalcDstMaxization(QList<CPointEx<float> >& polygon);

    // Coefficients of every batch (first flag: balanced to the target white;
    // second: exact mapping onto the target set).
    int CalcCoef(bool balanced, bool exact);
    static int CalcCoef2Dst(const CLxy* ori, const CLxy* target, S9FloatCoef* result);
    static int CalcCoef2Dst(const CLxy* ori, const SChromCoordinate* r, const SChromCoordinate* g,
                            const SChromCoordinate* b, const SChromCoordinate* w,
                            S9FloatCoef* result);
    static int CalcCoef2Dst(const CLxy* ori, const SChromCoordinate* r, const SChromCoordinate* g,
                            const SChromCoordinate* b, S9FloatCoef* result);
    int NomalizeCoef(bool balanced);
    static int NomalizeCoef(S9FloatCoef* coef);
    int CalcDstInfo();

private:
    bool Calculated() {
        m_bCoefFailed = false;
        return true;
    }
    friend int G_BatchAutoAdjust(CLxy*, int, S9FloatCoef*);
    bool m_bCoefFailed = false;
    std::vector<SBatchInfo*> m_batchList;
    CLxy m_targetInfo;
    QList<CPointEx<float> > m_targetArray;
};

// The point lies within the set's red, green and blue triangle (or within
// 1e-4 of a corner).
HUECRAFT_EXPORT bool G_IsTargetValid(const CLxy* set, const SChromCoordinate* point);
// The set's own white lies within its triangle.
HUECRAFT_EXPORT bool G_IsScrnLumiXYValid(const CLxy* set);
