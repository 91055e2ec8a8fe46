/*
 * The factory hands the engine these fakes in place of the real family objects, so a device set
 * can be built and driven without hardware. A command goes from CFakePacker, which logs the
 * request and fills the record, to CFakeLink, which logs the bytes and writes the chosen answer
 * into the same record. The packer's switches and log and the processor's connection map are
 * static: they are shared by every instance and nothing here clears them, so a test sets them
 * itself. Receiver lists belong to each object instead and are reached through the factory's
 * lastReceiverInfo.
 */
#pragma once
// Fakes for device-set tests: a link whose outcome the test chooses, a
// family packer that records what it was asked to pack, and family objects
// with receiver lists the test fills.
#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CmdAnalysis.h"
#include "DeviceChainIO.h"
#include "DeviceObjectFactory.h"
#include "SendCmdReceiveData.h"
#include "ThreadNotifyCallback.h"

class CFakeLink : public CDeviceChainIO {
public:
    CFakeLink(unsigned int ip, bool threaded) : m_ip(ip), m_threaded(threaded) {}
    // The worker uses this object's members, and destroying a joinable std::thread terminates the
    // process, so the join comes first.
    ~CFakeLink() override { Join(); }

    unsigned int GetIPAddr() override { return m_ip; }
    unsigned short GetTargetPort() override { return port; }
    bool IsOpen() override { return open; }
    // Only one waiter can hold the link. While a callback is set, a second one is refused and the
    // first kept, which HoldCallback uses to make the link look busy.
    bool SetNotifyCallback(CThreadNotifyCallback* cb) override {
        if (m_notify) return false;
        m_notify = cb;
        return true;
    }
    // Joining before clearing lets a running worker still signal its callback; afterwards no
    // worker can touch the callback or the record. This join also frees m_thread, so it belongs
    // between two threaded commands: assigning over a joinable std::thread terminates the process.
    void CancelNotifyCallback() override {
        Join();
        m_notify = nullptr;
    }
    bool HasNotifyThread() const override { return m_threaded; }
    // Another waiter (a discovery) holding the link's callback.
    void HoldCallback(CThreadNotifyCallback* cb) { m_notify = cb; }
    // Unlike CancelNotifyCallback this does not join; it only undoes HoldCallback.
    void ReleaseCallback() { m_notify = nullptr; }
    CThreadNotifyCallback* Holder() const { return m_notify; }
    // False means the record is already complete on return and no signal follows. True means the
    // command was accepted and the caller waits for the callback, so the record must outlive the
    // worker. Refused or not, every call is counted and its bytes are copied by length, which
    // keeps zero bytes inside them.
    bool WriteRead(CSendCmdReceiveData* r) override {
        ++calls;
        sentAt = std::chrono::steady_clock::now();
        sent.emplace_back(reinterpret_cast<char*>(r->GetSendData()), r->GetSendDataLen());
        if (!m_threaded) {
            Finish(r);
            return false;
        }
        // No worker starts and the record keeps the result it came with, so only the waiter's own
        // time-out ends the exchange.
        if (silent) return true;  // accepted, never signalled
        m_thread = std::thread([this, r] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            answeredAt = std::chrono::steady_clock::now();
            // The record is filled before the callback fires; in the other order a woken waiter
            // could read it without its reply or result.
            Finish(r);
            if (m_notify) m_notify->ThreadNotifyCallback();
        });
        return true;
    }

    bool open = true;
    bool silent = false;
    int delayMs = 20;
    unsigned short port = 9099;
    uint64_t result = 0;
    std::string reply;
    int calls = 0;
    std::vector<std::string> sent;
    // When the last command went out, and when its threaded answer came.
    std::chrono::steady_clock::time_point sentAt, answeredAt;

private:
    // An empty reply adds no receive block at all, rather than a block of length zero; the result
    // is set either way.
    void Finish(CSendCmdReceiveData* r) {
        if (!reply.empty())
            r->AddReceiveData(reinterpret_cast<const unsigned char*>(reply.data()),
                              unsigned(reply.size()));
        r->SetRetHRESULT(result);
    }
    void Join() {
        if (m_thread.joinable()) m_thread.join();
    }
    unsigned int m_ip;
    bool m_threaded;
    CThreadNotifyCallback* m_notify = nullptr;
    std::thread m_thread;
};

struct SPackCall {
    unsigned op;
    unsigned char arg;
    // A copy, because the caller's sender array need not outlive the call.
    std::vector<unsigned int> senders;
    unsigned short frames;
};

