#pragma once
// The program versions of one board of a video processor: its FPGA and ARM
// program entries as the version reply gives them.
#include <cstdint>
#include <mutex>
#include <vector>

#include "HwProcessorVParts.h"
#include "ProcessorVReplies.h"

// One record of the version reply, 32 bytes.
struct SProgramVersionPackage : SProcessorVReplyRecord<32> {};

enum VersionType : int32_t { enVersionFPGA = 0, enVersionARM = 1 };

class CProgramVersionInfo {
public:
    CProgramVersionInfo() = default;
    virtual ~CProgramVersionInfo();
    CProgramVersionInfo(const CProgramVersionInfo&) = delete;
    CProgramVersionInfo& operator=(const CProgramVersionInfo&) = delete;

    // 1 when the list was empty already, else 0.
    virtual int ClearFPGAVersionInfoObject();
    virtual int ClearARMVersionInfoObject();
    // Replaces both lists; records of another kind than 1 or 2 are skipped.
    virtual uint32_t SetVersionInfo(const SProgramVersionPackage* records, int count);
    virtual int GetFPGAVersionCount();
    virtual SVersionInfo* GetFPGAVersionInfo(int index);
    virtual int GetARMVersionCount();
    virtual SVersionInfo* GetARMVersionInfo(int index);

    // Appends the demo board's made-up entry to that list.
    void Simulative_Init(VersionType type);

private:
    std::vector<SVersionInfo> m_fpga;
    std::vector<SVersionInfo> m_arm;
    std::mutex m_fpgaMutex;
    std::mutex m_armMutex;
};
