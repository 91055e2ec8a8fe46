#pragma once
// The receiving-card gamut of the logic layer: red, green, blue and white,
// the white derived with three-decimal chromaticity.
#include "BasaluneExport.h"
#include "ColorDef.h"

class BASALUNE_EXPORT CRcvGamutData {
public:
    CRcvGamutData();

    void CalcWhite();

    SLxy m_r;
    SLxy m_g;
    SLxy m_b;
    SLxy m_w;
};