// Packs the payload as the command; lists of more than one sender are
// refused when refuseLists is set, and every operation when refuseAll is.
class CFakePacker : public CCmdAnalysis {
public:
    explicit CFakePacker(SCreateSetInfo& info) : CCmdAnalysis(info) {}
    bool CommandPack(unsigned int op, unsigned char arg, unsigned int* senders, int count, int,
                     unsigned char, unsigned short frames, unsigned char* payload, unsigned int len,
                     CSendCmdReceiveData* r) override {
        // Logged before any refusal, so refused attempts are in the log too. With refuseLists set,
        // a list of 3 senders is logged and refused, while a following call for 1 sender is logged
        // and packed.
        calls.push_back({op, arg, std::vector<unsigned int>(senders, senders + count), frames});
        // Clearing comes before the refusal, so a refused record carries nothing over from an
        // earlier command.
        r->SetToDefault();
        if (refuseAll || (refuseLists && count > 1)) return false;
        r->SetOpType(op);
        r->SetSendData(payload, len);
        // A frame count of 0 marks a command that expects no reply.
        r->SetHasRetData(frames > 0);
        return true;
    }
    bool UnpackFrameHeader(CSendCmdReceiveData* r) override {
        ++unpacks;
        // unpackOk matters only when RemoveFront4Byte returns false; when that returns true, the
        // unpack succeeds even with unpackOk cleared.
        return r->RemoveFront4Byte() || unpackOk;
    }
    // Defined here, so every test binary that includes the fakes has them.
    inline static bool refuseLists = false;
    inline static bool refuseAll = false;
    inline static bool unpackOk = true;
    inline static std::vector<SPackCall> calls;
    inline static int unpacks = 0;
};

class CFakeSView : public IProcessorSInfo {
public:
    SSenderCardInfo* GetSenderSInfoByIndex(int) override { return nullptr; }
    SSenderCardInfo* GetSenderSInfoByID(unsigned int) override { return nullptr; }
    int GetProcessorCount() override { return 0; }
    bool GetSenderTypeName(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeVersionDesp(unsigned int, char*, int&) override { return false; }
    bool IsEnableBetterGray(unsigned int) override { return false; }
    int GetRealTimeBright(unsigned int) override { return 0; }
    float GetBrightness(unsigned int) override { return 0.0f; }
    bool IsColorTempEnabled(unsigned int) override { return false; }
    int GetColorTempture(unsigned int) override { return 0; }
    SSenderTypeVersion GetSenderTypeVersion(unsigned int) override { return {}; }
    double GetPortUsePercent(unsigned int, int, int) override { return 0.0; }
    bool IsLayoutMapFromProcessor(unsigned int) override { return false; }
    SPortArea GetPortArea(unsigned int, int) override { return {}; }
    bool IsScreenLocked(unsigned int) override { return false; }
};

class CFakeProcessorInfo : public IProcessorInfo {
public:
    // The view is a member, so the pointer lives only as long as this object. Clearing familyView
    // gives a processor with no family view at all, as the Z and V getters are null as well.
    IProcessorSInfo* GetProcessorSInfo() override { return familyView ? &m_s : nullptr; }
    IProcessorZInfo* GetProcessorZInfo() override { return nullptr; }
    IProcessorVInfo* GetProcessorVInfo() override { return nullptr; }
    void DeleteAllProcessorInfo() override {}
    bool IsConnectedByIndex(int) override { return false; }
    bool IsConnectedByID(unsigned int) override { return false; }
    bool IsLayoutMapFromProcessor(unsigned int) override { return false; }
    int GetProcessorCount() override { return 0; }
    int GetMaxPortCount() override { return 0; }
    int GetPortCountByIndex(int, bool) override { return 0; }
    int GetPortCountByID(unsigned int) override { return 0; }
    bool IsPortConnectRcvsByIndex(int, int) override { return false; }
    double GetPortUsePercent(unsigned int, int, int) override { return 0.0; }
    bool GetSenderTypeName(unsigned int, char*, int&) override { return false; }
    bool GetSenderTypeVersionDesp(unsigned int, char*, int&) override { return false; }
    SPortArea GetPortArea(unsigned int, int) override { return {}; }
    bool GetPlayboxIsUSBConnected() override { return false; }
    bool GetPlayBoxSerial(char*, int) override { return false; }
    bool GetPlayBoxIPAddr(char*, int) override { return false; }
    bool GetPlayBoxType(char*, int) override { return false; }
    bool GetPlayBoxName(char*, int) override { return false; }
    bool GetPlayBoxVersion(char*, int) override { return false; }
    unsigned int GetPlayBoxVersion() override { return 0; }
    int GetPlayBoxPortCount() override { return 0; }
    int GetIndexByID(unsigned int) override { return 0; }
    unsigned int GetIDByIndex(int) override { return 0; }
    bool IsPortConnectRcvsByID(unsigned int sender, int port) override {
        // Presence of the key decides and the mapped bool is ignored: {7, 2} mapped to false still
        // counts as connected. Reading the map with operator[] would therefore connect a port. The
        // port is narrowed to 8 bits, so 257 looks up 1.
        return connected.count({sender, uint8_t(port)}) != 0;
    }
    inline static bool familyView = true;
    inline static std::map<std::pair<uint32_t, uint8_t>, bool> connected;

private:
    CFakeSView m_s;
};

class CFakeReceiverInfo : public IReceiverInfo {
public:
    int GetRcvCount() override { return int(rcvs.size()); }
    SRcvCardInfo* GetRcvInfo(int i) override {
        // The sign is tested before the cast, which would turn -1 into a huge index. The pointer
        // goes into the vector, so adding or deleting receivers can invalidate it.
        return i >= 0 && size_t(i) < rcvs.size() ? &rcvs[size_t(i)] : nullptr;
    }
    bool DeleteAllRcvInfo() override {
        rcvs.clear();
        return true;
    }
    // The last argument is ignored: every receiver on that sender and port goes. From (1,0),
    // (1,1), (1,0), deleting sender 1 port 0 leaves (1,1). It returns true and counts the call
    // even when nothing matched; DeleteAllRcvInfo is not counted.
    bool DeleteRcvInfoByID(uint32_t sender, int port, int) override {
        ++deleteCalls;
        rcvs.erase(std::remove_if(rcvs.begin(), rcvs.end(),
                                  [&](const SRcvCardInfo& r) {
                                      return r.senderID == sender && r.portIndex == port;
                                  }),
                   rcvs.end());
        return true;
    }
    std::vector<SRcvCardInfo> rcvs;
    int deleteCalls = 0;
};

class CFakeFuncCardInfo : public IFuncCardInfo {};
class CFakeFiberInfo : public IFiberSRInfo {};
class CFakeProcessorOP : public IProcessorOP {
public:
    IProcessorSOP* GetProcessorSOP() override { return nullptr; }
    IProcessorSUpgrade* GetProcessorSUpgrade() override { return nullptr; }
    IProcessorZOP* GetProcessorZOP() override { return nullptr; }
    IProcessorZUpgrade* GetProcessorZUpgrade() override { return nullptr; }
    IProcessorVOP* GetProcessorVOP() override { return nullptr; }
    IProcessorVUpgrade* GetProcessorVUpgrade() override { return nullptr; }
    uint32_t DetectAllProcessorNormal(bool) override { return 0; }
    uint32_t DetectOneProcessorNormal(unsigned int) override { return 0; }
};
// One object implements both the operation and the upgrade interface, so a single allocation fills
// both pointers of the pair the factory returns.
class CFakeRcvOp : public IReceiverOP, public IReceiverUpgrade {};
class CFakeFuncOp : public IFuncCardOP, public IFuncCardUpgrade {};

class CFakeFactory : public IDeviceObjectFactory {
public:
    CFakeFactory() { m_prev = SetDeviceObjectFactory(this); }
    ~CFakeFactory() { SetDeviceObjectFactory(nullptr); }

