#pragma once
// The nine gamut coefficients of a receiving card and what a card shows with
// them: row i of the 3 x 3 matrix is the corrected primary i, column k the
// share of the card's own primary k (0 red, 1 green, 2 blue).
#include <cstdint>

#include "BasaluneExport.h"
#include "Lxy.h"
#include "Matrix.h"
#include "S9FloatCoef.h"

// One receiving card as the adjustment dialogs address it.
struct SBatchRcvCardInfo {
    int32_t connectionIndex = 0;
    int32_t senderIndex = 0;
    int32_t portIndex = 0;
};

namespace gamutcoef {

// X, Y, Z of one colour, each worked in single precision and then widened.
void Tristimulus(const SLxy& c, double& X, double& Y, double& Z);
// Row i holds X, Y, Z of primary i of the set.
CMatrix<double> PrimaryMatrix(const CLxy& set);
// Row i of the coefficients, widened.
CMatrix<double> CoefMatrix(const S9FloatCoef& coef);

}  // namespace gamutcoef

// The set a card with original values ori shows with coef, written colour by
// colour into dst (a rejected colour keeps what dst held), its white
// recomputed. 0, or 1 when a pointer is missing (nothing written).
extern "C" BASALUNE_EXPORT int G_CalcDstInfo(CLxy* ori, S9FloatCoef* coef, CLxy* dst);
