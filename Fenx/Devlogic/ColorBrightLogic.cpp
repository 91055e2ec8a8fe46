/*
 * Reads the gamut originals and gamut coefficients of receivers into two caches, hands them out as
 * CLxy sets or float arrays, and writes changed ones to the hardware or, in demo mode, to the demo
 * data. Both read methods go through Walk, which picks the receivers and moves the progress bar.
 * The getters look in the caches alone, so a read has to come first; sending or saving
 * coefficients also needs a cached record. UpdateInterface fetches the device pointers anew before
 * each hardware access. Release empties the caches and puts the senders' test patterns back.
 */
#include "ColorBrightLogic.h"
#include "DeviceSetUse.h"

#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "CaliLogicCommon.h"
#include "ConstantData.h"
#include "DeviceManagerLock.h"
#include "HwReceiverParamDefine.h"
#include "ICustomProgressbar.h"
#include "IDeviceManager.h"
#include "IReceiverOP.h"
#include "RcvGamutData.h"
#include "ResultCode.h"
#include "SenderLogic.h"

using calilogic::IsDemo;
using calilogic::RcvCount;
using calilogic::SenderId;

namespace {

constexpr uint32_t RC_NO_RECEIVER = 0xE0831221u;
// Card order of the caller's entries: the diagonal first, then the rest.
// The test pattern that shows the sender's own custom colour.
constexpr int kCustomTestMode = 15;
// Entry i is the caller's index for card position i. A caller's identity matrix 1,0,0, 0,1,0,
// 0,0,1 therefore becomes 1,1,1,0,0,0,0,0,0 on the card.
constexpr int kCardOrder[9] = {0, 4, 8, 1, 2, 3, 5, 6, 7};

// The record's head: sender ID, port, receiver; then twelve floats.
void SetHead(SColourGamutOriginal& r, uint32_t id, int port, int rcv) {
    // Bytes 0 to 3 take the ID, byte 4 the port and bytes 6 and 7 the receiver. Byte 5 is not
    // written and keeps what the record was created with.
    std::memcpy(r.head, &id, 4);
    r.head[4] = uint8_t(port);
    const uint16_t rc16 = uint16_t(rcv);
    std::memcpy(r.head + 6, &rc16, 2);
}

// Builds a fresh head and compares all eight bytes, including the one SetHead leaves alone, so a
// cached record matches only if that byte still has its initial value.
bool SameHead(const SColourGamutOriginal& r, uint32_t id, int port, int rcv) {
    SColourGamutOriginal want;
    SetHead(want, id, port, rcv);
    return std::memcmp(r.head, want.head, 8) == 0;
}

// Copies the four bytes as they are; an ordinary assignment could convert the number if the
// element type is not float. Index 3 * c is the luminance of colour c, followed by x and y, in the
// order red, green, blue, white.
float Value(const SColourGamutOriginal& r, int i) {
    float f;
    std::memcpy(&f, &r.values[i], 4);
    return f;
}

void SetValue(SColourGamutOriginal& r, int i, float f) {
    std::memcpy(&r.values[i], &f, 4);
}

// NaN is handled first because comparisons with it are false and min and max would not limit it
// reliably. Examples: -0.2 gives 0, 1.3 gives 1, 0.4 stays.
float Unit(float v) {
    return std::isnan(v) ? 0.0f : std::min(std::max(v, 0.0f), 1.0f);
}

// A colour set with every value zero: a fresh CLxy holds typical primaries.
void Zero(CLxy& lxy) {
    for (SLxy* c : {&lxy.m_r, &lxy.m_g, &lxy.m_b, &lxy.m_w}) {
        c->m_lumi = 0.0f;
        c->m_coord = SChromCoordinate(0.0f, 0.0f);
    }
}

// Takes ownership of record and deletes every older entry that same accepts, so a receiver read
// twice still has one record in the cache.
template <typename T>
void ReplaceAndAppend(QList<T*>& list, T* record, const std::function<bool(const T&)>& same) {
    // Runs from the end because takeAt shifts the later entries down; going forward would skip the
    // entry after each removed one.
    for (int i = list.size() - 1; i >= 0; --i)
        if (list[i] != nullptr && same(*list[i])) delete list.takeAt(i);
    list.append(record);
}

}  // namespace

