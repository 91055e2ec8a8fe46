// Which inputs the selected layer of the video-source page may switch to:
// an input board carries only so many layers, an HDMI/DP board offers one
// connector at a time, and the 4K/HD model has a fixed budget per board.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "FeedstageLogic.h"
#include "FeedstageRecords.h"
#include "FeedstageSource.h"
#include "SendCardTypeDefine.h"

namespace {

// Marks each cell of a side panel's grid with whether the selected layer may move to the input
// shown there. ResetSignalStatusForSelectLayer branches on the sender type: Rammoren counts its 4K
// and HD layers and opens the whole grid, one row or nothing, while other types collect the inputs
// of the other layers and let GetDisableSelectInputList work out which inputs are closed.
// SetDisableCellForVerrandelPro then opens the whole grid before closing the listed cells, and
// that order matters because the last write to signalSwitchable wins.
constexpr int kGrid = SVSSidePanelInfo::kGrid;
constexpr int kOtherLayers = 26;
constexpr int kDisabledRoom = 32;

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool IsHdmi(int c) {
    return InRange(c, 0x10, 0x13);
}

bool IsDp(int c) {
    return InRange(c, 0x30, 0x33);
}

// The sender lists the input among those in use.
bool Active(const SNewSenderCardInfo& z, int c) {
    return ZRec::IsActive(z, c);
}

// One board as the layer budget sees it: once layers use its inputs need times or more, all the
// inputs it holds are closed.
struct SBoardUse {
    std::vector<uint8_t> inputs;
    int need = 0;
};

// Counts layers rather than distinct inputs, so two layers on one input take two places: inputs 1
// to 4 with layers on 1, 1, 3 and 9 give 3.
int Uses(const SBoardUse& b, const unsigned char* layers, int count) {
    int used = 0;
    for (int i = 0; i < count; ++i)
        used += int(std::count(b.inputs.begin(), b.inputs.end(), layers[i]));
    return used;
}

void SetAll(SVSSidePanelInfo& info, bool value) {
    for (int r = 0; r < kGrid; ++r)
        for (int c = 0; c < kGrid; ++c) info.signalSwitchable[r][c] = value;
}

}  // namespace

void CFeedstageLogic::ResetSignalStatusForSelectLayer(int index, SVSSidePanelInfo* info,
                                                      int selectedLayer) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!info) return;
    const int n = GetLayerCount(index);
    if (Src().SenderType(index) != SEND_CARD_TYPE_Rammoren) {
        unsigned char others[kOtherLayers] = {};
        int count = 0;
        // The selected layer is left out because it gives up its present place when it switches;
        // counting it could close the very board it sits on.
        for (int i = 0; i < n && count < kOtherLayers; ++i) {
            SHwSenderLayer l;
            if (i != selectedLayer && GetLayerInfo(index, i, l)) others[count++] = l.inputNumber;
        }
        SetDisableCellForVerrandelPro(info, others, count);
        return;
    }
    int fourK = 0, hd = 0;
    for (int i = 0; i < n; ++i) {
        SHwSenderLayer l;
        if (!GetLayerInfo(index, i, l)) continue;
        const int c = l.inputNumber;
        if (c == 0x10 || c == 0x30) ++fourK;
        if (c == 0x11 || c == 0x12 || c == 0x01 || c == 0x02) ++hd;
    }
    SHwSenderLayer selected;
    // Read before SetAll, so an unreadable selected layer leaves the panel's flags as they were.
    if (!GetLayerInfo(index, selectedLayer, selected)) return;
    const int own = selected.inputNumber;
    SetAll(*info, false);
    enum { kNone, kEvery, kHdRow } cells = kNone;
    // These counts include the selected layer. Without a 4K layer, up to five HD layers open
    // everything and six open row 1 alone. With layers on 0x10, 0x11 and 0x12 and 0x11 selected,
    // fourK is 1 and hd is 2, so again just row 1 opens. More than two 4K layers open nothing.
    if (fourK == 0)
        cells = hd <= 5 ? kEvery : hd == 6 ? kHdRow : kNone;
    else if (fourK == 1)
        cells = (own == 0x10 || own == 0x30 || hd == 1) ? kEvery : kHdRow;
    else if (fourK == 2)
        cells = kEvery;
    if (cells == kNone) return;
    // A cell that already shows the layer's own input stays closed, since switching to it would
    // change nothing.
    for (int r = cells == kHdRow ? 1 : 0; r < (cells == kHdRow ? 2 : kGrid); ++r)
        for (int c = 0; c < kGrid; ++c)
            if (info->signalPos[r][c].sourceType != own) info->signalSwitchable[r][c] = true;
}

