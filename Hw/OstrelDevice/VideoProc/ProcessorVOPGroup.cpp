// Settings of one screen group of a video processor: lines, state, layers,
// subtitle and logo, name, EDID, canvas, 3D, its outputs and signal backup.
#include <cstring>
#include <initializer_list>

#include "DeviceInfo.h"
#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"
#include "ProcessorVSettingWire.h"
#include "ResultCode.h"

using ProcessorVWire::OutOfByte;
using ProcessorVWire::PutLe16;
using ProcessorVWire::PutLe32;

namespace {
// Results this code returns by itself. kNoModel answers a null Service() or a false
// HasSetObjects(), kRange a field that does not fit its byte or a refused EDID timing, kNoPosition
// a layer source the lookup does not find, and kCount an entry count outside its array.
constexpr uint32_t kNoModel = 0xE0830040u;
constexpr uint32_t kRange = 0xE0830251u;
constexpr uint32_t kNoPosition = 0xE083024Eu;
constexpr uint32_t kCount = 0xE0830000u;
// Distance between two entries of the signal backup payload, taken from the wire struct and not
// from sVideoMark.
constexpr unsigned int kPosition = sizeof(sTxProtocolVideoMark);
// Sizes the right eye body and bounds its count, so buffer and check move together.
constexpr int kMaxRightEyes = 8;
// Tied to the literal 102 in SetScreenGroupSignalbackup: 6 header bytes plus 16 positions of 6
// bytes. Raising this value without enlarging that array would let the loop write past its end.
constexpr int kMaxBackups = 16;
// Shared by four canvas setters; the argument after it tells them apart: 0 for the canvas, 1 for
// the calculation mode, 2 for the cabinet arrangement and 3 for the original canvas.
constexpr int kOpCanvas = 0x1073;
// Shared by the four 3D setters, which differ by the argument after it, 1 to 4.
constexpr int kOp3D = 0x1080;
// Names for the two bool arguments that follow &param in a GroupSetting call: kChecked or kLow8
// first, then kDemoEntry or kDemoZero.
constexpr bool kChecked = true;
constexpr bool kLow8 = false;
constexpr bool kDemoEntry = true;
constexpr bool kDemoZero = false;

// The first of the checked fields outside 0 to 255, in field order.
uint32_t Checked(std::initializer_list<int32_t> fields) {
    // Tests the full int values, because the callers narrow the same fields with uint8_t casts. An
    // index of 300 is stored in the body as 44, which looks valid there; only the original value
    // still shows that it does not fit.
    for (int32_t f : fields)
        if (OutOfByte(f)) return kRange;
    return RC_OK;
}
// Dereferences the mark, so callers must rule out a null lookup result first.
void PutPosition(uint8_t* p, const sVideoMark* mark) {
    ProcessorVWire::PutVideoMark(p, *mark);
}
}  // namespace

// ------------------------------------------------------- lines and state