CColorBrightLogic::CColorBrightLogic() : m_sleep([](int ms) { QThread::msleep(unsigned(ms)); }) {
    // A default without its file stays all zero.
    for (CLxy& d : m_defaults) Zero(d);
    // Must follow the zeroing above, which would otherwise wipe the values just loaded.
    LoadDefaultValueFromFile();
}

CColorBrightLogic::~CColorBrightLogic() {
    Release();
}

// Gives null for an index outside 0 to 3. The pointer leads to the member itself, so writing
// through it changes the default.
CLxy* CColorBrightLogic::GetDefaultValue(int index) {
    return index >= 0 && index < 4 ? &m_defaults[index] : nullptr;
}

void CColorBrightLogic::LoadDefaultValueFromFile() {
    for (int i = 0; i < 4; ++i) {
        // File names count from 1: slot 0 loads GamutAdjOriValue1.lxy and slot 3 loads
        // GamutAdjOriValue4.lxy.
        const QString path =
            CConstantData::GetDataDir() + QString("/Gamut/LXY/GamutAdjOriValue%1.lxy").arg(i + 1);
        m_defaults[i].LoadFromFile(path.toStdWString());
    }
}

// Demo mode returns true without touching the pointers, so a true result does not promise that
// m_pRcvOP is set. Callers have to check IsDemo before using it.
bool CColorBrightLogic::UpdateInterface() {
    if (IsDemo()) return true;
    IDeviceManager* manager = DevlogicDeviceManager();
    m_pManager = manager;
    // All pointers are cleared before the first failing return, so a failed update cannot leave
    // those of an earlier device set in place.
    m_pRcvOP = nullptr;
    m_pSOP = nullptr;
    m_pZOP = nullptr;
    m_pVOP = nullptr;
    if (manager == nullptr) return false;
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    IDeviceOP* op = set ? set->GetDeviceOP() : nullptr;
    IProcessorOP* prc = op ? op->GetProcessorOP() : nullptr;
    // A missing device set or device interface also ends here, as each makes the next pointer
    // null; that is why set and op can be used below without another test.
    if (prc == nullptr) return false;
    switch (set->GetPrcClass()) {
        case enSenderS:
            m_pSOP = prc->GetProcessorSOP();
            if (m_pSOP == nullptr) return false;
            break;
        case enSenderZ:
            m_pZOP = prc->GetProcessorZOP();
            if (m_pZOP == nullptr) return false;
            break;
        case enProcessorV:
            m_pVOP = prc->GetProcessorVOP();
            if (m_pVOP == nullptr) return false;
            break;
        default:
            return false;
    }
    m_pRcvOP = op->GetReceiverOP();
    return m_pRcvOP != nullptr;
}

// Calls visit for each receiver that passes the filters, where -1 means no filter. The first
// result other than RC_OK stops the walk and is returned, so a visitor that wants to skip a
// receiver returns RC_OK.
template <typename F>
uint32_t CColorBrightLogic::Walk(int sender, int port, int rcv, ICustomProgressbar* bar,
                                 F&& visit) {
    const int senders = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    int total = 0;
    for (int s = 0; s < senders; ++s) {
        if (sender != -1 && s != sender) continue;
        for (int p = 0; g_pSenderLogic && p < g_pSenderLogic->GetPortCount(s); ++p)
            total += RcvCount(s, p);
    }
    // Also covers a null g_pSenderLogic: total then stays 0, so the loops below can use the
    // pointer unchecked, and the division by total cannot meet zero.
    if (senders < 1 || total == 0) return RC_NO_RECEIVER;
    SProgressWatcherEx2* w = bar ? bar->GetProgressWatcher() : nullptr;
    const float lower = w ? float(w->rangeBegin) : 0.0f;
    // Without a watcher the range is 0 to 100. With 4 receivers the step is 25, so the first one
    // shows 25 and the last 100.
    const float step = (w ? float(w->rangeEnd - w->rangeBegin) : 100.0f) / float(total);
    int n = 0;
    for (int s = 0; s < senders; ++s) {
        if (sender != -1 && s != sender) continue;
        for (int p = 0; p < g_pSenderLogic->GetPortCount(s); ++p) {
            if (port != -1 && p != port) continue;
            for (int r = 0; r < RcvCount(s, p); ++r, ++n) {
                // Comes before the receiver filter, so receivers that are passed over still move
                // the bar.
                if (bar != nullptr) bar->SetValue(int(lower + float(n + 1) * step));
                if (rcv != -1 && r != rcv) continue;
                const uint32_t rc = visit(s, p, r);
                if (rc != RC_OK) return rc;
            }
        }
    }
    return RC_OK;
}

