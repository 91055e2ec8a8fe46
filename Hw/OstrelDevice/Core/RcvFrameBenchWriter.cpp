/*
 * Writes a receiver set's parameters as VHDL test-bench branches, one simulated network frame per
 * value of y and one byte per value of x. A static initializer installs SaveRcvInfoToVHDL as the
 * device manager's hook. That function has CTexts build one text per placeholder, then
 * CopyTemplate merges the texts into data_emu.txt and writes data_emu.vhd. CTexts reads the tables
 * as packs through CSendAndSaveRcvParam and gives out frame numbers from a running counter, so the
 * order in which it builds the texts decides the numbering.
 */
#include "RcvFrameBenchWriter.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>

#include "ChipLibFrame.h"
#include "DeviceManager.h"
#include "HWParamReceiver.h"
#include "LEDSysConfigDir.h"
#include "PackBytes.h"
#include "RcvFrameBench.h"
#include "RcvParamTypes.h"
#include "SC6618MultiLib.h"
#include "SendAndSaveRcvLayout.h"
#include "SendAndSaveRcvParam.h"

// Entry i is replaced by text i, so this order must match the Placeholder enum below. The
// spellings are search keys and must equal those in the template, odd ones included. The closing
// mark keeps names with a common beginning apart.
const char* const CRcvFrameBenchWriter::kPlaceholders[kPlaceholderCount] = {
    "#-CARDAREA-#",
    "#-BASICROUTE-#",
    "#-BASICSCAN-#",
    "#-GAMATABLE-#",
    "#-BASICPARAM-#",
    "#-GAMA_Y_INDEX-#",
    "#-BASIC_PARAM_Y_INDEX-#",
    "#-LEFT_Y_INDEX-#",
    "#-SWITCH_FRAME_Y_INDEX-#",
    "#-VOID_TABLE-#",
    "#-VOID_TABLE_Y_INDEX-#",
    "#-SCANSCHEDULE-#",
    "#-SCANSCHEDULE_Y_INDEX-#",
    "#-GAMA10TABLE-#",
    "#-SCANSCHEDULE_Y_INDEX_2-#",
    "#-SCANSCHEDULE2-#",
    "#-CHIPCUSTOMPLUS_PARAM-#",
    "#-CHIPCUSTOMPLUS_PARAM_Y_INDEX-#",
    "#-EEPROM_PARAM-#",
    "#-SWITCH_FRAME_PARAM-#",
    "#-VOID_ROWCOL_PARAM-#",
    "#-GAMATABLE_HDR10-#",
    "#-GAMATABLE_HDR8-#",
    "#-GAMATABLE_HLG10-#",
    "#-GAMATABLE_HLG8-#",
    "#-GAMACALIBRATION_GRAY-#",
    "#-GAMACALIBRATION_DELTA-#",
    "#-ANTI_VOID_ROWCOL_PARAM-#",
    "#-ANTI_PIXEL_SEQUENCE_PARAM-#",
    "#-DATA_REMAPPING_TABLE_PARAM-#",
    "#-CHIP_REALTIME_PARAM-#",
    "#-BASIC_PARAM_02_FRAME-#",
    "#-T_Anti_RounteTable-#",
};

