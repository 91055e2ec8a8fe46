/*
 * Decodes binary device answers into SNewSenderCardInfo records and answers questions about the
 * records it holds. An answer is a chain of blocks, each with an 8-byte head that carries the type
 * at byte 4 and the whole block length at bytes 6 and 7, low byte first. InitFromDetectBack and
 * InitNewSenderSpecifyInfo first walk the whole chain, copying usable blocks into local buffers,
 * and write to the record only once the walk has succeeded, so a broken answer leaves it
 * unchanged. The Apply functions then read fixed offsets, relying on the walk having zero-filled
 * short blocks. Some steps use fields set by earlier ones, so the order of the calls matters. The
 * list m_senderInfos owns its records, and the query methods look them up by ID or by position and
 * fall back to a default when there is none.
 */
#include "ProcessorZInfo.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "ProcessorKey.h"
#include "ResultCode.h"
#include "SenderInfoList.h"

namespace {

// Shared by every CProcessorZInfo object. It is atomic so that setting the hook and reading it
// from different threads do not race. Null means that nothing is called.
std::atomic<void (*)()> g_freeSeam{nullptr};

// Returned for null arguments, for an answer too short to hold a block with data, for a block
// length that does not fit, and for a chain without a single usable block.
constexpr uint32_t kBadAnswer = RC_BAD_BLOCK_STREAM;  // 0xE0830013

// Reads the low byte first: the bytes 34 12 give 0x1234. There is no bounds check, so the caller
// must know that at + 1 lies inside the buffer.
uint16_t LE16(const unsigned char* b, size_t at) {
    return uint16_t(b[at] | (b[at + 1] << 8));
}
// Each byte is widened before the shift. Without that, a top byte of 0x80 or more would be shifted
// into the sign bit of an int.
uint32_t LE32(const unsigned char* b, size_t at) {
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) |
           (uint32_t(b[at + 3]) << 24);
}
bool Bit(uint32_t word, int bit) {
    return (word >> bit) & 1u;
}

// Largest size kept of each block type; 0 for the types read to their end.
size_t MaxSize(unsigned type) {
    // The sizes include the 8-byte head: 8 + 352 is the head and 44 port areas of 8 bytes. The
    // walk pads a shorter block with zeros up to this size, and the Apply functions read without
    // checks because of it. Reading a field further back in a block therefore needs a larger size
    // here first.
    switch (type) {
        case 2:
            return 138;
        case 3:
            return 130;
        case 4:
            return 16;
        case 5:
            return 183;
        case 6:
            return 8 + 352;
        case 9:
            return 8 + 512;
        case 10:
            return 524;
        case 11:
            return 8 + 256;
        case 12:
            return 300;
        case 13:
            return 36;
        case 14:
            return 40;
        case 15:
            return 37;
        case 17:
            return 25;
        case 18:
            return 264;
        case 33:
            return 28;
        default:
            return 0;
    }
}

// Blocks read to their end still have a fixed head that is read whole; a
// shorter block is zero-filled to it.
size_t HeadSize(unsigned type) {
    // The heads end where the entries start: at 17 in ApplyIdentity, 10 in ApplyOutputPorts and 14
    // in ApplySubBoards. The default of 9 covers the count byte that ApplyInputs reads.
    switch (type) {
        case 1:
            return 17;
        case 7:
            return 10;
        case 25:
            return 14;
        default:
            return 9;
    }
}

// The walk skips a type that is not listed without failing the answer. The listed values are all
// below 64, so this test also keeps the type byte within the 64-element arrays of
// InitFromDetectBack. A larger type would need larger arrays as well.
bool IsKnownType(unsigned type) {
    switch (type) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 17:
        case 18:
        case 25:
        case 33:
        case 41:
            return true;
        default:
            return false;
    }
}

// Three runs of entries follow each other from byte 17, and the offset is carried from one run to
// the next. The counts are stored as sent, so they can be larger than the 16 entries kept of each
// run, and a reader of the arrays must limit its index itself.
void ApplyIdentity(const std::vector<unsigned char>& b, SNewSenderCardInfo& s) {
    s.senderType = b[8];
    s.version = LE16(b.data(), 9);
    s.programCount = b[11];
    s.extProgramCount = b[12];
    s.auxEntryCount = b[13];
    size_t at = 17;
    for (unsigned i = 0; i < s.programCount && at + 20 <= b.size(); ++i, at += 20) {
        // Surplus entries are stepped over instead of ending the loop, because the next run starts
        // behind them. With 18 programs the extended entries begin at 17 + 18 * 20 = 377, although
        // only 16 programs are stored.
        if (i >= 16) continue;
        SZProgramEntry& e = s.programs[i];
        e.programStatus = b[at];
        e.programType = LE16(b.data(), at + 1);
        std::memcpy(e.programInfo, &b[at + 3], 4);
        for (int k = 0; k < 4; ++k) e.programWords[k] = LE16(b.data(), at + 7 + 2 * k);
    }
    for (unsigned i = 0; i < s.extProgramCount && at + 20 <= b.size(); ++i, at += 20) {
        if (i >= 16) continue;
        SZExtProgramEntry& e = s.extPrograms[i];
        e.extStatus = b[at];
        e.extType = LE16(b.data(), at + 1);
        e.extSub = b[at + 3];
        std::memcpy(e.extInfo, &b[at + 4], 3);
        e.extWord0 = LE16(b.data(), at + 7);
        std::memcpy(e.extData, &b[at + 9], 4);
        e.extWord1 = LE16(b.data(), at + 13);
    }
    // These entries are 18 bytes long, not 20, and only their first four bytes are used.
    for (unsigned i = 0; i < s.auxEntryCount && at + 18 <= b.size(); ++i, at += 18) {
        if (i >= 16) continue;
        s.auxEntries[i].aux0 = b[at];
        s.auxEntries[i].aux1 = b[at + 1];
        s.auxEntries[i].auxWord = LE16(b.data(), at + 2);
    }
}

// The texts are copied as raw bytes and no terminator is written here, so a reader should bound
// them by the field size.
void ApplyNames(const unsigned char* b, SNewSenderCardInfo& s) {
    std::memcpy(s.senderName, b + 8, 64);
    std::memcpy(s.serialNumber, b + 72, 32);
    s.showCustomType = b[104] & 1;
    s.customTypeSet = (b[104] >> 1) & 1;
    std::memcpy(s.customTypeName, b + 105, 16);
    s.nameByte = b[121];
    std::memcpy(s.nameBytes8, b + 122, 8);
    std::memcpy(s.nameBytes4, b + 130, 4);
}