// A receiver that lacks gamut support or fails to answer is skipped, and the result can still be
// RC_OK. Whether a given receiver was read shows in GetGamutOriginal, which returns null if
// nothing is cached.
uint32_t CColorBrightLogic::ReadHWGamutOriginal(int sender, int port, int rcv,
                                                ICustomProgressbar* bar) {
    // Created before the interface pointers are fetched and kept until the function returns, so
    // the whole walk runs within its lifetime. The other hardware methods follow the same order.
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    return Walk(sender, port, rcv, bar, [&](int s, int p, int r) -> uint32_t {
        if (g_pSenderLogic->GetSenderCount() < 1) {
            Release();
            return RC_GENERAL_FAILURE;
        }
        if (g_pReceiverLogic == nullptr || !g_pReceiverLogic->IsRcvSupportGamut(s, p, r))
            return RC_OK;
        auto rec = std::make_unique<SColourGamutOriginal>();
        const uint32_t id = SenderId(s);
        SetHead(*rec, id, p, r);
        uint32_t rc;
        if (IsDemo())
            rc = g_pDemoReceiverData ? g_pDemoReceiverData->ColourGamutGetOriginal(*rec)
                                     : RC_GENERAL_FAILURE;
        else
            rc = uint32_t(m_pRcvOP->ReadbackColourGamutOriginal(id, p, r, *rec));
        // A card without originals gets a neutral record instead of being skipped: luminance 1 and
        // x = y = 0 for red, green and blue. The white below then starts with a luminance of 3.
        if (rc == kRcNoOriginals) {
            for (int c = 0; c < 3; ++c) {
                SetValue(*rec, 3 * c, 1.0f);
                SetValue(*rec, 3 * c + 1, 0.0f);
                SetValue(*rec, 3 * c + 2, 0.0f);
            }
            rc = RC_OK;
        }
        if (rc != RC_OK) return RC_OK;
        CRcvGamutData g;
        SLxy* colours[3] = {&g.m_r, &g.m_g, &g.m_b};
        for (int c = 0; c < 3; ++c) {
            colours[c]->m_lumi = Value(*rec, 3 * c);
            colours[c]->m_coord = SChromCoordinate(Value(*rec, 3 * c + 1), Value(*rec, 3 * c + 2));
        }
        // Without a positive y (the neutral record) the maths keep the white
        // as given: the sum of the luminances with no chromaticity.
        g.m_w.m_lumi = g.m_r.m_lumi + g.m_g.m_lumi + g.m_b.m_lumi;
        g.m_w.m_coord = SChromCoordinate(0.0f, 0.0f);
        g.CalcWhite();
        // The white in entries 9 to 11 is computed here and replaces whatever the readback put
        // there.
        SetValue(*rec, 9, g.m_w.m_lumi);
        SetValue(*rec, 10, g.m_w.m_coord.x());
        SetValue(*rec, 11, g.m_w.m_coord.y());
        // The list owns the record from here on. The comparison uses id, p and r because rec is
        // already empty when it runs.
        ReplaceAndAppend<SColourGamutOriginal>(
            m_originals, rec.release(),
            [&](const SColourGamutOriginal& o) { return SameHead(o, id, p, r); });
        return RC_OK;
    });
}

