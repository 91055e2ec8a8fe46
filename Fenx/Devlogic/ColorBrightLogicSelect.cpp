// The colour-brightness page's selections: gamut switches and batches of
// the selected cards, their selection, the neutral coefficients and the
// senders' gamut test patterns.
#include <QThread>
#include <functional>

#include "CaliLogicCommon.h"
#include "DeviceSetUse.h"
#include "ColorBrightLogic.h"
#include "HwProcessorVInfo.h"
#include "HwReceiverParamDefine.h"
#include "IDeviceObjects.h"
#include "IReceiverOP.h"
#include "Port.h"
#include "ProcessorSDefine.h"
#include "ProcessorVDefine.h"
#include "ProcessorZDefine.h"
#include "ResultCode.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "Tile.h"
#include "TileSet.h"

using calilogic::IsDemo;
using calilogic::RcvCount;
using calilogic::SenderId;

namespace {

// This code also covers a port number outside the sender's range, so a caller cannot tell that
// case from an offline sender.
constexpr uint32_t RC_SENDER_OFFLINE = 0xE0831222u;
constexpr uint32_t RC_NO_RECEIVER = 0xE0831221u;

// A card on the page: its sender, port and number, and the tile and the
// card's position in it.
struct SCard {
    int sender, port, rcv;
    CTile* tile;
    int position;
};

// A missing receiver logic gives false, so the queries and selections below then treat a card as
// unsupported.
bool Supports(const SCard& c) {
    return g_pReceiverLogic != nullptr &&
           g_pReceiverLogic->IsRcvSupportGamut(c.sender, c.port, c.rcv);
}

// Walks the senders selected on the page, port by port; a visit returning
// false ends the walk.
void EachSelectedPort(const std::function<bool(int, int, CTileSet&)>& visit) {
    if (g_pProjectData == nullptr || g_pRuntimeData == nullptr) return;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (!g_pRuntimeData->IsSenderSelected(enColorBrightDlg, i)) continue;
        CSender* s = g_pProjectData->GetSender(i);
        if (s == nullptr) continue;
        for (int p = 0; p < s->GetPortCount(); ++p) {
            CPort* port = s->GetPort(p);
            // A false from visit leaves the whole walk, not just this sender's ports. EachCard and
            // the queries below rely on this to stop once their answer is settled.
            if (port != nullptr && !visit(i, p, *port->m_portProject.GetTileSet())) return;
        }
    }
}

// Every card of every tile of the selected senders' ports, in connection
// order.
void EachCard(bool selectedTilesOnly, const std::function<bool(const SCard&)>& visit) {
    EachSelectedPort([&](int sender, int port, CTileSet& set) {
        CTileSet tiles;
        if (selectedTilesOnly)
            set.GetSelTileSet(tiles, enColorBrightDlg);
        else
            set.GetTileSetNumberedNormalization(tiles);
        for (int k = 0; k < tiles.GetCount(); ++k) {
            CTile* t = tiles.GetTile(k);
            if (t == nullptr) continue;
            // A tile may hold several cards with consecutive receiver numbers. With a begin number
            // of 4 and three cards, the visits get receivers 4, 5 and 6 at positions 0, 1 and 2. A
            // false from visit also ends the port walk.
            for (int j = 0; j < t->GetMultiRcvsCount(); ++j)
                if (!visit({sender, port, t->GetBeginRcvCnnt() + j, t, j})) return false;
        }
        return true;
    });
}

// A tile with several cards is judged by the selection of the single card, a one-card tile by the
// selection of the tile on this page. Each half of the test is switched off for the other kind of
// tile.
bool PickedOnPage(const SCard& c) {
    const bool multi = c.tile->IsMultiRcvTile();
    return (c.tile->IsRcvSelected(c.position) || !multi) &&
           (c.tile->IsSelected(enColorBrightDlg) || multi);
}

}  // namespace

