// Layers read from the cached records, the maximum layer count a sender's
// boards allow, and whether an input may go on a layer.
#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>

#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "FeedstageRecords.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "SenderLogic.h"
#include "SenderLogicDefine.h"
#include "VideoLayerLimit.h"
#include "SendCardTypeDefine.h"

namespace {

// Turns the cached sender records into layer facts and decides from them whether an input may go
// on a layer. Two record kinds feed it: the Z record, and the V record of a processor, whose
// layers come from the current screen group. GetLayerCount and GetLayerInfo hide that difference,
// and the admission checks build on them, first comparing against GetMaxLayerCount when a layer is
// being added and then applying a rule chosen by sender type. Changing the input of an existing
// layer reuses the same check with adding set to false, then tries a few exceptions. The methods
// call one another with the guard already entered, so it must allow nested entry.
CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Bound for the layer array of a Z record; loops and index checks over it stop here.
constexpr int kZLayers = 32;
// Length that arrays handed to InitOut and GetProcessorLayerInfo must have, and the cap on the
// layer count a V record states.
constexpr int kVLayers = 64;
// Ceiling for BandwidthTotal, in width x height x 32 x refresh rate. An input of 1920 x 1080 at 60
// Hz costs 3981312000 for its layer and the same again for its signal, so six different ones come
// to 47775744000 and fit, while a seventh brings 55738368000 and is refused.
constexpr double kBandwidth = 52024000000.0;

// Clears the whole array because GetProcessorLayerInfo writes no further than the record's maximum
// layer count. Callers recognise an unused entry by its zero width or height.
void InitOut(SSenderOutVideoInfo* out) {
    for (int i = 0; i < kVLayers; ++i) out[i] = SSenderOutVideoInfo();
}

bool InPair(int v, int p, int q) {
    return v == p || v == q;
}

// The input-pair rule: inputs p and q share one scaler path.
bool PairRule(const std::vector<int>& l, int v, int p, int q, bool sixOrMore) {
    // The rule depends on how many layers are shown, not on the maximum. Below two layers nothing
    // is refused, and from six on the caller's flag decides alone.
    const int n = int(l.size());
    if (n < 2) return true;
    if (n >= 6) return sixOrMore;
    auto any = [&](int upto) {
        for (int i = 0; i < upto; ++i)
            if (InPair(l[size_t(i)], p, q)) return true;
        return false;
    };
    // With p = 16 and q = 48: layers 16 and 48 together refuse whatever comes next, layers 16 and
    // 20 admit 20 but not 48, and layers 20 and 21 admit anything.
    if (n == 2) {
        const bool a = InPair(l[0], p, q), b = InPair(l[1], p, q);
        if (a && b) return false;
        if (!a && !b) return true;
        return !InPair(v, p, q);
    }
    // With three or four layers a refusal needs both a shown layer and the new input in the pair,
    // so layers 1, 2, 3 still admit 16.
    if (n == 3 || n == 4) return !any(n) || !InPair(v, p, q);
    // n == 5
    if (any(4) || l[4] == q) return false;
    // At five layers an input of the pair is refused even when none of the shown layers uses the
    // pair.
    return !InPair(v, p, q);
}

using Key = std::tuple<int, int, int, int, int>;

// Identifies a signal by its whole position, so that BandwidthTotal charges a signal once however
// many shown layers use it.
Key KeyOf(const SSignalPosInfo& p) {
    return Key(p.slotNum, p.boardType, p.boardIndex, p.sourceType, p.sourceIndex);
}

}  // namespace

// Counts the layers in use; 0 also stands for an offline sender, an S sender or a missing record.
// On a Z record counting stops at the first layer without width or height, so sizes set in layers
// 0, 1 and 3 give 2. On a V record every non-empty entry counts, wherever it stands.
int CFeedstageLogic::GetLayerCount(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderOnline(index) || Src().IsSenderS()) return 0;
    if (Src().IsSenderZ()) {
        const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
        if (!z) return 0;
        int n = 0;
        while (n < kZLayers && z->layers[n].layerWidth && z->layers[n].layerHeight) ++n;
        return n;
    }
    if (!Src().IsProcessorV()) return 0;
    // The array must be cleared before the read, since count_if below looks at all 64 entries and
    // the read may fill fewer.
    SSenderOutVideoInfo out[kVLayers];
    InitOut(out);
    if (!GetProcessorLayerInfo(index, out)) return 0;
    return int(std::count_if(out, out + kVLayers,
                             [](const SSenderOutVideoInfo& l) { return l.width && l.height; }));
}