namespace {

using rcvpack::BlankPacks;
using rcvpack::FilledPacks;

// Indexes into both kPlaceholders and m_texts; a new entry needs the same position in both lists
// and a matching kPlaceholderCount.
enum Placeholder {
    kCardArea,
    kBasicRoute,
    kBasicScan,
    kGammaTable,
    kBasicParam,
    kGammaY,
    kBasicParamY,
    kLeftY,
    kSwitchFrameY,
    kVoidTable,
    kVoidTableY,
    kScan1,
    kScan1Y,
    kGamma10,
    kScan2Y,
    kScan2,
    kChipCustomPlus,
    kChipCustomPlusY,
    kEeprom,
    kSwitchFrame,
    kVoidRowCol,
    kHdr10,
    kHdr8,
    kHlg10,
    kHlg8,
    kGammaCaliGray,
    kGammaCaliDelta,
    kAntiVoidRowCol,
    kAntiPixelSequence,
    kDataRemapping,
    kChipRealtime,
    kBasicParam02,
    kAntiRouteTable,
};

constexpr size_t kLineLimit = 1048576;  // a template line is read up to this, less one
// The value of y for the first frame built here; each further frame takes the next number.
constexpr int kFirstFrameNumber = 77;
constexpr int kMaxCardAreaPacks = 16;
constexpr int kCardsPerFrame = 128;

// The attribute lets the compiler check the arguments against the format. One call adds at most
// 255 characters and longer output is cut, so long fixed text is appended to the string directly.
void Append(std::string& s, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Append(std::string& s, const char* format, ...) {
    char buf[256];
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    if (n > 0) s.append(buf, size_t(std::min<int>(n, int(sizeof buf) - 1)));
}

void Byte(std::string& s, int x, uint8_t v, const char* comment = nullptr) {
    Append(s, "    elsif x = %d then P0_RXD <= X\"%.2X\";", x, v);
    if (comment) Append(s, "     %s", comment);
    s += '\n';
}

// count bytes of data at x, x + 1, ...: one branch per byte.
void Bytes(std::string& s, int x, const uint8_t* data, int count) {
    for (int i = 0; i < count; ++i) Byte(s, x + i, data[i]);
}

// Table data, three branches to a line.
void Bytes3(std::string& s, int x, const uint8_t* data, int count) {
    for (int i = 0; i < count; i += 3) {
        // Three blanks plus the one in the format give the same indent as Byte. Five bytes from x
        // = 45 make a line for 45 to 47 and one for 48 and 49.
        s += "   ";
        for (int j = i; j < std::min(count, i + 3); ++j)
            Append(s, " elsif x = %d then P0_RXD <= X\"%.2X\";", x + j, data[j]);
        s += '\n';
    }
}

// Only the low byte of the number fits into x = 41.
void Subframe(std::string& s, int number) {
    Append(s, "    elsif x =41 then P0_RXD <= X\"%.2X\";     --Subframe number \n", number & 0xFF);
}

// Branches are tested in the order written, so a filler belongs after the data it follows.
void FillAbove(std::string& s, int x) {
    Append(s, "    elsif x > %d then P0_RXD <= X\"00\";\n", x);
}

void FillRange(std::string& s, int from, int to) {
    Append(s, "    elsif x >= %d and x <= %d then P0_RXD <= X\"00\";\n", from, to);
}

// Idle, preamble, start of frame, both addresses, type and serial number.
void HeadLines(std::string& s, uint8_t type, const char* typeComment) {
    // Opens the inner if chain, so it has to come before any Byte of the frame. P0_RXDV rises at x
    // = 18 and the data branches leave it alone; it falls in the else branch that End writes.
    s += "    if x <= 17 then P0_RXDV <= '0'; P0_RXD <= X\"00\"; test_crc <= X\"00\";\n";
    s += "    elsif x >= 18 and x <= 24 then P0_RXDV <= '1'; P0_RXD <= X\"55\";\n";
    Byte(s, 25, 0xD5, "--start of frame");
    // Gives 11 22 33 44 55 66 for x 26 to 31 and the same six bytes again for 32 to 37.
    for (int x = 26; x <= 37; ++x) Byte(s, x, uint8_t(0x11 * (1 + (x - 26) % 6)));
    // Pack byte i belongs at x = i + 38: the type in byte 0 lands here, the subframe byte 3 at x =
    // 41 and table data from byte 4 at x = 42. The offsets in the methods below follow from this.
    Byte(s, 38, type, typeComment);
    Byte(s, 39, 0x00, "--serial number");
    Byte(s, 40, 0x00);
}

void Begin(std::string& s, int y, const char* kind, uint8_t type, const char* typeComment) {
    // Continues an outer chain over y that must already be open. End closes only the inner chain
    // over x, so the next frame can follow as another elsif.
    Append(s, "\nelsif y = %d then %s\n", y, kind);
    HeadLines(s, type, typeComment);
}

void End(std::string& s) {
    s += "    else\n       P0_RXDV <= '0';\nend if; \n";
}

// Builds the texts with the running frame number.
class CTexts {
public:
    // Keeps references to the set and its general parameters, so the set must outlive this object.
    CTexts(CHWParamReceiver& set, bool flag, int mappingWidth)
        : m_set(set),
          m_g(set.m_general),
          m_rp(&set.m_general),
          m_flag(flag),
          m_mappingWidth(mappingWidth),
          m_texts(CRcvFrameBenchWriter::kPlaceholderCount) {}

    // Each step advances m_y by the frames it writes, so moving a call renumbers the frames after
    // it. A table that cannot be read leaves its text empty, and its placeholder then vanishes
    // from the output.
    std::vector<std::string> Build() {
        CardArea();
        Routing();
        HdrGamma(kHdr10, false, true, "--Write 10bit HDR");
        HdrGamma(kHdr8, false, false, "--Write 8bit HDR");
        HdrGamma(kHlg10, true, true, "--Write 10bit HLG");
        HdrGamma(kHlg8, true, false, "--Write 8bit HLG");
        Gamma();
        const int last = Eeprom();
        // The next four numbers are set aside for frames of which only the body is built here. If
        // the EEPROM frames end at 106, the two scan frames get 107 and 108, chip custom plus 109,
        // basic parameters 110, and counting goes on at 111. The numbers are taken even when a
        // scan text stays empty.
        Number(kScan1Y, last + 1);
        Number(kScan2Y, last + 2);
        Number(kChipCustomPlusY, last + 3);
        Number(kBasicParamY, last + 4);
        m_y = last + 5;
        Scan();
        ChipCustomPlus();
        Basic();
        VoidLines(kVoidRowCol, false);
        GammaCalibration(kGammaCaliGray, 0x7B, "--Write Gamma calibration  gray table");
        GammaCalibration(kGammaCaliDelta, 0x7F, "--Write Gamma Calibration Refinement Table");
        VoidLines(kAntiVoidRowCol, true);
        VoidTable();
        AntiPixelSequence();
        DataRemapping();
        ChipRealtime();
        Basic02();
        AntiRoute();
        // The last two numbers go to the switch frame and the frame after it; m_y need not
        // advance, as nothing is numbered later.
        Number(kSwitchFrameY, m_y);
        Number(kLeftY, m_y + 1);
        SwitchFrame();
        // Moves the texts out, so Build can be used once per object.
        return std::move(m_texts);
    }

private:
    void Number(int placeholder, int y) { m_texts[size_t(placeholder)] = std::to_string(y); }

    void CardArea() {
        CRcvLayout* layout = m_set.GetRcvLayOut(0, 0);
        // A missing layout counts as no cards and yields no frame. Otherwise the division rounds
        // up: 200 cards need 2 frames, and 16 frames hold at most 2048 cards.
        const int valid = layout ? layout->GetValidRcvCount() : 0;
        const int frames =
            std::min((valid + kCardsPerFrame - 1) / kCardsPerFrame, kMaxCardAreaPacks);
        if (frames <= 0) return;
        auto packs = BlankPacks<SCardAreaPack>(kMaxCardAreaPacks, 0x02);
        unsigned count = kMaxCardAreaPacks;
        CSendAndSaveRcvLayout(layout).GetCardAreaPacksEx(packs.data(), &count, 0, 0, 0, false);
        std::string& s = m_texts[kCardArea];
        for (int k = 0; k < frames; ++k) {
            Begin(s, m_y++, "--Write to the control area, 10 bytes per card", 0x02,
                  "--02 Represents the control area");
            Subframe(s, k);
            // Of 200 cards the second frame holds 72, which is 720 bytes at x 42 to 761; the
            // filler then covers 762 to 1321. A full frame of 128 cards ends at 1321 by itself.
            const int cards = std::min(kCardsPerFrame, valid - kCardsPerFrame * k);
            Bytes(s, 42, packs[size_t(k)].data + 4, cards * 10);
            if (cards < kCardsPerFrame) FillRange(s, 42 + cards * 10, 1321);
            End(s);
        }
    }

    void Routing() {
        auto packs = BlankPacks<SPixelSequencePack>(64, 0x03);
        unsigned count = 64;
        if (m_rp.GetPixelSequencePacks(packs.data(), &count) != 0) return;
        // Multiplied as long long so that a large module cannot overflow int.
        const long long total = (long long)m_g.GetMoudleWidth() * m_g.GetMoudleHeight();
        std::string& s = m_texts[kBasicRoute];
        for (size_t k = 0; k < FilledPacks(count, packs.size()); ++k) {
            // A pack holds 256 entries of three bytes. With 300 entries the second frame writes
            // 44, at x 42 to 173; a pack beyond the total gets a head and no data.
            const long long entries = std::min<long long>(total - 256LL * (long long)k, 256);
            Begin(s, m_y++, "--Write routing table", 0x03, "--03 Represents the routing table");
            Subframe(s, int(k));
            if (entries > 0) Bytes3(s, 42, packs[k].data + 4, int(entries) * 3);
            End(s);
        }
    }

    // x 42 to 44 and the table from pack byte 7 at x 45.
    static void GammaBody(std::string& s, const uint8_t* pack, bool tenBit, uint8_t kind) {
        Byte(s, 42, tenBit ? 0x02 : 0x00,
             tenBit ? "--02 Represents 10bit" : "--00 Represents 8bit");
        Byte(s, 43, kind,
             kind == 2   ? "--02 Represents HDR"
             : kind == 3 ? "--03 Represents HLG"
                         : "--00 Represents gamma");
        Byte(s, 44, 0x00);
        // Pack bytes 7 to 1158, that is 1152 bytes at x 45 to 1196.
        Bytes3(s, 45, pack + 7, 1159 - 7);
    }

    void HdrGamma(int placeholder, bool hlg, bool tenBit, const char* comment) {
        // The 8-bit getters are given three packs, but only the first becomes a frame; the 10-bit
        // table takes all eight.
        auto packs = BlankPacks<SGamaTablePackEx>(tenBit ? 8 : 3, 0x76);
        if (tenBit)
            m_rp.GetHDR10bitGamaTablePack(packs.data(), hlg);
        else
            m_rp.GetHDR8bitGamaTablePack(packs.data(), hlg);
        std::string& s = m_texts[size_t(placeholder)];
        const int frames = tenBit ? 8 : 1;
        for (int k = 0; k < frames; ++k) {
            Begin(s, m_y++, comment, 0x76, "--76 Represents the gamma table");
            if (tenBit)
                Subframe(s, k);
            else
                Byte(s, 41, 0x00);
            GammaBody(s, packs[size_t(k)].data, tenBit, hlg ? 3 : 2);
            End(s);
        }
    }

    void Gamma() {
        auto ten = BlankPacks<SGamaTablePackEx>(8, 0x76);
        m_rp.Get10BitGamaTablePack(ten.data());
        std::string& s = m_texts[kGamma10];
        for (int k = 0; k < 8; ++k) {
            Begin(s, m_y++, "--Write 10bit gamma table", 0x76, "--76 Represents the gamma table");
            Subframe(s, k);
            GammaBody(s, ten[size_t(k)].data, true, 0);
            End(s);
        }
        auto eight = BlankPacks<SGamaTablePackEx>(3, 0x76);
        m_rp.Get8bitGamaTablePack(eight.data());
        // Only the table bytes are built for the 8-bit gamma frame, so the template has to supply
        // its head and x up to 44. It still uses up one frame number.
        Bytes3(m_texts[kGammaTable], 45, eight[0].data + 7, 1159 - 7);
        Number(kGammaY, m_y++);
    }

    // The number of the last EEPROM frame, or that of the 8-bit gamma frame.
    int Eeprom() {
        auto packs = BlankPacks<SEepromCmdPack>(256, 0x1B);
        for (SEepromCmdPack& p : packs) p.data[3] = p.data[4] = 0xFF;
        unsigned count = 0;
        // A failed read counts as no packs, so the result is then the number of the 8-bit gamma
        // frame.
        if (m_rp.GetEepromPacks(packs.data(), &count) != 0) count = 0;
        std::string& s = m_texts[kEeprom];
        // At most 12 frames are written; further packs are left out.
        for (size_t k = 0; k < std::min<size_t>(FilledPacks(count, packs.size()), 12); ++k) {
            const uint8_t* p = packs[k].data;
            Begin(s, m_y++, "--Write 0x1B frame parameters", 0x1B, "--1B Represents EEPROM");
            // Positions 41 to 43 get fixed zeros instead of pack bytes 3 to 5.
            Byte(s, 41, 0x00, "--Target card number");
            Byte(s, 42, 0x00);
            Byte(s, 43, 0x00, "--Subcommand");
            Bytes(s, 44, p + 6, 8);
            // The length is stored high byte first: 00 00 01 00 means 256. These four bytes also
            // appear in the frame, at x 48 to 51.
            const uint32_t length =
                uint32_t(p[10]) << 24 | uint32_t(p[11]) << 16 | uint32_t(p[12]) << 8 | p[13];
            // The pack holds 256 data bytes; a longer stated length is cut.
            if (length != 0 && length < 0x80000000u)
                Bytes(s, 52, p + 14, int(std::min<uint32_t>(length, sizeof(packs[k].data) - 14)));
            End(s);
        }
        return m_y - 1;
    }

    void Scan() {
        auto packs = BlankPacks<SScanTablePack>(2, 0x18);
        int count = 0;
        if (m_g.IsDoubleBufScan() || m_g.IsMBI5124Scan() || m_g.IsFM6128Series() ||
            m_g.IsDP3263Series() || m_g.IsAXS6018Series() || m_g.IsD8027Series() ||
            m_g.IsGW6808Series()) {
            // These chip kinds may fill one or two packs. A failure or any other count is treated
            // as none, which keeps the index within the two packs allocated.
            if (m_rp.GetScanTable(packs.data(), &count) != 0 || count < 1 || count > 2) count = 0;
        } else if (m_g.IsHighRefreshValid()) {
            count = m_rp.GetScanTable(packs.data()) == 0 ? 1 : 0;
        }
        // Both texts are bodies of 1024 bytes at x 42 to 1065. A set that matches neither case
        // leaves both empty.
        if (count >= 1) Bytes(m_texts[kScan1], 42, packs[0].data + 4, 1024);
        if (count == 2) Bytes(m_texts[kScan2], 42, packs[1].data + 4, 1024);
    }

    void ChipCustomPlus() {
        auto packs = BlankPacks<SChipCustomPlusParamPack>(1, 0x05);
        packs[0].data[3] = 0x01;
        m_rp.GetChipCustomPlusParamPack(packs.data());
        std::string& s = m_texts[kChipCustomPlus];
        // Covers x 42 to 297 and the filler takes over above it. The byte for x = 41 is not part
        // of this text, so the template has to supply it.
        Bytes(s, 42, packs[0].data + 4, 256);
        FillAbove(s, 297);
    }

    void Basic() {
        auto packs = BlankPacks<SBasicParamPack>(1, 0x05);
        // Starting values, set before the call so that whatever GetBasicParam writes there wins.
        // They show up at x = 48 and x = 68.
        packs[0].data[10] = 0x01;
        packs[0].data[30] = 0x80;
        m_rp.GetBasicParam(packs.data());
        std::string& s = m_texts[kBasicParam];
        Bytes(s, 42, packs[0].data + 4, 256);
        FillAbove(s, 297);
    }

    void VoidLines(int placeholder, bool anti) {
        std::vector<SVoidLineInfoPack> lines;
        std::vector<SAntiVoidLineInfoPack> antiLines;
        unsigned count = 0;
        if (anti) {
            antiLines = BlankPacks<SAntiVoidLineInfoPack>(8, 0x32);
            count = 8;
            // The anti table writes as many frames as were filled, and none after a failure.
            if (m_rp.GetAntiVoidLineInfoPacks(antiLines.data(), &count) != 0) count = 0;
            count = unsigned(FilledPacks(count, 8));
        } else {
            lines = BlankPacks<SVoidLineInfoPack>(4, 0x1F);
            count = 4;
            m_rp.GetVoidLineInfoPacks(lines.data(), &count);
            // The plain table always makes four frames, whatever the call did with count, so the
            // numbering after it does not depend on the result.
            count = 4;
        }
        std::string& s = m_texts[size_t(placeholder)];
        for (unsigned k = 0; k < count; ++k) {
            const uint8_t* p = anti ? antiLines[k].data : lines[k].data;
            if (anti)
                Begin(s, m_y++, "--Write anti-void line information table", 0x32,
                      "--32 Represents the anti-void lines");
            else
                Begin(s, m_y++, "--Write void line information", 0x1F,
                      "--1F Represents the void lines");
            Subframe(s, int(k));
            for (int x = 42; x <= 45; ++x) Byte(s, x, 0x00);
            // Data starts at pack byte 8 and fills x 46 to 1069; bytes 4 to 7 are replaced by the
            // zeros above.
            Bytes(s, 46, p + 8, 1024);
            End(s);
        }
    }

    void GammaCalibration(int placeholder, uint8_t type, const char* comment) {
        auto packs = BlankPacks<SGammaCalibrationGrayPack>(6, type);
        if (type == 0x7B)
            m_rp.GetGammaCalibrationGrayPack(packs.data());
        else
            m_rp.GetGammaCalibrationDeltaPack(
                reinterpret_cast<SGammaCalibrationDeltaPack*>(packs.data()));
        std::string& s = m_texts[size_t(placeholder)];
        for (int k = 0; k < 6; ++k) {
            Begin(s, m_y++, comment, type,
                  type == 0x7B ? "--7B Represents the gray table"
                               : "--7F Represents the refinement table");
            Subframe(s, k);
            Byte(s, 42, 0x00);
            Bytes(s, 43, packs[size_t(k)].data + 5, 1024);
            End(s);
        }
    }

    void VoidTable() {
        auto packs = BlankPacks<SVoidPointPack>(1, 0x10);
        // With void point mode 0 the pack stays blank, yet the body is still written and a frame
        // number taken.
        if (m_g.m_voidPointMode != 0) m_rp.GetVoidTablePack(packs.data());
        std::string& s = m_texts[kVoidTable];
        Bytes(s, 42, packs[0].data + 4, 1024);
        FillAbove(s, 1065);
        Number(kVoidTableY, m_y++);
    }

    void AntiPixelSequence() {
        auto packs = BlankPacks<SAntiPixelSequencePack>(64, 0x83);
        int count = 0;
        if (m_rp.GetAntiPixelSequencePack(packs.data(), &count) != 0) return;
        // Only the low 16 bits of the scan length count. Scan mode 16 with length 20 gives 320
        // entries: 256 in the first frame and 64 in the second.
        const long long total = (long long)m_g.m_scanMode * (m_g.GetOneScanLenExtra() & 0xFFFF);
        std::string& s = m_texts[kAntiPixelSequence];
        for (size_t k = 0; k < FilledPacks(count, packs.size()); ++k) {
            const long long entries = std::min<long long>(total - 256LL * (long long)k, 256);
            Begin(s, m_y++, "--Write Anti Pixel Sequence table", 0x83,
                  "--83 Represents the anti pixel sequence");
            Subframe(s, int(k));
            // Four bytes from the pack come before the entries, which therefore start at x = 46
            // and not at 42 as in the routing table.
            Bytes(s, 42, packs[k].data + 4, 4);
            if (entries > 0) Bytes3(s, 46, packs[k].data + 8, int(entries) * 3);
            End(s);
        }
    }

    void DataRemapping() {
        auto packs = BlankPacks<SDataRemappingTablePack>(32, 0x41);
        int count = 0;
        if (m_rp.GetDataRemappingSheetPack(packs.data(), &count, m_mappingWidth) != 0) return;
        std::string& s = m_texts[kDataRemapping];
        for (size_t k = 0; k < FilledPacks(count, packs.size()); ++k) {
            const uint8_t* p = packs[k].data;
            Begin(s, m_y++, "--Write data remapping table", 0x41,
                  "--41 Represents the data remapping table");
            Byte(s, 41, p[3]);
            Byte(s, 42, p[4]);
            // The subframe number is the loop index, not pack byte 5.
            Byte(s, 43, uint8_t(k), "--Subframe number");
            Bytes(s, 44, p + 6, 1054 - 6);
            End(s);
        }
    }

    template <class P>
    void ChipFrames(const std::vector<P>& packs, size_t frames, const char* comment, int last) {
        std::string& s = m_texts[kChipRealtime];
        for (size_t k = 0; k < std::min(frames, packs.size()); ++k) {
            Append(s, "\nelsif y = %d then %s\n", m_y++, comment);
            CRcvFrameBenchWriter::SaveSpecialChipHeadInfo(&s);
            Subframe(s, int(k));
            // last is the index of the last pack byte to write, itself included: 1027 gives 1024
            // bytes and 1028 gives 1025.
            Bytes(s, 42, packs[k].data + 4, last - 4 + 1);
            End(s);
        }
    }

    void ChipRealtime() {
        // The first matching chip family decides. The multi-chip test stands before the plain
        // SC6618 test, so a set that answers to both takes the multi path. With no match there is
        // no text and no frame number is used.
        if (m_g.IsXM11202GSeries()) {
            auto packs = BlankPacks<SXM11202GMultiParamPack>(64, 0x1C);
            int count = 0;
            if (m_rp.GetXM11202GMultiParamPack(packs.data(), &count) != 0) return;
            ChipFrames(packs, FilledPacks(count, packs.size()), "--Write XM11202G Register Param",
                       1027);
        } else if (m_g.IsSC6618MultiChip() && m_g.GetSC6618MultiLib()) {
            auto packs = BlankPacks<SSC6618MultiParamPack>(16, 0x1C);
            if (m_rp.GetSC6618MultiParamPack(packs.data()) != 0) return;
            int lengths[4] = {};
            int parts = 0;
            m_g.GetSC6618MultiLib()->GetGenParamBufLen6618Multi(4, lengths, &parts);
            long long frames = 0;
            // Adds up whole blocks of 1024 for up to four parts: lengths 2048 and 1500 make 3
            // frames. Negative lengths count as 0, and the total is limited to the 16 packs
            // allocated.
            for (int i = 0; i < std::min(std::max(parts, 0), 4); ++i)
                frames += std::max(lengths[i], 0) / 1024;
            ChipFrames(packs, FilledPacks(std::min(frames, 16LL), 16),
                       "--Write SC6618MultiChip Register Param", 1028);
        } else if (m_g.IsSC6618SeriesChip() && m_g.GetSC6618Lib()) {
            auto packs = BlankPacks<SSC6618ParamPack>(8, 0x1C);
            if (m_rp.GetSC6618ParamPack(packs.data()) != 0) return;
            ChipFrames(packs, 8, "--Write SC6618SeriesChip Register Param", 1028);
        } else if (m_g.IsSC6660SeriesChip() && m_g.GetSC6660Lib() && m_g.m_sc6660Flag) {
            auto packs = BlankPacks<SSC6660ParamPack>(16, 0x1C);
            if (m_rp.GetSC6660ParamPack(packs.data()) != 0) return;
            ChipFrames(packs, 16, "--Write SC6660SeriesChip Register Param", 1028);
        }
    }

    void Basic02() {
        auto packs = BlankPacks<SDataSwapEx2ParamPack>(1, 0x05);
        packs[0].data[3] = 0x02;
        // Starting values 0x40 to 0x7F at x 42 to 105, filled in before the call so that it can
        // overwrite them. The frame is written whether or not the call succeeds.
        for (int i = 0; i < 64; ++i) packs[0].data[4 + i] = uint8_t(0x40 + i);
        m_rp.GetDataSwapEx2ParamPack(packs.data());
        std::string& s = m_texts[kBasicParam02];
        Begin(s, m_y++, "--Write basic parameters 02 frame", 0x05,
              "--05 Represents the basic parameters");
        Byte(s, 41, 0x02, "--Subframe number");
        Bytes(s, 42, packs[0].data + 4, 224);
        End(s);
    }

    void AntiRoute() {
        auto packs = BlankPacks<ST_AntiRounteTablePack>(32, 0x37);
        int count = 0;
        if (m_rp.GetMulti_ModuleRoutePack(packs.data(), &count, 32) != 0) return;
        std::string& s = m_texts[kAntiRouteTable];
        for (size_t k = 0; k < FilledPacks(count, packs.size()); ++k) {
            const uint8_t* p = packs[k].data;
            Begin(s, m_y++, "--Write T AntiRounteTable", 0x37, "--37 Represents the route table");
            Byte(s, 41, p[3], "--Data type");
            Byte(s, 42, p[4], "--Subframe number");
            // Pack bytes 5 to 784, that is 780 bytes at x 43 to 822.
            Bytes3(s, 43, p + 5, 784 - 5 + 1);
            End(s);
        }
    }

    // Builds only the part from x = 39 on, without Begin or End. Both forms stop after an open
    // elsif, above x = 329 or x = 297, so the template must supply the head before the placeholder
    // and the statement after it.
    void SwitchFrame() {
        std::string& s = m_texts[kSwitchFrame];
        if (m_flag) {
            Byte(s, 39, 0x00, "--serial number");
            Byte(s, 40, 0x23);
            Byte(s, 41, 0x00);
            for (int x = 42; x <= 44; ++x) Byte(s, x, 0xFF);
            for (int x = 45; x <= 51; ++x) Byte(s, x, 0x00);
            Byte(s, 52, 0x01);
            for (int x = 53; x <= 56; ++x) Byte(s, x, 0x00);
            Byte(s, 57, 0x01);
            Byte(s, 58, 0x1E);
            Byte(s, 59, 0x00);
            Byte(s, 60, 0x00);
            Byte(s, 61, 0xFF);
            Byte(s, 62, 0x00);
            Byte(s, 63, 0x00);
            for (int x = 64; x <= 66; ++x) Byte(s, x, 0xFF);
            for (int x = 67; x <= 73; ++x) Byte(s, x, 0x00);
            s += "    elsif x > 73 and x <= 256 + 73 then P0_RXD <= X\"00\";\n";
            s += "    elsif x > 256 + 73 then\n";
        } else {
            for (int x = 39; x <= 41; ++x) Byte(s, x, 0x00);
            s += "    elsif x > 41 and x <= 256 + 41 then P0_RXD <= X\"00\";\n";
            s += "    elsif x > 256 + 41 then\n";
        }
    }

    CHWParamReceiver& m_set;
    CHWParamRcvGeneral& m_g;
    CSendAndSaveRcvParam m_rp;
    bool m_flag;
    int m_mappingWidth;
    int m_y = kFirstFrameNumber;
    std::vector<std::string> m_texts;
};

struct SFileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};

// Exists for its initializer, which installs the hook when the program's static objects are set
// up. The value itself is not read, hence maybe_unused.
[[maybe_unused]] const bool kInstalled =
    (SetRcvFrameBenchWriter(&CRcvFrameBenchWriter::SaveRcvInfoToVHDL), true);

}  // namespace

