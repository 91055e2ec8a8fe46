// Settings of one input video: its position on the wire, then the
// setting's bytes; a demo processor takes them into its model instead.
#include <cstring>

#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"
#include "ProcessorVSettingWire.h"
#include "ResultCode.h"

using ProcessorVWire::PutLe16;
using ProcessorVWire::PutLe32;

namespace {
// These three codes separate the reasons for refusal: no model to ask, a value the wire form can't
// hold, and a slot and video for which the model returns no position.
constexpr uint32_t kNoModel = 0xE0830040u;
constexpr uint32_t kRange = 0xE0830251u;
constexpr uint32_t kNoPosition = 0xE083024Eu;
// Each payload built in this file opens with this many bytes of position; the setting's own bytes
// follow straight after.
constexpr unsigned int kPosition = sizeof(sTxProtocolVideoMark);
// Sizes the buffer in InputSetting. The EDID body is declared as this minus kPosition, so it fills
// the buffer to the last byte; a longer setting needs a larger value here first.
constexpr unsigned int kMaxInputPayload = 272;
// The 1030 is the body of SetInputVideoColorCurveData, the longest one passed to ColourTool. Raise
// it together with that body.
constexpr unsigned int kMaxToolPayload = kPosition + 1030;
// Each of these three operations covers a family of settings, told apart by the sub number handed
// to ColourTool. The single-input settings have an operation number of their own instead.
constexpr int kOp14Way = 0x44B;
constexpr int kOpColorCurve = 0x44C;
constexpr int kOp3DLUT = 0x44D;

}  // namespace

// Shared path of the single-input settings. R can be any record with slotNum and videoIndex, and
// bytes holds the same setting already packed for the wire. The checks run in a fixed order:
// model, demo processor, position, then refuse, which carries a fault the caller found while
// packing.
template <typename R>
uint32_t CProcessorVOP::InputSetting(unsigned int id, int op, R& param, const uint8_t* bytes,
                                     unsigned short len, uint32_t refuse) {
    CProcessorVInfo* service = Service();
    if (!service) return kNoModel;
    // The demo branch takes the whole record, not the packed bytes, and returns before position
    // and refuse are looked at. A contrast of 70000 therefore still reaches the demo model.
    if (service->IsSimulativeProcessor(id))
        return service->SetDemoDeviceInputBoardInfo(id, op, param.slotNum,
                                                    reinterpret_cast<char*>(&param));
    const sVideoMark* mark =
        service->GetInputVideoProtocolIndex(id, param.slotNum, param.videoIndex);
    if (!mark) return kNoPosition;
    // Tested after the lookup, so a request with both an unknown position and a bad value reports
    // kNoPosition.
    if (refuse != RC_OK) return refuse;
    uint8_t p[kMaxInputPayload] = {};
    sTxProtocolVideoMark wire;
    // The model's mark is converted into a separate wire object and then copied, so the byte
    // buffer is never accessed as a struct.
    TransVideoMarkProtocl(&wire, mark);
    std::memcpy(p, &wire, kPosition);
    // len is not checked here: callers must keep it within kMaxInputPayload - kPosition.
    std::memcpy(p + kPosition, bytes, len);
    return Send(id, op, p, static_cast<unsigned short>(kPosition + len));
}

