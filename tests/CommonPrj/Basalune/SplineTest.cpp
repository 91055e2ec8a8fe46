#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Spline.h"

using namespace SplineSpace;

namespace {

// The message of the failure a call throws, or "" when it does not throw.
template <typename F>
std::string Thrown(F f) {
    try {
        f();
    } catch (const SplineFailure& e) {
        return e.GetMessage();
    }
    return "";
}

double At(Spline& s, double x) {
    double y = 0;
    EXPECT_TRUE(s.SinglePointInterp(x, y));
    return y;
}

}  // namespace

TEST(Spline, NaturalSplineThroughThreePoints) {
    // M = 0, -3, 0 (by hand); between the points the value is the chord plus
    // ((A^3 - A) M_hi + (B^3 - B) M_lo) h^2 / 6.
    const double x[] = {0, 1, 2};
    const double y[] = {0, 1, 0};
    Spline s(x, y, 3, GivenSecondOrder, 0, 0);
    EXPECT_DOUBLE_EQ(At(s, 0.5), 0.6875);
    EXPECT_DOUBLE_EQ(At(s, 1.5), 0.6875);
    EXPECT_DOUBLE_EQ(At(s, 0.25), 0.3671875);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(At(s, x[i]), y[i]);
}

TEST(Spline, ReproducesACubicFromItsExactEndDerivatives) {
    // A cubic spline with the exact end derivatives of a cubic is that cubic;
    // uneven steps exercise both weights of every inner row.
    auto f = [](double t) { return t * t * t - 2 * t; };
    const double x[] = {0, 0.5, 2, 3, 4.5};
    double y[5];
    for (int i = 0; i < 5; ++i) y[i] = f(x[i]);
    struct Row {
        BoundaryCondition condition;
        double left, right;
    } rows[] = {
        {GivenFirstOrder, -2.0, 3 * 4.5 * 4.5 - 2},  // f' = 3t^2 - 2
        {GivenSecondOrder, 0.0, 6 * 4.5},            // f'' = 6t
    };
    for (const Row& r : rows) {
        Spline s(x, y, 5, r.condition, r.left, r.right);
        for (double t : {0.0, 0.1, 0.5, 1.25, 2.0, 2.7, 3.9, 4.5})
            EXPECT_NEAR(At(s, t), f(t), 1e-9) << "condition " << r.condition << " at " << t;
    }
}

TEST(Spline, OnlyTheKnownRangeIsInterpolated) {
    const double x[] = {1, 2, 4};
    const double y[] = {3, 1, 2};
    Spline s(x, y, 3, GivenFirstOrder, 0, 0);
    EXPECT_DOUBLE_EQ(At(s, 4.0), 2.0);
    EXPECT_DOUBLE_EQ(At(s, 1.0), 3.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double t : {std::nextafter(4.0, 5.0), std::nextafter(1.0, 0.0), -100.0, nan}) {
        double out = 0;
        EXPECT_EQ(Thrown([&] { s.SinglePointInterp(t, out); }), "不支持外插值") << t;
    }

    // Entries before the first one out of range are written.
    const double in[] = {1.5, 3.0, 9.0, 2.0};
    double out[] = {-1, -1, -1, -1};
    EXPECT_EQ(Thrown([&] { s.MultiPointInterp(in, 4, out); }), "不支持外插值");
    EXPECT_DOUBLE_EQ(out[0], At(s, 1.5));
    EXPECT_DOUBLE_EQ(out[1], At(s, 3.0));
    EXPECT_DOUBLE_EQ(out[2], -1);
    EXPECT_DOUBLE_EQ(out[3], -1);
}

TEST(Spline, AutoInterpSpreadsEvenlyOverTheKnownRange) {
    const double x[] = {0, 1, 2};
    const double y[] = {0, 1, 0};
    Spline s(x, y, 3, GivenSecondOrder, 0, 0);
    double ox[5], oy[5];
    ASSERT_TRUE(s.AutoInterp(5, ox, oy));
    const double wantX[] = {0, 0.5, 1, 1.5, 2};
    const double wantY[] = {0, 0.6875, 1, 0.6875, 0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(ox[k], wantX[k]) << k;
        EXPECT_DOUBLE_EQ(oy[k], wantY[k]) << k;
    }
    EXPECT_EQ(Thrown([&] { s.AutoInterp(1, ox, oy); }), "至少要输出两个点");
}

TEST(Spline, GivenEndSecondDerivativesEnterBothInnerRows) {
    // Known (1,0) (2,1) (3,0) (4,1), M_0 = 2 and M_3 = -1: the inner rows
    // 2 M1 + 0.5 M2 = -6 - 0.5 * 2 and 0.5 M1 + 2 M2 = 6 + 0.5 give M1 = -4.6,
    // M2 = 4.4 (by hand). Outputs start at the smallest known x.
    const double x[] = {1, 2, 3, 4};
    const double y[] = {0, 1, 0, 1};
    Spline s(x, y, 4, GivenSecondOrder, 2, -1);
    EXPECT_NEAR(At(s, 1.5), 0.6625, 1e-12);
    EXPECT_NEAR(At(s, 3.5), 0.2875, 1e-12);
    double ox[3], oy[3];
    ASSERT_TRUE(s.AutoInterp(3, ox, oy));
    const double wantX[] = {1, 2.5, 4};
    const double wantY[] = {0, 0.5125, 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(ox[k], wantX[k]) << k;
        EXPECT_NEAR(oy[k], wantY[k], 1e-12) << k;
    }
}

TEST(Spline, ConstructionRefusesBadArguments) {
    const double x[] = {0, 1, 2, 3};
    const double y[] = {0, 1, 0, 1};
    const double flat[] = {0, 1, 1, 2};
    const double back[] = {0, 2, 1, 3};
    struct Row {
        const char* name;
        const double* x;
        const double* y;
        int count;
        int condition;
        const char* message;
    } rows[] = {
        {"two points", x, y, 2, 1, "构造失败,已知点数过少"},
        {"null x", nullptr, y, 4, 1, "构造失败,已知点数过少"},
        {"null y", x, nullptr, 4, 2, "构造失败,已知点数过少"},
        {"condition 0", x, y, 4, 0, "边界条件参数错误"},
        {"condition 3", x, y, 4, 3, "边界条件参数错误"},
        // Equal or falling x would divide by a zero or negative step.
        {"equal neighbours", flat, y, 4, 1, "已知点的x值必须严格递增"},
        {"falling", back, y, 4, 2, "已知点的x值必须严格递增"},
        {"good", x, y, 4, 2, ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(
            Thrown([&] { Spline s(r.x, r.y, r.count, BoundaryCondition(r.condition), 0, 0); }),
            r.message)
            << r.name;
    }
}
