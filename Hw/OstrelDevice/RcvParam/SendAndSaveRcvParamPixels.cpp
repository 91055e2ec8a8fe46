#include "SendAndSaveRcvParam.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <vector>

#include "ChipCustom.h"
#include "ChipTypeClassify.h"
#include "HWParamRcvGeneral.h"
#include "ICN2055Custom.h"
#include "ICN2076CustomPlus.h"
#include "ChipCurrentCalculator.h"
#include "RCVMultiModuleDataManager.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "ShapeModuleManager.h"
#include "XmSerialChipData.h"
#include "PackBytes.h"
#include "ResultCode.h"

using namespace rcvpack;

// ====================================================================
// Void table, pixel order and its inverse
// ====================================================================

uint32_t CSendAndSaveRcvParam::GetVoidTablePack(SVoidPointPack* pack) {
    if (pack == nullptr) return RC_GENERAL_FAILURE;
    CHWParamRcvGeneral& g = *m_pParam;
    uint8_t* d = pack->data + 4;
    if (g.m_voidPointMode == 2) {
        if (g.m_voidPointMap == nullptr) return RC_GENERAL_FAILURE;
        std::memcpy(d, g.m_voidPointMap, 1024);
        return RC_OK;
    }
    if (g.m_voidPointMode != 1) return RC_GENERAL_FAILURE;
    const uint32_t a = g.m_voidPointParam[0];
    const uint32_t b = g.m_voidPointParam[1];
    uint32_t n = a;
    bool v = false;
    auto step = [&]() {
        --n;
        if (n == 0) {
            const bool was = v;
            v = !v;
            n = was ? a : b;
        }
    };
    for (int i = 0; i < 1024; ++i) {
        uint8_t byte = 0;
        for (int bit = 7; bit >= 1; --bit) {
            step();
            if (v) byte = static_cast<uint8_t>(byte | (1u << bit));
        }
        step();
        d[i] = byte;
    }
    return RC_OK;
}

SPixelSequence* CSendAndSaveRcvParam::GetPixelSequenceEx(int i, SPixelSequence* table) {
    if (table == nullptr || static_cast<unsigned>(i) >= CHWParamRcvGeneral::kPixelSequenceCount)
        return nullptr;
    return table + i;
}

void CSendAndSaveRcvParam::ExchangePixelSequence(SPixelSequence* table) {
    if (table == nullptr || !m_pParam->IsSM16188PSeries()) return;
    const int W = m_pParam->m_moduleWidth;
    const int H = m_pParam->m_moduleHeight;
    const int limit = CHWParamRcvGeneral::kPixelSequenceCount;
    auto swap = [&](int a, int b) {
        if (a < limit && b < limit) std::swap(table[a], table[b]);
    };
    const uint32_t dir = m_pParam->GetLineDir();
    if (dir == 2 || dir == 3) {
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H / 2; ++y) swap(x * H + y, x * H + (H - 1 - y));
        for (int x = 0; x < std::max(W / 2, 1); ++x)
            if (x != W - 1 - x)
                for (int y = 0; y < H; ++y) swap(x * H + y, (W - 1 - x) * H + y);
    } else if (dir == 0 || dir == 1) {
        if (W < 2) return;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < std::max(W / 2, 1); ++x) swap(y * W + x, y * W + (W - 1 - x));
    }
}

uint32_t CSendAndSaveRcvParam::GetPixelSequencePacks(SPixelSequencePack* packs, unsigned* count) {
    assert(packs && count && "pSequencePack && pPackCount");
    if (packs == nullptr || count == nullptr) return RC_NULL_OUTPUT;
    CHWParamRcvGeneral& g = *m_pParam;
    const int limit = CHWParamRcvGeneral::kPixelSequenceCount;
    const unsigned N = static_cast<unsigned>(g.m_moduleWidth) * g.m_moduleHeight;
    const unsigned n = std::min({*count, CeilDiv(N, 256), 64u});
    std::vector<SPixelSequence> table(limit);
    if (g.m_pixelSequence != nullptr)
        std::memcpy(table.data(), g.m_pixelSequence, sizeof(SPixelSequence) * limit);

    if (!g.IsSupport1FrameDelay() || !g.m_basicSwitch16) {
        ExchangePixelSequence(table.data());
    } else {
        const int W = g.m_moduleWidth;
        const int H = std::max<int>(g.m_moduleHeight, 1);
        const unsigned L = std::max<unsigned>(g.GetOneScanLen(), 1);
        std::vector<SPixelSequence> laid(limit);
        std::memset(laid.data(), 0, sizeof(SPixelSequence) * limit);
        const uint32_t dir = g.GetLineDir();
        if (dir == 2 || dir == 3) {
            for (int x = 0; x < W; ++x)
                for (int y = 0; y < H; ++y) {
                    const int k = x * H + y;
                    const int t = dir == 3 ? y * W + (W - 1 - x) : (H - 1 - y) * W + x;
                    if (k < limit && t < limit) laid[t] = table[k];
                }
        }
        std::vector<SPixelSequence> inverse(limit);
        std::memset(inverse.data(), 0, sizeof(SPixelSequence) * limit);
        for (unsigned i = 0; i < N && i < static_cast<unsigned>(limit); ++i) {
            const unsigned place = laid[i].scanLine * L + laid[i].pos;
            if (place >= N || place >= static_cast<unsigned>(limit)) continue;
            inverse[place].scanLine = static_cast<uint8_t>(place / L);
            inverse[place].pos = static_cast<uint16_t>(((i / W) << 8) | ((i % W) & 0xFF));
        }
        table.swap(inverse);
    }
    for (unsigned i = 0; i < n; ++i) {
        uint8_t* d = packs[i].data;
        d[3] = static_cast<uint8_t>(i);
        for (int j = 0; j < 256; ++j) {
            const SPixelSequence& e = table[256 * i + j];
            d[4 + 3 * j] = e.scanLine;
            PutBE16(d + 5 + 3 * j, e.pos);
        }
    }
    *count = n;
    return RC_OK;
}

