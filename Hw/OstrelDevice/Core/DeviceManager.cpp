/*
 * Keeps the records of found devices, groups them into device sets and gives callers the current
 * set and the objects under it. A search collects new records; the swap then merges them, creates
 * missing sets, deals the links out again and retires sets left without one. While the manager
 * lives, a retired set is deleted only when no use is open and the lock can be taken, so what is
 * read inside a use stays allocated. The progress records also act as the gate that keeps a search
 * apart from other operations. Sets, settings, uses and progress have their own mutexes beside the
 * recursive engine lock.
 */
#include "DeviceManager.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <set>
#include <thread>

#include "CustomID.h"
#include "DeviceChainIO.h"
#include "DeviceDiscovery.h"
#include "DeviceInfo.h"
#include "DeviceObjectFactory.h"
#include "DeviceRecord.h"
#include "DeviceSet.h"
#include "DeviceSetIO.h"
#include "RcvFrameBench.h"
#include "ResultCode.h"

constexpr uint32_t RC_SAME_IP = 0xE0831029u;

namespace {
// What this thread holds of the one manager: a search waits only for the
// other threads' uses, and a thread inside a use or the lock never waits
// for a search.
thread_local int tl_setUses = 0;
// Counts nested holds of the engine lock by this thread. The mutex cannot be asked for its depth,
// and Unlock must know which release is the outermost.
thread_local int tl_lockDepth = 0;
// The three seams are hooks that run at a chosen moment inside a lookup or a wait. A null pointer
// means no hook.
std::atomic<void (*)()> g_lookupSeam{nullptr};
std::atomic<void (*)(std::recursive_mutex&)> g_curSetLookupSeam{nullptr};
std::atomic<void (*)()> g_lockWaitSeam{nullptr};

// Keeps one use open for a scope, so that every return path ends it. A set looked up inside the
// scope is not deleted before the scope closes, even if a search retires it meanwhile.
class CUseScope {
public:
    explicit CUseScope(CDeviceManager* m) : m_m(m) { m_m->BeginSetUse(); }
    ~CUseScope() { m_m->EndSetUse(); }
    CUseScope(const CUseScope&) = delete;
    CUseScope& operator=(const CUseScope&) = delete;

private:
    CDeviceManager* m_m;
};

// The set a shortcut getter reads from; the getter holds a use around it.
IDeviceSet* GetterSet(CDeviceManager* m) {
    // The seam runs between the lookup and the first read of the set, the moment in which a search
    // on another thread could retire it. The hook is loaded once, so the test and the call see the
    // same pointer.
    IDeviceSet* s = m->GetCurDeviceSet();
    if (void (*seam)() = g_lookupSeam.load()) seam();
    return s;
}
}  // namespace

// Holds the engine lock for a scope. Its end goes through Unlock, so closing the outermost hold
// can also free retired sets.
class CDeviceManager::CHold {
public:
    explicit CHold(CDeviceManager* m) : m_m(m) { m_m->Lock(); }
    ~CHold() { m_m->Unlock(); }
    CHold(const CHold&) = delete;
    CHold& operator=(const CHold&) = delete;

private:
    CDeviceManager* m_m;
};

CDeviceManager* CDeviceManager::getInstance() {
    // The static local is built on the first call, once even when several threads arrive together,
    // and is destroyed at program exit. The per-thread counters above rely on there being this one
    // manager.
    static CDeviceManager s_manager;
    return &s_manager;
}

// The sets start out dirty, so the first lookup runs a search before it answers.
CDeviceManager::CDeviceManager()
    : m_curDeviceSetID{},
      m_detectStrategy(enDetectUSBFirst),
      m_bEnableStarNet(true),
      m_bDeviceSetsDirty(true),
      m_targetDevice(1),
      m_curDeviceIP(0),
      m_bManualIPsChanged(false),
      m_pRcvParamManager(nullptr),
      m_pRcvLayoutManager(nullptr) {}

CDeviceManager::~CDeviceManager() {
    // TearDown only retires the sets; the loop below then deletes them without looking at the use
    // count. No thread may still be inside a use at this point.
    TearDown();
    for (auto* s : m_retiredSets) delete s;
    m_retiredSets.clear();
    delete m_pRcvParamManager;
    delete m_pRcvLayoutManager;
}

bool CDeviceManager::Lock() {
    if (void (*seam)() = g_lockWaitSeam.load()) {
        // The seam runs only if another thread holds the lock: the mutex is recursive, so try_lock
        // succeeds for a thread that already owns it.
        if (!m_lock.try_lock()) {
            seam();
            m_lock.lock();
        }
    } else {
        m_lock.lock();
    }
    // Counted after the lock is held, so a thread still waiting for it does not pass for an owner
    // in BeginSetUse or FreeRetiredSets.
    ++tl_lockDepth;
    return true;
}

void CDeviceManager::Unlock() {
    if (tl_lockDepth > 0) --tl_lockDepth;
    // Only the outermost release frees sets. With a depth of 2 the first Unlock leaves 1 and frees
    // nothing; the second leaves 0 and does. The freeing comes after the mutex is released, since
    // FreeRetiredSets takes it again by itself.
    const bool last = tl_lockDepth == 0;
    m_lock.unlock();
    if (last) FreeRetiredSets();
}

void CDeviceManager::BeginSetUse() {
    std::unique_lock<std::mutex> u(m_useMutex);
    // A use that begins while a search waits for the swap waits for it, or
    // uses overlapping one another would keep the search out for ever. One
    // nested in a use or the lock of this thread goes on: the search waits
    // for that thread.
    if (tl_setUses == 0 && tl_lockDepth == 0 && m_searchesWaiting > 0) {
        ++m_usesWaiting;
        // The wait lets go of m_useMutex, so the search can go on to lower m_searchesWaiting and
        // wake this thread.
        m_useFree.wait(u, [this] { return m_searchesWaiting == 0; });
        --m_usesWaiting;
    }
    // The total and the thread's own count rise together. TakeSearch compares the two to tell the
    // uses of other threads from its own.
    ++m_setUsers;
    ++tl_setUses;
}

void CDeviceManager::EndSetUse() {
    {
        std::lock_guard<std::mutex> g(m_useMutex);
        if (m_setUsers > 0) --m_setUsers;
        if (tl_setUses > 0) --tl_setUses;
        // Wakes searches waiting in TakeSearch, which check the total again. Uses waiting for a
        // search wake too, find their condition unchanged and go back to sleep.
        m_useFree.notify_all();
    }
    // Called outside the block above because it locks m_useMutex itself, and that mutex is not
    // recursive.
    FreeRetiredSets();
}

// Detaches a set from its links and parks it for FreeRetiredSets. The caller takes the set out of
// m_deviceSets; until it does, lookups can still find it. Readers that already hold the pointer
// keep a live object, only without links.
void CDeviceManager::RetireSet(CDeviceSet* set) {
    // Its links may go with their records; the set no longer reaches them.
    if (CDeviceSetIO* io = set->GetDeviceSetIO()) io->RemoveAllChainIO();
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    m_retiredSets.push_back(set);
}

void CDeviceManager::FreeRetiredSets() {
    // A thread inside a use or the lock may still hold a pointer to a retired set. The end of its
    // outermost scope calls here again.
    if (tl_lockDepth > 0 || tl_setUses > 0) return;
    // Another thread holding the lock frees them when it lets go.
    if (!m_lock.try_lock()) return;
    std::vector<CDeviceSet*> dead;
    {
        std::lock_guard<std::mutex> u(m_useMutex);
        // No new lookup finds a retired set: with no use left now, none is
        // read any more.
        if (m_setUsers == 0) {
            std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
            // The list is emptied under the mutexes but the sets are deleted after the engine lock
            // is released, so their destructors run without any lock taken here. If a use is open,
            // dead stays empty and the sets wait for a later call.
            dead.swap(m_retiredSets);
        }
    }
    m_lock.unlock();
    for (auto* s : dead) delete s;
}

