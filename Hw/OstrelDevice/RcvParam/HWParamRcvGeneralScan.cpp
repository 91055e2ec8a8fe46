// Scan count, scan lengths, the void lines inside a length and the scan tables.
#include "HWParamRcvGeneral.h"

#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <new>
#include <map>
#include <set>
#include <vector>

#include <zlib.h>

#include "ChipCurrentCalculator.h"
#include "ChipLibFrame.h"
#include "ChipParamCalculator.h"
#include "AXS6018Lib.h"
#include "ChipTypeClassify.h"
#include "MultiOneModuleTypeInfo.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "RcvParamPacks.h"
#include "ScanCalculator.h"
#include "SendAndSaveRcvParam.h"
#include "ScanCalculatorEx.h"
#include "ScanCalculatorEx_5124.h"
#include "GammaTableCalculator.h"
#include "OneRefreshTimeCalculator.h"
#include "LEDSysConfigDir.h"
#include "SM16389ChipCustomPlus.h"
#include "SM16509ChipCustomPlus.h"
#include "ICN2055Custom.h"
#include "XmSerialChipData.h"
#include "RCVMultiModuleDataManager.h"
#include "ResultCode.h"
#include "ImageCrc32.h"
#include "ShapeModuleManager.h"

#include "HWParamRcvGeneralDetail.h"

// ======================================================================
// Scan count and scan lengths
// ======================================================================

void CHWParamRcvGeneral::SetScanMode(uint8_t count) {
    m_scanRegCount = m_scanMode;
    for (int i = 0; i < m_scanRegCount && i < 32; ++i) m_scanRegTable[i] = static_cast<uint8_t>(i);
    m_scanMode = count;
    SetChipRegScan(count);
    if (IsHasSL9739()) {
        // Counts 17 to 32 are stored as half the count less one, so 32 gives 15. Counts up to 16
        // go below as count less one, so 16 also gives 15, and 0 becomes 0x8F, with the top bit
        // set. A count above 32 leaves both fields as they were.
        if (count >= 17 && count <= 32) {
            m_decodingChipOption2 = static_cast<uint8_t>(count / 2 - 1);
            // The low three bits of m_decodingChip hold something else and must survive; only the
            // upper five are replaced.
            m_decodingChip = static_cast<uint8_t>((m_decodingChip & 7) | 0x20);
        } else if (count <= 16) {
            m_decodingChipOption2 =
                static_cast<uint8_t>(((count - 1) & 0x0F) | (count == 0 ? 0x80 : 0));
            m_decodingChip = static_cast<uint8_t>((m_decodingChip & 7) | 0x20);
        }
    } else if ((m_decodingChip & 0xF8) == 0x80) {
        if (count >= 1 && count <= 64) UpdateSL9736Scan(count);
    }
}

int CHWParamRcvGeneral::GetRcvMaxWidth() {
    // When a size object is attached it decides alone, and neither m_maxWidth nor the void columns
    // are used.
    if (m_pRcvMaxSize) return m_pRcvMaxSize->GetRcvMaxWidth();
    return m_maxWidth + GetVoidColsWithin(m_maxWidth);
}

int CHWParamRcvGeneral::GetRcvMaxHeight() {
    if (m_pRcvMaxSize) return m_pRcvMaxSize->GetRcvMaxHeight();
    return m_maxHeight + GetVoidRowsWithin(m_maxHeight, false);
}

uint16_t CHWParamRcvGeneral::GetOneScanLen() {
    const int scan = m_scanMode;
    // Pixels of one module shared out over the scan lines: 64 x 32 with 16 scans gives 128. The
    // product is formed in 32 bits, because two 16-bit sides can overflow 16, and only the
    // quotient is cut to 16.
    const uint16_t l1 =
        scan ? static_cast<uint16_t>(uint32_t{m_moduleWidth} * m_moduleHeight / scan) : 0;
    // A scan count of 0 or a quotient of 0 ends as 1, so callers never get a length of 0.
    return l1 ? l1 : 1;
}

uint16_t CHWParamRcvGeneral::GetOneScanLenExtra() {
    return static_cast<uint16_t>(GetOneScanLen() + m_voidPointCount);
}

