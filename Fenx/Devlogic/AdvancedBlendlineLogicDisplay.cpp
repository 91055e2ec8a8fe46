// The seam being edited and the cross, shown by the senders (gap-correction
// mode) or by the program's preview (normal display).
#include <algorithm>

#include "AdvancedBlendlineLogic.h"
#include "DeviceSetUse.h"
#include "BlendlineData.h"
#include "CaliBlendlineLogic.h"
#include "CaliLogicCommon.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "HwProcessorVInfo.h"
#include "IDeviceManager.h"
#include "ProcessorSDefine.h"
#include "ProcessorVDefine.h"
#include "ProcessorZDefine.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"

using calilogic::IsDemo;
using calilogic::SenderId;

namespace {

// Flag bit added to the edit data with NormalBlendlineFlagAdd when the preview has to be drawn
// again.
constexpr uint32_t kPreviewRefresh = 2;
constexpr uint32_t kScreenPreview = 0x80000;
// Upper bound for both the walks over senders and the index into m_showLines, so valid senders are
// 0 to 254.
constexpr int kMaxSenders = 255;

// The offset comes back as a QSize, its width standing for x and its height for y. Subtracting it
// turns a canvas position into one of the sender's own.
QPoint OffsetOf(CSender* s) {
    const QSize o = CRuntimeData::PageOffset(g_pRuntimeData, enBlendlineDlg, s);
    return QPoint(o.width(), o.height());
}

// Only the low side is clamped: -12 becomes 0. Values must not exceed 0xFFFF, as the cast would
// wrap 65536 round to 0.
uint16_t U16(int v) {
    return uint16_t(std::max(v, 0));
}

}  // namespace

// The right and bottom edges of a Z sender's layers 1 to 3, once the first
// layer's source has a signal; an empty size otherwise.
static QSize ZLayersExtent(const SNewSenderCardInfo& r) {
    // QSize() is -1 x -1 and so not valid, which is how GetVideoSize knows to keep the canvas
    // size; a 0 x 0 result would count as valid.
    const uint8_t source = r.layers[0].layerSource;
    if (source == 0) return QSize();
    bool present = false;
    for (const SSenderVideoInfo& in : r.inputs) {
        // Source 80 is met by a signal on any of the boards 1 to 4, while other sources need their
        // own board number.
        const bool same =
            in.inputBoard == source || (source == 80 && in.inputBoard >= 1 && in.inputBoard <= 4);
        if (same && (in.inputValid & 1) != 0) {
            present = true;
            break;
        }
    }
    if (!present) return QSize();
    // The extent is measured from the origin, not from the first layer's corner: a layer at x 100
    // that is 1920 wide gives 2020, and a second one at 1920 of the same width raises it to 3840.
    int w = r.layers[0].layerX + r.layers[0].layerWidth;
    int h = r.layers[0].layerY + r.layers[0].layerHeight;
    for (int l = 1; l < 3; ++l) {
        // A layer without a source still has a rectangle in the record, which must not widen the
        // extent.
        if (r.layers[l].layerSource == 0) continue;
        w = std::max(w, r.layers[l].layerX + r.layers[l].layerWidth);
        h = std::max(h, r.layers[l].layerY + r.layers[l].layerHeight);
    }
    return QSize(w, h);
}

// Starts from the canvas size and lets better knowledge replace it: the layers' extent on a Z
// sender, the reported input size on the others. GetBypassLayerSize is given the size last. With
// neither a sender nor a signal the size stays invalid, -1 x -1.
QSize CAdvancedBlendlineLogic::GetVideoSize(int sender) {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    QSize size = s ? s->GetCanvasSize() : QSize();
    if (g_pSenderLogic == nullptr) return size;
    if (g_pSenderLogic->IsSenderZ()) {
        const SNewSenderCardInfo* r = g_pSenderLogic->GetNewSenderInfoById(SenderId(sender));
        const QSize extent = r ? ZLayersExtent(*r) : QSize();
        if (extent.isValid()) size = extent;
    } else {
        const SSenderCardInfo* info =
            g_pSenderData ? g_pSenderData->GetSenderInfo(sender) : nullptr;
        if (info != nullptr && info->inputWidth != 0 && info->inputHeight != 0)
            size = QSize(info->inputWidth, info->inputHeight);
    }
    if (g_pFeedstageLogic != nullptr) g_pFeedstageLogic->GetBypassLayerSize(sender, size);
    return size;
}

