// Settings of the outputs, output ports and preset scenes of a video
// processor.
#include <cstring>
#include <vector>

#include "DeviceInfo.h"
#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"
#include "ProcessorVSettingWire.h"
#include "ResultCode.h"

using ProcessorVWire::PutLe16;
using ProcessorVWire::PutLe32;

namespace {
constexpr uint32_t kNoModel = 0xE0830040u;
constexpr uint32_t kRange = 0xE0830251u;
constexpr uint32_t kNoPosition = 0xE083024Eu;
// Returned when a count or length doesn't fit its buffer, as opposed to kRange, which here reports
// a group number outside one byte.
constexpr uint32_t kCount = 0xE0830000u;
constexpr unsigned int kPosition = sizeof(sTxProtocolVideoMark);
constexpr int kMaxCycleScenes = 128;
// Includes the leading group byte, which leaves 1100 bytes for a setting's body.
constexpr unsigned int kMaxGroupPayload = 1101;  // the group subtitle
// These three operations are shared by several settings and go through DoTransmitSetParam with a
// sub number; the other settings use Send.
constexpr int kOpPorts = 0xB34;
constexpr int kOpSceneMode = 0x1006;
constexpr int kOpSceneSave = 0x1007;

}  // namespace

// Follows the same order as the input settings: model, demo processor, position, then the frame.
// The position comes from the output lookup, so slotNum and videoIndex are those of an output.
uint32_t CProcessorVOP::SetOutputVideoName(unsigned int id, SVSetOutputVideoName& param) {
    CProcessorVInfo* service = Service();
    if (!service) return kNoModel;
    if (service->IsSimulativeProcessor(id))
        return service->SetDemoDeviceOutputBoardInfo(id, 0xB01, param.slotNum,
                                                     reinterpret_cast<char*>(&param));
    const sVideoMark* mark =
        service->GetOutputVideoProtocolIndex(id, param.slotNum, param.videoIndex);
    if (!mark) return kNoPosition;
    // Sized to the position plus the name, so the two copies below fill it completely and it needs
    // no zeroing.
    uint8_t p[kPosition + sizeof param.name];
    sTxProtocolVideoMark wire;
    TransVideoMarkProtocl(&wire, mark);
    std::memcpy(p, &wire, kPosition);
    std::memcpy(p + kPosition, param.name, sizeof param.name);
    return Send(id, 0xB01, p, sizeof p);
}

uint32_t CProcessorVOP::SetPortControlArea(unsigned int id, SVPortControlArea& param) {
    CProcessorVInfo* service = Service();
    if (!service) return kNoModel;
    if (service->IsSimulativeProcessor(id))
        return service->SetDemoDeviceOutputNetPortInfo(id, 0xB30, param.portIndex,
                                                       reinterpret_cast<char*>(&param));
    // Two bytes of port index and 16 of area. The area must be exactly 16 bytes, because the
    // buffer isn't zeroed. Ports are sent by index as given, without a position lookup.
    uint8_t p[18];
    PutLe16(p, uint32_t(param.portIndex));
    std::memcpy(p + 2, &param.area, sizeof param.area);
    return Send(id, 0xB30, p, sizeof p);
}

uint32_t CProcessorVOP::SetOutputPortBackUp(unsigned int id, SVSetOutputPortBackUp& param) {
    if (!HasSetObjects()) return kNoModel;
    uint8_t p[3];
    PutLe16(p, param.portIndex);
    p[2] = param.backup;
    return Send(id, 0xB31, p, sizeof p);
}

uint32_t CProcessorVOP::SetComplexLayout(unsigned int id, SVSetComplexLayout& param) {
    // The caller's length names bytes of its own buffer, and no more.
    if (param.length > sizeof param.buffer) return kCount;
    // The frame is built in place: the head overwrites bytes 0 to 6 of the caller's buffer, so
    // layout data must start at byte 7. param.length counts those seven head bytes too.
    uint8_t* b = param.buffer;
    PutLe16(b, param.headWord1);
    b[2] = param.headByte;
    PutLe16(b + 3, param.headWord2);
    PutLe16(b + 5, param.headWord3);
    return Send(id, 0xB33, b, param.length);
}

uint32_t CProcessorVOP::DisableAllProcessorPort(unsigned int id, SVDisableAllProcessorPort& param) {
    if (!Service()) return kNoModel;
    uint8_t p[1] = {param.disable};
    return DoTransmitSetParam(id, kOpPorts, 1, p, sizeof p);
}