// Copies the current screen group's layers into out, which needs room for 64 entries. Entries past
// the record's maximum layer count are left untouched, so the caller has to clear them first.
// Returns false, with nothing written, when there is no V record or no current group.
bool CFeedstageLogic::GetProcessorLayerInfo(int index, SSenderOutVideoInfo* out) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsProcessorV() || !out) return false;
    const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
    const SScreenGroupVInfo* g = v ? v->CurGroup() : nullptr;
    if (!g) return false;
    // The count comes from the record, so it is clamped before it bounds writes into the caller's
    // array; a negative count copies nothing.
    const int n = std::clamp(v->maxLayerCount, 0, kVLayers);
    for (int i = 0; i < n; ++i) {
        const SVLayerEntry& r = g->layers[i];
        SSenderOutVideoInfo& o = out[i];
        o.layerIndex = uint8_t(r.layerIndex);
        o.inputNumber = r.inputNumber;
        o.slotNumber = r.slotNumber;
        o.boardIndex = r.boardIndex;
        o.sourceIndex = r.sourceIndex;
        // The record keeps alpha in ten-thousandths: 5000 becomes 0.5.
        o.alpha = float(r.alpha / 10000.0);
        o.bKeepWH = r.bKeepWH;
        o.bLocked = r.bLocked;
        o.width = uint16_t(r.width);
        o.height = uint16_t(r.height);
        o.x = uint16_t(r.x);
        o.y = uint16_t(r.y);
    }
    return true;
}

// Reads one layer in a form common to both record kinds. On a V record an empty layer still
// succeeds with zero sizes, while on a Z record it fails, so callers should limit the index by
// GetLayerCount or look at the size.
bool CFeedstageLogic::GetLayerInfo(int index, int layer, SHwSenderLayer& out) {
    FEEDSTAGE_LOGIC_GUARD;
    // Reset before any test, so a failed call leaves defaults rather than the caller's old values.
    // The admission check relies on this when it stores a layer it could not read.
    out = SHwSenderLayer();
    if (Src().IsSenderZ()) {
        const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
        if (!z || layer < 0 || layer >= kZLayers) return false;
        // Applies the same rule as GetLayerCount: a layer exists only if every layer below it has
        // a size. With layer 1 empty, asking for layer 2 fails even when layer 2 has a size.
        for (int i = 0; i <= layer; ++i)
            if (!z->layers[i].layerWidth || !z->layers[i].layerHeight) return false;
        const SSenderLayer& l = z->layers[layer];
        out.inputNumber = l.layerSource;
        float alpha = 0.0f;
        static_assert(sizeof alpha == sizeof l.layerData, "layer alpha is a float");
        // The alpha is held as four raw bytes. Copying them into a float avoids reading the byte
        // array through a float pointer, which would break alignment and aliasing rules.
        std::copy(l.layerData, l.layerData + 4, reinterpret_cast<uint8_t*>(&alpha));
        out.alpha = alpha;
        out.bWithScaler = l.layerFlags;
        out.x = l.layerX;
        out.y = l.layerY;
        out.width = l.layerWidth;
        out.height = l.layerHeight;
        // The board is looked up from the input number here, and slotNumber and sourceIndex keep
        // their defaults on this path.
        out.boardIndex = GetInputSignalBoardIndex(index, l.layerSource);
        out.bLockValid = Src().IsSupportLayerKeepLockInfo(index);
        // Bit 1 of the flags is the lock and bit 2 the kept size, so flags of 6 set both.
        out.bLocked = (l.layerFlags >> 1) & 1;
        out.bKeepWH = (l.layerFlags >> 2) & 1;
        return true;
    }
    if (!Src().IsProcessorV() || layer < 0 || layer >= kVLayers) return false;
    SSenderOutVideoInfo all[kVLayers];
    InitOut(all);
    if (!GetProcessorLayerInfo(index, all)) return false;
    const SSenderOutVideoInfo& l = all[layer];
    out.slotNumber = l.slotNumber;
    out.boardIndex = l.boardIndex;
    out.sourceIndex = l.sourceIndex;
    out.inputNumber = l.inputNumber;
    out.alpha = l.alpha;
    out.bLocked = l.bLocked;
    out.bKeepWH = l.bKeepWH;
    out.bLockValid = true;
    out.x = l.x;
    out.y = l.y;
    out.width = l.width;
    out.height = l.height;
    return true;
}