// Tells whether the sender already shows this line, so that the command can be spared. Asking also
// records the new line as the shown one, so call it only when a false answer is followed by the
// send.
bool CAdvancedBlendlineLogic::IsSameSenderShowLine(int sender, bool hShown, int y, int x0, int x1,
                                                   bool vShown, int x, int y0, int y1) {
    if (sender < 0 || sender >= kMaxSenders) return false;
    const QSize size = GetVideoSize(sender);
    const int W = size.width(), H = size.height();
    // A line that starts beyond the video is reduced to no length. On 1920 x 1080 a horizontal
    // line at y 1100 becomes 0..0, whatever its ends were.
    if (!(y < H && x0 < W)) x0 = x1 = 0;
    if (!(x < W && y0 < H)) y0 = y1 = 0;
    // Clipping makes an end of 0xFFFF equal to the video's own width, 1920 for instance. The
    // clipped values serve the comparison only; the caller sends its own. An invalid size gives -1
    // here, which U16 turns into 0.
    x1 = std::min(x1, W);
    y1 = std::min(y1, H);
    SSenderShowLine now;
    now.sender = sender;
    now.hShown = hShown ? 1 : 0;
    now.y = U16(y);
    now.xStart = U16(x0);
    now.xEnd = U16(x1);
    now.vShown = vShown ? 1 : 0;
    now.x = U16(x);
    now.yStart = U16(y0);
    now.yEnd = U16(y1);
    // Guards m_showLines, which ClearSenderShowLine resets under the same mutex. The video size is
    // fetched before the lock is taken.
    std::lock_guard<std::mutex> lock(m_shownMutex);
    SSenderShowLine& was = m_showLines[sender];
    if (was.hShown == now.hShown && was.y == now.y && was.xStart == now.xStart &&
        was.xEnd == now.xEnd && was.vShown == now.vShown && was.x == now.x &&
        was.yStart == now.yStart && was.yEnd == now.yEnd)
        return true;
    // Lines of no length before and after look the same on the screen.
    const bool empty = was.xStart == was.xEnd && was.yStart == was.yEnd && now.xStart == now.xEnd &&
                       now.yStart == now.yEnd;
    was = now;
    return empty;
}

// Sends one crosshair, a horizontal line at y and a vertical one at x, to the preview in normal
// display or else to the sender through the interface of its processor class. Coordinates are
// already relative to the target.
uint32_t CAdvancedBlendlineLogic::GapCorrectShowPositon(int sender, bool hShown, unsigned short y,
                                                        int x0, int x1, bool vShown,
                                                        unsigned short x, int y0, int y1,
                                                        bool refresh) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    // Must come before m_prcClass and the operation pointers are read below.
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    const uint16_t ux0 = U16(x0), ux1 = U16(x1), uy0 = U16(y0), uy1 = U16(y1);
    if (NormalDisplay()) {
        CBlendlineData* edit =
            g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetBlendlineData() : nullptr;
        // Without edit data, or on a nonzero result from it, there is nothing to redraw, and this
        // still counts as success.
        if (edit == nullptr ||
            edit->GapCorrectShowPositon(hShown, y, ux0, ux1, vShown, x, uy0, uy1) != 0)
            return RC_OK;
        if (refresh) {
            edit->NormalBlendlineFlagAdd(kPreviewRefresh);
            RefreshHost(kScreenPreview, false);
        }
        return RC_OK;
    }
    if (IsDemo()) return RC_OK;
    // A local variable because the Z call takes the address of a list of ids, here a list of one.
    unsigned int id = SenderId(sender);
    // The families' records hold the same line in fields of their own names.
    auto fill = [&](auto& h, auto& yField, auto& v, uint16_t* rest) {
        h = hShown ? 1 : 0;
        yField = y;
        v = vShown ? 1 : 0;
        // The order is fixed: the vertical line's x, the horizontal line's two ends, then the
        // vertical line's two ends. The target array needs room for five values.
        const uint16_t values[5] = {x, ux0, ux1, uy0, uy1};
        std::copy(values, values + 5, rest);
    };
    if (m_prcClass == enProcessorV && m_pVOP != nullptr) {
        const SProcessorVInfo* v =
            g_pSenderData ? g_pSenderData->GetProcessorVinfoById(id) : nullptr;
        // The V command names a screen group, which only the processor's record can supply.
        if (v == nullptr) return RC_BAD_ARGUMENT;
        SVSetGroupSeamsCrosshair c;
        c.value1 = uint8_t(v->curGroupIndex);
        fill(c.value2, c.value3, c.value4, c.values);
        return m_pVOP->SetScreenGroupSeamsCrosshair(id, c);
    }
    if (m_prcClass == enSenderZ && m_pZOP != nullptr) {
        SZSeamCrosshairsCoordinate c;
        fill(c.selector, c.value, c.byte, c.coords);
        return m_pZOP->SetSeamCrosshairsCoordinate(&id, 1, c);
    }
    if (m_prcClass == enSenderS && m_pSOP != nullptr) {
        SSSeamCrosshairsCoordinate c;
        fill(c.mode, c.param1, c.param2, c.params);
        return m_pSOP->SetSeamCrosshairsCoordinate(id, c);
    }
    return RC_OK;
}

