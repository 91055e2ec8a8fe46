#pragma once
// Information records of the video processors and the small records the
// families share. The logic layer copies them whole and reads them by field.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "HwVideoMark.h"

// One measured colour: luminance in cd/m2 and CIE 1931 x, y.
struct SHwLXY {
    float lumi = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};

// Position of one input signal on a sender or processor.
struct SHwSignalPosInfo {
    uint32_t slotNum = 0;
    int32_t boardType = 0;
    int32_t boardIndex = 0;
    uint32_t sourceType = 0;  // Z family: the input channel number
    int32_t sourceIndex = 0;
};

// 3D output of a sender.
struct SHwSender3D {
    bool bEnable3D = false;
    bool bRightFirst = false;
    uint32_t delayTime = 0;
    uint8_t mode = 0;
    uint16_t xOffset = 0;
    uint16_t yOffset = 0;
    sVideoMark rightEyeInputNumber[8];
};

// Network state of an ST 2110 board.
struct SBoardNetworkCommunicationInfo {
    bool bValid = false;  // the record holds data
    bool bRj45Connected = false;
    bool bRj45IPv6 = false;
    uint8_t rj45Address[16] = {};  // IPv6, or IPv4 in the first 4 bytes
    bool bSfpIPv6 = false;         // the stream addresses are IPv6
    bool bSfp1Link = false;
    bool bSfp2Link = false;
    bool bSfp2InUse = false;  // false port 1, true port 2
    bool bSfp1Video = false;
    bool bSfp1Audio = false;
    bool bSfp2Video = false;
    bool bSfp2Audio = false;
    bool bPtpConnected = false;
    bool bPtpSynced = false;
    uint32_t ptpTime = 0;
    uint8_t sfp1VideoAddress[16] = {};
    uint16_t sfp1VideoPort = 0;
    uint8_t sfp2VideoAddress[16] = {};
    uint16_t sfp2VideoPort = 0;
    uint8_t swVersion[3] = {};
    uint16_t swVersionBuild = 0;
    uint8_t pcbVersion[4] = {};  // a byte, a big-endian 16-bit number and a byte
    uint8_t fpgaVersion[3] = {};
};

// One pair of the input hot backup: 60 bytes as the processor reports them
// (pair number first, the backup position 32 bytes in).
struct SHwInputVideoBackupPair {
    uint8_t bytes[60] = {};
};

struct SHwInputVideoHotBackup {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::vector<SHwInputVideoBackupPair> pairs;
};

// The video-processor state record and its parts.
#include "HwProcessorVInfo.h"
