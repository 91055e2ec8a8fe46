#pragma once
// Small layouts for the receiver layout tests, written field by field.
#include <vector>

#include "RcvLayout.h"

namespace layouttest {

constexpr uint8_t kInited = CRcvLayout::FLAG_INITED;
constexpr uint8_t kSelected = CRcvLayout::FLAG_SELECTED;
constexpr uint8_t kNoUse = CRcvLayout::FLAG_NO_USE;

struct Rcv {
    int sender, port, card;
    int x, y, w, h;
    uint8_t flags;
};

// A complex layout holding exactly these receivers, in this order.
inline void Fill(CRcvLayout& l, const std::vector<Rcv>& rcvs) {
    l.SetSimpleStyle(false);
    l.ChangeTotalCount(0);
    l.ChangeTotalCount(static_cast<unsigned short>(rcvs.size()));
    for (size_t i = 0; i < rcvs.size(); ++i) {
        SRcvRegionData* r = l.GetRcvRegion(static_cast<int>(i));
        r->senderIndex = static_cast<uint16_t>(rcvs[i].sender);
        r->portIndex = static_cast<uint16_t>(rcvs[i].port);
        r->cardIndex = static_cast<int16_t>(rcvs[i].card);
        r->x = static_cast<uint16_t>(rcvs[i].x);
        r->y = static_cast<uint16_t>(rcvs[i].y);
        r->width = static_cast<uint16_t>(rcvs[i].w);
        r->height = static_cast<uint16_t>(rcvs[i].h);
        r->flags = rcvs[i].flags;
    }
}

// A chain of `n` in-use receivers 0..n-1 on (sender, port), 128 wide.
inline std::vector<Rcv> Chain(int sender, int port, int n, uint8_t extra = 0) {
    std::vector<Rcv> v;
    for (int k = 0; k < n; ++k)
        v.push_back({sender, port, k, 128 * k, 0, 128, 128, uint8_t(kInited | extra)});
    return v;
}

inline std::vector<int> Cards(const CRcvLayout& l) {
    std::vector<int> out;
    for (int i = 0; i < l.GetTotalCount(); ++i) {
        SRcvRegionData r;
        l.GetRcvRegion(static_cast<unsigned short>(i), r);
        out.push_back(r.cardIndex);
    }
    return out;
}

// The fields of record i, unpacked so that checks can take them by reference.
struct Rec {
    int cardIndex, flags, senderIndex, portIndex, x, y, width, height;
};

inline Rec At(const CRcvLayout& l, int i) {
    SRcvRegionData r;
    l.GetRcvRegion(static_cast<unsigned short>(i), r);
    return {r.cardIndex, r.flags, r.senderIndex, r.portIndex, r.x, r.y, r.width, r.height};
}

}  // namespace layouttest