// Gives the size of the single layer of a bypassed sender of one type. The null test has to come
// first because the conditions after it use the pointer. On false, size is unchanged.
bool CFeedstageLogic::GetBypassLayerSize(int index, QSize& size) {
    FEEDSTAGE_LOGIC_GUARD;
    CSenderLogic* l = g_pSenderLogic;
    if (l == nullptr || l->GetSenderTypeValue(index) != SENDER_TYPE_YALLORIN ||
        !l->IsSenderByPass(index) || GetLayerCount(index) != 1)
        return false;
    SHwSenderLayer layer;
    if (!GetLayerInfo(index, 0, layer)) return false;
    size = QSize(layer.width, layer.height);
    return true;
}

// Returns the input number shown on a layer, with 0 meaning no input, an index out of range or no
// record. The V path is bounded by the group's valid layer count, while the Z path does not look
// at the layer's size.
unsigned char CFeedstageLogic::GetLayerIndexInput(int index, int layer) {
    FEEDSTAGE_LOGIC_GUARD;
    if (index < 0 || !Src().IsSenderOnline(index)) return 0;
    if (Src().IsProcessorV()) {
        const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
        const SScreenGroupVInfo* g = v ? v->CurGroup() : nullptr;
        // The minimum with 64 keeps the array read in bounds should the record state a larger
        // valid count.
        return g && layer >= 0 && layer < std::min<int>(g->validLayerCount, kVLayers)
                   ? g->layers[layer].inputNumber
                   : 0;
    }
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    return z && layer >= 0 && layer < kZLayers ? z->layers[layer].layerSource : 0;
}

// Counts the layers with a size and, on a Z record, writes their inputs to list in order. Unlike
// GetLayerCount it steps over empty layers, so sizes in layers 0 and 2 give 2. The list may be
// null; otherwise it needs room for as many entries as the record has layers. On a V record the
// group's own count is returned and list is not written.
int CFeedstageLogic::GetValidSignalLayerCount(int index, unsigned char* list) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!Src().IsSenderOnline(index) || Src().IsSenderS()) return 0;
    if (Src().IsProcessorV()) {
        const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index));
        const SScreenGroupVInfo* g = v ? v->CurGroup() : nullptr;
        return g ? g->validLayerCount : 0;
    }
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    if (!z) return 0;
    int n = 0;
    for (const SSenderLayer& l : z->layers)
        if (l.layerWidth && l.layerHeight) {
            if (list) list[n] = l.layerSource;
            ++n;
        }
    return n;
}