bool CDeviceManager::IsSearchWaiting() {
    std::lock_guard<std::mutex> u(m_useMutex);
    return m_searchesWaiting > 0;
}

int CDeviceManager::SetUseCount() {
    std::lock_guard<std::mutex> u(m_useMutex);
    return m_setUsers;
}

int CDeviceManager::UsesWaitingForASearch() {
    std::lock_guard<std::mutex> u(m_useMutex);
    return m_usesWaiting;
}

size_t CDeviceManager::RetiredSetCount() {
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    return m_retiredSets.size();
}

void CDeviceManager::SetLookupSeam(void (*seam)()) {
    g_lookupSeam = seam;
}

void CDeviceManager::SetCurSetLookupSeam(void (*seam)(std::recursive_mutex&)) {
    g_curSetLookupSeam = seam;
}

void CDeviceManager::SetLockWaitSeam(void (*seam)()) {
    g_lockWaitSeam = seam;
}

// ---- progress records ----

// A kind outside the 17 records reads as a finished record that never ran
// and takes no writes: an index from a caller never reaches past the array.
static bool IsProgressType(EnThreadFuncType type) {
    return type >= 0 && type < enTfCount;
}

float CDeviceManager::GetCurrentProgressValue(EnThreadFuncType type) {
    if (!IsProgressType(type)) return 0.0f;
    std::lock_guard<std::mutex> g(m_progressMutex);
    return m_progress[type].fValue;
}
bool CDeviceManager::GetCurrentProgressbFinish(EnThreadFuncType type) {
    if (!IsProgressType(type)) return true;
    std::lock_guard<std::mutex> g(m_progressMutex);
    return m_progress[type].bFinish;
}
uint64_t CDeviceManager::GetCurrentProgressOpRet(EnThreadFuncType type) {
    if (!IsProgressType(type)) return 1;
    std::lock_guard<std::mutex> g(m_progressMutex);
    return m_progress[type].nOpRet;
}
bool CDeviceManager::CancelCurrentProgressOp(EnThreadFuncType type) {
    std::lock_guard<std::mutex> g(m_progressMutex);
    // Only the calibration read-back stops between its steps; a save that
    // stopped between flash pages would leave a sector erased and half written.
    if (type != enTfReadbackCaliCoef || m_progress[type].bCancel) return false;
    m_progress[type].bCancel = true;
    return true;
}
bool CDeviceManager::GetCurrentProgressOpbCancel(EnThreadFuncType type) {
    if (!IsProgressType(type)) return false;
    std::lock_guard<std::mutex> g(m_progressMutex);
    return m_progress[type].bCancel;
}
bool CDeviceManager::GetAllProgressbFinish() {
    std::lock_guard<std::mutex> g(m_progressMutex);
    // One pass under the mutex sees all records at the same moment. The answer can be outdated
    // once the mutex is released; TryStartAlone checks and claims in a single step.
    for (const auto& p : m_progress)
        if (!p.bFinish) return false;
    return true;
}
void CDeviceManager::SetCurrentProgressStart(EnThreadFuncType type) {
    if (!IsProgressType(type)) return;
    std::lock_guard<std::mutex> g(m_progressMutex);
    // A fresh start clears progress and any old cancel, and sets the result to 1, the same value
    // GetCurrentProgressOpRet gives for an unknown kind.
    m_progress[type] = SThreadFuncProgress{false, false, 0.0f, 1};
}
void CDeviceManager::SetCurrentProgressbFinish(EnThreadFuncType type, bool finish) {
    if (!IsProgressType(type)) return;
    std::lock_guard<std::mutex> g(m_progressMutex);
    m_progress[type].bFinish = finish;
    // The cancel flag is cleared whichever value finish has, so an old cancel does not reach the
    // next run.
    m_progress[type].bCancel = false;
}
void CDeviceManager::SetCurrentProgressValue(EnThreadFuncType type, float value) {
    if (!IsProgressType(type)) return;
    std::lock_guard<std::mutex> g(m_progressMutex);
    m_progress[type].fValue = value;
}
void CDeviceManager::SetCurrentProgressOpRet(EnThreadFuncType type, uint64_t ret) {
    if (!IsProgressType(type)) return;
    std::lock_guard<std::mutex> g(m_progressMutex);
    m_progress[type].nOpRet = ret;
}
// Claims one kind of operation while others may go on. Test and claim share one hold of the mutex,
// so of two threads starting the same kind just one gets true. On false, othersRunning is not
// written.
bool CDeviceManager::TryStartProgress(EnThreadFuncType type, bool* othersRunning) {
    if (!IsProgressType(type)) return false;
    std::lock_guard<std::mutex> g(m_progressMutex);
    if (!m_progress[type].bFinish) return false;
    bool others = false;
    // Runs before the record is claimed. The own record is still finished here, so only other
    // kinds count as others.
    for (const auto& p : m_progress)
        if (!p.bFinish) others = true;
    if (othersRunning) *othersRunning = others;
    m_progress[type] = SThreadFuncProgress{false, false, 0.0f, 1};
    return true;
}

// ---- settings ----

EnDetectStrategy CDeviceManager::GetDetectStrategy() {
    std::lock_guard<std::mutex> s(m_settingsMutex);
    return m_detectStrategy;
}
int CDeviceManager::GetTargetDevice() {
    std::lock_guard<std::mutex> s(m_settingsMutex);
    return int(m_targetDevice);
}
bool CDeviceManager::GetbEnableStarNet() {
    std::lock_guard<std::mutex> s(m_settingsMutex);
    return m_bEnableStarNet;
}
void CDeviceManager::GetManualSpecifyIPs(std::vector<unsigned int>& out) {
    std::lock_guard<std::mutex> s(m_settingsMutex);
    out = m_manualSpecifyIPs;
}
// Copies all settings under one hold of the mutex. A search works from this copy from start to
// end, so a setter called meanwhile cannot make its steps disagree.
SDiscoverySettings CDeviceManager::GetDiscoverySettings() {
    std::lock_guard<std::mutex> s(m_settingsMutex);
    SDiscoverySettings out;
    out.strategy = m_detectStrategy;
    out.targetDevice = m_targetDevice;
    out.enableStarNet = m_bEnableStarNet;
    out.manualIPs = m_manualSpecifyIPs;
    out.manualIPsChanged = m_bManualIPsChanged;
    return out;
}

void CDeviceManager::SetDetectStrategy(EnDetectStrategy strategy) {
    std::lock_guard<std::mutex> s(m_settingsMutex);
    m_detectStrategy = strategy;
    // Leaving the specified-address strategy drops the list, so a later return to it starts
    // without old addresses. Choosing that strategy keeps the list.
    if (strategy != enDetectSpecifiedIP) {
        m_manualSpecifyIPs.clear();
        m_bManualIPsChanged = true;
    }
}

void CDeviceManager::SetTargetDevice(int kindMask) {
    if (kindMask == GetTargetDevice()) return;
    // Tearing the sets down under a running operation would pull its links
    // away; the change is refused until the operation has finished.
    if (!GetAllProgressbFinish()) return;
    // Done before the settings mutex is taken: the swap locks the sets first and the settings
    // second, and the opposite order here could deadlock with it.
    TearDown();
    FreeRetiredSets();
    std::lock_guard<std::mutex> s(m_settingsMutex);
    // Accepts 1 to 3 and turns anything else into 1: a mask of 3 is kept, a mask of 4 becomes 1.
    m_targetDevice = (kindMask >= 1 && kindMask <= 3) ? uint32_t(kindMask) : 1u;
}

