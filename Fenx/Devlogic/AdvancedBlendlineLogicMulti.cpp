// Whole selected cabinets (borders and resets), every card's soft edge
// reset at once, and the seam levels kept in the cards.
#include <QObject>
#include <vector>

#include "AdvancedBlendlineLogic.h"
#include "DeviceSetUse.h"
#include "BlendlineData.h"
#include "CaliBlendlineLogic.h"
#include "CaliLogicCommon.h"
#include "ICustomProgressbar.h"
#include "IDeviceObjects.h"
#include "IDeviceManager.h"
#include "IReceiverOP.h"
#include "Port.h"
#include "ResultCode.h"
#include "Sender.h"
#include "Tile.h"
#include "TileSet.h"

using calilogic::IsDemo;
using calilogic::SenderId;

namespace {

// One selected cabinet of the soft-edge page: where it lies in its port's
// numbered set, and its cards when it holds several.
struct SSelectedCabinet {
    // Zero-based indices. The position counts within the port's normalized numbered set, and for a
    // cabinet with a single card it also serves as that card's index.
    int sender, port, position;
    bool multi;
    // The cards of a multi-card cabinet run without gaps from firstCard to firstCard + cards - 1.
    int firstCard, cards;
};

// Walks senders, ports and numbered tiles in that order and returns plain values, so nothing in
// the result points into the temporary tile set. Because the list is complete before the first
// card is touched, callers know the total for their progress. It is empty when the project or
// runtime data is missing.
std::vector<SSelectedCabinet> SelectedCabinets() {
    std::vector<SSelectedCabinet> out;
    if (g_pProjectData == nullptr || g_pRuntimeData == nullptr) return out;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (!g_pRuntimeData->IsSenderSelected(enBlendlineDlg, i)) continue;
        CSender* s = g_pProjectData->GetSender(i);
        if (s == nullptr) continue;
        for (int p = 0; p < s->GetPortCount(); ++p) {
            CPort* port = s->GetPort(p);
            if (port == nullptr) continue;
            CTileSet numbered;
            port->m_portProject.GetTileSet()->GetTileSetNumberedNormalization(numbered);
            for (int k = 0; k < numbered.GetCount(); ++k) {
                const CTile* t = numbered.GetTile(k);
                if (t == nullptr || !t->IsSelected(enBlendlineDlg)) continue;
                const QSize grid = t->GetMultiRcvsSize();
                // A 2 by 3 grid beginning at card 4 gives firstCard 4 and cards 6, that is cards 4
                // to 9.
                out.push_back({i, p, k, t->IsMultiRcvTile(), t->GetBeginRcvCnnt(),
                               grid.width() * grid.height()});
            }
        }
    }
    return out;
}

// Null until the blendline logic exists, so callers test the result before using it.
CBlendlineData* Editor() {
    return g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->GetBlendlineData() : nullptr;
}

}  // namespace

// With the normal display only a reset is carried out, through ResetSelectRcvBlendline; a border
// change returns false. An empty selection counts as success and leaves the modified mark alone.
bool CAdvancedBlendlineLogic::ModifySelectRcvBlendlineBorder(bool reset, bool blank, float percent,
                                                             ICustomProgressbar* bar) {
    if (NormalDisplay()) return reset ? ResetSelectRcvBlendline() : false;
    const std::vector<SSelectedCabinet> cabinets = SelectedCabinets();
    if (cabinets.empty()) return true;
    const int total = int(cabinets.size());
    int done = 0;
    for (const SSelectedCabinet& c : cabinets) {
        // Both calls get the number of cabinets finished before this one, from 0 to total - 1,
        // because done is raised only afterwards.
        if (c.multi)
            ModifyRcvBlendlineBordMulti(reset, blank, percent, c.sender, c.port, c.position, false,
                                        done, total);
        else
            ModifyRcvBlendlineBorder(reset, blank, percent, c.sender, c.port, c.position, false,
                                     done, total);
        ++done;
        // Three cabinets give 33, 66 and 100; multiplying before dividing keeps the integer result
        // from staying 0 until the end.
        if (bar != nullptr) bar->SetValue(done * 100 / total);
    }
    if (g_pCaliBlendlineLogic != nullptr) g_pCaliBlendlineLogic->SetDataModified(true);
    return true;
}

