#include "FM_GammaTable.h"

#include <cmath>
#include <cstdio>
#include <vector>

CFM_GammaTable::CFM_GammaTable()
    : m_dPow6356(256),
      m_dScaled6356(256),
      m_dRound6356(256),
      m_dPow6363(256),
      m_dScaled6363(256),
      m_dRound6363(256),
      m_dCurve6363(256),
      m_dStep6363(256),
      m_dPow6565(4096),
      m_dScaled6565(4096),
      m_dRound6565(4096),
      m_dCurve6565(4096),
      m_dStep6565(4096) {}

CFM_GammaTable::~CFM_GammaTable() = default;

int CFM_GammaTable::Compute(int* out, int N, double o, double M, int G, bool bTopCorrection,
                            const char* pShiftText, double dbExponent, const SColumns& cols) {
    std::vector<int> r(N), s(N);
    for (int i = 0; i < N; ++i) {
        cols.pPow[i] = std::pow((i + o) / N, dbExponent);
        cols.pScaled[i] = cols.pPow[i] * M;
        cols.pRound[i] = std::round(cols.pScaled[i]);
        // A NaN or far too steep exponent gives values no gray code can hold;
        // the bound also keeps the shifted curve inside int.
        if (!(std::fabs(cols.pRound[i]) <= kRoundedMax)) return kCurveUnfit;
        r[i] = static_cast<int>(cols.pRound[i]);
    }
    int c = 0;
    for (int k = N - 1; k >= 1; --k) {
        if (r[k] == r[k - 1]) {
            c = k + 1;
            break;
        }
    }
    if (c > N - 1) c = N - 1;
    std::printf("critical_pt is %d\n", c);
    const int n = c - r[c];
    std::printf(pShiftText, n);
    for (int i = 0; i < N; ++i) {
        s[i] = i <= c ? i : n + r[i];
        if (cols.pCurve) cols.pCurve[i] = s[i];
        out[i] = s[i];
    }
    if (!bTopCorrection) return 0;
    const int t = s[N - 1] - G + 1;
    std::printf("N is %d\n", t);
    if (t >= 2) {
        for (int i = N - t; i < N; ++i) {
            out[i] = s[i] - (i - (N - t) + 1);
            cols.pStep[i] = i > 0 ? s[i] - s[i - 1] - 1 : 0;
        }
    }
    return t;
}

int CFM_GammaTable::GetFM6356GammaTable(int* out, int, int nGroupNum, double dbExponent) {
    std::printf("gamma_v1 version : v0.5 20200513\n");
    std::printf("GroupNum = %d\n", nGroupNum);
    std::printf("Exponent = %f\n", dbExponent);
    // A group number below 1 has no codes to spread the curve over.
    if (nGroupNum < 1 || out == nullptr) return 1;
    SColumns cols{m_dPow6356.data(), m_dScaled6356.data(), m_dRound6356.data(), nullptr, nullptr};
    if (Compute(out, 256, 0.5, nGroupNum * 128.0, 0, false, "N is %d\n", dbExponent, cols) ==
        kCurveUnfit)
        return 1;
    return 0;
}

int CFM_GammaTable::GetFM6363GammaTable(int* out, int, int nGroupNum, double dbExponent) {
    std::printf("gamma_6526 version : v0.1 20200601\n");
    if (nGroupNum > 64) {
        std::printf("GroupNum = %d is illegal (1~64), force to 64 \n", nGroupNum);
        nGroupNum = 64;
    } else {
        std::printf("GroupNum = %d\n", nGroupNum);
    }
    std::printf("Exponent = %f\n", dbExponent);
    // Below 1 group the top correction would reach before the first entry.
    if (nGroupNum < 1 || out == nullptr) return 1;
    SColumns cols{m_dPow6363.data(), m_dScaled6363.data(), m_dRound6363.data(), m_dCurve6363.data(),
                  m_dStep6363.data()};
    const int G = nGroupNum * 64;
    if (Compute(out, 256, 0.5, G, G, true, "n is %d\n", dbExponent, cols) == kCurveUnfit) return 1;
    return 0;
}

int CFM_GammaTable::GetFM6565GammaTable(int* out, int nInputBitWidth, int nGroupNum, int nAreaNum,
                                        double dbExponent) {
    std::printf("gamma_v1_65306540 version : v0.2 20200617\n");
    std::printf("InputBitWidth = %d\n", nInputBitWidth);
    std::printf("GroupNum = %d\n", nGroupNum);
    std::printf("AreaNum = %d\n", nAreaNum);
    std::printf("Exponent = %f\n", dbExponent);
    std::printf("\n\n\n");
    if (nInputBitWidth < 8 || nInputBitWidth > 12) {
        std::printf("Invalid InputBitWidth = %d, (8 <= InputBitWidth <= 12)\n", nInputBitWidth);
        return 1;
    }
    if (nGroupNum < 1 || nGroupNum > 128) {
        std::printf("Invalid GroupNum = %d, (1 <= GroupNum <= 128)\n", nGroupNum);
        return 1;
    }
    if (nAreaNum < 1 || nAreaNum > 1024) {
        std::printf("Invalid AreaNum = %d, (1 <= AreaNum <= 1024)\n", nAreaNum);
        return 1;
    }
    if (dbExponent > 5 || dbExponent < 1 || std::isnan(dbExponent)) {
        std::printf("Invalid Exponent = %f, (1 <= Exponent <= 5)\n", dbExponent);
        return 1;
    }
    if (out == nullptr) return 1;
    const int N = 1 << nInputBitWidth;
    const int G = nGroupNum * nAreaNum;
    SColumns cols{m_dPow6565.data(), m_dScaled6565.data(), m_dRound6565.data(), m_dCurve6565.data(),
                  m_dStep6565.data()};
    const int t = Compute(out, N, 0.55, G, G, true, "n is %d\n", dbExponent, cols);

    if (m_nDebug6565 == kDebugEnable6565) {
        std::printf("A[i];B[i];C[i];D[i];E[i];F[i];NA[i];GammaOutPut[i];GammaOutPut[i];\n");
        for (int i = 0; i < N; ++i) {
            const double p = cols.pPow[i], q = cols.pScaled[i], r = cols.pRound[i],
                         s = cols.pCurve[i];
            if (t < 2)
                std::printf("%d;0.0000;%f;%f;%f;%f;___;____;%d; \n", i, p, q, r, s, out[i]);
            else if (i < N - t)
                std::printf("%d;0.0000;%f;%f;%f;%f;____;____;%d; \n", i, p, q, r, s, out[i]);
            else
                std::printf("%d;0.0000;%f;%f;%f;%f;%f;%d;%d; \n", i, p, q, r, s, cols.pStep[i],
                            out[i], out[i]);
        }
        std::printf("\n");
        std::printf("  ;  ;  ;F[255]-(GroupNum*AreaNum-1);N;%d; \n", t);
        m_nDebug6565 = 0;
    }
    return 0;
}

void CFM_GammaTable::EnbDbg_FM6565(int nCode) {
    m_nDebug6565 = nCode;
}