namespace {

// Places of the void map that are not void (two bits per place, value 2

// void), in order.

std::vector<uint16_t> UsablePlaces(const uint8_t* map) {
    std::vector<uint16_t> places;
    places.reserve(16384);
    for (int j = 0; j < 16384; ++j) {
        const int v = map ? (map[j / 4] >> (2 * (j % 4))) & 3 : 0;
        if (v != 2) places.push_back(static_cast<uint16_t>(j));
    }
    return places;
}

void WriteAntiEntry(const std::vector<uint16_t>& usable, unsigned L, unsigned Lx, unsigned packs,
                    int a, int b, const SPixelSequence& entry, SAntiPixelSequencePack* out) {
    const unsigned place = entry.scanLine * L + entry.pos;
    const unsigned q = place / L;
    const unsigned r = place % L;
    if (r >= usable.size()) return;  // not enough usable places in the line
    const unsigned index = usable[r] + q * Lx;
    if (index >= packs * 256) return;
    uint8_t* e = out[index / 256].data + 8 + 3 * (index % 256);
    e[0] = static_cast<uint8_t>((b >> 5) & 63);
    e[1] = static_cast<uint8_t>((b * 8) & 255);
    e[2] = static_cast<uint8_t>(a & 255);
}

}  // namespace

void CSendAndSaveRcvParam::SetAntiPixelPackInfo(int a, int b, SPixelSequence* entry,
                                                SAntiPixelSequencePack* packs) {
    if (entry == nullptr || packs == nullptr) return;
    CHWParamRcvGeneral& g = *m_pParam;
    const unsigned L = std::max<unsigned>(g.GetOneScanLen(), 1);
    const unsigned Lx = g.GetOneScanLenExtra();
    const unsigned n = CeilDiv(static_cast<unsigned>(g.m_scanMode) * Lx, 256);
    WriteAntiEntry(UsablePlaces(g.m_voidPointMap), L, Lx, n, a, b, *entry, packs);
}

uint32_t CSendAndSaveRcvParam::GetAntiPixelSequencePack(SAntiPixelSequencePack* packs, int* count) {
    if (packs == nullptr || count == nullptr) return RC_BAD_ARGUMENT;
    CHWParamRcvGeneral& g = *m_pParam;
    const unsigned S = g.m_scanMode;
    const unsigned L = std::max<unsigned>(g.GetOneScanLen(), 1);
    const unsigned Lx = g.GetOneScanLenExtra();
    const unsigned M = S * Lx;
    const unsigned n = CeilDiv(M, 256);
    // The flash image has room for 64 packs; a larger table is refused
    // rather than written past the caller's packs.
    if (n > 64) return RC_CANNOT_SERVE;
    *count = static_cast<int>(n);
    for (unsigned j = 0; j < M; ++j) {
        uint8_t* d = packs[j / 256].data;
        d[3] = static_cast<uint8_t>(j / 256);
        PutBE16(d + 6, g.GetOneScanLen() * S);
        d[8 + 3 * (j % 256)] |= 0xC0;
    }
    const std::vector<uint16_t> usable = UsablePlaces(g.m_voidPointMap);
    const int W = g.m_moduleWidth;
    const int H = g.m_moduleHeight;
    const uint32_t dir = g.GetLineDir();
    const int limit = CHWParamRcvGeneral::kPixelSequenceCount;
    if (g.m_pixelSequence == nullptr) return RC_OK;
    if (dir == 0 || dir == 1) {
        const int rows = H >= 2 ? H : 1;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < W; ++x) {
                const int k = y * W + x;
                if (k >= limit) return RC_OK;
                WriteAntiEntry(usable, L, Lx, n, y, x, g.m_pixelSequence[k], packs);
            }
    } else {
        const int rows = H >= 2 ? H : 1;
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < rows; ++y) {
                const int k = x * rows + y;
                if (k >= limit) return RC_OK;
                WriteAntiEntry(usable, L, Lx, n, x, y, g.m_pixelSequence[k], packs);
            }
    }
    return RC_OK;
}
