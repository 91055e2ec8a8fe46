// Layer sizes and areas: the model's limits of the last selection applied to
// the layers already on the canvas.
#include <algorithm>
#include <cstdint>

#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "FeedstageSource.h"
#include "ProcessorZDefine.h"
#include "VideoLayerLimit.h"
#include "SendCardTypeDefine.h"

namespace {

constexpr int kLayers = 64;
constexpr int kZLayers = 32;

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool IsDviInput(int n) {
    return InRange(n, 0x01, 0x0C) || InRange(n, 0x90, 0x93) || n == 0x50;
}

// The DVI board of an input number, 0 to 3, or -1.
int DviBoard(int n) {
    if (InRange(n, 0x01, 0x04)) return 0;
    if (InRange(n, 0x05, 0x08)) return 1;
    if (InRange(n, 0x09, 0x0C)) return 2;
    if (InRange(n, 0x90, 0x93)) return 3;
    return -1;
}

// The SDI board of an SDI input, 0 to 3; -2 for the two base inputs.
int SdiBoard(int n) {
    if (n == 0x20 || n == 0x21) return -2;
    if (InRange(n, 0x22, 0x25)) return 0;
    if (InRange(n, 0x26, 0x29)) return 1;
    if (InRange(n, 0x2A, 0x2D)) return 2;
    if (InRange(n, 0x2E, 0x2F)) return 3;
    return -1;
}

int Half(int v) {
    return CVideoLayerLimit::m_videoLayerSetup.m_b3DHalfArea ? v / 2 : v;
}

// Width x height of the scanned entries but the layer itself, of those the
// filter takes; the scan stops at the first empty entry.
template <typename F>
long long Covered(const SSenderOutVideoInfo* layers, int layerIndex, F&& take) {
    long long sum = 0;
    for (int i = 0; i < kLayers; ++i) {
        const SSenderOutVideoInfo& l = layers[i];
        if (l.width == 0 || l.height == 0) break;
        if (i != layerIndex && take(l)) sum += (long long)l.width * l.height;
    }
    return sum;
}

int Remaining(long long budget, long long sum) {
    return budget > sum ? int(budget - sum) : 0;
}

int OutputAreaLimit(int type) {
    switch (type) {
        case SEND_CARD_TYPE_Rostavel:
        case SEND_CARD_TYPE_Sablemar:
        case SEND_CARD_TYPE_Eskaron:
        case SEND_CARD_TYPE_Tambrelis:
        case SEND_CARD_TYPE_Abrevane:
        case SEND_CARD_TYPE_RostavelNEW:
            return 2600000;
        case SEND_CARD_TYPE_Oskarel:
        case SEND_CARD_TYPE_Pemberlin:
        case SEND_CARD_TYPE_Quintrel:
        case SEND_CARD_TYPE_ZaberdinLite:
            return 10480000;
        case SEND_CARD_TYPE_Verrandel:
        case SEND_CARD_TYPE_ZaberdinPro:
            return 8294400;
        default:
            return 0;
    }
}

}  // namespace

int CVideoLayerLimit::GetLayerMinWidth(const SSenderOutVideoInfo* layer) {
    if (!layer) return m_minWidth;
    CFeedstageSource& src = *CFeedstageSource::Get();
    const int cur = src.CurSenderIndex();
    if (!src.IsSenderOnline(cur) || !layer->bKeepWH || !g_pFeedstageLogic) return m_minWidth;
    SSignalPosInfo pos;
    pos.slotNum = layer->slotNumber;
    pos.sourceType = layer->inputNumber;
    pos.sourceIndex = layer->sourceIndex;
    const QSize cut = g_pFeedstageLogic->GetInputSignalCutSize(cur, pos);
    if (cut.width() == 0 || cut.height() == 0) return m_minWidth;
    return std::max(cut.width() * m_minHeight / cut.height(), m_minWidth);
}

int CVideoLayerLimit::GetLayerMinHeight(const SSenderOutVideoInfo* layer) {
    if (!layer) return m_minHeight;
    CFeedstageSource& src = *CFeedstageSource::Get();
    const int cur = src.CurSenderIndex();
    if (!src.ZRecord(src.SenderId(cur)) || !layer->bKeepWH || !g_pFeedstageLogic)
        return m_minHeight;
    SSignalPosInfo pos;
    pos.slotNum = layer->slotNumber;
    pos.sourceType = layer->inputNumber;
    pos.sourceIndex = layer->sourceIndex;
    const QSize cut = g_pFeedstageLogic->GetInputSignalCutSize(cur, pos);
    if (cut.width() == 0 || cut.height() == 0) return m_minHeight;
    return std::max(cut.height() * m_minHeight / cut.width(), m_minHeight);
}

void CVideoLayerLimit::GetLayerLimitByInputNumber(CLayerLimit& limit, unsigned char n,
                                                  const SSenderOutVideoInfo* layers,
                                                  int layerIndex) {
    const bool sdi = InputNumberIsSDI(n);
    const bool sdiBoard = n == 0x60 || n == 0x61;
    const bool dvi = IsDviInput(n);
    limit = sdi ? m_sdi : dvi ? m_dvi : sdiBoard ? m_sdiBoard : m_hdmi;
    limit.m_maxArea = Half(limit.m_maxArea);
    // The board checks reject an index of 64 themselves.
    if (layers && layerIndex >= 0 && layerIndex <= 64) {
        int a = limit.m_maxArea;
        if (dvi && GetCurDviLayerMaxArea(a, layers, layerIndex)) limit.m_maxArea = a;
        a = limit.m_maxArea;
        if ((sdi || sdiBoard) && GetCurSDILayerMaxArea(a, layers, layerIndex)) limit.m_maxArea = a;
    }
    if (m_allWndPixel.m_bValid && layers && layerIndex >= 0 && layerIndex < kLayers) {
        const long long sum =
            Covered(layers, layerIndex, [](const SSenderOutVideoInfo&) { return true; });
        limit.m_maxArea = std::min(limit.m_maxArea, Remaining(Half(m_allWndPixel.m_maxPixel), sum));
    }
}