// The card's side along the line direction and a module's side on it; false
// for a line direction that has none.
bool CHWParamRcvGeneral::LineSpanAndUnit(int& span, int& unit) {
    if (m_lineDir == 0 || m_lineDir == 1) {
        span = GetRcvMaxWidth();
        unit = m_moduleWidth;
    } else if (m_lineDir == 2 || m_lineDir == 3) {
        span = GetRcvMaxHeight();
        unit = m_moduleHeight;
    } else {
        return false;
    }
    return true;
}

int CHWParamRcvGeneral::GetModuleCountAlongLine() {
    int span, unit;
    if (!LineSpanAndUnit(span, unit)) return 0;
    if (unit == 0) return 0;  // a module side of 0 from a bad file would divide by zero
    // Rounds up to whole modules: a span of 256 over a unit of 64 gives 4, since 64 * 4 meets the
    // span, while 260 gives 5.
    const int q = span / unit;
    const int m = (unit * (q % 256) != span) ? q + 1 : q;
    return m % 256;
}

uint8_t CHWParamRcvGeneral::GetModuleCountInLineDir() {
    int span, unit;
    if (!LineSpanAndUnit(span, unit)) return 0;
    if (unit <= 0 || span <= 0) return 0;
    // Rounds up by adding unit - 1 first: (260 + 63) / 64 is 5. Only the low eight bits are
    // returned.
    return static_cast<uint8_t>(((span + unit - 1) / unit) & 0xFF);
}

int CHWParamRcvGeneral::GetMaxInLineDir() {
    int span, unit;
    return LineSpanAndUnit(span, unit) ? span : 0;
}

int CHWParamRcvGeneral::GetMaxVertLineDir() {
    if (m_lineDir == 0 || m_lineDir == 1) return GetRcvMaxHeight();
    if (m_lineDir == 2 || m_lineDir == 3) return GetRcvMaxWidth();
    return 0;
}

int CHWParamRcvGeneral::GetMaxInLineDirEx(short length) {
    const bool horizontal = m_lineDir == 0 || m_lineDir == 1;
    // A custom void table holds its totals at fixed entries, 4095 for columns and 2047 for rows.
    // The total is added whole, whatever length was passed.
    if (m_bCustomVoidLine) return length + m_pVoidLineData[horizontal ? 4095 : 2047];
    // Regular void lines count only when they run across the line: columns
    // for a horizontal line, rows for a vertical one.
    if (m_voidLine == 0 || ((m_voidLineFlag & 1) == 1) != horizontal) return length;
    return length +
           m_voidLine * VoidGroupCount(length, horizontal ? m_moduleWidth : m_moduleHeight, false);
}

uint8_t CHWParamRcvGeneral::GetModuleCountVertLineDir(int& remainder) {
    remainder = 0;
    int span, side;
    if (m_lineDir == 0 || m_lineDir == 1) {
        span = GetRcvMaxHeight();
        side = m_moduleHeight;
    } else if (m_lineDir == 2 || m_lineDir == 3) {
        span = GetRcvMaxWidth();
        side = m_moduleWidth;
    } else {
        return 0;
    }
    if (side <= 0) return 0;  // a module side of 0 from a bad file
    // Unlike the count along the line, this one rounds down and hands the rest back: a span of 200
    // over a side of 64 gives 3 with remainder 8. The remainder is 0 on the early returns too.
    remainder = span % side;
    return static_cast<uint8_t>((span / side) & 0xFF);
}

int CHWParamRcvGeneral::GetPixelRoutingStepCount(int& dots) {
    dots = GetOneScanLen();
    // With 16 scans and 128 dots this is 143. The dot count itself goes back through the
    // reference.
    return m_scanMode + dots - 1;
}

uint16_t CHWParamRcvGeneral::GetCardScanLen() {
    // A shaped cabinet takes its length from the shape module; line direction, module counts and
    // void points play no part then.
    if (m_cabinetKind == 2 && m_pShapeModule)
        return static_cast<uint16_t>(m_pShapeModule->GetPscFullMax());
    if (m_lineDir > 3) return 0;
    return static_cast<uint16_t>(GetOneScanLen() * GetModuleCountAlongLine());
}

