// The shaped-module block of either wiring. The first byte is a setting:
// bit 0 gives the block to the serial manager instead of the parallel one,
// bit 1 appends the block's CRC (so mutated blocks reach the records), bits
// 2-3 the send type. A loaded model is converted, its card tables produced,
// turned and saved again.
#include <vector>

#include "FuzzSupport.h"
#include "ImageCrc32.h"
#include "ShapeModuleManager.h"

namespace {

// Card tables as a writer asks for them, within a card's table area.
template <class Manager>
void Tables(Manager& m) {
    std::vector<uint8_t> t;
    const int n = m.GetProtocolPixelDataLen();
    if (n > 0 && n <= 0x400000) {
        t.resize(size_t(n));
        m.GetProtocolPixelData(t.data(), n);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fenxfuzz::CCursor head(data, size);
    const uint8_t setting = head.Byte();
    const size_t skip = size < 1 ? size : 1;
    std::vector<uint8_t> block(data + skip, data + size);
    if (setting & 2) {
        block.resize(block.size() + 4);
        fenxfuzz::FixTrailingCrc(block.data(), block.size(), ImageCrc32);
    }
    block.push_back(0);  // never a null buffer
    const int length = static_cast<int>(block.size() - 1);
    CShapeModuleManager owner;
    owner.SetIsSerails(setting & 1);
    owner.SetScanNum(4);
    owner.SetChannalNum(8);
    owner.SetSendType(uint8_t((setting >> 2) & 3));
    owner.SetIsUseChipRealPinNum(setting & 0x10);
    if (owner.LoadBufFromBuffer(block.data(), (setting & 1) ? 2 : 1, length) != 0) return 0;
    if (owner.ShapeModuleDataConversion() == 0) {
        if (setting & 1) {
            CShapeModuleSerialManager& s = *owner.GetShapeModuleSerialManager();
            Tables(s);
            const int n = s.GetProtocolPinDataLen();
            if (n > 0 && n <= 0x400000) {
                std::vector<uint8_t> pins(static_cast<size_t>(n));
                s.GetProtocolPinData(pins.data(), n);
            }
        } else {
            Tables(*owner.GetShapeModuleParallelManager());
        }
    }
    owner.RotationModuleRouteAndPos(enRotationNone, enRotation90);
    owner.DeleteAllInvaildRectGroupIndex(64);
    std::vector<uint8_t> again(size_t(owner.GetNeedBlockLen()));
    int n = static_cast<int>(again.size());
    owner.SaveBufToBuffer(again.data(), n);
    return 0;
}
