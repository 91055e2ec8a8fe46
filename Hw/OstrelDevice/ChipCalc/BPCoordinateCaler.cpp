/*
 * Maps a place in a receiving card's output data stream to a pixel position in the area the card
 * drives. The data index is split by the length of one scan line within a module: the quotient
 * tells which module along the output is meant, the remainder which pixel inside it. The module's
 * corner comes from the cabling direction and the split settings, the pixel's offset from the
 * pixel sequence table, and CalOneDPCoordinate adds the two. Init must have accepted a size first,
 * since the module positions are computed from it.
 */
#include "BPCoordinateCaler.h"

#include "HWParamRcvGeneral.h"
#include "ResultCode.h"

namespace {
constexpr tagPOINT kNone = {-1, -1};
}

CBPCoordinateCaler::CBPCoordinateCaler(CHWParamRcvGeneral* pParam) : m_pParam(pParam) {}

void CBPCoordinateCaler::Init(int width, int height) {
    // A rejected size leaves the previous one in force, or 0 by 0 if none was accepted yet.
    if (width < 1 || width > 511 || height < 1 || height > 511) return;
    rcvWidth = width;
    rcvHeight = height;
}

int64_t CBPCoordinateCaler::ModuleIndex(int dataIndex) {
    const unsigned W = m_pParam->GetMoudleWidth(), H = m_pParam->GetMoudleHeight();
    const unsigned S = m_pParam->FromChipGetScanMode();
    // A scan count of 0, or a module without pixels, has no data to index.
    if (S == 0 || W * H / S == 0) return -1;
    // For a 64 by 32 module with 16 scans one scan line holds 128 entries, so index 300 lies in
    // module 2. The cast keeps the division signed; otherwise a negative index would turn into a
    // huge unsigned one.
    return dataIndex / static_cast<int64_t>(W * H / S);
}

tagPOINT CBPCoordinateCaler::PointInModule(tagPOINT m, int scanLine, int dataIndex) {
    const unsigned W = m_pParam->GetMoudleWidth(), H = m_pParam->GetMoudleHeight();
    const unsigned S = m_pParam->FromChipGetScanMode();
    if (S == 0 || W == 0 || W * H / S == 0) return kNone;
    const int oneScanLen = static_cast<int>(W * H / S);
    const uint16_t p = static_cast<uint16_t>(dataIndex % oneScanLen);
    // A reported scan line outside 0 to 255 names no pixel; it is not taken
    // modulo 256.
    for (int i = 0; i < CHWParamRcvGeneral::kPixelSequenceCount; ++i) {
        // The table is in row order of the module and is searched backwards from scan line and
        // position to entry: with a width of 64, entry 70 is pixel (6, 1). Null entries are
        // skipped.
        const SPixelSequence* e = m_pParam->GetPixelSequence(i);
        if (e && e->scanLine == scanLine && e->pos == p)
            return {m.x + static_cast<int64_t>(i % W), m.y + static_cast<int64_t>(i / W)};
    }
    return kNone;
}

tagPOINT CBPCoordinateCaler::CalOneDPCoordinate(int output, int scanLine, int dataIndex) {
    const tagPOINT m = GetCurrentModulePosInRcv(output, dataIndex);
    if (m.x == -1 || m.y == -1) return kNone;
    return PointInModule(m, scanLine, dataIndex);
}

tagPOINT CBPCoordinateCaler::GetCurrentPointPosInModule(int scanLine, int dataIndex) {
    // A module corner at the origin makes the result relative to the module itself.
    return PointInModule({0, 0}, scanLine, dataIndex);
}

tagPOINT CBPCoordinateCaler::GetCurrentModulePosInRcv(int output, int dataIndex) {
    // Only the low 8 bits of the output number count, so 256 is treated as output 0.
    const int o = output & 0xFF;
    tagPOINT pt = kNone;
    switch (m_pParam->GetMoudleLineDir()) {
        case 0:
            GetModulePosR2L(o, dataIndex, pt);
            break;
        case 1:
            GetModulePosL2R(o, dataIndex, pt);
            break;
        case 2:
            GetModulePosT2B(o, dataIndex, pt);
            break;
        case 3:
            GetModulePosB2T(o, dataIndex, pt);
            break;
        default:
            break;
    }
    return pt;
}

