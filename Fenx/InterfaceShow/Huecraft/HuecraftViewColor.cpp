// Status and show colour of the cabinets from the read-back records.
#include <QColor>
#include <cmath>
#include <cstring>

#include "HuecraftGlobal.h"
#include "HuecraftView.h"
#include "ColorBrightLogic.h"
#include "HwReceiverParamDefine.h"
#include "IColorBrightLogic.h"
#include "IReceiverLogic.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

using namespace huecraft;

namespace {
// The logic's record: sender ID, port, a spare byte and the card, then L, x,
// y of red, green, blue and white.
struct SRecord {
    uint32_t id = 0;
    int port = 0;
    int rcv = 0;
    float v[12] = {};
    // The colour index c runs from 0 for red to 3 for white, so white lies in v[9] to v[11].
    float L(int c) const { return v[3 * c]; }
    float X(int c) const { return v[3 * c + 1]; }
    float Y(int c) const { return v[3 * c + 2]; }
};

// Copies the ID from bytes 0 to 3 and the card from bytes 6 and 7 in host byte order; memcpy
// avoids any demand on the alignment of the header.
SRecord Read(const SColourGamutOriginal& r) {
    SRecord out;
    std::memcpy(&out.id, r.head, 4);
    out.port = r.head[4];
    uint16_t rcv = 0;
    std::memcpy(&rcv, r.head + 6, 2);
    out.rcv = rcv;
    std::memcpy(out.v, r.values, sizeof(out.v));
    return out;
}

// Checks red, green and blue only; white is judged apart by WhiteZero. The negated comparisons
// also reject values that are not numbers.
bool Valid(const SRecord& r) {
    for (int c = 0; c < 3; ++c) {
        if (!(r.L(c) > 0.0f)) return false;
        if (!(r.X(c) >= 0.001f && r.X(c) <= 0.8f && r.Y(c) >= 0.001f && r.Y(c) <= 0.8f))
            return false;
    }
    return true;
}

bool WhiteZero(const SRecord& r) {
    return r.L(3) < 1e-5f && r.X(3) < 1e-5f && r.Y(3) < 1e-5f;
}

// Keeps the divisions by the white y below finite when it is zero or nearly so.
float SafeY(const SRecord& r) {
    return r.Y(3) < 1e-5f ? 1e-5f : r.Y(3);
}

// 255 times v, rounded half away from zero; -1 for what lies outside 0..255
// (also a value that is no number, from a record without luminance).
int Channel(float v) {
    // For example, 0.5 gives 127.5 and so 128, 1.001 still gives 255, and 1.01 gives 257.55 and so
    // -1.
    const float c = 255.0f * v;
    if (!(c >= -0.5f && c < 255.5f)) return -1;
    return int(std::lround(c));
}

// The cabinet that holds the record's card, or null.
CTile* TileOf(int sender, const SRecord& r) {
    // Relies on the caller having checked g_pProjectData.
    CSender* s = g_pProjectData->GetSender(sender);
    if (!s) return nullptr;
    CPort* port = s->GetPort(r.port);
    if (!port) return nullptr;
    CTileSet* set = port->m_portProject.GetTileSet();
    return set ? set->GetTileByRcvCnntIndex(r.rcv) : nullptr;
}
}  // namespace

// Works in three steps: sort the records and set each tile's status, find the range of white
// values over the selected senders, then colour the tiles relative to that range. The range must
// be complete before the first colour is computed.
void CHuecraftView::UpdateTileColorAndStatus() {
    if (!g_pColorBrightLogic || !g_pProjectData || !g_pRuntimeData) return;
    const QList<SColourGamutOriginal*>* list = g_pColorBrightLogic->GetGamutOriginalArr();
    if (!list) return;
    struct SEntry {
        SRecord rec;
        int sender;
    };
    QList<SEntry> valid, invalid;
    for (const SColourGamutOriginal* o : *list) {
        if (!o) continue;
        const SRecord r = Read(*o);
        const int sender = g_pRuntimeData->GetSenderIndexbyID(r.id, false);
        (Valid(r) ? valid : invalid) << SEntry{r, sender};
        SColourGamutCoef* coef = g_pColorBrightLogic->GetGamutCoeff(sender, r.port, r.rcv);
        CTile* tile = coef ? TileOf(sender, r) : nullptr;
        if (!tile) continue;
        const bool on = coef->enabled != 0;
        // 0 stands for a card without gamut support, 1 for support with the coefficients enabled,
        // 2 for support with them disabled.
        int status = 0;
        if (g_pReceiverLogic && g_pReceiverLogic->IsRcvSupportGamut(sender, r.port, r.rcv))
            status = on ? 1 : 2;
        tile->SetTileGamutStatus(status);
    }

    float vmax = 0.0f, vmin = 6.5536e9f;
    // Records without a white reading stay out of the range: they would pull vmin to about 0, the
    // exponent k with it, and so push the channels of the measured cabinets toward 255.
    for (const SEntry& e : valid) {
        if (!g_pRuntimeData->IsSenderSelected(enColorBrightDlg, e.sender) || WhiteZero(e.rec))
            continue;
        const float x = e.rec.X(3), L = e.rec.L(3), y = SafeY(e.rec);
        // Turns L, x, y into X, Y, Z scaled to the D65 white point, where all three are equal: x
        // 0.3127, y 0.329 and L 500 give 500 each.
        const float X = (x * L / y) / 0.3127f * 0.329f;
        const float Y = L;
        const float Z = ((1.0f - x - y) * L / y) / 0.3583f * 0.329f;
        vmax = std::max({vmax, X, Y, Z});
        vmin = std::min({vmin, X, Y, Z});
    }
    if (!valid.isEmpty()) {
        // With vmin 400 and vmax 500, k is 2.4, so a value of 400 becomes 0.8 to the power 2.4,
        // about 0.585, and channel 149, while 500 gives 255. If no record was counted, vmax is 0,
        // but then no record below gets as far as using k.
        const float k = 3.0f * vmin / vmax;
        for (const SEntry& e : valid) {
            if (!g_pRuntimeData->IsSenderSelected(enColorBrightDlg, e.sender)) continue;
            CTile* tile = TileOf(e.sender, e.rec);
            if (!tile) continue;
            if (WhiteZero(e.rec)) {
                tile->SetTileShowColor(QColor(255, 255, 255));
                continue;
            }
            const float x = e.rec.X(3), L = e.rec.L(3), y = SafeY(e.rec);
            // The same X as above divided by vmax, so the largest value of the range maps to 1.
            const int red = Channel(std::pow((x * L / y) / (0.3127f * vmax / 0.329f), k));
            const int green = Channel(std::pow(L / vmax, k));
            const int blue =
                Channel(std::pow(L * (1.0f - x - y) / y / (0.3583f * vmax / 0.329f), k));
            const bool inside =
                red >= 0 && red <= 255 && green >= 0 && green <= 255 && blue >= 0 && blue <= 255;
            // One channel outside the range makes the whole colour an invalid QColor.
            tile->SetTileShowColor(inside ? QColor(red, green, blue) : QColor());
        }
    }
    for (const SEntry& e : invalid) {
        if (!g_pRuntimeData->IsSenderSelected(enColorBrightDlg, e.sender)) continue;
        CTile* tile = TileOf(e.sender, e.rec);
        if (!tile) continue;
        // Without usable primaries there is no computed colour: white if the white reading is zero
        // too, otherwise one fixed reddish tone.
        tile->SetTileShowColor(WhiteZero(e.rec) ? QColor(255, 255, 255) : QColor(197, 131, 131));
    }
}