// Writes the switch to one card's EEPROM. The sender, port and receiver are checked before the
// device interfaces are fetched, so a bad index is reported first. Demo mode passes the change to
// the demo receiver data instead, and without that object the result is RC_GENERAL_FAILURE.
uint32_t CColorBrightLogic::SetColorGamutAdjEnable(int sender, int port, int rcv, bool on) {
    if (g_pSenderLogic == nullptr || !g_pSenderLogic->IsSenderOnline(sender) || port < 0 ||
        port >= g_pSenderLogic->GetPortCount(sender))
        return RC_SENDER_OFFLINE;
    if (rcv < 0 || rcv >= RcvCount(sender, port)) return RC_NO_RECEIVER;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    // m_pRcvOP is used below without a null test of its own, so this check has to come first.
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (IsDemo())
        return g_pDemoReceiverData
                   ? g_pDemoReceiverData->ColourGamutSetEnable(sender, port, rcv, on)
                   : RC_GENERAL_FAILURE;
    SEepromGamutAdjEnable flag;
    flag.value = on ? 1 : 0;
    return uint32_t(m_pRcvOP->WriteEepromGamutAdjEnable(SenderId(sender), port, rcv, flag));
}

// Despite the name this writes neutral coefficients, not zeros. The interfaces are checked before
// the indices, the reverse of SetColorGamutAdjEnable, so when both are wrong the caller gets
// RC_BAD_ARGUMENT. Demo mode still checks the indices but writes nothing.
uint32_t CColorBrightLogic::SetGamutCoefZero(int sender, int port, int rcv) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (g_pSenderLogic == nullptr || !g_pSenderLogic->IsSenderOnline(sender) || port < 0 ||
        port >= g_pSenderLogic->GetPortCount(sender))
        return RC_SENDER_OFFLINE;
    if (rcv < 0 || rcv >= RcvCount(sender, port)) return RC_NO_RECEIVER;
    if (IsDemo()) return RC_OK;
    // The identity matrix in card order: the diagonal first.
    SEepromColorGamutCoef neutral;
    // Only the diagonal is set here. The other six entries must already be zero from the struct's
    // own definition for the matrix to be the identity.
    neutral.coef[0] = neutral.coef[1] = neutral.coef[2] = 1.0f;
    return uint32_t(m_pRcvOP->WriteEepromColorGamutCoef(SenderId(sender), port, rcv, neutral));
}

// The answers come from the coefficient records GetGamutCoeff returns; no write or read of a card
// is started here. The return value is true even when nothing is selected, and all three flags are
// then false.
bool CColorBrightLogic::GetSelectedRecvEnableAdjStaus(bool& someOn, bool& someOff,
                                                      bool& someUnsupported) {
    someOn = someOff = someUnsupported = false;
    EachCard(true, [&](const SCard& c) {
        if (!PickedOnPage(c)) return true;
        if (!Supports(c)) {
            someUnsupported = true;
            return true;
        }
        // A supported card without a coefficient record counts as neither on nor off.
        if (const SColourGamutCoef* r = GetGamutCoeff(c.sender, c.port, c.rcv))
            (r->enabled ? someOn : someOff) = true;
        // Once both states have been seen, further cards cannot change someOn or someOff, so the
        // walk ends.
        return !(someOn && someOff);
    });
    return true;
}

// Unlike the selected query, this one looks at one card per tile, the one at the tile's connection
// index, and passes over unsupported cards without reporting them.
bool CColorBrightLogic::GetAllRecvEnableAdjStaus(bool& someOn, bool& someOff) {
    someOn = someOff = false;
    EachSelectedPort([&](int sender, int port, CTileSet& set) {
        for (int k = 0; k < set.GetCount(); ++k) {
            const CTile* t = set.GetTile(k);
            if (t == nullptr) continue;
            // Supports reads only the sender, port and receiver, so the tile may stay null. Such a
            // card must not be given to PickedOnPage, which dereferences the tile.
            const SCard c{sender, port, t->GetConnectionIndex(), nullptr, 0};
            if (!Supports(c)) continue;
            if (const SColourGamutCoef* r = GetGamutCoeff(sender, port, c.rcv))
                (r->enabled ? someOn : someOff) = true;
            if (someOn && someOff) return false;
        }
        return true;
    });
    return true;
}

