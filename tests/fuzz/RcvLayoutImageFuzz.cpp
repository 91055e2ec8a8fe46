// The receiver layout image, plain or compressed, with its checksum fixed
// up; a loaded layout is saved again.
#include <vector>

#include "FuzzSupport.h"
#include "ImageCrc32.h"
#include "RcvLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image(data, data + size);
    fenxfuzz::FixTrailingCrc(image.data(), image.size(), ImageCrc32);
    CRcvLayout layout;
    if (layout.LoadFromBufferEx(image.empty() ? nullptr : image.data(),
                                static_cast<uint32_t>(image.size())) != 0)
        return 0;
    for (int container : {0, 1}) {
        std::vector<uint8_t> again(layout.GetFileLength(container));
        layout.SaveToBufferEx(again.data(), static_cast<uint32_t>(again.size()), container);
    }
    return 0;
}