std::string* CRcvFrameBenchWriter::SaveSpecialChipHeadInfo(std::string* text) {
    // Appends to the text and leaves what is already there; a null text is returned as it is.
    if (text) HeadLines(*text, 0x1C, "--1C Represents chip real-time param-#");
    return text;
}

std::vector<std::string> CRcvFrameBenchWriter::BuildTexts(CHWParamReceiver& set, bool switchFlag,
                                                          int mappingWidth) {
    return CTexts(set, switchFlag, mappingWidth).Build();
}

void CRcvFrameBenchWriter::CopyTemplate(FILE* in, FILE* out,
                                        const std::vector<std::string>& texts) {
    std::unique_ptr<char[]> buf(new char[kLineLimit]);
    bool endedWithBreak = true;
    while (std::fgets(buf.get(), int(kLineLimit), in)) {
        std::string line(buf.get());
        const bool hadBreak = !line.empty() && line.back() == '\n';
        if (hadBreak) line.pop_back();
        for (size_t i = 0; i < size_t(kPlaceholderCount) && i < texts.size(); ++i) {
            const size_t at = line.find(kPlaceholders[i]);
            // Only the first occurrence of each placeholder in a line is replaced, so one used
            // twice in a line would stay there the second time.
            if (at != std::string::npos) line.replace(at, std::strlen(kPlaceholders[i]), texts[i]);
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), out);
        endedWithBreak = hadBreak;
        // A line that fills the buffer is cut there and ends the copy.
        if (!hadBreak && std::strlen(buf.get()) >= kLineLimit - 1) return;
    }
    // Treats the text after the last line break as a line too: "a" with a break gives "a" and an
    // empty line, "a" without one gives a single line, and an empty template gives one break.
    if (endedWithBreak) std::fputc('\n', out);
}

