#include <gtest/gtest.h>

#include <cmath>

#include "MatrixOperate.h"

namespace {

CMatrix<double> Make(int n, const double* values) {
    CMatrix<double> m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) m[i][j] = values[i * n + j];
    return m;
}

}  // namespace

TEST(MatrixOperate, SolvesRegularSystems) {
    // Solutions worked by hand; the second matrix has a zero in its first
    // place, which needs a row exchange.
    struct Row {
        const char* name;
        double a[9];
        double b[3];
        double x[3];
    } rows[] = {
        {"unit", {1, 0, 0, 0, 1, 0, 0, 0, 1}, {4, -5, 6}, {4, -5, 6}},
        {"zero first element", {0, 2, 0, 1, 0, 0, 0, 0, 4}, {2, 3, 8}, {3, 1, 2}},
        {"general", {2, 1, -1, -3, -1, 2, -2, 1, 2}, {8, -11, -3}, {2, 3, -1}},
    };
    for (const Row& r : rows) {
        const CMatrix<double> a = Make(3, r.a);
        double x[3] = {0, 0, 0};
        ASSERT_TRUE(CMatrixOperate<double>::SolveEqu(a, r.b, x)) << r.name;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], r.x[i], 1e-12) << r.name << " " << i;
        for (int i = 0; i < 9; ++i) EXPECT_EQ(a[i / 3][i % 3], r.a[i]) << "A unchanged";
    }
}

TEST(MatrixOperate, InverseTimesMatrixIsUnit) {
    const double v[] = {0.5, 2, 0, 1, 3, -1, 4, 0, 0.25};
    const CMatrix<double> a = Make(3, v);
    CMatrix<double> p(3, 3);
    ASSERT_TRUE(CMatrixOperate<double>::PseudoInv(a, p));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) sum += a[i][k] * p[k][j];
            EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
        }
}

TEST(MatrixOperate, SingularOrMisshapenSystemsFailAndWriteNothing) {
    struct Row {
        const char* name;
        double a[9];
    } rows[] = {
        {"zero", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"equal rows", {1, 2, 3, 1, 2, 3, 0, 1, 0}},
        {"dependent rows", {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}},
        {"nan", {NAN, 0, 0, 0, 1, 0, 0, 0, 1}},
    };
    for (const Row& r : rows) {
        const double b[3] = {1, 2, 3};
        double x[3] = {7, 7, 7};
        EXPECT_FALSE(CMatrixOperate<double>::SolveEqu(Make(3, r.a), b, x)) << r.name;
        for (double v : x) EXPECT_EQ(v, 7) << r.name;
    }
    CMatrix<double> wide(3, 2), p(3, 2), small(2, 2);
    EXPECT_FALSE(CMatrixOperate<double>::PseudoInv(wide, p));
    const double unit[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_FALSE(CMatrixOperate<double>::PseudoInv(Make(3, unit), small));
    double x[3];
    EXPECT_FALSE(CMatrixOperate<double>::SolveEqu(Make(3, unit), nullptr, x));
}

TEST(Matrix, AllocationAssignmentAndUnitMatrix) {
    CMatrix<double> m(3, 3);
    double** rows = m.m_ppMatrix;
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(m.m_bAlloc);
    EXPECT_FALSE(m.AllocMem());
    EXPECT_EQ(m.m_ppMatrix, rows);

    CMatrix<double> tall(2, 4);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) tall[i][j] = i * 10 + j;
    m = tall;
    EXPECT_EQ(m.m_matrixDim.cx, 2);
    EXPECT_EQ(m.m_matrixDim.cy, 4);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) EXPECT_EQ(m[i][j], i * 10 + j);
    EXPECT_NE(m[0], tall[0]);  // own rows

    m = m;
    EXPECT_EQ(m[3][1], 31);
    const CMatrix<double> copy(m);
    EXPECT_EQ(copy[2][0], 20);
    EXPECT_NE(copy[2], m[2]);

    CMatrix<double> wide(3, 2);
    ASSERT_TRUE(wide.SetUnitMatrix());
    const double want[2][3] = {{1, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(wide[i][j], want[i][j]);

    CMatrix<double> empty(0, 3);
    EXPECT_EQ(empty.m_ppMatrix, nullptr);
    EXPECT_FALSE(empty.SetUnitMatrix());
}
