/*
 * Sets up and drives calibration and soft-edge work: sizes the coefficient canvas from the current
 * sender, hands the coefficient set to the device engine, switches low-brightness calibration and
 * folds seam factors into the set around a send. Init comes first, since it sizes the data and
 * starts the file worker; Release ends both. Device calls first run UpdateInterface, which
 * refreshes the borrowed engine pointers kept in the object. ApplySeamData keeps a copy of the
 * set, and EndSeamFold drops or restores it according to the send's result. Most other methods
 * hand their arguments straight to the calibration, view or editor data.
 */
#include "CaliBlendlineLogic.h"
#include "DeviceSetUse.h"

#include <QThread>
#include <algorithm>

#include "BlendlineData.h"
#include "CaliBlendlineData.h"
#include "CaliFileIO.h"
#include "CaliLogicCommon.h"
#include "CalibrationData.h"
#include "ColorCorrectCoef.h"
#include "ColorCorrectData.h"
#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "IDeviceManager.h"
#include "IMonitorLogic.h"
#include "IReceiverLogic.h"
#include "IReceiverOP.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogic.h"
#include "TileSet.h"

using calilogic::IsDemo;

namespace {

constexpr uint8_t kLowBrightCaliSupport = 0x40;  // card byte 161, bit 6

}  // namespace

// The default wait blocks the calling thread. Its argument must not be negative, because the cast
// to unsigned would turn -1 into a wait of about 49 days.
CCaliBlendlineLogic::CCaliBlendlineLogic()
    : m_sleep([](int ms) { QThread::msleep(unsigned(ms)); }) {
    // The editor data borrows the calibration data, so the link is made here, before a caller can
    // reach either through this object. With no editor data the step is skipped without an error.
    if (CBlendlineData* d = GetBlendlineData()) d->SetCalibrationData(GetCalibrationData());
}

CCaliBlendlineLogic::~CCaliBlendlineLogic() {
    // Release is virtual, but the class is final, so the call from the destructor reaches this
    // class's own version. It ends the file worker while the members are still alive.
    Release();
    m_rcvStatus.clear();
}

// Null when there is no calibration data, so ApplySeamData and PutSeamFoldBack test the result
// before they use it. SetCorrectCoefPtr hands this same pointer to the engine.
CColorCorrectCoef* CCaliBlendlineLogic::GetColorCorrectCoef() {
    CCalibrationData* c = GetCalibrationData();
    return c ? c->GetColorCorrectCoef() : nullptr;
}

// Packs the three numbers into one key: sender in the top 8 bits, port in the next 8, receiver in
// the low 16. Sender 1, port 2, receiver 3 give 0x01020003. The masks keep a negative port or
// receiver from spilling into its neighbours: port -1 fills just its own byte with 0xFF.
uint32_t CCaliBlendlineLogic::StatusKey(int sender, int port, int rcv) {
    return (uint32_t(sender) << 24) | ((uint32_t(port) & 0xFFu) << 16) | (uint32_t(rcv) & 0xFFFFu);
}

void CCaliBlendlineLogic::BlendlineLineCopy(SBlendlineLine* destination,
                                            const SBlendlineLine* source) {
    CBlendlineData::BlendlineLineClon(destination, source);
}

// In demo mode this returns true at once and fetches nothing, so true alone does not prove that
// m_pRcvOP is set; callers test IsDemo or the pointer as well. A false result can leave some
// members already refreshed and others not, so after false none of them should be used.
bool CCaliBlendlineLogic::UpdateInterface() {
    if (IsDemo()) return true;
    IDeviceManager* manager = DevlogicDeviceManager();
    m_pManager = manager;
    if (manager == nullptr) return false;
    // The lock lasts until this method returns, so the whole walk from the manager down to the
    // interfaces is made under it. The pointers stay in the members afterwards, and the callers in
    // this class create a CDeviceSetUse before the call and keep it in scope while they use them.
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    // Each step turns a null from the step before into another null, so the single test further
    // down covers the whole chain.
    IDeviceOP* op = set ? set->GetDeviceOP() : nullptr;
    IDeviceInfo* info = set ? set->GetDeviceInfo() : nullptr;
    IProcessorOP* prc = op ? op->GetProcessorOP() : nullptr;
    IReceiverInfo* rcvInfo = info ? info->GetReceiverInfo() : nullptr;
    m_pDeviceSet = set;
    m_pPrcOP = prc;
    m_pRcvInfo = rcvInfo;
    if (set == nullptr || prc == nullptr || rcvInfo == nullptr) return false;
    // One of the three processor pointers is refreshed, the one that fits the class of the current
    // set. The other two keep what they held, so read the pointer that matches the class. A class
    // outside these three counts as failure.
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
    // op cannot be null here: prc was taken from it, and a null prc has already led to false.
    m_pRcvOP = op->GetReceiverOP();
    return m_pRcvOP != nullptr;
}