uint32_t CBPCoordinateCaler::GetModulePosT2B(int output, int dataIndex, tagPOINT& pt) {
    pt = kNone;
    const int64_t k = ModuleIndex(dataIndex);
    // The vertical directions support no split: anything but one segment fails and leaves pt at
    // (-1, -1).
    if (m_pParam->GetSplitSegment() != 1 || k < 0) return RC_GENERAL_FAILURE;
    const int64_t W = m_pParam->GetMoudleWidth(), H = m_pParam->GetMoudleHeight();
    pt = {rcvWidth - output * W, rcvHeight - H * k};
    return RC_OK;
}

uint32_t CBPCoordinateCaler::GetModulePosB2T(int output, int dataIndex, tagPOINT& pt) {
    pt = kNone;
    const int64_t k = ModuleIndex(dataIndex);
    if (m_pParam->GetSplitSegment() != 1 || k < 0) return RC_GENERAL_FAILURE;
    const int64_t W = m_pParam->GetMoudleWidth(), H = m_pParam->GetMoudleHeight();
    pt = {output * W, H * k};
    return RC_OK;
}

uint32_t CBPCoordinateCaler::GetModulePosR2L(int output, int dataIndex, tagPOINT& pt) {
    return ModulePosHorizontal(output, dataIndex, true, pt);
}

uint32_t CBPCoordinateCaler::GetModulePosL2R(int output, int dataIndex, tagPOINT& pt) {
    return ModulePosHorizontal(output, dataIndex, false, pt);
}

uint32_t CBPCoordinateCaler::ModulePosHorizontal(int a, int dataIndex, bool r2l, tagPOINT& pt) {
    pt = kNone;
    const int64_t W = m_pParam->GetMoudleWidth(), H = m_pParam->GetMoudleHeight();
    const int G = m_pParam->GetSplitSegment(), Y = m_pParam->GetSplitStyle();
    const int64_t O = m_pParam->GetOutputCountEx();
    const int64_t k = ModuleIndex(dataIndex);
    if (W == 0 || k < 0) return RC_GENERAL_FAILURE;
    const int64_t across = rcvWidth / W;
    if (G != 1 && G != 2 && G != 4) return RC_GENERAL_FAILURE;
    // Four segments need split style 0 and a module count across that divides by 4, or the quarter
    // borders would cut through a module.
    if (G == 4 && (Y != 0 || across % 4 != 0)) return RC_GENERAL_FAILURE;
    if (G == 2 && across % 2 != 0) return RC_GENERAL_FAILURE;
    const int64_t Rw = rcvWidth;
    int64_t x, first;
    if (G == 1) {
        first = 0;
        // Module 0 starts at the left edge when r2l is set, otherwise it ends at the right edge.
        x = r2l ? k * W : Rw - (k + 1) * W;
    } else if (G == 2) {
        // The lower half of the outputs feeds the left half of the area. Subtracting first
        // restarts the rows for the other half: with 16 outputs, output 10 lands in row 2.
        const bool low = a < O / 2;
        first = low ? 0 : O / 2;
        // With any other style both halves grow outward from the centre, and r2l has no influence.
        if (Y == 0)
            x = low ? (r2l ? k * W : Rw / 2 - (k + 1) * W)
                    : (r2l ? Rw / 2 + k * W : Rw - (k + 1) * W);
        else
            x = low ? Rw / 2 - (k + 1) * W : Rw / 2 + k * W;
    } else {
        // With 16 outputs, output 9 is in part 2, row 1. At width 256 and module width 32, module
        // 1 then starts at 128 + 32 = 160 with r2l set, and at 192 - 64 = 128 without it.
        const int part = a < O / 4 ? 0 : a < O / 2 ? 1 : a < O * 3 / 4 ? 2 : 3;
        const int64_t starts[4] = {0, O / 4, O / 2, O * 3 / 4};
        const int64_t lefts[4] = {0, Rw / 4, Rw / 2, Rw * 3 / 4};
        const int64_t rights[4] = {Rw / 4, Rw / 2, Rw * 3 / 4, Rw};
        first = starts[part];
        x = r2l ? lefts[part] + k * W : rights[part] - (k + 1) * W;
    }
    pt = {x, H * (a - first)};
    return RC_OK;
}
