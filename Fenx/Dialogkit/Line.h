#pragma once
// A straight line a*x + b*y + c = 0 in the chromaticity plane, in float, with
// the segment tests the chart uses to keep dragged points in range.
#include <cfloat>

#include "DialogkitExport.h"
#include "PointEx.h"

class DIALOGKIT_EXPORT CLine {
public:
    CLine() = default;
    CLine(const CPointEx<float>& p1, const CPointEx<float>& p2);
    CLine(const CPointEx<float>& p, float k);

    void Relocate(const CPointEx<float>& p1, const CPointEx<float>& p2);
    void CreateLine(float k, const CPointEx<float>& p);
    // Least-squares fit; false (line unchanged) for no points or when all x
    // are equal, where the slope has no value.
    bool FitLine(const float* xs, const float* ys, int n);

    // False when a = b = 0: two equal points give no line.
    bool IsValid() const { return m_fA != 0.0f || m_fB != 0.0f; }

    float GetSlop() const;
    static float GetSlop(const CPointEx<float>& p1, const CPointEx<float>& p2);
    // These divide by a coefficient; ok (when given) is false and the result
    // 0 when that coefficient is 0.
    float GetXbyY(float y, bool* ok = nullptr) const;
    float GetYbyX(float x, bool* ok = nullptr) const;
    float Distance2(const CPointEx<float>& p, bool* ok = nullptr) const;
    bool IsSameSide(const CPointEx<float>& p1, const CPointEx<float>& p2) const;
    // Foot of the perpendicular from p; for a degenerate line p itself with
    // ok false.
    CPointEx<float> GetFootPoint(const CPointEx<float>& p, bool* ok = nullptr) const;
    // Intersection; parallel lines give (6.5536e9, 6.5536e9).
    CPointEx<float> operator&(const CLine& other) const;

    static bool IsRectCross(const CPointEx<float>& p1, const CPointEx<float>& p2,
                            const CPointEx<float>& q1, const CPointEx<float>& q2);
    static bool IsLineSegmentCross(const CPointEx<float>& p1, const CPointEx<float>& p2,
                                   const CPointEx<float>& q1, const CPointEx<float>& q2);
    static bool IsCross(const CPointEx<float>& p1, const CPointEx<float>& p2,
                        const CPointEx<float>& q1, const CPointEx<float>& q2);
    static bool GetSegmentCross(const CPointEx<float>& p1, const CPointEx<float>& p2,
                                const CPointEx<float>& q1, const CPointEx<float>& q2, float& x,
                                float& y);

    float A() const { return m_fA; }
    float B() const { return m_fB; }
    float C() const { return m_fC; }

    static constexpr float kParallel = 6.5536e9f;

private:
    float m_fA = 0.0f;
    float m_fB = 0.0f;
    float m_fC = 0.0f;
};