// Spreads the bits of three stored status words over single flags. It reads the words from the
// record, not from the block, so ApplyStatus has to store them first.
void ApplyStatusFlags(SNewSenderCardInfo& s) {
    const uint32_t w0 = s.statusWord0, w1 = s.statusWord1, w3 = s.statusWord3;
    // The position in this table is the bit number, and nullptr marks a bit without a field.
    // Adding or removing a line in the middle would shift every flag after it to the wrong bit.
    bool* const word0[32] = {&s.blackScreen,
                             &s.screenFrozen,
                             nullptr,
                             &s.fibreOutput,
                             &s.zeroDelay,
                             &s.status0Bit5,
                             &s.chainEnd,
                             &s.betterGray,
                             &s.status0Bit8,
                             &s.supportsNetControl,
                             &s.status0Bit10,
                             &s.supports3D,
                             &s.layoutFromProcessor,
                             &s.status0Bit13,
                             &s.supportsXYOffset,
                             &s.hdrEnabled,
                             &s.supportsHDR,
                             &s.supportsTMode,
                             &s.status0Bit18,
                             &s.supportsDeseam,
                             &s.newBoardProtocol,
                             &s.status0Bit21,
                             nullptr,
                             &s.newMainBoard,
                             &s.supportsEncryption,
                             &s.status0Bit25,
                             &s.status0Bit26,
                             &s.supportsNew3D,
                             nullptr,
                             nullptr,
                             &s.status0Bit30,
                             &s.supportsSplitLine};
    for (int bit = 0; bit < 32; ++bit)
        if (word0[bit]) *word0[bit] = Bit(w0, bit);
    // Stored inverted: a clear bit 0 sets it. A block that was cut short and filled with zeros
    // therefore sets it too.
    s.videoInputType = !Bit(w1, 0);
    // These lists name the bit number in each pair, so their order is free and bits without a
    // field are simply left out.
    const std::pair<int, bool*> word1[] = {
        {3, &s.supportsExactColor},      {5, &s.exactColorEnabled},
        {6, &s.hdrDynamicCaliEnabled},   {7, &s.supportsHLG},
        {9, &s.supportsInputRange},      {10, &s.supportsVSyncMultiFreq},
        {11, &s.supportsColorCube},      {12, &s.supportsGenLock},
        {13, &s.supportsNIn1Board},      {14, &s.supportsColorTempFlag},
        {17, &s.supportsInputAudio},     {18, &s.supports10And12Bit},
        {20, &s.status1Bit20},           {21, &s.supports5GNetPort},
        {23, &s.status1Bit23},           {24, &s.status1Bit24},
        {26, &s.status1Bit26},           {27, &s.supportsColorCurve},
        {28, &s.supportsSplitNetPort},   {29, &s.status1Bit29},
        {31, &s.supportsSelectMultiFreq}};
    for (const auto& f : word1) *f.second = Bit(w1, f.first);
    const std::pair<int, bool*> word3[] = {{2, &s.supportsFrameRemapping},
                                           {3, &s.supports3DLUT},
                                           {4, &s.status3Bit4},
                                           {6, &s.supportsLowLatencyBoard},
                                           {7, &s.status3Bit7},
                                           {10, &s.supportsVirtualPix},
                                           {11, &s.status3Bit11},
                                           {12, &s.supportsVirtualPixTrace},
                                           {14, &s.status3Bit14},
                                           {15, &s.status3Bit15},
                                           {19, &s.supportsVirtualPixOffset},
                                           {22, &s.supportsFixFrame},
                                           {24, &s.supportsSharpenAdjust},
                                           {27, &s.supportsDynamicBrightness}};
    for (const auto& f : word3) *f.second = Bit(w3, f.first);
}

void ApplyStatus(const unsigned char* b, SNewSenderCardInfo& s) {
    s.statusWord0 = LE32(b, 8);
    s.statusWord1 = LE32(b, 12);
    s.statusWord2 = LE32(b, 16);
    s.statusWord3 = LE32(b, 20);
    // Capped at 44, the number of areas that ApplyPortAreas fills, so that a port number below
    // portCount is a valid index into portAreas.
    s.portCount = std::min<uint8_t>(b[32], 44);
    s.statusByte1 = b[33];
    s.statusByte2 = b[34];
    s.statusByte3 = b[35];
    s.testMode = b[36];
    s.portBackup = b[37];
    s.syncSource = b[38];
    s.fadingEnabled = b[39] != 0;
    s.statusWordA = LE16(b, 40);
    std::memcpy(s.portBackupSigns, b + 42, 8);
    s.outputColorDepth = b[50];
    for (int k = 0; k < 3; ++k) s.customTestRGB[k] = LE16(b, 51 + 2 * k);
    s.statusWordB = b[57];
    s.selfFrameRate = b[58];
    s.statusByte4 = b[59];
    s.statusByte5 = b[60];
    std::memcpy(s.timingValue0, b + 61, 4);
    std::memcpy(s.vsyncDelay, b + 65, 4);
    s.projectAreaStart = b[73];
    s.projectAreaSize = b[74];
    s.timingWord = LE16(b, 75);
    s.statusByte6 = b[77];
    s.hdrStatus = b[78];
    s.inputAudio = b[89];
    std::memcpy(s.timingValue1, b + 90, 4);
    s.vsyncMultiFreq = b[94];
    s.gostravinChange = b[98];
    s.vsyncLock = b[100];
    s.netPortConfig = b[101];
    s.statusByte7 = b[102];
    s.vsyncMultiWay = b[103];
    s.vsyncMultiFlag = b[108] != 0;
    s.lowLatencyBoard = b[110];
    // One byte holds two values: bit 0 is the latency flag and bits 1 to 3 are the reason. For
    // 0x05 the flag is 1 and the reason is (5 >> 1) & 7 = 2, so bLowLatencyEffective becomes false
    // below.
    s.virtualPixLatency = b[111] & 1;
    s.lowLatencyReason = (b[111] >> 1) & 7;
    s.virtualPixState = b[113];
    s.virtualPixExtend = b[115];
    s.virtualPixTrace = b[116] & 1;
    s.statusFlagA = (b[116] >> 4) & 1;
    s.statusFlagB = (b[116] >> 5) & 1;
    // Must come after the status words are stored and before bLowLatencyEffective is worked out,
    // because that uses zeroDelay, which is set in here.
    ApplyStatusFlags(s);
    // The device names a reason only while low latency, switched on, is
    // not in effect.
    s.bLowLatencyEffective = s.zeroDelay && s.lowLatencyReason == 0;
}

// The parts are stored as sent, without a calendar check, so a zero-filled block gives month 0 and
// day 0.
void ApplyTime(const unsigned char* b, SNewSenderCardInfo& s) {
    s.senderTime.year = LE16(b, 8);
    s.senderTime.month = b[10];
    s.senderTime.day = b[11];
    s.senderTime.hour = b[12];
    s.senderTime.minute = b[13];
    s.senderTime.second = b[14];
    s.senderTime.timeExtra = b[15];
}

void ApplyColour(const unsigned char* b, SNewSenderCardInfo& s) {
    // The four bytes are taken over as the bit pattern of a float, which can also be NaN or
    // infinite. GetRealTimeBright tests for that before it calculates with the value.
    std::memcpy(&s.brightness, b + 8, 4);
    std::memcpy(s.colorTempGains, b + 12, 12);
    s.colorTemperature = LE16(b, 24);
    s.colorTempEnabled = b[26] != 0;
    s.colorFlags = b[28];
    std::memcpy(s.rgbwAfterCali, b + 29, 48);
    s.colorSpaceMode = b[81];
    std::memcpy(s.colorBlock1, b + 82, 16);
    std::memcpy(s.colorBlock2, b + 98, 16);
    s.boardKind = b[114];
    s.colorWord = LE16(b, 115);
    // Only the exact value 1 switches this on, unlike colorTempEnabled, where any non-zero byte
    // does.
    s.hdrDynamicCali = b[125] == 1;
    s.preCaliKnown = b[130];
    std::memcpy(s.rgbwBeforeCali, b + 131, 48);
}

// Writes all 44 areas whatever number of ports the device has. Areas that a short block did not
// carry become zero, not what the record held before.
void ApplyPortAreas(const unsigned char* b, SNewSenderCardInfo& s) {
    for (int i = 0; i < 44; ++i) {
        const size_t at = 8 + 8 * size_t(i);
        s.portAreas[i] = {LE16(b, at), LE16(b, at + 2), LE16(b, at + 4), LE16(b, at + 6)};
    }
}