uint16_t CHWParamRcvGeneral::GetCardScanLenExtra() {
    // For a shaped cabinet the full length is returned, without void points and without division
    // by the split segments.
    if (m_cabinetKind == 2 && m_pShapeModule) return GetCardScanLen();
    const uint16_t whole =
        static_cast<uint16_t>((GetOneScanLen() + m_voidPointCount) * GetModuleCountAlongLine());
    // The 16-bit cut is made on the whole length, before the division. GetSplitSegment must not
    // return 0 here or in GetRcvCardScanLen.
    return static_cast<uint16_t>(whole / GetSplitSegment());
}

uint16_t CHWParamRcvGeneral::GetRcvCardScanLen() {
    return static_cast<uint16_t>(GetCardScanLen() / GetSplitSegment());
}

// ======================================================================
// Void lines inside a length
// ======================================================================

int CHWParamRcvGeneral::VoidGroupCount(int n, int moduleSide, bool heightForm) {
    // Counts the groups of void lines that fall within the first n lines: the first group sits at
    // s, the following ones at a spacing of g, and each is v lines thick. The result is groups, so
    // callers multiply it by m_voidLine.
    const int s = m_startVoidLine;
    const int g = m_voidLineSpacing;
    const int v = m_voidLine;
    if (n < s) return 0;
    // Short of the second group there is exactly one. This test also keeps a spacing of 0 away
    // from the divisions below.
    if (g == 0 || n < s + g) return 1;
    // The two forms differ only for a length shorter than a module. The height form then always
    // settles for one group, the other one only if a second group would not fit within the module
    // side.
    if (heightForm ? (n < moduleSide) : (n < moduleSide && s + g + v >= moduleSide)) return 1;
    // With s = 0, g = 16 and v = 2, n = 64 gives t = 4, and 16 * 4 is not below 64, so 4 groups.
    // For n = 70 t is also 4, but 64 is below 70, so the last line adds one and returns 5.
    const int t = (n - s) / g + ((s % (g + v)) != 0 ? 1 : 0);
    return t + (g * t < n - s ? 1 : 0);
}

int CHWParamRcvGeneral::GetVoidColsWithin(int width) {
    if (m_bCustomVoidLine) return m_pVoidLineData[4095];
    // Bit 0 of m_voidLineFlag picks the direction: set means void columns, clear means void rows.
    // Regular void lines therefore widen a card or heighten it, never both.
    if (m_voidLine == 0 || (m_voidLineFlag & 1) != 1) return 0;
    return m_voidLine * VoidGroupCount(width, m_moduleWidth, false);
}

int CHWParamRcvGeneral::GetVoidRowsWithin(int height, bool heightForm) {
    if (m_bCustomVoidLine) return m_pVoidLineData[2047];
    if (m_voidLine == 0 || (m_voidLineFlag & 1) != 0) return 0;
    return m_voidLine * VoidGroupCount(height, m_moduleHeight, heightForm);
}

int CHWParamRcvGeneral::GetMaxWidthByVoidCol(int width) {
    return width + GetVoidColsWithin(width);
}
int CHWParamRcvGeneral::GetMaxHeightByVoidRow(int height) {
    // Uses the height form, while GetRcvMaxHeight does not, so the two can differ for heights
    // below a module. With start 8, spacing 8, thickness 2 and module height 32, a height of 24
    // has one group here and three there.
    return height + GetVoidRowsWithin(height, true);
}

// ======================================================================
// Scan tables
// ======================================================================

std::string GetDataDir() {
    // The returned path ends in a slash because callers append the file name directly.
    const char* home = std::getenv("HOME");
    // Without HOME the folder is taken relative to the working directory.
    std::string dir = std::string(home ? home : ".") + "/" + "Pelluvanta/Fenx/SysConfig/";
    MakeSureDirectoryExist(dir);
    return dir;
}

namespace {

// The scan text file the chip library was asked to write: missing, empty, or
// there.
uint32_t ScanTextFileState(const char* path) {
    // Needed because LoadFromFile returns 0 even when the file cannot be opened; its result cannot
    // tell a missing table from an empty one.
    FILE* f = std::fopen(path, "rb");
    if (!f) return RC_FILE_NOT_OPENED;
    const bool empty = std::fgetc(f) == EOF;
    std::fclose(f);
    return empty ? RC_FILE_SHORT : RC_OK;
}

}  // namespace

