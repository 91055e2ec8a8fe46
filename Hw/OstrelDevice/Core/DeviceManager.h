#pragma once
// The process-wide device manager: owns the device records with their links,
// the device sets built from them, the discovery settings, the engine lock
// and the progress records of long operations.
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include "IDeviceManager.h"

class CDeviceSet;
class CDeviceChainIO;
class CDeviceDiscovery;
struct SDeviceInfo;
struct SDiscoverySettings;

struct SThreadFuncProgress {
    bool bCancel = false;
    bool bFinish = true;
    float fValue = 0.0f;
    uint64_t nOpRet = 1;
};

struct SIPPort {
    unsigned int ip;
    int port;
};

class CDeviceManager : public IDeviceManager {
public:
    static CDeviceManager* getInstance();

    bool Lock() override;
    void Unlock() override;
    void BeginSetUse() override;
    void EndSetUse() override;
    uint32_t DiscoveryProcessors(SProgressWatcherEx2* watcher) override;
    uint32_t SpecialDiscoveryProcessors(unsigned int* addrs, int* ports, int count,
                                        ICustomProgressbar* bar) override;
    uint32_t DisconnectWithProcessors() override;
    void SetDetectStrategy(EnDetectStrategy strategy) override;
    void SetTargetDevice(int kindMask) override;
    void SetManualIPList(unsigned int* addrs, int count) override;
    void SetEnableStarNet(bool enable) override;
    uint32_t SetCurDeviceSet(GUID id) override;
    void SetCustomID(int id) override;
    uint32_t ChangeCurDeviceSet(unsigned int addr) override;
    int GetAllNetProcessorIPs(unsigned int* addrs) override;
    int GetAllDeviceSetsInfo(SDeviceSetInfo* infos) override;
    uint32_t GetCurDeviceIP(unsigned int* addr) override;
    int GetDeviceSetIPList(GUID id, unsigned int* addrs) override;
    IDeviceSet* GetCurDeviceSet() override;
    IDeviceSet* GetDeviceSet(GUID id) override;
    void GetSameIPAddr(unsigned int* addrs, int* count) override;
    void ManuallyAddDevice(SMAPrcInfo* info) override;
    void ManuallyDeleteDevice(unsigned int addr) override;
    bool IsSameIPAddrExist() override;
    uint32_t SaveRcvInfoToVHDL(void* param, bool flag) override;

    IDeviceInfo* GetDeviceInfo() override;
    IProcessorInfo* GetProcessorInfo() override;
    IProcessorSInfo* GetProcessorSInfo() override;
    IProcessorZInfo* GetProcessorZInfo() override;
    IProcessorVInfo* GetProcessorVInfo() override;
    IReceiverInfo* GetReceiverInfo() override;
    IFuncCardInfo* GetFuncCardInfo() override;
    IFiberSRInfo* GetFiberSRInfo() override;
    IProcessorOP* GetProcessorOP() override;
    IProcessorSOP* GetProcessorSOP() override;
    IProcessorSUpgrade* GetProcessorSUpgrade() override;
    IProcessorZOP* GetProcessorZOP() override;
    IProcessorZUpgrade* GetProcessorZUpgrade() override;
    IProcessorVOP* GetProcessorVOP() override;
    IProcessorVUpgrade* GetProcessorVUpgrade() override;
    IReceiverOP* GetReceiverOP() override;
    IReceiverUpgrade* GetReceiverUpgrade() override;
    IFuncCardOP* GetFuncCardOP() override;
    IFuncCardUpgrade* GetFuncCardUpgrade() override;
    IFiberSROP* GetFiberSROP() override;
    IFiberSRUpgrade* GetFiberSRUpgrade() override;
    IRcvParamManager* GetRcvParamManager() override;
    IRcvLayoutManager* GetRcvLayoutManager() override;

    float GetCurrentProgressValue(EnThreadFuncType type) override;
    bool GetCurrentProgressbFinish(EnThreadFuncType type) override;
    uint64_t GetCurrentProgressOpRet(EnThreadFuncType type) override;
    bool CancelCurrentProgressOp(EnThreadFuncType type) override;
    bool GetCurrentProgressOpbCancel(EnThreadFuncType type) override;

    ~CDeviceManager() override;

    // Engine side.
    EnDetectStrategy GetDetectStrategy();
    int GetTargetDevice();
    bool GetbEnableStarNet();
    void GetManualSpecifyIPs(std::vector<unsigned int>& out);
    // The settings in one step, for a search to run with throughout.
    SDiscoverySettings GetDiscoverySettings();
    CDeviceChainIO* GetDeviceChainIO(EnPrcSetCnntType cnntType, unsigned int addr, int classMask,
                                     int port);
    bool GetAllProgressbFinish();
    void SetCurrentProgressStart(EnThreadFuncType type);
    void SetCurrentProgressbFinish(EnThreadFuncType type, bool finish);
    void SetCurrentProgressValue(EnThreadFuncType type, float value);
    void SetCurrentProgressOpRet(EnThreadFuncType type, uint64_t ret);
    // Starts record `type` unless it is running (false), in one step with
    // the look at the others: *othersRunning tells whether any other record
    // was running at that moment.
    bool TryStartProgress(EnThreadFuncType type, bool* othersRunning);

    void UpdateLocalDeviceInfos(bool prune);
    void AddNewLocalDeviceSet();
    void UpdateLocalDeviceSets();
    void SortDeviceSet();
    bool UpdateDeviceSets();
    bool UpdateDeviceSetsForManually();
    void DiscoveryProcessorThread(CDeviceDiscovery* discovery, std::vector<unsigned int> addrs,
                                  std::vector<int> ports, ICustomProgressbar* bar);

