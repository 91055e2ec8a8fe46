// Input lists built from a Z-family sender's input groups: the inputs one
// switch offers, the group an input belongs to, the genlock sources, the 3D
// right-eye inputs and the sub-boards that can still take a layer.
#include <algorithm>

#include "FeedstageRecords.h"
#include "FeedstageSource.h"
#include "SendCardTypeDefine.h"
#include "VideoLayerLimit.h"

namespace {

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

const SNewSenderCardInfo* ZOf(int index) {
    return Src().ZRecord(Src().SenderId(index));
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool Lists(const SNewSenderCardInfo& z, uint8_t c) {
    for (int k = 0; k < ZRec::kInputs; ++k)
        if (ZRec::InputNumber(z, k) == c) return true;
    return false;
}

// Layer-table entries with a size.
int SizedLayers(const SNewSenderCardInfo& z) {
    return int(std::count_if(std::begin(z.layers), std::end(z.layers), [](const SSenderLayer& l) {
        return l.layerWidth != 0 && l.layerHeight != 0;
    }));
}

bool IsFourKHdModel(int t) {
    return t == SEND_CARD_TYPE_Selvadon || t == SEND_CARD_TYPE_SelvadonPRO ||
           t == SEND_CARD_TYPE_Rammoren || t == SEND_CARD_TYPE_Kesterval;
}

bool GenLockInput(const SNewSenderCardInfo& z, int t, uint8_t c) {
    if (IsFourKHdModel(t))
        return c == 0x01 || c == 0x02 || c == 0x10 || c == 0x11 || c == 0x12 || c == 0x20 ||
               c == 0x30 || c == 0x8F;
    if (t == SEND_CARD_TYPE_Verrandel || t == SEND_CARD_TYPE_ZaberdinPro)
        return InRange(c, 0x10, 0x13) || InRange(c, 0x30, 0x33) || c == 0x50 || c == 0x51 ||
               c == 0x60 || c == 0x61 || ((c == 0x20 || c == 0x21) && ZRec::NewMainBoard(z));
    return InRange(c, 0x01, 0x08) || InRange(c, 0x10, 0x13) || InRange(c, 0x22, 0x29) ||
           InRange(c, 0x30, 0x33);
}

}  // namespace

// Expands a group number into the inputs behind it, the opposite direction to
// GetInputIsPartOfBoard. Returns false, with members empty, for a number that stands for no group.
// The 0x10 and 0x30 ranges also need a record that passes HdmiDpBoard; the other groups follow
// from the number alone.
bool CVideoLayerLimit::GetSwitchInputList(unsigned char n, std::vector<unsigned char>& members) {
    members.clear();
    if (InRange(n, 0x10, 0x13) || InRange(n, 0x30, 0x33)) {
        const SNewSenderCardInfo* z = ZOf(Src().CurSenderIndex());
        // The two inputs of a pair differ only in bit 0x20, so 0x12 and 0x32 both give 0x12
        // followed by 0x32.
        if (z && ZRec::HdmiDpBoard(*z)) members = {uint8_t(n & ~0x20), uint8_t(n | 0x20)};
    } else if (n == 0x20 || n == 0x24 || n == 0x28 || n == 0x2C) {
        for (int k = 0; k < 4; ++k) members.push_back(uint8_t(n + k));
    } else if (InRange(n, 0x50, 0x52)) {
        // The groups follow each other from input 1: 0x50 gives 1 to 4, 0x51 gives 5 to 8 and 0x52
        // gives 9 to 12.
        const int first = 1 + 4 * (n - 0x50);
        for (int k = 0; k < 4; ++k) members.push_back(uint8_t(first + k));
    } else if (n == 0x53) {
        members = {0x90, 0x91, 0x92, 0x93};
    }
    return !members.empty();
}

// Returns the group number, or 0 when the record is null, the number is in none of the ranges
// below or the probed input is not listed by the sender.
unsigned char CVideoLayerLimit::GetInputIsPartOfBoard(int index, unsigned char n) {
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z) return 0;
    // For a group of four, its first input is probed in place of n, so the group counts as present
    // only if that first input is listed.
    auto group = [&](uint8_t probe, uint8_t answer) -> uint8_t {
        return Lists(*z, probe) ? answer : 0;
    };
    if (InRange(n, 0x01, 0x0C)) {
        // Input 6 gives g = 1, probes input 5 and answers 0x51.
        const int g = (n - 1) / 4;
        return group(uint8_t(1 + 4 * g), uint8_t(0x50 + g));
    }
    if (InRange(n, 0x90, 0x93)) return group(0x90, 0x53);
    if (InRange(n, 0x10, 0x13) || InRange(n, 0x30, 0x33)) return group(n, uint8_t(n | 0x20));
    if (InRange(n, 0x20, 0x2F)) {
        // Clearing the low two bits gives the first of the four, so 0x26 becomes 0x24, which is
        // both the probe and the answer.
        const uint8_t first = uint8_t(n & ~3);
        return group(first, first);
    }
    return 0;
}