// Parses a text table with the sections Field, Switch and Scan, each opened by a line with just
// that word. A file that cannot be opened counts as one without entries: the field, switch range
// and scan order entries are cleared and 0 is returned. Only a null argument gives an error.
uint32_t CHWParamRcvGeneral::LoadFromFile(const char* path, SScanTable* table) {
    if (!path || !table) return 0x80000008u;
    SScanTable& t = *table;
    int i = 0, r = 0, j = 0;
    FILE* f = std::fopen(path, "r");
    if (f) {
        enum { kNone, kField, kSwitch, kScan } section = kNone;
        // The first number under Switch is the switch count; the lines after it are ranges.
        bool switchCountRead = false;
        // A line may leave out its second number, and the last one read in that section is used
        // again. After "0,500" a line "1" means field bit 1 with time 500.
        int lastTime = 0, lastSecond = 0;
        char raw[64];
        bool more = true;
        while (more) {
            // At most 29 characters a line; a longer line ends the reading.
            std::string line;
            int ch;
            while ((ch = std::fgetc(f)) != EOF && ch != '\n') {
                if (line.size() == 29) {
                    // The 29 characters collected so far are still parsed before the loop ends.
                    more = false;
                    break;
                }
                line.push_back(static_cast<char>(ch));
            }
            // Ends the loop only after this pass, so a last line without a newline is still
            // parsed.
            if (ch == EOF) more = false;
            if (line.empty() && ch == EOF) break;
            if (section != kNone) {
                line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
                if (line.empty()) continue;
                std::snprintf(raw, sizeof raw, "%s", line.c_str());
                int a = 0, b = 0;
                if (section == kField) {
                    // A section heading met here yields no number, so it adds no entry; the
                    // section changes further down, after this parsing.
                    const int n = std::sscanf(raw, "%d,%d", &a, &b);
                    if (n >= 1) {
                        if (n == 2) lastTime = b;
                        t.SetField(i, static_cast<uint8_t>(a),
                                   static_cast<uint32_t>(lastTime) & 0xFFFFFF);
                        ++i;
                    }
                } else if (section == kSwitch && !switchCountRead) {
                    if (std::sscanf(raw, "%d", &a) == 1) {
                        t[SScanTable::kSwitchCount] = static_cast<uint8_t>(a);
                        switchCountRead = true;
                    }
                } else if (section == kSwitch) {
                    const int n = std::sscanf(raw, "%d,%d", &a, &b);
                    if (n >= 1) {
                        if (n == 2) lastSecond = b;
                        // A pair of zeros takes no slot, so the ranges after it move up.
                        if (!(a == 0 && lastSecond == 0)) {
                            t.SetSwitchRange(r, static_cast<uint8_t>(a),
                                             static_cast<uint8_t>(lastSecond));
                            ++r;
                        }
                    }
                } else if (section == kScan) {
                    if (std::sscanf(raw, "%d", &a) == 1) {
                        // A number that is out of range or beyond 32 positions is not stored but
                        // still advances j, which becomes the scan line count.
                        if (j <= 31 && a >= 0 && a <= 63)
                            t.SetScanOrder(j, static_cast<uint8_t>(a));
                        ++j;
                    }
                }
            }
            if (line == "Field")
                section = kField;
            else if (line == "Switch")
                section = kSwitch;
            else if (line == "Scan")
                section = kScan;
        }
        std::fclose(f);
    }
    // Entries beyond those read are zeroed, so nothing of an earlier table remains behind a
    // shorter one.
    for (int k = i; k < SScanTable::kFieldCount; ++k) t.SetField(k, 0, 0);
    for (int k = r; k < SScanTable::kSwitchRangeCount; ++k) t.SetSwitchRange(k, 0, 0);
    if (j != 0) {
        t[SScanTable::kScanLineCount] = static_cast<uint8_t>(j);
    } else {
        // Without scan entries the old order is wiped as far as the old count reaches, so that
        // count must be read before it is set to 0.
        const int old = t[SScanTable::kScanLineCount];
        for (int k = 0; k < old && k < 32; ++k) t.SetScanOrder(k, 0);
        t[SScanTable::kScanLineCount] = 0;
    }
    return 0;
}

