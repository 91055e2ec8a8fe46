#pragma once
// Sender replies laid out by hand and the engine state the processor tests
// start from.
#include <string>

#include "../Core/EngineFixture.h"
#include "ProcessorObjectFactory.h"

namespace fenxtest {

// A 512-byte S detect-back reply: 0xAA first, the type stated at 0x50 and
// 0x51, byte 138 set on the last sender of a cascade.
inline std::string SDetectBack(uint8_t type, bool last = true) {
    std::string r(512, '\0');
    r[0] = char(0xAA);
    r[1] = 0x01;
    r[0x50] = 0x33;
    r[0x51] = char(type);
    r[138] = last ? 1 : 0;
    return r;
}

inline void Put(std::string& r, size_t at, const std::string& bytes) {
    r.replace(at, bytes.size(), bytes);
}

// The engine as a fresh process has it, with the sender families installed
// as the library's load installs them.
class CProcessorFixture : public CEngineFixture {
protected:
    void SetUp() override {
        CEngineFixture::SetUp();
        InstallProcessorFamilies();
    }
};

}  // namespace fenxtest