// Shared path of the colour tools. The record serves as a null check and nothing more. With lookUp
// the position comes from the model, with all it becomes 0xFF bytes, and allIDs lets the id
// 0xFFFFFFFF bypass the model. Without lookUp or all the position bytes stay zero.
uint32_t CProcessorVOP::ColourTool(unsigned int id, int op, unsigned char sub, const void* record,
                                   int slot, int video, bool all, bool lookUp, bool allIDs,
                                   const uint8_t* bytes, unsigned short len) {
    if (!record) return RC_BAD_ARGUMENT;
    uint8_t p[kMaxToolPayload] = {};
    // Every processor at once: no model to ask, the position as given.
    if (!(allIDs && id == 0xFFFFFFFFu)) {
        CProcessorVInfo* service = Service();
        if (!service) return RC_BAD_ARGUMENT;
        // A demo processor reports success here, but nothing is stored or sent; InputSetting, by
        // contrast, updates the demo model.
        if (service->IsSimulativeProcessor(id)) return RC_OK;
        // When lookUp and all are both set, the lookup must still succeed even though its result
        // is overwritten below. An unknown slot then ends in kNoPosition.
        if (lookUp) {
            const sVideoMark* mark = service->GetInputVideoProtocolIndex(id, slot, video);
            if (!mark) return kNoPosition;
            sTxProtocolVideoMark wire;
            TransVideoMarkProtocl(&wire, mark);
            std::memcpy(p, &wire, kPosition);
        }
    }
    // Has to follow the lookup, or the position found there would replace the 0xFF bytes.
    if (all) std::memset(p, 0xFF, kPosition);
    // The clear calls pass a null pointer with length 0, and memcpy with a null pointer is
    // undefined even for zero bytes.
    if (len) std::memcpy(p + kPosition, bytes, len);
    return DoTransmitSetParam(id, op, sub, p, static_cast<unsigned short>(kPosition + len));
}

// --------------------------------------------------- single-input settings

uint32_t CProcessorVOP::SetInputVideoName(unsigned int id, SVSetInputVideonName& param) {
    // The name field goes out at its full size, including whatever follows a terminator.
    return InputSetting(id, 0x401, param, reinterpret_cast<const uint8_t*>(param.name),
                        sizeof param.name);
}