    CCmdAnalysis* CreateCmdAnalysis(SCreateSetInfo& info) override { return new CFakePacker(info); }
    IProcessorInfo* CreateProcessorInfo(SCreateSetInfo&) override { return new CFakeProcessorInfo; }
    IReceiverInfo* CreateReceiverInfo() override {
        // Kept so the test can fill the list the engine will read. A later creation replaces it,
        // and the factory never frees it, so it is valid only while the object's owner keeps that
        // object.
        lastReceiverInfo = new CFakeReceiverInfo;
        return lastReceiverInfo;
    }
    IFuncCardInfo* CreateFuncCardInfo() override { return new CFakeFuncCardInfo; }
    IFiberSRInfo* CreateFiberSRInfo() override { return new CFakeFiberInfo; }
    IProcessorOP* CreateProcessorOP(CDeviceInfo*, CDeviceSetIO*) override {
        return new CFakeProcessorOP;
    }
    SOpObject<IReceiverOP, IReceiverUpgrade> CreateReceiverOP(IProcessorOP*, CDeviceInfo*,
                                                              CDeviceSetIO*) override {
        auto* o = new CFakeRcvOp;
        // Each pointer is converted to its own base, so the two may hold different addresses
        // though they name one heap object, which can be freed only once.
        return {o, o};
    }
    SOpObject<IFuncCardOP, IFuncCardUpgrade> CreateFuncCardOP(IProcessorOP*, CDeviceInfo*,
                                                              CDeviceSetIO*) override {
        auto* o = new CFakeFuncOp;
        return {o, o};
    }
    // No fibre-converter object: its getters must answer null.
    SOpObject<IFiberSROP, IFiberSRUpgrade> CreateFiberSROP(IProcessorOP*, CDeviceInfo*,
                                                           CDeviceSetIO*) override {
        return {};
    }
    IRcvParamManager* CreateRcvParamManager(IDeviceManager*) override { return nullptr; }
    IRcvLayoutManager* CreateRcvLayoutManager(IDeviceManager*) override { return nullptr; }

    CFakeReceiverInfo* lastReceiverInfo = nullptr;

private:
    IDeviceObjectFactory* m_prev;
};