// False means that the sender or the calibration data is absent, that resizing failed or that the
// file worker reported an error. Handing the set to the engine is the last step, and its result
// does not change the answer.
bool CCaliBlendlineLogic::Init() {
    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    CCalibrationData* cali = GetCalibrationData();
    if (sender == nullptr || cali == nullptr) return false;
    // The offset of the current page is added to the sender's rectangle before its far corner is
    // read. Without runtime data the device-information page is taken.
    const QSize offset = CRuntimeData::PageOffset(
        g_pRuntimeData, g_pRuntimeData ? g_pRuntimeData->GetCurInterfaceDlg() : enDeviceInfoDlg,
        sender);
    const QRect bound = sender->GetBound().translated(offset.width(), offset.height());
    int width = 1920, height = 1080;
    // The canvas starts at 0,0 and reaches the far corner of the rectangle, so a sender at x 100
    // that is 1920 wide has right 2019 and needs width 2020. An empty rectangle at the origin has
    // right and bottom -1 and keeps the default 1920 by 1080. The upper limit keeps the + 1 below
    // from overflowing an int.
    if (bound.right() >= 0 && bound.bottom() >= 0 && bound.right() < 0x7FFFFFFF &&
        bound.bottom() < 0x7FFFFFFF) {
        width = bound.right() + 1;
        height = bound.bottom() + 1;
    }
    // The old worker saves the working coefficients before the data is
    // resized: saved after, the neutral set would overwrite the backup.
    if (m_pFileIO != nullptr) {
        m_pFileIO->EndCali();
        delete m_pFileIO;
        m_pFileIO = nullptr;
    }
    // Resizing comes before the new worker is built on the data. m_pFileIO is null at this point,
    // so a failed resize leaves no worker behind for Release to end.
    if (cali->Init(width, height, true) != RC_OK) return false;
    m_pFileIO = new CCaliFileIO(cali);
    m_pFileIO->BeginCali();
    // How BeginCali went is learnt from GetResult. On failure the worker stays in m_pFileIO, and
    // the next Init or Release ends and deletes it.
    if (m_pFileIO->GetResult() != RC_OK) return false;
    int index = g_pProjectData->GetCurSenderIndex();
    // When the current sender is offline, the first online one stands in for it. Without sender
    // logic the current index is used untested.
    if (g_pSenderLogic != nullptr && !g_pSenderLogic->IsSenderOnline(index))
        index = g_pSenderLogic->GetFirstONScIndex();
    // The set is not handed over while monitoring runs. Absent monitor logic counts as not
    // monitoring.
    if (g_pMonitorLogic == nullptr || !g_pMonitorLogic->IsMonitoring()) SetCorrectCoefPtr(index);
    return true;
}

// The worker was built on the calibration data, so it is ended and deleted before that data is
// released. A second call finds m_pFileIO null and goes straight to the data.
bool CCaliBlendlineLogic::Release() {
    if (m_pFileIO != nullptr) {
        m_pFileIO->EndCali();
        delete m_pFileIO;
        m_pFileIO = nullptr;
    }
    CCalibrationData* cali = GetCalibrationData();
    // With no calibration data there is nothing to release, which counts as success.
    return cali ? cali->Release() : true;
}

// Gives the engine the pointer to the working set, not a copy made here, so the set has to stay
// alive while the engine may read it. Returns 0 when the interfaces cannot be fetched, 1 in demo
// mode and otherwise the engine's own result.
uint32_t CCaliBlendlineLogic::SetCorrectCoefPtr(int sender) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return 0;
    // This test must stay ahead of the engine call: in demo mode UpdateInterface has returned true
    // without filling m_pRcvOP.
    if (IsDemo()) return 1;
    const uint32_t id = g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(sender, false) : 0;
    return uint32_t(m_pRcvOP->SetCaliCoefSet(id, GetColorCorrectCoef()));
}

// The answer covers the whole screen: a single card without the support bit, or one whose record
// cannot be had, makes it false. So do demo mode, chroma mode and an empty card list. The order of
// the tests matters, as m_pRcvInfo is not fetched in demo mode.
bool CCaliBlendlineLogic::IsSupportLowBrightCali() {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (IsDemo() || !UpdateInterface() || GetChroma()) return false;
    const int n = m_pRcvInfo->GetRcvCount();
    if (n <= 0) return false;
    for (int i = 0; i < n; ++i) {
        const SRcvCardInfo* r = m_pRcvInfo->GetRcvInfo(i);
        if (r == nullptr || (r->caliCapB & kLowBrightCaliSupport) == 0) return false;
    }
    return true;
}