uint32_t CProcessorVOP::SetScreenGroupCuttingLineSwitch(unsigned int id,
                                                        SVSetCuttingLineSwitch& param) {
    const uint8_t b[1] = {param.enable};
    return GroupSetting(id, 0x1009, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

// Direction, count and the 64 position bytes behind the group byte.
static void LinePositions(const SVSetCuttingLineCoordinate& param, uint8_t* b) {
    // The caller's buffer must hold 2 + 64 = 66 bytes. Both values are cut to a byte here without
    // a test; the callers run Checked on the originals and hand its result to GroupSetting.
    b[0] = uint8_t(param.direction);
    b[1] = uint8_t(param.count);
    std::memcpy(b + 2, param.positions, sizeof param.positions);
}

uint32_t CProcessorVOP::SetScreenGroupCuttingLineCoordinate(unsigned int id,
                                                            SVSetCuttingLineCoordinate& param) {
    uint8_t b[66];
    LinePositions(param, b);
    return GroupSetting(id, 0x100A, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b, Checked({param.direction, param.count}));
}

uint32_t CProcessorVOP::SetScreenGroupVideoOutSpiltLineEnable(unsigned int id,
                                                              SVSetVideoOutSpiltLineEnable& param) {
    const uint8_t b[1] = {param.enable};
    return GroupSetting(id, 0x100D, 0, 0, param.groupIndex, &param, kChecked, kDemoZero, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetScreenGroupVideoOutSpiltLinePos(unsigned int id,
                                                           SVSetVideoOutSpiltLinePos& param) {
    uint8_t b[66];
    LinePositions(param, b);
    return GroupSetting(id, 0x100D, 0, 0, param.groupIndex, &param, kChecked, kDemoZero, b,
                        sizeof b, Checked({param.direction, param.count}));
}

uint32_t CProcessorVOP::SetScreenOnOrOff(unsigned int id, SVSetScreenOnOrOff& param) {
    uint8_t b[3];
    b[0] = param.screenOn;
    // The value starts at the odd offset 1, so it is written byte by byte, low byte first: 0x0102
    // goes out as 02 01.
    PutLe16(b + 1, param.onOffValue);
    return GroupSetting(id, 0x1010, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetScreenLockScreen(unsigned int id, SVSetScreenLockScreen& param) {
    const uint8_t b[1] = {param.locked};
    return GroupSetting(id, 0x1011, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetScreenTestMode(unsigned int id, SVSetScreenTestMode& param) {
    const uint8_t b[2] = {param.testMode, param.testValue};
    return GroupSetting(id, 0x1012, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetScreenTestModeRGB(unsigned int id, SVSetScreenTestModeRGB& param) {
    // Three 16-bit levels, low byte first, in the order red, green, blue. A red of 0x0123 fills
    // the first two bytes with 23 01.
    uint8_t b[6];
    PutLe16(b, param.red);
    PutLe16(b + 2, param.green);
    PutLe16(b + 4, param.blue);
    return GroupSetting(id, 0x1013, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

// ---------------------------------------------- seams and camera blocks

uint32_t CProcessorVOP::SetScreenGroupSeamsSwitch(unsigned int id, SVSetGroupSeamsSwitch& param) {
    // This check comes before the demo check, so a missing set object is reported even in demo
    // mode. In demo mode the call then succeeds with nothing sent.
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    uint8_t p[sizeof param];
    // The struct is sent as it lies in memory, so its member order, sizes and packing are the
    // message format. Adding or moving a member changes what the device receives.
    std::memcpy(p, &param, sizeof p);
    return Send(id, 0x1014, p, sizeof p);
}

uint32_t CProcessorVOP::SetScreenGroupSeamsCrosshair(unsigned int id,
                                                     SVSetGroupSeamsCrosshair& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    // The size is the sum 1 + 1 + 2 + 1 + 5 * 2 = 15. The fields are packed without gaps, so the
    // five trailing values start at the odd offset 5 and the last one takes bytes 13 and 14.
    uint8_t p[15];
    p[0] = param.value1;
    p[1] = param.value2;
    PutLe16(p + 2, param.value3);
    p[4] = param.value4;
    for (int i = 0; i < 5; ++i) PutLe16(p + 5 + 2 * i, param.values[i]);
    return Send(id, 0x1015, p, sizeof p);
}

uint32_t CProcessorVOP::SetScreenGroupCameraCorrect(unsigned int id, SVCameraCorrectParam& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    uint8_t p[sizeof param];
    // Sent as a raw image like the seams switch, so the layout of SVCameraCorrectParam must stay
    // equal to the message.
    std::memcpy(p, &param, sizeof p);
    return Send(id, 0x1016, p, sizeof p);
}

// ------------------------------------------------------------------ layers

uint32_t CProcessorVOP::SetInputLayerFeedstage(unsigned int id, SVSetInputLayerFeedstage& param) {
    CProcessorVInfo* service = Service();
    if (!service) return kNoModel;
    // Handled before the source lookup, so a simulated processor takes the setting even when the
    // slot has no known position.
    if (service->IsSimulativeProcessor(id))
        return service->SetDemoDeviceGroupInfo(id, 0x1020, param.groupIndex,
                                               reinterpret_cast<char*>(&param));
    // Layer index first, then six position bytes that start as zero. They stay zero for a negative
    // slot, and that is how "no source" is expressed in the message.
    uint8_t b[7] = {uint8_t(param.layerIndex)};
    // A negative slot: the layer shows no source.
    if (param.slotNum >= 0) {
        const sVideoMark* mark =
            service->GetInputVideoProtocolIndex(id, param.slotNum, param.videoIndex);
        // A slot that was asked for but is not found ends the call before anything is sent. Going
        // on would send the zero position, which clears the layer's source.
        if (!mark) return kNoPosition;
        PutPosition(b + 1, mark);
    }
    return GroupSetting(id, 0x1020, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b, Checked({param.layerIndex}));
}

uint32_t CProcessorVOP::SetInputLayerCoordinate(unsigned int id, SVSetInputLayerCoordinate& param) {
    // Byte 3 is never written below and goes out as zero from this initialiser.
    uint8_t b[22] = {};
    b[0] = uint8_t(param.layerIndex);
    // Bits 0 to 2 carry the three flags and bit 3 is set in every message. With flag 0 and flag 2
    // on, the byte is 1 + 4 + 8 = 13; with no flag on it is 8.
    b[1] = uint8_t((param.layerFlag0 ? 1 : 0) | (param.layerFlag1 ? 2 : 0) |
                   (param.layerFlag2 ? 4 : 0) | 8);
    b[2] = uint8_t(param.layerValue1);
    PutLe16(b + 4, param.layerValue2);
    // The window is copied as a raw image into the 16 bytes left after offset 6, so it must not
    // grow beyond that.
    std::memcpy(b + 6, &param.window, sizeof param.window);
    return GroupSetting(id, 0x1021, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b, Checked({param.layerIndex}));
}

uint32_t CProcessorVOP::SetInputLayerOriginalCoordinate(unsigned int id,
                                                        SVSetInputLayerOriginalCoordinate& param) {
    // One index byte and 16 bytes for the raw copy of the original rectangle.
    uint8_t b[17];
    b[0] = uint8_t(param.layerIndex);
    std::memcpy(b + 1, &param.original, sizeof param.original);
    return GroupSetting(id, 0x1022, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b, Checked({param.layerIndex}));
}

uint32_t CProcessorVOP::DeleteInputLayer(unsigned int id, SVDeleteLayer& param) {
    const uint8_t b[1] = {uint8_t(param.layerIndex)};
    return GroupSetting(id, 0x1023, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b, Checked({param.layerIndex}));
}

uint32_t CProcessorVOP::ChangeWindowOrder(unsigned int id, SVChangeWindowOrder& param) {
    const uint8_t b[2] = {uint8_t(param.layerIndex), uint8_t(param.orderKind)};
    return GroupSetting(id, 0x1024, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b, Checked({param.layerIndex, param.orderKind}));
}

// -------------------------------------------------------- subtitle, logo

uint32_t CProcessorVOP::SetScreenGrounpSubtitleParam(unsigned int id, SVSetGroupSubtitle& param) {
    // Fixed-size body, zeroed first because bytes 72 to 75 are not written below.
    uint8_t b[1100] = {};
    // One bit for each style: style 0 and style 2 together give 1 + 4 = 5.
    b[0] = uint8_t((param.style0 ? 1 : 0) | (param.style1 ? 2 : 0) | (param.style2 ? 4 : 0));
    // The font name has bytes 1 to 64; a longer field would be partly overwritten by the values
    // from offset 65 on.
    std::memcpy(b + 1, param.fontName, sizeof param.fontName);
    PutLe16(b + 65, param.param1);
    PutLe16(b + 67, param.param2);
    PutLe16(b + 69, param.param3);
    b[71] = param.option ? 1 : 0;
    // From offset 76 there are 1024 bytes up to the end of the body. The whole text field is
    // copied whatever the length of the text in it.
    std::memcpy(b + 76, param.text, sizeof param.text);
    return GroupSetting(id, 0x1030, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetScreenGroupSubtitleCoordinate(unsigned int id,
                                                         SVSetGroupSubtitleCoordinate& param) {
    uint8_t b[10];
    for (int i = 0; i < 5; ++i) PutLe16(b + 2 * i, param.areaValues[i]);
    return GroupSetting(id, 0x1031, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetScreenGroupSubtitleSwitch(unsigned int id,
                                                     SVSetGroupSubtitleSwitch& param) {
    // Any nonzero switch value is reduced to 1.
    const uint8_t b[1] = {uint8_t(param.enable ? 1 : 0)};
    return GroupSetting(id, 0x1032, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetScreenGroupLogoCoordinate(unsigned int id,
                                                     SVSetGroupLogoCoordinate& param) {
    uint8_t b[4];
    PutLe16(b, param.x);
    PutLe16(b + 2, param.y);
    return GroupSetting(id, 0x1040, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetScreenGroupLogoSwitch(unsigned int id, SVSetGroupLogoSwitch& param) {
    const uint8_t b[1] = {uint8_t(param.enable ? 1 : 0)};
    return GroupSetting(id, 0x1041, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

// ---------------------------------------------------- name, EDID, canvas

uint32_t CProcessorVOP::SetScreenGroupName(unsigned int id, SVSetGroupName& param) {
    // The name field goes out at its full declared size, so the message length does not depend on
    // the text and no terminator is searched for.
    return GroupSetting(id, 0x1070, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry,
                        reinterpret_cast<const uint8_t*>(param.name), sizeof param.name);
}

uint32_t CProcessorVOP::SetScreenGroupEDID(unsigned int id, SVSetGrounpEDID& param) {
    // Offsets here are one lower than the payload byte numbers in the comments, as the group byte
    // precedes this body. Bytes 0, 1 and 10 are not set here and stay zero.
    uint8_t b[267] = {};
    PutLe16(b + 2, param.rate);  // payload bytes 3-4
    PutLe16(b + 4, param.width);
    PutLe16(b + 6, param.height);
    // Bit 0 stands for a depth of 10 and bit 1 for 12; any other depth leaves both clear.
    uint32_t flags = param.colorDepth == 10 ? 1u : param.colorDepth == 12 ? 2u : 0u;
    if (param.standard == 1) flags |= 1u << 8;
    if (param.extendedMode) flags |= 1u << 11;
    // A refused timing does not end the function. The code is kept here and handed to GroupSetting
    // with the finished body.
    uint32_t refuse = RC_OK;
    if (param.edidType == 1) {
        flags |= 1u << 12;
        // Payload byte 12 on.
        if (!ProcessorVWire::PutEdidTiming(b + 11, param)) refuse = kRange;
    } else if (param.edidType == 2) {
        flags |= 1u << 13;
    }
    // Written last because the EDID type still adds bits 12 or 13 above. Depth 10, standard 1 and
    // type 1 give 0x0001 + 0x0100 + 0x1000 = 0x1101, sent as 01 11.
    PutLe16(b + 8, flags);  // payload bytes 9-10
    return GroupSetting(id, 0x1071, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b, refuse);
}

uint32_t CProcessorVOP::SetScreenGroupSwitchover(unsigned int id, SVSetGroupSwitchover& param) {
    // This command has no body; the group index is its whole content.
    return GroupSetting(id, 0x1072, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, nullptr,
                        0);
}

uint32_t CProcessorVOP::SetScreenGroupCanvas(unsigned int id, SVSetGroupCanvas& param) {
    uint8_t b[8];
    PutLe32(b, uint32_t(param.canvasWidth));
    PutLe32(b + 4, uint32_t(param.canvasHeight));
    return GroupSetting(id, kOpCanvas, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetScreenGroupOriginalCanvas(unsigned int id,
                                                     SVSetGroupOriginalCanvas& param) {
    if (!Service()) return kNoModel;
    // The cast turns a negative index into a very large number, so one comparison refuses both -1
    // and 256.
    if (unsigned(param.groupIndex) > 255u) return kRange;
    uint8_t p[9];
    // This setter does not go through GroupSetting, so it writes the group byte itself and the
    // canvas sizes move up to offsets 1 and 5.
    p[0] = uint8_t(param.groupIndex);
    PutLe32(p + 1, uint32_t(param.canvasWidth));
    PutLe32(p + 5, uint32_t(param.canvasHeight));
    return DoTransmitSetParam(id, kOpCanvas, 3, p, sizeof p);
}

uint32_t CProcessorVOP::SetScreenGroupCanvasCalMode(unsigned int id, SVSetGroupCanvasMode& param) {
    // The lowest bit is inverted on the way out: mode 0 is sent as 1 and mode 1 as 0. Code that
    // compares a sent byte with the setting has to undo this.
    const uint8_t b[1] = {uint8_t(param.mode ^ 1)};
    return GroupSetting(id, kOpCanvas, 1, 2, param.groupIndex, &param, kChecked, kDemoZero, b,
                        sizeof b);
}

uint32_t CProcessorVOP::SetScreenGroupCanvasCabinetsArrange(unsigned int id,
                                                            SVSetGroupCanvasCabinetArrange& param) {
    uint8_t b[12];
    // The wire order differs from the field numbers: values 3 and 4 come first with 16 bits each,
    // then values 1 and 2 with 32 bits each, 12 bytes in all.
    PutLe16(b, param.arrangeValue3);
    PutLe16(b + 2, param.arrangeValue4);
    PutLe32(b + 4, uint32_t(param.arrangeValue1));
    PutLe32(b + 8, uint32_t(param.arrangeValue2));
    return GroupSetting(id, kOpCanvas, 2, 2, param.groupIndex, &param, kChecked, kDemoZero, b,
                        sizeof b);
}

// ---------------------------------------------------------------------- 3D

uint32_t CProcessorVOP::SetScreenGroup3DEnable(unsigned int id, SVSet3DOpen& param) {
    const uint8_t b[1] = {param.enable};
    return GroupSetting(id, kOp3D, 1, 2, param.groupIndex, &param, kLow8, kDemoZero, b, sizeof b);
}

uint32_t CProcessorVOP::SetScreenGroup3DOutPut(unsigned int id, SVSet3DOutPut& param) {
    uint8_t b[5];
    b[0] = param.outputFlag;
    // A 32-bit value at the unaligned offset 1, hence the bytewise write.
    PutLe32(b + 1, uint32_t(param.outputValue));
    return GroupSetting(id, kOp3D, 2, 2, param.groupIndex, &param, kLow8, kDemoZero, b, sizeof b);
}

uint32_t CProcessorVOP::SetScreenGroup3DMode(unsigned int id, SVSet3DMode& param) {
    uint8_t b[5];
    b[0] = param.mode;
    PutLe16(b + 1, param.modeValue1);
    PutLe16(b + 3, param.modeValue2);
    return GroupSetting(id, kOp3D, 3, 2, param.groupIndex, &param, kLow8, kDemoZero, b, sizeof b);
}

uint32_t CProcessorVOP::SetScreenGroup3DRightEye(unsigned int id, SVSet3DRightEye& param) {
    if (!Service()) return kNoModel;
    // Comes before the count check, so a simulated processor answers RC_OK for any count.
    if (Service()->IsSimulativeProcessor(id)) return RC_OK;
    // The record holds eight entries and no more.
    if (param.count < 0 || param.count > kMaxRightEyes) return kCount;
    // Sized for the largest count: 3 header bytes and eight records of 10 bytes, 83 in all.
    // Zeroing covers header bytes 1 and 2 and whatever part of a record its position does not
    // fill.
    uint8_t b[3 + 10 * kMaxRightEyes] = {};
    b[0] = uint8_t(param.count);
    for (int i = 0; i < param.count; ++i) PutPosition(b + 3 + 10 * i, &param.entries[i]);
    // Only the used part is sent. Three entries give 3 + 10 * 3 = 33 bytes, and a count of zero
    // sends just the header.
    return GroupSetting(id, kOp3D, 4, 2, param.groupIndex, &param, kLow8, kDemoZero, b,
                        static_cast<unsigned short>(3 + 10 * param.count));
}

// ------------------------------------------------------------ group outputs

uint32_t CProcessorVOP::SetScreenGroupOutputSplice(unsigned int id, SVSetGroupOutputSplice& param) {
    // The counts are narrowed here but checked below from the original fields; the splice switch
    // needs no check, as it is reduced to 0 or 1.
    const uint8_t b[4] = {uint8_t(param.outputCount), uint8_t(param.splice ? 1 : 0),
                          uint8_t(param.spliceCount1), uint8_t(param.spliceCount2)};
    return GroupSetting(id, 0x10A0, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b,
                        Checked({param.outputCount, param.spliceCount1, param.spliceCount2}));
}

uint32_t CProcessorVOP::SetScreenGroupOutputName(unsigned int id, SVSetGroupOutputName& param) {
    // One index byte and the 64 bytes of the name field, copied whole.
    uint8_t b[65];
    b[0] = uint8_t(param.outputIndex);
    std::memcpy(b + 1, param.name, sizeof param.name);
    return GroupSetting(id, 0x10A1, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b, Checked({param.outputIndex}));
}

uint32_t CProcessorVOP::SetScreenGroupOutputSignal(unsigned int id,
                                                   SVSetSignalForGroupOutput& param) {
    CProcessorVInfo* service = Service();
    uint8_t b[7] = {uint8_t(param.outputIndex)};
    // An output the model does not hold goes out as a zero position.
    if (service && param.slotNum >= 0) {
        const sVideoMark* mark =
            service->GetOutputVideoProtocolIndex(id, param.slotNum, param.videoIndex);
        if (mark) PutPosition(b + 1, mark);
    }
    return GroupSetting(id, 0x10A2, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b, Checked({param.outputIndex}));
}

uint32_t CProcessorVOP::SetScreenGroupOutputCoordinate(unsigned int id,
                                                       SVSetGroupOutputCoordinate& param) {
    uint8_t b[17];
    b[0] = uint8_t(param.outputIndex);
    std::memcpy(b + 1, &param.rect, sizeof param.rect);
    return GroupSetting(id, 0x10A3, 0, 0, param.groupIndex, &param, kChecked, kDemoEntry, b,
                        sizeof b, Checked({param.outputIndex}));
}

uint32_t CProcessorVOP::SetScreenGroupSignalbackup(unsigned int id, SVSetSignalBackup& param) {
    // The payload has room for sixteen entries.
    if (param.count < 0 || param.count > kMaxBackups) return kCount;
    // Zeroed because bytes 2 and 3 and the places of unused entries are sent as well.
    uint8_t p[102] = {};
    p[0] = uint8_t(param.groupIndex);
    p[1] = param.backupValue;
    PutLe16(p + 4, uint32_t(param.count));
    for (int i = 0; i < param.count; ++i) {
        const SVSignalBackupEntry& e = param.entries[i];
        // The entry is first copied member by member into a mark, the type PutPosition takes.
        sVideoMark mark;
        mark.slotNum = e.slotNum;
        mark.boardType = e.boardType;
        mark.boardIndex = e.boardIndex;
        mark.sourceType = e.sourceType;
        mark.sourceIndex = e.sourceIndex;
        // Entries follow the 6 header bytes without gaps: with 6-byte positions the third one
        // starts at 6 + 6 * 2 = 18 and the sixteenth ends at 102.
        PutPosition(p + 6 + kPosition * size_t(i), &mark);
    }
    // The full payload goes out whatever the count, unlike the right eye message; the count at
    // offset 4 tells how many entries are filled.
    return Send(id, 0x10A6, p, sizeof p);
}
