// An EDID handed to a Z-family sender: its first detailed timing descriptor
// is read for the refresh rate and the active size. The bytes are tried as
// they come (most lengths are refused) and padded to a base block and to a
// block with one extension.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "ProcessorZOP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CProcessorZOP op(nullptr, nullptr);  // no link: the payload is built, nothing sent
    unsigned id = 0;
    SZEDIDWithExData param;
    std::vector<uint8_t> raw(data, data + size);
    param.pEDID = raw.empty() ? nullptr : raw.data();
    param.nEDIDLen = uint32_t(size);
    op.SetEDIDWithExData(&id, 1, param);
    for (size_t len : {size_t(128), size_t(256)}) {
        std::vector<uint8_t> edid(len, 0);
        std::copy(data, data + std::min(size, len), edid.begin());
        param.pEDID = edid.data();
        param.nEDIDLen = uint32_t(len);
        op.SetEDIDWithExData(&id, 1, param);
    }
    return 0;
}