void CDeviceManager::SetManualIPList(unsigned int* addrs, int count) {
    std::vector<unsigned int> list;
    // A null pointer or a count of zero or less gives an empty list, which clears the stored one.
    if (addrs && count > 0) list.assign(addrs, addrs + count);
    std::lock_guard<std::mutex> s(m_settingsMutex);
    // Compared before the new list is moved in. Order counts, so the same addresses in another
    // order are a change.
    m_bManualIPsChanged = list != m_manualSpecifyIPs;
    m_manualSpecifyIPs = std::move(list);
}

void CDeviceManager::SetEnableStarNet(bool enable) {
    std::lock_guard<std::mutex> s(m_settingsMutex);
    // Only a real change marks the sets dirty. Setting the same value again costs no search.
    if (enable != m_bEnableStarNet) m_bDeviceSetsDirty = true;
    m_bEnableStarNet = enable;
}

void CDeviceManager::SetCustomID(int id) {
    g_SetCustomID(id);
}

// Scans without locking, so the caller must hold m_setsMutex for the scan and for as long as it
// relies on the result being listed.
CDeviceSet* CDeviceManager::FindSet(const GUID& id) {
    for (auto* s : m_deviceSets)
        if (s->GetID() == id) return s;
    return nullptr;
}

uint32_t CDeviceManager::SetCurDeviceSet(GUID id) {
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    if (!FindSet(id)) return RC_NO_OBJECT;
    m_curDeviceSetID = id;
    return RC_OK;
}

// Runs the search that a change of settings has made necessary, before a lookup answers. Its
// result is dropped: if the search is refused as busy, the dirty flag stays set and a later lookup
// tries again.
void CDeviceManager::RediscoverIfDirty() {
    bool dirty;
    {
        // The flag is copied out so that the mutex is free again before the search, which locks it
        // to read the settings.
        std::lock_guard<std::mutex> s(m_settingsMutex);
        dirty = m_bDeviceSetsDirty;
    }
    if (!dirty) return;
    if (tl_setUses > 0 || tl_lockDepth > 0) {
        // The search would wait for the other threads' uses while this one
        // holds a use or the lock they may be waiting for: the next lookup
        // outside both searches.
        std::lock_guard<std::mutex> u(m_useMutex);
        // With one use of this thread and two in all, another thread is reading and the search is
        // put off. With one and one, this thread is alone and may search.
        if (m_setUsers > tl_setUses) return;
    }
    DiscoveryProcessors(nullptr);
}

uint32_t CDeviceManager::ChangeCurDeviceSet(unsigned int addr) {
    RediscoverIfDirty();
    if (addr == 0) return RC_NO_SUCH_ADDRESS;
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    for (auto* s : m_deviceSets) {
        // The first call, with a null buffer, returns the number of addresses; the second fills a
        // buffer of that size. Both happen under m_setsMutex, so the number cannot change between
        // them through a rebuild.
        std::vector<unsigned int> all(size_t(s->GetIPAddrs(nullptr)));
        if (all.empty()) continue;
        s->GetIPAddrs(all.data());
        if (std::find(all.begin(), all.end(), addr) != all.end()) {
            m_curDeviceSetID = s->GetID();
            m_curDeviceIP = addr;
            return RC_OK;
        }
    }
    return RC_NO_SUCH_SET;
}

uint32_t CDeviceManager::GetCurDeviceIP(unsigned int* addr) {
    if (!addr) return RC_NULL_OUTPUT;
    // An address chosen through ChangeCurDeviceSet answers at once. Zero means none has been
    // chosen, and the first address of the current set is given instead.
    if (m_curDeviceIP != 0) {
        *addr = m_curDeviceIP;
        return RC_OK;
    }
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    CDeviceSet* s = FindSet(m_curDeviceSetID);
    if (!s) return RC_NO_SUCH_SET;
    std::vector<unsigned int> all(size_t(s->GetIPAddrs(nullptr)));
    if (all.empty()) return RC_NO_SUCH_SET;
    s->GetIPAddrs(all.data());
    *addr = all[0];
    return RC_OK;
}

int CDeviceManager::GetDeviceSetIPList(GUID id, unsigned int* addrs) {
    RediscoverIfDirty();
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    CDeviceSet* s = FindSet(id);
    if (!s) return 0;
    std::vector<unsigned int> all(size_t(s->GetIPAddrs(nullptr)));
    if (!all.empty()) s->GetIPAddrs(all.data());
    // Copies at most kMaxListOut addresses and returns the number copied. A null addrs gives the
    // number alone.
    return CopyOutList(all, addrs);
}

// Returns the chosen set, or the first one if the chosen ID is no longer listed; the stored ID is
// not changed by that. m_setsMutex is released on return, so a caller that goes on reading the set
// must hold a use or the engine lock, or a search may free it.
IDeviceSet* CDeviceManager::GetCurDeviceSet() {
    RediscoverIfDirty();
    // A discovery on another thread swaps the sets under their own mutex.
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    if (void (*seam)(std::recursive_mutex&) = g_curSetLookupSeam.load()) seam(m_setsMutex);
    if (CDeviceSet* s = FindSet(m_curDeviceSetID)) return s;
    return m_deviceSets.empty() ? nullptr : m_deviceSets.front();
}

IDeviceSet* CDeviceManager::GetDeviceSet(GUID id) {
    RediscoverIfDirty();
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    return FindSet(id);
}

void CDeviceManager::GetSameIPAddr(unsigned int* addrs, int* count) {
    if (!addrs || !count) return;
    // The swap that rewrites this list runs under the engine lock, so the list is not read half
    // built.
    const CHold hold(this);
    *count = CopyOutList(m_sameIPAddrs, addrs);
}

void CDeviceManager::ManuallyAddDevice(SMAPrcInfo* info) {
    if (!info) return;
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    if (!FindSet(m_curDeviceSetID) && !m_deviceSets.empty())
        m_curDeviceSetID = m_deviceSets.front()->GetID();
}

void CDeviceManager::ManuallyDeleteDevice(unsigned int) {}

bool CDeviceManager::IsSameIPAddrExist() {
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    return !m_sameIPAddrs.empty();
}

namespace {
std::atomic<RcvFrameBenchFunction> g_rcvFrameBench{nullptr};
}  // namespace

RcvFrameBenchFunction SetRcvFrameBenchWriter(RcvFrameBenchFunction writer) {
    // Returns the writer that was set before, so a caller can put it back.
    return g_rcvFrameBench.exchange(writer);
}

RcvFrameBenchFunction GetRcvFrameBenchWriter() {
    return g_rcvFrameBench.load();
}

uint32_t CDeviceManager::SaveRcvInfoToVHDL(void* param, bool flag) {
    if (!param) return 0xFFFFFFFFu;
    // Without the writer's part (a build of the core alone) there is none.
    const RcvFrameBenchFunction writer = GetRcvFrameBenchWriter();
    return writer ? writer(param, flag) : RC_NOT_OFFERED;
}