bool CColorBrightLogic::HasTileSelected() {
    bool any = false;
    EachSelectedPort([&](int, int, CTileSet& set) {
        CTileSet tiles;
        set.GetSelTileSet(tiles, enColorBrightDlg);
        // The value is overwritten for each port, which is fine because the walk stops at the
        // first port that makes it true.
        any = tiles.GetCount() > 0;
        return !any;
    });
    return any;
}

// The first counted card whose originals are known is the reference; every
// later one must be in its batch.
static bool OneBatch(CColorBrightLogic& logic, bool selected) {
    // Starting with same as true means that no counted card, or just one, is reported as a single
    // batch.
    bool have = false, same = true;
    CLxy reference, lxy;
    EachCard(selected, [&](const SCard& c) {
        // For the selection only the card's own selected state counts; for the whole page only
        // gamut support does.
        if (selected ? !c.tile->IsRcvSelected(c.position) : !Supports(c)) return true;
        if (logic.GetGamutCoeff(c.sender, c.port, c.rcv) == nullptr) return true;
        // Until a reference is found the colours are read into reference, afterwards into lxy. A
        // failed read leaves have unchanged, so the next card simply overwrites whatever was put
        // into reference.
        if (!logic.GetBrightRGB(c.sender, c.port, c.rcv, have ? &lxy : &reference)) return true;
        if (!have) {
            have = true;
            return true;
        }
        same = CColorBrightLogic::SameBatch(&reference, &lxy);
        return same;
    });
    return same;
}

bool CColorBrightLogic::AllSelectedInOneBatch() {
    return OneBatch(*this, true);
}

bool CColorBrightLogic::AllRecvInOneBatch() {
    return OneBatch(*this, false);
}

// Works in two walks: the first takes the reference colours from the current selection, the second
// adds matching cards to it. They must stay apart because the second changes the selection the
// first reads. Nothing is deselected.
bool CColorBrightLogic::SelectSameBatch() {
    // Without a selected card the reference is all zero: no batch.
    CLxy reference, lxy;
    ZeroLxy(reference);
    const CTile* first = nullptr;
    EachCard(true, [&](const SCard& c) {
        // The reference comes from a single tile: after one of its cards has given colours, the
        // first card of another tile ends the walk. Within that tile a later selected card
        // replaces the reference, so the last readable one counts.
        if (first != nullptr && c.tile != first) return false;
        if (!Supports(c) || !c.tile->IsRcvSelected(c.position)) return true;
        if (GetBrightRGB(c.sender, c.port, c.rcv, &lxy)) {
            reference = lxy;
            first = c.tile;
        }
        return true;
    });
    EachCard(false, [&](const SCard& c) {
        if (GetBrightRGB(c.sender, c.port, c.rcv, &lxy) && SameBatch(&reference, &lxy) &&
            Supports(c))
            c.tile->SetSelected(true, enColorBrightDlg, c.tile->IsMultiRcvTile() ? c.position : -1);
        return true;
    });
    return true;
}

// Fails when the runtime data is missing, the screen information has not been obtained or the
// selection by sender flag is refused. The walk afterwards covers only senders selected on the
// page and marks their supported cards one by one.
bool CColorBrightLogic::SelectAllRecv() {
    if (g_pRuntimeData == nullptr || !g_pRuntimeData->IsGotScreenInfo() ||
        !g_pRuntimeData->SelectAllRecvBySenderFlag(enColorBrightDlg))
        return false;
    EachCard(false, [&](const SCard& c) {
        if (Supports(c)) c.tile->SetSelected(true, enColorBrightDlg, c.position);
        return true;
    });
    return true;
}

