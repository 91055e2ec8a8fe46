/*
 * Turns luminance and chromaticity into XYZ rows and multiplies them by the coefficients to
 * predict what a corrected card shows.
 */
#include "GamutCoef.h"

#include <cmath>

#include "MatrixOperate.h"

namespace gamutcoef {

// y is a divisor, so a colour with y of 0 gives no finite X or Z.
void Tristimulus(const SLxy& c, double& X, double& Y, double& Z) {
    const float L = c.m_lumi, x = c.m_coord.x(), y = c.m_coord.y();
    const float fx = (L * x) / y;
    const float fz = ((1.0f - x) - y) * L / y;
    X = fx;
    Y = L;
    Z = fz;
}

CMatrix<double> PrimaryMatrix(const CLxy& set) {
    CMatrix<double> p(3, 3);
    for (int i = 0; i < 3; ++i) Tristimulus(set.GetLxy(i), p[i][0], p[i][1], p[i][2]);
    return p;
}

CMatrix<double> CoefMatrix(const S9FloatCoef& coef) {
    CMatrix<double> a(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) a[i][k] = coef[3 * i + k];
    return a;
}

}  // namespace gamutcoef

int G_CalcDstInfo(CLxy* ori, S9FloatCoef* coef, CLxy* dst) {
    if (ori == nullptr || coef == nullptr || dst == nullptr) return 1;
    // Both matrices are filled before dst is written, so ori and dst may be the same set.
    CMatrix<double> p = gamutcoef::PrimaryMatrix(*ori);
    CMatrix<double> a = gamutcoef::CoefMatrix(*coef);
    CMatrix<double> r(3, 3);
    CMatrixOperate<double>::MatrixMul(a, p, r);
    for (int i = 0; i < 3; ++i) dst->SetXYZ(i, float(r[i][0]), float(r[i][1]), float(r[i][2]));
    dst->CalWhiteLxy();
    return 0;
}