int CDeviceManager::GetAllDeviceSetsInfo(SDeviceSetInfo* infos) {
    // A discovery replaces the sets under the lock.
    const CHold hold(this);
    // A null array asks for the number of sets, which is not capped. The filling call below writes
    // and returns at most kMaxListOut.
    if (!infos) return int(m_deviceSets.size());
    const size_t n = std::min<size_t>(m_deviceSets.size(), kMaxListOut);
    for (size_t i = 0; i < n; ++i) {
        CDeviceSet* s = m_deviceSets[i];
        infos[i].id = s->GetID();
        infos[i].cnntType = s->GetPrcSetCnntType();
        infos[i].prcClass = s->GetPrcClass();
        infos[i].prcType = s->GetPrcType();
        std::vector<unsigned int> all(size_t(s->GetIPAddrs(nullptr)));
        if (!all.empty()) s->GetIPAddrs(all.data());
        // The single address is given only if the set has exactly one. With none, or with three,
        // the field is 0 and the caller has to ask GetDeviceSetIPList.
        infos[i].ipAddr = all.size() == 1 ? all[0] : 0;
    }
    return int(n);
}

int CDeviceManager::CopyOutList(const std::vector<unsigned int>& list, unsigned int* out) {
    // The cap protects the caller's array, whose size is not passed in. The return value is the
    // capped number, also when out is null.
    const size_t n = std::min<size_t>(list.size(), kMaxListOut);
    if (out) std::copy(list.begin(), list.begin() + long(n), out);
    return int(n);
}

// ---- shortcut getters ----

// Each getter holds a use from the lookup to its result: a search on
// another thread frees no set between the two.
IDeviceInfo* CDeviceManager::GetDeviceInfo() {
    const CUseScope use(this);
    IDeviceSet* s = GetterSet(this);
    return s ? s->GetDeviceInfo() : nullptr;
}
IProcessorInfo* CDeviceManager::GetProcessorInfo() {
    const CUseScope use(this);
    IDeviceInfo* i = GetDeviceInfo();
    return i ? i->GetProcessorInfo() : nullptr;
}
// Uses nest along the chain: this scope is the first, GetProcessorInfo opens a second and
// GetDeviceInfo a third. The inner ones end on return, and the outer one keeps the processor
// object alive for the last step. Nested uses do not wait for a search, so the chain cannot block
// halfway.
IProcessorSInfo* CDeviceManager::GetProcessorSInfo() {
    const CUseScope use(this);
    IProcessorInfo* p = GetProcessorInfo();
    return p ? p->GetProcessorSInfo() : nullptr;
}
IProcessorZInfo* CDeviceManager::GetProcessorZInfo() {
    const CUseScope use(this);
    IProcessorInfo* p = GetProcessorInfo();
    return p ? p->GetProcessorZInfo() : nullptr;
}
IProcessorVInfo* CDeviceManager::GetProcessorVInfo() {
    const CUseScope use(this);
    IProcessorInfo* p = GetProcessorInfo();
    return p ? p->GetProcessorVInfo() : nullptr;
}
IReceiverInfo* CDeviceManager::GetReceiverInfo() {
    const CUseScope use(this);
    IDeviceInfo* i = GetDeviceInfo();
    return i ? i->GetReceiverInfo() : nullptr;
}
IFuncCardInfo* CDeviceManager::GetFuncCardInfo() {
    const CUseScope use(this);
    IDeviceInfo* i = GetDeviceInfo();
    return i ? i->GetFuncCardInfo() : nullptr;
}
IFiberSRInfo* CDeviceManager::GetFiberSRInfo() {
    const CUseScope use(this);
    IDeviceInfo* i = GetDeviceInfo();
    return i ? i->GetFiberSRInfo() : nullptr;
}
// Lets the operation getters go on from a missing set without a test of their own: no set gives no
// operation object.
static IDeviceOP* OpOf(IDeviceSet* s) {
    return s ? s->GetDeviceOP() : nullptr;
}
IProcessorOP* CDeviceManager::GetProcessorOP() {
    // This use ends when the method returns. A caller that keeps working with the pointer needs a
    // use or the lock of its own around the whole work.
    const CUseScope use(this);
    IDeviceOP* o = OpOf(GetterSet(this));
    return o ? o->GetProcessorOP() : nullptr;
}
IProcessorSOP* CDeviceManager::GetProcessorSOP() {
    const CUseScope use(this);
    IProcessorOP* p = GetProcessorOP();
    return p ? p->GetProcessorSOP() : nullptr;
}
IProcessorSUpgrade* CDeviceManager::GetProcessorSUpgrade() {
    const CUseScope use(this);
    IProcessorOP* p = GetProcessorOP();
    return p ? p->GetProcessorSUpgrade() : nullptr;
}
IProcessorZOP* CDeviceManager::GetProcessorZOP() {
    const CUseScope use(this);
    IProcessorOP* p = GetProcessorOP();
    return p ? p->GetProcessorZOP() : nullptr;
}
IProcessorZUpgrade* CDeviceManager::GetProcessorZUpgrade() {
    const CUseScope use(this);
    IProcessorOP* p = GetProcessorOP();
    return p ? p->GetProcessorZUpgrade() : nullptr;
}
IProcessorVOP* CDeviceManager::GetProcessorVOP() {
    const CUseScope use(this);
    IProcessorOP* p = GetProcessorOP();
    return p ? p->GetProcessorVOP() : nullptr;
}
IProcessorVUpgrade* CDeviceManager::GetProcessorVUpgrade() {
    const CUseScope use(this);
    IProcessorOP* p = GetProcessorOP();
    return p ? p->GetProcessorVUpgrade() : nullptr;
}
IReceiverOP* CDeviceManager::GetReceiverOP() {
    const CUseScope use(this);
    IDeviceOP* o = OpOf(GetterSet(this));
    return o ? o->GetReceiverOP() : nullptr;
}
IReceiverUpgrade* CDeviceManager::GetReceiverUpgrade() {
    const CUseScope use(this);
    IDeviceOP* o = OpOf(GetterSet(this));
    return o ? o->GetReceiverUpgrade() : nullptr;
}
IFuncCardOP* CDeviceManager::GetFuncCardOP() {
    const CUseScope use(this);
    IDeviceOP* o = OpOf(GetterSet(this));
    return o ? o->GetFuncCardOP() : nullptr;
}
IFuncCardUpgrade* CDeviceManager::GetFuncCardUpgrade() {
    const CUseScope use(this);
    IDeviceOP* o = OpOf(GetterSet(this));
    return o ? o->GetFuncCardUpgrade() : nullptr;
}
IFiberSROP* CDeviceManager::GetFiberSROP() {
    const CUseScope use(this);
    IDeviceOP* o = OpOf(GetterSet(this));
    return o ? o->GetFiberSROP() : nullptr;
}
IFiberSRUpgrade* CDeviceManager::GetFiberSRUpgrade() {
    const CUseScope use(this);
    IDeviceOP* o = OpOf(GetterSet(this));
    return o ? o->GetFiberSRUpgrade() : nullptr;
}
IRcvParamManager* CDeviceManager::GetRcvParamManager() {
    // Created on the first call and kept until the manager is destroyed. It belongs to no set, so
    // searches and teardowns leave it in place.
    if (!m_pRcvParamManager)
        m_pRcvParamManager = GetDeviceObjectFactory()->CreateRcvParamManager(this);
    return m_pRcvParamManager;
}
IRcvLayoutManager* CDeviceManager::GetRcvLayoutManager() {
    if (!m_pRcvLayoutManager)
        m_pRcvLayoutManager = GetDeviceObjectFactory()->CreateRcvLayoutManager(this);
    return m_pRcvLayoutManager;
}

// ---- discovery ----

CDeviceChainIO* CDeviceManager::GetDeviceChainIO(EnPrcSetCnntType cnntType, unsigned int addr,
                                                 int classMask, int port) {
    // Looks for the link of a known device in the local records. The pointer stays owned by the
    // records, and null means that no record matches.
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    for (auto* d : m_localDeviceInfos) {
        if (!d || !d->pChainIO) continue;
        // Only the upper four bits of the low byte must agree. 0x11 and 0x12 differ by 0x03 and
        // pass; 0x11 and 0x21 differ by 0x30 and are skipped.
        if (((d->cnntType ^ cnntType) & 0xF0) != 0) continue;
        // The class is tested as a bit mask, so one call can accept several classes.
        if (d->ipAddr != addr || (d->prcClass & classMask) == 0) continue;
        if (d->pChainIO->GetTargetPort() != port) continue;
        return d->pChainIO;
    }
    return nullptr;
}