uint32_t CColorBrightLogic::ReadHWGamutCoeff(int sender, int port, int rcv,
                                             ICustomProgressbar* bar) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    return Walk(sender, port, rcv, bar, [&](int s, int p, int r) -> uint32_t {
        if (g_pSenderLogic->GetSenderCount() < 1) return RC_GENERAL_FAILURE;
        // The unique_ptr frees the record on each early return; just a fully read one is released
        // into the cache.
        auto rec = std::make_unique<SColourGamutCoef>();
        rec->senderID = SenderId(s);
        rec->port = uint8_t(p);
        rec->rcv = uint16_t(r);
        if (IsDemo()) {
            if (g_pDemoReceiverData == nullptr ||
                g_pDemoReceiverData->ColourGamutGetCoefAndEnable(s, p, r, *rec) != RC_OK)
                return RC_OK;
        } else {
            SEepromGamutAdjEnable enable;
            m_pRcvOP->ReadEepromGamutAdjEnable(rec->senderID, p, r, enable);
            // Value 1 alone counts as enabled; any other content of the field is stored as 0.
            rec->enabled = enable.value == 1 ? 1 : 0;
            SEepromColorGamutCoef coef;
            if (m_pRcvOP->ReadEepromColorGamutCoef(rec->senderID, p, r, coef) != RC_OK)
                return RC_OK;
            std::copy(coef.coef, coef.coef + 9, rec->coef);
            m_sleep(100);
        }
        // Copied first because release empties rec, and the comparison that needs the ID runs
        // afterwards.
        const uint32_t id = rec->senderID;
        ReplaceAndAppend<SColourGamutCoef>(m_coefs, rec.release(), [&](const SColourGamutCoef& c) {
            return c.senderID == id && c.port == uint8_t(p) && c.rcv == uint16_t(r);
        });
        return RC_OK;
    });
}

// Looks records up by sender ID, not by sender index. The cache keeps ownership: the pointer
// becomes invalid when the same receiver is read again or Release runs.
SColourGamutOriginal* CColorBrightLogic::GetGamutOriginal(int sender, int port, int rcv) {
    const uint32_t id = SenderId(sender);
    for (SColourGamutOriginal* o : m_originals)
        if (o != nullptr && SameHead(*o, id, port, rcv)) return o;
    return nullptr;
}

// Port and receiver are narrowed to the widths stored in the record before comparing. The pointer
// stays valid under the same conditions as one from GetGamutOriginal.
SColourGamutCoef* CColorBrightLogic::GetGamutCoeff(int sender, int port, int rcv) {
    const uint32_t id = SenderId(sender);
    for (SColourGamutCoef* c : m_coefs) {
        if (c == nullptr) break;
        if (c->senderID == id && c->port == uint8_t(port) && c->rcv == uint16_t(rcv)) return c;
    }
    return nullptr;
}

// Reorders and also limits each entry to 0 to 1, so the card never gets a coefficient outside that
// range. Card position 1 takes the caller's entry 4, position 3 the caller's entry 1.
void CColorBrightLogic::ToCardOrder(const float* caller, float* card) {
    for (int i = 0; i < 9; ++i) card[i] = Unit(caller[kCardOrder[i]]);
}

// Inverse of the reordering in ToCardOrder, but without limiting: card position 3 goes back to the
// caller's entry 1.
void CColorBrightLogic::ToCallerOrder(const float* card, float* caller) {
    for (int i = 0; i < 9; ++i) caller[kCardOrder[i]] = card[i];
}

// Needs room for ten floats in out: nine coefficients in the caller's order, then 1 or 0 for the
// enable state. On false, out is untouched.
bool CColorBrightLogic::GetCoeff(int sender, int port, int rcv, float* out) {
    const SColourGamutCoef* c = GetGamutCoeff(sender, port, rcv);
    if (c == nullptr || out == nullptr) return false;
    ToCallerOrder(c->coef, out);
    out[9] = c->enabled ? 1.0f : 0.0f;
    return true;
}