bool CVideoLayerLimit::GetGenLockInputList(int index, int& count, int* list) {
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z || !list) return false;
    constexpr int kRoom = 32;
    // All 32 entries are written even when few are used, so list must have room for 32 ints
    // whatever count comes back.
    std::fill(list, list + kRoom, 0);
    const int t = int(z->senderType);
    int n = 0;
    list[n++] = 0;
    if (!IsFourKHdModel(t)) list[n++] = 0x80;
    // Marks the end of the fixed entries. When a quad part drops the four numbers before it, n
    // never falls below this mark: with 0 and 0x80 in front and four inputs listed, n goes from 6
    // back to 2 before the part is added.
    const int front = n;
    // The list has room for 32; further numbers are dropped.
    auto add = [&](int c) {
        if (n < kRoom) list[n++] = c;
    };
    const bool newMain = ZRec::NewMainBoard(*z);
    for (int k = 0; k < ZRec::kInputs; ++k) {
        const uint8_t c = ZRec::InputNumber(*z, k);
        if (t == SEND_CARD_TYPE_VerrandelPRO || t == SEND_CARD_TYPE_Corvellin ||
            t == SEND_CARD_TYPE_VerrandelPRO_G2) {
            if (!InRange(c, 1, 194)) continue;
            // A quad SDI part stands for the four numbers listed before it.
            if (InRange(c, 0x68, 0x6B)) n = std::max(front, n - 4);
            add(c);
        } else if (t == SEND_CARD_TYPE_Ivorlane && (c == 0x20 || c == 0x21)) {
            add(c);
            if (newMain) add(c);
        } else if (GenLockInput(*z, t, c)) {
            add(c);
        }
    }
    if (IsFourKHdModel(t) || t == SEND_CARD_TYPE_VerrandelPRO_G2) add(0xF0);
    if (n >= 3)
        std::stable_sort(list + 2, list + n, [](int a, int b) {
            return GetInputLeval(uint8_t(a & 0xFF)) < GetInputLeval(uint8_t(b & 0xFF));
        });
    count = n;
    return true;
}

bool CVideoLayerLimit::Get3dRightEyeSelect(int index, std::vector<unsigned char>& inputs) {
    inputs.clear();
    const SNewSenderCardInfo* z = ZOf(index);
    if (!z || !ZRec::ThreeDEnabled(*z)) return false;
    const int n = std::min(SizedLayers(*z), 4);
    inputs.assign(z->rightEye3D, z->rightEye3D + n);
    return true;
}

bool CVideoLayerLimit::Get3dRightEyeSelect(unsigned char* inputs, int& count) {
    const SNewSenderCardInfo* z = ZOf(Src().CurSenderIndex());
    if (!z || !inputs || !ZRec::ThreeDEnabled(*z)) return false;
    // count is written only past the checks above, so a caller that gets false keeps its own
    // value.
    count = 0;
    const int n = std::min(SizedLayers(*z), 4);
    for (int k = 0; k < n; ++k)
        if (InRange(z->rightEye3D[k], 1, 194)) inputs[count++] = z->rightEye3D[k];
    return true;
}

// On entry list holds the count inputs already in use; with bWith3D the right eyes are appended to
// it. subList receives the inputs of each board that has capacity left, at most four a board, so
// it needs room for 4 * kBoards entries. A null argument or record leaves both counts as they
// were.
void CVideoLayerLimit::GetSwitchInputListBySubBoardInfo(int index, unsigned char* list, int& count,
                                                        unsigned char* subList, int& subCount,
                                                        bool bWith3D, bool bNoExtraCapacity) {
    const SNewSenderCardInfo* z = ZOf(index);
    if (!list || !subList || !z) return;
    // The caller's list has room for 33 entries.
    constexpr int kListRoom = 33;
    count = std::clamp(count, 0, kListRoom);
    if (bWith3D) {
        unsigned char eyes[4] = {};
        int k = 0;
        if (Get3dRightEyeSelect(eyes, k))
            for (int i = 0; i < k && count <= 32; ++i) list[count++] = eyes[i];
    }
    std::vector<uint8_t> boards[ZRec::kBoards];
    uint16_t types[ZRec::kBoards] = {};
    const int records = ZRec::BoardCount(*z);
    for (int i = 0; i < records; ++i) {
        const ZRec::SBoard r = ZRec::Board(*z, i);
        // A skipped record leaves its input list empty, and the len > 0 test below then keeps it
        // out of the result.
        if (r.slot > 3) continue;
        types[i] = r.type;
        for (int k = 0; k < 4; ++k)
            if (r.inputNumbers[k] != 0 && r.inputNumbers[k] != 0xFF)
                boards[i].push_back(r.inputNumbers[k]);
    }
    subCount = 0;
    for (int i = 0; i < ZRec::kBoards; ++i) {
        const int len = int(boards[i].size());
        int used = 0;
        // An input that stands twice in list counts twice against its board.
        for (int k = 0; k < count; ++k)
            used += int(std::count(boards[i].begin(), boards[i].end(), list[k]));
        const int t = types[i];
        int capacity = len;
        // With four inputs such a board is offered up to a fifth use (6 > 5) and left out at six;
        // with bNoExtraCapacity it is left out at four.
        if ((t == 0x80 || t == 0x81) && !bNoExtraCapacity) {
            capacity = len + 2;
        } else if (InRange(t, 0x70, 0x73) || InRange(t, 0x78, 0x7B)) {
            // An N-in-1 board shows one input at a time.
            if (used == 1) capacity = 0;
        }
        if (len > 0 && capacity > used)
            for (uint8_t c : boards[i]) subList[subCount++] = c;
    }
}