bool CAdvancedBlendlineLogic::ResetSelectRcvBlendline() {
    for (const SSelectedCabinet& c : SelectedCabinets()) {
        // A multi-card cabinet is reset card by card over its range, since its position in the
        // tile set is not a card index.
        if (c.multi)
            for (int n = c.firstCard; n < c.firstCard + c.cards; ++n)
                ResetBlendline(c.sender, c.port, n, false);
        else
            ResetBlendline(c.sender, c.port, c.position, false);
    }
    return true;
}

// The device comes first: the editor's copy is reset only once the card has accepted the reset, so
// after a failure the editor still holds its former data. The demo returns success before either
// is touched.
uint32_t CAdvancedBlendlineLogic::ResetAllBlendline(int sender, int port, int rcv) {
    if (IsDemo()) return RC_OK;
    // Held until the function returns, so it spans both UpdateInterface and the reset call.
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    const uint64_t rc = m_pRcvOP->ReSetSeamData(SenderId(sender), port, rcv);
    if (rc != RC_OK) return uint32_t(rc);
    if (CBlendlineData* e = Editor()) e->ResetData(sender, port, rcv, false);
    return RC_OK;
}

// Callers count levels from 0 to 3 while the editor counts from 1 to 4, so level 2 here asks the
// editor for 3. A level out of range or a missing editor gives 0.
int CAdvancedBlendlineLogic::GetMultiSeamBright(int level) {
    CBlendlineData* e = Editor();
    if (e == nullptr || level < 0 || level > 3) return 0;
    return e->GetMultiLevelBright(level + 1);
}

bool CAdvancedBlendlineLogic::IsMultiSeamEnable() {
    CBlendlineData* e = Editor();
    return e != nullptr && e->GetMultiSeamLevelSwitch();
}

int CAdvancedBlendlineLogic::GetMultiSeamCurLevel() {
    CBlendlineData* e = Editor();
    return e ? e->GetMultiCurLevelIndex() : 0;
}

// Takes the support flag, the level count and the current level from one query over the receiver
// records. On failure, which includes the demo, the members and the editor keep their earlier
// values.
uint32_t CAdvancedBlendlineLogic::GetMultiSeamInfoFormRcvInfo() {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (IsDemo() || !UpdateInterface() || m_pRcvInfo == nullptr) return RC_GENERAL_FAILURE;
    int levels = 0, current = 0;
    m_bSupportMulti = m_pRcvInfo->IsAllSupportMultiBlendline(0xFFFFFFFFu, -1, levels, current);
    m_levelCount = levels;
    if (CBlendlineData* e = Editor()) e->SetCurLeveIndex(current);
    return RC_OK;
}

// The cards of a project sender, port by port: false with the code when
// the sender cannot be reached.
template <typename F>
static uint32_t EachCard(CAdvancedBlendlineLogic& logic, int sender, bool& any, F&& visit) {
    // Becomes true with the first card visited. The returned code covers only reaching the sender;
    // results of the visits stay with the caller's lambda, and a failing visit does not end the
    // walk.
    any = false;
    if (sender == -1) return RC_GENERAL_FAILURE;
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (s == nullptr || !logic.UpdateInterface()) return RC_BAD_ARGUMENT;
    // The visitor gets the device id, not the project index that the caller passed in.
    const uint32_t id = SenderId(sender);
    for (int p = 0; p < s->GetPortCount(); ++p)
        for (int r = 0; r < calilogic::RcvCount(sender, p); ++r) {
            any = true;
            visit(id, p, r);
        }
    return RC_OK;
}