bool CColorBrightLogic::GetBrightRGB(int sender, int port, int rcv, CLxy* lxy) {
    const SColourGamutOriginal* o = GetGamutOriginal(sender, port, rcv);
    if (o == nullptr || lxy == nullptr) return false;
    // As the card gave them: SetLxy would keep the caller's old chromaticity
    // for the neutral record of a card without originals (x and y zero).
    SLxy* colours[4] = {&lxy->m_r, &lxy->m_g, &lxy->m_b, &lxy->m_w};
    for (int c = 0; c < 4; ++c) {
        colours[c]->m_lumi = Value(*o, 3 * c);
        colours[c]->m_coord = SChromCoordinate(Value(*o, 3 * c + 1), Value(*o, 3 * c + 2));
    }
    return true;
}

// Sends the caller's white as given, without deriving it from the three primaries as the read
// does.
bool CColorBrightLogic::SaveHWBrightRGB(int sender, int port, int rcv, CLxy* lxy) {
    // Without the device interfaces nothing is written: not a success.
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (lxy == nullptr || !UpdateInterface()) return false;
    SColourGamutOriginal rec;
    SetHead(rec, SenderId(sender), port, rcv);
    for (int c = 0; c < 4; ++c) {
        const SLxy& v = lxy->GetLxy(c);
        SetValue(rec, 3 * c, v.m_lumi);
        SetValue(rec, 3 * c + 1, v.m_coord.x());
        SetValue(rec, 3 * c + 2, v.m_coord.y());
    }
    if (g_pSenderLogic == nullptr || g_pSenderLogic->GetSenderCount() <= 0) return false;
    const uint32_t rc =
        IsDemo() ? (g_pDemoReceiverData ? g_pDemoReceiverData->ColourGamutSetOriginal(rec)
                                        : RC_GENERAL_FAILURE)
                 : uint32_t(m_pRcvOP->SendColourGamutOriginal(SenderId(sender), port, rcv, rec));
    if (rc != RC_OK) return false;
    // Runs only after the write succeeded, so a failed save leaves the cache with the earlier
    // values.
    RefillMemory(sender, port, rcv, lxy);
    return true;
}

void CColorBrightLogic::ZeroLxy(CLxy& lxy) {
    Zero(lxy);
}

// Updates an existing record in place and adds none: a receiver that was never read stays out of
// the cache even after a successful save.
void CColorBrightLogic::RefillMemory(int sender, int port, int rcv, CLxy* lxy) {
    SColourGamutOriginal* cached = GetGamutOriginal(sender, port, rcv);
    if (cached == nullptr || lxy == nullptr) return;
    for (int c = 0; c < 4; ++c) {
        const SLxy& v = lxy->GetLxy(c);
        SetValue(*cached, 3 * c, v.m_lumi);
        SetValue(*cached, 3 * c + 1, v.m_coord.x());
        SetValue(*cached, 3 * c + 2, v.m_coord.y());
    }
}

// Expects ten floats, the last being the enable switch: above 0 turns it on. The cache is only
// checked for a record, not updated, so GetCoeff keeps returning the earlier coefficients after
// this call.
bool CColorBrightLogic::SendGamutCoef(int sender, int port, int rcv, float* values) {
    if (values == nullptr || GetGamutCoeff(sender, port, rcv) == nullptr) return false;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return false;
    SEepromColorGamutCoefEx rec;
    rec.bEnable = values[9] > 0.0f ? 1 : 0;
    ToCardOrder(values, rec.coef);
    if (g_pSenderLogic == nullptr || g_pSenderLogic->GetSenderCount() <= 0) return false;
    const uint32_t rc =
        IsDemo()
            ? (g_pDemoReceiverData ? g_pDemoReceiverData->ColourGamutSetCoef(sender, port, rcv, rec)
                                   : RC_GENERAL_FAILURE)
            : uint32_t(m_pRcvOP->WriteEepromColorGamutCoefEx(SenderId(sender), port, rcv, rec));
    if (rc != RC_OK) return false;
    m_sleep(20);
    return true;
}