bool CVideoLayerLimit::GetCurDviLayerMaxArea(int& area, const SSenderOutVideoInfo* layers,
                                             int layerIndex) {
    if (!layers || layerIndex < 0 || layerIndex >= kLayers || !m_dviBoardPixel.m_bValid)
        return false;
    const int board = DviBoard(layers[layerIndex].inputNumber);
    if (board < 0) return false;
    const long long sum = Covered(layers, layerIndex, [board](const SSenderOutVideoInfo& l) {
        return DviBoard(l.inputNumber) == board;
    });
    area = Remaining(Half(m_dviBoardPixel.m_maxPixel), sum);
    return true;
}

bool CVideoLayerLimit::GetCurSDILayerMaxArea(int& area, const SSenderOutVideoInfo* layers,
                                             int layerIndex) {
    if (!layers || layerIndex < 0 || layerIndex >= kLayers || !m_sdiBoardPixel.m_bValid)
        return false;
    const int board = SdiBoard(layers[layerIndex].inputNumber);
    if (board == -1) return false;
    const long long sum =
        board < 0 ? 0 : Covered(layers, layerIndex, [board](const SSenderOutVideoInfo& l) {
            return SdiBoard(l.inputNumber) == board;
        });
    area = Remaining(Half(m_sdiBoardPixel.m_maxPixel), sum);
    return true;
}

bool CVideoLayerLimit::GetCurLayerMaxArea(int& area, const SSenderOutVideoInfo* layers,
                                          int layerIndex) {
    if (layerIndex < 0 || layerIndex >= kLayers || !layers || !m_allWndPixel.m_bValid) return false;
    const long long sum =
        Covered(layers, layerIndex, [](const SSenderOutVideoInfo&) { return true; });
    area = std::min(area, Remaining(Half(m_allWndPixel.m_maxPixel), sum));
    return true;
}

bool CVideoLayerLimit::GetOutputAreaWithoutTMode(int type, int& area) {
    const int limit = type > 63 ? 0 : OutputAreaLimit(type);
    if (limit == 0) return false;
    area = limit;
    return true;
}

bool CVideoLayerLimit::IsMustBeTModeByOutput(int type, const SSenderLayer* layers,
                                             unsigned int& reasons) {
    int limit = 0;
    if (!layers || !GetOutputAreaWithoutTMode(type, limit)) return false;
    reasons = 0;
    long long right = 0, bottom = 0, board1 = 0, board2 = 0;
    for (int i = 0; i < kZLayers; ++i) {
        const SSenderLayer& l = layers[i];
        if (l.layerWidth == 0 || l.layerHeight == 0) break;
        right = std::max<long long>(right, l.layerX + l.layerWidth);
        bottom = std::max<long long>(bottom, l.layerY + l.layerHeight);
        const long long a = (long long)l.layerWidth * l.layerHeight;
        if (InRange(l.layerSource, 0x01, 0x04)) board1 += a;
        if (InRange(l.layerSource, 0x05, 0x08)) board2 += a;
    }
    if (right > 0 && bottom > 0 && right * bottom > limit) reasons = 0x800;
    if (m_dviBoardPixel.m_bValid) {
        if (board1 > limit) reasons |= 0x1000;
        if (board2 > limit) reasons |= 0x2000;
    }
    return (reasons & 0x3800) != 0;
}

bool CVideoLayerLimit::IsEdidAreaOver(int index) {
    CFeedstageSource& src = *CFeedstageSource::Get();
    const SNewSenderCardInfo* z = src.ZRecord(src.SenderId(index));
    int limit = 0;
    if (!z || !GetOutputAreaWithoutTMode(int(z->senderType), limit)) return false;
    for (const SZEdidEntry& e : z->inputEdids)
        if (e.edidWidth && e.edidHeight && (long long)e.edidWidth * e.edidHeight > limit)
            return true;
    return false;
}

bool CVideoLayerLimit::IsLayerEvenLimit(int index) {
    return CFeedstageSource::Get()->SenderType(index) == SEND_CARD_TYPE_Verrandel &&
           !(g_pFeedstageLogic && g_pFeedstageLogic->IsNewMainBoard(index));
}

bool CVideoLayerLimit::IsLayerSDILimit(int index) {
    const int t = CFeedstageSource::Get()->SenderType(index);
    return t == SEND_CARD_TYPE_Rostavel || t == SEND_CARD_TYPE_Eskaron ||
           t == SEND_CARD_TYPE_Tambrelis;
}

bool CVideoLayerLimit::IsLayerTotalMaxAreaLimit(int index) {
    const int t = CFeedstageSource::Get()->SenderType(index);
    return t == SEND_CARD_TYPE_Oskarel || t == SEND_CARD_TYPE_Pemberlin ||
           t == SEND_CARD_TYPE_Quintrel || t == SEND_CARD_TYPE_OskarelPRO;
}
