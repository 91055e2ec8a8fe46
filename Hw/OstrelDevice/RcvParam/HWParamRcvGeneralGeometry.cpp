// Geometry and outputs: data swap, modules, void lines, multi-module cabinets, the route.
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
#include "ImageCrc32.h"
#include "ShapeModuleManager.h"

#include "HWParamRcvGeneralDetail.h"

// ======================================================================
// Outputs and data swap
// ======================================================================

int CHWParamRcvGeneral::GetOutputCount() {
    // Bit 0 of m_outputFlags wins over the mode: flags 1 gives 32 whatever the low nibble says.
    // Otherwise mode 0x12 has low nibble 2 and gives 64, and a nibble other than 1 or 2 falls back
    // to 16.
    const int o = m_outputMode & 0x0F;
    if (m_outputFlags & 1) return 32;
    return o == 1 ? 32 : o == 2 ? 64 : 16;
}

namespace {

// Outputs by the output mode and flags: the mode's fixed counts first, then
// `single` for the one-flag form, else the count of the model in bits 1-3.
int OutputsByMode(uint8_t mode, int flags, int single, const int (&byModel)[8]) {
    // The order of the tests matters, because a fixed-count mode must win before the flags are
    // read. With mode 0 and flags 6 no early test matches, so the index is 3: 32 from the table of
    // GetOutputCountEx, 24 from that of GetRealOutPutCount.
    const int o = mode & 0x0F;
    if (o == 0 && flags == 0) return 16;
    if (o == 1) return 32;
    if (o == 3) return 64;
    if (o == 5) return 128;
    // The upper nibble is what SetOutputExtendStyle writes. It is tested before the table, since
    // flags 0x10 would otherwise index entry 0 and yield 16.
    if ((flags >> 4) == 1 || flags == 1) return single;
    return byModel[(flags >> 1) & 7];
}

}  // namespace

// Works with rounded counts: the models whose exact count is 20, 24 or 28 are reported as 32 here.
// Use GetRealOutPutCount where the exact number matters, as GetModuleIndexFromActualPos does for a
// two-way split.
int CHWParamRcvGeneral::GetOutputCountEx() {
    static const int kByModel[8] = {16, 16, 32, 32, 32, 32, 64, 128};
    return OutputsByMode(m_outputMode, m_outputFlags, 32, kByModel);
}

// Gives the exact count, with 20 rather than 32 for the one-flag form. It goes through the same
// decision order as GetOutputCountEx, so the two differ just in the numbers they hand in.
int CHWParamRcvGeneral::GetRealOutPutCount() {
    static const int kByModel[8] = {16, 16, 20, 24, 28, 32, 64, 128};
    return OutputsByMode(m_outputMode, m_outputFlags, 20, kByModel);
}

int CHWParamRcvGeneral::GetOutPutModel() {
    return (m_outputFlags >> 1) & 7;
}

// Keeps the low nibble, which holds the one-flag bit and the model bits. Bits of style above the
// fourth are lost in the cast. Style 1 makes OutputsByMode return its single count, unless the
// mode already fixes the count.
void CHWParamRcvGeneral::SetOutputExtendStyle(uint8_t style) {
    m_outputFlags = static_cast<uint8_t>((m_outputFlags & 0x0F) | (style << 4));
}

// The first 128 entries map each output to itself. The 96 entries behind them form a second run
// that starts again at 0, so entry 128 holds 0 and not 128.
void CHWParamRcvGeneral::ResetSwapData() {
    for (int i = 0; i < 128; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 96; ++i) m_dataSwap[128 + i] = static_cast<uint8_t>(i);
}

// ======================================================================
// Colour order
// ======================================================================

bool CHWParamRcvGeneral::IsHasColorExchange() {
    // Any of red, green and blue fed from other than its own colour.
    return m_colorSource[0] != 2 || m_colorSource[1] != 1 || m_colorSource[2] != 0;
}

// ======================================================================
// Data swap
// ======================================================================

