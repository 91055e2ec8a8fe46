// Layer changes of Z-family senders: each goes to the device, then into the
// cached record, and on a Verrandel PRO into its low-latency state.
#include <QRect>
#include <algorithm>
#include <cstring>
#include <vector>

#include "FeedstageLogic.h"
#include "FeedstageRecords.h"
#include "FeedstageSource.h"
#include "IDeviceObjects.h"
#include "ProcessorZDefine.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "SenderParam.h"

namespace {

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

constexpr uint32_t kNoInterface = 0x80000008u;
constexpr uint32_t kOffline = 0xE0830000u;
constexpr uint32_t kZOnly = 0xE0830003u;
constexpr int kZLayers = 32;
// The model whose low-latency state follows its layers.
constexpr uint32_t kVerrandelPro = 35;

// Positions and sizes travel as 16-bit values. Clamping keeps them from wrapping: -5 becomes 0 and
// 70000 becomes 65535.
uint16_t Word(int v) {
    return uint16_t(std::clamp(v, 0, 0xFFFF));
}

// ZLayerChangeStart lets layers up to 255 through, but the record has 32 places. Higher layers
// reach the device and are not cached.
bool InTable(int layer) {
    return layer >= 0 && layer < kZLayers;
}

}  // namespace

// The steps every change shares before its own record: the views, the
// sender and its class. Zero lets the change go on.
uint32_t CFeedstageLogic::ZLayerChangeStart(int index, int layer, bool vRefused) {
    FEEDSTAGE_LOGIC_GUARD;
    // With vRefused set, a video processor is refused before the online check, so it gets kZOnly
    // even while offline. Without it, an offline processor gets kOffline first and the class test
    // further down applies only to one that is online.
    if (vRefused && Src().IsProcessorV()) return kZOnly;
    const bool demo = Src().IsDemo();
    if (!demo && !UpdateInterface()) return kNoInterface;
    if (index < 0 || !Src().IsSenderOnline(index)) return kOffline;
    if (Src().IsProcessorV()) return kZOnly;
    // The layer goes out as one byte.
    if (layer < 0 || layer > 0xFF) return kOffline;
    // Another class of sender passes with zero even without the Z view, so a change must check the
    // class itself before it uses the view.
    if (!demo && Src().IsSenderZ() && !m_pProcessorZOP) return kNoInterface;
    return 0;
}

// Closes the batch of changes on the device. It uses the Z view unchecked, so ZLayerChangeStart
// must have succeeded for a Z sender first. A caller can pass false for several changes and true
// for the last to save once.
uint32_t CFeedstageLogic::ZLayerChangeSave(unsigned int id, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!save || Src().IsDemo()) return 0;
    return Call(m_pProcessorZOP, &IProcessorZOP::SetCmdBatchFinished, &id, 1);
}

uint32_t CFeedstageLogic::SetLayerAlpha(int index, int layer, float alpha, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    if (const uint32_t rc = ZLayerChangeStart(index, layer, false)) return rc;
    // Senders without layers have nothing to change.
    if (!Src().IsSenderZ()) return 0;
    unsigned int id = Src().SenderId(index);
    if (!Src().IsDemo()) {
        SZLayerAlphaParam p;
        p.layer = uint8_t(layer);
        // The bytes of the float are copied, not its value converted, so the field must not be
        // wider than a float. The cached layerData takes the same bytes.
        std::memcpy(&p.alpha, &alpha, sizeof p.alpha);
        if (const uint32_t rc =
                Call(m_pProcessorZOP, &IProcessorZOP::SetLayerAlphaParam, &id, 1, p))
            return rc;
    }
    SNewSenderCardInfo* z = Src().ZRecord(id);
    if (!z) return 0;
    if (InTable(layer)) std::memcpy(z->layers[layer].layerData, &alpha, sizeof alpha);
    if (CSender* s = Src().ProjectSender(index); s && layer < LAYER_WND_COUNT) {
        // The window parameters are read and written back as a full set, so that the other layers
        // keep theirs. The buffer needs room for LAYER_WND_COUNT entries.
        std::vector<SLayerWndParam> windows(LAYER_WND_COUNT);
        s->GetLayerInfo(windows.data());
        // The project keeps the alpha as a whole percentage, so 0.5 is stored as 50.
        windows[size_t(layer)].alpha = int(alpha * 100.0f);
        s->SetLayerInfo(windows.data());
    }
    return ZLayerChangeSave(id, save);
}

