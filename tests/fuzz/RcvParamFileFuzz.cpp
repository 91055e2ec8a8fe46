// The receiving-card configuration file (".rcvp"), plain or compressed. The
// checksum is fixed up first; a loaded file is saved again.
#include <vector>

#include "FuzzSupport.h"
#include "HWParamRcvGeneral.h"
#include "ImageCrc32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image(data, data + size);
    fenxfuzz::FixTrailingCrc(image.data(), image.size(), ImageCrc32);
    CHWParamRcvGeneral param;
    if (param.LoadFromBuffer(image.empty() ? nullptr : image.data(),
                             static_cast<uint32_t>(image.size()), false) != 0)
        return 0;
    int length = static_cast<int>(param.GetFileLength(true));
    std::vector<uint8_t> again(static_cast<size_t>(length));
    param.SaveToBuffer(again.data(), length, true);
    return 0;
}
