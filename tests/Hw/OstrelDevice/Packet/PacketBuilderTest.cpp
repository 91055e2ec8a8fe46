// Receiver packets byte for byte. Each row's expected packet is written out
// by hand from the packet layouts: "off:" moves to a byte offset, a hex pair
// is one byte, "*N" is the first N bytes of the test data; every byte not
// named is 0.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ControlPackBuilderHelper.h"
#include "ResultCode.h"

namespace {

using Builder = std::function<uint32_t(uint32_t*, unsigned char**)>;

// Byte i is the low byte of i * 7 + 3: 03, 0A, 11, 18 and so on. As 7 is odd, the values do not
// repeat within 256 bytes, so data copied from a slightly wrong place shows up. The 2048 bytes
// cover the longest copy in the table, 1040.
const std::vector<unsigned char>& Data() {
    static const std::vector<unsigned char> d = [] {
        std::vector<unsigned char> v(2048);
        for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<unsigned char>(i * 7 + 3);
        return v;
    }();
    return d;
}
// Set while the program's globals are initialised. That works because Data() builds its vector on
// the first call, and the pointer stays valid because the vector is never changed afterwards.
const unsigned char* D = Data().data();

// Starts from len zero bytes and lets the tokens overwrite some of them. "0: 07 3: 01 02" sets
// byte 0 to 07, leaves bytes 1 and 2 at zero, and sets bytes 3 and 4 to 01 and 02. A row that
// writes past its own length throws from at() instead of growing the packet.
std::vector<unsigned char> Expect(uint32_t len, const std::string& text) {
    std::vector<unsigned char> out(len, 0);
    std::istringstream in(text);
    std::string tok;
    size_t at = 0;
    while (in >> tok) {
        if (tok.back() == ':') {
            // Offsets are decimal while bytes are hexadecimal: "10:" moves to byte ten, but "10"
            // writes the value 0x10.
            at = std::stoul(tok.substr(0, tok.size() - 1));
        } else if (tok[0] == '*') {
            const size_t n = std::stoul(tok.substr(1));
            // The copy always begins at the first test byte, and the write position stays just
            // behind it, so further tokens may follow.
            for (size_t i = 0; i < n; ++i) out.at(at++) = Data()[i];
        } else {
            out.at(at++) = static_cast<unsigned char>(std::stoul(tok, nullptr, 16));
        }
    }
    return out;
}

// One builder call with its arguments fixed, leaving only the two out-parameters open. The same
// call can therefore be run with valid outputs in one test and with a missing output in another.
struct Row {
    const char* name;
    Builder build;
    uint32_t len;
    const char* bytes;
};

// The two bytes differ, so a swapped byte order would show. Rows that take it expect 01 then 02 at
// bytes 3 and 4.
const uint16_t R = 0x0102;
// Two words make one entry. The first entry, 65536 and 1024, becomes 00 01 00 00 00 00 04 00 in a
// packet, eight bytes in all.
const uint32_t kEntries[] = {65536, 1024, 0x01020304, 0xA0B0C0D0};
// The top bytes AA and BB are there to be dropped: only 12 34 56 and 65 43 21 may reach the
// packet.
const uint32_t kCardEntry[] = {0xAA123456, 0xBB654321};
// The left and right edges lie above 65536, so the cut to 16 bits is exercised: left becomes
// 0x0102. The width is 0x0110 - 0x0102 = 0x0E and the height 0x0320 - 0x0304 = 0x1C.
const SRect kSeam{65536 + 0x0102, 0x0304, 65536 + 0x0110, 0x0320};

// Built on the first call and shared by two tests. A row added here must succeed with valid
// outputs and must also report a missing one, since both loops run over the whole table. Calls
// that ought to fail belong in the list of refusals.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        // Detection and status, 272 bytes.
        {"DetectRcvCard", [](auto l, auto b) { return BuildDetectRcvCard(l, b, R); }, 272,
         "0: 07 3: 01 02"},
        {"QuickDetect", [](auto l, auto b) { return BuildQucikDetectRcvCard(l, b); }, 272,
         "0: 07 3: FF FF FF 01"},
        {"QuickDetectEx", [](auto l, auto b) { return BuildQucikDetectRcvCardEx(l, b, 9, D, 2); },
         272, "0: 07 3: FF FF FF 01 00 43 57 83 97 09 *2"},
        {"QuickDetectExCut",
         [](auto l, auto b) { return BuildQucikDetectRcvCardEx(l, b, 8, D, 300); }, 272,
         "0: 07 3: FF FF FF 01 00 43 57 83 97 08 *259"},
        {"DetectRcvCardPin", [](auto l, auto b) { return BuildDetectRcvCardPin(l, b, R); }, 272,
         "0: 16 3: 01 02"},
        {"DetectLinesCheck",
         [](auto l, auto b) { return BuildDetectLinesCheck(l, b, R, 0xA5, 0x1234); }, 272,
         "0: 70 3: 01 02 A5 12 34"},
        {"RcvRTCTime", [](auto l, auto b) { return BuildRcvRTCTime(l, b, R, D, 7); }, 272,
         "0: 15 3: 01 02 00 *7"},
        {"RcvRTCTimeCut", [](auto l, auto b) { return BuildRcvRTCTime(l, b, R, D, 300); }, 272,
         "0: 15 3: 01 02 00 *266"},
        {"ClearPackCount", [](auto l, auto b) { return BuildClearPackCount(l, b, R); }, 272,
         "0: 09 3: 01 02"},
        {"DetectControlCard", [](auto l, auto b) { return BuildDetectControlCard(l, b, R); }, 272,
         "0: E7 3: 01 02"},
        // Short commands.
        {"HwWritableOn", [](auto l, auto b) { return BuildHwProgramWritable(l, b, R, true); }, 128,
         "0: 20 3: 01 02 FF"},
        {"HwWritableOff", [](auto l, auto b) { return BuildHwProgramWritable(l, b, R, false); },
         128, "0: 20 3: 01 02 00"},
        {"HwWritable2", [](auto l, auto b) { return BuildHwProgramWritable2(l, b, R, true); }, 128,
         "0: 23 3: 01 02 FF"},
        {"ModuleWritableOn",
         [](auto l, auto b) { return BuildModuleWritable(l, b, R, true, 0x11, 0x22); }, 128,
         "0: 0F 3: 01 02 34 00 11 22"},
        {"ModuleWritableOff",
         [](auto l, auto b) { return BuildModuleWritable(l, b, R, false, 255, 255); }, 128,
         "0: 0F 3: 01 02 33 00 FF FF"},
        {"SetringStep", [](auto l, auto b) { return BuildRcvSetringStep(l, b, R, 0x11, 0x22); },
         128, "0: 40 3: 01 02 11 22"},
        {"StorageErase",
         [](auto l, auto b) { return BuildRcvStorageErase(l, b, R, 0x1234, 0x5678); }, 128,
         "0: 30 3: 01 02 01 12 34 56 78"},
        {"PixelInfoOffset",
         [](auto l, auto b) { return BuildDetectPixelInfo(l, b, R, 0x11, 0x22, 1, 0x30, 0xABCD); },
         128, "0: 0C 3: 01 02 00 11 22 AB CD 34"},
        {"PixelInfoBase",
         [](auto l, auto b) { return BuildDetectPixelInfo(l, b, R, 0x11, 0x22, 0, 0x30, 0xABCD); },
         128, "0: 0C 3: 01 02 00 11 22 AB CD 30"},
        {"PixelInfoEx", [](auto l, auto b) { return BuildDetectPixelInfoEx(l, b, R, 2, 0x33); },
         128, "0: 0C 3: 01 02 02 33"},
        {"GuiXinCmd", [](auto l, auto b) { return BuildGuiXinCmdTestInfo(l, b, R, 1, 2, 3, 4); },
         128, "0: 75 3: 01 02 01 02 03 04"},
        {"ParamSelection",
         [](auto l, auto b) { return BuildRcvCardParamSelectionPack(l, b, R, 0x11, 0x22); }, 128,
         "0: EA 3: 01 02 00 11 22"},
        {"ReadQuickly",
         [](auto l, auto b) {
             // The last three numbers enter the packet in reverse order: 0x5566 as two bytes at 8,
             // 0x400 as four bytes at 10, 0x11223344 as four bytes at 14. 0x1A7 is cut to A7, and
             // the flag turns byte 18 into 80.
             return BuildReadQuicklyPack(l, b, R, 0x05, 0x1A7, 0x33, 0x11223344, 0x400, 0x5566,
                                         true);
         },
         128, "0: 1A 3: 01 02 05 A7 33 55 66 00 00 04 00 11 22 33 44 80"},
        {"ReadQuicklyLow",
         [](auto l, auto b) { return BuildReadQuicklyPack(l, b, R, 1, 2, 3, 4, 5, 6, false); },
         128, "0: 1A 3: 01 02 01 02 03 00 06 00 00 00 05 00 00 00 04 00"},
        {"SaveCaliData",
         [](auto l, auto b) { return BuildSaveCaliDataByRcv(l, b, R, 0x11, 0x22, 0x33); }, 64,
         "0: 24 3: 01 02 11 10: 22 33"},
        {"SeamManualSwitch",
         [](auto l, auto b) { return BuildSeamCorrectByManualSwitch(l, b, R, 0x74, 5, true); },
         20, "0: 58 3: 01 02 74 05 01"},
        // Card flash: the code follows operation and sector.
        {"FlashWriteLowSector",
         [](auto l, auto b) { return BuildRcvCardFlashOperation(l, b, R, 0x85, 7, 0x10, 1, D, 256); },
         266, "0: 06 3: 01 02 85 01 07 10 00 *256"},
        {"FlashWriteHighSector",
         [](auto l, auto b) { return BuildRcvCardFlashOperation(l, b, R, 0x85, 9, 0x10, 1, D, 256); },
         266, "0: 26 3: 01 02 85 01 09 10 00 *256"},
        // Sector 8 is the first one the second code serves.
        {"FlashWriteSector8",
         [](auto l, auto b) { return BuildRcvCardFlashOperation(l, b, R, 0x85, 8, 0x10, 1, D, 256); },
         266, "0: 26 3: 01 02 85 01 08 10 00 *256"},
        {"FlashWriteNoData",
         [](auto l, auto b) {
             // Null data is accepted here: the length still sizes the packet, 10 + 256 = 266, and
             // the data area stays zero. The module flash write refuses the same input.
             return BuildRcvCardFlashOperation(l, b, R, 0x85, 7, 0, 1, nullptr, 256);
         },
         266, "0: 06 3: 01 02 85 01 07"},
        {"FlashReadPage2",
         [](auto l, auto b) { return BuildRcvCardFlashOperation(l, b, R, 0x44, 2, 0x10, 1, D, 0); },
         128, "0: 26 3: 01 02 44 01 02 10"},
        {"FlashReadPage5",
         [](auto l, auto b) { return BuildRcvCardFlashOperation(l, b, R, 0x44, 5, 0x10, 1, D, 0); },
         128, "0: 06 3: 01 02 44 01 05 10"},
        // The erase carries no data but is sized by the length given.
        {"FlashEraseSized",
         [](auto l, auto b) { return BuildRcvCardFlashOperation(l, b, R, 0x23, 7, 0, 0, D, 200); },
         210, "0: 06 3: 01 02 23 00 07"},
        {"FlashSecondFirmware",
         [](auto l, auto b) { return BuildRcvCardFlashOperation(l, b, R, 0x31, 0, 0, 0, D, 4); },
         128, "0: 26 3: 01 02 31"},
        {"FlashShort",
         [](auto l, auto b) { return BuildRcvCardFlashOperation(l, b, R, 0x66, 0, 0, 1, D, 1); },
         128, "0: 06 3: 01 02 66 01 00 00 00 *1"},
        {"FlashEx",
         [](auto l, auto b) {
             // The argument 5 is written before 3 and 4. Data starts at byte 10, so 120 bytes give
             // 130, just over the 128 that shorter packets are filled up to.
             return BuildRcvCardFlashOperationEx(l, b, R, 0x55, 0x62, 3, 4, 5, D, 120);
         },
         130, "0: 55 3: 01 02 62 05 03 04 00 *120"},
        {"FlashExNoCopy52",
         [](auto l, auto b) {
             // Operation 0x52 leaves the four given bytes out, though the pointer is valid. As 10
             // + 4 is below 128, the length is 128.
             return BuildRcvCardFlashOperationEx(l, b, R, 0x55, 0x52, 3, 4, 5, D, 4);
         },
         128, "0: 55 3: 01 02 52 05 03 04"},
        {"ARMFlash",
         [](auto l, auto b) {
             // One more byte, the argument 2, sits at byte 5 and pushes the rest along by one.
             // Data therefore starts at byte 11 and the length is 11 + 200 = 211.
             return BuildRcvCardARMFlashOperation(l, b, R, 0x66, 2, 0x32, 3, 4, 5, D, 200);
         },
         211, "0: 66 3: 01 02 02 32 05 03 04 00 *200"},
        {"ARMFlashNoCopy",
         [](auto l, auto b) {
             // In this form 0x85 copies no data, whereas the card flash call above does copy it
             // for 0x85. The set of copying operations differs between builders and cannot be
             // shared blindly.
             return BuildRcvCardARMFlashOperation(l, b, R, 0x66, 2, 0x85, 3, 4, 5, D, 4);
         },
         128, "0: 66 3: 01 02 02 85 05 03 04"},
        // Each of the three second-firmware operations carries its data.
        {"ARMFlashErase31",
         [](auto l, auto b) {
             // The plain card flash call leaves its four bytes out for 0x31, but this form must
             // keep them, starting at byte 11.
             return BuildRcvCardARMFlashOperation(l, b, R, 0x26, 2, 0x31, 7, 0x10, 1, D, 4);
         },
         128, "0: 26 3: 01 02 02 31 01 07 10 00 *4"},
        {"ModuleFlash",
         [](auto l, auto b) {
             // Two extra bytes, 0x11 and 0x22, stand between the fixed part and the position, so
             // data starts at byte 12 and the length is 12 + 256 = 268.
             return BuildModuleFlashOperation(l, b, R, 0x11, 0x22, 0x85, 3, 4, 1, D, 256);
         },
         268, "0: 0F 3: 01 02 85 01 11 22 03 04 00 *256"},
        {"ModuleFlashEx",
         [](auto l, auto b) {
             // The leading code comes from the caller here, 0x1F in place of the 0F of the plain
             // module form. Operation 0x44 carries no data, so the eight bytes offered must not
             // appear.
             return BuildModuleFlashOperationEx(l, b, R, 0x1F, 0x11, 0x22, 0x44, 3, 4, 1, D, 8);
         },
         128, "0: 1F 3: 01 02 44 01 11 22 03 04"},
        {"ModuleFlashDetect", [](auto l, auto b) { return BuildModuleFlashDetect(l, b, R, D, 10); },
         128, "0: 13 3: 01 02 *10"},
        {"ModuleFlashDetectLong",
         [](auto l, auto b) { return BuildModuleFlashDetect(l, b, R, D, 200); }, 205,
         "0: 13 3: 01 02 *200"},
        {"ControlCardFlash",
         [](auto l, auto b) {
             // Same layout as the card flash packet, with E6 as the leading code and data from
             // byte 10: 10 + 256 = 266.
             return BuildControlCardFlashOperation(l, b, R, 0x85, 3, 4, 1, D, 256);
         },
         266, "0: E6 3: 01 02 85 01 03 04 00 *256"},
        {"ControlCardFlashNoCopy52",
         [](auto l, auto b) { return BuildControlCardFlashOperation(l, b, R, 0x52, 3, 4, 1, D, 8); },
         128, "0: E6 3: 01 02 52 01 03 04"},
        {"EepromRead",
         [](auto l, auto b) { return BulidEepromFlashOperation(l, b, R, 0x44, 0x1F6, D, 2); },
         128, "0: 19 3: 01 02 44 00 00 01 F6 00 00 00 02"},
        // 14 + 111 data bytes + 4 zero bytes.
        {"EepromWrite",
         [](auto l, auto b) { return BulidEepromFlashOperation(l, b, R, 0x85, 0x20, D, 111); },
         129, "0: 19 3: 01 02 85 00 00 00 20 00 00 00 6F *111"},
        {"EepromSave",
         [](auto l, auto b) { return BulidEepromFlashOperation(l, b, R, 0x87, 0, nullptr, 0); },
         128, "0: 19 3: 01 02 87"},
        {"HalfPageWrite",
         [](auto l, auto b) { return BuildRcvStorageHalfPageWrite(l, b, R, 0x123400, 1, D); },
         1034, "0: 30 3: 01 02 03 00 12 34 00 *1024"},
        {"ManualPack", [](auto l, auto b) { return BuilRcvManualPack(l, b, R, 1, 2, 3, D, 64); },
         128, "0: 12 3: 01 02 01 02 03 00 00 *64"},
        {"ManualPackLong",
         [](auto l, auto b) { return BuilRcvManualPack(l, b, R, 1, 2, 3, D, 200); }, 210,
         "0: 12 3: 01 02 01 02 03 00 00 *200"},
        // Low 16 bits of left, top, width and height; 4 zero bytes at the end.
        {"SeamData",
         [](auto l, auto b) { return BuildSeamCorrect(l, b, R, 0x85, kSeam, D, 6, false); }, 24,
         "0: 58 3: 01 02 85 01 02 03 04 00 0E 00 1C *6"},
        {"SeamResetAlternate",
         [](auto l, auto b) { return BuildSeamCorrect(l, b, R, 0x23, kSeam, nullptr, 0, true); },
         18, "0: 62 3: 01 02 23 01 02 03 04 00 0E 00 1C"},
        {"SeamReadNoCopy",
         [](auto l, auto b) { return BuildSeamCorrect(l, b, R, 0x44, kSeam, D, 2, false); }, 20,
         "0: 58 3: 01 02 44 01 02 03 04 00 0E 00 1C"},
        // SDRAM: chunks of at most 1024 bytes, heads by transfer type.
        {"SdramChunkFull",
         [](auto l, auto b) {
             // Only the low 24 bits of the address are sent, so 0x12345678 becomes 34 56 78. The
             // length takes four bytes at 10, and 14 + 1024 gives 1038.
             return BuildSDRAMOperation(l, b, R, 1, 0, 0x12345678, D, 1024, 0, false, false);
         },
         1038, "0: 1A 3: 01 02 01 00 34 56 78 00 00 04 00 *1024"},
        {"SdramChunkShort",
         [](auto l, auto b) {
             // A short chunk is not a short packet: ten bytes still give 1038, the rest being
             // zero. Only the length field, 0A, tells how much of the chunk counts.
             return BuildSDRAMOperation(l, b, R, 1, 0, 0x400000, D, 10, 0, false, false);
         },
         1038, "0: 1A 3: 01 02 01 00 40 00 00 00 00 00 0A *10"},
        {"SdramPicture",
         [](auto l, auto b) {
             // The 1024 limit applies to chunks, not to this operation, which only announces its
             // length. 1920 * 1080 * 4 is 8294400, or 0x7E9000, written as 00 7E 90 00 in a packet
             // of 128 bytes.
             return BuildSDRAMOperation(l, b, R, 10, 0, 0, D, 1920 * 1080 * 4, 0, false, false);
         },
         128, "0: 1A 3: 01 02 0A 01 00 00 00 00 7E 90 00"},
        {"SdramType2",
         [](auto l, auto b) {
             // The value 3 moves up one bit to 06; with bits 0 and 5 also set, byte 7 is 27. Of
             // the 0x10000 bytes announced, only the first one travels, at byte 14.
             return BuildSDRAMOperation(l, b, R, 5, 2, 0, D, 0x10000, 3, true, false);
         },
         128, "0: 1A 3: 01 02 05 01 27 00 00 00 01 00 00 *1"},
        {"SdramType1Masked",
         [](auto l, auto b) {
             // 0x1F moved up one bit gives 3E, with bit 0 clear, unlike type 2. Null data is
             // allowed although the length is 5; byte 14 then stays zero.
             return BuildSDRAMOperation(l, b, R, 3, 1, 0, nullptr, 5, 0x1F, true, false);
         },
         128, "0: 1A 3: 01 02 03 01 3E 00 00 00 00 00 05"},
        {"SdramType3",
         [](auto l, auto b) {
             // 0x85 moved up one bit is 0x10A, and the byte keeps 0A. Both flags are on, yet
             // neither shows up in the byte.
             return BuildSDRAMOperation(l, b, R, 5, 3, 0, nullptr, 0, 0x85, true, true);
         },
         128, "0: 1A 3: 01 02 05 02 0A"},
        {"SdramType4",
         [](auto l, auto b) {
             // The same 0A as for type 3, but with bit 0 set, which gives 0B.
             return BuildSDRAMOperation(l, b, R, 5, 4, 0, nullptr, 0, 0x85, false, false);
         },
         128, "0: 1A 3: 01 02 05 02 0B"},
        {"SdramType5",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 5, 5, 0, nullptr, 0, 7, 1, 1); },
         128, "0: 1A 3: 01 02 05 04 00"},
        {"SdramType6",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 5, 6, 0, nullptr, 0, 7, 1, 1); },
         128, "0: 1A 3: 01 02 05 08 00"},
        {"SdramType7",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 5, 7, 0, D, 3, 7, 1, 1); }, 128,
         "0: 1A 3: 01 02 05 09 03 00 00 00 00 00 03 *1"},
        {"SdramType8",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 5, 8, 0, nullptr, 0, 7, 1, 1); },
         128, "0: 1A 3: 01 02 05 0A 00"},
        {"SdramType9",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 5, 9, 0, nullptr, 0, 7, 1, 1); },
         128, "0: 1A 3: 01 02 05 0B 00"},
        {"SdramType10",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 5, 10, 0, nullptr, 0, 7, 1, 1); },
         128, "0: 1A 3: 01 02 05 0C 00"},
        {"SdramType11",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 5, 11, 0, nullptr, 0, 7, 1, 1); },
         128, "0: 1A 3: 01 02 05 0D 00"},
        {"SdramType12",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 5, 12, 0, nullptr, 0, 7, 1, 1); },
         128, "0: 1A 3: 01 02 05 0F 00"},
        {"SdramType13",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 3, 13, 0, nullptr, 0, 7, 1, 1); },
         128, "0: 1A 3: 01 02 03 0F 01"},
        {"SdramType14",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 3, 14, 0, nullptr, 0, 7, 1, 1); },
         128, "0: 1A 3: 01 02 03 07 01"},
        {"SdramType14Off",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 3, 14, 0, nullptr, 0, 7, 1, 0); },
         128, "0: 1A 3: 01 02 03 07 00"},
        {"SdramTypeOther",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 3, 20, 0, nullptr, 0, 7, 1, 1); },
         128, "0: 1A 3: 01 02 03 00 00"},
        {"VoidPointTable", [](auto l, auto b) { return BuildVoidPointTable(l, b, D); }, 516,
         "0: 10 00 00 00 *512"},
        {"CardIsSelected", [](auto l, auto b) { return BuildRcvCardIsSelectedInfo(l, b, D); }, 265,
         "0: 72 5: *256"},
        // CRC checks: value low byte first, entries high byte first.
        {"Crc",
         [](auto l, auto b) {
             // The first flag selects 81 or 82 at byte 5, and the second is stored inverted at
             // byte 15, so true gives 00. The count follows at byte 16 and the entries from byte
             // 17, 16 bytes for two of them.
             return BuildEnableCalcCrc(l, b, R, true, true, 2, kEntries, 0x01020304);
         },
         128,
         "0: 06 3: 01 02 81 11: 04 03 02 01 00 02 "
         "00 01 00 00 00 00 04 00 01 02 03 04 A0 B0 C0 D0"},
        {"CrcSecondClear",
         [](auto l, auto b) {
             // Both flags off give 82 at byte 5 and 01 at byte 15. With a count of 1 the second
             // pair in kEntries must not be copied.
             return BuildEnableCalcCrc(l, b, R, false, false, 1, kEntries, 0x01020304);
         },
         128, "0: 06 3: 01 02 82 11: 04 03 02 01 01 01 00 01 00 00 00 00 04 00"},
        {"CrcEx",
         [](auto l, auto b) {
             // Differs from the plain form only in its leading code, which the caller supplies.
             // The flags are mixed here, so exchanging them would give 81 and 01 instead of 82 and
             // 00.
             return BuildEnableCalcCrcEx(l, b, R, 0x46, false, true, 1, kEntries, 0x11223344);
         },
         128, "0: 46 3: 01 02 82 11: 44 33 22 11 00 01 00 01 00 00 00 00 04 00"},
        {"CrcARM",
         [](auto l, auto b) {
             // An extra zero at byte 5 moves the operation to byte 6 and the value to byte 12. The
             // entries then begin at byte 18.
             return BuildEnableCalcRcvARMCrc(l, b, R, 0x47, true, true, 1, kEntries, 0x11223344);
         },
         128, "0: 47 3: 01 02 00 81 12: 44 33 22 11 00 01 00 01 00 00 00 00 04 00"},
        {"CrcModule",
         [](auto l, auto b) {
             // The value starts at byte 13, two later than in the plain form, which puts the count
             // at byte 18 and the entries at byte 19. The test of thirteen entries at the end
             // relies on these offsets.
             return BuildEnableCalcModuleCrc(l, b, R, 0x11, 0x22, 0x48, true, false, 1, kEntries,
                                             0x11223344);
         },
         128, "0: 48 3: 01 02 81 00 11 22 13: 44 33 22 11 01 01 00 01 00 00 00 00 04 00"},
        // The second value goes in as it is, not inverted.
        {"CrcLcd",
         [](auto l, auto b) {
             // Both numbers are cut to one byte: 0x103 becomes 03 at byte 5 and 0x205 becomes 05
             // at byte 15.
             return BuildEnableCalcRcvLcdCrc(l, b, R, 0x103, 0x205, 1, kEntries, 0x11223344);
         },
         128, "0: 06 3: 01 02 03 11: 44 33 22 11 05 01 00 01 00 00 00 00 04 00"},
        {"CrcControlCard",
         [](auto l, auto b) {
             // Each of the two words loses its top byte, so the entry takes six bytes here instead
             // of eight. The value in front of it is still low byte first.
             return BuildControlCardCalcCrc(l, b, R, false, kCardEntry, 0x11223344);
         },
         128, "0: E6 3: 01 02 82 11: 44 33 22 11 00 01 12 34 56 65 43 21"},
        // Function cards.
        {"DetectFunCard", [](auto l, auto b) { return BuildDetectFunCard(l, b, 0x105); }, 512,
         "0: F1 00 05"},
        {"DetectFunCardEx", [](auto l, auto b) { return BuildDetectFunCardEx(l, b, 5); }, 512,
         "0: F1 4: 05"},
        {"FunCardTiming0",
         [](auto l, auto b) { return BuildDetectFunCardTimingEx(l, b, 5, 0x33, 0); }, 128,
         "0: F3 4: 05 33 0F"},
        {"FunCardTiming1",
         [](auto l, auto b) { return BuildDetectFunCardTimingEx(l, b, 5, 0x33, 1); }, 128,
         "0: F3 4: 05 33 10"},
        {"FunCardTiming2",
         [](auto l, auto b) { return BuildDetectFunCardTimingEx(l, b, 5, 0x33, 2); }, 128,
         "0: F3 4: 05 33 20"},
        {"FunCardTiming3",
         [](auto l, auto b) { return BuildDetectFunCardTimingEx(l, b, 5, 0x33, 3); }, 128,
         "0: F3 4: 05 33 40"},
        {"FunCardName", [](auto l, auto b) { return BuildDetectFunCardName(l, b, 5); }, 21,
         "0: F3 4: 05 01"},
        {"FunCardInfoKind0",
         [](auto l, auto b) { return BuildDetectFunCardSpecifyInfo(l, b, 5, 0); }, 21,
         "0: F3 4: 05 00 0F"},
        {"FunCardInfoKind3",
         [](auto l, auto b) { return BuildDetectFunCardSpecifyInfo(l, b, 5, 3); }, 21,
         "0: F3 4: 05 03 00"},
        {"NewFunFlashEx",
         [](auto l, auto b) {
             // The last argument, 1, goes right behind the operation. The 16-bit 0x1234 is sent
             // high byte first, then 56, and the data begins at byte 10.
             return BuildNewFunCardFlashOperationEx(l, b, R, 0x85, 0x1234, 0x56, D, 256, 1);
         },
         266, "0: F7 3: 01 02 85 01 12 34 56 *256"},
        {"NewFunFlashExErase",
         [](auto l, auto b) {
             // Null data with length 0 is valid for an erase. The smallest packet of this form is
             // 256 bytes, not 128.
             return BuildNewFunCardFlashOperationEx(l, b, R, 0x23, 0x0007, 0, nullptr, 0, 0);
         },
         256, "0: F7 3: 01 02 23 00 00 07"},
        {"NewFunFlashWrite",
         [](auto l, auto b) {
             // The card is given by one byte at 4 instead of two at 3. For a write, 0x12 comes at
             // byte 7 with a zero behind it: 12 00 56.
             return BuildNewFunCardFlashOperation(l, b, 7, 0x85, 0x12, 0x56, D, 256, 1);
         },
         266, "0: F7 4: 07 85 01 12 00 56 *256"},
        {"NewFunFlashOther",
         [](auto l, auto b) {
             // For this operation the zero comes first: 00 12 56, not 12 00 56 as in the write.
             // The ten data bytes are still copied, and the packet is filled up to 256.
             return BuildNewFunCardFlashOperation(l, b, 7, 0x32, 0x12, 0x56, D, 10, 1);
         },
         256, "0: F7 4: 07 32 01 00 12 56 *10"},
        // A read puts its address byte first, as the erase and the write do.
        {"NewFunFlashRead",
         [](auto l, auto b) {
             // No data pointer is needed for a read of length 0. The last argument, 5, lands at
             // byte 6, ahead of the address.
             return BuildNewFunCardFlashOperation(l, b, 1, 0x44, 0x12, 0x33, nullptr, 0, 5);
         },
         256, "0: F7 4: 01 44 05 12 00 33"},
        {"PixelCheck5036", [](auto l, auto b) { return Build5036PixelCheck(l, b, 0x1AB, D, 10); },
         128, "0: 11 00 AB *10"},
        {"PixelCheck5036Long",
         [](auto l, auto b) { return Build5036PixelCheck(l, b, 0x1AB, D, 200); }, 203,
         "0: 11 00 AB *200"},
        {"NewFunPower", [](auto l, auto b) { return BuildExecNewFunPower(l, b, D, 10, 0x30102); },
         128, "0: FA 3: 01 02 *10"},
        {"NewFunPowerLong",
         [](auto l, auto b) { return BuildExecNewFunPower(l, b, D, 200, 0x0102); }, 205,
         "0: FA 3: 01 02 *200"},
        {"LatticeSave", [](auto l, auto b) { return BuildLatticeFunCardPack(l, b, 4, D, 1, R); },
         128, "0: FA 3: 01 02 04 9: *1"},
        {"LatticeCurve",
         [](auto l, auto b) { return BuildLatticeFunCardPack(l, b, 2, D, 1040, R); }, 1049,
         "0: FA 3: 01 02 02 9: *1040"},
        // Fibre converters.
        {"FiberDetect",
         [](auto l, auto b) { return BuildFiberPack(l, b, 7, 0x11, 0, 0, 0, 0x22, 0x33, nullptr); },
         44, "0: D4 22 9: 00 2C 11 33 16: 07"},
        {"FiberUpgradeBlock",
         [](auto l, auto b) { return BuildFiberPack(l, b, 6, 0x11, 0x86, 0x0102, 3, 0x22, 0x33, D); },
         278, "0: D4 22 9: 01 16 11 33 16: 06 86 01 02 03 00 *256"},
        {"FiberUpgradeTail",
         [](auto l, auto b) { return BuildFiberPack(l, b, 6, 0x11, 0x87, 0x0102, 3, 0x22, 0x33, D); },
         278, "0: D4 22 9: 01 16 11 33 16: 06 87 01 02 03 00 *8"},
        {"FiberUpgradeErase",
         [](auto l, auto b) {
             // Bytes 9 and 10 hold the packet's own length, 278 = 0x0116. The erase keeps the full
             // size but accepts null data, while operations 0x86 and 0x87 refuse it.
             return BuildFiberPack(l, b, 6, 0x11, 0x32, 0x0005, 0, 0x22, 0x33, nullptr);
         },
         278, "0: D4 22 9: 01 16 11 33 16: 06 32 00 05 00"},
        {"FiberState",
         [](auto l, auto b) { return BuildFiberPack(l, b, 10, 0x11, 0, 0, 0, 0x22, 0x33, D); },
         273, "0: D4 22 9: 01 11 11 33 16: 0A *256"},
        {"FiberStateNoData",
         [](auto l, auto b) { return BuildFiberPack(l, b, 11, 0x11, 0, 0, 0, 0x22, 0x33, nullptr); },
         273, "0: D4 22 9: 01 11 11 33 16: 0B"},
    };
    return rows;
}

