#pragma once
// Operations on CMatrix: the inverse of a square matrix by Gauss-Jordan
// elimination and the solution of a linear system through it.
#include <cmath>
#include <limits>
#include <utility>

#include "Matrix.h"

template <typename T>
class CMatrixOperate {
public:
    // P receives the inverse of the square matrix A; P must hold memory of
    // A's size. Rows are exchanged to the largest pivot so that a regular
    // matrix with a zero on its diagonal still inverts; a singular matrix
    // gives false and leaves P as it was.
    static bool PseudoInv(const CMatrix<T>& A, CMatrix<T>& P) {
        const int n = A.m_matrixDim.cx;
        if (n <= 0 || A.m_matrixDim.cy != n || !A.HasMem()) return false;
        if (!P.HasMem() || P.m_matrixDim.cx != n || P.m_matrixDim.cy != n) return false;

        CMatrix<T> t(A);
        CMatrix<T> inv(n, n);
        if (!t.HasMem() || !inv.HasMem()) return false;
        inv.SetUnitMatrix();

        T scale = T(0);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const T a = std::fabs(t[i][j]);
                if (!std::isfinite(a)) return false;
                if (a > scale) scale = a;
            }
        // Pivots at rounding level of the largest element mean a singular matrix.
        const T tiny = scale * T(n) * std::numeric_limits<T>::epsilon();

        for (int k = 0; k < n; ++k) {
            int best = k;
            for (int r = k + 1; r < n; ++r)
                if (std::fabs(t[r][k]) > std::fabs(t[best][k])) best = r;
            if (!(std::fabs(t[best][k]) > tiny)) return false;
            if (best != k) {
                std::swap(t.m_ppMatrix[best], t.m_ppMatrix[k]);
                std::swap(inv.m_ppMatrix[best], inv.m_ppMatrix[k]);
            }
            const T p = t[k][k];
            for (int j = 0; j < n; ++j) {
                t[k][j] /= p;
                inv[k][j] /= p;
            }
            for (int r = 0; r < n; ++r) {
                if (r == k) continue;
                const T f = t[r][k];
                for (int j = 0; j < n; ++j) {
                    t[r][j] -= f * t[k][j];
                    inv[r][j] -= f * inv[k][j];
                }
            }
        }
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (!std::isfinite(inv[i][j])) return false;
        P = inv;
        return true;
    }

    // x = A^-1 * b; x is written only on success.
    static bool SolveEqu(const CMatrix<T>& A, const T* b, T* x) {
        if (b == nullptr || x == nullptr) return false;
        CMatrix<T> p(A.m_matrixDim.cx, A.m_matrixDim.cy);
        if (!PseudoInv(A, p)) return false;
        for (int i = 0; i < p.m_matrixDim.cy; ++i) {
            T sum = T(0);
            for (int j = 0; j < p.m_matrixDim.cx; ++j) sum += p[i][j] * b[j];
            x[i] = sum;
        }
        return true;
    }
};
