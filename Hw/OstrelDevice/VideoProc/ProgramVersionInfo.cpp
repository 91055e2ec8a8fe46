#include "ProgramVersionInfo.h"

#include "ProcessorVReplies.h"
#include "ResultCode.h"

using ProcessorVWire::Le16;
using ProcessorVWire::Le32;

namespace {

SVersionInfo FromRecord(const uint8_t* b) {
    SVersionInfo v;
    v.programKind = b[0];
    v.item1 = b[1];
    v.bStatus3 = (b[2] & 0x08) != 0;
    v.bStatus2 = (b[2] & 0x04) != 0;
    v.bStatus0 = (b[2] & 0x01) != 0;
    v.bStatus1 = (b[2] & 0x02) != 0;
    v.item3 = b[3];
    v.word4 = Le16(b + 4);
    v.item6 = b[6];
    v.item7 = b[7];
    v.item8 = b[8];
    v.word9 = Le16(b + 9);
    v.dword11 = Le32(b + 11);
    v.item15 = b[15];
    v.dword16 = Le32(b + 16);
    v.word20 = Le16(b + 20);
    return v;
}

SVersionInfo* At(std::vector<SVersionInfo>& list, int index) {
    if (index < 0 || size_t(index) >= list.size()) return nullptr;
    return &list[size_t(index)];
}

int Clear(std::vector<SVersionInfo>& list, std::mutex& mutex) {
    std::lock_guard<std::mutex> g(mutex);
    if (list.empty()) return 1;
    list.clear();
    return 0;
}

}  // namespace

CProgramVersionInfo::~CProgramVersionInfo() = default;

int CProgramVersionInfo::ClearFPGAVersionInfoObject() {
    return Clear(m_fpga, m_fpgaMutex);
}

int CProgramVersionInfo::ClearARMVersionInfoObject() {
    return Clear(m_arm, m_armMutex);
}

uint32_t CProgramVersionInfo::SetVersionInfo(const SProgramVersionPackage* records, int count) {
    m_arm.clear();
    m_fpga.clear();
    if (!records) return RC_OK;
    for (int i = 0; i < count; ++i) {
        const uint8_t kind = records[i].bytes[0];
        if (kind == 1) m_fpga.push_back(FromRecord(records[i].bytes));
        if (kind == 2) m_arm.push_back(FromRecord(records[i].bytes));
    }
    return RC_OK;
}

int CProgramVersionInfo::GetFPGAVersionCount() {
    return int(m_fpga.size());
}

SVersionInfo* CProgramVersionInfo::GetFPGAVersionInfo(int index) {
    return At(m_fpga, index);
}

int CProgramVersionInfo::GetARMVersionCount() {
    return int(m_arm.size());
}

SVersionInfo* CProgramVersionInfo::GetARMVersionInfo(int index) {
    return At(m_arm, index);
}

void CProgramVersionInfo::Simulative_Init(VersionType type) {
    SVersionInfo v;
    v.item6 = 1;
    v.item7 = 1;
    if (type == enVersionFPGA) {
        v.word20 = 10240;
        std::lock_guard<std::mutex> g(m_fpgaMutex);
        m_fpga.push_back(v);
    } else if (type == enVersionARM) {
        v.word9 = 16;
        v.word20 = 1024;
        std::lock_guard<std::mutex> g(m_armMutex);
        m_arm.push_back(v);
    }
}
