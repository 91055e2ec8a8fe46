// The picture of a screen group (brightness, colour, exact colour, HDR),
// audio, and the processor-wide fade, delay, sharpening and web values.
#include <cstring>
#include <vector>

#include "DeviceInfo.h"
#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"
#include "ProcessorVSettingWire.h"
#include "ResultCode.h"

using ProcessorVWire::OutOfByte;
using ProcessorVWire::PutLe16;

namespace {
constexpr uint32_t kNoModel = 0xE0830040u;
constexpr uint32_t kRange = 0xE0830251u;
constexpr uint32_t kCount = 0xE0830000u;
// Values for the checkGroup argument of GroupToSeveral: kChecked refuses a group number that does
// not fit a byte, kLow8 sends its low eight bits without a test.
constexpr bool kChecked = true;
constexpr bool kLow8 = false;
constexpr bool kDemoEntry = true;
constexpr int kOpAudio = 0x4C;
constexpr int kOpFade = 0x10B1;
constexpr int kOpSharpen = 0x10B3;
constexpr int kOpWebSet = 0x80C2;
constexpr unsigned char kWebFlags = 0x20;
// Four bytes go ahead of the data, so 65531 bytes of data make the longest frame, 65535.
constexpr int32_t kMaxWebLength = 0xFFFF - 4;  // the frame's length is 16 bits

}  // namespace

// Several processors: the demo set's entries, or one frame to each listed.
uint32_t CProcessorVOP::GroupToSeveral(unsigned int* ids, int count, int op, int32_t group,
                                       void* record, bool checkGroup, uint8_t* payload,
                                       unsigned int len) {
    if (!HasSetObjects()) return kNoModel;
    // Decided before the range test: a demo set gets the full group number and the whole record,
    // and the payload stays unused.
    if (IsDemoSet())
        return DemoLoop(ids, count, [&](unsigned int i) {
            return Service()->SetDemoDeviceGroupInfo(i, op, group, static_cast<char*>(record));
        });
    // Group 300 is refused under kChecked; under kLow8 it would go out as 44.
    if (checkGroup && OutOfByte(group)) return kRange;
    // Callers leave byte 0 free for the group, which is why their values start at byte 1. One
    // payload serves all the listed processors, so nothing in it may depend on an ID.
    payload[0] = uint8_t(group);
    return SendData(unsigned(op), payload, len, ids, count, 1);
}

uint32_t CProcessorVOP::SetScreenGroupBright(unsigned int* ids, int count,
                                             SVSetGroupBright& param) {
    uint8_t p[3] = {};
    PutLe16(p + 1, param.brightness);
    return GroupToSeveral(ids, count, 0x1050, param.groupIndex, &param, kChecked, p, sizeof p);
}

uint32_t CProcessorVOP::SetScreenGroupColorTemperatureSwitch(
    unsigned int* ids, int count, SVSetGroupColorTemperatureSwitch& param) {
    // Byte 0 is a placeholder that GroupToSeveral overwrites with the group. This is the one
    // caller here that passes kLow8.
    uint8_t p[2] = {0, param.enable};
    return GroupToSeveral(ids, count, 0x1051, param.groupIndex, &param, kLow8, p, sizeof p);
}

uint32_t CProcessorVOP::SetScreenGroupColorTemperature(unsigned int* ids, int count,
                                                       SVSetGroupColorTemperature& param) {
    uint8_t p[3] = {};
    PutLe16(p + 1, param.colorTemperature);
    return GroupToSeveral(ids, count, 0x1052, param.groupIndex, &param, kChecked, p, sizeof p);
}

// Makes a setter for one 16-bit value of a group. Unlike the payloads for several processors, b
// holds the value alone, and the group goes to GroupSetting as an argument. A record used here
// needs the members value and groupIndex.
#define FENX_GROUP_U16(Member, Record, op)                                                   \
    uint32_t CProcessorVOP::Member(unsigned int id, Record& param) {                         \
        uint8_t b[2];                                                                        \
        PutLe16(b, param.value);                                                             \
        return GroupSetting(id, op, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b, \
                            sizeof b);                                                       \
    }