// Layout: the port count p, the fibre port count e, p + e entries of 3 bytes, a tail byte, the
// slots per fibre port m, then m * e slot entries. With p = 16 and e = 2 the entries fill bytes 10
// to 63, the tail byte is at 64, m is at 65 and the slots start at 66. How the entries are
// arranged depends on senderType and fibreOutput, so the identity and status blocks have to be
// applied before this one.
void ApplyOutputPorts(const std::vector<unsigned char>& b, SNewSenderCardInfo& s) {
    const unsigned p = b[8], e = b[9];
    struct SEntry {
        uint16_t value;
        uint8_t flags;
    };
    std::vector<SEntry> first, slots;
    size_t at = 10;
    for (unsigned i = 0; i < p + e && at + 3 <= b.size(); ++i, at += 3)
        first.push_back({LE16(b.data(), at), b[at + 2]});
    // Stays in force when the block ends before the byte that gives the slots per fibre port.
    unsigned m = 10;
    // The tail byte follows whole entries only: a block cut inside an entry
    // has none.
    if (first.size() == p + e && at < b.size()) {
        s.portTailByte = b[at++];
        if (at < b.size()) m = b[at++];
        if (at < b.size())
            for (unsigned i = 0; i < m * e && at + 3 <= b.size(); ++i, at += 3)
                slots.push_back({LE16(b.data(), at), b[at + 2]});
    }
    std::vector<SEntry> stored;
    // Appends a range but stops at the end of the source, so a block cut short yields fewer stored
    // entries instead of a read past the end.
    auto take = [&](const std::vector<SEntry>& from, size_t begin, size_t count) {
        for (size_t i = begin; i < begin + count && i < from.size(); ++i) stored.push_back(from[i]);
    };
    s.outputPortCount = uint8_t(p);
    const uint32_t type = s.senderType;
    // The sender type decides which entries become ports. Type 21 counts two slots per fibre port
    // whatever m says, and without fibre output it keeps only the first p entries.
    if (type == 21) {
        if (s.fibreOutput) {
            s.fibrePortCount = uint8_t(e);
            s.fibreSlotCount = uint8_t(2 * e);
            take(first, 0, p + e);
        } else {
            s.fibrePortCount = s.fibreSlotCount = 0;
            take(first, 0, p);
        }
    } else if (type == 54 || type == 61) {
        s.fibrePortCount = s.fibreSlotCount = 0;
        take(first, 0, p);
    } else if ((type == 51 || type == 56) && s.fibreOutput) {
        // Here the slots take the place of the first p entries, and the fibre ports follow behind
        // them. With e = 2 and m = 8, indexes 0 to 15 are slots and 16 and 17 are the fibre ports.
        s.fibrePortCount = uint8_t(e);
        s.fibreSlotCount = uint8_t(e * m);
        take(slots, 0, slots.size());
        take(first, p, e);
    } else {
        s.fibrePortCount = uint8_t(e);
        s.fibreSlotCount = uint8_t(e * m);
        take(first, 0, p + e);
    }
    // The record has room for 44 entries, while p and e are bytes and can add up to far more. Only
    // the stored entries are written; later positions keep what the record held.
    for (size_t i = 0; i < stored.size() && i < 44; ++i) {
        s.portValues[i] = stored[i].value;
        s.portFlags[i] = stored[i].flags;
    }
}

// Reads 21-byte entries from byte 9 until the count is reached or an entry is incomplete.
// inputCount keeps the number sent, even if fewer entries arrived or more than the 32 that fit;
// FillBoardViews makes the limited count.
void ApplyInputs(const std::vector<unsigned char>& b, SNewSenderCardInfo& s) {
    const unsigned c = b[8];
    s.inputCount = uint8_t(c);
    for (unsigned i = 0; i < c; ++i) {
        const size_t at = 9 + 21 * size_t(i);
        if (at + 21 > b.size()) break;
        const unsigned char* e = &b[at];
        // The two arrays have different limits: the board number is kept for the first 21 inputs
        // and the full details for the first 32.
        if (i < 21) s.inputBoards[i] = e[0];
        if (i >= 32) continue;
        SSenderVideoInfo& in = s.inputs[i];
        in.inputBoard = e[0];
        in.inputValid = e[1];
        in.inputKind = e[2];
        in.inputWord0 = LE16(e, 3);
        in.inputWord1 = LE16(e, 5);
        in.inputWord2 = LE16(e, 7);
        in.inputWidth = LE16(e, 9);
        in.inputHeight = LE16(e, 11);
        in.inputWord3 = LE16(e, 13);
        std::memcpy(&in.frameRate, e + 15, 4);
        in.inputScanFlags = e[19];
        // Byte 1 of the entry is stored whole as inputValid and also split here. For 0x53, bit 1
        // gives dpFlag 1, bits 4 and 5 are 1 and give dpEdidExpand 1, and bits 6 and 7 are 1 and
        // give hdmiEdidExpand 1. The two-bit values 2 and 3 count as 0.
        in.dpFlag = (e[1] >> 1) & 1;
        in.dpEdidExpand = ((e[1] >> 4) & 3) == 1 ? 1 : 0;
        in.hdmiEdidExpand = ((e[1] >> 6) & 3) == 1 ? 1 : 0;
    }
}

void Apply3D(const unsigned char* b, SNewSenderCardInfo& s) {
    s.mode3D = b[8];
    s.eye3D = b[9];
    std::memcpy(s.data3D, b + 10, 4);
    s.order3D = b[14];
    s.offset3D = LE16(b, 15);
    s.delay3D = LE16(b, 17);
    std::memcpy(s.rightEye3D, b + 28, 8);
}

// blen is the length the device sent, not the size of the padded buffer. A block of 40 bytes
// therefore updates (40 - 8) / 16 = 2 cuts and leaves the others alone, where the padding would
// have cleared them. It must be at least 8, or the subtraction wraps around.
void ApplyInputCuts(const unsigned char* b, size_t blen, SNewSenderCardInfo& s) {
    const size_t n = std::min<size_t>((blen - 8) / 16, 32);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char* e = b + 8 + 16 * i;
        SZInputCut& c = s.inputCuts[i];
        c.cutBoard = e[0];
        c.cutEnabled = e[1] & 1;
        c.cutFlag2 = e[1] & 2;
        c.cutX = LE16(e, 2);
        c.cutY = LE16(e, 4);
        c.cutWidth = LE16(e, 6);
        c.cutHeight = LE16(e, 8);
    }
}

// Unlike the input cuts, all 32 layers are always written, so a layer that a short block lacks is
// set to zero.
void ApplyLayers(const unsigned char* b, SNewSenderCardInfo& s) {
    s.canvasWidth = LE16(b, 8);
    s.canvasHeight = LE16(b, 10);
    for (int i = 0; i < 32; ++i) {
        const unsigned char* e = b + 12 + 16 * i;
        SSenderLayer& l = s.layers[i];
        l.layerSource = e[0];
        std::memcpy(l.layerData, e + 1, 4);
        l.layerFlags = e[5];
        l.layerX = LE16(e, 6);
        l.layerY = LE16(e, 8);
        l.layerWidth = LE16(e, 10);
        l.layerHeight = LE16(e, 12);
    }
}

// The 8-byte head of an EDID entry, in the list and in the detail reply alike.
void ReadEdidEntry(const unsigned char* e, SZEdidEntry& d) {
    d.edidIndex = e[0];
    d.edidKind = e[1];
    d.edidWidth = LE16(e, 2);
    d.edidHeight = LE16(e, 4);
    d.edidRate = e[6];
    // The last byte is shared: for 0x1A the mode is 2 (bits 0 to 2), the custom bit 3 is set and
    // the flag in bit 4 is set.
    d.edidMode = e[7] & 7;
    d.edidCustom = (e[7] >> 3) & 1;
    d.edidFlag = e[7] & 0x10;
}

