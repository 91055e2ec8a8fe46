#pragma once
// The computation state of the advanced adjustment dialog: the original,
// target and real gamuts of one receiving card (each also in its
// cyan/magenta/yellow form), the card's and the edited coefficients, the
// same-as-original locks and the texts of the dialog's three computed
// labels. The dialog owns one and draws from it.
#include <QString>

#include "GamutMapping.h"
#include "HuecraftExport.h"
#include "Lxy.h"

class HUECRAFT_EXPORT CAdvanceAdjustmentCalc {
public:
    // Radio of the gamut the target matches: 2 to 8 a standard, 9 custom.
    static constexpr int kCustomGamut = 9;

    CAdvanceAdjustmentCalc();
    virtual ~CAdvanceAdjustmentCalc() = default;

    // Takes the card's original set and its ten coefficient values (null
    // when no card supports the adjustment) and derives the other sets.
    void SetOriAndCoff(const CLxy* ori, const float* cardCoef);
    // Reads the first selected gamut-capable card of the senders selected on
    // the page through the module's logic interfaces and takes it.
    void GetOriAndCoff();

    void CalRGBWorCMYBrightVal(CLxy* rgbw, CLxy* cmyw, bool toCMY);
    bool IsOutOriTriangle(bool target);
    void DoAdjustmentValue();
    void CalculateCoef();
    bool CheckCoefValue(const float* coef);
    bool FineAdjustWhite(int oldWhite);
    bool ChangeRGBWCMYValue(int kind, int row, int column, float value);
    void CheckBLockRGBWCMY();
    void CaculateWhiteColorTmp();
    void CalculatePercent();
    void SetStandardGamut(int radio);
    // The radio that reflects the target set.
    int MatchStyle() const;

    CLxy m_lxyOri, m_lxyDest, m_lxyReal;
    CLxy m_lxyOriCMY, m_lxyDestCMY, m_lxyRealCMY;
    float m_fCardCoef[10];
    float m_fNewCoef[10];
    bool m_bRGBMode = true;
    int m_nCurIndex = -1;
    // Red, green, blue, white, cyan, magenta, yellow.
    bool m_bLock[7] = {};
    // Label 0 (white-point temperature) with its warning state, label 1
    // (target share), label 11 (coefficient warning; empty when acceptable).
    QString m_strWhiteTemp;
    bool m_bWhiteTempWarn = false;
    QString m_strPercent;
    QString m_strCoefWarn;

protected:
    // Display steps the dialog fills in: the coefficient boxes, the chart
    // (which lets the real set follow the target) and the real table.
    virtual void SetCoefEditVal(const float*) {}
    virtual void RefreshCIEWnd(bool /*targetChanged*/, bool /*keepPoints*/) {}
    virtual void SetRealTableData() {}
    virtual void OnMatchStyle(int /*radio*/) {}
};