// Each line expands to a complete member function, so no semicolon follows. The operation number
// is the sole link between a setting and its command.
FENX_GROUP_U16(SetScreenGroupColorRed, SVSetGroupColorRed, 0x1053)
FENX_GROUP_U16(SetScreenGroupColorGreen, SVSetGroupColorGreen, 0x1054)
FENX_GROUP_U16(SetScreenGroupColorBlue, SVSetGroupColorBlue, 0x1055)
FENX_GROUP_U16(SetScreenGroupTone, SVSetGroupColorTone, 0x1056)
FENX_GROUP_U16(SetScreenGroupSaturation, SVSetGroupColorSaturation, 0x1057)
FENX_GROUP_U16(SetScreenGroupBrightCompensation, SVSetGroupBrightCompensation, 0x1058)
FENX_GROUP_U16(SetScreenGroupBrightContrast, SVSetGroupBrightContrast, 0x1059)
#undef FENX_GROUP_U16

uint32_t CProcessorVOP::SetScreenLowBright(unsigned int id, SVSetScreenLowBright& param) {
    const uint8_t b[1] = {param.enable};
    return GroupSetting(id, 0x105A, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetExactColorEnable(unsigned int id, SVSetExactColorEnable& param) {
    const uint8_t b[1] = {param.enable};
    return GroupSetting(id, 0x105B, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

// As above for a mode of one byte. The range is tested on the mode before narrowing, since 256
// would become a plausible 0, and the outcome is handed to GroupSetting as its last argument
// instead of being returned here.
#define FENX_GROUP_MODE(Member, Record, op)                                                  \
    uint32_t CProcessorVOP::Member(unsigned int id, Record& param) {                         \
        const uint8_t b[1] = {uint8_t(param.mode)};                                          \
        return GroupSetting(id, op, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b, \
                            sizeof b, OutOfByte(param.mode) ? kRange : RC_OK);               \
    }
// The operations left out of this run, such as 0x105D and 0x105F, carry colour blocks or wider
// values and have members of their own.
FENX_GROUP_MODE(SetExactColorOutSpaceMode, SVSetExactColorOutSpaceMode, 0x105C)
FENX_GROUP_MODE(SetExactColorLCPColorMode, SVSetExactColorLCPColorMode, 0x105E)
FENX_GROUP_MODE(SetExactColorLCBColorMode, SVSetExactColorLCBColorMode, 0x1060)
FENX_GROUP_MODE(SetExactColorLCBStandColorSpace, SVSetExactColorLCBStandColorSpace, 0x1061)
FENX_GROUP_MODE(SetHdrMode, SVSetHdrMode, 0x1067)
#undef FENX_GROUP_MODE

uint32_t CProcessorVOP::SetExactColorOutSpaceCustomColor(
    unsigned int id, SVSetExactColorOutSpaceCustomColor& param) {
    // The block is sent as it lies in the record, with its length taken by sizeof. The member must
    // therefore stay an array: with a pointer, sizeof would give the size of the pointer. The same
    // holds for the two measured colour blocks below.
    return GroupSetting(id, 0x105D, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry,
                        param.customColor, sizeof param.customColor);
}

uint32_t CProcessorVOP::SetExactColorLCPMeasureColor(unsigned int id,
                                                     SVSetExactColorLCPMeasureColor& param) {
    return GroupSetting(id, 0x105F, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry,
                        param.measureColor, sizeof param.measureColor);
}

uint32_t CProcessorVOP::SetExactColorLCBMeasureColor(unsigned int id,
                                                     SVSetExactColorLCBMeasureColor& param) {
    return GroupSetting(id, 0x1064, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry,
                        param.measureColor, sizeof param.measureColor);
}

uint32_t CProcessorVOP::SetExactColorLCBLuminance(unsigned int id,
                                                  SVSetExactColorLCBLuminance& param) {
    uint8_t b[2];
    PutLe16(b, uint32_t(param.luminance));
    // Tested on the signed value, because the two bytes above have already lost the excess: 70000
    // would be stored as 4464. GroupSetting receives the result as its last argument.
    const bool outside = param.luminance < 0 || param.luminance > 0xFFFF;
    return GroupSetting(id, 0x1062, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b, outside ? kRange : RC_OK);
}

uint32_t CProcessorVOP::SetHdrDynamicCalibra(unsigned int id, SVSetHdrDynamicCaliEnable& param) {
    const uint8_t b[1] = {uint8_t(param.enable ? 1 : 0)};
    return GroupSetting(id, 0x1068, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

// ------------------------------------------- sent in every case

uint32_t CProcessorVOP::SetInputAudioSwitch(unsigned int id, SVSetAudioSwitch& param) {
    // Every field is tested before a byte is written. The unsigned cast covers both ends of the
    // slot range in one comparison, as -1 becomes 4294967295.
    if (OutOfByte(param.audioSwitch) || unsigned(param.slotNum) > 0xFFFFu ||
        OutOfByte(param.boardType) || OutOfByte(param.boardIndex) || OutOfByte(param.sourceType) ||
        OutOfByte(param.sourceIndex))
        return kRange;
    // Not initialised, so the seven assignments must cover all the bytes: the slot takes 1 and 2,
    // the other fields one each.
    uint8_t p[7];
    p[0] = uint8_t(param.audioSwitch);
    PutLe16(p + 1, uint32_t(param.slotNum));
    p[3] = uint8_t(param.boardType);
    p[4] = uint8_t(param.boardIndex);
    p[5] = uint8_t(param.sourceType);
    p[6] = uint8_t(param.sourceIndex);
    return DoTransmitSetParam(id, kOpAudio, 1, p, sizeof p);
}

uint32_t CProcessorVOP::SetPrcAudioParam(unsigned int id, SVPrcAudioParam& param) {
    // The second value belongs in byte 2, hence the explicit zero between the two; bytes 3 to 19
    // are zero as well.
    uint8_t p[20] = {param.param1, 0, param.param2};
    return DoTransmitSetParam(id, kOpAudio, 2, p, sizeof p);
}

uint32_t CProcessorVOP::SetScreenGroupFadeFunctionSwitch(
    unsigned int id, SVSetScreenGroupFadeFunctionSwitch& param) {
    // The group goes into byte 0 here directly, as these commands do not pass through
    // GroupToSeveral or GroupSetting. Switch and time share kOpFade and are told apart by the 1 or
    // 2 that follows it.
    uint8_t p[2] = {uint8_t(param.groupIndex), uint8_t(param.enable ? 1 : 0)};
    return DoTransmitSetParam(id, kOpFade, 1, p, sizeof p);
}

uint32_t CProcessorVOP::SetScreenGroupFadeTime(unsigned int id, SVSetScreenGroupFadeTime& param) {
    uint8_t p[3] = {uint8_t(param.groupIndex)};
    PutLe16(p + 1, param.fadeTime);
    return DoTransmitSetParam(id, kOpFade, 2, p, sizeof p);
}

uint32_t CProcessorVOP::SetScreenGroupLowDelay(unsigned int id, SVSetScreenGroupLowDelay& param) {
    uint8_t p[2] = {uint8_t(param.groupIndex), param.enable};
    return DoTransmitSetParam(id, 0x10B2, 1, p, sizeof p);
}

uint32_t CProcessorVOP::SetSharpenParam(unsigned int id, SVSetSharpenParam& param) {
    // Shares its operation and its five-byte length with the dynamic brightness below, which sends
    // 2 in place of 1. Bytes not named are zero.
    uint8_t p[5] = {uint8_t(param.groupIndex), param.sharpenEnable, param.sharpenLevel};
    return DoTransmitSetParam(id, kOpSharpen, 1, p, sizeof p);
}

uint32_t CProcessorVOP::SetDynamicBrightness(unsigned int id, SVSetDynamicBrightness& param) {
    uint8_t p[5] = {uint8_t(param.groupIndex), param.enable};
    return DoTransmitSetParam(id, kOpSharpen, 2, p, sizeof p);
}

uint32_t CProcessorVOP::ClearErrorCode(unsigned int) {
    return 1;
}

uint32_t CProcessorVOP::GetWebDeviceInfo(unsigned int, SVGetWebDeviceInfo&) {
    return 1;
}

uint32_t CProcessorVOP::SetWebDeviceParam(unsigned int id, SVSetWebDeviceParam& param) {
    if (!HasSetObjects()) return kNoModel;
    // A demo set accepts the call before the record is looked at, so even a bad length gives RC_OK
    // there.
    if (IsDemoSet()) return RC_OK;
    // A length the record cannot mean, or bytes that are not there.
    if (param.length < 0 || param.length > kMaxWebLength || (param.length && !param.data))
        return kCount;
    // Four zero bytes stand ahead of the data: a length of 10 makes a frame of 14 bytes, and a
    // length of 0 still sends the four.
    std::vector<uint8_t> p(size_t(param.length) + 4, 0);
    // The condition also guards the index: with no data the vector has four elements and p[4]
    // would lie past its end.
    if (param.length) std::memcpy(&p[4], param.data, size_t(param.length));
    return DoTransmitSetParamForFlag(id, kOpWebSet, p.data(), static_cast<unsigned short>(p.size()),
                                     kWebFlags);
}
