#pragma once
// The coefficient set of the simple adjustment dialog and the rules by which
// an edit of one coefficient, one primary's brightness or the whole screen's
// brightness changes it. Ten floats: the nine coefficients row by row, then
// the card's enable value, which no rule changes.
#include <QString>

#include "HuecraftExport.h"

class HUECRAFT_EXPORT CSimpleAdjustmentCoef {
public:
    // Entries 0-2, 4-6 and 8-10 are the coefficients, 3, 7 and 11 the
    // primaries' brightness, 12 the screen's.
    static constexpr int kEntries = 13;
    struct SRange {
        float low = 0;
        float high = 1;
    };
    // Outcome of a screen-brightness move that was refused: where the
    // control goes back to.
    struct SScreenResult {
        bool changed = false;
        bool putBack = false;
        float putBackValue = 0;  // a slider position, or an entry value
    };

    CSimpleAdjustmentCoef();

    // An overfull column becomes the unit column of its own primary.
    static void CheckCoefValue(float* c);
    void UpdateControlRange();
    bool OptimizateCoef(int k);
    static void BrightCoefValueAdd(float& c, float d);
    static void BrightCoefValueSub(float& c, float d);
    // g is the diagonal index of the row: 0, 4 or 8.
    void AddSubBrightValue(int g, float v);
    SScreenResult ScreenBrightFromSlider(int position);
    SScreenResult ScreenBrightFromEntry(float v);
    void SetCoefFromEntry(int k, float v);
    void SetCoefFromSlider(int k, int position);

    // A primary's brightness (row 0, 1 or 2) and the screen's.
    float RowBrightness(int row) const;
    float ScreenBrightness() const;
    // trunc(v * 10000), held to the slider's 0 to 10000.
    static int SliderPosition(float v);

    float m_fCoef[10];
    SRange m_range[kEntries];
};

// The simple dialog's reader of an adjustment value file: an overfull column
// becomes the unit column of its own primary. A refused file gives the
// reason for the user in `reason` when it is given.
HUECRAFT_EXPORT bool AmtReadSimple(const QString& path, float* coef, QString* reason = nullptr);