// Returns 0 when there is no device to ask, 1 for off and 2 for on. The state is read from one
// card that stands for all of them, and the answer is also stored in the calibration data.
int CCaliBlendlineLogic::GetLowBrightCaliStatus() {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (IsDemo() || !UpdateInterface()) return 0;
    CCalibrationData* cali = GetCalibrationData();
    const int n = m_pRcvInfo->GetRcvCount();
    const SRcvCardInfo* pick = nullptr;
    for (int i = 0; i < n; ++i) {
        const SRcvCardInfo* r = m_pRcvInfo->GetRcvInfo(i);
        if (r == nullptr) continue;
        // Each card found replaces the one before, and the search stops at index 0. Cards with
        // indexes 3, 5, 0, 7 give the card with index 0; cards 3 and 5 alone give card 5, the last
        // one.
        pick = r;
        if (r->rcvIndex == 0) break;
    }
    if (pick != nullptr && g_pReceiverLogic != nullptr) {
        // The first call queries the card and the getter below then gives the state, so the two
        // must stay in this order. When no card was found, both are skipped and the flag already
        // stored decides the result.
        g_pReceiverLogic->GetRcvSingleLowBrightCaliEnable(int(pick->senderID), pick->portIndex,
                                                          pick->rcvIndex);
        cali->SetLowBrightCali(g_pReceiverLogic->GetLowBrightCaliEnable());
    }
    return cali->IsLowBrightCali() ? 2 : 1;
}

// Without reload the result is that of the switch command; with reload it is that of the
// coefficient reload.
uint32_t CCaliBlendlineLogic::SetLowBrightCaliStatus(bool enable, bool reload) {
    if (g_pReceiverLogic == nullptr) return RC_GENERAL_FAILURE;
    const uint32_t rc = g_pReceiverLogic->SetSingleRcvLowBrightEnable(0xFFFF, 0xFF, 0xFFFF, enable);
    // The stored flag follows the request whatever the command returned, so the next
    // GetLowBrightCaliStatus reads a card again to learn the real state.
    if (CCalibrationData* c = GetCalibrationData()) c->SetLowBrightCali(enable);
    if (!reload) return rc;
    // The wait sits between the switch and the reload, and goes through m_sleep, so a replaced
    // wait function shortens this one too.
    m_sleep(200);
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    // The extra null test matters in demo mode, where UpdateInterface says true without fetching
    // the receiver interface.
    if (!UpdateInterface() || m_pRcvOP == nullptr) return RC_BAD_ARGUMENT;
    return uint32_t(m_pRcvOP->ReloadRcvBrightCaliCoef(0xFFFF, 0xFF, false));
}

// Goes by the selection of the calibration page alone and stops at the first sender with a
// selected tile. Without project or runtime data nothing counts as selected.
bool CCaliBlendlineLogic::HasTileSelected() {
    if (g_pProjectData == nullptr || g_pRuntimeData == nullptr) return false;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        // Senders that are not selected on the page are passed over before their tiles are
        // gathered, so a tile marked under such a sender does not count.
        if (!g_pRuntimeData->IsSenderSelected(enCalibrationDlg, i)) continue;
        CSender* s = g_pProjectData->GetSender(i);
        if (s == nullptr) continue;
        CTileSet all, selected;
        s->GetTileSet(all);
        all.GetSelTileSet(selected, enCalibrationDlg);
        if (selected.GetCount() > 0) return true;
    }
    return false;
}

// The limit itself passes: 4000 by 2500 is exactly 10000000 and gives true, while 8192 by 4320 is
// 35389440 and gives false. A negative side turns into a huge unsigned number, so it gives false
// unless the other side is 0.
bool CCaliBlendlineLogic::GetSupportOldExport(int width, int height) {
    // Multiplied in 64 bits: two large sides must not wrap to a small area.
    return uint64_t(uint32_t(width)) * uint32_t(height) <= 10000000u;
}

// ---- forwarding to the calibration data ---------------------------------------

#define CALI GetCalibrationData()
// The three macros look the data up anew at each use and do not test it for null, so the methods
// built on them need the data holder to exist. They are undefined again at the end to keep such
// short names from leaking further.
#define VIEW GetCalibrationData()->GetColorCorrectData()
#define EDIT GetBlendlineData()

