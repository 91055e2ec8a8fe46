// The multi-module block: the first four bytes give the numbers of module
// types and modules (16 bits each, as the parameter file keeps them), the
// rest is the block. A loaded block is saved again, and that block must load
// to the same bytes with the counts the model gives; then it is converted.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "RCVMultiModuleDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::CCursor head(data, size);
    const int types = head.Word();
    const int rects = head.Word();
    const size_t skip = size < 4 ? size : 4;
    std::vector<uint8_t> block(data + skip, data + size);
    CRCVMultiModuleDataManager owner;
    if (owner.LoadMulti_ModuleInfoFromBlock(block.empty() ? nullptr : block.data(), types, rects,
                                            static_cast<int>(block.size())) != 0)
        return 0;
    const int length = owner.GetMulti_ModuleInfoBufLen();
    std::vector<uint8_t> again(static_cast<size_t>(length) + 1);
    owner.SaveMulti_ModuleInfoToBlock(again.data());
    CRCVMultiModuleDataManager reloaded;
    if (reloaded.LoadMulti_ModuleInfoFromBlock(again.data(), owner.GetModuleTypeInfoCount(),
                                               owner.GetInitedModuleRectInfoCount(), length) != 0)
        std::abort();
    std::vector<uint8_t> third(again.size());
    reloaded.SaveMulti_ModuleInfoToBlock(third.data());
    if (reloaded.GetMulti_ModuleInfoBufLen() != length || third != again) std::abort();
    owner.SetDataGroupCount(128);
    owner.SetChipChannals(16);
    owner.Multi_ModuleDataConversion();
    std::vector<uint8_t> out(8192);
    owner.GetRouteGroupOffsetData(out.data(), static_cast<int>(out.size()));
    for (int route = 0; route < 4; ++route)
        for (int sendType : {0, 1, 2}) {
            owner.GetRoutePixelOffsetData(sendType, route, out.data(),
                                          static_cast<int>(out.size()));
            owner.GetRouteScanOffsetData(route, out.data(), static_cast<int>(out.size()));
        }
    owner.RotationModuleRouteAndPos(enRotationNone, enRotation90);
    return 0;
}