// Compares length and content separately, so a failure shows whether the size or a byte is wrong.
TEST(ReceiverPackets, EveryBuilderByteForByte) {
    for (const Row& row : Rows()) {
        // Adds the row's name to a failure message, since the assertions below are shared by the
        // whole table.
        SCOPED_TRACE(row.name);
        uint32_t len = 0;
        unsigned char* buf = nullptr;
        // Stops the test here, because after a failed build the buffer may still be null and must
        // not be read.
        ASSERT_EQ(row.build(&len, &buf), RC_OK);
        ASSERT_NE(buf, nullptr);
        EXPECT_EQ(len, row.len);
        EXPECT_EQ(std::vector<unsigned char>(buf, buf + len), Expect(row.len, row.bytes));
        // On success the buffer belongs to the caller and is released with delete[], so a builder
        // has to allocate it with new[].
        delete[] buf;
    }
}

// Either out-parameter missing: the failure code, and nothing allocated or
// handed back.
TEST(ReceiverPackets, MissingOutParameterAllocatesNothing) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        // A value that no row expects as a length, so an output written before the null check is
        // noticed.
        uint32_t len = 77;
        unsigned char sentinel = 0;
        // Points at a local byte, not at heap memory, so a builder that replaced it would be
        // caught and nothing here needs freeing.
        unsigned char* buf = &sentinel;
        EXPECT_EQ(row.build(nullptr, &buf), RC_NULL_OUTPUT);
        EXPECT_EQ(buf, &sentinel);
        EXPECT_EQ(row.build(&len, nullptr), RC_NULL_OUTPUT);
        EXPECT_EQ(len, 77u);
    }
}