void ApplyEdids(const unsigned char* b, size_t blen, SNewSenderCardInfo& s) {
    // Counts by the sent length, as ApplyInputCuts does, so entries missing from a shorter list
    // keep their old values.
    const size_t n = std::min<size_t>((blen - 8) / 8, 32);
    for (size_t i = 0; i < n; ++i) {
        ReadEdidEntry(b + 8 + 8 * i, s.inputEdids[i]);
    }
}

// Each of the four groups takes 73 bytes: 9 bytes of head and 4 items of 16 bytes.
void ApplyJoints(const unsigned char* b, SNewSenderCardInfo& s) {
    for (int g = 0; g < 4; ++g) {
        const unsigned char* e = b + 8 + 73 * g;
        SZJointGroup& j = s.jointGroups[g];
        j.jointIndex = e[0];
        j.jointX = LE16(e, 4);
        j.jointY = LE16(e, 6);
        // The cap keeps both the item index and the read within the group. Without it, a larger
        // count would run into the bytes of the next group. Items from itemCount on are not
        // written, so readers have to stop at the count.
        j.itemCount = std::min<uint8_t>(e[8], 4);
        for (int k = 0; k < j.itemCount; ++k) {
            const unsigned char* it = e + 9 + 16 * k;
            j.items[k].item0 = it[0];
            j.items[k].item1 = it[1];
            for (int w = 0; w < 6; ++w) j.items[k].words[w] = LE16(it, 4 + 2 * w);
        }
    }
}

void ApplyNetwork(const unsigned char* b, SNewSenderCardInfo& s) {
    s.ipMode = b[8];
    std::memcpy(s.ipAddress, b + 9, 4);
    std::memcpy(s.subnetMask, b + 13, 4);
    std::memcpy(s.gateway, b + 17, 4);
    s.dmxStart = LE16(b, 21);
}

void ApplyArtnet(const unsigned char* b, SNewSenderCardInfo& s) {
    s.artnetUniverse = LE16(b, 8);
    for (int k = 0; k < 4; ++k) s.dmxFlags[k] = b[10] & (1u << k);
    // The four entries of 4 bytes fill bytes 11 to 26, which is why the name word follows at 27.
    for (int k = 0; k < 4; ++k) {
        const unsigned char* e = b + 11 + 4 * k;
        s.presetEntries[k].presetWord = LE16(e, 0);
        s.presetEntries[k].presetByte0 = e[2];
        s.presetEntries[k].presetByte1 = e[3];
    }
    s.presetNameWord = LE16(b, 27);
    s.artnetByte0 = b[29];
    s.artnetByte1 = b[30];
    s.artnetWord = LE16(b, 35);
}

// Keeps at most four boards but records the count as sent. If the device reports 6 boards, four
// are stored and subBoardCount is 6, so a loop over subBoards has to limit it, as FillBoardViews
// does.
void ApplySubBoards(const std::vector<unsigned char>& b, SNewSenderCardInfo& s) {
    const unsigned count = LE16(b.data(), 8);
    unsigned stored = 0;
    for (unsigned i = 0; i < count && stored < 4; ++i) {
        const size_t at = 14 + 14 * size_t(i);
        if (at + 14 > b.size()) break;
        const unsigned char* e = &b[at];
        SZSubBoard& d = s.subBoards[stored++];
        d.boardType = LE16(e, 0);
        d.boardSignal = e[2];
        d.boardWord = LE16(e, 3);
        std::memcpy(d.boardInputs, e + 6, 8);
    }
    s.subBoardCount = uint16_t(count);
}

// Takes 4 bytes of each 6-byte entry. Both walks use it for block type 41 and accept that block
// only with one or more whole entries, so the size is never below 8 here.
void ApplyBalance(const std::vector<unsigned char>& b, SNewSenderCardInfo& s) {
    const size_t n = std::min<size_t>((b.size() - 8) / 6, 32);
    for (size_t i = 0; i < n; ++i) std::memcpy(s.inputBalance[i], &b[8 + 6 * i], 4);
}

}  // namespace

// A block type that occurs twice counts once, with the later block replacing the earlier one.
// Fields whose block is absent keep the values the record came with, so a record can be filled by
// several answers.
uint32_t CProcessorZInfo::InitFromDetectBack(const unsigned char* answer, unsigned int length,
                                             SNewSenderCardInfo* info) {
    if (!answer || !info || length < 9) return kBadAnswer;
    std::vector<unsigned char> blocks[64];
    bool seen[64] = {};
    size_t lengths[64] = {};
    bool any = false;
    unsigned lastIdentityType = 0, subBoardOwnerType = 0;
    size_t pos = 0;
    // A rest of 8 bytes or less cannot hold a block with data, so it is ignored and does not fail
    // the answer. The subtraction cannot wrap, because no step goes beyond the end.
    while (length - pos > 8) {
        const unsigned type = answer[pos + 4];
        const size_t blen = LE16(answer, pos + 6);
        // A length below 8 would not even cover the head, and a length of 0 would keep the loop on
        // the same block forever. The second test keeps the copy below inside the answer.
        if (blen < 8 || blen > length - pos) return kBadAnswer;
        const size_t data = blen - 8;
        // For some types the data must also consist of whole entries: 8 bytes for types 6 and 11,
        // 16 for type 9 and 6 for type 41. A block that fails this is passed over and the walk
        // goes on.
        const bool taken = IsKnownType(type) && !(type == 6 && data % 8 != 0) &&
                           !(type == 8 && blen < 9) && !(type == 9 && data % 16 != 0) &&
                           !(type == 11 && data % 8 != 0) &&
                           !(type == 41 && (data == 0 || data % 6 != 0));
        // Remembers the sender type of the nearest identity block before the sub-board block. An
        // answer can hold several identity blocks, and the stored one is the last, which need not
        // be the one the sub-boards followed.
        if (type == 1 && blen > 8) lastIdentityType = answer[pos + 8];
        if (type == 25 && taken) subBoardOwnerType = lastIdentityType;
        if (taken) {
            lengths[type] = blen;
            const size_t max = MaxSize(type);
            std::vector<unsigned char>& kept = blocks[type];
            kept.assign(answer + pos, answer + pos + (max ? std::min(blen, max) : blen));
            // Padding is what permits the unchecked reads later. Types with a fixed size grow to
            // exactly that size, the others only to their head.
            kept.resize(max ? max : std::max(blen, HeadSize(type)), 0);
            seen[type] = true;
            any = true;
        }
        pos += blen;
    }
    if (!any) return kBadAnswer;
    SNewSenderCardInfo& s = *info;
    // Identity and status come first because ApplyOutputPorts uses senderType and fibreOutput from
    // them.
    if (seen[1]) ApplyIdentity(blocks[1], s);
    if (seen[2]) ApplyNames(blocks[2].data(), s);
    if (seen[3]) ApplyStatus(blocks[3].data(), s);
    if (seen[4]) ApplyTime(blocks[4].data(), s);
    if (seen[5]) ApplyColour(blocks[5].data(), s);
    if (seen[6]) ApplyPortAreas(blocks[6].data(), s);
    if (seen[7]) ApplyOutputPorts(blocks[7], s);
    if (seen[8]) ApplyInputs(blocks[8], s);
    // The length is capped like the kept copy, so the entry count is never worked out from bytes
    // that were cut off.
    if (seen[9]) ApplyInputCuts(blocks[9].data(), std::min<size_t>(lengths[9], 8 + 512), s);
    if (seen[10]) ApplyLayers(blocks[10].data(), s);
    if (seen[11]) ApplyEdids(blocks[11].data(), std::min<size_t>(lengths[11], 8 + 256), s);
    if (seen[12]) ApplyJoints(blocks[12].data(), s);
    if (seen[13]) Apply3D(blocks[13].data(), s);
    if (seen[14]) ApplyNetwork(blocks[14].data(), s);
    if (seen[15]) ApplyArtnet(blocks[15].data(), s);
    // For these four sender types the sub-board block is not stored. When no identity block came
    // before it the owner type is 0, and the block is applied.
    if (seen[25] && subBoardOwnerType != 8 && subBoardOwnerType != 18 && subBoardOwnerType != 21 &&
        subBoardOwnerType != 54)
        ApplySubBoards(blocks[25], s);
    if (seen[33]) {
        s.volume = blocks[33][8];
        s.volumeMode = blocks[33][10];
    }
    if (seen[41]) ApplyBalance(blocks[41], s);
    if (seen[17]) {
        s.pictureMode = blocks[17][8];
        std::memcpy(s.pictureAdjust, &blocks[17][9], 16);
    }
    if (seen[18]) std::memcpy(s.rawBlock18, &blocks[18][8], 176);
    // Comes last, as it derives its fields from the status word, the inputs and the sub-boards
    // applied above.
    FillBoardViews(s);
    return RC_OK;
}