void CHWParamRcvGeneral::ChangeSwapData(int first, int end) {
    // An empty range or a start past 64 leaves the table as it is. Otherwise the start picks one
    // of three bands: up to 16, 17 to 32, or 33 to 64.
    if (first >= end || first > 64) return;
    if (first <= 16) {
        for (int i = 16; i < 128; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    } else if (first <= 32) {
        // The range repeats the groups sixteen lower: first 20 and end 24 put 4 to 7 into entries
        // 20 to 23. A range that crosses 32 skips this step, and just the identity reset below
        // runs.
        if (end <= 32)
            for (int i = first; i < end; ++i) m_dataSwap[i] = static_cast<uint8_t>(i - 16);
        for (int i = 32; i < 64; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    } else {
        // Same idea with a distance of 32: first 40 and end 42 put 8 and 9 into entries 40 and 41.
        // Entries from 64 up return to identity in either case.
        if (end <= 64)
            for (int i = first; i < end; ++i) m_dataSwap[i] = static_cast<uint8_t>(i - 32);
        for (int i = 64; i < 128; ++i) m_dataSwap[i] = static_cast<uint8_t>(i);
    }
}

// Works out which data groups the card's modules need, then requires each of them to stand exactly
// once among the first n swap entries. Groups that no module needs may be missing or repeated
// without failing the test.
bool CHWParamRcvGeneral::IsValidSwapOneOneCorresponding() {
    const int n = GetOutputCount();
    int c = 0;
    // Counts the modules side by side across the line direction: columns for vertical lines, rows
    // for horizontal ones. The count is cut to a byte, and a zero module side gives 0 instead of
    // dividing by zero. With splits 1 and 2 a zero count means nothing is checked and the result
    // is true.
    if (m_lineDir == 2 || m_lineDir == 3)
        c = m_moduleWidth ? (GetRcvMaxWidth() / m_moduleWidth) & 0xFF : 0;
    else
        c = m_moduleHeight ? (GetRcvMaxHeight() / m_moduleHeight) & 0xFF : 0;
    std::vector<int> used;
    const int d = GetSplitSegment();
    if (d == 1) {
        for (int g = 0; g < std::min(n, c); ++g) used.push_back(g);
    } else if (d == 2) {
        // Both halves of the outputs are used from their own start. With 16 outputs and 4 modules
        // across, the needed groups are 0 to 3 and 8 to 11. A split of 4 asks for all outputs
        // whatever the module count, and splits other than 1, 2 and 4 ask for none.
        const int k = std::min(n / 2, c);
        for (int g = 0; g < k; ++g) used.push_back(g);
        for (int g = 0; g < k; ++g) used.push_back(n / 2 + g);
    } else if (d == 4) {
        for (int g = 0; g < n; ++g) used.push_back(g);
    }
    for (int g : used) {
        int hits = 0;
        for (int i = 0; i < n && i < 128; ++i) hits += m_dataSwap[i] == g ? 1 : 0;
        // A missing group gives 0 hits and a doubled one gives 2 or more, so both fail here.
        if (hits != 1) return false;
    }
    return true;
}

bool CHWParamRcvGeneral::IsSwapOneOneCorresponding() {
    return IsValidSwapOneOneCorresponding();
}

// Inverts the swap table: it finds the output whose entry holds the given group. 255 means either
// that the whole table failed the one-to-one test or that the group is not in it. The test runs
// again on each call, so a loop over many groups repeats that work.
uint8_t CHWParamRcvGeneral::FindOutputAddress(uint8_t group) {
    if (!IsValidSwapOneOneCorresponding()) return 255;
    const int n = GetOutputCount();
    for (int i = 0; i < n && i < 128; ++i)
        if (m_dataSwap[i] == group) return static_cast<uint8_t>(i);
    return 255;
}

// The same inverse search on a table supplied by the caller, which must hold 128 entries. There is
// no one-to-one test here: the first match wins, and -1 stands for a null table or an absent
// group.
int CHWParamRcvGeneral::GetGroupIndexFromDataSwap(int group, const uint8_t* table) {
    if (!table) return -1;
    for (int i = 0; i < 128; ++i)
        if (table[i] == group) return i;
    return -1;
}

// ======================================================================
// Module blocks and chip points
// ======================================================================

uint8_t CHWParamRcvGeneral::GetModuleInputCount() {
    // Counts the modules of a group across the line direction, where each module needs its own
    // input. A group smaller than its module divides to 0 and is raised to 1, as is a line
    // direction past 3, which keeps the starting value. The result is cut to a byte.
    int v = 1;
    if ((m_lineDir == 2 || m_lineDir == 3) && m_moduleWidth)
        v = m_groupWidth / m_moduleWidth;
    else if ((m_lineDir == 0 || m_lineDir == 1) && m_moduleHeight)
        v = m_groupHeight / m_moduleHeight;
    return static_cast<uint8_t>(v == 0 ? 1 : v);
}

// Lays the modules out row by row, then gives each one its data group and its place along that
// group's line, and last turns the group into an output address. A size or module side of zero is
// an error, while an area too small for one module returns 0 with an empty list.
uint32_t CHWParamRcvGeneral::GetLogicalMoudleBlockInfo(std::vector<SMoudleBlockInfo>& blocks,
                                                       int width, int height) {
    blocks.clear();
    const int w = m_moduleWidth, h = m_moduleHeight;
    if (width <= 0 || height <= 0 || w == 0 || h == 0) return 0x80000008u;
    // Whole modules only: a strip at the right or bottom narrower than a module gets no block.
    const int rows = height / h, cols = width / w;
    if (rows < 1 || cols < 1) return 0;
    blocks.assign(static_cast<std::size_t>(rows * cols), SMoudleBlockInfo{});
    const uint32_t d = m_lineDir;
    const int split = m_splitFlags;
    // A line direction past 3 places no module: the entries stay as prepared.
    for (int row = 0; row < rows && d <= 3; ++row) {
        for (int col = 0; col < cols; ++col) {
            SMoudleBlockInfo& b = blocks[static_cast<std::size_t>(row * cols + col)];
            b.x = col * w;
            b.y = row * h;
            b.width = w;
            b.height = h;
            if (d == 1) {
                b.group = row;
                b.position = col;
            } else if (d == 2) {
                b.group = col;
                b.position = row;
            } else if (d == 3) {
                b.group = col;
                b.position = rows - 1 - row;
            } else if (split == 0 || (split == 1 && col >= cols / 2)) {
                // Without a split, lines run from the right edge, so the last column has position
                // 0. The right half of split 1 counts the same way.
                b.group = row;
                b.position = cols - 1 - col;
            } else if ((split == 1 || split == 3) && col < cols / 2) {
                // The left half takes the groups from 8 up, so the right half has room for 8 rows
                // before the numbers meet. Position 0 is the column next to the middle: with 8
                // columns, column 3 gets 0 and column 0 gets 3.
                b.group = row + 8;
                b.position = cols / 2 - 1 - col;
            } else if (split == 3) {
                // With split 3 the right half also starts at the middle and counts outwards, so
                // columns 3 and 4 of 8 are both position 0, in groups row + 8 and row.
                b.group = row;
                b.position = col - cols / 2;
            } else if (split == 5) {
                // Four quarters with four groups each, numbered down from 12 at the left to 0 at
                // the right, and each counted from its own right side. With 8 columns, column 0
                // gets group row + 12 and position 1, and column 5 gets group row + 4 and position
                // 0.
                const int q = cols / 4;
                if (col < q) {
                    b.group = row + 12;
                    b.position = q - 1 - col;
                } else if (col < 2 * q) {
                    b.group = row + 8;
                    b.position = 2 * q - 1 - col;
                } else if (col < 3 * q) {
                    b.group = row + 4;
                    b.position = 3 * q - 1 - col;
                } else {
                    b.group = row;
                    // Columns left over when the count is not a multiple of four also land here
                    // and get a negative position. With 9 columns, column 8 gets -1, and
                    // GetCardChipPointInfos drops such blocks.
                    b.position = (cols / 4) * 4 - 1 - col;
                }
            }
        }
    }
    // Up to here the group is a logical number. This step replaces it by the output that carries
    // it, or by 255 when FindOutputAddress finds none. It must come last, since the arithmetic
    // above works on logical numbers.
    for (SMoudleBlockInfo& b : blocks) b.group = FindOutputAddress(static_cast<uint8_t>(b.group));
    return 0;
}

uint32_t CHWParamRcvGeneral::GetPysicalMoudleBlockInfo(std::vector<SMoudleBlockInfo>& blocks,
                                                       int width, int height) {
    // The physical walk over modules sharing one input leaves the list as
    // the logical one.
    return GetLogicalMoudleBlockInfo(blocks, width, height);
}

// Turns an index that counts real points into a position on a scan line that also holds void
// points; VoidPointToRealPoint goes the other way. Take 64 points a module and 16 void ones in
// positions 0 to 15: point 70 is point 6 of the second module, found at 22, plus a period of 80,
// which makes 102.
int CHWParamRcvGeneral::RealPointToVoidPoint(int n) {
    if (m_voidPointMode != 2) return n;
    // Points of one module on one scan line. A zero scan count and a quotient that cuts to 0 both
    // end up as 1, so the divisions by d below cannot fail.
    int d = m_scanMode ? (uint32_t{m_moduleWidth} * m_moduleHeight / m_scanMode) & 0xFFFF : 0;
    if (d == 0) d = 1;
    const int period = d + m_voidPointCount;
    // Finds the r-th position that is not void by walking the map from the start, and gives -1
    // when the map has too few. The map packs four two-bit codes into a byte, lowest bits first,
    // and code 2 marks a void position.
    auto nth = [this](int r) {
        int seen = 0;
        for (int j = 0; j < 16384; ++j) {
            const int code = (m_voidPointMap[j / 4] >> (2 * (j % 4))) & 3;
            if (code == 2) continue;
            if (seen == r) return j;
            ++seen;
        }
        return -1;
    };
    if (n < d) return nth(n);
    const int q = n / d, r = n % d;
    return nth(r) + q * period;
}

// Counts the real positions up to and including a, less one, and adds the points of the whole
// modules before it. With the layout used for RealPointToVoidPoint, 102 splits into one period of
// 80 and a rest of 22, which gives 6 + 64 = 70. A void position yields the index of the last real
// point before it.
int CHWParamRcvGeneral::VoidPointToRealPoint(int a) {
    if (m_voidPointMode != 2) return a;
    int d = m_scanMode ? (uint32_t{m_moduleWidth} * m_moduleHeight / m_scanMode) & 0xFFFF : 0;
    if (d == 0) d = 1;
    const int period = d + m_voidPointCount;
    auto realUpTo = [this](int x) {
        int count = 0;
        for (int j = 0; j <= x && j < 16384; ++j)
            if (((m_voidPointMap[j / 4] >> (2 * (j % 4))) & 3) != 2) ++count;
        return count;
    };
    // The map describes 16384 positions, so an offset beyond it has no answer and counts as -1
    // before the module part is added.
    if (a < period) return a > 16383 ? -1 : realUpTo(a) - 1;
    const int q = a / period, r = a % period;
    return r > 16383 ? -1 + q * d : realUpTo(r) - 1 + q * d;
}

// Sorts the pixels of one module into chips of 16 positions by their place on the scan line. The
// list is cleared first, so it comes back empty when the line is too long. Coordinates are
// relative to the module; GetCardChipPointInfos moves them to the card.
uint32_t CHWParamRcvGeneral::GetChipPointInfos(std::vector<SChipPointsInfo>& chips) {
    chips.clear();
    const int w = m_moduleWidth, h = m_moduleHeight;
    int s = m_scanMode ? w * h / m_scanMode : 0;
    if (s < 1) s = 1;
    const int lineLen = m_voidPointCount + s;
    // A card's scan line holds at most 16384 positions; a longer one (a void
    // count from a damaged file) would ask for hundreds of megabytes of lists.
    if (lineLen > kMaxScanLinePositions) return 0xE0830001u;
    // Positions behind the last full sixteen belong to no chip: a line of 40 gives 2 chips, and a
    // pixel at position 35 is skipped below.
    const int count = lineLen / 16;
    chips.resize(static_cast<std::size_t>(count));
    for (SChipPointsInfo& c : chips) c.Clear();
    // The pixel table has a fixed size, so a module with more pixels is covered only as far as the
    // table goes.
    const int pixels = std::min(w * h, kPixelSequenceCount);
    for (int i = 0; i < pixels && w > 0; ++i) {
        int n = m_pixelSequence[i].pos;
        if (m_voidPointMode == 2) n = RealPointToVoidPoint(n);
        // Chips are stored in reverse: with 4 chips, position 5 goes to chip 3 and position 60 to
        // chip 0.
        const int chip = count - 1 - (n >= 0 ? n / 16 : -1);
        // A scan line shorter than 16 positions, or a void-mapped point with
        // no real counterpart, has no chip: the pixel is skipped.
        if (n < 0 || chip < 0 || chip >= count) continue;
        chips[static_cast<std::size_t>(chip)].Add(i % w, i / w);
    }
    return 0;
}

// Combines the module blocks with the chips of one module: for each output group, the modules come
// in line order and each adds a shifted copy of the whole chip list. Results are appended to out,
// so the caller must pass it empty unless the chips are meant to pile up.
uint32_t CHWParamRcvGeneral::GetCardChipPointInfos(int width, int height, SRcvChipPointsInfo& out) {
    std::vector<SMoudleBlockInfo> blocks;
    const uint32_t rc = GetLogicalMoudleBlockInfo(blocks, width, height);
    if (rc != 0) return rc;
    // These pointers refer into blocks, so that vector must not grow or be reassigned until the
    // loops below are done.
    std::vector<const SMoudleBlockInfo*> byGroup[16];
    for (const SMoudleBlockInfo& b : blocks) {
        // Drops the 255 of a group without an output, as well as outputs above 15, which have no
        // slot here.
        if (b.group < 0 || b.group >= 16) continue;
        auto& list = byGroup[b.group];
        if (b.position >= 0) {
            // Blocks arrive in row order, not line order, so the list grows to fit the position.
            // Gaps stay null and are skipped later; a second block with the same position replaces
            // the first.
            if (static_cast<int>(list.size()) <= b.position)
                list.resize(static_cast<std::size_t>(b.position) + 1, nullptr);
            list[static_cast<std::size_t>(b.position)] = &b;
        }
    }
    std::vector<SChipPointsInfo> chips;
    GetChipPointInfos(chips);
    for (int g = 0; g < 16; ++g) {
        for (const SMoudleBlockInfo* b : byGroup[g]) {
            if (!b) continue;
            for (const SChipPointsInfo& c : chips) {
                SChipPointsInfo moved = c;
                for (uint32_t k = 0; k < moved.count; ++k) {
                    moved.points[k].x += b->x;
                    moved.points[k].y += b->y;
                }
                out.groups[g].push_back(moved);
            }
        }
    }
    return 0;
}

// ======================================================================
// Module size, line direction and module positions
// ======================================================================

void CHWParamRcvGeneral::SetLineDirEx(int dir) {
    // The module's sides are exchanged when the direction changes between horizontal and vertical,
    // so a module of 64 by 32 becomes 32 by 64. A flip along the same axis keeps them. The old
    // direction has to be examined before it is overwritten, and a value outside 0 to 3 is stored
    // without an exchange.
    if (static_cast<uint32_t>(dir) == m_lineDir) return;
    const bool wasHorizontal = m_lineDir == 0 || m_lineDir == 1;
    const bool wasVertical = m_lineDir == 2 || m_lineDir == 3;
    const bool toHorizontal = dir == 0 || dir == 1;
    const bool toVertical = dir == 2 || dir == 3;
    if ((wasHorizontal && toVertical) || (wasVertical && toHorizontal))
        std::swap(m_moduleWidth, m_moduleHeight);
    m_lineDir = static_cast<uint32_t>(dir);
}

bool CHWParamRcvGeneral::IsLineDirHorizontal() {
    return m_lineDir == 0 || m_lineDir == 1;
}

int CHWParamRcvGeneral::GetMaxWidthByCal() {
    return MaxSideByCal(true);
}
int CHWParamRcvGeneral::GetMaxHeightByCal() {
    return MaxSideByCal(false);
}

// Finds the largest card side in one of two ways. Across the lines it depends on how many outputs
// there are; along them it depends on how many points one line can shift out in time. Both divide
// or multiply by the split count, which must not be zero.
int CHWParamRcvGeneral::MaxSideByCal(bool width) {
    const int outputs = GetOutputCountEx();
    const int split = GetSplitSegment();
    const bool horizontal = IsLineDirHorizontal();
    // Across the line direction the side is set by the outputs.
    if (width != horizontal) {
        const int side = width ? m_moduleWidth : m_moduleHeight;
        const int cap = width ? 1024 : 2048;
        // With 32 outputs, a split of 2 and modules 64 wide on vertical lines this gives 64 * 16 =
        // 1024, just at the width limit.
        return std::min(side * (outputs / split), cap);
    }
    // -1 means that no length is known yet. The chip's own calculator is asked first, unless the
    // normal scan method is both chosen and supported, and the general formulas step in when it
    // has no answer.
    int len = -1;
    if (!(m_bNormalScanMethod && IsSupportNormalScanMethod()))
        len = CChipParamCalculator(this).GetMaxCardScanLen();
    if (len == -1) len = IsPWMChip() ? GetPWMMaxLen(60) : GetMaxCardScanLenEx();
    // The division by three happens here for serial chips that are neither PWM nor lamp chips. PWM
    // chips get theirs at the end of the method, with some series excepted, so the two divisions
    // cannot both apply.
    if (!IsPWMChip() && IsSerialChipEx() && !IsLampChip()) len /= 3;
    int dots = m_scanMode ? (uint32_t{m_moduleWidth} * m_moduleHeight / m_scanMode) & 0xFFFF : 0;
    dots = std::max(1, dots);
    const bool sideFlag = (m_moduleSideFlags & 1) != 0;
    int side;
    if (width)
        side = sideFlag ? m_moduleHeight : m_moduleWidth;
    else
        side = sideFlag ? m_moduleWidth : m_moduleHeight;
    // l is how many points of the scan line fall on one unit of the side, and m is the line length
    // without its share of void points. For a module of 64 by 32 at scan 16 there are 128 points,
    // so l is 2. A length of 1024 with 32 void points gives 819, then 409 after the division, and
    // 818 with a split of 2.
    const double l = side ? static_cast<double>(dots) / side : 0.0;
    const double m = static_cast<double>(len) * dots / (dots + m_voidPointCount);
    double c = l > 1e-6 ? std::floor(std::floor(m) / l) : std::floor(m);
    // With the side flag, c was counted along the module's other side, so it is scaled by the
    // ratio of the two sides as well as by the split. A ratio near zero is replaced by 1, which
    // keeps c from collapsing to 0.
    if (sideFlag) {
        const int a = width ? m_moduleWidth : m_moduleHeight;
        const int b = width ? m_moduleHeight : m_moduleWidth;
        double r = b ? static_cast<double>(a) * split / b : 0.0;
        if (std::fabs(r) < 1e-6) r = 1;
        c = c * r;
    } else {
        c = c * split;
    }
    int ci = static_cast<int>(c);
    if (IsPWMChip() && IsSerialChipEx() && !IsSC6618MultiChip() && !IsSC6618SeriesChip() &&
        !IsSC6660SeriesChip())
        ci /= 3;
    return std::min(ci, 2048);
}

// Gives the number of points that fit in one scan line at the current refresh rate.
// Double-buffered scanning derives it from the switch time of a temporary table; other cards take
// it from the segment and refresh formula.
int CHWParamRcvGeneral::GetMaxCardScanLenEx() {
    if (IsDoubleBufScan()) {
        SScanTableEx t;
        // The head and then the fields must be filled before GetOneSwitchTime is given the table.
        // The table is local, so the card's stored one is not touched.
        t.PresetHead();
        DoubleBufFieldsAndT1(t);
        CScanCalculatorEx ex;
        const int sw =
            ex.GetOneSwitchTime(&t, SaturatedInt(m_refreshRate), m_scanMode, 8 * m_extraBlank);
        const int d = GetSerialClockFrequency();
        return d ? (sw + m_extraBlank) / (2 * d) : 0;
    }
    // Keep this ahead of the calculation below, which takes m_highRefreshStyle as an argument.
    HR_GetHighRefreshStyle();
    CScanCalculator calc;
    return calc.GetMaxLengthFromSegmentAndRefresh(
        SaturatedInt(m_refreshRate), ChosenSegments(), static_cast<int>(m_highRefreshStyle),
        static_cast<uint8_t>(GetGrayLevel()), GetSerialClockFrequency(), 8.0f * m_extraBlank,
        m_scanMode, m_scanFlags == 1);
}

// Fills the part of the table that both the length calculation and the final scan table need: the
// segment count, the per-segment fields and T1. The caller must have prepared the head, since byte
// 9 is read here without being set in this method.
void CHWParamRcvGeneral::DoubleBufFieldsAndT1(SScanTableEx& t) {
    const int n = ChosenSegments();
    PutBE16(&t[7], static_cast<unsigned>(n));
    const bool exact = (m_highRefreshStyle & 0x10) != 0;
    // m_minOE is divided by eight. Style bit 0x10 keeps the fraction and its absence rounds it: 20
    // becomes 2.5 or 3.
    const float o = exact ? m_minOE * 0.125f : std::round(m_minOE * 0.125f);
    CScanCalculatorEx ex;
    ex.FieldTable(&t, n, static_cast<uint8_t>(GetGrayLevel()), o);
    const int t1 = ex.GetT1Time(&t, SaturatedInt(m_refreshRate), m_scanMode,
                                static_cast<int>(8.0f * m_extraBlank), exact);
    // T1 is stored only when the low three bits of byte 9 are 1; for other values bytes 13 and 14
    // keep what they had.
    if ((t[9] & 7) == 1) PutBE16(&t[13], static_cast<unsigned>(t1));
}

// Appends the scan order behind the segment entries and records in the head where it is. The table
// has 20 head bytes and 12 bytes a segment, so 16 segments put the order at 212, written high byte
// first in bytes 5 and 6. The copy stops at byte 2048.
void CHWParamRcvGeneral::FinishExTable(uint8_t* t, int n) {
    // Room for every order a scan count can give (twice 255 lines), so the
    // copy below never reads past what was written.
    uint8_t order[512];
    uint8_t count = 0;
    WriteScanOrder(order, 512, count);
    const int at = 20 + 12 * n;
    t[3] = count;
    for (int k = 0; k < count && at + k < 2048; ++k) t[at + k] = order[k];
    t[4] = 1;
    PutBE16(&t[5], static_cast<unsigned>(at));
}

// Builds on DoubleBufFieldsAndT1, adds the switch value in bytes 15 and 16, and closes with the
// scan order. The head of t must be prepared beforehand.
void CHWParamRcvGeneral::CalScanTalbeDefault(SScanTableEx& t) {
    const int n = ChosenSegments();
    DoubleBufFieldsAndT1(t);
    const int s = m_scanMode;
    // The added 1 keeps the divisor above zero. For scan 16 and 16 segments it is 513, the
    // quotient is about 31514, and an eighth of that rounds to 3939.
    const float sw = std::round(static_cast<float>(16166667.0f / (2 * s * n + 1)) * 0.125f);
    PutBE16(&t[15], static_cast<unsigned>(sw));
    FinishExTable(t.data, n);
}

// The variant for the 5124 table stores neither T1 nor a switch value. Its minimum width is
// rounded to a whole number in every case, without looking at the refresh style.
void CHWParamRcvGeneral::CalScanTalbeDefault(SScanTableEx_5124& t) {
    const int n = ChosenSegments();
    PutBE16(&t[7], static_cast<unsigned>(n));
    CScanCalculatorEx_5124 ex(n, static_cast<uint8_t>(GetGrayLevel()));
    ex.FieldTable(&t, static_cast<int>(std::lround(m_minOE * 0.125f)));
    FinishExTable(t.data, n);
}

void CHWParamRcvGeneral::CalScanTalbe(SScanTableEx& t) {
    CalScanTalbeDefault(t);
}
void CHWParamRcvGeneral::CalScanTalbe(SScanTableEx_5124& t) {
    CalScanTalbeDefault(t);
}

// Compares just the side along the line direction with the stored maximum; the other argument is
// ignored.
bool CHWParamRcvGeneral::IsMaxSizeValid(int width, int height) {
    return IsLineDirHorizontal() ? m_maxWidth >= width : m_maxHeight >= height;
}

// Accepts a width that is in range and, after GetMaxWidthByVoidCol, made of whole modules. With
// horizontal lines each segment must hold whole modules by itself: for split 2 and modules 64
// wide, 256 passes because 128 is two modules, while 192 fails because 96 is one and a half.
bool CHWParamRcvGeneral::IsRcvWidthValid(int width) {
    if (width <= 0 || width > GetMaxWidthByCal() || m_moduleWidth == 0) return false;
    int v = GetMaxWidthByVoidCol(width);
    if (IsLineDirHorizontal()) {
        const int split = GetSplitSegment();
        if (v % split) return false;
        v /= split;
    }
    return v % m_moduleWidth == 0;
}

// The counterpart for the height, where the split applies to vertical lines. The zero test on the
// module height has to come before the remainder at the end.
bool CHWParamRcvGeneral::IsRcvHeightValid(int height) {
    if (height <= 0 || height > GetMaxHeightByCal() || m_moduleHeight == 0) return false;
    int v = GetMaxHeightByVoidRow(height);
    if (!IsLineDirHorizontal()) {
        const int split = GetSplitSegment();
        if (v % split) return false;
        v /= split;
    }
    return v % m_moduleHeight == 0;
}

// An extra width limit for unsplit cards outside the three named chip families: 512 at scan 16 and
// 1024 at scan 8. Other scan counts have no limit here.
bool CHWParamRcvGeneral::IsRcvWidthValid1(int width) {
    if (GetSplitSegment() != 1 || IsLS9929Series() || IsLS9961Type() || IsLS9917Series())
        return true;
    if (m_scanMode == 16 && width > 512) return false;
    if (m_scanMode == 8 && width > 1024) return false;
    return true;
}

namespace {

// Writes the wire form of one position: group and place are cut to a byte each, and the four
// measures are stored as two bytes, high byte first.
void PutPos(SModulePos& p, int group, int place, int x, int y, int w, int h) {
    p.group = static_cast<uint8_t>(group);
    p.place = static_cast<uint8_t>(place);
    PutBE16(p.x, static_cast<unsigned>(x));
    PutBE16(p.y, static_cast<unsigned>(y));
    PutBE16(p.width, static_cast<unsigned>(w));
    PutBE16(p.height, static_cast<unsigned>(h));
}

}  // namespace

// Checks the grid and hands over to the method for the line direction. The rectangles are whole
// groups of m_groupWidth by m_groupHeight, not single modules, and out must have room for 64 of
// them. After the null checks the count is set to 0, so a refused layout reports no positions.
uint32_t CHWParamRcvGeneral::GetDefaultModulePos(int* count, SModulePos* out) {
    if (!out) return 0x80000008u;
    if (!count) return 0x80000008u;
    *count = 0;
    const int a = m_groupWidth, b = m_groupHeight;
    // The zero tests come first to protect the divisions. Groups must tile the card exactly and
    // number at most 64: a card of 256 by 128 accepts groups of 32 by 16, and refuses 32 by 8,
    // which would need 128.
    if (a == 0 || b == 0 || m_maxWidth % a || m_maxHeight % b ||
        (m_maxWidth / a) * (m_maxHeight / b) > 64)
        return 0x80000008u;
    switch (m_lineDir) {
        case 0:
            return GetDefaultModulePosR2L(count, out);
        case 1:
            return GetDefaultModulePosL2R(count, out);
        case 2:
            return GetDefaultModulePosT2B(count, out);
        case 3:
            return GetDefaultModulePosB2T(count, out);
        default:
            return 0x80000008u;
    }
}

// Each row of groups is cut into d segments of f columns, and every segment is a data group of its
// own. Its places count from the right for r2l and from the left otherwise. With 8 columns, split
// 2 and r2l, row 1 and column 5 give group 3 and place 2.
uint32_t CHWParamRcvGeneral::DefaultModulePosHorizontal(int* count, SModulePos* out, bool r2l) {
    if (!count || !out) return 0x80000008u;
    *count = 0;
    const int a = m_groupWidth, b = m_groupHeight;
    if (a == 0 || b == 0) return 0x80000008u;
    const int nc = GetRcvMaxWidth() / a, nr = GetRcvMaxHeight() / b;
    const int d = GetSplitSegment();
    // Indexed by the split count. The limit on rows keeps rows times segments at 32 or less, so
    // group numbers stay below 32.
    static const int kRows[9] = {0, 32, 16, 10, 8, 6, 5, 4, 4};
    if (d < 1 || d > 8 || (d >= 3 && nc % d) || (d == 2 && nc % 2)) return 0x80000008u;
    const int f = d >= 2 ? nc / d : nc;
    const bool style = (m_splitFlags & 2) != 0;
    int n = 0;
    for (int i = 0; i < nr && i < kRows[d]; ++i) {
        for (int k = 0; k < nc; ++k) {
            int group, place;
            if (d == 1) {
                group = i;
                place = r2l ? nc - 1 - k : k;
            } else if (d == 2 && style) {
                // In this style both halves start at the middle, so place 0 is on either side of
                // the centre line and the numbers grow outwards. The direction then decides just
                // which half gets the even group number.
                const bool left = k < f;
                group = r2l ? 2 * i + k / f : 2 * i + 1 - k / f;
                place = left ? f - 1 - k % f : k % f;
            } else {
                group = r2l ? d * i + k / f : d * i + d - 1 - k / f;
                place = r2l ? f - 1 - k % f : k % f;
            }
            // A group has eight places, and the output array 64 entries; whatever lies beyond is
            // left out.
            if (place >= 8 || n >= 64) continue;
            PutPos(out[n++], group, place, a * k, b * i, a, b);
        }
    }
    *count = n;
    return 0;
}

// The vertical counterpart: columns are cut into d segments of f rows, each a data group. An
// unsplit card is handled apart, because there rows are walked from the top, while the split case
// walks them from the bottom.
uint32_t CHWParamRcvGeneral::DefaultModulePosVertical(int* count, SModulePos* out, bool t2b) {
    if (!count || !out) return 0x80000008u;
    *count = 0;
    const int a = m_groupWidth, b = m_groupHeight;
    if (a == 0 || b == 0) return 0x80000008u;
    const int nc = GetRcvMaxWidth() / a, nr = GetRcvMaxHeight() / b;
    const int d = GetSplitSegment();
    static const int kCols[9] = {0, 32, 16, 10, 8, 6, 5, 4, 4};
    if (d < 1 || d > 8 || (d >= 2 && nr % d)) return 0x80000008u;
    int n = 0;
    if (d == 1) {
        for (int i = 0; i < nr; ++i) {
            for (int j = 0; j < nc && j <= 31; ++j) {
                int group, place;
                if (t2b) {
                    if (i > 7) continue;
                    group = j;
                    place = i;
                } else {
                    // For lines from below, places count from the last row and columns from the
                    // right, so the rows skipped are those more than eight from the bottom.
                    if (nr - 1 - i > 7) continue;
                    group = nc - 1 - j;
                    place = nr - 1 - i;
                }
                if (n < 64) PutPos(out[n++], group, place, a * j, b * i, a, b);
            }
        }
        *count = n;
        return 0;
    }
    const int f = nr / d;
    const bool style = (m_splitFlags & 2) != 0;
    for (int j = 0; j < nc && j < kCols[d]; ++j) {
        for (int k = 0; k < nr; ++k) {
            int group, place;
            // k = 0 is the bottom row. With 4 rows of height 16 and split 2, it lies at y = 48 and
            // for t2b gets the first group of its column at place 1, because places count from the
            // top of each segment.
            const int y = b * (nr - 1 - k);
            int x;
            if (t2b) {
                x = a * j;
                group = d * j + k / f;
                // The style bit again starts both halves at the middle: the lower half counts
                // downwards from it and the upper half upwards. Without it each segment counts
                // from its own top.
                place = (d == 2 && style) ? (k < f ? f - 1 - k % f : k % f) : f - 1 - k % f;
            } else {
                x = a * (nc - 1 - j);
                group = d * j + d - 1 - k / f;
                place = (d == 2 && style) ? (k < f ? f - 1 - k % f : k % f) : k % f;
            }
            if (place >= 8 || n >= 64) continue;
            PutPos(out[n++], group, place, x, y, a, b);
        }
    }
    *count = n;
    return 0;
}

uint32_t CHWParamRcvGeneral::GetDefaultModulePosR2L(int* count, SModulePos* out) {
    return DefaultModulePosHorizontal(count, out, true);
}
uint32_t CHWParamRcvGeneral::GetDefaultModulePosL2R(int* count, SModulePos* out) {
    return DefaultModulePosHorizontal(count, out, false);
}
uint32_t CHWParamRcvGeneral::GetDefaultModulePosT2B(int* count, SModulePos* out) {
    return DefaultModulePosVertical(count, out, true);
}
uint32_t CHWParamRcvGeneral::GetDefaultModulePosB2T(int* count, SModulePos* out) {
    return DefaultModulePosVertical(count, out, false);
}

void CHWParamRcvGeneral::ResetCustomModulePosPosInfo() {
    m_customModulePosCount = 0;
    std::memset(m_customModulePos, 0, sizeof(m_customModulePos));
}

// Tells whether the custom positions fit the card. It also returns true when custom positions are
// off or none are stored, so true does not mean that any exist.
bool CHWParamRcvGeneral::GetIsSetCustomModulePosSusseed() {
    if (!m_bCustomModulePos || m_customModulePosCount == 0) return true;
    const int w = GetRcvMaxWidth(), h = GetRcvMaxHeight();
    for (uint32_t i = 0; i < m_customModulePosCount && i < 64; ++i) {
        const SModulePos& p = m_customModulePos[i];
        if (Be16(p.x) + Be16(p.width) > w || Be16(p.y) + Be16(p.height) > h) return false;
    }
    return true;
}

// Rewrites the stored rectangles for a clockwise turn by kind degrees; a kind that is no listed
// angle mirrors left to right. The card sides are those before the turn, so call it before they
// are exchanged. On a card of 256 by 128, a rectangle of 32 by 16 at (64, 0) turned by 90 becomes
// 16 by 32 at (112, 64).
void CHWParamRcvGeneral::TransformModulePos(int kind) {
    const int W = m_maxWidth, H = m_maxHeight;
    for (uint32_t i = 0; i < m_customModulePosCount && i < 64; ++i) {
        SModulePos& p = m_customModulePos[i];
        // All four values are read before any is written, because each new coordinate depends on
        // the old ones.
        const int x = Be16(p.x), y = Be16(p.y), w = Be16(p.width), h = Be16(p.height);
        int nx, ny, nw, nh;
        switch (kind) {
            case 90:
                nx = H - y - h;
                ny = x;
                nw = h;
                nh = w;
                break;
            case 180:
                nx = W - x - w;
                ny = H - y - h;
                nw = w;
                nh = h;
                break;
            case 270:
                nx = y;
                ny = W - x - w;
                nw = h;
                nh = w;
                break;
            default:
                nx = W - x - w;
                ny = y;
                nw = w;
                nh = h;
                break;  // mirror
        }
        PutBE16(p.x, static_cast<uint16_t>(nx));
        PutBE16(p.y, static_cast<uint16_t>(ny));
        PutBE16(p.width, static_cast<uint16_t>(nw));
        PutBE16(p.height, static_cast<uint16_t>(nh));
    }
}

void CHWParamRcvGeneral::SetModulePos_R90() {
    TransformModulePos(90);
}
void CHWParamRcvGeneral::SetModulePos_R180() {
    TransformModulePos(180);
}
void CHWParamRcvGeneral::SetModulePos_R270() {
    TransformModulePos(270);
}
void CHWParamRcvGeneral::SetModulePos_Mirror() {
    TransformModulePos(0);
}

// Carries custom positions over from one line direction to another by turning or mirroring them,
// so that the side where the lines start moves along. Equal or unknown directions change nothing.
void CHWParamRcvGeneral::UpdateModulePos(int from, int to) {
    switch (from) {
        case 0:
            UpdateModulePos_RL(to);
            break;
        case 1:
            UpdateModulePos_LR(to);
            break;
        case 2:
            UpdateModulePos_TB(to);
            break;
        case 3:
            UpdateModulePos_BT(to);
            break;
        default:
            break;
    }
}

void CHWParamRcvGeneral::UpdateModulePos_RL(int to) {
    if (to == 1)
        SetModulePos_Mirror();
    else if (to == 2)
        SetModulePos_R270();
    else if (to == 3)
        SetModulePos_R90();
}

void CHWParamRcvGeneral::UpdateModulePos_LR(int to) {
    if (to == 0) {
        SetModulePos_Mirror();
    } else if (to == 2) {
        // Each step rewrites the stored rectangles that the next one reads, so the order counts:
        // the quarter turn brings the left side to the top, and the mirror then exchanges left and
        // right.
        SetModulePos_R90();
        SetModulePos_Mirror();
    } else if (to == 3) {
        SetModulePos_R270();
    }
}

void CHWParamRcvGeneral::UpdateModulePos_TB(int to) {
    if (to == 0) {
        SetModulePos_R90();
    } else if (to == 1) {
        // The reverse sequence of the one from left-right to top-bottom: mirror first, then the
        // quarter turn.
        SetModulePos_Mirror();
        SetModulePos_R270();
    } else if (to == 3) {
        SetModulePos_R180();
    }
}

void CHWParamRcvGeneral::UpdateModulePos_BT(int to) {
    if (to == 0)
        SetModulePos_R270();
    else if (to == 1)
        SetModulePos_R90();
    else if (to == 2)
        SetModulePos_R180();
}

// ======================================================================
// Void lines: regular to custom, mirroring, exchanges, inverse table
// ======================================================================

bool CHWParamRcvGeneral::ChangeVoidLineDataFromNormalToCustom() {
    // Expands the regular spacing into the custom table, where each entry holds how many void
    // lines come before that real line. Rows use the first 2048 bytes and columns the next 2048.
    // True means that more than 1024 lines were added; false also covers a table already custom or
    // no void lines at all.
    if (m_bCustomVoidLine) return false;
    m_pVoidLineData.Clear();
    m_maxWidthWithVoid = m_maxWidth;
    m_maxHeightWithVoid = m_maxHeight;
    const int v = m_voidLine;
    if (v == 0) return false;
    const bool cols = m_voidLineFlag != 0;
    const int l = cols ? m_maxWidth : m_maxHeight;
    const int s = std::min<int>(m_startVoidLine, l);
    int g = std::min<int>(m_voidLineSpacing, l);
    // A spacing of 0 is made longer than the card, so that only the group at the start line
    // remains.
    if (g == 0) g = l + 1;
    const int vv = std::min(v, l);
    const int groups = (s != 0 ? 1 : 0) + (l - s) / g;
    uint8_t* half = m_pVoidLineData + (cols ? 2048 : 0);
    int added = 0;
    for (int i = 0; i < groups; ++i) {
        const int t = s + g * i;
        if (t <= 2047)
            for (int k = t; k < 2048; ++k) half[k] = static_cast<uint8_t>(half[k] + vv);
        if (cols)
            m_maxWidthWithVoid = static_cast<uint16_t>(m_maxWidthWithVoid + vv);
        else
            m_maxHeightWithVoid = static_cast<uint16_t>(m_maxHeightWithVoid + vv);
        added += vv;
    }
    return added > 1024;
}

void CHWParamRcvGeneral::ReserveVoidRowCol(uint8_t* half, int length) {
    if (!half) return;
    int steps[2048] = {};
    int prev = 0;
    for (int k = 0; k < 2048; ++k) {
        const int step = half[k] - prev;
        prev = half[k];
        if (step <= 0) continue;
        const int to = k < length ? length - k : 0;
        if (to < 2048) steps[to] += step;
    }
    int sum = 0;
    for (int k = 0; k < 2048; ++k) {
        sum += steps[k];
        half[k] = static_cast<uint8_t>(sum);
    }
}

// Exchanges the row and column halves. The two sizes with void lines are set crosswise from the
// plain sizes, without adding void lines, and m_maxWidth and m_maxHeight stay as they are.
void CHWParamRcvGeneral::DoExchangeVoidRowCol() {
    for (int k = 0; k < 2048; ++k) std::swap(m_pVoidLineData[k], m_pVoidLineData[2048 + k]);
    const uint16_t w = m_maxWidth, h = m_maxHeight;
    m_maxHeightWithVoid = w;
    m_maxWidthWithVoid = h;
}

// Moves the void table to a new line direction. It reads the old one from m_lineDir, so it must
// run before that member changes. Old and new are packed into one key, for example 1 * 4 + 3 for a
// change from 1 to 3, and a change of axis exchanges the halves before any mirroring.
void CHWParamRcvGeneral::ExchangeVoidLineInfo(int newDir) {
    const int old = static_cast<int>(m_lineDir);
    if (newDir == old || newDir > 3 || old > 3 || newDir < 0) return;
    const int w = m_maxWidth, h = m_maxHeight;
    auto rows = [&](int len) { ReserveVoidRowCol(m_pVoidLineData, len); };
    auto cols = [&](int len) { ReserveVoidRowCol(m_pVoidLineData + 2048, len); };
    auto swapHalves = [&]() { DoExchangeVoidRowCol(); };
    switch (old * 4 + newDir) {
        case 0 * 4 + 1:
            cols(w);
            break;
        case 0 * 4 + 2:
            swapHalves();
            cols(w);
            break;
        case 0 * 4 + 3:
            swapHalves();
            rows(h);
            break;
        case 1 * 4 + 0:
            cols(w);
            break;
        case 1 * 4 + 2:
            swapHalves();
            break;
        case 1 * 4 + 3:
            swapHalves();
            rows(h);
            cols(w);
            break;
        case 2 * 4 + 0:
            swapHalves();
            rows(h);
            break;
        case 2 * 4 + 1:
            swapHalves();
            break;
        case 2 * 4 + 3:
            rows(h);
            cols(w);
            break;
        case 3 * 4 + 0:
            swapHalves();
            cols(w);
            break;
        case 3 * 4 + 1:
            swapHalves();
            rows(h);
            cols(w);
            break;
        case 3 * 4 + 2:
            rows(h);
            cols(w);
            break;
        default:
            break;
    }
}

// Builds the inverse of the void table: for each physical line, which real line it shows. The
// output needs 8192 bytes, 4096 for rows and then 4096 for columns, with two bytes a line: bit 7
// of the first marks a void line, and the low bits with the second byte hold the index.
void CHWParamRcvGeneral::GetAntiVoidLineParam(uint8_t* table) {
    if (!table) return;
    for (int part = 0; part < 2; ++part) {
        uint8_t* out = table + part * 4096;
        const uint8_t* half = m_pVoidLineData + part * 2048;
        for (int e = 0; e < 2048; ++e) {
            out[2 * e] = 0xA0;
            out[2 * e + 1] = 0;
        }
        // All lines start marked as void; a real line k lies at k plus the void lines before it,
        // and loses the mark there.
        for (int k = 0; k < 2048; ++k) {
            const int pos = k + half[k];
            if (pos <= 2047) out[2 * pos] &= 0x7F;
        }
        uint16_t counter = 0xFFFF;
        for (int e = 0; e < 2048; ++e) {
            if (!(out[2 * e] & 0x80)) counter = static_cast<uint16_t>(counter + 1);
            out[2 * e + 1] = static_cast<uint8_t>(counter);
            out[2 * e] = static_cast<uint8_t>((out[2 * e] | (counter >> 8)) & ~0x40);
        }
    }
}

// ======================================================================
// Multi-module and shaped cabinets
// ======================================================================

uint32_t CHWParamRcvGeneral::Multi_ModuleDataConversion() {
    // Cabinet kind 2 belongs to DoShapeModuleDataConversion and is passed over with success. For
    // kind 0 the plain module grid is first rewritten as multi-module data, so that one conversion
    // serves both remaining kinds. The group and channel counts have to be set before it.
    if (!m_pMultiModule) return 0xE0830001u;
    if (m_cabinetKind == 2) return 0;
    m_pMultiModule->SetDataGroupCount(GetOutputCountEx());
    m_pMultiModule->SetChipChannals(GetChipChannals());
    if (m_cabinetKind == 0) Normal_Module2Multi();
    return m_pMultiModule->Multi_ModuleDataConversion();
}

// The shaped counterpart, which does nothing for other cabinet kinds. Channel, scan, send type and
// serial settings are handed over anew each time, before the conversion that needs them.
uint32_t CHWParamRcvGeneral::DoShapeModuleDataConversion() {
    if (!m_pShapeModule) return 0xE0830001u;
    if (m_cabinetKind != 2) return 0;
    m_pShapeModule->SetChannalNum(GetChipChannals());
    m_pShapeModule->SetScanNum(m_scanMode);
    m_pShapeModule->SetSendType(static_cast<uint8_t>(GetChipDataSendType()));
    m_pShapeModule->SetIsSerails((m_serialType & 1) && GetSerialType() >= 1);
    return m_pShapeModule->ShapeModuleDataConversion();
}

void CHWParamRcvGeneral::CutVoidLinesToCabinet(int w, int h, bool resetPositions) {
    m_maxWidthWithVoid = static_cast<uint16_t>(w);
    m_maxHeightWithVoid = static_cast<uint16_t>(h);
    uint8_t* rows = m_pVoidLineData;
    uint8_t* cols = m_pVoidLineData + 2048;
    // Must run upwards: an entry past the limit copies its neighbour, which may itself have just
    // been copied, so the last total inside spreads to the end. The limit uses the old total
    // throughout, since entry 2047 is changed last.
    for (int i = 1; i < 2048; ++i)
        if (rows[i] + i >= h + rows[2047]) rows[i] = rows[i - 1];
    for (int j = 1; j < 2048; ++j)
        if (cols[j] + j >= w + cols[2047]) cols[j] = cols[j - 1];
    // Void lines wider than the cabinet leave nothing, never a negative size.
    const int nw = std::max(0, w - cols[2047]);
    const int nh = std::max(0, h - rows[2047]);
    if (resetPositions && (nw != m_maxWidth || nh != m_maxHeight)) ResetCustomModulePosPosInfo();
    m_maxWidth = static_cast<uint16_t>(nw);
    m_maxHeight = static_cast<uint16_t>(nh);
}

void CHWParamRcvGeneral::SetMultiCabinetSize() {
    if (m_cabinetKind != 1 || !m_pMultiModule) return;
    // The current card size goes in as the starting value of both references. Custom positions are
    // kept here, unlike in SetShapeCabinetSize, where the caller decides.
    int w = m_maxWidth, h = m_maxHeight;
    m_pMultiModule->GetCabinetSize(w, h);
    CutVoidLinesToCabinet(w, h, false);
}

void CHWParamRcvGeneral::SetShapeCabinetSize(int resetPositions) {
    if (m_cabinetKind != 2 || !m_pShapeModule) return;
    int w = 0, h = 0;
    m_pShapeModule->GetCabinetSize(w, h);
    CutVoidLinesToCabinet(w, h, resetPositions != 0);
}

void CHWParamRcvGeneral::ResetShape_CabinetInfo(int resetPositions) {
    SetShapeCabinetSize(resetPositions);
}

// Brings the card's size, module size and scan count in line with the multi-module data, in that
// order, with the conversion run before the group sizes and the scan count are queried.
int CHWParamRcvGeneral::ResetMulti_CabinetInfo() {
    SetMultiCabinetSize();
    if (!m_pMultiModule) return m_scanMode;
    m_pMultiModule->Multi_ModuleDataConversion();
    const uint16_t gw = static_cast<uint16_t>(m_pMultiModule->GetMaxGroupWidth());
    const uint16_t gh = static_cast<uint16_t>(m_pMultiModule->GetMaxGroupHeight());
    // The largest group becomes the card's module only if both sides are known. The pixel sequence
    // and gamma are reset along with it, as they belong to the old module size.
    if (gw && gh) {
        m_moduleWidth = gw;
        m_moduleHeight = gh;
        ResetSeqAndGama();
    }
    const int scans = m_pMultiModule->GetMaxScanCount();
    if (scans >= 1) {
        SetScanMode(static_cast<uint8_t>(scans));
        return scans;
    }
    // Without a route's scan count the caller learns so; the card keeps its scan.
    return scans;
}

// The two cabinet managers each translate rotation codes with their own function, so the cabinet
// kind decides. A plain cabinet has angle 0 for every code, which means that
// SetCabinetRotationAngleEx stores the code without exchanging sides.
int CHWParamRcvGeneral::CabinetAngle(int rotation) {
    if (m_cabinetKind == 1) return CRCVMultiModuleDataManager::GetAngleByRotaion(rotation);
    if (m_cabinetKind == 2)
        return CShapeModuleManager::GetAngleByRotaion(static_cast<ERotationAngle>(rotation));
    return 0;
}

void CHWParamRcvGeneral::SetCabinetRotationAngleEx(uint8_t rotation) {
    if (rotation == m_cabinetRotation) return;
    int turn = CabinetAngle(rotation) - CabinetAngle(m_cabinetRotation);
    // Brings the difference into positive degrees: going from 270 back to 0 gives -270, which is a
    // turn of 90.
    if (turn < 0) turn += 360;
    if (turn == 90 || turn == 270) std::swap(m_moduleWidth, m_moduleHeight);
    m_cabinetRotation = rotation;
}

// Turns the custom positions by the difference between two rotation codes. The shaped argument
// picks the angle translation, not m_cabinetKind, so the caller must choose the variant that fits
// its codes.
void CHWParamRcvGeneral::TurnModulePos(int from, int to, bool shaped) {
    if (from == to) return;
    auto angle = [shaped](int r) {
        return shaped ? CShapeModuleManager::GetAngleByRotaion(static_cast<ERotationAngle>(r))
                      : CRCVMultiModuleDataManager::GetAngleByRotaion(r);
    };
    int turn = angle(to) - angle(from);
    if (turn < 0) turn += 360;
    if (turn == 90)
        SetModulePos_R90();
    else if (turn == 180)
        SetModulePos_R180();
    else if (turn == 270)
        SetModulePos_R270();
}

void CHWParamRcvGeneral::UpdateMulti_ModulePos(int from, int to) {
    TurnModulePos(from, to, false);
}
void CHWParamRcvGeneral::UpdateShape_ModulePos(int from, int to) {
    TurnModulePos(from, to, true);
}

// ======================================================================
// Inverse tables for the card, normal module grid
// ======================================================================

uint32_t CHWParamRcvGeneral::GetAntiPixelSequence(SAntiPixelSequencePack* packs, int* count) {
    if (!packs || !count) return 0xE0830000u;
    CSendAndSaveRcvParam builder(this);
    return builder.GetAntiPixelSequencePack(packs, count);
}

// Builds the packs and joins the payloads of four of them, 1024 bytes each behind an 8-byte head.
// A buffer shorter than 4096 bytes is refused and left untouched.
void CHWParamRcvGeneral::GetAntiVoidLineInfo(uint8_t* out, int length) {
    if (!out || length < 4096) return;
    std::vector<SAntiVoidLineInfoPack> packs(8);
    // All eight packs are prepared although the count may be 4, because packs 6 and 7 are copied
    // out below in either case.
    for (SAntiVoidLineInfoPack& pk : packs) {
        std::memset(pk.data, 0, sizeof(pk.data));
        pk.data[0] = 50;
    }
    unsigned count = IsSupportLargeLoad() ? 8 : 4;
    CSendAndSaveRcvParam builder(this);
    builder.GetAntiVoidLineInfoPacks(packs.data(), &count);
    std::memset(out, 0, 4096);
    const int order[4] = {2, 3, 6, 7};
    for (int i = 0; i < 4; ++i)
        std::memcpy(out + 1024 * i, packs[static_cast<std::size_t>(order[i])].data + 8, 1024);
}

// Describes the card as a grid of data lines: one cell for each module row and segment, or for
// each segment and module column. A partial module counts as a full row, so height 100 with
// modules of 32 gives 4, limited to the outputs available per segment.
void CHWParamRcvGeneral::GetNormalModuleRowCol(int& rows, int& cols) {
    const int d = GetSplitSegment();
    const int n = GetOutputCountEx();
    auto ceilDiv = [](int a, int b) { return b ? (a + b - 1) / b : 0; };
    if (IsLineDirHorizontal()) {
        rows = std::min(std::max(1, ceilDiv(GetRcvMaxHeight(), m_moduleHeight)), n / d);
        cols = d;
    } else {
        rows = d;
        cols = std::min(std::max(1, ceilDiv(GetRcvMaxWidth(), m_moduleWidth)), n / d);
    }
}

int CHWParamRcvGeneral::GetModuleIndexFromActualPos(int rect, int a, int b) {
    const int d = GetSplitSegment();
    const int g = GetOutputCountEx();
    int h = GetRealOutPutCount();
    if (d >= 3 && d <= 12)
        h = g / d * d;
    else if (d != 2)
        return rect;
    return a + b * h / d;
}

// Turns the void table with a multi-module cabinet. It uses the card's sides from before the turn,
// so they must not have been exchanged yet: after a quarter turn the old rows are the columns, and
// are mirrored along the old height.
void CHWParamRcvGeneral::CalMulti_ModuleVoidLineInfo(int fromRotation, int toRotation) {
    if (m_cabinetKind != 1) return;
    int turn = CRCVMultiModuleDataManager::GetAngleByRotaion(toRotation) -
               CRCVMultiModuleDataManager::GetAngleByRotaion(fromRotation);
    if (turn < 0) turn += 360;
    const int w = m_maxWidth, h = m_maxHeight;
    uint8_t* rows = m_pVoidLineData;
    uint8_t* cols = m_pVoidLineData + 2048;
    if (turn == 90) {
        DoExchangeVoidRowCol();
        ReserveVoidRowCol(cols, h);
    } else if (turn == 180) {
        ReserveVoidRowCol(rows, h);
        ReserveVoidRowCol(cols, w);
    } else if (turn == 270) {
        DoExchangeVoidRowCol();
        ReserveVoidRowCol(rows, w);
    }
}

// ======================================================================
// The normal route: one module type fed by one data group
// ======================================================================

namespace {

// Packs a point into one word: y in bits 0 to 10, x in bits 11 to 21, the top byte kept from the
// old entry. Point (3, 5) gives 3 * 2048 + 5 = 6149. Bits 22 and 23 come out as zero, which
// BuildNormalRoute uses to tell a real entry from a void one.
uint32_t RouteEntry(int x, int y, uint32_t keep) {
    return (keep & 0xFF000000u) | ((static_cast<uint32_t>(x) & 0x7FF) << 11) |
           (static_cast<uint32_t>(y) & 0x7FF);
}

}  // namespace

uint32_t CHWParamRcvGeneral::InitNormalRouteType(int& chips, int& chipsAlong, int& width,
                                                 int& height) {
    if (!m_pMultiModuleType) return 0xE0830001u;
    const int ch = GetChipChannals();
    int dots = m_scanMode ? (uint32_t{m_moduleWidth} * m_moduleHeight / m_scanMode) & 0xFFFF : 0;
    dots = std::max(1, dots) + m_voidPointCount;
    chips = ch ? (dots + ch - 1) / ch : 0;
    int rows = 1, cols = 1;
    GetNormalModuleRowCol(rows, cols);
    height = rows ? GetRcvMaxHeight() / rows : 0;
    width = cols ? GetRcvMaxWidth() / cols : 0;
    if (IsLineDirHorizontal())
        chipsAlong = m_moduleWidth
                         ? static_cast<int>(chips * (static_cast<double>(width) / m_moduleWidth))
                         : 0;
    else
        chipsAlong = m_moduleHeight
                         ? static_cast<int>(chips * (static_cast<double>(height) / m_moduleHeight))
                         : 0;
    CMultiOneModuleTypeInfo& t = *m_pMultiModuleType;
    t.SetModuleWidth(width);
    t.SetModuleHeight(height);
    t.SetModuleGroupCount(1);
    t.SetModuleMaxPsc(ch * chipsAlong);
    t.SetModuleType(0);
    t.SetModuleMaxScan(m_scanMode);
    // Old routes are removed before the new one is created, so that index 0 refers to the new
    // group.
    t.DeleteAllGroupRouteInfo();
    t.CreateGroupRouteInfoPtrVec(1, m_scanMode);
    CMultiOneGroupRouteInfo* r = t.QueryGroupRouteInfo(0);
    r->SetPscFull(ch * chipsAlong);
    r->CreateScanOffset(m_scanMode);
    r->CreatePixelOffset(ch * chipsAlong);
    r->SetGroupRect(SCustomRect{0, 0, width, height});
    return 0;
}

// Spreads the route entries of one module over its void positions, in place. Entries A, B, C, D
// with position 1 void become A, void, B, C, and the last one falls off the end. The array must
// hold chips times channels entries.
void CHWParamRcvGeneral::CalMultiRouteWithVoid(int chips, uint32_t* offsets) {
    if (!offsets) return;
    const int n = chips * GetChipChannals();
    // A copy is needed because reading lags behind writing once the first void position is passed,
    // and the entries would be overwritten before use.
    std::vector<uint32_t> source(offsets, offsets + n);
    int next = 0;
    for (int j = 0; j < n; ++j) {
        const bool real = j > 16383 || ((m_voidPointMap[j / 4] >> (2 * (j % 4))) & 3) != 2;
        offsets[j] = real && next < n ? source[static_cast<std::size_t>(next++)] : 0xFFFFFFFFu;
    }
}

// Fills the route in three steps: the first module's points from the pixel order table, the void
// positions spread into them, then each further module copied from the one before it.
// InitNormalRouteType must have created the tables; without them the method returns at once.
void CHWParamRcvGeneral::BuildNormalRoute(int dir) {
    if (!m_pMultiModuleType) return;
    CMultiOneModuleTypeInfo& t = *m_pMultiModuleType;
    CMultiOneGroupRouteInfo* r = t.QueryGroupRouteInfo(0);
    if (!r || !r->GetScanOffset() || !r->GetPixelOffset()) return;
    const int W = m_moduleWidth, H = m_moduleHeight;
    const int width = t.GetModuleWidth(), height = t.GetModuleHeight();
    const int maxPsc = t.GetModuleMaxPsc(), maxScan = t.GetModuleMaxScan();
    uint32_t* scanOff = r->GetScanOffset();
    uint32_t* pixOff = r->GetPixelOffset();
    const int scanCount = r->GetScanOffsetCount(), pixCount = r->GetPixelOffsetCount();
    for (int v = 0; v < H; ++v) {
        for (int u = 0; u < W; ++u) {
            // For vertical lines the table is read with its axes exchanged, column by column, to
            // match modules whose lines run that way.
            const int index = (dir == 0 || dir == 1) ? v * W + u : u * H + v;
            if (index >= kPixelSequenceCount) continue;  // beyond the pixel order table
            const int scan = m_pixelSequence[index].scanLine;
            const int psc = m_pixelSequence[index].pos;
            // An entry outside the type ends the whole build: the tables
            // stay as far as they were filled, nothing is copied on.
            if (psc >= maxPsc || scan >= maxScan) return;
            int x = u, y = v;
            // Places the first module where the chain begins: at the right end for dir 1 and at
            // the bottom for dir 2. Directions 0 and 3 begin at the left and the top, and the
            // copies below step away from there.
            if (dir == 1)
                x = width - 1 - u;
            else if (dir == 2)
                y = height - 1 - v;
            else if (dir == 3)
                x = W - 1 - u;
            // One table keeps the point at position 0 of each scan, the other the points of scan 0
            // at each position.
            if (psc == 0 && scan < scanCount)
                scanOff[scan] = RouteEntry(x, y, scanOff[scan]) & ~0x00C00000u;
            if (scan == 0 && psc < pixCount)
                pixOff[psc] = RouteEntry(x, y, pixOff[psc]) & ~0x00C00000u;
        }
    }
    int chips = 0;
    const int ch = GetChipChannals();
    int dots = m_scanMode ? (W * H / m_scanMode) & 0xFFFF : 0;
    dots = std::max(1, dots) + m_voidPointCount;
    chips = ch ? (dots + ch - 1) / ch : 0;
    const int chipsAlong = ch ? pixCount / ch : 0;
    // The spreading has to happen before the copying, so that later modules inherit the void
    // positions. The smaller count keeps it inside the pixel table.
    CalMultiRouteWithVoid(std::min(chips, chipsAlong), pixOff);
    for (int k = chips; k < chipsAlong; ++k) {
        for (int j = 0; j < ch; ++j) {
            // Each entry comes from one module earlier, so the shifts add up: with 8 chips of 16
            // channels and modules 64 wide, entry 128 is entry 0 moved by 64, and entry 256 is
            // moved by 128.
            const uint32_t src = pixOff[(k - chips) * ch + j];
            uint32_t& dst = pixOff[k * ch + j];
            const uint32_t flags = src & 0x00C00000u;
            int x = static_cast<int>((src >> 11) & 0x7FF);
            int y = static_cast<int>(src & 0x7FF);
            // Both flag bits set marks a void position, which has no coordinates to shift.
            if (flags != 0x00C00000u) {
                if (dir == 0)
                    x += W;
                else if (dir == 1)
                    x -= W;
                else if (dir == 2)
                    y -= H;
                else
                    y += H;
            }
            dst = (dst & 0xFF000000u) | flags | ((static_cast<uint32_t>(x) & 0x7FF) << 11) |
                  (static_cast<uint32_t>(y) & 0x7FF);
        }
    }
}

void CHWParamRcvGeneral::SetNormalRoute_RL() {
    BuildNormalRoute(0);
}
void CHWParamRcvGeneral::SetNormalRoute_LR() {
    BuildNormalRoute(1);
}
void CHWParamRcvGeneral::SetNormalRoute_TB() {
    BuildNormalRoute(2);
}
void CHWParamRcvGeneral::SetNormalRoute_BT() {
    BuildNormalRoute(3);
}

// Registers the module type with the manager. A line direction past 3 registers it without route
// points.
uint32_t CHWParamRcvGeneral::DealNormalRouteType() {
    if (!m_pMultiModuleType || !m_pMultiModule) return 0xE0830001u;
    int chips, along, w, h;
    const uint32_t rc = InitNormalRouteType(chips, along, w, h);
    if (rc != 0) return rc;
    if (m_lineDir <= 3) BuildNormalRoute(static_cast<int>(m_lineDir));
    m_pMultiModule->AddModuleTypeInfo(m_pMultiModuleType);
    // Both halves start at the middle in this style, so one needs a mirrored route. The copy is
    // taken after the route is built and becomes type 1, which DealNormalDataGroup assigns.
    if (GetSplitSegment() == 2 && (m_splitFlags & 2)) {
        CMultiOneModuleTypeInfo second = *m_pMultiModuleType;
        second.SetModuleType(1);
        second.RotationModuleRouteInfo(enRotationMirror);
        m_pMultiModule->AddModuleTypeInfo(&second);
    }
    return 0;
}

// Creates one rectangle for each grid cell and gives it its output: the cell becomes a data index,
// and the swap table is searched for the entry that holds it. Rectangles are numbered column by
// column, so row 1 of column 2 with 4 rows is number 9.
uint32_t CHWParamRcvGeneral::DealNormalDataGroup() {
    if (!m_pMultiModule) return 0xE0830001u;
    int rows = 1, cols = 1;
    GetNormalModuleRowCol(rows, cols);
    m_pMultiModule->BatchAddModuleRectInfo(0, 0, 0, rows, cols);
    uint8_t swap[128];
    std::memcpy(swap, m_dataSwap, 128);
    const int n = GetOutputCountEx();
    const int half = (m_outputMode == 0 && m_outputFlags == 0) ? 8 : n / 2;
    const bool twoTypes = GetSplitSegment() == 2 && (m_splitFlags & 2);
    for (int i = 0; i < cols; ++i) {
        for (int k = 0; k < rows; ++k) {
            const int r = i * rows + k;
            int m;
            // Directions 1 and 3 count the columns from the right. For vertical lines the column
            // is the line and the row the segment, so the two arguments change roles.
            switch (m_lineDir) {
                case 0:
                    m = GetModuleIndexFromActualPos(r, k, i);
                    break;
                case 1:
                    m = GetModuleIndexFromActualPos(r, k, cols - 1 - i);
                    break;
                case 2:
                    m = GetModuleIndexFromActualPos(r, i, k);
                    break;
                default:
                    m = GetModuleIndexFromActualPos(r, cols - 1 - i, k);
                    break;
            }
            // -1 stays when no swap entry within the output count holds the index. With duplicates
            // the first entry wins.
            int group = -1;
            for (int e = 0; e < n && e < 128; ++e)
                if (swap[e] == m) {
                    group = e;
                    break;
                }
            m_pMultiModule->ModifyModuleRectGroupNumber(r, 0, group);
            if (twoTypes && m >= half) m_pMultiModule->ModifyModuleRectType(r, 1);
        }
    }
    return 0;
}

// Replaces all module data in the manager. The types are added before the rectangles, since
// DealNormalDataGroup may assign type 1 to some of them.
uint32_t CHWParamRcvGeneral::Normal_Module2Multi() {
    if (!m_pMultiModule) return 0xE0830001u;
    m_pMultiModule->DeleteAllModuleInfo();
    DealNormalRouteType();
    DealNormalDataGroup();
    return 0;
}

// Takes one line out of the inverse pixel table and repeats it for each module, with the columns
// moved on by a module width. At most count values are written and the rest of out stays
// untouched, so the caller should fill it beforehand.
void CHWParamRcvGeneral::GetOneLineAntiPixelSequence(uint16_t* out, int count) {
    if (!out || count <= 0) return;
    std::vector<SAntiPixelSequencePack> packs(64);
    for (SAntiPixelSequencePack& pk : packs) {
        std::memset(pk.data, 0, sizeof(pk.data));
        pk.data[0] = 131;
    }
    int filled = 64;
    CSendAndSaveRcvParam builder(this);
    builder.GetAntiPixelSequencePack(packs.data(), &filled);
    // The reported pack count is held within the 64 packs allocated, as it sets the bounds for the
    // reads below.
    filled = std::max(0, std::min(filled, 64));
    const int entries = filled * 256;
    auto entry = [&packs](int e) {
        return packs[static_cast<std::size_t>(e / 256)].data + 8 + 3 * (e % 256);
    };
    int d = m_scanMode ? (uint32_t{m_moduleWidth} * m_moduleHeight / m_scanMode) & 0xFFFF : 0;
    d = std::max(1, d);
    const int dd = d + m_voidPointCount;
    const int limit = std::min(dd, entries);
    if (limit <= 0) return;
    // The third byte of an entry serves as the key of its line: only entries that share it are
    // collected. Entry 0 sets the key for horizontal lines, and the first entry below 192 sets it
    // for vertical ones.
    const uint8_t g0 = entry(0)[2];
    int last = -1;
    for (int e = 0; e < limit; ++e)
        if (entry(e)[2] == g0) last = e;
    int first = 0;
    for (int e = 0; e < limit; ++e)
        if (entry(e)[0] < 192) {
            first = e;
            break;
        }
    const uint8_t g = entry(first)[2];
    auto value = [this](const uint8_t* en, int module) -> uint16_t {
        // A first byte above 191 has no column and becomes 0xFFFF. Otherwise the column is put
        // together from two bytes: 1 and 0x18 give 32 + 3 = 35, and for module 2 with width 64 the
        // result is 163.
        if (en[0] > 191) return 0xFFFF;
        return static_cast<uint16_t>(module * m_moduleWidth + (en[0] & 7) * 32 +
                                     ((en[1] >> 3) & 0x1F));
    };
    int written = 0;
    if (!IsLineDirHorizontal()) {
        // A module's line runs down its columns: one entry a column, a
        // module width plus the void points apart.
        const int modules = m_moduleWidth ? GetMaxWidthByVoidCol(m_maxWidth) / m_moduleWidth : 0;
        const int stride = m_moduleWidth + m_voidPointCount;
        for (int k = 0; k < modules && written < count; ++k) {
            for (int i = 0; i < m_moduleWidth && written < count; ++i) {
                const int e = first + i * stride;
                if (e >= entries) break;
                if (entry(e)[2] == g) out[written++] = value(entry(e), k);
            }
        }
    } else {
        const int den = m_moduleWidth + m_voidPointCount;
        // The number of modules follows from the room in out, so a count below one module with its
        // void points writes nothing.
        const int modules = den ? count / den : 0;
        for (int k = 0; k < modules && written < count; ++k)
            for (int e = 0; e <= last && written < count; ++e)
                if (entry(e)[2] == g0) out[written++] = value(entry(e), k);
    }
}
