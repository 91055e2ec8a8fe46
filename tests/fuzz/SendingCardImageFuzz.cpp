// The sending-card parameter image; a loaded image is saved again.
#include <vector>

#include "FuzzSupport.h"
#include "HWParamSendingCard.h"

// Loads the input as a card image and, only if that returns 0, queries seven output rectangles and
// saves it again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image(data, data + size);
    CHWParamSendingCard card;
    // An empty image goes in as a null pointer with length 0.
    if (card.LoadFromBuffer(image.empty() ? nullptr : image.data(),
                            static_cast<int>(image.size())) != 0)
        return 0;
    for (int i = 0; i < 7; ++i) card.GetOutputRect(i);
    std::vector<uint8_t> again(static_cast<size_t>(card.GetNeedSaveBufLen()));
    card.SaveToBuffer(again.data(), static_cast<int>(again.size()));
    return 0;
}
