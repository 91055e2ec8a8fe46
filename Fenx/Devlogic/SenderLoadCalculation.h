/*
 * Declares the calculator that maps a sender model to its load limits, and the small record that
 * carries the result. A query runs one SetTo preset, which fills the private fields, and then
 * copies them into the record.
 */
#pragma once
// The load limits of one sending device: widest and tallest area and the
// total number of pixels, chosen by model, T mode and colour depth.
#include <cstdint>

#include "DevlogicExport.h"

// The three limits apply separately, and the area can be the tightest. With 8192 by 8192 and an
// area of 8847360, a load of full width 8192 uses up the area after 1080 rows.
struct SSenderLoadParameter {
    int loadWidth = 0;
    int loadHeight = 0;
    int loadArea = 0;
};

class DEVLOGIC_EXPORT CSenderLoadCalculation {
public:
    CSenderLoadCalculation() = default;
    virtual ~CSenderLoadCalculation() = default;

    // Reads type, 3D, T mode and depth of the sender at that index, then calls the overload below.
    void GetSenderLoadParameter(int senderIndex, SSenderLoadParameter& out);
    void GetSenderLoadParameter(int type, bool threeD, bool tMode, uint8_t colorDepth,
                                SSenderLoadParameter& out);

    void SetToYarrowin();
    void SetToXantrel();
    void SetToXantrel7U();
    void SetToDefault();
    void SetTo1310w_8192X8192();
    void SetTo2620w_8192X16384();
    void SetTo1310w_8192X16384();
    void SetTo885w_8192X16384();
    void SetTo655w_8192X16384();
    void SetTo650w_8192X16384();
    void SetTo1310w_16384X16384();
    void SetTo786w_8192X8192();
    void SetTo524w_8192X8192();
    void SetTo1703w_16384X8192();
    void SetTo655w_8192X9192();
    void SetTo2620w_8192X8192();
    void SetTo262W();
    void SetTo260W_8192X8192();
    void SetTo390W_8192X8192();
    void SetTo520W_8192X8192();
    void SetTo500W();
    void SetTo786W();
    void SetTo1048W();
    void SetTo1088W();
    void SetTo300W();
    void SetTo260W_4096X4096();
    void SetTo4KWideScreenSuperMode();
    void SetTo4KWideScreen();
    void SetTo4KWideScreen8Bit();
    void SetTo130W();
    void SetTo230W();
    void SetTo500W_4096X4096();
    void SetTo1572w_8192X8192();
    void SetTo1048w_8192X8192();
    void SetTo4KScreen12Bit_8192x8192();
    void SetTo4KScreen8Bit_8192x8192();
    void SetTo260W_4096X2560();
    void SetTo4KScreen8Bit_8192X16384();

private:
    void Load(int width, int height, int area);
    // Limits that follow the first online sender's ports.
    int PortRuleArea() const;
    // Uses the port count stored in the project, without asking the device.
    int DefaultRuleArea() const;

    // Starting values until the first preset runs; the area is the full product, 32768 * 16384 =
    // 536870912.
    int m_maxWidth = 32768;
    int m_maxHeight = 16384;
    int m_maxArea = 536870912;
};