// Rebuilds the fields that are derived from others. Code that changes statusWord0, the inputs or
// the sub-boards of a record has to call it again to keep them in step.
void CProcessorZInfo::FillBoardViews(SNewSenderCardInfo& s) {
    s.bHdmiDpBoard = (s.statusWord0 >> 20) & 1;
    s.activeInputCount = std::min<uint8_t>(s.inputCount, 32);
    // Positions from activeInputCount on are set to 0, so no board number from an earlier answer
    // stays behind.
    for (int k = 0; k < 32; ++k)
        s.activeInputs[k] = k < s.activeInputCount ? s.inputs[k].inputBoard : 0;
    const int stored = std::min<int>(s.subBoardCount, 4);
    // Becomes true as soon as one board has a non-zero signal byte or an input number other than 0
    // and 0xFF. Four boards with signal 0 and only 0 and 0xFF as input numbers do not count as a
    // board list.
    bool carriesInputs = false;
    std::memset(s.newInputBoards, 0, sizeof s.newInputBoards);
    for (int i = 0; i < stored; ++i) {
        const SZSubBoard& b = s.subBoards[i];
        SZNewInputBoard& d = s.newInputBoards[i];
        d.boardSlot = uint16_t(i);
        d.boardType = b.boardType;
        d.inputCount = b.boardSignal;
        std::memcpy(d.inputNumbers, b.boardInputs, sizeof b.boardInputs);
        if (b.boardSignal != 0) carriesInputs = true;
        for (uint8_t c : b.boardInputs)
            if (c != 0 && c != 0xFF) carriesInputs = true;
    }
    // This is the count as sent, which can be larger than the at most four entries filled above.
    s.newBoardCount = carriesInputs ? s.subBoardCount : 0;
    // The old protocol's descriptors are no board list: left typed, a
    // board query by position would take them for typed boards.
    if (!carriesInputs) std::memset(s.newInputBoards, 0, sizeof s.newInputBoards);
}

// The object owns the cipher and sets its key here, before ApplyLock can use it on an encrypted
// lock block.
CProcessorZInfo::CProcessorZInfo(SCreateSetInfo& info) : CProcessorInfo(info), m_pAES(new CAES) {
    m_pAES->SetKey(GetProcessorKey().c_str());
}

CProcessorZInfo::~CProcessorZInfo() {
    DeleteAllSenderZInfo();
    delete m_pAES;
}