uint32_t CProcessorVOP::DisableProcessorSinglePort(unsigned int id,
                                                   SVDisableProcessorSinglePort& param) {
    // The port takes four bytes here, unlike the 16-bit index in the backup and control area
    // frames, and the switch follows at byte 4.
    uint8_t p[5];
    PutLe32(p, uint32_t(param.port));
    p[4] = param.disable;
    return DoTransmitSetParam(id, kOpPorts, 2, p, sizeof p);
}

uint32_t CProcessorVOP::DisableProcessorMultiPort(unsigned int id, SEnablePortOutput& param) {
    // One bit per port, rounded up to whole bytes: 8 ports need 1 byte, 9 need 2, none need 0.
    const size_t bytes = (size_t(param.portCount) + 7) / 8;
    // A bitmap shorter than its count would be read past its end.
    if (param.portBits.size() < bytes) return kCount;
    // Copies just the bytes that the count calls for; a longer bitmap is cut, not refused.
    std::vector<uint8_t> p(param.portBits.begin(), param.portBits.begin() + long(bytes));
    // No ports: a frame without payload, which the sender needs a buffer for.
    uint8_t none = 0;
    return DoTransmitSetParam(id, kOpPorts, 3, bytes ? p.data() : &none,
                              static_cast<unsigned short>(bytes));
}

uint32_t CProcessorVOP::SetMutliPortControlArea(unsigned int id, SVMultiPortControlArea& param) {
    CProcessorVInfo* service = Service();
    if (!service) return kNoModel;
    if (service->IsSimulativeProcessor(id))
        return service->SetDemoDeviceOutputMultiNetPortInfo(id, 0xB35,
                                                            reinterpret_cast<char*>(&param));
    // Must come before the allocation, where a negative count would turn into a huge size.
    if (param.count < 0 || param.count > kVMaxControlAreas) return kCount;
    // A 6-byte head, of which the count uses two and the rest stay zero, then 18 bytes per entry.
    // Two entries make 42 bytes, with the second starting at byte 24.
    std::vector<uint8_t> p(6 + 18 * size_t(param.count), 0);
    PutLe16(p.data(), uint32_t(param.count));
    for (int i = 0; i < param.count; ++i) {
        uint8_t* e = p.data() + 6 + 18 * i;
        PutLe16(e, uint32_t(param.entries[i].portIndex));
        std::memcpy(e + 2, &param.entries[i].area, sizeof param.entries[i].area);
    }
    return Send(id, 0xB35, p.data(), static_cast<unsigned short>(p.size()));
}

// ---------------------------------------------------------- preset scenes

uint32_t CProcessorVOP::GroupSetting(unsigned int id, int op, unsigned char sub,
                                     unsigned char flags, int32_t group, const void* record,
                                     bool checkGroup, bool demo, const uint8_t* bytes,
                                     unsigned short len, uint32_t refuse) {
    // Shared path of the scene settings: the group number goes into byte 0 and the caller's body
    // after it. As with the inputs, the demo branch comes before the range checks, so a demo
    // processor never sees those refusals.
    CProcessorVInfo* service = Service();
    if (!service) return kNoModel;
    if (service->IsSimulativeProcessor(id))
        return demo ? service->SetDemoDeviceGroupInfo(id, op, group,
                                                      static_cast<char*>(const_cast<void*>(record)))
                    : RC_OK;
    // The unsigned cast catches negative groups as well: -1 becomes 4294967295. Callers that pass
    // checkGroup as false get the low byte of the group sent, so 256 would go out as 0.
    if (checkGroup && unsigned(group) > 255u) return kRange;
    if (refuse != RC_OK) return refuse;
    if (len > kMaxGroupPayload - 1) return kCount;
    uint8_t p[kMaxGroupPayload] = {};
    p[0] = uint8_t(group);
    std::memcpy(p + 1, bytes, len);
    const unsigned short total = static_cast<unsigned short>(1 + len);
    // flags is tested but not sent: nonzero selects the transmit call that carries sub, zero
    // selects Send and ignores sub.
    return flags ? DoTransmitSetParam(id, op, sub, p, total) : Send(id, op, p, total);
}

uint32_t CProcessorVOP::SavePresetScene(unsigned int id, SVSaveScene& param) {
    uint8_t b[2];
    PutLe16(b, param.sceneIndex);
    return GroupSetting(id, 0x1001, 0, 0, param.groupIndex, &param, false, true, b, sizeof b);
}