// Changing the mode between ApplySeamData and the end of the send makes PutSeamFoldBack discard
// the saved words, because it compares the mode then with the mode now.
void CCaliBlendlineLogic::SetChroma(bool chroma) {
    CALI->SetChroma(chroma);
}
bool CCaliBlendlineLogic::GetChroma() {
    return CALI->GetChroma();
}
void CCaliBlendlineLogic::SetHwChromaIndex(int index) {
    CALI->SetHwChromaIndex(index);
}
int CCaliBlendlineLogic::GetHwChromaIndex() {
    return CALI->GetHwChromaIndex();
}
void CCaliBlendlineLogic::SetShowColor(int index) {
    CALI->SetShowColor(index);
}
int CCaliBlendlineLogic::GetShowColor() {
    return CALI->GetShowColor();
}
void CCaliBlendlineLogic::SetSelType(int type) {
    CALI->SetSelType(type);
}
int CCaliBlendlineLogic::GetSelType() {
    return CALI->GetSelType();
}
void CCaliBlendlineLogic::ResetData(float value) {
    CALI->ResetData(value);
}
bool CCaliBlendlineLogic::SetValue(float value, EOperation op) {
    return CALI->SetValue(value, op);
}
bool CCaliBlendlineLogic::SetValue(float value, QRect rect, EOperation op) {
    return CALI->SetValue(value, rect, op);
}
float CCaliBlendlineLogic::GetValue(int x, int y, int c) {
    return CALI->GetValue(x, y, c);
}
void CCaliBlendlineLogic::UpdateColorDatas(QRect& rect) {
    CALI->UpdateColorDatas(rect);
}
void CCaliBlendlineLogic::UpdateColorDatas() {
    CALI->UpdateColorDatas();
}
bool CCaliBlendlineLogic::IsEnablePCSimulate() {
    return CALI->IsEnablePCSimulate();
}
void CCaliBlendlineLogic::SetEanblePCSimulate(bool on) {
    CALI->SetEanblePCSimulate(on);
}
QRect CCaliBlendlineLogic::GetSimulateRect() {
    return CALI->GetSimulateRect();
}
void CCaliBlendlineLogic::SetSimulateRect(QRect rect) {
    CALI->SetSimulateRect(rect);
}
void CCaliBlendlineLogic::SetMoudleValid(bool valid) {
    CALI->SetMoudleValid(valid);
}
bool CCaliBlendlineLogic::IsMoudleValid() {
    return CALI->IsMoudleValid();
}
void CCaliBlendlineLogic::SetScreenShowType(int type) {
    CALI->SetScreenShowType(type);
}
int CCaliBlendlineLogic::GetScreenShowType() {
    return CALI->GetScreenShowType();
}
int CCaliBlendlineLogic::GetScreenWidth() {
    return CALI->GetScreenWidth();
}
int CCaliBlendlineLogic::GetScreenHeight() {
    return CALI->GetScreenHeight();
}
// The pointer is passed on as the calibration data gives it, so the list stays the property of
// that data and must not be deleted by the caller. The same goes for the other list getters here.
QList<QRect>* CCaliBlendlineLogic::GetModuleRectArray() {
    return CALI->GetModuleRectArray();
}
void CCaliBlendlineLogic::CancelAllModuleSel() {
    CALI->CancelAllModuleSel();
}
QList<QRect>* CCaliBlendlineLogic::GetReadBackModuleRectArray() {
    return CALI->GetReadBackModuleRectArray();
}
void CCaliBlendlineLogic::CancelAllModuleReadBack() {
    CALI->CancelAllModuleReadBack();
}
QList<SModuleRectInfo>* CCaliBlendlineLogic::GetReadBackModuleInfoArray() {
    return CALI->GetReadBackModuleInfoArray();
}
void CCaliBlendlineLogic::SetModuleCount(int count) {
    CALI->SetModuleCount(count);
}
int CCaliBlendlineLogic::GetModuleCount() {
    return CALI->GetModuleCount();
}
void CCaliBlendlineLogic::AddRcvModuleRect(QRect rect) {
    CALI->AddRcvModuleRect(rect);
}
QRect CCaliBlendlineLogic::GetRcvModuleRectByIndex(int i) {
    return CALI->GetRcvModuleRectByIndex(i);
}
void CCaliBlendlineLogic::ClearRcvModuleRect() {
    CALI->ClearRcvModuleRect();
}
void CCaliBlendlineLogic::AddRcvMoudleFlag(bool flag) {
    CALI->AddRcvMoudleFlag(flag);
}
bool CCaliBlendlineLogic::GetRcvModuleFlagByIndex(int i) {
    return CALI->GetRcvModuleFlagByIndex(i);
}
void CCaliBlendlineLogic::ClearModuleFlag() {
    CALI->ClearModuleFlag();
}
QList<SModuleRectInfo>* CCaliBlendlineLogic::GetSelectedModuleInfo() {
    return CALI->GetSelectedModuleInfo();
}
unsigned short CCaliBlendlineLogic::GetModuleIndex(int i) {
    return CALI->GetModuleIndex(i);
}
bool CCaliBlendlineLogic::IsCanCopyRegion() {
    return CALI->IsCanCopyRegion();
}
bool CCaliBlendlineLogic::IsCanPastetoRegion() {
    return CALI->IsCanPastetoRegion();
}
bool CCaliBlendlineLogic::CopyCoef() {
    return CALI->CopyCoef();
}
bool CCaliBlendlineLogic::PasteCoef(int x, int y, QRect* out) {
    return CALI->PasteCoef(x, y, out);
}
void CCaliBlendlineLogic::ClearCopiedCoef() {
    CALI->ClearCopiedCoef();
}
uint32_t CCaliBlendlineLogic::ResetSeamDataToValue(int sender, float value) {
    return CALI->ResetSeamDataToValue(sender, value);
}
bool CCaliBlendlineLogic::IsCalibrationDataValid() {
    return CALI->IsCalibrationDataValid();
}
void CCaliBlendlineLogic::SetCalibrationDataValid(bool v) {
    CALI->SetCalibrationDataValid(v);
}
bool CCaliBlendlineLogic::IsDataModified() {
    return CALI->IsDataModified();
}
void CCaliBlendlineLogic::SetDataModified(bool v) {
    CALI->SetDataModified(v);
}
void CCaliBlendlineLogic::AddModifiedRcv(unsigned int id) {
    CALI->AddModifiedRcv(id);
}
void CCaliBlendlineLogic::ClearModifiedRcv(unsigned int id) {
    CALI->ClearModifiedRcv(id);
}
int CCaliBlendlineLogic::GetModifiedRcvCount() {
    return CALI->GetModifiedRcvCount();
}
void CCaliBlendlineLogic::GotoSelectedArea(QRect rect) {
    CALI->GotoSelectedArea(rect);
}
CDeseamCoef* CCaliBlendlineLogic::GetDeseamCoef() {
    return CALI->GetDeseamCoef();
}
unsigned char* CCaliBlendlineLogic::GetSeamData() {
    return CALI->GetSeamData();
}
void CCaliBlendlineLogic::DeleteSeamData() {
    CALI->DeleteSeamData();
}
// Folded for the send that follows: a send that succeeds leaves them in the
// set and the seam grid neutral, one that fails the set as it was, so that
// the preview, the exports and a second save never apply the seams twice.
void CCaliBlendlineLogic::ApplySeamData() {
    // A fold left over from an earlier send is undone first. Otherwise the copy taken below would
    // already contain seam factors, and restoring it could not bring back the set's own words.
    PutSeamFoldBack();
    CColorCorrectCoef* set = GetColorCorrectCoef();
    if (set == nullptr) return;
    const int w = set->GetWidth(), h = set->GetHeight();
    // Negative sides are clamped to 0 before the change to size_t, where they would become
    // enormous. A set of 128 by 64 needs 8192 entries, one for each pixel.
    const size_t n = size_t(std::max(w, 0)) * size_t(std::max(h, 0));
    // Mode and size are kept next to the words, so that PutSeamFoldBack can tell whether the set
    // is still the one they came from.
    m_seamFoldChroma = GetChroma();
    m_seamFoldSize = QSize(w, h);
    uint32_t rc = RC_OK;
    if (n > 0) {
        if (m_seamFoldChroma) {
            m_seamFoldChromaWords.resize(n);
            rc = set->GetParam(0, 0, w, h, m_seamFoldChromaWords.data());
        } else {
            m_seamFoldBright.resize(n);
            rc = set->GetParam(0, 0, w, h, m_seamFoldBright.data());
        }
    }
    // The flag states that a copy was taken, and both PutSeamFoldBack and EndSeamFold do nothing
    // without it. An empty set counts as copied, since there was nothing to read.
    m_seamFolded = rc == RC_OK;
    CALI->ApplySeamData();
}

