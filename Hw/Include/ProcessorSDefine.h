#pragma once
// Records of S-family senders (sending cards and play boxes): the
// information read from a sender's detect reply and the detection request.
#include <cstdint>

// Date and time of a sender's clock, decoded from its BCD bytes.
struct SSenderDateTime {
    uint16_t year;
    uint16_t month;
    uint16_t weekday;  // 0 Sunday
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
};

// One sender. Fields named rXXX carry the detect-reply byte(s) at that
// offset unchanged for the callers; the engine reads none of them.
struct SSenderCardInfo {
    uint32_t senderID = 0;
    uint32_t stateFlags = 0;  // bit 4: screen locked
    uint32_t senderType = 0;
    uint8_t typeVariant = 0;
    uint32_t fpgaVersionMajor = 0;
    uint32_t fpgaVersionMinor = 0;
    uint32_t armVersionMajor = 0;
    uint32_t armVersionMinor = 0;
    uint32_t portCount = 2;
    uint32_t portAreas[6][4] = {};  // x, y, width, height
    uint8_t syncByte = 0;
    uint32_t syncStyle = 0;
    uint32_t brightness = 0;
    uint32_t r26 = 0;
    uint8_t betterGray = 0;
    uint32_t r29 = 0;
    uint32_t lineModeFlag = 0;
    uint8_t r2B[4] = {};
    uint8_t colorTemp[2] = {};  // high, low
    uint32_t r3B = 0;
    uint32_t vSync = 0;
    uint32_t hSyncCount = 0;
    uint32_t deCount = 0;
    uint16_t inputWidth = 0;
    uint16_t inputHeight = 0;
    uint8_t r76[8] = {};
    uint8_t r7E[4] = {};
    uint16_t r85 = 0;
    uint16_t r83 = 0;
    uint8_t r48 = 0;
    SSenderDateTime firstDateTime = {};
    SSenderDateTime secondDateTime = {};
    uint8_t r64 = 0;
    uint32_t r67 = 0;
    uint32_t currentInput = 1;
    uint32_t initInputType = 0;
    uint8_t noInputNoOutput = 0;
    uint8_t autoSwitch = 0;
    uint32_t videoBits = 8;
    uint8_t r88 = 0;
    uint32_t fpgaFlashAddress = 0;
    uint32_t fpgaImageSizeHigh = 0;
    uint16_t fpgaImageSizeLow = 0;
    uint8_t bImageStored = 0;
    uint8_t bImageVerified = 0;
    uint8_t r38[6] = {};  // 0x38, 0x89, 0x49, 0x4A, 0x4B, 0x4C
    uint8_t rBA[8] = {};
    uint8_t rAB[4] = {};
    uint8_t layoutFromProcessor = 0;
    uint8_t rC2[2] = {};
    uint8_t versionBuild[2] = {};  // as received, big-endian
    uint8_t rC6[3] = {};
    uint8_t rC9[2] = {};
    uint8_t rCB[3] = {};
    uint8_t rCE[2] = {};
    uint8_t rD0[12] = {};
    uint8_t r4E[4] = {};  // 0x4E, 0xB0, 0xB1, 0xB2
    uint8_t rDC[31] = {};
    uint8_t r100[64] = {};
    uint8_t r140 = 0;
    uint8_t r141[32] = {};
    uint8_t r68[8] = {};  // 0x68 to 0x6F
    uint8_t cameraCorrect = 0;
    uint8_t r171 = 0;
    uint8_t r172[16] = {};  // three floats and a word, as received
    uint8_t r182 = 0;
    uint8_t r183[15] = {};
    uint32_t r192 = 0;
    uint8_t newUpgrade = 0;
};

// A sender's type and versions in one record.
struct SSenderTypeVersion {
    uint8_t senderType;
    uint8_t armMajor;
    uint8_t armMinor;
    uint16_t build;
    uint8_t fpgaMajor;
    uint8_t fpgaMinor;
    uint8_t extra[2];  // detect reply 0xC7, 0xC8
};

struct SSDetectPrcParam {
    // Discard the receiver, function-card and module information before the
    // senders are probed.
    bool bClearAll = false;
};