uint32_t CProcessorVOP::LoadingPresetScene(unsigned int id, SVLoadingScene& param) {
    uint8_t b[2];
    PutLe16(b, param.sceneIndex);
    return GroupSetting(id, 0x1002, 0, 0, param.groupIndex, &param, true, true, b, sizeof b);
}

uint32_t CProcessorVOP::SetPresetSceneName(unsigned int id, SVSetSceneName& param) {
    // The scene index sits at 0, bytes 2 to 5 stay zero, and the name has 64 bytes of room from
    // byte 6.
    uint8_t b[70] = {};
    PutLe16(b, param.sceneIndex);
    std::memcpy(b + 6, param.name, sizeof param.name);
    return GroupSetting(id, 0x1003, 0, 0, param.groupIndex, &param, true, true, b, sizeof b);
}

uint32_t CProcessorVOP::DeletePresetScene(unsigned int id, SVDeleteScene& param) {
    uint8_t b[2];
    PutLe16(b, param.sceneIndex);
    return GroupSetting(id, 0x1004, 0, 0, param.groupIndex, &param, true, true, b, sizeof b);
}

uint32_t CProcessorVOP::SetPresetSceneColor(unsigned int id, SVPresetColor& param) {
    uint8_t b[3];
    PutLe16(b, param.sceneIndex);
    b[2] = param.presetColorBright;
    return GroupSetting(id, 0x1005, 0, 0, param.groupIndex, &param, true, true, b, sizeof b);
}

uint32_t CProcessorVOP::SwitchSceneMode(unsigned int id, SVSwitchSceneMode& param) {
    const uint8_t b[1] = {param.mode};
    // The four scene mode settings share one operation, with subs 1 to 4, and pass demo as false,
    // so a demo processor accepts them without storing anything.
    return GroupSetting(id, kOpSceneMode, 1, 2, param.groupIndex, &param, false, false, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetSceneCycleOnOff(unsigned int id, SVSceneCycleOnOff& param) {
    const uint8_t b[1] = {param.enable};
    return GroupSetting(id, kOpSceneMode, 2, 2, param.groupIndex, &param, false, false, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetSceneCycleSpacing(unsigned int id, SVSceneCycleSpacing& param) {
    uint8_t b[4];
    PutLe32(b, uint32_t(param.spacing));
    return GroupSetting(id, kOpSceneMode, 3, 2, param.groupIndex, &param, false, false, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetSceneCycleNumber(unsigned int id, SVSceneCycleNumber& param) {
    // Repeats the first two tests of GroupSetting because the count is checked before that call.
    // Without them a demo processor would get kCount for a bad count instead of RC_OK.
    if (!Service()) return kNoModel;
    if (Service()->IsSimulativeProcessor(id)) return RC_OK;
    // The record holds 128 numbers; a count outside them is no list.
    if (param.count < 0 || param.count > kMaxCycleScenes) return kCount;
    uint8_t b[2 + 2 * kMaxCycleScenes] = {};
    PutLe16(b, uint32_t(param.count));
    // The count was bounded above, so the list stays within the 258 bytes.
    for (int i = 0; i < param.count; ++i) PutLe16(b + 2 + 2 * i, param.scenes[i]);
    return GroupSetting(id, kOpSceneMode, 4, 2, param.groupIndex, &param, false, false, b,
                        static_cast<unsigned short>(2 + 2 * param.count));
}

uint32_t CProcessorVOP::SavePresetSceneWithoutNum(unsigned int id, SVSavePresetScene& param) {
    // No scene index goes into this body. The flag is at 0, bytes 1 to 3 stay zero, and the name
    // has 64 bytes of room from byte 4.
    uint8_t b[68] = {};
    b[0] = param.saveFlag;
    std::memcpy(b + 4, param.name, sizeof param.name);
    return GroupSetting(id, kOpSceneSave, 1, 2, param.groupIndex, &param, true, true, b, sizeof b);
}

uint32_t CProcessorVOP::InsertPresetScene(unsigned int id, SVInsertPresetScene& param) {
    // Both numbers are 16-bit words and their order matters: the scene first, then the insert
    // index.
    uint8_t b[4];
    PutLe16(b, param.sceneIndex);
    PutLe16(b + 2, param.insertIndex);
    return GroupSetting(id, kOpSceneSave, 2, 2, param.groupIndex, &param, true, true, b, sizeof b);
}
