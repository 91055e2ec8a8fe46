// Card replies to the EEPROM-item, seam, table and chip-register reads:
// byte 0 picks the read, bytes 1 and 2 a size (little-endian: the caller's
// buffer or the rectangle's width and height); the rest is a run of
// replies, each a little-endian 16-bit length and its bytes, that a
// stand-in for the set's IO hands out one per request.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "DeviceInfo.h"
#include "DeviceRecord.h"
#include "DeviceSetIO.h"
#include "HwReceiverParamDefine.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "SetIOFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    CReceiverOP::s_paramSleep = [](unsigned) {};
    const unsigned n = unsigned(data[1]) | (unsigned(data[2]) << 8);
    SCreateSetInfo setInfo;
    setInfo.prcClass = enSenderS;
    CDeviceInfo info(setInfo);
    fenxfuzz::CReplayIO io(setInfo, data + 3, size - 3);
    CReceiverOP op(nullptr, &info, &io);
    switch (data[0] % 7) {
        case 0: {
            SEepromMultiSeamData r;
            op.ReadEepromMultiSeamParam(0, 0, 0, r);
            break;
        }
        case 1: {
            SEepromColorGamutCoef r;
            op.ReadEepromColorGamutCoef(0, 0, 0, r);
            SEepromRcvCardName name;
            op.ReadEepromRcvCardName(0, 0, 0, name);
            break;
        }
        case 2: {
            uint8_t five[5];
            SEepromFourDeseamParam r;
            r.pData = five;
            op.ReadEepromFourDeseam(0, 0, 0, r);
            break;
        }
        case 3: {
            // The caller's array holds exactly the rectangle.
            const int w = n & 0xFF, h = n >> 8;
            std::unique_ptr<uint8_t[]> area(new uint8_t[size_t(w * h) + 1]);
            SSeamCoefByteData r;
            r.rect.right = w;
            r.rect.bottom = h;
            r.pData = area.get();
            op.ReadbackSeamCoefData(0, 0, 0, r);
            break;
        }
        case 4: {
            SColourGamutOriginal r;
            op.ReadbackColourGamutOriginal(0, 0, 0, r);
            break;
        }
        case 5: {
            std::unique_ptr<uint8_t[]> table(new uint8_t[n + 1]);
            SGammaTableMapping r;
            r.pData = table.get();
            r.needLen = int(n);
            op.ReadGammaTableMapping(0, 0, 0, r);
            break;
        }
        default: {
            std::unique_ptr<uint8_t[]> reply(new uint8_t[n + 1]);
            SReadChipRegisterParam r;
            r.pReply = reply.get();
            r.replySize = n;
            op.QuickReadChipRegister(0, 0, 0, r);
            break;
        }
    }
    return 0;
}