void CHWParamRcvGeneral::WriteScanOrder(uint8_t* order, int room, uint8_t& count) {
    const int s = m_scanMode;
    int n = 0;
    auto put = [&](int line) {
        // Lines beyond the room are counted but not written, so count gives the full length of the
        // order.
        if (n < room) order[n] = static_cast<uint8_t>(line);
        ++n;
    };
    // With 4 scans, style 2 runs up and back down, 0 1 2 3 3 2 1 0, which doubles the count to 8.
    // Style 1 takes the even lines and then the odd ones, 0 2 1 3. Other styles simply ascend.
    if (m_scanStyle == 2) {
        for (int l = 0; l < s; ++l) put(l);
        for (int l = s - 1; l >= 0; --l) put(l);
    } else if (m_scanStyle == 1) {
        for (int l = 0; l < s; l += 2) put(l);
        for (int l = 1; l < s; l += 2) put(l);
    } else {
        for (int l = 0; l < s; ++l) put(l);
    }
    count = static_cast<uint8_t>(n);
}

int CHWParamRcvGeneral::ChosenSegments() {
    const int multiple = (m_bNormalScanMethod && IsSupportNormalScanMethod())
                             ? m_refreshMultipleNormal
                             : m_refreshMultiple;
    // The stored multiple is one less than the number of segments: 3 stands for 4.
    return multiple + 1;
}

uint32_t CHWParamRcvGeneral::CalScanTalbeDefault(SScanTable& t) {
    t[SScanTable::kSwitchCount] = 0;
    // The two memsets leave bytes 926 to 959 as the caller passed them.
    std::memset(t.data + 960, 0, 64);
    std::memset(t.data, 0, 926);
    const int n = ChosenSegments();
    const int g = static_cast<uint8_t>(GetGrayLevel());
    const int d = GetSerialClockFrequency();
    const float blank8 = 8.0f * m_extraBlank;
    const int s = m_scanMode;
    int lx = GetCardScanLenExtra();
    if (m_serialType & 1) lx *= 3;
    const uint32_t style = HR_GetHighRefreshStyle();
    SGraySegTable work{};
    CScanCalculator calc;
    // Only the generic branch at the end of the chain reads this result; the chip branches fill
    // the table by their own means.
    calc.FromSegmentToFrameTime(n, g, m_minOE, lx, d, blank8, s, static_cast<int>(style), &work);

    // A binding without its library writes no table: such chips take the
    // generic one like the others.
    const bool multiLib = m_pSC6618MultiLib && m_pSC6618MultiLib->IsLoaded();
    if (IsSC6618SeriesChip()) {
        LoadFromFile((GetDataDir() + "scantable.txt").c_str(), &t);
    } else if (IsSC6618MultiChip() && multiLib) {
        std::string path = GetDataDir() + "scantable_6618Multi.txt";
        std::vector<char> p(path.begin(), path.end());
        p.push_back('\0');
        // A table left by an earlier run must not pass for this one's.
        std::remove(path.c_str());
        m_pSC6618MultiLib->SetScanTxtPath(p.data());
        // The path has to be set before this call, because the call is what makes the library
        // write the file.
        GenSC6618MultiParamToBuf();
        // The library would otherwise write the file again at every later
        // calculation (each black-search step among them); only this read
        // needs it.
        char none[1] = {'\0'};
        m_pSC6618MultiLib->SetScanTxtPath(none);
        const uint32_t rc = ScanTextFileState(path.c_str());
        // Leaves before the scan order is written, so on failure the caller holds a cleared table
        // and must go by the return code.
        if (rc != RC_OK) return rc;
        LoadFromFile(path.c_str(), &t);
        // Has to follow the loading, since it works from the switch count and field bits just
        // read.
        CalScanTalbeSwitchInfo(&t);
    } else if (IsFM6128Series()) {
        const int split = GetSplitSegment();
        calc.CalFM6128ScanTable(&t, 60, n, s, GetCardScanLen() / split, false,
                                static_cast<float>(d), blank8, GetScanScaleRatio());
    } else if (IsDP3263Series()) {
        const int low = (m_chipCustomPlus[25] >> 1) & 3;
        // A setting of 0 selects no table, and the fields stay cleared.
        if (low >= 1 && low <= 3) calc.CalDP3263ScanTable(&t, GetSumChipCurrent(), low);
    } else if (IsD8027Series() || IsGW6808Series()) {
        calc.CalD8027ScanTable(&t, (m_highRefreshStyle & 0x10) != 0, g);
    } else if (IsAXS6018Series() && m_pAXS6018Lib && m_pAXS6018Lib->IsLoaded()) {
        int a = 0, b = 0;
        // The table builder reads up to 230 entries of each list.
        int list1[230] = {}, list2[230] = {};
        m_pAXS6018Lib->axs6018_GetBitsOrder(s, g, &a, &b, list1, list2);
        calc.CalAXS6018ScanTable(&t, a, b, list1, list2);
    } else {
        // Also the library chips whose binding or library is missing.
        calc.FieldTableToScanTable(&t, &work);
    }

    // Style 2 yields twice the scan count, so 128 entries hold up to 64 scans. The table keeps
    // only the first 32 entries but the full count: 32 scans in style 2 give a count of 64.
    uint8_t order[128];
    uint8_t count = 0;
    WriteScanOrder(order, 128, count);
    t[SScanTable::kScanLineCount] = count;
    for (int k = 0; k < 32; ++k)
        t[SScanTable::kScanOrder + k] = k < count ? order[k] : t[SScanTable::kScanOrder + k];

    if (IsSC6618MultiChip() && multiLib) {
        // Starts at -1 so that the order changes only when the library really reports 1. A
        // reversed order then replaces whatever the scan style produced: 16 scans give 15 down to
        // 0.
        int reverse = -1;
        m_pSC6618MultiLib->GetRowReverseFlag(&reverse);
        if (reverse == 1 && s != 0)
            for (int k = 0; k < s && k < 32; ++k)
                t[SScanTable::kScanOrder + k] = static_cast<uint8_t>(s - 1 - k);
    }
    return RC_OK;
}

