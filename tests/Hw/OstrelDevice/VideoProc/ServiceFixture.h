#pragma once
// A video-processor set's information service on its own, for the tests
// that fill its processor models by hand.
#include <memory>

#include "DeviceRecord.h"
#include "ProcessorVInfo.h"

struct SService {
    explicit SService(uint32_t setType = 0x20003) {
        create.prcClass = enProcessorV;
        create.prcType = setType;
        info.reset(new CProcessorVInfo(create));
    }
    CHwProcessorInfo* Add(unsigned id) {
        info->AddProcessorInfo(id);
        return info->GetProcessorInfo(id);
    }
    SCreateSetInfo create;
    std::unique_ptr<CProcessorVInfo> info;
};