// Each card's record is built from the editor's data with one level replaced, and the editor takes
// the record back after a successful write. A sender without cards therefore leaves the editor
// unchanged.
uint32_t CAdvancedBlendlineLogic::SetMultiSeamBright(int sender, int level, int brightness) {
    CBlendlineData* e = Editor();
    bool any = false;
    uint32_t last = RC_OK;
    const uint32_t rc = EachCard(*this, sender, any, [&](uint32_t id, int p, int r) {
        SEepromMultiSeamData d;
        if (e != nullptr) e->GetMultiData(d);
        // The derived values stay those of the levels before the change.
        int16_t* levels[4] = {&d.value1, &d.value3, &d.value2, &d.value4};
        if (level >= 0 && level <= 3) *levels[level] = int16_t(brightness);
        // In the demo, or without a receiver interface, the write counts as done, so the editor
        // still takes the new value.
        last = IsDemo() || m_pRcvOP == nullptr
                   ? RC_OK
                   : uint32_t(m_pRcvOP->WriteEepromMultiSeamParam(id, p, r, d));
        if (last == RC_OK && e != nullptr) e->SetMultiData(d);
    });
    return rc != RC_OK ? rc : last;
}

// Sends one identical record to the sender's cards and stores it in the editor afterwards. Unlike
// SetMultiSeamBright, it updates the editor even when the sender has no cards, since both codes
// then stay RC_OK.
uint32_t CAdvancedBlendlineLogic::WriteMultiSeamBrightSwitch(int sender,
                                                             SEepromMultiSeamData data) {
    bool any = false;
    uint32_t last = RC_OK;
    const uint32_t rc = EachCard(*this, sender, any, [&](uint32_t id, int p, int r) {
        last = IsDemo() || m_pRcvOP == nullptr
                   ? RC_OK
                   : uint32_t(m_pRcvOP->WriteEepromMultiSeamParam(id, p, r, data));
    });
    if (rc != RC_OK) return rc;
    if (last != RC_OK) return last;
    if (CBlendlineData* e = Editor()) e->SetMultiData(data);
    return RC_OK;
}

uint32_t CAdvancedBlendlineLogic::SetMultiSeamEnable(int sender, bool on) {
    SEepromMultiSeamData d;
    CBlendlineData* e = Editor();
    // Starts from the editor's record because the whole record is written; otherwise switching the
    // mode would overwrite the level values on the cards.
    if (e != nullptr) e->GetMultiData(d);
    d.mode = on ? 15 : 0;
    const uint32_t rc = WriteMultiSeamBrightSwitch(sender, d);
    if (rc == RC_OK && e != nullptr) e->SetMultiSeamLevelSwitch(on);
    return rc;
}

// Card 0 of the first port that has cards stands for the whole sender. With port 0 empty and three
// cards on port 1, only card 0 of port 1 is read. A sender without cards returns RC_OK and the
// editor keeps its data.
uint32_t CAdvancedBlendlineLogic::ReadMultiSeamBrightSwitch(int sender) {
    if (sender == -1) return RC_GENERAL_FAILURE;
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (s == nullptr || !UpdateInterface()) return RC_BAD_ARGUMENT;
    for (int p = 0; p < s->GetPortCount(); ++p) {
        if (calilogic::RcvCount(sender, p) <= 0) continue;
        if (IsDemo() || m_pRcvOP == nullptr) return RC_OK;
        SEepromMultiSeamData d;
        const uint32_t rc = uint32_t(m_pRcvOP->ReadEepromMultiSeamParam(SenderId(sender), p, 0, d));
        if (rc == RC_OK)
            if (CBlendlineData* e = Editor()) e->SetMultiData(d);
        return rc;
    }
    return RC_OK;
}

uint32_t CAdvancedBlendlineLogic::LoadSeamDataByManualSwitch(int sender, int level) {
    bool any = false;
    uint32_t last = RC_OK;
    const uint32_t rc = EachCard(*this, sender, any, [&](uint32_t id, int p, int r) {
        SSeamCoefManualData m;
        m.value = uint8_t(level);
        m.flag = 1;
        last = IsDemo() || m_pRcvOP == nullptr
                   ? RC_OK
                   : uint32_t(m_pRcvOP->LoadSeamDataByManualSwitch(id, p, r, m));
    });
    if (rc != RC_OK) return rc;
    if (last != RC_OK) return last;
    // The current level moves only after success, so a failed load leaves the editor showing the
    // earlier one.
    if (CBlendlineData* e = Editor()) e->SetCurLeveIndex(level);
    return RC_OK;
}