uint32_t CProcessorVOP::SetInputVideoClipSwitch(unsigned int id, SVSetInputVideoClipSwitch& param) {
    // Any nonzero enable is sent as 1.
    const uint8_t b[1] = {uint8_t(param.enable ? 1 : 0)};
    return InputSetting(id, 0x402, param, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoClip(unsigned int id, SVSetInputVideoClip& param) {
    uint8_t b[8];
    PutLe16(b, param.x);
    PutLe16(b + 2, param.y);
    PutLe16(b + 4, param.width);
    PutLe16(b + 6, param.height);
    return InputSetting(id, 0x403, param, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoEDID(unsigned int id, SVSetInputVideoEDID& param) {
    // Zeroed because the timing area is filled for edidType 1 alone; for other types those bytes
    // go out as zeros.
    uint8_t b[kMaxInputPayload - kPosition] = {};
    PutLe16(b, param.width);
    PutLe16(b + 2, param.height);
    PutLe16(b + 4, param.rate);
    // Bits 0 and 1 hold the colour depth: 1 for 10, 2 for 12, 0 for anything else. Depth 10 with
    // RGB and YCbCr 4:4:4 gives 1 + 4 + 8 = 0x0D; extended mode makes it 0x80D, and edidType 1
    // then makes it 0x180D.
    uint32_t flags = param.colorDepth == 10 ? 1u : param.colorDepth == 12 ? 2u : 0u;
    if (param.supportRGB) flags |= 1u << 2;
    if (param.supportYCbCr444) flags |= 1u << 3;
    if (param.supportYCbCr422) flags |= 1u << 4;
    if (param.supportYCbCr420) flags |= 1u << 5;
    if (param.standard == 1) flags |= 1u << 8;
    if (param.extendedMode) flags |= 1u << 11;
    // A failed timing is noted rather than returned, so a demo processor still receives the record
    // and a missing position is still reported first.
    uint32_t refuse = RC_OK;
    if (param.edidType == 1) {
        flags |= 1u << 12;
        // Payload byte 14 on.
        if (!ProcessorVWire::PutEdidTiming(b + 8, param)) refuse = kRange;
    } else if (param.edidType == 2) {
        flags |= 1u << 13;
    }
    // Written last, since the edidType branches add bits 12 or 13. The highest bit used is 13, so
    // the word fits 16 bits.
    PutLe16(b + 6, flags);
    return InputSetting(id, 0x404, param, b, sizeof b, refuse);
}

uint32_t CProcessorVOP::SetInputVideoNoDelay(unsigned int id, SVSetInputVideoNoDelay& param) {
    // The byte is passed on unchanged, not reduced to 0 or 1 as in the clip switch. The braces
    // reject a narrowing conversion, so widening the field would stop this line compiling.
    const uint8_t b[1] = {param.noDelay};
    return InputSetting(id, 0x405, param, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoGrayExpand(unsigned int id, SVSetInputVideoGrayExpand& param) {
    const uint8_t b[1] = {param.grayExpand};
    return InputSetting(id, 0x406, param, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoSubtitleParam(unsigned int id,
                                                   SVSetInputVideoSubtitle& param) {
    // Layout: style bits at 0, font name from 1, three words at 65, 67 and 69, option at 71, zeros
    // at 72 to 75, text from 76. The font name has 64 bytes of room before the first word.
    uint8_t b[146 - kPosition] = {};
    // One bit for each style: style0 and style2 without style1 give 1 + 4 = 5.
    b[0] = uint8_t((param.style0 ? 1 : 0) | (param.style1 ? 2 : 0) | (param.style2 ? 4 : 0));
    std::memcpy(b + 1, param.fontName, sizeof param.fontName);
    PutLe16(b + 65, param.param1);
    PutLe16(b + 67, param.param2);
    PutLe16(b + 69, param.param3);
    b[71] = param.option ? 1 : 0;
    std::memcpy(b + 76, param.text, sizeof param.text);
    return InputSetting(id, 0x420, param, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoSubtitleCoordinate(unsigned int id,
                                                        SVSetInputVideoSubtitleCoordinate& param) {
    uint8_t b[4];
    PutLe16(b, param.x);
    PutLe16(b + 2, param.y);
    return InputSetting(id, 0x421, param, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoSubtitleSwitch(unsigned int id,
                                                    SVSetInputVideoSubtitleSwitch& param) {
    const uint8_t b[1] = {uint8_t(param.enable ? 1 : 0)};
    return InputSetting(id, 0x422, param, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoLogoCoordinate(unsigned int id,
                                                    SVSetInputVideoLogoCoordinate& param) {
    uint8_t b[4];
    PutLe16(b, param.x);
    PutLe16(b + 2, param.y);
    return InputSetting(id, 0x430, param, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoLogoSwitch(unsigned int id, SVSetInputVideoLogoSwitch& param) {
    const uint8_t b[1] = {uint8_t(param.enable ? 1 : 0)};
    return InputSetting(id, 0x431, param, b, sizeof b);
}

// Generates a complete setter for a record whose setting is one 16-bit field. A new setting of
// that shape needs just one more line below; one that needs a range check, as contrast does, has
// to be written out by hand.
#define FENX_INPUT_U16(Member, Record, op, field)                    \
    uint32_t CProcessorVOP::Member(unsigned int id, Record& param) { \
        uint8_t b[2];                                                \
        PutLe16(b, param.field);                                     \
        return InputSetting(id, op, param, b, sizeof b);             \
    }
FENX_INPUT_U16(SetInputVideoBright, SVSetInputVideoBright, 0x440, brightness)
FENX_INPUT_U16(SetInputVideoColorTemperature, SVSetInputVideoColorTemperature, 0x442,
               colorTemperature)
FENX_INPUT_U16(SetInputVideoColorRed, SVSetInputVideoColorRed, 0x443, value)
FENX_INPUT_U16(SetInputVideoColorGreen, SVSetInputVideoColorGreen, 0x444, value)
FENX_INPUT_U16(SetInputVideoColorBlue, SVSetInputVideoColorBlue, 0x445, value)
FENX_INPUT_U16(SetInputVideoHue, SVSetInputVideoHue, 0x446, hue)
FENX_INPUT_U16(SetInputVideoSaturation, SVSetInputVideoSaturation, 0x447, saturation)
FENX_INPUT_U16(SetInputVideoLuminanceCompensation, SVSetInputVideoLuminanceCompensation, 0x448,
               compensation)
#undef FENX_INPUT_U16

uint32_t CProcessorVOP::SetInputVideoColorTemperatureSwitch(
    unsigned int id, SVSetInputVideoColorTemperatureSwitch& param) {
    // Operation 0x441 falls within the range of the macro's setters but is written out because its
    // body is one byte, not two.
    const uint8_t b[1] = {param.enable};
    return InputSetting(id, 0x441, param, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoContrast(unsigned int id, SVSetInputVideoContrast& param) {
    uint8_t b[2];
    PutLe16(b, uint32_t(param.contrast));
    // The wire field has 16 bits, so without this test 70000 would go out as 4464 and -1 as 65535.
    // The refusal is left to InputSetting, which lets a demo processor through first.
    const bool outside = param.contrast < 0 || param.contrast > 0xFFFF;
    return InputSetting(id, 0x449, param, b, sizeof b, outside ? kRange : RC_OK);
}

uint32_t CProcessorVOP::SetInputVideoBalance(unsigned int id, SVSetInputVideoBalanced& param) {
    // The order on the wire is bst, de, vod, and each cast keeps the low 8 bits.
    const uint8_t b[3] = {uint8_t(param.bst), uint8_t(param.de), uint8_t(param.vod)};
    return InputSetting(id, 0x44A, param, b, sizeof b);
}

// ----------------------------------------------------------- colour tools

uint32_t CProcessorVOP::SetInputVideo14WayOnOff(unsigned int id, S14WayColorOnOff* param) {
    // Needed although ColourTool tests the record too: the fields are read below, before that call
    // is made. The other setters that take a pointer do the same.
    if (!param) return RC_BAD_ARGUMENT;
    const uint8_t b[1] = {param->enable};
    // lookUp is the opposite of toAllSignal, so one of the two always fills the position.
    // Addressing all signals needs no known slot here, unlike in the colour curve setters.
    return ColourTool(id, kOp14Way, 1, param, param->slotNum, param->videoIndex, param->toAllSignal,
                      !param->toAllSignal, true, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideo14WayGamma(unsigned int id, S14WayColorGamma* param) {
    if (!param) return RC_BAD_ARGUMENT;
    uint8_t b[2];
    PutLe16(b, param->gamma);
    // Gamma goes to one input: the lookup is compulsory, and 0xFFFFFFFF gets no special treatment
    // but is looked up like any other id.
    return ColourTool(id, kOp14Way, 2, param, param->slotNum, param->videoIndex, false, true, false,
                      b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideo14WayParam(unsigned int id, S14WayColorParam* param) {
    if (!param) return RC_BAD_ARGUMENT;
    uint8_t b[84];
    // 42 words fill the 84 bytes exactly; the last, index 41, starts at byte 82. The buffer isn't
    // zeroed, so count and size must change together.
    for (int i = 0; i < 42; ++i) PutLe16(b + 2 * i, param->values[i]);
    return ColourTool(id, kOp14Way, 3, param, param->slotNum, param->videoIndex, param->toAllSignal,
                      !param->toAllSignal, true, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideo14WayThreshold(unsigned int id, S14WayColorThreshold* param) {
    if (!param) return RC_BAD_ARGUMENT;
    const uint8_t b[1] = {param->threshold};
    return ColourTool(id, kOp14Way, 4, param, param->slotNum, param->videoIndex, false, true, false,
                      b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoColorCurveClear(unsigned int id, int slot, int video,
                                                     bool all) {
    // Clearing on every processor also means every signal: the id 0xFFFFFFFF forces the 0xFF
    // position even if the caller passed all as false.
    const bool every = all || id == 0xFFFFFFFFu;
    // There is no record to test, so this stands in as a pointer that is not null. The body is
    // empty; the sub number alone carries the command.
    return ColourTool(id, kOpColorCurve, 1, this, slot, video, every, true, true, nullptr, 0);
}

uint32_t CProcessorVOP::SetInputVideoColorCurveOnOff(unsigned int id, SColorCurveOnOff* param) {
    if (!param) return RC_BAD_ARGUMENT;
    const uint8_t b[1] = {param->enable};
    // The lookup stays on even with toAllSignal, so for a single processor slotNum and videoIndex
    // must name a known input.
    return ColourTool(id, kOpColorCurve, 2, param, param->slotNum, param->videoIndex,
                      param->toAllSignal, true, true, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoColorCurveDepth(unsigned int id, SColorCurveDepth* param) {
    if (!param) return RC_BAD_ARGUMENT;
    const uint8_t b[1] = {param->depth};
    return ColourTool(id, kOpColorCurve, 3, param, param->slotNum, param->videoIndex,
                      param->toAllSignal, true, true, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoColorCurveAdjPoint(unsigned int id,
                                                        SColorCurveAdjPoint* param) {
    if (!param) return RC_BAD_ARGUMENT;
    uint8_t b[84] = {};
    b[0] = param->channel;
    b[1] = param->pointCount;
    // The whole points array is sent whatever pointCount says, in its memory layout, which makes
    // the element layout part of the wire format. Bytes 2 and 3 stay zero.
    std::memcpy(b + 4, param->points, sizeof param->points);
    return ColourTool(id, kOpColorCurve, 4, param, param->slotNum, param->videoIndex,
                      param->toAllSignal, true, true, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideoColorCurveData(unsigned int id, SColorCurveData* param) {
    if (!param) return RC_BAD_ARGUMENT;
    // Bytes 1 to 3 stay zero, and deltaData has 1024 bytes of room from byte 6.
    uint8_t b[1030] = {};
    b[0] = param->curveParam1;
    b[4] = param->curveParam2;
    b[5] = param->curveParam3;
    std::memcpy(b + 6, param->deltaData, sizeof param->deltaData);
    return ColourTool(id, kOpColorCurve, 5, param, param->slotNum, param->videoIndex,
                      param->toAllSignal, true, true, b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideo3DLUTClear(unsigned int id, int slot, int video) {
    // The 3D LUT calls all address one input of one processor; neither the all-signal position nor
    // the all-processor id is open to them.
    return ColourTool(id, kOp3DLUT, 1, this, slot, video, false, true, false, nullptr, 0);
}

uint32_t CProcessorVOP::SetInputVideo3DLUTOnOff(unsigned int id, S3DLUTOnOff* param) {
    if (!param) return RC_BAD_ARGUMENT;
    const uint8_t b[1] = {param->enable};
    return ColourTool(id, kOp3DLUT, 2, param, param->slotNum, param->videoIndex, false, true, false,
                      b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideo3DLUTStrength(unsigned int id, S3DLUTStrength* param) {
    if (!param) return RC_BAD_ARGUMENT;
    uint8_t b[2];
    PutLe16(b, param->strength);
    return ColourTool(id, kOp3DLUT, 3, param, param->slotNum, param->videoIndex, false, true, false,
                      b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideo3DLUTBitWidth(unsigned int id, S3DLUTBitWidth* param) {
    if (!param) return RC_BAD_ARGUMENT;
    const uint8_t b[1] = {param->bitWidth};
    return ColourTool(id, kOp3DLUT, 4, param, param->slotNum, param->videoIndex, false, true, false,
                      b, sizeof b);
}

uint32_t CProcessorVOP::SetInputVideo3DLUTName(unsigned int id, S3DLUTName* param) {
    if (!param) return RC_BAD_ARGUMENT;
    // No local copy is needed: the body is the fileName field itself, sent at full size.
    return ColourTool(id, kOp3DLUT, 5, param, param->slotNum, param->videoIndex, false, true, false,
                      reinterpret_cast<const uint8_t*>(param->fileName), sizeof param->fileName);
}

uint32_t CProcessorVOP::SetInputVideo3DLUTData(unsigned int id, S3DLUTData* param) {
    if (!param) return RC_BAD_ARGUMENT;
    // Each call sends one packet. No count is kept between calls, so the caller supplies the flag
    // and number and splits the data. Bytes 1 to 4 stay zero, and data has 918 bytes of room from
    // byte 6.
    uint8_t b[924] = {};
    b[0] = param->packetFlag;
    b[5] = param->packetNumber;
    std::memcpy(b + 6, param->data, sizeof param->data);
    return ColourTool(id, kOp3DLUT, 6, param, param->slotNum, param->videoIndex, false, true, false,
                      b, sizeof b);
}
