// The receiver parameter-set file (".rcvbp": configuration and layout), read
// whole and each part alone, with the outer checksum fixed up.
#include <vector>

#include "FuzzSupport.h"
#include "HWParamReceiver.h"
#include "ImageCrc32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image(data, data + size);
    fenxfuzz::FixTrailingCrc(image.data(), image.size(), ImageCrc32);
    uint8_t* p = image.empty() ? nullptr : image.data();
    const unsigned n = static_cast<unsigned>(image.size());
    CHWParamReceiver set;
    bool loaded = false;
    for (unsigned type : {0u, 1u, 2u, 4u}) loaded |= set.LoadFromBuffer(p, n, type) == 0;
    if (!loaded) return 0;
    const unsigned parts = CHWParamReceiver::PART_CONFIGURATION | CHWParamReceiver::PART_LAYOUT;
    std::vector<uint8_t> again(set.GetFileLength(parts));
    set.SaveToBuffer(again.data(), static_cast<unsigned>(again.size()), parts);
    return 0;
}