// The search runs without the engine lock (it waits on the network); only
// taking its records into the sets holds it, so that the sets' users wait
// for the swap alone. The running discovery record keeps a second discovery,
// a teardown and the address query, which replace records, out meanwhile.
uint32_t CDeviceManager::DiscoveryProcessors(SProgressWatcherEx2* watcher) {
    // Refused if any operation is running, not only another search. The claim is released at the
    // end, after the swap, so nothing that asks this gate starts while the sets are being
    // replaced.
    if (!TryStartAlone(enTfDiscovery)) return RC_BUSY;
    const SDiscoverySettings settings = GetDiscoverySettings();
    const std::vector<unsigned int>& manual = settings.manualIPs;
    std::vector<SDeviceInfo*> found;
    std::vector<unsigned int> repeats;
    if (settings.strategy == enDetectSpecifiedIP) {
        // At most 255 specified addresses take part; the rest wait for a
        // shorter list.
        unsigned int addrs[255] = {};
        int ports[255];
        const int n = int(std::min<size_t>(manual.size(), 255));
        // Every specified address is searched on port 9099. Entries past n are filled too but are
        // not read, since n is passed as the count.
        for (int i = 0; i < 255; ++i) ports[i] = 9099;
        std::copy(manual.begin(), manual.begin() + n, addrs);
        SearchSpecial(addrs, ports, n, nullptr, settings, found, repeats);
    } else {
        CDeviceDiscovery discovery(m_discoveryBuf, settings);
        discovery.DiscoveryDevice(watcher);
        discovery.GetDeviceInfos(found);
        discovery.GetRepeatIP(repeats);
    }
    // Hands the found records over. From here the manager owns them, and found comes back empty.
    const uint32_t rc = TakeSearch(found, repeats, settings);
    SetCurrentProgressbFinish(enTfDiscovery, true);
    return rc;
}

// Takes the same path as a search with specified addresses, but with the caller's own addresses
// and ports. The stored strategy and address list still decide which records survive the merge.
uint32_t CDeviceManager::SpecialDiscoveryProcessors(unsigned int* addrs, int* ports, int count,
                                                    ICustomProgressbar* bar) {
    // Replacing the sets under a running operation is refused.
    if (!TryStartAlone(enTfDiscovery)) return RC_BUSY;
    const SDiscoverySettings settings = GetDiscoverySettings();
    std::vector<SDeviceInfo*> found;
    std::vector<unsigned int> repeats;
    SearchSpecial(addrs, ports, count, bar, settings, found, repeats);
    const uint32_t rc = TakeSearch(found, repeats, settings);
    SetCurrentProgressbFinish(enTfDiscovery, true);
    return rc;
}

// Checks that all records are finished and claims one under a single hold of the mutex, so two
// callers cannot both pass. The type is used as an index unchecked, so it must be a valid kind.
bool CDeviceManager::TryStartAlone(EnThreadFuncType type) {
    std::lock_guard<std::mutex> g(m_progressMutex);
    for (const auto& p : m_progress)
        if (!p.bFinish) return false;
    m_progress[type] = SThreadFuncProgress{false, false, 0.0f, 1};
    return true;
}

uint32_t CDeviceManager::TakeSearch(std::vector<SDeviceInfo*>& found,
                                    const std::vector<unsigned int>& repeats,
                                    const SDiscoverySettings& settings) {
    // The swap waits, without the lock, for the operations that use the
    // records; one that begins after the check reads the set under the lock,
    // so after the swap.
    // Uses this thread holds itself end only after the search: it waits for
    // the others' alone. New first uses wait meanwhile.
    const int own = tl_setUses;
    {
        std::lock_guard<std::mutex> u(m_useMutex);
        // Raised before the wait, so that first uses starting from now on hold back and the total
        // can fall.
        ++m_searchesWaiting;
    }
    for (;;) {
        {
            std::unique_lock<std::mutex> u(m_useMutex);
            m_useFree.wait(u, [this, own] { return m_setUsers <= own; });
        }
        // A thread that already held the lock may have begun a use after the wait above, because
        // BeginSetUse lets it through. So the total is checked again with the lock held.
        Lock();
        {
            std::lock_guard<std::mutex> u(m_useMutex);
            // Leaves the loop with the lock still held; the Unlock at the end of the method
            // belongs to it.
            if (m_setUsers <= own) break;
        }
        // The lock must be given up before waiting again, since the thread with the open use may
        // need it to finish.
        Unlock();
    }
    const uint32_t rc = SwapInSearch(found, repeats, settings);
    {
        std::lock_guard<std::mutex> u(m_useMutex);
        // The swap is complete at this point, so the uses woken here find the new sets.
        --m_searchesWaiting;
        m_useFree.notify_all();
    }
    // Also frees the sets just retired if no use is open. If this thread still holds one, they
    // stay until its last EndSetUse.
    Unlock();
    return rc;
}

uint32_t CDeviceManager::SwapInSearch(std::vector<SDeviceInfo*>& found,
                                      const std::vector<unsigned int>& repeats,
                                      const SDiscoverySettings& settings) {
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    m_sameIPAddrs.clear();
    // Keeps each repeated address once, in the order found. Several groups of one search can
    // report the same address.
    for (unsigned int ip : repeats)
        if (std::find(m_sameIPAddrs.begin(), m_sameIPAddrs.end(), ip) == m_sameIPAddrs.end())
            m_sameIPAddrs.push_back(ip);
    // Only the pointers move, and found is cleared so that the records keep a single owner.
    // RebuildFromNewRecords deletes them when it is done.
    m_newDeviceInfos.insert(m_newDeviceInfos.end(), found.begin(), found.end());
    found.clear();
    RebuildFromNewRecords(settings);
    {
        // A switch turned while the search ran still wants its own search.
        std::lock_guard<std::mutex> s(m_settingsMutex);
        m_bDeviceSetsDirty = m_bEnableStarNet != settings.enableStarNet;
    }
    // The code for repeated addresses is no failure of the swap: the new sets are already in place
    // when it is returned.
    return m_sameIPAddrs.empty() ? RC_OK : RC_SAME_IP;
}

void CDeviceManager::SearchSpecial(unsigned int* addrs, int* ports, int count,
                                   ICustomProgressbar* bar, const SDiscoverySettings& settings,
                                   std::vector<SDeviceInfo*>& found,
                                   std::vector<unsigned int>& repeats) {
    // The same grouping the tests see.
    const std::map<int, std::vector<SIPPort>> groups = GroupAddresses(addrs, ports, count);
    std::vector<CDeviceDiscovery*> discoveries;
    std::vector<std::thread> threads;
    // Only the first worker gets the progress bar, so it is not driven from several threads at
    // once.
    bool first = true;
    for (const auto& g : groups) {
        std::vector<unsigned int> ips;
        std::vector<int> ps;
        for (const auto& p : g.second) {
            ips.push_back(p.ip);
            ps.push_back(p.port);
        }
        // One discovery object for each group, so each worker collects its records apart. They are
        // deleted below, after the threads have ended and the results have been taken out.
        auto* d = new CDeviceDiscovery(m_discoveryBuf, settings);
        discoveries.push_back(d);
        threads.emplace_back(&CDeviceManager::DiscoveryProcessorThread, this, d, std::move(ips),
                             std::move(ps), first ? bar : nullptr);
        first = false;
    }
    // Joined rather than detached: a worker may still be returning from its
    // discovery object when it reports finished.
    for (auto& t : threads) t.join();
    for (auto* d : discoveries) {
        std::vector<SDeviceInfo*> records;
        d->GetDeviceInfos(records);
        found.insert(found.end(), records.begin(), records.end());
        std::vector<unsigned int> more;
        d->GetRepeatIP(more);
        repeats.insert(repeats.end(), more.begin(), more.end());
        delete d;
    }
}

