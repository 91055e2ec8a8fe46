#pragma once
// Interpolating cubic spline through known points, with the first or the
// second derivative given at both ends. Bad arguments and points outside the
// known range are thrown as SplineFailure.
#include "BasaluneExport.h"

namespace SplineSpace {

enum BoundaryCondition { GivenFirstOrder = 1, GivenSecondOrder = 2 };

class BASALUNE_EXPORT SplineFailure {
public:
    explicit SplineFailure(const char* message) : m_message(message) {}
    const char* GetMessage() const { return m_message; }

private:
    const char* m_message;  // fixed UTF-8 text
};

class BASALUNE_EXPORT SplineInterface {
public:
    virtual bool SinglePointInterp(double x, double& y) = 0;
    virtual bool MultiPointInterp(const double* x, int count, double* y) = 0;
    virtual bool AutoInterp(int count, double* x, double* y) = 0;
    virtual ~SplineInterface() = default;
};

class BASALUNE_EXPORT Spline : public SplineInterface {
public:
    // x and y are not copied and must outlive the spline; x must increase
    // strictly.
    Spline(const double* x, const double* y, int count, BoundaryCondition condition,
           double leftValue, double rightValue);
    Spline(const Spline&) = delete;
    Spline& operator=(const Spline&) = delete;

    bool SinglePointInterp(double x, double& y) override;
    bool MultiPointInterp(const double* x, int count, double* y) override;
    bool AutoInterp(int count, double* x, double* y) override;
    ~Spline() override;

private:
    void SolveFirstOrder();
    void SolveSecondOrder();
    double Value(double x) const;

    const double* m_pX;
    const double* m_pY;
    int m_count;
    BoundaryCondition m_condition;
    double m_leftValue;
    double m_rightValue;
    double* m_pM;
    double m_maxX;
    double m_minX;
};

}  // namespace SplineSpace