// The device gets the new input first, and the cache follows only if it accepts. The record is
// fetched again after the device calls, because a pointer from before a call is not relied on.
uint32_t CFeedstageLogic::SetLayerInput(int index, int layer, int input, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    if (const uint32_t rc = ZLayerChangeStart(index, layer, false)) return rc;
    unsigned int id = Src().SenderId(index);
    // Without a cached record (a set of another class) no layer is known.
    SNewSenderCardInfo* z = Src().IsSenderZ() ? Src().ZRecord(id) : nullptr;
    if (!z) return kOffline;
    if (!Src().IsDemo()) {
        SZLayerInputSignalParam p;
        p.layer = uint8_t(layer);
        p.inputSignal = uint8_t(input);
        if (const uint32_t rc =
                Call(m_pProcessorZOP, &IProcessorZOP::SetLayerInputSignal, &id, 1, p))
            return rc;
        z = Src().ZRecord(id);
    }
    if (z && InTable(layer)) z->layers[layer].layerSource = uint8_t(input);
    const uint32_t rc = ZLayerChangeSave(id, save);
    // A failed save does not stop the low-latency update, since the layer has already changed. Its
    // code is still returned at the end.
    if (!(z = Src().ZRecord(id))) return rc;
    if (z->senderType == kVerrandelPro)
        UpdateLowLatencyReason(index, layer, z->bLowLatencyEffective, z->lowLatencyReason);
    return rc;
}

uint32_t CFeedstageLogic::SetLayerPositionSize(int index, int layer, QRect rect,
                                               unsigned char flags, bool save) {
    FEEDSTAGE_LOGIC_GUARD;
    if (const uint32_t rc = ZLayerChangeStart(index, layer, true)) return rc;
    unsigned int id = Src().SenderId(index);
    SNewSenderCardInfo* z = Src().IsSenderZ() ? Src().ZRecord(id) : nullptr;
    if (!z) return kOffline;
    // The clamped values in p serve the device, the cache and the low-latency check alike, so the
    // three cannot disagree.
    SZLayerPostionSizeParam p;
    p.layer = uint8_t(layer);
    p.selector = flags;
    p.x = Word(rect.left());
    p.y = Word(rect.top());
    p.width = Word(rect.width());
    p.height = Word(rect.height());
    if (!Src().IsDemo()) {
        if (const uint32_t rc =
                Call(m_pProcessorZOP, &IProcessorZOP::SetLayerPostionSizeParam, &id, 1, p))
            return rc;
        z = Src().ZRecord(id);
    }
    if (z && InTable(layer)) {
        SSenderLayer& l = z->layers[layer];
        l.layerX = p.x;
        l.layerY = p.y;
        l.layerWidth = p.width;
        l.layerHeight = p.height;
        l.layerFlags = flags;
    }
    const uint32_t rc = ZLayerChangeSave(id, save);
    if (!(z = Src().ZRecord(id))) return rc;
    if (z->senderType == kVerrandelPro)
        UpdateLowLatencyReason(index, p, z->bLowLatencyEffective, z->lowLatencyReason);
    return rc;
}

// A change on a layer above 0 means several layers are in play, which ends low latency at once. A
// change on layer 0 can only question an earlier MultiLayer reason, never restore the effect
// itself.
void CFeedstageLogic::UpdateLowLatencyReason(int index, int layer, bool& effective,
                                             uint8_t& reason) {
    FEEDSTAGE_LOGIC_GUARD;
    if (layer > 0) {
        effective = false;
        reason = MultiLayer;
    } else if (reason == MultiLayer) {
        // Only the device can say whether low latency is back in effect.
        Src().AddNeedOneDetect(index);
    }
}

// Takes low latency away as soon as a layer change rules it out, but leaves its return to a new
// detection. The reasons are tested in order: several layers, scaling, then position.
void CFeedstageLogic::UpdateLowLatencyReason(int index, const SZLayerPostionSizeParam& param,
                                             bool& effective, uint8_t& reason) {
    FEEDSTAGE_LOGIC_GUARD;
    const bool zoomed = IsLayerZoomed(index, param.layer);
    const int n = GetLayerCount(index);
    const bool moved = param.x != 0 || param.y != 0;
    if (effective) {
        // A single unscaled layer at x = 10 ends with the reason Moved. With a second layer
        // present the reason is MultiLayer, whatever the position.
        if (n >= 2) {
            effective = false;
            reason = MultiLayer;
        } else if (zoomed) {
            effective = false;
            reason = Scaled;
        } else if (moved) {
            effective = false;
            reason = Moved;
        }
        return;
    }
    // A detection is queued once the stored reason no longer holds. For Moved, the layer must be
    // back at the origin and unscaled too; with two or more layers nothing is queued.
    if (n < 2 && (reason == MultiLayer || (!zoomed && reason == Scaled) ||
                  (!zoomed && !moved && reason == Moved)))
        Src().AddNeedOneDetect(index);
}

// Compares the layer's size with that of the signal it shows. A 1920 x 1080 layer on a 3840 x 2160
// input counts as zoomed.
bool CFeedstageLogic::IsLayerZoomed(int index, int layer) {
    FEEDSTAGE_LOGIC_GUARD;
    SHwSenderLayer l;
    GetLayerInfo(index, layer, l);
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    const SSenderVideoInfo* in = z ? ZRec::SignalEntry(*z, l.inputNumber) : nullptr;
    // Without a record or a signal there is no size to compare with, so any layer with a width or
    // height counts as zoomed.
    if (!in) return l.width != 0 || l.height != 0;
    return l.width != in->inputWidth || l.height != in->inputHeight;
}