uint32_t CHWParamRcvGeneral::CalScanTalbe(SScanTable& t) {
    return CalScanTalbeDefault(t);
}

void CHWParamRcvGeneral::CalScanTable() {
    SScanTable scratch{};
    CalScanTalbeDefault(scratch);
}

void CHWParamRcvGeneral::CalScanTalbeSwitchInfo(SScanTable* t) {
    if (!t || !m_pSC6618MultiLib) return;
    const int n = (*t)[SScanTable::kSwitchCount];
    if (n == 0) return;
    if (IsLS9917Series()) {
        int list[100] = {};
        int current = 0, count = 0;
        // The ranges follow the current number of high bits, not the
        // smallest selectable one at the head of the list.
        if (m_pSC6618MultiLib->GetHighBitsNumList6618Multi(list, &current, &count) == 0) {
            // Each range spans d consecutive fields: with d = 4, range 2 covers fields 8 to 11.
            // For d = 1 a range runs from k to k + 1 instead, so neighbouring ranges overlap.
            const int d = current;
            const int limit = n <= 64 ? n : 33;
            for (int k = 0; k < limit; ++k) {
                const uint8_t first = static_cast<uint8_t>(d * k);
                const uint8_t last = static_cast<uint8_t>(d == 1 ? k + 1 : d * k + d - 1);
                t->SetSwitchRange(k, first, last, 64);
            }
        }
    }
    int a = 0, b = 0, c = 0, parallel = 0;
    // If the library reports an error, the top bit entry keeps its earlier value.
    if (m_pSC6618MultiLib->GetControlInfor(&a, &b, &c, &parallel) != 0) return;
    if (parallel >= 2) {
        // The n fields form `parallel` blocks of q: 32 fields in 4 blocks make q = 8, and field k
        // is compared with k + 8, k + 16 and k + 24. At the first difference the bit of field k -
        // 1 becomes the top bit, so the search starts at 1 and needs q of at least 2. Without a
        // difference the entry is left unchanged.
        const int q = n / parallel;
        if (q < 2) return;
        for (int k = 1; k < q; ++k) {
            for (int m = 1; m < parallel; ++m) {
                const int other = k + m * q;
                if (other < SScanTable::kFieldCount && t->FieldBit(k) != t->FieldBit(other)) {
                    (*t)[SScanTable::kTopBit] = t->FieldBit(k - 1);
                    return;
                }
            }
        }
    } else {
        // Without parallel blocks the top bit is simply the highest bit number among the fields in
        // use.
        int top = 0;
        for (int k = 0; k < n && k < SScanTable::kFieldCount; ++k)
            top = std::max<int>(top, t->FieldBit(k));
        (*t)[SScanTable::kTopBit] = static_cast<uint8_t>(top);
    }
}