void CFeedstageLogic::SetDisableCellForVerrandelPro(SVSSidePanelInfo* info,
                                                    unsigned char* layerInputs, int layerCount) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!info || !layerInputs) return;
    unsigned char disabled[kDisabledRoom] = {};
    int count = 0;
    // The result can be ignored: when the lookup gives up early, count is still 0 and the grid
    // stays fully open.
    GetDisableSelectInputList(Src().CurSenderIndex(), layerInputs, layerCount, disabled, count);
    SetAll(*info, true);
    for (int i = 0; i < count; ++i) SetInputNumberExchangeDisable(info, disabled[i]);
}

void CFeedstageLogic::SetInputNumberExchangeDisable(SVSSidePanelInfo* info,
                                                    unsigned char inputNumber) {
    FEEDSTAGE_LOGIC_GUARD;
    if (!info) return;
    for (int r = 0; r < kGrid; ++r) {
        // A number can stand for a whole row through rowGroupType, in which case its four-input
        // group closes together whatever the single cells hold.
        const bool wholeRow = info->rowGroupType[r] == inputNumber;
        for (int c = 0; c < kGrid; ++c)
            if (wholeRow || info->signalPos[r][c].sourceType == inputNumber)
                info->signalSwitchable[r][c] = false;
    }
}

