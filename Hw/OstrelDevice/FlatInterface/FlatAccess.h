#pragma once
// What the flat functions share: the device manager, the video-processor
// information service, the pauses between dependent card writes and the
// records several members build alike.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "DeviceManager.h"
#include "OstrelFlat.h"
#include "ProcessorVInfo.h"
#include "ResultCode.h"

namespace flat {

// Calibration status bytes of the receiving card's EEPROM.
constexpr uint8_t kCorrectBoth = 0x99;
constexpr uint8_t kCorrectBright = 0x77;
// The seam item keeps its switch in bit 1.
constexpr uint8_t kSeamBit = 0x02;
// Flash sector of the receiving card's lock block.
constexpr uint8_t kLockSector = 104;
constexpr int kNameRecordSize = 20;

inline CDeviceManager* Manager() {
    return CDeviceManager::getInstance();
}

// The video-processor information of the current set, or null.
CProcessorVInfo* VInfo();

// Waits between card writes that the card must finish first; the pause
// function can be replaced (a test records the pauses instead of waiting).
using PauseFunction = void (*)(int ms);
void FlatPause(int ms);
// Null restores the real wait; the previous function is returned.
PauseFunction SetFlatPauseFunction(PauseFunction f);

// Tells the card to reload its local parameters after an EEPROM write.
uint32_t Reload(IReceiverOP* op, uint32_t sender, int port, int receiver);

// Sets the coefficients of an area, then saves them into the modules or the
// card of one sender port.
uint32_t SetCoefThenSave(int sender, int port, int left, int top, int width, int height,
                         S9FloatCoef* coef, bool flag1, bool flag2, bool flag3, bool toModules);
// Reads the coefficients of the modules or the card of one sender port back.
uint32_t ReadbackCoef(int sender, int port, S9FloatCoef* buffer, bool flag1, bool flag2,
                      bool fromModules);

}  // namespace flat

using namespace flat;  // NOLINT: the flat sources are this namespace's only users