// Hands back the code it was given, so a send can return the result of this call directly. Without
// a fold in progress it changes nothing.
uint32_t CCaliBlendlineLogic::EndSeamFold(uint32_t rc) {
    if (!m_seamFolded) return rc;
    // A code with its top bit set counts as failure: 0x80000001 is negative as int32_t and
    // restores the words, while 0 and 1 are successes and keep the folded set.
    if (int32_t(rc) < 0) {
        PutSeamFoldBack();
        return rc;
    }
    // Cleared first, so that a later PutSeamFoldBack cannot overwrite the set that was just sent.
    m_seamFolded = false;
    // Swapping with an empty vector gives the memory back, which clear() would not do. The copy
    // holds an entry for every pixel, so on a large canvas this counts.
    std::vector<S3WordCoef>().swap(m_seamFoldBright);
    std::vector<S9WordCoef>().swap(m_seamFoldChromaWords);
    // The seam factors are now part of the set, so the editor starts afresh; kept, they would be
    // applied a second time by the next fold.
    ResetAllData();
    return rc;
}

// Does nothing unless a fold is in progress, so it can be called at any point. The flag is cleared
// at the start, and the saved words are used at most once.
void CCaliBlendlineLogic::PutSeamFoldBack() {
    if (!m_seamFolded) return;
    m_seamFolded = false;
    CColorCorrectCoef* set = GetColorCorrectCoef();
    const int w = m_seamFoldSize.width(), h = m_seamFoldSize.height();
    // The words go back only into a set of the same size and colour mode. After a resize or a mode
    // switch they describe other pixels or another kind of coefficient, and are dropped.
    if (set != nullptr && set->GetWidth() == w && set->GetHeight() == h &&
        GetChroma() == m_seamFoldChroma && w > 0 && h > 0) {
        // Just one of the two vectors was filled, chosen by the mode at the time of the fold, so
        // that saved mode picks the one to write.
        if (m_seamFoldChroma)
            set->SetParam(0, 0, w, h, m_seamFoldChromaWords.data());
        else
            set->SetParam(0, 0, w, h, m_seamFoldBright.data());
    }
    std::vector<S3WordCoef>().swap(m_seamFoldBright);
    std::vector<S9WordCoef>().swap(m_seamFoldChromaWords);
}
// Works on the matrix passed in through a static function and does not touch the working set. The
// overload that takes x and y is the one that goes to the calibration data.
void CCaliBlendlineLogic::SetParam(S9FloatCoef* m, float k) {
    CCalibrationData::SetParam(m, k);
}
void CCaliBlendlineLogic::ResetSeamData() {
    CALI->ResetSeamData();
}
void CCaliBlendlineLogic::SetDeseamCoefValue(float value, QRect rect, EnCalcOperator op) {
    CALI->SetDeseamCoefValue(value, rect, int(op));
}
bool CCaliBlendlineLogic::GetAreaSeamCoef(int x, int y, int w, int h, float* out) {
    return CALI->GetAreaSeamCoef(x, y, w, h, out);
}
bool CCaliBlendlineLogic::SetAreaSeamCoef(int x, int y, int w, int h, float* values) {
    return CALI->SetAreaSeamCoef(x, y, w, h, values);
}
float CCaliBlendlineLogic::Get(unsigned char code) {
    return CALI->Get(code);
}
int CCaliBlendlineLogic::GetWidth() {
    return CALI->GetWidth();
}
int CCaliBlendlineLogic::GetHeight() {
    return CALI->GetHeight();
}
void CCaliBlendlineLogic::SetParam(int x, int y, SHw9WordCoef value) {
    CALI->SetParam(x, y, value);
}
SHw9WordCoef CCaliBlendlineLogic::GetParam(int x, int y, int third) {
    return CALI->GetParam(x, y, third);
}
void CCaliBlendlineLogic::GetParamComponent(int c, int x, int y, int w, int h, float* out) {
    CALI->GetParamComponent(c, x, y, w, h, out);
}

