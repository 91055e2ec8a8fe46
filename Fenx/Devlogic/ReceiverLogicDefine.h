#pragma once
// Records crossing the receiver logic interface.
#include <QString>
#include <cstdint>
#include <vector>

#include "MD5.h"

// A parameter file's cabinet information.
struct SHwCabinetInfo {
    int width = 0;
    int height = 0;
    float weight = 0.0f;
    float power = 0.0f;
    float sizeWidth = 0.0f;
    float sizeHeight = 0.0f;
    float voltageMin = 0.0f;
    float voltageMax = 0.0f;
};

// The receivers-in-cabinet block of a parameter file.
struct SHwRcvInCabinetInfo {
    QString name;
    SMD5 md5;
    uint8_t fixedDirection = 0;
    uint8_t columns = 0;
    uint8_t rows = 0;
    std::vector<uint8_t> positions;
    float weight = 0.0f;
    float power = 0.0f;
    float voltageMin = 0.0f;
    float voltageMax = 0.0f;
};

// Gamma settings of a parameter file.
struct SHwRcvParamGammaInfo {
    bool bUseModifiedGamma = false;
    bool bOneGammaForAll = true;
    uint8_t control[4] = {};
    float* first[4] = {};
    float* second[4] = {};
    uint8_t* table8bit = nullptr;
};

// Asks the user during a connection read-back.
class IAskRet {
public:
    // Whether locked ports may be overwritten: the button pressed (2 = yes).
    virtual int AskForLockPort() = 0;

protected:
    ~IAskRet() = default;
};