std::map<int, std::vector<SIPPort>> CDeviceManager::GroupAddresses(const unsigned int* addrs,
                                                                   const int* ports, int count) {
    std::map<int, std::vector<SIPPort>> groups;
    for (int i = 0; addrs && ports && i < count; ++i)
        groups[i % 20].push_back({addrs[i], ports[i]});
    return groups;
}

void CDeviceManager::DiscoveryProcessorThread(CDeviceDiscovery* discovery,
                                              std::vector<unsigned int> addrs,
                                              std::vector<int> ports, ICustomProgressbar* bar) {
    if (addrs.empty()) {
        discovery->DiscoverySpecialDevice(nullptr, nullptr, 0, nullptr);
        return;
    }
    // The two lists are read side by side, so lists of different length are passed with a count of
    // 0.
    const int count = addrs.size() == ports.size() ? int(addrs.size()) : 0;
    discovery->DiscoverySpecialDevice(addrs.data(), ports.data(), count, bar);
}

// Puts ready-made records in place without a search. It takes ownership of them and clears the
// caller's list. The dirty flag is cleared at the end, or the next lookup would search and replace
// what was just set.
void CDeviceManager::ApplyDiscoveredRecords(std::vector<SDeviceInfo*>& records) {
    m_newDeviceInfos.insert(m_newDeviceInfos.end(), records.begin(), records.end());
    records.clear();
    RebuildFromNewRecords(GetDiscoverySettings());
    std::lock_guard<std::mutex> s(m_settingsMutex);
    m_bDeviceSetsDirty = false;
}

std::vector<CDeviceSet*> CDeviceManager::GetDeviceSets() {
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    // Copies the list, not the sets. The pointers need a use or the lock around them like any
    // other lookup.
    return m_deviceSets;
}

// The order matters. The records come first because sets are made from them; missing sets are then
// added, so that dealing out the links finds a set for each. Sorting comes before FixCurrentSet,
// which falls back to the first set.
void CDeviceManager::RebuildFromNewRecords(const SDiscoverySettings& settings) {
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    UpdateLocalDeviceInfos(true, settings);
    AddNewLocalDeviceSet(settings);
    UpdateLocalDeviceSets(settings);
    SortDeviceSet();
    for (auto* d : m_newDeviceInfos) delete d;  // links now belong to local records
    m_newDeviceInfos.clear();
    FixCurrentSet();
}

// Runs the same steps as RebuildFromNewRecords but leaves the new records in their list and the
// current set as it is.
bool CDeviceManager::UpdateDeviceSets() {
    const SDiscoverySettings settings = GetDiscoverySettings();
    UpdateLocalDeviceInfos(true, settings);
    AddNewLocalDeviceSet(settings);
    UpdateLocalDeviceSets(settings);
    SortDeviceSet();
    return true;
}

// Leaves out the merge of new records, so the sets are worked out from the local records as they
// stand.
bool CDeviceManager::UpdateDeviceSetsForManually() {
    const SDiscoverySettings settings = GetDiscoverySettings();
    AddNewLocalDeviceSet(settings);
    UpdateLocalDeviceSets(settings);
    SortDeviceSet();
    return true;
}

// Keeps the chosen set as long as it exists. With no sets at all the old ID stays, and becomes
// valid again if a set with it returns.
void CDeviceManager::FixCurrentSet() {
    if (!FindSet(m_curDeviceSetID) && !m_deviceSets.empty())
        m_curDeviceSetID = m_deviceSets.front()->GetID();
}

int CDeviceManager::GetAllNetProcessorIPs(unsigned int* addrs) {
    // Updating the records can pull links from under a running operation.
    if (!GetAllProgressbFinish()) return 0;
    const SDiscoverySettings settings = GetDiscoverySettings();
    CDeviceDiscovery discovery(m_discoveryBuf, settings);
    discovery.DiscoveryNetSender();
    discovery.GetDeviceInfos(m_newDeviceInfos);
    // Without pruning, specified-address mode with an unchanged list leaves the local records in
    // place, apart from USB ones. In the other cases records that did not answer are removed as in
    // a full search.
    UpdateLocalDeviceInfos(false, settings);
    int n = 0;
    for (auto* d : m_newDeviceInfos) {
        // Answers from the network decide how many there are; the caller's
        // array holds no more than kMaxListOut.
        if (d &&
            (d->prcClass == enSenderS || d->prcClass == enSenderZ || d->prcClass == enProcessorV) &&
            n < int(kMaxListOut)) {
            if (addrs) addrs[n] = d->ipAddr;
            ++n;
        }
        // Every record is deleted, also those of other classes and those past the cap. Its link is
        // left alone, because the local copy made by the update holds the same pointer.
        delete d;
    }
    m_newDeviceInfos.clear();
    return n;
}

bool CDeviceManager::InManualList(const SDiscoverySettings& settings, unsigned int addr) {
    const std::vector<unsigned int>& list = settings.manualIPs;
    return std::find(list.begin(), list.end(), addr) != list.end();
}

// Tells whether a link outlives the record given as except. New records count as well: a search
// can bring back a link that an old record already has, and deleting it would leave the new one
// pointing at freed memory.
bool CDeviceManager::LinkUsedElsewhere(CDeviceChainIO* link, const SDeviceInfo* except) {
    if (!link) return false;
    for (auto* d : m_localDeviceInfos)
        if (d && d != except && d->pChainIO == link) return true;
    for (auto* d : m_newDeviceInfos)
        if (d && d->pChainIO == link) return true;
    return false;
}

// Takes one link out of a set's input and output, keeping the others in
// their order.
static void DropLink(CDeviceSetIO* io, CDeviceChainIO* link) {
    std::vector<CDeviceChainIO*> links;
    io->GetChainIOInfo(links);
    if (std::find(links.begin(), links.end(), link) == links.end()) return;
    // Removal by address could miss this link or take another one, so all links are removed and
    // the rest put back. A set without the link returned above and is not touched.
    io->RemoveAllChainIO();
    for (auto* l : links)
        if (l != link) io->AddChainIO(l);
}

// Removes one local record, takes its link out of the sets and retires sets left without an
// address. The index must be valid and its entry not null. Later records move down by one, so a
// caller walking forward stays at the same index.
void CDeviceManager::RemoveRecord(size_t index) {
    SDeviceInfo* k = m_localDeviceInfos[index];
    // A link another record still holds stays alive with that record.
    const bool deleteLink = k->pChainIO && !LinkUsedElsewhere(k->pChainIO, k);
    bool emptied = false;
    for (size_t i = 0; i < m_deviceSets.size();) {
        CDeviceSet* s = m_deviceSets[i];
        CDeviceSetIO* io = s->GetDeviceSetIO();
        if (!io) {
            ++i;
            continue;
        }
        if (emptied) {
            // Past the first emptied set only a set that still holds this
            // very link lets go of it: the link is deleted below.
            std::vector<CDeviceChainIO*> links;
            io->GetChainIOInfo(links);
            if (std::find(links.begin(), links.end(), k->pChainIO) == links.end()) {
                ++i;
                continue;
            }
        }
        io->RemoveChainIO(k->ipAddr);
        // The record's address need not be its link's (a play box seen over
        // USB networking): a link about to be deleted leaves by identity too.
        if (deleteLink) DropLink(io, k->pChainIO);
        if (s->GetIPAddrs(nullptr) == 0) {
            RetireSet(s);
            // The next set moves into position i, so the loop goes on without advancing.
            m_deviceSets.erase(m_deviceSets.begin() + long(i));
            emptied = true;
            continue;
        }
        ++i;
    }
    // Follows the loop, because the sets must have let go of the link before it is deleted.
    if (deleteLink) delete k->pChainIO;
    delete k;
    m_localDeviceInfos.erase(m_localDeviceInfos.begin() + long(index));
}

