// The sender's detect-back block: whatever arrives is laid over the view,
// short blocks zero-padded, and every accessor is read.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "SCDetectBack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CSCDetectBack view;
    if (data) std::memcpy(view.m_data, data, size < sizeof view.m_data ? size : sizeof view.m_data);
    volatile uint64_t sink =
        view.GetScType() + view.Get_VS_Sync() + view.Get_HSync_Num() + view.Get_de_num() +
        view.Get_Width() + view.Get_Height() + view.GetIsSupportCameraCorrect() +
        view.GetIsSupportBrennickNewUpgrade() + view.GetIsSupportGrayRange() +
        uint64_t(view.GetSyncStyle()) + uint64_t(view.GetInitInputType()) + view.GetGrayRange() +
        view.GetbNoVInputNoOut() + view.GetbAutoSwitch() + uint64_t(view.GetCurInput()) +
        uint64_t(view.GetVideoBitsFlag());
    (void)sink;
    return 0;
}