// Sends the pattern through the interface that fits the sender family, then notes it in that
// family's record where there is one. Demo mode skips the sending but still updates the records. A
// sender of no known family gives RC_OK with nothing done.
uint32_t CColorBrightLogic::SetGamutTestMode(int sender, int mode, int colour) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (g_pSenderLogic == nullptr || !g_pSenderLogic->IsSenderOnline(sender))
        return RC_SENDER_OFFLINE;
    // Cyan, magenta and yellow; other colours send nothing.
    uint16_t rgb[3] = {0, 0, 0};
    // Only colours 5 to 7 fill rgb: 5 gives 0, 255, 255. The flag guards just the stored custom
    // colour; the commands below carry rgb in any case, as zeros for other colours.
    const bool custom = colour >= 5 && colour <= 7;
    if (colour == 5) rgb[1] = rgb[2] = 255;
    if (colour == 6) rgb[0] = rgb[2] = 255;
    if (colour == 7) rgb[0] = rgb[1] = 255;
    unsigned int id = SenderId(sender);
    if (g_pSenderLogic->IsSenderZ()) {
        uint32_t rc = RC_OK;
        if (!IsDemo() && m_pZOP != nullptr) {
            SZTestModeParam p;
            p.mode = uint8_t(mode);
            std::copy(rgb, rgb + 3, p.values);
            p.tail = 1;
            rc = m_pZOP->SetTestMode(&id, 1, p);
        }
        // The record is looked up after sending, so RC_BAD_ARGUMENT here does not mean that the
        // command was not sent. When the record exists it takes the new mode even if sending
        // failed, and the caller gets the send result.
        SNewSenderCardInfo* r = g_pSenderLogic->GetNewSenderInfoById(id);
        if (r == nullptr) return RC_BAD_ARGUMENT;
        r->testMode = uint8_t(mode);
        if (custom) std::copy(rgb, rgb + 3, r->customTestRGB);
        return rc;
    }
    if (g_pSenderLogic->IsSenderS()) {
        uint32_t rc = RC_OK;
        if (!IsDemo() && m_pSOP != nullptr) {
            SSTestModeParam p;
            p.mode = uint8_t(mode);
            p.value = 0xFFFFFFFFu;
            rc = m_pSOP->SetTestMode(id, p);
        }
        // The pause also happens in demo mode. SetSleep must not be given an empty function, since
        // calling one throws std::bad_function_call.
        m_sleep(1);
        if (g_pSenderLogic->GetSenderInfoById(id) == nullptr) return RC_BAD_ARGUMENT;
        // The S record keeps no test pattern of its own.
        return rc;
    }
    if (g_pSenderLogic->IsProcessorV()) {
        // In demo mode the demo processor keeps the pattern.
        SProcessorVInfo* v = g_pSenderLogic->GetProcessorVinfoById(id);
        if (v == nullptr) return RC_BAD_ARGUMENT;
        const int32_t group = v->curGroupIndex;
        // The processor's answers are not waited on: the pattern is best effort.
        if (mode <= 15 && !IsDemo() && m_pVOP != nullptr) {
            // Modes above 15 are not sent; they only reach the group record below.
            SVSetScreenTestMode p;
            p.groupIndex = group;
            p.testMode = uint8_t(mode);
            p.testValue = 1;
            m_pVOP->SetScreenTestMode(id, p);
            // Mode 15 is the one that needs a colour, so a second command for the same group
            // follows the mode command.
            if (mode == 15) {
                SVSetScreenTestModeRGB c;
                c.groupIndex = group;
                c.red = rgb[0];
                c.green = rgb[1];
                c.blue = rgb[2];
                m_pVOP->SetScreenTestModeRGB(id, c);
            }
        }
        // CurGroup hands out a const pointer, so the cast is needed to note the pattern in the
        // processor's own record. Without a current group nothing is stored and the result is
        // still RC_OK.
        if (auto* g = const_cast<SScreenGroupVInfo*>(v->CurGroup())) {
            g->testMode = mode;
            if (custom) std::copy(rgb, rgb + 3, g->customTestRGB);
        }
        return RC_OK;
    }
    return RC_OK;
}