    // Pair i of the specified addresses goes to worker i mod 20, in order.
    static std::map<int, std::vector<SIPPort>> GroupAddresses(const unsigned int* addrs,
                                                              const int* ports, int count);
    // Takes records as a discovery pass would deliver them and rebuilds the
    // sets from them (the steps after the search of a discovery).
    void ApplyDiscoveredRecords(std::vector<SDeviceInfo*>& records);
    // Back to the state of a fresh process: sets, records and links freed,
    // settings and progress records as constructed. For a client that
    // restarts the engine without restarting the process, and for tests.
    void ResetToDefaults();
    // Sets in their current order, for the engine's own code.
    std::vector<CDeviceSet*> GetDeviceSets();
    // Whether a search waits to take its records into the sets.
    bool IsSearchWaiting();
    // Set uses held, and first uses waiting for a search's swap.
    int SetUseCount();
    int UsesWaitingForASearch();
    // Sets dropped but not yet freed: a use or the lock was held somewhere.
    size_t RetiredSetCount();
    // For tests: called by the shortcut getters between finding the set
    // and reading from it.
    static void SetLookupSeam(void (*seam)());
    // For tests: called by GetCurDeviceSet with the set list it looks in.
    static void SetCurSetLookupSeam(void (*seam)(std::recursive_mutex& setList));
    // For tests: called by Lock on a thread that finds the lock held by
    // another, before it waits for it.
    static void SetLockWaitSeam(void (*seam)());

    // The address and set lists handed out carry no size; callers give room
    // for 255 or 256 entries, so no more than this many are written.
    static constexpr size_t kMaxListOut = 255;
    // Copies at most kMaxListOut entries (none without an array); the count
    // written.
    static int CopyOutList(const std::vector<unsigned int>& list, unsigned int* out);

private:
    CDeviceManager();
    // Starts the record when no record runs, in one step.
    bool TryStartAlone(EnThreadFuncType type);
    // The searches of the specified addresses, 20 at a time, without the lock.
    void SearchSpecial(unsigned int* addrs, int* ports, int count, ICustomProgressbar* bar,
                       const SDiscoverySettings& settings, std::vector<SDeviceInfo*>& found,
                       std::vector<unsigned int>& repeats);
    // Under the lock: the records found replace the sets' records, built
    // with the settings the search ran with.
    uint32_t TakeSearch(std::vector<SDeviceInfo*>& found, const std::vector<unsigned int>& repeats,
                        const SDiscoverySettings& settings);
    uint32_t SwapInSearch(std::vector<SDeviceInfo*>& found,
                          const std::vector<unsigned int>& repeats,
                          const SDiscoverySettings& settings);
    void RebuildFromNewRecords(const SDiscoverySettings& settings);
    void UpdateLocalDeviceInfos(bool prune, const SDiscoverySettings& settings);
    void AddNewLocalDeviceSet(const SDiscoverySettings& settings);
    void UpdateLocalDeviceSets(const SDiscoverySettings& settings);
    void FixCurrentSet();
    void RediscoverIfDirty();
    void TearDown();
    void RemoveRecord(size_t index);
    // A dropped set keeps its memory, without links, until no thread holds a
    // set use or the lock: a user may still read it.
    void RetireSet(CDeviceSet* set);
    void FreeRetiredSets();
    // The lock as Lock and Unlock take it, for the engine's own holds.
    class CHold;
    bool LinkUsedElsewhere(CDeviceChainIO* link, const SDeviceInfo* except);
    CDeviceSet* FindSet(const GUID& id);
    static bool InManualList(const SDiscoverySettings& settings, unsigned int addr);

    std::recursive_mutex m_lock;
    // The set list and the repeated addresses: a discovery swaps them under
    // this mutex, the lookups read them under it. Apart from the engine lock,
    // which callers hold across their waits.
    std::recursive_mutex m_setsMutex;
    std::vector<CDeviceSet*> m_deviceSets;
    std::vector<SDeviceInfo*> m_localDeviceInfos;
    std::vector<SDeviceInfo*> m_newDeviceInfos;
    GUID m_curDeviceSetID;
    // The search's settings have a mutex of their own: a discovery copies
    // them without waiting for the engine lock, which a query may hold.
    // It guards the settings below and m_bDeviceSetsDirty.
    mutable std::mutex m_settingsMutex;
    EnDetectStrategy m_detectStrategy;
    bool m_bEnableStarNet;
    bool m_bDeviceSetsDirty;
    uint32_t m_targetDevice;
    uint32_t m_curDeviceIP;
    std::vector<unsigned int> m_manualSpecifyIPs;
    bool m_bManualIPsChanged;
    std::vector<unsigned int> m_sameIPAddrs;
    char m_discoveryBuf[1024];
    std::mutex m_progressMutex;
    // Operations using the sets' records beside a discovery.
    std::mutex m_useMutex;
    std::condition_variable m_useFree;
    int m_setUsers = 0;
    // Searches waiting for the other threads' uses to end; a first use waits
    // for them, so a search is never starved.
    int m_searchesWaiting = 0;
    int m_usesWaiting = 0;
    std::vector<CDeviceSet*> m_retiredSets;
    SThreadFuncProgress m_progress[enTfCount];
    IRcvParamManager* m_pRcvParamManager;
    IRcvLayoutManager* m_pRcvLayoutManager;
};