int CRcvFrameBenchWriter::MappingWidthOfCurrentSet() {
    CDeviceManager* manager = CDeviceManager::getInstance();
    // A search on another thread frees no set while its card is read.
    manager->BeginSetUse();
    IReceiverInfo* info = manager->GetReceiverInfo();
    const SRcvCardInfo* first = info ? info->GetRcvInfo(0) : nullptr;
    // The width is worked out before EndSetUse because first points into the set. A return added
    // in between would also have to call EndSetUse. Without a card the width is 0.
    const int width = first ? MappingWidthOfCode(first->dataRemapping) : 0;
    manager->EndSetUse();
    return width;
}

int CRcvFrameBenchWriter::MappingWidthOfCode(unsigned char byte257) {
    // Only the low four bits count: 1 to 6 give 16, 32, 64, 128, 256 and 512; from 7 on the steps
    // are 128, so 7 gives 640 and 15 gives 1664.
    const int n = byte257 & 0x0F;
    if (n == 0) return 0;
    if (n <= 6) return 16 << (n - 1);
    return 128 * n - 256;
}

uint32_t CRcvFrameBenchWriter::SaveRcvInfoToVHDL(void* receiverSet, bool switchFlag) {
    if (!receiverSet) return 0xFFFFFFFFu;
    // The cast is unchecked, so callers must pass a CHWParamReceiver.
    auto& set = *static_cast<CHWParamReceiver*>(receiverSet);
    set.GetRcvLayOut(0, 0);
    set.m_general.Multi_ModuleDataConversion();
    // The template is opened first: if that fails, an existing output file has not been emptied
    // yet. The owning pointers close both files on every return.
    std::unique_ptr<FILE, SFileCloser> in(std::fopen((GetAppPath() + "data_emu.txt").c_str(), "r"));
    if (!in) return 254;
    std::unique_ptr<FILE, SFileCloser> out(
        std::fopen((GetLEDSysConfigDir() + "data_emu.vhd").c_str(), "wb"));
    if (!out) return 253;
    // The mapping width comes from the device manager's current receivers, not from the set passed
    // in.
    const std::vector<std::string> texts = BuildTexts(set, switchFlag, MappingWidthOfCurrentSet());
    CopyTemplate(in.get(), out.get(), texts);
    return 0;
}