// Works out how many layers the sender can show. A V record states the number itself. Otherwise
// the current board records are summed, then the old protocol's descriptors if there are no
// boards, and the general limit m serves when neither exists or the type is not one of the five
// handled. With 3D enabled the result is halved.
int CFeedstageLogic::GetMaxLayerCount(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    const bool threeD = Src().Sender3DEnabled(index);
    // Integer division: 5 becomes 2 and 1 becomes 0. Two of the returns below test for small
    // counts first and answer 1 instead.
    auto halved = [threeD](int n) { return threeD ? n / 2 : n; };
    if (Src().IsProcessorV()) {
        if (const SProcessorVInfo* v = Src().VRecord(Src().SenderId(index))) {
            if (v->deviceMode == 1) return 1;
            const int n = v->maxLayerCount;
            return threeD && n >= -1 && n <= 1 ? 1 : halved(n);
        }
    }
    // The limit class keeps the sender index between calls, so it has to be set before the limit
    // is read.
    CVideoLayerLimit::SetSenderIndex(index);
    const int m = CVideoLayerLimit::GetMaxLayerCount();
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    if (!z) return halved(m);
    const bool dp = ZRec::HdmiDpBoard(*z);
    if (ZRec::BoardCount(*z) > 0) {
        // last outlives one turn of the loop on purpose of the arithmetic below: a board that sets
        // no value of its own adds that of the board before it, or m if it comes first.
        int last = m, sum = 0;
        for (int i = 0; i < ZRec::BoardCount(*z); ++i) {
            const ZRec::SBoard b = ZRec::Board(*z, i);
            // Masking the low two bits treats a run of four types alike, so 0x10 to 0x13 all give
            // c = 0x10.
            const int t = b.type, c = t & 0xFFFC;
            if (c == 0x10 || (c == 0x30 && dp)) {
                if (dp) {
                    // With HDMI/DP boards the first input number decides: 0x10 to 0x13 and 0x30 to
                    // 0x33 add one layer, anything else adds none.
                    const int f = b.inputNumbers[0] & 0xFC;
                    sum += f == 0x10 || f == 0x30 ? 1 : 0;
                } else {
                    sum += 1;
                    last = 1;
                }
            } else if ((t & 0xFFBC) == 0x30) {
                sum += 1;
                last = 1;
            } else {
                if (c == 0x78) {
                    // One layer for the whole board, however many inputs it lists.
                    last = 1;
                } else if (int(z->senderType) != 73) {
                    if (c == 0x88) {
                        last = 1;
                    } else {
                        // Counts the board's usable inputs among the first four, where 0 and 0xFF
                        // mark unused places: 16, 17, 0, 255 gives 2.
                        last = 0;
                        for (int k = 0; k < 4; ++k)
                            if (b.inputNumbers[k] != 0 && b.inputNumbers[k] != 0xFF) ++last;
                    }
                }
                sum += last;
            }
        }
        return halved(sum);
    }
    const int descriptors = ZRec::OldBoardCount(*z);
    if (descriptors == 0) return halved(m);
    const int type = int(z->senderType);
    if (type != SEND_CARD_TYPE_Jorrimac && type != SEND_CARD_TYPE_Oskarel &&
        type != SEND_CARD_TYPE_Pemberlin && type != SEND_CARD_TYPE_Quintrel &&
        type != SEND_CARD_TYPE_ZaberdinLite)
        return threeD && m < 2 ? 1 : halved(m);
    // The old protocol's descriptors: inputs of the first four boards known.
    int inputs = 0, extra = 0, boards = 0;
    // Remembers a 0x40 board, because the built-in pair added after the loop must not be counted a
    // second time.
    bool pairSeen = false;
    auto switched = [&](int first, int second) {
        // A switched HDMI/DP pair counts the connectors in use, each twice.
        if (!dp) {
            inputs += 1;
            return;
        }
        // The second connector is looked at only when the first is not active. For type 0x10 with
        // input 0x10 active once, found is 1 and the board contributes 2 through inputs and extra;
        // with neither active it contributes 0.
        int found = 0;
        for (int k = 0; k < ZRec::ActiveInputCount(*z); ++k)
            if (z->activeInputs[k] == first) ++found;
        if (found == 0)
            for (int k = 0; k < ZRec::ActiveInputCount(*z); ++k)
                if (z->activeInputs[k] == second) ++found;
        inputs += found;
        extra += found;
    };
    for (int d = 0; d < descriptors && boards < 4; ++d) {
        const int t = ZRec::OldBoardType(*z, d);
        if ((t >= 1 && t <= 4) || t == 0x20 || t == 0x22 || t == 0x24) {
            inputs += 4;
        } else if (t == 0x40) {
            inputs += 2;
            pairSeen = true;
        } else if (t >= 0x10 && t <= 0x13) {
            // Both types of a switched board search in the same order: 0x10 and 0x30 each look for
            // 0x10 first and then 0x30.
            switched(t, t + 0x20);
        } else if (t >= 0x30 && t <= 0x33) {
            switched(t - 0x20, t);
        } else {
            if (t == 0x26) {
                std::printf("error subboard en_sub_boardType_sdi4\n");
                std::fflush(stdout);
            }
            // Leaves boards unchanged, so an unknown descriptor does not use up one of the four
            // places.
            continue;
        }
        ++boards;
    }
    // The built-in input pair, handled as a board of type 0x40.
    if ((type == SEND_CARD_TYPE_Oskarel || type == SEND_CARD_TYPE_Pemberlin ||
         type == SEND_CARD_TYPE_Quintrel) &&
        !pairSeen && boards < 4)
        inputs += 2;
    // For example an Oskarel with one type 1 board has 4 inputs plus the built-in 2, giving 6
    // layers, or 3 with 3D.
    return halved(inputs + extra);
}

