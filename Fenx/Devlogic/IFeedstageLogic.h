#pragma once
// Video-source logic as the pages reach it. No virtual destructor:
// the library deletes the object as its own class.
#include <cstdint>

// Output switch of a video processor's ports: the port count, then bit
// k % 8 of byte k / 8 set for each port k whose output is off.
#pragma pack(push, 1)
struct SEnablePortOutput {
    uint16_t portCount = 0;
    uint8_t mask[20] = {};
};
#pragma pack(pop)
static_assert(sizeof(SEnablePortOutput) == 22, "the record goes to the processor as it is");

class IFeedstageLogic {
public:
    // Deletes every layer of the processor at the index, the last first;
    // 0 on success.
    virtual uint32_t DeleteAllSignalLayers(int senderIndex) = 0;
    virtual uint32_t SetEnablePortOutput(int* senderIndexes, int count,
                                         SEnablePortOutput* output) = 0;

protected:
    ~IFeedstageLogic() = default;
};