namespace {

// Three kinds of result: a size to pad or cut to, 0 for a block read to its end, and size_t(-1)
// for a type this answer does not use. The sizes follow the layouts, for example 780 = 8 + 16
// presets of 48 bytes + a 4-byte mask.
size_t SpecificMaxSize(unsigned type) {
    switch (type) {
        case 19:
            return 780;
        case 20:
            return 649;
        case 21:
            return 65;
        case 24:
            return 272;
        case 35:
            return 143;
        case 37:
            return 332;
        case 38:
            return 69;
        case 39:
            return 384;
        case 43:
            return 9;
        case 44:
            return 1040;
        case 45:
            return 1033;
        case 46:
            return 1552;
        case 47:
            return 1084;
        case 48:
            return 232;
        case 49:
            return 29;
        case 57:
            return 16;
        case 41:
            return 0;  // read to its end
        default:
            return size_t(-1);
    }
}

void ApplyPortGroups(const unsigned char* b, SNewSenderCardInfo& s) {
    const unsigned count = b[8];
    // Both 0 and 255 mean that there are no groups, so 255 must not be taken for a count.
    if (count == 0 || count == 255) {
        s.portGroupCount = 0;
        std::memset(s.portGroups, 0, sizeof s.portGroups);
        return;
    }
    // Clearing first removes groups left from a longer list. At most 16 groups are stored, while
    // portGroupCount keeps the number sent.
    std::memset(s.portGroups, 0, sizeof s.portGroups);
    s.portGroupCount = uint8_t(count);
    for (unsigned g = 0; g < count && g < 16; ++g) {
        const unsigned char* e = b + 9 + 40 * g;
        std::memcpy(s.portGroups[g].groupPortMask, e + 32, 8);
        std::memcpy(s.portGroups[g].groupData, e, 32);
    }
}

// Whether the last 32 bytes are encrypted is read from supportsEncryption, which comes from the
// status block. The record therefore has to go through InitFromDetectBack before this block is
// applied.
void ApplyLock(const unsigned char* b, SNewSenderCardInfo& s, const CAES& aes) {
    std::memcpy(s.lockBytes, b + 8, 8);
    s.lockWord = LE32(b, 16);
    s.endYear = LE16(b, 24);
    s.endMonth = b[26];
    s.endDay = b[27];
    s.lockFlag = b[32] & 1;
    // Decrypted in a local copy, which leaves the received block as it was. The 32 bytes are two
    // AES blocks and split into 15 bytes of text, a 4-byte value and a 13-byte tail.
    unsigned char region[32];
    std::memcpy(region, b + 33, 32);
    if (s.supportsEncryption) {
        aes.DeAes(region, 32);
        std::memcpy(s.lockText, region, 15);
        s.lockValue = LE32(region, 15);
        std::memcpy(s.lockTail, region + 19, 13);
    } else {
        std::memcpy(s.lockText, region, 15);
        s.lockValue = LE32(region, 15);
    }
}

void ApplyPresets(const unsigned char* b, SNewSenderCardInfo& s) {
    // Each preset takes 48 bytes, 47 of name and one whose lowest bit is the colour flag. Sixteen
    // of them end at byte 776, where the mask starts.
    for (int i = 0; i < 16; ++i) {
        const unsigned char* e = b + 8 + 48 * i;
        std::memcpy(s.presets[i].presetName, e, 47);
        s.presets[i].presetIsColor = e[47] & 1;
    }
    s.presetValidMask = LE32(b, 776);
}

void ApplyEdidDetail(const unsigned char* b, SNewSenderCardInfo& s) {
    ReadEdidEntry(b + 8, s.edidDetail);
    std::memcpy(s.edidDetail.edidData, b + 16, 256);
}

void ApplySplitLine(const unsigned char* b, SNewSenderCardInfo& s) {
    s.splitLineEnabled = b[8] & 1;
    s.splitLineWord0 = b[9];
    s.splitLineWord1 = b[10];
    std::memcpy(s.splitLineData0, b + 15, 64);
    std::memcpy(s.splitLineData1, b + 79, 64);
}

void ApplyTestPatterns(const unsigned char* b, SNewSenderCardInfo& s) {
    // The entries are 10 bytes apart but only four words of each are taken, so the last two bytes
    // are skipped. Word 1 of pattern 3 is at 12 + 30 + 2 = 44.
    for (int i = 0; i < 32; ++i)
        for (int k = 0; k < 4; ++k) s.testPatterns[i][k] = LE16(b, 12 + 10 * size_t(i) + 2 * k);
}

void ApplyInputPicture(const unsigned char* b, SNewSenderCardInfo& s) {
    s.inputPictureEnabled = b[8] != 0;
    std::memcpy(s.inputPictureData, b + 9, 48);
    s.inputPictureByte = b[57];
    for (int k = 0; k < 6; ++k) s.inputPictureFlags[k] = b[58 + k] != 0;
    s.inputPictureValue = b[64];
    s.inputPictureFlag7 = b[65] != 0;
    std::memcpy(s.inputPictureBytes, b + 66, 3);
}

void ApplyFrameWords(const unsigned char* b, SNewSenderCardInfo& s) {
    s.frameWordByte = b[8];
    for (int k = 0; k < 6; ++k) s.frameWords[k] = LE16(b, 9 + 2 * size_t(k));
}

// The four channels of 92 bytes start at byte 16, and each ends with 36 words that are stored as
// 12 rows of three. Word 7 goes to row 7 / 3 = 2, column 7 % 3 = 1.
void ApplyColorCube(const unsigned char* b, SNewSenderCardInfo& s) {
    SSender14WayColorInfo& c = s.colorCubeInfo;
    c.cubeHead0 = b[8];
    c.cubeHead1 = b[9];
    for (size_t k = 0; k < 4; ++k) {
        const unsigned char* g = b + 16 + 92 * k;
        auto& ch = c.channels[k];
        ch.channelIndex = g[0];
        ch.channelFlag = g[4];
        ch.channelWord = LE16(g, 5);
        for (size_t i = 0; i < 6; ++i) ch.channelHead[i] = LE16(g, 8 + 2 * i);
        for (size_t i = 0; i < 36; ++i) ch.channelPoints[i / 3][i % 3] = LE16(g, 20 + 2 * i);
    }
}

void ApplyColorCurves(const unsigned char* b, SNewSenderCardInfo& s) {
    SZColorCurveInfo& c = s.colorCurveInfo;
    c.curveHead0 = b[8];
    c.curveHead1 = b[9];
    c.curveHead2 = b[10];
    // Each group takes 96 bytes: 8 bytes of head and 44 words.
    for (size_t k = 0; k < 16; ++k) {
        const unsigned char* g = b + 16 + 96 * k;
        auto& grp = c.groups[k];
        grp.pointIndex = g[0];
        grp.pointFlag0 = g[4];
        grp.pointFlag1 = g[5];
        for (size_t i = 0; i < 44; ++i) grp.pointValues[i] = LE16(g, 8 + 2 * i);
    }
}

void ApplyLut3D(const unsigned char* b, SNewSenderCardInfo& s) {
    SZLut3DInfo& l = s.lut3DInfo;
    l.lutHead0 = LE32(b, 8);
    l.lutHead1 = LE16(b, 12);
    // The tables are 263 bytes apart, 7 bytes of head and 256 of data, so from the second one on
    // they do not start at even offsets. LE16 reads single bytes and does not mind.
    for (size_t k = 0; k < 4; ++k) {
        const unsigned char* h = b + 32 + 263 * k;
        l.tables[k].tableHead = h[0];
        l.tables[k].tableFlag = h[1] != 0;
        l.tables[k].tableWord = LE16(h, 2);
        std::memcpy(l.tables[k].tableData, h + 7, 256);
    }
}

void ApplyFrameRate(const unsigned char* b, SNewSenderCardInfo& s) {
    s.frequencyFlag = b[13];
    s.frequencySetting = b[14];
    s.frequencyCount = b[15];
    s.frameFlag = b[16];
    s.frameCount = b[17];
    std::memcpy(s.fixFrame, b + 18, 4);
    for (size_t k = 0; k < 10; ++k) {
        const unsigned char* e = b + 32 + 20 * k;
        SZFrameSetting& f = s.frameSettings[k];
        f.frameSource = e[0];
        f.frameMode = e[1];
        f.frameWord0 = LE16(e, 4);
        f.frameWord1 = LE16(e, 6);
        f.frameWord2 = LE16(e, 8);
        std::memcpy(f.frameColor, e + 12, 4);
        f.frameValue = LE32(e, 16);
    }
}

// Only the named bytes of each entry are taken; the others stay zero.
void ApplyTableA(const unsigned char* b, SNewSenderCardInfo& s) {
    SZTableA& t = s.tableA;
    t.tableAByte0 = b[8];
    t.tableAByte1 = b[9];
    std::memcpy(t.tableAText, b + 10, 256);
    std::memcpy(t.tableABytes, b + 266, 6);
    std::memset(t.entries, 0, sizeof t.entries);
    for (size_t k = 0; k < 64; ++k) {
        const unsigned char* e = b + 272 + 12 * k;
        // Left out are byte 2 and bytes 8 to 11 of each 12-byte entry.
        for (size_t i : {0, 1, 3, 4, 5, 6, 7}) t.entries[k][i] = e[i];
    }
}

void ApplyTableB(const unsigned char* b, SNewSenderCardInfo& s) {
    SZTableB& t = s.tableB;
    t.tableBCount = b[8];
    std::memset(t.entries, 0, sizeof t.entries);
    // All 64 entries are copied whatever tableBCount says, and only the first 8 of each 16 bytes.
    for (size_t k = 0; k < 64; ++k) std::memcpy(t.entries[k], b + 9 + 16 * k, 8);
}

void ApplyPeak(const unsigned char* b, SNewSenderCardInfo& s) {
    // Two switches share byte 8: a value of 2 turns peak brightness off and dynamic brightness on.
    s.peakBrightnessEnabled = b[8] & 1;
    s.dynamicBrightnessEnabled = (b[8] >> 1) & 1;
    s.peakBrightnessCoef = b[12];
}

}  // namespace

// Works like InitFromDetectBack but with its own set of types. FillBoardViews is not needed at the
// end, because none of the fields it reads are changed here.
uint32_t CProcessorZInfo::InitNewSenderSpecifyInfo(const unsigned char* answer, unsigned int length,
                                                   SNewSenderCardInfo* info) {
    if (!answer || !info || length <= 8) return kBadAnswer;
    std::vector<unsigned char> blocks[64];
    bool seen[64] = {};
    bool any = false;
    size_t pos = 0;
    while (length - pos > 8) {
        const unsigned type = answer[pos + 4];
        const size_t blen = LE16(answer, pos + 6);
        if (blen < 8 || blen > length - pos) return kBadAnswer;
        // A type of 64 or more is treated as unknown before it can be used as an index into the
        // arrays.
        const size_t max = type < 64 ? SpecificMaxSize(type) : size_t(-1);
        if (max != size_t(-1) && !(type == 41 && (blen == 8 || (blen - 8) % 6 != 0))) {
            std::vector<unsigned char>& kept = blocks[type];
            kept.assign(answer + pos, answer + pos + (max ? std::min(blen, max) : blen));
            // Type 41 is the one without a fixed size. It needs no padding, since the test above
            // lets it through only with at least one whole 6-byte entry.
            if (max) kept.resize(max, 0);
            seen[type] = true;
            any = true;
        }
        pos += blen;
    }
    if (!any) return kBadAnswer;
    SNewSenderCardInfo& s = *info;
    if (seen[19]) ApplyPresets(blocks[19].data(), s);
    if (seen[20]) ApplyPortGroups(blocks[20].data(), s);
    if (seen[21]) ApplyLock(blocks[21].data(), s, *m_pAES);
    if (seen[24]) ApplyEdidDetail(blocks[24].data(), s);
    if (seen[35]) ApplySplitLine(blocks[35].data(), s);
    if (seen[37]) ApplyTestPatterns(blocks[37].data(), s);
    if (seen[38]) ApplyInputPicture(blocks[38].data(), s);
    if (seen[39]) ApplyColorCube(blocks[39].data(), s);
    if (seen[43]) {
        s.signalBackupMode = blocks[43][8];
        // Only the mode byte of this block is used, so the length is reset and does not describe
        // older backup data.
        s.signalBackupLength = 0;
    }
    if (seen[46]) ApplyColorCurves(blocks[46].data(), s);
    if (seen[47]) ApplyLut3D(blocks[47].data(), s);
    if (seen[48]) ApplyFrameRate(blocks[48].data(), s);
    if (seen[49]) ApplyFrameWords(blocks[49].data(), s);
    if (seen[44]) ApplyTableA(blocks[44].data(), s);
    if (seen[45]) ApplyTableB(blocks[45].data(), s);
    if (seen[41]) ApplyBalance(blocks[41], s);
    if (seen[57]) ApplyPeak(blocks[57].data(), s);
    return RC_OK;
}