// ---- the view grid --------------------------------------------------------------

void CCaliBlendlineLogic::SetCurComponent(int v) {
    VIEW->m_curComponent = v;
}
void CCaliBlendlineLogic::SetCurScanWndComponent(int v) {
    VIEW->m_curScanWndComponent = v;
}
void CCaliBlendlineLogic::SetBackColor(QColor c) {
    VIEW->m_backColor = c;
}
void CCaliBlendlineLogic::SetLineColor(unsigned int c) {
    VIEW->m_lineColor = c;
}
void CCaliBlendlineLogic::SetSelEdgeColor(unsigned int c) {
    VIEW->m_selEdgeColor = c;
}
void CCaliBlendlineLogic::SetScrnWidth(int v) {
    VIEW->m_scrnWidth = v;
}
void CCaliBlendlineLogic::SetScrnHeight(int v) {
    VIEW->m_scrnHeight = v;
}
void CCaliBlendlineLogic::SetCellWidth(int v) {
    VIEW->m_cellWidth = v;
}
void CCaliBlendlineLogic::SetCellHeight(int v) {
    VIEW->m_cellHeight = v;
}
void CCaliBlendlineLogic::SetStartX(int v) {
    VIEW->m_startX = v;
}
void CCaliBlendlineLogic::SetStartY(int v) {
    VIEW->m_startY = v;
}
void CCaliBlendlineLogic::SetRectSel(QRect& rect) {
    VIEW->m_rectSel = rect;
}
// A default QRect has width and height 0, which Qt reports as empty.
void CCaliBlendlineLogic::SetSelRectEmpty() {
    VIEW->m_rectSel = QRect();
}
void CCaliBlendlineLogic::SetTileWidth(int v) {
    VIEW->m_tileWidth = v;
}
void CCaliBlendlineLogic::SetTileHeight(int v) {
    VIEW->m_tileHeight = v;
}
int CCaliBlendlineLogic::GetCurComponent() {
    return VIEW->m_curComponent;
}
int CCaliBlendlineLogic::GetCurScanWndComponent() {
    return VIEW->m_curScanWndComponent;
}
QColor CCaliBlendlineLogic::GetBackColor() {
    return VIEW->m_backColor;
}
unsigned int CCaliBlendlineLogic::GetLineColor() {
    return VIEW->m_lineColor;
}
unsigned int CCaliBlendlineLogic::GetSelEdgeColor() {
    return VIEW->m_selEdgeColor;
}
int CCaliBlendlineLogic::GetScrnWidth() {
    return VIEW->m_scrnWidth;
}
int CCaliBlendlineLogic::GetScrnHeight() {
    return VIEW->m_scrnHeight;
}
int CCaliBlendlineLogic::GetCellWidth() {
    return VIEW->m_cellWidth;
}
int CCaliBlendlineLogic::GetCellHeight() {
    return VIEW->m_cellHeight;
}
int CCaliBlendlineLogic::GetStartX() {
    return VIEW->m_startX;
}
int CCaliBlendlineLogic::GetStartY() {
    return VIEW->m_startY;
}
QRect CCaliBlendlineLogic::GetRectSel() {
    return VIEW->m_rectSel;
}
// This is the view's own buffer, not a copy. Reading the pointer again after the view data changes
// avoids holding on to an older buffer.
uint32_t* CCaliBlendlineLogic::GetColorDatas() {
    return VIEW->m_pColorData;
}
int CCaliBlendlineLogic::GetTileWidth() {
    return VIEW->m_tileWidth;
}
int CCaliBlendlineLogic::GetTileHeight() {
    return VIEW->m_tileHeight;
}
void CCaliBlendlineLogic::GetRectSelArray(QList<QRect>& out) {
    VIEW->GetRectSelArray(out);
}
void CCaliBlendlineLogic::GetRectArray(QList<QRect>& out) {
    VIEW->GetRectArray(out);
}
QRect CCaliBlendlineLogic::GetRectSelRelative(int columns, int rows) {
    return VIEW->GetRectSelRelative(columns, rows);
}
QRect CCaliBlendlineLogic::GetRectRelative(QRect& rect, int columns, int rows) {
    return VIEW->GetRectRelative(rect, columns, rows);
}
QRect CCaliBlendlineLogic::GetRectDraw(QRect& rect) {
    return VIEW->GetRectDraw(rect);
}
QRect CCaliBlendlineLogic::GetRectVirtual(int x, int y) {
    return VIEW->GetRectVirtual(x, y);
}