void CFeedstageLogic::GetScreenLimit(int index, SHwLayerLimit& out) {
    FEEDSTAGE_LOGIC_GUARD;
    // Selects the sender for the limit class; GetScreenLimit takes no index of its own.
    CVideoLayerLimit::SetSenderIndex(index);
    CLayerLimit limit;
    CVideoLayerLimit::GetScreenLimit(limit);
    out.maxWidth = limit.m_maxWidth;
    out.maxHeight = limit.m_maxHeight;
    out.maxArea = limit.m_maxArea;
}

bool CFeedstageLogic::GetEvenLimit() {
    FEEDSTAGE_LOGIC_GUARD;
    return CVideoLayerLimit::GetEvenLimit();
}

// On two processor types a layer showing input 37 excludes further layers. Other types, and
// senders without layers, are not restricted here.
bool CFeedstageLogic::IsLayerCanAdd(int index) {
    FEEDSTAGE_LOGIC_GUARD;
    const int n = GetLayerCount(index);
    const int type = Src().SenderType(index);
    if ((type != 0x20017 && type != 0x2001C) || n <= 0) return true;
    for (int i = 0; i < n; ++i) {
        SHwSenderLayer l;
        if (GetLayerInfo(index, i, l) && l.inputNumber == 37) return false;
    }
    return true;
}

// ------------------------------------------------------------ admission

