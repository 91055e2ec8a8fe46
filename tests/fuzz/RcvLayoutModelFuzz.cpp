// The receiver layout's image readers: the containers, the block walk and
// both bodies. Whatever loads must save and load back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "RcvLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CRcvLayout layout;
    if (layout.LoadFromBufferEx(data, static_cast<uint32_t>(size)) == 0) {
        std::vector<uint8_t> image(layout.GetFileLength(true));
        int length = static_cast<int>(image.size());
        // A layout too large for its block is refused on saving; any other
        // that loaded saves and loads again.
        if (layout.SaveToBufferEx(image.data(), length, true) == 0) {
            CRcvLayout back;
            if (back.LoadFromBufferEx(image.data(), static_cast<uint32_t>(length)) != 0)
                std::abort();
        }
    }
    // The bodies read directly, as both block versions.
    const int n = static_cast<int>(size > 0x100000 ? 0x100000 : size);
    CRcvLayout body;
    body.LoadFromBufferV2(data, n, 10);
    body.LoadFromBufferV2(data, n, 2);
    CRcvLayout legacy;
    legacy.LoadFromBuffer(data, n, 7);
    return 0;
}