// Compares only the transport part of the connection type, so a device that changed between
// cascade and star on the same transport still counts as the same. The port is not compared.
static bool SameDevice(const SDeviceInfo* a, const SDeviceInfo* b) {
    return ((a->cnntType ^ b->cnntType) & 0xF0) == 0 && a->prcClass == b->prcClass &&
           a->prcSubClass == b->prcSubClass && a->prcType == b->prcType && a->ipAddr == b->ipAddr;
}

void CDeviceManager::UpdateLocalDeviceInfos(bool prune) {
    UpdateLocalDeviceInfos(prune, GetDiscoverySettings());
}

// Brings the local records in line with the new ones in two passes: the first updates or removes
// old records, the second copies in those not yet present. Sets can shrink or be retired here
// through RemoveRecord, but none is created.
void CDeviceManager::UpdateLocalDeviceInfos(bool prune, const SDiscoverySettings& settings) {
    m_localDeviceInfos.erase(
        std::remove(m_localDeviceInfos.begin(), m_localDeviceInfos.end(), nullptr),
        m_localDeviceInfos.end());
    const bool manual = settings.strategy == enDetectSpecifiedIP;
    if (manual)
        for (size_t i = m_localDeviceInfos.size(); i-- > 0;)
            if (m_localDeviceInfos[i]->cnntType == enCnntUSB) RemoveRecord(i);

    for (size_t i = 0; i < m_localDeviceInfos.size();) {
        SDeviceInfo* k = m_localDeviceInfos[i];
        // With an unchanged list, membership is checked before the match. With a changed list the
        // match against the new records alone decides.
        if (manual && !settings.manualIPsChanged) {
            if (!prune) break;
            if (!InManualList(settings, k->ipAddr)) {
                RemoveRecord(i);
                continue;
            }
        }
        // An empty search result removes the record, so a search that finds nothing ends with no
        // local records.
        if (m_newDeviceInfos.empty()) {
            RemoveRecord(i);
            continue;
        }
        SDeviceInfo* found = nullptr;
        for (auto* f : m_newDeviceInfos)
            if (f && k->pChainIO && f->pChainIO && SameDevice(k, f)) {
                found = f;
                break;
            }
        if (found) {
            // The record takes over the new type. Without this the exact comparison in the second
            // pass would miss it and add the device again.
            if (found->cnntType != k->cnntType) k->cnntType = found->cnntType;
            ++i;
            continue;
        }
        bool linkShared = false;
        for (auto* f : m_newDeviceInfos)
            if (f && f->pChainIO == k->pChainIO && k->pChainIO) linkShared = true;
        // A new record carries the same link, so only the old record is deleted. RemoveRecord
        // would also take the link out of the sets.
        if (linkShared) {
            delete k;
            m_localDeviceInfos.erase(m_localDeviceInfos.begin() + long(i));
            continue;
        }
        RemoveRecord(i);
    }
    if (manual) {
        // A list set while the search ran is still new to the next one.
        std::lock_guard<std::mutex> s(m_settingsMutex);
        if (m_manualSpecifyIPs == settings.manualIPs) m_bManualIPsChanged = false;
    }

    for (auto* f : m_newDeviceInfos) {
        if (!f) continue;
        bool present = false;
        for (auto* k : m_localDeviceInfos)
            if (k == f ||
                (k->cnntType == f->cnntType && k->prcClass == f->prcClass &&
                 k->prcSubClass == f->prcSubClass && k->prcType == f->prcType &&
                 k->ipAddr == f->ipAddr && k->port == f->port && k->pChainIO == f->pChainIO))
                present = true;
        if (!present) {
            auto* copy = new SDeviceInfo;
            // A byte copy, so the copy and the new record share one link pointer. That is why the
            // new records are later deleted without their links.
            std::memcpy(static_cast<void*>(copy), f, sizeof(SDeviceInfo));
            m_localDeviceInfos.push_back(copy);
        }
    }
}

// Builds the summary that a set's information holder keeps. The caller owns it until the
// CDeviceInfo constructor takes it over.
static SPlayBoxDiscoveryInfo* NewPlayBoxSummary(const SDeviceInfo* d) {
    auto* pb = new SPlayBoxDiscoveryInfo;
    std::memset(pb, 0, sizeof(*pb));
    std::memcpy(pb->name, d->name, sizeof(pb->name));
    std::memcpy(pb->password, d->password, sizeof(pb->password));
    std::memcpy(pb->ipText, d->ipText, sizeof(pb->ipText));
    std::memcpy(pb->type, d->type, sizeof(pb->type));
    std::memcpy(pb->serial, d->serial, sizeof(pb->serial));
    std::memcpy(pb->version, d->version, sizeof(pb->version));
    std::memcpy(pb->flags, d->flags, sizeof(pb->flags));
    std::memcpy(pb->extra, d->extra, sizeof(pb->extra));
    // Fields are fixed-size texts; keep each one terminated.
    pb->name[sizeof(pb->name) - 1] = pb->password[sizeof(pb->password) - 1] = 0;
    pb->ipText[sizeof(pb->ipText) - 1] = pb->type[sizeof(pb->type) - 1] = 0;
    pb->serial[sizeof(pb->serial) - 1] = pb->version[sizeof(pb->version) - 1] = 0;
    return pb;
}

// Returns 0 for a set without links, which is why callers also test the result against 0 before
// trusting a match.
static unsigned int FirstLinkAddr(CDeviceSet* s) {
    std::vector<unsigned int> all(size_t(s->GetIPAddrs(nullptr)));
    if (all.empty()) return 0;
    s->GetIPAddrs(all.data());
    return all[0];
}

void CDeviceManager::AddNewLocalDeviceSet() {
    AddNewLocalDeviceSet(GetDiscoverySettings());
}