bool CFeedstageLogic::IsSupportInputSignalAddToNewLayer(int index, const SSignalPosInfo& pos,
                                                        bool adding) {
    FEEDSTAGE_LOGIC_GUARD;
    const int n = GetLayerCount(index);
    // Tested only when a layer is added; replacing an input leaves the count as it is, so a full
    // sender may still change one.
    if (adding && n >= GetMaxLayerCount(index)) return false;
    const int v = pos.sourceType;
    // 0 and 0xFF stand for no input.
    if (v == 0 || v == 0xFF) return false;
    if (v == 37 && Src().IsSenderByPass(index)) return false;
    std::vector<int> l;
    std::vector<SHwSenderLayer> layers;
    for (int i = 0; i < n; ++i) {
        SHwSenderLayer r;
        // Unreadable layers are kept as input 0 and a default entry, so both vectors hold n items
        // and the rules below can index them by layer.
        const bool ok = GetLayerInfo(index, i, r);
        layers.push_back(r);
        l.push_back(ok ? r.inputNumber : 0);
    }
    auto shows = [&](int input) { return std::find(l.begin(), l.end(), input) != l.end(); };
    // This limit replaces the rules by type altogether. With inputs 16 and 32 shown, adding
    // accepts just 32, the input of layer 1, while a change accepts anything but 32.
    if (IsLayerEvenLimit(index)) {
        switch (n) {
            case 0:
                return true;
            case 1:
                return v != l[0];
            case 2:
                return adding ? v == l[1] : v != l[1];
            case 3:
                return !adding && v != l[0] && v != l[1] && v != l[2];
            default:
                return false;
        }
    }
    const int type = Src().SenderType(index);
    switch (type) {
        case SEND_CARD_TYPE_Verrandel: {
            // The mask matches 16 to 23 and 48 to 55. With an N-in-1 board these inputs share a
            // single use, so one shown layer from either range refuses another.
            if ((v & 0xD8) == 0x10 && IsSupportNIn1Board(index)) {
                if (n == 0) return true;
                if (n == 1 || n == 2 || (n == 3 && !adding))
                    return std::none_of(l.begin(), l.end(),
                                        [](int x) { return (x & 0xD8) == 0x10; });
            }
            if (n == 0) return true;
            if (n == 1) {
                if (l[0] == 80) return v != 80;
                if (l[0] == 16) return v != 16;
                return true;
            }
            if (n == 2) {
                // Inputs 32 and 33 may fill one more layer unless both shown layers already use
                // them; 80 and 16 may each appear once.
                if (v == 32 || v == 33) return !(InPair(l[0], 32, 33) && InPair(l[1], 32, 33));
                if (v == 80) return !shows(80);
                if (v == 16) return !shows(16);
                return false;
            }
            return false;
        }
        case SEND_CARD_TYPE_Jorrimac:
        case SEND_CARD_TYPE_Oskarel:
        case SEND_CARD_TYPE_Pemberlin:
        case SEND_CARD_TYPE_Quintrel:
        case SEND_CARD_TYPE_ZaberdinLite: {
            std::vector<SBoardSignalInfo> boards;
            CVideoLayerLimit::GetBoardInfoForJorrimacOskarel(index, boards, false);
            if (pos.boardIndex < 0 || size_t(pos.boardIndex) >= boards.size()) return false;
            const std::vector<uint8_t>& list = boards[size_t(pos.boardIndex)].inputNumbers;
            const int valid = int(
                std::count_if(list.begin(), list.end(), [](uint8_t c) { return c && c != 0xFF; }));
            const bool present = std::find(list.begin(), list.end(), uint8_t(v)) != list.end();
            int used = 0;
            // Each layer showing an input of this board uses one of its places. For a list of 1,
            // 2, 0, 255 there are two valid places, so one layer on input 1 leaves room, and two
            // layers on it refuse input 2 as well.
            for (int x : l) used += int(std::count(list.begin(), list.end(), uint8_t(x)));
            return present && used < valid;
        }
        case SEND_CARD_TYPE_VerrandelPRO:
        case SEND_CARD_TYPE_Corvellin:
        case SEND_CARD_TYPE_OskarelPRO: {
            const SNewSenderCardInfo* z = Src().ZRecord(Src().ZRecordId(index));
            if (!z) return false;
            const int count = ZRec::BoardCount(*z);
            // A board of these types carries one layer at most, whichever of its inputs is shown.
            // The index is checked before Board() is asked for the type.
            if (IsSupportNIn1Board(index) && pos.boardIndex >= 0 && pos.boardIndex < count &&
                InRange(ZRec::Board(*z, pos.boardIndex).type, 0x70, 0x7B)) {
                if (n == 0) return true;
                return std::none_of(layers.begin(), layers.end(), [&](const SHwSenderLayer& r) {
                    return r.boardIndex == pos.boardIndex;
                });
            }
            // A live sender keeps one board record past its count (the built-in
            // inputs); the demo record has none. Board() reads nothing past the store.
            int o = 0;
            const int scanned = count + (Src().IsDemo() ? 0 : 1);
            // Finds the board that lists the input. The search does not stop at a match, so the
            // last board listing it is used, and board 0 when none does.
            for (int b = 0; b < scanned; ++b) {
                const ZRec::SBoard r = ZRec::Board(*z, b);
                // Caps the count to the nine input numbers searched in a board record.
                const int c = std::min<int>(r.inputCount, 9);
                if (std::find(r.inputNumbers, r.inputNumbers + c, uint8_t(v)) != r.inputNumbers + c)
                    o = b;
            }
            // Inputs 104 to 107 are judged one by one and may each be shown once, without regard
            // to the board's capacity.
            if (InRange(v, 104, 107)) return !shows(v);
            const ZRec::SBoard r = ZRec::Board(*z, o);
            const int c = std::min<int>(r.inputCount, 9);
            if (n == 0) return c != 0;
            int used = 0;
            for (int x : l) used += int(std::count(r.inputNumbers, r.inputNumbers + c, uint8_t(x)));
            return used < c;
        }
        case SEND_CARD_TYPE_Rammoren:
            return PairRule(l, v, 16, 48, true);
        case SEND_CARD_TYPE_VerrandelPRO_G2:
            return n == 0 ||
                   std::none_of(layers.begin(), layers.end(), [&](const SHwSenderLayer& r) {
                       return r.boardIndex == pos.boardIndex;
                   });
        case 0x20002:
            if (pos.boardType != 96) return true;
            // Boards of type 96 carry two layers per slot, so a third layer from the same slot is
            // refused.
            return std::count_if(layers.begin(), layers.end(), [&](const SHwSenderLayer& r) {
                       return r.slotNumber == pos.slotNum;
                   }) < 2;
        case 0x20005:
        case 0x2001F:
            return PairRule(l, v, 32, 33, false);
        case 0x20017:
        case 0x2001C:
            // Input 37 must be alone: it needs an empty sender, and once it is shown no other
            // input is admitted.
            return v == 37 ? n == 0 : !shows(37);
        case 0x20009:
        case 0x2000A:
            return BandwidthTotal(index, nullptr, pos) <= kBandwidth;
        default:
            return true;
    }
}