// Copies a fixed selection of fields and leaves the rest of dest alone, including its senderID. A
// field added to the record is not carried over unless it gets a line here.
uint32_t CProcessorZInfo::CopyNewSenderSpecifyInfo(SNewSenderCardInfo* dest,
                                                   const SNewSenderCardInfo* src) {
    if (!dest || !src) return RC_GENERAL_FAILURE;
    std::memcpy(dest->presets, src->presets, sizeof dest->presets);
    dest->presetValidMask = src->presetValidMask;
    dest->presetsUnread = src->presetsUnread;
    dest->edidDetail = src->edidDetail;
    dest->splitLineEnabled = src->splitLineEnabled;
    dest->splitLineWord0 = src->splitLineWord0;
    dest->splitLineWord1 = src->splitLineWord1;
    std::memcpy(dest->splitLineData0, src->splitLineData0, sizeof dest->splitLineData0);
    std::memcpy(dest->splitLineData1, src->splitLineData1, sizeof dest->splitLineData1);
    std::memcpy(dest->testPatterns, src->testPatterns, sizeof dest->testPatterns);
    dest->inputPictureEnabled = src->inputPictureEnabled;
    std::memcpy(dest->inputPictureData, src->inputPictureData, sizeof dest->inputPictureData);
    dest->inputPictureByte = src->inputPictureByte;
    dest->inputPictureFlags[0] = src->inputPictureFlags[0];
    dest->colorCubeInfo = src->colorCubeInfo;
    dest->colorCurveInfo = src->colorCurveInfo;
    dest->signalBackupMode = src->signalBackupMode;
    dest->signalBackupLength = src->signalBackupLength;
    std::memcpy(dest->signalBackupData, src->signalBackupData, sizeof dest->signalBackupData);
    dest->portGroupCount = src->portGroupCount;
    std::memcpy(dest->portGroups, src->portGroups, sizeof dest->portGroups);
    std::memcpy(dest->lockBytes, src->lockBytes, sizeof dest->lockBytes);
    dest->lockWord = src->lockWord;
    dest->endYear = src->endYear;
    dest->endMonth = src->endMonth;
    dest->endDay = src->endDay;
    dest->lockFlag = src->lockFlag;
    std::memcpy(dest->lockText, src->lockText, sizeof dest->lockText);
    dest->lockValue = src->lockValue;
    std::memcpy(dest->lockTail, src->lockTail, sizeof dest->lockTail);
    return RC_OK;
}

void CProcessorZInfo::SortByIndex() {
    // A stable sort leaves records that compare as equal in the order in which they were added.
    std::stable_sort(m_senderInfos.begin(), m_senderInfos.end(), SNewSenderCardInfo::CompareLess);
}

// The list takes over the record and later frees it with delete, so it must have been created with
// new. A record with the same ID is removed first, and sorting afterwards means that positions
// obtained earlier may now refer to other records.
void CProcessorZInfo::AddNewSenderInfo(SNewSenderCardInfo* info) {
    if (!info) return;
    DeleteSenderInfo(info->senderID);
    m_senderInfos.push_back(info);
    SortByIndex();
}

void CProcessorZInfo::AddSenderZInfo(SNewSenderCardInfo* info) {
    // If a record with this ID was replaced, the work is done, and neither the append nor the sort
    // takes place.
    if (!info || SenderInfoList::ReplaceByID(m_senderInfos, info)) return;
    m_senderInfos.push_back(info);
    SortByIndex();
}

void CProcessorZInfo::DeleteSenderInfo(unsigned int id) {
    SenderInfoList::DeleteByID(m_senderInfos, id);
}

void CProcessorZInfo::DeleteAllSenderZInfo() {
    for (SNewSenderCardInfo* r : m_senderInfos) delete r;
    // Runs after the records are freed and before the list is emptied, so the hook must not follow
    // the pointers in the list.
    if (void (*seam)() = g_freeSeam.load()) seam();
    m_senderInfos.clear();
}

void CProcessorZInfo::SetFreeSeam(void (*seam)()) {
    g_freeSeam = seam;
}

SNewSenderCardInfo* CProcessorZInfo::GetSenderZInfoByIndex(int index) {
    return SenderInfoList::AtIndex(m_senderInfos, index);
}

SNewSenderCardInfo* CProcessorZInfo::GetSenderZInfoByID(unsigned int id) {
    return SenderInfoList::FindByID(m_senderInfos, id);
}

int CProcessorZInfo::GetIndexByID(unsigned int id) {
    return SenderInfoList::IndexOfID(m_senderInfos, id);
}

unsigned int CProcessorZInfo::GetIDByIndex(int index) {
    const SNewSenderCardInfo* r = GetSenderZInfoByIndex(index);
    // The result 0 does not tell a missing record from one whose ID is 0.
    return r ? r->senderID : 0;
}

bool CProcessorZInfo::IsLayoutMapFromProcessor(unsigned int id) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    return r && r->layoutFromProcessor;
}

// Never returns 0: a missing record and a count of 0 both give 2. For four sender types only half
// of the ports count unless allPorts is set, so type 44 with 20 ports gives 10, or 20 with
// allPorts.
int CProcessorZInfo::GetPortCountByIndex(int index, bool allPorts) {
    const SNewSenderCardInfo* r = GetSenderZInfoByIndex(index);
    if (!r) return 2;
    int n = r->portCount;
    const uint32_t t = r->senderType;
    if (!allPorts && (t == 35 || t == 44 || t == 59 || t == 68)) n /= 2;
    return n == 0 ? 2 : n;
}

int CProcessorZInfo::GetPortCountByID(unsigned int id) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    // Unlike the lookup by position, this gives the stored count without halving, and 0 for a
    // missing record.
    return r ? r->portCount : 0;
}

namespace {
// Early models of these types connect every port.
bool EarlyModelConnectsAll(const SNewSenderCardInfo& r) {
    const uint32_t t = r.senderType;
    if (t != 8 && t != 12 && t != 21 && t != 54) return false;
    // The high byte is the major version and the low byte counts hundredths. 0x0131 is 1.49 and
    // counts as early, while 0x0132 is 1.50 and does not.
    const int major = r.version >> 8, minor = r.version & 0xFF;
    const double v = minor ? major + minor / 100.0 : major;
    return v < 1.5;
}
bool PortFlag(const SNewSenderCardInfo& r, int port) {
    // Bit 0 of the flags that ApplyOutputPorts stored. The range test makes any port number
    // acceptable, including negative ones.
    return port >= 0 && port < 44 && (r.portFlags[port] & 1);
}
}  // namespace