// ---- the soft-edge editor data ----------------------------------------------------

bool CCaliBlendlineLogic::IsLineSection() {
    return EDIT->GetLineSection();
}
bool CCaliBlendlineLogic::SetLineSection(bool on) {
    return EDIT->SetLineSection(on);
}
// EndSeamFold also runs this after a successful send, so anything added to the editor's reset is
// cleared at that moment too.
void CCaliBlendlineLogic::ResetAllData() {
    EDIT->ResetAllData();
}
bool CCaliBlendlineLogic::AddLine(bool vertical, int position, int start, int count, bool keep) {
    return EDIT->AddLine(vertical, position, start, count, keep);
}
bool CCaliBlendlineLogic::CurLineIsVertical() {
    return EDIT->CurLineIsVertical();
}
int CCaliBlendlineLogic::CurLineGetPos() {
    return EDIT->CurLineGetPos();
}
SBlendlineLine* CCaliBlendlineLogic::CurLineGetLine() {
    return EDIT->CurLineGetLine();
}
void CCaliBlendlineLogic::CurLineToNull() {
    EDIT->CurLineToNull();
}
// The result is the address of the editor's atomic busy byte, not a mutex. Nothing is locked by
// this call; setting and clearing the byte is up to whoever holds the address.
std::atomic<uint8_t>* CCaliBlendlineLogic::GetCurLineDataLock() {
    return EDIT->GetBusy();
}
bool CCaliBlendlineLogic::GetRectModifiedData(QRect rect, float* out) {
    return EDIT->GetRectModifiedData(rect, out);
}
bool CCaliBlendlineLogic::SetExceptsLineInfo(bool on) {
    return EDIT->SetExceptsLineInfo(on);
}
bool CCaliBlendlineLogic::GetExceptsLineInfo(SExceptsLineInfo& out) {
    return EDIT->GetExceptsLineInfo(out);
}
// The editor's value is cast to the enum without a range check, so what is stored must already be
// one of the listed states.
ESelectedStatus CCaliBlendlineLogic::GetSelectedStatus() {
    return ESelectedStatus(EDIT->m_selectedStatus);
}
void CCaliBlendlineLogic::SetSelectedStatus(ESelectedStatus s) {
    EDIT->m_selectedStatus = s;
}
EAdjustStatus CCaliBlendlineLogic::GetAdjustStatus() {
    return EAdjustStatus(EDIT->m_adjustStatus);
}
void CCaliBlendlineLogic::SetAdjustStatus(EAdjustStatus s) {
    EDIT->m_adjustStatus = s;
}
int CCaliBlendlineLogic::GetLeftTopPixelCount() {
    return EDIT->GetLeftTopPixelCount();
}
bool CCaliBlendlineLogic::SetLeftTopPixelCount(int n) {
    return EDIT->SetLeftTopPixelCount(n);
}
int CCaliBlendlineLogic::GetRightBottomPixelCount() {
    return EDIT->GetRightBottomPixelCount();
}
bool CCaliBlendlineLogic::SetRightBottomPixelCount(int n) {
    return EDIT->SetRightBottomPixelCount(n);
}
bool CCaliBlendlineLogic::IsModuleMode() {
    return EDIT->m_bModuleMode;
}
void CCaliBlendlineLogic::SetModuleMode(bool on) {
    EDIT->m_bModuleMode = on;
}
QSize CCaliBlendlineLogic::GetModuleSize(int* index) {
    return EDIT->GetModuleSize(index);
}
bool CCaliBlendlineLogic::SetModuleSize(QSize size, int index) {
    return EDIT->SetModuleSize(size, index);
}
bool CCaliBlendlineLogic::EdgeValueIsShow() {
    return EDIT->m_bEdgeValueShown;
}
void CCaliBlendlineLogic::ShowEdgeValue(bool on) {
    EDIT->m_bEdgeValueShown = on;
}
int CCaliBlendlineLogic::SheetGetPageStart() {
    return EDIT->m_sheetPageStart;
}
// The setter goes through the editor and reports a bool, while the getter above reads the member
// directly. Writing the member here instead would bypass that method.
bool CCaliBlendlineLogic::SheetSetPageStart(int v) {
    return EDIT->SheetSetPageStart(v);
}
int CCaliBlendlineLogic::SheetGetPageEnd() {
    return EDIT->m_sheetPageEnd;
}
bool CCaliBlendlineLogic::SheetSetPageEnd(int v) {
    return EDIT->SheetSetPageEnd(v);
}
// Up and down share one direction flag, which counts only while the hover flag is set. Hover on
// with direction up gives true here and false for page down; with hover off both are false.
bool CCaliBlendlineLogic::SheetIsPageUpHover() {
    return EDIT->m_bSheetHover && EDIT->m_bSheetHoverPageUp;
}
bool CCaliBlendlineLogic::SheetIsPageDownHover() {
    return EDIT->m_bSheetHover && !EDIT->m_bSheetHoverPageUp;
}
bool CCaliBlendlineLogic::SheetIsPageButtonDown() {
    return EDIT->m_bSheetButtonDown;
}
bool CCaliBlendlineLogic::SheetSetPageHover(bool hover, bool pageUp, bool down) {
    return EDIT->SheetSetPageHover(hover, pageUp, down);
}
float CCaliBlendlineLogic::EdgeDataValueMax() {
    return EDIT->m_edgeValueMax;
}
float CCaliBlendlineLogic::EdgeDataValueMin() {
    return EDIT->m_edgeValueMin;
}
void CCaliBlendlineLogic::SetCrossCurve(bool on, QPoint point) {
    EDIT->SetCrossCurve(on, point);
}
bool CCaliBlendlineLogic::GetCrossCurve(QPoint* out) {
    return EDIT->GetCrossCurve(out);
}
bool CCaliBlendlineLogic::SetAddSubBtnStatus(int id, int state) {
    return EDIT->SetAddSubBtnStatus(id, state);
}
void CCaliBlendlineLogic::GetAddSubBtnStatus(int& id, int& state) {
    EDIT->GetAddSubBtnStatus(id, state);
}
// Fixed sizes that do not depend on the editor's state, so the call needs no current line. They
// are given unscaled.
void CCaliBlendlineLogic::SheetGetSize(int& a, int& b, int& c, int& d) {
    a = 20;
    b = 40;
    c = 20;
    d = 30;
}
bool CCaliBlendlineLogic::GetBackAndSheetRt(bool vertical, int position, int start, int length,
                                            QRect view, QRect& back, QRect& sheet, float scale) {
    return EDIT->GetBackAndSheetRt(vertical, position, start, length, view, back, sheet, scale);
}
// The editor takes the button as a plain int, hence the cast. The bool tells the outcome, and the
// rectangle comes back through out.
bool CCaliBlendlineLogic::GetAddSubButtonRt(bool vertical, ECurveButtonID id, QRect rect,
                                            QRect& out, float scale) {
    return EDIT->GetAddSubButtonRt(vertical, int(id), rect, out, scale);
}
void CCaliBlendlineLogic::NormalBlendlineFlagAdd(unsigned int m) {
    EDIT->NormalBlendlineFlagAdd(m);
}
void CCaliBlendlineLogic::NormalBlendlineFlagRemove(unsigned int m) {
    EDIT->NormalBlendlineFlagRemove(m);
}
bool CCaliBlendlineLogic::NormalBlendlineFlagGet(unsigned int m) {
    return EDIT->NormalBlendlineFlagGet(m);
}
bool CCaliBlendlineLogic::GetShowScreen() {
    return EDIT->m_bShowScreen;
}
void CCaliBlendlineLogic::SetShowScreen(bool on) {
    EDIT->m_bShowScreen = on;
}
bool CCaliBlendlineLogic::GetShowBlinkSeam() {
    return EDIT->m_bShowBlinkSeam;
}
void CCaliBlendlineLogic::SetShowBlinkSeam(bool on) {
    EDIT->m_bShowBlinkSeam = on;
}
uint32_t CCaliBlendlineLogic::GapCorrectShowPositon(bool hShown, unsigned short y,
                                                    unsigned short xStart, unsigned short xEnd,
                                                    bool vShown, unsigned short x,
                                                    unsigned short yStart, unsigned short yEnd) {
    return EDIT->GapCorrectShowPositon(hShown, y, xStart, xEnd, vShown, x, yStart, yEnd);
}
bool CCaliBlendlineLogic::NormalBlendlineVerticalGet(QPoint& a, QPoint& b, QRect rect) {
    return EDIT->NormalBlendlineVerticalGet(a, b, rect);
}
bool CCaliBlendlineLogic::NormalBlendlineHorizontalGet(QPoint& a, QPoint& b, QRect rect) {
    return EDIT->NormalBlendlineHorizontalGet(a, b, rect);
}
void CCaliBlendlineLogic::ResetCalibrationSet(bool pending, int sender, bool mode) {
    EDIT->ResetCalibrationSet(pending, sender, mode);
}
// The three values come back through the references. The returned bool is the editor's separate
// answer and must not be mistaken for pending.
bool CCaliBlendlineLogic::ResetCalibrationGet(bool& pending, int& sender, bool& mode) {
    return EDIT->ResetCalibrationGet(pending, sender, mode);
}

#undef CALI
#undef VIEW
#undef EDIT