// A call that must fail, with the code expected for it. Bad lengths and too many entries give
// RC_BAD_ARGUMENT; missing or empty data and an unknown timing part give RC_NULL_OUTPUT, the same
// code as a missing out-parameter.
struct Refusal {
    const char* name;
    Builder build;
    uint32_t rc;
};

// Data the packet cannot hold, or data it must carry but was not given: a
// failure code instead of a packet written past its end or read from null.
TEST(ReceiverPackets, RefusedDataLeavesOutputsAlone) {
    // Fourteen entries of two words each. The array really holds them, so it is the space in the
    // packet that is tested, not a short input.
    const uint32_t fourteen[28] = {};
    // One byte more than a chunk may carry. The memory behind it exists, so the length alone is
    // the reason to refuse.
    const std::vector<unsigned char> big(1025, 0x5A);
    const unsigned char* B = big.data();
    const std::vector<Refusal> cases = {
        // Negative lengths.
        {"QuickDetectEx", [](auto l, auto b) { return BuildQucikDetectRcvCardEx(l, b, 9, D, -1); },
         RC_BAD_ARGUMENT},
        {"Flash",
         [](auto l, auto b) { return BuildRcvCardFlashOperation(l, b, R, 0x85, 7, 0, 1, D, -1); },
         RC_BAD_ARGUMENT},
        {"FlashEx",
         [](auto l, auto b) {
             // The head is 10 bytes, so 10 - 200 would be negative. The sign has to be checked
             // before the length goes into the packet size.
             return BuildRcvCardFlashOperationEx(l, b, R, 6, 0x85, 7, 0, 1, D, -200);
         },
         RC_BAD_ARGUMENT},
        {"ARMFlash",
         [](auto l, auto b) {
             // Uses 0x32 because this form copies data for it. Once converted to an unsigned size,
             // -1 would become a huge count, so it must be stopped earlier.
             return BuildRcvCardARMFlashOperation(l, b, R, 6, 0, 0x32, 7, 0, 1, D, -1);
         },
         RC_BAD_ARGUMENT},
        {"ModuleFlash",
         [](auto l, auto b) {
             // 12 - 1 would still look like a valid small size and be raised to 128, so the
             // minimum length does not catch this; only a check of the sign does.
             return BuildModuleFlashOperation(l, b, R, 1, 2, 0x85, 7, 0, 1, D, -1);
         },
         RC_BAD_ARGUMENT},
        {"ModuleFlashEx",
         [](auto l, auto b) {
             return BuildModuleFlashOperationEx(l, b, R, 6, 1, 2, 0x85, 7, 0, 1, D, -1);
         },
         RC_BAD_ARGUMENT},
        {"ModuleFlashDetect", [](auto l, auto b) { return BuildModuleFlashDetect(l, b, R, D, -1); },
         RC_BAD_ARGUMENT},
        {"ControlCardFlash",
         [](auto l, auto b) {
             // A valid pointer is passed, which leaves the negative length as the only thing wrong
             // with the call.
             return BuildControlCardFlashOperation(l, b, R, 0x85, 7, 0, 1, D, -1);
         },
         RC_BAD_ARGUMENT},
        {"Eeprom",
         [](auto l, auto b) { return BulidEepromFlashOperation(l, b, R, 0x85, 0, D, -1); },
         RC_BAD_ARGUMENT},
        {"ManualPack", [](auto l, auto b) { return BuilRcvManualPack(l, b, R, 1, 2, 3, D, -64); },
         RC_BAD_ARGUMENT},
        // A negative length would make the seam packet shorter than its head.
        {"Seam",
         [](auto l, auto b) { return BuildSeamCorrect(l, b, R, 0x85, kSeam, D, -10, false); },
         RC_BAD_ARGUMENT},
        {"SdramChunkNegative",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 1, 0, 0, D, -1, 0, 0, 0); },
         RC_BAD_ARGUMENT},
        {"SdramHeadNegative",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 5, 2, 0, D, -1, 0, 0, 0); },
         RC_BAD_ARGUMENT},
        {"NewFunFlashEx",
         [](auto l, auto b) {
             // The code differs from that of a write without data: a negative length is a bad
             // argument even when the pointer is good.
             return BuildNewFunCardFlashOperationEx(l, b, R, 0x85, 0, 0, D, -1, 0);
         },
         RC_BAD_ARGUMENT},
        {"NewFunFlash",
         [](auto l, auto b) {
             return BuildNewFunCardFlashOperation(l, b, 1, 0x85, 0, 0, D, -1, 0);
         },
         RC_BAD_ARGUMENT},
        {"PixelCheck5036", [](auto l, auto b) { return Build5036PixelCheck(l, b, 1, D, -1); },
         RC_BAD_ARGUMENT},
        {"NewFunPower", [](auto l, auto b) { return BuildExecNewFunPower(l, b, D, -1, R); },
         RC_BAD_ARGUMENT},
        {"Lattice", [](auto l, auto b) { return BuildLatticeFunCardPack(l, b, 2, D, -1, R); },
         RC_BAD_ARGUMENT},
        // More than the packet holds.
        {"SdramChunkOver1024",
         [B](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 1, 0, 0, B, 1025, 0, 0, 0); },
         RC_BAD_ARGUMENT},
        {"Crc14Entries",
         [&](auto l, auto b) { return BuildEnableCalcCrc(l, b, R, true, true, 14, fourteen, 0); },
         RC_BAD_ARGUMENT},
        {"CrcEx14Entries",
         [&](auto l, auto b) {
             // Entries start at byte 17 in this form, and 17 + 14 * 8 = 129 is one byte more than
             // the packet of 128 holds.
             return BuildEnableCalcCrcEx(l, b, R, 6, true, true, 14, fourteen, 0);
         },
         RC_BAD_ARGUMENT},
        {"CrcARM14Entries",
         [&](auto l, auto b) {
             // Starting one byte later, fourteen entries would end at 18 + 112 = 130.
             return BuildEnableCalcRcvARMCrc(l, b, R, 6, true, true, 14, fourteen, 0);
         },
         RC_BAD_ARGUMENT},
        {"CrcModule14Entries",
         [&](auto l, auto b) {
             // This form has the least room: 19 + 112 = 131, while thirteen entries end at 19 +
             // 104 = 123.
             return BuildEnableCalcModuleCrc(l, b, R, 1, 2, 6, true, true, 14, fourteen, 0);
         },
         RC_BAD_ARGUMENT},
        {"CrcLcd14Entries",
         [&](auto l, auto b) { return BuildEnableCalcRcvLcdCrc(l, b, R, 1, 0, 14, fourteen, 0); },
         RC_BAD_ARGUMENT},
        // Required data missing.
        {"SdramChunkNoData",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 1, 0, 0, nullptr, 8, 0, 0, 0); },
         RC_NULL_OUTPUT},
        {"SdramType7NoData",
         [](auto l, auto b) { return BuildSDRAMOperation(l, b, R, 5, 7, 0, nullptr, 8, 0, 0, 0); },
         RC_NULL_OUTPUT},
        {"CrcNoEntries",
         [](auto l, auto b) { return BuildEnableCalcCrc(l, b, R, true, true, 0, nullptr, 0); },
         RC_NULL_OUTPUT},
        {"CrcModuleNoEntries",
         [](auto l, auto b) {
             // The count of 1 is within range, so only the null pointer can cause the refusal. The
             // plain form above refuses null entries even with a count of 0.
             return BuildEnableCalcModuleCrc(l, b, R, 1, 2, 6, true, true, 1, nullptr, 0);
         },
         RC_NULL_OUTPUT},
        {"CrcControlCardNoEntry",
         [](auto l, auto b) { return BuildControlCardCalcCrc(l, b, R, true, nullptr, 0); },
         RC_NULL_OUTPUT},
        {"PixelCheck5036NoData",
         [](auto l, auto b) { return Build5036PixelCheck(l, b, 1, nullptr, 4); }, RC_NULL_OUTPUT},
        {"PixelCheck5036Empty", [](auto l, auto b) { return Build5036PixelCheck(l, b, 1, D, 0); },
         RC_NULL_OUTPUT},
        {"NewFunPowerEmpty", [](auto l, auto b) { return BuildExecNewFunPower(l, b, D, 0, R); },
         RC_NULL_OUTPUT},
        {"LatticeNoData",
         [](auto l, auto b) { return BuildLatticeFunCardPack(l, b, 2, nullptr, 8, R); },
         RC_NULL_OUTPUT},
        {"FunCardTimingPart4",
         [](auto l, auto b) { return BuildDetectFunCardTimingEx(l, b, 5, 0, 4); }, RC_NULL_OUTPUT},
        {"HalfPageNoData",
         [](auto l, auto b) { return BuildRcvStorageHalfPageWrite(l, b, R, 0, 0, nullptr); },
         RC_NULL_OUTPUT},
        {"VoidPointNoData", [](auto l, auto b) { return BuildVoidPointTable(l, b, nullptr); },
         RC_NULL_OUTPUT},
        {"SelectedNoData", [](auto l, auto b) { return BuildRcvCardIsSelectedInfo(l, b, nullptr); },
         RC_NULL_OUTPUT},
        // Packets whose data is copied without a null check: refused rather
        // than read from a null pointer.
        {"QuickDetectExNoData",
         [](auto l, auto b) { return BuildQucikDetectRcvCardEx(l, b, 9, nullptr, 2); },
         RC_NULL_OUTPUT},
        {"RTCTimeNoData", [](auto l, auto b) { return BuildRcvRTCTime(l, b, R, nullptr, 8); },
         RC_NULL_OUTPUT},
        {"EepromWriteNoData",
         [](auto l, auto b) { return BulidEepromFlashOperation(l, b, R, 0x86, 0, nullptr, 8); },
         RC_NULL_OUTPUT},
        {"ModuleFlashWriteNoData",
         [](auto l, auto b) {
             // Unlike the card flash write, which sends a zero-filled data area for null data, the
             // module write must refuse it.
             return BuildModuleFlashOperation(l, b, R, 1, 2, 0x85, 7, 0, 1, nullptr, 256);
         },
         RC_NULL_OUTPUT},
        {"ModuleFlashDetectNoData",
         [](auto l, auto b) { return BuildModuleFlashDetect(l, b, R, nullptr, 8); },
         RC_NULL_OUTPUT},
        {"ManualPackNoData",
         [](auto l, auto b) { return BuilRcvManualPack(l, b, R, 1, 2, 3, nullptr, 64); },
         RC_NULL_OUTPUT},
        {"SeamDataNoData",
         [](auto l, auto b) { return BuildSeamCorrect(l, b, R, 0x66, kSeam, nullptr, 8, 0); },
         RC_NULL_OUTPUT},
        {"NewFunFlashExNoData",
         [](auto l, auto b) {
             // Null is refused for a write of 256 bytes, though the erase in the table passes null
             // with length 0 and succeeds.
             return BuildNewFunCardFlashOperationEx(l, b, R, 0x85, 0, 0, nullptr, 256, 0);
         },
         RC_NULL_OUTPUT},
        {"NewFunFlashNoData",
         [](auto l, auto b) {
             // 0x77 counts as an operation with data here, so null has to be refused just as for a
             // write.
             return BuildNewFunCardFlashOperation(l, b, 1, 0x77, 0, 0, nullptr, 256, 0);
         },
         RC_NULL_OUTPUT},
        {"FiberBlockNoData",
         [](auto l, auto b) { return BuildFiberPack(l, b, 6, 0, 0x86, 0, 0, 0, 0, nullptr); },
         RC_NULL_OUTPUT},
        {"FiberTailNoData",
         [](auto l, auto b) { return BuildFiberPack(l, b, 6, 0, 0x87, 0, 0, 0, 0, nullptr); },
         RC_NULL_OUTPUT},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Preset so that an early store shows: a refused call has to leave both outputs as the
        // caller set them, which also means there is no buffer to free.
        uint32_t len = 77;
        unsigned char sentinel = 0;
        unsigned char* buf = &sentinel;
        EXPECT_EQ(c.build(&len, &buf), c.rc);
        EXPECT_EQ(len, 77u);
        EXPECT_EQ(buf, &sentinel);
    }
}