// Sums the load of the shown layers and of one candidate. Each shown layer costs its layer term,
// and the first layer of a signal costs that signal too, so two layers of one 1920 x 1080 input at
// 60 Hz make three terms, 11943936000. leaveOut names an input being replaced and may be null.
double CFeedstageLogic::BandwidthTotal(int index, const SSignalPosInfo* leaveOut,
                                       const SSignalPosInfo& candidate) {
    FEEDSTAGE_LOGIC_GUARD;
    std::set<Key> seen;
    // The two terms of an input: its layer and, the first time, its signal.
    auto terms = [&](const SSignalPosInfo& key, float& layer, float& signal) {
        // The load follows the size the input would get when added, not the rectangle its layer
        // has now.
        const QSize size = GetInputSignalAddToLayerSize(index, key);
        SHwEdidInfo edid;
        // 60 Hz stands in when the input's EDID cannot be read.
        const float rate =
            GetInputSignalEDIDInfo(index, key, edid) ? float(edid.refreshRate) : 60.0f;
        int sw = 0, sh = 0;
        if (seen.insert(KeyOf(key)).second) {
            SHwSenderVideoInfo info;
            // The measured timing is used when status bit 0 is set; otherwise the signal is
            // charged at the size of the layer.
            if (GetInputSignalInfo(index, key, info) && (info.statusFlags & 1)) {
                sw = info.timing[3];
                sh = info.timing[4];
            } else {
                sw = size.width();
                sh = size.height();
            }
        }
        // Products that pass 32 bits (8192 x 8192 x 32) must not wrap to a
        // negative load that would admit any layer.
        layer = float(int64_t(size.width()) * size.height() * 32) * rate;
        signal = float(int64_t(sw) * sh * 32) * rate;
    };
    // The layers already shown are summed in single precision, as the devices do.
    uint64_t t = 0;
    const int n = GetLayerCount(index);
    bool skipped = false;
    for (int i = 0; i < n; ++i) {
        SHwSenderLayer r;
        if (!GetLayerInfo(index, i, r)) continue;
        // Leaves out a single matching layer. If the same input is on two layers, the other one
        // still counts, as just one of them is being replaced.
        if (leaveOut && !skipped && r.slotNumber == leaveOut->slotNum &&
            r.boardIndex == leaveOut->boardIndex && r.sourceIndex == leaveOut->sourceIndex &&
            r.inputNumber == leaveOut->sourceType) {
            skipped = true;
            continue;
        }
        SSignalPosInfo key;
        key.slotNum = r.slotNumber;
        key.boardIndex = r.boardIndex;
        key.sourceType = r.inputNumber;
        key.sourceIndex = r.sourceIndex;
        float layer = 0, signal = 0;
        terms(key, layer, signal);
        t = uint64_t(float(t) + layer + signal);
    }
    float layer = 0, signal = 0;
    terms(candidate, layer, signal);
    return double(t) + double(layer) + double(signal);
}

