#pragma once
// Load of one sender output port in percent of what it can carry, shared by
// the connection save and the layout page.
#include <cstdint>

#include "DevlogicExport.h"

struct SPortLoadInput {
    int signalFreq = 60;        // frame rate in Hz; 0 is taken as 60
    int colorDepth = 8;         // bits per colour: 8, 10 or 12
    int portCount = 0;          // the sender's output ports
    int netPortPercent = 100;   // share of a port's capacity that may be used
    bool splitNetPort = false;  // the sender splits its network ports
    float portSpeed = 1.0f;     // port rate in Gbit/s when not split
    bool bigPacket = false;     // the sender sends rows in big packets
    int shift3D = 0;            // 1: 3D doubles the rows
    int width = 0;              // bound of the port's cabinets
    int height = 0;
};

// Percent, rounded up; 0 when the port has no area or cannot be loaded
// (split ports with fewer than 4 ports).
DEVLOGIC_EXPORT int CalcPortLoadPercent(const SPortLoadInput& in);

// The share of a port's capacity the settings allow (100 without settings).
DEVLOGIC_EXPORT int ConfiguredNetPortPercent();

// The same for a project sender's port of that size, the inputs taken from
// the sender; a frame rate of 0 takes the sender's own.
DEVLOGIC_EXPORT int PortLoadPercentOf(int sender, int width, int height, int frameRate);