// Unlike SendGamutCoef, this ignores the enable switch and updates the cached coefficients; the
// cached enable state stays as read. In demo mode just the cache changes.
bool CColorBrightLogic::SaveGamutCoefData(int sender, int port, int rcv, float* values) {
    SColourGamutCoef* cached = values ? GetGamutCoeff(sender, port, rcv) : nullptr;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (cached == nullptr || !UpdateInterface()) return false;
    if (g_pSenderLogic == nullptr || g_pSenderLogic->GetSenderCount() <= 0) return false;
    SEepromColorGamutCoef rec;
    ToCardOrder(values, rec.coef);
    if (!IsDemo() && m_pRcvOP->WriteEepromColorGamutCoef(SenderId(sender), port, rcv, rec) != RC_OK)
        return false;
    m_sleep(20);
    // Stores the limited values in card order, so GetCoeff returns what was written, not what was
    // passed: a 1.2 comes back as 1.
    std::copy(rec.coef, rec.coef + 9, cached->coef);
    return true;
}

bool CColorBrightLogic::LoadRcvFlashBase(int sender, int port, int rcv) {
    if (IsDemo()) return true;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return false;
    m_sleep(400);
    if (g_pSenderLogic == nullptr || g_pSenderLogic->GetSenderCount() <= 0) return false;
    // Sender -1 becomes the all-ones ID instead of being looked up. A port or receiver of -1
    // likewise turns into 0xFF or 0xFFFF through the casts below.
    const uint32_t id = sender == -1 ? 0xFFFFFFFFu : SenderId(sender);
    SLocalParamInfo info;
    info.flags = 1;
    const uint64_t rc = m_pRcvOP->ReLoadLocalParam(id, uint8_t(port), uint16_t(rcv), info);
    m_sleep(20);
    return rc == RC_OK;
}

// Compares red, green and blue but not white. Each luminance, x and y may differ by up to 0.0001:
// x values 0.3 and 0.30005 match, 0.3 and 0.3002 do not.
bool CColorBrightLogic::SameBatch(const CLxy* a, const CLxy* b) {
    if (a == nullptr || b == nullptr) return false;
    for (int c = 0; c < 3; ++c) {
        const SLxy& p = a->GetLxy(c);
        const SLxy& q = b->GetLxy(c);
        if (std::fabs(p.m_lumi - q.m_lumi) > 0.0001f ||
            std::fabs(p.m_coord.x() - q.m_coord.x()) > 0.0001f ||
            std::fabs(p.m_coord.y() - q.m_coord.y()) > 0.0001f)
            return false;
    }
    return true;
}

// Invalidates all pointers that GetGamutOriginal and GetGamutCoeff have returned. The destructor
// calls it too, at which point the global logic objects may be null, hence the check after the
// caches are emptied.
void CColorBrightLogic::Release() {
    qDeleteAll(m_originals);
    m_originals.clear();
    qDeleteAll(m_coefs);
    m_coefs.clear();
    // The gamut patterns shown meanwhile give way to each sender's own
    // test pattern again.
    if (g_pSenderLogic == nullptr || g_pProjectData == nullptr) return;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        if (!g_pSenderLogic->IsSenderOnline(s)) continue;
        int index = s;
        const int mode = g_pSenderLogic->GetTestmode(s);
        // Other modes are restored by number. The custom mode is restored through its colour, read
        // back from the sender's settings; if that read fails, the sender is left as it is.
        if (mode != kCustomTestMode) {
            g_pSenderLogic->SetTestMode(&index, 1, mode, true);
            continue;
        }
        SHwCustomerRGB rgb{};
        if (g_pSenderLogic->GetCustomTestRGB(s, rgb))
            g_pSenderLogic->SetCustomTestRGB(&index, 1, int(rgb.red), int(rgb.green), int(rgb.blue),
                                             true);
    }
}