// The general check still counts the layer being replaced, so a refusal there is not final. The
// types below try again with that layer taken out of the sums.
bool CFeedstageLogic::IsSupportInputSignalChangeTo(int index, const SSignalPosInfo& from,
                                                   const SSignalPosInfo& to) {
    FEEDSTAGE_LOGIC_GUARD;
    if (IsSupportInputSignalAddToNewLayer(index, to, false)) return true;
    const int type = Src().SenderType(index);
    // A swap within one slot leaves the number of layers on that slot unchanged.
    if (type == 0x20002) return from.slotNum == to.slotNum;
    if (type == 0x20005 || type == 0x2001F) {
        int a = 0, b = 0;
        const int n = GetLayerCount(index);
        for (int i = 0; i < n; ++i) {
            SHwSenderLayer r;
            GetLayerInfo(index, i, r);
            a += InPair(r.inputNumber, 16, 17);
            b += InPair(r.inputNumber, 32, 33);
        }
        // fa and fb are 1 when the replaced layer belongs to the group, so a - fa and b - fb count
        // the layers that remain.
        const int fa = InPair(from.sourceType, 16, 17), fb = InPair(from.sourceType, 32, 33);
        // Moving to 32 or 33 needs the remaining layers to stay out of one of the groups. With 16
        // and 32 shown, changing 16 to 33 leaves a - fa = 0 and b - fb = 1 and passes; with 16, 17
        // and 32 shown, both groups remain and it fails.
        if (InPair(to.sourceType, 32, 33))
            return (a - fa < 5 && b == fb) || (a == fa && b - fb < 2);
        return InPair(to.sourceType, 16, 17);
    }
    if (type == 0x20009 || type == 0x2000A) return BandwidthTotal(index, &from, to) < kBandwidth;
    return false;
}

// Restricts one sender type without the new main board: with two layers the input has to be the
// one on layer 1, and with more it is refused. The layer argument plays no part.
bool CFeedstageLogic::IsSupportLayerUseInputSignal(int index, int, int input) {
    FEEDSTAGE_LOGIC_GUARD;
    const int n = GetLayerCount(index);
    if (n == 0) return true;
    if (Src().SenderType(index) == SEND_CARD_TYPE_Verrandel && !IsNewMainBoard(index)) {
        if (n == 1) return true;
        if (n == 2) {
            SHwSenderLayer r;
            return GetLayerInfo(index, 1, r) && r.inputNumber == input;
        }
        return false;
    }
    return true;
}

// The highest index is the top, so the last layer cannot rise. With three layers on a Verrandel
// without the new main board, just the middle one may.
bool CFeedstageLogic::IsSupportLayerMoveTop(int index, int layer) {
    FEEDSTAGE_LOGIC_GUARD;
    const int n = GetLayerCount(index);
    if (n < 2 || layer == n - 1) return false;
    if (n != 3 || IsNewMainBoard(index)) return true;
    return layer == 1 || Src().SenderType(index) != SEND_CARD_TYPE_Verrandel;
}

// Layer 0 is the bottom and cannot sink. With three layers on a Verrandel without the new main
// board no layer may, though with two layers the upper one can.
bool CFeedstageLogic::IsSupportLayerMoveBottom(int index, int layer) {
    FEEDSTAGE_LOGIC_GUARD;
    const int n = GetLayerCount(index);
    if (n < 2 || layer == 0) return false;
    if (n == 2 && layer == 1) return true;
    if (n != 3 || IsNewMainBoard(index)) return true;
    return Src().SenderType(index) != SEND_CARD_TYPE_Verrandel;
}