// Shows or hides a piece of one seam, given in canvas coordinates. With an offset of (1920, 0), a
// vertical seam at 2048 from 100 with length 50 is sent as x 128, y 100 to 150. False means that
// the walk stopped early; a waiting request stops it only when showing, so hiding goes on.
bool CAdvancedBlendlineLogic::SenderSetSegment(bool show, bool vertical, int position, int start,
                                               int length) {
    // At most one of the two is true. When hiding both are false, and all four ends below become
    // 0.
    const bool h = show && !vertical, v = show && vertical;
    auto send = [&](int sender, const QPoint& o, bool check) -> int {
        const int s = vertical ? start - o.y() : start - o.x();
        const int y = position - o.y(), x = position - o.x();
        const int x0 = h ? s : 0, x1 = h ? s + length : 0;
        const int y0 = v ? s : 0, y1 = v ? s + length : 0;
        // -1 marks a sender that was skipped, apart from the result codes of a real send.
        if (check && IsSameSenderShowLine(sender, h, y, x0, x1, v, x, y0, y1)) return -1;
        return int(GapCorrectShowPositon(sender, h, U16(y), x0, x1, v, U16(x), y0, y1, true));
    };
    if (NormalDisplay()) {
        CSender* cur = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
        if (cur == nullptr) return false;
        // Sender 0 is only a placeholder, since the preview branch does not look at it. The check
        // is left out, so m_showLines stays untouched.
        send(0, OffsetOf(cur), false);
        return true;
    }
    const int count = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    for (int i = std::min(count, kMaxSenders) - 1; i >= 0; --i) {
        CSender* s = g_pProjectData->GetSender(i);
        if (s == nullptr || g_pSenderLogic == nullptr || !g_pSenderLogic->IsSenderOnline(i))
            continue;
        const int rc = send(i, OffsetOf(s), true);
        if (rc < 0) continue;
        m_sleep(1);
        // A failure, or a request of the user waiting: the rest later.
        if (rc != 0 || (show && RequestPending())) return false;
    }
    return true;
}

// Marks the selected part of the current seam line on the senders, from the first selected pixel
// to the last.
bool CAdvancedBlendlineLogic::SenderSetCurEdge(bool show) {
    CBlendlineData* edit =
        g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetBlendlineData() : nullptr;
    // From here on each return has to release the busy mark first.
    if (edit == nullptr || !edit->TryTakeBusy()) return false;
    const SBlendlineLine* line = edit->CurLineGetLine();
    if (line == nullptr || line->count == 0) {
        edit->ReleaseBusy();
        return true;
    }
    int first = -1, last = -1;
    // Unselected pixels in between are covered too: with 3, 4 and 9 selected and a start of 200,
    // the segment begins at 203 and is 7 long.
    for (int i = 0; i < line->count; ++i)
        if ((line->pixels[size_t(i)].sel & 1) != 0) {
            if (first < 0) first = i;
            last = i;
        }
    const bool vertical = edit->CurLineIsVertical();
    // Copied while the busy mark is held, so that the slow sending below no longer needs the line.
    const int position = line->position, start = line->start;
    edit->ReleaseBusy();
    if (first < 0 || start + first < 0) return false;
    return SenderSetSegment(show, vertical, position, start + first, last - first + 1);
}

bool CAdvancedBlendlineLogic::SenderSetCross(bool show, QPoint point, bool refresh) {
    // A coordinate of 0 or less switches its line off: the point (0, 300) shows the horizontal
    // line alone.
    const bool h = show && point.y() > 0, v = show && point.x() > 0;
    if (NormalDisplay())
        return GapCorrectShowPositon(0, h, U16(point.y()), 0, 0xFFFF, v, U16(point.x()), 0, 0xFFFF,
                                     refresh) == RC_OK;
    const int count = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    for (int i = std::min(count, kMaxSenders) - 1; i >= 0; --i) {
        CSender* s = g_pProjectData->GetSender(i);
        // The cross goes only to senders selected for the dialog, whereas SenderSetSegment
        // addresses all that are online.
        if (s == nullptr || g_pSenderLogic == nullptr || !g_pSenderLogic->IsSenderOnline(i) ||
            g_pRuntimeData == nullptr || !g_pRuntimeData->IsSenderSelected(enBlendlineDlg, i))
            continue;
        const QPoint o = OffsetOf(s);
        const int y = point.y() - o.y(), x = point.x() - o.x();
        if (IsSameSenderShowLine(i, h, y, 0, 0xFFFF, v, x, 0, 0xFFFF)) continue;
        if (GapCorrectShowPositon(i, h, U16(y), 0, 0xFFFF, v, U16(x), 0, 0xFFFF, true) != RC_OK)
            return false;
        m_sleep(5);
        // Stops for a waiting request even when hiding. The senders already done are in
        // m_showLines, so a repeated call passes over them.
        if (RequestPending()) return false;
    }
    return true;
}

// Forgets what the senders show, so that the next line is compared with a default record instead
// of the last one sent.
void CAdvancedBlendlineLogic::ClearSenderShowLine() {
    std::lock_guard<std::mutex> lock(m_shownMutex);
    for (SSenderShowLine& l : m_showLines) l = SSenderShowLine();
}