bool CProcessorZInfo::IsPortConnectRcvsByIndex(int index, int port) {
    // Tested before the lookup, so this device class gets true even for a position without a
    // record.
    if (m_setInfo.prcSubClass == enPrcSubPlayBox) return true;
    const SNewSenderCardInfo* r = GetSenderZInfoByIndex(index);
    if (!r) return false;
    if (EarlyModelConnectsAll(*r)) return true;
    // Types 100, 102, 103 and 104 count as connected on every port, whatever the flags say. The
    // lookup by ID has no such rule.
    if (r->senderType >= 100 && r->senderType <= 104 && r->senderType != 101) return true;
    return PortFlag(*r, port);
}

bool CProcessorZInfo::IsPortConnectRcvsByID(unsigned int id, int port) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    if (!r) return false;
    return EarlyModelConnectsAll(*r) || PortFlag(*r, port);
}

SPortArea CProcessorZInfo::GetPortArea(unsigned int id, int port) {
    SPortArea a;
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    if (!r || port < 0) return a;
    const int n = GetPortCountByIndex(int(id), false);
    if (n > 0 && port >= n) port -= n;
    if (port >= r->portCount) return a;
    const SZPortArea& p = r->portAreas[port];
    return {p.x, p.y, p.width, p.height};
}

// Leaves rect unchanged when there is no record or no such port, so the caller should set it
// beforehand. A port number from the count upwards is folded back once: with 16 ports, 18 becomes
// 2, while 32 becomes 16 and is refused.
void CProcessorZInfo::GetPortAreaByID(unsigned int id, int port, SRect& rect) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    if (!r || port < 0) return;
    const int n = GetPortCountByID(id);
    if (n > 0 && port >= n) port -= n;
    if (port >= r->portCount) return;
    const SZPortArea& p = r->portAreas[port];
    rect.left = p.x;
    rect.top = p.y;
    // Right and bottom lie one past the area: x = 100 with a width of 50 gives 150. The sum is
    // made in 64 bits so that it cannot overflow.
    rect.right = int64_t(p.x) + p.width;
    rect.bottom = int64_t(p.y) + p.height;
}

bool CProcessorZInfo::IsSupportEncrpt(unsigned int value) {
    // These two values address all senders at once. The answer is then yes only if no record lacks
    // encryption, which also holds for an empty list.
    if (value == 0xFFFFu || value == 0xFFFFFFFFu) {
        for (const auto* e : m_senderInfos)
            if (!e->supportsEncryption) return false;
        return true;
    }
    // By ID: on a star network the IDs are addresses, not list positions.
    const SNewSenderCardInfo* r = GetSenderZInfoByID(value);
    return r && r->supportsEncryption;
}

uint8_t CProcessorZInfo::GetRealTimeBright(unsigned int id) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    if (!r || !std::isfinite(r->brightness)) return 0;
    // Scales by 100 and rounds, so 0.754 gives 75. The limits are applied before the cast, because
    // converting a double outside the range of uint8_t is undefined. NaN would pass both
    // comparisons, which is why it is turned away above.
    const double v = std::round(double(r->brightness) * 100.0);
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

bool CProcessorZInfo::IsColorTempEnabled(unsigned int id) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    return r && r->colorTemperature != 0;
}

int CProcessorZInfo::GetColorTempture(unsigned int id) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    if (!r) return 0;
    const int t = r->colorTemperature;
    // The stored values 0 and 65535 are not used as temperatures and give 6500. A result of 0
    // means that there is no record.
    return t >= 1 && t <= 65534 ? t : 6500;
}

int CProcessorZInfo::GetTestMode(unsigned int id) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    return r ? r->testMode : 0;
}

bool CProcessorZInfo::IsScreenLocked(unsigned int id) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    return r && r->screenFrozen;
}

bool CProcessorZInfo::IsEnableBetterGray(unsigned int id) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    return r && r->betterGray;
}

bool CProcessorZInfo::IsMarrowindCustomGestrin(unsigned int id) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    // Read straight from the status word, since ApplyStatusFlags has no field for this bit.
    return r && Bit(r->statusWord1, 8);
}

int CProcessorZInfo::GetMaxInputRate(unsigned int id) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    if (!r) return 0;
    float best = 0;
    // Goes through all entries, not just inputCount of them, and relies on inputValid to leave out
    // unused ones. The result is capped at 240 and cut to a whole number, so 59.94 gives 59.
    for (const SSenderVideoInfo& in : r->inputs)
        if (in.inputValid && std::isfinite(in.frameRate) && in.frameRate > best)
            best = in.frameRate;
    return int(std::min(best, 240.0f));
}

int CProcessorZInfo::GetSelfGeneratedFrame(unsigned int id) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    const int rate = r ? r->selfFrameRate : 0;
    // Code 1 is 30 and code 2 is 50. Any other code, and a missing record, gives 60, so callers
    // can divide by the result.
    return rate == 1 ? 30 : rate == 2 ? 50 : 60;
}

// Returns the load as a fraction, where 1.0 is a full port, not a value up to 100. It works out
// how many lines of this width fit at the current rate, by bytes and by pixels, and divides the
// lines needed by the smaller number. A missing record or an empty size gives 0.
double CProcessorZInfo::GetPortUsePercent(unsigned int id, int width, int height) {
    const SNewSenderCardInfo* r = GetSenderZInfoByID(id);
    if (!r || width <= 0 || height <= 0) return 0.0;
    const uint32_t t = r->senderType;
    double rate;
    // In test mode these types use the rate they generate themselves, even if an input is present.
    if ((t == 35 || t == 44 || t == 46 || t == 68) && r->testMode) {
        rate = GetSelfGeneratedFrame(id);
    } else {
        float best = 0;
        for (const SSenderVideoInfo& in : r->inputs)
            if (in.inputValid && std::isfinite(in.frameRate) && in.frameRate > best)
                best = in.frameRate;
        rate = std::min(best, 240.0f);
        // Without a valid input the rate is still 0 here, and dividing by it below would give a
        // meaningless load.
        if (rate < 0.1) rate = GetSelfGeneratedFrame(id);
    }
    // Bytes per pixel, from the output colour depth. A line is split into runs of at most q
    // pixels, which is 497, 372 or 298 for 3, 4 or 5 bytes.
    const int b = r->outputColorDepth == 2 ? 5 : r->outputColorDepth == 1 ? 4 : 3;
    const int q = 1491 / b;
    const int rest = width % q;
    // Each run costs 51 bytes on top of its pixels, and the line another 16. At 3 bytes, a width
    // of 1000 is two full runs and 6 pixels: 2 * 1542 + (18 + 51) + 16 = 3169. A width that
    // divides evenly has no last short run, so nothing is added for one.
    const double line = double(q * b + 51) * (width / q) + (rest ? b * rest + 51 : 0) + 16;
    // Any 3D mode doubles the number of lines.
    const double lines = r->mode3D ? 2.0 * height : double(height);
    double s = 1.0;
    if (r->supports5GNetPort && (t == 53 || t == 62 || t == 73)) {
        const int quarters = r->outputPortCount / 4;
        // Fewer than four ports leave the factor without a bound.
        if (quarters == 0) return 0.0;
        // Eight output ports make two quarters and a factor of 2.5, which raises both limits
        // below. The division above drops a remainder, so 8 to 11 ports give the same factor.
        s = 5.0 / quarters;
    }
    // For a width of 1000 at 3 bytes per pixel and a rate of 60, about 650.8 lines fit by bytes
    // and 655.36 by pixels. The byte limit decides, and 512 lines give a load of about 0.79.
    const double byBytes = s * 990000000.0 / rate * 0.125 / line;
    const double byPixels = s * 655360.0 / width * 60.0 / rate;
    return lines / std::min(byBytes, byPixels);
}
