#pragma once
// Module geometry as the layout and the parameter set read it.
#include <cstdint>

class IMoudleInfo {
public:
    virtual uint16_t GetMoudleWidth() = 0;
    virtual uint16_t GetMoudleHeight() = 0;
    virtual uint32_t GetMoudleLineDir() = 0;
    virtual int GetSplitSegment() = 0;

protected:
    ~IMoudleInfo() = default;
};