int CHWParamRcvGeneral::CalScanTalbeForCalibration(SScanTable& t, float scale) {
    const float tran = static_cast<float>(GetTranTime());
    // Every gray bit gets this same time and a range of its own, instead of times that grow with
    // the bit. A transfer time of 1000 scaled by 1.5 gives 1500.
    const uint32_t time = static_cast<uint32_t>(std::lround(tran * scale));
    const int g = GetGrayLevel();
    for (int k = 0; k < g; ++k) {
        t.SetField(k, static_cast<uint8_t>(k), time);
        t.SetSwitchRange(k, static_cast<uint8_t>(k), static_cast<uint8_t>(k));
    }
    t[SScanTable::kSwitchCount] = static_cast<uint8_t>(g);
    t[SScanTable::kScanLineCount] = m_scanMode;
    // The order always ascends here, whatever m_scanStyle says. The return value is the scan
    // count.
    for (int k = 0; k < m_scanMode; ++k) t.SetScanOrder(k, static_cast<uint8_t>(k));
    return m_scanMode;
}

void CHWParamRcvGeneral::CalMultiRefreshScanTalbe(SScanTable& t, int b) {
    t[SScanTable::kSwitchCount] = 0;
    std::memset(t.data + 960, 0, 64);
    std::memset(t.data, 0, 926);
    const int dclk = GetSerialClockFrequency();
    // A clock value of 0 gives d = 0 and so c = 0, rather than a division by zero.
    const int d = dclk ? static_cast<int>(GetTranTime()) / dclk : 0;
    // Becomes the smallest power of two exponent that reaches d: 100 gives 7, as 128 is the first
    // power not below it.
    int c = 0;
    while (d > 1 && (1 << c) < d) ++c;
    const int e = GetGrayLevel();
    // The first l bits get one field each, with times doubling per bit; higher bits are built from
    // repeats. With e = 14, b = 3 and c = 7, the sum 10 is below 14, so l is 11.
    const int l = (b + c < e) ? e - b : c;
    const uint32_t unit = static_cast<uint32_t>(GetMinOE() / 8);
    uint32_t last = 0;
    for (int k = 0; k < l; ++k) {
        last = unit << k;
        t.SetField(k, static_cast<uint8_t>(k), last);
    }
    // Range 0 holds all the single fields but the last, and range 1 holds that last one alone.
    t.SetSwitchRange(0, 0, static_cast<uint8_t>(l - 2));
    t.SetSwitchRange(1, static_cast<uint8_t>(l - 1), static_cast<uint8_t>(l - 1));
    // Must match the ranges written: with e = 14 and l = 11 it is 16, made of the two ranges above
    // plus 2 + 4 + 8 from the loop below.
    t[SScanTable::kSwitchCount] = static_cast<uint8_t>(1u << (e - l + 1 > 0 ? e - l + 1 : 0));
    int field = l, range = 2;
    for (int k = l; k < e; ++k) {
        // Bit k is shown 2^(k - l + 1) times at the time of bit l - 1, which adds up to its full
        // weight: bit l needs twice that time and gets two fields. Each repeat has its own range,
        // so field and range must advance together.
        for (int n = 0; n < (1 << (k - l + 1)); ++n) {
            t.SetField(field, static_cast<uint8_t>(k), last);
            t.SetSwitchRange(range, static_cast<uint8_t>(field), static_cast<uint8_t>(field));
            ++field;
            ++range;
        }
    }
}