// Thirteen entries are the most that fit; the last one of the module form
// ends at byte 122.
TEST(ReceiverPackets, ThirteenCrcEntriesFit) {
    // Thirteen entries of two words each, 104 bytes in the packet.
    uint32_t entries[26];
    // Word i holds the byte i + 1 four times, from 01 01 01 01 up to 1A 1A 1A 1A. Byte order plays
    // no part, and a word in the wrong place is still recognised.
    for (uint32_t i = 0; i < 26; ++i) entries[i] = 0x01010101u * (i + 1);
    uint32_t len = 0;
    unsigned char* buf = nullptr;
    // The module form is used because its entries start latest, at byte 19, which leaves the least
    // room.
    ASSERT_EQ(BuildEnableCalcModuleCrc(&len, &buf, R, 1, 2, 6, true, true, 13, entries, 0), RC_OK);
    ASSERT_EQ(len, 128u);
    // The count sits directly in front of the entries, in a single byte.
    EXPECT_EQ(buf[18], 13);
    // The first entry covers bytes 19 to 26, its two words being 1 and 2.
    EXPECT_EQ(std::vector<unsigned char>(buf + 19, buf + 27),
              (std::vector<unsigned char>{1, 1, 1, 1, 2, 2, 2, 2}));
    // The last entry starts at 19 + 12 * 8 = 115 and ends at byte 122. The five bytes from 123 to
    // 127 must stay zero.
    EXPECT_EQ(std::vector<unsigned char>(buf + 115, buf + 128),
              (std::vector<unsigned char>{25, 25, 25, 25, 26, 26, 26, 26, 0, 0, 0, 0, 0}));
    delete[] buf;
}

}  // namespace