bool CFeedstageLogic::GetDisableSelectInputList(int index, unsigned char* layerInputs,
                                                int& layerCount, unsigned char* disabled,
                                                int& disabledCount) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV() || !layerInputs || !disabled) return false;
    const SNewSenderCardInfo* z = Src().ZRecord(Src().SenderId(index));
    if (!z) return false;
    // The early returns above leave the caller's count untouched, so callers must start it at 0.
    disabledCount = 0;
    // The list has room for 32; further numbers are dropped.
    auto disable = [&](int c) {
        if (disabledCount < kDisabledRoom) disabled[disabledCount++] = uint8_t(c);
    };
    const int layers = std::max(layerCount, 0);
    bool dviGroup = false;
    for (int k = 0; k < ZRec::kInputs; ++k)
        dviGroup = dviGroup || InRange(ZRec::InputNumber(*z, k), 0x50, 0x53);
    const bool hdmiDp = ZRec::HdmiDpBoard(*z);
    const int type = int(z->senderType);

    // Board records take precedence; the older descriptors further down are read only when there
    // are none.
    if (ZRec::BoardCount(*z) > 0) {
        const int records = std::min(ZRec::BoardCount(*z), 4);
        for (int i = 0; i < records; ++i) {
            const ZRec::SBoard r = ZRec::Board(*z, i);
            const int t = r.type & ~3;
            SBoardUse b;
            // Such a board is one input whose number comes from its type: 0x89 gives 0x69.
            if (t == 0x88) {
                b.inputs.push_back(uint8_t(r.type - 0x20));
            } else {
                for (int k = 0; k < 4; ++k)
                    if (r.inputNumbers[k] != 0 && r.inputNumbers[k] != 0xFF)
                        b.inputs.push_back(r.inputNumbers[k]);
            }
            // These types are full with a single layer, however many inputs they list; other
            // boards take one layer per input.
            b.need = (t == 0x10 || t == 0x30 || t == 0x70 || t == 0x78) ? 1 : int(b.inputs.size());
            const uint8_t u = r.inputNumbers[0];
            const bool pairBoard = t == 0x10 || t == 0x30 ||
                                   (r.type == 0 && r.inputCount == 1 && (IsHdmi(u) || IsDp(u)));
            // The connector of the pair that is not in use.
            if (hdmiDp && pairBoard) {
                // The two connectors of a pair lie 0x20 apart, so HDMI 0x11 in use closes DP 0x31,
                // and the reverse.
                if (IsHdmi(u))
                    disable(u + 0x20);
                else if (IsDp(u))
                    disable(u - 0x20);
            }
            if (!b.inputs.empty() && Uses(b, layerInputs, layers) >= b.need)
                for (uint8_t c : b.inputs) disable(c);
        }
        return true;
    }

    std::vector<SBoardUse> boards;
    bool mainBoard = false;
    const int descriptors = ZRec::OldBoardCount(*z);
    for (int e = 0; e < descriptors && boards.size() < 4; ++e) {
        const int t = ZRec::OldBoardType(*z, e);
        SBoardUse b;
        // For t = 2 the group form is the single number 0x51, filled by one layer; the plain form
        // is 5, 6, 7 and 8, filled by four.
        if (InRange(t, 1, 3)) {
            // A DVI x 4 group shows the board as its group number.
            if ((type == SEND_CARD_TYPE_Verrandel || type == SEND_CARD_TYPE_ZaberdinPro) &&
                dviGroup)
                b.inputs = {uint8_t(0x4F + t)};
            else
                b.inputs = {uint8_t(4 * t - 3), uint8_t(4 * t - 2), uint8_t(4 * t - 1),
                            uint8_t(4 * t)};
        } else if (t == 4) {
            b.inputs = {0x90, 0x91, 0x92, 0x93};
        } else if (IsHdmi(t) || IsDp(t)) {
            // Both connector kinds are reduced to the HDMI number so that the pair can be tested
            // from either descriptor. If neither connector is active, the board is kept without
            // inputs: it takes one of the four places but closes nothing.
            const int h = IsHdmi(t) ? t : t - 0x20;
            if (!hdmiDp) {
                b.inputs = {uint8_t(h)};
            } else if (Active(*z, h)) {
                b.inputs = {uint8_t(h)};
                disable(h + 0x20);
            } else if (Active(*z, h + 0x20)) {
                b.inputs = {uint8_t(h + 0x20)};
                disable(h);
            }
        } else if (t == 0x20 || t == 0x22 || t == 0x24) {
            // Consecutive types map to adjoining blocks of four: 0x20 gives 0x22 to 0x25, 0x22
            // gives 0x26 to 0x29.
            for (int k = 0; k < 4; ++k) b.inputs.push_back(uint8_t(2 * t - 0x1E + k));
        } else if (t == 0x40) {
            b.inputs = {0x20, 0x21};
            mainBoard = true;
        } else {
            if (t == 0x26) {
                std::printf("error subboard en_sub_boardType_sdi4\n");
                std::fflush(stdout);
            }
            continue;
        }
        b.need = int(b.inputs.size());
        boards.push_back(b);
    }
    // These types get the input pair 0x20 and 0x21 even when no 0x40 descriptor named it, provided
    // a board place is left.
    if ((type == SEND_CARD_TYPE_Oskarel || type == SEND_CARD_TYPE_Pemberlin ||
         type == SEND_CARD_TYPE_Quintrel) &&
        !mainBoard && boards.size() < 4)
        boards.push_back(SBoardUse{{0x20, 0x21}, 2});
    for (const SBoardUse& b : boards)
        if (!b.inputs.empty() && Uses(b, layerInputs, layers) >= b.need)
            for (uint8_t c : b.inputs) disable(c);
    return descriptors != 0;
}
