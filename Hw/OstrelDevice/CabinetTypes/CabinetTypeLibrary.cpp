#include "CabinetTypeLibrary.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "HWParamReceiver.h"
#include "ResultCode.h"

namespace {

// The cabinet-information block: a 4-byte head, then width and height in
// pixels, weight, power, width and height in millimetres, voltages.
template <typename T>
void BlockField(uint8_t* block, int index, T value) {
    std::memcpy(block + 4 + 4 * index, &value, sizeof value);
}

}  // namespace

const std::vector<CCabinetTypeLibrary::SType>& CCabinetTypeLibrary::Types() {
    // Chip codes: 162 ICN2038S, 0 the conventional shift-register chip.
    static const std::vector<SType> types = {
        {"P2.5 indoor 128x64 1-32 scan", 162, 128, 64, 32, 256, 192, 2.5f},
        {"P3 indoor 64x64 1-32 scan", 162, 64, 64, 32, 192, 192, 3.0f},
        {"P4 indoor 64x32 1-16 scan", 0, 64, 32, 16, 256, 128, 4.0f},
        {"P10 outdoor 32x16 1-4 scan", 0, 32, 16, 4, 96, 96, 10.0f},
    };
    return types;
}

void CCabinetTypeLibrary::Apply(const SType& type, CHWParamRcvGeneral& general) {
    general.SetChipType(type.chipType);
    general.m_moduleWidth = type.moduleWidth;
    general.m_moduleHeight = type.moduleHeight;
    general.SetScanMode(type.scan);
    // The pixel order follows the module and its scan, as after a reset;
    // left alone it keeps the default 32 x 32 module's order.
    general.ResetSeqAndGama();
    general.SetMaxWidth(type.width);
    general.SetMaxHeight(type.height);
    general.m_maxWidthWithVoid = type.width;
    general.m_maxHeightWithVoid = type.height;
    uint8_t* block = general.m_cabinetInfoBlock;
    BlockField<int32_t>(block, 0, type.width);
    BlockField<int32_t>(block, 1, type.height);
    BlockField<float>(block, 4, type.width * type.pitch);
    BlockField<float>(block, 5, type.height * type.pitch);
}

uint32_t CCabinetTypeLibrary::WriteAll(const std::string& folder, std::string* failed) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const SType& type : Types()) {
        const std::string path = (std::filesystem::path(folder) / type.name).string() + ".rcvp";
        CHWParamReceiver param;
        Apply(type, param.m_general);
        const uint32_t rc = param.m_general.SaveToFile(path.c_str());
        if (rc != RC_OK) {
            if (failed) *failed = path;
            return rc;
        }
    }
    return RC_OK;
}