// Creates a set for each served record that no existing set covers. Sets are added during the
// walk, so later records are checked against those made for earlier ones: two USB devices of the
// same class and type end up with one set.
void CDeviceManager::AddNewLocalDeviceSet(const SDiscoverySettings& settings) {
    const bool starNet = settings.enableStarNet;
    for (auto* d : m_localDeviceInfos) {
        // A record without a processor object the engine can serve never
        // becomes a set.
        if (!d || !IsServedPrcClass(d->prcClass)) continue;
        bool covered = false;
        for (auto* s : m_deviceSets) {
            const int st = s->GetPrcSetCnntType();
            const bool same = s->GetPrcClass() == d->prcClass && s->GetPrcType() == d->prcType;
            if (!same) continue;
            if (st == enCnntUSBSpecial) {
                covered = d->cnntType == enCnntUSBSpecial;
            } else if (st == enCnntUSB) {
                // USB sets cover by class and type alone, without looking at the address.
                covered = d->cnntType == enCnntUSB;
            } else if (d->cnntType != enCnntUSB && d->cnntType != enCnntUSBSpecial) {
                const unsigned int first = FirstLinkAddr(s);
                if (!starNet) {
                    // A star set left from before the switch went off takes no
                    // link in the refresh: it covers nothing.
                    covered = st != enCnntTCPStarNet && st != enCnntUDPStarNet &&
                              first == d->ipAddr && first != 0;
                } else if (st == enCnntTCPCascade || st == enCnntUDPCascade) {
                    covered = (d->cnntType & 1) && first == d->ipAddr && first != 0;
                } else if (st == enCnntTCPStarNet || st == enCnntUDPStarNet) {
                    // Only a star network of the same transport: the refresh
                    // fills a star set with records of its own type alone, so
                    // a TCP device "covered" by a UDP set would get no set.
                    covered = (d->cnntType & 2) != 0 && ((d->cnntType ^ st) & 0xF0) == 0;
                }
            }
            if (covered) break;
        }
        if (covered) continue;
        SCreateSetInfo info;
        info.bEnableStarNet = starNet;
        info.cnntType = d->cnntType;
        info.prcClass = d->prcClass;
        info.prcSubClass = d->prcSubClass;
        info.prcType = d->prcType;
        info.pChainIO = d->pChainIO;
        info.pPlayBoxInfo = NewPlayBoxSummary(d);
        auto* s = new CDeviceSet(info);
        delete info.pPlayBoxInfo;  // null unless the holder did not take it
        // The holder has no processor object, so the set could not answer anything and is deleted
        // before it is listed. No other thread has seen it, so it need not be retired.
        if (!s->GetDeviceInfoHolder()->IsComplete()) {
            delete s;
            continue;
        }
        m_deviceSets.push_back(s);
    }
}

void CDeviceManager::UpdateLocalDeviceSets() {
    UpdateLocalDeviceSets(GetDiscoverySettings());
}

// Takes the links out of each set and deals them out again from the local records, then retires
// sets that got none. Simulated sets keep what they have.
void CDeviceManager::UpdateLocalDeviceSets(const SDiscoverySettings& settings) {
    // Indexes of records already dealt out. It lives across all sets, so a record goes to one set
    // at most, and sets earlier in the list choose first.
    std::set<size_t> used;
    const bool starNet = settings.enableStarNet;
    const bool manualList = settings.strategy == enDetectSpecifiedIP && !settings.manualIPs.empty();
    for (size_t i = 0; i < m_deviceSets.size();) {
        CDeviceSet* s = m_deviceSets[i];
        CDeviceInfo* info = s->GetDeviceInfoHolder();
        if (!info || !info->IsComplete()) {
            RetireSet(s);
            m_deviceSets.erase(m_deviceSets.begin() + long(i));
            continue;
        }
        if (s->GetPrcSetCnntType() == enCnntSimulate) {
            ++i;
            continue;
        }
        CDeviceSetIO* io = s->GetDeviceSetIO();
        io->RemoveAllChainIO();
        const int st = s->GetPrcSetCnntType();
        int added = 0;
        unsigned int firstAddr = 0;
        for (size_t k = 0; k < m_localDeviceInfos.size(); ++k) {
            if (used.count(k)) continue;
            SDeviceInfo* d = m_localDeviceInfos[k];
            if (!d || !d->pChainIO) continue;
            if (manualList && !InManualList(settings, d->ipAddr)) continue;
            if (d->prcClass != s->GetPrcClass() || d->prcType != s->GetPrcType()) continue;
            // With star networking off, a set that has its first link takes a second only from the
            // same address.
            if (!starNet && added == 1 && d->ipAddr != firstAddr) continue;
            bool fits = false;
            if (d->cnntType == enCnntUSB)
                fits = st == enCnntUSB;
            else if (d->cnntType == enCnntUSBSpecial)
                fits = st == enCnntUSBSpecial;
            else if (!starNet)
                fits = (((d->cnntType & 0x10) && st == enCnntTCPCascade) ||
                        ((d->cnntType & 0x20) && st == enCnntUDPCascade)) &&
                       d->ipAddr == io->GetCreateIPAddr();
            else
                fits = (d->cnntType == enCnntTCPCascade || d->cnntType == enCnntUDPCascade ||
                        d->cnntType == enCnntTCPStarNet || d->cnntType == enCnntUDPStarNet) &&
                       d->cnntType == st;
            if (!fits) continue;
            io->AddChainIO(d->pChainIO);
            used.insert(k);
            if (added++ == 0) firstAddr = d->ipAddr;
            // Cascade sets and play boxes stop at one link. A star set goes on, so three matching
            // records give it three links.
            if (st == enCnntUDPCascade || st == enCnntTCPCascade ||
                s->GetPrcSubClass() == enPrcSubPlayBox)
                break;
        }
        // Tested after the dealing, so a set whose devices have all gone is retired in the same
        // pass.
        if (s->GetIPAddrs(nullptr) == 0) {
            RetireSet(s);
            m_deviceSets.erase(m_deviceSets.begin() + long(i));
            continue;
        }
        ++i;
    }
}

void CDeviceManager::SortDeviceSet() {
    // The first set after sorting is the fallback for the current one, so the order decides which
    // set callers get when their choice is gone. CompareLess must be a strict ordering for
    // std::sort.
    std::sort(m_deviceSets.begin(), m_deviceSets.end(), CDeviceSet::CompareLess);
}

// Drops all sets, links and records. The sets are retired first, which takes the links out of
// them; only then can the links be deleted. The sets themselves stay allocated until
// FreeRetiredSets or the destructor deletes them.
void CDeviceManager::TearDown() {
    std::lock_guard<std::recursive_mutex> sets(m_setsMutex);
    for (auto* s : m_deviceSets) RetireSet(s);
    m_deviceSets.clear();
    // Collected before the records are deleted, because the pointers are read from them. Two
    // records with the same link leave one entry here, so it is deleted once.
    std::set<CDeviceChainIO*> links;
    for (auto* d : m_localDeviceInfos)
        if (d && d->pChainIO) links.insert(d->pChainIO);
    for (auto* d : m_newDeviceInfos)
        if (d && d->pChainIO) links.insert(d->pChainIO);
    for (auto* l : links) delete l;  // each shared link once
    for (auto* d : m_localDeviceInfos) delete d;
    m_localDeviceInfos.clear();
    for (auto* d : m_newDeviceInfos) delete d;
    m_newDeviceInfos.clear();
}

// Puts the settings back to their constructor values and clears progress and repeated addresses.
// The engine lock is held throughout, and its release at the end frees the retired sets if no use
// is open.
void CDeviceManager::ResetToDefaults() {
    const CHold hold(this);
    TearDown();
    m_curDeviceSetID = GUID{};
    // Taken after TearDown has released the sets mutex, so the two are not locked here in the
    // opposite order to the swap.
    std::unique_lock<std::mutex> settings(m_settingsMutex);
    m_detectStrategy = enDetectUSBFirst;
    m_bEnableStarNet = true;
    m_bDeviceSetsDirty = true;
    m_targetDevice = 1;
    m_curDeviceIP = 0;
    m_manualSpecifyIPs.clear();
    m_bManualIPsChanged = false;
    settings.unlock();
    m_sameIPAddrs.clear();
    std::memset(m_discoveryBuf, 0, sizeof(m_discoveryBuf));
    std::lock_guard<std::mutex> p(m_progressMutex);
    // Overwrites the records of running operations too, so their progress and cancel state is
    // lost.
    for (auto& r : m_progress) r = SThreadFuncProgress{};
}

// Drops everything unless an operation is running. Open uses are not waited for: their sets lose
// the links at once but stay allocated until the last use ends.
uint32_t CDeviceManager::DisconnectWithProcessors() {
    if (!GetAllProgressbFinish()) return RC_BUSY;
    TearDown();
    FreeRetiredSets();
    return RC_OK;
}
